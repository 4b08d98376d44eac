#pragma once

// Components that adapt a layout to the screen's shape when they start, and again whenever the window is
// resized.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/util/KeyValuePair.h"

namespace lumen {

/// Whether the screen's ratio is its height over its width, or the reverse.
enum class ScreenRotation { Portrait, Landscape };

constexpr auto EnumNames(ScreenRotation) {
    return "Portrait Landscape";
}

/// Scales its object on screens of about one ratio.
class AutoResizeObject : public Component {
public:
    static void Describe(Description& d);

    /// As measured at the start, or at the last resize.
    float Raito = 1;

private:
    void OnStart() override;
    void Fit();

    ScreenRotation screenRotation = ScreenRotation::Landscape;
    float targetRaito = 1.3f;
    float targetSize = 0.8f;
    Vec2 startScale{1};
};

/// Scales two lists of objects, each by its own table of ratios and factors.
class AutoSizeObjects : public Component {
public:
    static void Describe(Description& d);

    float Raito = 1;

private:
    /// An object of a list, and its scale when this started.
    struct Sized {
        Ref<Object> object;
        Vec2 startScale;
    };

    void OnStart() override;
    void Fit();
    void Scale(const std::vector<Sized>& objects, const std::vector<KeyValuePair>& sizes) const;

    std::vector<Sized> sized, overlaid;
    std::vector<Ref<Object>> ListObjects;
    std::vector<KeyValuePair> SizeAlongRaito;
    ScreenRotation screenRotation = ScreenRotation::Landscape;
    std::vector<Ref<Object>> ListOverLayObjects;
    std::vector<KeyValuePair> OverLaySizeAlongRaito;
};

/// Fits its canvas to the width of a 4:3 screen, the height of a 19:9 one, and in proportion between.
class CanvasDynamicAdjust : public Component {
    void OnStart() override;
    void Fit();
};

}  // namespace lumen
