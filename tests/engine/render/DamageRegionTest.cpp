// The changed region's rectangles: clipped, merged where they overlap, never
// more than a few, and always covering every pixel added.
#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using engine::DamageRegion;
using engine::PixelRect;

// View size given to every reset; rectangles are clipped to 0..200 by 0..100.
constexpr int kViewWidth = 200;
constexpr int kViewHeight = 100;

// Copies the held rectangles so std::find and indexing work on them.
std::vector<PixelRect> rectsOf(const DamageRegion& region) {
    return {region.rects().begin(), region.rects().end()};
}

// Rectangles are added in the listed order; the expected ones may come back in any order.
struct AddCase {
    const char* name;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected; // in any order
};

// Makes gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

class RegionOfRects : public ::testing::TestWithParam<AddCase> {};

TEST_P(RegionOfRects, KeepsTheExpectedRectangles) {
    const AddCase& c = GetParam();
    DamageRegion region;
    region.reset(kViewWidth, kViewHeight);
    for (const PixelRect& rect : c.added) {
        region.add(rect);
    }
    std::vector<PixelRect> rects = rectsOf(region);
    // Checking the count first and then each expected rectangle makes the order of the result
    // irrelevant.
    ASSERT_EQ(rects.size(), c.expected.size());
    for (const PixelRect& expected : c.expected) {
        EXPECT_NE(std::find(rects.begin(), rects.end(), expected), rects.end())
            << "missing [" << expected.x0 << "," << expected.y0 << " - " << expected.x1 << ","
            << expected.y1 << "]";
    }
}

// Rectangles are x0, y0, x1, y1, with the far edges left out. So {5,5,5,20} has no width, and y0 =
// 100 already lies below the view. {0,0,10,10} and {10,0,20,10} touch but share no pixel, so they
// stay apart. In the limit case the fifth rectangle, only 3 pixels from the first, merges with it
// into {0,0,20,10}. In the take-in case {5,5,45,8} overlaps both top rectangles, and their
// bounding box {0,0,50,10} is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionOfRects,
    ::testing::Values(
        AddCase{"NothingAdded", {}, {}},
        AddCase{"EmptyAndOutsideOnesAddNothing",
                {{5, 5, 5, 20}, {-30, 10, -1, 20}, {10, 100, 20, 120}},
                {}},
        AddCase{"ClippedToTheView",
                {{-10, -10, 20, 20}, {190, 90, 260, 130}},
                {{0, 0, 20, 20}, {190, 90, 200, 100}}},
        AddCase{"ApartOnesStayApart",
                {{0, 0, 10, 10}, {10, 0, 20, 10}},
                {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        AddCase{"OverlappingOnesMerge", {{0, 0, 10, 10}, {5, 5, 30, 12}}, {{0, 0, 30, 12}}},
        AddCase{
            "OneInsideAnotherChangesNothing", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        AddCase{"AMergedRectangleTakesInTheOnesItNowOverlaps",
                {{0, 0, 10, 10}, {40, 0, 50, 10}, {20, 20, 30, 30}, {5, 5, 45, 8}},
                {{0, 0, 50, 10}, {20, 20, 30, 30}}},
        AddCase{"BeyondTheLimitTheClosestTwoMerge",
                {{0, 0, 10, 10},
                 {100, 0, 110, 10},
                 {0, 80, 10, 90},
                 {150, 80, 160, 90},
                 {13, 0, 20, 10}},
                {{0, 0, 20, 10}, {100, 0, 110, 10}, {0, 80, 10, 90}, {150, 80, 160, 90}}},
        AddCase{"WholeView", {{30, 30, 40, 40}, {0, 0, 200, 100}}, {{0, 0, 200, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageRegion, TellsWhenItIsTheWholeView) {
    DamageRegion region;
    region.reset(kViewWidth, kViewHeight);
    EXPECT_TRUE(region.isEmpty());
    // One row short of the view's 100, so it is not yet the whole view.
    region.add({0, 0, 200, 99});
    EXPECT_FALSE(region.isWholeView());
    region.addWholeView();
    EXPECT_TRUE(region.isWholeView());
    // The whole view's area is 200 x 100 = 20000 pixels.
    EXPECT_EQ(region.area(), kViewWidth * kViewHeight);
    region.reset(kViewWidth, kViewHeight);
    EXPECT_TRUE(region.isEmpty()) << "a reset forgets the rectangles";
}

// Whatever is added, every added pixel stays covered, by rectangles that
// share no pixel, never more than the limit.
TEST(DamageRegion, CoversEveryAddedPixelWithFewDisjointRectangles) {
    // A fixed seed makes every run add the same 200 sets of rectangles.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-20, 220);
    std::uniform_int_distribution<int> count(1, 12);
    for (int round = 0; round < 200; ++round) {
        DamageRegion region;
        region.reset(kViewWidth, kViewHeight);
        std::vector<std::vector<bool>> added(kViewHeight, std::vector<bool>(kViewWidth));
        for (int i = count(random); i > 0; --i) {
            const int x = coordinate(random);
            // Halving keeps y near the view's 100 rows: -10 to 110.
            const int y = coordinate(random) / 2;
            // Width and height can come out negative; such rectangles are empty and mark no pixels
            // below.
            const PixelRect rect{x, y, x + coordinate(random) / 4, y + coordinate(random) / 8};
            region.add(rect);
            // Marks only the part inside the view, the part the region is expected to keep.
            for (int py = std::max(rect.y0, 0); py < std::min(rect.y1, kViewHeight); ++py) {
                for (int px = std::max(rect.x0, 0); px < std::min(rect.x1, kViewWidth); ++px) {
                    added[py][px] = true;
                }
            }
        }
        const std::vector<PixelRect> rects = rectsOf(region);
        // Never more rectangles than kMaxRects, whatever was added.
        ASSERT_LE(rects.size(), DamageRegion::kMaxRects);
        for (std::size_t a = 0; a < rects.size(); ++a) {
            EXPECT_FALSE(rects[a].isEmpty());
            EXPECT_TRUE(region.view().contains(rects[a]));
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                // No two kept rectangles share a pixel, so none is counted twice.
                EXPECT_FALSE(rects[a].overlaps(rects[b])) << "round " << round;
            }
        }
        for (int py = 0; py < kViewHeight; ++py) {
            for (int px = 0; px < kViewWidth; ++px) {
                if (added[py][px]) {
                    // Each added pixel, as a 1x1 rectangle, must lie wholly inside one kept
                    // rectangle.
                    const PixelRect pixel{px, py, px + 1, py + 1};
                    ASSERT_TRUE(std::any_of(rects.begin(), rects.end(),
                                            [&](const PixelRect& r) { return r.contains(pixel); }))
                        << "pixel " << px << "," << py << " of round " << round;
                }
            }
        }
    }
}

} // namespace
