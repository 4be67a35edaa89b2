// The rectangles of pixels that boxes and flames may cover: generous, padded,
// clipped to the view, and the whole view where the projection bounds nothing.
#include "engine/render/ScreenBounds.h"

#include "engine/core/SceneObjects.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::kScreenPadding;
using engine::PixelRect;

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A perspective view down -Z from the origin, 90 degrees across.
QMatrix4x4 perspective() {
    QMatrix4x4 m;
    m.perspective(90.0f, static_cast<float>(kWidth) / kHeight, 0.5f, 100.0f);
    return m;
}

// Where a point lands in window pixels (origin at the bottom left).
QPointF windowPoint(const QMatrix4x4& toClip, const QVector3D& p) {
    const QVector3D ndc = toClip.map(p);
    return {(ndc.x() + 1.0) * 0.5 * kWidth, (ndc.y() + 1.0) * 0.5 * kHeight};
}

bool holds(const PixelRect& rect, const QPointF& p) {
    return p.x() >= rect.x0 && p.x() <= rect.x1 && p.y() >= rect.y0 && p.y() <= rect.y1;
}

struct BoxCase {
    const char* name;
    QVector3D lo, hi;
    PixelRect expected;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxOnScreen : public ::testing::TestWithParam<BoxCase> {};

// With clip space as the box's own space, x and y map straight to pixels.
TEST_P(BoxOnScreen, CoversItsCornersRoundedOutAndPadded) {
    const BoxCase& c = GetParam();
    const PixelRect rect = engine::screenRectOfBox(QMatrix4x4(), c.lo, c.hi, kWidth, kHeight);
    EXPECT_EQ(rect, c.expected) << "[" << rect.x0 << "," << rect.y0 << " - " << rect.x1 << ","
                                << rect.y1 << "]";
}

constexpr int p = kScreenPadding;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOnScreen,
    ::testing::Values(
        // x -0.5..0.5 is pixels 50..150; y -0.5..0.5 is 25..75.
        BoxCase{
            "Inside", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {50 - p, 25 - p, 150 + p, 75 + p}},
        // x -0.505 is pixel 49.5: rounded out to 49.
        BoxCase{"RoundedOutward",
                {-0.505f, -0.51f, 0.0f},
                {0.505f, 0.51f, 0.0f},
                {49 - p, 24 - p, 151 + p, 76 + p}},
        BoxCase{
            "ClippedToTheView", {-2.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, {0, 50 - p, 100 + p, 100}},
        BoxCase{"WhollyOutside", {1.5f, 1.5f, 0.0f}, {2.0f, 2.0f, 0.0f}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxOnScreen, InPerspectiveHoldsEveryCornerAndPointBetween) {
    QMatrix4x4 toClip = perspective();
    toClip.translate(0.3f, -0.2f, -4.0f);
    toClip.rotate(35.0f, 1.0f, 1.0f, 0.0f);
    const QVector3D lo(-1.0f, -0.5f, -0.7f);
    const QVector3D hi(0.8f, 0.6f, 0.9f);
    const PixelRect rect = engine::screenRectOfBox(toClip, lo, hi, kWidth, kHeight);
    ASSERT_FALSE(rect.isEmpty());
    for (float u = 0.0f; u <= 1.0f; u += 0.125f) {
        for (float v = 0.0f; v <= 1.0f; v += 0.125f) {
            for (float w = 0.0f; w <= 1.0f; w += 0.125f) {
                const QVector3D point(lo.x() + u * (hi.x() - lo.x()),
                                      lo.y() + v * (hi.y() - lo.y()),
                                      lo.z() + w * (hi.z() - lo.z()));
                const QPointF at = windowPoint(toClip, point);
                EXPECT_TRUE(holds(rect, at)) << at.x() << "," << at.y();
            }
        }
    }
    EXPECT_LT(rect.area(), static_cast<std::int64_t>(kWidth) * kHeight) << "not the whole view";
}

// A box that reaches behind the eye projects onto no bounded rectangle.
TEST(BoxOnScreen, ReachingBehindTheEyeIsTheWholeView) {
    QMatrix4x4 toClip = perspective();
    toClip.translate(0.0f, 0.0f, -1.0f);
    const PixelRect rect =
        engine::screenRectOfBox(toClip, {-0.2f, -0.2f, -0.2f}, {0.2f, 0.2f, 1.5f}, kWidth, kHeight);
    EXPECT_EQ(rect, (PixelRect{0, 0, kWidth, kHeight}));
}

// Every rim corner of every flame, placed as the fire painter places it,
// lies inside the fire's rectangle.
TEST(FlamesOnScreen, HoldEveryFlamesRim) {
    engine::Pivot spot;
    spot.setPosition({0.5f, -1.0f, -6.0f});
    engine::FireSettings settings;
    settings.reference = &spot;
    settings.particleSize = 0.4f;
    settings.flameHalfHeight = 1.7f;
    engine::FireFXManager fire(settings, 3);
    EXPECT_TRUE(engine::screenRectOfFlames(fire, {}, perspective(), kWidth, kHeight).isEmpty())
        << "no flames yet";
    fire.setDisabled(false);
    for (int i = 0; i < 40; ++i) {
        fire.advance(0.05);
    }
    ASSERT_GT(fire.particles().size(), 5u);

    QMatrix4x4 view;
    view.rotate(20.0f, 0.3f, 1.0f, 0.1f);
    const QMatrix4x4 projection = perspective();
    const PixelRect rect = engine::screenRectOfFlames(fire, view, projection, kWidth, kHeight);
    const QVector3D right = QVector3D(view.row(0)) * settings.particleSize;
    const QVector3D up = QVector3D(view.row(1)) * settings.particleSize * settings.flameHalfHeight;
    for (const engine::FireParticle& flame : fire.particles()) {
        for (const auto& [x, y] : {std::pair{1.0f, 0.0f},
                                   {0.5f, 1.0f},
                                   {-0.5f, 1.0f},
                                   {-1.0f, 0.0f},
                                   {-0.5f, -1.0f},
                                   {0.5f, -1.0f}}) {
            const QPointF at = windowPoint(projection * view, flame.position + x * right + y * up);
            if (at.x() >= 0 && at.x() <= kWidth && at.y() >= 0 && at.y() <= kHeight) {
                EXPECT_TRUE(holds(rect, at)) << at.x() << "," << at.y();
            }
        }
    }
}

} // namespace
