// The MessagePack records of the Zenq client. The first byte picks the record; what is read must write out
// and read back to the same bytes. The records take their defaults from the running game.

#include "Game.h"
#include "backend/models/EventItem.h"
#include "backend/models/LoginInfo.h"
#include "backend/models/MailBoxItem.h"
#include "backend/models/MessagePackSerializer.h"

using namespace lumen;
using namespace lumen::Zenq;

namespace {

// Compares two written forms rather than the input with its copy, since MessagePack can encode one
// value in several ways: 5 may come as 05 or as cc 05.
template <class T>
void Check(const std::string& bytes) {
    std::optional<T> read;
    try {
        read = MessagePackSerializer::Deserialize<T>(bytes);
    } catch (const std::exception&) {
        // Bytes that do not parse are an ordinary outcome. Only this first read is guarded: an
        // exception from the writing or the second read leaves the target and ends the run.
        return;
    }
    // A read can also give no record without throwing, and the dereference below needs one.
    if (!read) return;
    const std::string written = MessagePackSerializer::Serialize(*read);
    if (MessagePackSerializer::Serialize(MessagePackSerializer::Deserialize<T>(written).value()) != written)
        fuzz::Fail("the record does not read back as written");
}

void Record() {
    LoginResponse login;
    login.accessToken = "token";
    login.userId = "user-1";
    login.utcTime = 639'000'000'000'000'000;
    login.isNew = true;
    fuzz::WriteSeed("\x00" + MessagePackSerializer::Serialize(login));
    LoginInfo info("lumenstay", LoginInfo::osAndroid);
    info.deviceId = "device";
    // The leading byte is the case number in the switch below, here 1 for LoginInfo, and the
    // target strips it before reading.
    fuzz::WriteSeed("\x01" + MessagePackSerializer::Serialize(info));
    EventItem event{"level_end", {}};
    event.AddParameter({"level", 3});
    event.AddParameter({"time", 41.5});
    fuzz::WriteSeed("\x02" + MessagePackSerializer::Serialize(EventPage{event, event}));
    fuzz::WriteSeed("\x03" + MessagePackSerializer::Serialize(event));
    const MailBoxItem mail{"m1", "Welcome", "A gift", MailContentType::Reward, "coin:100", "", 1};
    fuzz::WriteSeed("\x04" + MessagePackSerializer::Serialize(std::vector<MailBoxItem>{mail, mail}));
    fuzz::WriteSeed("\x05" + MessagePackSerializer::Serialize(mail));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game::Get();
    if (fuzz::RecordFolder()) {
        Record();
        return 0;
    }
    // Without a first byte there is no record to pick, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string bytes = fuzz::Bytes(data + 1, size - 1);
    // The remainder gives every byte value a record: 11 leaves 5, which falls to the default.
    switch (data[0] % 6) {
        case 0: Check<LoginResponse>(bytes); break;
        case 1: Check<LoginInfo>(bytes); break;
        case 2: Check<EventPage>(bytes); break;
        case 3: Check<EventItem>(bytes); break;
        case 4: Check<std::vector<MailBoxItem>>(bytes); break;
        default: Check<MailBoxItem>(bytes); break;
    }
    return 0;
}
