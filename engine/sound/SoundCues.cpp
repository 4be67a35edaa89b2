/*
 * Each cue becomes a fresh one-shot emitter on the origin, built and started by the manager's
 * playOnce.
 */
#include "engine/sound/SoundCues.h"

#include "engine/sound/SoundManager.h"

namespace engine {

SoundCues::SoundCues(SoundManager& manager, SceneObject& origin, const SoundLibrary& library)
    : m_manager(manager), m_origin(origin), m_library(library) {}

void SoundCues::playCue(std::string_view name) {
    m_manager.playOnce(m_origin, m_library, name);
}

} // namespace engine
