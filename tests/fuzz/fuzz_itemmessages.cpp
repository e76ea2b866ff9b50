// Arbitrary message bodies of the item notices, applied to a person record.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto person = std::make_unique<cltPersonInfo>();
    // Bodies of the right length reach the record; others must be refused.
    std::vector<uint8_t> a(sizeof(sPersonItemChange)), b(sizeof(sSummonItemChange));
    std::memcpy(a.data(), data, size < a.size() ? size : a.size());
    std::memcpy(b.data(), data, size < b.size() ? size : b.size());
    sPersonItemChange change;
    change.FromBody(data, size);
    if (change.FromBody(a.data(), a.size())) {
        cltItem previous;
        change.Apply(person.get(), &previous);
    }
    sSummonItemChange summon;
    summon.FromBody(data, size);
    if (summon.FromBody(b.data(), b.size())) summon.Apply(person.get());
    return 0;
}
