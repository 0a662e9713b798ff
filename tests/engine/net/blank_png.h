#pragma once

#include <cstdint>
#include <string>

namespace nettest {

// A PNG of width x height fully transparent black pixels (8-bit RGBA), made without
// compressing anything: every row is filter "none" and zero bytes, so the image data is one
// run of zeros, written as a fixed-code deflate block of a literal zero and back-references.
inline std::string BlankPng(std::uint32_t width, std::uint32_t height) {
    auto crc32 = [](const std::string& bytes, std::size_t from) {
        static std::uint32_t table[256] = {};
        if (table[1] == 0) {
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                table[n] = c;
            }
        }
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    };
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::size_t from = out.size();
        out += type;
        out += data;
        be32(out, crc32(out, from));
    };

    // Deflate writes bits from the lowest up; Huffman codes go highest bit first.
    std::string deflate;
    std::uint32_t bits = 0;
    int count = 0;
    auto put = [&](std::uint32_t value, int length) {
        bits |= value << count;
        count += length;
        while (count >= 8) {
            deflate += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    auto code = [&](std::uint32_t value, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((value >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    };
    const std::uint64_t total = static_cast<std::uint64_t>(height) * (1u + 4ull * width);
    put(1, 1);                  // the final block
    put(1, 2);                  // fixed codes
    code(0x30, 8);              // literal 0
    std::uint64_t left = total - 1;
    for (; left >= 258; left -= 258) {
        code(0xC5, 8);          // length 258
        code(0, 5);             // distance 1
    }
    for (; left > 0; --left) code(0x30, 8);
    code(0, 7);                 // end of block
    if (count > 0) put(0, 8 - count);

    std::string zlib("\x78\x01", 2);
    zlib += deflate;
    // Adler-32 of zeros: the first sum stays 1 and the second grows by 1 per byte.
    be32(zlib, static_cast<std::uint32_t>((total % 65521u) << 16 | 1u));

    std::string header;
    be32(header, width);
    be32(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlib);
    chunk(png, "IEND", std::string());
    return png;
}

}  // namespace nettest
