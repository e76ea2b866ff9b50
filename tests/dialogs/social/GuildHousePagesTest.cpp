// The guild house's guild list and guild user pages: the list from the guild records, the buttons the
// selection allows, and the checks before each question box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/records/DialogIndexCore.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNGuildManageDlg.h"
#include "dialogs/social/guild/CNGuildStrChiefDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildStrListDlg.h"
#include "dialogs/social/guild/CNGuildStrUserDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/social/GuildHouseLayouts.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace {

// The tests open the guild house, fetch a page by its tab and drive it with events. Results are
// read from the page's controls, the question box, the notices and the packets in client->sent.
// Own guild data is changed through OwnGuild, the guild list through SetGuild.
class GuildHousePagesTest : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {6602, 6524, 6601, 6525, 6560, 6527, 6528, 6531, 6621, 6622, 6623, 6624, 6625, 6619, 6626,
                        7544, 8692, 6674, 6675, 6536, 6537, 7878})
            text(key, "t" + std::to_string(key));
        // These texts carry a placeholder, so a shown string also proves which value was filled
        // in: 6530 with 40 reads level 40.
        text(6558, "join %s?");
        text(6559, "leave %s?");
        text(6529, "at most %d");
        text(6530, "level %d");
        text(6603, "money %d");
        text(6532, "found %s?");
        text(6620, "move to %s?");
        text(6556, "accept %s?");
        text(6557, "refuse %s?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        guilds = client->Install(MainManagerMember<cltGuildManager>(),
                                 new cltGuildManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_GUILD, ""));
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // Village 1 is the one the house stands in for these tests. Guilds with village 2 are
        // elsewhere, and the name appears in the question about moving.
        villages->AddVillage(1, "Hanseong", 10, 10, 0, 0, false, false);
        guildhousetest::WriteLayouts();
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            reports.push_back(kind);
            return false;
        };
    }
    CNGuildStrDlg* Open() {
        client->CreateInterface(CNGuildStrDlg::kIndex, false);
        return dynamic_cast<CNGuildStrDlg*>(client->GetDialog(CNGuildStrDlg::kIndex));
    }
    void SetGuild(SI32 i, SI32 unique, const char* name, SI32 level, UI8 state, SI32 village) {
        cltGuild* g = guilds->Record(i);
        g->siUnique = unique;
        // At most the field's size is copied and no terminator is added. A 13-byte name such as
        // Delta13bytes! arrives whole, while a shorter one relies on zeros already in the record.
        std::memcpy(g->szName, name, std::min(std::strlen(name), sizeof g->szName));
        // Member 0 is shown as the guild's master, and his name comes from the unique: guild 11
        // has M11.
        std::snprintf(g->clMember[0].szName, sizeof g->clMember[0].szName, "M%d", static_cast<int>(unique));
        g->siLevel = level;
        g->uiStatus = state;
        g->siVillageUnique = village;
    }
    sPersonGuildInfo& OwnGuild() { return Person().clBI.clGuild; }
    CNGuildStrListDlg* List() { return dynamic_cast<CNGuildStrListDlg*>(Open()->GetPage(0, 0)); }
    CListBox* Rows(CNStrTabDlg* page) { return dynamic_cast<CListBox*>(page->GetMapped(0)); }
    // Sets the row and then sends the selection event by hand, because the page updates its
    // buttons while handling that event.
    void Select(CNGuildStrListDlg* page, SI16 row) {
        Rows(page)->SetSelectIndex(row);
        page->NotifyEvent(EVENT_LISTBOX_SELECTION, page->GetMappedId(0), nullptr);
    }
    // The event goes straight to the page, so a click has its effect even if the button is
    // disabled. Whether the button is enabled has to be tested with Enabled.
    void Click(CNStrTabDlg* page, SI32 map) { page->NotifyEvent(EVENT_BUTTON_CLICKED, page->GetMappedId(map), nullptr); }
    bool Enabled(CNStrTabDlg* page, SI32 map) { return page->GetMapped(map)->IsEnabled(); }
    // The question box shown: "number title|text", and its data.
    std::string Asked() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        if (!box || !box->IsShown()) return "";
        const sMsgBox& r = box->GetRequest();
        // The box must belong to the house and not to the page, since the house is the window that
        // gets the answer.
        EXPECT_EQ(r.pOwner, client->GetDialog(CNGuildStrDlg::kIndex));
        return std::to_string(r.siMsgNumber) + " " + r.szTitle + "|" + r.szText;
    }
    // Reads the bytes whether or not the box is shown, so a test checks Asked first.
    std::vector<UI8> AskedData() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? std::vector<UI8>(box->GetData(), box->GetData() + box->GetDataLength()) : std::vector<UI8>{};
    }
    void CloseBox() {
        client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    }
    cltGuildManager* guilds = nullptr;
    cltVillageManager* villages = nullptr;
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> reports;
};

TEST_F(GuildHousePagesTest, TheListAsksOnceAndShowsFiftyRowsWithTheMembersWhereTheGuildIsRegistered) {
    SetGuild(0, 11, "Alpha", 5, 1, 2);
    SetGuild(1, 12, "Beta", 1, 2, 1);  // registering here
    SetGuild(2, 13, "Gamma", 7, 2, 2);  // registering elsewhere
    SetGuild(3, 14, "Delta13bytes!", 2, 0, 1);
    CNGuildStrListDlg* page = List();
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{5100, 5129, 2912}));
    EXPECT_EQ(client->sent[2], testsupport::Message(2912, testsupport::Bytes().Put<SI32>(1).Put<SI32>(0)));
    // The remaining 46 counts are zero. Counts go by the guild's index, so Alpha has 4 and Beta 6.
    SI16 counts[50] = {4, 6, 2, 1};
    Open()->Refresh(counts, 50);
    CListBox* rows = Rows(page);
    ASSERT_EQ(rows->GetRowCount(), 50);
    std::vector<std::string> shown;
    // Five rows cover the four guilds and the first blank one, which reads as three commas.
    for (SI16 r = 0; r < 5; ++r) {
        std::string line;
        for (SI16 c = 0; c < 4; ++c) line += std::string(rows->GetText(r, c)) + (c < 3 ? "," : "");
        shown.push_back(line);
    }
    // Alpha is registered and shows 4/9 although its village is 2. Beta and Gamma are both
    // registering, but only Beta does so in village 1 and shows 6/8. Gamma and the unregistered
    // Delta get the text t6602. The limit follows the level: 8 at level 1 and 9 at level 5.
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha,M11,5,4/9", "Beta,M12,1,6/8", "Gamma,M13,7,t6602",
                                               "Delta13bytes!,M14,2,t6602", ",,,"}));
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_JOIN));
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_LEAVE));
}

TEST_F(GuildHousePagesTest, TheSelectionEnablesJoinLeaveAndEnterForTheOwnRegisteredGuild) {
    SetGuild(0, 11, "Alpha", 5, 1, 1);
    SetGuild(1, 12, "Beta", 5, 2, 1);
    CNGuildStrListDlg* page = List();
    // Fills the rows without member counts, which the buttons do not need.
    Open()->Refresh(nullptr, 0);
    Select(page, 0);
    EXPECT_TRUE(Enabled(page, CNGuildStrListDlg::MAP_JOIN));
    EXPECT_TRUE(Enabled(page, CNGuildStrListDlg::MAP_LEAVE));
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_ENTER));
    // Beta is still registering, so it cannot be joined, while leaving stays possible.
    Select(page, 1);
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_JOIN));
    EXPECT_TRUE(Enabled(page, CNGuildStrListDlg::MAP_LEAVE));
    Select(page, 7);  // a blank row
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_JOIN));
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_LEAVE));

    // The arguments are the grade, the village, the guild and its name, then the registered
    // status: an ordinary member of the registered guild 11.
    OwnGuild().Set(2, 1, 11, "Alpha", 1, 0, 0, 0);
    client->sent.clear();
    // The row is selected again because the enter button is judged on selection, and the own guild
    // has changed since.
    Select(page, 0);
    EXPECT_TRUE(Enabled(page, CNGuildStrListDlg::MAP_ENTER));
    Click(page, CNGuildStrListDlg::MAP_ENTER);
    ASSERT_EQ(client->sent.size(), 1u);
    // Entering sends the guild's unique 11, not the row.
    EXPECT_EQ(client->sent[0], testsupport::Message(2914, testsupport::Bytes().Put<SI32>(11)));
    // an applicant does not enter
    OwnGuild().uiStatus = 3;
    Select(page, 0);
    EXPECT_FALSE(Enabled(page, CNGuildStrListDlg::MAP_ENTER));
}

TEST_F(GuildHousePagesTest, JoinAndLeaveAskOrRefuse) {
    SetGuild(0, 11, "Alpha", 5, 1, 1);
    CNGuildStrListDlg* page = List();
    Open()->Refresh(nullptr, 0);
    Select(page, 0);
    Click(page, CNGuildStrListDlg::MAP_JOIN);
    EXPECT_EQ(Asked(), "3 t6524|join Alpha?");
    // The data is the selected guild's unique, which the answer needs to know whom to join.
    EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(11).v);
    CloseBox();
    // As master of another guild the player can neither join nor leave, and each click gives a
    // notice in place of a box.
    OwnGuild().Set(1, 1, 12, "Beta", 1, 0, 0, 0);
    Click(page, CNGuildStrListDlg::MAP_JOIN);
    Click(page, CNGuildStrListDlg::MAP_LEAVE);  // the master
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6524/t6601", "t6525/t6560"}));
    OwnGuild().uiStatus = 2;
    Click(page, CNGuildStrListDlg::MAP_LEAVE);
    EXPECT_EQ(Asked(), "4 t6525|leave Beta?");
    // Leaving concerns the own guild: the data is 12 for Beta although Alpha's row is still
    // selected.
    EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(12).v);
}

TEST_F(GuildHousePagesTest, FoundingAGuildIsCheckedInOrderBeforeItsBox) {
    CNGuildStrUserDlg* page = dynamic_cast<CNGuildStrUserDlg*>(Open()->GetPage(1, 0));
    ASSERT_NE(page, nullptr);
    auto* name = dynamic_cast<CEditBox*>(page->GetMapped(CNGuildStrUserDlg::MAP_NAME));
    ASSERT_NE(name, nullptr);
    const struct {
        const char* name;
        SI32 level;
        SI32 guild;
        SI64 money;
        const char* notice;
    } kCases[] = {
        {"", 50, 0, 2000000, "t6527/t6528"},
        {"ABCDEFGHIJKLM", 50, 0, 2000000, "t6527/at most 13"},
        {"Wolves", 39, 0, 2000000, "t6527/level 40"},
        {"Wolves", 40, 5, 2000000, "t6527/t6531"},
        {"Wolves", 40, 0, 999999, "t6527/money 1000000"},
    };
    for (const auto& c : kCases) {
        // Notify() gives null until a notice window exists, so it is tested first. Clearing the
        // texts keeps a notice of the case before out of this one.
        if (Notify()) Notify()->clTexts.clear();
        name->SetText(c.name);
        SetLevel(c.level);
        OwnGuild().siGuildUnique = c.guild;
        Person().clIP.siMoney = c.money;
        Click(page, CNGuildStrUserDlg::MAP_CREATE);
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.name << " " << c.level;
        EXPECT_EQ(Asked(), "") << c.notice;
    }
    if (Notify()) Notify()->clTexts.clear();
    name->SetText("Wolves");
    // Level 40 and guild 0 carry over from the last case, so the money is all that has to change.
    Person().clIP.siMoney = 1000000;
    Click(page, CNGuildStrUserDlg::MAP_CREATE);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(Asked(), "0 t6527|found Wolves?");
    // The data is the village 1 in four bytes followed by the six letters of the name without a
    // terminator, ten bytes in all.
    EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(1).Raw("Wolves", 6).v);
}

TEST_F(GuildHousePagesTest, RegisteringAndMovingNeedTheMasterOfTheRightGuild) {
    CNGuildStrUserDlg* page = dynamic_cast<CNGuildStrUserDlg*>(Open()->GetPage(1, 0));
    ASSERT_NE(page, nullptr);
    const struct {
        SI32 map;
        SI32 guild;
        UI8 registered;
        UI8 grade;
        SI32 village;
        const char* notice;  // empty: the box
        const char* asked;
    } kCases[] = {
        {CNGuildStrUserDlg::MAP_REGISTER, 0, 0, 1, 2, "t6621/t6623", ""},
        {CNGuildStrUserDlg::MAP_REGISTER, 9, 1, 1, 2, "t6621/t6624", ""},
        {CNGuildStrUserDlg::MAP_REGISTER, 9, 0, 2, 2, "t6621/t6625", ""},
        {CNGuildStrUserDlg::MAP_REGISTER, 9, 0, 1, 2, "", "5 t6621|t6622"},
        {CNGuildStrUserDlg::MAP_MOVE, 0, 1, 1, 2, "t6619/t6623", ""},
        {CNGuildStrUserDlg::MAP_MOVE, 9, 0, 1, 2, "t6619/t6626", ""},
        {CNGuildStrUserDlg::MAP_MOVE, 9, 1, 2, 2, "t6619/t6625", ""},
        {CNGuildStrUserDlg::MAP_MOVE, 9, 1, 1, 1, "t6619/t7544", ""},
        {CNGuildStrUserDlg::MAP_MOVE, 9, 1, 1, 2, "", "6 t6619|move to Hanseong?"},
    };
    for (const auto& c : kCases) {
        if (Notify()) Notify()->clTexts.clear();
        // A box left from the case before would be taken for this one's question.
        CloseBox();
        OwnGuild().Set(c.grade, c.village, c.guild, "Own", c.registered, 0, 0, 0);
        Click(page, c.map);
        EXPECT_EQ(Notices(), c.notice[0] ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
            << c.map << " " << c.notice;
        EXPECT_EQ(Asked(), c.asked) << c.map << " " << c.notice;
        if (c.asked[0]) {
            // Both questions carry the own guild 9 and then the village 1 where the player stands,
            // not the guild's old village 2.
            EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(9).Put<SI32>(1).v);
        }
    }
    // outside a known village nothing is asked
    villages->DeleteAllVillages();
    CloseBox();
    Click(page, CNGuildStrUserDlg::MAP_REGISTER);
    Click(page, CNGuildStrUserDlg::MAP_MOVE);
    EXPECT_EQ(Asked(), "");
}

TEST_F(GuildHousePagesTest, TheUserPageReportsItsVisitAndShowsTheContractUnderItsSwitch) {
    // Set before the house opens, because the contract text is read from the page right after
    // that.
    client->SetCountrySwitch(132, true);
    CNGuildStrDlg* house = Open();
    auto* page = dynamic_cast<CNGuildStrUserDlg*>(house->GetPage(1, 0));
    EXPECT_STREQ(page->GetControlText(CNGuildStrUserDlg::MAP_CONTRACT), "t8692");
    // Opening the house may already have asked about conditions. After clearing, 147 can come only
    // from the click on the tab.
    reports.clear();
    house->NotifyEvent(EVENT_BUTTON_CLICKED, CNStrBaseDlg::ID_USER_TAB + 1, nullptr);
    EXPECT_NE(std::find(reports.begin(), reports.end(), 147), reports.end());
}

TEST_F(GuildHousePagesTest, TheApplicationPageShowsTheStatesAndOnlyTheChiefAsks) {
    // Together the four guilds cover each state: asking in village 1 shows t6674, asking in
    // village 2 shows nothing, unregistered shows t6675 and registered shows nothing.
    SetGuild(0, 11, "Alpha", 5, 2, 1);  // asking here
    SetGuild(1, 12, "Beta", 5, 2, 2);   // asking elsewhere
    SetGuild(2, 13, "Gamma", 5, 0, 2);
    SetGuild(3, 14, "Delta", 5, 1, 1);
    CNGuildStrDlg* house = Open();
    // The second argument chooses the set of pages: tab 0 of set 0 is the guild list, tab 0 of set
    // 1 the chief's page.
    auto* page = dynamic_cast<CNGuildManageDlg*>(house->GetPage(4, 1));
    ASSERT_NE(page, nullptr);
    CListBox* rows = Rows(page);
    ASSERT_EQ(rows->GetRowCount(), 50);
    std::vector<std::string> shown;
    for (SI16 r = 0; r < 5; ++r) {
        std::string line;
        for (SI16 c = 0; c < 4; ++c) line += std::string(rows->GetText(r, c)) + (c < 3 ? "," : "");
        shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1,Alpha,M11,t6674", "2,Beta,M12,", "3,Gamma,M13,t6675",
                                               "4,Delta,M14,", ",,,"}));
    auto select = [&](SI16 row) {
        rows->SetSelectIndex(row);
        page->NotifyEvent(EVENT_LISTBOX_SELECTION, page->GetMappedId(CNGuildManageDlg::MAP_LIST), nullptr);
    };
    select(0);
    Click(page, CNGuildManageDlg::MAP_ACCEPT);
    EXPECT_EQ(Asked(), "");  // not the chief
    // Rank 1 in the guild ranking makes the player the chief, and from here on the same clicks may
    // ask.
    Person().clCharRank.Set(RANKTYPE_GUILD, 1);
    select(7);  // a blank row
    // Even the chief gets no box on a blank row, as there is no guild to name.
    Click(page, CNGuildManageDlg::MAP_ACCEPT);
    EXPECT_EQ(Asked(), "");
    select(0);
    Click(page, CNGuildManageDlg::MAP_ACCEPT);
    EXPECT_EQ(Asked(), "1 t6536|accept Alpha?");
    EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(11).v);
    CloseBox();
    select(2);
    Click(page, CNGuildManageDlg::MAP_REFUSE);
    EXPECT_EQ(Asked(), "2 t6537|refuse Gamma?");
    // Refusing uses its own box number 2 but the same data, the unique of the chosen guild.
    EXPECT_EQ(AskedData(), testsupport::Bytes().Put<SI32>(13).v);
}

TEST_F(GuildHousePagesTest, TheChiefPageShowsTheRateAndSetsOneOf1To10) {
    const SI32 stored = 35;
    // The rate is kept as four bytes at offset 8 of the kind-specific part, so it is copied in
    // bytewise.
    std::memcpy(guilds->clOpenStrInfo.uiKindPart.uiBytes + 8, &stored, sizeof stored);
    CNGuildStrDlg* house = Open();
    auto* page = dynamic_cast<CNGuildStrChiefDlg*>(house->GetPage(0, 1));
    ASSERT_NE(page, nullptr);
    // The page shows the stored 35 divided by ten, and the remainder is dropped.
    EXPECT_STREQ(page->GetControlText(CNGuildStrChiefDlg::MAP_RATE), "3");
    EXPECT_STREQ(page->GetControlText(CNGuildStrChiefDlg::MAP_RENT), "1,000,000");
    EXPECT_EQ(page->GetMappedId(CNGuildStrChiefDlg::MAP_SETUP2), page->GetMappedId(CNGuildStrChiefDlg::MAP_SETUP));
    page->Action();
    EXPECT_FALSE(page->GetMapped(CNGuildStrChiefDlg::MAP_SETUP)->IsEnabled());
    Person().clCharRank.Set(RANKTYPE_GUILD, 1);
    // Action judges the controls anew, so it is called after each change of rank or switch.
    page->Action();
    EXPECT_TRUE(page->GetMapped(CNGuildStrChiefDlg::MAP_SETUP)->IsEnabled());
    client->SetCountrySwitch(98, true);  // the tutorial village
    page->Action();
    // The switch wins over the rank: the player is still the chief, yet the button and the rate
    // box are disabled.
    EXPECT_FALSE(page->GetMapped(CNGuildStrChiefDlg::MAP_SETUP)->IsEnabled());
    EXPECT_FALSE(page->GetMapped(CNGuildStrChiefDlg::MAP_RATE)->IsEnabled());

    client->sent.clear();
    // One value above the range, one below it and one that is no number. The explanation is
    // emptied before each, so t7878 must come from that try.
    for (const char* bad : {"11", "0", "x"}) {
        house->SetExplainText("");
        page->SetControlText(CNGuildStrChiefDlg::MAP_RATE, bad);
        Click(page, CNGuildStrChiefDlg::MAP_SETUP);
        EXPECT_STREQ(house->GetExplainBox()->GetText(), "t7878") << bad;
    }
    EXPECT_TRUE(client->sent.empty());
    // Ten is the upper end and still accepted. It is sent as typed, not multiplied back to the
    // stored scale, after the village 1.
    page->SetControlText(CNGuildStrChiefDlg::MAP_RATE, "10");
    Click(page, CNGuildStrChiefDlg::MAP_SETUP);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], testsupport::Message(2922, testsupport::Bytes().Put<SI32>(1).Put<SI32>(10)));
    EXPECT_EQ(client->sent[0].size(), 13u);
}

}  // namespace
