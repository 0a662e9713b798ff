#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"
#include "src/data/resource.h"
#include "src/data/post_data.h"

namespace ZeltorKorvo::Models {

// The result of one finished game.
struct GeneralScore : Model {
    std::int32_t number_of_questions = 0;
    std::int32_t number_of_correct_answers = 0;
    std::int32_t score = 0;

    // "number_of_questions", "number_of_correct_answers", "score", in decimal.
    Web::PostData ToPostData() const;
};
ZK_RECORD(GeneralScore, id, created_at, updated_at, number_of_questions, number_of_correct_answers, score)

// One leaderboard row.
struct Scores : Model {
    std::string user;
    std::int32_t score = 0;

    // The other row's score minus this one's (1 without another row), so that an
    // ascending sort puts the highest score first.
    std::int32_t CompareTo(const Scores* other) const;
};
ZK_RECORD(Scores, id, created_at, updated_at, user, score)

struct ScoreResult {
    std::string result;
    std::string error;
    std::vector<Scores> scores;
};
ZK_RECORD(ScoreResult, result, error, scores)

struct Reflection {
    std::string image;
    std::string username;
    std::int32_t user = 0;
    std::int32_t resource = 0;
    std::string comment;
    std::int32_t id = 0;
};
ZK_RECORD(Reflection, image, username, user, resource, comment, id)

struct ReflectionResource : Resource {
    std::vector<Reflection> comments;
};
ZK_RECORD(ReflectionResource, ZK_RESOURCE_FIELDS, comments)

struct ReflectionResources {
    std::string error;
    ReflectionResource resource;
};
ZK_RECORD(ReflectionResources, error, resource)

struct VirtualDollarsData {
    std::string message;
    std::int32_t balance = 0;
    std::int32_t new_balance = 0;
    std::string Error;
};
ZK_RECORD(VirtualDollarsData, message, balance, new_balance, Error)

struct EbookPagesData {
    std::int32_t pages_read = 0;
};
ZK_RECORD(EbookPagesData, pages_read)

// One school of the school search.
struct SchoolData {
    std::int32_t id = 0;
    std::string name;
    std::string country;
    std::string city;
    std::string state;
};
ZK_RECORD(SchoolData, id, name, country, city, state)

struct SchoolList {
    std::int32_t count = 0;
    std::vector<SchoolData> schools;
    std::string error;
};
ZK_RECORD(SchoolList, count, schools, error)

// One student's entry of the version-2 reflections reply.
struct UserReflection {
    std::string completed_date;
    std::int32_t score = 0;
    std::int32_t id = 0;
    std::string comments;
};
ZK_RECORD(UserReflection, completed_date, score, id, comments)

}  // namespace ZeltorKorvo::Models
