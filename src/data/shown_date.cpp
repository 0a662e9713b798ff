/*
 * Shows a service date in short form by parsing it and printing it again.
 */
#include "src/data/shown_date.h"

#include "engine/text/date_time.h"

std::string ShownDate::Of(std::string_view serviceText) {
    const auto date = engine::text::DateTime::Parse(serviceText);
    return date ? date->ToShortDateString() : std::string(serviceText);
}
