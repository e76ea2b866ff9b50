/*
 * Compares the adapter list and the lookup of a hardware address by IPv4 address with what Linux
 * shows under /sys/class/net. It uses the machine's real interfaces, so it makes no assumption
 * about their number beyond a loopback one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/NetAdapters.h"
#include "platform/Socket.h"

using namespace platform;

namespace {

std::string Hex(const uint8_t* b) {
    // Twelve digits and a terminator. Each step writes two digits and a terminator, which the next
    // step overwrites.
    char text[13];
    for (int i = 0; i < 6; ++i) std::snprintf(text + 2 * i, 3, "%02X", b[i]);
    return text;
}

// The kernel's own word for an interface's hardware address, as twelve upper-case digits.
std::string SysfsAddress(const std::string& name) {
    std::ifstream in("/sys/class/net/" + name + "/address");
    std::string line, out;
    std::getline(in, line);
    for (char c : line)
        if (c != ':') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TEST(NetAdapters, LoopbackAndUnknownAddressesHaveNoHardwareAddress) {
    uint32_t loop = 0;
    ASSERT_TRUE(ParseDottedV4("127.0.0.1", &loop));
    uint8_t mac[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(FindAdapterHardwareAddress(loop, mac));
    uint32_t nobody = 0;
    ASSERT_TRUE(ParseDottedV4("203.0.113.77", &nobody));  // a documentation address no host owns
    EXPECT_FALSE(FindAdapterHardwareAddress(nobody, mac));
    EXPECT_FALSE(FindAdapterHardwareAddress(0, mac));
}

TEST(NetAdapters, EveryListedAdapterMatchesTheKernelsAddress) {
    const auto adapters = ListIPv4Adapters();
    bool sawLoopback = false;
    for (const NetAdapter& a : adapters) {
        SCOPED_TRACE(a.name);
        sawLoopback |= a.loopback;
        // Some interfaces have no hardware address, so there is nothing to compare.
        if (!a.hasHardwareAddress) continue;
        EXPECT_EQ(Hex(a.hardwareAddress), SysfsAddress(a.name));
        // The lookup refuses loopback addresses, as the test above checks, so the list entry is
        // compared but not looked up.
        if (a.loopback) continue;
        uint8_t mac[6] = {};
        ASSERT_TRUE(FindAdapterHardwareAddress(a.addr, mac));
        EXPECT_EQ(Hex(mac), SysfsAddress(a.name));
    }
    EXPECT_TRUE(sawLoopback);
}
