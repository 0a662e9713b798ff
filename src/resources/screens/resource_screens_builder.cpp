#include "src/resources/screens/resource_screens_builder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/localized_text.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/games/shell/reflection_item.h"
#include "src/ui/popup_layout.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/custom_dropdown.h"
#include "src/ui/spinner.h"
#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;
using Widgets::GamesIconsAsset;

const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kScreenBack{0.93f, 0.95f, 0.98f, 1.0f};
const Color kBar{0.12f, 0.32f, 0.66f, 1.0f};

engine::ui::Text* TextAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                         const std::string& value, int size, TextAnchor anchor, const Color& colour) {
    return UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), value, size, anchor, colour);
}

template <class T>
engine::ui::Button* ButtonAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                             const std::string& label, const Color& fill, Ref<T> target, void (T::*method)()) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    TextAt("Label", rt, 0.0f, 0.0f, w, h, label, 22, TextAnchor::MiddleCenter, Color::White());
    button->onClick.AddPersistentListener(target, method);
    return button;
}

// A ring with a gap, white on clear: turned by a Spinner it reads as "loading".
std::shared_ptr<engine::media::Sprite> RingSprite() {
    constexpr int kSize = 48;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    const float centre = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A quarter of the ring is left open.
            const bool ring = r <= centre && r >= centre - 7.0f && !(dx > 0.0f && dy > 0.0f);
            texture->SetPixel32(x, y, ring ? engine::Color32(255, 255, 255, 255) : engine::Color32(255, 255, 255, 0));
        }
    }
    texture->name = "SpinnerRing";
    return engine::media::Sprite::FromTexture(texture);
}

GameObject* BuildCardTemplate(Transform* parent, float width, const std::shared_ptr<const GamesIconsAsset>& icons) {
    using Builder = ResourceScreensBuilder;
    auto* rt = UiLayout::Place("ResourceCard", parent, 0.0f, 0.0f, width, Builder::kCardHeight);
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(Builder::kCardHeight);
    element->SetMinHeight(Builder::kCardHeight);
    auto* back = go->AddComponent<engine::ui::Image>();
    back->SetColor(Color::White());
    auto* card = go->AddComponent<ResourceCard>();
    Ref<ResourceCard> self(card);
    auto* tap = go->AddComponent<engine::ui::Button>();
    tap->targetGraphic = back;
    tap->onClick.AddPersistentListener(self, &ResourceCard::OnClick);

    auto* picture = UiLayout::Place("Picture", rt, 8.0f, 8.0f, 134.0f, 134.0f);
    card->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    card->image->preserveAspect = true;
    card->image->raycastTarget = false;
    card->defaultSprite = UiLayout::SolidSprite(engine::Color32(196, 214, 238, 255), "DefaultResourcePicture");
    auto* spinner = UiLayout::Place("Spinner", picture, 47.0f, 47.0f, 40.0f, 40.0f);
    // Turned about its centre, where it stays.
    spinner->SetPivot(engine::Vector2(0.5f, 0.5f));
    spinner->SetAnchoredPosition(engine::Vector2(47.0f + 20.0f, -(47.0f + 20.0f)));
    card->spinner = spinner->gameObject()->AddComponent<engine::ui::Image>();
    card->spinner->SetSprite(RingSprite());
    card->spinner->SetColor(Color(0.35f, 0.35f, 0.45f, 1.0f));
    card->spinner->raycastTarget = false;
    spinner->gameObject()->AddComponent<zeltorkorv::Spinner>();
    card->resourceTitle = TextAt("Title", rt, 156.0f, 10.0f, width - 260.0f, 56.0f, "", 26, TextAnchor::UpperLeft, kInk);
    card->creatorName = TextAt("Creator", rt, 156.0f, 70.0f, width - 260.0f, 32.0f, "", 20, TextAnchor::MiddleLeft,
                               Color(0.3f, 0.3f, 0.36f, 1.0f));
    auto* ribbon = UiLayout::Place("Ribbon", rt, 156.0f, 108.0f, width - 260.0f, 34.0f);
    card->ribbon = ribbon->gameObject()->AddComponent<engine::ui::Image>();
    card->ribbon->raycastTarget = false;
    card->message = TextAt("DueDate", rt, 160.0f, 108.0f, width - 268.0f, 34.0f, "", 20, TextAnchor::MiddleLeft,
                           Color::White());
    auto* plus = TextAt("Plus", rt, 100.0f, 100.0f, 40.0f, 40.0f, "+", 34, TextAnchor::MiddleCenter, Color::White());
    plus->backdrop = Color(0.55f, 0.25f, 0.75f, 1.0f);
    card->plusButton = plus->gameObject();
    auto* play = ButtonAt("PlayButton", rt, width - 96.0f, 39.0f, 80.0f, 72.0f, "\xE2\x96\xB6", UiLayout::kPrimary, self,
                          &ResourceCard::PlayGame);
    card->playButton = play->gameObject();
    card->icons = icons;
    return go;
}

ResourceDetailScreen* BuildDetail(Transform* parent, const std::shared_ptr<const GamesIconsAsset>& icons) {
    auto* rt = UiLayout::Fill("ResourceDetail", parent);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    auto* d = go->AddComponent<ResourceDetailScreen>();
    Ref<ResourceDetailScreen> self(d);
    ButtonAt("CloseButton", rt, 16.0f, 16.0f, 72.0f, 64.0f, "<", kBar, self, &ResourceDetailScreen::OnClose);
    d->titleText = TextAt("Title", rt, 100.0f, 16.0f, 348.0f, 64.0f, "", 30, TextAnchor::MiddleLeft, kInk);
    auto* picture = UiLayout::Place("Picture", rt, 120.0f, 96.0f, 300.0f, 220.0f);
    d->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    d->image->raycastTarget = false;
    d->gameIcon = Widgets::GameIconWidget::Create("GameIcon", rt, 40.0f, 324.0f, 38.0f, icons);
    d->gameText = TextAt("Game", rt, 86.0f, 326.0f, 414.0f, 34.0f, "", 22, TextAnchor::MiddleLeft, kInk);
    auto* author = UiLayout::Place("AuthorIcon", rt, 40.0f, 362.0f, 34.0f, 34.0f);
    d->authorIcon = author->gameObject()->AddComponent<engine::ui::Image>();
    d->authorIcon->preserveAspect = true;
    d->authorIcon->raycastTarget = false;
    d->defaultSprite = UiLayout::SolidSprite(engine::Color32(170, 186, 214, 255), "DefaultAuthorPicture");
    d->authorIcon->SetSprite(d->defaultSprite);
    d->authorText = TextAt("Author", rt, 90.0f, 362.0f, 410.0f, 34.0f, "", 22, TextAnchor::MiddleLeft, kInk);
    // In words: the font has no eye to draw.
    TextAt("ViewsLabel", rt, 40.0f, 398.0f, 110.0f, 34.0f, "Views", 22, TextAnchor::MiddleLeft, kInk)
        ->gameObject()->AddComponent<LocalizedText>()->key = "card_views";
    d->viewsText = TextAt("Views", rt, 160.0f, 398.0f, 80.0f, 34.0f, "0", 22, TextAnchor::MiddleLeft, kInk);
    d->reflectionsText = TextAt("Reflections", rt, 460.0f, 398.0f, 60.0f, 34.0f, "0", 22, TextAnchor::MiddleLeft, kInk);
    ButtonAt("ReflectButton", rt, 300.0f, 392.0f, 150.0f, 46.0f, "reflect", kBar, self, &ResourceDetailScreen::OnReflect)
        ->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "reflect";
    auto* ribbon = UiLayout::Place("Ribbon", rt, 40.0f, 436.0f, 460.0f, 36.0f);
    // A deep orange that white reads on at better than 4.5:1.
    ribbon->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.7f, 0.3f, 0.0f, 1.0f));
    d->ribbon = ribbon->gameObject();
    d->dueDateText = TextAt("DueDate", ribbon, 8.0f, 0.0f, 444.0f, 36.0f, "", 20, TextAnchor::MiddleLeft, Color::White());
    d->descriptionText = TextAt("Description", rt, 40.0f, 480.0f, 460.0f, 150.0f, "", 22, TextAnchor::UpperLeft, kInk);

    auto* play = ButtonAt("PlayButton", rt, 40.0f, 640.0f, 220.0f, 64.0f, "\xE2\x96\xB6", UiLayout::kPrimary, self,
                          &ResourceDetailScreen::OnPlay);
    (void)play;
    // The high five's face is white until the user gives one, then blue: a frame marks it
    // out on the light screen, and its label is dark on both.
    auto* hi5Frame = UiLayout::Place("Hi5Frame", rt, 278.0f, 638.0f, 144.0f, 68.0f);
    auto* frame = hi5Frame->gameObject()->AddComponent<engine::ui::Image>();
    frame->SetColor(kBar);
    frame->raycastTarget = false;
    auto* hi5 = ButtonAt("Hi5Button", rt, 280.0f, 640.0f, 140.0f, 64.0f, "Hi5", kBar, self, &ResourceDetailScreen::OnHi5);
    hi5->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->SetColor(kInk);
    d->hi5Image = hi5->image();
    d->hi5Text = TextAt("Hi5Count", rt, 436.0f, 640.0f, 80.0f, 64.0f, "0", 24, TextAnchor::MiddleLeft, kInk);
    d->downloadButton = ButtonAt("DownloadButton", rt, 40.0f, 716.0f, 220.0f, 64.0f, "\xE2\xAC\x87", kBar, self,
                                 &ResourceDetailScreen::OnDownload);
    d->uploadButton = ButtonAt("UploadButton", rt, 40.0f, 716.0f, 220.0f, 64.0f, "\xE2\xAC\x86", kBar, self,
                               &ResourceDetailScreen::OnUpload);
    auto* share = ButtonAt("ShareButton", rt, 280.0f, 716.0f, 220.0f, 64.0f, "Share", kBar, self,
                           &ResourceDetailScreen::OnShare);
    d->shareGroup = share->gameObject();
    // In the top corner: it stays in sight while the menu it opens is shown below.
    auto* more = ButtonAt("MoreButton", rt, 456.0f, 16.0f, 68.0f, 64.0f, "...", UiLayout::kSecondary, self,
                          &ResourceDetailScreen::OnToggleMore);
    d->moreButton = more->gameObject();
    auto* assignGroup = UiLayout::Place("AssignGroup", rt, 40.0f, 792.0f, 460.0f, 56.0f);
    d->assignGroup = assignGroup->gameObject();
    d->assignButton = ButtonAt("AssignButton", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f, "assign", UiLayout::kPrimary, self,
                               &ResourceDetailScreen::OnAssign);
    d->assignButton->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "assign";
    // An assignment's state in the assign button's place: still to do (not a control), or done.
    auto* todoRect = UiLayout::Place("TodoButton", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f);
    auto* todoFace = todoRect->gameObject()->AddComponent<engine::ui::Image>();
    todoFace->SetColor(Color(0.62f, 0.3f, 0.02f, 1.0f));
    auto* todo = todoRect->gameObject()->AddComponent<engine::ui::Button>();
    todo->targetGraphic = todoFace;
    // Never a control: it keeps its colours, readable, while it takes no taps.
    todo->transition = engine::ui::Selectable::Transition::None;
    TextAt("Label", todoRect, 0.0f, 0.0f, 460.0f, 56.0f, "assignment_to_do", 22, TextAnchor::MiddleCenter, Color::White())
        ->gameObject()->AddComponent<LocalizedText>()->key = "assignment_to_do";
    todoRect->gameObject()->SetActive(false);
    d->todoButton = todo;
    auto* done = TextAt("CompletedMark", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f, "assignment_completed", 22,
                        TextAnchor::MiddleCenter, Color::White());
    done->backdrop = UiLayout::kPrimary;
    done->gameObject()->AddComponent<LocalizedText>()->key = "assignment_completed";
    done->gameObject()->SetActive(false);
    d->completedMark = done->gameObject();
    auto* menu = UiLayout::Place("MoreMenu", rt, 40.0f, 792.0f, 460.0f, 140.0f);
    d->moreMenu = menu->gameObject();
    d->editButton = ButtonAt("EditButton", menu, 0.0f, 0.0f, 220.0f, 60.0f, "Edit", kBar, self,
                             &ResourceDetailScreen::OnEdit)->gameObject();
    d->approvalButton = ButtonAt("ApprovalButton", menu, 0.0f, 72.0f, 280.0f, 60.0f, "submit_for_approval", kBar, self,
                                 &ResourceDetailScreen::OnSubmitForApproval)
                            ->gameObject();
    d->approvalButton->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "submit_for_approval";
    auto* review = ButtonAt("ReviewButton", menu, 296.0f, 72.0f, 164.0f, 60.0f, "open_review", kBar, self,
                            &ResourceDetailScreen::OnOpenReview);
    review->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "open_review";
    review->gameObject()->SetActive(false);
    d->reviewButton = review->gameObject();
    d->deleteButton = ButtonAt("DeleteButton", menu, 240.0f, 0.0f, 220.0f, 60.0f, "Delete",
                               Color(0.75f, 0.15f, 0.15f, 1.0f), self, &ResourceDetailScreen::OnDelete)
                          ->gameObject();
    go->SetActive(false);
    return d;
}

// The filters' and the search row's controls are as tall as a finger needs, one row over
// the other in the band between the bar and the list.
constexpr float kFilterHeight = 44.0f;
constexpr float kFilterRow = 1.0f;
constexpr float kSearchRow = 46.0f;

// The shortcuts under the query: my assignments, with the badge of open assignments, and
// the games kept on the device.
void BuildShortcuts(Transform* bar, SearchWidget* widget) {
    Ref<SearchWidget> self(widget);
    auto shortcut = [&](const std::string& name, float x, const std::string& key) {
        auto* trt = UiLayout::Place(name, bar, x, 92.0f, 258.0f, 48.0f);
        auto* face = trt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(Color::White());
        auto* toggle = trt->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->targetGraphic = face;
        // On: a bar under the label.
        auto* mark = UiLayout::Place("Checkmark", trt, 6.0f, 40.0f, 246.0f, 6.0f);
        auto* markFace = mark->gameObject()->AddComponent<engine::ui::Image>();
        markFace->SetColor(kBar);
        markFace->raycastTarget = false;
        toggle->graphic = markFace;
        TextAt("Label", trt, 8.0f, 0.0f, 242.0f, 40.0f, key, 20, TextAnchor::MiddleCenter, kInk)
            ->gameObject()->AddComponent<LocalizedText>()->key = key;
        return toggle;
    };
    widget->assignButton = shortcut("AssignToggle", 8.0f, "assigned");
    widget->offlineButton = shortcut("OfflineToggle", 274.0f, "offline");
    widget->assignButton->onValueChanged.AddPersistentListener(self, [](SearchWidget* w, bool on) { w->OnAssignToggle(on); });
    widget->offlineButton->onValueChanged.AddPersistentListener(self, [](SearchWidget* w, bool on) { w->OnOfflineToggle(on); });
    auto* badge = TextAt("Badge", widget->assignButton->transform(), 226.0f, 4.0f, 28.0f, 28.0f, "!", 20,
                         TextAnchor::MiddleCenter, Color::White());
    badge->backdrop = UiLayout::kBadge;
    badge->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    widget->anyAssignmentBadged = badge->gameObject();
}

SearchWidget* BuildSearchWidget(Transform* screen) {
    using Builder = ResourceScreensBuilder;
    auto* rt = UiLayout::Place("SearchWidget", screen, 0.0f, Builder::kBarHeight, UiLayout::kWidth,
                               Builder::kListTop - Builder::kBarHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.2f, 0.42f, 0.78f, 1.0f));
    auto* widget = rt->gameObject()->AddComponent<SearchWidget>();
    Ref<SearchWidget> self(widget);
    auto dropdown = [&](const std::string& name, float x, float w) {
        auto* drt = UiLayout::Place(name, rt, x, kFilterRow, w, kFilterHeight);
        auto* face = drt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(Color::White());
        auto* d = drt->gameObject()->AddComponent<engine::ui::Dropdown>();
        d->targetGraphic = face;
        d->captionText = TextAt("Label", drt, 8.0f, 0.0f, w - 16.0f, kFilterHeight, "", 20, TextAnchor::MiddleLeft, kInk);
        return d;
    };
    widget->categoryDropdown = dropdown("CategoryDropdown", 8.0f, 200.0f);
    widget->gradesDropdown = dropdown("GradeDropdown", 214.0f, 130.0f);
    widget->gamesDropdown = dropdown("GameDropdown", 350.0f, 182.0f);
    widget->categoryDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnCategoryChange);
    widget->gradesDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnGradeChange);
    widget->gamesDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnGameChangeDropdown);
    auto* brt = UiLayout::Place("SearchBox", rt, 8.0f, kSearchRow, 372.0f, kFilterHeight);
    auto* boxFace = brt->gameObject()->AddComponent<engine::ui::Image>();
    boxFace->SetColor(Color::White());
    auto* placeholder = TextAt("Placeholder", brt, 8.0f, 0.0f, 356.0f, kFilterHeight, "search_keyword", 20,
                               TextAnchor::MiddleLeft, Color(0.4f, 0.4f, 0.46f, 1.0f));
    placeholder->gameObject()->AddComponent<LocalizedText>()->key = "search_keyword";
    auto* box = brt->gameObject()->AddComponent<engine::ui::InputField>();
    box->targetGraphic = boxFace;
    box->placeholder = placeholder;
    box->textComponent = TextAt("Text", brt, 8.0f, 0.0f, 356.0f, kFilterHeight, "", 20, TextAnchor::MiddleLeft, kInk);
    widget->searchBox = box;
    box->onValueChanged.AddPersistentListener(self, [](SearchWidget* w, const std::string& text) { w->OnKeywordChange(text); });
    box->onSubmit.AddPersistentListener(self, [](SearchWidget* w, const std::string&) { w->OnSearchProcess(); });
    auto* search = ButtonAt("SearchButton", rt, 404.0f, kSearchRow, 112.0f, kFilterHeight, "search_button", UiLayout::kPrimary, self,
                           &SearchWidget::OnSearchProcess);
    search->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "search_button";
    // The grade dropdown's header shows the short grade names instead of its caption.
    auto* gradeHeader = widget->gradesDropdown->gameObject()->AddComponent<CustomDropdown>();
    gradeHeader->dropDown = widget->gradesDropdown;
    gradeHeader->text = widget->gradesDropdown->captionText.Get();
    widget->gradesDropdown->captionText = nullptr;
    widget->customDropdown = gradeHeader;
    BuildShortcuts(rt, widget);
    return widget;
}

ReflectionsPopup* BuildReflectionsPopup(Transform* canvas) {
    using ZeltorKorvo::UI::PopupLayout;
    GameObject* go = PopupLayout::Overlay("ScreenReflectionsPopup", canvas);
    auto* popup = go->AddComponent<ReflectionsPopup>();
    Ref<ReflectionsPopup> self(popup);
    const float cardW = UiLayout::kWidth - 40.0f;
    const float cardH = UiLayout::kHeight - 120.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 60.0f, cardW, cardH);
    const float innerW = cardW - 40.0f;
    popup->title = PopupLayout::Label("Title", card, 20.0f, 14.0f, innerW, 52.0f, "", 22, TextAnchor::MiddleCenter);
    const float buttonsY = cardH - 84.0f;
    const float inputY = buttonsY - 84.0f;
    popup->content = PopupLayout::ScrollList("List", card, 20.0f, 76.0f, innerW, inputY - 88.0f, 6.0f);
    // The row: "<user> says:" over the comment, the picture on the left.
    auto* row = UiLayout::Place("ReflectionItem", card, 0.0f, 0.0f, innerW - 12.0f, 96.0f);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.94f, 0.95f, 0.98f, 1.0f));
    auto* item = row->gameObject()->AddComponent<ZeltorKorvo::UI::ReflectionItem>();
    auto* picture = UiLayout::Place("Picture", row, 12.0f, 16.0f, 64.0f, 64.0f);
    item->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    item->image->preserveAspect = true;
    item->image->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    auto* spinner = UiLayout::Place("Spinner", row, 28.0f, 32.0f, 32.0f, 32.0f);
    spinner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kSecondary);
    spinner->gameObject()->SetActive(false);
    item->spinner = spinner->gameObject();
    item->titleText = PopupLayout::Label("Title", row, 88.0f, 8.0f, innerW - 112.0f, 30.0f, "", 22, TextAnchor::MiddleLeft);
    item->messageText =
        PopupLayout::Label("Message", row, 88.0f, 40.0f, innerW - 112.0f, 50.0f, "", 20, TextAnchor::UpperLeft);
    row->gameObject()->SetActive(false);
    popup->reflectionItemPrefab = row->gameObject();
    popup->inputField = PopupLayout::MakeInput("ReflectionInput", card, 20.0f, inputY, innerW, 72.0f, "reflections_input", false);
    popup->placeholder = dynamic_cast<engine::ui::Text*>(popup->inputField->placeholder.Get());
    auto* guestNote = PopupLayout::Label("GuestNote", card, 20.0f, inputY, innerW, 72.0f, "", 22, TextAnchor::MiddleCenter);
    guestNote->gameObject()->SetActive(false);
    popup->guestNote = guestNote;
    const float buttonW = (innerW - 16.0f) / 2;
    PopupLayout::MakeButton("CancelButton", card, 20.0f, buttonsY, buttonW, 64.0f, "cancel", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &ReflectionsPopup::OnCancel);
    auto* submit = PopupLayout::MakeButton("SubmitButton", card, 36.0f + buttonW, buttonsY, buttonW, 64.0f,
                                           "reflections_submit", PopupLayout::kPrimary);
    submit->onClick.AddPersistentListener(self, &ReflectionsPopup::OnSubmit);
    popup->submitButton = submit->gameObject();
    return popup;
}

ZeltorKorvoGames::UI::Popups::SubmitForApprovalPopup* BuildSubmitPopup(Transform* canvas) {
    using ZeltorKorvo::UI::PopupLayout;
    using ZeltorKorvoGames::UI::Popups::SubmitForApprovalPopup;
    GameObject* go = PopupLayout::Overlay("ScreenSubmitForApprovalPopup", canvas);
    auto* popup = go->AddComponent<SubmitForApprovalPopup>();
    Ref<SubmitForApprovalPopup> self(popup);
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 300.0f, UiLayout::kWidth - 40.0f, 330.0f);
    const float innerW = UiLayout::kWidth - 80.0f;
    popup->submitToAdminText =
        PopupLayout::Label("SubmitToAdmin", card, 20.0f, 20.0f, innerW, 150.0f, "", 26, TextAnchor::MiddleCenter);
    auto* fields = UiLayout::Place("NormalFields", card, 20.0f, 20.0f, innerW, 150.0f);
    popup->normalFields = fields->gameObject();
    popup->submitToText = PopupLayout::Label("SubmitTo", fields, 0.0f, 0.0f, innerW, 60.0f, "", 24, TextAnchor::MiddleLeft);
    auto* drt = UiLayout::Place("ApproverDropdown", fields, 0.0f, 76.0f, innerW, 60.0f);
    auto* face = drt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color(0.93f, 0.94f, 0.96f, 1.0f));
    auto* list = drt->gameObject()->AddComponent<engine::ui::Dropdown>();
    list->targetGraphic = face;
    list->captionText = TextAt("Label", drt, 12.0f, 0.0f, innerW - 24.0f, 60.0f, "", 24, TextAnchor::MiddleLeft, kInk);
    popup->dropdown = list;
    const float buttonW = (innerW - 16.0f) / 2;
    PopupLayout::MakeButton("CancelButton", card, 20.0f, 246.0f, buttonW, 64.0f, "cancel", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnCancel);
    popup->submitButton = PopupLayout::MakeButton("SubmitButton", card, 36.0f + buttonW, 246.0f, buttonW, 64.0f,
                                                  "submit_for_approval", PopupLayout::kPrimary);
    popup->submitButton->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnSubmit);
    return popup;
}

void BuildPopupsWhenMissing(Transform* canvas) {
    // The screens take taps and clicks only with an event system in the scene.
    if (!engine::ui::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    if (!LoadingPopup::instance) {
        auto* rt = UiLayout::Fill("ScreenLoadingPopup", canvas);
        auto* loading = rt->gameObject()->AddComponent<LoadingPopup>();
        auto* panel = UiLayout::Panel("Panel", rt, Color(0.0f, 0.0f, 0.0f, 0.55f));
        loading->Popup = panel->gameObject();
        loading->popupTitle = UiLayout::Label("Title", panel->transform(), 440.0f, 80.0f, "", 32,
                                              TextAnchor::MiddleCenter, Color::White());
        auto* ring = UiLayout::Place("Spinner", panel->transform(), (UiLayout::kWidth - 72.0f) / 2, 356.0f, 72.0f, 72.0f);
        ring->SetPivot(engine::Vector2(0.5f, 0.5f));
        ring->SetAnchoredPosition(engine::Vector2(UiLayout::kWidth / 2, -(356.0f + 36.0f)));
        auto* ringFace = ring->gameObject()->AddComponent<engine::ui::Image>();
        ringFace->SetSprite(RingSprite());
        ringFace->raycastTarget = false;
        ring->gameObject()->AddComponent<zeltorkorv::Spinner>();
        loading->InitSingleton();
        rt->gameObject()->SetActive(false);
    }
    if (!SimplePopup::instance) {
        auto* rt = UiLayout::Fill("ScreenSimplePopup", canvas);
        auto* box = rt->gameObject()->AddComponent<SimplePopup>();
        auto* shade = UiLayout::Panel("Panel", rt, Color(0.0f, 0.0f, 0.0f, 0.45f));
        box->Popup = shade->gameObject();
        auto* card = UiLayout::Place("Card", shade->transform(), 40.0f, 330.0f, 460.0f, 300.0f);
        card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
        box->popupTitle = TextAt("Title", card, 20.0f, 16.0f, 420.0f, 50.0f, "", 30, TextAnchor::MiddleCenter, kInk);
        box->PopupBody = TextAt("Body", card, 20.0f, 70.0f, 420.0f, 130.0f, "", 24, TextAnchor::MiddleCenter, kInk);
        ButtonAt("OkButton", card, 130.0f, 216.0f, 200.0f, 64.0f, "OK", UiLayout::kPrimary, Ref<SimplePopup>(box),
                 &SimplePopup::ClosePopup);
        box->InitSingleton();
        rt->gameObject()->SetActive(false);
    }
}

}  // namespace

void ResourceScreensBuilder::Build(Transform* canvas, ScreenManager& manager) {
    auto* rt = UiLayout::Fill(ResourceListScreen::kName, canvas);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    auto* screen = go->AddComponent<ResourceListScreen>();
    Ref<ResourceListScreen> self(screen);

    auto* bar = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, UiLayout::kWidth, kBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    ButtonAt("BackButton", bar, 16.0f, 20.0f, 72.0f, 70.0f, "<", UiLayout::kSecondary, self,
             &ResourceListScreen::OnBackButton);
    const auto icons = GamesIconsAsset::Painted();
    screen->gameIcon = Widgets::GameIconWidget::Create("GameIcon", bar, 100.0f, 20.0f, 70.0f, icons);
    screen->gameTitle = TextAt("GameTitle", bar, 182.0f, 12.0f, 258.0f, 50.0f, "", 32, TextAnchor::MiddleLeft,
                               Color::White());
    screen->filterText = TextAt("FilterText", bar, 182.0f, 62.0f, 258.0f, 36.0f, "", 22, TextAnchor::MiddleLeft,
                                Color::White());
    screen->createNewResourceButton =
        ButtonAt("CreateButton", bar, UiLayout::kWidth - 88.0f, 20.0f, 72.0f, 70.0f, "+", UiLayout::kPrimary, self,
                 &ResourceListScreen::OnCreateNewResource)
            ->gameObject();

    screen->searchWidget = BuildSearchWidget(rt);

    const float height = UiLayout::kHeight - kListTop;
    auto* list = UiLayout::Place("List", rt, 0.0f, kListTop, UiLayout::kWidth, height);
    list->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    list->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content = UiLayout::Place("Content", list, 0.0f, 0.0f, UiLayout::kWidth, height);
    auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = kCardSpacing;
    column->padding.left = 20;
    column->padding.right = 20;
    column->padding.top = 16;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    auto* scroll = list->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = list;
    scroll->horizontal = false;
    scroll->vertical = true;
    // Cards are made inside the pooled list's own object, copied under the content.
    GameObject* cardTemplate = BuildCardTemplate(list, UiLayout::kWidth - 40.0f, icons);
    auto* pooled = list->gameObject()->AddComponent<ZeltorScroll>();
    pooled->scrollRect = scroll;
    pooled->Template = cardTemplate;
    pooled->ElementSize = kCardHeight;
    pooled->aditionalSpacing = kCardSpacing;
    pooled->extraSpace = 40;
    pooled->contentTemplate = list;

    auto* message = TextAt("ListMessage", rt, 40.0f, kListTop + 40.0f, UiLayout::kWidth - 80.0f, 120.0f, "", 24,
                           TextAnchor::MiddleCenter, kInk);
    message->raycastTarget = false;
    message->gameObject()->SetActive(false);
    screen->listMessage = message;

    auto* label = TextAt("UpdateLabel", rt, 0.0f, UiLayout::kHeight - 60.0f, UiLayout::kWidth, 50.0f, "\xE2\x86\xBB",
                         30, TextAnchor::MiddleCenter, kInk);
    label->gameObject()->SetActive(false);
    screen->UpdateLabel = label->gameObject();
    auto* reload = UiLayout::Place("ReloadImage", rt, UiLayout::kWidth / 2 - 4.0f, UiLayout::kHeight - 120.0f, 8.0f, 60.0f);
    reload->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kSecondary);
    reload->SetLocalScale(engine::Vector3(1.0f, 0.0f, 0.0f));
    screen->reloadImage = reload;

    screen->content = content;
    screen->scrollView = scroll;
    screen->zeltorPooledScroll = pooled;
    screen->resourceDetailScreen = BuildDetail(rt, icons);
    screen->resourceDetailScreen->reflectionsPopup = BuildReflectionsPopup(canvas);
    screen->resourceDetailScreen->submitForApprovalPopup = BuildSubmitPopup(canvas);
    go->SetActive(false);

    manager.screenDataList.push_back({ResourceListScreen::kName, Ref<ZeltorScreen>(screen)});
    BuildPopupsWhenMissing(canvas);
}

}  // namespace ZeltorKorvoGames::UI::Screens
