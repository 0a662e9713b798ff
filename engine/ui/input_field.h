#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// An editable text. Clicking it (or ActivateInputField) gives it the keyboard focus with
// the caret at the end; while focused each frame's typed text (Input::inputString) is
// applied: characters are inserted at the caret, "\b" removes the code point before it,
// Return submits a single-line field (onSubmit, then the focus ends) and adds a line
// break to a multi-line one; Escape ends the focus and puts back the text it had when the
// focus began. Losing the focus raises onEndEdit. Each typed character goes through
// onValidateInput when set (code point 0 refuses it), else through the content type's
// rule. characterLimit counts code points (0 = no limit). The shown text is the text, or
// one asteriskChar per code point for passwords and PINs; the placeholder is shown while
// the text is empty. While focused, a thin caret in the text's colour blinks where typing
// goes (a child "Caret" of the text component). Tab moves the focus to the next field of the
// same canvas that a click could reach (top to bottom, then left to right; Shift+Tab to the
// one before): never into a field under a popup, hidden or inactive. Ctrl+A selects the
// whole text (shown under a tint, "Selection" beside the caret); what is typed next replaces
// it, and Backspace or Delete empties the field. A click, the end of the focus or a new text
// drops the selection.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class InputType { Standard, AutoCorrect, Password };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    // (text so far, caret index in code points, typed code point) -> code point to insert.
    using ValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ValidateInput onValidateInput;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;
    Signal<std::string> onSubmit;
    char32_t asteriskChar = U'*';
    bool readOnly = false;
    // Custom settings (set by contentType, or by hand with Custom).
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;

    const std::string& text() const { return text_; }
    // Applies the limit and, for content types with a rule, drops the characters the rule
    // refuses; raises onValueChanged when the text changes.
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
    int characterLimit() const { return characterLimit_; }
    // Cuts the text to the new limit.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    bool multiLine() const { return lineType != LineType::SingleLine; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Selects the whole text of a focused field (nothing for an empty one).
    void SelectAll();
    bool allSelected() const { return allSelected_; }
    // The tint over a selected text (made at the first selection), or null.
    Graphic* selectionHighlight() const;
    // Code points before the caret.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // What the text component shows.
    std::string shownText() const;
    // The caret's image while focused (made at the first focus), or null.
    Graphic* caret() const;
    // The frame in which a focused field last took the Escape key to end its editing.
    static int escapeTakenFrame() { return escapeTakenFrame_; }
    // The frame in which a focused multi-line field took Return as a line break, so that
    // the key presses no default button.
    static int returnTakenFrame() { return returnTakenFrame_; }
    // The frame in which Return sent a field that has onSubmit listeners of its own.
    static int submitHandledFrame() { return submitHandledFrame_; }
    // The frame in which Tab moved the keyboard from a focused field to another field.
    static int tabTakenFrame() { return tabTakenFrame_; }

    // The built-in rule of a character validation.
    static char32_t Validate(CharacterValidation validation, const std::u32string& text, int pos, char32_t ch);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetTextInternal(const std::string& value, bool notify);
    void ProcessTyping();
    bool Append(char32_t ch);
    void UpdateLabel();
    void EndEdit(bool submitted);
    void UpdateCaret();
    void UpdateSelection();
    // An image laid over the label (the caret, the selection), which clicks pass through.
    static Graphic* LabelOverlay(Text* label, const char* name);
    // Drops the selected text; true when there was one.
    bool DeleteSelection();
    void ClearSelection();
    // The field that Tab (or Shift+Tab when `backwards`) moves the focus to, or null.
    InputField* NextField(bool backwards) const;

    std::string text_;
    std::string textAtFocus_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    int caret_ = 0;
    int lastTypedFrame_ = -1;
    float focusTime_ = 0.0f;
    int submittedFrame_ = -1;
    Ref<Graphic> caretImage_;
    bool allSelected_ = false;
    Ref<Graphic> selectionImage_;
    static inline int escapeTakenFrame_ = -1;
    static inline int tabTakenFrame_ = -1;
    static inline int returnTakenFrame_ = -1;
    static inline int submitHandledFrame_ = -1;
};

std::string ToString(InputField::ContentType value);
void PrintTo(InputField::ContentType value, std::ostream* os);
std::string ToString(InputField::CharacterValidation value);
void PrintTo(InputField::CharacterValidation value, std::ostream* os);

}  // namespace engine::ui
