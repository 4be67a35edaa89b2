// Flames drawn into the reduced-resolution fire layer and composited over an
// offscreen framebuffer give the light that flames drawn whole at full resolution give:
// as much of it, in the same places, spread the same way, and hidden by what
// stands in front of them. A composite misplaced, stretched, turned over, cut
// at a rectangle's edge or blended twice fails here.
//
// The fixture's scene: a dark backdrop, the fire rising low on the left, and
// a small box in front of the flames, hidden where it is not the subject.
#include "RenderFixture.h"
#include "engine/fire/FireFX.h"
#include "engine/render/OffscreenFramebuffer.h"

#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The light a frame adds to the same frame without flames, per pixel, as the
// sum of its three channels (0 to 765), row 0 at the top.
struct AddedLight {
    int width = 0;
    int height = 0;
    std::vector<int> light;

    AddedLight(const FramePixels& lit, const FramePixels& unlit)
        : width(lit.width), height(lit.height),
          light(static_cast<std::size_t>(lit.width) * static_cast<std::size_t>(lit.height)) {
        for (std::size_t i = 0; i < light.size(); ++i) {
            int sum = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                sum += lit.rgba[4 * i + channel] - unlit.rgba[4 * i + channel];
            }
            light[i] = sum;
        }
    }
    int at(int x, int y) const { return light[static_cast<std::size_t>(y * width + x)]; }
    double total() const {
        double sum = 0.0;
        for (const int l : light) {
            sum += l;
        }
        return sum;
    }
    // The share of all the light that lies left of each column (or above
    // each row): where the light is and how it is spread, along one axis.
    std::vector<double> cumulative(bool alongColumns) const {
        std::vector<double> profile(static_cast<std::size_t>(alongColumns ? width : height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                profile[static_cast<std::size_t>(alongColumns ? x : y)] += at(x, y);
            }
        }
        double sum = 0.0;
        for (double& p : profile) {
            sum += p;
            p = sum;
        }
        for (double& p : profile) {
            p /= sum;
        }
        return profile;
    }
};

double largestGap(const std::vector<double>& a, const std::vector<double>& b) {
    double gap = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        gap = std::max(gap, std::abs(a[i] - b[i]));
    }
    return gap;
}

class FireLayer : public RenderFixture {
protected:
    FireLayer() : fire(settings(), 7) {
        spot.setPosition({-1.0f, -2.5f, 0.0f});
        carrier.setFireEffect(&fire);
        front.setPosition({-1.0f, 0.0f, 3.0f});
        front.cubeSize = {0.8f, 0.8f, 0.2f};
        front.material().own() = glowing(QColor(20, 40, 160));
        backdrop.setPosition({0.0f, 0.0f, -3.0f});
        backdrop.width = backdrop.height = 12.0f;
        backdrop.material().own() = glowing(QColor(60, 60, 60));
        fire.setDisabled(false);
        for (int step = 0; step < 40; ++step) {
            fire.advance(0.05);
        }
    }

    engine::FireSettings settings() {
        engine::FireSettings s;
        s.reference = &spot;
        s.innerColor = {0.3f, 0.3f, 1.0f, 1.0f};
        s.outerColor = {1.0f, 0.25f, 0.0f, 1.0f};
        s.fireDensity = 2.0f;
        s.flameHalfHeight = 2.0f;
        s.fireBurst = 1.0f;
        s.particleSize = 0.6f;
        return s;
    }

    void TearDown() override {
        kept.release();
        layered.release();
        RenderFixture::TearDown();
    }

    // The frame drawn whole, its flames drawn among the scene's surfaces.
    FramePixels drawnWhole() { return render(); }

    // The frame drawn into an offscreen framebuffer with its flames in the fire layer,
    // presented into a framebuffer and composited there; the offscreen picture
    // stored as a window's framebuffer stores its own (top row first), or as a
    // widget's (upright).
    FramePixels drawnLayered(bool topRowFirst = true) {
        const QSize size(kWidth, kHeight);
        if (!layered.isInitialized()) {
            layered.initialize();
        }
        kept.bind(size, topRowFirst ? engine::OffscreenFramebuffer::Layout::TopRowFirstBlueFirst
                                    : engine::OffscreenFramebuffer::Layout::UprightRedFirst);
        layered.render(root, camera, view, size, 1.0,
                       {.topRowFirst = topRowFirst,
                        .colourTexture = kept.colourTexture(),
                        .depthTexture = kept.depthTexture(),
                        .fireInLayer = true});
        QOpenGLFramebufferObject host(size, QOpenGLFramebufferObject::Depth);
        kept.presentTo(host.handle());
        layered.compositeFireLayer();
        FramePixels pixels = readPixels(size);
        host.release();
        return pixels;
    }

    FramePixels drawnUnlit() {
        carrier.setVisible(false);
        FramePixels pixels = render();
        carrier.setVisible(true);
        return pixels;
    }

    engine::Pivot& spot = root.addNew<engine::Pivot>("spot");
    engine::Plane& backdrop = root.addNew<engine::Plane>("backdrop");
    engine::Box& front = root.addNew<engine::Box>("front");
    engine::Pivot& carrier = root.addNew<engine::Pivot>("carrier");
    engine::FireFXManager fire;
    engine::OffscreenFramebuffer kept;
    engine::Renderer layered;
};

TEST_F(FireLayer, AddsTheLightOfFullResolutionFlamesWhereTheyAre) {
    front.setVisible(false);
    const FramePixels unlit = drawnUnlit();
    const AddedLight whole(drawnWhole(), unlit);
    const AddedLight composited(drawnLayered(), unlit);
    ASSERT_GT(whole.total(), 0.0) << "the flames show";

    // Blending the layer twice, or losing part of it, changes how much light there is.
    EXPECT_NEAR(composited.total() / whole.total(), 1.0, 0.05);
    // A layer misplaced, stretched or turned over puts it elsewhere.
    EXPECT_LT(largestGap(composited.cumulative(true), whole.cumulative(true)), 0.02) << "across";
    EXPECT_LT(largestGap(composited.cumulative(false), whole.cumulative(false)), 0.02) << "down";
    // No pixel loses its flames, nor gets flames it had none of: a
    // composite cut at a rectangle's edge leaves a band of the first kind.
    int missing = 0;
    int extra = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int expected = whole.at(x, y);
            const int got = composited.at(x, y);
            missing += expected >= 30 && got < expected / 3;
            extra += got >= 30 && expected < got / 3;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
}

TEST_F(FireLayer, FlamesStayHiddenBehindWhatStandsInFrontOfThem) {
    const QPoint inFront = project(front.position());
    front.setVisible(false);
    const int withoutTheBox = AddedLight(drawnWhole(), drawnUnlit()).at(inFront.x(), inFront.y());
    ASSERT_GT(withoutTheBox, 30) << "flames burn where the box stands";
    front.setVisible(true);
    // Along its outline the hiding follows the layer's coarser pixels; within it, it is whole.
    const FramePixels unlit = drawnUnlit();
    EXPECT_TRUE(isColour(drawnLayered().at(inFront), unlit.at(inFront)));
}

// A view's frames drawn with the renderer's one call a frame: the first
// shows its flames drawn among the surfaces, wherever the host keeps its
// picture; a fire that burns on is drawn into the layer from the next frame,
// over the kept scene. The host shows, and the read-back gives, each frame as
// it is drawn the other way.
TEST_F(FireLayer, AViewLayersItsFlamesFromTheFrameAfterTheyShow) {
    const QSize size(kWidth, kHeight);
    const FramePixels whole = drawnWhole();
    for (const engine::HostSurface surface :
         {engine::HostSurface::LosesItsPicture, engine::HostSurface::KeepsItsPicture}) {
        const bool windowLike = surface == engine::HostSurface::LosesItsPicture;
        SCOPED_TRACE(windowLike ? "loses" : "keeps");
        const FramePixels layeredFlames = drawnLayered(windowLike);
        engine::Renderer viewRenderer;
        viewRenderer.initialize();
        QOpenGLFramebufferObject host(size, QOpenGLFramebufferObject::Depth);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(host.bind());
            viewRenderer.drawFrame(root, camera, view, size, 1.0, surface, frame == 0);
            const FramePixels& expected = frame == 0 ? whole : layeredFlames;
            ASSERT_TRUE(host.bind());
            EXPECT_EQ(readPixels(size).rgba, expected.rgba) << "in the host's framebuffer";
            EXPECT_EQ(pixelsOf(viewRenderer.presentedPicture()).rgba, expected.rgba) << "read back";
        }
        viewRenderer.release();
    }
}

} // namespace
