/*
 * Builds the game's scene in code: the canvas and stage, the controllers and their sounds, the
 * play field and menus, and last the shared popups on a scaled layer over the stage. One
 * TickrushParts object is passed through the builders and collects what they make, so that parts
 * from different builders can be linked once all of them have run. Registering only leaves a
 * callback with the scene manager; the objects come into being when that callback calls Build. The
 * order inside Build matters, since later steps use pointers that earlier ones filled in.
 */
#include "src/games/tickrush/tickrush_scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ui_database_linker.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/keyboard_shortcuts.h"
#include "src/games/tickrush/laser_generator.h"
#include "src/games/tickrush/pause_menu.h"
#include "src/games/tickrush/play_field_builder.h"
#include "src/games/tickrush/scene_sprites.h"
#include "src/games/tickrush/setup_menus_builder.h"
#include "src/games/tickrush/sound_manager.h"
#include "src/games/tickrush/splat_generator.h"
#include "src/games/tickrush/tickrush_art.h"
#include "src/games/tickrush/tickrush_parts.h"
#include "src/games/tickrush/tickrush_sounds.h"
#include "src/games/tickrush/tickrush_widgets.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "src/games/tickrush/tutorial_panel_builder.h"
#include "src/ui/loading_widget.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Tickrush {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using W = TickrushWidgets;

// The clips are registered before the SoundManager is added, so its paths are in the registry
// whenever it comes to load them. Each source sits on its own child of the controller object,
// which lets music, buttons, transitions and lasers play without sharing a channel.
void BuildSounds(GameObject* controllerObject, const Games::GameServices& services) {
    TickrushSounds::Register();
    auto source = [controllerObject](const char* name) {
        auto* s = GameObject::Create(name, controllerObject->transform())->AddComponent<engine::media::AudioSource>();
        s->playOnAwake = false;
        return engine::Ref<engine::media::AudioSource>(s);
    };
    auto* sounds = controllerObject->AddComponent<SoundManager>();
    sounds->store = services.store;
    sounds->_bgmSource = source("BGMSource");
    sounds->_buttonSFXSource = source("ButtonSFXSource");
    sounds->_transitionSFXSource = source("TransitionSFXSource");
    sounds->_laserSFXSource = source("LaserSFXSource");
    sounds->_SFXSource = source("SFXSource");
    // Register files no path for the win jingle, so the clip is synthesised here and handed over
    // directly.
    sounds->s_SFXWinJingle = TickrushSounds::Make("sfx_win");
}

// A round is scored under a fixed id that no resource stands behind: nothing to high-five,
// reflect on or share. The end board keeps replay and exit only, side by side in the middle
// of their row, with no hole where the others were.
void OnlyReplayAndExit(Panels::LeaderboardPopup& board) {
    for (const auto* button : {&board.highFiveButton, &board.reflectionButton, &board.shareButton}) {
        if (*button) (*button)->gameObject()->SetActive(false);
    }
    // The hiding above comes first, so it still takes effect when the replay or exit button is
    // absent and the centring is given up.
    if (!board.replayButton || !board.exitButton) return;
    auto* replay = engine::ui::RectTransform::Cast(board.replayButton->transform());
    auto* exit = engine::ui::RectTransform::Cast(board.exitButton->transform());
    auto* row = replay != nullptr ? engine::ui::RectTransform::Cast(replay->parent()) : nullptr;
    if (exit == nullptr || row == nullptr) return;
    const engine::Vector2 a = replay->anchoredPosition();
    const engine::Vector2 b = exit->anchoredPosition();
    // With replay 200 wide at x 100 and exit 200 wide at x 320, the gap is 20 and the pair
    // measures 420. In a row 800 wide the pair then starts at 190 and exit lands at 410. This
    // takes x as the distance from the row's left edge to a button's left edge and the size delta
    // as its real width, so anchors and pivots must fit that.
    const float gap = b.x - a.x - replay->sizeDelta().x;
    if (a.y != b.y || gap < 0.0f) return;  // not one beside the other
    const float both = replay->sizeDelta().x + gap + exit->sizeDelta().x;
    const float left = (row->sizeDelta().x - both) / 2.0f;
    replay->SetAnchoredPosition({left, a.y});
    exit->SetAnchoredPosition({left + replay->sizeDelta().x + gap, b.y});
}

}  // namespace

void TickrushScene::Register() { Register(Games::GameDoor::FromHub(GameController::kSceneName)); }

// The wiring is moved into the callback, which keeps it after this call has returned. Build takes
// it by const reference, so the same callback can build the scene again.
void TickrushScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* TickrushScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kStageWidth, kStageHeight);
    auto* stage = W::Fill("Stage", root);

    // The sprites must be in the table before the first germ is drawn.
    const SceneSprites art = SceneSprites::Load();

    GameObject* controllerObject = GameObject::Create("GameController");
    TickrushParts b;
    b.controller = controllerObject->AddComponent<GameController>();
    // The session has to be assigned before its services are read, because the sounds and the
    // popups are both built from them.
    b.controller->session = Games::GameSession(GameController::kSceneName, wiring);
    b.ui = controllerObject->AddComponent<GameUI>();
    b.ui->sprites = art.Table();
    b.controller->UI = engine::Ref<GameUI>(b.ui);
    const Games::GameServices& services = b.controller->session.services();
    BuildSounds(controllerObject, services);
    b.menus = GameObject::Create("InstructionController")->AddComponent<InstructionController>();
    b.menus->TextureButtonOn = TickrushArt::Get("button_on");
    b.menus->TextureButtonOff = TickrushArt::Get("button_off");
    b.menus->modeSelected = TickrushArt::Get("mode_on");
    b.menus->modeDeselected = TickrushArt::Get("mode_off");

    // Made before the other panels on the stage, so that they are drawn over it.
    b.menus->Background = engine::Ref<GameObject>(W::Panel("Background", stage, W::kSpace));
    W::Stars(b.menus->Background->transform());
    PlayFieldBuilder::Build(stage, b, art);
    SetupMenusBuilder::Build(stage, b, art);
    TutorialPanelBuilder::Build(stage, b, art);
    // These links wait for all three builders, since they join parts made in different places. The
    // pointers are used unchecked: lasers, splatter, pause and the tutorial panel must be set by
    // now.
    b.lasers->_tutorialLaserContainer = engine::Ref<Transform>(b.tutorialLaserContainer);
    b.splatter->tutorialSplatContainer = engine::Ref<Transform>(b.tutorialSplatContainer);
    auto* shortcuts = controllerObject->AddComponent<KeyboardShortcuts>();
    shortcuts->keypads = b.keypads;
    shortcuts->blockers = {b.pause->panel};
    b.pause->tutorial = engine::Ref<TutorialMenu>(b.menus->TutorialPanel->GetComponent<TutorialMenu>());

    // The shared popups are laid out for 960x540: a layer of that size, scaled to the canvas.
    auto* popups = W::Centered("Popups", root, 0, 0, kWidth, kHeight);
    // Both ratios come to 4/3, so the popups grow without distortion: a 300 by 150 box covers 400
    // by 200 on the canvas.
    popups->SetLocalScale(Vector3(kStageWidth / kWidth, kStageHeight / kHeight, 1.0f));
    GameUIDatabaseLinker* linker = GameScenePopups::Build(popups, services);
    // The popups are optional here: without a linker or a loading widget the controller is still
    // returned, only with that link left empty.
    if (linker != nullptr && linker->LeaderboardPopup) {
        if (auto* board = linker->LeaderboardPopup->GetComponent<Panels::LeaderboardPopup>()) OnlyReplayAndExit(*board);
    }
    if (linker != nullptr && linker->LoadingWidget) {
        b.controller->loadingWidget = engine::Ref<ZeltorKorvo::UI::LoadingWidget>(linker->LoadingWidget->GetComponent<ZeltorKorvo::UI::LoadingWidget>());
    }
    return b.controller;
}

}  // namespace ZeltorKorvo::Tickrush
