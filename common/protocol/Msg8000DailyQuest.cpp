/*
 * Fills block 8000 message bodies in place; the count that CopyInstanceList stores decides how
 * many bytes GetBodySize reports, so the list is copied first.
 */
#include "common/protocol/Msg8000DailyQuest.h"

#include <cstring>

#include "common/protocol/MsgText.h"
#include "common/records/InstantGateInfo.h"

// The records are zeroed first, so a copied text's field ends in zeros.
using protocolinternal::CopyField;

// siTimeSpent is left 0, so a start record's time must be written after this call, which would
// clear it.
void sMsgInstanceRunInfo::Set(SI32 a, SI32 b, UI8 status, SI32 kind) {
    ZeroRecord(this);
    siValueA = a;
    siValueB = b;
    uiStatus = status;
    siKind = static_cast<SI16>(kind);
}

void sMsgMapFieldObject::Set(const sInstantGateInfo& gate) {
    ZeroRecord(this);
    siValue = gate.siUnique;
    CopyField(szName, sizeof szName, gate.szName);
    siObjectUnique = gate.siObjectUnique;
    siMapIndex = gate.siMapIndex;
    siX = gate.siX;
    siY = gate.siY;
    siDestMapIndex = gate.siDestMapIndex;
    siDestX = gate.siDestX;
    siDestY = gate.siDestY;
}

// The list must not point into clEntry, which is cleared before the copy.
void sMsgMapFieldObjects::CopyInstanceList(const sMsgMapFieldObject* list, SI16 count) {
    std::memset(static_cast<void*>(clEntry), 0, sizeof clEntry);
    // A null list or negative count gives 0, and a count of 70 is cut to 68.
    const SI32 n = !list || count < 0 ? 0 : count > MAX_MAPFIELDOBJECT_PER_MSG ? MAX_MAPFIELDOBJECT_PER_MSG : count;
    siCount = static_cast<SI16>(n);
    if (n > 0) std::memcpy(static_cast<void*>(clEntry), list, sizeof(sMsgMapFieldObject) * n);
}

void sMsgPersonSlot::Set(const cltTimeUseSlot* entry) {
    if (entry) std::memcpy(static_cast<void*>(&clSlot), entry, sizeof clSlot);
    else ZeroRecord(&clSlot);
}

// Clamps again because siCount is a public field; two entries give 4 + 2 * 160 = 324 bytes.
UI32 sMsgMapFieldObjects::GetBodySize() const {
    const SI32 n = siCount < 0 ? 0 : siCount > MAX_MAPFIELDOBJECT_PER_MSG ? MAX_MAPFIELDOBJECT_PER_MSG : siCount;
    return static_cast<UI32>(offsetof(sMsgMapFieldObjects, clEntry) + sizeof(sMsgMapFieldObject) * n);
}
