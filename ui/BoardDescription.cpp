#include "ui/BoardDescription.h"

#include <string_view>
#include <vector>

namespace ui {

namespace {

struct Row {
    std::string_view name;
    std::array<int, 3> cells; // left to right
};

constexpr std::array<Row, 3> kRows{{
    {"Top row", {3, 4, 5}},
    {"Middle row", {0, 1, 2}},
    {"Bottom row", {6, 7, 8}},
}};

struct Line {
    std::string_view name;
    std::array<std::array<int, 2>, 3> places; // {row, place in the row}, rows as in kRows
};

constexpr std::array<Line, 8> kLines{{
    {"top row", {{{0, 0}, {0, 1}, {0, 2}}}},
    {"middle row", {{{1, 0}, {1, 1}, {1, 2}}}},
    {"bottom row", {{{2, 0}, {2, 1}, {2, 2}}}},
    {"left column", {{{0, 0}, {1, 0}, {2, 0}}}},
    {"centre column", {{{0, 1}, {1, 1}, {2, 1}}}},
    {"right column", {{{0, 2}, {1, 2}, {2, 2}}}},
    {"diagonal from top left", {{{0, 0}, {1, 1}, {2, 2}}}},
    {"diagonal from top right", {{{0, 2}, {1, 1}, {2, 0}}}},
}};

std::string_view nameOf(Symbol symbol) {
    return symbol == Symbol::Clover ? "clover" : "hat";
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

std::string describeMainSide(const ShownCards& cards) {
    std::string text;
    for (const Row& row : kRows) {
        if (!text.empty()) {
            text += ' ';
        }
        text += row.name;
        text += ':';
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            text += i == 0 ? " " : ", ";
            text += nameOf(cards[static_cast<std::size_t>(row.cells[i])]);
        }
        text += '.';
    }
    return text;
}

std::string describeWinningLines(const ShownCards& cards) {
    std::vector<std::string_view> won;
    for (const Line& line : kLines) {
        if (isUniform(cards, line)) {
            won.push_back(line.name);
        }
    }
    if (won.empty()) {
        return "No winning line.";
    }
    if (won.size() == kLines.size()) {
        return "Winning lines: all eight.";
    }
    std::string text = won.size() == 1 ? "Winning line: " : "Winning lines: ";
    for (std::size_t i = 0; i < won.size(); ++i) {
        if (i > 0) {
            text += i + 1 == won.size() ? " and " : ", ";
        }
        text += won[i];
    }
    text += '.';
    return text;
}

std::string describeBonusSide(int bonusTurnsLeft) {
    if (bonusTurnsLeft <= 0) {
        return "Bonus side: no bonus turns left.";
    }
    if (bonusTurnsLeft == 1) {
        return "Bonus side: 1 bonus turn left.";
    }
    return "Bonus side: " + std::to_string(bonusTurnsLeft) + " bonus turns left.";
}

} // namespace ui
