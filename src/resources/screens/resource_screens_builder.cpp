/*
 * Builds the resource list screen as a tree of objects under the menu's canvas and connects the
 * parts through the fields of the screen, the card and the pooled list. Build lays out the bar,
 * the search widget, the scrolling list and the detail overlay, then registers the screen with the
 * manager. BuildCardTemplate makes the inactive card that the pooled list receives as its
 * template. BuildPopupsWhenMissing comes last and adds the event system and the two common popups
 * only where none exist. The screen and those popups are left inactive.
 */
#include "src/resources/screens/resource_screens_builder.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_popups_builder.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_detail_screen_builder.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/resource_screen_layout.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/search_widget_builder.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/ui/spinner.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using Widgets::GamesIconsAsset;
using ZeltorKorvo::UI::UiLayout;

using P = ResourceScreenLayout;

// Builds one card with empty texts, to be copied for the list. Sizes follow from the width: for a
// 500-wide card the words start at 156 and are 240 wide, ending at 396, which leaves 8 before the
// play button at 404.
GameObject* BuildCardTemplate(Transform* parent, float width, const std::shared_ptr<const GamesIconsAsset>& icons,
                              const ResourceScreenServices& services) {
    using Builder = ResourceScreensBuilder;
    auto* rt = UiLayout::Place("ResourceCard", parent, 0.0f, 0.0f, width, Builder::kCardHeight);
    GameObject* go = rt->gameObject();
    // Made inactive before its components are added, since this object is only the model for the
    // cards and not one of them.
    go->SetActive(false);
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    // Both heights are fixed because the column does not stretch its children. Build gives the
    // same constant to the pooled list as ElementSize, and the two must agree.
    element->SetPreferredHeight(Builder::kCardHeight);
    element->SetMinHeight(Builder::kCardHeight);
    auto* back = go->AddComponent<engine::ui::Image>();
    back->SetColor(Color::White());
    auto* card = go->AddComponent<ResourceCard>(services);
    Ref<ResourceCard> self(card);
    auto* tap = go->AddComponent<engine::ui::Button>();
    // The white back is the face for taps on the whole card, which run OnClick; the play button on
    // top has its own action.
    tap->targetGraphic = back;
    tap->onClick.AddPersistentListener(self, &ResourceCard::OnClick);

    auto* picture = UiLayout::Place("Picture", rt, 8.0f, 8.0f, 134.0f, 134.0f);
    card->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    card->image->preserveAspect = true;
    // The picture lies over the card's back, so it must not take the taps meant for the card. The
    // spinner and the ribbon are set the same way.
    card->image->raycastTarget = false;
    card->defaultSprite = UiLayout::SolidSprite(engine::Color32(196, 214, 238, 255), "DefaultResourcePicture");
    auto* spinner = UiLayout::Place("Spinner", picture, 47.0f, 47.0f, 40.0f, 40.0f);
    // Turned about its centre, where it stays.
    spinner->SetPivot(engine::Vector2(0.5f, 0.5f));
    // With the pivot in the middle, the position names the centre and no longer the corner, so
    // half the size of 40 is added: 47 + 20 = 67, which is half of the 134-wide picture. The y
    // value is negative because anchored positions grow upwards, while Place measures downwards.
    spinner->SetAnchoredPosition(engine::Vector2(47.0f + 20.0f, -(47.0f + 20.0f)));
    card->spinner = spinner->gameObject()->AddComponent<engine::ui::Image>();
    card->spinner->SetSprite(P::RingSprite());
    card->spinner->SetColor(Color(0.35f, 0.35f, 0.45f, 1.0f));
    card->spinner->raycastTarget = false;
    spinner->gameObject()->AddComponent<zeltorkorv::Spinner>();
    card->resourceTitle =
        P::TextAt("Title", rt, 156.0f, 10.0f, width - 260.0f, 56.0f, "", 26, TextAnchor::UpperLeft, P::kInk);
    card->creatorName = P::TextAt("Creator", rt, 156.0f, 70.0f, width - 260.0f, 32.0f, "", 20, TextAnchor::MiddleLeft,
                                  Color(0.3f, 0.3f, 0.36f, 1.0f));
    auto* ribbon = UiLayout::Place("Ribbon", rt, 156.0f, 108.0f, width - 260.0f, 34.0f);
    card->ribbon = ribbon->gameObject()->AddComponent<engine::ui::Image>();
    card->ribbon->raycastTarget = false;
    // Placed over the ribbon with 4 to spare on each side: on a 500-wide card the ribbon runs from
    // 156 to 396 and the text from 160 to 392.
    card->message =
        P::TextAt("DueDate", rt, 160.0f, 108.0f, width - 268.0f, 34.0f, "", 20, TextAnchor::MiddleLeft, Color::White());
    // Sits in the lower right corner of the picture, which ends at 142, and has its own backdrop
    // to stand out from it.
    auto* plus = P::TextAt("Plus", rt, 100.0f, 100.0f, 40.0f, 40.0f, "+", 34, TextAnchor::MiddleCenter, Color::White());
    plus->backdrop = Color(0.55f, 0.25f, 0.75f, 1.0f);
    card->plusButton = plus->gameObject();
    auto* play = P::ButtonAt("PlayButton", rt, width - 96.0f, 39.0f, 80.0f, 72.0f, "\xE2\x96\xB6", UiLayout::kPrimary,
                             self, &ResourceCard::PlayGame);
    card->playButton = play->gameObject();
    card->icons = icons;
    return go;
}

// Each part is tested by its current instance, so building the screens again, or in a scene that
// already has these parts, adds no second one.
void BuildPopupsWhenMissing(Transform* canvas, const ResourceScreenServices& services) {
    // The screens take taps and clicks only with an event system in the scene.
    if (!engine::ui::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    if (!LoadingPopup::instance) {
        auto* rt = UiLayout::Fill("ScreenLoadingPopup", canvas);
        auto* loading = rt->gameObject()->AddComponent<LoadingPopup>();
        loading->localization = services.localization;
        auto* panel = UiLayout::Panel("Panel", rt, Color(0.0f, 0.0f, 0.0f, 0.55f));
        loading->Popup = panel->gameObject();
        loading->popupTitle = UiLayout::Label("Title", panel->transform(), 440.0f, 80.0f, "", 32,
                                              TextAnchor::MiddleCenter, Color::White());
        auto* ring =
            UiLayout::Place("Spinner", panel->transform(), (UiLayout::kWidth - 72.0f) / 2, 356.0f, 72.0f, 72.0f);
        ring->SetPivot(engine::Vector2(0.5f, 0.5f));
        // The same shift from corner to centre as for the card's spinner: on a 540-wide menu the
        // left edge is 234, and 234 + 36 gives 270, half the width. Downwards it is 356 + 36 =
        // 392.
        ring->SetAnchoredPosition(engine::Vector2(UiLayout::kWidth / 2, -(356.0f + 36.0f)));
        auto* ringFace = ring->gameObject()->AddComponent<engine::ui::Image>();
        ringFace->SetSprite(P::RingSprite());
        ringFace->raycastTarget = false;
        ring->gameObject()->AddComponent<zeltorkorv::Spinner>();
        // Runs once the fields are filled and while the object is still active; the simple popup
        // below keeps the same order.
        loading->InitSingleton();
        rt->gameObject()->SetActive(false);
    }
    if (!SimplePopup::instance) {
        auto* rt = UiLayout::Fill("ScreenSimplePopup", canvas);
        auto* box = rt->gameObject()->AddComponent<SimplePopup>();
        auto* shade = UiLayout::Panel("Panel", rt, Color(0.0f, 0.0f, 0.0f, 0.45f));
        // The popup's part is the shade and not the card: the card is its child, so both appear
        // and vanish together.
        box->Popup = shade->gameObject();
        auto* card = UiLayout::Place("Card", shade->transform(), 40.0f, 330.0f, 460.0f, 300.0f);
        card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
        box->popupTitle = P::TextAt("Title", card, 20.0f, 16.0f, 420.0f, 50.0f, "", 30, TextAnchor::MiddleCenter, P::kInk);
        box->PopupBody = P::TextAt("Body", card, 20.0f, 70.0f, 420.0f, 130.0f, "", 24, TextAnchor::MiddleCenter, P::kInk);
        P::ButtonAt("OkButton", card, 130.0f, 216.0f, 200.0f, 64.0f, "OK", UiLayout::kPrimary, Ref<SimplePopup>(box),
                    &SimplePopup::ClosePopup);
        box->InitSingleton();
        rt->gameObject()->SetActive(false);
    }
}

}  // namespace

// The services are copied into the screen and the card, so their shared entries stay alive with
// them; the raw user and completions pointers must be kept alive by the caller.
void ResourceScreensBuilder::Build(Transform* canvas, ScreenManager& manager, const ResourceScreenServices& services) {
    auto* rt = UiLayout::Fill(ResourceListScreen::kName, canvas);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(P::kScreenBack);
    auto* screen = go->AddComponent<ResourceListScreen>(services);
    Ref<ResourceListScreen> self(screen);

    auto* bar = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, UiLayout::kWidth, kBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(P::kBar);
    P::ButtonAt("BackButton", bar, 16.0f, 20.0f, 72.0f, 70.0f, "<", UiLayout::kSecondary, self,
                &ResourceListScreen::OnBackButton);
    // One set of icons is painted here and shared by the bar, the card template and the detail
    // overlay.
    const auto icons = GamesIconsAsset::Painted();
    screen->gameIcon = Widgets::GameIconWidget::Create("GameIcon", bar, 100.0f, 20.0f, 70.0f, icons);
    screen->gameTitle =
        P::TextAt("GameTitle", bar, 182.0f, 12.0f, 258.0f, 50.0f, "", 32, TextAnchor::MiddleLeft, Color::White());
    screen->filterText =
        P::TextAt("FilterText", bar, 182.0f, 62.0f, 258.0f, 36.0f, "", 22, TextAnchor::MiddleLeft, Color::White());
    screen->createNewResourceButton =
        P::ButtonAt("CreateButton", bar, UiLayout::kWidth - 88.0f, 20.0f, 72.0f, 70.0f, "+", UiLayout::kPrimary, self,
                    &ResourceListScreen::OnCreateNewResource)
            ->gameObject();

    screen->searchWidget = SearchWidgetBuilder::Build(rt, services);

    const float height = UiLayout::kHeight - kListTop;
    auto* list = UiLayout::Place("List", rt, 0.0f, kListTop, UiLayout::kWidth, height);
    // Fully transparent, but it gives the list a surface that takes drags in the gaps between the
    // cards.
    list->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Cuts the cards off at the list's edges, so that scrolled cards do not run over the bar and
    // the search widget above.
    list->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content = UiLayout::Place("Content", list, 0.0f, 0.0f, UiLayout::kWidth, height);
    auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = kCardSpacing;
    // The side paddings of 20 add up to the 40 taken off the menu's width for the card template
    // below; change them together.
    column->padding.left = 20;
    column->padding.right = 20;
    column->padding.top = 16;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childForceExpandWidth = true;
    // Otherwise a list of two cards would have the spare height shared out between them.
    column->childForceExpandHeight = false;
    auto* scroll = list->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = list;
    scroll->horizontal = false;
    scroll->vertical = true;
    // Cards are made inside the pooled list's own object, copied under the content.
    GameObject* cardTemplate = BuildCardTemplate(list, UiLayout::kWidth - 40.0f, icons, services);
    auto* pooled = list->gameObject()->AddComponent<ZeltorScroll>();
    pooled->scrollRect = scroll;
    pooled->Template = cardTemplate;
    // The card height and the spacing repeat what the template and the column use. If they
    // differed, the pooled list would reckon with other positions than the layout gives.
    pooled->ElementSize = kCardHeight;
    pooled->aditionalSpacing = kCardSpacing;
    pooled->extraSpace = 40;
    pooled->contentTemplate = list;

    auto* message = P::TextAt("ListMessage", rt, 40.0f, kListTop + 40.0f, UiLayout::kWidth - 80.0f, 120.0f, "", 24,
                              TextAnchor::MiddleCenter, P::kInk);
    // The message lies over the list, so it lets drags through to it.
    message->raycastTarget = false;
    message->gameObject()->SetActive(false);
    screen->listMessage = message;

    auto* label = P::TextAt("UpdateLabel", rt, 0.0f, UiLayout::kHeight - 60.0f, UiLayout::kWidth, 50.0f, "\xE2\x86\xBB",
                            30, TextAnchor::MiddleCenter, P::kInk);
    label->gameObject()->SetActive(false);
    screen->UpdateLabel = label->gameObject();
    auto* reload =
        UiLayout::Place("ReloadImage", rt, UiLayout::kWidth / 2 - 4.0f, UiLayout::kHeight - 120.0f, 8.0f, 60.0f);
    reload->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kSecondary);
    // Flat at rest: a y scale of 0 hides the 60-high bar, and a scale of 0.5 would show 30 of it.
    reload->SetLocalScale(engine::Vector3(1.0f, 0.0f, 0.0f));
    screen->reloadImage = reload;

    screen->content = content;
    screen->scrollView = scroll;
    screen->zeltorPooledScroll = pooled;
    screen->resourceDetailScreen = ResourceDetailScreenBuilder::Build(rt, icons, services);
    // The two popups are given the canvas and not the screen's own rect, unlike the detail overlay
    // that refers to them.
    screen->resourceDetailScreen->reflectionsPopup = ResourceDetailPopupsBuilder::BuildReflections(canvas, services);
    screen->resourceDetailScreen->submitForApprovalPopup = ResourceDetailPopupsBuilder::BuildSubmitForApproval(canvas, services);
    // Switched off only when all its parts are in place; showing it is left to the code that opens
    // screens.
    go->SetActive(false);

    manager.screenDataList.push_back({ResourceListScreen::kName, Ref<ZeltorScreen>(screen)});
    BuildPopupsWhenMissing(canvas, services);
}

}  // namespace ZeltorKorvoGames::UI::Screens
