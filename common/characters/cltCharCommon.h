#pragma once
// Every character in the world (persons, their summons, monsters and NPCs) is made from this class:
// the client derives cltCharClient and the server cltCharServer; the base itself is never built, as
// PassStep has no body. A character lives in a slot of the character table, whose number is
// its id, and is set up again each time a character is placed there.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSession.h"
#include "common/characters/CharRecords.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/clAniInfo.h"
#include "common/characters/cltBlessInfo.h"
#include "common/characters/cltCharParam.h"
#include "common/characters/cltHealth.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"

class cltCharAnimation;
struct sMakeOrder;
class cltCharManager;
class cltFriendList;
class cltHeroImage;
class cltKindInfo;
class cltMapCommon;
class cltMapManager;
class cltHorse;
class cltMsg;
class cltPersonInfo;
class sCharMakeInfo;
struct cltMagicKindRecord;
struct sCharSlotInfo;

// Char uniques 1..2,999 are persons; the others are split at 8,500.
constexpr SI32 MAX_PERSON_NUMBER = 3000;
constexpr SI32 MIDDLE_CHARUNIQUE_END = 8500;
inline bool IsPersonCharUnique(SI32 charUnique) { return charUnique >= 1 && charUnique < MAX_PERSON_NUMBER; }
inline bool IsPersonId(SI32 id) { return id >= 1 && id < MAX_PERSON_NUMBER; }

// The side bits of the status record's side word.
constexpr SI32 SIDE_A = 1;
constexpr SI32 SIDE_B = 2;
constexpr SI32 SIDE_VILLAGEWAR = 4;
constexpr SI32 SIDE_GUARD = 8;
constexpr SI32 SIDE_PK = 32;
// The attack timing words: the attack wait, the clock when the attack was set and the clock of the
// last swing (milliseconds).
constexpr SI32 ATTACKTIMING_WAIT = 0;
constexpr SI32 ATTACKTIMING_SET = 1;
constexpr SI32 ATTACKTIMING_SWING = 2;

// Tile bits a character sets in the collision word it stands on.
constexpr UI32 CHAR_TILE_BIT = 0x1000;
constexpr UI32 CHAR_SOLID_BIT = 0x4000;

constexpr SI32 MAX_CHAR_ITEM_STORE = 32;
constexpr SI32 SERVER_RECORD_WORDS = 22;
constexpr SI32 CHAR_WORK_VALUES = 16;
constexpr SI32 MAX_VILLAGE_TOWER_ENTRY = 4;
// The code names of the two event kinds of the couple's transformation items (13612, 13613): no text
// names them, so they are one pair of names here, to be matched to the kind data.
constexpr const char* TRANSFORM_COUPLE_KIND_NAME1 = "KIND_EVENTCOUPLE1";
constexpr const char* TRANSFORM_COUPLE_KIND_NAME2 = "KIND_EVENTCOUPLE2";

struct sPixelPos {
    SI32 siX = 0;
    SI32 siY = 0;
};

// A record of five 32-bit words (the display and the level records).
struct cltCharWords5 {
    SI32 siValue[5] = {};
};

// The parts of a person's record that a server step marks for the person's own client (the kind of
// SetUpdateSwitch); each marked part goes whole once per pass.
enum class eUpdateKind : SI32 {
    CharFlag = 0,       // no message: the switch's flag to the server object
    Status = 1,         // the abilities: money, level, experience, fame
    Skills = 2,
    Items = 3,          // the 80 item slots
    Bank = 4,           // the bank account and its deposit
    StockHoldings = 5,
    StockOrders = 6,
    MarketAccount = 7,
    Rank = 8,           // the village post, shown as the boss mark
    RealEstate = 9,
    Health = 10,
    Quests = 11,
    Horses = 12,
    Summons = 13,
    NameValue = 14,
    Unsent15 = 15,      // 15 and 16 are cleared without a message
    Unsent16 = 16,
    WorldMoney = 17,
};

class cltCharCommon : public NSessionUser {
public:
    cltCharCommon();
    ~cltCharCommon() override;
    cltCharCommon(const cltCharCommon&) = delete;
    cltCharCommon& operator=(const cltCharCommon&) = delete;

    // Places a character's description into this object (called by SetChar only).
    void SetCharInfo(SI32 id, SI32 charUnique, SI32 childSummonUnique, SI32 setupValue, SI32 direction,
                     cltMapCommon* map, const sCharIdentity* identity, cltPersonInfo* person,
                     const sCharStatus* status);

    // ---- the virtual operations, in their slot order (the destructor is the first) ----
    // The session notices of the network library: a session taken into use, and its release (Close).
    void OnConnect() override;
    void OnDisconnect() override;
    virtual void CalcPixelPos();
    virtual SI32 EnterCell();
    virtual void ClearWarp();
    virtual void SetWarp(const sWarpInfo& warp, SI32 value);
    // A warp to the map's entry gate (the server's; nothing here).
    virtual void SetWarpToGate(cltMapManager* maps, SI16 mapIndex, SI32 reason);
    virtual SI32 IsPointInView(SI32 x, SI32 y, SI32* distance);
    virtual void SetUpdateSwitch(SI32 index, SI32 value, SI32 value2);
    void SetUpdateSwitch(eUpdateKind kind, SI32 value, SI32 value2) { SetUpdateSwitch(static_cast<SI32>(kind), value, value2); }
    virtual void SetSpawnGroup(SI32 value);
    virtual SI32 AddItemIfCarryable(const cltItem* item);
    virtual bool TestItem(cltItem item);
    virtual void OnMapChange();
    virtual SI32 GetExtra();
    virtual void DrawName();
    virtual void SetExtra(SI32 value);
    virtual void DrawHeadChat();
    virtual SI32 GetMoveDrawX();
    virtual SI32 GetMoveDrawY();
    virtual void UpdateMoveDraw();
    virtual void SetMoveDraw(SI32 x1, SI32 y1, SI32 x2, SI32 y2);
    virtual void SetHitStateCopy(SI32 value);
    virtual void StepBossMarkEffect();
    virtual void StepWarpEffect();
    virtual void StartWarpEffect();
    virtual void StepHitEffect();
    virtual void StartHitEffect(SI32 weaponKind);
    virtual void StartLevelUpEffect();
    virtual void StartMVPEffect();
    virtual void StartEnchantEffect(SI32 code);
    virtual void StartQuestReceiveEffect();
    virtual void StartQuestClearEffect();
    virtual void StartSkillUpEffect();
    virtual void SetLastMsgClock(UI32 clock);
    virtual void LeaveCell();
    virtual bool DyingStep();
    virtual void DeadStep();
    virtual void SendLetterMsg(const void* letter);
    virtual void GetDrawAnchor(sPixelPos* anchor);
    virtual void SetAvailableMana(SI32 value);
    virtual SI32 GetAvailableMana();
    virtual void AfterLevelUp(SI32 oldLevel, SI32 newLevel);
    virtual bool SetTimedRecord(const cltElixirInfo& record, bool refresh);
    // A hero part (0..14) from an item (0: the one in the shown slot).
    virtual bool SetHeroImage(SI32 part, SI32 item);
    // Puts the rider on a horse image (type above 0) or takes it off (0), with the horse's premium
    // parts value and count (null: none).
    virtual void ChangeHeroImage(SI32 horseType, const SI32* premiumValue, SI32 premiumCount);
    virtual bool IsServerFlag();
    virtual void BeforeDelete();
    virtual void DeleteChild();
    virtual bool PassStep() = 0;
    virtual bool IsWarpReady();
    virtual UI32 GetDrawnFrame();
    virtual void UpdateClaimMark();
    virtual bool TryMonsterAction();
    virtual bool IsThrottled(SI32 value);
    virtual bool UsedMakeMtrl(const sMakeOrder& order);
    virtual bool SetMakeOrder(SI32 time, const sMakeOrder& order);
    virtual bool SetMakingProgress(SI32 durationMs);
    virtual void FirstActionStep();
    virtual void ReportQuestCondition(SI32 kind);
    virtual void RevealSight();
    virtual void Reserved();
    virtual SI32 GetFrameNum(SI32 value);
    virtual bool RideHorse();
    virtual bool UnrideHorse();
    virtual void SetHitState(SI32 value);
    // The values of a character description (sCharMakeInfo) that the character keeps, handed over by
    // the main object's placement; the character names no fields for them yet, so each reports
    // itself and keeps nothing. Before the set-up: the three setting values (at 242, 244 and 245)
    // and the status bit (bit 20 at 72).
    virtual void KeepSetupValues(const sCharMakeInfo& info);
    // The client's own values once set up (the time stamp, the status flags of the words at 68 and
    // 72, the four values at 106, the values at 246 and 248, the record at 250 and the byte at 340); a
    // person other than the player (otherPerson) also takes the 6-bit value and the current horse's
    // value.
    virtual void CopyClientValues(const sCharMakeInfo& info, bool otherPerson);
    // The riding record (the horse kind in the low byte at 72, the day count at 120, the value at
    // 124) and the summon dates and values (312 to 336), when the description carries them.
    virtual void SetRideRecord(const sCharMakeInfo& info);
    virtual void SetSummonRecord(const sCharMakeInfo& info);

    // ---- the sides' steps ----
    // The shared rules reach a side's own work through these; the base (and so the other side) does
    // nothing and answers the neutral value. Each side's class overrides its own.
    virtual bool IsServerSide() const { return false; }
    // The server's monster mode of a spawned group's member.
    static constexpr SI16 kGroupMemberMode = 2;
    virtual bool IsClientSide() const { return false; }
    // The side's own part of the set-up (SetCharInfo).
    virtual void SetUpSide() {}
    // the server character's
    virtual void AddSkillExp(SI32 /*position*/, SI32 /*amount*/) {}
    virtual void ApplyBurn(SI16 /*attackerId*/, SI32 /*damage*/) {}
    virtual void ApplyFrozen(SI32 /*level*/) {}
    virtual void ApplyIce(SI32 /*level*/) {}
    virtual void ApplyPoison(SI16 /*attackerId*/, SI32 /*damage*/) {}
    virtual SI32 ApplyStatus128(SI32 /*level*/, SI32 /*power*/, SI32 /*manaCost*/, SI16 /*targetId*/) { return 0; }
    virtual SI32 ApplyStatus4(SI32 /*level*/, SI32 /*power*/, SI32 /*manaCost*/, SI16 /*targetId*/) { return 0; }
    virtual SI32 ApplyStatus64(SI32 /*level*/, SI32 /*power*/, SI32 /*manaCost*/, SI16 /*targetId*/) { return 0; }
    virtual SI32 ApplyStatus8(SI32 /*level*/, SI32 /*power*/, SI32 /*manaCost*/, SI16 /*targetId*/) { return 0; }
    virtual SI64 ApplyTiredRate(SI64 amount) const { return amount; }
    virtual bool CheckSilence() { return false; }
    virtual void ClearWorkTimer() {}
    virtual void DeathPenalty(SI16 /*cause*/, const char* /*killer*/) {}
    virtual void SendDeathNotice(SI16 /*id*/, SI16 /*value*/) {}
    virtual void DecreaseLife(SI32 /*amount*/) {}
    virtual bool DrainHeal(SI32 /*amountBase*/, SI32 /*percent*/, SI32 /*manaCost*/) { return false; }
    virtual void EndAllStatus() {}
    virtual bool FindItemPlace(SI32 /*section*/, const cltItem& /*item*/, SI32* /*slot*/, cltItem* /*slotItem*/, SI32* /*full*/) { return false; }
    virtual SI32 FindItemPlace(const cltItem& /*item*/, SI32 /*section*/) { return -1; }
    virtual void FishStop() {}
    virtual void FlushItemChanges() {}
    virtual void GetInstanceCounters(SI32& /*first*/, SI32& /*second*/) const {}
    virtual sCharSlotInfo* GetSlotRecords() const { return nullptr; }
    virtual SI32 GiveRandItem(SI32 /*unique*/, SI32 /*count*/, SI32 /*reason*/, SI32 /*period*/) { return 0; }
    virtual bool HasRecordedAttacker() const { return false; }
    virtual SI32 HorseStep(cltHorse* /*horse*/, UI8 /*flag*/) { return 0; }
    // The waiting order's step: the client's poses and speech here, the server's idle work on its side.
    virtual SI32 IdleStep() { return ClientWaitStep(); }
    virtual SI32 IncQuestCondition(SI32 /*kind*/, SI32 /*unique*/, SI32 /*count*/) { return 0; }
    virtual SI32 IncQuestPara(SI32 /*condition*/, SI32 /*value*/ = 0, SI32 /*amount*/ = 1) { return 0; }
    virtual bool IncreaseExp(SI64 /*amount*/, SI32 /*reason*/ = 0) { return false; }
    virtual bool IncreaseFame(SI32 /*amount*/, SI32 /*reason*/ = 0) { return false; }
    virtual bool IsBusy() const { return false; }
    virtual void OnHit(SI32 /*attackerId*/) {}
    virtual void OnHitBy(SI16 /*attackerId*/) {}
    virtual void RemoveNPC() {}
    virtual void RetaliateStep() {}
    // A summon's owner's record of it takes the summon's values and is sent to the owner (7105).
    virtual void RefreshOwnerRecord() {}
    virtual void ReviveAtVillage() {}
    virtual void ReviveInPlace(bool /*exact*/) {}
    virtual void SelfBomb() {}
    virtual SI32 SendClientMsg(cltMsg& /*msg*/, SI32 /*allAround*/) { return 0; }
    virtual SI32 SendClientMsg(const UI8* /*msg*/, SI32 /*allAround*/) { return 0; }
    virtual SI32 SendClientMsgToOthers(cltMsg& /*msg*/) { return 0; }
    virtual SI32 SendClientMsgToOthers(const UI8* /*msg*/) { return 0; }
    virtual void ServerAction() {}
    virtual void SetHitMotion(SI32 /*on*/) {}
    virtual void SetKillTime(UI32 /*clock*/) {}
    virtual void SetRecordedAttacker(SI32 /*id*/) {}
    virtual void ShareSummonExp(SI32 /*exceptIndex*/, SI64 /*amount*/, bool /*skipDead*/) {}
    virtual void SpendAmmo(SI32 /*slot*/, cltItem& /*item*/) {}
    virtual void SpendHunger(SI32 /*amount*/) {}
    virtual void SpendSummonAmmo(SI32 /*summonIndex*/, SI32 /*slot*/, cltItem& /*item*/) {}
    virtual bool TakeRecordedAttacker(sCharOrder* /*out*/) { return false; }
    virtual void UpdateSummons(SI16 /*action*/, SI32 /*index*/) {}
    virtual bool UseBait(SI16 /*bait*/) { return false; }
    virtual void UseGate(SI32 /*x*/, SI32 /*y*/) {}
    virtual SI32 WarpToMap(bool /*notify*/) { return 0; }
    virtual void WearSummonWeapon(SI32 /*amount*/) {}
    virtual void WearWeapon(SI32 /*amount*/) {}
    virtual bool FarmStep(bool /*isPerson*/) { return false; }
    virtual bool MineStep(bool /*isPerson*/) { return false; }
    virtual bool FishStep(bool /*isPerson*/) { return false; }
    // The fishing order's catch and bait after the pose (the base fishes nothing); false when a
    // summon stops fishing.
    virtual bool FishOrderStep() { return true; }
    // The shot's ammunition spent and its change sent.
    virtual void UseAmmo() {}
    // The set-up under the char unique made what the side needs (the server's persons: their slot
    // records).
    virtual bool HasSetUpRecords(SI32 /*charUnique*/) const { return true; }
    // the client character's
    virtual void CalcBodyBox() {}
    virtual void ClientAction() {}
    virtual bool Draw() { return false; }
    virtual bool MakeNameText(const cltCharCommon* /*other*/) { return false; }
    // The next waiting pose is due: the last one began more than the wait ago (noted as begun now).
    virtual bool TakeWaitPoseTurn(UI32 /*now*/, UI32 /*frame*/, UI32 /*waitMs*/) { return false; }
    // The kind's speech line in the balloon over the head.
    virtual void SayHeadChat(const char* /*text*/) {}
    virtual SI32 GetHeadChatCategory() const { return 0; }
    // The character this one follows (0 none) and the drawn image's height.
    virtual SI32 GetLeaderId() const { return 0; }
    virtual SI32 GetImageHeight() const { return 0; }
    // Another person's four shown equipment words, from its character message.
    virtual void SetShownEquip(const sPackedCharInfo& /*packed*/) {}

    // ---- queries and small state operations ----
    SI16 GetX() const;
    SI16 GetY() const;
    void SetX(SI16 x);
    void SetY(SI16 y);
    SI32 GetKind() const;
    SI32 GetMapIndex() const;
    const char* GetName() const;
    void SetName(const char* name);
    SI32 GetLife() const;
    void SetLife(SI32 life);
    SI32 GetMana() const;
    void SetMana(SI32 mana);
    SI32 GetPersonID() const;
    SI32 GetLevel() const;
    SI32 GetId() const { return siID; }
    SI32 GetCharUnique() const { return siCharUnique; }
    UI8 GetCurrentOrder() const { return clCurrentOrder.uiKind; }
    void SetCurrentOrder(UI8 order) { clCurrentOrder.uiKind = order; }
    SI16 GetAttackPhase() const { return siAttackPhase; }
    void SetAttackPhase(SI16 phase) { siAttackPhase = phase; }
    sPixelPos GetPixelPos() const { return clPixelPos; }
    void GetPixelPos(SI32* x, SI32* y) const;
    SI32 GetPixelX() const { return clPixelPos.siX; }
    SI32 GetPixelY() const { return clPixelPos.siY; }
    SI32 GetAttackType() const { return clParam.GetAttackType(); }
    SI32 GetAttackRange() const { return clParam.GetAttackRange(); }
    SI32 GetRandomDamage() const { return clParam.GetRandomDamage(); }
    SI32 GetMaxWeight() const { return clParam.GetMaxWeight(); }
    SI32 GetTotalWeight() const;
    SI32 GetMoveProgress() const { return clMoveProgress.siProgress; }
    SI16 GetGMLevel() const { return siGMLevel; }
    void SetGMLevel(SI16 level) { siGMLevel = level; }
    SI16 GetNextMakeValue(SI32 index) const { return index >= 0 && index < 4 ? siNextMake[index] : 0; }
    void SetNextMakeValues(SI16 a, SI16 b, SI16 c, SI16 d);
    void SetNextMakeExtra(UI8 flag, SI16 value);
    SI16 GetCurrentMagic() const { return siCurrentMagic; }
    // No forbid source is known yet, so casting is never blocked.
    bool IsMagicBlocked() const { return false; }
    UI8 GetCurrentMagicClass() const { return uiCurrentMagicClass; }
    // The magic and its target class (the magic kind's category).
    void SetCurrentMagic(SI16 magic, UI8 targetClass);
    void SetNeedRefresh(SI32 value) { siNeedRefresh = value; }
    SI32 GetNeedRefresh() const { return siNeedRefresh; }
    void SetCharManager(cltCharManager* manager) { pclCM = manager; }
    cltCharManager* GetCharManager() const { return pclCM; }
    void SetPendingStatusValue(SI16 value);
    SI16 GetPendingStatusValue() const { return siPendingStatusValue; }
    // A session in the established state.
    bool IsConnected() const;
    bool IsAtb(UI32 bits) const { return (uiAtb & bits) != 0; }
    bool IsDefenceAtb(UI32 atb) const { return uiDefenceAtb == atb; }
    // The kind record that drives the looks: the disguise kind's when disguised.
    const cltKindInfo* GetKindInfo() const;
    // The same, and without a disguise with useTransform the transform kind's when that kind has the
    // current animation.
    const cltKindInfo* GetKindInfo(bool useTransform) const;
    // The person record's riding flag is set.
    bool IsRiding() const;
    const cltKindInfo* GetOwnKindInfo() const { return pclKindInfo; }
    bool IsSleeping() const;
    bool IsSystemAccount() const;
    SI32 GetMapVillageUnique() const;
    SI32 GetMapNumber200() const;
    SI64 GetKindLevelIndex() const;
    SI32 GetSummonIndex() const;
    cltMapCommon* GetMap() const { return pclMap; }
    cltPersonInfo* GetPersonInfo() const { return pclCI.get(); }
    const sCharIdentity& GetIdentity() const { return clIdentity; }
    // An event's mark on a character made for it.
    void SetIdentity(const sCharIdentity& identity) { clIdentity = identity; }
    bool IsSummon() const { return clIdentity.uiIdentity == IDENTITY_SUMMON; }
    UI32 GetBlockMask() const { return uiBlockMask; }
    UI32 GetTileBits() const { return uiTileBits; }
    bool IsOnMap() const { return siOnMap != 0; }
    bool HasDisguise() const { return uiDisguise == 1 && uiDisguiseKind < 400; }

    // The league record (persons only; 0 or nothing without it).
    SI32 GetPVPMarker() const;
    void SetPVPMarker(SI32 v);
    SI32 GetPVPLossStreak() const;
    void SetPVPLossStreak(SI32 v);
    SI32 GetPVPDrawStreak() const;
    void SetPVPDrawStreak(SI32 v);
    SI32 GetPVPWinStreak() const;
    void SetPVPWinStreak(SI32 v);
    SI32 GetPVPGrade() const;
    void SetPVPGrade(SI32 v);
    SI32 GetPVPGradeLosses() const;
    void SetPVPGradeLosses(SI32 v);
    SI32 GetPVPGradeWins() const;
    void SetPVPGradeWins(SI32 v);
    void SetPVPDates(const platform::SYSTEMTIME& time);
    bool IsRecentOpponent(SI32 personId) const;
    void AddRecentOpponent(SI32 personId);
    const sPVPLeagueInfo* GetPVPLeagueInfo() const { return pclPVPLeague.get(); }
    // The whole record replaced, when the character has one.
    void SetPVPLeagueInfo(const sPVPLeagueInfo& info) {
        if (pclPVPLeague) *pclPVPLeague = info;
    }

    SI32 IncreaseLife(SI32 amount);
    SI32 DecreaseMana(SI32 amount);
    SI32 IncreaseMana(SI32 amount);
    void SetDirection(SI16 direction);
    SI32 SetDirectionResult(SI16 direction) {
        SetDirection(direction);
        return 1;
    }
    SI16 GetDirection() const { return siDirection; }
    SI32 PlaceOnMap();
    SI32 RemoveFromMap();
    void ClearAttackState();
    SI32 GetSummonCharId() const;
    SI32 GetParentCharId() const;
    // Recomputes the parameters (cltCharParam::Calc) from the person record, or for a summon with a
    // valid owner from its equipment and levels in the owner's summon list.
    void UpdateParam();
    SI32 GetChildSummonUnique() const { return siChildSummonUnique; }
    void SetChildSummonUnique(SI32 unique) { siChildSummonUnique = static_cast<SI16>(unique); }

    // ---- send ----
    // A message that found its client's send ring full closes that client's link, logged once.
    bool OnSendRingFull(const void* msg) override;
    // Sends a message to the character's client: in the server queued on its session (compressed
    // from the main object's threshold up), in the client handed to the main object's SendMsg.
    void SendNetMsg(cltMsg& msg);
    // The same for a message record in a byte buffer (header first).
    void SendNetMsg(const void* msg);
    // Store a pass flag and tell the client with message 231 (effect kind 11 or 16).
    void SetPassFlagA(UI8 value);
    void SetPassFlagB(UI8 value);
    UI8 GetPassFlagA() const;
    UI8 GetPassFlagB() const;

    // ---- orders ----
    // Replaces the reserved order unless a real order is reserved and the new one is automatic:
    // 1 when stored, 0 when refused.
    SI32 PushOrder(const sCharOrder& order);
    // One step of the character (once a frame): takes the reserved order when it may, keeps life and
    // summon state, and runs the step of the current order around the character layer of its map.
    // 0 when the dead step has run (the table then deletes the character), else 1.
    SI32 CharOrder();
    // A hint for the frame's walk, which steps characters a few places behind the ones it hints: the
    // lines of the object CharOrder reads first. Changes nothing.
    void PrefetchStepLines() const;
    // The second hint for a character about to step whole: the server's character asks for the far
    // lines its step reads first; the others have none. Changes nothing.
    virtual void PrefetchFarStepLines() const {}
    // A new cell (or none) ends the frame's note of this character's sleep.
    void OnCellChanged() override;
    // Makes the reserved order current when its kind's conditions allow; always 0.
    SI32 TakeReservedOrder();
    // True when the character does nothing else in this step.
    bool IsActionBlocked();
    void ClearActionTarget();

    // ---- item-use, warp and entry rules ----
    bool CheckUseItem(const cltItem* item, SI32* reason);
    bool CanUseSummonItem(SI32 itemUnique, SI32* kind, SI32* slot, SI32* reason);
    bool CanEquipItem(const cltItemManager* items, SI32 pos, const cltItem* item, SI32 extra);
    bool CanAct();
    bool CanWarpFree(SI32 village);
    bool CanWarpToMap(SI32 mapIndex);
    bool CanWarpToChar(SI32 targetId);
    bool HasKindWeapon(SI32 kind) const;
    bool IsStaffDisguise() const;
    SI32 GetHeldTransformItem() const;
    // The item that turns a hero into an event kind, and the kind of such an item; 0 for others.
    static SI32 TransformItemOfKind(SI32 kind);
    static SI32 KindOfTransformItem(SI32 item);
    // The money price of a paid warp at a level and the NPC price rate (per cent): the rate's share
    // of (level / 2) squared, at most twice that square and at least 1.
    static SI32 GetPaidWarpCost(SI32 level, SI32 rate);

    // ---- the action step ----
    // The steps that the order dispatcher runs for the current order, once per action step.
    // The move along the path: 0 still moving, 1 the move is over (arrived, blocked or no path), 2 one
    // tile of the path completed. straight: no path search around obstacles.
    SI32 MoveStep(bool straight);
    // The goal clamped to the map; the path is emptied (a step in progress finishes first).
    bool SetMoveGoal(SI32 x, SI32 y);
    // Puts the character on a tile of its map; nothing outside the map. Always 0.
    SI32 MoveToTile(SI32 x, SI32 y);
    // The map's collision test of a tile against the block mask, or against a given mask.
    bool IsBlockedAt(SI32 x, SI32 y) const;
    bool IsBlockedAtMask(SI32 x, SI32 y, UI32 mask) const;
    // The event-area bits of the block mask from the main object's seven world blocking switches and
    // the character's exemption bits; in the server a character that a newly set bit blocks where it
    // stands is stopped and warped onto its own tile. Always true.
    bool UpdateBlockMask();
    // The client's idle step: the wait animations, the kind's speech and following the leader. 1.
    SI32 ClientWaitStep();
    // 1 when the cast animation has ended, else 0; the magic is applied once at the hit frame.
    SI32 MagicStep();
    void CastMagic();
    // False when a summon stops fishing (the server gives it a stand), else true.
    bool FishStep();
    // Walk (phase 3), check (1) and work (2); false when the place check fails.
    bool FarmStep();
    bool MineStep();
    bool CanFarmAt(SI32 x, SI32 y, SI32* reason);
    bool CanMineAt(SI32 x, SI32 y, SI32* reason);
    void SetFarmTarget(SI32 x, SI32 y);
    void SetMineTarget(SI32 x, SI32 y);
    // True when a work animation cycle ended.
    bool FarmWork();
    bool MineWork();
    // A water tile within two tiles of (x, y) and the direction toward it (tiles outside the map count
    // as water).
    bool FindWaterDirAround(SI32 x, SI32 y, SI32* direction);
    // The nearest tile within three tiles of the character from which water can be found; the first
    // of the nearest in row order.
    bool FindFishingSpotNear(SI32* x, SI32* y);
    // True when an animation cycle ended.
    bool SitStep(SI32 anitype);
    // True when the one-shot animation has reached its last frame.
    bool ActionStep();
    // Makes the animation current and loads its row, frame delay and step limit; the frame and the
    // tick counter go on.
    void SetAnimation(SI32 anitype);
    // The hero-image action row of the current animation (0 for an unknown code, reported).
    SI16 GetAnimationCode();
    // The animation plays composed hero images.
    bool HasHeroLooks(SI32 anitype) const;
    // The frames of the current animation, from the hero images or the kind's animation set; a zero
    // count is logged in the server, except for an animation the set lacks (lacking then true).
    SI32 CurrentFrameCount(bool* lacking);
    // Shows the hit reaction while the hit state is set; false when there is nothing to show.
    bool PlayHitAnimation();
    // The animation a kind record has of the type, null when none.
    static const cltCharAnimation* FindAnimation(const cltKindInfo* kind, SI32 anitype);

    // ---- the attack rules ----
    // Whether this character may attack the target under the normal rules (not forced).
    bool IsEnemy(SI32 targetId);
    // Both on PK fields at level 50 or above.
    bool IsPKTarget(SI32 targetId);
    // Whether an attack on the record may go on (the record's flag 1 skips the enemy test).
    bool CanAttackTarget(const sDamageInfo* record);
    // The record of the target's place tested with CanAttackTarget.
    bool AttackById(SI32 targetId, bool forced);
    // Stores the target's place and the forced flag, with the 5,000 ms attack wait from now: 1, or 0
    // for a target that is not alive or the character itself.
    SI32 SetAttackTarget(SI32 targetId, bool forced);
    // 0 when a swing started, 1 while the attack interval runs.
    SI32 StartSwing();
    // True when the swing animation has ended.
    bool SwingStep();
    // The strike at the step limit, once a swing; true when the swing may go on.
    bool Strike();
    // 1 go on, -1 the attack is invalid, -2 the attacker gives up.
    SI32 AttackStep();
    // The target within range, both characters' sizes counted.
    bool IsInAttackRange(SI32 targetId, SI32 range) const;
    bool IsWithinDistance(SI32 targetId, SI32 distance) const;
    // True for the bow and gun types, with the ammunition found (0 when none).
    bool GetAmmoItem(SI32* unique) const;
    bool GetSummonAmmoItem(SI32 slot, SI32* unique) const;
    // The attack range, with a person's range blessing.
    SI32 GetReach() const;
    // The last character whose attack landed on this one.
    void SetAttacker(SI32 id) { siAttackerId = id; }
    SI32 GetAttacker() const { return siAttackerId; }
    // Reasons: 1 too little mana, 2 out of range, 3 second requirement (or the blessing slots), 4 the
    // skill level too low.
    bool HasMagicCost(SI32 magic, SI32* reason);
    bool CanUseMagicOn(SI32 targetId, SI32 magic, bool pk, SI32* reason);
    bool CanCastSelfMagic(SI32 magic, SI32* reason = nullptr);
    // The seat item the person sits on; 0 for none.
    SI32 GetSeatItem() const { return 0; }

    // ---- quests ----
    // Whether the character meets the condition (progress from the type's entry); false for a type
    // outside 0..42 or no condition.
    bool IsQuestClearCond(SI32 questType, const cltQuestClearCond* cond);
    // The uncleared quest of the type with the smallest order number above 0, -1 when none.
    SI32 GetNextQuest(SI32 questType) const;
    bool IsQuestCleared(SI32 questUnique) const;
    // The server's removal of a delivery quest's items (kind 2), lowest bag positions first; true.
    // The server character's step: the base removes nothing.
    virtual bool TakeQuestItems(const cltQuestClearCond* /*cond*/) { return true; }
    // The person's friend list, which a quest's count of friends reads; null when this side keeps none.
    virtual const cltFriendList* GetFriendList() { return nullptr; }
    // Any of the ten stock-account entries names a village.
    bool HasStockAccount() const;
    cltQuestProgress GetQuestProgress(SI32 questType) const;

    // ---- person record helpers ----
    SI64 GetBankMoney() const;
    SI32 CountStockOrders() const;
    SI32 CountSaleItems() const;
    bool HasHorse() const;
    // Whether the person record's item list has count empty slots in an area (1 inventory, 2 horse
    // bag, 3 and 4 the bags, 5 the first of them with room); built with the client character.
    bool CheckItemNeed(SI32 count, SI32 area) const;

    // ---- the person record's fields these rules read ----
    // The record names no bytes for them; these unnamed bytes of the basic part hold them.
    UI8 GetClassByte() const;
    UI8 GetFreeWarpFlag() const;
    UI8 GetFreePortalFlag() const;
    SI32 GetWarpLimitDate() const;  // a day count, 0 = none
    UI8 GetExtraSummonSlotFlag() const;
    SI32 GetExtraSummonSlotEnd() const;  // a day count
    void SetClassByte(UI8 v);
    void SetFreeWarpFlag(UI8 v);
    void SetFreePortalFlag(UI8 v);
    void SetWarpLimitDate(SI32 day);
    void SetExtraSummonSlot(UI8 flag, SI32 endDay);

    // The server's item checks at a person's set-up (database requests 308 and 310).
    void CheckDatedItems();
    void CheckEventItems();

    // The debug status line (text 2804); false when the map has no name.
    bool MakeDebugText(char (&out)[1024]) const;

    // ---- members read by the other Parts ----
    sCharOrder clCurrentOrder;
    sCharOrder clReservedOrder;
    UI8 uiBusy = 0;
    sMovePath clPath;
    SI16 siPreviousMapIndex = -1;
    SI16 siLinkValue = 0;
    SI16 siWorkValue16 = 0;
    SI32 siWorkValue32 = 0;
    SI16 siSetupValue = 0;
    cltItem clCarriedItem;
    UI8 uiFlag1 = 0;
    UI8 uiFlag2 = 0;
    sDamageInfo clAttackTarget;
    SI16 siAttackMotion = 0;
    SI32 siAwake = 0;
    cltCharParam clParam;
    std::unique_ptr<cltPersonList> pclPersonList;
    std::unique_ptr<cltItemList32> pclItemStore1;
    std::unique_ptr<cltItemList32> pclItemStore2;
    std::unique_ptr<cltCharWords5> pclDisplay;
    std::unique_ptr<cltCharWords5> pclLevelRecord;
    std::unique_ptr<SI32[]> pclServerRecord;  // the server character's 22 words
    SI16 siAnimation = 0;
    SI16 siAnimationRow = 0;
    UI8 uiDirectionChanged = 0;
    SI16 siStepValue[3] = {};
    SI16 siWantedDirection = 0;
    SI32 siAttackTiming[5] = {};
    SI16 siEquipSlot[3] = {2, 12, 11};
    SI32 siMoveState[8] = {};
    sMoveProgress clMoveProgress;
    SI16 siMoveTarget[4] = {};  // the farm tile (x, y), then the mine tile
    clAniInfo clAni;
    std::unique_ptr<cltHeroImage> pclHeroImage;
    SI16 siHeroPartIndex = -1;
    UI8 uiStrikeDone = 0;
    sCharStatus clStatus;
    // The client's drawing and the server's working values.
    SI32 siWorkBlock[CHAR_WORK_VALUES] = {};
    UI8 uiHitState = 0;
    UI32 uiActionClock = 0;  // the frame counter when the last hit reaction ended
    sCharClaim clClaim;
    SI16 siPartyIndex = 0;
    UI32 uiSetupFrame = 0;
    UI8 uiDyingHandled = 0;
    UI8 uiPersonalShop[2] = {};
    UI8 uiPoseByte = 0;
    UI8 uiSpecialPose = 0;
    SI16 siTransformKind = 0;
    UI16 uiDisguiseKind = 0;
    UI8 uiDisguise = 0;
    SI16 siPVPOpponent = 0;
    // The PVP league: the fight's two character ids, and the PVP state (-100: a league loser still in
    // the arena).
    SI16 siPVPPair[2] = {};
    SI16 siPVPState = 0;
    SI16 siGMLevel = 0;
    SI16 siNextMake[4] = {};
    UI8 uiNextMakeFlag = 0;
    SI16 siNextMakeValue = 0;
    SI32 siNeedRefresh = 0;
    // Two pairs {set type, set step}; a pair counts for type 1..12 at step 4..7.
    SI16 siSetItem[4] = {};
    UI8 uiShopSearch = 0;
    // The timed hide state (set by the server characters; no record of the person data holds it).
    UI8 uiTimedHide = 0;
    char szNameText1[21] = {};
    char szNameText2[258] = {};
    cltBlessInfo clBless;
    SI32 siAttackerId = 0;
    // The percent of the critical curse (status flag 8) that lies on the character.
    SI32 siCriticalCursePercent = 0;
    UI8 uiTailFlag1 = 0;
    UI8 uiTailBytes[16] = {};
    UI8 uiTailFlag2 = 0;
    SI32 siLastMember = -1;
    SI32 siAniStateIndex = -1;
    // War scores: the black-war pair while the black-army war runs, else the other pair; the team
    // and its score for the team ranking.
    SI32 siBlackWarScore[2] = {};
    SI32 siWarScore[2] = {};
    SI32 siTeam = -1;
    SI32 siTeamScore = 0;
    SI32 siTeamValue2 = 0;

    // ---- the server's working values that the shared combat, war and quest rules read and write;
    // only a server character sets them (the client's stay as made) ----
    SI32 siKillCount = 0;
    SI32 siStealCount = 0;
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
    SI16 siWaitState = 0;  // the wait before a dead character is taken out of its map
    UI8 uiSummonLock = 0;
    UI8 uiServerFlag = 0;  // the flag byte that IsServerFlag and quest condition 27 read
    // The action timer of CanAct (milliseconds).
    sIntervalTimer clActionTimer;
    SI16 siAIMode = 0, siAIValue = 0, siDeathCause = 0;
    SI16 siFishBait = 0;
    UI8 bAutoFish = 0;
    // what the PVP end and the war kills read and write
    char szKillerName[20] = {};  // the last killer's name, kept by the victim
    SI16 siDeathCode = 0;
    SI32 siWarKillScore = 0, siWarDeaths = 0, siWarPoints = 0;
    SI32 siWar2Score = 0, siWar2Deaths = 0, siWar2Counter = 0;
    SI32 siPVPPoints = 0;
    SI16 siDuelValue = 0;  // above 0 while an agreed duel runs; -100 for its loser
    UI32 uiPVPMarkWord = 0;
    SI16 siDuelGroup = 0;
    bool bDuelRewarded = false;
    SI16 siDuelPair[2] = {};  // an agreed duel not yet started: the requester and the accepter
    UI8 uiEventMark = 0;  // 2 a black-army monster, 3 a hunting-bonus monster, 4 and 5 server-event quest monsters
    // The person's two hunting-bonus flags (raised experience percents while hunting).
    bool bHuntBonusFlag1 = false, bHuntBonusFlag2 = false;
    SI64 siPointTotal = 0;
    SI32 siKillBonus = 0;
    SI32 siIdentityPoints = 0;  // an instance monster's points

    SI32 siWarState = 0;  // the person's war state; 3 is reset with the war scores
    // Order state: the life gain waiting to be applied (potions in the server, messages in the
    // client), the clock of the last summon refresh, the map a move began on, the move goal and the
    // seat value.
    SI32 siPendingLifeGain = 0;
    UI32 uiLastRefreshClock = 0;
    SI16 siMoveMapIndex = 0;
    SI32 siMoveGoalX = 0;
    SI32 siMoveGoalY = 0;
    // The tile of the current tile step and the main clock at the last move step.
    SI32 siNextTileX = 0;
    SI32 siNextTileY = 0;
    UI32 uiMoveClock = 0;
    SI32 siSeatValue = 0;
    // The summon order of the owner, -1 once a summon action of the database has taken it in or
    // changed it.
    SI16 siSummonOrder = 0;
    // The client's tower list of its own village and the portal flag of the character message.
    SI32 siVillageTower[MAX_VILLAGE_TOWER_ENTRY] = {};
    UI8 uiPortalFlag = 0;
    // The health rules over the person record (bound at construction).
    cltHealth clHealth;
    // What the parameters read besides the person record: the disguise list (kind and accumulated
    // time each), the elixir (none: null) and the kinds of the home village's event statues as the
    // client knows them.
    cltTransformInfo clTransform;
    std::unique_ptr<cltElixirInfo> pclElixir;
    SI32 siEventKind[4] = {};

protected:
    cltCharManager* pclCM = nullptr;
    sPixelPos clPixelPos;
    SI16 siAttackPhase = 0;
    SI16 siPendingStatusValue = 0;
    cltMapCommon* pclMap = nullptr;
    SI16 siID = 0;
    SI16 siCharUnique = 0;
    sCharIdentity clIdentity;
    SI16 siChildSummonUnique = 0;
    UI32 uiAtb = 0;
    UI32 uiDefenceAtb = 0;
    std::unique_ptr<cltPersonInfo> pclCI;
    const cltKindInfo* pclKindInfo = nullptr;
    UI32 uiTileBits = 0;
    UI32 uiBlockMask = 0;
    SI32 siOnMap = 0;
    SI16 siDirection = 0;
    SI16 siDirectionCopy = 0;
    SI16 siCurrentMagic = 0;
    UI8 uiCurrentMagicClass = 0;
    std::unique_ptr<sPVPLeagueInfo> pclPVPLeague;

private:
    // Binds the parameters to this character's records and the kind.
    void BindParam(const cltKindInfo* kind);
    // The farm and mine steps' shared parts.
    bool WorkStep(bool farm);
    void SetWorkTarget(bool farm, SI32 x, SI32 y);
    bool CanWorkAt(bool farm, SI32 x, SI32 y, SI32* reason);
    bool WorkAnimation(bool farm);
    void SendServerMsg(const UI8* msg);
    void SendPassFlag(SI32 effectKind, UI8 value);
    // The attack rules' shared parts.
    bool PassesCommonFightRules(const cltCharCommon& target) const;
    cltCharCommon* ValidOther(SI32 id) const;
    bool FindAmmo(const cltItem* list, SI32* unique) const;
    SI32 MagicSkillLevel(SI32 magic, bool withKind) const;
    bool HasSecondMagicCost(const cltMagicKindRecord& record, SI32* reason);
    SI32 QuestSkillTotal(SI32 skill) const;
};

// The character itself when it is a server (client) character, else null: the shared rules' test
// of a side, with no cast to the side's class.
inline cltCharCommon* ServerSide(cltCharCommon* c) { return c && c->IsServerSide() ? c : nullptr; }
inline const cltCharCommon* ServerSide(const cltCharCommon* c) { return c && c->IsServerSide() ? c : nullptr; }
inline cltCharCommon* ClientSide(cltCharCommon* c) { return c && c->IsClientSide() ? c : nullptr; }
inline const cltCharCommon* ClientSide(const cltCharCommon* c) { return c && c->IsClientSide() ? c : nullptr; }
