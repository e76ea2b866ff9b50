/*
 * Turns a character description into a placed character, and applies a single order on this side.
 * SetChar builds a temporary person record from the kind, adjusts its abilities, passes it to the
 * set-up overload and then fills in what needs a placed character: life, client values, equipment,
 * ride and summon records and the first order. The steps depend on that sequence, because later
 * ones read the character's own parameters and record. ApplyOrderLocally is the shorter path for a
 * character that already exists.
 */
#include "common/logic/CharPlacement.h"

#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"

// Kinds are listed by name and resolved at each placement, so the table depends on no kind
// numbers. The count in the header must match the rows: a missing row would leave a null name.
const sVitalityRange kVitalityRanges[kVitalityRangeCount] = {
    {"KIND_RACCOON_AGIT", 5, 40},          {"KIND_KINGRACCOON_AGIT", 150, 290},
    {"KIND_RACCOONLORD_AGIT", 100, 145},   {"KIND_ZORRORACCOON_AGIT", 60, 120},
    {"KIND_SANTARACCOON_AGIT", 300, 431},  {"KIND_MAGICALRACCOON_AGIT", 30, 100},
    {"KIND_RACCOONTOWER_AGIT", 350, 450},  {"KIND_MAMARACCOON_AGIT", 1150, 2000},
    {"KIND_BIGRACCOON_AGIT", 5000, 7000},  {"KIND_KEY_RACCOON", 250, 350},
    {"KIND_GMONBONUS", 625, 750},
};

namespace {

// The equipment place of the third shape.
constexpr SI32 kThirdShapeSlot = 9;

// The payload is exactly two bytes here and four in the 32-bit variant below, so the two are not
// interchangeable for a given message type.
void SendCharUnique16(cltCharCommon* c, UI16 type) {
    const SI16 unique = static_cast<SI16>(c->GetCharUnique());
    cltMsg msg(type, sizeof unique, &unique);
    c->SendNetMsg(msg);
}

void SendCharUnique32(cltCharCommon* c, UI16 type) {
    const SI32 unique = c->GetCharUnique();
    cltMsg msg(type, sizeof unique, &unique);
    c->SendNetMsg(msg);
}

// Bit 0 is the lowest; the index must stay within 0 to 31 for the shift to be defined.
bool Bit(UI32 word, SI32 bit) { return ((word >> bit) & 1u) != 0; }

// Step 9: the initial order by its kind.
void GiveInitialOrder(cltCommonLogic* main, SI32 id, const sCharOrder& order) {
    // One packed place holds both coordinates. Moving, farming and mining use the two halves, an
    // action takes only x, and fishing and sitting get the packed value whole.
    const SI32 x = OrderPlaceX(order.siPlace), y = OrderPlaceY(order.siPlace);
    const SI32 first = order.uiAutoFlag;
    const SI32 target = order.siTarget;
    // Only the two attack orders need a target. When it is not a live character they are dropped
    // without a report, and the character gets no initial order.
    const bool liveTarget = MainManager<cltCharManager>(main) && MainManager<cltCharManager>(main)->IsLiveCharId(target);
    switch (order.uiKind) {
        case ORDER_WAIT:
        case ORDER_STOP:
        case ORDER_STAND: OrderStop(id, first); break;
        case ORDER_MOVE: OrderMove(id, x, y, first); break;
        case ORDER_ATTACK:
            if (liveTarget) OrderAttack(id, target, first);
            break;
        case ORDER_ATTACK_NOFORCE:
            if (liveTarget) OrderAttackNoForce(id, target, first);
            break;
        case ORDER_DYING: OrderDying(id, first); break;
        case ORDER_STRAIGHTMOVE: OrderStraightMove(id, x, y, first); break;
        case ORDER_FARM: OrderFarm(id, x, y, first); break;
        case ORDER_MINE: OrderMine(id, x, y, first); break;
        case ORDER_FISH: OrderFish(id, order.siPlace, first); break;
        case ORDER_SIT: OrderSit(id, order.siPlace, first); break;
        case ORDER_ACTION: OrderAction(id, x, first); break;
        default: ReportError("CommonLogic-SetChar", "order:%d", static_cast<int>(order.uiKind)); break;
    }
}

}  // namespace

// Returns 0 before touching the character when an argument, a manager or the kind's record is
// missing. This form works from a description; the call in step 6 goes to the overload that takes
// the single values.
SI32 SetChar(cltCommonLogic* main, SI32 id, const sCharMakeInfo* info) {
    // 1.
    if (!main || !info || id <= 0 || !MainManager<cltCharManager>(main) || !MainManager<cltKindInfoSet>(main)) return 0;
    const SI32 kind = info->GetKind();
    if (kind >= MAX_KINDINFO_NUMBER) return 0;
    const cltKindInfo* record = MainManager<cltKindInfoSet>(main)->GetKindInfo(kind);
    if (!record) return 0;
    cltCharCommon* c = MainManager<cltCharManager>(main)->TakeChar(id);
    if (!c) return 0;

    // 2. the person record of the kind, in the thread's scratch record (17,840 bytes, made once;
    // a placement within a placement takes a record of its own)
    thread_local std::unique_ptr<cltPersonInfo> scratch;
    // The flag belongs to the thread, like the record, so placements on different threads do not
    // disturb each other.
    thread_local bool scratchInUse = false;
    std::unique_ptr<cltPersonInfo> fresh;
    cltPersonInfo* person = nullptr;
    // The outer placement still needs its record while a nested one runs, so the nested one must
    // not clear and reuse it.
    if (scratchInUse) {
        fresh = std::make_unique<cltPersonInfo>();
        person = fresh.get();
    } else {
        if (!scratch) scratch = std::make_unique<cltPersonInfo>();
        person = scratch.get();
        scratchInUse = true;
    }
    // The destructor frees the scratch record on every way out, including the early return after a
    // failed set-up. A nested call holds a record of its own, so it leaves the outer call's flag
    // alone.
    struct sScratchRelease {
        bool bHeld;
        ~sScratchRelease() {
            if (bHeld) scratchInUse = false;
        }
    } release{person == scratch.get()};
    // The scratch record still carries the previous placement's values, so it is cleared before
    // the few fields below are set.
    std::memset(static_cast<void*>(person), 0, sizeof(cltPersonInfo));
    person->clBI.SetKind(static_cast<UI16>(kind));
    person->clBI.SetX(static_cast<SI16>(info->GetX()));
    person->clBI.SetY(static_cast<SI16>(info->GetY()));
    person->clBI.SetMapIndex(static_cast<SI16>(info->GetMapIndex()));
    // the grade is the character's level (its name tag reads it); a grade of 0 counts as level 1
    person->clIP.clCommon.siLevel = static_cast<SI16>(info->uiLevel < 1 ? 1 : info->uiLevel);
    cltBasicAbility& ba = person->clIP.clCommon.clBA;
    ba.Set(record->clBA.siStr, record->clBA.siDex, record->clBA.siVit, record->clBA.siMag, record->clBA.siHnd,
           record->clBA.siLuk, record->clBA.siWis);

    // 3.
    for (const sVitalityRange& r : kVitalityRanges) {
        const SI32 k = main->GetUniqueFromHash(r.kindName);
        // A name that resolves to 0 is passed over, so it cannot match a character of kind 0.
        if (k == 0 || k != kind) continue;
        // The + 1 makes the upper bound reachable: for 5 to 40 the remainder runs from 0 to 35,
        // giving 5 to 40. The draw replaces the kind's vitality and must come before the level
        // bonus, which adds to it.
        ba.siVit = r.low + platform::GameRand() % (r.high - r.low + 1);
        break;
    }

    // 4. a monster made stronger by its level
    if (!main->IsCountrySwitch(Switch_HealthAddChange)) {
        // At level 10, strength gains 18 while dexterity and vitality gain 9 each; level 1 adds
        // nothing. Hand, luck and wisdom stay as the kind has them.
        const SI32 n = info->uiLevel;
        ba.siStr += 2 * (n - 1);
        ba.siDex += n - 1;
        // A kind without magic stays without it at every level.
        if (ba.siMag != 0) ba.siMag += n - 1;
        ba.siVit += n - 1;
    }

    // 5.
    c->KeepSetupValues(*info);

    // 6.
    const SI32 placed = SetChar(id, info->siCharUnique, info->GetValue9(), static_cast<SI32>(info->GetBits9()),
                                &info->clIdentity, person, &info->clStatus);
    if (placed == 0) return 0;
    const SI32 life = info->GetLife();
    // The maximum is read from the character after the set-up, so this cannot move ahead of it.
    // Mana has no value in the description and always starts full.
    c->SetLife(life == 0 ? c->clParam.GetMaxLife() : life);
    c->SetMana(c->clParam.GetMaxMana());
    c->SetSpawnGroup(info->uiValue14[2]);

    // 7. the client's own values and the requests about the character's state
    // (not in the editor: its characters take none of them and send nothing)
    if (main->siProgramMode == PROGRAMMODE_CLIENT) {
        // The guild and this block were never put into the temporary record, so they are written
        // straight into the character's own.
        if (cltPersonInfo* own = c->GetPersonInfo()) {
            own->clBI.clGuild = info->clGuild;
            own->clBlock68.Copy(&info->clBlock68);
        }
        const bool otherPerson = id != PLAYER_CHAR_ID && IsPersonCharUnique(info->siCharUnique);
        // another person's look: the four shown equipment words (the player's own comes with its items)
        if (otherPerson) c->SetShownEquip(info->clPacked);
        c->CopyClientValues(*info, otherPerson);
        // Each set bit in the description sends one request for this character. The first three
        // carry a 16-bit char unique, the last a 32-bit one.
        if (Bit(info->uiWord9, 19)) SendCharUnique16(c, GAMEMSG_REQUEST_HIDE_HEADCHAT);
        if (Bit(info->uiWord9, 20)) SendCharUnique16(c, kStatusRequest7000);
        if (Bit(info->uiWord10, 21)) SendCharUnique16(c, kStatusRequest6229);
        if (Bit(info->uiWord10, 18)) SendCharUnique32(c, kStatusRequest275);
    }

    // 8. the equipment shapes, the riding record and the summon record
    if (cltPersonInfo* own = c->GetPersonInfo()) {
        for (SI32 i = 0; i < PACKEDCHAR_ENTRY_COUNT; ++i) {
            const SI16 unique = info->clPacked.clEntry[i].siValue;
            // An empty entry leaves the character's item in that place untouched.
            if (unique == 0) continue;
            // The character's slot list has no place for the third shape, so entry 2 takes the
            // fixed slot and entry 3 moves down to list place 2. Entries 0 and 1 use their own
            // index.
            const SI32 slot = i == 2 ? kThirdShapeSlot : c->siEquipSlot[i == 3 ? 2 : i];
            if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) continue;
            cltItem& item = own->clCharItem.clItem[slot];
            // Init clears what the slot held before, so only the unique and a count of 1 remain
            // set.
            item.Init();
            item.siUnique = unique;
            item.siItemNum = 1;
        }
    }
    if (info->uiValue17a == 1) c->SetRideRecord(*info);
    if (info->siValue19[6] > 0) c->SetSummonRecord(*info);

    // 9.
    GiveInitialOrder(main, id, info->clOrder);
    return id;
}

// The result tells nothing about the placement: it is true even when SetChar returns 0.
bool SetCharByMakeInfo(cltCommonLogic* main, SI32 id, SI32 charUnique) {
    sCharMakeArgs args;
    args.siKind = 9;
    args.siCharUnique = charUnique;
    args.siLevel = 1;
    args.siLife = 1;
    sCharOrder stop;
    stop.Set(ORDER_WAIT, 0, 0, 0, 0, 0);
    // The arguments hold only a pointer, so the order must live until the description has been set
    // from them.
    args.pclOrder = &stop;
    sCharMakeInfo info;
    info.Set(args);
    SetChar(main, id, &info);
    return true;
}

SI32 ApplyOrderLocally(cltCommonLogic* main, const sOrder* order, SI32 id) {
    // 1.
    if (!main || !order || !MainManager<cltCharManager>(main)) return 0;
    cltCharManager* cm = MainManager<cltCharManager>(main);
    // An explicit id wins over the order's char unique, which is looked up only for id 0.
    if (id == 0) id = cm->CharIdFromUnique(order->siCharUnique);
    // 2.
    if (order->clOrder.uiKind != ORDER_REVIVE && !cm->IsValidCharId(id)) return 0;
    cltCharCommon* c = cm->GetChar(id);
    if (!c) return 0;
    // 3.
    sCharOrder given = order->clOrder;
    // The change is made in a copy because the caller's order is const and keeps its char unique.
    // Ids belong to this side's character table, so the target must be translated before the order
    // is pushed.
    given.siTarget = static_cast<SI16>(cm->CharIdFromUnique(order->clOrder.siTarget));
    c->PushOrder(given);
    return 1;
}
