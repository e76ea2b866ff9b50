// Arbitrary bodies of the patch server's list (1003) through the launcher's reader, with the
// installed version taken from the first entry's place so that ordering checks run both ways.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NPacket.h"
#include "common/protocol/PatchMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t total = size + kPacketHeaderSize;
    if (total > kMaxRingMsgSize) return 0;
    std::vector<UI8> msg(total);
    SetPacketSize(msg.data(), static_cast<UI16>(total));
    SetPacketType(msg.data(), PATCHMSG_PATCH_LIST);
    if (size) std::memcpy(msg.data() + kPacketHeaderSize, data, size);
    std::vector<sPatchEntry> out;
    std::string why;
    SI32 installed = 0;
    if (size >= 6) std::memcpy(&installed, data + 2, 4);
    ReadPatchList(msg.data(), msg.size(), static_cast<SI32>(static_cast<UI32>(installed) - 1u), out, &why);
    ReadPatchList(msg.data(), msg.size() - (size ? 1 : 0), 0, out, &why);
    return 0;
}
