// The framebuffer that keeps a view's picture between frames: made anew only
// at a new size, and copied into the window's framebuffer upright.
#include "engine/render/OffscreenFramebuffer.h"

#include "RenderFixture.h"

#include <QOpenGLFramebufferObject>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

using OffscreenFramebufferTest = RenderFixture;

TEST_F(OffscreenFramebufferTest, IsMadeAnewOnlyAtANewSize) {
    engine::OffscreenFramebuffer kept;
    EXPECT_TRUE(kept.bind({kWidth, kHeight})) << "the first time";
    EXPECT_FALSE(kept.bind({kWidth, kHeight})) << "the same size";
    EXPECT_EQ(kept.bytes(), std::int64_t{kWidth} * kHeight * (4 + 2)) << "colour and 16-bit depth";
    EXPECT_TRUE(kept.bind({kWidth, kHeight + 1})) << "a new size";
    kept.release();
    EXPECT_TRUE(kept.bind({kWidth, kHeight + 1})) << "after its release";
}

// A picture drawn top row first into the offscreen framebuffer, copied into another
// framebuffer or read back, shows just as a frame drawn upright would.
TEST_F(OffscreenFramebufferTest, PresentsThePictureUpright) {
    const engine::Image picture = quarteredImage(4, kRed, kGreen, kBlue, kWhite);
    auto& plane = root.addNew<engine::Plane>("plane");
    plane.width = 4.0f;
    plane.height = 3.0f;
    plane.material().own().textureEnabled = true;
    plane.material().own().picture = &picture;
    auto& box = root.addNew<engine::Box>("box");
    box.setPosition({-3.0f, 1.5f, 0.0f});
    box.setTurnAngle(30.0f);
    const FramePixels upright = render();

    engine::OffscreenFramebuffer kept;
    kept.bind({kWidth, kHeight});
    renderer.render(root, camera, view, QSize(kWidth, kHeight), 1.0,
                    {.damageOnly = false, .topRowFirst = true});
    QOpenGLFramebufferObject window(kWidth, kHeight);
    kept.presentTo(window.handle());
    const FramePixels presented = readPixels(window.size());
    window.release();

    EXPECT_TRUE(isColour(presented.at(kWidth / 2 - 30, kHeight / 2 - 30), kRed)) << "top left";
    EXPECT_TRUE(isColour(presented.at(kWidth / 2 + 30, kHeight / 2 + 30), kWhite))
        << "bottom right";
    EXPECT_EQ(presented.rgba, upright.rgba) << "every pixel as drawn upright";

    const QImage read = kept.picture();
    ASSERT_EQ(read.size(), QSize(kWidth, kHeight));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            differing += QColor(read.pixel(x, y)) != upright.at(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "read back from the offscreen framebuffer, upright too";
}

} // namespace
