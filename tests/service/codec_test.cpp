/*
 * Checks the text codecs and the cryptography helpers by calling them directly, with no server
 * running. Decoders get both good and broken text, and a refusal shows as an empty optional rather
 * than an exception. Encoded text is run back through its decoder, and derived password keys are
 * compared with what OpenSSL gives for the same input.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "service/crypto.h"
#include "service/form_body.h"

namespace zeltor::service {
namespace {

// Five pairs give four fields: the second a replaces the first one's value and takes no new place.
// Fields keep their order of arrival, so b stands before a.
TEST(FormBodyTest, DecodesFieldsInOrder) {
    auto form = FormBody::Parse("b=2&a=x+y%21&empty=&flag&a=last");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Fields().size(), 4u);
    EXPECT_EQ(form->Fields()[0].first, "b");
    EXPECT_EQ(form->GetOr("a", ""), "last");
    // A field that is present but empty gives its own empty value, not the fallback.
    EXPECT_EQ(form->GetOr("empty", "?"), "");
    EXPECT_TRUE(form->Has("flag"));
    EXPECT_FALSE(form->Has("missing"));
}

TEST(FormBodyTest, RefusesBrokenText) {
    // In turn: an escape with no digits, one digit and non-hex digits, the byte 0xFF that UTF-8
    // never uses, a field without a name, and 0xC3, which opens a two-byte character, before 0x28,
    // which cannot continue it.
    for (const char* text : {"a=%", "a=%4", "a=%zz", "a=%ff", "=value", "a=%c3%28"}) {
        EXPECT_FALSE(FormBody::Parse(text).has_value()) << text;
    }
}

// The last number has twenty digits, above the 64-bit maximum 9223372036854775807, so overflow
// gives no value instead of a clamped one.
TEST(ParseIntegerTest, AcceptsBlanksAndSignRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    } cases[] = {{"42", 42},        {" -7 ", -7},  {"+3", 3},          {"", std::nullopt},
                 {"4x", std::nullopt}, {"1.5", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(Base64Test, RoundTripsAndRefusesBadText) {
    // Lengths 1, 2 and 3 end in two, one and no padding signs. The last string needs its length
    // given because it starts with a zero byte.
    for (std::string bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\x00\xff\x10", 3)}) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    // These lack one padding sign, hold a foreign symbol, go on after padding, carry just six bits
    // in a group, and lack padding altogether.
    for (const char* text : {"Zm9vYg=", "Zm9v!g==", "Zg==Zg==", "Z===", "Zm9vYg"}) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    }
}

TEST(Base64Test, LineBreaksAreSkippedAndEveryGroupIsChecked) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\nYg==\r\n"), "foobarb");
    // Without its line breaks this is eleven symbols, which is not a whole number of four-symbol
    // groups.
    EXPECT_FALSE(Base64Decode("Zm9v\r\nYmF\nYg==").has_value());
    std::string bytes;
    // 7 and 256 share no factor, so every byte value turns up within the first 256 bytes.
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::string text = Base64Encode(bytes);
    EXPECT_EQ(Base64Decode(text), bytes);
    // 3000 bytes encode to 4000 symbols without padding. The positions cover each place in the
    // first group, the middle, and 3995, the end of the last group but one.
    for (size_t at : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, text.size() / 2, text.size() - 5}) {
        std::string bad = text;
        bad[at] = '*';
        EXPECT_FALSE(Base64Decode(bad).has_value()) << at;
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

// The library's one-call PBKDF2 is the oracle: stored hashes made by either must verify by both.
TEST(PasswordTest, Pbkdf2MatchesTheCryptoLibraryForEveryKeyAndSaltLength) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
    };
    // HMAC-SHA256 works on 64-byte blocks, so passwords of 63, 64 and 65 bytes stand on both sides
    // of the point where the key handling changes.
    const std::vector<Case> cases = {
        {"", "", 1},
        {"passwd", "salt", 1},
        {"secret", "0123456789abcdef", 2},
        {std::string(63, 'k'), "s", 3},
        {std::string(64, 'k'), "s", 3},
        {std::string(65, 'k'), "s", 3},  // longer than a block: the key is its digest
        {std::string(200, 'x'), std::string(100, 'y'), 4000},
        {"l\xc3\xa1piz", "sal", 4000},
    };
    for (const Case& c : cases) {
        unsigned char expected[32];
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()),
                                    reinterpret_cast<const unsigned char*>(c.salt.data()),
                                    static_cast<int>(c.salt.size()), c.iterations, EVP_sha256(), sizeof(expected),
                                    expected),
                  1);
        std::string hex;
        for (unsigned char b : expected) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[b >> 4];
            hex += digits[b & 0x0F];
        }
        EXPECT_EQ(Pbkdf2Sha256Hex(c.password, c.salt, c.iterations), hex)
            << c.password.size() << "-byte password, " << c.salt.size() << "-byte salt, " << c.iterations;
        std::string stored = "pbkdf2_sha256$" + std::to_string(c.iterations) + "$" + c.salt + "$" + hex;
        // With an empty salt the derived key alone is compared, and the stored form is left out.
        if (!c.salt.empty()) {
            EXPECT_TRUE(VerifyPassword(c.password, stored)) << stored;
        }
    }
    // The published vector for ("passwd", "salt", 1 round), its first block.
    EXPECT_EQ(Pbkdf2Sha256Hex("passwd", "salt", 1), "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5");
}

TEST(CryptoTest, TokensAreLettersAndDigitsAndDiffer) {
    std::string t = RandomToken(40);
    EXPECT_EQ(t.size(), 40u);
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : t) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    EXPECT_NE(t, RandomToken(40));
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace zeltor::service
