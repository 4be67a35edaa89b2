// The sound manager (SoundManager.h). What is where:
//   the output's start and end: outputStarted, outputClosing
//   settings: volume, listener, update frequency, distance and Doppler factors
//   the regular update: update
//   playback: playOnce, the live counts, emitters' start and stop, the copies
//     of a sample sounding, and updateSources (origins followed, finished
//     playbacks freed)
//   the context's settings and the listener: applyGlobalSettings,
//     placeListener
//   warnings: warn
#include "engine/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/media/SampleData.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundLibrary.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kSpeedOfSound = 343.3f; // metres per second

void setVector(ALuint source, ALenum what, const QVector3D& v) {
    alSource3f(source, what, v.x(), v.y(), v.z());
}

// Mono and stereo 16-bit; any other layout has no format, and OpenAL refuses
// AL_NONE like any other bad format.
ALenum formatOf(const SampleData& sample) {
    switch (sample.channels) {
    case 1:
        return AL_FORMAT_MONO16;
    case 2:
        return AL_FORMAT_STEREO16;
    default:
        return AL_NONE;
    }
}

} // namespace

SoundManager::SoundManager(SoundOutput& output) : m_output(output) {
    m_output.setPlayer(this);
    if (m_output.isStarted()) {
        m_output.makeCurrent();
        outputStarted();
    }
}

SoundManager::~SoundManager() {
    outputClosing();
    m_output.setPlayer(nullptr);
    for (SoundEmitter* emitter : m_emitters) {
        emitter->m_playing = false;
        emitter->m_manager = nullptr;
    }
}

// The requests stay, spent: the next update lets go of them and their
// emitters as it does after any end.
void SoundManager::outputClosing() {
    m_output.makeCurrent();
    for (Playback& playback : m_playbacks) {
        playback.source = AlSource();
        playback.buffer = AlBuffer();
    }
}

void SoundManager::outputStarted() {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    applyGlobalSettings();
    m_hasListenerPosition = false;
}

void SoundManager::setMasterVolume(float volume) {
    m_masterVolume = volume;
    applyGlobalSettings();
}

void SoundManager::setListener(const SceneObject* listener) {
    m_listener = listener;
    m_hasListenerPosition = false;
}

void SoundManager::setUpdateFrequency(double perSecond) {
    if (!(perSecond > 0.0)) {
        throw std::invalid_argument("SoundManager: update frequency must be above 0");
    }
    m_updateFrequency = perSecond;
}

void SoundManager::setDistanceFactor(float factor) {
    m_distanceFactor = factor;
    applyGlobalSettings();
}

void SoundManager::setDopplerFactor(float factor) {
    m_dopplerFactor = factor;
    applyGlobalSettings();
}

void SoundManager::update(double deltaTime) {
    m_sinceUpdate += deltaTime;
    if (m_sinceUpdate <= 1.0 / m_updateFrequency) {
        return;
    }
    const double elapsed = m_sinceUpdate;
    m_sinceUpdate = 0.0;
    m_output.watch(elapsed);
    updateSources(elapsed);
}

SoundEmitter& SoundManager::playOnce(SceneObject& origin, const SoundLibrary& library,
                                     std::string_view name) {
    auto owned = std::make_unique<SoundEmitter>(origin, *this);
    owned->source().soundLibrary = &library;
    owned->source().soundName = name;
    owned->setReleasesWhenDone(true);
    auto& emitter = static_cast<SoundEmitter&>(origin.addBehaviour(std::move(owned)));
    emitter.setPlaying(true);
    return emitter;
}

std::size_t SoundManager::liveSources() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_playbacks, [](const Playback& p) { return p.source.isValid(); }));
}

std::size_t SoundManager::liveBuffers() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_playbacks, [](const Playback& p) { return p.buffer.isValid(); }));
}

void SoundManager::registerEmitter(SoundEmitter& emitter) {
    m_emitters.push_back(&emitter);
}

void SoundManager::forgetEmitter(SoundEmitter& emitter) {
    stopPlayback(emitter);
    std::erase(m_emitters, &emitter);
}

void SoundManager::startPlayback(SoundEmitter& emitter) {
    // The request is recorded before anything can fail, so that whatever
    // happens it is released with its emitter at the next update.
    m_playbacks.push_back(Playback{&emitter, &emitter.owner(), nullptr, {}, {}});
    emitter.m_playing = true;
    m_output.startDeferred();
    if (!m_output.isStarted()) {
        // A lost output was reported once; its requests pass in silence.
        if (!m_output.isLost()) {
            warn(std::string(kNoManagerWarning));
        }
        return;
    }
    const SoundSource& settings = emitter.source();
    const SampleData* sample = settings.soundLibrary != nullptr
                                   ? settings.soundLibrary->find(settings.soundName)
                                   : nullptr;
    if (sample == nullptr || soundingCopies(*sample) >= static_cast<std::size_t>(m_maxChannels)) {
        return;
    }
    start(m_playbacks.back(), *sample);
}

void SoundManager::stopPlayback(SoundEmitter& emitter) {
    m_output.makeCurrent();
    // Only handles are dropped here, never entries: this may run from an
    // emitter's destructor in the middle of updateSources().
    for (Playback& playback : m_playbacks) {
        if (playback.emitter == &emitter) {
            playback.source = AlSource();
            playback.buffer = AlBuffer();
            playback.emitter = nullptr;
            playback.origin = nullptr;
        }
    }
    emitter.m_playing = false;
}

void SoundManager::applyGlobalSettings() const {
    if (!m_output.isStarted()) {
        return;
    }
    m_output.makeCurrent();
    alListenerf(AL_GAIN, m_masterVolume);
    alDopplerFactor(m_dopplerFactor);
    alSpeedOfSound(kSpeedOfSound / m_distanceFactor);
}

// elapsed is the time since the previous update, or 0 when placing the
// listener between updates (the velocity is then left as it was).
void SoundManager::placeListener(double elapsed) {
    if (m_listener == nullptr) {
        return;
    }
    const QVector3D position = m_listener->absolutePosition();
    if (elapsed > 0.0) {
        const QVector3D velocity =
            m_hasListenerPosition ? (position - m_listenerPosition) / static_cast<float>(elapsed)
                                  : QVector3D();
        alListener3f(AL_VELOCITY, velocity.x(), velocity.y(), velocity.z());
        m_listenerPosition = position;
        m_hasListenerPosition = true;
    }
    alListener3f(AL_POSITION, position.x(), position.y(), position.z());
    const QVector3D at = m_listener->absoluteDirection();
    const QVector3D up = m_listener->absoluteUp();
    const ALfloat orientation[] = {at.x(), at.y(), at.z(), up.x(), up.y(), up.z()};
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundManager::start(Playback& playback, const SampleData& sample) {
    m_output.makeCurrent();
    AlBuffer buffer = AlBuffer::create();
    const auto bytes =
        static_cast<ALsizei>(sample.frames() * sample.channels * sizeof(std::int16_t));
    alBufferData(buffer.id(), formatOf(sample), sample.pcm.data(), bytes, sample.sampleRate);
    checkAlError();

    AlSource source = AlSource::create();
    const ALuint id = source.id();
    const SoundSource& settings = playback.emitter->source();
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer.id()));
    alSourcef(id, AL_GAIN, settings.volume);
    alSourcef(id, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(id, AL_MAX_DISTANCE, settings.maxDistance);
    alSourcef(id, AL_ROLLOFF_FACTOR, m_rollOffFactor);
    alSourcef(id, AL_CONE_INNER_ANGLE, settings.insideConeAngle);
    alSourcef(id, AL_CONE_OUTER_ANGLE, settings.outsideConeAngle);
    alSourcef(id, AL_CONE_OUTER_GAIN, settings.coneOutsideVolume);
    alSourcei(id, AL_LOOPING, settings.nbLoops >= 2 ? AL_TRUE : AL_FALSE);
    alSourcef(id, AL_PITCH,
              settings.frequency > 0
                  ? static_cast<float>(settings.frequency) / static_cast<float>(sample.sampleRate)
                  : 1.0f);
    alSourcei(id, AL_SOURCE_RELATIVE, AL_FALSE);
    setVector(id, AL_VELOCITY, QVector3D());
    setVector(id, AL_POSITION, playback.origin->absolutePosition());
    setVector(id, AL_DIRECTION, playback.origin->absoluteDirection());
    checkAlError();

    // The listener may have moved since the last update; the first samples
    // should already come from the right side.
    placeListener(0.0);
    alSourcePlay(id);
    checkAlError();

    playback.sample = &sample;
    playback.buffer = std::move(buffer);
    playback.source = std::move(source);
}

std::size_t SoundManager::soundingCopies(const SampleData& sample) const {
    m_output.makeCurrent();
    return static_cast<std::size_t>(
        std::ranges::count_if(m_playbacks, [&sample](const Playback& p) {
            if (p.sample != &sample || !p.source.isValid()) {
                return false;
            }
            ALint state = AL_STOPPED;
            alGetSourcei(p.source.id(), AL_SOURCE_STATE, &state);
            return state != AL_STOPPED;
        }));
}

void SoundManager::updateSources(double elapsed) {
    if (m_output.isStarted()) {
        m_output.makeCurrent();
        placeListener(elapsed);
    }
    // Indexed: releasing an emitter calls back into forgetEmitter(), which
    // touches entries but never adds or removes any.
    for (std::size_t i = 0; i < m_playbacks.size(); ++i) {
        Playback& playback = m_playbacks[i];
        if (playback.source.isValid()) {
            ALint state = AL_STOPPED;
            alGetSourcei(playback.source.id(), AL_SOURCE_STATE, &state);
            if (state != AL_STOPPED) {
                if (playback.origin != nullptr) {
                    setVector(playback.source.id(), AL_POSITION,
                              playback.origin->absolutePosition());
                    setVector(playback.source.id(), AL_DIRECTION,
                              playback.origin->absoluteDirection());
                }
                continue;
            }
            playback.source = AlSource();
            playback.buffer = AlBuffer();
        }
        SoundEmitter* emitter = std::exchange(playback.emitter, nullptr);
        playback.origin = nullptr;
        if (emitter != nullptr) {
            emitter->m_playing = false;
            if (emitter->releasesWhenDone()) {
                emitter->owner().removeBehaviour(*emitter);
            }
        }
    }
    std::erase_if(m_playbacks, [](const Playback& p) { return !p.source.isValid(); });
    if (m_output.isStarted()) {
        checkAlError();
    }
}

void SoundManager::warn(const std::string& text) const {
    if (m_warningHandler) {
        m_warningHandler(text);
    } else {
        std::cerr << text << '\n';
    }
}

} // namespace engine
