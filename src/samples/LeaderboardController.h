#pragma once

#include "engine/scene/Component.h"

namespace lumen {
class Button;
class Text;
class TextInput;
}  // namespace lumen

namespace lumen::Zenq {

/// The global leaderboard, and a field to post a score to it.
class LeaderboardController : public Component {
public:
    static void Describe(Description& d);

    /// A text that is not a whole number sends nothing.
    void UpdateScore();
    void Reload();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ReloadOnceLoggedIn();

    Ref<Text> txtLeaderboard;
    Ref<TextInput> inputScore;
    Ref<Button> btnUpdateScore;
    Ref<Button> btnReload;
};

}  // namespace lumen::Zenq
