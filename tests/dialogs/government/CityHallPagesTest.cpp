// The city hall's reading tabs, its general meeting (tab, vote dialog, letter), the suggestion and
// structure message dialogs and the hire NPC dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSystemNPCManager.h"
#include "dialogs/government/cityhall/CNCityHallSuggestDlg.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/cityhall/CNCityhallInfoDlg.h"
#include "dialogs/government/cityhall/CNHireNPCDlg.h"
#include "interface/CChatEdit.h"
#include "tests/dialogs/government/CityHallFixture.h"
#include "tests/support/FakeQuestQueries.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexStructures.h"

namespace governmenttest {
namespace {

// Stands in the account book (212): built by Create.
class BookDialog : public CDialogBase {
public:
    void Create() override {
        CreateDialog(DLG_ACCOUNTBOOKBASE, DIALOG_KIND_TOP, nullptr, &Ignore, "", "", 0, true, 9, 0, 0, 50, 50, true,
                     false, false, 0);
    }
    // CreateDialog is handed a callback, so this one does nothing with whatever event arrives.
    static void Ignore(CDialogController*, SI32, SI32, CControllerObj*) {}
};

// The clear conditions the quest manager is asked about while it lives.
struct QuestKinds {
    QuestKinds() {
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            asked.push_back(kind);
            return false;
        };
    }
    // Looks for the kind anywhere in the record, so neither the order of the questions nor
    // repeated ones affect the result.
    bool Asked(SI32 kind) const { return std::find(asked.begin(), asked.end(), kind) != asked.end(); }

    testsupport::FakeQuestQueries quests;
    std::vector<SI32> asked;
};

// Adds to the CityHall fixture the lookups and packet builders that the tests below share. The
// lookups search again on every call and keep no pointer, so they give null once a dialog is gone.
class CityHallPages : public CityHall {
protected:
    // Gives null when the page at that position is of another class, because of the dynamic_cast.
    // It reads through Window() without a check, so the window has to be open already.
    template <class Page>
    Page* Tab(SI32 n) {
        return dynamic_cast<Page*>(Window()->GetPage(n, 0));
    }
    CNCityhallInfoDlg* Info() { return Tab<CNCityhallInfoDlg>(CNCityhallDlg::USER_INFO); }
    CNCityhallInfo2Dlg* Finance() { return Tab<CNCityhallInfo2Dlg>(CNCityhallDlg::USER_FINANCE); }
    CNCityhallStockHolderDlg* Holders() { return Tab<CNCityhallStockHolderDlg>(CNCityhallDlg::USER_STOCKHOLDER); }
    CNCityhallGeneralMeetingDlg* MeetingTab() { return Tab<CNCityhallGeneralMeetingDlg>(CNCityhallDlg::USER_MEETING); }
    CNCityhallGeneralMeeting2Dlg* Vote() { return client->GetDialogAs<CNCityhallGeneralMeeting2Dlg>(DLG_CITYHALLGENERALMEETING2); }
    CNGeneralMeetingLetterDlg* Letter() { return client->GetDialogAs<CNGeneralMeetingLetterDlg>(DLG_GENERALMEETINGLETTER); }
    // Runs the page's callback directly, as if the control had raised the event. The mapped number
    // is first turned into the control id that the callback expects. The ASSERT leaves only this
    // helper on a null page; the calling test goes on.
    static void Page(CNStrTabDlg* page, SI32 map, SI32 event = EVENT_BUTTON_CLICKED) {
        ASSERT_NE(page, nullptr);
        page->m_pCallback(page, event, page->GetMappedId(map), nullptr);
    }
    // Copies the first columns of every row as text so that a whole list can be compared at once.
    // A null list gives no rows and a cell without text gives an empty string.
    static std::vector<std::vector<std::string>> Rows(const CListBox* list, SI16 columns) {
        std::vector<std::vector<std::string>> out;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) {
            out.emplace_back();
            for (SI16 c = 0; c < columns; ++c) out.back().push_back(list->GetText(r, c) ? list->GetText(r, c) : "");
        }
        return out;
    }
    static std::string Mapped(const CNStrTabDlg* page, SI32 map) {
        const char* t = page->GetControlText(map);
        return t ? t : "<none>";
    }
    // Returns whole packets of one type in the order they were sent. Tests use it where other
    // requests may be sent in the same step, and compare client->sent itself where nothing else
    // may go out.
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : client->sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // The body is a zero number and a name field of 20 bytes. With the 5 bytes that an empty
    // packet takes, that makes 5 + 4 + 20 = 29, the size checked in the information tab's test.
    static MsgBuilder PageRequest(const char* name) {
        MsgBuilder m(GAMEMSG_REQUEST_COMMUNITYPAGE);
        m.I32(0).Text(name, 20);
        return m;
    }
    // A meeting record: the state, the proposal value, the dates, the candidate, the acceptance
    // and the voters {person id, name, shares, vote}.
    struct sVoter {
        SI32 id;
        const char* name;
        SI32 shares, vote;
    };
    // The table always has 100 entries, and voters past that number are dropped. An entry is 4 +
    // 20 + 4 + 4 + 4 = 36 bytes, the same as the zeros that fill an empty one, so both branches
    // have to change together.
    static MsgBuilder MeetingRecord(SI32 state, SI32 accepted, std::vector<sVoter> voters, SI32 value = 1250,
                                    UI32 start = 0, UI32 end = 0) {
        MsgBuilder m(GAMEMSG_RESPONSE_GENERALMEETINGSTATE);
        m.I32(1).I32(state).I32(value).I32(100).I32(static_cast<SI32>(start)).I32(static_cast<SI32>(end));
        m.I32(77).Text("Bo", 20).I32(accepted);
        for (size_t i = 0; i < 100; ++i) {
            if (i < voters.size()) m.I32(voters[i].id).Text(voters[i].name, 20).I32(voters[i].shares).I32(voters[i].vote).I32(0);
            else m.Zeros(36);
        }
        return m;
    }
    // Returns the packed date word used in packets and in uiGameDate. The minute is always 0, so
    // dates differ by whole hours at the least.
    static UI32 Date(SI32 year, SI32 month, SI32 day, SI32 hour = 0) {
        cltDate d;
        d.Set(year, month, day, hour, 0);
        return d.GetWord();
    }
    cltCityHallPart& Part() { return *hall->clOpenStrInfo.CityHall(); }
    // Joins title and text with a slash, giving for example "t393/t8555". Without a notice dialog
    // the result is empty, the same as with a dialog that holds no texts.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        if (auto* n = Notify())
            for (const auto& t : n->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
};

// ---- the information tab ----

TEST_F(CityHallPages, OpeningAsksEachReadingTabsFirstAnswer) {
    client->CreateInterface(CNCityhallDlg::kIndex, false);
    ASSERT_EQ(SentOf(GAMEMSG_REQUEST_CITYHALLRANKVALUES).size(), 1u);
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_CITYHALLRANKVALUES)[0], MsgBuilder(1160).I32(0).Bytes());
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_CITYHALLRANKVALUES)[0].size(), 9u);
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_CITYHALLSTRINFO), std::vector<std::vector<UI8>>{MsgBuilder(5108).I32(1).Bytes()});
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_VILLAGESTOCKINFO), std::vector<std::vector<UI8>>{MsgBuilder(1113).Bytes()});
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_GENERALMEETINGINFO), std::vector<std::vector<UI8>>{MsgBuilder(1162).Bytes()});
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_VILLAGESTOCKINFO)[0].size(), 5u);
}

TEST_F(CityHallPages, TheInformationTabListsTitledPostsOneToNineteen) {
    Open();
    MsgBuilder lists(GAMEMSG_RESPONSE_CITYHALLINFOLISTS);
    // entry 0 (rank 1) never shows, entry 2's rank has no title, entry 3 is empty, entry 19 is the last
    const SI8 ranks[20] = {1, 1, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    for (SI8 r : ranks) lists.U8(static_cast<UI8>(r));
    const char* names[20] = {"Zero", "Chief", "Nobody", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "Last"};
    for (const char* n : names) lists.Text(n, 20);
    Dispatch(lists);
    // The remaining values are set directly and not by a packet; the Action call below has to run
    // before the controls show them.
    Part().siResidentNum = 12;
    hall->clOpenStrInfo.siDura = 7531;
    villages->GetVillage(1)->siVillageScore = 12345;
    CNCityhallInfoDlg* info = Info();
    ASSERT_NE(info, nullptr);
    info->Action();
    EXPECT_EQ(Rows(dynamic_cast<CListBox*>(info->GetMapped(CNCityhallInfoDlg::MAP_RANKLIST)), 3),
              (std::vector<std::vector<std::string>>{{"t5004", "t5020", "Chief"}, {"t5008", "t5024", "Last"}}));
    EXPECT_EQ(Mapped(info, CNCityhallInfoDlg::MAP_RESIDENTS), "12");
    EXPECT_EQ(Mapped(info, CNCityhallInfoDlg::MAP_SCORE), "12,345");
    EXPECT_EQ(Mapped(info, CNCityhallInfoDlg::MAP_DURABILITY), "7,531/10,000");
    // With village 0 there is no village to take a score from, and the tab must show 0 and not
    // keep the earlier 12,345.
    hall->siOpenVillage = 0;
    info->Action();
    EXPECT_EQ(Mapped(info, CNCityhallInfoDlg::MAP_SCORE), "0");
    EXPECT_FALSE(info->GetMapped(CNCityhallInfoDlg::MAP_BOARD)->IsShown());
    EXPECT_FALSE(info->GetMapped(CNCityhallInfoDlg::MAP_MINIHOME)->IsShown());

    // the picked holder's page; nothing without a pick or for the text for no one
    ClearSent();
    Page(info, CNCityhallInfoDlg::MAP_MINIHOME);
    EXPECT_TRUE(client->sent.empty());
    // Selecting the row and raising the selection event are two steps here. It is the event that
    // copies the holder's name into the edit box.
    ASSERT_TRUE(dynamic_cast<CListBox*>(info->GetMapped(CNCityhallInfoDlg::MAP_RANKLIST))->SetSelectIndex(0));
    Page(info, CNCityhallInfoDlg::MAP_RANKLIST, EVENT_LISTBOX_SELECTION);
    EXPECT_EQ(Mapped(info, CNCityhallInfoDlg::MAP_CHIEFNAME), "Chief");
    Page(info, CNCityhallInfoDlg::MAP_MINIHOME);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], PageRequest("Chief").Bytes());
    EXPECT_EQ(client->sent[0].size(), 29u);
    ClearSent();
    // The list selection stays on "Chief" while only the edit box changes. That nothing is sent
    // shows that the button takes the name from the box and not from the selected row.
    info->SetControlText(CNCityhallInfoDlg::MAP_CHIEFNAME, "t1561");
    Page(info, CNCityhallInfoDlg::MAP_MINIHOME);
    EXPECT_TRUE(client->sent.empty());
}

// The switch has to be set before Open. It brings up the personal page button on both tabs, while
// the board button on the information tab stays hidden even then.
TEST_F(CityHallPages, ThePersonalPageButtonsShowUnderTheirSwitch) {
    client->SetCountrySwitch(Switch_Puchikomi, true);
    Open();
    EXPECT_TRUE(Info()->GetMapped(CNCityhallInfoDlg::MAP_MINIHOME)->IsShown());
    EXPECT_FALSE(Info()->GetMapped(CNCityhallInfoDlg::MAP_BOARD)->IsShown());
    EXPECT_TRUE(Holders()->GetMapped(CNCityhallStockHolderDlg::MAP_MINIHOME)->IsShown());
}

// ---- the finance tab ----

MsgBuilder History(std::vector<std::tuple<UI32, SI32, SI64>> entries, SI32 count) {
    MsgBuilder m(GAMEMSG_RESPONSE_CITYHALLCHIEFINFO);
    m.I32(1).I32(1).I32(count).Zeros(4);
    for (size_t i = 0; i < 24; ++i) {
        if (i < entries.size()) m.I32(static_cast<SI32>(std::get<0>(entries[i]))).Zeros(4).I32(std::get<1>(entries[i])).Zeros(4).I64(std::get<2>(entries[i]));
        else m.Zeros(24);
    }
    return m;
}

TEST_F(CityHallPages, TheFinanceTabListsTheDividendsNewestFirstOnce) {
    QuestKinds quests;
    Open();
    hall->clOpenStrInfo.clMoney.itMoney = 5000000;
    Part().clProfit.itMoney = 1234;
    Part().siCurrentPrice = 700;
    Part().siTotalStock = 1500;
    // Showing the tab is what makes the quest manager be asked about kind 150, so the recorder
    // must already be in place.
    Window()->ShowTab(CNCityhallDlg::USER_FINANCE);
    EXPECT_TRUE(quests.Asked(150));

    // The entries go in oldest first and must come out reversed. The last one multiplies 70,000
    // shares by 50,000 to 3,500,000,000, which is more than a signed 32-bit number can hold, so
    // the total has to be worked out in 64 bits.
    Dispatch(History({{Date(3, 1, 2), 10, 100}, {Date(3, 2, 3), 20, 1000}, {Date(4, 5, 6), 70000, 50000}}, 3));
    CNCityhallInfo2Dlg* finance = Finance();
    ASSERT_NE(finance, nullptr);
    finance->Action();
    EXPECT_EQ(Mapped(finance, CNCityhallInfo2Dlg::MAP_MONEY), "5,000,000 won");
    EXPECT_EQ(Mapped(finance, CNCityhallInfo2Dlg::MAP_PROFIT), "1,234 won");
    EXPECT_EQ(Mapped(finance, CNCityhallInfo2Dlg::MAP_PRICE), "700 won");
    EXPECT_EQ(Mapped(finance, CNCityhallInfo2Dlg::MAP_STOCK), "1,500 st");
    const auto rows = std::vector<std::vector<std::string>>{{"4/5/6", "70000 sh", "50,000 each", "3500000000 sh"},
                                                            {"3/2/3", "20 sh", "1,000 each", "20000 sh"},
                                                            {"3/1/2", "10 sh", "100 each", "1000 sh"}};
    auto* list = dynamic_cast<CListBox*>(finance->GetMapped(CNCityhallInfo2Dlg::MAP_HISTORY));
    EXPECT_EQ(Rows(list, 4), rows);

    // a later block replaces the page's, but the list stays as first drawn
    Dispatch(History({{Date(5, 1, 1), 1, 1}}, 1));
    finance->Action();
    // The stored block does change, to a count of 1. This separates a list that is not drawn again
    // from a packet that was ignored.
    EXPECT_EQ(finance->GetHistory().siCount, 1);
    EXPECT_EQ(Rows(list, 4), rows);
}

// The packet claims 90 entries but carries 24. The row count must be limited by the size of the
// block, since going by the claimed number would read past its end.
TEST_F(CityHallPages, AHistoryCountPastTheBlockListsItsTwentyFourEntries) {
    Open();
    std::vector<std::tuple<UI32, SI32, SI64>> entries(24, {Date(1, 1, 1), 1, 1});
    Dispatch(History(entries, 90));
    Finance()->Action();
    EXPECT_EQ(dynamic_cast<CListBox*>(Finance()->GetMapped(CNCityhallInfo2Dlg::MAP_HISTORY))->GetRowCount(), 24);
}

TEST_F(CityHallPages, TheFinanceTabOpensTheAccountBookAndAHiddenWindowTakesNoHistory) {
    DialogClasses().Set(DLG_ACCOUNTBOOKBASE, {&Construct<BookDialog>, nullptr, nullptr});
    Open();
    Page(Finance(), CNCityhallInfo2Dlg::MAP_ACCOUNTBOOK);
    EXPECT_NE(client->GetDialog(DLG_ACCOUNTBOOKBASE), nullptr);
    // The window is hidden, not destroyed, so the finance page still exists and its history can be
    // read. A count of 0 shows that the block was not stored at all.
    Window()->Show(false);
    Dispatch(History({{Date(1, 1, 1), 1, 1}}, 1));
    EXPECT_EQ(Finance()->GetHistory().siCount, 0);
}

// ---- the stock-holder tab ----

TEST_F(CityHallPages, TheStockHolderTabListsHoldersInTableOrderAndSkipsEmptyCounts) {
    Open();
    MsgBuilder table(GAMEMSG_RESPONSE_VILLAGESTOCKINFO);
    table.I32(1);
    // Bob holds no shares and must leave no row. Cid is then at row 1 although he is third in the
    // table, so the personal page request further down also shows that a row number is not used as
    // a table index.
    const std::vector<std::pair<const char*, SI32>> holders = {{"Ann", 5}, {"Bob", 0}, {"Cid", 7}};
    for (size_t i = 0; i < 100; ++i) {
        // A filled entry is 4 + 20 + 4 = 28 bytes, which the zeros for an empty one have to match
        // over all 100 entries.
        if (i < holders.size()) table.I32(static_cast<SI32>(i + 1)).Text(holders[i].first, 20).I32(holders[i].second);
        else table.Zeros(28);
    }
    Dispatch(table);
    CNCityhallStockHolderDlg* page = Holders();
    page->Action();
    auto* list = dynamic_cast<CListBox*>(page->GetMapped(CNCityhallStockHolderDlg::MAP_LIST));
    EXPECT_EQ(Rows(list, 2), (std::vector<std::vector<std::string>>{{"Ann", "5 sh"}, {"Cid", "7 sh"}}));
    // Drawing the list clears the changed flag; until a new table sets it again there is nothing
    // to redraw.
    EXPECT_FALSE(hall->bStockholderChanged);
    ASSERT_TRUE(list->SetSelectIndex(1));
    Page(page, CNCityhallStockHolderDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    ClearSent();
    Page(page, CNCityhallStockHolderDlg::MAP_MINIHOME);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{PageRequest("Cid").Bytes()});
}

// ---- the general-meeting tab ----

TEST_F(CityHallPages, TheMeetingTabShowsItsStateAndRefusesWhatTheStateDoesNotAllow) {
    QuestKinds quests;
    Open();
    CNCityhallGeneralMeetingDlg* tab = MeetingTab();
    ASSERT_NE(tab, nullptr);
    Window()->ShowTab(CNCityhallDlg::USER_MEETING);
    EXPECT_TRUE(quests.Asked(151));
    struct sCase {
        SI32 state, accepted;
        std::string text;
        std::string acceptExplain, voteExplain;  // empty: the button sends
    };
    // Each row gives the meeting's state, whether the proposal is accepted, the text shown and the
    // answer of the two buttons. In state 1 the buttons are opposites: before acceptance only
    // accepting sends, afterwards only voting does. State 0 refuses both and state 2 lets both
    // send.
    const sCase cases[] = {
        {0, 0, "t1557", "t1549", "t1549"},
        {1, 1, "accepted Bo", "t1555", ""},
        {1, 0, "Bo asks Bo", "", "t1553"},
        {2, 0, "", "", ""},
    };
    SetLevel(100);
    for (const sCase& c : cases) {
        Dispatch(MeetingRecord(c.state, c.accepted, {}));
        tab->Action();
        EXPECT_EQ(Mapped(tab, CNCityhallGeneralMeetingDlg::MAP_EXPLAIN), c.text) << c.state << c.accepted;
        // Overwrites the explanation left by the previous case, so that an old text cannot pass
        // for this case's refusal.
        Window()->SetExplainText("-");
        ClearSent();
        Page(tab, CNCityhallGeneralMeetingDlg::MAP_ACCEPT);
        if (c.acceptExplain.empty()) {
            // Accepting sends 1168 and right after it 1162, the same meeting request the window
            // sends on opening, so that the tab gets the new state.
            EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(1168).Bytes(), MsgBuilder(1162).Bytes()}));
        } else {
            EXPECT_EQ(Explain(Window()), c.acceptExplain);
            EXPECT_TRUE(client->sent.empty());
        }
        ClearSent();
        Page(tab, CNCityhallGeneralMeetingDlg::MAP_VOTE);
        if (c.voteExplain.empty()) {
            EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1177).Bytes()}) << c.state;
        } else {
            EXPECT_EQ(Explain(Window()), c.voteExplain);
            EXPECT_TRUE(client->sent.empty());
        }
    }
}

TEST_F(CityHallPages, AVoterJoinsAndAnyoneElseWatchesWithoutVoteButtonsOrChat) {
    Open();
    // A listed voter who has not voted yet only sends a request. The dialog stays closed at this
    // point, because it is the server's answer that opens it.
    Dispatch(MeetingRecord(1, 1, {{4242, "Me", 3, 0}}));
    Page(MeetingTab(), CNCityhallGeneralMeetingDlg::MAP_VOTE);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1177).Bytes()});
    EXPECT_EQ(Vote(), nullptr);

    ClearSent();
    Dispatch(MeetingRecord(1, 1, {{4242, "Me", 3, 2}}));  // voted against: no more a voter
    // The same click now opens the dialog at once and sends nothing, as watching needs no leave
    // from the server.
    Page(MeetingTab(), CNCityhallGeneralMeetingDlg::MAP_VOTE);
    EXPECT_TRUE(client->sent.empty());
    CNCityhallGeneralMeeting2Dlg* vote = Vote();
    ASSERT_NE(vote, nullptr);
    // Without the vote buttons and the chat the dialog is 140 lower, 320 in place of 460. The
    // second click at the end must find the same dialog and leave it at 320; cutting again would
    // give 180.
    EXPECT_EQ(vote->m_siHeight, 460 - 140);
    for (SI16 id : {CNCityhallGeneralMeeting2Dlg::ID_AGREE, CNCityhallGeneralMeeting2Dlg::ID_OPPOSE,
                    CNCityhallGeneralMeeting2Dlg::ID_CHAT, CNCityhallGeneralMeeting2Dlg::ID_CHAT_INPUT,
                    CNCityhallGeneralMeeting2Dlg::ID_LABEL22})
        EXPECT_FALSE(vote->Get(id)->IsShown()) << id;
    EXPECT_TRUE(vote->Get(CNCityhallGeneralMeeting2Dlg::ID_REFRESH)->IsShown());
    Page(MeetingTab(), CNCityhallGeneralMeetingDlg::MAP_VOTE);
    EndPass();
    EXPECT_EQ(Vote(), vote);
    EXPECT_EQ(vote->m_siHeight, 460 - 140);
}

TEST_F(CityHallPages, TheMeetingShowsItsTimeLeftAndOnceNoneIsLeftItHasEnded) {
    Open();
    CNCityhallGeneralMeetingDlg* tab = MeetingTab();
    client->uiGameDate = Date(5, 3, 10, 4);
    // From day 10 of month 3 to day 20 of month 5 at the same hour is 2 months and 10 days. Later,
    // from day 18 at hour 1 to day 20 at hour 4, it is 2 days and 3 hours, so the text changes to
    // days and hours once less than a month is left.
    Dispatch(MeetingRecord(1, 1, {}, 0, Date(5, 1, 2), Date(5, 5, 20, 4)));
    tab->Action();
    EXPECT_EQ(Mapped(tab, CNCityhallGeneralMeetingDlg::MAP_START), "5/1/2");
    EXPECT_EQ(Mapped(tab, CNCityhallGeneralMeetingDlg::MAP_REMAINING), "2 months 10 days");
    client->uiGameDate = Date(5, 5, 18, 1);
    tab->Action();
    EXPECT_EQ(Mapped(tab, CNCityhallGeneralMeetingDlg::MAP_REMAINING), "2 days 3 hours");
    EXPECT_FALSE(tab->IsEnded());
    // The game date now equals the end date, so the meeting ends when the time left reaches zero
    // and not only after it has passed. The pass that finds this sets the ended state, and the
    // text is checked after one more Action.
    client->uiGameDate = Date(5, 5, 20, 4);
    tab->Action();
    EXPECT_TRUE(tab->IsEnded());
    tab->Action();
    EXPECT_EQ(Mapped(tab, CNCityhallGeneralMeetingDlg::MAP_REMAINING), "t1561");
}

// ---- the vote dialog ----

TEST_F(CityHallPages, TheVoteDialogCountsVotersAndSharesPerSide) {
    Open();
    // Ann and Cid agree with 10 + 20 = 30 shares and Bob opposes with 5. The entry with id 0 is
    // skipped although it carries a vote for, and Eve's vote 3 belongs to neither side. Counting
    // the empty id would give 3 voters and 39 shares.
    Dispatch(MeetingRecord(1, 1, {{1, "Ann", 10, 1}, {2, "Bob", 5, 2}, {3, "Cid", 20, 1}, {0, "Nil", 9, 1}, {5, "Eve", 4, 3}}));
    client->CreateInterface(DLG_CITYHALLGENERALMEETING2, false);
    CNCityhallGeneralMeeting2Dlg* vote = Vote();
    ASSERT_NE(vote, nullptr);
    using Id = CNCityhallGeneralMeeting2Dlg;
    EXPECT_EQ(Rows(vote->Get<CListBox>(Id::ID_AGREE_LIST), 2),
              (std::vector<std::vector<std::string>>{{"Ann", "10"}, {"Cid", "20"}}));
    EXPECT_EQ(Rows(vote->Get<CListBox>(Id::ID_OPPOSE_LIST), 2), (std::vector<std::vector<std::string>>{{"Bob", "5"}}));
    EXPECT_EQ(Text(vote->Get(Id::ID_AGREE_COUNT)), "2 voters 30 shares");
    EXPECT_EQ(Text(vote->Get(Id::ID_OPPOSE_COUNT)), "1 voters 5 shares");
    EXPECT_EQ(Text(vote->Get(Id::ID_CANDIDATE)), "candidate Bo");
    EXPECT_EQ(vote->m_siX, 400);
    EXPECT_EQ(vote->m_siY, 100);

    // no meeting: both lists empty, the counts left as they were
    Dispatch(MeetingRecord(0, 0, {{1, "Ann", 10, 1}}));
    vote->Action();
    EXPECT_EQ(vote->Get<CListBox>(Id::ID_AGREE_LIST)->GetRowCount(), 0);
    EXPECT_EQ(vote->Get<CListBox>(Id::ID_OPPOSE_LIST)->GetRowCount(), 0);
    EXPECT_EQ(Text(vote->Get(Id::ID_AGREE_COUNT)), "2 voters 30 shares");
    // The changed flag is cleared even when there is no meeting, so that the dialog does not empty
    // its lists again on every pass.
    EXPECT_FALSE(hall->bGeneralMeetingChanged);
}

TEST_F(CityHallPages, TheVoteDialogAsksAndSendsEachVoteAndRefreshes) {
    Open();
    Dispatch(MeetingRecord(1, 1, {}, 1250));
    client->CreateInterface(DLG_CITYHALLGENERALMEETING2, false);
    CNCityhallGeneralMeeting2Dlg* vote = Vote();
    using Id = CNCityhallGeneralMeeting2Dlg;
    // The record's value of 1250 appears as 12 in both questions, so it is divided by 100 and the
    // rest is dropped. The box is destroyed after each round so that the next click has to open
    // its own.
    for (auto [button, text] : {std::pair{Id::ID_AGREE, "for 12?"}, std::pair{Id::ID_OPPOSE, "against 12?"}}) {
        Click(vote, button);
        ASSERT_NE(ShownBox(), nullptr);
        EXPECT_STREQ(ShownBox()->GetRequest().szText, text);
        EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t1552");
        client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    }
    ClearSent();
    // The answers are given straight to RetMsgBox. Yes to the two questions sends 1166 with 1 for
    // agreeing and 2 for opposing, and a no sends nothing.
    vote->RetMsgBox(true, Id::MSG_AGREE, nullptr, 0);
    vote->RetMsgBox(true, Id::MSG_OPPOSE, nullptr, 0);
    vote->RetMsgBox(false, Id::MSG_AGREE, nullptr, 0);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(1166).I32(1).Bytes(), MsgBuilder(1166).I32(2).Bytes()}));
    ClearSent();
    Click(vote, Id::ID_REFRESH);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1184).U8(0).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 6u);
}

TEST_F(CityHallPages, TheChatSendsTheLineWithFourBytesMoreAndCutsItAt124) {
    Open();
    client->CreateInterface(DLG_CITYHALLGENERALMEETING2, false);
    CNCityhallGeneralMeeting2Dlg* vote = Vote();
    using Id = CNCityhallGeneralMeeting2Dlg;
    auto* input = vote->Get<CEditBox>(Id::ID_CHAT_INPUT);
    ASSERT_NE(input, nullptr);
    // The box needs room for the 130 characters typed below. Otherwise the edit box could shorten
    // the line itself and the cut at 124 would not be tested.
    input->SetBufferSize(256);
    ClearSent();
    Type(input, "hello");
    Click(vote, Id::ID_CHAT_INPUT, EVENT_EDITBOX_ENTER);
    ASSERT_EQ(client->sent.size(), 1u);
    // The packet carries the length 5 and then a text field of 5 + 4 = 9 bytes, so the body is 13
    // bytes. The cut line follows the same rule with length 124 and a field of 128.
    EXPECT_EQ(client->sent[0], MsgBuilder(1175).I32(5).Text("hello", 9).Bytes());
    EXPECT_EQ(client->sent[0].size(), 5u + 13u);
    EXPECT_EQ(Text(input), "");
    ClearSent();
    // The box was emptied by the first send, so pressing enter again has no line to send.
    Click(vote, Id::ID_CHAT_INPUT, EVENT_EDITBOX_ENTER);
    EXPECT_TRUE(client->sent.empty());
    const std::string longLine(130, 'x');
    Type(input, longLine.c_str());
    Click(vote, Id::ID_CHAT_INPUT, EVENT_EDITBOX_ENTER);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(1175).I32(124).Text(std::string(124, 'x').c_str(), 128).Bytes());
}

TEST_F(CityHallPages, TheMeetingAnswersOpenTheVoteOnceAndReachItsChat) {
    Open();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGOPEN));
    CNCityhallGeneralMeeting2Dlg* vote = Vote();
    ASSERT_NE(vote, nullptr);
    // A second answer must leave the open dialog alone. EndPass comes before the check so that a
    // close put off to the end of the pass would show.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGOPEN));
    EndPass();
    EXPECT_EQ(Vote(), vote);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGCHAT).Text("Ann", 24).Text("hi all", 100));
    auto* chat = vote->Get<CChatEdit>(CNCityhallGeneralMeeting2Dlg::ID_CHAT);
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->GetLineCount(), 1u);
    EXPECT_STREQ(chat->GetLine(0).szName, "Ann");
    EXPECT_STREQ(chat->GetLine(0).szText, "hi all");
}

// ---- the letter ----

TEST_F(CityHallPages, TheLetterAsksForTheFirstVillageAndItsAnswerClosesIt) {
    // The packet holds ten village numbers, here 0, 1, 0, 5 and six more zeros. Zeros are skipped
    // wherever they stand, so Oak and Elm are counted as two, and the question is about the first
    // of them. The hall is not opened, since the letter does not need it.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGLETTER).I32(0).I32(1).I32(0).I32(5).Zeros(24));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3465/letter Oak", "t3465/letter Elm"}));
    CNGeneralMeetingLetterDlg* letter = Letter();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->GetVillageCount(), 2);
    EXPECT_EQ(Text(letter->Get(CNGeneralMeetingLetterDlg::ID_QUESTION)), "attend Oak?");
    ClearSent();
    // Both buttons are clicked on the same letter, so sending a reply does not close it. The reply
    // names the village and then 1 for attending or 2 for declining.
    Click(letter, CNGeneralMeetingLetterDlg::ID_OK);
    Click(letter, CNGeneralMeetingLetterDlg::ID_CANCEL);
    EXPECT_EQ(client->sent,
              (std::vector<std::vector<UI8>>{MsgBuilder(1173).I32(1).I32(1).Bytes(), MsgBuilder(1173).I32(1).I32(2).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 13u);

    for (auto [result, notice] : {std::pair{1, "t3465/attended Oak"}, std::pair{2, "t3465/declined Oak"}}) {
        ClearSent();
        // The first round uses the letter opened above. Its result closes that letter, so the
        // second round has to bring a new one, this time with one village and 36 zero bytes for
        // the other nine.
        if (!Letter()) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGLETTER).I32(1).Zeros(36));
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT).I32(1).I32(result));
        EndPass();
        EXPECT_EQ(Letter(), nullptr);
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), notice);
    }
    // without a letter the answer shows nothing
    ClearSent();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT).I32(1).I32(1));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(CityHallPages, TheLetterKeepsTenVillagesAtMost) {
    client->CreateInterface(DLG_GENERALMEETINGLETTER, false);
    CNGeneralMeetingLetterDlg* letter = Letter();
    ASSERT_NE(letter, nullptr);
    // Eleven villages are offered and the last one is dropped, so the place with index 9 still
    // holds village 10. An added village never pushes out an earlier one.
    for (SI32 v = 1; v <= 11; ++v) letter->AddVillage(v);
    EXPECT_EQ(letter->GetVillageCount(), 10);
    EXPECT_EQ(letter->GetVillage(9), 10);
}

// ---- the suggestion ----

TEST_F(CityHallPages, TheSuggestionAsksByTheChiefsTimeInOfficeAndSendsNineteenCharacters) {
    Open();
    // The question depends on how long the chief has been in office. Ten months gives the first
    // text and a year and a day gives the second; the exact turning point between them is not
    // tested.
    Part().siChiefDate = static_cast<SI32>(Date(3, 1, 1));
    client->CreateInterface(DLG_CITYHALLSUGGEST, false);
    auto* suggest = client->GetDialogAs<CNCityHallSuggestDlg>(DLG_CITYHALLSUGGEST);
    ASSERT_NE(suggest, nullptr);
    using Id = CNCityHallSuggestDlg;
    EXPECT_EQ(Text(suggest->Get(Id::ID_EXPLAIN)), "t10046\r\nt4990\r\nt4991\r\nt4992\r\nt4993");
    // With no name typed the click must not even open the question box.
    Click(suggest, Id::ID_SUGGEST);
    EXPECT_EQ(ShownBox(), nullptr);
    Type(suggest->Get(Id::ID_NAME), "Bob");
    for (auto [today, question] : {std::pair{Date(3, 11, 1), "young Bob"}, std::pair{Date(4, 1, 2), "elder Bob"}}) {
        client->uiGameDate = today;
        Click(suggest, Id::ID_SUGGEST);
        ASSERT_NE(ShownBox(), nullptr);
        EXPECT_STREQ(ShownBox()->GetRequest().szText, question);
        EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t1597");
        client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    }
    ClearSent();
    char name[32] = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    // Only the first of the three calls may send. The second is a no and the third a yes without
    // data, which must be ignored and not read. The field of 20 bytes takes 19 characters and the
    // closing zero.
    suggest->RetMsgBox(true, Id::MSG_SUGGEST, reinterpret_cast<UI8*>(name), sizeof name);
    suggest->RetMsgBox(false, Id::MSG_SUGGEST, reinterpret_cast<UI8*>(name), sizeof name);
    suggest->RetMsgBox(true, Id::MSG_SUGGEST, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(1164).Text("ABCDEFGHIJKLMNOPQRS", 20).Bytes());
    EXPECT_EQ(client->sent[0].size(), 25u);
}

// ---- the structure message ----

TEST_F(CityHallPages, TheStructureMessageIsFilteredAndKeptToNineLinesOf255Characters) {
    // The table holds the word in capitals while the texts below use small letters, so the match
    // must ignore case.
    testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\tnote\nBADWORD\n<end>\n");
    testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\tnote\n<end>\n");
    const UI32 area = client->uiServiceArea;
    // The service area is set to 0 only while the filter loads and is then put back, so that the
    // rest of the test runs with the fixture's own value.
    client->uiServiceArea = 0;
    client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
    client->uiServiceArea = area;
    Open();
    std::snprintf(hall->clOpenStrInfo.szText, sizeof hall->clOpenStrInfo.szText, "come badword here");
    using Id = CNStructureMessageDlg;
    // A message that is sent closes the dialog and a refused one leaves it open, so a new dialog
    // is created only when there is none.
    auto open = [this]() {
        if (!client->GetDialog(DLG_STRUCTUREMESSAGE)) client->CreateInterface(DLG_STRUCTUREMESSAGE, false);
        return client->GetDialogAs<CNStructureMessageDlg>(DLG_STRUCTUREMESSAGE);
    };
    CNStructureMessageDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->Get<CEditBox>(Id::ID_MESSAGE);
    // The stored text is masked when it is shown, not only when it is sent. The seven letters
    // become seven asterisks, so the length stays the same.
    EXPECT_EQ(Text(box), "come ******* here");

    struct sCase {
        std::string text;
        bool sent;
    };
    std::string nine;
    // Eight lines of 20 letters and a line break make 176 characters, and 78 more fill up to 254
    // on the ninth line. The other text has ten lines but only 28 characters, so it can be refused
    // for its lines alone. The pair of 255 and 256 characters tests the length alone on a single
    // line.
    for (int i = 0; i < 8; ++i) nine += std::string(20, 'a') + "\r\n";
    nine += std::string(254 - nine.size(), 'b');
    std::string ten;
    for (int i = 0; i < 9; ++i) ten += "a\r\n";
    ten += "a";
    const sCase cases[] = {{nine, true}, {std::string(255, 'c'), true}, {std::string(256, 'c'), false}, {ten, false},
                           {"a badword", true}};
    for (const sCase& c : cases) {
        dialog = open();
        box = dialog->Get<CEditBox>(Id::ID_MESSAGE);
        box->SetText(c.text.c_str());
        box->SetCaret(static_cast<SI32>(c.text.size()));
        ClearSent();
        Click(dialog, Id::ID_SET);
        EndPass();
        if (c.sent) {
            ASSERT_EQ(client->sent.size(), 1u) << c.text.size();
            std::string masked = c.text == "a badword" ? "a *******" : c.text;
            // The body is two numbers and a field of 256 bytes, which is 255 characters and the
            // closing zero. With the 5 bytes of an empty packet that gives 5 + 8 + 256 = 269.
            EXPECT_EQ(client->sent[0], MsgBuilder(5119).I32(1).I32(1).Text(masked.c_str(), 256).Bytes());
            EXPECT_EQ(client->sent[0].size(), 269u);
            EXPECT_EQ(client->GetDialog(DLG_STRUCTUREMESSAGE), nullptr);
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.text.size();
            EXPECT_EQ(Notices(), std::vector<std::string>{"t393/t8555"});
            EXPECT_NE(client->GetDialog(DLG_STRUCTUREMESSAGE), nullptr);
        }
    }
}

// ---- hiring NPCs ----

class HireNPC : public CityHallPages {
protected:
    void SetUp() override {
        CityHallPages::SetUp();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n9\tKIND_LOW\n12\tKIND_GUARD\n35\tKIND_CLERK\n40\tKIND_PLAIN\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_LOW\tKIND_LOW\t0\t0\t1\nKIND_GUARD\tKIND_GUARD\t0\t0\t1\n"
                                "KIND_CLERK\tKIND_CLERK\t0\t0\t1\nKIND_PLAIN\tKIND_PLAIN\t0\t0\t1\n");
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        kinds = CreateKindInfoSet(client.get());
        client->uiServiceArea = area;
        ASSERT_NE(kinds, nullptr);
        const std::pair<SI32, const char*> named[] = {{9, "Low"}, {12, "Guard"}, {35, "Clerk"}, {40, "Plain"}};
        for (auto [k, name] : named) std::snprintf(kinds->GetKindInfo(k)->szName, KIND_DISPLAYNAME_SIZE, "%s", name);
        // Kinds 9, 12 and 35 are marked as hireable, but only 12 and 35 are added to the NPC
        // manager below. Kind 40 gets neither. The list is expected to hold just the two that have
        // both.
        for (SI32 k : {9, 12, 35}) kinds->GetKindInfo(k)->uiAtb |= ATB_HIREABLE;
        kinds->GetKindInfo(12)->siPrice = 1000000;
        // This price is above the signed 32-bit limit, so any step of the cost done in 32 bits
        // gives a wrong sum.
        kinds->GetKindInfo(35)->siPrice = 3000000000LL;
        auto* npcs = client->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
        for (SI32 kind : {12, 35}) {
            sSystemNPCInfo info;
            info.Clear();
            info.siKind = kind;
            info.siExplainText = 1470;
            ASSERT_TRUE(npcs->Add(&info));
        }
        // The rate has to be in place before the dialog is created, because the dialog shows a
        // cost from the start.
        items->clStatistic.siNPCPriceRate = 150;
        Open();
        // Drops the packets sent by opening the hall, so that those counted later come from the
        // hire dialog alone.
        ClearSent();
        client->CreateInterface(DLG_HIRENPC, false);
        dialog = client->GetDialogAs<CNHireNPCDlg>(DLG_HIRENPC);
        ASSERT_NE(dialog, nullptr);
        dialog->SetCityHall(hall);
    }
    // Fills a slot in memory as if the server had reported the hire. The pay is copied as 8 bytes
    // to byte offset 8 of the slot, so this has to follow if the layout of sCityHallSlot changes.
    // Nothing is drawn until the dialog's next Action.
    void Hire(SI32 slot, SI32 kind, SI64 pay, UI32 date) {
        sCityHallSlot* slots = GetHiredNPCs(hall->clOpenStrInfo.CityHall());
        slots[slot].siKind = kind;
        std::memcpy(reinterpret_cast<UI8*>(&slots[slot]) + 8, &pay, sizeof pay);
        slots[slot].siDate = static_cast<SI32>(date);
    }
    // Chooses the item by its name and then raises the selection event by hand, since the handler
    // for that event is what updates the dialog.
    void Pick(const char* name) {
        auto* combo = dialog->Get<CComboBox>(CNHireNPCDlg::ID_KINDS);
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(combo->FindItem(name), false);
        Click(dialog, CNHireNPCDlg::ID_KINDS, EVENT_COMBOBOX_SELECTION_CHANGED);
    }
    // Two zero bytes after the 16-bit slot put the kind on a multiple of 4, so the packet is 5 + 4
    // + 2 + 2 + 4 = 17 bytes. Slot -1 means that no row is selected, and kind 0 is what the fire
    // button sends.
    static MsgBuilder HireRequest(SI16 slot, SI32 kind) {
        MsgBuilder m(1121);
        m.I32(1).I16(slot).Zeros(2).I32(kind);
        return m;
    }

    cltKindInfoSet* kinds = nullptr;
    CNHireNPCDlg* dialog = nullptr;
};

TEST_F(HireNPC, EveryOpenAsksForTheSlotsAndListsTheHireableKindsOnce) {
    EXPECT_EQ(SentOf(5125), std::vector<std::vector<UI8>>{MsgBuilder(5125).I32(0).Bytes()});
    // Creating the dialog while it exists returns the same one but sends a second request, since
    // the slots may have changed. The combo box must still hold two names and not four.
    client->CreateInterface(DLG_HIRENPC, false);
    EXPECT_EQ(client->GetDialogAs<CNHireNPCDlg>(DLG_HIRENPC), dialog);
    EXPECT_EQ(SentOf(5125).size(), 2u);
    EXPECT_EQ(Combo(dialog->Get<CComboBox>(CNHireNPCDlg::ID_KINDS)), (std::vector<std::string>{"Guard", "Clerk"}));
}

TEST_F(HireNPC, TheCostIsTheValueAtTheRateForAYearInSixtyFourBits) {
    // kind 35's value of 3,000,000,000 at 150 per cent: 4,500,000,000 a month
    EXPECT_EQ(Text(dialog->Get(CNHireNPCDlg::ID_EXPLAIN)), "hireable t1470|cost 54,000,000,000");
    Pick("Guard");
    EXPECT_EQ(Text(dialog->Get(CNHireNPCDlg::ID_EXPLAIN)), "hireable t1470|cost 18,000,000");
    // In this state a hire costs nothing, and two more texts come before the explanation. The kind
    // has to be picked again afterwards, because the text is built on that event.
    Part().uiSuccessionState = 3;
    Pick("Clerk");
    EXPECT_EQ(Text(dialog->Get(CNHireNPCDlg::ID_EXPLAIN)), "t5168\r\nt5170\r\n\r\nhireable t1470|cost 0");
}

TEST_F(HireNPC, HiringRefusesAKindHiredAndSendsTheSelectedRow) {
    // Slot 1 appears as the row numbered 2. The stored 500 is the pay for one month, and the list
    // shows it for a year as 6,000.
    Hire(1, 12, 500, Date(4, 2, 3));
    dialog->Action();
    auto* list = dialog->Get<CListBox>(CNHireNPCDlg::ID_SLOTS);
    EXPECT_EQ(Rows(list, 4), (std::vector<std::vector<std::string>>{{"1", "t1561", "", ""},
                                                                     {"2", "Guard", "6,000", "4/2/3"},
                                                                     {"3", "t1561", "", ""},
                                                                     {"4", "t1561", "", ""}}));
    ClearSent();
    Click(dialog, CNHireNPCDlg::ID_HIRE);  // no kind picked
    EXPECT_TRUE(client->sent.empty());
    Pick("Guard");
    // The Guard already fills a slot, so the dialog explains the refusal and sends nothing,
    // whichever row is selected.
    Click(dialog, CNHireNPCDlg::ID_HIRE);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Text(dialog->Get(CNHireNPCDlg::ID_EXPLAIN)), "t1645");
    Pick("Clerk");
    // No row is selected yet, and the request still goes out, with slot -1.
    Click(dialog, CNHireNPCDlg::ID_HIRE);
    ASSERT_TRUE(list->SetSelectIndex(2));
    Click(dialog, CNHireNPCDlg::ID_SLOTS, EVENT_LISTBOX_SELECTION);
    // The timer is checked as off just before the hire for the selected row and as on right after
    // it. The fire click that follows is still sent while the timer is on.
    EXPECT_FALSE(dialog->m_bActionTimer);
    Click(dialog, CNHireNPCDlg::ID_HIRE);
    EXPECT_TRUE(dialog->m_bActionTimer);
    Click(dialog, CNHireNPCDlg::ID_FIRE);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{HireRequest(-1, 35).Bytes(), HireRequest(2, 35).Bytes(),
                                                           HireRequest(2, 0).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 17u);
}

}  // namespace
}  // namespace governmenttest
