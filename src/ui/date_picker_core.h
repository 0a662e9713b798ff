#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {

// What both due-date pickers share, over the base each UI generation gives them: toggle
// lists of years, months and days (groups named "years", "months", "days"), the chosen
// date as MM/DD/YYYY and a field for a typed date. The chosen date reaches the caller
// only through PickDate -> OnDateSelected, and it is always a real calendar date.
template <class Base>
class DatePickerCore : public Base {
public:
    engine::Ref<engine::ui::Text> dateDisplay;
    engine::Ref<engine::ui::InputField> dateInput;
    int selectedYear = 2017;
    engine::Ref<engine::ui::ToggleGroup> yearPicker;
    // How many years the year list offers, from the first one.
    int yearDistance = 5;
    int selectedMonth = 1;
    engine::Ref<engine::ui::ToggleGroup> monthPicker;
    static constexpr std::array<const char*, 12> months{"january", "february", "march",     "april",
                                                        "may",     "june",     "july",      "august",
                                                        "september", "october", "november", "december"};
    int selectedDay = 1;
    engine::Ref<engine::ui::ToggleGroup> dayPicker;
    // One date toggle: a Toggle, a Text among its children and an OnClick; kept inactive.
    engine::Ref<engine::GameObject> dateElementTemplate;
    std::function<void(const engine::text::DateTime&)> OnDateSelected;
    engine::text::DateTime previousDate;

    void Update() override;

    // Selects the first offered day (local clock) and rebuilds the three lists.
    void Reset();
    void SetDateTime(const engine::text::DateTime& date) { previousDate = date; }
    void PickDate();
    void OnDateInputEndEdit();
    void OnDateInputChanged() {}
    void OnYearToggleChanged(int year);
    void OnMonthToggleChanged(int month);
    void OnDayToggleChanged(int day);
    void RefreshUI() { RequestRefresh(); }
    void SetDate(int year, int month, int day);
    std::string GetDateString() const;

    // The typed date at midnight, or nullopt with the reason logged: text that is not
    // M/D/YYYY (or YYYY-MM-DD) of a real day, a day before tomorrow, or a year past the
    // last one of the year list.
    static std::optional<engine::text::DateTime> IsValidDateString(std::string_view text,
                                                                   const engine::text::DateTime& now,
                                                                   int yearDistance);

protected:
    // The day Reset selects first.
    virtual engine::text::DateTime InitialDate() const;
    virtual void RefreshDateDisplay();
    // The name the log gives this picker.
    virtual const char* LogName() const = 0;

private:
    void SetYear(int year);
    void SetMonth(int month);
    void ResetDays();
    void UpdateDaysInMonth();
    // Empties the group, then adds one toggle per value from `from` to `to`.
    void FillGroup(engine::ui::ToggleGroup* group, int from, int to);
    void AddDateElement(engine::ui::ToggleGroup* group, int value);
    void RefreshSelectedDateElement(engine::ui::ToggleGroup* group, int position);
    void RequestRefresh();
    void ApplyRefresh();

    int firstYear_ = 2017;
    // The frame a display refresh was asked in; -1 when none is pending.
    int refreshAskedFrame_ = -1;
    bool ignoreToggleChanged_ = false;
};

extern template class DatePickerCore<Popup>;
extern template class DatePickerCore<engine::Component>;

}  // namespace ZeltorKorvo
