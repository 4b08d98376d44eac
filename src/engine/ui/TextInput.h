#pragma once

#include "engine/ui/Control.h"

namespace lumen {

class Text;

/// A line that the player types into once it is tapped.
class TextInput : public Control {
public:
    static void Describe(Description& d);

    const std::string& Value() const { return value; }
    void SetValue(const std::string& text);
    void Focus();

    bool IsTappable() const override { return true; }
    void OnPointerDown(Vec2) override { Focus(); }
    void Draw(Painter& painter, const DrawState& state) override;

    Event<std::string> onValueChanged;
    /// The player pressed return.
    Event<std::string> onSubmit;

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool HasFocus() const;
    void Show();

    Ref<Text> label;
    /// Shown while the line is empty.
    Ref<Object> placeholder;
    int maxLength = 32;
    bool focusOnEnable = false;
    std::string value;
};

}  // namespace lumen
