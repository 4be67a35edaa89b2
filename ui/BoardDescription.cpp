/*
 * Builds the spoken board from nine shown faces: kRows maps cells to rows as read from top to
 * bottom, kLines names the eight lines by places in those rows, and each string is taken from the
 * Wording passed in and assembled with fillIn.
 */
#include "ui/BoardDescription.h"

#include <string_view>
#include <vector>

namespace ui {

namespace {

struct Row {
    Phrase name;
    std::array<int, 3> cells; // left to right
};

// Cells 3 to 5 form the top row, 0 to 2 the middle and 6 to 8 the bottom, so reading order differs
// from cell order.
constexpr std::array<Row, 3> kRows{{
    {Phrase::TopRow, {3, 4, 5}},
    {Phrase::MiddleRow, {0, 1, 2}},
    {Phrase::BottomRow, {6, 7, 8}},
}};

struct Line {
    Phrase name;
    std::array<std::array<int, 2>, 3> places; // {row, place in the row}, rows as in kRows
};

// Lines are given by row and place rather than by cell, so they follow the reading layout; the
// diagonal from top left is cells 3, 1 and 8.
constexpr std::array<Line, 8> kLines{{
    {Phrase::TopRowLine, {{{0, 0}, {0, 1}, {0, 2}}}},
    {Phrase::MiddleRowLine, {{{1, 0}, {1, 1}, {1, 2}}}},
    {Phrase::BottomRowLine, {{{2, 0}, {2, 1}, {2, 2}}}},
    {Phrase::LeftColumnLine, {{{0, 0}, {1, 0}, {2, 0}}}},
    {Phrase::CentreColumnLine, {{{0, 1}, {1, 1}, {2, 1}}}},
    {Phrase::RightColumnLine, {{{0, 2}, {1, 2}, {2, 2}}}},
    {Phrase::DiagonalFromTopLeftLine, {{{0, 0}, {1, 1}, {2, 2}}}},
    {Phrase::DiagonalFromTopRightLine, {{{0, 2}, {1, 1}, {2, 0}}}},
}};

Phrase nameOf(Symbol symbol) {
    return symbol == Symbol::Clover ? Phrase::Clover : Phrase::Hat;
}

Symbol symbolAt(const ShownCards& cards, const std::array<int, 2>& place) {
    const Row& row = kRows[static_cast<std::size_t>(place[0])];
    return cards[static_cast<std::size_t>(row.cells[static_cast<std::size_t>(place[1])])];
}

bool isUniform(const ShownCards& cards, const Line& line) {
    const Symbol first = symbolAt(cards, line.places[0]);
    return symbolAt(cards, line.places[1]) == first && symbolAt(cards, line.places[2]) == first;
}

} // namespace

std::string describeMainSide(const ShownCards& cards, const Wording& words) {
    std::string text;
    for (const Row& row : kRows) {
        if (!text.empty()) {
            text += ' ';
        }
        const auto face = [&](std::size_t i) {
            return words(nameOf(cards[static_cast<std::size_t>(row.cells[i])]));
        };
        // RowOfFaces is filled with the row's name and then its three faces, left to right.
        text += fillIn(words(Phrase::RowOfFaces), {words(row.name), face(0), face(1), face(2)});
    }
    return text;
}

std::string describeWinningLines(const ShownCards& cards, const Wording& words) {
    std::vector<std::string_view> won;
    for (const Line& line : kLines) {
        if (isUniform(cards, line)) {
            won.push_back(words(line.name));
        }
    }
    if (won.empty()) {
        return std::string(words(Phrase::NoWinningLine));
    }
    // All eight lines can be uniform only when all nine faces match.
    if (won.size() == kLines.size()) {
        return std::string(words(Phrase::AllEightLines));
    }
    // Joins the names left to right, adding each middle name with ListNext and the last with
    // ListLast, so three names read like "a, b and c".
    std::string list(won.front());
    for (std::size_t i = 1; i < won.size(); ++i) {
        list = fillIn(words(i + 1 == won.size() ? Phrase::ListLast : Phrase::ListNext),
                      {list, won[i]});
    }
    return fillIn(words(won.size() == 1 ? Phrase::OneWinningLine : Phrase::WinningLines), {list});
}

std::string describeBonusSide(int bonusTurnsLeft, const Wording& words) {
    // Zero and negative counts both read as no turns left.
    if (bonusTurnsLeft <= 0) {
        return std::string(words(Phrase::BonusSideNoTurns));
    }
    return std::string(words(Phrase::BonusSideTurnsLeft, bonusTurnsLeft));
}

} // namespace ui
