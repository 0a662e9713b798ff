/*
 * Lays out the picture-choosing window in code and hands it two factories, one for tiles and one
 * for picture views. Build makes the window object inactive, adds the window component, copies the
 * services from the hub and stores the controls it makes in that component's fields, then enters
 * the object in the database. MakeContainer gives a bare backing and MakeView the heavier part
 * with button, frame, spinner and cover. Both take their size from kTile, so a view matches the
 * tile it is lent to.
 */
#include "src/authoring/graphics_bank_window_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "src/authoring/authoring_services.h"
#include "src/authoring/graphics_bank_image.h"
#include "src/authoring/graphics_image_container.h"
#include "src/authoring/graphics_bank_window.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/ui/ui_layout.h"
#include "src/ui/dialog_keys.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

constexpr float kTopBarHeight = 80.0f;
constexpr float kTile = 150.0f;
const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};

// The image and the button sit on the same object, so the image is both the button's face and its
// target graphic. The key serves twice: as the first text of the label and as the key of its
// LocalizedText.
engine::ui::Button* LabelledButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                   const std::string& key, const Color& fill) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    auto* label = UiLayout::AddText(UiLayout::Fill("Text", rt), key, 24, TextAnchor::MiddleCenter, Color::White());
    label->gameObject()->AddComponent<LocalizedText>()->key = key;
    return button;
}

}  // namespace

// The container component takes its view bounds from this rectangle's width: at 150 wide they
// reach 300 beyond either edge of the window, so changing kTile also changes how early a tile asks
// for a view.
GraphicsImageContainer* GraphicsBankWindowBuilder::MakeContainer(Transform* parent) {
    auto* rt = UiLayout::Place("Tile", parent, 0.0f, 0.0f, kTile, kTile);
    auto* back = rt->gameObject()->AddComponent<engine::ui::Image>();
    back->SetColor(Color(0.85f, 0.88f, 0.93f, 1.0f));
    back->raycastTarget = false;
    return rt->gameObject()->AddComponent<GraphicsImageContainer>();
}

// Frame, spinner and cover start inactive; only the face and the place-holder are active at first.
// The children ignore raycasts, leaving the face on the root to take the press for the toggle.
GraphicsBankImage* GraphicsBankWindowBuilder::MakeView(Transform* parent) {
    auto* rt = UiLayout::Place("Picture", parent, 0.0f, 0.0f, kTile, kTile);
    auto* view = rt->gameObject()->AddComponent<GraphicsBankImage>();
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    view->toggle = rt->gameObject()->AddComponent<engine::ui::Button>();
    view->toggle->targetGraphic = face;
    auto* frame = UiLayout::Panel("Frame", rt, UiLayout::kPrimary);
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    view->frame = frame;
    // Inset by 8 on each side: 150 - 16 leaves 134, the same rectangle as the cover below, so the
    // picture takes exactly the place-holder's area.
    auto* holder = UiLayout::Place("Placeholder", rt, 8.0f, 8.0f, kTile - 16.0f, kTile - 16.0f);
    auto* placeholder = holder->gameObject()->AddComponent<engine::ui::Image>();
    placeholder->SetColor(Color(0.85f, 0.88f, 0.93f, 1.0f));
    placeholder->raycastTarget = false;
    view->placeholderImage = placeholder;
    // A dot in the middle of the place-holder while the picture downloads.
    auto* spin = UiLayout::Place("Spinner", rt, kTile / 2 - 16.0f, kTile / 2 - 16.0f, 32.0f, 32.0f);
    // Centred by its top-left corner: 150 / 2 - 16 = 59, so the 32-wide dot spans 59 to 91 around
    // the middle at 75.
    auto* dot = spin->gameObject()->AddComponent<engine::ui::Image>();
    dot->SetColor(UiLayout::kSecondary);
    dot->raycastTarget = false;
    spin->gameObject()->SetActive(false);
    view->spinner = spin->gameObject();
    auto* coverRect = UiLayout::Place("Cover", rt, 8.0f, 8.0f, kTile - 16.0f, kTile - 16.0f);
    auto* cover = coverRect->gameObject()->AddComponent<engine::ui::Image>();
    cover->raycastTarget = false;
    coverRect->gameObject()->SetActive(false);
    view->coverImage = cover;
    return view;
}

void GraphicsBankWindowBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("GraphicsBankWindow", canvas);
    engine::GameObject* go = rt->gameObject();
    // Made inactive before the window component is added, so the fields below are filled while the
    // window is closed. Nothing here opens it again.
    go->SetActive(false);
    auto* w = go->AddComponent<GraphicsBankWindow>();
    const AuthoringServices hub = AuthoringServices::FromHub();
    w->webService = hub.webService;
    w->webAPI = hub.webAPI;
    w->audioManager = hub.audioManager;
    Transform* root = go->transform();

    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    w->backButton = UiLayout::GlyphButton("BackButton", bar, 8.0f, 8.0f, "<");
    // Starts at 84 and is 168 narrower than the bar, leaving 84 free on both sides, so the title
    // stays centred in spite of the back button on the left.
    auto* heading = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                      "graphics_bank_title", 32, TextAnchor::MiddleCenter, Color::White());
    heading->gameObject()->AddComponent<LocalizedText>()->key = "graphics_bank_title";

    w->searchText = UiLayout::MakeInput("Keyword", root, 110.0f, "graphics_bank_keyword", false);
    w->searchButton = LabelledButton("SearchButton", root, UiLayout::kMargin, 196.0f, UiLayout::kControlWidth, 64.0f,
                                     "graphics_bank_search", UiLayout::kSecondary);
    // Needs both controls, so it comes after the field and the button have been made.
    UI::DialogKeys::SubmitPresses(w->searchText.Get(), w->searchButton.Get());
    w->categoryDropdown = UiLayout::MakeDropdown("CategoryDropdown", root, 284.0f);

    // The strip is its own viewport and mask. It is 150 + 32 = 182 high and ends at 390 + 182 =
    // 572, which leaves 28 above the next button at 600; a larger kTile eats into that gap.
    auto* strip = UiLayout::Place("Strip", root, 0.0f, 390.0f, UiLayout::kWidth, kTile + 32.0f);
    strip->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.12f));
    strip->gameObject()->AddComponent<engine::ui::RectMask2D>();
    // Starts with no width, as there are no tiles yet; the scroll range depends on the width it is
    // given later.
    auto* content = UiLayout::Place("Content", strip, 0.0f, 0.0f, 0.0f, kTile + 32.0f);
    auto* scroll = strip->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = strip;
    scroll->horizontal = true;
    scroll->vertical = false;
    w->scrollView = scroll;
    w->listContainer = content;

    w->nextButton = LabelledButton("NextButton", root, UiLayout::kMargin, 600.0f, UiLayout::kControlWidth, 64.0f,
                                   "graphics_bank_more", UiLayout::kSecondary);
    w->doneButton = LabelledButton("DoneButton", root, UiLayout::kMargin, UiLayout::kHeight - 104.0f,
                                   UiLayout::kControlWidth, 72.0f, "graphics_bank_done", UiLayout::kPrimary);
    // Static functions, so the window can call them without keeping a builder alive.
    w->graphicContainerPrefab = &GraphicsBankWindowBuilder::MakeContainer;
    w->graphicPrefab = &GraphicsBankWindowBuilder::MakeView;
    db.GraphicsBank = go;
}

}  // namespace ZeltorKorvo::Panels
