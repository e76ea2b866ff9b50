// How one client character is drawn on the locked surface in a frame: the early tests, the body's
// place, the shadow, the body (animation data or the composed hero) and the marks, effects and status
// images over and under it.
#include <algorithm>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/CharEffects.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/services/ClientCore.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/MagicEffects.h"
#include "common/services/PartyQueries.h"
#include "graphics/CGraphics.h"
#include "graphics/DrawCharName.h"

namespace {

// Each value picks one drawing call in Put. Alpha is the only one that reads the level, and Shade
// is the only one that drops the mirror flag.
enum class Blend { Normal, Lighten, Half, Screen, Multiply, Add, Alpha, Bright, Shade };

constexpr SI32 kImportantKind = 253;
constexpr SI32 kTitleMantle = 18510;
// Milliseconds since the countdown began, both ends excluded. The frame is e / 1000 - 1, so 1001
// gives frame 0 and 6999 gives frame 5; a wider window would ask for frames outside 0 to 5.
constexpr SI32 kPVPShowFrom = 1000;
constexpr SI32 kPVPShowTo = 7000;
constexpr SI32 kPVPResultShow = 5000;
constexpr SI32 kHealShow = 1200;
// The row is the shown value minus 1 and the column is the clock's second modulo 10, so a row runs
// through its ten pictures in ten seconds.
constexpr SI32 kEmoticonFrames[2][10] = {{57, 106, 107, 112, 113, 57, 58, 245, 246, 106},
                                         {21, 22, 28, 29, 35, 36, 49, 50, 84, 85}};
constexpr SI32 kNewYearWeapons[] = {97, 172, 372, 272, 468, 568};
constexpr const char* kNewYearEvent = "NewYearEvent";
constexpr const char* kBestGuildMarkFile = "gimg/BestGuildMark.SPR";

// Clock and frame counter read as 0 while there is no client object, so the helpers built on them
// need no test of their own.
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }
// |now / n|, the clock taken as signed.
SI32 NowBy(SI32 n) { return std::abs(static_cast<SI32>(Now()) / n); }
UI32 Frame() { return pclClient ? pclClient->uiFrame : 0; }
const cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }
// An empty slot (unique 0) or a missing item manager gives type 0, which matches none of the type
// tests in Draw.
SI32 ItemType(SI32 unique) { return unique != 0 && Items() ? Items()->GetItemType(unique) : 0; }
SI32 FramesOf(const CSprFile* s) { return s ? s->GetFrameNum() : 0; }
// A missing or empty sprite gives frame 0, which keeps the modulo from dividing by zero.
SI32 FrameMod(SI32 v, const CSprFile* s) { return FramesOf(s) > 0 ? v % FramesOf(s) : 0; }

// A null sprite is skipped here, so callers may pass a GlobalSpr result straight in. The level
// matters for Blend::Alpha alone.
void Put(const CSprFile* s, SI32 x, SI32 y, SI32 frame, bool mirror, Blend blend, SI32 level = 16) {
    if (!s) return;
    CGraphics& g = g_Graphics;
    switch (blend) {
        case Blend::Normal: g.PutSpr(s, x, y, frame, mirror); break;
        case Blend::Lighten: g.PutSprLighten(s, x, y, frame, mirror); break;
        case Blend::Half: g.PutSprHalf(s, x, y, frame, mirror); break;
        case Blend::Screen: g.PutSprScreen(s, x, y, frame, mirror); break;
        case Blend::Multiply: g.PutSprMultiply(s, x, y, frame, mirror); break;
        case Blend::Add: g.PutSprAdd(s, x, y, frame, mirror); break;
        case Blend::Alpha: g.PutSprAlpha(s, x, y, level, frame, mirror); break;
        case Blend::Bright: g.PutSprColorTable(s, x, y, 0, frame, mirror); break;
        case Blend::Shade: g.PutSprShade(s, x, y, frame); break;
    }
}

// Centred at (x, y).
void Centred(const CSprFile* s, SI32 x, SI32 y, SI32 frame, Blend blend, bool mirror = false, SI32 level = 16) {
    if (s) Put(s, x - s->GetXSize() / 2, y - s->GetYSize() / 2, frame, mirror, blend, level);
}
// Horizontally centred on x with its top at y.
void Top(const CSprFile* s, SI32 x, SI32 y, SI32 frame, Blend blend, bool mirror = false) {
    if (s) Put(s, x - s->GetXSize() / 2, y, frame, mirror, blend);
}

// Turns the blend number of a character or an animation into a drawing call. Numbers other than 2
// to 7 draw normally; Bright and Shade cannot be reached this way and are chosen by the code
// itself.
Blend BodyBlend(SI32 mode) {
    switch (mode) {
        case 2: return Blend::Lighten;
        case 3: return Blend::Half;
        case 4: return Blend::Screen;
        case 5: return Blend::Multiply;
        case 6: return Blend::Add;
        case 7: return Blend::Alpha;
        default: return Blend::Normal;
    }
}

// A level outside 0 to 16 falls back to 16, the same value Put takes by default.
SI32 AlphaLevel(SI32 level) { return level >= 0 && level <= 16 ? level : 16; }

}  // namespace

// A character without person info counts as state 0, so no GM mark is drawn for it and it is not
// hidden.
SI32 cltCharClient::GMStateOf(const cltCharCommon* c) {
    return c && c->GetPersonInfo() ? c->GetPersonInfo()->clBI.uiValue215 : 0;
}

// -1 stands for no rank mark; Draw tests for a number of 0 or more.
SI32 cltCharClient::RankMarkNumberOf(const cltKindInfo* kind) { return kind ? kind->siLayout[1] : -1; }

// Vertical offset shared by the marks over the head, negative being up. Riding and sitting cancel
// out if both hold: -20 + 20 = 0.
SI32 cltCharClient::MarkShift() const {
    SI32 shift = 0;
    if (IsRiding()) shift -= 20;
    if (GetCurrentOrder() == ORDER_SIT) shift += 20;
    return shift;
}

// ---- place and image ----

void cltCharClient::CalcDrawPos() {
    // The tile position stays at 0, 0 when the map is not a cltMapClient, leaving only the
    // character's own offsets.
    SI32 sx = 0, sy = 0;
    if (const auto* map = dynamic_cast<const cltMapClient*>(pclMap)) map->TileToScreen(GetX(), GetY(), sx, sy);
    const cltKindInfo* kind = GetDrawKind();
    // A composed hero uses a fixed 320 by 240 canvas, hence the 160 for half its width. Other
    // kinds take their size from their animation.
    if (kind && kind->IsAtb(ATB_HERO)) {
        siImageWidth = 320;
        siImageHeight = 240;
        siDrawX = siMoveDrawX + sx - 160;
    } else {
        // Has to come before the next line, which halves siImageWidth to centre the picture on the
        // tile.
        MeasureFirstAnimation(kind);
        siDrawX = siMoveDrawX + sx - siImageWidth / 2;
    }
    // The image is hung by its lower edge, and the hit box bottom pushes it down. With sy 300, a
    // bottom of 20, height 240 and no other offsets, siDrawY is 300 + 20 - 240 = 80.
    siDrawY = (kind ? kind->GetHitBoxBottom() : 0) + siBobOffset + siMoveDrawY + sy - siImageHeight;
}

// Picks the body picture again only after uiDirectionChanged was set, and keeps the result in
// members that DrawBody reads each frame. Code that changes what the picture depends on must set
// that flag, or the old picture stays.
void cltCharClient::UpdateDrawImg() {
    if (!uiDirectionChanged) return;
    // Cleared before the kind is looked up, so a request made while there is no kind is used up
    // without a new picture.
    uiDirectionChanged = 0;
    const cltKindInfo* kind = GetDrawKind();
    if (!kind) return;
    const SI32 state[3] = {siStepValue[0], siStepValue[1], siStepValue[2]};
    cltCharDrawImage out;
    auto& animations = const_cast<cltCharAnimationManager&>(kind->clCharAniManager);
    // When no picture can be decided the function returns here, and image, frame and mirror keep
    // their former values together.
    if (!animations.DecideDrawImg(siAnimation, siDirection, clAni.siAniStep, state, static_cast<UI32>(NowBy(1)), &out))
        return;
    pclBodyImage = out.pclImage;
    siBodyFrame = out.siFrame;
    uiMirror = out.bMirror ? 1 : 0;
    siLightFrame = out.siLightFrame;
    siSecondAni = out.siSecondAni;
    siSecondFrame = out.siSecondFrame;
}

// ---- Draw ----

bool cltCharClient::Draw() {
    // 1. the early tests
    const cltCharCommon* player = pclCM ? pclCM->GetChar(1) : nullptr;
    // The tests down to the frame stamp leave uiLastDrawnFrame alone, so a character refused by
    // one of them can still be drawn later in the same frame.
    if (IsPlayer() && MainService<cltClientCore>().IsHideOwnChar()) return false;
    // GM state 2 hides a character from others, while the player's own character is still drawn.
    if (!IsPlayer() && GMStateOf(this) == 2) return false;
    // A led horse vanishes along with an owner in GM state 2. Owner 0 means none, and owner 1 is
    // the player, whose own character is not hidden by that state.
    if (siLedHorseOwner != 0 && siLedHorseOwner != 1 && pclCM && pclCM->IsValidCharId(siLedHorseOwner) &&
        GMStateOf(pclCM->GetChar(siLedHorseOwner)) == 2)
        return false;
    if (!pclClient || !MainManager<cltMapManager>() || MainManager<cltMapManager>()->GetCurrentMapIndex() != GetMapIndex())
        return false;
    if (siVisible == 0) return false;
    // A character is drawn at most once in a frame; a second call gets false. The stamp is set
    // before the dying test below, so a refusal there also holds for the rest of the frame.
    if (uiLastDrawnFrame == Frame()) return false;
    uiLastDrawnFrame = Frame();
    if (siAnimation == ANITYPE_DYING && (clStatus.uiFlagWord & 0x200000u) && (clStatus.siStatus & 16)) return false;

    // 2.
    CalcDrawPos();
    const cltKindInfo* kind = GetDrawKind();
    const UI32 now = Now();
    // These four lines are taken once, after CalcDrawPos has placed the image. They keep their
    // values to the end of Draw even when DrawHero moves siDrawY, while steps that read siDrawY
    // directly see the moved place.
    const SI32 cx = GetCentreX();
    const SI32 foot = GetFootLine();
    const SI32 head = GetHeadLine();
    const SI32 halfHead = GetHalfHeadLine();
    const bool person = IsPersonCharUnique(siCharUnique);
    const SI32 gm = GMStateOf(this);

    // 3. set-item auras
    if (Switch(Switch_Set_Item_Add) && Items()) {
        // siSetItem holds two entries for each slot, so slots 1 and 2 are read at indices 0 and 2.
        // Image 0 of a set goes here, under the body; images 1 and 2 are added by DrawBody or
        // DrawHero over it.
        for (SI32 slot = 1; slot <= 2; ++slot) {
            if (siSetItem[(slot - 1) * 2] == 0) continue;
            const SI32 image = Items()->GetSetItemImage(siID, slot, 0);
            if (image < 0) continue;
            const CSprFile* aura = GlobalSpr(image);
            // The aura is put twice, once stepped by the frame counter and once by the clock, so
            // the two layers drift against each other. Adding siID keeps neighbouring characters
            // out of step.
            Centred(aura, cx, halfHead + 33, static_cast<SI32>(((Frame() + siID) / 3) % 30), Blend::Screen);
            Centred(aura, cx, halfHead + 33, static_cast<SI32>(((siID + NowBy(50)) / 3) % 30), Blend::Screen);
        }
    }

    // 4. shadow
    if (!kind || kind->bNoFootImage != 1) {
        // The shadow size follows the visible body and not the whole image: a 320 pixel image at
        // 15 percent gives 48, which selects frame 1. From 50 up it is frame 0, below 40 frame 2.
        const SI32 bodyWidth = siImageWidth * siBodyWidthPercent / 100;
        Centred(GlobalSpr(0), cx, foot, bodyWidth >= 50 ? 0 : bodyWidth >= 40 ? 1 : 2, Blend::Shade);
    }

    // 5. defence or attack raised
    const bool defenceUp = clParam.siTimedDefenceBonus >= 1;
    const bool attackUp = clParam.siTimedAttackBonus >= 1;
    if (defenceUp || attackUp) {
        // The sprite holds three runs of 13 frames: attack from 0, defence from 13, both from 26.
        // A frame lasts 200 ms, so with both raised the frames go from 26 to 38 in 2.6 seconds.
        const SI32 base = defenceUp && attackUp ? 26 : defenceUp ? 13 : 0;
        Centred(GlobalSpr(45), cx, foot, base + static_cast<SI32>((now / 200) % 13), Blend::Normal);
    }

    // 6.
    if (pclEffects) pclEffects->DrawBossMark(cx, foot);

    // 7. title helmet
    bool rankDrawn = false;
    const SI32 helmet = GetShownItem(11, SHOWN_HELMET);
    const SI32 helmetType = ItemType(helmet);
    // The helmet's rank mark is remembered in rankDrawn because it takes the place of the best
    // guild mark further down.
    if (helmet == RANKMARK_HELMET_ITEM || (helmetType >= 4 && helmetType <= 7)) {
        DrawRankMark();
        rankDrawn = true;
    }

    // 8. and 9. marks of persons
    if (person) {
        // Only the first matching branch runs: master grade, then best guild, then GM state. If
        // the rank mark is already drawn, the best guild branch fails and the GM states are still
        // tested.
        if (clState.siMasterGrade != 0) {
            Centred(GlobalSpr(89), cx, halfHead + 33, ((siID + NowBy(50)) / 3) % 30, Blend::Screen);
            DrawMasterMark(clState.siMasterGrade);
        } else if (clState.uiBestGuild == 1 && !rankDrawn) {
            DrawBestGuildMark();
        } else if (gm == 5) {
            DrawGMMark();
            DrawKingEffect();
        } else if (gm == 1) {
            DrawGMMark();
        }
        // Stands outside the chain above, so the mantle's glow can appear together with any of
        // those marks. It lies 10 pixels lower than the master glow.
        if (GetShownItem(9, SHOWN_MANTLE) == kTitleMantle)
            Centred(GlobalSpr(89), cx, halfHead + 43, ((siID + NowBy(50)) / 3) % 30, Blend::Screen);
    }

    // 10.
    if (ItemType(GetShownItem(12, SHOWN_ARMOUR)) == 2) DrawKingEffect();

    // 11.
    if (pclEffects) pclEffects->DrawHeartAndCushion(cx, foot);

    // 12.
    if (clIdentity.uiIdentity == 2) {
        DrawRankMark();
        DrawGodEffect();
    } else if (clIdentity.uiIdentity == IDENTITY_SUMMON) {
        DrawRankMark();
    }

    // 13. the body
    if (kind && kind->IsAtb(ATB_HERO)) DrawHero();
    else DrawBody();

    // 14. to 16.
    if (uiDisguise == 1 && !IsSleeping() && clState.uiSynchro == 1) DrawSynchroEffect();
    // The test for 0 below keeps a lookup that yields no kind from matching a character whose own
    // kind is 0.
    const SI32 bearTang = pclClient->GetUniqueFromHash("KIND_SUPERBEARTANG");
    if (bearTang != 0 && GetKind() == bearTang) DrawGachaSummonEffect();
    if (pclEffects) pclEffects->DrawFourLeafAndPet(cx, head, foot, false);

    // 17. status bytes
    if (clState.uiNoFirstAttack) Top(GlobalSpr(51), cx, head - 20, NowBy(200) % 12, Blend::Lighten);
    if (clState.uiNoIceAttack) Top(GlobalSpr(68), cx, head - 20, NowBy(150) % 20, Blend::Normal);
    if (clState.uiRoulette) Top(GlobalSpr(262), cx, head - 20, NowBy(80) % 12, Blend::Normal);
    if (clState.uiElixir) {
        // The picture is mirrored for directions 4, 16, 20 and 80; the others use it as stored.
        const bool mirror = siDirection == 4 || siDirection == 16 || siDirection == 20 || siDirection == 80;
        Top(GlobalSpr(299), cx, head - 70, NowBy(80) % 10, Blend::Screen, mirror);
    }

    // 18. field PK
    if (clState.siFieldPK > 0 && player) {
        // The place tested is the player's, not this character's. The mark shows over others while
        // the player stands on a cell with bit 0x200, on map 0 or 380 only.
        const cltMapCommon* map = player->GetMap();
        const SI32 m = player->GetMapIndex();
        if ((m == 0 || m == 380) && map && (map->GetCollisionWord(player->GetX(), player->GetY()) & 0x200))
            Top(GlobalSpr(297), cx, head - 30 - (IsRiding() ? 20 : 0), 0, Blend::Normal);
    }

    // 19. PVP countdown
    if (clState.uiPVPCountdown) {
        // The unsigned difference is read as signed, so it stays right when the clock wraps, and a
        // start that lies ahead of the clock gives a negative value that draws nothing.
        const SI32 e = static_cast<SI32>(now - clState.uiPVPStartClock);
        if (e > kPVPShowFrom && e < kPVPShowTo)
            Top(GlobalSpr(284), cx, head - (IsRiding() ? 50 : 0), e / 1000 - 1, Blend::Normal);
    }

    // 20. PVP result
    if (clState.uiPVPResult[0] || clState.uiPVPResult[1] || clState.uiPVPResult[2]) {
        // The three results share one clock and one place, each with its own frame. Once the time
        // is over the flags are cleared, so this block is not entered again until a new result is
        // set.
        const SI32 e = static_cast<SI32>(now - clState.uiPVPResultClock);
        if (e >= 0 && e < kPVPResultShow) {
            for (SI32 i = 0; i < 3; ++i)
                if (clState.uiPVPResult[i])
                    Top(GlobalSpr(294), cx, head - 50 - (IsRiding() ? 50 : 0), i, Blend::Normal);
        } else if (e > kPVPResultShow) {
            clState.uiPVPResult[0] = clState.uiPVPResult[1] = clState.uiPVPResult[2] = 0;
            clState.uiPVPResultClock = 0;
        }
    }

    // 21. emoticon of the display record
    const SI32 shown = pclDisplay ? static_cast<SI16>(pclDisplay->siValue[0]) : 0;
    // Only the low 16 bits of the record's value are looked at, and just 1 and 2 have a row in the
    // frame table.
    if (shown == 1 || shown == 2) {
        SI32 y = head - 30;
        // Makes room for other pictures over the head. Buffs 12 and 5 lift the emoticon by 20 and
        // take precedence over the 50 for the countdown; the two are not added.
        if (pclCI && (pclCI->clBI.clBufInfo.IsHave(12) || pclCI->clBI.clBufInfo.IsHave(5))) y -= 20;
        else if (clState.uiPVPCountdown) y -= 50;
        Top(GlobalSpr(185), cx, y, kEmoticonFrames[shown - 1][(now / 1000) % 10], Blend::Normal);
    }

    // 22.
    if (RankMarkNumberOf(pclKindInfo) >= 0) DrawRankMark();

    // 23. quest NPC
    if (player && player->GetOwnKindInfo() && player->GetOwnKindInfo()->IsAtb(ATB_HERO) && MainManager<cltSystemNPCManager>()) {
        sSystemNPCInfo npc;
        // The mark needs a hero as the player and an NPC with a quest type from 1 to
        // MAX_QUEST_TYPE - 1 whose quests are not all cleared. State 0 draws nothing in
        // DrawQuestNpcMark, yet the NPC's place is still noted.
        if (MainManager<cltSystemNPCManager>()->FindByKind(GetKind(), &npc) && npc.siQuestType > 0 &&
            npc.siQuestType < MAX_QUEST_TYPE && player->GetPersonInfo() &&
            !MainService<cltQuestQueries>().IsAllClear(player->GetPersonInfo()->clQuestInfo, npc.siQuestType)) {
            DrawQuestNpcMark(GetQuestNpcState(npc.siQuestType, npc.siValue8));
            MainService<cltClientCore>().NoteSeenNpc(GetKind(), GetMapIndex(), GetX(), GetY());
        }
    }

    // 24. party member
    if (pclPartyMark && MainService<cltPartyQueries>().IsMyPartyMember(siCharUnique)) {
        const CSprFile* mark = GlobalSpr(57);
        if (mark) {
            // A seated character is lower on the screen, so the mark sits 12 pixels above the foot
            // line instead of 30.
            const SI32 y = GetCurrentOrder() == ORDER_SIT ? foot - 12 : foot - 30;
            pclPartyMark->DrawAt(mark, cx - mark->GetXSize() / 2, y - mark->GetYSize() / 2);
        }
    }

    // 25. healed
    const SI32 healed = std::abs(static_cast<SI32>(now - uiHealClock));
    // Twelve frames of 100 ms each: 450 ms after the heal shows frame 4, and the last is frame 11.
    if (healed < kHealShow) Centred(GlobalSpr(53), cx, halfHead, healed / 100, Blend::Add);

    // 26. the burning castle
    const SI32 castle = pclClient->GetUniqueFromHash("KIND_CASTLE");
    const SI32 home = pclCI ? pclCI->clBI.siHomeVillage : 0;
    // The fires need a castle kind, the first world setting switched on, and a home village that
    // is at war.
    if (castle != 0 && GetKind() == castle && pclClient->uiWorldSetting[0] && pclCM && pclCM->IsValidCharId(siID) &&
        MainManager<cltVillageManager>() && MainManager<cltVillageManager>()->IsAtWar(home)) {
        // The fires add up as life falls, since each threshold is tested on its own. At 35 percent
        // of the maximum the first three burn (below 80, 60 and 40 percent) and the fourth does
        // not.
        const double L = clParam.GetMaxLife();
        const double l = GetLife();
        const SI32 step = NowBy(100);
        if (l < 0.8 * L) Top(GlobalSpr(50), cx, siDrawY - 40, FrameMod(step, GlobalSpr(50)), Blend::Lighten);
        if (l < 0.6 * L) Top(GlobalSpr(49), cx + 100, siDrawY - 200, FrameMod(step, GlobalSpr(49)), Blend::Lighten);
        if (l < 0.4 * L) Top(GlobalSpr(48), cx + 80, siDrawY - 250, FrameMod(step, GlobalSpr(48)), Blend::Lighten);
        if (l < 0.2 * L) Top(GlobalSpr(47), cx + 210, siDrawY - 260, FrameMod(step, GlobalSpr(47)), Blend::Lighten);
    }

    // 27. status flags
    const SI32 flags = clStatus.siStatus;
    const SI32 step50 = NowBy(50);
    // Draws one status picture when its bit is set. Several bits can be set at once, and the later
    // calls then lie over the earlier ones. frameZero holds the first frame instead of running
    // through the sprite.
    auto status = [&](SI32 bit, SI32 image, Blend blend, SI32 y, bool frameZero = false) {
        if (!(flags & bit)) return;
        const CSprFile* spr = GlobalSpr(image);
        Centred(spr, cx, y, frameZero ? 0 : FrameMod(step50, spr), blend);
    };
    status(1, 1, Blend::Screen, foot - 30);
    status(2, 62, Blend::Add, foot, true);
    status(512, 112, Blend::Screen, foot - 50);
    status(4, 80, Blend::Screen, head);
    status(8, 81, Blend::Add, head);
    // Not drawn through the helper because the place depends on the sprite's own height, which
    // must be known first.
    if (flags & 64) {
        const CSprFile* spr = GlobalSpr(82);
        if (spr) Centred(spr, cx, head - spr->GetYSize() / 3, FrameMod(step50, spr), Blend::Add);
    }
    if (flags & 128) Top(GlobalSpr(83), cx, head, FrameMod(step50, GlobalSpr(83)), Blend::Half);
    status(256, 105, Blend::Screen, foot - 50);

    // 28. drain
    if (clState.uiDrain) {
        const CSprFile* drain = GlobalSpr(63);
        // The sprite is split into five equal runs, one for each direction that is not mirrored.
        // With 50 frames m is 10, so direction 5 with the counter at 3 shows 3 + 20 = frame 23.
        const SI32 m = FramesOf(drain) / 5;
        SI32 frame = 0;
        bool mirror = false;
        switch (siDirection) {
            case 1: frame = clState.siDrainCounter + m; break;
            case 4: frame = clState.siDrainCounter + 3 * m; break;
            case 5: frame = clState.siDrainCounter + 2 * m; break;
            // Directions 16, 64 and 80 reuse the runs of 4, 1 and 5 mirrored, which is how five
            // runs serve eight directions.
            case 16: frame = clState.siDrainCounter + 3 * m; mirror = true; break;
            case 20: frame = clState.siDrainCounter + 4 * m; break;
            case 64: frame = clState.siDrainCounter + m; mirror = true; break;
            case 65: frame = clState.siDrainCounter; break;
            case 80: frame = clState.siDrainCounter + 2 * m; mirror = true; break;
            default: frame = 0; break;
        }
        Centred(drain, cx, foot - 30, frame, Blend::Add, mirror);
        // The counter moves once for each drawn frame, not by the clock, and the effect ends
        // itself after one run. With no sprite m is 0, so it ends at the first pass.
        if (++clState.siDrainCounter >= m) {
            clState.siDrainCounter = 0;
            clState.uiDrain = 0;
        }
    }

    // 29. effect objects
    if (pclEffects) pclEffects->DrawWarp(cx, halfHead - 65);
    // Order decides what covers what: the hit effect lies under the pictures of DrawOver, and the
    // critical effect comes after both.
    if (pclHitEffect) pclHitEffect->DrawAt(cx, halfHead);
    if (pclEffects) pclEffects->DrawOver(cx, head, GetKind());
    if (pclCriticalEffect) pclCriticalEffect->DrawAt(cx, halfHead);

    // 30. claim mark
    bool playerSummon = false;
    // A living character that is not a summon gets the mark itself. For a summon the shown mark is
    // not drawn; it only asks for a life bar, and only if the summon belongs to the player.
    if (pclJimMark) {
        if (GetLife() >= 1 && clIdentity.uiIdentity != IDENTITY_SUMMON) pclJimMark->DrawAt(cx, head);
        else if (pclJimMark->IsShown() && clIdentity.uiIdentity == IDENTITY_SUMMON)
            playerSummon = player && siCharUnique == player->GetChildSummonUnique();
    }

    // 31. inspection boxes
    const SI32 inspected = MainService<cltClientCore>().GetInspectedCharUnique();
    // The test for 0 keeps characters without a unique from matching when nothing is inspected.
    if (siCharUnique != 0 && siCharUnique == inspected) {
        g_Graphics.DrawBox(siDrawX, siDrawY, siDrawX + siImageWidth - 1, siDrawY + siImageHeight - 1, 10);
        // The first box is the whole image, the second the body between head and foot line. The
        // body is centred in the image: 320 wide at 50 percent leaves (320 - 160) / 2 = 80 on each
        // side.
        const SI32 bodyWidth = siImageWidth * siBodyWidthPercent / 100;
        const SI32 left = siDrawX + (siImageWidth - bodyWidth) / 2;
        g_Graphics.DrawBox(left, head, left + bodyWidth, foot, 20);
    }

    // 32. to 34. the life bar
    const SI32 identity = clIdentity.uiIdentity;
    // A claimer of 0 means nobody, and must not match a player whose unique is 0.
    const bool claimedByPlayer = player && clClaim.siClaimer != 0 && clClaim.siClaimer == player->GetCharUnique();
    // Any one reason is enough: the kind's attribute, the player's own summon, a living non-person
    // character the player has claimed, or one of the listed identities.
    const bool lifeBar = (kind && kind->IsAtb(ATB_NOJJIM)) || playerSummon ||
                         (GetLife() > 0 && siCharUnique >= MAX_PERSON_NUMBER && siCharUnique < MAX_CHAR_UNIQUE &&
                          claimedByPlayer) ||
                         identity == 1 || identity == 2 || identity == 3 || identity == 5 || identity == 9;
    if (IsPlayer()) MainService<cltQuestQueries>().DrawQuestGuide(cx + 3, foot + 145);
    // Life above 0 is needed whatever the reason, and ATB_NOHEALTHBAR overrules all of them.
    if (lifeBar && GetLife() > 0 && !(kind && kind->IsAtb(ATB_NOHEALTHBAR))) DrawLifeBar();

    // 35.
    MainService<cltMagicEffects>().DrawState(*this, cx, head);
    return true;
}

// ---- the body ----

bool cltCharClient::DrawBody() {
    // Must come first, because it may replace pclBodyImage and the frames that everything below
    // uses.
    UpdateDrawImg();
    const cltCharCommon* player = pclCM ? pclCM->GetChar(1) : nullptr;
    // This kind may not go without its picture: a missing or empty image stops the body unless the
    // player has GM level 100 or more.
    if (GetKind() == kImportantKind &&
        (!pclBodyImage || pclBodyImage->GetXSize() < 1 || pclBodyImage->GetYSize() < 1) &&
        (!player || player->GetGMLevel() < 100)) {
        // only the game client quits over it; the map editor goes on without the image
        if (pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT) {
            ReportError("Error", "Can't Read Important file!!");
            MainService<cltClientCore>().RequestQuit(Now() + 1000);
        }
        return false;
    }

    const cltKindInfo* kind = GetDrawKind();
    const cltCharAnimation* animation = kind ? kind->clCharAniManager.GetAnimation(siAnimation) : nullptr;
    SI32 mode = siBlendMode;
    // A blend set on the animation overrides the character's own; 0 means the animation has none.
    if (animation && animation->siBlendMode != 0) mode = animation->siBlendMode;
    const Blend blend = BodyBlend(mode);
    const SI32 alpha = AlphaLevel(siAlphaLevel);
    // Blinking takes precedence over the flash: while uiBlink is set, even counts are bright and
    // odd ones plain, whatever uiFlash says.
    const bool bright = uiBlink ? siBlinkCounter % 2 == 0 : uiFlash != 0;
    const bool mirror = uiMirror != 0;

    // The important kind is drawn with fixed level 14, so neither flash nor blend mode changes it.
    // For the others brightness replaces the blend mode for that frame.
    if (GetKind() == kImportantKind) Put(pclBodyImage, siDrawX, siDrawY, siBodyFrame, mirror, Blend::Alpha, 14);
    else if (bright) Put(pclBodyImage, siDrawX, siDrawY, siBodyFrame, mirror, Blend::Bright);
    else Put(pclBodyImage, siDrawX, siDrawY, siBodyFrame, mirror, blend, alpha);
    // The light is another frame of the same sprite laid exactly over the body; a negative number
    // means there is none.
    if (siLightFrame >= 0) Put(pclBodyImage, siDrawX, siDrawY, siLightFrame, mirror, Blend::Lighten);

    // the second animation over the body
    if (siSecondAni > 0 && kind && kind->clCharAniManager.GetAnimation(siSecondAni)) {
        auto& animations = const_cast<cltCharAnimationManager&>(kind->clCharAniManager);
        const SI32 state[3] = {siStepValue[0], siStepValue[1], siStepValue[2]};
        cltCharDrawImage second;
        // The result goes into a local record, so the body's own image and frame members stay as
        // UpdateDrawImg left them.
        if (animations.DecideDrawImg(siSecondAni, siDirection, clAni.siAniStep, state, static_cast<UI32>(NowBy(1)),
                                     &second, false) &&
            second.pclImage) {
            SI32 frame = second.siFrame;
            // For an animation with directions, the frame chosen along with the body wins over the
            // one just decided; a negative number leaves the latter in place.
            if (siSecondFrame >= 0 && animations.IsDirectional(siSecondAni)) frame = siSecondFrame;
            const cltCharAnimation* own = animations.GetAnimation(siSecondAni);
            const Blend secondBlend = BodyBlend(own->siBlendMode != 0 ? own->siBlendMode : siBlendMode);
            SI32 ix = 0, iy = 0;
            animations.GetShadowIndentXY(siSecondAni, &ix, &iy);
            // Centred on the body and then moved back by the animation's indents, which stay 0 if
            // the call sets nothing.
            const SI32 x = GetCentreX() - second.pclImage->GetXSize() / 2 - ix;
            const SI32 y = siDrawY + siImageHeight / 2 - second.pclImage->GetYSize() / 2 - iy;
            Put(second.pclImage, x, y, frame, second.bMirror, secondBlend, AlphaLevel(own->siAlpha));
            if (second.siLightFrame >= 0) Put(second.pclImage, x, y, second.siLightFrame, second.bMirror, Blend::Lighten);
        }
    }

    // set-item effects
    if (Switch(Switch_Set_Item_Add) && kind && Items()) {
        const SI32 halfHead = GetHalfHeadLine();
        for (SI32 slot = 1; slot <= 2; ++slot) {
            if (siSetItem[(slot - 1) * 2] == 0) continue;
            // Image 0 of the set was already drawn under the body by Draw; these two lie over it,
            // again in one layer by frame count and one by clock.
            for (SI32 which = 1; which <= 2; ++which) {
                const SI32 number = Items()->GetSetItemImage(siID, slot, which);
                if (number < 0) continue;
                const CSprFile* image = GlobalSpr(number);
                Centred(image, GetCentreX(), halfHead + 33, static_cast<SI32>(((siID + Frame()) / 3) % 30), Blend::Screen);
                Centred(image, GetCentreX(), halfHead + 33, ((siID + NowBy(50)) / 3) % 30, Blend::Screen);
            }
        }
    }
    return true;
}

// Packs a part's colour into one number: the element in the two lowest bits, then three bits for
// each enchant type. Element 1, type 7 and grade 8 give 2 | (32 << 1) = 66.
SI32 cltCharClient::GetEnchantColor(SI32 element, SI32 type, SI32 grade, SI32 flag) {
    SI32 color = 0;
    if (element == 1) color = 2;
    else if (element == 2) color = 1;
    else if (element == 7 && IsEventTimeAtLocalTime(kNewYearEvent))
        color = pclClient && pclClient->IsWhereServiceArea(4) && flag == 1 ? 1 : 2;
    // Grades 0 and 1 show the element colour alone.
    if (grade < 2) return color;
    // Grades 2 to 6 are band 0, 7 to 9 band 1, and 10 and up band 2. The band shifts the type's
    // lowest bit, so type 3 gives 4, 8 or 16.
    const SI32 band = grade <= 6 ? 0 : grade <= 9 ? 1 : 2;
    switch (type) {
        case 1: color += 2048 << band; break;
        case 3: color |= 4 << band; break;
        case 7: color |= 32 << band; break;
        case 5: color += 256 << band; break;
        default: break;
    }
    return color;
}

// Converts the direction bits to the hero image's numbers 0 to 7. Diagonals are the sum of their
// neighbours, as 5 is 1 + 4. Direction 65 has no case of its own and gets 0, as does any unknown
// value.
SI32 cltCharClient::GetHeroDirection(SI32 direction) {
    switch (direction) {
        case 1: return 1;
        case 5: return 2;
        case 4: return 3;
        case 20: return 4;
        case 16: return 5;
        case 80: return 6;
        case 64: return 7;
        default: return 0;
    }
}

// Collects all that the hero image needs without changing the character. DrawHero must adjust
// siDrawY before calling it, since the place is copied into the result here.
sHeroDrawArgs cltCharClient::GetHeroDrawArgs() const {
    sHeroDrawArgs args;
    if (!pclCI) return args;
    const cltItem* items = pclCI->clCharItem.clItem;
    const bool newYear = IsEventTimeAtLocalTime(kNewYearEvent);

    // 1. the colour codes of the four visible parts
    auto colour = [&](const cltItem& item, UI32 word, bool newYearWeapon, bool newYearAtb, SI32 flag) {
        // Bits 22 to 24 of the item's durability word hold its element. If they are 0, the element
        // comes from the shown equipment word instead.
        SI32 element = static_cast<SI32>((item.uiDurabilityWord >> 22) & 0x7u);
        if (element == 0) element = sShownEquipWords::Element(word);
        SI32 type = sShownEquipWords::Type(word);
        SI32 grade = sShownEquipWords::Grade(word);
        // An enchant on the item itself replaces type and grade from the shown word, as long as
        // the item is known and has an enchant type.
        if (item.siUnique != 0 && Items() && Items()->HasItemInfo(item.siUnique) && item.uiEnchantType != 0) {
            type = item.uiEnchantType;
            grade = item.siEnchantLevel;
        }
        // During the event the listed weapons take element 7, which GetEnchantColor turns into an
        // event colour. A weapon that already has element 6 keeps it.
        if (newYear && newYearWeapon && element != 6 &&
            std::find(std::begin(kNewYearWeapons), std::end(kNewYearWeapons), item.siUnique) != std::end(kNewYearWeapons))
            element = 7;
        if (newYear && newYearAtb && item.siUnique != 0 && Items() && Items()->IsItemInfoAtb(item.siUnique, 32))
            element = 7;
        return GetEnchantColor(element, type, grade, flag);
    };
    // Returns the chosen slot if it holds an item, otherwise its partner, which may be empty too.
    // The range test guards the array index.
    auto shownSlot = [&](SI32 choice, SI32 other) -> const cltItem& {
        if (choice >= 0 && choice < MAX_ITEM_PER_PERSON && items[choice].siUnique != 0) return items[choice];
        return items[other];
    };
    const SI32 areaFlag = pclClient && pclClient->IsWhereServiceArea(4) ? 1 : 0;
    // Helmet and armour each have two slots, 0 with 11 and 1 with 12, and siEquipSlot says which
    // is preferred. The weapon has 8 or 2 with no fallback to the other.
    const SI32 helmetChoice = siEquipSlot[2] == 0 ? 0 : 11;
    const SI32 armourChoice = siEquipSlot[1] == 1 ? 1 : 12;
    args.siColour[0] = colour(items[siEquipSlot[0] == 8 ? 8 : 2], clShown.uiWord[SHOWN_WEAPON], true, false, 0);
    args.siColour[1] = colour(shownSlot(helmetChoice, helmetChoice == 11 ? 0 : 11), clShown.uiWord[SHOWN_HELMET],
                              false, true, areaFlag);
    args.siColour[2] = colour(shownSlot(armourChoice, armourChoice == 12 ? 1 : 12), clShown.uiWord[SHOWN_ARMOUR],
                              false, true, areaFlag);
    args.siColour[3] = colour(items[9], clShown.uiWord[SHOWN_MANTLE], false, false, 0);

    // 2. and 4. the horse
    const bool riding = IsRiding();
    const cltHorse* horse = pclCI->clHorseInfo.GetCurrentHorse();
    if (riding && horse && horse->siPartsInUse > 0 && pclClient && MainManager<cltHorseManager>()) {
        cltDate today;
        today.MakeFromWord(pclClient->uiGameDate);
        // The end day itself no longer counts as premium, because the comparison is strict.
        args.uiPremium = today.GetDateVary() < MainManager<cltHorseManager>()->GetPremiumEndDay(horse) ? 1 : 0;
    }
    // Horse values are passed on only while riding; on foot the fields keep their defaults even if
    // the character owns a horse.
    if (riding && horse) {
        for (SI32 i = 0; i < 3; ++i) args.siHorseValue[i] = horse->clPart[i].siItemUnique;
        args.siHorseType = horse->siHorseType;
    }
    args.siAction = siAnimationRow;
    args.siDirection = static_cast<SI8>(GetHeroDirection(siDirection));
    args.siFrame = static_cast<SI16>(clAni.siAniStep);
    args.siX = static_cast<SI16>(siDrawX);
    args.siY = static_cast<SI16>(siDrawY);
    return args;
}

bool cltCharClient::DrawHero() {
    if (!pclCI) return false;
    // 3. a rider of horse type 17 sits lower; the rest of Draw uses the changed place
    const cltHorse* horse = pclCI->clHorseInfo.GetCurrentHorse();
    // Done before the arguments are gathered so that the hero is drawn at the lowered place.
    // CalcDrawPos sets siDrawY anew at the next draw, so the 13 pixels do not add up.
    if (IsRiding() && horse && horse->siHorseType == 17) siDrawY += 13;

    // 5.
    const sHeroDrawArgs a = GetHeroDrawArgs();
    if (pclHeroImage)
        pclHeroImage->Draw(a.siAction, a.siDirection, a.siFrame, a.siX, a.siY, a.siColour[0], a.siColour[1],
                           a.siColour[2], a.siColour[3], a.uiPremium, a.siHorseValue[0], a.siHorseValue[1],
                           a.siHorseValue[2], a.siHorseType);

    // 6. and 7.
    if ((siAnimationRow == 9 || siAnimationRow == 19) && clAni.siAniStep > 10) uiSpecialPose = 0;
    // A seated hero is complete without the set-item effects below.
    if (GetCurrentOrder() == ORDER_SIT) return true;

    // 8. set-item effects
    auto effects = [&](const CSprFile* first, const CSprFile* second) {
        // The counter stays within 1 and the frame count, and the modulo brings it back to 0 when
        // drawing. With 8 frames a counter of 8 shows frame 0 and becomes 1.
        if (first && FramesOf(first) > 0) {
            Put(first, siDrawX + 105, siDrawY + 150, siSetItemCounter[0] % FramesOf(first), false, Blend::Screen);
            siSetItemCounter[0] = siSetItemCounter[0] % FramesOf(first) + 1;
        }
        if (second && FramesOf(second) > 0) {
            // Steps on even frames only, so this effect runs at half the speed of the first.
            if (Frame() % 2 == 0) siSetItemCounter[1] = siSetItemCounter[1] % FramesOf(second) + 1;
            Put(second, siDrawX + 100, siDrawY + 80, siSetItemCounter[1], false, Blend::Screen);
        }
    };
    // With the switch on, the item manager names the pictures for each slot. With it off, only the
    // first set number counts, and just 1 and 5 to 8 have pictures.
    if (Switch(Switch_Set_Item_Add)) {
        // an image number below 0 is none
        auto image = [this](SI32 slot, SI32 which) {
            const SI32 number = Items()->GetSetItemImage(siID, slot, which);
            return number < 0 ? nullptr : GlobalSpr(number);
        };
        for (SI32 slot = 1; slot <= 2 && Items(); ++slot)
            if (siSetItem[(slot - 1) * 2] != 0) effects(image(slot, 1), image(slot, 2));
    } else {
        const SI32 set = siSetItem[0];
        if (set == 1) effects(GlobalSpr(277), GlobalSpr(278));
        else if (set >= 5 && set <= 8) effects(GlobalSpr(275), GlobalSpr(282));
    }
    return true;
}

// ---- marks over the head ----

void cltCharClient::DrawMasterMark(SI32 grade) {
    if (grade <= 0) return;
    // Frames follow the grade less one, so grade 3 shows frame 2; grades 54 and 55 have their own
    // frames 14 and 27.
    const SI32 frame = grade == 54 ? 14 : grade == 55 ? 27 : grade - 1;
    Centred(GlobalSpr(97), GetCentreX(), GetHeadLine() - 10 + MarkShift(), frame, Blend::Normal);
}

void cltCharClient::DrawGMMark() {
    const SI32 gm = GMStateOf(this);
    // Other states draw nothing, so the function can be called without testing the state first.
    if (gm != 1 && gm != 5) return;
    Centred(GlobalSpr(132), GetCentreX(), GetHeadLine() - 10 + MarkShift(), 0, Blend::Normal);
}

void cltCharClient::DrawBestGuildMark() {
    // one attempt for the program's life; a file that cannot be read is reported once
    static CSprFile mark;
    // The sprite and this flag are shared by all characters, so the first one that needs the mark
    // loads it for the rest.
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!g_Graphics.LoadSpr(kBestGuildMarkFile, &mark))
            ReportError("BestGuildMark.SPR", "%s", "\xC6\xC4\xC0\xCF\xBF\xAD\xB1\xE2\x20\xBD\xC7\xC6\xD0");
    }
    if (mark.IsLoaded())
        Centred(&mark, GetCentreX(), GetHeadLine() - 10 + MarkShift(), 0, Blend::Alpha, false, 13);
}

void cltCharClient::DrawKingEffect() {
    // A picture lasts 150 ms (50 times 3), so the 15 of them repeat every 2.25 seconds. The lower
    // bound of 0 keeps the frame from going negative.
    Centred(GlobalSpr(58), GetCentreX(), GetHalfHeadLine() + 38, (std::max(NowBy(1) / 50, 0) / 3) % 15, Blend::Screen);
}

void cltCharClient::DrawGodEffect() {
    Centred(GlobalSpr(59), GetCentreX(), GetHalfHeadLine(), (std::max(NowBy(1) / 50, 0) / 3) % 50, Blend::Screen);
}

void cltCharClient::DrawSynchroEffect() {
    Centred(GlobalSpr(250), GetCentreX(), GetHalfHeadLine() + 22, (std::max(NowBy(1) / 50, 0) / 3) % 15, Blend::Screen);
}

void cltCharClient::DrawGachaSummonEffect() {
    // Divides by 2 where the other effects divide by 3, so a picture lasts 100 ms and the 20 of
    // them repeat every 2 seconds.
    Centred(GlobalSpr(265), GetCentreX(), GetHalfHeadLine(), (std::max(NowBy(1) / 50, 0) / 2) % 20, Blend::Screen);
}

void cltCharClient::DrawQuestNpcMark(SI32 state) {
    if (state < 1 || state > 3) return;
    // Each state has its own run of ten frames: state 1 uses 0 to 9, state 2 10 to 19, state 3 20
    // to 29.
    Centred(GlobalSpr(126), GetCentreX(), GetHeadLine() - 52, NowBy(80) % 10 + 10 * state - 10, Blend::Screen);
}

// Gives the state for DrawQuestNpcMark: 0 for no mark, 1 when no quest of this type is current, 2
// while one is running, and 3 when its clear condition is met. It judges the player's quests, not
// those of this character.
SI32 cltCharClient::GetQuestNpcState(SI32 questType, SI32 entryMode) const {
    cltCharClient* player = Player();
    cltPersonInfo* person = player ? player->GetPersonInfo() : nullptr;
    if (!person || questType < 0 || questType >= MAX_QUEST_TYPE) return 0;
    const cltQuestRecord& record = person->clQuestInfo.clQuest[questType];
    cltQuestQueries& quests = MainService<cltQuestQueries>();
    // With entry mode 3 the NPC shows no mark until the quest record check passes, and this comes
    // before the case of no current quest.
    if (entryMode == 3 && !quests.CheckQuestRecord(1, questType))
        return 0;
    const SI32 unique = record.siCurQuestUnique;
    if (unique == 0) return 1;
    cltQuestClearCond cond;
    SI32 recordType = 0;
    if (!quests.GetQuestClearCond(*person, questType, unique, cond, recordType)) return 0;
    // In entry mode 2, a condition of kind 71 keeps the mark away until the quest counts as
    // cleared.
    if (entryMode == 2 && cond.siKind == 71 && !player->IsQuestCleared(unique)) return 0;
    return player->IsQuestClearCond(questType, &cond) ? 3 : 2;
}

void cltCharClient::DrawLifeBar() {
    // The bar is as wide as the visible body and centred in the image, like the body box drawn for
    // an inspected character.
    const SI32 w = siBodyWidthPercent * siImageWidth / 100;
    const SI32 x = siDrawX + (siImageWidth - w) / 2;
    const SI32 y = GetHeadLine();
    g_Graphics.DrawBox(x, y - 1, x + w + 1, y + 3, 255);
    const SI32 maximum = clParam.GetMaxLife();
    // Leaves an empty frame and avoids a division by zero below.
    if (maximum <= 0) return;
    // The product is taken in 64 bits because width times life can exceed 32. A width of 50 with
    // life 30 of 100 fills 15 pixels; life above the maximum is held at the full width.
    const SI32 f = static_cast<SI32>(std::min<SI64>(static_cast<SI64>(w) * GetLife() / maximum, w));
    g_Graphics.FillBox(x + 1, y, x + f, y + 2, 20);
    if (x + f + 1 < x + w) g_Graphics.FillBox(x + f + 1, y, x + w, y + 2, 243);
}

// ---- balloon and bar ----

void cltCharClient::DrawHeadChat() {
    const cltKindInfo* kind = GetDrawKind();
    const SI32 foot = kind ? kind->GetHitBoxBottom() : 0;
    SI32 y;
    if (uiDisguise == 1) {
        y = siDrawY + siImageHeight - siImageHeight * siBodyHeightPercent / 100 - foot;
    } else {
        y = siDrawY + siImageHeight - siImageHeight * siBodyWidthPercent / 100 - foot - 20;
        if (IsRiding()) y -= 20;
    }
    // A seated character's head is lower, so the balloon comes down by the same 20 that MarkShift
    // uses.
    if (GetCurrentOrder() == ORDER_SIT) y += 20;
    clHeadChat.Draw(GetCentreX(), y);
}

void cltCharClient::DrawName() {
    if (pclNameTag) pclNameTag->Draw(GetCentreX(), GetFootLine());
}

void cltCharClient::DrawMakeItemBar(CSurface16* surface, SI32 x, SI32 y) {
    if (!uiMakeItemBar || !surface) return;
    // Seconds, and at least 1, because the cell count below divides by it.
    const SI32 t = std::max<SI32>(static_cast<SI32>(uiMakeItemDuration / 1000), 1);
    const SI32 e = std::abs(static_cast<SI32>(Now() - uiMakeItemStart)) / 1000;
    CGraphicsDevice& device = g_Graphics.Device();
    // From here the surface is locked, and the unlock at the end is the only one; a return added
    // in between would leave it locked.
    if (!device.LockSurface(surface)) return;
    SI32 left = MainService<cltClientCore>().GetScreenMode() != 0 ? 465 : 450;
    SI32 top = 80;
    if (const CSprFile* frame = GlobalSpr(55)) {
        g_Graphics.PutSpr(frame, x + left, y + top, 0, false);
        if (const CSprFile* cell = GlobalSpr(54); cell && cell->GetXSize() > 0) {
            const SI32 w = cell->GetXSize();
            // Counts the whole cells that fit, with 3 pixels left free at each end of the frame.
            const SI32 c = (frame->GetXSize() - 6) / w;
            // Only whole cells are shown. With 10 cells of 10 pixels, 3 of 8 seconds give 300 / 8
            // = 37 pixels and so 3 cells. The minimum stops the bar at full when the elapsed time
            // exceeds the duration.
            const SI32 n = std::min<SI32>(c, static_cast<SI32>((static_cast<SI64>(c) * w * e / t) / w));
            for (SI32 i = 0; i < n; ++i) g_Graphics.PutSpr(cell, x + left + 3 + i * w, y + top + 4, 0, false);
        }
        // The numbers go to the right of the frame; without the frame sprite they start where it
        // would have been.
        left += frame->GetXSize();
        top += 3;
    }
    if (const CSprFile* digits = GlobalSpr(56)) {
        // The returned x is where the next picture goes, so the line grows with its digits:
        // elapsed seconds, picture 10, then the total.
        const SI32 end = g_Graphics.PutSprNumber(digits, x + left, y + top, 0, e);
        g_Graphics.PutSpr(digits, end, y + top, 10, false);
        g_Graphics.PutSprNumber(digits, end + digits->GetXSize(), y + top, 0, t);
    }
    device.UnlockSurface(surface);
}
