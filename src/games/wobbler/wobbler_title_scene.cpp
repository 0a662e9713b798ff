/*
 * Builds the title screen as a tree of UI objects and binds its buttons to a TitleController.
 * Register stores a builder for the scene; when it runs, Build makes the canvas and the
 * controller, then passes both to the page builders. These write the objects they make into the
 * controller's fields, so the controller has to exist before them. The play section is the one
 * page left active; the others are switched off as they are built and are reached later through
 * those fields.
 */
#include "src/games/wobbler/wobbler_title_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/wobbler/character_card.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/load_scene.h"
#include "src/games/wobbler/wobbler_art.h"
#include "src/games/wobbler/wobbler_rules.h"
#include "src/games/wobbler/wobbler_sound_bank.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

const Color kSky{0.1f, 0.16f, 0.4f, 1.0f};
const Color kCard{0.16f, 0.24f, 0.55f, 1.0f};
const Color kGreen{0.12f, 0.42f, 0.2f, 1.0f};
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

// `size` is an upper limit, not a fixed size: best fit may shrink the text down to 12 to keep it
// inside the rectangle. A localized label uses `text` both as its first content and as the
// LocalizedText key, so a caller passing true must give a key, not a finished sentence.
engine::ui::Text* Label(RectTransform* rt, const std::string& text, int size, bool localized) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, Color::White());
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 12;
    label->resizeTextMaxSize = size;
    if (localized) rt->gameObject()->AddComponent<LocalizedText>()->key = text;
    return label;
}

// Makes a rectangle whose one Image is both the coloured face and the button's target graphic.
// Target is deduced from the object and from the method pointer, so the two must agree: LoadScene
// for the quit button, TitleController for the others.
template <class Target>
engine::ui::Button* Button(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           const std::string& key, Target* target, void (Target::*click)(), const Color& fill = kGreen) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    button->onClick.AddPersistentListener(engine::Ref<Target>(target), click);
    // An empty key leaves the face blank for the caller to fill, as the shop's arrows do with "<"
    // and ">".
    if (!key.empty()) Label(UI::UiLayout::Fill("Text", rt), key, 28, true);
    return button;
}

// `balance` is an output: it receives the text made inside the badge, which Build then stores as
// the controller's coinAmount. Quit is bound to `menuLoader` and the other buttons to `title`, so
// both must exist before this runs.
void BuildPlaySection(Transform* root, TitleController* title, LoadScene* menuLoader, engine::ui::Text*& balance) {
    auto* play = UI::UiLayout::Fill("PlaySection", root);
    Label(Place("Title", play, 180, 40, 600, 110), "Wobbler", 72, false);
    auto* hero = Place("Hero", play, 420, 150, 120, 144)->gameObject()->AddComponent<engine::ui::Image>();
    hero->SetSprite(WobblerArt::Player());
    hero->raycastTarget = false;
    Button("PlayButton", play, 330, 320, 300, 70, "wobbler_title_play", title, &TitleController::ShowHowToPlay);
    Button("ShopButton", play, 330, 406, 300, 70, "wobbler_title_shop", title, &TitleController::ShopBtn_Onclick);
    Button("FeedbackButton", play, 20, 466, 200, 56, "wobbler_title_feedback", title,
           &TitleController::OnFeedbackButtonClick, kCard);
    Button("QuitButton", play, 740, 466, 200, 56, "wobbler_menu", menuLoader, &LoadScene::LoadMenuRequest, kCard);
    auto* badge = Place("Balance", play, 760, 16, 184, 56);
    badge->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kCard);
    auto* coin = Place("CoinIcon", badge, 8, 8, 40, 40)->gameObject()->AddComponent<engine::ui::Image>();
    coin->SetSprite(WobblerArt::CoinIcon());
    coin->raycastTarget = false;
    balance = Label(Place("CoinText", badge, 54, 4, 122, 48), "0", 30, false);
    title->playSection = play->gameObject();
}

// Before the game: how the player flies, with the way on into the game and the way back.
void BuildHowToPlay(Transform* root, TitleController* title) {
    auto* page = UI::UiLayout::Fill("HowToPlay", root);
    page->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kSky);
    Label(Place("Title", page, 180, 30, 600, 80), "wobbler_how_to_play_title", 56, true);
    auto* hero = Place("Hero", page, 70, 150, 150, 180)->gameObject()->AddComponent<engine::ui::Image>();
    hero->SetSprite(WobblerArt::Player());
    hero->preserveAspect = true;
    hero->raycastTarget = false;
    auto* text = Label(Place("Text", page, 250, 130, 660, 250), "wobbler_how_to_play", 32, true);
    // Label centres its text; this is a longer passage, so the alignment is changed after the
    // call.
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    Button("StartButton", page, 330, 420, 300, 80, "wobbler_start", title, &TitleController::PlayGameBtn_Onclick);
    Button("BackButton", page, 20, 440, 200, 64, "wobbler_back", title, &TitleController::MenuBtn_Onclick, kCard);
    page->gameObject()->SetActive(false);
    title->howToPlay = page->gameObject();
}

// `portrait`: the player's picture, one for every card (each card tints it in its suit).
void BuildCard(Transform* strip, TitleController* title, int n, const WobblerArt::SpritePtr& portrait) {
    // Cards count from 1 and the arrays from 0, so card 8 has checkedCharacter[7]. Card 1 has no
    // price or owned badge, so characterPrice and availableCharacter are shifted one further: card
    // 8 has index 6 there.
    const auto i = static_cast<std::size_t>(n - 1);
    // Cards 200 wide at a step of 220 leave gaps of 20: card 8 starts at 1560 and ends at 1760, 20
    // short of the strip's width of 1780. A new step or number of cards needs a new strip width.
    auto* card = Place("Card" + std::to_string(n), strip, 20.0f + 220.0f * static_cast<float>(n - 1), 10, 200, 260);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kCard);
    auto* button = card->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = card->gameObject()->GetComponent<engine::ui::Image>();
    auto* script = card->gameObject()->AddComponent<CharacterCard>();
    script->price = WobblerRules::CharacterPrice(n);
    script->title = title;
    button->onClick.AddPersistentListener(engine::Ref<CharacterCard>(script), &CharacterCard::OnClick);
    auto* picture = Place("Picture", card, 50, 20, 100, 120)->gameObject()->AddComponent<engine::ui::Image>();
    picture->SetSprite(portrait);
    picture->SetColor(WobblerArt::SuitColour(n));
    picture->raycastTarget = false;
    auto* check = Place("Check", card, 150, 8, 44, 44);
    check->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kGreen);
    Label(UI::UiLayout::Fill("Text", check), "OK", 20, false);
    check->gameObject()->SetActive(false);
    title->checkedCharacter[i] = check->gameObject();
    // From here on i - 1 is used as an index; for card 1 it would wrap round to the largest
    // std::size_t.
    if (n == 1) return;
    auto* price = Place("Price", card, 20, 190, 160, 52);
    price->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.45f, 0.3f, 0.02f, 1.0f));
    Label(UI::UiLayout::Fill("Text", price), std::to_string(script->price), 28, false);
    title->characterPrice[i - 1] = price->gameObject();
    // Takes the same rectangle as the price, so only one of the two should be active at a time.
    // Each card starts with the price showing.
    auto* owned = Place("Owned", card, 20, 190, 160, 52);
    owned->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kGreen);
    Label(UI::UiLayout::Fill("Text", owned), "wobbler_title_owned", 26, true);
    owned->gameObject()->SetActive(false);
    title->availableCharacter[i - 1] = owned->gameObject();
}

// Adds three siblings to the root: the shop, the purchase question and the loading cover. The last
// two are not children of the shop, so switching the shop off does not hide them.
void BuildShop(Transform* root, TitleController* title) {
    auto* shop = UI::UiLayout::Fill("ShopSection", root);
    Label(Place("Title", shop, 230, 20, 500, 70), "wobbler_title_shop", 44, true);
    auto* viewport = Place("Viewport", shop, 140, 110, 680, 280);
    viewport->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.06f, 0.1f, 0.28f, 1.0f));
    // The mask cuts the 1780 wide strip to the viewport's 680, enough for three cards, the third
    // ending at 660. The rest comes into view by moving the strip, so scrollContent is the strip
    // and not the viewport.
    viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* strip = Place("Strip", viewport, 0, 0, 1780, 280);
    const WobblerArt::SpritePtr portrait = WobblerArt::Player();
    for (int n = 1; n <= 8; ++n) BuildCard(strip, title, n, portrait);
    title->scrollContent = strip;
    // Sliding the strip left shows the next cards: its button points right, on the right.
    auto* next = Button("LeftArrow", shop, 840, 220, 80, 80, "", title, &TitleController::LeftArrowBtn_Onclick, kCard);
    Label(UI::UiLayout::Fill("Text", next->transform()), ">", 44, false);
    auto* back = Button("RightArrow", shop, 40, 220, 80, 80, "", title, &TitleController::RightArrowBtn_Onclick, kCard);
    Label(UI::UiLayout::Fill("Text", back->transform()), "<", 44, false);
    Button("MenuButton", shop, 330, 420, 300, 70, "wobbler_back", title, &TitleController::MenuBtn_Onclick);
    shop->gameObject()->SetActive(false);
    title->shopSection = shop->gameObject();

    auto* veil = UI::UiLayout::Fill("PurchaseOrNot", root);
    // Black at alpha 0.6 dims what lies under the question without hiding it.
    veil->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto* panel = Place("Panel", veil, 280, 150, 400, 240);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kSky);
    Label(Place("Question", panel, 20, 20, 360, 100), "wobbler_title_buy_question", 30, true);
    Button("BuyButton", panel, 30, 150, 160, 64, "wobbler_title_buy", title, &TitleController::BuyBtn_Onclick);
    Button("CancelButton", panel, 210, 150, 160, 64, "wobbler_title_cancel", title, &TitleController::CancelBtn_Onclick,
           Color(0.5f, 0.15f, 0.15f, 1.0f));
    veil->gameObject()->SetActive(false);
    title->purchaseOrNot = veil->gameObject();

    auto* loading = UI::UiLayout::Fill("Loading", root);
    loading->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kSky);
    Label(Place("Text", loading, 280, 230, 400, 80), "loading_game", 36, true);
    loading->gameObject()->SetActive(false);
    title->loading = loading->gameObject();
}

}  // namespace

void WobblerTitleScene::Register() {
    // The door is made once, at registration, and kept in the lambda, so each later build of the
    // scene uses the same one.
    engine::SceneManager::RegisterScene(kSceneName, [door = Games::GameDoor::FromHub(kSceneName)](engine::Scene& scene) {
        Build(scene, door);
    });
}

TitleController* WobblerTitleScene::Build(engine::Scene& scene) { return Build(scene, Games::GameDoor{}); }

// The scene argument is not used: objects are made through GameObject::Create and UiLayout. The
// controller comes back with its pages already wired.
TitleController* WobblerTitleScene::Build(engine::Scene&, const Games::GameDoor& door) {
    const Games::GameServices services = door.Services();
    engine::Transform* canvasRoot = UI::UiLayout::SceneCanvas(960.0f, 540.0f);
    UI::UiLayout::Fill("Background", canvasRoot)->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kSky);

    auto* owner = GameObject::Create("TitleController");
    auto* title = owner->AddComponent<TitleController>();
    title->playScene = GameController::kSceneName;
    title->exitGame = door.exitGame;
    title->store = services.store;
    auto* click = GameObject::Create("Click", owner->transform())->AddComponent<engine::media::AudioSource>();
    // The click has to wait for a press, so it must not sound when its object wakes; the music
    // source keeps the default for this setting.
    click->playOnAwake = false;
    click->SetClip(WobblerSoundBank::Click());
    title->clickSource = click;
    auto* music = GameObject::Create("Music", owner->transform())->AddComponent<engine::media::AudioSource>();
    music->SetClip(WobblerSoundBank::Music(0, false));
    music->SetLoop(true);
    title->gameMusic = music;

    // The title's way back to the list.
    auto* menuLoader = owner->AddComponent<LoadScene>();
    menuLoader->exitGame = door.exitGame;
    title->menuLoader = menuLoader;

    // BuildPlaySection fills this in, so coinAmount can be assigned only after that call.
    engine::ui::Text* balance = nullptr;
    BuildPlaySection(canvasRoot, title, menuLoader, balance);
    title->coinAmount = balance;
    BuildHowToPlay(canvasRoot, title);
    BuildShop(canvasRoot, title);
    // Either the linker or its LoadingWidget may be missing; loadingWidget then keeps its default
    // on both the controller and the loader. Otherwise the two share one widget.
    if (GameUIDatabaseLinker* linker = GameScenePopups::Build(canvasRoot, services)) {
        if (linker->LoadingWidget) {
            title->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
            menuLoader->loadingWidget = title->loadingWidget;
        }
    }
    return title;
}

}  // namespace ZeltorKorvo::Wobbler
