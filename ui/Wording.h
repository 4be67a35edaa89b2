// What the game says, by what it means, and the words that say it in the
// player's language.
//
// The game and the board's description name a Phrase (and, for some, a
// count); a Wording turns it into UTF-8 text. The window builds one from its
// translations at start; everything else, and every test that does not ask
// for a language, speaks English, the game's own words.
//
// A Wording holds every phrase for every count from 0 to kMostCount, made
// once when it is built, so that saying something while the game plays
// allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class Phrase {
    // the 3D message line
    Welcome,        // "Welcome to 3D demo"
    BonusTurnsWon,  // "You won 3 bonus turns" (a count)
    BonusTurnsLeft, // "Bonus turns left: 3" (a count)
    BackToMain,     // "Back to main game..."
    // the board's description, read by a screen reader
    Clover,
    Hat,
    TopRow, // "Top row", the start of a row's sentence
    MiddleRow,
    BottomRow,
    RowOfFaces, // "%1: %2, %3, %4."
    TopRowLine, // "top row", the name of a winning line
    MiddleRowLine,
    BottomRowLine,
    LeftColumnLine,
    CentreColumnLine,
    RightColumnLine,
    DiagonalFromTopLeftLine,
    DiagonalFromTopRightLine,
    NoWinningLine,      // "No winning line."
    OneWinningLine,     // "Winning line: %1."
    WinningLines,       // "Winning lines: %1."
    AllEightLines,      // "Winning lines: all eight."
    ListNext,           // "%1, %2": a list goes on
    ListLast,           // "%1 and %2": the last item of a list
    BonusSideTurnsLeft, // "Bonus side: 2 bonus turns left." (a count)
    BonusSideNoTurns,   // "Bonus side: no bonus turns left."
    NoBonusTurnsLeft,   // "No bonus turns left."
    Ready,              // "Ready."
};
inline constexpr std::size_t kPhraseCount = static_cast<std::size_t>(Phrase::Ready) + 1;

// Whether the phrase holds a count.
bool hasCount(Phrase phrase);

// The most bonus turns a spin wins: one for each of the board's eight lines.
inline constexpr int kMostCount = 8;

class Wording {
public:
    // The words for a phrase; count is the count it holds, or -1 for none.
    using Source = std::function<std::string(Phrase phrase, int count)>;

    // Asks source once for every phrase, and for each count of those that
    // hold one.
    explicit Wording(const Source& source);

    // The game's own English.
    static const Wording& english();

    // The phrase's words; count is read only by a phrase that holds one,
    // and a count above kMostCount is said as kMostCount.
    std::string_view operator()(Phrase phrase, int count = 0) const;

private:
    std::array<std::vector<std::string>, kPhraseCount> m_words;
};

// pattern with %1, %2 ... replaced by the arguments in turn.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace ui
