#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "foundation/data/DecorateConfig.h"
#include "lobby/widgets/TapGate.h"

namespace lumen {

class DownloadAssetPanel;
class Image;
class SetDataImageText;
class Text;

/// A row of the to-do list: one piece of furniture that is ready to buy.
class ItemTaskController : public Component {
public:
    static void Describe(Description& d);

    void SetUpData(const FurnitureItem& furniture);
    bool IsAffordable() const;

    /// Checks the price, and has the room downloaded first when it must be.
    void OnBtnClick();
    void OnSpendStar();

    std::string ItemID;
    /// The words and the picture of what the piece asks for: the caption and the picture of `taskLine`, so
    /// that the row names them once.
    Ref<Text> txtDes;
    Ref<Image> icon;

private:
    /// The widget that shows what the piece asks for.
    Ref<SetDataImageText> taskLine;
    Ref<Text> txtStar;
    Ref<Image> imgCurrency;
    Template<DownloadAssetPanel> downloadAssetPanelPrefab;
    Sound doneSound;

    FurnitureItem item;
    bool isClick = false;
    TapGate tap;
};

/// A room of the album. A finished one has a badge until it is first tapped.
class CollectionItemRoomController : public Component {
public:
    static void Describe(Description& d);

    void SetUpData(const std::string& roomId);
    void ReSetUpData();
    void OnClick();

private:
    void OnEnable() override { SetUpData(ID); }
    std::string SeenMarker() const { return "txt_room_" + ID + "_name"; }

    std::string ID;
    Ref<Object> objName, newBadge, lockMark;
    Ref<Image> icon;
    Ref<Text> txtName;
    bool isFinish = false;
    bool isNew = false;
};

}  // namespace lumen
