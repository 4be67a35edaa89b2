// The board in plain words: which faces the cards show toward the front, and
// the description read out for each side.
#include "ui/BoardDescription.h"

#include "scene/CardBoard.h"
#include "scene/GameMedia.h"
#include "ui/ShownCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ui::Symbol;
constexpr Symbol C = Symbol::Clover;
constexpr Symbol H = Symbol::Hat;

const scene::GameMedia& media() {
    static const scene::GameMedia media = scene::loadMedia();
    return media;
}

std::unique_ptr<scene::GameScene> builtScene() {
    auto s = scene::createGameScene(media());
    scene::buildCardBoard(*s);
    return s;
}

// The words after "Top row: ", "Middle row: " ... as a list of nine, row by row.
std::vector<std::string> facesInReadingOrder(const std::string& text) {
    std::vector<std::string> faces;
    for (std::size_t at = 0; (at = text.find_first_of(":,", at)) != std::string::npos;) {
        at += 2;
        const std::size_t end = text.find_first_of(",.", at);
        faces.push_back(text.substr(at, end - at));
    }
    return faces;
}

TEST(BoardDescription, MainSideNamesTheFacesRowByRowFromTheTop) {
    // Cells 0 1 2 middle, 3 4 5 top, 6 7 8 bottom.
    const ui::ShownCards cards{H, H, H, C, H, C, C, C, H};
    EXPECT_EQ(ui::describeMainSide(cards),
              "Top row: clover, hat, clover. Middle row: hat, hat, hat. "
              "Bottom row: clover, clover, hat.");
}

// Read as a sighted player reads the board: rows from the highest card down,
// each from the leftmost card right, by where the cards really stand.
TEST(BoardDescription, ReadingOrderFollowsWhereTheCardsStand) {
    const auto s = builtScene();
    std::vector<std::size_t> byPlace(9);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        byPlace[cell] = cell;
    }
    std::ranges::sort(byPlace, [&](std::size_t a, std::size_t b) {
        const QVector3D pa = s->cardPivot[a]->position();
        const QVector3D pb = s->cardPivot[b]->position();
        return pa.y() != pb.y() ? pa.y() > pb.y() : pa.x() < pb.x();
    });
    for (std::size_t cell = 0; cell < 9; ++cell) {
        ui::ShownCards cards;
        cards.fill(C);
        cards[cell] = H;
        const std::vector<std::string> read = facesInReadingOrder(ui::describeMainSide(cards));
        ASSERT_EQ(read.size(), 9u);
        const auto place = std::ranges::find(byPlace, cell) - byPlace.begin();
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(read[i], static_cast<std::ptrdiff_t>(i) == place ? "hat" : "clover")
                << "the hat on cell " << cell << ", word " << i;
        }
    }
}

// Cells 0 1 2 middle, 3 4 5 top, 6 7 8 bottom.
TEST(BoardDescription, WinningLinesAreTheUniformLinesAsSeen) {
    const std::pair<ui::ShownCards, const char*> cases[] = {
        {{H, C, H, C, H, C, H, C, H}, "No winning line."},
        {{H, H, C, C, C, C, C, H, H}, "Winning line: top row."},
        {{H, C, C, H, H, C, C, H, C}, "Winning lines: right column and diagonal from top right."},
        {{C, C, C, C, C, H, H, C, C},
         "Winning lines: middle row, centre column and diagonal from top left."},
        {{C, C, C, C, C, C, H, H, H}, "Winning lines: top row, middle row and bottom row."},
        {{C, C, C, C, C, C, C, C, C}, "Winning lines: all eight."},
    };
    for (const auto& [cards, text] : cases) {
        EXPECT_EQ(ui::describeWinningLines(cards), text);
    }
}

TEST(BoardDescription, BonusSideCountsTheTurnsLeft) {
    const std::pair<int, const char*> cases[] = {
        {8, "Bonus side: 8 bonus turns left."},
        {2, "Bonus side: 2 bonus turns left."},
        {1, "Bonus side: 1 bonus turn left."},
        {0, "Bonus side: no bonus turns left."},
    };
    for (const auto& [turns, text] : cases) {
        EXPECT_EQ(ui::describeBonusSide(turns), text);
    }
}

// The face toward the front changes with the card's pitch, whatever picture
// the game put on the faces; a swing about the card's upright axis (the
// celebration's) changes nothing.
TEST(ShownCards, FollowTheFacesTowardTheFrontOfTheBoard) {
    struct Case {
        const char* what;
        float pitch;
        float swing;
        bool backShown;
    };
    const Case cases[] = {
        {"as built", 0.0f, 0.0f, false},
        {"after one spin's pitch", -1620.0f, 0.0f, true},
        {"after two spins' pitch", -3240.0f, 0.0f, false},
        {"swinging in a celebration", -1620.0f, 10.0f, true},
        {"nearly edge-on, front ahead", 80.0f, 0.0f, false},
        {"nearly edge-on, back ahead", 100.0f, 0.0f, true},
    };
    const std::array<std::uint8_t, 9> grid{0, 1, 1, 0, 0, 1, 1, 1, 0};
    for (const Case& c : cases) {
        const auto s = builtScene();
        scene::applyCardFaces(*s, grid);
        for (engine::Pivot* card : s->cardPivot) {
            card->setPitchAngle(c.pitch);
            card->turn(c.swing);
        }
        const ui::ShownCards shown = ui::shownCards(*s);
        for (std::size_t cell = 0; cell < 9; ++cell) {
            // A 0 puts the clover on the Front.
            const bool clover = (grid[cell] == 0) != c.backShown;
            EXPECT_EQ(shown[cell], clover ? C : H) << c.what << ", cell " << cell;
        }
    }
}

TEST(ShownCards, TurningTheWholeBoardDoesNotChangeWhatItsFrontShows) {
    const auto s = builtScene();
    const ui::ShownCards before = ui::shownCards(*s);
    s->board->setTurnAngle(180.0f);
    EXPECT_EQ(ui::shownCards(*s), before);
}

TEST(ShownCards, NeedTheCardBoard) {
    const auto s = scene::createGameScene(media());
    EXPECT_THROW(ui::shownCards(*s), std::logic_error);
}

} // namespace
