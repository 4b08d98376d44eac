/*
 * Counts messages towards a goal and keeps the progress in one file for each quest. A quest counts
 * between `Register` and `UnRegister`; each subclass's `Handle` decides which messages matter and
 * by how much, and passes the amount to `Count`. Counting changes memory only, so progress reaches
 * the file when `SaveToJson` runs, either directly or through `Active`, `Deactive` or `Finish`.
 * Loading takes back three progress fields and leaves the goal and prize to content.
 */
#include "rewards/quests/Quest.h"

#include "engine/Engine.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/Json.h"

namespace lumen {
namespace {

/// Null when the message holds no such thing there.
template <class T>
const T* DatumOf(const Message& message, size_t index = 0) {
    // `get_if` gives null for another type, so a short message and one of the wrong type look the
    // same to the caller.
    return index < message.data.size() ? std::get_if<T>(&message.data[index]) : nullptr;
}

template <class T>
bool IsAbout(const Message& message, const T& subject) {
    const T* datum = DatumOf<T>(message);
    return datum && *datum == subject;
}

// The part of the file that is read back. `SaveToJson` writes more, such as the goal and the pack,
// but loading ignores it.
struct StoredProgress {
    int count = 0;
    bool isClaimed = false;
    bool isActivated = false;
};
LUMEN_JSON_RECORD(StoredProgress, count, isClaimed, isActivated)

}  // namespace

void Quest::Describe(Description& d) {
    Component::Describe(d);
    d.Field("id", &Quest::id);
    d.Field("rewardThreshold", &Quest::rewardThreshold);
    d.Field("titleKey", &Quest::titleKey);
    d.Field("descriptionKey", &Quest::descriptionKey);
    d.Field("rewardPack", &Quest::rewardPack);
    d.Field("messageType", &Quest::messageType);
}

std::string Quest::Progress() const {
    return fmt::format("{}/{}", count, rewardThreshold);
}

int Quest::CompareTo(const Quest* other) const {
    // Orders by id: 3 against 5 gives -1, equal ids give 0. A null `other` gives 1, so it sorts
    // first.
    return !other || id > other->id ? 1 : id < other->id ? -1 : 0;
}

void Quest::Register() {
    Subscribe(this, messageType);
}

void Quest::UnRegister() {
    Unsubscribe(this);
}

// Only marks and saves the quest. It does not subscribe, which is left to `Register`.
void Quest::Active() {
    isActivated = true;
    SaveToJson();
}

void Quest::Deactive() {
    UnRegister();
    // Reset before saving, so that the file loses the old progress too and a later load cannot
    // bring it back.
    Reset();
    SaveToJson();
}

void Quest::Finish() {
    // Drops any surplus, so 7/5 becomes 5/5. The claim is left as it was.
    count = rewardThreshold;
    UnRegister();
    SaveToJson();
}

// Changes memory only: it neither writes the file nor stops the counting.
void Quest::Reset() {
    count = 0;
    isClaimed = false;
    isActivated = false;
}

void Quest::Count(int amount) {
    // Added as doubles, so that two large ints cannot overflow before `ToInt` makes an int of the
    // sum.
    count = Utils::ToInt(static_cast<double>(count) + amount);
}

std::string Quest::FilePath() const {
    // An object named "Win Three" gets "Win_Three.quest". Object names must differ in more than a
    // space against an underscore, or two quests would share a file.
    return DataPath(SAVE_FOLDER + ReplaceAll(Owner().name, " ", "_") + ".quest");
}

void Quest::SaveToJson() const {
    const Json pack = {{"id", rewardPack.id},
                       {"price", rewardPack.price},
                       {"lifeTime", rewardPack.lifeTime},
                       {"items", rewardPack.items},
                       {"amounts", rewardPack.amounts}};
    Json record = {{"id", id},
                   {"rewardThreshold", rewardThreshold},
                   {"count", count},
                   {"titleKey", titleKey.name},
                   {"descriptionKey", descriptionKey.name},
                   {"rewardPack", pack},
                   {"isClaimed", isClaimed},
                   {"isActivated", isActivated},
                   {"messageType", static_cast<int>(messageType)}};
    if (const auto own = GetOwnField()) {
        // The variant is unpacked so that the value is stored as a plain number or string under
        // the subclass's own key.
        std::visit([&](const auto& value) { record[own->key] = value; }, own->value);
    }
    ReplaceFile(FilePath(), DumpJson(record));
}

void Quest::LoadFromJson() {
    const std::optional<std::string> text = ReadFile(FilePath());
    if (!text) return;
    try {
        // The whole record is parsed before any field is assigned, so an error leaves all three as
        // they were.
        const auto stored = ParseRecord<StoredProgress>(*text);
        count = stored.count;
        isClaimed = stored.isClaimed;
        isActivated = stored.isActivated;
    } catch (const std::exception& error) {
        Log::Error("Could not read the quest \"{}\": {}", Owner().name, error.what());
    }
}

void AdsQuest::Describe(Description& d) {
    Quest::Describe(d);
    d.Field("adsName", &AdsQuest::adsName);
}

void AdsQuest::Handle(const Message& message) {
    if (IsAbout(message, adsName)) Count(1);
}

void BoostQuest::Describe(Description& d) {
    Quest::Describe(d);
    d.Field("boostType", &BoostQuest::boostType);
}

bool BoostQuest::MeetUnlockRequirement() const {
    return BoostDataController::Instance().IsBoostUnlocked(boostType);
}

void BoostQuest::Handle(const Message& message) {
    // The second datum is the amount and the first says which collectible it concerns. A message
    // without an int amount is ignored.
    const int* amount = DatumOf<int>(message, 1);
    if (amount && IsAbout(message, IdOf(boostType))) Count(*amount);
}

bool FoodQuest::MeetUnlockRequirement() const {
    return HotelDataController::Instance().IsIngredientUnlocked(id);
}

void FoodQuest::Handle(const Message& message) {
    if (IsAbout(message, id)) Count(1);
}

void WinQuest::Handle(const Message& message) {
    // A leading 1 extends the run and any other int ends it: 1, 1, 0, 1 leaves a count of 1. A
    // message that does not start with an int changes nothing.
    if (IsAbout(message, 1)) {
        Count(1);
    } else if (DatumOf<int>(message)) {
        count = 0;
    }
}

}  // namespace lumen
