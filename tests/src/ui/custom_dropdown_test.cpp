/*
 * Checks a header that mirrors a dropdown's value, either as a text from a list of grades or as a
 * sprite from a list of pictures. The scene wires dropdown, header text, header image and changer
 * together while their object is inactive, then activates it. Stepping a frame gives the header
 * its first content, and after that value changes reach it through the dropdown's onValueChanged.
 * An index with no matching entry leaves the header as it was.
 */
#include "src/ui/custom_dropdown.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/ui/custom_dropdown2.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;

// The name is what the image tests compare, so it must differ between sprites; the 2 by 2 texture
// is just a carrier.
std::shared_ptr<engine::media::Sprite> MakeSprite(const std::string& name) {
    auto sprite = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(2, 2));
    sprite->name = name;
    return sprite;
}

// A dropdown of four options whose own caption says "caption"; the header is a separate
// label and image.
struct DropdownScene : engine::ui::test::UiScene {
    engine::ui::Dropdown* dropdown = nullptr;
    engine::ui::Text* caption = nullptr;
    engine::ui::Text* headerText = nullptr;
    engine::ui::Image* headerImage = nullptr;
    CustomDropdown* header = nullptr;
    std::shared_ptr<engine::media::Sprite> initial = MakeSprite("initial");

    explicit DropdownScene(CustomDropdown::Mode mode) {
        auto* image = AddImage("Grades", Rect(100.0f, 700.0f, 300.0f, 60.0f));
        // Kept inactive until the last line of the constructor, so that the components come to
        // life with their references, mode and lists already filled in.
        image->gameObject()->SetActive(false);
        dropdown = image->gameObject()->AddComponent<CustomDropdown2>();
        dropdown->targetGraphic = image;
        caption = Place("Caption", image->transform(), Rect(0.0f, 0.0f, 300.0f, 60.0f))
                      ->gameObject()
                      ->AddComponent<engine::ui::Text>();
        dropdown->captionText = caption;
        dropdown->AddOptions(std::vector<std::string>{"g1", "g2", "g3", "g4"});
        headerText = Place("Header", Rect(100.0f, 800.0f, 300.0f, 60.0f))->gameObject()->AddComponent<engine::ui::Text>();
        headerImage = AddImage("HeaderImage", Rect(420.0f, 800.0f, 60.0f, 60.0f));
        headerImage->SetSprite(initial);
        header = image->gameObject()->AddComponent<CustomDropdown>();
        header->dropDown = dropdown;
        header->text = headerText;
        header->image = headerImage;
        header->mode = mode;
        // Three grades and three sprites stand against four options on purpose: value 3 is valid
        // for the dropdown but has no entry here.
        header->grades = {"First grade", "Second grade", "Third grade"};
        header->sprites = {MakeSprite("s0"), MakeSprite("s1"), MakeSprite("s2")};
        image->gameObject()->SetActive(true);
    }
};

TEST(CustomDropdown, TextModeShowsTheGradeOfTheValue) {
    DropdownScene s(CustomDropdown::Mode::AlternativeText);
    s.harness.StepFrame();
    EXPECT_EQ(s.headerText->text(), "First grade");
    s.dropdown->SetValue(2);
    EXPECT_EQ(s.headerText->text(), "Third grade");
    // The picture is the other mode's business.
    EXPECT_EQ(s.headerImage->sprite(), s.initial);
}

TEST(CustomDropdown, TextModeFollowsAPickInTheList) {
    DropdownScene s(CustomDropdown::Mode::AlternativeText);
    s.harness.StepFrame();
    ASSERT_TRUE(s.ui.Click("Canvas/Grades"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    // List items are named by zero-based index and option text, so "Item 1: g2" is the second
    // option and picking it gives value 1.
    ASSERT_TRUE(s.ui.Click("Canvas/Dropdown List/Content/Item 1: g2"));
    EXPECT_EQ(s.dropdown->value(), 1);
    EXPECT_EQ(s.headerText->text(), "Second grade");
}

TEST(CustomDropdown, TextModeWithoutAGradeForTheValueKeepsTheHeader) {
    DropdownScene s(CustomDropdown::Mode::AlternativeText);
    s.harness.StepFrame();
    // Moves the header off its first text, so that keeping "Second grade" afterwards can be told
    // apart from falling back to the first entry.
    s.dropdown->SetValue(1);
    s.dropdown->SetValue(3);  // a fourth option, but only three grades
    EXPECT_EQ(s.headerText->text(), "Second grade");
    // Refilled grades show on the next UpdateHeader.
    s.header->grades.push_back("Fourth grade");
    // Adding to the list does not refresh the header by itself; the value is still 3, which now
    // has an entry.
    s.header->UpdateHeader();
    EXPECT_EQ(s.headerText->text(), "Fourth grade");
}

TEST(CustomDropdown, ImageModeShowsTheSpriteAndLogsTheCount) {
    struct Case {
        int value;
        const char* log;
        const char* shown;
    };
    // Value 3 has no sprite among three: the previous picture stays.
    const Case cases[] = {{1, "1 : 3", "s1"}, {2, "2 : 3", "s2"}, {3, "3 : 3", "s2"}};
    DropdownScene s(CustomDropdown::Mode::Image);
    // The first refresh happens inside the coming frame and already logs, so the expectation has
    // to be set up before it. The text is the value followed by the number of sprites, here 0 and
    // 3.
    s.harness.ExpectLog(engine::LogLevel::Warning, "0 : 3");
    s.harness.StepFrame();
    EXPECT_EQ(s.headerImage->sprite()->name, "s0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        s.harness.ExpectLog(engine::LogLevel::Warning, c.log);
        s.dropdown->SetValue(c.value);
        EXPECT_EQ(s.headerImage->sprite()->name, c.shown);
    }
    EXPECT_EQ(s.headerText->text(), "");
}

TEST(CustomDropdown, StopsListeningWhenDestroyed) {
    DropdownScene s(CustomDropdown::Mode::AlternativeText);
    s.harness.StepFrame();
    EXPECT_EQ(s.dropdown->onValueChanged.RuntimeListenerCount(), 1);
    // The changer alone is destroyed and the dropdown lives on. A frame is stepped for the removal
    // to take effect, and the later change to value 2 must then leave "First grade" in place.
    engine::Object::Destroy(s.header);
    s.harness.StepFrame();
    s.dropdown->SetValue(2);
    EXPECT_EQ(s.headerText->text(), "First grade");
}

TEST(CustomDropdown, ModesPrintByName) {
    EXPECT_EQ(ToString(CustomDropdown::Mode::AlternativeText), "AlternativeText");
    EXPECT_EQ(ToString(CustomDropdown::Mode::Image), "Image");
    // A value outside the list (a stored number from a newer build) prints as its number.
    EXPECT_EQ(ToString(static_cast<CustomDropdown::Mode>(7)), "Mode(7)");
}

}  // namespace
