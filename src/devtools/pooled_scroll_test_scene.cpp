/*
 * Builds a scene that shows two pooled lists side by side. Constants at the top fix the geometry,
 * and the pool sizes are worked out from the same constants, so a changed row height reaches the
 * templates, the grid cells and the capacities together. Each list is a scroll view whose content
 * carries the layout group, while the controller sits on the view and the inactive template under
 * it. Build wires the lists, the count field and the button to one PooledScrollTest, which does
 * the filling.
 */
#include "src/devtools/pooled_scroll_test_scene.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/text/number_format.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/localized_text.h"
#include "src/devtools/item.h"
#include "src/devtools/item_element.h"
#include "src/devtools/item_grid_controller.h"
#include "src/devtools/item_layout_controller.h"
#include "src/devtools/pooled_scroll_test.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::DevTools {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using UI::UiLayout;

constexpr float kGap = 20.0f;
// Three gaps come off, left, middle and right: a canvas 720 wide would give (720 - 60) / 2 = 330
// for each list.
constexpr float kListWidth = (UiLayout::kWidth - 3 * kGap) / 2;
// The captions start at 176 and are 40 high, so they end at 216, 8 above the lists.
constexpr float kListTop = 224.0f;
constexpr float kListHeight = UiLayout::kHeight - kListTop - kGap;
constexpr float kItemHeight = 100.0f;
constexpr float kSpacing = 10.0f;
constexpr int kPadding = 10;
constexpr int kGridColumns = 2;
// Two paddings and the spacing between the columns come off first: a list 330 wide would give (330
// - 20 - 10) / 2 = 150.
constexpr float kCellWidth = (kListWidth - 2 * kPadding - (kGridColumns - 1) * kSpacing) / kGridColumns;

// A label of the scene at a place of its own.
engine::ui::Text* LabelAt(const std::string& name, Transform* parent, float x, float y, float w, float h,
                          const std::string& key, int size) {
    auto* text = UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), key, size, TextAnchor::MiddleLeft,
                                   Color::White());
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// The element template (inactive, under the list's own object): a tinted face showing
// the entry's number in dark ink, readable on every colour of the sample.
GameObject* BuildTemplate(Transform* list, float width) {
    auto* rt = UiLayout::Place("ItemTemplate", list, 0.0f, 0.0f, width, kItemHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->raycastTarget = false;
    // The column controls its children's heights and takes them from these values; the grid goes
    // by its own cellSize instead.
    auto* size = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    size->SetMinHeight(kItemHeight);
    size->SetPreferredHeight(kItemHeight);
    auto* item = rt->gameObject()->AddComponent<Item>();
    item->Image = face;
    item->Number = UiLayout::AddText(UiLayout::Fill("Number", rt), "", 36, TextAnchor::MiddleCenter, UiLayout::kDark);
    rt->gameObject()->AddComponent<ItemElement>();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// A vertical scroll view whose own rectangle is the viewport; gives its content.
RectTransform* BuildScrollView(const std::string& name, Transform* parent, float x) {
    auto* view = UiLayout::Place(name, parent, x, kListTop, kListWidth, kListHeight);
    // The image gives the view a surface that catches drags between the entries, and the mask cuts
    // off rows that leave its rectangle.
    view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    view->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* content = UiLayout::Place("Content", view, 0.0f, 0.0f, kListWidth, kListHeight);
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->vertical = true;
    return content;
}

ItemLayoutController* BuildLayoutList(Transform* parent) {
    RectTransform* content = BuildScrollView("LayoutList", parent, kGap);
    auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = kSpacing;
    column->padding = engine::ui::RectOffset{kPadding, kPadding, kPadding, kPadding};
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    // BuildScrollView returns the content, so its parent is the view. The template goes under the
    // view because as a child of the content it would stand among the rows that the layout group
    // arranges.
    Transform* view = content->parent();
    auto* list = view->gameObject()->AddComponent<ItemLayoutController>();
    list->Template = BuildTemplate(view, kListWidth - 2 * kPadding);
    // The rows that fit, rounded down, plus two for rows cut off at the edges: a height of 1000
    // would give 1000 / 110 = 9, so 11 elements.
    list->ElementsPoolCapacity = static_cast<int>(kListHeight / (kItemHeight + kSpacing)) + 2;
    return list;
}

ItemGridController* BuildGridList(Transform* parent) {
    // One gap, the first list and another gap lie to the left, which leaves one gap on the right.
    RectTransform* content = BuildScrollView("GridList", parent, 2 * kGap + kListWidth);
    auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = engine::Vector2(kCellWidth, kItemHeight);
    grid->spacing = engine::Vector2(kSpacing, kSpacing);
    grid->padding = engine::ui::RectOffset{kPadding, kPadding, kPadding, kPadding};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kGridColumns;
    Transform* view = content->parent();
    auto* list = view->gameObject()->AddComponent<ItemGridController>();
    list->Template = BuildTemplate(view, kCellWidth);
    // This pool counts cells, not rows, so the row figure is multiplied by the columns: 11 rows
    // would need 22 elements.
    list->ElementsPoolCapacity = (static_cast<int>(kListHeight / (kItemHeight + kSpacing)) + 2) * kGridColumns;
    list->SpaceElementsPoolCapacity = kGridColumns * 4;
    return list;
}

}  // namespace

void PooledScrollTestScene::Register(const WebSettings& settings, HubBuilder buildHub) {
    // Copies are captured because the builder runs when the scene is made, after Register's
    // parameters are gone.
    engine::SceneManager::RegisterScene(kName, [settings, buildHub = std::move(buildHub)](engine::Scene& scene) {
        Build(scene, settings, buildHub);
    });
}

void PooledScrollTestScene::Build(engine::Scene&, const WebSettings& settings, const HubBuilder& buildHub) {
    if (buildHub) buildHub(settings);
    Transform* root = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);
    UiLayout::Panel("Background", root, Color(0.16f, 0.36f, 0.66f, 1.0f))->raycastTarget = false;
    UiLayout::Label("Title", root, 16.0f, 60.0f, "devtools_pooled_sample_title", 32, TextAnchor::MiddleCenter,
                    Color::White());

    LabelAt("CountLabel", root, kGap, 90.0f, 140.0f, UiLayout::kControlHeight, "devtools_pooled_count", 26);
    auto* input = UiLayout::MakeInput("CountInput", root, 90.0f, "devtools_pooled_count", false);
    // MakeInput and MakeButton are given just a distance from the top, so x and width are set
    // here. The label runs from 20 to 160, the input from 180 to 350, and the button from 370 to
    // one gap short of the right edge. Anchored y grows upward, hence -90 for 90 below the top.
    auto* inputRect = RectTransform::Cast(input->transform());
    inputRect->SetSizeDelta(engine::Vector2(170.0f, UiLayout::kControlHeight));
    inputRect->SetAnchoredPosition(engine::Vector2(180.0f, -90.0f));
    // The text area is a child with a width of its own, so it has to be resized along with the
    // field: 170 - 32 = 138.
    if (auto* area = RectTransform::Cast(input->transform()->Find("Text Area"))) {
        area->SetSizeDelta(engine::Vector2(170.0f - 32.0f, UiLayout::kControlHeight));
    }
    input->SetContentType(engine::ui::InputField::ContentType::IntegerNumber);
    // The field and Count start from the same number, because Apply, when Start runs it, reads the
    // field again.
    input->SetTextWithoutNotify(engine::text::NumberFormat::FormatInt(kInitialCount));
    auto* apply = UiLayout::MakeButton("ApplyButton", root, 90.0f, "devtools_pooled_apply", UiLayout::kPrimary);
    auto* applyRect = RectTransform::Cast(apply->transform());
    applyRect->SetSizeDelta(engine::Vector2(UiLayout::kWidth - 370.0f - kGap, UiLayout::kControlHeight));
    applyRect->SetAnchoredPosition(engine::Vector2(370.0f, -90.0f));

    LabelAt("ListCaption", root, kGap, 176.0f, kListWidth, 40.0f, "devtools_pooled_column", 24);
    LabelAt("GridCaption", root, 2 * kGap + kListWidth, 176.0f, kListWidth, 40.0f, "devtools_pooled_grid", 24);

    auto* sample = GameObject::Create("PooledScrollTest")->AddComponent<PooledScrollTest>();
    sample->LayoutController = BuildLayoutList(root);
    sample->GridController = BuildGridList(root);
    sample->InputField = input;
    sample->Count = kInitialCount;
    // Light colours, so the dark numbers read on each of them.
    sample->Colors = {Color(1.0f, 0.87f, 0.45f, 1.0f), Color(0.66f, 0.9f, 0.62f, 1.0f), Color(0.6f, 0.8f, 1.0f, 1.0f),
                      Color(1.0f, 0.7f, 0.78f, 1.0f), Color(0.85f, 0.75f, 1.0f, 1.0f)};
    // The button runs the same Apply as Start, so a typed number changes nothing until the button
    // is pressed.
    engine::Ref<PooledScrollTest> self(sample);
    apply->onClick.AddPersistentListener(self, &PooledScrollTest::Apply);
}

}  // namespace ZeltorKorvo::DevTools
