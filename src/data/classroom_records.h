/*
 * Holds the records that class-room requests are read into: students with their grade and levels,
 * class rooms, class types and approvers. The small records come first because the larger ones
 * hold them by value, and a ZK_RECORD line after each struct names the members that belong to the
 * record. Records derived from Model list its id and time stamps there as well. Lists are wrapped
 * in a struct of their own, so that the array has a member name to be read under.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"
#include "src/data/user_data.h"

namespace ZeltorKorvo::Models {

struct KidGradeData {
    // The four names are separate texts and no getter chooses between them here, unlike
    // ClassesTypes; code that shows a grade has to pick one and cope with an empty one.
    std::string name;
    std::string name_es;
    std::string name_spanish;
    std::string name_en;
    std::int32_t id = 0;
    std::int32_t old_id = 0;
    std::int32_t order = 0;
    std::int32_t language = 0;
};
ZK_RECORD(KidGradeData, name, name_es, name_spanish, name_en, id, old_id, order, language)

struct KidLevelsData {
    // Numbers start at 0, so a level that was never filled in looks the same as a real 0.
    std::int32_t e_reading = 0;
    std::int32_t e_math = 0;
    std::int32_t id = 0;
    std::int32_t e_ela = 0;
    std::int32_t s_reading = 0;
    std::int32_t benchmark = 0;
    std::int32_t track = 0;
    std::int32_t s_ela = 0;
    std::int32_t student = 0;
    std::int32_t s_math = 0;
};
ZK_RECORD(KidLevelsData, e_reading, e_math, id, e_ela, s_reading, benchmark, track, s_ela, student, s_math)

// One student of a class. Several keys have other JSON types here than in UserData.
struct KidData {
    std::string firstname;
    // Unsigned here but signed in KidGradeData; comparing it with a signed id converts a negative
    // value to a large positive one.
    std::uint32_t old_id = 0;
    std::int32_t id = 0;
    // Text here, while the grade's own language below is a number, so the two cannot be compared
    // directly.
    std::string language;
    std::string referral;
    std::string organization;
    std::int32_t group = 0;
    std::string lastname;
    std::string twitter_name;
    std::string facebook_token;
    std::string representing_organization;
    std::string access_type;
    std::int32_t user = 0;
    std::int32_t birth_year = 0;
    std::string gender;
    std::string username;
    std::string twitter_access;
    std::string mobile;
    std::int32_t track = 0;
    std::string avatar;
    std::string school_name;
    std::string why_interested;
    std::string old_group_name;
    std::string birth_day;
    std::string salutation;
    std::string district_name;
    std::string twitter_access_secret;
    std::string contactme_by;
    std::string message_to_learners;
    std::string bio;
    std::string cover;
    // Held by value, so both nested records exist for every student; without data they keep empty
    // names and zeros, and there is no null to test for.
    KidGradeData grade;
    KidLevelsData student_levels;
};
ZK_RECORD(KidData, firstname, old_id, id, language, referral, organization, group, lastname, twitter_name,
          facebook_token, representing_organization, access_type, user, birth_year, gender, username, twitter_access,
          mobile, track, avatar, school_name, why_interested, old_group_name, birth_day, salutation, district_name,
          twitter_access_secret, contactme_by, message_to_learners, bio, cover, grade, student_levels)

// A class room; the student-list request gives one whose students are the class's.
struct ClassData : Model {
    std::string name;
    std::string description;
    // The type as text; ClassroomData and CreateClassData carry a number for it instead.
    std::string type;
    std::string icon;
    // Owned by the class room, so copying a ClassData copies every student with it.
    std::vector<KidData> students;
};
ZK_RECORD(ClassData, id, created_at, updated_at, name, description, type, icon, students)

struct ClassListData {
    std::vector<ClassData> classes;
};
ZK_RECORD(ClassListData, classes)

struct ClassRreceivedData {
    std::int32_t id = 0;
    std::string name;
};
ZK_RECORD(ClassRreceivedData, id, name)

// The reply of class creation.
struct ClassRreceivedDataList {
    // A single object, although the type's name says list.
    ClassRreceivedData Class;
};
ZK_RECORD(ClassRreceivedDataList, Class)

struct ClassesTypes : Model {
    std::string name;
    std::string name_es;

    // name_es when the code is exactly "es", else name.
    const std::string& GetName(std::string_view language) const;
};
ZK_RECORD(ClassesTypes, id, created_at, updated_at, name, name_es)

// The class-room types; the service's bare array is read under the key "classes".
struct ClassesTypesList {
    std::vector<ClassesTypes> classes;
};
ZK_RECORD(ClassesTypesList, classes)

// The users who may approve a student's resource.
struct Approvers {
    // The two lists are kept apart and nothing here removes duplicates between them; code that
    // offers all approvers has to go through both.
    std::vector<UserData> Teachers;
    std::vector<UserData> Parents;
};
ZK_RECORD(Approvers, Teachers, Parents)

}  // namespace ZeltorKorvo::Models
