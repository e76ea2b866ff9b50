// The character status panel: the health record's bands it reads, its bars, hunger marker, texts
// and blinking status line.
#include <gtest/gtest.h>

#include "common/characters/LevelTables.h"
#include "common/items/cltDiseaseManager.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "dialogs/menus/panels/CNPannelCharStatusDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/panels/PanelsFixture.h"

namespace {

using namespace panelstest;

// The cases sit on both sides of each band's edge. At level 50 the upper edges are 50, 50 + 83 =
// 133 and 133 + 83 = 216, and the lower ones mirror them. The middle band is uneven, from -15 to
// 16: 16 still gives 528 while -16 gives 544.
TEST(HealthRecordBands, HungerCodesFollowTheLevelsBandsAndOrganFlagsTheirValues) {
    cltHealthInfo h;
    // level 50: b = 83, a third 16
    const struct {
        SI16 hunger;
        SI32 code;
    } kCases[] = {{217, 1},   {216, 2},   {134, 2},    {133, 4},    {51, 4},     {50, 520},  {17, 520},
                  {16, 528},  {-15, 528}, {-16, 544},  {-50, 544},  {-51, 64},   {-133, 64}, {-134, 128},
                  {-216, 128}, {-217, 256}};
    for (const auto& c : kCases) {
        h.siHungry = c.hunger;
        EXPECT_EQ(h.GetDiseaseLevel(50), c.code) << c.hunger;
    }
    h.siHungry = 31;  // levels below 30 count as 30 (a third 10), above 100 as 100
    // With the level taken as 30 the band below code 4 ends at 30, so 31 is the first value with
    // code 4.
    EXPECT_EQ(h.GetDiseaseLevel(5), 4);
    h.siHungry = 101;
    // Likewise level 250 is taken as 100, and 101 is the first value past that edge.
    EXPECT_EQ(h.GetDiseaseLevel(250), 4);

    h.siHungry = 0;
    // One organ for each value band: -81, -80, -50 and -20 give 0x1000, 0x2000, 0x4000 and 0x8000.
    // Each organ's flag is shifted four bits further than the one before, so the four can be
    // joined with the hunger code 528 without overlapping.
    h.siInnerOrg1 = -81;
    h.siInnerOrg2 = -80;
    h.siInnerOrg3 = -50;
    h.siInnerOrg4 = -20;
    EXPECT_EQ(h.GetHealthFlags(50), 528 | 0x1000 | (0x2000 << 4) | (0x4000 << 8) | (0x8000 << 12));
}

// The helpers draw or build one part of the panel at a time and return what came out, so a test
// changes the character, calls a helper and compares. The panel is fetched anew by index in each
// helper.
class CharStatusPanelTest : public PanelsFixture {
protected:
    CNPannelCharStatusDlg* Panel() { return Dlg<CNPannelCharStatusDlg>(CNPannelCharStatusDlg::kIndex); }
    // The gauge draws of one frame of the panel at (0, 0), by row: 0 life, 12 mana, 24 experience.
    std::vector<sDraw> Gauges() {
        // The panel is put at the origin so that the recorded places are offsets inside it.
        CNPannelCharStatusDlg* p = Panel();
        p->m_siX = 0;
        p->m_siY = 0;
        testsupport::RecordingGraphics rec;
        p->DrawGauges(0, 0);
        return DrawsOf(rec, &p->GetGaugeImage());
    }
    // The bars start at y 40, so rows 0, 12 and 24 are the draws at y 40, 52 and 64. Each call
    // draws a new frame and so reflects the character's current values.
    std::vector<sDraw> Row(SI32 row) {
        std::vector<sDraw> out;
        for (const sDraw& d : Gauges())
            if (d.y == 40 + row) out.push_back(d);
        return out;
    }
    std::string Text(SI16 id) { return Panel()->GetText(id)->GetStoredText(); }
    // An answer of false from MakeStatusText is turned into an empty string, so "nothing to say"
    // can be compared like a text.
    std::string StatusText() {
        char text[128] = {};
        return Panel()->MakeStatusText(text, sizeof text) ? text : "";
    }
    // The hunger state of a drawn frame.
    void DrawMarker() { Panel()->DrawHungerMarker(0, 0); }
};

// A bar is at most 144 pixels long, so a maximum of 144 makes the mana value equal to the length
// n. Pieces are two pixels wide and an odd length is rounded up: n = 5 gives pieces at 0, 2 and 4.
TEST_F(CharStatusPanelTest, BarsAreDrawnInTwoPixelPiecesByLength) {
    SetMaxima(100, 144);
    const struct {
        SI32 n;
        std::vector<SI32> offsets;  // empty pieces list: nothing
    } kCases[] = {{0, {}}, {1, {0}}, {2, {0}}, {5, {0, 2, 4}}};
    for (const auto& c : kCases) {
        me->SetMana(c.n);
        std::vector<sDraw> mana = Row(12);
        ASSERT_EQ(mana.size(), c.offsets.size()) << c.n;
        for (size_t i = 0; i < mana.size(); ++i) {
            EXPECT_EQ(mana[i].x, 96 + c.offsets[i]) << c.n;
            // A bar of one piece uses the end piece, 6. Longer ones open with 4, close with 6 and
            // have 5 between.
            const SI32 frame = c.n <= 2 ? 6 : i == 0 ? 4 : i + 1 == mana.size() ? 6 : 5;
            EXPECT_EQ(mana[i].frame, frame) << c.n;
        }
    }
    for (SI32 n : {72, 144}) {
        me->SetMana(n);
        std::vector<sDraw> mana = Row(12);
        ASSERT_EQ(mana.size(), static_cast<size_t>(n / 2)) << n;
        EXPECT_EQ(mana.front().frame, 4);
        // The last piece starts two pixels before the end: for n = 72 at x 96 + 70 = 166, for n =
        // 144 at 238.
        EXPECT_EQ(mana.back(), (sDraw{6, 96 + n - 2, 52, false}));
    }
    me->SetMana(500);  // above the maximum: full
    EXPECT_EQ(Row(12).size(), 72u);
}

// With life 50 of 100 the bar is 144 * 50 / 100 = 72 pixels, 36 pieces. The reserve counts the
// pending gain too: 144 * 70 / 100 = 100.8, cut to 100, which is 50 pieces.
TEST_F(CharStatusPanelTest, LifeBarLiesOverItsBlendedReserveAndNeedsLifeAndAMaximum) {
    me->SetLife(50);
    me->siPendingLifeGain = 20;
    std::vector<sDraw> life = Row(0);
    std::vector<sDraw> reserve, normal;
    // Blended draws belong to the reserve and plain ones to the life bar, since both lie in the
    // same row and share their starting x.
    for (const sDraw& d : life) (d.screen ? reserve : normal).push_back(d);
    ASSERT_EQ(reserve.size(), 50u);  // n = 100
    EXPECT_EQ(reserve.back().x, 96 + 98);
    ASSERT_EQ(normal.size(), 36u);  // n = 72
    EXPECT_EQ(normal.back(), (sDraw{2, 96 + 70, 40, false}));
    EXPECT_TRUE(life.front().screen) << "the reserve goes under the life bar";

    // The pending gain of 20 is still there, so an empty row shows that the reserve is not drawn
    // without life either.
    me->SetLife(0);
    EXPECT_TRUE(Row(0).empty());
    me->SetLife(50);
    SetMaxima(0, 100);
    EXPECT_TRUE(Row(0).empty());
}

// Equal thresholds leave no span to take a share of; bar and text both have to settle on full, not
// on empty.
TEST_F(CharStatusPanelTest, ExperienceAtALevelWithEqualThresholdsIsFull) {
    SetLevel(MAX_LEVEL_ROWS + 1);  // outside the table both thresholds are 0
    std::vector<sDraw> exp = Row(24);
    ASSERT_EQ(exp.size(), 72u);
    EXPECT_EQ(exp.back().frame, 10);
    Panel()->UpdateTexts();
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_EXP), "100.00%");

    // on a surface: the experience row filled from x 96 to 239 with the first, middle and end pieces
    ASSERT_TRUE(g_GraphicsDevice.CreateMemory(320, 120, PIXELFORMAT_565));
    ASSERT_TRUE(g_GraphicsDevice.LockBackBuffer());
    // Cleared to 0 so that pixels outside the bar can be compared with the zeros in the expected
    // row.
    g_GraphicsDevice.FillSurface(g_GraphicsDevice.GetBackBuffer(), 0);
    CNPannelCharStatusDlg* p = Panel();
    p->m_siX = 0;
    p->m_siY = 0;
    p->DrawGauges(0, 0);
    const CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    // The experience row is at y 64, that is 40 + 24. The pitch counts bytes, so it is halved to
    // step in 16-bit pixels.
    const UI16* row = back->GetPixels() + 64 * (back->GetPitch() / 2);
    // The copy runs from x 94 to 241, two pixels more than the bar on either side, so drawing past
    // an end would show. Index 2 is therefore x 96 and index 145 is x 239.
    std::vector<UI16> got(row + 94, row + 242), want(148, 0);
    for (SI32 x = 2; x < 146; ++x) want[x] = static_cast<UI16>(x < 4 ? 0x1009 : x < 144 ? 0x100A : 0x100B);
    // The pixels were copied into a vector, so the comparison can wait until the surface is
    // unlocked and released.
    g_GraphicsDevice.UnlockBackBuffer();
    g_GraphicsDevice.Release();
    EXPECT_EQ(got, want);
}

// The marker moves 7 pixels for each of nine steps: hunger 217 is step 8, at x 10 + 121 + 56 =
// 187. The frames mirror around step 4, so steps 3 and 5 share frame 3. The state is 4 for steps 6
// to 8, 2 for steps 0 to 2 and 0 between.
TEST_F(CharStatusPanelTest, HungerCodesPlaceTheMarkerAndSetTheHungerState) {
    const struct {
        SI16 hunger;  // at level 50
        SI32 step;
        SI32 frame;
        SI32 state;
    } kCases[] = {{217, 8, 0, 4}, {134, 7, 1, 4}, {51, 6, 2, 4},  {17, 5, 3, 0},   {0, 4, 4, 0},
                  {-16, 3, 3, 0}, {-51, 2, 2, 2}, {-134, 1, 1, 2}, {-217, 0, 0, 2}};
    CNPannelCharStatusDlg* p = Panel();
    p->m_siX = 10;
    p->m_siY = 20;
    for (const auto& c : kCases) {
        Health().siHungry = c.hunger;
        testsupport::RecordingGraphics rec;
        p->DrawHungerMarker(0, 0);
        // The whole list is compared, so a second marker in the same frame would fail too.
        ASSERT_EQ(DrawsOf(rec, &p->GetMarkerImage()), (std::vector<sDraw>{{c.frame, 10 + 121 + 7 * c.step, 27, false}}))
            << c.hunger;
        EXPECT_EQ(p->GetHungerState(), c.state) << c.hunger;
    }
}

// The hunger part of the line comes from the state left by the last marker drawing, so each hunger
// change is followed by DrawMarker. Organs, diseases and life are changed without a new drawing
// and still take effect.
TEST_F(CharStatusPanelTest, StatusLineSaysDiseaseOverBadOrganOverHunger) {
    Health().siHungry = 17;  // code 520: nothing to say
    DrawMarker();
    EXPECT_EQ(StatusText(), "");
    Health().siHungry = -51;  // code 64
    DrawMarker();
    EXPECT_EQ(StatusText(), "t5828");
    Health().siHungry = 134;
    DrawMarker();
    EXPECT_EQ(StatusText(), "t5829");

    Health().siHungry = -51;
    DrawMarker();
    // Organ 3 at -60 is in the second band, so its text is 10001 + 3 * 2 + 1 = 10008. The low
    // hunger state still stands and is outranked.
    Health().siInnerOrg3 = -60;
    EXPECT_EQ(StatusText(), "t10008");
    // The disease manager has to be installed before a disease is set, as the disease's text is
    // made with its help.
    client->Install(MainManagerMember<cltDiseaseManager>(), new cltDiseaseManager());
    Health().uiOrg1Disease = 1;
    EXPECT_EQ(StatusText().rfind("ill ", 0), 0u) << StatusText();
    Health().uiOrg1Disease = 0;
    // The disease is gone but organ 3 is still bad, so without the check for life the organ's text
    // would come back.
    me->SetLife(0);
    EXPECT_EQ(StatusText(), "") << "a dead character has no status line";
}

// Each organ has three texts in a row starting at 10001: organ 2 at -80 gives 10001 + 3 + 1 =
// 10005.
TEST_F(CharStatusPanelTest, OrganBandsGiveTheirTextsWorstBandFirst) {
    const struct {
        SI8 value;
        SI32 base;  // the organ's first text, plus the band
    } kBands[] = {{-81, 2}, {-80, 1}, {-50, 0}};
    for (SI32 organ = 1; organ <= 4; ++organ)
        for (const auto& band : kBands) {
            // All organs are reset first, so the one set next is the only one that can give a
            // text.
            Health().siInnerOrg1 = Health().siInnerOrg2 = Health().siInnerOrg3 = Health().siInnerOrg4 = 0;
            (&Health().siInnerOrg1)[organ - 1] = band.value;
            EXPECT_EQ(Panel()->GetOrganTextId(), 10001 + 3 * (organ - 1) + band.base) << organ << " " << int(band.value);
        }
    // -20 has a flag in the health record but no text, so the answer is 0 even with all four
    // organs at that value.
    Health().siInnerOrg1 = Health().siInnerOrg2 = Health().siInnerOrg3 = Health().siInnerOrg4 = -20;
    EXPECT_EQ(Panel()->GetOrganTextId(), 0);
    Health().siInnerOrg1 = -30;  // organ 1 mildly, organ 4 badly: the worse band wins
    Health().siInnerOrg4 = -90;
    // Organ 4 in the worst band gives 10001 + 9 + 2 = 10012. Going by organ order instead would
    // have stopped at organ 1 with 10001.
    EXPECT_EQ(Panel()->GetOrganTextId(), 10012);
}

TEST_F(CharStatusPanelTest, TextsShowHungerLevelLifeManaAndExperience) {
    Health().siHungry = 5;
    Health().uiHealthPoint = 77;
    me->SetLife(40);
    me->SetMana(30);
    me->SetName("Hero");
    // level 50 runs from 50,000 to 51,000
    std::string table = "h\nh\nh\nh\nh\n";
    // Row 49 holds 50,000 and row 50 holds 51,000, which makes the span of level 50 exactly 1000
    // and the percentages easy to check.
    for (int row = 0; row < MAX_LEVEL_ROWS; ++row) table += "0 " + std::to_string(1000 * (row + 1)) + " 0\n";
    ParseLevelTable(table.data(), table.size(), false);
    // 2000 below the level's start would come out as -200 percent, so the text must stop at zero.
    Person().clIP.clCommon.siExp = 48000;  // below the level's first threshold
    CNPannelCharStatusDlg* p = Panel();
    p->UpdateTexts();
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_HUNGRY), "+5");
    EXPECT_EQ(p->GetText(CNPannelCharStatusDlg::ID_HUNGRY)->m_uiTextColor, InterfaceRGB(248, 255, 199));
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_HEALTH), "77");
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_LEVEL), "Lv.50");
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_NAME), "Hero");
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_HP), "40 / 100");
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_MP), "30 / 100");
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_EXP), "0.00%") << "never negative";
    Health().siHungry = -3;
    p->UpdateTexts();
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_HUNGRY), "-3");
    EXPECT_EQ(p->GetText(CNPannelCharStatusDlg::ID_HUNGRY)->m_uiTextColor, InterfaceRGB(255, 0, 0));
    // 250 of the span of 1000 is a quarter: the text says 25.00% and the bar is 144 / 4 = 36
    // pixels, or 18 pieces.
    Person().clIP.clCommon.siExp = 50250;
    p->UpdateTexts();
    EXPECT_EQ(Text(CNPannelCharStatusDlg::ID_EXP), "25.00%");
    EXPECT_EQ(Row(24).size(), 18u) << "n = 36";
    // The level tables outlive the test's own objects, so they are emptied here to keep these
    // thresholds out of other tests.
    ClearLevelTables();
}

// The line starts hidden and changes when 2000 ms have passed since the last change, counted first
// from the panel's building. Hence 11,999 is still off and 12,000 on, then off at 14,000 and on
// again at 16,000.
TEST_F(CharStatusPanelTest, StatusLineBlinksTwoSecondsOnAndTwoOff) {
    Health().siHungry = -51;
    CNPannelCharStatusDlg* p = Panel();  // built at 10,000 ms
    DrawMarker();
    CStaticText* line = p->GetText(CNPannelCharStatusDlg::ID_TOOLTIP);
    EXPECT_FALSE(line->IsShown());
    const struct {
        UI32 at;
        bool shown;
    } kSteps[] = {{11999, false}, {12000, true}, {13999, true}, {14000, false}, {16000, true}};
    // The clock is set before each call, since BlinkStatusText compares the time at the call with
    // its last change.
    for (const auto& s : kSteps) {
        platform::SetFakeClock(s.at);
        p->BlinkStatusText();
        EXPECT_EQ(line->IsShown(), s.shown) << s.at;
    }
    EXPECT_STREQ(line->GetStoredText(), "t5828");
    Health().siHungry = 17;  // nothing to say: the line stays hidden
    DrawMarker();
    // The line was on at 16,000, so 18,000 would turn it off in any case. The call at 20,000 is
    // the one that would show it again, and there the missing text has to keep it hidden.
    platform::SetFakeClock(18000);
    p->BlinkStatusText();
    platform::SetFakeClock(20000);
    p->BlinkStatusText();
    EXPECT_FALSE(line->IsShown());
}

}  // namespace
