/*
 * Builds the portrait race scene in code and wires it to one GameManager. Register stores a
 * builder with the scene manager; Build makes the manager with its session and audio, then the 3D
 * world, then the canvas. Each screen is made by a function of its own, which leaves it hidden and
 * writes the objects the game needs later into the manager's fields. Taps go the other way, from
 * button listeners into GameManager's methods. The manager must exist before the screens, and the
 * screens before the last steps of Build.
 */
#include "src/games/kartlane/kartlane_scene.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/data/api_game_ids.h"
#include "src/games/kartlane/button_image.h"
#include "src/games/kartlane/header_color.h"
#include "src/games/kartlane/kartlane_animations.h"
#include "src/games/kartlane/sliding_panel.h"
#include "src/games/kartlane/white_animated_bg.h"
#include "src/games/shell/game_logo_painter.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/kartlane_world.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

// Cards are opaque: nothing of the race shows through their texts.
const Color kCard(0.08f, 0.12f, 0.32f, 1.0f);
const Color kGreen(0.12f, 0.55f, 0.22f, 1.0f);
const Color kBlue(0.16f, 0.36f, 0.80f, 1.0f);
const Color kGrey(0.36f, 0.36f, 0.46f, 1.0f);
const Color kYellow(1.0f, 0.85f, 0.15f, 1.0f);
const Color kNavy(0.1f, 0.1f, 0.3f, 1.0f);
const Color kRed(0.62f, 0.18f, 0.16f, 1.0f);

// Coordinates count from the parent's left edge and down from its top. A nested box starts again
// at 0: a card at (10, 10) in a backdrop at (10, 590) lands at (20, 600) on the panel.
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

engine::ui::Image* Box(const std::string& name, Transform* parent, float x, float y, float w, float h, const Color& c) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(c);
    return image;
}

// The size is an upper limit: best fit shrinks a long text, down to 12 at the least, so
// translations and questions of unknown length can share one layout.
engine::ui::Text* Text(const std::string& name, Transform* parent, float x, float y, float w, float h,
                       const std::string& value, int size, const Color& colour = Color::White(),
                       TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* text = UI::UiLayout::AddText(Place(name, parent, x, y, w, h), value, size, anchor, colour);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    text->resizeTextMaxSize = size;
    return text;
}

// A picture that a tap enlarges in the scene's inspector: the frame "<name>Frame" takes
// the tap, "<name>" inside it shows the picture and a "+" corner badge says it can grow.
engine::ui::Image* Inspectable(const std::string& name, Transform* parent, float x, float y, float w, float h,
                               engine::Ref<InspectableImage>& out) {
    auto* frame = Place(name + "Frame", parent, x, y, w, h);
    // The image is fully transparent: it gives the button an area to hit without covering
    // anything.
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    hit->SetColor(Color(1, 1, 1, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    auto* picture = Box(name, frame, 0, 0, w, h, Color::White());
    picture->preserveAspect = true;
    // The picture lets the pointer through, so the tap lands on the frame that carries the button.
    picture->raycastTarget = false;
    inspectable->image = picture;
    auto* icon = Box("InspectorIcon", frame, w - 44, h - 44, 44, 44, Color(0, 0, 0, 0.7f));
    icon->raycastTarget = false;
    Text("Text", icon->transform(), 0, 0, 44, 44, "+", 30);
    icon->gameObject()->SetActive(false);
    inspectable->inspectorIcon = icon->gameObject();
    // Handed out because the popup is made later: Build sets inspectorPopup once the screens
    // stand.
    out = inspectable;
    return picture;
}

engine::ui::Text* Localized(const std::string& name, Transform* parent, float x, float y, float w, float h,
                            const std::string& key, int size, const Color& colour = Color::White(),
                            TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* text = Text(name, parent, x, y, w, h, key, size, colour, anchor);
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// The action is either a member function of GameManager or a callable taking a GameManager
// pointer; the listener supplies the manager. The caption is a translation key unless literal is
// true, which the plus, minus and arrow buttons use to show their signs as written.
template <typename F>
engine::ui::Button* Button(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           const std::string& caption, const Color& fill, GameManager* manager, F action,
                           bool literal = false) {
    auto* image = Box(name, parent, x, y, w, h, fill);
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (literal) Text("Text", image->transform(), 4, 4, w - 8, h - 8, caption, 30);
    else Localized("Text", image->transform(), 4, 4, w - 8, h - 8, caption, 28);
    button->onClick.AddPersistentListener(engine::Ref<GameManager>(manager), action);
    return button;
}

GameObject* Panel(const std::string& name, Transform* root, const Color& c) {
    auto* rt = UI::UiLayout::Fill(name, root);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(c);
    return rt->gameObject();
}

// Builds the title stage and the three pages into one panel. The pieces are handed to the manager
// one by one, so it can show, move or hide each of them separately.
void BuildCustomisation(Transform* root, GameManager* m) {
    GameObject* panel = Panel("Customisation", root, Color(0, 0, 0, 0));
    m->customisationPanel = panel;
    Transform* p = panel->transform();
    // The title stage: the game's logo and the play button.
    auto* logo = Box("GameLogo", p, 120, 130, 300, 330, kCard);
    auto* picture = Box("Logo", logo->transform(), 40, 20, 220, 220, Color::White());
    picture->SetSprite(UI::GameLogoPainter::Paint(APIGameIDs::kartlane, Color(0.85f, 0.2f, 0.16f, 1.0f)));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    Text("Name", logo->transform(), 10, 250, 280, 66, "Kartlane", 48, kYellow);
    m->gameLogo = logo->gameObject();
    KartlaneAnimations::AddExit(logo->gameObject(), "Exit", -700.0f);
    auto* play = Button("PlayButton", p, 120, 790, 300, 100, "kart_lane_play", kGreen, m,
                        &GameManager::BeginCharacterCustomization);
    m->playButton = play->gameObject();
    KartlaneAnimations::AddExit(play->gameObject(), "Exit", 400.0f);
    // The title's way back to the game list.
    auto* leave = Button("ExitButton", p, 20, 20, 180, 76, "kart_lane_exit", kRed, m, &GameManager::ExitGame);
    m->titleExitButton = leave->gameObject();

    // What the play button brings in: the flag with the title, and the white backdrop
    // rising behind the pages' card.
    GameObject* flag = Place("Flag", p, 0, 0, KartlaneScene::kWidth, 160)->gameObject();
    // Header, band and checkers stack without gaps: 20 + 90 = 110 starts the band, 110 + 14 = 124
    // the checkers. Changing one height means moving what lies below.
    Box("Header", flag->transform(), 20, 20, 500, 90, kCard);
    auto* band = Box("ColorBand", flag->transform(), 20, 110, 500, 14, HeaderColor::kDefaultColor);
    m->customisationHeader = band->gameObject()->AddComponent<HeaderColor>();
    auto* checkers = Box("Checkers", flag->transform(), 20, 124, 500, 24, Color::White());
    checkers->SetSprite(KartlanePictures::CheckeredFlag());
    m->bgFlag = flag;
    // The title hangs on the panel, not on the flag, so hiding or moving the flag doesn't carry it
    // along.
    m->customisationTitle = Localized("Title", p, 30, 28, 480, 74, "kart_lane_customise", 40)->gameObject();
    auto* backdrop = Box("WhiteBG", p, 10, 590, 520, 270, Color(1, 1, 1, 0.9f));
    Box("Card", backdrop->transform(), 10, 10, 500, 250, kCard);
    auto* white = backdrop->gameObject()->AddComponent<WhiteAnimatedBG>();
    white->animator = KartlaneAnimations::AddRise(backdrop->gameObject(), 420.0f);
    m->whiteAnimatedBG = white;

    // The three pages lie on the same spot, exactly over the backdrop's card, so only one can be
    // read at a time.
    GameObject* colour = Place("ColorPage", p, 20, 600, 500, 250)->gameObject();
    Localized("Caption", colour->transform(), 10, 8, 480, 50, "kart_lane_colour", 30);
    // Two rows of four swatches; CarColors needs at least eight entries. Swatch 5 is column 1 of
    // row 1: x = 30 + 115 = 145, y = 70 + 85 = 155.
    for (int i = 0; i < 8; ++i) {
        const float x = 30.0f + static_cast<float>(i % 4) * 115.0f;
        const float y = 70.0f + static_cast<float>(i / 4) * 85.0f;
        auto* b = Box("Color_" + std::to_string(i), colour->transform(), x, y, 95, 70, m->CarColors[static_cast<std::size_t>(i)]);
        auto* button = b->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = b;
        // The index is captured by value: the click comes after the loop has ended, and each
        // swatch must report its own number.
        button->onClick.AddPersistentListener(engine::Ref<GameManager>(m), [i](GameManager* g) { g->OnColor(i); });
    }

    GameObject* number = Place("NumberPage", p, 20, 600, 500, 250)->gameObject();
    Transform* n = number->transform();
    Localized("Caption", n, 10, 8, 480, 50, "kart_lane_number", 30);
    m->carNumberText = Text("Digits", n, 170, 95, 160, 90, "01", 72, kYellow);
    // OnNumber's first argument picks the digit, true for the ones and false for the tens; the
    // second is true for up. The last true is Button's literal, so the sign isn't looked up as a
    // key.
    Button("TensUp", n, 40, 70, 110, 60, "+", kBlue, m, [](GameManager* g) { g->OnNumber(false, true); }, true);
    Button("TensDown", n, 40, 150, 110, 60, "-", kBlue, m, [](GameManager* g) { g->OnNumber(false, false); }, true);
    Button("OnesUp", n, 350, 70, 110, 60, "+", kBlue, m, [](GameManager* g) { g->OnNumber(true, true); }, true);
    Button("OnesDown", n, 350, 150, 110, 60, "-", kBlue, m, [](GameManager* g) { g->OnNumber(true, false); }, true);

    GameObject* eyes = Place("EyePage", p, 20, 600, 500, 250)->gameObject();
    Transform* e = eyes->transform();
    Localized("Caption", e, 10, 8, 480, 50, "kart_lane_eyes", 30);
    m->eyeImage = Box("EyePicture", e, 150, 60, 200, 100, Color::White());
    // eyeImages must already be filled when this runs. This picture and the text "1 / 10" below
    // describe the same starting choice, and the 10 is typed by hand, so it has to follow
    // kEyeTypes.
    m->eyeImage->SetSprite(m->eyeImages[0]);
    m->eyeImage->preserveAspect = true;
    m->eyeImage->raycastTarget = false;
    m->eyeText = Text("EyeType", e, 170, 170, 160, 50, "1 / 10", 30);
    Button("EyePrev", e, 40, 90, 100, 70, "<", kBlue, m, [](GameManager* g) { g->OnEyes(false); }, true);
    Button("EyeNext", e, 360, 90, 100, 70, ">", kBlue, m, [](GameManager* g) { g->OnEyes(true); }, true);
    // Index 0 is the colour, 1 the number, 2 the eyes. A page added to this list also gets its
    // slides from the loop below.
    m->customisationPages = {engine::Ref<GameObject>(colour), engine::Ref<GameObject>(number), engine::Ref<GameObject>(eyes)};
    for (auto& page : m->customisationPages) {
        KartlaneAnimations::AddPageSlides(page.Get(), KartlaneScene::kWidth);
        page->AddComponent<SlidingPanel>();
    }

    auto* back = Button("BackButton", p, 20, 866, 240, 76, "kart_lane_back", kGrey, m, &GameManager::OnPrevPanel);
    auto* next = Button("NextButton", p, 280, 866, 240, 76, "kart_lane_next", kGreen, m, &GameManager::OnNextPanel);
    for (auto* button : {back, next}) {
        KartlaneAnimations::AddExit(button->gameObject(), "NextButonOutro", 200.0f);
        button->gameObject()->AddComponent<SlidingPanel>();
    }
    m->backButton = back->gameObject();
    m->nextButton = next->gameObject();

    // The dialog is a child of the customisation panel and disappears with it. It is also switched
    // off by itself below, so activating the panel doesn't open it.
    GameObject* confirm = Panel("ConfirmDialog", p, Color(0, 0, 0, 0.6f));
    Box("Card", confirm->transform(), 40, 560, 460, 300, kCard);
    Localized("Message", confirm->transform(), 60, 580, 420, 110, "kart_lane_ready", 36);
    Button("StartButton", confirm->transform(), 70, 710, 400, 80, "kart_lane_race", kGreen, m, &GameManager::StartRace);
    Button("BackButton", confirm->transform(), 170, 800, 200, 50, "kart_lane_back", kGrey, m, &GameManager::OnBackFromConfirm);
    m->confirmDialog = confirm;
    confirm->SetActive(false);
    KartlaneAnimations::AddFades(panel);
    panel->AddComponent<SlidingPanel>();
    panel->SetActive(false);
}

// A band in the player's kart colour along the top of a card.
void HeaderBand(Transform* parent, float x, float y, float w) {
    auto* band = Box("ColorBand", parent, x, y, w, 12, HeaderColor::kDefaultColor);
    band->raycastTarget = false;
    band->gameObject()->AddComponent<HeaderColor>();
}

// Later siblings are drawn over earlier ones, so the opaque card has to come first or it would
// cover the texts. Title and description start empty and are reached through the manager's fields.
void BuildInstructions(Transform* root, GameManager* m) {
    GameObject* panel = Panel("Instructions", root, Color(0, 0, 0, 0.35f));
    m->instructionsPanel = panel;
    Transform* p = panel->transform();
    Box("Card", p, 30, 120, 480, 700, kCard);
    HeaderBand(p, 30, 120, 480);
    m->titleText = Text("Title", p, 50, 140, 440, 80, "", 40, kYellow);
    m->descriptionText = Text("Description", p, 50, 225, 440, 90, "", 28);
    m->resourceImage = Inspectable("Picture", p, 170, 320, 200, 130, m->resourceInspectable);
    // The controls hint: a finger swiping between two arrows, and the words.
    Box("HintLeft", p, 110, 470, 90, 60, kBlue);
    Text("HintLeftArrow", p, 110, 470, 90, 60, "<", 44);
    Box("HintRight", p, 340, 470, 90, 60, kBlue);
    Text("HintRightArrow", p, 340, 470, 90, 60, ">", 44);
    Box("HintFinger", p, 245, 455, 50, 90, Color(1.0f, 0.8f, 0.65f, 1));
    Localized("Controls", p, 50, 560, 440, 120, "kart_lane_instruction_1", 28);
    Button("ExitButton", p, 50, 710, 170, 86, "kart_lane_exit", kRed, m, &GameManager::ExitGame);
    // Begins the countdown, while the confirm dialog's button of the same name calls StartRace:
    // look at the parent before changing either.
    Button("StartButton", p, 240, 710, 250, 86, "kart_lane_start", kGreen, m, &GameManager::BeginCountdown);
    KartlaneAnimations::AddFades(panel);
    panel->AddComponent<SlidingPanel>();
    panel->SetActive(false);
}

// Builds three things that can be shown apart: the HUD, the question strip and the pause button.
// The last two hang on the root, so hiding the HUD leaves them alone. They share the top row: the
// strip ends at 10 + 450 = 460, the button starts at 466.
void BuildHud(Transform* root, GameManager* m) {
    GameObject* hud = Place("HUD", root, 0, 0, KartlaneScene::kWidth, KartlaneScene::kHeight)->gameObject();
    m->hud = hud;
    Transform* h = hud->transform();
    Box("PlaceCard", h, 10, 130, 110, 110, kCard);
    Localized("PlaceCaption", h, 14, 134, 102, 34, "kart_lane_place", 22);
    m->placeText = Text("Place", h, 14, 168, 102, 68, "8", 56, kYellow);
    auto* bar = Place("Minimap", h, 490, 180, 40, 560);
    Box("Road", bar, 14, 0, 12, 560, Color(0.2f, 0.2f, 0.25f, 0.9f));
    Box("Finish", bar, 0, 0, 40, 10, Color::White());
    // The range of the markers: the finish is at y = 0 and they start at 540, near the bar's
    // bottom. minimapHeight repeats that starting y, so both have to change together.
    m->minimapTop = 0.0f;
    m->minimapHeight = 540.0f;
    // Made from 7 down to 0, so Marker_0 is the last child and is drawn over the others where they
    // meet. It is larger, yet all share the road's centre line: 4 + 32 / 2 = 20 and 8 + 24 / 2 =
    // 20, the middle of the 40 wide bar.
    for (int i = 7; i >= 0; --i) {
        auto* marker = Box("Marker_" + std::to_string(i), bar, i == 0 ? 4 : 8, 540, i == 0 ? 32 : 24, i == 0 ? 32 : 24,
                           Color::White());
        m->minimapMarkers[static_cast<std::size_t>(i)] = marker->gameObject();
    }
    // Sized first because the loop writes by index; entry i is the Image of minimapMarkers[i].
    m->markerImages.resize(8);
    for (int i = 0; i < 8; ++i) {
        m->markerImages[static_cast<std::size_t>(i)] =
            m->minimapMarkers[static_cast<std::size_t>(i)]->GetComponent<engine::ui::Image>();
    }
    hud->SetActive(false);

    GameObject* strip = Place("QuestionStrip", root, 10, 10, 450, 110)->gameObject();
    strip->AddComponent<engine::ui::Image>()->SetColor(kCard);
    m->questionStrip = strip;
    m->stripQuestion = Text("Question", strip->transform(), 10, 4, 430, 50, "", 28);
    Box("LetterBadge", strip->transform(), 10, 58, 46, 46, kYellow);
    m->stripLetter = Text("Letter", strip->transform(), 10, 58, 46, 46, "", 32, kNavy);
    m->stripAnswer = Text("Answer", strip->transform(), 66, 58, 374, 46, "", 28, Color::White(), TextAnchor::MiddleLeft);
    strip->SetActive(false);

    // The pause button is a picture: two bars, lit up under the pointer, yellow when pressed.
    const auto faces = KartlanePictures::PauseFaces();
    auto* face = Box("PauseButton", root, 466, 10, 64, 64, Color::White());
    // Set directly so the button has a face before any pointer event; ButtonImage holds the same
    // one as normal.
    face->SetSprite(faces[0]);
    auto* pause = face->gameObject()->AddComponent<engine::ui::Button>();
    pause->targetGraphic = face;
    pause->onClick.AddPersistentListener(engine::Ref<GameManager>(m), &GameManager::PauseGame);
    auto* swap = face->gameObject()->AddComponent<ButtonImage>();
    swap->normalImage = faces[0];
    swap->highlightedImage = faces[1];
    swap->pressedImage = faces[2];
    m->pauseButton = face->gameObject();
    face->gameObject()->SetActive(false);
}

// A band 200 high with no image of its own, unlike the full-screen panels, so it doesn't dim the
// race.
void BuildCountdown(Transform* root, GameManager* m) {
    GameObject* panel = Place("Countdown", root, 0, 300, KartlaneScene::kWidth, 200)->gameObject();
    m->countdownPanel = panel;
    m->countdownText = Text("Text", panel->transform(), 20, 0, 500, 200, "", 110, kYellow);
    panel->SetActive(false);
}

// The texts start empty and are reached through the manager; popupAnswers and popupRows share the
// answer's index. The question ends at x = 350, which leaves room for the picture at 360.
void BuildQuestionPopup(Transform* root, GameManager* m) {
    GameObject* panel = Panel("QuestionPopup", root, Color(0, 0, 0, 0.55f));
    m->questionPopup = panel;
    Transform* p = panel->transform();
    Box("Card", p, 30, 150, 480, 680, kCard);
    HeaderBand(p, 30, 150, 480);
    m->popupTitle = Text("Title", p, 50, 165, 440, 60, "", 36, kYellow);
    m->popupQuestion = Text("Question", p, 50, 225, 300, 160, "", 34);
    m->questionImage = Inspectable("Picture", p, 360, 235, 130, 140, m->questionInspectable);
    const Color badge[] = {{0.9f, 0.3f, 0.25f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.95f, 0.6f, 0.1f, 1}};
    // Rows are 80 apart and 70 high: the last starts at 395 + 240 = 635 and ends at 705, above the
    // continue button at 730.
    for (int i = 0; i < 4; ++i) {
        auto* row = Place(std::string("Row") + AnswerLetters::Letter(i), p, 50, 395.0f + static_cast<float>(i) * 80.0f, 440, 70);
        row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1, 1, 1, 0.12f));
        Box("Badge", row, 6, 6, 58, 58, badge[i]);
        // Dark letters on the light green and orange badges, white on the others.
        Text("Letter", row, 6, 6, 58, 58, AnswerLetters::Letter(i), 36, i >= 2 ? kNavy : Color::White());
        m->popupAnswers[static_cast<std::size_t>(i)] = Text("Answer", row, 76, 4, 356, 62, "", 28, Color::White(), TextAnchor::MiddleLeft);
        m->popupRows[static_cast<std::size_t>(i)] = row->gameObject();
    }
    Button("ContinueButton", p, 120, 730, 300, 80, "kart_lane_continue", kGreen, m, &GameManager::HideQuestionPopup);
    KartlaneAnimations::AddFades(panel);
    panel->AddComponent<SlidingPanel>();
    panel->SetActive(false);
}

void BuildPause(Transform* root, GameManager* m) {
    GameObject* panel = Panel("PausePanel", root, Color(0, 0, 0, 0.55f));
    m->pausePanel = panel;
    Transform* p = panel->transform();
    Box("Card", p, 30, 200, 480, 656, kCard);
    HeaderBand(p, 30, 200, 480);
    Localized("Title", p, 50, 215, 440, 60, "kart_lane_paused", 40, kYellow);
    m->pauseQuestion = Text("Question", p, 50, 285, 440, 110, "", 30);
    for (int i = 0; i < 4; ++i) {
        const float y = 400.0f + static_cast<float>(i) * 52.0f;
        Text(std::string("Letter") + AnswerLetters::Letter(i), p, 50, y, 50, 48, AnswerLetters::Letter(i), 30, kYellow);
        m->pauseAnswers[static_cast<std::size_t>(i)] = Text(std::string("Answer") + AnswerLetters::Letter(i), p, 110, y, 380, 48, "", 26,
                                                             Color::White(), TextAnchor::MiddleLeft);
    }
    // Bound to the same method as the HUD's pause button, so PauseGame has to serve for both
    // pausing and resuming.
    Button("ResumeButton", p, 60, 640, 250, 80, "kart_lane_resume", kGreen, m, &GameManager::PauseGame);
    Button("MuteButton", p, 330, 640, 150, 80, "kart_lane_mute", kBlue, m, &GameManager::MuteSound);
    // The way out of a race before its end, as every game's pause menu offers.
    Button("ExitButton", p, 60, 736, 420, 80, "kart_lane_exit", kRed, m, &GameManager::ExitGame);
    KartlaneAnimations::AddFades(panel);
    panel->AddComponent<SlidingPanel>();
    panel->SetActive(false);
}

// The trophies are painted once and kept in the manager, so changing the trophy only means
// changing the sprite. The picture starts with index 0 whatever the result. Unlike the question
// and pause panels, this one gets no fades and no SlidingPanel.
void BuildEnd(Transform* root, GameManager* m) {
    GameObject* panel = Panel("EndPanel", root, Color(0, 0, 0, 0.3f));
    m->endPanel = panel;
    Transform* p = panel->transform();
    m->trophyImages = KartlanePictures::Trophies();
    m->trophy = Box("Trophy", p, 170, 200, 200, 256, Color::White());
    m->trophy->SetSprite(m->trophyImages[0]);
    m->trophy->preserveAspect = true;
    m->trophy->raycastTarget = false;
    Localized("Finish", p, 40, 480, 460, 70, "kart_lane_finish", 44, Color::White());
    m->finalPlace = Text("FinalPlace", p, 120, 560, 300, 110, "", 90, kYellow);
    panel->SetActive(false);
}

}  // namespace

// The wiring moves into the stored lambda and is lent to Build by const reference, so it is still
// whole when the scene is built again. The returned manager is dropped here.
void KartlaneScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameManager::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

// The order matters. The session comes first because the audio store and the shared popups take
// their services from it. The manager comes before the screens, which write into it, and the last
// part uses what they left there.
GameManager* KartlaneScene::Build(engine::Scene&, const Wiring& wiring) {
    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->session = Games::GameSession(GameManager::kSceneName, wiring);
    // The one field that Wiring adds to GameDoor, copied to the manager separately.
    manager->reloadGame = wiring.reloadGame;
    manager->audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    manager->audio->store = manager->session.services().store;
    manager->aiManager = managerObject->AddComponent<AICarManager>();
    KartlaneWorld::Build(manager);

    Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);
    // This order is also the layering: the HUD lies lowest, the panels over it, and the popups
    // made further down over them all.
    BuildHud(root, manager);
    BuildCountdown(root, manager);
    BuildCustomisation(root, manager);
    BuildInstructions(root, manager);
    BuildQuestionPopup(root, manager);
    BuildPause(root, manager);
    BuildEnd(root, manager);
    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(engine::Ref<GameManager>(manager), &GameManager::ExitGame);
    manager->popUpMessage = message;
    // Its card is made for a landscape window: narrowed to the portrait one.
    if (auto* card = RectTransform::Cast(message->transform()->Find("Panel"))) card->SetSizeDelta(engine::Vector2(500.0f, 300.0f));
    if (message->message) {
        if (auto* text = RectTransform::Cast(message->message->transform())) text->SetSizeDelta(engine::Vector2(460.0f, 150.0f));
    }
    // The enlarged picture fills most of the portrait screen.
    auto* inspector = ImageInspectorPopup::Build(root);
    // A popup without an image, or an image without a RectTransform, keeps the size it has.
    if (auto* big = inspector->popupImage ? inspector->popupImage->gameObject()->GetComponent<RectTransform>() : nullptr) {
        big->SetSizeDelta(engine::Vector2(500.0f, 700.0f));
    }
    // Both pictures share one popup. BuildInstructions and BuildQuestionPopup must have run by
    // now, since they fill these two references.
    manager->resourceInspectable->inspectorPopup = inspector;
    manager->questionInspectable->inspectorPopup = inspector;
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root, kWidth, kHeight, manager->session.services());
    // Without a linker the manager's loadingWidget is left as it was; the two inspectables above
    // have their popup either way.
    if (linker != nullptr) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) manager->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
    return manager;
}

}  // namespace ZeltorKorvo::Kartlane
