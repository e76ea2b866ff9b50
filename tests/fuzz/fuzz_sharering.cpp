// The shared-memory message ring opened over a block that another process wrote: its stored
// capacity and indices are whatever the input says. Each input becomes a fresh block of the size
// it chooses, holding its bytes; the ring is opened over it, posted to and read, and the header is
// damaged once more while the ring is open, as a careless or dying process might.
// Input: two bytes of block size, a flags byte (1: stamp the signature, 2: damage after opening),
// the capacity asked for, then the block's bytes and the later damage.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NShareBuffer.h"
#include "platform/SharedMemory.h"

namespace {

const std::string& Name() {
    static const std::string name = "VardunFuzzRing" + std::to_string(getpid());
    return name;
}

sMsgShareHeader HeaderOf(const platform::SharedBlock& block) {
    sMsgShareHeader h{};
    std::memcpy(&h, block.Data(), block.Size() < sizeof h ? block.Size() : sizeof h);
    return h;
}

// What a successful read may hold: never more records than the block has slots for.
void CheckRead(NMsgShareBuffer& ring, const platform::SharedBlock& block) {
    std::vector<sMsgShareRecord> records;
    UI32 oldest = 0;
    if (!ring.ReadRecords(records, &oldest)) return;
    const sMsgShareHeader h = HeaderOf(block);
    const size_t slots = block.Size() / sizeof(sMsgShareRecord) - 2;
    if (records.size() != h.uiCount || records.size() > h.uiCapacity || h.uiCapacity > slots || oldest > h.uiCapacity)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t blockBytes = 1 + ((static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8) % 4096);
    const UI8 flags = data[2];
    const SI32 ask = 1 + data[3] % 64;
    data += 4;
    size -= 4;

    platform::SharedBlock block;
    if (!block.Open("MAP" + Name(), blockBytes)) return 0;
    UI8* base = static_cast<UI8*>(block.Data());
    const size_t contents = size < block.Size() ? size : block.Size();
    if (contents) std::memcpy(base, data, contents);
    if ((flags & 1) && block.Size() >= sizeof NMsgShareBuffer::SIGNATURE)
        std::memcpy(base, NMsgShareBuffer::SIGNATURE, sizeof NMsgShareBuffer::SIGNATURE);

    NMsgShareBuffer ring;
    if (ring.Create(ask, Name().c_str())) {
        const sMsgShareHeader h = HeaderOf(block);
        if (h.uiCapacity == 0 || (h.uiCapacity + size_t(2)) * sizeof(sMsgShareRecord) > block.Size()) __builtin_trap();
        CheckRead(ring, block);
        for (SI32 i = 0; i < 3; ++i) ring.Post(i, ask, static_cast<SI32>(blockBytes), -i);
        CheckRead(ring, block);
        if ((flags & 2) && block.Size() >= sizeof(sMsgShareHeader) && size > contents) {
            const size_t rest = size - contents;
            const size_t n = rest < 16 ? rest : 16;
            std::memcpy(base + offsetof(sMsgShareHeader, uiCapacity), data + contents, n);
            ring.Post(7, 7, 7, 7);
            CheckRead(ring, block);
        }
    }
    ring.Close();
    block.Close();
    return 0;
}
