// Village entrances, gates and transformation: each ends in a warp of the character.
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/records/cltPersonInfo.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/services/ServerCore.h"

namespace {

// The bit of clStatus.siValue2 that UseGate demands before it does anything. The 22 written after
// a warp is 16 + 4 + 2, so it contains this bit as well.
constexpr SI16 kGateUseBit = 4;
constexpr SI16 kAfterGateFlags = 22;
constexpr SI32 kPrisonBit = 32;
// The reason handed to SetWarp: 30 for a village entrance, 40 for a gate, 10000 for a
// transformation that stays on its own map.
constexpr SI32 kEntranceReason = 30, kGateReason = 40, kStayReason = 10000;
// Level 9 still passes a gate into map 108, level 10 is turned back.
constexpr SI32 kBeginnerMap = 108, kBeginnerMaxLevel = 9;
// Both ends belong to the range: gate values 400 to 414 ask for a held instance slot.
constexpr SI32 kInstanceGateFirst = 400, kInstanceGateLast = 414;

// The arrival place of the first gate (lowest unique) leading into the map.
bool EntryPlace(const cltGateManager& gates, SI32 mapIndex, SI32& x, SI32& y) {
    sGateInfo gate;
    // The search resumes one past the unique just seen; without the + 1 the same gate would come
    // back and the loop would not end.
    for (SI32 at = 0; gates.GetNextGate(at, &gate); at = gate.siUnique + 1) {
        if (gate.siDestMapIndex != mapIndex) continue;
        x = gate.siDestX, y = gate.siDestY;
        return true;
    }
    // x and y are untouched on failure. UseGate relies on this when it ignores the result and
    // keeps the gate's own arrival place.
    return false;
}

}  // namespace

// Looks up the field object at the cell and treats it as a village entrance or a gate. The
// refusals come first, then the claim and the fee, and the warp is set last, so a refused
// character has no warp set and keeps its gate flags.
void cltCharServer::UseGate(SI32 x, SI32 y) {
    if (!(clStatus.siValue2 & kGateUseBit) || !pclMap || !pclClient) return;
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltFieldObjectInfo* objects = MainManager<cltFieldObjectInfo>();
    const SI32 object = pclMap->GetFieldObjectAt(x, y);
    if (!maps || !maps->GetGateManager() || !objects || object == 0) return;
    const cltGateManager& gates = *maps->GetGateManager();
    const SI32 atb = objects->GetAttributes(object);
    // The cell's value is a village number on an entrance and a gate unique on a gate.
    const SI32 value = pclMap->GetFieldObjectValue(x, y);
    sWarpInfo warp;

    // This branch returns on every path, so an object with both attributes acts as an entrance.
    if (atb & FOATB_VILLAGE) {
        if (value < 1 || value >= MAX_VILLAGE_NUMBER) {
            ReportError("fdsj8jfd", "fdsn83f:%d", static_cast<int>(value));
            return;
        }
        SI32 god = 0;
        cltVillageManager* villages = MainManager<cltVillageManager>();
        // An enemy of the village's god character is kept out, but only while that character is
        // live; with no such character the entrance is open.
        if (villages && villages->GetGodChar(value, god) && pclCM && pclCM->IsLiveCharId(god) && IsEnemy(god)) return;
        const SI32 villageMap = maps->FindVillageMap(value);
        // A prisoner, a village without a map (negative index) and a level outside the map's range
        // are refused before the arrival place is sought.
        if ((clStatus.siStatus & kPrisonBit) || villageMap < 0 || !maps->IsLevelInRange(villageMap, GetLevel())) return;
        SI32 ex = 0, ey = 0;
        if (!EntryPlace(gates, villageMap, ex, ey)) return;
        warp.Set(1, villageMap, 0, 0, ex, ey, static_cast<SI16>(x), static_cast<SI16>(y));
        SetWarp(warp, kEntranceReason);
        clStatus.siValue2 = kAfterGateFlags;
        return;
    }
    if (!(atb & FOATB_GATE) || value < 1) return;

    // the gate: from the instance's own list inside an instance, else from the gate table
    const SI32 here = GetMapIndex();
    // The costs stay 0 for a gate of an instance, which makes it free below.
    SI32 dest = 0, dx = 0, dy = 0, costUnique = 0, costCount = 0;
    const SI32 mother = maps->GetMotherOfClone(here);
    if (mother > 0 || maps->IsInstanceMap(here)) {
        const cltInstantGateManager* instant = maps->GetInstantGateManager();
        // A clone has no state of its own looked up: the state, and with it the gate variant, is
        // that of its mother map.
        const cltInstanceMapState* state = maps->GetInstanceState(mother > 0 ? mother : here);
        const sInstantGateInfo* gate = instant && state ? instant->GetEntryByUnique(value, state->siGateVariant) : nullptr;
        if (!gate || gate->siObjectUnique == 0) return;
        dest = gate->siDestMapIndex, dx = gate->siDestX, dy = gate->siDestY;
    } else {
        const sGateInfo* gate = gates.GetGate(value);
        if (!gate || gate->siObjectUnique == 0) return;
        dest = gate->siDestMapIndex, dx = gate->siDestX, dy = gate->siDestY;
        costUnique = gate->siNeedItemUnique, costCount = gate->siNeedItemNum;
    }
    const SI32 level = GetLevel();
    if (uiPersonalShop[0] == 1 || uiPersonalShop[1] == 1) {
        // A character with either shop flag at 1 may move between two shop areas but not out of
        // them.
        if (maps->IsPersonalShopArea(here) && !maps->IsPersonalShopArea(dest)) return;
    }
    if (!maps->IsLevelInRange(dest, level) || level < maps->GetMinLevel(dest)) return;
    // A fee needs both an item and a count; with either at 0 the gate is free.
    const bool paid = costUnique > 0 && costCount > 0;
    if (dest == kBeginnerMap && level > kBeginnerMaxLevel) return;
    if (value >= kInstanceGateFirst && value <= kInstanceGateLast &&
        !MainService<cltServerCore>().HoldsInstanceSlot(GetId(), dest))
        return;
    // the fee is carried before an instance is claimed for a way that would not open
    if (paid && (!pclCI || pclCI->clCharItem.GetItemNum(costUnique) < costCount)) return;
    // The claim follows the refusals above because it takes the instance for this character. A
    // character already inside a clone skips it.
    if (mother <= 0 && maps->IsInstanceMap(dest) && !maps->ClaimInstance(dest, GetId())) return;
    // From such a map the first gate leading to the destination sets the arrival place; if there
    // is none, dx and dy keep the gate's values.
    if (maps->IsMapTextNumber(here)) EntryPlace(gates, dest, dx, dy);

    warp.Set(1, dest, 0, 0, dx, dy, static_cast<SI16>(x), static_cast<SI16>(y));
    // A free gate only sets the warp, while a paid one also calls WarpToMap at once, after the
    // items are gone.
    if (!paid) {
        SetWarp(warp, kGateReason);
        clStatus.siValue2 = kAfterGateFlags;
        return;
    }
    // a short inventory is refused whole
    if (!RemoveItemsByUnique(costUnique, costCount, 0)) return;
    SetWarp(warp, kGateReason);
    WarpToMap(true);
    clStatus.siValue2 = kAfterGateFlags;
}

// Switches the disguise on for a kind of 1 or more and off otherwise, then warps the character to
// the place where it already stands.
bool cltCharServer::SetTransform(SI16 kind) {
    uiDisguise = kind >= 1 ? 1 : 0;
    // Switching off clears the flag alone; the last kind stays in uiDisguiseKind.
    if (kind >= 1) uiDisguiseKind = static_cast<UI16>(kind);
    SetNeedRefresh(1);
    // The current order is stopped before the warp is set up.
    OrderStop(GetId(), 0);
    sWarpInfo warp;
    // The last two arguments are the used cell in UseGate; -1 stands there since no gate is
    // involved.
    warp.Set(1, GetMapIndex(), 1, 0, GetX(), GetY(), -1, -1);
    SetWarp(warp, kStayReason);
    WarpToMap(false);
    if (kind >= 1) {
        cltMsg msg(GAMEMSG_RESPONSE_TRANSFORM_INFO, sizeof clTransform, &clTransform);
        SendNetMsg(msg);
    }
    return true;
}
