#include "app/SoundStartup.h"

#include "app/Preload.h"
#include "app/view/ViewHost.h"
#include "engine/sound/SoundOutput.h"

namespace app {

void startSoundOutput(engine::SoundOutput& output, std::shared_ptr<Preload> preload,
                      const ViewHost& view) {
    if (!preload) {
        output.start(engine::AudioDevice::openDefault());
        return;
    }
    output.deferStart([preload = std::move(preload)] { return preload->takeAudioDevice(); });
    // Queued: it runs once the first presented frame's own slots are done.
    QObject::connect(
        &view, &ViewHost::framePresented, &view, [&output] { output.startDeferred(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace app
