#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Visual.h"
#include "foundation/data/DecorateConfig.h"
#include "lobby/widgets/TapGate.h"

namespace lumen {

class DownloadAssetPanel;
class Image;
class Text;

class HouseButton : public Component {
public:
    static void Describe(Description& d);

    void SetUpData();
    void OnClick() const;
    void ActiveSelect(bool active) const { Select->SetActive(active); }

    int ID = 0;
    bool isUnlock = false;

private:
    std::string HouseID;
    /// These two show while the house is locked.
    Ref<Object> brownBackground, Lock;
    Ref<Object> Select;
    Ref<Text> txtName;
    Ref<Image> image;
    /// Locked, then unlocked.
    std::vector<Look> imageMats;
};

/// A room in the picker's list. A tap downloads the room if need be, and then enters it unless it is locked.
class RoomButton : public Component {
public:
    static void Describe(Description& d);

    void SetUpData(const DecoRoomData& room);
    void OnClick();
    const std::string& RoomID() const { return roomId; }

private:
    void OnEnable() override { StartRoutine(WatchBundle()); }
    Routine WatchBundle();
    void Enter() const;

    /// For a room that is locked, being furnished, and finished.
    Ref<Object> goLock, goUnlock, goFull;
    Ref<Text> txtFuriture;
    /// Its parent is hidden for a locked room.
    Ref<Text> txtRoomName;
    Ref<Image> imgIcon, imgUnlockBar;
    Ref<Object> iconDownload;
    Template<DownloadAssetPanel> downloadAssetPanelPrefab;

    std::string roomId;
    TapGate tap;
};

}  // namespace lumen
