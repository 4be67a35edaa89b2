/*
 * Tests buildMipChain and mipLevelCount. buildMipChain returns only the levels below the full
 * picture, each half the size of the one above with the size rounded down, ending at 1x1;
 * mipLevelCount also counts the full picture. Pictures come from a seeded generator, so every run
 * sees the same pixels. A suite over several sizes checks each level's size and recomputes each of
 * its pixels from the level above. Separate tests cover rounding and the dropped odd line, the
 * trivial inputs, and a pixel buffer that does not match the stated size.
 */
#include "engine/media/MipChain.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The same seed always gives the same bytes; each byte is the low eight bits of one draw, and
// there are three per pixel, row by row.
engine::Image noise(int width, int height, unsigned seed) {
    engine::Image image;
    image.name = "noise";
    image.width = width;
    image.height = height;
    image.rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    std::mt19937 random(seed);
    for (std::uint8_t& byte : image.rgb) {
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    }
    return image;
}

// Rows are stored one after another, with three channel bytes for each pixel.
int at(const std::vector<std::uint8_t>& rgb, int width, int x, int y, int channel) {
    return rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(channel)];
}

// A picture size paired with the sizes expected for its levels, from level 1 down to 1x1.
struct LevelSizes {
    int width, height;
    std::vector<std::pair<int, int>> below; // the sizes of levels 1, 2, ...
};

class MipChainOf : public testing::TestWithParam<LevelSizes> {};

TEST_P(MipChainOf, HalvesRoundingDownToOnePixel) {
    const LevelSizes& sizes = GetParam();
    const std::vector<engine::ImageLevel> levels =
        engine::buildMipChain(noise(sizes.width, sizes.height, 1));
    ASSERT_EQ(levels.size(), sizes.below.size());
    // mipLevelCount counts the full picture too, so a 2x2 picture gives 2 while the chain holds a
    // single 1x1 level.
    EXPECT_EQ(engine::mipLevelCount(sizes.width, sizes.height), int(levels.size()) + 1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].width, sizes.below[i].first) << "level " << i + 1;
        EXPECT_EQ(levels[i].height, sizes.below[i].second) << "level " << i + 1;
        // Each level is tightly packed: width times height times three bytes, with no padding.
        EXPECT_EQ(levels[i].rgb.size(), std::size_t(levels[i].width * levels[i].height * 3));
    }
}

// Each pixel is the rounded mean of its block above: two columns (one where
// the level above is a single pixel wide) by two rows (likewise).
TEST_P(MipChainOf, AveragesEachBlockOfTheLevelAbove) {
    const LevelSizes& sizes = GetParam();
    const engine::Image picture = noise(sizes.width, sizes.height, 7);
    const std::vector<engine::ImageLevel> levels = engine::buildMipChain(picture);
    // Starts at the original picture and moves down after each level, so every level is checked
    // against the one it was built from, not against the original.
    const std::vector<std::uint8_t>* above = &picture.rgb;
    int aboveWidth = picture.width;
    int aboveHeight = picture.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const engine::ImageLevel& level = levels[i];
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                // An above level one pixel wide offers only column 0, so a pixel there averages
                // two pixels, or one when the height is also 1. Column 2x+1 always exists
                // otherwise, because the width was rounded down: at 7 wide the chain goes to 3,
                // and column 6 is never read.
                const std::vector<int> columns =
                    aboveWidth > 1 ? std::vector{2 * x, 2 * x + 1} : std::vector{0};
                const std::vector<int> rows =
                    aboveHeight > 1 ? std::vector{2 * y, 2 * y + 1} : std::vector{0};
                const int count = int(columns.size() * rows.size());
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (const int row : rows) {
                        for (const int column : columns) {
                            sum += at(*above, aboveWidth, column, row, c);
                        }
                    }
                    // Adding half the count before dividing rounds half up: a sum of 6 over 4
                    // pixels gives (6 + 2) / 4 = 2, and a sum of 5 gives 7 / 4 = 1.
                    ASSERT_EQ(at(level.rgb, level.width, x, y, c), (sum + count / 2) / count)
                        << "level " << i + 1 << " at " << x << "," << y << " channel " << c;
                }
            }
        }
        above = &level.rgb;
        aboveWidth = level.width;
        aboveHeight = level.height;
    }
}

// The cases include an odd size (3x3 and 7x5), a one-pixel side (1x5), a short side that hits 1
// early and stays there while the other keeps halving (193x20 goes 10, 5, 2, 1, 1, 1, 1), and the
// large 800x600.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MipChainOf,
    testing::Values(LevelSizes{2, 2, {{1, 1}}}, LevelSizes{8, 2, {{4, 1}, {2, 1}, {1, 1}}},
                    LevelSizes{1, 5, {{1, 2}, {1, 1}}}, LevelSizes{3, 3, {{1, 1}}},
                    LevelSizes{7, 5, {{3, 2}, {1, 1}}},
                    LevelSizes{
                        193, 20, {{96, 10}, {48, 5}, {24, 2}, {12, 1}, {6, 1}, {3, 1}, {1, 1}}},
                    LevelSizes{800,
                               600,
                               {{400, 300},
                                {200, 150},
                                {100, 75},
                                {50, 37},
                                {25, 18},
                                {12, 9},
                                {6, 4},
                                {3, 2},
                                {1, 1}}}),
    [](const auto& info) {
        // Names each instance by its size, for example 800x600.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(MipChain, RoundsMeansToTheNearestValueAndLeavesOutAnOddLastLine) {
    engine::Image picture;
    picture.width = 3;
    picture.height = 3;
    // Block sums 1 + 2 + 2 + 1 = 6 (mean 1.5: rounds up to 2) in red, 5
    // (1.25: down to 1) in green, 0 in blue; the odd last row and column are
    // white and play no part.
    picture.rgb = {1,   2,   0,   2,   1,   0,   255, 255, 255, //
                   2,   1,   0,   1,   1,   0,   255, 255, 255, //
                   255, 255, 255, 255, 255, 255, 255, 255, 255};
    const std::vector<engine::ImageLevel> levels = engine::buildMipChain(picture);
    ASSERT_EQ(levels.size(), 1u);
    // Exactly one level comes from the 3x3 picture, and its single pixel averages only the
    // top-left 2x2 block.
    EXPECT_EQ(levels[0].rgb, (std::vector<std::uint8_t>{2, 1, 0}));
}

TEST(MipChain, IsEmptyForASinglePixelOrNoPicture) {
    // A single pixel has nothing below it, so its chain is empty.
    EXPECT_TRUE(engine::buildMipChain(noise(1, 1, 3)).empty());
    EXPECT_TRUE(engine::buildMipChain(engine::Image{}).empty());
    // One level for a 1x1 picture, the picture itself, and none for a 0x0 size.
    EXPECT_EQ(engine::mipLevelCount(1, 1), 1);
    EXPECT_EQ(engine::mipLevelCount(0, 0), 0);
}

TEST(MipChain, RefusesPixelsThatDoNotMatchTheSize) {
    engine::Image picture = noise(4, 4, 5);
    picture.name = "short";
    // Dropping one byte leaves 47 where 4 x 4 x 3 = 48 are needed.
    picture.rgb.pop_back();
    try {
        engine::buildMipChain(picture);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        // The message must name the picture in single quotes.
        EXPECT_NE(std::string(error.what()).find("'short'"), std::string::npos) << error.what();
    }
}

} // namespace
