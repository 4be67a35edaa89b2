// A behaviour that makes its scene object a place sounds come from.
//
// The emitter keeps a source's settings; setPlaying(true) asks the sound
// manager to play it with the owner object as the origin, and the manager
// reads the settings from the emitter as it starts the playback and plays it
// from wherever that object is. The emitter reads as playing until
// the manager has let go of the playback.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/sound/SoundSource.h"

namespace engine {

class SoundManager;

class SoundEmitter : public Behaviour {
public:
    // The emitter belongs in owner's behaviours; the manager must outlive it
    // to play anything (an emitter whose manager is gone refuses to play).
    SoundEmitter(SceneObject& owner, SoundManager& manager);
    ~SoundEmitter() override;
    SoundEmitter(const SoundEmitter&) = delete;
    SoundEmitter& operator=(const SoundEmitter&) = delete;

    SceneObject& owner() const { return m_owner; }
    SoundSource& source() { return m_source; }
    const SoundSource& source() const { return m_source; }

    // true asks the manager to play source() (nothing more while it
    // already plays); false stops and frees this emitter's playback at once.
    void setPlaying(bool playing);
    bool isPlaying() const { return m_playing; }

    // An emitter released when done is removed from its owner's behaviours,
    // and so destroyed, by the manager's update that frees its playback:
    // after the sound ends, or after a request that plays nothing. Emitters
    // set up by hand keep the default (false) and stay in place.
    bool releasesWhenDone() const { return m_releasesWhenDone; }
    void setReleasesWhenDone(bool release) { m_releasesWhenDone = release; }

private:
    friend class SoundManager;

    SceneObject& m_owner;
    SoundManager* m_manager; // cleared by the manager when it goes first
    SoundSource m_source;
    bool m_playing = false;
    bool m_releasesWhenDone = false;
};

} // namespace engine
