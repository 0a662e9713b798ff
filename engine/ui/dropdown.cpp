#include "engine/ui/dropdown.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

namespace {
// The path of `target` below `root` ("" when it is root, nullopt when not below it).
std::optional<std::string> PathBelow(const Transform* root, const Transform* target) {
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
}  // namespace

float Dropdown::DefaultItemHeight() const {
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    return std::max(kMinItemHeight, own != nullptr ? own->rect().height : 0.0f);
}

void Dropdown::Set(int v, bool notify) {
    int count = static_cast<int>(options.size());
    int clamped = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back(std::make_shared<OptionData>(t));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<media::Sprite>>& images) {
    for (const auto& i : images) options.push_back(std::make_shared<OptionData>(std::string(), i));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<OptionData>>& more) {
    for (const auto& o : more) {
        if (o) options.push_back(o);
    }
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    std::shared_ptr<OptionData> shown;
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
    contentRect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    contentRect->SetPivot(Vector2(0.5f, 1.0f));
    contentRect->SetAnchoredPosition(Vector2::Zero());
    const float itemHeight = DefaultItemHeight();
    contentRect->SetSizeDelta(Vector2(0.0f, itemHeight * static_cast<float>(options.size())));
    float width = 160.0f;
    if (auto* own = dynamic_cast<RectTransform*>(transform())) width = own->rect().width;
    listRect->SetSizeDelta(Vector2(width, itemHeight * static_cast<float>(options.size())));
    return list;
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Transform* root = canvas ? canvas->rootCanvas()->transform() : transform();
    auto* own = dynamic_cast<RectTransform*>(transform());

    // The blocker catches clicks outside the list.
    GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root);
    auto* blockerRect = dynamic_cast<RectTransform*>(blocker->transform());
    blockerRect->SetAnchors(Vector2::Zero(), Vector2::One());
    blockerRect->SetSizeDelta(Vector2::Zero());
    blockerRect->SetAnchoredPosition(Vector2::Zero());
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    auto* blockerButton = blocker->AddComponent<Button>();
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
    // Below the dropdown, in front of everything.
    if (auto* listRect = dynamic_cast<RectTransform*>(list->transform()); listRect && own) {
        std::array<Vector3, 4> c;
        own->GetWorldCorners(c);
        listRect->SetPivot(Vector2(0.0f, 1.0f));
        listRect->SetPosition(Vector3(c[0].x, c[0].y, 0.0f));
        // Where the list would run off the bottom of the canvas, it opens above the dropdown.
        std::array<Vector3, 4> listCorners;
        listRect->GetWorldCorners(listCorners);
        std::array<Vector3, 4> rootCorners;
        if (auto* rootRect = dynamic_cast<RectTransform*>(root); rootRect != nullptr) {
            rootRect->GetWorldCorners(rootCorners);
            if (listCorners[0].y < rootCorners[0].y - 0.5f) {
                listRect->SetPivot(Vector2(0.0f, 0.0f));
                listRect->SetPosition(Vector3(c[1].x, c[1].y, 0.0f));
            }
        }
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
            r->SetAnchoredPosition(Vector2(0.0f, -itemHeight * static_cast<float>(i)));
            item->AddComponent<Image>();
            item->AddComponent<Toggle>();
            // An option with a picture shows it in a square at the row's left, before its label.
            float pictureRoom = 0.0f;
            if (option->image) {
                const float side = itemHeight - 8.0f;
                GameObject* p = GameObject::Create<RectTransform>("Item Image", item->transform());
                auto* pr = dynamic_cast<RectTransform*>(p->transform());
                pr->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
                pr->SetPivot(Vector2(0.0f, 0.5f));
                pr->SetSizeDelta(Vector2(side, side));
                pr->SetAnchoredPosition(Vector2(16.0f, 0.0f));
                picture = p->AddComponent<Image>();
                picture->preserveAspect = true;
                picture->raycastTarget = false;
                pictureRoom = side + 8.0f;
            }
            GameObject* l = GameObject::Create<RectTransform>("Item Label", item->transform());
            auto* lr = dynamic_cast<RectTransform*>(l->transform());
            lr->SetAnchors(Vector2::Zero(), Vector2::One());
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
            toggle->SetIsOnWithoutNotify(i == value_);
            toggle->onValueChanged.AddListener([self, i](bool on) {
                if (self && on) self->OnSelectItem(i);
            });
        }
    }
    if (prototype) prototype->gameObject()->SetActive(false);
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Object::Destroy(l);
    if (GameObject* b = blocker_.Get()) Object::Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
