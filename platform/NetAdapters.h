#pragma once
// The machine's network adapters with an IPv4 address, as the system lists them, and the hardware
// address of the adapter that owns a local address.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct NetAdapter {
    std::string name;
    uint32_t addr = 0;  // network order
    bool loopback = false;
    bool hasHardwareAddress = false;
    uint8_t hardwareAddress[6] = {};
};

// One entry per IPv4 address, in the system's order; empty when the list cannot be read.
std::vector<NetAdapter> ListIPv4Adapters();

// The six bytes of the hardware address of the first adapter, loopback excluded, whose IPv4 address
// is addrNet (network order); false when no such adapter has one.
bool FindAdapterHardwareAddress(uint32_t addrNet, uint8_t out[6]);

}  // namespace platform
