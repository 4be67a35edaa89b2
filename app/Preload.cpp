/*
 * Runs two start-up jobs as std::async tasks begun in the constructor: decoding the media and
 * opening the default sound output. Each take method hands over its own job's result once,
 * blocking until that job is done.
 */
#include "app/Preload.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace app {

namespace {

template <class T> T takeOnce(std::future<T>& result, const char* what) {
    // A future becomes invalid after get(), so a second take throws here instead of calling get()
    // on an empty future.
    if (!result.valid()) {
        throw std::logic_error(std::string("Preload: ") + what + " taken already");
    }
    return result.get();
}

} // namespace

Preload::Preload(scene::AssetSource assets)
    : m_media(std::async(std::launch::async,
                         [assets = std::move(assets)] {
                             return assets ? scene::loadMedia(assets) : scene::loadMedia();
                         })),
      m_audio(std::async(std::launch::async, [] { return engine::AudioDevice::openDefault(); })) {}

Preload::~Preload() = default;

scene::GameMedia Preload::takeMedia() {
    return takeOnce(m_media, "the media were");
}

engine::AudioDevice Preload::takeAudioDevice() {
    return takeOnce(m_audio, "the audio device was");
}

} // namespace app
