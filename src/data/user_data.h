#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"

namespace ZeltorKorvo::Models {

// The token reply of the sign-in and refresh requests.
struct LoginData {
    std::string access_token;
    std::int32_t expires_in = 0;
    std::string refresh_token;
    std::string scope;
    std::string token_type;
};
ZK_RECORD(LoginData, access_token, expires_in, refresh_token, scope, token_type)

struct Career {
    std::string name;
};
ZK_RECORD(Career, name)

struct SchoolUserData {
    std::int32_t id = 0;
    std::string prek_assesment_type;
};
ZK_RECORD(SchoolUserData, id, prek_assesment_type)

// The signed-in user's record, and the user entries of other replies.
struct UserData : Model {
    std::string school_name;
    std::int32_t user = 0;
    std::string grade;
    bool is_superuser = false;
    std::int32_t birth_year = 0;
    std::string twitter_access;
    std::string birth_day;
    std::string contactme_by;
    std::string username;
    std::string track;
    std::string why_interested;
    std::string message_to_learners;
    std::string error;
    std::string mobile;
    std::string group;
    std::int32_t old_id = 0;
    std::string last_name;
    std::string bio;
    std::string district_name;
    std::string date_joined;
    bool is_staff = false;
    std::int32_t gender = 0;
    std::string representing_organization;
    std::string last_login;
    std::string twitter_name;
    std::string language;
    bool is_active = false;
    std::string organization;
    std::int32_t salutation = 0;
    std::string email;
    std::string referral;
    std::string facebook_token;
    std::string avatar;
    std::string twitter_access_secret;
    std::string old_group_name;
    std::string cover;
    std::string first_name;
    std::string firstname;
    std::string lastname;
    std::int32_t access_type = 0;
    std::string new_avatar;
    Career career;
    std::vector<SchoolUserData> schools;

    // A copy without the third-party secrets ("facebook_token", "twitter_access",
    // "twitter_access_secret"): what may be written to disk.
    UserData WithoutThirdPartySecrets() const;
};
ZK_RECORD(UserData, id, created_at, updated_at, school_name, user, grade, is_superuser, birth_year,
          twitter_access, birth_day, contactme_by, username, track, why_interested, message_to_learners, error,
          mobile, group, old_id, last_name, bio, district_name, date_joined, is_staff, gender,
          representing_organization, last_login, twitter_name, language, is_active, organization, salutation,
          email, referral, facebook_token, avatar, twitter_access_secret, old_group_name, cover, first_name,
          firstname, lastname, access_type, new_avatar, career, schools)

// The body of a refused token request.
struct LoginError {
    std::string error_description;
    std::string error;
};
ZK_RECORD(LoginError, error_description, error)

// The body of a failed registration as the screen UI reads it.
struct JsonError {
    std::string message;
};
ZK_RECORD(JsonError, message)

}  // namespace ZeltorKorvo::Models
