#include "engine/text/GlyphTessellator.h"

#include <GL/glu.h>
#include <array>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct TessVertex {
    std::array<GLdouble, 3> coords;
    std::uint32_t index;
};

// State of one gluTessBeginPolygon .. gluTessEndPolygon run, handed to every
// callback as the polygon data so that nothing is shared between tessellators.
struct TessRun {
    std::deque<TessVertex> vertices; // a deque keeps the addresses GLU holds stable
    GLenum primitive = 0;
    std::vector<std::uint32_t> primitiveIndices;
    std::vector<std::vector<std::uint32_t>> loops; // boundary pass output
    std::vector<std::uint32_t> triangles;          // fill pass output
    GLenum error = 0;
    std::exception_ptr exception;

    TessVertex& addVertex(double x, double y) {
        return vertices.emplace_back(
            TessVertex{{x, y, 0.0}, static_cast<std::uint32_t>(vertices.size())});
    }

    void endPrimitive() {
        const auto& v = primitiveIndices;
        switch (primitive) {
        case GL_LINE_LOOP:
            loops.push_back(v);
            break;
        case GL_TRIANGLES:
            triangles.insert(triangles.end(), v.begin(), v.end() - v.size() % 3);
            break;
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 2; i < v.size(); ++i)
                triangles.insert(triangles.end(), {v[0], v[i - 1], v[i]});
            break;
        case GL_TRIANGLE_STRIP:
            // Every other triangle of a strip is wound the other way round.
            for (std::size_t i = 2; i < v.size(); ++i) {
                if (i % 2 == 0)
                    triangles.insert(triangles.end(), {v[i - 2], v[i - 1], v[i]});
                else
                    triangles.insert(triangles.end(), {v[i - 1], v[i - 2], v[i]});
            }
            break;
        default:
            break;
        }
    }
};

// GLU is a C library: the callbacks must not let exceptions through it.
template <typename F> void guarded(void* run, F&& f) {
    auto& self = *static_cast<TessRun*>(run);
    if (self.exception)
        return;
    try {
        f(self);
    } catch (...) {
        self.exception = std::current_exception();
    }
}

extern "C" {
static void GLAPIENTRY onBegin(GLenum primitive, void* run) {
    guarded(run, [&](TessRun& self) {
        self.primitive = primitive;
        self.primitiveIndices.clear();
    });
}
static void GLAPIENTRY onVertex(void* vertex, void* run) {
    guarded(run, [&](TessRun& self) {
        self.primitiveIndices.push_back(static_cast<TessVertex*>(vertex)->index);
    });
}
static void GLAPIENTRY onEnd(void* run) {
    guarded(run, [](TessRun& self) { self.endPrimitive(); });
}
// Where contours cross, the tessellator needs a new vertex at the crossing.
static void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* run) {
    *out = nullptr;
    guarded(run, [&](TessRun& self) { *out = &self.addVertex(coords[0], coords[1]); });
}
static void GLAPIENTRY onError(GLenum error, void* run) {
    static_cast<TessRun*>(run)->error = error;
}
}

template <typename Callback> void setCallback(GLUtesselator* tess, GLenum which, Callback cb) {
    // GLU takes every callback as void(*)(); it calls each with its own signature.
    gluTessCallback(tess, which, reinterpret_cast<_GLUfuncptr>(cb));
}

// Feeds the contours to the tessellator in one polygon; fills run.
void runPolygon(GLUtesselator* tess, const Contours& contours, TessRun& run) {
    for (const Contour& contour : contours)
        for (const QPointF& p : contour)
            run.addVertex(p.x(), p.y());

    gluTessBeginPolygon(tess, &run);
    std::size_t next = 0;
    for (const Contour& contour : contours) {
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < contour.size(); ++i, ++next) {
            TessVertex& vertex = run.vertices[next];
            gluTessVertex(tess, vertex.coords.data(), &vertex);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);

    if (run.exception)
        std::rethrow_exception(run.exception);
    if (run.error != 0) {
        const auto* text = reinterpret_cast<const char*>(gluErrorString(run.error));
        throw std::runtime_error(std::string("GLU tessellator: ") +
                                 (text ? text : "error " + std::to_string(run.error)));
    }
}

double signedArea(const QPointF& a, const QPointF& b, const QPointF& c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

} // namespace

void GlyphTessellator::TessDeleter::operator()(GLUtesselator* tess) const {
    gluDeleteTess(tess);
}

GlyphTessellator::GlyphTessellator() : tess_(gluNewTess()) {
    if (!tess_)
        throw std::runtime_error("GLU: gluNewTess failed to create a tessellator");
    GLUtesselator* tess = tess_.get();
    setCallback(tess, GLU_TESS_BEGIN_DATA, &onBegin);
    setCallback(tess, GLU_TESS_VERTEX_DATA, &onVertex);
    setCallback(tess, GLU_TESS_END_DATA, &onEnd);
    setCallback(tess, GLU_TESS_COMBINE_DATA, &onCombine);
    setCallback(tess, GLU_TESS_ERROR_DATA, &onError);
    // Non-zero, not odd-even: where an accent overlaps its letter, the overlap
    // must stay filled. A fixed normal makes the output orientation known.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);
}

GlyphTessellator::~GlyphTessellator() = default;

FlatShape GlyphTessellator::tessellate(const Contours& contours) {
    FlatShape shape;
    if (contours.empty())
        return shape;
    GLUtesselator* tess = tess_.get();

    // Pass 1: the outline of the filled area as loops, outer ones
    // counter-clockwise about the normal and holes clockwise.
    TessRun boundary;
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
    runPolygon(tess, contours, boundary);
    for (const auto& loop : boundary.loops) {
        Contour points;
        points.reserve(loop.size());
        for (const std::uint32_t i : loop) {
            const auto& c = boundary.vertices[i].coords;
            const QPointF p(c[0], c[1]);
            if (points.empty() || p != points.back())
                points.push_back(p);
        }
        if (points.size() > 1 && points.front() == points.back())
            points.pop_back();
        if (points.size() >= 3)
            shape.loops.push_back(std::move(points));
    }

    // Pass 2: the loops filled with triangles. They no longer cross, so the
    // triangles' outer edges are exactly the loops' edges.
    TessRun fill;
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
    runPolygon(tess, shape.loops, fill);
    shape.points.reserve(fill.vertices.size());
    for (const TessVertex& v : fill.vertices)
        shape.points.emplace_back(v.coords[0], v.coords[1]);
    shape.triangles = std::move(fill.triangles);

    // The fixed normal already gives counter-clockwise triangles; make sure
    // rather than trust every GLU build, since culling depends on it.
    for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        const auto& p = shape.points;
        auto* tri = &shape.triangles[t];
        if (signedArea(p[tri[0]], p[tri[1]], p[tri[2]]) < 0.0)
            std::swap(tri[1], tri[2]);
    }
    return shape;
}

} // namespace engine
