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

class CardBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        s = testing::freshScene();
        BuildCardBoard(*s);
    }
    const std::string& frontName(std::size_t cell) const {
        return s->CardFace[cell].Front->material().libMaterialName();
    }
    const std::string& backName(std::size_t cell) const {
        return s->CardFace[cell].Back->material().libMaterialName();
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

TEST_F(CardBoardTest, CardsFollowTheReelsInCellOrderEachFrontThenBack) {
    const auto children = s->board->children();
    ASSERT_EQ(children.size(), 12u + 9u);
    EXPECT_EQ(children[11]->name(), "reel9");
    for (std::size_t cell = 0; cell < 9; ++cell) {
        const engine::Pivot* card = s->CardPivot[cell];
        EXPECT_EQ(children[12 + cell].get(), card);
        ASSERT_EQ(card->children().size(), 2u);
        EXPECT_EQ(card->children()[0].get(), s->CardFace[cell].Front);
        EXPECT_EQ(card->children()[1].get(), s->CardFace[cell].Back);
        EXPECT_TRUE(near(card->scale(), {1.35f, 1.35f, 0.01f}));
    }
    expectEveryCard("trifylli", "kapello");
}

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
        const engine::Pivot* card = s->CardPivot[c.cell];
        EXPECT_EQ(card->position(), c.position); // the floats nearest the decimals
        EXPECT_TRUE(near(card->direction(), c.facing, 1e-5f));
        EXPECT_TRUE(near(card->up(), {0, 1, 0}, 1e-5f));
        EXPECT_FLOAT_EQ(card->turnAngle(), c.turn);
    }
}

// The Back looks the other way, upright along the card's -Y; after the card
// has pitched half a turn it looks where the Front did, upright.
TEST_F(CardBoardTest, BackFaceTakesTheFrontsPlaceAfterAHalfPitch) {
    const engine::Plane& front = *s->CardFace[3].Front;
    const engine::Plane& back = *s->CardFace[3].Back;
    EXPECT_TRUE(near(front.direction(), {0, 0, 1}));
    EXPECT_TRUE(near(back.direction(), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(near(back.up(), {0, -1, 0}, 1e-5f));
    EXPECT_TRUE(near(back.right(), {1, 0, 0}, 1e-5f));

    const QVector3D frontFacing = front.absoluteDirection();
    const QVector3D frontUp = front.absoluteUp();
    s->CardPivot[3]->setPitchAngle(180.0f);
    EXPECT_TRUE(near(back.absoluteDirection(), frontFacing));
    EXPECT_TRUE(near(back.absoluteUp(), frontUp));
}

TEST_F(CardBoardTest, GridValuesChooseThePictures) {
    ApplyCardFaces(*s, Grid{1, 1, 1, 1, 1, 1, 1, 1, 1});
    expectEveryCard("kapello", "trifylli");
    ApplyCardFaces(*s, Grid{});
    expectEveryCard("trifylli", "kapello");
    ApplyCardFaces(*s, Grid{2, 2, 2, 2, 2, 2, 2, 2, 2}); // shows like 1
    expectEveryCard("kapello", "trifylli");

    ApplyCardFaces(*s, Grid{0, 1, 0, 1, 1, 0, 0, 0, 1});
    EXPECT_EQ(frontName(0), "trifylli");
    EXPECT_EQ(frontName(1), "kapello");
    EXPECT_EQ(backName(1), "trifylli");
    EXPECT_EQ(frontName(8), "kapello");
}

TEST_F(CardBoardTest, ApplyingTheSameGridTwiceChangesNothing) {
    const Grid grid{0, 1, 1, 0, 0, 1, 0, 1, 0};
    ApplyCardFaces(*s, grid);
    std::array<const engine::MaterialProperties*, 18> shown{};
    std::array<QMatrix4x4, 9> placed;
    for (std::size_t cell = 0; cell < 9; ++cell) {
        shown[2 * cell] = &s->CardFace[cell].Front->material().effective();
        shown[2 * cell + 1] = &s->CardFace[cell].Back->material().effective();
        placed[cell] = s->CardPivot[cell]->absoluteMatrix();
    }
    ApplyCardFaces(*s, grid);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(&s->CardFace[cell].Front->material().effective(), shown[2 * cell]);
        EXPECT_EQ(&s->CardFace[cell].Back->material().effective(), shown[2 * cell + 1]);
        EXPECT_EQ(s->CardPivot[cell]->absoluteMatrix(), placed[cell]); // moves nothing
    }
}

TEST_F(CardBoardTest, EveryFaceShowsALibraryPicture) {
    ApplyCardFaces(*s, Grid{1, 0, 1, 0, 1, 0, 1, 0, 1});
    for (std::size_t cell = 0; cell < 9; ++cell) {
        for (const engine::Plane* face : {s->CardFace[cell].Front, s->CardFace[cell].Back}) {
            const engine::LibraryMaterial* item =
                s->materials.find(face->material().libMaterialName());
            ASSERT_NE(item, nullptr) << "cell " << cell;
            EXPECT_EQ(&face->material().effective(), &item->properties);
            EXPECT_TRUE(item->properties.isTextured());
        }
    }
}

TEST(CardBoardOrder, ApplyBeforeBuildAndBuildTwiceAreRefused) {
    const auto s = testing::freshScene();
    EXPECT_THROW(ApplyCardFaces(*s, Grid{}), std::logic_error);
    BuildCardBoard(*s);
    EXPECT_THROW(BuildCardBoard(*s), std::logic_error);
    EXPECT_EQ(s->board->children().size(), 21u);
}

} // namespace
} // namespace scene
