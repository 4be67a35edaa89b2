#include "ui/BoardDescription.h"

#include <string_view>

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

std::string_view nameOf(CardFace face) {
    return face == CardFace::Clover ? "clover" : "hat";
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
