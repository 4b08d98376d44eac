/*
 * Converts the placement records to and from JSON text wrapped in a one-string NRBF stream, and
 * fits them to a list of rules by name.
 */
#include "services/ads/AdsDataCollection.h"

#include "platform/Json.h"
#include "services/ads/Nrbf.h"

namespace lumen {

LUMEN_JSON_RECORD(AdsData, adsName, adsCount, adsTimeStamp)
LUMEN_JSON_RECORD(AdsDataCollection, adsCollection)

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& rules) {
    for (const AdsSetting& rule : rules) adsCollection.push_back({rule.adsName});
}

AdsDataCollection AdsDataCollection::FromFile(const std::string& bytes) {
    return ParseRecord<AdsDataCollection>(Nrbf::ReadString(bytes));
}

std::string AdsDataCollection::ToFile() const {
    return Nrbf::WriteString(DumpJson(*this));
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& rules) {
    // Only the sizes are compared. Three records against five rules are rebuilt as five, in the
    // order of the rules, and a record that no rule names is dropped.
    if (adsCollection.size() >= rules.size()) return;
    AdsDataCollection rebuilt(rules);
    for (AdsData& record : rebuilt.adsCollection) {
        if (const AdsData* stored = Find(record.adsName)) record = *stored;
    }
    *this = std::move(rebuilt);
}

AdsData* AdsDataCollection::Find(const std::string& adsName) {
    const auto found =
        std::ranges::find(adsCollection.rbegin(), adsCollection.rend(), adsName, &AdsData::adsName);
    return found == adsCollection.rend() ? nullptr : &*found;
}

}  // namespace lumen
