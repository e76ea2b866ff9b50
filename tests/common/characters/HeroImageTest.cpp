// The hero-image composer: parts, the stance and riding rule, directions and frames, whole figures,
// the part layers with their effects, and the preview, drawn over a test-made CCD tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltHeroPartTable.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/common/characters/HeroImageFixture.h"
#include "tests/support/FakeSmokeEffects.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestMainObject.h"

namespace {

using namespace herotest;

// The wing images are the main object's global images 190 to 197.
class HeroMain : public testsupport::TestMainObject {
public:
    using testsupport::TestMainObject::TestMainObject;
    // An index outside 190 to 197 gives null, so a caller finds no other global image here. The
    // sprites belong to this object and their addresses are valid for as long as it lives.
    CSprFile* GetGlobalSpr(SI32 index) override {
        return index >= 190 && index <= 197 ? &wings[index - 190] : nullptr;
    }
    CSprFile wings[8];
};

// One recorded draw call in a form that can be compared and printed. The defaulted comparison
// covers every field, so a whole vector of draws can be checked in one EXPECT_EQ, order included.
struct Drawn {
    std::string what;  // the cache path, or "wings N"
    eSprDraw call;
    bool mirror;
    SI32 frame;
    SI32 x;
    SI32 y;
    bool operator==(const Drawn&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It finds it by argument lookup, so
// the operator has to stay in the same namespace as Drawn.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.what << (d.call == eSprDraw::Screen ? " screen" : " plain") << (d.mirror ? " mirrored" : "")
              << " frame " << d.frame << " at " << d.x << "," << d.y << "}";
}

// Takes the bare image name and adds the folder and the extension, since plain part images lie
// under CCD\ImageData.
Drawn Plain(std::string path, SI32 frame, SI32 x, SI32 y, bool mirror = false) {
    return {"CCD\\ImageData\\" + path + ".Spr", eSprDraw::Spr, mirror, frame, x, y};
}
// Takes the full path, because the effect images drawn this way lie in folders of their own.
Drawn Screen(std::string path, SI32 frame, SI32 x, SI32 y, bool mirror = false) {
    return {std::move(path), eSprDraw::Screen, mirror, frame, x, y};
}

// Holds the game folder, the main object, the hero image and the recorder. SetUp writes the common
// files but does not call Start, so that a test can add its own files before the tables are read.
// A .Min file changed after Start takes effect with the next LoadAll.
class HeroDraw : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        WriteTables(dir);
        // every action of base TP1 draws its helmet layer alone, image number = action
        for (SI32 a = 0; a < kActionCount; ++a) {
            // Layer 1 is the helmet and a 0 in a row draws nothing, so each draw gives one image
            // whose name tells which action was used.
            Min("TP1", a, a, FiveRows({1, 0, 0, 0, 0, 0, 0, 0}));
            // The sprite has 20 frames, enough for five direction rows of four frames each.
            Part(std::string("KOR01HEDTP1") + kActionCodes[a]);
        }
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // The action picks the file's name and the image number picks the action code in the names of
    // the images it draws. Min("TP1", 10, 0, ...) writes TP11HSR.Min, whose layers then draw
    // images ending in 1HSU.
    void Min(const std::string& base, SI32 action, SI32 image, std::vector<LayerRow> rows, SI32 frames = 4,
             SI32 baseType = 1, SI32 delay = 3) {
        MinSpec m;
        m.image = image;
        m.rows = std::move(rows);
        m.frames = frames;
        m.baseType = baseType;
        m.delay = delay;
        WriteMin(dir, base + kActionCodes[action] + ".Min", m);
    }
    // A loose image under CCD\ImageData.
    void Part(const std::string& name) { WriteSprite(dir, "CCD\\ImageData\\" + name + ".Spr"); }

    void Start(SI32 mode = PROGRAMMODE_CLIENT) {
        // The hero image goes before the main object, which holds the cache and the tables it
        // draws from. A second Start in one test thus begins with new objects and an empty report
        // list.
        hero.reset();
        main.reset();
        main = std::make_unique<HeroMain>(mode);
        const std::vector<UI8> bytes = SpriteBytes(40, 9);
        // 40 frames, so the frame numbers used in the tests exist in every wing image.
        for (CSprFile& w : main->wings) ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &w));
        // Reads the part tables and .Min files from the test folder, so they must have been
        // written by now.
        CreateHeroImageObjects(main.get());
        ASSERT_NE(MainManager<CHeroSprCache>(main), nullptr);
        hero = std::make_unique<cltHeroImage>(mode);
        // Drops whatever was reported while the objects were set up, so a test sees the reports of
        // its own draws alone.
        platform::TakeRecordedErrors();
    }

    // The client map in view, for the sparkles.
    cltMapClient* WithMap() {
        auto* maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(main->siProgramMode, 0, nullptr));
        // The folder must exist before SaveMap writes into it.
        dir.MakeDir("map/Test");
        // A temporary 40 by 40 map exists just to produce the file; the map the tests use is the
        // one the manager loads from it.
        cltMapClient(5, 0, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        EXPECT_NE(maps->LoadMapFile(5, 0, "map\\Test\\Test.Map", nullptr, nullptr, nullptr), nullptr);
        EXPECT_TRUE(maps->SetCurrentMap(5));
        // Gives null if the current map is not a client map, which the caller checks.
        return dynamic_cast<cltMapClient*>(maps->GetCurrentMap());
    }

    // Turns the recorded draws into comparable values and empties the recorder, so each call
    // returns what was drawn since the last one. Images are known by address: a wing by its place
    // in the main object, a part or effect by its entry in the cache.
    std::vector<Drawn> Take() {
        std::vector<Drawn> out;
        for (const sSprDrawRecord& r : rec.Records()) {
            std::string what = "?";
            for (SI32 i = 0; i < 8; ++i)
                if (r.image == &main->wings[i]) what = "wings " + std::to_string(190 + i);
            // The path is looked up now, not when the image was drawn, so an image whose entry has
            // left the used list stays "?". Take should therefore follow its draw directly.
            for (NListNode* n = MainManager<CHeroSprCache>(main)->GetUsedList()->GetFirst(); n; n = n->GetNext()) {
                auto* e = static_cast<CHeroSprEntry*>(n);
                if (r.image == &e->m_SprObj) what = e->szPath;
            }
            out.push_back({what, r.call, r.mirror, r.frame, r.x, r.y});
        }
        rec.Clear();
        return out;
    }
    // Draws with no effects.
    void DrawPlain(SI16 action, SI8 direction = 0, SI16 frame = 0, SI16 x = 0, SI16 y = 0) {
        // The nine zeros switch off the enchant flags, the wings and the horse items, which leaves
        // the part layers.
        hero->Draw(action, direction, frame, x, y, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The one helmet path drawn (TP1's helmet-only files), or "" when nothing or more was drawn.
    std::string HelmetAction() {
        // Empties the recorder through Take, so it can be asked once per draw.
        const std::vector<Drawn> d = Take();
        if (d.size() != 1) return "";
        // Cuts off the fixed start of the path and keeps the four letters of the action:
        // KOR01HEDTP12HGU.Spr gives 2HGU. This holds for the bare helmet on base TP1.
        return d[0].what.substr(std::string("CCD\\ImageData\\KOR01HEDTP1").size(), 4);
    }

    // Members are destroyed in reverse order: first the recorder, then the hero image, the main
    // object, the character and last the folder. Changing the order of these lines changes which
    // of them outlives the others.
    testsupport::TempGameFolder dir;
    std::unique_ptr<cltCharCommon> ownChar;  // the player's own character, outliving the table
    std::unique_ptr<HeroMain> main;
    std::unique_ptr<cltHeroImage> hero;
    testsupport::RecordingGraphics rec;
};

// The body code follows the kind, while the base code says whose layer files are used. Kinds 3 and
// 5 share TP1 and kinds 4 and 6 share TP2, but 7 and 8 have the bases TP3 and TP4.
TEST_F(HeroDraw, SetPartsGivesEachHeroKindItsBodyAndKeepsCodesUpperCase) {
    Start();
    struct Kind {
        SI32 kind;
        const char* body;
        const char* base;
        SI16 baseType;
    } kinds[] = {{1, "TP1", "TP1", 1}, {2, "TP2", "TP2", 2}, {3, "TP3", "TP1", 1}, {4, "TP4", "TP2", 2},
                 {5, "TP5", "TP1", 1}, {6, "TP6", "TP2", 2}, {7, "TP7", "TP3", 1}, {8, "TP8", "TP4", 2}};
    for (const Kind& k : kinds) {
        // The codes are given in lower and mixed case on purpose; the checks after the loop expect
        // them in upper case.
        hero->SetParts(k.kind, "hel01", "Dre36x", "bow01", "man01", "hrs01");
        EXPECT_EQ(hero->siKind, k.kind);
        EXPECT_STREQ(hero->szBodyCode, k.body);
        EXPECT_STREQ(hero->szBaseCode, k.base);
        EXPECT_EQ(hero->siBaseType, k.baseType);
    }
    EXPECT_STREQ(hero->szHelmetCode, "HEL01");
    EXPECT_STREQ(hero->szArmourCode, "DRE36");  // at most five characters
    EXPECT_STREQ(hero->szWeaponCode, "BOW01");
    // The mantle's first letter decides which of the two mantle slots it takes: M here, E for
    // EMN01.
    EXPECT_TRUE(hero->bMantleM && !hero->bMantleE && hero->bHorse);
    EXPECT_STREQ(hero->szMantleMCode, "MAN01");
    EXPECT_STREQ(hero->szHorseCode, "HRS01");

    // kind 9 changes the kind and the base type only
    hero->SetParts(9, "KOR01", "KOR01", "KOR01", nullptr, nullptr);
    EXPECT_EQ(hero->siKind, 9);
    EXPECT_EQ(hero->siBaseType, 9);
    EXPECT_STREQ(hero->szBaseCode, "TP4");
    EXPECT_STREQ(hero->szHelmetCode, "HEL01");
    EXPECT_TRUE(hero->bHorse);

    struct Mantle {
        const char* code;
        bool m;
        bool e;
        const char* mCode;
        const char* eCode;
    } mantles[] = {{"emn01", false, true, "", "EMN01"}, {"MAN01", true, false, "MAN01", ""},
                   {"XMN01", false, false, "", ""},     {"", false, false, "", ""},
                   {nullptr, false, false, "", ""}};
    // Each call replaces the mantle of the one before, so the flag and code of the other slot must
    // be cleared as well. An unknown first letter, an empty code and null all mean no mantle, and
    // an empty horse code means no horse.
    for (const Mantle& m : mantles) {
        hero->SetParts(1, "KOR01", "KOR01", "KOR01", m.code, "");
        EXPECT_EQ(hero->bMantleM != 0, m.m) << (m.code ? m.code : "null");
        EXPECT_EQ(hero->bMantleE != 0, m.e);
        EXPECT_STREQ(hero->szMantleMCode, m.mCode);
        EXPECT_STREQ(hero->szMantleECode, m.eCode);
        EXPECT_FALSE(hero->bHorse);
        EXPECT_STREQ(hero->szHorseCode, "");
    }
    hero->Clear();
    // Clear goes back to kind 1, not to 0.
    EXPECT_EQ(hero->siKind, 1);
    EXPECT_STREQ(hero->szWeaponCode, "");
    EXPECT_TRUE(hero->Init());
}

TEST_F(HeroDraw, TheWeaponStanceReplacesActionsZeroToThreeAndTenToThirteenAndRidingAddsTen) {
    Start();
    // Two steps lead to the drawn code. The bow's stance is 3, so action 1 becomes 3, and riding
    // makes that 13, which is 2HGR. The spear's stance is 2, so action 12 without a horse comes
    // back to 2, which is 2HBU.
    struct Case {
        const char* weapon;
        const char* horse;
        SI16 action;
        const char* drawn;
    } cases[] = {
        {"BOW01", nullptr, 0, "2HGU"}, {"BOW01", nullptr, 3, "2HGU"}, {"SPR01", nullptr, 12, "2HBU"},
        {"BOW01", "HRS01", 1, "2HGR"}, {"SPR01", "HRS01", 11, "2HBR"},
        // not in the table (or only in lower case): the action stays, riding still adds 10
        {"AXE01", nullptr, 2, "2HBU"}, {"AXE01", "HRS01", 2, "2HBR"}, {"KOR02", "HRS01", 0, "1HSR"},
        // other actions keep their code, riding or not
        {"BOW01", "HRS01", 5, "MOVU"}, {"BOW01", nullptr, 14, "HITR"}};
    for (const Case& c : cases) {
        hero->SetParts(1, "KOR01", "KOR01", c.weapon, nullptr, c.horse);
        DrawPlain(c.action);
        EXPECT_EQ(HelmetAction(), c.drawn) << c.weapon << " " << c.action;
    }
}

// Directions 0 to 4 have rows of their own; 5, 6 and 7 reuse rows 3, 2 and 1 mirrored. The drawn
// frame is row * 4 + frame, and a frame of 4 or more falls back to the row's first.
TEST_F(HeroDraw, DirectionsMapOntoRowsAndFramesWrapToTheRowsFirst) {
    Start();
    hero->SetParts(1, "KOR01", "KOR01", "KOR01");
    // Direction 5 with frame 1 uses row 3, so 3 * 4 + 1 = 13, mirrored. Direction 6 with frame 4
    // is past the row's end and draws 2 * 4 = 8.
    struct Case {
        SI8 direction;
        SI16 frame;
        SI32 drawnFrame;
        bool mirror;
    } cases[] = {{0, 0, 0, false}, {1, 2, 6, false}, {4, 0, 16, false}, {4, 3, 19, false}, {5, 1, 13, true},
                 {6, 0, 8, true},  {7, 3, 7, true},  {6, 4, 8, true},   {2, 9, 8, false}};
    for (const Case& c : cases) {
        DrawPlain(4, c.direction, c.frame);
        const std::vector<Drawn> d = Take();
        ASSERT_EQ(d.size(), 1u) << int(c.direction);
        EXPECT_EQ(d[0].frame, c.drawnFrame) << int(c.direction) << " " << c.frame;
        EXPECT_EQ(d[0].mirror, c.mirror) << int(c.direction);
        EXPECT_EQ(hero->bMirror != 0, c.mirror);
        // A wrapped frame is already the row's first, so nothing is taken off it; otherwise the
        // frame is subtracted to get back to the row's start.
        EXPECT_EQ(hero->siFirstFrame, c.drawnFrame - (c.frame > 3 ? 0 : c.frame));
        EXPECT_EQ(hero->siEndFrame, hero->siFirstFrame + 4);
    }
    // a one-row record draws row 0 unmirrored for every direction
    Min("TP1", 5, 5, {{1, 0, 0, 0, 0, 0, 0, 0}});
    // The file was rewritten after Start, so the list has to read it again.
    MainManager<cltMinList>(main)->LoadAll();
    for (SI8 direction = 0; direction < 8; ++direction) {
        DrawPlain(5, direction, 1);
        const std::vector<Drawn> d = Take();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].frame, 1);
        EXPECT_FALSE(d[0].mirror);
        // The stored direction becomes 0 as well, whatever direction was asked for.
        EXPECT_EQ(hero->siDirection, 0);
    }
    // two rows: directions still map onto rows 0 to 4, and a row the record lacks draws nothing
    Min("TP1", 6, 6, {{1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}});
    MainManager<cltMinList>(main)->LoadAll();
    // Direction 7 maps onto row 1, which exists.
    DrawPlain(6, 7, 0);
    EXPECT_EQ(Take().size(), 1u);
    // Direction 3 needs row 3, and the record has rows 0 and 1.
    DrawPlain(6, 3, 0);
    EXPECT_TRUE(Take().empty());
}

// Valid directions are 0 to 7 and valid actions 0 to 28. Anything else is left out without a
// report, unlike a missing layer file.
TEST_F(HeroDraw, ADirectionOrActionOutsideItsRangeDrawsNothing) {
    Start();
    hero->SetParts(1, "KOR01", "KOR01", "KOR01");
    for (SI8 direction : {SI8(-1), SI8(8), SI8(100)}) DrawPlain(0, direction);
    // kActionCount is 29, the first number past the last action.
    for (SI16 action : {SI16(-1), SI16(kActionCount), SI16(300)}) DrawPlain(action);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(HeroDraw, AMissingLayerFileIsReportedOncePerNameOutsideTheServer) {
    Start();
    hero->SetParts(2, "KOR01", "KOR01", "KOR01");  // base TP2 has no .Min files
    // Three draws of one action give one report, because the name is remembered; action 4 has
    // another name and gets its own.
    for (SI32 i = 0; i < 3; ++i) DrawPlain(0);
    DrawPlain(4);
    DrawPlain(4);
    std::vector<std::string> reports;
    for (auto& r : platform::TakeRecordedErrors()) reports.push_back(r.caption + "|" + r.text);
    EXPECT_EQ(reports, (std::vector<std::string>{"Min File is Not Exist|TP21HSU", "Min File is Not Exist|TP2HITU"}));
    EXPECT_TRUE(Take().empty());

    // In server mode the same missing file is passed over in silence.
    Start(PROGRAMMODE_SERVER);
    hero->SetParts(2, "KOR01", "KOR01", "KOR01");
    DrawPlain(0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(HeroDraw, WholeFigureImagesDrawOneImageAtTheirOffsets) {
    // riding death (18) names the horse; 21 to 28 at their table's offsets
    Part("HRS01TORTP1DTHR");
    // The figures are written for both base types, because the TP1 or TP2 in the name follows the
    // hero's base type.
    for (const char* pose : {"DTHU", "FSHU", "FAMU", "MINU", "MAMU", "MHEU", "MFOU", "SOPU", "SLEP"}) {
        Part(std::string("KOR01TORTP1") + pose);
        Part(std::string("KOR01TORTP2") + pose);
    }
    // The rows name three layers, yet one image is drawn: for these actions the figure takes the
    // place of the layers. TP1 already has its files from SetUp.
    for (SI32 a : {8, 18, 21, 22, 23, 24, 25, 26, 27, 28}) Min("TP2", a, a, FiveRows({1, 2, 3, 0, 0, 0, 0, 0}), 4, 2);
    Start();
    // The last two numbers are added to the drawing position. They depend on the action and for
    // some also on the base type: action 24 is moved by 113, 95 for kind 1 but by 5, -3 for kind
    // 2.
    struct Case {
        SI32 kind;
        SI16 action;
        const char* file;
        SI32 dx;
        SI32 dy;
    } cases[] = {{1, 8, "KOR01TORTP1DTHU", 0, 0},    {1, 18, "HRS01TORTP1DTHR", 0, 0},
                 {1, 21, "KOR01TORTP1FSHU", -55, -50}, {1, 22, "KOR01TORTP1FAMU", 99, 100},
                 {1, 23, "KOR01TORTP1MINU", 30, 40},  {1, 24, "KOR01TORTP1MAMU", 113, 95},
                 {2, 24, "KOR01TORTP2MAMU", 5, -3},   {1, 25, "KOR01TORTP1MHEU", 113, 95},
                 {1, 26, "KOR01TORTP1MFOU", 105, 80}, {2, 26, "KOR01TORTP2MFOU", 113, 95},
                 {1, 27, "KOR01TORTP1SOPU", 113, 100}, {1, 28, "KOR01TORTP1SLEP", 5, 35}};
    for (const Case& c : cases) {
        hero->SetParts(c.kind, "KOR01", "KOR01", "KOR01", nullptr, "HRS01");
        // 8 and 18 are never mirrored; the others follow the row
        DrawPlain(c.action, 6, 1, 10, 20);
        const bool mirror = c.action != 8 && c.action != 18;
        EXPECT_EQ(Take(), std::vector<Drawn>{Plain(c.file, 9, 10 + c.dx, 20 + c.dy, mirror)}) << c.action;
    }
    // an image number above 28 draws nothing
    Min("TP1", 0, 29, FiveRows({1, 0, 0, 0, 0, 0, 0, 0}));
    // Action 0 now names image 29, one past the last action code.
    MainManager<cltMinList>(main)->LoadAll();
    hero->SetParts(1, "KOR01", "KOR01", "KOR01");
    DrawPlain(0);
    EXPECT_TRUE(Take().empty());
}

// The base in an armour's file name is not simply the hero's base. For kind 7, whose base is TP3,
// DRE19 uses TP1 and DRE36 uses TP3, while DRE77 uses TP1 for action 0 and TP3 for action 20.
TEST_F(HeroDraw, ArmourImagesFollowTheDressCodeAndTheBodyBase) {
    // Layer 2 is the armour. TP1 gets a file too, but the heroes drawn here have the bases TP3 and
    // TP4.
    for (const char* base : {"TP1", "TP3", "TP4"}) Min(base, 0, 0, FiveRows({2, 0, 0, 0, 0, 0, 0, 0}), 4, 1);
    Min("TP3", 20, 20, FiveRows({2, 0, 0, 0, 0, 0, 0, 0}));
    for (const char* file : {"DRE19TORTP11HSU", "DRE19TORTP21HSU", "DRE36TORTP31HSU", "DRE77TORTP11HSU",
                             "KOR01TORTP41HSU", "DRE77TORTP3SITU"})
        Part(file);
    Start();
    struct Case {
        SI32 kind;
        const char* armour;
        SI16 action;
        const char* file;
    } cases[] = {{7, "DRE19", 0, "DRE19TORTP11HSU"}, {8, "DRE19", 0, "DRE19TORTP21HSU"},
                 {7, "DRE36", 0, "DRE36TORTP31HSU"}, {7, "DRE77", 0, "DRE77TORTP11HSU"},
                 {8, "KOR01", 0, "KOR01TORTP41HSU"}, {7, "DRE77", 20, "DRE77TORTP3SITU"}};
    for (const Case& c : cases) {
        hero->SetParts(c.kind, "KOR01", c.armour, "KOR01");
        DrawPlain(c.action);
        EXPECT_EQ(Take(), std::vector<Drawn>{Plain(c.file, 0, 0, 0)}) << c.armour;
    }
}

TEST_F(HeroDraw, AFixtureHeroDrawsItsExactLayersAndEffects) {
    // riding with a sword: action 0 becomes 10, the layer file TP11HSR with two frames per direction
    Min("TP1", 10, 10, FiveRows({7, 2, 1, 3, 5, 4, 6, 8}), 2);
    // One image for each layer that should appear. Layer 6, the E mantle, has none because the
    // hero wears an M mantle, and layer 8 is known by its effect alone.
    for (const char* file : {"HRS01HRSTP11HSR", "DRE36TORTP11HSR", "HEL01HEDTP11HSR", "SWD01RHDTP11HSR",
                             "MAN01ACCTP11HSR", "SWD01LHDTP11HSR"})
        Part(file);
    const std::string enchant = "CCD\\EnchantEffectData\\EEffSWDWAT011HSR.Spr";
    const std::string head = "CCD\\HorsePremiumItemEffectData\\EFTSWDHEAD1HSR.Spr";
    const std::string goggles = "CCD\\HorsePremiumItemEffectData\\EFTSWDGGLE1HSR.Spr";
    for (const std::string& effect : {enchant, head, goggles}) WriteSprite(dir, effect);
    Start();
    // The sparkles need a current map, and the smoke check below compares against this very one.
    cltMapClient* map = WithMap();
    ASSERT_NE(map, nullptr);
    hero->SetParts(1, "HEL01", "DRE36", "swd01", "MAN01", "HRS01");
    // the sparkles' smokes: every opaque pixel is taken, and frame 0 is on every period
    std::vector<std::pair<SI32, cltMapCommon*>> smokes;
    testsupport::FakeSmokeEffects smokeEffects;
    // Records the kind and the map of each smoke in place of making one. The list is captured by
    // reference and so must outlive the hook.
    smokeEffects.setSmoke = [&smokes](SI32 kind, SI32, SI32, cltMapCommon* on) {
        smokes.emplace_back(kind, on);
        return 1;
    };
    // Scripted zeros take the chance out of the sparkles, so their number and order can be
    // checked.
    platform::ScriptGameRand(std::vector<int>(256, 0));
    // weapon flags: sparkle bit 0 and the first water effect; armour flags sparkle too
    hero->Draw(0, 0, 1, 100, 50, 0x5, 0, 0x2, 0, 1, 13635, 13640, 0, 3);
    platform::ClearGameRandScript();
    // The order is that of the row 7, 2, 1, 3, 5, 4, 6, 8. Each effect follows its own layer:
    // wings and head effect after the horse, the enchant after each of the two weapon layers, and
    // the goggles last for layer 8.
    const std::vector<Drawn> expected = {
        Plain("HRS01HRSTP11HSR", 1, 100, 50),
        {"wings 190", eSprDraw::Screen, false, 1, 100, 50},
        Screen(head, 1, 100, 50),
        Plain("DRE36TORTP11HSR", 1, 100, 50),
        Plain("HEL01HEDTP11HSR", 1, 100, 50),
        Plain("SWD01RHDTP11HSR", 1, 100, 50),
        Screen(enchant, 1, 100, 50),
        Plain("MAN01ACCTP11HSR", 1, 100, 50),
        Plain("SWD01LHDTP11HSR", 1, 100, 50),
        Screen(enchant, 1, 100, 50),
        Screen(goggles, 1, 100, 50)};
    EXPECT_EQ(Take(), expected);
    // sparkles for the armour (flags 2: smoke 14) and both weapon layers (flags 5: smoke 16); none
    // for the helmet
    const std::vector<std::pair<SI32, cltMapCommon*>> sparkles = {{14, map}, {16, map}, {16, map}};
    EXPECT_EQ(smokes, sparkles);
    // the row's paths are kept until the next draw of the row
    ASSERT_NE(hero->GetImagePaths(), nullptr);
    // The first index is the direction row and the second the place in the row, counted from 0:
    // place 1 holds layer 2, the armour.
    EXPECT_STREQ(hero->GetImagePaths()[0][1], "CCD\\ImageData\\DRE36TORTP11HSR.Spr");
    EXPECT_STREQ(hero->GetImagePaths()[0][6], "");  // no 'E' mantle
}

TEST_F(HeroDraw, WithoutTheHorseFlagLayersSevenAndEightDrawNothingAndKindSeventeenHasNoWings) {
    // Both files name layers 7 and 8, but only the one for action 0 has a helmet between them, so
    // the result also tells which file was used.
    Min("TP1", 10, 10, FiveRows({7, 0, 0, 0, 0, 0, 0, 8}));
    Min("TP1", 0, 0, FiveRows({7, 1, 0, 0, 0, 0, 0, 8}));
    Part("HRS01HRSTP11HSR");
    WriteSprite(dir, "CCD\\HorsePremiumItemEffectData\\EFTKORWHEL1HSR.Spr");
    WriteSprite(dir, "CCD\\HorsePremiumItemEffectData\\EFTKORSTIR1HSR.Spr");
    Start();
    hero->SetParts(1, "KOR01", "KOR01", "KOR01");
    // Wings and both horse items are asked for, yet without a horse the action stays 0 and the
    // helmet is all that is drawn.
    hero->Draw(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 13636, 13638, 0, 3);
    EXPECT_EQ(Take(), std::vector<Drawn>{Plain("KOR01HEDTP11HSU", 0, 0, 0)});

    hero->SetParts(1, "KOR01", "KOR01", "KOR01", nullptr, "HRS01");
    // The last argument, 17, takes away the wings, while the two horse item effects still appear.
    hero->Draw(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 13636, 13638, 0, 17);
    const std::vector<Drawn> riding = {
        Plain("HRS01HRSTP11HSR", 0, 0, 0), Screen("CCD\\HorsePremiumItemEffectData\\EFTKORWHEL1HSR.Spr", 0, 0, 0),
        Screen("CCD\\HorsePremiumItemEffectData\\EFTKORSTIR1HSR.Spr", 0, 0, 0)};
    EXPECT_EQ(Take(), riding);
    // the wings flag off, or no wing image: no wings either
    hero->Draw(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
    EXPECT_EQ(Take(), std::vector<Drawn>{riding[0]});
}

// The preview uses the same rows as Draw, but layer 8 has no image of its own and adds nothing
// without effects.
TEST_F(HeroDraw, ThePreviewDrawsTheLayersWithoutEffects) {
    Min("TP1", 0, 0, FiveRows({7, 2, 3, 8, 0, 0, 0, 0}));
    for (const char* file : {"HRS01HRSTP11HSR", "DRE77TORTP11HSU", "SWD01RHDTP11HSU", "HRS01HRSTP11HSU"}) Part(file);
    // Action 10 also names image 0, so the same images are expected whether or not riding adds 10
    // to the action.
    Min("TP1", 10, 0, FiveRows({7, 2, 3, 8, 0, 0, 0, 0}));
    for (const char* pose : {"SITU", "MHEU", "MFOU", "SOPU", "EP", "MINU"}) Part(std::string("KOR01TORTP1") + pose);
    Start();
    hero->SetParts(1, "KOR01", "DRE77", "SWD01", nullptr, "HRS01");
    hero->DrawPreview(0, 0, 0, 5, 6);
    EXPECT_EQ(Take(), (std::vector<Drawn>{Plain("HRS01HRSTP11HSU", 0, 5, 6), Plain("DRE77TORTP11HSU", 0, 5, 6),
                                          Plain("SWD01RHDTP11HSU", 0, 5, 6)}));
    // whole figures of the preview: 20 sits, 23, 25 and 26 move, 27 shows the open shop
    struct Case {
        // The preview has offsets of its own: action 23 is not moved here, though Draw moves it by
        // 30, 40, and action 25 is moved by 55, 45 instead of 113, 95.
        SI16 action;
        const char* file;
        SI32 dx;
        SI32 dy;
    } cases[] = {{20, "KOR01TORTP1SITU", 0, 0}, {23, "KOR01TORTP1MINU", 0, 0}, {25, "KOR01TORTP1MHEU", 55, 45},
                 {26, "KOR01TORTP1MFOU", 55, 45}, {27, "KOR01TORTP1SOPU", 113, 100}};
    hero->SetParts(1, "KOR01", "KOR01", "KOR01");
    for (const Case& c : cases) {
        hero->DrawPreview(c.action, 0, 0, 5, 6);
        EXPECT_EQ(Take(), std::vector<Drawn>{Plain(c.file, 0, 5 + c.dx, 6 + c.dy)}) << c.action;
    }
    auto* chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    ownChar = std::make_unique<cltCharServer>();
    // The table is given a bare pointer and the fixture stays the owner, which is why ownChar must
    // live longer than the main object.
    ASSERT_TRUE(chars->SetForeignChar(1, ownChar.get()));
    // With a shop open, action 27 draws the EP image in place of SOPU at the same offset: 5 + 113
    // = 118 and 6 + 100 = 106.
    ownChar->uiPersonalShop[0] = 1;
    hero->DrawPreview(27, 0, 0, 5, 6);
    EXPECT_EQ(Take(), std::vector<Drawn>{Plain("KOR01TORTP1EP", 0, 118, 106)});
}

TEST_F(HeroDraw, FrameCountsAndDelaysComeFromTheTables) {
    Min("TP1", 3, 3, FiveRows({1, 0, 0, 0, 0, 0, 0, 0}), 4, 1, 6);
    Min("TP2", 3, 3, FiveRows({1, 0, 0, 0, 0, 0, 0, 0}), 4, 2, 9);
    Start();
    // The count comes from the action table, where action i has 10 + i frames, and not from the
    // four frames per direction of the .Min file. An action outside the table gives 0.
    EXPECT_EQ(hero->GetActionFrameNum(0), FrameCountOf(0));
    EXPECT_EQ(hero->GetActionFrameNum(28), FrameCountOf(28));
    EXPECT_EQ(hero->GetActionFrameNum(29), 0);
    EXPECT_EQ(hero->GetActionFrameNum(-1), 0);
    // The delay goes by the kind's base type: kind 5 has type 1 and gets 6, kind 8 has type 2 and
    // gets 9, although its base code is TP4. An unknown action gives -1, not 0.
    EXPECT_EQ(hero->GetActionDelay(3, 5), 6);
    EXPECT_EQ(hero->GetActionDelay(3, 8), 9);
    EXPECT_EQ(hero->GetActionDelay(99, 1), -1);
}

// The weapon code is reduced to a class in the path, and the two families of effects do this
// differently: a bow is CBW among the enchants, OTH in the first group of horse items and BOW in
// the second.
TEST_F(HeroDraw, EffectPathsNameTheirClassEffectAndAction) {
    struct Enchant {
        const char* weapon;
        SI32 flags;
        const char* action;
        const char* path;
    } enchants[] = {
        {"SWD01", 0x4, "1HSU", "CCD\\EnchantEffectData\\EEffSWDWAT011HSU.Spr"},
        {"AXE02", 0x2000 | 0x800, "2HTR", "CCD\\EnchantEffectData\\EEffSWDFIR012HTR.Spr"},
        {"BOW01", 0x20, "2HGU", "CCD\\EnchantEffectData\\EEffCBWGRD012HBU.Spr"},
        {"BOW01", 0x400, "2HGR", "CCD\\EnchantEffectData\\EEffCBWWND032HBR.Spr"},
        {"BOW01", 0x100, "HITU", "CCD\\EnchantEffectData\\EEffKORWND01HITU.Spr"},
        {"GUN01", 0x3, "WT2R", "-"},  // only the sparkle bits: no effect, the buffer untouched
        {"GUN01", 0x4000, "WT2R", "-"}};
    for (const Enchant& e : enchants) {
        // The dash shows whether the buffer was written at all, since no effect means it is left
        // as it was.
        char buffer[260] = "-";
        cltHeroImage::GetEnchantEffectPath(e.weapon, e.flags, e.action, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, e.path) << e.weapon << " " << e.flags;
    }
    char small[12] = "";
    cltHeroImage::GetEnchantEffectPath("SWD01", 0x4, "1HSU", small, sizeof small);
    // Twelve bytes keep eleven characters and the terminator.
    EXPECT_STREQ(small, "CCD\\Enchant");

    struct Premium {
        SI32 group;
        const char* weapon;
        SI32 item;
        const char* action;
        const char* path;
    } premiums[] = {{1, "ROD01", 13635, "1HSR", "CCD\\HorsePremiumItemEffectData\\EFTSWDHEAD1HSR.Spr"},
                    {1, "BOW01", 13637, "MOVR", "CCD\\HorsePremiumItemEffectData\\EFTOTHANTEMOVR.Spr"},
                    {1, "BOW01", 13636, "SPCR", "CCD\\HorsePremiumItemEffectData\\EFTOTHWHELSPCR.Spr"},
                    {1, "SIK01", 13640, "1HSR", "-"},
                    {2, "HOE01", 13639, "2HTR", "CCD\\HorsePremiumItemEffectData\\EFTSWDREIN2HTR.Spr"},
                    {2, "BOW01", 13638, "SITR", "-"},
                    {2, "BOW01", 13640, "2HGR", "CCD\\HorsePremiumItemEffectData\\EFTBOWGGLE2HGR.Spr"}};
    for (const Premium& p : premiums) {
        char buffer[260] = "-";
        (p.group == 1 ? cltHeroImage::GetHorsePremiumPath1 : cltHeroImage::GetHorsePremiumPath2)(
            p.weapon, p.item, p.action, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, p.path) << p.weapon << " " << p.item;
    }
}

}  // namespace
