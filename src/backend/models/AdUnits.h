/*
 * One template describes an ad unit, and each alias picks the network whose format numbers it
 * carries.
 */
#pragma once

#include <string>

namespace lumen::Zenq {

template <class Format>
struct AdUnit {
    std::string adName;
    std::string adUnitId;
    Format adFormat{};
};

// Banner is 1 here but 2 in AdmobAdFormat, so numbers cannot be swapped.
enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner, AppOpen };
enum class AdmobAdFormat {
    AppOpen = 1,
    Banner,
    Interstitial,
    NativeAd,
    Rewarded,
    RewardedIntersitial,
    CollapsibleBanner,
    Banner300x250
};

using MAXAdUnit = AdUnit<MAXAdFormat>;
using AdmobAdUnit = AdUnit<AdmobAdFormat>;

}  // namespace lumen::Zenq
