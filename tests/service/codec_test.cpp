#include <gtest/gtest.h>

#include "service/crypto.h"
#include "service/form_body.h"

namespace zeltor::service {
namespace {

TEST(FormBodyTest, DecodesFieldsInOrder) {
    auto form = FormBody::Parse("b=2&a=x+y%21&empty=&flag&a=last");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Fields().size(), 4u);
    EXPECT_EQ(form->Fields()[0].first, "b");
    EXPECT_EQ(form->GetOr("a", ""), "last");
    EXPECT_EQ(form->GetOr("empty", "?"), "");
    EXPECT_TRUE(form->Has("flag"));
    EXPECT_FALSE(form->Has("missing"));
}

TEST(FormBodyTest, RefusesBrokenText) {
    for (const char* text : {"a=%", "a=%4", "a=%zz", "a=%ff", "=value", "a=%c3%28"}) {
        EXPECT_FALSE(FormBody::Parse(text).has_value()) << text;
    }
}

TEST(ParseIntegerTest, AcceptsBlanksAndSignRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    } cases[] = {{"42", 42},        {" -7 ", -7},  {"+3", 3},          {"", std::nullopt},
                 {"4x", std::nullopt}, {"1.5", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(Base64Test, RoundTripsAndRefusesBadText) {
    for (std::string bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\x00\xff\x10", 3)}) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    for (const char* text : {"Zm9vYg=", "Zm9v!g==", "Zg==Zg==", "Z===", "Zm9vYg"}) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    }
}

TEST(PasswordTest, HashesAreSaltedAndVerify) {
    std::string a = HashPassword("secret"), b = HashPassword("secret");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("secret"), std::string::npos);
    EXPECT_TRUE(VerifyPassword("secret", a));
    EXPECT_FALSE(VerifyPassword("Secret", a));
    EXPECT_FALSE(VerifyPassword("secret", "plain"));
}

TEST(CryptoTest, TokensAreLettersAndDigitsAndDiffer) {
    std::string t = RandomToken(40);
    EXPECT_EQ(t.size(), 40u);
    for (char c : t) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    EXPECT_NE(t, RandomToken(40));
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace zeltor::service
