// The quest guidance for beginners: the blinking hint over the menu bar that points at the dialog the
// going quest asks for, and the arrow over the player's head toward the place where it is done.
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/DirectionCodes.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ClientCore.h"
#include "common/systems/cltQuestManager.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"

namespace {

// Turns the condition kind and parameter in the character's quest record into two pointers on the
// screen. GetQuestHintPlace puts a blinking sprite near the menu bar, and GetQuestGuideTarget
// finds a map tile from which DrawQuestGuide derives the arrow's direction. Both begin with
// GuideRow, so neither gives a result unless the record is at stage 20. The hint's blinking is
// computed from the clock alone, while the arrow keeps its blink state in the manager between
// calls.
constexpr SI32 kGuideStage = 20;
constexpr SI32 kHintImage = 127;
constexpr SI32 kArrowImage = 198;
constexpr UI32 kHintFrameMs = 200;
constexpr UI32 kArrowBlinkMs = 300;
constexpr SI32 kHintLowLine = 350;
constexpr SI32 kHintAbove = 91;
constexpr SI32 kHintBelow = 25;
constexpr SI32 kArrowLeft = 35;
constexpr SI32 kArrowUp = 160;
constexpr SI32 kWorldMap = 0;
constexpr SI32 kBeginnerMap = 158;
constexpr SI32 kLevelGateMap = 108;

// The condition kinds the guidance knows.
enum : SI32 {
    COND_BONUSZERO = 1,
    COND_KILLMON = 3,
    COND_OPENCHARSTATUS = 5,
    COND_LEVEL = 6,
    COND_FULLLIFE = 7,
    COND_SELLNPC = 11,
    COND_BANK = 13,
    COND_GOMAP = 19,
    COND_GETQUEST = 20,
    COND_STRUCTUREOPEN = 23,
    COND_ITEMINFODLG = 24,
    COND_SELLSWORDNPC = 25,
    COND_SENDITEMBYPOST = 48,
};
constexpr SI32 kStructureStep = 3;  // the arrow points at the tile in front of the building

struct sGuideRow {
    SI32 siKind;
    SI32 siPara1;
};

// The player's going quest row of the type at the guidance stage.
bool GuideRow(SI32 charId, SI32 type, sGuideRow& row) {
    if (type < 0 || type >= MAX_QUEST_TYPE) return false;
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* c = chars && chars->IsValidCharId(charId) ? chars->GetChar(charId) : nullptr;
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (!person) return false;
    const cltQuestRecord& r = person->clQuestInfo.clQuest[type];
    if (r.siValue[0] != kGuideStage) return false;
    row.siKind = r.siValue[1];
    row.siPara1 = r.siValue[2];
    return true;
}

// Writes x and y only on success, so a caller can try one gate after another with the same
// variables.
bool GateTile(SI32 fromMap, SI32 toMap, SI32& x, SI32& y) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    sGateInfo gate;
    if (!gates || !gates->FindGateByMaps(fromMap, toMap, &gate)) return false;
    x = gate.siX;
    y = gate.siY;
    return true;
}

bool CharOfKindTile(SI32 kind, SI32& x, SI32& y) {
    cltCharManager* chars = MainManager<cltCharManager>();
    // An id of 0 stands for no character, and a kind of 0 or less is turned away before the
    // lookup.
    const SI32 id = chars && kind > 0 ? chars->CharIdFromKind(kind) : 0;
    const cltCharCommon* c = id ? chars->GetChar(id) : nullptr;
    if (!c) return false;
    x = c->GetX();
    y = c->GetY();
    return true;
}

SI32 Kind(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

// The site of the village's structure of the rank type, in front of it.
bool StructureTile(SI32 village, SI32 rankType, SI32& x, SI32& y) {
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const SI32 unique = kinds ? kinds->FindUniqueByRankType(rankType) : 0;
    if (!villages || unique == 0 || !villages->FindStructureSite(village, unique, x, y)) return false;
    // The shift applies to both axes: a site at 40, 52 gives the tile 43, 55.
    x += kStructureStep;
    y += kStructureStep;
    return true;
}

}  // namespace

// Each result is the first of a pair of frames, so the caller can add 0 or 1 to blink. The codes
// 5, 20 and 80 are the sums 1+4, 4+16 and 16+64, and a code not listed uses the pair 0 and 1.
SI32 QuestArrowFrameBase(SI32 direction) {
    switch (direction) {
        case 1: return 2;
        case 4: return 6;
        case 5: return 4;
        case 16: return 10;
        case 20: return 8;
        case 64: return 14;
        case 80: return 12;
        default: return 0;
    }
}

// The outputs may be used only when the result is true.
bool cltQuestManager::GetQuestHintPlace(UI32 clock, SI32& x, SI32& y, SI32& frame) const {
    sGuideRow row{};
    if (!GuideRow(siCharId, siCurQuestType, row)) return false;
    SI32 dialog = 0, offset = 0;
    switch (row.siKind) {
        case COND_BONUSZERO:
        case COND_OPENCHARSTATUS: dialog = 92, offset = 40; break;
        case COND_FULLLIFE: dialog = 197, offset = 280; break;
        case COND_ITEMINFODLG: dialog = 227, offset = 370; break;
        default: return false;
    }
    cltClientCore& core = MainService<cltClientCore>();
    // The hint goes away once the dialog it points at is open, and it is shown only with the large
    // screen setting.
    if (core.IsDialogOpen(dialog) || !g_clClientSettings.bLargeScreen || !pclClient) return false;
    SI32 barX = 0, barY = 0;
    core.GetMenuBarPos(barX, barY);
    x = barX + pclClient->GetMapOriginX() + offset;
    y = barY + pclClient->GetMapOriginY();
    // Clock values 0 to 199 give frame 0, 200 to 399 give 1, and 400 starts again at 0.
    frame = static_cast<SI32>((clock / kHintFrameMs) % 2);
    // A bar low on the screen gets the hint above it with frames 0 and 1, so y 500 becomes 409. A
    // higher bar gets it below with frames 2 and 3, so y 100 becomes 125.
    if (y > kHintLowLine) {
        y -= kHintAbove;
    } else {
        y += kHintBelow;
        frame += 2;
    }
    return true;
}

void cltQuestManager::DrawQuestHint() {
    SI32 x = 0, y = 0, frame = 0;
    if (!pclClient || !GetQuestHintPlace(pclClient->CurrentClock, x, y, frame)) return;
    CSprFile* spr = MainService<cltClientCore>().GetGlobalSpr(kHintImage);
    if (!spr) return;
    // The sprite is checked before the lock, so no early return can leave the back buffer locked.
    if (!g_GraphicsDevice.LockBackBuffer()) return;
    g_Graphics.PutSpr(spr, x, y, frame, false);
    g_GraphicsDevice.UnlockBackBuffer();
}

// The target is a tile on the character's present map: where the goal lies elsewhere, it is the
// gate or village that leads there. Callers should read x and y only when the result is true.
bool cltQuestManager::GetQuestGuideTarget(SI32& x, SI32& y) const {
    sGuideRow row{};
    if (!GuideRow(siCharId, siCurQuestType, row)) return false;
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* me = chars && chars->IsValidCharId(siCharId) ? chars->GetChar(siCharId) : nullptr;
    if (!me) return false;
    const SI32 map = me->GetMapIndex();
    const cltMapManager* maps = MainManager<cltMapManager>();
    // a map's village comes from the map table: the client holds the map object of its own map only
    auto villageOf = [maps](SI32 mapIndex) {
        const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
        return info ? info->siVillageUnique : 0;
    };
    const SI32 village = villageOf(map);
    const bool villageMap = village > 0;
    switch (row.siKind) {
        case COND_KILLMON:
        case COND_GOMAP:
            if (row.siKind == COND_GOMAP && map == kWorldMap) {
                // the main field's gate that the maps behind it are guided by, else one straight to the map
                const SI32 gateValue = maps ? maps->GetParentMap(row.siPara1) : 0;
                if (gateValue > 0 && GateTile(kWorldMap, gateValue, x, y)) return true;
                if (GateTile(kWorldMap, row.siPara1, x, y)) return true;
                const cltVillageManager* villages = MainManager<cltVillageManager>();
                const SI32 target = villageOf(row.siPara1);
                // With no gate found by either lookup, the position of the target map's village is
                // used, provided that map has one.
                const cltVillageInfo* v = villages && target > 0 ? villages->GetVillage(target) : nullptr;
                if (!v) return false;
                x = v->siPosX;
                y = v->siPosY;
                return true;
            }
            // COND_GOMAP on map 0 has already returned above. What is left for both kinds is the
            // way out of map 158, and a kill condition counts only for the raccoon kind.
            if (row.siKind == COND_KILLMON && row.siPara1 != Kind("KIND_RACCOON")) return false;
            if (map != kBeginnerMap || !GateTile(kBeginnerMap, kWorldMap, x, y)) return false;
            // The arrow aims two tiles short of the gate on both axes: a gate at 30, 40 gives 28,
            // 38.
            x -= 2;
            y -= 2;
            return true;
        case COND_LEVEL: return map == kWorldMap && GateTile(kWorldMap, kLevelGateMap, x, y);
        case COND_SELLNPC:
        case COND_SELLSWORDNPC:
            if (map != kBeginnerMap && !villageMap) return false;
            // The sword condition looks for one fixed merchant kind and ignores the record's
            // parameter; the other takes the kind from that parameter.
            return CharOfKindTile(row.siKind == COND_SELLSWORDNPC ? Kind("KIND_CHINAMERCHANT") : row.siPara1, x, y);
        case COND_GETQUEST: return map == kBeginnerMap && CharOfKindTile(row.siPara1, x, y);
        case COND_BANK:
        case COND_STRUCTUREOPEN:
        case COND_SENDITEMBYPOST: {
            const SI32 rankType = row.siKind == COND_BANK            ? RANKTYPE_BANK
                                  : row.siKind == COND_STRUCTUREOPEN ? RANKTYPE_MARKET
                                                                     : RANKTYPE_POSTOFFICE;
            if (map == kWorldMap) {
                // no record keeps the structures' places on the world map
                NotBuilt("cltVillageManager world-map structure position field (missing)");
                return false;
            }
            return villageMap && StructureTile(village, rankType, x, y);
        }
        default: return false;
    }
}

// The parameters are the drawing position and are passed through unchanged. The direction comes
// from map tiles instead, from the character's tile to the target's.
void cltQuestManager::DrawQuestGuide(SI32 x, SI32 y) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* me = chars && chars->IsValidCharId(siCharId) ? chars->GetChar(siCharId) : nullptr;
    SI32 tx = 0, ty = 0;
    if (!me || !GetQuestGuideTarget(tx, ty)) return;
    DrawQuestArrow(x, y, GetDirection8(me->GetX(), me->GetY(), tx, ty));
}

// The blink flips when more than 300 ms have passed since the last flip, and at most once per call
// however long the gap was. Direction 20 has base 8, so the frame alternates between 8 and 9. A
// position of 400, 300 puts the sprite at 365, 140.
void cltQuestManager::StepQuestArrow(SI32 x, SI32 y, SI32 direction, UI32 clock, SI32& px, SI32& py, SI32& frame) {
    if (clock - uiArrowClock > kArrowBlinkMs) {
        siArrowBlink ^= 1;
        uiArrowClock = clock;
    }
    px = x - kArrowLeft;
    py = y - kArrowUp;
    frame = QuestArrowFrameBase(direction) + siArrowBlink;
}

void cltQuestManager::DrawQuestArrow(SI32 x, SI32 y, SI32 direction) {
    SI32 px = 0, py = 0, frame = 0;
    // The blink state advances even when the arrow's sprite is not available. Without a client the
    // clock counts as 0.
    StepQuestArrow(x, y, direction, pclClient ? pclClient->CurrentClock : 0, px, py, frame);
    if (CSprFile* spr = MainService<cltClientCore>().GetGlobalSpr(kArrowImage)) g_Graphics.PutSpr(spr, px, py, frame, false);
}
