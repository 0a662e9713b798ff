/*
 * Checks the generated pictures by their pixels and bytes. Decode turns a PNG into packed colours,
 * which the tests then compare, collect or count as connected dots. The tests named SeedPictures
 * call the painter directly and need no server; the last one reads picture names from a seeded
 * store and fetches the files over HTTP.
 */
#include <stb_image.h>

#include <set>
#include <string>
#include <vector>

#include "service/api_service.h"
#include "service/database.h"
#include "service/media_synth.h"
#include "service/picture_painter.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// A decoded picture, its pixels stored row by row from the top as 0xRRGGBB, so the pixel at x, y
// is pixels[y * width + x]. Colours() drops repeats and gives the distinct colours.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    std::set<uint32_t> Colours() const { return {pixels.begin(), pixels.end()}; }
};

// Asks stb for three channels whatever the file holds, so that three bytes always make one pixel.
// Data that can't be read gives a result without pixels, which the callers catch through their
// size checks.
Decoded Decode(const std::string& png) {
    Decoded d;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                static_cast<int>(png.size()), &d.width, &d.height, &channels, 3);
    if (data == nullptr) return d;
    for (int i = 0; i < d.width * d.height; ++i) {
        // Packs red, green and blue into one number: the bytes E5, 39, 35 become 0xE53935.
        d.pixels.push_back(static_cast<uint32_t>(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]));
    }
    // The buffer belongs to stb and is released here, after the pixels have been copied out.
    stbi_image_free(data);
    return d;
}

// Every named subject is drawn as its own picture: readable, square, more than a two-colour
// pattern, and unlike every other subject.
TEST(SeedPictures, EachSubjectIsItsOwnPicture) {
    const std::vector<std::string> subjects = {"apple", "cat",   "dog",   "fish",  "bird",  "sun",   "moon",  "tree",
                                               "flower", "house", "cloud", "water", "river", "ice cream", "bread",
                                               "milk",  "book",  "car",   "shoe",  "circle", "square", "star",
                                               "green", "7",     "12",    "A",     "3+4"};
    std::vector<Decoded> drawn;
    for (const std::string& subject : subjects) {
        SCOPED_TRACE(subject);
        // Numbers, the single letter and the sum need not be known subjects; one character out of
        // the digits and "A" is enough to let them through, as with the 3 in "3+4".
        EXPECT_TRUE(IsPictureSubject(subject) || subject.find_first_of("0123456789A") != std::string::npos);
        Decoded d = Decode(MakePicture(subject));
        ASSERT_EQ(d.width, 64);
        ASSERT_EQ(d.height, 64);
        EXPECT_GE(d.Colours().size(), 2u);
        // Compares with every picture drawn so far, so each pair is compared once: 27 subjects
        // give 351 comparisons. drawn grows in the order of subjects, which lets i name the twin
        // in the message.
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NE(d.pixels, drawn[i].pixels) << "drawn like " << subjects[i];
        }
        // Has to come last in the loop, since the move empties d.
        drawn.push_back(std::move(d));
    }
    // Spanish names draw the same object; an unknown word draws a star.
    // (Compared whole, without printing the pictures.)
    EXPECT_TRUE(MakePicture("gato") == MakePicture("cat"));
    EXPECT_TRUE(MakePicture("CAT") == MakePicture("cat"));
    // The word finds its picture with or without the accent.
    EXPECT_TRUE(MakePicture("árbol") == MakePicture("tree"));
    EXPECT_TRUE(MakePicture("arbol") == MakePicture("tree"));
    EXPECT_TRUE(MakePicture("xylophone") == MakePicture("star"));
}

// Counts the connected areas of each dot colour and expects as many as the sum's two numbers. This
// needs dots of one colour to stay apart and to be filled with exactly that colour, because
// touching dots would count as one.
TEST(SeedPictures, ASumIsDrawnAsDotsToCount) {
    // Red dots for the first number, blue for the second: count them.
    for (auto [a, b] : {std::pair{3, 4}, std::pair{1, 8}, std::pair{9, 2}}) {
        const Decoded d = Decode(MakePicture(std::to_string(a) + "+" + std::to_string(b)));
        ASSERT_EQ(d.width, 64);
        // Flood fill with its own stack: each pixel of the colour not yet seen starts a new area,
        // and the whole area is marked before the scan goes on. Pixels that touch only at a corner
        // belong to different areas.
        auto blobs = [&d](uint32_t colour) {
            // Connected regions of the colour, four-neighbour.
            std::vector<int> seen(d.pixels.size(), 0);
            int count = 0;
            for (size_t start = 0; start < d.pixels.size(); ++start) {
                if (d.pixels[start] != colour || seen[start]) continue;
                ++count;
                std::vector<size_t> stack = {start};
                seen[start] = 1;
                while (!stack.empty()) {
                    const size_t at = stack.back();
                    stack.pop_back();
                    // Turns the index back into a column and a row: at width 64, index 130 is x 2,
                    // y 2.
                    const int x = static_cast<int>(at) % d.width, y = static_cast<int>(at) / d.width;
                    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                        const int nx = x + dx, ny = y + dy;
                        // The test is on x and y, not on the index: the right neighbour of pixel
                        // 63 would be index 64, which is the start of the next row.
                        if (nx < 0 || ny < 0 || nx >= d.width || ny >= d.height) continue;
                        const size_t next = static_cast<size_t>(ny * d.width + nx);
                        if (d.pixels[next] == colour && !seen[next]) {
                            // Marked when pushed, not when popped, so that a pixel with several
                            // neighbours in the area enters the stack only once.
                            seen[next] = 1;
                            stack.push_back(next);
                        }
                    }
                }
            }
            return count;
        };
        EXPECT_EQ(blobs(0xE53935), a) << a << "+" << b;
        EXPECT_EQ(blobs(0x1E88E5), b) << a << "+" << b;
    }
}

// Compares the encoded bytes of avatars 0 to 7, each with all the earlier ones.
TEST(SeedPictures, AvatarsDiffer) {
    std::vector<std::string> seen;
    for (int n = 0; n < 8; ++n) {
        const std::string avatar = MakeAvatar(n);
        EXPECT_EQ(Decode(avatar).width, 64);
        for (const std::string& other : seen) EXPECT_FALSE(avatar == other) << n;
        seen.push_back(avatar);
    }
}

using SeededPicturesTest = ServiceTest;

// The seed's covers, question pictures, bank pictures and avatars are drawings, not the
// two-colour checkers that look like missing textures; a question's picture shows its word.
TEST_F(SeededPicturesTest, SeededMediaAreDrawingsThatMatchTheirQuestions) {
    std::vector<std::string> names;
    std::string catQuestionPicture;
    // Only the names are gathered inside the store call; the files are fetched after it has
    // returned.
    server->api().WithStore([&](Database& db, MediaStore&) {
        for (const char* sql : {"SELECT image FROM resources WHERE image <> '' LIMIT 3",
                                "SELECT image FROM questions WHERE image <> '' LIMIT 3",
                                "SELECT image FROM graphics LIMIT 3", "SELECT avatar FROM users WHERE avatar <> ''"}) {
            auto st = db.Prepare(sql);
            while (st.Step()) names.push_back(st.Text(0));
        }
        // The answer with ord 0 is the question's first one. Without a matching row the name stays
        // empty, which is reported further down.
        auto st = db.Prepare(
            "SELECT q.image FROM questions q JOIN answers a ON a.question_id = q.id AND a.ord = 0 "
            "WHERE q.image <> '' AND a.text = 'cat' LIMIT 1");
        if (st.Step()) catQuestionPicture = st.Text(0);
    });
    // The three limited queries give at most 9 names, so reaching 10 takes at least one avatar.
    ASSERT_GE(names.size(), 10u);
    std::set<std::string> avatars;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Reply picture = client->Get("media/" + name);
        ASSERT_EQ(picture.status, 200);
        const Decoded d = Decode(picture.body);
        ASSERT_EQ(d.width, 64);
        // A checker pattern has exactly two colours and fails here.
        EXPECT_GT(d.Colours().size(), 2u) << "more than a two-colour pattern";
    }
    ASSERT_FALSE(catQuestionPicture.empty()) << "a question whose answer is cat has a picture";
    // Compares the served bytes with a newly made picture, so MakePicture must give the same bytes
    // for the same word each time.
    EXPECT_TRUE(client->Get("media/" + catQuestionPicture).body == MakePicture("cat")) << "the cat question shows a cat";
}

}  // namespace
}  // namespace zeltor::service::testing
