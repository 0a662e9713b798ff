/*
 * Builds the Peekaroo screen object by object and hands the controller references to the parts it
 * changes during a round. Register stores a builder with the scene manager; that builder calls
 * Build, which makes the controller object first and then the card, the panels and the popups,
 * with the helpers writing what they create into the controller or the panel switcher. Button
 * presses travel back through persistent listeners to controller methods. The order of calls
 * matters: the end panel reads the label made with the card, the popups read the session's
 * services, and later objects under the canvas lie above earlier ones.
 */
#include "src/games/peekaroo/peekaroo_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/peekaroo/audio_clips.h"
#include "src/games/peekaroo/label_dock.h"
#include "src/games/peekaroo/peekaroo_art.h"
#include "src/games/peekaroo/peekaroo_sounds.h"
#include "src/games/peekaroo/tab_handler.h"
#include "src/games/peekaroo/take_screenshot.h"
#include "src/games/peekaroo/ui_controller.h"
#include "src/games/peekaroo/word_row.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Peekaroo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

const Color kBackdrop(0.06f, 0.05f, 0.18f, 1.0f);
const Color kListBack(0.10f, 0.08f, 0.26f, 1.0f);
// Pale, so that the brown of a word left on screen when the time ran out reads on it.
const Color kLastRowBack(1.0f, 0.94f, 0.78f, 1.0f);
const Color kPlay(0.10f, 0.50f, 0.24f, 1.0f);
const Color kExit(0.36f, 0.36f, 0.46f, 1.0f);

// The big label's places: the middle of the card while playing, the top on the ending list.
const engine::Rect kMainInPlay(140.0f, 120.0f, 680.0f, 300.0f);
// Both places are centred on x 480, the middle of the 960 wide canvas, so the label's centre
// shifts only vertically, from y 270 to y 59. This one ends at y 94, just above EndingLabel at y
// 100.
const engine::Rect kMainAtEnd(100.0f, 24.0f, 760.0f, 70.0f);
// The ending list's rows, the gap between them and the list's padding (PopupLayout's).
constexpr float kRowHeight = 54.0f;
constexpr float kRowGap = 6.0f;
// Enters only the height calculation in BuildEndPanel and is not passed to ScrollList, so it has
// to match the padding applied there or four rows no longer fit exactly.
constexpr float kListPadding = 6.0f;

RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                          TextAnchor anchor = TextAnchor::MiddleCenter) {
    return UI::UiLayout::AddText(rt, text, size, anchor, colour);
}

// Long texts shrink to fit their box instead of being cut.
void FitText(engine::ui::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    // The current font size becomes the upper limit, so the size has to be set before this call:
    // the big label, made at 110, may shrink to 28 but does not grow past 110.
    text->resizeTextMaxSize = text->fontSize();
}

engine::ui::Text* LocalizedLabel(RectTransform* rt, const std::string& key, int size, int minSize, const Color& colour,
                                 TextAnchor anchor = TextAnchor::MiddleCenter) {
    // The key serves as the label's text at first, and the same key goes to the LocalizedText on
    // the same object.
    auto* text = AddText(rt, key, size, colour, anchor);
    FitText(text, minSize);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    // An empty key gives a button without a text child; ViewWordsButton uses this to carry an icon
    // instead. A caption fills the whole button and shrinks from 32 down to 16 if it has to.
    if (!captionKey.empty()) LocalizedLabel(UI::UiLayout::Fill("Text", rt), captionKey, 32, 16, Color::White());
    return button;
}

GameObject* Panel(const std::string& name, Transform* parent, const Color* colour) {
    auto* rt = UI::UiLayout::Fill(name, parent);
    // A null colour leaves the panel without an Image, so the game card behind it stays visible.
    // The game and end panels are made this way, while the start panel has an opaque backdrop that
    // covers the card.
    if (colour != nullptr) rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(*colour);
    return rt->gameObject();
}

void BuildStartPanel(Transform* root, PeekarooGameController* game, UIController* panels) {
    engine::Ref<PeekarooGameController> gameRef(game);
    GameObject* start = Panel("StartPanel", root, &kBackdrop);
    // Unlike the game and end panels, this one is not switched off by its builder, so it is the
    // panel that is active when Build returns.
    panels->StartPanel = start;
    LocalizedLabel(Place("Title", start->transform(), 80, 20, 800, 90), "peekaroo_title", 60, 30,
                   Color(1.0f, 0.85f, 0.25f, 1.0f));
    auto* picture = Place("HowToPlay", start->transform(), 70, 125, 260, 260)->gameObject()->AddComponent<engine::ui::Image>();
    picture->SetSprite(PeekarooArt::HowToPlay());
    // The picture keeps its proportions inside the 260 by 260 box. It spans x 70 to 330 and shares
    // its top and height with the instructions, which start at x 370.
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    LocalizedLabel(Place("Instructions", start->transform(), 370, 125, 540, 260), "peekaroo_howto", 30, 18,
                   Color::White(), TextAnchor::MiddleLeft);
    AddButton("PlayButton", start->transform(), 330, 410, 300, 90, "peekaroo_play", kPlay)
        ->onClick.AddPersistentListener(gameRef, &PeekarooGameController::Play);
    AddButton("ExitButton", start->transform(), 20, 464, 160, 56, "peekaroo_exit", kExit)
        ->onClick.AddPersistentListener(gameRef, &PeekarooGameController::ExitGame);
}

void BuildGameCard(Transform* root, PeekarooGameController* game) {
    auto* card = Place("GameCard", root, 20, 20, 920, 500);
    game->gameCard = card->gameObject()->AddComponent<engine::ui::Image>();
    // Neutral, correct, pass, ending: each dark enough for white letters.
    game->cardColors = {Color(0.13f, 0.24f, 0.60f, 1.0f), Color(0.07f, 0.45f, 0.18f, 1.0f),
                        Color(0.72f, 0.20f, 0.08f, 1.0f), Color(0.26f, 0.12f, 0.45f, 1.0f)};
    // Colours are picked by position, with index 0 as the neutral start, so reordering the list
    // above changes which state gets which colour.
    game->gameCard->SetColor(game->cardColors[0]);
    // The label hangs from the canvas root, not from a panel, so hiding the panels leaves it on
    // screen and the ending list can reuse it as its heading.
    auto* main = Place("MainLabel", root, kMainInPlay.x, kMainInPlay.y, kMainInPlay.width, kMainInPlay.height);
    game->mainLabel = AddText(main, "", 110, Color::White());
    FitText(game->mainLabel.Get(), 28);
}

void BuildGamePanel(Transform* root, PeekarooGameController* game, UIController* panels) {
    engine::Ref<PeekarooGameController> gameRef(game);
    GameObject* play = Panel("GamePanel", root, nullptr);
    panels->GamePanel = play;
    // The way back in the middle of a round, in the card's bottom-left corner.
    AddButton("ExitButton", play->transform(), 36, 452, 150, 56, "peekaroo_exit", kExit)
        ->onClick.AddPersistentListener(gameRef, &PeekarooGameController::ExitGame);
    auto* top = Place("TopLabel", play->transform(), 180, 36, 600, 64);
    game->topLabel = AddText(top, "", 36, Color(1.0f, 0.92f, 0.45f, 1.0f));
    FitText(game->topLabel.Get(), 18);
    top->gameObject()->SetActive(false);

    auto* badge = Place("TimerBadge", play->transform(), 828, 28, 104, 104);
    auto* disc = badge->gameObject()->AddComponent<engine::ui::Image>();
    // The disc is made at 104, the same as the badge's width and height, so the sprite needs no
    // scaling at rest. Change both sizes together.
    disc->SetSprite(PeekarooArt::Disc(104));
    disc->SetColor(Color(0.05f, 0.05f, 0.10f, 1.0f));
    disc->raycastTarget = false;
    auto* timer = UI::UiLayout::Fill("TimerLabel", badge);
    game->timerLabel = AddText(timer, "", 46, Color::White());
    FitText(game->timerLabel.Get(), 20);
    // Only the digits are hidden here; the disc stays visible whenever the game panel is.
    timer->gameObject()->SetActive(false);

    // The badge beats in the last five seconds.
    auto* animator = badge->gameObject()->AddComponent<engine::anim::Animator>();
    // The clip lasts half a second and loops, so the badge beats twice a second. Its first and
    // last keys are both the normal scale, which lets one pass run into the next without a jump.
    auto ending = std::make_shared<engine::anim::AnimationClip>("Ending", 0.5f, true);
    ending->AddLocalScaleTrack(badge, {{0.0f, engine::Vector3::One()},
                                       {0.25f, engine::Vector3(1.15f, 1.15f, 1.0f)},
                                       {0.5f, engine::Vector3::One()}});
    // Idle has no clip and is the default state, so the badge holds still until the animator is
    // switched to Ending.
    animator->AddState("Idle", nullptr);
    animator->AddState("Ending", ending);
    animator->SetDefaultState("Idle");
    game->timerAnimator = animator;
    // The panel is switched off once its children are in place; UIController::ShowGame turns it
    // on.
    play->SetActive(false);
}

// One row of the ending list, kept inactive as the template of every row.
WordRow* BuildRowTemplate(Transform* parent) {
    auto* rt = Place("WordRowTemplate", parent, 0, 0, 480, kRowHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kListBack);
    auto* row = rt->gameObject()->AddComponent<WordRow>();
    // The word's box ends at x 406 and the tick begins at x 420, so a long word shrinks inside its
    // own box and does not run under the tick.
    row->wordLabel = AddText(Place("WordLabel", rt, 16, 2, 390, 50), "", 32, Color::White(), TextAnchor::MiddleLeft);
    FitText(row->wordLabel.Get(), 18);
    auto* tick = Place("WordCheckmark", rt, 420, 5, 44, 44)->gameObject()->AddComponent<engine::ui::Image>();
    tick->SetSprite(PeekarooArt::Tick(Color(0.3f, 1.0f, 0.4f, 1.0f)));
    tick->raycastTarget = false;
    tick->gameObject()->SetActive(false);
    row->wordCheckmark = tick->gameObject();
    // The row itself is the spelling container, and both checkmark fields name the same tick.
    // Hiding the container therefore hides the whole row, and switching either checkmark switches
    // the one tick.
    row->spellingContainer = rt->gameObject();
    row->spellingCheckmark = tick->gameObject();
    rt->gameObject()->SetActive(false);
    return row;
}

void BuildEndPanel(Transform* root, PeekarooGameController* game, UIController* panels) {
    engine::Ref<PeekarooGameController> gameRef(game);
    GameObject* end = Panel("EndPanel", root, nullptr);
    panels->EndPanel = end;
    auto* dock = end->AddComponent<LabelDock>();
    // BuildGameCard has to run first, because this takes the rectangle of the label it made. The
    // dock gets both places: the top of the card for the ending list, the middle for play.
    dock->label = RectTransform::Cast(game->mainLabel->transform());
    dock->shown = kMainAtEnd;
    dock->hidden = kMainInPlay;
    auto* total = Place("EndingLabel", end->transform(), 180, 100, 600, 50);
    game->endingLabel = AddText(total, "", 32, Color::White());
    FitText(game->endingLabel.Get(), 18);
    // Four whole rows high (the padding, four rows and the gaps between them): scrolled to
    // its end, the list never shows a row cut at its top.
    const float listHeight = 2.0f * kListPadding + 4.0f * kRowHeight + 3.0f * kRowGap;
    // The height comes to 12 of padding, 216 of rows and 18 of gaps, 246 in all. The list thus
    // runs from y 162 to y 408 and stays clear of ContinueButton at y 444.
    RectTransform* content = UI::PopupLayout::ScrollList("WordList", end->transform(), 230, 162, 500, listHeight, kRowGap);
    // ScrollList returns the content that holds the rows; the background image and the ScrollRect
    // sit on its parent, so both are fetched from there.
    auto* view = content->transform()->parent()->gameObject();
    view->GetComponent<engine::ui::Image>()->SetColor(kListBack);
    game->endingScrollRect = view->GetComponent<engine::ui::ScrollRect>();
    game->wordRowContainer = content->transform();
    // The template is a child of the end panel and not of the list's content, so it takes no place
    // among the rows.
    game->rowTemplate = BuildRowTemplate(end->transform());
    game->lastRowColour = kLastRowBack;
    auto* next = AddButton("ContinueButton", end->transform(), 330, 444, 300, 66, "peekaroo_continue", kPlay);
    next->onClick.AddPersistentListener(gameRef, &PeekarooGameController::ShowLeaderboard);
    // Hidden at first; the controller keeps the object as continueLeaderboard so that it can bring
    // the button up later.
    next->gameObject()->SetActive(false);
    game->continueLeaderboard = next->gameObject();
    end->SetActive(false);
}

// Above the panels: the message popup, the shared end-of-game popups with the loading
// widget, and the way back from the leaderboard to the word list.
void BuildPopups(Transform* root, PeekarooGameController* game) {
    engine::Ref<PeekarooGameController> gameRef(game);
    auto* message = PopUpMessage::Build(root);
    // The message's button leaves the game: it runs the same ExitGame as the exit buttons on the
    // start and game panels.
    message->button->onClick.AddPersistentListener(gameRef, &PeekarooGameController::ExitGame);
    game->popUpMessage = message;
    // The session must already be set on the controller. If no linker comes back, leaderboard and
    // loadingWidget keep their initial values, so code using them has to allow for that.
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, game->session.services());
    if (linker != nullptr) {
        game->leaderboard = linker->LeaderboardPopup;
        if (linker->LoadingWidget) game->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
    // On the board, in its margin left of the leaderboard's card (the board's edge is at 20,
    // the card's at 70).
    auto* back = AddButton("ViewWordsButton", root, 23, 200, 44, 140, "", Color(0.30f, 0.20f, 0.55f, 1.0f));
    // At 40 by 40 the icon sits in the middle of the 44 by 140 button, with 2 left at each side
    // and 50 above and below. It ignores raycasts so that presses on it reach the button.
    auto* icon = Place("Icon", back->transform(), 2, 50, 40, 40)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetSprite(PeekarooArt::WordList());
    icon->raycastTarget = false;
    back->onClick.AddPersistentListener(gameRef, &PeekarooGameController::OnViewWords);
    back->gameObject()->SetActive(false);
    game->viewWordsButton = back->gameObject();
}

}  // namespace

void PeekarooScene::Register(Wiring wiring) {
    // The builder owns its copy of the wiring, so the caller's may go away. Build takes that copy
    // as const, so each load of the scene starts from the same values.
    engine::SceneManager::RegisterScene(PeekarooGameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

PeekarooGameController* PeekarooScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    GameObject* controllerObject = GameObject::Create("GameController");
    auto* game = controllerObject->AddComponent<PeekarooGameController>();
    auto* panels = controllerObject->AddComponent<UIController>();
    auto* clips = controllerObject->AddComponent<AudioClips>();
    controllerObject->AddComponent<TabHandler>();
    controllerObject->AddComponent<TakeScreenshot>();
    PeekarooSounds::Fill(*clips);
    // Game effects and the resource's sound get separate sources, so setting a clip on one does
    // not replace what the other is playing. Neither starts by itself.
    auto* sounds = GameObject::Create("GameSounds", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    sounds->playOnAwake = false;
    auto* server = GameObject::Create("ServerSound", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    server->playOnAwake = false;
    panels->serverSoundAudioSource = server;
    game->uIController = panels;
    game->audioClips = clips;
    game->gameSounds = sounds;
    // Has to come before BuildPopups, which passes this session's services to the shared popups.
    game->session = Games::GameSession(PeekarooGameController::kSceneName, wiring);

    // From here on the order decides what covers what: backdrop, card and big label, the three
    // panels, then the popups. The start panel comes after the card so that its backdrop hides it.
    Panel("Background", root, &kBackdrop);
    BuildGameCard(root, game);
    BuildGamePanel(root, game, panels);
    BuildEndPanel(root, game, panels);
    BuildStartPanel(root, game, panels);
    BuildPopups(root, game);
    return game;
}

}  // namespace ZeltorKorvo::Peekaroo
