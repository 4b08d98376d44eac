#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lumen {

/// Where a line may end. Words break after a blank, a hyphen or a soft hyphen. Next to Japanese, a line
/// breaks only between words that the dictionary knows, never before small kana, a long vowel mark, a closing
/// bracket or a stop, and never after an opening bracket. Japanese runs a phrase's kana on from the word they
/// follow ("宿の", "切り盛りを", "30分"): a break there is kept for a line that has no better place.
class LineBreaks {
public:
    enum class Chance : uint8_t { None, LastResort, Good };

    LineBreaks();
    ~LineBreaks();

    /// For each character, how well a line may end just before it.
    std::vector<Chance> Find(std::u32string_view text);

private:
    struct Iterators;
    std::unique_ptr<Iterators> iterators;
};

}  // namespace lumen
