#include "engine/render/FireLayer.h"

#include "engine/render/GlSupport.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// A quad over uRect (the view's pixels, upright), its corners numbered by
// gl_VertexID as a triangle strip. The layer covers the whole view at its own
// resolution: each pixel of the view reads it where its centre falls,
// filtered bilinearly. The place is interpolated rather than worked out from
// the fragment's position, which the software rasterizer shades faster.
constexpr const char* kCompositeVertexShader = R"(#version 330 core
uniform vec2 uViewSize;
uniform vec4 uRect; // x0, y0, x1, y1
uniform bool uTopRowFirst;
out vec2 vPlace;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 pixel = mix(uRect.xy, uRect.zw, corner);
    vPlace = pixel / uViewSize;
    if (uTopRowFirst) {
        vPlace.y = 1.0 - vPlace.y;
    }
    gl_Position = vec4(pixel / uViewSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The layer's alpha is 0 throughout: adding it leaves the target's alpha.
constexpr const char* kCompositeFragmentShader = R"(#version 330 core
uniform sampler2D uLayer;
in vec2 vPlace;
out vec4 fragColour;
void main() {
    fragColour = texture(uLayer, vPlace);
}
)";

// The scene's depth scaled down into the layer: each of the layer's pixels
// takes the depth of the view's pixel under its centre (as a nearest-filtered
// blit would), over a triangle that covers the layer, held by the scissor to
// where the flames may be. A pass of its own rather than glBlitFramebuffer,
// whose scaled depth copy makes the software rasterizer hold a blitter of its
// own in memory (bench/README.md).
constexpr const char* kDepthVertexShader = R"(#version 330 core
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kDepthFragmentShader = R"(#version 330 core
uniform sampler2D uSceneDepth;
uniform vec2 uScale; // the view's pixels per pixel of the layer
uniform ivec2 uLastPixel;
void main() {
    ivec2 pixel = min(ivec2(gl_FragCoord.xy * uScale), uLastPixel);
    gl_FragDepth = texelFetch(uSceneDepth, pixel, 0).r;
}
)";

// How far past the flames' own rectangle the composite reaches: a pixel of
// the layer that a flame touches, and the bilinear filter's reach beyond it.
constexpr int kSpread = 2 * FireLayer::kScale;

int scaledDown(int pixels) {
    return std::max((pixels + FireLayer::kScale - 1) / FireLayer::kScale, 1);
}

} // namespace

FireLayer::FireLayer(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {}

// The fire is out when the game starts, and a game may never light it: the
// layer's programs are built the first time it is used, not at start-up. The
// composite program is made last: once it is there, everything is.
void FireLayer::buildPrograms() {
    if (!m_emptyVertexArray.isCreated() && !m_emptyVertexArray.create()) {
        throw std::runtime_error("fire layer: could not create a vertex array");
    }
    m_depthCopy = buildShaderProgram("fire layer depth", kDepthVertexShader, kDepthFragmentShader);
    m_depthLocations.scale = uniformLocation(*m_depthCopy, "uScale");
    m_depthLocations.lastPixel = uniformLocation(*m_depthCopy, "uLastPixel");
    m_depthCopy->bind();
    m_depthCopy->setUniformValue(uniformLocation(*m_depthCopy, "uSceneDepth"), 0);
    m_depthCopy->release();

    std::unique_ptr<QOpenGLShaderProgram> composite = buildShaderProgram(
        "fire layer composite", kCompositeVertexShader, kCompositeFragmentShader);
    m_viewSizeLocation = uniformLocation(*composite, "uViewSize");
    m_rectLocation = uniformLocation(*composite, "uRect");
    m_topRowFirstLocation = uniformLocation(*composite, "uTopRowFirst");
    composite->bind();
    composite->setUniformValue(uniformLocation(*composite, "uLayer"), 0);
    composite->release();
    m_composite = std::move(composite);
}

FireLayer::~FireLayer() {
    freeTargets();
}

void FireLayer::freeTargets() {
    m_gl.glDeleteFramebuffers(1, &m_framebuffer);
    m_gl.glDeleteTextures(1, &m_colour);
    m_gl.glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_colour = m_depth = 0;
    m_layerPixels = {};
}

void FireLayer::resize(QSize layerPixels) {
    if (m_framebuffer && layerPixels == m_layerPixels) {
        return;
    }
    freeTargets();
    QOpenGLFunctions_3_3_Core& gl = m_gl;
    gl.glGenTextures(1, &m_colour);
    gl.glBindTexture(GL_TEXTURE_2D, m_colour);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layerPixels.width(), layerPixels.height(), 0,
                    GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glBindTexture(GL_TEXTURE_2D, 0);

    // As deep as the offscreen framebuffer's, which is copied into it.
    gl.glGenRenderbuffers(1, &m_depth);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, layerPixels.width(),
                             layerPixels.height());
    gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);

    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour, 0);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    const GLenum status = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER);
    m_layerPixels = layerPixels;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        freeTargets();
        throw std::runtime_error("fire layer: the framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
    throwIfGlError(gl, "fire layer set-up");
}

void FireLayer::begin(QSize viewPixels, bool sceneTopRowFirst, GLuint sceneDepth,
                      const PixelRect& flames) {
    if (!m_composite) {
        buildPrograms();
    }
    GLint scene = 0;
    m_gl.glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &scene);
    m_sceneFramebuffer = static_cast<GLuint>(scene);
    m_viewPixels = viewPixels;
    m_topRowFirst = sceneTopRowFirst;
    m_flames = flames;
    m_hasFlames = !flames.isEmpty();

    const QSize layerPixels(scaledDown(viewPixels.width()), scaledDown(viewPixels.height()));
    resize(layerPixels);
    QOpenGLFunctions_3_3_Core& gl = m_gl;
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glViewport(0, 0, layerPixels.width(), layerPixels.height());
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    copyDepth(sceneDepth);
    // The layer's alpha stays 0, so that adding the layer leaves the
    // target's alpha as it was without masking it there.
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

// Only the layer's pixels whose centres the flames may cover are drawn by
// them, so only those need the scene's depth.
void FireLayer::copyDepth(GLuint sceneDepth) {
    QOpenGLFunctions_3_3_Core& gl = m_gl;
    const int s = kScale;
    const PixelRect reach = PixelRect{m_flames.x0 / s - 1, m_flames.y0 / s - 1,
                                      (m_flames.x1 + s - 1) / s + 1, (m_flames.y1 + s - 1) / s + 1}
                                .intersected({0, 0, m_layerPixels.width(), m_layerPixels.height()});
    if (reach.isEmpty()) {
        return;
    }
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(reach.x0, reach.y0, reach.width(), reach.height());
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_BLEND);
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_ALWAYS);
    gl.glDepthMask(GL_TRUE);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glBindTexture(GL_TEXTURE_2D, sceneDepth);

    m_depthCopy->bind();
    m_depthCopy->setUniformValue(
        m_depthLocations.scale,
        static_cast<float>(m_viewPixels.width()) / static_cast<float>(m_layerPixels.width()),
        static_cast<float>(m_viewPixels.height()) / static_cast<float>(m_layerPixels.height()));
    gl.glUniform2i(m_depthLocations.lastPixel, m_viewPixels.width() - 1, m_viewPixels.height() - 1);
    {
        const QOpenGLVertexArrayObject::Binder bound(&m_emptyVertexArray);
        gl.glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    m_depthCopy->release();

    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDepthFunc(GL_LEQUAL);
}

void FireLayer::end() {
    m_gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    m_gl.glViewport(0, 0, m_viewPixels.width(), m_viewPixels.height());
}

PixelRect FireLayer::reach() const {
    if (!m_hasFlames) {
        return {};
    }
    return PixelRect{m_flames.x0 - kSpread, m_flames.y0 - kSpread, m_flames.x1 + kSpread,
                     m_flames.y1 + kSpread}
        .intersected({0, 0, m_viewPixels.width(), m_viewPixels.height()});
}

void FireLayer::composite(bool asLikeScene) {
    PixelRect rect = reach();
    if (rect.isEmpty()) {
        return;
    }
    const int width = m_viewPixels.width();
    const int height = m_viewPixels.height();
    // The reach is in the scene framebuffer's rows; an upright target turns them over.
    const bool turnOver = m_topRowFirst && !asLikeScene;
    if (turnOver) {
        rect = {rect.x0, height - rect.y1, rect.x1, height - rect.y0};
    }

    QOpenGLFunctions_3_3_Core& gl = m_gl;
    gl.glViewport(0, 0, width, height);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glBindTexture(GL_TEXTURE_2D, m_colour);

    m_composite->bind();
    m_composite->setUniformValue(m_viewSizeLocation, static_cast<float>(width),
                                 static_cast<float>(height));
    m_composite->setUniformValue(m_rectLocation, static_cast<float>(rect.x0),
                                 static_cast<float>(rect.y0), static_cast<float>(rect.x1),
                                 static_cast<float>(rect.y1));
    m_composite->setUniformValue(m_topRowFirstLocation, turnOver ? 1 : 0);
    {
        const QOpenGLVertexArrayObject::Binder bound(&m_emptyVertexArray);
        gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    m_composite->release();

    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDisable(GL_BLEND);
    gl.glEnable(GL_DEPTH_TEST);
}

std::int64_t FireLayer::bytes() const {
    constexpr std::int64_t kBytesPerPixel = 4 + 2; // colour, depth
    return static_cast<std::int64_t>(m_layerPixels.width()) * m_layerPixels.height() *
           kBytesPerPixel;
}

} // namespace engine
