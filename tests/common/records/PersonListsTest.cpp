/*
 * Checks which channel number an account name gets in each service area, and how the friend list,
 * the person value list and the client's person record start out, change and copy. The list tests
 * write through setters or public fields and read single fields back. Where a refused call must
 * change nothing, or a full copy must carry everything, they compare the raw bytes of whole
 * objects, padding included.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "common/records/PersonLists.h"
#include "tests/common/records/PersonTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using persontest::Bytes;

TEST(AccountChannel, SuffixPerEdition) {
    struct Case {
        UI32 area;
        const char* account;
        SI32 channel;
    };
    const std::string longId = std::string(31, 'x') + "@RB";  // the suffix lies beyond character 31
    // 28 + 3 = 31 characters end exactly with the suffix, so the cut drops only the nine y's.
    const std::string cutSuffix = std::string(28, 'x') + "@RB" + std::string(9, 'y');
    // Japan wants an exact, case-sensitive suffix at the end and otherwise answers 0. The English
    // area gives 6 to a non-empty account unless it ends in "@qz", which gives 7. The Korea and
    // USA rows expect 0.
    const Case cases[] = {
        {ConstServiceArea_Japan, "player@TK", 1},
        {ConstServiceArea_Japan, "player@RB", 2},
        {ConstServiceArea_Japan, "player@rb", 0},
        {ConstServiceArea_Japan, "player@LD", 3},
        {ConstServiceArea_Japan, "player@FV", 4},
        {ConstServiceArea_Japan, "player@CV", 5},
        {ConstServiceArea_Japan, "player@RBX", 0},
        {ConstServiceArea_Japan, "player", 0},
        {ConstServiceArea_Japan, "", 0},
        {ConstServiceArea_Japan, nullptr, 0},
        {ConstServiceArea_Japan, longId.c_str(), 0},
        {ConstServiceArea_Japan, "abcdefghijklmnopqrstuvwxyz0@RB", 2},  // 30 characters still fit
        {ConstServiceArea_Japan, cutSuffix.c_str(), 2},  // 40 characters: the cut leaves "@RB" alone
        {ConstServiceArea_English, "player", 6},
        {ConstServiceArea_English, "player@qz", 7},
        {ConstServiceArea_English, "player@QZ", 6},
        {ConstServiceArea_English, "", 0},
        {ConstServiceArea_Korea, "player@RB", 0},
        {ConstServiceArea_Korea, "player@qz", 0},
        {ConstServiceArea_USA, "player", 0},
    };
    for (const Case& c : cases) {
        // GetAccountChannel receives only the account, so the area has to come from the main
        // object, built anew for each case.
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT, c.area);
        EXPECT_EQ(GetAccountChannel(c.account), c.channel) << (c.account ? c.account : "(null)") << " in " << c.area;
    }
}

TEST(FriendList, BuildingZeroesTheGroupNames) {
    // Built over memory that still holds an earlier list: no stale group name may show through.
    alignas(cltFriendList) unsigned char storage[sizeof(cltFriendList)];
    // With every byte non-zero beforehand, a zero found later must have been written by the
    // constructor.
    std::memset(storage, 'S', sizeof storage);
    cltFriendList* list = new (storage) cltFriendList;
    // The explicit length compares each name's full buffer; a plain C string comparison would stop
    // at the first zero and miss leftovers behind it.
    for (SI32 g = 0; g < MAX_FRIEND_GROUP; ++g)
        EXPECT_EQ(std::string(list->szGroupName[g], MAX_FRIEND_GROUPNAME), std::string(MAX_FRIEND_GROUPNAME, '\0')) << g;
    EXPECT_EQ(list->Count(), 0);
    // Placement new has no matching delete here: the destructor is called by hand and the array
    // itself is the storage.
    list->~cltFriendList();
}

TEST(FriendList, BuildSetUpdateDeleteCount) {
    auto list = std::make_unique<cltFriendList>();
    for (SI32 g = 0; g < MAX_FRIEND_GROUP; ++g) EXPECT_EQ(list->szGroupName[g][0], 0);
    EXPECT_EQ(list->Count(), 0);

    // Valid slots run from 0 to 99. Calls with 100 or -1 must be refused without touching a single
    // byte.
    const std::vector<unsigned char> before = Bytes(*list);
    list->SetFriend(100, 1, 5, 1, "Out", 1, "t");
    list->SetFriend(-1, 1, 5, 1, "Out", 1, "t");
    list->UpdateFriend(100, 1, 1, 1, "t");
    list->DeleteFriend(-1);
    EXPECT_EQ(Bytes(*list), before);

    // The note has 23 characters and is cut to 19, still with its terminator.
    list->SetFriend(0, 2, 500, 7, "Choi", 1, "AVeryLongFriendNoteText");
    list->SetFriend(99, 1, 501, 8, "Jung", 0, "");
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->uiGroup[0], 2);
    EXPECT_EQ(list->clFriend[0].GetPersonID(), 500);
    EXPECT_STREQ(list->clFriend[0].GetName(), "Choi");
    EXPECT_STREQ(list->szText[0], "AVeryLongFriendNote");
    EXPECT_EQ(list->siValue[0], 7);

    list->UpdateFriend(0, 4, 9, 0, "note");
    EXPECT_EQ(list->uiGroup[0], 4);
    EXPECT_EQ(list->siValue[0], 9);
    EXPECT_STREQ(list->szText[0], "note");
    EXPECT_STREQ(list->clFriend[0].GetName(), "Choi");  // id and name stay

    list->DeleteFriend(99);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->clFriend[99].GetPersonID(), 0);
    EXPECT_EQ(list->clFriend[99].GetName()[0], 0);

    // Init clears the friends and keeps the group names.
    std::strcpy(list->szGroupName[1], "Guild");
    list->Init();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_STREQ(list->szGroupName[1], "Guild");

    auto other = std::make_unique<cltFriendList>();
    list->SetFriend(3, 2, 77, 1, "Han", 1, "x");
    // The three copies carry more and more: CopyNames brings group and friend names but leaves
    // group and value at 0, CopyNamesAndGroups adds the friend's group, and Copy makes the objects
    // equal byte for byte.
    other->CopyNames(list.get());
    EXPECT_STREQ(other->szGroupName[1], "Guild");
    EXPECT_STREQ(other->clFriend[3].GetName(), "Han");
    EXPECT_EQ(other->uiGroup[3], 0);
    EXPECT_EQ(other->siValue[3], 0);
    other->CopyNamesAndGroups(list.get());
    EXPECT_EQ(other->uiGroup[3], 2);
    other->Copy(list.get());
    EXPECT_EQ(Bytes(*other), Bytes(*list));
}

TEST(PersonValueList, InitAndCopy) {
    auto list = std::make_unique<cltPersonValueList>();
    EXPECT_EQ(list->siCount, 0);
    // An unused entry has id 0 but a non-empty name, so an empty name is no test for a free entry.
    for (const sPersonIdValue& e : list->clEntry) {
        EXPECT_EQ(e.clPerson.GetPersonID(), 0);
        EXPECT_STREQ(e.clPerson.GetName(), "NOPERSONNAME");
        EXPECT_EQ(e.siValue, 0);
    }
    list->siCount = 1;
    list->clEntry[0].Set(8, "Kang");
    list->clEntry[0].siValue = 4;
    auto copy = std::make_unique<cltPersonValueList>();
    copy->Copy(list.get());
    EXPECT_EQ(Bytes(*copy), Bytes(*list));
}

// The level starts at 1, while the other numbers checked here start at 0.
TEST(ClientPersonInfo, ConstructsEveryPart) {
    auto own = std::make_unique<cltClientPersonInfo>();
    EXPECT_STREQ(own->clPerson.clBI.GetName(), "NOPERSONNAME");
    EXPECT_EQ(own->clPerson.clIP.GetLevel(), 1);
    EXPECT_EQ(own->clList2.clItem[31].siUnique, 0);
    EXPECT_EQ(own->clOrder1.clOrder.uiKind, 0);
    EXPECT_EQ(own->siValue[14], 0);
}
