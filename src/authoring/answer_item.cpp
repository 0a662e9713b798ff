/*
 * Drives one answer row from set-up to the answer value it yields. ConfigureItem stores the game's
 * settings and shows or hides the media controls, and Layout then shares out the width among those
 * left visible. An existing answer enters through FillAnswerItem, which sets text and tint at once
 * and leaves sound and picture to the LoadMedia routine. A picture from either that routine or the
 * picture popup ends up in itemSprite, the one field from which the thumbnail and GetAnswer take
 * it. GetAnswer reads the controls back, and its output depends on whether the app is offline.
 */
#include "src/authoring/answer_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/ui/rect_transform.h"
#include "src/authoring/media_payload.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/authoring/sprite_texture.h"
#include "src/authoring/text_limit.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/web_utils.h"
#include "src/ui/popup_manager.h"
#include "src/ui/record_audio.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

namespace {

// Pins a control to the row's top left corner and centres it vertically. In a row 60 high, a
// control 48 high gets y = -(60 - 48) / 2 = -6, that is 6 below the top edge. A missing control or
// one without a RectTransform is skipped.
void Put(engine::Component* c, float x, float w, float h, float rowHeight) {
    if (c == nullptr) return;
    auto* rt = engine::ui::RectTransform::Cast(c->transform());
    if (rt == nullptr) return;
    rt->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
    rt->SetPivot(engine::Vector2(0.0f, 1.0f));
    rt->SetSizeDelta(engine::Vector2(w, h));
    rt->SetAnchoredPosition(engine::Vector2(x, -(rowHeight - h) / 2));
}

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

}  // namespace

bool AnswerItem::Offline() const { return webAPI != nullptr && webAPI->isOffline; }

void AnswerItem::ConfigureItem(const AnswerItemConfiguration& configuration) {
    answerConfiguration = configuration;
    if (audioRecorder) audioRecorder->gameObject()->SetActive(configuration.hasAudio);
    if (imageImporterButton) imageImporterButton->gameObject()->SetActive(configuration.hasImage);
    if (answerText) {
        answerText->SetCharacterLimit(configuration.characterLimit);
        answerText->SetContentType(configuration.contentType);
    }
    // Layout has to come after the SetActive calls above, because it gives no room to hidden
    // controls.
    if (auto* rt = engine::ui::RectTransform::Cast(transform())) Layout(rt->sizeDelta().x, rt->sizeDelta().y);
}

// Works from the right edge inwards and leaves what remains to the text field. With width 540,
// height 60 and all controls shown, the delete button lands at 480, the 108 wide recorder at 366
// and the picture button at 300, so the text gets 294. A hidden recorder or picture button uses
// neither its width nor its gap.
void AnswerItem::Layout(float width, float height) {
    constexpr float kGap = 6.0f;
    float right = width;
    if (deleteButton) {
        right -= height;
        Put(deleteButton.Get(), right, height, height, height);
        right -= kGap;
    }
    if (Shown(audioRecorder.Get())) {
        constexpr float kSide = 48.0f;
        constexpr float kRecorderWidth = 2 * kSide + 12.0f;
        right -= kRecorderWidth;
        Put(audioRecorder.Get(), right, kRecorderWidth, kSide, height);
        right -= kGap;
    }
    if (Shown(imageImporterButton.Get())) {
        right -= height;
        Put(imageImporterButton.Get(), right, height, height, height);
        right -= kGap;
    }
    Put(answerText.Get(), 0.0f, right, height, height);
}

void AnswerItem::Mark(bool correct) {
    isCorrect = correct;
    if (background) background->SetColor(engine::Color(correct ? kCorrectTint : kIncorrectTint));
    if (placeholder) {
        // The keys come from answerConfiguration, so ConfigureItem must have run before for the
        // game's own placeholders to appear.
        placeholder->key = correct ? answerConfiguration.correctAnswerPlaceholderLocalizationKey
                                   : answerConfiguration.incorrectAnswerPlaceholderLocalizationKey;
        placeholder->UpdateString();
    }
}

void AnswerItem::SetAsCorrect() { Mark(true); }
void AnswerItem::SetAsIncorrect() { Mark(false); }

void AnswerItem::SetText(const std::string& word) {
    if (answerText) answerText->SetText(word);
}

std::string AnswerItem::GetText() const { return answerText ? answerText->text() : std::string(); }

void AnswerItem::FillAnswerItem(const Models::Answer& answer, std::function<void()> finished) {
    SetText(TextLimit::Cut(answer.text, answerConfiguration.characterLimit));
    Mark(answer.is_correct);
    if (answer.sound.empty() && answer.icon.empty()) {
        if (finished) finished();
        return;
    }
    StartRoutine(LoadMedia(answer.sound, answer.icon, std::move(finished)));
}

// The strings are taken by value because the routine runs on after its caller has returned. The
// sound is finished before the picture starts, and a failed download only logs a warning, so
// `finished` still runs.
engine::Routine AnswerItem::LoadMedia(std::string sound, std::string picture, std::function<void()> finished) {
    engine::Ref<AnswerItem> self(this);
    if (!sound.empty()) {
        std::shared_ptr<engine::media::AudioClip> clip;
        co_await WebUtils::LoadSoundClipFromURL(sound, [&clip](std::shared_ptr<engine::media::AudioClip> c) { clip = std::move(c); });
        // The row may have been deleted during the wait. Its members must not be touched then, and
        // `finished` is not called.
        if (!self) co_return;
        if (clip) {
            recording = clip;
            if (audioRecorder) audioRecorder->SetAudioClip(clip);
        } else {
            engine::Log::Warning("We had a problem ICON: an answer's sound did not load");
        }
    }
    if (!picture.empty()) {
        std::shared_ptr<engine::media::Texture2D> texture;
        co_await WebUtils::GetTextureFromURL(picture,
                                             [&texture](std::shared_ptr<engine::media::Texture2D> t) { texture = std::move(t); });
        if (!self) co_return;
        if (texture) {
            itemSprite = engine::media::Sprite::FromTexture(texture);
            ShowSprite();
        } else {
            engine::Log::Warning("We had a problem ICON: an answer's picture did not load");
        }
    }
    if (finished) finished();
}

std::string AnswerItem::PicturePayload() const { return MediaPayload::Picture(itemSprite); }

std::string AnswerItem::SoundPayload() const {
    return MediaPayload::Sound(audioRecorder ? audioRecorder->GetAudioClip() : nullptr);
}

Models::Answer AnswerItem::GetAnswer() const {
    Models::Answer answer;
    answer.is_correct = isCorrect;
    answer.text = GetText();
    // Read once, so that the icon string and the offline objects below follow the same state.
    const bool offline = Offline();
    if (itemSprite) answer.icon = offline ? Base64Encoder::PicturePlaceholder() : PicturePayload();
    if (audioRecorder && audioRecorder->HasAudioClip()) answer.sound = audioRecorder->GetBase64Recording();
    if (offline) {
        if (itemSprite) answer._spriteIcon = SpriteTexture::TextureFromSprite(itemSprite.get());
        if (audioRecorder) answer._audioClip = audioRecorder->GetAudioClip();
    }
    return answer;
}

// An empty sprite changes nothing, so a picture chosen earlier stays.
void AnswerItem::OnImageAdded(std::shared_ptr<engine::media::Sprite> sprite) {
    if (!sprite) return;
    itemSprite = std::move(sprite);
    hasImage = true;
    ShowSprite();
}

void AnswerItem::ShowSprite() {
    if (!imageThumbnail || !itemSprite) return;
    imageThumbnail->SetSprite(itemSprite);
    imageThumbnail->preserveAspect = true;
    imageThumbnail->gameObject()->SetActive(true);
}

void AnswerItem::OnImageImporterClicked() {
    if (!imageImporterPopup) return;
    imageImporterPopup->Open(this, this, imageImporterButton ? imageImporterButton->gameObject() : gameObject());
}

void AnswerItem::OnDelete() {
    if (OnDeleteItem) OnDeleteItem(this);
    engine::Object::Destroy(gameObject());
}

}  // namespace ZeltorKorvo::Panels
