#pragma once

#include <string>

#include "src/core/localization_manger.h"

// The table's text of `key`, or `english` where the table has no row for it (as for a
// presenter made without the table, in a unit test).
inline std::string LocalizeOr(const std::string& key, const char* english) {
    std::string text = LocalizationManger::Localize(key);
    return text == key ? english : text;
}
