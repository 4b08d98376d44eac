#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace lumen {
namespace {

bool IsBetween(char32_t code, char32_t first, char32_t last) {
    return code >= first && code <= last;
}

bool IsHiragana(char32_t code) {
    return IsBetween(code, U'\u3041', U'\u309f');
}

bool IsKatakana(char32_t code) {
    return IsBetween(code, U'\u30a0', U'\u30ff');
}

/// Kanji and the mark that repeats one.
bool IsKanji(char32_t code) {
    return IsBetween(code, U'\u3400', U'\u9fff') || code == U'々';
}

bool IsKanjiOrKatakana(char32_t code) {
    return IsKatakana(code) || IsKanji(code);
}

bool IsDigit(char32_t code) {
    return IsBetween(code, U'0', U'9') || IsBetween(code, U'\uff10', U'\uff19');
}

/// What ends a sentence or a clause, after which a phrase may start on the next line.
bool IsStop(char32_t code) {
    return std::u32string_view(U"、。，．！？!?,.…‥").find(code) != std::u32string_view::npos;
}

/// Japanese letters and punctuation, with the full-width forms that Japanese sets among them.
bool IsJapanese(char32_t code) {
    return IsBetween(code, U'\u3000', U'\u9fff') || IsBetween(code, U'\uff00', U'\uffef');
}

}  // namespace

struct LineBreaks::Iterators {
    std::unique_ptr<icu::BreakIterator> lines, words;
    /// The iterators read it where it lies, so it lives as long as they do.
    icu::UnicodeString units;
};

LineBreaks::LineBreaks() : iterators(std::make_unique<Iterators>()) {
    UErrorCode status = U_ZERO_ERROR;
    // Strict: small kana and the long vowel mark count as ones that no line may start with.
    iterators->lines.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    iterators->words.reset(icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot break lines: ") + u_errorName(status));
}

LineBreaks::~LineBreaks() = default;

std::vector<LineBreaks::Chance> LineBreaks::Find(std::u32string_view text) {
    std::vector<Chance> found(text.size(), Chance::None);
    const bool hasJapanese = std::ranges::any_of(text, IsJapanese);
    std::vector<int32_t> offsets;
    icu::UnicodeString& units = iterators->units;
    units.remove();
    if (hasJapanese) {
        for (const char32_t code : text) {
            offsets.push_back(units.length());
            units.append(static_cast<UChar32>(code));
        }
        iterators->lines->setText(units);
        iterators->words->setText(units);
    }
    for (size_t index = 1; index < text.size(); ++index) {
        const char32_t before = text[index - 1], after = text[index];
        if (before == U' ' || before == U'-' || before == U'\u00ad') {
            if (after != U' ') found[index] = Chance::Good;
        } else if ((IsJapanese(before) || IsJapanese(after)) &&
                   iterators->lines->isBoundary(offsets[index]) &&
                   iterators->words->isBoundary(offsets[index])) {
            // A word of kana alone, a particle or an ending, belongs to the phrase before it.
            const auto wordEnd = static_cast<size_t>(
                std::ranges::lower_bound(offsets, iterators->words->following(offsets[index])) -
                offsets.begin());
            const bool isKanaWord =
                std::none_of(text.begin() + static_cast<ptrdiff_t>(index),
                             text.begin() + static_cast<ptrdiff_t>(wordEnd), IsKanjiOrKatakana);
            // The dictionary splits compounds, as 作業|台 or スーツ|ケース, that a reader takes for one word.
            const bool isCompound =
                (IsKanji(before) && IsKanji(after)) || (IsKatakana(before) && IsKatakana(after));
            const bool endsPhrase = (IsHiragana(after) && isKanaWord && !IsStop(before)) ||
                                    (IsDigit(before) && IsKanjiOrKatakana(after)) || isCompound;
            found[index] = endsPhrase ? Chance::LastResort : Chance::Good;
        }
    }
    return found;
}

}  // namespace lumen
