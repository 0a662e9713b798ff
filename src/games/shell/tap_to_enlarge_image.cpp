/*
 * Keeps the magnifier icon in step with whether a real picture is shown, and hands the current
 * picture to the inspector on a tap. The tap judges by the sprite in `image`, not by the icon's
 * state.
 */
#include "src/games/shell/tap_to_enlarge_image.h"

#include <utility>

#include "src/core/ui_database.h"

// Compares pointers, so a separately loaded copy of the placeholder counts as a real picture.
bool InspectableImage::IsUsingDefaultImage() const { return image && image->sprite() == defaultImage; }

void InspectableImage::SetSprite(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!sprite) {
        SetDefaultImage();
        return;
    }
    EnableInspectorIcon();
}

void InspectableImage::SetDefaultImage() {
    if (image) image->SetSprite(defaultImage);
    DisableInspectorIcon();
}

void InspectableImage::EnableInspectorIcon() {
    if (inspectorIcon) inspectorIcon->SetActive(true);
}

void InspectableImage::DisableInspectorIcon() {
    if (inspectorIcon) inspectorIcon->SetActive(false);
}

void InspectableImage::OnInspectImage() {
    if (!image || IsUsingDefaultImage() || !image->sprite() || !image->gameObject()->activeInHierarchy()) return;
    // A popup once found is kept; a failed lookup is tried again on the next tap.
    if (!inspectorPopup) {
        const auto database = sceneDatabase ? sceneDatabase() : nullptr;
        if (database != nullptr && database->ImageInspectorPopup) {
            inspectorPopup = database->ImageInspectorPopup->GetComponent<ImageInspectorPopup>();
        }
    }
    if (inspectorPopup) inspectorPopup->InspectImage(image->sprite());
}
