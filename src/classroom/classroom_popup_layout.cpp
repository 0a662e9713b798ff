/*
 * Makes the widgets that the class-room popups have in common, so that they agree in size and
 * colour. Most helpers let UiLayout create a widget and then correct its place and size with Fit,
 * because the UiLayout calls for buttons, inputs and dropdowns take only a y. Check boxes and tabs
 * are put together here from images and a Toggle. The class keeps no state: each call adds objects
 * under the given parent and returns the part the caller needs to wire.
 */
#include "src/classroom/classroom_popup_layout.h"

#include "engine/ui/image.h"
#include "src/core/localized_text.h"
#include "src/ui/popup_layout.h"

using engine::Color;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

// The face of a tab that is not selected; the selected one is covered by its "On" panel.
const Color kTabOff{0.85f, 0.88f, 0.93f, 1.0f};

}  // namespace

// The root is switched off before anything is added, so a half-built popup is never shown. The
// dimmer is made before the card because it has to lie beneath it. Callers reach the root through
// the returned card's parent.
RectTransform* ClassroomPopupLayout::Card(const std::string& name, engine::Transform* canvas, float y, float height) {
    auto* rt = UiLayout::Fill(name, canvas);
    rt->gameObject()->SetActive(false);
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", rt, kCardX, y, kCardWidth, height);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    return card;
}

// The widget must sit on an object with a RectTransform, as the cast is not checked. Callers count
// y downwards while the anchored position counts it upwards, hence the minus: x 20, y 484 becomes
// (20, -484). This holds for widgets anchored at their parent's top-left corner.
void ClassroomPopupLayout::Fit(engine::Component* widget, float x, float y, float w, float h) {
    auto* rect = RectTransform::Cast(widget->transform());
    rect->SetSizeDelta(engine::Vector2(w, h));
    rect->SetAnchoredPosition(engine::Vector2(x, -y));
}

engine::ui::Text* ClassroomPopupLayout::Text(const std::string& name, engine::Transform* parent, float x, float y,
                                             float w, float h, const std::string& key, int size, TextAnchor anchor) {
    return ZeltorKorvo::UI::PopupLayout::Label(name, parent, x, y, w, h, key, size, anchor, UiLayout::kDark);
}

engine::ui::Button* ClassroomPopupLayout::Button(const std::string& name, engine::Transform* parent, float x, float y,
                                                 float w, const std::string& key, const Color& fill, const Color& ink) {
    auto* button = UiLayout::MakeButton(name, parent, y, key, fill, ink);
    Fit(button, x, y, w, kRow);
    return button;
}

engine::ui::Button* ClassroomPopupLayout::SmallButton(const std::string& name, engine::Transform* parent, float x,
                                                      float y, float w, float h, const std::string& key,
                                                      const Color& fill) {
    auto* button = Button(name, parent, x, y, w, key, fill, Color::White());
    // Button has already made it one row high, so a second Fit is needed to apply h.
    Fit(button, x, y, w, h);
    if (engine::Transform* label = button->transform()->Find("Text")) {
        // The size delta is relative to the parent for a label stretched over its button, so -24
        // makes it 24 narrower than the button: 96 on a button 120 wide.
        RectTransform::Cast(label)->SetSizeDelta(engine::Vector2(-24.0f, 0.0f));
        label->gameObject()->GetComponent<engine::ui::Text>()->SetFontSize(18);
    }
    return button;
}

engine::ui::InputField* ClassroomPopupLayout::Input(const std::string& name, engine::Transform* parent, float x,
                                                    float y, float w, const std::string& placeholderKey) {
    auto* input = UiLayout::MakeInput(name, parent, y, placeholderKey, false);
    Fit(input, x, y, w, kRow);
    // The colour goes on the Image that MakeInput leaves on the field's own object; the lookup is
    // not checked, so that Image has to be there. Dropdown relies on the same.
    input->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    return input;
}

engine::ui::Dropdown* ClassroomPopupLayout::Dropdown(const std::string& name, engine::Transform* parent, float x,
                                                     float y, float w) {
    auto* dropdown = UiLayout::MakeDropdown(name, parent, y);
    Fit(dropdown, x, y, w, kRow);
    dropdown->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    return dropdown;
}

engine::ui::Toggle* ClassroomPopupLayout::CheckBox(const std::string& name, engine::Transform* parent, float x, float y,
                                                   float w, const std::string& key) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, kRow);
    // Fully transparent, yet still a graphic that can take clicks, so the whole row works the
    // toggle and not just the small box.
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    auto* box = UiLayout::Place("Box", rt, 4.0f, 8.0f, 40.0f, 40.0f);
    auto* boxImage = box->gameObject()->AddComponent<engine::ui::Image>();
    boxImage->SetColor(UiLayout::kNeutral);
    // The toggle's state colours go to the box; on the row's transparent image they would not be
    // seen.
    toggle->targetGraphic = boxImage;
    auto* tick = UiLayout::Panel("Checkmark", box, UiLayout::kPrimary);
    // The tick and the label ignore the pointer, leaving clicks to the box and the row beneath
    // them.
    tick->raycastTarget = false;
    toggle->graphic = tick;
    Text("Label", rt, 56.0f, 0.0f, w - 56.0f, kRow, key, 22)->raycastTarget = false;
    return toggle;
}

engine::ui::Toggle* ClassroomPopupLayout::Tab(const std::string& name, engine::Transform* parent, float x, float w,
                                              const std::string& key, engine::ui::Text** label) {
    auto* rt = UiLayout::Place(name, parent, x, 0.0f, w, kRow);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(kTabOff);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    // The toggle shows this panel only while it is on. It covers the face, and the label is added
    // after it so that the words stay on top of both.
    auto* on = UiLayout::Panel("On", rt, UiLayout::kSecondary);
    on->raycastTarget = false;
    toggle->graphic = on;
    auto* text = UiLayout::AddText(UiLayout::Fill("Label", rt), key, 22, TextAnchor::MiddleCenter, UiLayout::kDark);
    text->backdrop = Color(1.0f, 1.0f, 1.0f, 0.85f);
    // Text gets its localization from the shared label helper; this label is made directly, so the
    // component is added by hand.
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    if (label != nullptr) *label = text;
    return toggle;
}

// The panel is returned active and opaque, so with several on one card the caller has to hide
// those whose tab is not selected.
engine::GameObject* ClassroomPopupLayout::TabPanel(const std::string& name, engine::Transform* card, float y, float h) {
    auto* panel = UiLayout::Place(name, card, 0.0f, y, kCardWidth, h);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    return panel->gameObject();
}
