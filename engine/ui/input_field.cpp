/*
 * Turns a frame's keys into edits of text_ and shows the result on a label with caret and
 * selection overlays. ActivateInputField begins an edit, ProcessTyping applies the keys, and
 * EndEdit closes it and raises the events. text_ is UTF-8 while caret_ counts code points, so an
 * edit at the caret decodes, changes and encodes again. A selection covers the whole text or
 * nothing, held in allSelected_. Frame numbers stored in several fields record when a key was
 * used, so the same press is not acted on twice.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/character_validator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

char32_t InputField::Validate(CharacterValidation v, const std::u32string& text, int pos, char32_t ch) {
    return CharacterValidator::Validate(v, text, pos, ch);
}

// Sets the three rules that belong to a type, then passes the present text through them. Standard
// and Autocorrected leave lineType as it was, and Custom leaves all three. Switching a multi-line
// field holding "a", a newline and "b" to Password makes the text "ab" and notifies listeners.
void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    switch (type) {
        case ContentType::Standard:
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            inputType = InputType::AutoCorrect;
            characterValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            lineType = LineType::SingleLine;
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            lineType = LineType::SingleLine;
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            lineType = LineType::SingleLine;
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            lineType = LineType::SingleLine;
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            lineType = LineType::SingleLine;
            inputType = InputType::Standard;
            characterValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            lineType = LineType::SingleLine;
            inputType = InputType::Password;
            characterValidation = CharacterValidation::None;
            break;
        case ContentType::Pin:
            lineType = LineType::SingleLine;
            inputType = InputType::Password;
            characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::Custom: break;
    }
    SetTextInternal(text_, true);
}

// Filters the value as if it were typed at the end, character by character: each one is validated
// against what has been accepted so far, not against the full input. A rejected character is
// skipped and the rest still tried.
void InputField::SetTextInternal(const std::string& value, bool notify) {
    std::u32string in = Utf8::Decode(value);
    std::u32string out;
    for (char32_t c : in) {
        // The limit counts accepted code points, so dropped ones use up no room: with limit 3 on a
        // single line, "a", a newline and "bcd" give "abc".
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        if (characterValidation != CharacterValidation::None) {
            c = Validate(characterValidation, out, static_cast<int>(out.size()), c);
            if (c == 0) continue;
        }
        if (lineType == LineType::SingleLine && (c == U'\n' || c == U'\r')) continue;
        out.push_back(c);
    }
    std::string result = Utf8::Encode(out);
    // Keep the bytes as given when nothing was dropped (no re-encoding of odd input).
    if (out.size() == in.size() && characterValidation == CharacterValidation::None) result = value;
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    if (focused_) caret_ = static_cast<int>(out.size());
    // The label is refreshed even for equal text because the way it is shown may have changed, as
    // when SetContentType turns on masking. No event is raised.
    if (result == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(result);
    ClearSelection();
    UpdateLabel();
    // Comes last, so listeners find the text, caret and label already up to date.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    // 0 means no limit, and negative values are treated as 0. Text already too long is cut at
    // once.
    characterLimit_ = std::max(0, limit);
    SetTextInternal(text_, true);
}

void InputField::SetCaretPosition(int position) {
    // The caret stands between characters, so the count itself is valid: "abc" allows 0 to 3.
    caret_ = std::clamp(position, 0, Utf8::CodePointCount(text_));
}

std::string InputField::shownText() const {
    if (inputType == InputType::Password) {
        // One mask character per code point, so a caret index means the same place in the masked
        // text as in text_.
        return Utf8::Encode(std::u32string(static_cast<std::size_t>(Utf8::CodePointCount(text_)), asteriskChar));
    }
    return text_;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        // Typed markup must appear as plain letters.
        t->supportRichText = false;
        t->SetText(shownText());
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // Calling this on a field already being edited keeps the saved text and the blink start, but
    // still moves the caret to the end and drops the selection.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());
    }
    if (!focused_) {
        focused_ = true;
        // Escape in ProcessTyping returns to this text.
        textAtFocus_ = text_;
        // Text typed before the focus began is not taken.
        lastTypedFrame_ = Time::frameCount();
        focusTime_ = Time::unscaledTime();
    }
    caret_ = Utf8::CodePointCount(text_);
    ClearSelection();
    UpdateCaret();
}

void InputField::SelectAll() {
    if (!focused_ || text_.empty()) return;
    allSelected_ = true;
    caret_ = Utf8::CodePointCount(text_);
    UpdateSelection();
}

// Returns true only if the text was emptied; the caller then has to refresh the label and notify.
// A read-only field loses its selection but keeps its text.
bool InputField::DeleteSelection() {
    if (!allSelected_) return false;
    ClearSelection();
    if (readOnly) return false;
    text_.clear();
    caret_ = 0;
    return true;
}

void InputField::ClearSelection() {
    if (!allSelected_) return;
    // The flag changes first because UpdateSelection reads it to decide whether to hide the band.
    allSelected_ = false;
    UpdateSelection();
}

Graphic* InputField::selectionHighlight() const { return selectionImage_.Get(); }

Graphic* InputField::LabelOverlay(Text* label, const char* name) {
    // As a child of the label, the overlay is placed in the label's own space.
    GameObject* go = GameObject::Create<RectTransform>(name, label->transform());
    auto* image = go->AddComponent<Image>();
    // Keeps the overlay from catching clicks meant for the field.
    image->raycastTarget = false;
    return image;
}

void InputField::UpdateSelection() {
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    // The band is created at the first selection, so clearing one that never existed makes no
    // object.
    if (!selectionImage_) {
        if (!allSelected_) return;
        selectionImage_ = LabelOverlay(label, "Selection");
    }
    Graphic* image = selectionImage_.Get();
    if (image->gameObject()->activeSelf() != allSelected_) image->gameObject()->SetActive(allSelected_);
    if (!allSelected_) return;
    auto* labelRect = RectTransform::Cast(label->transform());
    auto* rt = RectTransform::Cast(image->transform());
    if (labelRect == nullptr || rt == nullptr) return;
    // One band over the laid-out text, from its first character to the end of its widest line.
    const TextGenerator& layout = label->layout();
    const float lineHeight =
        layout.lines.empty() ? static_cast<float>(label->fontSize()) * 1.2f : layout.lines.front().height;
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = -lineHeight;
    bool any = false;
    for (const UICharInfo& c : layout.characters) {
        // The first character sets all four bounds. Starting from zero would stretch the band to
        // the label's origin even when the text lies away from it.
        if (!any) {
            left = c.cursorPos.x;
            right = c.cursorPos.x + c.charWidth;
            top = c.cursorPos.y;
            bottom = c.cursorPos.y - lineHeight;
            any = true;
        }
        left = std::min(left, c.cursorPos.x);
        right = std::max(right, c.cursorPos.x + c.charWidth);
        top = std::max(top, c.cursorPos.y);
        bottom = std::min(bottom, c.cursorPos.y - lineHeight);
    }
    // Both anchors sit on the label's pivot, so the position below is measured from there, and the
    // pivot (0, 1) makes it the band's top-left corner. Two lines from x 10 to 90, with tops at 0
    // and -20 and height 20, give a band of 80 by 40 at (10, 0). The size never goes below 2, so
    // the band stays visible.
    rt->SetAnchors(labelRect->pivot(), labelRect->pivot());
    rt->SetPivot(Vector2(0.0f, 1.0f));
    rt->SetSizeDelta(Vector2(std::max(2.0f, right - left), std::max(2.0f, top - bottom)));
    rt->SetAnchoredPosition(Vector2(left, top));
    image->SetColor(Color(0.25f, 0.5f, 1.0f, 0.4f));
}

void InputField::EndEdit(bool submitted) {
    if (!focused_) return;
    // Cleared before the events, so a listener that ends the edit again returns at the check above
    // and raises nothing twice.
    focused_ = false;
    ClearSelection();
    UpdateCaret();
    if (submitted) {
        submittedFrame_ = Time::frameCount();
        // The submit counts as handled only when something listens to onSubmit, and the frame is
        // stored before the listeners run.
        if (onSubmit.GetPersistentEventCount() + onSubmit.RuntimeListenerCount() > 0) {
            submitHandledFrame_ = submittedFrame_;
        }
        onSubmit.Invoke(text_);
    }
    // Raised for submitted and cancelled edits alike, after onSubmit.
    onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() { EndEdit(false); }

// Inserts one character at the caret and returns whether it was accepted. It neither refreshes the
// label nor notifies, which is left to the caller.
bool InputField::Append(char32_t ch) {
    if (readOnly) return false;
    std::u32string cps = Utf8::Decode(text_);
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) >= characterLimit_) return false;
    // Clamped so that the insertion point is valid even if the caret is beyond the present text.
    int pos = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    // A custom validator replaces the built-in one. Either may return a different character, which
    // is then the one inserted, or 0 to refuse. Accepting x in "abc" at caret 1 gives "axbc" and
    // caret 2.
    if (onValidateInput) {
        ch = onValidateInput(text_, pos, ch);
    } else if (characterValidation != CharacterValidation::None) {
        ch = Validate(characterValidation, cps, pos, ch);
    }
    if (ch == 0) return false;
    cps.insert(cps.begin() + pos, ch);
    text_ = Utf8::Encode(cps);
    caret_ = pos + 1;
    return true;
}

void InputField::ProcessTyping() {
    // Update and OnUpdateSelected both call this; without the frame check, characters would be
    // entered twice when both run in a frame.
    if (!focused_ || lastTypedFrame_ == Time::frameCount()) return;
    lastTypedFrame_ = Time::frameCount();
    auto& in = input::InputDriver::Current();
    if (in.GetKeyDown(input::KeyCode::Tab)) {
        const bool backwards = in.GetKey(input::KeyCode::LeftShift) || in.GetKey(input::KeyCode::RightShift);
        if (InputField* next = NextField(backwards)) {
            tabTakenFrame_ = Time::frameCount();
            // This field finishes, with its events, before the next one takes focus. Activation
            // marks the frame as typed there, so the same keys do not reach the new field.
            EndEdit(false);
            next->ActivateInputField();
            return;
        }
    }
    const bool control = in.GetKey(input::KeyCode::LeftControl) || in.GetKey(input::KeyCode::RightControl);
    // Ctrl together with Alt is left out of select-all, because AltGr on some keyboards reports as
    // that pair and types characters.
    const bool alt = in.GetKey(input::KeyCode::LeftAlt) || in.GetKey(input::KeyCode::RightAlt);
    // Ctrl+A selects everything; the letter itself is not typed.
    const bool selectAll = control && !alt && in.GetKeyDown(input::KeyCode::A);
    if (selectAll) SelectAll();
    bool changed = false;
    // Delete acts only on a selection; without one it changes nothing.
    if (in.GetKeyDown(input::KeyCode::Delete) && DeleteSelection()) changed = true;
    // Puts back the text from when the focus began and leaves before the loop, so nothing else
    // typed in this frame gets in. Listeners hear of a value change only if the text differs, and
    // then of the end of the edit.
    if (in.GetKeyDown(input::KeyCode::Escape)) {
        escapeTakenFrame_ = Time::frameCount();
        std::string before = text_;
        text_ = textAtFocus_;
        caret_ = Utf8::CodePointCount(text_);
        UpdateLabel();
        if (text_ != before) onValueChanged.Invoke(text_);
        EndEdit(false);
        return;
    }
    for (char32_t c : Utf8::Decode(in.inputString())) {
        if (selectAll && (c == U'a' || c == U'A')) continue;
        if (c == U'\b') {
            // With a selection, backspace removes all of it. Otherwise it removes the code point
            // before the caret: "abc" at caret 2 becomes "ac" at caret 1.
            if (DeleteSelection()) {
                changed = true;
                continue;
            }
            if (readOnly || caret_ <= 0) continue;
            std::u32string cps = Utf8::Decode(text_);
            int pos = std::min(caret_, static_cast<int>(cps.size()));
            if (pos <= 0) continue;
            cps.erase(cps.begin() + (pos - 1));
            text_ = Utf8::Encode(cps);
            caret_ = pos - 1;
            changed = true;
            continue;
        }
        if (c == U'\n' || c == U'\r') {
            // Only this line type takes Return as text; the others submit.
            if (lineType == LineType::MultiLineNewline) {
                returnTakenFrame_ = Time::frameCount();
                if (DeleteSelection()) changed = true;
                if (Append(U'\n')) changed = true;
                continue;
            }
            // Pending deletions are reported before the submit, so onValueChanged comes ahead of
            // onSubmit. Input after the Return is dropped.
            if (changed) {
                UpdateLabel();
                onValueChanged.Invoke(text_);
                changed = false;
            }
            EndEdit(true);
            return;
        }
        // Drops the remaining control characters, such as a tab that found no other field to go
        // to.
        if (c < 0x20 || c == 0x7F) continue;
        // Typing over the selection replaces it.
        if (allSelected_ && !readOnly) {
            const std::string before = text_;
            const int caretBefore = caret_;
            // The old text goes first because the limit and the validator must judge the character
            // against an empty field. With limit 3 and "abc" selected, x gives "x" and is not
            // refused for lack of room. If the character is refused, text, caret and selection are
            // put back.
            DeleteSelection();
            if (!Append(c)) {
                text_ = before;
                caret_ = caretBefore;
                allSelected_ = true;
                UpdateSelection();
                continue;
            }
            UpdateLabel();
            onValueChanged.Invoke(text_);
            continue;
        }
        if (Append(c)) {
            // Each accepted character is its own change, as typing one by one.
            UpdateLabel();
            onValueChanged.Invoke(text_);
        }
    }
    // Deletions and newlines collected in the loop share this one notification.
    if (changed) {
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

void InputField::Update() {
    ProcessTyping();
    UpdateCaret();
    // Redone each frame while selected, so the band follows changes in the label's layout.
    if (allSelected_) UpdateSelection();
}

Graphic* InputField::caret() const { return caretImage_.Get(); }

void InputField::UpdateCaret() {
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    if (!caretImage_) {
        // No caret object is made until the field is first focused.
        if (!focused_) return;
        caretImage_ = LabelOverlay(label, "Caret");
    }
    Graphic* image = caretImage_.Get();
    // On for half a second, off for the other half, from the moment the focus began.
    const float since = Time::unscaledTime() - focusTime_;
    // The remainder after whole seconds decides: 1.2 s leaves 0.2 and shows the caret, 0.7 s hides
    // it. Losing focus hides it whatever the time.
    const bool shown = focused_ && std::fmod(std::max(0.0f, since), 1.0f) < 0.5f;
    if (image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
    if (!shown) return;
    auto* labelRect = RectTransform::Cast(label->transform());
    auto* rt = RectTransform::Cast(image->transform());
    if (labelRect == nullptr || rt == nullptr) return;
    const TextGenerator& layout = label->layout();
    // Counts the shown text, since the layout's character positions belong to that and not to
    // text_.
    const int shownCount = Utf8::CodePointCount(shownText());
    const int index = std::clamp(caret_, 0, shownCount);
    // Fallback at the label's pivot for when the layout has no character at the index; the height
    // likewise falls back to 1.2 times the font size without lines.
    Vector2 top(0.0f, 0.0f);
    float height = static_cast<float>(label->fontSize()) * 1.2f;
    if (index < layout.characterCount()) top = layout.characters[static_cast<std::size_t>(index)].cursorPos;
    if (!layout.lines.empty()) height = layout.lines.front().height;
    rt->SetAnchors(labelRect->pivot(), labelRect->pivot());
    rt->SetPivot(Vector2(0.0f, 1.0f));
    // The width grows with the font but stays at least 2: size 24 gives 2, size 48 gives 4.
    rt->SetSizeDelta(Vector2(std::max(2.0f, static_cast<float>(label->fontSize()) / 12.0f), height));
    rt->SetAnchoredPosition(top);
    image->SetColor(label->color());
}

// Gathers the fields under the same root canvas, sorts them from top to bottom and left to right,
// and returns the neighbour of this one. The field itself skips the reachability test, as its
// place in the list is needed to find that neighbour.
InputField* InputField::NextField(bool backwards) const {
    Canvas* own = nullptr;
    // The canvas is found through the label, so a field without one has none and is grouped only
    // with others like it.
    if (Text* label = textComponent.Get()) own = label->canvas() ? label->canvas()->rootCanvas() : nullptr;
    struct Entry {
        InputField* field;
        Vector3 topLeft;
    };
    std::vector<Entry> fields;
    for (Selectable* s : Selectable::allSelectables()) {
        auto* field = dynamic_cast<InputField*>(s);
        if (field == nullptr) continue;
        // Never into a field that a click could not reach (under a popup, hidden, scrolled away).
        if (field != this && (!field->isActiveAndEnabled() || !field->IsInteractable() ||
                              !GraphicRaycaster::Reaches(field->gameObject()))) {
            continue;
        }
        Canvas* theirs = nullptr;
        if (Text* label = field->textComponent.Get()) theirs = label->canvas() ? label->canvas()->rootCanvas() : nullptr;
        if (theirs != own) continue;
        auto* rt = RectTransform::Cast(field->transform());
        fields.push_back({field, rt != nullptr ? rt->WorldCorners()[1] : field->transform()->position()});
    }
    // Without a second field there is nowhere to go, and ProcessTyping goes on with the frame's
    // keys.
    if (fields.size() < 2) return nullptr;
    std::stable_sort(fields.begin(), fields.end(), [](const Entry& a, const Entry& b) {
        if (std::fabs(a.topLeft.y - b.topLeft.y) > 1.0f) return a.topLeft.y > b.topLeft.y;
        return a.topLeft.x < b.topLeft.x;
    });
    const auto self = std::find_if(fields.begin(), fields.end(), [this](const Entry& e) { return e.field == this; });
    const auto at = static_cast<std::size_t>(self - fields.begin());
    const std::size_t n = fields.size();
    // Wraps at both ends. Adding n before taking 1 keeps the unsigned value from going below zero:
    // with three fields, going back from index 0 gives (0 + 3 - 1) % 3 = 2.
    return fields[backwards ? (at + n - 1) % n : (at + 1) % n].field;
}

void InputField::OnUpdateSelected(BaseEventData&) { ProcessTyping(); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Return while selected but not focused starts editing (typing handles it otherwise);
    // the Return that has just sent the field does not start it again.
    if (!focused_ && submittedFrame_ != Time::frameCount()) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Losing the selection ends the edit as not submitted, so onEndEdit is raised but not
    // onSubmit.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field disabled while being edited still raises onEndEdit, before the base class does its
    // part.
    DeactivateInputField();
    Selectable::OnDisable();
}

std::string ToString(InputField::ContentType value) {
    // Indexed by the enum's value, so the order of names and the bound of 10 below must change
    // together with the enum. Other values are printed as a number.
    static const char* kNames[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                   "Name", "EmailAddress", "Password", "Pin", "Custom"};
    int i = static_cast<int>(value);
    return i >= 0 && i < 10 ? kNames[i] : "ContentType(" + std::to_string(i) + ")";
}
void PrintTo(InputField::ContentType value, std::ostream* os) { *os << ToString(value); }

std::string ToString(InputField::CharacterValidation value) {
    // As above, the names must follow the enum's order, here with a bound of 6.
    static const char* kNames[] = {"None", "Integer", "Decimal", "Alphanumeric", "Name", "EmailAddress"};
    int i = static_cast<int>(value);
    return i >= 0 && i < 6 ? kNames[i] : "CharacterValidation(" + std::to_string(i) + ")";
}
void PrintTo(InputField::CharacterValidation value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
