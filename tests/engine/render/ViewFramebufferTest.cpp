// Where a view's frames are drawn and how they reach the host's framebuffer:
// for a host that loses its picture the first frame goes straight to it, the
// next ones into the offscreen framebuffer (whole when it is made, then only their
// damage) and are copied in; a host that keeps its picture takes every frame
// itself, unless a fire burns. Whichever way, the host shows, and the
// read-back gives, every pixel of the frame drawn whole.
#include "engine/render/ViewFramebuffer.h"

#include "RenderFixture.h"

#include <QOpenGLFramebufferObject>
#include <ostream>
#include <vector>

namespace {

using Surface = engine::HostSurface;

struct Paint {
    bool wholeView;      // what the host asks
    bool drawnOffscreen; // the target chosen: the offscreen framebuffer, top row first, flames in a
                         // layer
    bool damageOnly;
    bool flames = false; // whether a fire burned in the last frame
};

struct SurfaceCase {
    const char* name;
    Surface surface;
    std::vector<Paint> paints;
};

void PrintTo(const SurfaceCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewFramebufferTest : public RenderFixture,
                            public ::testing::WithParamInterface<SurfaceCase> {
protected:
    void TearDown() override {
        framebuffer.release();
        reference.release();
        RenderFixture::TearDown();
    }

    engine::ViewFramebuffer framebuffer;
    engine::Renderer reference; // draws every frame whole
};

TEST_P(ViewFramebufferTest, PresentsEveryFrameAndReadsItBack) {
    const QSize size(kWidth, kHeight);
    auto& box = root.addNew<engine::Box>("box");
    box.setPosition({1.0f, 1.0f, 0.0f});
    box.material().own().diffuse = {0.8f, 0.3f, 0.2f, 1.0f};
    root.addNew<engine::Plane>("backdrop").setPosition({0.0f, 0.0f, -2.0f});
    reference.initialize();
    QOpenGLFramebufferObject host(size, QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject whole(size, QOpenGLFramebufferObject::Depth);
    EXPECT_TRUE(framebuffer.picture().isNull()) << "before the first frame";

    int frame = 0;
    for (const Paint& paint : GetParam().paints) {
        SCOPED_TRACE(frame);
        box.setTurnAngle(10.0f * static_cast<float>(frame++));
        ASSERT_TRUE(host.bind());
        const engine::FrameTarget target =
            framebuffer.chooseTarget(size, 1.0, GetParam().surface, paint.wholeView, paint.flames);
        // Drawn offscreen, the picture is stored as the host stores its own,
        // so that presenting it is a plain copy.
        EXPECT_EQ(target.topRowFirst,
                  paint.drawnOffscreen && GetParam().surface == Surface::LosesItsPicture);
        EXPECT_EQ(target.fireInLayer, paint.drawnOffscreen);
        EXPECT_EQ(target.damageOnly, paint.damageOnly);
        renderer.render(root, camera, view, size, 1.0, target);
        framebuffer.present();
        ASSERT_TRUE(host.bind());
        const FramePixels presented = readPixels(size);

        // The same frame drawn whole the same way (turning the picture over
        // may round a few pixels' shading otherwise).
        ASSERT_TRUE(whole.bind());
        reference.render(root, camera, view, size, 1.0, {.topRowFirst = target.topRowFirst});
        const FramePixels expected = readPixels(size, target.topRowFirst);
        EXPECT_EQ(presented.rgba, expected.rgba) << "in the host's framebuffer";
        EXPECT_EQ(pixelsOf(framebuffer.picture()).rgba, expected.rgba) << "read back";
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, ViewFramebufferTest,
                         ::testing::Values(SurfaceCase{"LosesItsPicture",
                                                       Surface::LosesItsPicture,
                                                       {{true, false, false},
                                                        {false, true, false},
                                                        {false, true, true},
                                                        {true, true, false},
                                                        {false, true, true}}},
                                           SurfaceCase{"KeepsItsPicture",
                                                       Surface::KeepsItsPicture,
                                                       {{true, false, false},
                                                        {false, false, true},
                                                        {true, false, false},
                                                        {false, false, true}}},
                                           // Offscreen while a fire burns; whole on each move.
                                           SurfaceCase{"KeepsItsPictureFireLit",
                                                       Surface::KeepsItsPicture,
                                                       {{true, false, false},
                                                        {false, false, true},
                                                        {false, true, false, true},
                                                        {false, true, true, true},
                                                        {false, false, false},
                                                        {false, false, true},
                                                        {false, true, false, true}}},
                                           SurfaceCase{"LosesItsPictureFireLit",
                                                       Surface::LosesItsPicture,
                                                       {{true, false, false, true},
                                                        {false, true, false, true},
                                                        {false, true, true, true},
                                                        {false, true, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
