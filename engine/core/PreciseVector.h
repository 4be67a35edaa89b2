// Double-precision 3D vectors for the scene graph's own turning arithmetic.
//
// Positions and axes are stored as floats, but every turn and orbit is worked
// out in doubles: in floats each small turn leaves an error of the same sign,
// and an object turned every frame for hours drifts visibly.
#pragma once

#include <QVector3D>
#include <cmath>

namespace engine {

struct PreciseVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static PreciseVector from(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }
    QVector3D toFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    friend PreciseVector operator+(const PreciseVector& a, const PreciseVector& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend PreciseVector operator-(const PreciseVector& a, const PreciseVector& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend PreciseVector operator*(const PreciseVector& a, double s) {
        return {a.x * s, a.y * s, a.z * s};
    }
};

inline double dot(const PreciseVector& a, const PreciseVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline PreciseVector cross(const PreciseVector& a, const PreciseVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(const PreciseVector& a) {
    return std::sqrt(dot(a, a));
}

inline PreciseVector normalized(const PreciseVector& a) {
    return a * (1.0 / length(a));
}

// v turned by angle radians about the unit axis k, right-handed (Rodrigues).
inline PreciseVector rotated(const PreciseVector& v, const PreciseVector& k, double angle) {
    const double c = std::cos(angle);
    return v * c + cross(k, v) * std::sin(angle) + k * (dot(k, v) * (1.0 - c));
}

} // namespace engine
