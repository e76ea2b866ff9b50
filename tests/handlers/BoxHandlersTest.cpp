/*
 * Feeds server answers about roulettes, elixirs, boxes, notices, invitations and the market list
 * to the message handlers, and checks what they change. Each test builds a packet with MsgBuilder,
 * sends it through Dispatch and then reads the character records, the inventory, the open dialogs,
 * the notices or the packets sent back. Many handlers act on a dialog only if it is open, so the
 * order of opening and dispatching is part of what is tested. Several packets are addressed by a
 * character unique, which decides between the own character and another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMall.h"
#include "handlers/BoxHandlers.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

class BoxHandlersTest : public testsupport::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The names reached are kept outside the fixture, so those left by an earlier test must be
        // dropped before Reached can be relied on.
        ClearNotBuiltReached();
    }
    static bool Reached(const char* name) { return NotBuiltReached().count(name) > 0; }
    // Suits tests that only ask whether a window is open; OpenMall gives the real dialog class
    // with its controls.
    void OpenDialog(SI16 index) {
        RegisterPanel(index);
        client->CreateInterface(index, false);
    }
    // A dialog of the mall family from its layout.
    template <class T>
    T* OpenMall() {
        // The class must be registered and its layout written before CreateInterface builds the
        // dialog from them. Callers check the returned pointer for null.
        RegisterMallDialogClasses(DialogClasses());
        malltest::WriteMallLayout(T::Layout());
        client->CreateInterface(T::kIndex, false);
        return client->GetDialogAs<T>(T::kIndex);
    }
    static MsgBuilder Roulette(SI16 unique, UI8 kind, UI16 count) {
        sMsgCharRoulette m{};
        m.siCharUnique = unique;
        m.uiKind = kind;
        m.uiValue = 9;
        // Entry i holds i + 1, so a candidate read back shows which position it came from:
        // candidate 29 must be 30.
        for (SI32 i = 0; i < MAX_CHARROULETTE_ENTRY; ++i) m.siEntry[i] = static_cast<SI16>(i + 1);
        m.uiCount = count;
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_CHARROULETTE).Raw(&m, sizeof m));
    }
    // The points and the six abilities, zeros after those given.
    static MsgBuilder Elixir(SI32 unique, SI32 minutes, UI8 multiple, std::initializer_list<SI16> values) {
        MsgBuilder m(GAMEMSG_RESPONSE_ELIXIR_SET);
        m.I32(unique).I32(minutes).U8(multiple).Zeros(1);
        for (SI16 v : values) m.I16(v);
        // Pads the list to seven values: one given value is followed by 12 zero bytes. At most
        // seven may be passed, since the subtraction is unsigned.
        m.Zeros(2 * (7 - values.size()));
        return m;
    }
};

TEST(GameMinutes, MakeTheCalendarsYearsMonthsDaysAndClock) {
    struct Case {
        SI32 minutes;
        UI32 year, month, day, hour, minute;
    } cases[] = {{600000, 1, 2, 27, 16, 0}, {0, 0, 1, 1, 0, 0}, {518399, 0, 12, 30, 23, 59}, {1441, 0, 1, 2, 0, 1}};
    for (const Case& c : cases) {
        const cltDate d = DateFromMinutes(c.minutes);
        EXPECT_EQ((std::vector<UI32>{d.uiYear, d.uiMonth, d.uiDay, d.uiHour, d.uiMinute}),
                  (std::vector<UI32>{c.year, c.month, c.day, c.hour, c.minute}))
            << c.minutes;
    }
}

TEST_F(BoxHandlersTest, ARouletteOfAnotherSetsOnlyItsFlagAndTheOwnDialogTakesThirtyEntries) {
    auto* other = AddOther(2, 55);
    auto* roulette = OpenMall<CNCharRouletteDlg>();
    ASSERT_NE(roulette, nullptr);
    // The packet carries the result 9, yet the open dialog stays at 0 because unique 55 is not the
    // own character.
    Dispatch(Roulette(55, ROULETTE_START, 5));
    EXPECT_EQ(other->clState.uiRoulette, 1);
    EXPECT_EQ(me->clState.uiRoulette, 0);
    EXPECT_EQ(roulette->GetResult(), 0);
    // The count of 40 exceeds the dialog's limit and is cut to 30.
    Dispatch(Roulette(static_cast<SI16>(OwnUnique()), ROULETTE_START, 40));
    EXPECT_EQ(roulette->GetCandidateCount(), 30);
    EXPECT_EQ(roulette->GetCandidate(29), 30);
    EXPECT_EQ(roulette->GetResult(), 9);
    // Stopping the other's roulette must leave the own flag set.
    Dispatch(Roulette(55, ROULETTE_STOP, 0));
    EXPECT_EQ(other->clState.uiRoulette, 0);
    EXPECT_EQ(me->clState.uiRoulette, 1);
}

TEST_F(BoxHandlersTest, TheElixirFollowsItsMultipleAndTheStatusDialogShowsTheOwnRecord) {
    DialogClasses().Set(DLG_ELIXIRSTATUS, {&Construct<CNElixirStatusDlg>, nullptr, nullptr});
    malltest::WriteMallLayout(CNElixirStatusDlg::Layout());
    // Unique 0 also means the own character. The record is kept even though no dialog is open to
    // show it.
    Dispatch(Elixir(0, 600000, 3, {9, 1, 2, 3, 4, 5, 6}));  // no status window
    EXPECT_EQ(me->clState.uiElixir, 1);
    ASSERT_NE(me->pclElixir, nullptr);
    const cltElixirInfo& e = *me->pclElixir;
    EXPECT_EQ(e.uiMultiple, 3);
    EXPECT_EQ(e.uiEndDate, DateFromMinutes(600000).GetWord());
    // the points not yet given come first, then strength, dex, life, magic, hand and wisdom
    EXPECT_EQ((std::vector<SI16>{e.siBonus, e.siStr, e.siDex, e.siLife, e.siMag, e.siHnd, e.siWis}),
              (std::vector<SI16>{9, 1, 2, 3, 4, 5, 6}));

    client->CreateInterface(DLG_ELIXIRSTATUS, false);
    auto* status = client->GetDialogAs<CNElixirStatusDlg>(DLG_ELIXIRSTATUS);
    ASSERT_NE(status, nullptr);
    auto* other = AddOther(2, 55);
    Dispatch(Elixir(55, 1000, 2, {7}));
    EXPECT_EQ(other->clState.uiElixir, 1);
    EXPECT_EQ(status->GetReceived().siBonus, 9);  // another's elixir is not shown
    // A multiple of 0 ends the elixir: the flag is cleared, but the open status dialog still takes
    // over the new values.
    Dispatch(Elixir(OwnUnique(), 600000, 0, {4}));
    EXPECT_EQ(me->clState.uiElixir, 0);
    EXPECT_EQ(status->GetReceived().siBonus, 4);
    EXPECT_EQ(status->GetEdited().uiMultiple, 0);

    OpenDialog(DLG_ELIXIRUSE);
    // An own elixir closes the use window and gives a notice. The earlier own answers, which came
    // with that window closed, gave none, so the list holds a single entry.
    Dispatch(Elixir(0, 10, 2, {}));
    EXPECT_FALSE(client->HasDialog(DLG_ELIXIRUSE));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/elixir x2"}));
}

TEST_F(BoxHandlersTest, TheElixirNPCTakesTheListAndTheItemAnswersRefreshItsOwnItems) {
    DialogClasses().Set(DLG_ELIXIRNPC, {&Construct<CNElixirNPCDlg>, nullptr, nullptr});
    malltest::WriteMallLayout(CNElixirNPCDlg::Layout());
    AddItem(6300, "Blade");  // a sword
    client->CreateInterface(DLG_ELIXIRNPC, false);
    auto* npc = client->GetDialogAs<CNElixirNPCDlg>(DLG_ELIXIRNPC);
    ASSERT_NE(npc, nullptr);
    // The type has to be chosen first, because both the list and the own items are shown for the
    // chosen type.
    npc->SelectType();  // the first row, the swords
    sMsgElixirNPC list{};
    list.siItemUnique[0] = 6300;
    list.siValue[0] = 4;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ELIXIR_NPC).Raw(&list, sizeof list));
    EXPECT_STREQ(npc->Get<CListBox>(CNElixirNPCDlg::ID_LIST)->GetText(0, 0), "Blade");

    // each item answer puts the own items of the chosen type anew: the item it wrote (or, for 7211,
    // one placed before it) appears in its cell
    auto* own = npc->Get<CListView>(CNElixirNPCDlg::ID_INVENTORY);
    cltItem blade;
    blade.InitUnique(6300);
    blade.siItemNum = 1;
    sMsgSpaceBoxMove move{};
    move.clSlotItem = blade;
    sPersonItemChange change;
    // Each answer gets a slot of its own, so an item shown by an earlier round cannot pass for the
    // refresh of a later one.
    struct Case {
        UI16 type;
        SI16 slot;
    } cases[] = {{GAMEMSG_RESPONSE_SPACEBOX_MOVE, 20}, {GAMEMSG_RESPONSE_SPACEBOX_MOVE2, 21},
                 {kMsgPersonItemChange, 22}, {GAMEMSG_RESPONSE_MAKE_MATERIALUSED, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(own->GetItem(c.slot), nullptr);
        MsgBuilder m(c.type);
        if (c.type == kMsgPersonItemChange) {
            change.Set(c.slot, 0, 0, 0, &blade, 0, 0);
            m.Raw(&change, sizeof change);
        } else if (c.type == GAMEMSG_RESPONSE_MAKE_MATERIALUSED) {
            // This body is all zeros and names no item, so the blade is put into the inventory by
            // hand. It can reach the list only if the answer triggers a refresh.
            Person().clCharItem.clItem[c.slot] = blade;
            m.Zeros(kMaterialUsedBody);
        } else {
            move.siItemSlot = c.slot;
            m.Raw(&move, sizeof move);
        }
        Dispatch(m);
        ASSERT_NE(own->GetItem(c.slot), nullptr);
        EXPECT_STREQ(own->GetItem(c.slot)->szName, "Blade");
    }
}

TEST_F(BoxHandlersTest, BoxItemsGoIntoSlotsOneToSeventyNineOnly) {
    cltItem item;
    item.siUnique = 6300;
    item.siItemNum = 2;
    auto get = [&item](SI16 first, SI16 second) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_AMBERBOX_GET).I16(first).Zeros(2).Raw(&item, sizeof item).I16(second).Zeros(2).Raw(&item, sizeof item));
    };
    OpenDialog(DLG_AMBERBOX);
    // Slots 0 and 80 lie just outside the range on either side. The next packet pairs -1 with 79,
    // which shows that a refused first item does not hold back the second.
    Dispatch(get(0, 80));
    Dispatch(get(-1, 79));
    EXPECT_EQ(Person().clCharItem.clItem[0].siUnique, 0);
    EXPECT_EQ(Person().clCharItem.clItem[79].siUnique, 6300);
    EXPECT_FALSE(client->HasDialog(DLG_AMBERBOX));
}

TEST_F(BoxHandlersTest, TheSelectBoxTakesABoxOfOneToTwelveAndTheWonItemOfTheLongerForm) {
    auto* box = OpenMall<CNNewSelectBoxDlg>();
    ASSERT_NE(box, nullptr);
    // Counts just below and just above the range must leave the dialog idle; 12, the largest one
    // allowed, starts the wheel.
    for (SI16 count : {SI16(0), SI16(13)})
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NEWSELECTBOX_LIST).Zeros(2).I16(count).I16(77).Zeros(22));
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_IDLE);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NEWSELECTBOX_LIST).Zeros(2).I16(12).I16(77).Zeros(22));
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_SPINNING);
    EXPECT_EQ(box->GetWheel(0), 77);
    cltItem item;
    item.siUnique = 6301;
    item.siItemNum = 1;
    cltItem won = item;
    won.siUnique = 6302;
    won.siItemNum = 4;
    MsgBuilder get(GAMEMSG_RESPONSE_NEWSELECTBOX_GET);
    // The first item goes into the inventory at the slot that follows it, 7. The last item is the
    // one won, and the wheel must show its 6302 and not the 6301 that was stored.
    get.Raw(&item, sizeof item).I32(7).Raw(&item, sizeof item).I32(0).Raw(&won, sizeof won).Zeros(5);  // 265 bytes
    Dispatch(get);
    EXPECT_EQ(Person().clCharItem.clItem[7].siUnique, 6301);
    EXPECT_EQ(box->GetState(), CNNewSelectBoxDlg::STATE_PRIZE);
    EXPECT_EQ(box->GetWheel(7), 6302) << "the prize four steps past the centre";
}

// 8179 writes the own character's record over; 8181 clears the record of the character of the unique
// first and stamps it with the client clock.
TEST_F(BoxHandlersTest, TheTwentyByteRecordGoesToTheOwnCharacterOrToTheOneOfTheUnique) {
    // A clock other than zero makes it visible that 8179 leaves the stamp alone: it is still 0
    // after the packet.
    client->CurrentClock = 777;
    Dispatch(MsgBuilder(8179).I32(1).I32(2).I32(3).I32(4).I32(5));
    EXPECT_EQ(std::vector<SI32>(std::begin(me->siRecord20), std::end(me->siRecord20)), (std::vector<SI32>{1, 2, 3, 4, 5}));
    EXPECT_EQ(me->dwRecord20Clock, 0u);
    client->CurrentClock = 900;
    // The first number, 100, is the own character's unique; the five after it form the record.
    Dispatch(MsgBuilder(8181).I32(100).I32(6).I32(7).I32(8).I32(9).I32(10));
    EXPECT_EQ(std::vector<SI32>(std::begin(me->siRecord20), std::end(me->siRecord20)), (std::vector<SI32>{6, 7, 8, 9, 10}));
    EXPECT_EQ(me->dwRecord20Clock, 900u);
    Dispatch(MsgBuilder(8181).I32(4321).I32(0).I32(0).I32(0).I32(0).I32(0));  // no character of that unique
    EXPECT_EQ(me->siRecord20[0], 6);
    // Only 4 of the 20 bytes are present, so the record must stay whole and not be overwritten in
    // part.
    Dispatch(MsgBuilder(8179).I32(1));  // short
    EXPECT_EQ(me->siRecord20[0], 6);
}

TEST_F(BoxHandlersTest, NoticesAndTheQuestion) {
    AddItem(6300, "Gem");
    AddItem(2781, "Gift");
    // The first byte picks the text: 1 gives the count and the item's name, 0 a fixed text without
    // them.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMNOTICE).U8(1).Zeros(3).I32(6300).I16(3));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMNOTICE).U8(0).Zeros(3).I32(6300).I16(3));
    // This packet has no body, and the notice still names item 2781, so the item is fixed in the
    // handler.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GIFTITEMNOTICE));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/3 Gem", "t5614/t9116", "t9766/gift Gift"}));
}

TEST_F(BoxHandlersTest, TheInvitationOpensThePromptWithTheWholeTwentyByteName) {
    DialogClasses().Set(DLG_YESORNO, {&Construct<CNYesOrNoDlg>, nullptr, nullptr});
    const std::string name(20, 'M');
    // The name fills all 20 bytes, and the village number 12 follows directly. Reading it as a
    // terminated string would run on into that number.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEINVITE).Raw(name.data(), 20).I32(12));  // no terminator
    auto* prompt = client->GetDialogAs<CNYesOrNoDlg>(DLG_YESORNO);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetMode(), CNYesOrNoDlg::MODE_RESIDENT_INVITE);
    // Confirming sends the request: a 5-byte header, the village in 4 bytes and the name in 20,
    // which makes 29.
    prompt->Execute();
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& sent = client->sent[0];
    EXPECT_EQ(GetPacketType(sent.data()), GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER);
    ASSERT_EQ(sent.size(), 29u);
    SI32 village = 0;
    std::memcpy(&village, sent.data() + 5, 4);
    EXPECT_EQ(village, 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data()) + 9, 20), name);
}

TEST_F(BoxHandlersTest, TheNewMarketListNeedsResultZeroAndTheBuyWindow) {
    auto list = [](UI8 result) {
        // The body has its full size, 4 + 12 + 50 * 112 = 5616 bytes, whatever the result, so only
        // the result and the window decide.
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_NEWMARKET_ITEMLIST).U8(result).U8(0).I16(4).Zeros(12 + 50 * 112));
    };
    // The good answer arrives while the window is closed and the next one carries result 5 with it
    // open. The single check after them covers both refusals.
    Dispatch(list(0));
    OpenDialog(DLG_NEWMARKETUSERBUYSUB);
    Dispatch(list(5));
    EXPECT_FALSE(Reached("CNNewMarketUserBuySubDlg::SetList"));
    Dispatch(list(0));
    EXPECT_TRUE(Reached("CNNewMarketUserBuySubDlg::SetList"));
}

}  // namespace
