// The sample game folder through the client's own loaders: the create step reads every table
// without an error report, the village map loads with its tiles, field objects and gate, and every
// character kind has its standing and walking pictures in the eight directions; and the program's
// whole start there, up to the login screen, asks for no error box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NSprFile.h"
#include "NLib/NTextMgr.h"
#include "client/StartUp.h"
#include "client/cltClient.h"
#include "client/frame/LoadingWindow.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltHeroImage.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltTileSetManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharAnimationManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"
#include "dialogs/menus/exit/CNExitConfirmDlg.h"
#include "dialogs/menus/exit/CNExitDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/SampleGameFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const auto& r : platform::TakeRecordedErrors()) {
        const std::string line = r.caption + "|" + r.text;
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    }
    return out;
}

class SampleFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        g_clClientSettings.bFullScreen = false;
        testsupport::RegisterRecordingDialogs();
        testsupport::WriteSampleGameFolder();
        platform::TakeRecordedErrors();
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_English;
        client->siScreenMode = 2;
    }
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = saved;
        g_LoadingWindow.Reset();
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
    std::unique_ptr<cltClient> client;
};

TEST_F(SampleFolderTest, TheCreateStepAndTheVillageMapLoadWithoutAReport) {
    ASSERT_TRUE(client->Create());
    EXPECT_EQ(Reports(), std::vector<std::string>{});

    cltMapManager* maps = MainManager<cltMapManager>(client.get());
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(maps->GetMapInfo(1), nullptr);
    ASSERT_EQ(maps->LoadMapByIndex(client.get(), 1, 0), 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    const cltMapCommon* map = maps->GetMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetWidth(), 64);
    EXPECT_EQ(map->GetHeight(), 64);
    // the square in the middle is open ground, a house blocks its tiles, the gate stands at the
    // north road's end
    EXPECT_EQ(map->GetCollisionWord(33, 33), BLOCK_LAND);
    EXPECT_EQ(map->GetFieldObjectAt(23, 23), 902);
    EXPECT_NE(map->GetCollisionWord(23, 23) & BLOCK_NORMAL, 0u);
    EXPECT_EQ(map->GetFieldObjectAt(33, 3), 900);
    EXPECT_EQ(map->GetFieldObjectValue(33, 3), 1);

    // the minimap's picture of it, as wide against its height as the map's view
    CSprFile minimap;
    ASSERT_TRUE(minimap.LoadFile("map/Village/Village.Spr", PIXELFORMAT_565));
    EXPECT_EQ(minimap.GetXSize(), 2 * minimap.GetYSize());
    EXPECT_EQ(minimap.GetXSize(), 4 * 64);

    // every tile the map names has its picture
    cltTileSetManager* sets = MainManager<cltTileSetManager>(client.get());
    ASSERT_NE(sets, nullptr);
    const cltTileSet* ground = sets->GetTileSetOfUnique(1);
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(ground->IsImageLoaded());
    const cltTileLayer* cells = map->GetTileLayer(0);
    for (SI32 y = 0; y < 64; ++y)
        for (SI32 x = 0; x < 64; ++x)
            ASSERT_LT(cells->GetField0(x, y), ground->GetImage(cells->GetField1(x, y))->GetFrameNum()) << x << "," << y;
}

// What the player holds or can buy in the sample world explains itself without a missing text: a
// stack, a salve and a herb, shoes, the starting gear and the shop's goods, each also in use since
// its first day.
TEST_F(SampleFolderTest, TheSampleItemsExplainThemselvesWithTheirTexts) {
    ASSERT_TRUE(client->Create());
    Reports();
    cltItemManager* items = MainManager<cltItemManager>(client.get());
    ASSERT_NE(items, nullptr);
    std::vector<int> uniques = {2400, testsupport::kSampleGearSword, testsupport::kSampleGearArmour};
    uniques.insert(uniques.end(), std::begin(testsupport::kSampleShopGoods), std::end(testsupport::kSampleShopGoods));
    for (const int unique : uniques) {
        for (const bool started : {false, true}) {
            cltItem item;
            std::memset(static_cast<void*>(&item), 0, sizeof item);
            item.siUnique = static_cast<SI16>(unique);
            item.siItemNum = 5;
            if (started) {
                item.uiDateYear = 26;
                item.uiDateMonth = 1;
                item.uiDateDay = 1;
            }
            std::vector<char> text(1024, 0);
            EXPECT_EQ(items->GetExplain(&item, text, 0, false, false, 0, true), 1) << unique;
            EXPECT_NE(std::string(text.data()), "") << unique;
            EXPECT_EQ(Reports(), std::vector<std::string>{}) << unique << (started ? " in use" : "");
        }
    }
    // the waiting woman's goods as the shop makes them, with the values their rows give (the cloak's
    // bonuses among them)
    cltNPCItemList* shop = MainManager<cltNPCItemList>(client.get());
    ASSERT_NE(shop, nullptr);
    shop->MakeItems(100);
    Reports();  // the goods of the other merchants, which the sample does not carry
    const cltNPCItemEntry* goods = shop->FindEntry(testsupport::kSampleShopKind);
    ASSERT_NE(goods, nullptr);
    int made = 0;
    for (const cltNPCPreparedItem& g : goods->clItem) {
        if (g.clItem.siUnique <= 0) continue;
        ++made;
        std::vector<char> text(1024, 0);
        EXPECT_EQ(items->GetExplain(&g.clItem, text, 0, false, false, 0, true), 1) << g.clItem.siUnique;
        EXPECT_EQ(Reports(), std::vector<std::string>{}) << g.clItem.siUnique << " as the shop makes it";
    }
    EXPECT_EQ(made, 3);
}

// The texts are written as UTF-16 from the UTF-8 table, and each edition reads its column in its
// own code page: the Korean unit words in code page 949, the road's texts in English everywhere.
TEST_F(SampleFolderTest, TheKoreanColumnReadsInTheKoreanCodePage) {
    struct sCase {
        UI32 area;
        const char* unit;  // text 5670
    } cases[] = {{ConstServiceArea_Korea, "\xB8\xB8"}, {ConstServiceArea_English, "ten thousand"}};
    for (const sCase& c : cases) {
        client->uiServiceArea = c.area;
        client->LoadTexts();
        EXPECT_STREQ(GetTxtFromMgr(5670), c.unit) << c.area;
        EXPECT_STREQ(GetTxtFromMgr(5678), "Equipment") << c.area;
    }
}

// Every text of the sample's own tables reads as words, not as its marker, and the make window's rate
// line takes the real number and the '%' the item explanation gives it, each explanation line ending its line.
TEST_F(SampleFolderTest, TheSampleTextsAreWordsAndTheirFormatsFill) {
    client->LoadTexts();
    int texts = 0;
    for (const char* fixture : {"client/SampleTexts.txt", "client/SampleWindowTexts.txt"}) {
        std::istringstream table(testsupport::ReadFixture(fixture));
        std::string line;
        std::getline(table, line);  // the header
        while (std::getline(table, line)) {
            const std::string id = line.substr(0, line.find('\t'));
            if (id.empty()) continue;
            ++texts;
            EXPECT_STRNE(GetTxtFromMgr(std::stoi(id)), ("T" + id).c_str()) << fixture << " " << id;
        }
    }
    EXPECT_GT(texts, 300);
    char rate[64] = {};
    ASSERT_TRUE(FormatDataText(rate, sizeof rate, GetTxtFromMgr(3526), {42.5, '%'}));
    EXPECT_STREQ(rate, "Success rate 42.5%\r\n");
    // the item explanation appends these as lines, so each carries its own line end
    for (int id : {805, 3514, 3515, 3520, 3524, 3525, 3526, 3528, 3529, 5901, 6028, 6201, 7013}) {
        const std::string line = GetTxtFromMgr(id);
        EXPECT_TRUE(line.size() > 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) << id << " reads " << line;
    }
    char letters[8] = {};
    for (int i = 0; i < 8; ++i) letters[i] = GetTxtFromMgr(2998 + i)[0];
    EXPECT_STREQ(std::string(letters, 8).c_str(), "OAKRIDGE");
}

// The select's three cards (at 218, 450 and 682 in the panel) and their buttons keep inside the
// panel, clear of its edge.
TEST_F(SampleFolderTest, TheSelectCardsLieInsideTheirPanel) {
    CInterfaceFactory factory;
    ASSERT_TRUE(factory.LoadFile("NInterface/Data/DLG_NSelectChar.ddf"));
    const sDdfEntry* panel = factory.GetEntry(factory.FindEntry("dialog_NSelectChar"));
    ASSERT_NE(panel, nullptr);
    CSprFile back;
    ASSERT_TRUE(back.LoadFile("Interface/CharSelect/CharBack.SPR", PIXELFORMAT_565));
    EXPECT_LE(682 + back.GetXSize(), panel->siWidth - 8);
    const sDdfEntry* third = factory.GetEntry(factory.FindEntry("button_CharSlot3"));
    ASSERT_NE(third, nullptr);
    EXPECT_LE(third->siX + third->siWidth, panel->siWidth - 8);
}

// The buttons of the windows laid out in rows (the friend list, the quest status, the character
// window) are wide enough for their words at six pixels a letter.
TEST_F(SampleFolderTest, TheRowLaidButtonsHoldTheirWords) {
    for (const char* layout : {"NInterface/Data/DLG_NNewFriend.ddf",
                               "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf"}) {
        CInterfaceFactory factory;
        ASSERT_TRUE(factory.LoadFile(layout)) << layout;
        int buttons = 0;
        for (SI32 i = 0; i < factory.GetEntryCount(); ++i) {
            const sDdfEntry* e = factory.GetEntry(i);
            if (e->siKind != DDF_KIND_BUTTON) continue;
            ++buttons;
            EXPECT_GE(e->siWidth, 6 * static_cast<SI32>(std::strlen(e->szText))) << layout << " " << e->szName;
        }
        EXPECT_GT(buttons, 3) << layout;
    }
}

// The character page's health words ("You are well fed." and what follows) get a box of lines
// across the page, in both page layouts.
TEST_F(SampleFolderTest, TheHealthExplanationHasRoomForItsLines) {
    for (const char* layout : {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf",
                               "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf"}) {
        CInterfaceFactory factory;
        ASSERT_TRUE(factory.LoadFile(layout)) << layout;
        const sDdfEntry* box = factory.GetEntry(factory.FindEntry("editbox_health_explain"));
        ASSERT_NE(box, nullptr) << layout;
        EXPECT_TRUE(box->bMultiLine) << layout;
        EXPECT_GE(box->siHeight, 3 * 14) << layout;
        EXPECT_GE(box->siWidth, 300) << layout;
    }
}

// Each of the character page's number boxes has its caption in words on its row, left of it.
TEST_F(SampleFolderTest, TheCharacterPageNamesEachNumber) {
    for (const char* layout : {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf",
                               "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf"}) {
        CInterfaceFactory factory;
        ASSERT_TRUE(factory.LoadFile(layout)) << layout;
        for (const char* key : {"strength", "dex", "magic", "life2", "hand", "luk", "bonus"}) {
            const sDdfEntry* box = factory.GetEntry(factory.FindEntry((std::string("editbox_") + key).c_str()));
            const sDdfEntry* caption = factory.GetEntry(factory.FindEntry((std::string("statictext_") + key).c_str()));
            ASSERT_NE(box, nullptr) << layout << " " << key;
            ASSERT_NE(caption, nullptr) << layout << " " << key;
            EXPECT_STRNE(caption->szText, "") << layout << " " << key;
            EXPECT_EQ(caption->siY, box->siY) << layout << " " << key;
            EXPECT_LE(caption->siX + caption->siWidth, box->siX) << layout << " " << key;
        }
    }
}

TEST_F(SampleFolderTest, EveryKindStandsAndWalksInTheEightDirections) {
    ASSERT_TRUE(client->Create());
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client.get());
    ASSERT_NE(kinds, nullptr);
    for (SI32 kind : {5, 6, 7, 8, 30, testsupport::kSampleShopKind, testsupport::kSampleQuestGiverKind}) {
        SCOPED_TRACE(kind);
        const cltKindInfo* info = kinds->GetKindInfo(kind);
        ASSERT_NE(info, nullptr);
        const bool hero = kind >= 5 && kind <= 8;
        EXPECT_EQ(info->IsAtb(ATB_MONSTER), kind == 30);
        EXPECT_EQ(info->IsAtb(ATB_HERO), hero);
        EXPECT_GT(info->GetMoveSpeed(), 0);
        if (hero) {
            // a hero's balloon ends above the head, whose top is the 166th of the composed box's 240
            // rows: the balloon's foot is the box's bottom less the body share, the feet and 20
            const SI32 balloonFoot = 240 - 240 * info->GetHitBoxWidth() / 100 - info->GetHitBoxBottom() - 20;
            EXPECT_LE(balloonFoot, 165);
            EXPECT_GE(balloonFoot, 150);
        }
        // and falls when killed (a kind without its dying reports every frame of the fall)
        for (SI32 ani : {ANITYPE_WAIT0, ANITYPE_MOVE, ANITYPE_DYING}) {
            auto& animations = const_cast<cltCharAnimationManager&>(info->clCharAniManager);
            ASSERT_NE(animations.GetAnimation(ani), nullptr);
            const SI32 state[3] = {};
            for (SI32 direction : {1, 4, 5, 16, 20, 64, 65, 80})
                for (SI32 step = 0; step < 4; ++step) {
                    cltCharDrawImage out;
                    ASSERT_TRUE(animations.DecideDrawImg(ani, direction, step, state, 0, &out));
                    ASSERT_NE(out.pclImage, nullptr);
                    ASSERT_TRUE(out.pclImage->IsLoaded());
                    EXPECT_LT(out.siFrame, out.pclImage->GetFrameNum());
                }
        }
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// The heroes are composed from their parts: every hero kind stands, walks, swings and falls in the
// eight directions with its body and head (the fallen one a whole picture), and the sample gear's
// codes name pictures of their own: the armour takes the body's place, the sword and the cloak are
// drawn beside it.
TEST_F(SampleFolderTest, TheHeroesAreComposedInEveryDirectionAndShowTheSampleGear) {
    ASSERT_TRUE(client->Create());
    CHeroSprCache* cache = MainManager<CHeroSprCache>(client.get());
    const cltItemManager* items = MainManager<cltItemManager>(client.get());
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(items, nullptr);
    testsupport::RecordingGraphics drawn;
    // the files of the parts drawn, each frame inside its picture
    auto parts = [&] {
        std::vector<std::string> out;
        for (const sSprDrawRecord& r : drawn.Records())
            for (NListNode* n = cache->GetUsedList()->GetFirst(); n; n = n->GetNext()) {
                const auto* e = static_cast<const CHeroSprEntry*>(n);
                if (r.image != &e->m_SprObj) continue;
                EXPECT_LT(r.frame, e->m_SprObj.GetFrameNum()) << e->szPath;
                out.push_back(std::string(e->szPath).substr(std::strlen("CCD\\ImageData\\")));
            }
        drawn.Clear();
        return out;
    };
    constexpr SI16 kSwing = 0, kWalk = 5, kStand = 6, kFall = 8;
    const char* const bases[] = {"TP1", "TP2", "TP3", "TP4"};
    for (SI32 kind = 5; kind <= 8; ++kind) {
        const std::string base = bases[kind - 5];
        cltHeroImage hero(PROGRAMMODE_CLIENT);
        hero.SetParts(kind, "KOR01", "KOR01", "KOR01");
        for (SI16 action : {kSwing, kWalk, kStand, kFall})
            for (SI8 direction = 0; direction < 8; ++direction)
                for (SI16 frame = 0; frame < 4; ++frame) {
                    SCOPED_TRACE(testing::Message() << kind << " " << action << " " << int{direction} << " " << frame);
                    hero.Draw(action, direction, frame, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                    const char* code = action == kSwing ? "1HSU" : action == kWalk ? "MOVU" : "WT1U";
                    const std::vector<std::string> want =
                        action == kFall ? std::vector<std::string>{"KOR01TOR" + base + "DTHU.Spr"}
                                        : std::vector<std::string>{"KOR01TOR" + base + code + ".Spr",
                                                                   "KOR01HED" + base + code + ".Spr"};
                    EXPECT_EQ(parts(), want);
                }
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});

    const char* sword = items->GetItemHeroCode(testsupport::kSampleGearSword);
    const char* armour = items->GetItemHeroCode(testsupport::kSampleGearArmour);
    const char* cloak = items->GetItemHeroCode(testsupport::kSampleShopCloak);
    const char* shortSword = items->GetItemHeroCode(testsupport::kSampleShopSword);
    ASSERT_TRUE(sword && armour && cloak && shortSword);
    for (const char* weapon : {sword, shortSword}) {
        cltHeroImage hero(PROGRAMMODE_CLIENT);
        hero.SetParts(6, "KOR01", armour, weapon, cloak);
        for (SI8 direction : {0, 4, 6}) {
            hero.Draw(kStand, direction, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            std::vector<std::string> want = {std::string(cloak) + "ACCTP1WT1U.Spr", std::string(armour) + "TORTP1WT1U.Spr",
                                             "KOR01HEDTP2WT1U.Spr", std::string(weapon) + "RHDTP1WT1U.Spr"};
            // seen from behind the sword goes first and the cloak last
            if (direction == 4) std::swap(want.front(), want.back());
            EXPECT_EQ(parts(), want) << int{direction};
        }
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// The elder by the well gives the first quest type, whose one quest the player sees in words: a hunt
// of two raccoons, found by the kinds' constant names as their code texts, with its reward.
TEST_F(SampleFolderTest, TheElderGivesTheHuntOfTwoRaccoonsInWords) {
    constexpr SI32 kHuntType = 1;  // the first quest type, the hunts
    ASSERT_TRUE(client->Create());
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client.get());
    cltQuestManager* quests = MainManager<cltQuestManager>(client.get());
    ASSERT_TRUE(kinds && quests);
    for (const auto& [code, kind] : std::vector<std::pair<const char*, SI32>>{
             {"KIND_RACCOON", 30}, {"KIND_HERO1", 5}, {"KIND_WAITINGMAN", testsupport::kSampleQuestGiverKind}})
        EXPECT_EQ(kinds->FindKindFromCode(code), kind) << code;
    EXPECT_STREQ(kinds->GetName(testsupport::kSampleQuestGiverKind), "Elder");
    EXPECT_EQ(quests->GetQuestTypeOfNPC(testsupport::kSampleQuestGiverKind), kHuntType);
    EXPECT_EQ(quests->GetQuestNPCKind(kHuntType), testsupport::kSampleQuestGiverKind);

    const cltQuestInfo* hunt = quests->GetQuestInfo(testsupport::kSampleHuntQuest);
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->siQuestType, kHuntType);
    EXPECT_STREQ(hunt->szTitle, "The raccoon hunt");
    const cltQuestClearCondition& cond = hunt->clCommon.clClearCond;
    EXPECT_EQ(std::make_tuple(cond.siKind, cond.siPara1, cond.siPara2),
              std::make_tuple(SI16{3}, SI32{30}, SI32{testsupport::kSampleHuntCount}));
    for (SI32 stage : {10, 20, 40}) {
        const char* text = quests->GetQuestText(testsupport::kSampleHuntQuest, stage);
        ASSERT_NE(text, nullptr);
        EXPECT_GT(std::strlen(text), 20u) << stage;
        EXPECT_EQ(std::strstr(text, "NoText"), nullptr) << stage;
    }
    char reward[1024] = {};
    ASSERT_TRUE(GetQuestRewardText(hunt->clCommon.clReward, reward, sizeof reward));
    for (const char* line : {"Exp 5", "10 money", "Fame 2"}) EXPECT_NE(std::strstr(reward, line), nullptr) << reward;
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// Closing the window opens them: each must come from its layout, with its captions and its close
// button, and the exit window's picture must be there.
TEST_F(SampleFolderTest, TheExitWindowsBuildFromTheirLayoutsWithCloseButtons) {
    ASSERT_TRUE(client->Create());
    platform::TakeRecordedErrors();
    CNExitConfirmDlg confirm;
    confirm.Create();
    ASSERT_NE(confirm.GetExitButton(), nullptr);
    EXPECT_STREQ(confirm.GetExitButton()->GetText(), "Exit");
    EXPECT_STREQ(confirm.GetCancelButton()->GetText(), "Cancel");
    EXPECT_NE(confirm.GetCloseButton(), nullptr);

    client->SetGameState(GAMESTATE_IN_GAME);  // in the game the exit window stays
    CNExitDlg exit;
    exit.Create();
    ASSERT_NE(exit.GetButton(CNExitDlg::ID_EXIT), nullptr);
    EXPECT_STREQ(exit.GetButton(CNExitDlg::ID_EXIT)->GetText(), "Exit");
    EXPECT_NE(exit.GetCloseButton(), nullptr);
    ASSERT_NE(exit.GetPicture(), nullptr);
    CSprFile picture;
    ASSERT_TRUE(picture.LoadFile(exit.GetPicture()->m_szImageFile, PIXELFORMAT_565));
    EXPECT_EQ(picture.GetXSize(), 300);
    EXPECT_EQ(picture.GetYSize(), 300);
    // the window on a frame, each button on its three pieces in each of its four states
    EXPECT_NE(std::string(exit.m_szFrameSprite), "");
    for (SI16 id = CNExitDlg::ID_ITEMMALL; id <= CNExitDlg::ID_HOMEPAGE; ++id) {
        const CButton* button = exit.GetButton(id);
        ASSERT_NE(button, nullptr) << id;
        CSprFile frames;
        ASSERT_TRUE(frames.LoadFile(button->m_szImageFile, PIXELFORMAT_565)) << id;
        EXPECT_GE(frames.GetFrameNum(), button->m_siImageFrame + 12) << id;
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// After the confirmation's exit in the game the countdown box stands for 20 seconds: its title, text
// and button say what it waits for, on its sliced frame, box and button pictures.
TEST_F(SampleFolderTest, TheExitCountdownSaysWhatItWaitsFor) {
    ASSERT_TRUE(client->Create());
    platform::TakeRecordedErrors();
    CNNoticeBoxDlg box;
    box.Create();
    box.Open(3);
    EXPECT_STREQ(box.m_szTitle, "Leaving the game");
    EXPECT_STREQ(box.GetBody()->GetText(),
                 "The game closes in 20 seconds, and the server saves your character as you leave.");
    EXPECT_STREQ(box.GetOk()->GetText(), "Leave now");
    // the frame's nine pieces from its first frame on
    const std::pair<const char*, SI32> pictures[] = {
        {box.m_szFrameSprite, box.m_siFrameImage + 9}, {box.GetBody()->m_szImageFile, 9}, {box.GetOk()->m_szImageFile, 3}};
    for (const auto& [file, pieces] : pictures) {
        CSprFile picture;
        ASSERT_TRUE(picture.LoadFile(file, PIXELFORMAT_565)) << file;
        EXPECT_GE(picture.GetFrameNum(), pieces) << file;
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// The world list on its filled panel shows the chosen world as the front server describes it: its
// picture, its words and its figures in the words of each crowd band, and each row's state on its
// own labelled picture.
TEST_F(SampleFolderTest, TheWorldListShowsTheChosenWorldsPictureWordsAndFigures) {
    ASSERT_TRUE(client->Create());
    platform::TakeRecordedErrors();
    sWorldInfo world{};
    world.uiWorldNo = 1;
    world.uiWorldKey = 1;
    std::snprintf(world.szName, sizeof world.szName, "World1");
    world.stStatus.uiPicture = 1;
    std::snprintf(world.szTitle, sizeof world.szTitle, "Oakridge");
    std::snprintf(world.szExplain, sizeof world.szExplain, "A village by a meadow.");
    world.siInfoA = 3;
    world.siInfoB = 1000;
    client->clWorldList.SetRecord(1, world);
    CNSelectWorldListDlg list;
    list.Create();
    list.Show();
    EXPECT_STREQ(list.GetExplainBox()->GetText(), "A village by a meadow.");
    EXPECT_STREQ(list.GetInfoBox()->GetText(), "Oakridge: quiet. 3 players on it now, 1000 at most.");
    for (SI32 crowd : {5000001, 2000001, 1000001, 500001}) {
        list.SetServerInfo("Oakridge", crowd, 3, 1000);
        const std::string info = list.GetInfoBox()->GetText();
        EXPECT_EQ(info.rfind("Oakridge: ", 0), 0u) << crowd << " reads " << info;
        EXPECT_NE(info.find("3 players on it now, 1000 at most."), std::string::npos) << crowd << " reads " << info;
    }
    EXPECT_TRUE(list.m_bFrameFlag && list.m_siPieces == 9) << "the panel is a whole picture";
    CSprFile picture;
    ASSERT_TRUE(picture.LoadFile(list.GetPicture()->m_szImageFile, PIXELFORMAT_565));
    EXPECT_EQ(picture.GetXSize(), list.GetPicture()->m_siWidth);
    EXPECT_EQ(picture.GetYSize(), list.GetPicture()->m_siHeight);
    EXPECT_GE(picture.GetFrameNum(), world.stStatus.uiPicture);
    CIconButton* row = list.GetRowButton(0);
    ASSERT_TRUE(row && row->IsShown());
    EXPECT_STREQ(row->GetText(), "[ World1 ]");
    CSprFile states;
    ASSERT_TRUE(states.LoadFile(row->GetIconFile(), PIXELFORMAT_565));
    EXPECT_EQ(states.GetFrameNum(), 4);  // open, busy, full, closed
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// A window of the program's start that ends its loop once a pass has drawn the login screen, and
// keeps the boxes it was asked to show.
class LoginScreenWindow : public platform::NullWindow {
public:
    LoginScreenWindow(const platform::WindowDesc& desc, std::vector<std::string>* boxes)
        : NullWindow(desc), m_boxes(boxes) {}
    ~LoginScreenWindow() override {
        for (const Box& b : Boxes()) m_boxes->push_back(b.caption + "|" + b.text);
    }
    bool PollInput(platform::UiMsg& msg) override {
        if (cltClient* c = ClientObject(); c && c->GetGameState() == GAMESTATE_LOGIN) {
            reachedLogin = true;
            msg = platform::UiMsg{platform::WM_QUIT, 0, 0};
            return true;
        }
        return NullWindow::PollInput(msg);
    }
    static inline bool reachedLogin = false;

private:
    std::vector<std::string>* m_boxes;
};

// The texts, the hunting areas and every other file the dialogs made at the start read are there:
// a missing one would be a blocking box before the window shows.
TEST(SampleFolderStart, TheProgramReachesTheLoginScreenWithoutAnErrorBox) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    testsupport::ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.Path()};
    testsupport::ScopedEnv config{"XDG_CONFIG_HOME", dir.Path() + "/config"};
    const sClientSettings saved = g_clClientSettings;
    testsupport::WriteSampleGameFolder();
    RegisterClientProgram();
    platform::Desktop::SetFakeSize(1280, 1024);
    std::vector<std::string> boxes;
    LoginScreenWindow::reachedLogin = false;
    sStartupOptions options;
    options.createWindow = [&boxes](const platform::WindowDesc& desc, std::string*) -> std::unique_ptr<platform::Window> {
        return std::make_unique<LoginScreenWindow>(desc, &boxes);
    };
    EXPECT_EQ(RunClientProgram(0, nullptr, options), 0);
    platform::Desktop::ClearFakeSize();
    DialogClasses().ResetToDefaults();
    g_clClientSettings = saved;
    platform::TakeRecordedErrors();
    EXPECT_TRUE(LoginScreenWindow::reachedLogin);
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// Every test that plays in the folder writes it: its pictures (the items, the portraits, the windows'
// frames, one byte a pixel) are what it may grow by, not copies of them.
TEST_F(SampleFolderTest, TheFolderStaysSmall) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 10u * 1024 * 1024);
}

}  // namespace
