#pragma once

#include "engine/scene/Manager.h"
#include "platform/FileNames.h"

namespace lumen {

/// The social network's login: the interactive login with the cloud-save merge, the silent sign-in at
/// start-up, and the profile name and picture files that the profile widgets read.
class FacebookController : public Manager<FacebookController> {
public:
    /// In the data folder.
    static constexpr const char* profileNameFile = OwnFile::profileName;
    static constexpr const char* profilePictureFile = OwnFile::profilePicture;
    /// The picture is asked for at 512 × 512; one with a side longer than this, from the login or in the
    /// file, is refused before it is decoded.
    static constexpr int longestPictureSide = 2048;

    static void Describe(Description& d);

    void LoginWithFaceBook();
    void LogOutFacebook();
    /// The callback runs once the file has been written; a fetch that fails runs nothing.
    void GetFacebookProfileName(Callback callback);
    void GetFacebookProfilePicture(Callback callback);

    static bool IsLoggedIn();
    /// The logged-in user's id at the social network, or "null".
    static std::string UserIdOrNull();
    /// One of the two files above.
    static std::string ProfilePath(std::string_view file);

private:
    void OnRegistration() override;
    void OnInitComplete() const;
    static void OnGameShown(bool isGameShown);
    Task<> LogIn();
    Task<> FetchName(Callback callback);
    Task<> FetchPicture(Callback callback);
};

}  // namespace lumen
