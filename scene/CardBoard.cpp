#include "scene/CardBoard.h"

#include <stdexcept>

namespace scene {

namespace {

struct CellPlacement {
    QVector3D position; // in the board's frame
    float turn;         // the side columns face the centre line
};

// The side columns stand 0.3 nearer the camera than the centre column, so the
// board is a shallow curve opening toward the viewer.
constexpr std::array<CellPlacement, 9> kCells = {{
    {{-1.4f, 0.0f, 1.5f}, 30.0f},
    {{0.0f, 0.0f, 1.2f}, 0.0f},
    {{1.4f, 0.0f, 1.5f}, -30.0f},
    {{-1.4f, 1.4f, 1.5f}, 30.0f},
    {{0.0f, 1.4f, 1.2f}, 0.0f},
    {{1.4f, 1.4f, 1.5f}, -30.0f},
    {{-1.4f, -1.4f, 1.5f}, 30.0f},
    {{0.0f, -1.4f, 1.2f}, 0.0f},
    {{1.4f, -1.4f, 1.5f}, -30.0f},
}};

constexpr QVector3D kCardScale{1.35f, 1.35f, 0.01f};
// A marked card grows by an eighth: plain to see, and it still leaves its
// neighbours' pictures in view.
constexpr QVector3D kMarkedCardScale{1.35f * 1.125f, 1.35f * 1.125f, 0.01f};

engine::Plane& addFace(engine::Pivot& card, const engine::MaterialLibrary& library,
                       std::string_view picture) {
    engine::Plane& face = card.addNew<engine::Plane>();
    face.material().setMaterialLibrary(&library);
    face.material().setLibMaterialName(picture);
    return face;
}

} // namespace

void buildCardBoard(GameScene& scene) {
    if (scene.cardPivot[0] != nullptr) {
        throw std::logic_error("the card board is built already");
    }
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        engine::Pivot& card = scene.board->addNew<engine::Pivot>();
        scene.cardPivot[i] = &card;
        card.setPosition(kCells[i].position);
        card.setTurnAngle(kCells[i].turn);
        card.setScale(kCardScale);

        scene.cardFace[i].front = &addFace(card, scene.materials, kCloverPicture);

        // Half a turn about the card's horizontal axis: after the card has
        // pitched half a turn, the back looks where the front did, upright.
        engine::Plane& back = addFace(card, scene.materials, kHatPicture);
        back.setTurnAngle(180.0f);
        back.setRollAngle(180.0f);
        scene.cardFace[i].back = &back;
    }
}

void applyCardFaces(GameScene& scene, std::span<const std::uint8_t, 9> grid) {
    if (scene.cardPivot[0] == nullptr) {
        throw std::logic_error("the card board is not built yet");
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const bool clover = grid[i] == 0;
        scene.cardFace[i].front->material().setLibMaterialName(clover ? kCloverPicture
                                                                      : kHatPicture);
        scene.cardFace[i].back->material().setLibMaterialName(clover ? kHatPicture
                                                                     : kCloverPicture);
    }
}

void markCard(GameScene& scene, std::size_t cell, bool marked) {
    scene.cardPivot.at(cell)->setScale(marked ? kMarkedCardScale : kCardScale);
}

} // namespace scene
