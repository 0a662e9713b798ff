/*
 * Checks the decision whether a network is reachable. The route tables are passed in as text, so
 * those results do not depend on the machine running the tests. A table passes when some route is
 * up, does not reject and is not loopback. The mode is state shared by the whole process, so the
 * test that forces it ends with Reset.
 */
#include "engine/net/reachability.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::net::ParseReachabilityMode;
using engine::net::Reachability;
using engine::net::ReachabilityMode;

// This is the layout of Linux's /proc/net/route: tabs between columns, numbers in hex, addresses
// with their bytes reversed, so 0000007F is the 127 loopback network.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(Reachability, Ipv4RouteTable) {
    struct Case {
        const char* name;
        std::string table;
        bool reachable;
    };
    // Flags are bits: 0001 is up, 0002 uses a gateway, 0200 rejects. So 0003 passes, 0002 is down
    // and 0201 is up but rejecting. A local network is enough; no default route is needed.
    const Case cases[] = {
        {"default route", std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         true},
        {"local network only", std::string(kIpv4Header) + "wlan0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0",
         true},
        {"loopback only", std::string(kIpv4Header) + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n",
         false},
        {"route down", std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"rejecting route", std::string(kIpv4Header) + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"header only", kIpv4Header, false},
        {"empty", "", false},
        {"garbage", "not a table\nreally\tnot\tzz\tq\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reachability::HasIpv4Route(c.table), c.reachable) << c.name;
    }
}

TEST(Reachability, Ipv6RouteTable) {
    // The IPv6 table has no header line, and its flags come just before the interface name.
    const std::string defaultRoute =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
        "00000400 00000002 00000000 00000003     eth0\n";
    // The flags 80200001 include the up bit, so this route has to be ruled out as loopback.
    const std::string loopback =
        "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "00000000 00000002 00000000 80200001       lo\n";
    const std::string rejecting =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200     eth0\n";
    // The loopback line comes first, so the scan must go on past a route that does not count.
    EXPECT_TRUE(Reachability::HasIpv6Route(loopback + defaultRoute));
    EXPECT_FALSE(Reachability::HasIpv6Route(loopback));
    EXPECT_FALSE(Reachability::HasIpv6Route(rejecting));
    EXPECT_FALSE(Reachability::HasIpv6Route(""));
}

TEST(Reachability, ForcedModesWinAndResetReturnsToAuto) {
    // Both modes are forced because the machine's real state could match one of them by chance.
    Reachability::SetMode(ReachabilityMode::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetMode(ReachabilityMode::Reachable);
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_EQ(Reachability::Mode(), ReachabilityMode::Reachable);
    Reachability::Reset();
    EXPECT_EQ(Reachability::Mode(), ReachabilityMode::Auto);
}

TEST(Reachability, ParsesTheSettingText) {
    EXPECT_EQ(ParseReachabilityMode("auto"), ReachabilityMode::Auto);
    // Outer blanks and case are ignored, but the blank inside "not reachable" is required.
    EXPECT_EQ(ParseReachabilityMode(" Reachable "), ReachabilityMode::Reachable);
    EXPECT_EQ(ParseReachabilityMode("not reachable"), ReachabilityMode::NotReachable);
    EXPECT_EQ(ParseReachabilityMode("NOT REACHABLE"), ReachabilityMode::NotReachable);
    EXPECT_EQ(ParseReachabilityMode("notreachable"), std::nullopt);
    EXPECT_EQ(ParseReachabilityMode(""), std::nullopt);
    // The test library prints this name, not a bare number, when a comparison fails.
    EXPECT_EQ(::testing::PrintToString(ReachabilityMode::NotReachable), "NotReachable");
    EXPECT_EQ(engine::net::ToString(ReachabilityMode::Auto), "Auto");
}

}  // namespace
