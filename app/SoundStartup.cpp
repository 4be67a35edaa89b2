#include "app/SoundStartup.h"

#include "app/Preload.h"
#include "app/view/ViewHost.h"
#include "engine/sound/SoundManager.h"

namespace app {

SoundStartup::SoundStartup(engine::SoundManager& sound, std::shared_ptr<Preload> preload,
                           const ViewHost& view)
    : m_sound(sound), m_preload(std::move(preload)) {
    if (!m_preload) {
        m_sound.activate(engine::AudioDevice::openDefault());
        return;
    }
    // Queued: it runs once the first presented frame's own slots are done.
    connect(&view, &ViewHost::framePresented, this, &SoundStartup::start,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void SoundStartup::start() {
    if (const std::shared_ptr<Preload> preload = std::exchange(m_preload, nullptr)) {
        m_sound.activate(preload->takeAudioDevice());
    }
}

} // namespace app
