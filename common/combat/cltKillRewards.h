#pragma once
// What a monster killed under a hit leaves (the game server only): the season's event items, the
// rare item or treasure box, the event scrolls, and the monster's own drop to the killer, the
// first claimant or a party member, or to a village's hunting-ground earnings. Every roll comes
// from the game's one random source in the order the rules are written; the number of draws is
// part of the behaviour. The rolls run once per kill.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/SystemTime.h"

class cltBattleWorld;
class cltCharCommon;
class cltCharCommon;
class cltCommonLogic;
class cltItem;
class cltKindInfo;
struct cltPartyMemberEntry;

constexpr SI32 KILLREWARD_FIRST_HUNT_MAP = 200;
constexpr SI32 KILLREWARD_HUNT_MAPS = 100;

// The common logic's settings these rules read; where their values come from is not shown by the
// rules, so they are plain settings.
struct sKillRewardSettings {
    platform::SYSTEMTIME clNewYearStart[2] = {};
    platform::SYSTEMTIME clNewYearEnd[2] = {};
    SI32 siNewYearChance[2] = {};  // percent
    SI32 siEventTicketChance = 0;  // per mille
    SI32 siEventScrollChance = 0;  // percent
    SI32 siGinsengDivisor = 1;
};

class cltKillRewards {
public:
    cltKillRewards(cltCommonLogic& main, cltBattleWorld& world);
    virtual ~cltKillRewards() = default;

    sKillRewardSettings clSettings;
    // The drop value reported to each map's instance record.
    std::vector<std::pair<SI32, SI64>> clInstanceReports;

    // The drop rolls: true when they gave their item.
    bool NewYearMonsterItem(SI32 killerId, SI32 targetId);
    bool RareItemInMonster(SI32 killerId, SI32 targetId);
    bool RareItemInMonster2(SI32 killerId, SI32 targetId);
    bool ScrollDropInMonster(SI32 killerId, SI32 targetId);
    // The monster's own drop, solo and with the party of a member.
    void GetItem(SI32 killerId, SI32 targetId);
    void PartyGetItem(SI32 killerId, SI32 targetId, const cltPartyMemberEntry* members);

    // The rare item's chance out of 20,000 for a luck (at most 100 counts).
    static SI32 RareItemChance(SI32 luck);
    // The New Year event window of the service area holds the UTC time.
    static bool IsNewYearEventPeriod(UI32 serviceArea, const platform::SYSTEMTIME& utc);
    // The grade of a luck or hand share of the switch-7-off rare item rule.
    static SI32 RareGrade(UI32 share);

    // ---- queries a later owner answers ----
    virtual bool HasBuff(const cltCharCommon& c, SI32 buff);
    // The receiver stands on a server-event reward map.
    virtual bool IsServerEventRewardMap(SI32 mapIndex);
    // Whether the map forbids captures.
    virtual bool IsNoCaptureMap(SI32 mapIndex);
    // The party's item rule (1 by turns, 2 the killer, 3 a random member; any other gives nothing)
    // and, by turns, the id of the eligible member whose turn it is (below 1: none).
    virtual SI32 PartyItemRule(SI32 partyIndex);
    virtual SI32 NextItemTaker(SI32 partyIndex, const SI32* ids, SI32 count);
    // The capture item of a monster kind: the last item info that is the kind's doll; 0 for none.
    virtual SI32 CaptureItem(SI32 kind);
    // A summon kind's record of the summon kind table (null: the kind's own) and its fixed-rate mark.
    virtual const cltKindInfo* SummonKindInfo(SI32 kind);
    virtual bool HasFixedRateMark(const cltKindInfo& kind);
    // The monster's own drop roll (the kind's item table); false when it gives nothing.
    virtual bool RollDrop(const cltCharCommon& target, cltItem* item);
    // The item's price (64-bit).
    virtual SI64 ItemPrice(SI32 unique);
    // The item's hand-over to the receiver of a monster drop: it is laid on the ground where the
    // monster fell, for whoever picks it up.
    virtual void HandOverDropItem(cltCharCommon& receiver, const cltCharCommon& target, const cltItem& item, SI32 flag);
    // The unique is among the first ten entries of the game server's four-leaf product list.
    virtual bool IsFourLeafItem(SI32 unique);

private:
    cltCharCommon* Char(SI32 id) const;
    cltCharCommon* Server(SI32 id) const;
    // Makes and gives count of the unique; true when given. Reason 1 (no room) is answered with
    // server response 19000.
    bool Give(cltCharCommon& receiver, SI32 unique, SI32 count);
    void LogGet(const char* file, const char* what, const cltCharCommon& k, SI32 unique, SI32 count);
    bool InHuntingGround(const cltCharCommon& c) const;
    // Steps 4 and 5 of the drop: the hunting-ground conversion (true when the item went to the
    // earnings) and the instance report.
    bool HuntAndInstance(const cltCharCommon& k, const cltItem& item);
    // The summon claimant's loss roll: true when the drop is lost.
    bool ClaimLoss(const cltCharCommon& claimant, const cltCharCommon& target, bool summonTable);
    // The receiver by the target's claim (0 when no such claim) and whether the drop was lost.
    SI32 ClaimReceiver(const cltCharCommon& target, bool summonTable, bool rollLoss, bool* lost);
    // Steps 6 of the solo drop: the multipliers, the event swaps, the counting and the hand-over.
    void HandOver(SI32 receiverId, const cltCharCommon& target, cltItem item);
    void CountDrop(const cltItem& item, SI32 count);
    void Capture(const cltCharCommon& k, const cltCharCommon& target);

    cltCommonLogic& m_main;
    cltBattleWorld& m_world;
};
