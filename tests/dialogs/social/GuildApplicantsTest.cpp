// The guild applicants dialog and the guild war recommendation dialog, and the guild answers that
// reach them and the my-guild window through the client's handler table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarListDlg.h"
#include "tests/dialogs/social/GuildWarLayouts.h"
#include "tests/dialogs/social/MyGuildFixture.h"

namespace {

using myguildtest::MyGuildFixture;
using testsupport::MsgBuilder;

// The applicants sit in slots 0 and 3 of the own guild's record, so a list row and a record slot
// differ: row 1 is Gus from slot 3. Select goes by row, the expected ids by person.
class GuildApplicantsTest : public MyGuildFixture {
protected:
    void SetUp() override {
        MyGuildFixture::SetUp();
        AddApplicant(0, 41, "Fay");
        AddApplicant(3, 42, "Gus");
        // Level 5 with one member leaves room, so admitting gets as far as its question. The
        // full-guild test lowers the level to 2.
        Own().siLevel = 5;
        AddMember(0, 21, "Master", 1);
    }
    CNBeGuildMemberDlg* Dialog() { return Dlg<CNBeGuildMemberDlg>(CNBeGuildMemberDlg::kIndex); }
    void SelectRow(SI16 row) { Select(Dialog(), Dialog()->GetList(), row, CNBeGuildMemberDlg::ID_LIST); }
    void Click(SI16 id) { Dialog()->OnEvent(0, id); }
};

TEST_F(GuildApplicantsTest, ListsTheApplicantsAndASecondOpenClosesIt) {
    EXPECT_EQ(Rows(Dialog()->GetList(), 1), (std::vector<std::string>{"Fay", "Gus"}));
    SelectRow(1);
    EXPECT_STREQ(Dialog()->GetName()->GetText(), "Gus");
    // Creating the dialog while it is open closes it. The lookup comes after ProcessDeletes, which
    // carries out the pending deletion.
    client->CreateInterface(CNBeGuildMemberDlg::kIndex, false);
    ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNBeGuildMemberDlg::kIndex), nullptr);
}

TEST_F(GuildApplicantsTest, AdmittingAndRefusingAskWithThePersonIdAndSendTheAnswer) {
    Click(CNBeGuildMemberDlg::ID_ADMIT);  // nothing selected
    EXPECT_EQ(Question(), "");
    SelectRow(1);
    Click(CNBeGuildMemberDlg::ID_ADMIT);
    EXPECT_EQ(Question(), "msg 0: t6524 | admit Gus");
    // The box carries the person id 42 and not the row, so the answer still means Gus if the list
    // changes while the question is open.
    EXPECT_EQ(QuestionData<SI32>(), 42);
    CloseQuestion();
    Click(CNBeGuildMemberDlg::ID_REFUSE);
    EXPECT_EQ(Question(), "msg 1: t6524 | refuse Gus");
    CloseQuestion();

    struct Case {
        SI16 msg;
        SI32 admit;
    };
    // RetMsgBox is called directly with the data a box would return, so the answer is tested apart
    // from the question. Both cases differ only in the message number, which becomes the admit
    // value 1 or 0.
    for (const Case c : {Case{CNBeGuildMemberDlg::MSG_ADMIT, 1}, Case{CNBeGuildMemberDlg::MSG_REFUSE, 0}}) {
        client->sent.clear();
        SI32 id = 42;
        Dialog()->RetMsgBox(true, c.msg, reinterpret_cast<UI8*>(&id), 1);  // too short for the id
        EXPECT_TRUE(client->sent.empty());
        Dialog()->RetMsgBox(true, c.msg, reinterpret_cast<UI8*>(&id), sizeof id);
        ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER});
        // The 13 bytes are 5 of header and 8 for the admit value and the person id.
        EXPECT_EQ(SentSize(0), 13u);
        const auto body = SentBody<sGuildConfirmMemberRequest>(0);
        EXPECT_EQ(body.siAdmit, c.admit);
        EXPECT_EQ(body.siPersonId, 42);
    }
}

TEST_F(GuildApplicantsTest, AFullGuildRefusesEveryAdmissionAndAStaleNameAsksNothing) {
    SelectRow(0);
    // Four bytes copy Zed with its terminator over Fay in slot 0. The row still shows Fay, so its
    // name no longer matches the record and both buttons stay silent, without a question or a
    // notice.
    std::memcpy(Own().clApplicant[0].szName, "Zed", 4);  // the record changed after the listing
    Click(CNBeGuildMemberDlg::ID_ADMIT);
    Click(CNBeGuildMemberDlg::ID_REFUSE);
    EXPECT_EQ(Question(), "");
    EXPECT_TRUE(Notices().empty());

    Own().siLevel = 2;
    // Members 1 to 7 join Master in slot 0 and make eight, the count the notice reports for level
    // 2.
    for (SI32 i = 1; i < 8; ++i) AddMember(i, 100 + i, ("M" + std::to_string(i)).c_str(), 2);
    // Row 0 is still the stale one, yet it brings the full notice as well, so the room is checked
    // before the name is looked up.
    for (SI16 row : {0, 1}) {
        SelectRow(row);
        Click(CNBeGuildMemberDlg::ID_ADMIT);
        EXPECT_EQ(Question(), "") << row;
    }
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6573/full at 2 with 8", "t6573/full at 2 with 8"}));
    Click(CNBeGuildMemberDlg::ID_REFUSE);  // refusing stays possible
    EXPECT_EQ(Question(), "msg 1: t6524 | refuse Gus");
}

TEST_F(GuildApplicantsTest, TheGuildAnswersRefreshTheApplicantsAndOpenOrRefreshTheWindow) {
    // The answer is built apart from the own guild. AddMember writes into Own(), the new member is
    // copied over to record, and the slot in Own() is cleared again. A row reading New can then
    // come only from the dispatched answer, and the missing Gus only from the applicant cleared in
    // record.
    cltGuild record = Own();
    record.uiStatus = 1;  // registered
    AddMember(1, 22, "New", 2, 3);
    record.clMember[1] = Own().clMember[1];
    record.clApplicant[3] = sGuildApplicant{};
    Own().clMember[1] = sGuildMember{};
    Dialog();
    Dispatch(GuildAnswer(GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE, record, 8));
    EXPECT_EQ(Rows(Dialog()->GetList(), 1), std::vector<std::string>{"Fay"});
    EXPECT_EQ(client->GetDialog(CNMyGuildBaseDlg::kIndex), nullptr);  // refreshed only when open

    Dispatch(GuildAnswer(GAMEMSG_RESPONSE_GUILD_MYGUILD, record));
    CNMyGuildBaseDlg* window = dynamic_cast<CNMyGuildBaseDlg*>(client->GetDialog(CNMyGuildBaseDlg::kIndex));
    ASSERT_NE(window, nullptr);
    // New was added with 3 and stands before Master although it sits in the later slot. Once
    // Master's siValue40 is 9 the order turns round, so the list puts the larger value first.
    EXPECT_EQ(Rows(window->GetMemberPage()->GetList(), 1), (std::vector<std::string>{"New", "Master"}));
    // an answer while the window is open refreshes it and keeps it open
    record.clMember[0].siValue40 = 9;
    Dispatch(GuildAnswer(GAMEMSG_RESPONSE_GUILD_MYGUILD, record));
    // Had the second answer toggled the window shut, the deletion would take effect here and the
    // lookup below would give null.
    ProcessDeletes();
    window = dynamic_cast<CNMyGuildBaseDlg*>(client->GetDialog(CNMyGuildBaseDlg::kIndex));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(window->GetMemberPage()->GetList(), 1), (std::vector<std::string>{"Master", "New"}));
}

class GuildWarRecommendTest : public MyGuildFixture {
protected:
    void SetUp() override {
        MyGuildFixture::SetUp();
        client->SetCountrySwitch(Switch_EnableGuildWar, true);
        guildwartest::WriteLayouts();
    }
    CNGuildWarRecommandDlg* Dialog() { return Dlg<CNGuildWarRecommandDlg>(CNGuildWarRecommandDlg::kIndex); }
    // An answer with guilds of the levels given; the rest are empty.
    static MsgBuilder Answer(const std::vector<SI32>& levels) {
        // The text fields take 30 * 13 + 30 * 20 = 990 bytes, and the two zeros bring the levels
        // to offset 992, a multiple of four. Names are written for all 30 guilds, so the level
        // alone decides whether a guild gets a row.
        MsgBuilder m(GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST);
        for (SI32 i = 0; i < 30; ++i) m.Text("G" + std::to_string(i), 13);
        for (SI32 i = 0; i < 30; ++i) m.Text("Boss" + std::to_string(i), 20);
        m.Zeros(2);
        for (SI32 i = 0; i < 30; ++i) m.I32(i < static_cast<SI32>(levels.size()) ? levels[i] : 0);
        for (SI32 i = 0; i < 30; ++i) m.I32(10 + i);
        return m;
    }
};

TEST_F(GuildWarRecommendTest, OpeningAsksForTheListOnceAndTheAnswerListsTheGuildsWithALevel) {
    Dialog();
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_GUILDWAR_RECOMMANDLIST});
    EXPECT_EQ(SentSize(0), 9u);
    EXPECT_EQ(SentBody<SI32>(0), 0);
    // Unlike the applicants dialog, this one stays open when it is created again, and it sends no
    // second request.
    client->CreateInterface(CNGuildWarRecommandDlg::kIndex, false);
    ProcessDeletes();
    EXPECT_NE(client->GetDialog(CNGuildWarRecommandDlg::kIndex), nullptr);
    EXPECT_EQ(client->sent.size(), 1u);

    Dispatch(Answer({3, 4, 5, 6, 7}));
    EXPECT_EQ(Rows(Dialog()->GetList(), 4),
              (std::vector<std::string>{"G0|Boss0|3|10", "G1|Boss1|4|11", "G2|Boss2|5|12", "G3|Boss3|6|13",
                                        "G4|Boss4|7|14"}));
    // Levels 0 and -1 give no row, and the five rows of the earlier answer are gone, so an answer
    // replaces the list and does not add to it.
    Dispatch(Answer({0, -1, 2}));
    EXPECT_EQ(Rows(Dialog()->GetList(), 1), std::vector<std::string>{"G2"});
}

TEST_F(GuildWarRecommendTest, InputWithoutASelectionDoesNothingAndWithOneFillsTheWarPage) {
    Dispatch(Answer({3, 4}));
    Dialog()->OnEvent(0, CNGuildWarRecommandDlg::ID_INPUT);
    ProcessDeletes();
    ASSERT_NE(client->GetDialog(CNGuildWarRecommandDlg::kIndex), nullptr);
    EXPECT_EQ(client->GetDialog(CNGuildStrDlg::kIndex), nullptr);

    // This answer arrives while the dialog is open, so the list has rows to select.
    Dispatch(Answer({3, 4}));
    ASSERT_TRUE(Dialog()->GetList()->SetSelectIndex(1));
    // The input button closes this dialog and opens the guild house on its war tab, where the
    // chosen name G1 must stand in the enemy box.
    Dialog()->OnEvent(0, CNGuildWarRecommandDlg::ID_INPUT);
    ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNGuildWarRecommandDlg::kIndex), nullptr);
    auto* house = dynamic_cast<CNGuildStrDlg*>(client->GetDialog(CNGuildStrDlg::kIndex));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetSelectedTab(), CNGuildStrDlg::kWarTab);
    auto* war = dynamic_cast<CNGuildWarListDlg*>(house->GetPage(CNGuildStrDlg::kWarTab, 0));
    ASSERT_NE(war, nullptr);
    EXPECT_STREQ(war->GetMapped(CNGuildWarListDlg::MAP_ENEMY)->GetText(), "G1");
}

}  // namespace
