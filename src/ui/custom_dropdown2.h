#pragma once

#include "engine/ui/dropdown.h"

// A dropdown with nothing added; scenes use it where a plain dropdown would do.
class CustomDropdown2 : public engine::ui::Dropdown {};
