/*
 * Checks a UTF-8 domain name, hands it to libidn for conversion and turns the library's C buffer
 * and return code into a std::string or a reason.
 */
#include "engine/text/idna.h"

#include <idna.h>

#include <cstdlib>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace

std::optional<std::string> Idna::ToAscii(std::string_view domain, std::string* error) {
    if (!Utf8::IsValid(domain)) {
        SetError(error, "the name is not valid UTF-8");
        return std::nullopt;
    }
    if (domain.find('\0') != std::string_view::npos) {
        SetError(error, "the name holds a NUL character");
        return std::nullopt;
    }
    // The library reads up to a terminating NUL, which a string_view need not have, so it gets a
    // copy; the check above keeps an embedded NUL from cutting that copy short.
    const std::string input(domain);
    char* output = nullptr;
    const int rc = idna_to_ascii_8z(input.c_str(), &output, 0);
    if (rc != IDNA_SUCCESS) {
        std::free(output);
        SetError(error, idna_strerror(static_cast<Idna_rc>(rc)));
        return std::nullopt;
    }
    std::string result(output != nullptr ? output : "");
    std::free(output);
    return result;
}

}  // namespace engine::text
