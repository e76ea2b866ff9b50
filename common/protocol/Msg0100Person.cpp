/*
 * Fills the chat, big-item and item-use records, which each carry a name; only the chat record
 * varies in length, so it works out the size GetBodySize returns.
 */
#include "common/protocol/Msg0100Person.h"

#include <cstring>

#include "NLib/NString.h"
#include "common/protocol/MsgText.h"

bool sMsgChat::Set(SI32 charId, const char* name, const char* text, SI16 kind) {
    ZeroRecord(this);
    const size_t nameLength = name ? std::strlen(name) : 0;
    // A refused name leaves the record zeroed, with size 0, instead of its earlier contents.
    if (nameLength >= 20) return false;
    siCharId = static_cast<SI16>(charId);
    siNameLength = static_cast<SI16>(nameLength);
    siKind = kind;
    if (nameLength) std::memcpy(szText, name, nameLength);
    // the record is zeroed first, so the copied text's field ends in zeros
    protocolinternal::CopyField(szText + nameLength, sizeof szText - nameLength, text);
    const size_t used = nameLength + std::strlen(szText + nameLength) + 1;
    // Name "Ann" and text "hi" use 3 + 2 + 1 = 6 bytes, so siSize is 20 + 6 = 26.
    siSize = static_cast<SI16>(offsetof(sMsgChat, szText) + used);
    return true;
}

void cltGameMsgResponse_BigItemNotice::Init(const char* name, SI32 personId, const cltItem* item, SI32 value,
                                            SI16 reason, SI16 value2) {
    clItem.Init();
    CopyStringN(szName, name, MAX_PLAYER_NAME);
    siPersonID = personId;
    siValue = value;
    siReason = reason;
    siValue2 = value2;
    if (item) std::memcpy(static_cast<void*>(&clItem), item, sizeof clItem);
}

void cltGameMsgResponse_ItemUseNotice::Init(const char* name, SI32 value1, SI16 value2, SI32 value3) {
    // Nothing is cleared here; uiPad keeps the zeros the constructor wrote.
    CopyStringN(szName, name, MAX_PLAYER_NAME);
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
}
