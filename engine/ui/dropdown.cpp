/*
 * Keeps a chosen option and shows the choices in a temporary list. Show creates a click-catching
 * blocker and a list, cloned from the template or built in code, fills in one row per option, then
 * has PlaceList fit it to the canvas. A row's toggle or the Return key leads to OnSelectItem,
 * which sets the value and calls Hide to destroy both objects. While the list is open, Update
 * moves the highlight with the arrow keys; frame numbers keep one key press from acting twice.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// The path of `target` below `root` ("" when it is root, nullopt when not below it).
std::optional<std::string> PathBelow(const Transform* root, const Transform* target) {
    // Built from the target upwards, with each parent's name put in front; the root's own name is
    // left out. A Label under Row under the root gives "Row/Label".
    std::string path;
    for (const Transform* t = target; t; t = t->parent()) {
        if (t == root) return path;
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
    }
    return std::nullopt;
}
// The default list's rows: as tall as the dropdown, and never below what a finger can hit.
constexpr float kMinItemHeight = 44.0f;
constexpr int kDefaultItemFontSize = 24;
// What an open list keeps clear of the canvas's edges.
constexpr float kEdgeMargin = 8.0f;
}  // namespace

float Dropdown::DefaultItemHeight() const {
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    return std::max(kMinItemHeight, own != nullptr ? own->rect().height : 0.0f);
}

void Dropdown::Set(int v, bool notify) {
    int count = static_cast<int>(options.size());
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    int clamped = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    // An unchanged value returns before the refresh and the event, so listeners hear real changes
    // only.
    if (clamped == value_) return;
    // Stored before the event is raised, so a listener that reads the value sees the new one.
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    // Reset directly, without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back(std::make_shared<OptionData>(t));
    // The value stays as it was, but options added to an empty dropdown can turn index 0 into a
    // real choice, so the caption is refreshed.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<media::Sprite>>& images) {
    for (const auto& i : images) options.push_back(std::make_shared<OptionData>(std::string(), i));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<OptionData>>& more) {
    for (const auto& o : more) {
        // Null entries are dropped because Show reads the text of each option without a test. The
        // others are shared with the caller, not copied.
        if (o) options.push_back(o);
    }
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    std::shared_ptr<OptionData> shown;
    // The index can point at nothing while there are no options; the caption is then emptied and
    // its image switched off.
    if (value_ >= 0 && value_ < static_cast<int>(options.size())) shown = options[static_cast<std::size_t>(value_)];
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : "");
    if (Image* i = captionImage.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Start() { RefreshShownValue(); }

GameObject* Dropdown::BuildDefaultList(Transform* parent) {
    GameObject* list = GameObject::Create<RectTransform>("Dropdown List", parent);
    auto* listRect = dynamic_cast<RectTransform*>(list->transform());
    auto* bg = list->AddComponent<Image>();
    bg->SetColor(Color::White());
    GameObject* content = GameObject::Create<RectTransform>("Content", list->transform());
    auto* contentRect = dynamic_cast<RectTransform*>(content->transform());
    // Stretched along the list's top edge with a top pivot, so the content is as wide as the list
    // and extends downwards from there.
    contentRect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    contentRect->SetPivot(Vector2(0.5f, 1.0f));
    contentRect->SetAnchoredPosition(Vector2::Zero());
    const float itemHeight = DefaultItemHeight();
    contentRect->SetSizeDelta(Vector2(0.0f, itemHeight * static_cast<float>(options.size())));
    float width = 160.0f;
    if (auto* own = dynamic_cast<RectTransform*>(transform())) width = own->rect().width;
    // The full height for all rows, 132 for three rows of 44; PlaceList shortens it when the
    // canvas has too little room.
    listRect->SetSizeDelta(Vector2(width, itemHeight * static_cast<float>(options.size())));
    return list;
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // Hung under the root canvas, so masks between that canvas and the dropdown do not clip the
    // list.
    Transform* root = canvas ? canvas->rootCanvas()->transform() : transform();

    // The blocker catches clicks outside the list.
    GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root);
    auto* blockerRect = dynamic_cast<RectTransform*>(blocker->transform());
    // Anchors at opposite corners with no size delta make the blocker cover the whole root.
    blockerRect->SetAnchors(Vector2::Zero(), Vector2::One());
    blockerRect->SetSizeDelta(Vector2::Zero());
    blockerRect->SetAnchoredPosition(Vector2::Zero());
    // Invisible, but it gives the blocker a graphic for pointer hits to land on.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    auto* blockerButton = blocker->AddComponent<Button>();
    // The listeners hold a Ref and test it, since the dropdown may be gone by the time one of them
    // runs.
    Ref<Dropdown> self(this);
    blockerButton->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    GameObject* list = nullptr;
    Toggle* prototype = nullptr;
    Transform* itemParent = nullptr;
    std::optional<std::string> labelPath, imagePath;
    if (RectTransform* tmpl = templateRect.Get()) {
        Transform* toggleTransform = nullptr;
        if (Toggle* t = tmpl->gameObject()->GetComponentInChildren<Toggle>(true)) toggleTransform = t->transform();
        if (toggleTransform) {
            // itemText and itemImage refer to objects in the template, not in its copies. Their
            // paths below the toggle are recorded here so that the matching child can be found in
            // each cloned row.
            if (itemText) labelPath = PathBelow(toggleTransform, itemText->transform());
            if (itemImage) imagePath = PathBelow(toggleTransform, itemImage->transform());
        }
        auto toggleFromTemplate = toggleTransform ? PathBelow(tmpl, toggleTransform) : std::nullopt;
        list = Object::Instantiate(tmpl->gameObject(), root, true);
        list->name = "Dropdown List";
        list->SetActive(true);
        if (toggleFromTemplate) {
            Transform* t = toggleFromTemplate->empty() ? list->transform() : list->transform()->Find(*toggleFromTemplate);
            prototype = t ? t->gameObject()->GetComponent<Toggle>() : nullptr;
        }
        if (prototype) itemParent = prototype->transform()->parent();
    } else {
        list = BuildDefaultList(root);
        itemParent = list->transform()->Find("Content");
    }
    list_ = list;

    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const auto& option = options[static_cast<std::size_t>(i)];
        GameObject* item = nullptr;
        Text* label = nullptr;
        Image* picture = nullptr;
        if (prototype) {
            item = Object::Instantiate(prototype->gameObject(), itemParent, false);
            item->SetActive(true);
            if (labelPath) {
                // An empty path means that the text sits on the row object itself.
                Transform* t = labelPath->empty() ? item->transform() : item->transform()->Find(*labelPath);
                label = t ? t->gameObject()->GetComponent<Text>() : nullptr;
            }
            if (imagePath) {
                Transform* t = imagePath->empty() ? item->transform() : item->transform()->Find(*imagePath);
                picture = t ? t->gameObject()->GetComponent<Image>() : nullptr;
            }
        } else {
            const float itemHeight = DefaultItemHeight();
            item = GameObject::Create<RectTransform>("Item", itemParent);
            auto* r = dynamic_cast<RectTransform*>(item->transform());
            r->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
            r->SetPivot(Vector2(0.5f, 1.0f));
            r->SetSizeDelta(Vector2(0.0f, itemHeight));
            // Rows are stacked downwards from the top: with a height of 44, row 2 lies at -88.
            r->SetAnchoredPosition(Vector2(0.0f, -itemHeight * static_cast<float>(i)));
            item->AddComponent<Image>();
            item->AddComponent<Toggle>();
            // An option with a picture shows it in a square at the row's left, before its label.
            float pictureRoom = 0.0f;
            if (option->image) {
                // A row of 44 gives a picture of 36, from x 16 to 52, and a pictureRoom of 44.
                const float side = itemHeight - 8.0f;
                GameObject* p = GameObject::Create<RectTransform>("Item Image", item->transform());
                auto* pr = dynamic_cast<RectTransform*>(p->transform());
                pr->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
                pr->SetPivot(Vector2(0.0f, 0.5f));
                pr->SetSizeDelta(Vector2(side, side));
                pr->SetAnchoredPosition(Vector2(16.0f, 0.0f));
                picture = p->AddComponent<Image>();
                picture->preserveAspect = true;
                // Keeps the picture from taking pointer hits meant for the row.
                picture->raycastTarget = false;
                pictureRoom = side + 8.0f;
            }
            GameObject* l = GameObject::Create<RectTransform>("Item Label", item->transform());
            auto* lr = dynamic_cast<RectTransform*>(l->transform());
            lr->SetAnchors(Vector2::Zero(), Vector2::One());
            // The label keeps 16 units free at each side. With a pictureRoom of 44 it is 76
            // narrower than the row and shifted right by 22, so with a centred pivot it starts at
            // 60 and still ends 16 before the right edge.
            lr->SetSizeDelta(Vector2(-32.0f - pictureRoom, 0.0f));
            lr->SetAnchoredPosition(Vector2(pictureRoom / 2, 0.0f));
            label = l->AddComponent<Text>();
            // The rows read like the caption: its size and colour, left aligned, centred across.
            const Text* caption = captionText.Get();
            label->SetFontSize(caption != nullptr ? caption->fontSize() : kDefaultItemFontSize);
            label->SetColor(caption != nullptr ? caption->color() : Color(0.1f, 0.1f, 0.12f, 1.0f));
            label->alignment = TextAnchor::MiddleLeft;
        }
        item->name = "Item " + std::to_string(i) + ": " + option->text;
        if (label) label->SetText(option->text);
        if (picture) {
            picture->SetSprite(option->image);
            picture->SetEnabled(option->image != nullptr);
        }
        if (auto* toggle = item->GetComponent<Toggle>()) {
            // Set silently, and before the listener below is added, so filling the list does not
            // count as picking an option.
            toggle->SetIsOnWithoutNotify(i == value_);
            // The index is captured by value, as each row needs its own. A toggle being switched
            // off is not a pick.
            toggle->onValueChanged.AddListener([self, i](bool on) {
                if (self && on) self->OnSelectItem(i);
            });
        }
    }
    // The prototype row was only a model for the others; left active, it would show as an extra
    // row.
    if (prototype) prototype->gameObject()->SetActive(false);
    PlaceList(RectTransform::Cast(list->transform()), RectTransform::Cast(root), itemParent);
    // Update ignores keys during this frame, so the Return that opened the list cannot pick from
    // it at once.
    openedFrame_ = Time::frameCount();
    Highlight(value_);
    ScrollIntoView(value_);
}

// Hangs the list below the dropdown, turns it upwards if it fits only there, and otherwise
// shortens it on the roomier side. A shortened built list is also made scrollable.
void Dropdown::PlaceList(RectTransform* listRect, RectTransform* root, Transform* itemParent) {
    auto* own = RectTransform::Cast(transform());
    if (listRect == nullptr || own == nullptr) return;
    // The corners read below must reflect the canvas's current scale and position.
    UiSystem::UpdateCanvases();
    std::array<Vector3, 4> c;
    own->GetWorldCorners(c);
    // The list's top left corner goes to the dropdown's bottom left corner, so it opens downwards.
    listRect->SetPivot(Vector2(0.0f, 1.0f));
    listRect->SetPosition(Vector3(c[0].x, c[0].y, 0.0f));
    if (root == nullptr || root == own) return;
    std::array<Vector3, 4> r;
    root->GetWorldCorners(r);
    const float rootHeight = root->rect().height;
    // World units per canvas unit: a root 600 units high whose corners lie 1200 apart gives 2. The
    // world distances below are divided by it so they can be compared with the list's own height.
    const float scale = rootHeight > 0.0f ? (r[1].y - r[0].y) / rootHeight : 1.0f;
    if (scale <= 0.0f) return;
    // Room in the canvas's own units, a little short of its edges.
    const float below = (c[0].y - r[0].y) / scale - kEdgeMargin;
    const float above = (r[1].y - c[1].y) / scale - kEdgeMargin;
    const float full = listRect->rect().height;
    bool down = true;
    float room = full;
    if (full > below) {
        if (full <= above) {
            down = false;
        } else {
            // It fits on neither side, so the larger one is used, and downwards on a tie.
            down = below >= above;
            // Whole rows of the built list, so that none is cut at the edge.
            const float row = templateRect ? 1.0f : DefaultItemHeight();
            // With rows of 44, 200 units of room become floor(200 / 44) * 44 = 176, four rows. At
            // least one row height remains, even if that reaches past the margin. A template's row
            // height is not known here, so its room is only rounded to whole units.
            room = std::max(std::floor((down ? below : above) / row) * row, DefaultItemHeight());
        }
    }
    if (!down) {
        // The same idea mirrored: the list's bottom left corner goes to the dropdown's top left
        // corner.
        listRect->SetPivot(Vector2(0.0f, 0.0f));
        listRect->SetPosition(Vector3(c[1].x, c[1].y, 0.0f));
    }
    if (room >= full) return;
    listRect->SetSizeDelta(Vector2(listRect->sizeDelta().x, room));
    auto* content = RectTransform::Cast(itemParent);
    GameObject* list = listRect->gameObject();
    // A list that already has a ScrollRect keeps it, and without a separate content rectangle
    // there is nothing to scroll.
    if (content == nullptr || content == listRect || list->GetComponentInChildren<ScrollRect>(true) != nullptr) return;
    // Without the clip, rows beyond the shortened height would still be drawn.
    if (list->GetComponent<RectMask2D>() == nullptr) list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = listRect;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->scrollSensitivity = DefaultItemHeight();
}

void Dropdown::Highlight(int index) {
    const int count = static_cast<int>(options.size());
    // Clamped, so the arrow keys stop at the first and last option instead of wrapping. The index
    // is kept for template lists too, where Return still uses it although no row is recoloured.
    highlighted_ = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    if (templateRect) return;
    GameObject* list = list_.Get();
    Transform* content = list != nullptr ? list->transform()->Find("Content") : nullptr;
    if (content == nullptr) return;
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* image = content->GetChild(i)->gameObject()->GetComponent<Image>()) {
            image->SetColor(i == highlighted_ ? kHighlight : Color::White());
        }
    }
}

// Moves the content just far enough to show the row. Only a built list that PlaceList shortened
// has the ScrollRect needed here; in other cases nothing moves.
void Dropdown::ScrollIntoView(int index) {
    GameObject* list = list_.Get();
    if (list == nullptr || templateRect) return;
    auto* scroll = list->GetComponent<ScrollRect>();
    auto* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    auto* view = RectTransform::Cast(list->transform());
    if (content == nullptr || view == nullptr) return;
    const float row = DefaultItemHeight();
    const float viewHeight = view->rect().height;
    const float maxOffset = std::max(0.0f, row * static_cast<float>(options.size()) - viewHeight);
    float offset = content->anchoredPosition().y;
    const float top = row * static_cast<float>(index);
    if (top < offset) offset = top;
    // The offset is how far the content has moved up. With rows of 44, a view of 176 and offset 0,
    // row 5 spans 220 to 264, so the offset becomes 88 and rows 2 to 5 show.
    if (top + row > offset + viewHeight) offset = top + row - viewHeight;
    content->SetAnchoredPosition(Vector2(content->anchoredPosition().x, std::clamp(offset, 0.0f, maxOffset)));
}

void Dropdown::Update() {
    if (!IsExpanded() || openedFrame_ == Time::frameCount()) return;
    auto& in = input::InputDriver::Current();
    const int frame = Time::frameCount();
    if (in.GetKeyDown(input::KeyCode::Escape)) {
        // Recorded before the list closes, since OnSubmit compares it with the current frame to
        // decide whether to open the list again.
        keysTakenFrame_ = frame;
        Hide();
        return;
    }
    if (in.GetKeyDown(input::KeyCode::Return) || in.GetKeyDown(input::KeyCode::KeypadEnter)) {
        keysTakenFrame_ = frame;
        if (options.empty()) {
            Hide();
        } else {
            OnSelectItem(highlighted_);
        }
        return;
    }
    int step = 0;
    if (in.GetKeyDown(input::KeyCode::DownArrow)) step = 1;
    // If both arrows go down in the same frame, up wins.
    if (in.GetKeyDown(input::KeyCode::UpArrow)) step = -1;
    if (step == 0) return;
    keysTakenFrame_ = frame;
    Highlight(highlighted_ + step);
    ScrollIntoView(highlighted_);
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    // Closes the list even when the picked option was already the current one.
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Object::Destroy(l);
    if (GameObject* b = blocker_.Get()) Object::Destroy(b);
    // Clearing both references makes a repeated call harmless: it finds nothing to destroy.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    // The Return that has just picked an option does not open the list again.
    if (keysTakenFrame_ != Time::frameCount()) Show();
}

void Dropdown::OnDisable() {
    // The list and blocker normally hang under the root canvas, not under the dropdown, so they
    // would stay on screen if they were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
