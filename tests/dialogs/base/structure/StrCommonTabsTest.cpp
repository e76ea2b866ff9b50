// The common structure tabs on a small structure window: the information tab's figures and tax
// list, the pay-tax request, the repair costs, rights, refusals and request, and the resignation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/base/structure/StrLayouts.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexStructures.h"

namespace {

using testsupport::MsgBuilder;

constexpr SI16 kIndex = DLG_BANK;  // a structure row the test takes over
constexpr SI32 kVillage = 1;       // the map's type unique
constexpr SI32 kRepairItem = 8074;

// The four common tabs: information in the user row, pay tax, repair and resign in the chief row.
class CommonTabsFrame : public CNStrBaseDlg {
public:
    // Static because the dialog table creates the frame through a function without arguments.
    // UseManager sets it before each creation, and Create reads it.
    static inline cltStrManager* manager = nullptr;
    void Create() override {
        if (!CNStrBaseDlg::Create(kIndex, manager, 0)) return;
        AddUserTab(0, "info", 80, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
        SetTabStyle(1, 1);
        AddChiefTab(0, "tax", 60, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
        AddChiefTab(1, "repair", 60, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
        AddChiefTab(2, "resign", 60, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                    CNStrResignChiefDlg::kDialogName);
        SelectTab(0);
    }
    void ShowDefaultExplain() override { SetExplainText("default"); }
};

// Each test works on a real frame built by the client from the dialog table, with clicks passed
// straight to the pages. What a page does is read from client->sent and from the explain box.
class StrCommonTabsTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Each text is its own number with a t before it, so an expected "t1440" tells exactly
        // which message was chosen. The two units below keep their leading blank because they
        // follow a figure.
        for (int key : {1287, 1438, 1440, 1547, 1659, 1660, 1661, 1662, 2452, 5987, 5988, 5989, 7216, 7219, 7807,
                        7808, 3900, 3901})
            text(key, "t" + std::to_string(key));
        text(611, " won");
        text(2219, " pt");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(kVillage, "Oak", 10, 10, 0, 0, false, false);
        hall = client->Install(MainManagerMember<cltCityHallManager>(),
                               new cltCityHallManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_CITYHALL, ""));
        // The layouts and the class entry must be in place before UseManager, which creates the
        // window from them.
        strtest::WriteFrameLayout();
        strtest::WriteCommonPageLayouts();
        DialogClasses().Set(kIndex, {[]() -> CDialogBase* { return new CommonTabsFrame(); }, nullptr, nullptr});
        UseManager(RANKTYPE_STOCK);
    }
    void TearDown() override {
        // The window goes first, while the manager it was created with still exists. That manager
        // is a member and lives until the fixture itself is destroyed.
        client->DestroyInterface(client->GetDialog(kIndex));
        ActionFixture::TearDown();
    }
    // Swaps the manager and builds a fresh window for it. The old window is destroyed before its
    // manager is replaced, and the static pointer is set before CreateInterface, which runs
    // Create. Any message sent while the window is built is dropped at the end, so tests count
    // only their own.
    void UseManager(SI32 rankType) {
        client->DestroyInterface(client->GetDialog(kIndex));
        manager = std::make_unique<cltStrManager>(0, cm, rankType, "");
        CommonTabsFrame::manager = manager.get();
        client->CreateInterface(kIndex, false);
        frame = dynamic_cast<CommonTabsFrame*>(client->GetDialog(kIndex));
        ASSERT_NE(frame, nullptr);
        client->sent.clear();
    }
    // The page getters ask the current frame at each call, because UseManager replaces the window
    // and page pointers kept from before would dangle.
    CNStrInfoDlg* Info() { return dynamic_cast<CNStrInfoDlg*>(frame->GetPage(0, 0)); }
    CNStrPayTaxDlg* Tax() { return dynamic_cast<CNStrPayTaxDlg*>(frame->GetPage(0, 1)); }
    CNStrRepairDlg* Repair() { return dynamic_cast<CNStrRepairDlg*>(frame->GetPage(1, 1)); }
    CNStrResignChiefDlg* Resign() { return dynamic_cast<CNStrResignChiefDlg*>(frame->GetPage(2, 1)); }
    // The chief is the person whose rank is the manager's rank type in its village. Call it after
    // UseManager, since it reads the current manager.
    void MakeChief() { Person().clCharRank.Set(manager->siRankType, kVillage); }
    std::string Explain() const { return frame->GetExplainBox()->GetText(); }
    static std::string Text(const CNStrTabDlg* page, SI32 map) {
        const char* t = page->GetControlText(map);
        // A missing text is told apart from an empty one, so a check for "" also proves that the
        // control has a text.
        return t ? t : "<none>";
    }
    // Hands the event directly to the page. A different event number shows that the page reacts to
    // the button click alone.
    static void Click(CNStrTabDlg* page, SI32 map, SI32 event = EVENT_BUTTON_CLICKED) {
        page->NotifyEvent(event, page->GetMappedId(map), page->GetMapped(map));
    }
    // The points typed into the repair box, as the edit box reports a change.
    void TypePoints(const char* text) {
        // SetText alone does not tell the page of the change. The event after it makes the page
        // bound the points and work out the cost.
        Repair()->GetMapped(CNStrRepairDlg::MAP_REPAIR)->SetText(text);
        Repair()->NotifyEvent(EVENT_EDITBOX_CHANGE, Repair()->GetMappedId(CNStrRepairDlg::MAP_REPAIR), nullptr);
    }
    void SetYear(SI32 year) {
        cltDate d;
        d.Set(year, 1, 1, 0, 0);
        client->uiGameDate = d.GetWord();
    }
    // Three ticks of the frame: the information tab's step.
    void Tick() {
        // Three steps in a row include exactly one third tick, wherever the frame's count stands.
        for (int i = 0; i < 3; ++i) frame->Action();
    }

    cltVillageManager* villages = nullptr;
    cltCityHallManager* hall = nullptr;
    // Owned here and only pointed to by the frame, so it must outlive the window.
    std::unique_ptr<cltStrManager> manager;
    CommonTabsFrame* frame = nullptr;
};

TEST_F(StrCommonTabsTest, TheInformationTabShowsItsFiguresEveryThirdTickAndTheTaxListOnce) {
    cltStrInfo& info = manager->clOpenStrInfo;
    info.siDura = 7531;
    info.clMoney.Set(1234);
    info.siKeyedCount = 3;
    for (SI32 i = 0; i < 3; ++i) {
        // The records get keys 3, 4 and 5. The first has 150 against 100, the others 40 against
        // 100, which covers a result below zero and one above.
        info.clKeyed[i].uiKey = static_cast<UI16>(3 + i);
        info.clKeyed[i].clMoneyA.Set(100);
        info.clKeyed[i].clMoneyB.Set(i == 0 ? 150 : 40);
    }
    manager->uiFlag[0] = 1;
    frame->Action();  // not a third tick
    EXPECT_EQ(Text(Info(), CNStrInfoDlg::MAP_DURA), "");
    Tick();
    EXPECT_EQ(Text(Info(), CNStrInfoDlg::MAP_DURA), "7,531/10,000");
    EXPECT_EQ(Text(Info(), CNStrInfoDlg::MAP_MONEY), "1,234 won");
    EXPECT_EQ(Text(Info(), CNStrInfoDlg::MAP_CHIEF), "t1287");  // person id 0
    // The step has used the flag set above and cleared it.
    EXPECT_EQ(manager->uiFlag[0], 0);
    auto* list = dynamic_cast<CListBox*>(Info()->GetMapped(CNStrInfoDlg::MAP_TAXLIST));
    ASSERT_EQ(list->GetRowCount(), 3);
    // The last record comes first, so key 5 stands in row 0 and key 3 in row 2. The last column is
    // money A less money B: 100 - 40 = 60 for key 5, while 100 - 150 is shown as a plain 0 without
    // the unit.
    EXPECT_STREQ(list->GetItem(0, 0)->szText[0], "5");
    EXPECT_STREQ(list->GetItem(0, 0)->szText[3], "60 won");
    EXPECT_STREQ(list->GetItem(2, 0)->szText[0], "3");
    EXPECT_STREQ(list->GetItem(2, 0)->szText[2], "150 won");
    EXPECT_STREQ(list->GetItem(2, 0)->szText[3], "0");
    // later tax records wait for the next window
    info.siKeyedCount = 1;
    Tick();
    EXPECT_EQ(list->GetRowCount(), 3);
}

TEST_F(StrCommonTabsTest, TheTaxListHoldsAtMostTenRows) {
    // One record more than the list takes. The records themselves are left as they are, since only
    // the number of rows matters.
    manager->clOpenStrInfo.siKeyedCount = 11;
    Tick();
    EXPECT_EQ(dynamic_cast<CListBox*>(Info()->GetMapped(CNStrInfoDlg::MAP_TAXLIST))->GetRowCount(), 10);
    EXPECT_TRUE(Info()->IsTaxListFilled());
}

TEST_F(StrCommonTabsTest, PayingTaxNeedsTheChiefAndAPositiveAmount) {
    const struct {
        SI32 rankType;
        bool chief;
        const char* typed;
        const char* explain;  // null: sent
    } kCases[] = {
        {RANKTYPE_STOCK, false, "100", "t1440"}, {RANKTYPE_CITYHALL, false, "100", "t1547"},
        {RANKTYPE_STOCK, true, "0", "t1438"},    {RANKTYPE_STOCK, true, "-5", "t1438"},
        {RANKTYPE_STOCK, true, "100", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.rankType));
        // A new window for each case, so neither an explain text nor a message of the case before
        // can satisfy the checks.
        UseManager(c.rankType);
        Person().clCharRank.Set(c.chief ? c.rankType : 0, kVillage);
        Tax()->GetMapped(CNStrPayTaxDlg::MAP_MONEY)->SetText(c.typed);
        Click(Tax(), CNStrPayTaxDlg::MAP_PAYTAX, 1);  // a double click's further event
        Click(Tax(), CNStrPayTaxDlg::MAP_PAYTAX);
        if (c.explain) {
            EXPECT_EQ(Explain(), c.explain);
            EXPECT_TRUE(client->sent.empty());
        } else {
            // Comparing the whole list also proves that the first event sent nothing. The fields
            // before the amount take 4 + 4 + 2 + 6 = 16 bytes, and the amount follows as eight.
            EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{
                                        MsgBuilder(5106).I32(kVillage).I32(RANKTYPE_STOCK).I16(0).Zeros(6).I64(100).Bytes()});
            // Unlike the repair boxes, the amount stays after sending.
            EXPECT_EQ(Text(Tax(), CNStrPayTaxDlg::MAP_MONEY), "100");
        }
    }
}

TEST_F(StrCommonTabsTest, RepairPointsAreBoundedAndCostByTheGameYear) {
    // Points above 1000 are cut to 1000. The text 00001 becomes 0 although its number is 1, and
    // the cost follows the corrected text.
    TypePoints("1500");
    EXPECT_EQ(Text(Repair(), CNStrRepairDlg::MAP_REPAIR), "1000");
    TypePoints("00001");
    EXPECT_EQ(Text(Repair(), CNStrRepairDlg::MAP_REPAIR), "0");
    EXPECT_EQ(Repair()->GetRepairCost(), 0);
    const struct {
        SI32 year;
        bool repairMoney;
        SI64 cost;
    } kCases[] = {{6, false, 4000}, {6, true, 3000}, {20, true, 10000}, {4, false, 1000},
                  {5, false, 2000}, {7, false, 8000}, {8, false, 10000}, {19, true, 9500}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.repairMoney ? " on" : " off"));
        SetYear(c.year);
        client->SetCountrySwitch(66, c.repairMoney);
        // Typed after the year and the switch are set, so that the cost is worked out from them.
        TypePoints("10");
        EXPECT_EQ(Repair()->GetRepairCost(), c.cost);
    }
    // These are the figures of the last case, 10 points at 950 each, so that row has to stay last.
    EXPECT_EQ(Text(Repair(), CNStrRepairDlg::MAP_GOLD), "9,500 won");
    EXPECT_EQ(Text(Repair(), CNStrRepairDlg::MAP_SET), "10 pt");
}

TEST_F(StrCommonTabsTest, RepairRefusalsSendNothingAndKeepTheBoxes) {
    client->SetCountrySwitch(66, true);
    // In year 10 with the switch on a point costs 50 * 10 = 500, so 10 points cost 5,000 and the
    // 4,999 below is one short. Ordered points count too: 995 + 10 = 1005 passes the limit of
    // 1000. The item repair takes one item a point, so 9 are too few for 10.
    SetYear(10);
    const struct {
        const char* name;
        bool chief;
        SI32 ordered;
        SI64 baseMoney;
        SI32 items;  // repair items held
        const char* typed;
        SI32 button;
        const char* explain;
    } kCases[] = {
        {"money, not chief", false, 0, 100000, 0, "10", CNStrRepairDlg::MAP_BUTTON_REPAIR, "t1440"},
        {"money, no points", true, 0, 100000, 0, "0", CNStrRepairDlg::MAP_BUTTON_REPAIR, "t7807"},
        {"money, ordered past", true, 1001, 100000, 0, "10", CNStrRepairDlg::MAP_BUTTON_REPAIR, "t7219"},
        {"money, would pass", true, 995, 100000, 0, "10", CNStrRepairDlg::MAP_BUTTON_REPAIR, "t5988"},
        {"money, too costly", true, 0, 4999, 0, "10", CNStrRepairDlg::MAP_BUTTON_REPAIR, "t5989"},
        {"items, not chief", false, 0, 0, 50, "10", CNStrRepairDlg::MAP_BUTTON_SET, "t1440"},
        {"items, ordered past", true, 1001, 0, 50, "10", CNStrRepairDlg::MAP_BUTTON_SET, "t7219"},
        {"items, shows 1000", true, 1000, 0, 50, "10", CNStrRepairDlg::MAP_BUTTON_SET, "t5988"},
        {"items, no points", true, 0, 0, 50, "0", CNStrRepairDlg::MAP_BUTTON_SET, "t7807"},
        {"items, too few", true, 0, 0, 9, "10", CNStrRepairDlg::MAP_BUTTON_SET, "t7216"},
        {"items, negative", true, 0, 0, 50, "-3", CNStrRepairDlg::MAP_BUTTON_SET, "t5987"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Person().clCharRank.Set(c.chief ? RANKTYPE_STOCK : 0, kVillage);
        manager->clOpenStrInfo.siValue532 = c.ordered;
        // The money repair is checked against clMoney2, not against clMoney, which the information
        // tab shows.
        manager->clOpenStrInfo.clMoney2.Set(c.baseMoney);
        // Emptied for every case, so that items of an earlier row do not count in a later one.
        Person().clCharItem.clItem[20].Init();
        if (c.items) {
            Person().clCharItem.clItem[20].InitUnique(kRepairItem);
            Person().clCharItem.clItem[20].siItemNum = static_cast<SI16>(c.items);
        }
        Repair()->Action();  // the points ordered shown
        TypePoints(c.typed);
        // A marker set after typing and before the click. Neighbouring cases may expect the same
        // text, and without it a leftover would pass.
        frame->SetExplainText("before");
        client->sent.clear();
        Click(Repair(), c.button);
        EXPECT_EQ(Explain(), c.explain);
        EXPECT_TRUE(client->sent.empty());
        EXPECT_EQ(Text(Repair(), CNStrRepairDlg::MAP_REPAIR), c.typed);
    }
    // the money repair wants its points within 1..1000 before anything else
    Person().clCharRank.Set(RANKTYPE_STOCK, kVillage);
    // Set without the change event, so the button's own check has to catch the value.
    Repair()->GetMapped(CNStrRepairDlg::MAP_REPAIR)->SetText("-3");
    Click(Repair(), CNStrRepairDlg::MAP_BUTTON_REPAIR);
    EXPECT_EQ(Explain(), "t5987");
}

TEST_F(StrCommonTabsTest, ARepairIsSentOnceClearsItsBoxesAndTellsAllButPost18) {
    client->SetCountrySwitch(66, true);
    SetYear(10);
    MakeChief();
    manager->clOpenStrInfo.clMoney2.Set(100000);
    Person().clCharItem.clItem[20].InitUnique(kRepairItem);
    // Thirty items cover the 10 points with some to spare, so the item repair is not refused for
    // want of them.
    Person().clCharItem.clItem[20].siItemNum = 30;
    const struct {
        SI32 button;
        UI8 withItems;
    } kCases[] = {{CNStrRepairDlg::MAP_BUTTON_SET, 1}, {CNStrRepairDlg::MAP_BUTTON_REPAIR, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.withItems);
        // Typed anew for each button, because a sent repair empties the boxes.
        TypePoints("10");
        frame->SetExplainText("before");
        client->sent.clear();
        Click(Repair(), c.button, 1);
        Click(Repair(), c.button);
        // Both buttons send the same message and differ only in the byte that says whether items
        // are used. Exactly one message is expected, so the event before the click sent nothing.
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{
                                    MsgBuilder(5131).I32(RANKTYPE_STOCK).I32(10).U8(c.withItems).Zeros(3).Bytes()});
        for (SI32 n : {CNStrRepairDlg::MAP_REPAIR, CNStrRepairDlg::MAP_GOLD, CNStrRepairDlg::MAP_SET})
            EXPECT_EQ(Text(Repair(), n), "") << n;
        EXPECT_EQ(Explain(), "t7808");
    }
    // without the repair-money switch the item repair does nothing
    client->SetCountrySwitch(66, false);
    TypePoints("10");
    client->sent.clear();
    Click(Repair(), CNStrRepairDlg::MAP_BUTTON_SET);
    EXPECT_TRUE(client->sent.empty());

    // during a general meeting post type 18 repairs and is not told
    hall->Meeting().siStatus = 1;
    Person().clCharRank.Set(18, kVillage);
    Person().clBI.siHomeVillage = kVillage;
    TypePoints("10");
    frame->SetExplainText("before");
    client->sent.clear();
    Click(Repair(), CNStrRepairDlg::MAP_BUTTON_REPAIR);
    // The repair is sent like any other, and only the closing message is left out, so the marker
    // remains.
    EXPECT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(Explain(), "before");
}

TEST_F(StrCommonTabsTest, DuringAGeneralMeetingAnyPostHolderOfTheHomeVillageRepairs) {
    hall->Meeting().siStatus = 1;
    manager->clOpenStrInfo.clMoney2.Set(100000);
    SetYear(10);
    const struct {
        SI32 post;
        SI32 home;
        const char* explain;  // null: sent
    } kCases[] = {{3, 5, "t2452"}, {0, kVillage, "t1440"}, {19, kVillage, "t1440"}, {3, kVillage, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.post) + " " + std::to_string(c.home));
        Person().clCharRank.Set(c.post, 9);  // a post of another village still counts
        Person().clBI.siHomeVillage = static_cast<SI8>(c.home);
        TypePoints("10");
        frame->SetExplainText("before");
        client->sent.clear();
        Click(Repair(), CNStrRepairDlg::MAP_BUTTON_REPAIR);
        EXPECT_EQ(client->sent.size(), c.explain ? 0u : 1u);
        // The braces keep this if apart from the if and else inside the macro.
        if (c.explain) { EXPECT_EQ(Explain(), c.explain); }
    }
}

TEST_F(StrCommonTabsTest, OnlyTheChiefResigns) {
    Click(Resign(), CNStrResignChiefDlg::MAP_RESIGN);
    EXPECT_EQ(Explain(), "t1440");
    EXPECT_TRUE(client->sent.empty());
    // The refusal depends on the rank type: the city hall has its own text, 1547, where the stock
    // manager gives 1440.
    UseManager(RANKTYPE_CITYHALL);
    Click(Resign(), CNStrResignChiefDlg::MAP_RESIGN);
    EXPECT_EQ(Explain(), "t1547");
    // Comes after UseManager, so the rank given is that of the city hall.
    MakeChief();
    Click(Resign(), CNStrResignChiefDlg::MAP_RESIGN, 1);
    Click(Resign(), CNStrResignChiefDlg::MAP_RESIGN);
    // Rank type and village take one byte each here, not four as in the tax message. The single
    // entry shows that event 1 did not resign.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1112).U8(RANKTYPE_CITYHALL).U8(kVillage).Bytes()});
}

}  // namespace
