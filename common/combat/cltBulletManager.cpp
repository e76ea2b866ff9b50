/*
 * Flies projectiles from a start point to a target on a map: the server's bullets deal the damage,
 * the client's show sprites, smoke and sounds. Constant tables are copied into per-kind records
 * when the manager is built. SetBullet loads a kind's images, fills the bullet object of a free
 * slot and has it compute its whole path in advance. Action then moves a bullet one stored point
 * per call and returns false at the end, which frees the slot, while Draw paints it at its current
 * point. A nonzero slot word is the kind in flight; zero lets the object be reused.
 */
#include "common/combat/cltBulletManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "common/combat/cltSmokeManager.h"
#include "common/items/DirectionCodes.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"

namespace {

// One line of the constant kind table, which BuildKindTable copies into m_clKind. A smoke number
// of 0, an empty image name and a null sound name each mean that the kind goes without it.
struct sBulletRow {
    // Used directly as the index into m_clKind, so it has to stay below MAX_BULLET_KIND and be
    // unique; a second row with the same kind would overwrite the first.
    SI32 kind;
    const char* file;
    const char* lightFile;
    // Length of one animation loop. With direction set it is the length per image group, so the
    // sprite file holds nine such runs one after the other.
    SI32 frames;
    SI32 direction;
    // A mode number of PutSprByDrawMode; 0 and 1 both end in the plain draw there.
    SI32 mode;
    SI32 lightMode;
    // Pixels along the longer axis between two stored path points, hence the speed per Action
    // call. Ballistic paths do not use it.
    SI16 stride;
    // Handed to the hit operation on the server. A value of 0 or less makes Strike do nothing.
    SI32 attack;
    SI32 path;
    SI32 startSmoke;
    SI32 trailSmoke;
    SI32 hitSmoke;
    SI32 hitFollowUp;
    const char* fireSound;  // without the SOUND_EFFECT_ prefix
    const char* hitSound;
};

// kind, image, light image, frames, per-direction, mode, light mode, stride, attack type, path flags,
// start smoke, trail smoke, hit smoke, its follow-up, fire sound, hit sound
const sBulletRow kBulletRows[] = {
    {1, "Bullet\\Arrow.Spr", "", 1, 1, 1, 0, 60, 7, 0, 0, 0, 0, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {2, "Bullet\\Bullet.Spr", "", 1, 0, 1, 0, 63, 8, 0, 0, 0, 0, 0, "BULLET_FIRE_GUN", "BULLET_HIT_GUN"},
    {3, "Bullet\\Cake.Spr", "", 3, 0, 1, 0, 35, 9, 0, 0, 0, 0, 0, "BULLET_FIRE_CAKE", "BULLET_HIT_CAKE"},
    {4, "Bullet\\Egg.Spr", "", 4, 0, 1, 0, 30, 10, 0, 0, 0, 0, 0, "CHICKEN_ATTACK", nullptr},
    {5, "Bullet\\CannonBall.Spr", "", 8, 0, 1, 0, 30, 11, 0, 0, 13, 12, 0, nullptr, "BULLET_HIT_CANNON"},
    {6, "Bullet\\TurtleBackShell.Spr", "", 3, 0, 1, 0, 25, 12, 0, 0, 0, 0, 0, "TURTLE_ATTACK", "BULLET_HIT_GUN"},
    {7, "Bullet\\CatFishBigWind.Spr", "", 8, 0, 1, 0, 20, 20, 0, 0, 0, 0, 0, "CATFISH_ATTACK", "BULLET_HIT_GUN"},
    {8, "Bullet\\LadyBugFan.Spr", "", 5, 0, 1, 0, 20, 14, 0, 0, 0, 0, 0, nullptr, nullptr},
    {9, "Bullet\\Snow.Spr", "", 1, 0, 1, 0, 30, 15, 0, 0, 0, 0, 0, "BULLET_FIRE_CAKE", "BULLET_HIT_CAKE"},
    {10, "Bullet\\MagicStaff1.Spr", "Bullet\\MagicStaff1Light.spr", 6, 1, 4, 4, 25, 6, 0, 0, 0, 0, 0, "MAGIC_STAFF_FIRE", nullptr},
    {11, "Bullet\\MadoGhostFire.Spr", "", 8, 0, 1, 0, 30, 17, 0, 0, 0, 0, 0, nullptr, nullptr},
    {12, "Bullet\\Bullet_JapanHealer.Spr", "", 4, 0, 1, 0, 30, 18, 0, 0, 0, 0, 0, nullptr, nullptr},
    {13, "Bullet\\Bullet_Tohang.Spr", "", 1, 1, 1, 0, 35, 19, 0, 0, 0, 0, 0, nullptr, nullptr},
    {14, "Bullet\\Bullet_SkullBatFire.SPR", "", 8, 1, 1, 0, 15, 22, 0, 0, 0, 0, 0, nullptr, nullptr},
    {15, "Bullet\\Bullet_FIREGOBLIN.SPR", "", 8, 1, 1, 0, 15, 23, 0, 0, 0, 0, 0, nullptr, nullptr},
    {16, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 10, 24, 20, 0, 13, 19, 0, nullptr, "BULLET_HIT_CANNON"},
    {17, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 10, 24, 4, 0, 0, 20, 0, nullptr, "BULLET_HIT_CANNON"},
    {18, "Bullet\\Knife.Spr", "", 1, 1, 1, 0, 25, 27, 0, 0, 0, 0, 0, nullptr, nullptr},
    {19, "Bullet\\GreenFire.Spr", "", 10, 0, 4, 0, 25, 28, 0, 0, 0, 0, 0, nullptr, nullptr},
    {20, "Bullet\\BlackInk.SPR", "", 1, 0, 5, 0, 30, 29, 0, 0, 0, 0, 0, nullptr, nullptr},
    {21, "Bullet\\Bullet_WindBlade.SPR", "", 5, 1, 1, 0, 30, 31, 0, 0, 23, 0, 0, nullptr, nullptr},
    {22, "Bullet\\Bullet_ShellFishBomb.SPR", "", 1, 0, 1, 0, 30, 32, 0, 0, 13, 0, 0, nullptr, nullptr},
    {23, "Bullet\\MagicFireBall.Spr", "Bullet\\MagicFireBallLight.spr", 8, 1, 4, 4, 30, 20, 0, 0, 13, 18, 0, "BULLET_FIRE_FIREBALL", "BULLET_HIT_FIREBALL"},
    {24, "Bullet\\MagicBigWind.Spr", "Bullet\\MagicBigWindLight.Spr", 6, 1, 4, 4, 25, 20, 0, 0, 0, 0, 0, "MAGIC_BIGWIND_FIRE", "BULLET_HIT_GUN"},
    {25, "Bullet\\PoisonBullet.Spr", "", 6, 1, 4, 0, 25, 25, 0, 0, 0, 0, 0, nullptr, nullptr},
    {26, "Bullet\\IceBullet.Spr", "", 1, 1, 1, 0, 25, 26, 0, 0, 21, 0, 0, nullptr, nullptr},
    {27, "Bullet\\MagicLightingFist.Spr", "", 7, 0, 4, 0, 30, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {28, "Bullet\\StoneBoomerang.spr", "", 4, 1, 1, 0, 20, 30, 34, 0, 0, 0, 0, nullptr, nullptr},
    {29, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 50, 33, 0, 0, 0, 24, 0, nullptr, nullptr},
    {30, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 50, 34, 0, 0, 0, 25, 0, nullptr, nullptr},
    {31, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 35, 35, 0, 0, 26, 0, 0, nullptr, nullptr},
    {32, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 70, 36, 0, 0, 0, 29, 0, nullptr, nullptr},
    {33, "Bullet\\Bullet_CuttleFish.SPR", "", 1, 1, 1, 0, 50, 37, 0, 0, 0, 30, 0, nullptr, nullptr},
    {34, "Bullet\\Bullet_Crane.Spr", "", 1, 1, 1, 0, 30, 38, 20, 0, 33, 34, 0, nullptr, nullptr},
    {35, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 10, 24, 4, 0, 0, 35, 0, nullptr, "BULLET_HIT_CANNON"},
    {36, "Bullet\\bullet_monkeydrill.Spr", "", 1, 1, 1, 0, 30, 39, 0, 0, 13, 0, 0, nullptr, nullptr},
    {37, "Bullet\\MagicSpitCurse.Spr", "", 1, 1, 6, 0, 30, 40, 0, 0, 13, 0, 0, nullptr, nullptr},
    {38, "Bullet\\MagicSpitCurse.Spr", "", 1, 1, 6, 0, 30, 41, 0, 0, 13, 0, 0, nullptr, nullptr},
    {39, "Bullet\\Bullet_Butcher.SPR", "", 6, 1, 1, 0, 50, 42, 0, 0, 0, 0, 0, nullptr, nullptr},
    {40, "Bullet\\Bullet_StoneOldMan.SPR", "", 8, 1, 1, 0, 30, 43, 0, 0, 0, 34, 0, nullptr, nullptr},
    {41, "Bullet\\MagicThrowKnifeRight.SPR", "", 8, 1, 1, 0, 30, 20, 0, 0, 36, 0, 0, nullptr, nullptr},
    {42, "Bullet\\MagicThrowKnifeLeft.SPR", "", 8, 1, 1, 0, 30, 20, 0, 0, 37, 0, 0, nullptr, nullptr},
    {43, "Bullet\\Bullet_KingCrab.SPR", "", 8, 1, 1, 0, 50, 44, 0, 0, 38, 0, 0, nullptr, nullptr},
    {44, "Bullet\\Bullet_FireArrow.SPR", "", 1, 1, 1, 0, 60, 45, 0, 0, 13, 18, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {45, "Bullet\\Bullet_Lobster.SPR", "", 8, 1, 1, 0, 60, 46, 0, 0, 0, 18, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {46, "Bullet\\Bullet_DeadMessenger.SPR", "", 8, 1, 1, 0, 30, 47, 0, 0, 39, 0, 0, nullptr, nullptr},
    {47, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 50, 48, 0, 0, 0, 42, 43, nullptr, nullptr},
    {48, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 20, 49, 20, 0, 13, 44, 0, nullptr, "BULLET_HIT_CANNON"},
    {49, "Bullet\\CastleBall.Spr", "", 5, 0, 1, 0, 20, 50, 20, 0, 13, 45, 0, nullptr, "BULLET_HIT_CANNON"},
    {50, "Bullet\\Bullet_BowScroll.Spr", "", 1, 1, 1, 0, 60, 53, 0, 0, 51, 50, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {51, "Bullet\\Bullet_GunScroll.SPR", "", 1, 1, 1, 0, 63, 54, 0, 0, 49, 48, 0, "BULLET_FIRE_GUN", "BULLET_HIT_GUN"},
    {52, "Bullet\\Bullet_StaffScroll.spr", "", 8, 1, 4, 0, 25, 52, 0, 0, 47, 46, 0, "MAGIC_STAFF_FIRE", nullptr},
    {53, "Bullet\\BULLETKIND_FOAM_FIRE.SPR", "", 5, 1, 1, 0, 30, 55, 0, 0, 0, 52, 0, nullptr, nullptr},
    {54, "Bullet\\MagicFireBall.Spr", "Bullet\\MagicFireBallLight.spr", 8, 1, 1, 4, 30, 56, 0, 0, 13, 18, 0, "BULLET_FIRE_FIREBALL", "BULLET_HIT_FIREBALL"},
    {55, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 30, 57, 1, 53, 0, 0, 0, nullptr, nullptr},
    {56, "Bullet\\Bullet_WaterArrow.SPR", "", 1, 1, 1, 0, 60, 58, 0, 0, 54, 55, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {57, "Bullet\\Bullet_PalmWind.Spr", "", 9, 1, 4, 0, 30, 41, 0, 0, 58, 56, 0, nullptr, nullptr},
    {58, "Bullet\\Bullet_PalmWind.Spr", "", 9, 1, 4, 0, 25, 59, 0, 0, 58, 18, 0, nullptr, nullptr},
    {59, "Bullet\\Bullet_FlyVine.SPR", "", 1, 0, 1, 0, 30, 60, 0, 0, 0, 57, 0, nullptr, nullptr},
    {60, "Bullet\\Magic_SkellGhost.SPR", "", 4, 1, 4, 0, 30, 20, 0, 61, 60, 0, 0, nullptr, nullptr},
    {61, "Bullet\\Bullet_SkellFish.SPR", "", 1, 1, 1, 0, 30, 63, 0, 0, 0, 0, 0, nullptr, nullptr},
    {62, "Bullet\\MagicFrozen.Spr", "", 6, 1, 1, 0, 50, 64, 0, 0, 65, 0, 0, nullptr, nullptr},
    {63, "Bullet\\Bullet_Trans.SPR", "", 1, 0, 1, 0, 50, 65, 0, 0, 0, 66, 0, "MAGIC_FROZEN_FIRE", nullptr},
    {64, "Bullet\\TwinSpear.Spr", "", 10, 0, 4, 0, 40, 20, 0, 0, 67, 0, 0, nullptr, nullptr},
    {65, "Bullet\\NorthWind.Spr", "", 10, 0, 4, 0, 40, 20, 0, 0, 0, 69, 0, "MAGIC_NORTHWIND_FIRE", nullptr},
    {66, "Bullet\\Bullet_New_BowScroll.Spr", "", 1, 1, 4, 0, 60, 67, 0, 0, 75, 74, 0, "BULLET_FIRE_ARROW", "BULLET_HIT_ARROW"},
    {67, "Bullet\\Bullet_New_GunScroll.SPR", "", 1, 1, 1, 0, 63, 68, 0, 0, 73, 72, 0, "BULLET_FIRE_GUN", "BULLET_HIT_GUN"},
    {68, "Bullet\\Bullet_StaffScroll.spr", "", 8, 1, 4, 0, 25, 66, 0, 0, 71, 70, 0, "MAGIC_STAFF_FIRE", nullptr},
    {69, "Bullet\\FireStorm.Spr", "", 9, 1, 4, 0, 40, 20, 0, 0, 76, 0, 0, nullptr, nullptr},
    {70, "Bullet\\EnergyArrow.SPR", "", 7, 1, 4, 0, 25, 69, 0, 0, 0, 0, 0, nullptr, nullptr},
    {71, "Bullet\\Spear_Mana.SPR", "", 7, 1, 4, 0, 30, 70, 0, 0, 77, 79, 0, nullptr, nullptr},
    {72, "Bullet\\Spear_Dragon.SPR", "", 9, 1, 4, 0, 30, 20, 0, 0, 78, 79, 0, nullptr, nullptr},
    {73, "Bullet\\Bullet_BlackBoss.SPR", "", 16, 0, 4, 0, 15, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {74, "Bullet\\Bullet_Octopus.SPR", "", 5, 1, 1, 0, 30, 72, 0, 0, 0, 0, 0, nullptr, nullptr},
    {75, "Bullet\\Bullet_Otohime.SPR", "", 20, 0, 4, 0, 10, 73, 0, 0, 0, 0, 0, nullptr, nullptr},
    {76, "Bullet\\Bullet_BlackSpider.spr", "", 11, 1, 4, 0, 20, 74, 0, 0, 0, 80, 0, nullptr, nullptr},
    {77, "Bullet\\Bullet_EvilEye.spr", "", 12, 0, 4, 0, 20, 75, 0, 0, 0, 0, 0, nullptr, nullptr},
    {78, "Bullet\\MagicGargoyle.SPR", "", 10, 0, 4, 0, 10, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {79, "Bullet\\MagicCerberus.spr", "", 11, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {80, "Bullet\\FrozenSorcerer_Bullet.SPR", "", 4, 1, 4, 0, 20, 76, 0, 0, 0, 0, 0, nullptr, nullptr},
    {81, "Bullet\\MagicMarionette.spr", "", 6, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {82, "Bullet\\MagicFroken.SPR", "", 5, 1, 4, 0, 15, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {83, "Bullet\\MagicIcehound.SPR", "", 6, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {84, "Bullet\\MagicFrozenKnight.SPR", "", 4, 1, 4, 0, 25, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {86, "Bullet\\MagicNinjapanda.SPR", "", 4, 1, 1, 0, 25, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {87, "Bullet\\MagicRaccoonDog.SPR", "", 7, 1, 1, 0, 25, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {88, "Bullet\\MagicBossMonkey.SPR", "", 5, 1, 1, 0, 25, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {89, "Bullet\\Bullet_CannonMol.Spr", "", 5, 0, 4, 0, 25, 77, 0, 0, 0, 0, 0, nullptr, nullptr},
    {90, "Bullet\\Bullet_BloodBat.Spr", "", 10, 1, 4, 0, 25, 20, 0, 0, 0, 0, 0, "BLOODBAT_MAGIC", "BLOODBAT_MAGIC_HIT"},
    {91, "Bullet\\Bullet_Werewolf.Spr", "", 5, 1, 4, 0, 25, 20, 0, 0, 0, 0, 0, "WEREWOLF_MAGIC", nullptr},
    {92, "Bullet\\Bullet_Devilous.Spr", "", 12, 1, 4, 0, 25, 20, 0, 0, 0, 0, 0, "DEVILOUS_MAGIC", nullptr},
    {93, "Bullet\\Bullet_Gangsi.Spr", "", 1, 1, 1, 0, 25, 20, 0, 0, 0, 0, 0, "GANGSI_MAGIC", nullptr},
    {94, "", "", 0, 0, 0, 0, 50, 78, 0, 0, 0, 48, 0, "PRIEST_ATTACK", nullptr},
    {95, "Bullet\\Harpy_bullet.SPR", "", 8, 0, 4, 0, 25, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {96, "Bullet\\Bullet_Giraffe.Spr", "", 10, 1, 4, 0, 25, 20, 0, 0, 0, 82, 0, nullptr, nullptr},
    {98, "Bullet\\Bullet_MineGirl.spr", "Bullet\\Bullet_MineGirlLight.spr", 6, 1, 1, 4, 20, 79, 0, 0, 0, 83, 0, "DYNAMITE_FIRE", "BULLET_BOOM_HIT2"},
    {99, "", "", 0, 0, 0, 0, 50, 80, 0, 0, 0, 27, 0, nullptr, nullptr},
    {100, "Bullet\\Bullet_MagicalRaccoon.SPR", "", 10, 1, 4, 0, 20, 81, 0, 0, 0, 83, 0, nullptr, nullptr},
    {101, "Bullet\\Bullet_MamaRaccoon.SPR", "", 12, 1, 4, 0, 20, 81, 0, 0, 0, 0, 0, nullptr, nullptr},
    {102, "Bullet\\Bullet_RaccoonTower.SPR", "", 9, 1, 4, 0, 20, 83, 0, 0, 0, 83, 0, nullptr, nullptr},
    {103, "Bullet\\Bullet_ChickenBig.SPR", "", 8, 1, 4, 0, 20, 84, 0, 0, 0, 0, 0, nullptr, nullptr},
    {104, "Bullet\\Bullet_MoonBlade.SPR", "", 8, 1, 1, 0, 50, 85, 0, 0, 0, 79, 0, nullptr, nullptr},
    {105, "Bullet\\Bullet_EmperorArcherBowN.SPR", "", 9, 1, 4, 0, 50, 86, 0, 0, 0, 79, 0, "EMPERORARCHER_ATTACK", "EMPERORARCHER_HIT"},
    {106, "Bullet\\Bullet_NinjaMan.SPR", "", 10, 1, 4, 0, 75, 87, 0, 0, 0, 79, 0, nullptr, nullptr},
    {107, "Bullet\\Bullet_PirateArcher.SPR", "", 10, 1, 4, 0, 30, 88, 0, 0, 0, 48, 0, nullptr, nullptr},
    {108, "Bullet\\MagicPirateArcher.SPR", "", 10, 0, 4, 0, 30, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {109, "Bullet\\MagicPirateSoldier.SPR", "", 10, 0, 1, 0, 40, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {110, "Bullet\\Bullet_EmperorCavalry.SPR", "", 10, 1, 4, 0, 30, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {111, "Bullet\\Bullet_EmperorMaster.SPR", "", 10, 1, 4, 0, 20, 89, 0, 0, 0, 0, 0, nullptr, nullptr},
    {113, "Bullet\\Bullet_GreatWallMagician.SPR", "", 7, 1, 4, 0, 30, 91, 0, 0, 0, 0, 0, nullptr, nullptr},
    {114, "Bullet\\Bullet_CatRange.SPR", "", 10, 0, 1, 0, 40, 92, 0, 0, 0, 84, 0, nullptr, "BULLET_CATRANGE"},
    {115, "Bullet\\Bullet_EmperorWarrior.SPR", "Bullet\\Bullet_EmperorWarriorFX.SPR", 10, 0, 1, 4, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {116, "Bullet\\Bullet_GreatWallSpider.SPR", "", 10, 0, 4, 0, 20, 93, 0, 0, 0, 0, 0, nullptr, nullptr},
    {117, "Bullet\\Bullet_GreatWallTwinHead.SPR", "", 10, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {118, "Bullet\\Bullet_BearTang.SPR", "", 4, 1, 1, 0, 20, 94, 0, 0, 0, 0, 0, nullptr, nullptr},
    {119, "Bullet\\Bullet_BearTangMagic.SPR", "", 7, 1, 4, 0, 20, 25, 0, 0, 0, 85, 0, nullptr, nullptr},
    {120, "Bullet\\Bullet_SuperBearTang.SPR", "", 4, 0, 1, 0, 20, 95, 0, 0, 0, 0, 0, nullptr, nullptr},
    {121, "Bullet\\Bullet_BearTangMagic.SPR", "", 7, 1, 4, 0, 20, 25, 0, 0, 0, 86, 0, nullptr, nullptr},
    {122, "Bullet\\Bullet_HalloweenGhost.SPR", "", 11, 0, 4, 0, 20, 96, 0, 0, 0, 0, 0, nullptr, nullptr},
    {123, "Bullet\\bullet_tripledeath.spr", "", 10, 1, 4, 0, 50, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {124, "Bullet\\Bullet_Cosmosrabbit.SPR", "", 8, 0, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {125, "Bullet\\Bullet_CHRISTMASRANGE.SPR", "", 10, 1, 4, 0, 20, 97, 0, 0, 0, 0, 0, nullptr, nullptr},
    {126, "Bullet\\MagicRUDOLPH.spr", "", 8, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, "RUDOLPHPET_MAGIC", nullptr},
    {127, "Bullet\\Bullet_GreatWallAsura.spr", "", 4, 1, 4, 0, 20, 98, 0, 0, 0, 0, 0, nullptr, nullptr},
    {128, "Bullet\\Bullet_DinoAmbersaurus.SPR", "", 10, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
    {129, "Bullet\\Bullet_DinoRollingStego.SPR", "", 6, 1, 4, 0, 20, 20, 0, 0, 0, 0, 0, nullptr, nullptr},
};
// Catches a row lost or added by accident. The kinds run from 1 to 129 without 85, 97 and 112,
// which gives 126; those three records keep the values they were constructed with. Change the
// number together with the table.
static_assert(sizeof kBulletRows / sizeof kBulletRows[0] == 126);

// Gives a kind a second drawing pass over its image, taken from frames further on in the same
// sprite file.
struct sOverlayRow {
    SI32 kind, offset;
};
// The offset skips the nine direction groups of the base image: kind 83 has 6 frames per
// direction, so its overlay for frame f is f + 54, and kind 87 with 7 frames uses 63.
const sOverlayRow kOverlayRows[] = {{83, 54}, {86, 36}, {87, 63}, {88, 45}, {93, 9}, {94, 18}};

// Shifts the picture at launch, in pixels, so that it starts away from the path's first point.
// Only five directions are stored; ApplyMuzzleOffset mirrors the other three from them.
struct sOffsetRow {
    SI32 kind;
    sBulletOffset offset[5];  // down, down-left, left, up-left, up
};
const sOffsetRow kOffsetRows[] = {
    {76, {{0, 20}, {-15, 15}, {-30, 0}, {-15, -20}, {0, -15}}},
    {79, {{0, 70}, {-90, 50}, {-125, -15}, {-90, -70}, {0, -80}}},
    {80, {{0, 90}, {-67, 61}, {-90, 0}, {-57, -57}, {0, -90}}},
    {82, {{0, 50}, {-40, 30}, {-50, -5}, {-40, -30}, {0, -50}}},
    {88, {{18, 54}, {-66, 68}, {-120, 38}, {-100, -20}, {-25, -50}}},
    {89, {{1, 87}, {-90, 68}, {-123, 9}, {-89, -27}, {2, -52}}},
    {90, {{-4, 119}, {-87, 91}, {-118, 7}, {-78, -61}, {0, -103}}},
    {91, {{-25, 210}, {-185, 150}, {-240, 20}, {-160, -110}, {15, -150}}},
    {92, {{22, 0}, {-26, 4}, {-64, -15}, {-63, -45}, {-29, -62}}},
    {93, {{-10, 120}, {-95, 95}, {-140, 5}, {-125, -85}, {-20, -130}}},
    {96, {{-12, 111}, {-155, 76}, {-203, -3}, {-135, -81}, {14, -108}}},
    {106, {{0, 35}, {-30, 30}, {-30, 0}, {-30, -30}, {0, -35}}},
    {107, {{0, 95}, {-55, 35}, {-75, 0}, {-50, -40}, {0, 75}}},
    {123, {{0, 65}, {-55, 50}, {-65, 0}, {-55, -50}, {0, -55}}},
    {128, {{0, 30}, {-30, 20}, {-40, 0}, {-20, -35}, {0, -40}}},
};

// Direction codes in circular order: down at index 0, left at 4, up at 8, right at 12. The even
// entries are the eight-way codes and the odd ones lie between them. BulletImageGroup depends on
// this order, because entry 16 - i must be the mirror of entry i.
constexpr SI32 kImageCodes[16] = {65, 1007, 1, 1000, 5, 1001, 4, 1002, 20, 1003, 16, 1004, 80, 1005, 64, 1006};

// Launch speed by the whole hundreds of the distance.
constexpr SI32 kLaunchSpeed[9] = {29, 43, 53, 61, 69, 76, 82, 88, 99};

// Null when there is no client object, so callers test the result before they use it.
cltSmokeManager* Smoke() { return pclClient ? MainManager<cltSmokeManager>() : nullptr; }

// Moves a muzzle offset component toward 0 by a step, to 0 when it is not larger.
void CloseIn(SI32& v, SI32 step) {
    // Draw passes its growing tick as the step, so the shift shrinks faster and faster. From -20
    // the steps 0, 1, 2, 3, 4, 5 leave -5, and step 6 sets it to 0. Comparing before subtracting
    // keeps it from overshooting to the other side.
    if (std::abs(v) <= step)
        v = 0;
    else
        v += v > 0 ? -step : step;
}

}  // namespace

// A direction outside 0 to 15 falls back to entry 4, the code for left, so the result is one that
// BulletImageGroup can find.
SI32 BulletImageCode(SI32 direction16) {
    return direction16 >= 0 && direction16 < 16 ? kImageCodes[direction16] : kImageCodes[4];
}

// Finds the sprite group for a direction code. Nine groups cover down through left to up, and the
// right-hand side reuses them flipped. For an unknown code it returns false and leaves group and
// mirror as they were.
bool BulletImageGroup(SI32 code, SI32& group, bool& mirror) {
    for (SI32 i = 0; i < 16; ++i)
        if (kImageCodes[i] == code) {
            // Code 80, right, is at index 12 and becomes group 4, the left one, mirrored. Code 20,
            // up, is at index 8 and is still a group of its own.
            group = i <= 8 ? i : 16 - i;
            mirror = i > 8;
            return true;
        }
    return false;
}

// Maps the mode numbers of the kind table to the blending calls. A number without a case is drawn
// plainly, so a wrong mode shows as an opaque sprite, not a missing one.
void PutSprByDrawMode(SI32 mode, const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    switch (mode) {
        case 2: g_Graphics.PutSprLighten(spr, x, y, frame, mirror); break;
        case 3: g_Graphics.PutSprHalf(spr, x, y, frame, mirror); break;
        case 4: g_Graphics.PutSprScreen(spr, x, y, frame, mirror); break;
        case 5: g_Graphics.PutSprMultiply(spr, x, y, frame, mirror); break;
        case 6: g_Graphics.PutSprAdd(spr, x, y, frame, mirror); break;
        default: g_Graphics.PutSpr(spr, x, y, frame, mirror); break;
    }
}

// ---- one bullet ----

void cltBulletCommon::Set(cltBulletManager* manager, cltMapCommon* map, cltBulletKindInfo* kind, SI32 kindNumber,
                          SI32 magicKind, SI32 shooterId, SI32 power, SI32 tileX, SI32 tileY, SI32 pixelX,
                          SI32 pixelY, const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY) {
    pclManager = manager;
    pclMap = map;
    pclKindInfo = kind;
    siKind = kindNumber;
    siMagicKind = magicKind;
    siShooterId = shooterId;
    siPower = power;
    bActive = true;
    // The start is kept apart because Action overwrites siX and siY with the points of the path.
    siX = siStartX = pixelX;
    siY = siStartY = pixelY;
    siDestX = toPixelX;
    siDestY = toPixelY;
    clTarget.Copy(&target);
    // The second and third values of the target's clShort3 are its tile; SetBullet has checked
    // that this tile is on the map.
    siTargetTileX = target.clShort3.siSecond;
    siTargetTileY = target.clShort3.siThird;
    siStartTileX = tileX;
    siStartTileY = tileY;
    siDirection8 = ::GetDirection8(siStartTileX, siStartTileY, siTargetTileX, siTargetTileY);
    // Bullet objects are reused from shot to shot. Without this reset ApplyMuzzleOffset would take
    // the offset as already applied and keep the remains of the previous one.
    siMuzzleDirection = 0;
    // The image follows the pixel line in sixteen directions, while siDirection8 comes from the
    // tiles and selects the muzzle offset.
    siImageCode = BulletImageCode(GetDirection16(siX, siY, siDestX, siDestY));
    siStep = siLastStep = 0;
    siTileX = siTileY = 0;
    siStride = kind->siStride;
    // Has to follow the assignments above: the client's version reads the kind, the start tile,
    // the position and siDirection8.
    Start();
    // The time step matters only for ballistic paths, where it sets the spacing of the points;
    // straight paths go by siStride.
    MakePath(0.3);
}

// Stores the points of a straight line from index first on and returns how many steps were made,
// which is one less than the points stored. The end point is stored only when the longer axis is a
// multiple of the stride; otherwise the line stops less than one stride short, unless limit cuts
// it earlier.
SI32 cltBulletCommon::WalkLine(SI32 x0, SI32 y0, SI32 x1, SI32 y1, SI32 stride, SI32 limit, SI32 first) {
    // Half the stride gives about twice as many points, so a bullet needs twice the Action calls
    // for the same distance.
    if (pclClient && pclClient->siFrameDelay == 25) stride /= 2;
    // Halving a stride of 1 gives 0, and with that the walk would fill the path with copies of the
    // start point.
    if (stride < 1) stride = 1;
    // Keeps a second leg, which starts at first, inside the path arrays.
    if (first + limit > MAX_BULLET_PATH) limit = MAX_BULLET_PATH - first;
    SI32 stored = 0;
    auto store = [&](SI32 x, SI32 y) {
        siPathX[first + stored] = x;
        siPathY[first + stored] = y;
        ++stored;
    };
    // Stored without a check, so a path has at least one point. When start and end are equal,
    // major is 0, the loop below does not run and the result is 0.
    store(x0, y0);
    const SI16 dx = static_cast<SI16>(std::abs(static_cast<SI16>(x1 - x0)));
    const SI16 dy = static_cast<SI16>(std::abs(static_cast<SI16>(y1 - y0)));
    const SI32 sx = x1 >= x0 ? 1 : -1;
    const SI32 sy = y1 >= y0 ? 1 : -1;
    // The longer axis walks a pixel at a time and the other follows when the error term passes half
    // the longer delta. Only every stride-th pixel is stored, so a stride is taken at once: the
    // error stays in (half - major, half] after each pixel, which fixes how many times it crossed.
    const bool xMajor = dx > dy;
    const SI64 major = xMajor ? dx : dy;
    const SI64 minor = xMajor ? dy : dx;
    const SI64 half = major / 2;
    SI64 error = 0, walked = 0, side = 0;
    while (stored < limit && walked + stride <= major) {
        // With dx 100, dy 25 and stride 30, half is 50. The first e is 750, so k is 7 and the
        // error 50; then e is 800, k is 8 and the error 0; then k is 7 again. The points lie at
        // (30,7), (60,15) and (90,22) from the start, and the next stride would pass 100.
        const SI64 e = error + stride * minor;
        const SI64 k = e > half ? (e - half + major - 1) / major : 0;
        error = e - k * major;
        walked += stride;
        side += k;
        if (xMajor)
            store(x0 + static_cast<SI32>(sx * walked), y0 + static_cast<SI32>(sy * side));
        else
            store(x0 + static_cast<SI32>(sx * side), y0 + static_cast<SI32>(sy * walked));
    }
    return stored - 1;
}

// Fills the path arrays and siLastStep by one of three routes: out and back, straight, or a thrown
// arc. The out-and-back flag is tested first and wins if the ballistic one is set too.
void cltBulletCommon::MakePath(double timeStep) {
    const SI32 flags = pclKindInfo->siPathFlags;
    if (flags & BULLET_PATH_OUTBACK) {
        const SI32 out = WalkLine(siX, siY, siDestX, siDestY, siStride, 100, 0);
        // The return leg begins at index out, so its first point, the exact destination, replaces
        // the last point of the outward leg. No point is doubled and the step counts simply add
        // up: 10 out and 10 back give a last step of 20.
        const SI32 back = WalkLine(siDestX, siDestY, siX, siY, siStride, 100, out);
        siLastStep = out + back;
        return;
    }
    if (!(flags & BULLET_PATH_BALLISTIC)) {
        siLastStep = WalkLine(siX, siY, siDestX, siDestY, siStride, MAX_BULLET_PATH, 0);
        return;
    }
    const double x0 = siX, y0 = siY;
    SI32 x1 = siDestX, y1 = siDestY;
    // Moving the target by a pixel avoids a division by zero in the slope below and keeps the
    // distance above 0. It bends the aim by no more than that pixel.
    if (x1 == siX) ++x1;
    if (y1 == siY) ++y1;
    const double dx = x1 - siX, dy = y1 - siY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    double heading = std::atan(dy / dx);
    // The arctangent covers only the right half of the circle, so targets to the left need half a
    // turn added.
    if (x1 < siX) heading += 3.1415;
    const SI32 hundreds = static_cast<SI32>(distance * 0.01);
    // A distance of 250 gives index 2 and speed 53; 800 and more share the last entry.
    const double v = kLaunchSpeed[hundreds < 8 ? hundreds : 8];
    double a = 0, T = 0;
    bool found = false;
    // Tries angles in whole degrees from steep to flat and takes the first one whose height on
    // arrival is within 15 of the ground, which makes it the higher of the possible arcs. For
    // distance 250 and speed 53, 62 degrees ends at about -24 and fails, while 61 ends at about
    // -12 and is taken, with T near 9.7.
    for (SI32 e = 79; e >= 1 && !found; --e) {
        // Degrees to radians, with the same rounded value of pi as in the heading.
        a = e * 0.01745277777777778;
        // Flight time is the distance over the horizontal part of the speed; the height after that
        // time then tells whether the arc comes down at the target.
        T = distance / (v * std::cos(a));
        const SI32 h = static_cast<SI32>(v * std::sin(a) * T - 4.9 * T * T);
        found = std::abs(h) < 15;
    }
    siPathX[0] = siX;
    siPathY[0] = siY;
    siLastStep = 0;
    // Without a usable arc, or with a flight of 20 or longer, the path keeps just the launch
    // point. siLastStep is then 0, so the first Action call hits right there.
    if (!found || T >= 20) return;
    SI32 stored = 0;
    for (SI32 i = 0; stored < MAX_BULLET_PATH; ++i) {
        const double t = i * timeStep;
        if (!(t < T)) break;
        const double H = v * t * std::sin(a) - 4.9 * t * t;
        // The ground position moves evenly along the heading. The height is added at an angle of
        // 4.71225, three quarters of a turn, where the cosine is almost 0 and the sine almost -1,
        // so a rising bullet moves to smaller y, up the screen.
        siPathX[stored] = static_cast<SI32>(x0 + v * t * std::cos(a) * std::cos(heading) + H * std::cos(4.71225));
        siPathY[stored] = static_cast<SI32>(y0 + v * t * std::cos(a) * std::sin(heading) + H * std::sin(4.71225));
        ++stored;
        // The first point below the ground is kept and ends the arc. At distance 250 with step 0.3
        // that is t = 9.6, the 33rd point, if MAX_BULLET_PATH has room for it.
        if (H < 0) break;
    }
    siLastStep = stored > 0 ? stored - 1 : 0;
}

// Performs one step of the flight and returns false when the bullet is finished, upon which the
// manager frees its slot. The position is taken from the path before the end is tested, so a hit
// happens at the last stored point.
bool cltBulletCommon::Action() {
    if (bActive) {
        SetImageDirty(1);
        AdvanceFrame();
        siX = siPathX[siStep];
        siY = siPathY[siStep];
    }
    if (pclKindInfo->siPathFlags & BULLET_PATH_OUTBACK) {
        // An out-and-back bullet ends here without a hit, because it has struck already at its
        // turning point.
        if (siStep == siLastStep) return false;
        // Both legs have the same length and stride, so half of the last step is the destination:
        // with 20 steps it hits at step 10 and then flies home.
        if (siStep == siLastStep / 2) Hit();
        EmitTrailSmoke(siImageCode);
    } else {
        if (siStep == siLastStep) {
            Hit();
            return false;
        }
        EmitTrailSmoke(siImageCode);
    }
    ++siStep;
    // Refreshed only while the flight goes on; in the call that ends it the tile stays that of the
    // previous point.
    if (pclMap) pclMap->ScreenToTile(siX, siY, siTileX, siTileY);
    return true;
}

// The one place of impact for straight, thrown and returning bullets. The client class supplies
// the smoke and the sound, the server class the strike.
void cltBulletCommon::Hit() {
    EmitHitSmoke();
    PlayHitSound();
    Strike();
}

// ---- the server's bullet ----

void cltBulletServer::Strike() {
    // Kinds without an attack type fly and end but do no damage.
    if (pclKindInfo->siAttackType <= 0 || !pclManager || !pclClient) return;
    sAttackInfo attack{pclKindInfo->siAttackType, siPower, siMagicKind};
    // The masked flag is passed as its bit value, zero or nonzero, not as 0 or 1.
    pclClient->HitOperation(siShooterId, &attack, static_cast<SI16>(pclKindInfo->siPathFlags & BULLET_PATH_RANGE1),
                            &clTarget, pclMap);
}

// ---- the client's bullet ----

void cltBulletClient::Start() {
    const cltBulletKindInfo& kind = *pclKindInfo;
    uiVisible = 1;
    uiMirror = 0;
    siFrame = kind.siFirstFrame;
    // Null stands for an image that is not there; Draw then skips it and counts its size as 0.
    pclImage = kind.clSpr.IsLoaded() ? &kind.clSpr : nullptr;
    pclLightImage = kind.clLightSpr.IsLoaded() ? &kind.clLightSpr : nullptr;
    siTrailSmoke = kind.siTrailSmoke;
    uiTick = 0;
    siAnimation = 0;
    siImageDirty = 0;
    siFramesPerDirection = static_cast<SI8>(kind.siFrames);
    for (SI32 k = 0; k < 9; ++k) {
        clGroup[k].image = pclImage;
        // With 8 frames per direction and first frame 0, group 4 starts at frame 32. A kind
        // without directions gets the same start in each group, so turning changes nothing but the
        // mirroring.
        clGroup[k].first = kind.siDirection ? kind.siFirstFrame + k * kind.siFrames : kind.siFirstFrame;
    }
    if (kind.siStartSmoke)
        if (cltSmokeManager* smoke = Smoke())
            smoke->SetSmoke(static_cast<SI16>(kind.siStartSmoke), siX, siY, pclMap, 0, 0);
    // Sound 0 means none, either because the table names none or because there was no client
    // object when the table was built.
    if (kind.siFireSound && pclClient) pclClient->PlaySoundEffect(kind.siFireSound, siStartTileX, siStartTileY);
    ApplyMuzzleOffset();
}

// Picks the launch shift for the eight-way direction. A nonzero siMuzzleDirection marks it as
// done, so a second call cannot restore an offset that Draw has already been closing in.
void cltBulletClient::ApplyMuzzleOffset() {
    if (siMuzzleDirection != 0) return;
    siMuzzleDirection = siDirection8;
    const sBulletOffset* o = pclKindInfo->clOffset;
    sBulletOffset m;
    switch (siDirection8) {
        case 65: m = o[0]; break;
        case 1: m = o[1]; break;
        case 5: m = o[2]; break;
        case 4: m = o[3]; break;
        case 20: m = o[4]; break;
        // The right-hand directions flip only x. Kind 76 stores (-30, 0) for left, so a shot to
        // the right starts at (30, 0).
        case 64: m = {-o[1].x, o[1].y}; break;
        case 80: m = {-o[2].x, o[2].y}; break;
        case 16: m = {-o[3].x, o[3].y}; break;
        default: break;
    }
    siMuzzleX = m.x;
    siMuzzleY = m.y;
}

// Chooses the frame within the current direction group; Draw adds the start of the group. Launch
// frames are shown once, and the remaining ones repeat.
void cltBulletClient::AdvanceFrame() {
    const SI32 clock = pclClient ? static_cast<SI32>(pclClient->CurrentClock) : 0;
    // The animation stands still in every other 50-unit span of the clock: it moves on from 0 to
    // 49 and holds from 50 to 99.
    if ((clock / 50) % 2 == 1) return;
    const SI32 launch = pclKindInfo->siLaunchFrames;
    const SI32 frames = siFramesPerDirection;
    if (launch > 0) {
        // The tick is counted by Draw, so a launch frame lasts three draws: with 3 launch frames,
        // ticks 0 to 8 show frames 0, 1 and 2. With 6 frames in total the loop then runs 3, 4, 5,
        // 3. The test for more frames than launch frames also keeps the remainder from dividing by
        // zero.
        if (uiTick < 3 * launch)
            siAnimation = uiTick / 3;
        else if (frames > launch)  // the loop runs over the frames after the launch ones
            siAnimation = siAnimation < launch ? launch : launch + (siAnimation - launch + 1) % (frames - launch);
    } else {
        // Kinds without an image have 0 frames, and the remainder must not be taken then.
        siAnimation = frames == 0 ? 0 : (siAnimation + 1) % frames;
    }
}

// Paints the bullet and returns 1, or returns 0 when it is hidden or its map is not the one on
// show. In the latter case it leaves before the tick is counted, so the launch shift and launch
// frames wait until the map is shown.
SI32 cltBulletClient::Draw() {
    cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (!maps || !pclMap || maps->GetCurrentMap() != pclMap) return 0;
    const auto* map = dynamic_cast<const cltMapClient*>(pclMap);
    if (!map) return 0;
    SI32 sx = 0, sy = 0;
    map->MapPixelToScreen(siX, siY, sx, sy);
    // Both components close in with the tick as it was before this draw; the first draw has step 0
    // and shows the full shift.
    CloseIn(siMuzzleX, uiTick);
    CloseIn(siMuzzleY, uiTick);
    ++uiTick;
    const SI32 w = pclImage ? pclImage->GetXSize() : 0, h = pclImage ? pclImage->GetYSize() : 0;
    const SI32 lw = pclLightImage ? pclLightImage->GetXSize() : 0;
    const SI32 lh = pclLightImage ? pclLightImage->GetYSize() : 0;
    // Centres the picture on the path point; the light image is centred too, but 32 pixels lower.
    siImageX = sx - w / 2 + siMuzzleX;
    siImageY = sy - h / 2 + siMuzzleY;
    siLightX = sx - lw / 2 + siMuzzleX;
    siLightY = sy - lh / 2 + siMuzzleY + 32;
    if (siImageDirty == 1) {
        SI32 group = 0;
        bool mirror = false;
        // A direction code that is not in the table leaves the previous image, frame and mirroring
        // in use.
        if (BulletImageGroup(siImageCode, group, mirror)) {
            pclImage = clGroup[group].image;
            uiMirror = mirror ? 1 : 0;
            siFrame = clGroup[group].first + siAnimation;
        }
    }
    if (!uiVisible) return 0;
    const bool mirror = uiMirror != 0;
    // Drawn before the bullet so that it lies beneath it. The light image has no animation, just
    // frame 0, and mode 2 is drawn as mode 1 here.
    if (pclLightImage)
        PutSprByDrawMode(pclKindInfo->siLightDrawMode == 2 ? 1 : pclKindInfo->siLightDrawMode, pclLightImage, siLightX,
                         siLightY, 0, mirror);
    if (pclImage) {
        PutSprByDrawMode(pclKindInfo->siDrawMode, pclImage, siImageX, siImageY, siFrame, mirror);
        // An overlay frame of -1 means no second pass. Otherwise the overlay lies on the bullet at
        // the same spot and moves with its animation and direction.
        if (pclKindInfo->siOverlayFrame != -1)
            PutSprByDrawMode(pclKindInfo->uiOverlayLighten ? 2 : 1, pclImage, siImageX, siImageY,
                             siFrame + pclKindInfo->siOverlayFrame, mirror);
    }
    return 1;
}

// Called for each step that does not end the flight. Unlike the start and hit smokes it passes on
// the bullet's direction code.
void cltBulletClient::EmitTrailSmoke(SI32 imageCode) {
    if (siTrailSmoke == 0) return;
    if (cltSmokeManager* smoke = Smoke()) smoke->SetSmoke(static_cast<SI16>(siTrailSmoke), siX, siY, pclMap, imageCode, 0);
}

void cltBulletClient::EmitHitSmoke() {
    if (pclKindInfo->siHitSmoke == 0) return;
    if (cltSmokeManager* smoke = Smoke())
        smoke->SetSmoke(static_cast<SI16>(pclKindInfo->siHitSmoke), siX, siY, pclMap, 0,
                        pclKindInfo->siHitSmokeFollowUp);
}

void cltBulletClient::PlayHitSound() {
    if (pclKindInfo->siHitSound && pclClient) pclClient->PlaySoundEffect(pclKindInfo->siHitSound, siStartTileX, siStartTileY);
}

// ---- the manager ----

cltBulletManager::cltBulletManager(SI32 programMode) : m_siProgramMode(programMode) {
    // the manager makes its program's bullets: the server's strike, the others show
    const bool server = programMode == PROGRAMMODE_SERVER;
    for (auto& bullet : m_pclBullet) {
        if (server)
            bullet = std::make_unique<cltBulletServer>();
        else
            bullet = std::make_unique<cltBulletClient>();
    }
    BuildKindTable();
}

// Releases the images through g_Graphics, which therefore has to outlive the manager.
cltBulletManager::~cltBulletManager() {
    for (cltBulletKindInfo& kind : m_clKind) {
        if (kind.clSpr.IsLoaded()) g_Graphics.FreeSpr(&kind.clSpr);
        if (kind.clLightSpr.IsLoaded()) g_Graphics.FreeSpr(&kind.clLightSpr);
    }
}

// Fills the kind records from the constant tables. Images are not loaded here but at a kind's
// first shot, by InitKind.
void cltBulletManager::BuildKindTable() {
    auto sound = [](const char* name) -> SI32 {
        if (!name || !pclClient) return 0;
        char full[96];
        std::snprintf(full, sizeof full, "SOUND_EFFECT_%s", name);
        return pclClient->GetUniqueFromHash(full);
    };
    for (const sBulletRow& r : kBulletRows) {
        cltBulletKindInfo& k = m_clKind[r.kind];
        k.siStride = r.stride;
        CopyStringN(k.szFileName, r.file, sizeof k.szFileName);
        CopyStringN(k.szLightFileName, r.lightFile, sizeof k.szLightFileName);
        k.siFirstFrame = 0;
        k.siFrames = r.frames;
        k.siDirection = r.direction;
        k.siDrawMode = r.mode;
        k.siLightDrawMode = r.lightMode;
        k.siAttackType = r.attack;
        k.siPathFlags = r.path;
        k.siStartSmoke = r.startSmoke;
        k.siTrailSmoke = r.trailSmoke;
        k.siHitSmoke = r.hitSmoke;
        k.siHitSmokeFollowUp = r.hitFollowUp;
        k.siFireSound = sound(r.fireSound);
        k.siHitSound = sound(r.hitSound);
    }
    // Has to come with the nonzero lighten mark, which makes Draw use mode 2 for the overlay
    // instead of the plain mode 1.
    for (const sOverlayRow& r : kOverlayRows) {
        m_clKind[r.kind].siOverlayFrame = r.offset;
        m_clKind[r.kind].uiOverlayLighten = 1;
    }
    for (const sOffsetRow& r : kOffsetRows)
        for (SI32 i = 0; i < 5; ++i) m_clKind[r.kind].clOffset[i] = r.offset[i];
    // Kind 81 has 6 frames and kind 82 has 5, so after three launch frames they loop over three
    // and two.
    m_clKind[81].siLaunchFrames = 3;
    m_clKind[82].siLaunchFrames = 3;
}

// Loads a kind's images at its first use; once loaded they are shared by later bullets of the
// kind. A failure does not stop the shot: the bullet flies without that picture.
void cltBulletManager::InitKind(cltBulletKindInfo& kind) {
    // a failed image is tried by every later bullet of the kind: each failure in the log, the box
    // once per file
    auto load = [this](const char* name, CSprFile& spr, bool& shown, bool light) {
        // Leaves when there is no name, when the image is already there, or when loading it now
        // succeeds; what follows handles failure only.
        if (!name[0] || spr.IsLoaded() || g_Graphics.LoadSpr(name, &spr)) return;
        // only the client keeps the error log and shows the box
        if (m_siProgramMode != PROGRAMMODE_CLIENT) return;
        if (pclClient)
            if (cltLog* log = MainManager<cltLog>())
                log->Write("Config\\MsgBoxError.log", light ? "LightFile:%s" : "fdad98j:%s", name);
        if (shown) return;
        if (light)
            ReportError("cltBulletKindInfo::Init()", "LightFile:%s", name);
        else
            ReportError("cltBulletKindInfo::Init()", "fdad98j:%s", name);
        // Several kinds can share one file, as 16, 17, 35, 48 and 49 do, so the mark is set on
        // each record that uses the name for either image. Case is ignored in the comparison.
        for (cltBulletKindInfo& k : m_clKind) {
            if (strcasecmp(k.szFileName, name) == 0) k.bFailureShown = true;
            if (strcasecmp(k.szLightFileName, name) == 0) k.bLightFailureShown = true;
        }
    };
    load(kind.szFileName, kind.clSpr, kind.bFailureShown, false);
    load(kind.szLightFileName, kind.clLightSpr, kind.bLightFailureShown, true);
}

// Returns null outside the table. The pointer leads into the manager's own array and is valid only
// as long as the manager.
const cltBulletKindInfo* cltBulletManager::GetKindInfo(SI32 kind) const {
    return kind >= 0 && kind < MAX_BULLET_KIND ? &m_clKind[kind] : nullptr;
}

SI32 cltBulletManager::GetUsedCount() const {
    SI32 n = 0;
    for (SI32 word : m_siSlot) n += word != 0;
    return n;
}

// Launches a bullet and returns its slot, or 0 if nothing was launched. The slot is claimed only
// at the end, so an early return leaves it free.
SI32 cltBulletManager::SetBullet(cltMapCommon* map, SI32 kind, SI32 magicKind, SI32 shooterId, SI32 power,
                                 SI32 tileX, SI32 tileY, SI32 pixelX, SI32 pixelY, const sDamageInfo& target,
                                 SI32 toPixelX, SI32 toPixelY) {
    // outside the table would read past it; kind 0 is free in the slot word, so nothing would fly
    if (kind < 1 || kind >= MAX_BULLET_KIND || !map) return 0;
    // The search starts at 1 because 0 is the failure result; slot 0 is never given out. If it
    // reaches MAX_BULLET_NUMBER, the slots are used up and the shot is dropped.
    SI32 slot = 1;
    while (slot < MAX_BULLET_NUMBER && m_siSlot[slot] != 0) ++slot;
    if (slot == MAX_BULLET_NUMBER) return 0;
    const SI32 tx = target.clShort3.siSecond, ty = target.clShort3.siThird;
    if (!map->IsInMap(tx, ty)) {
        // the server logs a target off the map; the client drops it quietly
        if (m_siProgramMode == PROGRAMMODE_SERVER && pclClient)
            LogErrorLine("SetBullet()12 map:%d x:%d y:%d", map->GetMapIndex(), tx, ty);
        return 0;
    }
    if (!map->IsInMap(tileX, tileY)) return 0;
    cltBulletKindInfo& info = m_clKind[kind];
    // Must come before Set, whose Start takes over only images that are loaded.
    InitKind(info);
    m_pclBullet[slot]->Set(this, map, &info, kind, magicKind, shooterId, power, tileX, tileY, pixelX, pixelY, target,
                           toPixelX, toPixelY);
    // Marks the slot as used, and from here on Action and Draw include it. The kind is at least 1,
    // so the word cannot be taken for a free one.
    m_siSlot[slot] = kind;
    return slot;
}

// Moves the bullets in flight by one step. One that reports its end loses its slot at once, so a
// later SetBullet may reuse the object.
void cltBulletManager::Action() {
    for (SI32 slot = 0; slot < MAX_BULLET_NUMBER; ++slot)
        if (m_siSlot[slot] != 0 && !m_pclBullet[slot]->Action()) m_siSlot[slot] = 0;
}

void cltBulletManager::Draw() {
    for (SI32 slot = 0; slot < MAX_BULLET_NUMBER; ++slot)
        if (m_siSlot[slot] != 0) m_pclBullet[slot]->Draw();
}

// Drops the bullets in flight without smoke, sound or damage, since Hit is not called. The objects
// stay allocated for the next shots.
void cltBulletManager::ClearAll() {
    for (SI32& word : m_siSlot) word = 0;
}
