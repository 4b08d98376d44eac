#pragma once

#include <array>
#include <memory>

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq {

/// The kinds of in-house creative, by their numbers on the wire.
enum class ZenqAdsType {
    Icon = 1,
    Banner,
    Square,
    AdFullPortrait,
    AdFullLandscape,
    VideoAdPortrait,
    VideoAdLandscape
};
constexpr auto EnumNames(ZenqAdsType) {
    return "Icon=1 Banner=2 Square=3 AdFullPortrait=4 AdFullLandscape=5 VideoAdPortrait=6 VideoAdLandscape=7";
}
std::string NameOf(ZenqAdsType type);

/// Which side serves an advertisement.
enum class AdSourceType { InHouse = 0, OutHouse = 1 };

/// The screen is in portrait when it is narrower than it is high.
bool IsPortrait();

namespace ZenqAds {

struct AdsConfig {
    /// Files that the creatives folder may hold before it is emptied.
    int fileLimitCount = 60;
    /// Whether missing creatives are asked for as soon as the configuration comes.
    bool enableFirstRequestAds = true;
};

}  // namespace ZenqAds

struct AdsItem {
    /// A kind's number.
    int type = 0;
    /// Where the file comes from.
    std::string url;
    /// The file's name in the creatives folder.
    std::string name;
    /// What a tap opens.
    std::string installLink;

    /// A plain file name from outside, which can neither leave the creatives folder nor name it, and no ":".
    bool HasSafeName() const;
    /// Its file is in the creatives folder already.
    bool IsAdsAvaiable(const std::string& adsFolder) const;
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
};

struct ActionAdsData {
    enum class AdsActionType { Show = 1, Click = 2 };

    ActionAdsData(std::string campId, AdsActionType act, ZenqAdsType type)
        : campId(std::move(campId)), act(static_cast<int>(act)), type(static_cast<int>(type)) {}

    std::string campId;
    int act;
    int type;
};
using AdsActionType = ActionAdsData::AdsActionType;

/// A creative that is on the device. The store and the views that show it share it.
struct ZenqAdsData {
    ZenqAdsData() = default;
    ZenqAdsData(std::string id, ZenqAdsType type, std::string fileName, std::string urlRedirect,
                std::string filePath)
        : id(std::move(id)),
          type(type),
          fileName(std::move(fileName)),
          urlRedirect(std::move(urlRedirect)),
          filePath(std::move(filePath)) {}

    /// Its file is there.
    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }

    std::string id;
    ZenqAdsType type = ZenqAdsType::Icon;
    std::string fileName;
    std::string urlRedirect;
    std::string filePath;
};

/// One creative of each kind whose file is on the device. A slot whose file has gone counts as empty.
class ZenqAdsStore {
public:
    using Slot = std::shared_ptr<ZenqAdsData>;

    Slot GetIconAd() const { return Available(ZenqAdsType::Icon); }
    Slot GetBannerAd() const { return Available(ZenqAdsType::Banner); }
    Slot GetSquareAd() const { return Available(ZenqAdsType::Square); }
    /// Of the screen's orientation now.
    Slot GetInterstitialAd() const;
    Slot GetVideoAd() const;
    /// Either orientation of a full-screen kind gives that of the screen.
    Slot GetAdsData(ZenqAdsType type) const;

    /// Empties the slot; the file stays.
    void ResetAds(ZenqAdsType type);
    /// Fills the slot of the item's kind; an item of no kind changes nothing.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder);

    /// As the general JSON writer has it: the seven slots by name, an empty one null.
    std::string ToJson() const;
    /// Throws for a text that is no store.
    static ZenqAdsStore FromJson(const std::string& json);

private:
    static constexpr size_t slotCount = 7;

    Slot Available(ZenqAdsType type) const;
    const Slot* SlotOf(ZenqAdsType type) const;

    /// Icon, banner, square, full portrait and landscape, video portrait and landscape.
    std::array<Slot, slotCount> slots;
};

/// The in-house advertisement service. Every request needs a login; without a client nothing is sent.
namespace ZenqAds {

/// Always ends in a configuration: the server's or the default.
void GetConfig(std::function<void(const AdsConfig&)> callBack);
/// No campaign when the answer is empty or cannot be read.
void LoadAds(int type, std::function<void(const std::optional<Campaign>&)> onComplete,
             ErrorCallback errorCallback);
void ActionAds(AdsActionType act, ZenqAdsType type, const std::string& campId, Callback onComplete,
               ErrorCallback errorCallback);
/// Out-house unless the server clearly says otherwise.
void GetAdSource(int type, std::function<void(int source)> onComplete);

}  // namespace ZenqAds

}  // namespace lumen::Zenq
