/*
 * Builds each Wording's table of words once, from any source, and uses the English table both as
 * the built-in source and as the record of which phrases hold a count. The constructor asks the
 * source for every count from 0 to kMostCount of each counted phrase, and once with -1 for each
 * other phrase. operator() then only indexes that table, and fillIn puts arguments into the chosen
 * words.
 */
#include "ui/Wording.h"

#include <algorithm>

namespace ui {

namespace {

struct English {
    Phrase phrase;
    std::string_view one;   // for a count of 1, or the only form
    std::string_view other; // for any other count; empty for a phrase without one
};

// %n stands for the count.
constexpr std::array<English, kPhraseCount> kEnglish{{
    {Phrase::Welcome, "Welcome to 3D demo", {}},
    {Phrase::BonusTurnsWon, "You won %n bonus turn", "You won %n bonus turns"},
    {Phrase::BonusTurnsLeft, "Bonus turns left: %n", "Bonus turns left: %n"},
    {Phrase::BackToMain, "Back to main game...", {}},
    {Phrase::Clover, "clover", {}},
    {Phrase::Hat, "hat", {}},
    {Phrase::TopRow, "Top row", {}},
    {Phrase::MiddleRow, "Middle row", {}},
    {Phrase::BottomRow, "Bottom row", {}},
    {Phrase::RowOfFaces, "%1: %2, %3, %4.", {}},
    {Phrase::TopRowLine, "top row", {}},
    {Phrase::MiddleRowLine, "middle row", {}},
    {Phrase::BottomRowLine, "bottom row", {}},
    {Phrase::LeftColumnLine, "left column", {}},
    {Phrase::CentreColumnLine, "centre column", {}},
    {Phrase::RightColumnLine, "right column", {}},
    {Phrase::DiagonalFromTopLeftLine, "diagonal from top left", {}},
    {Phrase::DiagonalFromTopRightLine, "diagonal from top right", {}},
    {Phrase::NoWinningLine, "No winning line.", {}},
    {Phrase::OneWinningLine, "Winning line: %1.", {}},
    {Phrase::WinningLines, "Winning lines: %1.", {}},
    {Phrase::AllEightLines, "Winning lines: all eight.", {}},
    {Phrase::ListNext, "%1, %2", {}},
    {Phrase::ListLast, "%1 and %2", {}},
    {Phrase::BonusSideTurnsLeft, "Bonus side: %n bonus turn left.",
     "Bonus side: %n bonus turns left."},
    {Phrase::BonusSideNoTurns, "Bonus side: no bonus turns left.", {}},
    {Phrase::NoBonusTurnsLeft, "No bonus turns left.", {}},
    {Phrase::Ready, "Ready.", {}},
}};

// englishWords and hasCount index kEnglish by the enumerator's value, so row i must hold phrase i;
// a table out of step with Phrase fails to compile.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < kEnglish.size(); ++i) {
        if (static_cast<std::size_t>(kEnglish[i].phrase) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrder(), "the English table follows Phrase");

std::string englishWords(Phrase phrase, int count) {
    const English& english = kEnglish[static_cast<std::size_t>(phrase)];
    // The constructor passes -1 for phrases without a count, and their words come back untouched.
    if (count < 0) {
        return std::string(english.one);
    }
    // BonusTurnsWon with count 3 takes "other" and gives "You won 3 bonus turns"; count 0 also
    // takes "other". Only the first %n is replaced.
    std::string text(count == 1 ? english.one : english.other);
    if (const std::size_t at = text.find("%n"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(count));
    }
    return text;
}

} // namespace

// A phrase counts as holding a count exactly when its English plural form is non-empty, whatever a
// translation says.
bool hasCount(Phrase phrase) {
    return !kEnglish[static_cast<std::size_t>(phrase)].other.empty();
}

Wording::Wording(const Source& source) {
    for (std::size_t i = 0; i < kPhraseCount; ++i) {
        const auto phrase = static_cast<Phrase>(i);
        if (hasCount(phrase)) {
            // Each counted phrase holds kMostCount + 1 strings, indexed by count.
            for (int count = 0; count <= kMostCount; ++count) {
                m_words[i].push_back(source(phrase, count));
            }
        } else {
            m_words[i].push_back(source(phrase, -1));
        }
    }
}

const Wording& Wording::english() {
    // Built on the first call and kept for the rest of the program, so references to it, such as
    // the HUD's default wording, stay valid.
    static const Wording english(englishWords);
    return english;
}

std::string_view Wording::operator()(Phrase phrase, int count) const {
    const std::vector<std::string>& words = m_words[static_cast<std::size_t>(phrase)];
    // A single entry marks a phrase without a count, and the count is ignored.
    if (words.size() == 1) {
        return words.front();
    }
    // A count of -2 reads the words for 0, and 12 reads those for kMostCount.
    return words[static_cast<std::size_t>(std::clamp(count, 0, kMostCount))];
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    // Room for about 16 bytes per argument; longer arguments just make the string grow.
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The '\0' at the end means a trailing '%' is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        // With "%1: %2, %3, %4." and {"Top row", "clover", "hat", "clover"} the result is "Top
        // row: clover, hat, clover."; a %5 among four arguments is kept as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
            text += *(arguments.begin() + number);
            // Skips the digit just used.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace ui
