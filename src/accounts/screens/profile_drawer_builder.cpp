/*
 * Assembles the profile drawer and the small widgets that open it, entirely in code. BuildDrawer
 * creates the objects, stores the ones the drawer updates in its fields and wires the buttons to
 * its methods, then leaves it hidden. BuildWidget needs that drawer for its services and as the
 * target of a tap, so the drawer is built first. BuildClassroomWidgets then adds widgets to two
 * listed screens and rearranges their neighbours to make room.
 */
#include "src/accounts/screens/profile_drawer_builder.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/screens/language_widget.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/accounts/screens/user_profile_widget.h"
#include "src/core/localized_text.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"

namespace UI::Widgets {

namespace {

using engine::Color;
using engine::Ref;
using engine::Vector2;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

// The panel starts 80 units from the left edge and takes the rest of the width; the strip left
// free becomes the dimmer that closes the drawer.
constexpr float kDrawerX = 80.0f;
constexpr float kDrawerWidth = UiLayout::kWidth - kDrawerX;
constexpr float kInset = 24.0f;
// The inset is taken off both sides, so a line is 48 units narrower than the panel.
constexpr float kLineWidth = kDrawerWidth - 2 * kInset;
const Color kPanel{0.09f, 0.2f, 0.42f, 1.0f};
const Color kWidgetOnLight{0.12f, 0.32f, 0.66f, 1.0f};

// One line of the drawer: its own object (so that it can be hidden) holding the text.
engine::ui::Text* Line(const std::string& name, engine::Transform* panel, float y, int size) {
    // The text sits in a child of the row, so the object of the returned text is the inner one,
    // not the named row.
    auto* row = UiLayout::Place(name, panel, kInset, y, kLineWidth, 44.0f);
    auto* text = UiLayout::AddText(UiLayout::Place("Text", row, 0.0f, 0.0f, kLineWidth, 44.0f), "", size,
                                   TextAnchor::MiddleLeft, Color::White());
    // Long names and addresses get smaller letters rather than being cut.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    // The requested size is the upper limit: the name line, asked for at 32, can shrink to 18 but
    // never grows.
    text->resizeTextMaxSize = size;
    return text;
}

engine::ui::Button* DrawerButton(const std::string& name, engine::Transform* panel, float y, const std::string& key,
                                 const Color& fill) {
    // MakeButton gives the button its own size and place, which are then replaced to fit the
    // panel. Positions count downwards here while the anchored y counts upwards, hence the minus:
    // y 700 becomes -700.
    auto* button = UiLayout::MakeButton(name, panel, y, key, fill);
    auto* rect = engine::ui::RectTransform::Cast(button->transform());
    rect->SetSizeDelta(Vector2(kLineWidth, UiLayout::kControlHeight));
    rect->SetAnchoredPosition(Vector2(kInset, -y));
    return button;
}

// A screen listed for the manager, before the manager has registered it.
ZeltorScreen* ListedScreen(const ScreenManager& manager, const std::string& name) {
    for (const auto& entry : manager.screenDataList) {
        // The first entry of that name decides, even if its screen reference is empty; callers
        // must check for null.
        if (entry.name == name) return entry.screen.Get();
    }
    return nullptr;
}

}  // namespace

UserProfileDrawer* ProfileDrawerBuilder::BuildDrawer(engine::Transform* canvas,
                                                     const ZeltorKorvoGames::UI::Screens::AccountServices& services) {
    auto* rt = UiLayout::Fill("UserProfileDrawer", canvas);
    auto* drawer = rt->gameObject()->AddComponent<UserProfileDrawer>(services);
    // The listeners below bind to the drawer through this reference.
    Ref<UserProfileDrawer> self(drawer);
    // A tap beside the panel closes the drawer.
    auto* dimmer = UiLayout::Place("Dimmer", rt, 0.0f, 0.0f, kDrawerX, UiLayout::kHeight);
    // The image gives the strip its half-dark tint and serves as the target graphic of the button
    // that catches the tap.
    auto* dim = dimmer->gameObject()->AddComponent<engine::ui::Image>();
    dim->SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* outside = dimmer->gameObject()->AddComponent<engine::ui::Button>();
    outside->targetGraphic = dim;
    outside->onClick.AddPersistentListener(self, &UserProfileDrawer::OnClose);
    auto* panel = UiLayout::Place("Panel", rt, kDrawerX, 0.0f, kDrawerWidth, UiLayout::kHeight);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kPanel);
    // The x leaves 16 units to the panel's right edge for a button 64 wide.
    auto* close = UiLayout::GlyphButton("CloseButton", panel, kDrawerWidth - 64.0f - 16.0f, 16.0f, "X");
    close->onClick.AddPersistentListener(self, &UserProfileDrawer::OnClose);
    auto* picture = UiLayout::Place("Picture", panel, kInset, 40.0f, 120.0f, 120.0f);
    drawer->pictureDisplay = picture->gameObject()->AddComponent<engine::ui::Image>();
    // The picture is only for show and must not catch taps.
    drawer->pictureDisplay->raycastTarget = false;
    // Each line is 44 high. From the user name at 232 to the language at 472 they follow every 48
    // units, which leaves gaps of 4.
    drawer->nameDisplay = Line("Name", panel, 180.0f, 32);
    drawer->usernameDisplay = Line("Username", panel, 232.0f, 24);
    drawer->emailDisplay = Line("Email", panel, 280.0f, 24);
    drawer->careerDisplay = Line("Career", panel, 328.0f, 24);
    drawer->gradeDisplay = Line("Grade", panel, 376.0f, 24);
    drawer->bitrhdateDisplay = Line("BirthYear", panel, 424.0f, 24);
    drawer->languageDisplay = Line("Language", panel, 472.0f, 24);
    // The app's language, for every signed-in role: a label and the English/Spanish choice.
    auto* languageRow = UiLayout::Place("LanguageChoice", panel, kInset, 528.0f, kLineWidth, UiLayout::kControlHeight);
    // Splits the row: the label gets 200 - 24 = 176 units, and the dropdown takes everything from
    // 200 to the end of the line.
    constexpr float kChoiceX = 200.0f;
    auto* languageLabel =
        UiLayout::AddText(UiLayout::Place("Label", languageRow, 0.0f, 0.0f, kChoiceX - 24.0f, UiLayout::kControlHeight),
                          "drawer_app_language", 24, TextAnchor::MiddleLeft, Color::White());
    languageLabel->resizeTextForBestFit = true;
    languageLabel->resizeTextMinSize = 18;
    languageLabel->resizeTextMaxSize = 24;
    // The component carries the text's key, so the label is tied to its localized entry and not to
    // fixed wording.
    languageLabel->gameObject()->AddComponent<::LocalizedText>()->key = "drawer_app_language";
    auto* languages = UiLayout::MakeDropdown("LanguageDropdown", languageRow, 0.0f);
    auto* languagesRect = engine::ui::RectTransform::Cast(languages->transform());
    languagesRect->SetSizeDelta(Vector2(kLineWidth - kChoiceX, UiLayout::kControlHeight));
    languagesRect->SetAnchoredPosition(Vector2(kChoiceX, 0.0f));
    // The dropdown was resized, so its caption is resized as well, 32 units narrower than the
    // control.
    if (auto* caption = languages->captionText.Get()) {
        engine::ui::RectTransform::Cast(caption->transform())
            ->SetSizeDelta(Vector2(kLineWidth - kChoiceX - 32.0f, UiLayout::kControlHeight));
    }
    languages->ClearOptions();
    // The order is fixed by LanguageWidget, which takes option 0 as English and option 1 as
    // Spanish. Reordering the names here would switch to the wrong language.
    languages->AddOptions(std::vector<std::string>{"English", "Español"});
    languages->RefreshShownValue();
    auto* language = languages->gameObject()->AddComponent<LanguageWidget>();
    language->dropdown = languages;
    language->localization = services.localization;
    // Covers 376 to 468, exactly the span of the grade and birth year lines, and starts inactive.
    auto* spacer = UiLayout::Place("Spacer", panel, kInset, 376.0f, kLineWidth, 92.0f);
    spacer->gameObject()->SetActive(false);
    drawer->Spacer = spacer->gameObject();
    auto* edit = DrawerButton("EditButton", panel, 700.0f, "profile_edit", UiLayout::kSecondary);
    edit->onClick.AddPersistentListener(self, &UserProfileDrawer::OnEdit);
    drawer->editButton = edit->gameObject();
    // Shares its place with the edit button, so it starts hidden; showing both would stack one on
    // the other.
    auto* signUp = DrawerButton("SignUpButton", panel, 700.0f, "start_signup", UiLayout::kSecondary);
    signUp->onClick.AddPersistentListener(self, &UserProfileDrawer::OnSignUp);
    signUp->gameObject()->SetActive(false);
    drawer->signUpButton = signUp->gameObject();
    // Spans 240 to 440, across the lines from the user name to the birth year. It therefore starts
    // hidden and needs those lines out of the way when shown.
    auto* note = UiLayout::AddText(UiLayout::Place("GuestNote", panel, kInset, 240.0f, kLineWidth, 200.0f), "", 24,
                                   TextAnchor::MiddleLeft, Color::White());
    note->gameObject()->SetActive(false);
    drawer->guestNote = note;
    DrawerButton("LogoutButton", panel, 800.0f, "profile_logout", Color(0.72f, 0.16f, 0.16f, 1.0f))
        ->onClick.AddPersistentListener(self, &UserProfileDrawer::OnLogOut);
    // Hidden last, once everything is built and wired; the caller gets a drawer that still has to
    // be opened.
    rt->gameObject()->SetActive(false);
    return drawer;
}

UserProfileWidget* ProfileDrawerBuilder::BuildWidget(engine::Transform* parent, float x, float y, float width,
                                                     UserProfileDrawer* drawer, float height) {
    auto* rt = UiLayout::Place("UserProfileWidget", parent, x, y, width, height);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color(1.0f, 1.0f, 1.0f, 0.15f));
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    // The widget shares the drawer's services; without a drawer it gets an empty set.
    auto* widget = rt->gameObject()->AddComponent<UserProfileWidget>(drawer != nullptr ? drawer->services()
                                                                                       : ZeltorKorvoGames::UI::Screens::AccountServices{});
    // The avatar is a square with a margin of 4. In a widget of 300 x 52 it measures 44, and the
    // name starts at 58 with a width of 236, ending 6 units before the right edge.
    auto* avatar = UiLayout::Place("Avatar", rt, 4.0f, 4.0f, height - 8.0f, height - 8.0f);
    widget->image = avatar->gameObject()->AddComponent<engine::ui::Image>();
    widget->image->raycastTarget = false;
    widget->username = UiLayout::AddText(UiLayout::Place("Name", rt, height + 6.0f, 0.0f, width - height - 12.0f, height), "", 24,
                                         TextAnchor::MiddleLeft, Color::White());
    // A long first name gets smaller letters rather than being cut.
    widget->username->resizeTextForBestFit = true;
    widget->username->resizeTextMinSize = 18;
    widget->username->resizeTextMaxSize = 24;
    widget->userProfileDrawer = drawer;
    // The whole face is the button, so a tap anywhere on the widget asks for the drawer.
    button->onClick.AddPersistentListener(Ref<UserProfileWidget>(widget), &UserProfileWidget::ShowProfileDrawer);
    return widget;
}

void ProfileDrawerBuilder::BuildClassroomWidgets(ScreenManager& manager, UserProfileDrawer* drawer) {
    // Without a drawer the widgets would have nothing to open, so neither screen is changed.
    if (drawer == nullptr) return;
    if (ZeltorScreen* dashboard = ListedScreen(manager, AccountScreenName::TeacherDashboard)) {
        engine::Transform* root = dashboard->transform();
        UserProfileWidget* widget = BuildWidget(root, 20.0f, 114.0f, 300.0f, drawer, 52.0f);
        // On the light screen the white name sits on a face of the bar's blue.
        if (auto* face = widget->gameObject()->GetComponent<engine::ui::Image>()) face->SetColor(kWidgetOnLight);
        // The pull hint shows where the pulled list leaves room, under the widget.
        if (auto* hint = engine::ui::RectTransform::Cast(root->Find("ReloadText"))) {
            // The widget ends at 114 + 52 = 166, so the hint is placed 10 units below it; its x
            // stays as it was.
            hint->SetAnchoredPosition(Vector2(hint->anchoredPosition().x, -176.0f));
        }
    }
    if (ZeltorScreen* details = ListedScreen(manager, AccountScreenName::ParentClass)) {
        engine::Transform* bar = details->transform()->Find("TopBar");
        // Leaving here skips nothing else, as this is the last screen handled.
        if (bar == nullptr) return;
        constexpr float kWidgetX = 340.0f;
        if (auto* name = engine::ui::RectTransform::Cast(bar->Find("ClassroomName"))) {
            // The class name is cut to end 10 units before the widget: one that starts at x 100
            // gets a width of 230.
            name->SetSizeDelta(Vector2(kWidgetX - 10.0f - name->anchoredPosition().x, name->sizeDelta().y));
            if (auto* text = name->gameObject()->GetComponent<engine::ui::Text>()) {
                text->resizeTextForBestFit = true;
                text->resizeTextMinSize = 18;
                // The current font size becomes the limit, so a long class name can shrink into
                // the narrower space.
                text->resizeTextMaxSize = text->fontSize();
            }
        }
        // The width leaves 16 units free at the right edge, and the height is the default of 64.
        BuildWidget(bar, kWidgetX, 23.0f, UiLayout::kWidth - kWidgetX - 16.0f, drawer);
    }
}

}  // namespace UI::Widgets
