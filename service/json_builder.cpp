/*
 * Builds a JSON value from the parser's events, keeping a stack of pointers to the containers
 * still open. Slot gives each finished value its place: the root, a new array element or the
 * member the last key named. A container opened beyond the limit stops the parse at once.
 */
#include "service/json_builder.h"

namespace zeltor::service {

std::optional<nlohmann::json> JsonBuilder::Parse(std::string_view text, size_t maxDepth) {
    JsonBuilder builder(maxDepth);
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                        true);
    if (!ok || builder.tooDeep_ || !builder.open_.empty()) return std::nullopt;
    return std::move(builder.root_);
}

nlohmann::json& JsonBuilder::Slot() {
    if (open_.empty()) return root_;
    Json& top = *open_.back();
    if (top.is_array()) {
        // Growing the array may move its elements, but no pointer on the stack refers to them: an
        // earlier child container is closed before its next sibling arrives.
        top.push_back(nullptr);
        return top.back();
    }
    return *keySlot_;
}

bool JsonBuilder::key(Json::string_t& name) {
    // A repeated key finds the same member again, so its last value wins.
    keySlot_ = &(*open_.back())[name];
    return true;
}

bool JsonBuilder::Open(Json container) {
    // With a limit of 2, "[[[" stops at the third bracket, before anything is stored for it.
    if (open_.size() >= maxDepth_) {
        tooDeep_ = true;
        return false;
    }
    Json& slot = Slot();
    slot = std::move(container);
    open_.push_back(&slot);
    return true;
}

bool JsonBuilder::Close() {
    open_.pop_back();
    return true;
}

bool JsonBuilder::PrefixNestsTooDeep(std::string_view prefix, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : prefix) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace zeltor::service
