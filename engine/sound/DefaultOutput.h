// The system's default sound output, as the sound output sees it when it
// goes away and comes back: open it, ask whether a device still
// reaches it, and learn that the system chose another default.
//
// This is the seam between the output's recovery and the audio library:
// tests put in an output that fails, blocks or changes when they say so.
#pragma once

#include "engine/sound/AudioDevice.h"

#include <memory>

namespace engine {

class DefaultOutput {
public:
    virtual ~DefaultOutput() = default;

    // Opens the default output; a device that is not open when it cannot.
    // Runs on a worker thread and may take long (a sound server that is
    // starting, or hangs).
    virtual AudioDevice open() = 0;
    // Whether device still reaches its output. Asked at the sound manager's
    // updates, on its thread: cheap, and allocates nothing.
    virtual bool isConnected(const AudioDevice& device) = 0;
    // Whether the system's default output changed since the last call and
    // device, the sound output's, should move to it (a loopback device never
    // does). Asked at the sound manager's updates, on its thread: cheap, and
    // allocates nothing.
    virtual bool takeDefaultChanged(const AudioDevice& device) = 0;
};

// The audio library's own default output, for the whole process. Where the
// library reports system events (OpenAL Soft 1.23 on, ALC_SOFT_system_events),
// a change of the default output is reported; elsewhere never.
std::shared_ptr<DefaultOutput> systemDefaultOutput();

} // namespace engine
