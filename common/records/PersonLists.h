#pragma once
// The publisher channel of an account id, the friend list, the person value list and the client's
// record of its own player.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltPersonInfo.h"

// The channel 0..7 that the suffix after "@" names in the editions several publishers serve
// (Japan: 1..5, English: 6 or 7); 0 everywhere else. The id is cut to 31 characters first.
SI32 GetAccountChannel(const char* accountId);

constexpr SI32 MAX_FRIEND_NUMBER = 100;
constexpr SI32 MAX_FRIEND_GROUP = 5;
constexpr SI32 MAX_FRIEND_GROUPNAME = 20;
constexpr SI32 MAX_FRIEND_TEXT = 20;

// Every operation ignores a friend index outside 0..99.
class cltFriendList {
public:
    // Group names start empty; Init leaves them as they are.
    cltFriendList();
    void Init();
    void SetFriend(SI32 index, UI8 group, SI32 personId, SI32 value, const char* name, UI8 byteValue,
                   const char* text);
    void UpdateFriend(SI32 index, UI8 group, SI32 value, UI8 byteValue, const char* text);
    void DeleteFriend(SI32 index);
    void Copy(const cltFriendList* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    // Group names and, per friend, the id, name and text; the second form also the group index.
    void CopyNames(const cltFriendList* other);
    void CopyNamesAndGroups(const cltFriendList* other);
    // Friends with a person id above 0.
    SI32 Count() const;

    char szGroupName[MAX_FRIEND_GROUP][MAX_FRIEND_GROUPNAME];
    UI8 uiGroup[MAX_FRIEND_NUMBER];
    sPersonIdName clFriend[MAX_FRIEND_NUMBER];
    char szText[MAX_FRIEND_NUMBER][MAX_FRIEND_TEXT];
    SI32 siValue[MAX_FRIEND_NUMBER];
    UI8 uiByte[MAX_FRIEND_NUMBER];
};
VARDUN_WIRE_RECORD(cltFriendList, 5100);
static_assert(offsetof(cltFriendList, uiGroup) == 100 && offsetof(cltFriendList, clFriend) == 200 &&
              offsetof(cltFriendList, szText) == 2600 && offsetof(cltFriendList, siValue) == 4600 &&
              offsetof(cltFriendList, uiByte) == 5000);

constexpr SI32 MAX_PERSON_VALUE_LIST = 100;

struct cltPersonValueList {
    SI32 siCount;
    sPersonIdValue clEntry[MAX_PERSON_VALUE_LIST];

    cltPersonValueList() { Init(); }
    void Init();
    void Copy(const cltPersonValueList* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(cltPersonValueList, 2804);
static_assert(offsetof(cltPersonValueList, clEntry) == 4);

// The client's copy of its own player. Not a wire record: the client core gives the values their
// meanings.
class cltClientPersonInfo {
public:
    cltClientPersonInfo() { Init(); }
    void Init();

    cltPersonInfo clPerson;
    SI32 siClientValue[16];
    UI8 uiClientFlag[16];
    UI8 uiBlock28[28];
    sCharStatus clStatus;
    cltItemList8 clMallItems;
    UI8 uiMallValues[44];
    cltItemList32 clList1;
    cltItemList32 clList2;
    sOrder clOrder1;
    sOrder clOrder2;
    UI8 uiBlock16[16];
    SI32 siValue[15];
};
static_assert(std::is_trivially_copyable_v<cltClientPersonInfo>);
