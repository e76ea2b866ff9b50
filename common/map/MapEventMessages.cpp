/*
 * Fills the message and database records of instance maps and map events. Each filler zeroes its
 * record first, so reserved bytes go out as 0, then copies the values in. Records of variable
 * length also work out how many bytes count.
 */
#include "common/map/MapEventMessages.h"

#include <cstring>

#include "common/map/MapInternal.h"
#include "common/map/cltGateManager.h"

// The records are zeroed first, so a copied text's field ends in zeros.
using mapinternal::CopyField;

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

UI32 sMsgMapFieldObjects::GetBodySize() const {
    // The count is held to 0..68, so the size never exceeds the record: 3 entries give 4 + 480 =
    // 484 bytes, a negative count gives 4.
    const SI32 n = siCount < 0 ? 0 : siCount > MAX_MAPFIELDOBJECT_PER_MSG ? MAX_MAPFIELDOBJECT_PER_MSG : siCount;
    return static_cast<UI32>(offsetof(sMsgMapFieldObjects, clEntry) + sizeof(sMsgMapFieldObject) * n);
}

bool sMsgChat::Set(SI32 charId, const char* name, const char* text, SI16 kind) {
    ZeroRecord(this);
    const size_t nameLength = name ? std::strlen(name) : 0;
    // A refused name leaves the record zeroed, with size 0. A null name counts as empty.
    if (nameLength >= 20) return false;
    siCharId = static_cast<SI16>(charId);
    siNameLength = static_cast<SI16>(nameLength);
    siKind = kind;
    if (nameLength) std::memcpy(szText, name, nameLength);
    // No NUL separates name and text; siNameLength marks the border. At least 237 bytes remain for
    // the text.
    CopyField(szText + nameLength, sizeof szText - nameLength, text);
    const size_t used = nameLength + std::strlen(szText + nameLength) + 1;
    // Name "Bob" and text "hi" use 3 + 2 + 1 = 6 bytes, so the size is 20 + 6 = 26.
    siSize = static_cast<SI16>(offsetof(sMsgChat, szText) + used);
    return true;
}

void sDBRequest_InstanceMapResult::Init(SI32 ownerKey, SI32 score, SI32 serverValue, SI32 elapsed,
                                        const platform::SYSTEMTIME& date) {
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_INSTANCEMAP_RESULT;
    siValue = 1;
    siOwnerKey = ownerKey;
    siScore = score;
    uiServerValue = static_cast<UI8>(serverValue);
    siElapsed = elapsed;
    clDate = date;
}

void sGiveItemInfo::Set(const platform::SYSTEMTIME& date, const cltItem& item, const char* text) {
    ZeroRecord(this);
    clDate = date;
    clItem = item;
    CopyField(szText, sizeof szText, text);
}

void sDBRequest_GiveGift::Init(SI32 kind, SI32 personId, SI32 charId, const sGiveItemInfo& gift) {
    ZeroRecord(this);
    // The size covers the whole record, header included.
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_GIVEGIFT;
    siPersonID = personId;
    siCharId = static_cast<SI16>(charId);
    siKind = kind;
    clGift = gift;
}
