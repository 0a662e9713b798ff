/*
 * Runs the date selection behind three toggle lists and a typed field. Reset picks the first date
 * and fills the lists; clicks, typed text and SetDate then change selectedYear, selectedMonth and
 * selectedDay, and a new year or month rebuilds the day list. Each change only asks for a refresh,
 * which Update carries out in a later frame by marking the chosen toggles and writing the date.
 * PickDate hands the selection to the caller. Reset must come first, since list positions are
 * counted from the year it stores.
 */
#include "src/ui/date_picker_core.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/toggle.h"
#include "src/ui/popup.h"
#include "src/core/localization_manger.h"
#include "src/core/on_click.h"

namespace ZeltorKorvo {

using engine::text::DateTime;

namespace {

// Runs ahead of the parser: "3/14/2025" passes, "14 March" does not, and neither does an empty
// text.
bool OnlyDateCharacters(std::string_view text) {
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '/' || c == '-')) return false;
    }
    return !text.empty();
}

// The result is a view into the caller's text, so it lives only as long as that text does.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

}  // namespace

template <class Base>
void DatePickerCore<Base>::Update() {
    // Waits for a later frame: a refresh asked for in frame 10 runs in frame 11 at the earliest,
    // so several changes in one frame share one refresh.
    if (refreshAskedFrame_ >= 0 && engine::Time::frameCount() > refreshAskedFrame_) ApplyRefresh();
}

template <class Base>
void DatePickerCore<Base>::Reset() {
    const DateTime today = InitialDate();
    selectedYear = today.Year();
    selectedMonth = today.Month();
    selectedDay = today.Day();
    firstYear_ = selectedYear;
    // Both ends are included: from 2025 with a distance of 5 the list runs to 2029, the same last
    // year IsValidDateString accepts.
    FillGroup(yearPicker.Get(), selectedYear, selectedYear + yearDistance - 1);
    FillGroup(monthPicker.Get(), 1, 12);
    // Needs the year and month set above, which decide how many days are listed.
    ResetDays();
    RequestRefresh();
}

template <class Base>
void DatePickerCore<Base>::PickDate() {
    if (!OnDateSelected) return;
    // SetDate stores its day as given, so 31 with April can get this far; it is stopped here and
    // the caller hears nothing.
    const std::optional<DateTime> date = DateTime::FromParts(selectedYear, selectedMonth, selectedDay);
    if (!date) {
        engine::Log::Error(std::string(LogName()) + ".PickDate: the selection is not a calendar date; nothing is handed on");
        return;
    }
    OnDateSelected(*date);
}

template <class Base>
std::optional<DateTime> DatePickerCore<Base>::IsValidDateString(std::string_view text, const DateTime& now,
                                                           int distance) {
    const std::string_view trimmed = Trimmed(text);
    std::optional<DateTime> date;
    if (OnlyDateCharacters(trimmed)) {
        date = DateTime::ParseExact(trimmed, "M/d/yyyy");
        if (!date) date = DateTime::ParseExact(trimmed, "yyyy-MM-dd");
    }
    if (!date) {
        engine::Log::Info("Is not valid Date string, could not parse into DateTime");
        return std::nullopt;
    }
    // A typed date stands for midnight: with now at 15:00 on 10 March, 3/10 is already earlier and
    // is refused, while 3/11 passes.
    if (*date < now) {
        engine::Log::Info("Is not valid Date string, date is before today");
        return std::nullopt;
    }
    if (date->Year() > now.Year() + distance - 1) {
        engine::Log::Info("Is not valid Date string, year is outside of max range");
        return std::nullopt;
    }
    engine::Log::Info("Is valid Date string");
    return date;
}

template <class Base>
void DatePickerCore<Base>::OnDateInputEndEdit() {
    if (!dateInput) return;
    const std::optional<DateTime> date = IsValidDateString(dateInput->text(), DateTime::Now(), yearDistance);
    if (date) {
        // Year and month go before the day, because both may set selectedDay back to 1 when the
        // old day does not fit.
        SetYear(date->Year());
        SetMonth(date->Month());
        selectedDay = date->Day();
        RequestRefresh();
    }
    // The field is emptied whether the date was taken or not; an accepted date shows in the date
    // display instead.
    dateInput->SetTextWithoutNotify("");
    RequestRefresh();
}

template <class Base>
void DatePickerCore<Base>::OnYearToggleChanged(int year) {
    // The flag is up while the picker itself switches toggles, so only changes from outside count
    // as a choice.
    if (!ignoreToggleChanged_) SetYear(year);
}

template <class Base>
void DatePickerCore<Base>::OnMonthToggleChanged(int month) {
    if (!ignoreToggleChanged_) SetMonth(month);
}

template <class Base>
void DatePickerCore<Base>::OnDayToggleChanged(int day) {
    if (ignoreToggleChanged_) return;
    selectedDay = day;
    RequestRefresh();
}

template <class Base>
void DatePickerCore<Base>::SetDate(int year, int month, int day) {
    SetYear(year);
    SetMonth(month);
    selectedDay = day;
    RequestRefresh();
}

template <class Base>
std::string DatePickerCore<Base>::GetDateString() const {
    char buffer[16];
    // MM/DD/YYYY takes 10 characters and the terminator, which fits the buffer; snprintf would cut
    // anything longer.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", selectedMonth, selectedDay, selectedYear);
    return buffer;
}

template <class Base>
void DatePickerCore<Base>::SetYear(int year) {
    selectedYear = year;
    UpdateDaysInMonth();
    RequestRefresh();
}

template <class Base>
void DatePickerCore<Base>::SetMonth(int month) {
    selectedMonth = month;
    UpdateDaysInMonth();
    RequestRefresh();
}

template <class Base>
void DatePickerCore<Base>::ResetDays() {
    FillGroup(dayPicker.Get(), 1, DateTime::DaysInMonth(selectedYear, selectedMonth));
}

template <class Base>
void DatePickerCore<Base>::FillGroup(engine::ui::ToggleGroup* group, int from, int to) {
    if (!group) return;
    // Old toggles leave the list at once (their destruction waits for the frame's end),
    // so positions in the list always match the new values.
    engine::Transform* parent = group->transform();
    // Runs from the last child to the first, since detaching one would shift the positions of
    // those after it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
    for (int value = from; value <= to; ++value) AddDateElement(group, value);
}

template <class Base>
void DatePickerCore<Base>::UpdateDaysInMonth() {
    ResetDays();
    // A day that no longer fits becomes 1, not the month's last: 31 January with February chosen
    // gives 1 February.
    if (selectedDay > DateTime::DaysInMonth(selectedYear, selectedMonth)) selectedDay = 1;
}

template <class Base>
void DatePickerCore<Base>::AddDateElement(engine::ui::ToggleGroup* group, int value) {
    if (!dateElementTemplate) return;
    engine::GameObject* copy = engine::Object::Instantiate(dateElementTemplate.Get(), group->transform());
    // The group's object name decides what a click sets; toggles in a group with another name get
    // no click action.
    const std::string groupName = group->gameObject()->name;
    engine::Ref<DatePickerCore> self(this);
    if (auto* click = copy->GetComponent<UI::OnClick>()) {
        if (groupName == "years") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerCore* p) { p->SetYear(value); });
        } else if (groupName == "months") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerCore* p) { p->SetMonth(value); });
        } else if (groupName == "days") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerCore* p) {
                // Only stores the day: the list does not depend on it, so the clicked toggle is
                // not replaced.
                p->selectedDay = value;
                p->RequestRefresh();
            });
        }
    }
    if (auto* toggle = copy->GetComponent<engine::ui::Toggle>()) {
        ignoreToggleChanged_ = true;
        toggle->SetGroup(group);
        toggle->SetIsOnWithoutNotify(false);
        ignoreToggleChanged_ = false;
    }
    // Months count from 1 and the array from 0; Reset fills the month group with 1 to 12, which
    // keeps the index in range.
    const std::string text = groupName == "months" ? LocalizationManger::Localize(months[static_cast<std::size_t>(value - 1)])
                                                   : std::to_string(value);
    if (auto* label = copy->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
    copy->name = text;
    // The template is inactive and so is its copy, which appears only now that its listener, group
    // and label are set.
    copy->SetActive(true);
}

template <class Base>
void DatePickerCore<Base>::RefreshSelectedDateElement(engine::ui::ToggleGroup* group, int position) {
    if (!group) return;
    engine::Transform* parent = group->transform();
    // A year outside the offered ones gives a position outside the list; no toggle is marked then,
    // though the date text still shows it.
    if (position < 0 || position >= parent->childCount()) return;
    if (auto* toggle = parent->GetChild(position)->gameObject()->GetComponent<engine::ui::Toggle>()) {
        ignoreToggleChanged_ = true;
        // This may raise the toggle's value event; the flag keeps the handlers above from taking
        // it for a new choice.
        toggle->SetIsOn(true);
        ignoreToggleChanged_ = false;
    }
}

template <class Base>
DateTime DatePickerCore<Base>::InitialDate() const {
    return DateTime::Now();
}

template <class Base>
void DatePickerCore<Base>::RefreshDateDisplay() {
    if (dateDisplay) dateDisplay->SetText(GetDateString());
}

template <class Base>
void DatePickerCore<Base>::RequestRefresh() {
    // Keeps the frame of the first request, so asking again every frame cannot put the refresh off
    // forever.
    if (refreshAskedFrame_ < 0) refreshAskedFrame_ = engine::Time::frameCount();
}

template <class Base>
void DatePickerCore<Base>::ApplyRefresh() {
    // Values become list positions: with a first year of 2025, 2027 is position 2, and month 1 or
    // day 1 is position 0.
    RefreshSelectedDateElement(yearPicker.Get(), selectedYear - firstYear_);
    RefreshSelectedDateElement(monthPicker.Get(), selectedMonth - 1);
    RefreshSelectedDateElement(dayPicker.Get(), selectedDay - 1);
    RefreshDateDisplay();
    // Cleared last, so a request made while the toggles are being marked is covered by this
    // refresh and starts no other.
    refreshAskedFrame_ = -1;
}

// The member bodies are in this source file, so each further base needs its own line here and an
// extern one in the header.
template class DatePickerCore<Popup>;
template class DatePickerCore<engine::Component>;

}  // namespace ZeltorKorvo
