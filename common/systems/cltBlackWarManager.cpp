/*
 * Runs a timed war in which marked monsters appear around the villages until all are dead or the
 * time is out. Start clears the last war and loads the unit rows; Action then drives the steps,
 * with MakeUnits adding monsters and Tick lowering the time, recounting the live ones and settling
 * the result. A result passes through SendInfo, PayRewards and End in that order, since the
 * payment ranks fighters by the list SendInfo fills. The reform switch chooses between item and
 * money rewards. The rest shows the result picture and keeps the ranking text.
 */
#include "common/systems/cltBlackWarManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300BlackWar.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/systems/StepTries.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "common/systems/cltBlackWarWorld.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kVillageSlots = 43;
constexpr SI32 kSkippedVillage = 21;
constexpr SI32 kSpotRange = 10;
constexpr SI32 kMaxLiveUnits = 1500;
constexpr SI32 kMaxActiveChars = 9000;
constexpr SI32 kCommanderLevel = 60;
constexpr SI32 kCommanderRounds = 10;
constexpr SI32 kMonsterUniqueFirst = 8500;
constexpr SI32 kMonsterUniqueLast = 19999;
constexpr SI32 kRewardReason = 27;
constexpr SI32 kMoneyReason = 5;
constexpr SI64 kMaxFighterMoney = 1000000;
constexpr SI32 kCityHallKind = 24;
constexpr SI32 kServerEventCondition = 13;
constexpr SI32 kEventQuestSwitch = 124;
constexpr const char* kCommanders[] = {"KIND_YELLOWSHABEL", "KIND_GREENSHABEL", "KIND_REDSHABEL", "KIND_BLUESHABEL"};
constexpr const char* kBoss = "KIND_BLACKBOSS";

// The weights add up to 99 and are compared with a roll of 0..99, so table order and sum both
// matter when an entry changes.
struct sReward {
    SI32 siWeight;
    SI32 siUnique;
};
constexpr sReward kRewards[] = {{12, 5090}, {12, 5100}, {11, 5056}, {11, 5200}, {10, 5057}, {7, 5010},
                                {7, 5050},  {6, 5075},  {3, 5017},  {3, 5065},  {3, 5080},  {3, 5030},
                                {2, 5070},  {2, 5000},  {2, 5040},  {2, 5060},  {2, 5020},  {1, 5025}};
// Indexed by rank - 1: rank 2 adds 40 and rank 5 adds 10. The first entry is 0 because the first
// rank is doubled instead.
constexpr SI32 kTopBonus[] = {0, 40, 30, 20, 10};
constexpr SI64 kVillageBase[] = {10000000, 5000000, 3000000, 2000000, 1000000};

// A range of 0 or less gives 0, which avoids a division by zero when a unit row has no random
// level.
SI32 Rand(SI32 n) { return n > 0 ? platform::GameRand() % n : 0; }
cltBlackWarWorld& World() { return cltBlackWarWorld::Current(); }

template <class T>
void SendBody(SI32 id, UI16 type, const T& body) {
    World().SendToChar(id, type, &body, sizeof body);
}

// 8061 and 8062: two values, the 64-bit money at 8, the result and a last value.
sMsgBlackWarReward RewardBody(SI32 first, SI32 second, SI64 money, SI32 result, SI32 last) {
    sMsgBlackWarReward body{};
    body.siFirstValue = first;
    // The second value travels in the bytes named reserved. Copying bytes, here and for the money,
    // needs no alignment at the target.
    std::memcpy(body.uiReserved, &second, sizeof second);
    std::memcpy(reinterpret_cast<UI8*>(&body) + offsetof(sMsgBlackWarReward, siMoney), &money, sizeof money);
    body.uiFlag = static_cast<UI8>(result);
    body.siCount = last;
    return body;
}

void CopyName(char (&out)[kBlackWarNameSize], const std::string& name) {
    // Clearing the whole field first leaves no old bytes behind a short name; a longer name is cut
    // to the field.
    std::memset(out, 0, sizeof out);
    std::memcpy(out, name.data(), std::min(name.size(), sizeof out));
}

}  // namespace

// ---- the result picture ----

void cltWarResultPicture::Show(SI32 frame) {
    uiShow = 1;
    siFrame = frame;
    uiShownSince = World().Clock();
}

void cltWarResultPicture::Draw(SI32 x, SI32 y) {
    if (!uiShow) return;
    // The picture is still drawn once in the call that finds its time over; the next call returns
    // early. The unsigned difference stays right when the clock wraps.
    if (World().Clock() - uiShownSince > kShowTime) uiShow = 0;
    World().DrawPicture(siFrame, x, y + (World().ScreenFlag() == 1 ? 80 : 50));
}

// ---- set-up ----

cltBlackWarManager::cltBlackWarManager() { Reset(); }

SI32 cltBlackWarManager::AddApplicant(const sPersonIdName& person) {
    // The duplicate check comes before the capacity check, so a person already on a full list gets
    // -2 and not -1. A new applicant gets the index of his entry.
    for (SI32 i = 0; i < siApplicantCount; ++i)
        if (clApplicant[i].clPerson.siPersonID == person.siPersonID) return -2;
    if (siApplicantCount >= kMaxApplicants) return -1;
    sApplicant& entry = clApplicant[siApplicantCount];
    entry = sApplicant{};
    entry.clPerson.Set(&person);
    return siApplicantCount++;
}

bool cltBlackWarManager::IsWarGate(SI32 gate) const {
    if (gate <= 0) return false;  // an empty entry names no gate
    for (const auto& war : siWarGate)
        for (SI32 g : war)
            if (g == gate) return true;
    return false;
}

// Clears the state of one war only: applicants, war gates and ranking text stay. The hero is
// forgotten here without taking the mark off his character, which Start does afterwards for the
// active ones.
void cltBlackWarManager::Reset() {
    std::memset(clUnit, 0, sizeof clUnit);
    uiOn = 0;
    siTotalUnits = siLiveUnits = siMadeUnits = siUnitRowCount = siZero = 0;
    uiTimeLeft = uiLastTick = 0;
    siUnitsLeft = 0;
    uiBossKilled = uiBossMade = 0;
    std::memset(uiWaveDone, 0, sizeof uiWaveDone);
    std::memset(siTopFighter, 0, sizeof siTopFighter);
    uiWon = 0;
    siStartHour = siKilledUnits = 0;
    uiHeroTime = 0;
    siHero = 0;
    clPicture = cltWarResultPicture();
}

bool cltBlackWarManager::ReadUnitText(const char* text, size_t length) {
    if (!text) return false;
    std::memset(clUnit, 0, sizeof clUnit);
    siUnitRowCount = 0;
    size_t pos = 0;
    // Walks the text line by line; a last line without a newline still counts. The first five
    // lines are the head, the same number NextWarText writes.
    for (SI32 line = 0; pos < length; ++line) {
        size_t end = pos;
        while (end < length && text[end] != '\n') ++end;
        const std::string row(text + pos, end - pos);
        pos = end + 1;
        if (line < 5) continue;
        char code[128] = {};
        int count = 0, rate = 0, basic = 0, random = 0, unused = 0;
        // Five fields are enough, the sixth is optional. The width 127 leaves room for the closing
        // zero in the code buffer.
        if (std::sscanf(row.c_str(), "%127s %d %d %d %d %d", code, &count, &rate, &basic, &random, &unused) < 5)
            continue;
        const SI32 kind = World().FindKind(code);
        if (kind <= 0) continue;
        // Rows beyond the table are reported and dropped, while the rows already read stay in use.
        if (siUnitRowCount >= kMaxUnitRows) {
            ReportError("fdj82jfd", "dsif83jf");
            continue;
        }
        clUnit[siUnitRowCount++] = {kind, count, rate, basic, random, 0};
    }
    return true;
}

bool cltBlackWarManager::Start(UI32 clock, SI32 hour) {
    // Village numbers start at 1, so row 0 belongs to village 1. SendInfo and PayRewards later
    // read the first five rows as the leading villages.
    if (sVillageWarScore* scores = World().VillageWarScores())
        for (SI32 i = 0; i < MAX_VILLAGE_NUMBER; ++i) scores[i] = {i + 1, 0};
    Reset();
    // seeded by the war, not by the create step, whose other users keep their own sequences
    platform::SeedGameRand(static_cast<uint32_t>(std::time(nullptr)));
    std::vector<uint8_t> bytes;
    // A failed read leaves the war off, because Reset has already cleared uiOn; the old scores and
    // counters are gone by then. The file may hold up to 1 MiB.
    if (!platform::ReadWholeFile(kUnitFile, bytes, 1u << 20)) return false;
    ReadUnitText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    siTotalUnits = BaseUnits();
    siUnitsLeft = siTotalUnits;
    siMadeUnits = 0;
    uiTimeLeft = kWarTime;
    uiLastTick = clock;
    uiOn = 1;
    // Both point columns start from 0. Old hero marks must go here, since Reset has forgotten the
    // hero and Action could no longer find him to remove the mark.
    for (SI32 id : World().ActiveIds()) {
        if (!World().IsValid(id)) continue;
        World().SetWarPoints(id, 0, 0);
        World().SetWarPoints(id, 1, 0);
        if (World().HasHeroMark(id)) World().SetHeroMark(id, false);
    }
    SendInfo(5, -1, 0, 0, 0);
    siStartHour = hour;
    return true;
}

SI32 cltBlackWarManager::BaseUnits() const {
    // Works from the rows alone, so commanders and the boss are not in the sum. A negative count
    // adds nothing: 500, -3 and 100 give 600.
    SI32 sum = 0;
    for (SI32 i = 0; i < siUnitRowCount; ++i) sum += std::max(0, clUnit[i].siCount);
    return sum;
}

// ---- the step ----

SI32 cltBlackWarManager::DrawVillage() {
    // The tries are bounded so that a world with few placed villages cannot hold up the step.
    // Result 0 means no village, and the callers also pass over a drawn slot 0.
    for (SI32 i = 0; i < kMaxTriesPerStep; ++i) {
        const SI32 v = Rand(kVillageSlots);
        SI32 x, y;
        if (World().VillagePos(v, x, y)) return v;
    }
    return 0;
}

SI32 cltBlackWarManager::MakeNear(SI32 village, SI32 kind, SI32 level) {
    SI32 vx, vy;
    if (kind <= 0 || !World().VillagePos(village, vx, vy)) return 0;
    // Rand(10) gives 0..9, so the start point lies from 4 below to 5 above the village: for 100
    // that is 96..105. The free tile is then searched around it.
    const SI32 sx = vx + 5 - Rand(10);
    const SI32 sy = vy + 5 - Rand(10);
    SI32 x, y;
    if (!World().FindEmptyPos(kind, 0, sx, sy, kSpotRange, x, y)) return 0;
    const SI32 id = World().MakeMonster(kind, level, 0, x, y);
    if (id <= 0) return 0;
    // The mark ties the monster to the war: Tick counts and End deletes only characters that carry
    // it.
    World().SetWarMark(id, kWarMark);
    return id;
}

void cltBlackWarManager::MakeUnits() {
    for (SI32 i = 0; i < siUnitRowCount; ++i) {
        sBlackWarUnit& row = clUnit[i];
        // At most one unit per row is made in a call. A rate of 50 lets rolls 0..50 pass, which is
        // 51 of 100.
        if (row.siMade >= row.siCount || Rand(100) > row.siRate) continue;
        const SI32 v = Rand(kVillageSlots);
        SI32 vx, vy;
        if (v == kSkippedVillage || !World().VillagePos(v, vx, vy)) continue;
        // Basic level 1 with random level 5 gives levels 1..5.
        const SI32 level = row.siBasicLevel + Rand(row.siRandomLevel);
        if (MakeNear(v, row.siKind, level) > 0) {
            // Only a monster really placed is counted, so a row that found no room tries again in
            // a later step.
            ++row.siMade;
            ++siMadeUnits;
        }
    }
    // The waves and the boss come at shares of the rows' counts: the commanders and the boss they
    // add to the total do not move the marks.
    const SI32 base = BaseUnits();
    for (SI32 k = 1; k <= 4; ++k) {
        // The division comes first: a base of 1100 puts the waves at 220, 440, 660 and 880 kills.
        // A base below 5 makes all four marks 0.
        if (uiWaveDone[k - 1] || siKilledUnits < k * (base / 5)) continue;
        for (SI32 round = 0; round < kCommanderRounds; ++round) {
            const SI32 v = DrawVillage();
            if (v == 0) continue;
            for (const char* code : kCommanders)
                if (MakeNear(v, World().FindKind(code), kCommanderLevel) > 0) {
                    // Total and made rise together, so the number of units still to be made does
                    // not change.
                    ++siTotalUnits;
                    ++siMadeUnits;
                }
        }
        // Set even when no commander found a place, so a wave gets one attempt of ten rounds with
        // up to 40 commanders.
        uiWaveDone[k - 1] = 1;
    }
    const SI32 bossShare = World().Switch(Switch_BlackWarReform) ? 9 : 7;
    // With a base of 1100 the boss comes at 990 kills under the reform switch and at 770 without
    // it. Unlike a wave, a boss that found no place is tried again in the next call.
    if (!uiBossMade && siKilledUnits >= bossShare * base / 10) {
        const SI32 boss = World().FindKind(kBoss);
        for (SI32 i = 0; i < kMaxTriesPerStep && !uiBossMade; ++i) {
            const SI32 v = DrawVillage();
            if (v == 0 || MakeNear(v, boss, 1) <= 0) continue;
            ++siTotalUnits;
            ++siMadeUnits;
            uiBossMade = 1;
            World().WriteDated("makeboss", "create");
        }
    }
}

void cltBlackWarManager::Action() {
    const UI32 now = World().Clock();
    // Stands before the test of uiOn because the hero is named as a war ends, and his mark must
    // still run out afterwards. He may have left by then, hence the validity check.
    if (siHero != 0 && now - uiHeroTime > kHeroTime) {
        const SI32 id = World().CharIdOfPerson(siHero);
        if (World().IsValid(id)) World().SetHeroMark(id, false);
        siHero = 0;
    }
    if (!uiOn) return;
    // Living units plus those still to be made; the reform rule replaces this with the total less
    // the kills.
    siUnitsLeft = siLiveUnits + std::max(0, siTotalUnits - siMadeUnits);
    if (World().Switch(Switch_BlackWarReform)) siUnitsLeft = siTotalUnits - siKilledUnits;
    // The live count is the one from the last Tick, not a fresh one. Made equal to total still
    // passes, so waves and the boss can come after the rows are used up.
    if (World().Frame() % 5 == 0 && siLiveUnits < kMaxLiveUnits && World().ActiveCount() < kMaxActiveChars &&
        siMadeUnits <= siTotalUnits)
        MakeUnits();
    if (now - uiLastTick > kTickTime) Tick(now);
}

void cltBlackWarManager::Tick(UI32 now) {
    const UI32 elapsed = now - uiLastTick;
    uiLastTick = now;
    SI32 state = 8;
    // Compared before subtracting, because the unsigned time left would wrap to a huge value if
    // more time had passed than was left.
    if (uiTimeLeft > elapsed) {
        uiTimeLeft -= elapsed;
    } else {
        uiTimeLeft = 0;
        // Must come before PayRewards, which reads the top fighters this call stores.
        SendInfo(0, 0, 0, 0, 0);
        PayRewards(false);
        state = 7;
        End();
    }
    // Counted anew on each tick, so no other place has to keep it in step. The position of the
    // last live unit found goes out with the message.
    siLiveUnits = 0;
    SI32 map = -1, x = 0, y = 0;
    for (SI32 id : World().ActiveIds()) {
        const SI32 unique = World().CharUnique(id);
        if (unique < kMonsterUniqueFirst || unique > kMonsterUniqueLast || !World().IsLive(id) ||
            World().WarMark(id) != kWarMark)
            continue;
        ++siLiveUnits;
        map = World().MapIndex(id);
        World().TilePos(id, x, y);
    }
    char line[64];
    // State 7 is ruled out because End has just deleted the marked units: without the test, a war
    // lost on time could be counted as won in the same tick.
    if (siMadeUnits >= siTotalUnits && siLiveUnits == 0 && state != 7) {
        SendInfo(8, map, x, y, 0);
        PayRewards(true);
        state = 6;
        End();
        uiWon = 1;
        std::snprintf(line, sizeof line, "Win LeftTime:%u", static_cast<unsigned>(uiTimeLeft));
        World().WriteDated("BlackWarResult", line);
        WriteNextWarFile(true);
    } else if (state == 7) {
        // the loss's line reads as the game has always written it
        std::snprintf(line, sizeof line, "Win LeftUnit:%d", static_cast<int>(siUnitsLeft));
        World().WriteDated("BlackWarResult", line);
        WriteNextWarFile(false);
    }
    // Sends 6 or 7 for a war settled in this tick and 8 for one still running. The boss flag is
    // set only while the boss is made and not killed.
    SendInfo(state, map, x, y, uiBossKilled ? 0 : uiBossMade);
}

void cltBlackWarManager::End() {
    // The counters and top fighters are left alone, because Tick still sends and logs them after
    // this call.
    uiOn = 0;
    for (SI32 id : World().ActiveIds())
        if (World().IsValid(id) && World().WarMark(id) == kWarMark) World().Delete(id);
}

// ---- messages and rewards ----

void cltBlackWarManager::SendInfo(SI32 state, SI32 mapIndex, SI32 x, SI32 y, UI8 boss) {
    // The switch picks the point column, 1 with the reform and 0 without, and decides whether the
    // village ranking is filled in.
    const bool second = World().Switch(Switch_BlackWarReform);
    sBlackWarInfo info;
    info.siState = state;
    info.siTimeLeft = static_cast<SI32>(uiTimeLeft);
    info.siUnitsLeft = siUnitsLeft;
    info.siTotalUnits = siTotalUnits;
    info.siMapIndex = mapIndex;
    info.siX = x;
    info.siY = y;
    info.uiBoss = boss;
    SI32 top[5];
    World().TopWarScorers(top);
    for (SI32 i = 0; i < 5; ++i) {
        // An invalid or nameless scorer leaves his place at 0, which PayRewards takes as empty.
        // Places are not closed up, so the ones behind keep their rank.
        siTopFighter[i] = 0;
        const std::string name = World().IsValid(top[i]) ? World().Name(top[i]) : "";
        if (name.empty()) continue;
        siTopFighter[i] = top[i];
        CopyName(info.szName[i], name);
        info.siPoints[i] = World().WarPoints(top[i], second ? 1 : 0);
    }
    if (second)
        if (const sVillageWarScore* scores = World().VillageWarScores())
            for (SI32 i = 0; i < 5; ++i) {
                if (scores[i].siWarPoints < 1) continue;
                CopyName(info.szVillage[i], World().VillageName(scores[i].siVillageUnique));
                info.siVillagePoints[i] = scores[i].siWarPoints;
            }
    for (SI32 id : World().ActiveIds())
        if (World().IsConnected(id)) SendBody(id, GAMEMSG_RESPONSE_BLACKWAR_STATE, info);
}

void cltBlackWarManager::GiveHero(SI32 id) {
    // Kept by person and not by character id, so that Action can look up the character he has when
    // the mark runs out. There is one hero at a time.
    siHero = World().PersonId(id);
    uiHeroTime = World().Clock();
    World().SetHeroMark(id, true);
    sMsgBlackWarHero hero{static_cast<SI16>(World().CharUnique(id))};
    SendBody(id, GAMEMSG_RESPONSE_MVP_EFFECT, hero);
}

void cltBlackWarManager::PayRewards(bool won) {
    auto rankOf = [&](SI32 id) {
        // Gives ranks 1..5, or 0 for an unranked fighter. The test for id 0 keeps an empty place
        // from counting as a match.
        for (SI32 i = 0; i < 5; ++i)
            if (siTopFighter[i] == id && id != 0) return i + 1;
        return 0;
    };
    if (!World().Switch(Switch_BlackWarReform)) {
        for (SI32 id : World().ActiveIds()) {
            if (!World().IsConnected(id)) continue;
            // The first entry whose running sum reaches the roll wins. Rolls 0..12 take the first
            // item and 99 the last, so each roll finds an entry.
            const SI32 r = Rand(100);
            SI32 unique = kRewards[std::size(kRewards) - 1].siUnique, sum = 0;
            for (const sReward& reward : kRewards) {
                sum += reward.siWeight;
                if (sum >= r) {
                    unique = reward.siUnique;
                    break;
                }
            }
            SI64 count = World().WarPoints(id, 0);
            const SI32 rank = rankOf(id);
            // With 30 points in a won war, rank 1 gets 60 and rank 2 gets 70, while an unranked
            // fighter keeps 30. A lost war gives 30 to all of them.
            if (won && rank == 1) {
                GiveHero(id);
                count *= 2;
            } else if (won && rank > 1) {
                count += kTopBonus[rank - 1];
            }
            // Applied after the bonuses, so it acts on them too.
            count = World().ApplyTiredRate(id, count);
            if (rank == 1) {
                char line[128];
                std::snprintf(line, sizeof line, "Name[%s] ItemNum[%d]", World().Name(id).c_str(), static_cast<int>(count));
                World().Write(kLogFile, line);
            }
            // A count below 1 gives no item, yet the notice below is still sent.
            if (count >= 1) World().GiveRandItem(id, unique, static_cast<SI32>(count), kRewardReason);
            sMsgBlackWarItemNotice notice;
            notice.siPos = -1;
            notice.siItemUnique = unique;
            notice.siCount = static_cast<SI32>(count);
            notice.uiFlag = 1;
            SendBody(id, GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE, notice);
        }
    } else {
        const SI64 rate = World().PriceRate();
        for (SI32 id : World().ActiveIds()) {
            if (!World().IsValid(id)) continue;
            const SI32 points = World().WarPoints(id, 1);
            if (points == 0) continue;
            // Widened to 64 bits before multiplying. At a price rate of 100, 200 points pay
            // 50,000, and the limit of 1,000,000 is reached at 4,000 points.
            const SI64 money = std::min<SI64>(static_cast<SI64>(points) * rate * 250 / 100, kMaxFighterMoney);
            World().AddMoney(id, money);
            // The same amount goes to the character, the database request, the world's money count
            // and the reward message, so the four must be changed together.
            sDBRequest_BlackWarMoney request;
            request.clHeader = {sizeof request, 0, DBMSG_REQUEST_CHANGEMONEY};
            request.siPersonID = World().PersonId(id);
            request.siCharId = static_cast<SI16>(id);
            request.siReason = kMoneyReason;
            request.siMoney = money;
            World().SendDBMsg(&request, sizeof request);
            World().CountWorldMoney(money);
            const sMsgBlackWarReward reward = RewardBody(points, 0, money, won ? 1 : 0, rankOf(id));
            SendBody(id, GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD, reward);
            if (won && rankOf(id) == 1) GiveHero(id);
        }
        if (const sVillageWarScore* scores = World().VillageWarScores())
            for (SI32 i = 0; i < 5; ++i) {
                const SI32 village = scores[i].siVillageUnique;
                // Stopping at the first village without points relies on the rows being ordered
                // from the highest score down.
                if (scores[i].siWarPoints <= 0) break;
                // The price rate moves the base, but to no more than double: for first place a
                // rate of 100 pays 10,000,000 and a rate of 250 is held at 20,000,000.
                const SI64 amount = std::min(kVillageBase[i] * rate / 100, 2 * kVillageBase[i]);
                sMsgCharValue value;
                value.Init(1, 0, village, amount);
                World().SendDBLink(0, &value, sizeof value);
                SI64 before = 0, after = 0;
                // The in-and-out record needs the city hall's money before and after, so it is
                // sent only when the payment went through.
                if (World().AddCityHallMoney(village, amount, before, after)) {
                    sDBRequest_InOutMoney inout;
                    const SI32 date = World().GameDate();
                    cltMoney m1, m2;
                    m1.Set(before);
                    m2.Set(after);
                    inout.Init(village, 1, kCityHallKind, &date, &m1, &m2);
                    World().SendDBLink(0, &inout, sizeof inout);
                }
                const sMsgBlackWarReward paid = RewardBody(scores[i].siWarPoints, i + 1, amount, won ? 1 : 0, 0);
                for (SI32 id : World().ActiveIds())
                    if (World().IsConnected(id) && World().HomeVillage(id) == village)
                        SendBody(id, GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD, paid);
            }
    }
    // Runs after either kind of reward, for a won and a lost war alike.
    if (World().Switch(kEventQuestSwitch)) World().AdvanceServerEventQuest(kServerEventCondition, 1);
}

std::string cltBlackWarManager::NextWarText(bool won) const {
    SI32 count[3];
    // A row that was not loaded counts as 0, so a win still raises it to one step.
    for (SI32 i = 0; i < 3; ++i) count[i] = i < siUnitRowCount ? clUnit[i].siCount : 0;
    for (SI32 i = 0; i < 3; ++i) {
        const SI32 step = i < 2 ? 500 : 100;
        const SI32 top = i < 2 ? 10000 : 2000;
        // A win turns 9800 into 10000, the limit. A loss turns 600 into 100 but leaves 500 as it
        // is, so lowering cannot bring a count to 0.
        if (won) count[i] = std::min(count[i] + step, top);
        else if (count[i] - step > 0) count[i] -= step;
    }
    char text[512];
    // Only the three counts vary; kinds, rates and levels are fixed here and not taken from the
    // loaded rows. The five head lines must stay five, as ReadUnitText skips that many.
    std::snprintf(text, sizeof text,
                  "BlackWAr\n2007-04-18\nv0.1\nrvo\nKind\tNum\tRate\tBasicLevel\tRandomLevel\n"
                  "KIND_NEWCATAR\t%d\t50\t1\t5\nKIND_NEWRIFLE\t%d\t50\t1\t5\nKIND_NEWDAEGUM\t%d\t30\t1\t5\n",
                  static_cast<int>(count[0]), static_cast<int>(count[1]), static_cast<int>(count[2]));
    return text;
}

bool cltBlackWarManager::WriteNextWarFile(bool won) const {
    const std::string text = NextWarText(won);
    // A failed write is reported and returned, but Tick goes on regardless, as the war is already
    // over.
    if (platform::WriteFileAtomic(kNextWarFile, text.data(), text.size())) return true;
    ReportError("Error", "Don't WriteFile: %s", kNextWarFile);
    return false;
}

// ---- the client ----

void cltBlackWarManager::ShowResult(SI32 state) {
    // States 5, 6 and 7 are the ones Start and Tick send for the beginning, the win and the loss,
    // and each has its own frame and sound.
    switch (state) {
        case 5:
            clPicture.Show(0);
            World().PlaySound("EFFECT_WARBREAK");
            World().PlayMapMusic(0);
            return;
        case 6:
            clPicture.Show(1);
            World().PlaySound("EFFECT_WARWIN");
            return;
        case 7:
            clPicture.Show(2);
            World().PlaySound("EFFECT_WARLOSE");
            return;
        case 2:
        case 3:
            // Keeps the frame shown last but starts its display time again, then puts the music of
            // the player's map back.
            clPicture.Show(clPicture.GetFrame());
            World().PlayMapMusic(World().PlayerMap());
            return;
        default: clPicture.Show(clPicture.GetFrame()); return;
    }
}

void cltBlackWarManager::DrawResult(SI32 x, SI32 y) { clPicture.Draw(x, y); }

void cltBlackWarManager::DrawEvent(SI32 x, SI32 y) { DrawResult(x, y); }

void cltBlackWarManager::DrawDisplay(SI32 x, SI32 y) {
    // Draws nothing when there is no reform manager.
    if (cltBlackWarReformManager* rooms = MainManager<cltBlackWarReformManager>()) rooms->DrawResult(x, y);
}

// ---- queries ----

bool cltBlackWarManager::IsBlackWarRunning() { return uiOn == 1 || bEventRunning; }

void cltBlackWarManager::SetRanking(const char* title, const char (&first)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                                    const char (&second)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) {
    // A null title is stored as an empty one. Both columns are copied, so the caller's arrays need
    // not outlive the call.
    CopyStringN(szRankTitle, title ? title : "", BLACKWAR_RANK_TEXT);
    for (SI32 i = 0; i < BLACKWAR_RANK_LINES; ++i) {
        CopyStringN(szRank[0][i], first[i], BLACKWAR_RANK_TEXT);
        CopyStringN(szRank[1][i], second[i], BLACKWAR_RANK_TEXT);
    }
}

const char* cltBlackWarManager::GetRankingLine(SI32 column, SI32 i) const {
    // Column 0 is the first list and 1 the second; an index outside the table gives null, which
    // the caller has to check.
    if (column < 0 || column > 1 || i < 0 || i >= BLACKWAR_RANK_LINES) return nullptr;
    return szRank[column][i];
}
