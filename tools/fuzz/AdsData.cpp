// The advertisement data file: the MS-NRBF string around it, and the JSON record inside. What is written must
// read back as the same bytes.

#include "Fuzz.h"
#include "services/ads/AdsDataCollection.h"
#include "services/ads/Nrbf.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<AdsSetting> rules = {{"default"}, {"free_coin", 3, 600}, {"double_reward"}};
    if (fuzz::RecordFolder()) {
        AdsDataCollection stored(rules);
        fuzz::WriteSeed(stored.ToFile());
        stored.adsCollection[1] = {"free_coin", 2, 1774000000.5};
        fuzz::WriteSeed(stored.ToFile());
        return 0;
    }
    const std::string bytes = fuzz::Bytes(data, size);
    try {
        // A length may come in more bytes than it needs, so only the string itself must read back.
        const std::string text = Nrbf::ReadString(bytes);
        if (Nrbf::ReadString(Nrbf::WriteString(text)) != text) fuzz::Fail("the string does not read back");
    } catch (const std::exception&) {
        return 0;
    }
    AdsDataCollection stored;
    try {
        stored = AdsDataCollection::FromFile(bytes);
    } catch (const std::exception&) {
        return 0;
    }
    stored.UpdateAdsCollection(rules);
    for (const AdsSetting& rule : rules) stored.Find(rule.adsName);
    const std::string written = stored.ToFile();
    if (AdsDataCollection::FromFile(written).ToFile() != written) fuzz::Fail("the file does not read back");
    return 0;
}
