/*
 * Gathers stateless helpers for time stamps, clamped arithmetic, duration texts, text scrambling
 * and sign-in nonces. The time functions build on one another: stamps come from ConvertToUnixTime,
 * and the longer formats reuse FormatTimeSecond. Conversions from double to int go through ToInt,
 * which copes with values that do not fit.
 */
#include "foundation/util/Utils.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/Application.h"
#include "platform/Crypto.h"

namespace lumen {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

}  // namespace

// Counts from 2000, not 1970, so a result is 946684800 less than a real Unix time and the two must
// not be mixed.
double Utils::ConvertToUnixTime(DateTime time) {
    return time.SecondsSince(DateTime(2000, 1, 1));
}

double Utils::UtcStamp() {
    return ConvertToUnixTime(UtcNow());
}

bool Utils::MendCountdownStamp(double& stamp, double slack, StampClock clock) {
    const double now = clock == StampClock::Local ? LocalStamp() : UtcStamp();
    // With now at 1000 and a slack of 60, a stamp of 1060 stays and one of 1061 becomes 1000.
    if (!(stamp > now + slack)) return false;
    stamp = now;
    return true;
}

double Utils::LocalStamp() {
    return ConvertToUnixTime(LocalNow());
}

int Utils::ToInt(double value) {
    // Casting a double that does not fit an int is undefined, hence the clamp first. NaN would
    // pass through the clamp, so it is caught before.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int Utils::Sum(double a, double b) {
    return ToInt(a + b);
}

int Utils::GetHours(float totalSeconds) {
    return ToInt(totalSeconds / secondsPerHour);
}

int Utils::GetMinutes(float totalSeconds) {
    // For 3725 seconds, 62.08 minutes leave 2 once the whole hour is taken off.
    return ToInt(std::fmod(totalSeconds / secondsPerMinute, 60));
}

int Utils::GetSeconds(float totalSeconds) {
    return ToInt(std::fmod(totalSeconds, secondsPerMinute));
}

std::string Utils::FormatTime(int timeMinute) {
    // Multiplied as a double, so that a huge number of minutes is clamped and does not overflow.
    return FormatTimeSecond(ToInt(static_cast<double>(timeMinute) * secondsPerMinute));
}

// 125 gives "02:05" and 3725 gives "1:02:05"; the hour is not padded.
std::string Utils::FormatTimeSecond(int timeSecond) {
    const auto twoDigits = [](int value) {
        return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
    };
    const int hours = timeSecond / secondsPerHour;
    const std::string rest =
        twoDigits(timeSecond / secondsPerMinute % 60) + ":" + twoDigits(timeSecond % secondsPerMinute);
    return hours == 0 ? rest : fmt::format("{}:{}", hours, rest);
}

std::string Utils::XOROperator(std::string_view input, std::string_view key) {
    const auto isAscii = [](std::string_view text) {
        return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
    };
    if (key.empty() || !isAscii(key)) throw std::invalid_argument("the key must be ASCII and not empty");
    // The key is repeated along the text. XOR with the same key undoes itself, so one function
    // serves both directions. An ASCII key changes only the low seven bits of a unit: ASCII stays
    // ASCII, other units stay outside it and surrogates stay surrogates, so the way back takes the
    // same branch below.
    const auto scramble = [&](auto units) {
        for (size_t index = 0, turn = 0; index < units.size();
             ++index, turn = turn + 1 == key.size() ? 0 : turn + 1) {
            units[index] ^= key[turn];
        }
        return units;
    };
    // A save is nearly always ASCII, whose bytes are its units.
    return isAscii(input) ? scramble(std::string(input)) : utf8::utf16to8(scramble(utf8::utf8to16(input)));
}

std::string Utils::GenerateRandomString(int length) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr size_t bytesPerRound = 16;
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const unsigned char byte : SecureRandomBytes(bytesPerRound)) {
            // A byte is used as an index, and one beyond the alphabet is dropped, so every
            // character is equally likely. A round may therefore add few characters, and the outer
            // loop draws again.
            if (byte < alphabet.size() && std::ssize(nonce) < length) nonce += alphabet[byte];
        }
    }
    return nonce;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Sha256Hex(rawNonce);
}

std::string ToolHelper::GetTextTime(double sec, bool ignoreHour00) {
    // Negative times count as 0 and whole days drop out: 90061 seconds become 3661, shown as
    // "01:01:01".
    const int seconds = std::max(0, Utils::ToInt(sec)) % DateTime::secondsPerDay;
    const int hours = seconds / secondsPerHour;
    const std::string rest = Utils::FormatTimeSecond(seconds % secondsPerHour);
    return hours == 0 && ignoreHour00 ? rest : fmt::format("{:02}:{}", hours, rest);
}

int ToolHelper::GetSecondsLeft(int hours, int minutes, int seconds) {
    const DateTime now = LocalNow();
    const int target = hours * secondsPerHour + minutes * secondsPerMinute + seconds;
    // Only the hour decides whether the target is tomorrow. At 22:00:00, 08:00:00 is 28800 - 79200
    // + 86400 = 36000 seconds away.
    return target - now.SecondOfDay() + (hours < now.Hour() ? DateTime::secondsPerDay : 0);
}

}  // namespace lumen
