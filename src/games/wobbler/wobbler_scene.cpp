/*
 * Assembles the playable scene. Register gives the scene manager a function that runs Build with
 * the stored wiring. Build sets up layers and scenery, then the GameController and its session,
 * then the sounds, the actors and finally the canvas with the HUD and popups. The controller is
 * handed to the later builders, which makes it the meeting point of world and interface. The
 * session has to exist before the sounds, HUD and shared popups, since they take their services
 * from it.
 */
#include "src/games/wobbler/wobbler_scene.h"

#include "src/ui/ui_layout.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ui_database_linker.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/wobbler_hud_builder.h"
#include "src/games/wobbler/wobbler_sound_bank.h"
#include "src/games/wobbler/wobbler_world_builder.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using Source = engine::Ref<engine::media::AudioSource>;

// Each sound gets a named child object with its own source, so sounds can overlap and be stopped
// separately. playOnAwake is turned off so that building the scene starts nothing by itself.
Source AddSource(engine::GameObject* parent, const std::string& name, WobblerSoundBank::ClipPtr clip, bool loop = false) {
    auto* source = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::media::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return Source(source);
}

// Looping is asked for only by the four music tracks and the thrusters; the other sources play
// their clip once per start.
void BuildSounds(engine::GameObject* owner, const Games::GameServices& services) {
    auto* sounds = owner->AddComponent<SoundManager>();
    sounds->store = services.store;
    sounds->bgm1 = AddSource(owner, "BGM1", WobblerSoundBank::Music(0, false), true);
    sounds->bgm2 = AddSource(owner, "BGM2", WobblerSoundBank::Music(1, false), true);
    sounds->bgmBoss1 = AddSource(owner, "BGMBoss1", WobblerSoundBank::Music(0, true), true);
    sounds->bgmBoss2 = AddSource(owner, "BGMBoss2", WobblerSoundBank::Music(1, true), true);
    sounds->click = AddSource(owner, "Click", WobblerSoundBank::Click());
    sounds->coin = AddSource(owner, "Coin", WobblerSoundBank::Coin());
    // The pointer table lets one loop fill the numbered fields. Names count from 1 but variants
    // from 0, so PlayerShoot1 plays variant 0.
    Source* shots[4] = {&sounds->playerShoot1, &sounds->playerShoot2, &sounds->playerShoot3, &sounds->playerShoot4};
    for (int i = 0; i < 4; ++i) *shots[i] = AddSource(owner, "PlayerShoot" + std::to_string(i + 1), WobblerSoundBank::PlayerShot(i));
    Source* enemy[5] = {&sounds->enemyShoot1, &sounds->enemyShoot2, &sounds->enemyShoot3, &sounds->enemyShoot4,
                        &sounds->enemyShoot5};
    for (int i = 0; i < 5; ++i) *enemy[i] = AddSource(owner, "EnemyShoot" + std::to_string(i + 1), WobblerSoundBank::EnemyShot(i));
    // The damage sounds are the four explosion variants, which last from 0.35 to 0.5 seconds.
    Source* damage[4] = {&sounds->takeDamage1, &sounds->takeDamage2, &sounds->takeDamage3, &sounds->takeDamage4};
    for (int i = 0; i < 4; ++i) *damage[i] = AddSource(owner, "TakeDamage" + std::to_string(i + 1), WobblerSoundBank::Explosion(i));
    sounds->wrong1 = AddSource(owner, "Wrong", WobblerSoundBank::Wrong());
    sounds->spawnIn = AddSource(owner, "SpawnIn", WobblerSoundBank::SpawnIn());
    sounds->spawnOut = AddSource(owner, "SpawnOut", WobblerSoundBank::SpawnOut());
    sounds->thrusters = AddSource(owner, "Thrusters", WobblerSoundBank::Thrusters(), true);
    sounds->cubeEnemy = AddSource(owner, "CubeEnemy", WobblerSoundBank::CubeEnemy());
    sounds->cubeFall = AddSource(owner, "CubeFall", WobblerSoundBank::CubeFall());
}

}  // namespace

void WobblerScene::SetUpLayers() { WobblerWorldBuilder::SetUpLayers(); }

// The function owns its wiring by move, so it can build the scene at any later load, after the
// caller's copy is gone. The controller that Build returns is dropped on this path.
void WobblerScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* WobblerScene::Build(engine::Scene&, const Wiring& wiring) {
    // Comes before any object is made, so the builders below find the layers named.
    SetUpLayers();
    engine::GameObject::Create("ControlledUpdate")->AddComponent<ControlledUpdate>();
    WobblerWorldBuilder::BuildCamera();
    WobblerWorldBuilder::BuildLayers();
    WobblerWorldBuilder::BuildBoundaries();

    auto* controllerObject = engine::GameObject::Create("GameController");
    auto* game = controllerObject->AddComponent<GameController>();
    // Must precede the services line: the sounds, the HUD and the popups all read from this
    // session.
    game->session = Games::GameSession(GameController::kSceneName, wiring);
    const Games::GameServices& services = game->session.services();
    BuildSounds(controllerObject, services);

    WobblerWorldBuilder::BuildPlayer(*game);
    WobblerWorldBuilder::BuildEnemies(*game);
    WobblerWorldBuilder::BuildBosses(*game);
    WobblerWorldBuilder::BuildObstacles(*game);
    WobblerWorldBuilder::BuildItems(*game);
    WobblerWorldBuilder::BuildBanner(*game);
    WobblerWorldBuilder::BuildEffects(*game);

    // The HUD builder's fixed positions are written for this canvas size; a change to kWidth or
    // kHeight would leave them off centre.
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);
    UIManager* hud = WobblerHudBuilder::Build(root, *game);

    auto* message = PopUpMessage::Build(root);
    // Closing the message ends the game, since its button calls EndGame.
    message->button->onClick.AddPersistentListener(engine::Ref<GameController>(game), &GameController::EndGame);
    game->popUpMessage = message;
    // The popups are optional. Without a linker the scene still works as built so far, and each
    // widget inside it is checked on its own.
    if (GameUIDatabaseLinker* linker = GameScenePopups::Build(root, services)) {
        if (linker->LoadingWidget) game->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
        // The end of the game is the shared leaderboard: its high-five and reflections
        // buttons are the HUD's high-five and comments buttons.
        auto* board = linker->LeaderboardPopup ? linker->LeaderboardPopup->GetComponent<Panels::LeaderboardPopup>() : nullptr;
        if (board != nullptr && hud != nullptr) {
            if (board->highFiveButton) hud->HighFiveButton = board->highFiveButton->gameObject();
            if (board->reflectionButton) hud->CommentsButton = board->reflectionButton->gameObject();
            // Runs after the two assignments so that it meets the leaderboard's buttons. Without a
            // leaderboard it is not called here.
            hud->GreyOutForGuest();
        }
    }
    return game;
}

}  // namespace ZeltorKorvo::Wobbler
