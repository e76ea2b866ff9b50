// The structure construction dialog (164): the sites, the kinds a chief may build, the build and
// demolish questions and the site names drawn on the slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "dialogs/government/cityhall/CNCityHallConstructDlg.h"
#include "dialogs/government/cityhall/CNCityhallChiefDlg.h"
#include "graphics/Surface16.h"
#include "interface/CButton.h"
#include "platform/Clock.h"
#include "tests/dialogs/government/CityHallFixture.h"

namespace governmenttest {
namespace {

using D = CNCityHallConstructDlg;
constexpr SI32 kCityHall = 1, kNewMarket = 180;

// Opens the construction dialog on top of the city hall fixture. Tests pick sites and kinds
// through control events and answer the build and demolish questions by calling RetMsgBox
// themselves.
class Construct : public CityHall {
protected:
    void SetUp() override {
        CityHall::SetUp();
        // The explanation expires by elapsed time, so the clock is frozen and moves only when a
        // test advances it.
        platform::SetFakeClock(100000);
        Person().clCharRank.Set(RANKTYPE_CITYHALL, 1);
    }
    void TearDown() override {
        // The fake clock is global, so it is removed here to keep it from reaching other tests.
        platform::ClearFakeClock();
        CityHall::TearDown();
    }
    // The city hall window is opened first if needed. Call this only while the dialog is closed,
    // since creating it a second time closes it.
    D* OpenConstruct() {
        if (!Window()) Open();
        client->CreateInterface(D::kIndex, false);
        return Dialog();
    }
    D* Dialog() { return client->GetDialogAs<D>(D::kIndex); }
    // Collects the kind number stored with each row, in row order, so a position in the result is
    // also the row in the list. If the list control is absent the result is empty.
    std::vector<SI32> Listed(D* d) {
        std::vector<SI32> out;
        auto* list = dynamic_cast<CListBox*>(d->GetControl(D::ID_KINDS));
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetItemData(r, 0));
        return out;
    }
    static bool Has(const std::vector<SI32>& v, SI32 x) { return std::find(v.begin(), v.end(), x) != v.end(); }
    // Selects the row holding the kind and then delivers the selection event itself. A kind that
    // is not listed leaves the selection as it was, though the event is still sent.
    void Pick(D* d, SI32 unique) {
        auto* list = dynamic_cast<CListBox*>(d->GetControl(D::ID_KINDS));
        ASSERT_NE(list, nullptr);
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            if (list->GetItemData(r, 0) == unique) {
                ASSERT_TRUE(list->SetSelectIndex(r));
            }
        }
        Click(d, D::ID_KINDS, EVENT_LISTBOX_SELECTION);
    }
    std::string ExplainOf(D* d) { return Text(d->GetControl(D::ID_EXPLAIN)); }
    // Keeps only the site requests, so that other messages sent while the windows open do not
    // disturb the comparison.
    std::vector<std::vector<UI8>> SentOf1140() const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == GAMEMSG_REQUEST_VILLAGESTRSLOTS) out.push_back(m);
        return out;
    }
};

TEST_F(Construct, TheCostPercentFollowsThePriceRate) {
    // The percentage rises by ten with each full hundred of the rate: 199 still gives 60 and 200
    // gives 70, until 500 reaches the full cost.
    const std::pair<SI32, SI32> cases[] = {{150, 60}, {199, 60}, {200, 70}, {299, 70}, {300, 80}, {400, 90}, {499, 90}, {500, 100}};
    for (auto [rate, percent] : cases) EXPECT_EQ(D::CostPercent(rate), percent) << rate;
}

TEST_F(Construct, OpeningAsksForTheSitesAndListsTheBuildableKindsAtTheRate) {
    items->clStatistic.siNPCPriceRate = 150;
    D* d = OpenConstruct();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SentOf1140(), (std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_VILLAGESTRSLOTS).I32(1).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    std::vector<SI32> kinds = Listed(d);
    EXPECT_TRUE(Has(kinds, kGuild));
    // The city hall, the kinds 50 and 150, and the new market while its switch is off must not be
    // offered.
    for (SI32 unique : {kCityHall, 50, 150, kNewMarket}) EXPECT_FALSE(Has(kinds, unique)) << unique;
    const cltStrKindInfo* guild = MainManager<cltStrKindSet>(client)->FindInfo(kGuild);
    auto* list = dynamic_cast<CListBox*>(d->GetControl(D::ID_KINDS));
    const SI16 row = static_cast<SI16>(std::find(kinds.begin(), kinds.end(), kGuild) - kinds.begin());
    // At rate 150 the price is 60 percent of the cost, multiplied before dividing so that the
    // whole-number division loses as little as possible.
    EXPECT_EQ(std::string(list->GetText(row, 1)), std::to_string(guild->siCost * 60 / 100));
    // No site is picked yet, so there is nothing to build on or to demolish.
    EXPECT_FALSE(d->GetControl(D::ID_BUILD)->IsEnabled());
    EXPECT_FALSE(d->GetControl(D::ID_DESTROY)->IsEnabled());
    EXPECT_EQ(d->m_uiActionInterval, 600u);

    // a second open closes it; the new market is listed under its switch, at the full cost from 500
    client->CreateInterface(D::kIndex, false);
    // The closed dialog is gone only after the pass ends; opening it again needs that.
    EndPass();
    EXPECT_EQ(Dialog(), nullptr);
    client->SetCountrySwitch(Switch_NewMarket, true);
    items->clStatistic.siNPCPriceRate = 500;
    d = OpenConstruct();
    kinds = Listed(d);
    EXPECT_TRUE(Has(kinds, kNewMarket));
    list = dynamic_cast<CListBox*>(d->GetControl(D::ID_KINDS));
    const SI16 market = static_cast<SI16>(std::find(kinds.begin(), kinds.end(), kNewMarket) - kinds.begin());
    EXPECT_EQ(std::string(list->GetText(market, 1)),
              std::to_string(MainManager<cltStrKindSet>(client)->FindInfo(kNewMarket)->siCost));
    EXPECT_EQ(std::string(list->GetText(market, 2)), "3000");
}

TEST_F(Construct, TheSitesGetTheirImagesAtTheNextTickAndTheButtonsFollowThePickedSite) {
    D* d = OpenConstruct();
    // Before the first tick the slots have neither image nor kind, though the dialog is already
    // open; Action fills them from the village.
    EXPECT_EQ(d->GetSlot(1)->m_siImageFrame, 0);
    EXPECT_EQ(d->GetSlotUnique(1), 0);
    d->Action();
    EXPECT_EQ(d->GetSlotUnique(0), kCityHall);
    EXPECT_EQ(d->GetSlotUnique(1), kGuild);
    EXPECT_EQ(d->GetSlot(1)->m_siImageFrame, 5);
    EXPECT_EQ(d->GetSlot(2)->m_siImageFrame, 12);
    EXPECT_EQ(d->GetSlotUnique(3), 0);  // no kind of the table
    // an emptied site keeps its image
    villages->GetVillage(1)->clStrSlots.Remove(1);
    d->Action();
    // The village has lost the structure on site 1, but the dialog's slot still reports the guild.
    EXPECT_EQ(d->GetSlotUnique(1), kGuild);

    // Site 4 is empty and can only be built on, site 1 holds the guild and can only be demolished,
    // and site 0 holds the city hall, which allows neither and changes the text of the demolish
    // button.
    const struct {
        SI32 slot;
        bool build, destroy;
        const char* destroyText;
    } cases[] = {{4, true, false, "t3961"}, {1, false, true, "t3961"}, {0, false, false, "t10044"}};
    for (const auto& c : cases) {
        Click(d, static_cast<SI16>(D::ID_FIRST_SLOT + c.slot));
        EXPECT_EQ(d->GetSelectedSlot(), c.slot);
        EXPECT_EQ(d->GetControl(D::ID_BUILD)->IsEnabled(), c.build) << c.slot;
        EXPECT_EQ(d->GetControl(D::ID_DESTROY)->IsEnabled(), c.destroy) << c.slot;
        EXPECT_EQ(Text(d->GetControl(D::ID_DESTROY)), c.destroyText) << c.slot;
    }
}

TEST_F(Construct, BuildingRefusesWhatCannotStandAndSendsTheSiteAndKind) {
    client->SetCountrySwitch(Switch_NewMarket, true);
    D* d = OpenConstruct();
    d->Action();
    ClearSent();
    // Stands for the player's yes to the build question. The checks run at this answer, not when
    // the button is clicked, so each refusal below needs a new answer.
    auto build = [&] { d->RetMsgBox(true, D::MSG_BUILD, nullptr, 0); };
    Click(d, D::ID_BUILD);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, D::MSG_BUILD);
    build();
    EXPECT_EQ(ExplainOf(d), "t1624");
    // With no kind picked the first answer gave t1624; now the kind is there and the absent site
    // is reported instead.
    Pick(d, kGuild);
    build();
    EXPECT_EQ(ExplainOf(d), "t1625");
    Pick(d, kNewMarket);
    // Site 1 holds the guild, so even with a kind picked it is refused as occupied.
    Click(d, D::ID_FIRST_SLOT + 1);
    build();
    EXPECT_EQ(ExplainOf(d), "t1626");
    Click(d, D::ID_FIRST_SLOT + 5);
    // twenty villages score better: the new market is for the twenty best
    for (SI32 v = 10; v < 30; ++v) {
        villages->AddVillage(v, "V", 1, 1, 0, 0, false, false);
        villages->GetVillage(v)->siVillageScore = 100;
    }
    build();
    EXPECT_EQ(ExplainOf(d), "t9844");
    // Answering no must not send anything, whatever has been picked.
    d->RetMsgBox(false, D::MSG_BUILD, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    // Now only nineteen villages have 100 points, so the same site and kind pass.
    villages->GetVillage(29)->siVillageScore = 0;
    build();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 13u);
    // The body is the site number followed by the kind, 5 + 4 + 4 = 13 bytes. The dialog closes
    // itself after sending.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_BUILDSTRUCTURE).I32(5).I32(kNewMarket).Bytes());
    EndPass();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(Construct, DemolishingTakesOnlyAChiefBuildableStructure) {
    D* d = OpenConstruct();
    d->Action();
    ClearSent();
    Click(d, D::ID_FIRST_SLOT + 4);
    // The question is answered directly although the demolish button is disabled for sites 4 and
    // 0, which shows that the handler checks the site again by itself: t1629 for an empty one,
    // t1630 for the city hall.
    d->RetMsgBox(true, D::MSG_DESTROY, nullptr, 0);
    EXPECT_EQ(ExplainOf(d), "t1629");
    Click(d, D::ID_FIRST_SLOT + 0);
    d->RetMsgBox(true, D::MSG_DESTROY, nullptr, 0);
    EXPECT_EQ(ExplainOf(d), "t1630");
    EXPECT_TRUE(client->sent.empty());
    Click(d, D::ID_FIRST_SLOT + 1);
    Click(d, D::ID_DESTROY);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, D::MSG_DESTROY);
    d->RetMsgBox(true, D::MSG_DESTROY, nullptr, 0);
    // Only the site number is sent, not the kind standing there.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_DESTROYSTRUCTURE).I32(1).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 9u);
    EndPass();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(Construct, TheSuccessionNoticeStaysUnderTheExplanationWhichResetsAfterSixSeconds) {
    D* d = OpenConstruct();
    d->SetExplain("hello");
    EXPECT_EQ(ExplainOf(d), "hello");
    // After exactly 6,000 milliseconds the text must still stand; it takes one more for the next
    // tick to clear it.
    platform::AdvanceFakeClock(6000);
    d->Action();
    EXPECT_EQ(ExplainOf(d), "hello");
    platform::AdvanceFakeClock(1);
    d->Action();
    EXPECT_EQ(ExplainOf(d), "");
    client->CreateInterface(D::kIndex, false);
    EndPass();

    // The state is set before the dialog opens, and the notice then shows at once without any
    // explanation.
    hall->clOpenStrInfo.CityHall()->uiSuccessionState = 3;
    d = OpenConstruct();
    EXPECT_EQ(ExplainOf(d), "t5168\r\nt5169");
    d->SetExplain("hello");
    // A blank line separates the explanation from the notice, which is kept below it.
    EXPECT_EQ(ExplainOf(d), "hello\r\n\r\nt5168\r\nt5169");
}

TEST_F(Construct, TheSiteNamesAreDrawnBlackThenWhiteOnePixelLowerRight) {
    D* d = OpenConstruct();
    d->Action();
    // The dialog's position and the offset 3, 4 given to DrawAfter are all different, so leaving
    // one out or mixing up the axes would move the text out of place.
    d->m_siX = 100;
    d->m_siY = 50;
    CSurface16 surface(800, 600);
    // The ground is neither black nor white, so a pixel of either colour found later was put there
    // by DrawAfter.
    constexpr UI16 kGround = 0x1234;
    for (SI32 y = 0; y < 600; ++y)
        for (SI32 x = 0; x < 800; ++x) surface.SetPixel(x, y, kGround);
    d->DrawAfter(&surface, 3, 4);
    // slot 1 (150, 175) holds the guild: "t5360", five bytes, so 25 - (5 / 2)^2 = 21 to the right
    const SI32 left = 150 + 100 + 3 + 21, top = 175 + 50 + 4 + 30;
    // Searches 60 by 20 pixels for a colour and returns its smallest x and smallest y, which may
    // belong to different pixels; 9999 means the colour does not occur.
    auto box = [&](UI16 colour, SI32 fromX, SI32 fromY) {
        SI32 minX = 9999, minY = 9999;
        for (SI32 y = fromY; y < fromY + 20; ++y)
            for (SI32 x = fromX; x < fromX + 60; ++x)
                if (surface.GetPixel(x, y) == colour) minX = std::min(minX, x), minY = std::min(minY, y);
        return std::pair<SI32, SI32>{minX, minY};
    };
    const auto black = box(0x0000, left - 2, top - 2);
    // The search starts two pixels before the expected corner, so text drawn slightly too far left
    // or up is found and fails the bounds below.
    const auto white = box(0xFFFF, left - 2, top - 2);
    ASSERT_LT(black.first, 9999);
    EXPECT_GE(black.first, left);
    EXPECT_LE(black.first, left + 2);
    EXPECT_GE(black.second, top);
    // White is drawn over black with an offset of one pixel, which leaves the black visible as an
    // edge at the upper left.
    EXPECT_EQ(white.first, black.first + 1);
    EXPECT_EQ(white.second, black.second + 1);
    EXPECT_EQ(surface.GetPixel(left - 1, top), kGround);
    // the city hall's site (slot 0 at 16, 127) too; an empty site draws nothing
    EXPECT_LT(box(0x0000, 16 + 100 + 3 + 25 - 4 - 2, 127 + 50 + 4 + 30 - 2).first, 9999);
    EXPECT_EQ(box(0x0000, 16 + 100 + 3, 79 + 50 + 4 + 30 - 2).first, 9999);
}

TEST_F(Construct, TheChiefTabOpensItAndTakesItAlongWhenClosed) {
    Open();
    auto* chief = dynamic_cast<CNCityhallChiefDlg*>(Window()->GetPage(CNCityhallDlg::CHIEF_CHIEF, 1));
    ASSERT_NE(chief, nullptr);
    chief->m_pCallback(chief, EVENT_BUTTON_CLICKED, chief->GetMappedId(CNCityhallChiefDlg::MAP_CONSTRUCT), nullptr);
    EXPECT_NE(Dialog(), nullptr);
    // Only the city hall is closed here; the construction dialog has to follow by the end of the
    // pass.
    client->CreateInterface(CNCityhallDlg::kIndex, false);
    EndPass();
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace governmenttest
