#pragma once

#include "engine/content/Template.h"

namespace lumen {

class Text;

/// The toast that says why a tap did nothing.
class NotificationMessage : public Component {
public:
    static void Describe(Description& d);

    /// The copy goes after 2 s of game time.
    static void Spawn(const Template<NotificationMessage>& toast, const std::string& message);
    void Init(const std::string& text);

private:
    Ref<Text> message;
};

/// A short remark at a place on the screen; it goes by itself, or on a tap anywhere.
class MessagePopup : public Component {
public:
    static void Describe(Description& d);

    static void Spawn(const Template<MessagePopup>& popup, Vec3 position, const std::string& message);
    void Init(const std::string& message);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Text> text;
    double timeStamp = 0;
};

}  // namespace lumen
