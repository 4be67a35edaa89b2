// When the game's sound output starts.
//
// Starting the output's mixer takes tens of milliseconds. Where the output
// was opened ahead (Preload), starting it waits until the view's first frame
// is on the screen, or until the first sound is asked for if that comes
// sooner; without it, the output is opened and started at once.
#pragma once

#include <memory>

namespace engine {
class SoundOutput;
}

namespace app {

class Preload;
class ViewHost;

// The output must outlive the view, whose first frame starts it.
void startSoundOutput(engine::SoundOutput& output, std::shared_ptr<Preload> preload,
                      const ViewHost& view);

} // namespace app
