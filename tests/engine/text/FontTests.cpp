#include "engine/text/FontMatch.h"
#include "engine/text/OutlineFont.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine::test {
namespace {

TEST(FontMatch, ArialResolvesToAnInstalledOutlineFont) {
    const FontSource source = findOutlineFont("Arial");
    EXPECT_TRUE(std::filesystem::exists(source.file)) << source.file;
    OutlineFont font(source);
    // Debian maps Arial to its metric twin, Liberation Sans (fonts-liberation2).
    EXPECT_TRUE(font.familyName() == "Liberation Sans" || font.familyName() == "Arial")
        << "Arial resolves to " << font.familyName() << ": install fonts-liberation2";
}

TEST(FontMatch, UnknownFamilyFallsBackInsteadOfFailing) {
    const FontSource source = findOutlineFont("No Such Family 9f3c");
    EXPECT_NO_THROW(OutlineFont{source});
}

TEST(OutlineFont, MissingFileIsReportedByName) {
    try {
        OutlineFont font({"/nonexistent/font.ttf", 0});
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos)
            << e.what();
    }
}

TEST(OutlineFont, OutlinesAreClosedContoursInEms) {
    OutlineFont font(findOutlineFont("Arial"));
    // "O" is an outer ring and a hole, within one em.
    const Contours o = font.outline(U'O');
    ASSERT_EQ(o.size(), 2u);
    for (const Contour& contour : o) {
        EXPECT_GE(contour.size(), 16u) << "curves are flattened into many segments";
        EXPECT_NE(contour.front(), contour.back()) << "the start point is not repeated";
        for (const QPointF& p : contour) {
            EXPECT_GT(p.x(), -0.1);
            EXPECT_LT(p.x(), 1.0);
            EXPECT_GT(p.y(), -0.1);
            EXPECT_LT(p.y(), 1.0);
        }
    }
    EXPECT_TRUE(font.outline(U' ').empty());
    // A character the font lacks has no outline, not the font's box for a missing glyph.
    ASSERT_FALSE(font.hasGlyph(U'\U0001F600')) << "the case needs a character the font lacks";
    EXPECT_TRUE(font.outline(U'\U0001F600').empty());
}

} // namespace
} // namespace engine::test
