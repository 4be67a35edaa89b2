// A fixture that draws small scenes into an offscreen framebuffer with a real
// OpenGL 3.3 core context and reads the pixels back.
//
// The scene starts with a camera on +Z, 10 units from the origin, aimed at a
// pivot on the origin, and a white parallel light shining straight down -Z
// (so faces turned to the camera are lit head-on), without ambient. Tests add
// what they need under root and probe pixels where scene points land.
//
// With QUORVELS_GL_DEBUG=1 in the environment the context is a debug context,
// OpenGL's debug output is logged (engine/render/GlDebugLog.h), and any error
// or undefined-behaviour message fails the test that raised it.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/SceneObjects.h"
#include "engine/render/GlDebugLog.h"
#include "engine/render/Renderer.h"

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPoint>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Pixels read back from a frame, row 0 at the top.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    QColor at(int x, int y) const;
    QColor at(QPoint p) const { return at(p.x(), p.y()); }
};

// An 8-bit colour within tolerance of the expected one, each channel.
::testing::AssertionResult isColour(const QColor& actual, const QColor& expected,
                                    int tolerance = 2);

// The pixels of a picture read back as an image.
FramePixels pixelsOf(const QImage& image);

// A colour from 0..1 components, as the frame stores it.
QColor colourOf(float r, float g, float b);

// A picture of size x size pixels made of four solid quarters.
engine::Image quarteredImage(int size, QColor topLeft, QColor topRight, QColor bottomLeft,
                             QColor bottomRight);
engine::Image solidImage(QColor colour);

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    RenderFixture();
    void SetUp() override;
    void TearDown() override;

    // Draws root through the camera at kWidth x kHeight device-independent
    // pixels, into a framebuffer of that size times devicePixelRatio.
    FramePixels render(qreal devicePixelRatio = 1.0);
    // Makes the framebuffer of that ratio the target of the renderer's frames.
    void bindFramebuffer(qreal devicePixelRatio = 1.0);
    // The pixels of the framebuffer bound now, of that size, top row first
    // unless told that the framebuffer stores them so already.
    FramePixels readPixels(QSize size, bool storedTopRowFirst = false);

    // The pixel (at ratio 1) on which a point of the scene lands.
    QPoint project(const QVector3D& scenePoint) const;

    // The grey the view clears to by default.
    static QColor background() { return colourOf(0.502f, 0.502f, 0.502f); }

    // A material that shows exactly its emission colour: no ambient or diffuse
    // light reaches it.
    static engine::MaterialProperties glowing(QColor colour, float alpha = 1.0f);

    engine::Pivot root{"root"};
    engine::Pivot& target;
    engine::Camera& camera;
    engine::LightSource& light;
    engine::ViewSettings view;
    engine::Renderer renderer;

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    std::unique_ptr<engine::GlDebugLog> m_debugLog; // only with QUORVELS_GL_DEBUG=1
};
