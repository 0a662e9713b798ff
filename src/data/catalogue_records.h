#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"

namespace ZeltorKorvo::Models {

// One grade and subject pair.
struct GradeSubjects : Model {
    std::int32_t subject_id = 0;
    std::int32_t grade_id = 0;
    std::string subject_name;
    std::int32_t old_id = 0;
    std::string grade_name;
};
ZK_RECORD(GradeSubjects, id, created_at, updated_at, subject_id, grade_id, subject_name, old_id, grade_name)

// The service's bare array is read under the key "GradeSubjectList".
struct GradeSubjectsList {
    std::vector<GradeSubjects> GradeSubjectList;
};
ZK_RECORD(GradeSubjectsList, GradeSubjectList)

// One grade; `id` is the grade's id.
struct GradeSubjects2 : Model {
    std::string name;
    std::string label;
    std::string name_es;
    std::string name_spanish;

    // name_es when the code is exactly "es", else name.
    const std::string& GetName(std::string_view language) const;
};
ZK_RECORD(GradeSubjects2, id, created_at, updated_at, name, label, name_es, name_spanish)

struct GradeSubjectsList2 {
    std::vector<GradeSubjects2> GradeSubjectList;
};
ZK_RECORD(GradeSubjectsList2, GradeSubjectList)

struct GraphicsBankCategoryData : Model {
    std::string name;
    std::string icon;
    std::string name_es;
    std::string name_en;
    std::int32_t old_id = 0;
};
ZK_RECORD(GraphicsBankCategoryData, id, created_at, updated_at, name, icon, name_es, name_en, old_id)

// The service's bare array is read under the key "CategoryList".
struct GraphicsBankCategoryListData {
    std::vector<GraphicsBankCategoryData> CategoryList;
};
ZK_RECORD(GraphicsBankCategoryListData, CategoryList)

struct GraphicsBankData : Model {
    std::int32_t old_id = 0;
    std::string category;
    std::uint32_t user = 0;
    std::string name;
    std::string image;
};
ZK_RECORD(GraphicsBankData, id, created_at, updated_at, old_id, category, user, name, image)

struct GraphicsBankListData {
    std::vector<GraphicsBankData> Graphics;
};
ZK_RECORD(GraphicsBankListData, Graphics)

// A grade id that has resources.
struct ResourcesGrade : Model {
    std::int32_t resource_count = 0;
    std::string grade_name_es;
    std::string grade_name;
};
ZK_RECORD(ResourcesGrade, id, created_at, updated_at, resource_count, grade_name_es, grade_name)

struct ResourcesGradeList {
    std::vector<ResourcesGrade> results;
};
ZK_RECORD(ResourcesGradeList, results)

}  // namespace ZeltorKorvo::Models
