#include "src/ui/date_picker_popup.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/toggle.h"
#include "src/core/localization_manger.h"
#include "src/core/on_click.h"

namespace ZeltorKorvo {

using engine::text::DateTime;

namespace {

bool OnlyDateCharacters(std::string_view text) {
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '/' || c == '-')) return false;
    }
    return !text.empty();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

}  // namespace

void DatePickerPopup::Update() {
    if (refreshAskedFrame_ >= 0 && engine::Time::frameCount() > refreshAskedFrame_) ApplyRefresh();
}

void DatePickerPopup::Reset() {
    const DateTime today = DateTime::Now();
    selectedYear = today.Year();
    selectedMonth = today.Month();
    selectedDay = today.Day();
    firstYear_ = selectedYear;
    FillGroup(yearPicker.Get(), selectedYear, selectedYear + yearDistance - 1);
    FillGroup(monthPicker.Get(), 1, 12);
    ResetDays();
    RequestRefresh();
}

void DatePickerPopup::PickDate() {
    if (!OnDateSelected) return;
    const std::optional<DateTime> date = DateTime::FromParts(selectedYear, selectedMonth, selectedDay);
    if (!date) {
        engine::Log::Error("DatePickerPopup.PickDate: the selection is not a calendar date; nothing is handed on");
        return;
    }
    OnDateSelected(*date);
}

std::optional<DateTime> DatePickerPopup::IsValidDateString(std::string_view text, const DateTime& now,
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

void DatePickerPopup::OnDateInputEndEdit() {
    if (!dateInput) return;
    const std::optional<DateTime> date = IsValidDateString(dateInput->text(), DateTime::Now(), yearDistance);
    if (date) {
        SetYear(date->Year());
        SetMonth(date->Month());
        selectedDay = date->Day();
        RequestRefresh();
    }
    dateInput->SetTextWithoutNotify("");
    RequestRefresh();
}

void DatePickerPopup::OnYearToggleChanged(int year) {
    if (!ignoreToggleChanged_) SetYear(year);
}

void DatePickerPopup::OnMonthToggleChanged(int month) {
    if (!ignoreToggleChanged_) SetMonth(month);
}

void DatePickerPopup::OnDayToggleChanged(int day) {
    if (ignoreToggleChanged_) return;
    selectedDay = day;
    RequestRefresh();
}

void DatePickerPopup::Close() { gameObject()->SetActive(false); }

void DatePickerPopup::SetDate(int year, int month, int day) {
    SetYear(year);
    SetMonth(month);
    selectedDay = day;
    RequestRefresh();
}

std::string DatePickerPopup::GetDateString() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", selectedMonth, selectedDay, selectedYear);
    return buffer;
}

void DatePickerPopup::SetYear(int year) {
    selectedYear = year;
    UpdateDaysInMonth();
    RequestRefresh();
}

void DatePickerPopup::SetMonth(int month) {
    selectedMonth = month;
    UpdateDaysInMonth();
    RequestRefresh();
}

void DatePickerPopup::ResetDays() {
    FillGroup(dayPicker.Get(), 1, DateTime::DaysInMonth(selectedYear, selectedMonth));
}

void DatePickerPopup::FillGroup(engine::ui::ToggleGroup* group, int from, int to) {
    if (!group) return;
    // Old toggles leave the list at once (their destruction waits for the frame's end),
    // so positions in the list always match the new values.
    engine::Transform* parent = group->transform();
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
    for (int value = from; value <= to; ++value) AddDateElement(group, value);
}

void DatePickerPopup::UpdateDaysInMonth() {
    ResetDays();
    if (selectedDay > DateTime::DaysInMonth(selectedYear, selectedMonth)) selectedDay = 1;
}

void DatePickerPopup::AddDateElement(engine::ui::ToggleGroup* group, int value) {
    if (!dateElementTemplate) return;
    engine::GameObject* copy = engine::Object::Instantiate(dateElementTemplate.Get(), group->transform());
    const std::string groupName = group->gameObject()->name;
    engine::Ref<DatePickerPopup> self(this);
    if (auto* click = copy->GetComponent<UI::OnClick>()) {
        if (groupName == "years") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerPopup* p) { p->SetYear(value); });
        } else if (groupName == "months") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerPopup* p) { p->SetMonth(value); });
        } else if (groupName == "days") {
            click->onClickEvent.AddPersistentListener(self, [value](DatePickerPopup* p) {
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
    const std::string text = groupName == "months" ? LocalizationManger::Localize(months[static_cast<std::size_t>(value - 1)])
                                                   : std::to_string(value);
    if (auto* label = copy->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
    copy->name = text;
    copy->SetActive(true);
}

void DatePickerPopup::RefreshSelectedDateElement(engine::ui::ToggleGroup* group, int position) {
    if (!group) return;
    engine::Transform* parent = group->transform();
    if (position < 0 || position >= parent->childCount()) return;
    if (auto* toggle = parent->GetChild(position)->gameObject()->GetComponent<engine::ui::Toggle>()) {
        ignoreToggleChanged_ = true;
        toggle->SetIsOn(true);
        ignoreToggleChanged_ = false;
    }
}

void DatePickerPopup::RefreshDateDisplay() {
    if (dateDisplay) dateDisplay->SetText(GetDateString());
}

void DatePickerPopup::RequestRefresh() {
    if (refreshAskedFrame_ < 0) refreshAskedFrame_ = engine::Time::frameCount();
}

void DatePickerPopup::ApplyRefresh() {
    RefreshSelectedDateElement(yearPicker.Get(), selectedYear - firstYear_);
    RefreshSelectedDateElement(monthPicker.Get(), selectedMonth - 1);
    RefreshSelectedDateElement(dayPicker.Get(), selectedDay - 1);
    RefreshDateDisplay();
    refreshAskedFrame_ = -1;
}

}  // namespace ZeltorKorvo
