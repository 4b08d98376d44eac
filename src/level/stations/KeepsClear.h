#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lumen {

/// Keeps a clock over a station on the screen and clear of the play screen's bars, whatever the shape of the
/// window. It tries its own place, then that place mirrored across the station's middle, then both again
/// lower by each of `drops`, and takes the first where a face of `size` lies wholly in view and off
/// everything of `avoid`; when none does, its own place.
class KeepsClear : public Component {
public:
    static void Describe(Description& d);

    /// The face's size, in pixels, with room for its rim.
    Vec2 size{0};
    /// Pixels lower, tried in turn.
    std::vector<float> drops;
    /// Objects by name or path ("PlayState/TopBar"); one that is missing is passed over.
    std::vector<std::string> avoid;

private:
    void OnCreate() override;
    void OnArrange() override;
    bool Fits(Vec2 place, const std::vector<Rect>& taken) const;

    Vec2 home{0};
};

}  // namespace lumen
