/*
 * Decides whether the device counts as online. A process-wide mode, set by SetMode and put back to
 * Auto by Reset, can force the answer; in Auto, IsReachable reads the kernel's route tables afresh
 * and looks for a usable route. Both table parsers split the text into lines and words, skip the
 * loopback interface and test the hexadecimal flags, differing only in the columns and the header
 * line. They work on plain text, so they can be called without the real tables.
 */
#include "engine/net/reachability.h"

#include "engine/core/file_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace engine::net {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

ReachabilityMode& CurrentMode() {
    static ReachabilityMode mode = ReachabilityMode::Auto;
    return mode;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// Succeeds only if the whole word is hexadecimal digits: "0003" gives 3, while "00g3", an empty
// word or a value too large for the type gives nullopt.
std::optional<unsigned long> Hex(std::string_view text) {
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    // A final newline does not produce an extra empty line, and empty text gives no visit at all.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsLoopback(std::string_view interfaceName) { return interfaceName == "lo"; }

// A failed read becomes an empty table, which holds no route, so a missing file counts as no
// connection by that protocol.
std::string ReadFile(const char* path) {
    return FileReader::Read(path, 1024 * 1024).value_or(std::string());
}

}  // namespace

std::string ToString(ReachabilityMode mode) {
    switch (mode) {
        case ReachabilityMode::Auto:
            return "Auto";
        case ReachabilityMode::Reachable:
            return "Reachable";
        case ReachabilityMode::NotReachable:
            return "NotReachable";
    }
    return "ReachabilityMode(" + std::to_string(static_cast<int>(mode)) + ")";
}

void PrintTo(ReachabilityMode mode, std::ostream* os) { *os << ToString(mode); }

std::optional<ReachabilityMode> ParseReachabilityMode(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the outer blanks were trimmed, so the single blank inside "not reachable" has to match
    // exactly.
    if (lower == "auto") {
        return ReachabilityMode::Auto;
    }
    if (lower == "reachable") {
        return ReachabilityMode::Reachable;
    }
    if (lower == "not reachable") {
        return ReachabilityMode::NotReachable;
    }
    return std::nullopt;
}

bool Reachability::HasIpv4Route(std::string_view routeTable) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT; one header line.
    bool found = false;
    bool header = true;
    ForEachLine(routeTable, [&](std::string_view line) {
        if (header) {
            header = false;
            return;
        }
        const std::vector<std::string> words = Words(line);
        // The length test protects the access to words[3] and also passes over blank lines.
        if (words.size() < 4 || IsLoopback(words[0])) {
            return;
        }
        const std::optional<unsigned long> flags = Hex(words[3]);
        // The route must be up and not rejecting: flags 0003 count, while 0201 is up but has the
        // reject bit set and does not.
        if (flags && (*flags & kRouteUp) != 0 && (*flags & kRouteReject) == 0) {
            found = true;
        }
    });
    return found;
}

bool Reachability::HasIpv6Route(std::string_view routeTable) {
    // dest prefix src prefix next-hop metric refcnt use flags device; no header line.
    bool found = false;
    ForEachLine(routeTable, [&](std::string_view line) {
        const std::vector<std::string> words = Words(line);
        // The device is the tenth word here, not the first as in the IPv4 table, and the flags are
        // the ninth.
        if (words.size() < 10 || IsLoopback(words[9])) {
            return;
        }
        const std::optional<unsigned long> flags = Hex(words[8]);
        if (flags && (*flags & kRouteUp) != 0 && (*flags & kRouteReject) == 0) {
            found = true;
        }
    });
    return found;
}

bool Reachability::IsReachable() {
    switch (CurrentMode()) {
        case ReachabilityMode::Reachable:
            return true;
        case ReachabilityMode::NotReachable:
            return false;
        case ReachabilityMode::Auto:
            break;
    }
    // The IPv6 table is read only when the IPv4 one has no usable route; either is enough.
    return HasIpv4Route(ReadFile("/proc/net/route")) || HasIpv6Route(ReadFile("/proc/net/ipv6_route"));
}

void Reachability::SetMode(ReachabilityMode mode) { CurrentMode() = mode; }

ReachabilityMode Reachability::Mode() { return CurrentMode(); }

void Reachability::Reset() { CurrentMode() = ReachabilityMode::Auto; }

}  // namespace engine::net
