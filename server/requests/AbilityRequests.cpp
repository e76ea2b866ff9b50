/*
 * Checks what a player asks for his abilities, skills and magic against the server's own record
 * before anything changes. Bonus points and the chosen magic change in memory at once, and the
 * points are then sent to the database as full values. Lowering or buying a skill changes no skill
 * or point here: the handler works out the cost and sends a request for the database to carry out.
 * A request that fails a check is mostly dropped without an answer, though the magic request still
 * answers with the magic in force. Purchases share a pending flag on the character, which holds
 * back a second one while the first is under way.
 */
#include "server/requests/AbilityRequests.h"

#include <algorithm>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Abilities.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0200UseBonus.h"
#include "common/protocol/SentBodies.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/HeldItems.h"
#include "server/requests/RequestConventions.h"

namespace {

// Bonus points change in memory before they are saved, so they are refused while the database runs
// more than 3 seconds behind.
constexpr UI32 kMaxDBDelayMs = 3000;
constexpr SI32 kPointBackItem = 24035, kSkillBackItem = 24040;
constexpr SI16 kUsePoint = 3;
// An ability needs at least 6 to give a point back, so a buy-back never takes it below 5.
constexpr SI32 kPointsFloor = 6;
constexpr SI32 kMaxFightLevel = 5;
constexpr SI32 kQuestMagicActive = 120;
constexpr SI32 kThrottleMs = 1000;

// Skill numbers start at 1; 0 and MAX_SKILL_NUMBER itself are refused. Numbers from a client pass
// this before they reach a table.
constexpr bool IsSkill(SI32 skill) { return skill >= 1 && skill < MAX_SKILL_NUMBER; }

// ---- bonus points ----

SI32* SpendTarget(cltBasicAbility& ba, SI32 code) {
    // The client's code picks the field, and the pointer lets the caller change it in place.
    // Unknown codes give null, which the caller must test.
    switch (code) {
        case 0: return &ba.siStr;
        case 1: return &ba.siDex;
        case 2: return &ba.siMag;
        case 3: return &ba.siVit;
        case 4: return &ba.siHnd;
        case 5: return &ba.siLuk;
        case 6: return &ba.siWis;
    }
    return nullptr;
}
// Wisdom cannot be bought back.
SI32* BuyBackTarget(cltBasicAbility& ba, SI32 code) {
    // Buy-back codes are the spending codes plus 1115, in the same order: 1118 is vitality, as 3
    // is above.
    switch (code) {
        case 1115: return &ba.siStr;
        case 1116: return &ba.siDex;
        case 1117: return &ba.siMag;
        case 1118: return &ba.siVit;
        case 1119: return &ba.siHnd;
        case 1120: return &ba.siLuk;
    }
    return nullptr;
}

// A positive amount spends bonus points on an ability, a negative one buys a single point back
// with an item, and zero does nothing.
void DoMsg_GAMEMSG_REQUEST_USEBONUS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || server->siDBDelay > kMaxDBDelayMs) return;
    cltPIPInfoCommon& ip = c->GetPersonInfo()->clIP.clCommon;
    cltBasicAbility& ba = ip.clBA;
    // The first operand is 64-bit, so the whole sum is taken in 64 bits. Spending and buying back
    // only move points between the bonus and the abilities, so the total depends on the level
    // alone: at level 10 it must be 85.
    const SI64 total = SI64{ip.siBonus} + ba.siStr + ba.siDex + ba.siVit + ba.siMag + ba.siHnd + ba.siLuk + ba.siWis;
    if (total != SI64{ip.siLevel} * 5 + 35) {
        // totals that no placing of points gives: the client is not to be trusted further
        if (NSession* session = c->GetSession()) session->Disconnect();
        return;
    }
    const auto body = MsgValue<sMsgUseBonus>(msg, kPacketHeaderSize);
    if (body.siAmount > 0) {
        SI32* value = SpendTarget(ba, body.siAbility);
        // The amount must be covered by the bonus points left; this also bounds the additions that
        // follow.
        if (ip.siBonus < body.siAmount || !value) return;
        // Without the reform switch siHnd may not pass twice the level. At level 20 the limit is
        // 40: from 38, two points are accepted and three refused.
        if (value == &ba.siHnd && !server->IsCountrySwitch(Switch_CharStatusReform) &&
            (ba.siHnd >= ip.siLevel * 2 || ba.siHnd + body.siAmount > ip.siLevel * 2))
            return;
        *value += body.siAmount;
        ip.siBonus = static_cast<SI16>(std::max(0, ip.siBonus - body.siAmount));
    } else if (body.siAmount < 0) {
        SI32* value = BuyBackTarget(ba, body.siAbility);
        sHeldItem held;
        if (!value || *value < kPointsFloor || !HoldsInTotal(*c->GetPersonInfo(), kPointBackItem, 1, &held)) return;
        // one point a request, whatever the amount; the item goes at once so that it buys one
        SendHeldItemUse(server, *c, held, kUsePoint, true);
        // One point leaves the ability and one joins the bonus, so the total tested at the top
        // still fits at the next request.
        --*value;
        ++ip.siBonus;
    } else {
        return;
    }
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    sDBRequest_SetAbility request;
    InitDBCharRequest(&request, DBMSG_REQUEST_SETABILITY, senderId);
    request.siPersonID = c->GetPersonID();
    // The database's order puts vitality before magic, while the client's codes have magic at 2
    // and vitality at 3. The values are absolute, not differences.
    const SI32 seven[7] = {ba.siStr, ba.siDex, ba.siVit, ba.siMag, ba.siHnd, ba.siLuk, ba.siWis};
    std::copy(std::begin(seven), std::end(seven), request.siAbility);
    request.siBonus = ip.siBonus;
    SendDBRequest(server, 0, &request);
    c->SetNeedRefresh(1);
}

// ---- skills ----

// The level record a fight skill's level uses: a skill of another weapon takes its parent's.
const cltWeaponSkillInfo* FightLevelRecord(const cltSkillManager& skills, const cltSkillInfo& info, SI32 level) {
    // A mixed skill without a valid parent gives null, as does a level outside 1 to 5, so callers
    // need a single test for both.
    const cltSkillInfo* table = &info;
    if (info.siSkillAtb & SKILLATB_MIXED) {
        table = IsSkill(info.siParentRef) ? skills.GetSkillInfo(info.siParentRef) : nullptr;
        if (!table) return nullptr;
    }
    return level >= 1 && level <= kMaxFightLevel ? table->GetLevelRecord(level) : nullptr;
}

// Sends the request for lowering a skill by one level or by all of them. The flag decides how it
// is paid for, and the person's skill levels are left as they are here.
void DoMsg_GAMEMSG_REQUEST_DECREASESKILL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const cltSkillManager* skills = MainManager<cltSkillManager>(server);
    const auto body = MsgValue<sMsgDecreaseSkill>(msg, kPacketHeaderSize);
    if (!c || !skills || !IsSkill(body.siSkillUnique)) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const SI32 skill = body.siSkillUnique;
    const SI32 level = GetSkillLevel(&person.clCharSkill, skill);
    const cltSkillInfo* info = skills->GetSkillInfo(skill);
    if (level < 1 || !info) return;

    sDBRequest_DecreaseSkill request;
    InitDBCharRequest(&request, DBMSG_REQUEST_DECREASESKILL, senderId);
    // Skills other than fight skills give one point for a level; a fight skill gives the points
    // listed for its present level.
    SI32 points = 1;
    if (info->siSkillType == SKILLTYPE_FIGHT) {
        const cltWeaponSkillInfo* record = FightLevelRecord(*skills, *info, level);
        if (!record) return;
        points = record->siSkillPoint;
    } else if (level == 1) {
        // a skill whose children have levels keeps its first level
        SI32 n = 0;
        // Gathers the skills whose parent is this one, stopping at four, so no more than four
        // entries of uiChild are written. A child that has a level ends the whole request.
        for (SI32 child = 1; child < MAX_SKILL_NUMBER && n < 4; ++child) {
            const cltSkillInfo* ci = skills->GetSkillInfo(child);
            if (!ci || ci->siParentRef != skill) continue;
            request.uiChild[n++] = static_cast<UI8>(child);
            if (GetSkillLevel(&person.clCharSkill, child) > 0) return;
        }
    }
    sHeldItem held;
    SI32 levels = 1;
    // Flag 1 lowers one level for one item. Flag 2 takes all levels and needs an item for each: a
    // skill at level 4 needs four and sends uiLevels 4. Flag 0 costs no item, but is open only at
    // person level 10 or 30 exactly.
    switch (body.siFlag) {
        case 1:
            if (!HoldsInTotal(person, kSkillBackItem, 1, &held)) return;
            request.siKind = 2;
            break;
        case 2:
            if (!HoldsInTotal(person, kSkillBackItem, level, &held)) return;
            levels = level;
            request.siKind = 3;
            break;
        case 0:
            if (person.clIP.GetLevel() != 10 && person.clIP.GetLevel() != 30) return;
            request.siKind = 1;
            // No item was looked up on this path, so the slot sent with the request is set by
            // hand.
            held.siSlot = 0;
            break;
        default: return;
    }
    // Only the ways that cost items count towards the item's use, by the number of levels taken.
    if (body.siFlag != 0)
        if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(kSkillBackItem, levels);
    // With this switch on, skills of these kinds are still lowered but give no points back.
    if (server->IsCountrySwitch(Switch_ManufactureRevitalize) && skills->IsSkillKindOK(skill)) points = 0;
    request.siPersonID = c->GetPersonID();
    request.siSkillUnique = skill;
    request.uiSkillUnique = static_cast<UI8>(skill);
    request.uiLevels = static_cast<UI8>(levels);
    request.uiPointsPerLevel = static_cast<UI8>(points);
    request.siItemPos = held.siSlot;
    // The item goes along as the server found it in the inventory; the free way leaves this field
    // as the request was set up.
    if (body.siFlag != 0) request.clItem = held.clItem;
    SendDBRequest(server, 2, &request);
}

void DoMsg_GAMEMSG_REQUEST_CURRENT_MAGIC(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    const SI32 kind = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltMagicManager* magics = MainManager<cltMagicManager>(server);
    const cltMagicKindInfo* kinds = magics ? magics->GetMagicKindInfo() : nullptr;
    // The range test comes before the table lookup, as the kind is taken straight from the
    // message.
    const cltMagicKindRecord* record = kinds && kind >= 1 && kind <= MAGIC_KIND_LAST ? kinds->GetRecord(kind) : nullptr;
    if (record && kinds->IsUsableWeapon(senderId, kind, c->GetAttackType())) {
        cltPersonInfo& p = *c->GetPersonInfo();
        // The total takes the worn or carried items into account besides the learned skill, and
        // must reach the kind's minimum.
        const SI32 total = GetTotalSkillLevel(&p.clCharSkill, cltMagicKindInfo::GetEffectNumber(kind), 0, 0, &p.clCharItem,
                                              c->GetCharManager(), senderId);
        if (total >= record->siMinSkillLevel) {
            // the kind's category is the class of target it is cast at
            c->SetCurrentMagic(static_cast<SI16>(kind), record->uiCategory);
            c->IncQuestPara(kQuestMagicActive);
        }
    }
    // Reached after a refusal too. The client is then told the magic that stays in force, so its
    // display agrees with the server.
    const SI32 current = c->GetCurrentMagic();
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_CURRENT_MAGIC>(current);
    c->SendNetMsg(answer);
}

// The base price times the NPC price rate: 500 at a rate of 3 gives 1500. The price shown and the
// price charged both come from here, so they agree while the rate stays the same.
SI64 FightPrice(cltServer* server, const cltWeaponSkillInfo& record) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    return record.siMoney * (items ? items->GetNPCPriceRate() : 0);
}

void DoMsg_GAMEMSG_REQUEST_WEAPONSKILLPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false, .siIntervalMs = kThrottleMs});
    const cltSkillManager* skills = MainManager<cltSkillManager>(server);
    const auto body = MsgValue<sMsgWeaponSkillLevel>(msg, kPacketHeaderSize);
    // The level is tested here because this handler reads the level record directly and not
    // through FightLevelRecord.
    if (!c || !skills || !IsSkill(body.siSkillUnique) || body.siLevel < 1 || body.siLevel > kMaxFightLevel) return;
    const cltSkillInfo* info = skills->GetSkillInfo(body.siSkillUnique);
    const cltWeaponSkillInfo* record = info ? info->GetLevelRecord(body.siLevel) : nullptr;
    if (!record) return;
    const sMsgWeaponSkillPrice answer{body.siSkillUnique, body.siLevel, FightPrice(server, *record)};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_WEAPONSKILLPRICE>(answer);
    c->SendNetMsg(out);
}

// Checks the points, the learning conditions and the payment for a fight skill's level, then
// leaves the purchase to the database. Points, money and items are not taken here.
void DoMsg_GAMEMSG_REQUEST_WEAPONSKILLUP(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false, .siIntervalMs = kThrottleMs});
    const cltSkillManager* skills = MainManager<cltSkillManager>(server);
    // A purchase still under way stops this one; otherwise both could be checked against the same
    // points and money.
    if (!c || !skills || c->bSkillPurchasePending) return;
    const auto body = MsgValue<sMsgWeaponSkillLevel>(msg, kPacketHeaderSize);
    if (!IsSkill(body.siSkillUnique) || body.siLevel < 1 || body.siLevel > kMaxFightLevel) return;
    const cltSkillInfo* info = skills->GetSkillInfo(body.siSkillUnique);
    if (!info || info->siSkillType != SKILLTYPE_FIGHT) return;
    const cltWeaponSkillInfo* record = FightLevelRecord(*skills, *info, body.siLevel);
    SI32 points = 0;
    cltPersonInfo& person = *c->GetPersonInfo();
    // A level that has no cost or a cost of zero cannot be bought, and the person's unspent skill
    // points must cover it.
    if (!record || !skills->GetSkillPointCost(body.siSkillUnique, body.siLevel, &points) || points <= 0 ||
        person.clIP.siSkillBonus < points)
        return;
    sDBRequest_BuySkill request;
    InitDBCharRequest(&request, DBMSG_REQUEST_BUYSKILL, senderId);
    // Position -1 means that no item is paid; only the mixed branch puts a slot here.
    request.siItemPos = -1;
    cltCharManager* cm = c->GetCharManager();
    if (info->siSkillAtb & SKILLATB_MIXED) {
        // a skill of another weapon is paid with an item, never with money
        if (!skills->CanLearnMixedSkill(cm, body.siSkillUnique, body.siLevel, senderId) || record->siMixedItem <= 0) return;
        cltItem needed;
        needed.InitUnique(record->siMixedItem);
        const SI32 pos = person.clCharItem.FindSameItem(&needed, false);
        // The count is tested in the one slot found, so the items must lie together in it. Slot 0
        // is treated as not found.
        if (pos <= 0 || person.clCharItem.clItem[pos].siItemNum < record->siMixedItemCount) return;
        request.clItem = person.clCharItem.clItem[pos];
        // The request names the amount to take, not the amount held: with 10 in the slot and 3
        // needed, it carries 3.
        request.clItem.siItemNum = record->siMixedItemCount;
        request.siItemPos = static_cast<SI16>(pos);
    } else {
        if (!skills->CanLearnFightSkill(cm, body.siSkillUnique, body.siLevel, senderId)) return;
        // The price is worked out again on the server; the message has no say in it.
        request.siPrice = FightPrice(server, *record);
        if (person.clIP.siMoney < request.siPrice) return;
    }
    if (c->GetPersonID() <= 0) return;
    request.siPersonID = c->GetPersonID();
    request.uiSkillUnique = static_cast<UI8>(body.siSkillUnique);
    request.uiLevel = static_cast<UI8>(body.siLevel);
    request.uiSkillPoints = static_cast<UI8>(points);
    // The pending flag is handed over with the request, which ties it to this purchase; the test
    // at the top reads it.
    SendDBRequest(server, 0, &request, &c->bSkillPurchasePending);
}

// The last column is a body size in bytes, to be kept in step with what the handler reads from the
// message.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_USEBONUS, "DoMsg_GAMEMSG_REQUEST_USEBONUS", &DoMsg_GAMEMSG_REQUEST_USEBONUS, 6},
    {GAMEMSG_REQUEST_DECREASESKILL, "DoMsg_GAMEMSG_REQUEST_DECREASESKILL", &DoMsg_GAMEMSG_REQUEST_DECREASESKILL,
     sizeof(sMsgDecreaseSkill)},
    {GAMEMSG_REQUEST_CURRENT_MAGIC, "DoMsg_GAMEMSG_REQUEST_SELECTMAGIC", &DoMsg_GAMEMSG_REQUEST_CURRENT_MAGIC, 4},
    {GAMEMSG_REQUEST_WEAPONSKILLPRICE, "DoMsg_GAMEMSG_REQUEST_WEAPONSKILLPRICE", &DoMsg_GAMEMSG_REQUEST_WEAPONSKILLPRICE,
     sizeof(sMsgWeaponSkillLevel)},
    {GAMEMSG_REQUEST_WEAPONSKILLUP, "DoMsg_GAMEMSG_REQUEST_WEAPONSKILLUP", &DoMsg_GAMEMSG_REQUEST_WEAPONSKILLUP,
     sizeof(sMsgWeaponSkillLevel)},
};

}  // namespace

ServerRequestRows AbilityRequestRows() { return kRows; }
