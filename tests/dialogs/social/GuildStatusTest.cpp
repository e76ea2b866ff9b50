// The guild status record's copy and the status page: which buttons move points, the freeze of
// lines 5 and 6, the line-to-field order, cancel and the stored request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "tests/dialogs/social/MyGuildFixture.h"

namespace {

using myguildtest::MyGuildFixture;

// Source and target both start with a non-zero reserved field, 77 and all ones, so the zero found
// afterwards can come only from Copy. The six values differ from each other to expose a swap.
TEST(GuildStatusRecord, CopyTakesTheSixValuesAndTheFreePointsAndLeavesTheReservedFieldZero) {
    sGuildStatus source;
    for (SI32 i = 0; i < GUILD_STATUS_VALUES; ++i) source.siAbility[i] = 10 + i;
    source.siUnused = 77;
    source.siFreePoints = 9;
    sGuildStatus copy;
    std::memset(&copy, 0xFF, sizeof copy);
    copy.Copy(source);
    for (SI32 i = 0; i < GUILD_STATUS_VALUES; ++i) EXPECT_EQ(copy.siAbility[i], 10 + i) << i;
    EXPECT_EQ(copy.siUnused, 0);
    EXPECT_EQ(copy.siFreePoints, 9);
}

class GuildStatusPageTest : public MyGuildFixture {
protected:
    // The record's values by field: six values, the reserved field, the free points.
    void SetStatus(std::vector<SI32> fields) {
        // This needs exactly the record's eight values in the vector. It changes the guild's own
        // record and not the page's working copy, which takes it over through ShowStatus.
        std::memcpy(&Own().clStatus, fields.data(), sizeof Own().clStatus);
    }
    CNMyGuildMasterStatusDlg* Page() { return Window()->GetStatusPage(); }
    void Click(SI16 id) { Page()->OnEvent(0, id); }
    // The enabled plus and minus buttons of lines 1 to 6, as "+" / "-" or ".".
    std::string Buttons() {
        // Each line adds two characters, plus first, so the string has 12. The tests write it as
        // six adjacent literals, one for each line.
        std::string out;
        for (SI16 i = 0; i < 6; ++i) {
            out += Page()->GetButton(static_cast<SI16>(CNMyGuildMasterStatusDlg::ID_FIRST_PLUS + i))->IsEnabled() ? '+' : '.';
            out += Page()->GetButton(static_cast<SI16>(CNMyGuildMasterStatusDlg::ID_FIRST_MINUS + i))->IsEnabled() ? '-'
                                                                                                                  : '.';
        }
        return out;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        // Edits are counted from 1, while the button ids above are offsets from 0.
        for (SI32 line = 1; line <= 7; ++line) out.push_back(Page()->GetEdit(line)->GetText());
        return out;
    }
};

TEST_F(GuildStatusPageTest, WithoutFreePointsNoPlusAndAZeroValueHasNoMinus) {
    SetStatus({0, 2, 0, 1, 0, 3, 0, 0});
    Page()->ShowStatus();
    // lines: 1 = field 0, 2 = field 1, 3 = field 3, 4 = field 2, 5 = field 4, 6 = field 5
    EXPECT_EQ(Lines(), (std::vector<std::string>{" 0", " 2", " 1", " 0", " 0", " 3", " 0"}));
    EXPECT_EQ(Buttons(), ".." ".-" ".-" ".." ".." ".-");
}

TEST_F(GuildStatusPageTest, TheSwitchFreezesLinesFiveAndSixButTheirValuesAreShownAndSent) {
    client->SetCountrySwitch(Switch_ManufactureRevitalize, true);
    SetStatus({1, 1, 1, 1, 4, 5, 0, 3});
    Page()->ShowStatus();
    EXPECT_EQ(Buttons(), "+-" "+-" "+-" "+-" ".." "..");
    EXPECT_EQ(Lines()[4], " 4");
    EXPECT_EQ(Lines()[5], " 5");
    Click(CNMyGuildMasterStatusDlg::ID_ACCEPT);
    ASSERT_EQ(client->sent.size(), 1u);
    const auto sent = SentBody<sGuildStatus>(0);
    EXPECT_EQ(sent.siAbility[4], 4);
    EXPECT_EQ(sent.siAbility[5], 5);
}

TEST_F(GuildStatusPageTest, APointOnLineThreeRaisesTheFourthValueAndCancelReloads) {
    SetStatus({0, 0, 0, 0, 0, 0, 0, 2});
    Page()->ShowStatus();
    EXPECT_EQ(Buttons(), "+." "+." "+." "+." "+." "+.");
    Click(CNMyGuildMasterStatusDlg::ID_FIRST_PLUS + 2);
    EXPECT_EQ(Page()->GetWorking().siAbility[3], 1);
    EXPECT_EQ(Page()->GetWorking().siAbility[2], 0);
    EXPECT_EQ(Page()->GetWorking().siFreePoints, 1);
    EXPECT_EQ(Lines()[2], " 1");
    Click(CNMyGuildMasterStatusDlg::ID_FIRST_PLUS + 2);
    EXPECT_EQ(Buttons(), ".." ".." ".-" ".." ".." "..");
    // Both buttons are disabled by now, but the event reaches the page all the same, so the
    // handler has to check the points and the value itself.
    Click(CNMyGuildMasterStatusDlg::ID_FIRST_PLUS);  // no point left
    Click(CNMyGuildMasterStatusDlg::ID_FIRST_MINUS);  // nothing on line 1
    EXPECT_EQ(Page()->GetWorking().siAbility[0], 0);
    EXPECT_EQ(Page()->GetWorking().siFreePoints, 0);
    // an answer's refresh keeps the working copy
    Window()->Refresh(guilds->uiMyGuild);
    EXPECT_EQ(Page()->GetWorking().siAbility[3], 2);
    // Cancel reads the guild's record again, which the clicks never touched: value 0 and both
    // points are back.
    Click(CNMyGuildMasterStatusDlg::ID_CANCEL);
    EXPECT_EQ(Page()->GetWorking().siAbility[3], 0);
    EXPECT_EQ(Page()->GetWorking().siFreePoints, 2);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(GuildStatusPageTest, AcceptSendsTheWorkingCopyWithTheReservedFieldZero) {
    SetStatus({1, 2, 3, 4, 5, 6, 99, 1});
    // The value goes from 3 to 2 and the free points from 1 to 2.
    Click(CNMyGuildMasterStatusDlg::ID_FIRST_MINUS + 3);  // line 4: field 2 back to the pool
    Click(CNMyGuildMasterStatusDlg::ID_ACCEPT);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_GUILD_SETSTATUS});
    // Five header bytes and eight values of four bytes each.
    EXPECT_EQ(SentSize(0), 37u);
    // Low byte first; the seventh value goes out as 0 although the record holds 99.
    const std::vector<UI8> expected = {1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0,
                                       5, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<UI8>(client->sent[0].begin() + kPacketHeaderSize, client->sent[0].end()), expected);
}

}  // namespace
