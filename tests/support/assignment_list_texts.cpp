/*
 * Reads an assignment list from JSON text, and builds a variant of such a text with one more row
 * marked as a spark.
 */
#include "tests/src/resources/assignment_list_texts.h"

#include <nlohmann/json.hpp>

#include "engine/json/record_io.h"

namespace resourcelisttest {

std::optional<ZeltorKorvo::Models::AssignmentListV2> AssignmentListFromText(const std::string& text) {
    return engine::json::FromJson<ZeltorKorvo::Models::AssignmentListV2>(text);
}

std::string WithSparkTaskCopy(const std::string& text, int count, int sparkId) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    // The count is written as given, not derived from the rows, which grow by one below.
    json["count"] = count;
    // A copy, so the first row keeps its own id.
    nlohmann::ordered_json spark = json["results"][0];
    spark["id"] = sparkId;
    spark["is_spark_assignment"] = true;
    json["results"].push_back(spark);
    return json.dump();
}

}  // namespace resourcelisttest
