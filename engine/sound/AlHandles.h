// Owners of OpenAL handles, and the check that turns an OpenAL error into an
// exception.
//
// Devices and contexts are plain unique_ptrs with the right closer; buffers
// and sources are small move-only owners of one name each. Buffers and
// sources are deleted through the context that is current when they die, so
// their owner (the sound manager) keeps its context current while they live.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <memory>

namespace engine {

struct AlDeviceCloser {
    void operator()(ALCdevice* device) const;
};
using AlDevicePtr = std::unique_ptr<ALCdevice, AlDeviceCloser>;

struct AlContextDestroyer {
    void operator()(ALCcontext* context) const;
};
using AlContextPtr = std::unique_ptr<ALCcontext, AlContextDestroyer>;

// Throws std::runtime_error "OpenAL Error <code>" (code in decimal) when the
// current context has an error pending; clears it either way.
void checkAlError();

// One OpenAL buffer name; creating one throws when the library refuses.
class AlBuffer {
public:
    AlBuffer() = default;
    static AlBuffer create();
    ~AlBuffer();
    AlBuffer(AlBuffer&& other) noexcept;
    AlBuffer& operator=(AlBuffer&& other) noexcept;
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    ALuint id() const { return m_id; }
    bool isValid() const { return m_id != 0; }

private:
    explicit AlBuffer(ALuint id) : m_id(id) {}
    ALuint m_id = 0;
};

// One OpenAL source name; deleting it stops it first.
class AlSource {
public:
    AlSource() = default;
    static AlSource create();
    ~AlSource();
    AlSource(AlSource&& other) noexcept;
    AlSource& operator=(AlSource&& other) noexcept;
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    ALuint id() const { return m_id; }
    bool isValid() const { return m_id != 0; }

private:
    explicit AlSource(ALuint id) : m_id(id) {}
    ALuint m_id = 0;
};

} // namespace engine
