/*
 * Signs in at start, then sends one create request per button press, with numbered titles that
 * tell the test records apart. CreateGame's reply supplies the resource id that AddQuestion sends
 * along, so a game comes first. Both methods log an error and return when Start found no web
 * client.
 */
#include "src/devtools/create_words_test.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "src/data/resource.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::DevTools {

void CreateWordsTest::Start() {
    webAPI = Web::WebAPI::Instance();
    if (!webAPI) {
        engine::Log::Error("CreateWordsTest: no web client; the scene needs the hub object");
    } else {
        // Only the kept tokens matter; failures take the web client's general path.
        webAPI->Login(username, password, [](const Models::LoginData&) {});
    }
    // Falls back to 0 when nothing is stored; after games 0 to 2 were created, the next run starts
    // at 3.
    index = engine::Prefs::Current().GetInt(kIndexKey, 0);
}

void CreateWordsTest::CreateGame() {
    if (!webAPI) {
        engine::Log::Error("CreateWordsTest.CreateGame: no web client");
        return;
    }
    Web::GameData data;
    data.title = "Game title " + std::to_string(index);
    data.description = "description";
    data.languageID = 1;
    data.gradeID = 0;
    data.subjectID = 0;
    data.appTypeID = "5";
    data.gameID = kLetterhiveGameId;
    engine::Ref<CreateWordsTest> self(this);
    webAPI->CreateGame(data, [self](const Models::GameReturnData& reply) {
        // The reply may arrive after the component is gone.
        if (!self) return;
        self->resourceID = static_cast<int>(reply.resource_id);
        // Counted up only on a reply, so a failed request leaves the number for the next press.
        ++self->index;
        engine::Prefs::Current().SetInt(kIndexKey, self->index);
        engine::Prefs::Current().Flush();
    });
}

void CreateWordsTest::AddQuestion() {
    if (!webAPI) {
        engine::Log::Error("CreateWordsTest.AddQuestion: no web client");
        return;
    }
    Web::QuestionData question;
    question.title = "question " + std::to_string(questionIndex);
    question.description = "description ";
    question.gameID = kLetterhiveGameId;
    // Unlike CreateGame, the number advances on sending, without waiting for the reply.
    webAPI->CreateQuestion(resourceID, question, [] {});
    ++questionIndex;
}

}  // namespace ZeltorKorvo::DevTools
