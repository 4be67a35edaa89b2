/*
 * Hands out GPU meshes for scene objects, building each at most once per distinct shape setting or
 * text content. Shapes are found by a linear search over a five-number key and built through
 * shared scratch storage; texts are kept per address and rebuilt only when string, layout or font
 * change. buildAhead() fills text meshes on a worker thread, which every path touching texts or
 * fonts joins first; uploads happen only on the calling thread.
 */
#include "engine/render/GeometryCache.h"

#include "engine/render/ShapeMeshes.h"

#include <algorithm>

namespace engine {

GeometryCache::GeometryCache(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {}

// Joining first keeps the thread from writing into meshes and fonts that are being destroyed.
GeometryCache::~GeometryCache() {
    if (m_ahead.valid()) {
        m_ahead.wait();
    }
}

void GeometryCache::clear() {
    if (m_ahead.valid()) {
        m_ahead.wait();
    }
    m_aheadJobs.clear();
    // wait() leaves the future valid; resetting it keeps a later finishAhead() from uploading into
    // entries just cleared, and drops any error the thread raised.
    m_ahead = {};
    m_shapes.clear();
    m_texts.clear();
    m_fonts.clear();
}

const GpuMesh* GeometryCache::meshFor(const SceneObject& object) {
    switch (object.kind()) {
    case ObjectKind::Box: {
        const QVector3D& size = static_cast<const Box&>(object).cubeSize;
        // Unused key slots are 0 so that equal shapes compare equal.
        return &shapeMesh({ObjectKind::Box, {size.x(), size.y(), size.z(), 0.0f, 0.0f}});
    }
    case ObjectKind::Cylinder: {
        const auto& cylinder = static_cast<const Cylinder&>(object);
        // Slices and stacks travel as floats and are turned back into ints in shapeMesh().
        return &shapeMesh(
            {ObjectKind::Cylinder,
             {cylinder.height, cylinder.bottomRadius, cylinder.topRadius,
              static_cast<float>(cylinder.slices), static_cast<float>(cylinder.stacks)}});
    }
    case ObjectKind::Plane: {
        const auto& plane = static_cast<const Plane&>(object);
        return &shapeMesh({ObjectKind::Plane, {plane.width, plane.height, 0.0f, 0.0f, 0.0f}});
    }
    case ObjectKind::SpaceText:
        return &textMesh(static_cast<const SpaceText&>(object));
    case ObjectKind::Pivot:
    case ObjectKind::Light:
    case ObjectKind::Camera:
    case ObjectKind::SkyBox:
    case ObjectKind::Mirror:
        break;
    }
    return nullptr;
}

const GpuMesh& GeometryCache::shapeMesh(const ShapeKey& key) {
    // Keys compare exactly, so sizes of 1.0 and 1.0000001 get two meshes.
    const auto found =
        std::ranges::find_if(m_shapes, [&key](const Shape& shape) { return shape.key == key; });
    if (found != m_shapes.end()) {
        return *found->mesh;
    }
    const auto& v = key.values;
    switch (key.kind) {
    case ObjectKind::Box:
        buildBoxMesh({v[0], v[1], v[2]}, m_scratch);
        break;
    case ObjectKind::Cylinder:
        buildCylinderMesh({v[0], v[1], v[2], static_cast<int>(v[3]), static_cast<int>(v[4])},
                          m_scratch);
        break;
    // Only planes reach this branch from meshFor().
    default:
        buildPlaneMesh(v[0], v[1], m_scratch);
        break;
    }
    // Each mesh is held by pointer, so references already handed out stay valid when m_shapes
    // reallocates.
    auto mesh = std::make_unique<GpuMesh>(m_gl);
    mesh->upload(m_scratch);
    m_shapes.push_back({key, std::move(mesh)});
    return *m_shapes.back().mesh;
}

const GpuMesh& GeometryCache::textMesh(const SpaceText& text) {
    if (m_ahead.valid()) {
        finishAhead();
    }
    // A text seen for the first time gets an entry with built false, which forces a build below.
    Text& cached = m_texts[&text];
    if (cached.built && cached.revision == text.revision() && cached.matches(text)) {
        return *cached.gpu;
    }
    // A text cleared and set back between two frames has a new revision but
    // the same mesh: only a different string, layout or font is built again.
    if (!cached.built || cached.text != text.text() || !cached.matches(text)) {
        const TextLayout layout{text.extrusion, text.aspectRatio, text.centred, text.maxWidth};
        font(text.fontFamily).build(text.text(), layout, cached.mesh);
        upload(cached, text.revision(), text.text(), layout, text.fontFamily);
    }
    cached.revision = text.revision();
    return *cached.gpu;
}

void GeometryCache::upload(Text& cached, std::uint64_t revision, const std::string& text,
                           const TextLayout& layout, const std::string& fontFamily) {
    // The GPU mesh is created once per text and then re-uploaded in place.
    if (!cached.gpu) {
        cached.gpu = std::make_unique<GpuMesh>(m_gl);
    }
    cached.gpu->upload(cached.mesh);
    ++m_textMeshesBuilt;
    cached.built = true;
    cached.revision = revision;
    cached.text = text; // reuses its storage once it has held the longest text
    cached.layout = layout;
    cached.fontFamily = fontFamily;
}

void GeometryCache::buildAhead(std::span<const SpaceText* const> texts) {
    if (m_ahead.valid()) {
        finishAhead();
    }
    m_aheadJobs.clear();
    for (const SpaceText* const text : texts) {
        // Entries are inserted here, before the thread starts, so the thread never changes the map
        // itself.
        Text& cached = m_texts[text];
        // Unlike textMesh(), the revision is not compared: a matching string, layout and font is
        // enough to skip.
        if (cached.built && cached.text == text->text() && cached.matches(*text)) {
            continue;
        }
        // The job copies the string, layout and font family, so the thread never reads the
        // SpaceText.
        m_aheadJobs.push_back(
            {&cached, text->revision(), text->text(),
             TextLayout{text->extrusion, text->aspectRatio, text->centred, text->maxWidth},
             text->fontFamily});
    }
    if (m_aheadJobs.empty()) {
        return;
    }
    // The thread alone touches the jobs' meshes and the fonts until finishAhead().
    m_ahead = std::async(std::launch::async, [this] {
        for (AheadJob& job : m_aheadJobs) {
            font(job.fontFamily).build(job.text, job.layout, job.entry->mesh);
        }
    });
}

void GeometryCache::finishAhead() {
    // Moving the future out leaves m_ahead invalid even when get() throws, so nothing waits on it
    // twice.
    std::future<void> ahead = std::move(m_ahead);
    try {
        ahead.get();
    } catch (...) {
        m_aheadJobs.clear(); // a font's error: the next meshFor() tries again
        throw;
    }
    // Uploads run here on the calling thread, where the OpenGL context is current.
    for (const AheadJob& job : m_aheadJobs) {
        upload(*job.entry, job.revision, job.text, job.layout, job.fontFamily);
    }
    m_aheadJobs.clear();
}

bool GeometryCache::Text::matches(const SpaceText& text) const {
    return layout.extrusion == text.extrusion && layout.aspectRatio == text.aspectRatio &&
           layout.centreHorizontally == text.centred && layout.maxWidth == text.maxWidth &&
           fontFamily == text.fontFamily;
}

TextMeshBuilder& GeometryCache::font(const std::string& family) {
    const auto found = std::ranges::find_if(
        m_fonts, [&family](const Font& font) { return font.family == family; });
    if (found != m_fonts.end()) {
        return *found->builder;
    }
    // The builder is held by pointer, so a reference returned stays valid as m_fonts grows.
    m_fonts.push_back({family, std::make_unique<TextMeshBuilder>(family)});
    return *m_fonts.back().builder;
}

} // namespace engine
