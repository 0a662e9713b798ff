#pragma once

#include <string>
#include <string_view>

#include "engine/net/form_encoding.h"

namespace ZeltorKorvo::Web {

// The fields of a url-encoded form body, in the order they were added; a name appears
// at most once (adding a name again replaces its value in place).
class PostData {
public:
    PostData() = default;

    void AddField(std::string_view name, std::string_view value);
    void RemoveField(std::string_view name);
    bool HasField(std::string_view name) const;
    // The value of a field, or "" when absent.
    std::string GetField(std::string_view name) const;

    // Logs each field (secret values left out) and gives the url-encoded bytes.
    std::string GetPostData() const;

    const engine::net::FormFields& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

private:
    engine::net::FormFields fields_;
};

}  // namespace ZeltorKorvo::Web
