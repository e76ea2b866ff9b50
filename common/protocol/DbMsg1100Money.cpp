/*
 * Fills two money requests for the database manager: SetHeader stamps size, check and type, then
 * each Init copies the caller's values and turns null pointers into zeros.
 */
#include "common/protocol/DbMsg1100Money.h"

namespace {

// The size is that of the static type T, so pass the whole record, not its header alone.
template <class T>
void SetHeader(T* record, UI16 type) {
    record->clHeader.uiSize = static_cast<UI16>(sizeof(T));
    record->clHeader.uiCheck = 0;
    record->clHeader.uiType = type;
}

}  // namespace

void sMsgCharValue::Init(SI32 value1, SI32 value2, SI32 value3, SI64 value64) {
    SetHeader(this, DBMSG_REQUEST_CHANGECITYHALLPROFIT);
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
