#include "tests/support/SampleGameFolder.h"

#include <string>
#include <vector>

#include "NLib/NSprFile.h"

#include "tests/support/FixtureWriter.h"
#include "tests/support/ItemFixtureFolder.h"

namespace testsupport {

namespace {

// 256 entries of red, green and blue, 0 to 63 each: a ramp of greys with entry 0 black.
std::string PaletteBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.append(3, static_cast<char>(i / 4));
    return bytes;
}

// Tables the create step reads: here with their header rows and no data, which every loader takes
// as a table without entries.
constexpr const char* kEmptyTables[] = {
    "Data/CountrySwitch.txt",      "Data/FieldObjectSetInfo.txt", "Data/FieldObjectTypeInfo.txt",
    "Data/GateInfoE.txt",          "Data/MapInfoE.txt",           "Data/MapTypeInfo.txt",
    "Data/TileSetInfo.txt",        "Data/SoundInfo.txt",          "Data/SystemNPCInfo.txt",
    "Data/RecommandProductE.txt",  "Item/Data/CashItemBuyInfoE.txt", "TextMgr/LevelUpText.txt",
    "Data/SkillLimitInfo.txt",     "Data/WeaponSkillMaster.txt",  "Data/kindinfo_Unique.txt",
    "Data/SoundInfo_Unique.txt",   "Data/KindInfo_Create.txt",    "Data/KindInfo_BossItem.txt",
    "Data/KindInfo_Chat.txt",      "Data/KindInfo_SetFile.txt",   "Data/KindInfo_SetShadow.txt",
    "Data/SummonChatCommand.txt",  "CharInfo/CharAttackInfoE.txt", "CharInfo/CharEtcInfoE.txt",
    "CharInfo/CharItemInfoE.txt",  "CharInfo/SummonEtcInfoE.txt", "CharInfo/SummonAttackInfoE.txt",
    "Data/EventStructure.txt",     "Data/GuildDungeonItem.txt",   "Data/EmoticonInfo.txt",
    "Data/VillageInfoE.txt",
    "TextMgr/NPCMgrE.txt",
    "Magic/Magic_SwordE.txt",      "Magic/Magic_SpearE.txt",      "Magic/Magic_AxeE.txt",
    "Magic/Magic_StaffE.txt",      "Magic/Magic_BowE.txt",        "Magic/Magic_GunE.txt",
    "Magic/Magic_MonE.txt",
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

}  // namespace

void WriteSampleGameFolder() {
    WriteGameFile("GameMode.dat", "2 1 0 0 4");
    WriteGameFile("FullScreen.txt", "0");
    WriteGameFile("ServiceArea.txt", "SERVICEAREA_ENGLISH");
    WriteGameFile("ServerIP.dat", "127.0.0.1");
    WriteGameFile("Config/master.dat", "global");
    WriteGameFile("pal/Tharnel.pal", PaletteBytes());
    // with the shoes' type name
    WriteItemFixtureFolder({}, "1030\tShoes\tShoes\tShoes\tShoes\tShoes\n");
    // the item folder's texts and the login road's, in one table
    std::string texts = ReadFixture("items/folder/TextMgr.txt");
    const std::string road = ReadFixture("client/SampleTexts.txt");
    texts += road.substr(road.find('\n') + 1);
    WriteTable("TextMgr/TextMgr.txt", texts, FileForm::Container);
    for (const char* table : kEmptyTables) WriteTable(table, "sample\n<data>\nkey\n", FileForm::Container);
    WriteGameFile("Data/GlobalValue.dat", "", FileForm::Container);
    WriteGameFile("SkillLevelUpExp.dat", ReadFixture("skills/SkillLevelUpExp.dat"));
    WriteGameFile("LevelUpExp.dat", ReadFixture("levels/LevelUpExp.dat"));
    WriteGameFile("LevelUpFame.dat", ReadFixture("levels/LevelUpFame.dat"));
    // the layouts of the login, the world list and the character select
    for (const char* layout : {"DLG_NLogin.ddf", "DLG_NSelectWorldList.ddf", "DLG_NSelectChar_1024x600.ddf"})
        WriteGameFile(std::string("NInterface/Data/") + layout, ReadFixture(std::string("client/") + layout));
    const std::string sprite = SmallSprite();
    for (const char* name : kBalloonSprites) WriteGameFile(name, sprite);
}

}  // namespace testsupport
