// What a server character writes back to the database manager: skills, level, position,
// equipment, horses, quest progress and the summon records.
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/QuestQueries.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/records/cltPersonInfo.h"

namespace {

// Builds database requests from the person's records in memory and sends them over pclClient.
// Skills, equipment and items work from marks: a summary flag tells whether to scan, and a mark
// for each place tells what to send. Level saves keep a snapshot that LevelInfoChanged compares
// with the current values. Quest progress is written into the quest row first and sent from there,
// while summon records pass through SendSummonRecord, with the live summon's values copied into
// the owner's record beforehand where needed.
constexpr SI32 kQuestGoing = 20;
constexpr SI32 kQuestSaveStampMs = 60000;
// Index 3 names no single summon in UpdateSummons; it asks for the whole range from 0 to
// MAX_SUMMON_OWN - 1.
constexpr SI32 kSummonIndexAll = 3;
constexpr SI32 kDeadSummon = 3;

// A going state's fields by their place in the 16-byte row.
SI16& RowStatus(cltQuestRecord& row) { return row.siValue[0]; }
SI16& RowCondition(cltQuestRecord& row) { return row.siValue[1]; }
SI16& RowFirst(cltQuestRecord& row) { return row.siValue[2]; }
SI16& RowCount(cltQuestRecord& row) { return row.siValue[3]; }

// For these types SaveQuestCondition accepts a going row whatever condition it stores; for other
// types the stored condition must equal the one being saved.
bool SavesAnyCondition(SI32 type) { return type == 0 || type == 20 || type == 21 || type == 41; }

}  // namespace

void cltCharServer::SaveSkillExp() {
    if (!clStep.bSkillExpChanged || !pclClient) return;
    // Lowered before the scan so that a failed send below can raise it again. Lowering it after
    // the loop would strand the marks still set, because the next call would return at once.
    clStep.bSkillExpChanged = 0;
    const cltPersonInfo* person = GetPersonInfo();
    for (SI32 skill = 0; skill < 120; ++skill) {
        if (clStep.bSkillExpDirty[skill] != 1) continue;
        sDBRequest_SetSkillExp req;
        InitDBCharRequest(&req, DBMSG_REQUEST_SETSKILLEXP, GetId());
        req.siPersonID = GetPersonID();
        req.uiSkill = static_cast<UI8>(skill);
        req.siExp = person && skill < MAX_SKILL_NUMBER ? person->clCharSkill.clSkill[skill].siSkillExp : 0;
        // a mark stays until the link has taken its save
        if (pclClient->SendDBMsg(0, &req, sizeof req)) clStep.bSkillExpDirty[skill] = 0;
        else clStep.bSkillExpChanged = 1;
    }
}

// SendLevelInfo replaces the snapshot compared here, so after a save this answers false until one
// of the seven values moves. Without a person there is nothing to save and the answer is false
// too.
bool cltCharServer::LevelInfoChanged() const {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    const cltPIPInfo& ip = person->clIP;
    const sLastSaved& s = clLastSaved;
    return s.siExp != ip.clCommon.siExp || s.siLevel != ip.clCommon.siLevel || s.siBonus != ip.clCommon.siBonus ||
           s.siFameLevel != ip.siFameLevel || s.siSkillBonus != ip.siSkillBonus || s.siFameExp != ip.siFameExp ||
           s.siSpare != person->clBI.siValue40[0];
}

void cltCharServer::SendLevelInfo(SI16 a, SI32 b) {
    const cltPersonInfo* person = GetPersonInfo();
    // A character that is not a person's, or has no person ID above zero, leaves here before the
    // snapshot is touched.
    if (!pclClient || !person || !IsPersonCharUnique(GetCharUnique()) || GetPersonID() <= 0) return;
    const cltPIPInfo& ip = person->clIP;
    // The values go in by position, so their order has to follow the fields of sLastSaved; a
    // swapped pair would make LevelInfoChanged compare the wrong values.
    clLastSaved = {ip.clCommon.siExp, ip.clCommon.siLevel, ip.clCommon.siBonus, ip.siFameLevel,
                   ip.siSkillBonus,   ip.siFameExp,        person->clBI.siValue40[0]};
    sDBRequest_SetLevelInfo req;
    InitDBCharRequest(&req, DBMSG_REQUEST_SETLEVELINFO, GetId());
    req.siPersonID = GetPersonID();
    req.siExp = ip.clCommon.siExp;
    req.siLevel = ip.clCommon.siLevel;
    req.siFameExp = ip.siFameExp;
    req.siFameLevel = ip.siFameLevel;
    req.siArgA = a;
    req.siArgB = b;
    req.siValue40 = person->clBI.siValue40[0];
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// There is no mark or comparison here: each call that finds a link and a person sends a request,
// so the caller decides how often the position is written. Life and mana travel with it.
void cltCharServer::SendPositionSave() {
    const cltPersonInfo* person = GetPersonInfo();
    if (!pclClient || !person) return;
    const cltBasicInfo& bi = person->clBI;
    sDBRequest_SetPos req;
    InitDBCharRequest(&req, DBMSG_REQUEST_SETPOS, GetId());
    req.siPersonID = GetPersonID();
    req.siPos[0] = bi.siMapIndex, req.siPos[1] = bi.siX, req.siPos[2] = bi.siY, req.siPos[3] = bi.siPosValue;
    req.siLife = person->clIP.clCommon.siLife;
    req.siMana = person->clIP.clCommon.siMana;
    // The four numbers of siValue40 are split over two request fields, the first two into siValue
    // and the last two into siRecord. The first is also the one SendLevelInfo sends and watches
    // for changes.
    req.siValue[0] = bi.siValue40[0], req.siValue[1] = bi.siValue40[1];
    req.siRecord[0] = bi.siValue40[2], req.siRecord[1] = bi.siValue40[3];
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// Works like SaveSkillExp: the summary flag falls first and rises again if a send fails, so the
// next call retries just the positions still marked. The worn items are the first MAX_SHAPE_ITEM
// positions of the person's item list.
void cltCharServer::SendEquipSave() {
    if (!clStep.bEquipChanged || !pclClient) return;
    clStep.bEquipChanged = 0;
    const cltPersonInfo* person = GetPersonInfo();
    for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos) {
        if (clStep.bEquipDirty[pos] != 1) continue;
        sDBRequest_SetEquipItem req;
        InitDBCharRequest(&req, DBMSG_REQUEST_SETEQUIPITEM, GetId());
        req.siPersonID = GetPersonID();
        req.siPos = static_cast<SI16>(pos);
        if (person) req.clItem = person->clCharItem.clItem[pos];
        // a mark stays until the link has taken its save
        if (pclClient->SendDBMsg(0, &req, sizeof req)) clStep.bEquipDirty[pos] = 0;
        else clStep.bEquipChanged = 1;
    }
}

// Sends what a marked position holds now, not what changed, so several changes to one position
// between two calls become one save. An emptied position is sent as well, which is how the
// database learns that the item is gone.
void cltCharServer::SendItemPositionSave() {
    if (!clStep.bItemChanged || !pclClient) return;
    clStep.bItemChanged = 0;
    const cltPersonInfo* person = GetPersonInfo();
    for (SI32 pos = 0; pos < MAX_ITEM_PER_PERSON; ++pos) {
        if (clStep.bItemDirty[pos] != 1) continue;
        clStep.bItemDirty[pos] = 0;
        const sDBRequest_SetItem req(static_cast<UI16>(GetId()), GetPersonID(), static_cast<SI16>(pos),
                                     person ? person->clCharItem.clItem[pos] : cltItem{});
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
}

// Runs on the summon's own character, which holds the marks, while the items lie in the owner's
// summon record. Both are needed: the marks choose the positions and the owner's record supplies
// their contents.
void cltCharServer::SendSummonEquipSave() {
    if (!clStep.bStepFlag) return;
    clStep.bStepFlag = 0;
    const SI32 ownerId = GetParentCharId();
    const SI32 index = GetSummonIndex();
    cltCharCommon* owner = pclCM && pclCM->IsValidCharId(ownerId) ? pclCM->GetChar(ownerId) : nullptr;
    cltPersonInfo* ownerInfo = owner ? owner->GetPersonInfo() : nullptr;
    if (!pclClient || !ownerInfo || index < 0 || index >= MAX_SUMMON_OWN) return;
    const cltItemList15* equip = ownerInfo->clSummonInfo.GetEquipItems(index);
    for (SI32 pos = 0; pos < MAX_SHAPE_ITEM; ++pos) {
        if (clStep.bEquipDirty[pos] != 1) continue;
        sDBRequest_SetSummonEquip req;
        // The request goes out under the owner's character ID and person ID, because the equipment
        // is kept with his records; siSummonType tells which of his summons wears it.
        InitDBCharRequest(&req, DBMSG_REQUEST_SETSUMMONEQUIP, ownerId);
        req.siPersonID = owner->GetPersonID();
        req.siSummonType = index;
        req.siPos = static_cast<SI16>(pos);
        if (equip) req.clItem = equip->clItem[pos];
        req.siOne = 1;
        if (pclClient->SendDBMsg(0, &req, sizeof req)) clStep.bEquipDirty[pos] = 0;
        else clStep.bStepFlag = 1;
    }
}

void cltCharServer::SendHorseSave(SI16 horseIndex, const cltHorse& horse, SI16 reason) {
    if (!pclClient) return;
    sDBRequest_SetHorse req;
    InitDBCharRequest(&req, DBMSG_REQUEST_SETHORSE, GetId());
    req.siPersonID = GetPersonID();
    req.siReason = reason;
    req.siHorseIndex = horseIndex;
    req.clHorse = horse;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// Marks the horses for an update in any case, but sends the look only when horseIndex is the
// current horse. The result is true on every path, so it does not tell whether a look was sent.
bool cltCharServer::SendMsg7218(SI16 horseIndex) {
    SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return true;
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    if (!horse || horseIndex != person->clHorseInfo.siCurrentHorseIndex) return true;
    sMsgHorseLook body{static_cast<SI16>(GetCharUnique()), horse->siHorseType};
    cltMsg msg(GAMEMSG_RESPONSE_HORSELOOK, sizeof body, &body);
    SendClientMsg(msg, 0);
    return true;
}

void cltCharServer::SaveQuestCondition(SI32 condition) {
    cltPersonInfo* person = GetPersonInfo();
    cltQuestGoing going;
    if (!person || !pclClient || !MainService<cltQuestQueries>().IsQuestGoing(GetId(), condition, &going)) return;
    const SI32 type = going.siQuestType;
    if (type < 0 || type >= MAX_QUEST_TYPE) return;
    cltQuestRecord& row = person->clQuestInfo.clQuest[type];
    // The row must still be going, since the going quest found by the query is about to overwrite
    // its progress fields.
    if (RowStatus(row) != kQuestGoing || !(SavesAnyCondition(type) || RowCondition(row) == condition)) return;
    RowFirst(row) = static_cast<SI16>(going.siPara1);
    RowCount(row) = static_cast<SI16>(going.siPara2);
    sDBRequest_SetQuestInfo req;
    req.Init(GetPersonID(), type, row);
    pclClient->SendDBMsg(2, &req, sizeof req);
    SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
}

// Here first is the value matched against the quest's parameter and second the amount added, so a
// second of zero or less changes nothing.
void cltCharServer::UpdateTimedRecord(SI32 condition, SI32 first, SI32 second) { IncQuestPara(condition, first, second); }

// Adds the amount to each going quest that counts this condition and value, and returns how many
// rows changed. One call can move several quests. The row in memory changes at once, whether or
// not a save goes out with it.
SI32 cltCharServer::IncQuestPara(SI32 condition, SI32 value, SI32 amount) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient || amount <= 0) return 0;
    cltQuestQueries& quests = MainService<cltQuestQueries>();
    // NextQuestGoing moves from along; the loop itself never does, so the continue statements
    // below simply pass to the next quest.
    SI32 changed = 0, from = 0;
    cltQuestGoing going;
    while (quests.NextQuestGoing(GetId(), condition, from, going)) {
        const SI32 type = going.siQuestType;
        if (type < 0 || type >= MAX_QUEST_TYPE) continue;
        cltQuestRecord& row = person->clQuestInfo.clQuest[type];
        // a quest whose reward was given, or not taken, counts nothing more
        if (row.siCurQuestUnique == 0 || RowStatus(row) != kQuestGoing) continue;
        // the quest's parameter, when it has one, must be the value counted
        if (going.siPara1 != 0 && going.siPara1 != value) continue;
        // past the goal an exact-count condition could never be met again
        const SI32 goal = going.siPara2;
        const SI32 count = RowCount(row);
        if (goal > 0 && count >= goal) continue;
        // Summed in 64 bits, then held to the goal and to the row's 16-bit field. With a goal of
        // 50, a count of 48 and an amount of 5, 53 becomes 50; without a goal, 32765 plus 5
        // becomes 32767.
        SI64 sum = static_cast<SI64>(count) + amount;
        if (goal > 0 && sum > goal) sum = goal;
        RowCount(row) = static_cast<SI16>(sum >= 32768 ? 32767 : sum);
        ++changed;
        SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
        if (ClockInterval(siSaveValue, NowClock()) > static_cast<UI32>(kQuestSaveStampMs)) {
            sDBRequest_SetQuestInfo req;
            req.Init(GetPersonID(), type, row);
            pclClient->SendDBMsg(0, &req, sizeof req);
        }
    }
    return changed;
}

// The record is taken by reference and may be changed before it is sent, so a caller that must
// keep its own untouched passes a copy, as SendSummonSave does.
void cltCharServer::SendSummonRecord(SI16 action, UI8 index, sSummon& record) {
    if (!record.IsSummon() || !pclClient) return;
    // A life below 1 is saved as dead: a life of -5 becomes 0, mana becomes 0 too, and the status
    // is set to match.
    if (record.clIP.siLife < 1) {
        record.uiValueA = kDeadSummon;
        record.clIP.siLife = 0;
        record.clIP.siMana = 0;
    }
    sDBRequest_SetSummon req;
    InitDBCharRequest(&req, DBMSG_REQUEST_SETSUMMON, GetCharUnique());
    req.siPersonID = GetPersonID();
    req.siAction = action;
    req.uiIndex = index;
    req.clSummon = record;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

void cltCharServer::UpdateSummons(SI16 action, SI32 index) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || index < 0 || index > kSummonIndexAll) return;
    const SI32 first = index == kSummonIndexAll ? 0 : index;
    const SI32 last = index == kSummonIndexAll ? MAX_SUMMON_OWN - 1 : index;
    const SI32 liveId = GetSummonCharId();
    cltCharCommon* live = liveId ? pclCM->GetChar(liveId) : nullptr;
    for (SI32 i = first; i <= last; ++i) {
        sSummon* record = person->clSummonInfo.GetSummon(i);
        if (!record) continue;
        // While a summon is out, its current values are in its own character. They are copied into
        // the owner's record first, or the save would write the values from before.
        if (live && live->GetSummonIndex() == i && live->GetPersonInfo())
            record->clIP = live->GetPersonInfo()->clIP.clCommon;
        SendSummonRecord(action, static_cast<UI8>(i), *record);
    }
}

// Nothing is divided: with an amount of 500, each summon that qualifies gains the full 500.
// UpdateSummons and CopySummonAbility overwrite the live summon's record from its character,
// experience included, so exceptIndex matters for that one. An exceptIndex outside the range, such
// as -1, leaves nobody out.
void cltCharServer::ShareSummonExp(SI32 exceptIndex, SI64 amount, bool skipDead) {
    // Has to equal kDeadSummon, the status SendSummonRecord writes, or skipDead would no longer
    // recognise the dead.
    constexpr UI8 kDeadStatus = 3;
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return;
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        sSummon* record = person->clSummonInfo.GetSummon(i);
        if (i == exceptIndex || !record || !record->IsSummon() || (skipDead && record->uiValueA == kDeadStatus)) continue;
        record->clIP.siExp += amount;
        SendSummonUpdate(*this, GetCharUnique(), i, *record);
    }
}

// Accepts indexes 0 to 2, or 0 to 6 with the summon house switch; a higher index is dropped
// silently. Without a link the narrow range applies, and SendSummonRecord then sends nothing.
void cltCharServer::SendSummonSave(SI16 action, UI8 index, const sSummon& record) {
    const bool wide = pclClient && pclClient->IsCountrySwitch(Switch_SummonHouse);
    if (index > (wide ? 6 : 2)) return;
    sSummon copy = record;
    SendSummonRecord(action, index, copy);
}

// Brings the owner's record up to date from the live summon without saving it; a save has to be
// asked for separately.
void cltCharServer::CopySummonAbility() {
    cltPersonInfo* person = GetPersonInfo();
    const SI32 liveId = GetSummonCharId();
    cltCharCommon* live = person && liveId ? pclCM->GetChar(liveId) : nullptr;
    if (!live || !live->GetPersonInfo()) return;
    if (sSummon* record = person->clSummonInfo.GetSummon(live->GetSummonIndex()))
        record->clIP = live->GetPersonInfo()->clIP.clCommon;
}
