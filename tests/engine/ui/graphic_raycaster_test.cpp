/*
 * Checks which object a screen point hits, given drawing order, canvas order, masks and canvas
 * groups. Most tests build overlapping rectangles and ask for the name of the front object at
 * chosen points, then change one property and ask again. Many points lie inside one rectangle but
 * outside another, so the name that comes back shows which rule decided. Canvas group alpha and
 * interactability are also queried directly, since they combine up the hierarchy in a similar way.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// Returns an empty string when nothing is hit, so a miss can be compared like any other result.
std::string FrontName(const Vector2& p) {
    RaycastResult r = GraphicRaycaster::RaycastFirst(p);
    return r.isValid() ? r.gameObject->name : "";
}

// Child covers 0 to 20 inside Back, and Front covers 50 to 150. A child is in front of its parent,
// and a later sibling is in front of an earlier one. The point (190, 190) is past Front's edge and
// falls through to Back.
TEST(GraphicRaycaster, LaterSiblingsAndChildrenAreInFront) {
    UiScene s;
    Image* back = s.AddImage("Back", {0, 0, 200, 200});
    s.AddImage("Front", {50, 50, 100, 100});
    s.AddImage("Child", back->transform(), {0, 0, 20, 20});
    EXPECT_EQ(FrontName({10, 10}), "Child");
    EXPECT_EQ(FrontName({100, 100}), "Front");
    EXPECT_EQ(FrontName({190, 190}), "Back");
    EXPECT_EQ(FrontName({300, 300}), "");
    std::vector<RaycastResult> all;
    // Results come front to back. Child is missing because (60, 60) is outside it.
    GraphicRaycaster::RaycastAll({60, 60}, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->name, "Front");
    EXPECT_EQ(all[1].gameObject->name, "Back");
    // Reordering the siblings changes who is in front.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(FrontName({100, 100}), "Back");
}

// Each of the three switches must be enough on its own to take Front out of the search, so the
// previous one is turned back on before the next is tried.
TEST(GraphicRaycaster, SkipsGraphicsThatAreNotTargetsOrNotEnabled) {
    UiScene s;
    s.AddImage("Back", {0, 0, 100, 100});
    Image* front = s.AddImage("Front", {0, 0, 100, 100});
    front->raycastTarget = false;
    EXPECT_EQ(FrontName({50, 50}), "Back");
    front->raycastTarget = true;
    EXPECT_EQ(FrontName({50, 50}), "Front");
    front->SetEnabled(false);
    EXPECT_EQ(FrontName({50, 50}), "Back");
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(FrontName({50, 50}), "Back");
}

// The sorting order outranks the order in which canvases were enabled: 5 brings the first canvas
// forward, then 6 brings the popup back. No frame runs in between, so a changed order counts at
// the next raycast.
TEST(GraphicRaycaster, CanvasSortOrderComesFirst) {
    UiScene s;
    s.AddImage("OnFirst", {0, 0, 100, 100});
    GameObject* other = GameObject::Create<RectTransform>("Popup");
    auto* popup = other->AddComponent<Canvas>();
    UiSystem::UpdateCanvases();
    UiScene::Place("OnPopup", other->transform(), {0, 0, 100, 100})->gameObject()->AddComponent<Image>();
    EXPECT_EQ(FrontName({50, 50}), "OnPopup") << "equal orders: the canvas enabled later is in front";
    s.canvas->sortingOrder = 5;
    EXPECT_EQ(FrontName({50, 50}), "OnFirst");
    popup->sortingOrder = 6;
    EXPECT_EQ(FrontName({50, 50}), "OnPopup");
}

// Inner is offset by -50 from Viewport and spans 50 to 250 on screen, but only 100 to 150 shows
// through the mask. At (60, 60) it is inside its own rectangle and still not hit.
TEST(GraphicRaycaster, MasksClipHits) {
    UiScene s;
    s.AddImage("Back", {0, 0, 300, 300});
    Image* viewport = s.AddImage("Viewport", {100, 100, 50, 50});
    viewport->gameObject()->AddComponent<Mask>();
    s.AddImage("Inner", viewport->transform(), {-50, -50, 200, 200});
    EXPECT_EQ(FrontName({120, 120}), "Inner");
    EXPECT_EQ(FrontName({60, 60}), "Back") << "outside the mask the child is not hit";

    // Clip has no graphic of its own: RectMask2D clips by the rectangle alone. It ends at x 250,
    // so (260, 10) lies inside Clipped but outside the clip.
    RectTransform* clip = s.Place("Clip", {200, 0, 50, 50});
    clip->gameObject()->AddComponent<RectMask2D>();
    s.AddImage("Clipped", clip, {0, 0, 100, 100});
    EXPECT_EQ(FrontName({210, 10}), "Clipped");
    EXPECT_EQ(FrontName({260, 10}), "Back");
    // A disabled mask clips nothing.
    clip->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(FrontName({260, 10}), "Clipped");
}

// Blocking is inherited: every group from the graphic upwards must block, unless a group ignoring
// its parents ends the walk. Inner's own group blocks throughout, so only the ignore flag decides
// whether Panel's setting reaches it.
TEST(GraphicRaycaster, CanvasGroupsThatDoNotBlockLetHitsThrough) {
    UiScene s;
    s.AddImage("Back", {0, 0, 100, 100});
    RectTransform* panel = s.Place("Panel", {0, 0, 100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* inner = s.AddImage("Inner", panel, {0, 0, 100, 100});
    EXPECT_EQ(FrontName({50, 50}), "Inner");
    group->blocksRaycasts = false;
    EXPECT_EQ(FrontName({50, 50}), "Back");
    // A group below that ignores its parents blocks again.
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(FrontName({50, 50}), "Inner");
    own->ignoreParentGroups = false;
    EXPECT_EQ(FrontName({50, 50}), "Back");
    // Interactable and alpha do not change hits.
    group->blocksRaycasts = true;
    group->interactable = false;
    group->alpha = 0.0f;
    EXPECT_EQ(FrontName({50, 50}), "Inner");
}

// Alphas multiply, 0.5 * 0.4 = 0.2, and ignoring the parents leaves just 0.4. For interactability
// a single false on the way up is enough, and a disabled group takes no part.
TEST(CanvasGroup, AlphaAndInteractableCombineUpTheHierarchy) {
    UiScene s;
    RectTransform* outer = s.Place("Outer", {0, 0, 10, 10});
    RectTransform* inner = UiScene::Place("Inner", outer, {0, 0, 10, 10});
    auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.4f;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(inner->gameObject()), 0.2f);
    b->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(inner->gameObject()), 0.4f);
    a->interactable = false;
    EXPECT_TRUE(CanvasGroup::InteractableAt(inner->gameObject()));
    b->ignoreParentGroups = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(inner->gameObject()));
    a->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::InteractableAt(inner->gameObject()));
}

// Field's centre is (170, 630), where Label is in front of it. Hidden fails because its group lets
// hits through, Inactive because it is switched off, and a null object gives false.
TEST(GraphicRaycaster, ReachesOnlyWhatAClickAtItsCentreWouldHit) {
    UiScene s;
    Image* field = s.AddImage("Field", {20, 600, 300, 60});
    Image* label = s.AddImage("Label", field->transform(), {0, 0, 300, 60});
    Image* hidden = s.AddImage("Hidden", {20, 400, 300, 60});
    hidden->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* inactive = s.AddImage("Inactive", {20, 200, 300, 60});
    inactive->gameObject()->SetActive(false);
    s.harness.StepFrame();
    // A hit on a child counts as the object's own.
    EXPECT_TRUE(GraphicRaycaster::Reaches(field->gameObject()));
    EXPECT_TRUE(GraphicRaycaster::Reaches(label->gameObject()));
    EXPECT_FALSE(GraphicRaycaster::Reaches(hidden->gameObject()));
    EXPECT_FALSE(GraphicRaycaster::Reaches(inactive->gameObject()));
    EXPECT_FALSE(GraphicRaycaster::Reaches(nullptr));
    // An overlay drawn later covers it.
    s.AddImage("Dimmer", {0, 0, 540, 960});
    s.harness.StepFrame();
    EXPECT_FALSE(GraphicRaycaster::Reaches(field->gameObject()));
}

}  // namespace
}  // namespace engine::ui
