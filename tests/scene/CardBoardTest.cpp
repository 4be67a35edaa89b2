// The card board: where the nine cards stand, which way their faces look, and
// which picture each face shows for a grid.
#include "scene/CardBoard.h"

#include "SceneTestSupport.h"

#include <array>
#include <cstdint>
#include <string>

namespace scene {
namespace {

using testing::near;

// Each test gets a fresh scene with the card board built once.
class CardBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        s = testing::freshScene();
        buildCardBoard(*s);
    }
    // Faces are identified by the library name of their material.
    const std::string& frontName(std::size_t cell) const {
        return s->cardFace[cell].front->material().libMaterialName();
    }
    const std::string& backName(std::size_t cell) const {
        return s->cardFace[cell].back->material().libMaterialName();
    }
    void expectEveryCard(const char* front, const char* back) const {
        for (std::size_t cell = 0; cell < 9; ++cell) {
            EXPECT_EQ(frontName(cell), front) << "cell " << cell;
            EXPECT_EQ(backName(cell), back) << "cell " << cell;
        }
    }

    std::unique_ptr<GameScene> s;
};

using Grid = std::array<std::uint8_t, 9>;

// The board first holds its 12 own children (backdrop, two frame bars and reel1 to reel9), so
// child 11 is reel9 and the nine card pivots follow it in cell order. Before any grid is applied,
// fronts show clover and backs show hat.
TEST_F(CardBoardTest, CardsFollowTheReelsInCellOrderEachFrontThenBack) {
    const auto children = s->board->children();
    ASSERT_EQ(children.size(), 12u + 9u);
    EXPECT_EQ(children[11]->name(), "reel9");
    for (std::size_t cell = 0; cell < 9; ++cell) {
        const engine::Pivot* card = s->cardPivot[cell];
        EXPECT_EQ(children[12 + cell].get(), card);
        ASSERT_EQ(card->children().size(), 2u);
        EXPECT_EQ(card->children()[0].get(), s->cardFace[cell].front);
        EXPECT_EQ(card->children()[1].get(), s->cardFace[cell].back);
        EXPECT_TRUE(near(card->scale(), {1.35f, 1.35f, 0.01f}));
    }
    expectEveryCard("clover", "hat");
}

// The facing follows the turn in degrees as (sin turn, 0, cos turn), so turn 30 gives (0.5, 0,
// 0.8660254) and turn -30 gives (-0.5, 0, 0.8660254).
struct CellCase {
    std::size_t cell;
    QVector3D position;
    QVector3D facing; // in the board's frame
    float turn;
};

TEST_F(CardBoardTest, CellsStandInACurveOpeningTowardTheViewer) {
    const CellCase cases[] = {
        {0, {-1.4f, 0, 1.5f}, {0.5f, 0, 0.8660254f}, 30},
        {1, {0, 0, 1.2f}, {0, 0, 1}, 0},
        {3, {-1.4f, 1.4f, 1.5f}, {0.5f, 0, 0.8660254f}, 30},
        {5, {1.4f, 1.4f, 1.5f}, {-0.5f, 0, 0.8660254f}, -30},
        {7, {0, -1.4f, 1.2f}, {0, 0, 1}, 0},
        {8, {1.4f, -1.4f, 1.5f}, {-0.5f, 0, 0.8660254f}, -30},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.cell);
        const engine::Pivot* card = s->cardPivot[c.cell];
        EXPECT_EQ(card->position(), c.position); // the floats nearest the decimals
        EXPECT_TRUE(near(card->direction(), c.facing, 1e-5f));
        EXPECT_TRUE(near(card->up(), {0, 1, 0}, 1e-5f));
        EXPECT_FLOAT_EQ(card->turnAngle(), c.turn);
    }
}

// The Back looks the other way, upright along the card's -Y; after the card
// has pitched half a turn it looks where the Front did, upright.
TEST_F(CardBoardTest, BackFaceTakesTheFrontsPlaceAfterAHalfPitch) {
    // Cell 3 represents any cell; the faces point opposite ways in the card's frame.
    const engine::Plane& front = *s->cardFace[3].front;
    const engine::Plane& back = *s->cardFace[3].back;
    EXPECT_TRUE(near(front.direction(), {0, 0, 1}));
    EXPECT_TRUE(near(back.direction(), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(near(back.up(), {0, -1, 0}, 1e-5f));
    EXPECT_TRUE(near(back.right(), {1, 0, 0}, 1e-5f));

    const QVector3D frontFacing = front.absoluteDirection();
    const QVector3D frontUp = front.absoluteUp();
    // Pitching the pivot alone by 180 degrees must bring the back's absolute direction and up onto
    // the front's earlier ones.
    s->cardPivot[3]->setPitchAngle(180.0f);
    EXPECT_TRUE(near(back.absoluteDirection(), frontFacing));
    EXPECT_TRUE(near(back.absoluteUp(), frontUp));
}

// A value of 0 puts clover on the front and hat on the back, and any other value swaps them. The
// mixed grid confirms that each cell reads its own value.
TEST_F(CardBoardTest, GridValuesChooseThePictures) {
    applyCardFaces(*s, Grid{1, 1, 1, 1, 1, 1, 1, 1, 1});
    expectEveryCard("hat", "clover");
    applyCardFaces(*s, Grid{});
    expectEveryCard("clover", "hat");
    applyCardFaces(*s, Grid{2, 2, 2, 2, 2, 2, 2, 2, 2}); // shows like 1
    expectEveryCard("hat", "clover");

    applyCardFaces(*s, Grid{0, 1, 0, 1, 1, 0, 0, 0, 1});
    EXPECT_EQ(frontName(0), "clover");
    EXPECT_EQ(frontName(1), "hat");
    EXPECT_EQ(backName(1), "clover");
    EXPECT_EQ(frontName(8), "hat");
}

TEST_F(CardBoardTest, ApplyingTheSameGridTwiceChangesNothing) {
    const Grid grid{0, 1, 1, 0, 0, 1, 0, 1, 0};
    applyCardFaces(*s, grid);
    // Addresses are kept, so the check demands the very same property objects and not just equal
    // names.
    std::array<const engine::MaterialProperties*, 18> shown{};
    std::array<QMatrix4x4, 9> placed;
    for (std::size_t cell = 0; cell < 9; ++cell) {
        shown[2 * cell] = &s->cardFace[cell].front->material().effective();
        shown[2 * cell + 1] = &s->cardFace[cell].back->material().effective();
        placed[cell] = s->cardPivot[cell]->absoluteMatrix();
    }
    applyCardFaces(*s, grid);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(&s->cardFace[cell].front->material().effective(), shown[2 * cell]);
        EXPECT_EQ(&s->cardFace[cell].back->material().effective(), shown[2 * cell + 1]);
        EXPECT_EQ(s->cardPivot[cell]->absoluteMatrix(), placed[cell]); // moves nothing
    }
}

// Each face's effective properties must be the library item's own object (the same address), and a
// textured one.
TEST_F(CardBoardTest, EveryFaceShowsALibraryPicture) {
    applyCardFaces(*s, Grid{1, 0, 1, 0, 1, 0, 1, 0, 1});
    for (std::size_t cell = 0; cell < 9; ++cell) {
        for (const engine::Plane* face : {s->cardFace[cell].front, s->cardFace[cell].back}) {
            const engine::LibraryMaterial* item =
                s->materials.find(face->material().libMaterialName());
            ASSERT_NE(item, nullptr) << "cell " << cell;
            EXPECT_EQ(&face->material().effective(), &item->properties);
            EXPECT_TRUE(item->properties.isTextured());
        }
    }
}

// Applying a grid before the build throws, and so does a second build, which leaves the count at
// 21 instead of adding another nine cards.
TEST(CardBoardOrder, ApplyBeforeBuildAndBuildTwiceAreRefused) {
    const auto s = testing::freshScene();
    EXPECT_THROW(applyCardFaces(*s, Grid{}), std::logic_error);
    buildCardBoard(*s);
    EXPECT_THROW(buildCardBoard(*s), std::logic_error);
    EXPECT_EQ(s->board->children().size(), 21u);
}

} // namespace
} // namespace scene
