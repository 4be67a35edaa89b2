// The renderer's front end: builds a frame's draw list (DrawList.h) from the
// scene tree, the camera and the view, without OpenGL.
//
// It gathers the lights of the whole tree and the visible sky boxes, and lists
// the visible drawables in the tree's drawing order, each object's transparent
// children after its opaque ones, farthest from the camera first (transparent
// sorting; equally far ones keep their tree order). It then orders the opaque
// surfaces listed before the first transparent surface or fire nearest first
// wherever depth alone decides what shows (on a tie the later one wins, so
// surfaces that could meet keep their order): the software rasterizer then
// skips shading what those in front hide. It marks the opaque surfaces that
// a closed box occludes (occlusion culling), places every drawable on the
// screen (ScreenBounds.h), and reports the frame to the damage tracker
// (DamageTracker.h), whose damage region says where the frame must be drawn.
// Where the target asks for a fire layer, the fires are listed apart
// (DrawList::layeredFires), and their flames make no damage.
//
// Meshes come from a GeometrySource (MeshBounds.h): the back end's geometry
// cache, or a test's stand-in. Once reserveFor() has made room for the tree,
// building a draw list allocates nothing.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/MeshBounds.h"
#include "engine/render/ViewSettings.h"

#include <QMatrix4x4>
#include <QSize>
#include <cstddef>
#include <vector>

namespace engine {

class DrawListBuilder {
public:
    DrawListBuilder();

    // Room for a tree of that many objects, each with a surface and a fire.
    void reserveFor(std::size_t objects);

    // The draw list of root's tree seen through the camera, in a view of that
    // size in device-independent pixels drawn at devicePixelRatio into the
    // target; its damage region is the whole view unless the target asks for
    // the damage only. The list stays valid until the next build. Throws what
    // geometry's meshFor() throws.
    const DrawList& build(const SceneObject& root, const Camera& camera,
                          const ViewSettings& settings, QSize size, qreal devicePixelRatio,
                          const FrameTarget& target, GeometrySource& geometry);

    // The last draw list built.
    const DrawList& drawList() const { return m_list; }

    // Forgets the frames built so far: there is no draw list until the next
    // build, whose damage region is the whole view.
    void reset();

private:
    // A transparent child waiting to be listed after its opaque siblings.
    struct TransparentChild {
        const SceneObject* object;
        QMatrix4x4 matrix; // its frame in the scene
        float distanceSquared = 0.0f;
        std::size_t treeOrder = 0; // decides between equally far ones
    };

    void scan(const SceneObject& object, const QMatrix4x4& matrix, bool visible);
    void collect(const SceneObject& object, const QMatrix4x4& matrix, GeometrySource& geometry);
    std::size_t orderOpaquePrefix();
    void cullOccluded();
    void placeOnScreen();
    const DamageRegion& trackDamage();

    DrawList m_list;
    std::vector<TransparentChild> m_transparent; // a stack, one level of the tree above another
    bool m_firesInLayer = false;                 // this frame's target wants the flames in a layer
    DamageTracker m_tracker;
    DamageRegion m_backgroundOnly; // the damage region of a frame with no scene to draw
};

} // namespace engine
