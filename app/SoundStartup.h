// When the game's sound output starts.
//
// Starting the output's mixer takes tens of milliseconds. Where the output
// was opened ahead (Preload), starting it waits until the view's first frame
// is on the screen, or until the first sound is asked for if that comes
// sooner; without it, the output is opened and started at once.
#pragma once

#include <QObject>
#include <memory>

namespace engine {
class SoundManager;
}

namespace app {

class Preload;
class ViewHost;

class SoundStartup : public QObject {
public:
    SoundStartup(engine::SoundManager& sound, std::shared_ptr<Preload> preload,
                 const ViewHost& view);

    // Starts the output now, if it has not started yet.
    void start();

private:
    engine::SoundManager& m_sound;
    std::shared_ptr<Preload> m_preload; // null once the output has started
};

} // namespace app
