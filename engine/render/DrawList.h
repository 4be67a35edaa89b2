// A frame's draw list: what the renderer's front end (DrawListBuilder.h)
// decided to draw, in which order and where, for the back end (GlBackEnd.h)
// to draw with OpenGL. Nothing here touches OpenGL.
#pragma once

#include "engine/core/Material.h"
#include "engine/core/SceneObjects.h"
#include "engine/fire/FireFX.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/LightSet.h"
#include "engine/render/MeshBounds.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <QVector4D>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One drawable: an object's surface (its mesh with its material), or the
// flames of the fire it carries.
struct Drawable {
    const SceneObject* object = nullptr; // whose surface or fire it is
    const MeshBounds* mesh = nullptr;    // null: the fire
    const MaterialProperties* material = nullptr;
    const FireFXManager* fire = nullptr;
    QMatrix4x4 matrix;      // the object's frame in the scene
    bool closedBox = false; // a box: an occluder of whatever lies wholly behind it
    // Where the surface lies in the depth range, 0 (near) to 1 (far); set
    // for the opaque surfaces drawn first.
    float nearDepth = 0.0f;
    float farDepth = 1.0f;
    bool occluded = false; // wholly behind a closed box: drawing it would change nothing
    PixelRect screen{};    // the pixels it may touch
};

// A visible sky box and its frame in the scene.
struct PlacedSkyBox {
    const SkyBox* sky = nullptr;
    QMatrix4x4 matrix;
};

struct DrawList {
    // The viewport, in the framebuffer's pixels.
    int viewportWidth = 0;
    int viewportHeight = 0;
    // Whether there is a scene to draw; without one (an empty view or a
    // hidden root) the frame is the background colour alone.
    bool showsScene = false;
    QVector4D background;
    QVector4D ambient; // the lighting model's global ambient

    QMatrix4x4 projection;     // the camera's lens
    QMatrix4x4 drawProjection; // the lens, turned over for a picture stored top row first
    bool turnedOver = false;   // stored top row first: every triangle's winding turns too
    QMatrix4x4 view;
    QVector3D eye;         // the camera's place in the scene
    float skyScale = 1.0f; // how far the sky boxes reach
    LightSet lights;       // the first shining lights of the whole tree, in tree order
    std::vector<PlacedSkyBox> skyBoxes;

    // Every drawable in the tree's drawing order: an object, then its opaque
    // children, then its transparent ones, farthest first (transparent
    // sorting). The first opaqueCount are opaque surfaces drawn in
    // opaqueOrder instead, nearest first wherever depth alone decides what
    // shows; the rest are drawn as they stand.
    std::vector<Drawable> drawables;
    std::size_t opaqueCount = 0;
    std::vector<std::uint32_t> opaqueOrder; // indices into drawables; the first opaqueCount count
    // The sky is drawn before everything; else after the opaque surfaces,
    // where they leave it room.
    bool skyFirst = true;

    // The fires drawn into the fire layer (FireLayer.h) rather than among
    // the drawables, where the target asks for it: over the whole scene,
    // farthest drawable first, and outside the damage region.
    std::vector<Drawable> layeredFires;

    // Where the frame is drawn: the damage region, the pixels in which it may
    // differ from the picture it is drawn over (the whole view, unless it is
    // drawn over the last frame's picture; empty when nothing changed).
    const DamageRegion* damage = nullptr;

    // The i-th opaque surface in drawing order.
    const Drawable& opaque(std::size_t i) const { return drawables[opaqueOrder[i]]; }
};

} // namespace engine
