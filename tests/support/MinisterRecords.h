#pragma once
// The database's answers to the ministries as the tests write them: a whole record with the asking
// character at 6, the result at 8 and the ministry's information record (or a list) after it.
#include <cstring>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5800Ministry.h"

namespace testsupport {

inline std::vector<UI8> MinisterRecord(UI16 type, UI32 at, const void* data, UI32 size, SI32 result = 1,
                                       UI16 charId = 0) {
    std::vector<UI8> record(at + size, 0);
    const UI16 total = static_cast<UI16>(record.size());
    std::memcpy(record.data(), &total, 2);
    std::memcpy(record.data() + 3, &type, 2);
    std::memcpy(record.data() + dbministry::kCharId, &charId, 2);
    std::memcpy(record.data() + dbministry::kResult, &result, 4);
    if (size) std::memcpy(record.data() + at, data, size);
    return record;
}

template <class Info>
std::vector<UI8> MinisterInfoRecord(UI16 type, const Info& info, SI32 result = 1, UI16 charId = 0) {
    return MinisterRecord(type, dbministry::kInfo, &info, sizeof info, result, charId);
}

}  // namespace testsupport
