/*
 * Registers a build callback for the Gulpfin scene and, when it runs, assembles the whole object
 * graph and joins its parts by pointer. The controller comes first, because the tank, HUD, panel
 * and pause builders all take it and can fill its fields. The session must be set before its
 * services are read, as the sounds and the shared popups both need them. The popups come last and
 * are then tied back to the controller and to the question picture.
 */
#include "src/games/gulpfin/gulpfin_scene.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "src/core/ui_database_linker.h"
#include "src/games/gulpfin/gulpfin_hud_builder.h"
#include "src/games/gulpfin/gulpfin_panels_builder.h"
#include "src/games/gulpfin/gulpfin_pause_builder.h"
#include "src/games/gulpfin/gulpfin_sounds.h"
#include "src/games/gulpfin/gulpfin_tank_builder.h"
#include "src/games/gulpfin/hud_controller.h"
#include "src/games/gulpfin/sound_manager.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

using engine::Color;
using engine::GameObject;

SoundManager* BuildSounds(const Games::GameServices& services) {
    GameObject* object = GameObject::Create("Sounds");
    auto* sounds = object->AddComponent<SoundManager>();
    sounds->store = services.store;
    auto source = [object](const std::string& name) {
        auto* s = GameObject::Create(name, object->transform())->AddComponent<engine::media::AudioSource>();
        // Silent at start by default; of the sources made here only the music turns this back on.
        s->playOnAwake = false;
        return s;
    };
    auto* music = source("Music");
    music->SetClip(GulpfinSounds::Music());
    music->SetLoop(true);
    music->playOnAwake = true;
    sounds->soundBGM = {music};
    auto* answer = source("AnswerSound");
    auto* pop = source("BubblePop");
    sounds->answerAudioSource = answer;
    sounds->wrongBubblePop = pop;
    // The two effect sources are listed here as well as held in their own fields. The server
    // source goes into neither list, so code that walks soundBGM and soundSFX does not reach it.
    sounds->soundSFX = {answer, pop};
    sounds->serverSounds = source("ServerSounds");
    sounds->correctAnswer = GulpfinSounds::CorrectAnswer();
    sounds->wrongAnswer = GulpfinSounds::WrongAnswer();
    sounds->bubbleWrongAnswer = GulpfinSounds::BubblePop();
    return sounds;
}

}  // namespace

void GulpfinScene::Register(Wiring wiring) {
    // The closure owns the wiring, since a build can happen long after this call has returned.
    // Build takes it by const reference, so one registration serves repeated builds.
    engine::SceneManager::RegisterScene(GulpfinGameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

void GulpfinScene::RegisterWithHub() { Register(Games::GameDoor::FromHub(GulpfinGameController::kSceneName)); }

GulpfinGameController* GulpfinScene::Build(engine::Scene&, const Wiring& wiring) {
    GameObject* controllerObject = GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<GulpfinGameController>();
    auto* hud = controllerObject->AddComponent<HUDController>();
    controller->hudController = hud;
    controller->fishRespawnRate = 1.5f;
    controller->resetTimer = 45.0f;
    controller->timesQuestionNeedsToBeAnsweredCorrectly = 5;
    controller->session = Games::GameSession(GulpfinGameController::kSceneName, wiring);

    GulpfinTankBuilder::Build(controller);
    // Valid only after the session has been assigned above; read earlier, these would be the
    // services of a default session.
    const Games::GameServices& services = controller->session.services();
    SoundManager* sounds = BuildSounds(services);

    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    // Shown where a question has no picture: draws nothing.
    const auto noPicture = UI::UiLayout::SolidSprite(Color(1.0f, 1.0f, 1.0f, 0.0f));
    GulpfinHudBuilder::Build(root, controller, hud);
    InspectableImage* picture = GulpfinPanelsBuilder::Build(root, controller, hud, noPicture);
    GulpfinPauseBuilder::Build(root, controller, sounds);

    engine::Ref<GulpfinGameController> controllerRef(controller);
    auto* inspector = ImageInspectorPopup::Build(root);
    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ExitGame);
    controller->popUpMessage = message;
    // The panels builder made the picture before the popup existed, so the link is set here. The
    // same popup is also handed to the linker below.
    picture->inspectorPopup = inspector;
    // A null linker skips both links, and the controller's loadingWidget then stays as it was. The
    // linker's own LoadingWidget may be empty too, hence the second check.
    if (GameUIDatabaseLinker* linker = GameScenePopups::Build(root, services)) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
    return controller;
}

}  // namespace ZeltorKorvo::Gulpfin
