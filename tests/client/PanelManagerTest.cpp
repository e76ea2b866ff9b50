// The panel manager of the game screen over small panels that record what it asks of them.
#include <gtest/gtest.h>

#include <string>

#include "client/CPannelManager.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/PanelFaces.h"
#include "interface/CCheckBox.h"
#include "tests/client/ActionFixture.h"

namespace {

// Stands in for every panel the manager builds. It carries both panel faces, so one class can take
// the date and money texts and answer the question about a summon, whichever index it was made
// for. It starts at 500, 500, well away from the places the tests expect, so a right position can
// only come from the manager.
class FakePanel : public CDialogBase, public cltDateMoneyPanelFace, public cltSummonPanelFace {
public:
    explicit FakePanel(SI16 id) : m_siId(id) {}
    // Counts the call before the early return, so `creates` tells how often Create was asked for
    // and not how often the dialog was really built.
    void Create() override {
        ++creates;
        if (m_bCreated) return;
        CreateDialog(m_siId, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, 500, 500, 40, 20, true, true,
                     false, 0);
        m_bCreated = true;
    }
    // A null argument leaves that text as it was, so the date and the money may arrive in separate
    // calls.
    void SetTexts(const char* d, const char* m) override {
        if (d) date = d;
        if (m) money = m;
    }
    bool HasSummon() const override { return hasSummon; }

    SI16 m_siId;
    SI32 creates = 0;
    std::string date, money;
    bool hasSummon = true;
};

// The id is a template argument because the dialog table is given a plain function that takes no
// parameters; each instantiation is a factory for one id.
template <SI16 kId>
CDialogBase* MakePanel() {
    return new FakePanel(kId);
}

// The options dialog with its organ-panel box.
class FakeOptions : public CDialogBase {
public:
    void Create() override {
        if (m_bCreated) return;
        CreateDialog(32, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, 0, 0, 100, 100, true, true, false, 0);
        box = std::make_unique<CCheckBox>(this);
        box->Create(287, "", "", 0, false, 0, 0, 0, 10, 10, 10, 10);
        m_bCreated = true;
    }
    ~FakeOptions() override { box.reset(); }
    std::unique_ptr<CCheckBox> box;
};
CDialogBase* MakeOptions() { return new FakeOptions(); }

class PanelManagerTest : public testsupport::ActionFixture {
protected:
    // The base SetUp comes first because the later lines use the client it provides. The factories
    // must be in the table before the first DrawPanel, which builds the panels through them.
    void SetUp() override {
        ActionFixture::SetUp();
        DialogClasses().Set(DLG_PANNELDATEMONEY, {&MakePanel<DLG_PANNELDATEMONEY>});
        DialogClasses().Set(DLG_PANNELCHARSTATUS, {&MakePanel<DLG_PANNELCHARSTATUS>});
        DialogClasses().Set(DLG_PANNELSUMMON, {&MakePanel<DLG_PANNELSUMMON>});
        DialogClasses().Set(DLG_PANNELORGAN, {&MakePanel<DLG_PANNELORGAN>});
        DialogClasses().Set(DLG_INFO, {&MakePanel<DLG_INFO>});
        DialogClasses().Set(DLG_SOUNDONOFF, {&MakeOptions});
        Person().clIP.siMoney = 1234567;
        // Text 4837 starts with a space, which separates the amount from the word in "1,234,567
        // gold". Every language column holds the same text, so the edition does not matter. The
        // file has to be written before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n4837\t gold\t gold\t gold\t gold\t gold\n");
        client->LoadTexts();
    }
    // Null when the dialog does not exist or is not a FakePanel, so a test has to know the panel
    // was built before it goes through the pointer.
    FakePanel* Panel(SI16 index) { return dynamic_cast<FakePanel*>(client->GetDialog(index)); }
    CPannelManager& Manager() { return client->Whole().clPannelManager; }
};

TEST_F(PanelManagerTest, PanelsArePlacedOnceBesideTheOriginAndFedTheDateAndMoney) {
    Manager().SetDate("Year 3, spring");
    client->DrawPanel(1, 2);
    // Each place is a fixed offset plus the origin (1, 2) given to DrawPanel: 81 is 80 + 1 and 42
    // is 40 + 2. Panel 320 therefore lands at (83, 65), 321 at (83, 146) and 322 at (217, 146).
    const struct {
        SI16 index;
        SI32 x, y;
    } kPlaces[] = {{319, 80 + 1 + 2, 40 + 2 + 1}, {320, 83, 42 + 23}, {321, 83, 42 + 104}, {322, 81 + 136, 42 + 104}};
    for (const auto& p : kPlaces) {
        ASSERT_NE(Panel(p.index), nullptr) << p.index;
        EXPECT_EQ(Panel(p.index)->m_siX, p.x) << p.index;
        EXPECT_EQ(Panel(p.index)->m_siY, p.y) << p.index;
    }
    EXPECT_EQ(Panel(319)->date, "Year 3, spring");
    EXPECT_EQ(Panel(319)->money, "1,234,567 gold");
    EXPECT_TRUE(Panel(319)->IsShown());
    EXPECT_TRUE(Panel(320)->IsShown());
    EXPECT_TRUE(Panel(321)->IsShown());
    EXPECT_FALSE(Panel(322)->IsShown()) << "no options dialog: no organ panel";

    Panel(320)->m_siX = 300;  // a moved panel keeps its place
    // The origin changes too, so a second placing would show: 320 would go to x 82 instead of
    // staying at 300.
    client->DrawPanel(0, 0);
    EXPECT_EQ(Panel(320)->m_siX, 300);
    EXPECT_EQ(Panel(320)->creates, 1);
    EXPECT_EQ(client->GetDialog(DLG_INFO), nullptr);
}

TEST_F(PanelManagerTest, SummonAndOrganPanelsFollowTheSummonsAndTheOption) {
    // The first draw builds the panels, so that there is a panel 321 whose answer can be changed.
    client->DrawPanel(0, 0);
    Panel(321)->hasSummon = false;
    client->CreateInterface(DLG_SOUNDONOFF, false);
    auto* options = dynamic_cast<FakeOptions*>(client->GetDialog(DLG_SOUNDONOFF));
    options->box->SetChecked(true);
    client->DrawPanel(0, 0);
    EXPECT_FALSE(Panel(321)->IsShown());
    EXPECT_TRUE(Panel(322)->IsShown());
    // Both inputs flip before one draw. The panels already exist, so this shows that the draw
    // reads the summon and the box afresh and shows or hides accordingly.
    Panel(321)->hasSummon = true;
    options->box->SetChecked(false);
    client->DrawPanel(0, 0);
    EXPECT_TRUE(Panel(321)->IsShown());
    EXPECT_FALSE(Panel(322)->IsShown());
}

TEST_F(PanelManagerTest, WatchModeHidesThePanelsUntilItEnds) {
    // With the box checked the organ panel is shown as well, so all four have something to lose in
    // watch mode and to get back after it.
    client->CreateInterface(DLG_SOUNDONOFF, false);
    dynamic_cast<FakeOptions*>(client->GetDialog(DLG_SOUNDONOFF))->box->SetChecked(true);
    client->DrawPanel(0, 0);
    client->bWatchMode = true;
    client->DrawPanel(0, 0);
    for (SI16 index : {319, 320, 321, 322}) EXPECT_FALSE(Panel(index)->IsShown()) << index;
    client->bWatchMode = false;
    client->DrawPanel(0, 0);
    for (SI16 index : {319, 320, 321, 322}) EXPECT_TRUE(Panel(index)->IsShown()) << index;
}

TEST_F(PanelManagerTest, WithoutTheOwnCharacterNothingIsBuilt) {
    cm->DeleteChar(1);
    client->DrawPanel(0, 0);
    // Null, not just hidden: without the own character the draw does not get as far as building a
    // panel.
    for (SI16 index : {319, 320, 321, 322}) EXPECT_EQ(client->GetDialog(index), nullptr) << index;
}

TEST_F(PanelManagerTest, AGameMasterGetsTheInfoWindowOnce) {
    me->SetGMLevel(100);
    client->DrawPanel(0, 0);
    ASSERT_NE(Panel(331), nullptr);
    client->DrawPanel(0, 0);
    // FakePanel counts calls even once it is created, so a Create asked for on each draw would
    // give 2 here.
    EXPECT_EQ(Panel(331)->creates, 1);
}

TEST_F(PanelManagerTest, RedrawIsAskedOnTheFirstFrameOfARunOnly) {
    // Asking changes the answer: the first call uses up the true, so the order of these three
    // lines matters.
    EXPECT_TRUE(client->Whole().PanelNeedsRedraw());
    EXPECT_FALSE(client->Whole().PanelNeedsRedraw());
    EXPECT_FALSE(client->Whole().PanelNeedsRedraw());
}

TEST_F(PanelManagerTest, DateIsCutTo127BytesAndANullDateIgnored) {
    const std::string longDate(200, 'd');
    Manager().SetDate(longDate.c_str());
    EXPECT_EQ(std::string(Manager().GetDate()), std::string(127, 'd'));
    // The 127 bytes of the earlier date are still there afterwards, so null does not clear it.
    Manager().SetDate(nullptr);
    EXPECT_EQ(std::string(Manager().GetDate()).size(), 127u);
}

}  // namespace
