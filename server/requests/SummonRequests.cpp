/*
 * Handles what a player asks for an owned summon: release, name, revival, points, calling out,
 * items, storage, evolution and sale. A handler reads its body, finds the summon through
 * FindNamedSummon or FindOwnSummon, which tie it to the sender, and tests state, level and held
 * items. Small changes are written to the live record and saved with UpdateSummons; larger ones go
 * into a copy of the record that is sent to the database, leaving the live one as it was.
 * Evolution and sale also pass a pending flag on the character, which blocks a second request.
 * kRows links message numbers to the handlers.
 */
#include "server/requests/SummonRequests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5700Expiry.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/EventTimeQueries.h"
#include "common/systems/cltMinisterMgr.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/HeldItems.h"
#include "server/requests/RequestConventions.h"

namespace {

// Summon record states.
constexpr UI8 kOut = 1, kKept = 2, kDead = 3;
// The attack mode a reset leaves in uiValueB; the attack change request accepts 1 or 2.
constexpr UI8 kAttackModeWait = 2;
// Reasons of the summon saves.
constexpr SI16 kChange = 2, kRelease = 3, kPutBack = 6, kCallOut = 7, kStamina = 10, kScrolls = 11;
// Reasons of the item uses.
constexpr SI16 kUseStamina = 0, kUsePoint = 3, kUseScrolls = 11;
// Quest clear conditions.
constexpr SI32 kQuestReviveSummon = 66, kQuestSummonEvolution = 70, kQuestSummonEvolutionRank = 106,
               kQuestReviveByDoll = 107, kQuestSummonChangeStatus = 129;
// In order: one revives a summon, one takes back a placed point, one refills spent stamina, one
// resets abilities.
constexpr SI32 kReviveItem = 24020, kPointItem = 24035, kStaminaItem = 13625, kResetItem = 24030;
// The first pays for going up from grades below 7, the second for the other evolutions; the third
// is the extra item that may come on top.
constexpr SI32 kEvolveItemLow = 24015, kEvolveItem = 5370, kEvolveBonusItem = 13333;
constexpr SI32 kEvolveBonusReason = 39;
// Modes 1 and 2 of an evolution cost a flat 10 items, whatever the grade.
constexpr SI32 kLowEvolveGrades = 7, kOtherChangeCount = 10, kMaxGrade = 1000;
constexpr SI32 kSupplementCap = 300;
// A kind whose siNoEvolve equals this cannot be evolved into, revived with its own item or sold to
// the server.
constexpr SI32 kRestrictedKind = 1;
// Stored records 0 to 2 can be taken out freely; from record 3 on, premium service 4 is needed.
constexpr SI32 kStorageService = 4, kFreeStorageRecords = 3;
constexpr const char* kFreeResetEvent = "char_ability_init";
// The person record's free-evolution byte (inside the basic record's text at 199).
constexpr size_t kFreeEvolveAt = 211 - offsetof(cltBasicInfo, szText199);

// Accepts 0 to MAX_SUMMON_OWN - 1. It guards indexes from a message and from a lookup before they
// reach the entries.
constexpr bool IsEntry(SI32 index) { return index >= 0 && index < MAX_SUMMON_OWN; }

// Returns null for a number that is no summon kind, so a kind taken from a message can be passed
// in unchecked.
const cltKindInfo* SummonKindInfo(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (!kinds || !IsSummonKind(kind)) return nullptr;
    return server->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}
// A summon kind with kind information of a grade above 0.
const cltKindInfo* GradedKind(cltServer* server, SI32 kind) {
    // A missing record and a grade of 0 or less give the same null, so callers need one test.
    const cltKindInfo* info = SummonKindInfo(server, kind);
    return info && info->siSummonRank > 0 ? info : nullptr;
}

// The sender's summon of an id: its record and entry.
struct sOwned {
    // All three fields are filled together by FindOwnSummon. The pointers are borrowed from the
    // character and its person record, and Person() and Summons() must not be called before a find
    // has succeeded.
    cltCharServer* c = nullptr;
    sSummon* pSummon = nullptr;
    SI32 siIndex = -1;
    cltPersonInfo& Person() const { return *c->GetPersonInfo(); }
    cltSummonInfo& Summons() const { return Person().clSummonInfo; }
};
// Accepts a null character, so the result of PassRequestTests can be handed in directly. *out is
// written only on success; an id of 0, an unknown id or an empty entry leaves it untouched.
bool FindOwnSummon(cltCharServer* c, SI32 summonId, sOwned* out) {
    if (!c || summonId == 0) return false;
    cltSummonInfo& summons = c->GetPersonInfo()->clSummonInfo;
    const SI32 index = summons.GetIndexById(summonId);
    sSummon* s = IsEntry(index) ? summons.GetSummon(index) : nullptr;
    if (!s) return false;
    *out = {c, s, index};
    return true;
}
// The same for a request that names the owner by char unique: the owner must be the sender.
bool FindNamedSummon(cltServer* server, SI32 senderId, SI32 ownerUnique, SI32 summonId, sOwned* out,
                     sRequestTests tests = {}) {
    // The unique in the message is turned back into a character id and must give the sender. The
    // summon is then searched among the sender's own, so naming another player's unique leads
    // nowhere.
    cltCharServer* c = PassRequestTests(server, senderId, tests);
    cltCharManager* cm = c ? c->GetCharManager() : nullptr;
    if (!cm || cm->CharIdFromUnique(static_cast<SI16>(ownerUnique)) != senderId) return false;
    return FindOwnSummon(c, summonId, out);
}

// The owner's summon out as a character (null when none is out).
cltCharServer* SummonChar(const cltCharServer& owner) {
    // The id is looked up afresh on each call and may no longer lead to a character. The cast also
    // gives null when the character found is of another class.
    const SI32 id = owner.GetSummonCharId();
    cltCharManager* cm = owner.GetCharManager();
    return id && cm ? dynamic_cast<cltCharServer*>(cm->GetChar(id)) : nullptr;
}
// Another of the owner's summons may be the one out, so the entry numbers are compared. A true
// result also means that SummonChar found a character.
bool IsOut(const sOwned& o) {
    const cltCharServer* s = SummonChar(*o.c);
    return s && s->GetSummonIndex() == o.siIndex;
}

// A character without a map counts as type 0.
SI32 MapType(const cltCharServer& c) { return c.GetMap() ? c.GetMap()->GetMapTypeUnique() : 0; }

// Builds an item record from a number and a count, for requests that describe the item used. If
// MakeRandItem fails or there is no manager, InitUnique fills the record instead; the count is set
// last so that it holds on both paths.
cltItem MadeItem(cltServer* server, SI32 unique, SI32 count) {
    cltItem item;
    item.Init();
    cltItemManager* items = MainManager<cltItemManager>(server);
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(unique, &item, 0, 0, &grade)) item.InitUnique(unique);
    item.siItemNum = static_cast<SI16>(count);
    return item;
}

// Fills the common front part of the revive, evolve and scroll requests. The size passed in is
// that of the whole request, since the head lies at the start of a larger record.
sDBRequest_SummonItemHead ItemHead(UI16 type, UI16 size, const sOwned& o, const sHeldItem* held, SI32 unique,
                                   SI32 count, const sSummon& record) {
    sDBRequest_SummonItemHead head;
    ZeroRecord(&head);
    head.clHead = sDBRequest_Head(type, size);
    head.siCharID = o.c->GetId();
    head.siPersonID = o.c->GetPersonID();
    head.siMapType = MapType(*o.c);
    // held may be null when nothing is paid. Slots of 0 or less become 0, because a slot of -1
    // would turn into 65535 in the unsigned field.
    head.uiItemPos = static_cast<UI16>(held && held->siSlot > 0 ? held->siSlot : 0);
    head.uiItemUnique = static_cast<UI16>(unique);
    head.uiItemCount = static_cast<UI16>(count);
    head.clSummon = record;
    return head;
}

void SendToOwner(cltCharServer& owner, UI16 type, const void* body, UI32 size) {
    cltMsg msg(type, size, body);
    owner.SendNetMsg(msg);
}
// Tells the owner that the needed items are not held: the result field is -1, and the message type
// is chosen by the caller.
void SendItemMissing(const sOwned& o, UI16 type) {
    const sMsgSummonResult body{static_cast<SI16>(o.c->GetCharUnique()), -1, o.pSummon->siSummonID};
    SendToOwner(*o.c, type, &body, sizeof body);
}

// The owner's total level in the summon skill, with the worn and carried items passed into the
// count. It sets how much stamina a summon gets.
SI32 SummonSkill(cltCharServer& c) {
    cltPersonInfo& p = *c.GetPersonInfo();
    return GetTotalSkillLevel(&p.clCharSkill, SKILL_SUMMON, 0, 0, &p.clCharItem, c.GetCharManager(), c.GetId());
}

// A summon's abilities back to its kind's: base abilities, full life and mana at its level, the
// stamina the owner's summon skill gives, and level x 5 points to place.
void ResetToKind(cltServer* server, cltCharServer& owner, const cltKindInfo& kind, SI32 kindNumber, sSummon& s) {
    // The level in s is kept and used, while the abilities come from the kind. Evolution passes
    // the new kind, a plain reset the present one.
    cltPIPInfoCommon& ip = s.clIP;
    ip.clBA.Set(kind.clBA.siStr, kind.clBA.siDex, kind.clBA.siVit, kind.clBA.siMag, kind.clBA.siHnd, kind.clBA.siLuk,
                kind.clBA.siWis);
    // Runs while the abilities are those of the kind, before the luck field is given over to
    // stamina.
    owner.FreshKindLifeMana(kind, ip);
    // A summon's luck field holds its stamina. The kind's luck set above is therefore overwritten,
    // and this line must stay after the Set call.
    ip.clBA.SetLuk(server->GetSummonStamina(SummonSkill(owner), kindNumber));
    // A summon of level 20 gets 100 points. Points still unplaced are replaced by this number, not
    // added to it.
    ip.siBonus = static_cast<SI16>(ip.siLevel * 5);
    // The record ends up as kept, not out, whatever state it had before.
    s.uiValueA = kKept;
    s.uiValueB = kAttackModeWait;
    s.siValueF = 0;
}

// ---- release, name, revival ----

void DoMsg_GAMEMSG_REQUEST_SUMMONFREE(cltServer* server, const UI8* msg, SI32 senderId) {
    // Pending item and other changes are flushed before the equipment test, so the test does not
    // run ahead of them. A summon with equipment is not released.
    const auto body = MsgValue<sMsgSummonId>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o) || o.pSummon->siKind == 0) return;
    o.c->FlushItemChanges();
    o.c->FlushPendingUpdates();
    if (o.Summons().HasEquipItem(o.siIndex)) return;
    o.c->UpdateSummons(kRelease, o.siIndex);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONNAMECHANGE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonName>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o) || o.pSummon->siKind == 0) return;
    // The buffer is zeroed and copied at full size, so no bytes of a longer old name remain behind
    // a shorter new one.
    char name[MAX_SUMMON_NAME] = {};
    CopyBodyText(msg, offsetof(sMsgSummonName, szName), MAX_SUMMON_NAME, name, sizeof name);
    std::memcpy(o.pSummon->szName, name, sizeof name);
    o.c->UpdateSummons(kChange, o.siIndex);
    sMsgSummonName answer{};
    answer.siCharUnique = static_cast<SI16>(o.c->GetCharUnique());
    answer.siSummonID = o.pSummon->siSummonID;
    std::memcpy(answer.szName, name, sizeof name);
    SendToOwner(*o.c, GAMEMSG_RESPONSE_SUMMONNAMECHANGE, &answer, sizeof answer);
    // The same summon id may also have a record in the storage list. That record gets the new name
    // too, and the owner is sent a second message with it.
    const SI32 stored = o.Summons().GetStoredIndexById(o.pSummon->siSummonID);
    sStoredSummon* record = stored >= 0 ? o.Summons().GetStored(stored) : nullptr;
    if (!record) return;
    std::memcpy(record->szName, name, sizeof name);
    sMsgSummonBonus bonus{};
    bonus.siCharUnique = static_cast<SI16>(o.c->GetCharUnique());
    bonus.uiIndex = static_cast<UI8>(stored);
    bonus.clBonus = *record;
    SendToOwner(*o.c, GAMEMSG_RESPONSE_SUMMONBONUS, &bonus, sizeof bonus);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONREVIVE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonValue>(msg, kPacketHeaderSize);
    sOwned o;
    // Only a summon in the dead state goes on, so a repeated request finds nothing to do once the
    // record has changed.
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o) || o.pSummon->uiValueA != kDead) return;
    const cltKindInfo* kind = GradedKind(server, o.pSummon->siKind);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!kind) return;
    SI32 unique = 0, count = 0, quest = 0;
    // Way 1 takes the item that belongs to the summon's kind, one for each level: a summon of
    // level 30 costs 30. The other way costs a single item 24020 at any level.
    if (body.siValue == 1) {
        unique = items ? items->GetUniqueForKind(o.pSummon->siKind) : 0;
        count = o.pSummon->clIP.siLevel;
        quest = kQuestReviveByDoll;
        // Without an item manager the item number is 0, so this test ends the request as well.
        if (unique <= 0 || count <= 0 || kind->siNoEvolve == kRestrictedKind) return;
    } else if (body.siValue == kSummonReviveWay) {
        unique = kReviveItem, count = 1, quest = kQuestReviveSummon;
    } else {
        return;
    }
    sHeldItem held;
    // The whole count must lie in the one slot found. If not, the owner gets the -1 answer, and
    // neither statistics nor quest count have moved.
    if (!HoldsInFirstSlot(o.Person(), unique, count, &held)) return SendItemMissing(o, GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT);
    if (items) items->AddItemStatUseNum(unique, count);
    o.c->IncQuestPara(quest);
    // Life, mana and state are changed in a copy. The live record stays dead in this function, and
    // the request carries the revived one.
    sSummon revived = *o.pSummon;
    o.c->FreshKindLifeMana(*kind, revived.clIP);
    // A revived summon comes out at once unless the owner already has one out; then it is kept.
    revived.uiValueA = o.c->GetSummonCharId() != 0 ? kKept : kOut;
    sDBRequest_SummonRevive request;
    ZeroRecord(&request);
    request.clBase = ItemHead(DBMSG_REQUEST_SUMMONREVIVE, sizeof request, o, &held, unique, count, revived);
    request.clItem = MadeItem(server, unique, count);
    SendDBRequest(server, 0, &request);
}

// ---- ability points ----

// Switch 91's form: six values and their total placed at once on the summon out. The values must
// each be 0 or more and add up to the total, so that no more points are placed than are spent.
bool PlaceAllPoints(const UI8* msg, cltCharServer& summon) {
    // Values are added in the message's order: strength, dexterity, magic, vitality, wisdom, hand.
    // With 20 points free and 2, 3, 0, 0, 0, 0 under a total of 5, two abilities grow and 15
    // points remain. All tests come before the first change, so a refusal leaves the abilities as
    // they were.
    const auto body = MsgValue<sSummonPointAllocMsg>(msg, kPacketHeaderSize);
    // Works on the abilities of the summon character that is out, not on the entry in the owner's
    // record.
    cltPIPInfoCommon& ip = summon.GetPersonInfo()->clIP.clCommon;
    const SI32 total = body.siPointsUsed;
    SI32 sum = 0;
    for (SI16 v : body.siPending) {
        if (v < 0) return false;
        sum += v;
    }
    if (ip.siBonus <= 0 || total < 1 || total > ip.siBonus || sum != total) return false;
    cltBasicAbility& ba = ip.clBA;
    ba.AddStr(body.siPending[0]);
    ba.AddDex(body.siPending[1]);
    ba.AddMag(body.siPending[2]);
    ba.AddVit(body.siPending[3]);
    ba.AddWis(body.siPending[4]);
    ba.AddHnd(body.siPending[5]);
    ip.siBonus = static_cast<SI16>(std::max(0, ip.siBonus - total));
    return true;
}

// Spending and taking back use different code sets for the same four abilities. The result points
// into ba, so the caller changes the ability through it; a code outside the chosen set gives null.
SI32* PointAbility(cltBasicAbility& ba, SI32 code, bool back) {
    if (!back) {
        switch (code) {
            case 0: return &ba.siStr;
            case 1: return &ba.siDex;
            case 2: return &ba.siMag;
            case 3: return &ba.siVit;
        }
        return nullptr;
    }
    switch (code) {
        case 2265: return &ba.siStr;
        case 1116: return &ba.siDex;
        case 1118: return &ba.siMag;
        case 1119: return &ba.siVit;
    }
    return nullptr;
}
// The ability is recognised by its address, so value must point into this same ba. An address that
// matches none of the three tests is taken as vitality.
SI32 KindBase(const cltKindInfo& kind, const cltBasicAbility& ba, const SI32* value) {
    if (value == &ba.siStr) return kind.clBA.siStr;
    if (value == &ba.siDex) return kind.clBA.siDex;
    if (value == &ba.siMag) return kind.clBA.siMag;
    return kind.clBA.siVit;
}

// One point spent, or one taken back with item 24035 (taken from its slot at once).
bool PlaceOnePoint(cltServer* server, const UI8* msg, const sOwned& o, cltCharServer& summon) {
    const auto body = MsgValue<sMsgSummonUseBonus>(msg, kPacketHeaderSize);
    cltPIPInfoCommon& ip = summon.GetPersonInfo()->clIP.clCommon;
    const bool back = body.uiUseItem != 0;
    SI32* value = PointAbility(ip.clBA, body.siStatCode, back);
    if (!back) {
        // With no points left nothing changes, yet the result is true, so the caller still sends
        // its updates.
        if (ip.siBonus <= 0) return true;
        if (!value) return false;
        ++*value;
        --ip.siBonus;
        return true;
    }
    // A point can be taken back only while the ability is above the kind's base: with a base of
    // 10, a value of 11 drops to 10 and a value of 10 is refused. The null tests stand first
    // because KindBase and *value need them.
    const cltKindInfo* kind = SummonKindInfo(server, o.pSummon->siKind);
    sHeldItem held;
    if (!value || !kind || *value <= KindBase(*kind, ip.clBA, value) || !HoldsInTotal(o.Person(), kPointItem, 1, &held))
        return false;
    // The item is used before the point moves, and every refusal lies above this line, so no item
    // is spent on a refused request.
    SendHeldItemUse(server, *o.c, held, kUsePoint, true);
    --*value;
    ++ip.siBonus;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_SUMMONUSEBONUS(cltServer* server, const UI8* msg, SI32 senderId) {
    const bool reform = server->IsCountrySwitch(Switch_Summon_Ability_Reform);
    const auto body = MsgValue<sMsgSummonId>(msg, kPacketHeaderSize);
    sOwned o;
    // The points-at-once form is limited to one request a second; the one-point form sets no
    // interval, since points may be placed in quick succession.
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o, {.siIntervalMs = reform ? 1000 : 0}))
        return;
    cltCharServer* summon = SummonChar(*o.c);
    // IsOut guards the dereference of summon. If this summon is not out, no points are placed, but
    // the saves below still run.
    if (IsOut(o) && !(reform ? PlaceAllPoints(msg, *summon) : PlaceOnePoint(server, msg, o, *summon))) return;
    // summon may be null here, or be another of the owner's summons, when the entry asked for is
    // not out.
    if (summon) summon->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    o.c->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
    o.c->UpdateSummons(kChange, o.siIndex);
}

// ---- out and back, attack mode, setting, clone map ----

void DoMsg_GAMEMSG_REQUEST_SUMMONTAKEINOUT(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonValue>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o)) return;
    // Pending changes go out first, before the record is copied into a save.
    o.c->FlushItemChanges();
    o.c->FlushPendingUpdates();
    sSummon& s = *o.pSummon;
    // A kept summon is called out by saving a copy marked as out. A dead one, or one already out,
    // is ignored, and the live state is not changed here.
    if (body.siValue == kSummonTakeOut) {
        if (s.uiValueA != kKept) return;
        sSummon copy = s;
        copy.uiValueA = kOut;
        o.c->SendSummonSave(kCallOut, static_cast<UI8>(o.siIndex), copy);
        return;
    }
    if (body.siValue != kSummonTakeIn || s.uiValueA != kOut) return;
    cltCharServer* summon = SummonChar(*o.c);
    cltCharManager* cm = o.c->GetCharManager();
    // The record says out but no character exists. The state is then put right in the live record,
    // to dead or kept by its life, and the owner is told directly.
    if (!summon) {
        s.uiValueA = s.clIP.siLife <= 0 ? kDead : kKept;
        SendSummonUpdate(*o.c, o.c->GetCharUnique(), o.siIndex, s);
        struct {
            SI32 siId;
            SI16 siIndex;
        } none{senderId, static_cast<SI16>(o.siIndex)};
        // Six bytes are sent instead of sizeof none, which would usually count two bytes of
        // padding after the 16-bit index.
        SendToOwner(*o.c, GAMEMSG_RESPONSE_CHAR_PAIR2, &none, sizeof(SI32) + sizeof(SI16));
        o.c->SetChildSummonUnique(0);
    } else if (cm && cm->IsLiveCharId(summon->GetId())) {
        // The entry is updated before it is copied, so anything this call writes into it is part
        // of the put-back save.
        o.c->UpdateSummons(kChange, o.siIndex);
        sSummon copy = s;
        copy.uiValueA = kKept;
        o.c->SendSummonSave(kPutBack, static_cast<UI8>(o.siIndex), copy);
    }
}

void DoMsg_GAMEMSG_REQUEST_SUMMONATTACKCHANGE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonValue>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o)) return;
    // Asking for the mode already set ends here without an answer, so the quest count below moves
    // only on a real change.
    if ((body.siValue != 1 && body.siValue != 2) || o.pSummon->uiValueB == body.siValue) return;
    o.pSummon->uiValueB = static_cast<UI8>(body.siValue);
    o.c->UpdateSummons(kChange, o.siIndex);
    o.c->IncQuestPara(kQuestSummonChangeStatus);
    struct {
        sMsgSummonResult clResult;
        SI32 siMode;
    } answer{{static_cast<SI16>(o.c->GetCharUnique()), 1, o.pSummon->siSummonID}, body.siValue & 0xFF};
    SendToOwner(*o.c, GAMEMSG_RESPONSE_SUMMON_SETSTATUS, &answer, sizeof answer);
}

// A setting of the person and not of one summon: the body has no summon id, and the sender needs
// no summon. Levels 0 to 2 are accepted and go out as the option number with its value beside it.
void DoMsg_GAMEMSG_REQUEST_SUMMONAUTOHEAL(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonAutoHeal>(msg, kPacketHeaderSize);
    cltCharServer* c = PassRequestTests(server, senderId, {});
    cltCharManager* cm = c ? c->GetCharManager() : nullptr;
    if (!cm || cm->CharIdFromUnique(body.siCharUnique) != senderId || body.siLevel < 0 || body.siLevel > 2) return;
    sDBRequest_SummonSetting request;
    ZeroRecord(&request);
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_SUMMONSETTING, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.uiOption = static_cast<UI16>(body.siLevel);
    request.uiValue = body.uiOn;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    cltCharManager* cm = c ? c->GetCharManager() : nullptr;
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    // The choice is accepted only on a map that has a parent map.
    if (!cm || !maps || !cm->IsLiveCharId(senderId) || maps->GetParentMap(c->GetMapIndex()) <= 0) return;
    // The entry number is taken as sent and then checked against the summon that is out. If entry
    // 1 is out and the message says 2, the choice becomes -1, and the owner is told the value that
    // stands.
    c->siCloneMapSummon = MsgValue<SI16>(msg, kPacketHeaderSize);
    const cltCharServer* summon = SummonChar(*c);
    if (!summon || !cm->IsLiveCharId(summon->GetId()) || summon->GetSummonIndex() != c->siCloneMapSummon)
        c->siCloneMapSummon = -1;
    const SI16 answer = c->siCloneMapSummon;
    SendToOwner(*c, GAMEMSG_RESPONSE_SUMMON_SETCURRENT, &answer, sizeof answer);
}

// ---- stamina, supplements, scrolls ----

void DoMsg_GAMEMSG_REQUEST_SUMMONSTAMINACHARGE(cltServer* server, const UI8* msg, SI32 senderId) {
    sOwned o;
    if (!FindOwnSummon(PassRequestTests(server, senderId, {}), MsgValue<SI32>(msg, kPacketHeaderSize), &o)) return;
    const sSummon& s = *o.pSummon;
    sHeldItem held;
    // Luck is the stamina, so the item works only once it has run down to 0. A summon with any
    // left is refused and no item is used.
    if (!IsSummonKind(s.siKind) || s.uiValueA == kDead || s.clIP.clBA.siLuk > 0) return;
    if (!HoldsInFirstSlot(o.Person(), kStaminaItem, 1, &held)) return;
    // The refill depends on the owner's skill and the summon's kind. It is set in the copy that
    // the save carries.
    sSummon copy = s;
    copy.clIP.clBA.SetLuk(server->GetSummonStamina(SummonSkill(*o.c), s.siKind));
    SendHeldItemUse(server, *o.c, held, kUseStamina, false);
    o.c->SendSummonSave(kStamina, static_cast<UI8>(o.siIndex), copy);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONSCROLL(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sRequest_SummonScroll>(msg, kPacketHeaderSize);
    sOwned o;
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!items || !FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o)) return;
    const SI32 unique = body.siScrollUnique;
    const cltItemInfo* info = items->GetItemInfo(unique);
    // The number comes from the message, so the item must be of the scroll class and have both use
    // values at 1 or more.
    if (!info || !(items->GetItemAtb(unique) & ITEMATB_SCROLL) || info->siUseValue3 < 1 || info->siUseValue4 < 1) return;
    sSummon& s = *o.pSummon;
    // An unfilled supplement field could hold 0, so a number of 0 or less is refused before the
    // comparison below.
    if (!o.c->GetSummonCharId() || s.clIP.siLife < 1 || unique <= 0) return;
    // In clShort4 the first and second fields name the two items this summon accepts, and the
    // third and fourth hold the amounts taken so far. held points at the amount that belongs to
    // the item used.
    SI16* held = unique == s.clShort4.siFirst ? &s.clShort4.siThird : unique == s.clShort4.siSecond ? &s.clShort4.siFourth : nullptr;
    // Five for each level up to 300: level 30 allows 150, level 60 reaches the cap, and level 80
    // would give 400 but stays at 300.
    const SI32 limit = std::min<SI32>(s.clIP.siLevel * 10 / 2, kSupplementCap);
    if (!held || *held >= limit) return;
    sHeldItem item;
    if (!HoldsInFirstSlot(o.Person(), unique, 1, &item)) return SendItemMissing(o, GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT);
    items->AddItemStatUseNum(unique, 1);
    ++server->clServerStatistics.siSummonSupplements;
    sSummon copy = s;
    // held points into the live record, so the matching field of the copy has to be picked again.
    // The amount added is cut at the limit: with 145 of 150 taken, an item worth 20 adds 5.
    SI16* copyHeld = held == &s.clShort4.siThird ? &copy.clShort4.siThird : &copy.clShort4.siFourth;
    *copyHeld = static_cast<SI16>(*held + std::min(info->siUseValue4, limit - *held));
    const sDBRequest_SummonScroll request = ItemHead(DBMSG_REQUEST_SUMMONSCROLL, sizeof(sDBRequest_SummonScroll), o, &item, unique, 1, copy);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONSTONE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sRequest_SummonStone>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindOwnSummon(PassRequestTests(server, senderId, {}), body.siSummonID, &o) || o.pSummon->uiValueA != kOut) return;
    // A count of 0 or less must not pass, since a negative one would lower the counter.
    if (body.siCount <= 0 || (body.siStoneKind != 1 && body.siStoneKind != 2)) return;
    // Kind 1 uses item 5414 and counts in siValueD; kind 2 uses item 5415 and counts in siValueE.
    const SI32 unique = body.siStoneKind == 1 ? 5414 : 5415;
    const SI16 counter = body.siStoneKind == 1 ? o.pSummon->siValueD : o.pSummon->siValueE;
    // Each counter may reach the summon's level: at level 20 with 15 used, 5 more are accepted and
    // 6 are refused as a whole.
    if (counter + body.siCount > o.pSummon->clIP.siLevel) return;
    sHeldItem held;
    if (!HoldsInFirstSlot(o.Person(), unique, body.siCount, &held)) return;
    // The items are used first and the new counter is then saved through a copy, as two separate
    // steps.
    SendHeldItemUse(server, *o.c, held, kUseScrolls, false);
    sSummon copy = *o.pSummon;
    (body.siStoneKind == 1 ? copy.siValueD : copy.siValueE) = static_cast<SI16>(counter + body.siCount);
    o.c->SendSummonSave(kScrolls, static_cast<UI8>(o.siIndex), copy);
}

// ---- the storage ----

void DoMsg_GAMEMSG_REQUEST_SUMMONSLOTOUT(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonSlotOut>(msg, kPacketHeaderSize);
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || body.siSummonID == 0) return;
    cltSummonInfo& summons = c->GetPersonInfo()->clSummonInfo;
    // A summon already among the sender's own entries is not taken out of storage a second time.
    for (const sSummon& s : summons.clSummon)
        if (s.siSummonID == body.siSummonID) return;
    cltDate today;
    today.MakeFromWord(server->uiGameDate);
    for (SI32 i = 0; i < MAX_SUMMON_STORED; ++i) {
        if (summons.clStored[i].siSummonID != body.siSummonID) continue;
        // The position in the storage decides, not the number of summons stored. From record 3 on
        // the service must be switched on or have an end day of today or later.
        if (i >= kFreeStorageRecords) {
            const sPremiumService service = PremiumServiceOf(c->GetPersonInfo()->clBI, kStorageService);
            if (!service.uiOn && service.siEndDay < today.GetDateVary()) return;
        }
        const sDBRequest_SetSummonBonus request(body.uiSlot, senderId, c->GetPersonID(), body.siSummonID);
        SendDBRequest(server, 0, &request);
    }
}

void DoMsg_GAMEMSG_REQUEST_SUMMONSLOTIN(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonSlotIn>(msg, kPacketHeaderSize);
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // uiSlot comes from the message and is checked before it is used as an index. The id must also
    // match that entry, so a request about an entry that has changed since is dropped.
    sSummon* s = c && IsEntry(body.uiSlot) ? c->GetPersonInfo()->clSummonInfo.GetSummon(body.uiSlot) : nullptr;
    if (!s || body.siSummonID == 0 || s->siSummonID != body.siSummonID || s->uiValueA == kDead) return;
    const cltCharServer* summon = SummonChar(*c);
    // A summon character was found, so the owner's manager is known to exist. While that character
    // is not live, the request waits for another try.
    if (summon && !c->GetCharManager()->IsLiveCharId(summon->GetId())) return;
    // The state is set to kept and saved before the storage request goes out, so the summon is not
    // stored as out.
    s->uiValueA = kKept;
    c->UpdateSummons(kChange, body.uiSlot);
    sDBRequest_SummonBonusEnd request;
    InitDBCharRequest(&request, DBMSG_REQUEST_SUMMONBONUSEND, 0);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    request.siSummonID = body.siSummonID;
    request.siSummonIndex = body.uiSlot;
    SendDBRequest(server, 0, &request);
}

// ---- the shaman: evolution, reset, price and sale ----

struct sEvolveCost {
    // An item number and how many of it must be held.
    SI32 siUnique = 0, siCount = 0;
};
// Mode 0 goes up one grade, mode 1 down one and mode 2 stays at the same grade. Any other step or
// mode gives false and leaves *cost alone. Going from grade 6 to 7 is paid with item 24015, from 7
// to 8 with item 5370.
bool EvolveCost(SI32 mode, SI32 grade, SI32 newGrade, sEvolveCost* cost) {
    switch (mode) {
        case 0:
            if (newGrade != grade + 1 || newGrade > kMaxGrade) return false;
            *cost = {grade < kLowEvolveGrades ? kEvolveItemLow : kEvolveItem, GetSummonEvolveItemCount(grade)};
            return true;
        case 1:
            if (newGrade != grade - 1) return false;
            *cost = {kEvolveItem, kOtherChangeCount};
            return true;
        case 2:
            if (newGrade != grade) return false;
            *cost = {kEvolveItem, kOtherChangeCount};
            return true;
    }
    return false;
}

// The bonus items of switch 143: a fifth of new grade x count, in whole hundreds and one more by
// chance of the rest in a hundred.
SI32 EvolveBonus(SI32 newGrade, SI32 count) {
    // Grade 12 and 50 items give 120: one sure bonus item and a 20 in 100 chance of a second.
    // Exactly 100 is not split, but the draw of 1 to 100 then always succeeds and gives one.
    SI32 v = newGrade * count * 2 / 10, bonus = 0;
    if (v > 100) bonus = v / 100, v %= 100;
    if (platform::GameRand() % 100 + 1 <= v) ++bonus;
    return bonus;
}

void DoMsg_GAMEMSG_REQUEST_SUMMONEVOLVE(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sRequest_SummonEvolve>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o)) return;
    cltCharServer& c = *o.c;
    const sSummon& s = *o.pSummon;
    // The pending flag stops a second evolution while one is being asked for. The summon must also
    // be bare of equipment and alive, and the owner must have a summon out.
    if (o.Summons().HasEquipItem(o.siIndex) || c.bSummonEvolvePending || !c.GetSummonCharId() || s.clIP.siLife <= 0) return;
    const cltKindInfo* kind = GradedKind(server, s.siKind);
    const cltKindInfo* next = GradedKind(server, body.siNewKind);
    // The level test belongs to going up a grade; modes 1 and 2 pass at any level.
    if (!kind || !next || (body.siMode == 0 && s.clIP.siLevel < kind->siEvolveLevel)) return;
    sEvolveCost cost;
    const SI32 mode = static_cast<SI16>(body.siMode);
    if (!EvolveCost(mode, kind->siSummonRank, next->siSummonRank, &cost) || next->siNoEvolve == kRestrictedKind) return;

    cltQuestQueries& quests = MainService<cltQuestQueries>();
    // Going up is free while one of the two quests is running and the person's free-evolution byte
    // is still 0.
    const bool costless = mode == 0 && (quests.IsQuestGoing(senderId, kQuestSummonEvolutionRank, nullptr) ||
                                    quests.IsQuestGoing(senderId, kQuestSummonEvolution, nullptr)) &&
                      o.Person().clBI.szText199[kFreeEvolveAt] == 0;
    sHeldItem held;
    if (costless) {
        // The item number stays and only the count becomes 0, which also rules out bonus items
        // further down.
        cost.siCount = 0;
    } else if (!HoldsInFirstSlot(o.Person(), cost.siUnique, cost.siCount, &held)) {
        // The answer names the item that was lacking and the mode, so the owner can be shown what
        // is needed.
        const sMsgSummonEvolveResult answer{{static_cast<SI16>(c.GetCharUnique()), -1, s.siSummonID}, cost.siUnique, mode};
        return SendToOwner(c, GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT, &answer, sizeof answer);
    }
    const SI32 bonus = server->IsCountrySwitch(Switch_MudangPresent) && cost.siUnique == kEvolveItem && cost.siCount > 0
                           ? EvolveBonus(next->siSummonRank, cost.siCount)
                           : 0;
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(cost.siUnique, cost.siCount);

    // The copy keeps id, name and level; ResetToKind then replaces the abilities with those of the
    // new kind.
    sSummon changed = s;
    changed.siKind = static_cast<SI16>(body.siNewKind);
    ResetToKind(server, c, *next, body.siNewKind, changed);
    // The new kind accepts its own two supplement items, so the amounts taken under the old kind
    // start again from 0.
    changed.clShort4.siFirst = static_cast<SI16>(next->siEtcItem1);
    changed.clShort4.siSecond = static_cast<SI16>(next->siEtcItem2);
    changed.clShort4.siThird = changed.clShort4.siFourth = 0;

    sDBRequest_SummonEvolve request;
    ZeroRecord(&request);
    // A free evolution passes no held item, which puts slot 0 into the head.
    request.clBase = ItemHead(DBMSG_REQUEST_SUMMONEVOLVE, sizeof request, o, costless ? nullptr : &held, cost.siUnique,
                              cost.siCount, changed);
    request.uiQuestFree = costless ? 1 : 0;
    request.uiItemsUsed = costless ? 0 : 1;
    request.uiMode = static_cast<UI16>(mode);
    request.clItem = MadeItem(server, cost.siUnique, cost.siCount);
    // the bonus comes with an evolution the database was asked for, never with one the link refused
    if (SendDBRequest(server, 0, &request, &c.bSummonEvolvePending) && bonus > 0)
        c.GiveRandItem(kEvolveBonusItem, bonus, kEvolveBonusReason, 0);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONABILITYINIT(cltServer* server, const UI8* msg, SI32 senderId) {
    const auto body = MsgValue<sMsgSummonId>(msg, kPacketHeaderSize);
    sOwned o;
    if (!FindNamedSummon(server, senderId, body.siCharUnique, body.siSummonID, &o)) return;
    if (o.pSummon->uiValueA == kDead || o.Summons().HasEquipItem(o.siIndex)) return;
    sHeldItem held;
    // On a free reset nothing fills held, so the item is initialised here and the request carries
    // an empty record instead of a leftover.
    held.clItem.Init();
    const bool costless = MainService<cltEventTimeQueries>().IsEventTime(kFreeResetEvent, &server->sTime);
    if (!costless && !HoldsInFirstSlot(o.Person(), kResetItem, 1, &held)) return;
    // Tested after the item was found but before anything is sent, so a kind without a grade costs
    // nothing.
    const cltKindInfo* kind = GradedKind(server, o.pSummon->siKind);
    if (!kind) return;
    sDBRequest_SummonAbilityInit request;
    ZeroRecord(&request);
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_SUMMONABILITYINIT, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = o.c->GetPersonID();
    request.uiItemPos = static_cast<UI16>(costless ? 0 : held.siSlot);
    request.clItem = held.clItem;
    request.clSummon = *o.pSummon;
    // Resets the copy inside the request. The live record serves only as its source.
    ResetToKind(server, *o.c, *kind, o.pSummon->siKind, request.clSummon);
    SendDBRequest(server, 0, &request);
}

// The factor grows faster with the grade, and the step into each band already has that band's
// size: grade 8 gives 7 and grade 9 gives 9; 16 gives 23 and 17 gives 26; 24 gives 47 and 25 gives
// 51; 39 gives 107 and 40 gives 112. Grade 1 gives 0.
SI64 GradeFactor(SI32 grade) {
    if (grade < 9) return grade - 1;
    if (grade < 17) return 2LL * grade - 9;
    if (grade < 25) return 3LL * grade - 25;
    if (grade < 40) return 4LL * grade - 49;
    return 5LL * grade - 88;
}

// The price the server pays for the sender's summon out; false when it buys none.
bool SummonPrice(cltServer* server, cltCharServer* c, SI32 summonId, sOwned* o, SI64* price) {
    // Accepts a null c, which FindOwnSummon turns away. *price is written only when the result is
    // true, while *o may be filled even when it is false.
    if (!FindOwnSummon(c, summonId, o) || !o->Summons().HaveSummon() || !IsOut(*o)) return false;
    const sSummon& s = *o->pSummon;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    const cltKindInfo* kind = kinds && IsSummonKind(s.siKind) ? kinds->GetKindInfo(s.siKind) : nullptr;
    if (s.uiValueA != kOut || s.clIP.siLife < 1 || !kind || kind->siNoEvolve == kRestrictedKind) return false;
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!izo) return false;
    // With rates of 2 and 100, a summon of grade 10 has factor 11 and brings 20000 x 100 x 11 /
    // 100 = 220000. The division comes last so that no fraction is lost earlier. Without an item
    // manager the rate counts as 0, and so does the price.
    const SI32 base = (items ? items->GetNPCPriceRate() : 0) * 10000;
    *price = static_cast<SI64>(base) * izo->GetPriceRate() * GradeFactor(kind->siSummonRank) / 100;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_SUMMONTRADE_PRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    sOwned o;
    SI64 price = 0;
    // A true result proves that c is not null, so it can be used below. A summon the server does
    // not buy gets no answer.
    if (!SummonPrice(server, c, MsgValue<SI32>(msg, kPacketHeaderSize), &o, &price)) return;
    struct {
        SI32 siSummonID, siZero;
        SI64 siPrice;
    } answer{o.pSummon->siSummonID, 0, price};
    SendToOwner(*c, GAMEMSG_RESPONSE_SUMMONTRADE_PRICE, &answer, sizeof answer);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONTRADE_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    sOwned o;
    SI64 price = 0;
    // The price is worked out again at the moment of sale and is not read from the message. c is
    // tested first because the pending flag is read from it.
    if (!c || c->bSummonSellPending ||
        !SummonPrice(server, c, MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sRequest_SummonSell, siSummonID)), &o, &price))
        return;
    sDBRequest_BuySummon request;
    ZeroRecord(&request);
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_BUYSUMMON, sizeof request);
    request.clHead.usCharID = static_cast<UI16>(senderId);
    request.siPersonID = c->GetPersonID();
    // The whole record goes to the database; the owner's entry is not removed here.
    request.clSummon = *o.pSummon;
    request.siPrice = price;
    // Passing the flag ties it to this request, and the test at the top refuses another sale while
    // it is set.
    SendDBRequest(server, 0, &request, &c->bSummonSellPending);
}

// The last number of a row is the body size tied to the fields its handler reads, and it must be
// kept in step with them. The name request stops before the name, so a message without one still
// arrives.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SUMMONFREE, "DoMsg_GAMEMSG_REQUEST_SUMMON_FREE", &DoMsg_GAMEMSG_REQUEST_SUMMONFREE, sizeof(sMsgSummonId)},
    {GAMEMSG_REQUEST_SUMMONNAMECHANGE, "DoMsg_GAMEMSG_REQUEST_SUMMON_SETNAME", &DoMsg_GAMEMSG_REQUEST_SUMMONNAMECHANGE,
     offsetof(sMsgSummonName, szName)},
    {GAMEMSG_REQUEST_SUMMONREVIVE, "DoMsg_GAMEMSG_REQUEST_SUMMON_REVIVE", &DoMsg_GAMEMSG_REQUEST_SUMMONREVIVE, 10},
    // both forms: the one-point body; switch 91's longer values read as 0 when missing
    {GAMEMSG_REQUEST_SUMMONUSEBONUS, "DoMsg_GAMEMSG_REQUEST_SUMMON_STATUSPOINT", &DoMsg_GAMEMSG_REQUEST_SUMMONUSEBONUS, 11},
    {GAMEMSG_REQUEST_SUMMONTAKEINOUT, "DoMsg_GAMEMSG_REQUEST_SUMMON_TAKEINOUT", &DoMsg_GAMEMSG_REQUEST_SUMMONTAKEINOUT, 10},
    {GAMEMSG_REQUEST_SUMMONATTACKCHANGE, "DoMsg_GAMEMSG_REQUEST_SUMMON_ATTACKMODE", &DoMsg_GAMEMSG_REQUEST_SUMMONATTACKCHANGE,
     10},
    {GAMEMSG_REQUEST_SUMMONSCROLL, "DoMsg_GAMEMSG_REQUEST_SUMMON_USEITEM", &DoMsg_GAMEMSG_REQUEST_SUMMONSCROLL,
     sizeof(sRequest_SummonScroll)},
    {GAMEMSG_REQUEST_SUMMONAUTOHEAL, "DoMsg_GAMEMSG_REQUEST_SUMMON_SETTING", &DoMsg_GAMEMSG_REQUEST_SUMMONAUTOHEAL, 5},
    {GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT, "DoMsg_GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT",
     &DoMsg_GAMEMSG_REQUEST_SUMMON_CLONEMAPSELECT, 2},
    {GAMEMSG_REQUEST_SUMMONSTAMINACHARGE, "DoMsg_GAMEMSG_REQUEST_SUMMON_SETSTAMINA", &DoMsg_GAMEMSG_REQUEST_SUMMONSTAMINACHARGE,
     4},
    {GAMEMSG_REQUEST_SUMMONSTONE, "DoMsg_GAMEMSG_REQUEST_SUMMON_USESCROLL", &DoMsg_GAMEMSG_REQUEST_SUMMONSTONE, 10},
    {GAMEMSG_REQUEST_SUMMONSLOTOUT, "DoMsg_GAMEMSG_REQUEST_SUMMONSLOT_OUT", &DoMsg_GAMEMSG_REQUEST_SUMMONSLOTOUT, 5},
    {GAMEMSG_REQUEST_SUMMONSLOTIN, "DoMsg_GAMEMSG_REQUEST_SUMMONSLOT_IN", &DoMsg_GAMEMSG_REQUEST_SUMMONSLOTIN, 8},
    {GAMEMSG_REQUEST_SUMMONEVOLVE, "DoMsg_GAMEMSG_REQUEST_SUMMON_EVOLVE", &DoMsg_GAMEMSG_REQUEST_SUMMONEVOLVE, 14},
    {GAMEMSG_REQUEST_SUMMONABILITYINIT, "DoMsg_GAMEMSG_REQUEST_SUMMON_RESETABILITY", &DoMsg_GAMEMSG_REQUEST_SUMMONABILITYINIT,
     sizeof(sMsgSummonId)},
    {GAMEMSG_REQUEST_SUMMONTRADE_PRICE, "DoMsg_GAMEMSG_REQUEST_SUMMON_PRICE", &DoMsg_GAMEMSG_REQUEST_SUMMONTRADE_PRICE, 4},
    {GAMEMSG_REQUEST_SUMMONTRADE_SELL, "DoMsg_GAMEMSG_REQUEST_SUMMON_SELL", &DoMsg_GAMEMSG_REQUEST_SUMMONTRADE_SELL, 8},
};

}  // namespace

// The rows have static storage and stay valid after the call.
ServerRequestRows SummonRequestRows() { return kRows; }
