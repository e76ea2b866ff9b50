#pragma once
// What the client's calls take of the recommendation merchant's window (trade family, row 237): the
// player's points and the list page's entries. CNRPBaseDlg implements it.
#include "NLib/NDataTypes.h"

struct sMsgRPListEntry;

class cltRecommendMerchantFace {
public:
    virtual ~cltRecommendMerchantFace() = default;
    virtual void SetPoints(SI32 points) = 0;
    // The entries already read: names terminated, values at least 1.
    virtual void SetList(const sMsgRPListEntry* entries, SI32 count) = 0;
};
