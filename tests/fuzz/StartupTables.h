#pragma once
// The server's start-up tables that fuzz_startuptables feeds, by the names their loaders open (the
// sample server folder's area letter is E); the seed maker reads the same files of that folder.
namespace fuzzserver {

inline constexpr const char* kStartupTables[] = {
    "Data/KindInfo_Create.txt",
    "Data/KindInfo_BossItem.txt",
    "Data/KindInfo_Chat.txt",
    "Data/KindInfo_SetFile.txt",
    "Data/KindInfo_SetShadow.txt",
    "Data/SummonChatCommand.txt",
    "CharInfo\\CharAttackInfoE.txt",
    "CharInfo\\CharEtcInfoE.txt",
    "CharInfo\\CharItemInfoE.txt",
    "CharInfo/SummonEtcInfoE.txt",
    "CharInfo/SummonAttackInfoE.txt",
    "Data\\MapInfoE.txt",
    "Data/MapTypeInfo.txt",
    "Data/MapTypeInfo_Village.txt",
    "Data/FieldObjectTypeInfo.txt",
    "Data/FieldObjectSetInfo.txt",
    "Data/GateInfoE.txt",
    "Data/EventStructure.txt",
    "Data/GuildDungeonItem.txt",
    "Item/Data/CashItemBuyInfoE.txt",
    "Data/RecommandProductE.txt",
    "Data\\SystemNPCInfo.txt",
    "Data\\WeaponSkillMaster.txt",
    "Data\\SkillLimitInfo.txt",
    "Data\\CountrySwitch.txt",
    "Data/GlobalValue.dat",
};
inline constexpr int kStartupTableCount = sizeof kStartupTables / sizeof kStartupTables[0];

}  // namespace fuzzserver
