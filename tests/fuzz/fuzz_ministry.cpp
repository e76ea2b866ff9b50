// The database's answers to the ministries: the first byte picks the entry (1..7) and what it takes
// (information, a set answer, a list or the limits), the rest is the record, whose size field is
// made to match the bytes held as the database link guarantees. Whatever the bytes, the Hozo's shop
// limit stays in 0..40 and nothing reads past the record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/systems/cltMinisterMgr.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const UI8 pick = data[0];
    std::vector<UI8> record(data + 1, data + 1 + std::min<size_t>(size - 1, 0xFFFF));
    if (record.size() < 5) record.resize(5);
    const UI16 total = static_cast<UI16>(record.size());
    std::memcpy(record.data(), &total, 2);

    static cltMinisterMgr ministers;
    cltMinister* entry = ministers.GetMinister(pick % MINISTER_COUNT + 1);
    switch (pick / MINISTER_COUNT % 4) {
    case 0: entry->SetInfoFromDB(record.data()); break;
    case 1: entry->SetInfoResult(record.data()); break;
    case 2:
        ministers.GetHozo()->SetAngelList(record.data());
        ministers.GetHozo()->SetAngelApplyerList(record.data());
        ministers.GetHyungzo()->SetPoliceList(record.data());
        ministers.GetHyungzo()->SetCriminalList(record.data());
        break;
    default: ministers.GetHozo()->SetLimits(record.data()); break;
    }
    const SI32 shops = ministers.GetHozo()->GetShopLimit();
    if (shops < 0 || shops > cltHozo::kMaxShopLimit) __builtin_trap();
    for (SI32 c = 0; c <= 14; ++c) {
        const SI32 rate = ministers.GetGongzo()->GetMakeRate(c);
        if (rate < 0 || rate > 50) __builtin_trap();
    }
    platform::TakeRecordedErrors();
    return 0;
}
