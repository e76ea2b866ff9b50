/*
 * Answers a player's quest requests: start, claim, close or cancel a quest, report progress on a
 * condition, and ask for, accept or cancel a mission. A quest lives in a row per type that goes
 * from empty to going (20), to done (40) and back to empty, and a state request acts only when the
 * row is at the step before. Held types keep the quest itself in the person's own record; the
 * others look it up in the quest manager by unique. Changes are made in memory first, then saved
 * from there to the database.
 */
#include "server/requests/QuestRequests.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NStatistics.h"
#include "NLib/Services.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerEventQueries.h"
#include "common/systems/cltQuestManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// Start and Claim write the first two into the row and the client asks for all three. 50 is only
// asked for: Close empties the row instead of storing it.
constexpr SI16 kStateGoing = 20, kStateDone = 40, kStateClosed = 50;
constexpr SI32 kQuestTypeBattle1 = 1, kQuestTypeBattle2 = 15, kQuestTypeBeginner2 = 14;
constexpr SI32 kBeginnerGateQuest = 6400;
constexpr UI32 kAreaKorea = 1;
constexpr SI32 kQuestDBSession = 2;
constexpr SI16 kQuestMoneyReason = 2;
constexpr SI32 kQuestMoneyKind = 8;
constexpr SI32 kQuestItemReason = 4;
constexpr SI32 kNoTiredItemType = 38;
constexpr SI32 kDeliveryCondition = 2;
constexpr SI32 kSpecialDoneCondition = 68;
constexpr SI32 kEventQuestKind = 4;
// Lines a sender may add to the quest error log in one session.
constexpr UI8 kQuestErrorLinesPerSender = 8;

// The condition kinds the client reports; the server counts 195 (the league reservation) itself, so
// that report is not taken.
bool IsClientConditionKind(SI32 k) {
    // A kind not listed is dropped without an answer. Kinds 2 (delivery) and 68 (special quest
    // done) are absent because the claim settles them itself, so a client report cannot advance
    // them.
    static constexpr SI16 kKinds[] = {
        5,   8,   11,  16,  17,  19,  21,  23,  24,  25,  26,  30,  32,  37,  41,  42,  44,  45,  49,  50,  61,  63,
        75,  82,  84,  85,  86,  90,  91,  92,  94,  98,  99,  101, 102, 103, 105, 108, 109, 110, 111, 112, 121,
        122, 123, 126, 131, 135, 137, 138, 141, 142, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 158,
        159, 160, 162, 163, 164, 166, 167, 168, 169, 170, 171, 174, 177, 179, 181, 185, 186, 189, 192, 193};
    return std::find(std::begin(kKinds), std::end(kKinds), k) != std::end(kKinds);
}

// The type comes from the client and indexes clQuest, so both ends of the range are tested before
// a sender is built.
bool IsQuestType(SI32 type) { return type >= 0 && type < MAX_QUEST_TYPE; }
// Must name the same types as HeldRecord. A type listed only here would find no record in Claim,
// and its claims would end there with nothing given.
bool IsHeldType(SI32 type) {
    return type == QUEST_TYPE_SPECIAL || type == QUEST_TYPE_NAMING || type == QUEST_TYPE_KINDBLOOM ||
           type == QUEST_TYPE_MISSION1;
}

// Points into the person's own data, so callers clear or read the live record through it; null
// means the type keeps no record of its own.
cltQuestCommonInfo* HeldRecord(cltPersonQuestInfo& q, SI32 type) {
    switch (type) {
        case QUEST_TYPE_SPECIAL: return &q.clSpecialQuestInfo;
        case QUEST_TYPE_NAMING: return &q.clNamingQuestInfo;
        case QUEST_TYPE_KINDBLOOM: return &q.clKindbloomQuestInfo;
        case QUEST_TYPE_MISSION1: return &q.clMissionQuestInfo;
        default: return nullptr;
    }
}

// The mission record with its time value.
void ClearMission(cltPersonQuestInfo& q) {
    // The time value lies outside the record, so Clear() alone would leave the old mission's value
    // for the next one.
    q.clMissionQuestInfo.Clear();
    q.siMissionValue = 0;
}

// What the steps of one request share. It owns nothing and is filled by MakeSender, which has
// checked the type; Going() indexes with that type untested.
struct sQuestSender {
    cltServer* server;
    cltCharServer* c;
    cltPersonQuestInfo* quests;
    const cltQuestManager* manager;
    SI32 type;
    cltQuestRecord& Going() const { return quests->clQuest[type]; }
};

// The quest state of a type: the state row on the database and the quest part to the own client.
void SaveRow(const sQuestSender& s) {
    // Takes the row as it stands, so callers finish every change to it before calling.
    sDBRequest_SetQuestInfo row;
    row.Init(s.c->GetPersonID(), s.type, s.Going());
    SendDBRequest(s.server, kQuestDBSession, &row);
    s.c->SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
}

// The held record of a type to the database (each special type has its own request).
void SaveHeld(const sQuestSender& s) {
    // Sends what the record holds now: cleared first, it is stored as empty. A type without a held
    // record sends nothing.
    const SI32 pid = s.c->GetPersonID();
    if (s.type == QUEST_TYPE_SPECIAL) {
        const sDBRequest_SetSpecialQuest r(pid, *s.quests);
        SendDBRequest(s.server, kQuestDBSession, &r);
    } else if (s.type == QUEST_TYPE_MISSION1) {
        const sDBRequest_SetMissionQuest r(pid, s.quests->clMissionQuestInfo, s.quests->siMissionValue);
        SendDBRequest(s.server, kQuestDBSession, &r);
    } else if (cltQuestCommonInfo* held = HeldRecord(*s.quests, s.type)) {
        // Only naming and kindbloom get this far, as the other two held types were taken above;
        // they share one request layout and differ by message id.
        sDBRequest_SetHeldQuestInfo r;
        r.Init(s.type == QUEST_TYPE_NAMING ? DBMSG_REQUEST_SETNAMINGQUESTINFO : DBMSG_REQUEST_SETKINDBLOOMQUESTINFO, pid,
               *held, 0);
        SendDBRequest(s.server, kQuestDBSession, &r);
    }
}

// A quest done counts for the server event's quest, by the sender's event value (at least 1).
void AdvanceEventQuest(const sQuestSender& s) {
    // Without the event switch nothing is counted. A rate of 0 counts as 1, a rate of 3 as 3.
    if (!s.server->IsCountrySwitch(Switch_Server_Event)) return;
    MainService<cltServerEventQueries>().AddEventQuestProgress(kEventQuestKind, s.type, std::max<SI32>(s.c->siRewardRate, 1));
}

// The state here is the client's own small number, 1 from Start and 2 from Claim, not the 20 or 40
// of the row. The character's unique goes first to tell whose state it is.
void SendQuestState(cltCharServer& c, SI32 state) {
    const SI32 body[2] = {c.GetCharUnique(), state};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_CHAR_QUESTEFFECT>(body);
    c.SendClientMsg(msg, 1);
}

// The types whose quests need another type cleared first (outside the Korean service area).
bool HasPrerequisiteTypes(const sQuestSender& s, SI32 unique, SI32 questType) {
    // In this area every type is open at once, and none of the tests below apply.
    if (s.server->IsWhereServiceArea(kAreaKorea)) return true;
    auto allClear = [&](SI32 type) { return s.quests->IsAllClear(*s.manager, type); };
    // The one quest tested by its unique rather than by its type; it needs type 14 cleared
    // whatever type it belongs to.
    if (unique == kBeginnerGateQuest && !allClear(kQuestTypeBeginner2)) return false;
    if ((questType == 6 || questType == 17) && !allClear(kQuestTypeBeginner2)) return false;
    // For example, a quest of type 8 needs QUEST_TYPE_MAKEBEGINNER1 cleared, while types 6 and 17,
    // left out of these two ranges, needed type 14 above. A type named in no test passes.
    if (((questType >= 2 && questType <= 5) || (questType >= 7 && questType <= 13)) &&
        !allClear(QUEST_TYPE_MAKEBEGINNER1))
        return false;
    if (questType == kQuestTypeBattle2 && !allClear(kQuestTypeBattle1)) return false;
    return true;
}

// Every refusal returns before the row is touched, and without an answer to the client.
void Start(const sQuestSender& s, SI32 unique) {
    const SI32 index = s.c->GetNextQuest(s.type);
    // The request must name exactly the quest that comes next for this type, so a player can
    // neither skip ahead nor repeat one. The index is tested before it is used for the lookup.
    if (index < 0 || unique <= 0 || s.manager->GetQuestUnique(s.type, index) != unique) return;
    const cltQuestInfo* info = s.manager->GetQuestInfo(unique);
    if (!info || !HasPrerequisiteTypes(s, unique, info->siQuestType)) return;
    // A need of 0 in the quest's data means there is no such need; this holds for the level, the
    // skill and the earlier quest alike.
    if (info->siNeedLevel > 0 && s.c->GetLevel() < info->siNeedLevel) return;
    const cltPersonInfo* p = s.c->GetPersonInfo();
    if (info->siNeedSkill > 0 &&
        GetTotalSkillLevel(&p->clCharSkill, info->siNeedSkill, 0, 0, &p->clCharItem, MainManager<cltCharManager>(s.server),
                           s.c->GetId()) < info->siNeedSkillLevel)
        return;
    if (info->siNeedClearQuest > 0 && !s.quests->IsClear(*s.manager, info->siNeedClearQuest)) return;
    cltQuestRecord& g = s.Going();
    // The row keeps the state, the condition's kind and its first parameter, and the last value
    // starts from zero. The needed count is not kept here: Claim reads it from the quest's record.
    g.siCurQuestUnique = static_cast<SI16>(unique);
    g.siValue[0] = kStateGoing;
    g.siValue[1] = info->clCommon.clClearCond.siKind;
    g.siValue[2] = static_cast<SI16>(info->clCommon.clClearCond.siPara1);
    g.siValue[3] = 0;
    SendQuestState(*s.c, 1);
    SaveRow(s);
}

// The items a claim gives, made before any is given: the six of the reward, or only the picked one.
bool MakeRewardItems(const sQuestSender& s, const cltQuestReward& reward, SI32 picked, std::vector<cltItem>& out) {
    // False gives up the whole claim, whatever is in the list by then. A reward without items
    // returns true with an empty list, even when there is no item manager.
    cltItemManager* items = MainManager<cltItemManager>(s.server);
    for (SI32 i = 0; i < MAX_QUEST_REWARD_ITEM; ++i) {
        if (reward.bChooseItem && i != picked) continue;
        const SI16 unique = reward.siItemUnique[i];
        if (unique <= 0 || reward.siItemNum[i] <= 0) continue;
        cltItem item;
        item.Init();
        SI16 grade = 0;
        if (!items || !items->MakeRandItem(unique, &item, 0, 0, &grade)) return false;
        SI32 count = reward.siItemNum[i];
        // The tired rate cuts the count of every item except those of type 38. A count cut to zero
        // leaves that item out but does not fail the claim.
        if (items->GetItemType(unique) != kNoTiredItemType) count = s.c->ApplyTiredRate(count);
        if (count <= 0) continue;
        // An item that cannot pile becomes a single one, so a count of 5 gives 1; a pile is held
        // to the largest size one slot can take.
        item.SetItemNum(item.CanPile(items) ? std::min<SI32>(count, MAX_ITEM_PILE_NUMBER) : 1);
        out.push_back(item);
    }
    return true;
}

// Room for every item at once: piles they grow count, slots locked for a give on its way do not.
bool HasRoomFor(cltCharServer& c, const std::vector<cltItem>& items) {
    // Only answers whether the items fit; the places found are not kept. More items than the
    // search can take at once are refused, which also keeps the copy below inside its array.
    if (items.empty()) return true;
    if (items.size() == 1) return c.FindItemPlace(items[0], INVSECTION_ALL) >= 0;
    if (items.size() > static_cast<size_t>(MAX_ADDINV_MANY)) return false;
    cltItem many[MAX_ADDINV_MANY];
    // Entries past the reward's items must be initialised as empty, since the search is handed the
    // whole array.
    for (cltItem& item : many) item.Init();
    std::copy(items.begin(), items.end(), many);
    SI32 slots[MAX_ADDINV_MANY];
    return c.FindManyItemPlaces(INVSECTION_ALL, many, slots);
}

// The type's own end of a claim.
void FinishHeldClaim(const sQuestSender& s, const cltQuestReward& reward, bool rewarded) {
    cltQuestRecord& g = s.Going();
    // Naming finishes even when nothing else was given, because the name itself is the reward and
    // goes by its own request; hence it stands before the test of rewarded.
    if (s.type == QUEST_TYPE_NAMING) {
        const sDBRequest_SetNaming naming(s.c->GetPersonID(), reward.siNamingType, reward.siNamingLevel);
        SendDBRequest(s.server, kQuestDBSession, &naming);
        std::memset(&g, 0, sizeof g);
        s.quests->clNamingQuestInfo.Clear();
        SaveHeld(s);
        return;
    }
    if (!rewarded) return;
    if (s.type == QUEST_TYPE_SPECIAL) {
        // A full set is emptied by the next claim, not by the one that completes it, so the player
        // keeps the complete set in between.
        if (s.manager->IsAllLettersCollected(s.quests->bLetter)) std::memset(s.quests->bLetter, 0, sizeof s.quests->bLetter);
        SI32 index = s.manager->GetRandomLetterIndex();
        // A letter already held is replaced by the first free one: with letters 0 and 1 held and 1
        // drawn, the scan passes 0 and 1 and gives 2. The scan stops at the last index, so the
        // write stays inside the array.
        if (index < 0 || index >= MAX_QUEST_LETTER || s.quests->bLetter[index]) {
            index = 0;
            while (index < MAX_QUEST_LETTER - 1 && s.quests->bLetter[index]) ++index;
        }
        s.quests->bLetter[index] = 1;
        s.quests->uiLetterPad[0] = s.manager->IsAllLettersCollected(s.quests->bLetter) ? 1 : 0;
        // The client reads this by position: the reward from byte 0, the letter's index at 96 and
        // the full set flag at 100.
        UI8 body[kSpecialQuestDoneBody] = {};
        std::memcpy(body, &reward, sizeof reward);
        std::memcpy(body + 96, &index, sizeof index);
        body[100] = s.quests->uiLetterPad[0];
        cltMsg done = SentMsg<GAMEMSG_RESPONSE_REWARD_SUMMARY>(body);
        s.c->SendNetMsg(done);
        s.quests->clSpecialQuestInfo.Clear();
        std::memset(&g, 0, sizeof g);
        // Called after the row is zeroed, so the quest just finished is no longer in it when this
        // condition is counted.
        s.c->IncQuestPara(kSpecialDoneCondition);
        SaveHeld(s);
        ++s.server->siSpecialQuestsDone;
        // Counted here because the later Close finds no unique in the row and skips its own count.
        AdvanceEventQuest(s);
    } else if (s.type == QUEST_TYPE_KINDBLOOM) {
        cltMsg done = SentMsg<GAMEMSG_RESPONSE_KINDBLOOM_QUESTREWARD>(reward);
        s.c->SendNetMsg(done);
        std::memset(&g, 0, sizeof g);
        s.quests->clKindbloomQuestInfo.Clear();
        SaveHeld(s);
    } else if (s.type == QUEST_TYPE_MISSION1) {
        std::memset(&g, 0, sizeof g);
        ClearMission(*s.quests);
        SaveHeld(s);
    }
}

// All tests come before anything is taken or given: the condition, the pick, the making of the
// items, the room, and last the delivery, which is the first step to change the character.
void Claim(const sQuestSender& s, SI32 picked) {
    cltQuestRecord& g = s.Going();
    const cltQuestCommonInfo* record = nullptr;
    // A held quest's condition and reward come from the person's record, any other's from the
    // quest manager by the unique in the row; neither comes from the client's message.
    if (IsHeldType(s.type)) {
        record = HeldRecord(*s.quests, s.type);
    } else if (const cltQuestInfo* info = s.manager->GetQuestInfo(g.siCurQuestUnique)) {
        record = &info->clCommon;
    }
    if (!record) return;
    // A copy, so that clearing the held record at the end of the claim cannot change the reward
    // being paid.
    const cltQuestReward reward = record->clReward;
    cltQuestClearCond cond;
    cond.siKind = record->clClearCond.siKind;
    cond.siParam = record->clClearCond.siPara1;
    cond.siCount = record->clClearCond.siPara2;
    if (!s.c->IsQuestClearCond(s.type, &cond)) return;
    // The pick matters only for a reward with a choice; otherwise it is ignored and may hold
    // anything.
    if (reward.bChooseItem && (picked < 0 || picked >= MAX_QUEST_REWARD_ITEM)) return;

    std::vector<cltItem> items;
    if (!MakeRewardItems(s, reward, picked, items) || !HasRoomFor(*s.c, items)) return;
    cltItemManager* itemManager = MainManager<cltItemManager>(s.server);
    SI64 money = reward.siMoney;
    // The rate is a percentage: 1000 at a rate of 120 becomes 1200. Multiplying first matters, as
    // 95 / 100 in whole numbers would be 0. The tired rate then cuts the result.
    if (reward.bMoneyByPriceRate && itemManager) money = money * itemManager->GetNPCPriceRate() / 100;
    money = s.c->ApplyTiredRate(money);
    const SI64 exp = s.c->ApplyTiredRate(reward.siExp);
    const SI64 fame = s.c->ApplyTiredRate(reward.siBonus);
    // a held quest that would give nothing stays open: its delivered items are not taken for nothing
    const bool givesAny = !items.empty() || money > 0 || exp > 0 || (reward.siSkillUnique > 0 && reward.siSkillExp > 0) ||
                          fame > 0 || reward.siTimedEffect;
    // Naming is let through because its name is not among the values tested above.
    if (IsHeldType(s.type) && s.type != QUEST_TYPE_NAMING && !givesAny) return;
    // Room was tested with the delivered items still in the inventory, so slots they free do not
    // count towards the reward.
    if (cond.siKind == kDeliveryCondition && !s.c->TakeQuestItems(&cond)) return;

    bool rewarded = false;
    NStatistics* statistics = MainManager<NStatistics>(s.server);
    for (const cltItem& item : items) {
        if (s.c->GiveRandItem(item.siUnique, item.siItemNum, kQuestItemReason, 0) != 1) return;
        if (itemManager) itemManager->AddItemStatQuest(item.siUnique, item.siItemNum);
        if (statistics) {
            statistics->AddValue("Item", item.siUnique, "Quest", item.siItemNum);
            statistics->SetValue("Item", item.siUnique, "Name", itemManager ? itemManager->GetName(item.siUnique) : nullptr);
        }
        rewarded = true;
    }
    // Money is asked of the database, while experience, skill and fame go through the character
    // directly. The totals count it when the request is sent.
    if (money > 0) {
        const sDBRequest_ChangeMoney pay(s.c->GetPersonID(), static_cast<SI16>(s.c->GetId()), kQuestMoneyReason, money);
        SendDBRequest(s.server, kQuestDBSession, &pay);
        s.server->AddMoneyCount(kQuestMoneyKind, money);
        s.server->siQuestMoneyTotal += money;
        rewarded = true;
    }
    if (exp > 0) {
        s.c->IncreaseExp(exp);
        rewarded = true;
    }
    // Skill experience is given in full; the tired rate is not applied to it, unlike experience
    // and fame.
    if (reward.siSkillUnique > 0 && reward.siSkillExp > 0) {
        s.c->AddSkillExp(reward.siSkillUnique, reward.siSkillExp);
        rewarded = true;
    }
    if (fame > 0) {
        s.c->IncreaseFame(static_cast<SI32>(fame));
        rewarded = true;
    }
    if (reward.siTimedEffect) {
        s.c->GiveTimedBonus();
        rewarded = true;
    }
    if (IsHeldType(s.type)) {
        FinishHeldClaim(s, reward, rewarded);
        if (!rewarded && s.type != QUEST_TYPE_NAMING) return;
    }
    SendQuestState(*s.c, 2);
    // For a held type the row was just zeroed, so it now holds state 40 with unique 0. That blocks
    // a new start until the client closes, and tells Close to set no bit.
    g.siValue[0] = kStateDone;
    SaveRow(s);
}

void Close(const sQuestSender& s, SI32 unique) {
    cltQuestRecord& g = s.Going();
    // only the quest the row holds closes, at an index its type has; a held type's claim left the
    // row without its unique, and closes without a bit
    const bool setsBit = g.siCurQuestUnique != 0 || !IsHeldType(s.type);
    if (setsBit) {
        if (unique <= 0 || g.siCurQuestUnique != unique) return;
        const SI32 index = s.manager->GetQuestIndex(s.type, unique);
        if (index < 0 || index >= MAX_QUEST_TYPE_INDEX) return;
        // Each closed quest is one bit at its index in the type: index 3 adds 8. The unsigned 1
        // keeps a shift into the top bit well defined.
        g.siValue1 |= static_cast<SI32>(1u << index);
    }
    // Only the unique and the values are emptied. The bits in siValue1 must stay, as they record
    // which quests of the type are cleared; zeroing the whole row would lose them.
    g.siCurQuestUnique = 0;
    std::memset(g.siValue, 0, sizeof g.siValue);
    SaveRow(s);
    // the type's last quest closed (a held type's claim counted already)
    if (setsBit && s.quests->IsAllClear(*s.manager, s.type)) AdvanceEventQuest(s);
}

// On false, out is left as it was and the handler must return without using it.
bool MakeSender(cltServer* server, SI32 senderId, SI32 type, sQuestSender& out) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const cltQuestManager* manager = MainManager<cltQuestManager>(server);
    if (!c || !manager || !IsQuestType(type)) return false;
    out = {server, c, &c->GetPersonInfo()->clQuestInfo, manager, type};
    return true;
}

void DoMsg_GAMEMSG_REQUEST_QUESTSTATE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMsgQuestClear body = MsgPrefix<sMsgQuestClear>(msg, kPacketHeaderSize);
    sQuestSender s{};
    if (!MakeSender(server, senderId, body.siQuestType, s)) return;
    const cltQuestRecord& g = s.Going();
    const bool going = g.siCurQuestUnique != 0;
    const SI16 state = g.siValue[0];
    // body.siValue is the state the client wants. Start also refuses a row at 40, since a claimed
    // held quest has no unique and would otherwise look free. For a claim, siZero carries the
    // index of the picked item.
    if (body.siValue == kStateGoing && !going && state != kStateDone) Start(s, body.siQuestUnique);
    else if (body.siValue == kStateDone && going && state == kStateGoing) Claim(s, body.siZero);
    else if (body.siValue == kStateClosed && state == kStateDone) Close(s, body.siQuestUnique);
}

void DoMsg_GAMEMSG_REQUEST_CANCELQUEST(cltServer* server, const UI8* msg, SI32 senderId) {
    sQuestSender s{};
    if (!MakeSender(server, senderId, MsgValue<SI16>(msg, kPacketHeaderSize), s)) return;
    cltQuestRecord& g = s.Going();
    // A claimed quest cannot be cancelled: its bit is set only by Close, so emptying the row now
    // would let the same quest be started and rewarded again.
    if (g.siCurQuestUnique == 0 || g.siValue[0] == kStateDone || g.siValue[0] == kStateClosed) return;
    g.siCurQuestUnique = 0;
    std::memset(g.siValue, 0, sizeof g.siValue);
    if (cltQuestCommonInfo* held = HeldRecord(*s.quests, s.type)) {
        // a mission goes with its time value, as its own cancel clears it
        if (s.type == QUEST_TYPE_MISSION1) ClearMission(*s.quests);
        else held->Clear();
        SaveHeld(s);
    }
    SaveRow(s);
}

void DoMsg_GAMEMSG_REQUEST_QUESTCONDITION(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI16 kind = MsgValue<SI16>(msg, kPacketHeaderSize + 4);
    if (!c || !IsClientConditionKind(kind)) return;
    const UI32 now = server->CurrentClock;
    // The window opens with the first report and does not slide. The unsigned subtraction survives
    // the clock's wrap: from 0xFFFFFF00 to 0x100 is 512 ms. Reports over the limit are dropped
    // until the window has passed; kinds refused above do not count towards it.
    if (c->uiQuestReports == 0 || now - c->dwQuestReportClock >= kQuestReportWindowMs) {
        c->dwQuestReportClock = now;
        c->uiQuestReports = 0;
    }
    if (c->uiQuestReports >= kQuestReportsPerWindow) return;
    ++c->uiQuestReports;
    // the report names the quest's own parameter: a quest of another parameter does not count it
    c->IncQuestPara(kind, MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sMsgQuestProgress, siParam1)));
}

// A mission record that does not match its going row: one line, at most a few per sender.
void LogMissionMismatch(cltServer* server, cltCharServer& c, SI32 missionUnique, SI32 goingUnique) {
    if (c.uiQuestErrorLines >= kQuestErrorLinesPerSender) return;
    ++c.uiQuestErrorLines;
    if (cltLog* log = MainManager<cltLog>(server))
        log->Write("Config\\QuestError.log", "Name[%s], Mission1QuestUnique[%d, %d]", c.GetName(), static_cast<int>(missionUnique),
                   static_cast<int>(goingUnique));
}

void DoMsg_GAMEMSG_REQUEST_MISSIONQUEST(cltServer* server, const UI8* msg, SI32 senderId) {
    sQuestSender s{};
    if (!MakeSender(server, senderId, QUEST_TYPE_MISSION1, s)) return;
    cltQuestCommonInfo& mission = s.quests->clMissionQuestInfo;
    cltQuestRecord& g = s.Going();
    // Both empty is a match. Otherwise the record and the row must name the same unique, or both
    // are dropped so that the new mission starts from nothing.
    if ((mission.siUnique > 0 || g.siCurQuestUnique > 0) && mission.siUnique != g.siCurQuestUnique) {
        LogMissionMismatch(server, *s.c, mission.siUnique, g.siCurQuestUnique);
        ClearMission(*s.quests);
        std::memset(&g, 0, sizeof g);
    }
    // A mission under way is not replaced by a new one; it has to be finished or cancelled first.
    if (g.siCurQuestUnique != 0 && g.siValue[0] == kStateGoing) return;
    const SI32 kind = MsgValue<SI32>(msg, kPacketHeaderSize);
    s.c->MakeMission(kind);
    // Built after MakeMission, and mission refers to the live record, so this shows what is stored
    // now. The kind fills bytes 0 to 3, and 4 to 7 stay zero.
    UI8 body[kMissionQuestBody] = {};
    std::memcpy(body, &kind, sizeof kind);
    std::memcpy(body + 8, &mission, 16);
    std::memcpy(body + 24, &mission.clReward, sizeof mission.clReward);
    std::memcpy(body + 120, &s.quests->siMissionValue, sizeof(SI32));
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_MISSIONQUEST_START>(body);
    s.c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_MISSIONQUEST_ACCEPT(cltServer* server, const UI8* msg, SI32 senderId) {
    sQuestSender s{};
    if (!MakeSender(server, senderId, QUEST_TYPE_MISSION1, s)) return;
    const cltQuestCommonInfo& mission = s.quests->clMissionQuestInfo;
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    // Only the mission now in the record can be accepted, so an answer to an earlier offer is
    // refused.
    if (mission.siUnique <= 0 || unique != mission.siUnique) return;
    cltQuestRecord& g = s.Going();
    g.siCurQuestUnique = 1;
    g.siValue[0] = kStateGoing;
    g.siValue[1] = mission.clClearCond.siKind;
    // This handler saves both parts, the mission's record and its row, since a claim needs the two
    // together.
    SaveHeld(s);
    SaveRow(s);
}

void DoMsg_GAMEMSG_REQUEST_MISSIONQUEST_CANCEL(cltServer* server, const UI8* msg, SI32 senderId) {
    sQuestSender s{};
    if (!MakeSender(server, senderId, QUEST_TYPE_MISSION1, s)) return;
    cltQuestCommonInfo& mission = s.quests->clMissionQuestInfo;
    cltQuestRecord& g = s.Going();
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (unique <= 0 || unique != mission.siUnique || unique != g.siCurQuestUnique) return;
    // Record, time value and row are emptied before the saves, which send whatever memory holds.
    ClearMission(*s.quests);
    std::memset(&g, 0, sizeof g);
    SaveHeld(s);
    SaveRow(s);
}

// Makes the logged name and the handler's address from one word, so the two cannot drift apart.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_QUEST_CLEAR, QUESTSTATE, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_QUESTCANCEL, CANCELQUEST, sizeof(SI16)),
    ROW(GAMEMSG_REQUEST_QUEST_PROGRESS, QUESTCONDITION, 6),
    ROW(GAMEMSG_REQUEST_MISSIONQUEST, MISSIONQUEST, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_MISSIONQUEST_ACCEPT, MISSIONQUEST_ACCEPT, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_MISSIONQUEST_CANCEL, MISSIONQUEST_CANCEL, sizeof(SI32)),
};
#undef ROW

}  // namespace

// The table has static storage, so the rows stay valid after the call.
ServerRequestRows QuestRequestRows() { return kRows; }
