// The flames of a fire drawn at a fraction of the view's resolution into an
// offscreen framebuffer of their own, then composited over the finished
// picture of the scene.
//
// Flames are large, soft, additively blended gradients: drawn whole at full
// resolution they cost several layers of the view's pixels every frame, and
// because they change every frame, the scene beneath them would be drawn
// again every frame too. In a layer of their own, a quarter of the view's
// width and height, they cost a sixteenth as much; the scene beneath stays
// kept, and only the composite, one textured quad over the flames' screen
// rectangle, is paid at full resolution. Bilinear upsampling of smooth
// gradients does not show.
//
// Flames are still hidden by whatever lies in front of them: the scene's
// depth is copied into the layer, scaled down, before they are drawn, and
// they are tested against it. Along the edge of a surface in front of the
// flames, the hiding follows the layer's coarser pixels.
//
// The flames are added to the picture (source alpha, one), as when they are
// drawn into it directly; the layer holds the light they add, which the
// composite adds in turn (one, one). Sums that reach white clamp to white
// either way.
//
// Build, use and destroy it with one OpenGL context current.
#pragma once

#include "engine/render/DamageRegion.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSize>
#include <cstdint>
#include <memory>

namespace engine {

class FireLayer {
public:
    // The layer's pixels are this many of the view's, across and down.
    static constexpr int kScale = 4;

    explicit FireLayer(QOpenGLFunctions_3_3_Core& gl);
    ~FireLayer();
    FireLayer(const FireLayer&) = delete;
    FireLayer& operator=(const FireLayer&) = delete;

    // Starts a frame's layer for a view of viewPixels, drawn over the scene
    // in the framebuffer bound now, whose depth is the texture sceneDepth:
    // sizes the layer, clears it, copies the scene's depth into it scaled
    // down where the flames may touch (flames, in the view's pixels), and
    // leaves the layer bound with its viewport set: the flames (FirePainter)
    // are drawn into it next, within that rectangle. sceneTopRowFirst says how
    // the scene's framebuffer stores its rows; the layer and flames store
    // theirs the same way.
    void begin(QSize viewPixels, bool sceneTopRowFirst, GLuint sceneDepth, const PixelRect& flames);

    // Binds the scene's framebuffer again, with the view's viewport. The
    // layer then waits for composite().
    void end();

    // Empties the layer for a frame without flames.
    void clear() { m_hasFlames = false; }

    // Adds the layer's light to the framebuffer bound now, which shows the
    // view upright, or stores it as the scene's framebuffer does where
    // asLikeScene says so, over the rectangle the flames may touch (reach()).
    // Leaves its alpha as it was. Does nothing when the last frame drew no
    // flames.
    void composite(bool asLikeScene = false);

    // Where composite() adds light, in the scene framebuffer's pixels: the
    // rectangle the flames may touch and the pixels that upsampling spreads
    // them to (empty when the last frame drew no flames).
    PixelRect reach() const;

    // Whether the last frame put flames in the layer.
    bool hasFlames() const { return m_hasFlames; }

    // The memory its colour and depth take.
    std::int64_t bytes() const;

private:
    void buildPrograms();
    void resize(QSize layerPixels);
    void freeTargets();
    void copyDepth(GLuint sceneDepth);

    QOpenGLFunctions_3_3_Core& m_gl;
    std::unique_ptr<QOpenGLShaderProgram> m_composite;
    int m_viewSizeLocation = -1;
    int m_rectLocation = -1;
    int m_topRowFirstLocation = -1;
    std::unique_ptr<QOpenGLShaderProgram> m_depthCopy;
    struct {
        int scale = -1;
        int lastPixel = -1;
    } m_depthLocations;
    QOpenGLVertexArrayObject m_emptyVertexArray; // corners come from gl_VertexID

    GLuint m_framebuffer = 0;
    GLuint m_colour = 0; // a texture
    GLuint m_depth = 0;  // a renderbuffer
    QSize m_layerPixels;

    // The frame the layer was last drawn for.
    GLuint m_sceneFramebuffer = 0;
    QSize m_viewPixels;
    bool m_topRowFirst = false;
    bool m_hasFlames = false;
    PixelRect m_flames{}; // the union of the flames' rectangles, in the view's pixels
};

} // namespace engine
