// The city hall's chief tab: tax, the dialogs it opens and the event NPCs it buys.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/government/cityhall/CNCityhallChiefDlg.h"
#include "tests/dialogs/government/CityHallFixture.h"
#include "common/records/DialogIndexCore.h"

namespace governmenttest {
namespace {

constexpr SI32 kTower = 201;  // the other event NPCs follow it
using Cost = CNCityhallChiefDlg::eCostTable;

// Adds six event NPC kinds and an event calendar to the city hall fixture. Tests drive the chief
// page through its callback and read the result from the client's sent messages, the explanation
// line, the notices or the message box.
class CityHallChief : public CityHall {
protected:
    // The base set-up comes first because everything below works on its client and person. Rank 1
    // at the city hall makes the player its chief.
    void SetUp() override {
        CityHall::SetUp();
        Person().clCharRank.Set(RANKTYPE_CITYHALL, 1);
        // The order of the two arrays fixes the numbers: 201 is the tower, 202 Xmas, 203 NewYear,
        // 204 Hina, 205 the statue and 206 the pumpkin. Both must keep the same length and order.
        const char* hashes[] = {"KIND_RETURNTOWER", "KIND_CHRISTMASTREEBASE", "KIND_NEWYEARTREEBASE",
                                "KIND_HINADOLL",    "KIND_ROULETTESTATUEBASE", "KIND_HALLOWEENBASE"};
        const char* names[] = {"Tower", "Xmas", "NewYear", "Hina", "Statue", "Pumpkin"};
        std::string unique = "<data>\nnumber\tname\n", create = "<data>\nkind\tcode\n";
        for (size_t i = 0; i < std::size(hashes); ++i) {
            unique += std::to_string(kTower + i) + "\t" + hashes[i] + "\n";
            create += std::string(hashes[i]) + "\t" + hashes[i] + "\t0\t0\t1\n";
        }
        // The tables have to be on disk before CreateKindInfoSet runs below, as the kinds are
        // looked up right after it.
        testsupport::WriteTable("data/kindinfo_Unique.txt", unique);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create);
        // The kind set is created with service area 0, and the client's own value is put back at
        // once so that the tests run with the fixture's area.
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        kinds = CreateKindInfoSet(client.get());
        client->uiServiceArea = area;
        ASSERT_NE(kinds, nullptr);
        for (size_t i = 0; i < std::size(names); ++i) {
            cltKindInfo* info = kinds->GetKindInfo(kTower + static_cast<SI32>(i));
            ASSERT_NE(info, nullptr) << i;
            // Short names replace the display names so that the combo texts can be compared; the
            // write is bounded by the size of the field.
            std::snprintf(info->szName, KIND_DISPLAYNAME_SIZE, "%s", names[i]);
        }
        events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        platform::SYSTEMTIME now{};
        // Noon on 15 December lies inside the period that Run gives its events, so an event added
        // by a test is running at once.
        now.wYear = 2026, now.wMonth = 12, now.wDay = 15, now.wHour = 12;
        client->SetServerTime(now);
    }
    void Run(const char* event) { events->AddPeriodEvent(event, 2026, 12, 1, 0, 0, 2026, 12, 30, 0, 0, 1); }
    // Looks the page up on each call, because Reopen replaces the window and a pointer kept from
    // before would be stale. Gives null while the city hall is closed.
    CNCityhallChiefDlg* Chief() {
        return Window() ? dynamic_cast<CNCityhallChiefDlg*>(Window()->GetPage(CNCityhallDlg::CHIEF_CHIEF, 1)) : nullptr;
    }
    // Calls the page's callback directly with the control's mapped id, so a press arrives even
    // when the button is disabled.
    static void Press(CNStrTabDlg* page, SI32 map) {
        ASSERT_NE(page, nullptr);
        page->m_pCallback(page, EVENT_BUTTON_CLICKED, page->GetMappedId(map), nullptr);
    }
    // Needs an open city hall: the page is used without a null check, as in Enabled below.
    CComboBox* EventCombo() { return dynamic_cast<CComboBox*>(Chief()->GetMapped(CNCityhallChiefDlg::MAP_EVENTNPC)); }
    bool Enabled(SI32 map) { return Chief()->GetMapped(map)->IsEnabled(); }
    // Selects by display name, and a name that is not offered fails the test here.
    void PickEvent(const char* name) {
        CComboBox* combo = EventCombo();
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->SetCurSel(combo->FindItem(name), false)) << name;
    }
    std::string BoxText() const {
        const CMsgBoxDlg* box = ShownBox();
        return box ? std::string(box->GetRequest().szTitle) + "|" + box->GetRequest().szText : "<none>";
    }
    // Creating an interface that is already open closes it, hence the check for a window first.
    // The pass must end before the window is opened again, and a message box left over would
    // otherwise be taken for a new one.
    void Reopen() {
        if (Window()) client->CreateInterface(CNCityhallDlg::kIndex, false);
        EndPass();
        if (ShownBox()) client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
        (void)Open();
    }

    cltKindInfoSet* kinds = nullptr;
    cltEventTimeManager* events = nullptr;
};

TEST_F(CityHallChief, TheCostTablesTakeTheFirstBoundTheRateStaysBelow) {
    // Rates 99 and 100 straddle the first bound of tables A and C: 100 is no longer below 100 and
    // moves to the next cost. In table B both still cost 5,000,000. A negative rate takes the
    // first row and 33,500 the last.
    const struct {
        Cost table;
        SI32 rate;
        SI64 cost;
    } cases[] = {
        {Cost::A, 99, 5000000},      {Cost::A, 100, 10000000},    {Cost::A, 33499, 650000000}, {Cost::A, 33500, 800000000},
        {Cost::B, 99, 5000000},      {Cost::B, 100, 5000000},     {Cost::B, 33499, 300000000}, {Cost::B, 33500, 400000000},
        {Cost::C, 99, 1000000},      {Cost::C, 100, 2000000},     {Cost::C, 33499, 250000000}, {Cost::C, 33500, 300000000},
        {Cost::A, -5, 5000000},      {Cost::B, 4000, 48000000},   {Cost::C, 5499, 53000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNCityhallChiefDlg::EventCost(c.table, c.rate), c.cost) << static_cast<int>(c.table) << " " << c.rate;
}

TEST_F(CityHallChief, TheStructuresAreListedButTheCityHallAndTheTutorialVillageKeepsTheGuild) {
    Open();
    // the guild and the horse market; not the city hall, not a unique the kind table lacks
    const std::vector<std::string> listed = Combo(StructCombo());
    // The size is asserted because the next line reads the first entry.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], "t5360");
    client->SetCountrySwitch(Switch_TutorialVillage, true);
    // The list is read from a freshly opened window after the switch has changed.
    Reopen();
    EXPECT_EQ(Combo(StructCombo()), std::vector<std::string>{"t5360"});
    using C = CNCityhallChiefDlg;
    // In the tutorial village these buttons are disabled, and the war button is hidden as well;
    // the button for applying for a rank stays usable.
    for (SI32 n : {C::MAP_SETTAX, C::MAP_CONSTRUCT, C::MAP_REGRESIDENT, C::MAP_ADMINRESIDENT, C::MAP_HIRENPC,
                   C::MAP_SETNOTICE, C::MAP_DECLAREWAR, C::MAP_MAKETREE})
        EXPECT_FALSE(Enabled(n)) << n;
    EXPECT_TRUE(Enabled(C::MAP_BERANK));
    EXPECT_FALSE(Chief()->GetMapped(C::MAP_DECLAREWAR)->IsShown());
}

TEST_F(CityHallChief, TheTaxNeedsAPickAndAPositiveAmount) {
    Open();
    CNCityhallChiefDlg* chief = Chief();
    ASSERT_NE(chief, nullptr);
    // The checks run in order: without a picked structure the explanation is t1543, and only with
    // one is the amount looked at, where 0 gives t1544.
    Press(chief, CNCityhallChiefDlg::MAP_SETTAX);
    EXPECT_EQ(Explain(Window()), "t1543");
    PickStructure("t5360");
    chief->SetControlText(CNCityhallChiefDlg::MAP_TAX, "0");
    Press(chief, CNCityhallChiefDlg::MAP_SETTAX);
    EXPECT_EQ(Explain(Window()), "t1544");
    EXPECT_TRUE(client->sent.empty());
    chief->SetControlText(CNCityhallChiefDlg::MAP_TAX, "500");
    Press(chief, CNCityhallChiefDlg::MAP_SETTAX);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 29u);
    // The six zero bytes after the 16-bit field bring the 64-bit tax to a multiple of eight within
    // the body. The size is 5 + 4 + 4 + 2 + 6 + 8 = 29 bytes.
    EXPECT_EQ(client->sent[0],
              MsgBuilder(GAMEMSG_REQUEST_SETSTRTAX).I32(1).I32(RANKTYPE_GUILD).I16(0).Zeros(6).I64(500).Bytes());
    ClearSent();
    // The rank changes while the page stays open, so the refusal proves it is read at the press
    // and not remembered from the opening. Pick and amount are still valid, which leaves the rank
    // as the only reason.
    Person().clCharRank.Set(RANKTYPE_CITYHALL, 5);
    Press(chief, CNCityhallChiefDlg::MAP_SETTAX);
    EXPECT_EQ(Explain(Window()), "t1547");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(CityHallChief, TheSideDialogsOpenFromTheTabAndCloseWithIt) {
    Open();
    CNCityhallChiefDlg* chief = Chief();
    Press(chief, CNCityhallChiefDlg::MAP_BERANK);  // no pick: nothing
    EXPECT_EQ(client->GetDialog(DLG_APPOINTMENT), nullptr);
    PickStructure("t5360");
    using C = CNCityhallChiefDlg;
    // With a structure picked, each of the five buttons opens its own dialog, and all five stay
    // open together.
    for (SI32 n : {C::MAP_BERANK, C::MAP_REGRESIDENT, C::MAP_ADMINRESIDENT, C::MAP_HIRENPC, C::MAP_SETNOTICE})
        Press(chief, n);
    const SI32 opened[] = {DLG_APPOINTMENT, DLG_BERESIDENT, DLG_RESIDENTLIST, DLG_HIRENPC, DLG_STRUCTUREMESSAGE};
    for (SI32 index : opened) EXPECT_NE(client->GetDialog(index), nullptr) << index;
    // a second press keeps the hire and message dialogs
    Press(chief, C::MAP_SETNOTICE);
    Press(chief, C::MAP_HIRENPC);
    EXPECT_NE(client->GetDialog(DLG_HIRENPC), nullptr);
    EXPECT_NE(client->GetDialog(DLG_STRUCTUREMESSAGE), nullptr);
    // Closing the city hall must take the five dialogs along; they are looked up after the pass
    // has ended.
    client->CreateInterface(CNCityhallDlg::kIndex, false);
    EndPass();
    ASSERT_EQ(Window(), nullptr);
    for (SI32 index : opened) EXPECT_EQ(client->GetDialog(index), nullptr) << index;
}

TEST_F(CityHallChief, TheEventNPCsFollowTheEventsAndSwitchesInOrder) {
    Open();
    // With no event running and no switch set there is nothing to buy, so both the combo and its
    // button are disabled.
    EXPECT_FALSE(Enabled(CNCityhallChiefDlg::MAP_EVENTNPC));
    EXPECT_FALSE(Enabled(CNCityhallChiefDlg::MAP_MAKETREE));
    EXPECT_EQ(EventCombo()->GetCount(), 0);

    // the statue and the pumpkin need their switches as well as their events
    for (const char* e : {"ChristmasEvent", "NewYearEvent", "Hinamatsuri", "Hero_Bronze", "HalloweenEvent"}) Run(e);
    Reopen();
    // All five events run, but only three NPCs appear. The order is the dialog's own, not that of
    // the kind numbers, which would put Xmas (202) before NewYear (203).
    EXPECT_EQ(Combo(EventCombo()), (std::vector<std::string>{"NewYear", "Xmas", "Hina"}));
    // The tower has no event among those started above; its switch alone adds it.
    client->SetCountrySwitch(Switch_VillageWarpTower, true);
    client->SetCountrySwitch(Switch_Hero_Bronze_Statue, true);
    client->SetCountrySwitch(Switch_HalloweenEvent, true);
    Reopen();
    EXPECT_EQ(Combo(EventCombo()), (std::vector<std::string>{"NewYear", "Xmas", "Tower", "Hina", "Statue", "Pumpkin"}));
    EXPECT_TRUE(Enabled(CNCityhallChiefDlg::MAP_EVENTNPC));
    EXPECT_TRUE(Enabled(CNCityhallChiefDlg::MAP_MAKETREE));
}

TEST_F(CityHallChief, ATowerInChristmasMustBeCoveredByBothCostsAndIsOfferedAsTheTower) {
    client->SetCountrySwitch(Switch_VillageWarpTower, true);
    Run("ChristmasEvent");
    items->clStatistic.siNPCPriceRate = 500;  // A: 20,000,000, B: 10,000,000
    Open();
    PickEvent("Tower");
    // The money is changed after the window is open, so the press has to compare with the current
    // amount. 15,000,000 lies between the two costs, and the refusal shows that covering the
    // cheaper one is not enough.
    hall->clOpenStrInfo.clMoney.itMoney = 15000000;  // covers B only
    Press(Chief(), CNCityhallChiefDlg::MAP_MAKETREE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t512/short of t7630"});
    EXPECT_EQ(ShownBox(), nullptr);
    ClearSent();
    // Exactly the higher cost is sufficient, yet the question quotes the lower one, 10,000,000.
    hall->clOpenStrInfo.clMoney.itMoney = 20000000;
    Press(Chief(), CNCityhallChiefDlg::MAP_MAKETREE);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(BoxText(), "t6708|t7746 costs 10000000 for t7746");
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRequest().siMsgNumber, CNCityhallChiefDlg::kBoxNumber);
    // The box carries the kind as one 32-bit number, which comes back through RetMsgBox.
    ASSERT_EQ(box->GetDataLength(), 4);

    // OK sends the kind from the box's data, which must hold all four bytes
    SI32 kind = kTower;
    // Three bytes are too few for a kind, and a refusal with complete data must not send either;
    // only the third call below passes both conditions.
    Window()->RetMsgBox(true, CNCityhallChiefDlg::kBoxNumber, reinterpret_cast<UI8*>(&kind), 3);
    Window()->RetMsgBox(false, CNCityhallChiefDlg::kBoxNumber, reinterpret_cast<UI8*>(&kind), 4);
    EXPECT_TRUE(client->sent.empty());
    Window()->RetMsgBox(true, CNCityhallChiefDlg::kBoxNumber, reinterpret_cast<UI8*>(&kind), 4);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 13u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_MAKEEVENTNPC).I32(1).I32(kTower).Bytes());
}

TEST_F(CityHallChief, TheHinaDollCostsTheRateTimesThreeHundredThousand) {
    Run("Hinamatsuri");
    // 10,000 * 300,000 is more than a signed 32-bit number can hold (2,147,483,647), so a product
    // formed in 32 bits would show up as a wrong price.
    items->clStatistic.siNPCPriceRate = 10000;  // 3,000,000,000: past 32 bits
    Open();
    PickEvent("Hina");
    // One short of the price is refused, and the exact price further down is accepted.
    hall->clOpenStrInfo.clMoney.itMoney = 2999999999LL;
    Press(Chief(), CNCityhallChiefDlg::MAP_MAKETREE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t512/short of t6853"});
    ClearSent();
    hall->clOpenStrInfo.clMoney.itMoney = 3000000000LL;
    Press(Chief(), CNCityhallChiefDlg::MAP_MAKETREE);
    EXPECT_EQ(BoxText(), "t6708|t6853 costs 3000000000 for t6853");
}

}  // namespace
}  // namespace governmenttest
