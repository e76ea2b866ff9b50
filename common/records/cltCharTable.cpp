#include "common/records/cltCharTable.h"

#include "common/records/cltPersonInfo.h"

bool cltCharTable::IsLiveCharId(SI32 id) const {
    if (!IsValidCharId(id)) return false;
    // reading the record changes nothing; the lookup is only declared for writers
    const cltPersonInfo* person = const_cast<cltCharTable*>(this)->PersonInfoOf(id);
    return person && person->clIP.clCommon.siLife > 0;
}
