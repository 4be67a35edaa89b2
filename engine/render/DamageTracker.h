// Works out a frame's damage region: the pixels in which it may differ from
// the frame drawn before it, so that only that region needs drawing again.
//
// Each frame the renderer's front end reports what it draws: first the view
// state (the viewport's size in pixels, the camera's lens and place, the
// lights and the colours), then every drawable, one at a time: a key naming
// it (a scene object and which of its parts), its render state (all that
// decides its pixels besides the view: its frame, its geometry, its
// material) and the rectangle of pixels it may touch. The tracker keeps the
// last frame's reports and compares. A drawable whose render state or
// rectangle changed damages both its rectangles, the last frame's and this
// one's; one that appeared damages its new rectangle and one that went away
// (hidden, say) its old one; one that changes every frame (a fire's flames)
// always damages both. Any change of the view state damages the whole view,
// as do the first frame and the frame after forget(). Since every pixel a
// changed drawable covered or covers is drawn again, and nothing else
// changed, the region holds every pixel in which the new frame differs from
// the last.
//
// Nothing here touches OpenGL. Once reserve() has made room for the
// drawables of a frame, nothing allocates.
#pragma once

#include "engine/core/Material.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/LightSet.h"

#include <QMatrix4x4>
#include <QVector4D>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DamageTracker {
public:
    // What every drawn pixel depends on.
    struct ViewState {
        int width = 0; // the viewport, in pixels
        int height = 0;
        QMatrix4x4 projection;
        QMatrix4x4 view;
        QVector4D background;
        QVector4D ambient;
        LightSet lights;

        bool operator==(const ViewState&) const = default;
    };

    // Names one drawable from frame to frame.
    struct Key {
        const void* owner = nullptr; // the scene object it belongs to
        int part = 0;                // which of that object's parts it is

        bool operator==(const Key&) const = default;
    };

    // What decides a drawable's pixels, once the view state is given.
    struct RenderState {
        QMatrix4x4 matrix;               // where it is drawn: its frame
        const void* shape = nullptr;     // the geometry it is drawn with
        std::uint64_t shapeRevision = 0; // grows when that geometry is rebuilt in place
        MaterialProperties material;
        bool changesEveryFrame = false;

        bool operator==(const RenderState&) const = default;
    };

    // Room for that many drawables a frame.
    void reserve(std::size_t drawables);

    void beginFrame(const ViewState& view);
    void add(const Key& key, const RenderState& state, const PixelRect& screen);
    // The region of this frame's view in which it may differ from the last
    // frame; keeps this frame's descriptions for the next.
    const DamageRegion& finishFrame();

    // Makes the next frame change the whole view (when the picture it would
    // be drawn over is not the last frame's).
    void forget() { m_wholeNext = true; }

private:
    struct Record {
        Key key;
        RenderState state;
        PixelRect screen;
        bool matched = false;
    };

    // The last frame's record of the key, looked for first at hint; nullptr when none.
    Record* findPrevious(const Key& key, std::size_t hint);

    ViewState m_view;
    ViewState m_previousView;
    std::vector<Record> m_current;
    std::vector<Record> m_previous;
    DamageRegion m_region;
    bool m_wholeNext = true;
};

} // namespace engine
