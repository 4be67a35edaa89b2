/*
 * Implements the render fixture and its pixel helpers. The constructor hangs a target pivot, a
 * camera and a light under root. SetUp creates an OpenGL 3.3 core context on an offscreen surface,
 * with a debug log only when QUORVELS_GL_DEBUG is 1, and initializes the renderer. render binds a
 * depth framebuffer sized by the pixel ratio, draws, and reads the pixels back top row first.
 * TearDown makes the context current again to release the renderer, the framebuffer and the log,
 * and fails the test on any logged misuse.
 */
#include "RenderFixture.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QSurfaceFormat>
#include <cmath>
#include <cstdlib>
#include <sstream>

// A probe outside the frame records a non-fatal failure and returns an invalid colour instead of
// reading past the vector. Pixels are 4 bytes each, in rows; in a 320-wide frame, (2, 1) starts at
// byte (1 * 320 + 2) * 4 = 1288.
QColor FramePixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        ADD_FAILURE() << "probe " << x << "," << y << " lies outside the frame";
        return {};
    }
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return QColor(p[0], p[1], p[2]);
}

::testing::AssertionResult isColour(const QColor& actual, const QColor& expected, int tolerance) {
    // Each of red, green and blue must lie within tolerance; alpha is not compared.
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << actual.red() << ", " << actual.green() << ", " << actual.blue()
           << ") is not (" << expected.red() << ", " << expected.green() << ", " << expected.blue()
           << ") within " << tolerance;
}

// Conversion to RGBA8888 fixes the byte order as R, G, B, A. Each row's 4 * width bytes are
// appended in image order, top row first.
FramePixels pixelsOf(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    FramePixels pixels{rgba.width(), rgba.height(), {}};
    for (int y = 0; y < rgba.height(); ++y) {
        pixels.rgba.insert(pixels.rgba.end(), rgba.constScanLine(y),
                           rgba.constScanLine(y) + 4 * rgba.width());
    }
    return pixels;
}

// Rounds to the nearest byte: 0.502 * 255 = 128.01 gives 128, and 0.5 gives 127.5, which lround
// turns into 128.
QColor colourOf(float r, float g, float b) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return QColor(byte(r), byte(g), byte(b));
}

// Texels are 3 bytes each, in rows, top row first. For size 4, rows 0 and 1 hold the top quarters,
// and columns 0 and 1 are the left ones.
engine::Image quarteredImage(int size, QColor topLeft, QColor topRight, QColor bottomLeft,
                             QColor bottomRight) {
    engine::Image image;
    image.name = "quarters";
    image.width = size;
    image.height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool left = x < size / 2;
            const QColor& c =
                y < size / 2 ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight);
            image.rgb.insert(image.rgb.end(), {static_cast<std::uint8_t>(c.red()),
                                               static_cast<std::uint8_t>(c.green()),
                                               static_cast<std::uint8_t>(c.blue())});
        }
    }
    return image;
}

engine::Image solidImage(QColor colour) {
    engine::Image image = quarteredImage(2, colour, colour, colour, colour);
    image.name = "solid";
    return image;
}

// Ambient and diffuse colour are black, so light adds nothing. The diffuse alpha alone carries the
// transparency, and the emission is the colour itself.
engine::MaterialProperties RenderFixture::glowing(QColor colour, float alpha) {
    engine::MaterialProperties material;
    material.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
    material.diffuse = {0.0f, 0.0f, 0.0f, alpha};
    material.emission = {colour.redF(), colour.greenF(), colour.blueF(), 1.0f};
    return material;
}

// target, camera and light are references to children of root. root is declared before them, so it
// exists when these initializers run.
RenderFixture::RenderFixture()
    : target(root.addNew<engine::Pivot>("target")), camera(root.addNew<engine::Camera>("camera")),
      light(root.addNew<engine::LightSource>("light")) {
    camera.setPosition({0.0f, 0.0f, 10.0f});
    camera.focalLength = 50.0f;
    camera.targetObject = &target;
    light.style = engine::LightStyle::Parallel;
    light.spotDirection = {0.0f, 0.0f, 1.0f}; // from the camera's side
    light.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
}

void RenderFixture::SetUp() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    // The debug context and the log are made only when the variable equals 1; otherwise no debug
    // output is checked.
    if (qEnvironmentVariableIntValue("QUORVELS_GL_DEBUG") == 1) {
        format.setOption(QSurfaceFormat::DebugContext);
        m_debugLog = std::make_unique<engine::GlDebugLog>();
    }
    m_context.setFormat(format);
    ASSERT_TRUE(m_context.create()) << "no OpenGL context (run under xvfb-run)";
    m_surface.setFormat(m_context.format());
    m_surface.create();
    ASSERT_TRUE(m_context.makeCurrent(&m_surface));
    // The driver may grant a context other than the one asked for; at least 3.3 is required.
    ASSERT_GE(m_context.format().version(), qMakePair(3, 3));
    if (m_debugLog) {
        ASSERT_TRUE(m_debugLog->start(m_context)) << "no OpenGL debug output to check";
    }
    renderer.initialize();
}

void RenderFixture::TearDown() {
    // If SetUp failed before the context was created, there is nothing to release. The misuse
    // count is checked after stop(), once the log has finished.
    if (m_context.isValid() && m_context.makeCurrent(&m_surface)) {
        renderer.release();
        m_framebuffer.reset();
        if (m_debugLog) {
            m_debugLog->stop();
            EXPECT_EQ(m_debugLog->misuseCount(), 0u)
                << "OpenGL reported misuse, first: " << m_debugLog->firstMisuse().toStdString();
        }
        m_context.doneCurrent();
    }
}

void RenderFixture::bindFramebuffer(qreal devicePixelRatio) {
    // At ratio 2 the framebuffer is 640 x 480. It is remade only when that size changes, and kept
    // otherwise.
    const QSize size(qRound(kWidth * devicePixelRatio), qRound(kHeight * devicePixelRatio));
    if (!m_framebuffer || m_framebuffer->size() != size) {
        m_framebuffer =
            std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
    }
    ASSERT_TRUE(m_framebuffer->bind());
}

FramePixels RenderFixture::render(qreal devicePixelRatio) {
    bindFramebuffer(devicePixelRatio);
    const QSize size = m_framebuffer->size();
    // The renderer is given the device-independent size and the ratio; the framebuffer is in
    // device pixels.
    renderer.render(root, camera, view, QSize(kWidth, kHeight), devicePixelRatio);
    FramePixels frame = readPixels(size);
    m_framebuffer->release();
    return frame;
}

// glReadPixels delivers the bottom row first. A pack alignment of 1 matches the buffer's tightly
// packed rows. Unless the rows were already stored top row first, output row y takes stored row
// height - 1 - y.
FramePixels RenderFixture::readPixels(QSize size, bool storedTopRowFirst) {
    auto* const gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(&m_context);
    FramePixels frame;
    frame.width = size.width();
    frame.height = size.height();
    std::vector<std::uint8_t> stored(static_cast<std::size_t>(size.width()) * size.height() * 4);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, stored.data());
    if (storedTopRowFirst) {
        frame.rgba = std::move(stored);
        return frame;
    }
    const std::size_t row = static_cast<std::size_t>(size.width()) * 4;
    frame.rgba.resize(stored.size());
    for (int y = 0; y < size.height(); ++y) {
        std::copy_n(&stored[static_cast<std::size_t>(size.height() - 1 - y) * row], row,
                    &frame.rgba[static_cast<std::size_t>(y) * row]);
    }
    return frame;
}

// map divides by w, giving normalised coordinates from -1 to 1. x is scaled onto 0..kWidth, and y
// is flipped so that +1 lands on row 0; for example, (0, 0) lands on (160, 120).
QPoint RenderFixture::project(const QVector3D& scenePoint) const {
    const QMatrix4x4 transform = camera.projectionMatrix(kWidth, kHeight) * camera.viewMatrix();
    const QVector3D ndc = transform.map(scenePoint);
    return QPoint(static_cast<int>(std::floor((ndc.x() + 1.0f) * 0.5f * kWidth)),
                  static_cast<int>(std::floor((1.0f - ndc.y()) * 0.5f * kHeight)));
}
