/*
 * Builds the whole Noosle scene in code. Build makes the canvas, the controller and its sound
 * player, then hands the controller to one builder per screen, which writes the new objects into
 * its fields and binds button presses to its methods. Those builders rest on small helpers that
 * place a rectangle and hang text, a picture or a button on it. The controller must therefore
 * exist before the screens, and the play screen before the popups, which need its question
 * picture. The tutorial, instructions and play panels are left inactive when the build ends.
 */
#include "src/games/noosle/noosle_scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/noosle/answer_result.h"
#include "src/games/noosle/answer_slots.h"
#include "src/games/noosle/figure_art.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/games/shell/zk_timer.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Noosle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

const Color kBackdrop(0.05f, 0.07f, 0.20f, 1.0f);
const Color kKeyFace(1.0f, 0.93f, 0.62f, 1.0f);
const Color kKeyText(0.05f, 0.07f, 0.20f, 1.0f);
const Color kGreen(0.12f, 0.50f, 0.22f, 1.0f);
const Color kBlue(0.16f, 0.36f, 0.78f, 1.0f);
const Color kGrey(0.36f, 0.36f, 0.46f, 1.0f);
const Color kCard(0.12f, 0.16f, 0.36f, 1.0f);

// These sizes are tied to the canvas: nine letters across take 9 * 67 - 5 = 598 units, so the grid
// ends at x 614, just left of the button column at 632. Three rows take 3 * 51 - 5 = 148 and end
// at y 536 of 540, so taller keys or a fourth row would leave the screen.
constexpr float kKeyW = 62.0f;
constexpr float kKeyH = 46.0f;
constexpr float kKeyGap = 5.0f;
// Both grids start at this same point and overlap, so one has to be inactive while the other
// shows.
constexpr float kGridX = 16.0f;
constexpr float kGridY = 388.0f;

// Positions from the parent's top-left corner, y growing downwards.
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

RectTransform* Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                          TextAnchor anchor = TextAnchor::MiddleCenter) {
    // UiLayout takes the anchor before the colour, the reverse of this helper, which keeps the
    // anchor last so that it can default to the centre.
    return UI::UiLayout::AddText(rt, text, size, anchor, colour);
}

// Long texts shrink to fit their box instead of being cut.
void FitText(engine::ui::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    // The size set when the text was made becomes the upper limit, so call this after that size is
    // final; minSize should not exceed it.
    text->resizeTextMaxSize = text->fontSize();
}

engine::ui::Text* AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour,
                               TextAnchor anchor = TextAnchor::MiddleCenter) {
    // The key doubles as the first text, and the LocalizedText on the same object holds it for the
    // translation.
    auto* text = AddText(rt, key, size, colour, anchor);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// A button with a localized caption (or, when `literal` is set, that caption as it stands).
engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& caption, const Color& fill, bool literal = false) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    // The button tints this image to show its state, so the face and the button sit on the same
    // object.
    button->targetGraphic = image;
    auto* captionRect = Fill("Text", rt);
    // Literal captions such as "ABC" read the same in each language and get no LocalizedText;
    // other captions are translation keys.
    auto* text = literal ? AddText(captionRect, caption, 28, Color::White()) : AddLocalized(captionRect, caption, 28, Color::White());
    FitText(text, 14);
    return button;
}

GameObject* Panel(const std::string& name, Transform* parent) {
    auto* rt = Fill(name, parent);
    // The backdrop is opaque, so an active panel covers what lies beneath it on the same root.
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBackdrop);
    return rt->gameObject();
}

engine::ui::Image* AddPicture(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              std::shared_ptr<engine::media::Sprite> sprite) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    image->preserveAspect = true;
    // Pictures let presses through, so one laid over a button or another picture does not swallow
    // the tap.
    image->raycastTarget = false;
    return image;
}

// The frame and the six parts stacked in one box; the parts start hidden unless `whole`.
Noosle* BuildFigure(Transform* parent, float x, float y, float w, float h, bool whole) {
    auto* figure = Place("Figure", parent, x, y, w, h);
    auto* noosle = figure->gameObject()->AddComponent<Noosle>();
    // Added before the parts, so that they are drawn over it; each picture has the full box, and
    // the parts line up without offsets of their own.
    AddPicture("Frame", figure, 0, 0, w, h, FigureArt::Frame());
    using Part = FigureArt::Part;
    // The order of this table becomes bodyPartsInOrder, the sequence in which the figure is drawn,
    // so moving a row changes which part a wrong key brings out. The names are also the object
    // names in the scene.
    const std::pair<const char*, Part> parts[] = {{"Head", Part::Head},       {"Body", Part::Body},
                                                  {"LeftArm", Part::LeftArm}, {"RightArm", Part::RightArm},
                                                  {"LeftLeg", Part::LeftLeg}, {"RightLeg", Part::RightLeg}};
    for (const auto& [name, part] : parts) {
        auto* image = AddPicture(name, figure, 0, 0, w, h, FigureArt::Paint(part));
        image->gameObject()->SetActive(whole);
        noosle->bodyPartsInOrder.emplace_back(image->gameObject());
    }
    // The counter has to agree with the parts that are active: a figure built whole already shows
    // them all, while a hidden one keeps the component's starting count.
    if (whole) noosle->showingParts = Noosle::BODY_PARTS_COUNT;
    return noosle;
}

// A key: its face, its character, its KeyButton; a press disables it and tells the controller.
void AddKey(Transform* grid, const std::string& character, float x, float y, NoosleGameController* controller) {
    auto* rt = Place("Key_" + character, grid, x, y, kKeyW, kKeyH);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(kKeyFace);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    // A used key turns grey and stays readable.
    button->colors.disabledColor = Color(0.62f, 0.62f, 0.66f, 1.0f);
    AddText(Fill("Text", rt), character, 30, kKeyText);
    auto* key = rt->gameObject()->AddComponent<KeyButton>();
    key->character = character;
    button->onClick.AddPersistentListener(engine::Ref<KeyButton>(key), &KeyButton::OnKeyPress);
    // The lambda holds its own copy of the character, since the press comes long after this
    // function's reference parameter is gone.
    button->onClick.AddPersistentListener(engine::Ref<NoosleGameController>(controller),
                                          [character](NoosleGameController* c) { c->OnKey(character); });
}

GameObject* BuildGrid(const std::string& name, Transform* parent, const std::vector<std::string>& keys, int perRow,
                      NoosleGameController* controller) {
    // Each key brings one gap with it and the last gap is taken off again, as no key follows it.
    const float w = static_cast<float>(perRow) * (kKeyW + kKeyGap) - kKeyGap;
    // Rounds up, so a part-filled last row still counts: 27 letters at 9 per row give 35 / 9 = 3
    // rows, and 16 characters at 8 per row give 23 / 8 = 2. perRow must be above zero.
    const int rows = (static_cast<int>(keys.size()) + perRow - 1) / perRow;
    const float h = static_cast<float>(rows) * (kKeyH + kKeyGap) - kKeyGap;
    auto* grid = Place(name, parent, kGridX, kGridY, w, h);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Remainder and quotient are taken as integers before the cast; a float division would put
        // keys between rows. Index 10 at 9 per row is column 1, row 1, so "K" lands at x 67, y 51
        // inside the grid.
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        AddKey(grid, keys[i], column * (kKeyW + kKeyGap), row * (kKeyH + kKeyGap), controller);
    }
    return grid->gameObject();
}

// A caption over a value in a small card ("Score" over the number).
engine::ui::Text* AddCounter(const std::string& name, Transform* parent, float x, float y, const std::string& key,
                             const std::string& value) {
    auto* card = Place(name, parent, x, y, 140, 76);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kCard);
    FitText(AddLocalized(Place("Caption", card, 4, 2, 132, 28), key, 20, Color::White()), 12);
    // Returns the value's text, the part that changes during play. Its parent is the card, which
    // BuildGameUI relies on to find the timer's panel.
    return AddText(Place("Value", card, 4, 30, 132, 44), value, 34, Color::White());
}

void BuildTutorial(Transform* root, NoosleGameController* controller) {
    engine::Ref<NoosleGameController> self(controller);
    GameObject* tutorial = Panel("Tutorial", root);
    controller->Tutorial = tutorial;
    AddText(Place("Title", tutorial->transform(), 80, 20, 800, 70), "Noosle", 52, Color::White());
    // The tutorial's figure is a mere illustration, so the result is dropped; the controller's
    // figure comes from BuildGameUI.
    BuildFigure(tutorial->transform(), 80, 110, 200, 250, true);
    auto* howTo = AddLocalized(Place("HowToPlay", tutorial->transform(), 320, 110, 560, 250), "noosle_tutorial", 28,
                               Color::White(), TextAnchor::MiddleLeft);
    FitText(howTo, 16);
    AddButton("NextButton", tutorial->transform(), 340, 400, 280, 80, "noosle_next", kGreen)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnShowInstructions);
    AddButton("ExitButton", tutorial->transform(), 20, 464, 160, 56, "noosle_exit", kGrey)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnExit);
    // Switched off once its children are in place; the same holds for the instructions and the
    // play screen.
    tutorial->SetActive(false);
}

void BuildInstructions(Transform* root, NoosleGameController* controller) {
    engine::Ref<NoosleGameController> self(controller);
    GameObject* instructions = Panel("GameInstructions", root);
    controller->GameInstructions = instructions;
    // Starts empty because the description comes with the resource. Its length is unknown here,
    // hence the fitting from 34 down to 16.
    controller->instructionsText =
        AddText(Place("InstructionsText", instructions->transform(), 80, 40, 800, 310), "", 34, Color::White());
    FitText(controller->instructionsText.Get(), 16);
    AddButton("PlayButton", instructions->transform(), 340, 380, 280, 80, "noosle_play", kGreen)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnPlay);
    AddButton("ExitButton", instructions->transform(), 20, 464, 160, 56, "noosle_exit", kGrey)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnExit);
    instructions->SetActive(false);
}

// A tappable picture: the frame carries the InspectableImage and the tap, the image fills it.
InspectableImage* BuildQuestionPicture(Transform* parent, NoosleGameController* controller,
                                       const std::shared_ptr<engine::media::Sprite>& placeholder) {
    constexpr float w = 260.0f;
    constexpr float h = 200.0f;
    auto* frame = Place("QuestionImageFrame", parent, 16, 94, w, h);
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    // The card is both the background behind the picture and the surface that receives the tap.
    hit->SetColor(kCard);
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    auto* image = Fill("QuestionImage", frame)->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    // Without this the picture, which fills the frame, would catch the tap in place of the frame's
    // button.
    image->raycastTarget = false;
    image->SetSprite(placeholder);
    // Sits in the bottom right corner with a margin of 4: x is 260 - 48 = 212, and 212 + 44 = 256
    // of 260.
    auto* icon = Place("InspectorIcon", frame, w - 48.0f, h - 48.0f, 44.0f, 44.0f);
    auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
    iconImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.7f));
    iconImage->raycastTarget = false;
    AddText(Fill("Text", icon), "+", 32, Color::White());
    // Hidden at first, as the frame holds just the placeholder and there is nothing to enlarge
    // yet.
    icon->gameObject()->SetActive(false);
    inspectable->image = image;
    // The same sprite serves as the starting picture and as the default, so a question without a
    // picture looks like the fresh screen.
    inspectable->defaultImage = placeholder;
    inspectable->inspectorIcon = icon->gameObject();
    controller->questionImage = image;
    return inspectable;
}

InspectableImage* BuildGameUI(Transform* root, NoosleGameController* controller,
                              const std::shared_ptr<engine::media::Sprite>& placeholder) {
    engine::Ref<NoosleGameController> self(controller);
    GameObject* play = Panel("GameUI", root);
    controller->GameUI = play;
    Transform* ui = play->transform();
    controller->questionText = AddText(Place("QuestionText", ui, 16, 8, 620, 76), "", 32, Color::White());
    FitText(controller->questionText.Get(), 16);
    controller->scoreText = AddCounter("ScorePanel", ui, 648, 8, "noosle_score", "0");
    auto* timerText = AddCounter("TimerPanel", ui, 802, 8, "noosle_time", "05:00");
    // The value's parent is the "TimerPanel" card, so the timer component sits on the card and not
    // on the text it writes.
    auto* zk = timerText->transform()->parent()->gameObject()->AddComponent<ZKTimer>();
    // 300 seconds is the "05:00" the counter starts with; change the two together.
    zk->timerSeconds = 300.0f;
    zk->timerText = timerText;
    controller->timer = zk;

    InspectableImage* picture = BuildQuestionPicture(ui, controller, placeholder);
    // Built with its parts hidden, since a question starts with an empty frame.
    controller->noosle = BuildFigure(ui, 300, 92, 168, 210, false);

    auto* result = Place("AnswerResult", ui, 540, 120, 150, 150);
    auto* flash = result->gameObject()->AddComponent<AnswerResult>();
    auto* right = AddPicture("Correct", result, 0, 0, 150, 150, FigureArt::RightMark());
    auto* wrong = AddPicture("Incorrect", result, 0, 0, 150, 150, FigureArt::WrongMark());
    // The two marks share one box, so both start inactive and the flash can show one at a time.
    right->gameObject()->SetActive(false);
    wrong->gameObject()->SetActive(false);
    flash->correctAnswer = right->gameObject();
    flash->incorrectAnswer = wrong->gameObject();
    controller->answerResult = flash;

    auto* answerRect = Place("PlayerAnswer", ui, 16, 308, 928, 72);
    controller->playerAnswerText = AddText(answerRect, "", 52, Color::White());
    auto* slots = answerRect->gameObject()->AddComponent<AnswerSlots>();
    slots->source = controller->playerAnswerText;
    // Width and height repeat the size of the PlayerAnswer rectangle, 928 by 72, and have to
    // follow it when it changes.
    slots->width = 928.0f;
    slots->height = 72.0f;

    controller->LettersGrid = BuildGrid("LettersGrid", ui, NoosleScene::LetterKeys(), 9, controller);
    controller->NumbersGrid = BuildGrid("NumbersGrid", ui, NoosleScene::NumberKeys(), 8, controller);
    // Play opens on the letters; the number grid occupies the same place and would cover them.
    controller->NumbersGrid->SetActive(false);

    // The four buttons form two columns right of the grid: 632 + 150 + 12 = 794, and 794 + 150 =
    // 944, which leaves the same margin of 16 as on the left.
    AddButton("LettersButton", ui, 632, 388, 150, 70, "ABC", kBlue, true)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnShowLettersGrid);
    AddButton("NumbersButton", ui, 632, 464, 150, 70, "123 ÁÉ", kBlue, true)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnShowNumbersGrid);
    AddButton("ReplayButton", ui, 794, 388, 150, 70, "noosle_replay", kGreen)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnReplay);
    AddButton("ExitButton", ui, 794, 464, 150, 70, "noosle_exit", kGrey)
        ->onClick.AddPersistentListener(self, &NoosleGameController::OnExit);
    play->SetActive(false);
    return picture;
}

void BuildPopups(Transform* root, NoosleGameController* controller, InspectableImage* picture) {
    engine::Ref<NoosleGameController> self(controller);
    auto* inspector = ImageInspectorPopup::Build(root);
    auto* message = PopUpMessage::Build(root);
    // Closing the message leaves the game, as its button goes straight to the controller's exit.
    message->button->onClick.AddPersistentListener(self, &NoosleGameController::OnExit);
    controller->popUpMessage = message;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root);
    // Set outside the null check below, so tapping to enlarge works even when there is no linker.
    picture->inspectorPopup = inspector;
    if (linker != nullptr) {
        linker->ImageInspectorPopup = inspector->gameObject();
        // With no linker or no widget in it the field stays empty, which the controller reads as
        // the hub's widget of the current scene.
        if (linker->LoadingWidget) controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
}

}  // namespace

const std::vector<std::string>& NoosleScene::LetterKeys() {
    // Made once at the first call and kept, so the returned reference stays valid. The entries are
    // strings and not chars because "Ñ" takes more than one byte in UTF-8. The 27 letters fill
    // three rows of nine exactly.
    static const std::vector<std::string> keys = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                                  "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    return keys;
}

const std::vector<std::string>& NoosleScene::NumberKeys() {
    // The accented vowels are keys of their own, apart from the plain letters; with the ten digits
    // they make 16, two full rows of eight.
    static const std::vector<std::string> keys = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                  "8", "9", "Á", "É", "Í", "Ó", "Ú", "Ü"};
    return keys;
}

void NoosleScene::Register(Wiring wiring) {
    // The closure owns the wiring, so the caller's object may go away. It is handed to Build by
    // const reference and stays intact for the next time the scene is loaded.
    engine::SceneManager::RegisterScene(NoosleGameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

NoosleGameController* NoosleScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    GameObject* controllerObject = GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<NoosleGameController>();
    auto* soundPlayer = GameObject::Create("SoundPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    // Keeps the source silent when the scene opens; sounds start when the controller asks for
    // them.
    soundPlayer->playOnAwake = false;
    controller->soundPlayer = soundPlayer;
    controller->session = Games::GameSession(NoosleGameController::kSceneName, wiring);

    // Shown where a question has no picture: draws nothing over the card.
    const auto noPicture = UI::UiLayout::SolidSprite(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Placed first, so it lies under everything else and fills the screen while the three panels
    // are inactive.
    Panel("Background", root);
    BuildTutorial(root, controller);
    BuildInstructions(root, controller);
    InspectableImage* picture = BuildGameUI(root, controller, noPicture);
    BuildPopups(root, controller, picture);
    return controller;
}

}  // namespace ZeltorKorvo::Noosle
