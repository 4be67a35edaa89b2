/*
 * Registers with the manager when built, is forgotten when destroyed, and forwards play or stop
 * changes to it.
 */
#include "engine/sound/SoundEmitter.h"

#include "engine/sound/SoundManager.h"

#include <stdexcept>

namespace engine {

SoundEmitter::SoundEmitter(SceneObject& owner, SoundManager& manager)
    : m_owner(owner), m_manager(&manager) {
    manager.registerEmitter(*this);
}

SoundEmitter::~SoundEmitter() {
    if (m_manager != nullptr) {
        m_manager->forgetEmitter(*this);
    }
}

void SoundEmitter::setPlaying(bool playing) {
    // A repeated true starts no second copy.
    if (playing == m_playing) {
        return;
    }
    // The manager's destructor cleared this pointer; stopping then has nothing to stop.
    if (m_manager == nullptr) {
        if (playing) {
            throw std::logic_error("SoundEmitter: its sound manager no longer exists");
        }
        return;
    }
    if (playing) {
        m_manager->startPlayback(*this);
    } else {
        m_manager->stopPlayback(*this);
    }
}

} // namespace engine
