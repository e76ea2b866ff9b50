/*
 * Joins the IPv4 entries and the hardware-address entries of one getifaddrs list by interface
 * name. A lookup by address takes a fresh list at each call, so nothing is cached and adapter
 * changes show up at the next call.
 */
#include "platform/NetAdapters.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <cstring>

namespace platform {

std::vector<NetAdapter> ListIPv4Adapters() {
    std::vector<NetAdapter> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_name) continue;
        NetAdapter adapter;
        adapter.name = a->ifa_name;
        sockaddr_in in;
        // Copied rather than cast, so the bytes are read as a sockaddr_in without aliasing or
        // alignment trouble.
        std::memcpy(&in, a->ifa_addr, sizeof in);
        adapter.addr = in.sin_addr.s_addr;
        adapter.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        out.push_back(adapter);
    }
    // The hardware addresses are entries of their own, of the packet family, under the same name.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || !a->ifa_name) continue;
        sockaddr_ll ll;
        std::memcpy(&ll, a->ifa_addr, sizeof ll);
        // Longer or shorter link addresses do not fit the six-byte field, so such an adapter stays
        // without one.
        if (ll.sll_halen != 6) continue;
        for (NetAdapter& adapter : out) {
            // An interface with two IPv4 addresses has two entries, and both get the address; the
            // first packet entry wins.
            if (adapter.name != a->ifa_name || adapter.hasHardwareAddress) continue;
            adapter.hasHardwareAddress = true;
            std::memcpy(adapter.hardwareAddress, ll.sll_addr, 6);
        }
    }
    freeifaddrs(list);
    return out;
}

bool FindAdapterHardwareAddress(uint32_t addrNet, uint8_t out[6]) {
    for (const NetAdapter& adapter : ListIPv4Adapters()) {
        if (adapter.loopback || adapter.addr != addrNet) continue;
        // The first match decides; out is left untouched on false.
        if (!adapter.hasHardwareAddress) return false;
        std::memcpy(out, adapter.hardwareAddress, 6);
        return true;
    }
    return false;
}

}  // namespace platform
