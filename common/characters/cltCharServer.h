#pragma once
// The server's character. A recording form until the server characters are built: the server's
// operations keep what they are given and write one line each into a call log that tests read.
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharCommon.h"

class cltCharServer : public cltCharCommon {
public:
    void OnConnect() override;
    void OnDisconnect() override;
    void CalcPixelPos() override;
    SI32 EnterMapSector() override;
    void ClearMoveRequest() override;
    void SetMoveRequest(const sWarpInfo& warp, SI32 value) override;
    void SetTableEntry(SI32 index, SI32 value, SI32 value2) override;
    void SetServerValue(SI32 value) override { siServerValue = value; }
    void SetSpawnClock(UI32 clock) override { uiSpawnClock = clock; }
    void LeaveMapSector() override;
    bool DyingStep() override;
    void GetDrawAnchor(sPixelPos* anchor) override;
    void SetAvailableMana(SI32 value) override { siAvailableMana = value; }
    SI32 GetAvailableMana() override { return siAvailableMana; }
    // The server character's flag byte is 1 (a target the attack rules refuse).
    bool IsServerFlag() override { return uiServerFlag == 1; }
    bool AfterOrderStep() override { return false; }
    // Recorded; answers bMonsterActionAnswer.
    bool TryMonsterAction() override;
    void ActionHook() override;
    void ReportQuestCondition(SI32 kind) override;
    // The 64-byte letter to the character's own client (message 116).
    void SendLetterMsg(const void* letter) override;
    // The server character's own work, not built yet: neutral answers.
    void OrderFromTable(SI32 table, SI32 entry, SI32 value) override;
    SI32 CanHoldItem(const cltItem* item) override;
    void OnMapChange() override;
    void DeadStep() override;
    void AfterLevelUp(SI32 oldLevel, SI32 newLevel) override;
    bool IsNearMoveRequest() override;
    bool IsWithinInterval(SI32 value) override;
    bool UsedMakeMtrl(SI32 value) override;
    bool SetTimedRecord(SI32 a, SI32 b) override;

    // ---- the server character's own operations ----
    void SetupOnSetCharInfo();
    // Makes an item and puts it into the inventory; answers siGiveAnswer.
    SI32 GiveRandItem(SI32 unique, SI32 count, SI32 reason, SI32 extra);
    void IncreaseExp(SI64 amount);
    void IncreaseFame(SI32 amount);
    void DeathPenalty(SI32 a, SI32 b);
    void ReviveInPlace(SI32 value);
    void ReviveInVillage(SI32 id, SI32 value);
    // The server's NPC creation (the event gates): the new character's id, 0 when none was made.
    // The server characters do not make NPCs yet: none is made.
    static SI32 CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y);
    // An NPC's removal before its delete, and the warp to the warp request set in the character:
    // recorded; the server characters' own work of each is not built yet.
    void RemoveNPC();
    void WarpToMap(SI32 value);

    // The make record other clients receive of this character, in its least form: kind, char unique,
    // level, life, map and tile, home village, identity and status, and with the flag the stop order.
    // The looks, the horse, the buffs and the states the full record carries are not built yet.
    // False for a dead character.
    bool GetMakeInfo(sCharMakeInfo* info, bool withOrder, SI32 value);

    // ---- what the order dispatcher asks (recording forms) ----
    // The server character's own per-frame work; counted.
    void FrameStep() { ++siFrameStepCount; }
    // The check of the character's connection; counted.
    void CheckConnection() { ++siConnectionCheckCount; }
    // A person whose last activity lies more than 180,000 ms from the main clock is disconnected:
    // true then.
    bool CheckIdleTimeout();
    // Sends to the character's client (flag 1 also covers the order notices), and to every user of
    // its sector and the neighbouring ones: recorded with their bytes.
    void SendClientMsg(cltMsg& msg, SI32 flag);
    using NSessionUser::SendSectorMsg;
    void SendSectorMsg(cltMsg& msg);
    // The recorded attacker: an attack order against it (auto flag 0), then cleared; false when
    // none is recorded (or it is no longer live, which also clears it).
    void SetRecordedAttacker(SI32 id) { siRecordedAttacker = static_cast<SI16>(id); }
    bool HasRecordedAttacker() const { return siRecordedAttacker != 0; }
    bool TakeRecordedAttacker(sCharOrder* out);
    // The check of a move order's goal tile, the idle step and the pull step: recorded.
    void OnMoveGoal(SI32 x, SI32 y);
    void WaitStep();
    void PullStep() { ++siPullStepCount; }

    // ---- what the action step asks (recording forms) ----
    // The catch timer: the first call starts it and answers false; afterwards true when more than
    // 99,999 ms have passed since the last try (which restarts it).
    bool IsCatchTime(bool isPerson);
    // Uses the bait item for a catch: recorded, answering bUseBaitAnswer.
    bool UseBait(SI32 baitUnique);
    // Clears the bait and gives a stand order (auto flag 0); recorded.
    void StopFishing();
    // The server's work of a farming or mining swing, and the clearing of its timer: recorded.
    void FarmWork(bool isPerson);
    void MineWork(bool isPerson);
    void ClearWorkTimer();
    // Flushes the queued item changes so that a new change fits: recorded.
    void FlushItemChanges();

    // ---- what the attack step asks (recording forms) ----
    // Uses up one of the item at a position (of the inventory or of a summon's equipment): recorded,
    // and the item lowered by one.
    void UseItem(SI32 pos, cltItem& item);
    void WearWeapon();
    void WearSummonWeapon();
    void SelfBomb();
    bool bMonsterActionAnswer = false;

    // ---- what the hit rules ask (recording forms) ----
    // Takes the amount off the life, not below 0; recorded.
    void DecreaseLife(SI32 amount);
    // The struck character's reactions to its attacker; recorded.
    void OnDamaged(SI32 attackerId);
    // Keeps the clock as the last kill time; recorded.
    void SetKillTime(UI32 clock);
    // The lasting statuses: recorded.
    void SetPoison(SI32 attackerId, SI32 value);
    void SetIce(SI32 value);
    void SetFrozen(SI32 value);
    void SetFireBurn(SI32 attackerId, SI32 value);
    // Heals value x min(percent, 30) / 100, at most the missing life, and pays the mana; false when
    // nothing was healed. Recorded with what it healed.
    bool Drain(SI32 value, SI32 percent, SI32 manaCost);
    // The curses laid on the target (base, percent, mana cost): recorded, answering bCurseAnswer.
    bool CurseAttack(SI32 base, SI32 percent, SI32 manaCost, SI32 targetId);
    bool CurseCritical(SI32 base, SI32 percent, SI32 manaCost, SI32 targetId);
    bool CurseDefence(SI32 base, SI32 percent, SI32 manaCost, SI32 targetId);
    bool CurseMoveSpeed(SI32 base, SI32 percent, SI32 manaCost, SI32 targetId);
    // Skill experience; recorded.
    void AddSkillExp(SI32 skill, SI32 amount);
    // Halved in tired state 1, 0 in state 2.
    SI64 ApplyTiredRate(SI64 amount) const;
    // The health worn by hunting, with the extra amount; recorded.
    void UseHealthByHunt(SI32 extra);
    // The quest step of a clear kind, and a kill of a kind counted for a clear kind: recorded.
    void QuestClearStep(SI32 clearKind);
    void CountQuestKill(SI32 clearKind, SI32 kind);
    // The hit reaction shown (1) or not (0): recorded.
    void SetHitMotion(SI32 on);
    bool bCurseAnswer = true;
    UI32 uiKillClock = 0;
    SI32 siKillCount = 0;
    SI32 siStealCount = 0;
    UI8 uiTiredState = 0;
    bool bGodFlag = false;     // a game master's invincibility
    bool bOneHitFlag = false;  // every hit of the character kills
    // The percents of the attack and the defence curse that lie on the character (status flags 4
    // and 64).
    SI32 siAttackCursePercent = 0;
    SI32 siDefenceCursePercent = 0;

    SI16 siChannel = 0;         // 0..6, chosen by the client
    SI16 siSpecialMarker = 0;
    SI16 siReviveMarker = 0;    // -100 asks for a revive in place
    SI16 siReviveRecord = 0;    // the first value of the small record cleared by a revive in place
    SI32 siSpawnVillage = 0;
    SI32 siSpawnSlot = 0;
    SI32 siSpawnLeader = 0;
    SI32 siServerValue = 0;
    SI16 siWaitState = 0;  // the wait before a dead character is taken out of its map
    UI32 uiSpawnClock = 0;
    SI32 siAvailableMana = 10000;
    SI32 siTableEntry[18][2] = {};
    sWarpInfo clMoveRequest;
    SI32 siMoveRequestValue = 0;
    bool bClosing = false;
    SI32 siGiveAnswer = 1;
    SI32 siActionCount = 0;
    SI32 siSetupCount = 0;
    SI32 siFrameStepCount = 0;
    SI32 siConnectionCheckCount = 0;
    SI32 siPullStepCount = 0;
    SI16 siRecordedAttacker = 0;
    UI32 uiLastActivityClock = 0;
    // The dispatcher's stamp of each message the client sends (the idle cut reads it).
    void SetLastMsgClock(SI32 clock) { uiLastActivityClock = static_cast<UI32>(clock); }
    // One clock for every throttled request: true while less than ms lie between the main clock and
    // it (the clock stays); otherwise the clock takes the main clock and the answer is false.
    bool IsThrottled(SI32 ms);
    SI32 dwThrottleClock = 0;
    UI8 uiSummonLock = 0;
    UI8 uiServerFlag = 0;  // the flag byte that IsServerFlag and quest condition 27 read
    // Fishing: the bait flag, the bait item, and the catch timer's clock and whether it has started.
    UI8 uiBaitFlag = 0;
    SI32 siBaitUnique = 0;
    UI32 uiCatchClock = 0;
    bool bCatchTimerStarted = false;
    bool bUseBaitAnswer = true;
    // The action timer of CanAct (milliseconds).
    sIntervalTimer clActionTimer;
    // The messages given to SendClientMsg (with their flag) and SendSectorMsg, whole.
    struct SentMsg {
        std::vector<UI8> bytes;
        SI32 flag;  // -1: to the sector
    };
    std::vector<SentMsg> clSent;

    // ---- what the PVP end and the war kills read and write ----
    char szKillerName[20] = {};  // the last killer's name, kept by the victim
    SI16 siDeathCode = 0;
    SI32 siWarScore = 0, siWarDeaths = 0, siWarPoints = 0;
    SI32 siWar2Score = 0, siWar2Deaths = 0, siWar2Counter = 0;
    SI32 siPVPPoints = 0;
    SI16 siDuelValue = 0;  // above 0 while an agreed duel runs; -100 for its loser
    UI32 uiPVPMarkWord = 0;
    SI16 siDuelGroup = 0;
    bool bDuelRewarded = false;
    UI8 uiEventMark = 0;  // 2 a black-army monster, 3 a hunting-bonus monster, 4 and 5 server-event quest monsters
    // The person's two hunting-bonus flags (raised experience percents while hunting).
    bool bHuntBonusFlag1 = false, bHuntBonusFlag2 = false;
    SI64 siPointTotal = 0;
    SI32 siKillBonus = 0;
    SI32 siIdentityPoints = 0;  // an instance monster's points
    // The inventory place for an item in a mode; answers siItemPlaceAnswer (below 0: no room).
    SI32 FindItemPlace(const cltItem& item, SI32 mode);
    SI32 siItemPlaceAnswer = -1;
    // Ends the lasting status of a bit (1 poison .. 512 frozen); recorded.
    void ClearStatusBit(SI32 bit);
    // Experience of a mode (2: the village war's share); recorded.
    void IncreaseExp(SI64 amount, SI32 mode);

    std::vector<std::string> clCalls;

private:
    void Record(const char* format, ...);
};
