/*
 * Table test of how a file URL becomes a local path; an empty optional means that the URL names no
 * local file.
 */
#include "engine/net/file_url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(FileUrl, LocalPathOfEachForm) {
    struct Case {
        const char* url;
        std::optional<std::string> path;
    };
    // The scheme ignores case, and the host must be absent or localhost. A broken escape such as
    // %zz stays as written, while %00 refuses the whole URL.
    const Case cases[] = {
        {"file:///data/zeltor/Images/a.png", "/data/zeltor/Images/a.png"},
        {"FILE:///x", "/x"},
        {"file://localhost/x/y", "/x/y"},
        {"file:///a/my%20pic%2Epng", "/a/my pic.png"},
        {"file:////double", "//double"},
        {"file:///a/b.wav?v=1#frag", "/a/b.wav"},
        {"file:///bad%zzescape", "/bad%zzescape"},
        {"file:///trailing%4", "/trailing%4"},
        {"file://", std::nullopt},
        {"file://host/share/x", std::nullopt},
        {"file://relative.png", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"https://h/x.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::net::LocalPathFromFileUrl(c.url), c.path) << c.url;
    }
    EXPECT_TRUE(engine::net::IsFileUrl("File://x"));
    EXPECT_FALSE(engine::net::IsFileUrl("file:/x"));
}

}  // namespace
