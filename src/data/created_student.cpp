/*
 * Digs the first account out of a reply step by step, testing each JSON type before reading the
 * value, so an unexpected shape ends in nullopt. The emptiness test on the array must come before
 * front(), which needs an element.
 */
#include "src/data/created_student.h"

#include "engine/json/json_text.h"

namespace ZeltorKorvo::Models {

std::optional<CreatedStudent> CreatedStudent::FromReply(std::string_view text) {
    const auto json = engine::json::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    const auto students = json->find("students");
    if (students == json->end() || !students->is_array() || students->empty()) return std::nullopt;
    const auto& first = students->front();
    if (!first.is_object()) return std::nullopt;
    CreatedStudent account;
    const auto id = first.find("id");
    // The id is optional: when it is missing or not an integer it stays 0, and the account is
    // still returned if both texts are there.
    if (id != first.end() && id->is_number_integer()) account.id = id->get<std::int32_t>();
    const auto username = first.find("username");
    const auto password = first.find("password");
    if (username == first.end() || !username->is_string() || password == first.end() || !password->is_string()) {
        return std::nullopt;
    }
    account.username = username->get<std::string>();
    account.password = password->get<std::string>();
    if (account.username.empty() || account.password.empty()) return std::nullopt;
    return account;
}

}  // namespace ZeltorKorvo::Models
