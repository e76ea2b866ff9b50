// The name tag's text and its rebuild throttle, and the rank mark's number and plate.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/DrawCharName.h"
#include "platform/TextCanvas.h"
#include "tests/common/characters/ClientCharTestSupport.h"
#include "tests/support/FakeNamingQuestQueries.h"
#include "tests/support/FakeVillageQueries.h"

namespace {

using namespace clienttest;
using chartest::KIND_HERO;
using chartest::KIND_WOLF;

// Fixture for a client whose frame counter, pointed character and text table are set by the test.
// Tags are built through MakeNameText, which answers true when it laid the tag again and false
// when it left the tag as it was.
class NameTagTest : public ClientCharTest {
protected:
    void SetUp() override {
        ClientCharTest::SetUp();
        platform::InstallTextBackend(nullptr);
        names = std::make_unique<CDrawCharNameSurface>();
        core.pclNameSurface = names.get();
        // The hook reads the field at call time, so a test moves the cursor by assigning pointed;
        // 0 stands for no character under it.
        core.getPointedCharId = [this] { return pointed; };
        g_clTextMgr.Init();
        // Text 6540 ends a guild leader's line: with a guild named Wolves the tag reads "Wolves
        // Leader".
        const std::string texts = testsupport::TableBytes("6540\tLeader\n6541\tSecond\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // A person whose siHomeVillage is 3 gets North in front of the bracketed name.
        villages->AddVillage(3, "North", 0, 0, 0, 0, false, false);
    }
    cltCharClient* Person(SI32 id = 60, SI32 unique = 100) {
        cltCharClient* c = Client(id);
        // MarkOfHelmet calls this several times within one test, so a character left under the id
        // is deleted before Place puts a new one there.
        if (cm->IsValidCharId(id)) cm->DeleteChar(id);
        Place(id, unique, KIND_HERO);
        c->GetPersonInfo()->clBI.clPerson.SetName("Ann");  // the set-up clears a person's name
        return c;
    }
    // The frame counters at which the tag was rebuilt, stepping one frame at a time.
    std::vector<SI32> Rebuilds(cltCharClient* c, SI32 frames) {
        std::vector<SI32> out;
        for (SI32 i = 0; i < frames; ++i) {
            // The counter moves before the build and is never set back, so results are frames
            // since 1000 and run on between calls: after a run of 60 frames, the next run begins
            // at 61.
            main->uiFrame++;
            if (c->MakeNameText(nullptr)) out.push_back(static_cast<SI32>(main->uiFrame) - 1000);
        }
        return out;
    }

    std::unique_ptr<CDrawCharNameSurface> names;
    cltVillageManager* villages = nullptr;
    SI32 pointed = 0;
};

// Sixty frames without the cursor build nothing. The first pointed frame, 61, builds the tag, and
// the 59 frames after it leave it alone, so a plain monster has no periodic rebuild.
TEST_F(NameTagTest, AMonstersTagIsBuiltOnceWhenTheCursorFirstRestsOnIt) {
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    EXPECT_TRUE(Rebuilds(c, 60).empty());
    pointed = 60;
    EXPECT_EQ(Rebuilds(c, 60), (std::vector<SI32>{61}));
    EXPECT_STREQ(c->szNameText, "Lv1 \r\n[Someone]");
    EXPECT_TRUE(c->pclNameTag->IsRendered());
}

// The same wolf kind becomes a summon through the identity passed to Place, and that alone turns
// the single build into a periodic one. Without the cursor a summon's tag is not rebuilt at all,
// unlike a person's.
TEST_F(NameTagTest, ASummonsTagIsRebuiltEveryTwentyFramesUnderTheCursor) {
    sCharIdentity summon;
    summon.uiIdentity = IDENTITY_SUMMON;
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF, 10, 10, &summon);
    pointed = 60;
    EXPECT_EQ(Rebuilds(c, 60), (std::vector<SI32>{1, 21, 41}));
    pointed = 0;
    EXPECT_TRUE(Rebuilds(c, 40).empty());
    // renamed under the cursor, the tag is laid again with the new name
    pointed = 60;
    // The last build was at frame 41 and the counter stands at 100, so the tag is well past its
    // twenty frames when SetNamePlate runs. The test makes no MakeNameText call here: SetNamePlate
    // itself lays the text.
    main->uiFrame += 20;
    c->SetNamePlate("Rex");
    EXPECT_STREQ(c->GetName(), "Rex");
    EXPECT_NE(std::string(c->szNameText).find("[Rex]"), std::string::npos) << c->szNameText;
}

// The wait is measured from the last rebuild and not from when the cursor arrives. The last one
// away from the cursor is at 81; pointing starts at frame 91, so the next come at 81 + 20 = 101
// and at 121, while 141 lies past the 50 frames.
TEST_F(NameTagTest, APersonsTagIsRebuiltEveryTwentyFramesUnderTheCursorElseEveryForty) {
    cltCharClient* c = Person();
    EXPECT_EQ(Rebuilds(c, 90), (std::vector<SI32>{1, 41, 81}));
    pointed = 60;
    EXPECT_EQ(Rebuilds(c, 50), (std::vector<SI32>{101, 121}));
}

TEST_F(NameTagTest, TheTagTextsOfPersons) {
    cltCharClient* c = Person();
    cltPersonInfo& p = *c->GetPersonInfo();
    p.clBI.siHomeVillage = 3;
    struct Case {
        UI8 gm;
        // The part before the line break is empty here because there is no post, and no level
        // shows away from the cursor. State 2 adds [HIDE] and keeps the village, while state 1
        // drops the village.
        const char* text;
    } cases[] = {{0, "\r\nNorth[Ann]"}, {2, "\r\n[HIDE]North[Ann]"}, {1, "\r\n[Ann]"}};
    for (const Case& k : cases) {
        p.clBI.uiValue215 = k.gm;
        // Forty frames is the longest wait a person's tag has, so a step of 40 makes the next call
        // rebuild whether or not the cursor rests on the character.
        main->uiFrame += 40;
        ASSERT_TRUE(c->MakeNameText(nullptr));
        EXPECT_STREQ(c->szNameText, k.text) << static_cast<int>(k.gm);
    }
    p.clBI.uiValue215 = 0;
    // the government post leads the tag and is no GM state: the ruler's home village still shows
    testsupport::FakeVillageQueries posts;
    posts.getRankNameText = [](SI32 post, char* buffer, SI32 size) {
        // For a post other than 1 the test short-circuits, so the buffer stays unwritten and the
        // answer is false.
        return post == 1 && std::snprintf(buffer, static_cast<size_t>(size), "Ruler") > 0;
    };
    p.clBI.uiGRank = 1;
    main->uiFrame += 40;
    ASSERT_TRUE(c->MakeNameText(nullptr));
    EXPECT_STREQ(c->szNameText, "Ruler\r\nNorth[Ann]");
    p.clBI.uiGRank = 0;
    // under the cursor the level shows; a guild leader's line follows
    p.clIP.clCommon.siLevel = 12;
    // The post was set back to 0 above, so the first line holds the level alone, with its trailing
    // space, and the guild becomes a third line.
    p.clBI.clGuild.Set(1, 3, 9, "Wolves", 1, 0, 1, 0);
    pointed = 60;
    main->uiFrame += 40;
    ASSERT_TRUE(c->MakeNameText(nullptr));
    EXPECT_STREQ(c->szNameText, "Lv12 \r\nNorth[Ann]\r\nWolves Leader");
    // a naming title takes the place of the post, village and guild lines
    testsupport::FakeNamingQuestQueries naming;
    naming.getLevelInfo = [](SI32 type, SI32 level, cltNamingLevelInfo* info) {
        info->szTitle = "Hunter";
        return type == 2 && level == 3;
    };
    // Naming type 2 at level 3 is the one pair the fake accepts. The guild and home village are
    // still set, so their absence from the text shows that the title replaced them. The title
    // follows a lone carriage return, not the pair used elsewhere.
    p.clBI.clPair.Set(2, 3);
    main->uiFrame += 40;
    ASSERT_TRUE(c->MakeNameText(nullptr));
    EXPECT_STREQ(c->szNameText, "Lv12 [Ann]\rHunter");
}

TEST_F(NameTagTest, TheGameMastersDebugTextShowsFromLevelHundredUnlessTheOwnCharacterIsHidden) {
    cltCharClient* player = AddPlayer(7);
    cltCharClient* c = Person();
    // The expected suffix is computed from the character's own base power, so the test does not
    // depend on the figures of the hero kind.
    const std::string debug = "(100)" + std::to_string(c->clParam.GetBasePower());
    // Steps far enough for a rebuild, insists that one happened, and returns the new text; without
    // the step a stale tag could be compared.
    auto text = [&] {
        main->uiFrame += 40;
        EXPECT_TRUE(c->MakeNameText(nullptr));
        return std::string(c->szNameText);
    };
    player->SetGMLevel(99);
    EXPECT_EQ(text(), "\r\n[Ann]");
    player->SetGMLevel(100);
    EXPECT_EQ(text(), "\r\n[Ann]" + debug);
    // The level is still 100 here, so the hidden own character is what removes the debug text.
    core.isHideOwnChar = [] { return true; };
    EXPECT_EQ(text(), "\r\n[Ann]");
}

TEST_F(NameTagTest, HorsesAndTheGateKindsHaveNoTag) {
    // The gate kind is looked up by name in the value table. Entering the wolf's number under that
    // name makes an ordinary wolf count as a gate, and the pointed wolf that had a tag in the
    // earlier tests now gets none.
    MainManager<cltNameValueTable>(main)->Add("KIND_SANTAGATE", KIND_WOLF);
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    pointed = 60;
    EXPECT_TRUE(Rebuilds(c, 30).empty());
    Place(61, 3101, chartest::KIND_HORSE);
    pointed = 61;
    EXPECT_TRUE(Rebuilds(Client(61), 30).empty());
}

// ---- the rank mark ----

class RankMarkTest : public NameTagTest {
protected:
    void SetUp() override {
        NameTagTest::SetUp();
        items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // Pairs of item number and item type. 23470 and 23471 share type 2 on purpose: they show
        // that the first gets its mark by its number and not by its type.
        for (auto [unique, type] : {std::pair{23470, 2}, {23471, 2}, {23472, 7}, {23473, 4}, {23474, 1}}) {
            cltItem item;
            item.InitUnique(unique);
            ASSERT_GT(items->AddItemInfo(0, 0, "Helmet", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                         nullptr, false, 0),
                      0);
        }
        // the frame image: 48 x 18, two groups of three slices
        dir.Write("NInterface/Image/Image_48x18_00_000.SPR", SpriteBytes(6, 48, 18));
        // Just these three rows get a title and an image group. The title has 14 letters at 7
        // pixels, which makes 98. Group 2 begins at frame 3, after the three slices of group 1.
        for (SI32 n : {0, 42, 62}) {
            std::strcpy(RankMarkTable().clRankMark[n].szText, "ABCDEFGHIJKLMN");  // 98 pixels
            RankMarkTable().clRankMark[n].siGroup = 2;
        }
        platform::TakeRecordedErrors();
    }
    // Puts the item in equipment position 11, the helmet's, on a newly placed person and builds
    // the mark. The character stays under id 60, so the caller can read its width and image
    // afterwards.
    SI32 MarkOfHelmet(SI32 unique) {
        cltCharClient* c = Person();
        c->GetPersonInfo()->clCharItem.clItem[11].siUnique = unique;
        return c->MakeRankMarkEncBuffer();
    }
    cltItemManager* items = nullptr;
};

// The answer 0 is ambiguous: it is a valid table row and also means no mark. The width tells them
// apart, 240 for 23470 and 0 for 23471.
TEST_F(RankMarkTest, TheHelmetGivesTheMarkNumber) {
    EXPECT_EQ(MarkOfHelmet(23470), 0);  // its own rule, whatever its type
    EXPECT_EQ(Client(60)->siRankMarkWidth, 240);
    EXPECT_EQ(MarkOfHelmet(23471), 0);  // type 2: no mark
    EXPECT_EQ(Client(60)->siRankMarkWidth, 0);
    EXPECT_EQ(MarkOfHelmet(23472), 62);
    EXPECT_EQ(MarkOfHelmet(23473), 42);
    EXPECT_EQ(MarkOfHelmet(23474), 0);
    EXPECT_EQ(MarkOfHelmet(0), 0);
    EXPECT_EQ(MarkOfHelmet(29999), 0);  // an item the manager does not know
    EXPECT_EQ(Client(60)->siRankMarkWidth, 0);
}

TEST_F(RankMarkTest, AHundredPixelTitleGetsThreeCellsOnATwoHundredFortyPixelPlate) {
    cltCharClient* c = Person();
    c->GetPersonInfo()->clCharItem.clItem[11].siUnique = 23472;
    testsupport::RecordingGraphics rec;
    ASSERT_EQ(c->MakeRankMarkEncBuffer(), 62);
    std::vector<std::pair<SI32, SI32>> slices;  // frame, x
    for (const auto& d : rec.Of(eSprDraw::Spr)) slices.push_back({d.frame, d.x});
    // The title needs 98 / 48 rounded up, so 3 middle cells. With a left and a right end that is 5
    // slices of 48 pixels, at x 0 to 192, and a plate 240 wide.
    EXPECT_EQ(slices, (std::vector<std::pair<SI32, SI32>>{{3, 0}, {4, 48}, {4, 96}, {4, 144}, {5, 192}}));
    EXPECT_EQ(c->siRankMarkWidth, 240);
    EXPECT_EQ(c->siRankMarkHeight, 18);
    EXPECT_NE(c->pclRankMark, nullptr);
    EXPECT_GT(c->uiRankMarkLength, 0u);
    // a rebuild frees the old image first
    c->GetPersonInfo()->clCharItem.clItem[11].siUnique = 0;
    EXPECT_EQ(c->MakeRankMarkEncBuffer(), 0);
    EXPECT_EQ(c->pclRankMark, nullptr);
}

TEST_F(RankMarkTest, ANumberPastTheTableOrARowWithoutAGroupGivesNoMark) {
    // For a monster the mark number comes from its kind's layout and not from a helmet; 100 is
    // past the end of the table.
    kinds->GetKindInfo(KIND_WOLF)->siLayout[1] = 100;
    cltCharClient* c = Client(61);
    Place(61, 3100, KIND_WOLF);
    EXPECT_EQ(c->MakeRankMarkEncBuffer(), 0);
    EXPECT_EQ(c->siRankMarkWidth, 0);
    cm->DeleteChar(61);
    kinds->GetKindInfo(KIND_WOLF)->siLayout[1] = 5;  // a row with no image group
    Place(61, 3101, KIND_WOLF);
    EXPECT_EQ(c->MakeRankMarkEncBuffer(), 0);
    EXPECT_EQ(c->pclRankMark, nullptr);
    // Both cases are ordinary data without a mark, so nothing is reported, unlike a failed
    // surface.
    EXPECT_TRUE(chartest::TakeReports().empty());
}

TEST_F(RankMarkTest, ASurfaceFailureIsReportedAndLeavesNoMark) {
    // The replaced creator leaves the pointer empty and answers 0. Helmet 23472 gives mark 62 when
    // a surface can be made, so the 0 below comes from this failure.
    cltCharClient::s_pfnCreateOffScreen = [](std::unique_ptr<CSurface16>& s, SI32, SI32, UI16) {
        s.reset();
        return 0;
    };
    EXPECT_EQ(MarkOfHelmet(23472), 0);
    EXPECT_EQ(chartest::TakeReports(), (std::vector<std::string>{"sdfsd|CreateOffScreen Error, MakeRankMarkEncBuffer()"}));
    EXPECT_EQ(Client(60)->pclRankMark, nullptr);
}

}  // namespace
