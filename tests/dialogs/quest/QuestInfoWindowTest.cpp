// The quest information window: its tabs and closing, the all-quests guide's lists and layout, and
// the going-quests page's rows, refresh, explanations, continue and give-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/FixedText.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/quest/CNQuestInfoGoingQuestDlg.h"
#include "dialogs/quest/quest/CNQuestInfoParentDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CScrollBar.h"
#include "platform/Clock.h"
#include "tests/dialogs/quest/QuestInfoFixture.h"

namespace {

using namespace questtest;
using Window = CNQuestInfoParentDlg;
using GoingPage = CNQuestInfoGoingQuestDlg;
using All = CNQuestInfoAllQuestDlg;
using Sends = std::vector<std::pair<UI16, size_t>>;

// Drives the window through its own events and message box answers, and reads the results from its
// controls and from the client's recorded messages.
class QuestInfoWindowTest : public QuestInfoFixture {
protected:
    void TearDown() override {
        // The fake clock is global, so it is cleared after each test, including those that did not
        // set it; otherwise the next test would run on a stopped clock.
        platform::ClearFakeClock();
        QuestInfoFixture::TearDown();
    }
    // Hides the base fixture's Open template. It is meant for a closed window, since creating an
    // open one closes it.
    Window* Open() {
        client->CreateInterface(Window::kIndex, false);
        return client->GetDialogAs<Window>(Window::kIndex);
    }
    GoingPage* Page() {
        Window* w = client->GetDialogAs<Window>(Window::kIndex);
        // Opens the window just when it is missing, because a second create would close it. List,
        // RowTypes, Select and Explain go through here, so they may open the window as a side
        // effect.
        if (!w) w = Open();
        return w ? w->GetGoingPage() : nullptr;
    }
    CListBox* List() { return Page()->Control<CListBox>(GoingPage::ID_LIST); }
    // The rows' types from top to bottom: 0 is the word quest, 44 to 46 are the daily quests, and
    // other values are ordinary quest types.
    std::vector<SI32> RowTypes() {
        std::vector<SI32> out;
        for (SI32 r = 0; r < List()->GetRowCount(); ++r) out.push_back(Page()->GetRowType(r));
        return out;
    }
    // The third daily quest: gather 10 herbs, 4 so far; its reward 50 experience and 2 gold.
    void GatherQuest(UI8 hidden) {
        // Fills the record by byte offset: item at 0, needed at 4, reward at 8, its count at 12,
        // experience at 16, seconds at 36, count at 40 and the hidden flag at 48. The bytes
        // between keep their values. A change to the record's layout has to be followed here.
        auto* r = reinterpret_cast<UI8*>(static_cast<void*>(&Person().clDailyQuest3));
        const SI32 item = kHerb, needed = 10, reward = kGold, exp = 50, seconds = 300;
        const SI16 count = 4, rewardCount = 2;
        std::memcpy(r, &item, 4);
        std::memcpy(r + 4, &needed, 4);
        std::memcpy(r + 8, &reward, 4);
        std::memcpy(r + 12, &rewardCount, 2);
        std::memcpy(r + 16, &exp, 4);
        std::memcpy(r + 36, &seconds, 4);
        std::memcpy(r + 40, &count, 2);
        // With 1 the row reads "all Herb 4/10" in colour 255; with 0 it reads "three Herb 4/10
        // 300", which includes the seconds.
        r[48] = hidden;
    }
    void Select(SI32 row) {
        List()->SetSelectIndex(static_cast<SI16>(row));
        // The page is given the list's event by hand, so that it explains the row just selected.
        Page()->OnEvent(24, GoingPage::ID_LIST);
    }
    const char* Explain() { return Page()->Control<CEditBox>(GoingPage::ID_EXPLAIN)->GetText(); }
    static std::vector<UI8> TypeData(SI32 type, size_t size = 4) {
        // The type is copied into four bytes before the resize, so a short size cuts a valid value
        // and the copy cannot run past the end: TypeData(5, 1) is the single byte 5.
        std::vector<UI8> d(4);
        std::memcpy(d.data(), &type, 4);
        d.resize(size);
        return d;
    }
    void AnswerGiveUp(std::vector<UI8> data) {
        // Answers yes straight to the window, without a message box, so the window has to be open.
        // Empty data is passed as a null pointer with length 0.
        client->GetDialogAs<Window>(Window::kIndex)
            ->RetMsgBox(true, GoingPage::MSGBOX_GIVEUP, data.empty() ? nullptr : data.data(), static_cast<SI16>(data.size()));
    }
};

// ---- the window ----

TEST_F(QuestInfoWindowTest, OpeningShowsTheGoingTabBuildsBothPagesAndReportsTheOpening) {
    Window* w = Open();
    ASSERT_NE(w, nullptr);
    // Comparing the whole list also proves that the opening is reported once and not once per
    // page.
    EXPECT_EQ(conditions, std::vector<SI32>{Window::kOpenCondition});
    ASSERT_NE(w->GetGoingPage(), nullptr);
    ASSERT_NE(w->GetAllPage(), nullptr);
    // Checks both tabs and both pages together, so a tab that is highlighted without its page
    // being shown fails too.
    auto tabs = [&](bool goingCurrent) {
        CButton* going = w->Control<CButton>(Window::ID_GOING_TAB);
        CButton* all = w->Control<CButton>(Window::ID_ALL_TAB);
        CButton* current = goingCurrent ? going : all;
        CButton* other = goingCurrent ? all : going;
        EXPECT_EQ(current->m_uiTextColor, InterfaceRGB(50, 60, 85));
        EXPECT_EQ(current->m_siFontWeight, 700);
        EXPECT_EQ(other->m_uiTextColor, InterfaceRGB(140, 150, 180));
        EXPECT_EQ(other->m_siFontWeight, 400);
        EXPECT_EQ(w->GetGoingPage()->IsShown(), goingCurrent);
        EXPECT_EQ(w->GetAllPage()->IsShown(), !goingCurrent);
    };
    tabs(true);
    w->OnEvent(EVENT_BUTTON_CLICKED, Window::ID_ALL_TAB);
    tabs(false);
    w->OnEvent(EVENT_BUTTON_CLICKED, Window::ID_GOING_TAB);
    tabs(true);
}

TEST_F(QuestInfoWindowTest, OkTheCloseButtonAndASecondOpenDeleteTheWindow) {
    // The three ways are the OK button, the close button with id 0, and -1 for creating the window
    // a second time. The cast gives the values one type, which the braced list needs.
    for (SI32 way : {SI32{Window::ID_OK}, 0, -1}) {
        Window* w = Open();
        ASSERT_NE(w, nullptr) << way;
        if (way < 0) client->CreateInterface(Window::kIndex, false);
        else w->OnEvent(EVENT_BUTTON_CLICKED, way);
        // The closing is postponed until here; without this call the window would still be found,
        // and the next round would start with it open.
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(Window::kIndex), nullptr) << way;
    }
}

// ---- the all-quests page ----

TEST_F(QuestInfoWindowTest, ACategoryListsOnlyItsNPCsThatHaveANameAndBothTexts) {
    AddNpc(kDoctor, SYSTEMNPC_CATEGORY_BEGINNER);
    AddNpc(99, SYSTEMNPC_CATEGORY_BEGINNER);                // no kind of that number
    AddNpc(kFreesia, SYSTEMNPC_CATEGORY_BEGINNER, 9001, 0);  // no second text
    AddNpc(kWaitingMan, SYSTEMNPC_CATEGORY_BEGINNER, 9999);  // a text that does not exist
    AddNpc(kRoyalGuard, SYSTEMNPC_CATEGORY_MANUFACTURE);
    AddNpc(kOther, SYSTEMNPC_CATEGORY_BEGINNER);
    AddNpc(kRudolph, SYSTEMNPC_CATEGORY_BEGINNER);
    // The records are added before opening because the page fills its beginner list while it is
    // built. Of the six beginner records three drop out, which leaves Doctor, Other and Rudolph in
    // the order they were added.
    All* page = Open()->GetAllPage();
    CListBox* list = page->Control<CListBox>(All::ID_LIST);
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_STREQ(list->GetText(0, 0), "Doc");
    EXPECT_STREQ(list->GetText(0, 1), "Hill");
    EXPECT_STREQ(list->GetText(0, 2), "Sells");
    EXPECT_STREQ(list->GetText(1, 0), kinds->GetName(kOther));
    EXPECT_STREQ(list->GetText(2, 0), kinds->GetName(kRudolph));
    // The height follows the number of rows plus a fixed 15.
    EXPECT_EQ(list->m_siHeight, list->GetRowHeight() * 3 + 15);
    page->SelectCategory(All::ID_MANUFACTURE);
    EXPECT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->m_siHeight, list->GetRowHeight() + 15);
}

TEST_F(QuestInfoWindowTest, ALongCategoryShowsNineteenRowsWithTheScrollBarBesideThem) {
    // The same NPC 25 times is enough, since repeated records each get a row.
    for (int i = 0; i < 25; ++i) AddNpc(kDoctor, SYSTEMNPC_CATEGORY_WORLD);
    All* page = Open()->GetAllPage();
    page->SelectCategory(All::ID_WORLD);
    CListBox* list = page->Control<CListBox>(All::ID_LIST);
    EXPECT_EQ(list->GetRowCount(), 25);
    // All 25 rows stay in the list; just the visible height stops at the maximum.
    EXPECT_EQ(list->m_siHeight, list->GetRowHeight() * All::kMaxShownRows + 15);
    const CScrollBar* bar = list->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_siY, list->m_siY);
    EXPECT_EQ(bar->m_siHeight, list->m_siHeight);
}

TEST_F(QuestInfoWindowTest, TheListOpensUnderItsButtonPushingOnlyTheButtonsAfterIt) {
    for (int i = 0; i < 3; ++i) {
        AddNpc(kDoctor, SYSTEMNPC_CATEGORY_BEGINNER);
        AddNpc(kDoctor, SYSTEMNPC_CATEGORY_WORLD);
    }
    All* page = Open()->GetAllPage();
    const auto& layout = AllQuestLayout().controls;
    CListBox* list = page->Control<CListBox>(All::ID_LIST);
    CButton* b[3] = {page->Control<CButton>(All::ID_BEGINNER), page->Control<CButton>(All::ID_MANUFACTURE),
                     page->Control<CButton>(All::ID_WORLD)};
    // Has to match the order of the buttons in AllQuestLayout.
    const SI16 layoutY[3] = {20, 30, 40};  // the fixture layout's rows
    ASSERT_EQ(layout.size(), 4u);
    // the beginner list, opened by the page itself
    EXPECT_EQ(b[0]->m_siY, layoutY[0]);
    EXPECT_EQ(b[0]->m_siImageFrame, All::kSelectedFrame);
    EXPECT_EQ(list->m_siY, b[0]->m_siY + b[0]->m_siHeight);
    // the buttons after it move down by the list's height and a gap of 4
    for (int i = 1; i < 3; ++i) {
        // With three rows of height h the list is 3h + 15 high, so the second button moves from 30
        // to 3h + 49.
        EXPECT_EQ(b[i]->m_siY, layoutY[i] + list->m_siHeight + 4) << i;
        EXPECT_EQ(b[i]->m_siImageFrame, 0) << i;
    }
    page->SelectCategory(All::ID_WORLD);
    // No button follows the last one, so they are all back on their layout rows. This also shows
    // that the earlier shift is undone and not added to.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b[i]->m_siY, layoutY[i]) << i;
    EXPECT_EQ(list->m_siY, b[2]->m_siY + b[2]->m_siHeight);
    EXPECT_EQ(b[2]->m_siImageFrame, All::kSelectedFrame);
}

// ---- the going-quests page ----

TEST_F(QuestInfoWindowTest, TheRowsAreTheWordQuestTheDailyQuestsWithATargetAndTheOtherGoingTypes) {
    AddNpc(kWaitingMan, SYSTEMNPC_CATEGORY_BEGINNER);
    sSystemNPCInfo giver{};
    giver.siKind = kWaitingMan;
    // This second record ties quest type 5 to the NPC, whose name then heads the row.
    giver.siQuestType = 5;
    npcs->Add(&giver);
    Going(5, 501, 3);
    // Not going, but it raises the type's total to two, which is where "(1 / 2)" below comes from.
    AddQuest(5, 502, 1, {});
    Going(6, 601, 2, 40);  // given up on the server: left out
    // Going from the start, yet missing from the first list because its country switch is still
    // off.
    Going(QUEST_TYPE_KINDBLOOM, 2101, 1);
    GatherQuest(1);
    GoingPage* page = Page();
    page->Refresh();
    EXPECT_EQ(RowTypes(), (std::vector<SI32>{0, 46, 5}));
    EXPECT_STREQ(List()->GetText(1, 1), "all Herb 4/10");
    EXPECT_EQ(List()->GetItem(1, 1)->clrText[1], 255u);
    const std::string header = std::string(" [") + kinds->GetName(kWaitingMan) + "]  (1 / 2) \r ";
    // Just the start is compared, as the quest's progress text follows the header.
    EXPECT_EQ(std::string(List()->GetText(2, 1)).substr(0, header.size()), header);
    EXPECT_EQ(std::string(List()->GetText(0, 1)).substr(0, 10), " [ Word ] ");
    // the donation quest only with its switch
    client->SetCountrySwitch(Switch_KindbloomQuest, true);
    GatherQuest(0);
    page->Refresh();
    // The donation quest, type 21, comes between the word quest and the daily quests.
    EXPECT_EQ(RowTypes(), (std::vector<SI32>{0, 21, 46, 5}));
    EXPECT_STREQ(List()->GetText(2, 1), "three Herb 4/10 300");
    EXPECT_NE(List()->GetItem(2, 1)->clrText[1], 255u);
}

TEST_F(QuestInfoWindowTest, TheShownPageIsRebuiltEverySecondKeepingTheSelectionWhileTheCountStays) {
    // Set before the window opens, so the page's timing starts from a known moment.
    platform::SetFakeClock(10000);
    Going(5, 501, 3);
    Page();
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
    mgr->Action(12000);
    ASSERT_EQ(RowTypes(), (std::vector<SI32>{0, 5}));
    Select(1);
    CEditBox* explain = Page()->Control<CEditBox>(GoingPage::ID_EXPLAIN);
    // Written by hand so that a rebuild which explained the row again would be noticed.
    explain->SetText("kept");
    // a rebuild with as many rows keeps the selection and the explanation
    mgr->Action(13100);
    SI16 row = -1, column = 0;
    List()->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, 1);
    EXPECT_STREQ(Explain(), "kept");
    Going(6, 601, 1);
    mgr->Action(13500);  // within the second: no rebuild
    EXPECT_EQ(RowTypes(), (std::vector<SI32>{0, 5}));
    // another count of rows empties the explanation
    mgr->Action(14200);
    EXPECT_EQ(RowTypes(), (std::vector<SI32>{0, 5, 6}));
    EXPECT_STREQ(Explain(), "");
    // a hidden page is not rebuilt
    Going(7, 701, 1);
    Page()->Show(false);
    // Again 1100 after the last rebuild, so the hidden page is the one reason for the list to stay
    // the same.
    mgr->Action(15300);
    EXPECT_EQ(RowTypes(), (std::vector<SI32>{0, 5, 6}));
}

TEST_F(QuestInfoWindowTest, TheExplanationOfTheWordQuestTheDailyRewardAndAnotherQuest) {
    Person().clQuestInfo.siValue1 = 4;
    GatherQuest(0);
    Going(5, 501, 3);
    Page()->Refresh();
    ASSERT_EQ(RowTypes(), (std::vector<SI32>{0, 46, 5}));
    Select(0);
    // the pieces as the quest manager writes them, the count, the reward
    char letters[1024] = {};
    // The expected text is taken from the quest manager itself, so the test does not depend on how
    // the letters are written.
    ASSERT_TRUE(quests->GetLetterText(Person().clQuestInfo.bLetter, letters, sizeof letters));
    const std::string word = std::string(letters) + "\r\ndone 4\r\n";
    EXPECT_EQ(std::string(Explain()).substr(0, word.size()), word);
    Select(1);
    // the daily record's reward at 16 is its experience: the experience line, never the money text
    EXPECT_STREQ(Explain(), "Exp 50, item Gold x2");
    // Seven digits, to show that the number is printed without separators.
    const SI32 more = 1234567;
    std::memcpy(reinterpret_cast<UI8*>(static_cast<void*>(&Person().clDailyQuest3)) + 16, &more, 4);
    Select(1);
    EXPECT_STREQ(Explain(), "Exp 1234567, item Gold x2");
    // a quest the manager has no texts for explains nothing
    Select(2);
    EXPECT_STREQ(Explain(), "");
}

TEST(Text2048Test, AReplacementStaysWithin2047Characters) {
    struct Case {
        size_t text, value;
    };
    for (const Case& c : {Case{10, 10}, Case{2000, 100}, Case{100, 3000}, Case{2047, 1}, Case{2040, 2040}}) {
        sText2048 t;
        // The text has c.text characters and ends in the tag and an x. For {10, 10} it is
        // "aaaa#tag#x", which becomes four a, ten v and the x, 15 characters. {2000, 100} would
        // give 2095 and is cut to 2047.
        const std::string text = std::string(c.text > 6 ? c.text - 6 : 0, 'a') + "#tag#x";
        t.Copy(text.c_str());
        const std::string value(c.value, 'v');
        t.Replace("#tag#", value.c_str());
        const std::string expected = (text.substr(0, text.size() - 6) + value + "x").substr(0, 2047);
        // Compares the content up to the reported length; the length has its own check below, so a
        // failure shows which of the two is wrong.
        EXPECT_EQ(t.Get(), expected.substr(0, static_cast<size_t>(t.Length()))) << c.text << " " << c.value;
        EXPECT_LE(t.Length(), 2047) << c.text << " " << c.value;
        EXPECT_EQ(t.Length(), std::min<SI32>(2047, static_cast<SI32>(expected.size()))) << c.text << " " << c.value;
    }
    sText2048 plain;
    plain.Copy("no tag");
    plain.Replace("#tag#", "v");
    // A null tag, like one that does not occur, leaves the text as it was.
    plain.Replace(nullptr, "v");
    EXPECT_STREQ(plain.Get(), "no tag");
}

TEST_F(QuestInfoWindowTest, ContinueOpensTheNPCQuestDialogForTheTypesNPCOrClosesAnOpenOne) {
    sSystemNPCInfo giver{};
    giver.siKind = kWaitingMan;
    giver.siQuestType = 5;
    npcs->Add(&giver);
    Going(5, 501, 3);
    GatherQuest(0);
    Page()->Refresh();
    ASSERT_EQ(RowTypes(), (std::vector<SI32>{0, 46, 5}));
    // the word quest and the daily quests have no NPC to go back to
    for (SI32 row : {0, 1, 7}) {
        Page()->Continue(row);
        EXPECT_EQ(client->GetDialog(DLG_NEWQUEST), nullptr) << row;
    }
    Page()->Continue(2);
    auto* npc = client->GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST);
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->IsShown());
    EXPECT_EQ(talkFlags, std::vector<SI32>{1});
    EXPECT_EQ(quests->siNPCKind, kWaitingMan);
    // The second call closes the dialog, and the talk flag is not set again.
    Page()->Continue(2);
    EXPECT_EQ(client->GetDialog(DLG_NEWQUEST), nullptr);
    EXPECT_EQ(talkFlags, std::vector<SI32>{1});
}

TEST_F(QuestInfoWindowTest, GivingUpAsksFirstThenSendsTheRequestOfTheRowsType) {
    Going(5, 501, 3);
    Page()->Refresh();
    // Row 0 is the word quest, so row 1 is the going quest of type 5.
    Select(1);
    Page()->OnEvent(EVENT_BUTTON_CLICKED, GoingPage::ID_CANCEL);
    EXPECT_EQ(QuestionText(), "Give up|Sure?");
    // The box carries the type as four bytes, so the answer does not depend on which row is
    // selected by then.
    EXPECT_EQ(QuestionData(), TypeData(5));
    // Opened beforehand so that the last check can show the answer closes it.
    client->CreateInterface(DLG_NEWQUEST, false);
    AnswerGiveUp(TypeData(5));
    const auto sent = SentMessages(GAMEMSG_REQUEST_QUESTCANCEL);
    ASSERT_EQ(sent.size(), 1u);
    // 5701: the type and the unique
    const std::vector<UI8>& m = sent[0];
    // Nine bytes: three leading ones, two for the message type, two for the quest type and two for
    // the unique, where 0xF5, 0x01 is 501.
    ASSERT_EQ(m.size(), 9u);
    EXPECT_EQ(std::vector<UI8>(m.begin() + 3, m.end()), (std::vector<UI8>{0x45, 0x16, 5, 0, 0xF5, 0x01}));
    EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound});
    EXPECT_EQ(client->GetDialog(DLG_NEWQUEST), nullptr);
}

TEST_F(QuestInfoWindowTest, AGiveUpAnswerSendsOnlyForAGoingQuestAndAWholeType) {
    GatherQuest(0);
    // Gives the second daily quest a target, without which there would be nothing to give up.
    Person().clDailyQuest2.siShort[0] = kDoctor;
    Going(5, 501, 3);
    struct Case {
        std::vector<UI8> data;
        Sends sent;
    };
    const Case cases[] = {
        {TypeData(46), {{GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP, 6}}},
        {TypeData(45), {{GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP, 6}}},
        {TypeData(44), {}},  // no first daily quest
        {TypeData(7), {}},   // no quest of the type
        {TypeData(5, 1), {}}, {TypeData(5, 3), {}},  // the type cut short
        {TypeData(47), {}},
    };
    for (const Case& c : cases) {
        client->sent.clear();
        // Each case gets a fresh window, destroyed at the end of the round, because opening it
        // while it is up would close it.
        Open();
        AnswerGiveUp(c.data);
        EXPECT_EQ(Sent(), c.sent) << c.data.size() << " " << int(c.data[0]);
        client->DestroyInterface(client->GetDialog(Window::kIndex));
    }
    // Type 5 sends when its data is whole, so the cut cases above were refused for their length
    // and not for want of a going quest.
    client->sent.clear();
    Open();
    AnswerGiveUp(TypeData(5));
    EXPECT_EQ(Sent(), (Sends{{GAMEMSG_REQUEST_QUESTCANCEL, 9}}));
}

}  // namespace
