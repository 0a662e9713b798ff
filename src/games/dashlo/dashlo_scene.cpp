/*
 * Assembles the whole game scene from code and links its objects to one another. The manager and
 * the ball are created first but kept inactive, so that the camera, tube, rings and screen can be
 * attached while neither is running. The order matters in several places: the session supplies the
 * services, the sound library supplies the door sound, and the HUD supplies references that the
 * pause menu needs. At the end the ball is activated, then the manager. Registration stores the
 * wiring, so each load of the scene builds a fresh set of objects from it.
 */
#include "src/games/dashlo/dashlo_scene.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/math/quaternion.h"
#include "engine/media/audio_source.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "src/core/ui_database_linker.h"
#include "src/games/dashlo/camera_follow.h"
#include "src/games/dashlo/dashlo_hud_builder.h"
#include "src/games/dashlo/dashlo_pause_panel_builder.h"
#include "src/games/dashlo/dashlo_start_panel_builder.h"
#include "src/games/dashlo/dashlo_tube_builder.h"
#include "src/games/dashlo/entry_anims.h"
#include "src/games/dashlo/input_touch.h"
#include "src/games/dashlo/multi_track_player.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/session_sound_setting.h"
#include "src/games/dashlo/slow_motion.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/vibration_manager.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshPrimitives;
using engine::MeshRenderer;
using engine::Quaternion;

// A null material leaves the renderer's list empty instead of adding a null entry. The returned
// renderer is for callers that want to adjust it further.
MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    if (material) r->materials.push_back(std::move(material));
    return r;
}

}  // namespace

void DashloScene::Register(Wiring wiring) {
    // The wiring is moved into the stored function and lives as long as the registration does, so
    // the caller need not keep its own copy. Build receives it as const and leaves it unchanged
    // for the next load.
    engine::SceneManager::RegisterScene(GameManager::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameManager* DashloScene::Build(engine::Scene&, const Wiring& wiring) {
    // The manager first (inactive while the scene is put together, so that it wakes with
    // every reference set).
    auto* controllerObject = GameObject::Create("GameController");
    controllerObject->tag = "GameController";
    controllerObject->SetActive(false);
    auto* gm = controllerObject->AddComponent<GameManager>();
    // The session has to be set before its services are read just below, since the store used by
    // the sound library, the vibration manager and the UI controller comes from it.
    gm->session = Games::GameSession(GameManager::kSceneName, wiring);
    gm->reloadScene = wiring.reloadScene;
    controllerObject->AddComponent<SessionSoundSetting>();
    // The HUD builder looks for this component on the manager's object to link the slow-motion
    // bar, so it has to be added before the HUD is built.
    controllerObject->AddComponent<SlowMotion>();
    const Games::GameServices& services = gm->session.services();
    StaticSoundLibrary::Build(controllerObject, services.store);
    controllerObject->AddComponent<VibrationManager>()->store = services.store;
    auto* ui = controllerObject->AddComponent<UIController>();
    ui->store = services.store;
    ui->downloadResourceInstructionsAssets = wiring.downloadResourceInstructionsAssets;
    ui->downloadQuestionAssets = wiring.downloadQuestionAssets;
    auto* server = GameObject::Create("ServerSound", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    // The source is created without a clip, so it must not try to play as soon as it wakes.
    server->playOnAwake = false;
    ui->serverSoundAudioSource = engine::Ref<engine::media::AudioSource>(server);
    gm->uiController = engine::Ref<UIController>(ui);

    // The rig, the pivot, the ball and the camera.
    auto* rig = GameObject::Create("Rig");
    gm->toMoveForward = engine::Ref<GameObject>(rig);
    // The ball and the camera both hang from the pivot, which hangs from the rig. Moving the rig
    // carries both along, and turning the pivot turns both together around the rig's line.
    auto* pivot = GameObject::Create("Pivot", rig->transform());
    auto* cameraObject = GameObject::Create("PlayerCamera", pivot->transform());
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetLocalPosition({0.0f, -1.2f, -2.0f});
    cameraObject->transform()->SetLocalRotation(Quaternion::Euler(12.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    // Fog is complete at 42, just before the far plane cuts at 44, and the background has the
    // fog's colour. Distant rings therefore fade into the background before they are clipped; if
    // the far plane came below the fog's end they would vanish at a visible edge.
    camera->farClipPlane = 44.0f;
    camera->fog = true;
    camera->fogColor = Color(0.04f, 0.04f, 0.12f, 1.0f);
    camera->fogStart = 18.0f;
    camera->fogEnd = 42.0f;
    camera->backgroundColor = Color(0.04f, 0.04f, 0.12f, 1.0f);
    auto* follow = cameraObject->AddComponent<CameraFollow>();

    auto* ballObject = GameObject::Create("Ball", pivot->transform());
    ballObject->tag = "Player";
    // Kept inactive so that Player and SpeedBoost do not wake before their references to each
    // other, the camera and the manager are filled in.
    ballObject->SetActive(false);
    auto* ballMesh = GameObject::Create("BallMesh", ballObject->transform());
    AddMesh(ballMesh, MeshPrimitives::Sphere(0.45f, 8, 12), Material::Solid(Color(1.0f, 0.55f, 0.10f, 1.0f)));
    // The stripe is a child of the mesh, so it turns with it and makes the rolling of a
    // one-coloured ball visible.
    auto* stripe = GameObject::Create("Stripe", ballMesh->transform());
    AddMesh(stripe, MeshPrimitives::Box({0.95f, 0.16f, 0.16f}), Material::Solid(Color::White()));
    // The ball's solid body, which breaks the glass it runs into.
    ballMesh->AddComponent<engine::physics::SphereCollider>()->radius = 0.45f;
    // The visible ball starts hidden, and its solid collider is inactive with it. Activating the
    // parent at the end does not change this; the mesh has to be switched on by itself.
    ballMesh->SetActive(false);
    auto* flame = GameObject::Create("NitroFlame", ballObject->transform());
    flame->transform()->SetLocalPosition({0.0f, 0.0f, -0.9f});
    // A turn of -90 degrees about x takes the local up axis to minus z, so the cone lies along the
    // tube behind the ball instead of standing upright.
    flame->transform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    AddMesh(flame, MeshPrimitives::Cone(0.35f, 1.0f, 8), Material::Solid(Color(1.0f, 0.8f, 0.2f, 1.0f)));
    auto* ballCollider = ballObject->AddComponent<engine::physics::SphereCollider>();
    ballCollider->radius = 0.45f;
    // The ball has two colliders of the same radius: this trigger, which reports overlaps without
    // blocking, and the solid one on BallMesh. Player is given the trigger.
    ballCollider->isTrigger = true;
    auto* boost = ballObject->AddComponent<SpeedBoost>();
    auto* player = ballObject->AddComponent<Player>();
    player->m_collider = engine::Ref<engine::physics::Collider>(ballCollider);
    player->gameManager = engine::Ref<GameManager>(gm);
    player->mainCamera = engine::Ref<engine::Camera>(camera);
    player->ballMesh = engine::Ref<GameObject>(ballMesh);
    follow->player = engine::Ref<GameObject>(ballObject);
    player->boost = engine::Ref<SpeedBoost>(boost);
    boost->NitroFlame = engine::Ref<GameObject>(flame);
    boost->playerCamera = engine::Ref<engine::Camera>(camera);
    // SpeedBoost and Player refer to each other, so both components must be added before either
    // link can be made.
    boost->player = engine::Ref<Player>(player);
    boost->manager = engine::Ref<GameManager>(gm);
    gm->player = engine::Ref<Player>(player);

    // The entry chamber and the start ring.
    const DashloTubeBuilder tube({gm, player, camera});
    auto* chamberObject = GameObject::Create("EntryChamber");
    auto* entry = chamberObject->AddComponent<EntryAnims>();
    tube.BuildChamber(entry);
    gm->entryChamber = engine::Ref<EntryAnims>(entry);
    entry->camera = engine::Ref<GameObject>(cameraObject);
    entry->tracks = engine::Ref<MultiTrackPlayer>(chamberObject->AddComponent<MultiTrackPlayer>());
    if (auto* library = controllerObject->GetComponent<StaticSoundLibrary>()) {
        // The door sound is found by its clip name, so renaming "sfx_door" in the sound table
        // would leave doorSound unset without an error. Null entries are skipped.
        for (const auto& clip : library->sounds) {
            if (clip && clip->name == "sfx_door") entry->doorSound = clip;
        }
    }
    gm->startRing = engine::Ref<PlatformParent>(tube.BuildStartRing());

    // The ring pool.
    auto* rings = GameObject::Create("Rings");
    gm->ringsRoot = engine::Ref<GameObject>(rings);
    // The ring root is stored in the manager first, so that it is there when the tube builder
    // receives the manager.
    tube.Equip(gm);

    // The screen.
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);
    // The HUD comes before the pause panel's wiring because it sets SpeedBoostSlider and
    // pauseButton in the manager, and both are read a few lines further down.
    DashloHudBuilder::Build(root, gm, player, boost);
    PauseMenu* menu = DashloPausePanelBuilder::Build(root, gm, ui);
    gm->pauseMenu = engine::Ref<PauseMenu>(menu);
    menu->speedObj = gm->SpeedBoostSlider;
    if (auto* pauseButton = gm->pauseButton->GetComponent<engine::ui::Button>()) {
        // The pause corner can be connected only now, since the HUD was built before there was a
        // menu to call.
        pauseButton->onClick.AddPersistentListener(engine::Ref<PauseMenu>(menu), &PauseMenu::PauseGame);
    }
    DashloStartPanelBuilder::Build(root, gm, player, ui, follow);

    auto* inputObject = GameObject::Create("InputTouch");
    auto* input = inputObject->AddComponent<InputTouch>();
    input->pauseMenu = engine::Ref<PauseMenu>(menu);
    input->player = engine::Ref<Player>(player);
    input->gameManager = engine::Ref<GameManager>(gm);
    gm->input = engine::Ref<InputTouch>(input);
    engine::Ref<Player> ballRef(player);
    // The listener list is reached without an InputTouch instance, so it is shared between scene
    // loads. Clearing it drops entries left by an earlier scene, whose objects may be gone.
    InputTouch::OnTouched().clear();

    auto* message = PopUpMessage::Build(root);
    // The message popup has a single action here: its button leaves the game through the manager.
    message->button->onClick.AddPersistentListener(engine::Ref<GameManager>(gm), &GameManager::ExitGame);
    gm->popUpMessage = engine::Ref<PopUpMessage>(message);
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, services);
    // Both the linker and its widget may be missing; the manager's loadingWidget then stays unset.
    if (linker != nullptr && linker->LoadingWidget) {
        gm->loadingWidget = engine::Ref<UI::LoadingWidget>(linker->LoadingWidget->GetComponent<UI::LoadingWidget>());
    }

    // The ball is activated first, so its components are active by the time the manager wakes with
    // all its references in place.
    ballObject->SetActive(true);
    controllerObject->SetActive(true);
    return gm;
}

}  // namespace ZeltorKorvo::Dashlo
