/*
 * Runs one guild war from the arrival of the members to their return to town. Start opens a
 * prelude, and Action, called repeatedly, moves the room on by its clocks: to the running war, to
 * End when time is up or a side is empty, and then to SendOut. The flags bStarted, bRunning and
 * bEnded hold the stage, and the member table, indexed by side and slot, links a person to the use
 * count and respawn clock at the same place. Guilds have to be set before members are added, and
 * members before Start. Rewards, notices and event progress go through cltGuildWarWorld, which can
 * be replaced.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltGuildWarRoom.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildWarBodies.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "platform/Random.h"
#include "NLib/Services.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"

namespace {

struct sSpawn {
    SI32 x, y;
};
// The row is the Side value, home 0 and away 1, and the column is GameRand() % 4 in WarpToSpawn,
// so a change in the number of points has to be made there too.
constexpr sSpawn kSpawn[2][4] = {
    {{15, 25}, {17, 23}, {21, 35}, {24, 33}},  // home
    {{23, 17}, {25, 15}, {33, 24}, {35, 21}},  // away
};
// All these items share one counter per member, since CountUse is not told which item was used.
constexpr SI32 kLimitedItems[] = {2565, 2570, 2575, 2580, 2585, 2590, 2595, 2600, 2605};
constexpr SI32 kEventConditionType = 15;
constexpr SI32 kStartPenaltyPoints = -100;
constexpr SI64 kStartPenaltyMoney = -1000;
constexpr SI32 kPointReason = 12;
constexpr SI32 kPointsPerScore = 10;
constexpr SI32 kLeaveBonus = 10;
constexpr SI32 kEndCaption = 6749;
constexpr SI32 kNoticeKind = 2;
constexpr UI32 kNoRewardArea = 2;
constexpr SI32 kRespawnOrder = 10;
constexpr SI16 kSummonRefresh = 2;  // the summons saved as the timed save does
constexpr SI32 kAllSummons = 3;
constexpr SI32 kTownMap = 158, kTownX = 27, kTownY = 87, kTownReason = 56;
constexpr SI32 kEnemyWord = 2;  // the value of the person's guild information after the mark

cltGuildWarWorld g_defaultWorld;
// Held as a plain pointer and not deleted here, so a world given to Set must live until it is
// replaced.
cltGuildWarWorld* g_world = nullptr;

UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }
// Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it gives
// 0x200, or 512 ms. Comparisons with the result therefore cast their limits to UI32.
UI32 Since(SI32 clock) { return Now() - static_cast<UI32>(clock); }

// Null covers an empty member slot, a person who is not online and a missing manager alike, so
// loops over the member table can pass every slot without a check of their own.
cltCharCommon* Online(SI32 personId) {
    cltCharManager* chars = pclClient && personId > 0 ? MainManager<cltCharManager>() : nullptr;
    if (!chars) return nullptr;
    const SI32 id = chars->CharIdFromPersonId(personId);
    return chars->IsValidCharId(id) ? chars->GetCharOnServer(id) : nullptr;
}

cltGuild* Guild(SI32 unique) {
    cltGuildManager* guilds = pclClient ? MainManager<cltGuildManager>() : nullptr;
    return guilds ? guilds->GetGuild(unique) : nullptr;
}

template <class T>
void SendDB(T& request, UI16 type) {
    request.clHeader.uiSize = sizeof(T);
    request.clHeader.uiType = type;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

void Send(cltCharCommon* c, UI16 type, const void* body, size_t size) {
    cltMsg msg(type, static_cast<UI32>(size), body);
    c->SendNetMsg(msg);
}

// Records the opposing guild in the person's own guild information; 0 removes it. SendGuildInfo
// copies that information, so this has to run first for the client to learn of the change.
void SetEnemy(cltCharCommon* c, SI32 guildUnique) {
    if (cltPersonInfo* person = c->GetPersonInfo()) person->clBI.clGuild.SetValue(kEnemyWord, guildUnique);
}

void CopyName(char (&out)[13], const char* name) {
    std::memset(out, 0, sizeof out);
    // Copies at most 12 characters, so the thirteenth byte stays 0 and ends the name. A null name
    // becomes an empty one.
    if (name) std::strncpy(out, name, sizeof out - 1);
}

}  // namespace

bool IsGuildWarLimitedItem(SI32 itemUnique) {
    for (SI32 u : kLimitedItems)
        if (u == itemUnique) return true;
    return false;
}

// ---- the world ----

bool cltGuildWarWorld::MakeItem(SI32 unique, cltItem* item) {
    cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    SI16 grade = 0;
    // The manager needs somewhere to write the grade, but it is not used here.
    return items && items->MakeRandItem(unique, item, 0, 0, &grade);
}

void cltGuildWarWorld::PostItem(SI32 personId, const cltItem& item) {
    MainService<cltServerCore>().SendItemByPost(personId, &item, nullptr, 0);
}

void cltGuildWarWorld::QueueNotice(const char* text, const char* caption, SI32 kind) {
    MainService<cltServerCore>().AddNotice(text, caption, "", kind, 0);
}

void cltGuildWarWorld::AddProgress(SI32 conditionType, SI32 value, SI32 amount) {
    MainService<cltServerEventQueries>().AddEventQuestProgress(conditionType, value, amount);
}

cltGuildWarWorld& cltGuildWarWorld::Current() { return g_world ? *g_world : g_defaultWorld; }
void cltGuildWarWorld::Set(cltGuildWarWorld* world) { g_world = world; }

// ---- the room ----

void cltGuildWarRoom::Init() {
    // Also the reset between wars: the reservation's Start calls it before filling the room again,
    // as neither End nor SendOut empties the member table or the scores.
    siHomeGuild = siAwayGuild = 0;
    std::memset(szHomeName, 0, sizeof szHomeName);
    std::memset(szAwayName, 0, sizeof szAwayName);
    std::memset(siMember, 0, sizeof siMember);
    std::memset(siUseCount, 0, sizeof siUseCount);
    std::memset(siRespawnClock, 0, sizeof siRespawnClock);
    bStarted = bRunning = bEnded = 0;
    siStartClock = siHomeScore = siAwayScore = siEndClock = 0;
}

void cltGuildWarRoom::SetGuilds(SI32 home, const char* homeName, SI32 away, const char* awayName) {
    siHomeGuild = home;
    CopyName(szHomeName, homeName);
    siAwayGuild = away;
    CopyName(szAwayName, awayName);
}

// Returns a reference into the table, so a caller can write through it. Out of range it refers to
// the spare, which is zeroed on each such call, so what was written there is lost. UseCount and
// RespawnClock work the same way.
SI32& cltGuildWarRoom::Member(SI32 side, SI32 slot) {
    if (side < 0 || side > 1 || slot < 0 || slot >= GUILDWAR_ROOM_MEMBER_NUM) {
        ReportError("EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "guild war member %d %d", side, slot);
        siSpareMember = 0;
        return siSpareMember;
    }
    return siMember[side][slot];
}

SI16& cltGuildWarRoom::UseCount(SI32 side, SI32 slot) {
    if (side < 0 || side > 1 || slot < 0 || slot >= GUILDWAR_ROOM_MEMBER_NUM) {
        ReportError("EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "guild war use %d %d", side, slot);
        siSpareUse = 0;
        return siSpareUse;
    }
    return siUseCount[side][slot];
}

SI32& cltGuildWarRoom::RespawnClock(SI32 side, SI32 slot) {
    if (side < 0 || side > 1 || slot < 0 || slot >= GUILDWAR_ROOM_MEMBER_NUM) {
        ReportError("EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "guild war respawn %d %d", side, slot);
        siSpareClock = 0;
        return siSpareClock;
    }
    return siRespawnClock[side][slot];
}

bool cltGuildWarRoom::Find(SI32 personId, SI32* side, SI32* slot) {
    // Free slots hold 0, so without this test person 0 would be found in the first free slot. On
    // false, side and slot are left unset.
    if (personId <= 0) return false;
    for (SI32 s = 0; s < 2; ++s)
        for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
            if (siMember[s][i] == personId) {
                *side = s;
                *slot = i;
                return true;
            }
    return false;
}

// Takes the first free slot of the guild's side and returns false when all 32 are in use or the
// guild is not one of the two. It does not look for an existing entry, so a person should be added
// once.
bool cltGuildWarRoom::AddMember(SI32 personId, SI32 guildUnique) {
    if (guildUnique <= 0) return false;
    const SI32 side = guildUnique == siHomeGuild ? kHome : guildUnique == siAwayGuild ? kAway : -1;
    if (side < 0) return false;
    for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
        if (siMember[side][i] == 0) {
            siMember[side][i] = personId;
            return true;
        }
    return false;
}

bool cltGuildWarRoom::RemoveMember(SI32 personId) {
    SI32 side, slot;
    if (!Find(personId, &side, &slot)) return false;
    // Zero marks the slot as free for AddMember, and the count goes with it so that the next
    // person there starts with no uses.
    siMember[side][slot] = 0;
    siUseCount[side][slot] = 0;
    return true;
}

bool cltGuildWarRoom::CountUse(SI32 personId) {
    SI32 side, slot;
    if (!Find(personId, &side, &slot)) return false;
    ++siUseCount[side][slot];
    return true;
}

bool cltGuildWarRoom::CanUse(SI32 personId) {
    SI32 side, slot;
    if (!Find(personId, &side, &slot)) return true;
    // With a limit of 5, counts 0 to 4 allow another use and the sixth is refused. This only asks;
    // CountUse does the counting, and Respawn sets the count back to 0.
    return siUseCount[side][slot] < GUILDWAR_USE_LIMIT;
}

bool cltGuildWarRoom::IsProtected(SI32 personId) {
    SI32 side, slot;
    if (!Find(personId, &side, &slot)) return false;
    // The time must be strictly below the limit: 9999 ms after a respawn still protects, 10000 ms
    // does not.
    return Since(siRespawnClock[side][slot]) < static_cast<UI32>(GUILDWAR_PROTECT_MS);
}

// True means the warp was ordered, not that an arrival was checked. The reservation's Start enters
// members on this answer, and Respawn uses the same points during the war.
bool cltGuildWarRoom::WarpToSpawn(cltCharCommon* character, SI32 side, SI32 mapIndex) {
    if (!character || side < 0 || side > 1) return false;
    const sSpawn& at = kSpawn[side][platform::GameRand() % 4];
    sWarpInfo warp;
    warp.Set(1, mapIndex, 0, 0, at.x, at.y, -1, -1);
    character->SetWarp(warp, GUILDWAR_WARP_REASON);
    character->WarpToMap(0);
    return true;
}

bool cltGuildWarRoom::Respawn(cltCharCommon* character) {
    SI32 side, slot;
    if (!character || !Find(character->GetPersonID(), &side, &slot)) return false;
    // the character holds no action state of its own yet: its owner sets state 7
    character->SetLife(character->clParam.GetMaxLife());
    character->SetMana(character->clParam.GetMaxMana());
    character->SetCurrentOrder(kRespawnOrder);
    // A new life brings the full number of limited uses back.
    siUseCount[side][slot] = 0;
    // Starts the protection that IsProtected measures.
    siRespawnClock[side][slot] = static_cast<SI32>(Now());
    // The current map is passed on, so the member comes back in the same field.
    WarpToSpawn(character, side, character->GetMapIndex());
    character->UpdateSummons(kSummonRefresh, kAllSummons);
    return true;
}

// Members who are not online are skipped but keep their slot; Action is what frees it.
void cltGuildWarRoom::SendToMembers(UI16 type, const void* body, size_t size) {
    for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
        for (SI32 s = 0; s < 2; ++s)
            if (cltCharCommon* c = Online(siMember[s][i])) Send(c, type, body, size);
}

void cltGuildWarRoom::AddKill(SI32 killerPersonId) {
    SI32 side, slot;
    // A killer who is not in the room scores for neither side, but the unchanged score is still
    // sent to the members.
    if (Find(killerPersonId, &side, &slot)) ++(side == kHome ? siHomeScore : siAwayScore);
    sGuildWarScore score{siHomeScore, siAwayScore};
    SendToMembers(GAMEMSG_RESPONSE_GUILDWAR_SCORE, &score, sizeof score);
}

bool cltGuildWarRoom::IsFighting(SI32 guildA, SI32 guildB) const {
    // During the prelude bRunning is still 0, so the two guilds do not count as fighting until
    // Action has started the war proper.
    if (!bStarted || !bRunning) return false;
    return (siHomeGuild == guildA && siAwayGuild == guildB) || (siHomeGuild == guildB && siAwayGuild == guildA);
}

bool cltGuildWarRoom::HoldsGuild(SI32 guildUnique) const {
    return guildUnique > 0 && (siHomeGuild == guildUnique || siAwayGuild == guildUnique);
}

// The change is signed, and zero is sent as well, as after a draw.
void cltGuildWarRoom::ChangePoints(SI32 guildUnique, SI32 change) {
    sDBRequest_Guild_ChangeGuildPoint points;
    points.siGuildUnique = guildUnique;
    points.siChange = change;
    points.siReason = kPointReason;
    SendDB(points, DBMSG_REQUEST_GUILD_ADDPOINT);
}

bool cltGuildWarRoom::Start() {
    if (siHomeGuild == 0 || siAwayGuild == 0) return false;
    // AddMember fills each side from slot 0, so in a freshly filled room these two slots tell
    // whether anyone came at all. One side alone is enough to start.
    if (siMember[kHome][0] > 0 || siMember[kAway][0] > 0) {
        bStarted = 1;
        // Both the prelude and the whole length of the war are measured from this clock.
        siStartClock = static_cast<SI32>(Now());
        if (Switch(Switch_Server_Event)) cltGuildWarWorld::Current().AddProgress(kEventConditionType, 0, 1);
        return true;
    }
    // nobody arrived: both guilds pay
    for (SI32 guild : {siHomeGuild, siAwayGuild}) {
        ChangePoints(guild, kStartPenaltyPoints);
        sDBRequest_Guild_ChangeGuildMoney money;
        money.siGuildUnique = guild;
        money.siAmount = kStartPenaltyMoney;
        SendDB(money, DBMSG_REQUEST_GUILD_CHANGEGUILDMONEY);
    }
    return false;
}

void cltGuildWarRoom::SendGuildInfo(cltCharCommon* c, SI32 guildUnique) {
    sGuildWarGuildInfo info;
    // Zeroed first because the guild or the person may be missing, and their parts are then sent
    // as zeros.
    ZeroRecord(&info);
    if (const cltGuild* g = Guild(guildUnique))
        for (SI32 i = 0; i < GUILD_STATUS_VALUES; ++i) info.siStatus[i] = g->clStatus.siAbility[i];
    if (const cltPersonInfo* person = c->GetPersonInfo())
        std::memcpy(static_cast<void*>(&info.clGuild), &person->clBI.clGuild, sizeof info.clGuild);
    info.siCharUnique = c->GetCharUnique();
    Send(c, GAMEMSG_RESPONSE_GUILD_CHARINFO, &info, sizeof info);
}

void cltGuildWarRoom::SendStartNotice() {
    const cltGuild* home = Guild(siHomeGuild);
    const cltGuild* away = Guild(siAwayGuild);
    // With either guild gone, no member gets a notice or an enemy mark.
    if (!home || !away) return;
    sGuildWarStartNotice notice;
    ZeroRecord(&notice);
    std::memcpy(notice.szHomeName, szHomeName, sizeof notice.szHomeName);
    std::memcpy(notice.szAwayName, szAwayName, sizeof notice.szAwayName);
    notice.siHomeMark = static_cast<SI16>(home->siMark);
    notice.siAwayMark = static_cast<SI16>(away->siMark);
    for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
        for (SI32 s = 0; s < 2; ++s) {
            cltCharCommon* c = Online(siMember[s][i]);
            if (!c) continue;
            // 1 - s is the other side: home members get the away guild and away members the home
            // guild. It comes before SendGuildInfo, which sends the mark along.
            SetEnemy(c, GuildOf(1 - s));
            SendGuildInfo(c, GuildOf(s));
            Send(c, GAMEMSG_RESPONSE_GUILDWAR_START, &notice, sizeof notice);
        }
}

void cltGuildWarRoom::End() {
    // The flags change before any message goes out, so IsFighting is already false and Action will
    // not end the war a second time.
    bStarted = bRunning = 0;
    siStartClock = 0;
    bEnded = 1;
    // Starts the wait after which Action calls SendOut.
    siEndClock = static_cast<SI32>(Now());

    // the loser gives at most the points it holds
    SI32 homeChange = (siHomeScore - siAwayScore) * kPointsPerScore;
    SI32 awayChange = -homeChange;
    // The side with the negative change is the loser; a draw has none.
    const cltGuild* loser = homeChange < 0 ? Guild(siHomeGuild) : homeChange > 0 ? Guild(siAwayGuild) : nullptr;
    if (homeChange != 0) {
        // A loser whose record is gone counts as holding nothing, so no points move.
        const SI32 held = loser ? loser->siPoint : 0;
        const SI32 lost = homeChange < 0 ? homeChange : awayChange;
        SI32 moved = -lost;
        if (held <= 0) moved = 0;
        else if (held + lost < 0) moved = held;
        // Puts the sign back and mirrors it, so the winner gains exactly what the loser gives.
        homeChange = homeChange < 0 ? -moved : moved;
        awayChange = -homeChange;
    }
    ChangePoints(siHomeGuild, homeChange);
    ChangePoints(siAwayGuild, awayChange);

    char text[128];
    // Uses the room's own copies of the names, so the text does not depend on the guild records
    // still being there.
    std::snprintf(text, sizeof text, "%s %d : %d %s", szHomeName, static_cast<int>(siHomeScore),
                  static_cast<int>(siAwayScore), szAwayName);
    const char* caption = GetTxtFromMgr(kEndCaption);
    cltGuildWarWorld::Current().QueueNotice(text, caption ? caption : "", kNoticeKind);

    // Taken from the scores and not from the points moved, so the winner is rewarded even when the
    // loser had no points to give.
    const SI32 lead = siHomeScore - siAwayScore;
    if (lead != 0 && !(pclClient && pclClient->uiServiceArea == kNoRewardArea)) {
        const SI32 margin = lead < 0 ? -lead : lead;
        // A margin of 1 to 9 gives one item, 10 to 19 two, and 20 or more five. A side that leaves
        // at 0 : 0 gives the other 10, and so two items.
        const SI32 count = margin >= 20 ? 5 : margin >= 10 ? 2 : 1;
        const cltGuild* winner = Guild(lead > 0 ? siHomeGuild : siAwayGuild);
        cltItem item;
        item.Init();
        // The reward goes to the guild's master alone, by post, so the master need not be online.
        // Without a winner's record, a master or an item, nothing is posted.
        if (winner && winner->siMasterPersonID > 0 &&
            cltGuildWarWorld::Current().MakeItem(GUILDWAR_REWARD_ITEM, &item)) {
            item.SetItemNum(count);
            cltGuildWarWorld::Current().PostItem(winner->siMasterPersonID, item);
        }
    }

    for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
        for (SI32 s = 0; s < 2; ++s) {
            cltCharCommon* c = Online(siMember[s][i]);
            if (!c) continue;
            // The mark is cleared before the guild information is sent, so the client sees the
            // enemy gone.
            SetEnemy(c, 0);
            SendGuildInfo(c, GuildOf(s));
            // Each side is told its own change after the limit above, so the figures match what
            // went to the database.
            sGuildWarResult result{s == kHome ? homeChange : awayChange, 0};
            Send(c, GAMEMSG_RESPONSE_GUILDWAR_END, &result, sizeof result);
        }
}

void cltGuildWarRoom::SendOut() {
    // Cleared first so that Action sends the members out once.
    bEnded = 0;
    for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i)
        for (SI32 s = 0; s < 2; ++s)
            if (cltCharCommon* c = Online(siMember[s][i])) {
                sWarpInfo warp;
                warp.Set(1, kTownMap, 0, 0, kTownX, kTownY, -1, -1);
                c->SetWarp(warp, kTownReason);
                c->WarpToMap(0);
            }
}

void cltGuildWarRoom::Action() {
    if (bStarted && !bRunning) {
        // The clock is not restarted when the prelude ends, so of the 900000 ms of a war 60000 are
        // prelude and at most about 840000 are fighting.
        if (Since(siStartClock) > static_cast<UI32>(GUILDWAR_PRELUDE_MS)) {
            SendStartNotice();
            bRunning = 1;
        }
        // Nobody is counted during the prelude, so an empty side does not end the war before it
        // runs.
        return;
    }
    if (bStarted && bRunning) {
        SI32 present[2] = {0, 0};
        for (SI32 s = 0; s < 2; ++s)
            for (SI32 i = 0; i < GUILDWAR_ROOM_MEMBER_NUM; ++i) {
                if (siMember[s][i] <= 0) continue;
                cltCharCommon* c = Online(siMember[s][i]);
                if (!c) {
                    // A member who has gone offline loses the slot for good: coming back online
                    // does not restore it.
                    siMember[s][i] = 0;
                    siUseCount[s][i] = 0;
                    continue;
                }
                const SI32 map = c->GetMapIndex();
                // A member who is online on another map keeps the slot but does not count as
                // present.
                if (map >= GUILDWAR_FIRST_MAP && map <= GUILDWAR_LAST_MAP) ++present[s];
            }
        // an empty side leaves the war to the other; both empty end it once
        if (present[kHome] == 0 || present[kAway] == 0) {
            // With both sides empty both get the bonus, so the lead stays: 4 : 2 becomes 14 : 12
            // and home still wins by 2.
            if (present[kHome] == 0) siAwayScore += kLeaveBonus;
            if (present[kAway] == 0) siHomeScore += kLeaveBonus;
            End();
        } else if (Since(siStartClock) > static_cast<UI32>(GUILDWAR_TIME_MS)) {
            End();
        }
    }
    // Also reached in the call that ran End, but the time since then is far below the 10000 ms
    // wait, so members have time to see the result.
    if (bEnded && Since(siEndClock) > static_cast<UI32>(GUILDWAR_SENDOUT_MS)) SendOut();
}
