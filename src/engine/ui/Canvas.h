#pragma once

#include "engine/draw/Visual.h"

namespace lumen {

/// The root of a piece of UI: a rectangle that fills the view and whose children are placed in pixels of
/// the 1920 x 1080 layout. Inside another canvas it only sorts its children apart.
class Canvas : public SortGroup {
public:
    Canvas() { layer = Layer::Default; }

    static void Describe(Description& d);
    void Prepare(DrawState& state) const override;

    /// 0 scales the layout to the screen's width and 1 to its height. By default all of it stays in view.
    void SetMatch(float widthOrHeight);

private:
    void OnLoad(Loading& loading) override;
    void OnCreate() override;
    void Fit();

    std::optional<float> match;
};

}  // namespace lumen
