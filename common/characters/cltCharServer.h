#pragma once
// The server's character: one object per person, monster, summon and NPC the server runs, reused
// for every set-up of its id. Besides the base it holds the clocks of its timed passes, a pending
// warp, the parts of the person record still to be sent to its client, and the link to its cell of
// the map's sector grid that the sends to the characters around go through. The operations of the
// server's later rules are still recording forms: they keep what they are given and write one line
// each into a call log that tests read.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDate.h"
#include "NLib/NPacket.h"
#include "platform/SystemTime.h"
#include "common/characters/CharRecords.h"
#include "common/characters/ItemChangeTables.h"
#include "common/characters/ServerCharShared.h"
#include "common/characters/cltCharCommon.h"

class cltBasicInfo;
class cltFriendList;
class cltHorse;
class cltItemManager;
class cltItemInfo;
class cltKindInfo;
class cltPItemInfo;
struct cltPIPInfoCommon;
template <SI32 N>
struct cltItemListOf;
using cltItemList15 = cltItemListOf<15>;
class cltMapManager;
class NSectorGrid;
class cltRentList;
struct sNameValue50;
struct sSummon;
struct sCharSlotInfo;
struct sFishingToolEntry;
struct stBuf;

// The parts of the person record the server marks and sends once per pass.
constexpr SI32 kUpdateSwitchCount = 18;
static_assert(static_cast<SI32>(eUpdateKind::WorldMoney) == kUpdateSwitchCount - 1);
struct sUpdateSwitch {
    UI8 uiOn = 0;
    SI32 siArgument = 0;
    void Clear() { uiOn = 0, siArgument = 0; }
};

// How the own client hears of a change to the person's money or item slots.
enum class eRecordNotice : UI8 {
    Mark,    // the record's part goes whole at the next pass (money: Status; slots: Items)
    Slot,    // the slot's message 7210 now, with the option (slots only; money takes Mark)
    Silent,  // neither: the caller's own answer carries it, or the client is not told
};

// The interval between two clocks: the absolute value of their signed difference, so that a wrap of
// the 32-bit clock between them counts the short way round.
inline UI32 ClockInterval(UI32 now, UI32 then) {
    const SI32 d = static_cast<SI32>(now - then);
    return d < 0 ? static_cast<UI32>(-static_cast<SI64>(d)) : static_cast<UI32>(d);
}

// A make or enchant order: the unique, the count, the customer's character id (0 for one's own), a
// byte, and the service-make flag.
struct sMakeOrder {
    SI16 siItemUnique = 0;
    SI16 siItemNum = 0;
    SI16 siCustomerId = 0;
    UI8 uiValue = 0;
    UI8 bServiceMake = 0;
};
static_assert(sizeof(sMakeOrder) == 8);

// The shop's banner other players see over its owner: the mode, each entry's unique and price
// (0 for an entry with nothing left), the making minimums, the text and the special flag.
struct cltShopBanner {
    UI8 uiMode;
    UI8 uiPad0;
    SI16 siItemUnique[MAX_SHOP_ITEM];
    UI8 uiPad1[4];
    SI64 siPrice[MAX_SHOP_ITEM];
    SI16 siMinAbility;
    SI16 siMinSkill;
    char szText[MAX_SHOP_TITLE];
    UI8 uiSpecial;
    UI8 uiPad2[6];

    cltShopBanner() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltShopBanner, 88);
static_assert(offsetof(cltShopBanner, siItemUnique) == 2 && offsetof(cltShopBanner, siPrice) == 16 &&
              offsetof(cltShopBanner, siMinAbility) == 56 && offsetof(cltShopBanner, szText) == 60 &&
              offsetof(cltShopBanner, uiSpecial) == 81);
// The banner travels in the 7001 answers and the client reads it as its shop view: one layout.
static_assert(offsetof(cltShopBanner, siItemUnique) == offsetof(sPersonShopView, siItemUnique) &&
              offsetof(cltShopBanner, siPrice) == offsetof(sPersonShopView, siPrice) &&
              offsetof(cltShopBanner, siMinAbility) == offsetof(sPersonShopView, siValue1) &&
              offsetof(cltShopBanner, szText) == offsetof(sPersonShopView, szTitle) &&
              offsetof(cltShopBanner, uiSpecial) == offsetof(sPersonShopView, uiTitleFlag) &&
              sizeof(cltShopBanner) == sizeof(sPersonShopView));

// At most 19 characters and the zero into a 20-byte name; nothing for a null text.
void CopyName20(char (&out)[20], const char* text);

// A person's premium service 1..5: its active flag and its end day (a day count); none for another
// number.
struct sPremiumService {
    UI8 uiOn = 0;
    SI32 siEndDay = 0;
};
sPremiumService PremiumServiceOf(const cltBasicInfo& bi, SI32 n);

// Message 7105: the owner's summon record of an index to a client.
void SendSummonUpdate(cltCharCommon& to, SI32 ownerUnique, SI32 index, const sSummon& summon);

class cltCharServer : public cltCharCommon {
public:
    static constexpr UI32 kSilenceMs = 180000;
    static constexpr SI32 kWarpReadyTiles = 11;
    static constexpr SI32 kTimerCount = 8;
    static constexpr SI32 kSlotRecordCount = 3;

    cltCharServer();
    ~cltCharServer() override;
    cltCharServer(const cltCharServer&) = delete;
    cltCharServer& operator=(const cltCharServer&) = delete;

    void OnConnect() override;
    void OnDisconnect() override;
    void CalcPixelPos() override;
    // Places the character in the cell of its tile in its map's sector grid; 1.
    SI32 EnterCell() override;
    // Takes the character out of its cell and places it anew in the cell of its tile, the option
    // handed to the grid's enter notice (the re-place after a warp).
    void ReplaceInCell(UI32 option);
    void ClearWarp() override;
    void SetWarp(const sWarpInfo& warp, SI32 reason) override;
    // Kinds 0..17 only: the part is sent whole at the next pass.
    void SetUpdateSwitch(SI32 kind, SI32 on, SI32 argument) override;
    using cltCharCommon::SetUpdateSwitch;
    void SetSpawnGroup(SI32 value) override { siSpawnGroup = value; }
    SI32 GetSpawnGroup() const { return siSpawnGroup; }
    void SetLastMsgClock(UI32 clock) override { dwLastMsgClock = clock; }
    void LeaveCell() override;
    // 50 calls (17 with the short dying), then true; a summon dying of a fight loses experience.
    bool DyingStep() override;
    void GetDrawAnchor(sPixelPos* anchor) override;
    void SetAvailableMana(SI32 value) override { siAvailableMana = value; }
    SI32 GetAvailableMana() override { return siAvailableMana; }
    // The server character's flag byte is 1 (a target the attack rules refuse).
    bool IsServerFlag() override { return uiServerFlag == 1; }
    bool IsServerSide() const override { return true; }
    // The server's parts of the shared rules (cltCharServerRules.cpp).
    bool TakeQuestItems(const cltQuestClearCond* cond) override;
    const cltFriendList* GetFriendList() override { return pclFriendInfo.get(); }
    bool FishOrderStep() override;
    void UseAmmo() override;
    bool HasSetUpRecords(SI32 charUnique) const override {
        return !IsPersonCharUnique(charUnique) || GetSlotRecords();
    }
    // The pending parts of the person record to the own client; then, with no warp pending, an
    // enemy on a village map whose god stands in the village war is put out onto the world map near
    // the village (reason 300), and
    // a person on an instance dungeon whose instance does not run there goes back to its entrance
    // gate (reason 56).
    bool PassStep() override;
    // The magic decision of monsters, NPCs and summons (a summon one call in five, any other in two):
    // a magic order of the kind's magic on the current target; true when one was given.
    bool TryMonsterAction() override;
    // Once per set-up, when the character is ready: into its cell, and for a connection the
    // person's data asked of the database manager (5102).
    void FirstActionStep() override;
    // A condition met on the server: the kind's going quests advance (IncQuestPara).
    void ReportQuestCondition(SI32 kind) override;
    // The 64-byte letter to the character's own client (message 116).
    void SendLetterMsg(const void* letter) override;
    // A person entering a map has its dated items checked (and the four-leaf event items where that
    // switch is on).
    void OnMapChange() override;
    // A village's castle or guardian is cleared from its village; a dead summon's record in its
    // owner's list is marked dead and saved, and the owner told.
    void DeadStep() override;
    // The level-up event's rewards, the recommender's and the teacher's reports, and the steps of
    // the levels that bring something.
    void AfterLevelUp(SI32 oldLevel, SI32 newLevel) override;
    // The elixir record as the database keeps it (made when the character has none); the elixir
    // counts as active while its multiple is 1..3. Answers the active flag.
    bool SetTimedRecord(const cltElixirInfo& record, bool refresh) override;
    // A warp is pending and, with a source position, the character stands at most 11 tiles from it
    // on the larger axis.
    bool IsWarpReady() override;
    // True when less than ms passed since the last stamp; otherwise stamps and answers false.
    bool IsThrottled(SI32 ms) override;
    // The make of an order whose time has passed: the materials out and the item in with one
    // request; false when the make stopped.
    bool UsedMakeMtrl(const sMakeOrder& order) override;
    // Stores the order with its making time and the clock now; true.
    bool SetMakeOrder(SI32 time, const sMakeOrder& order) override;
    // The frame by the time since the animation started (delay x 50 ms a frame): 1 when it changed
    // or the animation restarted after its last frame, 0 when unchanged or there is nothing to play.
    SI32 GetFrameNum(SI32 flags) override;

    // ---- the server character's own operations ----
    // The reset at every set-up of the id: clocks, timers (all but the fourth), tables and the
    // person's slot records (allocated once).
    void Init();
    void SetUpSide() override { Init(); }
    // The map's entry gate (the lowest gate unique leading to it): a live character, a map 0..99 and
    // a gate 0..199 only; the character stops and gets a warp there, no source check.
    void SetWarpToGate(cltMapManager* maps, SI16 mapIndex, SI32 reason) override;
    // With the renewal raised: two new keys from the game's random source, set on the connection's
    // coder and sent to the client as message 1.
    void RenewCoderKey();
    void RaiseCoderKeyRenewal() { bRenewCoderKey = 1; }
    void SetLastHitClock();
    // Struck within the last 20,000 ms on a battle map (not the beginners' map 158 nor 195..199),
    // unless the status word frees it: no slot choice or log-out then.
    bool IsInBattle() const;
    void SetMark() { clStep.bMarkFlag = 1, clStep.dwMarkClock = NowClock(); }
    // The banner flag and at most 128 characters of text.
    void SetShopBanner(UI8 on, const char* text);
    // The shop-open byte; 0 also clears the special-shop byte. A record is copied whole and gives
    // the special byte its flag.
    void SetShopMode(UI8 mode, const sPersonShopData* record);
    // The banner from a shop record.
    void BuildShopBanner(const sPersonShopData& shop);
    bool IsBufRequestPending() const { return bBufRequestPending != 0; }
    // The 512-byte account letter to the own client (message 176, 517 bytes).
    void SendAccountLetter(const void* text);
    // The limit of five request handlers shared by all characters (their manager's clGlobalRate):
    // ten calls pass within a window of 1,000 ms from the first. No limit without a manager.
    bool CheckGlobalRate();
    // The person's slot records (the character list's first three parts), null until a person's
    // set-up allocates them or when that allocation failed.
    sCharSlotInfo* GetSlotRecords() const override { return pclSlotRecords.get(); }
    const sUpdateSwitch& GetUpdateSwitch(SI32 kind) const { return clUpdateSwitch[kind]; }
    // Every marked part whole to the own client, in the fixed order; a summon's abilities also to
    // its owner. 1.
    SI32 SendUpdatedInfo();
    // The frame's second hint for a character about to step (its first one, at hand by now, holds
    // the type): the lines far in the object and in its person record that the step reads first.
    // Changes nothing.
    void PrefetchFarStepLines() const override;
    // The server's NPC creation (the event gates): the new character's id, 0 when none was made.
    static SI32 CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y);
    // A monster of the level, its status pair (1, 0): the side opposite the persons'.
    static SI32 CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level);
    // An NPC's removal before its delete: off its tile and out of its cell.
    void RemoveNPC() override;

    // The make record other clients receive of this character: kind, char unique, level, life, map
    // and tile, home village, identity and status, a person's looks, guild, post and 68-byte block,
    // the current horse with its
    // dates and parts, the open-shop flag and, with the flag, the order a newcomer sees it carry out.
    // False for a dead character unless under status 2.
    // The buffs, the weapon-skill grade, the PVP and transformation states and the effect bytes
    // have no place the receiver names and are not carried.
    bool GetMakeInfo(sCharMakeInfo* info, bool withOrder, SI32 value);
    // What a newcomer sees the character do: a move on this map to its goal, an attack on its
    // target's place and char unique, dying, a farm, mine, fish or sit order as stored, an action;
    // anything else a stop.
    sCharOrder ShownOrder() const;
    // The current horse while the person rides it, else null.
    const cltHorse* RiddenHorse() const;

    // ---- what the order dispatcher asks ----
    // A person silent for more than 180,000 ms is disconnected: true then.
    bool CheckSilence() override;
    // To the characters with a session around: flag 0 the own cell without the sender, else the
    // nine cells with it. Compressed from the server's threshold up when the sender has a session.
    // 0 (nothing sent) while the character stands in no cell.
    SI32 SendClientMsg(cltMsg& msg, SI32 allAround) override;
    SI32 SendClientMsg(const UI8* msg, SI32 allAround) override;
    // To every character with a session in the nine cells but the sender, compressed whatever the
    // sender; 0 while in no cell.
    SI32 SendClientMsgToOthers(cltMsg& msg) override;
    SI32 SendClientMsgToOthers(const UI8* msg) override;
    // The recorded attacker: an attack order against it (auto flag 0), then cleared; false when
    // none is recorded (or it is no longer live, which also clears it).
    void SetRecordedAttacker(SI32 id) override { siRecordedAttacker = static_cast<SI16>(id); }
    bool HasRecordedAttacker() const override { return siRecordedAttacker != 0; }
    bool TakeRecordedAttacker(sCharOrder* out) override;
    // The idle decision of the order step's wait: 0 for a person, which takes none; 1 for any other
    // character, which blows itself up, looks for a target, wanders, follows its group's leader,
    // heals or helps its owner work, by chance.
    SI32 IdleStep() override;

    // ---- what the attack step asks ----
    void SelfBomb() override;
    // The rest item a seated person holds: by the person's kind, the candidate at the lowest
    // inventory position; 0 when none (or not seated).
    SI32 RestItem() const;

    // ---- what the hit rules ask (recording forms) ----
    // Takes the amount off the life, not below 0; recorded.
    void DecreaseLife(SI32 amount) override;
    // What a hit by the attacker causes besides the damage: armour wear, the dragon's bomb, and at a
    // kill the daily kill quests and the quest progress of the killer (a summon's owner).
    void OnHit(SI32 attackerId) override;
    // A seasonal variant of a kind (the _1 and _2 forms) becomes its base kind; others stay.
    static void NormalizeKind(SI32& kind);
    // Keeps the clock as the last kill time; recorded.
    void SetKillTime(UI32 clock) override;
    // Halved in tired state 1 (rounded down), 0 in state 2; the 16-bit form for counts.
    SI64 ApplyTiredRate(SI64 amount) const override;
    SI16 ApplyTiredRate16(SI16 amount) const;
    // One play-time step: whole seconds since the last into the play counters, the play-time event
    // and the tired state.
    void CalcPlayTime();
    // The play-time event (the manager's clPlayTimeEvent; none without a manager).
    using sPlayTimeEvent = ::sPlayTimeEvent;
    // The person's seconds played as a village resident.
    static SI32& ResidentPlaySeconds(cltPersonInfo& person);

    // ---- time meters ----
    // Each running meter used up by the whole seconds since its last step at the meters' rate (the
    // rest of a second carried over); a used-up meter is saved as ended, the transformation's seconds
    // feed its kind's sync rate, and an ended meter ends the transformation or the ride.
    void TimeMeterPass(UI32 now);
    // Every ten minutes: the units used since the last save. Every 20 seconds: each running meter to
    // the own client. Every minute while transformed: the transformation record.
    void SaveTimeMeters();
    void SendTimeMeters();
    void SendTransformRate();
    // The sync rate of a transformation kind in whole percent (0 for a kind not listed).
    SI32 TransformRate(SI16 kind) const;

    // ---- expiry passes ----
    // Services ending the day after their end day and service items on it, buffs past their end
    // hour, the mission's seconds, summons out of stamina for 20 minutes, and the mute end.
    void ServiceExpiryPass();
    void BufExpiryPass();
    void MissionTimeoutPass();
    void SummonStaminaPass();
    void MuteEndPass();
    // Every two seconds: the first horse dead of age is cleared and saved, else the current horse's
    // daily step, saved when it changed or a timed state of it ended.
    void HorsePass();
    // The daily step of a person's horse: 0, 1 (changed), 3 or 4 (a timed state ended) or 200 and
    // more (dead of age); twice its training value as horse-skill experience.
    SI32 HorseStep(cltHorse* horse, UI8 flag) override;
    // Every five seconds with automatic feeding on: the food the current horse still wants, fed.
    void AutoFeedHorse(UI32 now);
    // The current horse fed from the inventory (item 3855, else 3850, else the unique) through the
    // server's use of the slot; false when none of them is carried.
    bool FeedHorse(SI32 unique, SI32 count);
    // An end asked of the database for a service 1..5, a service item code 1..6 and a buff entry,
    // until the record no longer shows it run out.
    UI8 bServiceEndPending[6] = {};
    UI8 bServiceItemEndPending[7] = {};
    UI8 bBufEndPending[12] = {};

    // ---- daily quests ----
    // The once-a-second step of quest 0, 1 or 2: its time limit in 30-second steps (none for the
    // third in mode 1), its progress to the client, and its end request (with the reward once the
    // count is reached, without when the time ran out). An end request waits for its answer.
    void DailyQuestPass(SI32 n, UI32 now);
    // The record of quest 0..2 in the person record; null without a person.
    void* DailyQuestRecord(SI32 n);
    // The quest's seconds left and count done (and mode byte) to the own client.
    void SendDailyQuestProgress(SI32 n);
    // Quest n given up by its taker: the end request without a reward.
    void GiveUpDailyQuest(SI32 n) { SendDailyQuestEnd(n, false, 0, nullptr, 0); }
    // The kill that reached quest 0's or 1's count ends it with its reward at once (in a free place
    // of any section), or with the refusal and the progress when no place takes the reward; nothing
    // while an end request waits for its answer.
    void EndDailyQuestByKill(SI32 n);
    // One clock per quest, and the end request each has asked for and not had answered.
    UI32 dwPassClock2[3] = {};
    UI8 bDailyQuestPending[3] = {};
    // A made item counted for the third quest (the item quest) when it is the quest's item: in
    // mode 1 only an item of rare grade 5 counts. Below the needed count the progress goes to the
    // client (not in mode 1); at it the reward's end request, or the progress again without room.
    void CountMadeForItemQuest(SI32 unique, SI32 count, SI32 rareGrade);
    // ---- random quests ----
    // A special quest (type 0) made up for the person and saved; false (the record left cleared)
    // about one time in twenty, or when no maker finds a condition in three tries.
    bool MakeSpecialQuest();
    // A Kindbloom quest (type 21) in up to five tries, saved; false when none is found.
    bool MakeKindbloomQuest();
    // The next level of a naming type 0..14 started as the naming quest (type 20) and saved; false,
    // changing nothing, for another level, a type outside 0..14 or a level the manager lacks.
    bool StartNamingQuest(SI32 naming, SI32 step);
    // A mission (type 41) by the person's level when the flag is 1; the caller saves it. Always true.
    bool MakeMission(SI32 flag);
    // The highest level earned of each of the fifteen naming types (0 none).
    SI32 siNamingLevel[15] = {};
    // ---- naming quests, beside the fixed-size person record ----
    // The running naming quest's record (its unique 0 or less when none runs).
    struct sNamingRecord {
        SI32 siValue = 0;
        SI16 siUnique = 0;
        SI16 siValues[4] = {};
    } clNamingRecord;
    // The system rewards the database last listed (reward number, 0 free, and the item): a reward
    // is received as the list holds it, not as the client describes it.
    static constexpr SI32 kListedRewards = 20;
    struct sListedReward {
        SI32 siIndex = 0;
        cltItem clItem;
    } clListedReward[kListedRewards];
    // The hit reaction shown (1) or not (0): recorded.
    void SetHitMotion(SI32 on) override;
    UI32 uiKillClock = 0;
    UI8 uiTiredState = 0;
    // The tired system's state kept from the log-in (China) and handed back on a slot choice.
    UI8 bTiredSystem = 0;
    UI32 dwPlayingTime = 0;
    SI32 siAvailableMana = 10000;
    SI16 siRecordedAttacker = 0;
    // The summon requests on their way: a change of kind, a sale to the merchant, a bonus record.
    UI8 bSummonEvolvePending = 0, bSummonSellPending = 0, bSummonBonusPending = 0;

    // ---- the server character's own state ----
    UI32 dwLastMsgClock = 0;  // the last message of the client, or the placement
    UI32 dwCheckClock = 0;
    SI32 siSpawnGroup = 0;
    sWarpInfo clPendingWarp;
    SI32 siWarpReason = 0;  // 10,000 re-places without ending a PVP match
    UI8 bRenewCoderKey = 0;
    SI32 siStepCount = 0;
    // Cleared at every set-up as one block.
    struct sStepBlock {
        SI32 dwSlotLock[80];
        UI8 bStepFlag;
        UI8 bSkillExpChanged;
        UI8 bSkillExpDirty[120];
        UI8 bItemChanged;
        UI8 bItemDirty[80];
        UI8 bEquipChanged;
        UI8 bEquipDirty[15];
        UI32 dwHorseClock, dwActionClock, dwMonsterClock, dwQuestSaveClock, dwSecondClock;
        UI32 dwLastHitClock;
        SI32 siJokerCount;
        UI32 dwJokerClock, dwGuildHourClock;
        UI8 bMarkFlag;
        UI32 dwMarkClock;
    } clStep = {};
    UI32 dwSaveClock = 0;
    UI32 dwVisitClock = 0;
    UI32 dwBirthClock = 0;
    SI32 siHandlerValue = 0;
    UI8 bReady = 0;       // the character has fully entered the game
    UI8 bEnteredCell = 0; // FirstActionStep has run
    UI8 bDeathPenaltyDone = 0, bDeathNoticePending = 0;
    UI32 dwDeathClock = 0;
    SI32 siDyingCount = 0;
    UI32 dwPassClock[7] = {};
    // Intervals of the per-frame step's timers; all but the fourth run from the set-up.
    static constexpr UI32 kTimerIntervals[kTimerCount] = {600000, 20000, 60000, 30000, 1800000, 300000, 30000, 3000};
    sIntervalTimer clTimer[kTimerCount];
    UI8 bShopBanner = 0;
    char szShopBanner[129] = {};
    sPersonShopData clShopData;
    UI8 uiShopSecondState = 0;
    UI8 bAIFlag = 0;
    UI32 dwPlayClock = 0;
    SI32 dwSessionPlaySeconds = 0;
    UI32 uiLoginDate = 0;  // the game calendar word at the set-up
    SI32 siLoginValue = 0;
    UI32 dwBonusClock = 0;
    UI32 dwThrottleClock = 0;
    UI8 bBufRequestPending = 0;
    // The election: a vote waiting for the database's answer, and the campaign speech held.
    UI8 bVotePending = 0;
    UI8 bSpeaking = 0;
    // The quest error log lines this character's requests wrote in its session.
    UI8 uiQuestErrorLines = 0;
    // The client's quest condition reports: the window's start and the reports taken in it.
    UI32 dwQuestReportClock = 0;
    UI8 uiQuestReports = 0;
    // The draw games: the lottery's last mode, the monster draw's drawn kind and the prize draw's
    // drawn place + 1 (0: nothing drawn), kept until claimed or given up.
    UI8 uiBuffLotteryMode = 0;
    SI16 siMonsterDrawn = 0;
    SI16 siPrizeDrawnAt = 0;
    char szSpeechTitle[21] = {};
    char szSpeechText[256] = {};
    // Four bytes that each stop the person from starting farm work while set.
    UI8 uiFarmBlock[4] = {};
    UI32 dwSpawnClock = 0;
    SI16 siPendingTargetId = 0;
    SI32 siRewardRate = 0;

    // ---- the per-frame step, the timed saves, log-out and close ----
    // One action turn of the character (every sixth frame): the common part, the summon and monster
    // steps of non-persons, and PersonAction for persons.
    void ServerAction() override;
    // The timed passes of a logged-in person: the once-a-second pass (more than 1,000 ms apart) and
    // the steps of every call. Nothing without a main object.
    void PersonAction();
    // (50,000 / speed) x 100 ms in whole numbers for a person of a mana-recovery speed above 0;
    // 50,000 ms otherwise.
    UI32 GetManaInterval() const;
    // The mana-recovery speed in percent: the mana blessing's value, 0 without one.
    SI32 GetManaRecoverySpeed() const;
    static UI32 ManaIntervalFor(SI32 speed);
    // Sets the prison bit and sends the person to the prison's tile, while seconds remain.
    void EnterPrison();
    // A disconnection after count once-a-second passes.
    void OrderKick(SI32 count) { bKickPending = 1, siKickCountdown = count; }
    // DB 204 for every skill whose experience changed since the last save.
    void SaveSkillExp();
    // Slot 42: level and experience of a person (DB 22), kept as the last saved copy.
    void SendLevelInfo(SI16 a, SI32 b);
    bool LevelInfoChanged() const;
    void SendPositionSave();
    // DB 320 for every changed equipment position.
    void SendEquipSave();
    // DB 318 for every inventory position marked changed (MarkItemChanged), its mark cleared.
    void SendItemPositionSave();
    // One tile in a direction code (1, 4, 5, 16, 20, 64, 65, 80), onto a tile not blocked for the
    // character; another code is reported and moves nothing. Always 1.
    SI32 CharPull(SI32 direction);
    // The first of the eight tiles around the character, row by row from the upper left, that lies on
    // the map and is not blocked for it.
    bool FindFreeTileNext(SI32& x, SI32& y) const;
    // The free tile within 4 of the character nearest by squared distance, the first of equal ones.
    bool FindNearestFreeTile(SI32& x, SI32& y) const;
    // A summon's changed equipment positions, sent by its owner (DB 383); the flag is cleared even
    // when the owner is gone or the index is out of range.
    void SendSummonEquipSave();
    void SendHorseSave(SI16 horseIndex, const cltHorse& horse, SI16 reason);
    // Marks the horse part; the others in the cell see the current horse (7218). True.
    bool SendMsg7218(SI16 horseIndex);
    // Slot 58: the first going quest of the condition saves its two counts (DB 30 on connection 2).
    void SaveQuestCondition(SI32 condition);
    // Progress of every going quest of the condition; DB 30 for each one that changed once the
    // save stamp allows it.
    void UpdateTimedRecord(SI32 condition, SI32 first, SI32 second);
    // The person's going quests whose clear condition is of the kind move on by the amount when
    // they count the value (a quest counting 0 takes any); a count stops at its goal, where the
    // quest can be cleared. Each quest changed is marked for the client (225) and saved (DB 30)
    // once the save stamp allows it. The number of quests changed.
    SI32 IncQuestPara(SI32 condition, SI32 value = 0, SI32 amount = 1) override;
    // The same for a condition that counts an item: its unique and the count.
    SI32 IncQuestCondition(SI32 kind, SI32 unique, SI32 count) override { return IncQuestPara(kind, unique, count); }
    // Summon 0..2, or all three for index 3: the live summon's abilities copied back, then DB 343.
    void UpdateSummons(SI16 action, SI32 index) override;
    // Every summon record but the one of the index that holds a summon (with skipDead, one not dead)
    // gains the experience and is sent to the person (7105).
    void ShareSummonExp(SI32 exceptIndex, SI64 amount, bool skipDead) override;
    // A summon: the owner's record of it (when the owner holds one) takes its values and is sent.
    void RefreshOwnerRecord() override;
    // Index 0..2 (0..6 under switch 139) of a summon kind: DB 343.
    void SendSummonSave(SI16 action, UI8 index, const sSummon& record);
    void CopySummonAbility();
    // A person's leave: off every list, friends told, the rest saved, the log-out record (DB 78)
    // with the flag. The character stays in place.
    void Logout(UI8 flag);
    // The end of the character's stay: counted, a dying or dead person put back in a village, the
    // account's log-out records, Logout, and the character deleted. Once per stay.
    void Close();

    // The pass clocks and states of the per-frame step beyond the step block.
    UI8 bKickPending = 0;
    SI32 siKickCountdown = 0;
    UI32 dwEventClock = 0, dwEventClock2 = 0, dwCountdownClock = 0;
    SI16 siCountdown = 0;
    UI8 bTimedState = 0;
    UI32 dwTimedStart = 0, dwTimedDuration = 0;
    sMakeOrder clTimedRecord;  // the making or enchanting order the timed state ends with
    UI8 bTimedStep[5] = {};
    // The value shown with effect 13 and the copy last sent.
    SI16 siShownValue = 0, siShownValueSent = 0;
    // The quest-progress save stamp: compared, never stored.
    UI32 siSaveValue = 0;
    struct sLastSaved {
        SI64 siExp;
        SI16 siLevel, siBonus, siFameLevel, siSkillBonus;
        SI32 siFameExp;
        SI32 siSpare;
    } clLastSaved = {};
    // Close's inputs: the leave request, the logout value's halves, the front server's account (the
    // account class is siLinkValue: 0, 2, 4, 8, 10; -2 once logged out), the PVP bet.
    UI8 bBoardFlag1 = 0;
    SI32 siLogoutValue1 = 0, siLogoutValue2 = 0;
    SI32 siFrontAccount = 0;
    SI16 siPVPBet = 0;
    UI8 bPVPBetSettled = 0;
    UI8 bClosed = 0;
    // The friend list the friend answers fill; none until then.
    std::unique_ptr<cltFriendList> pclFriendInfo;

    // ---- gifts, pending item changes, slot locks and item use ----
    // An item to the person: a pile that may grow in memory grows at once, anything else goes to the
    // database manager into a locked slot. The item's count becomes 1 when it cannot pile; full is
    // set when the person's own section has no room. False without a person id or a slot.
    bool GiveItem(const cltItemManager* items, cltItem& item, SI32 reason, SI32* full);
    // Makes an item from a unique (the period its days) and asks for it in a locked slot: 0 for a
    // bad unique or count or a failed making, 2 when no slot takes it, 1 when it was asked for.
    SI32 GiveRandItem(SI32 unique, SI32 count, SI32 reason, SI32 period) override;
    // A slot for the item in a section (5: the own inventory, then the horse's, then the bags that
    // are worn), locked slots never offered as empty; the slot's present item comes with it.
    bool FindItemPlace(SI32 section, const cltItem& item, SI32* slot, cltItem* slotItem, SI32* full) override;
    // The slot of FindItemPlace, -1 when none.
    SI32 FindItemPlace(const cltItem& item, SI32 section) override;
    // Slots for ten items at once (records with unique 0 skipped, their slot -1), in one section, the
    // sections tried as FindItemPlace does; locked slots never offered as empty.
    bool FindManyItemPlaces(SI32 section, const cltItem* items, SI32* slots);
    // Whether one section alone has count empty slots (5: any of the sections FindItemPlace tries).
    bool HasEmptySlots(SI32 count, SI32 section);
    bool CanTakeTwoItems(const cltItem& a, const cltItem& b);
    // A change of a slot's count to tell the database manager later; a use always records its slot
    // (the position of the unique now when -1 is given). A full table is flushed first; false when
    // it stays full (a monster's table is never flushed).
    bool AddItemChange(SI32 unique, SI32 change, SI32 slot);
    // The inventory changes as database requests (uses 308, additions 300); the table is emptied.
    void FlushItemChanges() override;
    // A person's ammunition (308) and its summons' ammunition (381).
    void FlushPendingUpdates();
    // One ammunition of an equipment slot spent, and one of a summon's item list.
    void SpendAmmo(SI32 slot, cltItem& item) override;
    void SpendSummonAmmo(SI32 summonIndex, SI32 slot, cltItem& item) override;
    // The lock of a slot 0..79 (0 unlocks); answers the slot.
    SI32 SetSlotValue(SI32 slot, SI32 value);
    SI32 GetSlotValue(SI32 slot) const;
    // Every lock older than 10,000 ms is cleared.
    void ExpireSlotLocks();
    // Takes count items of a unique out of slots 15..78, each slot told to the client with the
    // option; false, and nothing taken, when the inventory holds fewer.
    bool RemoveItemsByUnique(SI32 unique, SI32 count, SI32 option);
    // Applies one used item of a slot. True when the use is complete and the caller takes the item
    // out; false when it was refused or a database request that takes the item went out.
    bool UseItem(const cltItem& item, SI32 slot);
    // One of the item at a slot used: on success it is taken out through the change table.
    bool UseItem(SI32 slot, cltItem& item);
    // Message 7210 of a slot 0..79 to the own client: the option, the count added and the price.
    void SendItemSlot(SI32 slot, SI32 option, SI32 count, SI64 price);

    // ---- the person's money and item slots ----
    // The only writers of the person's money and item slots on the server: a log or a cap of every
    // change goes here. Each tells the own client as the caller says (eRecordNotice).
    // The money the database answered with. Nothing without a person record.
    void SetMoneyFromAnswer(SI64 money, eRecordNotice notice = eRecordNotice::Mark);
    // The money grows by the amount, or shrinks by it, unchecked: the database has made the change.
    void AddMoney(SI64 amount, eRecordNotice notice = eRecordNotice::Mark);
    void TakeMoney(SI64 amount, eRecordNotice notice = eRecordNotice::Mark);
    // A slot 0..79 takes the item, or is emptied; false, and nothing changed or sent, for another
    // slot or without a person record.
    bool PutItem(SI32 slot, const cltItem& item, eRecordNotice notice = eRecordNotice::Slot, SI32 option = 0);
    bool ClearItem(SI32 slot, eRecordNotice notice = eRecordNotice::Slot, SI32 option = 0);
    // The whole inventory from the database's copy.
    void PutAllItems(const cltPItemInfo& items, eRecordNotice notice = eRecordNotice::Mark);
    const cltItemChangeTable& GetItemChanges() const { return clItemChanges; }
    const cltItemChangeTable& GetAmmoChanges() const { return clAmmoChanges; }
    const cltSummonAmmoTable& GetSummonAmmoChanges() const { return clSummonAmmoChanges; }
    void ClearItemTables();
    // Quest progress of a clear condition for an item: recorded until the quest clocks' saves are
    // built.
    void CountItemQuest(SI32 condition, SI32 unique, SI32 count);
    // After a weapon or armour slot changed: the parameters are marked for recomputation and the
    // weapon's fit with the weapon style is checked.
    void ReevaluateWeapon();
    // An active magic the held weapon cannot cast is dropped with the blessings; the client is told
    // the active magic either way (message 279).
    void CheckMagicWeapon();
    // The magic chosen for the weapon slot not in hand, taken up again when the weapons switch.
    SI16 siKeptMagic = 0;
    // A game master's count that replaces the item count of quest progress when above 0.
    SI32 siQuestCountOverride = 0;
    // A dated-service request pending, by service kind 1..6.
    UI8 bServicePending[7] = {};
    // Asks the database for the person's whole inventory again (5858) and remembers whose it asked
    // for: an answer is taken only while the same person is in this character.
    void AskItemsAgain();
    // The person id the last inventory request named; 0 when none is open.
    SI32 siItemsAskedFor = 0;
    // The item requests' locks: the making state (above 0 while an item is being made), the enchant
    // window (1 while open) and one trade-server lock byte per slot, set while the slot's item is
    // offered on the world trade server.
    UI8 uiMakingState = 0;
    UI8 uiEnchantWindow = 0;
    UI8 uiTradeServerSlot[80] = {};
    // The busy state: an item being made or the enchant window open.
    bool IsBusy() const override { return uiMakingState > 0 || uiEnchantWindow == 1; }
    // Set while a trade-server step of the person waits for the database.
    UI8 uiTradeServerBusy = 0;
    // 1 for a locked slot, 0 for a free one, -1 for a slot outside 0..79.
    SI32 IsTradeServerSlot(SI32 slot) const {
        return slot < 0 || slot >= 80 ? -1 : (uiTradeServerSlot[slot] != 0 ? 1 : 0);
    }
    void SetTradeServerSlot(SI32 slot, UI8 value) {
        if (slot >= 0 && slot < 80) uiTradeServerSlot[slot] = value;
    }
    // The storage-box service of the person: the first box opens only while both are non-zero. The
    // person's answer that carries them is not read yet.
    UI8 uiStorageService = 0;
    SI32 siStorageServiceValue = 0;

private:
    bool UseFood(const cltItemManager* items, const cltItem& item, SI32 slot, SI32 unique);
    bool UsePlainFood(const cltItemManager* items, const cltItem& item, SI32 unique);
    bool UseBuffItem(const cltItem& item, SI32 slot, SI32 kind, SI32 power, SI32 hours, std::initializer_list<SI32> excluded,
                     SI32 type = 0, bool anyState = false, bool zeroEnd = false, SI16 useFlag = 1);
    // The buff asked of the database with the item of the slot; the buff request is then pending.
    void SendItemBuf(const cltItem& item, SI32 slot, SI32 index, const stBuf& buf, SI16 useFlag);
    bool UseLuckyFood(const cltItem& item, SI32 slot);
    bool UseBoxFood(const cltItemManager* items, const cltItem& item, SI32 slot);
    bool UsePremiumFood(const cltItem& item, SI32 slot);
    bool UseBaitItem(const cltItemManager* items, const cltItem& item, SI32 unique);
    // Horse food of kind 1..3, fed to the current horse; false when it is not taken.
    bool UseHorseFood(const cltItem& item, SI32 foodKind);
    bool CloseUse(const cltItem& item);
    bool IsListedInOpenShop(const cltItem& item) const;
    void AnnounceGift(const cltItemManager* items, const cltItem& item, SI32 reason, bool placed);
    void FlushAmmo();
    void FlushSummonAmmo();
    cltItemChangeTable clItemChanges{false};
    cltItemChangeTable clAmmoChanges{true};
    cltSummonAmmoTable clSummonAmmoChanges;

public:
    // ---- boxes, horses, books, dolls, tickets, event, miscellaneous and quest items ----
    // What a box turns into: a unique with its count and period; stamped items take today as the
    // start of their use period.
    struct sBoxDraw {
        SI32 unique = 0, count = 1, period = 0;
        bool stampDate = false;
    };
    // A box that turns into its draws: the person needs that many empty slots; each new item is
    // made and placed (a box item in slots 15..78, its slot locked), then one request swaps the box
    // for them. Always false: the database's answer takes the box. A single-item box sends the
    // server's refusal when no slot is empty and locks nothing.
    bool OpenBox(const cltItem& box, SI32 slot, const sBoxDraw (&draws)[2], bool single, SI32 packedShift);
    // The box and its slot with the new items and theirs (one or two), as one request.
    void SendOpenBox(const cltItem& box, SI32 slot, const cltItem* made, const SI32* at, SI32 count);
    // A certificate or a premium part the database would take: true when its use can succeed. A full
    // horse list is told to the own client (140).
    bool CanSendHorseItemUse(const cltItem& item);
    // The summon out into the world near the person (on its own tile where the tiles around block):
    // the new character's id, 0 when none was made, with the record left unchanged.
    SI32 CallSummon(const sSummon& summon);
    // The item into the inventory when its weight keeps within the carry limit; 1 when taken.
    SI32 AddItemIfCarryable(const cltItem* item) override;
    // The number board's timer started, or the board cleared with its cells numbered 1..25.
    void ResetBoard(bool start);
    struct sBoardCell {
        UI8 bMarked = 0, uiFlag2 = 0, uiFlag3 = 0;
        SI16 siValue1 = 0, siValue2 = 0;
        SI16 siNumber = 0;
    };
    struct sNumberBoard {
        UI8 uiState = 0;
        SI16 siValue = 0;
        SI16 siCount = 0;
        UI32 dwStartClock = 0;
        UI32 dwLimitMs = 0;
        sBoardCell clCell[25];
        SI16 siRow[5] = {};
    } clBoard;
    // A monster made by a monster call; the target the quest master was called for.
    UI8 bCalledByItem = 0;
    struct sItemTarget {
        SI32 siKind = 0, siPersonID = 0, siCharUnique = 0;
    } clItemTarget;

private:
    struct sHorseMake;
    bool UseBoxItem(const cltItem& box, SI32 slot);
    bool UsePrizeWheel(const cltItem& box);
    bool MakeBoxItem(const sBoxDraw& draw, cltItem* out);
    bool KeepsSummonOfDoll(SI32 doll) const;
    bool DrawRandomHorse(sHorseMake& out);
    bool CertificateHorse(SI32 kind, sHorseMake& out);
    bool UseHorseCertificate(const cltItemInfo& info, const cltItem& item);
    bool UseHorsePart(const cltItem& item);
    cltHorse* FittableHorse(SI32 unique);
    void SendHorseFull();
    bool UseSkillBook(const cltItemInfo& info, const cltItem& book);
    bool UseDoll(const cltItem& doll);
    bool UseEventItem(const cltItem& item, SI32 slot);
    bool UseLongBuff(const cltItem& item, SI32 slot);
    bool UseEtcItem(const cltItem& item, SI32 slot);
    bool UseQuestItem(const cltItem& item);
    SI32 CallMonsterNear(SI32 kind);

public:
    // ---- healing items ----
    // A heal-type item by its heal kind; a kind without a branch of its own is a potion.
    bool UseHealItem(const cltItemInfo& info, const cltItem& item, SI32 slot);
    // The no-first-attack and unfreeze states a healing item sets, with their start clocks.
    UI8 bNoFirstAttack = 0, bUnfreeze = 0;
    UI32 dwNoFirstAttackClock = 0, dwUnfreezeClock = 0;

    // ---- the personal shop's answers ----
    // The shop's small list record, refreshed from the shop (null clears it).
    void SetShopList(const sPersonShopData* shop);
    // Whether the person has a shop open (either of the shop bytes is 1).
    bool IsShopOpen() const { return uiPersonalShop[0] == 1 || uiPersonalShop[1] == 1; }
    sPersonShopView clShopList;
    cltShopBanner clShopBanner;
    // The item the owner keeps for the shop and its slot: used up when a customer buys.
    cltItem clShopKeptItem;
    SI16 siShopKeptPos = 0;
    // The post office's kept items as the database last listed them (entry id in the first 16
    // bits of each head, 0 free): a take-out places and charges the listed item, not the client's.
    static constexpr SI32 kSavedItemCount = 60;
    struct sSavedItem {
        SI16 siEntry;
        cltItem clItem;
    };
    sSavedItem clSavedItem[kSavedItemCount] = {};

private:
    bool UsePotion(const cltItemInfo& info, const cltItem& item);
    bool UseServiceItem(const cltItem& item, SI32 slot, SI32 kind, SI32 entry, SI32 days, std::initializer_list<SI32> excluded);
    bool UseCandy(const cltItem& item, SI32 slot);
    void SendHealEffect(SI32 effectKind);

public:

    // The trace of the stand-in steps, read by the tests. The server program turns it off: a
    // character that lives for hours would otherwise grow it without bound.
    std::vector<std::string> clCalls;
    static bool bKeepCallTrace;

private:
    void Record(const char* format, ...);
    UI32 NowClock() const;
    // The shared part of both sends: the message (or its compressed copy) into the server's one
    // buffer under its lock, then to the picked cells' members.
    SI32 Broadcast(const UI8* msg, bool compress, bool nineCells, bool skipSelf);
    void SendPart(UI16 type, const void* part, size_t size, bool withUnique);
    // In the village war, on the map of an enemy village whose god stands: a warp out onto the
    // world map near the village.
    void PutOutOfEnemyVillage(cltMapManager* maps);

    // The passes of PersonAction and the saves behind them.
    void SecondPassGuild(UI32 now);
    void RecoverySteps(UI32 now, cltPersonInfo& person);
    void SendLifeGain(SI32 amount);
    void SendManaGain(SI32 amount);
    void SeatedOrganStep(cltPersonInfo& person);
    void SeatedHungerStep(cltPersonInfo& person);
    void SendHealthSave(const cltPersonInfo& person);
    void PrisonStep(UI32 now, cltPersonInfo& person);
    void SendToReturnPlace();
    void SendPrisonSave(const sNameValue50& prison);
    void ReturnFromBlockedTile(const cltPersonInfo& person);
    void ReadySteps(UI32 now);
    void TimedStateSteps(UI32 now);
    void SendSummonRecord(SI16 action, UI8 index, sSummon& record);
    void LogoutSaves(UI8 flag);
    void EndPVPOnLogout();
    void SaveUsedTimeMeters();
    void PlayTimeEventStep(cltPersonInfo& person);
    void SetTiredState(UI8 state, const char* name);
    void SendTransformUse(SI32 used);
    void SendTransformInfo();
    void TransformMeterStep(SI32 used, SI32 remaining);
    void AnnounceFullRate(SI16 kind);
    void DailyQuestReward(SI32 n, bool byKill = false);
    // True when the state ran out and is not asked yet, or was asked a minute of passes ago (then
    // marked asked); a state no longer run out clears the mark.
    static bool AskOnce(UI8& pending, bool expired);
    void EndSummonBonuses(cltPersonInfo& person);
    void RefuseDailyQuestReward(SI32 n);
    void SendDailyQuestEnd(SI32 n, bool success, SI16 slot, const cltItem* item, SI64 money = 0);
    struct sRecommendGift {
        SI32 siUnique, siCount;
    };
    void SendRecommendLetter(SI32 personId, UI8 receiver, UI8 tired, const char* name, SI32 level,
                             const sRecommendGift& gift);
    void ReturnToVillage();
    void SendAccountLogout();

    std::unique_ptr<sCharSlotInfo[]> pclSlotRecords;
    sUpdateSwitch clUpdateSwitch[kUpdateSwitchCount];

public:
    // ---- lasting statuses, experience, fame and skill experience ----
    // The lasting statuses of the status word: each bit's start, duration and power; poison and burn
    // also keep their attacker and tick clock. Entry n is the bit 1 << n.
    struct sLastingStatus {
        UI32 dwStart = 0;
        UI32 dwDuration = 0;
        SI32 siPower = 0;
        SI16 siAttacker = 0;
        UI32 dwTick = 0;
    };
    static constexpr SI32 kLastingStatusCount = 11;
    sLastingStatus clLasting[kLastingStatusCount];
    // The item state's bonus kind (its value is the state's power), set with the state.
    SI32 siItemStateKind = 0;
    // The drain heal of this pass, and the two timed flags of effect kinds 5 and 6.
    UI8 bDrainFlag = 0;
    UI8 bEffectFlag5 = 0, bEffectFlag6 = 0;
    UI32 dwEffectClock5 = 0, dwEffectClock6 = 0;
    // A skill purchase asked of the database and not answered yet.
    UI8 bSkillPurchasePending = 0;
    // The move speed cut by the speed curse (bit 128), 0 while none lies on the character.
    SI32 siSpeedCut = 0;
    void ClearLastingStatus();
    // Poison and burn: the attacker, a tick of damage / 2 (burn damage / 10) every 2,000 ms for
    // 20,000 ms.
    void ApplyPoison(SI16 attackerId, SI32 damage) override;
    void ApplyBurn(SI16 attackerId, SI32 damage) override;
    // Ice and freezing stop the character for min(level x 100, 10,000) + 2,000 ms; a state already
    // on that has run longer than the new duration keeps its own start and duration.
    void ApplyIce(SI32 level) override;
    void ApplyFrozen(SI32 level) override;
    // The curses the caster lays on a target (attack, critical, defence, move speed): 1 when laid,
    // 0 (nothing changed) for an invalid target, one already cursed so, a power of 0 or too little
    // mana. A caster with some mana below the cost lays a power scaled by mana / cost for its mana.
    SI32 ApplyStatus4(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) override;
    SI32 ApplyStatus8(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) override;
    SI32 ApplyStatus64(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) override;
    SI32 ApplyStatus128(SI32 level, SI32 power, SI32 manaCost, SI16 targetId) override;
    // Heals base x min(percent, 30) / 100, at most the missing life, paying the mana as the curses
    // do; false when nothing was healed.
    bool DrainHeal(SI32 amountBase, SI32 percent, SI32 manaCost) override;
    // A reward's timed bonus: the item state lasts 600,000 ms from now (a state already on is
    // lengthened); a state newly raised takes bonus kind 4 and 4 more bonus value (at most 20), is
    // told around and noticed to the person.
    void GiveTimedBonus();
    SI32 EndStatus1();
    SI32 EndStatus2();
    SI32 EndStatus4();
    SI32 EndStatus8();
    SI32 EndStatus64();
    SI32 EndStatus128();
    SI32 EndStatus256();
    SI32 EndStatus512();
    // The eight in a row: every lasting state lifted.
    void EndAllStatus() override;
    // The ticks and expiries of the lasting states, and the timed flags of effects 5 and 6.
    void StatusStep();
    // A person's hunger spent by an action: amount + max(level / 8, 1) (x 5 / 2 for the second term
    // when the carried weight reaches the limit outside service area 2), not below -300.
    void SpendHunger(SI32 amount) override;

    // Experience to the person record (a character that is not live only for reason 512): true when
    // a level was gained, otherwise the gain told to the client (a summon's to its owner's).
    bool IncreaseExp(SI64 amount, SI32 reason = 0) override;
    // Fame (a negative amount does nothing): true when the fame level rose below 100.
    bool IncreaseFame(SI32 amount, SI32 reason = 0) override;
    // One level (at most 100) with its points, notices, rewards and requests.
    void LevelUp();
    // Once per death: a person of level 20 or more, dead of cause 9 or below 1 and not on a village
    // map nor maps 95 and 158, loses a tenth of its money and level x 10 experience. Cause -1 takes
    // the stored cause; a null killer the stored name.
    void DeathPenalty(SI16 cause, const char* killer) override;
    // The revive question once the death notice is pending.
    void SendDeathNotice(SI16 id, SI16 value) override;
    // A buff asked of the database; false while another is pending.
    bool RequestBuf(SI32 slot, const stBuf& buf, const cltItem* item);
    // An item made from its unique and sent to the person (or to another person id) by post.
    void PostItem(SI32 unique, SI32 count, SI32 reason);
    void PostItemTo(SI32 personId, SI32 unique, SI32 count, SI32 reason);
    // The gifts of a level for a person who has a recommender, and for the recommender: by post
    // (counts scaled by each one's tired state) and each with a letter, also for a count of 0.
    void GiveRecommendGifts(SI32 level);
    // Skill experience of a position 0..119 (amount 1 or more), with the skill's level-up.
    void AddSkillExp(SI32 position, SI32 amount) override;

private:
    bool GiveRewardItem(SI32 unique, SI32 count, SI32 reason);
    void SendTeacherNotice(SI32 teacherId);
    void TeacherBuffs(SI32 level);
    void AnnounceReward(SI32 unique, SI32 count, SI32 level);
    void RecommendReport(SI32 level);
    void SendElixirLevelUp();
    // An elixir in force whose end has passed asks the database to end it, every action turn until
    // the answer does.
    void ElixirEndStep();
    void StartTicking(SI32 bit, SI16 attackerId, SI32 powerPerTick);
    SI32 ApplyCurse(SI32 bit, SI32 cap, SI32 level, SI32 power, SI32 manaCost, SI16 targetId);
    // Clears the bit with its clean-up and tells everyone around.
    SI32 EndLasting(SI32 bit);
    void ItemStateEndNotice();
    void ItemStateNotice(SI32 text);
    void SendStatus(SI32 kind, bool on, SI32 value1, SI32 value2, SI32 value3);
    void StatusTick(SI32 bit, SI32 hitKind, SI32 hitValue, UI32 now);
    // Every 10 seconds a village chief, an official or a spreader to all lends its aura around.
    void AuraStep(UI32 now);
    void SpreadAura(SI32 first, SI32 second, bool everyone);

public:
    // ---- what the person, chat and setting requests keep (cleared at every set-up) ----
    struct sTalkState {
        // The four refusals: whispers, private trades, party invitations, friend requests.
        UI8 bWhisperChatReject = 0, bPrivateTradeReject = 0, bPartyInviteReject = 0, bFriendAddReject = 0;
        UI32 dwChatClock = 0;  // the last delivered chat line
        UI8 bHeadMsg = 0;
        char szHeadMsg[128] = {};
        UI8 bHeadMsgHidden = 0;  // the head message is not shown to others while set
        platform::SYSTEMTIME clMuteEnd = {};  // a year above 0 while a mute is set
        SI32 siHeadMark[5] = {};  // the mark kind first
        SI16 siCharMode = 0;      // 2: the home-page flag is kept in place
    } clTalk;
    // The head text over the character (its head message): the flag, and the text when one is given.
    void SetBalloon(UI8 flag, const char* text);

    // ---- what the item mall, the events and the server event's answers keep ----
    struct sAnswerState {
        UI8 bMallRequest = 0;      // a mall request is on its way
        UI8 bPackageRequest = 0;   // a mall package's request is on its way
        UI8 bLotteryPending = 0;   // a token lottery is on its way
        UI8 uiBestGuildMark = 0;   // 1 while the person's guild is the best guild
        UI8 bElixirActive = 0;
        UI8 uiCharFlag = 0;
        SI16 siLotteryCounter = 0;
        SI32 siBillingValue = 0;   // the billing service's value of the account
        SI32 siEventRecord[5] = {};
        SI32 siAutoFriendValue = 0;
        SI32 siCharValue[2] = {};
        // The products the mall's answers last showed the person (the page's six, then the three
        // of a product's information): a purchase pays the listed price of its product.
        SI32 siListedMallKey[9] = {};
        SI32 siListedMallPrice[9] = {};
        // The person's empire standing (0 none, 1 member, 2 founder) and the empire's unique, set
        // by the empire and resident answers while the person is online.
        UI8 uiEmpireStatus = 0;
        SI32 siEmpire = 0;
        // The teacher's reward for this pupil's level has been given, as its announcement answered
        // (from level 50 the level-ups ask for it until then).
        UI8 bTeacherRewardGiven = 0;
        // The person's game-master state and kind bytes: a 1, or a kind of 5, spreads both auras
        // to everyone around.
        UI8 uiAuraGMState = 0;
        UI8 uiAuraPersonKind = 0;
        UI32 dwAuraClock = 0;  // the last spread of the aura
        // Set at log-in while the second ministry (first mark) or the fifth (second mark) is held
        // by this person.
        UI8 uiMinisterMark[2] = {};
        // The skill whose ranking this person leads (the last one found at log-in), 0 none; cleared
        // when another takes the first place.
        SI32 siSkillRankMark = 0;
    } clAnswers;
    static constexpr SI32 kMallPageListed = 6, kMallInfoListed = 3;
    // A part of the listed products (first 0: the page's, kMallPageListed: the information's).
    void ListMallProducts(SI32 first, SI32 index, SI32 key, SI32 price) {
        if (first < 0 || index < 0 || first + index >= kMallPageListed + kMallInfoListed) return;
        clAnswers.siListedMallKey[first + index] = key;
        clAnswers.siListedMallPrice[first + index] = price;
    }
    // The listed price of a product key; 0 when the mall has not shown it.
    SI32 ListedMallPrice(SI32 key) const {
        for (SI32 i = 0; i < kMallPageListed + kMallInfoListed; ++i)
            if (key > 0 && clAnswers.siListedMallKey[i] == key) return clAnswers.siListedMallPrice[i];
        return 0;
    }
    void SetEmpireValues(UI8 status, SI32 empire) {
        clAnswers.uiEmpireStatus = status;
        clAnswers.siEmpire = empire;
    }
    // The guild shown over the character (seven values, laid out as the client's guild mark);
    // cleared with the guild when an application is refused.
    SI32 siGuildDisplay[7] = {};

    // ---- making, enchanting, farming, mining and fishing ----
    // The making records the make's answer reports (323) and then clears.
    SI32 siMakeLogValue1 = 0, siMakeLogValue2 = 0;

    // Farming and mining: one try each completed swing of the work order (true when a produce went
    // to the database); the stops, the event items and the work timers' restart on a new target.
    using cltCharCommon::FarmStep;
    using cltCharCommon::MineStep;
    using cltCharCommon::FishStep;
    bool FarmStep(bool isPerson) override;
    bool MineStep(bool isPerson) override;
    void FarmStop();
    void MineStop();
    SI32 GetFarmEventItem() const;
    SI32 GetMineEventItem() const;
    void ClearWorkTimer() override { dwFarmClock = dwMineClock = 0; }
    SI16 siFarmItem = 0, siMineItem = 0;
    UI8 bAutoFarm = 0, bAutoMine = 0;
    UI32 dwFarmClock = 0, dwMineClock = 0;
    SI16 siFarmCount = 0, siMineCount = 0;
    // The rents paid, made at the first set-up and zeroed at every later one.
    std::unique_ptr<cltRentList> pclEventData;
    // The rents whose paid minute has come: each leaves the list and the database is told (1568).
    void EndExpiredRents();

    // Fishing: a try at most every 100,000 ms (true when it ended in a catch decision), the stop,
    // one bait taken for the next try, the event and lucky items.
    bool FishStep(bool isPerson) override;
    void FishStop() override;
    bool UseBait(SI16 bait) override;
    SI32 GetFishEventItem() const;
    SI32 GetLuckyFishItem(SI32 level) const;
    // The wielded rod suits the fish: it is one of the fish's rods, passes the use check and covers
    // the rod types the fish asks for. The first also wants the bait in the inventory; the second
    // lists the rod with its slot.
    bool CheckRodForBait(SI16 bait, SI16 fish);
    bool CollectRodForBait(SI16 fish, sFishingToolEntry (&list)[10]);
    UI32 dwFishClock = 0;

    // The equipment a make or a gathering uses (slots 11, 0, 1, 12 and 3) loses durability: the items
    // that serve the skill, or every item with force.
    void WearMakeTools(SI32 skill, bool force);

    // Making and enchanting: the checks of an order (false with a refusal code), the counts by the
    // maker's skill, and the enchant of an order whose time has passed.
    bool CanMakeItem(const sMakeOrder& order, SI32* code, SI32* value);
    bool CanEnchantItem(const sMakeOrder& order, SI32* code);
    SI32 MakeCountBySkill(SI32 skill, SI32 skillFlag, SI32 unique, SI32 count);
    SI32 CrystalCountBySkill(SI32 skill, SI32 skillFlag, SI32 unique, SI32 count);
    bool UsedEnchantMtrl(const sMakeOrder& order);
    // A made item's rare grade into its mark (1 and 2 kept, 3 becoming 5 outside China, -1 becoming
    // 6) with the maker; true when the make carries the server's number.
    static bool MarkRareGrade(cltItem& item, SI32 grade, SI32 makerPersonId, bool china);
    // The make dialog's 29 material and tool slots, the enchant window's item slot and five material slots,
    // the making mini-game's score (the make bonus) and start clock, and a GM's sure-enchant switch.
    SI16 siMakeMaterialSlot[29] = {};
    SI16 siEnchantItemSlot = 0;
    SI16 siEnchantMaterialSlot[5] = {};
    SI16 siEnchantKind = 0;  // the enchant window's kind word
    SI32 siMakeBonus = 0;
    UI32 dwMakeGameClock = 0;
    // The making mini game's board (25 cells of 10 bytes: chosen, hit mark, second mark, a spare byte,
    // two words and the cell number), its chosen count, the five drawn numbers and the board timer;
    // the fast-make switch (every make takes a second).
    struct sMakeBoardCell {
        UI8 uiChosen, uiHit, uiSecond, uiSpare;
        SI16 siValue1, siValue2, siNumber;
    };
    static_assert(sizeof(sMakeBoardCell) == 10);
    sMakeBoardCell clMakeBoard[25] = {};
    SI32 siMakeBoardChosen = 0;
    SI16 siMakeBoardDrawn[5] = {};
    UI8 uiMakeBoardState = 0;
    UI32 dwMakeBoardStart = 0, dwMakeBoardDuration = 0;
    UI8 bFastMake = 0;
    // The amber box's rolls of its three places (unique and count) and the box they were rolled for:
    // a take gives only what was rolled.
    struct sAmberRoll {
        SI16 siUnique, siCount;
    };
    sAmberRoll clAmberRoll[3] = {};
    SI32 siAmberRollBox = 0;
    SI16 siNewSelectBoxList = 0;  // the new select box's list last opened (1..12), 0 none
    UI8 bSureEnchant = 0;
    // The making state to 0: the own client's form answer and the neighbours' 7213; false.
    bool StopMake();
    // The making state byte with its 7213 to the character and its neighbours.
    void SetMakingEffect(UI8 on);
    // The effect byte (the making state) in 7213 to the character and its neighbours.
    void SendEffectByte();

private:
    bool StopEnchant(SI32 code, const cltItem& item);
    bool FindMakeMaterial(const cltItem* slots, SI32 unique, SI32 amount, SI16* pos) const;

    bool GatherStep(bool farm, bool isPerson);
    void GatherStop(bool farm);
    SI32 GatherEventItem(SI32 first, SI32 second) const;
    cltCharServer* WorkOwner(UI8 order);
    void SendGatherStop(UI8 kind);

public:
    // ---- warps, the server's own characters, revival ----
    // Carries out the pending warp: 1, or 0 (nothing changed) when its map does not exist. The notify
    // flag goes to the server's warp notice, which does nothing.
    SI32 WarpToMap(bool notify) override;
    // The server's character maker: a character of the kind on a free id of the monster range, set
    // up on the map at the tile with the identity (null: a plain one) and the status (null: a fresh
    // one), its level at least 1 and the home village given, and with the order given (null: none).
    // 0 when the map does not exist or the range is full.
    static SI32 MakeChar(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, const sCharIdentity* identity,
                         const sCharStatus* status, SI32 level, SI32 village, const sCharOrder* order);
    // A revival: in place (exactly there with the flag), or at the home or nearest village (the
    // start village below level 10, for a death of cause 10 and out of an instance); life full,
    // the position saved, the shop closed and the death forgotten, so that the next death is
    // penalised and asked about again.
    void ReviveInPlace(bool exact) override;
    void ReviveAtVillage() override;
    void WarpToStartVillage();
    void ReviveOnEventMap();
    // The two counters of the instance the character stands in: for a guild's instance its score
    // and the server's value, for a party's the monsters still to beat and 0; both 0 elsewhere.
    void GetInstanceCounters(SI32& first, SI32& second) const override;
    // Where the person stood on the world map before it warped off it (the record names no field).
    SI16 siWorldX = 0, siWorldY = 0;
    // The summon index taken back into its ticket; -1 none.
    SI16 siTakenBackSummon = -1;
    // The summon entry (0..2) chosen to go along onto a clone map; -1 none.
    SI16 siCloneMapSummon = -1;
    // A summon kind's full life and mana at the record's level and abilities.
    void FreshKindLifeMana(const cltKindInfo& kind, cltPIPInfoCommon& ip);

    // ---- hits, claims and help ----
    // The battle rules' notice of a landed attack: the pending hit, the claim of a monster by the
    // person who hits it first, and the call for help against an attacker above level 30.
    void OnHitBy(SI16 attackerId) override;
    // A claim run out: the claimer lets go, and everyone around is told.
    void ReleaseClaim();
    // The answer to a pending hit: a live, non-summon character that is not at a person already
    // turns on its live attacker.
    void RetaliateStep() override;
    // The attack order on the target when it lives and the attack rules allow it; whether given.
    bool OrderAttackOn(SI16 targetId);
    // Message 252 around and life 0.
    void DieAtOnce();
    // A healer kind casts its heal on an injured character near it, at most once per 5,000 ms.
    bool HealerStep();
    sFlagIdPair clPendingHit;
    UI32 dwHealerClock = 0;
    // The timed step of a monster: 2 mana, the end of an event monster's life (30,000 ms from its
    // birth unless its kind lives longer), and a breeding monster's copy near it at most once per
    // 45,000..45,029 ms.
    void MonsterStep();
    // The character that acts for this one: a summon's valid owner, else the character itself.
    cltCharCommon* GetOwnerOrSelf();

    // ---- equipment wear and the slots' values ----
    // The changed mark of an inventory position 0..79; a set mark also marks the inventory.
    void MarkItemChanged(SI32 pos, UI8 flag);
    // An equipment position 0..14 worn by the amount (each crystal slot: a spent one is lost, a
    // filled one loses the amount with a chance of 15 in 100); marked changed when it has crystals.
    void WearEquip(SI16 pos, SI32 amount);
    void WearWeapon(SI32 amount) override;
    void WearArmour(SI32 amount);
    // The same on the owner's stored equipment of a summon (index 0..2, a valid owner), marked in
    // the summon's own flags.
    void WearSummonEquip(SI16 pos, SI32 amount);
    void WearSummonWeapon(SI32 amount) override;
    void WearSummonArmour(SI32 amount);
    // Message 7237 of an equipment position whose item has crystal slots; and of positions 0, 1, 6,
    // 7 and the active weapon.
    void SendSlotInfo(SI16 pos);
    void SendWeaponSlotInfo();
    // Message 347 to the owner for each of the summon's equipment items with crystal slots.
    void SendSummonEquip();
    // The weapon-skill grade shown around the character (0: none).
    UI8 uiWeaponSkillGrade = 0;
    // New content of an inventory position: when it is the active weapon's position and the new
    // item gives no weapon skill, a shown grade is dropped and message 231 of kind 22 goes around.
    void DropWeaponSkillGrade(SI32 pos, const cltItem& item);
    // The weapon-skill grade of the weapon in the active position (2 or 8) at `level` of its use
    // skill; -1 with no weapon position or tables. RefreshWeaponSkillGrade stores a changed grade and
    // tells it around: with skill >= 0 only when the weapon's skill is that skill, at `level` (a level
    // gained); with skill < 0 at the person's experience level of the weapon's skill.
    SI32 WeaponSkillGradeAt(SI32 skill, SI32 level) const;
    void RefreshWeaponSkillGrade(SI32 skill, SI32 level);

    // ---- gates and transformation ----
    // The character arrived on a tile: a village entrance or a gate there sets up its warp (the
    // frame step carries it out near the tile; a paid gate at once). Only while the status flag
    // word carries bit 4.
    void UseGate(SI32 x, SI32 y) override;
    // A kind of 1 or more transforms the character, 0 or less ends it; re-placed where it stands
    // without ending a PVP match, and the transformation list to the own client when transforming.
    bool SetTransform(SI16 kind);

    // ---- idle decisions ----
    // The first character of the square of range tiles around, row by row, that this one may and
    // will attack: given the attack order; true then.
    bool FindTarget(SI32 range);
    // A move order to a random free tile near (status bit 1 needed), or back to the spawn point
    // while the server finds the character outside its spawn area; true when one was given.
    bool Wander();
    // Beyond 7 tiles the character is warped beside the live leader; 4 to 7 tiles, a move to it.
    // True when it was warped or given the move.
    bool FollowLeader(SI32 leaderId);
    // A working summon joins its owner's fishing, farming or mining.
    void FishingSummonStep();
    void FarmSummonStep();
    void MineSummonStep();
    // Cleared at every idle decision.
    UI8 bMovedByOrder = 0;
    // A held character neither wanders nor follows; a staying spawned monster does not wander.
    UI8 bHold = 0, bStay = 0;
    // The spawn area (negative: none) and the point a monster outside it walks back to.
    SI32 siSpawnArea = -1;
    SI16 siSpawnAreaX = 0, siSpawnAreaY = 0;

    // ---- the character's looks ----
    static constexpr SI32 kEquipAtbCount = 6;
    // The worn equipment's bonuses to the six weapon skills (sword, spear, axe, gun, bow, staff):
    // a flag and the value for each skill that any worn item raises, else both 0.
    void SetEquipAtb(const cltItemManager* items);
    UI8 bEquipAtb[kEquipAtbCount] = {};
    UI8 siEquipAtb[kEquipAtbCount] = {};
    // A person's shown head, body, mantle and weapon with their grades and enchantments, the
    // equipment bonus flags and the four set-item values; a character without a person record gets
    // an empty record.
    void BuildLooks(sPackedCharInfo& looks);
    // The set-item values of the worn items into siSetItem: with the added sets the first set worn
    // and its step, then the next set other than it and its step; without them the first set alone.
    void RefreshSetItems();
    // Message 7212 (a person's looks built anew, and the ridden horse) to the others in the
    // character's cell, then the weapon-skill grade refreshed.
    bool SendLooks();

    // ---- a summon following its owner ----
    // Placed near a live owner beyond 11 tiles or on another map, walking to it beyond 7 tiles (or
    // beyond 3 while standing or moving); nothing for the index the owner took back.
    void FollowOwner();
    // The owner's auto-heal: one of the owner's potions (2675 before 2680) used for the summon
    // below 30, 50 or 70 per cent of its life, every third turn.
    void SummonPotionStep();
    // Every 1,200 frames the summon loses stamina away from villages and resting maps, and goes to
    // rest when it runs out; the summon's equipment saved and shown to the owner by the timers.
    void SummonStaminaStep();
    // One item of the unique used from its first inventory slot and taken out; false without one.
    bool UseOneItem(SI16 unique);
    UI32 uiStaminaFrame = 0;

    // ---- the time meters ----
    // 6452: one meter's used units to the database; ended when the meter stopped or ran out.
    void SendMeterUse(SI16 type, SI32 used, bool ended);

private:
    bool IsSparedTarget(const cltCharCommon& target) const;
    // The summon's owner while the summon is of a working kind; null otherwise.
    cltCharCommon* WorkingOwner(UI32 atb) const;
    cltItemList15* SummonEquipment() const;
    void MarkEquipChanged(SI32 pos);
    SI32 FindHelper() const;
    // Message 252 with the reason around, and life 0.
    void EndLife(SI16 reason);
    void SendClaim(SI32 claimerUnique);
    void EndFreePVP(bool onWarp);
    void AfterRevival();
    UI32 LifeLimit() const;
    // The sector grid of the character's map, the old map's left first; null without one.
    NSectorGrid* MapGrid();
    void SendInstanceInfo(cltMapManager& maps, SI32 mother);
    void GuardStruck(SI32 attackerId);
    void DropOnHit(SI32 kind, SI32 attackerId);
    void CloseShopForVillage(SI32 mapIndex);
    // The village's welcome notices (texts 2819 and 10182) by the units of two structure families
    // that no record names yet.
    void SendVillageStructureNotices(SI32 village);
    // An owner's summon in attack mode joins the owner's live target.
    void AssistOwner(cltCharServer& owner);
};
