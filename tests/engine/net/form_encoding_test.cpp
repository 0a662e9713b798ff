/*
 * Checks form encoding one value at a time, then whole bodies in both directions, and last the
 * decoder alone on input the encoder would not write.
 */
#include "engine/net/form_encoding.h"

#include <gtest/gtest.h>

namespace {

using engine::net::DecodeForm;
using engine::net::EncodeForm;
using engine::net::FormEncode;
using engine::net::FormFields;

TEST(FormEncoding, EncodesLikeAnHtmlForm) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // A blank becomes + and so a real + must be escaped. Escaping works on bytes: ñ is two bytes
    // in UTF-8 and gives %C3%B1.
    const Case cases[] = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"-._*", "-._*"},
        {"a b", "a+b"},
        {"a+b&c=d", "a%2Bb%26c%3Dd"},
        {"~!'()", "%7E%21%27%28%29"},
        {"ñ✓", "%C3%B1%E2%9C%93"},
        {"line\r\nbreak", "line%0D%0Abreak"},
        {"100%", "100%25"},
        {"a/b?c#d", "a%2Fb%3Fc%23d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormEncode(c.text), c.encoded) << c.text;
    }
}

TEST(FormEncoding, BodyKeepsFieldOrderAndDecodesBack) {
    // The repeated zeta proves that fields are an ordered list in which a duplicate name is kept,
    // not merged.
    const FormFields fields = {{"zeta", "1"}, {"alpha", "two words"}, {"empty", ""}, {"zeta", "again"},
                               {"sym", "&=+%"}};
    const std::string body = EncodeForm(fields);
    EXPECT_EQ(body, "zeta=1&alpha=two+words&empty=&zeta=again&sym=%26%3D%2B%25");
    EXPECT_EQ(DecodeForm(body), fields);
    EXPECT_EQ(EncodeForm({}), "");
}

TEST(FormEncoding, DecodeToleratesOddInput) {
    EXPECT_EQ(DecodeForm(""), FormFields{});
    EXPECT_EQ(DecodeForm("a"), (FormFields{{"a", ""}}));
    // The empty piece between the two & adds no field.
    EXPECT_EQ(DecodeForm("a=%zz&&b=%4"), (FormFields{{"a", "%zz"}, {"b", "%4"}}));
    EXPECT_EQ(DecodeForm("k=v=w"), (FormFields{{"k", "v=w"}}));
}

}  // namespace
