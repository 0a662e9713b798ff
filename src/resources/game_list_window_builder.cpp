/*
 * Builds the game list window and two inactive templates, a resource card and the slot that holds
 * one, which the list panel receives as prefabs. Build makes the card template first, then the
 * window with its top bar, search bar and scrolling list, and records both card and window in the
 * UI database. The card is put together by helpers that each add one part, store the created
 * objects in the ResourceCard's fields and bind clicks to its methods. Positions are fixed numbers
 * relative to the parent, so neighbouring parts have to be kept from overlapping by hand.
 */
#include "src/resources/game_list_window_builder.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/media/sprite.h"
#include "src/core/localized_text.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_card_container.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_bar_builder.h"
#include "src/resources/search_controller.h"
#include "src/core/ui_database.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAnchor;
using UI::UiLayout;

const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};
// Bound as references, so no colour is read from UiLayout while static objects are still being
// initialized.
const Color& kPrimary = UiLayout::kPrimary;
const Color& kSecondary = UiLayout::kSecondary;
const Color kDanger{0.78f, 0.2f, 0.2f, 1.0f};
const Color& kNeutral = UiLayout::kNeutral;
const Color& kDark = UiLayout::kDark;
const Color kMuted{0.38f, 0.4f, 0.46f, 1.0f};

// A text at a place; with a key it is localized.
engine::ui::Text* TextAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                         const std::string& keyOrText, bool localized, int size, TextAnchor anchor,
                         const Color& colour) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* text = UiLayout::AddText(rt, keyOrText, size, anchor, colour);
    // An empty text gets no LocalizedText even when localized is true, as there is no key to look
    // up. Signs such as "<" pass false and are shown as they are.
    if (localized && !keyOrText.empty()) rt->gameObject()->AddComponent<LocalizedText>()->key = keyOrText;
    return text;
}

engine::ui::Button* ButtonAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                             const std::string& keyOrText, bool localized, int size, const Color& fill,
                             const Color& textColour = Color::White()) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    // The fill image doubles as the button's target graphic, and callers that need it later fetch
    // it from the button's own object.
    button->targetGraphic = image;
    // The label is inset by 4 on both sides: on a button 200 wide it starts at 4 and is 192 wide.
    TextAt("Text", rt, 4.0f, 0.0f, w - 8.0f, h, keyOrText, localized, size, TextAnchor::MiddleCenter, textColour);
    return button;
}

GameObject* Group(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    // A bare rectangle without a graphic. Its children are placed relative to it, and one
    // SetActive shows or hides them together.
    return UiLayout::Place(name, parent, x, y, w, h)->gameObject();
}

// The method's type is deduced from the argument, so callers pass just a member pointer such as
// &ResourceCard::OnPlay.
template <class Method>
void Bind(engine::ui::Button* button, const Ref<ResourceCard>& card, Method method) {
    button->onClick.AddPersistentListener(card, method);
}

// The items run from left to right: back 8 to 72, logo 84 to 140, title 148 to 324, create 332 to
// 456, menu 468 to 532. Nothing arranges them automatically, so widening one means moving those
// after it.
void BuildTopBar(GameObject* window, Panels::GameListWindow* w) {
    Transform* root = window->transform();
    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, GameListWindowBuilder::kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    Ref<Panels::GameListWindow> self(w);
    auto* back = ButtonAt("BackButton", bar, 8.0f, 8.0f, 64.0f, 64.0f, "<", false, 34, kSecondary);
    back->onClick.AddPersistentListener(self, &Panels::GameListWindow::gotoGameSelect);
    auto* logoRect = UiLayout::Place("SelectedGameImage", bar, 84.0f, 12.0f, 56.0f, 56.0f);
    auto* logo = logoRect->gameObject()->AddComponent<engine::ui::Image>();
    logo->preserveAspect = true;
    // The logo is decoration and must not catch presses.
    logo->raycastTarget = false;
    w->selectedGameImage = logo;
    TextAt("Title", bar, 148.0f, 8.0f, 176.0f, 64.0f, "game_list_title", true, 26, TextAnchor::MiddleLeft,
           Color::White());
    auto* create = ButtonAt("CreateGameButton", bar, 332.0f, 12.0f, 124.0f, 56.0f, "game_list_create", true, 22,
                            kPrimary);
    w->createGameButton = create;
    // The create button gets no listener here. The window's AddEventListeners connects its click
    // to this signal, and the signal leads on to the handler that changes the window.
    w->onCreateGameButtonClick.AddPersistentListener(self, &Panels::GameListWindow::OnCreateGameButtonClicked);
    auto* menu = ButtonAt("MenuButton", bar, 468.0f, 8.0f, 64.0f, 64.0f, "\xE2\x89\xA1", false, 34, kSecondary);
    menu->onClick.AddPersistentListener(self, &Panels::GameListWindow::OnHamburgerButtonClicked);
}

GameObject* BuildSlotTemplate(Transform* parent) {
    auto* rt = UiLayout::Place("CardContainer", parent, 0.0f, 0.0f, GameListWindowBuilder::kCardWidth,
                               GameListWindowBuilder::kCardHeight);
    GameObject* slot = rt->gameObject();
    // This object is the model for the list's slots and is not itself shown.
    slot->SetActive(false);
    // The row in BuildList arranges its children by preferred size. Stating that size here makes
    // an empty slot take the same room as one that holds a card.
    auto* element = slot->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(GameListWindowBuilder::kCardWidth);
    element->SetPreferredHeight(GameListWindowBuilder::kCardHeight);
    slot->AddComponent<ResourceCardContainer>();
    return slot;
}

ResourceListPanel* BuildList(GameObject* window, GameObject* slotTemplate) {
    // The list gets all the height that remains below kListTop.
    const float height = UiLayout::kHeight - GameListWindowBuilder::kListTop;
    auto* rt = UiLayout::Place("ResourceList", window->transform(), 0.0f, GameListWindowBuilder::kListTop,
                               UiLayout::kWidth, height);
    GameObject* list = rt->gameObject();
    // A hit area over the whole band, so that drags between cards scroll the list.
    list->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Cuts off the cards that reach past the band while scrolling.
    list->AddComponent<engine::ui::RectMask2D>();
    auto* content = UiLayout::Place("Content", rt, 0.0f, 0.0f, UiLayout::kWidth, height);
    auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 20.0f;
    row->padding.left = 50;
    row->padding.right = 50;
    row->padding.top = 10;
    row->childAlignment = TextAnchor::UpperLeft;
    // With few cards the slots keep their preferred size and stay at the left, instead of being
    // stretched over the spare width.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Lets the content grow with its cards, which is what gives the list something to scroll.
    // Three slots need 50 + 50 of padding, 2 * 20 of spacing and three card widths; without the
    // fitter the content would keep the width of the band.
    auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = rt;
    scroll->horizontal = true;
    scroll->vertical = false;

    // Hung on the band and not on Content, so the row does not lay it out like a card and it stays
    // in place during scrolling.
    auto* noGames = TextAt("NoGamesMessage", rt, UiLayout::kMargin, 260.0f, UiLayout::kControlWidth, 80.0f,
                           "game_list_no_games", true, 28, TextAnchor::MiddleCenter, Color::White());
    noGames->gameObject()->SetActive(false);

    // The panel is not complete yet: Build still has to give it the services and the card prefab.
    auto* panel = list->AddComponent<ResourceListPanel>();
    panel->listContainer = content;
    panel->cardContainerPrefab = slotTemplate;
    panel->noGamesMessage = noGames->gameObject();
    panel->scrollView = scroll;
    return panel;
}

constexpr float kCardWidth = GameListWindowBuilder::kCardWidth;
constexpr float kCardHeight = GameListWindowBuilder::kCardHeight;
// The action sets' places: two rows of two buttons each.
constexpr float kRow1 = 528.0f;
// The first row ends at 528 + 60 = 588, 8 above this one. The left column ends at 12 + 200 = 212,
// 16 short of the right column, which runs from 228 to 428.
constexpr float kRow2 = 596.0f;
constexpr float kLeft = 12.0f;
constexpr float kRight = 228.0f;
constexpr float kBw = 200.0f;
constexpr float kBh = 60.0f;

// The card's cover with the play control over it, and the context button.
void BuildCardCover(ResourceCard* card, const Ref<ResourceCard>& self, Transform* root) {
    card->defaultCover = UiLayout::SolidSprite(engine::Color32(196, 214, 238, 255));
    auto* cover = UiLayout::Place("Cover", root, 0.0f, 0.0f, kCardWidth, 240.0f);
    // A picture that keeps its shape is placed by the pivot: centred across the cover,
    // under the play mark.
    cover->SetPivot(engine::Vector2(0.5f, 1.0f));
    // Changing the pivot to the middle of the top edge changes what the position refers to, so it
    // is set again: half the card's width brings the left edge back to 0.
    cover->SetAnchoredPosition(engine::Vector2(kCardWidth / 2, 0.0f));
    auto* coverImage = cover->gameObject()->AddComponent<engine::ui::Image>();
    coverImage->SetSprite(card->defaultCover);
    coverImage->preserveAspect = true;
    card->coverImage = coverImage;
    // The whole cover is the play button, so a press beside the play sign starts the game too.
    auto* play = cover->gameObject()->AddComponent<engine::ui::Button>();
    play->targetGraphic = coverImage;
    card->playButton = play;
    Bind(play, self, &ResourceCard::OnPlay);
    // The play sign on a dark square, so it reads on any cover picture.
    auto* playSign = TextAt("PlayImage", cover, 170.0f, 70.0f, 100.0f, 100.0f, "\xE2\x96\xB6", false, 72,
                            TextAnchor::MiddleCenter, Color::White());
    playSign->backdrop = Color(0.0f, 0.0f, 0.0f, 0.6f);
    card->playImage = playSign->gameObject();
    // The spinner and the play sign share one centre, (220, 120): 120 + 200 / 2 and 170 + 100 / 2
    // across, 90 + 60 / 2 and 70 + 100 / 2 down. That is also half of the cover's height of 240.
    auto* spinner = TextAt("Spinner", cover, 120.0f, 90.0f, 200.0f, 60.0f, "loading", true, 24,
                           TextAnchor::MiddleCenter, kDark);
    spinner->gameObject()->SetActive(false);
    card->spinner = spinner->gameObject();
    // Fits to the right of the title, which ends at 16 + 352 = 368, and ends at 428 like the right
    // column of action buttons.
    auto* context = ButtonAt("ContextButton", root, 376.0f, 244.0f, 52.0f, 44.0f, "\xE2\x8B\xAF", false, 28,
                             kNeutral, kDark);
    Bind(context, self, &ResourceCard::OnContextMenu);
    context->gameObject()->SetActive(false);
    card->contextButton = context->gameObject();
}

// Title, creator, description.
void BuildCardText(ResourceCard* card, Transform* root) {
    // The rows follow one another without overlap: title 248 to 284, creator 290 to 326,
    // description 330 to 382, with the counts starting at 388. The texts start empty and
    // unlocalized because they show the resource's own data.
    card->title = TextAt("Title", root, 16.0f, 248.0f, 352.0f, 36.0f, "", false, 24, TextAnchor::MiddleLeft, kDark);
    card->title->fontStyle = engine::render::FontStyle::Bold;
    auto* avatar = UiLayout::Place("Avatar", root, 16.0f, 290.0f, 36.0f, 36.0f);
    auto* avatarImage = avatar->gameObject()->AddComponent<engine::ui::Image>();
    avatarImage->SetColor(Color::White());
    avatarImage->preserveAspect = true;
    avatarImage->raycastTarget = false;
    card->avatarImage = avatarImage;
    card->user = TextAt("User", root, 60.0f, 290.0f, 364.0f, 36.0f, "", false, 20, TextAnchor::MiddleLeft, kMuted);
    card->content = TextAt("Content", root, 16.0f, 330.0f, 408.0f, 52.0f, "", false, 18, TextAnchor::UpperLeft, kDark);
}

// Counts: high fives, reflections, views.
void BuildCardCounts(ResourceCard* card, const Ref<ResourceCard>& self, Transform* root) {
    // Places inside a group count from the group's corner, so the number at 86 stands at 98 on the
    // card. Across the card the parts take 12 to 144, 150 to 320 and 324 to 428.
    GameObject* hi5 = Group("Hi5Group", root, 12.0f, 388.0f, 132.0f, 44.0f);
    card->hi5Group = hi5;
    auto* hi5Button = ButtonAt("HiFiveButton", hi5->transform(), 0.0f, 0.0f, 80.0f, 44.0f, "card_hi5", true, 18,
                               kNeutral, kDark);
    Bind(hi5Button, self, &ResourceCard::OnHi5);
    card->hiFiveButton = hi5Button;
    // ButtonAt put this Image on the button's own object. The card gets it together with the two
    // sprites made below, so it can change the button's look without searching for it.
    card->hiFiveImage = hi5Button->gameObject()->GetComponent<engine::ui::Image>();
    card->highFiveTrue = UiLayout::SolidSprite(engine::Color32(255, 206, 84, 255));
    card->highFiveFalse = UiLayout::SolidSprite(engine::Color32(230, 232, 238, 255));
    card->hiFives = TextAt("HiFives", hi5->transform(), 86.0f, 0.0f, 46.0f, 44.0f, "0", false, 20,
                           TextAnchor::MiddleLeft, kDark);
    // The button and its number share a group, so hiding the group never leaves a number without
    // its button.
    GameObject* reflection = Group("ReflectionGroup", root, 150.0f, 388.0f, 170.0f, 44.0f);
    card->reflectionGroup = reflection;
    auto* reflectionButton = ButtonAt("ReflectionButton", reflection->transform(), 0.0f, 0.0f, 120.0f, 44.0f,
                                      "card_reflections", true, 16, kNeutral, kDark);
    Bind(reflectionButton, self, &ResourceCard::OnReflection);
    card->reflections = TextAt("Reflections", reflection->transform(), 126.0f, 0.0f, 44.0f, 44.0f, "0", false, 20,
                               TextAnchor::MiddleLeft, kDark);
    // Views are for display only: a label and a number, with no button and no group.
    TextAt("ViewsLabel", root, 324.0f, 388.0f, 60.0f, 44.0f, "card_views", true, 16, TextAnchor::MiddleLeft, kMuted);
    card->views = TextAt("Views", root, 384.0f, 388.0f, 44.0f, 44.0f, "0", false, 20, TextAnchor::MiddleLeft, kDark);
}

// Who assigned it, when it is due, and the message.
void BuildAssignmentDetails(ResourceCard* card, Transform* root) {
    // Fills the gap between the counts, which end at 432, and the first action row at 528: it runs
    // from 436 to 522. Three lines of 28 take 84 of its 86 units.
    GameObject* details = Group("AssignmentDetails", root, 16.0f, 436.0f, 408.0f, 86.0f);
    details->SetActive(false);
    card->assignmentDetails = details;
    card->fromAssignerText = TextAt("FromAssigner", details->transform(), 0.0f, 0.0f, 408.0f, 28.0f, "", false, 18,
                                    TextAnchor::MiddleLeft, kDark);
    card->dueDateText = TextAt("DueDate", details->transform(), 0.0f, 28.0f, 408.0f, 28.0f, "", false, 18,
                               TextAnchor::MiddleLeft, kDark);
    card->messageText = TextAt("Message", details->transform(), 0.0f, 56.0f, 408.0f, 28.0f, "", false, 18,
                               TextAnchor::MiddleLeft, kMuted);
}

// Assign, share, download or upload, delete the stored copy.
void BuildPublicActions(ResourceCard* card, const Ref<ResourceCard>& self, Transform* root) {
    // The group covers the whole card, so its buttons can use the card's own row and column
    // places. The private and approval groups use the same places, and two active groups would lie
    // on top of each other. Of the three, this is the one that starts active.
    GameObject* pub = Group("PublicActions", root, 0.0f, 0.0f, kCardWidth, kCardHeight);
    card->publicActionsGroup = pub;
    GameObject* assignGroup = Group("AssignButtons", pub->transform(), kLeft, kRow1, kBw, kBh);
    card->assignButtonGroup = assignGroup;
    auto* assign = ButtonAt("AssignButton", assignGroup->transform(), 0.0f, 0.0f, kBw, kBh, "card_assign", true, 22,
                            kSecondary);
    Bind(assign, self, &ResourceCard::OnAssign);
    card->assignButton = assign;
    // This button and AssignCompleteButton lie exactly over AssignButton and start hidden. They
    // get no listener here: they show a state by their label and colour, and whoever shows one has
    // to hide the others.
    auto* assignToDo = ButtonAt("AssignToDoButton", assignGroup->transform(), 0.0f, 0.0f, kBw, kBh, "card_assigned",
                                true, 22, kMuted);
    assignToDo->gameObject()->SetActive(false);
    card->assignToDoButton = assignToDo;
    auto* assignComplete = ButtonAt("AssignCompleteButton", assignGroup->transform(), 0.0f, 0.0f, kBw, kBh,
                                    "card_completed", true, 22, kPrimary);
    assignComplete->gameObject()->SetActive(false);
    card->assignCompleteButton = assignComplete;
    auto* share =
        ButtonAt("ShareButton", pub->transform(), kRight, kRow1, kBw, kBh, "card_share", true, 22, kSecondary);
    Bind(share, self, &ResourceCard::OnShare);
    card->shareButton = share;
    auto* download = ButtonAt("DownloadButton", pub->transform(), kLeft, kRow2, kBw, kBh, "card_download", true, 22,
                              kPrimary);
    Bind(download, self, &ResourceCard::DownloadResource);
    card->downloadButton = download;
    // Takes the same place as the download button, so just one of the two should be active. The
    // card starts with download.
    auto* upload =
        ButtonAt("UploadButton", pub->transform(), kLeft, kRow2, kBw, kBh, "card_upload", true, 22, kPrimary);
    Bind(upload, self, &ResourceCard::UploadResource);
    upload->gameObject()->SetActive(false);
    card->uploadButton = upload;
    // Removes the stored copy, and starts hidden.
    auto* deleteLocal = ButtonAt("DeleteButton", pub->transform(), kRight, kRow2, kBw, kBh, "card_delete", true, 22,
                                 kDanger);
    Bind(deleteLocal, self, &ResourceCard::DeleteLocalResource);
    deleteLocal->gameObject()->SetActive(false);
    card->deleteButton = deleteLocal;
}

// The author's own resource: edit, submit for approval, delete.
void BuildPrivateActions(ResourceCard* card, const Ref<ResourceCard>& self, Transform* root) {
    GameObject* priv = Group("PrivateActions", root, 0.0f, 0.0f, kCardWidth, kCardHeight);
    priv->SetActive(false);
    card->privateActionsGroup = priv;
    auto* edit = ButtonAt("EditButton", priv->transform(), kLeft, kRow1, kBw, kBh, "card_edit", true, 22, kSecondary);
    Bind(edit, self, &ResourceCard::OnEdit);
    card->editResourceButton = edit;
    auto* submit = ButtonAt("SubmitButton", priv->transform(), kRight, kRow1, kBw, kBh, "card_submit", true, 20,
                            kPrimary);
    // Neither this button nor the server delete is stored in a field of the card, so here they
    // show and hide with their group alone. The edit button is stored.
    Bind(submit, self, &ResourceCard::OnSubmitForApproval);
    // Carries the same label as DeleteButton in the public group but runs another method: OnDelete
    // here, DeleteLocalResource there. The two must not be swapped.
    auto* deleteServer = ButtonAt("ServerDeleteButton", priv->transform(), kLeft, kRow2, kBw, kBh, "card_delete", true,
                                  22, kDanger);
    Bind(deleteServer, self, &ResourceCard::OnDelete);
}

// A resource that waits for a reviewer.
void BuildApprovalActions(ResourceCard* card, const Ref<ResourceCard>& self, Transform* root) {
    GameObject* approval = Group("ApprovalActions", root, 0.0f, 0.0f, kCardWidth, kCardHeight);
    approval->SetActive(false);
    card->approvalActionsGroup = approval;
    // A single button across both columns, with the left margin of 12 repeated at the right.
    auto* review = ButtonAt("ReviewButton", approval->transform(), kLeft, kRow1, kCardWidth - 2 * kLeft, kBh,
                            "card_review", true, 22, kPrimary);
    Bind(review, self, &ResourceCard::OnReviewButtonSelected);
}

}  // namespace

GameObject* GameListWindowBuilder::BuildCardTemplate(Transform* parent) {
    auto* rt = UiLayout::Place("Card", parent, 0.0f, 0.0f, kCardWidth, kCardHeight);
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    // The component has to exist before the helpers run, since they write into its fields and bind
    // clicks to it.
    auto* card = go->AddComponent<ResourceCard>();
    Ref<ResourceCard> self(card);
    Transform* root = go->transform();

    BuildCardCover(card, self, root);
    BuildCardText(card, root);
    BuildCardCounts(card, self, root);
    BuildAssignmentDetails(card, root);
    BuildPublicActions(card, self, root);
    BuildPrivateActions(card, self, root);
    BuildApprovalActions(card, self, root);
    return go;
}

void GameListWindowBuilder::Build(Transform* canvas, UI::UIDatabase& db, const ResourceWindowServices& services) {
    // An inactive parent of no size keeps the templates hidden whatever their own active flags
    // say.
    auto* templates = UiLayout::Place("GameListTemplates", canvas, 0.0f, 0.0f, 0.0f, 0.0f);
    templates->gameObject()->SetActive(false);
    // Has to come before the list is built, as the panel takes its card prefab from this field
    // further down.
    db.Card = BuildCardTemplate(templates);

    auto* rt = UiLayout::Fill("GameListWindow", canvas);
    GameObject* window = rt->gameObject();
    // Building does not show the window; it stays inactive until something switches to it.
    window->SetActive(false);
    auto* w = window->AddComponent<Panels::GameListWindow>();
    w->SetServices(services);
    BuildTopBar(window, w);
    w->searchController = SearchBarBuilder::Build(window, kSearchBarTop, services);
    // The tab is found by its path, so these names must match the objects the search bar builder
    // creates. If one is renamed, the tab is left out without any error, and Initialize no longer
    // hides it from users who are neither parents nor teachers.
    if (Transform* review = window->transform()->Find("SearchBar/Tabs/ReviewTab")) {
        w->approvalSpecificGameObjects.push_back(review->gameObject());
    }
    // The slot goes under the templates and not into the list, where the row would hold it as a
    // child of its own.
    GameObject* slot = BuildSlotTemplate(templates);
    ResourceListPanel* panel = BuildList(window, slot);
    panel->SetServices(services);
    panel->cardPrefab = db.Card;
    w->resourceListPanel = panel;
    // From here on other code can reach the finished window through the database.
    db.GameListWindow = window;
}

}  // namespace ZeltorKorvo
