// The own summons (slots, storage rows that keep their places, input and output with the premium
// check) and the investment NPC's price board (its types, fee, request, the three views of an
// answer and the item page beside it).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "client/dialogtable/InfoBookFace.h"
#include "dialogs/quest/quest/CNMarketConditionsDlg.h"
#include "dialogs/quest/summon/CNMySummonDlg.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/quest/BoardLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"

namespace {

using namespace questtest;

// ---- the own summons ----

class OwnSummonsTest : public QuestDialogFixture {
protected:
    // The layout, the texts and the game date must be set before Open, since the dialog reads them
    // when it is created and refreshed.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteMySummonLayout();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "8759\tNo\n8760\tKind\n8761\tName\n8762\tLv\n8763\tUntil\n8774\tfree\n8775\tnone\n3808\t%d-%d-%d %dh\n"
            "449\tSummon\n8773\tExpired\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // Year 12, month 3, day 10, hour 0. The premium cases count their days from this date.
        today.Set(12, 3, 10, 0, 0);
        client->uiGameDate = today.GetWord();
    }
    // Clears the send list after creation, so tests see only what their clicks send.
    CNMySummonDlg* Open() {
        client->CreateInterface(DLG_MYSUMMON, false);
        client->sent.clear();
        return client->GetDialogAs<CNMySummonDlg>(DLG_MYSUMMON);
    }
    cltSummonInfo& Summons() { return Person().clSummonInfo; }
    // Every stored summon gets level 7, which is why the level column shows "7".
    void Store(SI32 place, SI16 kind, SI32 id, const char* name) { Summons().clStored[place].Set(kind, 7, id, name); }
    void Activate(SI32 slot, SI16 kind, SI32 id) {
        Summons().clSummon[slot].siKind = kind;
        Summons().clSummon[slot].siSummonID = id;
    }
    // The storage service where the server keeps it: the byte at 816 and the day at 820.
    void Premium(UI8 use, SI32 day) {
        Person().clBI.uiValue816 = use;
        Person().clBI.siValue820 = day;
    }
    void Click(CNMySummonDlg* d, SI16 id) { d->OnEvent(EVENT_BUTTON_CLICKED, id); }
    // Selects the row and raises the list event by hand. It takes a row, not a storage place; the
    // two differ as soon as a place has no row.
    void ChooseRow(CNMySummonDlg* d, SI16 row) {
        d->GetList()->SetSelectIndex(row);
        d->OnEvent(EVENT_LISTBOX_SELECTION, CNMySummonDlg::ID_LIST);
    }
    std::vector<std::vector<UI8>> Sent(UI16 type) const { return SentMessages(type); }

    cltDate today;
};

TEST_F(OwnSummonsTest, TheListShowsEachPlaceAndTheSlotsTheActiveFaces) {
    Store(0, kDoctor, 11, "Rex");
    Store(4, kFreesia, 12, "");
    // Exactly 12 characters fill the field and leave no room for the end mark, so the list must
    // stop by length and not run into the next field.
    std::memcpy(Summons().clStored[4].szName, "Twelve chars", 12);  // a full name field, not ended
    Activate(1, kFreesia, 12);
    Premium(0, 0);
    CNMySummonDlg* d = Open();
    ASSERT_NE(d, nullptr);
    CListBox* list = d->GetList();
    // All seven places get a row, the five empty ones too, because the last column tells whether a
    // place can be used.
    ASSERT_EQ(list->GetRowCount(), 7);
    EXPECT_STREQ(list->GetText(0, 0), "1");
    EXPECT_STREQ(list->GetText(0, 1), "Doc");
    EXPECT_STREQ(list->GetText(0, 2), "Rex");
    EXPECT_STREQ(list->GetText(0, 3), "7");
    EXPECT_EQ(list->GetItem(0, 0)->clrText[0], 0u);
    EXPECT_STREQ(list->GetText(4, 2), "Twelve chars");
    // Summon 12 is stored in place 5 and active in slot 1, so its row turns blue. Rex is only
    // stored and stays black.
    EXPECT_EQ(list->GetItem(4, 0)->clrText[1], InterfaceRGB(0, 0, 255));  // also active
    EXPECT_STREQ(list->GetText(1, 0), "");                                // an empty place: column 4 only
    for (SI16 row = 0; row < 3; ++row) EXPECT_STREQ(list->GetText(row, 4), "free") << row;
    // The upper four places depend on the premium. With the flag at 0 and day 0 they read "none",
    // while the first three are free to everyone.
    for (SI16 row = 3; row < 7; ++row) EXPECT_STREQ(list->GetText(row, 4), "none") << row;
    // Days count from 0 with 360 to a year and 30 to a month. 4320 + 60 + 9 = 4389 gives year 12
    // with 69 left, then month 3 and day 10.
    Premium(0, 12 * 360 + 2 * 30 + 9);  // 12-3-10
    d->RefreshList();
    EXPECT_STREQ(list->GetText(5, 4), "12-3-10 0h");

    // the faces: frame twice the portrait's, only for summons with a kind record
    EXPECT_FALSE(d->GetControl(CNMySummonDlg::ID_FACE1)->m_bShow);
    EXPECT_TRUE(d->GetControl(CNMySummonDlg::ID_FACE1 + 1)->m_bShow);
    // Each kind takes two frames here, and kinds count from 1, hence the - 1.
    EXPECT_EQ(d->GetControl(CNMySummonDlg::ID_FACE1 + 1)->m_siImageFrame, 2 * (kFreesia - 1));
    // Frame 1 is the outline of a slot that is not chosen; the chosen one has frame 0.
    for (SI16 i = 0; i < 3; ++i) EXPECT_EQ(d->GetControl(CNMySummonDlg::ID_OUTLINE1 + i)->m_siImageFrame, 1);
    EXPECT_TRUE(d->m_bActionTimer);
    EXPECT_EQ(d->m_uiActionInterval, 500u);
}

TEST_F(OwnSummonsTest, APlaceWhoseKindHasNoRecordHasNoRowAndTheRowsStillTakeTheirOwnPlaces) {
    // separate summon records, only the doctor's
    testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_DOCTOR\tN30\t0\t0\t1\n");
    client->SetCountrySwitch(Switch_Summon_Separate, true);
    kinds->LoadCreate();
    ASSERT_NE(kinds->GetSummonKindInfo(kDoctor), nullptr);
    ASSERT_EQ(kinds->GetSummonKindInfo(kFreesia), nullptr);
    Store(0, kFreesia, 21, "Gone");
    Store(1, kDoctor, 22, "Kept");
    CNMySummonDlg* d = Open();
    // Seven places less the one whose kind has no record.
    ASSERT_EQ(d->GetList()->GetRowCount(), 6);
    EXPECT_STREQ(d->GetList()->GetText(0, 2), "Kept");
    // Row 0 now stands for place 2. The request must carry id 22 from that place, not 21 from the
    // place with the row's number.
    ChooseRow(d, 0);
    Click(d, CNMySummonDlg::ID_OUTPUT);
    const auto sent = Sent(GAMEMSG_REQUEST_SUMMONSLOTOUT);
    ASSERT_EQ(sent.size(), 1u);
    // 13 bytes, low byte first: the size, a zero, the type 0x1FB9, the summon id 22 in four bytes
    // and the target slot 0 in four.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0xB9, 0x1F, 22, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(OwnSummonsTest, InputSendsTheChosenSlotsSummonAndClearsBothChoices) {
    // The ids have four different bytes, so a wrong byte order or a cut to 16 bits would show in
    // the message.
    Activate(0, kDoctor, 0x01020304);
    Activate(2, kFreesia, 0x0A0B0C0D);
    CNMySummonDlg* d = Open();
    Click(d, CNMySummonDlg::ID_INPUT);  // no slot chosen
    Click(d, CNMySummonDlg::ID_SLOT1 + 1);
    Click(d, CNMySummonDlg::ID_INPUT);  // an empty slot
    EXPECT_TRUE(client->sent.empty());
    // A row is chosen too, so that the -1 for the row at the end proves it was cleared.
    ChooseRow(d, 3);
    Click(d, CNMySummonDlg::ID_SLOT1 + 2);
    EXPECT_EQ(d->GetSelectedSlot(), 2);
    EXPECT_EQ(d->GetControl(CNMySummonDlg::ID_OUTLINE1 + 2)->m_siImageFrame, 0);
    // Slot 1 was chosen before. Its outline must go back to 1, so that only one slot looks chosen.
    EXPECT_EQ(d->GetControl(CNMySummonDlg::ID_OUTLINE1 + 1)->m_siImageFrame, 1);
    Click(d, CNMySummonDlg::ID_INPUT);
    const auto sent = Sent(GAMEMSG_REQUEST_SUMMONSLOTIN);
    ASSERT_EQ(sent.size(), 1u);
    // Here the slot comes first and the summon id second, the reverse of the output request.
    // 0x0A0B0C0D goes out as 0D, 0C, 0B, 0A.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0xBB, 0x1F, 2, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
    EXPECT_EQ(d->GetSelectedSlot(), -1);
    EXPECT_EQ(d->GetSelectedRow(), -1);
    for (SI16 i = 0; i < 3; ++i) EXPECT_EQ(d->GetControl(CNMySummonDlg::ID_OUTLINE1 + i)->m_siImageFrame, 1);
}

TEST_F(OwnSummonsTest, OutputChecksThePremiumOfTheUpperPlacesAndFindsAFreeSlot) {
    // Day limits are set around today. A premium whose last day is today still counts, one that
    // ended yesterday does not, and with the flag set the day no longer matters.
    const SI32 yesterday = today.GetDateVary() - 1;
    struct Case {
        const char* name;
        SI16 row;  // the place's row (every place has one here)
        UI8 use;
        SI32 day;
        bool sent;
    } cases[] = {
        {"place 5, no premium, expired yesterday", 4, 0, yesterday, false},
        {"place 2 needs no premium", 1, 0, yesterday, true},
        {"place 5, premium set", 4, 1, yesterday - 100, true},
        {"place 5, expiring today", 4, 0, yesterday + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->sent.clear();
        if (RecordingNotify* n = Notify()) n->clShown.clear();
        // Fills every place, so row and place agree, and gives each its own id: 44 in the message
        // means place 5.
        for (SI32 place = 0; place < 7; ++place) Store(place, kDoctor, 40 + place, "S");
        // The slots are not cleared between passes and no server answers, so slot 0 stays taken
        // and slot 1 free in every case.
        Activate(0, kOther, 1);  // slot 0 taken: the first free one is 1
        Premium(c.use, c.day);
        CNMySummonDlg* d = Open();
        ChooseRow(d, c.row);
        Click(d, CNMySummonDlg::ID_OUTPUT);
        const auto sent = Sent(GAMEMSG_REQUEST_SUMMONSLOTOUT);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // Byte 5 is the low byte of the summon id and byte 9 that of the slot, as in the whole
            // message checked above.
            EXPECT_EQ(sent[0][5], 40 + c.row);
            EXPECT_EQ(sent[0][9], 1);
        } else {
            EXPECT_EQ(Notices(), std::vector<std::string>{"Summon|Expired"});
        }
        // Destroyed after each case, so the next Open builds a new dialog with no row or slot
        // still chosen.
        client->DestroyInterface(d);
    }
}

TEST_F(OwnSummonsTest, OutputWithEveryActiveSlotTakenAndNoneChosenSendsNothing) {
    Store(0, kDoctor, 5, "A");
    for (SI32 slot = 0; slot < 3; ++slot) Activate(slot, kFreesia, 60 + slot);
    CNMySummonDlg* d = Open();
    ChooseRow(d, 0);
    Click(d, CNMySummonDlg::ID_OUTPUT);
    EXPECT_TRUE(client->sent.empty());
    // The row chosen before the failed try still stands. The search for a free slot is used only
    // when no slot is chosen, so slot 1 goes out although a summon is in it.
    Click(d, CNMySummonDlg::ID_SLOT1 + 1);  // a chosen slot is taken as it is
    Click(d, CNMySummonDlg::ID_OUTPUT);
    const auto sent = Sent(GAMEMSG_REQUEST_SUMMONSLOTOUT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][9], 1);
}

// ---- the price board ----

class RecordingInfoBook : public testsupport::RecordingPanel, public cltInfoParentFace {
public:
    RecordingInfoBook() : RecordingPanel(DLG_INFOPARENT1) {}
    // Notes the tab and the name as one text, such as "372 Ore", and opens nothing.
    void OpenPageByName(SI16 tab, const char* name) override { clOpened.push_back(std::to_string(tab) + " " + name); }
    void ShowPage() override {}
    void Hide() override {}
    std::vector<std::string> clOpened;
};

class MarketBoardTest : public QuestDialogFixture {
protected:
    // Gem and Ore get the attribute bit 0x8 below, and the board treats them as market items.
    // kHidden stays without it, to show what is left out.
    static constexpr SI16 kGem = 7000, kOre = 7001, kHidden = 7002;
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteMarketConditionsLayout();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "8621\tPrices\n8707\tRanks\n8708\tTable\n8709\tHistory\n1641\tRank\n1928\tItem\n2191\tPrice\n"
            "8120\tName\n8657\tChange\n1564\tDate\n8658\tMove\n8666\tPay %I64d?\n5566\tBoard\n8670\t%d/%d\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (auto [unique, name] : {std::pair{kGem, "Gem"}, {kOre, "Ore"}, {kHidden, "Lost"}}) {
            cltItem item;
            item.InitUnique(unique);
            // The 20 is the item type under which the history test looks for these items.
            items->AddItemInfo(0, 0, name, 20, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
            if (unique != kHidden) items->GetItemInfo(unique)->uiAtb |= 0x8;
        }
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_INFOPARENT1, {[]() -> CDialogBase* { return new RecordingInfoBook(); }, nullptr, nullptr});
        // The list of shown boxes is static and would carry over from the test before.
        RecordingBox::shown.clear();
        Person().clIP.siMoney = 1000;
    }
    CNMarketConditionsDlg* Open() {
        client->CreateInterface(DLG_MARKETCONDITIONS, false);
        client->sent.clear();
        return client->GetDialogAs<CNMarketConditionsDlg>(DLG_MARKETCONDITIONS);
    }
    static sMarketPriceRecord Price(SI16 unique, SI64 price, SI64 change) {
        sMarketPriceRecord r{};
        r.siItemUnique = unique;
        r.siPrice = price;
        r.siChange = change;
        return r;
    }
    // Builds a whole message and hands it over as raw bytes. The body is zeroed each time, so the
    // records after the given ones have item 0. The caller must not pass more records than
    // clRecord holds.
    void Answer(CNMarketConditionsDlg* d, std::vector<sMarketPriceRecord> records) {
        static sMsgMarketConditions body;
        body = {};
        for (size_t i = 0; i < records.size(); ++i) body.clRecord[i] = records[i];
        for (SI32 i = 0; i < MAX_MARKET_PRICE_DATE; ++i) {
            // Gives every date a different day: index 0 becomes 4/10, and index 7 becomes month 4
            // + 7 / 4 = 5 and day 17.
            body.clDate[i].wMonth = static_cast<UI16>(4 + i / 4);
            body.clDate[i].wDay = static_cast<UI16>(10 + i);
        }
        d->SetMarketConditions(reinterpret_cast<const UI8*>(&body), sizeof body);
    }
    void Click(CNMarketConditionsDlg* d, SI16 id) { d->OnEvent(EVENT_BUTTON_CLICKED, id); }
    void Rate(SI32 rate) { items->clStatistic.siNPCPriceRate = rate; }

    cltItemManager* items = nullptr;
};

TEST_F(MarketBoardTest, CreateListsTheMarketItemTypesOnlyInTheRankingMode) {
    CNMarketConditionsDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetMode(), CNMarketConditionsDlg::MODE_RANKING);
    CComboBox* types = d->GetCombo(CNMarketConditionsDlg::ID_TYPES);
    ASSERT_GT(types->GetCount(), 0);
    for (SI16 i = 0; i < types->GetCount(); ++i) {
        const cltItemType* type = items->GetItemTypeInfo(types->GetItemData(i));
        ASSERT_NE(type, nullptr);
        EXPECT_GE(type->siItemType, 17) << i;
        EXPECT_LE(type->siItemType, 36) << i;
    }
    // Creation selects the first row through the normal event, so the type is set before the
    // player touches the box.
    EXPECT_EQ(d->GetItemType(), types->GetItemData(0));  // the first row's, through its event
    EXPECT_FALSE(d->GetControl(CNMarketConditionsDlg::ID_ITEMS)->m_bShow);
    EXPECT_STREQ(d->GetControl(CNMarketConditionsDlg::ID_EXPLAIN)->GetText(), "Prices");
    EXPECT_EQ(d->GetList()->GetColumnCount(), 3);
}

// The fee is rate * 50 * mode. With rate 7 in mode 2 it is 7 * 50 * 2 = 700: exactly 700 money is
// enough for the question to come, while 699 is one short and nothing is asked. A rate of 0 still
// asks, for 0.
TEST_F(MarketBoardTest, TheFeeIsTheTruncatedRateTimesFiftyTimesTheModeAndAskedBeforeTheRequest) {
    CNMarketConditionsDlg* d = Open();
    // Two different bytes, seen as 02, 01 at the start of the request's fields.
    d->SetNPCCharId(0x0102);
    struct Case {
        SI32 rate;
        SI16 mode;
        SI64 money;
        const char* asked;  // null: nothing asked
    } cases[] = {{0, CNMarketConditionsDlg::ID_MODE1, 0, "Board|Pay 0?"},
                 {7, CNMarketConditionsDlg::ID_MODE2, 700, "Board|Pay 700?"},
                 {7, CNMarketConditionsDlg::ID_MODE2, 699, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate * 1000 + c.money);
        RecordingBox::shown.clear();
        Rate(c.rate);
        Person().clIP.siMoney = c.money;
        Click(d, c.mode);
        Click(d, CNMarketConditionsDlg::ID_QUERY);
        EXPECT_EQ(RecordingBox::shown, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
    }
    // Querying only asks. The request goes out when RetMsgBox gets a yes, and a no sends nothing.
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = SentMessages(GAMEMSG_REQUEST_MARKETCONDITIONS);
    ASSERT_EQ(sent.size(), 1u);
    const UI8 type = static_cast<UI8>(d->GetItemType());
    // After the header come four fields of four bytes each: the NPC's id, mode 2, the item type
    // and the item. No item was chosen in this test, and that goes out as FF, FF, 0, 0.
    EXPECT_EQ(sent[0], (std::vector<UI8>{21, 0, 0, 0xF2, 0x07, 0x02, 0x01, 0, 0, 2, 0, 0, 0, type, 0, 0, 0, 0xFF, 0xFF, 0, 0}));
}

TEST_F(MarketBoardTest, TheHistoryNeedsAnItemOfTheChosenType) {
    CNMarketConditionsDlg* d = Open();
    CComboBox* types = d->GetCombo(CNMarketConditionsDlg::ID_TYPES);
    SI16 row = 0;
    while (row < types->GetCount() && types->GetItemData(row) != 20) ++row;
    ASSERT_LT(row, types->GetCount());
    // The second argument makes the box raise its event, so the board takes over the type as it
    // would from the player.
    types->SetCurSel(row, true);
    EXPECT_EQ(d->GetItemType(), 20);
    EXPECT_EQ(d->GetCombo(CNMarketConditionsDlg::ID_ITEMS)->GetCount(), 0);  // mode 1: left empty
    Click(d, CNMarketConditionsDlg::ID_MODE3);
    CComboBox* chosen = d->GetCombo(CNMarketConditionsDlg::ID_ITEMS);
    EXPECT_TRUE(chosen->m_bShow);
    // Three items have type 20, but kHidden is not a market item and is left out.
    ASSERT_EQ(chosen->GetCount(), 2);  // the market items of the type
    Click(d, CNMarketConditionsDlg::ID_QUERY);
    // Without a chosen item the history query does not even ask for the fee.
    EXPECT_TRUE(RecordingBox::shown.empty());
    chosen->SetCurSel(1, true);
    EXPECT_EQ(d->GetItemUnique(), kOre);
    Click(d, CNMarketConditionsDlg::ID_QUERY);
    EXPECT_EQ(RecordingBox::shown.size(), 1u);
}

TEST_F(MarketBoardTest, AnAnswerShowsTheRankingTheTableOrTheHistory) {
    CNMarketConditionsDlg* d = Open();
    // The first price is above the 32-bit range, so it shows up if a price is cut on its way to
    // the list.
    const std::vector<sMarketPriceRecord> records = {Price(kGem, 5000000000LL, 3), Price(kHidden, 1, 1),
                                                     Price(kOre, 20, -4), Price(kGem, 30, 0)};
    Answer(d, records);
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 3);  // not a market item: no row
    EXPECT_STREQ(list->GetText(0, 0), "1");
    EXPECT_STREQ(list->GetText(0, 1), "Gem");
    EXPECT_STREQ(list->GetText(0, 2), "5000000000");
    // Ore is the third record but the second row. The rank keeps the record's number even though
    // the hidden item before it has no row.
    EXPECT_STREQ(list->GetText(1, 0), "3");  // the record's place

    Click(d, CNMarketConditionsDlg::ID_MODE2);
    // A change of mode empties the list, as the old rows have the other mode's columns.
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_STREQ(d->GetControl(CNMarketConditionsDlg::ID_EXPLAIN)->GetText(), "Table");
    Answer(d, records);
    ASSERT_EQ(list->GetRowCount(), 3);
    // The picture follows the sign of the change: 1 for a rise such as 3, 0 for a fall such as -4,
    // and 2 with the text "--" for no change.
    const SI16 frames[3] = {1, 0, 2};
    const char* changes[3] = {"3", "-4", "--"};
    for (SI16 row = 0; row < 3; ++row) {
        EXPECT_EQ(list->GetItem(row, 0)->siGlobalImage[2], 266) << row;
        EXPECT_EQ(list->GetItem(row, 0)->siImageFrame[2], frames[row]) << row;
        EXPECT_STREQ(list->GetText(row, 3), changes[row]) << row;
    }
    // This view has no rank column, so the name moves to column 0 and the price to column 1.
    EXPECT_STREQ(list->GetText(1, 0), "Ore");
    EXPECT_STREQ(list->GetText(1, 1), "20");

    Click(d, CNMarketConditionsDlg::ID_MODE3);
    // Ten records are more than there are dates, and their item is no market item, so eight rows
    // show both the limit and the missing market test.
    std::vector<sMarketPriceRecord> history(10, Price(kHidden, 8, 1));
    Answer(d, history);
    ASSERT_EQ(list->GetRowCount(), 8);  // one per date, with no market test
    EXPECT_STREQ(list->GetText(0, 0), "4/10");
    EXPECT_STREQ(list->GetText(7, 0), "5/17");
    EXPECT_STREQ(list->GetText(7, 1), "8");

    // The first record without an item ends the history, so the gem after it gives no row.
    Answer(d, {Price(0, 1, 1), Price(kGem, 1, 1)});
    EXPECT_EQ(list->GetRowCount(), 0);
    // Leaves one row standing, so a short message that cleared or filled the list would be
    // noticed.
    Answer(d, {Price(kGem, 1, 1)});
    d->SetMarketConditions(reinterpret_cast<const UI8*>(&history[0]), 2527);  // short: nothing changes
    EXPECT_EQ(list->GetRowCount(), 1);
}

TEST_F(MarketBoardTest, ADoubleClickOnAnItemOpensTheItemPageBesideTheBoard) {
    CNMarketConditionsDlg* d = Open();
    Answer(d, {Price(kGem, 10, 1), Price(kOre, 20, 1)});
    CListBox* list = d->GetList();
    // Sets the row and the column by hand, as the board decides by the column whether a double
    // click opens the page.
    auto doubleClick = [&](SI16 row, SI16 column) {
        list->SetSelectIndex(row);
        list->m_siSelectedColumn = column;
        d->OnEvent(EVENT_LISTBOX_DBCLICKED, CNMarketConditionsDlg::ID_LIST);
    };
    doubleClick(1, 1);
    auto* book = client->GetDialogAs<RecordingInfoBook>(DLG_INFOPARENT1);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->clOpened, std::vector<std::string>{"372 Ore"});
    // The page starts at the board's right edge and at the same height.
    EXPECT_EQ(book->m_siX, d->m_siX + d->m_siWidth);
    EXPECT_EQ(book->m_siY, d->m_siY);
    Click(d, CNMarketConditionsDlg::ID_MODE2);
    Answer(d, {Price(kGem, 10, 1)});
    doubleClick(0, 3);
    // Column 3 opens nothing in this mode. Column 2 does, and the page goes to the book that is
    // already open.
    EXPECT_EQ(book->clOpened.size(), 1u);
    doubleClick(0, 2);
    EXPECT_EQ(book->clOpened, (std::vector<std::string>{"372 Ore", "372 Gem"}));
}

}  // namespace
