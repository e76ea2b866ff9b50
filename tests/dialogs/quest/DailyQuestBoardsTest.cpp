// The second and third daily quests and the hidden quest: the reward choice, the sorted offer list
// whose rows keep their offers, the acceptance's refusals and its hidden-quest draw, the running
// quest, giving up, the result's refresh, and the hidden quest's answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/PSkillInfoOps.h"
#include "dialogs/quest/quest/CNDailyQuestBoardDlg.h"
#include "dialogs/quest/quest/CNHiddenQuestDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Random.h"
#include "tests/dialogs/quest/DailyQuestLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using namespace questtest;
using Board = CNDailyQuestBoardDlg;

// The two ticket numbers and the hidden item's number must match the ones the dialogs look up for
// themselves. A ticket is searched for in the player's items, and the hidden quest draws the
// hidden item's picture whatever the offer's reward is.
constexpr SI16 kHerb = 6100, kSword = 6200, kTicket2 = 24082, kTicket3 = 24084, kHidden = 13321;
constexpr SI32 kUnknownKind = 99;
// The draws that do hit in these tests are 145 and 276 on the second quest's board and 23 on the
// third's, so 1 misses on both. The same 1 also picks the second description text when a row is
// chosen.
constexpr SI32 kNoHit = 1;  // a draw that is no hidden quest

// The kind and count vary per offer while the reward stays fixed, so expected texts can be written
// out by hand. The experience of 1300 is chosen to give a whole guild figure, 1300 / 130 = 10.
sDailyQuest2Offer Offer2(SI16 kind, SI16 num, SI64 fee, SI32 seconds) {
    sDailyQuest2Offer o{};
    o.siMonsterKind = kind;
    o.siMonsterNum = num;
    o.uiRewardItemUnique = kHerb;
    o.uiRewardItemNum = 2;
    o.siRewardMoney = 1234567;
    o.siRewardExp = 1300;
    o.siFee = fee;
    o.siSeconds = seconds;
    // The fill depends on the count, for example 0xA5 for a count of 5, so offers with different
    // counts also differ here. A byte comparison of the sent message then notices an offer taken
    // from the wrong slot.
    std::memset(o.uiServer0, 0xA0 + num, sizeof o.uiServer0);  // the server's bytes travel back
    o.uiServer44[7] = 0x5C;
    o.uiServer53[2] = 0x7E;
    return o;
}

// The marker 0x33 lands at byte 5 of the offer, because the hidden flag is byte 0 and this server
// block starts at byte 1. The hidden quest test looks for it at that place in the message.
sDailyQuest3Offer Offer3(SI16 item, SI16 num, SI64 fee) {
    sDailyQuest3Offer o{};
    o.siItemUnique = item;
    o.siItemNum = num;
    o.siRewardItemUnique = kHerb;
    o.siRewardItemNum = 3;
    o.siRewardExp = 400;
    o.siFee = fee;
    o.siSeconds = 120;
    o.uiServer1[4] = 0x33;
    return o;
}

// The starting state lets a player pass the acceptance checks of both boards, and each test then
// breaks the one condition it is about. The hidden quest's tests derive from this class to reuse
// the same player, items and texts.
class DailyQuestBoardsTest : public QuestDialogFixture {
protected:
    // The base set-up runs first because the client, the kind table and the player used below come
    // from it. The layouts are written here, before a test creates its first dialog.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteDailyQuest2Layout();
        WriteDailyQuest3Layout();
        WriteHiddenQuestLayout();
        g_clTextMgr.Init();
        // Each row is a text number, a tab and the text. Descriptions are picked by a base number
        // plus the draw's remainder of ten, but just 8172 and 8173 are filled in for the monster
        // board and 8162 for the making board. A test that reads a description must therefore
        // script a draw of 0 or 1 (or 10, 11) on the first and 0 or 10 on the second.
        const std::string bytes = testsupport::TableBytes(
            "1252\t%dm\n1253\t%dm%ds\n1254\t%ds\n1257\tlost3\n1869\tMonster\n1870\tCount\n1871\tTime\n1873\tBusy\n"
            "1874\tPoor\n1875\tneed %I64d\n1876\tgoing #monster# #num# #n1#/#n2# #time# #item# x#itemnum# +#exp#\n"
            "8214\tmaking #monster# #n1#/#n2#\n8535\thidden #monster# #n1#/#n2#\n"
            "8172\tdq0 #monster# #num# #item# #itemnum# #exp# #fee# #money#\n8173\tdq1 #monster# #fee#\n"
            "8162\tdm0 #monster# #money#\n2052\tguild %d\n2209\tx%d\n3911\tkill %d\n717\tmake %d\n611\t gold\n"
            "3912\tw0\n3913\tw1\n3914\tw2\n3915\tw3\n8076\tlost2\n8365\tWelcome2\n8364\tWelcome3\n8396\tIdle2\n"
            "8395\tIdle3\n8152\tTicket\n5598\tLevel\n8073\tNeed 90\n512\tItem\n8074\tNo ticket\n8348\tNo ticket3\n"
            "8394\tSkill\n8216\tHidden2\n8368\tHidden3\n8120\tItem\n8121\tCount\n");
        // A fatal failure in SetUp makes gtest skip the test body, so a table that does not load
        // is reported here and not as a row of wrong texts.
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The names run against the usual order of the offers: Wolf is mostly offered first and
        // must be sorted last. The write is bounded by the size of the name field.
        for (auto [kind, name] : {std::pair{kDoctor, "Wolf"}, {kFreesia, "Bear"}, {kOther, "Ant"}})
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (auto [unique, name] : {std::pair{kHerb, "Herb"}, {kSword, "Sword"}, {kTicket2, "Ticket"},
                                    {kTicket3, "Ticket3"}, {kHidden, "Secret"}}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
            // The image index is what makes a picture appear; the last hidden quest test sets it
            // to -1 and expects an empty picture. The record is used without a null check, so the
            // item must have been added just before.
            items->GetItemInfo(unique)->siImageIndex = 3;
        }
        // Both craftable items need level 45 and the player gets 50 below, so neither is greyed on
        // the making board unless a test changes the required level.
        for (SI16 unique : {kHerb, kSword}) {
            items->GetItemInfo(unique)->sMake.siMakeSkill = kSkill;
            items->GetItemInfo(unique)->sMake.siMakeSkillLevel = 45;
        }
        DialogClasses().Set(DLG_NOTICEBOX, {[]() -> CDialogBase* { return new testsupport::RecordingNoticeBox(); }, nullptr, nullptr});
        // Level 95 clears the limit of 90 and the money of 1000 covers the fees that are meant to
        // be accepted. The two tickets lie in separate slots, so a test can take one away and
        // leave the other.
        Person().clIP.clCommon.siLevel = 95;
        Person().clIP.siMoney = 1000;
        Person().clCharItem.clItem[20].siUnique = kTicket2;
        Person().clCharItem.clItem[21].siUnique = kTicket3;
        LearnSkill(&Person().clCharSkill, kSkill);
        // A learned skill starts at level 1, so 1 + 49 = 50.
        IncreaseSkillLevel(&Person().clCharSkill, kSkill, 49);  // 50
    }
    void TearDown() override {
        // The scripted draws live outside the fixture; without this, leftovers from one test would
        // be handed to the next.
        platform::ClearGameRandScript();
        QuestDialogFixture::TearDown();
    }
    template <class D>
    D* Open(SI16 index) {
        // An existing dialog is returned as it stands, with its reward mode, selection and list. A
        // test that needs a fresh one has to destroy the old one first.
        if (!client->GetDialog(index)) client->CreateInterface(index, false);
        return client->GetDialogAs<D>(index);
    }
    // The board in item mode with the list given (the rest empty), nothing sent kept.
    template <class D, class Offer>
    D* Listed(SI16 index, std::vector<Offer> offers, SI32 mode = Board::REWARD_ITEM) {
        // The dialog type, the offer type and the index must belong together, since the index
        // alone decides how far the list is filled up.
        D* d = Open<D>(index);
        d->SetRewardMode(mode);
        // A list below full length is ignored as a whole, so even one offer has to be sent among
        // empty ones. For the second quest that is 30 offers of 56 bytes, 1680 in all.
        offers.resize(index == DLG_DAILYQUEST2 ? MAX_DAILYQUEST2_OFFER : MAX_DAILYQUEST3_OFFER);
        d->SetOfferList(reinterpret_cast<const UI8*>(offers.data()), static_cast<UI32>(offers.size() * sizeof(Offer)));
        // Setting the mode can ask the server for a list, so the records are emptied last. Tests
        // may then count messages and sounds from zero.
        client->sent.clear();
        client->sounds.clear();
        return d;
    }
    CNDailyQuest2Dlg* List2(std::vector<sDailyQuest2Offer> offers, SI32 mode = Board::REWARD_ITEM) {
        return Listed<CNDailyQuest2Dlg>(DLG_DAILYQUEST2, std::move(offers), mode);
    }
    CNDailyQuest3Dlg* List3(std::vector<sDailyQuest3Offer> offers) {
        return Listed<CNDailyQuest3Dlg>(DLG_DAILYQUEST3, std::move(offers));
    }
    // The event carries just a control id, so the row must be selected in the list before the
    // event is raised. The draw of 1 leads to description 8173, which suits the second quest's
    // board; the making board has no text at that place, and its test selects by hand.
    void Choose(Board* d, SI16 row) {
        platform::ScriptGameRand({kNoHit});
        d->GetList()->SetSelectIndex(row);
        d->OnEvent(EVENT_LISTBOX_SELECTION, Board::ID_LIST + Shift(d));
    }
    // Five misses are scripted by default because the making board draws up to five times per
    // acceptance. The monster board needs fewer, and the rest stay unused.
    void Click(Board* d, SI16 id, const std::vector<SI32>& draws = {kNoHit, kNoHit, kNoHit, kNoHit, kNoHit}) {
        platform::ScriptGameRand(draws);
        d->OnEvent(EVENT_BUTTON_CLICKED, id + Shift(d));
    }
    // Events of the making board carry ids 106 higher than the shared constants: its list is
    // control 332, while ID_LIST is 226. Lookups through GetControl and its relatives take the
    // plain constant on both boards, so the shift belongs to events alone.
    static SI16 Shift(Board* d) { return dynamic_cast<CNDailyQuest3Dlg*>(d) ? 106 : 0; }
    std::string Explain(Board* d) { return d->GetEditBox(Board::ID_EXPLAIN)->GetText(); }
    SI32 Sound(const char* name) { return client->GetUniqueFromHash(name); }
    // A closing dialog goes away when the queued deletes are processed, so these are run before
    // looking. Pointers to the dialog held by the test are dead afterwards.
    void Gone(SI16 index) {
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(index), nullptr) << index;
    }

    cltItemManager* items = nullptr;
};

// ---- opening and the reward kind ----

TEST_F(DailyQuestBoardsTest, CreateWaitsForTheRewardKindWhichChinaAsksInTheNoticeBox) {
    client->sent.clear();
    auto* d = Open<CNDailyQuest2Dlg>(DLG_DAILYQUEST2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Explain(d), "Welcome2");
    EXPECT_STREQ(d->GetEditBox(Board::ID_QUEST_ITEM)->GetText(), "Ticket");
    EXPECT_FALSE(d->GetButton(Board::ID_REFRESH)->IsEnabled());
    EXPECT_FALSE(d->GetButton(Board::ID_STOP)->IsEnabled());
    // The timer stays off until the first list request, so an untouched board cannot ask for a
    // list by itself.
    EXPECT_FALSE(d->m_bActionTimer);
    EXPECT_TRUE(client->sent.empty());

    client->uiServiceArea = ConstServiceArea_China;
    Click(d, Board::ID_START);
    auto* box = client->GetDialogAs<testsupport::RecordingNoticeBox>(DLG_NOTICEBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, std::vector<SI32>{29});
    EXPECT_TRUE(client->sent.empty());
    // The question leaves the board still waiting for a reward kind. That is why the next Start,
    // with the area switched to Korea on the same dialog, takes the first-start path again.
    EXPECT_TRUE(d->IsChoosingReward());

    client->uiServiceArea = ConstServiceArea_Korea;
    Click(d, Board::ID_START);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_LIST);
    ASSERT_EQ(sent.size(), 1u);
    // The message is six bytes: the length 6 in the low bytes, the id 0x1F8A (8074) with its low
    // byte first, then the reward mode, 0 for items.
    EXPECT_EQ(sent[0], (std::vector<UI8>{6, 0, 0, 0x8A, 0x1F, 0}));
    EXPECT_FALSE(d->IsChoosingReward());
    EXPECT_EQ(d->GetRewardMode(), Board::REWARD_ITEM);
    EXPECT_TRUE(d->GetButton(Board::ID_REFRESH)->IsEnabled());
    EXPECT_TRUE(d->m_bActionTimer);
    EXPECT_EQ(d->m_uiActionInterval, 5000u);
    EXPECT_EQ(d->GetControl(Board::ID_REWARD_ITEM)->m_siX, 10);  // the layout's place

    // the notice box's answer is the mode; money moves the reward box and hides the item's parts
    d->AnswerGiveUp(1);
    EXPECT_EQ(d->GetRewardMode(), Board::REWARD_MONEY);
    // Item mode left this box at its layout place, x 10. Money mode needs no picture or amount
    // beside the text, so the box moves to a fixed place and those two controls are hidden.
    EXPECT_EQ(d->GetControl(Board::ID_REWARD_ITEM)->m_siX, 211);
    EXPECT_EQ(d->GetControl(Board::ID_REWARD_ITEM)->m_siY, 155);
    EXPECT_FALSE(d->GetControl(Board::ID_REWARD_AMOUNT)->m_bShow);
    EXPECT_FALSE(d->GetControl(Board::ID_REWARD_PICTURE)->m_bShow);
}

// ---- the list ----

TEST_F(DailyQuestBoardsTest, TheListIsSortedStablyLeavesUnknownKindsOutAndEachRowKeepsItsOffer) {
    // Offers 1, 2 and 5 must drop out: a kind of zero, a kind without a record and a negative
    // kind. The two Wolf offers differ in count, fee and time, so mixing them up would show.
    const std::vector<sDailyQuest2Offer> offers = {
        Offer2(kDoctor, 5, 100, 61), Offer2(0, 0, 0, 0),       Offer2(kUnknownKind, 9, 900, 60),
        Offer2(kFreesia, 6, 200, 120), Offer2(kOther, 7, 300, 60), Offer2(-3, 1, 1, 1),
        Offer2(kDoctor, 3, 500, 30)};
    auto* d = List2(offers);
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 4);
    // The second number is the index in the offered array, stored as the row's data. Sorting moves
    // the rows but not the array, so this number is the link back. Offer 0 stays ahead of offer 6
    // because equal names keep their order.
    const std::vector<std::pair<std::string, SI32>> rows = {{"Ant", 4}, {"Bear", 3}, {"Wolf", 0}, {"Wolf", 6}};
    for (SI16 row = 0; row < 4; ++row) {
        EXPECT_EQ(list->GetText(row, 0), rows[row].first) << row;
        EXPECT_EQ(list->GetItemData(row, 0), rows[row].second) << row;
    }
    EXPECT_STREQ(list->GetText(0, 1), "7");
    // Minutes are used from above 60 seconds: 60 stays "60s", 61 becomes "1m1s" and 120, with no
    // seconds over, becomes "2m".
    EXPECT_STREQ(list->GetText(0, 2), "60s");
    EXPECT_STREQ(list->GetText(1, 2), "2m");
    EXPECT_STREQ(list->GetText(2, 2), "1m1s");

    for (SI16 row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const SI32 index = rows[row].second;
        Choose(d, row);
        EXPECT_EQ(d->GetSelected(), index);
        EXPECT_EQ(Explain(d), "dq1 " + rows[row].first + " " + std::to_string(offers[index].siFee));
        // The same board serves all four rows, since sending does not close it. Clearing here ties
        // the one expected message to the current row.
        client->sent.clear();
        Click(d, Board::ID_START);
        const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_SELECT);
        ASSERT_EQ(sent.size(), 1u);
        // The size is 5 bytes of header, 56 of offer and 8 of tail: 5 + 56 + 8 = 69. The tail
        // therefore starts at 61, with the index four bytes into it.
        ASSERT_EQ(sent[0].size(), 69u);
        EXPECT_EQ(std::memcmp(sent[0].data() + 5, &offers[index], sizeof(sDailyQuest2Offer)), 0);
        const UI8 tail[8] = {0, 0, 0, 0, static_cast<UI8>(index), 0, 0, 0};  // mode 0, the index, padding
        EXPECT_EQ(std::memcmp(sent[0].data() + 61, tail, sizeof tail), 0);
    }
}

TEST_F(DailyQuestBoardsTest, AChoiceFillsTheDetailsOfEitherRewardKind) {
    // The fee of 12345 is more than the player owns, which does not matter here: choosing a row
    // shows the details, and money is checked on Start.
    auto* d = List2({Offer2(kDoctor, 5, 12345, 130)});
    platform::ScriptGameRand({10});  // 8172 + 10 % 10
    d->GetList()->SetSelectIndex(0);
    d->OnEvent(EVENT_LISTBOX_SELECTION, Board::ID_LIST);
    EXPECT_EQ(Explain(d), "dq0 Wolf 5 Herb 2 1,300 12,345 1,234,567");
    auto text = [&d](SI16 id) { return std::string(d->GetEditBox(id)->GetText()); };
    EXPECT_EQ(text(Board::ID_TARGET_NAME), "Wolf");
    EXPECT_EQ(text(Board::ID_TARGET_NUM), "kill 5");
    EXPECT_EQ(text(Board::ID_LIMIT_TIME), "2m10s");
    // The experience box shows the bare number, while the same value in the description above is
    // grouped as 1,300.
    EXPECT_EQ(text(Board::ID_REWARD_EXP), "1300");
    EXPECT_EQ(text(Board::ID_GUILD_POINT), "guild 10");  // 1300 / 130
    EXPECT_EQ(text(Board::ID_REWARD_ITEM), "Herb");
    EXPECT_EQ(text(Board::ID_REWARD_AMOUNT), "x2");
    ASSERT_NE(d->GetListView(Board::ID_REWARD_PICTURE)->GetItem(0), nullptr);
    EXPECT_STREQ(d->GetListView(Board::ID_REWARD_PICTURE)->GetItem(0)->szName, "Herb");

    d->SetRewardMode(Board::REWARD_MONEY);
    d->SetOfferList(nullptr, 0);  // no list: nothing changes
    std::vector<sDailyQuest2Offer> offers(MAX_DAILYQUEST2_OFFER);
    offers[0] = Offer2(kDoctor, 5, 12345, 130);
    // 1680 bytes is exactly the full list, the smallest size the board accepts.
    d->SetOfferList(reinterpret_cast<const UI8*>(offers.data()), 1680);
    Choose(d, 0);
    EXPECT_EQ(text(Board::ID_REWARD_ITEM), "1,234,567 gold");
}

TEST_F(DailyQuestBoardsTest, AShortListChangesNothing) {
    auto* d = List2({Offer2(kDoctor, 5, 10, 60)});
    // All thirty slots hold a Bear, so taking over any part of the short list would change the
    // row. One byte under 1680 rejects the lot; the 29 complete offers are not used.
    std::vector<sDailyQuest2Offer> other(MAX_DAILYQUEST2_OFFER, Offer2(kFreesia, 1, 1, 1));
    d->SetOfferList(reinterpret_cast<const UI8*>(other.data()), 1679);
    ASSERT_EQ(d->GetList()->GetRowCount(), 1);
    EXPECT_STREQ(d->GetList()->GetText(0, 0), "Wolf");
}

TEST_F(DailyQuestBoardsTest, TheGreySwitchGreysMonstersMoreThanFortyLevelsBelowThePlayer) {
    client->SetCountrySwitch(Switch_DalilyQuestGrayList, true);
    cltKindAbility& bear = kinds->GetKindInfo(kFreesia)->clBA;
    bear = {};
    bear.siDex = 10;  // level (sqrt(48 x 3) + 0) / 2 = 6
    bear.siVit = 6;
    const UI32 grey = InterfaceRGB(192, 192, 192);
    // The Bear is level 6. At player level 47 the gap is 41 and the row is grey; at 46 it is
    // exactly 40 and the row keeps its colour.
    for (auto [level, greyed] : {std::pair<SI16, bool>{47, true}, {46, false}}) {
        SCOPED_TRACE(level);
        Person().clIP.clCommon.siLevel = level;
        auto* d = List2({Offer2(kFreesia, 1, 1, 1)});
        EXPECT_EQ(d->GetList()->GetItem(0, 0)->clrText[0] == grey, greyed);
        // The board is closed so that the next level starts with a newly opened one.
        client->DestroyInterface(d);
    }
}

// ---- accepting ----

TEST_F(DailyQuestBoardsTest, AcceptingRefusesInItsOrderAndSendsOnlyWhenEveryCheckPasses) {
    struct Case {
        const char* name;
        SI16 level;
        bool ticket;
        bool running;
        bool chosen;
        SI64 money;
        std::vector<std::string> notices;
        const char* explain;  // null: the description stays
        bool sent;
    } cases[] = {
        {"level 89", 89, true, false, true, 1000, {"Level|Need 90"}, nullptr, false},
        {"no ticket", 95, false, false, true, 1000, {"Item|No ticket"}, nullptr, false},
        {"running", 95, true, true, true, 1000, {}, "Busy", false},
        {"no selection", 95, true, false, false, 1000, {}, nullptr, false},
        {"fee equal to the money", 95, true, false, true, 500, {}, nullptr, true},
        {"one more than the money", 95, true, false, true, 499, {"Poor|need 500"}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fee is fixed at 500 and the money varies around it, so the edge is tested from both
        // sides: 500 is enough, 499 is not.
        auto* d = List2({Offer2(kDoctor, 5, 500, 60)});
        if (c.chosen) Choose(d, 0);
        // The text is kept because most refusals leave the description alone; a running quest
        // replaces it.
        const std::string before = Explain(d);
        Person().clIP.clCommon.siLevel = c.level;
        Person().clCharItem.clItem[20].siUnique = c.ticket ? kTicket2 : 0;
        // A monster kind other than zero in the first field is what marks a quest as running.
        Person().clDailyQuest2.siShort[0] = c.running ? kDoctor : 0;
        Person().clIP.siMoney = c.money;
        // The notices add up over the cases, and the notice dialog may not exist yet, hence the
        // null check before clearing.
        if (RecordingNotify* n = Notify()) n->clShown.clear();
        Click(d, Board::ID_START);
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(Explain(d), c.explain ? std::string(c.explain) : before);
        EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_SELECT).size(), c.sent ? 1u : 0u);
        // The sound belongs to the sent request, so a refused Start has to stay silent.
        EXPECT_EQ(client->sounds, c.sent ? std::vector<SI32>{Sound("SOUND_EFFECT_DAILYQUEST_OK")} : std::vector<SI32>{});
        client->DestroyInterface(d);
    }
}

TEST_F(DailyQuestBoardsTest, ADrawOfFortyFiveOrSeventySixHandsTheOfferToTheHiddenQuest) {
    // The draws are judged by their remainder of a hundred: 145 gives 45, a hit at once, while 3
    // misses and 276 then gives 76. One hit in either draw is enough.
    for (const std::vector<SI32>& draws : {std::vector<SI32>{145}, std::vector<SI32>{3, 276}}) {
        SCOPED_TRACE(draws.size());
        // The chosen offer sits at index 1, not 0, so an index that was lost on the way to the
        // hidden quest would show.
        const std::vector<sDailyQuest2Offer> offers = {Offer2(kFreesia, 2, 10, 60), Offer2(kDoctor, 5, 10, 60)};
        auto* d = List2(offers, Board::REWARD_MONEY);
        Choose(d, 1);  // Wolf, offer 1
        Click(d, Board::ID_START, draws);
        EXPECT_TRUE(client->sent.empty());
        // The board is already deleted when the hidden quest is answered, so the offer and its
        // index must have been handed over before.
        Gone(DLG_DAILYQUEST2);
        auto* hidden = client->GetDialogAs<CNHiddenQuestDlg>(DLG_HIDDENQUEST);
        ASSERT_NE(hidden, nullptr);
        EXPECT_STREQ(hidden->GetExplain()->GetText(), "Hidden2");
        // OK: the hidden quest with the item reward, whatever the board's mode was
        hidden->OnEvent(EVENT_BUTTON_CLICKED, CNHiddenQuestDlg::ID_OK);
        const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_SELECT);
        ASSERT_EQ(sent.size(), 1u);
        sDailyQuest2Accept expected{};
        // The expected message is the chosen offer with just the hidden flag changed. The mode
        // stays 0 from the initialisation although the board stood on money.
        expected.clOffer = offers[1];
        expected.clOffer.uiHidden = 1;
        expected.siIndex = 1;
        ASSERT_EQ(sent[0].size(), 69u);
        EXPECT_EQ(std::memcmp(sent[0].data() + 5, &expected, sizeof expected), 0);
        EXPECT_EQ(sent[0][5 + 52], 1);
        EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_DAILYQUEST_OK")});
        Gone(DLG_HIDDENQUEST);
        client->sent.clear();
    }
}

// ---- the running quest and its end ----

TEST_F(DailyQuestBoardsTest, TheRunningQuestIsToldAndGivingItUpSendsWithItsSound) {
    auto* d = List2({});
    EXPECT_EQ(Explain(d), "Idle2");
    Click(d, Board::ID_STOP);
    EXPECT_TRUE(client->sent.empty());
    // This is the player's own record, not a copy held by the board. The test writes to it and
    // calls ShowMyQuest to have the text rebuilt.
    sDailyQuest2Info& q = Person().clDailyQuest2;
    q.siShort[0] = kDoctor;
    q.siShort[1] = 8;
    q.siShort[2] = kHerb;
    q.siShort[3] = 4;
    q.siValue[2] = 700;
    q.siShort2 = 3;  // kills so far, at 40
    // The running text writes 60 seconds or less as a bare number, unlike the offer list, which
    // adds the "s".
    for (auto [seconds, time] : {std::pair{130, "2m10s"}, {120, "2m"}, {60, "60"}}) {
        q.siValue2[3] = seconds;
        d->ShowMyQuest();
        EXPECT_EQ(Explain(d), std::string("going Wolf 8 3/8 ") + time + " Herb x4 +700");
    }
    EXPECT_FALSE(d->GetButton(Board::ID_START)->IsEnabled());
    EXPECT_TRUE(d->GetButton(Board::ID_STOP)->IsEnabled());
    Click(d, Board::ID_STOP);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP);
    ASSERT_EQ(sent.size(), 1u);
    // The id is 0x1F91 (8081), low byte first; the total length is 6.
    EXPECT_EQ(sent[0], (std::vector<UI8>{6, 0, 0, 0x91, 0x1F, 0}));
    EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_DAILYQUEST_GIVEUP")});
}

TEST_F(DailyQuestBoardsTest, ASuccessAsksForTheListOnTheSecondTickAndAFailureNever) {
    auto* d = List2({Offer2(kDoctor, 5, 10, 60)});
    // There are four success texts from 3912 on, and 6 % 4 = 2 picks the third, "w2".
    platform::ScriptGameRand({6});
    d->ShowQuestResult(true);
    EXPECT_EQ(Explain(d), "w2");
    EXPECT_TRUE(d->GetButton(Board::ID_START)->IsEnabled());
    EXPECT_FALSE(d->GetButton(Board::ID_STOP)->IsEnabled());
    // The interval is 5000, so each time given lies just past the next one. The first tick lets
    // the result text stand, the second asks for a new list.
    d->ActionTick(5001);
    EXPECT_TRUE(client->sent.empty());
    d->ActionTick(10002);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_LIST).size(), 1u);
    // The old rows go as soon as the request is sent, so an outdated offer cannot be accepted
    // while the answer is on its way.
    EXPECT_EQ(d->GetList()->GetRowCount(), 0);

    client->sent.clear();
    d->ShowQuestResult(false);
    EXPECT_EQ(Explain(d), "lost2");
    // Three ticks are tried, one more than a success needs, to show that a failure does not start
    // the refresh.
    for (UI32 t : {15003u, 20004u, 25005u}) d->ActionTick(t);
    EXPECT_TRUE(client->sent.empty());
}

// ---- the third kind: what differs ----

TEST_F(DailyQuestBoardsTest, TheMakingBoardAsksItsOwnTicketAndSkillAndDrawsFiveTimes) {
    auto* d = Open<CNDailyQuest3Dlg>(DLG_DAILYQUEST3);
    EXPECT_EQ(Explain(d), "Welcome3");
    ASSERT_NE(d->GetControl(Board::ID_LIST), nullptr);
    EXPECT_EQ(d->GetControl(Board::ID_LIST)->m_siId, 332);
    Person().clIP.clCommon.siLevel = 10;  // no level check
    Click(d, Board::ID_START);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST3_LIST).size(), 1u);

    // Sorting puts Herb, offer 1, into row 0. Row and index differ here, and the message further
    // down must carry the index.
    const std::vector<sDailyQuest3Offer> offers = {Offer3(kSword, 4, 100), Offer3(kHerb, 2, 50)};
    d = List3(offers);
    ASSERT_EQ(d->GetList()->GetRowCount(), 2);
    EXPECT_STREQ(d->GetList()->GetText(0, 0), "Herb");
    platform::ScriptGameRand({0});
    d->GetList()->SetSelectIndex(0);
    d->OnEvent(EVENT_LISTBOX_SELECTION, Board::ID_LIST + 106);
    EXPECT_EQ(Explain(d), "dm0 Herb 3");  // the money tag is the reward count
    EXPECT_STREQ(d->GetEditBox(Board::ID_TARGET_NUM)->GetText(), "make 2");
    EXPECT_STREQ(d->GetEditBox(Board::ID_GUILD_POINT)->GetText(), "guild 100");  // 400 x 25 / 100
    ASSERT_NE(d->GetListView(Board::ID_TARGET_PICTURE)->GetItem(0), nullptr);
    EXPECT_STREQ(d->GetListView(Board::ID_TARGET_PICTURE)->GetItem(0)->szName, "Herb");

    // The monster board's ticket is still in slot 20, so the refusal shows that this board looks
    // for its own.
    Person().clCharItem.clItem[21].siUnique = 0;
    Click(d, Board::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Item|No ticket3"});
    Person().clCharItem.clItem[21].siUnique = kTicket3;
    Person().clCharSkill.Init();  // making level 0
    Click(d, Board::ID_START);
    // The first notice is still in the record, so both refusals are listed in the order they came.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Item|No ticket3", "Item|Skill"}));
    EXPECT_TRUE(client->sent.empty());

    LearnSkill(&Person().clCharSkill, kSkill);
    // Level 40 is under the Herb's required 45 and the quest is still sent, so accepting does not
    // demand the item's full making level.
    IncreaseSkillLevel(&Person().clCharSkill, kSkill, 39);  // 40
    Click(d, Board::ID_START);  // five draws, none a hit
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST3_SELECT);
    ASSERT_EQ(sent.size(), 1u);
    sDailyQuest3Accept expected{};
    expected.clOffer = offers[1];
    expected.siIndex = 1;
    ASSERT_EQ(sent[0].size(), 53u);
    EXPECT_EQ(std::memcmp(sent[0].data() + 5, &expected, sizeof expected), 0);

    Click(d, Board::ID_START, {0, 0, 0, 0, 23});  // the fifth draw hits
    Gone(DLG_DAILYQUEST3);
    auto* hidden = client->GetDialogAs<CNHiddenQuestDlg>(DLG_HIDDENQUEST);
    ASSERT_NE(hidden, nullptr);
    EXPECT_STREQ(hidden->GetExplain()->GetText(), "Hidden3");
}

TEST_F(DailyQuestBoardsTest, TheMakingBoardGreysItemsItsSkillCannotMakeAndTellsTheHiddenQuest) {
    client->SetCountrySwitch(Switch_DalilyQuestGrayList, true);
    const UI32 grey = InterfaceRGB(192, 192, 192);
    // The player's level is 50. An item that needs exactly 50 is already grey and one that needs
    // 49 is not, so equality counts as too hard.
    for (auto [required, greyed] : {std::pair{50, true}, {49, false}}) {
        items->GetItemInfo(kHerb)->sMake.siMakeSkillLevel = required;
        auto* d = List3({Offer3(kHerb, 2, 50)});
        EXPECT_EQ(d->GetList()->GetItem(0, 0)->clrText[0] == grey, greyed) << required;
        client->DestroyInterface(d);
    }
    auto* d = List3({});
    sDailyQuest3Info& q = Person().clDailyQuest3;
    q.siLead[0] = kHerb;
    q.siLead[1] = 6;
    q.siValue[0] = kSword;
    q.siShort2 = 2;
    // The flag in the player's record picks the text: 0 gives the plain one, 1 the hidden one.
    // Item and progress, 2 of 6, are the same in both.
    for (auto [flag, text] : {std::pair<UI8, const char*>{0, "making Herb 2/6"}, {1, "hidden Herb 2/6"}}) {
        q.uiByte = flag;
        d->ShowMyQuest();
        EXPECT_EQ(Explain(d), text);
    }
    Click(d, Board::ID_STOP);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP).size(), 1u);
    d->ShowQuestResult(false);
    EXPECT_EQ(Explain(d), "lost3");
}

// ---- the hidden quest ----

class HiddenQuestTest : public DailyQuestBoardsTest {
protected:
    // The hidden quest is opened directly, without a board before it, so a test must hand it an
    // offer itself.
    CNHiddenQuestDlg* Hidden() { return Open<CNHiddenQuestDlg>(DLG_HIDDENQUEST); }
};

TEST_F(HiddenQuestTest, CancelTakesThePlainQuestAndOkOnAnEmptyOfferOrTheCloseButtonNothing) {
    // The dialog takes the whole array and an index, so the array is kept at full length and the
    // offer is put at 7 to prove that the index is used.
    std::vector<sDailyQuest3Offer> offers(MAX_DAILYQUEST3_OFFER);
    offers[7] = Offer3(kHerb, 2, 50);
    offers[7].uiHidden = 1;  // whatever came in, Cancel clears it
    CNHiddenQuestDlg* h = Hidden();
    h->SetDailyQuest3Offer(7, offers.data());
    ASSERT_NE(h->GetPicture()->GetItem(0), nullptr);
    // The picture shows the fixed hidden item, not the Herb that the offer names as its reward.
    EXPECT_STREQ(h->GetPicture()->GetItem(0)->szName, "Secret");
    h->OnEvent(EVENT_BUTTON_CLICKED, CNHiddenQuestDlg::ID_CANCEL);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST3_SELECT);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 53u);
    EXPECT_EQ(sent[0][5], 0);          // the flag, at the offer's first byte
    EXPECT_EQ(sent[0][5 + 44], 7);     // the index
    EXPECT_EQ(sent[0][5 + 5], 0x33);   // the server's bytes
    Gone(DLG_HIDDENQUEST);

    client->sent.clear();
    // The previous dialog was deleted by the check above, so the pointer has to be fetched again.
    h = Hidden();
    h->SetDailyQuest3Offer(8, offers.data());  // an empty offer
    h->OnEvent(EVENT_BUTTON_CLICKED, CNHiddenQuestDlg::ID_OK);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_NE(client->GetDialog(DLG_HIDDENQUEST), nullptr);  // stays
    // Button id 0 is the close button here: it ends the dialog without taking either form of the
    // quest.
    h->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_TRUE(client->sent.empty());
    Gone(DLG_HIDDENQUEST);
}

TEST_F(HiddenQuestTest, AHiddenItemWithoutAPictureLeavesThePictureEmptyAndTheTextShown) {
    items->GetItemInfo(kHidden)->siImageIndex = -1;
    std::vector<sDailyQuest2Offer> offers(MAX_DAILYQUEST2_OFFER, Offer2(kDoctor, 5, 10, 60));
    CNHiddenQuestDlg* h = Hidden();
    // 29 is the last of the thirty slots, the upper end of the valid indexes.
    h->SetDailyQuest2Offer(29, offers.data());
    EXPECT_EQ(h->GetPicture()->GetItem(0), nullptr);
    EXPECT_STREQ(h->GetExplain()->GetText(), "Hidden2");
    h->OnEvent(EVENT_BUTTON_CLICKED, CNHiddenQuestDlg::ID_CANCEL);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST2_SELECT);
    ASSERT_EQ(sent.size(), 1u);
    // The hidden flag is byte 52 of the offer, after the 5 bytes of header, and the index is byte
    // 60. Cancel sends the flag as 0.
    EXPECT_EQ(sent[0][5 + 52], 0);
    EXPECT_EQ(sent[0][5 + 60], 29);
}

}  // namespace
