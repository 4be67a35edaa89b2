// The part of a view that a frame redraws: a few rectangles of pixels, or the
// whole view.
//
// Rectangles are in the framebuffer's pixels, in OpenGL's window coordinates
// (origin at the bottom left), as a scissor takes them. Added rectangles are
// clipped to the view; overlapping ones are merged into the rectangle around
// both, so that the ones kept never share a pixel. When more than kMaxRects
// would remain, the two whose merging adds the fewest pixels are merged, until
// they fit. Every pixel of an added rectangle stays covered, so a region can
// only grow until reset. Nothing here touches OpenGL and nothing allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Pixels x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    std::int64_t area() const {
        return isEmpty() ? 0 : static_cast<std::int64_t>(width()) * height();
    }
    // Whether the two share at least one pixel.
    bool overlaps(const PixelRect& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    bool contains(const PixelRect& other) const {
        return other.x0 >= x0 && other.x1 <= x1 && other.y0 >= y0 && other.y1 <= y1;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect united(const PixelRect& other) const;
    // The pixels the two share (empty when none).
    PixelRect intersected(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

class DamageRegion {
public:
    static constexpr std::size_t kMaxRects = 4;

    // An empty region of a view of that many pixels.
    void reset(int viewWidth, int viewHeight);
    // The whole view.
    void addWholeView() { add(m_view); }
    void add(const PixelRect& rect);

    bool isEmpty() const { return m_count == 0; }
    bool isWholeView() const { return m_count == 1 && m_rects[0] == m_view; }
    // Disjoint rectangles covering every pixel added since the reset.
    std::span<const PixelRect> rects() const { return {m_rects.data(), m_count}; }
    const PixelRect& view() const { return m_view; }
    // How many pixels the rectangles cover.
    std::int64_t area() const;

private:
    void remove(std::size_t index);
    void mergeClosestPair();

    PixelRect m_view;
    // One spare: a rectangle is added before the closest pair is merged.
    std::array<PixelRect, kMaxRects + 1> m_rects{};
    std::size_t m_count = 0;
};

} // namespace engine
