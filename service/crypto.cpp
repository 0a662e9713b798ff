/*
 * Hashes and checks passwords, makes random tokens and converts Base64, with OpenSSL supplying the
 * digests and random bytes. HashPassword draws a salt with RandomToken, runs PBKDF2 and packs the
 * count, salt and digest into one text. VerifyPassword unpacks that text, repeats the derivation
 * with the stored values and compares in constant time. The functions share only constant tables.
 */
#include "service/crypto.h"

// The block-level SHA-256 calls are marked old but stay in the library; PBKDF2 needs them to
// reuse its key states.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace zeltor::service {

namespace {

// Written into each new record, and VerifyPassword reads the count from there. A change here
// therefore affects new hashes only, and older records still verify.
constexpr int kPasswordIterations = 4000;
// RandomToken's limit of 248 depends on the 62 characters here. None of them is '$', so a salt
// cannot break the fields of a password record.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A character's position is its digit value. Encoding indexes this text and the decoding table is
// built from it, so the two stay in step.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToHex(const unsigned char* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0F]);
    }
    return out;
}

}  // namespace

// Works out the two HMAC key states once, so that each round costs two SHA-256 blocks and no
// allocation; the library's one-call form copies and frees digest contexts on every round, and
// its allocations make sign-ins on many threads wait for each other.
std::string Pbkdf2Sha256Hex(std::string_view password, std::string_view salt, int iterations) {
    constexpr size_t kBlock = 64;
    // HMAC wants a key of exactly one block. Short passwords are padded by these zeros, and one
    // over 64 bytes is replaced by its 32-byte digest, also followed by zeros.
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock) {
        SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key);
    } else {
        std::memcpy(key, password.data(), password.size());
    }
    unsigned char pad[kBlock];
    // These are plain structs, so assignment copies a hash state. inner and outer are never
    // finalised; every HMAC starts from a copy in round.
    SHA256_CTX inner, outer, round;
    for (size_t i = 0; i < kBlock; ++i) pad[i] = static_cast<unsigned char>(key[i] ^ 0x36);
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad, kBlock);
    for (size_t i = 0; i < kBlock; ++i) pad[i] = static_cast<unsigned char>(key[i] ^ 0x5c);
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad, kBlock);

    // One 32-byte block of output: U1 = HMAC(password, salt || 00000001), Un = HMAC(password, Un-1).
    static const unsigned char kFirstBlock[4] = {0, 0, 0, 1};
    unsigned char u[SHA256_DIGEST_LENGTH], sum[SHA256_DIGEST_LENGTH];
    round = inner;
    SHA256_Update(&round, salt.data(), salt.size());
    SHA256_Update(&round, kFirstBlock, sizeof(kFirstBlock));
    SHA256_Final(u, &round);
    round = outer;
    SHA256_Update(&round, u, sizeof(u));
    SHA256_Final(u, &round);
    std::memcpy(sum, u, sizeof(u));
    // Starts at 1 because U1 is already in sum: 4000 iterations mean 3999 passes here, and 1 means
    // none.
    for (int n = 1; n < iterations; ++n) {
        round = inner;
        SHA256_Update(&round, u, sizeof(u));
        SHA256_Final(u, &round);
        round = outer;
        SHA256_Update(&round, u, sizeof(u));
        SHA256_Final(u, &round);
        for (size_t i = 0; i < sizeof(u); ++i) sum[i] ^= u[i];
    }
    std::string hex = ToHex(sum, sizeof(sum));
    // A plain memset before the return could be optimised away as a dead store; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(key, sizeof(key));
    OPENSSL_cleanse(pad, sizeof(pad));
    OPENSSL_cleanse(u, sizeof(u));
    OPENSSL_cleanse(sum, sizeof(sum));
    OPENSSL_cleanse(&inner, sizeof(inner));
    OPENSSL_cleanse(&outer, sizeof(outer));
    OPENSSL_cleanse(&round, sizeof(round));
    return hex;
}

namespace {

// The value of each base64 digit by byte, -1 for every other byte.
struct Base64Values {
    signed char of[256];
    constexpr Base64Values() : of() {
        for (int i = 0; i < 256; ++i) of[i] = -1;
        for (int i = 0; i < 64; ++i) of[static_cast<unsigned char>(kBase64[i])] = static_cast<signed char>(i);
    }
};
constexpr Base64Values kBase64Values;

// The cast matters where char is signed: a byte of 0x80 or more would otherwise become a negative
// index.
int Base64Value(char c) { return kBase64Values.of[static_cast<unsigned char>(c)]; }

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return ToHex(digest, sizeof(digest));
}

std::string RandomToken(size_t length) {
    std::string out;
    out.reserve(length);
    std::vector<unsigned char> buffer(64);
    while (out.size() < length) {
        // Failing here is better than returning a token built from an unfilled buffer.
        if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
            throw std::runtime_error("no random bytes available");
        }
        for (unsigned char b : buffer) {
            // 62 * 4 = 248: bytes above that are skipped so that every character is equally likely.
            if (b < 248 && out.size() < length) out.push_back(kAlphabet[b % 62]);
        }
    }
    return out;
}

// The loops below write through plain pointers into buffers sized up front: media fields
// run to megabytes, and a call per character is slow in unoptimised builds.
std::string Base64Encode(std::string_view bytes) {
    // Rounds up to whole groups of three: 1 to 3 bytes take 4 characters, 4 bytes take 8, none
    // take 0.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    char* w = out.data();
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs of 0 or 1 byte.
    while (i + 2 < size) {
        // Three bytes form 24 bits, cut into four 6-bit digits: "Man" is 0x4D616E, digits 19, 22,
        // 5 and 46, so "TWFu".
        unsigned int n = (static_cast<unsigned int>(in[i]) << 16) | (static_cast<unsigned int>(in[i + 1]) << 8) | in[i + 2];
        w[0] = kBase64[(n >> 18) & 63];
        w[1] = kBase64[(n >> 12) & 63];
        w[2] = kBase64[(n >> 6) & 63];
        w[3] = kBase64[n & 63];
        w += 4;
        i += 3;
    }
    size_t rest = size - i;
    if (rest == 1) {
        // One byte fills two digits, the second padded with zero bits: "M" becomes "TQ==". Two
        // bytes fill three, so "Ma" becomes "TWE=".
        unsigned int n = static_cast<unsigned int>(in[i]) << 16;
        w[0] = kBase64[(n >> 18) & 63];
        w[1] = kBase64[(n >> 12) & 63];
        w[2] = '=';
        w[3] = '=';
    } else if (rest == 2) {
        unsigned int n = (static_cast<unsigned int>(in[i]) << 16) | (static_cast<unsigned int>(in[i + 1]) << 8);
        w[0] = kBase64[(n >> 18) & 63];
        w[1] = kBase64[(n >> 12) & 63];
        w[2] = kBase64[(n >> 6) & 63];
        w[3] = '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Line breaks are dropped first (a copy is made only when there are any).
    std::string clean;
    const char* in = text.data();
    size_t cleanSize = text.size();
    if (std::memchr(in, '\r', text.size()) != nullptr || std::memchr(in, '\n', text.size()) != nullptr) {
        clean.assign(text.size(), '\0');
        char* w = clean.data();
        cleanSize = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = in[i];
            if (c == '\r' || c == '\n') continue;
            w[cleanSize++] = c;
        }
        in = clean.data();
    }
    // Counted after line breaks are gone. Unpadded text such as "TQ" is refused, while empty text
    // passes and decodes to an empty string.
    if (cleanSize % 4 != 0) return std::nullopt;
    std::string out(cleanSize / 4 * 3, '\0');
    char* w = out.data();
    // Every group but the last is four digits without padding.
    const signed char* values = kBase64Values.of;
    const size_t whole = cleanSize < 4 ? 0 : cleanSize - 4;
    for (size_t i = 0; i < whole; i += 4) {
        const unsigned char* group = reinterpret_cast<const unsigned char*>(in + i);
        int a = values[group[0]], b = values[group[1]], c = values[group[2]], d = values[group[3]];
        // An invalid byte has the value -1, whose sign bit survives the OR, so one test covers all
        // four. '=' is -1 as well, which refuses padding before the last group.
        if ((a | b | c | d) < 0) return std::nullopt;
        unsigned int n = (static_cast<unsigned int>(a) << 18) | (static_cast<unsigned int>(b) << 12) |
                         (static_cast<unsigned int>(c) << 6) | static_cast<unsigned int>(d);
        w[0] = static_cast<char>((n >> 16) & 0xFF);
        w[1] = static_cast<char>((n >> 8) & 0xFF);
        w[2] = static_cast<char>(n & 0xFF);
        w += 3;
    }
    for (size_t i = whole; i < cleanSize; i += 4) {
        bool last = i + 4 == cleanSize;
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = in[i + k];
            if (c == '=') {
                // Padding may stand only in the third or fourth place, and the check below refuses
                // a digit after it, as in "TQ=A".
                if (!last || k < 2) return std::nullopt;
                v[k] = 0;
                ++pad;
            } else {
                if (pad > 0) return std::nullopt;
                v[k] = Base64Value(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        unsigned int n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        *w++ = static_cast<char>((n >> 16) & 0xFF);
        // Each '=' takes one byte off the group: "TQ==" gives n = 0x4D0000 with pad 2, so only "M"
        // is written. The resize below then trims the unused end.
        if (pad < 2) *w++ = static_cast<char>((n >> 8) & 0xFF);
        if (pad < 1) *w++ = static_cast<char>(n & 0xFF);
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

std::string HashPassword(std::string_view password) {
    // A fresh salt gives equal passwords different records, so a password can only be checked
    // through VerifyPassword, not by comparing two records.
    std::string salt = RandomToken(16);
    return "pbkdf2_sha256$" + std::to_string(kPasswordIterations) + "$" + salt + "$" +
           Pbkdf2Sha256Hex(password, salt, kPasswordIterations);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    // pbkdf2_sha256$iterations$salt$digest
    size_t a = stored.find('$');
    // A missing '$' carries npos through to c, so the single test of c covers all three
    // separators.
    size_t b = a == std::string_view::npos ? a : stored.find('$', a + 1);
    size_t c = b == std::string_view::npos ? b : stored.find('$', b + 1);
    if (c == std::string_view::npos || stored.substr(0, a) != "pbkdf2_sha256") return false;
    int iterations = 0;
    try {
        // stoi throws when there is no number or it does not fit an int; such a record counts as a
        // failed match, not an error.
        iterations = std::stoi(std::string(stored.substr(a + 1, b - a - 1)));
    } catch (const std::exception&) {
        return false;
    }
    if (iterations <= 0) return false;
    std::string digest = Pbkdf2Sha256Hex(password, stored.substr(b + 1, c - b - 1), iterations);
    return ConstantTimeEquals(digest, stored.substr(c + 1));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The time depends on the length alone, which the check above has already made equal.
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zeltor::service
