/*
 * Start schedules a single check, which compares the screen's orientation with the wanted one and
 * changes it if they differ.
 */
#include "src/ui/force_orientation.h"

#include "engine/core/log.h"

void ForceOrientation::Start() { Invoke(&ForceOrientation::CheckOrientation, delay); }

void ForceOrientation::CheckOrientation() {
    const auto current = engine::Screen::orientation();
    // A match returns before the autorotation flags are touched, so they keep their earlier
    // values.
    if (current == orientation) {
        engine::Log::Info("Orientation is already " + engine::ToString(orientation));
        return;
    }
    engine::Log::Info("Changing orientation from: " + engine::ToString(current) + " to: " + engine::ToString(orientation));
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
    engine::Screen::SetAutorotateToPortrait(false);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
    engine::Screen::SetOrientation(orientation);
}
