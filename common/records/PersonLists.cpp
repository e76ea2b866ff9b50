/*
 * Works out an account's publisher channel and keeps the friend list, the person value list and
 * the client's record of its own player. Friends sit in parallel arrays, so one index picks the
 * group, id, name, text, value and byte of the same friend, and each method that changes an entry
 * has to keep those arrays in step. An entry counts as a friend once its person id is above 0.
 */
#include "common/records/PersonLists.h"

#include <cstring>

#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/RecordText.h"
#include "platform/CodePage.h"

namespace {
constexpr size_t kAccountTextSize = 32;

// Byte-for-byte, case-sensitive; a null text never matches.
bool SameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
}  // namespace

SI32 GetAccountChannel(const char* accountId) {
    char account[kAccountTextSize];
    CopyStringN(account, accountId, static_cast<SI32>(sizeof account));
    if (account[0] == 0) return 0;
    // The suffix keeps its "@" and is compared whole and case-sensitively, so "@TK" matches while
    // "@tk" or "@TK2" does not.
    const char* at = platform::FindChar(account, '@');
    const char* suffix = at ? at : "";

    if (!pclClient) return 0;
    if (pclClient->IsWhereServiceArea(ConstServiceArea_Japan)) {
        static const char* const kJapan[] = {"@TK", "@RB", "@LD", "@FV", "@CV"};
        // The position in the table gives the channel: "@LD" is at index 2, so the answer is 3.
        for (SI32 i = 0; i < 5; ++i)
            if (SameText(suffix, kJapan[i])) return i + 1;
        return 0;
    }
    // Any suffix but "@qz" falls to channel 6 here, whereas an unmatched one in Japan gives 0.
    if (pclClient->IsWhereServiceArea(ConstServiceArea_English)) return SameText(suffix, "@qz") ? 7 : 6;
    return 0;
}

cltFriendList::cltFriendList() {
    // Group names are zeroed here; Init keeps them.
    std::memset(szGroupName, 0, sizeof szGroupName);
    // Init ends each text by its first byte only, so the arrays are zeroed first to leave no
    // undefined bytes in a record that Copy takes as raw memory.
    std::memset(static_cast<void*>(clFriend), 0, sizeof clFriend);
    std::memset(szText, 0, sizeof szText);
    Init();
}

void cltFriendList::Init() {
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) {
        uiGroup[i] = 0;
        clFriend[i].Set(0, "");
        siValue[i] = 0;
        uiByte[i] = 0;
        szText[i][0] = 0;
    }
}

void cltFriendList::SetFriend(SI32 index, UI8 group, SI32 personId, SI32 value, const char* name, UI8 byteValue,
                              const char* text) {
    if (index < 0 || index >= MAX_FRIEND_NUMBER) return;
    uiGroup[index] = group;
    clFriend[index].Set(personId, name);
    siValue[index] = value;
    uiByte[index] = byteValue;
    CopyStringN(szText[index], text, MAX_FRIEND_TEXT);
}

// Leaves the person id and name alone, and does not check that the entry is in use.
void cltFriendList::UpdateFriend(SI32 index, UI8 group, SI32 value, UI8 byteValue, const char* text) {
    if (index < 0 || index >= MAX_FRIEND_NUMBER) return;
    uiGroup[index] = group;
    siValue[index] = value;
    uiByte[index] = byteValue;
    CopyStringN(szText[index], text, MAX_FRIEND_TEXT);
}

// Later friends are not moved down, so indexes stay stable and gaps can appear; Count is therefore
// no upper bound for a used index.
void cltFriendList::DeleteFriend(SI32 index) {
    if (index < 0 || index >= MAX_FRIEND_NUMBER) return;
    uiGroup[index] = 0;
    std::memset(static_cast<void*>(&clFriend[index]), 0, sizeof clFriend[index]);
    siValue[index] = 0;
    uiByte[index] = 0;
    std::memset(szText[index], 0, sizeof szText[index]);
}

// uiGroup, siValue and uiByte keep this list's own contents, which then stand beside the other
// list's friends at the same index.
void cltFriendList::CopyNames(const cltFriendList* other) {
    if (!other || other == this) return;
    for (SI32 g = 0; g < MAX_FRIEND_GROUP; ++g) CopyRecordText(szGroupName[g], other->szGroupName[g]);
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) {
        clFriend[i].siPersonID = other->clFriend[i].siPersonID;
        CopyRecordText(clFriend[i].szName, other->clFriend[i].szName);
        CopyRecordText(szText[i], other->szText[i]);
    }
}

void cltFriendList::CopyNamesAndGroups(const cltFriendList* other) {
    if (!other || other == this) return;
    CopyNames(other);
    std::memcpy(uiGroup, other->uiGroup, sizeof uiGroup);
}

SI32 cltFriendList::Count() const {
    SI32 n = 0;
    for (const sPersonIdName& f : clFriend)
        if (f.siPersonID > 0) ++n;
    return n;
}

void cltPersonValueList::Init() {
    siCount = 0;
    for (sPersonIdValue& e : clEntry) e.Init();
}

// The constructor relies on this to give the raw arrays a value, so a new field must be reset here
// too.
void cltClientPersonInfo::Init() {
    clPerson.Init();
    std::memset(siClientValue, 0, sizeof siClientValue);
    std::memset(uiClientFlag, 0, sizeof uiClientFlag);
    std::memset(uiBlock28, 0, sizeof uiBlock28);
    clStatus.Init();
    clMallItems.Clear();
    std::memset(uiMallValues, 0, sizeof uiMallValues);
    clList1.Clear();
    clList2.Clear();
    clOrder1.Clear();
    clOrder2.Clear();
    std::memset(uiBlock16, 0, sizeof uiBlock16);
    std::memset(siValue, 0, sizeof siValue);
}
