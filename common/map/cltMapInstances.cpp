// The instance maps of the server: groups of maps one guild, party, village or anybody claims for a
// limited time, their gates, their end, the evacuation and the pirate ship's reward.
#include <cstring>
#include <functional>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/DBRequests.h"
#include "common/items/cltItemManager.h"
#include "common/map/MapInternal.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg8900Logs.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/BasicRecords.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/CharacterServices.h"
#include "common/services/GuildQueries.h"
#include "common/services/PartyQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

using mapinternal::CopyField;
using mapinternal::IsMapIndex;
using mapinternal::kMaxPersonId;

constexpr SI32 kFirstMonsterId = 3000;
constexpr SI32 kLastMonsterId = 8499;
constexpr SI32 kMaxGatesSent = 80;
constexpr SI32 kBonusTimeMs = 300000;
constexpr SI32 kEvacuationMapIndex = 0;
constexpr SI32 kEvacuationGateDest = 158;  // the gate whose tile the evacuees are put beside
constexpr SI32 kPirateRewardItem = 18527;
constexpr SI32 kPirateRewardPostDays = 30;  // the reward post's date: this many days from today
constexpr SI32 kMaxRewardParty = 199;
constexpr SI32 TEXT_GUILD_CLAIM = 7832;
constexpr SI32 TEXT_GATES_OPENED = 30110;
constexpr SI32 TEXT_PIRATE_REWARD = 8079;
constexpr SI32 SERVEREVENT_TYPE_INSTANCEMAPCLEAR = 8;
constexpr const char* kPirateShipLog = "config/PirateShiplog.log";
static_assert(MAX_INSTANCE_PARTY_MEMBER == MAX_PARTY_MEMBER);

cltCharTable* Chars() { return pclClient ? pclClient->pclCharTable : nullptr; }

cltPersonInfo* Person(SI32 id) {
    cltCharTable* chars = Chars();
    return chars ? chars->GetPersonInfo(id) : nullptr;
}

UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }

// |a - b| on the wrapping 32-bit clock.
UI32 ClockGap(UI32 a, UI32 b) {
    const UI32 d = a - b;
    return d > 0x80000000u ? 0u - d : d;
}

// A character that still stands for the monster of the named kind: a valid monster id whose person
// record has that kind.
bool IsMonsterOfKind(SI32 id, const char* kindName) {
    if (id < kFirstMonsterId || id > kLastMonsterId || !pclClient) return false;
    const cltPersonInfo* p = Person(id);
    const SI32 kind = pclClient->GetUniqueFromHash(kindName);
    return p && kind > 0 && p->clBI.GetKind() == kind;
}

// Set (above 0) and no longer the monster of that kind.
bool IsBeaten(SI32 id, const char* kindName) { return id > 0 && !IsMonsterOfKind(id, kindName); }

cltLog* Log() { return pclClient ? MainManager<cltLog>() : nullptr; }

}  // namespace

cltInstanceMapState* cltMapManager::GetInstanceState(SI32 mapIndex) {
    cltMapCommon* map = GetMap(mapIndex);
    return map ? &map->clInstance : nullptr;
}

SI32 cltMapManager::GetOwnerKey(SI32 kind, SI32 mapIndex, SI32 charId, const char** guildName) const {
    if (guildName) *guildName = nullptr;
    if (kind == 4) return mapIndex;
    const cltPersonInfo* p = Person(charId);
    if (!p) return 0;
    switch (kind) {
        case 1:
            if (!p->clBI.clGuild.IsMember()) return 0;
            if (guildName) *guildName = p->clBI.clGuild.szGuildName;
            return p->clBI.clGuild.siGuildUnique;
        case 2:
            return MainService<cltCharacterServices>().GetPartyUnique(charId);
        case 3:
            return p->clBI.siHomeVillage;
        default:
            return 0;
    }
}

bool cltMapManager::IsHeldBy(const cltInstanceMapState& state, SI32 kind, SI32 key, const char* guildName) {
    if (state.siOwnerKey != key) return false;
    return kind != 1 || (guildName && std::strncmp(state.szOwnerName, guildName, MAX_INSTANCE_OWNER_NAME) == 0);
}

SI32 cltMapManager::FindInstanceMap(SI32 mapIndex, SI32 charId) {
    // the instances are claimed and held on the server
    if (m_runMode != PROGRAMMODE_SERVER || !IsInstanceMap(mapIndex)) return 0;
    const SI32 parent = GetParentMap(mapIndex);
    if (!IsInstanceMap(parent)) return 0;
    cltInstanceMapState* state = GetInstanceState(parent);
    if (!state) return 0;
    const SI32 kind = GetInstanceKind(parent);
    const char* guildName = nullptr;
    const SI32 key = GetOwnerKey(kind, mapIndex, charId, &guildName);
    if (key <= 0) return 0;
    // clones share their mother's capacity
    const SI32 capacity = GetMaxUsers(parent);

    if (state->uiStartTime != 0 && IsHeldBy(*state, kind, key, guildName))
        return CountInstanceChars(parent) >= capacity ? -1 : parent;
    for (SI32 k = 0; k < MAX_CLONE_MAP; ++k) {
        const SI32 clone = GetCloneOf(parent, k);
        const cltInstanceMapState* cs = clone > 0 ? GetInstanceState(clone) : nullptr;
        if (cs && IsHeldBy(*cs, kind, key, guildName)) return CountInstanceChars(clone) >= capacity ? -1 : clone;
    }
    if (state->siOwnerKey == 0) return parent;
    for (SI32 k = 0; k < MAX_CLONE_MAP; ++k) {
        const SI32 clone = GetCloneOf(parent, k);
        const cltInstanceMapState* cs = clone > 0 ? GetInstanceState(clone) : nullptr;
        if (cs && cs->siOwnerKey == 0) return clone;
    }
    return 0;
}

bool cltMapManager::ClaimInstance(SI32 mapIndex, SI32 charId) {
    // the instances are claimed and held on the server
    if (m_runMode != PROGRAMMODE_SERVER || !IsInstanceMap(mapIndex)) return false;
    const SI32 parent = GetParentMap(mapIndex);
    cltMapCommon* map = GetMap(parent);
    if (!map) return false;
    cltInstanceMapState& state = map->clInstance;
    const SI32 kind = GetInstanceKind(mapIndex);
    const char* guildName = nullptr;
    const SI32 key = GetOwnerKey(kind, mapIndex, charId, &guildName);
    // a key of 0 holds nothing: it would start an instance for no owner
    if (key <= 0) return false;
    if (state.siOwnerKey != 0 && state.siOwnerKey != key) return false;
    if (state.siOwnerKey == key) return true;

    state.siOwnerKey = key;
    UI32 start = 0;
    if (Switch(Switch_Server_Event) && kind == 4) start = MainService<cltServerEventQueries>().GetEventStartTime(mapIndex);
    state.uiStartTime = start ? start : Now();
    state.siTimeLimit = map->GetInstanceTimeLimit();
    MainService<cltServerCore>().StartInstance(parent);
    if (kind == 1) {
        CopyField(state.szOwnerName, sizeof state.szOwnerName, guildName);
        const cltPersonInfo* p = Person(charId);
        sMsgChat chat;
        if (p && chat.Set(charId, p->clBI.GetName(), GetTxtFromMgr(TEXT_GUILD_CLAIM), CHAT_KIND_GUILD_NOTICE)) {
            cltMsg msg(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
            MainService<cltCharacterServices>().SendToGuild(msg, key, state.szOwnerName);
        }
    }
    return true;
}

void cltMapManager::ResetInstance(SI32 mapIndex) {
    cltMapCommon* map = GetMap(mapIndex);
    if (!map) return;
    map->clInstance = cltInstanceMapState();
    map->clInstance.siTimeLimit = map->GetInstanceTimeLimit();
}

void cltMapManager::PlaceInstanceGates(SI32 mapIndex) {
    if (!IsInstanceMap(mapIndex) || !m_instantGates) return;
    const cltInstanceMapState* state = GetInstanceState(mapIndex);
    if (!state || state->siGateVariant < 0) return;
    for (SI32 row = 0; row < MAX_INSTANTGATE_NUMBER; ++row) {
        const sInstantGateInfo* gate = m_instantGates->GetEntry(row, state->siGateVariant);
        if (!gate || gate->siUnique <= 0 || gate->siObjectUnique <= 0) continue;
        const SI32 on = gate->siMapIndex;
        if (on < 1 || on > 399 || m_info[on].siParentMap != mapIndex) continue;
        cltMapCommon* map = GetMap(on);
        if (!map) continue;
        map->RemoveFieldObject(gate->siX, gate->siY);
        map->PlaceFieldObject(gate->siX, gate->siY, gate->siObjectUnique, gate->siUnique);
    }
}

void cltMapManager::EvacuateInstance(SI32 mapIndex, SI32& lastCharId) {
    lastCharId = 0;
    // the server moves the people out
    if (m_runMode != PROGRAMMODE_SERVER || !IsMapIndex(mapIndex)) return;
    const SI32 parent = GetParentMap(mapIndex);
    cltCharTable* chars = Chars();
    const cltInstanceMapState* state = GetInstanceState(parent);
    if (!chars || !IsInstanceMap(parent) || !state) return;
    const bool endedNotice = GetInstanceKind(parent) == 1;
    sMsgInstanceRunInfo ended;
    ended.Set(state->siScore, MainService<cltGuildQueries>().GetGuildRecord(parent), INSTANCE_STATUS_ENDED, 1);

    SI32 gateX = 0, gateY = 0;
    m_gates->FindGateToMap(kEvacuationGateDest, gateX, gateY);
    for (SI32 id = 1; id < kMaxPersonId; ++id) {
        const cltPersonInfo* p = chars->GetPersonInfo(id);
        if (!p || !IsMapIndex(p->clBI.GetMapIndex()) || GetParentMap(p->clBI.GetMapIndex()) != parent) continue;
        SI32 toMap = kEvacuationMapIndex, toX = gateX + 2, toY = gateY + 2;
        if (Switch(Switch_Server_Event) && p->clBI.siHomeVillage > 0) {
            const SI32 villageMap = FindVillageMap(p->clBI.siHomeVillage);
            const sMapTypeInfo* type = villageMap >= 0 ? m_mapTypes->GetInfo(GetMapTypeUnique(villageMap)) : nullptr;
            if (type) {
                toMap = villageMap;
                toX = type->siStartX;
                toY = type->siStartY;
            }
        }
        sWarpInfo warp;
        warp.Set(1, toMap, 0, 0, toX, toY, -1, -1);
        if (chars->IsLiveCharId(id)) {
            MainService<cltCharacterServices>().WarpChar(id, warp);
        } else {
            MainService<cltCharacterServices>().ClearWarpRequest(id);
        }
        if (endedNotice) {
            cltMsg msg(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO, sizeof ended, &ended);
            MainService<cltCharacterServices>().SendToChar(id, msg);
        }
        lastCharId = id;
    }
}

void cltMapManager::SendToInstance(SI32 parentMap, cltMsg& msg) {
    cltCharTable* chars = Chars();
    // the server sends to the instance's people
    if (m_runMode != PROGRAMMODE_SERVER || !chars || !IsInstanceMap(parentMap)) return;
    for (SI32 id = 1; id < MAX_CHAR_NUMBER; ++id) {
        const cltPersonInfo* p = chars->GetPersonInfo(id);
        if (p && IsMapIndex(p->clBI.GetMapIndex()) && GetParentMap(p->clBI.GetMapIndex()) == parentMap)
            MainService<cltCharacterServices>().SendToChar(id, msg);
    }
}

void cltMapManager::SendInstanceStatus(SI32 mapIndex) {
    cltCharTable* chars = Chars();
    const cltInstanceMapState* state = GetInstanceState(mapIndex);
    // the server sends the instance's status
    if (m_runMode != PROGRAMMODE_SERVER || !chars || !state) return;
    const SI64 left = static_cast<SI64>(state->siTimeLimit) - ClockGap(state->uiStartTime, Now());
    sMsgServerEventIndunInfo info;
    ZeroRecord(&info);
    info.siServerValue = static_cast<SI16>(MainService<cltServerCore>().GetServerValue());
    info.siWave = state->siWave;
    info.siTimeLeft = left > 0 ? static_cast<SI32>(left) : 0;
    info.siMonstersLeft = state->siTargetCount - state->siProgress;
    info.siScore = state->siScore;
    for (SI32 id = 1; id < MAX_CHAR_NUMBER; ++id) {
        const cltPersonInfo* p = chars->GetPersonInfo(id);
        if (!p || p->clBI.GetMapIndex() != mapIndex) continue;
        info.siCounter[0] = info.siCounter[1] = 0;
        chars->GetInstanceCounters(id, info.siCounter[0], info.siCounter[1]);
        cltMsg msg(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO, sizeof info, &info);
        MainService<cltCharacterServices>().SendToChar(id, msg);
    }
}

SI32 cltMapManager::GetPartyMembersOnline(SI32 partyUnique, SI32 (&ids)[MAX_INSTANCE_PARTY_MEMBER]) {
    for (SI32& id : ids) id = 0;
    cltPartyMemberEntry members[MAX_PARTY_MEMBER];
    if (!MainService<cltPartyQueries>().GetPartyMembers(partyUnique, members)) return 0;
    SI32 n = 0;
    for (const cltPartyMemberEntry& m : members) {
        if (!m.bInUse) continue;
        const cltPersonInfo* p = Person(m.siCharId);
        if (p && p->clBI.clPerson.GetPersonID() == m.siPersonID) ids[n++] = m.siCharId;
    }
    return n;
}

void cltMapManager::SendToPartyOnPirateShip(SI32 partyUnique, cltMsg& msg) {
    SI32 ids[MAX_INSTANCE_PARTY_MEMBER];
    const SI32 n = GetPartyMembersOnline(partyUnique, ids);
    for (SI32 i = 0; i < n; ++i) {
        const cltPersonInfo* p = Person(ids[i]);
        if (p && IsPirateShipMap(p->clBI.GetMapIndex())) MainService<cltCharacterServices>().SendToChar(ids[i], msg);
    }
}

void cltMapManager::GivePirateShipReward(SI32 partyUnique) {
    SI32 ids[MAX_INSTANCE_PARTY_MEMBER];
    const SI32 n = GetPartyMembersOnline(partyUnique, ids);
    // a party with nobody online (party 0 among them) gets nothing
    if (n <= 0 || !pclClient || !MainManager<cltItemManager>()) return;
    const SI32 winner = ids[platform::GameRand() % n];
    const cltPersonInfo* p = Person(winner);
    if (!p) return;
    cltItem item;
    item.Init();
    SI16 grade = 0;
    if (!MainManager<cltItemManager>()->MakeRandItem(kPirateRewardItem, &item, 0, 0, &grade)) return;
    const SI32 personId = p->clBI.clPerson.GetPersonID();
    if (cltLog* log = Log())
        log->Write(kPirateShipLog, "[GiveItem]\tPirateShip\tPersonID:%d\tItemUnique:%d\tItemNum:%d",
                   static_cast<int>(personId), static_cast<int>(kPirateRewardItem), static_cast<int>(item.GetItemNum()));

    platform::SYSTEMTIME today{}, date{};
    platform::GetLocalTime(&today);
    if (!AddDaysToTime(&today, kPirateRewardPostDays, &date)) date = today;
    sGiveItemInfo gift;
    gift.Set(date, item, GetTxtFromMgr(TEXT_PIRATE_REWARD));
    sDBRequest_GiveGift request;
    request.Init(GIVEGIFT_KIND_EVENT, personId, winner, gift);
    SendDBMessage(0, &request);  // a lost request is the link's to log

    sMsgEventItemNotice notice;
    ZeroRecord(&notice);
    CopyField(notice.szName, sizeof notice.szName, p->clBI.GetName());
    notice.siItemUnique = kPirateRewardItem;
    cltMsg msg(GAMEMSG_RESPONSE_EVENTITEM_NOTICE, sizeof notice, &notice);
    MainService<cltCharacterServices>().SendToAllChars(msg);
}

// ---- the steps of running instances ----

SI32 cltMapManager::SendInstanceGates(SI32 parent, SI32 variant, const std::function<void(cltMsg&)>& send) const {
    sInstantGateInfo found[kMaxGatesSent];
    const SI32 n = m_instantGates ? m_instantGates->CollectGates(parent, variant, found, kMaxGatesSent) : 0;
    // one record holds 68 entries: the rest follow in further messages
    for (SI32 first = 0; first < n; first += MAX_MAPFIELDOBJECT_PER_MSG) {
        sMsgMapFieldObjects body;
        ZeroRecord(&body);
        const SI32 count = n - first < MAX_MAPFIELDOBJECT_PER_MSG ? n - first : MAX_MAPFIELDOBJECT_PER_MSG;
        body.siCount = static_cast<SI16>(count);
        for (SI32 i = 0; i < count; ++i) body.clEntry[i].Set(found[first + i]);
        cltMsg msg(GAMEMSG_RESPONSE_MAPFIELDOBJECTS, body.GetBodySize(), &body);
        send(msg);
    }
    return n;
}

void cltMapManager::SendGatesOpened(SI32 parent, SI32 variant) {
    SendInstanceGates(parent, variant, [&](cltMsg& msg) { SendToInstance(parent, msg); });
    sShort4 notice;
    notice.Set(0, TEXT_GATES_OPENED, 0, 0);
    cltMsg msg(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE, sizeof notice, &notice);
    SendToInstance(parent, msg);
}

void cltMapManager::InstanceStep1(SI32 mapIndex) {
    const SI32 parent = GetParentMap(mapIndex);
    cltInstanceMapState* state = GetInstanceState(parent);
    if (!state || state->uiStartTime == 0) return;

    if (state->siGateVariant == -1 && IsBeaten(state->siKeyMonsterId, "KIND_KEY_RACCOON")) {
        // an empty or unloaded gate table has no variant to draw: no gate opens; the table holds
        // five variants, so a larger number read from its file draws among those five
        SI32 variants = m_instantGates ? m_instantGates->GetMaxVariant() : 0;
        if (variants > MAX_INSTANTGATE_VARIANT) variants = MAX_INSTANTGATE_VARIANT;
        if (variants > 0) {
            state->siGateVariant = static_cast<SI16>(platform::GameRand() % variants);
            PlaceInstanceGates(parent);
            SendGatesOpened(parent, state->siGateVariant);
        }
    }

    const bool ended = IsBeaten(state->siBossId, "KIND_BIGRACCOON_AGIT") ||
                       static_cast<SI64>(ClockGap(state->uiStartTime, Now())) >= state->siTimeLimit;
    const SI32 record = MainService<cltGuildQueries>().GetGuildRecord(parent);
    if (!ended) {
        sMsgInstanceRunInfo run;
        run.Set(state->siScore, record, INSTANCE_STATUS_RUNNING, 1);
        cltMsg msg(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO, sizeof run, &run);
        SendToInstance(parent, msg);
        return;
    }

    SI32 last = 0;
    EvacuateInstance(parent, last);
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    sDBRequest_InstanceMapResult result;
    result.Init(state->siOwnerKey, state->siScore, MainService<cltServerCore>().GetServerValue(),
                static_cast<SI32>(ClockGap(state->uiStartTime, Now())), now);
    SendDBMessage(DB_SESSION_LOG, &result);

    if (state->siScore > record) {
        MainService<cltGuildQueries>().SetGuildRecord(parent, state->siScore);
        sMsgGuildDungeonScore score;
        ZeroRecord(&score);
        char leader[MAX_GUILD_LEADER_NAME] = {};
        if (MainService<cltGuildQueries>().FindGuildLeaderName(state->siOwnerKey, state->szOwnerName, leader)) {
            CopyField(score.szGuildName, sizeof score.szGuildName, state->szOwnerName);
            const cltPersonInfo* p = Person(last);
            score.siMarkValue = p ? p->clBI.clGuild.GetValue(1) : 0;
            score.siRecord = state->siScore;
            CopyField(score.szLeaderName, sizeof score.szLeaderName, leader);
            cltMsg msg(GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE, sizeof score, &score);
            MainService<cltCharacterServices>().SendToAllChars(msg);
        }
    }
    ResetInstance(parent);
    MainService<cltServerCore>().ReleaseInstance(parent);
    if (Switch(Switch_Server_Event))
        MainService<cltServerEventQueries>().AddEventQuestProgress(SERVEREVENT_TYPE_INSTANCEMAPCLEAR, 1, 1);
}

void cltMapManager::PirateShipStep(SI32 mapIndex) {
    const SI32 parent = GetParentMap(mapIndex);
    cltInstanceMapState* state = GetInstanceState(parent);
    if (!state || state->uiStartTime == 0) return;

    if (state->siGateVariant == -1) {
        SI32 beaten = 0;
        for (SI32 id : state->siBonusMonsterId)
            if (IsBeaten(id, "KIND_PTIMEBONUS")) ++beaten;
        state->siBonusCount = beaten;
    }
    const SI64 allowed = static_cast<SI64>(state->siTimeLimit) + static_cast<SI64>(state->siBonusCount) * kBonusTimeMs;
    const bool ended = IsBeaten(state->siBossId, "KIND_PIRATEMASTER") ||
                       static_cast<SI64>(ClockGap(state->uiStartTime, Now())) >= allowed;
    if (!ended && state->siProgress < state->siTargetCount) {
        sMsgInstanceRunInfo run;
        run.Set(state->siTargetCount - state->siProgress, state->siBonusCount, INSTANCE_STATUS_RUNNING, 2);
        cltMsg msg(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO, sizeof run, &run);
        SendToPartyOnPirateShip(state->siOwnerKey, msg);
        return;
    }

    if (cltLog* log = Log()) log->Write(kPirateShipLog, "[END]\tPirateShip");
    SI32 last = 0;
    EvacuateInstance(parent, last);
    const SI32 party = MainService<cltCharacterServices>().GetPartyUnique(last);
    if (state->siProgress >= state->siTargetCount && party >= 0 && party <= kMaxRewardParty) {
        if (cltLog* log = Log()) log->Write(kPirateShipLog, "[CLEAR]\tPirateShip");
        GivePirateShipReward(party);
        if (Switch(Switch_Server_Event))
            MainService<cltServerEventQueries>().AddEventQuestProgress(SERVEREVENT_TYPE_INSTANCEMAPCLEAR, 2, 1);
    }
    ResetInstance(parent);
    MainService<cltServerCore>().ReleaseInstance(parent);
}

SI32 cltMapManager::FindWaveEntry(SI32 mapIndex, SI32 cursor) const {
    cltServerCore& server = MainService<cltServerCore>();
    const SI32 next = cursor + 1;
    if (next >= 0 && next < MAX_INSTANCE_WAVE && server.GetWaveEntryMap(next) == mapIndex) return next;
    for (SI32 e = 0; e < MAX_INSTANCE_WAVE; ++e)
        if (server.GetWaveEntryMap(e) == mapIndex) return e;
    // no entry names the map: the cursor still moves on, within the list
    return next < 0 ? 0 : next >= MAX_INSTANCE_WAVE ? MAX_INSTANCE_WAVE - 1 : next;
}

void cltMapManager::WaveStep(SI32 mapIndex) {
    const SI32 parent = GetParentMap(mapIndex);
    cltInstanceMapState* state = GetInstanceState(parent);
    if (!state || state->uiStartTime == 0) return;

    if (state->siProgress >= state->siTargetCount) {
        state->siWaveCursor = FindWaveEntry(mapIndex, state->siWaveCursor);
        state->siTargetCount = 0;
        state->siProgress = 0;
        ++state->siWave;
        MainService<cltServerCore>().StartInstance(mapIndex);
    }
    if (static_cast<SI64>(ClockGap(state->uiStartTime, Now())) < state->siTimeLimit) {
        SendInstanceStatus(parent);
        return;
    }
    if (Switch(Switch_Server_Event)) MainService<cltServerEventQueries>().ReportEventInstanceResult(mapIndex - 357, *state);
    SI32 last = 0;
    EvacuateInstance(parent, last);
    ResetInstance(parent);
    MainService<cltServerCore>().ReleaseInstance(parent);
}
