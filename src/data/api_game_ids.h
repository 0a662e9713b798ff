#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The service's game ids, used in the server records' "game" field, in the selected game
// and in web requests.
enum class APIGameIDs : std::uint32_t {
    gulpfin = 1,
    noosle = 2,
    quizmore = 3,
    scriblet = 4,
    ebook = 5,
    burstly = 6,
    video = 7,
    cooking = 8,
    pennyvale = 9,
    printable = 10,
    tickrush = 11,
    peekaroo = 12,
    wobbler = 13,
    dashlo = 14,
    letterhive = 15,
    kartlane = 16,
    zapstack = 17,
};

// The member name ("quizmore"); a value that is no member gives its decimal digits ("0").
std::string ToString(APIGameIDs id);
void PrintTo(APIGameIDs id, std::ostream* os);
// The member of that exact name.
std::optional<APIGameIDs> ParseAPIGameID(std::string_view name);
