#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"

namespace engine::media {
class Sprite;
}

namespace engine::ui {

class Image;
class RectTransform;
class Text;
class Toggle;

// A value chosen from a list of options. The caption shows the chosen option's text
// and picture. value is the chosen index: setting it (from code or by picking an item)
// raises onValueChanged only when the index changes; SetValueWithoutNotify raises
// nothing. A click opens the list: a child panel "Dropdown List" under the root canvas
// with one item per option ("Item i: text", a toggle with a label, on for the chosen one)
// and, behind it, a full-screen "Blocker" that closes the list when clicked. With a
// template the panel is a copy of it and the items copies of the first toggle inside it.
// The list opens below the dropdown when it fits there, else above it when it fits there,
// else on the side with more room and as tall as that room; a list longer than it is tall
// scrolls by the wheel (one row a step) and by dragging, and opens scrolled to the chosen
// option. While it is open, Up and Down move a highlight (scrolling it into view), Return
// picks the highlighted option and Escape closes the list; keysTakenFrame tells the others
// that those keys were used.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // One option. Subclasses may carry data (an id); the dropdown keeps them as given.
    class OptionData {
    public:
        OptionData() = default;
        explicit OptionData(std::string t, std::shared_ptr<media::Sprite> i = nullptr) : text(std::move(t)), image(std::move(i)) {}
        virtual ~OptionData() = default;
        std::string text;
        std::shared_ptr<media::Sprite> image;
    };

    Ref<RectTransform> templateRect;
    // The height of a row of the list built without a template.
    float DefaultItemHeight() const;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Inside the template: the item's label and picture.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<std::shared_ptr<OptionData>> options;
    Signal<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options (0 when there are none).
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<media::Sprite>>& images);
    void AddOptions(const std::vector<std::shared_ptr<OptionData>>& more);
    // Shows the chosen option's text and picture in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list, or nullptr.
    GameObject* list() const { return list_.Get(); }

    // The option the arrow keys have reached in the open list (the chosen one at opening).
    int highlighted() const { return highlighted_; }
    // The frame in which an open list took Return, Escape or an arrow key.
    static int keysTakenFrame() { return keysTakenFrame_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The colour of the highlighted row of the default list.
    static inline const Color kHighlight{0.82f, 0.89f, 1.0f, 1.0f};

private:
    void Set(int v, bool notify);
    void OnSelectItem(int index);
    GameObject* BuildDefaultList(Transform* parent);
    // Places the open list where it fits and makes a list taller than its room scroll.
    void PlaceList(RectTransform* listRect, RectTransform* root, Transform* itemParent);
    void Highlight(int index);
    void ScrollIntoView(int index);

    int value_ = 0;
    int highlighted_ = 0;
    int openedFrame_ = -1;
    static inline int keysTakenFrame_ = -1;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
