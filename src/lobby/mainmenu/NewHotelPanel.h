#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"
#include "engine/media/Sound.h"

namespace lumen {

class Image;
class Text;
class VertexRevealAnimation;

/// Announces a hotel that the player has just reached.
class NewHotelPanel : public Component {
public:
    static void Describe(Description& d);

    static void Spawn(const Template<NewHotelPanel>& panel, int hotelId, Callback callBack);
    void Init(int hotelId, Callback onClose);
    void OnClickClose();

private:
    Ref<Text> hotelName;
    /// Fades the name in once it is set.
    Ref<VertexRevealAnimation> nameReveal;
    Ref<Image> hotelIcon;
    /// From the second hotel on.
    std::vector<Sprite> hotelSprites;
    Sound openClip;
    Callback callBack;
};

/// A hotel's badge, greyed out unless the player had reached that hotel when it appeared.
class HotelAchievement : public Component {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;

    int hotelIndex = 1;
    /// Reached, and not yet.
    std::vector<Look> imageMats{Look::Normal, Look::Greyed};
};

}  // namespace lumen
