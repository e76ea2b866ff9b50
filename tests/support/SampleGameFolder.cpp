#include "tests/support/SampleGameFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NSprFile.h"

#include "platform/Paths.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "tests/dialogs/entry/CharStatusWindowLayouts.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/dialogs/entry/EquipLayouts.h"
#include "tests/dialogs/entry/QuestStatusLayouts.h"
#include "tests/dialogs/menus/MenusLayouts.h"
#include "tests/dialogs/menus/games/GameLayouts.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"
#include "tests/dialogs/menus/world/WorldMenusLayouts.h"
#include "tests/dialogs/government/RulerLayouts.h"
#include "tests/dialogs/quest/EventLayouts.h"
#include "tests/dialogs/social/FriendsLayouts.h"
#include "tests/dialogs/structures/StructuresLayouts.h"
#include "tests/dialogs/social/PeopleLayouts.h"
#include "tests/dialogs/trade/gathering/GatheringLayouts.h"
#include "tests/dialogs/government/CityHallLayouts.h"
#include "tests/dialogs/quest/DailyQuestLayouts.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopLayouts.h"
#include "tests/dialogs/trade/private/RepairLayouts.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"
#include "tests/dialogs/trade/making/MakingLayouts.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/ItemFixtureFolder.h"
#include "tests/support/SampleWindowLayouts.h"
#include "tests/support/ZipWriter.h"

namespace testsupport {

namespace {

// Tables the create step reads: here with their header rows and no data, which every loader takes
// as a table without entries.
constexpr const char* kEmptyTables[] = {
    "Data/CountrySwitch.txt",
    "Data/SoundInfo.txt",
    "Data/RecommandProductE.txt",  "Item/Data/CashItemBuyInfoE.txt", "TextMgr/LevelUpText.txt",
    "Data/SkillLimitInfo.txt",     "Data/WeaponSkillMaster.txt",
    "Data/SoundInfo_Unique.txt",   "Data/KindInfo_BossItem.txt",
    "Data/KindInfo_Chat.txt",      "Data/KindInfo_SetShadow.txt",
    "Data/SummonChatCommand.txt",  "CharInfo/CharEtcInfoE.txt",
    "CharInfo/CharItemInfoE.txt",  "CharInfo/SummonEtcInfoE.txt", "CharInfo/SummonAttackInfoE.txt",
    "Data/EventStructure.txt",     "Data/GuildDungeonItem.txt",   "Data/EmoticonInfo.txt",
    "Data/CountryInfo.txt",        "Data/EventMapInfo.txt",
    "TextMgr/NPCMgrE.txt",
    "Magic/Magic_SwordE.txt",      "Magic/Magic_SpearE.txt",      "Magic/Magic_AxeE.txt",
    "Magic/Magic_StaffE.txt",      "Magic/Magic_BowE.txt",        "Magic/Magic_GunE.txt",
    "Magic/Magic_MonE.txt",
    "Data/PVPMapInfo.txt",         "Data/PVPGradeInfo.txt",
    "Data/MonsterHome.txt",
};

// The quest type lists, empty.
constexpr const char* kQuestFolders[] = {
    "Special", "Battle1", "MakeHeal1", "MakeSword1", "MakeBow1", "MakeHelmet1", "Beginner3", "MakeSpear1",
    "MakeArmor1", "MakeAx1", "MakeGun1", "MakeRod1", "MakeBelt1", "MakeShoes1", "Beginner2", "Battle2", "Basic",
    "Beginner4", "MakeBeginner1", "HuntingETC01", "HuntingGround01", "HuntingGround02", "MakeHat", "MakeCake",
    "PlayChristmas", "HuntingGround03", "HuntingGround04", "HuntingGround05", "HuntingGround06", "HuntingGround07",
    "HuntingGround08", "HuntingGround09", "HuntingGround10", "HuntingGround11", "MakeFood1", "Beginner1",
    "Makeartifact1", "HuntingGround12",
};

// The hero part tables without rows: three words, the row count and the column names (the action
// codes come with the heroes' pictures).
constexpr const char* kHeroPartTables[][2] = {
    {"CCD/Txt/Helmet.txt", "hero part table 0 a b c\n"},
    {"CCD/Txt/Weapon.txt", "hero part table 0 a b c d e\n"},
    {"CCD/Txt/Mantle.txt", "hero part table 0 a b c\n"},
    {"CCD/Txt/Horse.txt", "hero part table 0 a b c\n"},
};

// The balloon sprites of the chat surface.
constexpr const char* kBalloonSprites[] = {
    "Interface/DrawChat/DrawChat.Spr",  "Interface/DrawChat/Tail.Spr",  "Interface/DrawChat/DrawChat1.Spr",
    "Interface/DrawChat/Tail1.Spr",     "Interface/DrawChat/DrawChat2.Spr", "Interface/DrawChat/Tail2.Spr",
    "Interface/DrawChat/DrawChat3.Spr", "Interface/DrawChat/Tail3.Spr", "Interface/DrawChat/DrawChat4.Spr",
    "Interface/DrawChat/Tail4.Spr",     "Interface/DrawChat/DrawChat5.Spr", "Interface/DrawChat/Tail5.Spr",
    "Interface/DrawChat/MAL.Spr",
};

// A sprite of nine 4 x 4 frames of one colour.
std::string SmallSprite() {
    sSprImage spr;
    spr.width = 4;
    spr.height = 4;
    const UI8 pixels[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i) spr.AddFrame(pixels, SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = spr.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// ---- the world's pictures: plain shapes in the sprites' own palette ----

constexpr UI8 kClear = SPR_TRANSPARENT_RUN;
enum Colour : UI8 {
    kGrass = 1, kGrassLight, kRoad, kStone, kWater, kLeaves, kTrunk, kSkin, kRed, kBlue, kGreen, kPurple,
    kFur, kWhite, kOutline, kRoof, kWall, kGateWood,
    // the interface's
    kPanel, kPanelEdge, kButton, kButtonHover, kButtonPressed, kButtonDisabled, kBox, kBoxEdge, kTitleStrip,
};
struct sRgb {
    UI8 r, g, b;
};
constexpr sRgb kColours[] = {
    {0, 0, 0},       {70, 130, 55},  {95, 155, 70},  {180, 150, 100}, {150, 150, 145}, {50, 95, 200},
    {35, 100, 40},   {105, 70, 35},  {235, 195, 155}, {200, 40, 40},  {45, 80, 200},   {60, 160, 60},
    {140, 60, 170},  {120, 95, 70},  {245, 245, 245}, {25, 20, 20},   {170, 50, 40},   {225, 205, 160},
    {130, 90, 50},
    {222, 214, 194}, {96, 84, 66},    {112, 146, 206}, {140, 170, 222},  {44, 66, 110},   {128, 128, 132},
    {252, 250, 244}, {128, 116, 98},  {206, 192, 160},
};

// The game palette: 256 entries of red, green and blue, 0 to 63 each: the world's colours first,
// then a ramp of greys.
std::string PaletteBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        if (i < static_cast<int>(std::size(kColours))) {
            for (UI8 c : {kColours[i].r, kColours[i].g, kColours[i].b}) bytes.push_back(static_cast<char>(c >> 2));
        } else {
            bytes.append(3, static_cast<char>(i / 4));
        }
    }
    return bytes;
}

// A picture of one frame size, drawn frame by frame, with the palette above as its own. The map's
// pictures (tiles and field objects) are drawn from the literal-run encoding, the others from the
// run-only one.
class Picture {
public:
    Picture(int width, int height, bool literal = false)
        : m_width(width), m_height(height), m_pixels(width * height, kClear) {
        m_spr.version = SPR_VERSION_WITH_PALETTE;
        m_spr.encoding = literal ? 1 : 0;
        m_spr.width = width;
        m_spr.height = height;
        for (size_t i = 0; i < std::size(kColours); ++i) {
            const sRgb c = kColours[i];
            m_spr.palette565[i] = RGBTo565(c.r, c.g, c.b);
            m_spr.palette555[i] = static_cast<UI16>(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
        }
    }
    void Clear() { std::fill(m_pixels.begin(), m_pixels.end(), kClear); }
    void Dot(int x, int y, UI8 c) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) m_pixels[y * m_width + x] = c;
    }
    void Box(int x0, int y0, int x1, int y1, UI8 c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Dot(x, y, c);
    }
    void Ellipse(int cx, int cy, int rx, int ry, UI8 c) {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) Dot(cx + x, cy + y, c);
    }
    // An isometric diamond filling the frame.
    void Diamond(UI8 c, UI8 edge) {
        const int half = m_height / 2;
        for (int y = 0; y < m_height; ++y) {
            const int w = (y < half ? y + 1 : m_height - y) * m_width / m_height;
            for (int x = m_width / 2 - w; x < m_width / 2 + w; ++x)
                Dot(x, y, x == m_width / 2 - w || x == m_width / 2 + w - 1 ? edge : c);
        }
    }
    // Clear pixels next to a drawn one take the outline colour.
    void Outline(UI8 edge = kOutline) { OutlineWithin(0, 0, m_width, m_height, edge); }
    // The same within the rows and columns given.
    void OutlineWithin(int x0, int y0, int x1, int y1, UI8 edge = kOutline) {
        std::vector<UI8> out = m_pixels;
        for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, m_width); ++x) {
                if (m_pixels[y * m_width + x] != kClear) continue;
                const bool near = (x > 0 && m_pixels[y * m_width + x - 1] != kClear) ||
                                  (x + 1 < m_width && m_pixels[y * m_width + x + 1] != kClear) ||
                                  (y > 0 && m_pixels[(y - 1) * m_width + x] != kClear) ||
                                  (y + 1 < m_height && m_pixels[(y + 1) * m_width + x] != kClear);
                if (near) out[y * m_width + x] = edge;
            }
        m_pixels = out;
    }
    void AddFrame() {
        m_spr.AddFrame(m_pixels.data(), kClear);
        Clear();
    }
    std::string Bytes() const {
        const std::vector<UI8> bytes = m_spr.Bytes();
        return std::string(bytes.begin(), bytes.end());
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The drawn pixels of another picture's frame in the making, its top left at (x, y).
    void Paste(const Picture& other, int x, int y) {
        for (int py = 0; py < other.m_height; ++py)
            for (int px = 0; px < other.m_width; ++px)
                if (const UI8 c = other.m_pixels[py * other.m_width + px]; c != kClear) Dot(x + px, y + py, c);
    }

private:
    int m_width, m_height;
    std::vector<UI8> m_pixels;
    sSprImage m_spr;
};

// The animation frames of every character kind: a standing frame for each of the five stored
// directions (the other three are drawn mirrored), then four walking frames for each.
constexpr int kStandFrame = 0, kWalkFrame = 5, kWalkSteps = 4, kDirectionBlocks = 5;

// A standing or walking person facing one of the five stored directions (0 towards the viewer, 4
// away from them), at the picture's scale.
void DrawPerson(Picture& p, int scale, int block, int step, UI8 cloth) {
    const int swing = step < 0 ? 0 : (step == 1 ? 3 : step == 3 ? -3 : 0);
    const int cx = p.Width() / 2;
    auto s = [scale](int v) { return v * scale; };
    // legs, then the body and arms, then the head
    p.Box(cx - s(7) + s(swing), s(50), cx - s(1) + s(swing), s(74), kTrunk);
    p.Box(cx + s(1) - s(swing), s(50), cx + s(7) - s(swing), s(74), kTrunk);
    p.Box(cx - s(10), s(24), cx + s(10), s(52), cloth);
    p.Box(cx - s(14), s(26) - s(swing), cx - s(10), s(46) - s(swing), cloth);
    p.Box(cx + s(10), s(26) + s(swing), cx + s(14), s(46) + s(swing), cloth);
    p.Ellipse(cx, s(14), s(8), s(9), kSkin);
    // the face turns with the direction: two eyes facing the viewer, none seen from behind
    if (block < 4) {
        const int shift = s(block * 3);
        p.Box(cx - s(4) - shift, s(12), cx - s(2) - shift, s(15), kOutline);
        if (block < 3) p.Box(cx + s(2) - shift, s(12), cx + s(4) - shift, s(15), kOutline);
    } else {
        p.Ellipse(cx, s(12), s(8), s(7), kTrunk);  // hair
    }
    p.Outline();
}

// A small four-legged monster.
void DrawMonster(Picture& p, int block, int step) {
    const int swing = step < 0 ? 0 : (step == 1 ? 3 : step == 3 ? -3 : 0);
    const int cx = p.Width() / 2;
    for (int leg = 0; leg < 4; ++leg) {
        const int x = cx - 18 + leg * 11 + (leg % 2 ? swing : -swing);
        p.Box(x, 34, x + 5, 46, kTrunk);
    }
    p.Ellipse(cx, 28, 22, 11, kFur);
    const int head = cx - 16 + block * 8;
    p.Ellipse(head, 17, 9, 8, kFur);
    p.Box(head - 7, 6, head - 3, 12, kFur);
    p.Box(head + 3, 6, head + 7, 12, kFur);
    if (block < 4) {
        p.Box(head - 4, 15, head - 2, 18, kOutline);
        p.Box(head + 2, 15, head + 4, 18, kOutline);
    }
    p.Outline();
}

// A kind that stands still has its standing frames alone.
std::string CharacterSprite(bool monster, UI8 cloth, bool still) {
    Picture p(monster ? 64 : 48, monster ? 52 : 80);
    auto draw = [&](int block, int step) {
        if (monster) DrawMonster(p, block, step);
        else DrawPerson(p, 1, block, step, cloth);
        p.AddFrame();
    };
    for (int block = 0; block < kDirectionBlocks; ++block) draw(block, -1);
    for (int block = 0; block < kDirectionBlocks && !still; ++block)
        for (int step = 0; step < kWalkSteps; ++step) draw(block, step);
    return p.Bytes();
}

// The character kinds of the sample world: the four hero kinds of the make dialog, a monster, the
// shopkeeper and the quest giver. Each kind's code text is its KIND_ constant name, the name the data
// files (the per-area tables, the quest files) find it by.
struct sSampleKind {
    int number;
    const char* name;
    const char* atb;
    int text;
    UI8 colour;
    int speed;
    int exp = 0;  // the worth a kill of the kind starts from (the creation table's value A)
    // the feet over the picture's bottom, and the body's width and height in hundredths of the
    // picture's (the width also places the balloon over the head)
    int foot = 6, body = 65, bodyHeight = 65;
    bool still = false;  // never walks nor fights: its walk, swing and fall show it standing
};
// The heroes are drawn from the composed hero image, whose 320 x 240 box holds a figure as large as
// the other kinds': its body is 21 and 22 hundredths of the box.
constexpr sSampleKind kKinds[] = {
    {5, "KIND_HERO1", "ATB_MOVE|ATB_ATTACK|ATB_HERO", 40005, kRed, 10, 0, 6, 21, 22},
    {6, "KIND_HEROINE1", "ATB_MOVE|ATB_ATTACK|ATB_HERO", 40006, kBlue, 10, 0, 6, 21, 22},
    {7, "KIND_HERO2", "ATB_MOVE|ATB_ATTACK|ATB_HERO", 40007, kGreen, 10, 0, 6, 21, 22},
    {8, "KIND_HEROINE2", "ATB_MOVE|ATB_ATTACK|ATB_HERO", 40008, kPurple, 10, 0, 6, 21, 22},
    {30, "KIND_RACCOON", "ATB_MOVE|ATB_ATTACK|ATB_MONSTER", 40030, kFur, 6, kSampleRaccoonExp},
    {kSampleShopKind, "KIND_WAITINGWOMAN", "ATB_SYSTEMNPC", 40010, kPurple, 10},
    {kSampleQuestGiverKind, "KIND_WAITINGMAN", "ATB_SYSTEMNPC", 40011, kWhite, 10, 0, 6, 65, 65, true},
};

// The game server's waiting character, the kind of a connection before its person comes.
constexpr sSampleKind kWaitingKind = {9, "KIND_WAITING", "ATB_MOVE", 40005, kRed, 10};

// The heroes are drawn from the hero image, not from their kind's picture: the four hero kinds share
// one, which keeps the folder small.
bool IsHeroKind(const sSampleKind& k) { return std::string(k.atb).find("ATB_HERO") != std::string::npos; }
std::string KindSpriteFile(const sSampleKind& k) {
    return IsHeroKind(k) ? std::string("Char/HERO.Spr") : std::string("Char/") + k.name + ".Spr";
}

void WriteKinds(bool withWaitingKind) {
    std::string unique = "kind numbers\n<data>\nnumber\tname\n";
    // the kinds' layout: the feet over the picture's bottom, the body a click takes in hundredths of
    // the picture's width and height (each kind's own)
    std::string create =
        "kinds\n<data>\nkind\tcode\tc3\tvalueA\tsize\tblock\tatb\tservicearea\tvalueB\tvalueC\tname\tgroup\tprice\t"
        "rate\tvalueD\tc16\tc17\tc18\tc19\tc20\tc21\tc22\tlayout0\tlayout1\tfoot\tbody\tbodyheight\n";
    // the attack table gives the walking speed (its seventh column) and plain abilities
    std::string attacks =
        "attacks\n<data>\ncode\tname\tc3\tattacktype\tmagic\tskill\tspeed\trange\tdata3\tdata4\tvalue3\tvalue2\t"
        "data5\tstr\tdex\tvit\tmag\tc18\thnd\tluk\tc21\tlevel\tc23\tc24\tc25\tc26\twis\n";
    std::string files =
        "animations\n<data>\nkind\tanitype\tdirectional\tfile\tstart\tframes\tstep\tdelay\tflags\tlight\tblend\talpha\t"
        "attack\tsecond\tsecondbase\n";
    std::vector<sSampleKind> kinds(std::begin(kKinds), std::end(kKinds));
    if (withWaitingKind) kinds.push_back(kWaitingKind);
    for (const sSampleKind& k : kinds) {
        unique += std::to_string(k.number) + "\t" + k.name + "\n";
        create += std::string(k.name) + "\t" + k.name + "\t0\t" + std::to_string(k.exp) + "\t1\t\t" + k.atb + "\tSERVICEAREA_ATB_ENGLISH\t\t0\t" +
                  std::to_string(k.text) + "\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t" + std::to_string(k.foot) + "\t" +
                  std::to_string(k.body) + "\t" + std::to_string(k.bodyHeight) + "\n";
        attacks += std::string(k.name) + "\tx\t0\tATTACKTYPE_HAND\t\t0\t" + std::to_string(k.speed) +
                   "\t1\t0\t0\t0\t0\t0\t5\t5\t5\t5\t0\t5\t5\t0\t1\t0\t0\t0\t0\t5\n";
        const std::string file = KindSpriteFile(k);
        const std::string walk = std::to_string(k.still ? kStandFrame : kWalkFrame) + "\t" +
                                 std::to_string(k.still ? 1 : kWalkSteps);
        files += std::string(k.name) + "\tANITYPE_WAIT0\t1\t" + file + "\t" + std::to_string(kStandFrame) +
                 "\t1\t1\t4\t0\t-1\t\t0\t0\t\t-1\n";
        files += std::string(k.name) + "\tANITYPE_MOVE\t1\t" + file + "\t" + walk + "\t" +
                 std::to_string(k.still ? 1 : kWalkSteps) + "\t2\t0\t-1\t\t0\t0\t\t-1\n";
        // the swing: the walking frames played as the attack, the blow landing on the third
        files += std::string(k.name) + "\tANITYPE_ATTACK\t1\t" + file + "\t" + walk + "\t2\t2\t0\t-1\t\t0\t1\t\t-1\n";
        // the fall: the standing frame held for a moment, so that a killed character has its dying
        files += std::string(k.name) + "\tANITYPE_DYING\t1\t" + file + "\t" + std::to_string(kStandFrame) +
                 "\t1\t1\t4\t0\t-1\t\t0\t0\t\t-1\n";
        if (!IsHeroKind(k) || k.number == kKinds[0].number)
            WriteGameFile(file, CharacterSprite(k.number == 30, k.colour, k.still));
    }
    WriteTable("Data/kindinfo_Unique.txt", unique, FileForm::Container);
    WriteTable("Data/KindInfo_Create.txt", create, FileForm::Container);
    WriteTable("Data/KindInfo_SetFile.txt", files, FileForm::Container);
    WriteTable("CharInfo/CharAttackInfoE.txt", attacks, FileForm::Container);
}

// The character select's pictures: the slot portraits (eight frames a hero kind), the slot's
// back and the large turning figure of each hero kind.
constexpr int kCardWidth = 88;
constexpr int kCardHeight = 156;

void WriteCharSelectPictures() {
    Picture portraits(64, 64);
    for (int hero = 0; hero < 4; ++hero)
        for (int i = 0; i < 8; ++i) {
            portraits.Box(0, 0, 64, 64, kWall);
            portraits.Ellipse(32, 30, 14, 16, kSkin);
            portraits.Box(12, 48, 52, 64, kKinds[hero].colour);
            portraits.Box(25, 26, 28, 30, kOutline);
            portraits.Box(36, 26, 39, 30, kOutline);
            portraits.AddFrame();
        }
    WriteGameFile("Interface/CharSelect/CharImg.SPR", portraits.Bytes());
    // the third card stands at 682 in the 780-wide select panel: 88 wide, it keeps clear of the edge
    Picture back(kCardWidth, kCardHeight);
    back.Box(0, 0, kCardWidth, kCardHeight, kStone);
    back.Box(4, 4, kCardWidth - 4, kCardHeight - 4, kWall);
    back.AddFrame();
    WriteGameFile("Interface/CharSelect/CharBack.SPR", back.Bytes());
    constexpr const char* kLarge[] = {"Interface/CharSelect/LoginChar1E.SPR", "Interface/CharSelect/LoginChar2E.SPR",
                                      "Interface/CharSelect/LoginChar3.SPR", "Interface/CharSelect/LoginChar4.SPR"};
    constexpr int kLargeFrames[] = {40, 57, 40, 49};
    for (int hero = 0; hero < 4; ++hero) {
        // at the map persons' size, which keeps the folder small
        Picture large(48, 80);
        for (int i = 0; i < kLargeFrames[hero]; ++i) {
            DrawPerson(large, 1, i * kDirectionBlocks / kLargeFrames[hero], -1, kKinds[hero].colour);
            large.AddFrame();
        }
        WriteGameFile(kLarge[hero], large.Bytes());
    }
}

// ---- the interface's pictures: one plain style, a parchment panel with a dark edge, white boxes and
// blue buttons ----

// Frames of w x h in one colour with a one-pixel edge on the sides given (left, top, right, bottom).
void EdgedFrame(Picture& p, UI8 fill, UI8 edge, bool left, bool top, bool right, bool bottom) {
    const int w = p.Width(), h = p.Height();
    p.Box(0, 0, w, h, fill);
    if (left) p.Box(0, 0, 1, h, edge);
    if (top) p.Box(0, 0, w, 1, edge);
    if (right) p.Box(w - 1, 0, w, h, edge);
    if (bottom) p.Box(0, h - 1, w, h, edge);
    p.AddFrame();
}

// The nine pieces of a sliced frame (row by row: corners, edges, middle).
std::string NinePieces(int w, int h, UI8 fill, UI8 edge) {
    Picture p(w, h);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EdgedFrame(p, fill, edge, c == 0, r == 0, c == 2, r == 2);
    return p.Bytes();
}

// A sliced frame of 20-pixel pieces whose top row is the title strip, as high as the dialog's title.
std::string TitledFrame() {
    Picture p(20, 20);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EdgedFrame(p, r == 0 ? kTitleStrip : kPanel, kPanelEdge, c == 0, r == 0, c == 2, r != 1);
    return p.Bytes();
}

// A button's pictures in the toolkit's order of its states: normal, pressed, under the pointer (or
// holding the focus, as a button does after its click), disabled; the dark pressed look is brief.
constexpr UI8 kButtonStates[] = {kButton, kButtonPressed, kButtonHover, kButtonDisabled};

// A button's four states whole, or with three pieces a state (left, middle, right) for the sliced
// buttons. A whole button's sprite holds eight buttons: the bars and menus give each of their
// buttons four frames of one sprite.
std::string ButtonFrames(int w, int h, bool sliced) {
    Picture p(w, h);
    for (int button = 0; button < (sliced ? 1 : 8); ++button)
        for (UI8 fill : kButtonStates) {
            if (!sliced) {
                EdgedFrame(p, fill, kPanelEdge, true, true, true, true);
                continue;
            }
            for (int c = 0; c < 3; ++c) EdgedFrame(p, fill, kPanelEdge, c == 0, true, c == 2, true);
        }
    return p.Bytes();
}

// The pictures the dialogs name in their code, each as large as its name says (NAME_WxH_...).
constexpr const char* kNamedInterfacePictures[] = {
    "NInterface/BUTTON/BUTTON_212X23_00_000.SPR",     "NInterface/BUTTON/BUTTON_212X33_00_000.SPR",
    "NInterface/Button/BUTTON_111x20_00_000.SPR",     "NInterface/Button/BUTTON_18x18_00_000.SPR",
    "NInterface/Button/BUTTON_20X20_00_000.SPR",
    "NInterface/Button/BUTTON_4X24_00_000.SPR",       "NInterface/Button/Button_106X20_00_000.SPR",
    "NInterface/Button/Button_16x18_00_000.SPR",      "NInterface/Button/Button_19x18_00_001.SPR",
    "NInterface/Button/Button_22x18_00_000.SPR",      "NInterface/Button/Button_34x33_00_000.SPR",
    "ninterface/button/BUTTON_63X12_00_000.SPR",
    "NInterface/Common/Common_4X17_00_103.SPR",
    "NInterface/Interface/INTERFACE_4x4_00_000.SPR",  "NInterface/Interface/INTERFACE_616X26_00_000.SPR",
    "NInterface/Interface/Interface_1024x50_Statusbar.SPR", "NInterface/Interface/Interface_114X153_00_000.SPR",
    "NInterface/Interface/Interface_592x34_00_000.SPR", "NInterface/Interface/Interface_752x34_00_000.SPR",
    "NInterface/Interface/Interface_960x50_Statusbar.SPR",
    // the inventory's, the character status pages', the friend list's and the minimap's
    "NInterface/Button/BUTTON_Min_Max_24X38_00_000.SPR", "NInterface/Common/Common_10X7_00_000.Spr",
    "NInterface/Image/Image_40x40_00_000.SPR",        "NInterface/Interface/INTERFACE_300X264_00_000.SPR",
    "NInterface/interface/INTERFACE_182x151_00_000.SPR",
    "NInterface/interface/INTERFACE_182x239_00_000.SPR", "NInterface/interface/INTERFACE_218x239_00_000.SPR",
    "NInterface/interface/INTERFACE_218x280_00_000.SPR", "NInterface/interface/INTERFACE_84x240_00_000.SPR",
    "ninterface/Image/IMAGE_46X43_00_000.SPR",        "ninterface/button/BUTTON_24X18_00_000.SPR",
    "ninterface/image/IMAGE_20X22_00_000.SPR",        "ninterface/image/IMAGE_20X24_01_000.SPR",
    // the status bar's menu button
    "NInterface/Button/BUTTON_114x23_00_000.SPR",
    // the pop-up list's strip and arrows, the hint's page, the structures' buttons and the ruler's lists
    "NInterface/Interface/Interface_306x30_00_000.spr", "NInterface/Button/BUTTON_13x22_00_000.SPR", "NInterface/Image/Image_256x286_00_000.SPR",
    "ninterface/button/BUTTON_62X43_00_000.spr", "NInterface/Common/Common_4X20_00_103.Spr",
};

// The frames (with a title strip, and plain for the pages inside a window), box and button of the
// sample layouts.
constexpr const char* kFrameSpr = "NInterface/Interface/INTERFACE_20X20_SAMPLETITLED.SPR";
constexpr const char* kPlainFrameSpr = "NInterface/Interface/INTERFACE_8X8_SAMPLEFRAME.SPR";
constexpr const char* kBoxSpr = "NInterface/Interface/INTERFACE_4X4_SAMPLEBOX.SPR";
constexpr const char* kButtonSpr = "NInterface/Button/BUTTON_8X24_SAMPLE.SPR";
constexpr const char* kVolumeMarkSpr = "NInterface/Image/IMAGE_12X16_SAMPLEMARK.SPR";

// A cross on a small button of that state's colour (the close buttons).
void CrossButton(Picture& p, UI8 fill) {
    const int w = p.Width(), h = p.Height();
    p.Box(0, 0, w, h, kPanelEdge);
    p.Box(1, 1, w - 1, h - 1, fill);
    for (int i = 3; i < std::min(w, h) - 3; ++i) {
        p.Dot(i + (w - h) / 2, i, kWhite);
        p.Dot(w - 1 - i - (w - h) / 2, i, kWhite);
    }
    p.AddFrame();
}

// The check boxes' and radio buttons' sheet: the box (7) and its tick (8), the round box (9) and its
// dot (13); 56 to 59 the close button of the windows that draw theirs from this sheet.
std::string CheckBoxSheet() {
    Picture p(12, 12);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame >= 56) {
            CrossButton(p, kButtonStates[frame - 56]);
            continue;
        }
        if (frame == 7) {
            p.Box(1, 1, 11, 11, kBoxEdge);
            p.Box(2, 2, 10, 10, kBox);
        } else if (frame == 8) {
            for (int i = 0; i < 3; ++i) p.Box(3 + i, 5 + i, 4 + i, 7 + i, kOutline);
            for (int i = 0; i < 4; ++i) p.Box(6 + i, 6 - i, 7 + i, 8 - i, kOutline);
        } else if (frame == 9) {
            p.Ellipse(6, 6, 5, 5, kBoxEdge);
            p.Ellipse(6, 6, 4, 4, kBox);
        } else if (frame == 13) {
            p.Ellipse(6, 6, 2, 2, kOutline);
        }
        p.AddFrame();
    }
    return p.Bytes();
}

// The toolkit's small buttons, four states each: the scroll bars' up arrow (36) and down arrow (40),
// the close button's cross (56), the combo boxes' arrow and the rest pointing down.
std::string SmallButtonSheet() {
    Picture p(16, 15);
    for (int frame = 0; frame < 60; ++frame) {
        const UI8 fill = kButtonStates[frame % 4];
        if (frame >= 56) {
            CrossButton(p, fill);
            continue;
        }
        p.Box(0, 0, 16, 15, kPanelEdge);
        p.Box(1, 1, 15, 14, fill);
        const bool up = frame >= 36 && frame < 40;
        for (int row = 0; row < 4; ++row) {
            const int y = up ? 5 + row : 9 - row;
            p.Box(8 - 1 - row, y, 8 + 1 + row, y + 1, kWhite);
        }
        p.AddFrame();
    }
    return p.Bytes();
}

// The volume marks: five bars rising left to right, dim (0 to 4) and lit (5 to 9).
std::string VolumeMarks() {
    Picture p(12, 16);
    for (int frame = 0; frame < 10; ++frame) {
        const int height = 6 + 2 * (frame % 5);
        p.Box(2, 16 - height, 10, 16, kPanelEdge);
        p.Box(3, 17 - height, 9, 15, frame < 5 ? kButtonDisabled : kGreen);
        p.AddFrame();
    }
    return p.Bytes();
}

void WriteInterfacePictures() {
    for (const char* name : kNamedInterfacePictures) {
        const std::string path = name;
        int w = 0, h = 0;
        for (size_t at = path.find('_'); at != std::string::npos && !(w && h); at = path.find('_', at + 1))
            if (std::sscanf(path.c_str() + at, "_%d%*[xX]%d", &w, &h) != 2) w = h = 0;
        std::string upper = path;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (w <= 0 || h <= 0) continue;
        if (upper.find("BUTTON") != std::string::npos) WriteGameFile(path, ButtonFrames(w, h, false));
        else if (upper.find("STATUSBAR") != std::string::npos) {
            // the status bar's three pieces, each as high as the 25-pixel bar: a taller piece would
            // be drawn up over the menu bar above it
            Picture p(w, h / 2);
            for (int c = 0; c < 3; ++c) EdgedFrame(p, kPanel, kPanelEdge, c == 0, true, c == 2, true);
            WriteGameFile(path, p.Bytes());
        }
        else if (w == 4 && h == 4) WriteGameFile(path, NinePieces(w, h, kPanel, kPanelEdge));
        else {
            Picture p(w, h);
            EdgedFrame(p, upper.find("IMAGE") != std::string::npos ? kBox : kPanel, kPanelEdge, true, true, true, true);
            WriteGameFile(path, p.Bytes());
        }
    }
    WriteGameFile(kFrameSpr, TitledFrame());
    WriteGameFile(kPlainFrameSpr, NinePieces(8, 8, kPanel, kPanelEdge));
    WriteGameFile(kBoxSpr, NinePieces(4, 4, kBox, kBoxEdge));
    WriteGameFile(kButtonSpr, ButtonFrames(8, 24, true));
    // the sliced frames, box and buttons of the code-built dialogs: frames 0 to 8 plain (the minimap,
    // the party), 9 to 17 with the title strip (the notice box, the message box)
    Picture frames(20, 20);
    for (int set = 0; set < 2; ++set)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EdgedFrame(frames, set && r == 0 ? kTitleStrip : kPanel, kPanelEdge, c == 0, r == 0, c == 2,
                           set ? r != 1 : r == 2);
    WriteGameFile("ninterface/interface/INTERFACE_20X20_00_109.SPR", frames.Bytes());
    WriteGameFile("NInterface/Common/COMMON_16X15_00_109.SPR", NinePieces(16, 15, kBox, kBoxEdge));
    WriteGameFile("NInterface/Button/BUTTONA_4X24_00_103.SPR", ButtonFrames(4, 24, true));
    // the structure windows' tabs in two rows
    WriteGameFile("NInterface/Button/BUTTONA_4X16_00_103.SPR", ButtonFrames(4, 16, true));
    WriteGameFile("NInterface/Common/Common_12X12_00_000.Spr", CheckBoxSheet());
    WriteGameFile("NInterface/Button/Button_16X15_00_000.Spr", SmallButtonSheet());
    WriteGameFile(kVolumeMarkSpr, VolumeMarks());
    // the chat bar, three pieces in a row as high as the bar, and its view above it, nine dark
    // pieces under the chat's light lines
    Picture bar(8, 26);
    for (int c = 0; c < 3; ++c) EdgedFrame(bar, kPanel, kPanelEdge, c == 0, true, c == 2, true);
    for (const char* name :
         {"NInterface/Interface/INTERFACE_344x42_CHAT.SPR", "NInterface/Interface/INTERFACE_344X26_00_000.SPR"})
        WriteGameFile(name, bar.Bytes());
    for (const char* name :
         {"NInterface/Interface/INTERFACE_344X90_CHATEDIT.SPR", "NInterface/Interface/INTERFACE_344X160_CHATEDIT.SPR",
          "NInterface/Interface/INTERFACE_344X510_CHATEDIT.SPR"})
        WriteGameFile(name, NinePieces(8, 8, kOutline, kPanelEdge));
}

// A layout line in the sample's style: a control with its picture (sliced in that many pieces, or
// none) and the kind's own fields.
std::string StyledLine(const std::string& kind, const std::string& name, int x, int y, int w, int h, const char* image,
                       int pieces, const std::string& tail) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + "," +
           (image ? image : "") + "," + size + "," + (image ? "1," : "0,") + std::to_string(image ? pieces : 1) +
           ",0,0,,0,0," + tail + "\n";
}

// The pupil's window, which the game server's person record opens for a player below level 20
// without a teacher: its frame and controls where the window's class puts them, near the screen's
// top beside the game screen's panels and below the row of buff icons (whose panel would take the
// close mark's clicks), clear of the player's character in the view's middle at every screen mode,
// and above the recommender question that the same first log-in centres on the screen (from y 278 on
// the 800 x 600 screen, lower on the larger ones). Its list is as wide as its five columns, two rows
// seen at a time.
void WriteChildLayout() {
    std::string text = std::string("dialog>dialog,dialog_Child,348,66,344,206,") + kFrameSpr +
                       ",344,206,1,9,0,0,,0,Teacher,0,1,1,\n";
    text += StyledLine("editbox", "editbox_NONAME1", 4, 24, 336, 40, kBoxSpr, 9, ",1,1,");
    const struct {
        const char* name;
        int x, y;
        const char* caption;
    } buttons[] = {{"button_NONAME1", 4, 178, "Help,"},     {"button_NONAME2", 204, 70, "Whisper,"},
                   {"button_NONAME4", 274, 70, "Page,"},    {"button_NONAME5", 204, 178, "Take,"},
                   {"button_NONAME6", 274, 178, "Whisper,"}};
    for (const auto& b : buttons) text += StyledLine("button", b.name, b.x, b.y, 66, 24, kButtonSpr, 3, b.caption);
    const struct {
        const char* name;
        int x, y, w;
        const char* caption;
    } labels[] = {{"statictext_NONAME1", 4, 68, 190, "Your teacher,"},
                  {"statictext_NONAME2", 4, 86, 190, ","},
                  {"statictext_NONAME3", 4, 106, 190, "Players who teach,"},
                  {"statictext_NONAME4", 74, 181, 126, ","}};
    for (const auto& l : labels) text += StyledLine("statictext", l.name, l.x, l.y, l.w, 18, nullptr, 1, l.caption);
    text += StyledLine("listbox", "listbox_NONAME1", 4, 126, 336, 48, kBoxSpr, 9, "0,0,18,1,");
    WriteGameFile("NInterface/Data/NTeacherDlg/DLG_Child.ddf", text);
}

// The options window: the two volume rows, the notices and refusals, the game's switches in two
// columns, then the country display, the three choices and the play time, each with its words.
void WriteOptionsLayout() {
    struct sPlace {
        const char* name;
        int x, y, w, h;
        const char* caption;
    };
    constexpr int kLeft = 10, kRight = 215, kColumn = 195;
    const sPlace places[] = {
        {"statictext_effect_background", kLeft, 28, 200, 18, "Sound"},
        {"checkbox_effect", kLeft, 50, 130, 16, "Effect sound"},
        {"checkbox_background", kLeft, 72, 130, 16, "Music"},
        {"button_soundminus", 150, 48, 20, 20, "-"},
        {"button_soundplus", 246, 48, 20, 20, "+"},
        {"button_bgmminus", 150, 70, 20, 20, "-"},
        {"button_bgmplus", 246, 70, 20, 20, "+"},
        {"statictext_setting", kLeft, 98, 200, 18, "Notices and refusals"},
        {"checkbox_notify_friendadd", kLeft, 118, kColumn, 16, "Friend notices"},
        {"checkbox_notify_headchat", kRight, 118, kColumn, 16, "Head chat notices"},
        {"checkbox_notify_jewelitem", kLeft, 138, kColumn, 16, "Jewel item notices"},
        {"checkbox_notify_minigame", kRight, 138, kColumn, 16, "Mini-game notices"},
        {"checkbox_notify_summonevolve", kLeft, 158, kColumn, 16, "Summon notices"},
        {"checkbox_whisperchat_reject", kRight, 158, kColumn, 16, "Refuse whispers"},
        {"checkbox_privatetrade_reject", kLeft, 178, kColumn, 16, "Refuse trades"},
        {"checkbox_partyinvite_reject", kRight, 178, kColumn, 16, "Refuse party invitations"},
        {"checkbox_minimap_reject", kLeft, 198, kColumn, 16, "Hide the minimap"},
        {"checkbox_right_mouse_menu_allow", kRight, 198, kColumn, 16, "Right-click menu"},
        {"statictext_gamesetting", kLeft, 224, 200, 18, "Game"},
        {"checkbox_chatfixed", kLeft, 244, kColumn, 16, "Fixed chat window"},
        {"checkbox_chattabfixed", kRight, 244, kColumn, 16, "Fixed chat tab"},
        {"checkbox_maximization", kLeft, 264, kColumn, 16, "Full screen"},
        {"checkbox_puchikomi", kRight, 264, kColumn, 16, "Profile notes"},
        {"checkbox_showcharname", kLeft, 284, kColumn, 16, "Character names"},
        {"checkbox_alonedraw", kRight, 284, kColumn, 16, "Draw alone"},
        {"checkbox_organshow", kLeft, 304, kColumn, 16, "Organ window"},
        {"checkbox_mykey", kRight, 304, kColumn, 16, "Key bindings"},
        {"checkbox_gametip", kLeft, 324, kColumn, 16, "Game tips"},
        {"checkbox_helper", kRight, 324, kColumn, 16, "Helper"},
        {"checkbox_bPVPmode", kLeft, 344, kColumn, 16, "PVP mode"},
        {"statictext_showcountry", kLeft, 370, 120, 18, "Show country"},
        {"radiobutton_showcountryon", 140, 370, 60, 16, "On"},
        {"radiobutton_showcounrtyoff", 210, 370, 60, 16, "Off"},
        {"statictext_captioninfo", kLeft, 396, 120, 18, "Captions"},
        {"combobox_selectcaptionkind", 140, 394, 150, 20, ""},
        {"statictext_language", kLeft, 422, 120, 18, "Language"},
        {"combobox_language", 140, 420, 150, 20, ""},
        {"statictext_fps", kLeft, 448, 120, 18, "Frame rate"},
        {"combobox_fps", 140, 446, 150, 20, ""},
        {"statictext_totalspendtime", kLeft, 478, 120, 18, "Play time"},
        {"editbox_total_spend_time", 140, 476, 270, 44, ""},
    };
    std::string text = std::string("dialog>dialog,dialog_soundonoff,120,60,420,540,") + kFrameSpr +
                       ",420,540,1,9,0,0,,0,Options,0,1,1,\n";
    for (const auto& [kind, name, id] : entrytest::SoundOnOffControls()) {
        const sPlace* place = nullptr;
        for (const sPlace& p : places)
            if (name == p.name) place = &p;
        const std::string caption = place ? place->caption : "";
        if (kind == "imagestatic") {
            // the volume marks between each row's minus and plus, whole frames of their own picture
            const int mark = name.back() - '1';
            std::string line = StyledLine(kind, name, 174 + 14 * mark, name.find("eff") != std::string::npos ? 48 : 70,
                                          12, 16, kVolumeMarkSpr, 1, ",");
            const std::string sliced = std::string(kVolumeMarkSpr) + ",12,16,1,";
            line.replace(line.find(sliced), sliced.size(), std::string(kVolumeMarkSpr) + ",12,16,0,");
            text += line;
        } else if (kind == "outline") {
            text += StyledLine(kind, name, 0, 0, 0, 0, nullptr, 1, ",");
        } else if (place) {
            const char* image = kind == "button" ? kButtonSpr : kind == "combobox" || kind == "editbox" ? kBoxSpr : nullptr;
            const std::string tail = kind == "combobox"    ? "60,"
                                     : kind == "editbox"    ? ",1,1,"
                                     : kind == "radiobutton" ? caption + ",1,"
                                                             : caption + ",";
            text += StyledLine(kind, name, place->x, place->y, place->w, place->h, image, image == kButtonSpr ? 3 : 9, tail);
        }
    }
    WriteGameFile(entrytest::kSoundOnOffLayout, text);
}

// The information book's frame and its five tabs over the pages, with and without the find box.
void WriteInfoBookLayouts() {
    std::string text = std::string("dialog>dialog,dialog_info,120,60,420,500,") + kFrameSpr +
                       ",420,500,1,9,0,0,,0,Information,0,1,1,\n";
    const std::pair<const char*, const char*> tabs[] = {{"button_item", "Items"},
                                                        {"button_monster", "Monsters"},
                                                        {"button_hunt", "Hunting"},
                                                        {"button_village", "Villages"},
                                                        {"button_npc", "Residents"}};
    int x = 10;
    for (const auto& [name, caption] : tabs) {
        text += StyledLine("button", name, x, 26, 76, 20, kButtonSpr, 3, std::string(caption) + ",");
        x += 80;
    }
    for (const char* file : {"NInterface/Data/NInfoDlg/dlg_Ninfo_parent.ddf", "NInterface/Data/NInfoDlg/dlg_Ninfo_parent_J.ddf"})
        WriteGameFile(file, text);
}

// ---- the layouts of the windows the game screen's menus and buttons open ----

std::string ReadGameFile(const std::string& gamePath) {
    std::ifstream in(platform::ResolvePath(gamePath), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at = line.find(','); at != std::string::npos; at = line.find(',', from)) {
        fields.push_back(line.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

// The fields joined again into a layout line.
std::string JoinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line;
}

// The picture under an item list's cells: a slot in each cell, cut at the list's edge, drawn once for each
// size and grid of list (fields 4 and 5 the size, 21 to 26 the margins, gaps and cells).
std::string SlotGrid(const std::vector<std::string>& f) {
    const int w = std::atoi(f[4].c_str()), h = std::atoi(f[5].c_str());
    int grid[6];
    for (int i = 0; i < 6; ++i) grid[i] = std::atoi(f[21 + i].c_str());
    const auto [left, top, gapX, gapY, cellW, cellH] = grid;
    std::string path = "NInterface/Interface/SAMPLE_SLOTS_" + f[4] + "X" + f[5];
    for (int v : grid) path += "_" + std::to_string(v);
    path += ".SPR";
    if (platform::FileExists(path)) return path;
    Picture p(std::max(w, 1), std::max(h, 1));
    if (cellW > 0 && cellH > 0)
        for (int y = top; y < h; y += cellH + gapY)
            for (int x = left; x < w; x += cellW + gapX) {
                const int right = std::min(x + cellW, w), bottom = std::min(y + cellH, h);
                p.Box(x, y, right, bottom, kBoxEdge);
                p.Box(x + 1, y + 1, right - 1, bottom - 1, kBox);
            }
    p.AddFrame();
    WriteGameFile(path, p.Bytes());
    return path;
}

// The layout a dialog test writes, in the sample's style: the dialog at (x, y) with the sample frame
// and that title, the buttons, boxes and lists without a picture of their own in the sample's.
void StyleLayout(void (*write)(), const std::string& gamePath, int x, int y, const std::string& title) {
    write();
    std::istringstream in(ReadGameFile(gamePath));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f = SplitFields(line);
        if (f.size() > 15) {
            const std::string kind = f[0].substr(0, f[0].find('>'));
            const char* image = kind == "dialog"                                              ? kFrameSpr
                                : kind == "button"                                            ? kButtonSpr
                                : kind == "editbox" || kind == "listbox" || kind == "listview" ? kBoxSpr
                                                                                                : nullptr;
            if (kind == "dialog") {
                f[2] = std::to_string(x);
                f[3] = std::to_string(y);
                f[15] = title;
            }
            if (kind == "listview" && f.size() > 26 && f[6].empty()) {
                f[6] = SlotGrid(f);
                f[9] = "0";
                f[10] = "1";
            } else if (image && f[6].empty()) {
                f[6] = image;
                f[9] = "1";
                f[10] = image == kButtonSpr ? "3" : "9";
            }
            line = JoinFields(f);
        }
        out += line + "\n";
    }
    WriteGameFile(gamePath, out);
}

// Gives the named controls of a written layout other captions (field 16).
void SetLayoutCaptions(const std::string& gamePath, const std::vector<std::pair<std::string, std::string>>& captions) {
    std::istringstream in(ReadGameFile(gamePath));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f = SplitFields(line);
        for (const auto& [name, caption] : captions)
            if (f.size() > 16 && f[1] == name) f[16] = caption;
        line = JoinFields(f);
        out += line + "\n";
    }
    WriteGameFile(gamePath, out);
}

// A button's caption from its name: "button_friend_add" reads "Friend add", "_plus" and "_minus"
// read "+" and "-", an unnamed one nothing.
std::string CaptionOf(const std::string& name) {
    if (name.find("NONAME") != std::string::npos) return "";
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "_plus") == 0) return "+";
    if (name.size() > 6 && name.compare(name.size() - 6, 6, "_minus") == 0) return "-";
    std::string caption = name.substr(name.find('_') + 1);
    for (char& c : caption)
        if (c == '_') c = ' ';
    if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return caption;
}

// A layout whose controls run in rows across the dialog in the order given, each kind at one size
// (lists across the whole row), in the sample's style; the dialog at (x, y) is as high as its rows,
// or minHeight where it holds pages below them. A control of kind "break" starts the next row, and a
// name may end in "/WxH", that control's size. A page (closable off) and an untitled notice neither
// move nor close.
void WriteFlowLayout(const std::string& gamePath, const std::string& entry, const std::string& title, int x, int y,
                     int width, const std::vector<entrytest::sControlName>& controls, int minHeight = 0,
                     int slotSize = 0, bool closable = true) {
    constexpr int kGap = 6, kMargin = 10;
    const int top = title.empty() ? kMargin : 26;
    std::string body;
    int cx = kMargin, cy = top, rowHeight = 0, atBottom = 0;
    for (entrytest::sControlName c : controls) {
        if (c.kind == "break") {
            if (cx > kMargin) cx = kMargin, cy += rowHeight + kGap, rowHeight = 0;
            continue;
        }
        int givenW = 0, givenH = 0, atX = -1, atY = -1;
        std::string picture;  // a whole picture of its own, after '!'
        if (const size_t bang = c.name.find('!'); bang != std::string::npos) {
            picture = c.name.substr(bang + 1);
            c.name.erase(bang);
        }
        if (const size_t at = c.name.find('@'); at != std::string::npos) {
            std::sscanf(c.name.c_str() + at + 1, "%d,%d", &atX, &atY);
            const size_t end = c.name.find('/', at);
            c.name.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
        if (const size_t slash = c.name.find('/'); slash != std::string::npos) {
            std::sscanf(c.name.c_str() + slash + 1, "%dx%d", &givenW, &givenH);
            c.name.erase(slash);
        }
        const std::string caption = CaptionOf(c.name);
        int w = 120, h = 20;
        const char* image = nullptr;
        int pieces = 1;
        std::string tail = ",";
        if (c.kind == "button") {
            // wide enough for its words, at most 7 pixels a letter
            w = caption.size() == 1 ? 22 : std::max(96, static_cast<int>(caption.size()) * 7 + 16);
            w = std::min(w, width - 2 * kMargin), h = 22, image = kButtonSpr, pieces = 3, tail = caption + ",";
        } else if (c.kind == "editbox" && c.name.find("explain") != std::string::npos) {
            // the explanations run over lines: a box across the row, three lines high
            w = width - 2 * kMargin, h = 48, image = kBoxSpr, pieces = 9, tail = ",1,1,";
        } else if (c.kind == "editbox") {
            w = 150, image = kBoxSpr, pieces = 9, tail = ",0,0,";
        } else if (c.kind == "chatedit") {
            // the chat's lines on a box, four pixels in from its edges
            w = width - 2 * kMargin, h = 110, image = kBoxSpr, pieces = 9, tail = ",16,1,4,4,";
        } else if (c.kind == "listbox" || c.kind == "listview") {
            w = width - 2 * kMargin, h = 110, image = kBoxSpr, pieces = 9;
            if (slotSize > 0 && c.kind == "listview") w = h = slotSize;  // one item's slot
            tail = c.kind == "listbox" ? "1,1,16,1," : "1,1,1,0,0,0,0,4,4,40,40,";
        } else if (c.kind == "imagestatic") {
            w = h = 48;
        } else if (c.kind == "combobox") {
            w = 110, image = kBoxSpr, pieces = 9, tail = "60,";
        } else if (c.kind == "radiobutton") {
            tail = caption + ",1,";
        } else if (c.kind == "checkbox") {
            tail = caption + ",";
        } else if (c.kind == "outline") {
            w = h = 0;
        }
        if (givenW > 0) w = givenW;
        if (givenH > 0) h = givenH;
        if (!picture.empty()) {
            // one whole picture: not sliced
            std::string line = StyledLine(c.kind, c.name, std::max(atX, 0), std::max(atY, 0), w, h, picture.c_str(), 1,
                                          tail);
            const std::string sliced = picture + "," + std::to_string(w) + "," + std::to_string(h) + ",1,";
            line.replace(line.find(sliced), sliced.size(), picture + "," + std::to_string(w) + "," + std::to_string(h) + ",0,");
            if (atX >= 0) {
                body += line;
                atBottom = std::max(atBottom, atY + h);
                continue;
            }
            if (cx + w > width - kMargin) cx = kMargin, cy += rowHeight + kGap, rowHeight = 0;
            std::vector<std::string> f = SplitFields(line);
            f[2] = std::to_string(cx), f[3] = std::to_string(cy);
            line = JoinFields(f);
            body += line;
            cx += w + kGap;
            rowHeight = std::max(rowHeight, h);
            continue;
        }
        if (atX >= 0) {
            // placed where it is given, apart from the rows
            body += StyledLine(c.kind, c.name, atX, atY, w, h, image, pieces, tail);
            atBottom = std::max(atBottom, atY + h);
            continue;
        }
        if (cx + w > width - kMargin) cx = kMargin, cy += rowHeight + kGap, rowHeight = 0;
        body += StyledLine(c.kind, c.name, cx, cy, w, h, image, pieces, tail);
        cx += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = std::max({cy + rowHeight + kMargin, atBottom + kMargin, minHeight});
    const std::string size = std::to_string(width) + "," + std::to_string(height);
    WriteGameFile(gamePath, "dialog>dialog," + entry + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
                                "," + (title.empty() ? kPlainFrameSpr : kFrameSpr) + "," + size + ",1,9,0,0,,0," + title +
                                // without a title there is no bar to carry the close mark
                                (closable && !title.empty() ? ",0,1,1,\n" : ",0,0,0,\n") + body);
}

// The inventory's buttons stand in the 36-pixel column left of its cells: words that fit it.
// The login road's panels: their classes hang them from the login picture's top edge, at y -8 in a
// window, 48 pixels above the view's top; their pictures leave those rows clear and their controls
// lie below them.
constexpr int kLoginHang = 48;
constexpr const char* kLoginPanelSpr = "NInterface/Interface/SAMPLE_LOGIN_340X298.SPR";
// the character select and the make panel share one
constexpr const char* kSelectPanelSpr = "NInterface/Interface/SAMPLE_SELECTCHAR_780X600.SPR";

// Capitals in a 5 x 7 pixel face (I is 3 wide): the hanging panels' titles, whose dialog titles
// would be drawn in the clear rows above the view, and the words drawn on pictures.
const std::map<char, std::vector<const char*>>& PixelGlyphs() {
    static const std::map<char, std::vector<const char*>> kGlyphs = {
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    };
    return kGlyphs;
}

// The width of a word in that face, the gaps between its letters counted.
int PixelWordWidth(const std::string& word) {
    int width = 0;
    for (char c : word)
        if (const auto glyph = PixelGlyphs().find(c); glyph != PixelGlyphs().end())
            width += static_cast<int>(std::string(glyph->second[0]).size()) + 2;
    return width > 0 ? width - 2 : 0;
}

// A word in that face, its top left at (x, y).
void PixelWord(Picture& p, int x, int y, const std::string& word, UI8 colour) {
    const auto& kGlyphs = PixelGlyphs();
    for (char c : word) {
        const auto glyph = kGlyphs.find(c);
        if (glyph == kGlyphs.end()) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; glyph->second[row][col]; ++col)
                if (glyph->second[row][col] == '#') p.Dot(x + col, y + row, colour);
        x += static_cast<int>(std::string(glyph->second[0]).size()) + 2;
    }
}

// One whole picture, the panel below the clear rows, with a title strip at its top when asked (with
// its word, when given). The screen-sized panels are only a frame over the login picture, which
// keeps the folder small.
void WriteHangingPanel(const char* spr, int width, int height, bool titled, bool filled, const char* word = nullptr) {
    Picture panel(width, height);
    panel.Box(0, kLoginHang, width, height, kPanelEdge);
    panel.Box(filled ? 1 : 2, kLoginHang + (filled ? 1 : 2), width - (filled ? 1 : 2), height - (filled ? 1 : 2),
              filled ? static_cast<UI8>(kPanel) : kClear);
    if (titled) {
        panel.Box(1, kLoginHang + 1, width - 1, kLoginHang + 20, kTitleStrip);
        panel.Box(1, kLoginHang + 20, width - 1, kLoginHang + 21, kPanelEdge);
        if (word) PixelWord(panel, 8, kLoginHang + 7, word, kOutline);
    }
    panel.AddFrame();
    WriteGameFile(spr, panel.Bytes());
}

// The dialog line of a layout given the hanging panel's picture, whole and untitled; the controls
// move down by `shift`, the panel grows by it.
std::string HangLayout(const std::string& layout, const char* spr, int shift, int* width, int* height) {
    std::istringstream in(layout);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f = SplitFields(line);
        if (f.size() > 15 && f[0] == "dialog>dialog") {
            *width = std::atoi(f[4].c_str());
            *height = std::atoi(f[5].c_str()) + shift;
            f[5] = f[8] = std::to_string(*height);
            f[6] = spr;
            f[9] = "0";  // one whole picture, not sliced
            f[10] = "1";
            f[15] = "";  // no title in the clear rows
        } else if (f.size() > 3) {
            f[3] = std::to_string(std::atoi(f[3].c_str()) + shift);
        }
        line = JoinFields(f);
        out += line + "\n";
    }
    return out;
}

void WriteLoginLayout() {
    int width = 0, height = 0;
    WriteGameFile("NInterface/Data/DLG_NLogin.ddf",
                  HangLayout(ReadFixture("client/DLG_NLogin.ddf"), kLoginPanelSpr, kLoginHang, &width, &height));
    WriteHangingPanel(kLoginPanelSpr, width, height, true, true, "LOGIN");
}

// The world list on a plain sliced frame whose top rows hang above the view (the class puts it at
// y -8 of a window), the rows at the left where the class puts them, the chosen world's picture,
// words and figures beside them.
void WriteWorldListLayout() {
    WriteGameFile("NInterface/Data/DLG_NSelectWorldList.ddf", ReadFixture("client/DLG_NSelectWorldList.ddf"));
    // the world's picture (its picture number 1): the village's gate under a sky, on grass
    Picture village(200, 120);
    village.Box(0, 0, 200, 76, kBlue);
    village.Ellipse(168, 22, 12, 12, kWhite);
    village.Box(0, 76, 200, 120, kGrass);
    village.Box(20, 100, 180, 108, kRoad);
    village.Box(70, 44, 80, 100, kGateWood);
    village.Box(120, 44, 130, 100, kGateWood);
    village.Box(64, 36, 136, 46, kRoof);
    village.Box(150, 62, 186, 96, kWall);
    village.Box(146, 52, 190, 64, kRoof);
    village.Box(10, 66, 40, 96, kWall);
    village.Box(6, 56, 44, 68, kRoof);
    village.Box(0, 0, 200, 1, kPanelEdge);
    village.Box(0, 119, 200, 120, kPanelEdge);
    village.Box(0, 0, 1, 120, kPanelEdge);
    village.Box(199, 0, 200, 120, kPanelEdge);
    village.AddFrame();
    WriteGameFile("NInterface/Image/SAMPLE_WORLD_200X120.SPR", village.Bytes());
    // a row's state: a lamp and its word, for a quiet, a busy and a full world and a closed one
    const std::pair<UI8, const char*> states[] = {{kGreen, "OPEN"}, {kRoad, "BUSY"}, {kRed, "FULL"},
                                                  {kButtonDisabled, "CLOSED"}};
    Picture icon(82, 21);
    for (const auto& [lamp, word] : states) {
        icon.Box(0, 0, 82, 21, kBoxEdge);
        icon.Box(1, 1, 81, 20, kBox);
        icon.Ellipse(11, 10, 6, 6, kOutline);
        icon.Ellipse(11, 10, 5, 5, lamp);
        PixelWord(icon, 24, 7, word, kOutline);
        icon.AddFrame();
    }
    WriteGameFile("ninterface/image/IMAGE_82X21_00_000.SPR", icon.Bytes());
}

// The chat window's tab strip, a tab a channel (the usual chat, the village, the guild, the party,
// the channel of tab 4, the megaphone, the notices), each tab four frames in the tab button's order:
// chosen, not chosen, a spare, its channel closed to the player; its word on each.
void WriteChatTabs() {
    const char* const words[] = {"CHAT", "TOWN", "GUILD", "PARTY", "WORLD", "SHOUT", "NOTICE"};
    const std::pair<UI8, UI8> states[] = {
        {kButton, kOutline}, {kButtonPressed, kWhite}, {kButtonHover, kOutline}, {kButtonDisabled, kPanel}};
    Picture p(48, 18);
    for (const char* word : words)
        for (const auto& [fill, ink] : states) {
            p.Box(0, 0, 48, 18, kPanelEdge);
            p.Box(1, 1, 47, 17, fill);
            PixelWord(p, (48 - PixelWordWidth(word)) / 2, 6, word, ink);
            p.AddFrame();
        }
    WriteGameFile("NInterface/Button/BUTTON_48X18_CHATBARTAB.SPR", p.Bytes());
}

void MakeStructurePage(const std::string& file);

// The windows of the sample's own layout table, their controls in rows under their titles.
void WriteSampleWindowLayouts() {
    std::vector<sSampleWindowLayout> all = SampleMallWindowLayouts();
    for (const sSampleWindowLayout& layout : SampleGameWindowLayouts()) all.push_back(layout);
    for (const sSampleWindowLayout& layout : all) {
        std::vector<entrytest::sControlName> controls;
        std::vector<std::pair<std::string, std::string>> captions;
        std::istringstream words(layout.controls);
        for (std::string word; words >> word;) {
            if (word == "|") {
                controls.push_back({"break", "", 0});
                continue;
            }
            // without "kind:" the kind is the name's first word; "~" stands for a space in a name
            if (word.find(':') == std::string::npos) word = word.substr(0, word.find('_')) + ":" + word;
            std::replace(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(std::min(word.find('='), word.size())),
                         '~', ' ');
            if (const size_t equals = word.find('='); equals != std::string::npos) {
                std::string caption = word.substr(equals + 1);
                std::replace(caption.begin(), caption.end(), '_', ' ');
                const std::string named = word.substr(word.find(':') + 1, equals - word.find(':') - 1);
                captions.push_back({named.substr(0, named.find_first_of("/@!")), caption});
                word.erase(equals);
            }
            const size_t colon = word.find(':');
            const std::string kind = word.substr(0, colon), name = word.substr(colon + 1);
            const size_t dash = name.find('-');
            size_t digits = dash == std::string::npos ? name.size() : dash;
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
            if (dash == std::string::npos) {
                controls.push_back({kind, name, 0});
                continue;
            }
            const int first = std::atoi(name.c_str() + digits), last = std::atoi(name.c_str() + dash + 1);
            for (int n = first; n <= last; ++n) controls.push_back({kind, name.substr(0, digits) + std::to_string(n), 0});
        }
        WriteFlowLayout(layout.file, layout.entry, layout.title, layout.x, layout.y, layout.width, controls,
                        layout.minHeight, layout.slotSize, !layout.page);
        if (layout.page && std::string(layout.file).find("/NStructureDlg/DLG_") != std::string::npos)
            MakeStructurePage(layout.file);
        // a caption that starts with a number would name a text: the days in words
        std::string text = ReadGameFile(layout.file);
        for (const auto& [name, caption] : captions) {
            const size_t line = text.find("," + name + ",");
            const size_t end = line == std::string::npos ? line : text.find('\n', line);
            if (end == std::string::npos) continue;
            std::vector<std::string> f = SplitFields(text.substr(text.rfind('\n', line) + 1, end - text.rfind('\n', line) - 1));
            if (f.size() <= 16) continue;
            f[16] = caption;
            std::string joined = JoinFields(f);
            const size_t from = text.rfind('\n', line) + 1;
            text.replace(from, end - from, joined);
        }
        for (const auto& [from, to] : {std::pair<const char*, const char*>{",1 day,", ",One day,"},
                                       {",7 day,", ",Seven days,"},
                                       {",30 day,", ",Thirty days,"}})
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, std::string(from).size(), to);
        // the item lists lie on pictures of their slots
        std::istringstream lines(text);
        text.clear();
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> f = SplitFields(line);
            if (f.size() > 26 && f[0] == "listview>listview") {
                f[6] = SlotGrid(f);
                f[9] = "0";
                f[10] = "1";
                line = JoinFields(f);
            }
            text += line + "\n";
        }
        WriteGameFile(layout.file, text);
    }
}

// A test's layout in the sample's style (StyleLayout), each caption that repeats its control's name
// in words instead.
void StyleTestLayout(void (*write)(), const std::string& gamePath, int x, int y, const std::string& title) {
    StyleLayout(write, gamePath, x, y, title);
    std::istringstream in(ReadGameFile(gamePath));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f = SplitFields(line);
        if (f.size() > 16 && f[16] == f[1]) {
            f[16] = CaptionOf(f[1]);
            line = JoinFields(f);
        }
        out += line + "\n";
    }
    WriteGameFile(gamePath, out);
}

// The windows whose dialog tests give their layouts: the account book, the ruler's policy and siege
// windows, the world market's, the countries', the points merchant's, the item count, the making
// NPCs' and the character status pages' small windows.
void WriteTestedWindowLayouts() {
    StyleTestLayout(&structurestest::WriteAccountBookLayouts,
                    std::string(structurestest::kFolder) + "NAccountBook/DLG_AccountBookBase.ddf", 200, 100,
                    "Account book");
    StyleTestLayout(&governmenttest::WriteVardunPolicyLayout, governmenttest::VardunPolicyLayout().file, 200, 100,
                    "Policy");
    StyleTestLayout(&governmenttest::WriteSiegeLayouts, governmenttest::SiegeLayout().file, 200, 100, "Siege");
    StyleTestLayout(&worldmarkettest::WriteAqTradeLayout, worldmarkettest::AqTradeLayout().file, 160, 60, "Acu trade");
    StyleTestLayout(&worldmarkettest::WriteTradeBaseLayouts, worldmarkettest::TradeBaseLayout().file, 160, 60,
                    "World trade");
    StyleTestLayout(&merchantstest::WriteSetCountryLayout, merchantstest::SetCountryLayout().file, 200, 100,
                    "Country");
    StyleTestLayout(&merchantstest::WriteUserListLayout, merchantstest::UserListLayout().file, 200, 100,
                    "Players by country");
    StyleTestLayout(&merchantstest::WriteRPLayouts, merchantstest::RPBaseLayout().file, 200, 100, "Points");
    StyleTestLayout(&menustest::WriteCountLayout, menustest::kCountLayout, 400, 300, "Count");
    StyleTestLayout(
        [] {
            strtest::WriteLayout((std::string(structurestest::kFolder) + "DLG_PostOfficeGroupList.ddf").c_str(),
                                 "dialog_PostOfficeGroupList", structurestest::PostOfficeGroupControls(), 320);
        },
        std::string(structurestest::kFolder) + "DLG_PostOfficeGroupList.ddf", 200, 100, "Group mail");
    StyleTestLayout(
        [] {
            const std::string folder = structurestest::kFolder;
            strtest::WriteLayout((folder + "DLG_MarketUserBuySub.ddf").c_str(), "dialog_marketuserbuysub",
                                 structurestest::MarketBuySubControls(false), 400);
            strtest::WriteLayout((folder + "DLG_MarketUserBuySub_New.ddf").c_str(), "dialog_marketuserbuysub",
                                 structurestest::MarketBuySubControls(true), 400);
        },
        std::string(structurestest::kFolder) + "DLG_MarketUserBuySub.ddf", 200, 100, "Buy");
    StyleTestLayout([] {}, std::string(structurestest::kFolder) + "DLG_MarketUserBuySub_New.ddf", 200, 100, "Buy");
    StyleTestLayout(&makeshoptest::WriteNPCLayout, makeshoptest::kNPCLayout, 200, 100, "Maker");
    std::string maker = ReadGameFile(makeshoptest::kNPCLayout);
    if (const size_t at = maker.find(",Request cancel,"); at != std::string::npos) maker.replace(at, 16, ",Cancel,");
    if (const size_t at = maker.find(",Request start,"); at != std::string::npos) maker.replace(at, 15, ",Start,");
    {
        // the weapons' list is a box to choose from
        std::istringstream lines(maker);
        maker.clear();
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> f = SplitFields(line);
            if (f.size() > 10 && f[0] == "combobox>combobox") {
                f[6] = kBoxSpr;
                f[9] = "1";
                f[10] = "9";
                line = JoinFields(f);
            }
            maker += line + "\n";
        }
    }
    WriteGameFile(makeshoptest::kNPCLayout, maker);
    StyleTestLayout(&makeshoptest::WriteBeginnerLayout, makeshoptest::kBeginnerLayout, 200, 100, "Beginner's weapon");
    StyleTestLayout(&makeshoptest::WriteTrialLayout, makeshoptest::kTrialLayout, 200, 100, "Trial making");
    // the chat settings: the five kinds of chat, each with its box
    std::string chat = "dialog>dialog,dialog_SetChat,600,300,180,134," + std::string(kFrameSpr) +
                       ",180,134,1,9,0,0,,0,Chat,0,1,1,\n";
    const char* const kinds[] = {"Whispers", "Party", "Guild", "Village", "Everyone"};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        chat += StyledLine("statictext", "statictext_NONAME" + n, 10, 28 + 20 * i, 130, 16, nullptr, 1,
                           std::string(kinds[i]) + ",");
        chat += StyledLine("checkbox", "checkbox_NONAME" + n, 150, 28 + 20 * i, 16, 16, nullptr, 1, ",");
    }
    WriteGameFile(questtest::SetChatLayout().file, chat);
    // the monster attack's poster, shown while the event runs: the wanted picture beside the time left
    std::string poster = "dialog>dialog,dialog_MonsterAttackEvent,300,60,320,50," + std::string(kPlainFrameSpr) +
                         ",320,50,1,9,0,0,,0,,0,1,0,\n";
    poster += StyledLine("imagestatic", "imagestatic_wanted", 5, 5, 40, 40, nullptr, 1, ",");
    poster += StyledLine("statictext", "statictext_remain_time", 52, 16, 260, 18, nullptr, 1, ",");
    WriteGameFile(questtest::MonsterAttackLayout().file, poster);
    // the help button beside the screen's right edge, closed by Escape: one picture of a question mark
    Picture help(32, 34);
    help.Box(0, 0, 32, 34, kPanelEdge);
    help.Box(1, 1, 31, 33, kButton);
    // below and left of the close button in its top right corner
    help.Box(5, 14, 14, 17, kWhite);
    help.Box(12, 15, 15, 22, kWhite);
    help.Box(8, 20, 14, 23, kWhite);
    help.Box(8, 22, 11, 27, kWhite);
    help.Box(8, 28, 11, 31, kWhite);
    help.AddFrame();
    WriteGameFile("NInterface/Image/SAMPLE_HELP_32X34.SPR", help.Bytes());
    std::string button = "dialog>dialog,dialog_helpbutton,700,210,32,34,,32,34,0,1,0,0,,0,,0,0,0,\n";
    std::string image = StyledLine("imagestatic", "imagestatic_help", 0, 0, 32, 34, "NInterface/Image/SAMPLE_HELP_32X34.SPR",
                                   1, ",");
    const std::string sliced = "NInterface/Image/SAMPLE_HELP_32X34.SPR,32,34,1,";
    image.replace(image.find(sliced), sliced.size(), "NInterface/Image/SAMPLE_HELP_32X34.SPR,32,34,0,");
    WriteGameFile("NInterface/Data/NHelpButtonDlg/DLG_NHelpButtonDlg.ddf", button + image);
    // the ability details: the explanation over the two blocks of three rates, each rate a line with
    // an empty line between, across the window
    std::string ability = "dialog>dialog,DLG_NCharStatus_ability_detail,180,60,440,290," + std::string(kFrameSpr) +
                          ",440,290,1,9,0,0,,0,Ability details,0,1,1,\n";
    ability += StyledLine("statictext", "statictext_expalin", 10, 28, 420, 20, nullptr, 1, ",");
    ability += StyledLine("statictext", "statictext_info1", 10, 52, 420, 96, nullptr, 1, ",");
    ability += StyledLine("statictext", "statictext_info2", 10, 150, 420, 96, nullptr, 1, ",");
    ability += StyledLine("button", "button_ok", 180, 254, 80, 24, kButtonSpr, 3, "OK,");
    WriteGameFile(entrytest::AbilityDetailLayout().file, ability);
    StyleTestLayout(&entrytest::WriteSummonResetLayout, entrytest::SummonResetLayout().file, 200, 100,
                    "Summon reset");
}

// The character status window (its page row of tabs over the pages), the equipment window, the
// inventory, the quest status, the friend list and the minimap, inside the smallest window (the view
// from (80, 40), 800 x 600).
void WriteMenuWindowLayouts() {
    using entrytest::sLayoutSpec;
    auto flow = [](const sLayoutSpec& spec, const std::string& title, int x, int y, int width, int minHeight = 0) {
        WriteFlowLayout(spec.file, spec.dialog, title, x, y, width, spec.controls, minHeight);
    };
    flow(entrytest::CharStatusParentLayout(), "Character", 120, 60, 420, 500);
    // the pages lie in the window under its tabs
    std::vector<entrytest::sControlName> person = entrytest::PersonCommonControls();
    flow({"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf", "dialog_person", person}, "", 10, 84,
         400);
    flow({"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf", "dialog_person", person}, "", 10, 84, 400);
    // the equipment at the view's left, the inventory (its class puts it at the right edge) beside it
    // with the player's character between them in the view's middle, at every screen mode
    StyleLayout(&entrytest::WriteEquipLayout, entrytest::EquipLayout().file, 84, 150, "Equipment");
    // the page's tabs (the player's and the three summons') and the weapon, costume and form switches
    SetLayoutCaptions(entrytest::EquipLayout().file, {{"button_NONAME1", "Me"},
                                                      {"button_NONAME2", "One"},
                                                      {"button_NONAME3", "Two"},
                                                      {"button_NONAME4", "Three"},
                                                      {"button_NONAME5", "Arms"},
                                                      {"button_NONAME6", "Wear"},
                                                      {"button_NONAME7", "Form"}});
    StyleLayout(&menustest::WriteInventoryLayout, menustest::kInventoryLayout, 640, 300, "Inventory");
    // the inventory's side column is 36 wide: words that fit it (the extended view shows the bags)
    SetLayoutCaptions(menustest::kInventoryLayout, {{"button_NONAME4", "Ench."}, {"button_NONAME2", "Bag"}});
    WriteOptionsLayout();
    StyleLayout(&worldmenustest::WriteMiniMapLayout, worldmenustest::kMiniMapLayout, 660, 60, "Map");
    SetLayoutCaptions(worldmenustest::kMiniMapLayout, {{"button_detail", "+"}});  // the larger view
    std::vector<entrytest::sControlName> friends;
    for (const friendstest::sControl& c : friendstest::NewFriendLayout().controls) friends.push_back({c.kind, c.name, c.id});
    WriteFlowLayout(friendstest::NewFriendLayout().file, friendstest::NewFriendLayout().entry, "Friends", 120, 80, 420,
                    friends);
}

// The character window's person page in both its layouts: the name, level and gauges beside the
// portrait, each ability's caption, value and buttons in a row, the combat values beside them with
// their captions, the health text and the point buttons.
void WriteSamplePersonPages() {
    auto line = [](const char* kind, const std::string& name, int x, int y, int w, int h, const std::string& caption) {
        const std::string k = kind;
        if (k == "button") return StyledLine(k, name, x, y, w, h, kButtonSpr, 3, caption + ",");
        if (k == "editbox")  // the explanation runs over lines
            return StyledLine(k, name, x, y, w, h, kBoxSpr, 9,
                              caption + (name.find("explain") != std::string::npos ? ",1,1," : ",0,1,"));
        if (k == "combobox") return StyledLine(k, name, x, y, w, h, kBoxSpr, 9, "60,");
        return StyledLine(k, name, x, y, w, h, nullptr, 1, caption + ",");
    };
    auto page = [](int height) {
        const std::string size = "400," + std::to_string(height);
        return std::string("dialog>dialog,dialog_person,10,84,") + size + "," + kPlainFrameSpr + "," + size +
               ",1,9,0,0,,0,,0,1,0,\n";
    };
    // strength, dexterity, magic, (wisdom,) vitality, hand, luck
    struct sAbility {
        const char* key;
        const char* caption;
    };
    const sAbility oldAbilities[] = {{"strength", "Strength"}, {"dex", "Dexterity"}, {"magic", "Magic"},
                                     {"life2", "Vitality"},    {"hand", "Hand"},     {"luk", "Luck"}};
    const sAbility newAbilities[] = {{"strength", "Strength"}, {"dex", "Dexterity"}, {"magic", "Magic"},
                                     {"wisdom", "Wisdom"},     {"life2", "Vitality"}, {"hand", "Hand"},
                                     {"luk", "Luck"}};
    auto abilities = [&](const sAbility* list, int count, int top, bool withBreakdown) {
        std::string out;
        for (int i = 0; i < count; ++i) {
            const std::string key = list[i].key;
            const int y = top + 20 * i;
            out += line(withBreakdown ? "statictext" : "editbox", "statictext_" + key, 8, y, 76, 18, list[i].caption);
            out += line("editbox", "editbox_" + key, 86, y, 70, 18, "");
            out += line("button", "button_" + key + "_plus", 160, y, 20, 18, "+");
            out += line("button", "button_" + key + "_minus", 182, y, 20, 18, "-");
            if (withBreakdown) out += line("combobox", "combobox_" + key, 206, y, 110, 18, "");
        }
        return out;
    };
    auto bottom = [&](int y) {
        std::string out = line("editbox", "editbox_health_explain", 8, y, 384, 98, "");
        out += line("button", "button_statusclear", 8, y + 102, 80, 22, "Clear");
        out += line("button", "button_statusapply", 92, y + 102, 80, 22, "Apply");
        out += line("button", "button_nolimitwarp", 176, y + 102, 80, 22, "Warp");
        out += line("outline", "outline_NONAME1", 0, 0, 0, 0, "");
        out += line("outline", "outline_NONAME2", 0, 0, 0, 0, "");
        return out;
    };

    // the older layout: captions and values under the portrait's row
    std::string old = page(410);
    old += line("imagestatic", "imagestatic_portrait", 8, 6, 44, 44, "");
    old += line("statictext", "statictext_level", 60, 6, 50, 16, "Level");
    old += line("statictext", "statictext_levelvalue", 112, 6, 80, 16, "");
    old += line("button", "button_changename", 296, 4, 96, 20, "Change name");
    old += line("button", "button_explain", 246, 4, 46, 20, "Help");
    old += line("statictext", "statictext_exp", 60, 24, 50, 16, "Exp");
    old += line("statictext", "statictext_expvalue", 112, 24, 180, 16, "");
    old += line("button", "button_naming", 296, 26, 96, 20, "Naming");
    old += line("statictext", "statictext_life", 60, 42, 50, 16, "Life");
    old += line("statictext", "statictext_lifevalue", 112, 42, 80, 16, "");
    old += line("statictext", "statictext_magic1", 196, 42, 44, 16, "Mana");
    old += line("statictext", "statictext_magic1value", 242, 42, 80, 16, "");
    old += line("statictext", "statictext_health", 8, 60, 50, 16, "Health");
    old += line("statictext", "statictext_healthvalue", 60, 60, 40, 16, "");
    old += line("statictext", "statictext_fame", 110, 60, 44, 16, "Fame");
    old += line("statictext", "statictext_famevalue", 156, 60, 140, 16, "");
    old += line("statictext", "statictext_counrty", 8, 78, 50, 16, "Country");
    old += line("statictext", "statictext_countryex", 60, 78, 120, 16, "");
    old += line("statictext", "statictext_rank", 190, 78, 100, 16, "");
    old += line("statictext", "statictext_rank2", 292, 78, 100, 16, "");
    old += abilities(oldAbilities, 6, 100, true);
    old += line("statictext", "statictext_bonus", 8, 222, 76, 18, "Bonus");
    old += line("editbox", "editbox_bonus", 86, 222, 70, 18, "");
    old += line("button", "button_init", 320, 222, 72, 18, "Reset");
    old += line("button", "button_changekind", 320, 100, 72, 18, "Kind");
    old += line("button", "button_greeting", 320, 120, 72, 18, "Greeting");
    old += line("statictext", "statictext_totaldamage", 8, 244, 76, 16, "Damage");
    old += line("editbox", "editbox_totaldamage", 86, 244, 80, 16, "");
    old += line("statictext", "statictext_armourdefense", 176, 244, 60, 16, "Armour");
    old += line("editbox", "editbox_armourdefense", 238, 244, 70, 16, "");
    old += line("combobox", "combobox_apowername", 312, 244, 80, 16, "");
    old += line("statictext", "statictext_totalspeed", 8, 264, 76, 16, "Speed");
    old += line("editbox", "editbox_totalspeed", 86, 264, 80, 16, "");
    old += line("combobox", "combobox_detail_speed", 176, 264, 80, 16, "");
    old += line("combobox", "combobox_dpowername", 260, 264, 80, 16, "");
    old += bottom(284);
    WriteGameFile("NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf", old);

    // the reformed layout: the gauges beside the portrait (drawn from (123, 44)), the combat values
    // in a column beside the abilities
    std::string reform = page(410);
    reform += line("imagestatic", "imagestatic_portrait", 8, 6, 44, 44, "");
    reform += line("statictext", "statictext_name", 60, 6, 44, 16, "Name");
    reform += line("statictext", "statictext_namevalue", 106, 6, 120, 16, "");
    reform += line("button", "button_changename", 296, 4, 96, 20, "Change name");
    reform += line("statictext", "statictext_level", 60, 24, 44, 16, "Level");
    reform += line("statictext", "statictext_levelvalue", 106, 24, 80, 16, "");
    for (int i = 0; i < 3; ++i)
        reform += line("statictext", "statictext_NONAME" + std::to_string(i + 1), 123, 42 + 12 * i, 100, 12, "");
    reform += line("statictext", "statictext_full_exp", 250, 66, 140, 12, "");
    reform += abilities(newAbilities, 7, 88, false);
    const char* const combat[] = {"Attack",    "Defence", "Magic attack", "Magic defence", "Hit",
                                  "Dodge",     "Magic hit", "Magic dodge", "Speed"};
    const char* const values[] = {"editbox_physical_attack",  "editbox_pysical_defense",   "editbox_magic_attack",
                                  "editbox_magic_defense",    "editbox_pysical_hit_rank",  "editbox_pysical_dodge_rank",
                                  "editbox_magic_hit_rank",   "editbox_magic_dodge_rank",  "editbox_move_speed"};
    for (int i = 0; i < 9; ++i) {
        reform += line("statictext", "statictext_NONAME" + std::to_string(i + 6), 212, 88 + 18 * i, 96, 16, combat[i]);
        reform += line("editbox", values[i], 310, 88 + 18 * i, 82, 16, "");
    }
    reform += line("statictext", "statictext_bonus", 8, 230, 76, 18, "Bonus");
    reform += line("editbox", "editbox_bonus", 86, 230, 70, 18, "");
    reform += line("imagestatic", "imagestatic_bonus", 160, 230, 20, 18, "");
    reform += line("button", "button_ability_detail", 8, 254, 110, 22, "Ability detail");
    reform += line("button", "button_elixir", 122, 254, 80, 22, "Elixir");
    reform += line("outline", "outline_NONAME3", 0, 0, 0, 0, "");
    reform += line("outline", "outline_NONAME4", 0, 0, 0, 0, "");
    reform += bottom(282);
    WriteGameFile("NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf", reform);
}

// The quest status window: the quest in progress with its words and the cleared ones, then the
// word quest's letters, explanation and buttons.
void WriteSampleQuestStatusLayout() {
    std::string text = std::string("dialog>dialog,dialog_quest,560,60,300,384,") + kFrameSpr +
                       ",300,384,1,9,0,0,,0,Quests,0,1,1,\n";
    auto button = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("button", name, x, y, w, 20, kButtonSpr, 3, std::string(caption) + ",");
    };
    auto label = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("statictext", name, x, y, w, 16, nullptr, 1, std::string(caption) + ",");
    };
    text += label("statictext_generalquest", 10, 28, 180, "Quest in progress");
    text += button("button_QuestCancel", 200, 26, 90, "Give up");
    text += StyledLine("editbox", "editbox_generalquest", 10, 48, 280, 70, kBoxSpr, 9, ",1,1,");
    text += label("statictext_quest_clear", 10, 124, 180, "Cleared");
    text += StyledLine("listbox", "listbox_quest_clear", 10, 142, 280, 80, kBoxSpr, 9, "1,1,16,1,");
    text += label("statictext_questsum", 10, 226, 280, "");
    text += label("statictext_specialquest", 10, 248, 180, "Word quest");
    text += label("statictext_collectword", 10, 266, 280, "");
    text += StyledLine("editbox", "editbox_specialexplain", 10, 284, 280, 48, kBoxSpr, 9, ",1,1,");
    text += label("statictext_completecount", 10, 338, 120, "");
    text += button("button_special_cancel", 200, 336, 90, "Give up");
    text += button("button_special", 10, 358, 90, "Start");
    text += button("button_Kindbloom", 104, 358, 90, "Bloom");
    text += StyledLine("outline", "outline_NONAME2", 0, 0, 0, 0, nullptr, 1, ",");
    WriteGameFile(entrytest::QuestStatusLayout().file, text);
}

// An item list of 40-pixel cells 4 apart over the picture of its slots.
std::string SlotListLine(const std::string& name, int x, int y, int w, int h) {
    std::vector<std::string> f =
        SplitFields(StyledLine("listview", name, x, y, w, h, nullptr, 1, "1,1,1,0,0,0,0,4,4,40,40,"));
    f.back().pop_back();  // the line's end
    f[6] = SlotGrid(f);
    f[9] = "0";
    std::string line = JoinFields(f);
    return line + "\n";
}

// The merchant's shop: the portrait and the merchant's words, the goods and the player's items side
// by side, the count and the two buttons.
void WriteSampleNPCTradeLayout() {
    std::string text = std::string("dialog>dialog,dialog_NNPCTrade1,280,100,400,396,") + kFrameSpr +
                       ",400,396,1,9,0,0,,0,Shop,0,1,1,\n";
    auto label = [](int n, int x, int y, int w, int h, const char* caption) {
        return StyledLine("statictext", "statictext_NNPCTrade" + std::to_string(n), x, y, w, h, nullptr, 1,
                          std::string(caption) + ",");
    };
    text += label(1, 10, 28, 80, 80, "");
    text += label(2, 96, 28, 294, 80, "");
    text += label(3, 10, 114, 180, 16, "Goods");
    text += SlotListLine("listview_NNPCTrade2", 10, 132, 176, 220);
    text += label(4, 206, 114, 180, 16, "Your items");
    text += SlotListLine("listview_NNPCTrade1", 206, 132, 176, 220);
    text += label(5, 10, 364, 60, 20, "Count");
    text += StyledLine("editbox", "editbox_NNPCTrade", 72, 362, 80, 22, kBoxSpr, 9, ",0,0,");
    text += StyledLine("button", "button_NNPCTrade1", 206, 362, 88, 24, kButtonSpr, 3, "Buy,");
    text += StyledLine("button", "button_NNPCTrade2", 300, 362, 88, 24, kButtonSpr, 3, "Sell,");
    WriteGameFile("NInterface/Data/NNPCTrade1/DLG_NNPCTrade1.ddf", text);
}

// The private trade window: the two offers side by side with their explanations, the accept line,
// the notices, the page tabs, and under them the four pages (items and money, stock, horse, house).
void WriteSamplePrivateTradeLayouts() {
    const std::string folder = "NInterface/Data/NPrivateTrade/";
    auto button = [](const std::string& name, int x, int y, int w, const char* caption) {
        return StyledLine("button", name, x, y, w, 20, kButtonSpr, 3, std::string(caption) + ",");
    };
    auto label = [](const std::string& name, int x, int y, int w, const char* caption) {
        return StyledLine("statictext", name, x, y, w, 16, nullptr, 1, std::string(caption) + ",");
    };
    auto box = [](const std::string& name, int x, int y, int w, int h, bool lines) {
        return StyledLine("editbox", name, x, y, w, h, kBoxSpr, 9, lines ? ",1,1," : ",0,0,");
    };
    auto list = [](const std::string& name, int x, int y, int w, int h) {
        return StyledLine("listbox", name, x, y, w, h, kBoxSpr, 9, "1,1,16,1,");
    };
    std::string text = std::string("dialog>dialog,dialog_PrivateTrade,190,60,420,470,") + kFrameSpr +
                       ",420,470,1,9,0,0,,0,Trade,0,1,1,\n";
    for (int i = 1; i <= 3; ++i) text += StyledLine("outline", "outline_PrivateTrade" + std::to_string(i), 0, 0, 0, 0, nullptr, 1, ",");
    text += label("statictext_PrivateTrade1", 10, 28, 20, "");
    text += button("button_PrivateTrade2", 34, 26, 80, "Whisper");
    text += button("button_PrivateTrade3", 118, 26, 90, "Community");
    text += button("button_PrivateTrade1", 350, 26, 60, "Help");
    text += label("statictext_PrivateTrade3", 10, 50, 195, "Partner's offer");
    text += label("statictext_PrivateTrade8", 215, 50, 195, "Your offer");
    text += list("listbox_PrivateTrade4", 10, 68, 195, 100);
    text += list("listbox_PrivateTrade6", 215, 68, 195, 100);
    text += box("editbox_PrivateTrade5", 10, 172, 195, 40, true);
    text += box("editbox_PrivateTrade7", 215, 172, 195, 40, true);
    text += label("statictext_PrivateTrade9", 10, 218, 200, "");
    text += button("button_PrivateTrade8", 215, 216, 95, "Remove");
    text += button("button_PrivateTrade9", 315, 216, 95, "Accept");
    text += box("editbox_PrivateTrade2", 10, 242, 400, 40, true);
    const char* const tabs[] = {"Items", "Stock", "Horse", "House"};
    for (int i = 0; i < 4; ++i) text += button("button_PrivateTrade" + std::to_string(i + 4), 10 + 74 * i, 288, 70, tabs[i]);
    text += button("button_PrivateTrade10", 306, 288, 50, "Help");
    text += button("button_PrivateTrade11", 360, 288, 50, "Rules");
    WriteGameFile(folder + "DLG_NPrivateTrade.ddf", text);

    auto page = [](int n) {
        return "dialog>dialog,dialog_PTradeChild" + std::to_string(n) + ",10,312,400,150," + kPlainFrameSpr +
               ",400,150,1,9,0,0,,0,,0,0,0,\n";
    };
    std::string items = page(1);
    items += label("statictext_PTradeChild1_1", 6, 4, 200, "Your items");
    items += SlotListLine("listview_PTradeChild1", 6, 20, 220, 124);
    items += label("statictext_PTradeChild1_2", 236, 4, 150, "Count and money");
    items += box("editbox_PTradeChild1_1", 236, 22, 74, 20, false);
    items += button("button_PTradeChild1_1", 314, 22, 80, "Add");
    items += box("editbox_PTradeChild1_2", 236, 48, 74, 20, false);
    items += button("button_PTradeChild1_2", 314, 48, 80, "Set money");
    items += button("button_PTradeChild1_3", 314, 74, 80, "Help");
    WriteGameFile(folder + "DLG_PTradeChild1.ddf", items);
    std::string stock = page(2);
    stock += label("statictext_PTradeChild2_1", 6, 4, 160, "Village");
    stock += StyledLine("combobox", "combobox_PTradeChild2", 6, 22, 160, 20, kBoxSpr, 9, "60,");
    stock += label("statictext_PTradeChild2_2", 176, 4, 100, "Amount");
    stock += box("editbox_PTradeChild2", 176, 22, 100, 20, false);
    stock += button("button_PTradeChild2_2", 286, 22, 80, "Offer");
    stock += button("button_PTradeChild2_1", 286, 48, 80, "Help");
    WriteGameFile(folder + "DLG_PTradeChild2.ddf", stock);
    std::string horse = page(3);
    horse += label("statictext_PTradeChild3", 6, 4, 300, "Your present horse");
    horse += button("button_PTradeChild3", 6, 24, 110, "Offer horse");
    WriteGameFile(folder + "DLG_PTradeChild3.ddf", horse);
    std::string house = page(4);
    house += label("statictext_PrivateTrade4_1", 6, 4, 230, "Your rented houses");
    house += label("statictext_PrivateTrade4_2", 250, 4, 140, "");
    house += list("listbox_PrivateTrade4", 6, 22, 236, 120);
    house += button("button_PrivateTrade4", 250, 22, 80, "Offer");
    WriteGameFile(folder + "DLG_PTradeChild4.ddf", house);
}

// The notices and the character page's change dialogs, their controls in rows in the middle of the
// smallest screen, with words on the buttons whose names do not read as words.
void WriteSampleNoticeWindows() {
    auto middle = [](const entrytest::sLayoutSpec& spec, const std::string& title, int width) {
        WriteFlowLayout(spec.file, spec.dialog, title, 80 + (800 - width) / 2, 160, width, spec.controls);
    };
    // the death notice: the fallen hero's picture beside the words of who felled him and what he lost
    middle({entrytest::DeathLayout().file,
            entrytest::DeathLayout().dialog,
            {{"imagestatic", "imagestatic_death_info1/64x64", 0}, {"statictext", "statictext_death/250x64", 0}}},
           "Death", 340);
    // the pictures of the fallen heroes (kinds 5 to 8): a grave stone in the hero's colour, four frames
    // of a ghost rising over it
    constexpr const char* kFallen[] = {"Interface/DeathHero/DeathHero0.SPR", "Interface/DeathHeroine/DeathHeroine0.SPR",
                                       "Interface/DeathHero/DeathHero1.SPR", "Interface/DeathHeroine/DeathHeroine1.SPR"};
    for (int hero = 0; hero < 4; ++hero) {
        Picture fallen(64, 64);
        for (int frame = 0; frame < 4; ++frame) {
            fallen.Box(0, 0, 64, 64, kGrass);
            fallen.Box(20, 24, 44, 58, kStone);
            fallen.Box(30, 30, 34, 50, kWhite);
            fallen.Box(25, 36, 39, 40, kWhite);
            fallen.Box(16, 56, 48, 60, kKinds[hero].colour);
            fallen.Ellipse(32, 16 - frame * 2, 7, 6, kWhite);
            fallen.AddFrame();
        }
        WriteGameFile(kFallen[hero], fallen.Bytes());
    }
    middle(entrytest::EventNoticeLayout(), "Event", 300);
    middle(entrytest::VillageWarLayout(), "Village war", 280);
    middle(entrytest::MakeItemLayout(), "Making", 260);
    middle({entrytest::kRareItemLayout, "dialog_NRareItemDlg", entrytest::RareItemControls()}, "Rare item", 280);
    SetLayoutCaptions(entrytest::kRareItemLayout, {{"button_RareItem1", "Whisper"}, {"button_RareItem2", "Help"}});
    middle({entrytest::kSelectTicketLayout, "dialog_SELECT_NOLIMITWARP", entrytest::SelectTicketControls()},
           "Warp ticket", 240);
    std::vector<std::pair<std::string, std::string>> tickets;
    for (const char* days : {"900", "420", "210", "30", "90"})
        tickets.push_back({std::string("button_TICKET_") + days, std::string("Ticket ") + days});
    SetLayoutCaptions(entrytest::kSelectTicketLayout, tickets);
    middle({entrytest::kSiegeWinLayout, "dialog_SiegeWin", entrytest::SiegeWinControls()}, "Siege", 260);
    middle(entrytest::ChangeCharLayout(), "Change character", 240);
    middle(entrytest::ChangeHorseLayout(), "Change horse", 240);
    middle(entrytest::ChangeNameLayout(), "Change name", 260);
    SetLayoutCaptions(entrytest::ChangeNameLayout().file, {{"button_changename", "Change"}});
    middle({letterstest::kLetterLayout, "dialog_NLetter", letterstest::LetterControls()}, "Letter", 320);
    SetLayoutCaptions(letterstest::kLetterLayout, {{"button_NLetter1", "Older"},
                                                   {"button_NLetter2", "Newer"},
                                                   {"button_pimageminimized", "Letter"}});
    middle({letterstest::kNoticeAdminLayout, "dialog_NOTICE_ADMIN", letterstest::NoticeAdminControls()}, "Notice", 300);
    // the recommender question, centred by its class, one row for the name and one for its three
    // buttons: low enough to leave the screen's top to the teacher window of the same first log-in
    WriteFlowLayout(letterstest::kRecommendLayout, "dialog_RecommendPerson", "Who brought you?", 80 + (800 - 260) / 2,
                    160, 260,
                    {{"editbox", "editbox_NONAME1/140x20", 1196},
                     {"statictext", "statictext_NONAME1/28x20", 1200},
                     {"statictext", "statictext_NONAME2/28x20", 1201},
                     {"statictext", "statictext_NONAME3/26x20", 1202},
                     {"button", "button_NONAME1/76x22", 1197},
                     {"button", "button_NONAME2/76x22", 1198},
                     {"button", "button_NONAME3/76x22", 1199}});
    SetLayoutCaptions(letterstest::kRecommendLayout,
                      {{"button_NONAME1", "Send"}, {"button_NONAME2", "Nobody"}, {"button_NONAME3", "Later"}});
    middle({letterstest::kAutoHuntingLayout, "dialog_AutoHunting", letterstest::AutoHuntingControls()}, "Check", 300);
    SetLayoutCaptions(letterstest::kAutoHuntingLayout, {{"button_AutoHunting", "Answer"}});
    // the notice box and the two error print boxes: a titled frame round a box of lines
    auto textBox = [](const char* file, const char* dialog, const char* box, int x, int y, const char* title) {
        WriteGameFile(file, std::string("dialog>dialog,") + dialog + "," + std::to_string(x) + "," + std::to_string(y) +
                                ",320,180," + kFrameSpr + ",320,180,1,9,0,0,,0," + title + ",0,1,1,\n" +
                                StyledLine("editbox", box, 10, 28, 300, 142, kBoxSpr, 9, ",1,1,"));
    };
    textBox("NInterface/Data/NNotifyMsgDlg/DLG_NotifyMsg.ddf", "dialog_NotifyMsg", "editbox_NONAME1", 320, 250, "Notice");
    textBox("NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint.ddf", "dialog_error_print", "editbox_error_print", 540, 80,
            "Messages");
    textBox("NInterface/Data/NErrorMsgDlg/DLG_ErrorPrint1.ddf", "dialog_error_print1", "editbox_error_print1", 540, 270,
            "Messages");
    middle(entrytest::GreetingLayout(), "Greeting", 320);
    SetLayoutCaptions(entrytest::GreetingLayout().file, {{"button_charater_change", "Character"},
                                                         {"button_ability_init", "Reset abilities"},
                                                         {"statictext_1", "Greeting"},
                                                         {"statictext_2", "New greeting"},
                                                         {"statictext_3", "Home page"}});
}

// The merchants', the city hall's and the daily quests' windows, their controls in rows in the
// middle of the smallest screen, with words on the buttons the layouts leave unnamed.
void WriteSampleTownWindows() {
    auto middle = [](const testsupport::sDialogLayout& layout, const std::string& title, int width) {
        std::vector<entrytest::sControlName> controls;
        for (const testsupport::sLayoutControl& c : layout.controls) controls.push_back({c.kind, c.name, c.id});
        WriteFlowLayout(layout.file, layout.entry, title, 80 + (800 - width) / 2, 100, width, controls);
    };
    middle(merchantstest::ForeignChooserLayout(), "Foreign merchant", 240);
    SetLayoutCaptions(merchantstest::ForeignChooserLayout().file,
                      {{"button_NONAME1", "Sell"}, {"button_NONAME2", "Wanted items"}});
    middle(merchantstest::ForeignSellLayout(), "Foreign merchant", 420);
    SetLayoutCaptions(merchantstest::ForeignSellLayout().file, {{"button_NONAME1", "Sell"}, {"button_NONAME2", "Close"}});
    middle(npctradetest::HorseMerchantLayout(), "Horse merchant", 300);
    SetLayoutCaptions(npctradetest::HorseMerchantLayout().file, {{"button_NONAME1", "Sell horse"}, {"button_NONAME2", "Close"}});
    middle(npctradetest::TradeMerchantLayout(1265), "Merchant", 300);
    SetLayoutCaptions(npctradetest::TradeMerchantLayout(1265).file,
                      {{"button_NONAME1", "Sell"}, {"button_NONAME2", "Close"}});
    // titled by the class, the menu keeps its title bar clear
    middle(npctradetest::NPCMenuLayout(), "Menu", 260);
    SetLayoutCaptions(npctradetest::NPCMenuLayout().file, {{"button_NNPCMenu1", "Shop"},
                                                           {"button_NNPCMenu2", "Talk"},
                                                           {"button_NNPCMenu3", "Invest"},
                                                           {"button_NNPCMenu4", "Market"}});
    middle(npctradetest::InvestmentLayout(), "Investment", 560);
    SetLayoutCaptions(npctradetest::InvestmentLayout().file, {{"button_Investment1", "Show list"}, {"button_Investment2", "Close"}});
    // the disassembler: the portrait and greeting over the inventory and the storage side by side
    std::string wenny = std::string("dialog>dialog,dialog_NWennyMan,280,100,400,340,") + kFrameSpr +
                        ",400,340,1,9,0,0,,0,Disassembly,0,1,1,\n";
    wenny += StyledLine("statictext", "statictext_NWennyMan", 10, 28, 60, 60, nullptr, 1, ",");
    wenny += StyledLine("statictext", "static_NWennyMan_Greeting", 76, 28, 314, 60, nullptr, 1, ",");
    wenny += StyledLine("statictext", "statictext_NONAME1", 10, 94, 176, 16, nullptr, 1, "Your items,");
    wenny += StyledLine("statictext", "statictext_NONAME2", 210, 94, 176, 16, nullptr, 1, "Kept for you,");
    wenny += SlotListLine("listview_myinventory", 10, 112, 176, 176);
    wenny += SlotListLine("listview_wennystorage", 210, 112, 176, 176);
    wenny += StyledLine("button", "button_disassemble", 10, 302, 110, 24, kButtonSpr, 3, "Disassemble,");
    wenny += StyledLine("button", "button_recieveitem", 210, 302, 110, 24, kButtonSpr, 3, "Take items,");
    WriteGameFile(merchantstest::WennyManLayout().file, wenny);
    middle(repairtest::PrivateRepairLayout(), "Repair", 420);
    SetLayoutCaptions(repairtest::PrivateRepairLayout().file,
                      {{"button_NTRepair1", "Whisper"}, {"button_NTRepair3", "Add"}, {"button_NTRepair4", "Remove"},
                       {"button_NTRepair5", "Set money"}, {"button_NTRepair6", "Help"}, {"button_NTRepair7", "Accept"},
                       {"button_NTRepair8", "Rules"}});
    middle(governmenttest::HireNPCLayout(), "Hire", 400);
    SetLayoutCaptions(governmenttest::HireNPCLayout().file, {{"button_NHireNPC1", "Hire"}, {"button_NHireNPC2", "Fire"}});
    middle(governmenttest::SuggestLayout(), "Suggestion", 400);
    middle(governmenttest::ConstructLayout(), "Building", 400);
    middle(governmenttest::ResidentListLayout(), "Residents", 400);
    SetLayoutCaptions(governmenttest::ResidentListLayout().file, {{"button_residentlist", "List"},
                                                                  {"button_residentinfo", "Details"},
                                                                  {"button_setscore", "Set score"}});
    middle(governmenttest::BeResidentLayout(), "Residents", 400);
    SetLayoutCaptions(governmenttest::BeResidentLayout().file, {{"button_delresident", "Remove"}});
    middle(governmenttest::AppointmentLayout(), "Appointment", 400);
    middle(governmenttest::StructureMessageLayout(), "Notice", 400);
    middle(governmenttest::WarJoinLayout(), "War", 400);
    SetLayoutCaptions(governmenttest::WarJoinLayout().file, {{"button_NONAME1", "Join"}, {"button_NONAME2", "Close"}});
    // the daily quest with the reward item's picture and the frame its class asks for besides
    testsupport::sDialogLayout daily = questtest::DailyQuestLayout();
    daily.controls.push_back({"listview", "listview_reward_item", 0});
    daily.controls.push_back({"outline", "outline_NONAME1", 0});
    middle(daily, "Daily quest", 360);
    SetLayoutCaptions(questtest::DailyQuestLayout().file,
                      {{"button_questrefresh", "Refresh"}, {"button_queststart", "Start"}, {"button_queststop", "Stop"}});
    middle(questtest::NotifyGetExpAndItemLayout(), "Reward", 300);
    middle(questtest::StockDistributionLayout(), "Stock", 300);
    middle(repairtest::NPCRepairLayout(), "Repair", 300);
    SetLayoutCaptions(repairtest::NPCRepairLayout().file, {{"button_NPCRepair1", "Repair"}, {"button_NPCRepair2", "Close"}});
    middle(gatheringtest::FarmingLayout(), "Farming", 300);
    SetLayoutCaptions(gatheringtest::FarmingLayout().file, {{"button_FarmingButton", "Start"}});
    middle(gatheringtest::FishingLayout(), "Fishing", 300);
    SetLayoutCaptions(gatheringtest::FishingLayout().file, {{"checkbox_NFishing", "Fish on its own"}});
    middle(peopletest::PersonalInfoLayout(), "Person", 320);
    SetLayoutCaptions(peopletest::PersonalInfoLayout().file,
                      {{"statictext_name", "Name"}, {"statictext_teacher", "Teacher"}, {"statictext_famelevel", "Fame"},
                       {"statictext_country", "Country"}, {"statictext_rank", "Rank"}, {"statictext_greeting", "Greeting"}});
}

// A page of a structure window, which the window puts at its left edge over its page area (from
// (7, 146)): it neither moves nor closes (the frame does) and draws no frame of its own inside the
// area's outline, its controls 7 to the right; its item lists lie on their slots.
void MakeStructurePage(const std::string& file) {
    std::istringstream lines(ReadGameFile(file));
    std::string page;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f = SplitFields(line);
        const std::string kind = f[0].substr(0, f[0].find('>'));
        if (kind == "dialog" && f.size() > 18) f[6] = "", f[9] = "0", f[17] = f[18] = "0";
        else if (f.size() > 3) f[2] = std::to_string(std::atoi(f[2].c_str()) + 7);
        if (kind == "listview" && f.size() > 26) f[6] = SlotGrid(f), f[9] = "0", f[10] = "1";
        page += JoinFields(f);
        page += "\n";
    }
    WriteGameFile(file, page);
}

// The village structures' windows: the frame with the portrait and the structure's words over the
// tab row (from y 100) and the page area (from (7, 146)), and each page's controls in rows inside it,
// the frame's buttons below the tallest page.
void WriteSampleStructureWindows() {
    const std::string folder = structurestest::kFolder;
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(platform::ResolvePath(folder), error))
            if (e.is_regular_file() && e.path().extension() == ".ddf")
                files[folder + e.path().filename().string()] = ReadGameFile(folder + e.path().filename().string());
        return files;
    };
    const std::map<std::string, std::string> before = contents();
    for (void (*write)() : {&structurestest::WriteBankLayouts, &structurestest::WriteMarketLayouts,
                            &structurestest::WriteStockLayouts, &structurestest::WriteHuntLayouts,
                            &structurestest::WritePostOfficeLayouts, &structurestest::WriteHorseMarketLayouts,
                            &structurestest::WriteRealEstateMarketLayouts, &structurestest::WriteSummonMarketLayouts,
                            &structurestest::WriteHouseLayouts, &structurestest::WriteLandLayouts})
        write();
    // the market's buy window and the post office's group list are windows of their own, not pages
    for (const char* own : {"DLG_MarketUserBuySub.ddf", "DLG_MarketUserBuySub_New.ddf", "DLG_PostOfficeGroupList.ddf"})
        if (!before.count(folder + own)) {
            std::error_code error;
            std::filesystem::remove(platform::ResolvePath(folder + own), error);
        }
    // the pages the writers made, laid out again in rows in the page area
    for (const auto& [file, text] : contents()) {
        if (auto it = before.find(file); it != before.end() && it->second == text) continue;
        std::istringstream in(text);
        std::string entry;
        int width = 540;
        std::vector<entrytest::sControlName> controls;
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> f = SplitFields(line);
            if (f.size() < 6) continue;
            const std::string kind = f[0].substr(0, f[0].find('>'));
            if (kind == "dialog") entry = f[1], width = std::min(std::atoi(f[4].c_str()), 540);
            else controls.push_back({kind, f[1], 0});
        }
        if (entry.empty()) continue;
        // inside the page area (146 to 448 down): the lists lower, then side by side, until it fits
        for (const int listHeight : {110, 80, 56, 40, 0}) {
            std::vector<entrytest::sControlName> sized = controls;
            SI32 lists = 0;
            for (const auto& c : sized) lists += c.kind == "listbox" || c.kind == "listview" ? 1 : 0;
            for (auto& c : sized)
                if (c.kind == "listbox" || c.kind == "listview")
                    c.name += listHeight ? "/" + std::to_string(width - 20) + "x" + std::to_string(listHeight)
                                         : "/" + std::to_string((width - 20) / std::max<SI32>(lists, 1) - 6) + "x56";
            WriteFlowLayout(file, entry, "", 7, 146, width, sized);
            const std::vector<std::string> f = SplitFields(ReadGameFile(file).substr(0, ReadGameFile(file).find('\n')));
            if (f.size() > 5 && std::atoi(f[5].c_str()) <= 448 - 146) break;
        }
        // the words of the buttons whose names run them together
        SetLayoutCaptions(file, {{"button_SearchPrice", "Search price"},
                                 {"button_senditem", "Send item"},
                                 {"button_sendmsg", "Send letter"},
                                 {"button_cancelorder", "Cancel order"},
                                 {"button_cancel_order", "Cancel order"},
                                 {"button_create_bankbook", "Open account"},
                                 {"button_delete_bankbook", "Close account"}});
        MakeStructurePage(file);
    }
    // the frame
    std::string frame = std::string("dialog>dialog,dialog_strbase,200,86,560,550,") + kFrameSpr +
                        ",560,550,1,9,0,0,,0,,0,1,1,\n";
    frame += StyledLine("imagestatic", "imagestatic_portrait", 8, 26, 64, 64, nullptr, 1, ",");
    frame += StyledLine("editbox", "editbox_explain", 78, 26, 474, 68, kBoxSpr, 9, ",1,1,");
    frame += StyledLine("button", "button_chief", 392, 524, 78, 20, kButtonSpr, 3, "Chief,");
    frame += StyledLine("button", "button_close", 474, 524, 78, 20, kButtonSpr, 3, "Close,");
    frame += StyledLine("button", "button_minimize", 510, 3, 18, 16, kButtonSpr, 3, "-,");
    frame += StyledLine("button", "button_unminimize", 510, 3, 18, 16, kButtonSpr, 3, "+,");
    WriteGameFile(folder + "DLG_NStrBaseDlg.ddf", frame);
}

// The personal shop: the owner's picture and words, the showcase beside the player's items, the shop's
// kind, the item's kind, name, price and count, the message line and the opening buttons; and the
// shop search.
void WriteSamplePersonalShopLayouts() {
    auto label = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("statictext", name, x, y, w, 16, nullptr, 1, std::string(caption) + ",");
    };
    auto button = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("button", name, x, y, w, 22, kButtonSpr, 3, std::string(caption) + ",");
    };
    auto box = [](const char* name, int x, int y, int w, int h, bool lines) {
        return StyledLine("editbox", name, x, y, w, h, kBoxSpr, 9, lines ? ",1,1," : ",0,0,");
    };
    auto combo = [](const char* name, int x, int y, int w) {
        return StyledLine("combobox", name, x, y, w, 20, kBoxSpr, 9, "60,");
    };
    auto radio = [](const char* name, int x, int y, int w, const char* caption, int group) {
        return StyledLine("radiobutton", name, x, y, w, 16, nullptr, 1,
                          std::string(caption) + "," + std::to_string(group) + ",");
    };
    std::string common = std::string("dialog>dialog,dialog_personalshop,230,40,500,556,") + kFrameSpr +
                         ",500,556,1,9,0,0,,0,Personal shop,0,1,1,\n";
    common += StyledLine("imagestatic", "imagestatic_profile", 10, 28, 64, 64, nullptr, 1, ",");
    common += box("editbox_explain", 80, 28, 300, 64, true);
    common += button("button_minihome", 390, 28, 100, "Home page");
    common += label("statictext_ShopTitle", 390, 54, 100, "Shop title");
    common += box("editbox_ShopTitle", 390, 72, 100, 20, false);
    common += label("statictext_shopitem", 10, 100, 240, "In the shop");
    common += label("statictext_user_item", 260, 100, 230, "Your items");
    common += StyledLine("listbox", "listbox_shop_showcase", 10, 118, 240, 180, kBoxSpr, 9, "1,1,16,1,");
    common += SlotListLine("listview_user_inventory", 260, 118, 220, 176);
    common += button("button_item_cancel", 10, 302, 120, "Take back");
    common += button("button_item_search", 136, 302, 114, "Search");
    common += label("statictext_shop_setting", 10, 330, 150, "Shop kind");
    common += radio("radiobutton_sell", 10, 348, 80, "Sell", 1);
    common += radio("radiobutton_buy", 94, 348, 80, "Buy", 1);
    common += radio("radiobutton_makeitem", 178, 348, 90, "Make", 1);
    common += label("statictext_item_type", 10, 374, 90, "Item type");
    common += combo("combobox_iteminfo_type", 104, 372, 140);
    common += label("statictext_item_name", 254, 374, 70, "Item");
    common += combo("combobox_iteminfo_name", 328, 372, 162);
    common += label("statictext_makeitem_name", 10, 398, 90, "To make");
    common += combo("combobox_makeitem_name", 104, 396, 140);
    common += label("statictext_handpoint", 254, 398, 70, "Hand");
    common += box("editbox_handpoint", 328, 396, 60, 20, false);
    common += label("statictext_skillpoint", 392, 398, 40, "Skill");
    common += box("editbox_skillpoint", 436, 396, 54, 20, false);
    common += label("statictext_price", 10, 422, 90, "Price");
    common += box("editbox_price", 104, 420, 140, 20, false);
    common += label("statictext_won", 248, 422, 40, "");
    common += label("statictext_money", 290, 422, 200, "");
    common += label("statictext_count", 10, 446, 90, "Count");
    common += box("editbox_amount", 104, 444, 80, 20, false);
    common += label("statictext_amount", 188, 446, 150, "");
    common += button("button_reg_buy_sell", 390, 442, 100, "Put up");
    common += box("editbox_message", 10, 470, 480, 48, true);
    common += button("button_start", 10, 524, 100, "Open shop");
    common += button("button_stop", 116, 524, 100, "Close shop");
    common += button("button_close", 390, 524, 100, "Close");
    common += StyledLine("outline", "outline_test", 0, 0, 0, 0, nullptr, 1, ",");
    common += StyledLine("imagestatic", "imagestatic_NONAME1", 0, 0, 0, 0, nullptr, 1, ",");
    // the shop search (as wide as its place 420 left of the right edge leaves it): what to look for,
    // the found shops, the item's words and the way there
    std::string search = std::string("dialog>dialog,dialog_shop_search,80,80,380,470,") + kFrameSpr +
                         ",380,470,1,9,0,0,,0,Find a shop,0,1,1,\n";
    search += label("statictext_itemsearch", 10, 28, 80, "Item type");
    search += combo("combobox_iteminfo_type", 94, 26, 150);
    search += button("button_search", 284, 26, 86, "Search");
    search += radio("radiobutton_sell", 10, 52, 80, "Sellers", 1);
    search += radio("radiobutton_buy", 94, 52, 80, "Buyers", 1);
    search += radio("radiobutton_makeitem", 178, 52, 90, "Makers", 1);
    search += StyledLine("checkbox", "checkbox_shop_price", 10, 74, 110, 16, nullptr, 1, "Price limit,");
    search += box("editbox_price_condition", 124, 72, 110, 20, false);
    search += label("statictext_above", 240, 74, 80, "or more");
    search += label("statictext_item_tag", 10, 100, 80, "Found");
    search += box("editbox_searched_itemtype", 94, 98, 120, 20, false);
    search += label("statictext_searchtype", 220, 100, 50, "Price");
    search += box("editbox_itemsearchprice", 272, 98, 70, 20, false);
    search += label("statictext_searchbelow", 346, 100, 24, "");
    search += StyledLine("listbox", "listbox_shop_showcase", 10, 124, 360, 200, kBoxSpr, 9, "1,1,16,1,");
    search += box("editbox_item_explain", 10, 330, 360, 70, true);
    search += box("editbox_shopper_location", 10, 406, 200, 20, false);
    search += button("button_personalshop_warp", 216, 404, 80, "Go there");
    search += button("button_minihome", 10, 440, 100, "Home page");
    search += button("button_close", 270, 440, 100, "Close");
    search += StyledLine("imagestatic", "imagestatic_NONAME1", 0, 0, 0, 0, nullptr, 1, ",");
    WriteGameFile("NInterface/Data/NPersonalShopSearchDlg/DLG_NPersonalShopSearch.ddf", search);
    WriteGameFile(pshoptest::LayoutFile(false), common + radio("radiobutton_premium", 272, 348, 90, "Premium", 2) +
                                                   radio("radiobutton_normal", 366, 348, 80, "Normal", 2));
    WriteGameFile(pshoptest::LayoutFile(true), common + combo("combobox_personshop_kind", 272, 346, 120) +
                                                  SlotListLine("listview_ticket", 400, 326, 40, 40) +
                                                  SlotListLine("listview_item", 446, 326, 40, 40) +
                                                  StyledLine("imagestatic", "imagestatic_premium_back", 0, 0, 0, 0,
                                                             nullptr, 1, ","));
}

// The quest writers' viewer: the quest's unique and its NPC, the five previews, the page buttons.
void WriteSampleQuestViewerLayout() {
    std::string text = std::string("dialog>dialog,dialog_QuestViewer,100,100,220,300,") + kFrameSpr +
                       ",220,300,1,9,0,0,,0,Quest viewer,0,1,1,\n";
    text += StyledLine("statictext", "statictext_SmallQuestStatic1", 10, 27, 90, 18, nullptr, 1, "Quest,");
    text += StyledLine("statictext", "statictext_SmallQuestStatic2", 10, 47, 90, 18, nullptr, 1, "NPC,");
    text += StyledLine("editbox", "editbox_QuestViewer", 110, 25, 100, 18, kBoxSpr, 9, ",0,0,");
    text += StyledLine("combobox", "combobox_QuestViewer", 110, 45, 100, 18, kBoxSpr, 9, "100,");
    text += StyledLine("outline", "outline_QuestViewer", 5, 68, 210, 108, nullptr, 1, ",");
    const char* const previews[] = {"Full at step 10", "Full at step 20", "Full at step 40", "Speech at step 40",
                                    "Speech at step 10"};
    for (int i = 0; i < 5; ++i)
        text += StyledLine("radiobutton", "radiobutton_QuestViewer" + std::to_string(i + 1), 10, 72 + 20 * i, 200, 18,
                           nullptr, 1, std::string(previews[i]) + ",1,");
    const char* const buttons[] = {"Show", "Clear", "Next", "Back"};
    for (int i = 0; i < 4; ++i)
        text += StyledLine("button", "button_QuestViewer" + std::to_string(i + 1), 10 + (i % 2) * 104, 184 + (i / 2) * 26,
                           96, 22, kButtonSpr, 3, std::string(buttons[i]) + ",");
    WriteGameFile("NInterface/Data/NQuestViewer/DLG_NQuestViewer.ddf", text);
}

// The house's window for its tenant: the three page buttons over the storage, the stable and the
// contract pages.
void WriteSampleHouseUserLayouts() {
    const std::string folder = std::string(structurestest::kFolder) + "NHouseUserInfoDlg/";
    auto button = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("button", name, x, y, w, 22, kButtonSpr, 3, std::string(caption) + ",");
    };
    auto label = [](const char* name, int x, int y, int w, const char* caption) {
        return StyledLine("statictext", name, x, y, w, 16, nullptr, 1, std::string(caption) + ",");
    };
    auto box = [](const char* name, int x, int y, int w, int h, bool lines) {
        return StyledLine("editbox", name, x, y, w, h, kBoxSpr, 9, lines ? ",1,1," : ",0,0,");
    };
    auto page = [](const char* entry) {
        return std::string("dialog>dialog,") + entry + ",0,56,400,290," + kPlainFrameSpr + ",400,290,1,9,0,0,,0,,0,0,0,\n";
    };
    std::string base = std::string("dialog>dialog,dialog_HouseUserInfoBase,200,130,400,352,") + kFrameSpr +
                       ",400,352,1,9,0,0,,0,House,0,1,1,\n";
    base += button("button_NONAME1", 10, 28, 90, "Storage");
    base += button("button_NONAME2", 104, 28, 90, "Stable");
    base += button("button_NONAME4", 198, 28, 90, "Contract");
    WriteGameFile(folder + "DLG_HouseUserInfoBase.ddf", base);
    std::string item = page("dialog_HouseUserItem");
    item += label("statictext_NONAME1", 10, 6, 176, "Your items");
    item += label("statictext_NONAME2", 210, 6, 176, "In the house");
    item += SlotListLine("listview_NONAME1", 10, 24, 176, 176);
    item += SlotListLine("listview_NONAME2", 210, 24, 176, 176);
    item += box("editbox_Item_Count", 210, 206, 176, 20, false);
    item += label("statictext_NONAME3", 10, 236, 60, "Count");
    item += box("editbox_NONAME1", 74, 234, 80, 20, false);
    item += button("button_NONAME1", 210, 232, 86, "Take out");
    item += button("button_NONAME2", 300, 232, 86, "Put in");
    WriteGameFile(folder + "DLG_HouseUserItem.ddf", item);
    std::string horse = page("dialog_HouseUserHorse");
    horse += StyledLine("outline", "outline_NONAME1", 0, 0, 0, 0, nullptr, 1, ",");
    for (const char* picture : {"statictext_NONAME1", "statictext_NONAME2", "statictext_NONAME3"})
        horse += label(picture, 0, 0, 0, "");
    horse += box("editbox_NONAME1", 10, 6, 380, 60, true);
    horse += StyledLine("listbox", "listbox_NONAME1", 10, 72, 380, 120, kBoxSpr, 9, "1,1,18,1,");
    horse += button("button_NONAME1", 10, 200, 120, "Open a place");
    horse += button("button_NONAME2", 136, 200, 120, "Put horse in");
    horse += button("button_NONAME3", 262, 200, 128, "Take horse out");
    WriteGameFile(folder + "DLG_HouseUserHorse.ddf", horse);
    WriteGameFile(folder + "DLG_HouseUserSecondhand.ddf", page("dialog_HouseUserSecondhand"));
    std::string contract = page("dialog_HouseUserManagement");
    contract += label("statictext_NONAME1", 10, 6, 180, "Your contract");
    contract += label("statictext_NONAME2", 210, 6, 180, "Current terms");
    contract += box("editbox_NONAME1", 10, 24, 180, 200, true);
    contract += box("editbox_NONAME2", 210, 24, 180, 200, true);
    contract += button("button_NONAME1", 10, 232, 100, "Renew");
    WriteGameFile(folder + "DLG_HouseUserManagement.ddf", contract);
}

// The party window, 347 x 416 as its restore from the icon sets it: the item-sharing choices, the
// members' list as wide as its four columns (330 pixels), leave and warp, the party chat and its
// input line.
void WriteSamplePartyLayout() {
    std::string text = std::string("dialog>dialog,dialog_Party,554,66,347,416,") + kFrameSpr +
                       ",347,416,1,9,0,0,,0,Party,0,1,1,\n";
    text += StyledLine("button", "button_minimize", 305, 2, 20, 16, kButtonSpr, 3, "-,");
    text += StyledLine("imagestatic", "imagestatic_minimize", 0, 0, 32, 32, nullptr, 1, ",");
    text += StyledLine("statictext", "statictext_NONAME1", 10, 28, 120, 16, nullptr, 1, "Item sharing,");
    const char* const modes[] = {"In turn", "Finder", "Random", "Leader"};
    for (int i = 0; i < 4; ++i)
        text += StyledLine("radiobutton", "radiobutton_NONAME" + std::to_string(i + 1), 10 + i * 82, 46, 80, 16,
                           nullptr, 1, std::string(modes[i]) + ",1,");
    text += StyledLine("statictext", "statictext_NONAME2", 10, 68, 60, 16, nullptr, 1, "Members,");
    text += StyledLine("statictext", "statictext_Party_User_Num", 72, 68, 60, 16, nullptr, 1, ",");
    text += StyledLine("listbox", "listbox_Party_list", 5, 86, 337, 112, kBoxSpr, 9, "1,1,18,1,");
    text += StyledLine("button", "button_Party_Leave", 5, 204, 96, 22, kButtonSpr, 3, "Leave,");
    text += StyledLine("button", "button_NONAME1", 107, 204, 96, 22, kButtonSpr, 3, "Warp,");
    text += StyledLine("chatedit", "chatedit_NONAME1", 5, 232, 337, 146, kBoxSpr, 9, ",14,1,4,2,");
    text += StyledLine("editbox", "editbox_NONAME1", 5, 384, 337, 22, kBoxSpr, 9, ",0,0,");
    text += StyledLine("outline", "outline_NONAME1", 0, 0, 0, 0, nullptr, 1, ",");
    text += StyledLine("outline", "outline_NONAME2", 0, 0, 0, 0, nullptr, 1, ",");
    WriteGameFile("NInterface/Data/DLG_NParty.ddf", text);
}

// The skill window, the weapon-skill window and the weapon-skill master: their frames and the
// buttons and boxes where the classes put them around the trees they make (the windows' own labels
// stay where the classes place them).
void WriteSkillWindowLayouts() {
    auto frame = [](const char* entry, int x, int y, int w, int h, const char* title) {
        const std::string size = std::to_string(w) + "," + std::to_string(h);
        return std::string("dialog>dialog,") + entry + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
               "," + kFrameSpr + "," + size + ",1,9,0,0,,0," + title + ",0,1,1,\n";
    };
    auto button = [](const std::string& name, int x, int y, int w, const std::string& caption) {
        return StyledLine("button", name, x, y, w, 18, kButtonSpr, 3, caption + ",");
    };
    auto box = [](const char* name, int x, int y, int w, int h) {
        return StyledLine("editbox", name, x, y, w, h, kBoxSpr, 9, ",1,1,");
    };
    // the skill window: its tree from (6, 20) to 220, the skill types' tabs under the boxes
    std::string skill = frame("dialog_NSkill", 120, 60, 300, 460, "Skills");
    const char* const types[] = {"Wear", "Weapon", "Jewel", "Use", "Tool", "Sea", "Harvest", "Other", "Fight"};
    for (int i = 0; i < 9; ++i)
        skill += button("button_Tab" + std::to_string(i + 3), 6 + (i % 5) * 58, 404 + (i / 5) * 22, 56, types[i]);
    skill += button("button_SkillMinus", 6, 280, 60, "-");
    skill += button("button_Ok", 230, 380, 60, "OK");
    skill += box("editbox_SkillExplain", 6, 304, 140, 70);
    skill += box("editbox_SkillStatus", 150, 304, 140, 70);
    // the captions over the minus button and the chosen skill's figures, and the weapon skills' button
    // (hidden until a weapon skill is asked for)
    auto figures = [](int y) {
        std::string t;
        const char* const captions[] = {"Lower", "Level", "Points"};
        for (int i = 0; i < 3; ++i)
            t += StyledLine("statictext", "statictext_Static" + std::to_string(i), i == 0 ? 6 : 20 + 70 * i, y, 60, 18,
                            nullptr, 1, std::string(captions[i]) + ",");
        t += StyledLine("statictext", "statictext_SkillLevel", 90, y + 22, 60, 18, nullptr, 1, ",");
        t += StyledLine("statictext", "statictext_LeftSkill", 160, y + 22, 60, 18, nullptr, 1, ",");
        return t;
    };
    skill += figures(258);
    skill += button("button_WeaponSkillDlg", 150, 380, 76, "Weapons");
    WriteGameFile("NInterface/Data/NSkillDlg/DLG_NSkill.ddf", skill);
    // the trees' box
    WriteGameFile("NInterface/Common/Common_24x24_00_109.Spr", NinePieces(24, 24, kBox, kBoxEdge));
    // the weapon-skill window: the weapons' tabs over its tree from (6, 72) to 226
    std::string weapon = frame("dialog_NWeaponSkill", 120, 60, 300, 420, "Weapon skills");
    const char* const weapons[] = {"Sword", "Spear", "Axe", "Staff", "Bow", "Gun"};
    const char* const weaponTabs[] = {"button_Sword", "button_Spear", "button_Axe",
                                      "button_Staff", "button_Bow",   "button_Gun"};
    for (int i = 0; i < 6; ++i) weapon += button(weaponTabs[i], 6 + i * 48, 28, 46, weapons[i]);
    weapon += button("button_SkillMinus", 6, 286, 60, "-");
    weapon += button("button_Ok", 230, 386, 60, "OK");
    weapon += box("editbox_SkillExplain", 6, 310, 140, 70);
    weapon += box("editbox_SkillStatus", 150, 310, 140, 70);
    weapon += figures(264);
    WriteGameFile("NInterface/Data/NWeaponSkill/DLG_NWeaponSkill.ddf", weapon);
    // the master: the words beside the portrait, the weapons' tabs over its tree from (8, 168) to 288
    std::string master = frame("dialog_NHongGilDong", 200, 60, 368, 420, "Weapon master");
    for (int i = 0; i < 6; ++i) master += button(weaponTabs[i], 8 + i * 58, 146, 56, weapons[i]);
    master += box("editbox_HongGilDong", 96, 26, 264, 80);
    master += box("editbox_SkillStatus", 8, 310, 352, 56);
    master += button("button_SkillPlus", 8, 390, 60, "+");
    master += button("button_Ok", 300, 390, 60, "OK");
    // the master's portrait in its frame, the captions of the skill's figures and the figures, and
    // the two lists the class keeps hidden
    master += StyledLine("imagestatic", "imagestatic_HongGilDong", 8, 26, 80, 80, nullptr, 1, ",");
    master += StyledLine("outline", "outline_NONAME1", 4, 22, 360, 88, nullptr, 1, ",");
    master += StyledLine("statictext", "statictext_Static1", 80, 368, 60, 18, nullptr, 1, "Level,");
    master += StyledLine("statictext", "statictext_Static2", 150, 368, 60, 18, nullptr, 1, "Points,");
    master += StyledLine("statictext", "statictext_SkillLevel", 80, 390, 60, 18, nullptr, 1, ",");
    master += StyledLine("statictext", "statictext_LeftSkill", 150, 390, 60, 18, nullptr, 1, ",");
    for (int i = 0; i < 2; ++i)
        master += StyledLine("combobox", "combobox_hidden" + std::to_string(i + 1), 8 + i * 180, 116, 170, 18, kBoxSpr, 9,
                             "100,");
    WriteGameFile("NInterface/Data/NHongGilDong/DLG_NHongGilDong.ddf", master);
    // the magic book: the weapons' tabs over the magic list, the figures beside the magic's icon
    std::string book = frame("dialog_NMagicInfo", 160, 60, 480, 400, "Magic");
    for (int i = 0; i < 6; ++i) book += button("button_NONAME" + std::to_string(i + 1), 8 + i * 58, 28, 56, weapons[i]);
    book += StyledLine("listbox", "listbox_NONAME1", 8, 52, 240, 200, kBoxSpr, 9, "1,1,16,1,");
    book += StyledLine("listbox", "listbox_NONAME2", 254, 110, 218, 220, kBoxSpr, 9, "1,1,16,1,");
    book += box("editbox_NONAME1", 8, 258, 240, 72);
    book += button("button_NONAME7", 8, 340, 120, "Set");
    book += button("button_NONAME8", 412, 372, 60, "Close");
    WriteGameFile("NInterface/Data/NMagicInfoDlg/DLG_NMagicInfo.ddf", book);
    // the cool-time display: no frame; the current magic and the two blessings in a row
    std::string cool = "dialog>dialog,dialog_magiccooltime,0,0,140,56,,140,56,0,1,0,0,,0,,0,0,0,\n";
    const char* const times[] = {"statictext_remaintime1", "statictext_remaintime2"};
    for (int k = 0; k < 2; ++k) {
        cool += StyledLine("statictext", times[k], 48 + 46 * k, 40, 40, 14, nullptr, 1, ",");
        cool += StyledLine("statictext", std::string(times[k]) + "Shadow", 49 + 46 * k, 41, 40, 14, nullptr, 1, ",");
    }
    const char* const images[][3] = {{"statictext_activeBack", "statictext_active", "statictext_activeCooltime"},
                                     {"statictext_buf1Back", "statictext_buf1", "statictext_buf1Cooltime"},
                                     {"statictext_buf2Back", "statictext_buf2", "statictext_buf2Cooltime"}};
    for (int i = 0; i < 3; ++i)
        for (const char* name : images[i]) cool += StyledLine("statictext", name, 4 + 46 * i, 4, 36, 36, nullptr, 1, ",");
    WriteGameFile("NInterface/Data/NMagicCoolTimeDlg/DLG_NMagicCoolTime.ddf", cool);
}

// The character select's layout (both screen forms): the slot buttons over the three slot pictures,
// each slot's deletion controls under its name, and the five buttons down the left side.
void WriteSelectCharLayout() {
    // hung from the login picture's top like the login panel, the cards low in it
    std::string text = std::string("dialog>dialog,dialog_NSelectChar,98,-8,780,600,") + kSelectPanelSpr +
                       ",780,600,0,1,0,0,,0,,0,1,0,\n";
    // the captions of the five buttons down the left side
    const std::pair<const char*, const char*> captions[] = {{"button_Select", "Select,"},
                                                            {"button_Make", "Make,"},
                                                            {"button_Delete", "Delete,"},
                                                            {"button_CancelDelete", "Keep,"},
                                                            {"button_Return", "Back,"}};
    int button = 0;
    for (const entrytest::sControlName& c : entrytest::SelectCharControls()) {
        std::string tail = c.kind == "editbox" ? ",0,1," : ",";
        for (const auto& [name, caption] : captions)
            if (c.name == name) tail = caption;
        // a pending deletion's button takes it back; a slot's own button shows its character's picture
        if (c.name.rfind("button_CancelDel", 0) == 0) tail = "Undo,";
        const char last = c.name.back();
        const int slot = last >= '1' && last <= '3' ? last - '1' : -1;
        int x = 0, y = 0, w = 100, h = 24;
        if (c.name.rfind("button_CharSlot", 0) == 0) {
            x = 218 + slot * 232, y = 436, w = kCardWidth, h = kCardHeight;
        } else if (slot >= 0) {
            x = 210 + slot * 232, y = 150 + (c.name.find("del") != std::string::npos ? 30 : 0);
        } else {
            x = 12, y = 340 + button++ * 36, w = 150, h = 28;
        }
        std::string line = entrytest::ControlLine(c.kind, c.name, x, y, w, h, tail);
        // the five buttons and the boxes in the sample's style
        const char* image = c.kind == "editbox" ? kBoxSpr : c.kind == "button" && slot < 0 ? kButtonSpr : nullptr;
        if (image) {
            const std::string size = std::to_string(w) + "," + std::to_string(h);
            const std::string plain = "," + size + ",," + size + ",0,1,";
            const size_t at = line.find(plain);
            if (at != std::string::npos)
                line.replace(at, plain.size(),
                             "," + size + "," + image + "," + size + (c.kind == "button" ? ",1,3," : ",1,9,"));
        }
        text += line;
    }
    WriteGameFile("NInterface/Data/DLG_NSelectChar.ddf", text);
    WriteGameFile("NInterface/Data/DLG_NSelectChar_1024x600.ddf", text);
    WriteHangingPanel(kSelectPanelSpr, 780, 600, true, false);
}

// The make panel hung like the select panel, as wide as the large screens: the class draws the four
// kinds' captions 232 pixels apart from 503 down, so each kind's picture button stands above its
// caption, and the name, its box and the two buttons run in a row under the title strip. The
// pictures are the four hero kinds standing, each a frame for the button's four states, then the
// four again on a lit ground while it is the kind shown.
void WriteMakeCharPanel() {
    constexpr const char* kMakePanelSpr = "NInterface/Interface/SAMPLE_MAKECHAR_944X600.SPR";
    constexpr int kWidth = 944, kHeight = 600;
    WriteHangingPanel(kMakePanelSpr, kWidth, kHeight, true, true, "MAKE");
    std::string text = std::string("dialog>dialog,dialog_MakeNewChar,98,-8,") + std::to_string(kWidth) + "," +
                       std::to_string(kHeight) + "," + kMakePanelSpr + "," + std::to_string(kWidth) + "," +
                       std::to_string(kHeight) + ",0,1,0,0,,0,,0,1,0,\n";
    text += StyledLine("statictext", "statictext_Charname", 290, 84, 110, 22, nullptr, 1, ",");
    text += StyledLine("editbox", "editbox_Name", 410, 84, 200, 22, kBoxSpr, 9, ",0,0,");
    text += StyledLine("button", "button_Make", 630, 83, 120, 24, kButtonSpr, 3, "Make,");
    text += StyledLine("button", "button_Back", 760, 83, 120, 24, kButtonSpr, 3, "Back,");
    constexpr const char* kKinds4[] = {"button_easthero", "button_eastheroine", "button_westhero", "button_westheroine"};
    constexpr int kPictureW = 200, kPictureH = 380;
    for (int i = 0; i < 4; ++i) {
        std::string line = StyledLine("button", kKinds4[i], 14 + 232 * i, 116, kPictureW, kPictureH,
                                      "Interface/CharMake/CharImg.SPR", 1, ",");
        // one whole picture a state, not sliced
        const std::string sliced = "Interface/CharMake/CharImg.SPR," + std::to_string(kPictureW) + "," +
                                   std::to_string(kPictureH) + ",1,";
        line.replace(line.find(sliced), sliced.size(),
                     "Interface/CharMake/CharImg.SPR," + std::to_string(kPictureW) + "," + std::to_string(kPictureH) +
                         ",0,");
        text += line;
    }
    WriteGameFile(entrytest::kMakeCharLayout, text);
    Picture kinds(kPictureW, kPictureH);
    for (int hero = 0; hero < 4; ++hero)
        for (int lit = 0; lit < 2; ++lit)
            for (int state = 0; state < 4; ++state) {
                // an edge around the figure, clear inside over the panel, which keeps the folder small
                kinds.Clear();
                const UI8 edge = lit ? kTitleStrip : kPanelEdge;
                kinds.Box(0, 0, kPictureW, kPictureH, edge);
                kinds.Box(3, 3, kPictureW - 3, kPictureH - 3, kClear);
                if (state == 1) kinds.Box(3, 3, kPictureW - 3, 7, kButtonHover);
                Picture figure(kPictureW, kPictureH);
                DrawPerson(figure, 4, 0, -1, kKinds[hero].colour);
                kinds.Paste(figure, 0, 28);
                kinds.AddFrame();
            }
    WriteGameFile("Interface/CharMake/CharImg.SPR", kinds.Bytes());
}

// The quest panel's layout draws its frame as one whole picture, not sliced: the window sets no
// pieces once shown, and a sliced frame without pieces draws nothing.
void WholeQuestPanel() {
    const char* file = "NInterface/Data/NNewQuestDlg/DLG_NewQuest.ddf";
    std::string text = ReadGameFile(file);
    const size_t end = text.find('\n');
    std::vector<std::string> f = SplitFields(text.substr(0, end));
    f[6] = "NInterface/interface/INTERFACE_566X222_00_000.SPR";
    f[9] = "0";   // frame flag
    f[10] = "1";  // pieces
    WriteGameFile(file, JoinFields(f) + text.substr(end));
}

// The quest panel's pictures: its frame as it opens (whole, and in its talk form) and as it shows a
// quest, the button that accepts or finishes (a white arrow, in its states and blinks) and the strip
// it shrinks to at the screen's edge.
void WriteQuestPanelPictures() {
    Picture frame(566, 222);
    for (int form = 0; form < 2; ++form) {
        frame.Box(0, 0, 566, 222, kPanelEdge);
        frame.Box(2, 2, 564, 220, kPanel);
        frame.AddFrame();
    }
    WriteGameFile("NInterface/interface/INTERFACE_566X222_00_000.SPR", frame.Bytes());
    Picture shown(566, 220);
    for (int form = 0; form < 2; ++form) {
        shown.Box(0, 0, 566, 220, kPanelEdge);
        shown.Box(2, 2, 564, 218, kPanel);
        shown.AddFrame();
    }
    WriteGameFile("NInterface/interface/Interface_566x220_00_000.SPR", shown.Bytes());
    const UI8 states[] = {kButton, kButtonHover, kButtonPressed, kButtonDisabled};
    Picture go(42, 63);
    for (int i = 0; i < 16; ++i) {
        go.Box(0, 0, 42, 63, kPanelEdge);
        go.Box(1, 1, 41, 62, states[i % 4]);
        for (int y = 0; y < 21; ++y) go.Box(14, 21 + y, 14 + (y < 11 ? y : 21 - y), 22 + y, kWhite);
        go.AddFrame();
    }
    WriteGameFile("NInterface/button/BUTTON_42x63_00_000.SPR", go.Bytes());
    Picture strip(26, 90);
    for (int i = 0; i < 8; ++i) {
        strip.Box(0, 0, 26, 90, kPanelEdge);
        strip.Box(1, 1, 25, 89, i % 2 ? kButtonHover : kButton);
        strip.Box(11, 30, 15, 60, kWhite);
        strip.AddFrame();
    }
    WriteGameFile("NInterface/button/BUTTON_26x90_00_000.SPR", strip.Bytes());
}

// The world trade merchant's portraits (frame 1 the merchant: a trader in a green hat), and the
// flags of the countries, one frame each: three stripes of the colours the frame's number picks.
void WriteTradePictures() {
    Picture trader(48, 48);
    for (int i = 0; i < 4; ++i) {
        trader.Box(0, 0, 48, 48, kBoxEdge);
        trader.Box(1, 1, 47, 47, kGrassLight);
        trader.Ellipse(24, 28, 12, 13, kSkin);
        trader.Box(12, 8, 36, 16, kGreen);
        trader.Box(8, 14, 40, 18, kGreen);
        trader.Box(18, 26, 21, 29, kOutline);
        trader.Box(27, 26, 30, 29, kOutline);
        trader.Box(12, 42, 36, 48, kBlue);
        trader.AddFrame();
    }
    WriteGameFile("Interface/Portrait/PortraitIcon1.SPR", trader.Bytes());
    constexpr UI8 kShades[] = {kRed, kBlue, kGreen, kWhite, kPurple, kRoof, kWater, kGateWood};
    Picture flag(40, 24);
    for (int i = 0; i < 100; ++i) {
        for (int stripe = 0; stripe < 3; ++stripe)
            flag.Box(0, stripe * 8, 40, stripe * 8 + 8, kShades[(i + stripe * (1 + i % 3)) % std::size(kShades)]);
        flag.AddFrame();
    }
    WriteGameFile("GImg/National_flag.SPR", flag.Bytes());
}

// The elixir NPC's window, placed at (450, 300): its lists and buttons in 336 rows, so that it ends
// inside the small screen.
void WriteElixirNPCLayout() {
    constexpr const char* kBox = "NInterface/Interface/INTERFACE_4X4_SAMPLEBOX.SPR";
    constexpr const char* kButton = "NInterface/Button/BUTTON_8X24_SAMPLE.SPR";
    auto boxed = [](const std::string& head, int w, int h, const char* spr, const std::string& tail) {
        const std::string size = std::to_string(w) + "," + std::to_string(h);
        return head + "," + size + "," + spr + "," + size + tail + "\n";
    };
    std::string text = std::string("dialog>dialog,dialog_elixir_npc,200,100,420,336,") + kFrameSpr +
                       ",420,336,1,9,0,0,,0,Elixir,0,1,1,\n";
    text += "statictext>statictext,statictext_portrait_image,10,26,120,20,,120,20,0,1,0,0,,0,0,,\n";
    text += "statictext>statictext,statictext_item_type,136,26,120,20,,120,20,0,1,0,0,,0,0,,\n";
    text += "statictext>statictext,statictext_my_inventory,262,26,120,20,,120,20,0,1,0,0,,0,0,,\n";
    text += "statictext>statictext,statictext_change_item,262,50,120,20,,120,20,0,1,0,0,,0,0,,\n";
    text += boxed("combobox>combobox,combobox_item_type,136,50", 110, 20, kBox, ",1,9,0,0,,0,0,60,");
    text += boxed("listbox>listbox,listbox_item_kind,10,76", 400, 80, kBox, ",1,9,0,0,,0,0,1,1,16,1,");
    text += boxed("listview>listview,listview_my_inventory,10,162", 400, 110,
                  "NInterface/Interface/SAMPLE_SLOTS_400X110_0_0_4_4_40_40.SPR", ",0,1,0,0,,0,0,1,1,1,0,0,0,0,4,4,40,40,");
    text += boxed("listview>listview,listview_listbox_select_item,10,278", 48, 48,
                  "NInterface/Interface/SAMPLE_SLOTS_48X48_0_0_4_4_40_40.SPR", ",0,1,0,0,,0,0,1,1,1,0,0,0,0,4,4,40,40,");
    text += boxed("button>button,button_item_change,64,280", 96, 22, kButton, ",1,3,0,0,,0,0,Item change,");
    text += boxed("button>button,button_close,166,280", 96, 22, kButton, ",1,3,0,0,,0,0,Close,");
    text += boxed("editbox>editbox,editbox_change_item_name,268,280", 142, 20, kBox, ",1,9,0,0,,0,0,,0,0,");
    text += boxed("editbox>editbox,editbox_explian,64,306", 346, 20, kBox, ",1,9,0,0,,0,0,,0,0,");
    WriteGameFile("Ninterface/Data/NElixirDlg/NElixirNPCDlg.ddf", text);
}

// An item list's line on a picture of its cells' edges (fields 4 and 5 the size, 21 to 26 the margins,
// gaps and cells): the edges alone keep the larger lists' pictures small.
std::string SlotEdgesLine(const std::string& name, int x, int y, int w, int h) {
    std::vector<std::string> f =
        SplitFields(StyledLine("listview", name, x, y, w, h, nullptr, 1, "1,1,1,0,0,0,0,4,4,40,40,"));
    const std::string path = "NInterface/Interface/SAMPLE_SLOTEDGES_" + f[4] + "X" + f[5] + ".SPR";
    if (!platform::FileExists(path)) {
        Picture p(w, h);
        for (int cy = 0; cy + 40 <= h; cy += 44)
            for (int cx = 0; cx + 40 <= w; cx += 44) {
                p.Box(cx, cy, cx + 40, cy + 40, kBoxEdge);
                p.Box(cx + 1, cy + 1, cx + 39, cy + 39, kClear);
            }
        p.AddFrame();
        WriteGameFile(path, p.Bytes());
    }
    f[6] = path;
    std::string line = JoinFields(f);
    return line;
}

// The digits 0 to 9 as seven lit bars, one frame each, w x h.
std::string SegmentDigits(int w, int h) {
    // the bars: top, upper left, upper right, middle, lower left, lower right, bottom
    constexpr UI8 kLit[10] = {0x77, 0x24, 0x5D, 0x6D, 0x2E, 0x6B, 0x7B, 0x25, 0x7F, 0x6F};
    Picture p(w, h);
    const int t = std::max(2, w / 6), mid = h / 2;
    for (UI8 lit : kLit) {
        if (lit & 0x01) p.Box(t, 0, w - t, t, kOutline);
        if (lit & 0x02) p.Box(0, t, t, mid, kOutline);
        if (lit & 0x04) p.Box(w - t, t, w, mid, kOutline);
        if (lit & 0x08) p.Box(t, mid - t / 2, w - t, mid - t / 2 + t, kOutline);
        if (lit & 0x10) p.Box(0, mid, t, h - t, kOutline);
        if (lit & 0x20) p.Box(w - t, mid, w, h - t, kOutline);
        if (lit & 0x40) p.Box(t, h - t, w - t, h, kOutline);
        p.AddFrame();
    }
    return p.Bytes();
}

// The roulette game's window where its class puts it in the small screen, with its board, its
// spin button and its rules.
void WriteSampleRouletteLayout() {
    StyleTestLayout(&gamestest::WriteRouletteLayout, gamestest::kRouletteLayout, 120, 40, "Roulette");
    SetLayoutCaptions(gamestest::kRouletteLayout, {{"button_NONAME1", "Spin"}});
    // the board under the numbers the game draws: five rows of five cells from (150, 248)
    std::string text = ReadGameFile(gamestest::kRouletteLayout);
    const size_t board = text.find("imagestatic>imagestatic,imagestatic_NONAME1,");
    const size_t end = text.find('\n', board);
    if (board != std::string::npos && end != std::string::npos)
        text.replace(board, end + 1 - board,
                     StyledLine("imagestatic", "imagestatic_NONAME1", 150, 248, 270, 270,
                                "NInterface/Image/SAMPLE_ROULETTE_BOARD.SPR", 1, ","));
    WriteGameFile(gamestest::kRouletteLayout, text);
    Picture grid(270, 270);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            grid.Box(c * 54, r * 54, c * 54 + 54, r * 54 + 54, kBoxEdge);
            grid.Box(c * 54 + 2, r * 54 + 2, c * 54 + 52, r * 54 + 52, kClear);
        }
    grid.AddFrame();
    WriteGameFile("NInterface/Image/SAMPLE_ROULETTE_BOARD.SPR", grid.Bytes());
    WriteGameFile("MiniGame/MonsterCorporation/Number.spr", SegmentDigits(15, 22));
    WriteGameFile("NInterface/Common/COMMON_10X13_00_000.SPR", SegmentDigits(10, 13));
}

// The block game's pictures, which its window draws whole (it has no frame nor layout): the
// background with a well under the 8 x 8 board at (150, 116), the seven blocks (plain, lit and
// breaking), the selection ring, the time gauge and the break effect.
void WriteSampleBlockGamePictures() {
    constexpr int kCell = 52, kBoardX = 150, kBoardY = 116, kBoard = 8 * kCell;
    Picture back(722, 600);
    back.Box(0, 0, 722, 600, kPanelEdge);
    back.Box(1, 1, 721, 599, kPanel);
    back.Box(1, 1, 721, 20, kTitleStrip);
    back.Box(kBoardX - 4, kBoardY - 4, kBoardX + kBoard + 4, kBoardY + kBoard + 4, kBoxEdge);
    back.Box(kBoardX, kBoardY, kBoardX + kBoard, kBoardY + kBoard, kBox);
    back.AddFrame();
    WriteGameFile("MiniGame/MonsterCorporation/MonsterCorporationBack.SPR", back.Bytes());
    constexpr UI8 kBlockColours[7] = {kRed, kBlue, kGreen, kPurple, kWhite, kRoad, kTrunk};
    Picture blocks(kCell, kCell);
    for (int look = 0; look < 3; ++look)
        for (UI8 colour : kBlockColours) {
            blocks.Box(0, 0, kCell, kCell, look == 1 ? kWhite : kBox);
            const int inset = look == 2 ? 14 : 4;  // a breaking block shrinks
            blocks.Box(inset, inset, kCell - inset, kCell - inset, kOutline);
            blocks.Box(inset + 2, inset + 2, kCell - inset - 2, kCell - inset - 2, colour);
            blocks.AddFrame();
        }
    WriteGameFile("MiniGame/MonsterCorporation/MonsterCorporationBlock.SPR", blocks.Bytes());
    Picture select(kCell, kCell);
    select.Box(0, 0, kCell, 3, kOutline);
    select.Box(0, kCell - 3, kCell, kCell, kOutline);
    select.Box(0, 0, 3, kCell, kOutline);
    select.Box(kCell - 3, 0, kCell, kCell, kOutline);
    select.AddFrame();
    WriteGameFile("MiniGame/MonsterCorporation/Select.spr", select.Bytes());
    Picture cut(kCell, kCell);
    for (int frame = 0; frame < 4; ++frame) {
        cut.Ellipse(kCell / 2, kCell / 2, 6 + 6 * frame, 6 + 6 * frame, kWhite);
        cut.AddFrame();
    }
    WriteGameFile("MiniGame/MonsterCorporation/Cut1.spr", cut.Bytes());
    // the gauge: a piece every 2 pixels inside its 200 x 14 frame
    Picture bar(2, 6);
    bar.Box(0, 0, 2, 6, kGreen);
    bar.AddFrame();
    WriteGameFile("GImg/MakeItemDrawPart1.SPR", bar.Bytes());
    Picture gauge(200, 14);
    EdgedFrame(gauge, kBox, kBoxEdge, true, true, true, true);
    WriteGameFile("GImg/MakeItemDrawPart2.SPR", gauge.Bytes());
    Picture unused(2, 2);
    unused.Box(0, 0, 2, 2, kBoxEdge);
    unused.AddFrame();
    WriteGameFile("GImg/MakeItemDrawPart3.SPR", unused.Bytes());
}

// The item mall's button on the game screen (no frame, no close: it stays while the screen shows)
// and its storage window at (350, 50): the eight stored items a page over the player's bag.
void WriteSampleItemMallLayouts() {
    Picture button(80, 24);
    for (UI8 fill : {kButton, kButtonHover, kButtonPressed, kButtonDisabled})
        EdgedFrame(button, fill, kPanelEdge, true, true, true, true);
    WriteGameFile("ItemMall/itemmall.SPR", button.Bytes());
    Picture explain(160, 40);
    EdgedFrame(explain, kBox, kBoxEdge, true, true, true, true);
    WriteGameFile("ItemMall/explain2.SPR", explain.Bytes());
    WriteGameFile("NInterface/Data/NItemMall/DLG_NItemMall.ddf",
                  "dialog>dialog,dialog_NItemMall,342,48,80,24,,80,24,0,1,0,0,,0,,0,1,0,\n" +
                      StyledLine("button", "button_NItemMall", 0, 0, 80, 24, nullptr, 1, "Item mall,"));
    auto slots = SlotEdgesLine;
    std::string text = std::string("dialog>dialog,dialog_ItemMall,350,50,360,500,") + kFrameSpr +
                       ",360,500,1,9,0,0,,0,Item mall storage,0,1,1,\n";
    text += StyledLine("statictext", "statictext_NItemMall1", 10, 28, 172, 16, nullptr, 1, "Stored items,");
    text += slots("listview_NItemMall1", 10, 46, 172, 84);
    text += StyledLine("statictext", "statictext_NItemMall6", 190, 28, 160, 16, nullptr, 1, "Pick one to take,");
    text += StyledLine("statictext", "statictext_NItemMall7", 190, 46, 160, 16, nullptr, 1, ",");
    text += StyledLine("statictext", "statictext_NItemMall8", 190, 46, 160, 40, nullptr, 1, ",");
    text += StyledLine("statictext", "statictext_NItemMall9", 10, 134, 172, 16, nullptr, 1, ",");
    text += StyledLine("button", "button_NItemMall4", 190, 92, 30, 22, kButtonSpr, 3, "<,");
    text += StyledLine("button", "button_NItemMall5", 226, 92, 30, 22, kButtonSpr, 3, ">,");
    text += StyledLine("button", "button_NItemMall1", 262, 92, 88, 22, kButtonSpr, 3, "Refresh,");
    text += StyledLine("statictext", "statictext_NItemMall5", 190, 124, 50, 16, nullptr, 1, "Count,");
    text += StyledLine("editbox", "editbox_NItemMall", 244, 122, 50, 20, kBoxSpr, 9, ",0,0,");
    text += StyledLine("button", "button_NItemMall2", 300, 121, 50, 22, kButtonSpr, 3, "Take,");
    text += StyledLine("button", "button_NItemMall3", 300, 146, 50, 22, kButtonSpr, 3, ",");
    text += StyledLine("statictext", "statictext_NItemMall2", 10, 168, 172, 16, nullptr, 1, "Your bag,");
    text += slots("listview_NItemMall2", 28, 186, 304, 304);
    WriteGameFile("NInterface/Data/NItemMall/DLG_NItemMallManager1.ddf", text);
}

// The NPC repair window: the repairer's portrait beside the status words on two lines, the items
// that can be repaired on their slots, and its two buttons.
void WriteSampleNPCRepairLayout() {
    std::string text = std::string("dialog>dialog,dialog_NPCRepair,330,100,300,330,") + kFrameSpr +
                       ",300,330,1,9,0,0,,0,Repair,0,1,1,\n";
    text += StyledLine("statictext", "statictext_NPCRepair1", 10, 28, 60, 60, nullptr, 1, ",");
    text += StyledLine("statictext", "statictext_NPCRepair2", 80, 28, 210, 40, nullptr, 1, ",");
    text += StyledLine("statictext", "statictext_NPCRepair3", 10, 94, 280, 16, nullptr, 1, "Items to repair,");
    text += SlotEdgesLine("listview_NPCRepair", 20, 112, 260, 172);
    text += StyledLine("button", "button_NPCRepair1", 10, 296, 96, 24, kButtonSpr, 3, "Repair,");
    text += StyledLine("button", "button_NPCRepair2", 194, 296, 96, 24, kButtonSpr, 3, "Close,");
    WriteGameFile("NInterface/Data/NPCRepair/DLG_NPCRepair.ddf", text);
}

// The level notice: the waiting man's portrait beside the notice's words on three lines.
void WriteSampleLevelNotice() {
    std::string text = std::string("dialog>dialog,dialog_newnotify,350,40,360,96,") + kFrameSpr +
                       ",360,96,1,9,0,0,,0,Notice,0,1,1,\n";
    text += StyledLine("imagestatic", "imagestatic_portrait", 10, 30, 56, 56, nullptr, 1, ",");
    text += StyledLine("editbox", "editbox_notify", 74, 30, 276, 56, kBoxSpr, 9, ",1,1,");
    WriteGameFile("NInterface/Data/NNewNotify/DLG_NNewNotify.ddf", text);
}

// One control of a hand-placed sample layout in the sample's style: buttons on the sliced button,
// boxes and lists on the box (boxes higher than a line wrap), item lists on their cells' edges.
std::string SampleControl(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                          const std::string& caption = "") {
    if (kind == "button") return StyledLine(kind, name, x, y, w, h, kButtonSpr, 3, caption + ",");
    if (kind == "editbox") return StyledLine(kind, name, x, y, w, h, kBoxSpr, 9, h > 24 ? ",1,1," : ",0,0,");
    if (kind == "listbox") return StyledLine(kind, name, x, y, w, h, kBoxSpr, 9, "1,1,16,1,");
    if (kind == "listview") return SlotEdgesLine(name, x, y, w, h);
    return StyledLine(kind, name, x, y, w, h, nullptr, 1, caption + ",");
}

// A window's dialog line (titled, with its close button) or a page's (a plain frame inside its
// window, no title, no close button).
std::string SampleDialogLine(const std::string& entry, int x, int y, int w, int h, const std::string& title) {
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return "dialog>dialog," + entry + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + "," +
           (title.empty() ? kPlainFrameSpr : kFrameSpr) + "," + size + ",1,9,0,0,,0," + title +
           (title.empty() ? ",0,1,0,\n" : ",0,1,1,\n");
}

// The change window of a rare item's bonus: the item dropped on its slot, its bonus now, and a
// button for each bonus it can become.
void WriteSampleChangeLayout() {
    std::string t = SampleDialogLine("dialog_Change", 200, 120, 300, 254, "Change a bonus");
    t += SampleControl("statictext", "statictext_expalain_back", 10, 28, 280, 40);
    t += SampleControl("statictext", "statictext_explain_front", 14, 30, 272, 36);
    t += SampleControl("statictext", "statictext_item", 10, 76, 44, 16, "Item");
    t += SampleControl("listview", "listview_itemslot", 10, 94, 40, 40);
    t += SampleControl("statictext", "statictext_statusnow", 60, 76, 120, 16, "Bonus now");
    t += SampleControl("statictext", "statictext_statusexplain", 60, 94, 230, 16);
    t += SampleControl("statictext", "statictext_NONAME1", 10, 142, 280, 16, "Change it to");
    const char* bonuses[][2] = {{"button_str", "Strength"}, {"button_dex", "Dexterity"}, {"button_agi", "Agility"},
                                {"button_int", "Intellect"}, {"button_vit", "Vitality"}, {"button_luck", "Luck"}};
    for (int i = 0; i < 6; ++i)
        t += SampleControl("button", bonuses[i][0], 10 + 95 * (i % 3), 162 + 28 * (i / 3), 90, 22, bonuses[i][1]);
    t += SampleControl("button", "button_close", 200, 222, 90, 22, "Close");
    for (const char* outline : {"outline_NONAME1", "outline_NONAME2", "outline_NONAME3"})
        t += SampleControl("outline", outline, 10, 28, 0, 0);
    WriteGameFile("NInterface/Data/NChange/DLG_NChange.ddf", t);
}

// The pictures the notices and the blessings name in their code: the got-item notice's frame and
// paper, the event notice's frame, the big box before it opens, and one round mark a blessing for
// each of the blessings' frames.
void WriteSampleNoticePictures() {
    Picture paper(192, 48);
    EdgedFrame(paper, kBox, kBoxEdge, true, true, true, true);
    WriteGameFile("Interface/NotifyGetItemDlg/NotifyGetItemDlgTextStatic.Spr", paper.Bytes());
    Picture notice(254, 77);
    EdgedFrame(notice, kPanel, kPanelEdge, true, true, true, true);
    WriteGameFile("Interface/NotifyGetItemDlg/NotifyGetItemDlg.Spr", notice.Bytes());
    Picture event(276, 368);
    EdgedFrame(event, kPanel, kPanelEdge, true, true, true, true);
    WriteGameFile("Interface/NoticeEventMsgDlg/NoticeEventMsgDlg.Spr", event.Bytes());
    Picture box(48, 40);
    for (int frame = 0; frame < 4; ++frame) {
        box.Box(4, 12, 44, 38, kTrunk);
        box.Box(2, 6 - frame, 46, 14 - frame, kGateWood);  // the lid lifts frame by frame
        box.Box(21, 16, 27, 24, kRoof);
        box.Outline();
        box.AddFrame();
    }
    WriteGameFile("GImg/TREASUREBOX2.SPR", box.Bytes());
    constexpr UI8 kShades[] = {kRed, kBlue, kGreen, kPurple, kWater, kRoof, kLeaves, kFur};
    Picture mark(24, 24);
    for (int frame = 0; frame < 34; ++frame) {
        mark.Ellipse(12, 12, 10, 10, kShades[frame % std::size(kShades)]);
        mark.Box(10, 6 + frame % 4, 14, 18 - frame % 3, kWhite);
        mark.Outline();
        mark.AddFrame();
    }
    WriteGameFile("GImg/BufImage.SPR", mark.Bytes());
}

// The game screen's four panels under the menu bar, where their classes put them: the date and the
// money, and the character's face, name, level and gauges, in light words on a dark strip; the
// summons' and the organs' on the plain frame under their darker words.
void WriteSamplePanelLayouts() {
    constexpr const char* kDarkSpr = "NInterface/Interface/INTERFACE_4X4_SAMPLEDARK.SPR";
    WriteGameFile(kDarkSpr, NinePieces(4, 4, kOutline, kPanelEdge));
    const auto panel = [](const char* entry, int x, int y, int w, int h, const char* frame) {
        const std::string size = std::to_string(w) + "," + std::to_string(h);
        return "dialog>dialog," + std::string(entry) + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
               "," + frame + "," + size + ",1,9,0,0,,0,,0,0,0,\n";
    };
    const std::string folder = "NInterface/Data/NPannelDlg/";
    std::string t = panel("dialog_datemoney", 82, 41, 260, 20, kDarkSpr);
    t += SampleControl("statictext", "statictext_date", 4, 2, 120, 16);
    t += SampleControl("statictext", "statictext_money", 124, 2, 132, 16);
    WriteGameFile(folder + "DLG_Pannel_DateMoney.ddf", t);
    t = panel("dialog_charstatus", 82, 63, 260, 80, kDarkSpr);
    t += SampleControl("statictext", "statictext_tooltip", 0, 80, 260, 16);
    const std::tuple<const char*, int, int, int, int> texts[] = {
        {"statictext_hungry", 190, 4, 30, 12}, {"statictext_health", 225, 4, 30, 12},
        {"statictext_level", 40, 20, 50, 14},  {"statictext_charname", 40, 4, 80, 14},
        {"statictext_hp", 96, 38, 144, 12},    {"statictext_mp", 96, 50, 144, 12},
        {"statictext_exp", 96, 62, 144, 12}};
    for (const auto& [name, x, y, w, h] : texts) t += SampleControl("statictext", name, x, y, w, h);
    t += SampleControl("imagestatic", "imagestatic_face", 2, 2, 36, 36);
    WriteGameFile(folder + "DLG_Pannel_CharStatus.ddf", t);
    t = panel("dialog_summon", 82, 144, 132, 76, kPlainFrameSpr);
    t += SampleControl("imagestatic", "imagestatic_summon", 2, 2, 128, 36);
    t += SampleControl("imagestatic", "imagestatic_status", 2, 40, 128, 34);
    WriteGameFile(folder + "DLG_Pannel_Summon.ddf", t);
    t = panel("dialog_organ", 216, 144, 120, 76, kPlainFrameSpr);
    for (int n = 1; n <= 4; ++n) {
        const int y = 18 * n - 16;
        t += SampleControl("statictext", "statictext_name_org" + std::to_string(n), 2, y, 46, 16);
        t += SampleControl("statictext", "statictext_org" + std::to_string(n), 50, y, 30, 16);
        t += SampleControl("statictext", "statictext_maxorg" + std::to_string(n), 82, y, 30, 16);
    }
    WriteGameFile(folder + "DLG_Pannel_Organ.ddf", t);
}

// The new item mall: the try-on preview at its left, which the class draws there, with its turning
// buttons, the try-on list and the balance under it; the three lists' buttons over six product slots
// in two rows at its right, each slot's frame holding the product's picture, name and price over its
// buy and gift buttons; the page turns below them and the charge button where the class moves it.
void WriteSampleNewItemMallLayout() {
    constexpr const char* kSlotSpr = "NInterface/Image/IMAGE_130X180_SAMPLESLOT.SPR";
    // an edge around the slot, clear inside where the product shows; the one being tried on in blue
    Picture slot(130, 180);
    for (UI8 edge : {kBoxEdge, kButtonHover}) {
        slot.Box(0, 0, 130, 180, edge);
        slot.Box(2, 2, 128, 178, kClear);
        slot.AddFrame();
    }
    WriteGameFile(kSlotSpr, slot.Bytes());
    std::string t = SampleDialogLine("dialog_NNewItemMall", 80, 40, 640, 670, "Item mall");
    t += SampleControl("button", "button_forward", 560, 28, 70, 22, "Back");
    t += SampleControl("button", "button_newitem", 210, 28, 100, 22, "New items");
    t += SampleControl("button", "button_popularitem", 315, 28, 100, 22, "Popular");
    t += SampleControl("button", "button_specialitem", 420, 28, 100, 22, "Special");
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        t += StyledLine("imagestatic", "imagestatic_main" + n, 210 + 84 * i, 54, 80, 20, kButtonSpr, 3, ",");
        t += StyledLine("imagestatic", "imagestatic_subject" + n, 210 + 84 * i, 76, 80, 20, kButtonSpr, 3, ",");
    }
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        const int x = 210 + 140 * (i % 3), y = 100 + 226 * (i / 3);
        t += StyledLine("imagestatic", "imagestatic_NONAME" + n, x, y, 130, 180, kSlotSpr, 1, ",");
        t += StyledLine("imagestatic", "imagestatic_showitem" + n, x + 33, y + 10, 64, 64, nullptr, 1, ",");
        t += StyledLine("imagestatic", "imagestatic_name" + n, x + 5, y + 80, 120, 20, nullptr, 1, ",");
        t += SampleControl("statictext", "statictext_NONAME" + n, x + 5, y + 104, 120, 18);
        t += SampleControl("statictext", "statictext_SilverCoin" + n, x + 5, y + 128, 60, 18);
        t += SampleControl("button", "button_buy" + n, x, y + 184, 62, 22, "Buy");
        t += SampleControl("button", "button_present" + n, x + 68, y + 184, 62, 22, "Gift");
    }
    t += SampleControl("button", "button_prev", 330, 560, 30, 22, "<");
    for (const auto& [name, x] : {std::pair{"statictext_currentpage", 366}, std::pair{"statictext_currentpage1", 378},
                                  std::pair{"statictext_maxpage", 396}, std::pair{"statictext_maxpage1", 408}})
        t += SampleControl("statictext", name, x, 562, 12, 18);
    t += SampleControl("button", "button_next", 426, 560, 30, 22, ">");
    t += SampleControl("button", "button_NONAME10", 10, 250, 30, 22, "<");
    t += SampleControl("button", "button_NONAME9", 170, 250, 30, 22, ">");
    t += SampleControl("listbox", "listbox_NONAME1", 10, 280, 120, 84);
    for (int k = 0; k < 4; ++k) {
        t += SampleControl("button", "button_NONAME" + std::to_string(2 * k + 1), 134, 280 + 21 * k, 34, 20, "Buy");
        t += SampleControl("button", "button_NONAME" + std::to_string(2 * k + 2), 170, 280 + 21 * k, 30, 20, "Off");
    }
    t += SampleControl("button", "button_reset", 10, 372, 90, 22, "Reset");
    t += SampleControl("statictext", "statictext_qcoin", 10, 424, 190, 18);
    t += SampleControl("statictext", "statictext_eventmoney", 10, 444, 190, 18);
    t += SampleControl("button", "button_getitem", 10, 470, 90, 22, "Storage");
    t += SampleControl("button", "button_qcoin", 106, 635, 90, 24, "Charge");
    t += SampleControl("button", "button_exit", 540, 635, 90, 24, "Close");
    WriteGameFile("NInterface/Data/NNewItemMallDlg/DLG_NNewItemMall.ddf", t);
}

// The acu trade window: the notice, the rate and the player's acu over the four tabs, each page
// under them with its labelled boxes, lists and buttons.
void WriteSampleAcuTradeLayouts() {
    const std::string folder = "NInterface/Data/NAcuTradeDlg/";
    std::string t = SampleDialogLine("dialog_acutrade_parent", 200, 60, 420, 440, "Acu trade");
    t += SampleControl("statictext", "statictext_portrait", 10, 28, 60, 60);
    t += SampleControl("editbox", "editbox_notice", 78, 28, 332, 60);
    t += SampleControl("statictext", "statictext_NONAME2", 10, 96, 60, 16, "Rate");
    t += SampleControl("editbox", "editbox_exchangerate", 74, 94, 100, 20);
    t += SampleControl("statictext", "statictext_NONAME3", 190, 96, 70, 16, "Your acu");
    t += SampleControl("editbox", "editbox_haveacu", 264, 94, 100, 20);
    t += SampleControl("statictext", "statictext_NONAME4", 370, 96, 40, 16);
    const char* tabs[][2] = {{"button_sell", "Sell"}, {"button_buy", "Buy"}, {"button_withdraw", "Withdraw"},
                             {"button_passport", "Passport"}};
    for (int i = 0; i < 4; ++i) t += SampleControl("button", tabs[i][0], 10 + 84 * i, 122, 80, 22, tabs[i][1]);
    t += SampleControl("button", "button_refresh", 346, 122, 64, 22, "Refresh");
    t += SampleControl("button", "button_close", 320, 408, 90, 22, "Close");
    for (const char* outline : {"outline_NONAME1", "outline_NONAME2"}) t += SampleControl("outline", outline, 10, 28, 0, 0);
    WriteGameFile(folder + "DLG_NAcuTrade_Parent.ddf", t);

    auto page = [](const std::string& entry) { return SampleDialogLine(entry, 10, 150, 400, 250, ""); };
    t = page("dialog_acutrade_sell");
    t += SampleControl("statictext", "statictext_NONAME1", 10, 10, 200, 16, "Your listed order");
    t += SampleControl("statictext", "statictext_NONAME2", 10, 32, 60, 16, "Acu");
    t += SampleControl("editbox", "editbox_listedacu", 74, 30, 100, 20);
    t += SampleControl("statictext", "statictext_NONAME3", 190, 32, 60, 16, "Price");
    t += SampleControl("editbox", "editbox_price", 254, 30, 100, 20);
    t += SampleControl("button", "button_cancel", 10, 58, 120, 22, "Cancel order");
    t += SampleControl("statictext", "statictext_NONAME4", 10, 92, 200, 16, "Amount and unit price");
    t += SampleControl("editbox", "editbox_acu", 10, 112, 100, 20);
    t += SampleControl("editbox", "editbox_unit", 120, 112, 100, 20);
    t += SampleControl("statictext", "statictext_NONAME5", 10, 144, 60, 16, "Total");
    t += SampleControl("editbox", "editbox_total", 74, 142, 146, 20);
    t += SampleControl("button", "button_sell", 290, 214, 100, 24, "Sell");
    for (const char* outline : {"outline_NONAME1", "outline_NONAME2"}) t += SampleControl("outline", outline, 10, 10, 0, 0);
    WriteGameFile(folder + "DLG_NAcuTrade_Sell.ddf", t);

    t = page("dialog_acutrade_buy");
    t += SampleControl("listbox", "listbox_aculist", 10, 10, 380, 170);
    t += SampleControl("statictext", "statictext_NONAME1", 10, 190, 60, 16, "Amount");
    t += SampleControl("editbox", "editbox_buyacu", 74, 188, 100, 20);
    t += SampleControl("button", "button_buy", 290, 186, 100, 24, "Buy");
    WriteGameFile(folder + "DLG_NAcuTrade_Buy.ddf", t);

    t = page("dialog_acutrade_withdraw");
    t += SampleControl("statictext", "statictext_NONAME1", 10, 12, 80, 16, "Saved acu");
    t += SampleControl("editbox", "editbox_saveacu", 94, 10, 120, 20);
    t += SampleControl("statictext", "statictext_NONAME2", 10, 38, 80, 16, "Withdraw");
    t += SampleControl("editbox", "editbox_withdrawacu", 94, 36, 120, 20);
    t += SampleControl("button", "button_withdraw", 230, 34, 100, 24, "Withdraw");
    t += SampleControl("statictext", "statictext_NONAME3", 10, 66, 100, 16, "Sales");
    t += SampleControl("listbox", "listbox_tradeaculist", 10, 84, 380, 156);
    t += SampleControl("outline", "outline_NONAME1", 10, 10, 0, 0);
    WriteGameFile(folder + "DLG_NAcuTrade_Withdraw.ddf", t);

    t = page("dialog_acutrade_passport");
    t += SampleControl("statictext", "statictext_portrait", 10, 10, 60, 60);
    const char* rows[][3] = {{"statictext_NONAME1", "Name", "editbox_name"},
                             {"statictext_NONAME2", "Server", "statictext_servername"},
                             {"statictext_NONAME3", "Issued", "statictext_day"},
                             {"statictext_NONAME4", "Expires", "statictext_period"}};
    for (int i = 0; i < 4; ++i) {
        t += SampleControl("statictext", rows[i][0], 80, 10 + 24 * i, 70, 16, rows[i][1]);
        t += SampleControl(i == 0 ? "editbox" : "statictext", rows[i][2], 154, 8 + 24 * i, 140, i == 0 ? 20 : 16);
    }
    t += SampleControl("statictext", "statictext_NONAME5", 10, 110, 90, 16, "Issue cost");
    t += SampleControl("statictext", "statictext_issueacu", 104, 110, 30, 16);
    t += SampleControl("button", "button_issue", 150, 106, 90, 24, "Issue");
    t += SampleControl("statictext", "statictext_NONAME6", 10, 138, 90, 16, "Extend cost");
    t += SampleControl("statictext", "statictext_extendacu", 104, 138, 30, 16);
    t += SampleControl("button", "button_extend", 150, 134, 90, 24, "Extend");
    t += SampleControl("editbox", "editbox_notice1", 10, 164, 380, 36);
    t += SampleControl("editbox", "editbox_notice2", 10, 206, 380, 36);
    t += SampleControl("outline", "outline_NONAME1", 10, 10, 0, 0);
    WriteGameFile(folder + "DLG_NAcuTrade_Passport.ddf", t);
}

// The artifact window: the artificer's portrait and the page's explanation over four tabs, each
// page under them: the item's slot and words, its crystals' slots each over its words, the gauge's
// place and the page's button.
void WriteSampleArtifactLayouts() {
    const std::string folder = "NInterface/Data/NArtifactDlg/";
    std::string t = SampleDialogLine("dialog_Base", 100, 140, 340, 420, "Artifacts");
    t += SampleControl("imagestatic", "imagestatic_portrait", 10, 28, 60, 60);
    t += SampleControl("statictext", "statictext_explain", 78, 28, 252, 60);
    const char* tabs[] = {"Mixture", "Restore", "New slot", "Removal"};
    for (int i = 0; i < 4; ++i)
        t += SampleControl("button", "button_tab" + std::to_string(i + 1), 10 + 80 * i, 94, 76, 22, tabs[i]);
    WriteGameFile(folder + "NArtifactBaseDlg.ddf", t);

    auto page = [](const std::string& entry) { return SampleDialogLine(entry, 10, 122, 320, 288, ""); };
    // the mixture and the removal pages: the item, five crystal slots, their words and the button
    auto crystals = [&](const char* file, const char* entry, const char* button, const char* caption,
                        const std::vector<const char*>& outlines) {
        std::string p = page(entry);
        p += SampleControl("statictext", "statictext_NONAME1", 10, 10, 60, 16, "Item");
        p += SampleControl("listview", "listview_equip_register_Item", 10, 28, 40, 40);
        p += SampleControl("editbox", "editbox_NONAME1", 58, 28, 252, 40);
        p += SampleControl("statictext", "statictext_NONAME2", 10, 76, 200, 16, "Crystal slots");
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            p += SampleControl("listview", "listview_NONAME" + n, 19 + 60 * i, 94, 40, 40);
            p += SampleControl("editbox", "editbox_NONAME" + std::to_string(i + 2), 10 + 60 * i, 138, 58, 36);
        }
        for (int i = 3; i <= 8; ++i)
            p += SampleControl("statictext", "statictext_NONAME" + std::to_string(i), 10, 182, 0, 0);
        for (const char* outline : outlines)
            p += SampleControl("outline", outline, 10, std::string(outline) == "outline_NONAME4" ? 220 : 10,
                               std::string(outline) == "outline_NONAME4" ? 300 : 0,
                               std::string(outline) == "outline_NONAME4" ? 20 : 0);
        p += SampleControl("button", button, 110, 254, 100, 24, caption);
        WriteGameFile(folder + file, p);
    };
    crystals("NArtifactMixtureDlg.ddf", "dialog_mixture", "button_mixture", "Mix",
             {"outline_NONAME1", "outline_NONAME2", "outline_NONAME3", "outline_NONAME4", "outline_NONAME5",
              "outline_NONAME6", "outline_NONAME7", "outline_NONAME8", "outline_NONAME9", "outline_NONAME10"});
    crystals("NArtifactRemoveDlg.ddf", "dialog_remove", "button_remove", "Remove",
             {"outline_NONAME1", "outline_NONAME2", "outline_NONAME3", "outline_NONAME4", "outline_NONAME7"});

    t = page("dialog_restore");
    t += SampleControl("statictext", "statictext_NONAME1", 10, 10, 200, 16, "Item to restore");
    t += SampleControl("listview", "listview_equip_register_Item", 10, 28, 40, 40);
    for (int i = 0; i < 5; ++i)
        t += SampleControl("listview", "listview_slot" + std::to_string(i + 1), 19 + 60 * i, 94, 40, 40);
    for (int i = 1; i <= 5; ++i)
        t += i == 5 ? SampleControl("outline", "outline_NONAME5", 10, 220, 300, 20)
                    : SampleControl("outline", "outline_NONAME" + std::to_string(i), 10, 10, 0, 0);
    t += SampleControl("button", "button_restore", 50, 254, 100, 24, "Restore");
    t += SampleControl("button", "button_receive", 170, 254, 100, 24, "Receive");
    WriteGameFile(folder + "NArtifactRestoreDlg.ddf", t);

    t = page("dialog_slot_create");
    const char* cells[][3] = {{"button_static_register_item", "Item", "listview_equip_register"},
                              {"button_static_register_crystal", "Material", "listview_crystal_register"},
                              {"button_static_New_Item", "New item", "listview_result_item"}};
    for (int i = 0; i < 3; ++i) {
        t += SampleControl("button", cells[i][0], 10 + 104 * i, 10, 96, 22, cells[i][1]);
        t += SampleControl("listview", cells[i][2], 38 + 104 * i, 40, 40, 40);
    }
    for (int i = 1; i <= 7; ++i)
        t += i == 7 ? SampleControl("outline", "outline_NONAME7", 10, 220, 300, 20)
                    : SampleControl("outline", "outline_NONAME" + std::to_string(i), 10, 10, 0, 0);
    t += SampleControl("button", "button_slot_create", 110, 254, 100, 24, "Make a slot");
    WriteGameFile(folder + "NArtifactSlotCreateDlg.ddf", t);
}

// The stamp board: its words and buttons inside the ring of stamp places along its edges (the
// places 62 pixels apart from (10, 18) to (446, 446)), and its icon's button at its top left, the
// only control the icon shows.
void WriteSampleAttendBoard() {
    std::string t = SampleDialogLine("dialog_attendcheck", 200, 100, 512, 512, "Attendance");
    t += SampleControl("editbox", "editbox_explain", 84, 90, 344, 96);
    t += SampleControl("statictext", "statictext_count", 84, 202, 220, 20);
    t += SampleControl("statictext", "statictext_result", 308, 192, 120, 40);
    t += SampleControl("button", "button_stamp", 84, 250, 160, 24, "Stamp today");
    t += SampleControl("button", "button_reward", 268, 250, 160, 24, "Reward");
    t += SampleControl("button", "button_attend", 0, 0, 54, 54, "Stamps");
    WriteGameFile("NInterface/Data/NAttendCheck/DLG_NAttendCheck.ddf", t);
    Picture stamp(62, 62);  // a ring: a filled one would weigh four times as much
    stamp.Ellipse(31, 31, 28, 28, kTitleStrip);
    stamp.Ellipse(31, 31, 25, 25, kClear);
    stamp.AddFrame();
    WriteGameFile("NInterface/image/IMAGE_62x62_00_000.SPR", stamp.Bytes());
}

// The window for enchanting another player's item: its words, the owner's item, the material and
// the three element items on their slots, the four elements in words, the fee and the start.
void WriteSampleEnchantOtherLayout() {
    std::string t = SampleDialogLine("dialog_Enchant", 300, 200, 320, 300, "Enchanting for another");
    t += SampleControl("statictext", "statictext_enchant", 10, 30, 300, 20, "Enchant your partner's item.");
    t += SampleControl("listview", "listview_OriginalItem", 10, 62, 40, 40);
    t += SampleControl("listview", "listview_MaterialItem", 60, 62, 40, 40);
    t += SampleControl("listview", "listview_ElementItem", 120, 62, 128, 40);
    const char* elements[][2] = {{"button_Water", "Water"}, {"button_Fire", "Fire"}, {"button_Wind", "Wind"},
                                 {"button_Ground", "Ground"}};
    for (int i = 0; i < 4; ++i) t += SampleControl("button", elements[i][0], 10 + 76 * i, 116, 70, 22, elements[i][1]);
    t += SampleControl("statictext", "statictext_Fee", 10, 152, 300, 20);
    t += SampleControl("button", "button_StartEnchant", 110, 264, 100, 24, "Start");
    WriteGameFile("NInterface/Data/NNewEnchantOther/DLG_NewEnchantOther.ddf", t);
}

// The opening banner's window and its picture. The sample game shows no banner (its table holds
// none, so the world list stands alone); a folder whose table names the picture shows it here.
void WriteSampleOpeningBanner() {
    WriteTable("Data/OpeningBanner.txt", "banners\n<data>\npicture\taddress\tselector\n", FileForm::Container);
    Picture banner(700, 480);  // an outline: a filled picture this large would weigh 300 KB
    banner.Box(0, 0, 700, 480, kPanelEdge);
    banner.Box(2, 2, 698, 478, kClear);
    banner.AddFrame();
    WriteGameFile("NInterface/Image/SAMPLE_BANNER.SPR", banner.Bytes());
    std::string text = std::string("dialog>dialog,dialog_openingbanner,0,0,720,560,") + kFrameSpr +
                       ",720,560,1,9,0,0,,0,News,0,1,1,\n";
    text += StyledLine("imagestatic", "imagestatic_banner", 10, 30, 700, 480, nullptr, 1, ",");
    text += StyledLine("button", "button_exit", 10, 522, 60, 22, kButtonSpr, 3, "Close,");
    WriteGameFile("NInterface/Data/NOpeningBannerDlg/DLG_NOpeningBanner.ddf", text);
    // the banners' small buttons, four states for each of the five
    Picture small(30, 30);
    for (int button = 0; button < 5; ++button)
        for (UI8 fill : kButtonStates) EdgedFrame(small, fill, kPanelEdge, true, true, true, true);
    WriteGameFile("NInterface/Button/Button_30x30_01_000.SPR", small.Bytes());
}

// The exit window (the promotion picture over two rows of three buttons, the last one hidden) and
// its confirmation, both with a close button; outside the game the first gives way to the second.
void WriteExitLayouts() {
    using entrytest::ControlLine;
    std::string exit = std::string("dialog>dialog,dialog_Exit,340,230,320,420,") + kFrameSpr +
                       ",320,420,1,9,0,0,,0,Leave the game,0,1,1,\n";
    exit += ControlLine("imagestatic", "statictext_NONAME1", 10, 24, 300, 300, ",");
    constexpr const char* kLabels[] = {"Item mall", "Login screen", "Characters", "Cancel", "Exit", "Home page"};
    for (int i = 0; i < 6; ++i)
        exit += StyledLine("button", "button_NONAME" + std::to_string(i + 1), 10 + i % 3 * 100, 336 + i / 3 * 40, 96,
                           34, kButtonSpr, 3, std::string(kLabels[i]) + ",");
    WriteGameFile("NInterface/Data/NExitDlg/DLG_Exit.ddf", exit);

    // the confirmation on the sample's panel, its question dark on it and its buttons in the
    // sample's style, over the login screen as over the game
    std::string confirm = std::string("dialog>dialog,dialog_ExitConfirm,450,360,240,110,") + kFrameSpr +
                          ",240,110,1,9,0,0,,0,Exit,0,1,1,\n";
    confirm += StyledLine("button", "button_NONAME1", 20, 70, 90, 28, kButtonSpr, 3, "Exit,");
    confirm += StyledLine("button", "button_NONAME2", 130, 70, 90, 28, kButtonSpr, 3, "Cancel,");
    confirm += StyledLine("statictext", "statictext_NONAME1", 10, 30, 220, 32, nullptr, 1, "Quit the game?,");
    WriteGameFile("NInterface/Data/NExitDlg/DLG_ExitConfirm.ddf", confirm);

    // the promotion picture: the village's gate under a sky, on grass
    Picture picture(300, 300);
    picture.Box(0, 0, 300, 190, kBlue);
    picture.Ellipse(240, 50, 24, 24, kWhite);
    picture.Box(0, 190, 300, 300, kGrass);
    picture.Box(40, 250, 260, 270, kRoad);
    picture.Box(90, 110, 110, 250, kGateWood);
    picture.Box(190, 110, 210, 250, kGateWood);
    picture.Box(80, 95, 220, 115, kRoof);
    picture.Outline();
    picture.AddFrame();
    WriteGameFile("NInterface/Image/Image_300x300_00_000.SPR", picture.Bytes());
}

// ---- the village map ----

constexpr int kMapSize = 64;
constexpr int kMapIndex = 1;
constexpr int kGroundSet = 1, kOverlaySet = 90;
constexpr int kTreeObject = 901, kHouseObject = 902, kWellObject = 903;
enum GroundFrame { kFrameGrass, kFrameGrassLight, kFrameRoad, kFrameStone, kFrameWater };
// the field objects' anchors: houses cover 2 x 2 tiles up and left of theirs, trees one
constexpr int kHouses[][2] = {{24, 24}, {40, 24}, {24, 40}, {40, 40}, {28, 20}, {44, 36}};
constexpr int kTrees[][2] = {{10, 12}, {14, 50}, {52, 52}, {8, 30}, {56, 28}, {20, 8}, {46, 56}, {36, 12}};

void WriteTileSet() {
    WriteTable("Data/TileSetInfo.txt",
               "tile sets\n<data>\nunique\tatb\timages\tparent\tname\textra\n"
               "1\tTILEATB_BASE\t1\tNULL\tGround\t0\n"
               "90\tTILEATB_LAYER2\t0\tNULL\tNoOverlay\t0\n",
               FileForm::Container);
    Picture tiles(80, 40, true);
    const UI8 colours[] = {kGrass, kGrassLight, kRoad, kStone, kWater};
    for (UI8 c : colours) {
        tiles.Diamond(c, c == kGrass || c == kGrassLight ? kGrass : kTrunk);
        tiles.AddFrame();
    }
    WriteGameFile("Tile/Ground/Ground01.Mpr", tiles.Bytes());
}

// Field-object words as the map keeps them: the set on every covered tile with its row and column
// counted back from the anchor, the anchor marked.
void PlaceObject(sMapFileCells& map, int x, int y, int set, int w, int h) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const int tx = x - w + 1 + c, ty = y - h + 1 + r;
            if (tx < 0 || ty < 0 || tx >= map.width || ty >= map.height) continue;
            UI32 word = static_cast<UI32>(set) | static_cast<UI32>(h - 1 - r) << 20 | static_cast<UI32>(w - 1 - c) << 24;
            if (tx == x && ty == y) word |= 0x8000;
            map.fieldObjects[ty * map.width + tx] = word;
        }
}

void WriteFieldObjects() {
    WriteTable("Data/FieldObjectTypeInfo.txt",
               "types\n<data>\nunique\tname\tvalue\tatb\tparent\n"
               "12\tFO_GATE\t0\tFOATB_GATE\tNULL\n13\tFO_TREE\t0\tFOATB_TREE\tNULL\n"
               "14\tFO_HOUSE\t0\tFOATB_BUILD\tNULL\n15\tFO_WELL\t0\tFOATB_STATUE\tNULL\n",
               FileForm::Container);
    WriteTable("Data/FieldObjectSetInfo.txt",
               "sets\n<data>\nunique\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n"
               "900\tFO_GATE\t0\tGate\t1\t4\t0\t\n901\tFO_TREE\t0\tTree\t1\t4\t0\t\n"
               "902\tFO_HOUSE\t0\tHouse\t1\t4\t0\t\n903\tFO_WELL\t0\tWell\t1\t4\t0\t\n",
               FileForm::Container);
    struct sObject {
        const char* name;
        int w, h, pw, ph;
    };
    for (const sObject& o : {sObject{"Gate", 2, 2, 120, 110}, sObject{"Tree", 1, 1, 60, 100},
                             sObject{"House", 2, 2, 150, 130}, sObject{"Well", 1, 1, 50, 50}}) {
        WriteGameFile(std::string("FieldObject/") + o.name + "/" + o.name + ".txt",
                      std::string(o.name) + "\n\nTileXsize\n" + std::to_string(o.w) + " " + std::to_string(o.h) +
                          " 0 0 0 0 1 1\n");
        Picture p(o.pw, o.ph, true);
        const std::string name = o.name;
        if (name == "Gate") {
            p.Box(10, 10, 24, o.ph, kGateWood);
            p.Box(o.pw - 24, 10, o.pw - 10, o.ph, kGateWood);
            p.Box(0, 6, o.pw, 22, kRoof);
        } else if (name == "Tree") {
            p.Box(26, 60, 34, o.ph, kTrunk);
            p.Ellipse(30, 36, 26, 32, kLeaves);
        } else if (name == "House") {
            p.Box(20, 60, o.pw - 20, o.ph, kWall);
            for (int y = 0; y < 60; ++y) p.Box(75 - y - 10, y + 4, 75 + y + 10, y + 5, kRoof);
            p.Box(64, 90, 86, o.ph, kTrunk);
        } else {
            p.Ellipse(25, 30, 22, 16, kStone);
            p.Ellipse(25, 28, 14, 8, kWater);
        }
        p.Outline();
        p.AddFrame();
        WriteGameFile(std::string("FieldObject/") + o.name + "/" + o.name + "1.Mpr", p.Bytes());
    }
}

// index, name, map type, village (0: the map asks the server for no village), parent, levels and
// the flags of a plain field; the game server's map 0, where a connection's waiting character
// stands, is the village map's picture too.
// The village map's type: a village's number, the same as its map's index, so that the village's
// gate is where its dead revive and where a person who logs out dead comes back.
constexpr int kVillageMapType = 1;

void WriteMapInfo(bool withWaitingMap, int fieldMaps = 0) {
    auto row = [](int index, const std::string& name) {
        return std::to_string(index) + "\t" + name + "\t" + std::to_string(kVillageMapType) +
               "\t0\t0\t0\t0\t1\t0\t-3\t1\t1\t0\t0\t1\t0\t0\t1\t\n";
    };
    // the fields: maps 2 on, each the village's picture
    std::string fields, fieldTexts;
    for (int i = 0; i < fieldMaps; ++i) {
        const std::string name = "Field" + std::to_string(i + 1);
        fields += row(kMapIndex + 1 + i, name);
        fieldTexts += std::to_string(kMapIndex + 1 + i) + "\t" + name + "\t" + name + "\t" + name + "\t" + name + "\t" + name + "\n";
    }
    WriteTable("Data/MapInfoE.txt",
               "maps\n<data>\nindex\tname\ttype\tvillage\tparent\tminlevel\tmaxlevel\tc5\tc6\tc7\tc8\tc9\tinstance\t"
               "c11\tc12\tmother\tcapacity\tc15\tmusic\n" +
                   (withWaitingMap ? row(0, "Waiting") : std::string()) + row(kMapIndex, "Village") + fields,
               FileForm::Container);
    WriteTable("TextMgr/MapTextMgr.txt",
               std::string("Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n") +
                   (withWaitingMap ? "0\tWaiting\tWaiting\tWaiting\tWaiting\tWaiting\n" : "") +
                   "1\tOakridge\tOakridge\tOakridge\tOakridge\tOakridge\n" + fieldTexts,
               FileForm::Container);
}

void WriteVillageMap() {
    sMapFileCells map;
    map.width = map.height = kMapSize;
    map.groundSet = kGroundSet;
    map.overlaySet = kOverlaySet;
    const size_t n = static_cast<size_t>(kMapSize) * kMapSize;
    map.ground.resize(n);
    map.overlay.assign(n, TileWord(kOverlaySet, 0, 0));
    map.fieldObjects.assign(n, 0);
    map.fieldValues.assign(n, 0);
    constexpr int kMid = kMapSize / 2;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            int frame = (x * 7 + y * 13) % 5 == 0 ? kFrameGrassLight : kFrameGrass;
            if (x == kMid || x == kMid + 1 || y == kMid || y == kMid + 1) frame = kFrameRoad;
            if (std::abs(x - kMid) <= 4 && std::abs(y - kMid) <= 4) frame = kFrameStone;
            if (x >= 48 && x < 56 && y >= 10 && y < 18) frame = kFrameWater;
            map.ground[y * kMapSize + x] = TileWord(kGroundSet, 0, frame);
        }
    PlaceObject(map, kMid - 1, kMid - 1, kWellObject, 1, 1);
    for (const auto& h : kHouses) PlaceObject(map, h[0], h[1], kHouseObject, 2, 2);
    for (const auto& t : kTrees) PlaceObject(map, t[0], t[1], kTreeObject, 1, 1);
    WriteGameFile("map/Village/Village.Map", MapFileBytes(map));
    // the minimap's picture: the map seen from above at one twentieth of the view, a tile 4 by 2
    Picture picture(kMapSize * 4, kMapSize * 2);
    const UI8 ground[] = {kGrass, kGrassLight, kRoad, kStone, kWater};
    auto tile = [&](int x, int y, UI8 c) {
        const int px = (x - y) * 2 + kMapSize * 2, py = x + y;
        picture.Box(px - 2, py, px + 2, py + 2, c);
    };
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) tile(x, y, ground[map.ground[y * kMapSize + x] & 0xff]);
    for (const auto& h : kHouses)
        for (int k = 0; k < 4; ++k) tile(h[0] - k % 2, h[1] - k / 2, kRoof);
    for (const auto& t : kTrees) tile(t[0], t[1], kLeaves);
    picture.AddFrame();
    WriteGameFile("map/Village/Village.Spr", picture.Bytes());

    WriteTable("Data/MapTypeInfo.txt",
               "map types\n<data>\nunique\tname\tfolder\n" + std::to_string(kVillageMapType) + "\tMAPTYPE_VILLAGE\tVillage\n",
               FileForm::Container);
    WriteMapInfo(false);
    // the gate at the north road's end leads back to the village square
    WriteTable("Data/GateInfoE.txt",
               "gates\n<data>\nunique\tname\tobject\titem\tnum\tmap\tx\ty\tdest\tdx\tdy\tconfirm\n"
               "1\t252\t900\t0\t0\t1\t33\t3\t1\t33\t30\t0\n",
               FileForm::Container);
}

// ---- The offices of the ministries and the ruler, the world money offer and the key bindings ----

// One control of a window written row by row: its kind, layout name and words, and its size (0: the
// kind's own). A control without a kind starts the next row.
struct sRowControl {
    std::string kind, name, caption;
    int w = 0, h = 0;
};
const sRowControl kNextRow{};

// A window whose controls run in rows in the order given, in the sample's style; the dialog at (x, y)
// is as high as its rows, or minHeight where it holds pages below them. An empty title makes a page
// (a plain frame, no title strip, no close button).
int WriteRowLayout(const std::string& gamePath, const std::string& entry, const std::string& title, int x, int y,
                   int width, const std::vector<sRowControl>& controls, int minHeight = 0) {
    constexpr int kGap = 6, kMargin = 10;
    const int top = title.empty() ? kMargin : 26;
    std::string body;
    int cx = kMargin, cy = top, rowHeight = 0;
    for (const sRowControl& c : controls) {
        if (c.kind.empty()) {
            if (cx > kMargin) cx = kMargin, cy += rowHeight + kGap, rowHeight = 0;
            continue;
        }
        int w = c.w, h = c.h;
        const char* image = nullptr;
        int pieces = 1;
        std::string tail = c.caption + ",";
        if (c.kind == "button") {
            w = w ? w : std::max(60, static_cast<int>(c.caption.size()) * 7 + 16), h = h ? h : 22;
            image = kButtonSpr, pieces = 3;
        } else if (c.kind == "editbox") {
            w = w ? w : 120, h = h ? h : 20, image = kBoxSpr, pieces = 9;
            tail = h > 24 ? ",1,1," : ",0,0,";
        } else if (c.kind == "listbox") {
            w = w ? w : width - 2 * kMargin, h = h ? h : 110, image = kBoxSpr, pieces = 9, tail = "1,1,16,1,";
        } else if (c.kind == "combobox") {
            w = w ? w : 90, h = 20, image = kBoxSpr, pieces = 9, tail = "60,";
        } else if (c.kind == "radiobutton") {
            w = w ? w : 90, h = h ? h : 18, tail = c.caption + ",1,";
        } else if (c.kind == "checkbox") {
            w = w ? w : 110, h = h ? h : 18;
        } else if (c.kind == "outline") {
            body += StyledLine(c.kind, c.name, 0, 0, 0, 0, nullptr, 1, tail);  // draws nothing, takes no room
            continue;
        } else {
            w = w ? w : 120, h = h ? h : 18;
        }
        if (cx + w > width - kMargin && cx > kMargin) cx = kMargin, cy += rowHeight + kGap, rowHeight = 0;
        body += StyledLine(c.kind, c.name, cx, cy, w, h, image, pieces, tail);
        cx += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = std::max(cy + rowHeight + kMargin, minHeight);
    const std::string size = std::to_string(width) + "," + std::to_string(height);
    const std::string frame = title.empty() ? kPlainFrameSpr : kFrameSpr;
    WriteGameFile(gamePath, "dialog>dialog," + entry + "," + std::to_string(x) + "," + std::to_string(y) + "," + size +
                                "," + frame + "," + size + ",1,9,0,0,,0," + title +
                                (title.empty() ? ",0,1,0,\n" : ",0,1,1,\n") + body);
    return height;
}

// Controls named stem1..stemN (from `first`), each with its words (empty where its class writes them).
std::vector<sRowControl> Named(const std::string& kind, const std::string& stem, int first,
                               const std::vector<std::string>& captions, int w = 0) {
    std::vector<sRowControl> out;
    for (size_t i = 0; i < captions.size(); ++i)
        out.push_back({kind, stem + std::to_string(first + static_cast<int>(i)), captions[i], w});
    return out;
}

std::vector<sRowControl> Joined(std::initializer_list<std::vector<sRowControl>> parts) {
    std::vector<sRowControl> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An office's top rows: its heading, the greeting across the window and the buttons given.
std::vector<sRowControl> OfficeTop(const std::string& heading, const std::string& greeting,
                                   const std::vector<sRowControl>& buttons) {
    std::vector<sRowControl> out{{"statictext", heading, "", 420}, kNextRow, {"editbox", greeting, "", 420, 48},
                                 kNextRow};
    out.insert(out.end(), buttons.begin(), buttons.end());
    out.push_back(kNextRow);
    return out;
}

constexpr int kOfficeX = 200, kOfficeY = 60, kOfficeWidth = 440, kPageWidth = 420;

// The finance ministry: the office with its page buttons over the seven pages, and the appointment
// window beside it.
void WriteFinanceOffice() {
    const std::string folder = "NInterface/Data/NHozoDlg/";
    const std::vector<sRowControl> top = OfficeTop(
        "statictext_NONAME1", "editbox_NONAME1",
        Named("button", "button_NONAME", 1,
              {"Page", "Whisper", "Help", "Residents", "Prize 2", "Bankruptcy", "Prize", "New chars", "Angels",
               "Applicants", "Set", "Close"},
              96));
    constexpr int kPageTop = 206, kPageHeight = 170;
    int pages = kPageHeight;  // the base holds its tallest page
    auto page = [&](const std::string& file, const std::string& entry, const std::vector<sRowControl>& controls) {
        pages = std::max(pages,
                         WriteRowLayout(folder + file, entry, "", 10, kPageTop, kPageWidth, controls, kPageHeight));
    };
    page("DLG_Hozo_Resident.ddf", "dialog_Hozo_Resident",
         Joined({{{"outline", "outline_NONAME1", ""}, {"statictext", "statictext_NONAME1", "Resident value A", 190},
                  {"editbox", "editbox_NONAME1", ""}, kNextRow,
                  {"statictext", "statictext_NONAME2", "Resident value B", 190}, {"editbox", "editbox_NONAME2", ""},
                  kNextRow},
                 Named("statictext", "statictext_NONAME", 3, {"", "", "", "", "", "", "", ""}, 190)}));
    page("DLG_Hozo_Prize.ddf", "dialog_Hozo_Prize",
         Joined({{{"outline", "outline_NONAME1", ""}}, Named("statictext", "statictext_NONAME", 1, {"Prize"}, 190),
                 Named("statictext", "statictext_NONAME", 2, {""}, 190), {kNextRow},
                 Named("statictext", "statictext_NONAME", 3, {"Amount"}, 190), {{"editbox", "editbox_NONAME1", ""}},
                 {kNextRow}, Named("statictext", "statictext_NONAME", 4, {""}, 400), {kNextRow},
                 {{"statictext", "statictext_ankarandividend", "", 400}, kNextRow,
                  {"statictext", "statictext_NONAME12", "Dividend", 190}, {"editbox", "editbox_ankarandividend", ""},
                  kNextRow, {"statictext", "statictext_NONAME13", "", 400}}}));
    page("DLG_Hozo_NewCharRate.ddf", "dialog_Hozo_NewCharRate",
         Joined({{{"outline", "outline_NONAME1", ""}},
                 Named("statictext", "statictext_NONAME", 1, {"New characters", "", "", "", "", ""}, 190)}));
    for (const char* kind : {"Angel", "AngelApplyer"}) {
        const bool angel = std::string(kind) == "Angel";
        page(std::string("DLG_Hozo_") + kind + ".ddf", std::string("dialog_Hozo_") + kind,
             {{"outline", "outline_NONAME1", ""},
              {"statictext", "statictext_NONAME1", angel ? "The angels of the ministry" : "Apply to be an angel", 400},
              kNextRow, {"button", "button_NONAME1", angel ? "Applicants" : "Apply", 96},
              {"button", "button_NONAME2", angel ? "Angels" : "Withdraw", 96}});
    }
    page("DLG_Hozo_Bankruptcy.ddf", "dialog_Bankruptcy",
         {{"outline", "outline_NONAME1", ""}, {"statictext", "statictext_NONAME1", "Bankruptcy", 190},
          {"editbox", "editbox_NONAME1", ""}, kNextRow, {"statictext", "statictext_NONAME2", "New setting", 190},
          {"combobox", "combobox_NONAME1", ""}, {"button", "button_NONAME1", "Set"}});
    WriteRowLayout(folder + "DLG_Hozo_Appointment.ddf", "dialog_Hozo_Appointment", "Appointment", 300, 120, 300,
                   {{"listbox", "listbox_NONAME1", "", 280, 150}, kNextRow, {"button", "button_NONAME1", "Appoint", 84},
                    {"button", "button_NONAME2", "Remove", 84}, {"button", "button_NONAME3", "Page", 84}});
    WriteRowLayout(folder + "DLG_Hozo_Base.ddf", "dialog_Hozo_Base", "Finance ministry", kOfficeX, kOfficeY,
                   kOfficeWidth, top, kPageTop + pages + 10);
}

// The defence ministry: one window without pages.
void WriteDefenceOffice() {
    WriteRowLayout(
        "NInterface/Data/NByungzoDlg/DLG_Byungzo.ddf", "dialog_Byungzo", "Defence ministry", kOfficeX, kOfficeY,
        kOfficeWidth,
        Joined({OfficeTop("statictext_NONAME1", "editbox_NONAME1",
                          Named("button", "button_NONAME", 1, {"Page", "Whisper", "Set war", "Close", "Set"}, 76)),
                {{"outline", "outline_NONAME1", ""}, {"statictext", "statictext_NONAME2", "Choice", 120}},
                Named("radiobutton", "radiobutton_NONAME", 1, {"Choice 40", "Choice 50", "Choice 60"}, 90),
                {kNextRow, {"statictext", "statictext_NONAME3", "Sets left", 120}, {"editbox", "editbox_NONAME2", ""},
                 kNextRow, {"statictext", "statictext_NONAME4", "War value", 120}, {"editbox", "editbox_NONAME3", ""},
                 kNextRow, {"statictext", "statictext_NONAME10", "", 120}},
                // the four parts of the war time under their names
                Named("statictext", "statictext_NONAME", 6, {"Year", "Month", "Day", "Hour"}, 64),
                {kNextRow, {"outline", "outline_WAR", ""}, {"statictext", "statictext_NONAME5", "War time", 120}},
                Named("combobox", "combobox_NONAME", 1, {"", "", "", ""}, 64), {kNextRow},
                Named("statictext", "statictext_NONAME", 11, {"", "", "", ""}, 190)}));
}

// The trade ministry: the office with its three page buttons over the pages.
void WriteTradeOffice() {
    const std::string folder = "NInterface/Data/NIzoDlg/";
    constexpr int kPageTop = 186, kPageHeight = 170;
    int pages = kPageHeight;  // the base holds its tallest page
    auto page = [&](const std::string& file, const std::string& entry, const std::vector<sRowControl>& controls) {
        pages = std::max(pages,
                         WriteRowLayout(folder + file, entry, "", 10, kPageTop, kPageWidth, controls, kPageHeight));
    };
    page("DLG_Izo_PriceValue.ddf", "dialog_Izo_PriceValue",
         Joined({{{"outline", "outline_NONAME1", ""}},
                 Named("statictext", "statictext_NONAME", 1, {"Amount"}, 130), {{"editbox", "editbox_NONAME1", ""}},
                 Named("statictext", "statictext_NONAME", 2, {""}, 130), {kNextRow},
                 Named("statictext", "statictext_NONAME", 3, {"Price rate"}, 130),
                 {{"editbox", "editbox_NONAME2", "", 60}},
                 {{"button", "button_NONAME1", "+", 22}, {"button", "button_NONAME2", "-", 22}},
                 Named("statictext", "statictext_NONAME", 4, {""}, 130), {kNextRow},
                 Named("statictext", "statictext_NONAME", 5, {"", "", "", "", "", "", ""}, 130)}));
    page("DLG_Izo_WorldTradeTax.ddf", "dialog_izo_worldtradetax",
         Joined({{{"outline", "outline_NONAME1", ""},
                  {"outline", "outline_NONAME2", ""},
                  {"outline", "outline_NONAME3", ""},
                  {"checkbox", "checkbox_settax", "Trade tax", 130},
                  kNextRow},
                 Named("statictext", "statictext_NONAME", 1, {"Tax range"}, 130),
                 {{"editbox", "editbox_taxrange", "", 60}, {"button", "button_taxrangeup", "+", 22},
                  {"button", "button_taxrangedown", "-", 22}, kNextRow},
                 Named("statictext", "statictext_NONAME", 2, {"Tax rate"}, 130),
                 {{"editbox", "editbox_taxrate", "", 60}, {"button", "button_taxrateup", "+", 22},
                  {"button", "button_taxratedown", "-", 22}, kNextRow},
                 Named("statictext", "statictext_NONAME", 3, {"", "", "", "", ""}, 190)}));
    page("DLG_Izo_MarketPrice.ddf", "dialog_izo_marketprice",
         Joined({Named("statictext", "statictext_NONAME", 1, {"Price drop rate"}, 130),
                 {{"editbox", "editbox_downrate", "", 60}, {"button", "button_downrateup", "+", 22},
                  {"button", "button_downratedown", "-", 22}, kNextRow},
                 Named("statictext", "statictext_NONAME", 2, {"", ""}, 190)}));
    WriteRowLayout(folder + "DLG_Izo_Base.ddf", "dialog_Izo_Base", "Trade ministry", kOfficeX, kOfficeY, kOfficeWidth,
                   Joined({OfficeTop("statictext_NONAME1", "editbox_NONAME1",
                                     {{"button", "button_NONAME1", "Page", 76},
                                      {"button", "button_NONAME2", "Whisper", 76},
                                      {"button", "button_NONAME3", "Set", 76},
                                      {"button", "button_NONAME4", "Close", 76},
                                      {"button", "button_NONAME20", "Help", 76}}),
                           {{"outline", "outline_NONAME1", ""},
                            {"statictext", "statictext_NONAME2", "Last change", 140},
                            {"statictext", "statictext_NONAME3", "", 200}, kNextRow,
                            {"button", "button_tab1", "Prices", 130}, {"button", "button_tab2", "Trade tax", 130},
                            {"button", "button_tab3", "Market", 130}}}),
                   kPageTop + pages + 10);
}

// The works ministry: six rows of a value with its + and - buttons and its share, the rate below.
void WriteWorksOffice() {
    std::vector<sRowControl> c = OfficeTop(
        "statictext_NONAME1", "editbox_NONAME1",
        {{"button", "button_NONAME1", "Page", 76}, {"button", "button_NONAME2", "Whisper", 76},
         {"button", "button_NONAME3", "Close", 76}, {"button", "button_NONAME19", "Help", 76},
         {"button", "button_makeweapon", "Weapons", 76}, {"button", "button_makearmor", "Armour", 76}});
    c.insert(c.end(), {{"statictext", "statictext_NONAME3", "Last change", 130},
                       {"statictext", "statictext_NONAME4", "", 200},
                       kNextRow, {"statictext", "statictext_NONAME5", "Free points", 130},
                       {"statictext", "statictext_NONAME6", "", 200}, kNextRow});
    for (int row = 1; row <= 6; ++row) {
        c.push_back({"statictext", "statictext_NONAME" + std::to_string(18 + 2 * row), "", 130});  // its label
        c.push_back({"editbox", "editbox_NONAME" + std::to_string(1 + row), "", 60});
        c.push_back({"button", "button_NONAME" + std::to_string(2 + 2 * row), "+", 22});
        c.push_back({"button", "button_NONAME" + std::to_string(3 + 2 * row), "-", 22});
        c.push_back({"statictext", "statictext_NONAME" + std::to_string(7 + 2 * row), "", 60});  // its share
        c.push_back({"statictext", "statictext_NONAME" + std::to_string(19 + 2 * row), "", 80});
        c.push_back(kNextRow);
    }
    c.insert(c.end(), {{"statictext", "statictext_NONAME10", "Rate", 130},
                       {"editbox", "editbox_NONAME8", "", 60},
                       {"button", "button_NONAME16", "+ 5", 30},
                       {"button", "button_NONAME17", "- 5", 30},
                       {"button", "button_NONAME18", "Apply", 76},
                       kNextRow});
    for (int n : {2, 7, 8, 12, 14, 16, 18, 32, 33})
        c.push_back({"statictext", "statictext_NONAME" + std::to_string(n), "", 130});
    for (int n = 1; n <= 4; ++n) c.push_back({"outline", "outline_NONAME" + std::to_string(n), ""});
    WriteRowLayout("NInterface/Data/NGongzoDlg/DLG_Gongzo.ddf", "dialog_Gongzo", "Works ministry", kOfficeX, kOfficeY,
                   kOfficeWidth, c);
}

// The ruler's office: the fund, the greeting and the ministers to appoint or dismiss.
void WriteRulerOffice() {
    WriteRowLayout(
        "NInterface/Data/NVardunDlg/DLG_Vardun.ddf", "dialog_Vardun", "Ruler's office", kOfficeX, kOfficeY,
        kOfficeWidth,
        Joined({OfficeTop("statictext_NONAME1", "editbox_NONAME1",
                          Named("button", "button_NONAME", 1,
                                {"Page", "Whisper", "Send", "Close", "Policy", "Siege"}, 64)),
                {{"statictext", "statictext_NONAME2", "Fund", 130}, {"editbox", "editbox_NONAME2", "", 160}, kNextRow,
                 {"statictext", "statictext_NONAME3", "Ministers", 130}, kNextRow,
                 {"checkbox", "checkbox_IZO", "Trade", 130}, {"checkbox", "checkbox_BYUNGZO", "Defence", 130},
                 {"checkbox", "checkbox_HOZO", "Finance", 130}, {"checkbox", "checkbox_HYUNGZO", "Justice", 130},
                 {"checkbox", "checkbox_YEZO", "Rites", 130}, {"checkbox", "checkbox_GONGZO", "Works", 130}, kNextRow,
                 {"statictext", "statictext_NONAME4", "Name", 130}, {"editbox", "editbox_SETMINISTER", "", 130},
                 {"button", "button_SETMINISTER", "Appoint", 68}, {"button", "button_LEAVEMINISTER", "Dismiss", 68}}}));
}

// An office's page of angels: the list's words and its two buttons.
std::vector<sRowControl> AngelPage(bool applicants) {
    return {{"outline", "outline_NONAME1", ""},
            {"statictext", "statictext_NONAME1",
             applicants ? "Apply to be an angel" : "The angels of the ministry", 400},
            kNextRow,
            {"button", "button_NONAME1", applicants ? "Apply" : "Applicants", 96},
            {"button", "button_NONAME2", applicants ? "Withdraw" : "Angels", 96}};
}

// The rites ministry: the office with its three page buttons over the war and angel pages.
void WriteRitesOffice() {
    const std::string folder = "NInterface/Data/NYezoDlg/";
    constexpr int kPageTop = 206, kPageHeight = 190;
    int pages = kPageHeight;  // the base holds its tallest page
    auto page = [&](const std::string& file, const std::string& entry, const std::vector<sRowControl>& controls) {
        pages = std::max(pages,
                         WriteRowLayout(folder + file, entry, "", 10, kPageTop, kPageWidth, controls, kPageHeight));
    };
    std::vector<sRowControl> war{{"outline", "outline_NONAME1", ""},
                                 {"statictext", "statictext_NONAME1", "Village", 130},
                                 {"combobox", "combobox_NONAME1", "", 150},
                                 kNextRow};
    const char* const values[] = {"Value 1", "Value 2", "Value 3", "Value 4", "Result"};
    for (int n = 1; n <= 5; ++n) {
        war.push_back({"statictext", "statictext_NONAME" + std::to_string(n + 1), values[n - 1], 130});
        war.push_back({"editbox", "editbox_NONAME" + std::to_string(n), "", 80});
        war.push_back({"statictext", "statictext_NONAME" + std::to_string(n + 6), "", 160});
        war.push_back(kNextRow);
    }
    war.push_back({"statictext", "statictext_NONAME12", "", 400});
    page("DLG_Yezo_JapanWar.ddf", "dialog_Yezo_JapanWar", war);
    page("DLG_Yezo_Angel.ddf", "dialog_Yezo_Angel", AngelPage(false));
    page("DLG_Yezo_AngelApplyer.ddf", "dialog_Yezo_AngelApplyer", AngelPage(true));
    WriteRowLayout(folder + "DLG_Yezo_Base.ddf", "dialog_Yezo_Base", "Rites ministry", kOfficeX, kOfficeY,
                   kOfficeWidth,
                   OfficeTop("statictext_NONAME1", "editbox_NONAME1",
                             Named("button", "button_NONAME", 1,
                                   {"Page", "Whisper", "Send", "Close", "War", "Angels", "Apply"}, 96)),
                   kPageTop + pages + 10);
}

// The justice ministry: the office with its four page buttons over the pages, and the criminal list.
void WriteJusticeOffice() {
    const std::string folder = "NInterface/Data/NHyungzoDlg/";
    constexpr int kPageTop = 206, kPageHeight = 200;
    int pages = kPageHeight;  // the base holds its tallest page
    auto page = [&](const std::string& file, const std::string& entry, const std::vector<sRowControl>& controls) {
        pages = std::max(pages,
                         WriteRowLayout(folder + file, entry, "", 10, kPageTop, kPageWidth, controls, kPageHeight));
    };
    std::vector<sRowControl> settings{{"outline", "outline_NONAME1", ""}};
    const char* const values[] = {"Value 1", "Value 2", "Value 3"};
    for (int n = 1; n <= 3; ++n) {
        settings.push_back({"statictext", "statictext_NONAME" + std::to_string(n), values[n - 1], 130});
        settings.push_back({"editbox", "editbox_NONAME" + std::to_string(n), "", 80});
        if (n <= 2) settings.push_back({"button", "button_NONAME" + std::to_string(n), "?", 22});
        settings.push_back(kNextRow);
    }
    settings.push_back({"statictext", "statictext_NONAME4", "Questions", 130});
    settings.push_back(kNextRow);
    // a caption that reads as a number is a text number
    for (int n = 1; n <= 5; ++n)
        settings.push_back({"radiobutton", "radiobutton_NONAME" + std::to_string(n), "Step " + std::to_string(n), 70});
    settings.push_back(kNextRow);
    for (int n = 5; n <= 9; ++n) settings.push_back({"statictext", "statictext_NONAME" + std::to_string(n), "", 190});
    page("DLG_Hyungzo_Main.ddf", "dialog_Hyungzo_Main", settings);
    std::vector<sRowControl> user{{"outline", "outline_NONAME1", ""}};
    const char* const fields[] = {"Name", "Reason", "Minutes", "Prison reason"};
    for (int n = 1; n <= 4; ++n) {
        user.push_back({"statictext", "statictext_NONAME" + std::to_string(n), fields[n - 1], 130});
        user.push_back({"editbox", "editbox_NONAME" + std::to_string(n), "", 200});
        user.push_back(kNextRow);
    }
    user.insert(user.end(), {{"button", "button_NONAME1", "Help", 76}, {"button", "button_NONAME2", "Accuse", 76},
                             {"button", "button_NONAME3", "Imprison", 76}, kNextRow});
    for (int n = 5; n <= 9; ++n) user.push_back({"statictext", "statictext_NONAME" + std::to_string(n), "", 190});
    page("DLG_Hyungzo_User.ddf", "dialog_Hyungzo_User", user);
    page("DLG_Hyungzo_Announcement.ddf", "dialog_Hyungzo_Announcement",
         {{"statictext", "statictext_NONAME1", "Prison terms", 400}, kNextRow,
          {"listbox", "listbox_NONAME1", "", 400, 140}});
    page("DLG_Hyungzo_Police.ddf", "dialog_Hyungzo_Police",
         {{"outline", "outline_NONAME1", ""}, {"statictext", "statictext_NONAME1", "Police", 80},
          {"editbox", "editbox_NONAME1", "", 120}, {"button", "button_NONAME1", "Appoint", 76},
          {"button", "button_NONAME2", "Dismiss", 76}, kNextRow, {"listbox", "listbox_NONAME1", "", 400, 64}, kNextRow,
          {"statictext", "statictext_NONAME2", "Criminal", 80}, {"editbox", "editbox_NONAME2", "", 120},
          {"statictext", "statictext_NONAME3", "Reason", 60}, {"editbox", "editbox_NONAME3", "", 110}, kNextRow,
          {"button", "button_NONAME3", "Criminals", 84}, {"button", "button_NONAME4", "Add", 60},
          {"statictext", "statictext_NONAME4", "", 110}, {"statictext", "statictext_NONAME5", "", 110}});
    WriteRowLayout(folder + "DLG_Hyungzo_CriminalList.ddf", "dialog_CriminalList", "Criminals", 300, 120, 300,
                   {{"listbox", "listbox_NONAME1", "", 280, 150}, kNextRow,
                    {"button", "button_NONAME1", "Imprison", 84}, {"button", "button_NONAME2", "Remove", 84}});
    WriteRowLayout(folder + "DLG_Hyungzo_Base.ddf", "dialog_Hyungzo_Base", "Justice ministry", kOfficeX, kOfficeY,
                   kOfficeWidth,
                   OfficeTop("statictext_NONAME1", "editbox_NONAME1",
                             Joined({Named("button", "button_NONAME", 1,
                                           {"Page", "Whisper", "Send", "Close", "Settings", "Accuse", "Prison",
                                            "Police"},
                                           96),
                                     {{"button", "button_NONAME19", "Help", 96}}})),
                   kPageTop + pages + 10);
}

// The world money offer against the play area's right edge, and the two key-binding windows: the
// check boxes of the windows a key may open over the five keys, and the bar of the five keys.
void WriteSampleOfferAndKeyLayouts() {
    WriteRowLayout("NInterface/Data/NSetWorldMoneyBuy/DLG_NSetWorldMoneyBuy.ddf", "dialog_worldmoney_distribution",
                   "World money", 500, 100, 300,
                   {{"statictext", "statictext_NONAME1", "World money for sale", 280}, kNextRow,
                    {"editbox", "editbox_explain", "", 280, 48}, kNextRow, {"editbox", "editbox_num", "", 120},
                    {"button", "button_buy", "Buy", 70}, {"button", "button_reject", "Refuse", 70}});
    std::vector<sRowControl> keys{{"statictext", "statictext_explain", "Alt+1 to Alt+5 open the windows checked", 400},
                                  kNextRow, {"outline", "outline_NONAME0", ""}};
    for (int i = 0; i < 25; ++i) keys.push_back({"checkbox", "checkbox_NONAME" + std::to_string(i), "", 128});
    keys.push_back(kNextRow);
    for (int i = 0; i < 5; ++i) {
        keys.push_back({"statictext", "statictext_NONAME" + std::to_string(i), "Alt+" + std::to_string(i + 1), 60});
        keys.push_back({"editbox", "editbox_NONAME" + std::to_string(i), "", 200});
        keys.push_back(kNextRow);
    }
    WriteRowLayout("Ninterface/Data/NMyKey/NMyKey.ddf", "dialog_mykey", "Keys", 424, 458, 420, keys);
    std::vector<sRowControl> bar;
    for (int i = 0; i < 5; ++i)
        bar.push_back({"button", "button_alt" + std::to_string(i), "A" + std::to_string(i + 1), 22});
    bar.push_back({"button", "button_big_window", "+", 22});
    WriteRowLayout("Ninterface/Data/NMyKey/NMyKeyMini.ddf", "dialog_mykeymini", "", 424, 685, 190, bar);
}

// The making window: its two tabs over the making page (the materials' and tools' cells, what to
// make and how many) and the enchanting page (the item, its copy and the stones, the four elements).
void WriteSampleMakingLayouts() {
    StyleLayout(
        [] {
            WriteGameFile(makingtest::kWindowLayout,
                          "dialog>dialog,dialog_NewMakeItem,635,205,320,400,,320,400,0,1,0,0,,0,Making,0,1,1,\n" +
                              makingtest::Line("button", "button_makeitem", 10, 26, 96, 22, "Make,") +
                              makingtest::Line("button", "button_enchant", 112, 26, 96, 22, "Enchant,"));
        },
        makingtest::kWindowLayout, 635, 205, "Making");
    StyleLayout(
        [] {
            using makingtest::Line;
            WriteGameFile(makingtest::kMakeLayout,
                          "dialog>dialog,dialog_make,0,54,320,340,,320,340,0,1,0,0,,0,,0,0,0,\n" +
                              // the 25 materials in five rows, the four tools beside them
                              makingtest::ListLine("listview_material", 10, 10, 192, 192) +
                              makingtest::ListLine("listview_tool", 212, 10, 40, 154) +
                              StyledLine("combobox", "combobox_itemKind", 10, 214, 200, 20, kBoxSpr, 9, "100,") +
                              Line("editbox", "editbox_ItemNum", 216, 214, 60, 20, ",0,0,") +
                              Line("button", "button_Process", 10, 306, 80, 22, "Make,"));
        },
        makingtest::kMakeLayout, 0, 54, "");
    StyleLayout(
        [] {
            using makingtest::Line;
            using makingtest::ListLine;
            WriteGameFile(makingtest::kEnchantLayout,
                          "dialog>dialog,dialog_Enchant,0,54,320,340,,320,340,0,1,0,0,,0,,0,0,0,\n" +
                              ListLine("listview_OriginalItem", 10, 10, 40, 40) +
                              ListLine("listview_MaterialItem", 60, 10, 40, 40) +
                              ListLine("listview_ElementItem", 10, 60, 160, 40) +
                              Line("button", "button_Water", 10, 110, 64, 22, "Water,") +
                              Line("button", "button_Fire", 80, 110, 64, 22, "Fire,") +
                              Line("button", "button_Wind", 150, 110, 64, 22, "Wind,") +
                              Line("button", "button_Ground", 220, 110, 64, 22, "Ground,") +
                              Line("statictext", "statictext_enchant", 10, 140, 300, 60, ",") +
                              Line("button", "button_StartEnchant", 10, 306, 80, 22, "Start,") +
                              Line("button", "button_WhatEnchant", 96, 306, 30, 22, "?,") +
                              Line("button", "button_UpdateMaterial", 132, 306, 80, 22, "Update,"));
        },
        makingtest::kEnchantLayout, 0, 54, "");
    for (const char* page : {makingtest::kMakeLayout, makingtest::kEnchantLayout}) {
        std::string text = ReadGameFile(page);  // the pages in a plain frame, no title strip
        if (const size_t at = text.find(kFrameSpr); at != std::string::npos)
            text.replace(at, std::string(kFrameSpr).size(), kPlainFrameSpr);
        WriteGameFile(page, text);
    }
}

// The status bar's menu button, whose class gives it no caption: its word in its four states.
void WriteSampleStatusMenuButton() {
    Picture p(114, 23);
    for (UI8 fill : kButtonStates) {
        p.Box(0, 0, 114, 23, kPanelEdge);
        p.Box(1, 1, 113, 22, fill);
        PixelWord(p, 44, 8, "MENU", kWhite);
        p.AddFrame();
    }
    WriteGameFile("NInterface/Button/BUTTON_114x23_00_000.SPR", p.Bytes());
}

// The person menu's pictures: its buttons, the name banner's three pieces and the frame's nine.
void WriteSampleCharMenuPictures() {
    WriteGameFile("NINTERFACE/BUTTON/BUTTON_62X16_00_000.SPR", ButtonFrames(62, 16, false));
    Picture banner(8, 16);
    for (int c = 0; c < 3; ++c) EdgedFrame(banner, kTitleStrip, kPanelEdge, c == 0, true, c == 2, true);
    WriteGameFile("NINTERFACE/IMAGE/IMAGE_8X16_00_000.SPR", banner.Bytes());
    WriteGameFile("NINTERFACE/IMAGE/IMAGE_8X8_00_000.SPR", NinePieces(8, 8, kPanel, kPanelEdge));
}

void WriteSampleOfficeLayouts() {
    WriteFinanceOffice();
    WriteDefenceOffice();
    WriteTradeOffice();
    WriteWorksOffice();
    WriteRulerOffice();
    WriteRitesOffice();
    WriteJusticeOffice();
}

}  // namespace

namespace {

// The picture of an item lying on the ground, whatever the item: a small brown pouch tied with white.
void WriteGroundItemPicture() {
    Picture pouch(28, 24);
    pouch.Ellipse(14, 15, 10, 7, kFur);
    pouch.Box(11, 3, 17, 8, kFur);
    pouch.Box(10, 7, 18, 9, kWhite);
    pouch.Outline();
    pouch.AddFrame();
    WriteGameFile("GImg/FieldItem.spr", pouch.Bytes());
}

// ---- the heroes' looks: the composed hero image's action rows, layer files and part pictures ----

// The parts the sample gear shows on a hero (the third column of its item rows).
constexpr char kWoodSwordCode[] = "SWD01", kShortSwordCode[] = "SWD02", kPaddedArmourCode[] = "ARM01",
               kCloakCode[] = "MCL01";

// The pictures of a part: standing, walking, the swing (rows 6, 5 and 0 of the actions) and the
// fallen figure (row 8, one whole picture); every other action shows the standing one.
enum HeroPicture { kHeroSwing = 0, kHeroWalk = 5, kHeroStand = 6, kHeroDeath = 8 };
struct sHeroAction {
    const char* code;
    int frames;
    HeroPicture picture;
};
// clang-format off
constexpr sHeroAction kHeroActions[] = {
    {"1HSU", 4, kHeroSwing}, {"2HTU", 4, kHeroSwing}, {"2HBU", 4, kHeroSwing}, {"2HGU", 4, kHeroSwing},
    {"HITU", 1, kHeroStand}, {"MOVU", 4, kHeroWalk},  {"WT1U", 1, kHeroStand}, {"WT2U", 1, kHeroStand},
    {"DTHU", 1, kHeroDeath}, {"SPCU", 1, kHeroStand},
    {"1HSR", 4, kHeroSwing}, {"2HTR", 4, kHeroSwing}, {"2HBR", 4, kHeroSwing}, {"2HGR", 4, kHeroSwing},
    {"HITR", 1, kHeroStand}, {"MOVR", 4, kHeroWalk},  {"WT1R", 1, kHeroStand}, {"WT2R", 1, kHeroStand},
    {"DTHR", 1, kHeroDeath}, {"SPCR", 1, kHeroStand},
    {"SITU", 1, kHeroStand}, {"FSHU", 1, kHeroStand}, {"FAMU", 1, kHeroStand}, {"MINU", 1, kHeroStand},
    {"MAMU", 1, kHeroStand}, {"MHEU", 1, kHeroStand}, {"MFOU", 1, kHeroStand}, {"SOPU", 1, kHeroStand},
    {"SLEP", 1, kHeroStand},
};
// clang-format on
constexpr HeroPicture kHeroPictures[] = {kHeroStand, kHeroWalk, kHeroSwing};
const char* HeroPictureCode(HeroPicture p) { return kHeroActions[p].code; }
int HeroFramesPerRow(HeroPicture p) { return p == kHeroWalk || p == kHeroSwing ? 4 : 1; }
int HeroDelay(HeroPicture p) { return p == kHeroWalk || p == kHeroSwing ? 2 : 4; }

// The four body bases of the hero kinds 5 to 8, in their kinds' colours; the odd kinds' bases are of
// base type 1, the even ones' of 2.
constexpr const char* kHeroBases[] = {"TP1", "TP2", "TP3", "TP4"};
constexpr UI8 kHeroBaseColours[] = {kRed, kBlue, kGreen, kPurple};

// The composed hero's box, and the figure in it: its middle and its top; its feet stand 6 pixels over
// the bottom. Each picture holds five direction rows.
constexpr int kHeroWidth = 320, kHeroHeight = 240, kHeroRows = 5;
constexpr int kHeroX = 160, kHeroTop = 160;

enum HeroLayer { kLayerBody, kLayerArmour, kLayerHead, kLayerWoodSword, kLayerShortSword, kLayerCloak };

// Where the arms of a figure facing direction row `row` (0 towards the viewer, 4 away) are in one
// frame: the legs' and arms' swing while walking, the sword arm raised for the swing, lower with
// each frame until the blow; the sword is held in the arm on the viewer's left, on the right seen
// from behind.
struct sHeroPose {
    int swing = 0, leftTop = 26, rightTop = 26;
};
sHeroPose HeroPose(HeroPicture picture, int row, int frame) {
    sHeroPose pose;
    if (picture == kHeroWalk) pose.swing = frame == 1 ? 3 : frame == 3 ? -3 : 0;
    const int raise = picture == kHeroSwing ? 16 - 5 * frame : 0;
    pose.leftTop = 26 - pose.swing - (row < 4 ? raise : 0);
    pose.rightTop = 26 + pose.swing - (row < 4 ? 0 : raise);
    return pose;
}

void DrawHeroLayer(Picture& p, HeroLayer layer, HeroPicture picture, int row, int frame, UI8 colour) {
    const sHeroPose pose = HeroPose(picture, row, frame);
    const int cx = kHeroX, y = kHeroTop;
    auto box = [&](int x0, int y0, int x1, int y1, UI8 c) { p.Box(x0, y + y0, x1, y + y1, c); };
    const bool padded = layer == kLayerArmour;
    switch (layer) {
        case kLayerBody:
        case kLayerArmour: {
            const UI8 cloth = padded ? static_cast<UI8>(kWall) : colour;
            box(cx - 7 + pose.swing, 50, cx - 1 + pose.swing, 74, kTrunk);
            box(cx + 1 - pose.swing, 50, cx + 7 - pose.swing, 74, kTrunk);
            box(cx - 10, 24, cx + 10, 52, cloth);
            for (const auto& [x0, top] : {std::pair{cx - 14, pose.leftTop}, std::pair{cx + 10, pose.rightTop}}) {
                box(x0, top, x0 + 4, top + 17, cloth);
                box(x0, top + 17, x0 + 4, top + 20, kSkin);
            }
            if (padded) {
                // the quilting's seams and the shoulder pads
                for (int seam = 29; seam < 52; seam += 5) box(cx - 10, seam, cx + 10, seam + 1, kGateWood);
                box(cx - 15, 23, cx - 8, 28, kGateWood);
                box(cx + 8, 23, cx + 15, 28, kGateWood);
            }
            break;
        }
        case kLayerHead:
            p.Ellipse(cx, y + 14, 8, 9, kSkin);
            if (row < 4) {
                const int shift = row * 3;
                box(cx - 4 - shift, 12, cx - 2 - shift, 15, kOutline);
                if (row < 3) box(cx + 2 - shift, 12, cx + 4 - shift, 15, kOutline);
            } else {
                p.Ellipse(cx, y + 12, 8, 7, kTrunk);
            }
            break;
        case kLayerWoodSword:
        case kLayerShortSword: {
            const bool steel = layer == kLayerShortSword;
            const int hx = row < 4 ? cx - 12 : cx + 12, hy = (row < 4 ? pose.leftTop : pose.rightTop) + 19;
            box(hx - 1, hy - 2, hx + 1, hy + 3, kTrunk);
            box(hx - 4, hy - 4, hx + 4, hy - 2, steel ? kStone : kGateWood);
            box(hx - 1, hy - (steel ? 24 : 28), hx + 2, hy - 4, steel ? kStone : kGateWood);
            if (steel) box(hx, hy - 24, hx + 1, hy - 4, kWhite);
            break;
        }
        case kLayerCloak:
            box(cx - 16, 22, cx + 16, 64, kRoof);
            box(cx - 9, 21, cx + 9, 25, kRoof);
            break;
    }
    p.OutlineWithin(cx - 40, y - 40, cx + 40, kHeroHeight);
}

// One part's picture of an action: its frames for the five direction rows, row after row.
std::string HeroPartSprite(HeroLayer layer, HeroPicture picture, UI8 colour) {
    Picture p(kHeroWidth, kHeroHeight);
    for (int row = 0; row < kHeroRows; ++row)
        for (int frame = 0; frame < HeroFramesPerRow(picture); ++frame) {
            DrawHeroLayer(p, layer, picture, row, frame, colour);
            p.AddFrame();
        }
    return p.Bytes();
}

// The fallen hero: one whole picture, lying along the box's bottom, the same for every direction.
std::string HeroDeathSprite(UI8 colour) {
    Picture p(kHeroWidth, kHeroHeight);
    for (int row = 0; row < kHeroRows; ++row) {
        const int cx = kHeroX;
        p.Box(cx + 2, 222, cx + 30, 227, kTrunk);
        p.Box(cx + 2, 228, cx + 30, 233, kTrunk);
        p.Box(cx - 22, 218, cx + 2, 234, colour);
        p.Box(cx - 18, 213, cx - 2, 217, colour);
        p.Ellipse(cx - 31, 226, 8, 8, kSkin);
        p.Box(cx - 35, 224, cx - 27, 225, kOutline);
        p.OutlineWithin(cx - 50, 200, cx + 50, kHeroHeight);
        p.AddFrame();
    }
    return p.Bytes();
}

// A layer file: the base type, the picture's action row, frames and delay, and the layers of each
// direction row in drawing order (the mantle behind the body, the sword over it; seen from behind
// the other way round).
std::string HeroLayerFile(int baseType, HeroPicture picture) {
    std::string text = "Letter K " + std::to_string(baseType) + "\nImage " + HeroPictureCode(picture) + " " +
                       std::to_string(picture) + "\nFrames " + std::to_string(HeroFramesPerRow(picture)) +
                       "\nValue 0\nDelay " + std::to_string(HeroDelay(picture)) + "\nRows 5\n";
    for (int row = 0; row < kHeroRows; ++row)
        text += std::to_string(row) + (row < 4 ? " 5 2 1 3 0 0 0 8\n" : " 3 2 1 5 0 0 0 8\n");
    return text;
}

// The heroes' files: the action rows and the layer files loose, the pictures in one archive per part
// code (CCD\ImageData\CODE.sz), which keeps the folder small. The same every time; drawing them takes
// a while, so each program draws them once.
struct sHeroFiles {
    std::vector<std::pair<std::string, std::string>> loose;
    std::map<std::string, ZipEntries> archives;  // by part code
};
const sHeroFiles& SampleHeroFiles() {
    static const sHeroFiles files = [] {
        sHeroFiles out;
        std::string codes = "hero action codes " + std::to_string(std::size(kHeroActions)) +
                            " number code name frames value5 value6\n";
        for (size_t i = 0; i < std::size(kHeroActions); ++i)
            codes += std::to_string(i) + " " + kHeroActions[i].code + " action " +
                     std::to_string(kHeroActions[i].frames) + " 0 0\n";
        out.loose.emplace_back("CCD/Txt/ActionCode.txt", codes);
        auto picture = [&](const std::string& part, const std::string& name, std::string bytes) {
            out.archives[part].emplace_back(part + name + ".Spr", std::move(bytes));
        };
        for (int b = 0; b < 4; ++b) {
            const std::string base = kHeroBases[b];
            for (const sHeroAction& a : kHeroActions)
                out.loose.emplace_back("CCD/MinData/" + base + a.code + ".Min", HeroLayerFile(b % 2 + 1, a.picture));
            for (HeroPicture p : kHeroPictures) {
                const std::string code = HeroPictureCode(p);
                picture("KOR01", "TOR" + base + code, HeroPartSprite(kLayerBody, p, kHeroBaseColours[b]));
                picture("KOR01", "HED" + base + code, HeroPartSprite(kLayerHead, p, kHeroBaseColours[b]));
            }
            picture("KOR01", "TOR" + base + "DTHU", HeroDeathSprite(kHeroBaseColours[b]));
        }
        // the gear's pictures serve every base: an armour other than the bare body's is drawn from
        // the first base's, as are the weapons and the mantles
        for (HeroPicture p : kHeroPictures) {
            const std::string code = HeroPictureCode(p);
            picture(kPaddedArmourCode, "TORTP1" + code, HeroPartSprite(kLayerArmour, p, 0));
            picture(kWoodSwordCode, "RHDTP1" + code, HeroPartSprite(kLayerWoodSword, p, 0));
            picture(kShortSwordCode, "RHDTP1" + code, HeroPartSprite(kLayerShortSword, p, 0));
            picture(kCloakCode, "ACCTP1" + code, HeroPartSprite(kLayerCloak, p, 0));
        }
        return out;
    }();
    return files;
}

void WriteSampleHeroImages() {
    const sHeroFiles& files = SampleHeroFiles();
    for (const auto& [path, bytes] : files.loose) WriteGameFile(path, bytes);
    if (!platform::MakeDirectories("CCD/ImageData")) throw std::runtime_error("cannot make CCD/ImageData");
    for (const auto& [code, entries] : files.archives)
        if (!WriteZip("CCD/ImageData/" + code + ".sz", entries)) throw std::runtime_error("cannot write " + code + ".sz");
}

// A stroke of that thickness from one point to another.
void Stroke(Picture& p, int x0, int y0, int x1, int y1, int thick, UI8 c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (steps ? (x1 - x0) * i / steps : 0), y = y0 + (steps ? (y1 - y0) * i / steps : 0);
        p.Box(x - thick / 2, y - thick / 2, x - thick / 2 + thick, y - thick / 2 + thick, c);
    }
}

// The picture of one entry of the item image list ("Item\FOLDER\name.bmp"), 40 x 40: a leaf, a
// bottle and a jar for the medicines, a sword of wood and one of steel, padded and plated armour, a
// cloak, a boot, and for the other folders a box of their own colour.
void DrawItemPicture(Picture& p, const std::string& folder, int n) {
    const bool second = n % 2 == 1;
    if (folder == "HEAL" && n == 0) {
        Stroke(p, 12, 34, 26, 8, 2, kTrunk);
        for (int leaf = 0; leaf < 3; ++leaf) {
            p.Ellipse(14 + leaf * 5, 26 - leaf * 8, 6, 3, kLeaves);
            p.Ellipse(24 + leaf * 3, 28 - leaf * 8, 5, 3, kGreen);
        }
    } else if (folder == "HEAL" && n == 1) {
        p.Ellipse(20, 26, 10, 10, kRed);
        p.Box(16, 6, 24, 17, kWhite);
        p.Box(15, 3, 25, 7, kTrunk);
        p.Box(15, 22, 18, 27, kWhite);
    } else if (folder == "HEAL") {
        p.Box(9, 14, 31, 35, kWall);
        p.Box(9, 21, 31, 27, kGreen);
        p.Box(7, 8, 33, 14, kTrunk);
    } else if (folder == "SWORD") {
        Stroke(p, 11, 29, 31, 9, 5, second ? kStone : kGateWood);
        Stroke(p, 7, 25, 15, 33, 3, kRoof);
        Stroke(p, 6, 34, 10, 30, 4, kTrunk);
    } else if (folder == "ARMOUR") {
        const UI8 c = second ? kStone : kFur;
        p.Box(10, 10, 30, 35, c);
        p.Box(4, 8, 12, 22, c);
        p.Box(28, 8, 36, 22, c);
        p.Box(16, 6, 24, 11, kClear);
        for (int y = 16; y < 34; y += 6) p.Box(11, y, 29, y + 1, kTrunk);
    } else if (folder == "MANTLE") {
        for (int y = 6; y < 36; ++y) p.Box(20 - (y - 6) / 2 - 3, y, 20 + (y - 6) / 2 + 3, y + 1, second ? kPurple : kBlue);
        p.Box(15, 6, 25, 10, kRoof);
    } else if (folder == "SHOES") {
        p.Box(12, 6, 24, 30, kTrunk);
        p.Box(12, 24, 34, 34, kTrunk);
        p.Box(12, 30, 34, 34, kOutline);
    } else {
        constexpr UI8 kShades[] = {kRed, kBlue, kGreen, kPurple, kFur, kRoof, kWater, kGateWood};
        size_t hash = 0;
        for (char ch : folder) hash = hash * 31 + static_cast<unsigned char>(ch);
        p.Box(8, 12, 32, 34, kShades[(hash + n) % std::size(kShades)]);
        p.Box(8, 18, 32, 20, kWhite);
        p.Box(19, 12, 21, 34, kWhite);
    }
    p.Outline();
}

// The pictures of the items in the list views and the item boxes: "GImg/ItemImg01.spr" (global
// image 155), whose frame n is the item image list's entry n, so every sample item has its own; and
// the digits that count a pile in its cell, dark on a light edge.
void WriteItemPictures() {
    Picture items(40, 40);
    std::map<std::string, int> seen;
    for (const std::string& name : ItemFixtureImageNames()) {
        // "Item\FOLDER\name.bmp": the folder, in capitals
        const size_t a = name.find('\\'), b = name.find('\\', a + 1);
        std::string folder = a == std::string::npos || b == std::string::npos ? "" : name.substr(a + 1, b - a - 1);
        for (char& ch : folder) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        DrawItemPicture(items, folder, seen[folder]++);
        items.AddFrame();
    }
    WriteGameFile("GImg/ItemImg01.spr", items.Bytes());

    constexpr UI8 kLit[10] = {0x77, 0x24, 0x5D, 0x6D, 0x2E, 0x6B, 0x7B, 0x25, 0x7F, 0x6F};
    Picture digits(8, 12);
    for (UI8 lit : kLit) {
        // bars of one pixel inside a pixel of edge: top, upper left, upper right, middle, lower left,
        // lower right, bottom
        if (lit & 0x01) digits.Box(2, 1, 6, 2, kOutline);
        if (lit & 0x02) digits.Box(1, 2, 2, 6, kOutline);
        if (lit & 0x04) digits.Box(6, 2, 7, 6, kOutline);
        if (lit & 0x08) digits.Box(2, 6, 6, 7, kOutline);
        if (lit & 0x10) digits.Box(1, 6, 2, 10, kOutline);
        if (lit & 0x20) digits.Box(6, 6, 7, 10, kOutline);
        if (lit & 0x40) digits.Box(2, 10, 6, 11, kOutline);
        digits.Outline(kWhite);
        digits.AddFrame();
    }
    WriteGameFile("NInterface/Common/Common_8X12_00_000.Spr", digits.Bytes());
}

// The kinds' portraits, 48 x 48, frame kind - 1 of "Interface/Portrait/PortraitIcon.SPR": the head
// and shoulders of each sample kind on a light ground (the shopkeeper with long hair), a raccoon's
// head for the raccoon; the frames of other numbers are empty.
void WritePortraits() {
    Picture p(48, 48);
    int last = 0;
    for (const sSampleKind& k : kKinds) last = std::max(last, k.number);
    for (int number = 1; number <= last; ++number) {
        const sSampleKind* kind = nullptr;
        for (const sSampleKind& k : kKinds)
            if (k.number == number) kind = &k;
        if (kind) {
            p.Box(0, 0, 48, 48, kBoxEdge);
            p.Box(1, 1, 47, 47, kGrassLight);
            if (kind->number == 30) {
                p.Ellipse(24, 30, 16, 13, kFur);
                p.Ellipse(12, 14, 5, 6, kFur);
                p.Ellipse(36, 14, 5, 6, kFur);
                p.Ellipse(24, 34, 7, 5, kWhite);
                p.Box(17, 25, 21, 29, kOutline);
                p.Box(27, 25, 31, 29, kOutline);
            } else {
                const bool shopkeeper = kind->number == kSampleShopKind;
                if (shopkeeper) p.Box(12, 12, 36, 40, kRoof);
                p.Ellipse(24, 46, 18, 10, kind->colour);
                p.Ellipse(24, 22, 10, 12, kSkin);
                p.Ellipse(24, 12, 10, 5, shopkeeper ? kRoof : kTrunk);
                p.Box(19, 21, 22, 24, kOutline);
                p.Box(26, 21, 29, 24, kOutline);
                p.Box(21, 29, 27, 30, kRed);
            }
        }
        p.AddFrame();
    }
    WriteGameFile("Interface/Portrait/PortraitIcon.SPR", p.Bytes());
}

// The first weapon and armour of the sample persons, for a level-1 hero of no strength or skill: a
// wooden sword and a padded armour. Rows of the item files after the fixture folder's.
std::vector<std::pair<const char*, std::string>> SampleGearRows() {
    return {
        {"Sword", std::to_string(kSampleGearSword) +
                      "\tWoodSword\t" + kWoodSwordCode + "\tsword01\t\t0\t100\t1200\t20\t0\t0\t0\t0\t1\t0\t0\t500\t0\t5\t10\t1\t\t\t0\t0\t0\t0\t\t0\t0"},
        {"Armour", std::to_string(kSampleGearArmour) +
                       "\tPaddedArmour\t" + kPaddedArmourCode + "\tarmour01\t\t0\t20\t0\t0\t0\t1\t0\t0\t500\t0\t10\t\t0\t1\t0\t\t\t0\t0\t0\t0\t\t0\t0"},
    };
}

std::string SampleGearTexts() {
    return std::to_string(kSampleGearSword) + "\tWooden sword\tWooden sword\tWooden sword\tWooden sword\tWooden sword\n" +
           std::to_string(kSampleGearArmour) +
           "\tPadded armour\tPadded armour\tPadded armour\tPadded armour\tPadded armour\n";
}

// The shop's goods, which the client must know as well as the server that sells them.
std::vector<std::pair<const char*, std::string>> SampleShopRows();
std::string SampleShopTexts() {
    return std::to_string(kSampleShopPotion) + "\tPotion\tPotion\tPotion\tPotion\tPotion\n" +
           std::to_string(kSampleShopSword) + "\tShort sword\tShort sword\tShort sword\tShort sword\tShort sword\n" +
           std::to_string(kSampleShopCloak) + "\tCloak\tCloak\tCloak\tCloak\tCloak\n";
}

// Each item file named by the rows: the fixture folder's table with the rows after it.
void WriteItemRows(const std::vector<std::pair<const char*, std::string>>& rows) {
    std::vector<std::string> words;
    for (const auto& [word, row] : rows)
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    for (const std::string& word : words) {
        std::string table = ReadFixture("items/folder/" + word + "/data.txt");
        if (!table.empty() && table.back() != '\n') table += "\n";
        for (const auto& [w, row] : rows)
            if (word == w) table += row + "\n";
        for (char letter : {'K', 'E'}) WriteTable(ItemTypeFilePath(word.c_str(), letter), table, FileForm::Container);
    }
}

}  // namespace

void WriteSampleTradeValues();

namespace {

// ---- the hunting quest and the elder who gives it ----

constexpr int kQuestGiverX = kSampleQuestGiverX, kQuestGiverY = kSampleQuestGiverY;
constexpr const char* kQuestGiverName = "KIND_WAITINGMAN";

// The first quest type's one quest, a hunt: two raccoons for ten of money and five experience (the
// loader adds two of fame). The type's list (eight header lines, then index and unique) and the
// quest's file: line 15 the condition word after its 17-character prefix, line 17 its monster (by
// the kind's constant name) and count, line 21 the reward, line 33 the prerequisites, line 37 the
// stages' pictures (none: the text takes the window's width).
void WriteHuntingQuest() {
    std::string list;
    for (int i = 0; i < 8; ++i) list += "header\n";
    WriteGameFile("Quest/Battle1.txt", list + "0 " + std::to_string(kSampleHuntQuest) + "\n");
    std::vector<std::string> lines(37, "-");
    lines[5] = "1";
    lines[12] = "0 0 0";
    lines[14] = "condition QUEST_CLEAR_COND_KILLMON";
    lines[16] = "KIND_RACCOON " + std::to_string(kSampleHuntCount);
    lines[20] = "10 0 5 0 0 0 0 0 0";
    lines[24] = "0";
    lines[32] = "0 0 0 0";
    lines[36] = "-1 -1 -1";
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    WriteGameFile("Quest/Battle1/" + std::to_string(kSampleHuntQuest) + "E.txt", text);
    // its words, the same in every column; the window wraps them at its width (\r: a line's end)
    std::string texts = "quest texts\n<data>\nkey\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    const std::pair<const char*, const char*> words[] = {
        {"Title", "The raccoon hunt"},
        {"Greeting",
         "Raccoons keep raiding the village's stores. Fell two of them in the meadow south-west of the square "
         "and I will pay you for it."},
        {"Middle", "Two raccoons, in the meadow south-west of the square.\\rCome back to me once they are felled."},
        {"Clear", "Well done: the stores are safe for now. Here is what I promised."},
    };
    for (const auto& [suffix, word] : words) {
        texts += std::to_string(kSampleHuntQuest) + "_" + suffix;
        for (int column = 0; column < 5; ++column) texts += std::string("\t") + word;
        texts += "\n";
    }
    WriteTable("TextMgr/QuestTextMgr.txt", texts, FileForm::Container);
}

// The elder stands by the well and gives the first quest type: the system NPC table names him for
// it, and the NPC quest window shows his portrait (the first portrait sheet's fifth frame, the
// sixth, his hand raised, once a hunt waits to be handed in) beside the quest.
void WriteQuestGiver() {
    WriteTable("Data/SystemNPCInfo.txt",
               std::string("system npcs\n<data>\nkind\tquest\texplain\tfunction\tcategory\tplace\tguide\tv8\tv9\tv10\tv11\n") +
                   kQuestGiverName + "\tQUEST_TYPE_BATTLE1\t40012\t40013\tCATEGORY_BEGINNER\t40014\t1\t0\t0\t0\t0\n",
               FileForm::Container);
    // the portrait stands on the view's foot, 50 pixels over the screen's bottom
    Picture portraits(100, 406);
    for (int frame = 0; frame < 6; ++frame) {
        if (frame >= 4) {
            Picture elder(100, 160);
            DrawPerson(elder, 2, 0, -1, kWhite);
            portraits.Paste(elder, 0, 406 - 160);
            if (frame == 5) {  // the raised hand
                portraits.Box(74, 406 - 160 + 8, 82, 406 - 160 + 52, kWhite);
                portraits.Ellipse(78, 406 - 160 + 6, 5, 5, kSkin);
            }
        }
        portraits.AddFrame();
    }
    WriteGameFile("NInterface/Image/Image_414x406_00_000.SPR", portraits.Bytes());
}

// The party invitation, at its place right of the view's middle: the invitation's words, accept and
// refuse.
void WritePartyInviteLayout() {
    std::string text = std::string("dialog>dialog,dialog_Party_Invite,720,66,260,132,") + kFrameSpr +
                       ",260,132,1,9,0,0,,0,Party,0,1,1,\n";
    text += StyledLine("editbox", "editbox_Party_Invite", 10, 28, 240, 62, kBoxSpr, 9, ",1,1,");
    text += StyledLine("button", "button_Accept", 40, 98, 84, 24, kButtonSpr, 3, "Accept,");
    text += StyledLine("button", "button_Cancel", 136, 98, 84, 24, kButtonSpr, 3, "Refuse,");
    WriteGameFile("NInterface/Data/DLG_NParty_Invite.ddf", text);
}

// The server's elder: an NPC group of one by the well, after the groups the list holds.
void WriteQuestGiverGroup() {
    std::string list = ReadGameFile("NPCGroup/NPCGroupListE.txt");
    const size_t end = list.rfind("END");
    list.insert(end == std::string::npos ? list.size() : end, "elder\n");
    WriteGameFile("NPCGroup/NPCGroupListE.txt", list);
    WriteGameFile("NPCGroup/elder.txt", "group\n\n\n\n\n\n0 1 " + std::to_string(kMapIndex) + " " +
                                            std::to_string(kQuestGiverX) + " " + std::to_string(kQuestGiverY) +
                                            " 1 30 0\n\n\n\n" + kQuestGiverName + " 1 1 0\n");
}

}  // namespace

void WriteSampleGameFolder() {
    WriteGameFile("GameMode.dat", "2 1 0 0 4");
    WriteGameFile("FullScreen.txt", "0");
    WriteGameFile("ServiceArea.txt", "SERVICEAREA_ENGLISH");
    WriteGameFile("ServerIP.dat", "127.0.0.1");
    WriteGameFile("Config/master.dat", "global");
    WriteSampleLauncherFiles();
    WriteGameFile("pal/Tharnel.pal", PaletteBytes());
    WriteGroundItemPicture();
    WriteItemPictures();
    WritePortraits();
    // with the shoes' type name and the names of the sample persons' gear
    WriteItemFixtureFolder({}, "1030\tShoes\tShoes\tShoes\tShoes\tShoes\n" + SampleGearTexts() + SampleShopTexts());
    std::vector<std::pair<const char*, std::string>> rows = SampleShopRows();
    for (auto& gear : SampleGearRows()) rows.push_back(std::move(gear));
    WriteItemRows(rows);
    // the item folder's texts and the login road's, in one table
    std::string texts = ReadFixture("items/folder/TextMgr.txt");
    const std::string road = ReadFixture("client/SampleTexts.txt");
    texts += road.substr(road.find('\n') + 1);
    // the words of the windows behind the game screen's menus
    const std::string windows = ReadFixture("client/SampleWindowTexts.txt");
    texts += windows.substr(windows.find('\n') + 1);
    // and of the other windows of the game screen
    const std::string others = ReadFixture("client/SampleGameWindowTexts.txt");
    texts += others.substr(others.find('\n') + 1);
    WriteTable("TextMgr/TextMgr.txt", texts, FileForm::Container);
    for (const char* table : kEmptyTables) WriteTable(table, "sample\n<data>\nkey\n", FileForm::Container);
    // the main field's villages, 42 of them as the seasonal monsters' points want, far from the
    // sample's own map
    std::string villages = "villages\n<data>\nunique\tkey\tname\tx\ty\tunused\tkind\tflag8\tflag9\n";
    for (int v = 1; v <= 42; ++v)
        villages += std::to_string(v) + "\tV" + std::to_string(v) + "\tVillage " + std::to_string(v) + "\t" +
                    std::to_string(20 * v) + "\t" + std::to_string(20 * v) + "\t0\t0\t0\t0\n";
    WriteTable("Data/VillageInfoE.txt", villages, FileForm::Container);
    // the information book's hunting areas: the main field's, whose maps are the village's
    WriteTable("Data/HuntmapInfo.txt", "hunting areas\n<data>\ntext\tcode\tkey\n9870\tMAPINDEX_MAINFIELD\t0\n",
               FileForm::Container);
    WriteSampleTradeValues();
    for (const char* folder : kQuestFolders) WriteGameFile(std::string("Quest/") + folder + ".txt", "quests\n");
    for (const auto& table : kHeroPartTables) WriteGameFile(table[0], table[1]);
    WriteSampleHeroImages();
    WriteGameFile("SkillLevelUpExp.dat", ReadFixture("skills/SkillLevelUpExp.dat"));
    WriteGameFile("LevelUpExp.dat", ReadFixture("levels/LevelUpExp.dat"));
    WriteGameFile("LevelUpFame.dat", ReadFixture("levels/LevelUpFame.dat"));
    // the layouts of the login and the world list, then those of the other entry dialogs from
    // the controls they make
    WriteWorldListLayout();
    WriteLoginLayout();
    WriteInterfacePictures();
    WriteChatTabs();
    WriteSelectCharLayout();
    WriteChildLayout();
    WriteMakeCharPanel();
    WriteExitLayouts();
    WriteInfoBookLayouts();
    WriteMenuWindowLayouts();
    WriteSkillWindowLayouts();
    WriteSamplePartyLayout();
    WriteSamplePersonPages();
    WriteSampleQuestStatusLayout();
    WriteSampleNPCTradeLayout();
    WriteSamplePrivateTradeLayouts();
    WriteSampleNoticeWindows();
    WriteSampleTownWindows();
    WriteSampleStructureWindows();
    WriteElixirNPCLayout();
    WriteTestedWindowLayouts();
    WriteSamplePersonalShopLayouts();
    WriteSampleQuestViewerLayout();
    WriteSampleHouseUserLayouts();
    WriteSampleOfficeLayouts();
    WriteSampleOfferAndKeyLayouts();
    WriteSampleCharMenuPictures();
    WriteSampleStatusMenuButton();
    WriteSampleMakingLayouts();
    WriteSampleRouletteLayout();
    WriteSampleBlockGamePictures();
    WriteSampleItemMallLayouts();
    WriteSampleNPCRepairLayout();
    WriteSampleLevelNotice();
    WriteSampleChangeLayout();
    WriteSampleNewItemMallLayout();
    WriteSampleNoticePictures();
    WriteSamplePanelLayouts();
    WriteSampleAcuTradeLayouts();
    WriteSampleArtifactLayouts();
    WriteSampleAttendBoard();
    WriteSampleEnchantOtherLayout();
    WriteSampleOpeningBanner();
    WriteQuestPanelPictures();
    WriteTradePictures();
    // the sample's own tables last, over the tests' layouts they lay out again
    WriteSampleWindowLayouts();
    WholeQuestPanel();
    const std::string sprite = SmallSprite();
    for (const char* name : kBalloonSprites) WriteGameFile(name, sprite);
    // the world the character enters
    WriteKinds(false);
    WriteHuntingQuest();
    WriteQuestGiver();
    WritePartyInviteLayout();
    WriteCharSelectPictures();
    WriteTileSet();
    WriteFieldObjects();
    WriteVillageMap();
    // the GM command table
    WriteTable("Data/GMInfo.dat", ReadFixture("gminfo/GMInfo.txt"), FileForm::Container);
    // one NPC group: raccoons around the village square
    WriteGameFile("NPCGroup/NPCGroupListE.txt", "groups\n\n\n\n\nraccoons\nEND\n");
    WriteGameFile("NPCGroup/raccoons.txt", "group\n\n\n\n\n\n0 4 " + std::to_string(kMapIndex) +
                                               " 32 32 10 30 0\n\n\n\nKIND_RACCOON 4 3 0\n");
}

void WriteSampleEditorFolder() {
    WriteSampleGameFolder();
    WriteGameFile("GameMode.dat", "3 2 0 0 4");
    // map 0, which the editor opens, is the village map; sand is a set the editor paints
    WriteMapInfo(true);
    WriteTable("Data/TileSetInfo.txt",
               "tile sets\n<data>\nunique\tatb\timages\tparent\tname\textra\n"
               "1\tTILEATB_BASE\t1\tNULL\tGround\t0\n"
               "2\tTILEATB_8DIR | TILEATB_LAYER1\t1\tGround\tSand\t0\n"
               "3\tTILEATB_8DIR | TILEATB_LAYER1\t1\tSand\tDune\t0\n"
               "90\tTILEATB_LAYER2\t0\tNULL\tNoOverlay\t0\n",
               FileForm::Container);
    // one variant per shape line: line k shows frames 4k to 4k + 3, the cell's tiles row by row
    std::string variants = "variants\n1\n";
    for (int line = 0; line < 15; ++line) variants += "0 " + std::to_string(4 * line) + "\n";
    // the dune, a child of the sand, in the sand's colours swapped
    for (const char* name : {"Sand", "Dune"}) {
        const bool dune = std::string(name) == "Dune";
        WriteGameFile(std::string("Tile/") + name + "/" + name + "_Array.txt", variants);
        Picture sand(80, 40, true);
        for (int frame = 0; frame < 60; ++frame) {
            sand.Diamond((frame % 2 != 0) != dune ? kRoad : kStone, kTrunk);
            sand.AddFrame();
        }
        WriteGameFile(std::string("Tile/") + name + "/" + name + "01.Mpr", sand.Bytes());
    }
    WriteGameFile("FieldObject/Brush/Trees.txt", "Trees\n\nTree\nWell\n");
}

bool SampleVillageTileFree(int x, int y) {
    constexpr int kMid = kMapSize / 2;
    const auto under = [&](int ax, int ay, int size) { return x > ax - size && x <= ax && y > ay - size && y <= ay; };
    if (x < 1 || y < 1 || x >= kMapSize - 1 || y >= kMapSize - 1) return false;
    if ((x >= 48 && x < 56 && y >= 10 && y < 18) || under(kMid - 1, kMid - 1, 1) || under(33, 3, 1)) return false;
    for (const auto& h : kHouses)
        if (under(h[0], h[1], 2)) return false;
    for (const auto& t : kTrees)
        if (under(t[0], t[1], 1)) return false;
    return true;
}

// The shop: the waiting woman stands by the village square (an NPC group of one), and the item
// files hold the goods of her list that the sample sells.
void WriteSampleShop() {
    WriteGameFile("NPCGroup/NPCGroupListE.txt", "groups\n\n\n\n\nraccoons\nshop\nEND\n");
    WriteGameFile("NPCGroup/shop.txt", "group\n\n\n\n\n\n0 1 " + std::to_string(kMapIndex) +
                                           " 30 33 1 30 0\n\n\n\nKIND_WAITINGWOMAN 1 1 0\n");
    std::vector<std::pair<const char*, std::string>> goods = SampleShopRows();
    for (auto& gear : SampleGearRows()) goods.push_back(std::move(gear));
    WriteItemRows(goods);
}

namespace {

std::vector<std::pair<const char*, std::string>> SampleShopRows() {
    return {
        {"Heal", std::to_string(kSampleShopPotion) + "\tPotion\tx\therb02\t0\t\t1\t0\t0\t0\t0\tMAN\t30\t0\t\t0\t\t1\t\t\t0\t0\t0"},
        {"Sword", std::to_string(kSampleShopSword) +
                      "\tShortSword\t" + kShortSwordCode + "\tsword02\t\t0\t110\t1000\t35\t20\t10\t600\t10\t1\t0\t15\t500\t0\t20\t45\t1\t\t\t0\t0\t0\t7\t\t0\t0"},
        // a cloak, made of two salves (its price theirs): of the item types only the mantle's can be
        // repaired
        {"Mantle", std::to_string(kSampleShopCloak) +
                       "\tCloak\t" + kCloakCode + "\tmantle01\tSecond5\t6\t\t8\t9\t10\t11\t1\t13\t14\t15\t500\t17\t18\t19\t20\t21\t22\t0\t24\t25\t5020(2)\t\t28\t29\t30"},
    };
}

}  // namespace

// What the private trades need on both sides: the money and the shares a trade may carry (the trade
// window names both and refuses more money).
void WriteSampleTradeValues() {
    WriteTable("Data/GlobalValue.dat",
               "<data>\nname\tvalue\nGV_PrivateTradeMoneyLimit\t100000000\nGV_PrivateTradeStockLimit\t1000\n<end>\n",
               FileForm::Container);
}

namespace {

// The village's raccoons as the server keeps them: four weak ones in the meadow south-west of the
// square, a short walk from where the persons start and in the first view, below the teacher window
// a new person first sees, each killed one back after five seconds.
void WriteVillageMonsters() {
    WriteGameFile("NPCGroup/raccoons.txt", "group\n\n\n\n\n\n0 4 " + std::to_string(kMapIndex) + " " +
                                               std::to_string(kSampleRaccoonX) + " " + std::to_string(kSampleRaccoonY) +
                                               " 4 5 0\n\n\n\nKIND_RACCOON 4 1 0\n");
}

// What a felled raccoon leaves: a salve every time (a rate of 10,000 in 10,000), one at a time.
void WriteMonsterDrops() {
    WriteTable("CharInfo/CharItemInfoE.txt",
               "kind items\n<data>\ncode\tname\tcapturelevel\tcapturebase\tcapturestep\tdrops\nKIND_RACCOON\tx\t0\t0\t0\t" +
                   std::to_string(kSampleRaccoonDrop) + "(10000)\n",
               FileForm::Container);
}

}  // namespace

void WriteSampleServerFolder(int fieldMaps) {
    WriteSampleGameFolder();
    WriteSampleShop();
    WriteKinds(true);
    WriteMapInfo(true, fieldMaps);
    WriteVillageMonsters();
    WriteMonsterDrops();
    WriteQuestGiverGroup();
    WriteTable("ServerData/LevelUpRewardE.txt", "sample\n<data>\nkey\n", FileForm::Container);
    // the two gachas' prizes: nine lines of a prize per row of keys (item, count, days, rate), each
    // row's rates adding up to 1,000; the doll, the gift box and the lucky bag in turn
    const int prizes[] = {5300, 6900, 6850}, rates[] = {300, 200, 100, 100, 100, 50, 50, 50, 50};
    std::string gacha = "gacha prizes\n<data>\n";
    for (int r = 1; r <= 3; ++r) gacha += "row" + std::to_string(r) + "\tcount\tdays\trate" + (r < 3 ? "\t" : "\n");
    for (int line = 0; line < 9; ++line)
        for (int r = 0; r < 3; ++r)
            gacha += std::to_string(prizes[(line + r) % 3]) + "\t1\t0\t" + std::to_string(rates[line]) + (r < 2 ? "\t" : "\n");
    WriteTable("ServerData/GachaProductE.txt", gacha);
    WriteTable("ServerData/Gacha2ProductE.txt", gacha);
    WriteTable("ServerData/GodHandItemListE.txt", "god-hand items\n<data>\nvalue1\tvalue2\tvalue3\tflag\n");
    // the dismantling restore lists, without rows: nothing of the sample's day dismantles
    WriteTable("ServerData/ElementRestoreListE.txt", "element restore\n<data>\nlevel\n");
    WriteTable("ServerData/PowderRestoreListE.txt", "powder restore\n<data>\nlevel\n");
    // the new select box (its loader reads the container): one list, the herb or the bread
    WriteTable("ServerData/NewSelectBoxItemListE.txt",
               "select box\n<data>\nSELECTINDEX_00\tunique\tcount\tweight\tdays\tvalue\n1\t5000\t1\t500\t0\t0\n"
               "1\t5100\t1\t500\t0\t0\n",
               FileForm::Container);
}

}  // namespace testsupport
