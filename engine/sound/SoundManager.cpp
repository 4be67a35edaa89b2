// The sound manager (SoundManager.h). What is where:
//   the output: activate, deactivate, install (a context made on a device),
//     releaseOutput
//   settings: volume, listener, update frequency, distance and Doppler factors
//   the regular update: update, watchOutput (an output lost or changed)
//   playback: playOnce, the live counts, emitters' start and stop, the copies
//     of a sample sounding, and updateSources (origins followed, finished
//     playbacks freed)
//   the context's settings and the listener: makeCurrent, applyGlobalSettings,
//     placeListener
//   notices and warnings for the player: notify, warn
#include "engine/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/media/SampleData.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundLibrary.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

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

SoundManager::SoundManager(std::shared_ptr<DefaultOutput> output)
    : m_output(std::move(output)), m_recovery(m_output) {}

SoundManager::Notice SoundManager::noticeFor(OutputChange change) {
    switch (change) {
    case OutputChange::Unavailable:
        return {"No sound output",
                "Playing on without sound; it starts by itself when an output appears."};
    case OutputChange::Lost:
        return {"Sound output lost",
                "Playing on without sound; it comes back by itself when the output returns."};
    case OutputChange::Restored:
        return {"Sound output is back", "Sounds play again."};
    }
    return {};
}

SoundManager::~SoundManager() {
    deactivate();
    for (SoundEmitter* emitter : m_emitters) {
        emitter->m_playing = false;
        emitter->m_manager = nullptr;
    }
    if (m_closing.joinable()) {
        m_closing.join();
    }
}

bool SoundManager::activate() {
    return activate(m_output->open());
}

bool SoundManager::activate(AudioDevice device) {
    deactivate();
    m_sinceUpdate = 0.0;
    if (!device.isOpen()) {
        return startedWithoutOutput();
    }
    const AudioDevice::ContextAttributes attributes = device.contextAttributes();
    AlContextPtr context(alcCreateContext(device.handle(), attributes.data()));
    if (!context) {
        return startedWithoutOutput();
    }
    install(std::move(device), std::move(context));
    return true;
}

// No output to start on: the same as one lost at once, told as such.
bool SoundManager::startedWithoutOutput() {
    m_outputLost = true;
    m_recovery.start(OutputRecovery::Mode::UntilOpen);
    notify(OutputChange::Unavailable);
    return false;
}

void SoundManager::deactivate() {
    m_recovery.stop();
    m_outputLost = false;
    releaseOutput();
}

// Moves the manager onto a context on device; what played on the output
// before ends there.
void SoundManager::install(AudioDevice device, AlContextPtr context) {
    releaseOutput();
    m_device = std::move(device);
    m_context = std::move(context);
    makeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    applyGlobalSettings();
    m_hasListenerPosition = false;
}

void SoundManager::releaseOutput() {
    // The requests stay, spent: the next update lets go of them and their
    // emitters as it does after any end.
    makeCurrent();
    for (Playback& playback : m_playbacks) {
        playback.source = AlSource();
        playback.buffer = AlBuffer();
    }
    if (!m_context) {
        m_device = AudioDevice();
        return;
    }
    alcMakeContextCurrent(nullptr);
    // Closing stops the output's stream (a round trip to a sound server
    // that is still there) and ends the library's threads for it: tens of
    // milliseconds, so not on the frame thread. Sources and buffers are
    // gone already; nothing else of the context is used again.
    if (m_closing.joinable()) {
        m_closing.join(); // the one before, long done
    }
    // Handed over whole: the context is destroyed before its device.
    OutputRecovery::Output leaving{std::move(m_device), std::move(m_context)};
    try {
        m_closing = std::thread([leaving = std::move(leaving)] {});
    } catch (const std::system_error&) {
        // No thread to be had: the output was closed here, as the thread's
        // callable went.
    }
}

void SoundManager::setOutputPaused(bool paused) {
    if (paused == m_outputPaused) {
        return;
    }
    m_outputPaused = paused;
    if (paused) {
        m_device.pause();
    } else {
        m_device.resume();
    }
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
    watchOutput(elapsed);
    updateSources(elapsed);
}

// While the output is there this asks the library two cheap questions and
// allocates nothing; the rest runs only when it went away or changed.
void SoundManager::watchOutput(double elapsed) {
    if (isActive()) {
        if (!m_output->isConnected(m_device)) {
            releaseOutput();
            m_outputLost = true;
            m_recovery.start(OutputRecovery::Mode::UntilOpen);
            notify(OutputChange::Lost);
        } else if (m_output->takeDefaultChanged(m_device)) {
            m_recovery.start(OutputRecovery::Mode::Once);
        }
    }
    if (!m_recovery.isTrying()) {
        return;
    }
    OutputRecovery::Output output = m_recovery.poll(elapsed);
    if (!output.isOpen()) {
        return;
    }
    install(std::move(output.device), std::move(output.context));
    if (m_outputLost) {
        m_outputLost = false;
        notify(OutputChange::Restored);
    }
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
    if (!isActive()) {
        // A lost output was reported once; its requests pass in silence.
        if (!m_outputLost) {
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
    makeCurrent();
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

void SoundManager::makeCurrent() const {
    if (m_context && alcGetCurrentContext() != m_context.get()) {
        alcMakeContextCurrent(m_context.get());
    }
}

void SoundManager::applyGlobalSettings() const {
    if (!isActive()) {
        return;
    }
    makeCurrent();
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
    makeCurrent();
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
    makeCurrent();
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
    if (isActive()) {
        makeCurrent();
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
    if (isActive()) {
        checkAlError();
    }
}

void SoundManager::notify(OutputChange change) const {
    if (m_noticeHandler) {
        m_noticeHandler(change);
        return;
    }
    const Notice notice = noticeFor(change);
    std::cerr << notice.title << ". " << notice.detail << '\n';
}

void SoundManager::warn(const std::string& text) const {
    if (m_warningHandler) {
        m_warningHandler(text);
    } else {
        std::cerr << text << '\n';
    }
}

} // namespace engine
