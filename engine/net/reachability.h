#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::net {

// How the internet-reachable flag is decided.
enum class ReachabilityMode {
    Auto,          // from the device's routes (on Linux /proc/net/route and /proc/net/ipv6_route)
    Reachable,     // forced on
    NotReachable,  // forced off
};

std::string ToString(ReachabilityMode mode);
void PrintTo(ReachabilityMode mode, std::ostream* os);
// "auto", "reachable" or "not reachable" (case and surrounding blanks ignored).
std::optional<ReachabilityMode> ParseReachabilityMode(std::string_view text);

// The device's internet reachability as the app asks for it. In Auto mode the route
// tables are read at each query: a route that is up on an interface other than
// loopback counts as reachable. Reset (at player shutdown) returns to Auto.
class Reachability {
public:
    static bool IsReachable();
    static void SetMode(ReachabilityMode mode);
    static ReachabilityMode Mode();
    static void Reset();

    // True when an IPv4 route table text (the layout of /proc/net/route) holds a route
    // that is up on a non-loopback interface.
    static bool HasIpv4Route(std::string_view routeTable);
    // The same for an IPv6 table (/proc/net/ipv6_route); rejecting routes do not count.
    static bool HasIpv6Route(std::string_view routeTable);
};

}  // namespace engine::net
