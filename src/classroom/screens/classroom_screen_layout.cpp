/*
 * Builds the repeated pieces of the class-room screens out of engine components and wires those
 * components to each other. A student's row is put together from the smaller helpers here: Row
 * gives the white strip, PictureAt the avatar and Plain the words. Nothing is remembered between
 * calls; what is built lives in the object tree under the given parent, and the caller gets a
 * pointer to the part it has to fill.
 */
#include "src/classroom/screens/classroom_screen_layout.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/student_item.h"
#include "src/ui/screen_manager.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

using engine::Color;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

engine::ui::Text* ClassroomScreenLayout::Plain(const std::string& name, Transform* parent, float x, float y, float w,
                                               float h, int size, TextAnchor anchor, const Color& colour) {
    return UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), "", size, anchor, colour);
}

// Both heights are set: the preferred one gives the row its size, the minimum one keeps it from
// being squeezed when the rows need more room than there is.
engine::ui::RectTransform* ClassroomScreenLayout::Row(const std::string& name, Transform* parent, float height) {
    auto* rt = UiLayout::Place(name, parent, 0.0f, 0.0f, kRowW, height);
    auto* element = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kRow);
    return rt;
}

RemotePicture* ClassroomScreenLayout::PictureAt(const std::string& name, Transform* owner, float x, float y, float w,
                                                float h, const ClassroomServices& services) {
    auto* rt = UiLayout::Place(name, owner, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    // The picture keeps its proportions inside the box, and taps pass through it to the button
    // behind.
    image->preserveAspect = true;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    // The loader sits on the owner and not on the box, because the box has just been switched off
    // and must be switched on again from outside once there is a picture.
    auto* picture = owner->gameObject()->AddComponent<RemotePicture>();
    picture->image = image;
    picture->hideWhenNone = true;
    picture->webAPI = services.webAPI;
    return picture;
}

void ClassroomScreenLayout::Register(ScreenManager& manager, const char* name, ZeltorScreen* screen) {
    screen->gameObject()->SetActive(false);
    manager.screenDataList.push_back({name, Ref<ZeltorScreen>(screen)});
}

// The whole row is one button that opens the details, with a second, smaller button for the score
// on top of it. The texts start empty and the badge hidden.
StudentItem* ClassroomScreenLayout::StudentRow(Transform* parent, bool withReflection,
                                              const ClassroomServices& services) {
    auto* rt = Row("StudentItem", parent, 88.0f);
    auto* item = rt->gameObject()->AddComponent<StudentItem>();
    auto* open = rt->gameObject()->AddComponent<engine::ui::Button>();
    // Row has already added this image, so the lookup finds it; the button tints the row's own
    // background.
    open->targetGraphic = rt->gameObject()->GetComponent<engine::ui::Image>();
    open->onClick.AddPersistentListener(Ref<StudentItem>(item), &StudentItem::OpenSparkDetails);
    item->studentAvatar = PictureAt("Avatar", rt, 12.0f, 12.0f, 64.0f, 64.0f, services);
    // Rows are 488 wide, so the name gets 488 - 236 = 252 units and ends at 344, which leaves 24
    // units before the score button at 368.
    item->studentName = Plain("StudentName", rt, 92.0f, 4.0f, kRowW - 236.0f, 40.0f, 24, TextAnchor::MiddleLeft);
    if (withReflection) {
        item->reflectionText =
            Plain("Reflection", rt, 92.0f, 46.0f, kRowW - 236.0f, 38.0f, 18, TextAnchor::MiddleLeft, kMuted);
    }
    // The score button's label is the row's own number: a share ("85%"), or a game's points
    // named as such, on two lines when they need them.
    auto* scoreRect = UiLayout::Place("ScoreButton", rt, kRowW - 120.0f, 14.0f, 108.0f, 60.0f);
    auto* face = scoreRect->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(UiLayout::kSecondary);
    auto* score = scoreRect->gameObject()->AddComponent<engine::ui::Button>();
    score->targetGraphic = face;
    // Where the score cannot be changed it still reads as a badge, not as a faded button.
    score->colors.disabledColor = Color::White();
    item->scoreButton = score;
    item->StudentScorePercent =
        UiLayout::AddText(UiLayout::Fill("Text", scoreRect), "", 24, TextAnchor::MiddleCenter, Color::White());
    // Best fit shrinks a long label from 24 down to 16 at the least, so a game's points still fit
    // the 108 by 60 button.
    item->StudentScorePercent->resizeTextForBestFit = true;
    item->StudentScorePercent->resizeTextMinSize = 16;
    item->StudentScorePercent->resizeTextMaxSize = 24;
    score->onClick.AddPersistentListener(Ref<StudentItem>(item), &StudentItem::OnScoreButton);
    auto* badge = UiLayout::Place("StatusBadge", rt, 92.0f, 48.0f, kRowW - 236.0f, 34.0f);
    item->resourceStatusImage = badge->gameObject()->AddComponent<engine::ui::Image>();
    item->resourceStatusText =
        UiLayout::AddText(UiLayout::Fill("Text", badge), "", 18, TextAnchor::MiddleCenter, Color::White());
    // The badge takes the same strip under the name as the reflection line, so it stays off until
    // a status is to be shown.
    badge->gameObject()->SetActive(false);
    item->resourceStatusUI = badge->gameObject();
    // Dark enough for white words: draft, under review, approved, public, sent back, admin review.
    item->resourceStatusColor = {Color(0.36f, 0.36f, 0.4f, 1.0f),  Color(0.6f, 0.3f, 0.0f, 1.0f),
                                 Color(0.07f, 0.4f, 0.19f, 1.0f),  Color(0.12f, 0.32f, 0.66f, 1.0f),
                                 Color(0.66f, 0.12f, 0.12f, 1.0f), Color(0.42f, 0.18f, 0.56f, 1.0f)};
    return item;
}

// Expects the content to sit directly under the object that carries the scroll view; the content
// must have a parent, and the result is null if that parent has no ScrollRect.
engine::ui::ScrollRect* ClassroomScreenLayout::ScrollOf(Transform* content) {
    return content->parent()->gameObject()->GetComponent<engine::ui::ScrollRect>();
}

}  // namespace ZeltorKorvoGames::UI::Screens
