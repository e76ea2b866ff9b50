/*
 * Keeps the client's shared pictures by slot number and loads each one the first time it is asked
 * for. SetFileList empties every slot and names them from a fixed table, with a few choices that
 * depend on the main object. GetImage turns a name into a sprite on demand, and Clear drops
 * sprites and names together. A sprite exists only in a slot that has a name, so the names must be
 * set before a picture is asked for. Pointers handed out last until the next Clear, which
 * SetFileList also runs.
 */
#include "graphics/GlobalImages.h"

#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"

namespace {

constexpr size_t kMaxNameBytes = 256;  // with the terminator, exclusive

// One row of the table. The slot is the number passed to GetImage, so rows may stand in any order,
// but a slot may appear only once: SetFileName keeps the first name and reports the second. A null
// name leaves the choice of file to SetFileList.
struct Entry {
    SI16 slot;
    const char* name;
};

// Exactly as the data names them: mixed case, both slashes, two names with a trailing blank (the
// path resolver drops it). Slot 90 has no file.
constexpr Entry kFileList[] = {
    {0, "GImg\\CShadow.spr"},
    {1, "GImg\\Poison.spr"},
    {2, "GImg\\Cut.spr"},
    {3, "GImg\\ExpCounter.Spr"},
    {4, "GImg\\WaterDrop.Spr"},
    {5, "GImg\\HelpPannel.spr"},
    {6, "GImg\\DmgCounter.spr"},
    {7, "GImg\\FieldItem.spr"},
    {8, "GImg\\LevelUp.Spr"},
    {9, "GImg\\Regeneration.Spr"},
    {10, "GImg\\FireFly.Spr"},
    {11, "GImg\\BigBoss.Spr"},
    {12, "GImg\\SmallBoss.Spr"},
    {13, "GImg\\CriticalEffect.Spr"},
    {14, "GImg\\ClickPoint.Spr"},
    {15, "GImg\\MonsterInfoBack.Spr"},
    {16, "GImg\\WarKill.Spr"},
    {17, "GImg\\WarKillNum.Spr"},
    {18, "GImg\\Jim.Spr"},
    {19, "GImg\\SkillLevelUp.Spr"},
    {20, "GImg\\IceFlash.Spr"},
    {21, "GImg\\servername.spr"},
    {22, "GImg\\SkillName.Spr"},
    {23, "GImg\\SkillExpCounter.Spr"},
    {24, "GImg\\Special_Sword.Spr"},
    {25, "GImg\\Special_Spear_Brandish.Spr"},
    {26, "GImg\\Special_Spear_Jab.Spr"},
    {27, "GImg\\Special_Axe.Spr"},
    {28, "GImg\\Special_Sword_Horse.Spr"},
    {29, "GImg\\Special_Spear_Brandish_Horse.Spr"},
    {30, "GImg\\Special_Spear_Jab_Horse.Spr"},
    {31, "GImg\\Special_Axe_Horse.Spr"},
    {32, "GImg\\Special_SwordDmg.Spr"},
    {33, "GImg\\Special_SpearDmg_Brandish.Spr"},
    {34, "GImg\\Special_SpearDmg_Jab.Spr"},
    {35, "GImg\\Special_AxeDmg.Spr"},
    {36, "GImg\\School1.Spr"},
    {37, "GImg\\School2.Spr"},
    {38, "Gimg\\School3.Spr"},
    {39, "GImg\\MagicThunder.Spr"},
    {40, "GImg\\MagicRockSlide.Spr"},
    {41, "GImg\\MagicFlame.Spr"},
    {42, "GImg\\MagicWhirlPool.Spr"},
    {43, "GImg\\War.Spr"},
    {44, "GImg\\PromptBar.Mpr"},
    {45, "GImg\\defUp.Spr"},
    {46, "GImg\\VillageNameBack.Spr"},
    {47, "GImg\\Fire1.Spr"},
    {48, "GImg\\Fire2.Spr"},
    {49, "GImg\\Fire3.Spr"},
    {50, "GImg\\Fire4.Spr"},
    {51, "GImg\\NoFirstAttack.Spr"},
    {52, "GImg\\RankMark.Spr"},
    {53, "GImg\\Heal.Spr"},
    {54, "GImg\\MakeItemDrawPart1.Spr"},
    {55, "GImg\\MakeItemDrawPart2.Spr"},
    {56, "GImg\\MakeItemDrawPart3.Spr"},
    {57, "GImg\\PartyEmoticon.SPR"},
    {58, "GImg\\KingEffects.spr"},
    {59, "GImg\\GodEffects.SPR"},
    {60, "GImg\\FriendLogin.SPR"},
    {61, nullptr},  // by edition
    {62, "GImg\\IceFrozen.spr"},
    {63, "GImg\\MagicDrain.spr"},
    {64, "GImg\\HealCounter.spr"},
    {65, "GImg\\VillageNoticeBackGround.spr"},
    {66, "GImg\\MagicPoisonFlame.Spr"},
    {67, "GImg\\Syideock.Spr"},
    {68, "GImg\\NoIceAttack.Spr"},
    {69, "GImg\\SummonMark.SPR"},
    {70, "GImg\\VillageMark01.spr"},
    {71, "GImg\\firedragon_cannon.SPR"},
    {72, "GImg\\Firedragon_shadow.SPR"},
    {73, "Gimg\\MagicAncientKing.spr"},
    {74, "Gimg\\MagicDropMoney.spr"},
    {75, "Gimg\\MagicBlackInk.spr"},
    {76, "Gimg\\MagicDropSnowman.spr"},
    {77, "Gimg\\MagicDropFork_Front.SPR"},
    {78, "Gimg\\MagicDropFork_Back.SPR"},
    {79, "Gimg\\ResidenceLogin.SPR"},
    {80, "Gimg\\MagicCurseAttack.SPR"},
    {81, "Gimg\\MagicCurseCritical.SPR"},
    {82, "Gimg\\MagicCurseDefense.SPR"},
    {83, "Gimg\\MagicCurseMovespeed.SPR"},
    {84, "Gimg\\MagicSwordBomb1.SPR"},
    {85, "Gimg\\MagicSwordBomb2.SPR"},
    {86, "Gimg\\STAMPEVENT1.SPR"},
    {87, "Gimg\\STAMPEVENT2.SPR"},
    {88, "Gimg\\STAMPEVENT3.SPR"},
    {89, "Gimg\\HumanEffect.SPR"},
    {91, "Gimg\\HumanEffect2.SPR"},
    {92, "Gimg\\HumanEffect3.SPR"},
    {93, "Gimg\\HumanEffect4.SPR"},
    {94, "Gimg\\HumanEffect5.SPR"},
    {95, "Gimg\\HumanEffect6.SPR"},
    {96, "Gimg\\HumanEffect7.SPR"},
    {97, "Gimg\\Master.SPR"},
    {98, "Gimg\\Interface\\Common\\CloseButton.SPR"},
    {99, "Gimg\\MagicUpperDragon1.spr"},
    {100, "Gimg\\MagicUpperDragon2.spr"},
    {101, "Gimg\\MagicUpperDragon3.spr"},
    {102, "Gimg\\Fog.spr"},
    {103, "GImg\\PCROOM_MARK.spr"},
    {104, "GImg\\PCROOM_STATUS.spr"},
    {105, "GImg\\MagicFire.spr"},
    {106, "GImg\\MagicFire_Burn.spr"},
    {107, "GImg\\MagicFire_BurnRing.spr"},
    {108, "GImg\\VillageUnitNpc.spr"},
    {109, "GImg\\JinSoo.Spr"},
    {110, "Gimg\\SyiDeockCry.spr"},
    {111, "Gimg\\SwordMeteor.spr"},
    {112, "Gimg\\MagicFrozen.spr"},
    {113, "Gimg\\MagicFireWhirlWind2.spr"},
    {114, "Gimg\\NewHitTypeStaff.spr"},
    {115, "Gimg\\NewHitTypeSword.spr"},
    {116, "Gimg\\NewHitTypeSpear.spr"},
    {117, "Gimg\\NewHitTypeAxe.spr"},
    {118, "Gimg\\NewHitTypeBowGun.spr"},
    {119, "Gimg\\NewHitTypeStaff2.spr"},
    {120, "Gimg\\NewHitTypeSword2.spr"},
    {121, "Gimg\\NewHitTypeSpear2.spr"},
    {122, "Gimg\\NewHitTypeAxe2.spr"},
    {123, "Gimg\\NewHitTypeBowGun2.spr"},
    {124, "Gimg\\Magic_SummonDragon.spr"},
    {125, "Gimg\\Magic_EarthQuake.spr"},
    {126, "Gimg\\QUESTNPCEFFECT.spr"},
    {127, "Gimg\\ClickArrow.spr"},
    {128, "GImg\\Premium_Status.spr"},
    {129, "GImg\\MagicThunder1.Spr"},
    {130, "GImg\\Ranking.Spr"},
    {131, "GImg\\MVPMark01.Spr"},
    {132, "GImg\\GMMARK.Spr"},
    {133, "Gimg\\MVPEffect.SPR"},
    {134, "Gimg\\MVPAroundEffect.SPR"},
    {135, "GImg\\SeedDrop1.Spr"},
    {136, "GImg\\SeedDrop2.Spr"},
    {137, "GImg\\SeedDrop3.Spr"},
    {138, "GImg\\SeedDrop4.Spr"},
    {139, "GImg\\ITEM_SEALED.SPR"},
    {140, "GImg\\MagicFrozenGolem.SPR"},
    {141, "GImg\\MagicFrozenQueen.SPR"},
    {142, "GImg\\MagicFrozenSorcerer.SPR"},
    {143, "GImg\\MagicGotpa.SPR"},
    {144, "GImg\\ENCHANT_EFFECT_HERO_WE.SPR"},
    {145, "GImg\\ENCHANT_EFFECT_HERO_AM.SPR"},
    {146, "GImg\\ENCHANT_EFFECT_HEROINE_WE.SPR"},
    {147, "GImg\\ENCHANT_EFFECT_HEROINE_AM.SPR"},
    {148, "GImg\\MagicDracula.SPR"},
    {149, "GImg\\MagicDraculaFX.SPR"},
    {150, "Smoke\\Firedragon_explosion.SPR"},
    {151, "GIMG\\BufImage.SPR"},
    {152, "Smoke\\Smoke_BeginWarp.SPR"},
    {153, "GImg\\QUEST_EFFECT_RECEIVE.SPR"},
    {154, "GImg\\QUEST_EFFECT_CLEAR.SPR"},
    {155, "Gimg\\ItemImg01.SPR"},
    {156, "Gimg\\ItemImg02.SPR"},
    {157, "Gimg\\ItemImg03.SPR"},
    {158, "Gimg\\ItemImg04.SPR"},
    {159, "Gimg\\ItemImg05.SPR"},
    {160, "Gimg\\ItemImg06.SPR"},
    {161, "Gimg\\ItemImg07.SPR"},
    {162, "Gimg\\ItemImg08.SPR"},
    {163, "Gimg\\ItemImg09.SPR"},
    {164, "Gimg\\ItemImg10.SPR"},
    {165, "Gimg\\ItemImg11.SPR"},
    {166, "Gimg\\ItemImg12.SPR"},
    {167, "Gimg\\ItemImg13.SPR"},
    {168, "Gimg\\ItemImg14.SPR"},
    {169, "Gimg\\ItemImg15.SPR"},
    {170, "Gimg\\ItemImg16.SPR"},
    {171, "Gimg\\ItemImg17.SPR"},
    {172, "Gimg\\ItemImg18.SPR"},
    {173, "Gimg\\ItemImg19.SPR"},
    {174, "Gimg\\ItemImg20.SPR"},
    {175, "GIMG\\VILLAGEWAR_NOTICE.SPR"},
    {176, "GIMG\\MandragoraBullet_FX.SPR"},
    {177, "GIMG\\BufPercent.SPR"},
    {178, "GIMG\\SKILLLEVELUP_EFF.SPR"},
    {179, "GIMG\\LEVELUP_EFF.SPR"},
    {180, "GIMG\\CHRISTMASBUF.SPR"},
    {181, "GIMG\\GuildWarNotice.spr"},
    {182, "GIMG\\GuildWarCount.spr"},
    {183, "GIMG\\NewYearEvent.SPR"},
    {184, "GIMG\\SummonEventBuf.SPR"},
    {185, "GIMG\\Emoticon.SPR"},
    {186, "char\\PaPaGoblin\\PaPaGoblinMagic.spr"},
    {187, "GIMG\\HeartEffect.SPR"},
    {188, "GIMG\\SmallEmo.spr"},
    {189, "GImg\\MissHit.spr"},
    {190, "CCD\\HorseWingsData\\HorseWings1HSR.Spr"},
    {191, "CCD\\HorseWingsData\\HorseWings2HTR.Spr"},
    {192, "CCD\\HorseWingsData\\HorseWings2HBR.Spr"},
    {193, "CCD\\HorseWingsData\\HorseWings2HGR.Spr"},
    {194, "CCD\\HorseWingsData\\HorseWingsHITR.Spr"},
    {195, "CCD\\HorseWingsData\\HorseWingsMOVR.Spr"},
    {196, "CCD\\HorseWingsData\\HorseWingsWT1R.Spr"},
    {197, "CCD\\HorseWingsData\\HorseWingsWT2R.Spr"},
    {198, "GImg\\QuestArrow.spr"},
    {199, "GImg\\FOURLEAF.spr"},
    {200, "GImg\\GovernMentRankMark.SPR"},
    {201, "GImg\\CUSHION_1.SPR"},
    {202, "GImg\\CUSHION_2.SPR"},
    {203, "GImg\\CUSHION_3.SPR"},
    {204, "GImg\\CUSHION_4.SPR"},
    {205, "GImg\\CUSHION_CAT_1.SPR"},
    {206, "GImg\\CUSHION_CAT_2.SPR"},
    {207, "GImg\\CUSHION_CAT_3.SPR"},
    {208, "GImg\\CUSHION_CAT_4.SPR"},
    {209, "GImg\\Special_Pcroom_Mark_1.SPR"},
    {210, "GImg\\Special_Pcroom_Mark_2.SPR"},
    {211, "GImg\\Special_Pcroom_Large_Mark.SPR"},
    {212, "GImg\\Special_No_Pcroom_Large_Mark.SPR"},
    {213, "GImg\\DamagePC_0.SPR"},
    {214, "GImg\\DamagePC_1.SPR"},
    {215, "GImg\\DamagePC_2.SPR"},
    {216, "GImg\\DamagePC_3.SPR"},
    {217, "GImg\\DamagePC_4.SPR"},
    {218, "GImg\\DamagePC_5.SPR"},
    {219, "GImg\\DamagePC_6.SPR"},
    {220, "GImg\\DamagePC_7.SPR"},
    {221, "GImg\\DamagePC_8.SPR"},
    {222, "GImg\\DamagePC_9.SPR"},
    {223, "GImg\\DamageNPC_0.SPR"},
    {224, "GImg\\DamageNPC_1.SPR"},
    {225, "GImg\\DamageNPC_2.SPR"},
    {226, "GImg\\DamageNPC_3.SPR"},
    {227, "GImg\\DamageNPC_4.SPR"},
    {228, "GImg\\DamageNPC_5.SPR"},
    {229, "GImg\\DamageNPC_6.SPR"},
    {230, "GImg\\DamageNPC_7.SPR"},
    {231, "GImg\\DamageNPC_8.SPR"},
    {232, "GImg\\DamageNPC_9.SPR"},
    {233, "GImg\\DamagePC_Miss.SPR"},
    {234, "GImg\\DamageNPC_Miss.SPR"},
    {235, "GImg\\Damage_Critical.SPR"},
    {236, "GImg\\ItemExpired.SPR"},
    {237, "GImg\\ItemCanNotEquip.SPR"},
    {238, "GImg\\CUSHIOND_1.SPR"},
    {239, "GImg\\CUSHIOND_2.SPR"},
    {240, "GImg\\CUSHIOND_3.SPR"},
    {241, "GImg\\CUSHIOND_4.SPR"},
    {242, "GImg\\CUSHION_DOG_1.SPR"},
    {243, "GImg\\CUSHION_DOG_2.SPR"},
    {244, "GImg\\CUSHION_DOG_3.SPR"},
    {245, "GImg\\CUSHION_DOG_4.SPR"},
    {246, "GImg\\VILLAGEMARK02.SPR"},
    {247, "GImg\\VILLAGEMARK03.SPR"},
    {248, "GImg\\Special_Pcroom_Mark_3.SPR"},
    {249, "GImg\\Special_Pcroom_Mark_4.SPR"},
    {250, "GImg\\Synchro100eft.SPR"},
    {251, "GImg\\MagicEmperorMaster.SPR"},
    {252, "GImg/Artifact_Slot_Status.SPR"},
    {253, "GImg/artifact_gauge_back.SPR"},
    {254, "GImg/artifact_gauge.SPR"},
    {255, "GImg/artifact_slot_effect.SPR"},
    {256, "GImg/Artifact_Slot_Remove.SPR"},
    {257, "GImg\\MagicGreatWallSoldier.SPR"},
    {258, "GImg\\MagicGreatWallSoldierFX.SPR"},
    {259, "GImg\\MagicGreatWallMagician.SPR"},
    {260, "GImg\\arrow_in_out.SPR"},
    {261, "GImg\\MagicGreatWallSpider.SPR"},
    {262, "GImg\\RouletteDice.SPR"},
    {263, "Interface\\Portrait\\PortraitSmallIcon01.SPR"},
    {264, "Interface\\Portrait\\PortraitSmallIcon02.SPR"},
    {265, "GImg\\GachaSummonEffect.SPR"},
    {266, "GImg/MarketCondition.SPR"},
    {267, "GImg\\MagicFrozenGolem.SPR"},
    {268, "GImg\\MagicFrozenQueen.SPR"},
    {269, "GImg\\ITEMIMGBIG01.SPR"},
    {270, "Gimg\\setiteme.spr"},
    {271, "Gimg\\setiteme2.spr"},
    {272, "Gimg\\setiteme3.spr"},
    {273, "Gimg\\setiteme4.spr"},
    {274, "Gimg\\setiteme5.spr"},
    {275, "Gimg\\setiteme6.spr"},
    {276, "Gimg\\setiteme7.spr"},
    {277, "Gimg\\SetItemEffect.spr"},
    {278, "Gimg\\SetItemEffect2.spr"},
    {279, "Gimg\\SetItemEffect3.spr"},
    {280, "Gimg\\SetItemEffect4.spr"},
    {281, "Gimg\\SetItemEffect5.spr"},
    {282, "Gimg\\SetItemEffect6.spr"},
    {283, "Gimg\\setitemeffect7.spr"},
    {284, "GImg\\PVP_count.SPR "},
    {285, "Gimg\\MAGIC_BLESSDAMAGE.spr"},
    {286, "Gimg\\MAGIC_BLESSCIRICAL1.spr"},
    {287, "Gimg\\MAGIC_BLESSCIRICAL2.spr"},
    {288, "Gimg\\MAGIC_BLESSHITRATE.spr"},
    {289, "Gimg\\MAGIC_BLESSRANGE.spr"},
    {290, "Gimg\\MAGIC_BLESSATTACKINTERVAL.spr"},
    {291, "Gimg\\MAGIC_BLESSMPRECOVERYTIME.spr"},
    {292, "Gimg\\MAGIC_BLESSHP.spr"},
    {293, "Gimg\\magic_aurablade.spr"},
    {294, "GImg\\PVP_WLD.SPR "},
    {295, "GImg\\DamagePC_Dodge.SPR"},
    {296, "GImg\\DamageNPC_Dodge.SPR"},
    {297, "Gimg\\fieldpk_mark.spr"},
    {298, "GImg\\valentinewar.spr"},
    {299, "GImg\\Elixir_efx.spr"},
    {300, "GImg\\emblem.SPR"},
    {301, "GImg\\Magic_GreatWallAsura.spr"},
};

// The slots of the damage digits with their miss, critical and dodge pictures: 213 to 235 in one
// block, 295 and 296 apart from it. SetFileList leaves these 25 slots without a name unless the
// new hit effect is switched on, so a picture added to this set needs its slot listed here too.
bool IsDamageDigitSlot(SI32 slot) { return (slot >= 213 && slot <= 235) || slot == 295 || slot == 296; }

}  // namespace

// The names are chosen from pclClient as it stands at this moment. Built before the main object
// exists, the list has no damage pictures and takes the NaesiE file, and it stays so until
// SetFileList runs again. No picture is loaded yet.
CGlobalImage::CGlobalImage(CGraphics& graphics) : m_graphics(graphics) { SetFileList(); }

// Clear goes through m_graphics, so the graphics object must still be usable when this one is
// destroyed.
CGlobalImage::~CGlobalImage() { Clear(); }

// Brings every slot back to having neither name nor sprite, which SetFileName needs, as it refuses
// a slot that is already named. Pointers from GetImage and GetFileName are dead afterwards.
void CGlobalImage::Clear() {
    for (SI32 i = 0; i < GLOBALIMAGE_SLOTS; ++i) {
        // FreeSpr gets the sprite while the object still exists; the reset after it deletes the
        // CSprFile itself. Slots never asked for have no sprite and are skipped.
        if (m_sprites[i]) m_graphics.FreeSpr(m_sprites[i].get());
        m_sprites[i].reset();
        m_names[i].reset();
    }
}

void CGlobalImage::SetFileList() {
    // Without this a second call would find the slots named, report each one and keep the earlier
    // choices.
    Clear();
    const cltCommonLogic* main = pclClient;
    const bool damageDigits = main && main->IsCountrySwitch(Switch_NewHitEffect);
    // Without a main object this is false as well, so slot 61, the one row with a null name, gets
    // the NaesiE file.
    const bool naesi = main && main->IsWhereServiceArea(ConstServiceArea_Korea | ConstServiceArea_Japan);
    for (const Entry& e : kFileList) {
        // A skipped slot stays nameless, so GetImage gives null for it and whoever draws the
        // digits has to expect that. With the switch off GetImage(213) is null, while
        // GetImage(212) still gives a sprite.
        if (IsDamageDigitSlot(e.slot) && !damageDigits) continue;
        SetFileName(e.slot, e.name ? e.name : naesi ? "GImg\\Naesi.SPR" : "GImg\\NaesiE.SPR");
    }
}

// Gives an empty slot its own copy of the name; nothing is loaded and the file is not looked for.
// An index out of range or a null name is ignored without a report, so a table row numbered
// GLOBALIMAGE_SLOTS or higher would simply have no picture.
void CGlobalImage::SetFileName(SI32 index, const char* name) {
    if (index < 0 || index >= GLOBALIMAGE_SLOTS || !name) return;
    // The first name wins. Replacing it here could leave a sprite loaded from the old file under
    // the new name.
    if (m_names[index]) {
        ReportError("fdsf38jf", "Fd3f:%d %s", index, name);
        return;
    }
    const size_t bytes = std::strlen(name) + 1;
    // The terminator is counted in: a name of 254 characters makes 255 bytes and is kept, one of
    // 255 makes 256 and is refused, leaving the slot empty.
    if (bytes >= kMaxNameBytes) {
        ReportError("vcv3fd", "v3fsd:%d", static_cast<int>(bytes));
        return;
    }
    m_names[index] = std::make_unique<char[]>(bytes);
    std::memcpy(m_names[index].get(), name, bytes);
}

// Gives the same sprite on each later call. Null means the index is out of range or the slot has
// no name, such as slot 90 or a damage slot left out by SetFileList; a file that failed to load
// still gives a sprite that is not null. The slot keeps ownership, so callers must neither delete
// the sprite nor hold the pointer past Clear.
CSprFile* CGlobalImage::GetImage(SI32 index) {
    if (index < 0 || index >= GLOBALIMAGE_SLOTS || !m_names[index]) return nullptr;
    // Sprites are held per slot, not per file: slots 140 and 267 name the same file, and each
    // loads a sprite of its own.
    if (!m_sprites[index]) {
        m_sprites[index] = std::make_unique<CSprFile>();
        // a failed load keeps the empty sprite: drawn as nothing, never tried again
        m_graphics.LoadSpr(m_names[index].get(), m_sprites[index].get());
    }
    return m_sprites[index].get();
}

// The name as the table spells it, slashes and trailing blanks included, whether or not the
// picture has been loaded. Null for an index out of range and for a slot without a name; the text
// belongs to the slot and goes with it in Clear.
const char* CGlobalImage::GetFileName(SI32 index) const {
    if (index < 0 || index >= GLOBALIMAGE_SLOTS) return nullptr;
    return m_names[index].get();
}

// A table is needed because the two numberings drift apart: kind 2 is frame 1, kind 14 is frame 14
// and kind 20 is frame 22. Some frames serve two kinds, such as 3 for kinds 4 and 18, and 23 for
// kinds 21 and 28. Kind 1 also has frame 0, so a result of 0 does not tell a known kind from an
// unknown one.
SI32 CGlobalImage::GetBufImageFrame(SI32 buffKind) {
    // kinds 1 to 32; 0 and 30 are not used and give frame 0 with every other kind
    static constexpr SI8 kFrames[33] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16,
                                        17, 3,  18, 22, 23, 24, 25, 26, 27, 28, 29, 23, 30, 0,  33, 32};
    // The upper limit is the table's last index: 33 entries cover kinds 0 to 32, so a new kind
    // needs both the table and this test extended.
    if (buffKind < 0 || buffKind > 32) return 0;
    return kFrames[buffKind];
}
