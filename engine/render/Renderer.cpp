#include "engine/render/Renderer.h"

#include "engine/render/GlBackEnd.h"
#include "engine/render/GlSupport.h"

#include <QOpenGLContext>
#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

std::size_t countObjects(const SceneObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) {
        count += countObjects(*child);
    }
    return count;
}

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (!m_backEnd) {
        return;
    }
    if (QOpenGLContext::currentContext()) {
        release();
    } else {
        // Without a context its OpenGL objects cannot be freed; leaving them
        // (and their wrappers) behind is better than calling into no context.
        static_cast<void>(m_backEnd.release());
    }
}

void Renderer::initialize() {
    if (m_backEnd) {
        throw std::logic_error("Renderer::initialize: already initialized; release() first");
    }
    QOpenGLFunctions_3_3_Core& gl = currentGlFunctions("renderer");
    auto backEnd = std::make_unique<GlBackEnd>(*QOpenGLContext::currentContext(), gl);
    throwIfGlError(gl, "renderer set-up");
    m_backEnd = std::move(backEnd);
}

void Renderer::prepare(const SceneObject& root) {
    if (!m_backEnd) {
        throw std::logic_error("Renderer::prepare: initialize() has not been called");
    }
    QOpenGLFunctions_3_3_Core& gl = m_backEnd->gl("Renderer::prepare");
    m_backEnd->prepare(root);
    m_frontEnd.reserveFor(countObjects(root));
    throwIfGlError(gl, "scene upload");
}

void Renderer::render(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                      QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                      FrameTarget target) {
    if (!m_backEnd) {
        throw std::logic_error("Renderer::render: initialize() has not been called");
    }
    QOpenGLFunctions_3_3_Core& gl = m_backEnd->gl("Renderer::render");
    const DrawList& list = m_frontEnd.build(root, camera, view, viewSizeInDeviceIndependentPixels,
                                            devicePixelRatio, target, m_backEnd->geometry());
    m_backEnd->draw(list, target);
    throwIfGlError(gl, "drawing a frame");
}

void Renderer::drawFrame(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                         QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                         HostSurface surface, bool wholeView) {
    if (!m_backEnd) {
        throw std::logic_error("Renderer::drawFrame: initialize() has not been called");
    }
    ViewFramebuffer& framebuffer = m_backEnd->viewFramebuffer();
    // Where the frame is drawn decides how its draw list is built, so it is
    // chosen by the flames of the frame before: a fire that lights up shows
    // in the frame itself, then in the layer from the next frame on.
    const FrameTarget target =
        framebuffer.chooseTarget(viewSizeInDeviceIndependentPixels, devicePixelRatio, surface,
                                 wholeView, lastFrameHadFlames());
    render(root, camera, view, viewSizeInDeviceIndependentPixels, devicePixelRatio, target);
    if (surface == HostSurface::InMemory) {
        readBack();
        return;
    }
    framebuffer.present();
    if (target.fireInLayer) {
        compositeFireLayer();
    }
}

// The picture in memory takes what the frame drew, and where the flames
// were and are now: the frame before showed its flames over the kept scene.
void Renderer::readBack() {
    QOpenGLFunctions_3_3_Core& gl = m_backEnd->gl("Renderer::readBack");
    FireLayer& flames = m_backEnd->fireLayer();
    const DamageRegion& damage = lastDamage();
    m_readRegion.reset(damage.view().width(), damage.view().height());
    for (const PixelRect& rect : damage.rects()) {
        m_readRegion.add(rect);
    }
    const PixelRect flamesNow = flames.reach();
    m_readRegion.add(flamesNow);
    m_readRegion.add(m_flamesShown);
    m_flamesShown = flamesNow;
    const QSize pixels(damage.view().width(), damage.view().height());
    if (m_readback.record().picture.size() != pixels) {
        m_readRegion.addWholeView(); // a new picture is read whole
    }
    const GLuint picture = m_backEnd->viewFramebuffer().pictureWithFlames(flames, m_readRegion);
    m_readback.read(gl, picture, pixels, m_readRegion);
    throwIfGlError(gl, "reading a frame back");
}

FrameRecord Renderer::frameRecord() const {
    return m_readback.record();
}

QImage Renderer::presentedPicture() {
    if (!m_backEnd) {
        return {};
    }
    if (const QImage& inMemory = m_readback.record().picture; !inMemory.isNull()) {
        return inMemory.copy();
    }
    ViewFramebuffer& framebuffer = m_backEnd->viewFramebuffer();
    FireLayer& flames = m_backEnd->fireLayer();
    if (framebuffer.drewOffscreen() && flames.hasFlames()) {
        // The kept picture is the scene beneath the flames: the host's
        // framebuffer, presented again, holds the whole of it.
        framebuffer.present();
        flames.composite();
        return framebuffer.hostPicture();
    }
    return framebuffer.picture();
}

void Renderer::compositeFireLayer() {
    if (!m_backEnd) {
        throw std::logic_error("Renderer::compositeFireLayer: initialize() has not been called");
    }
    QOpenGLFunctions_3_3_Core& gl = m_backEnd->gl("Renderer::compositeFireLayer");
    m_backEnd->fireLayer().composite();
    throwIfGlError(gl, "compositing the fire layer");
}

bool Renderer::lastFrameHadFlames() const {
    const DrawList& list = m_frontEnd.drawList();
    if (!list.showsScene) {
        return false;
    }
    const auto burns = [](const Drawable& drawable) {
        return drawable.fire && !drawable.fire->particles().empty();
    };
    return std::any_of(list.drawables.begin(), list.drawables.end(), burns) ||
           std::any_of(list.layeredFires.begin(), list.layeredFires.end(), burns);
}

std::int64_t Renderer::fireLayerBytes() const {
    return m_backEnd ? m_backEnd->fireLayer().bytes() : 0;
}

const DamageRegion& Renderer::lastDamage() const {
    static const DamageRegion none;
    const DamageRegion* const damage = m_frontEnd.drawList().damage;
    return damage ? *damage : none;
}

void Renderer::release() {
    m_readback.release();
    m_flamesShown = {};
    m_backEnd.reset();
    m_frontEnd.reset(); // a new context holds no picture of ours
}

} // namespace engine
