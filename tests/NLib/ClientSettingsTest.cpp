#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "tests/support/GameFolder.h"

using testsupport::TempGameFolder;

namespace {

// n numbers, each "value " as the options dialog writes them; values[i] is number i + 1.
std::string Line(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + " ";
    return out;
}

class ClientSettingsTest : public ::testing::Test {
protected:
    sClientSettings& Load(const std::string& line) {
        dir.Write("Config/SoundConfig.dat", line);
        g_clClientSettings.Load();
        return g_clClientSettings;
    }
    TempGameFolder dir;
};

}  // namespace

TEST_F(ClientSettingsTest, WithoutAFileTheDefaultsStay) {
    dir.Write("FullScreen.txt", "1");  // read only after a settings file
    g_clClientSettings.bRefuseTrade = true;
    g_clClientSettings.Load();
    const sClientSettings& s = g_clClientSettings;
    EXPECT_TRUE(s.bEffectSound);
    EXPECT_TRUE(s.bBackgroundMusic);
    EXPECT_TRUE(s.bLargeScreen);
    EXPECT_TRUE(s.bMiniMapShown);
    EXPECT_TRUE(s.bUserMenuShown);
    EXPECT_FALSE(s.bInterfaceSwitch);
    EXPECT_FALSE(s.bFullScreen);
    EXPECT_FALSE(s.bRefuseTrade);
    EXPECT_EQ(s.siSubtitleMode, -1);
    EXPECT_EQ(s.siLevel17, 3);
    EXPECT_EQ(s.siLevel18, 3);
}

TEST_F(ClientSettingsTest, AnEmptyFileCountsOneForTheFirstFourNumbersAndZeroAfter) {
    const sClientSettings& s = Load("");
    EXPECT_TRUE(s.bEffectSound);
    EXPECT_TRUE(s.bBackgroundMusic);
    EXPECT_FALSE(s.bMiniMapShown);  // position 3 is the minimap's "hidden"
    EXPECT_TRUE(s.bInterfaceSwitch);
    EXPECT_TRUE(s.bInterfaceSwitchCopy);
    EXPECT_TRUE(s.bUserMenuShown);  // five numbers or fewer
    EXPECT_EQ(s.siSubtitleMode, 0);
    EXPECT_EQ(s.siLevel17, 3);
    EXPECT_EQ(s.siLevel18, 3);
    EXPECT_FALSE(s.bRefuseTrade);
    EXPECT_FALSE(s.bFixWindows);
    EXPECT_FALSE(s.bFullScreen);
}

TEST_F(ClientSettingsTest, PositionsOfTheOptionsDialogsLine) {
    // 27 numbers as the dialog writes them: every flag set, subtitle 2, levels 4 and 1
    const sClientSettings& s =
        Load(Line({0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 4, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(s.bEffectSound);
    EXPECT_FALSE(s.bBackgroundMusic);
    EXPECT_FALSE(s.bMiniMapShown);
    EXPECT_TRUE(s.bInterfaceSwitch);  // 0 counts as 1 in every edition
    EXPECT_FALSE(s.bUserMenuShown);
    EXPECT_FALSE(s.bRefuseWhisper);  // never restored
    EXPECT_TRUE(s.bRefuseTrade);
    EXPECT_TRUE(s.bRefuseLuxuryNotice);
    EXPECT_FALSE(s.bRefuseParty);  // never restored
    EXPECT_TRUE(s.bRefuseFriend);
    EXPECT_TRUE(s.bRefuseSummonEvolveNotice);
    EXPECT_TRUE(s.bHeadChatNotice);
    EXPECT_TRUE(s.bRefuseMiniGame);
    EXPECT_EQ(s.siSubtitleMode, 2);
    EXPECT_FALSE(s.bFullScreen);  // position 15 is not read
    EXPECT_TRUE(s.bFixWindows);
    EXPECT_EQ(s.siLevel17, 4);
    EXPECT_EQ(s.siLevel18, 1);
    EXPECT_TRUE(s.bOption19);
    EXPECT_TRUE(s.bOption20);
}

TEST_F(ClientSettingsTest, EdgesOfSinglePositions) {
    EXPECT_EQ(Load(Line({1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})).siLevel17, 3);
    EXPECT_EQ(g_clClientSettings.siLevel18, 3);  // 16 numbers keep both levels
    EXPECT_EQ(Load(Line({1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})).siLevel17, 3);
    EXPECT_EQ(g_clClientSettings.siLevel18, 0);
    EXPECT_EQ(Load(Line({1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3})).siSubtitleMode, -1);
    EXPECT_FALSE(Load(Line({1, 1, 1})).bMiniMapShown);
    EXPECT_TRUE(Load(Line({1, 1, 0})).bMiniMapShown);
    EXPECT_TRUE(Load(Line({1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})).bFixWindows);
    EXPECT_FALSE(Load(Line({1, 1, 0, -1})).bInterfaceSwitch);
    // whisper and party refusals start off whatever the file says
    const sClientSettings& s = Load(Line({1, 1, 0, 1, 1, 1, 0, 0, 1}));
    EXPECT_FALSE(s.bRefuseWhisper);
    EXPECT_FALSE(s.bRefuseParty);
    // tabs and runs of blanks separate numbers too
    EXPECT_EQ(Load("1\t1  0 1 1 0 0 0 0 0 0 0 0 2").siSubtitleMode, 2);
}

TEST_F(ClientSettingsTest, TheInterfaceSwitchIsOnInKoreaToo) {
    dir.Write("ServiceArea.txt", "SERVICEAREA_KOREA");
    const sClientSettings& s = Load(Line({1, 1, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(s.bInterfaceSwitch);
    EXPECT_TRUE(s.bInterfaceSwitchCopy);
}

TEST_F(ClientSettingsTest, FullScreenTxtTurnsFullScreenAndTheInterfaceSwitchOn) {
    dir.Write("FullScreen.txt", "1");
    const sClientSettings& s = Load(Line({1, 1, 0, -1}));
    EXPECT_TRUE(s.bFullScreen);
    EXPECT_TRUE(s.bFullScreenChoice);
    EXPECT_TRUE(s.bInterfaceSwitch);
    dir.Write("FullScreen.txt", "0");
    EXPECT_FALSE(Load(Line({1, 1, 0, -1})).bFullScreen);
    EXPECT_FALSE(g_clClientSettings.bInterfaceSwitch);
}

TEST_F(ClientSettingsTest, OnlyTheFirst254CharactersOfTheLineAreRead) {
    std::string line(250, ' ');
    line += "1 1 1 1 1 1 1 1";  // only the first two numbers lie within the 254 characters
    const sClientSettings& s = Load(line);
    EXPECT_FALSE(s.bMiniMapShown);
    EXPECT_TRUE(s.bUserMenuShown);  // fewer than six numbers were read
    EXPECT_FALSE(s.bRefuseTrade);
}

namespace {

sSoundConfig Parsed(const std::string& line, bool fullScreen = false) {
    sSoundConfig c;
    c.Parse(line.data(), line.size(), fullScreen);
    return c;
}

}  // namespace

TEST(SoundConfigTest, FiveNumbersGiveTheRightButtonMenuAndTheMiddleVolumes) {
    const sSoundConfig c = Parsed("1 1 0 1 0");
    EXPECT_TRUE(c.bRightMenu);  // forced on for five numbers or fewer
    EXPECT_EQ(c.siEffectStep, 3);
    EXPECT_EQ(c.siMusicStep, 3);
    EXPECT_EQ(c.siCaptionKind, 0);  // missing counts 0
    EXPECT_FALSE(c.bRefuseTrade || c.bJewelNotice || c.bFriendNotice || c.bChatFixed || c.bShowCharName ||
                 c.bChatTabFixed || c.bOrganShow);
    EXPECT_EQ(c.siMyKey + c.siGameTip + c.siHelper + c.siPVPMode, 0);
}

TEST(SoundConfigTest, SinglePositionsReadAndWriteBackByTheirRules) {
    struct Case {
        const char* line;
        int position;  // 1-based, in the written line
        int written;
    } cases[] = {
        {"1 1 0 1 1 1", 6, 0},                          // whisper refusal is never restored
        {"1 1 0 1 1 0 0 0 1", 9, 0},                     // nor the party refusal
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 7", 14, -1},         // caption kind outside 0..2
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 9 2", 17, 3},  // volume step outside 0..4
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 9 2", 18, 2},
        {"1 1 0 0", 4, 1},                               // position 4 reads 0 as 1
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 5", 22, 0},  // a tab only while 21 is on
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 2", 24, 0},  // only 1 is on
        {"1 1 0 1 1 0 0 0 0 0 0 0 0 0 1", 15, 0},        // full screen comes from the start
    };
    for (const Case& c : cases) {
        const std::string out = Parsed(c.line).Format();
        std::vector<int> numbers;
        size_t pos = 0;
        while (pos < out.size()) {
            const size_t end = out.find(' ', pos);
            numbers.push_back(std::stoi(out.substr(pos, end - pos)));
            pos = end + 1;
        }
        ASSERT_EQ(numbers.size(), 27u) << c.line;
        EXPECT_EQ(numbers[static_cast<size_t>(c.position - 1)], c.written) << c.line;
    }
    // full screen at start sets position 15 and forces position 4
    const sSoundConfig full = Parsed("1 1 0 -1", true);
    EXPECT_TRUE(full.bFullScreen);
    EXPECT_TRUE(full.bReserved);
}

TEST(SoundConfigTest, TheWholeLineGoesBackAsTheDialogWritesIt) {
    EXPECT_EQ(Parsed("1 0 1 0 1 1 0 1 1 0 1 1 0 7 1 1 9 2 1 0 1 3 1 1 1 1 1").Format(),
              "1 0 1 1 1 0 0 1 0 0 1 1 0 -1 0 1 3 2 1 0 1 3 1 1 1 1 1 ");
    // cut short, or ended by a word: the whole numbers read, the rest as missing
    EXPECT_EQ(Parsed("0 0 1 1 1 0 1 1 1 1 abc 1 1").Format(), Parsed("0 0 1 1 1 0 1 1 1 1").Format());
    EXPECT_EQ(Parsed("0 0 1 1 1 0 1 1 1 1 7x 1").Format(), Parsed("0 0 1 1 1 0 1 1 1 1 7").Format());
    EXPECT_EQ(Parsed("").Format(), "1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 3 3 0 0 0 0 0 0 0 0 0 ");
    // the reader stops at the first line end
    EXPECT_EQ(Parsed("0 0\n1 1 1 1 1 1 1 1 1 1 1").Format(), Parsed("0 0").Format());
}

TEST(SoundConfigTest, SaveMakesTheFolderAndLoadReadsTheFileBack) {
    TempGameFolder dir;
    sSoundConfig c;
    EXPECT_FALSE(c.Load(false));  // no file: the members stay
    EXPECT_EQ(c.siCaptionKind, -1);
    EXPECT_EQ(c.siEffectStep, 0);
    c.siCaptionKind = 2;
    c.bRefuseTrade = true;
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(dir.Read("Config/SoundConfig.dat"), c.Format());
    sSoundConfig back;
    ASSERT_TRUE(back.Load(false));
    EXPECT_EQ(back.siCaptionKind, 2);
    EXPECT_TRUE(back.bRefuseTrade);
}
