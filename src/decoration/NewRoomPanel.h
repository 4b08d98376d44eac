#pragma once

#include "engine/media/Sound.h"
#include "lobby/panels/BasePanel.h"

namespace lumen {

class Animator;
class Image;
class Text;

/// Shows the room that finishing the last one has opened.
class NewRoomPanel : public BasePanel {
public:
    static void Describe(Description& d);

    void SetUpData(const std::string& roomId, bool isNewHouse);
    void OnHide() override;
    void OnBackClick();
    void OnGotoRoomList();

    /// The room is the first of its house.
    bool isNewCH = false;

private:
    /// Closes the panel, once; `next` runs when it has gone.
    void Leave(Callback next);

    Sound backgroundSound;
    Ref<Object> Effect;
    Ref<Text> txtRoomName, txtDes;
    Ref<Image> Icon;
    Ref<Animator> anim;
    bool isLeaving = false;
};

/// Shows the house that finishing the last one has opened.
class NewApartment : public Component {
public:
    static void Describe(Description& d);

    void ShowNewApartment(int house);
    /// Goes on to the house's first room.
    void ShowNewApartment();

private:
    Sound backgroundSound;
    Ref<Object> Obj2;
    Ref<Text> txtAparmentName;
    Ref<Image> imgApartmentIcon;
    int CHID = 0;
};

}  // namespace lumen
