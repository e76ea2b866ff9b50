/*
 * Runs the fifteen-room war on the server and picks the client's result picture. Applicants
 * collect in a list until Start rebuilds the rooms from the unit table, spreads the applicants
 * over them and refunds those left out. Action, called repeatedly, drives the rest: it starts a
 * scheduled war, and on each tick tops up the monsters, makes the bosses, ends won rooms and sends
 * the others their state. EndRoom ranks, pays and empties one room; EndAll does so for the rooms
 * still active, then clears the applicants and the schedule. Everything outside the rooms is
 * reached through the current cltBlackWarWorld.
 */
#include "common/systems/cltBlackWarReformManager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/StepTries.h"
#include "common/systems/cltBlackWarWorld.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// Room n is played on map 180 + n and left through gate 400 + n, so the fifteen rooms take maps
// 180 to 194 and gates 400 to 414.
constexpr SI32 kFirstRoomMap = 180;
constexpr SI32 kFirstExitGate = 400;
// A war strength is the number of monsters a room must have made before its boss may come. One
// outside 100 to 600 becomes 100 in Start.
constexpr SI32 kMinStrength = 100;
constexpr SI32 kMaxStrength = 600;
constexpr SI32 kSpotRange = 10;
constexpr SI32 kEscortLevel = 30;
constexpr SI32 kWarpValue = 56;
constexpr SI32 kRewardItem = 5045;
constexpr SI32 kRewardReason = 11;
constexpr SI16 kRewardMoneyReason = 5;
constexpr SI16 kRefundReason = 20;
constexpr SI32 kMoneyPerPoint = 50;
// Items for the first to the fifth place of a won room, before the tired rate.
constexpr SI32 kPlaceItems[] = {50, 40, 30, 20, 10};
constexpr SI32 kGameLog = 53;
constexpr SI32 kRefusalCode = 1914;
constexpr SI32 kStartCode = 1910;
constexpr SI32 kNoticeSelector = 2;
constexpr const char* kBoss = "KIND_BLACKBOSS";

// A draw from 0 to n - 1. Zero or less gives 0, so a unit row with no random level keeps its basic
// level and the remainder never divides by zero.
SI32 Rand(SI32 n) { return n > 0 ? platform::GameRand() % n : 0; }
cltBlackWarWorld& World() { return cltBlackWarWorld::Current(); }

// The body goes out as its raw bytes, so T must be a plain message struct without pointers or
// owning members.
template <class T>
void SendBody(SI32 id, UI16 type, const T& body) {
    World().SendToChar(id, type, &body, sizeof body);
}

// The field is cleared first, so a shorter name leaves zeros behind it; a longer one is cut at the
// field's size.
void CopyName(char* out, size_t size, const std::string& name) {
    std::memset(out, 0, size);
    std::memcpy(out, name.data(), std::min(name.size(), size));
}

}  // namespace

cltBlackWarReformManager::cltBlackWarReformManager() {
    siApplicantCount = 0;
    std::memset(static_cast<void*>(clApplicant), 0, sizeof clApplicant);
    std::memset(static_cast<void*>(clRoom), 0, sizeof clRoom);
    std::memset(clUnit, 0, sizeof clUnit);
    siOrdinaryRows = 0;
    uiTimeLeft = uiLastTick = 0;
    siNextRoom = siStrength = 0;
    uiRunning = uiWarHour = uiStartedBySchedule = 0;
}

// ---- the unit table ----

void cltBlackWarReformManager::ReadUnitRows(const void* bytes, size_t length, bool bosses, SI32& rows) {
    // One pass over the text, taking either the boss rows or the others. rows is the next free
    // slot and carries over from one pass to the next.
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) return;
    char code[128] = {};
    SI32 count = 0, basic = 0, random = 0;
    // The reader writes each row straight into these locals, so they must live as long as the loop
    // and hold the values of the row read last.
    const TextTableColumn cols[] = {{TEXTTABLE_TEXT, code, sizeof code},
                                    {TEXTTABLE_INT32, &count, 4},
                                    {TEXTTABLE_INT32, &basic, 4},
                                    {TEXTTABLE_INT32, &random, 4},
                                    {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // A prefix test: any code that begins with KIND_BLACKBOSS is sorted among the boss rows.
        const bool boss = std::strncmp(code, kBoss, std::strlen(kBoss)) == 0;
        if (boss != bosses) continue;
        const SI32 kind = World().FindKind(code);
        // A code the world does not know is passed over without a report and takes no slot.
        if (kind <= 0) continue;
        if (rows >= kBlackWarUnitRows) {
            ReportError("fdj82jfd", "dsif83jf");
            continue;
        }
        clUnit[rows++] = {kind, count, basic, random, 0, 0};
    }
}

// Two passes put the ordinary rows first and the boss rows after them. MakeUnits relies on this
// when it draws from rows 0 to siOrdinaryRows - 1, so that a boss is not drawn as a common
// monster. The table is cleared before the text is tested, so a failed load leaves it empty. A
// readable text with no usable row still gives true; Start then refuses on the row count.
bool cltBlackWarReformManager::LoadUnitBuffer(const void* bytes, size_t length) {
    std::memset(clUnit, 0, sizeof clUnit);
    siOrdinaryRows = 0;
    TextTableReader probe;
    if (!bytes || !probe.SetBuffer(bytes, length)) return false;
    SI32 rows = 0;
    ReadUnitRows(bytes, length, false, rows);
    siOrdinaryRows = rows;
    ReadUnitRows(bytes, length, true, rows);
    return true;
}

bool cltBlackWarReformManager::LoadUnitFile() {
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(kUnitFile, bytes, 1u << 20) || !LoadUnitBuffer(bytes.data(), bytes.size())) {
        ReportError("Error", "Don't LoadFile: WarInfo.txt");
        return false;
    }
    return true;
}

// The loop runs on after a match, which is why the last matching row wins. It looks at room 0's
// copy, which is all zeros until a Start has filled it.
SI32 cltBlackWarReformManager::FindUnitRow(SI32 kind) const {
    SI32 found = -1;
    for (SI32 i = 0; i < kBlackWarUnitRows; ++i)
        if (clRoom[0].clUnit[i].siKind == kind) found = i;
    return found;
}

// ---- applications ----

SI32 cltBlackWarReformManager::AddApplicant(const sPersonIdName& person) {
    if (FindApplicant(person.siPersonID) >= 0) return -2;
    if (siApplicantCount >= kMaxApplicants) return -1;
    sBlackWarApplicant& a = clApplicant[siApplicantCount];
    std::memset(static_cast<void*>(&a), 0, sizeof a);
    a.clPerson.Set(&person);
    return siApplicantCount++;
}

SI32 cltBlackWarReformManager::FindApplicant(SI32 personId) const {
    for (SI32 i = siApplicantCount - 1; i >= 0; --i)
        if (clApplicant[i].clPerson.siPersonID == personId) return i;
    return -1;
}

// The caller has checked that the room has space and that the applicant's character is valid. Map
// and placed mark are set before the copy, so the room's own entry carries them too.
void cltBlackWarReformManager::Place(SI32 applicant, SI32 room) {
    sBlackWarApplicant& a = clApplicant[applicant];
    sBlackWarRoom& r = clRoom[room];
    a.siMap = r.siMap;
    a.uiPlaced = 1;
    r.clFighter[r.siFighterCount++] = a;
    World().SetRoom(World().CharIdOfPerson(a.clPerson.siPersonID), room);
}

// Lone applicants fill the rooms in fives: the next room moves on when a room's count reaches a
// multiple of five. With empty rooms, twelve applicants give 5, 5 and 2. A room that already holds
// a party of three takes two more before the turn passes. Full rooms are skipped; when all are
// full the applicant stays unplaced and Start refunds the fee.
void cltBlackWarReformManager::PlaceAlone(SI32 applicant) {
    for (SI32 t = 0; t < kBlackWarRooms; ++t) {
        const SI32 room = (siNextRoom + t) % kBlackWarRooms;
        if (clRoom[room].siFighterCount >= kBlackWarRoomFighters) continue;
        Place(applicant, room);
        if (clRoom[room].siFighterCount % 5 == 0) siNextRoom = (room + 1) % kBlackWarRooms;
        return;
    }
}

// Gathers up to six unplaced applicants of the same party whose characters are valid and puts them
// together into the first room that can hold them all. A party is never split here: with 46
// fighters in a room, a party of five goes on to the next. If no room fits, none of them is
// placed.
void cltBlackWarReformManager::PlaceParty(SI32 applicant) {
    const SI32 party = World().PartyOf(World().CharIdOfPerson(clApplicant[applicant].clPerson.siPersonID));
    std::vector<SI32> members;
    for (SI32 i = 0; i < siApplicantCount && static_cast<SI32>(members.size()) < kPartyMembers; ++i) {
        if (clApplicant[i].uiPlaced) continue;
        const SI32 id = World().CharIdOfPerson(clApplicant[i].clPerson.siPersonID);
        if (World().IsValid(id) && World().PartyOf(id) == party) members.push_back(i);
    }
    for (SI32 t = 0; t < kBlackWarRooms; ++t) {
        const SI32 room = (siNextRoom + t) % kBlackWarRooms;
        if (kBlackWarRoomFighters - clRoom[room].siFighterCount < static_cast<SI32>(members.size())) continue;
        for (SI32 i : members) Place(i, room);
        // The next party begins its search one room further on, which spreads the parties over the
        // rooms.
        siNextRoom = (room + 1) % kBlackWarRooms;
        return;
    }
}

// The person is looked up from the character, so this serves characters that are present. Start
// builds its refunds itself because an applicant may be offline by then.
void cltBlackWarReformManager::SendMoney(SI32 id, SI64 amount, SI16 reason) {
    sDBRequest_BlackWarMoney request;
    request.clHeader = {sizeof request, 0, DBMSG_REQUEST_CHANGEMONEY};
    request.siPersonID = World().PersonId(id);
    request.siCharId = static_cast<SI16>(id);
    request.siReason = reason;
    request.siMoney = amount;
    World().SendDBMsg(&request, sizeof request);
}

// ---- the war ----

bool cltBlackWarReformManager::Start(UI32 clock) {
    if (uiRunning) return false;
    const sByungzoInfo* minister = World().DefenceMinister();
    siStrength = minister ? minister->siWarStrength : 0;
    // A strength out of range falls to the minimum, not to the nearer limit: 700 becomes 100, as
    // 50 does.
    if (siStrength < kMinStrength || siStrength > kMaxStrength) siStrength = kMinStrength;
    // One attempt for the life of the manager: after a failed read, later starts do not touch the
    // file again and need a table loaded through LoadUnitFile or LoadUnitBuffer.
    if (siOrdinaryRows <= 0 && !uiUnitFileTried) {
        uiUnitFileTried = 1;
        LoadUnitFile();
    }
    if (siOrdinaryRows <= 0) return false;
    // The rooms are rebuilt before anyone is placed, since Place reads the room's map and adds to
    // its fighters. Each room gets its own copy of the unit rows, where its alive and made counts
    // are kept.
    for (SI32 n = 0; n < kBlackWarRooms; ++n) {
        sBlackWarRoom& room = clRoom[n];
        std::memset(static_cast<void*>(&room), 0, sizeof room);
        room.siStrength = siStrength;
        std::memcpy(room.clUnit, clUnit, sizeof clUnit);
        room.siMap = static_cast<SI16>(kFirstRoomMap + n);
        room.siExitGate = kFirstExitGate + n;
        room.uiActive = 1;
        room.uiBossMade = 0;
    }
    World().ResetWarInfo();
    uiRunning = 1;
    uiTimeLeft = kWarTime;
    uiLastTick = clock;
    uiWarHour = 0;
    siNextRoom = 0;
    auto charOf = [&](SI32 i) { return World().CharIdOfPerson(clApplicant[i].clPerson.siPersonID); };
    // Parties go first, while rooms still have enough free places for a whole group. PlaceParty
    // may place later entries of the list as well, hence the test of uiPlaced at each turn.
    for (SI32 i = 0; i < siApplicantCount; ++i)
        if (!clApplicant[i].uiPlaced && World().IsValid(charOf(i)) && World().PartyOf(charOf(i)) != 0) PlaceParty(i);
    // Lone applicants start again from room 0 and so fill up the rooms the parties were put in.
    siNextRoom = 0;
    for (SI32 i = 0; i < siApplicantCount; ++i)
        if (!clApplicant[i].uiPlaced && World().IsValid(charOf(i)) && World().PartyOf(charOf(i)) == 0) PlaceAlone(i);
    // Whoever is still unplaced was offline or found no room, and gets the fee back. The request
    // names the person from the list, and character 0 when there is no valid one, so an offline
    // applicant is refunded too.
    for (SI32 i = 0; i < siApplicantCount; ++i) {
        if (clApplicant[i].uiPlaced) continue;
        const SI32 id = charOf(i);
        if (World().IsValid(id)) World().ServerResponse(id, kRefusalCode, 0, 0);
        sDBRequest_BlackWarMoney request;
        request.clHeader = {sizeof request, 0, DBMSG_REQUEST_CHANGEMONEY};
        request.siPersonID = clApplicant[i].clPerson.siPersonID;
        request.siCharId = static_cast<SI16>(World().IsValid(id) ? id : 0);
        request.siReason = kRefundReason;
        request.siMoney = kFee;
        World().SendDBMsg(&request, sizeof request);
        World().LowerWarFee(kFee);
        World().GameLog(kGameLog, 1);
    }
    for (SI32 n = 0; n < kBlackWarRooms; ++n) {
        World().GameLog(kGameLog, 2);
        SendRoomInfo(1, n);
    }
    return true;
}

// Refills a room once its living monsters are down to 20, up to 150 alive or until the strength is
// used up. With strength 400 the first call aims at 150; at 20 alive it adds 130, making 280, and
// the next refill adds the last 120. The kind is drawn evenly from the ordinary rows, whose
// siCount plays no part.
void cltBlackWarReformManager::MakeUnits(SI32 n) {
    sBlackWarRoom& room = clRoom[n];
    if (room.siMadeUnits >= room.siStrength || room.siAliveUnits > kTopUpAt || siOrdinaryRows <= 0) return;
    SI32 width = 0, height = 0;
    if (!World().MapSize(room.siMap, width, height) || width <= 0 || height <= 0) return;
    // the draws that make nothing are bounded; the rest waits for the next tick
    for (SI32 failed = 0; failed < kMaxTriesPerStep && room.siAliveUnits < kMaxAlive &&
                          room.siMadeUnits < room.siStrength;) {
        sBlackWarUnitRow& row = room.clUnit[Rand(siOrdinaryRows)];
        const SI32 sx = 1 + Rand(width), sy = 1 + Rand(height);
        SI32 x, y;
        SI32 id = 0;
        if (World().FindEmptyPos(row.siKind, room.siMap, sx, sy, kSpotRange, x, y))
            id = World().MakeMonster(row.siKind, row.siBasicLevel + Rand(row.siRandomLevel), room.siMap, x, y);
        if (id <= 0) {
            ++failed;
            continue;
        }
        // The room mark is what EndRoom later goes by when it deletes the room's monsters.
        World().SetRoomMonster(id, n, room.siMap);
        ++room.siAliveUnits, ++room.siMadeUnits, ++row.siAlive, ++row.siMade;
    }
}

// The boss comes after the whole strength has been made and 20 or fewer monsters are left alive.
// MakeUnits runs just before in the same tick, so a fresh last refill of more than 20 puts the
// boss off until enough of it is killed.
void cltBlackWarReformManager::MakeBoss(SI32 n) {
    sBlackWarRoom& room = clRoom[n];
    if (room.siMadeUnits < room.siStrength || room.siAliveUnits > kTopUpAt || room.uiBossMade) return;
    // Here the exact kind counts, unlike the prefix test at loading: a row whose code merely
    // begins with the boss's name is not used.
    const SI32 bossKind = World().FindKind(kBoss);
    SI32 bossRow = -1;
    for (SI32 i = 0; i < kBlackWarUnitRows; ++i)
        if (room.clUnit[i].siKind == bossKind && bossKind > 0) bossRow = i;
    if (bossRow < 0) return;
    sBlackWarUnitRow& row = room.clUnit[bossRow];
    if (row.siMade >= row.siCount) return;
    SI32 width = 0, height = 0;
    if (!World().MapSize(room.siMap, width, height) || width <= 0 || height <= 0) return;
    for (SI32 i = 0; i < kMaxTriesPerStep; ++i) {
        SI32 x, y;
        if (!World().FindEmptyPos(bossKind, room.siMap, 1 + Rand(width), 1 + Rand(height), kSpotRange, x, y)) continue;
        // The escort is made on the very spot found for the boss, at a fixed level.
        const SI32 escort = World().FindKind("KIND_DAEGUM");
        for (SI32 e = 0; e < kEscorts; ++e) {
            const SI32 id = World().MakeMonster(escort, kEscortLevel, room.siMap, x, y);
            if (id <= 0) continue;
            World().SetRoomMonster(id, n, room.siMap);
            ++room.siAliveUnits, ++room.siMadeUnits, ++row.siAlive, ++row.siMade;
        }
        const SI32 boss = World().MakeMonster(bossKind, row.siBasicLevel + Rand(row.siRandomLevel), room.siMap, x, y);
        if (boss > 0) {
            World().SetRoomMonster(boss, n, room.siMap);
            ++room.siAliveUnits, ++room.siMadeUnits, ++row.siAlive, ++row.siMade;
            World().GameLog(kGameLog, 3);
            room.uiBossMade = 1;
            for (SI32 f = 0; f < room.siFighterCount; ++f) {
                const SI32 id = World().CharIdOfPerson(room.clFighter[f].clPerson.siPersonID);
                if (World().IsValid(id)) World().ChatNotice(id, GetTxtFromMgr(5857), GetTxtFromMgr(5858));
            }
        }
        return;  // the escort stands: a boss that was refused is tried at the next tick
    }
}

// Does three things in turn: the delayed hero effects, the scheduled start, and the war's tick.
// The first two run whether or not a war is on.
void cltBlackWarReformManager::Action() {
    const UI32 now = World().Clock();
    for (auto it = clHeroList.begin(); it != clHeroList.end();) {
        // Unsigned subtraction keeps the delay right when the millisecond clock wraps round. An
        // entry is dropped after its delay even if the character has gone.
        if (now - it->uiClock > kHeroDelay) {
            if (World().IsValid(it->siId)) {
                const sMsgBlackWarHero hero{static_cast<SI16>(World().CharUnique(it->siId))};
                SendBody(it->siId, GAMEMSG_RESPONSE_MVP_EFFECT, hero);
            }
            it = clHeroList.erase(it);
        } else {
            ++it;
        }
    }
    if (const sByungzoInfo* minister = World().DefenceMinister(); minister && minister->siWarDate > 0) {
        platform::SYSTEMTIME war = {};
        MinutesToSystemTime(&war, static_cast<UI32>(minister->siWarDate));
        const platform::SYSTEMTIME today = World().Now();
        // The appointment counts by its hour. Set for 20:00 or 20:30 alike, the war hour begins at
        // 20:00 and the war starts at the first call in minute 59.
        if (war.wYear == today.wYear && war.wMonth == today.wMonth && war.wDay == today.wDay && war.wHour == today.wHour)
            uiWarHour = 1;
        if (uiWarHour && !uiStartedBySchedule && today.wMinute == 59) {
            Start(now);
            uiStartedBySchedule = 1;
            return;
        }
    }
    // The step is the time really passed, not a fixed ten seconds, so late calls do not make the
    // war longer.
    if (!uiRunning || now - uiLastTick <= kTickTime) return;
    const UI32 elapsed = now - uiLastTick;
    uiLastTick = now;
    bool anyActive = false;
    for (const sBlackWarRoom& room : clRoom) anyActive = anyActive || room.uiActive;
    // Compared before subtracting, since the time left is unsigned: 9000 left and 10050 passed
    // would wrap to a huge value. A war whose rooms have all been won ends here as well, ahead of
    // its time.
    if (uiTimeLeft <= elapsed || !anyActive) {
        uiTimeLeft = 0;
        EndAll();
        return;
    }
    uiTimeLeft -= elapsed;
    // State 2 is set from outside through GetRoom when a room is won, and must survive until the
    // loop below ends that room.
    for (sBlackWarRoom& room : clRoom)
        if (room.siState != 2) room.siState = 4;
    for (SI32 n = 0; n < kBlackWarRooms; ++n) {
        if (!clRoom[n].uiActive) continue;
        MakeUnits(n);
        MakeBoss(n);
    }
    for (SI32 n = 0; n < kBlackWarRooms; ++n) {
        if (!clRoom[n].uiActive) continue;
        if (clRoom[n].siState == 2) EndRoom(n);
        else SendRoomInfo(clRoom[n].siState, n);
    }
}

void cltBlackWarReformManager::TopFive(SI32 room, SI32 (&ids)[5]) { World().TopRoomScorers(ids, room); }

// An inactive room returns at once, so EndAll can call this for each room without paying a won one
// twice. The state must already be 2 or 3, as it decides the rewards, the notice and what the
// clients are told.
void cltBlackWarReformManager::EndRoom(SI32 n) {
    if (n < 0 || n >= kBlackWarRooms || !clRoom[n].uiActive) return;
    sBlackWarRoom& room = clRoom[n];
    const bool won = room.siState == 2;
    for (SI32 id : World().ActiveIds())
        if (World().IsRoomMonster(id, n)) World().Delete(id);

    SI32 top[5];
    TopFive(n, top);
    // A lost room sends a record too, with -1 for places, persons and points. In a won room with
    // fewer than five scorers the empty places keep their number but have person and points -1.
    sDBRequest_BlackWarRank request;
    request.clHeader = {sizeof request, 0, DBMSG_REQUEST_BLACKWAR_SETRANK};
    request.clRank.siRoom = n;
    for (SI32 i = 0; i < 5; ++i) {
        sBlackWarRankEntry& e = request.clRank.clEntry[i];
        const bool placed = won && World().IsValid(top[i]);
        e.siPlace = won ? i + 1 : -1;
        e.siPersonID = placed ? World().PersonId(top[i]) : -1;
        e.siPoints = placed ? World().RoomPoints(top[i]) : -1;
        if (placed) CopyName(e.szName, sizeof e.szName, World().Name(top[i]));
    }
    World().SendDBMsg(&request, sizeof request);

    SI32 gateMap = 0, gateX = 0, gateY = 0;
    const bool gate = World().ExitGate(room.siExitGate, gateMap, gateX, gateY);
    for (SI32 f = 0; f < room.siFighterCount; ++f) {
        const SI32 id = World().CharIdOfPerson(room.clFighter[f].clPerson.siPersonID);
        // A fighter who is offline or no longer belongs to this room is neither moved nor paid.
        if (!World().IsConnected(id) || World().RoomOf(id) != n) continue;
        // Only living fighters still on the room's map are moved out; a dead one stays where it is
        // but is still paid below.
        if (gate && World().MapIndex(id) == room.siMap && World().IsLive(id))
            World().Warp(id, gateMap, gateX, gateY, kWarpValue);
        if (!won) continue;
        SI32 place = 0;
        for (SI32 i = 0; i < 5; ++i)
            if (top[i] == id) place = i + 1;
        // Second place with 300 points earns 300 * 50 = 15000 money and 40 items before the tired
        // rate. Widening to 64 bits before the multiplication keeps large scores from overflowing.
        // Fighters below fifth place get money and a notice with item count 0.
        const SI64 money = World().ApplyTiredRate(id, static_cast<SI64>(World().RoomPoints(id)) * kMoneyPerPoint);
        const SI64 count = World().ApplyTiredRate(id, place > 0 ? kPlaceItems[place - 1] : 0);
        if (count > 0) World().GiveRandItem(id, kRewardItem, static_cast<SI32>(count), kRewardReason);
        sMsgBlackWarItemNotice notice;
        notice.siPos = -1;
        notice.siMoney = money;
        notice.siItemUnique = kRewardItem;
        notice.siCount = static_cast<SI32>(count);
        SendBody(id, GAMEMSG_RESPONSE_BLACKWAR_ITEMNOTICE, notice);
        SendMoney(id, money, kRewardMoneyReason);
        World().CountWorldMoney(money);
        World().AddWarPayout(money);
    }
    // Must come before the fighters are cleared, because it sends to the room's fighter list.
    SendRoomInfo(room.siState, n);

    const std::string mapName = World().MapName(room.siMap);
    char text[512] = {};
    if (!won) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(5885), {mapName.c_str()});
        World().QueueNotice(text, GetTxtFromMgr(5884), kNoticeSelector);
    } else if (World().IsValid(top[0]) && World().RoomPoints(top[0]) > 0) {
        const std::string hero = World().Name(top[0]);
        FormatDataText(text, sizeof text, GetTxtFromMgr(5883), {mapName.c_str(), mapName.c_str(), hero.c_str()});
        World().QueueNotice(text, GetTxtFromMgr(5884), kNoticeSelector);
        if (World().IsConnected(top[0])) clHeroList.push_back({World().Clock(), top[0]});
    }
    World().GameLog(kGameLog, 4);
    // From here on Action passes the room over, and a second EndRoom does nothing.
    room.uiActive = 0;
    room.uiBossMade = 0;
    std::memset(static_cast<void*>(room.clFighter), 0, sizeof room.clFighter);
    room.siFighterCount = 0;
}

// Rooms not won by now are lost. Rooms that ended earlier are inactive and stay as they are.
void cltBlackWarReformManager::EndAll() {
    if (!uiRunning) return;
    for (SI32 n = 0; n < kBlackWarRooms; ++n) {
        if (clRoom[n].siState != 2) clRoom[n].siState = 3;
        EndRoom(n);
    }
    std::memset(static_cast<void*>(clApplicant), 0, sizeof clApplicant);
    siApplicantCount = 0;
    uiRunning = 0;
    uiWarHour = 0;
    // Only a scheduled war uses up the minister's appointment. Setting the date to 0 stops Action
    // from starting the same war again, and the request carries the change to the database.
    if (uiStartedBySchedule) {
        if (sByungzoInfo* minister = World().DefenceMinister()) {
            ++minister->uiSetCount;
            minister->siWarDate = 0;
            // the ministry's whole record: its minister, greeting, value, war count, strength and rate
            sDBRequest_BlackWarMinister request;
            request.clHeader = {sizeof request, 0, DBMSG_REQUEST_BLACKWAR_SETMINISTER};
            request.siValue1 = minister->clHead.siPersonID;
            static_assert(sizeof request.szText == sizeof minister->clHead.szGreeting);
            std::memcpy(request.szText, minister->clHead.szGreeting, sizeof request.szText);
            request.siValue2 = minister->siValue;
            request.siWarDate = 0;
            request.siWarCount = static_cast<SI16>(minister->uiSetCount);
            request.siStrength = minister->siWarStrength;
            request.siValue3 = minister->siRate;
            World().SendDBLink(0, &request, sizeof request);
        }
        uiStartedBySchedule = 0;
    }
}

// Tells the room's connected fighters the state, the time left in milliseconds, the living
// monsters and the five best scorers. Places without a scorer stay zero from the initialisation.
void cltBlackWarReformManager::SendRoomInfo(SI32 state, SI32 n) {
    if (n < 0 || n >= kBlackWarRooms) return;
    const sBlackWarRoom& room = clRoom[n];
    sMsgBlackArmyState info{};
    info.siState = static_cast<SI16>(state);
    info.siTimeLeft = static_cast<SI32>(uiTimeLeft);
    info.siValue = room.siAliveUnits;
    // This is the room number 0 to 14, not the map's number.
    info.siMapIndex = n;
    SI32 top[5];
    TopFive(n, top);
    for (SI32 i = 0; i < 5; ++i) {
        if (!World().IsValid(top[i])) continue;
        CopyName(info.szName[i], sizeof info.szName[i], World().Name(top[i]));
        info.siPoints[i] = World().RoomPoints(top[i]);
    }
    for (SI32 f = 0; f < room.siFighterCount; ++f) {
        const SI32 id = World().CharIdOfPerson(room.clFighter[f].clPerson.siPersonID);
        if (!World().IsConnected(id) || World().RoomOf(id) != n) continue;
        SendBody(id, GAMEMSG_RESPONSE_BLACKARMY_STATE, info);
        // State 1 is sent by Start; it also brings each fighter who is not busy the start response
        // with the room's exit gate.
        if (state == 1 && !World().IsBusy(id)) World().ServerResponse(id, kStartCode, room.siExitGate, 0);
    }
}

// ---- the last war's ranking ----

void cltBlackWarReformManager::StoreRank(cltBlackWarRecordTable& table, const sBlackWarRank& record) {
    if (record.siRoom < 0 || record.siRoom >= kBlackWarRooms) return;
    table.clRank[record.siRoom] = record;
    const SI32 id = World().CharIdOfPerson(record.clEntry[0].siPersonID);
    if (World().IsValid(id)) World().SetHeroMark(id, true);
}

bool cltBlackWarReformManager::FindHero(const cltBlackWarRecordTable& table, SI32 personId) {
    // Needed because a lost room's record has person -1 in first place, which an id of -1 would
    // otherwise match.
    if (personId <= 0) return false;
    for (const sBlackWarRank& rank : table.clRank)
        if (rank.clEntry[0].siPersonID == personId) return true;
    return false;
}

// ---- the client ----

void cltBlackWarReformManager::ShowResult(SI32 state) {
    switch (state) {
        case 1:
            clPicture.Show(0);
            World().PlaySound("SOUND_EFFECT_WARBREAK");
            World().PlayMapMusic(0);
            return;
        case 2:
            clPicture.Show(1);
            World().PlaySound("SOUND_EFFECT_WARWIN");
            World().PlayMapMusic(World().PlayerMap());
            return;
        case 3:
            clPicture.Show(2);
            World().PlaySound("SOUND_EFFECT_WARLOSE");
            World().PlayMapMusic(World().PlayerMap());
            return;
        default: clPicture.Show(clPicture.GetFrame()); return;
    }
}

void cltBlackWarReformManager::DrawResult(SI32 x, SI32 y) { clPicture.Draw(x, y); }
