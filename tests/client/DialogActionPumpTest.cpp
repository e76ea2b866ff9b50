// The dialog action pump: the order of its sources, the checks and refusals of the actions, and the
// bytes of every request it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"
#include "client/requests/DialogActionPump.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/SummonInfo.h"
#include "client/input/GameInput.h"
#include "tests/client/ActionFixture.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeQuestManager.h"

using testsupport::Bytes;
using testsupport::Message;

namespace {

// These numbers are keys into the item table that SetUp fills, so an action naming one of them
// finds an item type. A number outside the table, such as 5555 in the apply test, stands for an
// unknown item.
constexpr SI32 kSword = 1001;  // a one-handed weapon
constexpr SI32 kFood = 3001;
constexpr SI32 kDoll = 3002;
constexpr SI32 kCrystal = 3003;
constexpr SI32 kScroll = 3004;
constexpr SI32 kArmour = 1002;

// Builds a queued item action. The meaning of value depends on the code: a bare position for drop,
// use and unseal, an item number for the special uses, and number and position packed by UniqueAt
// for equip and use-in-place. A null item leaves the 84 item bytes zero, which the pump takes as
// no item.
sItemAction ItemAction(SI16 code, SI32 value, const cltItem* item = nullptr, SI32 v8 = 0, SI32 v12 = 0) {
    sItemAction a = {};
    a.siCode = code;
    a.siValue = value;
    a.siValue8 = v8;
    a.siValue12 = v12;
    if (item) std::memcpy(a.uiItem, item, sizeof a.uiItem);
    return a;
}
// Packs an item number into the low 16 bits and a position into the high 16. UniqueAt(1001, 20)
// gives 0x001403E9, and shifting that right by 16 gives 20 again. The mask keeps a large number
// from spilling into the position.
SI32 UniqueAt(SI32 unique, SI32 pos) { return (unique & 0xFFFF) | (pos << 16); }

// Fills the fields with differing values, so a request that swaps two fields or cuts one short
// fails its byte comparison. siValueG is negative to show that the sign survives, and the item
// bytes count up from 0 so a shifted copy is noticed.
sPrivateTradeAction Trade(SI16 code) {
    sPrivateTradeAction a = {};
    a.siCode = code;
    a.siSize = sizeof a;
    a.siPartner = 0x01020304;
    a.siTradeB = 0x1111;
    a.siTradeC = 0x2222;
    a.siPosition = 33;
    a.siValueE = 0x0505;
    a.siValueF = 0x0A0B0C0D;
    a.siValueG = -2;
    for (size_t i = 0; i < sizeof a.uiItem; ++i) a.uiItem[i] = static_cast<UI8>(i);
    a.siCount = 9;
    return a;
}

// Adds a small item table and short accessors for the dialogs to the shared fixture. A test queues
// actions on recording dialogs, calls Pump once for each pass, and then reads what the client
// sent, showed or played.
class PumpTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        cltItemInfo* swordInfo = AddItem(kSword, ITEMTYPE_SWORD);
        // Without both flags the equip and use-in-place actions could be refused for the wearer's
        // kind, which would hide the check a test is after.
        swordInfo->sCondition.bForOddKind = swordInfo->sCondition.bForEvenKind = 1;  // any wearer
        AddItem(kArmour, ITEMTYPE_ARMOUR);
        AddItem(kFood, ITEMTYPE_FOOD)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        AddItem(kDoll, ITEMTYPE_DOLL);
        AddItem(kCrystal, ITEMTYPE_CRYSTAL);
        // This is the durability limit that the apply tests run against: an item with 10 is
        // refused and one with 11 passes, so the comparison is strict.
        AddItem(kScroll, ITEMTYPE_SCROLL)->siUseValue6 = 10;
        sword.InitUnique(kSword);
        // Drops the errors recorded while the fixture was built. The tests that read the recorded
        // errors compare them exactly and must see just their own.
        platform::TakeRecordedErrors();
    }
    void Pump() { RunDialogActionPump(client.get()); }
    // Inventory 197 is the usual one. Tests pass 238 or 239 to queue on another inventory dialog
    // that the same pass also serves.
    testsupport::RecordingInventory* Inventory(SI16 index = 197) { return Dlg<testsupport::RecordingInventory>(index); }
    testsupport::RecordingEquip* Equipment() { return Dlg<testsupport::RecordingEquip>(DLG_CHARSTATUSEQUIP); }
    // Zero life is what the pump takes as dead. A test can revive the character by writing a
    // positive life to the same field.
    void Kill() { Person().clIP.clCommon.siLife = 0; }
    // The one message sent by a pass, as bytes.
    std::vector<UI8> OneSent() {
        // A fatal assertion can't be used in a function that returns a value, so a wrong count is
        // recorded and the function goes on. With nothing sent it returns an empty vector, which
        // then fails the caller's comparison too.
        EXPECT_EQ(client->sent.size(), 1u);
        std::vector<UI8> out = client->sent.empty() ? std::vector<UI8>{} : client->sent.front();
        // Clearing here lets a caller check one request after another, each time expecting a count
        // of exactly one.
        client->sent.clear();
        return out;
    }

    // A plain sword with no date and no special durability. Tests copy it and change the one
    // property they need.
    cltItem sword;
};

}  // namespace

// ---- the sources and their order ----

TEST_F(PumpTest, EachInventoryGivesOneActionAPassAndTheFirstWithOneWins) {
    // Two actions on 197 and one on 238 are queued before the first pass, so the positions 20, 21
    // and 22 show both the order within a queue and the order between inventories.
    Inventory(197)->QueueOperation(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 20), &sword));
    Inventory(197)->QueueOperation(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 21), &sword));
    Inventory(238)->QueueOperation(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 22), &sword));
    // Runs one pass and returns the position in the single request it sent. The body starts after
    // a 5-byte header, and its first four bytes are the packed number and position. With no
    // message, or more than one, v stays -1 and the shift still gives -1.
    const auto pass = [this] {
        Pump();
        SI32 v = -1;
        if (client->sent.size() == 1) std::memcpy(&v, client->sent[0].data() + 5, 4);
        client->sent.clear();
        return v >> 16;
    };
    EXPECT_EQ(pass(), 20);
    EXPECT_EQ(pass(), 21);
    EXPECT_EQ(pass(), 22);  // 238 waited while 197 had one
    EXPECT_EQ(pass(), -1);
}

TEST_F(PumpTest, ADeadPlayersHouseRecordWaitsUntilTheCharacterLives) {
    Kill();
    auto* house = Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE);
    house->clQueue.Push(HOUSEACTION_1514, 1, 2, 3, 4, nullptr);
    house->clQueue.Push(HOUSEACTION_1515, 1, 2, 3, 4, nullptr);
    // Two passes are made while dead, to show that repeated passes neither send a record nor take
    // one off the queue.
    Pump();
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(house->clQueue.GetCount(), 2);
    // The records were kept, so reviving the character is enough: the next two passes send 1514
    // and 1515 in the order they were queued.
    Person().clIP.clCommon.siLife = 10;
    Pump();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{1514}));  // one record a step
    client->sent.clear();
    Pump();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{1515}));
}

TEST_F(PumpTest, ADeadPlayerLosesTheActionsOfTheNPCTradeMerchantInventoryAndEquipment) {
    // Unlike the house records, which wait for the character to live, the actions of these four
    // sources are taken off their queues and thrown away.
    Kill();
    // An NPC trade record is 24 integers with the action code first. The remaining entries are
    // zero here.
    SI32 values[24] = {NPCTRADEACTION_5200};
    Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.Push(values);
    Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->QueueCommand({MERCHANTACTION_SELL, 16, 1, 20, 3, 4, 5});
    Inventory(239)->QueueOperation(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 20), &sword));
    Equipment()->QueueRequest(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 20), &sword));
    Dlg<testsupport::RecordingPrivateTrade>(DLG_PRIVATETRADE)->QueueRequest(Trade(5000));  // not a gated source
    Pump();
    // The private trade request is the control: it proves the pass ran through its sources while
    // the character was dead and dropped the others by choice.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5404}));
    // An empty queue is the difference between dropped and waiting. If these actions stayed
    // queued, they would be carried out after the character revived.
    EXPECT_EQ(Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.GetCount(), 0);
    EXPECT_EQ(Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->clQueue.GetCount(), 0);
    EXPECT_EQ(Inventory(239)->clQueue.GetCount(), 0);
    EXPECT_EQ(Equipment()->clQueue.GetCount(), 0);
}

TEST_F(PumpTest, PartyChatAndNPCTradeWaitForTheInterfaceSwitchAndWhispersAreEmptied) {
    Dlg<testsupport::RecordingParty>(DLG_PARTY)->QueueChatLine("hello party");
    Dlg<testsupport::RecordingChat>(DLG_CHAT)->QueueRequest(CHATACTION_MODE11, "eleven");  // built with the switch on
    SI32 values[24] = {NPCTRADEACTION_5202};
    Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.Push(values);
    // The switch goes off after the party line, the chat line and the trade record are queued, so
    // all three are held back by the pump itself.
    g_clClientSettings.bInterfaceSwitch = false;
    client->pclPrivateChatManager->QueueMessage(MakeWhisperLine(7, "Friend", "first"), false);
    client->pclPrivateChatManager->QueueMessage(MakeWhisperLine(8, "Other", "second"), false);
    Pump();
    // Both whispers leave in one pass even with the switch off. The whisper queue is drained, not
    // served one message at a time.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{119, 119}));
    client->sent.clear();
    g_clClientSettings.bInterfaceSwitch = true;
    Pump();
    // The held actions all leave in the first pass after the switch returns, which also fixes the
    // order: party line, chat line, then NPC trade.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{117, 117, 5202}));
    UI16 mode0, mode1;
    // The chat mode is a 16-bit value two bytes into the body, so it lies at offset 7 behind the
    // 5-byte header.
    std::memcpy(&mode0, client->sent[0].data() + 7, 2);
    std::memcpy(&mode1, client->sent[1].data() + 7, 2);
    EXPECT_EQ(mode0, 10);  // the party line
    EXPECT_EQ(mode1, 11);
}

// ---- chat actions ----

TEST_F(PumpTest, WatchToggledAtLevelOneHundredAndSentAsChatBelow) {
    auto* chat = Dlg<testsupport::RecordingChat>(DLG_CHAT);
    // 100 is the lowest level at which the command is obeyed. Level 99, further down, covers the
    // other side of the limit.
    SetLevel(100);
    chat->QueueRequest(CHATACTION_NORMAL, "/watch");
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(client->bWatchMode);
    EXPECT_TRUE(static_cast<const cltCommonLogic*>(client.get())->IsWatchMode());  // as the screen messages ask
    // The same command switches the mode off again, so the test ends this part with the mode off
    // and can tell at level 99 that nothing toggled.
    chat->QueueRequest(CHATACTION_NORMAL, "/watch");
    Pump();
    EXPECT_FALSE(client->bWatchMode);
    EXPECT_FALSE(client->IsWatchMode());

    SetLevel(99);
    chat->QueueRequest(CHATACTION_NORMAL, "/watch");
    Pump();
    EXPECT_FALSE(client->bWatchMode);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{117}));
    // Below the level the command is ordinary chat. Its text starts 8 bytes into the body, at
    // offset 13 of the message.
    EXPECT_STREQ(reinterpret_cast<const char*>(client->sent[0].data() + 13), "/watch");
}

TEST_F(PumpTest, QuestViewerOpensAtLevelOneHundredAndOneAndTheLineStillGoesOut) {
    SetLevel(101);
    // The word after the command shows that the line need not match exactly to open the viewer.
    // Unlike the watch command, the line isn't swallowed.
    Dlg<testsupport::RecordingChat>(DLG_CHAT)->QueueRequest(CHATACTION_NORMAL, "/questviewer now");
    Pump();
    EXPECT_NE(client->GetDialog(DLG_QUESTVIEWER), nullptr);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{117}));
}

TEST_F(PumpTest, ChatChannelsRefuseWithTheirTextsAndTheFailureSound) {
    auto* chat = Dlg<testsupport::RecordingChat>(DLG_CHAT);
    // Each field gets a value before its reference is taken below. The cases then change the
    // character's state through those references.
    me->chatChannel = 0;
    me->restriction[0] = me->restriction[1] = me->restriction[2] = 0;
    me->secondChat = 0;
    UI8& channel = *me->chatChannel;
    UI8& restricted = *me->restriction[0];
    UI8& secondChat = *me->secondChat;
    // One chat request with the change made before it and the expected result. The cases build on
    // each other: arrange alters only what it names, and all earlier changes stay. The
    // whole-server cases therefore lift one obstacle as they set the next, and reordering the rows
    // would change the results.
    struct Case {
        SI16 code;
        std::function<void()> arrange;
        const char* refusal;  // null: sent in the mode
        UI16 mode;
    } cases[] = {
        {CHATACTION_CHANNEL3, [] {}, "t1043/t1044", 0},
        {CHATACTION_CHANNEL3, [&] { channel = 1; }, nullptr, 3},
        {CHATACTION_CHANNEL9, [&] { channel = 0; }, "t1049/t1044", 0},
        {CHATACTION_CHANNEL9, [&] { channel = 1; }, nullptr, 9},
        {CHATACTION_WHOLESERVER, [&] { SetLevel(19); }, "t1045/from level 20", 0},
        {CHATACTION_WHOLESERVER, [&] { SetLevel(20), restricted = 1; }, "t1045/t1046", 0},
        {CHATACTION_WHOLESERVER, [&] { restricted = 0, g_clClientSettings.bChatBlock = true; }, "t1045/t1047", 0},
        {CHATACTION_WHOLESERVER, [&] { g_clClientSettings.bChatBlock = false, secondChat = 1; }, "t1045/t8278", 0},
        {CHATACTION_WHOLESERVER, [&] { secondChat = 0; }, nullptr, 4},
        {CHATACTION_VILLAGE, [] {}, "t1041/t1042", 0},
        {CHATACTION_VILLAGE, [&] { Person().clBI.siHomeVillage = 3; }, nullptr, 5},
        {CHATACTION_PARTY, [] {}, "t5584/t5585", 0},
        {CHATACTION_PARTY, [&] { Dlg<testsupport::RecordingParty>(DLG_PARTY)->siMember[4] = 100; }, nullptr, 10},
        {CHATACTION_MODE11, [] {}, nullptr, 11},
        {CHATACTION_GUILD, [&] { Person().clBI.clGuild.uiStatus = 3, Person().clBI.clGuild.uiGrade = 1; },
         "t5556/t5557", 0},
        {CHATACTION_GUILD, [&] { Person().clBI.clGuild.uiStatus = 1, Person().clBI.clGuild.uiGrade = 0; },
         "t5556/t5557", 0},
        {CHATACTION_GUILD, [&] { Person().clBI.clGuild.uiGrade = 2; }, nullptr, 13},
    };
    // Of the guild cases at the end, status 3 with grade 1 and status 1 with grade 0 are both
    // refused, while status 1 with grade 2 is sent. Both the status and the grade must be right.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        c.arrange();
        client->sent.clear();
        client->sounds.clear();
        // The notices add up over the cases, so they are cleared to allow an exact comparison. The
        // notify window may not be there yet in the first round, hence the null test.
        if (auto* n = Notify()) n->clTexts.clear();
        chat->QueueRequest(c.code, "words");
        Pump();
        if (c.refusal) {
            EXPECT_TRUE(client->sent.empty()) << c.code;
            // A notice is compared as its two texts joined by a slash. Exact vectors are used, so
            // a second notice or a second sound for one refusal would fail as well.
            EXPECT_EQ(Notices(), (std::vector<std::string>{c.refusal})) << c.code;
            EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound})) << c.code;
        } else {
            ASSERT_EQ(SentTypes(), (std::vector<UI16>{117})) << c.code;
            UI16 mode;
            std::memcpy(&mode, client->sent[0].data() + 7, 2);
            EXPECT_EQ(mode, c.mode) << c.code;
        }
    }
}

TEST_F(PumpTest, TheMegaphoneLineGoesToTheChatWindowsQuestion) {
    auto* chat = Dlg<testsupport::RecordingChat>(DLG_CHAT);
    Person().clCharItem.clItem[40].InitUnique(24047);
    chat->QueueRequest(CHATACTION_MODE12, "loud");
    // The pass ends with the text in the window's hands. Nothing goes to the server at this point.
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(chat->clMegaphoneTexts, (std::vector<std::string>{"loud"}));
}

TEST_F(PumpTest, UnknownActionCodesAreReportedPerSource) {
    // Each source gets a code it has no action for, all before one pass, so one bad record must
    // not keep the pump from reaching the later sources.
    Dlg<testsupport::RecordingChat>(DLG_CHAT)->QueueRequest(26999, "x");
    Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE)->clQueue.Push(26999, 0, 0, 0, 0, nullptr);
    SI32 values[24] = {25999};
    Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.Push(values);
    Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->QueueCommand({21000, 16, 0, 0, 0, 0, 0});
    Inventory()->QueueOperation(ItemAction(20004, 0));
    // The same code is valid on an inventory, as the repair-seal test shows. A code counts as
    // unknown per source, not for the pump as a whole.
    Equipment()->QueueRequest(ItemAction(ITEMACTION_REPAIRSEAL, 20));  // the page has no repair-seal
    Dlg<testsupport::RecordingPrivateTrade>(DLG_PRIVATETRADE)->QueueRequest(Trade(5100));  // ignored
    Pump();
    EXPECT_TRUE(client->sent.empty());
    std::vector<std::string> reports;
    // The number after the colon is the rejected code. The list is compared in order, so it also
    // shows the pass going from chat to house, NPC trade, merchant, inventory and equipment. The
    // private trade's 5100 leaves no entry.
    for (const auto& e : platform::TakeRecordedErrors()) reports.push_back(e.caption + " " + e.text);
    EXPECT_EQ(reports, (std::vector<std::string>{"a0874 vc94:26999", "fds98n vcu3:26999", "fdk9jfdc vc09873:25999",
                                                 "235dg sdg43:21000", "fds8y fd9j:20004", "fds8y fd9j:20002"}));
}

// ---- item actions ----

TEST_F(PumpTest, ADropOnABlockedTileShowsTextTenFiftySevenAndKeepsTheLatch) {
    // A collision value on the tile is enough to refuse the drop before any request is built.
    map->SetCollision(5, 5, 2);
    Inventory()->QueueOperation(ItemAction(ITEMACTION_DROP, 20, &sword));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(client->GetGameInput().bDropLatch);
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t1057"}));

    // outside the map the collision test fails too
    me->SetX(40);
    // The first drop left the latch set. It's reset by hand so that the check after the second
    // drop proves that this refusal sets it too.
    client->GetGameInput().bDropLatch = false;
    Inventory()->QueueOperation(ItemAction(ITEMACTION_DROP, 20, &sword));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(client->GetGameInput().bDropLatch);
    // The head texts add up over both drops: the first entry is from the blocked tile, and the two
    // after it come from the drop outside the map, which shows t1056 before the common text.
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t1057", "t1056", "t1057"}));
}

TEST_F(PumpTest, ADropWithSwitch126HandsTheItemToTheDestroyDialog) {
    client->SetCountrySwitch(Switch_DestroyDropItem, true);
    Inventory()->QueueOperation(ItemAction(ITEMACTION_DROP, 20, &sword));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    // The pump has to open this dialog itself, and a null result means it didn't. The assertion is
    // fatal because the fields are read next.
    auto* destroy = dynamic_cast<testsupport::RecordingDestroyItem*>(client->GetDialog(DLG_DESTROYITEM));
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->siPosition, 20);
    // The dialog must hold the whole 84-byte item, not just its number.
    EXPECT_EQ(std::memcmp(destroy->uiItem, &sword, 84), 0);
    // the equipment page never asks
    Equipment()->QueueRequest(ItemAction(ITEMACTION_DROP, 20, &sword));
    Pump();
    // The switch is still on here, so the same action from the equipment page goes straight out as
    // the drop request 307.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{307}));
}

TEST_F(PumpTest, RefusedUsesShowTheirReasonsText) {
    cltItem plain;
    plain.InitUnique(kSword);  // no use flag: reason 7
    Inventory()->QueueOperation(ItemAction(ITEMACTION_USE, 20, &plain));
    Pump();
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t1086"}));
    // With this switch on, the same refusal goes to the personal message list and no longer over
    // the head. The head count below therefore stays at 1, left from the first pass.
    client->SetCountrySwitch(Switch_Notice_Separate, true);
    Inventory()->QueueOperation(ItemAction(ITEMACTION_USE, 20, &plain));
    Pump();
    EXPECT_EQ(HeadTexts().size(), 1u);
    ASSERT_EQ(MainManager<cltScreenMsg>(client)->GetPersonalCount(), 1);
    EXPECT_STREQ(MainManager<cltScreenMsg>(client)->GetPersonalMsg(0), "t1086");
    EXPECT_TRUE(client->sent.empty());

    // reason 0 (no item) has a notice only on the equipment page
    Inventory()->QueueOperation(ItemAction(ITEMACTION_USE, 20, nullptr));
    Pump();
    EXPECT_TRUE(Notices().empty());
    Equipment()->QueueRequest(ItemAction(ITEMACTION_USE, 20, nullptr));
    Pump();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1078/t1079"}));
}

TEST_F(PumpTest, TheFailureReporterShowsEachReason) {
    // Entry i belongs to reason i + 1. Reasons 11 and 12 share a text. A reason that shows nothing
    // adds no entry, which makes the list too short and fails the comparison.
    const std::vector<std::string> expected = {
        "head t1062", "head t1063", "head t1064", "head t1065", "head t1066", "head t1067", "head t1068",
        "head t1069", "head t1070", "head t1072", "t1074/level 90 first", "t1074/level 90 first", "head t1071",
        "t1074/t8641", "head t8646", "t1074/t8653", "t1074/t1075"};
    std::vector<std::string> shown;
    for (SI32 reason = 1; reason <= 17; ++reason) {
        // The counts before the call tell which channel was used: whichever has grown carries the
        // text. The old head count is also the index of the new message.
        const SI32 heads = MainManager<cltScreenMsg>(client)->GetMsgCount();
        const size_t notices = Notices().size();
        client->ShowItemUseFailure(reason);
        if (MainManager<cltScreenMsg>(client)->GetMsgCount() > heads)
            shown.push_back(std::string("head ") + MainManager<cltScreenMsg>(client)->GetMsg(heads));
        else if (Notices().size() > notices) shown.push_back(Notices().back());
        // Detection relies on the head list growing, so it's emptied once it holds nine, before
        // its length could get in the way. Starting from an empty list, this happens after reason
        // 9.
        if (MainManager<cltScreenMsg>(client)->GetMsgCount() >= 9)
            while (MainManager<cltScreenMsg>(client)->GetMsgCount()) MainManager<cltScreenMsg>(client)->DelFirstMsg();
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(PumpTest, RepairSealRefusesUpToSixtyAndSendsAbove) {
    AddItem(1003, ITEMTYPE_ARMOUR);
    // The flag belongs to the type, so it makes every armour a sealing item while the sword stays
    // outside, which the last refusal of the test needs.
    items->pclItemTypeInfo[ITEMTYPE_ARMOUR]->siatb |= 0x20000000;  // a sealing type
    cltItem armour;
    armour.InitUnique(1003);
    // The limit is on the maximum durability, not the current one: a maximum of 60 is refused, and
    // 61 with the same current value of 50 is sent.
    armour.SetMaxDurabilityBits(60);
    armour.SetDurabilityBits(50);
    Inventory()->QueueOperation(ItemAction(ITEMACTION_REPAIRSEAL, 21, &armour));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1058/more than 60"}));
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound}));

    armour.SetMaxDurabilityBits(61);
    Inventory()->QueueOperation(ItemAction(ITEMACTION_REPAIRSEAL, 21, &armour));
    Pump();
    EXPECT_EQ(OneSent(), Message(7214, Bytes().Put(SI32{21}).Raw(&armour, 84)));
    // The size follows from the 5-byte header, the 4-byte position and the 84-byte item: 5 + 4 +
    // 84 = 93.
    EXPECT_EQ(Message(7214, Bytes().Put(SI32{21}).Raw(&armour, 84)).size(), 93u);

    // Current and maximum durability are now both 61, so there is nothing to repair and the
    // refusal has its own text.
    armour.SetDurabilityBits(61);  // already whole
    Inventory()->QueueOperation(ItemAction(ITEMACTION_REPAIRSEAL, 21, &armour));
    Pump();
    EXPECT_EQ(Notices().back(), "t1058/t1060");
    Inventory()->QueueOperation(ItemAction(ITEMACTION_REPAIRSEAL, 21, &sword));  // not a sealing type
    Pump();
    EXPECT_EQ(Notices().back(), "t1058/t1059");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(PumpTest, ApplyAndSpecialUseRefusals) {
    // For apply, the last argument of ItemAction is the material's item number and the item bytes
    // are those of the target. In the second case the target is null and the refusal still speaks
    // of the material, so that is looked up first.
    cltItem worn = sword;
    worn.SetDurabilityBits(10);
    struct Case {
        sItemAction action;
        bool page;
        const char* notice;
    } cases[] = {
        {ItemAction(ITEMACTION_APPLY, 20, &worn, 30, kSword), false, "t1052/t1053"},  // not a material
        {ItemAction(ITEMACTION_APPLY, 20, nullptr, 30, 5555), false, "t1052/t1053"},  // unknown material
        {ItemAction(ITEMACTION_APPLY, 20, &worn, 30, kScroll), false, "t1052/t1055"},  // 10 is not above 10
    };
    for (const Case& c : cases) {
        (c.page ? Equipment()->clQueue : Inventory()->clQueue).Push(c.action);
        Pump();
        EXPECT_EQ(Notices().back(), c.notice);
    }
    cltItem food;
    food.InitUnique(kFood);  // a pile type: no lowest type bit
    Inventory()->QueueOperation(ItemAction(ITEMACTION_APPLY, 20, &food, 30, kScroll));
    Pump();
    EXPECT_EQ(Notices().back(), "t1052/t1054");
    // the equipment page checks and sends nothing
    worn.SetDurabilityBits(11);
    Equipment()->QueueRequest(ItemAction(ITEMACTION_APPLY, 20, &worn, 30, kScroll));
    Pump();
    EXPECT_TRUE(client->sent.empty());

    me->restriction[0] = me->restriction[1] = 0;
    me->uiFormByte = 1;  // making: the server's answer 302
    Inventory()->QueueOperation(ItemAction(ITEMACTION_SPECIALUSE, kFood, nullptr, 4));
    Pump();
    Inventory()->QueueOperation(ItemAction(ITEMACTION_SPECIALUSE2, kFood, nullptr, 4));
    Pump();
    // The whole list is compared, which also proves that the equipment page's apply added no
    // notice between the fourth and fifth entries. The two special uses are refused alike but
    // differ in their second text.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1052/t1053", "t1052/t1053", "t1052/t1055", "t1052/t1054",
                                                   "t5893/t8416", "t5893/t8415"}));
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(PumpTest, TheWeaponSlotsNeedNoPersonalShopAndTheWeaponSkill) {
    SI32 refusedSkill = 0;
    me->checkWeaponSkill = [&](SI32, const cltItem&, SI32* skill) {
        *skill = refusedSkill;
        return refusedSkill == 0;
    };
    client->CreateInterface(DLG_PERSONALSHOPNEW, false);
    // Position 2 is one of the weapon slots, where an open personal shop blocks an equip from the
    // inventory. The skill check would still accept the sword here.
    Inventory()->QueueOperation(ItemAction(ITEMACTION_EQUIP, UniqueAt(kSword, 2), &sword));
    Pump();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1074/t7215"}));
    // the equipment page has no shop check
    Equipment()->QueueRequest(ItemAction(ITEMACTION_EQUIP, UniqueAt(kSword, 2), &sword));
    Pump();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{303}));
    client->sent.clear();
    // The shop must be gone before the skill is tested, or its refusal could come first and hide
    // the skill's.
    client->DestroyInterface(client->GetDialog(DLG_PERSONALSHOPNEW));
    refusedSkill = 4;
    Inventory()->QueueOperation(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 8), &sword));
    Pump();
    EXPECT_EQ(Notices().back(), "t1076/skill ");  // no skill table: an empty name
    // an item that does not fit the position is dropped
    Inventory()->QueueOperation(ItemAction(ITEMACTION_EQUIP, UniqueAt(kSword, 0), &sword));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices().size(), 2u);
}

// ---- the bytes of every request ----

TEST_F(PumpTest, GoldenBytesOfEveryRequest) {
    // the summon of slot 0 wears close weapons
    std::string kinds = "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n";
    // Both tables must be written before the kind set is created from them. Kind 2 is the one used
    // for the summon and its character.
    testsupport::WriteTable("data/kindinfo_Unique.txt", kinds);
    testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tK1\t0\t0\t1\nKIND_WOLF\tK2\t0\t0\t1\n");
    cltKindInfoSet* kindSet = CreateKindInfoSet(client.get());
    ASSERT_NE(kindSet, nullptr);
    kindSet->GetKindInfo(2)->siEtcValue6 = 1;
    sSummon* summon = Person().clSummonInfo.GetSummon(0);
    summon->uiValueA = 1;
    summon->siKind = 2;
    summon->siValueD = 50;
    // The fixture's list owns the character. The reference taken next stays valid if the list
    // grows, since the list holds pointers.
    ownOthers.push_back(std::make_unique<cltCharClient>());
    cltCharClient& pet = *ownOthers.back();
    ASSERT_TRUE(cm->SetForeignChar(2, &pet));
    cltPersonInfo petPerson;
    pet.SetCharInfo(2, 101, 0, 0, 1, map, nullptr, &petPerson, nullptr);
    cm->GetIDManager()->AddChar(2, 1, true, false);
    testsupport::FakeCharacterServices characters;
    // Ties the summon to character 2, registered just above, so that the summon rows find a
    // character for slot 0.
    characters.getSummonCharId = [](SI32) { return 2; };
    // The setup may have sent something itself. OneSent counts from here, so the list must start
    // empty.
    client->sent.clear();

    cltItem food, enchanted = sword, sealed = sword, item20 = sword, withRare;
    food.InitUnique(kFood);
    // A date marks this sword as activated, which turns its drop into request 7312. The undated
    // copy named sealed is what the unseal row needs.
    enchanted.uiDateYear = 9, enchanted.uiDateMonth = 12, enchanted.uiDateDay = 25;
    withRare.InitUnique(kArmour);
    withRare.SetRareGrade(5);
    withRare.SetDurabilityBits(3);
    // The merchant row sells from position 20 and expects a 5 near the end of its body: the rare
    // grade of this item, looked up by the pump because the command doesn't carry it. The
    // durability of 3 differs on purpose from the grade.
    Person().clCharItem.clItem[20] = withRare;
    // 30 is above the scroll's limit of 10, so the apply row gets past the refusal and reaches its
    // request.
    item20.SetDurabilityBits(30);
    // This differs from the partner in the queued action. The row for the enchant dialog expects
    // the action's 0x01020304, so the request must not take the partner from the dialog.
    Dlg<testsupport::RecordingEnchantOther>(DLG_NEWENCHANTOTHER)->siPartnerId = 0x00070006;
    const sPrivateTradeAction t = [] { return Trade(0); }();
    const SI32 v = UniqueAt(kSword, 2);

    // One request: how to queue it, and the expected type, body and full size. The size is written
    // out by hand as a second check, so a mistake in the body's builder doesn't pass unseen.
    struct Row {
        const char* name;
        std::function<void()> queue;
        UI16 type;
        Bytes body;
        size_t size;
    };
    // The action is captured by value, since the returned function runs in the loop long after the
    // argument is gone.
    auto inv = [this](sItemAction a) { return [this, a] { Inventory()->QueueOperation(a); }; };
    auto page = [this](sItemAction a) { return [this, a] { Equipment()->QueueRequest(a); }; };
    // Chooses which wearer an equip goes to: 0 is the summon of slot 0 and -1 the player. The
    // value stays on the page until a later row changes it.
    auto selector = [this](SI16 s) { Equipment()->siSummonSelector = s; };
    // The default, 116, and 121 are private trade dialogs. 206 is the enchant dialog, which has
    // another type and needs its own cast.
    auto trade = [this](SI16 code, SI16 index = 116) {
        return [this, code, index] {
            sPrivateTradeAction a = Trade(code);
            if (index == 206) Dlg<testsupport::RecordingEnchantOther>(DLG_NEWENCHANTOTHER)->QueueRequest(a);
            else Dlg<testsupport::RecordingPrivateTrade>(index)->QueueRequest(a);
        };
    };
    // The three fields that open each trade body: 4 + 2 + 2 = 8 bytes. With the header this makes
    // the 13 bytes of a request that carries nothing else.
    auto abc = [&t] { return Bytes().Put(t.siPartner).Put(t.siTradeB).Put(t.siTradeC); };
    // Shared by the bodies of 1514 and 1515. The row initialisers run in order, so what the first
    // writes is still there for the second.
    UI8 house[120] = {};
    // The order matters for the summon rows: "summon equip" selects slot 0, "summon unequip"
    // relies on that, and "use" returns to the player. Where position and siValueE share an
    // integer, 33 and 0x0505 become 0x05050021. Of the rent row's 11, 22, 33 and 44 only 33 and 44
    // are sent, with a 1 between them, and 1516 cuts 0x10001 down to 1.
    Row rows[] = {
        {"whisper", [this] { client->pclPrivateChatManager->QueueMessage(MakeWhisperLine(-3, "Friend", "hello there"), false); }, 119,
         [] {
             char name[20] = "Friend", text[100] = "hello there";
             return Bytes().Put(SI16{-3}).Raw(name, 20).Raw(text, 100);
         }(),
         127},
        {"equip", inv(ItemAction(ITEMACTION_EQUIP, v, &sword)), 303, Bytes().Put(v), 9},
        {"summon equip", [&, this] { selector(0), inv(ItemAction(ITEMACTION_EQUIP, v, &sword))(); }, 345,
         Bytes().Put(UI8{0}).Zero(1).Put(SI16{kSword}).Put(SI16{2}), 11},
        {"summon unequip", page(ItemAction(ITEMACTION_EQUIP, UniqueAt(kSword, 30), &sword)), 346,
         Bytes().Put(UI8{0}).Zero(1).Put(SI16{kSword}).Put(SI16{30}), 11},
        {"use", [&, this] { selector(-1), inv(ItemAction(ITEMACTION_USE, 21, &food))(); }, 306,
         Bytes().Put(SI16{21}).Zero(2).Put(SI32{kFood}), 13},
        {"drop", inv(ItemAction(ITEMACTION_DROP, 22, &sword)), 307, Bytes().Put(SI32{22}).Raw(&sword, 84), 93},
        {"drop enchanted", inv(ItemAction(ITEMACTION_DROP, 22, &enchanted)), 7312,
         Bytes().Put(SI32{22}).Raw(&enchanted, 84), 93},
        {"special use", inv(ItemAction(ITEMACTION_SPECIALUSE, kFood, nullptr, 0x1234)), 300,
         Bytes().Put(SI16{kFood}).Put(SI16{0x1234}).Zero(2).Put(UI8{3}).Zero(1), 13},
        {"special use 2", inv(ItemAction(ITEMACTION_SPECIALUSE2, kDoll, nullptr, 0x1234)), 304,
         Bytes().Put(SI16{kDoll}).Put(SI16{0x1234}).Put(SI16{6}).Put(UI8{101}).Zero(1), 13},
        {"use in place", inv(ItemAction(ITEMACTION_USEINPLACE, UniqueAt(kSword, 20), &sword)), 305,
         Bytes().Put(UniqueAt(kSword, 20)), 9},
        {"apply", inv(ItemAction(ITEMACTION_APPLY, 25, &item20, 20, kScroll)), 310,
         Bytes().Put(SI16{25}).Put(SI16{kScroll}).Put(SI16{20}).Zero(2).Raw(&item20, 84), 97},
        {"unseal", inv(ItemAction(ITEMACTION_UNSEAL, 23, &sealed)), 7223, Bytes().Put(SI32{23}).Raw(&sealed, 84), 93},
        {"5404", trade(5000), 5404, abc(), 13},
        {"5404 enchant", trade(5000, 206), 5404, abc(), 13},
        {"5406", trade(5001, 121), 5406, abc().Put(t.siPosition).Zero(2).Raw(t.uiItem, 84).Put(t.siCount), 105},
        {"5408", trade(5002), 5408, abc().Put(t.siPosition).Put(t.siValueE), 17},
        {"5410", trade(5003), 5410, abc().Put(t.siPosition).Zero(2).Raw(t.uiItem, 84), 101},
        {"5412", trade(5004), 5412, abc().Put(t.siValueF).Put(t.siValueG), 21},
        {"5414", trade(5005), 5414, abc().Put(SI32{t.siPosition | t.siValueE << 16}).Put(t.siValueF), 21},
        {"5416", trade(5006), 5416, abc().Put(SI32{t.siPosition | t.siValueE << 16}).Put(t.siValueF), 21},
        {"5420", trade(5050), 5420, abc().Put(SI32{t.siPosition | t.siValueE << 16}), 17},
        {"5422", trade(5055), 5422, abc(), 13},
        {"5300", [this] { Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->QueueCommand({MERCHANTACTION_SELL, 16, 1, 20, 3, 4, -5}); },
         5300, Bytes().Put(SI16{1}).Put(SI16{20}).Put(SI16{3}).Put(SI16{4}).Put(SI32{-5}).Put(UI16{5}).Zero(2), 21},
        {"1514", [this] { Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE)->clQueue.Push(HOUSEACTION_1514, 1, 2, 3, 4, nullptr); }, 1514,
         [&] {
             // The code takes the first two bytes and the four values start at offset 4, so bytes
             // 2 and 3 stay zero. The rest of the 120 bytes is zero as well because no further
             // data was queued.
             SI16 code = HOUSEACTION_1514;
             SI32 values[] = {1, 2, 3, 4};
             std::memcpy(house, &code, 2);
             std::memcpy(house + 4, values, 16);
             return Bytes().Raw(house, 120);
         }(),
         125},
        {"1515", [this] { Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE)->clQueue.Push(HOUSEACTION_1515, 1, 2, 3, 4, nullptr); }, 1515,
         [&] {
             // Just the code is replaced. The values 1 to 4 are still in the buffer from the row
             // before and match what this row queues.
             SI16 code = HOUSEACTION_1515;
             std::memcpy(house, &code, 2);
             return Bytes().Raw(house, 120);
         }(),
         125},
        {"5001", [this] { Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE)->clQueue.Push(HOUSEACTION_RENT, 11, 22, 33, 44, nullptr); },
         5001, Bytes().Put(SI32{33}).Put(SI32{1}).Put(SI32{44}).Zero(4).Zero(16), 37},
        {"1516", [this] { Dlg<testsupport::RecordingHouse>(DLG_HOUSEUSERINFOBASE)->clQueue.Push(HOUSEACTION_1516, 0x10001, 2, -3, 4, nullptr); },
         1516, Bytes().Put(SI16{1}).Put(SI16{2}).Put(SI16{-3}).Put(SI16{4}), 13},
        {"5200", [this] {
             SI32 values[24] = {NPCTRADEACTION_5200, 7};
             // The last of the 24 integers is set so that a request cutting the record short is
             // caught. The whole record goes out: 24 * 4 + 5 = 101 bytes.
             values[23] = -1;
             Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.Push(values);
         },
         5200,
         [] {
             SI32 values[24] = {NPCTRADEACTION_5200, 7};
             values[23] = -1;
             return Bytes().Raw(values, 96);
         }(),
         101},
        {"5202", [this] {
             SI32 values[24] = {NPCTRADEACTION_5202};
             Dlg<testsupport::RecordingNPCTrade1>(DLG_NPCTRADE1)->clQueue.Push(values);
         },
         5202, [] {
             SI32 values[24] = {NPCTRADEACTION_5202};
             return Bytes().Raw(values, 96);
         }(),
         101},
    };
    // Each row gets one pass and must leave exactly one message, so an action that stayed queued
    // would upset the next row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.queue();
        Pump();
        EXPECT_EQ(OneSent(), Message(row.type, row.body));
        EXPECT_EQ(row.body.v.size() + 5, row.size);
        // No row may cause a refusal. Neither list is cleared in the loop, so an unexpected text
        // goes on failing in the rows after it.
        EXPECT_TRUE(Notices().empty());
        EXPECT_EQ(HeadTexts(), std::vector<std::string>{});
    }
}

TEST_F(PumpTest, TheHorseTradeNeedsAHorseAndTheSaleReportsItsQuest) {
    // No horse is set yet, so the request is dropped. The same action is sent once a current horse
    // with a type exists.
    Dlg<testsupport::RecordingPrivateTrade>(DLG_PRIVATETRADE)->QueueRequest(Trade(5007));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    Person().clHorseInfo.siCurrentHorseIndex = 0;
    Person().clHorseInfo.clHorse[0].siHorseType = 3;
    Dlg<testsupport::RecordingPrivateTrade>(DLG_PRIVATETRADE)->QueueRequest(Trade(5007));
    Pump();
    sPrivateTradeAction t = Trade(5007);
    // The shift binds tighter than the or, so the last value is 33 in the low half and 0x0505 in
    // the high half: 0x05050021.
    EXPECT_EQ(OneSent(), Message(5418, Bytes().Put(t.siPartner).Put(t.siTradeB).Put(t.siTradeC).Put(SI32{33 | 0x0505 << 16})));

    // Answers for a single quest of kind 25 and says no to all other kinds. siPara1 is the value a
    // sale is matched against; siPara2 is just passed on in the report.
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* going) {
        if (kind != 25) return false;
        going->siQuestType = 3, going->siQuestUnique = 40, going->siPara1 = 4, going->siPara2 = 9;
        return true;
    };
    Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->QueueCommand({MERCHANTACTION_SELL, 16, 1, 20, 3, 4, 5});
    // The two sales differ in one value, 4 against 6. Both are queued at once and leave one a
    // pass, so the first pass covers the match with siPara1 and the second the mismatch.
    Dlg<testsupport::RecordingForeignMerchant>(DLG_FOREIGNMERCHANTNORMAL2)->QueueCommand({MERCHANTACTION_SELL, 16, 1, 20, 3, 6, 5});
    Pump();
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{5300, 5702}));
    // The quest report follows the sale in the same pass and carries type 3, number 40, kind 25
    // and the two parameters 4 and 9.
    EXPECT_EQ(client->sent[1], Message(5702, Bytes().Put(UI16{3}).Put(UI16{40}).Put(UI16{25}).Put(UI16{4}).Put(UI16{9})));
    client->sent.clear();
    Pump();  // S = 6 is not the quest's parameter
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5300}));
}

TEST_F(PumpTest, EveryUseRefusalReasonShowsItsTextOnEachSource) {
    // what each reason shows from the inventory; "report" is an error report
    const char* const inventory[] = {
        "",            "t1078/t1080", "t1078/t1081", "t1078/t1082", "t1078/t1083", "t1078/t1084", "t1078/t1085",
        "head t1086",  "t1078/t1087", "t1078/t1088", "t1078/t1089", "t1078/t1090", "t1078/t1091", "t1078/t5568",
        "t5608/t5609", "t1078/t6048", "t1078/t6050", "head t6451",  "t1618/t7202", "t1078/t7208", "t449/t8772",
        "t449/t8773",  "head t9830",  "head t9831",  "head t9851",  "report"};
    // Calls the refusal function directly, without a queue or a pass, and returns what appeared: a
    // head text, a notice, "report", or an empty string. The error list is read last and emptied
    // by that, so one reason's report isn't counted for the next.
    auto shown = [this](SI32 reason, bool page) {
        const SI32 heads = MainManager<cltScreenMsg>(client)->GetMsgCount();
        const size_t notices = Notices().size();
        ShowItemUseRefusal(client.get(), reason, page);
        std::string out;
        if (MainManager<cltScreenMsg>(client)->GetMsgCount() > heads)
            out = std::string("head ") + MainManager<cltScreenMsg>(client)->GetMsg(heads);
        else if (Notices().size() > notices) out = Notices().back();
        else if (!platform::TakeRecordedErrors().empty()) out = "report";
        while (MainManager<cltScreenMsg>(client)->GetMsgCount() > 5) MainManager<cltScreenMsg>(client)->DelFirstMsg();
        return out;
    };
    for (SI32 reason = 0; reason <= 25; ++reason) {
        EXPECT_EQ(shown(reason, false), inventory[reason]) << reason;
        // The equipment page shows fewer reasons than the inventory: 15 to 19 and from 22 up
        // become error reports. Reason 17, for example, is a head text from the inventory but a
        // report from the page, while 20 and 21 read the same on both.
        const bool reported = (reason >= 15 && reason <= 19) || reason >= 22;
        EXPECT_EQ(shown(reason, true), reason == 0 ? "t1078/t1079" : reported ? "report" : inventory[reason]) << reason;
    }
}

TEST_F(PumpTest, UnsealingAnActivatedItemOnlyPlaysTheFailureSound) {
    cltItem activated = sword;
    // The date is what makes the sword count as activated. Without it the same action is sent as
    // 7223.
    activated.uiDateYear = 9, activated.uiDateMonth = 1, activated.uiDateDay = 2;
    Inventory()->QueueOperation(ItemAction(ITEMACTION_UNSEAL, 23, &activated));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound}));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PumpTest, AStackableItemWithAUseDayIsNeitherSealedNorActivated) {
    cltItem food;
    food.InitUseDay(kFood, 30);  // no longer piles, but its type is no object type
    Inventory()->QueueOperation(ItemAction(ITEMACTION_UNSEAL, 23, &food));
    Pump();
    EXPECT_TRUE(client->sent.empty());
    // Refused like the activated sword, but for another reason: this item has no date, and it's
    // the type that rules out sealing.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound}));

    // A date turns a sword's drop into 7312. On this item it makes no difference, and the drop
    // stays the ordinary 307.
    food.uiDateYear = 9, food.uiDateMonth = 1, food.uiDateDay = 2;
    Inventory()->QueueOperation(ItemAction(ITEMACTION_DROP, 22, &food));
    Pump();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{307}));
}
