/*
 * Pins down the text and clock helpers by exact results: durations written as clocks, seconds
 * counted from a fixed date or up to a time of day, and random strings with their hash. The tests
 * share no state apart from the wall clock, which the first one moves itself.
 */
#include "foundation/util/Utils.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

using Helpers = EngineTest;

TEST_F(Helpers, CountDownsReadAsClocks) {
    // FormatTime counts minutes, so 90 reads as 1:30:00, while FormatTimeSecond counts seconds.
    // Both let hours run past a day: 90061 seconds is 25:01:01. GetTextTime drops whole days,
    // giving 01:01:01 for the same number, cuts off fractions, and with true leaves out hours that
    // are zero.
    const std::pair<std::string, const char*> cases[] = {{Utils::FormatTime(5), "05:00"},
                                                         {Utils::FormatTime(90), "1:30:00"},
                                                         {Utils::FormatTime(1500), "25:00:00"},
                                                         {Utils::FormatTimeSecond(125), "02:05"},
                                                         {Utils::FormatTimeSecond(3599), "59:59"},
                                                         {Utils::FormatTimeSecond(90061), "25:01:01"},
                                                         {ToolHelper::GetTextTime(65, false), "00:01:05"},
                                                         {ToolHelper::GetTextTime(65.9, true), "01:05"},
                                                         {ToolHelper::GetTextTime(90061, true), "01:01:01"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // Despite the name, the count starts at 1 January 2000, so the next day is 86400.
    EXPECT_EQ(Utils::ConvertToUnixTime(DateTime(2000, 1, 2)), 86400);
    // The clock now stands at 10:30. The end of the day is 86399 - 37800 = 48599 seconds off.
    // 10:00 is half an hour past and comes out negative, but 9:30, a full hour past, is taken as
    // tomorrow's: 24 - 1 = 23 hours.
    App().clock.MoveWallClock(10.5 * 3600);
    EXPECT_EQ(ToolHelper::GetSecondsLeft(23, 59, 59), 48599);
    EXPECT_EQ(ToolHelper::GetSecondsLeft(10, 0, 0), -1800);
    EXPECT_EQ(ToolHelper::GetSecondsLeft(9, 30, 0), 23 * 3600);
}

TEST_F(Helpers, NoncesComeFromTheirAlphabetAndHashAsSha256) {
    // The pattern has no capital W. With 500 characters drawn, a letter outside the alphabet would
    // very likely turn up.
    EXPECT_THAT(Utils::GenerateRandomString(500), testing::MatchesRegex("[-._0-9A-VX-Za-z]{500}"));
    EXPECT_ANY_THROW(Utils::GenerateRandomString(0));
    // The digest is expected as 64 lower-case hex digits, not as raw bytes.
    EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace lumen
