// Right anchoring of the buttons with their middles kept in proportion.
#include "app/WindowDesign.h"

#include <gtest/gtest.h>

namespace {

using app::anchoredRight;

TEST(ButtonAnchoring, PlacesButtonsForAWideClientArea) {
    struct Case {
        const char* button;
        QRect designed;
        QSize client;
        QPoint expected;
    };
    // Expected corners keep the designed gap to the right edge of the 993 by 614 design and scale
    // the middle by height over 614, rounded. For Spin at 1280 by 1000: x = 1280 - (993 - 906) =
    // 1193; middle 112 + 65 / 2 = 144, and 144 * 1000 / 614 is about 234.53, so 235, less 32 gives
    // 203.
    const Case cases[] = {
        {"Spin", {906, 112, 81, 65}, {1280, 1000}, {1193, 203}},
        {"Exit", {906, 564, 81, 45}, {1280, 1000}, {1193, 932}},
        {"Spin at the designed size", {906, 112, 81, 65}, {993, 614}, {906, 112}},
        {"Toggle fire at the designed size", {904, 520, 81, 30}, {993, 614}, {904, 520}},
        // Middle 144 * 307 / 614 = 72 exactly; 145 * 307 / 614 = 72.5 rounds up to 73.
        {"an exact half", {906, 112, 81, 66}, {993, 307}, {906, 73 - 33}},
        {"just below a half", {906, 112, 81, 65}, {993, 1}, {906, 0 - 32}},
    };
    for (const Case& c : cases) {
        const QRect placed = anchoredRight(c.designed, c.client);
        EXPECT_EQ(placed.topLeft(), c.expected) << c.button;
        // Only the place moves; the size stays as designed.
        EXPECT_EQ(placed.size(), c.designed.size()) << c.button;
    }
}

} // namespace
