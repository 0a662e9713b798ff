#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zeltor::service {

// Reads JSON text into a value while counting how deep arrays and objects nest, and stops at
// once when they nest deeper than the limit, so that a hostile body costs neither time nor
// memory beyond the limit. The app never nests deeper than 512.
class JsonBuilder {
public:
    static constexpr size_t kMaxDepth = 512;

    // The value; nullopt when the text is not JSON or nests too deep.
    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text, size_t maxDepth = kMaxDepth);

    // True when the start of a JSON text already opens more than maxDepth arrays and
    // objects, whatever follows: the whole text would be refused for its depth.
    [[nodiscard]] static bool PrefixNestsTooDeep(std::string_view prefix, size_t maxDepth = kMaxDepth);

    using Json = nlohmann::json;
    explicit JsonBuilder(size_t maxDepth) : maxDepth_(maxDepth) {}

    // The reader's callbacks; false stops reading.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t) { return Open(Json::object()); }
    bool key(Json::string_t& name);
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool TooDeep() const { return tooDeep_; }

private:
    template <typename Value>
    bool Put(Value&& value) {
        Slot() = Json(std::forward<Value>(value));
        return true;
    }
    Json& Slot();
    bool Open(Json container);
    bool Close();

    size_t maxDepth_;
    bool tooDeep_ = false;
    Json root_;
    std::vector<Json*> open_;
    Json* keySlot_ = nullptr;
};

}  // namespace zeltor::service
