#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/text/LineBreaks.h"

namespace lumen {
namespace {

/// The text with a bar wherever a line may end, and a slash where it may only for want of a better place.
std::string Marked(LineBreaks& breaks, const std::string& text) {
    const std::u32string codes = DecodeUtf8(text);
    const std::vector<LineBreaks::Chance> found = breaks.Find(codes);
    std::u32string marked;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (found[index] == LineBreaks::Chance::Good) marked += U'|';
        if (found[index] == LineBreaks::Chance::LastResort) marked += U'/';
        marked += codes[index];
    }
    return EncodeUtf8(marked);
}

TEST(LineBreaks, FollowTheRulesOfEachScript) {
    LineBreaks breaks;
    const std::pair<std::string, std::string> cases[] = {
        {"one two  three", "one |two  |three"},
        {"well-known", "well-|known"},
        {"Donaudampfschiff", "Donaudampfschiff"},
        {"바닷가 펜션에 오신 걸 환영해요!", "바닷가 |펜션에 |오신 |걸 |환영해요!"},
        // Words stay whole, and the kana after a word stays with it.
        {"宿の切り盛りをお手伝いします。", "宿/の|切り盛り/を|お手伝い/し/ます。"},
        {"はじめてのスーツケース", "はじめて/の|スーツケース"},
        {"作業台で作って", "作業/台/で|作って"},
        // Nothing starts a line that may not: small kana, the long vowel mark, closing marks and stops.
        {"ちょっと待ってね", "ちょっと|待って/ね"},
        {"ボーナス！（３回）", "ボーナス！|（３/回）"},
        {"「はい」、どうぞ。", "「はい」、|どうぞ。"},
        // Latin words and numbers among Japanese keep together.
        {"レベル10をクリア", "レベル|10/を|クリア"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Marked(breaks, text), expected) << text;
}

}  // namespace
}  // namespace lumen
