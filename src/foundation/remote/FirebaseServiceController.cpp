/*
 * Fetches the remote configuration at the start, opens the splash scene once, and hands out the
 * game's settings and table texts. The scene opens when the fetch ends or when a timer runs out,
 * whichever comes first, so a slow network cannot hold the player up for long. Most getters prefer
 * the remote value and fall back on a resource that ships with the game. They read the
 * configuration on each call and keep no copy. `FetchConfiguration` also sets `firebaseAuth`,
 * without which no sign-in can start.
 */
#include "foundation/remote/FirebaseServiceController.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/scenes/SceneController.h"
#include "platform/Json.h"
#include "platform/remote/Analytics.h"
#include "platform/remote/RemoteConfig.h"

namespace lumen {
namespace {

// In seconds; the splash scene waits no longer than this.
constexpr double longestFetch = 7;
/// A list shorter than this is taken for an empty one, such as "[]" or "{}".
constexpr size_t shortestList = 10;

// The length is counted in characters, not bytes. With `shortest` at 10 a remote "[]" counts 2 and
// gives way to the resource; with the default of 1 only an empty value does.
std::string Parameter(const std::string& name, const std::string& resource, size_t shortest = 1) {
    const std::string remote = Use<RemoteConfig>().GetString(name);
    return DecodeUtf8(remote).size() >= shortest ? remote : LoadTextResource(resource).value_or("");
}

void LogCurrency(const std::string& event, const std::string& source, int amount) {
    LogAnalytics(event, {{"source", source}, {"amount", amount}});
}

}  // namespace

void FirebaseServiceController::OnRegistration() {
    // The routine sets the flag without which `LoadSplashOnce` does nothing, so it is started
    // ahead of the fetch.
    StartRoutine(LoadSplashAtLatest());
    FetchConfiguration();
}

Task<> FirebaseServiceController::FetchConfiguration() {
    // Leaving here skips `LoadSplashOnce`, so the splash scene then comes from the timer.
    if (const std::string problem = RemoteConfig::CheckDependencies(); !problem.empty()) {
        Log::Error("The remote services cannot be used: {}", problem);
        co_return;
    }
    firebaseAuth = &Use<Authentication>();
    const std::string error = co_await Use<RemoteConfig>().Fetch();
    // A failed fetch is only logged: the splash scene still loads, and the getters go on with the
    // values at hand.
    if (error.empty()) {
        Use<RemoteConfig>().Activate();
    } else {
        Log::Error("cant fetch remote config");
        Log::Error("{}", error);
    }
    LoadSplashOnce();
}

Routine FirebaseServiceController::LoadSplashAtLatest() {
    shouldAutoLoadSplash = true;
    co_await Seconds(longestFetch);
    LoadSplashOnce();
}

void FirebaseServiceController::LoadSplashOnce() {
    // Reads and clears the flag in one step, so the later of the two callers finds it false and
    // does not load the scene again.
    if (std::exchange(shouldAutoLoadSplash, false))
        SceneController::Instance().LoadScene("Splash", false, false, true, false);
}

std::string FirebaseServiceController::GetHotelData(const std::string& key) const {
    return Parameter(key, "HotelsData/" + key);
}

std::string FirebaseServiceController::GetLevelData(const std::string& key) const {
    return Parameter(key, "LevelsData/" + key);
}

std::string FirebaseServiceController::GetBoostsData() const {
    return Parameter("boost_data", "boost_data");
}

std::string FirebaseServiceController::GetPassHelperData() const {
    return Parameter("guarantee_pass_data", "guarantee_pass_data");
}

std::string FirebaseServiceController::GetPlayerClassifyData() const {
    return Parameter("player_classify_data", "player_classify_data");
}

std::string FirebaseServiceController::GetDecorateConfig() const {
    return Parameter("DecorateConfig", "DecorateConfig", shortestList);
}

// Of the resource only the part before the first "b" counts, so "1.4b27" gives "1.4". A remote
// version is returned whole.
std::string FirebaseServiceController::GetVersion() const {
    const std::string remote = Use<RemoteConfig>().GetString("build_version");
    return remote.empty() ? Split(LoadTextResource("build_version").value_or(""), 'b').front() : remote;
}

std::string FirebaseServiceController::GetAdsInhouseUnlockData() const {
    const std::string remote = Use<RemoteConfig>().GetString("inhouse_unlock");
    // The fallback has the form of a level key: hotel 1, level 20.
    return remote.empty() ? "1_20" : remote;
}

bool FirebaseServiceController::ShouldShowGoodRate() const {
    return Use<RemoteConfig>().GetBool("rate_us");
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
    Json collection = ParseJsonOrNull(Parameter("test_ids", "test_ids", shortestList));
    // A remote text can be long enough for `Parameter` and still be no object, hence this second
    // try with the resource itself.
    if (!collection.is_object()) {
        Log::Error("Could not read \"test_ids\"; using the built-in list");
        collection = ParseJsonOrNull(LoadTextResource("test_ids").value_or(""));
    }
    return JsonMember<std::vector<std::string>>(collection, "ids");
}

void FirebaseServiceController::LogGoldEarn(const std::string& source, int amount) {
    LogCurrency("earn_gold", source, amount);
}

// The event's name alone tells spending from earning; the amount is passed on with its sign
// unchanged.
void FirebaseServiceController::LogGoldSpend(const std::string& source, int amount) {
    LogCurrency("spend_gold", source, amount);
}

void FirebaseServiceController::LogGemEarn(const std::string& source, int amount) {
    LogCurrency("earn_gem", source, amount);
}

void FirebaseServiceController::LogGemSpend(const std::string& source, int amount) {
    LogCurrency("spend_gem", source, amount);
}

}  // namespace lumen
