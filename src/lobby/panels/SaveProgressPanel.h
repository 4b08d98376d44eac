#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class Image;
class Text;

/// Offers the sign-in that keeps the progress in the cloud, or the sign-out. Made for each showing.
class SaveProgressPanel : public Component {
public:
    static void Describe(Description& d);

    void OnClickSignIn();
    void OnClickSignOut();
    /// The second kind of login, where the platform has it.
    void OnClickAppleSignIn();
    void OnClickClose();

private:
    void OnEnable() override;

    /// Shown only where the platform has the second kind of login.
    Ref<Object> appleSignInButton;
};

/// The signed-in player's name.
class ProfileNameController : public Component {
public:
    static void Describe(Description& d);
    static constexpr const char* defaultName = "Veveva";

    void LoadProfileText();

private:
    // Each time the widget shows, since a first sign-in does not reload the screen it is on.
    void OnEnable() override;

    Ref<Text> textMeshPro;
};

/// The signed-in player's picture; a signed-out one sees the default.
class ProfilePicController : public Component {
public:
    static void Describe(Description& d);

    void LoadProfilePicture();

private:
    // Each time the widget shows, since a first sign-in does not reload the screen it is on.
    void OnEnable() override;

    Ref<Image> profilePic;
};

}  // namespace lumen
