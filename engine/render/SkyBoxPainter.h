// Draws sky boxes: a background cube kept centred on the camera, with a cloud
// plane across it.
//
// The box's frame sits on the camera's position in the scene, turned by the
// sky box's own direction and up, scaled uniformly by (near + depth of view)/2
// so that it reaches about as far as the camera sees. In that frame the box
// is the cube -1..1; a face is drawn only when its material name is set and
// found in the sky box's library, its picture spanning 0.002..0.998 across the
// face (so the edge texels of one face do not bleed into its neighbours). The
// faces read unmirrored from inside: front at -Z, back at +Z, left at -X,
// right at +X, upright; the top reads upright looking up from facing front,
// the bottom looking down. Then, when the cloud material is named and found,
// the cloud plane: a square at height cloudsPlaneOffset spanning
// +-cloudsPlaneSize/2 in x and z, its picture stretched once over it.
//
// Nothing of the sky is lit or fogged, and both sides of every face show. It
// lies behind everything else, drawn one of two ways: before anything else,
// neither depth tested nor written to depth, so that everything drawn
// afterwards lies in front of it; or after the opaque surfaces, at the far end
// of the depth range and tested against what they left, so that it only fills
// the pixels they did not cover (and the software rasterizer shades no sky
// that would be hidden). Both give the same picture as long as no surface
// drawn before it reaches the far end of the depth range.
// Build, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/SceneObjects.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/SkyBoxParts.h"
#include "engine/render/SurfaceProgram.h"
#include "engine/render/TextureCache.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>

namespace engine {

class SkyBoxPainter {
public:
    explicit SkyBoxPainter(QOpenGLFunctions_3_3_Core& gl);

    enum class Pass {
        First,            // before anything else: leaves depth testing and writing off
        BehindOpaqueOnes, // after the opaque surfaces: leaves depth testing on (less
                          // or equal) and writing on, which changes nothing
    };

    // Leaves face culling off, the depth range 0..1 and the surface program
    // bound. absoluteMatrix is the sky box's frame in the scene.
    void draw(const SkyBox& sky, const QMatrix4x4& absoluteMatrix, const QVector3D& cameraPosition,
              float scale, const QMatrix4x4& view, SurfaceProgram& program, TextureCache& textures,
              Pass pass);

    // Uploads the pictures of every face and the clouds that the sky box names.
    void prepare(const SkyBox& sky, TextureCache& textures);

private:
    QOpenGLFunctions_3_3_Core& m_gl;
    GpuMesh m_mesh; // six faces of 6 indices each, then the unit cloud square
};

} // namespace engine
