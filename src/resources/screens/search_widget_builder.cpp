/*
 * Lays out the search band as a tree of UI objects and stores the controls that SearchWidget works
 * with in its fields. Build places a coloured panel between the bar and the list, adds the widget
 * to it, then fills three rows from the top down: filters, keyword box with button, shortcuts.
 * Input goes from a control's event to a widget method through a Ref. The widget is created before
 * the controls, because the listeners and fields need it.
 */
#include "src/resources/screens/search_widget_builder.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/core/localized_text.h"
#include "src/resources/screens/resource_screen_layout.h"
#include "src/resources/screens/resource_screens_builder.h"
#include "src/resources/screens/search_widget.h"
#include "src/ui/custom_dropdown.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

using P = ResourceScreenLayout;

// The filters' and the search row's controls are as tall as a finger needs, one row over
// the other in the band between the bar and the list.
constexpr float kFilterHeight = 44.0f;
constexpr float kFilterRow = 1.0f;
// The filters end at 1 + 44 = 45, one unit above this row. This row ends at 46 + 44 = 90, and the
// shortcuts start at 92, a number written out in BuildShortcuts, so moving a row means adjusting
// both places.
constexpr float kSearchRow = 46.0f;

// The shortcuts under the query: my assignments, with the badge of open assignments, and
// the games kept on the device.
void BuildShortcuts(Transform* bar, SearchWidget* widget) {
    Ref<SearchWidget> self(widget);
    // Makes one shortcut toggle. The two sit side by side: the first ends at 8 + 258 = 266 and the
    // second starts at 274.
    auto shortcut = [&](const std::string& name, float x, const std::string& key) {
        auto* trt = UiLayout::Place(name, bar, x, 92.0f, 258.0f, 48.0f);
        auto* face = trt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(Color::White());
        auto* toggle = trt->gameObject()->AddComponent<engine::ui::Toggle>();
        toggle->targetGraphic = face;
        // On: a bar under the label.
        auto* mark = UiLayout::Place("Checkmark", trt, 6.0f, 40.0f, 246.0f, 6.0f);
        auto* markFace = mark->gameObject()->AddComponent<engine::ui::Image>();
        markFace->SetColor(P::kBar);
        markFace->raycastTarget = false;
        toggle->graphic = markFace;
        PopupLayout::Label("Label", trt, 8.0f, 0.0f, 242.0f, 40.0f, key, 20, TextAnchor::MiddleCenter, P::kInk);
        return toggle;
    };
    widget->assignButton = shortcut("AssignToggle", 8.0f, "assigned");
    widget->offlineButton = shortcut("OfflineToggle", 274.0f, "offline");
    widget->assignButton->onValueChanged.AddPersistentListener(self,
                                                               [](SearchWidget* w, bool on) { w->OnAssignToggle(on); });
    widget->offlineButton->onValueChanged.AddPersistentListener(
        self, [](SearchWidget* w, bool on) { w->OnOfflineToggle(on); });
    // The text is a fixed "!", so what varies is whether the badge's object is active. It starts
    // inactive, and the widget is given that object to switch.
    auto* badge = P::TextAt("Badge", widget->assignButton->transform(), 226.0f, 4.0f, 28.0f, 28.0f, "!", 20,
                            TextAnchor::MiddleCenter, Color::White());
    badge->backdrop = UiLayout::kBadge;
    badge->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    widget->anyAssignmentBadged = badge->gameObject();
}

}  // namespace

SearchWidget* SearchWidgetBuilder::Build(Transform* screen, const ResourceScreenServices& services) {
    using Builder = ResourceScreensBuilder;
    auto* rt = UiLayout::Place("SearchWidget", screen, 0.0f, Builder::kBarHeight, UiLayout::kWidth,
                               Builder::kListTop - Builder::kBarHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.2f, 0.42f, 0.78f, 1.0f));
    auto* widget = rt->gameObject()->AddComponent<SearchWidget>(services);
    Ref<SearchWidget> self(widget);
    // Makes one filter with an empty caption inset by 8 on both sides, hence w - 16: a 200 wide
    // filter gets a 184 wide caption. The options are not filled in here.
    auto dropdown = [&](const std::string& name, float x, float w) {
        auto* drt = UiLayout::Place(name, rt, x, kFilterRow, w, kFilterHeight);
        auto* face = drt->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(Color::White());
        auto* d = drt->gameObject()->AddComponent<engine::ui::Dropdown>();
        d->targetGraphic = face;
        d->captionText =
            P::TextAt("Label", drt, 8.0f, 0.0f, w - 16.0f, kFilterHeight, "", 20, TextAnchor::MiddleLeft, P::kInk);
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
    // Shares its rectangle with the typed text below, so the hint stands exactly where the input
    // will appear.
    auto* placeholder = PopupLayout::Label("Placeholder", brt, 8.0f, 0.0f, 356.0f, kFilterHeight, "search_keyword", 20,
                                           TextAnchor::MiddleLeft, Color(0.4f, 0.4f, 0.46f, 1.0f));
    auto* box = brt->gameObject()->AddComponent<engine::ui::InputField>();
    box->targetGraphic = boxFace;
    box->placeholder = placeholder;
    box->textComponent =
        P::TextAt("Text", brt, 8.0f, 0.0f, 356.0f, kFilterHeight, "", 20, TextAnchor::MiddleLeft, P::kInk);
    widget->searchBox = box;
    box->onValueChanged.AddPersistentListener(
        self, [](SearchWidget* w, const std::string& text) { w->OnKeywordChange(text); });
    // Submitting from the box runs the same method as the search button. The event's text is
    // dropped because OnSearchProcess takes no argument.
    box->onSubmit.AddPersistentListener(self, [](SearchWidget* w, const std::string&) { w->OnSearchProcess(); });
    auto* search = P::ButtonAt("SearchButton", rt, 404.0f, kSearchRow, 112.0f, kFilterHeight, "search_button",
                               UiLayout::kPrimary, self, &SearchWidget::OnSearchProcess);
    // Relies on the label being the button's first child. If another child came before it, that
    // one would get the LocalizedText instead.
    search->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "search_button";
    // The grade dropdown's header shows the short grade names instead of its caption.
    auto* gradeHeader = widget->gradesDropdown->gameObject()->AddComponent<CustomDropdown>();
    gradeHeader->dropDown = widget->gradesDropdown;
    // The header must take the caption text before the next line clears it from the dropdown. With
    // captionText null, the dropdown no longer writes its own caption over the header's text.
    gradeHeader->text = widget->gradesDropdown->captionText.Get();
    widget->gradesDropdown->captionText = nullptr;
    widget->customDropdown = gradeHeader;
    BuildShortcuts(rt, widget);
    return widget;
}

}  // namespace ZeltorKorvoGames::UI::Screens
