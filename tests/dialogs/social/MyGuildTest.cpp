// The my-guild window: its pages and who may see them, the member page's sort and money gift, the
// answers of the window's question boxes, the member management, name and mark pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "graphics/CGraphics.h"
#include "graphics/cltVillageMark.h"
#include "tests/NLib/SprFixture.h"
#include "tests/dialogs/social/MyGuildFixture.h"

namespace {

using myguildtest::MyGuildFixture;

// Drives the my-guild window by handing events and question-box answers straight to it and its
// pages, then reads back the shown pages, list rows, questions, notices and the messages gathered
// in client->sent. Requests that need confirming take two steps: a page's button opens a question
// carrying an amount, person id, name or mark, and RetMsgBox on the window turns a yes with enough
// data into a message. The two steps are mostly tested apart, so many answers come without a
// question being opened. Expected strings such as "t6540" stand for texts by key, and a question
// reads as its answer number followed by two texts.
class MyGuildWindowTest : public MyGuildFixture {
protected:
    // Which pages are shown: member, master menu, management, status, name-and-mark.
    std::string Shown() {
        CNMyGuildBaseDlg* w = Window();
        std::string out;
        for (const CDialogController* page : {static_cast<const CDialogController*>(w->GetMemberPage()),
                                              static_cast<const CDialogController*>(w->GetMasterPage()),
                                              static_cast<const CDialogController*>(w->GetManagePage()),
                                              static_cast<const CDialogController*>(w->GetStatusPage()),
                                              static_cast<const CDialogController*>(w->GetMarkPage())})
            out += page->IsShown() ? '1' : '0';
        return out;
    }
    void Click(SI16 id) { Window()->OnEvent(0, id); }
};

// Opening works as a toggle: CreateInterface on the index of a window that is already open closes
// it. The lookup comes after ProcessDeletes, and from then on the pointer w must not be used,
// since its dialog is gone.
TEST_F(MyGuildWindowTest, OpensOnTheMemberPageAndASecondOpenClosesIt) {
    CNMyGuildBaseDlg* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(), "10000");
    // The take-over button depends on a country switch that this test leaves alone, so the window
    // has no such button at all, rather than a hidden one.
    EXPECT_EQ(w->GetApplyMasterButton(), nullptr);
    for (SI32 slot = 0; slot < 5; ++slot) EXPECT_NE(w->GetChild(slot), nullptr) << slot;
    client->CreateInterface(CNMyGuildBaseDlg::kIndex, false);
    ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNMyGuildBaseDlg::kIndex), nullptr);
}

// Two conditions must hold together: the grade is 1 or 4, and the player's own guild is the one
// the window shows. A refused click leaves the member page up instead of showing an empty
// management side.
TEST_F(MyGuildWindowTest, TheManagementPagesOpenOnlyForTheOwnGuildsMasterOrSubMaster) {
    struct Case {
        UI8 grade;
        SI32 ownUnique;
        const char* shown;
    };
    // The first digit stands for the member page, the second for the master menu and the third for
    // management, so "01100" is the menu with its management page and "10000" a refusal. The last
    // row has the master's grade 1 but guild 99, and is refused for the guild alone.
    const Case cases[] = {{1, myguildtest::kGuild, "01100"}, {4, myguildtest::kGuild, "01100"},
                          {2, myguildtest::kGuild, "10000"}, {3, myguildtest::kGuild, "10000"},
                          {1, 99, "10000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.grade) << " " << c.ownUnique);
        SetGrade(c.grade);
        Own().siUnique = c.ownUnique;
        Click(CNMyGuildBaseDlg::ID_MASTERPAGE);
        EXPECT_EQ(Shown(), c.shown);
        // Going back to the member page gives each case the same start; without it a refused case
        // could still show the pages opened by the case before.
        Click(CNMyGuildBaseDlg::ID_MEMBERPAGE);
        EXPECT_EQ(Shown(), "10000");
    }
}

// The menu stays shown while exactly one of the three pages beside it changes, so the second digit
// stays 1 and a single 1 moves among the last three.
TEST_F(MyGuildWindowTest, TheMasterMenuSwitchesTheManagementPages) {
    Click(CNMyGuildBaseDlg::ID_MASTERPAGE);
    CNMyGuildMasterDlg* menu = Window()->GetMasterPage();
    menu->OnEvent(0, CNMyGuildMasterDlg::ID_STATUS);
    EXPECT_EQ(Shown(), "01010");
    menu->OnEvent(0, CNMyGuildMasterDlg::ID_MARK);
    EXPECT_EQ(Shown(), "01001");
    // An event with ID_NONE chooses no page, so the mark page opened just before stays.
    menu->OnEvent(0, CNMyGuildMasterDlg::ID_NONE);
    EXPECT_EQ(Shown(), "01001");
    menu->OnEvent(0, CNMyGuildMasterDlg::ID_MANAGE);
    EXPECT_EQ(Shown(), "01100");
    // from the member page the menu shows nothing
    Click(CNMyGuildBaseDlg::ID_MEMBERPAGE);
    // ShowMasterPage is called directly here, past the menu, to show that the window itself
    // ignores the choice while the member page is up.
    Window()->ShowMasterPage(CNMyGuildMasterStatusDlg::kId);
    EXPECT_EQ(Shown(), "10000");
}

// The yes is judged by the grade held when the answer arrives: the master gets a notice and
// nothing is sent, while the same answer at grade 2 sends the request. The question itself is
// asked in either case, as the master's click shows.
TEST_F(MyGuildWindowTest, TakingOverAsksAndSendsForAMemberButTellsTheMaster) {
    // The switch is set before this test first asks for the window, because the button's existence
    // depends on it.
    client->SetCountrySwitch(Switch_Guild_GuildMaster_Change, true);
    CNMyGuildBaseDlg* w = Window();
    ASSERT_NE(w->GetApplyMasterButton(), nullptr);
    EXPECT_TRUE(w->GetApplyMasterButton()->IsShown());
    Click(CNMyGuildBaseDlg::ID_MASTERPAGE);
    // The button belongs with the member page: it hides when the management pages open and returns
    // with the member page.
    EXPECT_FALSE(w->GetApplyMasterButton()->IsShown());
    Click(CNMyGuildBaseDlg::ID_MEMBERPAGE);
    EXPECT_TRUE(w->GetApplyMasterButton()->IsShown());

    Click(CNMyGuildBaseDlg::ID_APPLYMASTER);
    EXPECT_EQ(Question(), "msg 7: t5614 | t8691");
    w->RetMsgBox(true, CNMyGuildBaseDlg::MSG_APPLYMASTER, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t404/t8689"});
    EXPECT_TRUE(client->GetDialog(DLG_NOTIFYMSG)->m_bTopMost);
    EXPECT_TRUE(client->sent.empty());

    SetGrade(2);
    // A no must send nothing even for a member who could take over, so it is tried before the yes
    // and the list of sent messages is still empty.
    w->RetMsgBox(false, CNMyGuildBaseDlg::MSG_APPLYMASTER, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    w->RetMsgBox(true, CNMyGuildBaseDlg::MSG_APPLYMASTER, nullptr, 0);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_GUILD_APPLYMASTER});
    // The 7 bytes are the 5-byte header and one SI16 as the body.
    EXPECT_EQ(SentSize(0), 7u);
    EXPECT_EQ(SentBody<SI16>(0), 30);
}

// Grade 2 with a yes is the combination that sends the request when the switch is on, so the
// missing switch alone stops it here. The answer handler has to check the switch itself and cannot
// rely on the button being absent.
TEST_F(MyGuildWindowTest, WithoutTheSwitchTakingOverIsNeitherOfferedNorSent) {
    SetGrade(2);
    Window()->RetMsgBox(true, CNMyGuildBaseDlg::MSG_APPLYMASTER, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
}

class MyGuildMemberPageTest : public MyGuildFixture {
protected:
    CNMyGuildDlg* Page() { return Window()->GetMemberPage(); }
    // Types the amount and presses the give button, which only goes as far as asking or refusing;
    // sending is left to the window's answer handler.
    void Give(const char* typed) {
        Page()->GetEdit(CNMyGuildDlg::ID_AMOUNT)->SetText(typed);
        Page()->OnEvent(0, CNMyGuildDlg::ID_GIVE);
    }
};

// The rows run from the most points to the fewest. Ann and Cid both have 5 and keep the order of
// their entries, so the sort has to be stable. The columns read name, level, grade text, points
// and money, and the sixth is empty, which leaves the closing bar.
TEST_F(MyGuildMemberPageTest, MembersAreSortedByPointsKeepingTiesInOrderAndResortedAtEachRefresh) {
    AddMember(0, 11, "Ann", 1, 5, 100, 30);
    AddMember(1, 12, "Bob", 2, 9, 0, 20);
    AddMember(2, 13, "Cid", 4, 5, 7, 10);
    // Five thousand million does not fit in 32 bits, so this row also shows that a member's money
    // is kept and printed as a 64-bit number.
    AddMember(3, 14, "Dan", 2, 1, 5000000000, 12);
    AddMember(31, 15, "Eve", 2, 6);  // the 32nd entry is sorted like the others
    Own().siLevel = 3;
    Own().siPoint = 120;
    Own().siMoney = 5000000000;
    Window()->Refresh(guilds->uiMyGuild);
    EXPECT_EQ(Rows(Page()->GetList(), 6),
              (std::vector<std::string>{"Bob|20|t6542|9|0|", "Eve|1|t6542|6|0|", "Ann|30|t6540|5|100|",
                                        "Cid|10|t6541|5|7|", "Dan|12|t6542|1|5000000000|"}));
    EXPECT_STREQ(Page()->GetEdit(CNMyGuildDlg::ID_LEVEL)->GetText(), "[3] Level([120] GP)");
    EXPECT_STREQ(Page()->GetEdit(CNMyGuildDlg::ID_MONEY)->GetText(), "[5000000000]");

    // The member is looked up by person id, so the test does not depend on where Dan's entry
    // stands after the first refresh.
    for (sGuildMember& m : Own().clMember)
        if (m.siPersonID == 14) m.siValue40 = 7;
    Window()->Refresh(guilds->uiMyGuild);
    const std::vector<std::string> names = [&] {
        std::vector<std::string> out;
        for (const std::string& row : Rows(Page()->GetList(), 1)) out.push_back(row);
        return out;
    }();
    // With 7 points Dan moves from last to second, between Bob's 9 and Eve's 6, while the tie of
    // Ann and Cid at 5 stays in its order.
    EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Dan", "Eve", "Ann", "Cid"}));
}

// The limit includes the whole sum carried: with 1000 in hand, 1001 brings a notice and 1000
// brings the question. The question's data holds the amount as an SI64, the form in which the
// answer handler reads it back.
TEST_F(MyGuildMemberPageTest, GivingUpToTheMoneyCarriedAsksWithTheAmount) {
    Person().clIP.siMoney = 1000;
    // Zero, text that is no number, a negative amount and an empty field are all passed over
    // silently: there is no question, and the check after the loop finds no notice either.
    for (const char* nothing : {"0", "x", "-5", ""}) {
        Give(nothing);
        EXPECT_EQ(Question(), "") << nothing;
    }
    EXPECT_TRUE(Notices().empty());
    Give("1001");
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1260/t1367"});
    Give("1000");
    EXPECT_EQ(Question(), "msg 0: t6501 | give 1000");
    EXPECT_EQ(QuestionData<SI64>(), 1000);
}

TEST_F(MyGuildMemberPageTest, AConfirmedGiftSendsTheAmountThenTellsTheGuildTheWholeNumber) {
    std::snprintf(Person().clBI.clPerson.szName, sizeof Person().clBI.clPerson.szName, "%s", "Hero");
    // The amount is above 2147483647, the largest signed 32-bit value, so a cut to 32 bits
    // anywhere on the way would show in the message or in the chat line.
    SI64 amount = 3000000000;
    Window()->RetMsgBox(true, CNMyGuildBaseDlg::MSG_GIVEMONEY, reinterpret_cast<UI8*>(&amount), sizeof amount);
    // A yes sends at least two messages, the request first and the guild chat line second. The
    // assertion stops the test before the indexes below could run past the end.
    ASSERT_GE(client->sent.size(), 2u);
    EXPECT_EQ(GetPacketType(client->sent[0].data()), GAMEMSG_REQUEST_GUILD_GIVEMONEY);
    EXPECT_EQ(SentSize(0), 13u);
    EXPECT_EQ(SentBody<SI64>(0), 3000000000);
    EXPECT_EQ(GetPacketType(client->sent[1].data()), 117);
    UI16 mode = 0;
    // In the chat message's body the mode stands at offset 2 and the text starts at offset 8, both
    // counted after the header.
    std::memcpy(&mode, client->sent[1].data() + kPacketHeaderSize + 2, sizeof mode);
    EXPECT_EQ(mode, 13);
    // The string takes in everything up to the end of the message; comparing through c_str stops
    // at the first zero, so bytes after the text do not matter.
    const std::string chat(client->sent[1].begin() + kPacketHeaderSize + 8, client->sent[1].end());
    EXPECT_STREQ(chat.c_str(), "Hero gave 3000000000");
}

// Each answer needs the bytes it reads; the rename takes at most 12 bytes of name.
TEST_F(MyGuildMemberPageTest, EachQuestionAnswerSendsItsRequestOnlyWithTheBytesItNeeds) {
    struct Case {
        SI16 msg;
        std::vector<UI8> data;
        UI16 type;     // 0: nothing sent
        size_t size;   // of the whole message
        std::vector<UI8> body;
    };
    // The id is stored low byte first: 0x2A is 42 and 0x01 counts 256, which gives 298.
    const std::vector<UI8> id{0x2A, 0x01, 0, 0};  // person id 298
    // Twenty letters without a closing zero, longer than the name field, so the handler has to cut
    // by the length given and not by looking for a terminator.
    const std::vector<UI8> name20(reinterpret_cast<const UI8*>("ABCDEFGHIJKLMNOPQRST"),
                                  reinterpret_cast<const UI8*>("ABCDEFGHIJKLMNOPQRST") + 20);
    // Sizes include the 5-byte header: 13 is 5 + 8, 18 is 5 + 13 and 9 is 5 + 4. Expelling puts
    // the id in the second word after a zero, while appointing and demoting put it first and
    // differ only in the second word, 1 or 0. A gift needs 8 bytes, so 4 are refused; the id and
    // the mark need 4. The twenty-letter name keeps A to L and a zero. Number 9 belongs to no
    // question and sends nothing.
    const Case cases[] = {
        {CNMyGuildBaseDlg::MSG_GIVEMONEY, {1, 0, 0, 0}, 0, 0, {}},
        {CNMyGuildBaseDlg::MSG_EXPEL, {7}, 0, 0, {}},
        {CNMyGuildBaseDlg::MSG_EXPEL, id, GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, 13, {0, 0, 0, 0, 0x2A, 0x01, 0, 0}},
        {CNMyGuildBaseDlg::MSG_DEMOTE, id, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, 13, {0x2A, 0x01, 0, 0, 0, 0, 0, 0}},
        {CNMyGuildBaseDlg::MSG_APPOINT, id, GAMEMSG_REQUEST_GUILD_SETSUBMASTER, 13, {0x2A, 0x01, 0, 0, 1, 0, 0, 0}},
        {CNMyGuildBaseDlg::MSG_APPOINT, {1, 2, 3}, 0, 0, {}},
        {CNMyGuildBaseDlg::MSG_RENAME, {'N', 'e', 'w'}, GAMEMSG_REQUEST_GUILD_CHANGENAME, 18,
         {'N', 'e', 'w', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {CNMyGuildBaseDlg::MSG_RENAME, name20, GAMEMSG_REQUEST_GUILD_CHANGENAME, 18,
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 0}},
        {CNMyGuildBaseDlg::MSG_MARK, id, GAMEMSG_REQUEST_GUILD_CHANGEMARK, 9, id},
        {CNMyGuildBaseDlg::MSG_MARK, {5, 0}, 0, 0, {}},
        {CNMyGuildBaseDlg::MSG_HANDOVER, id, GAMEMSG_REQUEST_GUILD_CHANGEMASTER, 9, id},
        {CNMyGuildBaseDlg::MSG_HANDOVER, {}, 0, 0, {}},
        {9, id, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " with " << c.data.size() << " bytes");
        // Clearing first makes index 0 below this case's own message.
        client->sent.clear();
        // RetMsgBox takes a pointer to bytes it may write, so the const case is copied.
        std::vector<UI8> data = c.data;
        // Every case is first answered with no, which must send nothing even when the data is
        // complete.
        Window()->RetMsgBox(false, c.msg, data.data(), static_cast<SI16>(data.size()));
        EXPECT_TRUE(client->sent.empty());
        // An empty case is passed as null with length 0, so the handler must look at the length
        // before it reads.
        Window()->RetMsgBox(true, c.msg, data.empty() ? nullptr : data.data(), static_cast<SI16>(data.size()));
        if (c.type == 0) {
            EXPECT_TRUE(client->sent.empty());
            continue;
        }
        ASSERT_EQ(client->sent.size(), 1u);
        EXPECT_EQ(GetPacketType(client->sent[0].data()), c.type);
        EXPECT_EQ(SentSize(0), c.size);
        EXPECT_EQ(std::vector<UI8>(client->sent[0].begin() + kPacketHeaderSize, client->sent[0].end()), c.body);
    }
}

class MyGuildManageTest : public MyGuildFixture {
protected:
    // The three members cover master, sub-master and plain member. Their points fall from 9 to 7,
    // so the sorted list keeps the order of the entries and row n is clMember[n], which the tests
    // below rely on.
    void SetUp() override {
        MyGuildFixture::SetUp();
        AddMember(0, 21, "Master", 1, 9);
        AddMember(1, 22, "Deputy", 4, 8);
        AddMember(2, 23, "Member", 2, 7);
    }
    CNMyGuildMasterManageDlg* Page() { return Window()->GetManagePage(); }
    void SelectRow(SI16 row) { Select(Page(), Page()->GetList(), row, CNMyGuildMasterManageDlg::ID_LIST); }
    CButton* Button(SI16 id) { return Page()->GetButton(id); }
    void Click(SI16 id) { Page()->OnEvent(0, id); }
};

// The master can be neither expelled nor given another grade. The sub-master can only be demoted,
// so the grade button changes its text to t6552; a plain member can be expelled or appointed, with
// the text t6512.
TEST_F(MyGuildManageTest, ASelectedRowSetsWhatMayBeDoneToThatMember) {
    EXPECT_EQ(Rows(Page()->GetList(), 4),
              (std::vector<std::string>{"Master|t6540|9|0", "Deputy|t6541|8|0", "Member|t6542|7|0"}));
    SelectRow(0);
    EXPECT_FALSE(Button(CNMyGuildMasterManageDlg::ID_EXPEL)->IsEnabled());
    EXPECT_FALSE(Button(CNMyGuildMasterManageDlg::ID_GRADE)->IsEnabled());
    EXPECT_STREQ(Button(CNMyGuildMasterManageDlg::ID_GRADE)->GetText(), "t6512");
    SelectRow(1);
    EXPECT_FALSE(Button(CNMyGuildMasterManageDlg::ID_EXPEL)->IsEnabled());
    EXPECT_TRUE(Button(CNMyGuildMasterManageDlg::ID_GRADE)->IsEnabled());
    EXPECT_STREQ(Button(CNMyGuildMasterManageDlg::ID_GRADE)->GetText(), "t6552");
    SelectRow(2);
    EXPECT_TRUE(Button(CNMyGuildMasterManageDlg::ID_EXPEL)->IsEnabled());
    EXPECT_TRUE(Button(CNMyGuildMasterManageDlg::ID_GRADE)->IsEnabled());
    EXPECT_STREQ(Button(CNMyGuildMasterManageDlg::ID_GRADE)->GetText(), "t6512");
    EXPECT_EQ(Page()->GetSelectedPersonId(), 23);
}

// Each question carries the selected member's person id, which the window's answer handler later
// sends. The checks behind the buttons run on the click: no selection, a second sub-master and a
// hand-over to the master are all stopped before a question opens.
TEST_F(MyGuildManageTest, TheButtonsAskTheWindowsQuestionsWithThePersonId) {
    Click(CNMyGuildMasterManageDlg::ID_EXPEL);  // no selection yet
    EXPECT_EQ(Question(), "");
    SelectRow(1);
    Click(CNMyGuildMasterManageDlg::ID_GRADE);
    EXPECT_EQ(Question(), "msg 2: t6547 | demote Deputy");
    EXPECT_EQ(QuestionData<SI32>(), 22);
    CloseQuestion();

    SelectRow(2);
    Click(CNMyGuildMasterManageDlg::ID_GRADE);  // a sub-master is there already
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6541/t6635"});
    // Taking the grade from Deputy frees the sub-master's place. The selection stays on Member, so
    // the same click that was refused now asks.
    Own().clMember[1].uiGrade = 2;
    Click(CNMyGuildMasterManageDlg::ID_GRADE);
    EXPECT_EQ(Question(), "msg 3: t6547 | appoint Member");
    EXPECT_EQ(QuestionData<SI32>(), 23);
    CloseQuestion();
    Click(CNMyGuildMasterManageDlg::ID_EXPEL);
    EXPECT_EQ(Question(), "msg 1: t6527 | expel Member");
    CloseQuestion();
    Click(CNMyGuildMasterManageDlg::ID_HANDOVER);
    EXPECT_EQ(Question(), "msg 6: t6547 | hand over to Member");
    EXPECT_EQ(QuestionData<SI32>(), 23);
    CloseQuestion();

    SelectRow(0);
    Click(CNMyGuildMasterManageDlg::ID_HANDOVER);  // not to the master
    EXPECT_EQ(Question(), "");
    // a name that matches no member keeps the earlier selection
    std::memcpy(Own().clMember[0].szName, "Other", 6);
    SelectRow(0);
    EXPECT_EQ(Page()->GetSelectedPersonId(), 21);
}

// The player is grade 4 here and no row is selected, so the disabled buttons come from the
// player's own grade and not from a chosen member.
TEST_F(MyGuildManageTest, ASubMasterFindsGradeAndHandOverDisabled) {
    SetGrade(4);
    EXPECT_TRUE(Button(CNMyGuildMasterManageDlg::ID_EXPEL)->IsEnabled());
    EXPECT_FALSE(Button(CNMyGuildMasterManageDlg::ID_GRADE)->IsEnabled());
    EXPECT_FALSE(Button(CNMyGuildMasterManageDlg::ID_HANDOVER)->IsEnabled());
}

TEST_F(MyGuildManageTest, TheApplicantsButtonOpensTheApplicantsDialog) {
    Click(CNMyGuildMasterManageDlg::ID_APPLICANTS);
    // The cast checks the type as well as the presence of the dialog; it gives null for a missing
    // dialog or one of another class.
    EXPECT_NE(dynamic_cast<CNBeGuildMemberDlg*>(client->GetDialog(CNBeGuildMemberDlg::kIndex)), nullptr);
}

class MyGuildMarkTest : public MyGuildFixture {
protected:
    CNMyGuildMasterMarkDlg* Page() { return Window()->GetMarkPage(); }
    void Click(SI16 id) { Page()->OnEvent(0, id); }
};

// The bad word is masked letter by letter before the question is asked, so "mybad" becomes "my***"
// in the question's text and in the data it carries. An empty new name stops at the click.
TEST_F(MyGuildMarkTest, RenamingMasksBadWordsAndSendsNothingForAnEmptyName) {
    testsupport::WriteTable("bad.txt", "<data>\nword\nbad\n");
    testsupport::WriteTable("allowed.txt", "<data>\nword\n");
    client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load("bad.txt", "allowed.txt");
    // Seven bytes are the six letters of the name and its closing zero.
    std::memcpy(Own().szName, "Wolves", 7);
    Window()->Refresh(guilds->uiMyGuild);
    EXPECT_STREQ(Page()->GetEdit(CNMyGuildMasterMarkDlg::ID_OLDNAME)->GetText(), "Wolves");
    Click(CNMyGuildMasterMarkDlg::ID_RENAME);
    EXPECT_EQ(Question(), "");
    Page()->GetEdit(CNMyGuildMasterMarkDlg::ID_NEWNAME)->SetText("mybad");
    Click(CNMyGuildMasterMarkDlg::ID_RENAME);
    EXPECT_EQ(Question(), "msg 4: t6589 | rename Wolves to my***");
    auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
    ASSERT_NE(box, nullptr);
    // The five bytes are compared by length; this is the name a yes would hand to the window, so
    // it must already be the masked one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(box->GetData()), 5), "my***");
}

// Marks are numbered from 1 to the mark count, here 607. Next from 607 gives 1, back from 1 gives
// 607, and one more step back gives 606, which is the number the question carries.
TEST_F(MyGuildMarkTest, BrowsingWrapsAtBothEndsOfTheMarksAndTheChosenMarkIsAsked) {
    ASSERT_TRUE(g_Graphics.InitMemory(800, 600, PIXELFORMAT_565));
    testsupport::SprFixture one;
    one.version = 1;
    one.width = one.height = 1;
    // Each file has a single one-pixel frame, yet 607 marks are counted below, so the count does
    // not come from the number of frames in the files.
    one.frames.push_back({1});
    const std::vector<UI8> bytes = one.Bytes();
    const std::string file(bytes.begin(), bytes.end());
    for (const char* name : {"GImg/VillageMark01.Spr", "GImg/VillageMark02.Spr", "GImg/VillageMark03.Spr"})
        testsupport::WriteGameFile(name, file);
    client->pclVillageMark = std::make_unique<cltVillageMark>();
    client->pclVillageMark->Load();
    ASSERT_EQ(client->pclVillageMark->GetMarkCount(), 256 + 256 + 95);
    // The guild's mark is set before the page is first asked for, because browsing starts from the
    // mark the guild has.
    Own().siMark = 607;
    EXPECT_EQ(Page()->GetBrowsedMark(), 607);
    Click(CNMyGuildMasterMarkDlg::ID_NEXT);
    EXPECT_EQ(Page()->GetBrowsedMark(), 1);
    Click(CNMyGuildMasterMarkDlg::ID_PRE);
    EXPECT_EQ(Page()->GetBrowsedMark(), 607);
    Click(CNMyGuildMasterMarkDlg::ID_PRE);
    Click(CNMyGuildMasterMarkDlg::ID_TAKEMARK);
    EXPECT_EQ(Question(), "msg 5: t6592 | t6593");
    EXPECT_EQ(QuestionData<SI32>(), 606);
}

}  // namespace
