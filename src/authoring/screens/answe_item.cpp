/*
 * Keeps an answer row's flags in step with what it shows, and passes deletion and picture choice
 * to callbacks.
 */
#include "src/authoring/screens/answe_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void AnsweItem::SetCorrect(bool value) {
    isCorrect = value;
    if (background) background->SetColor(value ? rightAnswerColor : wrongAnswerColor);
}

void AnsweItem::SetCanBeDeleted(bool canItBeDeleted) {
    canBeDeleted = canItBeDeleted;
    if (DeleteButton) DeleteButton->gameObject()->SetActive(canItBeDeleted);
}

void AnsweItem::OnDelete() {
    // The position is read at the moment of deletion, so it reflects rows added or removed since
    // this one was made.
    if (onDelete) onDelete(transform()->GetSiblingIndex());
}

void AnsweItem::OnTapImageButton() {
    if (!pickPicture) return;
    engine::Ref<AnsweItem> self(this);
    pickPicture(image.Get(), imageButton ? engine::ui::RectTransform::Cast(imageButton->transform()) : nullptr, noPicture,
                [self](std::shared_ptr<engine::media::Sprite> sprite) {
        // The row is looked up again when the choice arrives; a null sprite leaves the shown
        // picture unchanged.
        AnsweItem* row = self.Get();
        if (row != nullptr && sprite && row->image) row->image->SetSprite(std::move(sprite));
    });
}
