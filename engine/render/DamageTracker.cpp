/*
 * beginFrame stores the view state, and add appends one record per drawable. finishFrame matches
 * these by key against the last frame's records, builds the region, and swaps the vectors so this
 * frame's records become the last. swap and clear keep both vectors' capacity, so after reserve()
 * frames do not allocate.
 */
#include "engine/render/DamageTracker.h"

#include <utility>

namespace engine {

void DamageTracker::reserve(std::size_t drawables) {
    m_current.reserve(drawables);
    m_previous.reserve(drawables);
}

void DamageTracker::beginFrame(const ViewState& view) {
    m_view = view;
    m_current.clear();
}

void DamageTracker::add(const Key& key, const RenderState& state, const PixelRect& screen) {
    m_current.push_back({key, state, screen});
}

DamageTracker::Record* DamageTracker::findPrevious(const Key& key, std::size_t hint) {
    // Frames mostly list the same drawables in the same order.
    if (hint < m_previous.size() && !m_previous[hint].matched && m_previous[hint].key == key) {
        return &m_previous[hint];
    }
    for (Record& record : m_previous) {
        if (!record.matched && record.key == key) {
            return &record;
        }
    }
    return nullptr;
}

const DamageRegion& DamageTracker::finishFrame() {
    m_region.reset(m_view.width, m_view.height);
    // m_wholeNext starts true, so the first frame takes this branch.
    if (m_wholeNext || !(m_view == m_previousView)) {
        m_region.addWholeView();
    } else {
        std::size_t hint = 0;
        for (const Record& now : m_current) {
            Record* const before = findPrevious(now.key, hint);
            if (!before) {
                m_region.add(now.screen); // appeared
                continue;
            }
            before->matched = true;
            // The next drawable is looked for just after this one.
            hint = static_cast<std::size_t>(before - m_previous.data()) + 1;
            if (now.state.changesEveryFrame || !(now.state == before->state) ||
                now.screen != before->screen) {
                m_region.add(before->screen);
                m_region.add(now.screen);
            }
        }
        for (const Record& before : m_previous) {
            if (!before.matched) {
                m_region.add(before.screen); // went away
            }
        }
    }
    // New records start unmatched; the old ones, flags included, are dropped by the clear.
    std::swap(m_previous, m_current);
    m_current.clear();
    m_previousView = m_view;
    m_wholeNext = false;
    return m_region;
}

} // namespace engine
