// The beginners' NPC windows and the make-item trial: the level limit, the weapon list's filter,
// registering with its price request and the fee answer, the start request, the 32001 note, the
// beginner weapon received once, and the trial's counters from a given sequence of results.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/items/cltItemInfo.h"
#include "common/protocol/Msg1400ItemPriceAsk.h"
#include "common/protocol/Msg5200ManufactureNPC.h"
#include "dialogs/trade/make/CNMakeItemDemoDlg.h"
#include "dialogs/trade/make/CNManufactureNPCDlg.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopFixture.h"

namespace {

using NPCDlg = CNManufactureNPCDlg;
using BeginnerDlg = CNBeginnerWeaponNPCDlg;
using TrialDlg = CNMakeItemDemoDlg;

// Copies the bytes instead of casting the pointer, because a field in a packet may sit at an
// address that does not suit T. The caller must leave at least sizeof(T) bytes after p; the tests
// check the packet's size first for that reason.
template <class T>
T At(const UI8* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Every test starts with three potions in slot 15 and with three items that each need one potion,
// so what the windows list depends on the item's type and level and not on missing material.
class MakeNPCDialogTest : public pshoptest::PersonalShopFixture {
protected:
    static constexpr SI32 kHighSword = 5020, kArmour = 5030;

    void SetUp() override {
        PersonalShopFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        pshoptest::AddShopTexts(texts);
        // Only the first language column gets the "t<key>" text and the others get "x", so the
        // expected strings also show that the Korea column is the one read.
        for (int key : {6854, 6855, 6875}) texts += std::to_string(key) + "\tt" + std::to_string(key) + "\tx\tx\tx\tx\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        // The table has to be on disk before this call, and the layouts below before the first
        // OpenAt.
        client->LoadTexts();
        makeshoptest::WriteNPCLayout();
        makeshoptest::WriteBeginnerLayout();
        makeshoptest::WriteTrialLayout();
        Register(kHighSword, "HighSword", ITEMTYPE_SWORD);
        Register(kArmour, "Armour", ITEMTYPE_ARMOUR);
        // each is made of one potion
        for (SI32 unique : {kSword, kHighSword, kArmour}) items->GetItemInfo(unique)->clMaterial[0] = {kPotion, 1};
        // The two swords sit on either side of the limit: level 30 is still listed and 31 is not.
        // The armour is left out by its type.
        items->GetItemInfo(kSword)->sCondition.siLevel = 30;
        items->GetItemInfo(kHighSword)->sCondition.siLevel = 31;
        // Three potions at one a piece make the "(3)" behind the sword's name in the weapon list.
        Put(15, kPotion, 3);
    }
    template <class T>
    T* OpenAt(SI16 index) {
        client->CreateInterface(index, false);
        // The result is null when no window is open under the index and also when the window there
        // is of another class, so the tests check it before use.
        return dynamic_cast<T*>(client->GetDialog(index));
    }
    // Called before OpenAt, since the tests expect the refusal or the list to be in place as soon
    // as the window is open.
    void SetLevel(SI16 level) { Person().clIP.clCommon.siLevel = level; }
    std::string Text(CDialogBase* d, SI16 id) {
        CControllerObj* c = nullptr;
        if (auto* n = dynamic_cast<NPCDlg*>(d)) c = n->GetControl(id);
        if (auto* t = dynamic_cast<TrialDlg*>(d)) c = t->GetControl(id);
        // A missing control, a control without text and a dialog of neither class all give "", so
        // a comparison with "" does not prove that the control exists.
        return c && c->GetText() ? c->GetText() : "";
    }
};

TEST_F(MakeNPCDialogTest, AboveLevelThirtyTheNPCRefusesAndOnlyLowWeaponsAreListed) {
    SetLevel(31);
    NPCDlg* high = OpenAt<NPCDlg>(NPCDlg::kIndex);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(Text(high, NPCDlg::ID_EXPLAIN), "t6855");
    EXPECT_FALSE(high->GetControl(NPCDlg::ID_REGISTER)->IsEnabled());
    EXPECT_FALSE(high->GetControl(NPCDlg::ID_WEAPONS)->IsEnabled());
    high->OnEvent(EVENT_BUTTON_CLICKED, 0);
    // The closed window is removed only when the pending deletes are processed. Without this step
    // the old window would still be found under the index that the second half of the test opens
    // again.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    ASSERT_EQ(client->GetDialog(NPCDlg::kIndex), nullptr);

    SetLevel(30);
    NPCDlg* npc = OpenAt<NPCDlg>(NPCDlg::kIndex);
    EXPECT_EQ(Text(npc, NPCDlg::ID_EXPLAIN), "t6854");
    EXPECT_TRUE(npc->GetControl(NPCDlg::ID_REGISTER)->IsEnabled());
    EXPECT_FALSE(npc->GetControl(NPCDlg::ID_START)->IsEnabled());
    CComboBox* weapons = npc->Get<CComboBox>(NPCDlg::ID_WEAPONS);
    ASSERT_EQ(weapons->GetCount(), 1);  // neither the level-31 sword nor the armour
    EXPECT_STREQ(weapons->GetItemText(0), "Sword (3)");
}

// Follows one weapon through the window: register, price request, fee, start request and cancel.
// Start is tried before registering and again after cancelling, and must send nothing both times.
TEST_F(MakeNPCDialogTest, RegisteringAsksThePriceTheFeeShowsATenthAndStartSendsTheWeapon) {
    SetLevel(10);
    NPCDlg* npc = OpenAt<NPCDlg>(NPCDlg::kIndex);
    // The event goes straight to the handler, so a disabled button would not hold it back; the
    // handler itself has to refuse.
    npc->OnEvent(EVENT_BUTTON_CLICKED, NPCDlg::ID_START);  // nothing registered
    EXPECT_TRUE(TakeSent().empty());
    npc->Get<CComboBox>(NPCDlg::ID_WEAPONS)->SetCurSel(0, false);
    npc->OnEvent(EVENT_BUTTON_CLICKED, NPCDlg::ID_REGISTER);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The header is followed by an 8-byte body with the item's unique at 0 and a 32-bit value at
    // 4.
    ASSERT_EQ(sent[0].size(), 13u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_ITEMPRICE);
    EXPECT_EQ(At<SI16>(sent[0].data() + kPacketHeaderSize), kSword);
    // The price answer carries this value back, and the window takes a fee only from an answer
    // marked 269.
    EXPECT_EQ(At<SI32>(sent[0].data() + kPacketHeaderSize + 4), 269);
    EXPECT_EQ(Text(npc, NPCDlg::ID_ITEM_NAME), "Sword");
    EXPECT_FALSE(npc->GetControl(NPCDlg::ID_REGISTER)->IsEnabled());

    // A tenth of the price in whole numbers: 12345 / 10 gives 1234, the rest is dropped.
    npc->SetFee(12345);
    EXPECT_EQ(Text(npc, NPCDlg::ID_FEE), "1234");
    npc->OnEvent(EVENT_BUTTON_CLICKED, NPCDlg::ID_START);
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_MANUFACTURENPC);
    EXPECT_EQ(At<SI32>(sent[0].data() + kPacketHeaderSize), kSword);

    npc->OnEvent(EVENT_BUTTON_CLICKED, NPCDlg::ID_CANCEL_REGISTER);
    // Zero stands for no registered weapon; the fee is emptied with it.
    EXPECT_EQ(npc->GetRegistered(), 0);
    EXPECT_EQ(Text(npc, NPCDlg::ID_FEE), "");
    npc->OnEvent(EVENT_BUTTON_CLICKED, NPCDlg::ID_START);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MakeNPCDialogTest, TheBeginnerWeaponIsSentWithTheChosenSlotAndTheWindowCloses) {
    BeginnerDlg* b = OpenAt<BeginnerDlg>(BeginnerDlg::kIndex);
    ASSERT_NE(b, nullptr);
    // The offset 2 picks the third radio button. Its choice is 300, and the receive request must
    // carry that same number.
    auto* radio = b->Get<CRadioButton>(BeginnerDlg::ID_FIRST_RADIO + 2);
    radio->SetChecked(true);
    b->OnEvent(EVENT_RADIOBUTTON_CHANGED, BeginnerDlg::ID_FIRST_RADIO + 2);
    EXPECT_EQ(b->GetSelected(), 300);
    b->OnEvent(EVENT_BUTTON_CLICKED, BeginnerDlg::ID_RECEIVE);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_BEGINNERWEAPON);
    EXPECT_EQ(At<SI32>(sent[0].data() + kPacketHeaderSize), 300);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(BeginnerDlg::kIndex), nullptr);
}

TEST_F(MakeNPCDialogTest, TheTrialCountsRareKindsFromTheMakersResultsAndSendsNothing) {
    TrialDlg* t = OpenAt<TrialDlg>(TrialDlg::kIndex);
    ASSERT_NE(t, nullptr);
    // made with kinds 1, 3, 0, 2, 1; then a failure that claims kind 2
    std::deque<std::pair<bool, SI16>> results = {{true, 1}, {true, 3}, {true, 0}, {true, 2}, {true, 1}, {false, 2}};
    // Stands in for the real making, so the counters can be checked against a known sequence. The
    // lambda holds results by reference and once the queue is empty reports a failure without
    // touching kind.
    t->SetMaker([&](SI32 unique, SI32, SI32, SI16* kind) {
        EXPECT_EQ(unique, kPotion);
        if (results.empty()) return false;
        const auto r = results.front();
        results.pop_front();
        *kind = r.second;
        return r.first;
    });
    // The text must be a number as a whole: "12x" is not taken as 12. If one of these started a
    // trial, the maker would see a wrong unique and use up a result meant for the counts below.
    for (const char* typed : {"", "abc", "12x"}) {
        t->GetControl(TrialDlg::ID_UNIQUE)->SetText(typed);
        t->OnEvent(EVENT_BUTTON_CLICKED, TrialDlg::ID_EXECUTE);
        t->Trial();
        EXPECT_EQ(t->GetCount(0), 0) << typed;
    }
    t->GetControl(TrialDlg::ID_UNIQUE)->SetText(std::to_string(kPotion).c_str());
    t->OnEvent(EVENT_BUTTON_CLICKED, TrialDlg::ID_EXECUTE);
    for (int i = 0; i < 6; ++i) t->Trial();
    // All six attempts count here, the failed one too. Kinds 1, 3, 0, 2, 1 give Rare1 two and the
    // others one each; kind 0 adds to the total only, and the kind 2 of the failure is ignored.
    EXPECT_EQ(Text(t, TrialDlg::ID_TOTAL), "Total : 6");
    EXPECT_EQ(Text(t, TrialDlg::ID_RARE1), "Rare1 : 2");
    EXPECT_EQ(Text(t, TrialDlg::ID_RARE2), "Rare2 : 1");
    EXPECT_EQ(Text(t, TrialDlg::ID_RARE3), "Rare3 : 1");

    t->OnEvent(EVENT_BUTTON_CLICKED, TrialDlg::ID_CANCEL);
    t->Trial();
    EXPECT_EQ(t->GetCount(0), 6);  // stopped, the counters stay
    // Starting again clears the counters, which cancelling had left at their last values.
    t->OnEvent(EVENT_BUTTON_CLICKED, TrialDlg::ID_EXECUTE);
    EXPECT_EQ(Text(t, TrialDlg::ID_TOTAL), "Total : 0");
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
