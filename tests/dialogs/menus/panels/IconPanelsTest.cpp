// The premium status and buff icon panels: which icons show, where, and their tooltips.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "NLib/NClientSettings.h"
#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/PanelFaces.h"
#include "client/input/GameInput.h"
#include "common/items/cltSetItemStepInfo.h"
#include "common/records/cltNameValueTable.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltServerEventManager.h"
#include "dialogs/menus/panels/CNBuffPanelDlg.h"
#include "dialogs/menus/panels/CNPremiumStatusDlg.h"
#include "interface/CImageStatic.h"
#include "tests/dialogs/menus/panels/PanelsFixture.h"

namespace {

using namespace panelstest;

// The buff roulette's turning flag.
class FakeRoulette : public CDialogBase, public cltBuffRouletteFace {
public:
    // Only the first call reaches CreateDialog; once m_bCreated is set, a repeated Create returns
    // without building the window again.
    void Create() override {
        if (m_bCreated) return;
        CreateDialog(335, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, 0, 0, 10, 10, true, true, false, 0);
        m_bCreated = true;
    }
    // Answers from the public field below, so a test can stop the turning by writing to it between
    // two Action calls, without any roulette logic.
    bool IsRunning() const override { return running; }
    bool running = true;
};
// Class table entry for the roulette index: a plain function that returns a new FakeRoulette on
// each call, so nothing exists until the client is asked to create that dialog.
CDialogBase* MakeRoulette() { return new FakeRoulette(); }

class IconPanelsTest : public PanelsFixture {
protected:
    // The base SetUp has to run first. It writes and loads its own TextMgr table under the same
    // path, so calling it later would replace the texts the tooltips are checked against.
    void SetUp() override {
        PanelsFixture::SetUp();
        // Frame counts and sizes feed the expected numbers: 18 premium icons 16 high give panel
        // heights in steps of 16, and 37 buff icons 20 wide and 20 high give columns 20 apart and
        // a second row at y 20.
        WriteSheet("Gimg/PREMIUM_STATUS.SPR", 18, 20, 16);
        WriteSheet("GIMG/BufImage.SPR", 37, 20, 20);
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Puts the same text in all five language columns, so the expected strings hold whichever
        // column the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // The %d takes a buff's power: key 8473 with power 7 reads "t8473 7". The texts further
        // down use #name# marks instead, and key 9636 holds the same mark twice to prove that both
        // are replaced.
        for (int key = 8473; key <= 8477; ++key) text(key, "t" + std::to_string(key) + " %d");
        text(9634, "str +#N#");
        text(9636, "dex #N# and #N#");
        text(9662, "last #N#");
        text(7096, "services");
        text(8567, "even#time# +#bonus#");
        text(8568, "odd#time# +#bonus#");
        text(8569, "last#time# x#bonus#");
        text(8723, "second place");
        text(8724, "first place");
        text(9599, "league #starttime#-#endtime#");
        text(9600, "bonus #grade1#/#grade2#/#grade3#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        // Reads the table just written, so it must come after WriteTable; texts added to the
        // string later would not reach the client.
        client->LoadTexts();
        client->SetCountrySwitch(11, true);
    }
    CNPremiumStatusDlg* Premium() { return Dlg<CNPremiumStatusDlg>(CNPremiumStatusDlg::kIndex); }
    CNBuffPanelDlg* Buffs() { return Dlg<CNBuffPanelDlg>(CNBuffPanelDlg::kIndex); }
    // Lists the indexes of the visible icons in ascending order, which is index order and not
    // screen order. An index without an icon object counts as not shown, so a panel built from a
    // shorter sprite can be asked for the full count.
    template <class Panel>
    std::vector<SI32> Shown(Panel* panel, SI32 count) {
        std::vector<SI32> out;
        for (SI32 i = 0; i < count; ++i)
            if (panel->GetIcon(i) && panel->GetIcon(i)->IsShown()) out.push_back(i);
        return out;
    }
    // A reference into the person's own record: buffs set through it are what the panel finds at
    // its next Action.
    cltBufInfo& Buf() { return Person().clBI.clBufInfo; }
};

// All cases run on one panel, so each Action must also hide what the case before it showed. Tired
// state 1 with team 2 gives icons 10 and 17: height 2 * 16 = 32, icon 10 at y 0 and icon 17 at y
// 16, with no gap for the hidden icons between them.
TEST_F(IconPanelsTest, PremiumIconsCloseUpFromTheTopAndSetTheHeight) {
    CNPremiumStatusDlg* p = Premium();
    // The x position depends on bFullScreen: 722 here, 774 in the test that turns the flag on.
    EXPECT_EQ(p->m_siX, 722);
    p->Action();
    EXPECT_TRUE(Shown(p, 18).empty());
    EXPECT_EQ(p->m_siHeight, 0);
    const struct {
        UI8 tired;
        SI32 team;
        std::vector<SI32> icons;
    } kCases[] = {{1, 0, {10}}, {2, 0, {11}}, {0, 1, {16}}, {0, 2, {17}}, {1, 2, {10, 17}}};
    for (const auto& c : kCases) {
        client->uiTiredState = c.tired;
        me->siTeam = c.team;
        p->Action();
        EXPECT_EQ(Shown(p, 18), c.icons) << int(c.tired) << " " << c.team;
        EXPECT_EQ(p->m_siHeight, static_cast<SI16>(16 * c.icons.size()));
        // Checking the first and last icon is enough to catch a gap, since the last one's y must
        // be 16 times the number of icons before it.
        EXPECT_EQ(p->GetIcon(c.icons.front())->m_siY, 0);
        EXPECT_EQ(p->GetIcon(c.icons.back())->m_siY, static_cast<SI16>(16 * (c.icons.size() - 1)));
    }
    EXPECT_EQ(p->m_uiActionInterval, 3000u);
}

// The icons read from the person's services, the client's war, event-monster and bonus-village values
// and the server event.
TEST_F(IconPanelsTest, PremiumIconsFollowTheServicesAndTheServersValues) {
    auto* war = client->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
    auto* event = client->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    auto* events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    // The period runs from 2000 to 2099 and the server time below is in 2030, so the event is on
    // throughout. What the rows vary is switch 124, the step and the ranking.
    ASSERT_TRUE(events->AddPeriodEvent("server_event", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    platform::SYSTEMTIME now{};
    now.wYear = 2030;
    now.wMonth = 4;
    now.wDay = 1;
    client->SetServerTime(now);
    cltBasicInfo& bi = Person().clBI;
    // The bonus village icon compares this with siEventVillage: 7 shows icon 8, while 8 shows
    // nothing.
    bi.siHomeVillage = 7;
    CNPremiumStatusDlg* p = Premium();
    // Each row changes one source after the loop has cleared them all, and lists the complete set
    // of icons expected. Entries 0 and 1 share icon 3, and the rows with an empty list guard
    // against an icon appearing for a value that has none.
    const struct {
        const char* what;
        std::function<void()> set;
        std::vector<SI32> icons;
    } kCases[] = {
        {"the army war runs", [&] { war->bArmyRunning = true; }, {2}},
        {"service entry 0", [&] { bi.clPremium[0].uiUse = 1; }, {3}},
        {"service entry 1", [&] { bi.clPremium[1].uiUse = 1; }, {3}},
        {"service entry 2", [&] { bi.clPremium[2].uiUse = 1; }, {4}},
        {"service entry 3 has no icon", [&] { bi.clPremium[3].uiUse = 1; }, {}},
        {"service entry 4", [&] { bi.clPremium[4].uiUse = 1; }, {6}},
        {"the event monster is out", [&] { client->bEventMonster[0] = true; }, {7}},
        {"the other event monster has no icon", [&] { client->bEventMonster[1] = true; }, {}},
        {"the bonus village is home", [&] { client->GetGameInput().siEventVillage = 7; }, {8}},
        {"the bonus village is another", [&] { client->GetGameInput().siEventVillage = 8; }, {}},
        {"the service flag byte", [&] { bi.clPremium0.uiUse = 1; }, {9}},
        {"a server-event step without switch 124", [&] { event->SetState(3); }, {}},
        {"a server-event step", [&] { client->SetCountrySwitch(124, true); event->SetState(3); }, {12}},
        {"this server ranks first", [&] {
             // The loop turns switch 124 off before every row, so a row that needs it must turn it
             // on itself.
             client->SetCountrySwitch(124, true);
             client->siServerNumber = 2;
             cltServerEventRankInfo info;
             info.clServerRank[0].siEdition = 2;
             event->SetRankInfo(info);
         }, {12}},
        {"another server ranks first", [&] {
             client->SetCountrySwitch(124, true);
             // Same ranking as the row above, but edition 2 no longer equals this server's number
             // 3, so the icon stays away.
             client->siServerNumber = 3;
             cltServerEventRankInfo info;
             info.clServerRank[0].siEdition = 2;
             event->SetRankInfo(info);
         }, {}},
    };
    // Client, person and panel are shared by all rows, so every source is put back to its idle
    // value before set runs. A source added to the table needs its reset here too, or its icon
    // leaks into the rows after it.
    for (const auto& c : kCases) {
        war->bArmyRunning = false;
        for (cltPremiumPair& service : bi.clPremium) service.uiUse = 0;
        bi.clPremium0.uiUse = 0;
        client->bEventMonster[0] = client->bEventMonster[1] = false;
        client->GetGameInput().siEventVillage = 0;
        client->SetCountrySwitch(124, false);
        client->siServerNumber = 0;
        event->SetState(0);
        event->SetRankInfo(cltServerEventRankInfo());
        c.set();
        p->Action();
        EXPECT_EQ(Shown(p, 18), c.icons) << c.what;
    }
}

TEST_F(IconPanelsTest, PremiumToolTipsOfTheServerEventAndTheLeagueAreRebuiltEachPass) {
    auto* event = client->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    auto* events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    ASSERT_TRUE(events->AddPeriodEvent("server_event", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    platform::SYSTEMTIME now{};
    now.wYear = 2030;
    now.wMonth = 4;
    now.wDay = 1;
    client->SetServerTime(now);
    client->SetCountrySwitch(124, true);
    CNPremiumStatusDlg* p = Premium();
    EXPECT_STREQ(p->GetToolTip(3), "services");  // a fixed one, set once
    // Odd steps use text 8568 and even ones 8567; the bonus is 150 for steps 1 and 2, and 200 for
    // 3 and 4. Step 5 has its own text with the factor 2. The #time# mark comes out empty in all
    // of them.
    const struct {
        SI32 step;
        const char* tip;
    } kSteps[] = {{1, "odd +150"}, {2, "even +150"}, {3, "odd +200"}, {4, "even +200"}, {5, "last x2"}};
    for (const auto& c : kSteps) {
        event->SetState(c.step);
        p->Action();
        EXPECT_STREQ(p->GetToolTip(12), c.tip) << c.step;
    }
    // With the step back at 0 the ranking decides the tooltip. Rank index 1 holds edition 4, which
    // equals the server number, so the second place text is used.
    event->SetState(0);
    cltServerEventRankInfo info;
    info.clServerRank[1].siEdition = 4;
    event->SetRankInfo(info);
    client->siServerNumber = 4;
    p->Action();
    EXPECT_STREQ(p->GetToolTip(12), "second place");

    // the league: a missing record keeps the tooltip as it was
    p->Action();
    // Neither league event is recorded yet, so there are no times to build the tooltip from and it
    // is still empty.
    EXPECT_STREQ(p->GetToolTip(14), "");
    ASSERT_TRUE(events->AddPeriodEvent("PVP_LeagueReserve", 2030, 4, 1, 9, 5, 2030, 4, 1, 10, 0, 1));
    p->Action();
    EXPECT_STREQ(p->GetToolTip(14), "") << "the match is missing";
    ASSERT_TRUE(events->AddPeriodEvent("PVP_LeagueMatch", 2030, 4, 1, 10, 0, 2030, 4, 1, 21, 30, 1));
    p->Action();
    // The start comes from the reserve event, 9:05, and the end from the match event, 21:30; hours
    // and minutes are padded to two digits.
    EXPECT_STREQ(p->GetToolTip(14), "league 09:05-21:30");
    // Icon 14 is absent although its tooltip is ready: the server time is midnight on 1 April,
    // before the reserve opens at 09:05. Icon 12 is still there for second place.
    EXPECT_EQ(Shown(p, 18), (std::vector<SI32>{12}));

    // These periods ended in 2001, so the second set is not running either; its bonuses still fill
    // the tooltip, but icon 15 stays hidden.
    ASSERT_TRUE(events->AddPeriodEvent("PVP_League_1Grade_Bonus_2", 2000, 1, 1, 0, 0, 2001, 1, 1, 0, 0, 1));
    ASSERT_TRUE(events->AddPeriodEvent("PVP_League_2Grade_Bonus_2", 2000, 1, 1, 0, 0, 2001, 1, 1, 0, 0, 1));
    ASSERT_TRUE(events->AddPeriodEvent("PVP_League_3Grade_Bonus_2", 2000, 1, 1, 0, 0, 2001, 1, 1, 0, 0, 1));
    events->GetEvent("PVP_League_1Grade_Bonus_2")->siBonus = 30;
    events->GetEvent("PVP_League_2Grade_Bonus_2")->siBonus = 20;
    events->GetEvent("PVP_League_3Grade_Bonus_2")->siBonus = 10;
    p->Action();
    EXPECT_STREQ(p->GetToolTip(15), "bonus 30/20/10") << "the second set while the first does not run";
    for (const char* name : {"PVP_League_1Grade_Bonus", "PVP_League_2Grade_Bonus"})
        ASSERT_TRUE(events->AddPeriodEvent(name, 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    // Only grade 1 gets a bonus. The other two keep 0, which is why the finished first set later
    // reads 5/0/0.
    events->GetEvent("PVP_League_1Grade_Bonus")->siBonus = 5;
    p->Action();
    EXPECT_STREQ(p->GetToolTip(15), "bonus 30/20/10") << "the first set lacks its third grade";
    ASSERT_TRUE(events->AddPeriodEvent("PVP_League_3Grade_Bonus", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    p->Action();
    EXPECT_STREQ(p->GetToolTip(15), "bonus 5/0/0");
    // Now that all three grades of the first set are running at the server time, icon 15 appears
    // next to icon 12.
    EXPECT_EQ(Shown(p, 18), (std::vector<SI32>{12, 15}));
}

TEST_F(IconPanelsTest, PremiumPanelHasOnlyTheIconsItsSpriteHolds) {
    // Replaces the fixture's sheet of 18 frames before the panel is made. Eleven frames give icons
    // 0 to 10, and GetIcon returns null from 11 on.
    WriteSheet("Gimg/PREMIUM_STATUS.SPR", 11, 20, 16);
    g_clClientSettings.bFullScreen = true;
    CNPremiumStatusDlg* p = Premium();
    EXPECT_EQ(p->m_siX, 774);
    EXPECT_EQ(p->GetIcon(10) != nullptr, true);
    EXPECT_EQ(p->GetIcon(11), nullptr);
    // Tired state 2 asks for icon 11, the first one missing here, so Action has to cope with a
    // null icon and show nothing.
    client->uiTiredState = 2;
    p->Action();
    EXPECT_TRUE(Shown(p, 18).empty()) << "icon 11 does not exist";
}

TEST_F(IconPanelsTest, BuffIconsRunLeftFromTheOriginAndWrapOneIconLower) {
    CNBuffPanelDlg* b = Buffs();
    EXPECT_EQ(b->m_siX, 680);
    // The arguments used here are slot, buff, power and the mark of a roulette buff, then 100 in
    // every call. Buffs 1 to 11 show the icon one below their number, so buff 1 is icon 0 and buff
    // 2 is icon 1.
    Buf().SetBuf(0, 1, 5, 0, 100);
    Buf().SetBuf(1, 2, 5, 0, 100);
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{0, 1}));
    EXPECT_EQ(b->GetIcon(0)->m_siX, 0);
    EXPECT_EQ(b->GetIcon(1)->m_siX, -20);
    // icons 0 to 10, 19, 21, 23 to 27 and 31: the 18th reaches x -340, the 19th starts a second
    // row at the origin one icon lower
    for (SI32 k = 3; k <= 11; ++k) Buf().SetBuf(k - 1, static_cast<SI16>(k), 5, 0, 100);
    Buf().SetBuf(11, 28, 7, 0, 100);
    // The panel finds event objects by name, so 501 to 503 are free choices that only have to
    // match between this table and siEventKind.
    auto* names = MainManager<cltNameValueTable>(client);
    names->Add("KIND_KADOMACH", 501);
    names->Add("KIND_HINADOLL", 502);
    names->Add("KIND_NEWYEARTREE", 503);
    me->siEventKind[0] = 501;
    me->siEventKind[1] = 502;
    me->siEventKind[3] = 503;
    b->Action();
    // An ASSERT, because the positions below mean something only if exactly 19 icons are in the
    // row: the 18th sits at -20 * 17 = -340.
    ASSERT_EQ(Shown(b, 37).size(), 19u);
    EXPECT_EQ(b->GetIcon(27)->m_siX, -340);
    EXPECT_EQ(b->GetIcon(27)->m_siY, 0);
    EXPECT_EQ(b->GetIcon(31)->m_siX, 0);
    EXPECT_EQ(b->GetIcon(31)->m_siY, 20);
}

// Buff 28 has power 7 and buff 22 power 3. Icon 24 sums them to 10, while icons 23 and 27 keep 7;
// buff 22 adds no icon of its own. The tooltip key runs with the icon, from 8473 for icon 23 to
// 8477 for icon 27.
TEST_F(IconPanelsTest, BuffTwentyEightAloneShowsItsFiveIconsWithThePowersAdded) {
    Buf().SetBuf(0, 28, 7, 0, 100);
    Buf().SetBuf(1, 22, 3, 0, 100);
    CNBuffPanelDlg* b = Buffs();
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{23, 24, 25, 26, 27}));
    EXPECT_STREQ(b->GetToolTip(23), "t8473 7");
    EXPECT_STREQ(b->GetToolTip(24), "t8474 10");
    EXPECT_STREQ(b->GetToolTip(27), "t8477 7");
}

// The icons read from the character rather than the buff record: its status flag 0x400 and the byte
// that status kind 12 of message 231 sets.
TEST_F(IconPanelsTest, BuffIconsOfTheCharactersStatusFlagAndStatusByte) {
    CNBuffPanelDlg* b = Buffs();
    // Flag 0x200 is there to show that 0x400 is tested as a bit of its own, and the last row that
    // the two sources do not exclude each other.
    const struct {
        SI32 flags;
        UI8 byte12;
        std::vector<SI32> icons;
    } kCases[] = {{0x400, 0, {2}}, {0x200, 0, {}}, {0, 1, {11}}, {0x400, 1, {2, 11}}};
    for (const auto& c : kCases) {
        me->clStatus.siStatus = c.flags;
        me->uiStatusByte[12] = c.byte12;
        b->Action();
        EXPECT_EQ(Shown(b, 37), c.icons) << c.flags << " " << int(c.byte12);
    }
    // Both character sources are cleared first, so an icon 11 seen now could only come from buff
    // 12.
    me->clStatus.siStatus = 0;
    me->uiStatusByte[12] = 0;
    Buf().SetBuf(0, 12, 5, 0, 100);  // buff 12 alone has no icon of its own
    b->Action();
    EXPECT_TRUE(Shown(b, 37).empty());
}

TEST_F(IconPanelsTest, EventObjectsInAnySlotShowTheirIconsAndTwentyAndThirtyFiveNever) {
    auto* names = MainManager<cltNameValueTable>(client);
    names->Add("KIND_KADOMACH", 501);
    names->Add("KIND_HINADOLL", 502);
    names->Add("KIND_NEWYEARTREE", 503);
    CNBuffPanelDlg* b = Buffs();
    for (SI32 slot = 0; slot < 4; ++slot) {
        // Every slot is emptied before one is filled, so the icon must come from the slot under
        // test and not from the pass before.
        for (SI32& k : me->siEventKind) k = 0;
        me->siEventKind[slot] = 502;
        b->Action();
        EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{21})) << slot;
    }
    // Kinds 501 and 503 join the 502 that the loop left in slot 3, so all three event objects are
    // present at once.
    me->siEventKind[0] = 501;
    me->siEventKind[1] = 503;
    for (SI32 k = 1; k <= 33; ++k) Buf().SetBuf((k - 1) % 12, static_cast<SI16>(k), 1, 0, 100);
    b->Action();
    std::vector<SI32> shown = Shown(b, 37);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 19), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 31), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 20), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 35), shown.end());
}

TEST_F(IconPanelsTest, TurningRouletteFreezesTheRowAtABuffItGave) {
    // The class is only registered here. The first Action therefore runs with no roulette dialog,
    // and the row follows the buffs as usual.
    DialogClasses().Set(DLG_BUFFROULETTE, {&MakeRoulette});
    CNBuffPanelDlg* b = Buffs();
    Buf().SetBuf(0, 1, 5, 0, 100);
    Buf().SetBuf(1, 5, 5, 1, 100);  // icon 4, from the roulette
    Buf().SetBuf(2, 14, 5, 0, 100);
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{0, 4, 14})) << "without the roulette dialog";
    client->CreateInterface(DLG_BUFFROULETTE, false);
    // DeleteBuf takes the slot: 0 holds buff 1 and 2 holds buff 14. While the wheel turns, icon 0
    // goes, but the pass stops at icon 4, which the roulette gave, so icon 14 stays although its
    // buff is gone.
    Buf().DeleteBuf(0);
    Buf().DeleteBuf(2);
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{4, 14})) << "icons 0 to 3 change, the rest stay";
    // Once the wheel has stopped, the next Action covers the whole row and icon 14 finally goes.
    dynamic_cast<FakeRoulette*>(client->GetDialog(DLG_BUFFROULETTE))->running = false;
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{4}));
}

TEST_F(IconPanelsTest, SetBonusLinesSumBothSetsFieldByField) {
    auto* table = new cltSetItemStepInfo();
    items->pclSetItemStepInfo = table;
    client->SetCountrySwitch(153, true);
    // Four grades are stored per set, starting at grade 4: set 3 at grade 4 is record 4 * 3 + 0 =
    // 12, and set 5 at grade 6 is record 4 * 5 + 2 = 22.
    sSetItemStep& first = table->clStep[4 * 3 + 0];   // set 3 at grade 4 (worn as grade 0)
    sSetItemStep& second = table->clStep[4 * 5 + 2];  // set 5 at grade 6
    first.siValue[0] = 2;
    second.siValue[0] = 3;
    second.siValue[2] = 4;
    first.siValue[27] = 1;
    // The four values are two pairs of set and grade. Field 0 sums to 2 + 3 = 5, field 2 comes
    // from the second set alone and field 27 from the first; fields whose sum is 0 add no line.
    me->siSetItem[0] = 3;
    me->siSetItem[1] = 0;
    me->siSetItem[2] = 5;
    me->siSetItem[3] = 6;
    CNBuffPanelDlg* b = Buffs();
    b->Action();
    EXPECT_EQ(Shown(b, 37), (std::vector<SI32>{34}));
    EXPECT_STREQ(b->GetToolTip(34), "str +5\r\ndex 4 and 4\r\nlast 1");
    me->siSetItem[2] = 13;  // the second set has no record: no bonus text
    char text[512];
    EXPECT_FALSE(CNBuffPanelDlg::MakeSetBonusText(me->siSetItem, text, sizeof text));
    // The test allocated the table itself, so it takes the pointer out of the item manager before
    // deleting it, leaving nothing there that points to freed memory.
    items->pclSetItemStepInfo = nullptr;
    delete table;
}

}  // namespace
