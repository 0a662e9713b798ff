/*
 * Writes PNG and WAV bytes by hand and draws simple pictures chosen by a word, a short text or a
 * number. MakePicture lower-cases its subject, turns Spanish names into English ones and hands a
 * PicturePainter to the matching drawing; what it doesn't recognise becomes a star. Coordinates
 * are fractions of the picture's side, with y growing downwards. Shapes are painted in order and
 * later ones cover earlier ones, so the order of calls within a drawing matters. Nothing is
 * random: the same arguments give the same picture.
 */
#include "service/media_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "service/picture_painter.h"

namespace zeltor::service {

namespace {

// CRC-32 as PNG wants it, one byte at a time through a table that the first call fills.
uint32_t Crc32(const std::string& data) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Eight shift steps work out in advance what one whole byte does to the checksum, with
            // the lowest bit going first.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// PNG lengths and checksums, and the checksum that ends a zlib stream, have their highest byte
// first.
void PutBE32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>((v >> 24) & 0xFF));
    out.push_back(static_cast<char>((v >> 16) & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

// Writes the lowest bytes first, as WAV fields and stored zlib blocks need: 36 in 4 bytes becomes
// 24 00 00 00 in hex.
void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The length counts the data alone, while the checksum covers the four type letters as well. IEND
// therefore has length 0 but still a checksum over its name.
void Chunk(std::string& png, const char* type, const std::string& data) {
    PutBE32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    PutBE32(png, Crc32(body));
}

}  // namespace

std::string MakePng(int width, int height, uint32_t rgbA, uint32_t rgbB) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Squares of 4 by 4 pixels alternate: pixel (5, 2) gives 1 + 0, odd, so rgbB; pixel
            // (5, 6) gives 1 + 1, even, so rgbA.
            pixels[static_cast<size_t>(y * width + x)] = (((x / 4) + (y / 4)) % 2 == 0) ? rgbA : rgbB;
        }
    }
    return EncodePng(width, height, pixels);
}

// Takes pixels as 0xRRGGBB, row by row from the top; rgb must hold at least width * height of
// them. The data is stored without compression, so the size depends on the dimensions alone.
std::string EncodePng(int width, int height, const std::vector<uint32_t>& rgb) {
    std::string raw;
    // Each row is one filter byte and three bytes a pixel: 256 by 256 pixels make 256 * 769 =
    // 196864 bytes.
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // filter: none
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb[static_cast<size_t>(y * width + x)];
            raw.push_back(static_cast<char>((c >> 16) & 0xFF));
            raw.push_back(static_cast<char>((c >> 8) & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
        }
    }
    // zlib stream of stored blocks.
    std::string z = "\x78\x01";
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so those 196864 bytes take three full blocks and
    // one of 259. The body runs at least once, which gives even empty data the final block a
    // stream must have.
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        // Only the last block sets the final bit; a reader stops at the first block that has it.
        z.push_back(last ? '\x01' : '\x00');
        PutLE(z, static_cast<uint32_t>(len), 2);
        // The length is repeated with its bits inverted, and readers refuse a block where the two
        // don't agree.
        PutLE(z, static_cast<uint32_t>(~len & 0xFFFF), 2);
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    // Adler-32 over the raw rows, not over the block headers. Both sums stay below 65521, so each
    // fits in 16 bits and they can be packed into one number.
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
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

// Makes a mono 16-bit sine tone. Part of a sample is dropped: 0.5 seconds at 8000 Hz gives 4000
// samples, or 8000 bytes of data after a 44-byte header.
std::string MakeWav(double frequencyHz, double seconds, int sampleRate) {
    int samples = static_cast<int>(seconds * sampleRate);
    std::string data;
    for (int i = 0; i < samples; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        // The peak of 8000 is about a quarter of the 16-bit range, so rounding can't overflow the
        // sample.
        int16_t v = static_cast<int16_t>(std::lround(8000.0 * std::sin(2.0 * M_PI * frequencyHz * t)));
        PutLE(data, static_cast<uint16_t>(v), 2);
    }
    std::string wav = "RIFF";
    // This counts all that follows the field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    PutLE(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample frame: one channel of two bytes, hence the factor 2
    // and the 2 below.
    PutLE(wav, static_cast<uint32_t>(sampleRate * 2), 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, static_cast<uint32_t>(data.size()), 4);
    return wav + data;
}

namespace {

// Grounds with colour enough to tell a picture from a white card or page.
constexpr uint32_t kSky = 0xB3E5FC, kPaper = 0xFFE0B2, kInk = 0x263238, kWhite = 0xFFFFFF;

// Spanish names of the drawn objects, written with and without accents.
const std::map<std::string, std::string>& Synonyms() {
    // Keys must be lower case, since callers look up lowered text, and each value must be a name
    // that MakePicture knows.
    static const std::map<std::string, std::string> names = {
        {"manzana", "apple"}, {"gato", "cat"},       {"perro", "dog"},       {"pez", "fish"},
        {"pájaro", "bird"},   {"pajaro", "bird"},    {"sol", "sun"},         {"luna", "moon"},
        {"árbol", "tree"},    {"arbol", "tree"},     {"flor", "flower"},     {"casa", "house"},
        {"nube", "cloud"},    {"agua", "water"},     {"estrella", "star"},   {"círculo", "circle"},
        {"circulo", "circle"}, {"cuadrado", "square"}, {"pan", "bread"},     {"leche", "milk"},
        {"helado", "ice cream"}, {"río", "river"},   {"rio", "river"},       {"verde", "green"},
        {"rojo", "red"},      {"azul", "blue"},      {"libro", "book"},      {"coche", "car"},
        {"zapato", "shoe"},   {"niño", "boy"},       {"pingüino", "bird"},
    };
    return names;
}

void Apple(PicturePainter& p) {
    p.Circle(0.38, 0.56, 0.26, 0xD32F2F);
    p.Circle(0.62, 0.56, 0.26, 0xD32F2F);
    p.Circle(0.5, 0.72, 0.22, 0xD32F2F);
    p.Circle(0.36, 0.48, 0.07, 0xEF9A9A);
    p.Line(0.5, 0.32, 0.54, 0.14, 0.06, 0x6D4C41);
    p.Ellipse(0.66, 0.2, 0.12, 0.06, 0x43A047);
}

void Cat(PicturePainter& p) {
    const uint32_t fur = 0xFF9800;
    // The ears come before the head, which covers their lower edges.
    p.Triangle(0.2, 0.42, 0.28, 0.1, 0.46, 0.3, fur);
    p.Triangle(0.8, 0.42, 0.72, 0.1, 0.54, 0.3, fur);
    p.Triangle(0.26, 0.34, 0.3, 0.18, 0.4, 0.3, 0xFFCC80);
    p.Triangle(0.74, 0.34, 0.7, 0.18, 0.6, 0.3, 0xFFCC80);
    p.Ellipse(0.5, 0.56, 0.34, 0.3, fur);
    p.Ellipse(0.38, 0.5, 0.06, 0.08, kWhite);
    p.Ellipse(0.62, 0.5, 0.06, 0.08, kWhite);
    p.Ellipse(0.38, 0.51, 0.025, 0.06, kInk);
    p.Ellipse(0.62, 0.51, 0.025, 0.06, kInk);
    p.Triangle(0.46, 0.62, 0.54, 0.62, 0.5, 0.67, 0xF06292);
    // Two whiskers a side fan outwards: their inner ends lie 0.03 above and below 0.66, their
    // outer ends 0.06 above and below 0.64.
    for (double dy : {-0.03, 0.03}) {
        p.Line(0.12, 0.64 + dy * 2, 0.36, 0.66 + dy, 0.015, kInk);
        p.Line(0.64, 0.66 + dy, 0.88, 0.64 + dy * 2, 0.015, kInk);
    }
}

void Dog(PicturePainter& p) {
    const uint32_t fur = 0xA1887F;
    p.Ellipse(0.22, 0.48, 0.12, 0.26, 0x5D4037);
    p.Ellipse(0.78, 0.48, 0.12, 0.26, 0x5D4037);
    p.Ellipse(0.5, 0.5, 0.3, 0.32, fur);
    p.Ellipse(0.5, 0.68, 0.17, 0.13, 0xD7CCC8);
    p.Circle(0.39, 0.44, 0.05, kInk);
    p.Circle(0.61, 0.44, 0.05, kInk);
    p.Ellipse(0.5, 0.62, 0.07, 0.05, kInk);
    p.Ellipse(0.5, 0.78, 0.05, 0.05, 0xE57373);
}

void Fish(PicturePainter& p) {
    // The tail's tip at x 0.66 lies under the body, which reaches 0.76, so no gap shows between
    // them.
    p.Triangle(0.66, 0.5, 0.92, 0.28, 0.92, 0.72, 0xF57C00);
    p.Ellipse(0.44, 0.5, 0.32, 0.2, 0xFF9800);
    p.Triangle(0.36, 0.32, 0.5, 0.2, 0.54, 0.34, 0xF57C00);
    p.Circle(0.26, 0.46, 0.05, kWhite);
    p.Circle(0.26, 0.46, 0.025, kInk);
    p.Line(0.46, 0.36, 0.46, 0.64, 0.02, 0xE65100);
}

void Bird(PicturePainter& p) {
    p.Circle(0.48, 0.56, 0.28, 0x1E88E5);
    p.Circle(0.62, 0.34, 0.16, 0x1E88E5);
    p.Ellipse(0.4, 0.6, 0.16, 0.1, 0x1565C0);
    p.Triangle(0.76, 0.3, 0.92, 0.36, 0.76, 0.4, 0xFFA000);
    p.Circle(0.65, 0.31, 0.035, kInk);
    p.Line(0.44, 0.82, 0.4, 0.94, 0.03, 0xFFA000);
    p.Line(0.56, 0.82, 0.6, 0.94, 0.03, 0xFFA000);
}

void Sun(PicturePainter& p) {
    // Twelve rays, 30 degrees apart, run from 0.26 to 0.44 from the centre, round a disc of radius
    // 0.24.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.Line(0.5 + 0.26 * std::cos(a), 0.5 + 0.26 * std::sin(a), 0.5 + 0.44 * std::cos(a),
               0.5 + 0.44 * std::sin(a), 0.06, 0xFFA000);
    }
    p.Circle(0.5, 0.5, 0.24, 0xFDD835);
}

void Moon(PicturePainter& p, uint32_t ground) {
    p.Circle(0.5, 0.5, 0.34, 0xFFF176);
    p.Circle(0.64, 0.42, 0.3, ground);
}

void Tree(PicturePainter& p) {
    p.Rect(0.44, 0.55, 0.56, 0.92, 0x6D4C41);
    p.Circle(0.5, 0.34, 0.24, 0x2E7D32);
    p.Circle(0.32, 0.48, 0.18, 0x388E3C);
    p.Circle(0.68, 0.48, 0.18, 0x388E3C);
}

void Flower(PicturePainter& p) {
    p.Line(0.5, 0.5, 0.5, 0.94, 0.05, 0x388E3C);
    p.Ellipse(0.64, 0.76, 0.12, 0.05, 0x43A047);
    // Six petals sit 60 degrees apart, 0.17 from the flower's centre. With radius 0.12 neighbours
    // overlap, and the small hole they leave in the middle is hidden by the yellow disc painted
    // last.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.Circle(0.5 + 0.17 * std::cos(a), 0.38 + 0.17 * std::sin(a), 0.12, 0xEC407A);
    }
    p.Circle(0.5, 0.38, 0.1, 0xFDD835);
}

void House(PicturePainter& p) {
    p.Rect(0.22, 0.46, 0.78, 0.9, 0xFFCC80);
    p.Triangle(0.14, 0.48, 0.5, 0.14, 0.86, 0.48, 0xC62828);
    p.Rect(0.43, 0.64, 0.57, 0.9, 0x6D4C41);
    p.Rect(0.28, 0.54, 0.38, 0.64, 0x81D4FA);
    p.Rect(0.62, 0.54, 0.72, 0.64, 0x81D4FA);
}

void Cloud(PicturePainter& p) {
    p.Circle(0.34, 0.56, 0.16, kWhite);
    p.Circle(0.52, 0.44, 0.2, kWhite);
    p.Circle(0.7, 0.56, 0.15, kWhite);
    // Fills the space between the puffs and gives the cloud a flat base at 0.72, where the left
    // puff ends too.
    p.Rect(0.34, 0.56, 0.7, 0.72, kWhite);
}

void Drop(PicturePainter& p) {
    p.Triangle(0.5, 0.12, 0.27, 0.58, 0.73, 0.58, 0x1E88E5);
    // At y 0.58 this circle is about as wide as the triangle's base, so the two join into one
    // drop.
    p.Circle(0.5, 0.62, 0.24, 0x1E88E5);
    p.Ellipse(0.42, 0.62, 0.05, 0.1, 0x90CAF9);
}

void River(PicturePainter& p) {
    // Grass replaces the ground over the whole picture; three streams then cross it from edge to
    // edge, each dipping by 0.08 in the middle.
    p.Rect(0.0, 0.0, 1.0, 1.0, 0x8BC34A);
    for (int i = 0; i < 3; ++i) {
        const double y = 0.3 + i * 0.2;
        p.Line(0.0, y, 0.5, y + 0.08, 0.12, 0x29B6F6);
        p.Line(0.5, y + 0.08, 1.0, y, 0.12, 0x29B6F6);
    }
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. The first
// points straight up, as y grows downwards.
std::vector<std::pair<double, double>> StarPoints(double cx, double cy, double r) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? r : r * 0.45;
        points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return points;
}

void IceCream(PicturePainter& p) {
    p.Triangle(0.32, 0.5, 0.68, 0.5, 0.5, 0.94, 0xD7A86E);
    p.Circle(0.5, 0.4, 0.2, 0xF8BBD0);
    p.Circle(0.4, 0.46, 0.1, 0xF8BBD0);
    p.Circle(0.6, 0.46, 0.1, 0xF8BBD0);
    p.Circle(0.52, 0.2, 0.06, 0xD32F2F);
}

void Bread(PicturePainter& p) {
    p.Circle(0.34, 0.4, 0.18, 0xD7A86E);
    p.Circle(0.66, 0.4, 0.18, 0xD7A86E);
    p.Rect(0.18, 0.4, 0.82, 0.8, 0xD7A86E);
    p.Rect(0.24, 0.44, 0.76, 0.74, 0xFFF3E0);
}

void Milk(PicturePainter& p) {
    p.Rect(0.3, 0.34, 0.7, 0.9, kWhite);
    p.Triangle(0.3, 0.34, 0.5, 0.14, 0.7, 0.34, 0xE0E0E0);
    p.Rect(0.44, 0.08, 0.56, 0.16, 0x1E88E5);
    p.Rect(0.3, 0.54, 0.7, 0.7, 0x1E88E5);
}

void Book(PicturePainter& p) {
    p.Rect(0.16, 0.22, 0.5, 0.82, 0x1565C0);
    p.Rect(0.5, 0.22, 0.84, 0.82, 0x1976D2);
    p.Rect(0.2, 0.26, 0.48, 0.78, kWhite);
    p.Rect(0.52, 0.26, 0.8, 0.78, kWhite);
    for (int i = 0; i < 4; ++i) {
        p.Rect(0.24, 0.34 + i * 0.1, 0.44, 0.36 + i * 0.1, 0x90A4AE);
        p.Rect(0.56, 0.34 + i * 0.1, 0.76, 0.36 + i * 0.1, 0x90A4AE);
    }
}

void Car(PicturePainter& p) {
    p.Rect(0.1, 0.48, 0.9, 0.72, 0xE53935);
    // The cabin's base lies on the body's top edge at 0.48. The windows end just above it and
    // leave a post between 0.49 and 0.53.
    p.Polygon({{0.26, 0.48}, {0.36, 0.3}, {0.66, 0.3}, {0.76, 0.48}}, 0xE53935);
    p.Polygon({{0.34, 0.47}, {0.4, 0.34}, {0.49, 0.34}, {0.49, 0.47}}, 0x81D4FA);
    p.Polygon({{0.53, 0.47}, {0.53, 0.34}, {0.63, 0.34}, {0.69, 0.47}}, 0x81D4FA);
    p.Circle(0.3, 0.74, 0.1, kInk);
    p.Circle(0.7, 0.74, 0.1, kInk);
    p.Circle(0.3, 0.74, 0.04, 0xBDBDBD);
    p.Circle(0.7, 0.74, 0.04, 0xBDBDBD);
}

void Shoe(PicturePainter& p) {
    p.Polygon({{0.14, 0.4}, {0.42, 0.4}, {0.5, 0.56}, {0.86, 0.62}, {0.88, 0.76}, {0.14, 0.76}}, 0x8D6E63);
    p.Rect(0.12, 0.76, 0.9, 0.84, kInk);
    p.Line(0.3, 0.46, 0.4, 0.52, 0.03, kWhite);
    p.Line(0.34, 0.54, 0.46, 0.58, 0.03, kWhite);
}

void Boy(PicturePainter& p) {
    p.Ellipse(0.5, 0.9, 0.3, 0.2, 0x43A047);
    p.Circle(0.5, 0.44, 0.24, 0xF1C27D);
    p.Ellipse(0.5, 0.26, 0.24, 0.1, 0x5D4037);
    p.Circle(0.41, 0.44, 0.035, kInk);
    p.Circle(0.59, 0.44, 0.035, kInk);
    p.Line(0.42, 0.55, 0.58, 0.55, 0.03, 0xC62828);
}

// A big character on a card.
bool Character(PicturePainter& p, char c, uint32_t colour) {
    // The result lets MakePicture fall back to the star when the painter has no glyph for the
    // character.
    return p.Glyph(c, 0.22, 0.14, 0.78, 0.86, colour);
}

// Two groups of dots to count, "a" red and "b" blue, with a plus between them.
void Sum(PicturePainter& p, int a, int b) {
    auto dots = [&p](int n, double x0, double x1, uint32_t colour) {
        // Up to four dots stand in one column, more in two. Seven dots make 4 rows with cells 0.18
        // wide and 0.2 high, so the radius is 0.18 * 0.36, about 0.065, and dots never touch.
        const int columns = n > 4 ? 2 : 1;
        const int rows = (n + columns - 1) / columns;
        // Zero dots give zero rows; counting at least one keeps the division valid.
        const double cellW = (x1 - x0) / columns, cellH = 0.8 / std::max(rows, 1);
        const double r = std::min(cellW, cellH) * 0.36;
        for (int i = 0; i < n; ++i) {
            p.Circle(x0 + (i % columns + 0.5) * cellW, 0.1 + (i / columns + 0.5) * cellH, r, colour);
        }
    };
    // More than ten dots are cut to ten and negative counts to none, so a large sum still fits.
    dots(std::clamp(a, 0, 10), 0.04, 0.4, 0xE53935);
    p.Glyph('+', 0.42, 0.38, 0.58, 0.62, kInk);
    dots(std::clamp(b, 0, 10), 0.6, 0.96, 0x1E88E5);
}

std::string Lower(const std::string& text) {
    std::string out = text;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of accented letters can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// True for named objects and colours only: letters, numbers and sums such as "3+4" give false
// although MakePicture draws them. The list must be kept in step with the branches there; "star"
// has none because it is the fallback.
bool IsPictureSubject(const std::string& subject) {
    static const char* const kObjects[] = {"apple", "cat",   "dog",    "fish",   "bird",  "sun",  "moon",
                                           "tree",  "flower", "house", "cloud",  "water", "river", "ice cream",
                                           "bread", "milk",  "book",   "car",    "shoe",  "boy",  "circle",
                                           "square", "green", "red",   "blue",   "star"};
    std::string name = Lower(subject);
    if (const auto it = Synonyms().find(name); it != Synonyms().end()) name = it->second;
    return std::find(std::begin(kObjects), std::end(kObjects), name) != std::end(kObjects);
}

std::string MakePicture(const std::string& subject, int size) {
    std::string name = Lower(subject);
    if (const auto it = Synonyms().find(name); it != Synonyms().end()) name = it->second;
    const bool night = name == "moon";
    const uint32_t ground = night ? 0x1A237E : (name == "cloud" ? 0x64B5F6 : kSky);
    // Both tests belong to the condition, as || binds tighter than ?:. Single characters and sums
    // get the paper ground, everything else the one chosen above.
    PicturePainter p(size, name.size() == 1 || name.find('+') != std::string::npos ? kPaper : ground);
    if (name == "apple") Apple(p);
    else if (name == "cat") Cat(p);
    else if (name == "dog") Dog(p);
    else if (name == "fish") Fish(p);
    else if (name == "bird") Bird(p);
    else if (name == "sun") Sun(p);
    else if (name == "moon") Moon(p, ground);
    else if (name == "tree") Tree(p);
    else if (name == "flower") Flower(p);
    else if (name == "house") House(p);
    else if (name == "cloud") Cloud(p);
    else if (name == "water") Drop(p);
    else if (name == "river") River(p);
    else if (name == "ice cream") IceCream(p);
    else if (name == "bread") Bread(p);
    else if (name == "milk") Milk(p);
    else if (name == "book") Book(p);
    else if (name == "car") Car(p);
    else if (name == "shoe") Shoe(p);
    else if (name == "boy") Boy(p);
    else if (name == "circle") p.Circle(0.5, 0.5, 0.36, 0x8E24AA);
    else if (name == "square") p.Rect(0.16, 0.16, 0.84, 0.84, 0x00897B);
    else if (name == "green" || name == "red" || name == "blue") {
        const uint32_t colour = name == "green" ? 0x43A047 : name == "red" ? 0xE53935 : 0x1E88E5;
        p.Ellipse(0.5, 0.56, 0.34, 0.26, colour);
        p.Circle(0.3, 0.4, 0.16, colour);
        p.Circle(0.66, 0.38, 0.2, colour);
    } else if (const size_t plus = name.find('+'); plus != std::string::npos) {
        // atoi stops at the first character that isn't part of a number, so "3+4" gives 3 and then
        // 4. A side without a number gives 0 and draws no dots.
        Sum(p, std::atoi(name.c_str()), std::atoi(name.c_str() + plus + 1));
    } else if (name.size() == 2 && std::isdigit(static_cast<unsigned char>(name[0])) &&
               std::isdigit(static_cast<unsigned char>(name[1]))) {
        // Two digits share the picture, one in each half; longer numbers end as the star.
        p.Glyph(name[0], 0.06, 0.2, 0.48, 0.8, 0x3949AB);
        p.Glyph(name[1], 0.52, 0.2, 0.94, 0.8, 0x3949AB);
    } else if (name.size() != 1 || !Character(p, name[0], 0x3949AB)) {
        // Reached for "star", unknown words, empty text and characters without a glyph. Centred at
        // 0.54, the star spans 0.12 to 0.88 in height, which leaves equal margins above and below.
        p.Polygon(StarPoints(0.5, 0.54, 0.42), 0xFDD835);
    }
    return p.Png();
}

// Each feature follows from n by remainder, so the same n gives the same face and, for n from 0
// up, faces repeat after 420. For example, 9 takes ground 2, skin 4, hair 3 and shirt 3, with
// short hair, an open mouth and glasses.
std::string MakeAvatar(int n, int size) {
    static const uint32_t grounds[] = {0x90CAF9, 0xA5D6A7, 0xFFCC80, 0xCE93D8, 0xFFAB91, 0x80DEEA, 0xE6EE9C};
    static const uint32_t skins[] = {0xF1C27D, 0x8D5524, 0xFFDBAC, 0xC68642, 0xE0AC69};
    static const uint32_t hairs[] = {0x3E2723, 0xFDD835, 0x212121, 0xD84315, 0x795548, 0x9E9E9E};
    static const uint32_t shirts[] = {0xE53935, 0x1E88E5, 0x43A047, 0x8E24AA, 0xFB8C00, 0x00897B};
    // The cast makes the remainder unsigned, so a negative n still picks an entry inside the list.
    const auto pick = [n](const auto& list) { return list[static_cast<size_t>(n) % std::size(list)]; };
    PicturePainter p(size, pick(grounds));
    const uint32_t hair = pick(hairs);
    if (n % 2 == 0) p.Ellipse(0.5, 0.5, 0.3, 0.34, hair);  // long hair behind the face
    p.Ellipse(0.5, 0.98, 0.36, 0.24, pick(shirts));
    p.Circle(0.5, 0.48, 0.24, pick(skins));
    p.Ellipse(0.5, 0.3, 0.25, 0.1, hair);
    p.Circle(0.41, 0.48, 0.035, kInk);
    p.Circle(0.59, 0.48, 0.035, kInk);
    if (n % 3 == 0) {
        p.Ellipse(0.5, 0.6, 0.08, 0.04, 0xC62828);
    } else {
        p.Line(0.42, 0.59, 0.58, 0.59, 0.03, 0xC62828);
    }
    // The lenses cover the eyes painted earlier, so smaller ones are drawn again on top.
    if (n % 4 == 1) {
        p.Circle(0.41, 0.48, 0.07, 0x424242);
        p.Circle(0.41, 0.48, 0.05, 0xE3F2FD);
        p.Circle(0.59, 0.48, 0.07, 0x424242);
        p.Circle(0.59, 0.48, 0.05, 0xE3F2FD);
        p.Circle(0.41, 0.48, 0.025, kInk);
        p.Circle(0.59, 0.48, 0.025, kInk);
    }
    return p.Png();
}

}  // namespace zeltor::service
