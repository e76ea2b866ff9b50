// The quest notice: the level-up's recommendation among the guide records, the notices without a
// warp, and the warp's checks, question and request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0100NoticeAnswers.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/quest/QuestInfoFixture.h"

namespace {

using namespace questtest;
using Notice = CNQuestNoticeDlg;
// the character status bit that forbids acting
constexpr SI32 kCannotAct = 32;

// Adds builders for guide records and quests on top of QuestInfoFixture. Tests start with a level
// 30 player, so quests asking for 1, 5 or 10 are within reach and those asking for 31 or 40 are
// not.
class QuestNoticeTest : public QuestInfoFixture {
protected:
    void SetUp() override {
        QuestInfoFixture::SetUp();
        Person().clIP.clCommon.siLevel = 30;
    }
    // While the dialog is open this gives back the same one, so its state carries over between
    // calls. After a deletion it would open a new one, which is why a test for absence asks
    // client->GetDialog.
    Notice* Dialog() { return client->OpenDialogAs<Notice>(DLG_QUESTNOTICE); }
    // A guide record whose destination map is its kind, so the test sees which one was chosen.
    void Guide(SI32 kind, SI16 type, SI16 order) {
        sSystemNPCInfo r{};
        r.siKind = kind;
        r.siQuestType = type;
        r.siGuideOrder = order;
        r.siFunctionText = 9201;
        r.siValue8 = 9101;
        r.siValue9 = 9102;
        r.siValue10 = static_cast<SI16>(kind);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on without the
        // record.
        ASSERT_TRUE(npcs->Add(&r));
    }
    // The first quest of the type, asking for the level (and a condition).
    void FirstQuest(SI16 type, SI32 unique, SI32 level, SI16 condition = 1, SI32 para = 0) {
        AddQuest(type, unique, 0, {level}, condition, para);
    }
    // Joins title and explanation with a bar so one comparison covers both. It looks the dialog up
    // without opening it and gives an empty string when there is none.
    std::string Texts() {
        Notice* n = client->GetDialogAs<Notice>(DLG_QUESTNOTICE);
        return n ? std::string(n->Control<CEditBox>(Notice::ID_TITLE)->GetText()) + "|" +
                       n->Control<CEditBox>(Notice::ID_EXPLAIN)->GetText()
                 : "";
    }
    bool GotoShown() { return Dialog()->Control<CButton>(Notice::ID_GOTO)->IsShown(); }
};

// Three records share order 1 but drop out: level 40 is too high, quest 301 is running and quest
// 401 waits for 101. That leaves orders 3, 2 and 2, and kOther was added before kRudolph. Once 101
// is cleared, kRoyalGuard's order 1 beats them.
TEST_F(QuestNoticeTest, TheSmallestOrderThatSuitsThePlayerWinsTheEarlierOnATie) {
    Guide(kDoctor, 1, 3);
    FirstQuest(1, 101, 10);
    Guide(kFreesia, 2, 1);
    FirstQuest(2, 201, 40);  // above the player's level
    Guide(kWaitingMan, 3, 1);
    FirstQuest(3, 301, 5);
    Person().clQuestInfo.clQuest[3].siCurQuestUnique = 301;  // already going
    Guide(kRoyalGuard, 4, 1);
    FirstQuest(4, 401, 5, 71, 101);  // asks quest 101 cleared first
    Guide(kOther, 6, 2);
    FirstQuest(6, 601, 5);
    Guide(kRudolph, 7, 2);  // as early an order, later in the table
    FirstQuest(7, 701, 5);
    Dialog()->ShowRecommendedQuest();
    ASSERT_NE(client->GetDialog(DLG_QUESTNOTICE), nullptr);
    EXPECT_EQ(Dialog()->GetDestinationMap(), kOther);
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(Texts(), "Notice title|Notice text");
    EXPECT_TRUE(GotoShown());
    Person().clQuestInfo.clQuest[1].siValue1 = 1;  // quest 101 cleared
    Dialog()->ShowRecommendedQuest();
    EXPECT_EQ(Dialog()->GetDestinationMap(), kRoyalGuard);
}

TEST_F(QuestNoticeTest, NothingToRecommendDeletesTheDialog) {
    Guide(kDoctor, 1, 1);
    FirstQuest(1, 101, 31);
    Dialog()->ShowRecommendedQuest();
    // Pending deletions are carried out here; the lookup has to come after it.
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_QUESTNOTICE), nullptr);
}

// One dialog goes through all three notices, so each call has to set the button's visibility
// itself and not rely on what the previous one left.
TEST_F(QuestNoticeTest, AMapNoticeHidesTheWarpThatALaterRecommendationShows) {
    Guide(kDoctor, 1, 1);
    FirstQuest(1, 101, 1);
    Dialog()->SetMapNotice(kDoctor, 0);
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_FALSE(GotoShown());
    EXPECT_EQ(Texts(), "Appeared|seen at ");
    Dialog()->ShowRecommendedQuest();
    EXPECT_TRUE(GotoShown());
    Dialog()->SetNoticeText(0, "T", "X");
    EXPECT_FALSE(GotoShown());
    EXPECT_EQ(Texts(), "T|X");
}

TEST_F(QuestNoticeTest, TheWarpAsksForTheDestinationAfterItsChecks) {
    Guide(kDoctor, 1, 1);
    FirstQuest(1, 101, 1);
    Dialog()->ShowRecommendedQuest();
    ASSERT_EQ(Dialog()->GetDestinationMap(), kDoctor);
    // a character that may not act
    me->clStatus.siStatus |= kCannotAct;
    Dialog()->OnGoto();
    EXPECT_EQ(Question(), nullptr);
    // The bit is cleared again so that the next refusal can come only from the missing ticket.
    me->clStatus.siStatus &= ~kCannotAct;
    // no ticket
    Dialog()->OnGoto();
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Warp|No ticket"});
    // a free warp, then a ticket
    Person().clBI.uiValue182[2] = 1;
    Dialog()->OnGoto();
    EXPECT_EQ(QuestionText(), "Free|go to the hill free?");
    // The free warp is taken back, so the next question depends on the ticket alone.
    Person().clBI.uiValue182[2] = 0;
    cltItem ticket;
    ticket.InitUnique(24000);
    ticket.siItemNum = 1;
    Person().clCharItem.clItem[20] = ticket;
    Dialog()->OnGoto();
    EXPECT_EQ(QuestionText(), "Warp|go to the hill?");
    const SI32 map = kDoctor;
    // The question carries the map as the four raw bytes of an SI32, the form RetMsgBox gets back
    // with the answer.
    EXPECT_EQ(QuestionData(), std::vector<UI8>(reinterpret_cast<const UI8*>(&map), reinterpret_cast<const UI8*>(&map) + 4));
}

TEST_F(QuestNoticeTest, AMapOutsideTheWorldMakesTheWarpDoNothing) {
    // The loop value goes into siValue10, the destination, while siKind stays kDoctor; 0 and 400
    // lie just outside the accepted maps.
    for (SI32 kind : {0, 400}) {
        sSystemNPCInfo r{};
        r.siKind = kDoctor;
        r.siQuestType = 1;
        r.siGuideOrder = 1;
        r.siFunctionText = 9201;
        r.siValue10 = static_cast<SI16>(kind);
        Dialog()->ShowNPCNotice(r);
        // With a free warp granted, a missing ticket can't be what keeps the dialog silent.
        Person().clBI.uiValue182[2] = 1;
        Dialog()->OnGoto();
        EXPECT_EQ(Question(), nullptr) << kind;
        EXPECT_TRUE(Notices().empty()) << kind;
    }
}

TEST_F(QuestNoticeTest, AConfirmedWarpSendsTheMapIndexWhenTheAnswerHoldsAWholeIndex) {
    const SI32 map = 77;
    UI8 data[4];
    std::memcpy(data, &map, 4);
    // Each of the three calls breaks one condition: three bytes instead of four, a declined
    // answer, and another question's code. None may send a request.
    Dialog()->RetMsgBox(true, Notice::MSGBOX_GOTO, data, 3);
    Dialog()->RetMsgBox(false, Notice::MSGBOX_GOTO, data, 4);
    Dialog()->RetMsgBox(true, 0, data, 4);
    EXPECT_TRUE(SentMessages(GAMEMSG_REQUEST_PAID_WARP).empty());
    Dialog()->RetMsgBox(true, Notice::MSGBOX_GOTO, data, 4);
    const auto sent = SentMessages(GAMEMSG_REQUEST_PAID_WARP);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<UI8>& m = sent[0];
    // The message is 29 bytes long, and its first two bytes hold that length, low byte first. The
    // third byte is taken from the message itself, so any value passes there; the size test guards
    // the read. Map 77 fills four bytes, and the remaining 20 must be zero.
    std::vector<UI8> expected = {29, 0, m.size() > 2 ? m[2] : UI8{0}, 0x97, 0x1A, 77, 0, 0, 0};
    expected.resize(29, 0);
    EXPECT_EQ(m, expected);
}

}  // namespace
