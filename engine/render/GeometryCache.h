// GPU meshes of the scene's drawable objects, built once and reused: the
// renderer's geometry, which its front end sees as a GeometrySource.
//
// Solid shapes are kept by their shape settings, so that objects of the same
// shape (the nine reels, say) share one mesh and a changed setting gets a new
// one. A 3D text keeps its own mesh, rebuilt only when the string it shows,
// its layout or its font differ from what the mesh was built from (a new
// revision of the same string costs a comparison), into the same CPU and GPU
// storage, which grows only when a longer text needs it. Text fonts are
// opened once per family.
//
// Texts are known by their address: the cache must not outlive a text it
// has drawn unless that address is never reused (clear() forgets them all).
// Build, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/SceneObjects.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshBounds.h"
#include "engine/text/TextMeshBuilder.h"

#include <QOpenGLFunctions_3_3_Core>
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GeometryCache final : public GeometrySource {
public:
    explicit GeometryCache(QOpenGLFunctions_3_3_Core& gl);
    ~GeometryCache();

    // The mesh to draw for the object; nullptr for kinds that draw nothing
    // themselves (pivots, lights, cameras, sky boxes). Throws
    // std::runtime_error when a text's font cannot be opened.
    const GpuMesh* meshFor(const SceneObject& object) override;

    // A mesh that meshFor() handed out, as the GPU mesh it is.
    static const GpuMesh& gpuMesh(const MeshBounds& mesh) {
        return static_cast<const GpuMesh&>(mesh);
    }

    // For warming up: starts building the meshes of these texts on a thread
    // of its own, so that the caller can upload pictures meanwhile. The next
    // meshFor() of any text waits for it and uploads what it built; its
    // errors come out there. The texts must not change until then.
    void buildAhead(std::span<const SpaceText* const> texts);

    void clear();

    // How many text meshes have been built (and uploaded) so far.
    std::uint64_t textMeshesBuilt() const { return m_textMeshesBuilt; }

private:
    struct ShapeKey {
        ObjectKind kind;
        std::array<float, 5> values;
        bool operator==(const ShapeKey&) const = default;
    };
    struct Shape {
        ShapeKey key;
        std::unique_ptr<GpuMesh> mesh;
    };
    struct Text {
        bool built = false;
        std::uint64_t revision = 0; // of the text when last checked
        std::string text;           // the string the mesh shows
        TextLayout layout;
        std::string fontFamily;
        Mesh mesh;
        std::unique_ptr<GpuMesh> gpu;

        // Whether the mesh was built with the text's layout and font.
        bool matches(const SpaceText& text) const;
    };
    struct Font {
        std::string family;
        std::unique_ptr<TextMeshBuilder> builder;
    };

    // A text whose mesh is being built ahead, as it stood then.
    struct AheadJob {
        Text* entry;
        std::uint64_t revision;
        std::string text;
        TextLayout layout;
        std::string fontFamily;
    };

    const GpuMesh& shapeMesh(const ShapeKey& key);
    const GpuMesh& textMesh(const SpaceText& text);
    TextMeshBuilder& font(const std::string& family);
    // Waits for the texts built ahead and uploads them.
    void finishAhead();
    void upload(Text& cached, std::uint64_t revision, const std::string& text,
                const TextLayout& layout, const std::string& fontFamily);

    QOpenGLFunctions_3_3_Core& m_gl;
    std::vector<Shape> m_shapes; // few distinct shapes: a linear search is quickest
    std::unordered_map<const SpaceText*, Text> m_texts;
    std::vector<Font> m_fonts;
    Mesh m_scratch;
    std::uint64_t m_textMeshesBuilt = 0;
    std::vector<AheadJob> m_aheadJobs;
    std::future<void> m_ahead; // last: joined before the texts and fonts it fills go
};

} // namespace engine
