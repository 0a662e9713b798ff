/*
 * Builds the two parts of the picture choice in code: a small call-out bubble with the picture
 * widget, and a full-screen graphics bank picker. Build makes the picker first, because the
 * bubble's widget is given the picker's game object, and then moves the picker to the front. Each
 * of the two is filled with the parts its component works with, registered as the instance and
 * left inactive. Button handlers hold a Ref to their component and test it before use. OpenBubble
 * later reaches the bubble through its static instance, so it has no effect until one is
 * registered.
 */
#include "src/authoring/picture_importers_builder.h"

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "src/authoring/call_out_bubble.h"
#include "src/authoring/screens/graphics_bank_element.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/authoring/screens/graphics_bank_scroller.h"
#include "src/authoring/picture_importer.h"
#include "src/core/localized_text.h"
#include "src/ui/image_picker_services.h"
#include "src/ui/image_picker_widget.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"
#include "src/ui/dialog_keys.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kBar{0.12f, 0.32f, 0.66f, 1.0f};
const Color kBack{0.93f, 0.95f, 0.98f, 1.0f};
const Color kDimmer{0.0f, 0.0f, 0.0f, 0.45f};
const Color kStop{0.62f, 0.14f, 0.14f, 1.0f};
constexpr float kTile = 150.0f;
// Step from one tile to the next, so the gap between tiles is 160 - 150 = 10 in both directions.
constexpr float kPitch = 160.0f;
constexpr int kColumns = 3;
constexpr int kGridPadding = 10;
constexpr float kBubbleW = 300.0f;
constexpr float kBubbleH = 330.0f;
constexpr float kTipSide = 24.0f;

// The bubble's pointer: a triangle pointing up, drawn here.
std::shared_ptr<engine::media::Sprite> TipSprite() {
    constexpr int kSize = 24;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // Half the width of this row: y = 0 gives 12, the full 24 pixels; y = 12 gives 6, so 12
        // pixels from x = 6 to 17; y = 23 gives 0 and stays empty. The wide end is at y = 0, so
        // the point is up because rows count from the bottom.
        const int half = (kSize - y) / 2;
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= kSize / 2 - half && x < kSize / 2 + half;
            // Outside pixels are white with zero alpha, not black, so smoothing between neighbours
            // cannot darken the triangle's edge.
            texture->SetPixel32(x, y, inside ? engine::Color32(255, 255, 255, 255) : engine::Color32(255, 255, 255, 0));
        }
    }
    texture->name = "CallOutTip";
    return engine::media::Sprite::FromTexture(texture);
}

// Centre-pivoted rectangle at (x, y) from the parent's centre.
engine::ui::RectTransform* Centred(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    // Made at 0, 0 first: x and y mean an offset from the parent's centre only once the anchors
    // and pivot are in the middle.
    auto* rt = UiLayout::Place(name, parent, 0.0f, 0.0f, w, h);
    rt->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    rt->SetPivot(engine::Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(engine::Vector2(x, y));
    return rt;
}

// The root fills the canvas and carries the dimmer, with the white panel as its child and the tip
// inside the panel. `picker` may be null; the widget's bankPicker is then left unset.
CallOutBubble* BuildBubble(Transform* canvas, PictureImporter* picker) {
    auto* rt = UiLayout::Fill("CallOutBubble", canvas);
    GameObject* go = rt->gameObject();
    auto* dimmer = go->AddComponent<engine::ui::Image>();
    dimmer->SetColor(kDimmer);
    auto* bubble = go->AddComponent<CallOutBubble>();
    bubble->canvas = rt;
    auto* panel = Centred("Panel", rt, 0.0f, 0.0f, kBubbleW, kBubbleH);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    bubble->panel = panel;
    auto* tip = Centred("Tip", panel, 0.0f, 0.0f, kTipSide, kTipSide);
    auto* tipFace = tip->gameObject()->AddComponent<engine::ui::Image>();
    tipFace->SetSprite(TipSprite());
    tipFace->raycastTarget = false;
    bubble->tip = tip;

    // 258 high: the picture takes 14 to 134, and the button block starts at 146 and ends exactly
    // at 258.
    auto* widgetRect = UiLayout::Place("ImagePicker", panel, 0.0f, 0.0f, kBubbleW, kBubbleH - 72.0f);
    auto* frame = UiLayout::Place("SelectedImage", widgetRect, (kBubbleW - 120.0f) / 2, 14.0f, 120.0f, 120.0f);
    auto* shown = frame->gameObject()->AddComponent<engine::ui::Image>();
    shown->preserveAspect = true;
    shown->raycastTarget = false;
    // One sprite serves as both the picture first shown and the widget's default, so the empty
    // look is the same in both cases.
    auto none = UiLayout::SolidSprite(engine::Color32(205, 214, 230, 255), "NoPicture");
    shown->SetSprite(none);
    auto* buttons = UiLayout::Place("PictureButtons", widgetRect, 0.0f, 146.0f, kBubbleW, 112.0f);
    auto* widget = widgetRect->gameObject()->AddComponent<ImagePickerWidget>();
    widget->Use(ImagePickerServices::FromRegistry());
    widget->selectedImage = shown;
    widget->defaultSprite = none;
    widget->imageButtonsGroup = buttons->gameObject();
    // Two buttons of 130 with a gap of 12 end at 286, leaving 14 at each side; the bank button
    // below spans both, 130 + 12 + 130 = 272.
    widget->cameraButton = PopupLayout::MakeButton("CameraButton", buttons, 14.0f, 0.0f, 130.0f, 48.0f, "camera_button",
                                                   UiLayout::kSecondary);
    widget->galleryButton = PopupLayout::MakeButton("GalleryButton", buttons, 156.0f, 0.0f, 130.0f, 48.0f,
                                                    "gallery_button", UiLayout::kSecondary);
    widget->graphicsBankButton = PopupLayout::MakeButton("GraphicsBankButton", buttons, 14.0f, 58.0f, 272.0f, 48.0f,
                                                         "graphics_bank_button", UiLayout::kSecondary);
    if (picker != nullptr) widget->bankPicker = picker->gameObject();
    bubble->imagePicker = widget;

    Ref<CallOutBubble> self(bubble);
    auto* ok = PopupLayout::MakeButton("OkButton", panel, 14.0f, kBubbleH - 62.0f, 130.0f, 48.0f, "ok", UiLayout::kPrimary);
    // OK calls OnClose before Close; Cancel leaves OnClose out and resets the widget instead. Both
    // do nothing once the bubble is gone.
    ok->onClick.AddListener([self] {
        if (!self) return;
        self->OnClose();
        self->Close();
    });
    auto* cancel = PopupLayout::MakeButton("CancelButton", panel, 156.0f, kBubbleH - 62.0f, 130.0f, 48.0f, "cancel", kStop);
    cancel->onClick.AddListener([self] {
        if (!self) return;
        // Leaving without a choice keeps the tapped picture as it was.
        if (self->imagePicker) self->imagePicker->ResetImage();
        self->Close();
    });
    // Registered by a direct call before hiding, so OpenBubble can find the bubble while it is
    // inactive.
    bubble->InitSinglethon();
    go->SetActive(false);
    return bubble;
}

// The root holds the background, the PictureImporter and two children: the body with the controls,
// and the selection frame over it.
PictureImporter* BuildPicker(Transform* canvas, std::shared_ptr<IGraphicsBankService> graphicsService) {
    auto* rt = UiLayout::Fill("PictureImporter", canvas);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(kBack);
    auto* picker = go->AddComponent<PictureImporter>();
    auto* body = UiLayout::Fill("Body", rt);
    picker->pickerBody = body->gameObject();
    Ref<PictureImporter> self(picker);

    auto* bar = UiLayout::Place("TopBar", body, 0.0f, 0.0f, UiLayout::kWidth, 96.0f);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    auto* back = PopupLayout::MakeButton("BackButton", bar, 16.0f, 14.0f, 72.0f, 68.0f, "", UiLayout::kSecondary);
    // The label may carry a LocalizedText, which could write over the "<" set below, so it has to
    // go. It is disabled first, which keeps it quiet even if destruction is put off.
    if (auto* label = back->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
        if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
            localized->SetEnabled(false);
            engine::Object::Destroy(localized);
        }
        label->SetText("<");
    }
    back->onClick.AddListener([self] {
        if (self) self->Close();
    });
    PopupLayout::Label("Title", bar, 100.0f, 14.0f, 420.0f, 68.0f, "graphics_bank_title", 30, TextAnchor::MiddleLeft,
                       Color::White());

    picker->serachTextBox = PopupLayout::MakeInput("Keyword", body, 20.0f, 112.0f, 340.0f, 60.0f, "graphics_bank_keyword", false);
    auto* search = PopupLayout::MakeButton("SearchButton", body, 372.0f, 112.0f, 148.0f, 60.0f, "graphics_bank_search",
                                           UiLayout::kSecondary);
    search->onClick.AddListener([self] {
        if (self) self->Search();
    });
    ZeltorKorvo::UI::DialogKeys::SubmitPresses(picker->serachTextBox.Get(), search);
    auto* dropdownRect = UiLayout::Place("CategoryDropdown", body, 20.0f, 186.0f, 500.0f, 56.0f);
    auto* face = dropdownRect->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    auto* dropdown = dropdownRect->gameObject()->AddComponent<engine::ui::Dropdown>();
    dropdown->targetGraphic = face;
    dropdown->captionText = UiLayout::AddText(UiLayout::Place("Label", dropdownRect, 12.0f, 0.0f, 476.0f, 56.0f), "", 22,
                                              TextAnchor::MiddleLeft, kInk);
    picker->categoryDropdown = dropdown;

    constexpr float kGridTop = 256.0f;
    constexpr float kGridHeight = 576.0f;
    // 3 * 160 + 10 = 490: three tiles of 150, two gaps of 10 and a padding of 10 at each side.
    constexpr float kGridWidth = kColumns * kPitch + kGridPadding;
    auto* view = UiLayout::Place("Grid", body, (UiLayout::kWidth - kGridWidth) / 2, kGridTop, kGridWidth, kGridHeight);
    view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.86f, 0.89f, 0.94f, 1.0f));
    // Clips the rows that scroll past the edges. The labels and the frame are made outside this
    // object, so they are not cut.
    view->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content = UiLayout::Place("Content", view, 0.0f, 0.0f, kGridWidth, kGridHeight);
    auto* cells = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    cells->cellSize = engine::Vector2(kTile, kTile);
    cells->spacing = engine::Vector2(kPitch - kTile, kPitch - kTile);
    cells->padding = engine::ui::RectOffset{kGridPadding, kGridPadding, kGridPadding, kGridPadding};
    cells->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = kColumns;
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->vertical = true;
    picker->scrollrect = scroll;
    auto* scroller = view->gameObject()->AddComponent<GraphicsBankScroller>();
    // The tile template waits, hidden, beside the content; the grid copies it.
    GraphicsBankElement* prototype = PictureImportersBuilder::MakeTile(view);
    prototype->gameObject()->SetActive(false);
    scroller->Template = prototype->gameObject();
    // The rows that fit in the view, one more, and one for a row cut at both edges.
    scroller->ElementsPoolCapacity = (static_cast<int>(kGridHeight / kPitch) + 2) * kColumns;
    scroller->SpaceElementsPoolCapacity = kColumns * 4;
    picker->scrollerController = scroller;
    auto* empty = PopupLayout::Label("EmptyText", body, 40.0f, kGridTop + 40.0f, 460.0f, 60.0f, "no_images_found", 24,
                                     TextAnchor::MiddleCenter, kInk);
    empty->gameObject()->SetActive(false);
    picker->emptyText = empty;
    // Covers 772 to 824, just above the grid's end at 832. It is made after the grid in the same
    // parent, so it is drawn on top.
    auto* more = PopupLayout::Label("ReloadText", body, 40.0f, kGridTop + kGridHeight - 60.0f, 460.0f, 52.0f,
                                    "graphics_bank_more", 24, TextAnchor::MiddleCenter, Color::White());
    more->backdrop = kBar;
    more->gameObject()->SetActive(false);
    picker->reloadText = more;

    // A child of the root, not of the scrolled content, so the grid's mask does not cut it and it
    // is drawn over the body. It has a tile's size and takes no raycasts, so a tap on the framed
    // tile still reaches the tile.
    auto* frameRect = UiLayout::Place("Frame", rt, 0.0f, 0.0f, kTile, kTile);
    auto* frame = frameRect->gameObject()->AddComponent<engine::ui::Image>();
    frame->SetColor(Color(0.1f, 0.5f, 0.24f, 0.45f));
    frame->raycastTarget = false;
    frameRect->gameObject()->SetActive(false);
    picker->frame = frame;

    picker->selectButton = PopupLayout::MakeButton("SelectButton", body, 40.0f, 856.0f, 460.0f, 72.0f,
                                                   "graphics_bank_done", UiLayout::kPrimary);
    // Nothing is chosen yet, so the button starts disabled.
    picker->selectButton->SetInteractable(false);
    picker->selectButton->onClick.AddListener([self] {
        if (self) self->SetPicture();
    });
    picker->graphicsService = std::move(graphicsService);
    picker->InitSingleton();
    go->SetActive(false);
    return picker;
}

}  // namespace

// Makes a complete tile with its own picture, default sprite and loading label. BuildPicker uses
// one as the grid's template, so a change here carries over to the copies.
GraphicsBankElement* PictureImportersBuilder::MakeTile(Transform* content) {
    auto* rt = UiLayout::Place("GraphicsBankItem", content, 0.0f, 0.0f, kTile, kTile);
    GameObject* go = rt->gameObject();
    auto* face = go->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    auto* item = go->AddComponent<graphicsBankItem>();
    item->button = go->AddComponent<engine::ui::Button>();
    // The white face takes the press and shows the button's state; the picture above it ignores
    // raycasts so that it does not block the face.
    item->button->targetGraphic = face;
    // A border of 8 of the face stays visible around the picture: 150 - 16 = 134.
    auto* pictureRect = UiLayout::Place("Image", rt, 8.0f, 8.0f, kTile - 16.0f, kTile - 16.0f);
    item->image = pictureRect->gameObject()->AddComponent<engine::ui::Image>();
    item->image->raycastTarget = false;
    item->image->preserveAspect = true;
    item->defaultSprite = UiLayout::SolidSprite(engine::Color32(220, 226, 236, 255), "GraphicsBankDefaultItem");
    item->image->SetSprite(item->defaultSprite);
    auto* spinner = PopupLayout::Label("Spinner", rt, 0.0f, (kTile - 40.0f) / 2, kTile, 40.0f, "loading", 20,
                                       TextAnchor::MiddleCenter, kInk);
    item->loadingSpinner = spinner->gameObject();
    return go->AddComponent<GraphicsBankElement>();
}

PictureImportersBuilder::Built PictureImportersBuilder::Build(Transform* canvas,
                                                              std::shared_ptr<IGraphicsBankService> graphicsService) {
    Built built;
    built.picker = BuildPicker(canvas, std::move(graphicsService));
    built.bubble = BuildBubble(canvas, built.picker);
    // The bank opens over the bubble that asked for it.
    built.picker->transform()->SetAsLastSibling();
    return built;
}

// `chosen` is not called when there is no bubble or no tapped rectangle: the request is dropped
// silently. `shown` and `none` are passed on as given. Open takes `chosen` before `none`, the
// reverse of the order here.
void PictureImportersBuilder::OpenBubble(engine::ui::Image* shown, engine::ui::RectTransform* tapped,
                                         std::shared_ptr<engine::media::Sprite> none,
                                         std::function<void(std::shared_ptr<engine::media::Sprite>)> chosen) {
    CallOutBubble* bubble = CallOutBubble::instance.Get();
    if (bubble == nullptr || tapped == nullptr) return;
    bubble->Open(shown, tapped, std::move(chosen), std::move(none));
}

}  // namespace ZeltorKorvoGames::UI::Screens
