/*
 * Tests the Ogg Vorbis decoder on streams built bit by bit in memory, so no sound file is needed.
 * BitWriter packs the three Vorbis headers, Page wraps packets into Ogg pages with checksums from
 * OggCrc, and SilentStream joins them into a stream of known length. The tests decode it intact,
 * cut short and with changed bytes. Reseal recomputes checksums after a change, so that the damage
 * gets past the page check and reaches the Vorbis parser.
 */
#include "engine/media/ogg_vorbis.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine::media {
namespace {

// Writes bits least significant first, as Vorbis packs them.
class BitWriter {
public:
    // Opens a new byte only when the last one is full, so fields may cross byte borders. Put(1, 1)
    // and then Put(2, 2) give the bits 1, 0, 1, which make byte 5.
    void Put(std::uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (used_ == 0) {
                bytes.push_back(0);
            }
            if ((value >> i) & 1u) {
                bytes.back() = static_cast<std::uint8_t>(bytes.back() | (1u << used_));
            }
            used_ = (used_ + 1) % 8;
        }
    }
    void Bytes(const char* text, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            Put(static_cast<std::uint8_t>(text[i]), 8);
        }
    }
    std::vector<std::uint8_t> bytes;

private:
    int used_ = 0;
};

// The Ogg checksum: polynomial 0x04C11DB7, highest bit first, starting at 0 with no final
// inversion. The page's own checksum field must be 0 while it is computed.
std::uint32_t OggCrc(const std::vector<std::uint8_t>& data) {
    std::uint32_t crc = 0;
    for (std::uint8_t byte : data) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int i = 0; i < 8; ++i) {
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// Appends one page: a 27-byte header, the segment table, then the packets. The table's size is
// stored in one byte, so the packets of a page may need at most 255 entries.
void Page(std::vector<std::uint8_t>& out, const std::vector<std::vector<std::uint8_t>>& packets, std::uint8_t flags,
          std::uint64_t granule, std::uint32_t sequence) {
    std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
    for (int i = 0; i < 8; ++i) {
        page.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
    }
    // Stream serial number, page sequence number and the checksum, which is 0 for now, each lowest
    // byte first.
    for (std::uint32_t v : {0x5A4B0001u, sequence, 0u}) {
        for (int i = 0; i < 4; ++i) {
            page.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    std::vector<std::uint8_t> lacing;
    for (const auto& packet : packets) {
        std::size_t left = packet.size();
        // A packet's size is split into entries of 255 and a last one below 255 that marks its
        // end: 600 gives 255, 255, 90, and exactly 255 gives 255, 0.
        while (left >= 255) {
            lacing.push_back(255);
            left -= 255;
        }
        lacing.push_back(static_cast<std::uint8_t>(left));
    }
    page.push_back(static_cast<std::uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    for (const auto& packet : packets) {
        page.insert(page.end(), packet.begin(), packet.end());
    }
    const std::uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i) {
        // The checksum field is bytes 22 to 25, just before the segment count at 26.
        page[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    out.insert(out.end(), page.begin(), page.end());
}

// A valid Ogg Vorbis stream of silence: short blocks of 256, one floor that marks every
// channel unused, so each audio packet is a single zero bit. N packets give (N - 1) x 128
// samples per channel.
std::vector<std::uint8_t> SilentStream(int channels, std::uint32_t rate, int packets) {
    BitWriter id;
    id.Put(1, 8);
    id.Bytes("vorbis", 6);
    id.Put(0, 32);
    id.Put(static_cast<std::uint32_t>(channels), 8);
    id.Put(rate, 32);
    id.Put(0, 32);
    id.Put(0, 32);
    id.Put(0, 32);
    id.Put(0x88, 8);  // both block sizes 2^8
    id.Put(1, 8);

    BitWriter comment;
    comment.Put(3, 8);
    comment.Bytes("vorbis", 6);
    comment.Put(4, 32);
    comment.Bytes("test", 4);
    comment.Put(0, 32);
    comment.Put(1, 8);

    BitWriter setup;
    setup.Put(5, 8);
    setup.Bytes("vorbis", 6);
    // The codebook count is stored less one, as are the counts of floors, residues, mappings and
    // modes below, so 0 stands for one.
    setup.Put(0, 8);          // one codebook
    setup.Put(0x564342, 24);  // its sync pattern
    setup.Put(1, 16);         // dimensions
    setup.Put(2, 24);         // entries
    setup.Put(0, 1);          // not ordered
    setup.Put(0, 1);          // not sparse
    // Lengths are stored less one as well. Two codes of length 1 fill the code tree exactly.
    setup.Put(0, 5);          // length 1
    setup.Put(0, 5);          // length 1
    setup.Put(0, 4);          // no lookup
    setup.Put(0, 6);          // one time-domain entry
    setup.Put(0, 16);
    setup.Put(0, 6);          // one floor
    setup.Put(1, 16);         // of type 1
    setup.Put(0, 5);          // no partitions
    setup.Put(0, 2);          // multiplier 1
    setup.Put(8, 4);          // range bits
    setup.Put(0, 6);          // one residue
    setup.Put(0, 16);         // of type 0
    setup.Put(0, 24);         // begin
    setup.Put(0, 24);         // end
    setup.Put(0, 24);         // partition size 1
    setup.Put(0, 6);          // one classification
    setup.Put(0, 8);          // class book 0
    setup.Put(0, 3);          // cascade low bits
    setup.Put(0, 1);          // no high bits
    setup.Put(0, 6);          // one mapping
    setup.Put(0, 16);         // of type 0
    setup.Put(0, 1);          // one submap
    setup.Put(0, 1);          // no coupling
    setup.Put(0, 2);          // reserved
    setup.Put(0, 8);          // submap: time
    setup.Put(0, 8);          // floor 0
    setup.Put(0, 8);          // residue 0
    setup.Put(0, 6);          // one mode
    setup.Put(0, 1);          // short blocks
    setup.Put(0, 16);
    setup.Put(0, 16);
    setup.Put(0, 8);          // mapping 0
    setup.Put(1, 1);          // framing

    // A zero byte serves as an audio packet: the packet type bit is 0, a single mode needs no mode
    // bits, and a 0 per channel marks its floor unused.
    std::vector<std::vector<std::uint8_t>> audio(static_cast<std::size_t>(packets), std::vector<std::uint8_t>{0});
    std::vector<std::uint8_t> stream;
    Page(stream, {id.bytes}, 0x02, 0, 0);
    Page(stream, {comment.bytes, setup.bytes}, 0x00, 0, 1);
    // The end position counts samples per channel. The first block gives no output, having nothing
    // to overlap with, so 11 packets end at 10 x 128 = 1280. packets must be from 1 to 255, as
    // each takes one table entry.
    Page(stream, audio, 0x04, static_cast<std::uint64_t>(packets - 1) * 128u, 2);
    return stream;
}

TEST(OggVorbis, DecodesAStreamOfSilence) {
    struct Case {
        int channels;
        std::uint32_t rate;
        int packets;
    };
    const Case cases[] = {{1, 22050, 11}, {2, 44100, 5}};
    for (const Case& c : cases) {
        const AudioReadResult read = OggVorbis::Decode(SilentStream(c.channels, c.rate, c.packets), "tune");
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.clip->name, "tune");
        EXPECT_EQ(read.clip->Channels(), c.channels);
        EXPECT_EQ(read.clip->Frequency(), static_cast<int>(c.rate));
        EXPECT_EQ(read.clip->Samples(), (c.packets - 1) * 128);
        for (float v : read.clip->Data()) {
            ASSERT_EQ(v, 0.0f);
        }
    }
}

TEST(OggVorbis, MalformedStreamsFail) {
    const std::vector<std::uint8_t> good = SilentStream(1, 8000, 4);
    std::vector<std::uint8_t> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<std::uint8_t> badSetup = good;
    // Byte 97 of the 194 lies in the second page, which holds the comment and setup headers. Its
    // checksum is left as it was and so no longer fits.
    badSetup[good.size() / 2] ^= 0xFF;
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'o', 'g', 'g'};
    for (const auto& bytes : {std::vector<std::uint8_t>{}, text, wrongMagic}) {
        const AudioReadResult read = OggVorbis::Decode(bytes);
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find("not an Ogg Vorbis stream"), std::string::npos) << read.error;
    }
    // Every cut of the stream either fails or decodes without reading past the bytes.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        const AudioReadResult read = OggVorbis::Decode(cut);
        if (read) {
            EXPECT_LE(read.clip->Samples(), 3 * 128) << n;
        } else {
            EXPECT_FALSE(read.error.empty()) << n;
        }
    }
    const AudioReadResult damaged = OggVorbis::Decode(badSetup);
    EXPECT_FALSE(damaged);
    // The page with the bad checksum is dropped, so its header is missing.
    EXPECT_NE(damaged.error.find("Vorbis"), std::string::npos) << damaged.error;
}

// Fixes the checksum of every page after the bytes were changed.
void Reseal(std::vector<std::uint8_t>& stream) {
    std::size_t pos = 0;
    while (pos + 27 <= stream.size()) {
        const std::size_t segments = stream[pos + 26];
        // The length is 27 header bytes, the table, and the sum of its entries. A change in the
        // table can move the page's end; when that lies past the stream, the rest keeps its old
        // checksums.
        std::size_t length = 27 + segments;
        if (pos + length > stream.size()) {
            return;
        }
        for (std::size_t i = 0; i < segments; ++i) {
            length += stream[pos + 27 + i];
        }
        if (pos + length > stream.size()) {
            return;
        }
        std::vector<std::uint8_t> page(stream.begin() + static_cast<std::ptrdiff_t>(pos),
                                       stream.begin() + static_cast<std::ptrdiff_t>(pos + length));
        // page is a copy, so its checksum field can be cleared for the computation before the
        // result goes into the stream.
        std::fill(page.begin() + 22, page.begin() + 26, 0);
        const std::uint32_t crc = OggCrc(page);
        for (int i = 0; i < 4; ++i) {
            stream[pos + 22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        }
        pos += length;
    }
}

TEST(OggVorbis, DamageWithGoodChecksumsNeverCrashes) {
    const std::vector<std::uint8_t> good = SilentStream(2, 8000, 4);
    int decoded = 0;
    // Starting at 27 spares the first page's fixed header, while later page headers are changed
    // too. A change inside a later checksum field is undone by Reseal.
    for (std::size_t at = 27; at < good.size(); ++at) {
        for (std::uint8_t mask : {std::uint8_t{0xFF}, std::uint8_t{0x01}, std::uint8_t{0x80}}) {
            std::vector<std::uint8_t> bytes = good;
            bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ mask);
            Reseal(bytes);
            const AudioReadResult read = OggVorbis::Decode(bytes);
            if (read) {
                ++decoded;
                EXPECT_LE(read.clip->Channels(), AudioClip::kMaxChannels);
            } else {
                EXPECT_FALSE(read.error.empty());
            }
        }
    }
    EXPECT_GT(decoded, 0) << "some changes (in the vendor text, say) leave a valid stream";
}

}  // namespace
}  // namespace engine::media
