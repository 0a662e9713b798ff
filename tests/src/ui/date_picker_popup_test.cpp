/*
 * Checks the date pickers at two levels. The static IsValidDateString is fed typed strings with a
 * fixed current time, and its result and logged verdict are compared. The popup and the screen
 * widget are then built in a scene with a replaced clock and the project's localization table, and
 * are driven by clicks and typing. Toggles, displayed text and the OnDateSelected callback are
 * read back, usually after stepping frames. One scene template serves both pickers, since they
 * share member names but differ in how they start and close.
 */
#include "src/ui/date_picker_popup.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "engine/core/transform.h"
#include "src/core/localization_manger.h"
#include "engine/text/date_time.h"
#include "engine/ui/toggle.h"
#include "src/ui/date_picker_popup_builder.h"
#include "src/ui/widgets/date_picker_popup.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::text::DateTime;
using ZeltorKorvo::DatePickerPopup;

// The optional is dereferenced unchecked, so the parts must form a real calendar date.
DateTime At(int year, int month, int day, int hour = 0) { return *DateTime::FromParts(year, month, day, hour); }

// ---- Typed dates -------------------------------------------------------------------

struct TypedCase {
    const char* text;
    const char* reason;  // the logged verdict
    // Stay at zero for refused strings, where the test does not read them.
    int year = 0, month = 0, day = 0;
};

const char* const kUnparsed = "Is not valid Date string, could not parse into DateTime";
const char* const kPast = "Is not valid Date string, date is before today";
const char* const kTooFar = "Is not valid Date string, year is outside of max range";
// Doubles as the switch in the test: a case with this reason must return a date, and a case with
// any other reason must return nothing.
const char* const kValid = "Is valid Date string";

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter, so
// it has to stay in the same namespace as TypedCase.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TypedDate : public ::testing::TestWithParam<TypedCase> {};

// Now is 2025-06-15 10:00 and the year list offers 2025..2029.
TEST_P(TypedDate, OnlyRealFutureDatesWithinTheYearListPass) {
    const TypedCase& c = GetParam();
    engine::testing::Harness h;
    // A distance of 5 counts the current year, so the last accepted year is 2025 + 5 - 1 = 2029.
    // That is why 12/31/2029 passes and 01/01/2030 is too far.
    const std::optional<DateTime> got = DatePickerPopup::IsValidDateString(c.text, At(2025, 6, 15, 10), 5);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, c.reason)) << c.text;
    // Compared as a string because comparing two const char pointers would compare addresses, not
    // text.
    if (std::string(c.reason) == kValid) {
        ASSERT_TRUE(got.has_value());
        // The expected value has hour 0, so the 10:00 of the current time must not carry over into
        // the result.
        EXPECT_EQ(*got, At(c.year, c.month, c.day));
    } else {
        EXPECT_FALSE(got.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    DatePickerPopup, TypedDate,
    ::testing::Values(
        // Leap years.
        TypedCase{"02/29/2028", kValid, 2028, 2, 29}, TypedCase{"02/29/2027", kUnparsed},
        TypedCase{"02/29/2026", kUnparsed}, TypedCase{"02/28/2026", kValid, 2026, 2, 28},
        // Day 31 of short months.
        TypedCase{"04/31/2026", kUnparsed}, TypedCase{"06/31/2025", kUnparsed}, TypedCase{"09/31/2026", kUnparsed},
        TypedCase{"11/31/2026", kUnparsed}, TypedCase{"07/31/2025", kValid, 2025, 7, 31},
        TypedCase{"12/31/2029", kValid, 2029, 12, 31},
        // Month and day out of range.
        TypedCase{"13/01/2026", kUnparsed}, TypedCase{"00/10/2026", kUnparsed}, TypedCase{"06/00/2026", kUnparsed},
        // Two-digit and too long years.
        TypedCase{"01/05/26", kUnparsed}, TypedCase{"1/5/26", kUnparsed}, TypedCase{"01/05/02026", kUnparsed},
        // Empty fields.
        TypedCase{"", kUnparsed}, TypedCase{"   ", kUnparsed}, TypedCase{"//", kUnparsed},
        TypedCase{"06//2026", kUnparsed}, TypedCase{"/16/2026", kUnparsed},
        // Non-digits.
        TypedCase{"ab/cd/efgh", kUnparsed}, TypedCase{"06/1x/2026", kUnparsed}, TypedCase{"+6/16/2026", kUnparsed},
        TypedCase{"06/16/2026 10:00", kUnparsed}, TypedCase{"June 16 2026", kUnparsed},
        // Today and earlier are refused; tomorrow is the first day taken.
        TypedCase{"06/15/2025", kPast}, TypedCase{"06/14/2025", kPast}, TypedCase{"01/01/2024", kPast},
        TypedCase{"06/16/2025", kValid, 2025, 6, 16},
        // Past the last year of the list.
        TypedCase{"01/01/2030", kTooFar},
        // Other accepted spellings.
        TypedCase{"1/5/2026", kValid, 2026, 1, 5}, TypedCase{" 1/5/2026 ", kValid, 2026, 1, 5},
        TypedCase{"2026-03-01", kValid, 2026, 3, 1}));

// ---- The popup ---------------------------------------------------------------------

// The picker built as the app builds it, with the clock at `now` (local time): the window
// UI's popup, reset as its caller resets it, or the screen UI's widget, which resets
// itself when it starts.
template <class Picker>
struct PickerSceneOf : engine::ui::test::UiScene {
    Picker* picker = nullptr;

    explicit PickerSceneOf(const DateTime& now, int yearDistance = 5, const std::string& language = "en") {
        // The month names under test come from the project's own table, so changing those entries
        // in the CSV can break the tests that look for "February" or "Enero".
        std::ifstream csv(std::string(ZK_SOURCE_DIR) + "/assets/Localization.csv");
        std::stringstream table;
        table << csv.rdbuf();
        engine::GameObject* holder = engine::GameObject::Create("Localization");
        // The manager must not wake before csvFile is set, hence the inactive holder.
        holder->SetActive(false);
        auto* localization = holder->AddComponent<LocalizationManger>();
        localization->csvFile = table.str();
        holder->SetActive(true);
        // The language is set before the picker is built, so the month toggles are named in it
        // from the start.
        localization->ChangeLanguage(language);
        // The difference between local and UTC time has to be measured while the real clock is
        // still in place.
        const std::int64_t offset = DateTime::Now().Ticks() - DateTime::UtcNow().Ticks();
        // The replacement clock supplies UTC, so the offset is subtracted for local time to come
        // out as `now`. Two hours ahead of UTC, for instance, a `now` of 10:00 makes the clock
        // return 08:00. Both values are captured by copy because the function is called after this
        // constructor has returned.
        DateTime::SetClockForTesting([now, offset] { return DateTime(now.Ticks() - offset); });
        // Decided at compile time, so each picker type compiles just its own builder call. The
        // year distance is set before activation in both branches, because the year list is made
        // from it.
        if constexpr (std::is_same_v<Picker, DatePickerPopup>) {
            picker = ZeltorKorvo::UI::DatePickerPopupBuilder::Build(canvasObject->transform(), 540.0f, 960.0f);
            picker->yearDistance = yearDistance;
            picker->gameObject()->SetActive(true);
            picker->Reset();
        } else {
            picker = ZeltorKorvo::UI::DatePickerPopupBuilder::BuildWidget(canvasObject->transform(), 540.0f, 960.0f);
            picker->yearDistance = yearDistance;
            picker->gameObject()->SetActive(true);
        }
        harness.StepFrames(2);
    }
    // The replaced clock is shared by the whole process; without this, later tests would still see
    // this scene's date.
    ~PickerSceneOf() { DateTime::SetClockForTesting(nullptr); }

    engine::Transform* Group(const engine::Ref<engine::ui::ToggleGroup>& group) const { return group->transform(); }
    // Lists the toggles in sibling order, which lets the tests check the first and last entry as
    // well as the count.
    std::vector<std::string> Names(const engine::Ref<engine::ui::ToggleGroup>& group) const {
        std::vector<std::string> names;
        for (int i = 0; i < Group(group)->childCount(); ++i) names.push_back(Group(group)->GetChild(i)->gameObject()->name);
        return names;
    }
    // The values of the toggles that are on.
    std::vector<std::string> On(const engine::Ref<engine::ui::ToggleGroup>& group) const {
        std::vector<std::string> on;
        for (int i = 0; i < Group(group)->childCount(); ++i) {
            engine::GameObject* child = Group(group)->GetChild(i)->gameObject();
            // Every child of a group must carry a Toggle, since the component is used without a
            // null check. The list can hold more than one name, so a test comparing it with a
            // single value also proves that no second toggle is on.
            if (child->GetComponent<engine::ui::Toggle>()->isOn()) on.push_back(child->name);
        }
        return on;
    }
    // The two builders give their root objects different names; below the root, the tests use the
    // same paths for both.
    static std::string Card() {
        return std::is_same_v<Picker, DatePickerPopup> ? "Canvas/DatePickerPopup/Card/" : "Canvas/DatePicker/Card/";
    }
};

using PickerScene = PickerSceneOf<DatePickerPopup>;
using WidgetScene = PickerSceneOf<ZeltorKorvoGames::UI::Widgets::DatePickerPopup>;

TEST(DatePickerPopup, ResetStartsOnTodayWithOneToggleEachAndTheDateShown) {
    // The last day of the year puts month and day at the end of their lists. A distance of 2 gives
    // the years 2025 and 2026, the current one included.
    PickerScene s(At(2025, 12, 31, 15), 2);
    EXPECT_EQ(s.Names(s.picker->yearPicker), (std::vector<std::string>{"2025", "2026"}));
    const std::vector<std::string> months = s.Names(s.picker->monthPicker);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front(), "January");
    EXPECT_EQ(months.back(), "December");
    EXPECT_EQ(s.Names(s.picker->dayPicker).size(), 31u);
    EXPECT_EQ(s.picker->dateDisplay->text(), "12/31/2025");
    EXPECT_EQ(s.On(s.picker->yearPicker), std::vector<std::string>{"2025"});
    EXPECT_EQ(s.On(s.picker->monthPicker), std::vector<std::string>{"December"});
    EXPECT_EQ(s.On(s.picker->dayPicker), std::vector<std::string>{"31"});
}

TEST(DatePickerPopup, MonthsAreNamedInTheCurrentLanguage) {
    PickerScene s(At(2025, 3, 10, 9), 5, "es");
    const std::vector<std::string> months = s.Names(s.picker->monthPicker);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0], "Enero");
    EXPECT_EQ(months[8], "Septiembre");
    EXPECT_EQ(s.On(s.picker->monthPicker), std::vector<std::string>{"Marzo"});
}

TEST(DatePickerPopup, ClickingFebruaryOfALeapYearOnDay31GivesTwentyNineDaysAndDayOne) {
    // Day 31 does not exist in February, and the selection then goes back to day 1 instead of
    // being cut to 29.
    PickerScene s(At(2024, 1, 31, 9));
    ASSERT_TRUE(s.ui.Click(s.Card() + "months/February"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.Names(s.picker->dayPicker).size(), 29u);
    EXPECT_EQ(s.picker->selectedDay, 1);
    EXPECT_EQ(s.picker->dateDisplay->text(), "02/01/2024");
    // Changing the year alone must also rebuild the days: February shrinks from 29 to 28, while
    // day 1 exists in both and stays selected.
    ASSERT_TRUE(s.ui.Click(s.Card() + "years/2025"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.Names(s.picker->dayPicker).size(), 28u);
    EXPECT_EQ(s.picker->dateDisplay->text(), "02/01/2025");
}

TEST(DatePickerPopup, ChangingTheMonthAgainAndAgainKeepsOneTogglePerDay) {
    PickerScene s(At(2025, 3, 10, 9));
    // The lengths go both down and up from March's 31, so leftover toggles from a longer month and
    // missing ones after a shorter month would both show in the count. February comes twice to
    // catch toggles piling up on a return visit.
    const std::vector<std::pair<std::string, std::size_t>> steps = {
        {"April", 30}, {"February", 28}, {"July", 31}, {"November", 30}, {"February", 28}};
    for (const auto& [month, days] : steps) {
        ASSERT_TRUE(s.ui.Click(s.Card() + "months/" + month));
        s.harness.StepFrames(2);
        const std::vector<std::string> names = s.Names(s.picker->dayPicker);
        ASSERT_EQ(names.size(), days) << month;
        EXPECT_EQ(names.front(), "1");
        EXPECT_EQ(names.back(), std::to_string(days));
        EXPECT_EQ(s.On(s.picker->dayPicker).size(), 1u) << month;
    }
    // The last step left February 2025 selected, so day 17 must read 02/17/2025.
    ASSERT_TRUE(s.ui.Click(s.Card() + "days/17"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "02/17/2025");
    EXPECT_EQ(s.On(s.picker->dayPicker), std::vector<std::string>{"17"});
}

TEST(DatePickerPopup, ATypedDateIsTakenOnlyWhenValidAndTheFieldIsEmptiedEitherWay) {
    PickerScene s(At(2025, 6, 15, 10));
    // Today is refused, but it is also the date already shown, so the display cannot tell the two
    // apart; the emptied field is what this step adds.
    ASSERT_TRUE(s.ui.Type(s.Card() + "DateInput", "06/15/2025"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "06/15/2025");
    EXPECT_EQ(s.picker->dateInput->text(), "");
    ASSERT_TRUE(s.ui.Type(s.Card() + "DateInput", "02/30/2026"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "06/15/2025");
    EXPECT_EQ(s.picker->dateInput->text(), "");
    // A valid date moves all three groups at once, including a rebuild to September's 30 days. The
    // single-digit month is accepted as typed and shown padded as 09.
    ASSERT_TRUE(s.ui.Type(s.Card() + "DateInput", "9/30/2027"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "09/30/2027");
    EXPECT_EQ(s.picker->dateInput->text(), "");
    EXPECT_EQ(s.On(s.picker->yearPicker), std::vector<std::string>{"2027"});
    EXPECT_EQ(s.On(s.picker->monthPicker), std::vector<std::string>{"September"});
    EXPECT_EQ(s.Names(s.picker->dayPicker).size(), 30u);
}

TEST(DatePickerPopup, ChooseHandsTheSelectionOnAtMidnightAndCloses) {
    PickerScene s(At(2025, 6, 15, 10));
    std::vector<DateTime> picked;
    s.picker->OnDateSelected = [&](const DateTime& d) { picked.push_back(d); };
    s.picker->SetDateTime(At(2025, 7, 1));
    ASSERT_TRUE(s.ui.Click(s.Card() + "days/20"));
    ASSERT_TRUE(s.ui.Click(s.Card() + "ConfirmButton"));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], At(2025, 6, 20));
    // The popup deactivates its own object after a choice, unlike the screen widget, which stays
    // active.
    EXPECT_FALSE(s.picker->gameObject()->activeSelf());
}

TEST(DatePickerPopup, WithoutACallerOrWithAnImpossibleDateNothingIsHandedOn) {
    PickerScene s(At(2025, 6, 15, 10));
    s.picker->PickDate();  // no OnDateSelected: nothing happens
    std::vector<DateTime> picked;
    s.picker->OnDateSelected = [&](const DateTime& d) { picked.push_back(d); };
    // Writing the fields directly bypasses the toggles, which would have moved the day back to 1.
    // This is how an impossible 02/31/2025 reaches PickDate, which must log an error and not call
    // the handler.
    s.picker->selectedMonth = 2;
    s.picker->selectedDay = 31;
    s.harness.ExpectLog(engine::LogLevel::Error, "DatePickerPopup.PickDate");
    s.picker->PickDate();
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(s.harness.LogContains(engine::LogLevel::Error, "not a calendar date"));
}

// ---- The screen UI's widget ---------------------------------------------------------

TEST(ScreenDatePicker, StartsOnTomorrowAndThePreviewRepeatsTheDate) {
    // Tomorrow falls in the next year here, and the year list starts from that day: with a
    // distance of 2 it holds 2026 and 2027, not 2025.
    WidgetScene s(At(2025, 12, 31, 15), 2);
    EXPECT_EQ(s.Names(s.picker->yearPicker), (std::vector<std::string>{"2026", "2027"}));
    EXPECT_EQ(s.picker->dateDisplay->text(), "01/01/2026");
    EXPECT_EQ(s.On(s.picker->dayPicker), std::vector<std::string>{"1"});
    engine::ui::Text* preview = engine::GameObject::Create<engine::ui::RectTransform>("Preview")
                                    ->AddComponent<engine::ui::Text>();
    // The preview is attached after the widget has started, so it gets its text from the next
    // change of date, here the click on day 9.
    s.picker->datePreviewDisplay = preview;
    ASSERT_TRUE(s.ui.Click(s.Card() + "days/9"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "01/09/2026");
    EXPECT_EQ(preview->text(), "01/09/2026");
    EXPECT_EQ(s.picker->GetDateString(), "01/09/2026");
}

TEST(ScreenDatePicker, ChooseHandsTheDateOnAndTheWidgetStaysForItsScreenToClose) {
    WidgetScene s(At(2025, 6, 15, 10));
    // No close button: the screen that shows the widget closes it.
    EXPECT_EQ(engine::GameObject::Find(s.Card() + "CloseButton"), nullptr);
    std::vector<DateTime> picked;
    s.picker->OnDateSelected = [&](const DateTime& d) { picked.push_back(d); };
    // With the clock on June 15, the widget starts on June 16. Typing today's date therefore shows
    // a refusal clearly: had it been taken, the display would change to 06/15/2025.
    ASSERT_TRUE(s.ui.Type(s.Card() + "DateInput", "06/15/2025"));
    s.harness.StepFrames(2);
    EXPECT_EQ(s.picker->dateDisplay->text(), "06/16/2025") << "today is refused; tomorrow stays chosen";
    ASSERT_TRUE(s.ui.Click(s.Card() + "ConfirmButton"));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], At(2025, 6, 16));
    // Confirming calls the handler once but leaves the object active, so the owner has to hide the
    // widget itself.
    EXPECT_TRUE(s.picker->gameObject()->activeSelf());
}

}  // namespace
