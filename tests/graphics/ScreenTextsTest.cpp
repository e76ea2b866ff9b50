// Damage numbers, the prompt ticker and the screen notices.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/DamageNumbers.h"
#include "graphics/PromptTicker.h"
#include "graphics/ScreenNotices.h"
#include "graphics/GraphicsHost.h"
#include "platform/Clock.h"
#include "tests/graphics/TextFixture.h"
#include "tests/support/RecordingGraphics.h"

using namespace textfixture;

namespace {

// A client main object whose global images are test sprites.
class ImageMain : public RecordingMain {
public:
    explicit ImageMain(UI32 area) : RecordingMain(area) {}
    // Frees the sprites through g_Graphics, so this object has to go before the graphics are torn
    // down.
    ~ImageMain() override {
        for (auto& [i, spr] : images) g_Graphics.FreeSpr(spr.get());
    }
    // An index that was not added answers null, so a test adds just the images it looks at.
    CSprFile* GetGlobalSpr(SI32 index) override {
        auto it = images.find(index);
        return it == images.end() ? nullptr : it->second.get();
    }
    // The returned pointer stays good while the entry is in the map, since the sprite sits behind
    // a unique_ptr and does not move.
    CSprFile* Add(SI32 index, SI32 frames, SI32 w, SI32 h) {
        auto spr = std::make_unique<CSprFile>();
        const std::vector<UI8> bytes = TileSprite(frames, w, h);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
        // return the sprite.
        EXPECT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), spr.get()));
        return (images[index] = std::move(spr)).get();
    }
    std::map<SI32, std::unique_ptr<CSprFile>> images;
};

class ScreenTextsTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        main = std::make_unique<ImageMain>(ConstServiceArea_Korea);
        // Time stands still unless a test advances it, so frame changes that depend on the clock
        // are exact.
        platform::SetFakeClock(10000);
    }
    void TearDown() override {
        list.Clear();
        // The image sprites are freed here, ahead of the base class's teardown.
        main.reset();
        platform::ClearFakeClock();
        // A test may have set a callback that refers to its own local variable, which is gone by
        // now.
        host.getGameStatus = nullptr;
        TextTest::TearDown();
    }
    std::unique_ptr<ImageMain> main;
    CDamageNumberList list;
};

// ---- Damage numbers ----

struct DigitCase {
    SI32 value;
    std::vector<UI8> digits;
};

TEST_F(ScreenTextsTest, DamageShowsItsDigitsMostSignificantFirstAndAtMostSix) {
    // Values are held to 0..999999: 1000000 has seven digits and shows six nines, and -5 shows a
    // single 0.
    const DigitCase cases[] = {{7, {7}},
                               {0, {0}},
                               {123456, {1, 2, 3, 4, 5, 6}},
                               {1000000, {9, 9, 9, 9, 9, 9}},
                               {-5, {0}}};
    for (const DigitCase& c : cases) {
        list.Clear();
        list.Add(0, 0, c.value, 0, false, false, 0);
        const CDamageNumber& e = list.Entries().front();
        ASSERT_EQ(e.siDigitCount, static_cast<SI32>(c.digits.size())) << c.value;
        // A digit takes 24 pixels, so half the width is 12 for each: 123456 gives 72.
        EXPECT_EQ(e.siHalfWidth, 12 * e.siDigitCount);
        EXPECT_EQ(std::vector<UI8>(e.uiDigits, e.uiDigits + e.siDigitCount), c.digits) << c.value;
    }
}

TEST_F(ScreenTextsTest, NewerLookPlaysItsDigitsAndShowsTheCriticalMarkInFramesOneToFour) {
    // Selects the newer look; the tests further down that leave this switch alone get the older
    // one.
    main->SetCountrySwitch(Switch_NewHitEffect, true);
    std::vector<CSprFile*> npcDigits, pcDigits;
    for (SI32 i = 0; i < 10; ++i) npcDigits.push_back(main->Add(GIMG_DAMAGENPC_0 + i, 10, 20, 30));
    for (SI32 i = 0; i < 10; ++i) pcDigits.push_back(main->Add(GIMG_DAMAGEPC_0 + i, 10, 20, 30));
    CSprFile* mark = main->Add(GIMG_CRITICAL_MARK, 4, 40, 16);
    // The miss has its own image, so neither digit set may show up for it.
    CSprFile* miss = main->Add(GIMG_MISS_PC, 10, 30, 10);

    EXPECT_EQ(list.Add(300, 200, 42, DAMAGENUMBER_KIND_CRITICAL, false, false, 0), 1);
    EXPECT_EQ(list.Add(300, 200, 0, 0, true, false, 1), 2);
    std::vector<SI32> markFrames;
    for (SI32 frame = 0; frame <= 8; ++frame) {
        testsupport::RecordingGraphics rec;
        // x is 300 - 100 + 10 = 210 and y is 200 - 50 + 20 = 170, the world point less the view's
        // origin plus the offset.
        list.Draw(&Screen(), 100, 50, 10, 20);  // screen point (210, 170)
        for (const auto& r : rec.OfImage(mark)) {
            markFrames.push_back(r.frame);
            // The mark is 40 x 16: centred on x 210 with its bottom on y 170.
            EXPECT_EQ(r.x, 210 - 20);
            EXPECT_EQ(r.y, 170 - 16);
        }
        // digits 4 and 2 of the non-player set, 24 pixels apart from sx - half width - 24
        const auto four = rec.OfImage(npcDigits[4]), two = rec.OfImage(npcDigits[2]);
        ASSERT_EQ(four.size(), 1u);
        ASSERT_EQ(two.size(), 1u);
        // Two digits have a half width of 24, so the first starts at 210 - 24 - 24 = 162 and the
        // second at 186.
        EXPECT_EQ(four[0].x, 210 - 24 - 24);
        EXPECT_EQ(two[0].x, 210 - 24);
        EXPECT_EQ(four[0].y, 170 - 30);
        // The digit images are animated, and their frame is the entry's own frame.
        EXPECT_EQ(four[0].frame, frame);
        // a miss of a player target: the player's miss mark, centred, nothing else
        const auto misses = rec.OfImage(miss);
        ASSERT_EQ(misses.size(), 1u);
        EXPECT_EQ(misses[0].x, 210 - 15);
        for (CSprFile* d : pcDigits) EXPECT_TRUE(rec.OfImage(d).empty());
        // exactly 100 ms is no change; 1 ms more is
        platform::AdvanceFakeClock(100);
        list.Step();
        // Each pass adds 101 ms in total and so moves the entries on by exactly one frame.
        platform::AdvanceFakeClock(1);
        list.Step();
    }
    // The mark showed in four of the nine passes, once in each of its own frames.
    EXPECT_EQ(markFrames, (std::vector<SI32>{0, 1, 2, 3}));
    // nine changes made: the next step ends both
    EXPECT_EQ(list.Entries().front().siFrame, 9);
    EXPECT_EQ(list.GetCount(), 2);
    // This step removes the entries although the clock has not moved since the last change.
    list.Step();
    EXPECT_EQ(list.GetCount(), 0);
}

struct LifeCase {
    SI32 frameDelay;
    SI32 kind;
    // The number of the Step call that removes the entry, counted from 1.
    SI32 lastStep;
};

TEST_F(ScreenTextsTest, OlderLookEndsOnItsStepForTheFrameRate) {
    // The older look counts Step calls, not time: the clock is not advanced here. Half the frame
    // delay nearly doubles the count, 12 to 22 for a plain number and 7 to 12 for a critical one.
    const LifeCase cases[] = {{50, 0, 12}, {50, DAMAGENUMBER_KIND_CRITICAL, 7}, {25, 0, 22},
                              {25, DAMAGENUMBER_KIND_CRITICAL, 12}};
    for (const LifeCase& c : cases) {
        main->siFrameDelay = c.frameDelay;
        list.Clear();
        list.Add(0, 0, 5, c.kind, false, false, 0);
        SI32 steps = 0;
        // The limit of 100 turns a number that does not end into a failed comparison instead of a
        // hang.
        while (list.GetCount() > 0 && steps < 100) {
            list.Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.lastStep) << c.frameDelay << " " << c.kind;
    }
}

TEST_F(ScreenTextsTest, OlderLookNumberStickingOutOfTheScreenIsNotDrawn) {
    main->Add(GIMG_DMGCOUNTER, 20, 10, 14);  // frame side x 10 + digit
    // Draws 37 at a point on a clean screen and answers how many pixels changed, so 0 means
    // nothing was drawn.
    auto drawn = [&](SI32 x, SI32 y) {
        Screen().Fill(kScreen);
        list.Clear();
        list.Add(x, y, 37, 0, false, false, 1);
        list.Draw(&Screen(), 0, 0, 0, 0);
        SI32 n = 0;
        for (SI32 py = 0; py < kH; ++py)
            for (SI32 px = 0; px < kW; ++px) n += Screen().GetPixel(px, py) != kScreen;
        return n;
    };
    // two digits of 10 overlapping by 2: 18 x 14, frames 13 and 17 of colour row 1
    EXPECT_EQ(drawn(200, 200), 18 * 14);
    // The 18 x 14 number is centred on (200, 200), so its top left is (191, 193). Frame 13, the
    // digit 3 in row 1, has tile colour 14.
    EXPECT_EQ(Screen().GetPixel(191, 193), TileColor(14));
    // The last column, 191 + 17 = 208, belongs to the 7, which is frame 17 and tile colour 18.
    EXPECT_EQ(Screen().GetPixel(208, 193), TileColor(18));
    // Centred here the number would reach column kW + 3; it is left out whole, not cut at the
    // edge.
    EXPECT_EQ(drawn(kW - 5, 200), 0);
    // The top row would be 3 - 7 = -4.
    EXPECT_EQ(drawn(200, 3), 0);
}

// ---- Prompt ticker ----

class PromptTest : public ScreenTextsTest {
protected:
    void SetUp() override {
        ScreenTextsTest::SetUp();
        // The ticker needs its surface before Update moves anything, and the surface needs the
        // graphics set up by the base class.
        ticker.Create();
    }
    void TearDown() override {
        ticker.Destroy();
        ScreenTextsTest::TearDown();
    }
    CPromptMgr ticker;
    sPromptView view;
};

TEST_F(PromptTest, APromptCrossesOnIts751stStepAndIsDroppedAfterItsLastCrossing) {
    ASSERT_TRUE(ticker.AddPrompt("hello", "", 1, 0xFFFFFF));
    // This first call just sets the prompt moving at x 750; later calls move it 2 pixels to the
    // left.
    ticker.Update(view);  // starts it
    // Refers into the ticker's own list, so it must not be read after the Update that drops the
    // prompt.
    const CPromptItem& p = ticker.Items().front();
    EXPECT_TRUE(p.bMoving);
    for (int i = 0; i < 750; ++i) ticker.Update(view);
    // 750 moves of 2 pixels: 750 - 1500 = -750. The next move completes the crossing.
    EXPECT_EQ(p.siX, -750);
    EXPECT_TRUE(ticker.IsImageReady());
    ticker.Update(view);
    EXPECT_EQ(ticker.GetCount(), 0);
}

TEST_F(PromptTest, ARepeatedPromptYieldsTheStripToOthersBetweenCrossings) {
    ASSERT_TRUE(ticker.AddPrompt("first", "", 3, 0xFFFFFF));
    ASSERT_TRUE(ticker.AddPrompt("second", "", 1, 0xFFFFFF));
    // The text alone decides: another count and colour do not make it a new prompt.
    EXPECT_FALSE(ticker.AddPrompt("first", "", 1, 0xFF));  // kept once
    std::map<std::string, SI32> shown;
    std::vector<std::string> crossings;
    for (int i = 0; i < 10000 && ticker.GetCount() > 0; ++i) {
        std::map<std::string, SI32> before;
        // The counts are copied because Update can remove items from the list.
        for (const CPromptItem& p : ticker.Items()) before[p.szText] = p.siShown;
        ticker.Update(view);
        for (auto& [text, n] : before) {
            SI32 now = 0;
            bool held = false;
            for (const CPromptItem& p : ticker.Items()) {
                if (text == p.szText) {
                    now = p.siShown;
                    held = true;
                }
            }
            // The last crossing removes the prompt instead of leaving a raised count, so a prompt
            // that has vanished counts as a crossing too.
            if (!held || now > n) crossings.push_back(text);
        }
        // never two prompts at the same place while moving
        const CPromptItem* last = nullptr;
        for (const CPromptItem& p : ticker.Items()) {
            if (last && last->bMoving && p.bMoving) {
                // List order is also order on the strip: a later moving prompt stays to the right
                // of the one before it.
                EXPECT_GT(p.siX, last->siX);
            }
            last = &p;
        }
    }
    // "second" gets its turn after the first crossing and is then dropped, so "first" makes its
    // two remaining crossings in a row.
    EXPECT_EQ(crossings, (std::vector<std::string>{"first", "second", "first", "first"}));
}

TEST_F(PromptTest, AtMostFortyOnePromptsAreHeld) {
    // The texts must differ, or the refusal of duplicates would come before the limit.
    for (int i = 0; i < 41; ++i) ASSERT_TRUE(ticker.AddPrompt(std::string("p").append(std::to_string(i)).c_str(), "", 1, 0));
    EXPECT_FALSE(ticker.AddPrompt("one more", "", 1, 0));
    EXPECT_EQ(ticker.GetCount(), 41);
}

TEST_F(PromptTest, UnderTheMouseALinkedPromptIsUnderlinedAndItsLinkCurrent) {
    ASSERT_TRUE(ticker.AddPrompt("mall", "http://shop/item?1", 1, 0xFFFFFF));
    view.originX = 5;
    view.originY = 7;
    view.stripOffsetY = 100;
    // One call to start and 100 moves: 750 - 2 * 100 = 550.
    for (int i = 0; i < 101; ++i) ticker.Update(view);
    const CPromptItem& p = ticker.Items().front();
    ASSERT_EQ(p.siX, 550);
    // the text (4 x 7 px, cell 13, centred in 25 rows) spans x 5 + 550 + 195 .. + 28, y 7 + 100 + 6 - 20 .. + 13
    view.mouseX = 5 + 550 + 195 + 10;
    // The mouse is at (760, 98), 10 columns and 5 rows inside the text, which begins at (750, 93).
    view.mouseY = 7 + 100 + 6 - 20 + 5;
    // The mouse is tested during Update. The prompt may move another 2 pixels in it, and the point
    // 10 columns in still lies on the text.
    ticker.Update(view);
    EXPECT_TRUE(ticker.HasLink());
    EXPECT_STREQ(ticker.GetLink(), "http://shop/item?1");
    EXPECT_EQ(ticker.LastFontUsed(), ticker.GetUnderlineFont());
    // Row 128 is well below the text's 13 rows, so the next Update has to drop the link and the
    // underline.
    view.mouseY += 30;
    ticker.Update(view);
    EXPECT_FALSE(ticker.HasLink());
    EXPECT_STREQ(ticker.GetLink(), "");
    EXPECT_NE(ticker.LastFontUsed(), ticker.GetUnderlineFont());
}

TEST_F(ScreenTextsTest, WithoutASurfaceTheTickerDoesNothing) {
    // Create is not called, so prompts are accepted but wait at the strip's right end.
    CPromptMgr bare;
    ASSERT_TRUE(bare.AddPrompt("waiting", "", 1, 0));
    for (int i = 0; i < 5; ++i) bare.Update(sPromptView{});
    EXPECT_EQ(bare.Items().front().siX, PROMPT_STRIP_WIDTH);
    EXPECT_FALSE(bare.Items().front().bMoving);
    EXPECT_FALSE(bare.IsImageReady());
}

TEST_F(PromptTest, TheStripIsDrawnFromItsImage) {
    ASSERT_TRUE(ticker.AddPrompt("ab", "", 1, platform::TextRGB(255, 0, 0)));
    // One call to start and 299 moves: 750 - 598 = 152.
    for (int i = 0; i < 300; ++i) ticker.Update(view);  // x 152
    Screen().Fill(kScreen);
    ticker.Draw(10, 20);
    SI32 inked = 0, outside = 0;
    for (SI32 y = 0; y < kH; ++y)
        for (SI32 x = 0; x < kW; ++x) {
            if (Screen().GetPixel(x, y) == kScreen) continue;
            ++inked;
            // Two letters of 7 pixels starting at 10 + 152 fit the allowed columns, and the strip
            // covers rows 20 to 44.
            if (x < 10 + 152 || x > 10 + 152 + 15 || y < 20 || y >= 45) ++outside;
        }
    // Without this an empty strip would pass the check for stray pixels.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outside, 0);
}

// ---- Screen notices ----

TEST_F(ScreenTextsTest, ALoginNoticeRisesElevenStepsWaitsFiftyTwoAndEnds) {
    CLoginNotice notice(CLoginNotice::Friend, 600);
    // A null name does not start the notice.
    notice.Show(nullptr);
    EXPECT_FALSE(notice.IsActive());
    notice.Show("Aria");
    ASSERT_TRUE(notice.IsActive());
    EXPECT_EQ(notice.GetY(), 550);
    // Three calls make one step, so 33 calls are 11 steps of 5 pixels: 550 - 55 = 495.
    for (int f = 0; f < 33; ++f) notice.Step();
    EXPECT_EQ(notice.GetY(), 495);
    // Call 188 in all. The notice lasts 11 + 52 = 63 steps, or 189 calls, so it is still up here
    // and ends on the next.
    for (int f = 0; f < 155; ++f) notice.Step();
    EXPECT_TRUE(notice.IsActive());
    EXPECT_EQ(notice.GetY(), 495);
    notice.Step();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(notice.GetY(), 550);
}

TEST_F(ScreenTextsTest, LoginNoticesDrawTheirImageAtTheirPlace) {
    main->Add(GIMG_RESIDENCELOGIN, 1, 200, 100);
    CLoginNotice notice(CLoginNotice::Resident, 300);
    notice.Show("Aria");
    Screen().Fill(kScreen);
    // The notice's own place is (80, 250), where 250 is 300 - 50; the offset (10, -100) is added
    // to it.
    notice.Draw(10, -100);  // (90, 150)
    EXPECT_EQ(Screen().GetPixel(90, 150), TileColor(1));
    EXPECT_EQ(Screen().GetPixel(89, 150), kScreen);
    // The last pixel of the 200 x 100 image: 90 + 199 and 150 + 99.
    EXPECT_EQ(Screen().GetPixel(289, 249), TileColor(1));
    EXPECT_EQ(Screen().GetPixel(290, 249), kScreen);
}

TEST_F(ScreenTextsTest, VillageWarNoticeLastsAHundredFramesAndKindFiveDrawsNothing) {
    CSprFile* spr = main->Add(GIMG_VILLAGEWAR_NOTICE, 4, 100, 20);
    CVillageWarNotice notice(800);
    for (SI16 kind : {SI16(5), SI16(2)}) {
        notice.Start(kind);
        // A new recorder for each kind keeps the draws of one kind out of the other's count.
        testsupport::RecordingGraphics rec;
        SI32 activeFrames = 0;
        // Runs past the 100 frames so that a draw after the end would be counted.
        for (int f = 0; f < 150; ++f) {
            if (notice.IsActive()) ++activeFrames;
            notice.Draw(3, 4);
            notice.Step();
        }
        // Kind 5 runs its full time as well, although it shows no image.
        EXPECT_EQ(activeFrames, 100);
        const auto draws = rec.OfImage(spr);
        if (kind == 5) {
            EXPECT_TRUE(draws.empty());
        } else {
            ASSERT_EQ(draws.size(), 100u);
            // Kind 2 uses frame 1, as frames count from 0.
            EXPECT_EQ(draws[0].frame, 1);
            EXPECT_EQ(draws[0].x, (800 - 100) / 2 + 40 + 3);
            EXPECT_EQ(draws[0].y, 104);
        }
    }
    // Kind 0 does not start a notice.
    notice.Start(0);
    EXPECT_FALSE(notice.IsActive());
    CNewYearNotice newYear(800);
    newYear.Start();
    for (int f = 0; f < 399; ++f) newYear.Step();
    EXPECT_TRUE(newYear.IsActive());
    newYear.Step();
    EXPECT_FALSE(newYear.IsActive());
}

TEST_F(ScreenTextsTest, TheStructureBalloonFollowsTheStructureUnderTheMouse) {
    CStructInfoBalloon balloon;
    balloon.SetText("ignored", true);  // no structure yet
    EXPECT_FALSE(balloon.HasText());
    EXPECT_TRUE(balloon.SetStructure(12, 100, 200));
    // The same structure at another place is no change, so the answer is false; a different number
    // answers true.
    EXPECT_FALSE(balloon.SetStructure(12, 110, 210));
    balloon.SetText("Bank of the village", true);
    EXPECT_STREQ(balloon.GetText(), "Bank of the village");
    EXPECT_TRUE(balloon.SetStructure(13, 100, 200));
    EXPECT_TRUE(balloon.HasText());  // until the new answer
    balloon.SetText("", false);
    EXPECT_FALSE(balloon.HasText());
    balloon.SetText("Market", true);
    // Number 0 stands for no structure and clears the text at once, unlike the change from 12 to
    // 13, which kept the old text for a while.
    EXPECT_TRUE(balloon.SetStructure(0, 0, 0));
    EXPECT_FALSE(balloon.HasText());
    EXPECT_STREQ(balloon.GetText(), "");

    CSprFile* back = main->Add(GIMG_VILLAGENOTICEBACKGROUND, 1, 250, 130);
    balloon.SetStructure(3, 200, 300);
    balloon.SetText("x", true);
    testsupport::RecordingGraphics rec;
    balloon.Draw(&Screen(), 5, 6);
    const auto draws = rec.OfImage(back);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call, eSprDraw::Alpha);
    EXPECT_EQ(draws[0].level, 12);
    // The 250 x 130 image is centred on x 200 + 5 and stands with its bottom on y 300 + 6.
    EXPECT_EQ(draws[0].x, 205 - 125);
    EXPECT_EQ(draws[0].y, 306 - 130);
}

TEST_F(ScreenTextsTest, TheNoticeStripKeepsItsTextOnlyWhileOn) {
    cltNoticeStrip strip;
    strip.SetText(std::string(300, 'a').c_str());
    // Longer text is cut to 255 characters.
    EXPECT_EQ(std::string(strip.GetText()).size(), 255u);
    strip.Enable(false);
    strip.SetText("new");
    // While off, the strip ignores new text and keeps what it had.
    EXPECT_EQ(std::string(strip.GetText()).size(), 255u);
    strip.Enable(true);
    strip.SetText("new");
    EXPECT_STREQ(strip.GetText(), "new");
}

TEST_F(ScreenTextsTest, TheKoreanLoginBackgroundLoadsOnlyWhenThePictureChanges) {
    dir.Write("GImg/Loading.SPR", TileSprite(1, 8, 8));
    dir.Write("GImg/GovernMentRankBackground.SPR", TileSprite(1, 4, 4));
    SI32 state = 1;
    // Captured by reference, so assigning state below changes what the host answers.
    host.getGameStatus = [&] { return state; };
    CLoginBackground back(1024, 768, false, g_Graphics);
    EXPECT_EQ(back.GetOffsetX(), 0);
    EXPECT_EQ(back.GetOffsetY(), -8);
    // The constructor has already loaded one picture, so the counts below start from 1.
    EXPECT_EQ(back.GetLoadCount(), 1);
    for (int i = 0; i < 3; ++i) back.Draw(&Screen(), 0, 0);
    EXPECT_STREQ(back.GetLoadedFile(), "GImg\\GovernMentRankBackground.SPR");
    // Three draws cost one load: the file is read again only when the status asks for another
    // picture.
    EXPECT_EQ(back.GetLoadCount(), 2);
    // Going back to the first picture loads it anew, which makes the third load.
    state = 9;
    for (int i = 0; i < 3; ++i) back.Draw(&Screen(), 0, 0);
    EXPECT_STREQ(back.GetLoadedFile(), "GImg\\Loading.SPR");
    EXPECT_EQ(back.GetLoadCount(), 3);

    CLoginBackground full(1024, 768, true, g_Graphics);
    EXPECT_EQ(full.GetOffsetX(), 80);
    EXPECT_EQ(full.GetOffsetY(), 40);
    main->uiServiceArea = 0;
    CLoginBackground plain(1280, 1024, false, g_Graphics);
    // Outside the Korean edition the offsets follow the screen size: (1280 - 1024) / 2 and (1024 -
    // 768) / 2 are both 128.
    EXPECT_EQ(plain.GetOffsetX(), 128);
    EXPECT_EQ(plain.GetOffsetY(), 128);
}

}  // namespace
