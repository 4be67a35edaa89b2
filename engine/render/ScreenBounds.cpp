/*
 * Bounds in window pixels where an axis-aligned box may land once a clip matrix has projected its
 * eight corners. The bounds are padded outward and cut to the view. When any corner is at or
 * behind the eye, or lands at infinity, the answer is the whole view. Fire flames reuse this:
 * every particle centre is enclosed in one eye-space box, which is widened by each flame's reach.
 */
#include "engine/render/ScreenBounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

QVector3D absolute(const QVector3D& v) {
    return {std::abs(v.x()), std::abs(v.y()), std::abs(v.z())};
}

} // namespace

BoxCorners clipSpaceCorners(const QMatrix4x4& toClip, const QVector3D& lo, const QVector3D& hi) {
    BoxCorners corners;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        corners[c] = toClip.map(QVector4D(c & 1 ? hi.x() : lo.x(), c & 2 ? hi.y() : lo.y(),
                                          c & 4 ? hi.z() : lo.z(), 1.0f));
    }
    return corners;
}

PixelRect screenRectOfBox(const QMatrix4x4& toClip, const QVector3D& lo, const QVector3D& hi,
                          int viewWidth, int viewHeight) {
    const PixelRect view{0, 0, viewWidth, viewHeight};
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    const BoxCorners corners = clipSpaceCorners(toClip, lo, hi);
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const QVector4D& clip = corners[c];
        if (!(clip.w() > 0.0f)) { // a NaN lands here too
            return view;
        }
        // Perspective divide, then a map from -1..1 to 0..viewWidth. For example, clip x 0.5 with
        // w 1 in an 800-pixel view gives (0.5 + 1) * 0.5 * 800 = 600.
        const float x = (clip.x() / clip.w() + 1.0f) * 0.5f * static_cast<float>(viewWidth);
        const float y = (clip.y() / clip.w() + 1.0f) * 0.5f * static_cast<float>(viewHeight);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            return view;
        }
        // The first corner seeds all four bounds, so their zero starting values never take part.
        minX = c == 0 ? x : std::min(minX, x);
        maxX = c == 0 ? x : std::max(maxX, x);
        minY = c == 0 ? y : std::min(minY, y);
        maxY = c == 0 ? y : std::max(maxY, y);
    }
    // Clamped just outside the view before converting, so that far-off
    // corners cannot overflow an int.
    constexpr auto padding = static_cast<float>(kScreenPadding);
    // Clamping to -1..size+1 keeps the float within int range, and intersected trims that extra
    // pixel afterwards. For example, maxX 799.6 in an 800-wide view: ceil gives 800, padding gives
    // 802, the clamp gives 801, and the cut gives 800.
    const auto pixel = [](float v, int size) {
        return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(size) + 1.0f));
    };
    const PixelRect around{
        pixel(std::floor(minX) - padding, viewWidth), pixel(std::floor(minY) - padding, viewHeight),
        pixel(std::ceil(maxX) + padding, viewWidth), pixel(std::ceil(maxY) + padding, viewHeight)};
    return around.intersected(view);
}

PixelRect screenRectOfFlames(const FireFXManager& fire, const QMatrix4x4& view,
                             const QMatrix4x4& projection, int viewWidth, int viewHeight) {
    const std::span<const FireParticle> particles = fire.particles();
    if (particles.empty()) {
        return {};
    }
    // The flames' corners as FirePainter places them, taken into eye space:
    // each lies within reach of its centre along every eye axis.
    const FireSettings& settings = fire.settings();
    // For a rigid view, the first three entries of rows 0 and 1 are the camera's right and up in
    // scene coordinates.
    const QVector3D screenRight = QVector3D(view.row(0));
    const QVector3D screenUp = QVector3D(view.row(1));
    // Summing the absolute eye-space components bounds every corner offset, whatever mix of plus
    // or minus right and up, axis by axis.
    const QVector3D reach =
        absolute(view.mapVector(settings.particleSize * screenRight)) +
        absolute(view.mapVector(settings.flameHalfHeight * settings.particleSize * screenUp));
    QVector3D lo = view.map(particles[0].position);
    QVector3D hi = lo;
    for (const FireParticle& particle : particles) {
        const QVector3D centre = view.map(particle.position);
        lo = QVector3D(std::min(lo.x(), centre.x()), std::min(lo.y(), centre.y()),
                       std::min(lo.z(), centre.z()));
        hi = QVector3D(std::max(hi.x(), centre.x()), std::max(hi.y(), centre.y()),
                       std::max(hi.z(), centre.z()));
    }
    // lo and hi are already in eye space, so the projection alone takes the box to clip space.
    return screenRectOfBox(projection, lo - reach, hi + reach, viewWidth, viewHeight);
}

} // namespace engine
