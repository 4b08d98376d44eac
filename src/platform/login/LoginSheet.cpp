/*
 * Shows a sheet and hands back a task for its answer: Ask creates the sheet and returns at once,
 * and the confirm or cancel handler finishes the task later.
 */
#include "platform/login/LoginSheet.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/ui/TextInput.h"

namespace lumen {

void LoginSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("title", &LoginSheet::title);
    d.Field("account", &LoginSheet::account);
    d.Handler("OnClickConfirm", &LoginSheet::OnClickConfirm);
    d.Handler("OnClickCancel", &LoginSheet::OnClickCancel);
}

Task<std::optional<std::string>> LoginSheet::Ask(const std::string& titleKey) {
    LoginSheet& sheet = Template<LoginSheet>("platform/LoginSheet").Instantiate();
    sheet.title->SetKey(titleKey);
    return sheet.answer.GetTask();
}

// An empty name confirms nothing: the sheet waits for one, or for a cancel.
void LoginSheet::OnClickConfirm() {
    const std::string name(Trim(account->Value()));
    // The answer is given only if Close returns true. A name of blanks is trimmed to nothing and
    // leaves the sheet open.
    if (!name.empty() && Close()) answer.Finish(name);
}

void LoginSheet::OnClickCancel() {
    if (Close()) answer.Finish(std::nullopt);
}

}  // namespace lumen
