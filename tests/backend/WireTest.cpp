/*
 * Pins down the bytes the Zenq client exchanges with its servers: exact MessagePack output for
 * logins and event pages, and tolerant but bounded reading of replies. Expected bytes are written
 * as hex text and turned into strings by one helper. Tests that need the client or its resolver
 * launch the game first. Malformed input must produce an empty result and a single log line, not
 * an exception.
 */
#include "backend/ZenqTest.h"
#include "platform/Crypto.h"

namespace lumen::Zenq {
namespace {

using MessagePackSerializer::Deserialize;
using MessagePackSerializer::Serialize;
using ZenqWire = ZenqTest;

// Expects pairs of hex digits with one space between them. A pair that isn't hex makes std::stoi
// throw.
std::string Bytes(const std::string& hex) {
    std::string bytes;
    for (const std::string& pair : Split(hex, ' ')) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

TEST_F(ZenqWire, ALoginIsEighteenEntriesInKeyOrder) {
    Launch();
    LoginInfo login;
    char letter = 'a';
    // Each text gets its own letter, so two fields swapped in the output would show up in the
    // bytes.
    for (std::string* text :
         {&login.appId, &login.deviceId, &login.version, &login.pkName, &login.sdkVersion, &login.deviceName,
          &login.deviceModel, &login.deviceType, &login.operatingSystemFamily, &login.processorType,
          &login.userClassify, &login.countryCode, &login.installChannel, &login.utcOffset})
        *text = letter++;
    login.os = 1;
    login.processorCount = 200;
    login.systemMemorySize = 16384;
    login.loginDate = DateTime(2025, 1, 1).Ticks();

    // The numbers sit among the letters: os follows "c", and the two hardware figures follow "j".
    const std::string bytes = Bytes(
        "dc 00 12 a1 61 a1 62 a1 63 01 a1 64 a1 65 a1 66 a1 67 a1 68 a1 69 a1 6a cc c8 cd 40 00 a1 6b "
        "cf 08 dd 29 f7 3c 31 40 00 a1 6c a1 6d a1 6e");
    EXPECT_EQ(ToHex(Serialize(login)), ToHex(bytes));
    EXPECT_EQ(Deserialize<LoginInfo>(bytes), login);
}

TEST_F(ZenqWire, APageIsArraysOfNamesAndValues) {
    // Parameter values travel as text, so -12 is written as "-12" and 0.5 as "0.5".
    const EventPage page = {{"a", {{"k", -12}, {"é", 0.5}}}, {"b"}};
    EXPECT_EQ(Serialize(page),
              Bytes("92 92 a1 61 92 92 a1 6b a3 2d 31 32 92 a2 c3 a9 a3 30 2e 35 92 a1 62 90"));
    // A null value is read as empty text.
    EXPECT_EQ(Deserialize<EventItem>(Bytes("92 a1 61 91 92 a1 6b c0")), (EventItem{"a", {{"k", ""}}}));
}

TEST_F(ZenqWire, AReplyMayBeShorterOrLongerThanItsKeys) {
    Launch();
    // The reply has two entries after createdAt, and they are skipped.
    const LoginResponse full =
        Deserialize<LoginResponse>(Bytes("9c a1 74 cd 01 00 a1 75 05 1e ff c3 c2 c3 07 81 01 02 c0")).value();
    EXPECT_EQ(
        std::tie(full.accessToken, full.utcTime, full.userId, full.logBatchSize, full.delayTimeSendScore,
                 full.delaySendTimePlay, full.isTest, full.isNew, full.allowTracking, full.createdAt),
        std::tuple("t", 256, "u", 5, 30, -1, true, false, true, 7));

    // The null third entry leaves userId empty, and absent ones keep their defaults of 10 and 20.
    const LoginResponse brief = Deserialize<LoginResponse>(Bytes("93 a1 74 01 c0")).value();
    EXPECT_EQ(std::tie(brief.accessToken, brief.userId, brief.logBatchSize, brief.delayTimeSendScore),
              std::tuple("t", "", 10, 20));
    EXPECT_FALSE(Deserialize<LoginResponse>(Bytes("c0")));
}

TEST_F(ZenqWire, HostileRepliesAreRefusedBeforeAnythingIsReserved) {
    Launch();
    // Lengths far larger than the bytes that follow must be refused from the header alone. The
    // last case nests arrays 100,000 deep.
    const std::pair<std::string, const char*> cases[] = {
        {"", "insufficient bytes"},
        {Bytes("93 a1 74"), "insufficient bytes"},
        {R"({"accessToken":"t"})", "an array was expected"},
        {Bytes("92 a1 74 c0"), "bad_cast"},
        {Bytes("94 a1 74 01 a0 ce ff ff ff ff"), "bad_cast"},
        {Bytes("dd 7f ff ff ff"), "array size overflow"},
        {Bytes("91 df 7f ff ff ff"), "map size overflow"},
        {Bytes("91 db 7f ff ff ff"), "insufficient bytes"},
        {std::string(100'000, '\x91'), "depth size overflow"},
    };
    for (const auto& [bytes, why] : cases) {
        // Cleared each time, because the check below demands exactly one log line.
        log.clear();
        EXPECT_FALSE(ZenqSerializer::Deserialize<LoginResponse>(bytes, Client().GetResolver()));
        EXPECT_THAT(
            log, testing::ElementsAre(testing::AllOf(
                     testing::StartsWith("Failed to ZenqSerializer Deserialize Zenq.LoginResponse error: $"),
                     testing::HasSubstr(why))));
    }
}

TEST_F(ZenqWire, AMailBoxIsAJsonArray) {
    Launch();
    const auto read = [](const char* text) {
        return ZenqSerializer::Deserialize<std::vector<MailBoxItem>>(text, Client().GetResolver());
    };
    // Empty text counts as an empty mailbox, whereas an object in place of the array is a failure.
    EXPECT_TRUE(read("").value().empty());
    EXPECT_EQ(read(R"([{"id":"a"},{"id":"b","type":2}])").value().at(1).type, MailContentType::Reward);
    EXPECT_FALSE(read(R"({"id":"a"})"));
}

}  // namespace
}  // namespace lumen::Zenq
