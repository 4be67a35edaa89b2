/*
 * Gives OpenAL devices, contexts, buffers and sources a single owner each, which frees them when
 * it is destroyed. create() clears any pending error before generating a name, so checkAlError()
 * judges only that one generation.
 */
#include "engine/sound/AlHandles.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

void AlDeviceCloser::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void AlContextDestroyer::operator()(ALCcontext* context) const {
    // The context stops being current before it is destroyed, so the library is not left with a
    // destroyed context as its current one.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

void checkAlError() {
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
        throw std::runtime_error("OpenAL Error " + std::to_string(error));
    }
}

AlBuffer AlBuffer::create() {
    alGetError(); // start from a clean slate: only our own call counts
    ALuint id = 0;
    alGenBuffers(1, &id);
    checkAlError();
    return AlBuffer(id);
}

AlBuffer::~AlBuffer() {
    // Zero marks an owner that was default-built or moved from; it frees nothing.
    if (m_id != 0) {
        alDeleteBuffers(1, &m_id);
    }
}

AlBuffer::AlBuffer(AlBuffer&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

AlBuffer& AlBuffer::operator=(AlBuffer&& other) noexcept {
    if (this != &other) {
        // old takes this owner's previous name and frees it at the end of the block, after the
        // other owner's name has moved in. A self-move changes nothing.
        AlBuffer old(std::exchange(m_id, std::exchange(other.m_id, 0)));
    }
    return *this;
}

AlSource AlSource::create() {
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    checkAlError();
    return AlSource(id);
}

AlSource::~AlSource() {
    if (m_id != 0) {
        alSourceStop(m_id);
        alDeleteSources(1, &m_id);
    }
}

AlSource::AlSource(AlSource&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

AlSource& AlSource::operator=(AlSource&& other) noexcept {
    if (this != &other) {
        AlSource old(std::exchange(m_id, std::exchange(other.m_id, 0)));
    }
    return *this;
}

} // namespace engine
