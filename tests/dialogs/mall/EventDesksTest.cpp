// The Valentine question, the MofuMofu slot list, the help icon, the PVP league window, the
// question-and-answer desk and the newer play match's guild dungeon list and hunting-map request,
// driven through their handlers where an answer opens or fills them.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltGlobalValueTable.h"
#include "client/cltClient.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/mall/events/CNPVPLeagueDlg.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/CNValantineDlg.h"
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"
#include "dialogs/mall/events/HelperDialogs.h"
#include "dialogs/mall/gacha/MofuMofuDialogs.h"
#include "handlers/BoxHandlers.h"
#include "handlers/ResponseHandlers.h"
#include "handlers/GuildHandlers.h"
#include "handlers/WorldMoneyHandlers.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/Clock.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using malltest::MallFixture;
using testsupport::Bytes;
using Buf = std::vector<UI8>;

// Wraps plain bytes in the type that testsupport::Message takes as a body, so the tests can write
// bodies as braced lists.
Bytes Of(const Buf& b) {
    Bytes out;
    out.v = b;
    return out;
}

// Most tests here feed server messages through the client's handler table and then look at the
// dialogs, notices and requests that come of it. Closed dialogs disappear with Pump, so a check
// that one is gone comes after it.
class EventDesksTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        for (const sMallLayout* l :
             {&CNValantineDlg::Layout(), &CNMofuMofuListDlg::Layout(), &CNHelpButtonDlg::Layout(), &CNPVPLeagueDlg::Layout(),
              &CNHelperMiniDlg::Layout(), &CNHelperQuestionListDlg::Layout(), &CNHelperQuestionOrAnswerDlg::Layout(),
              &CNHelperAnswerCompleteDlg::Layout()})
            malltest::WriteMallLayout(*l);
        // Texts without places are named after their number, so a wrong notice shows at once which
        // text was used. The others are templates whose places the dialogs have to fill.
        LoadTextTable({{9766, "t9766"}, {9767, "gift #itemname#"}, {3808, "%d-%d-%d %dh"}, {6694, "t6694"},
                       {7228, "t7228"}, {7229, "#Year#/#Month#/#Day# #Hour#?"}, {2455, "t2455"}, {9581, "t9581"},
                       {9596, "t9596"}, {9598, "t9598"}, {9672, "from #level#"}, {9720, "t9720"},
                       {9597, "#starttime# to #endtime#"}, {1378, "%d seconds left"}, {9624, "from #name#"},
                       {5614, "t5614"}, {9620, "t9620"}, {9622, "t9622"}, {9625, "t9625"}, {9120, "t9120"}});
        SetLevel(10);
        client->sent.clear();
    }
    void TearDown() override {
        // The fake clock belongs to the platform and not to the fixture. Clearing it here also
        // covers a test that an assertion ends early.
        platform::ClearFakeClock();
        MallFixture::TearDown();
    }
    // Puts the rows into the client's handler table and pushes one message through the normal
    // input path. The table keeps pointers to the rows, so their storage must outlive the call.
    // Types beyond the table are skipped, not written past its end.
    void Deliver(ClientHandlerRows rows, UI16 type, const Buf& body) {
        for (const sClientHandlerRow& row : rows)
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        const std::vector<UI8> bytes = testsupport::Message(type, Of(body));
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // Looks the dialog up afresh on each call and gives null when none is open. That makes it the
    // check for a closed window, where an old pointer would be stale.
    template <class T>
    T* Dlg() {
        return client->GetDialogAs<T>(T::kIndex);
    }
    // A message box has no fixed place among the dialogs, so all are searched for one whose
    // request names this owner. Null means the owner has no box open.
    const CMsgBoxDlg* BoxOf(const CDialogController* owner) {
        for (SI32 i = 0; i < MAX_DIALOG; ++i)
            if (auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(i)); box && box->GetRequest().pOwner == owner)
                return box;
        return nullptr;
    }
    // Hands out the notices and empties the window, so the next call sees just what came since.
    // The texts are fetched before they are cleared.
    std::vector<std::string> TakeNotices() {
        auto out = Notices();
        if (Notify()) Notify()->clTexts.clear();
        return out;
    }
    // Copies a message struct as it lies in memory, padding included. The structs passed in are
    // zero-initialised so that the unset bytes are known when compared.
    static Buf Raw(const void* data, size_t size) {
        const UI8* p = static_cast<const UI8*>(data);
        return Buf(p, p + size);
    }
    // Sets the row without raising the selection event; a test that needs the handler sends it
    // itself. A failed assertion leaves this helper but not the calling test.
    static void Select(CListBox* list, SI16 row) {
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SetSelectIndex(row));
    }
};

// ---- Valentine ----

TEST_F(EventDesksTest, ValentineSendsOneAnswerEachWayOutAndNamesTheGiftAfterARealOne) {
    // The gift must be in the item table, or its name could not be filled into the text "gift
    // #itemname#".
    AddItem(CNValantineDlg::kGiftItemUnique, 1);
    struct Case {
        SI16 control;
        SI16 answer;
        bool notice;
    };
    // Control 0 is leaving without a choice. It still answers the server, with 0, but brings no
    // notice of a gift.
    for (const Case& c : {Case{0, 0, false}, Case{CNValantineDlg::ID_COUPLE, 1, true}, Case{CNValantineDlg::ID_SOLO, 2, true}}) {
        client->sent.clear();
        Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_VALENTINE_OPEN, {});
        CNValantineDlg* d = Dlg<CNValantineDlg>();
        ASSERT_NE(d, nullptr);
        Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_VALENTINE_OPEN2, {});  // a second question: the same dialog
        EXPECT_EQ(Dlg<CNValantineDlg>(), d);
        d->OnEvent(EVENT_BUTTON_CLICKED, c.control);
        // The click alone doesn't remove the dialog; it is gone after the pump, and only then can
        // the next round open a new one.
        Pump();
        EXPECT_EQ(Dlg<CNValantineDlg>(), nullptr) << c.control;
        const auto sent = Sent(GAMEMSG_REQUEST_HEADMARK_SET);
        ASSERT_EQ(sent.size(), 1u) << c.control;
        EXPECT_EQ(sent[0].size(), 13u);
        // The answer is the first field of the body. The whole message is 13 bytes: 5 of header
        // and 8 of body.
        EXPECT_EQ(At<SI16>(sent[0], 0), c.answer);
        EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{"t9766/gift Item"} : std::vector<std::string>{});
    }
}

// ---- MofuMofu ----

Buf MofuList(SI16 count, std::initializer_list<sMofuMofuSlot> slots) {
    // The body has room for 24 slots whatever count says, so a test can send a count that doesn't
    // match the data. Slots not given stay zero, and at most 24 may be given.
    Buf body(2 + 24 * sizeof(sMofuMofuSlot), 0);
    std::memcpy(body.data(), &count, 2);
    size_t at = 2;
    for (const sMofuMofuSlot& s : slots) {
        // The slots begin at byte 2, behind the count, and so aren't aligned for a struct; hence
        // the byte copies.
        std::memcpy(body.data() + at, &s, sizeof s);
        at += sizeof s;
    }
    return body;
}

// Village 0 leaves the slot free; another number marks it as held.
sMofuMofuSlot Slot(UI16 year, UI16 month, UI16 day, UI16 hour, SI32 village = 0) {
    sMofuMofuSlot s{};
    s.uiYear = year, s.uiMonth = month, s.uiDay = day, s.uiHour = hour, s.siVillage = village;
    return s;
}

TEST_F(EventDesksTest, MofuMofuFillsItsTwentyFourRowsWhateverTheCount) {
    auto* d = Open<CNMofuMofuListDlg>();
    ASSERT_NE(d, nullptr);
    // the NPC click disables the confirm button through the world input's face
    EXPECT_EQ(static_cast<cltMofuMofuListFace*>(d)->GetFirstButton(), d->GetControl(CNMofuMofuListDlg::ID_CONFIRM));
    // The base's Open doesn't clear the requests, so the one sent on creation is still there to be
    // counted.
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_MOFUMOFU_LIST).size(), 1u);
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_MOFUMOFU_LIST)[0].size(), 6u);
    // More than the 24 slots, none, and a negative count. All three must give 24 rows without
    // reading beyond the body.
    for (SI16 count : {30, 0, -5}) {
        Deliver(WorldMoneyHandlerRows(), GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST, MofuList(count, {Slot(2026, 12, 29, 20)}));
        ASSERT_EQ(d->GetList()->GetRowCount(), 24) << count;
        // The same slot is in all three bodies, but it shows just for a count of 30. With 0 or -5
        // the count wins, and the row stays at zeros.
        EXPECT_STREQ(d->GetList()->GetText(0, 0), count > 0 ? "2026-12-29 20h" : "0-0-0 0h") << count;
    }
    // an empty row (year 0) asks nothing
    Select(d->GetList(), 0);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMofuMofuListDlg::ID_CONFIRM);
    EXPECT_EQ(BoxOf(d), nullptr);
}

TEST_F(EventDesksTest, MofuMofuAppliesOnlyForAFreeLaterSlotAndOnlyOnOK) {
    platform::SYSTEMTIME now{};
    // The server's clock, not the local one, decides which slots lie ahead. It stands at hour 20,
    // and the three slots below are placed around it.
    now.wYear = 2026, now.wMonth = 12, now.wDay = 29, now.wHour = 20;
    client->SetServerTime(now);
    auto* d = Open<CNMofuMofuListDlg>();
    ASSERT_NE(d, nullptr);
    // Hour 21 is held by village 4, hour 20 is free but already running, and hour 22 is free and
    // ahead, so the third alone may be applied for.
    d->SetList(3, std::vector<sMofuMofuSlot>{Slot(2026, 12, 29, 21, 4), Slot(2026, 12, 29, 20), Slot(2026, 12, 29, 22)}.data());
    Select(d->GetList(), 0);  // a village holds it
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMofuMofuListDlg::ID_CONFIRM);
    Select(d->GetList(), 1);  // the current server hour
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMofuMofuListDlg::ID_CONFIRM);
    // The two refused clicks together leave a single notice, and neither opens a box.
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t6694/t7228"});
    EXPECT_EQ(BoxOf(d), nullptr);

    Select(d->GetList(), 2);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNMofuMofuListDlg::ID_CONFIRM);
    const CMsgBoxDlg* box = BoxOf(d);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetRequest().szText, "2026/12/29 22?");
    EXPECT_EQ(box->GetRequest().siMsgNumber, CNMofuMofuListDlg::kApplyBox);
    // The box number goes back with the answer, so the dialog knows which question was answered. A
    // no sends nothing, and the yes after it still finds the chosen slot.
    d->RetMsgBox(false, CNMofuMofuListDlg::kApplyBox, nullptr, 0);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_MOFUMOFU_APPLY).empty());
    d->RetMsgBox(true, CNMofuMofuListDlg::kApplyBox, nullptr, 0);
    const auto sent = Sent(GAMEMSG_REQUEST_MOFUMOFU_APPLY);
    ASSERT_EQ(sent.size(), 1u);
    // Four 16-bit values with the low byte first: 0x07EA is 2026, then month 12, day 29 and hour
    // 22. The village isn't sent.
    EXPECT_EQ(sent[0], testsupport::Message(GAMEMSG_REQUEST_MOFUMOFU_APPLY, Of({0xEA, 0x07, 12, 0, 29, 0, 22, 0})));
}

// ---- help button ----

TEST_F(EventDesksTest, TheHelpIconSkipsTakenPlacesAndHidesBehindTheEntryWindows) {
    // At level 50 the icon is refused: the object exists after the call but isn't marked as
    // created. It is closed and pumped away before level 49 tries again.
    SetLevel(50);
    client->CreateInterface(CNHelpButtonDlg::kIndex, false);
    ASSERT_NE(Dlg<CNHelpButtonDlg>(), nullptr);
    EXPECT_FALSE(Dlg<CNHelpButtonDlg>()->m_bCreated);
    client->CloseDialog(CNHelpButtonDlg::kIndex);
    Pump();

    SetLevel(49);
    // A panel that also reports a minimised place. The icon asks the open dialogs for theirs and
    // takes the first that is free.
    struct Holder : testsupport::RecordingPanel, cltMinimisedPlaceFace {
        Holder(SI16 index, SI16 place) : RecordingPanel(index), siPlace(place) {}
        SI16 GetMinimisedPlace() const override { return siPlace; }
        SI16 siPlace;
    };
    // The factories are lambdas without captures, so each can stand as a plain function in the
    // class table.
    DialogClasses().Set(DLG_LETTER0, {[]() -> CDialogBase* { return new Holder(DLG_LETTER0, 1); }, nullptr, nullptr});
    DialogClasses().Set(DLG_PARTY, {[]() -> CDialogBase* { return new Holder(DLG_PARTY, 2); }, nullptr, nullptr});
    DialogClasses().Set(DLG_LOGIN, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_LOGIN); }, nullptr, nullptr});
    client->CreateInterface(DLG_LETTER0, false);
    client->CreateInterface(DLG_PARTY, false);
    auto* help = Open<CNHelpButtonDlg>();
    ASSERT_NE(help, nullptr);
    // Places 1 and 2 are held by the two panels, which leaves 3.
    EXPECT_EQ(help->GetMinimisedPlace(), 3);
    EXPECT_EQ(help->m_siX, client->GetScreenXSize() - 102);
    EXPECT_EQ(help->m_siY, 210);
    client->CreateInterface(DLG_LOGIN, false);
    client->GetDialog(DLG_LOGIN)->Show(true);
    // Action looks at the entry windows again on each call. What counts is whether the login
    // window is shown, not whether it exists: hiding it, without closing it, brings the icon back.
    help->Action();
    EXPECT_FALSE(help->IsShown());
    client->GetDialog(DLG_LOGIN)->Show(false);
    help->Action();
    EXPECT_TRUE(help->IsShown());
}

// ---- PVP league ----

class LeagueTest : public EventDesksTest {
protected:
    // The server time is noon on 15 December 2026, and the tests place their periods around it.
    // The request that opening the window sends is cleared, so the tests count from zero.
    void SetUp() override {
        EventDesksTest::SetUp();
        events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        platform::SYSTEMTIME now{};
        now.wYear = 2026, now.wMonth = 12, now.wDay = 15, now.wHour = 12;
        client->SetServerTime(now);
        auto* values = MainManager<cltGlobalValueTable>(client);
        // A value table the base may already have installed is kept; a new one is made when there
        // is none.
        if (!values) values = client->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        values->Set("GV_PVPLeague_LimitLevel", 40);
        league = Open<CNPVPLeagueDlg>();
        ASSERT_NE(league, nullptr);
        client->sent.clear();
    }
    // Periods lie in December 2026, start at half past and end at a quarter to, so a start and an
    // end can't be confused in the texts: hours 8 and 23 show as 08:30 and 23:45.
    void Period(const char* name, SI32 startDay, SI32 startHour, SI32 endDay, SI32 endHour) {
        events->AddPeriodEvent(name, 2026, 12, startDay, startHour, 30, 2026, 12, endDay, endHour, 45, 1);
    }
    cltEventTimeManager* events = nullptr;
    CNPVPLeagueDlg* league = nullptr;
};

TEST_F(LeagueTest, ASecondOpenClosesItAndTheFirstAsksForTheRecord) {
    // SetUp has already opened the window. It is closed and pumped away first, because asking for
    // it while it is open closes it instead of creating it.
    client->CloseDialog(CNPVPLeagueDlg::kIndex);
    Pump();
    Open<CNPVPLeagueDlg>();
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_PVPLEAGUE_DIALOG});
    client->CreateInterface(CNPVPLeagueDlg::kIndex, false);
    Pump();
    EXPECT_EQ(Dlg<CNPVPLeagueDlg>(), nullptr);
}

TEST_F(LeagueTest, JoinFollowsTheStatusTheLevelAndThePeriods) {
    // outside both periods without events: nothing; withdraw outside them: nothing
    league->RequestJoin();
    league->RequestCancel();
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(BoxOf(league), nullptr);

    // Both periods lie ahead of the 15th. The notice runs from the start of the sign-up, 08:30, to
    // the end of the matches, 23:45, so it takes one time from each event.
    Period("PVP_LeagueReserve", 20, 8, 21, 9);
    Period("PVP_LeagueMatch", 21, 10, 22, 23);
    league->RequestJoin();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t9581/08:30 to 23:45"});

    // The status is checked before the periods: the same sign-up dates would otherwise have given
    // the notice above. It is set back to 0, or it would stop the following steps too.
    me->clStatus.siStatus = 32;
    league->RequestJoin();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t2455/t2455"});
    me->clStatus.siStatus = 0;

    // The event is changed in place instead of moving the clock. From the 1st to the 22nd, the
    // matches now include the 15th while the sign-up is still to come.
    events->GetEvent("PVP_LeagueMatch")->stStart.wDay = 1;  // the matches run now
    league->RequestJoin();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t9581/t9720"});

    // Now both periods are running, and joining goes on to the level check. A running sign-up
    // therefore comes before running matches.
    events->GetEvent("PVP_LeagueReserve")->stStart.wDay = 1;  // the sign-up runs now
    SetLevel(39);
    league->RequestJoin();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t9581/from 40"});
    EXPECT_EQ(BoxOf(league), nullptr);
    // The limit itself is high enough: 39 is refused and 40 gets the question.
    SetLevel(40);
    league->RequestJoin();
    ASSERT_NE(BoxOf(league), nullptr);
    EXPECT_STREQ(BoxOf(league)->GetRequest().szText, "t9596");
    // The box number picks the request, join or cancel, and an unknown 7 sends nothing.
    // RequestJoin itself had sent nothing up to here, so these two are all there is.
    league->RetMsgBox(true, CNPVPLeagueDlg::BOX_JOIN, nullptr, 0);
    league->RetMsgBox(true, CNPVPLeagueDlg::BOX_CANCEL, nullptr, 0);
    league->RetMsgBox(true, 7, nullptr, 0);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PVPLEAGUE_JOIN, GAMEMSG_REQUEST_PVPLEAGUE_CANCEL}));
    EXPECT_EQ(client->sent[0].size(), 5u);
}

// ---- the question desk ----

Buf QuestionPage(SI32 firstId, SI32 count) {
    // A page holds 20 questions: a state byte for each at the start, then the ids, the titles from
    // 100 at 48 bytes and the names from 1060 at 20 bytes, 100 + 20 * 48 = 1060. Unused entries
    // keep id 0, which ends the page for the reader.
    Buf body(kQuestionListBody, 0);
    for (SI32 i = 0; i < count && i < MAX_QNA_QUESTION; ++i) {
        // The states alternate between 0 and 1, so neighbouring rows must show different pictures,
        // frames 11 and 12.
        body[i] = i % 2;
        const SI32 id = firstId + i;
        std::memcpy(body.data() + kQuestionIdsAt + 4 * i, &id, 4);
        const std::string title = "Q" + std::to_string(id), name = "N" + std::to_string(id);
        // The copy leaves out the terminating zero; the zero-filled body supplies it as long as
        // the text is shorter than its field.
        std::memcpy(body.data() + 100 + 48 * i, title.c_str(), title.size());
        std::memcpy(body.data() + 1060 + 20 * i, name.c_str(), name.size());
    }
    return body;
}

TEST_F(EventDesksTest, TheMiniButtonAsksOrListsByLevelAndGMLevel) {
    auto* mini = Open<CNHelperMiniDlg>();
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->IsShown());
    EXPECT_EQ(mini->GetCloseButton(), nullptr);
    struct Case {
        // Level 50 or GM level 200 opens the list; below both the player asks instead. 49 with 199
        // is just under the two limits, and each of the other rows reaches one of them.
        SI32 level;
        SI16 gm;
        UI16 sent;
    };
    for (const Case& c : {Case{49, 199, GAMEMSG_REQUEST_QNA_ASKLEAVE}, Case{50, 0, GAMEMSG_REQUEST_QNA_QUESTIONLIST},
                          Case{10, 200, GAMEMSG_REQUEST_QNA_QUESTIONLIST}}) {
        client->sent.clear();
        SetLevel(c.level);
        me->SetGMLevel(c.gm);
        mini->OnEvent(EVENT_BUTTON_CLICKED, CNHelperMiniDlg::ID_BUTTON);
        EXPECT_EQ(SentTypes(), std::vector<UI16>{c.sent}) << c.level << " " << c.gm;
        EXPECT_EQ(client->sent[0].size(), 5u);
    }
    // not while a list is open
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(1, 1));
    client->sent.clear();
    mini->OnEvent(EVENT_BUTTON_CLICKED, CNHelperMiniDlg::ID_BUTTON);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(EventDesksTest, TheMiniButtonShowsInGameUnderItsSwitchAndOption) {
    auto* mini = Open<CNHelperMiniDlg>();
    ASSERT_NE(mini, nullptr);
    DialogClasses().Set(DLG_SOUNDONOFF, {[]() -> CDialogBase* { return new testsupport::RecordingSoundOnOff(); }, nullptr, nullptr});
    client->CreateInterface(DLG_SOUNDONOFF, false);
    auto* options = client->GetDialogAs<testsupport::RecordingSoundOnOff>(DLG_SOUNDONOFF);
    ASSERT_NE(options, nullptr);
    // Three things must hold for the button to show: the game is running, the switch is on and the
    // option doesn't hide it. They are changed one after the other, with an Action after each to
    // make the button look again.
    client->SetGameState(GAMESTATE_IN_GAME);
    mini->Action();
    EXPECT_FALSE(mini->IsShown());  // the switch is off
    client->SetCountrySwitch(Switch_Helper, true);
    mini->Action();
    EXPECT_TRUE(mini->IsShown());
    options->bHelperHidden = true;
    mini->Action();
    EXPECT_FALSE(mini->IsShown());
}

TEST_F(EventDesksTest, ListPagesAppendKeepTheirIdsAndStopAtAHundred) {
    // Ids 501 to 520 here and 601 to 620 in the next page. The gap between them shows that a row
    // keeps the id it came with and doesn't count on from the first one.
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(501, 20));
    auto* list = Dlg<CNHelperQuestionListDlg>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->GetControl(CNHelperQuestionListDlg::ID_GM_DELETE)->m_bShow);
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(601, 20));
    ASSERT_EQ(list->GetList()->GetRowCount(), 40);
    EXPECT_STREQ(list->GetList()->GetText(20, 0), "21");
    EXPECT_STREQ(list->GetList()->GetText(39, 0), "40");
    EXPECT_STREQ(list->GetList()->GetText(39, 1), "Q620");
    EXPECT_EQ(list->GetList()->GetItem(0, 0)->siImageFrame[0], 11);
    EXPECT_EQ(list->GetList()->GetItem(1, 0)->siImageFrame[0], 12);
    client->sent.clear();
    // Row 3 is 501 + 3 = 504 from the first page. Row 25 is the sixth of the second page, 601 + 5
    // = 606.
    for (SI16 row : {3, 25}) {
        Select(list->GetList(), row);
        list->OnEvent(EVENT_LISTBOX_SELECTION, CNHelperQuestionListDlg::ID_LIST);
    }
    // Taking a question uses the row selected last, so 606 goes out and not 504.
    list->OnEvent(EVENT_BUTTON_CLICKED, CNHelperQuestionListDlg::ID_ANSWER);
    const auto contents = Sent(GAMEMSG_REQUEST_QNA_QUESTIONCONTENTS);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(At<SI32>(contents[0], 0), 504);
    EXPECT_EQ(At<SI32>(contents[1], 0), 606);
    ASSERT_EQ(Sent(GAMEMSG_REQUEST_QNA_TAKEQUESTION).size(), 1u);
    EXPECT_EQ(At<SI32>(Sent(GAMEMSG_REQUEST_QNA_TAKEQUESTION)[0], 0), 606);

    // pages beyond a hundred questions are dropped; a page ends at its first id below 1
    for (SI32 p = 0; p < 4; ++p) Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(700 + 20 * p, 20));
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(900, 1));
    EXPECT_EQ(list->GetQuestionCount(), 100);
    EXPECT_EQ(list->GetList()->GetRowCount(), 100);

    me->SetGMLevel(101);
    // A page without questions adds no rows, but its arrival makes the list look at the GM level
    // again and show the delete button.
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(900, 0));
    EXPECT_TRUE(list->GetControl(CNHelperQuestionListDlg::ID_GM_DELETE)->m_bShow);
    client->sent.clear();
    Select(list->GetList(), 99);
    list->OnEvent(EVENT_BUTTON_CLICKED, CNHelperQuestionListDlg::ID_GM_DELETE);
    ASSERT_EQ(Sent(GAMEMSG_REQUEST_QUESTION_DELETE).size(), 1u);
    EXPECT_EQ(At<SI32>(Sent(GAMEMSG_REQUEST_QUESTION_DELETE)[0], 0), 759);  // the hundredth kept
}

TEST_F(EventDesksTest, TheDeskResultsOpenAndCloseTheQuestionWindow) {
    // Hands a general result straight to its handler and pumps, so the windows it opens or closes
    // are settled on return. The second value, 30206, stays fixed; the third and fourth carry the
    // result.
    auto value = [this](SI16 p1, SI16 p2) {
        sShort4 v;
        v.siFirst = 0, v.siSecond = 30206, v.siThird = p1, v.siFourth = p2;
        OperateGeneralResponseValue(client.get(), v);
        Pump();
    };
    // an open question of his own: the prompt that withdraws it, not the window
    ClearNotBuiltReached();
    value(0, 1);
    EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>(), nullptr);
    ASSERT_NE(Dlg<CNYesOrNoDlg>(), nullptr);
    EXPECT_EQ(Dlg<CNYesOrNoDlg>()->GetMode(), CNYesOrNoDlg::MODE_QUESTION_PENDING);
    // The fourth value tells the two cases apart: 1 brought the prompt, 0 opens the window in
    // question mode.
    value(0, 0);
    ASSERT_NE(Dlg<CNHelperQuestionOrAnswerDlg>(), nullptr);
    EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>()->GetMode(), CNHelperQuestionOrAnswerDlg::MODE_QUESTION);
    // a second 0/0 keeps the window open as it is
    CNHelperQuestionOrAnswerDlg* first = Dlg<CNHelperQuestionOrAnswerDlg>();
    value(0, 0);
    EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>(), first);
    for (SI16 p = 1; p <= 11; ++p) {
        // Results 3, 9 and 11 close the window. It is opened again before the next one, so that
        // each result meets an open window.
        if (!Dlg<CNHelperQuestionOrAnswerDlg>()) value(0, 0);
        value(p, 0);
        // The other results up to 11 must leave the window as it is.
        const bool closes = p == 3 || p == 9 || p == 11;
        EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>() == nullptr, closes) << p;
    }
}

TEST_F(EventDesksTest, AQuestionNeedsFourBytesOfTitleAndTextAndClosingSendsNothing) {
    client->CreateInterface(CNHelperQuestionOrAnswerDlg::kIndex, false);
    auto* q = Dlg<CNHelperQuestionOrAnswerDlg>();
    ASSERT_NE(q, nullptr);
    q->SetMode(CNHelperQuestionOrAnswerDlg::MODE_QUESTION);
    q->Get<CEditBox>(CNHelperQuestionOrAnswerDlg::ID_TITLE)->SetText("abc");
    // The long text shows that it can't make up for a title of three bytes.
    q->Get<CEditBox>(CNHelperQuestionOrAnswerDlg::ID_CONTENTS)->SetText(std::string(300, 'x').c_str());
    q->OnEvent(EVENT_BUTTON_CLICKED, CNHelperQuestionOrAnswerDlg::ID_SEND);
    EXPECT_TRUE(client->sent.empty());
    // Both fields now have exactly four bytes, the smallest that is let through.
    q->Get<CEditBox>(CNHelperQuestionOrAnswerDlg::ID_TITLE)->SetText("abcd");
    q->Get<CEditBox>(CNHelperQuestionOrAnswerDlg::ID_CONTENTS)->SetText("text");
    q->OnEvent(EVENT_BUTTON_CLICKED, CNHelperQuestionOrAnswerDlg::ID_SEND);
    // Zeroed before the texts go in, as the whole message is compared: the unused part of both
    // fields must go out as zeros.
    sMsgQnaQuestion expected{};
    std::memcpy(expected.szTitle, "abcd", 4);
    std::memcpy(expected.szText, "text", 4);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], testsupport::Message(GAMEMSG_REQUEST_QNA_QUESTION, Of(Raw(&expected, sizeof expected))));
    EXPECT_EQ(client->sent[0].size(), 2101u);
    client->sent.clear();
    // Control 0 closes the window. Unlike the Valentine dialog, this one tells the server nothing
    // on the way out.
    q->OnEvent(EVENT_BUTTON_CLICKED, 0);
    Pump();
    EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>(), nullptr);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(EventDesksTest, TheAnswerWindowTakesTheListsPlaceCountsDownAndGivesUp) {
    // Set before the window opens, so the ten minutes start from a known time.
    platform::SetFakeClock(5000);
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTIONLIST, QuestionPage(1, 1));
    ASSERT_NE(Dlg<CNHelperQuestionListDlg>(), nullptr);
    // The answer window takes its place from this list: centred on its middle, 100 + 400 / 2 =
    // 300, and level with its top at 50. The list must therefore still be open when the question
    // arrives.
    Dlg<CNHelperQuestionListDlg>()->SetRect(100, 50, 400, 300);
    sMsgQuestion m{};
    std::memcpy(m.szName, "Asker", 5);
    std::memcpy(m.szTitle, "Title", 5);
    m.siId = 77;
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTION, Raw(&m, sizeof m));
    Pump();
    EXPECT_EQ(Dlg<CNHelperQuestionListDlg>(), nullptr);
    auto* a = Dlg<CNHelperQuestionOrAnswerDlg>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetMode(), CNHelperQuestionOrAnswerDlg::MODE_ANSWER);
    EXPECT_EQ(a->m_siX, 100 + 200 - a->m_siWidth / 2);
    EXPECT_EQ(a->m_siY, 50);
    EXPECT_EQ(a->TextOf(CNHelperQuestionOrAnswerDlg::ID_TITLE), "Title");
    // a second 8157 is ignored
    m.siId = 88;
    Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_QUESTION, Raw(&m, sizeof m));
    // The window keeps the first asker. Were 88 taken over, the answer being written would go to
    // the wrong player.
    EXPECT_EQ(a->GetAskerId(), 77);

    a->Action();
    // This is the window's own title bar; the question's title is in the ID_TITLE control and goes
    // back unchanged with the answer.
    EXPECT_STREQ(a->m_szTitle, "600 seconds left");
    a->Get<CEditBox>(CNHelperQuestionOrAnswerDlg::ID_CONTENTS)->SetText("the answer");
    a->OnEvent(EVENT_BUTTON_CLICKED, CNHelperQuestionOrAnswerDlg::ID_SEND);
    const auto answers = Sent(GAMEMSG_REQUEST_QNA_ANSWER);
    ASSERT_EQ(answers.size(), 1u);
    sMsgQnaAnswer expected{};
    expected.siAskerId = 77;
    std::memcpy(expected.szTitle, "Title", 5);
    std::memcpy(expected.szText, "the answer", 10);
    EXPECT_EQ(answers[0], testsupport::Message(GAMEMSG_REQUEST_QNA_ANSWER, Of(Raw(&expected, sizeof expected))));
    // Four bytes more than a question's 2101, for the id of the asker in front of the title and
    // text.
    EXPECT_EQ(answers[0].size(), 2105u);

    client->sent.clear();
    // At exactly 600,000 ms the title reads 0, but the window stays. One millisecond more sends
    // the give-up and closes it, so the limit has to be passed, not just reached.
    platform::AdvanceFakeClock(600000);
    a->Action();
    EXPECT_STREQ(a->m_szTitle, "0 seconds left");
    EXPECT_TRUE(client->sent.empty());
    platform::AdvanceFakeClock(1);
    a->Action();
    Pump();
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_QNA_GIVEUP});
    EXPECT_EQ(Dlg<CNHelperQuestionOrAnswerDlg>(), nullptr);
}

TEST_F(EventDesksTest, TheAnswerReceivedRatesItsAnswererOnce) {
    // Full size and zero-filled, so the texts copied below without their terminators end properly.
    Buf body(kAnswerContentsAt + kQnaTextSize, 0);
    const SI32 answerer = 42;
    std::memcpy(body.data(), &answerer, 4);
    std::memcpy(body.data() + kAnswerNameAt, "Sage", 4);
    std::memcpy(body.data() + kAnswerTitleAt, "Re: hi", 6);
    std::memcpy(body.data() + kAnswerContentsAt, "Because.", 8);
    // The rating closes the window, so the same message can open a new one for the second button.
    for (const SI16 button : {CNHelperAnswerCompleteDlg::ID_SATISFIED, CNHelperAnswerCompleteDlg::ID_DISSATISFIED}) {
        client->sent.clear();
        Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_ANSWERCOMPLETE, body);
        auto* d = Dlg<CNHelperAnswerCompleteDlg>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetCloseButton(), nullptr);
        EXPECT_STREQ(d->m_szTitle, "from Sage");
        EXPECT_EQ(d->TextOf(CNHelperAnswerCompleteDlg::ID_TITLE), "Re: hi");
        EXPECT_EQ(d->TextOf(CNHelperAnswerCompleteDlg::ID_CONTENTS), "Because.");
        Buf other = body;
        // Changes the low byte of the id, 42 to 9, so a message that was taken over would show in
        // GetAnswererId.
        other[0] = 9;
        Deliver(BoxHandlerRows(), GAMEMSG_RESPONSE_QNA_ANSWERCOMPLETE, other);  // ignored while it is open
        EXPECT_EQ(d->GetAnswererId(), 42);
        d->OnEvent(EVENT_BUTTON_CLICKED, 0);  // no other control acts
        EXPECT_TRUE(client->sent.empty());
        d->OnEvent(EVENT_BUTTON_CLICKED, button);
        Pump();
        EXPECT_EQ(Dlg<CNHelperAnswerCompleteDlg>(), nullptr);
        // Satisfied is sent as 1 and dissatisfied as 0, ahead of the answerer's id.
        const SI32 rating = button == CNHelperAnswerCompleteDlg::ID_SATISFIED ? 1 : 0;
        ASSERT_EQ(Sent(GAMEMSG_REQUEST_QNA_RATING).size(), 1u);
        const sMsgQnaRating expected{rating, 42};
        EXPECT_EQ(client->sent[0], testsupport::Message(GAMEMSG_REQUEST_QNA_RATING, Of(Raw(&expected, sizeof expected))));
    }
}

// ---- the guild dungeon list's second form and the hunting-map request ----

class PlayMatchEventsTest : public EventDesksTest {
protected:
    // Builds one dungeon that is complete: map 40 with a name, a reward table entry and the item
    // it gives. The switch is set here, before a test opens a dialog.
    void SetUp() override {
        EventDesksTest::SetUp();
        malltest::WriteMallLayout(CNGuildDungeon2Dlg::Layout());
        malltest::WriteMallLayout(CNGuildHutmapRequestDlg::Layout());
        client->SetCountrySwitch(Switch_NewGuildHuntMapWar, true);
        table = client->Install(MainManagerMember<cltGuildDungeonItemInfo>(), new cltGuildDungeonItemInfo());
        auto* r = new cltGuildDungeonItem{};
        r->siKey = 40;
        r->siValue = 5010;
        // Gives the limits 0, 10, 20, 30, 40 and the amounts 1 to 5. A limit is the end of one
        // step and, plus one, the start of the next.
        for (SI32 j = 0; j < 5; ++j) r->siLimit[j] = 10 * j, r->siItem[j] = j + 1;
        // Stored at index 3 under key 40, so a lookup that took the map number for the index would
        // not find it.
        table->pclInfo[3] = r;
        AddItem(5010, 1);
        NameMap(40, "Den");
    }
    // The map table hands out its entries as const, and the cast lets the test write into them.
    // The index must name an existing map, as the result isn't checked; a name too long for the
    // field is cut.
    void NameMap(SI32 index, const char* name) {
        auto* info = const_cast<sMapInfo*>(maps->GetMapInfo(index));
        std::snprintf(info->szMapName, sizeof info->szMapName, "%s", name);
    }
    // Joins the cells of each row with a bar, so that a whole list compares as strings. A null
    // list gives no rows.
    static std::vector<std::string> Rows(const CListBox* list, SI16 columns) {
        std::vector<std::string> out;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) {
            std::string row;
            for (SI16 c = 0; c < columns; ++c) row += (c ? "|" : "") + std::string(list->GetText(r, c));
            out.push_back(row);
        }
        return out;
    }
    cltGuildDungeonItemInfo* table = nullptr;
};

TEST_F(PlayMatchEventsTest, TheSecondDungeonListAsksFillsAndShowsTheSelectedReward) {
    auto* d = Open<CNGuildDungeon2Dlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{testsupport::Message(GAMEMSG_REQUEST_GUILDDUNGEON_LIST, Of({0, 0, 0, 0}))});
    sGuildDungeonListAnswer list{};
    // The three indices 40, 0 and 77 give two rows, and the second shows an empty name and guild
    // with zeros for the amounts.
    list.siMapIndex[0] = 40, list.siMapIndex[1] = 0, list.siMapIndex[2] = 77;
    std::memcpy(list.szGuild[0], "Wolves", 6);
    // Five thousand million doesn't fit in 32 bits, so the money must stay 64 bits wide all the
    // way from the message to the text.
    list.siAmount[0] = 12, list.siMoney[0] = 5000000000LL;
    Deliver(GuildHandlerRows(), GAMEMSG_RESPONSE_GUILDDUNGEON_LIST, Raw(&list, sizeof list));
    EXPECT_EQ(Rows(d->GetDungeons(), 4), (std::vector<std::string>{"Den|Wolves|12|5000000000", "||0|0"}));

    Select(d->GetDungeons(), 0);
    d->OnEvent(EVENT_LISTBOX_SELECTION, CNGuildDungeon2Dlg::ID_DUNGEONS);
    // From the limits 0, 10, 20, 30, 40 a step runs from its limit plus one to the next limit, "1
    // ~ 10" and so on. The last has no next limit and stays open as "40 ~".
    EXPECT_EQ(Rows(d->GetTiers(), 2),
              (std::vector<std::string>{"1 ~ 10|1", "11 ~ 20|2", "21 ~ 30|3", "31 ~ 40|4", "40 ~|5"}));
    EXPECT_EQ(d->GetRewardItem(), 5010);
    EXPECT_EQ(d->TextOf(CNGuildDungeon2Dlg::ID_ITEMNAME), "Item");
    // a dungeon without a table entry empties the reward
    Select(d->GetDungeons(), 1);
    d->OnEvent(EVENT_LISTBOX_SELECTION, CNGuildDungeon2Dlg::ID_DUNGEONS);
    EXPECT_EQ(d->GetTiers()->GetRowCount(), 0);
    EXPECT_EQ(d->GetRewardItem(), 0);
    EXPECT_EQ(d->TextOf(CNGuildDungeon2Dlg::ID_ITEMNAME), "");
}

TEST_F(PlayMatchEventsTest, TheHuntMapRequestListsFlaggedMapsInOrderAndItsButtonsSendNothing) {
    NameMap(250, "Hollow");
    NameMap(12, "Cave");
    NameMap(13, "Plain");
    // Flagged in the order 250, 12, while the list must come out by map number, with Cave first.
    // Map 13 has a name but no flag and must not appear.
    for (SI32 m : {250, 12}) const_cast<sMapInfo*>(maps->GetMapInfo(m))->bGuildDungeon = 1;
    auto* d = Open<CNGuildHutmapRequestDlg>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->GetMaps()->GetCount(), 2);
    EXPECT_STREQ(d->GetMaps()->GetItemText(0), "Cave");
    // The map number is kept with the row, since the row's position says nothing about it.
    EXPECT_EQ(d->GetMaps()->GetItemData(1), 250);
    for (SI16 button : {CNGuildHutmapRequestDlg::ID_BUTTON1, CNGuildHutmapRequestDlg::ID_BUTTON2})
        d->OnEvent(EVENT_BUTTON_CLICKED, button);
    Pump();
    EXPECT_TRUE(client->sent.empty());
    // The two buttons leave the window open as well as sending nothing; ID_CLOSE is what ends it.
    EXPECT_EQ(Dlg<CNGuildHutmapRequestDlg>(), d);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNGuildHutmapRequestDlg::ID_CLOSE);
    Pump();
    EXPECT_EQ(Dlg<CNGuildHutmapRequestDlg>(), nullptr);
}

}  // namespace
