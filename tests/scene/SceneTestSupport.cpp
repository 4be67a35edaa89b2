#include "SceneTestSupport.h"

namespace scene::testing {

std::unique_ptr<GameScene> freshScene() {
    static const GameMedia media = LoadMedia();
    return CreateGameScene(media);
}

} // namespace scene::testing
