// The summon page of the character status window: the summon list and its selection, the stamina
// line, the values, the take-in/out caption, the explanation, the light update of the newer stat
// rules and the gauge bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindConstants.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/SummonPageFixture.h"

namespace {

using namespace summontest;

// With status 1 and some life left, combo index 0, 1 and 2 or more give 628, 629 and 630. Status 2
// gives 625 without life, and 626 or 627 for index 1 or 2 with life. Status 1 without life and the
// statuses 0 and 3 end at 631.
TEST(SummonPageParts, TakeInOutCaptionFollowsStatusLifeAndComboIndex) {
    struct Case {
        SI32 status, life, index, text;
    } cases[] = {{1, 0, 0, 631}, {1, 5, 0, 628}, {1, 5, 1, 629}, {1, 5, 2, 630}, {1, 5, 7, 630},
                 {2, 0, 0, 625}, {2, 5, 1, 626}, {2, 5, 2, 627}, {3, 5, 0, 631}, {0, 5, 0, 631}};
    for (const Case& c : cases)
        EXPECT_EQ(CNCharStatusSummonDlg::TakeInOutText(c.status, c.life, c.index), c.text)
            << c.status << " " << c.life << " " << c.index;
}

// A full bar is 144 long and the share is cut to a whole number: 50 of 100 gives 72, and 1 of 100
// gives 1.44, so 1.
TEST(SummonPageParts, GaugeBarLengths) {
    // A maximum of zero or less has no share to work out and yields an empty bar instead of a
    // division by zero.
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(10, 0), 0);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(10, -5), 0);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(100, 100), 144);
    // A value above its maximum stops at the full length, so the bar cannot run past its frame.
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(150, 100), 144);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(50, 100), 72);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(1, 100), 1);
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(500, 700, 700), 144);  // equal level values
    // The bar covers the stretch between the two level values: 550 is 50 of the 100 points from
    // 500 to 600, so half of 144. Experience below the lower value gives 0.
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(550, 500, 600), 72);
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(400, 500, 600), 0);
    // Three thousand million does not fit a signed 32-bit number, so this fails if the experience
    // is narrowed on the way.
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(3'000'000'000LL, 500, 600), 144);
}

// The divisor turns the summon's siLuk into the stamina shown. It falls from 10 to 5 and 1 as the
// kind's siEtcValue8 goes from its loaded value to 25 and 60.
TEST_F(SummonPageTest, StaminaDivisorOfTheKind) {
    cltKindInfo& k = *kinds->GetKindInfo(KIND_BEAR);
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 10);
    k.siEtcValue8 = 25;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 5);
    k.siEtcValue8 = 60;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 1);
    // The static attribute wins over siEtcValue8, which is still 60 here, and brings the divisor
    // back to 10.
    k.uiAtb |= ATB_SUMMONSTAMINASTATIC;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 10);
}

// Slot 1 stays empty, so the list has two items numbered 1 and 3. The number in an item is the
// slot plus one and differs from the item's position.
TEST_F(SummonPageTest, ListsTheUsedSlotsAndFallsBackToTheFirstItem) {
    Summon(0, KIND_WOLF, "Rex").clIP.siLevel = 5;  // below its commands
    Summon(2, KIND_BEAR, "Bruno");
    Build();
    EXPECT_EQ(Items(), "1: Wolf;3: Bear;");
    // At level 5 there is no command to list and no scroll or stone, so the box shows the summon's
    // own name.
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Rex");

    // Item 1 is the bear in slot 2; the slot comes from the "3" in the item's text.
    Select(1);
    page->Action();
    SI32 slot = -1;
    char name[32] = {};
    ASSERT_TRUE(page->GetSelectedSummon(name, sizeof name, &slot));
    EXPECT_EQ(slot, 2);
    EXPECT_STREQ(name, "Bruno");

    // the bear is released: the remembered item 1 is beyond the new count
    Person().clSummonInfo.clSummon[2].Init();
    page->SetRebuild();
    page->Action();
    EXPECT_EQ(Items(), "1: Wolf;");
    EXPECT_EQ(Combo().m_siSelected, 0);
    // A caller that wants just the slot may pass a null name with size 0.
    ASSERT_TRUE(page->GetSelectedSummon(nullptr, 0, &slot));
    EXPECT_EQ(slot, 0);
}

// The selection is read back from the item's text, so the text decides the slot. Items are put
// straight into the combo box here to test that reading on its own.
TEST_F(SummonPageTest, ItemTextsThatNameNoSlotSelectNothing) {
    Summon(0, KIND_WOLF, "Rex");
    Build();
    for (const char* text : {"", "4: x", "1: a", "0: Wolf", "x: Wolf"}) {
        Combo().Clear();
        sComboBoxItem item{};
        std::snprintf(item.szText, sizeof item.szText, "%s", text);
        Combo().AddItem(&item);
        // 77 is a marker: when no slot is found the function returns false and must leave the
        // caller's variable as it was.
        SI32 slot = 77;
        EXPECT_FALSE(page->GetSelectedSummon(nullptr, 0, &slot)) << text;
        EXPECT_EQ(slot, 77);
    }
    Combo().Clear();
    sComboBoxItem item{};
    // "2: Wolf" gives slot 1 although just slot 0 holds a summon, so finding the slot does not
    // depend on the slot being filled.
    std::snprintf(item.szText, sizeof item.szText, "2: Wolf");
    Combo().AddItem(&item);
    SI32 slot = -1;
    EXPECT_TRUE(page->GetSelectedSummon(nullptr, 0, &slot));
    EXPECT_EQ(slot, 1);
}

// The line has three forms: stamina left, minutes of rest still needed, and a fixed text for kinds
// with the static attribute.
TEST_F(SummonPageTest, StaminaLine) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    Build();
    // siLuk 30 divided by 10 gives 3. With siEtcValue8 at 25 the divisor is 5, and the same 30
    // shows as 6.
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "stamina 3");
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue8 = 25;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "stamina 6");

    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    const SI32 minutes = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
    // With no stamina left the page counts the rest from siValueF, a time in minutes. It began 5
    // minutes ago and 15 are shown, so a rest lasts 20 minutes; 25 minutes ago is past that.
    s.clIP.clBA.siLuk = 0;
    s.siValueF = minutes - 5;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "rest 15");
    s.siValueF = minutes - 25;  // rested long enough: the line stays
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "rest 15");
    // The attribute is checked before the rest time: siLuk is still 0, yet the fixed text replaces
    // the old line.
    kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_SUMMONSTAMINASTATIC;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "t8619");
}

TEST_F(SummonPageTest, ValuesCaptionAndPlusButtons) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    // Needs more than 32 bits, so the experience text also shows that the value is not cut down.
    s.clIP.siExp = 3'000'000'000LL;
    s.clIP.siBonus = 4;
    s.uiValueA = 1;
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue7 = 9;
    Build();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_LEVELVALUE), "level 20/100 (9)");
    // The first 13 characters are the ten digits and " / ". What follows depends on the level
    // table and is left out of the comparison.
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_EXPVALUE).substr(0, 13), "3000000000 / ");
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "4");
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t628");
    EXPECT_TRUE(page->Control(CNCharStatusSummonDlg::ID_STRENGTH_PLUS)->IsEnabled());
    EXPECT_TRUE(page->Control(CNCharStatusSummonDlg::ID_ATTACK)->IsEnabled());

    // No bonus points means nothing to spend, so the plus buttons go off. No life turns the
    // caption of a status 1 summon from 628 to 631.
    s.clIP.siBonus = 0;
    s.clIP.siLife = 0;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t631");
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_STRENGTH_PLUS)->IsEnabled());
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_DEX_PLUS)->IsEnabled());
}

// The text is put together in the order scroll, stones, commands. The scroll's siThird counts
// tenths of a percent, so 125 shows as 12.5%. At level 20 the command of level 10 is listed and
// the one of level 30 is not.
TEST_F(SummonPageTest, ExplanationHoldsScrollsStonesAndCommandsUpToTheLevel) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    cltItemInfo* scroll = AddItem(5001, 1);
    std::snprintf(scroll->szName, sizeof scroll->szName, "Fury");
    s.clShort4.siFirst = 5001;
    s.clShort4.siThird = 125;
    s.siValueD = 3;
    s.siValueE = 4;
    client->SetCountrySwitch(130, true);
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue9 = 1;
    Build();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Fury:12.5%\r\nstones 3/4[10] sit");

    // nothing to append: the box keeps the name the list wrote
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue9 = 0;
    // Scroll, stones and commands are all taken away here; one that stayed would replace the name
    // in the box.
    s.clShort4.siFirst = 0;
    s.clIP.siLevel = 5;
    // The rebuild is needed because it writes the name into the box again; the explanation then
    // finds nothing to add and leaves it there.
    page->SetRebuild();
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Rex");
}

TEST_F(SummonPageTest, WithoutASummonThePageEmpties) {
    Summon(0, KIND_WOLF, "Rex").uiValueA = 1;
    Build();
    ASSERT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t628");
    Person().clSummonInfo.clSummon[0].Init();
    // No rebuild is flagged by the test: a plain tick has to notice that the selected slot is
    // empty and clear the list, the values and the portrait.
    page->Action();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t631");
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_LEVELVALUE), "");
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_STRENGTH), "");
    EXPECT_EQ(Combo().GetCount(), 0);
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_ATTACK)->IsEnabled());
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_WAIT)->IsEnabled());
    EXPECT_EQ(page->GetPortraitKind(), 0);
}

// With switch 91 on, a tick compares the summon buff with the one seen before and refreshes on a
// difference. The bonus field serves as the probe, since it shows whether the controls were
// written again.
TEST_F(SummonPageTest, TheLightUpdateRefreshesOnlyWhenTheSummonBuffComesOrGoes) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    s.clIP.siBonus = 4;
    client->SetCountrySwitch(91, true);
    Build();
    EXPECT_EQ(page->GetPortraitKind(), KIND_WOLF);
    // The record now says 2 while the page still shows 4; without a change of buff the tick must
    // not pick it up.
    s.clIP.siBonus = 2;
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "4");
    Person().clBI.clBufInfo.SetBuf(0, 6, 10, 0, 0);
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "2");
    // The buff is still there, but it was there at the last tick too, so the new value 1 stays
    // unseen.
    s.clIP.siBonus = 1;
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "2");

    client->SetCountrySwitch(91, false);  // every tick refreshes
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "1");
}

// A control that does not exist gives an empty result, the same as a list without items.
std::vector<std::string> ListLines(CNCharStatusSummonDlg& page, SI16 id) {
    std::vector<std::string> out;
    CComboBox* list = page.Get<CComboBox>(id);
    for (SI16 i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetItemText(i));
    return out;
}

TEST_F(SummonPageTest, TheDamageRangeCountsTheWeaponInTheSummonsHand) {
    client->SetCountrySwitch(Switch_StatusBug, true);  // a kept summon's weapon counts without a wearer
    Summon(0, KIND_WOLF, "Rex");
    Build();
    // Without a weapon both ends are 2. The sword's 7 to 9 comes on top of that, which gives 9 to
    // 11.
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_TOTALDAMAGE), "2 - 2");
    AddItem(1100, ITEMTYPE_SWORD);
    // The first index is the summon's slot, the second the place in its equipment; place 2 is the
    // weapon.
    cltItem& weapon = Person().clSummonInfo.clEquip[0].clItem[2];
    weapon.InitUnique(1100);
    weapon.SetMinDamage(items, 7);
    weapon.SetMaxDamage(items, 9);
    page->Refresh();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_TOTALDAMAGE), "9 - 11");

    // out: the page shows what the summoned character computes for itself
    auto* pet = new testsupport::FakeCharClient();
    ownOthers.emplace_back(pet);
    ASSERT_TRUE(cm->SetForeignChar(2, pet));
    sCharIdentity who;
    // The identity ties the new character to the player's record: the owner number equals
    // siMyCharUnique from SetUp and the index names summon slot 0.
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = 100;
    who.siSummonIndex = 0;
    cltPersonInfo petPerson;
    petPerson.clBI.SetKind(KIND_WOLF);
    petPerson.clIP.clCommon = Person().clSummonInfo.clSummon[0].clIP;
    pet->SetCharInfo(2, 207, 0, 0, 1, map, &who, &petPerson, nullptr);
    cm->GetIDManager()->AddChar(2, KIND_WOLF, false, false);
    // The player keeps the summon's unique number, 207, and the client turns it into character id
    // 2. Both links are needed, or GetSummonCharId finds nobody and the page has no character to
    // read.
    SetCharIdOfUnique(207, 2);
    me->SetChildSummonUnique(207);
    ASSERT_EQ(me->GetSummonCharId(), 2);
    // Status 1 makes the page read the summoned character instead of working out the range from
    // the record. UpdateParam has to run before Refresh, because the page shows what it computed.
    Person().clSummonInfo.clSummon[0].uiValueA = 1;
    pet->UpdateParam();
    page->Refresh();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_TOTALDAMAGE), std::to_string(pet->clParam.siClassicMinDamage) + " - " +
                                                               std::to_string(pet->clParam.siClassicMaxDamage));
    // Fixed numbers besides the comparison above, so equal but empty values would not pass. The 12
    // differs from the 11 of the kept-in summon, which shows that the source really changed.
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_TOTALDAMAGE), "9 - 12");
}

TEST_F(SummonPageTest, OldLayoutListsOfStatsAttackAndDefence) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    s.clIP.clBA.siStr = 12;
    s.clIP.clBA.siVit = 9;
    Build();
    EXPECT_EQ(ListLines(*page, 3284), (std::vector<std::string>{"base 12", "added 0", "extra 0", "pct 0%"}));
    EXPECT_EQ(ListLines(*page, 3287), (std::vector<std::string>{"base 9", "added 0"}));
    EXPECT_TRUE(ListLines(*page, 3292).empty());  // kept in: no summoned character, the lists stay empty

    // The parameters are filled by hand and passed straight to the list functions, so a line can
    // be traced to its field: siLevelDamage 5 becomes "level 5", siTimedAttackBonus 3 becomes "pct
    // 3%".
    cltCharParam p;
    p.siLevelDamage = 5;
    p.siWeaponMinDamage = 4;
    p.siWeaponMaxDamage = 8;
    p.siMinMagDamage = 11;
    p.siMaxMagDamage = 13;
    p.clTotalBA.siMag = 20;
    p.siAttackType = 59;
    p.siTimedAttackBonus = 3;
    EXPECT_EQ(CNCharStatusSummonDlg::BuffValue(Person().clBI.clBufInfo), 0);
    Person().clBI.clBufInfo.SetBuf(0, 6, 15, 0, 0);
    page->FillAttackList(Person(), 0, p);
    EXPECT_EQ(ListLines(*page, 3292), (std::vector<std::string>{"level 5", "bare 4-8", "magic 5", "pct 3%", "fixed 10",
                                                                "buff 15", "skill 0"}));
    // a weapon with a minimum attack in slot 2 doubles for attack type 59
    AddItem(1100, ITEMTYPE_SWORD);
    cltItem& weapon = Person().clSummonInfo.clEquip[0].clItem[2];
    weapon.InitUnique(1100);
    weapon.SetMinDamage(items, 2);
    // Type 6 shows the "second" line from siMaxMagDamage, 13. With the timed bonus at 0 the
    // percent line is gone, and the weapon turns "bare" into "weapon".
    p.siAttackType = 6;
    p.siTimedAttackBonus = 0;
    page->FillAttackList(Person(), 0, p);
    EXPECT_EQ(ListLines(*page, 3292), (std::vector<std::string>{"level 5", "weapon 4-8", "magic 5", "second 13", "fixed 10",
                                                                "buff 15", "skill 0"}));
    // The same 4 to 8 becomes 8 to 16 now that a weapon is in place; bare hands with type 59
    // stayed at 4 to 8 above.
    p.siAttackType = 59;
    page->FillAttackList(Person(), 0, p);
    EXPECT_EQ(ListLines(*page, 3292)[1], "weapon 8-16");
    // Type 1 shows the "first" line from siMinMagDamage, 11, and it stands at index 2, where type
    // 6 has the magic line.
    p.siAttackType = 1;
    page->FillAttackList(Person(), 0, p);
    EXPECT_EQ(ListLines(*page, 3292)[2], "first 11");

    Person().clBI.clBufInfo.SetBuf(1, 7, 0, 0, 0);  // the guard buff lifts a share of 20 or less to 20
    // The first buff still gives 15 and the guard buff raises that to 20; the two are not added up
    // to 35.
    EXPECT_EQ(CNCharStatusSummonDlg::BuffValue(Person().clBI.clBufInfo), 20);
    p.siLevelDefence = 2;
    p.siKindArmour = 6;
    p.siEquipArmour = 9;
    page->FillDefenceList(Person(), p);
    EXPECT_EQ(ListLines(*page, 3293),
              (std::vector<std::string>{"level 2", "base 6", "armour 9", "buff 20", "skill 0"}));
}

}  // namespace
