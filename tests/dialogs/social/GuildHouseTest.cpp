// The guild house window: its tabs by the country switches, what opening it does, the requests its
// question boxes send, the refusals of a guild name and the refresh of its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNGuildManageDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildStrListDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "tests/dialogs/social/GuildHouseLayouts.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace {

using testsupport::Bytes;

// Drives the guild house window through a fake client: SetUp writes the text, word filter and
// layout files and installs the guild manager, then a test opens the window and reads its pages or
// answers its question boxes. Results are seen in the client's sent messages, in the notices, in
// the quest kinds asked for and in the guild manager's fields. The files have to be in place
// before Open, because the dialog is built from them. Sent messages pile up over a test, so a test
// clears them before the step it measures.
class GuildHouseTest : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Each key gets the same text in all five language columns, for example 6596 gives "t6596"
        // five times, so an expected text does not depend on the language in use.
        for (int key : {6596, 6527, 1854, 15552, 6594, 5255, 6595, 6509, 3509, 3443, 3444, 3445, 6539, 3900, 3901}) {
            const std::string t = "\tt" + std::to_string(key);
            texts += std::to_string(key) + t + t + t + t + t + "\n";
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // The filter's first table holds one word, "bad"; the second has only its two heading
        // lines, so it exempts nothing.
        testsupport::WriteTable("bad.txt", "<data>\nword\nbad\n");
        testsupport::WriteTable("allowed.txt", "<data>\nword\n");
        client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load("bad.txt", "allowed.txt");
        guilds = client->Install(MainManagerMember<cltGuildManager>(),
                                 new cltGuildManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_GUILD, ""));
        guildhousetest::WriteLayouts();
        // Notes every quest kind asked about and answers that the quest is not going, so a test
        // can look for a kind among the calls.
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            reports.push_back(kind);
            return false;
        };
    }
    // The create request toggles: on an open window it closes it. Call this only while no guild
    // house is open.
    CNGuildStrDlg* Open() {
        client->CreateInterface(CNGuildStrDlg::kIndex, false);
        return House();
    }
    // Gives the page's first mapped control, or null if that is not a list box.
    static CListBox* Rows(CNStrTabDlg* page) { return dynamic_cast<CListBox*>(page->GetMapped(0)); }
    // Looks the window up afresh on each call, so it gives null once the dialog has left the
    // client's table.
    CNGuildStrDlg* House() { return dynamic_cast<CNGuildStrDlg*>(client->GetDialog(CNGuildStrDlg::kIndex)); }
    // Plays the answer to question box number straight into the window, without a real box. The
    // data is copied because the window is handed a writable pointer; empty data arrives as null
    // with size 0.
    void Answer(bool ok, SI16 number, const Bytes& data) {
        std::vector<UI8> copy = data.v;
        House()->RetMsgBox(ok, number, copy.empty() ? nullptr : copy.data(), static_cast<SI16>(copy.size()));
    }
    cltGuildManager* guilds = nullptr;
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> reports;
};

// Runs once with country switch 27 on and once with it off; only the war tab, its page and the
// last request, 2933, may differ between the passes.
TEST_F(GuildHouseTest, OpeningBuildsTheTabsShowsTheGuildListAndReportsTheVisit) {
    for (bool war : {true, false}) {
        client->SetCountrySwitch(27, war);
        reports.clear();
        client->sent.clear();
        CNGuildStrDlg* house = Open();
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->GetTabButton(3, 0) != nullptr, war);
        EXPECT_EQ(house->GetPage(3, 0) != nullptr, war);
        EXPECT_NE(house->GetTabButton(2, 0), nullptr);
        for (SI32 n = 0; n < 5; ++n) EXPECT_NE(house->GetPage(n, 1), nullptr) << n;
        EXPECT_EQ(house->GetSelectedTab(), 0);
        EXPECT_EQ(house->GetChiefRowShown(), 0);
        EXPECT_TRUE(house->GetListPage()->IsShown());
        // The manage list has its 50 rows even though no guild record has been filled in.
        EXPECT_EQ(Rows(house->GetManagePage())->GetRowCount(), 50);
        EXPECT_EQ(house->m_uiActionInterval, 200u);
        EXPECT_TRUE(house->m_bActionTimer);
        // The manager keeps a pointer to the base class, so the window is converted to it before
        // the two are compared.
        EXPECT_EQ(guilds->pclWindow, static_cast<cltStrWindow*>(house));
        EXPECT_EQ(guilds->siOpenVillage, 1);
        EXPECT_STREQ(house->GetExplainBox()->GetText(), "t6596");
        // the war page asks for its first room
        EXPECT_EQ(SentTypes(), (war ? std::vector<UI16>{5100, 5129, 2912, 2933} : std::vector<UI16>{5100, 5129, 2912}));
        EXPECT_NE(std::find(reports.begin(), reports.end(), 135), reports.end());
        // the same request closes it
        client->CreateInterface(CNGuildStrDlg::kIndex, false);
        // Closing only marks the dialog; it leaves the table when the deletes are processed, and
        // the manager must then have dropped its pointer to the window.
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
        EXPECT_EQ(House(), nullptr);
        EXPECT_EQ(guilds->pclWindow, nullptr);
    }
}

// The switch is set before opening because the tabs are enabled or disabled as the window is
// built. Tabs 0 to 3 of the second group go grey, while tab 4 and the first group's list tab stay
// usable.
TEST_F(GuildHouseTest, TheTutorialVillageLeavesOnlyTheApplicationTab) {
    client->SetCountrySwitch(98, true);
    CNGuildStrDlg* house = Open();
    for (SI32 n = 0; n < 4; ++n) EXPECT_FALSE(house->GetTabButton(n, 1)->IsEnabled()) << n;
    EXPECT_TRUE(house->GetTabButton(4, 1)->IsEnabled());
    EXPECT_TRUE(house->GetTabButton(0, 0)->IsEnabled());
    // The window has to go first, or the next Open would close it instead of building it with the
    // new switch.
    client->DestroyInterface(house);
    // without the switch every chief tab is usable
    client->SetCountrySwitch(98, false);
    house = Open();
    for (SI32 n = 0; n < 5; ++n) EXPECT_TRUE(house->GetTabButton(n, 1)->IsEnabled()) << n;
}

// A cancelled box sends nothing and a confirmed one sends exactly one message. The name field is
// 16 bytes but takes at most 12 characters: "Ab" is followed by 14 zeros, and a 14-letter name is
// cut after "L" and followed by 4. Boxes 1 and 2 share type 2916 and differ only in the flag byte.
TEST_F(GuildHouseTest, EachConfirmedBoxSendsItsRequest) {
    ASSERT_NE(Open(), nullptr);
    const struct {
        SI16 number;
        Bytes data;
        UI16 type;
        Bytes body;
    } kCases[] = {
        {0, Bytes().Put<SI32>(7).Raw("Ab", 2), 2900, Bytes().Put<SI32>(7).Raw("Ab", 2).Zero(14)},
        {0, Bytes().Put<SI32>(7).Raw("ABCDEFGHIJKLMN", 14), 2900, Bytes().Put<SI32>(7).Raw("ABCDEFGHIJKL", 12).Zero(4)},
        {1, Bytes().Put<SI32>(42), 2916, Bytes().Put<SI32>(42).Put<UI8>(1).Zero(3)},
        {2, Bytes().Put<SI32>(42), 2916, Bytes().Put<SI32>(42).Put<UI8>(0).Zero(3)},
        {3, Bytes().Put<SI32>(42), 2904, Bytes().Put<SI32>(42)},
        {4, Bytes().Put<SI32>(42), 2908, Bytes().Put<SI32>(42)},
        {5, Bytes().Put<SI32>(42).Put<SI32>(7), 2902, Bytes().Put<SI32>(42).Put<SI32>(7)},
        {6, Bytes().Put<SI32>(42).Put<SI32>(7), 2910, Bytes().Put<SI32>(42).Put<SI32>(7)},
    };
    for (const auto& c : kCases) {
        client->sent.clear();
        Answer(false, c.number, c.data);
        EXPECT_TRUE(client->sent.empty()) << "cancelled " << c.number;
        Answer(true, c.number, c.data);
        ASSERT_EQ(client->sent.size(), 1u) << c.number;
        EXPECT_EQ(client->sent[0], testsupport::Message(c.type, c.body)) << c.number;
    }
    // The sizes include a 5-byte header: 5 + 4 + 16 = 25, 5 + 4 + 1 + 3 = 13 and 5 + 4 = 9.
    EXPECT_EQ(testsupport::Message(2900, kCases[0].body).size(), 25u);
    EXPECT_EQ(testsupport::Message(2916, kCases[2].body).size(), 13u);
    EXPECT_EQ(testsupport::Message(2904, kCases[4].body).size(), 9u);
}

// Data shorter than the box's values is dropped without a notice: box 0 needs more than the 4-byte
// village, boxes 1 and 3 need 4 bytes, and boxes 5 and 6 need 8.
TEST_F(GuildHouseTest, ABoxWithoutTheValuesItCarriesSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    client->sent.clear();
    for (SI16 number = 0; number <= 6; ++number) Answer(true, number, Bytes());
    Answer(true, 0, Bytes().Put<SI32>(7));  // a village and no name
    Answer(true, 0, Bytes().Put<UI8>(7).Put<UI8>(0).Put<UI8>(0));
    Answer(true, 1, Bytes().Put<UI8>(1).Put<UI8>(0).Put<UI8>(0));
    Answer(true, 3, Bytes().Put<UI8>(1));
    Answer(true, 5, Bytes().Put<SI32>(42));
    Answer(true, 6, Bytes().Put<SI32>(42).Put<UI8>(7));
    // Number 7 is past the last box, so even a full 8 bytes send nothing.
    Answer(true, 7, Bytes().Put<SI32>(42).Put<SI32>(7));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(Notices().empty());
}

// Both refusals share the title t6527 and differ in the text: t15552 for blanks only, t1854 for a
// filtered word, which is found even inside "Abad".
TEST_F(GuildHouseTest, AGuildNameOfBlanksOrWithAFilteredWordIsRefused) {
    ASSERT_NE(Open(), nullptr);
    client->sent.clear();
    Answer(true, 0, Bytes().Put<SI32>(7).Raw("            ", 12));
    Answer(true, 0, Bytes().Put<SI32>(7).Raw("Abad x", 6));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6527/t15552", "t6527/t1854"}));
    // Counts the characters that differ from the blank within the given length: "a" and "b" in all
    // four, only "a" in the first one.
    EXPECT_EQ(CountOtherChars("a b ", ' ', 4), 2);
    EXPECT_EQ(CountOtherChars("a b ", ' ', 1), 1);
}

TEST_F(GuildHouseTest, TheGuildMessagesRefreshTheListAndApplicationPagesOnlyWhileTheWindowExists) {
    // the own guild's change refreshes the window only when it exists
    const std::vector<UI8> changed = testsupport::Message(GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE, Bytes().Zero(kGuildAnswerExtra));
    // With no window open the message must be taken without creating one.
    client->InBufferMessageOperation(changed.data(), 1);
    EXPECT_EQ(House(), nullptr);
    CNGuildStrDlg* house = Open();
    guilds->Record(0)->siUnique = 5;
    std::snprintf(guilds->Record(0)->szName, sizeof guilds->Record(0)->szName, "Alpha");
    SI16 counts[50] = {};
    // The first and last entries are set so that both ends of the 50 counts are checked.
    counts[0] = 12;
    counts[49] = 3;
    house->Refresh(counts, 50);
    EXPECT_STREQ(Rows(house->GetListPage())->GetText(0, 0), "Alpha");
    EXPECT_STREQ(Rows(house->GetManagePage())->GetText(0, 1), "Alpha");
    EXPECT_EQ(house->GetListPage()->GetMemberCount(0), 12);
    EXPECT_EQ(house->GetListPage()->GetMemberCount(49), 3);
    // the own guild's change keeps the counts
    std::snprintf(guilds->Record(0)->szName, sizeof guilds->Record(0)->szName, "Beta");
    // Null counts reread the names from the guild records but leave the member counts of the last
    // full refresh, so row 0 still has 12.
    house->Refresh(nullptr, 0);
    EXPECT_STREQ(Rows(house->GetListPage())->GetText(0, 0), "Beta");
    EXPECT_STREQ(Rows(house->GetManagePage())->GetText(0, 1), "Beta");
    EXPECT_EQ(house->GetListPage()->GetMemberCount(0), 12);
}

}  // namespace
