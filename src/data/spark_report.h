/*
 * Declares the records a teacher's spark report is read into, and the regrouped form screens can
 * walk item by item. SparkData::Parse turns the reply text into five separate maps;
 * SimplifiedSparkData::Create then goes through the keys of `data` and gathers what the five maps
 * hold for each into one item. Nested records such as SparkResource and UserData2 are held by
 * value. ReflectionsData stands apart and is built straight from the text of its own reply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "src/data/assignment_records.h"
#include "src/data/model.h"
#include "src/data/ordered_map.h"
#include "src/data/resource_report.h"
#include "src/data/score_records.h"

namespace ZeltorKorvo::Models {

// The user record of the teacher's spark report.
struct UserData2 {
    std::int32_t id = 0;
    std::string firstname;
    std::string lastname;
    std::string username;
    std::string new_avatar;
    std::int32_t group_id = 0;
    std::string group;
    std::int32_t grade_id = 0;
    std::string grade;
};
// Repeats the members of the struct by name, so a member added above has to be added here too
// before the macro can see it.
ZK_RECORD(UserData2, id, firstname, lastname, username, new_avatar, group_id, group, grade_id, grade)

// The answer record of the question editor; it carries no fields.
struct Answer1 {};
ZK_RECORD(Answer1)

struct Question1 {
    std::int32_t id = 0;
    std::string created_at;
    std::string updated_at;
    std::string question_image;
    std::string question_sound;
    std::string title;
    std::string description;
    std::int32_t order = 0;
    std::string correct_message;
    std::string incorrect_message;
    // Answer1 has no members, so the one thing this vector can tell is how many answers there are.
    std::vector<Answer1> answers;
    std::int32_t answer_ttype_id = 0;
    std::int32_t difficulty_level_id = 0;
};
ZK_RECORD(Question1, id, created_at, updated_at, question_image, question_sound, title, description, order,
          correct_message, incorrect_message, answers, answer_ttype_id, difficulty_level_id)

struct SparkResource {
    std::int32_t id = 0;
    std::string created_at;
    std::string updated_at;
    UserData2 user;
    std::string type_name;
    std::string title;
    std::string description;
    std::int32_t language_id = 0;
    std::int32_t order = 0;
    std::string icon;
    // The counts are unsigned: taking a larger count from a smaller one wraps round to a huge
    // number instead of going below 0.
    std::uint32_t view_count = 0;
    std::uint32_t highfive_count = 0;
    bool has_highfive = false;
    std::string game;
    bool is_winner = false;
    std::string complete_date;
    std::string message;
    std::uint32_t reflection_count = 0;
    std::vector<ResourceV2> related_resources;
    std::int32_t score = 0;
    std::vector<Question1> question_answer;
    ResourceStatus2 status_obj;
};
ZK_RECORD(SparkResource, id, created_at, updated_at, user, type_name, title, description, language_id, order, icon,
          view_count, highfive_count, has_highfive, game, is_winner, complete_date, message, reflection_count,
          related_resources, score, question_answer, status_obj)

struct AssignmentUserData {
    std::int32_t myclass = 0;
    std::string assignment_title;
    std::string date;
    std::string message;
    std::string assignment_type;
    std::string assignment_date;
    std::int32_t assignment_type_id = 0;
    // A bare number beside the full record in user_obj; nothing in the struct keeps the two in
    // step.
    std::int32_t user = 0;
    UserData2 user_obj;
    SparkResource resource;
};
ZK_RECORD(AssignmentUserData, myclass, assignment_title, date, message, assignment_type, assignment_date,
          assignment_type_id, user, user_obj, resource)

struct GameType : Model {
    std::string name;
    std::string summary;
    std::string summary_en;
    std::string summary_es;
    std::string summary_pt;
    std::string description;
    std::string description_en;
    std::string description_es;
    std::string description_pt;
};
// id, created_at and updated_at are not declared in GameType but come from Model; the list has to
// name inherited members as well as its own.
ZK_RECORD(GameType, id, created_at, updated_at, name, summary, summary_en, summary_es, summary_pt, description,
          description_en, description_es, description_pt)

// The teacher's spark report, keyed by assignment key.
struct SparkData {
    OrderedMap<std::int32_t> total_count;
    OrderedMap<std::int32_t> complete_count;
    OrderedMap<GameType> game_type;
    // Decides which items Create makes: a key found only in the other four maps yields none.
    OrderedMap<std::vector<AssignmentUserData>> data;
    OrderedMap<std::string> assignment_type;

    // nullopt when the text is not a JSON object; a missing member gives an empty map.
    static std::optional<SparkData> Parse(std::string_view text);
};

// The defaults double as the mark of a missing part. A key with 12 in total_count and no entry in
// complete_count gives totalCount 12 and completeCount 0, which looks the same as a real count of
// 0.
struct SimplifiedSparkDataItem {
    std::string assignmentType;
    std::int32_t completeCount = 0;
    std::vector<AssignmentUserData> data;
    GameType gameType;
    std::int32_t totalCount = 0;
};

struct SimplifiedSparkData {
    OrderedMap<SimplifiedSparkDataItem> items;

    // One item per key of `data`; a key missing from another map leaves that part at
    // its default.
    static SimplifiedSparkData Create(const SparkData& sparkData);
};

// The version-2 reflections reply: the entries of its "comment" object.
struct ReflectionsData {
    // The keys are text, so a lookup for one user compares with a string such as "85322", not with
    // a number.
    OrderedMap<UserReflection> reflections;

    // nullopt when the reply has no "comment" object.
    static std::optional<ReflectionsData> Create(std::string_view text);
};

}  // namespace ZeltorKorvo::Models
