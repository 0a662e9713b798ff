/*
 * Creates the detail overlay as a tree of nodes under one root that fills the parent, and puts the
 * screen component on that same root. Button handlers are methods of that component, so it is
 * added before the first button, and the widgets it will change later are stored in its fields as
 * they are made. Coordinates count from a widget's own parent, so whatever sits in the ribbon, the
 * assign group or the menu moves with it. The closing animation is attached once the tree stands,
 * and the root is then switched off.
 */
#include "src/resources/screens/resource_detail_screen_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/games/shell/widgets/games_icons_asset.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_screen_layout.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using Widgets::GamesIconsAsset;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

using P = ResourceScreenLayout;

// Closing fades the overlay out as it sinks a little, over the time it stays active.
void AddOutro(ResourceDetailScreen* detail, engine::ui::RectTransform* overlay) {
    using engine::anim::AnimationClip;
    // One group alpha fades the overlay with its children, so no image or text needs a track of
    // its own.
    auto* group = overlay->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    Ref<engine::ui::CanvasGroup> groupRef(group);
    // The setter holds a Ref and looks it up on each call, so a tick that comes after the group is
    // gone does nothing.
    std::function<void(const float&)> fade = [groupRef](const float& a) {
        if (auto* g = groupRef.Get()) g->alpha = a;
    };
    Ref<engine::ui::RectTransform> overlayRef(overlay);
    // Writes y alone and passes the current x back, so the animation never shifts the overlay
    // sideways.
    std::function<void(const float&)> sink = [overlayRef](const float& y) {
        if (auto* o = overlayRef.Get()) o->SetAnchoredPosition(engine::Vector2(o->anchoredPosition().x, y));
    };
    // Read once, here: the clips store absolute heights worked out from this value, so a resting
    // position changed after the build is not picked up by them.
    const float y = overlay->anchoredPosition().y;
    // Builds a clip of two tracks, alpha and height, each running straight from a key at 0 to a
    // key at `length`. It captures locals by reference, which holds because it is called only
    // before AddOutro returns.
    auto clip = [&](const std::string& name, float length, float fromA, float toA, float fromY, float toY) {
        auto c = std::make_shared<AnimationClip>(name, length);
        c->AddTrack<float>(group, fade, {{0.0f, fromA}, {length, toA}});
        c->AddTrack<float>(overlay, sink, {{0.0f, fromY}, {length, toY}});
        return c;
    };
    // Taken from the screen's own constant, so a new hide time there changes the clip's length
    // with it.
    const float t = ResourceDetailScreen::kHideSeconds;
    auto* animator = overlay->gameObject()->AddComponent<engine::anim::Animator>();
    // Start and end keys are equal, so nothing moves in this state. It sets alpha to 1 and y to
    // rest, which undoes the end of an outro, where alpha is 0 and y is 80 lower.
    animator->AddState(ResourceDetailScreen::kShownState, clip("resource_detail_shown", 0.01f, 1.0f, 1.0f, y, y));
    animator->AddState(ResourceDetailScreen::kOutroState, clip("resource_detail_outro", t, 1.0f, 0.0f, y, y - 80.0f));
    animator->SetDefaultState(ResourceDetailScreen::kShownState);
    detail->animator = animator;
}

}  // namespace

ResourceDetailScreen* ResourceDetailScreenBuilder::Build(Transform* parent,
                                                         const std::shared_ptr<const GamesIconsAsset>& icons,
                                                         const ResourceScreenServices& services) {
    auto* rt = UiLayout::Fill("ResourceDetail", parent);
    GameObject* go = rt->gameObject();
    // The background sits on the root itself, so it fades and is switched off together with what
    // lies on it.
    go->AddComponent<engine::ui::Image>()->SetColor(P::kScreenBack);
    auto* d = go->AddComponent<ResourceDetailScreen>(services);
    Ref<ResourceDetailScreen> self(d);
    P::ButtonAt("CloseButton", rt, 16.0f, 16.0f, 72.0f, 64.0f, "<", P::kBar, self, &ResourceDetailScreen::OnClose);
    d->titleText = P::TextAt("Title", rt, 100.0f, 16.0f, 348.0f, 64.0f, "", 30, TextAnchor::MiddleLeft, P::kInk);
    auto* picture = UiLayout::Place("Picture", rt, 120.0f, 96.0f, 300.0f, 220.0f);
    d->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    // The picture is for looking at only: it must not catch taps.
    d->image->raycastTarget = false;
    d->gameIcon = Widgets::GameIconWidget::Create("GameIcon", rt, 40.0f, 324.0f, 38.0f, icons);
    d->gameText = P::TextAt("Game", rt, 86.0f, 326.0f, 414.0f, 34.0f, "", 22, TextAnchor::MiddleLeft, P::kInk);
    auto* author = UiLayout::Place("AuthorIcon", rt, 40.0f, 362.0f, 34.0f, 34.0f);
    d->authorIcon = author->gameObject()->AddComponent<engine::ui::Image>();
    // A picture that is not square is fitted inside the 34 by 34 box instead of being stretched to
    // it.
    d->authorIcon->preserveAspect = true;
    d->authorIcon->raycastTarget = false;
    // Shown at once and also kept in a field, so the screen can return to this plain square
    // without making another.
    d->defaultSprite = UiLayout::SolidSprite(engine::Color32(170, 186, 214, 255), "DefaultAuthorPicture");
    d->authorIcon->SetSprite(d->defaultSprite);
    d->authorText = P::TextAt("Author", rt, 90.0f, 362.0f, 410.0f, 34.0f, "", 22, TextAnchor::MiddleLeft, P::kInk);
    // In words: the font has no eye to draw.
    auto* views = P::TextAt("ViewsLabel", rt, 40.0f, 398.0f, 110.0f, 34.0f, "Views", 22, TextAnchor::MiddleLeft, P::kInk);
    // The key, not the literal given above, decides the wording once the text is looked up.
    views->gameObject()->AddComponent<LocalizedText>()->key = "card_views";
    d->viewsText = P::TextAt("Views", rt, 160.0f, 398.0f, 80.0f, 34.0f, "0", 22, TextAnchor::MiddleLeft, P::kInk);
    d->reflectionsText =
        P::TextAt("Reflections", rt, 460.0f, 398.0f, 60.0f, 34.0f, "0", 22, TextAnchor::MiddleLeft, P::kInk);
    auto* reflect = P::ButtonAt("ReflectButton", rt, 300.0f, 392.0f, 150.0f, 46.0f, "reflect", P::kBar, self,
                                &ResourceDetailScreen::OnReflect);
    // Relies on the label being the button's first child. The same holds for the other buttons
    // that get a key this way, so a child put before the label would receive the text component
    // instead.
    reflect->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "reflect";
    auto* ribbon = UiLayout::Place("Ribbon", rt, 40.0f, 436.0f, 460.0f, 36.0f);
    // A deep orange that white reads on at better than 4.5:1.
    ribbon->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.7f, 0.3f, 0.0f, 1.0f));
    // The date below is a child of the ribbon, so switching off this one object hides both.
    d->ribbon = ribbon->gameObject();
    d->dueDateText =
        P::TextAt("DueDate", ribbon, 8.0f, 0.0f, 444.0f, 36.0f, "", 20, TextAnchor::MiddleLeft, Color::White());
    // Aligned to the top, so a short description starts right under the ribbon and not in the
    // middle of its 150 units.
    d->descriptionText =
        P::TextAt("Description", rt, 40.0f, 480.0f, 460.0f, 150.0f, "", 22, TextAnchor::UpperLeft, P::kInk);

    auto* play = P::ButtonAt("PlayButton", rt, 40.0f, 640.0f, 220.0f, 64.0f, "\xE2\x96\xB6", UiLayout::kPrimary, self,
                             &ResourceDetailScreen::OnPlay);
    (void)play;
    // The high five's face is white until the user gives one, then blue: a frame marks it
    // out on the light screen, and its label is dark on both.
    auto* hi5Frame = UiLayout::Place("Hi5Frame", rt, 278.0f, 638.0f, 144.0f, 68.0f);
    // The frame starts 2 units before the button and is 4 larger each way, which leaves an even
    // border of 2: it spans 278 to 422 across, the button 280 to 420. It is made first so that it
    // lies behind the button.
    auto* frame = hi5Frame->gameObject()->AddComponent<engine::ui::Image>();
    frame->SetColor(P::kBar);
    frame->raycastTarget = false;
    auto* hi5 =
        P::ButtonAt("Hi5Button", rt, 280.0f, 640.0f, 140.0f, 64.0f, "Hi5", P::kBar, self, &ResourceDetailScreen::OnHi5);
    hi5->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->SetColor(P::kInk);
    // Kept apart from the button because the colour of this face tells whether the high five was
    // given.
    d->hi5Image = hi5->image();
    d->hi5Text = P::TextAt("Hi5Count", rt, 436.0f, 640.0f, 80.0f, 64.0f, "0", 24, TextAnchor::MiddleLeft, P::kInk);
    // Download and upload fill the same rectangle, and neither is hidden here, so whoever shows
    // one has to hide the other.
    d->downloadButton = P::ButtonAt("DownloadButton", rt, 40.0f, 716.0f, 220.0f, 64.0f, "\xE2\xAC\x87", P::kBar, self,
                                    &ResourceDetailScreen::OnDownload);
    d->uploadButton = P::ButtonAt("UploadButton", rt, 40.0f, 716.0f, 220.0f, 64.0f, "\xE2\xAC\x86", P::kBar, self,
                                  &ResourceDetailScreen::OnUpload);
    auto* share = P::ButtonAt("ShareButton", rt, 280.0f, 716.0f, 220.0f, 64.0f, "Share", P::kBar, self,
                              &ResourceDetailScreen::OnShare);
    share->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "card_share";
    d->shareGroup = share->gameObject();
    // In the top corner: it stays in sight while the menu it opens is shown below.
    auto* more = P::ButtonAt("MoreButton", rt, 456.0f, 16.0f, 68.0f, 64.0f, "...", UiLayout::kSecondary, self,
                             &ResourceDetailScreen::OnToggleMore);
    d->moreButton = more->gameObject();
    auto* assignGroup = UiLayout::Place("AssignGroup", rt, 40.0f, 792.0f, 460.0f, 56.0f);
    d->assignGroup = assignGroup->gameObject();
    d->assignButton = P::ButtonAt("AssignButton", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f, "assign", UiLayout::kPrimary,
                                  self, &ResourceDetailScreen::OnAssign);
    d->assignButton->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "assign";
    // An assignment's state in the assign button's place: still to do (not a control), or done.
    auto* todoRect = UiLayout::Place("TodoButton", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f);
    auto* todoFace = todoRect->gameObject()->AddComponent<engine::ui::Image>();
    todoFace->SetColor(Color(0.62f, 0.3f, 0.02f, 1.0f));
    auto* todo = todoRect->gameObject()->AddComponent<engine::ui::Button>();
    todo->targetGraphic = todoFace;
    // Never a control: it keeps its colours, readable, while it takes no taps.
    todo->transition = engine::ui::Selectable::Transition::None;
    PopupLayout::Label("Label", todoRect, 0.0f, 0.0f, 460.0f, 56.0f, "assignment_to_do", 22, TextAnchor::MiddleCenter,
                       Color::White());
    // The assign button, this face and the completed mark share one 460 by 56 place, so at most
    // one of them may be active. The last two start hidden, which leaves the assign button as the
    // starting state.
    todoRect->gameObject()->SetActive(false);
    d->todoButton = todo;
    auto* done = PopupLayout::Label("CompletedMark", assignGroup, 0.0f, 0.0f, 460.0f, 56.0f, "assignment_completed", 22,
                                    TextAnchor::MiddleCenter, Color::White());
    done->backdrop = UiLayout::kPrimary;
    done->gameObject()->SetActive(false);
    d->completedMark = done->gameObject();
    // Begins at the same corner as the assign group, 40 by 792, and is taller, so the two overlap
    // if both are shown.
    auto* menu = UiLayout::Place("MoreMenu", rt, 40.0f, 792.0f, 460.0f, 140.0f);
    d->moreMenu = menu->gameObject();
    d->editButton =
        P::ButtonAt("EditButton", menu, 0.0f, 0.0f, 220.0f, 60.0f, "Edit", P::kBar, self, &ResourceDetailScreen::OnEdit)
            ->gameObject();
    // Second row of the menu: 60 of button height and a gap of 12 give 72. Across, 280, a gap of
    // 16 and 164 fill the 460, as 220, 20 and 220 do in the first row.
    d->approvalButton = P::ButtonAt("ApprovalButton", menu, 0.0f, 72.0f, 280.0f, 60.0f, "submit_for_approval", P::kBar,
                                    self, &ResourceDetailScreen::OnSubmitForApproval)
                            ->gameObject();
    d->approvalButton->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key =
        "submit_for_approval";
    auto* review = P::ButtonAt("ReviewButton", menu, 296.0f, 72.0f, 164.0f, 60.0f, "open_review", P::kBar, self,
                               &ResourceDetailScreen::OnOpenReview);
    review->transform()->GetChild(0)->gameObject()->AddComponent<LocalizedText>()->key = "open_review";
    // Starts hidden inside the menu, unlike its three neighbours, so opening the menu does not
    // bring it up by itself.
    review->gameObject()->SetActive(false);
    d->reviewButton = review->gameObject();
    d->deleteButton = P::ButtonAt("DeleteButton", menu, 240.0f, 0.0f, 220.0f, 60.0f, "Delete",
                                  Color(0.75f, 0.15f, 0.15f, 1.0f), self, &ResourceDetailScreen::OnDelete)
                          ->gameObject();
    // Needs the root already in place, since the clips are worked out from its y.
    AddOutro(d, rt);
    go->SetActive(false);
    return d;
}

}  // namespace ZeltorKorvoGames::UI::Screens
