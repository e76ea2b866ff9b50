/*
 * Draws the screen message layer into a memory surface and checks which texts appear, where, in
 * which colour and for how long. The fixture fills the surface with one background value, and
 * InkOf then finds a text by the exact pixel value of its colour. Time runs on three scales:
 * notice and personal lines count Draw calls, timed slots and quest lines compare
 * main->CurrentClock in milliseconds, and the ranking compares main->uiFrame. Tests therefore set
 * the clock or frame before they post or draw, and clear the surface when earlier ink would spoil
 * a measurement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltScreenMsg.h"
#include "common/records/TupleRecords.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/ClientCore.h"
#include "graphics/CGraphics.h"
#include "platform/TextCanvas.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeService.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using chartest::CharTest;

// The black-war manager as the ranking reaches it: each call goes to the test's log.
class RecordingBlackWar : public testsupport::FakeService<cltBlackWarQueries> {
public:
    // The log is held by reference, so the vector must be declared before this object. Sharing it
    // with the dialog callbacks lets one list show the order of calls across both.
    explicit RecordingBlackWar(std::vector<std::string>& log) : m_log(log) {}
    bool bRunning = false;
    bool IsBlackWarRunning() override { return bRunning; }
    void SetRanking(const char* title, const char (&first)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                    const char (&second)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) override {
        m_log.push_back(std::string("ranking ") + title + " " + first[0] + " " + second[1]);
    }

private:
    std::vector<std::string>& m_log;
};

constexpr SI32 kW = 1200;
constexpr SI32 kH = 800;
// The background value must not equal the pixel of a searched colour, or InkOf would count the
// whole surface as ink.
constexpr UI16 kScreen = 0xFFFF;
constexpr SI32 X0 = 100;  // the draw origin
constexpr SI32 Y0 = 50;
constexpr SI32 kLineX = 10;
constexpr SI32 kLineY = 20;

// The second argument is the same pixel format value, 1, that the tests pass to TextSurface, so
// searched and drawn colours convert alike.
UI16 Pixel(UI32 color) { return platform::TextColorToPixel(color, 1); }

// The sides start inverted so that the first matching pixel sets all four through min and max. The
// edges are inclusive: a text 6 pixels wide starting at 10 has right 15.
struct Box {
    SI32 left = INT_MAX, top = INT_MAX, right = -1, bottom = -1, count = 0;
    bool Empty() const { return count == 0; }
};

// frames frames of w x h, each filled with one colour.
std::unique_ptr<CSprFile> MakeSprite(SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    // Both palettes get the same distinct values, so each colour index gives a different pixel.
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(0x1000 + i);
    // Frame i is filled with index i + 1, which keeps index 0 out of the pixels and makes the
    // frames differ from each other.
    for (SI32 i = 0; i < frames; ++i)
        EXPECT_TRUE(f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1))));
    const std::vector<UI8> bytes = f.Bytes();
    auto spr = std::make_unique<CSprFile>();
    EXPECT_TRUE(spr->LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    return spr;
}

// Each row is a text number, a tab and a format. The expected strings below come from these: 808
// turns 4 into "N4", 2394 gives "3/0", and 2393 together with 611 gives "4/9/1,234,567G".
const char kTexts[] = "808\tN%d\n7067\tD%d.%d.%d.%d.%d\n6141\t!\n2393\t%d/%d/%s\n2394\t%d/%d\n611\tG\n";

class ScreenMsgTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        // The pixel checks count on the fixed cell sizes, so no back-end from another test may
        // still be installed when the layer makes its font.
        platform::InstallTextBackend(nullptr);
        Start(PROGRAMMODE_CLIENT);
        const std::string bytes = testsupport::TableBytes(kTexts);
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        main->screenXSize = 1024;
        // Slots take their start time from this clock, so a slot set without changing it starts at
        // 1000.
        main->CurrentClock = 1000;
        main->uiFrame = 10;
        ASSERT_TRUE(g_Graphics.InitMemory(kW, kH, PIXELFORMAT_565));
        Clear();
        // The layer comes last because its constructor already makes the font, and the texts and
        // the drawing surface should be in place by then.
        msg = std::make_unique<cltScreenMsg>();
    }
    // The text manager, the rank mark table and the graphics device are global, so they are reset
    // here to keep their contents out of the next test. The layer goes first, while all of them
    // still exist.
    void TearDown() override {
        msg.reset();
        RankMarkTable() = cltRankMarkTable{};
        g_GraphicsDevice.Release();
        g_clTextMgr.Init();
        CharTest::TearDown();
    }

    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }
    void Clear() { Screen().Fill(kScreen); }
    void Draw() { msg->Draw(&Screen(), X0, Y0, kLineX, kLineY); }
    // Lets n frames pass without drawing. A Draw with no surface still counts down the line timer,
    // which makes hundreds of frames cheap.
    void Frames(SI32 n) {
        for (SI32 i = 0; i < n; ++i) msg->Draw(nullptr, X0, Y0, kLineX, kLineY);
    }
    // Gives the box around all pixels of exactly this colour, over the whole surface. Two texts in
    // the same colour merge into one box, and no match leaves the box empty with right at -1.
    Box InkOf(UI32 color) {
        const UI16 want = Pixel(color);
        Box b;
        for (SI32 y = 0; y < kH; ++y)
            for (SI32 x = 0; x < kW; ++x) {
                if (Screen().GetPixel(x, y) != want) continue;
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
        return b;
    }
    // The player's own character on the test map (index 5).
    cltCharClient* AddPlayer(SI32 kind = chartest::KIND_HERO) {
        auto c = std::make_unique<cltCharClient>();
        cltCharClient* p = c.get();
        EXPECT_TRUE(cm->SetForeignChar(PLAYER_CHAR_ID, p));
        // The character manager was given only the raw pointer, so the object moves into owned to
        // stay alive. The pointer p stays valid because moving a unique_ptr does not move the
        // object.
        owned.push_back(std::move(c));
        EXPECT_NE(Place(PLAYER_CHAR_ID, 1, kind), nullptr);
        return p;
    }

    std::unique_ptr<cltScreenMsg> msg;
    // Keeps code page 949 in force for as long as the fixture lives.
    testsupport::CodePageScope codePage{platform::CodePage::CP949};
};

// A text of n characters.
std::string Text(size_t n, char c = 'a') { return std::string(n, c); }

}  // namespace

TEST_F(ScreenMsgTest, NoticeLinesKeepTheNewestTenAndRefuseOverlongTexts) {
    // SetMsg returns the number of lines held after the call: 1 to 10 for the first ten posts, and
    // still 10 for the eleventh, which drops line "0".
    for (SI32 i = 0; i < 11; ++i) EXPECT_EQ(msg->SetMsg(std::to_string(i).c_str(), nullptr, 0xDCDCDC, 0), i < 10 ? i + 1 : 10);
    ASSERT_EQ(msg->GetMsgCount(), 10);
    EXPECT_STREQ(msg->GetMsg(0), "1");
    EXPECT_STREQ(msg->GetMsg(9), "10");
    // A null text changes nothing and returns the current count.
    EXPECT_EQ(msg->SetMsg(nullptr, nullptr, 1, 0), 10);

    // with ten lines held a long text pushes the oldest out and is cut to 255
    msg->SetMsg(Text(256).c_str(), nullptr, 0x123456, 0);
    EXPECT_STREQ(msg->GetMsg(0), "2");
    EXPECT_EQ(std::strlen(msg->GetMsg(9)), 255u);
    EXPECT_EQ(msg->GetMsgColor(9), 0x123456u);
    EXPECT_TRUE(chartest::TakeReports().empty());

    // below ten it is refused and reported
    msg->DelFirstMsg();
    // The count stays at 9, which shows the refusal. The limit is 255 characters, as the accepted
    // text below shows.
    EXPECT_EQ(msg->SetMsg(Text(256).c_str(), nullptr, 1, 0), 9);
    EXPECT_EQ(chartest::TakeReports(), std::vector<std::string>{"SetMsg|def:256"});
    EXPECT_EQ(msg->SetMsg(Text(255).c_str(), nullptr, 1, 0), 10);
}

TEST_F(ScreenMsgTest, LinesLeaveOneEvery200FramesAfterTheLastPost) {
    for (SI32 i = 0; i < 11; ++i) msg->SetMsg("x", nullptr, 0xDCDCDC, 0);
    // The eleventh post set the timer to 200, so 199 draws keep all ten lines and the next one
    // removes the oldest.
    Frames(199);
    EXPECT_EQ(msg->GetMsgCount(), 10);
    Frames(1);
    EXPECT_EQ(msg->GetMsgCount(), 9);
    Frames(200);
    EXPECT_EQ(msg->GetMsgCount(), 8);
    // Only 50 frames are left when the new line arrives as the ninth. Without the restart a line
    // would leave during the following 199 frames.
    Frames(150);
    msg->SetMsg("y", nullptr, 0xDCDCDC, 0);  // a post starts the 200 frames again
    Frames(199);
    EXPECT_EQ(msg->GetMsgCount(), 9);
    Frames(1);
    EXPECT_EQ(msg->GetMsgCount(), 8);
    // Eight lines at 200 frames each empty the list on exactly the last frame.
    Frames(200 * 8);
    EXPECT_EQ(msg->GetMsgCount(), 0);
    Frames(400);  // an empty list stays empty and reports nothing
    EXPECT_EQ(msg->GetMsgCount(), 0);
    EXPECT_TRUE(chartest::TakeReports().empty());

    // the watch mode stops everything
    msg->SetMsg("z", nullptr, 0xDCDCDC, 0);
    main->watchMode = true;
    Frames(300);
    // The timer still holds the full 200 from the post, since none of the 300 draws counted down.
    EXPECT_EQ(msg->GetMsgTimer(), 200);
}

TEST_F(ScreenMsgTest, PersonalLinesHoldFourAndLeaveOnlyWithTheirSwitch) {
    // Five posts into four places push out "1", so "2" becomes the first line.
    for (SI32 i = 1; i <= 5; ++i) msg->SetPersonalMsg(std::to_string(i).c_str());
    ASSERT_EQ(msg->GetPersonalCount(), 4);
    EXPECT_STREQ(msg->GetPersonalMsg(0), "2");
    EXPECT_STREQ(msg->GetPersonalMsg(3), "5");
    msg->DelFirstPersonalMsg();
    // One place is free after the deletion, yet the overlong text is refused: the count stays at 3
    // and the length is reported.
    EXPECT_EQ(msg->SetPersonalMsg(Text(300).c_str()), 3);
    EXPECT_EQ(chartest::TakeReports(), std::vector<std::string>{"SetMsg|SSSS:300"});

    Frames(200);
    EXPECT_EQ(msg->GetPersonalCount(), 3);  // without switch 119 the personal lines stay
    main->SetCountrySwitch(Switch_Notice_Separate, true);
    // The switch lets one personal line leave after 200 more frames, so two remain and "q" becomes
    // the third line drawn below.
    Frames(200);
    EXPECT_EQ(msg->GetPersonalCount(), 2);

    // drawn at (W - 1040 + x', y + 520 + 20 k), x' = x - 40 in full screen
    msg->SetPersonalMsg("q");
    Draw();
    Box b = InkOf(0xC8C8C8);
    // Full screen is off here, so x' is simply the origin: 1024 - 1040 + 100 = 84.
    EXPECT_EQ(b.left, 1024 - 1040 + X0);
    EXPECT_EQ(b.top, Y0 + 520);
    EXPECT_EQ(b.bottom, Y0 + 520 + 2 * 20 + platform::kFixedCellHeight - 1);  // three lines
}

TEST_F(ScreenMsgTest, ColourCommandsSplitTheLineIntoRuns) {
    const UI32 line = 0x00FF00;
    const UI32 shadow = 0x0000FF;
    // The commands take up no cells. The visible text is "one two six", so the coloured run covers
    // cells 4 to 6 and "six" begins at cell 8.
    msg->SetMsg("one <C05>two</C> six", nullptr, line, shadow);
    Draw();
    const SI32 x = X0 + kLineX;
    const SI32 y = Y0 + kLineY + 50;
    const SI32 w = platform::kFixedSingleWidth;
    const UI16 kind5 = Pixel(0xE64619);
    EXPECT_EQ(Screen().GetPixel(x + 2, y + 5), Pixel(line));               // "o"
    EXPECT_EQ(Screen().GetPixel(x + 4 * w + 2, y + 5), kind5);             // "t" of the coloured run
    EXPECT_EQ(Screen().GetPixel(x + 6 * w + 2, y + 5), kind5);             // "o"
    // A glyph inks columns 0 to 5 of its 7-pixel cell. Column 6 is the gap, where only the shadow,
    // shifted by one pixel, can show.
    EXPECT_EQ(Screen().GetPixel(x + 4 * w + 6, y + 5), Pixel(shadow));     // its shadow at +1
    EXPECT_EQ(Screen().GetPixel(x + 8 * w + 2, y + 5), Pixel(line));       // "s" after the reset
    EXPECT_EQ(Screen().GetPixel(x + 11 * w + 2, y + 5), kScreen);          // nothing past "six"
    Box coloured = InkOf(0xE64619);
    EXPECT_EQ(coloured.left, x + 4 * w);
    // The run ends with cell 6, whose last ink column is 7 * w - 2 from the start of the line.
    EXPECT_EQ(coloured.right, x + 7 * w - 2);
}

TEST_F(ScreenMsgTest, OtherLessThanSignsAreDroppedAndNothingIsReadPastTheEnd) {
    // each line against the text it should show, drawn plainly
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"ab<xcd", "abxcd"}, {"ab</xyz", "abz"}, {"ab<C", "ab"},   {"ab</", "ab"},
        {"ab<", "ab"},       {"ab<C0", "ab"},    {"<c07>q", "q"}, {"a</c>b", "ab"},
    };
    // The rows show how much is swallowed: a lone "<" loses just itself, while "</" also takes the
    // two characters after it, so "ab</xyz" leaves "abz". Lower-case commands count too.
    for (auto& c : cases) {
        // A new layer for each case keeps the text on the first line. In a shared one the earlier
        // cases would still be drawn above it.
        cltScreenMsg layer;
        layer.SetMsg(c.text, nullptr, 0x00FF00, 0x0000FF);
        Clear();
        layer.Draw(&Screen(), X0, Y0, kLineX, kLineY);
        // The pixels are copied out because the surface is cleared and used again for the
        // reference picture.
        std::vector<UI16> got(Screen().GetPixels(), Screen().GetPixels() + kW * kH);

        Clear();
        platform::TextCanvas dc(platform::TextSurface{Screen().GetPixels(), kW, kH, kW * 2, 1});
        dc.SetBkMode(platform::BK_TRANSPARENT);
        dc.SelectFont(layer.GetFont());
        dc.SetTextColor(0x0000FF);
        // The shadow goes first, one pixel right and down, because the text must cover it where
        // the two overlap.
        dc.TextOut(X0 + kLineX + 1, Y0 + kLineY + 51, c.shown, -1);
        // Only "<c07>q" has a c as its second character, so it alone expects the colour of kind 7.
        dc.SetTextColor(c.text[1] == 'c' ? GetColorOfKind(7) : 0x00FF00);
        dc.TextOut(X0 + kLineX, Y0 + kLineY + 50, c.shown, -1);
        std::vector<UI16> want(Screen().GetPixels(), Screen().GetPixels() + kW * kH);
        // Comparing whole surfaces also catches a wrong shadow, a shifted run or a stray pixel
        // outside the text.
        EXPECT_TRUE(got == want) << c.text;
    }

    // a command at the end of a buffer with more bytes behind its terminator stops at the terminator
    const char buffer[] = "ab<C\0XYZ";
    Clear();
    platform::TextCanvas dc(platform::TextSurface{Screen().GetPixels(), kW, kH, kW * 2, 1});
    dc.SetBkMode(platform::BK_TRANSPARENT);
    msg->DrawColorText(dc, 0, 0, buffer, 0x0000FF);
    const Box ink = InkOf(0);
    // Two glyphs end at column 2 * width - 2. Had the bytes behind the terminator been drawn, the
    // ink would reach further right.
    EXPECT_EQ(ink.right, 2 * platform::kFixedSingleWidth - 2);
    EXPECT_TRUE(InkOf(0x0000FF).Empty() == false);
}

TEST_F(ScreenMsgTest, TimedSlotsShowForTheirTimeAtTheirPoints) {
    // slot A at (x + 290, y + 80) for 15,000 ms; its shown flag goes once it has expired
    msg->SetTextA("A");
    EXPECT_TRUE(msg->IsSlotShown(SCREENSLOT_A));
    EXPECT_EQ(msg->GetSlotTime(SCREENSLOT_A), 1000u);
    msg->SetTextB("BB");
    // 1000 + 15,000 = 16,000 is the last moment at which slot A still shows; one millisecond later
    // it is gone.
    main->CurrentClock = 16000;
    Draw();
    Box a = InkOf(0xDCDCDC);
    EXPECT_EQ(a.left, X0 + 290);
    EXPECT_EQ(a.top, Y0 + 80);
    EXPECT_EQ(a.right, X0 + 290 + 5);  // A only: B waits while A shows
    EXPECT_TRUE(msg->IsSlotShown(SCREENSLOT_A));
    main->CurrentClock = 16001;
    Clear();
    Draw();
    // The flag is looked at after a Draw, as it is the Draw that finds the time expired and clears
    // it.
    EXPECT_FALSE(msg->IsSlotShown(SCREENSLOT_A));
    Box b = InkOf(0xDCDCDC);
    EXPECT_EQ(b.left, X0 + 290);
    EXPECT_EQ(b.top, Y0 + 50);
    // The second "B" starts one 7-pixel cell further, and its last ink column is 5 beyond that.
    EXPECT_EQ(b.right, X0 + 290 + 7 + 5);
    // At 1000 the clock is back inside slot A's time span, so only the cleared flag can keep it
    // hidden.
    main->CurrentClock = 1000;
    Clear();
    Draw();
    EXPECT_FALSE(msg->IsSlotShown(SCREENSLOT_A));  // a cleared flag stays cleared
    EXPECT_EQ(InkOf(0xDCDCDC).top, Y0 + 50);

    // each slot alone at its point
    const struct {
        void (*set)(cltScreenMsg&);
        SI32 x, y;
        const char* text;
    } slots[] = {
        {[](cltScreenMsg& m) { m.SetEventCountC(4); }, X0 + 340, Y0 + 120, "N4"},
        {[](cltScreenMsg& m) { m.SetTextD(1, 2, 3, 4); }, X0 + 340, Y0 + 120, "D1.2.1.3.4"},
        {[](cltScreenMsg& m) { m.SetEventCountE(5); }, 1024 - 230 + X0, Y0 + 86, "N5"},
        {[](cltScreenMsg& m) { m.SetEventCountF(6); }, 1024 - 230 + X0, Y0 + 150, "N6"},
        {[](cltScreenMsg& m) { m.SetEventCountG(7); }, 1024 - 230 + X0, Y0 + 150, "N7"},
        {[](cltScreenMsg& m) { m.SetTextH("H"); }, X0 + 350, Y0 + 116, "H"},
        {[](cltScreenMsg& m) { m.SetTextI("I"); }, X0 + 350, Y0 + 86, "I"},
    };
    for (auto& s : slots) {
        // Slots can hold each other back, as A does with B, and some share a point, so each is set
        // in a layer of its own.
        cltScreenMsg layer;
        // The clock must be set before the slot, which records it as its start time.
        main->CurrentClock = 5000;
        s.set(layer);
        Clear();
        layer.Draw(&Screen(), X0, Y0, kLineX, kLineY);
        const Box box = InkOf(0xDCDCDC);
        EXPECT_EQ(box.left, s.x) << s.text;
        EXPECT_EQ(box.top, s.y) << s.text;
        // A text of n characters ends at 7 * n - 2 from its start: "D1.2.1.3.4" has 10 and ends 68
        // pixels to the right.
        EXPECT_EQ(box.right, s.x + 7 * static_cast<SI32>(std::strlen(s.text)) - 2) << s.text;
    }
    // slot J is kept and never drawn
    cltScreenMsg layer;
    layer.SetTextJ("J");
    EXPECT_STREQ(layer.GetSlotText(SCREENSLOT_J), "J");
    Clear();
    layer.Draw(&Screen(), X0, Y0, kLineX, kLineY);
    EXPECT_TRUE(InkOf(0xDCDCDC).Empty());
}

TEST_F(ScreenMsgTest, SlotDSetTwiceShowsTheSecondTextForTenSecondsFromTheSecondCall) {
    main->CurrentClock = 1000;
    msg->SetTextD(1, 1, 1, 1);
    main->CurrentClock = 5000;
    msg->SetTextD(22, 2, 2, 2);
    EXPECT_STREQ(msg->GetSlotText(SCREENSLOT_D), "D22.2.1.2.2");
    // Ten seconds from the second call end at 15,000. Counted from the first call they would have
    // ended at 11,000, and nothing would be drawn here.
    main->CurrentClock = 15000;
    Draw();
    // "D22.2.1.2.2" has 11 characters, so the right edge also proves that the second text is the
    // one shown.
    EXPECT_EQ(InkOf(0xDCDCDC).right, X0 + 340 + 7 * 11 - 2);
    main->CurrentClock = 15001;
    Clear();
    Draw();
    EXPECT_TRUE(InkOf(0xDCDCDC).Empty());
}

TEST_F(ScreenMsgTest, NoticeLinesLandBelowEachOther) {
    msg->SetMsg("L", nullptr, 0x00FF00, 0);
    msg->SetMsg("M", nullptr, 0x0000FF, 0);
    Draw();
    const Box first = InkOf(0x00FF00);
    EXPECT_EQ(first.left, X0 + kLineX);
    EXPECT_EQ(first.top, Y0 + kLineY + 50);
    const Box second = InkOf(0x0000FF);
    EXPECT_EQ(second.left, X0 + kLineX);
    // The second line starts 20 pixels below the first, at 70 instead of 50.
    EXPECT_EQ(second.top, Y0 + kLineY + 70);
    // Without a pair the total is shown as 0, and the form without the money part is used.
    msg->PostAmountMsg(3, nullptr, 0);
    EXPECT_STREQ(msg->GetMsg(2), "3/0");
    sShortPair pair;
    // Only the second value of the pair, 9, appears in the text; the 1 does not.
    pair.Set(1, 9);
    msg->PostAmountMsg(4, &pair, 1234567);
    EXPECT_STREQ(msg->GetMsg(3), "4/9/1,234,567G");
}

TEST_F(ScreenMsgTest, TheRankingShowsFor1000FramesAndThenClosesItsDialog) {
    cltCharClient* player = AddPlayer(chartest::KIND_DOG);
    player->siWarScore[0] = 12;
    player->siWarScore[1] = 345;
    player->siBlackWarScore[0] = 7;
    std::vector<SI32> destroyed;
    // Collects the dialogs that are closed, so that both the absence of a close and its repetition
    // can be checked.
    core.closeDialog = [&](SI32 index) { destroyed.push_back(index); };
    auto kill = MakeSprite(8, 30, 20);
    // The sizes matter for the panel positions below: the kill image is 30 by 20 and a digit frame
    // 10 by 12.
    auto digits = MakeSprite(11, 10, 12);
    auto ranking = MakeSprite(5, 40, 20);
    main->images = {{16, kill.get()}, {17, digits.get()}, {130, ranking.get()}};

    const char names[5][20] = {"Ann", "", "Cy", "", ""};
    const SI32 points[5] = {50, 40, 30, 20, 10};
    main->uiFrame = 100;
    msg->SetBlackWarRank("T", names, points);
    EXPECT_EQ(msg->GetRankTime(), 100u);
    EXPECT_STREQ(msg->GetRankLine(0, 0), "Ann (50P)");
    // An empty name gives an empty line even though 40 points came with it.
    EXPECT_STREQ(msg->GetRankLine(0, 1), "");
    EXPECT_STREQ(msg->GetRankLine(0, 2), "Cy (30P)");

    // Frame 1100 is exactly 1000 after the ranking was set at 100 and is the last frame that shows
    // it.
    main->uiFrame = 1100;
    testsupport::RecordingGraphics rec;
    Draw();
    const Box text = InkOf(0xB4B4B4);
    EXPECT_EQ(text.left, X0 + 398);  // the title
    EXPECT_EQ(text.top, Y0 + 79);
    EXPECT_EQ(text.bottom, Y0 + 105 + 25 * 2 + platform::kFixedCellHeight - 1);  // the third line, "Cy"
    EXPECT_EQ(Screen().GetPixel(X0 + 430 + 2, Y0 + 105 + 5), Pixel(0xB4B4B4));
    EXPECT_EQ(Screen().GetPixel(X0 + 430 + 2, Y0 + 130 + 5), kScreen);  // an empty line keeps its place

    // the score panel: kill image 16, image 17 frame 10 bottom-aligned to its right, the counts
    const auto sprites = rec.Records();
    // Six records belong to the score panel, two groups of image, sign and number. The other five
    // are the ranking images.
    ASSERT_EQ(sprites.size(), 11u);
    EXPECT_EQ(sprites[0].image, kill.get());
    EXPECT_EQ(sprites[0].frame, 3);
    EXPECT_EQ(sprites[0].x, X0 + 400);
    EXPECT_EQ(sprites[0].y, Y0 + 220);
    EXPECT_EQ(sprites[1].image, digits.get());
    EXPECT_EQ(sprites[1].frame, 10);
    // The sign starts where the 30-pixel kill image ends, at 400 + 30, and the number follows 10
    // pixels later at 440.
    EXPECT_EQ(sprites[1].x, X0 + 430);
    // Bottom alignment gives 220 + 20 - 12 = 228.
    EXPECT_EQ(sprites[1].y, Y0 + 228);
    EXPECT_EQ(sprites[2].call, eSprDraw::Number);
    EXPECT_EQ(sprites[2].number, 12);
    EXPECT_EQ(sprites[2].x, X0 + 440);
    EXPECT_EQ(sprites[3].x, X0 + 530);
    EXPECT_EQ(sprites[3].frame, 5);  // kind 6
    EXPECT_EQ(sprites[5].number, 345);
    for (SI32 i = 0; i < 5; ++i) {
        EXPECT_EQ(sprites[6 + i].image, ranking.get());
        EXPECT_EQ(sprites[6 + i].frame, i);
        EXPECT_EQ(sprites[6 + i].x, X0 + 390);
        // The images step by 25 pixels, the same distance as the text lines, so each stays beside
        // its line.
        EXPECT_EQ(sprites[6 + i].y, Y0 + 90 + 25 * i);
    }
    EXPECT_TRUE(destroyed.empty());  // switch 82 is off

    // 1,001 frames after: nothing, and with switch 82 the war dialog closes
    main->SetCountrySwitch(Switch_BlackWarReform, true);
    // The place of the player decides what happens to the ranking with switch 82 on. In the next
    // test the player stays on the test map, and the ranking goes to the dialog instead of closing
    // it.
    player->GetPersonInfo()->clBI.SetMapIndex(180);
    main->uiFrame = 1101;
    // The recorder and the surface still hold the previous frame, and both must be empty for the
    // checks below to mean anything.
    rec.Clear();
    Clear();
    Draw();
    EXPECT_TRUE(InkOf(0xB4B4B4).Empty());
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(destroyed, (std::vector<SI32>{302, 302}));  // by the ranking and by the panel
}

TEST_F(ScreenMsgTest, WithSwitch82OutsideTheWarMapsTheRankingGoesToItsDialog) {
    AddPlayer();
    main->SetCountrySwitch(Switch_BlackWarReform, true);
    std::vector<std::string> calls;
    // The manager and the three dialog callbacks write to the same list, which is what makes their
    // order visible.
    RecordingBlackWar war(calls);
    war.bRunning = true;
    core.openDialog = [&](SI32 index) { calls.push_back("create " + std::to_string(index)); };
    core.closeDialog = [&](SI32 index) { calls.push_back("destroy " + std::to_string(index)); };
    core.markDialogDirty = [&](SI32 index) { calls.push_back("dirty " + std::to_string(index)); };
    // The rows not given are filled with zeros, so the remaining names are empty strings and
    // produce empty lines.
    const char names1[5][20] = {"A"};
    const char names2[5][20] = {"", "B"};
    const SI32 points1[5] = {1};
    const SI32 points2[5] = {0, 2};
    main->uiFrame = 50;
    msg->SetBlackWarRank2("W", names1, points1, names2, points2);
    EXPECT_STREQ(msg->GetRankLine(1, 1), "B (2P)");
    Draw();
    // the manager keeps the ranking and the dialog is told to read it back
    EXPECT_EQ(calls, (std::vector<std::string>{"create 302", "ranking W A (1P) B (2P)", "dirty 302"}));
    EXPECT_TRUE(InkOf(0xB4B4B4).Empty());

    // without the war, the second column is left as it was
    war.bRunning = false;
    const char other[5][20] = {"", "C"};
    // The first column is written either way. "C" would have shown up as "C (2P)" had the second
    // one been written too.
    msg->SetBlackWarRank2("W", names1, points1, other, points2);
    EXPECT_STREQ(msg->GetRankLine(1, 1), "B (2P)");
    calls.clear();
    // With the war over, this draw neither opens the dialog nor hands over a ranking.
    Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy 302"}));  // only the panel's close
}

TEST_F(ScreenMsgTest, AnUnchangedQuestLineShowsForSixSecondsThenHidesUntilItChanges) {
    cltCharClient* player = AddPlayer();
    player->GetPersonInfo()->clQuestInfo.clQuest[3].siCurQuestUnique = 7;
    player->GetPersonInfo()->clQuestInfo.clQuest[5].siCurQuestUnique = 9;
    std::string progress = "Kill 3";
    testsupport::FakeQuestQueries quests;
    // progress is captured by reference, so assigning it later changes the text that the next Draw
    // receives.
    quests.getQuestStatusText = [&](SI32 type, SI32 unique, char* buffer, SI32 size) {
        if (type == 5) return false;  // no text: the entry stays as it is
        EXPECT_EQ(unique, 7);
        std::snprintf(buffer, static_cast<size_t>(size), "%s", progress.c_str());
        return true;
    };
    // Type 3 has an NPC, whose name is put in brackets before the text.
    quests.getQuestNPCKind = [](SI32 type) { return type == 3 ? chartest::KIND_WOLF : 0; };
    const char* name = kinds->GetName(chartest::KIND_WOLF);
    ASSERT_NE(name, nullptr);
    const std::string shown = std::string("[") + name + "]Kill 3";

    main->CurrentClock = 1000;
    Draw();
    EXPECT_EQ(msg->GetQuestDisplay(3), shown);
    // centred on (W / 2 + x, y + 160)
    const Box line = InkOf(0xEBEBEB);
    const SI32 width = 7 * static_cast<SI32>(shown.size());
    // Half of the text width is taken off the centre, 1024 / 2 + 100 = 612.
    EXPECT_EQ(line.left, 1024 / 2 + X0 - width / 2);
    EXPECT_EQ(line.top, Y0 + 160);
    EXPECT_EQ(Screen().GetPixel(line.left - 1, Y0 + 165), Pixel(0x323232));  // the outline

    // The text appeared at 1000 and hasn't changed since, so it still shows after 5999 ms and
    // hides at 6000 ms.
    main->CurrentClock = 6999;
    Draw();
    EXPECT_EQ(msg->GetQuestDisplay(3), shown);
    main->CurrentClock = 7000;
    Draw();
    EXPECT_STREQ(msg->GetQuestDisplay(3), "");
    main->CurrentClock = 20000;
    Draw();
    EXPECT_STREQ(msg->GetQuestDisplay(3), "");
    // The clock stays at 20,000, so the changed text alone brings the line back.
    progress = "Kill 2";
    Draw();
    EXPECT_NE(std::string(msg->GetQuestDisplay(3)).find("Kill 2"), std::string::npos);

    // a quest that is gone empties its line
    player->GetPersonInfo()->clQuestInfo.clQuest[3].siCurQuestUnique = 0;
    Draw();
    EXPECT_STREQ(msg->GetQuestDisplay(3), "");
}

TEST_F(ScreenMsgTest, AMetQuestGoalAddsText6141AndAllClearedHidesTheLine) {
    cltCharClient* player = AddPlayer();
    player->GetPersonInfo()->clQuestInfo.clQuest[2].siCurQuestUnique = 4;
    testsupport::FakeQuestQueries quests;
    quests.getQuestStatusText = [](SI32, SI32, char* buffer, SI32 size) {
        std::snprintf(buffer, static_cast<size_t>(size), "Go");
        return true;
    };
    bool met = true;
    bool allClear = false;
    // the player's own quest rules decide: kind 116 always passes, kind 0 never
    quests.getQuestClearCond = [&](const cltPersonInfo&, SI32 type, SI32 unique, cltQuestClearCond& cond,
                                   SI32& recordType) {
        cond.siKind = met ? 116 : 0;
        cond.siCount = unique;
        // The record type differs from the quest type on purpose: type 2 gives 12, and isAllClear
        // below expects 12, which proves that the record type is what gets passed on.
        recordType = type + 10;
        return true;
    };
    quests.isAllClear = [&](const cltPersonQuestInfo&, SI32 type) {
        EXPECT_EQ(type, 12);
        return allClear;
    };
    Draw();
    // The status text "Go" is followed by text 6141, which the test table sets to "!".
    EXPECT_STREQ(msg->GetQuestDisplay(2), "Go!");
    EXPECT_FALSE(msg->IsQuestComplete(2));  // drawn in the complete colour, which clears the flag
    EXPECT_FALSE(InkOf(0x00FAFA).Empty());
    EXPECT_TRUE(InkOf(0xEBEBEB).Empty());

    allClear = true;
    Draw();
    EXPECT_STREQ(msg->GetQuestDisplay(2), "");
    // allClear is still true, yet the line returns without the "!". Being all cleared hides a line
    // only while its goal is met.
    met = false;
    Draw();
    EXPECT_STREQ(msg->GetQuestDisplay(2), "Go");

    // the Japanese edition shows no quest lines
    main->uiServiceArea = ConstServiceArea_Japan;
    // A new layer holds no quest text from the draws above, so an empty line here comes from the
    // service area.
    cltScreenMsg layer;
    layer.Draw(&Screen(), X0, Y0, kLineX, kLineY);
    EXPECT_STREQ(layer.GetQuestDisplay(2), "");
}

TEST_F(ScreenMsgTest, InitMakesTheFontAndReadsTheFullScreenFlag) {
    // No Init call is needed before this, because the constructor has already made the font.
    platform::TextFont* font = msg->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Desc().height, 13);
    EXPECT_EQ(font->Desc().weight, platform::FW_BOLD);
    EXPECT_STREQ(font->Desc().face, "Tahoma");
    EXPECT_EQ(msg->GetFullScreen(), 0);

    dir.Write("FullScreen.txt", "1");
    main->uiServiceArea = ConstServiceArea_Japan;
    msg->SetMsg("x", nullptr, 1, 0);
    msg->SetTextA("a");
    // The file and the service area were changed after construction, so only this call picks them
    // up. It also drops the notice line and the slot set just above.
    msg->Init();
    EXPECT_EQ(msg->GetMsgCount(), 0);
    EXPECT_FALSE(msg->IsSlotShown(SCREENSLOT_A));
    EXPECT_EQ(msg->GetFullScreen(), 1);
    ASSERT_NE(msg->GetFont(), nullptr);
    EXPECT_EQ(msg->GetFont()->Desc().height, 12);
    EXPECT_STREQ(msg->GetFont()->Desc().face, platform::kTextFaceGulim);

    // a back-end that makes no font
    struct NoFonts : platform::TextBackend {
        const char* Name() const override { return "none"; }
        std::unique_ptr<platform::TextFont> CreateFont(const platform::FontDesc&) override { return nullptr; }
        bool CanOpenFontFile(const std::string&) override { return false; }
    };
    platform::InstallTextBackend(std::make_unique<NoFonts>());
    // Takes away reports made so far, so the check below sees only what Init adds.
    chartest::TakeReports();
    msg->Init();
    EXPECT_EQ(msg->GetFont(), nullptr);
    EXPECT_EQ(chartest::TakeReports(), std::vector<std::string>{"dfjiw|dfjwkd"});
    // The back-end is global and its type is local to this test, so it is removed before the test
    // ends.
    platform::InstallTextBackend(nullptr);
}
