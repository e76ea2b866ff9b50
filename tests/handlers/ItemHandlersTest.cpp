// The changed item slot: what is written, what is played and what the player is told by reason.
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/handlers/HandlerFixture.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Items.h"
#include "NLib/NHashTable.h"
#include "common/characters/cltHeroImage.h"
#include "NLib/NotBuilt.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNItemInfoDlg.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"
#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "dialogs/quest/skill/CNHongGilDongDlg.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "interface/CChatEdit.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/entry/InfoBookLayouts.h"

namespace testsupport {
namespace {

class Items : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        AddItem(5010, "Ring");
        AddItem(5020, "Sword");
        Person().clCharItem.clItem[20].InitUnique(5010);
        // the texts of the chat window's and the box windows' lines
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (const auto& [key, text] : {std::pair<int, const char*>{611, " gold"}, {717, "x%d"}, {2393, "%s x%d for %s"},
                                        {2394, "%s x%d made"}, {6633, "got %s x%d"}})
            texts += std::to_string(key) + "\t" + text + "\t" + text + "\t" + text + "\t" + text + "\t" + text + "\n";
        testsupport::WriteTable("TextMgr\\TextMgr2.txt", texts);
        client->LoadTexts();
        ClearNotBuiltReached();
    }
    void Change(SI16 slot, SI16 reason, SI16 count, SI32 unique) {
        cltItem item;
        item.InitUnique(unique);
        sPersonItemChange change;
        change.Set(slot, reason, count, 0, &item, 0, 0);
        MsgBuilder m(kMsgPersonItemChange);
        m.Put(change);
        Dispatch(m);
    }
    // The texts of the chat requests sent, with their mode.
    std::vector<std::string> Chats() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != kMsgChat) continue;
            sChatRequest r{};
            std::memcpy(&r, m.data() + kPacketHeaderSize, std::min(sizeof r, m.size() - kPacketHeaderSize));
            out.push_back(std::to_string(r.uiMode) + ":" + std::string(r.szText));
        }
        return out;
    }
};

TEST_F(Items, SlotMinusOneWritesNothingAndStillTells) {
    const cltPersonInfo before = Person();
    Change(-1, 8, 1, 5020);
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
    EXPECT_EQ(client->sounds, std::vector<SI32>{74});
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"fail Sword"});
    EXPECT_EQ(Chats(), std::vector<std::string>{"8:failed Sword"});
}

TEST_F(Items, ALostItemIsNamedByTheOldItem) {
    Change(20, 5, 0, 5020);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 5020);
    EXPECT_EQ(client->sounds, std::vector<SI32>{71});
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1285/lost Ring"});
}

TEST_F(Items, WithoutACountTheSoundPlaysAndNothingIsAnnounced) {
    Change(21, 2, 0, 5020);
    EXPECT_EQ(client->sounds, std::vector<SI32>{73});
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(Items, AMadeItemIsAnnouncedAsAChatOfKind8) {
    Change(21, 2, 3, 5020);
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent[0];
    // the request: its size (the text and its end, and 8 bytes before it), mode 8, no extra value
    const UI8 body[] = {19, 0, 8, 0, 0, 0, 0, 0, 'm', 'a', 'd', 'e', ' ', 'S', 'w', 'o', 'r', 'd', 0};
    ASSERT_EQ(m.size(), kPacketHeaderSize + sizeof body);
    EXPECT_EQ(GetPacketType(m.data()), kMsgChat);
    EXPECT_EQ(std::memcmp(m.data() + kPacketHeaderSize, body, sizeof body), 0);
    EXPECT_EQ(Person().clCharItem.clItem[21].siUnique, 5020);
}

// Made (2) and lucky (9) items: a dated item (durability 1002 with a value in byte 8) names its
// value by rare grade 5 or the others; a lucky item whose type has attribute bit 0 and that wears
// names its maximum durability; the rest take text 1278.
TEST_F(Items, MadeAndLuckyItemsAreAnnouncedByDurabilityAndRareGrade) {
    ASSERT_NE(items->GetItemAtb(5020) & 1, 0);  // the sword's type
    struct Case {
        SI16 reason;
        UI32 durability, value, grade;
        std::string chat;
    };
    const Case cases[] = {
        {2, 0, 0, 0, "8:made Sword"},      {2, 1002, 0, 5, "8:made Sword"}, {2, 1002, 7, 5, "8:r5 Sword 7"},
        {2, 1002, 7, 2, "8:rg Sword 7"},   {2, 1001, 7, 5, "8:made Sword"}, {9, 1002, 7, 5, "8:l5 Sword 7"},
        {9, 1002, 7, 1, "8:lg Sword 7"},   {9, 1001, 0, 0, "8:made Sword"}, {9, 50, 0, 0, "8:lucky Sword 120"},
    };
    for (const Case& c : cases) {
        client->sent.clear();
        cltItem item;
        item.InitUnique(5020);
        item.SetDurabilityBits(c.durability);
        item.SetMaxDurabilityBits(120);
        item.SetRareGrade(c.grade);
        item.uiDateUseDay = static_cast<UI16>(c.value);
        sPersonItemChange change;
        change.Set(21, c.reason, 1, 0, &item, 0, 0);
        Dispatch(MsgBuilder(kMsgPersonItemChange).Put(change));
        char full[128] = {};  // the full name, with the grade's name
        ASSERT_TRUE(item.GetFullName(items, full, sizeof full));
        std::string chat = c.chat;
        chat.replace(chat.find("Sword"), 5, full);
        EXPECT_EQ(Chats(), std::vector<std::string>{chat}) << c.reason << " " << c.durability << " " << c.grade;
    }
}

TEST_F(Items, ASlotOutsideTheRecordIsNotWritten) {
    const cltPersonInfo before = Person();
    Change(80, 1, 0, 5020);
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
}

// A box opened with its key in slot B: without a key (B 0) the treasure box shows the prize, with
// one the big box's dialog; the second prize goes to the second box's dialog, and into its slot only
// when that is an inventory slot.
TEST_F(Items, ABoxsPrizesGoToTheirSlotsAndDialogs) {
    client->CreateInterface(DLG_TREASUREBOX, false);
    auto* box = client->GetDialogAs<CNTreasureBoxDlg>(DLG_TREASUREBOX);
    ASSERT_NE(box, nullptr);
    struct Case {
        SI16 slotB, slotD;
        SI32 uniqueD;
        const char* treasureBox;
        bool bigBox, secondBox;
        SI32 inD;  // what slot D holds after
    };
    const Case cases[] = {
        {0, 30, 5010, "got Sword x9", false, true, 5010},
        {25, 0, 5010, "", true, false, 0},
        {25, 10, 5010, "", true, true, 0},  // slot 10 is equipment
        {25, 31, 0, "", true, false, 0},
    };
    client->CreateInterface(DLG_OPENBIGITEMBOX, false);
    auto* big = client->GetDialogAs<CNOpenBigItemBoxDlg>(DLG_OPENBIGITEMBOX);
    ASSERT_NE(big, nullptr);
    auto* bigStatus = big->Control<CStaticText>(CNOpenBigItemBoxDlg::ID_STATUS);
    ASSERT_NE(bigStatus, nullptr);
    for (const Case& c : cases) {
        box->ShowMessage("");
        bigStatus->SetText("idle", TEXTFORMAT_KEEP);
        if (CDialogBase* second = client->GetDialog(DLG_TREASUREBOX2)) client->DestroyInterface(second);
        for (SI32 slot : {10, 30, 31}) Person().clCharItem.clItem[slot] = cltItem();
        sMsgBoxOpenResult r{};
        r.siSlotA = 40;
        r.clItemA.InitUnique(5010);
        r.siSlotB = c.slotB;
        r.clItemB.InitUnique(5010);
        r.siSlotC = 41;
        r.clItemC.InitUnique(5020);
        r.siPrizeValue = 9;
        r.siSlotD = c.slotD;
        if (c.uniqueD) r.clItemD.InitUnique(c.uniqueD);
        r.siSecondValue = 4;
        MsgBuilder m(GAMEMSG_RESPONSE_BOX_OPENRESULT);
        m.Put(r);
        Dispatch(m);
        EXPECT_STREQ(box->GetStatus()->GetText(), c.treasureBox) << c.slotB << " " << c.slotD;
        EXPECT_EQ(std::string(bigStatus->GetText()) != "idle", c.bigBox) << c.slotB << " " << c.slotD;
        EXPECT_EQ(client->GetDialog(DLG_TREASUREBOX2) != nullptr, c.secondBox) << c.slotB << " " << c.slotD;
        EXPECT_EQ(Person().clCharItem.clItem[41].siUnique, 5020);
        if (c.slotD > 0) {
            EXPECT_EQ(Person().clCharItem.clItem[c.slotD].siUnique, c.inD) << c.slotD;
        }
    }
}

TEST_F(Items, TheEatingNoticeStoresTheHungerAndAnnouncesTheRemarkOfItsBand) {
    // level 50: bands above 216, 133, 50, 16, -16, from -50, -133, -216
    struct Case {
        SI16 hunger;
        std::string chat;
    };
    const Case cases[] = {{300, "8:EatenNow: Ring r1322"}, {200, "8:EatenNow: Ring r1322"}, {100, "8:EatenNow: Ring r1323"},
                          {0, "8:EatenNow: Ring r1324"},   {-60, "8:EatenNow: Ring r1325"},  {-200, "8:EatenNow: Ring r1326"},
                          {-300, "8:EatenNow: Ring r1326"}};
    for (const Case& c : cases) {
        client->sent.clear();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEM_EATNOTICE).I16(5010).I16(c.hunger));
        EXPECT_EQ(Person().clHealthInfo.siHungry, c.hunger);
        EXPECT_EQ(Chats(), std::vector<std::string>{c.chat}) << c.hunger;
    }
}

TEST_F(Items, AnItemIntoTheInventoryNeedsAnInventorySlotAndTellsTheWeaponSkillDialog) {
    auto into = [](SI32 a, SI16 slot) {
        sMsgItemIntoInventory m{};
        m.siResult = a;
        m.siSkill = 4;
        m.siLevel = 5;
        m.clItem.InitUnique(5020);
        m.siSlot = slot;
        return MsgBuilder(GAMEMSG_RESPONSE_ITEM_INTOINVENTORY).Raw(&m, kItemIntoInventoryBody);
    };
    Dispatch(into(0, 14));
    Dispatch(into(0, 80));
    EXPECT_EQ(Person().clCharItem.clItem[14].siUnique, 0);
    Dispatch(into(7, 15));
    EXPECT_EQ(Person().clCharItem.clItem[15].siUnique, 5020);
    DialogClasses().Set(DLG_HONGGILDONG, {&Construct<CNHongGilDongDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_HONGGILDONG, false);
    client->sounds.clear();
    Dispatch(into(0, 16));
    EXPECT_TRUE(client->sounds.empty());  // no skill value: nothing learned
    Dispatch(into(7, 16));
    EXPECT_EQ(client->sounds, std::vector<SI32>{77});  // the master's learned sound
    // the server's answer to a skill bought with an item, whole
    client->sounds.clear();
    const std::vector<UI8> bought = sharedlayouts::SkillBought(1, 9, 2, 5030, 3, 17);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEM_INTOINVENTORY).Raw(bought.data(), bought.size()));
    EXPECT_EQ(Person().clCharItem.clItem[17].siUnique, 5030);
    EXPECT_EQ(Person().clCharItem.clItem[17].siItemNum, 3);
    EXPECT_EQ(client->sounds, std::vector<SI32>{77});
}

TEST_F(Items, SpaceBoxListsMovesAndEntries) {
    auto boxCells = [this]() {
        std::vector<SI32> cells;
        auto* box = client->GetDialogAs<CNSpaceBoxDlg>(DLG_SPACEBOX);
        if (!box) return cells;
        CListView* view = box->Control<CListView>(CNSpaceBoxDlg::ID_BOX);
        for (SI16 i = 0; i < 32; ++i)
            if (view->GetItem(i)) cells.push_back(i);
        return cells;
    };
    sMsgSpaceBoxList lists{};
    lists.clListA[0].InitUnique(5010);
    lists.clListB[31].InitUnique(5020);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_LIST).Raw(&lists, sizeof lists));
    EXPECT_EQ(me->clSpaceBox[0][0].siUnique, 5010);
    EXPECT_EQ(me->clSpaceBox[1][31].siUnique, 5020);
    EXPECT_FALSE(client->HasDialog(DLG_SPACEBOX));  // no space box dialog to refresh

    sMsgSpaceBoxMove move{};
    move.uiList = 1;
    move.siItemSlot = 20;
    move.siBoxIndex = 3;
    move.clBoxItem.InitUnique(5010);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_MOVE2).Raw(&move, sizeof move));
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 0);
    EXPECT_EQ(me->clSpaceBox[1][3].siUnique, 5010);
    auto* box = client->GetDialogAs<CNSpaceBoxDlg>(DLG_SPACEBOX);
    ASSERT_NE(box, nullptr);  // a move refreshes the box, built when missing
    EXPECT_EQ(box->GetBoxKind(), CNSpaceBoxDlg::BOX_SPACE);
    EXPECT_EQ(boxCells(), (std::vector<SI32>{3, 31}));  // the treasure list, the kind moved
    for (auto [slot, index] : {std::pair<SI16, SI16>{21, 32}, {14, 4}, {80, 4}}) {
        move.siItemSlot = slot;  // either place outside its list: nothing written
        move.siBoxIndex = index;
        move.clSlotItem.InitUnique(5020);
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_MOVE).Raw(&move, sizeof move));
        if (slot < MAX_ITEM_PER_PERSON) { EXPECT_EQ(Person().clCharItem.clItem[slot].siUnique, 0) << slot; }
        EXPECT_EQ(me->clSpaceBox[1][4].siUnique, 0) << slot;
    }

    sMsgSpaceBoxItem entry{};
    entry.siBoxIndex = 5;
    entry.clItem.InitUnique(5020);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_ITEM).Raw(&entry, sizeof entry));
    EXPECT_EQ(boxCells(), (std::vector<SI32>{0, 5}));  // the space box's list
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_ITEM2).Raw(&entry, sizeof entry));
    EXPECT_EQ(me->clSpaceBox[0][5].siUnique, 5020);
    EXPECT_EQ(me->clSpaceBox[1][5].siUnique, 5020);
    EXPECT_EQ(boxCells(), (std::vector<SI32>{3, 5, 31}));
    entry.siBoxIndex = -1;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SPACEBOX_ITEM).Raw(&entry, sizeof entry));
    EXPECT_EQ(boxCells(), (std::vector<SI32>{3, 5, 31}));
}

TEST_F(Items, NPCPricesOnlyForKnownUniques) {
    MsgBuilder m(GAMEMSG_RESPONSE_ITEM_NPCPRICE);
    m.I32(5010).I32(0).I32(100).I32(90).I32(0).I32(0);
    m.I32(4242).I32(0).I32(7).I32(6).I32(0).I32(0);  // not an item the manager knows
    ClearNotBuiltReached();
    Dispatch(m);
    // the item manager's price table is not kept yet: only a known unique reaches it
    EXPECT_EQ(NotBuiltReached(), std::set<std::string>{"cltItemManager::SetNPCItemPrices"});
    ClearNotBuiltReached();
    MsgBuilder unknown(GAMEMSG_RESPONSE_ITEM_NPCPRICE);
    unknown.I32(4242).I32(0).I32(7).I32(6).I32(0).I32(0);
    Dispatch(unknown);
    EXPECT_TRUE(NotBuiltReached().empty());
}

TEST_F(Items, NamesForIdsAreCachedOnceAndTheirDialogsRefreshed) {
    client->pclPersonHash = std::make_unique<cltPersonHashTable>();
    client->pclPersonHash->Create(64, 16);
    client->pclNameHash = std::make_unique<cltNameHashTable>();
    client->pclNameHash->Create(64, 16);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_NAMEBYID).I32(40).Text("Eve", 20).I16(3));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_NAMEBYID).I32(40).Text("Mallory", 20).I16(9));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_NAMEBYID).I32(0).Text("Nobody", 20).I16(9));
    cltPersonHashRecord record{};
    ASSERT_TRUE(client->pclPersonHash->Find(40, &record));
    EXPECT_EQ(std::string(record.szName), "Eve");
    EXPECT_EQ(record.siValue, 3);
    EXPECT_EQ(client->pclPersonHash->UsedRecords(), 1);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_CHAR_NAMEBYID).I32(41).Text("Trent", 20));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_CHAR_NAMEBYID).I32(41).Text("Other", 20));
    char name[21] = {};
    ASSERT_TRUE(client->pclNameHash->Find(41, name, sizeof name));
    EXPECT_EQ(std::string(name), "Trent");

    // the main inventory window builds its cells again at once, for the explanations naming a person
    DialogClasses().Set(DLG_NEWINVENTORY0,
                        {[]() -> CDialogBase* { return new CNNewInventoryDlg(DLG_NEWINVENTORY0); }, nullptr, nullptr});
    client->CreateInterface(DLG_NEWINVENTORY0, false);
    auto* inventory = client->GetDialogAs<CNNewInventoryDlg>(DLG_NEWINVENTORY0);
    ASSERT_NE(inventory, nullptr);
    for (const SI32 slot : {16, 17}) {
        Person().clCharItem.clItem[slot].InitUnique(5020);  // not yet in the window's copy
        ASSERT_EQ(inventory->GetCopy(slot).siUnique, 0);
        const UI16 type = slot == 16 ? GAMEMSG_RESPONSE_PERSON_NAMEBYID : GAMEMSG_RESPONSE_CHAR_NAMEBYID;
        Dispatch(MsgBuilder(type).I32(50 + slot).Text("Walter", 20).I16(1));
        EXPECT_EQ(inventory->GetCopy(slot).siUnique, 5020) << type;
    }
}

TEST_F(Items, ASummonsItemGoesToItsEquipmentSlot) {
    sSummon summon{};
    summon.siKind = 5;
    Person().clSummonInfo.SetSummon(1, &summon);
    cltItem item;
    item.InitUnique(5020);
    sSummonItemChange change;
    change.Set(1, 3, &item);
    Dispatch(MsgBuilder(kMsgSummonItemChange).Put(change));
    ASSERT_NE(Person().clSummonInfo.GetEquipItem(1, 3), nullptr);
    EXPECT_EQ(Person().clSummonInfo.GetEquipItem(1, 3)->siUnique, 5020);
}

// The body side comes first (armour 1 or dress 12), the head side second (helmet 0 or hat 11).
TEST_F(Items, DressSlotsAreKeptAndDrawnWithinTheItemList) {
    Person().clCharItem.clItem[1].InitUnique(5020);
    Person().clCharItem.clItem[0].InitUnique(5010);
    me->heroParts.clear();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DRESS_SLOTS).I16(1).I16(0));
    EXPECT_EQ(me->siEquipSlot[1], 1);
    EXPECT_EQ(me->siEquipSlot[2], 0);
    EXPECT_EQ(me->heroParts, (std::vector<std::pair<SI32, SI32>>{{1, 5020}, {0, 5010}}));
    // outside the list, or a slot of the other side: kept as it was
    for (const auto& [bodySide, headSide] : {std::pair<SI16, SI16>{-1, 80}, {0, 1}, {11, 12}})
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DRESS_SLOTS).I16(bodySide).I16(headSide));
    EXPECT_EQ(me->siEquipSlot[1], 1);
    EXPECT_EQ(me->siEquipSlot[2], 0);
    EXPECT_EQ(me->heroParts.size(), 2u);
}

// The got-item reasons: a chat line and the got-item window (built when missing), or the window
// alone (33), each only with a count and a name; the rest tell nothing.
TEST_F(Items, GotItemReasonsTellTheChatWindowAndTheGotItemWindow) {
    struct Case {
        SI16 reason, count;
        SI32 unique;
        std::vector<std::string> chat;
        std::string got;  // the got-item window's name, units and price; empty: not shown
    };
    const Case cases[] = {
        {1, 3, 5020, {"Sword x3 for 700 gold"}, "[Sword] x3 700 gold"},
        {38, 2, 5020, {"Sword x2 for 700 gold"}, "[Sword] x2 700 gold"},
        {33, 3, 5020, {}, "[Sword] x3 700 gold"},
        {1, 0, 5020, {}, ""},     // no count
        {33, 3, 5999, {}, ""},    // no name
        {12, 3, 5020, {}, ""},
        {39, 3, 5020, {}, ""},
    };
    DialogClasses().Set(DLG_CHAT, {[]() -> CDialogBase* { return new CNChatDlg(); }, nullptr, nullptr});
    client->CreateInterface(DLG_CHAT, false);
    auto* chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT);
    ASSERT_NE(chat, nullptr);
    auto got = [this]() -> std::string {
        auto* notice = client->GetDialogAs<CNShowGetItemDlg>(DLG_SHOWGETITEM);
        if (!notice || !notice->IsShown()) return "";
        return std::string(notice->GetName()->GetStoredText()) + " " + notice->GetUnits()->GetStoredText() + " " +
               notice->GetPrice()->GetStoredText();
    };
    for (const Case& c : cases) {
        const size_t before = chat->GetView()->GetLineCount();
        if (auto* notice = client->GetDialogAs<CNShowGetItemDlg>(DLG_SHOWGETITEM)) notice->Show(false);
        cltItem item;
        item.InitUnique(c.unique);
        item.siItemNum = 50;  // the slot's whole count; the window shows what was gained
        sPersonItemChange change;
        change.Set(22, c.reason, c.count, 0, &item, 700, 0);
        Dispatch(MsgBuilder(kMsgPersonItemChange).Put(change));
        std::vector<std::string> lines;
        for (size_t i = before; i < chat->GetView()->GetLineCount(); ++i) lines.emplace_back(chat->GetView()->GetLine(i).szText);
        EXPECT_EQ(lines, c.chat) << c.reason << " " << c.count;
        EXPECT_EQ(got(), c.got) << c.reason << " " << c.count;
        EXPECT_EQ(Person().clCharItem.clItem[22].siItemNum, 50);
    }
}

// The new market's pages follow every change; an item bought in the new market (39) goes to its buy
// page, any other reason only refreshes it.
TEST_F(Items, TheNewMarketFollowsAChange) {
    Change(22, 1, 0, 5020);
    EXPECT_TRUE(NotBuiltReached().empty());  // none of them open
    for (SI16 index : {384, 385}) {
        RegisterPanel(index);
        client->CreateInterface(index, false);
        ASSERT_TRUE(client->HasDialog(index));
        client->TakeDialogDirty(index);
    }
    Change(22, 39, 1, 5020);
    EXPECT_EQ(NotBuiltReached(), std::set<std::string>{"CNNewMarketUserBuySubDlg::OnBought"});
    EXPECT_TRUE(client->TakeDialogDirty(384));
    EXPECT_FALSE(client->TakeDialogDirty(385));
    ClearNotBuiltReached();
    Change(22, 12, 1, 5020);
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_TRUE(client->TakeDialogDirty(385));
}

// The information book's shown item page counts the held materials again after a change; a hidden
// book's page is left as it is.
TEST_F(Items, AChangeMarksTheShownPageOfTheInformationBook) {
    entrytest::WriteItemInfoLayout();
    for (cltItemType* type : items->pclItemTypeInfo)
        if (type) std::snprintf(type->szName, sizeof type->szName, "type%d", static_cast<int>(type->siItemType));
    items->GetItemInfo(5020)->uiAtb |= 0x8;  // listed in the book
    Change(22, 1, 0, 5020);  // no book: nothing
    client->CreateInterface(DLG_INFOPARENT0, false);
    auto* book = client->GetDialogAs<CNInfoParentDlg>(DLG_INFOPARENT0);
    ASSERT_NE(book, nullptr);
    book->ShowPage();
    auto* page = dynamic_cast<CNItemInfoDlg*>(book->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsShown());
    page->SelectAndShow("Sword");
    page->Action();  // the opening's own mark is taken
    ASSERT_FALSE(page->IsRefreshSet());
    Change(22, 1, 0, 5020);
    EXPECT_TRUE(page->IsRefreshSet());
    page->Action();
    book->Hide();
    Change(22, 1, 0, 5020);
    EXPECT_FALSE(page->IsRefreshSet());
}

// The active weapon slot: the slot's hero part and the summon information (the parameters
// recomputed); the magic target goes when the two weapon slots hold items of different types; a
// slot outside the list is ignored.
TEST_F(Items, WeaponSlotSetsTheActiveSlotAndClearsTheTargetOnlyForDifferentTypes) {
    cltItem bow;
    bow.InitUnique(5030);
    items->AddItemInfo(0, 0, "Bow", 2, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &bow, 0, 0, nullptr, false, 0);
    Person().clCharItem.clItem[eWeapon1].InitUnique(5020);
    Person().clCharItem.clItem[eWeapon2].InitUnique(5010);  // the same type
    me->uiMagicTarget[5] = 9;
    me->heroParts.clear();
    me->clParam.siWeaponType = -5;  // recomputed with the summon information
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WEAPON_SLOT).I16(eWeapon2));
    EXPECT_EQ(me->siEquipSlot[0], eWeapon2);
    EXPECT_EQ(me->heroParts, (std::vector<std::pair<SI32, SI32>>{{eWeapon2, 5010}}));
    EXPECT_NE(me->clParam.siWeaponType, -5);
    EXPECT_EQ(me->uiMagicTarget[5], 9);

    Person().clCharItem.clItem[eWeapon2] = bow;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WEAPON_SLOT).I16(eWeapon1));
    EXPECT_EQ(me->siEquipSlot[0], eWeapon1);
    EXPECT_EQ(me->uiMagicTarget[5], 0);

    me->clParam.siWeaponType = -5;
    for (SI16 slot : {SI16(-1), SI16(80)}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WEAPON_SLOT).I16(slot));
    EXPECT_EQ(me->siEquipSlot[0], eWeapon1);
    EXPECT_EQ(me->clParam.siWeaponType, -5);
}

// A used service item: the kind's entry takes the state and its own value; another kind changes
// nothing, its item included; slot -1 writes no item.
TEST_F(Items, ServiceItemStoresTheKindsEntryAndItsValue) {
    struct Case {
        UI8 kind;
        SI32 slot;
        SI32 entry;  // -1: none
        UI32 value;
    };
    const Case cases[] = {{1, 30, 0, 92}, {2, 31, 1, 92}, {4, 32, 2, 100}, {5, -1, 3, 104}, {6, 33, 4, 108},
                          {3, 34, -1, 0}, {7, 35, -1, 0}};
    for (const Case& c : cases) {
        const cltPersonInfo before = Person();
        sMsgServiceItem m{};
        m.siSlot = c.slot;
        m.clItem.InitUnique(5020);
        m.uiState = 1;
        m.siValue12 = 92;
        m.siUnused96 = 96;
        m.siValue4 = 100;
        m.siValue5 = 104;
        m.siValue6 = 108;
        m.uiKind = c.kind;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVICE_ITEM).Raw(&m, kServiceItemBody));
        if (c.entry < 0) {
            EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0) << int(c.kind);
            continue;
        }
        const cltPremiumPair& service = Person().clBI.clPremium[c.entry];
        EXPECT_EQ(service.uiUse, 1) << int(c.kind);
        EXPECT_EQ(service.clEndDate.GetWord(), c.value) << int(c.kind);
        if (c.slot >= 0) {
            EXPECT_EQ(Person().clCharItem.clItem[c.slot].siUnique, 5020);
        }
        Person() = before;
    }
}

// Another character's look: the shown words, the hero parts in the headgear, body, 9 and 2 order;
// the own character is not changed by it.
TEST_F(Items, EquipLookDrawsAnotherCharacterAndLeavesTheOwnOne) {
    auto* other = new HandlerChar();
    ownOthers.emplace_back(other);
    ASSERT_TRUE(cm->SetForeignChar(2, other));
    cltPersonInfo person;
    person.clBI.SetKind(1);
    other->SetCharInfo(2, 200, 0, 0, 1, map, nullptr, &person, nullptr);
    cm->GetIDManager()->AddChar(2, 1, true, false);
    SetCharIdOfUnique(200, 2);
    // the looks' items name their parts in the hero image
    AddItem(5030, "Cloak");
    AddItem(5040, "Blade");
    const char* codes[4] = {"HAT01", "DRS01", "MCL01", "SWD01"};
    for (SI32 i = 0; i < 4; ++i)
        std::snprintf(items->GetItemInfo(5010 + 10 * i)->szHeroImageCode, 32, "%s", codes[i]);
    sMsgCharEquipLook m{};
    m.siCharUnique = 200;
    const SI16 uniques[4] = {5010, 5020, 5030, 5040};
    for (SI32 i = 0; i < 4; ++i) m.clPacked.clEntry[i].Set(uniques[i], 1, 2, 3);
    m.clPacked.siValue[3] = 77;  // past the shown words, kept with the record
    m.siHorseKind = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_CHAR_EQUIPLOOK).Put(m));
    for (SI32 i = 0; i < 4; ++i) EXPECT_EQ(sShownEquipWords::Item(other->clShown.uiWord[i]), uniques[i]);
    EXPECT_EQ(std::memcmp(&other->clPackedLook, &m.clPacked, sizeof m.clPacked), 0);
    // the head's item in the shown head slot (the hat's, 11), the body's in the shown body slot (12)
    EXPECT_EQ(other->heroParts, (std::vector<std::pair<SI32, SI32>>{{11, 5010}, {12, 5020}, {9, 5030}, {2, 5040}}));
    ASSERT_NE(other->pclHeroImage, nullptr);
    EXPECT_STREQ(other->pclHeroImage->szHelmetCode, "HAT01");
    EXPECT_STREQ(other->pclHeroImage->szArmourCode, "DRS01");
    EXPECT_STREQ(other->pclHeroImage->szMantleMCode, "MCL01");
    EXPECT_STREQ(other->pclHeroImage->szWeaponCode, "SWD01");
    // the drawing reads each word by its place in the server's packed looks
    EXPECT_EQ(sShownEquipWords::Item(other->clShown.uiWord[SHOWN_HELMET]), 5010);
    EXPECT_EQ(sShownEquipWords::Item(other->clShown.uiWord[SHOWN_ARMOUR]), 5020);
    EXPECT_EQ(sShownEquipWords::Item(other->clShown.uiWord[SHOWN_MANTLE]), 5030);
    EXPECT_EQ(sShownEquipWords::Item(other->clShown.uiWord[SHOWN_WEAPON]), 5040);

    SetCharIdOfUnique(me->GetCharUnique(), PLAYER_CHAR_ID);
    m.siCharUnique = me->GetCharUnique();
    me->heroParts.clear();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_CHAR_EQUIPLOOK).Put(m));
    EXPECT_EQ(me->clShown.uiWord[0], 0u);
    EXPECT_TRUE(me->heroParts.empty());
}

}  // namespace
}  // namespace testsupport

