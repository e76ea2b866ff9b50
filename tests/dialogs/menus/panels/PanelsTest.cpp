// The date and money, organ and summon panels, and the panel manager over the real panels.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/menus/panels/CNPannelCharStatusDlg.h"
#include "dialogs/menus/panels/CNPannelDateMoneyDlg.h"
#include "dialogs/menus/panels/CNPannelOrganDlg.h"
#include "dialogs/menus/panels/CNPannelSummonDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/PixelSnapshot.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/panels/PanelsFixture.h"

namespace {

using namespace panelstest;

class PanelsTest : public PanelsFixture {
protected:
    CNPannelOrganDlg* Organ() { return Dlg<CNPannelOrganDlg>(CNPannelOrganDlg::kIndex); }
    CNPannelSummonDlg* Summon() { return Dlg<CNPannelSummonDlg>(CNPannelSummonDlg::kIndex); }
    // Both tables must be on disk before CreateKindInfoSet reads them. They define kinds 1 and 2
    // only, which lets the tests use kind 7 as one without a record. A failing ASSERT leaves just
    // this helper, not the test that called it.
    void WriteKinds() {
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        ASSERT_NE(kinds->GetKindInfo(2), nullptr);
        kinds->GetKindInfo(2)->siMoreEtcValue[4] = 1;  // the wolf's panel picture: frames 2 and 3
    }
    // Dereferences the result of GetSummon at once, so the index must be that of an existing
    // summon slot. Changes go straight into the person's record.
    sSummon& SummonRecord(SI32 i) { return *Person().clSummonInfo.GetSummon(i); }
    // Null until WriteKinds has run; tests that read kind records call it first.
    cltKindInfoSet* kinds = nullptr;
};

TEST_F(PanelsTest, DateAndMoneyLinesKeepWhatANullLeaves) {
    auto* panel = Dlg<CNPannelDateMoneyDlg>(CNPannelDateMoneyDlg::kIndex);
    panel->SetTexts("spring", "10 gold");
    // The null date leaves "spring" in place while the money line is still replaced, so the two
    // arguments are handled independently.
    panel->SetTexts(nullptr, "20 gold");
    EXPECT_STREQ(panel->GetDate()->GetStoredText(), "spring");
    EXPECT_STREQ(panel->GetMoney()->GetStoredText(), "20 gold");
    EXPECT_EQ(panel->GetMoney()->m_uiTextColor, InterfaceRGB(255, 255, 255));
}

TEST_F(PanelsTest, OrganLimitFollowsTheLevelAndColoursTheValues) {
    EXPECT_EQ(CNPannelOrganDlg::OrganLimit(20), 35);
    EXPECT_EQ(CNPannelOrganDlg::OrganLimit(151), 100);
    client->uiServiceArea = 1;  // the Korean edition
    SetLevel(20);
    // One value for each colour at level 20: 35 equals the limit, -4 is below zero and 10 lies
    // between.
    Health().siInnerOrg1 = 35;
    Health().siInnerOrg2 = -4;
    Health().siInnerOrg3 = 10;
    CNPannelOrganDlg* organ = Organ();
    // Action is what carries the person's values into the texts, so it has to follow the
    // assignments above.
    organ->Action();
    const struct {
        SI16 id;
        const char* text;
        UI32 colour;
    } kLines[] = {{274, "35", InterfaceRGB(0, 0, 255)}, {275, "-4", InterfaceRGB(255, 0, 0)}, {276, "10", 0}};
    for (const auto& l : kLines) {
        EXPECT_STREQ(organ->GetText(l.id)->GetStoredText(), l.text) << l.id;
        EXPECT_EQ(organ->GetText(l.id)->m_uiTextColor, l.colour) << l.id;
    }
    // The limit shown beside a value is the same 35 that OrganLimit gives for level 20, with a
    // slash in front.
    EXPECT_STREQ(organ->GetText(278)->GetStoredText(), "/35");
    EXPECT_STREQ(organ->GetText(282)->m_szFontName, "Harrowvale") << "the Korean edition's face";
}

TEST_F(PanelsTest, OrganPanelSnapsUnderTheStatusPanelAndBesideTheSummonPanel) {
    auto* status = Dlg<CNPannelCharStatusDlg>(CNPannelCharStatusDlg::kIndex);
    CNPannelSummonDlg* summon = Summon();
    status->m_siY = 100;  // bottom + 1 = 100 + 80 + 1
    summon->m_siX = 50;   // right + 1 = 50 + 132 + 1
    CNPannelOrganDlg* organ = Organ();
    // A distance of 9 snaps from either side and 10 does not: x 192 and 174 both become 183, while
    // 193 stays. The y position is drawn to 181 in the same way.
    const struct {
        SI16 x, y, wantX, wantY;
    } kCases[] = {{183 + 9, 181 + 9, 183, 181}, {183 - 9, 181 - 9, 183, 181}, {183 + 10, 181 - 10, 193, 171}};
    for (const auto& c : kCases) {
        // Both coordinates are set again for every case, because SnapToPanels writes its result
        // back into them.
        organ->m_siX = c.x;
        organ->m_siY = c.y;
        organ->SnapToPanels();
        EXPECT_EQ(organ->m_siX, c.wantX) << c.x;
        EXPECT_EQ(organ->m_siY, c.wantY) << c.y;
    }
}

TEST_F(PanelsTest, OnlyASummonWithAKindRecordCounts) {
    WriteKinds();
    CNPannelSummonDlg* summon = Summon();
    summon->Action();
    EXPECT_FALSE(summon->HasSummon());
    // A nonzero kind is not enough: the kind must also be found in the kind set. HasSummon
    // reflects the last Action, so each change is followed by one.
    SummonRecord(1).siKind = 7;  // no record of kind 7
    summon->Action();
    EXPECT_FALSE(summon->HasSummon());
    SummonRecord(2).siKind = 2;
    summon->Action();
    EXPECT_TRUE(summon->HasSummon());
    EXPECT_EQ(CNPannelSummonDlg::DrawnKindInfo(SummonRecord(2)), kinds->GetKindInfo(2));
}

// With the summons' own kind table, a summon is drawn from its kind's summon form: its own panel
// picture, and the bars of the one that is out.
TEST_F(PanelsTest, WithTheSummonsOwnTableASummonIsDrawnFromItsSummonForm) {
    // Turned on before WriteKinds, so the kind set is built with the separate table in force. The
    // two ASSERTs then make sure that the summon form is a record of its own and not the ordinary
    // one.
    client->SetCountrySwitch(Switch_Summon_Separate, true);
    WriteKinds();
    cltKindInfo* form = kinds->GetSummonKindInfo(2);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form, kinds->GetKindInfo(2));
    // The ordinary record keeps picture 1 from WriteKinds, so a portrait of frame 4 can only come
    // from the form: 2 * 2 for a summon that is out.
    form->siMoreEtcValue[4] = 2;  // the summon form's picture: frames 4 and 5
    sSummon& s = SummonRecord(0);
    s.siKind = 2;
    s.uiValueA = 1;
    s.clIP.clBA.siLuk = 40;
    CNPannelSummonDlg* summon = Summon();
    summon->m_siX = 0;
    summon->m_siY = 0;
    EXPECT_EQ(CNPannelSummonDlg::DrawnKindInfo(s), form);
    testsupport::RecordingGraphics rec;
    summon->DrawOver(0, 0);
    EXPECT_EQ(DrawsOf(rec, &summon->GetPortraitImage()), (std::vector<sDraw>{{4, 7, 7, false}}));
    EXPECT_FALSE(DrawsOf(rec, &summon->GetBarImage()).empty()) << "the bars of the summon that is out";
    s.siKind = 7;  // no record of kind 7 in either table
    EXPECT_EQ(CNPannelSummonDlg::DrawnKindInfo(s), nullptr);
}

TEST_F(PanelsTest, SummonOutOfStaminaShowsItsRecoveryBlendedAndTheTiredOverlay) {
    WriteKinds();
    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    sSummon& s = SummonRecord(0);
    s.siKind = 2;
    s.uiValueA = 1;  // out
    s.clIP.siBonus = 12;  // bonus points to spend are not stamina
    s.clIP.clBA.siLuk = 0;  // no stamina
    // Puts the record's minute count five minutes before the server time, which gives the recovery
    // bar a known length.
    s.siValueF = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now)) - 5;
    CNPannelSummonDlg* summon = Summon();
    summon->m_siX = 0;
    summon->m_siY = 0;
    testsupport::RecordingGraphics rec;
    summon->DrawOver(0, 0);
    std::vector<sDraw> stamina;
    // Frame 3 of the bar sprite is the stamina piece; the other bars are drawn from the same image
    // and have to be filtered out.
    for (const sDraw& d : DrawsOf(rec, &summon->GetBarImage()))
        if (d.frame == 3) stamina.push_back(d);
    // Pieces are 2 wide and only whole ones are drawn: a length of 31 gives 15 pieces, at offsets
    // 0, 2 and so on up to 28. The last one lies at x 5 + 28 = 33.
    ASSERT_EQ(stamina.size(), 15u) << "n = 31: pieces at 0 to 28";
    EXPECT_TRUE(stamina.front().screen);
    EXPECT_EQ(stamina.back(), (sDraw{3, 5 + 28, 68, true}));
    // Picture 1 of a summon that is out is frame 2. The lack of stamina shows in the overlay's
    // frame 1, not in the portrait.
    EXPECT_EQ(DrawsOf(rec, &summon->GetPortraitImage()), (std::vector<sDraw>{{2, 7, 7, false}}));
    EXPECT_EQ(DrawsOf(rec, &summon->GetOverlayImage()), (std::vector<sDraw>{{1, 7, 7, false}}));
}

// The portrait is the kind record's panel picture (two frames each), not the kind's number.
TEST_F(PanelsTest, SummonPortraitIsTheKindsPanelPictureByStatusAndStamina) {
    WriteKinds();
    CNPannelSummonDlg* summon = Summon();
    summon->m_siX = 0;
    summon->m_siY = 0;
    // The frame is twice the picture, plus one for a summon resting with stamina: picture 3 gives
    // 6 or 7. Picture 4 would need frame 8, but the sprite ends at 7, so nothing is drawn.
    const struct {
        SI32 picture;
        UI8 status;
        SI32 stamina;
        std::vector<sDraw> portrait;
    } kCases[] = {
        {3, 1, 10, {{6, 7, 7, false}}},  // out
        {3, 2, 10, {{7, 7, 7, false}}},  // resting with stamina
        {3, 3, 0, {{6, 7, 7, false}}},   // no stamina
        {3, 0, 10, {{0, 7, 7, false}}},  // any other status: frame 0
        {0, 2, 10, {{1, 7, 7, false}}},
        {-1, 1, 10, {}},                 // no picture
        {4, 1, 10, {}},                  // past the sprite's eight frames
    };
    for (const auto& c : kCases) {
        kinds->GetKindInfo(2)->siMoreEtcValue[4] = c.picture;
        sSummon& s = SummonRecord(0);
        s.siKind = 2;
        s.uiValueA = c.status;
        s.clIP.siBonus = 10;  // bonus points, not stamina
        s.clIP.clBA.siLuk = c.stamina;
        // A new recorder for each row, so the draws compared belong to this row's DrawOver alone.
        testsupport::RecordingGraphics rec;
        summon->DrawOver(0, 0);
        EXPECT_EQ(DrawsOf(rec, &summon->GetPortraitImage()), c.portrait) << c.picture << " " << int(c.status);
    }
}

// The arguments are frame count, time passed and length. The frame is count * passed / length
// rounded down: 10 * 1500 / 3000 = 5, and 2999 still gives 9. From the full length on the result
// is -1, meaning no frame to draw.
TEST_F(PanelsTest, CoolTimeSweepsItsFramesUntilItsLengthHasPassed) {
    EXPECT_EQ(CNPannelSummonDlg::CoolTimeFrame(10, 0, 3000), 0);
    EXPECT_EQ(CNPannelSummonDlg::CoolTimeFrame(10, 1500, 3000), 5);
    EXPECT_EQ(CNPannelSummonDlg::CoolTimeFrame(10, 2999, 3000), 9);
    EXPECT_EQ(CNPannelSummonDlg::CoolTimeFrame(10, 3000, 3000), -1);
    EXPECT_EQ(CNPannelSummonDlg::CoolTimeFrame(10, 3001, 3000), -1);
    client->CurrentClock = 4000;
    CNPannelSummonDlg* summon = Summon();
    summon->SetCoolTime(3000);
    EXPECT_EQ(summon->GetCoolTimeLength(), 3000);
}

TEST_F(PanelsTest, ManagerBuildsTheRealPanelsAndHidesTheSummonPanelWithoutSummons) {
    WriteKinds();
    // One DrawPanel call creates all four panels. No summon record has a kind at this point, so
    // the summon panel exists but stays hidden.
    client->DrawPanel(0, 0);
    for (SI16 index : {319, 320, 321, 322}) ASSERT_NE(client->GetDialog(index), nullptr) << index;
    EXPECT_TRUE(client->GetDialog(DLG_PANNELCHARSTATUS)->IsShown());
    EXPECT_FALSE(client->GetDialog(DLG_PANNELSUMMON)->IsShown());
}

// The panels keep their last pixels: drawn over a scene that changes under them and with values that
// change, each frame must equal the same frame drawn without kept pixels, and unchanged frames paste.
TEST_F(PanelsTest, KeptPanelPixelsEqualAFullRedrawAsTheValuesAndTheSceneChange) {
    ASSERT_TRUE(g_Graphics.InitMemory(640, 480, PIXELFORMAT_565));
    WriteKinds();
    // A summon with a known kind gives the summon panel something to draw; without one it would be
    // hidden, as the manager test shows.
    SummonRecord(0).siKind = 2;
    client->DrawPanel(0, 0);
    std::vector<CDialogController*> shown;
    for (SI16 index : {319, 320, 321, 322})
        if (CDialogController* d = client->GetDialog(index)) {
            // Shown explicitly, so that all four panels take part in every frame and the hit
            // counts can be compared with the number of panels.
            d->Show(true);
            shown.push_back(d);
        }
    ASSERT_EQ(shown.size(), 4u);
    CSurface16& screen = *g_GraphicsDevice.GetBackBuffer();
    // The back buffer stays locked from here on, since scene and pixels work on its pixels
    // directly.
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    UI16 shade = 0x1234;
    // Neighbouring pixels get different values, so kept pixels pasted at the wrong place or over
    // the wrong background would show up in the comparison. A new shade changes the whole picture
    // at once.
    auto scene = [&] {
        for (SI32 y = 0; y < screen.GetHeight(); ++y)
            for (SI32 x = 0; x < screen.GetWidth(); ++x) screen.SetPixel(x, y, static_cast<UI16>(shade + x * 3 + y * 7));
    };
    // The flag is set on every panel before each draw, because the loop below switches between
    // plain and kept frames.
    auto draw = [&](bool keep) {
        for (CDialogController* d : shown) {
            d->m_bKeepPixels = keep;
            d->DrawDialog(0, 0);
        }
    };
    auto pixels = [&] {
        std::vector<UI16> out;
        for (SI32 y = 0; y < screen.GetHeight(); ++y)
            for (SI32 x = 0; x < screen.GetWidth(); ++x) out.push_back(screen.GetPixel(x, y));
        return out;
    };
    // Sums the pasted frames over all panels; a panel that has no snapshot yet adds nothing.
    auto hits = [&] {
        UI32 n = 0;
        for (CDialogController* d : shown)
            if (const CPixelSnapshot* s = d->GetPixelSnapshot()) n += s->Hits();
        return n;
    };
    auto* status = Dlg<CNPannelCharStatusDlg>(CNPannelCharStatusDlg::kIndex);
    auto* date = Dlg<CNPannelDateMoneyDlg>(CNPannelDateMoneyDlg::kIndex);
    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    client->SetServerTime(now);  // the rest bar's minutes hold still
    // summon 0 out as character 2, casting: its cool time sweeps over portrait 0
    auto castingSummon = [&] {
        // The character goes into ownOthers and so outlives the step that made it. If none could
        // be made, the entry is null and the casting is skipped.
        ownOthers.push_back(testsupport::MakeOwnSummon(*cm, *me, map, 2, 3001, 2));
        if (ownOthers.back()) ownOthers.back()->SetCurrentMagic(5, 0);
    };
    // each kind of value the panels' keys hold, changed alone
    const std::function<void()> steps[] = {
        [] {},
        [] {},
        [&] { me->SetLife(37); },
        [&] { shade = 0x4321; },  // the whole scene under the panels
        [] {},
        [&] { Person().clIP.siMoney = 987; },
        [&] { Health().siHungry = 40; },
        [&] { me->SetMana(3); },
        [] {},
        [&] { me->siPendingLifeGain = 30; },  // the reserve bar, no text
        [&] { SetMaxima(120, 100); },
        [&] { SetMaxima(120, 50); },
        [&] { Person().clIP.clCommon.siExp += 7; },
        [&] { SetLevel(30); },  // the experience range
        [&] { Person().clBI.SetKind(6); },  // the face frame
        [&] { Health().siHungry = -90; },
        [&] { date->SetTexts("summer", nullptr); },
        [&] {
            // The organ panel's texts change only through its Action, so the step calls it;
            // otherwise the new value would not be on screen.
            Health().siInnerOrg1 = 9;
            Organ()->Action();
        },
        [&] { status->m_siX = static_cast<SI16>(status->m_siX + 4); },
        [&] { status->m_siAlphaLevel = 8; },
        [&] { status->GetText(CNPannelCharStatusDlg::ID_LEVEL)->Show(false); },
        [&] {
            CStaticText* name = status->GetText(CNPannelCharStatusDlg::ID_NAME);
            name->m_uiTextColor = InterfaceRGB(1, 2, 3);
            name->Refresh();
        },
        [&] { status->GetText(CNPannelCharStatusDlg::ID_LEVEL)->m_siImageFrame = 2; },
        [&] { SummonRecord(0).uiValueA = 1; },  // out: its bars, the stamina bar resting
        [&] { SummonRecord(0).siValueF = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now)) - 5; },
        [&] { SummonRecord(0).clIP.clBA.siLuk = 40; },  // stamina again: the tired overlay goes
        [&] {
            SummonRecord(1).siKind = 2;  // a second portrait, with its overlay
            SummonRecord(1).uiValueA = 3;
        },
        [&] {
            // The sweep begins at clock 1000 with length 3000. The next step is 600 in, frame 10 *
            // 600 / 3000 = 2, and the one after is at 3600, past the end.
            castingSummon();
            client->CurrentClock = 1000;
            Summon()->SetCoolTime(3000);
        },
        [&] { client->CurrentClock += 600; },  // the sweep's next frames
        [&] { client->CurrentClock += 3000; },  // over
        [] {},
    };
    // Counts only the pastes decided by the panel's key, where the panel did not have to be drawn
    // first to find that nothing had changed.
    auto keyHits = [&] {
        UI32 n = 0;
        for (CDialogController* d : shown)
            if (const CPixelSnapshot* s = d->GetPixelSnapshot()) n += s->KeyHits();
        return n;
    };
    UI32 unchangedHits = 0, unchangedKeyHits = 0;
    const size_t last = std::size(steps) - 1;
    // The steps add up: each one works on the state left by those before it, so their order
    // matters. Every step is drawn twice without kept pixels, the second time as the reference,
    // and then once with them.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        scene();
        draw(false);  // a frame lets the panels' texts take the values
        scene();
        draw(false);
        const std::vector<UI16> plain = pixels();
        // The scene is painted again before each draw, because panels blended over their own last
        // frame would differ from the reference.
        scene();
        const UI32 before = hits(), keyedBefore = keyHits();
        draw(true);
        EXPECT_EQ(pixels(), plain);
        // These are the positions of the empty steps, where nothing has changed since the last
        // kept frame. Inserting a step in the list shifts them, so the numbers must move along.
        if (i == 1 || i == 4 || i == 8 || i == last) {
            unchangedHits += hits() - before;
            unchangedKeyHits += keyHits() - keyedBefore;
        }
    }
    // Four empty steps times four panels makes 16 pastes. The key count must reach the same
    // number, so none of those frames may fall back on drawing first.
    EXPECT_EQ(unchangedHits, 4 * shown.size()) << "every panel pastes an unchanged frame";
    EXPECT_EQ(unchangedKeyHits, 4 * shown.size()) << "without drawing";
    EXPECT_EQ(Summon()->GetCoolTimeLength(), 0) << "the sweep ended";
    g_GraphicsDevice.Release();
}

}  // namespace
