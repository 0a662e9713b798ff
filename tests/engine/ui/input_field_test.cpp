/*
 * Drives a text input field as a user would and compares what it stores, shows and reports.
 * FieldScene puts one field with its label and placeholder on a canvas, and its listeners copy
 * change, end-edit and submit events into vectors that the tests read afterwards. Input arrives
 * through the scene's Type, Click and PressKey helpers, or through the raw input's TypeText
 * followed by a StepFrame in which the field takes it. Limits, content types, line types and hooks
 * are set before the typing they govern. The later tests cover selecting the whole text and moving
 * between fields with Tab.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// The base class brings the harness, canvas and input helpers, so a fresh FieldScene per test or
// per table row starts with no focus, no text from an earlier case and empty event vectors.
struct FieldScene : UiScene {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, endEdits, submits;
    FieldScene() {
        Image* img = AddImage("Name", {50, 500, 300, 40});
        field = img->gameObject()->AddComponent<InputField>();
        label = Place("Text", img->transform(), {0, 0, 300, 40})->gameObject()->AddComponent<Text>();
        hint = Place("Placeholder", img->transform(), {0, 0, 300, 40})->gameObject()->AddComponent<Text>();
        hint->SetText("Enter a name...");
        field->textComponent = label;
        field->placeholder = hint;
        // Set before the listeners below are added, so an event raised by the setup cannot end up
        // in changes.
        field->SetText("");
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { endEdits.push_back(t); });
        field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
    }
    // Callbacks above capture this scene: end the run before its members go.
    ~FieldScene() { harness.Shutdown(); }
};

// The limit counts characters, not bytes: ñ takes two bytes in UTF-8, so a byte limit of 3 would
// leave "ña" where "ñan" is expected. The row with limit 0 shows that zero means no limit.
TEST(InputField, CharacterLimitCountsCodePoints) {
    struct Case {
        int limit;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {3, "ñandú", "ñan"},
        {5, "ñandú", "ñandú"},
        {0, "ñandú ñandú", "ñandú ñandú"},
        {1, "ab", "a"},
        {2, "日本語", "日本"},
    };
    for (const Case& c : cases) {
        FieldScene s;
        s.field->SetCharacterLimit(c.limit);
        ASSERT_TRUE(s.ui.Type("Canvas/Name", c.typed));
        EXPECT_EQ(s.field->text(), c.expected) << "limit " << c.limit;
    }
}

// The limit also applies to text already in the field: the first two code points, three bytes,
// remain.
TEST(InputField, SettingALowerLimitCutsTheText) {
    FieldScene s;
    s.field->SetText("ñandú");
    s.field->SetCharacterLimit(2);
    EXPECT_EQ(s.field->text(), "ña");
}

// Each row checks two strings, because the stored text and the label can differ: Password and Pin
// keep what was typed but show one asterisk per character.
TEST(InputField, ContentTypesFilterTypedCharacters) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        const char* typed;
        const char* expected;
        const char* shown;
    };
    // A minus survives at the start of a number only, so "4-2" gives 42. A comma counts as the
    // decimal point, and once there is a point further ones are dropped: "-3.1.4,1" gives -3.141.
    // Name starts words with a capital, lowers the rest and drops leading or doubled spaces, while
    // the letter after an apostrophe stays small. The password row holds eight code points in nine
    // bytes, hence eight asterisks.
    const Case cases[] = {
        {CT::Standard, "Hi 5!", "Hi 5!", "Hi 5!"},
        {CT::Autocorrected, "ok?", "ok?", "ok?"},
        {CT::IntegerNumber, "-12a3-4", "-1234", "-1234"},
        {CT::IntegerNumber, "4-2", "42", "42"},
        {CT::DecimalNumber, "-3.1.4,1", "-3.141", "-3.141"},
        {CT::DecimalNumber, "2,5", "2.5", "2.5"},
        {CT::Alphanumeric, "ab_c-1 2ñ", "abc12", "abc12"},
        {CT::Name, "ana  maría o'neil", "Ana María O'neil", "Ana María O'neil"},
        {CT::Name, " JOHN", "John", "John"},
        {CT::EmailAddress, "a..b@@c d.e", "a.b@cd.e", "a.b@cd.e"},
        {CT::Password, "s3cr3t ñ", "s3cr3t ñ", "********"},
        {CT::Pin, "12a34", "1234", "****"},
    };
    for (const Case& c : cases) {
        FieldScene s;
        s.field->SetContentType(c.type);
        ASSERT_TRUE(s.ui.Type("Canvas/Name", c.typed));
        EXPECT_EQ(s.field->text(), c.expected) << ToString(c.type) << " typed \"" << c.typed << "\"";
        EXPECT_EQ(s.label->text(), c.shown) << ToString(c.type);
    }
}

// Pins the numeric value of each enumerator, so inserting or reordering one makes this fail even
// where code that uses the names still compiles.
TEST(InputField, ContentTypeNumbersAreTheToolkitsOrder) {
    using CT = InputField::ContentType;
    const std::pair<CT, int> cases[] = {{CT::Standard, 0}, {CT::Autocorrected, 1}, {CT::IntegerNumber, 2},
                                        {CT::DecimalNumber, 3}, {CT::Alphanumeric, 4}, {CT::Name, 5},
                                        {CT::EmailAddress, 6}, {CT::Password, 7}, {CT::Pin, 8},
                                        {CT::Custom, 9}};
    for (auto [type, number] : cases) EXPECT_EQ(static_cast<int>(type), number) << ToString(type);
}

// The hook gets the insertion index and may replace a character or refuse it by returning zero. A
// refused character leaves the index where it was: for "axbxa" the x at 1 is dropped, so b is also
// offered at 1. The change event comes once per accepted character, three times for five typed.
TEST(InputField, ValidationHookSeesEachCharacterAndRefusesWithZero) {
    FieldScene s;
    std::vector<int> positions;
    s.field->onValidateInput = [&](const std::string&, int index, char32_t c) -> char32_t {
        positions.push_back(index);
        if (c == U'x') return 0;
        return c == U'a' ? U'A' : c;
    };
    ASSERT_TRUE(s.ui.Type("Canvas/Name", "axbxa"));
    EXPECT_EQ(s.field->text(), "AbA");
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(s.changes, (std::vector<std::string>{"A", "Ab", "AbA"}));
}

// The hook here accepts everything, so the letter stays although IntegerNumber by itself would
// drop it and leave "1".
TEST(InputField, TheHookReplacesTheContentTypeRule) {
    FieldScene s;
    s.field->SetContentType(InputField::ContentType::IntegerNumber);
    s.field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c; };
    ASSERT_TRUE(s.ui.Type("Canvas/Name", "a1"));
    EXPECT_EQ(s.field->text(), "a1");
}

// Follows one edit from focus to end: passing false to Type leaves the field focused, Backspace
// changes the text without ending the edit, and only the first deactivation reports the end.
TEST(InputField, BackspaceEndEditAndPlaceholder) {
    FieldScene s;
    EXPECT_TRUE(s.hint->enabled());
    ASSERT_TRUE(s.ui.Type("Canvas/Name", "cat", false));
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_FALSE(s.hint->enabled());
    EXPECT_EQ(s.field->caretPosition(), 3);
    s.ui.PressKey(input::KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "ca");
    EXPECT_TRUE(s.endEdits.empty());
    s.field->DeactivateInputField();
    EXPECT_EQ(s.endEdits, (std::vector<std::string>{"ca"}));
    s.field->DeactivateInputField();
    EXPECT_EQ(s.endEdits.size(), 1u) << "ending twice raises once";
    s.field->SetText("");
    EXPECT_TRUE(s.hint->enabled());
}

// The newline ends the edit in the middle of the typed string, so "mundo" arrives with no focus
// and is lost. Submit and end-edit are both raised, once each, with the text before the newline.
TEST(InputField, ReturnSubmitsASingleLineField) {
    FieldScene s;
    ASSERT_TRUE(s.ui.Type("Canvas/Name", "hola\nmundo", false));
    EXPECT_EQ(s.field->text(), "hola");
    EXPECT_EQ(s.submits, (std::vector<std::string>{"hola"}));
    EXPECT_EQ(s.endEdits, (std::vector<std::string>{"hola"}));
    EXPECT_FALSE(s.field->isFocused());
}

TEST(InputField, ReturnAddsALineToAMultiLineField) {
    FieldScene m;
    m.field->lineType = InputField::LineType::MultiLineNewline;
    ASSERT_TRUE(m.ui.Type("Canvas/Name", "a\nb"));
    EXPECT_EQ(m.field->text(), "a\nb");
    EXPECT_TRUE(m.submits.empty());
}

// Typing goes after the existing text, giving "older". Escape then restores the text held when the
// focus began, and the end-edit event carries that restored text, not the abandoned one.
TEST(InputField, EscapePutsBackTheTextOfTheFocus) {
    FieldScene s;
    s.field->SetText("old");
    ASSERT_TRUE(s.ui.Type("Canvas/Name", "er", false));
    EXPECT_EQ(s.field->text(), "older");
    s.ui.PressKey(input::KeyCode::Escape);
    EXPECT_EQ(s.field->text(), "old");
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.endEdits, (std::vector<std::string>{"old"}));
}

TEST(InputField, ClickFocusesAndClickingElsewhereEndsTheEdit) {
    FieldScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/Name"));
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_EQ(s.events->currentSelectedGameObject(), s.field->gameObject());
    s.ui.input().TypeText("hi");
    s.harness.StepFrame();
    EXPECT_EQ(s.field->text(), "hi");
    // The field spans x 50 to 350 and y 500 to 540, so this point lies well outside it.
    s.ui.ClickAt({500, 50});
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.endEdits, (std::vector<std::string>{"hi"}));
    s.ui.input().TypeText("zz");
    s.harness.StepFrame();
    EXPECT_EQ(s.field->text(), "hi") << "typing without focus changes nothing";
}

// "abcdef" is cut to "abcd" before it is compared and reported, so setting "abcd" next is no
// change and raises nothing. The version without notification still updates the label.
TEST(InputField, SetTextRaisesOnlyOnChangeAndKeepsTheLimit) {
    FieldScene s;
    s.field->SetCharacterLimit(4);
    s.field->SetText("abcdef");
    s.field->SetText("abcd");
    s.field->SetTextWithoutNotify("xy");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(s.field->text(), "xy");
    EXPECT_EQ(s.label->text(), "xy");
}

// Ctrl+A with the field focused, then what follows it.
struct SelectAllCase {
    const char* name;
    const char* startText;
    bool clickBetween;  // a click on the field after Ctrl+A
    // Pressed in order after the selection is made, before anything is typed.
    std::vector<input::KeyCode> keys;
    const char* typed;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SelectAllCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SelectAllCase& c, std::ostream* os) { *os << c.name; }

class InputFieldSelectAll : public ::testing::TestWithParam<SelectAllCase> {};

TEST_P(InputFieldSelectAll, CtrlASelectsTheWholeText) {
    const SelectAllCase& c = GetParam();
    FieldScene s;
    s.field->SetText(c.startText);
    ASSERT_TRUE(s.ui.Click("Canvas/Name"));
    ASSERT_TRUE(s.field->isFocused());
    s.ui.input().KeyDown(input::KeyCode::LeftControl);
    s.ui.PressKey(input::KeyCode::A);
    // Control is released before the case's own keys, which would otherwise arrive as control
    // combinations.
    s.ui.input().KeyUp(input::KeyCode::LeftControl);
    s.harness.StepFrame();
    EXPECT_EQ(s.field->allSelected(), std::string(c.startText) != "");
    EXPECT_EQ(s.field->text(), c.startText) << "the letter is not typed";
    // The highlight is asked for only while text is selected; the check at the end of the test
    // allows for a field that has none.
    if (s.field->allSelected()) {
        ASSERT_NE(s.field->selectionHighlight(), nullptr);
        EXPECT_TRUE(s.field->selectionHighlight()->gameObject()->activeInHierarchy());
    }
    if (c.clickBetween) {
        ASSERT_TRUE(s.ui.Click("Canvas/Name"));
    }
    for (input::KeyCode key : c.keys) s.ui.PressKey(key);
    if (*c.typed != '\0') {
        s.ui.input().TypeText(c.typed);
        s.harness.StepFrame();
    }
    EXPECT_EQ(s.field->text(), c.expected);
    EXPECT_FALSE(s.field->allSelected());
    // A highlight that was made is kept and switched off rather than removed, so its own active
    // flag is checked.
    if (auto* tint = s.field->selectionHighlight()) {
        EXPECT_FALSE(tint->gameObject()->activeSelf());
    }
}

// The last argument turns the case name into the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldSelectAll,
    ::testing::Values(SelectAllCase{"TypingReplacesTheOldTitle", "Old title", false, {}, "New", "New"},
                      SelectAllCase{"BackspaceEmptiesTheField", "Old title", false, {input::KeyCode::Backspace}, "",
                                    ""},
                      SelectAllCase{"DeleteEmptiesTheField", "Old title", false, {input::KeyCode::Delete}, "", ""},
                      SelectAllCase{"AClickDropsTheSelection", "Old", true, {}, "er", "Older"},
                      SelectAllCase{"AnEmptyFieldHasNothingToSelect", "", false, {}, "x", "x"}),
    [](const ::testing::TestParamInfo<SelectAllCase>& p) { return std::string(p.param.name); });

// Uses the right control key where the cases above use the left. Replacing the selection does not
// move the restore point: it remains "Old", the text at the time of the click.
TEST(InputField, EscapeAfterTypingOverTheSelectionPutsBackTheOldText) {
    FieldScene s;
    s.field->SetText("Old");
    ASSERT_TRUE(s.ui.Click("Canvas/Name"));
    s.ui.input().KeyDown(input::KeyCode::RightControl);
    s.ui.PressKey(input::KeyCode::A);
    s.ui.input().KeyUp(input::KeyCode::RightControl);
    s.ui.input().TypeText("N");
    s.harness.StepFrame();
    ASSERT_EQ(s.field->text(), "N");
    s.ui.PressKey(input::KeyCode::Escape);
    EXPECT_EQ(s.field->text(), "Old");
    EXPECT_FALSE(s.field->isFocused());
}

TEST(InputField, TabSkipsFieldsThatAClickCouldNotReach) {
    FieldScene s;
    auto addField = [&s](const std::string& name, Transform* parent, const Rect& r) {
        Image* img = s.AddImage(name, parent, r);
        auto* f = img->gameObject()->AddComponent<InputField>();
        f->textComponent = s.Place("Text", img->transform(), {0, 0, r.width, r.height})->gameObject()->AddComponent<Text>();
        return f;
    };
    InputField* below = addField("Below", s.canvasObject->transform(), {50, 400, 300, 40});
    // A popup over the lower half: its dimmer covers the field under it, its own field is on top.
    Image* popup = s.AddImage("Popup", {0, 0, 540, 380});
    InputField* inPopup = addField("InPopup", popup->transform(), {50, 100, 300, 40});
    InputField* covered = addField("Covered", s.canvasObject->transform(), {50, 200, 300, 40});
    // Covered was added after the popup and would lie above it. As last sibling the popup covers y
    // 0 to 380, which hides Covered at 200 to 240 but leaves Below at 400 clear.
    popup->transform()->SetAsLastSibling();
    s.harness.StepFrame();
    s.field->ActivateInputField();
    s.harness.StepFrame();
    std::vector<std::string> order;
    // Three fields can be reached, so the third press wraps round to Name and the fourth shows
    // that the cycle repeats.
    for (int i = 0; i < 4; ++i) {
        s.ui.PressKey(input::KeyCode::Tab);
        // Every focused field is recorded, so two fields holding the focus at once would make the
        // list too long and fail the comparison.
        for (InputField* f : {s.field, below, inPopup, covered}) {
            if (f->isFocused()) order.push_back(f->gameObject()->name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "InPopup", "Name", "Below"}));
    EXPECT_FALSE(covered->isFocused());
}

}  // namespace
}  // namespace engine::ui
