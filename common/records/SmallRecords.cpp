#include "common/records/SmallRecords.h"

#include <cstring>

#include "NLib/NString.h"

namespace {

template <class T>
void SetHeader(T* record, UI16 type) {
    record->clHeader.uiSize = static_cast<UI16>(sizeof(T));
    record->clHeader.uiCheck = 0;
    record->clHeader.uiType = type;
}

}  // namespace

void cltCappedAmount::Add(SI32 value) {
    if (!psiAmount) return;
    const SI32 sum = static_cast<SI32>(*psiAmount) + value;
    // below the cap the sum is kept as the 16-bit amount holds it
    *psiAmount = static_cast<SI16>(sum > kMax ? kMax : sum);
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
    CopyStringN(szName, name, MAX_PLAYER_NAME);
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
}

void sMsgCharValue::Init(SI32 value1, SI32 value2, SI32 value3, SI64 value64) {
    SetHeader(this, DBMSG_REQUEST_CHARVALUE);
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
    siValue64 = value64;
}

void sDBRequest_InOutMoney::Init(SI32 value1, SI32 value2, SI32 value3, const SI32* value4, const cltMoney* money1,
                                 const cltMoney* money2) {
    SetHeader(this, DBMSG_REQUEST_INOUTMONEY);
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
    siValue4 = value4 ? *value4 : 0;
    clMoney1.Set(money1 ? money1->itMoney : 0);
    clMoney2.Set(money2 ? money2->itMoney : 0);
}

void sBlackWarRankInfo::Init(const SI32* values, const SI32* extra, UI8 flag, const char* names1,
                             const SI32* points1, const char* names2, const SI32* points2) {
    ZeroRecord(this);
    if (values) std::memcpy(siValue, values, sizeof siValue);
    if (extra) std::memcpy(siExtra, extra, sizeof siExtra);
    uiFlag = flag;
    if (names1) std::memcpy(szName1, names1, sizeof szName1);
    if (points1) std::memcpy(siPoint1, points1, sizeof siPoint1);
    if (names2) std::memcpy(szName2, names2, sizeof szName2);
    if (points2) std::memcpy(siPoint2, points2, sizeof siPoint2);
}
