/*
 * Decodes the media only on the first call; every call then builds a new scene from it.
 */
#include "SceneTestSupport.h"

namespace scene::testing {

std::unique_ptr<GameScene> freshScene() {
    static const GameMedia media = loadMedia();
    return createGameScene(media);
}

} // namespace scene::testing
