/*
 * Builds the search bar into a window and wires it to a SearchController. Build places the bar and
 * six tabs, adds the controller to the window itself, fills its fields and binds the tabs, then
 * adds the guest buttons, the keyword row and the grade strip. Events reach the controller's
 * methods through Refs, and the guest buttons go to the hub instead. The order matters: the
 * controller must exist before anything is bound to it, and it takes up its services only once its
 * controls are in place.
 */
#include "src/resources/search_bar_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_lib.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_controller.h"
#include "src/ui/scroll_snap.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"
#include "src/ui/dialog_keys.h"

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using UI::UiLayout;

const Color kBarBackground{0.93f, 0.95f, 0.98f, 1.0f};
const Color kTabFill{1.0f, 1.0f, 1.0f, 1.0f};
const Color kInk{0.1f, 0.12f, 0.18f, 1.0f};
const Color& kBadge = UiLayout::kBadge;
const Color kGradeFill{0.85f, 0.89f, 0.96f, 1.0f};
const Color kGradeOn{1.0f, 0.76f, 0.18f, 1.0f};
const Color& kPrimary = UiLayout::kPrimary;
const Color& kSecondary = UiLayout::kSecondary;

constexpr float kPad = 6.0f;
// Every control of the band is at least 44 px on its short side, so a finger reaches it.
constexpr float kRowHeight = 44.0f;
// Four pads are taken off the width: one at each edge and two between the three tabs.
constexpr float kTabWidth = (UiLayout::kWidth - 4 * kPad) / 3;  // 174
constexpr float kRow1 = 4.0f;
constexpr float kRow2 = kRow1 + kRowHeight + 4.0f;      // 52
constexpr float kKeywordRow = kRow2 + kRowHeight + 6.0f;  // 102
constexpr float kGradeRow = kKeywordRow + kRowHeight + 4.0f;  // 150
// The grade row ends at 150 + 44 = 194, and 6 more make 200. Changing a row height or gap
// therefore stops the build until kHeight is changed too.
static_assert(kGradeRow + kRowHeight + 6.0f == SearchBarBuilder::kHeight, "the band holds its four rows");
constexpr float kSearchButtonWidth = 132.0f;
// Six grade buttons fill the bar's width exactly, so that none is cut at its edge; the
// bar's stops move it by whole buttons.
constexpr float kGradeButtonWidth = (UiLayout::kWidth - 2 * kPad - 5 * kPad) / 6;  // 83
constexpr float kGradeButtonHeight = kRowHeight;
constexpr float kBadgeSize = 28.0f;

// Grade button keys in grade-table order, with the label keys shown on them.
const char* const kGradeKeys[SearchController::kGradeButtonCount] = {"all", "prek", "k", "1", "2", "3", "4", "5",
                                                                       "6",   "7",    "8", "9", "10", "11", "12"};

// Adds a centred text that fills its parent. With a key, the text also gets a LocalizedText; with
// an empty key it gets none, which suits texts set at run time, such as a count or the user's
// typing.
engine::ui::Text* MakeText(const std::string& name, Transform* parent, const std::string& key, int size,
                           const Color& colour) {
    auto* text = UiLayout::AddText(UiLayout::Fill(name, parent), key, size, TextAnchor::MiddleCenter, colour);
    // Lets a long translation shrink to fit, from the given size down to 12.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    text->resizeTextMaxSize = size;
    if (!key.empty()) text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// Bundles what Build needs from a tab: the toggle to bind, the label for the controller and the
// object to hang a badge on. The pointers own nothing.
struct Tab {
    engine::ui::Toggle* toggle;
    engine::ui::Text* label;
    GameObject* object;
};

// A tab cell: a toggle without a check mark (the bar marks the current tab with the bold
// label), so each click runs the tab's operation whatever the toggle's state.
Tab MakeTab(const std::string& name, Transform* parent, int column, float y, const std::string& key) {
    // Columns run from 0 to 2. Column 2 ends after three pads and three tab widths, which is one
    // pad short of the bar's right edge.
    auto* rt = UiLayout::Place(name, parent, kPad + static_cast<float>(column) * (kTabWidth + kPad), y, kTabWidth, kRowHeight);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(kTabFill);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = image;
    auto* label = MakeText("Label", rt, key, 20, kInk);
    return {toggle, label, rt->gameObject()};
}

// A count badge at the tab's top-right corner; the count text lives inside the indicator,
// so hiding the indicator hides the count.
engine::ui::Text* MakeBadge(Transform* tab, Ref<GameObject>& indicator) {
    // Leaves 4 units to the tab's right edge and centres the badge vertically: (44 - 28) / 2 = 8
    // above and below.
    auto* rt = UiLayout::Place("Badge", tab, kTabWidth - kBadgeSize - 4.0f, (kRowHeight - kBadgeSize) / 2, kBadgeSize,
                               kBadgeSize);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(kBadge);
    image->raycastTarget = false;
    auto* count = MakeText("Count", rt, "", 16, Color::White());
    count->SetText("0");
    // Hidden from the start, so the placeholder "0" is not seen until the indicator is activated.
    rt->gameObject()->SetActive(false);
    indicator = rt->gameObject();
    return count;
}

engine::ui::InputField* MakeKeywordField(Transform* bar) {
    // The three pads are the left edge, the gap before the search button and the right edge, so
    // field and button together fill the row.
    const float width = UiLayout::kWidth - 3 * kPad - kSearchButtonWidth;
    auto* rt = UiLayout::Place("Keyword", bar, kPad, kKeywordRow, width, kRowHeight);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(Color::White());
    auto* area = UiLayout::Place("Text Area", rt, 12.0f, 0.0f, width - 24.0f, kRowHeight);
    auto* placeholder = MakeText("Placeholder", area, "search_keyword_hint", 20, Color(0.5f, 0.52f, 0.58f, 1.0f));
    placeholder->alignment = TextAnchor::MiddleLeft;
    auto* typed = MakeText("Text", area, "", 20, kInk);
    typed->alignment = TextAnchor::MiddleLeft;
    // Undoes the best fit set by MakeText: typed text keeps its size of 20 instead of shrinking as
    // it grows longer.
    typed->resizeTextForBestFit = false;
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    field->targetGraphic = image;
    field->textComponent = typed;
    field->placeholder = placeholder;
    return field;
}

// Makes a filled button with a localized white label and leaves its click listeners to the caller.
engine::ui::Button* MakeSmallButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                                    const std::string& key, const Color& fill) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    MakeText("Text", rt, key, 20, Color::White());
    return button;
}

// Builds the grade strip in two layers: a fixed view that clips, and a content row inside it that
// is wider than the view and slides sideways. The buttons share one toggle group, and the scroll
// view and button objects are handed to the controller.
void BuildGradesBar(Transform* bar, SearchController* c) {
    const float width = UiLayout::kWidth - 2 * kPad;
    auto* view = UiLayout::Place("GradesBar", bar, kPad, kGradeRow, width, kRowHeight);
    view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBarBackground);
    view->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content =
        RectTransform::Cast(GameObject::Create<RectTransform>("Content", view)->transform());
    // Anchored and pivoted at the bar's left middle: x 0 is the bar's left edge.
    content->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    content->SetPivot(Vector2(0.0f, 0.5f));
    content->SetSizeDelta(Vector2(width, kGradeButtonHeight));
    content->SetAnchoredPosition(Vector2::Zero());
    auto* layout = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = kPad;
    layout->childAlignment = TextAnchor::MiddleLeft;
    // The layout group only spaces the buttons and leaves their size alone, so the width set on
    // each button holds and the snap step computed below matches the real distance between
    // buttons.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Widens the content from the view's width to that of all buttons with their gaps. That excess
    // is what the scroll view can scroll.
    content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* group = content->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    // Tapping the grade that is already on does not switch it off, so one grade stays selected.
    group->allowSwitchOff = false;

    Ref<SearchController> self(c);
    for (int i = 0; i < SearchController::kGradeButtonCount; ++i) {
        const std::string key = kGradeKeys[i];
        // The position is left at zero because the layout group sets it.
        auto* rt = UiLayout::Place("Grade_" + key, content, 0.0f, 0.0f, kGradeButtonWidth, kGradeButtonHeight);
        auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
        image->SetColor(kGradeFill);
        auto* selected = UiLayout::Panel("Selected", rt, kGradeOn);
        selected->raycastTarget = false;
        auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->targetGraphic = image;
        toggle->graphic = selected;
        // Only the first button, "all", starts on. The state is set silently and before the button
        // joins the group, so building the strip starts no search and the group receives a single
        // active toggle.
        toggle->SetIsOnWithoutNotify(i == 0);
        // A fade of zero duration brings the highlight to its start value at once: 1 for "all", 0
        // for the others.
        selected->CrossFadeAlpha(i == 0 ? 1.0f : 0.0f, 0.0f, true);
        toggle->SetGroup(group);
        MakeText("Label", rt, "grade_button_" + key, 18, kInk);
        // Changing the grade raises two events, off for the old button and on for the new one. The
        // listeners act on the second alone, so one tap runs one operation. The key is captured by
        // value because it ends with each pass of the loop.
        if (i == 0) {
            toggle->onValueChanged.AddPersistentListener(self, [](SearchController* s, bool on) {
                if (on) s->AllGrades_OnClick();
            });
        } else {
            toggle->onValueChanged.AddPersistentListener(self, [key](SearchController* s, bool on) {
                if (on) s->Grades_OnClick(key);
            });
        }
        // Appended in the order of kGradeKeys, so an index into this list names the same grade as
        // in that table.
        c->gradeButtonsList.emplace_back(rt->gameObject());
    }

    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    scroll->horizontal = true;
    // The strip stops at its ends instead of being pulled past them.
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    c->gradesScrollView = scroll;
    // A drag lets go on a grade's edge: the bar glides to the nearest stop. The lowest stop
    // shows the last grade at the bar's right end, less one button for each grade the
    // game does not offer.
    auto* snap = view->gameObject()->AddComponent<ScrollSnap>();
    const UI::WindowUIServices sounds = UI::WindowUIServices::FromHub();
    snap->audioManager = sounds.audioManager;
    snap->audioDatabase = sounds.audioDatabase;
    snap->barDirection = ScrollSnap::BarDirection::Horizontal;
    snap->isDynamicSize = true;
    // One step is a button plus the gap after it, for example 83 + 6 = 89.
    snap->perChildSize = kGradeButtonWidth + kPad;
    // The last button has no gap after it, so one pad is taken off again.
    const float row = static_cast<float>(SearchController::kGradeButtonCount) * (kGradeButtonWidth + kPad) - kPad;
    // Six of the fifteen buttons fit in the view, so the lowest stop lies nine steps to the left:
    // with steps of 89, that is -801. Since it is a whole number of steps, no button is cut at
    // this stop.
    snap->min4By3Position = width - row;
    snap->min6By9Position = width - row;
    // At 0 the content's left edge meets the view's, with "all" as the first button shown.
    snap->maxPosition = 0.0f;
}

// Puts login and sign-up on one panel that starts hidden. The controller is given the panel, so a
// single switch shows or hides both buttons.
void BuildGuestButtons(Transform* bar, SearchController* c, const engine::Ref<ZeltorLib>& hub) {
    // Covers the second tab row, whose tabs the guest cannot use.
    auto* rt = UiLayout::Place("GuestButtons", bar, 0.0f, kRow2 - 2.0f, UiLayout::kWidth, kRowHeight + 4.0f);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBarBackground);
    // Three pads are taken off: left edge, middle and right edge. The second button therefore
    // starts at two pads plus one button width.
    const float width = (UiLayout::kWidth - 3 * kPad) / 2;
    auto* login = MakeSmallButton("LoginButton", rt, kPad, 2.0f, width, kRowHeight, "start_login", kPrimary);
    auto* signUp =
        MakeSmallButton("SignUpButton", rt, 2 * kPad + width, 2.0f, width, kRowHeight, "start_signup", kSecondary);
    Ref<SearchController> self(c);
    // The hub is looked up at the moment of the click, and if it no longer exists the click does
    // nothing. The controller serves as the listener's target and is not used otherwise.
    login->onClick.AddPersistentListener(self, [hub](SearchController*) {
        if (ZeltorLib* live = hub.Get()) live->OpenLoginWindow();
    });
    signUp->onClick.AddPersistentListener(self, [hub](SearchController*) {
        if (ZeltorLib* live = hub.Get()) live->OpenRegistrationWindow();
    });
    rt->gameObject()->SetActive(false);
    c->guestOverrideForcedLoginSignupButtons.emplace_back(rt->gameObject());
}

// Runs the operation on every change of the toggle and ignores the new state. The tabs belong to
// no toggle group, so tapping the same tab twice switches it on and off and runs the operation
// both times.
template <class F>
void BindTab(engine::ui::Toggle* toggle, SearchController* c, F op) {
    toggle->onValueChanged.AddPersistentListener(Ref<SearchController>(c), [op](SearchController* s, bool) { (s->*op)(); });
}

}  // namespace

SearchController* SearchBarBuilder::Build(GameObject* window, float top, const ResourceWindowServices& services) {
    // Checked before anything is created, so a rejected window is left unchanged. Callers have to
    // expect null in that case.
    if (window == nullptr || RectTransform::Cast(window->transform()) == nullptr) {
        engine::Log::Error("SearchBarBuilder.Build: the window needs a RectTransform; build it with UiLayout");
        return nullptr;
    }
    auto* bar = UiLayout::Place("SearchBar", window->transform(), 0.0f, top, UiLayout::kWidth, kHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBarBackground);
    auto* tabs = UiLayout::Place("Tabs", bar, 0.0f, 0.0f, UiLayout::kWidth, kGradeRow);

    Tab offline = MakeTab("OfflineTab", tabs, 0, kRow1, "tab_stored");
    Tab all = MakeTab("AllGamesTab", tabs, 1, kRow1, "tab_all_games");
    Tab mine = MakeTab("MyGamesTab", tabs, 2, kRow1, "tab_my_games");
    Tab assigned = MakeTab("AssignedTab", tabs, 0, kRow2, "tab_assigned");
    Tab favourites = MakeTab("FavoritesTab", tabs, 1, kRow2, "tab_favorites");
    Tab review = MakeTab("ReviewTab", tabs, 2, kRow2, "tab_review");

    // The controller sits on the window, not on the bar. If the window is active, it wakes during
    // this call, while its fields are still empty.
    auto* c = window->AddComponent<SearchController>();
    c->SetServices(services);
    c->offlinePlayBtn = offline.toggle;
    c->allGamesBtn = all.toggle;
    c->myGamesBtn = mine.toggle;
    c->assignedBtn = assigned.toggle;
    c->favoritesBtn = favourites.toggle;
    c->offlinePlay = offline.label;
    c->allGames = all.label;
    c->myGames = mine.label;
    c->assigned = assigned.label;
    c->favorites = favourites.label;
    c->review = review.label;
    // Fills two fields at once: the count text is returned, and its indicator object comes back
    // through the second argument.
    c->assignmentBadge = MakeBadge(assigned.object->transform(), c->assignIndicator);
    c->toReviewBadge = MakeBadge(review.object->transform(), c->toReviewIndicator);

    BindTab(offline.toggle, c, &SearchController::OfflinePlayGames);
    BindTab(all.toggle, c, &SearchController::SearchAllGames);
    BindTab(mine.toggle, c, &SearchController::MyGames_OnClick);
    BindTab(assigned.toggle, c, &SearchController::MyAssignments_OnClick);
    BindTab(favourites.toggle, c, &SearchController::OnFavorite);
    BindTab(review.toggle, c, &SearchController::Review_OnClick);

    // Placed after the tabs, so the panel is a later sibling and is drawn over the second tab row
    // when shown.
    BuildGuestButtons(bar, c, services.hub);
    c->searchField = MakeKeywordField(bar);
    // Aligned to the right edge less one pad, which leaves exactly one pad between it and the
    // keyword field.
    auto* search = MakeSmallButton("SearchButton", bar, UiLayout::kWidth - kPad - kSearchButtonWidth, kKeywordRow,
                                   kSearchButtonWidth, kRowHeight, "search_button", kSecondary);
    search->onClick.AddPersistentListener(Ref<SearchController>(c), &SearchController::Search_OnClick);
    ZeltorKorvo::UI::DialogKeys::SubmitPresses(c->searchField.Get(), search);
    // Has to run before the controller takes up its services below, because it fills the
    // controller's grade button list and scroll view.
    BuildGradesBar(bar, c);
    // An active window's controller woke before its services and labels were given: it
    // takes them up now. An inactive one does this when it first wakes.
    if (window->activeInHierarchy()) c->TakeUpServices();
    return c;
}

}  // namespace ZeltorKorvo
