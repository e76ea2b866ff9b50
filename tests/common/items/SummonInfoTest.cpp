/*
 * Exercises the record that holds a character's three summons, a fifteen-slot equipment list for
 * each of them and seven stored summons, together with the item lists. A summon and its equipment
 * share one index, and the equipment calls answer only where the summon in that slot has a summon
 * kind. A summon slot with id 0 can still be taken, while a storage entry with id 0 is free, so
 * the two searches for a free place differ. Option sums also go through the item manager, which
 * needs its item types and definitions registered beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemType.h"
#include "common/records/SummonInfo.h"
#include "tests/common/records/PersonTestSupport.h"

using persontest::Bytes;

namespace {

// The six numbers after the name all differ, so a value that lands in the wrong field shows up in
// the checks. The ability and short blocks are locals, so the returned summon is usable only
// because Set copies their contents.
sSummon MakeSummon(SI32 id, SI16 kind, const char* name) {
    cltPIPInfoCommon ip;
    ip.siLevel = 12;
    ip.siLife = 300;
    sShort4 four;
    four.Set2(1, 3, 2, 4);
    sSummon s;
    s.Set(id, kind, name, 1, 2, 3, 4, 5, 6, &ip, &four);
    return s;
}

}  // namespace

TEST(SummonInfo, ConstructedRecordIsEmpty) {
    auto info = std::make_unique<cltSummonInfo>();
    // Compares the bytes of the whole object, so the check also covers members that no line below
    // names.
    EXPECT_EQ(Bytes(*info), std::vector<unsigned char>(sizeof(cltSummonInfo), 0));
    EXPECT_FALSE(info->HaveSummon());
    EXPECT_TRUE(info->HasFreeSummon());
    SI32 index = -1;
    EXPECT_TRUE(info->FindEmpty(&index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(info->FindEmptyPlace(&index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(info->GetEquipItems(0), nullptr);
    EXPECT_EQ(info->GetIndexById(55), -1);
    EXPECT_EQ(info->FindStoredById(55), nullptr);
}

TEST(SummonInfo, IndexesOutsideTheListsAreRefused) {
    auto info = std::make_unique<cltSummonInfo>();
    sSummon s = MakeSummon(7, 5, "Wolf");
    const std::vector<unsigned char> before = Bytes(*info);
    // Index 3 is the first past the summon slots, which run from 0 to 2. Writing or clearing there
    // must change no byte, which the snapshot taken above shows.
    for (SI32 i : {3, -1}) {
        EXPECT_EQ(info->GetSummon(i), nullptr);
        info->SetSummon(i, &s);
        info->ClearSummon(i);
    }
    EXPECT_EQ(Bytes(*info), before);
    EXPECT_EQ(info->GetStored(7), nullptr);
    EXPECT_EQ(info->GetStored(-1), nullptr);
    EXPECT_NE(info->GetStored(6), nullptr);
}

TEST(SummonInfo, SetCopiesTheAbilityBlockAndBoundsTheName) {
    sSummon s = MakeSummon(7, 5, "AVeryLongSummonName");
    // Eleven of the nineteen characters are kept, and the cut name is still terminated.
    EXPECT_STREQ(s.szName, "AVeryLongSu");
    EXPECT_EQ(s.siSummonID, 7);
    EXPECT_EQ(s.siKind, 5);
    // The arguments don't follow the letters of the fields: the fourth goes to siValueF, the fifth
    // to siValueD and the sixth to siValueE.
    EXPECT_EQ(s.uiValueB, 2);
    EXPECT_EQ(s.siValueF, 4);
    EXPECT_EQ(s.siValueD, 5);
    EXPECT_EQ(s.siValueE, 6);
    EXPECT_EQ(s.clIP.siLevel, 12);
    EXPECT_EQ(s.clIP.siLife, 300);
    EXPECT_EQ(s.clIP.clBA.siStr, 5);  // the given block's abilities as they were
    EXPECT_EQ(s.clShort4.siSecond, 2);
    EXPECT_EQ(s.clShort4.siThird, 3);

    sSummon bare;
    bare.Set(8, 6, "Cat", 0, 2, 0, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(bare.clIP.siLevel, 1);  // the init values when no block is given
    EXPECT_EQ(bare.clIP.siMana, 20);

    sStoredSummon st;
    st.Set(&s);
    EXPECT_EQ(st.siKind, 5);
    EXPECT_EQ(st.siLevel, 12);
    EXPECT_EQ(st.siSummonID, 7);
    EXPECT_STREQ(st.szName, "AVeryLongSu");
}

TEST(SummonInfo, ASummonMadeFromAnItemIsNotFree) {
    auto info = std::make_unique<cltSummonInfo>();
    // Made from an item: id 0 until the database gives it one.
    sSummon fresh = MakeSummon(0, 5, "Doll");
    info->SetSummon(0, &fresh);
    SI32 index = -1;
    // Slot 0 has id 0 but kind 5, so the id alone can't mark a free slot. The search for id 0
    // below follows the same rule and passes over slot 0.
    ASSERT_TRUE(info->FindEmpty(&index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(info->FindById(0), info->GetSummon(1));
    EXPECT_EQ(info->GetIndexById(0), 1);

    sSummon a = MakeSummon(11, 6, "A"), b = MakeSummon(12, 7, "B");
    info->SetSummon(1, &a);
    info->SetSummon(2, &b);
    EXPECT_FALSE(info->HasFreeSummon());
    EXPECT_FALSE(info->FindEmpty(&index));
    EXPECT_EQ(info->FindById(0), nullptr);
    EXPECT_EQ(info->GetIndexById(12), 2);
    EXPECT_EQ(info->FindById(11), info->GetSummon(1));

    info->ClearSummon(1);
    EXPECT_TRUE(info->FindEmpty(&index));
    EXPECT_EQ(index, 1);

    // Storage: the first entry with id 0 is free.
    info->GetStored(0)->Set(5, 3, 40, "Kept");
    EXPECT_TRUE(info->FindEmptyPlace(&index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(info->GetStoredIndexById(40), 0);
    EXPECT_EQ(info->FindStoredById(40), info->GetStored(0));
}

TEST(SummonInfo, EquipmentBelongsToSummonKindsOnly) {
    auto info = std::make_unique<cltSummonInfo>();
    cltItem sword;
    sword.InitUnique(1100);
    sword.SetItemNum(3);

    // Kind 400 is refused as a summon kind and 399, used further down, is accepted, so the two pin
    // the boundary. The calls on slot 0 must then answer as if it had no equipment list.
    sSummon notSummon = MakeSummon(9, 400, "Big");
    info->SetSummon(0, &notSummon);
    EXPECT_EQ(info->GetEquipItems(0), nullptr);
    EXPECT_EQ(info->GetEquipItem(0, 0), nullptr);
    EXPECT_FALSE(info->SetEquipItem(0, 0, &sword));
    EXPECT_FALSE(info->HasEquipItem(0));
    EXPECT_EQ(info->FindEquipUnique(0, 1100), -1);

    sSummon wolf = MakeSummon(10, 399, "Wolf");
    info->SetSummon(1, &wolf);
    EXPECT_FALSE(info->HasEquipItem(1));
    EXPECT_FALSE(info->SetEquipItem(1, 15, &sword));
    EXPECT_FALSE(info->SetEquipItem(1, -1, &sword));
    EXPECT_FALSE(info->SetEquipItem(1, 3, nullptr));
    EXPECT_TRUE(info->SetEquipItem(1, 14, &sword));
    EXPECT_TRUE(info->HasEquipItem(1));
    EXPECT_TRUE(info->HasEquipUnique(1, 1100));
    EXPECT_FALSE(info->HasEquipUnique(1, 1101));
    EXPECT_EQ(info->FindEquipUnique(1, 1100), 14);
    // The 3 is the item count set on the sword, not a number of slots.
    EXPECT_EQ(info->GetEquipUniqueNum(1, 1100), 3);
    EXPECT_EQ(info->GetEquipUniqueNum(1, 1101), 0);
    EXPECT_EQ(info->GetEquipItem(1, 14)->siUnique, 1100);
    EXPECT_EQ(info->GetEquipItem(1, 15), nullptr);
    // The equipment of summon 1 is the second list.
    EXPECT_EQ(info->clEquip[1].clItem[14].siUnique, 1100);
    EXPECT_EQ(info->clEquip[0].clItem[14].siUnique, 0);
}

TEST(SummonInfo, EquipOptionSumsTheMatchingRandomOptions) {
    cltItemManagerClient items(nullptr, PROGRAMMODE_CLIENT);
    items.SetItemType(ITEMTYPE_SWORD, 0x100, 0, "SWORD", "Sword");   // carries option kind 5
    // 0x2080 is 0x2000 plus 0x80: the bit 0x80 admits option kind 4 and 0x2000 admits kind 6,
    // while kind 5 needs 0x100.
    items.SetItemType(ITEMTYPE_SHOES, 0x2080, 0, "SHOES", "Shoes");  // kinds 4 and 6, not 5
    // EquipOption gets from an item's number to its type through these definitions, so 1100 and
    // 1200 must be registered with their types first.
    for (auto [unique, type] : {std::pair{1100, ITEMTYPE_SWORD}, std::pair{1200, ITEMTYPE_SHOES}}) {
        cltItem def;
        def.InitUnique(unique);
        cltItemMakeInfo make = {};
        cltItemConditionInfo condition = {};
        ASSERT_GT(items.AddItemInfo(0, 0, "x", type, 1, &make, &condition, nullptr, "", "", 1, 0, &def, 0, 0,
                                    nullptr, false, 0),
                  0);
    }

    auto info = std::make_unique<cltSummonInfo>();
    sSummon wolf = MakeSummon(10, 5, "Wolf");
    info->SetSummon(0, &wolf);
    cltItem sword, shoes;
    sword.InitUnique(1100);
    sword.SetOption(0, 5, 7);
    sword.SetOption(1, 5, 7);
    shoes.InitUnique(1200);
    // This option is stored on the shoes but must not count, because their type doesn't admit kind
    // 5. On the sword, two options of that kind add up to 7 + 7 = 14.
    shoes.SetOption(0, 5, 7);
    shoes.SetOption(1, 4, 9);
    info->SetEquipItem(0, 2, &sword);
    info->SetEquipItem(0, 7, &shoes);

    EXPECT_EQ(info->EquipOption(0, 2, &items, 5), 14);
    EXPECT_EQ(info->EquipOption(0, 2, &items, 4), 0);  // the sword's type lacks 0x80
    EXPECT_EQ(info->EquipOption(0, 7, &items, 5), 0);  // the shoes' type lacks 0x100
    EXPECT_EQ(info->EquipOption(0, 7, &items, 4), 9);
    EXPECT_EQ(info->EquipOption(0, 7, &items, 6), 0);  // bit present, no option of kind 6
    EXPECT_EQ(info->EquipOption(0, 2, &items, 7), 0);
    EXPECT_EQ(info->EquipOption(0, 3, &items, 5), 0);  // empty slot
    EXPECT_EQ(info->EquipOption(1, 2, &items, 5), 0);  // no summon there
    EXPECT_EQ(info->EquipOption(0, 2, nullptr, 5), 0);
}

TEST(SummonInfo, ItemListsConstructCleared) {
    auto l15 = std::make_unique<cltItemList15>();
    auto l32 = std::make_unique<cltItemList32>();
    // Both lists hold items of 84 bytes: 15 * 84 = 1260 and 32 * 84 = 2688. A change to the item's
    // size breaks these totals.
    EXPECT_EQ(Bytes(*l15), std::vector<unsigned char>(1260, 0));
    EXPECT_EQ(Bytes(*l32), std::vector<unsigned char>(2688, 0));
    l15->clItem[14].InitUnique(5);
    cltItemList15 copy;
    copy.Copy(l15.get());
    EXPECT_EQ(copy.clItem[14].siUnique, 5);
    copy.Clear();
    EXPECT_EQ(copy.clItem[14].siUnique, 0);
}
