// The server character's action turn and the scheduler of a person's timed passes. The passes that
// belong to the status effects, play time, time meters, expiries, horses, daily quests and the
// collection items are placed here in their order.
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NSession.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

constexpr UI32 kSecondMs = 1000;
constexpr UI32 kMonsterStepMs = 3000;
constexpr UI32 kGuildHourMs = 3600000;
constexpr UI32 kJokerMs = 600000;
constexpr UI32 kBlockedCheckMs = 2000;
constexpr UI32 kHorsePassMs = 2000;
constexpr UI32 kQuestSaveMs = 30000;
constexpr UI32 kMarkMs = 10000;
constexpr UI32 kCountdownMs = 60000;
// Counted in server frames, as is the constant below, unlike the intervals above, which are
// milliseconds.
constexpr UI32 kSaveFrames = 12000;
constexpr UI32 kFirstStepFrames = 200;
// The number SaveQuestCondition is called with on the 30-second turn.
constexpr SI32 kQuestConditionHunt = 72;
// The prison bit of the status word, and the place a freed or misplaced person goes.
constexpr SI32 kPrisonBit = 32;
constexpr SI32 kReturnMap = 158, kReturnX = 27, kReturnY = 87, kReturnReason = 56;
constexpr SI32 kPrisonMap = 0, kPrisonX = 283, kPrisonY = 672, kPrisonReason = 5032;
constexpr SI32 kBlockedTileText = 2817;
// Effect number under which ReadySteps sends the shown value to clients.
constexpr SI16 kEffectShownValue = 13;
constexpr UI8 kSeatOrder = 17;
// Health points above this base are what a person regains at each life or mana pass.
constexpr SI32 kHealthBase = 100;

// Strictly more than the interval: after exactly 1000 ms a 1000 ms wait is not yet due here, but
// it is with DueAtLeast.
bool Due(UI32 now, UI32 then, UI32 ms) { return ClockInterval(now, then) > ms; }
bool DueAtLeast(UI32 now, UI32 then, UI32 ms) { return ClockInterval(now, then) >= ms; }

}  // namespace

// Runs what all characters share first, then splits by unique number: persons go on to
// PersonAction and leave, and the numbers from MAX_PERSON_NUMBER up to MAX_CHAR_UNIQUE take the
// summon and monster steps.
void cltCharServer::ServerAction() {
    const UI32 now = NowClock();
    if (Due(now, clStep.dwActionClock, kSecondMs)) {
        clStep.dwActionClock = now;
        StatusStep();
    }
    // A warp that is ready is carried out before the person, summon or monster steps, so they work
    // with the state after it.
    if (IsWarpReady()) WarpToMap(0);
    ElixirEndStep();
    // the server steps each character every sixth frame: its blessings count six ticks down
    siStepCount += 6;
    clBless.Action(BLESS_SERVER_TICKS);
    const SI32 unique = GetCharUnique();
    if (IsPersonCharUnique(unique)) {
        PersonAction();
        return;
    }
    if (unique < MAX_PERSON_NUMBER || unique >= MAX_CHAR_UNIQUE) return;
    if (IsSummon()) {
        // A locked summon doesn't follow its owner but still takes its potion and stamina steps.
        // There is no return in this block, so a summon gets the monster step as well.
        if (!uiSummonLock) FollowOwner();
        SummonPotionStep();
        SummonStaminaStep();
    }
    if (Due(now, clStep.dwMonsterClock, kMonsterStepMs)) {
        clStep.dwMonsterClock = now;
        MonsterStep();
    }
}

SI32 cltCharServer::GetManaRecoverySpeed() const { return clBless.GetManaRecoveryBonus(this); }

// Speed is a percentage: 100 keeps the 50000 ms, 200 halves them, and 0 or less means no bonus and
// gives the base. The division comes first and drops the remainder, so 150 gives 333 * 100 = 33300
// ms.
UI32 cltCharServer::ManaIntervalFor(SI32 speed) {
    constexpr UI32 kBase = 50000;
    if (speed <= 0) return kBase;
    return kBase / static_cast<UI32>(speed) * 100;
}

// Anything that isn't a person gets the base interval, whatever its blessings.
UI32 cltCharServer::GetManaInterval() const {
    return ManaIntervalFor(IsPersonCharUnique(GetCharUnique()) ? GetManaRecoverySpeed() : 0);
}

// Does nothing unless prison time is left in siValue2. Setting the status bit is what makes
// PrisonStep start counting on its next call instead of coming here again.
void cltCharServer::EnterPrison() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || person->clNameValue.siValue2 <= 0) return;
    clStatus.siStatus |= kPrisonBit;
    sWarpInfo warp;
    warp.Set(1, kPrisonMap, 1, 0, kPrisonX, kPrisonY, -1, -1);
    SetWarp(warp, kPrisonReason);
    WarpToMap(0);
}

namespace {

// These two count as sleeping places: RecoverySteps doubles the seated gains for them and lets
// organs and hunger recover too.
bool IsSleepItem(SI32 unique) { return unique == 13628 || unique == 13629; }

}  // namespace

// Returns the rest item a seated person carries, or 0 when not seated, of a kind outside 5 to 8,
// or without one. Kind 5 reads the first row and kind 8 the last. The inventory is the outer loop,
// so with two fitting items the one in the earlier slot decides, not the order in the row.
SI32 cltCharServer::RestItem() const {
    static constexpr SI32 kCandidates[4][3] = {
        {13610, 13617, 13629}, {13611, 13619, 13628}, {13608, 13618, 13629}, {13609, 13620, 13628}};
    if (clCurrentOrder.uiKind != kSeatOrder) return 0;
    const cltPersonInfo* person = GetPersonInfo();
    const SI32 kind = GetKind();
    if (!person || kind < 5 || kind > 8) return 0;
    const SI32(&row)[3] = kCandidates[kind - 5];
    for (const cltItem& item : person->clCharItem.clItem)
        for (SI32 unique : row)
            if (item.siUnique == unique && item.siItemNum > 0) return unique;
    return 0;
}

// Holds the bulk of a person's timed work behind a one-second gate; the slot locks and the timed
// state are handled outside it. Countdowns in the gated part drop by one a pass and so count
// seconds, and calling one of those passes from elsewhere would make its time run faster.
void cltCharServer::PersonAction() {
    if (!pclClient) return;
    const UI32 now = NowClock();
    cltPersonInfo* person = GetPersonInfo();
    if (person && Due(now, clStep.dwSecondClock, kSecondMs)) {
        clStep.dwSecondClock = now;
        CalcPlayTime();
        SecondPassGuild(now);
        TimeMeterPass(now);
        if (clTimer[0].CheckAndStamp(now, true)) SaveTimeMeters();
        if (clTimer[1].CheckAndStamp(now, true)) SendTimeMeters();
        if (clTimer[2].CheckAndStamp(now, true)) SendTransformRate();
        if (Due(now, clStep.dwJokerClock, kJokerMs)) {
            // the monster-placing operation of the server makes no joker yet: the count only resets
            clStep.dwJokerClock = now;
            clStep.siJokerCount = 0;
        }
        RecoverySteps(now, *person);
        ServiceExpiryPass();
        BufExpiryPass();
        EndExpiredRents();
        PrisonStep(now, *person);
        // Runs once per person, when more than 200 frames have gone by since uiSetupFrame;
        // bStepFlag keeps it from running again.
        if (!clStep.bStepFlag && pclClient->uiFrame - uiSetupFrame > kFirstStepFrames) {
            clStep.bStepFlag = 1;
            IncreaseExp(0, 0);
        }
        if (siCountdown != 0 && Due(now, dwCountdownClock, kCountdownMs)) {
            --siCountdown;
            dwCountdownClock = now;
        }
        // A count of 3 disconnects on the third pass. The test for 0 comes before the decrement,
        // so a count that isn't set never goes below zero, and clearing bKickPending makes the
        // disconnect happen once.
        if (bKickPending && siKickCountdown != 0 && --siKickCountdown == 0) {
            bKickPending = 0;
            if (NSession* session = GetSession()) session->Disconnect();
        }
        if (bReady && Due(now, dwEventClock, kBlockedCheckMs)) {
            dwEventClock = now;
            // its own mark on the tile is not what blocks it
            if (IsBlockedAtMask(GetX(), GetY(), GetBlockMask() & ~(BLOCK_CHAR | BLOCK_SOLIDCHAR)))
                ReturnFromBlockedTile(*person);
        }
        // The quest save is nested here, so its 30 seconds are looked at only on a horse turn and
        // the save can come up to a turn late.
        if (DueAtLeast(now, clStep.dwHorseClock, kHorsePassMs)) {
            clStep.dwHorseClock = now;
            HorsePass();
            AutoFeedHorse(now);
            if (DueAtLeast(now, clStep.dwQuestSaveClock, kQuestSaveMs)) {
                clStep.dwQuestSaveClock = now;
                SaveQuestCondition(kQuestConditionHunt);
            }
        }
        if (clStep.bMarkFlag && DueAtLeast(now, clStep.dwMarkClock, kMarkMs)) clStep.bMarkFlag = 0;
        if (bReady) ReadySteps(now);
        MissionTimeoutPass();
        for (SI32 n = 0; n < 3; ++n) DailyQuestPass(n, now);
        SummonStaminaPass();
        MuteEndPass();
    }
    // Dividing by 6 matches the six-frame stepping: the test holds for 6 frames in every 300, and
    // a character stepped every sixth frame meets it once in that span.
    if ((pclClient->uiFrame / 6) % 50 == 0) ExpireSlotLocks();
    TimedStateSteps(now);
}

// Asks for guild points once an hour. The person record is used unchecked, so it must be called
// where the record is known to exist, as PersonAction does.
void cltCharServer::SecondPassGuild(UI32 now) {
    if (!Due(now, clStep.dwGuildHourClock, kGuildHourMs)) return;
    const cltPersonInfo* person = GetPersonInfo();
    const sPersonGuildInfo& guild = person->clBI.clGuild;
    // A clock of 0 means no hour has been started yet: that pass only stamps the clock, and points
    // come an hour later at the earliest.
    if (guild.IsMember() && clStep.dwGuildHourClock != 0 && MainService<cltServerCore>().IsGuildKnown(guild.siGuildUnique)) {
        sDBRequest_GuildAddPoint req;
        InitDBCharRequest(&req, DBMSG_REQUEST_GUILD_ADDPOINT, GetId());
        req.siGuildUnique = guild.siGuildUnique;
        req.siPersonID = GetPersonID();
        req.siValue[0] = 1, req.siValue[1] = 1, req.siValue[2] = 150;
        pclClient->SendDBMsg(0, &req, sizeof req);
    }
    // Stamped for persons without a guild too, so the hour isn't counted from the moment of
    // joining.
    clStep.dwGuildHourClock = now;
}

// Gives the processor hints to load memory the person's steps will touch. It changes no state, so
// a field missing from the list costs time, not correctness. The update switches appear three
// times because the array spans more than one address worth fetching.
void cltCharServer::PrefetchFarStepLines() const {
    const void* const lines[] = {&clStatus, &uiHitState, &dwLastMsgClock, &bReady, &dwPassClock, &dwPlayClock,
                                 &bTimedState, &bTimedStep, &dwEventClock2, &bDailyQuestPending, &clLasting[0],
                                 &clPendingHit, &clUpdateSwitch[0], &clUpdateSwitch[kUpdateSwitchCount / 2],
                                 &clUpdateSwitch[kUpdateSwitchCount - 1]};
    for (const void* line : lines) __builtin_prefetch(line);
    if (const cltPersonInfo* person = pclCI.get()) {
        __builtin_prefetch(&person->clIP.clCommon.siLife);
        __builtin_prefetch(&person->clHealthInfo);
        __builtin_prefetch(&person->clNameValue);
    }
}

// Seven independent clocks, one per kind of recovery. In each line pass() stands first, so its
// clock is stamped even when the person is dead or not seated. Waiting time can't pile up that
// way, and the first gain after sitting down comes whenever the running interval ends.
void cltCharServer::RecoverySteps(UI32 now, cltPersonInfo& person) {
    const bool alive = GetLife() > 0;
    const SI32 health = person.clHealthInfo.uiHealthPoint;
    const SI32 seat = RestItem();
    auto pass = [&](SI32 i, UI32 interval) {
        if (!Due(now, dwPassClock[i], interval)) return false;
        dwPassClock[i] = now;
        return alive;
    };
    // Health of 130 gives 30 life every 50 seconds; at 100 or below nothing is gained.
    if (pass(0, 50000) && health > kHealthBase) SendLifeGain(health - kHealthBase);
    if (pass(2, 5000) && seat) SendLifeGain(IsSleepItem(seat) ? 40 : 20);
    // With a recovery bonus, health from 101 to 109 is rounded up to a gain of 10: health 104
    // gives 10 mana with the bonus and 4 without it.
    if (pass(1, GetManaInterval()) && health > kHealthBase)
        SendManaGain(health < 110 && GetManaRecoverySpeed() > 0 ? 10 : health - kHealthBase);
    if (pass(3, 5000) && seat) SendManaGain(IsSleepItem(seat) ? 40 : 20);
    if (pass(4, 30000) && IsSleepItem(seat)) SeatedOrganStep(person);
    if (pass(5, 30000) && IsSleepItem(seat)) SeatedHungerStep(person);
    if (pass(6, 5000) && IsStaffDisguise()) SendManaGain(10);
}

// Raises the life of any character, but tells the client only when the character is a person. The
// gain sent is the difference after IncreaseLife, so it shows what was really added rather than
// the amount asked for.
void cltCharServer::SendLifeGain(SI32 amount) {
    if (amount <= 0) return;
    const SI32 before = GetLife();
    const SI32 life = IncreaseLife(amount);
    if (!IsPersonCharUnique(GetCharUnique())) return;
    // Zeroed first, so bytes not filled in below go out as 0.
    UI8 body[msg252::kSize + 4] = {};
    const SI16 unique = static_cast<SI16>(GetCharUnique()), one = 1;
    // the life still to come from a potion: the client's own climb goes on from it
    const SI32 gained = life - before, recovery = siPendingLifeGain;
    std::memcpy(body + msg252::kCharUnique, &unique, 2);
    std::memcpy(body + msg252::kReason, &one, 2);
    std::memcpy(body + msg252::kLife, &life, 4);
    std::memcpy(body + msg252::kResult, &gained, 4);
    std::memcpy(body + msg252::kRecovery, &recovery, 4);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_LIFE, sizeof body, body);
    SendNetMsg(msg);
}

void cltCharServer::SendManaGain(SI32 amount) {
    if (amount <= 0) return;
    const SI32 before = GetMana();
    const SI32 mana = IncreaseMana(amount);
    if (!IsPersonCharUnique(GetCharUnique())) return;
    // Four 16-bit values in the order unique number, reason, new mana and real gain; the order is
    // the message layout.
    UI8 body[8] = {};
    const SI16 values[4] = {static_cast<SI16>(GetCharUnique()), 1, static_cast<SI16>(mana),
                            static_cast<SI16>(mana - before)};
    std::memcpy(body, values, sizeof body);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_MANA, sizeof body, body);
    SendNetMsg(msg);
}

// Heals one random organ among those below a limit that grows with level. At level 50 the limit is
// 25 + 25 = 50. With none below it, nothing changes and nothing is saved.
void cltCharServer::SeatedOrganStep(cltPersonInfo& person) {
    cltHealthInfo& health = person.clHealthInfo;
    const SI32 r = platform::GameRand() % 5;
    const SI32 t = GetLevel() / 2 + 25;
    SI32 low[4];
    SI32 count = 0;
    for (SI32 n = 1; n <= 4; ++n)
        if (health.GetOrgan(n) < t) low[count++] = n;
    if (count == 0) return;
    const SI32 organ = low[platform::GameRand() % count];
    const SI32 value = health.GetOrgan(organ);
    // Adds 1 to 5 points but stops at the limit. With limit 50 and value 47, r = 4 would reach 52,
    // so 3 is added; r = 1 reaches 49, so 2 is added.
    health.AddOrgan(organ, t < value + r + 1 ? t - value : r + 1);
    SendHealthSave(person);
}

// Lowers hunger by one point a call until it meets the person's level, or 30 for lower levels. At
// level 45 a hunger of 46 drops to 45 and then stays.
void cltCharServer::SeatedHungerStep(cltPersonInfo& person) {
    cltHealthInfo& health = person.clHealthInfo;
    const SI32 limit = GetLevel() > 30 ? GetLevel() : 30;
    if (health.siHungry <= limit) return;
    if (health.siHungry > -300) --health.siHungry;
    SendHealthSave(person);
}

// Must come after the change to the health info: it marks the info for the client and sends the
// database a copy of the whole record as it stands.
void cltCharServer::SendHealthSave(const cltPersonInfo& person) {
    SetUpdateSwitch(eUpdateKind::Health, 1, 0);
    sDBRequest_SetHealth req;
    req.clHeader.uiSize = sizeof req;
    req.clHeader.uiType = DBMSG_REQUEST_SETHEALTH;
    req.siPersonID = GetPersonID();
    req.clHealth = person.clHealthInfo;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// The name value's siValue2 holds the remaining term in seconds. Without the prison bit, a term
// still set sends the person in, which also covers a person whose record has a term but whose
// status lacks the bit.
void cltCharServer::PrisonStep(UI32 now, cltPersonInfo& person) {
    sNameValue50& prison = person.clNameValue;
    if (!(clStatus.siStatus & kPrisonBit)) {
        if (prison.siValue2 != 0) EnterPrison();
        return;
    }
    if (!Due(now, dwEventClock2, kSecondMs)) return;
    dwEventClock2 = now;
    // The guard lets a term already at 0 while the bit is set lead straight to release, not below
    // zero.
    if (prison.siValue2 != 0) --prison.siValue2;
    SetUpdateSwitch(eUpdateKind::NameValue, 1, 0);
    if (prison.siValue2 != 0) return;
    // Release drops the bit, moves the person out, and clears the record before saving it, so the
    // database receives an empty term.
    clStatus.siStatus &= ~kPrisonBit;
    SendToReturnPlace();
    prison.Clear();
    SendPrisonSave(prison);
}

// Shared by prison release and the blocked-tile check; the current order is stopped before the
// warp is set.
void cltCharServer::SendToReturnPlace() {
    OrderStop(GetId(), 0);
    sWarpInfo warp;
    warp.Set(1, kReturnMap, 0, 0, kReturnX, kReturnY, -1, -1);
    SetWarp(warp, kReturnReason);
    WarpToMap(0);
}

void cltCharServer::SendPrisonSave(const sNameValue50& prison) {
    sDBRequest_SetPrison req;
    InitDBCharRequest(&req, DBMSG_REQUEST_SETPRISON, GetId());
    req.siCharID = GetId();
    req.siPersonID = GetPersonID();
    req.clPrison = prison;
    pclClient->SendDBMsg(0, &req, sizeof req);
}

// The log line is optional and the move is not: without a log manager the person is still sent
// away. If the text is missing or can't be filled in, a fixed line without the name is used.
void cltCharServer::ReturnFromBlockedTile(const cltPersonInfo& person) {
    if (MainManager<cltLog>()) {
        char line[512];
        const char* format = GetTxtFromMgr(kBlockedTileText);
        if (!format || !FormatDataText(line, sizeof line, format,
                                       {GetPersonID(), person.clBI.GetName(), static_cast<SI32>(GetMapIndex()),
                                        static_cast<SI32>(GetX()), static_cast<SI32>(GetY()), siWarpReason}))
            std::snprintf(line, sizeof line, "blocked tile person:%d map:%d x:%d y:%d warp:%d", GetPersonID(),
                          static_cast<int>(GetMapIndex()), static_cast<int>(GetX()), static_cast<int>(GetY()),
                          static_cast<int>(siWarpReason));
        // Passed as an argument and not as the format, since the line can hold a person's name
        // with percent signs in it.
        LogErrorLine("%s", line);
    }
    SendToReturnPlace();
}

void cltCharServer::ReadySteps(UI32 now) {
    if (siShownValue != siShownValueSent) {
        // Remembering the value sent keeps an unchanged one from being sent again every second.
        siShownValueSent = siShownValue;
        sEffectValue effect;
        effect.Set(kEffectShownValue, true, siShownValue, 0, 0);
        sMsgCharStatus body;
        body.Init(static_cast<SI16>(GetCharUnique()), effect);
        cltMsg msg(GAMEMSG_RESPONSE_CHAR_EFFECT, sizeof body, &body);
        SendClientMsg(msg, 1);
    }
    const UI32 frame = pclClient->uiFrame;
    // dwSaveClock holds a frame number here, not a time, so it must be compared with the frame
    // count and never with now.
    if (ClockInterval(frame, dwSaveClock) >= kSaveFrames) {
        dwSaveClock = frame;
        SaveSkillExp();
        FlushItemChanges();
        FlushPendingUpdates();
        UpdateSummons(2, 3);
        if (LevelInfoChanged()) SendLevelInfo(0, 0);
    }
    if (clTimer[4].CheckAndStamp(now, true)) SendEquipSave();
    if (clTimer[5].CheckAndStamp(now, true)) SendWeaponSlotInfo();
}

// Finishes work that waits on a timer. Flag 0 marks making and flag 3 enchanting as waiting; when
// the time is up the flag is cleared, the materials are used, and flag 2 or 4 records that it is
// done.
void cltCharServer::TimedStateSteps(UI32 now) {
    if (bTimedState && Due(now, dwTimedStart, dwTimedDuration)) {
        bTimedState = 0;
        if (bTimedStep[0] == 1) {
            bTimedStep[0] = 0;
            UsedMakeMtrl(clTimedRecord);
            bTimedStep[2] = 1;
        }
        if (bTimedStep[3] == 1) {
            bTimedStep[3] = 0;
            UsedEnchantMtrl(clTimedRecord);
            bTimedStep[4] = 1;
        }
        // Sent whenever the timed state ends, even if neither kind of work was waiting.
        UI8 body[4] = {};
        cltMsg msg(GAMEMSG_RESPONSE_OWN_SHOWVALUE, sizeof body, body);
        SendNetMsg(msg);
    }
    // Covers making requested through flag 1 with no timer running. Flag 2 blocks it, so making
    // just finished by the timer above doesn't use up materials a second time in the same call.
    if (!bTimedState && bTimedStep[1] && !bTimedStep[0] && !bTimedStep[2]) {
        bTimedStep[1] = 0;
        UsedMakeMtrl(clTimedRecord);
        bTimedStep[2] = 1;
    }
}
