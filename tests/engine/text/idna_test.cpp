/*
 * Checks the conversion of host names to the ASCII form used by DNS, one dot-separated label at a
 * time. Accepted names are compared with their exact output. Refused ones must give an empty
 * optional and also fill in the error text.
 */
#include "engine/text/idna.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Idna, ToAsciiTable) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Purely ASCII names keep their case, whereas a label with other letters is folded before
    // encoding. Literals are split after \xBC where a "c" follows, because the escape would
    // otherwise swallow it as a hexadecimal digit.
    const Case cases[] = {
        {"example.com", "example.com"},
        {"Example.COM", "Example.COM"},
        {"b\xC3\xBC" "cher.de", "xn--bcher-kva.de"},            // bücher.de
        {"m\xC3\xBCnchen.de", "xn--mnchen-3ya.de"},             // münchen.de
        {"espa\xC3\xB1ol.com", "xn--espaol-zwa.com"},           // español.com
        {"\xC3\x84\xC3\x96\xC3\x9C.de", "xn--4ca0bs.de"},       // ÄÖÜ.de, case-folded by nameprep
        {"\xC3\x9F.de", "ss.de"},                               // IDNA 2003 maps ß to ss
        {"xn--bcher-kva.de", "xn--bcher-kva.de"},
        {"mail.b\xC3\xBC" "cher.\xC3\xB1", "mail.xn--bcher-kva.xn--ida"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto ascii = Idna::ToAscii(c.in, &error);
        ASSERT_TRUE(ascii.has_value()) << c.in << ": " << error;
        EXPECT_EQ(*ascii, c.out) << c.in;
    }
}

TEST(Idna, RefusedNames) {
    const std::string longLabel(64, 'a');
    // The explicit length of 7 keeps the zero byte and what follows it inside the string.
    const std::string refused[] = {"a..b", ".com", longLabel + ".com", "bad\xFF.com", std::string("a\0b.com", 7)};
    for (const std::string& name : refused) {
        std::string error;
        EXPECT_FALSE(Idna::ToAscii(name, &error).has_value()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // 63 characters is the longest label allowed, one less than the refused one.
    EXPECT_TRUE(Idna::ToAscii(std::string(63, 'a') + ".com").has_value());
}

}  // namespace
}  // namespace engine::text
