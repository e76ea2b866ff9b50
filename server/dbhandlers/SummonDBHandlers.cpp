/*
 * Applies the database's answers about a character's summons to the character in memory and tells
 * clients the outcome. The rows at the end tie an answer's number to its handler, which reads the
 * record, checks the result, finds the owner and then changes summon records, bag items or money.
 * The records live in the owner's person info and are reached by index or by summon id, while the
 * summon that is out is a character of its own in the character manager. CallOut makes that
 * character from a record and TakeIn deletes it, so a handler that replaces or clears a record
 * must also see to the character made from it.
 */
#include "server/dbhandlers/SummonDBHandlers.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr const char* kBuySummonLog = "Config\\BuySummon.log";
constexpr SI32 kQuestSummonEvolve = 70;
constexpr SI32 kQuestSummonScroll = 73;
// Both this and the next constant are values of a summon record's uiValueA: 2 is written when
// action 7 takes a summon in, and 1 in a newly placed record has the summon called at once.
constexpr UI8 kTakenIn = 2;
constexpr UI8 kCalledOnPlacing = 1;
// Both notice bounds are strict: an owner of level 100 still causes a notice and one of 101 does
// not, and the kind needs a summon rank of at least 30.
constexpr SI32 kNoticeLevelBelow = 101;
constexpr SI32 kNoticeRankAbove = 29;
// The one item unique that EvolveShare prices from the NPC item list; other uniques are priced by
// the item manager.
constexpr SI16 kInvestmentPriced = 24015;
constexpr SI64 kEvolveShare = 100000;
// The person record's byte a plain change of kind with the flag sets (inside the basic record's
// text at 199).
constexpr size_t kEvolveFlagAt = 211 - offsetof(cltBasicInfo, szText199);

constexpr bool IsSummonIndex(SI32 index) { return index >= 0 && index < MAX_SUMMON_OWN; }
constexpr bool IsSummonSlot(SI32 slot) { return slot >= 0 && slot < MAX_SUMMON_EQUIP; }
// The summons' equipment moves use the bags past the worn slots.
constexpr bool IsBagSlot(SI32 slot) { return slot >= 16 && slot < MAX_ITEM_PER_PERSON; }
constexpr bool IsSharingVillage(SI32 village) { return village >= 1 && village <= 99; }

// Dereferences the person info without a test. Callers get their character from Owner or Owner16,
// which refuse one without person info, or test GetPersonInfo themselves first.
cltSummonInfo& Summons(cltCharServer& c) { return c.GetPersonInfo()->clSummonInfo; }

// The record of a summon id; none for id 0, which would name the first free record.
sSummon* SummonOfId(cltCharServer& c, SI32 summonId) { return summonId > 0 ? Summons(c).FindById(summonId) : nullptr; }
// Id 0 must not be searched for here either, since free records carry it. The -1 makes
// TakeSummonIn do nothing.
SI32 IndexOfId(cltCharServer& c, SI32 summonId) { return summonId > 0 ? Summons(c).GetIndexById(summonId) : -1; }

// The country switch decides which lookup the same kind number goes through, so summon kinds
// should be looked up here and not in the kind set directly. Null when there is no kind set.
const cltKindInfo* SummonKind(cltServer* server, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (!kinds) return nullptr;
    return server->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}
// A summon kind whose kind information is missing or does not allow summoning.
bool IsBarredKind(cltServer* server, SI32 kind) {
    // A kind that is no summon kind is not barred, so a false answer does not prove that the kind
    // is a summon. The change of kind tests IsSummonKind again for that reason.
    if (!IsSummonKind(kind)) return false;
    const cltKindInfo* info = SummonKind(server, kind);
    return !info || info->siSummonRank <= 0;
}

// The owner holds an id, with 0 for no summon out, and the pointer is looked up anew on each call.
// Do not keep the pointer across TakeIn, which deletes the character.
cltCharCommon* SummonOut(cltCharServer& owner) {
    const SI32 id = owner.GetSummonCharId();
    return id && owner.GetCharManager() ? owner.GetCharManager()->GetChar(id) : nullptr;
}

// The ids and the index are cut to 16 bits for the message. TakeIn sends summon id 0 and index 0
// to say that none is out.
void SendSummonChar(cltCharServer& owner, SI32 summonId, SI32 index) {
    const SI16 body[3] = {static_cast<SI16>(owner.GetId()), static_cast<SI16>(summonId), static_cast<SI16>(index)};
    SendAnswer<GAMEMSG_RESPONSE_CHAR_PAIR2>(owner, body);
}

// The character has to leave its cell while it still exists, so LeaveCell comes before DeleteChar.
// The owner's link is reset and the message sent even when the manager no longer finds the
// character. The summon's record is not touched; callers that need it changed do so themselves.
void TakeIn(cltCharServer& owner) {
    cltCharManager* cm = owner.GetCharManager();
    const SI32 id = owner.GetSummonCharId();
    if (!cm || !id) return;
    if (cltCharCommon* summon = cm->GetChar(id)) summon->LeaveCell();
    cm->DeleteChar(id);
    owner.SetChildSummonUnique(0);
    SendSummonChar(owner, 0, 0);
}


// The summon's character made from its record; true when one was made.
bool CallOut(cltCharServer& owner, const sSummon& record) {
    const SI32 id = owner.CallSummon(record);
    cltCharManager* cm = owner.GetCharManager();
    cltCharCommon* summon = cm && id ? cm->GetChar(id) : nullptr;
    // An id of 0, or one the manager does not find, ends here with no link set and nothing sent.
    if (!summon) return false;
    // The owner's link to the new summon; TakeIn sets it back to 0.
    owner.SetChildSummonUnique(summon->GetCharUnique());
    summon->UpdateParam();
    SendSummonChar(owner, id, summon->GetSummonIndex());
    return true;
}

void SendResult(cltCharServer& c, UI16 type, SI32 value, SI32 summonId) {
    SendToOwnClient(c, type, sMsgSummonResult{static_cast<SI16>(c.GetCharUnique()), static_cast<SI16>(value), summonId});
}
// Id and kind are taken from the answer, not from the owner's record, so a refused change reports
// the values the database sent back.
void SendEvolveResult(cltCharServer& c, SI32 done, const sDBResponse_SummonEvolve& r) {
    const sSummon& s = r.clRevive.clSummon;
    const sMsgSummonEvolveResult body{{static_cast<SI16>(c.GetCharUnique()), static_cast<SI16>(done), s.siSummonID}, s.siKind,
                                      r.siValue};
    SendAnswer<GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT>(c, body);
}
void SendBonus(cltCharServer& c, SI32 index, const sStoredSummon& bonus) {
    sMsgSummonBonus body{};
    body.siCharUnique = static_cast<SI16>(c.GetCharUnique());
    body.uiIndex = static_cast<UI8>(index);
    body.clBonus = bonus;
    SendAnswer<GAMEMSG_RESPONSE_SUMMONBONUS>(c, body);
}
// The record of the id takes the summon record and the owner hears of it (7105); false without one.
bool UpdateRecord(cltCharServer& c, SI32 summonId, const sSummon& record) {
    sSummon* own = SummonOfId(c, summonId);
    if (!own) return false;
    own->Copy(&record);
    SendSummonUpdate(c, c.GetCharUnique(), IndexOfId(c, summonId), *own);
    return true;
}
void SendRecord(cltCharServer& c, SI32 summonId) {
    if (const sSummon* own = SummonOfId(c, summonId)) SendSummonUpdate(c, c.GetCharUnique(), IndexOfId(c, summonId), *own);
}

cltCharServer* Owner(cltServer* server, const sDBResponse_SummonHead& h) {
    cltCharServer* c = DBCharOfPerson(server, h.siCharID, h.siPersonID);
    return c && c->GetPersonInfo() ? c : nullptr;
}
// The answers that read the character id's low 16 bits.
cltCharServer* Owner16(cltServer* server, const sDBResponse_SummonHead& h) {
    // Only the low half of the id counts: 65541 (0x00010005) is looked up as character 5. The
    // person id is passed on whole.
    cltCharServer* c = DBCharOfPerson(server, static_cast<UI16>(h.siCharID), h.siPersonID);
    return c && c->GetPersonInfo() ? c : nullptr;
}

// ---- revival, scroll, change of kind and ability reset ----

// Revival (346) and scroll (350): paid with an item, the village's share by the count, then the
// summon's new record; a revived summon is called when none is out.
template <UI16 kAnswer, SI32 kShareEach, bool kRevive>
void DoMsg_SummonPaidChange(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonRevive>(record);
    cltCharServer* c = Owner(server, r.clHead);
    if (!c) return;
    const SI32 summonId = r.clSummon.siSummonID;
    // A refusal is answered with value 0 before the bag, the village or the summon is touched.
    if (!PassesDBResult(r.clHead.clHead.siResult, eDBResultTest::Positive)) {
        SendResult(*c, kAnswer, 0, summonId);
        return;
    }
    c->PutItem(r.siItemPos, r.clItem);
    // The share grows with the count: a count of 3 brings the village 30 for a revival at 10 each
    // and 60 for a scroll at 20 each. Village 0 gets nothing.
    if (IsSharingVillage(r.siVillage) && r.siShareCount >= 0) SendCityHallProfit(server, r.siVillage, r.siShareCount * kShareEach);
    // The payment above stands at this point. A barred kind only keeps the summon's record from
    // changing, and no result message follows.
    if (IsBarredKind(server, r.clSummon.siKind)) return;
    UpdateRecord(*c, summonId, r.clSummon);
    if (kRevive && !c->GetSummonCharId()) CallOut(*c, r.clSummon);
    SendResult(*c, kAnswer, 1, summonId);
    if (!kRevive) c->SaveQuestCondition(kQuestSummonScroll);
}

// The village's share of a change of kind: in Japan half the price of the unique paid with.
SI64 EvolveShare(cltServer* server, const sDBResponse_SummonEvolve& r) {
    const SI64 count = r.clRevive.siShareCount;
    // Outside Japan the price plays no part: a count of 2 gives 200000.
    if (!server->IsWhereServiceArea(ConstServiceArea_Japan)) return count * kEvolveShare;
    // Stays 0 when the manager that knows the price is missing, which makes the share 0 as well.
    SI64 price = 0;
    if (r.siItemUnique == kInvestmentPriced) {
        if (const cltNPCItemList* npc = MainManager<cltNPCItemList>(server))
            price = npc->GetPrice(server->GetUniqueFromHash("KIND_INVESTMENT"), r.siItemUnique);
    } else if (const cltItemManager* items = MainManager<cltItemManager>(server)) {
        price = items->GetItemPriceValue(r.siItemUnique);
    }
    // Multiplying before halving keeps the rounding loss below one for the whole sum: a count of 3
    // at price 5 gives 15 / 2 = 7, where halving the price first would give 6.
    return count * price / 2;
}

void DoMsg_DBMSG_RESPONSE_SUMMONEVOLVE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonEvolve>(record);
    const sDBResponse_SummonRevive& v = r.clRevive;
    cltCharServer* c = Owner(server, v.clHead);
    if (!c) return;
    // Cleared ahead of the result test, so a refused change ends the pending state too.
    c->bSummonEvolvePending = 0;
    if (!PassesDBResult(v.clHead.clHead.siResult, eDBResultTest::Positive)) {
        SendEvolveResult(*c, 0, r);
        return;
    }
    c->PutItem(v.siItemPos, v.clItem, r.bItemChanged ? eRecordNotice::Slot : eRecordNotice::Silent);
    if (IsSharingVillage(v.siVillage) && v.siShareCount >= 0) SendCityHallProfit(server, v.siVillage, EvolveShare(server, r));
    const SI32 kind = v.clSummon.siKind;
    if (IsBarredKind(server, kind)) return;
    const SI32 summonId = v.clSummon.siSummonID;
    // The summon that is out was made from the old record, so it is taken in before the record is
    // replaced. It is not called again here; the owner has to do that.
    TakeSummonIn(*c, IndexOfId(*c, summonId));
    UpdateRecord(*c, summonId, v.clSummon);
    cltSummonInfo& summons = Summons(*c);
    // The same summon may also have an entry in the stored bonus list. That entry holds its own
    // copy of the summon's data, so it must follow the change and be sent again. The id test keeps
    // 0 from being looked up.
    const SI32 bonusIndex = summonId > 0 ? summons.GetStoredIndexById(summonId) : -1;
    if (sStoredSummon* bonus = bonusIndex >= 0 ? summons.GetStored(bonusIndex) : nullptr) {
        bonus->Set(&v.clSummon);
        SendBonus(*c, bonusIndex, *bonus);
    }
    SendEvolveResult(*c, 1, r);
    if (IsSummonKind(kind) && c->GetLevel() < kNoticeLevelBelow) {
        // A siValue other than 0 has already gone out with the result and ends the handler, here
        // and after the block alike: no notice, no quest condition and no flag byte.
        if (r.siValue != 0) return;
        const cltKindInfo* info = SummonKind(server, kind);
        cltCharManager* cm = MainManager<cltCharManager>(server);
        if (info && info->siSummonRank > kNoticeRankAbove && cm) {
            sMsgSummonEvolveNotice notice{};
            CopyName20(notice.szName, c->GetName());
            notice.siPersonID = c->GetPersonID();
            notice.siKind = static_cast<SI16>(kind);
            cltMsg msg = SentMsg<GAMEMSG_RESPONSE_SUMMONEVOLVE_NOTICE>(notice);
            cm->SendMsgToAllChars(msg);
        }
    }
    if (r.siValue != 0) return;
    c->SaveQuestCondition(kQuestSummonEvolve);
    // The byte is set only by an accepted change with siValue 0 and the flag set; a later change
    // without the flag leaves it at 1.
    if (r.uiFlag) c->GetPersonInfo()->clBI.szText199[kEvolveFlagAt] = 1;
}

void DoMsg_DBMSG_RESPONSE_SUMMONABILITYINIT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonAbilityInit>(record);
    // Unlike a revival or change of kind, a failed reset is dropped without a message, before the
    // owner is looked up. Success reaches the owner as the record update.
    if (!PassesDBResult(r.clHead.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = Owner(server, r.clHead);
    if (!c) return;
    c->PutItem(r.siItemPos, r.clItem);
    if (IsBarredKind(server, r.clSummon.siKind)) return;
    TakeSummonIn(*c, IndexOfId(*c, r.clSummon.siSummonID));
    UpdateRecord(*c, r.clSummon.siSummonID, r.clSummon);
}

// ---- settings and the sale to the merchant ----

void DoMsg_DBMSG_RESPONSE_SUMMONSETTING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonSetting>(record);
    if (!PassesDBResult(r.clHead.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = Owner(server, r.clHead);
    if (!c) return;
    // Memory takes the settings only from an accepted answer, and the message below carries the
    // same two values to the client.
    Summons(*c).siAutoHealLevel = r.siValue;
    Summons(*c).uiAutoHeal = r.uiValue;
    const sMsgSummonSetting body{static_cast<SI16>(c->GetCharUnique()), static_cast<SI16>(r.clHead.clHead.siResult), r.siValue,
                                r.uiValue, 0};
    SendAnswer<GAMEMSG_RESPONSE_SUMMON_SETVALUE>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_BUYSUMMON(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuySummon>(record);
    if (!PassesDBResult(r.clHead.clHead.siResult, eDBResultTest::One) || r.clHead.siCharID == 0) return;
    cltCharServer* c = Owner(server, r.clHead);
    const cltCharCommon* out = c ? SummonOut(*c) : nullptr;
    // The sale holds only for the summon that is out, and its index must be the one the answer
    // names; otherwise neither record nor money changes.
    if (!out || !IsSummonIndex(r.siSummonIndex) || out->GetSummonIndex() != r.siSummonIndex) return;
    c->bSummonSellPending = 0;
    // The kind's name is fetched for the log now, because ClearSummon below empties the record
    // that names the kind.
    const sSummon* sold = Summons(*c).GetSummon(r.siSummonIndex);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    const char* kindName = sold && kinds ? kinds->GetName(sold->siKind) : nullptr;
    if (cltLog* log = MainManager<cltLog>(server))
        log->Write(kBuySummonLog, "User : [%s] / SummonKind : [%s] / SummonPrice : [%d]", c->GetName(), kindName ? kindName : "",
                   r.siPrice);
    // This deletes the character that out points to, so out must not be used from here on.
    TakeIn(*c);
    Summons(*c).ClearSummon(r.siSummonIndex);
    // The answer carries the new balance, so the price is not added here; siPrice serves the log
    // and the message only.
    c->SetMoneyFromAnswer(r.siMoney);
    const sMsgSummonSold body{static_cast<SI16>(c->GetId()), static_cast<SI16>(r.clHead.clHead.siResult), r.siSummonIndex,
                              r.siPrice, r.siValue, r.siMoney};
    SendAnswer<GAMEMSG_RESPONSE_SUMMONTRADE_SELL>(*c, body);
    c->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
}

// ---- the summon dialog's actions ----

void PlaceBonus(cltServer* server, cltCharServer& c, const sDBResponse_SummonAction& r) {
    c.bSummonBonusPending = 0;
    const sSummon& s = r.clSummon;
    if (s.siSummonID <= 0) return;
    cltSummonInfo& summons = Summons(c);
    // Without an entry at this index only the bonus part is skipped; the search for a free record
    // still runs.
    if (sStoredSummon* bonus = summons.GetStored(r.siBonusIndex)) {
        bonus->Set(s.siKind, s.clIP.siLevel, s.siSummonID, s.szName);
        SendBonus(c, r.siBonusIndex, *bonus);
    }
    // The first free record is the one asked for: with records 0 and 1 taken, the request names
    // index 2 and the search ends. The summon itself is not placed here, only requested. With no
    // free record nothing is sent.
    for (SI32 index = 0; index < MAX_SUMMON_OWN; ++index) {
        if (summons.clSummon[index].siSummonID != 0) continue;
        SendDBRequest(server, sDBRequest_SetSummonBonus(static_cast<UI8>(index), c.GetId(), c.GetPersonID(), s.siSummonID));
        return;
    }
}

void DoMsg_DBMSG_RESPONSE_SUMMONACTION(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonAction>(record);
    cltCharServer* c = Owner16(server, r.clHead);
    if (!c) return;
    if (!PassesDBResult(r.clHead.clHead.siResult, eDBResultTest::One)) {
        // PlaceBonus clears this flag on success; a refusal never gets there, so it is cleared
        // here.
        if (r.siAction == 1) c->bSummonBonusPending = 0;
        return;
    }
    // The answer carries two ids. In the cases below, this one from the summon record decides
    // which summon is taken in, while r.siSummonID names the record to change or clear.
    const SI32 actedId = r.clSummon.siSummonID;
    cltSummonInfo& summons = Summons(*c);
    switch (r.siAction) {
        case 1: PlaceBonus(server, *c, r); return;
        case 3:
        case 4:
            // Actions 3 and 4 share the take-in, the result message and the order reset; only 3
            // also removes the record. The take-in comes first because it finds the index through
            // the record that is cleared next.
            TakeSummonIn(*c, IndexOfId(*c, actedId));
            if (r.siAction == 3) {
                const SI32 index = IndexOfId(*c, r.siSummonID);
                if (index >= 0) summons.ClearSummon(index);
                // The stored bonus entry of the same summon goes too, or it would go on naming a
                // summon the owner no longer has.
                if (sStoredSummon* bonus = r.siSummonID > 0 ? summons.FindStoredById(r.siSummonID) : nullptr) bonus->Clear();
            }
            SendResult(*c, GAMEMSG_RESPONSE_SUMMONFREE, 0, actedId);
            c->siSummonOrder = -1;
            return;
        case 6:
            // The summon out still carries the values of the old record, so it goes in before the
            // new record is written.
            TakeSummonIn(*c, IndexOfId(*c, actedId));
            UpdateRecord(*c, r.siSummonID, r.clSummon);
            c->siSummonOrder = -1;
            return;
        case 7: {
            c->siSummonOrder = -1;
            if (const cltCharCommon* out = SummonOut(*c)) {
                // The index is read while the character still exists; after TakeIn the pointer is
                // no longer valid, and the record is then reached by this index.
                const SI32 index = out->GetSummonIndex();
                c->UpdateSummons(2, index);
                TakeIn(*c);
                if (sSummon* own = summons.GetSummon(index)) {
                    // Marks the old summon's record as taken in and sends it, so the client's copy
                    // shows the same state.
                    own->uiValueA = kTakenIn;
                    SendSummonUpdate(*c, c->GetCharUnique(), index, *own);
                }
            }
            // The old summon is already in by now. If the new one cannot be called, its record
            // stays as it was and no update is sent.
            if (!CallOut(*c, r.clSummon)) return;
            UpdateRecord(*c, r.siSummonID, r.clSummon);
            return;
        }
        case 10:
            if (sSummon* own = SummonOfId(*c, r.siSummonID)) {
                // Only the luck value is taken from the answer; the rest of the owner's record
                // stays as it is.
                own->clIP.clBA.SetLuk(r.clSummon.clIP.clBA.GetLuk());
                SendRecord(*c, r.siSummonID);
            }
            return;
        case 11:
            if (sSummon* own = SummonOfId(*c, r.siSummonID)) {
                own->siValueD = r.clSummon.siValueD;
                own->siValueE = r.clSummon.siValueE;
                SendRecord(*c, r.siSummonID);
                // Called from the owner's record rather than the answer's, because only the two
                // values above were taken over from the answer.
                if (!c->GetSummonCharId()) CallOut(*c, *own);
            }
            return;
        default: return;
    }
}

// ---- equipment ----

// The owner, the summon's index, and the summon out that the equipment answers need.
struct sEquipTarget {
    // Null when a test in EquipTarget failed. Callers test this field alone: once it is set, index
    // names an existing summon and out is not null.
    cltCharServer* c = nullptr;
    SI32 index = -1;
    cltCharCommon* out = nullptr;
};
// The result test is a parameter because the callers differ: equipping and unequipping accept any
// positive result, while DBMSG_RESPONSE_SETSUMMONEQUIP asks for One.
sEquipTarget EquipTarget(cltServer* server, const sDBResponse_SummonHead& h, SI32 summonId, eDBResultTest test) {
    if (!PassesDBResult(h.clHead.siResult, test)) return {};
    cltCharServer* c = Owner16(server, h);
    if (!c) return {};
    const SI32 index = IndexOfId(*c, summonId);
    const sSummon* summon = Summons(*c).GetSummon(index);
    cltCharCommon* out = SummonOut(*c);
    if (!summon || !IsSummonKind(summon->siKind) || !out) return {};
    return {c, index, out};
}

void SetSummonSlot(const sEquipTarget& t, SI32 slot, const cltItem& item) {
    Summons(*t.c).SetEquipItem(t.index, slot, &item);
    // The summon's character is separate from the record just changed, so it has to be flagged to
    // take the new equipment into account.
    t.out->SetNeedRefresh(1);
    SendToOwnClient(*t.c, kMsgSummonItemChange, sSummonItemChange().Set(t.index, slot, &item));
}

void DoMsg_DBMSG_RESPONSE_SUMMONEQUIP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonEquip>(record);
    const sEquipTarget t = EquipTarget(server, r.clHead, r.siSummonID, eDBResultTest::Positive);
    // Position A is the owner's bag slot and B the summon's slot; the unequip answer uses the same
    // record the other way round. Bag slots start at 16, so 15 is refused.
    if (!t.c || !IsBagSlot(r.siPosA) || !IsSummonSlot(r.siPosB)) return;
    // Put silently, because SendItemSlot below reports this bag slot to the client.
    t.c->PutItem(r.siPosA, r.clItemA, eRecordNotice::Silent);
    Summons(*t.c).SetEquipItem(t.index, r.siPosB, &r.clItemB);
    t.out->SetNeedRefresh(1);
    t.c->SendItemSlot(r.siPosA, 0, 0, 0);
    SendToOwnClient(*t.c, kMsgSummonItemChange, sSummonItemChange().Set(t.index, r.siPosB, &r.clItemB));
}

void DoMsg_DBMSG_RESPONSE_SUMMONUNEQUIP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SummonEquip>(record);
    const sEquipTarget t = EquipTarget(server, r.clHead, r.siSummonID, eDBResultTest::Positive);
    // Both positions are tested before either side changes, so an item cannot leave the summon
    // without a bag slot to receive it.
    if (!t.c || !IsSummonSlot(r.siPosA) || !IsBagSlot(r.siPosB)) return;
    SetSummonSlot(t, r.siPosA, r.clItemA);
    t.c->PutItem(r.siPosB, r.clItemB);
}

void DoMsg_DBMSG_RESPONSE_SETSUMMONEQUIP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetSummonEquip>(record);
    const sEquipTarget t = EquipTarget(server, r.clHead, r.siSummonID, eDBResultTest::One);
    // No bag slot takes part here: the answer only replaces what the summon has in one slot.
    if (t.c && IsSummonSlot(r.siPos)) SetSummonSlot(t, r.siPos, r.clItem);
}

// ---- placing and deleting a summon record ----

void DoMsg_DBMSG_RESPONSE_SETSUMMONSLOT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetSummonSlot>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    // The answer has no index field of its own; the index travels in the message head's reserved
    // field and must pass the range test before it is used.
    const SI32 index = r.clHead.clHead.uiReserved;
    if (!c || !c->GetPersonInfo() || !IsSummonIndex(index)) return;
    cltSummonInfo& summons = Summons(*c);
    // An occupied record is never overwritten, so a second answer for the same index stops here.
    if (summons.clSummon[index].siSummonID > 0) return;
    summons.clSummon[index].Copy(&r.clSummon);
    // The equipment is kept beside the records under the same index, so both are filled together.
    summons.clEquip[index].Copy(&r.clItems);
    sMsgSummonSlot body{};
    body.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    body.uiIndex = static_cast<UI8>(index);
    body.clSummon = r.clSummon;
    body.clItems = r.clItems;
    SendAnswer<GAMEMSG_RESPONSE_SUMMONSLOT>(*c, body);
    c->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
    // With Switch_SummonHouse on, placing a record never calls the summon. Otherwise it is called
    // when the record asks for it and no other summon is out.
    if (!server->IsCountrySwitch(Switch_SummonHouse) && r.clSummon.uiValueA == kCalledOnPlacing && !c->GetSummonCharId())
        CallOut(*c, summons.clSummon[index]);
}

void DoMsg_DBMSG_RESPONSE_DELETESUMMON(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DeleteSummon>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    const SI32 index = r.uiSummonIndex;
    if (!c || !c->GetPersonInfo() || !IsSummonIndex(index)) return;
    Summons(*c).ClearSummon(index);
    // The equipment under this index goes with the summon, so none of it is left for the next one
    // placed here.
    Summons(*c).clEquip[index].Clear();
    SendAnswer<GAMEMSG_RESPONSE_SUMMONSLOTDEL>(*c, sMsgSummonSlotDel{static_cast<SI16>(c->GetId()), r.uiSummonIndex, 0});
    c->SetUpdateSwitch(eUpdateKind::Summons, 1, 0);
    // Works although the record is already empty: TakeSummonIn compares the index with the one the
    // summon's character reports and does not read the record.
    TakeSummonIn(*c, index);
}

// A row's record type has to be the one its handler passes to ReadDBRecord. Revival and scroll
// share one record and one template; they differ in the result message, the village's share and
// whether the summon is called.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_SummonAction>(DBMSG_RESPONSE_SUMMONACTION, "DBMSG_RESPONSE_SUMMONACTION", &DoMsg_DBMSG_RESPONSE_SUMMONACTION),
    DBRow<sDBResponse_SummonRevive>(DBMSG_RESPONSE_SUMMONREVIVE, "DBMSG_RESPONSE_SUMMONREVIVE",
                                    &DoMsg_SummonPaidChange<GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT, 10, true>),
    DBRow<sDBResponse_SummonEvolve>(DBMSG_RESPONSE_SUMMONEVOLVE, "DBMSG_RESPONSE_SUMMONEVOLVE", &DoMsg_DBMSG_RESPONSE_SUMMONEVOLVE),
    DBRow<sDBResponse_SummonRevive>(DBMSG_RESPONSE_SUMMONSCROLL, "DBMSG_RESPONSE_SUMMONSCROLL",
                                    &DoMsg_SummonPaidChange<GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT, 20, false>),
    DBRow<sDBResponse_SummonAbilityInit>(DBMSG_RESPONSE_SUMMONABILITYINIT, "DBMSG_RESPONSE_SUMMONABILITYINIT",
                                         &DoMsg_DBMSG_RESPONSE_SUMMONABILITYINIT),
    DBRow<sDBResponse_SummonSetting>(DBMSG_RESPONSE_SUMMONSETTING, "DBMSG_RESPONSE_SUMMONSETTING",
                                     &DoMsg_DBMSG_RESPONSE_SUMMONSETTING),
    DBRow<sDBResponse_BuySummon>(DBMSG_RESPONSE_BUYSUMMON, "DBMSG_RESPONSE_BUYSUMMON", &DoMsg_DBMSG_RESPONSE_BUYSUMMON),
    DBRow<sDBResponse_SummonEquip>(DBMSG_RESPONSE_SUMMONEQUIP, "DBMSG_RESPONSE_SUMMONEQUIP", &DoMsg_DBMSG_RESPONSE_SUMMONEQUIP),
    DBRow<sDBResponse_SummonEquip>(DBMSG_RESPONSE_SUMMONUNEQUIP, "DBMSG_RESPONSE_SUMMONUNEQUIP",
                                   &DoMsg_DBMSG_RESPONSE_SUMMONUNEQUIP),
    DBRow<sDBResponse_SetSummonEquip>(DBMSG_RESPONSE_SETSUMMONEQUIP, "DBMSG_RESPONSE_SETSUMMONEQUIP",
                                      &DoMsg_DBMSG_RESPONSE_SETSUMMONEQUIP),
    DBRowNoBody(DBMSG_RESPONSE_9041, "DBMSG_RESPONSE_9041", &DoMsgDBNothing),
    DBRow<sDBResponse_SetSummonSlot>(DBMSG_RESPONSE_SETSUMMONSLOT, "DBMSG_RESPONSE_SETSUMMONSLOT",
                                     &DoMsg_DBMSG_RESPONSE_SETSUMMONSLOT),
    DBRow<sDBResponse_DeleteSummon>(DBMSG_RESPONSE_DELETESUMMON, "DBMSG_RESPONSE_DELETESUMMON", &DoMsg_DBMSG_RESPONSE_DELETESUMMON),
};

}  // namespace

// kRows lives as long as the program, so the result may refer to it without a copy.
ServerDBRows SummonDBRows() { return kRows; }

// Takes the summon in only if it is the one at this index: with summon 2 out, index 1 changes
// nothing, and neither does the -1 that stands for an unknown summon. Callers need not check first
// whether any summon is out.
void TakeSummonIn(cltCharServer& owner, SI32 index) {
    const cltCharCommon* out = SummonOut(owner);
    if (out && index >= 0 && out->GetSummonIndex() == index) TakeIn(owner);
}
