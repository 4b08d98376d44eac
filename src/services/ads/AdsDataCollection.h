#pragma once

#include "foundation/data/Tables.h"

namespace lumen {

/// The saved state of one rewarded placement.
struct AdsData {
    std::string adsName;
    /// Views since the count was last zeroed.
    int adsCount = 0;
    /// Of the last view or refusal; 0 for never.
    double adsTimeStamp = 0;
};

/// The content of "ads_data.dat".
struct AdsDataCollection {
    AdsDataCollection() = default;
    /// A new record for each rule.
    explicit AdsDataCollection(const std::vector<AdsSetting>& rules);

    /// Throws when the bytes are not such a file.
    static AdsDataCollection FromFile(const std::string& bytes);
    std::string ToFile() const;

    /// A collection that is shorter than the rules is rebuilt from them, keeping the records that they name.
    void UpdateAdsCollection(const std::vector<AdsSetting>& rules);
    /// The last record of that name, or null.
    AdsData* Find(const std::string& adsName);

    std::vector<AdsData> adsCollection;
};

}  // namespace lumen
