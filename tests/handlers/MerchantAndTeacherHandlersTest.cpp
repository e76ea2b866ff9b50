// The recommendation merchant's, teacher and pupil, greeting, NPC repair, quest text and making
// prompt answers: what each changes, shows, sends or asks of the dialogs not built yet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltQuestManager.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/support/RecordingDialogs.h"
#include "dialogs/entry/notices/CNMakeItemDlg.h"
#include "handlers/MakingHandlers.h"
#include "handlers/TradeHandlers.h"
#include "dialogs/entry/charstatus/CNChangeGreetingDlg.h"
#include "dialogs/social/masters/CNChildDlg.h"
#include "dialogs/social/masters/CNFatherDlg.h"
#include "dialogs/social/masters/CNMasterDlg.h"
#include "dialogs/trade/merchants/CNRPBaseDlg.h"
#include "dialogs/trade/npc/CNNPCRepairDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "graphics/PromptTicker.h"
#include "tests/handlers/HandlerFixture.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// SetUp gives this unique an item record named Sword, so messages about it have a name to show;
// 5099 below gets none and takes the path for items without a name.
constexpr SI32 kNamedItem = 5010;
constexpr SI32 kUnnamedItem = 5099;
constexpr SI16 kPicturedItem = 5000;  // picture 5

// Each test starts from a text table written for it, one named item, an empty prompt strip and an
// empty set of reached not-yet-built calls. A notice is compared as title and body joined by a
// slash: t1101/Sword x2 is text 1101 over format 6314 filled with the item's name and count.
class MerchantAndTeacherHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Adds one row with the same text in all five language columns, so the expected strings
        // hold whichever language the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Plain texts read as t and their key, so an expected string names the key the handler
        // must pick.
        for (int key : {1101, 1306, 1307, 1339, 6862, 6865, 6866, 10198, 10199}) text(key, "t" + std::to_string(key));
        // These texts are formats: their placeholders must agree in order and width with what the
        // handlers pass, so %I64d in 1290 takes a 64-bit amount.
        text(6314, "%s x%d");
        text(915, "#user# #item# #num# #fee# #level# #skill#");
        text(1336, "c%d");
        text(1337, "a%d b%d");
        text(1290, "paid %I64d");
        text(5760, "greeting of %s");
        // The file has to be complete before LoadTexts reads it; a row added to the string
        // afterwards would not reach the client.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        AddItem(kNamedItem, "Sword");
        // The prompt strip is a global that outlives one test, so it is emptied here and again in
        // TearDown; a leftover prompt would upset the counts of the next test.
        g_PromptMgr.Clear();
        ClearNotBuiltReached();
        merchantstest::WriteRPLayouts();
    }
    // The recommendation merchant's window (237), built when missing.
    CNRPBaseDlg* Recommender() { return client->OpenDialogAs<CNRPBaseDlg>(DLG_RPBASE); }
    static std::vector<std::string> Column(const CListBox* list, SI16 column) {
        std::vector<std::string> out;
        for (SI16 row = 0; row < list->GetRowCount(); ++row) out.emplace_back(list->GetText(row, column));
        return out;
    }
    void TearDown() override {
        g_PromptMgr.Clear();
        HandlerFixture::TearDown();
    }
    static bool Reached(const char* name) { return NotBuiltReached().count(name) > 0; }
};

// The points message 5211 carries a 16-bit success value, two filler bytes and the 32-bit points.
// The purchase answer 5213 carries points too, and they replace the shown number: 300 becomes 100,
// not 400 or 200.
TEST_F(MerchantAndTeacherHandlersTest, RecommendationPointsReachTheMerchantAndABoughtProductIsToldWhenTheNoticeIsOpen) {
    // a closed window takes nothing
    Dispatch(MsgBuilder(5211).I16(1).Zeros(2).I32(200));
    EXPECT_EQ(client->GetDialog(DLG_RPBASE), nullptr);
    CNRPBaseDlg* window = Recommender();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPoints(), 0);
    Dispatch(MsgBuilder(5211).I16(0).Zeros(2).I32(300));  // a failed ask shows no points
    EXPECT_EQ(window->GetPoints(), 0);
    Dispatch(MsgBuilder(5211).I16(1).Zeros(2).I32(300));
    EXPECT_EQ(window->GetPoints(), 300);
    EXPECT_STREQ(window->GetPointsBox()->GetText(), " 300 ");

    // the notice window closed: points only
    Dispatch(MsgBuilder(5213).I32(2).I32(100).I16(kNamedItem));
    EXPECT_EQ(window->GetPoints(), 100);
    EXPECT_EQ(Notify(), nullptr);

    client->CreateInterface(DLG_NOTIFYMSG, false);
    // Even with the notice window open, an item without a name gives no notice: the single entry
    // expected below comes from the named item sent next.
    Dispatch(MsgBuilder(5213).I32(2).I32(100).I16(kUnnamedItem));
    // the server's whole answer: the item's unique is its record's first field
    const std::vector<UI8> bought = sharedlayouts::RPBought(2, 100, kNamedItem, 2);
    Dispatch(MsgBuilder(5213).Raw(bought.data(), bought.size()));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1101/Sword x2"});

    // The four values land in the own character's counters in message order, and the negative one
    // is kept as it is.
    Dispatch(MsgBuilder(5217).I32(1).I32(2).I32(3).I32(-4));
    EXPECT_EQ(std::vector<SI32>(std::begin(me->siRecommendCounter), std::end(me->siRecommendCounter)),
              (std::vector<SI32>{1, 2, 3, -4}));
}

// An entry is a 20-byte name and a 16-bit value, 22 bytes in all. The entry with an empty name is
// dropped although its value is 9, while Bob's 0 and Cid's -4 are raised to 1.
TEST_F(MerchantAndTeacherHandlersTest, TheMerchantsListKeepsNamedEntriesWithAValueOfAtLeastOne) {
    MsgBuilder m(5215);
    m.Zeros(4).Text("Ann", 20).I16(5).Text("", 20).I16(9).Text("Bob", 20).I16(0).Text("Cid", 20).I16(-4);
    // Six blank entries bring the message to ten; having no name, they add no rows.
    m.Zeros(6 * 22);
    const std::vector<UI8> bytes = m.Bytes();
    sMsgRPListEntry entries[kRPListEntries] = {};
    // The reader returns the number kept and packs those entries to the front: Bob is third in the
    // message and ends up at index 1.
    ASSERT_EQ(ReadRecommendList(bytes.data(), entries), 3);
    EXPECT_STREQ(entries[0].szName, "Ann");
    EXPECT_EQ(entries[0].siValue, 5);
    EXPECT_STREQ(entries[1].szName, "Bob");
    EXPECT_EQ(entries[1].siValue, 1);
    EXPECT_EQ(entries[2].siValue, 1);
    CNRPBaseDlg* window = Recommender();
    ASSERT_NE(window, nullptr);
    Dispatch(m);
    EXPECT_EQ(Column(window->GetListPage()->GetList(), 0), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(Column(window->GetListPage()->GetList(), 1), (std::vector<std::string>{"5", "1", "1"}));
}

// The strip text comes from template 915, whose tags are replaced by the message's values: Ann,
// the name of item 5010, 3, 500, 40 and 7 give "Ann Sword 3 500 40 7". An item without a name
// leaves the strip empty.
TEST_F(MerchantAndTeacherHandlersTest, AMakingIsAnnouncedOnThePromptStripOnlyForANamedItem) {
    auto prompt = [](SI32 item) {
        MsgBuilder m(174);
        m.Text("Ann", 20).I16(static_cast<SI16>(item)).Zeros(2).I32(3).Zeros(4).I32(500).Zeros(4).I32(40).I32(7);
        return m;
    };
    Dispatch(prompt(kUnnamedItem));
    EXPECT_EQ(g_PromptMgr.GetCount(), 0);
    Dispatch(prompt(kNamedItem));
    ASSERT_EQ(g_PromptMgr.GetCount(), 1);
    const CPromptItem& shown = g_PromptMgr.Items().front();
    EXPECT_STREQ(shown.szText, "Ann Sword 3 500 40 7");
    EXPECT_STREQ(shown.szLink, "");
    EXPECT_EQ(shown.siRepeat, 1);
    EXPECT_EQ(shown.uiColor, 0xFAFAFAu);
    Dispatch(prompt(kNamedItem));  // the same prompt is held once
    EXPECT_EQ(g_PromptMgr.GetCount(), 1);
}

// Message 323 carries a whole item record and four 32-bit values, here 1, 2, 3 and 4000. Format
// 1948 takes the name, the count 2, the first value and the fourth divided by 1000, giving f=4;
// format 1949 takes the name of skill 2 and the third value, giving Smith 3.
TEST_F(MerchantAndTeacherHandlersTest, WhatTheMakingDialogMakesIsAcknowledgedFirst) {
    entrytest::WriteMakeItemLayout();
    // This table overwrites the file from SetUp and holds just the two formats needed here, so it
    // has to be loaded again.
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    for (const auto& [key, t] : {std::pair<int, std::string>{1948, "%s x%d a=%d f=%g"}, {1949, "; %s %d"}})
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    cltItem axe;
    axe.InitUnique(kPicturedItem);
    ASSERT_GT(items->AddItemInfo(5, 0, "Axe", 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &axe, 0, 0, nullptr, false, 0),
              0);
    auto* skills = client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    skills->AddSkill(2, 1, 0, "SK", "Smith", 30, 0, 0, 0, 0);
    // Unique and count are the item's first four bytes; zeros up to sizeof(cltItem) fill its other
    // fields, so the four values start right behind the record.
    Dispatch(MsgBuilder(323).I16(kPicturedItem).I16(2).Zeros(sizeof(cltItem) - 4).I32(1).I32(2).I32(3).I32(4000));
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(301).U8(0).Bytes());
    EXPECT_EQ(client->sent[0].size(), 6u);
    // the making dialog is built and shows the item with the four values
    auto* made = client->GetDialogAs<CNMakeItemDlg>(DLG_MAKEITEM);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTextBox()->GetText(), "Axe x2 a=1 f=4; Smith 3");
}

// Ten candidates follow four leading bytes, each with an id, a 20-byte name and 24 further bytes.
// Ids 0 and -1 mean no person and are left out, so 5 and 7 remain, and the record for 7 moves from
// the fourth place to the second.
TEST_F(MerchantAndTeacherHandlersTest, OnlyTeacherCandidatesWithAPersonAreAdded) {
    MsgBuilder m(208);
    m.Zeros(4);
    for (SI32 id : {5, 0, -1, 7, 0, 0, 0, 0, 0, 0}) m.I32(id).Text("T" + std::to_string(id), 20).Zeros(24);
    const std::vector<UI8> bytes = m.Bytes();
    UI8 out[kTeacherCandidates * kTeacherCandidateSize] = {};
    ASSERT_EQ(ReadTeacherCandidates(bytes.data(), out), 2);
    SI32 first = 0, second = 0;
    // The buffer is plain bytes, so the ids are copied out; reading them through a cast pointer
    // would ignore alignment.
    std::memcpy(&first, out, 4);
    std::memcpy(&second, out + kTeacherCandidateSize, 4);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(out + kTeacherCandidateSize + 4), "T7");
    Dispatch(m);
    EXPECT_EQ(client->GetDialog(DLG_FATHER), nullptr);  // only an open window is told
    client->CreateInterface(DLG_FATHER, false);
    auto* teacher = client->GetDialogAs<CNFatherDlg>(DLG_FATHER);
    ASSERT_NE(teacher, nullptr);
    Dispatch(m);
    EXPECT_EQ(teacher->GetList()->GetRowCount(), 0);  // the list follows on the next tick
    teacher->Action();
    EXPECT_EQ(Column(teacher->GetList(), 0), (std::vector<std::string>{"T5", "T7"}));
}

// The whole array is sent, but only record 1 is filled, and the empty record before it takes up no
// row. Ann therefore appears in row 0, and GetTeacher(0) gives her values, where 12 is the second
// argument of Set.
TEST_F(MerchantAndTeacherHandlersTest, APupilListReachesOnlyTheOpenPupilWindow) {
    std::vector<sTwoNames> list(kTeacherListEntries);
    list[1].Set(2, 12, 40, 3, 0, "acct", "Ann");
    MsgBuilder m(206);
    m.Raw(list.data(), list.size() * sizeof(sTwoNames));
    Dispatch(m);
    EXPECT_EQ(client->GetDialog(DLG_CHILD), nullptr);
    client->CreateInterface(DLG_CHILD, false);
    auto* pupil = client->GetDialogAs<CNChildDlg>(DLG_CHILD);
    ASSERT_NE(pupil, nullptr);
    Dispatch(m);
    pupil->Action();
    EXPECT_EQ(Column(pupil->GetList(), 0), std::vector<std::string>{"Ann"});
    EXPECT_EQ(pupil->GetTeacher(0).siValue2, 12);  // row r shows record r
}

// A value of 1 picks text 6865, while 0 and -7 both pick 6866: a negative result counts as failure
// just like zero.
TEST_F(MerchantAndTeacherHandlersTest, ARemovedPupilIsToldBySuccessOrFailure) {
    Dispatch(MsgBuilder(210).I32(1));
    Dispatch(MsgBuilder(210).I32(0));
    Dispatch(MsgBuilder(210).I32(-7));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6862/t6865", "t6862/t6866", "t6862/t6866"}));
}

// The leading 16-bit kind separates the cases: 0 is the own greeting, 1 a master's, and 2 is
// neither. A 20-byte name and a 133-byte text follow it.
TEST_F(MerchantAndTeacherHandlersTest, TheOwnGreetingIsKeptAndAMastersGoesToTheMasterDialog) {
    entrytest::WriteGreetingLayout();
    Dispatch(MsgBuilder(235).I16(0).Text("Hero", 20).Text("first", 133));
    EXPECT_EQ(client->GetDialog(DLG_CHANGEGREETING), nullptr);  // only an open greeting dialog is told
    client->CreateInterface(DLG_CHANGEGREETING, false);
    auto* greeting = client->GetDialogAs<CNChangeGreetingDlg>(DLG_CHANGEGREETING);
    ASSERT_NE(greeting, nullptr);
    // The text is longer than either place that keeps it: of 140 letters the edit box holds 128
    // and the person record 127, because its field also needs room for the terminator.
    Dispatch(MsgBuilder(235).I16(0).Text("Hero", 20).Text(std::string(140, 'g'), 133));
    EXPECT_EQ(std::string(greeting->GetGreetingBox()->GetText()), std::string(128, 'g'));
    EXPECT_EQ(std::string(Person().clBI.szText216), std::string(127, 'g'));  // cut to the record's field

    client->CreateInterface(DLG_MASTER, false);
    auto* masters = client->GetDialogAs<CNMasterDlg>(DLG_MASTER);
    ASSERT_NE(masters, nullptr);
    Dispatch(MsgBuilder(235).I16(1).Text("Ann", 20).Text("hello", 133));
    EXPECT_STREQ(masters->GetGreetingCaption()->GetText(), "greeting of Ann");
    EXPECT_STREQ(masters->GetGreeting()->GetText(), "hello");
    // A master's greeting must not spill into the own one, so the own box and the person record
    // are compared again.
    EXPECT_EQ(std::string(greeting->GetGreetingBox()->GetText()), std::string(128, 'g'));
    EXPECT_EQ(std::string(Person().clBI.szText216), std::string(127, 'g'));

    ClearNotBuiltReached();
    Dispatch(MsgBuilder(235).I16(2).Text("Ann", 20).Text("hello", 133));  // no such kind
    EXPECT_TRUE(NotBuiltReached().empty());
}

// Message 259 holds two 64-bit amounts and a 32-bit value; the second amount, -300, is shown
// without its sign as "paid 300". Message 313 holds the item, six filler bytes that bring the
// price to offset 8, and the 64-bit price.
TEST_F(MerchantAndTeacherHandlersTest, ARepairPaidAndTheRepairPriceReachTheNPCRepairWindowBuiltWhenMissing) {
    ASSERT_EQ(client->GetDialog(CNNPCRepairDlg::kIndex), nullptr);
    Dispatch(MsgBuilder(259).I64(1000).I64(-300).I32(16));
    auto* repair = dynamic_cast<CNNPCRepairDlg*>(client->GetDialog(CNNPCRepairDlg::kIndex));
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1307/paid 300"});
    EXPECT_TRUE(NotBuiltReached().empty());

    Dispatch(MsgBuilder(313).I16(kNamedItem).Zeros(6).I64(2500));
    // The unchanged pointer shows that the price message uses the window the payment built instead
    // of building another.
    EXPECT_EQ(client->GetDialog(CNNPCRepairDlg::kIndex), repair);
    EXPECT_EQ(repair->GetQuotedPrice(), 2500);
    Dispatch(MsgBuilder(313).I16(kUnnamedItem).Zeros(6).I64(99));  // no name: the price stays
    EXPECT_EQ(repair->GetQuotedPrice(), 2500);
}

// The lines keep a fixed order: the third value, then the first two together, then the line of the
// kind. 10, 0 and 5 with kind 1 give c5, a10 b0 and t10198. Kind 2 picks 10199 and kind 0 adds no
// line, so with all zeros the body is empty.
TEST_F(MerchantAndTeacherHandlersTest, ARewardSummaryJoinsTheLinesOfWhatWasGiven) {
    auto summary = [](SI32 a, SI32 b, SI32 c, UI8 kind) {
        MsgBuilder m(284);
        // Three values and 88 filler bytes put the quest unique at offset 100 and the kind behind
        // it; -1 names no quest.
        m.I32(a).I32(b).I32(c).Zeros(88).I32(-1).U8(kind);
        return m;
    };
    Dispatch(summary(10, 0, 5, 1));
    Dispatch(summary(0, 0, 0, 2));
    Dispatch(summary(0, 0, 0, 0));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1339/c5\r\na10 b0\r\nt10198", "t1339/t10199", "t1339/"}));

    // the quest texts are the quest manager's: without it nothing shows
    Dispatch(MsgBuilder(282).I16(1).Zeros(6).Zeros(16));
    Dispatch(MsgBuilder(283).Zeros(16).Zeros(sizeof(cltQuestReward)));
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT1), nullptr);
    EXPECT_EQ(Notices().size(), 3u);
}

// The quest record of 282 and 283 (unique, clear condition) gives the own character's condition
// text; 284 names the quest by its unique.
TEST_F(MerchantAndTeacherHandlersTest, QuestTextsComeFromTheQuestManager) {
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    auto text = [&texts](int key, const std::string& t) {
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    };
    for (int key : {1339, 1340, 1341}) text(key, "t" + std::to_string(key));
    text(3065, "reach %d");
    text(1433, "%s|%s");
    text(1338, "quest %s");
    testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    auto* quests = client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_CLIENT, 0));
    // A condition of kind 43 with the number 5, which format 3065 turns into "reach 5". Message
    // 282 below sends the same fields one by one, with two filler bytes after the kind.
    const cltQuestClearCondition reach{43, {}, 0, 5};
    ASSERT_TRUE(quests->AddQuest(3, 7, nullptr, reach, cltQuestReward{}, "Owl", nullptr));

    Dispatch(MsgBuilder(282).I16(3).Zeros(6).I32(7).I16(43).Zeros(2).I32(0).I32(5));
    auto* window = dynamic_cast<testsupport::HandlerErrorPrint<CNErrorPrint1Dlg>*>(client->GetDialog(DLG_ERRORPRINT1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->strTitle, "t1341");
    EXPECT_EQ(window->Text(), "reach 5");

    // The record says 9 where the added quest has 5, and the notice reads "reach 9": the unique
    // has to name a known quest, but the number comes from the message.
    Dispatch(MsgBuilder(283).I32(7).I16(43).Zeros(2).I32(0).I32(9).Zeros(sizeof(cltQuestReward)));
    Dispatch(MsgBuilder(283).I32(8).I16(43).Zeros(2).I32(0).I32(9).Zeros(sizeof(cltQuestReward)));  // no such quest
    Dispatch(MsgBuilder(284).Zeros(100).I32(7).U8(0));
    // Unlike 283, message 284 still shows its notice for an unknown quest, with an empty body, so
    // the four messages give three notices.
    Dispatch(MsgBuilder(284).Zeros(100).I32(8).U8(0));  // no name line
    const std::vector<std::string> shown = Notices();
    ASSERT_EQ(shown.size(), 3u);
    // Finding the text at position 0 checks its beginning alone; what follows the bar is left
    // open.
    EXPECT_EQ(shown[0].rfind("t1340/reach 9|", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1], "t1339/quest Owl");
    EXPECT_EQ(shown[2], "t1339/");

    // a record shorter than the unique and the clear condition gives no text
    UI8 record[kQuestRecordSize] = {7};
    std::memcpy(record + 4, &reach, sizeof reach);
    char out[64] = {};
    EXPECT_TRUE(QuestClearText(client.get(), record, kQuestRecordSize, out, sizeof out));
    EXPECT_FALSE(QuestClearText(client.get(), record, kQuestRecordSize - 1, out, sizeof out));
}

}  // namespace
