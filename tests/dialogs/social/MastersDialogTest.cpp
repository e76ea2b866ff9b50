// The masters dialog: the skill combo and its requests, the masters list of an answer (filter,
// order, columns), the skill numbers and entry counts it takes, the greeting and the two buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/social/masters/CNMasterDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/MastersFixture.h"
#include "tests/support/CodePageScope.h"

namespace {

constexpr SI32 kBow = 3;
constexpr SI32 kAxe = 5;
constexpr SI32 kSkillType = 4;  // the v of the list rules

// Each test starts with four skills and no window. The first call of Masters() opens the window
// and fills the combo, so a test that needs other skills or country switches sets them before that
// call, or destroys the window and calls Masters() again.
class MastersDialogTest : public socialtest::MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        skills = client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        skills->AddSkill(kBow, kSkillType, 1, "SKILL_BOW", "Bow", 10, 0, 0, 0, 0);
        skills->AddSkill(kAxe, kSkillType, 1, "SKILL_AXE", "axe", 10, 0, 0, 0, 0);
        // Type 2 instead of 4, and still expected in the combo: the type does not decide what is
        // listed there.
        skills->AddSkill(26, 2, 1, "SKILL_26", "zither", 10, 0, 0, 0, 0);
        // "Apple" would sort ahead of "Bow", so listing it would change row 0 as well as the
        // count.
        skills->AddSkill(7, kSkillType, 0, "SKILL_HIDDEN", "Apple", 10, 0, 0, 0, 0);  // no masters
        // Cleared last, so that message indices in the tests count from the opening of the window.
        client->sent.clear();
    }
    CNMasterDlg* Masters() { return Dlg<CNMasterDlg>(CNMasterDlg::kIndex); }
    // The zeroed struct and a copy of at most size minus one bytes keep szName terminated, however
    // long the name is.
    static sMasterEntry Entry(SI16 id, const char* name, SI16 level, SI16 a = 1, SI16 b = 2, SI16 map = 0,
                              SI32 person = 0) {
        sMasterEntry e{};
        e.siCharUnique = id;
        std::strncpy(e.szName, name, sizeof e.szName - 1);
        e.siSkillLevel = level;
        e.siValueA = a;
        e.siValueB = b;
        e.siMapIndex = map;
        e.siPersonID = person;
        return e;
    }
    // The dialog takes raw bytes with a count of entries, not of bytes. An empty vector gives
    // count 0 and a pointer that may be null.
    void SetList(SI16 skill, const std::vector<sMasterEntry>& entries) {
        Masters()->SetList(skill, reinterpret_cast<const UI8*>(entries.data()), static_cast<SI32>(entries.size()));
    }
    std::vector<std::string> Column(SI16 column) {
        std::vector<std::string> out;
        const CListBox* list = Masters()->GetList();
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
        return out;
    }
    void Choose(SI16 item) { Masters()->GetSkillBox()->SetCurSel(item, true); }
    // Event 24 carries no row number, so the row has to be selected before the event is passed on
    // by hand.
    void ChooseRow(SI16 row) {
        Masters()->GetList()->SetSelectIndex(row);
        Masters()->OnEvent(24, CNMasterDlg::ID_LIST);
    }
    cltSkillManager* skills = nullptr;
};

TEST_F(MastersDialogTest, ASecondOpenClosesTheWindow) {
    ASSERT_NE(Masters(), nullptr);
    // Asking for the open window again is expected to close it. The delete pass comes before the
    // check, so that a close that only marks the window is finished by then.
    client->CreateInterface(CNMasterDlg::kIndex, false);
    DeletePass();
    EXPECT_EQ(client->GetDialog(CNMasterDlg::kIndex), nullptr);
}

TEST_F(MastersDialogTest, TheComboListsSkillsWithMastersByNameAndTheFirstIsAskedFor) {
    const CComboBox* box = Masters()->GetSkillBox();
    ASSERT_EQ(box->GetCount(), 3);
    EXPECT_STREQ(box->GetItemText(0), "Bow");  // code-point order: capitals first
    EXPECT_STREQ(box->GetItemText(1), "axe");
    EXPECT_STREQ(box->GetItemText(2), "zither");
    EXPECT_EQ(Masters()->GetSelectedSkill(), kBow);
    // Opening alone has sent this one request, for the first item, before the test chooses
    // anything.
    ASSERT_EQ(SentSizes(), (std::vector<size_t>{7}));
    EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_MASTERLIST);
    EXPECT_EQ(Body<SI16>(0), kBow);
    EXPECT_EQ(reports, (std::vector<SI32>{122}));

    Choose(0);  // the skill asked last
    EXPECT_EQ(client->sent.size(), 1u);
    // Only the skill asked last is skipped: Bow goes out again once Axe came between, which gives
    // 1 + 2 = 3 messages.
    Choose(1);
    Choose(0);
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(Body<SI16>(1), kAxe);
    EXPECT_EQ(Body<SI16>(2), kBow);
}

// Names in the Korean code page sort by their characters, not their bytes: the extended-range
// syllable U+AC02 (lead byte 0x81) follows U+AC00 (lead byte 0xB0).
TEST_F(MastersDialogTest, CodePageNamesSortByTheirCharacters) {
    testsupport::CodePageScope korean(platform::CodePage::CP949);
    // Cleared before the window first opens, so the combo sees only the new names. They are added
    // in the exact reverse of the expected order; neither insertion order nor byte order (Sword,
    // 81 41, B0 A1) would pass.
    skills->Clear();
    const char* names[] = {"\x81\x41", "\xB0\xA1", "Sword"};
    for (SI32 i = 0; i < 3; ++i) skills->AddSkill(10 + i, kSkillType, 1, "SKILL", names[i], 10, 0, 0, 0, 0);
    const CComboBox* box = Masters()->GetSkillBox();
    ASSERT_EQ(box->GetCount(), 3);
    EXPECT_STREQ(box->GetItemText(0), "Sword");
    EXPECT_STREQ(box->GetItemText(1), "\xB0\xA1");
    EXPECT_STREQ(box->GetItemText(2), "\x81\x41");
}

TEST_F(MastersDialogTest, TheListShowsQualifiedMastersByLevelWithTheirColumns) {
    // The manager hands the record out as const, so the name is written through a cast; kMapIndex
    // has to resolve to it in the map column.
    std::strcpy(const_cast<sMapInfo*>(maps->GetMapInfo(kMapIndex))->szMapName, "Oakfield");
    // With switch 157 on, the column of siValueA is gone: five columns become four, column 2 shows
    // siValueB and the map moves from column 4 to 3.
    struct sCase {
        bool noValueA;
        std::vector<std::string> levelColumn;
        SI16 mapColumn;
    };
    for (const sCase& c : {sCase{false, {"7/74", "5/74", "5/74"}, 4}, sCase{true, {"7/74", "5/74", "5/74"}, 3}}) {
        client->SetCountrySwitch(157, c.noValueA);
        // SetList opens a new window after this, whose columns follow the switch just set.
        client->DestroyInterface(client->GetDialog(CNMasterDlg::kIndex));
        // NoChar drops out for its char unique 0 and Low for its level 3, below the limit of 4.
        // Third leads with level 7; of the two at level 5, Second is expected ahead of First
        // although it came later in the answer. Map indices 0 and -1 both show text 1287.
        SetList(kBow, {Entry(11, "First", 5, 10, 20, 0), Entry(12, "Second", 5, 11, 21, kMapIndex),
                       Entry(13, "Third", 7, 12, 22, -1), Entry(0, "NoChar", 9), Entry(14, "Low", kSkillType - 1)});
        EXPECT_EQ(Masters()->GetList()->GetColumnCount(), c.noValueA ? 4 : 5);
        EXPECT_EQ(Column(0), (std::vector<std::string>{"Third", "Second", "First"}));
        EXPECT_EQ(Column(1), c.levelColumn);
        EXPECT_EQ(Column(c.mapColumn), (std::vector<std::string>{"t1287", "Oakfield", "t1287"}));
        if (c.noValueA) EXPECT_EQ(Column(2), (std::vector<std::string>{"22", "21", "20"}));
        else EXPECT_EQ(Column(2), (std::vector<std::string>{"12", "11", "10"}));
    }
    client->SetCountrySwitch(157, false);
}

TEST_F(MastersDialogTest, OnlySkillsOneTo119AndTwentyEntriesAreTaken) {
    CNMasterDlg* masters = Masters();
    std::vector<sMasterEntry> entries;
    // Levels rise with the position, from 10 for M0 to 34 for M24, so the entries past twenty are
    // the highest ones.
    for (SI16 i = 0; i < 25; ++i) entries.push_back(Entry(static_cast<SI16>(100 + i), ("M" + std::to_string(i)).c_str(),
                                                          static_cast<SI16>(10 + i)));
    // 0 and 120 lie just outside the range. These calls run while the list is still empty, so a
    // row count of 0 shows that nothing was taken.
    for (SI16 skill : {0, 120, 200, -3}) {
        SetList(skill, entries);
        EXPECT_EQ(masters->GetList()->GetRowCount(), 0) << skill;
    }
    // The cut comes before the sort: M0 to M19 stay, then M19 with level 29 goes on top and M0
    // with level 10 to the end.
    SetList(kBow, entries);
    const std::vector<std::string> names = Column(0);
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "M19");  // the five beyond twenty are not kept, however high
    EXPECT_EQ(names.back(), "M0");

    // Opening the window has already reported 122; without the clear the empty list's 42 would not
    // stand alone.
    reports.clear();
    SetList(26, {});
    EXPECT_EQ(reports, (std::vector<SI32>{42}));
}

TEST_F(MastersDialogTest, ARowAsksForTheGreetingWhichShowsCut) {
    // Sorted by level, High is row 0 and Low is row 1, so choosing row 1 must lead to person 901.
    // The selected entry is then 0, because it counts in the order of the answer and not of the
    // rows.
    SetList(kBow, {Entry(11, "Low", 5, 0, 0, 0, 901), Entry(12, "High", 8, 0, 0, 0, 902)});
    client->sent.clear();
    ChooseRow(1);
    ASSERT_EQ(SentSizes(), (std::vector<size_t>{13}));
    EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_GETGREETING);
    const auto ask = Body<sMsgGetGreeting>(0);
    EXPECT_EQ(ask.siPersonID, 901);
    EXPECT_EQ(ask.siKind, 1);
    EXPECT_EQ(Masters()->GetSelectedEntry(), 0);

    // Text 5760 with this name of 20 characters would come to 12 + 20 = 32; the caption is
    // expected to show 29, without the last three.
    Masters()->ShowGreeting("Lowenthal-the-Archer", "well met");
    EXPECT_EQ(std::string(Masters()->GetGreetingCaption()->GetText()), std::string("greeting of Lowenthal-the-Arc"));
    EXPECT_STREQ(Masters()->GetGreeting()->GetText(), "well met");
}

TEST_F(MastersDialogTest, TheButtonsActOnTheSelectedMaster) {
    EXPECT_FALSE(Masters()->GetCommunityButton()->IsShown());
    client->DestroyInterface(client->GetDialog(CNMasterDlg::kIndex));
    client->SetCountrySwitch(90, true);
    EXPECT_TRUE(Masters()->GetCommunityButton()->IsShown());
    // "Hero" is the player's own name: a whisper to row 0 ends in a notice and sends nothing,
    // while the community page can still be asked for. Ann in row 1 gets a real request.
    SetList(kBow, {Entry(11, "Hero", 9), Entry(12, "Ann", 5)});
    client->sent.clear();
    Masters()->OnEvent(0, CNMasterDlg::ID_WHISPER);  // nobody selected
    Masters()->OnEvent(0, CNMasterDlg::ID_COMMUNITY);
    EXPECT_TRUE(client->sent.empty());

    ChooseRow(0);
    // Selecting a row sends the greeting request itself, which would otherwise be counted with
    // what the buttons send.
    client->sent.clear();
    Masters()->OnEvent(0, CNMasterDlg::ID_WHISPER);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2449/t2450"}));
    EXPECT_TRUE(client->sent.empty());
    Masters()->OnEvent(0, CNMasterDlg::ID_COMMUNITY);
    ASSERT_EQ(SentSizes(), (std::vector<size_t>{29}));
    const auto page = Body<sPersonIdName>(0);
    EXPECT_EQ(page.siPersonID, 0);
    EXPECT_STREQ(page.szName, "Hero");

    ChooseRow(1);
    client->sent.clear();
    Masters()->OnEvent(0, CNMasterDlg::ID_WHISPER);
    EXPECT_EQ(SentTypes().size(), 1u);
    // Still the one notice from the whisper to Hero; Ann adds none.
    EXPECT_EQ(Notices().size(), 1u);
    client->SetCountrySwitch(90, false);
}

}  // namespace
