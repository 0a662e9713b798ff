#include "service/media_synth.h"

#include <cmath>
#include <vector>

namespace zeltor::service {

namespace {

uint32_t Crc32(const std::string& data) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBE32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>((v >> 24) & 0xFF));
    out.push_back(static_cast<char>((v >> 16) & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    PutBE32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    PutBE32(png, Crc32(body));
}

}  // namespace

std::string MakePng(int width, int height, uint32_t rgbA, uint32_t rgbB) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // filter: none
        for (int x = 0; x < width; ++x) {
            uint32_t c = (((x / 4) + (y / 4)) % 2 == 0) ? rgbA : rgbB;
            raw.push_back(static_cast<char>((c >> 16) & 0xFF));
            raw.push_back(static_cast<char>((c >> 8) & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
        }
    }
    // zlib stream of stored blocks.
    std::string z = "\x78\x01";
    size_t pos = 0;
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        PutLE(z, static_cast<uint32_t>(len), 2);
        PutLE(z, static_cast<uint32_t>(~len & 0xFFFF), 2);
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBE32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBE32(header, static_cast<uint32_t>(width));
    PutBE32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

std::string MakeWav(double frequencyHz, double seconds, int sampleRate) {
    int samples = static_cast<int>(seconds * sampleRate);
    std::string data;
    for (int i = 0; i < samples; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        int16_t v = static_cast<int16_t>(std::lround(8000.0 * std::sin(2.0 * M_PI * frequencyHz * t)));
        PutLE(data, static_cast<uint16_t>(v), 2);
    }
    std::string wav = "RIFF";
    PutLE(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, static_cast<uint32_t>(sampleRate), 4);
    PutLE(wav, static_cast<uint32_t>(sampleRate * 2), 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, static_cast<uint32_t>(data.size()), 4);
    return wav + data;
}

}  // namespace zeltor::service
