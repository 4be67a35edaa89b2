/*
 * PixelRect supplies the union and intersection the region builds on. DamageRegion keeps its
 * disjoint rectangles in a fixed array with one spare slot. add clips to the view, absorbs every
 * overlapping rectangle and stores the result. When the count then exceeds kMaxRects, it merges
 * the cheapest pair and adds the merged rectangle back.
 */
#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <limits>

namespace engine {

PixelRect PixelRect::united(const PixelRect& other) const {
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return other;
    }
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
            std::max(y1, other.y1)};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const PixelRect common{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                           std::min(y1, other.y1)};
    // Every empty result is the same all-zero rectangle.
    return common.isEmpty() ? PixelRect{} : common;
}

void DamageRegion::reset(int viewWidth, int viewHeight) {
    // Negative sizes give an empty view, in which every added rectangle is clipped away.
    m_view = {0, 0, std::max(viewWidth, 0), std::max(viewHeight, 0)};
    m_count = 0;
}

void DamageRegion::add(const PixelRect& rect) {
    PixelRect merged = rect.intersected(m_view);
    if (merged.isEmpty()) {
        return;
    }
    // Whatever the new rectangle overlaps joins it; the larger rectangle may
    // then overlap others, so look again from the start.
    for (std::size_t i = 0; i < m_count;) {
        if (m_rects[i].contains(merged)) {
            return;
        }
        if (m_rects[i].overlaps(merged)) {
            merged = merged.united(m_rects[i]);
            remove(i);
            // Restarting is also needed because remove() moved the last rectangle into slot i.
            i = 0;
        } else {
            ++i;
        }
    }
    // At most kMaxRects were kept before, so this fits in the spare slot.
    m_rects[m_count++] = merged;
    if (m_count > kMaxRects) {
        mergeClosestPair();
    }
}

std::int64_t DamageRegion::area() const {
    std::int64_t total = 0;
    for (const PixelRect& rect : rects()) {
        total += rect.area();
    }
    return total;
}

void DamageRegion::remove(std::size_t index) {
    m_rects[index] = m_rects[m_count - 1];
    --m_count;
}

void DamageRegion::mergeClosestPair() {
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < m_count; ++a) {
        for (std::size_t b = a + 1; b < m_count; ++b) {
            // The pixels the merge covers that neither rectangle did. Example: 10x10 rectangles at
            // (0,0) and (10,0) unite to 20x10, so the cost is 200 - 100 - 100 = 0.
            const std::int64_t cost =
                m_rects[a].united(m_rects[b]).area() - m_rects[a].area() - m_rects[b].area();
            if (cost < bestCost) {
                bestCost = cost;
                bestA = a;
                bestB = b;
            }
        }
    }
    const PixelRect merged = m_rects[bestA].united(m_rects[bestB]);
    remove(bestB); // the later one first, so that bestA keeps its place
    remove(bestA);
    // After two removals, kMaxRects - 1 remain, so this add cannot need another merge.
    add(merged); // it may now overlap others
}

} // namespace engine
