/*
 * Settles what follows from a kill: death codes, scores, loot, duel results, and the records for
 * clients and the database. PVPEndOperation deals with the victim's losses, the PVP field and
 * duels; VillageWarKillOperation deals with what a death is worth in wars and instances. Both
 * fetch a character twice, through Char for identity, level and position and through Server for
 * scores and marks, and either can be null. In duels and in the scores of the black-army and
 * second wars, a killer with a parent character passes the credit to that parent.
 */
#include "common/combat/cltPVPEnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NLib/NotBuilt.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBattleWorld.h"
#include "common/map/cltMapManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100PVP.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/Msg0200PVPRecord.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

constexpr UI8 IDENTITY_KILLER5 = 5;
constexpr UI8 IDENTITY_SECONDWAR = 6;
constexpr UI8 IDENTITY_VILLAGEWAR = 7;
constexpr UI8 IDENTITY_VILLAGEEVENT = 9;
constexpr UI8 IDENTITY_INSTANCE = 10;
constexpr UI8 IDENTITY_MONSTERATTACK = 11;
constexpr UI8 EVENTMARK_BLACKARMY = 2;
constexpr UI8 EVENTMARK_QUEST_A = 4;
constexpr UI8 EVENTMARK_QUEST_B = 5;
constexpr UI32 PVPMARK_POINTS = 4;
constexpr UI32 PVPMARK_FIELD = 0x20;
constexpr UI32 PVPMARK_AFTER_KILL = 22;
constexpr SI32 kDuelQuestClearKind = 194;
constexpr SI32 kDuelRewardItem = 2781;
constexpr SI32 kDuelRewardNotice = 48;

bool IsPerson(const cltCharCommon& c) { return IsPersonCharUnique(c.GetCharUnique()); }
bool WarMapType(SI32 t) { return t >= 180 && t <= 195; }
SI32 HomeVillage(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p ? p->clBI.siHomeVillage : 0;
}
// Clearing first makes the bytes after the name zero in the requests. At most 19 characters are
// copied, which leaves the last byte as the terminator; a null name becomes an empty one.
void CopyName(char (&out)[20], const char* name) {
    std::memset(out, 0, sizeof out);
    if (name) std::strncpy(out, name, sizeof out - 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The village war score table

cltVillageWarScores::cltVillageWarScores() {
    // Entry i is village i only until the first sort moves the entries; after that a village must
    // be searched for by siVillage, as the methods below do.
    for (SI32 i = 0; i < WARSCORE_VILLAGES; ++i) m_entries[i] = {i, 0};
}

void cltVillageWarScores::AddWarPoints(SI32 village, SI32 n) {
    if (village < 1 || village > 99) return;
    for (sEntry& e : m_entries)
        if (e.siVillage == village) {
            e.siPoints += n;
            break;
        }
    std::stable_sort(m_entries, m_entries + 99, [](const sEntry& a, const sEntry& b) { return a.siPoints > b.siPoints; });
}

SI16 cltVillageWarScores::GetWarPoints(SI32 village) const {
    // 0 stands for a village outside 1 to 99 as well as for one without points, so a caller cannot
    // tell the two apart.
    if (village < 1 || village > 99) return 0;
    for (const sEntry& e : m_entries)
        if (e.siVillage == village) return static_cast<SI16>(e.siPoints);
    return 0;
}

// ---------------------------------------------------------------------------------------------

cltPVPEnd::cltPVPEnd(cltCommonLogic& main, cltBattleWorld& world) : m_main(main), m_world(world) {}

// Null without a character manager or for an id it does not accept, so callers must test the
// result. Server follows the same rule.
cltCharCommon* cltPVPEnd::Char(SI32 id) const {
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    return cm && cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;
}
cltCharCommon* cltPVPEnd::Server(SI32 id) const {
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    return cm && cm->IsValidCharId(id) ? cm->GetCharOnServer(id) : nullptr;
}
bool cltPVPEnd::IsKind(const cltCharCommon& c, const char* name) const {
    // A kind number of 0 never matches, so a name that yields none cannot pass for a character
    // whose kind is 0.
    const SI32 k = m_world.KindNumber(name);
    return k != 0 && c.GetKind() == k;
}

SI32 cltPVPEnd::MapTypeUnique(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
    return maps ? maps->GetMapTypeUnique(mapIndex) : 0;
}
// The map record's parent map: the head of the maps that form one instance, which keeps their totals.
SI32 cltPVPEnd::MapValue(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
    // -1 and not 0 without a map manager, so that the caller's m >= 0 test drops the case instead
    // of booking it on map 0.
    return maps ? maps->GetParentMap(mapIndex) : -1;
}
SI32 cltPVPEnd::ParentMap(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
    return maps ? maps->GetParentMap(mapIndex) : 0;
}
bool cltPVPEnd::MapExists(SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
    return mapIndex >= 0 && maps && maps->GetMap(mapIndex) != nullptr;
}
bool cltPVPEnd::SendDB(const void* request, size_t size) { return m_main.SendDBMsg(0, request, size); }
SI32 cltPVPEnd::MakeChars(SI32, SI32, SI32, SI32, SI32) { return 0; }
void cltPVPEnd::CountMonsterAttackKill(SI32) {}
void cltPVPEnd::RecordDuelReward(SI32, SI32) { NotBuilt("cltPVPEnd::RecordDuelReward"); }
void cltPVPEnd::CountServerEventQuestKill(UI8, SI32, SI32, SI32) {}
void cltPVPEnd::CountVillageEventKill(SI32, SI32, SI32) {}
void cltPVPEnd::RecordServerEventPoints(SI32, SI64) {}
void cltPVPEnd::TopUpInstanceMonsters(SI32) {}
bool cltPVPEnd::MakeRewardItem(SI32 unique, cltItem* item) {
    cltItemManager* items = MainManager<cltItemManager>(&m_main);
    SI16 grade = 0;
    if (!items || !item || !items->MakeRandItem(unique, item, 0, 0, &grade)) return false;
    // Set after the item is made, so that one piece is handed out whatever count MakeRandItem
    // left.
    item->SetItemNum(1);
    return true;
}

// Reads only the first village's entry, so the argument order matters. The range test must precede
// the array access, and other >= 1 keeps a character without a home village, who has 0, from
// matching an entry of 0.
bool cltPVPEnd::IsWarBetween(SI32 village, SI32 other) const {
    return village >= 1 && village < WARSCORE_VILLAGES && other >= 1 && siVillageAtWarWith[village] == other;
}

// The four counts after the kind are narrowed to 16 bits, the village points are passed without a
// cast. Callers give 0 for a field their war does not use.
void cltPVPEnd::SendRecord(cltCharCommon& to, UI8 kind, SI32 score, SI32 deaths, SI32 counter, SI32 points,
                           SI32 villagePoints) {
    sMsgPVPRecord body;
    body.uiKind = kind;
    body.siScore = static_cast<SI16>(score);
    body.siDeaths = static_cast<SI16>(deaths);
    body.siCounter = static_cast<SI16>(counter);
    body.siPoints = static_cast<SI16>(points);
    body.siVillagePoints = villagePoints;
    cltMsg msg(GAMEMSG_RESPONSE_PVP_RECORD, sizeof body, &body);
    to.SendNetMsg(msg);
}

// Needs the victim from both lookups but the killer only from Char; rules that use the killer's
// server object test ks themselves. The order of the blocks is part of the result: an
// IDENTITY_KILLER5 killer who strikes on map 385 writes code 4 first and leaves 10.
void cltPVPEnd::PVPEndOperation(SI32 killerId, SI32 victimId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* v = Char(victimId);
    cltCharCommon* vs = Server(victimId);
    if (!k || !v || !vs) return;
    cltCharCommon* ks = Server(killerId);
    CopyName(vs->szKillerName, k->GetName());

    // death causes; a later rule overwrites an earlier one
    const UI8 identity = k->GetIdentity().uiIdentity;
    if (identity == IDENTITY_KILLER5) vs->siDeathCode = 4;
    // Here the killer carries the mark. The death is counted in any case, but with
    // Switch_BlackWarReform on, the loss of 2 points and its record apply only on map types 180 to
    // 195. The score stops at 0, so 1 becomes 0.
    if (ks && ks->uiEventMark == EVENTMARK_BLACKARMY) {
        ++vs->siWarDeaths;
        vs->siDeathCode = 1;
        if (!m_main.IsCountrySwitch(Switch_BlackWarReform) || WarMapType(MapTypeUnique(v->GetMapIndex()))) {
            vs->siWarKillScore = std::max(vs->siWarKillScore - 2, 0);
            SendRecord(*vs, PVPRECORD_BLACKWAR, vs->siWarKillScore, vs->siWarDeaths, 0, 0, 0);
        }
    }
    // Decided by the killer's identity and not by a mark, and with no condition on the map.
    if (identity == IDENTITY_SECONDWAR) {
        ++vs->siWar2Deaths;
        vs->siWar2Score = std::max(vs->siWar2Score - 2, 0);
        vs->siDeathCode = 5;
        SendRecord(*vs, PVPRECORD_SECONDWAR, vs->siWar2Score, vs->siWar2Deaths, vs->siWar2Counter, 0, 0);
    }
    if (identity == IDENTITY_VILLAGEEVENT) vs->siDeathCode = 6;
    if (m_world.HasMotherMap(v->GetMapIndex())) vs->siDeathCode = 9;
    switch (v->GetMapIndex()) {
        case 385: case 386: case 387: case 102: case 123: case 124: vs->siDeathCode = 10; break;
        default: break;
    }

    // PVP points by the level gap
    if (bPVPPoints && ks && (ks->uiPVPMarkWord & PVPMARK_POINTS)) {
        vs->siDeathCode = 2;
        // Positive when the victim outlevels the killer. For a killer of level 50, a victim of
        // level 61 is worth 10 points, one from 40 to 60 is worth 5, and one of 39 is worth 1.
        const SI32 gap = v->GetLevel() - k->GetLevel();
        ks->siPVPPoints += gap > 10 ? 10 : (gap < -10 ? 1 : 5);
    }

    // guild-war rooms
    const SI32 km = k->GetMapIndex();
    if (km >= 195 && km <= 199) {
        // The oldest entry makes room once the list is full, so it keeps the latest kills in
        // order.
        if (clGuildRoomKills.size() >= kMaxGuildRoomKills) clGuildRoomKills.erase(clGuildRoomKills.begin());
        clGuildRoomKills.emplace_back(km, k->GetPersonID());
    }

    // the PVP field
    if (m_world.uiPVPSetting == 1 && ks && IsPerson(*k) && (ks->uiPVPMarkWord & PVPMARK_FIELD) &&
        (vs->uiPVPMarkWord & PVPMARK_FIELD) && m_world.MapFlagE(km) && m_world.MapFlagE(v->GetMapIndex())) {
        // Loot is an extra: the kill request further down goes out whether or not an item was won.
        if (uiPVPLoot == 1) {
            const SI32 o = platform::GameRand() % 100;
            // The limits are cumulative and the first match wins, so the rows must stay in rising
            // order. A roll of 0 to 4 picks slot 2, 17 picks slot 1, 45 to 69 picks slot 7, and 70
            // to 99 picks nothing, so 30 rolls in 100 bring no item.
            static constexpr struct {
                SI32 below, slot;
            } kLoot[] = {{5, 2}, {10, 8}, {15, 0}, {20, 1}, {45, 6}, {70, 7}};
            SI32 slot = -1;
            for (const auto& band : kLoot)
                if (o < band.below) {
                    slot = band.slot;
                    break;
                }
            const cltPersonInfo* vp = v->GetPersonInfo();
            // An empty slot ends the matter; there is no second roll for another one.
            if (slot >= 0 && vp && vp->clCharItem.clItem[slot].siUnique != 0) {
                const cltItem& item = vp->clCharItem.clItem[slot];
                const SI32 pos = ks->FindItemPlace(item, 5);
                // Without a place for the item on the killer no request is sent, and the victim
                // keeps it.
                if (pos >= 0) {
                    sDBRequest_PVPLootItem req;
                    req.clHeader.uiSize = sizeof req;
                    req.clHeader.uiType = DBMSG_REQUEST_PVPLOOTITEM;
                    req.siWinnerId = static_cast<SI16>(killerId);
                    req.siLoserPersonID = v->GetPersonID();
                    req.siSlot = static_cast<SI16>(slot);
                    req.clLoserItem = item;
                    CopyName(req.szLoserName, v->GetName());
                    req.siWinnerPersonID = k->GetPersonID();
                    req.siWinnerPos = static_cast<SI16>(pos);
                    req.clWinnerItem = item;
                    CopyName(req.szWinnerName, k->GetName());
                    req.siValue = 2;
                    req.uiLucky = platform::GameRand() % 100 < 20 ? 1 : 0;
                    SendDB(&req, sizeof req);
                }
            }
        }
        sDBRequest_PVPKill kill;
        kill.clHeader.uiSize = sizeof kill;
        kill.clHeader.uiType = DBMSG_REQUEST_PVPKILL;
        kill.siWinnerId = killerId;
        kill.siLoserId = victimId;
        kill.siWinnerPersonID = k->GetPersonID();
        kill.siLoserPersonID = v->GetPersonID();
        CopyName(kill.szWinnerName, k->GetName());
        CopyName(kill.szLoserName, v->GetName());
        SendDB(&kill, sizeof kill);
        vs->siDeathCode = 8;
        // Replaces the whole mark word on both sides. 22 & 0x20 is 0, so neither passes the field
        // test again until that bit is set anew, while 22 & PVPMARK_POINTS is 4, so the points
        // rule above still applies to them.
        ks->uiPVPMarkWord = vs->uiPVPMarkWord = PVPMARK_AFTER_KILL;
    }

    // the duel's end
    const SI32 wId = k->GetParentCharId() ? k->GetParentCharId() : killerId;
    const SI32 lId = v->GetParentCharId() ? v->GetParentCharId() : victimId;
    cltCharCommon* w = Server(wId);
    cltCharCommon* l = Server(lId);
    if (!w || !l) return;
    // A marker of 1 or more on the winner keeps the duel open, and at most the death code is set.
    // The second test cannot pass after a DuelEnd, which has set the winner's duel value to 0.
    if (w->siDuelValue > 0 && w->GetPVPMarker() < 1) DuelEnd(*w, *l, *vs);
    if (w->GetPVPMarker() > 0 && l->GetPVPMarker() > 0 && w->siDuelValue > 0 && l->siDuelValue > 0)
        vs->siDeathCode = 8;
}

void cltPVPEnd::DuelEnd(cltCharCommon& w, cltCharCommon& l, cltCharCommon& victim) {
    victim.siDeathCode = 8;
    // The reward needs a level difference of at most 10, two different duel groups that are both
    // set, and a winner not rewarded before. Level 40 against 50 qualifies, 40 against 51 does
    // not.
    if (m_main.IsCountrySwitch(Switch_ValenTineWar) && std::abs(w.GetLevel() - l.GetLevel()) < 11 &&
        w.siDuelGroup != 0 && l.siDuelGroup != 0 && w.siDuelGroup != l.siDuelGroup && !w.bDuelRewarded) {
        // without room the reward goes by post
        if (w.GiveRandItem(kDuelRewardItem, 1, kDuelRewardNotice, 0) != 1) {
            cltItem reward;
            if (MakeRewardItem(kDuelRewardItem, &reward)) {
                cltDate today;
                today.MakeFromWord(m_main.uiGameDate);
                const sDBRequest_PostOfficeSendItem post(kDuelRewardNotice, w.GetPersonID(), w.GetName(), &reward, today);
                SendDB(&post, sizeof post);
            }
        }
        RecordDuelReward(w.GetPersonID(), 1);
        w.bDuelRewarded = true;
    }
    w.EndAllStatus();
    l.EndAllStatus();
    // The winner's 0 closes the duel, so the next kill does not end it a second time; the loser's
    // -100 fails the > 0 tests as well.
    w.siDuelValue = 0;
    l.siDuelValue = -100;
    // Both results share one layout; siValue2 tells the receiving clients which character the win
    // or loss belongs to.
    auto result = [](SI32 value, SI32 charUnique) {
        sMsgPVPDuel body;
        body.siKind = PVPDUEL_RESULT;
        body.siValue1 = value;
        body.siValue2 = charUnique;
        return body;
    };
    sMsgPVPDuel won = result(PVPDUEL_WIN, w.GetCharUnique());
    cltMsg wonMsg(GAMEMSG_RESPONSE_PVP_DUEL, sizeof won, &won);
    w.SendClientMsgToOthers(wonMsg);
    w.IncQuestPara(kDuelQuestClearKind);
    sMsgPVPDuel lost = result(PVPDUEL_LOSE, l.GetCharUnique());
    cltMsg lostMsg(GAMEMSG_RESPONSE_PVP_DUEL, sizeof lost, &lost);
    l.SendClientMsgToOthers(lostMsg);
    if (cltLog* log = MainManager<cltLog>(&m_main)) {
        platform::SYSTEMTIME now{};
        platform::GetLocalTime(&now);
        char path[64];
        // The local date in the name starts a new log file each day.
        std::snprintf(path, sizeof path, "Config\\PVPLog_%04d%02d%02d.log", now.wYear, now.wMonth, now.wDay);
        log->Write(path, " PVPEND_DIE \tWINOPERSON : \t[%s]\t \t LOSEPERSON2 : \t[%s]\t Time", w.GetName(),
                   l.GetName());
    }
}

// The blocks do not exclude each other: the dead character's identity, mark and kind are tested
// separately, so one death can count in several. If a needed object is missing, nothing is
// counted. The result is 0 on every path.
UI8 cltPVPEnd::VillageWarKillOperation(SI32 killerId, SI32 deadId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* d = Char(deadId);
    cltCharCommon* ds = Server(deadId);
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    if (!k || !d || !ds || !cm) return 0;
    const UI8 identity = d->GetIdentity().uiIdentity;

    if (identity == IDENTITY_MONSTERATTACK) CountMonsterAttackKill(d->GetKind());

    // the village war
    if (identity == IDENTITY_VILLAGEWAR && IsPerson(*k)) {
        const SI32 kv = HomeVillage(*k);
        const SI32 dv = HomeVillage(*d);
        if (IsWarBetween(kv, dv)) {
            // Pays the living active persons of the killer's village, not just the killer: level
            // 30 brings 3000 experience. An id of 0 marks the end of the active list and is the
            // loop's only way out.
            for (SI32 i = 0;; ++i) {
                const SI32 id = cm->GetActiveId(i);
                if (id == 0) break;
                cltCharCommon* p = cm->GetCharOnServer(id);
                if (!p || !IsPersonId(id) || p->GetLife() <= 0 || HomeVillage(*p) != kv) continue;
                p->IncreaseExp(static_cast<SI64>(p->GetLevel()) * 100, 2);
            }
            if (cltLog* log = MainManager<cltLog>(&m_main)) {
                const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
                const char* kn = maps ? maps->GetMapName(maps->FindVillageMap(kv)) : nullptr;
                const char* dn = maps ? maps->GetMapName(maps->FindVillageMap(dv)) : nullptr;
                log->Write("config\\VillageWar.log", "Win :\t[%s]\tLose :\t[%s]", kn ? kn : "", dn ? dn : "");
            }
        }
    }

    // the black-army war
    if (ds->uiEventMark == EVENTMARK_BLACKARMY && bBlackWarRuns) {
        const SI32 sId = k->GetParentCharId() ? k->GetParentCharId() : killerId;
        cltCharCommon* s = Server(sId);
        if (s) {
            const bool boss = IsKind(*d, "KIND_BLACKBOSS");
            const bool shabel = IsKind(*d, "KIND_YELLOWSHABEL") || IsKind(*d, "KIND_GREENSHABEL") ||
                                IsKind(*d, "KIND_REDSHABEL") || IsKind(*d, "KIND_BLUESHABEL");
            // An unlisted kind is worth 0 but still counts as a kill below.
            SI32 c = IsKind(*d, "KIND_NEWCATAR") ? 1 : IsKind(*d, "KIND_NEWRIFLE") ? 2 : IsKind(*d, "KIND_NEWDAEGUM") ? 3 : 0;
            // With the reform switch on and outside the war map types, the value goes to the
            // person's and the village's points, and the score rises by 1 a kill: a KIND_REDSHABEL
            // brings 8 points. Otherwise the score itself rises by the value, 5 for the same kind,
            // and only the credited character is told.
            if (m_main.IsCountrySwitch(Switch_BlackWarReform) && !WarMapType(MapTypeUnique(s->GetMapIndex()))) {
                if (shabel) c = 8;
                if (boss) c = 20, bBlackWarBossKilled = true;
                s->siWarPoints += c;
                // Set to the war points total, not added to.
                s->siPVPPoints = s->siWarPoints;
                const SI32 hv = HomeVillage(*s);
                SI32 villagePoints = 0;
                if (hv >= 1 && hv <= 99) {
                    clWarScores.AddWarPoints(hv, c);
                    villagePoints = clWarScores.GetWarPoints(hv);
                }
                ++s->siWarKillScore;
                // Connected members of the village get the credited character's score and deaths,
                // but their own war points. That character's own record comes through this loop
                // too. The village test in the loop condition keeps it from running for a village
                // outside 1 to 99.
                for (SI32 i = 0; hv >= 1 && hv <= 99; ++i) {
                    const SI32 id = cm->GetActiveId(i);
                    if (id == 0) break;
                    cltCharCommon* p = cm->GetCharOnServer(id);
                    if (!p || !IsPersonId(id) || !p->IsConnected() || HomeVillage(*p) != hv) continue;
                    SendRecord(*p, PVPRECORD_BLACKWAR, s->siWarKillScore, s->siWarDeaths, 0, p->siWarPoints, villagePoints);
                }
            } else {
                if (shabel) c = 5;
                if (boss) c = 20, bBlackWarBossKilled = true;
                s->siWarKillScore += c;
                SendRecord(*s, PVPRECORD_BLACKWAR, s->siWarKillScore, s->siWarDeaths, 0, 0, 0);
            }
            ++siBlackWarKills;
        }
    }

    // the server event's quest monsters
    if (ds->uiEventMark == EVENTMARK_QUEST_A || ds->uiEventMark == EVENTMARK_QUEST_B)
        CountServerEventQuestKill(ds->uiEventMark, 1, deadId, k->GetParentCharId() ? k->GetParentCharId() : killerId);

    if (identity == IDENTITY_VILLAGEEVENT)
        CountVillageEventKill(d->GetIdentity().GetEventVillage(), d->GetIdentity().GetEventSlot(), deadId);

    // the moon asks for its rabbits
    if (IsKind(*d, "KIND_MOON")) {
        siCharactersAsked += 100;
        MakeChars(m_world.KindNumber("KIND_COSMOSRABBIT2"), 100, d->GetX(), d->GetY(), d->GetMapIndex());
    }

    // an instance monster raises the totals of the map its map's value names
    if (identity == IDENTITY_INSTANCE) {
        const SI32 m = MapValue(d->GetMapIndex());
        // m indexes clMapTotals, so the range is tested before the access; the -1 of MapValue
        // drops out here.
        if (m >= 0 && m < 400 && MapExists(m)) {
            clMapTotals[m].siPoints += ds->siIdentityPoints;
            // A KIND_PTIMEBONUS gives its points but no kill. For the others a siKillBonus of 3
            // counts the death as 3 kills; a bonus below 1, or a killer without a server object,
            // counts it as 1.
            if (!IsKind(*d, "KIND_PTIMEBONUS")) {
                const cltCharCommon* ks = Server(killerId);
                clMapTotals[m].siKills += ks && ks->siKillBonus >= 1 ? ks->siKillBonus : 1;
            }
            if (IsKind(*d, "KIND_GMONBONUS")) TopUpInstanceMonsters(d->GetMapIndex());
            // Only when the parent of map m is 4 are the points also added to a person, and then
            // to killerId itself, not to a parent.
            if (ParentMap(m) == 4)
                if (cltCharCommon* ks = Server(killerId)) {
                    ks->siPointTotal += ds->siIdentityPoints;
                    if (m_main.IsCountrySwitch(Switch_Server_Event))
                        RecordServerEventPoints(ks->GetPersonID(), ds->siIdentityPoints);
                }
        }
    }

    if (identity == IDENTITY_SECONDWAR && bSecondWarRuns) SecondWarKill(*k, *d);
    return 0;
}

// Lowers the side's counts before it looks for the scorer, so the side shrinks even when the
// credited character can no longer be found. The counts stop at 0.
void cltPVPEnd::SecondWarKill(cltCharCommon& k, cltCharCommon& d) {
    const SI16 side = d.GetIdentity().GetWarSide();
    if (side < 0 || side >= kSecondWarSides) return;
    sSecondWarSide& war = clSecondWar[side];
    for (SI32 i = 0; i < kSecondWarKinds; ++i)
        if (siSecondWarKind[i] != 0 && d.GetKind() == siSecondWarKind[i]) {
            war.siKindCount[i] = std::max(war.siKindCount[i] - 1, 0);
            break;
        }
    war.siMonsters = std::max(war.siMonsters - 1, 0);
    const SI32 sId = k.GetParentCharId() ? k.GetParentCharId() : k.GetId();
    cltCharCommon* s = Server(sId);
    if (!s) return;
    // An unlisted kind scores 0 and the record is sent all the same; the boss's 20 replaces this
    // value.
    SI32 c = IsKind(d, "KIND_CATAR") ? 1 : IsKind(d, "KIND_RIFLE") ? 2 : IsKind(d, "KIND_DAEGUM") ? 3 : 0;
    if (IsKind(d, "KIND_BLACKBOSS")) {
        c = 20;
        war.siBossState = 2;
    }
    s->siWar2Score += c;
    SendRecord(*s, PVPRECORD_SECONDWAR, s->siWar2Score, s->siWar2Deaths, s->siWar2Counter, 0, 0);
}
