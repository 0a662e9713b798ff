// The screen UI's resource editor without the app: the per-game shapes, the save checks,
// an edited resource's record and the questions the adapter builds from it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/authoring/screens/configure_question_forms.h"
#include "src/authoring/screens/create_resource_adapter.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/ui/ui_layout.h"
#include "engine/media/audio_clip.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
constexpr int kNoLimit = QuestionConfiguration::kNoLimit;

// One expected row per game. The ranges include both ends, so 1, 1 means exactly one answer and 0,
// 0 means that none may be given.
struct ShapeCase {
    GameID game;
    // Checked against both the picture flag and the sound flag of a question, since the two agree
    // for the games listed.
    bool picture;
    int minRight, maxRight, minWrong, maxWrong;
    bool answerPictures;
    bool longAnswers;
    bool texts;
};

TEST(ConfigureQuestionFormsTest, EachGameGetsItsShapeFromTheSharedTable) {
    const std::vector<ShapeCase> cases = {
        {GameID::Kartlane, true, 1, 1, 1, 3, false, true, true},
        {GameID::Gulpfin, true, 1, kNoLimit, 1, kNoLimit, false, true, true},
        {GameID::peekaroo, false, 0, 0, 0, 0, false, true, true},
        {GameID::noosle, true, 1, 1, 0, 0, false, true, true},
        {GameID::burstly, true, 1, 1, 1, kNoLimit, true, true, true},
        {GameID::wobbler, false, 1, kNoLimit, 1, kNoLimit, false, true, true},
        {GameID::quizmore, true, 1, 1, 1, kNoLimit, false, true, true},
        {GameID::letterhive, true, 0, 0, 0, 0, false, true, true},
        {GameID::scribblet, true, 1, 1, 0, 0, false, false, true},
        {GameID::dashlo, true, 1, 1, 1, kNoLimit, false, true, true},
        {GameID::noGame, true, 1, 1, 1, kNoLimit, false, true, false},
        {GameID::tickrush, true, 1, 1, 1, kNoLimit, false, true, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(ZeltorKorvoGames::UI::Screens::ToString(c.game));
        const QuestionConfiguration q = ConfigureQuestionForms::GetConfigurationFromGameID(c.game);
        EXPECT_EQ(q.gameId, c.game);
        EXPECT_EQ(q.hasQuestionImage, c.picture);
        EXPECT_EQ(q.hasQuestionSound, c.picture);
        EXPECT_EQ(q.minCorrectAnswer, c.minRight);
        EXPECT_EQ(q.maxCorrectAnswer, c.maxRight);
        EXPECT_EQ(q.minWrongAnswer, c.minWrong);
        EXPECT_EQ(q.maxWrongAnswer, c.maxWrong);
        EXPECT_EQ(q.answerHasImage, c.answerPictures);
        EXPECT_EQ(q.hasLongAnswer, c.longAnswers);
        // Tests whether a caption exists, not its wording, so texts can be reworded without
        // touching the table.
        EXPECT_EQ(!q.createquestionTitle.empty(), c.texts);
        EXPECT_EQ(!q.questionName.empty(), c.texts);
    }
    // Word games have no answer texts; question games both kinds and the add captions.
    EXPECT_TRUE(ConfigureQuestionForms::GetConfigurationFromGameID(GameID::peekaroo).correctAnswerText.empty());
    EXPECT_FALSE(ConfigureQuestionForms::GetConfigurationFromGameID(GameID::quizmore).addIncorrectAnswerText.empty());
    EXPECT_TRUE(ConfigureQuestionForms::GetConfigurationFromGameID(GameID::noosle).incorrectAnswerText.empty());
}

// Lets the presenter run without a screen. ShowError and ShowMessage both append to the same list,
// in the order of the calls, and the title of a message is dropped.
class NullView : public ICreateResourceScreenView {
public:
    std::vector<std::string> errors;
    void ShowError(const std::string& error) override { errors.push_back(error); }
    void ShowCreateQuestions(std::shared_ptr<ResourceData>) override {}
    void ShowMessage(const std::string&, const std::string& message) override { errors.push_back(message); }
    void SetResourceData(const ResourceData&) override {}
    void ShowSpinner() override {}
    void HideSpinner() override {}
    void SetSubjects(const ZeltorKorvo::Models::GradeSubjectsList&) override {}
    void CloseQuestionsPopup() override {}
    void BackToPrevScreen() override {}
    void SetEditMode() override {}
    void SetCreateMode() override {}
    void OpenSubmitForAproval(int) override {}
    void SetActionsEnabled(bool) override {}
};

// Builds a question whose right answers come first, r0 onwards, followed by the wrong ones from
// w0. Wrong answer number j therefore sits at index right + j, which the adapter test below relies
// on when it attaches media. Sprite and sound start null and the id keeps its default.
SaveQuestionData Question(const std::string& text, int right, int wrong) {
    SaveQuestionData q;
    q.text = text;
    for (int i = 0; i < right; ++i) q.answers.push_back({"r" + std::to_string(i), true, nullptr, nullptr});
    for (int i = 0; i < wrong; ++i) q.answers.push_back({"w" + std::to_string(i), false, nullptr, nullptr});
    return q;
}

// Rows that break two rules at once fix the order of the checks: the first lacks both title and
// description and must report the description, and the one with subject -1 and no questions must
// report the questions.
TEST(CreateResourceScreenPresenterTest, TheChecksRunInOrderAndTheFirstFailureNamesItself) {
    NullView view;
    CreateResourceScreenPresenter presenter(&view);
    presenter.resourceData = std::make_shared<ResourceData>();
    struct Case {
        std::string title, description;
        GameID game;
        int grade, subject;
        std::vector<SaveQuestionData> questions;
        std::string expected;
    };
    // Answer limits are tried at their edges: Kartlane takes 1 to 3 wrong answers, so 4 is refused
    // and 3 passes. The question with an empty text has index 2 and is reported as No. 3, counting
    // from one. An empty expected text means that the record is accepted.
    const std::vector<Case> cases = {
        {"", "", GameID::quizmore, 1, 1, {Question("q", 1, 1)}, "description can't be null"},
        {"", "d", GameID::quizmore, 1, 1, {Question("q", 1, 1)}, "title can't be null"},
        {"t", "d", GameID::noGame, 1, 1, {Question("q", 1, 1)}, "game should be valid noGame"},
        {"t", "d", GameID::quizmore, -1, 1, {Question("q", 1, 1)}, "grade must be valid -1"},
        {"t", "d", GameID::quizmore, 1, -1, {}, "game must have questions"},
        {"t", "d", GameID::quizmore, 1, -2, {Question("q", 1, 1)}, "subject must be valid -2"},
        {"t", "d", GameID::quizmore, 1, 1, {Question("a", 1, 1), Question("b", 1, 1), Question("", 1, 1)},
         "Question/Word No. 3 can't be empty"},
        {"t", "d", GameID::peekaroo, 1, 1, {Question("w", 1, 0)}, "Question has more correct answers than expected"},
        {"t", "d", GameID::letterhive, 1, 1, {Question("w", 0, 1)}, "Question has more wrong answers than expected"},
        {"t", "d", GameID::quizmore, 1, 1, {Question("q", 0, 1)}, "Question has less correct answers than expected"},
        {"t", "d", GameID::quizmore, 1, 1, {Question("q", 1, 0)}, "Question has less wrong answers than expected"},
        {"t", "d", GameID::Kartlane, 1, 1, {Question("q", 1, 4)}, "Question has more wrong answers than expected"},
        {"t", "d", GameID::Kartlane, 1, 1, {Question("q", 1, 3)}, ""},
        {"t", "d", GameID::peekaroo, 1, 1, {Question("w", 0, 0)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ResourceData record;
        record.title = c.title;
        record.description = c.description;
        record.gameId = c.game;
        record.grade = c.grade;
        record.subjectId = c.subject;
        record.questions = c.questions;
        presenter.resourceData->gameId = c.game;
        EXPECT_EQ(presenter.Validate(record), c.expected);
    }
}

TEST(ResourceDataTest, AnEditedResourceKeepsItsAnswerOrderAndAnswerSounds) {
    ZeltorKorvoGames::Core::Resource resource;
    resource.id = 7;
    resource.gameID = GameID::quizmore;
    resource.language = 2;
    ZeltorKorvoGames::Core::Question question;
    question.questionID = 31;
    question.title = "Which?";
    // The fields are text, picture address, right or wrong, and sound address. One answer has a
    // picture, one a sound and one neither, so a mix-up between answers would show.
    question.answers.push_back({"first", "pic-1.png", true, "", nullptr, nullptr});
    question.answers.push_back({"second", "", false, "snd-2.wav", nullptr, nullptr});
    question.answers.push_back({"third", "", false, "", nullptr, nullptr});
    resource.questions.push_back(question);
    // Downloads answer later, in any order: here the picture after the sound.
    std::vector<std::function<void()>> later;
    ResourceData::MediaLoader loader;
    // The completion is copied into the queue instead of being called, so it outlives this call
    // and FromResource returns before any media has come.
    loader.picture = [&later](const std::string&, std::function<void(std::shared_ptr<engine::media::Sprite>)> done) {
        later.push_back([done] { done(ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::White(), "answer")); });
    };
    loader.sound = [&later](const std::string&, std::function<void(std::shared_ptr<engine::media::AudioClip>)> done) {
        // Sounds go to the front of the queue and pictures to the back, so the second answer's
        // sound arrives before the first answer's picture, whichever was requested first.
        later.insert(later.begin(), [done] { done(engine::media::AudioClip::Create("s", 10, 1, 44100)); });
    };
    auto record = ResourceData::FromResource(resource, loader);
    ASSERT_EQ(record->questions.size(), 1u);
    // The three answers must be in the record before any media arrives; a record that added
    // answers as their downloads finished would fail here.
    ASSERT_EQ(record->questions[0].answers.size(), 3u);
    for (auto& arrive : later) arrive();
    const auto& answers = record->questions[0].answers;
    EXPECT_EQ(answers[0].text, "first");
    EXPECT_NE(answers[0].sprite, nullptr);
    EXPECT_EQ(answers[1].text, "second");
    EXPECT_NE(answers[1].audio, nullptr);
    EXPECT_EQ(answers[2].text, "third");
    EXPECT_EQ(record->language, 2);
    EXPECT_EQ(record->gameId, GameID::quizmore);
    EXPECT_EQ(record->resourceId, 7);
}

TEST(CreateResourceAdapterTest, QuestionsCarryTheirPlaceTheGameAndEveryAnswerInOrder) {
    ResourceData record;
    record.gameId = GameID::burstly;
    record.questions.push_back(Question("first", 1, 1));
    // One right and two wrong answers give the indexes r0 = 0, w0 = 1 and w1 = 2, so the sound
    // below goes to the right answer and the sprite to the second wrong one.
    SaveQuestionData second = Question("second", 1, 2);
    second.id = 40;
    second.answers[0].audio = engine::media::AudioClip::Create("a", 100, 1, 44100);
    second.answers[2].sprite = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::White(), "answer");
    record.questions.push_back(second);
    const auto q0 = CreateResourceAdapter::BuildQuestion(record, 0);
    const auto q1 = CreateResourceAdapter::BuildQuestion(record, 1);
    EXPECT_EQ(q0.order, 0);
    EXPECT_EQ(q1.order, 1);
    EXPECT_EQ(q0.gameID, 6);
    EXPECT_EQ(q1.gameID, 6);
    // The first question was given no id, so it counts as new; the second keeps its id 40.
    EXPECT_TRUE(q0.IsNewQuestion());
    EXPECT_EQ(q1.questionID, 40);
    ASSERT_EQ(q1.correctAnswers.size(), 1u);
    ASSERT_EQ(q1.incorrectAnswers.size(), 2u);
    // Looks a key up by walking the name and text pairs, and the first match wins. A missing key
    // gives (none), which keeps it apart from a key with an empty text.
    const auto value = [](const ZeltorKorvo::Utils::JsonUtil::TextMap& map, const std::string& key) {
        for (const auto& [name, text] : map) {
            if (name == key) return text;
        }
        return std::string("(none)");
    };
    // rfind with position 0 can match only at the start, so this is a prefix test: any other text
    // gives npos instead of 0.
    EXPECT_EQ(value(q1.correctAnswers[0], "base64_audio").rfind("base64", 0), 0u);
    EXPECT_EQ(value(q1.incorrectAnswers[0], "text"), "w0");
    EXPECT_EQ(value(q1.incorrectAnswers[1], "text"), "w1");
    EXPECT_EQ(value(q1.incorrectAnswers[1], "base64_icon").rfind("base64", 0), 0u);
    // An answer without a picture carries no icon key at all, rather than an empty one.
    EXPECT_EQ(value(q1.incorrectAnswers[0], "base64_icon"), "(none)");
}

}  // namespace
