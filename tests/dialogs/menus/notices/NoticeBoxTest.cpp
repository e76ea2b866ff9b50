// The notice and confirm box: every kind's title, body and buttons, what its buttons send (whole
// records), the kinds that stay open, the exit countdown and the auto-close.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NSession.h"
#include "client/cltClient.h"
#include "client/frame/QuitRequest.h"
#include "common/map/cltMapManager.h"
#include "interface/CInterfaceMgr.h"

#include "common/characters/cltCharClient.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/menus/notices/NoticesFixture.h"

namespace noticestest {
namespace {

class NoticeBoxTest : public NoticesFixture {
protected:
    // Also usable when no box is open: after a box has been destroyed the tests call this and get
    // a new one. For that reason BoxOpen asks the client directly.
    CNNoticeBoxDlg* Box() { return Dlg<CNNoticeBoxDlg>(CNNoticeBoxDlg::kIndex); }
    CNNoticeBoxDlg* Open(SI32 kind) {
        CNNoticeBoxDlg* box = Box();
        box->Open(kind);
        return box;
    }
    // "x,width label" of a shown button, "-" of a hidden one.
    static std::string Place(const CButton* b) {
        // Position, width and label are joined in one string, so one comparison covers all three:
        // "53,72 t3887" is a button at x 53, 72 wide, with text 3887.
        if (!b->IsShown()) return "-";
        return std::to_string(b->m_siX) + "," + std::to_string(b->m_siWidth) + " " + b->GetStoredText();
    }
    // The notify window's title and text.
    std::string Shown() {
        auto* notify = Dlg<CNNotifyMsgDlg>(CNNotifyMsgDlg::kIndex);
        return std::string(notify->m_szTitle) + "/" + notify->GetBody()->GetText();
    }
    bool BoxOpen() { return client->GetDialog(CNNoticeBoxDlg::kIndex) != nullptr; }
    // Control 4 is OK, 5 is cancel and 0 is the close button. The queued deletes run at once, so a
    // box pointer taken before the press may dangle after it.
    void Press(SI32 control) {
        Box()->OnEvent(0, control);
        DeleteQueued();
    }
    void DeleteQueued() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // The game link up (an established session) or closed.
    void Link(bool up) {
        // The network is set up only while the pool is empty, so Link can be called again and
        // again within a test and changes just the state.
        if (client->Whole().GetNetPool().GetCount() == 0) client->InitNetwork();
        NSession* game = client->Whole().GetNetPool().GetSession(cltClient::kGameLinkIndex);
        // A failed ASSERT in a helper leaves the helper only; the test itself would run on with
        // the link unchanged.
        ASSERT_NE(game, nullptr);
        game->SetState(up ? SESSION_STATE_ESTABLISHED : SESSION_STATE_NONE);
    }
};

TEST_F(NoticeBoxTest, EveryKindSetsItsTitleBodyAndButtons) {
    struct Case {
        SI32 kind;
        const char* title;
        const char* body;
        const char* ok;
        const char* cancel;
    };
    // Two buttons stand at 53 and 153, a single one midway at 103. Longer labels get wider
    // buttons, which start further left for OK (33,102) and keep x 153 for cancel (153,92).
    const char* kPair[2] = {"53,72 t3887", "153,72 t3888"};
    const char* kSingle = "103,72 t3889";
    const Case cases[] = {
        {1, "t2273", "t5722", kPair[0], kPair[1]},
        {2, "t836", "t5731", kSingle, "-"},
        {3, "t3168", "20 s", "88,102 t5744", "-"},
        {4, "t3420", "t6630", kPair[0], kPair[1]},
        {5, "t2273", "t6707", kPair[0], kPair[1]},
        {6, "t6990", "t6991", kPair[0], kPair[1]},
        {7, "t4155", "t7064", kPair[0], kPair[1]},
        {9, "t4155", "t7064", kPair[0], kPair[1]},
        {10, "t4155", "t7065", kPair[0], kPair[1]},
        {12, "t4155", "t7065", kPair[0], kPair[1]},
        {13, "t3308", "", kPair[0], kPair[1]},
        {14, "t10032", "Rival asks", "53,72 t10022", "153,72 t10024"},
        {15, "", "t10047", "53,72 t1928", "153,72 t10048"},
        {16, "t7205", "t7206", kSingle, "-"},
        {17, "t7541", "Hall for 1500", "53,72 t7542", "153,92 t7543"},
        {18, "t5579", "t7162", "33,102 t7163", "153,92 t7164"},
        {20, "t5579", "t7566", kSingle, "-"},
        {21, "t7568", "t7567", kSingle, "-"},
        {22, "t7205", "t7207", kSingle, "-"},
        {23, "t5579", "t7210", "33,102 t3887", "153,92 t3888"},
        {24, "", "t7211", kSingle, "-"},
        {25, "", "t7212", kSingle, "-"},
        {27, "", "t7214", kSingle, "-"},
        {29, "", "t10047", "53,72 t1928", "153,72 t10048"},
        {31, "t8874", "", "33,102 t4430", "153,92 t4431"},
        {32, "t9569", "", "33,102 t4430", "153,92 t4431"},
        {33, "t2273", "\x20\xC1\xA6\xC0\xDA\xB8\xAE\xBF\xA1\xBC\xAD\x20\xBA\xCE\xC8\xB0\x20\xC7\xCF\xBD\xC3\xB0\xDA"
                      "\xBD\xC0\xB4\xCF\xB1\xEE\x3F",
         kPair[0], kPair[1]},
    };
    // Kind 17 puts the map's name and the fee into its body: map 158 named "Hall" with a fee of
    // 1500 reads "Hall for 1500".
    std::strcpy(const_cast<sMapInfo*>(maps->GetMapInfo(158))->szMapName, "Hall");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CNNoticeBoxDlg* box = Box();
        // The values are given before Open because Open composes the body from them, as in "Rival
        // asks" for kind 14.
        box->SetRequester(9, "Rival");
        box->SetWarpFee(158, 1500);
        box->Open(14);  // a kind with other labels and texts first
        box->Open(c.kind);
        // Kinds 15, 24, 25, 27 and 29 expect an empty title, which holds only if the one left by
        // kind 14 is cleared.
        EXPECT_STREQ(box->m_szTitle, c.title);
        EXPECT_STREQ(box->GetBody()->GetText(), c.body);
        EXPECT_EQ(Place(box->GetOk()), c.ok);
        EXPECT_EQ(Place(box->GetCancel()), c.cancel);
    }
}

TEST_F(NoticeBoxTest, KindsWithoutATableRowClearTheTitleHideTheButtonsAndKeepTheBody) {
    for (SI32 kind : {0, 19, 28, 30, 34}) {
        SCOPED_TRACE(kind);
        // Kind 2 comes first to leave a title, a visible button and the body "t5731"; otherwise
        // cleared and kept could not be told apart.
        CNNoticeBoxDlg* box = Open(2);
        box->Open(kind);
        EXPECT_STREQ(box->m_szTitle, "");
        EXPECT_STREQ(box->GetBody()->GetText(), "t5731");
        EXPECT_FALSE(box->GetOk()->IsShown());
        EXPECT_FALSE(box->GetCancel()->IsShown());
    }
    // The kept body belongs to the box object, so it is gone once the box is destroyed.
    client->DestroyInterface(Box());
    Open(34);  // a new box has an empty body
    EXPECT_STREQ(Box()->GetBody()->GetText(), "");
}

TEST_F(NoticeBoxTest, KindOneSaysWhereTheMapHasAMotherMap) {
    sMapInfoColumns columns{};
    columns.siMapType = 1;
    // A parent of 3 on the player's map switches the body of kind 1 from text 5722 to 7828.
    columns.siParent = 3;
    maps->SetMapInfo(kMapIndex, columns);
    EXPECT_STREQ(Open(1)->GetBody()->GetText(), "t7828");
}

// The buttons' requests, byte for byte, and whether the box stays open after them.
TEST_F(NoticeBoxTest, ButtonsSendTheirRequests) {
    using testsupport::Message;
    struct Case {
        const char* what;
        SI32 kind;
        SI32 control;
        // The whole body is compared, padding included. For kind 17, four zero bytes after the map
        // number bring the 64-bit fee to offset 8, and the zeros after the single byte fill the
        // record up to 24.
        std::vector<UI8> sent;  // empty: nothing
        bool staysOpen;
    };
    // Its two bytes differ, so a swapped or truncated id would show in the comparison.
    const SI16 id = 0x1234;
    // The numbers come from the setters in the loop: 9 is the requester, 158 and 1500 the warp, 44
    // the target, 77 the mission quest. The reply of kind 28 sends 22 before 11, the reverse of
    // the order in SetReplyData, and leaves the 33 out. Closing kinds 14 and 31 sends the same
    // record as refusing them, while closing kind 3 sends nothing.
    const Case cases[] = {
        {"kind 1 revives", 1, 4, Message(7225, Bytes().Put<SI16>(id).Put<SI16>(1).Put<SI16>(1)), false},
        {"kind 5 revives with the item", 5, 4, Message(7227, Bytes().Put<SI16>(id).Put<SI16>(1).Put<SI16>(1)), false},
        {"kind 33 revives in place", 33, 4, Message(7227, Bytes().Put<SI16>(id).Put<SI16>(1).Put<SI16>(2)), false},
        {"kind 4 closes the shop", 4, 4, Message(7008, Bytes().Put<SI16>(100)), false},
        {"kind 6 at level 10", 6, 4, Message(6806, Bytes().Put<SI16>(1)), false},
        {"kind 8 village lord", 8, 4, Message(7706, Bytes().Put<SI32>(1).Put<SI32>(1)), false},
        {"kind 12 tile lord", 12, 4, Message(7706, Bytes().Put<SI32>(2).Put<SI32>(0)), false},
        {"kind 13 bonus money", 13, 4, Message(7707, Bytes().Zero(1)), false},
        {"kind 14 accepts", 14, 4, Message(201, Bytes().Put<SI32>(9).Put<UI8>(1).Put<UI8>(1).Zero(2)), false},
        {"kind 14 refuses", 14, 5, Message(201, Bytes().Put<SI32>(9).Put<UI8>(1).Put<UI8>(2).Zero(2)), false},
        {"kind 14 closed refuses", 14, 0, Message(201, Bytes().Put<SI32>(9).Put<UI8>(1).Put<UI8>(2).Zero(2)), false},
        {"kind 17 pays", 17, 4,
         Message(6807, Bytes().Put<SI32>(158).Zero(4).Put<SI64>(1500).Put<UI8>(0).Zero(3).Zero(4)), false},
        {"kind 17 with the pass item", 17, 5,
         Message(6807, Bytes().Put<SI32>(158).Zero(4).Put<SI64>(0).Put<UI8>(0).Zero(3).Zero(4)), false},
        {"kind 28 cancel replies", 28, 5, Message(7961, Bytes().Put<UI8>(1).Zero(3).Put<SI32>(22).Put<SI32>(11)), true},
        {"kind 28 ok", 28, 4, {}, true},
        {"kind 31 takes", 31, 4, Message(7912, Bytes().Put<SI32>(77)), false},
        {"kind 31 refuses", 31, 5, Message(7913, Bytes().Put<SI32>(77)), false},
        {"kind 31 closed refuses", 31, 0, Message(7913, Bytes().Put<SI32>(77)), false},
        {"kind 32 accepts", 32, 4, Message(8138, Bytes().Put<SI16>(6).Zero(2).Put<SI32>(44)), false},
        {"kind 32 cancel", 32, 5, {}, false},
        {"kind 3 closed", 3, 0, {}, false},
        {"kind 16 only closes", 16, 4, {}, false},
        {"kind 2 goes back to the login", 2, 4, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is set up again for each case, since a press can use it up: refusing kind 31
        // clears the mission quest that the next case would need.
        client->sent.clear();
        client->siMyCharUnique = id;
        // Without this flag kinds 1 and 5 send nothing and stay open.
        client->bReviveAsked = true;
        SetLevel(10);
        // Enough for the fee of 1500 in kind 17 and for the money check of kind 13, which turns
        // 999 away.
        Person().clIP.siMoney = 2000;
        Person().clCharItem.clItem[20].InitUnique(24000);
        Person().clCharItem.clItem[20].siItemNum = 1;
        Person().clQuestInfo.clMissionQuestInfo.siUnique = 77;
        CNNoticeBoxDlg* box = Box();
        box->SetRequester(9, "Rival");
        box->SetWarpFee(158, 1500);
        box->SetReplyData(1, 11, 22, 33);
        box->SetTargetId(44);
        box->Open(c.kind);
        Press(c.control);
        // An empty record means that no packet at all may go out, which is a stricter check than
        // comparing the last one.
        if (c.sent.empty()) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(LastSent(), c.sent);
        EXPECT_EQ(BoxOpen(), c.staysOpen);
        // A box that stays open, as with kind 28, is removed so that the next case starts with a
        // new one.
        if (BoxOpen()) client->DestroyInterface(Box());
    }
    // The state is read after the loop, so it is the last case, kind 2, that has to leave the
    // client connecting to the login again.
    EXPECT_EQ(client->clUserState.load(), static_cast<UI32>(cltClient::USERSTATE_FRONT_CONNECTING));
    // refusing the mission quest also clears it
    Open(31);
    Press(5);
    // The last round had set the quest to 77, so the 0 comes from this refusal.
    EXPECT_EQ(Person().clQuestInfo.clMissionQuestInfo.siUnique, 0);
}

TEST_F(NoticeBoxTest, ExitAsksTheServerWhileItAnswersAndQuitsOtherwise) {
    Link(true);
    client->CurrentClock = 100000;
    client->uiFrame = 5;
    // At clock 100000 this answer is 5000 old, which still counts as a server that answers, so the
    // exit goes out as request 107. One step older, at 94999, the client sets its own quit time
    // and sends nothing.
    client->uiLastServerAnswer = 95000;
    // The quit time is a global, so it is zeroed before the check and again at the end, or it
    // would carry over into other tests.
    QuitRequestTime.store(0);
    Open(3)->ExitGame();
    EXPECT_EQ(LastSent(), Message(107, Bytes()));
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    client->sent.clear();
    client->uiLastServerAnswer = 94999;
    // Carries out what the first exit queued, so that the second one begins with a box of its own.
    DeleteQueued();
    Open(3)->ExitGame();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_NE(QuitRequestTime.load(), 0u);
    QuitRequestTime.store(0);
}

TEST_F(NoticeBoxTest, TheCountdownShowsTwentyAndExitsAfterTwentyOnePasses) {
    Link(true);
    client->uiFrame = 1;
    CNNoticeBoxDlg* box = Open(3);
    EXPECT_STREQ(box->GetBody()->GetText(), "20 s");
    // The passes are called by hand below, so the test does not wait for this interval.
    EXPECT_EQ(box->m_uiActionInterval, 1000u);
    for (SI32 pass = 1; pass <= 20; ++pass) {
        box->Action();
        ASSERT_TRUE(client->sent.empty()) << pass;
    }
    // Twenty passes lower the text from 20 to 1, which is nineteen steps, so one pass goes by
    // without lowering it. The request goes out on the pass after "1 s".
    EXPECT_STREQ(box->GetBody()->GetText(), "1 s");
    box->Action();
    EXPECT_EQ(LastSent(), Message(107, Bytes()));
    DeleteQueued();
    EXPECT_FALSE(BoxOpen());
    // the close button in between cancels the exit
    client->sent.clear();
    // One pass is made first, so the close button is pressed on a countdown already running.
    Open(3)->Action();
    Press(0);
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(client->sent.empty());
}

// Once the server has closed the link (a stopped server saves its persons first) the countdown has
// nothing to wait for, and no request goes out on the closed link: the client quits at once,
// whether the link closes during the countdown or before its end, with a game message still fresh.
TEST_F(NoticeBoxTest, AClosedLinkEndsTheCountdownAtOnceWithoutARequest) {
    client->CurrentClock = 100000;
    client->uiFrame = 5;
    // The last answer is only 1000 old, well within the 5000 that count as answering. With the
    // link up this would send the request, so the closed link alone makes the difference.
    client->uiLastServerAnswer = 99000;
    // 0 closes the link before any pass, 3 in the middle, and 20 just before the pass that would
    // send the request.
    for (SI32 passesUp : {0, 3, 20}) {
        SCOPED_TRACE(passesUp);
        // The round before left the link closed, so it is opened again first.
        Link(true);
        QuitRequestTime.store(0);
        client->sent.clear();
        CNNoticeBoxDlg* box = Open(3);
        for (SI32 pass = 0; pass < passesUp; ++pass) box->Action();
        ASSERT_EQ(QuitRequestTime.load(), 0u);
        Link(false);
        box->Action();
        EXPECT_TRUE(client->sent.empty());
        // The quit time is the client's clock at that pass, which shows that the quit was asked
        // for at once and not at the end of the countdown.
        EXPECT_EQ(QuitRequestTime.load(), 100000u);
        DeleteQueued();
        EXPECT_FALSE(BoxOpen());
    }
    // its button asks the same way
    QuitRequestTime.store(0);
    // The link is still down from the last round, so OK takes the same way out.
    Open(3);
    Press(4);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(QuitRequestTime.load(), 100000u);
    QuitRequestTime.store(0);
}

TEST_F(NoticeBoxTest, RefusalsKeepTheBoxOrShowTheirNotice) {
    // With no revival asked for, OK on kinds 1 and 5 sends nothing and the box stays.
    client->bReviveAsked = false;
    for (SI32 kind : {1, 5}) {
        Open(kind);
        Press(4);
        EXPECT_TRUE(BoxOpen()) << kind;
    }
    EXPECT_TRUE(client->sent.empty());
    Open(5);
    Press(5);  // CANCEL of kind 5 asks again as kind 1
    // Cancel keeps the box but turns it into kind 1, so the player is asked again without the
    // item.
    EXPECT_EQ(Box()->GetKind(), 1);
    // One below the 1000 needed: kind 13 stays open and the reason appears in the notify window.
    Person().clIP.siMoney = 999;
    Open(13);
    Press(4);
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(Shown(), "t5614/t1178");
    Person().clIP.siMoney = 1000;
    // The fee is one more than the 1000 the player has. Unlike kind 13, kind 17 closes its box
    // when it refuses, so the check after it expects no box.
    Box()->SetWarpFee(158, 1001);
    Open(17);
    Press(4);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Shown(), "t7538/t7540");
    Open(17);
    Press(5);  // no pass item
    // Both refusals of kind 17 share the title 7538; the text tells too little money (7540) from
    // no pass item (7539).
    EXPECT_EQ(Shown(), "t7538/t7539");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(NoticeBoxTest, AutoCloseCountsFromItsOwnCallAfterOpen) {
    client->CurrentClock = 50000;
    CNNoticeBoxDlg* box = Open(32);
    // The delay is in seconds and the clock in milliseconds: 50000 plus 10 seconds is 60000. At
    // 59999 the box is still open, and at exactly 60000 it closes.
    box->SetAutoClose(10);
    client->CurrentClock = 59999;
    box->Action();
    DeleteQueued();
    EXPECT_TRUE(BoxOpen());
    client->CurrentClock = 60000;
    box->Action();
    DeleteQueued();
    EXPECT_FALSE(BoxOpen());
    // asked for before Open, it never closes the box
    box = Box();
    box->SetAutoClose(10);
    box->Open(32);
    // Far beyond 70000, where the ten seconds would have ended had the call before Open counted.
    client->CurrentClock = 200000;
    box->Action();
    DeleteQueued();
    EXPECT_TRUE(BoxOpen());
}

TEST_F(NoticeBoxTest, TheDeathNoticeAndTheRequesterReachTheBox) {
    Box()->SetRequester(9, "Rival");
    Open(14);
    EXPECT_STREQ(Box()->GetBody()->GetText(), "Rival asks");
    // The death notice reuses the box already open, so the request of kind 14 gives way to kind 1.
    client->OpenDeathNotice();
    EXPECT_EQ(Box()->GetKind(), 1);
}

}  // namespace
}  // namespace noticestest
