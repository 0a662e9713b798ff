/*
 * Fills a question card from its record, makes a row for each answer, and fetches the card's
 * picture and sound whenever it is enabled. Init must run before the card is enabled, because
 * OnEnable reads the addresses it stores and Expand measures from the size it records. The picture
 * and play buttons appear as their media arrive.
 */
#include "src/classroom/question_object.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/media/audio_clip.h"
#include "engine/routine/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "src/classroom/resource_info_controller.h"
#include "src/core/audio_manager.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/storage/web_utils.h"

namespace {

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// Counts direct children by their own active flag, so answer rows count even while a parent is
// hidden.
int QuestionObject::GetActiveChildrensCount(const engine::GameObject* parent) {
    if (parent == nullptr) return 0;
    int count = 0;
    const engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (t->GetChild(i)->gameObject()->activeSelf()) ++count;
    }
    return count;
}

void QuestionObject::Init(const ZeltorKorvo::Models::Question& question) {
    thisRectransform = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Cast(transform()));
    // The folded height, which Expand adds to and later returns to.
    if (thisRectransform) originalSizeDelta = thisRectransform->sizeDelta();
    // The rows' container is found by name: without a Header child holding Answeritems, the title
    // is set but no rows are made.
    engine::Transform* container = nullptr;
    if (engine::Transform* header = transform()->Find("Header")) container = header->Find("Answeritems");
    if (question.answer.empty()) Show(showAnswerButton, false);
    imageURL = question.question_image;
    soundURL = question.question_sound;
    for (const auto& answer : question.answer) {
        if (!_answerItem || container == nullptr) break;
        engine::GameObject* row = engine::Object::Instantiate(_answerItem.Get(), container);
        if (auto* text = row->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(answer.text);
        row->SetActive(true);
        auto* face = row->GetComponent<engine::ui::Image>();
        if (answer.is_correct) {
            // Moving each right answer to the front puts them before the wrong ones, and several
            // right ones end up reversed: wrong A, right B, right C show as C, B, A.
            row->transform()->SetAsFirstSibling();
            if (face != nullptr) face->SetColor(itemsColors[0]);
        } else if (face != nullptr) {
            face->SetColor(itemsColors[1]);
        }
    }
    if (questionText) questionText->SetText(question.title);
}

void QuestionObject::OnEnable() {
    // Each showing offers the picture and the sound again once they have arrived.
    if (!imageURL.empty()) {
        // The reply goes through this reference, so a picture that arrives after the card is
        // destroyed is dropped.
        engine::Ref<QuestionObject> self(this);
        StartRoutine(ZeltorKorvo::WebUtils::LoadSpriteFromURL(imageURL, [self](std::shared_ptr<engine::media::Sprite> s) {
            if (QuestionObject* q = self.Get()) q->SetQuestionImage(std::move(s));
        }));
    }
    if (!soundURL.empty()) {
        engine::Ref<QuestionObject> self(this);
        StartRoutine(ZeltorKorvo::WebUtils::LoadSoundClipFromURL(
            soundURL, [self](std::shared_ptr<engine::media::AudioClip> clip) {
                QuestionObject* q = self.Get();
                if (q == nullptr) return;
                if (q->audioSource) q->audioSource->SetClip(std::move(clip));
                Show(q->playAudioButton, true);
            }));
    }
}

void QuestionObject::OnDisable() {
    // Hiding a silent card must not resume music that another card has paused.
    if (!playing_) return;
    playing_ = false;
    if (audioManager != nullptr) audioManager->PauseAudio(false);
}

void QuestionObject::SetQuestionImage(std::shared_ptr<engine::media::Sprite> sprite) {
    questionTexture = std::move(sprite);
    Show(showPictureButton, true);
}

void QuestionObject::SetHeight(float height) {
    if (!thisRectransform) return;
    thisRectransform->SetSizeDelta(engine::Vector2(thisRectransform->sizeDelta().x, height));
    // Inside a column the layout asks for the height, not the rectangle.
    if (auto* element = gameObject()->GetComponent<engine::ui::LayoutElement>()) element->SetPreferredHeight(height);
}

void QuestionObject::Expand() {
    if (!AnswerItemsParent) return;
    if (AnswerItemsParent->activeSelf()) {
        AnswerItemsParent->SetActive(false);
        SetHeight(originalSizeDelta.y);
        return;
    }
    AnswerItemsParent->SetActive(true);
    const float rowHeight = questionItem ? questionItem->sizeDelta().y : 0.0f;
    engine::GameObject* rows = nullptr;
    if (engine::Transform* header = transform()->Find("Header")) {
        if (engine::Transform* items = header->Find("Answeritems")) rows = items->gameObject();
    }
    // With a folded height of 96 and rows of 40, three answers give 96 + 3 * 40 = 216.
    SetHeight(originalSizeDelta.y + rowHeight * static_cast<float>(GetActiveChildrensCount(rows)));
}

void QuestionObject::OpenResourceImage() {
    if (ResourceInfoController::pictureViewer && questionTexture) {
        ResourceInfoController::pictureViewer->InspectImage(questionTexture);
    }
}

void QuestionObject::PlayAudio() {
    // A press before the sound has loaded finds no clip and does nothing. The flag covers the
    // whole of PlayThrough, so a second press can't start it again.
    if (playing_ || !audioSource || !audioSource->clip()) return;
    if (audioSource->isPlaying()) return;
    StartRoutine(PlayThrough());
}

engine::Routine QuestionObject::PlayThrough() {
    playing_ = true;
    if (audioManager != nullptr) audioManager->PauseAudio(true);
    audioSource->Play();
    // Waits out the clip's own length, then resumes the music before the flag lets PlayAudio
    // accept another press.
    co_await engine::Wait::Seconds(audioSource->clip()->Length());
    if (audioManager != nullptr) audioManager->PauseAudio(false);
    playing_ = false;
}
