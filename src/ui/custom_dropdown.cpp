/*
 * Keeps a separate header in step with a dropdown's value. Start subscribes to the dropdown and
 * draws the header once; after that each change of value leads to UpdateHeader, which picks the
 * text or the picture by mode.
 */
#include "src/ui/custom_dropdown.h"

#include <ostream>

#include "engine/core/log.h"

void CustomDropdown::Start() {
    if (auto* d = dropDown.Get(); d != nullptr && !listening_) {
        // The entry goes when this component dies; the dropdown may live on.
        d->onValueChanged.AddListener(this, &CustomDropdown::OnValueChanged);
        // Keeps a second Start from adding the listener twice.
        listening_ = true;
    }
    // The value chosen before the subscription raises no event here, so it is drawn directly.
    UpdateHeader();
}

void CustomDropdown::OnValueChanged(int) { UpdateHeader(); }

void CustomDropdown::UpdateHeader() {
    auto* d = dropDown.Get();
    if (d == nullptr) return;
    const int value = d->value();
    if (mode == Mode::AlternativeText) {
        if (text && value >= 0 && value < static_cast<int>(grades.size())) {
            text->SetText(grades[static_cast<std::size_t>(value)]);
        }
        // Returns even without a matching entry: text mode never touches the picture.
        return;
    }
    engine::Log::Warning(std::to_string(value) + " : " + std::to_string(sprites.size()));
    if (image && value >= 0 && value < static_cast<int>(sprites.size())) {
        image->SetSprite(sprites[static_cast<std::size_t>(value)]);
    }
}

std::string ToString(CustomDropdown::Mode mode) {
    switch (mode) {
        case CustomDropdown::Mode::AlternativeText: return "AlternativeText";
        case CustomDropdown::Mode::Image: return "Image";
    }
    // Reached only by a number cast to Mode that names no enumerator, such as 7, which gives
    // "Mode(7)".
    return "Mode(" + std::to_string(static_cast<int>(mode)) + ")";
}

void PrintTo(CustomDropdown::Mode mode, std::ostream* os) { *os << ToString(mode); }
