/*
 * Translates resources in both directions between the service's record and the screen's record,
 * including nested questions and answers, whose order is kept. The work is plain copying except
 * for the game id, which goes through GameTypeConverter, and the local status, which goes through
 * the two status methods at the end. The two records do not hold the same fields, so a round trip
 * can lose data. A field added to either record has to be added to both directions by hand.
 */
#include "src/core/resource_converter.h"

#include <sstream>

#include "engine/core/log.h"
#include "src/core/app_settings.h"
#include "src/data/game_type_converter.h"

namespace ZeltorKorvoGames {

namespace {

using Old = ZeltorKorvo::Models::ResourceLocalStatus;
using New = Core::ResourceCreationStatus;
using UI::Screens::GameTypeConverter;

}  // namespace

Core::Resource ResourceConverter::ConvertToNewResource(const ZeltorKorvo::Models::Resource& resource) {
    Core::Resource out;
    // The record keeps the game as a bare number. The cast only gives it the enum type and checks
    // no range, so a number without an enumerator reaches GetGames as it is.
    out.gameID = GameTypeConverter::GetGames(static_cast<APIGameIDs>(resource.game));
    out.id = resource.id;
    out.title = resource.title;
    out.description = resource.description;
    out.views = resource.views;
    out.status = resource.status;
    out.sparkID = resource.sparkID;
    out.language = resource.language;
    out.dueDate = resource.due_date;
    out.imageURL = resource.resource_image;
    out.soundURL = resource.sound;
    out.hi5Count = resource.hifive_count;
    out.userHifive = resource.user_hifive;
    out.reflectionCount = resource.total_comments;
    out.creatorUsername = resource.creator_username;
    out.creatorAvatar = resource.creator_avatar;
    out.creationStatus = ConvertToNewCreationStatus(resource.resourceStatus);
    for (const auto& question : resource.questions) {
        Core::Question q;
        q.questionID = question.id;
        q.answerType = question.answer_type;
        q.description = question.description;
        q.questionImageURL = question.question_image;
        q.questionSoundURL = question.question_sound;
        q.title = question.title;
        q.difficultyLevel = question.difficulty_level;
        q.incorrectMessage = question.incorrect_message;
        q.resource = question.resource;
        q.type = question.type;
        for (const auto& answer : question.answer) {
            // Values are placed by position, so they depend on the order in which Core::Answer
            // declares its members; reordering them there changes what is filled here. The last
            // two pointers start out null because the service's answer supplies only the first
            // four values.
            q.answers.push_back(Core::Answer{answer.text, answer.icon, answer.is_correct, answer.sound, nullptr, nullptr});
        }
        out.questions.push_back(std::move(q));
    }
    return out;
}

ZeltorKorvo::Models::Resource ResourceConverter::ConvertToOldResource(const Core::Resource& resource) {
    // The type id comes from a freshly built AppSettings, not from the running app's settings. A
    // caller that holds the live settings should use the overload with appTypeID.
    return ConvertToOldResource(resource, ZeltorKorvo::Web::AppSettings{}.appTypeID);
}

ZeltorKorvo::Models::Resource ResourceConverter::ConvertToOldResource(const Core::Resource& resource,
                                                                      std::uint32_t appTypeID) {
    ZeltorKorvo::Models::Resource out;
    out.game = static_cast<std::uint32_t>(GameTypeConverter::GetGameIDs(resource.gameID));
    out.id = resource.id;
    out.title = resource.title;
    out.description = resource.description;
    out.views = resource.views;
    out.status = resource.status;
    out.sparkID = resource.sparkID;
    out.due_date = resource.dueDate;
    out.resource_image = resource.imageURL;
    out.hifive_count = resource.hi5Count;
    out.user_hifive = resource.userHifive;
    out.total_comments = resource.reflectionCount;
    out.creator_username = resource.creatorUsername;
    out.creator_avatar = resource.creatorAvatar;
    // The number becomes text here, so 7 is stored as "7". The opposite conversion does not read
    // assigned_by back.
    out.assigned_by = std::to_string(resource.assignedBy);
    out.sound = resource.soundURL;
    out.resourceStatus = ConvertToOldCreationStatus(resource.creationStatus);
    out.subject = {};
    out.grade = {};
    out.type = std::to_string(appTypeID);
    // Language is carried over in both directions, unlike subject and grade, which are cleared
    // above.
    out.language = resource.language;
    for (const auto& question : resource.questions) {
        ZeltorKorvo::Models::Question q;
        q.id = question.questionID;
        q.answer_type = question.answerType;
        q.description = question.description;
        q.question_image = question.questionImageURL;
        q.question_sound = question.questionSoundURL;
        q.title = question.title;
        q.difficulty_level = question.difficultyLevel;
        q.incorrect_message = question.incorrectMessage;
        q.resource = question.resource;
        q.type = question.type;
        for (const auto& answer : question.answers) {
            ZeltorKorvo::Models::Answer a;
            a.text = answer.text;
            a.icon = answer.iconURL;
            a.is_correct = answer.isCorrect;
            a.sound = answer.soundURL;
            q.answer.push_back(std::move(a));
        }
        out.questions.push_back(std::move(q));
    }
    return out;
}

Core::ResourceCreationStatus ResourceConverter::ConvertToNewCreationStatus(Old status) {
    engine::Log::Info("Convert to new creationo status: " + ZeltorKorvo::Models::ToString(status));
    // Several service statuses can fold into Server, so converting there and back keeps downloaded
    // and createdOffline but turns the others into online.
    switch (status) {
        case Old::downloaded: return New::LocalCopy;
        case Old::createdOffline: return New::LocalCreated;
        default: return New::Server;
    }
}

ZeltorKorvo::Models::ResourceLocalStatus ResourceConverter::ConvertToOldCreationStatus(New status) {
    // PrintTo writes to a stream rather than returning text, so the name is collected here for the
    // log line.
    std::ostringstream name;
    Core::PrintTo(status, &name);
    engine::Log::Info("Convert to old creationo status: " + name.str());
    // Mirrors the switch in ConvertToNewCreationStatus; a status added to one needs its pair in
    // the other, or it falls to the default.
    switch (status) {
        case New::LocalCopy: return Old::downloaded;
        case New::LocalCreated: return Old::createdOffline;
        default: return Old::online;
    }
}

}  // namespace ZeltorKorvoGames
