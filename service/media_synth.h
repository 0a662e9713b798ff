#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeltor::service {

// A small RGB PNG (uncompressed deflate blocks) of width x height: a two-colour checker pattern
// of the given colours, so that different seeds give visibly different pictures.
std::string MakePng(int width, int height, uint32_t rgbA, uint32_t rgbB);
// The PNG of width x height pixels given row by row from the top, as 0xRRGGBB.
std::string EncodePng(int width, int height, const std::vector<uint32_t>& rgb);
// A picture a child can name, drawn in code: `subject` is an object ("apple", "cat", "dog",
// "fish", "bird", "sun", "moon", "tree", "flower", "house", "cloud", "water", "star",
// "circle", "square", "bread", "milk", "ice cream", "river", "green", "red", "blue",
// "book", "car", "shoe"; Spanish names too), a whole number ("7"), a sum ("3+4": two
// groups of dots to count) or one letter ("A"). Anything else gives a star.
// size x size pixels.
std::string MakePicture(const std::string& subject, int size = 64);
// Whether MakePicture draws `name` (any case, English or Spanish) as an object.
bool IsPictureSubject(const std::string& name);
// A face on a coloured ground; each n gives a different ground, skin, hair and shirt.
std::string MakeAvatar(int n, int size = 64);
// A 16-bit PCM mono WAV holding a sine tone.
std::string MakeWav(double frequencyHz, double seconds, int sampleRate = 8000);

}  // namespace zeltor::service
