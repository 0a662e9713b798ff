/*
 * Holds the records of learning resources as the service exchanges them: a Resource holds its
 * questions, and each Question its answers. A ZK_RECORD line after a record lists the members that
 * belong to its JSON form, including those inherited from Model, so a new member needs a place in
 * that list too. Types held by value are defined before their holders.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"

namespace engine::media {
// Declarations are enough here, because Answer holds these types only through shared_ptr.
class Texture2D;
class AudioClip;
}  // namespace engine::media

namespace ZeltorKorvo::Models {

// Publication status values of Resource::status.
struct ResourceStatus {
    // Plain numbers rather than an enum, so they compare directly with Resource::status. They
    // start at 1; a status of 0, the default there, matches none of them.
    static constexpr std::uint32_t Draft = 1;
    static constexpr std::uint32_t UnderReview = 2;
    static constexpr std::uint32_t Approved = 3;
    static constexpr std::uint32_t Public = 4;
    static constexpr std::uint32_t Rejected = 5;
    static constexpr std::uint32_t AdminUnderReview = 6;
};

// Where the app keeps a copy of a resource; stored as its number.
enum class ResourceLocalStatus : std::int32_t {
    // Renumbering would change the meaning of copies already saved.
    online = 0,
    downloaded = 1,
    createdOffline = 2,
};
std::string ToString(ResourceLocalStatus status);
void PrintTo(ResourceLocalStatus status, std::ostream* os);

struct Answer : Model {
    std::string text;
    std::string icon;
    bool is_correct = false;
    std::string sound;
    // Chosen in the editor; never sent by the service and never written.
    std::shared_ptr<engine::media::Texture2D> _spriteIcon;
    std::shared_ptr<engine::media::AudioClip> _audioClip;
};
// _spriteIcon and _audioClip are left out, so a freshly read Answer has them null until something
// sets them.
ZK_RECORD(Answer, id, created_at, updated_at, text, icon, is_correct, sound)

struct Question : Model {
    std::string type;
    std::string difficulty_level;
    std::string incorrect_message;
    std::string question_sound;
    std::string title;
    std::uint32_t resource = 0;
    std::uint32_t old_id = 0;
    std::uint32_t order = 0;
    std::string question_image;
    std::uint32_t answer_type = 0;
    std::string description;
    std::vector<Answer> answer;
};
// The answers are nested within their question and use Answer's own record above.
ZK_RECORD(Question, id, created_at, updated_at, type, difficulty_level, incorrect_message, question_sound, title,
          resource, old_id, order, question_image, answer_type, description, answer)

struct SearchGameGradeData {
    std::uint32_t id = 0;
    std::int32_t language = 0;
    std::string name;
    std::string name_en;
    std::string name_es;
    std::string name_spanish;
    std::uint32_t old_id = 0;
    std::int32_t order = 0;
};
ZK_RECORD(SearchGameGradeData, id, language, name, name_en, name_es, name_spanish, old_id, order)

struct SearchGameSubjectData {
    std::uint32_t id = 0;
    std::uint32_t old_id = 0;
    std::string name;
    std::string name_spanish;
};
ZK_RECORD(SearchGameSubjectData, id, old_id, name, name_spanish)

// One learning resource with its questions.
struct Resource : Model {
    std::string title;
    std::uint32_t hifive_count = 0;
    std::uint32_t order = 0;
    std::uint32_t total_comments = 0;
    // Held by value, so a resource without a subject has one with id 0 and empty names rather than
    // a null.
    SearchGameSubjectData subject;
    std::uint32_t old_id = 0;
    std::uint32_t user = 0;
    std::string exercise_type;
    std::string resource_image;
    std::string exercise_code;
    std::string approval_user;
    std::string career;
    std::uint32_t views = 0;
    bool assigned = false;
    // Takes the numbers of ResourceStatus; where the copy is kept is a separate matter, in
    // resourceStatus below. An approved resource that was downloaded has status 3 and
    // resourceStatus 1.
    std::uint32_t status = 0;
    std::string benchmark;
    bool featured = false;
    std::string grade_subject;
    std::string printable_type;
    std::uint32_t game = 0;
    bool is_vr = false;
    std::string creator_avatar;
    std::uint32_t bank_featured_order = 0;
    std::string description;
    std::string video_type;
    bool user_hifive = false;
    bool active = false;
    std::string creator_username;
    std::uint32_t language = 0;
    SearchGameGradeData grade;
    std::string standard;
    std::string creator_role;
    std::string skill;
    std::uint32_t career_featured_order = 0;
    std::string type;
    std::string sound;
    std::string Error;
    std::string resource_audio;
    std::string due_date;
    std::string assigned_by;
    std::string message;
    std::int32_t sparkID = 0;
    std::vector<Question> questions;
    ResourceLocalStatus resourceStatus = ResourceLocalStatus::online;
};

// Shared by Resource and ReflectionResource, whose record adds comments to the same list. A member
// added to Resource goes in here once and reaches both records.
#define ZK_RESOURCE_FIELDS                                                                                     \
    id, created_at, updated_at, title, hifive_count, order, total_comments, subject, old_id, user, exercise_type, \
        resource_image, exercise_code, approval_user, career, views, assigned, status, benchmark, featured,       \
        grade_subject, printable_type, game, is_vr, creator_avatar, bank_featured_order, description, video_type, \
        user_hifive, active, creator_username, language, grade, standard, creator_role, skill,                    \
        career_featured_order, type, sound, Error, resource_audio, due_date, assigned_by, message, sparkID,       \
        questions, resourceStatus
ZK_RECORD(Resource, ZK_RESOURCE_FIELDS)

// A page of resources; `count` is the number the whole query finds.
struct ResourceList {
    std::vector<Resource> Resources;
    // Not the size of Resources: a query that finds 20 in pages of 8 gives count 20 with 8
    // entries.
    std::int32_t count = 0;
};
ZK_RECORD(ResourceList, Resources, count)

// The reply of creating or editing a resource and of editing a question.
struct GameReturnData {
    std::uint32_t resource_id = 0;
    std::string Error;
};
ZK_RECORD(GameReturnData, resource_id, Error)

}  // namespace ZeltorKorvo::Models
