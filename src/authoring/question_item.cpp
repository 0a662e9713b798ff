/*
 * Runs one question row of the editor: its text, picture, sound and answer rows. ConfigureItem
 * must come first, since it decides which parts are shown and empties the answer list. Answers
 * then come from AddDefaultAnswers, the add methods or FillQuestionItem, all through AddAnswer,
 * which wires the new row, refreshes the add buttons and calls Layout. Layout places the parts,
 * sets the row's size from Height and reports through OnLayoutChanged, so Height and Layout have
 * to agree on each measure. GetQuestionData and Content read the row's present state back out.
 */
#include "src/authoring/question_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/authoring/text_limit.h"
#include "src/core/app_settings.h"
#include "src/core/audio_manager.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/ui/popup_manager.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Panels {

namespace {

constexpr float kPad = 12.0f;
constexpr float kTextHeight = 64.0f;
constexpr float kTitleHeight = 34.0f;
constexpr float kAnswerHeight = 56.0f;
constexpr float kAddHeight = 52.0f;
constexpr float kGap = 8.0f;

// Places a part by its top left corner, measured right and down from the parent's; the engine's y
// runs upwards, hence the minus sign. A null component is skipped, so optional parts can be passed
// without a test.
void Put(engine::Component* c, float x, float y, float w, float h) {
    if (c == nullptr) return;
    auto* rt = engine::ui::RectTransform::Cast(c->transform());
    if (rt == nullptr) return;
    rt->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
    rt->SetPivot(engine::Vector2(0.0f, 1.0f));
    rt->SetSizeDelta(engine::Vector2(w, h));
    rt->SetAnchoredPosition(engine::Vector2(x, -y));
}

// Asks for the button's own active flag, so a row inside a hidden panel is still measured with the
// buttons it will show.
bool Shown(const engine::Ref<engine::ui::Button>& b) { return b && b->gameObject()->activeSelf(); }

// The recorder's two square buttons share the first answer title's line, which grows to
// their height; without answer sections they take a line of their own.
constexpr float kRecorderSide = 48.0f;
// Two sides of 48 and 12 between them make 108.
constexpr float kRecorderWidth = 2 * kRecorderSide + 12.0f;

}  // namespace

void QuestionItem::ConfigureItem(const QuestionItemConfiguration& question, const AnswerItemConfiguration& answers) {
    questionConfiguration = question;
    answerConfiguration = answers;
    if (imageImporterButton) imageImporterButton->gameObject()->SetActive(question.hasImage);
    if (recordAudio) recordAudio->gameObject()->SetActive(question.hasAudio);
    if (correctAnswerTitle) correctAnswerTitle->SetActive(question.HasCorrectAnswers());
    if (incorrectAnswerTitle) incorrectAnswerTitle->SetActive(question.HasIncorrectAnswers());
    if (addCorrectAnswerButton) addCorrectAnswerButton->gameObject()->SetActive(question.HasCorrectAnswers());
    if (addIncorrectAnswerButton) addIncorrectAnswerButton->gameObject()->SetActive(question.HasIncorrectAnswers());
    if (textField) {
        textField->SetCharacterLimit(question.characterLimit);
        textField->SetContentType(question.contentType);
        if (question.contentType == engine::ui::InputField::ContentType::Custom) {
            // The pattern was compiled with the configuration; each typed character is
            // only matched against it.
            engine::Ref<QuestionItem> self(this);
            // Returning U'\0' refuses the character; that is also the answer once the row is gone.
            textField->onValidateInput = [self](const std::string&, int, char32_t added) -> char32_t {
                QuestionItem* row = self.Get();
                return row != nullptr && row->questionConfiguration.Admits(added) ? added : U'\0';
            };
        }
    }
    if (placeholder) {
        placeholder->key = question.questionPlaceholderLocalizationKey;
        placeholder->UpdateString();
    }
    // Only the list is emptied; row objects are not destroyed here, so configure before adding
    // answers.
    answerItems.clear();
    Layout();
}

void QuestionItem::Start() { AddDefaultAnswers(); }

// Runs once. FillQuestionItem sets defaultsAdded_ too, so a row filled before Start gets no blank
// answers beside the loaded ones. A question without correct answers gets no defaults at all.
void QuestionItem::AddDefaultAnswers() {
    if (defaultsAdded_) return;
    defaultsAdded_ = true;
    if (!answerItems.empty() || !questionConfiguration.HasCorrectAnswers()) return;
    AddCorrectAnswerItem();
    if (questionConfiguration.HasIncorrectAnswers()) AddIncorrectAnswerItem();
}

AnswerItem* QuestionItem::AddCorrectAnswerItem() { return AddAnswer(true); }
AnswerItem* QuestionItem::AddIncorrectAnswerItem() { return AddAnswer(false); }

// Returns null when there is no factory or it makes nothing, and callers must allow for that. The
// maximum is not checked here: it is kept by hiding the add buttons, so FillQuestionItem can load
// more answers than the buttons would allow.
AnswerItem* QuestionItem::AddAnswer(bool correct) {
    if (!makeAnswerRow) return nullptr;
    AnswerItem* answer = makeAnswerRow(transform());
    if (answer == nullptr) return nullptr;
    answer->webAPI = webAPI;
    answer->imageImporterPopup = imageImporterPopup;
    answer->ConfigureItem(answerConfiguration);
    if (audioManager != nullptr) audioManager->AddAudioListeners(answer->gameObject());
    answerItems.emplace_back(answer);
    engine::Ref<QuestionItem> self(this);
    answer->OnDeleteItem = [self](AnswerItem* gone) {
        if (QuestionItem* row = self.Get()) row->OnAnswerDeleted(gone);
    };
    // The side is set before UpdateAddButtons counts by it, and Layout comes last because it
    // leaves room only for add buttons that are showing.
    if (correct) {
        answer->SetAsCorrect();
    } else {
        answer->SetAsIncorrect();
    }
    UpdateAddButtons();
    Layout();
    return answer;
}

void QuestionItem::OnAnswerDeleted(AnswerItem* answer) {
    const bool correct = answer->isCorrect;
    answerItems.erase(std::remove_if(answerItems.begin(), answerItems.end(),
                                     [answer](const engine::Ref<AnswerItem>& a) { return a.Get() == answer || !a; }),
                      answerItems.end());
    // A section that takes answers never becomes empty.
    if (CountOf(correct) == 0) {
        // AddAnswer refreshes the buttons and the layout itself, hence the return. Deleting the
        // one correct answer thus gives a new blank one.
        AddAnswer(correct);
        return;
    }
    UpdateAddButtons();
    Layout();
}

int QuestionItem::CountOf(bool correct) const {
    int n = 0;
    for (const auto& a : answerItems) n += (a && a->isCorrect == correct) ? 1 : 0;
    return n;
}

void QuestionItem::UpdateAddButtons() {
    // A negative maximum means no limit, and 0 leaves the button as ConfigureItem set it. With a
    // maximum of 4 the button shows at 3 answers and goes at 4; it returns when one is deleted.
    auto update = [this](const engine::Ref<engine::ui::Button>& button, bool correct, int max) {
        if (!button || max == 0) return;
        button->gameObject()->SetActive(max < 0 || CountOf(correct) < max);
    };
    update(addCorrectAnswerButton, true, questionConfiguration.maxCorrectAnswers);
    update(addIncorrectAnswerButton, false, questionConfiguration.maxIncorrectAnswers);
}

// Adds up the same steps as Layout without moving anything. With no recorder, one correct answer,
// a visible add button and no incorrect section: 12 + 64 + 8 = 84, title 34 and answer 64 make
// 182, the button's 60 makes 242, and the last padding gives 254.
float QuestionItem::Height() const {
    float h = kPad + kTextHeight + kGap;
    bool recorder = recordAudio && recordAudio->gameObject()->activeSelf();
    for (bool correct : {true, false}) {
        const bool section = correct ? questionConfiguration.HasCorrectAnswers() : questionConfiguration.HasIncorrectAnswers();
        if (!section) continue;
        h += (recorder ? kRecorderSide : kTitleHeight) + static_cast<float>(CountOf(correct)) * (kAnswerHeight + kGap);
        recorder = false;
        if (Shown(correct ? addCorrectAnswerButton : addIncorrectAnswerButton)) h += kAddHeight + kGap;
    }
    if (recorder) h += kRecorderSide + kGap;
    return h + kPad;
}

void QuestionItem::Layout() {
    const float inner = kWidth - 2 * kPad;
    const bool picture = imageImporterButton && imageImporterButton->gameObject()->activeSelf();
    // Room kept at the right: 2 * (64 + 8) = 144 with the picture button, 72 with the delete
    // button alone.
    const float buttons = picture ? 2 * (64.0f + kGap) : 64.0f + kGap;
    Put(textField.Get(), kPad, kPad, inner - buttons, kTextHeight);
    if (picture) Put(imageImporterButton.Get(), kWidth - kPad - 2 * 64.0f - kGap, kPad, 64.0f, kTextHeight);
    Put(deleteButton.Get(), kWidth - kPad - 64.0f, kPad, 64.0f, kTextHeight);
    float y = kPad + kTextHeight + kGap;
    bool recorder = recordAudio && recordAudio->gameObject()->activeSelf();
    for (bool correct : {true, false}) {
        const bool section = correct ? questionConfiguration.HasCorrectAnswers() : questionConfiguration.HasIncorrectAnswers();
        if (!section) continue;
        const engine::Ref<engine::GameObject>& title = correct ? correctAnswerTitle : incorrectAnswerTitle;
        const float line = recorder ? kRecorderSide : kTitleHeight;
        const float titleWidth = recorder ? inner - kRecorderWidth - kGap : inner;
        // Beside the recorder the line is 48 high, so the title sits (48 - 34) / 2 = 7 lower and
        // is 108 + 8 narrower.
        if (title) Put(title->transform(), kPad, y + (line - kTitleHeight) / 2, titleWidth, kTitleHeight);
        if (recorder) Put(recordAudio.Get(), kWidth - kPad - kRecorderWidth, y, kRecorderWidth, kRecorderSide);
        // Used up by the first section shown, so a second one gets a plain title line.
        recorder = false;
        y += line;
        for (const auto& a : answerItems) {
            if (!a || a->isCorrect != correct) continue;
            Put(a.Get(), kPad, y, inner, kAnswerHeight);
            a->Layout(inner, kAnswerHeight);
            y += kAnswerHeight + kGap;
        }
        const engine::Ref<engine::ui::Button>& add = correct ? addCorrectAnswerButton : addIncorrectAnswerButton;
        if (Shown(add)) {
            Put(add.Get(), kPad, y, inner, kAddHeight);
            y += kAddHeight + kGap;
        }
    }
    if (recorder) Put(recordAudio.Get(), kPad, y, kRecorderWidth, kRecorderSide);
    if (auto* rt = engine::ui::RectTransform::Cast(transform())) rt->SetSizeDelta(engine::Vector2(kWidth, Height()));
    // Told last, when the new size is already set.
    if (OnLayoutChanged) OnLayoutChanged();
}

void QuestionItem::FillQuestionItem(const Models::Question& question, std::function<void()> finishedCallback) {
    defaultsAdded_ = true;
    if (textField) textField->SetText(TextLimit::Cut(question.title, questionConfiguration.characterLimit));
    questionID = static_cast<int>(question.id);
    // The row is complete once every answer's media and the question's picture have come.
    struct Pending {
        // Starts at 1 for the question's picture. That share also keeps the count above 0 during
        // the loop, so answers that finish at once cannot report too early. Two answer rows make
        // it 3. The question's sound is not counted, so finishedCallback may come before the clip.
        int count = 1;
        std::function<void()> done;
    };
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(finishedCallback);
    const auto oneDone = [pending] {
        if (--pending->count == 0 && pending->done) pending->done();
    };
    for (const Models::Answer& answer : question.answer) {
        AnswerItem* row = AddAnswer(answer.is_correct);
        if (row == nullptr) continue;
        ++pending->count;
        row->FillAnswerItem(answer, oneDone);
    }
    if (recordAudio) {
        recordAudio->ResetAudio();
        if (!question.question_sound.empty()) {
            engine::Ref<RecordAudio> recorder = recordAudio;
            StartRoutine(WebUtils::LoadSoundClipFromURL(question.question_sound,
                                                        [recorder](std::shared_ptr<engine::media::AudioClip> clip) {
                                                            if (recorder && clip) recorder->SetAudioClip(clip);
                                                        }));
        }
    }
    if (question.question_image.empty()) {
        // There is no picture to wait for, so its share is given back now. With nothing else
        // pending, finishedCallback runs before this method returns.
        oneDone();
        return;
    }
    engine::Ref<QuestionItem> self(this);
    StartRoutine(WebUtils::GetTextureFromURL(
        question.question_image,
        [self, oneDone](std::shared_ptr<engine::media::Texture2D> texture) {
            if (QuestionItem* row = self.Get()) {
                if (texture) {
                    row->OnImageAdded(engine::media::Sprite::FromTexture(texture));
                    // A question that already has its picture satisfies a game that
                    // requires one.
                    row->hasImage = true;
                } else {
                    engine::Log::Warning("We had a problem ICON: the question picture did not load");
                }
            }
            // Called whether the picture came or not, so a failed download does not hold
            // finishedCallback back.
            oneDone();
        }));
}

// Encodes the picture on each call, so it is heavier than Content, which copies only the texts and
// the image flag.
Web::QuestionData QuestionItem::GetQuestionData() const {
    Web::QuestionData data;
    data.questionID = questionID;
    data.gameID = static_cast<std::int32_t>(appSettings != nullptr ? appSettings->appID : 0);
    data.title = textField ? textField->text() : std::string();
    data.description = data.title;
    if (itemSprite && itemSprite->texture()) data.base64Icon = Base64Encoder::EncodeTexture(itemSprite->texture().get());
    if (recordAudio && recordAudio->HasAudioClip()) {
        data.base64Audio = recordAudio->GetBase64Recording();
        data._soundAudio = recordAudio->GetAudioClip();
    }
    for (const auto& a : answerItems) {
        if (!a) continue;
        // Real picture and sound data, online and offline alike: the service stores what
        // arrives, and the offline store writes such data as files of its own naming.
        Utils::JsonUtil::TextMap map = {
            {"text", a->GetText()}, {"base64_icon", a->PicturePayload()}, {"base64_audio", a->SoundPayload()}};
        (a->isCorrect ? data.correctAnswers : data.incorrectAnswers).push_back(std::move(map));
    }
    return data;
}

QuestionRowContent QuestionItem::Content() const {
    QuestionRowContent content;
    content.text = textField ? textField->text() : std::string();
    for (const auto& a : answerItems) {
        if (a) content.answerTexts.push_back(a->GetText());
    }
    content.hasImage = hasImage;
    return content;
}

void QuestionItem::OnImageAdded(std::shared_ptr<engine::media::Sprite> sprite) {
    // A null sprite leaves the present picture alone. The popup and FillQuestionItem both hand
    // pictures over here, and itemSprite is what GetQuestionData later encodes.
    if (!sprite) return;
    itemSprite = std::move(sprite);
    hasImage = true;
    if (imageThumbnail) {
        imageThumbnail->SetSprite(itemSprite);
        imageThumbnail->preserveAspect = true;
        imageThumbnail->gameObject()->SetActive(true);
    }
}

void QuestionItem::OnImageImporterClicked() {
    if (!imageImporterPopup) return;
    // The row goes in twice: as the picture's holder and as the component whose Ref tells the
    // popup that the row still exists. Without a button the popup lines up with the row itself.
    imageImporterPopup->Open(this, this, imageImporterButton ? imageImporterButton->gameObject() : gameObject());
}

void QuestionItem::OnDelete() {
    // The listener is told first, while the row can still be read.
    if (OnDeleteQuestion) OnDeleteQuestion(this);
    engine::Object::Destroy(gameObject());
}

}  // namespace ZeltorKorvo::Panels
