// The game's one 3D scene: the object tree with all its settings, the material
// and sound libraries, the fire and the sound output's settings.
//
// createGameScene builds it complete, in drawing order, before the window
// starts the game. Afterwards the game changes it (turning the board, the
// cards, the reels and the title, setting the message) and so does the window
// (orbiting the camera, switching the fire). The card board is added later
// (CardBoard.h) and is owned here too.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Material.h"
#include "engine/core/SceneObjects.h"
#include "engine/fire/FireFX.h"
#include "engine/render/ViewSettings.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundOutput.h"
#include "scene/GameMedia.h"

#include <QVector4D>
#include <array>
#include <memory>

namespace scene {

// The two faces of one card; front looks the way its pivot does.
struct CardFaces {
    engine::Plane* front = nullptr;
    engine::Plane* back = nullptr;
};

struct GameScene {
    GameScene() = default;
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Declared first so that they outlive everything that points at them.
    ScenePictures pictures;
    engine::MaterialLibrary materials;
    engine::SoundLibrary samples;
    engine::FireFXManager fire;

    // The root of the object tree; it owns every scene object.
    engine::Pivot sceneRoot{"sceneRoot"};

    // Not started here; the window starts it while it is being built.
    engine::SoundOutput soundOutput;
    // Declared after the tree, whose object is its listener, and after the
    // output it plays on.
    engine::SoundManager soundManager{soundOutput};

    // Cleared to grey (RGB 128, 128, 128); the lighting model's global ambient is white.
    engine::ViewSettings viewSettings{{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f},
                                      {1.0f, 1.0f, 1.0f, 1.0f}};

    // The objects, in tree order. They belong to sceneRoot.
    engine::SkyBox* skyBox = nullptr;
    engine::SpaceText* messageText = nullptr;
    engine::Pivot* board = nullptr;
    engine::Box* backdrop = nullptr;
    engine::Cylinder* frameTop = nullptr;
    engine::Cylinder* frameBottom = nullptr;
    std::array<engine::Cylinder*, 9> reels{}; // on the board's back
    engine::Pivot* titleGroup = nullptr;
    engine::LightSource* light = nullptr;
    engine::SpaceText* title = nullptr;
    engine::Pivot* fireAnchor = nullptr;  // hidden; where the fire burns
    engine::Pivot* fireCarrier = nullptr; // carries the fire in the drawing order
    // Hidden but while the board changes sides with reduced motion: a plain
    // veil between the board and the camera that hides the board as it fades in.
    engine::Plane* boardVeil = nullptr;
    engine::Camera* camera = nullptr;

    // The card board, by cell number; empty until buildCardBoard.
    std::array<engine::Pivot*, 9> cardPivot{};
    std::array<CardFaces, 9> cardFace{};
};

// Shows the board veil at the given opacity, 0 to 1; at 0 it is hidden.
void setBoardVeil(GameScene& scene, float opacity);

// The title's text: the maker's web address.
inline constexpr std::string_view kTitleText = "orvistane.games";

// Builds the whole scene from decoded media, which it takes over.
std::unique_ptr<GameScene> createGameScene(GameMedia media);
// Decodes the media (loadMedia) and builds the scene. Throws
// std::runtime_error naming the asset when one is damaged.
std::unique_ptr<GameScene> createGameScene();

} // namespace scene
