#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/GlobalImages.h"
#include "graphics/HoverText.h"
#include "tests/graphics/TextFixture.h"
#include "tests/support/RecordingGraphics.h"

using namespace textfixture;

namespace {

class HoverTextTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        main = std::make_unique<RecordingMain>(ConstServiceArea_Korea);
        // 32 frames of 16 x 16: the panel's tiles
        dir.Write("GImg/HelpPannel.spr", TileSprite(32, 16, 16));
        images = std::make_unique<CGlobalImage>();
        list = std::make_unique<CHoverTextList>(images.get());
        g_Graphics.SetScreenWidth(kW);
        g_Graphics.SetScreenHeight(kH);
    }
    void TearDown() override {
        list.reset();
        images.reset();
        main.reset();
        TextTest::TearDown();
    }

    std::unique_ptr<RecordingMain> main;
    std::unique_ptr<CGlobalImage> images;
    std::unique_ptr<CHoverTextList> list;
};

}  // namespace

TEST_F(HoverTextTest, LabelsAreAddedBesideTheMouseFoundAndRefreshed) {
    main->uiFrame = 10;
    ASSERT_EQ(list->Add("Sword", 100, 200), 1);
    const CHoverText* label = list->Get(0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetX(), 115);
    EXPECT_EQ(label->GetY(), 160);
    EXPECT_EQ(label->GetFrame(), 10u);
    EXPECT_EQ(list->Find("Sword"), 0);
    EXPECT_EQ(list->Find("sword"), -1);
    main->uiFrame = 11;
    list->Show("Sword", 120, 210);
    EXPECT_EQ(label->GetX(), 135);
    EXPECT_EQ(label->GetY(), 170);
    EXPECT_EQ(label->GetFrame(), 11u);
    // ten slots; the eleventh is not shown
    for (int i = 1; i < 10; ++i) ASSERT_EQ(list->Add(("label " + std::to_string(i)).c_str(), 100, 200), 1);
    EXPECT_EQ(list->Add("eleventh", 100, 200), 0);
    EXPECT_EQ(list->Find("eleventh"), -1);
    list->DestroyAll();
    EXPECT_EQ(list->Get(0), nullptr);
}

TEST_F(HoverTextTest, ThePanelIsTiledAroundTheText) {
    // the top row's fourteen draws, then the bottom row's
    std::vector<int> script(28, 0);
    script[1] = 1;
    script[14] = 1;
    platform::ScriptGameRand(script);
    testsupport::RecordingGraphics rec;
    // 30 characters: 210 x 13 pixels, 14 x 1 tiles of text
    ASSERT_EQ(list->Add(std::string(30, 'x').c_str(), 100, 200), 1);
    const CHoverText* label = list->Get(0);
    EXPECT_EQ(label->GetWidth(), 256);
    EXPECT_EQ(label->GetHeight(), 48);
    const auto tiles = rec.OfImage(images->GetImage(HOVERTEXT_PANEL_IMAGE));
    ASSERT_EQ(tiles.size(), 16u * 3);
    EXPECT_EQ(tiles[0].frame, 0);
    EXPECT_EQ(tiles[1].frame, 10);  // rand() mod 2 = 0
    EXPECT_EQ(tiles[2].frame, 11);
    EXPECT_EQ(tiles[15].frame, 1);
    EXPECT_EQ(tiles[16].frame, 20);
    EXPECT_EQ(tiles[17].frame, 21);
    EXPECT_EQ(tiles[31].frame, 22);
    EXPECT_EQ(tiles[32].frame, 2);
    EXPECT_EQ(tiles[33].frame, 31);
    EXPECT_EQ(tiles[34].frame, 30);
    EXPECT_EQ(tiles[47].frame, 3);
    EXPECT_EQ(tiles[47].x, 15 * 16);
    EXPECT_EQ(tiles[47].y, 2 * 16);
    // the text centred on the panel in RGB(10, 10, 10): 210 px from (256 - 210) / 2
    const CSurface16* s = label->GetSurface();
    EXPECT_EQ(s->GetPixel(23, 17), RGBTo565(10, 10, 10));
    EXPECT_EQ(s->GetPixel(22, 17), TileColor(22));
}

TEST_F(HoverTextTest, DrawingKeepsLabelsOnTheScreenAndFreesStaleOnes) {
    main->uiFrame = 100;
    list->Add("near the edge", kW - 100, 45);  // at (kW - 85, 5), 128 wide
    list->Add("stale", 150, 250);
    main->uiFrame = 102;
    list->DrawAll(&Screen());
    const CHoverText* edge = list->Get(0);
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(list->Get(1), nullptr);  // two frames old still draws
    // clamped to x = kW - width - 1, drawn with its key left out
    const SI32 x = kW - edge->GetWidth() - 1;
    EXPECT_EQ(Screen().GetPixel(x, 5), TileColor(1));
    EXPECT_EQ(Screen().GetPixel(x - 1, 5), kScreen);
    main->uiFrame = 103;
    list->Refresh(0, kW - 100, 45);
    list->DrawAll(&Screen());
    EXPECT_NE(list->Get(0), nullptr);
    EXPECT_EQ(list->Get(1), nullptr);  // three frames without a refresh

    // a label that left the game area is freed: beyond W - 80, or short of 80 on the left
    list->Add("gone right", kW - 80 - 15 + 1, 100);
    list->Add("gone up", 100, 0);  // y = -40, 48 high: short of 40
    list->Add("kept", 100, 81);    // y = 41
    list->DrawAll(&Screen());
    EXPECT_EQ(list->Find("gone right"), -1);
    EXPECT_EQ(list->Find("gone up"), -1);
    EXPECT_NE(list->Find("kept"), -1);
}
