#pragma once

#include "platform/StandInSheet.h"

namespace lumen {

class Text;
class TextInput;

/// Stands in for a login provider's own screen: the player types an account name, and confirms or cancels.
/// It asks for no password, since no provider stands behind it.
class LoginSheet : public StandInSheet {
public:
    static void Describe(Description& d);

    /// The account name, or none when the player cancelled. `titleKey` names the kind of login.
    static Task<std::optional<std::string>> Ask(const std::string& titleKey);

    void OnClickConfirm();
    void OnClickCancel();

private:
    Ref<Text> title;
    Ref<TextInput> account;
    TaskSource<std::optional<std::string>> answer;
};

}  // namespace lumen
