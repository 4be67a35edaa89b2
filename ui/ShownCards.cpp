#include "ui/ShownCards.h"

#include "scene/CardBoard.h"

#include <stdexcept>

namespace ui {

namespace {

// How far a face looks toward the board's front: its facing, mapped into the
// board's frame, along the board's +Z.
float frontwardness(const QMatrix4x4& sceneToBoard, const engine::SceneObject& face) {
    const QMatrix4x4 faceToBoard = sceneToBoard * face.absoluteMatrix();
    return faceToBoard.mapVector({0.0f, 0.0f, 1.0f}).z();
}

} // namespace

ShownCards shownCards(const scene::GameScene& scene) {
    if (scene.cardPivot[0] == nullptr) {
        throw std::logic_error("the card board is not built yet");
    }
    const QMatrix4x4 sceneToBoard = scene.board->absoluteMatrix().inverted();
    ShownCards cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const scene::CardFaces& faces = scene.cardFace[i];
        const engine::Plane& shown =
            frontwardness(sceneToBoard, *faces.front) >= frontwardness(sceneToBoard, *faces.back)
                ? *faces.front
                : *faces.back;
        cards[i] = shown.material().libMaterialName() == scene::kCloverPicture ? Symbol::Clover
                                                                               : Symbol::Hat;
    }
    return cards;
}

} // namespace ui
