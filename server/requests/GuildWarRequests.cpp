/*
 * Answers the guild war and guild dungeon requests, plus one event request. A war is arranged in
 * two steps: the home guild's master applies, which leaves a pending offer and shows it to the
 * other master, and only that master's consent turns the offer into a reservation. The lists are
 * built straight from the guild, reservation and dungeon records in memory into zeroed fixed-size
 * bodies, so unused rows stay zero. A dungeon application is only checked here and then passed to
 * the database. Most refusals return without an answer.
 */
#include "server/requests/GuildWarRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg2900GuildWarRequests.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "server/core/ServerApi.h"
#include "server/requests/GuildRequests.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

// Both guilds need at least this level before an invitation goes out.
constexpr SI32 kWarMinLevel = 4;
// A level gap of this size or more rules out a recommended opponent, unless both guilds have the
// same dungeon map.
constexpr SI32 kRecommendLevelGap = 3;
constexpr SI32 kEventGuild = 21;
constexpr SI32 kEventAnswer = 2;
// A mask of service areas; in either one the dungeon status shows its amounts at the lower rate.
constexpr UI32 kLowRateAreas = ConstServiceArea_QZTChina | ConstServiceArea_Europe;

// Room and slot numbers arrive in the client's message, so a handler tests them before they select
// a reservation unit.
bool IsRoom(SI32 room) { return room >= 0 && room < GUILDWAR_FIELD_NUM; }
bool IsSlot(SI32 slot) { return slot >= 0 && slot < GUILDWAR_SLOT_NUM; }

cltGuildManager* Guilds(cltServer* s) { return MainManager<cltGuildManager>(s); }

// The character of an online person; null when he is not logged in.
cltCharServer* OnlineChar(cltServer* s, SI32 personId) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    // The id 0 stands for nobody here, so a person id of 0 or less never reaches the lookup.
    const SI32 id = chars && personId > 0 ? chars->CharIdFromPersonId(personId) : 0;
    return id > 0 ? GetRequestSender(s, id) : nullptr;
}

// The master is found by matching person ids in the member list. The test for an id above 0 keeps
// empty member entries from matching a guild whose master id is 0. The result points into the
// guild record, so it is good only as long as that record is.
const char* MasterName(const cltGuild& g) {
    for (const sGuildMember& m : g.clMember)
        if (m.siPersonID > 0 && m.siPersonID == g.siMasterPersonID) return m.szName;
    return "";
}

// Reads the first four bytes of uiValue64 as a signed number. The copy through memcpy avoids a
// cast that would break the aliasing and alignment rules.
SI32 DungeonValue(const cltGuild& g) {
    SI32 v;
    std::memcpy(&v, g.uiValue64, sizeof v);
    return v;
}

void Answer(cltCharServer& c, UI16 type, const void* body, size_t size) {
    cltMsg answer(type, static_cast<UI32>(size), body);
    c.SendNetMsg(answer);
}

// Writes a value at a byte offset that need not be aligned for its type. The type of the argument
// decides how many bytes are written, so a column with a step of 4 needs a 4 byte value. The
// caller keeps the offset inside the buffer.
template <class T>
void PutAt(UI8* out, size_t at, const T& value) {
    std::memcpy(out + at, &value, sizeof value);
}

cltCharServer* Sender(cltServer* s, SI32 senderId) { return PassRequestTests(s, senderId, {}); }

// Passes only grade 1, so a second master gets null just as a plain member does. Handlers that use
// it need no further grade test.
cltCharServer* GuildMaster(cltServer* s, SI32 senderId) {
    cltCharServer* c = Sender(s, senderId);
    return c && SenderGuildGrade(*c) == GUILD_GRADE_MASTER ? c : nullptr;
}

void DoMsg_GAMEMSG_REQUEST_GUILDWAR_RESERVELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildWarReserveManager* wars = server->GetGuildWarReserve();
    const SI32 room = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !wars || !IsRoom(room)) return;
    UI8 out[kGuildWarReserveBody] = {};
    // Slots are half hours counted from midnight, and the list begins with the next one to start.
    // At 13:40 this gives 26 + 1 + 1 = 28, the slot of 14:00.
    const SI32 next = server->sTime.wHour * 2 + server->sTime.wMinute / 30 + 1;
    // The slot picks the unit while at counts the rows from 0, so the first row is the next slot
    // and not slot 0. The later in the day, the fewer rows are filled.
    for (SI32 slot = next, at = 0; slot < GUILDWAR_SLOT_NUM; ++slot, ++at)
        std::memcpy(out + at * kGuildWarReserveSize, wars->GetUnit(room, slot), kGuildWarReserveSize);
    Answer(*c, GAMEMSG_RESPONSE_GUILDWAR_RESERVELIST, out, sizeof out);
}

// Reserves nothing: it sends the master a zero followed by the value he asked with. The booking
// itself runs through the apply and consent handlers.
void DoMsg_GAMEMSG_REQUEST_GUILDWAR_RESERVE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GuildMaster(server, senderId);
    if (!c) return;
    const SI32 body[2] = {0, MsgValue<SI32>(msg, kPacketHeaderSize)};
    Answer(*c, GAMEMSG_RESPONSE_GUILDWAR_APPLY, body, sizeof body);
}

// First step of a war: checks both guilds and the slot, records the offer and shows it to the
// invited master. The slot is not reserved yet, so other invitations for it can be sent meanwhile.
void DoMsg_GAMEMSG_REQUEST_GUILDWAR_APPLY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GuildMaster(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    cltGuildWarReserveManager* wars = server->GetGuildWarReserve();
    const sGuildWarApplyRequest body = MsgValue<sGuildWarApplyRequest>(msg, kPacketHeaderSize);
    if (!c || !guilds || !wars || !server->uiGuildWarSwitch || !IsSlot(body.siSlot)) return;
    char awayName[kGuildWarNameSize + 1] = {};
    // The buffer is one byte longer than the name field, which leaves room for the end mark after
    // a name of full length.
    CopyBodyText(msg, offsetof(sGuildWarApplyRequest, szEnemyName), kGuildWarNameSize, awayName, sizeof awayName);
    const cltGuild* home = SenderGuild(server, *c);
    const cltGuild* away = guilds->FindGuildByName(awayName);
    // An unknown guild name and the master's own guild both end the request here.
    if (!home || !away || home->siUnique == away->siUnique) return;
    if (home->siLevel < kWarMinLevel || away->siLevel < kWarMinLevel) return;
    cltCharServer* awayMaster = OnlineChar(server, away->siMasterPersonID);
    // The invitation is a message to a logged-in character, so a guild whose master is offline
    // cannot be invited.
    if (!awayMaster) return;
    if (wars->CheckReserve(body.siRoom, body.siSlot, home->siUnique, away->siUnique) != GUILDWAR_RESERVE_OK) return;
    sGuildWarApplication out{};
    out.siRoom = body.siRoom;
    out.siSlot = body.siSlot;
    out.siHomeGuild = home->siUnique;
    std::memcpy(out.szHomeName, home->szName, sizeof out.szHomeName);
    out.siAwayGuild = away->siUnique;
    // One byte less than the field is copied, and the zeroed struct supplies the end mark.
    std::memcpy(out.szAwayName, away->szName, sizeof out.szAwayName - 1);
    // The offer is stored under both masters' person ids, the kind and these four values. The
    // consent handler must pass the same values in the same order, home guild before away guild,
    // or it will not find the offer.
    PendingOffers(server).Offer(c->GetPersonID(), away->siMasterPersonID, kOfferGuildWar,
                                {body.siRoom, body.siSlot, home->siUnique, away->siUnique}, server->CurrentClock,
                                kGuildWarOfferMs);
    Answer(*awayMaster, GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO, &out, sizeof out);
}

// Second step of a war. The room, slot and guild ids come back from the client, so they count only
// when they match an offer recorded by the apply handler.
void DoMsg_GAMEMSG_REQUEST_GUILDWAR_CONSENT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GuildMaster(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    cltGuildWarReserveManager* wars = server->GetGuildWarReserve();
    const sGuildWarAnswerRequest body = MsgValue<sGuildWarAnswerRequest>(msg, kPacketHeaderSize);
    if (!c || !guilds || !wars || !IsSlot(body.siSlot) || !IsRoom(body.siRoom)) return;
    const cltGuild* home = guilds->GetGuild(body.siHomeGuild);
    const cltGuild* away = guilds->GetGuild(body.siAwayGuild);
    if (!home || !away || home->siMasterPersonID < 1) return;
    // only the invited guild's master answers, and only an invitation still waiting
    if (SenderGuild(server, *c) != away || away->siMasterPersonID != c->GetPersonID()) return;
    // The offer is taken before the yes or no is looked at, so a refusal goes through this step
    // too.
    if (!PendingOffers(server).Take(home->siMasterPersonID, c->GetPersonID(), kOfferGuildWar,
                                    {body.siRoom, body.siSlot, home->siUnique, away->siUnique}, server->CurrentClock))
        return;
    // Up to a minute may lie between invitation and answer, and another pair of guilds may have
    // booked the slot by then. The slot and both guilds are therefore tested again just before the
    // reservation.
    if (body.uiAccept == 0 || wars->IsTaken(body.siRoom, body.siSlot)) return;
    const SI32 check = wars->CheckReserve(body.siRoom, body.siSlot, home->siUnique, away->siUnique);
    if (check == GUILDWAR_RESERVE_FIRST_BUSY || check == GUILDWAR_RESERVE_SECOND_BUSY) return;
    wars->Reserve(body.siRoom, body.siSlot, home->siUnique, away->siUnique);
}

// Lists possible opponents in record order until the list is full, without sorting them by how
// well they fit. A sender without a guild gets no answer, while one without suitable opponents
// gets an empty list.
void DoMsg_GAMEMSG_REQUEST_GUILDWAR_RECOMMANDLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const cltGuild* own = c ? SenderGuild(server, *c) : nullptr;
    if (!own) return;
    UI8 out[kGuildRecommendListBody] = {};
    SI32 n = 0;
    for (SI32 i = 0; i < cltGuildManager::kGuilds && n < kGuildRecommends; ++i) {
        const cltGuild* g = guilds->Record(i);
        if (g->siUnique <= 0 || g->siUnique == own->siUnique) continue;
        const SI32 gap = g->siLevel > own->siLevel ? g->siLevel - own->siLevel : own->siLevel - g->siLevel;
        // For a guild of level 5, one of level 7 has a gap of 2 and passes. One of level 8 has a
        // gap of 3 and passes only with the same dungeon map.
        if (gap >= kRecommendLevelGap && g->siDungeonMap != own->siDungeonMap) continue;
        // Only guilds whose master is online are listed, because an invitation needs him logged
        // in.
        if (!OnlineChar(server, g->siMasterPersonID)) continue;
        std::memcpy(out + kGuildNameSize * n, g->szName, kGuildNameSize);
        std::memcpy(out + kGuildRecommendSecond + kGuildRecommendSecondSize * n, MasterName(*g), kGuildRecommendSecondSize);
        // The body is laid out in columns: all names, then the second texts, then the levels and
        // the member counts. Row n is found by adding n steps to the start of each column.
        PutAt(out, kGuildRecommendFirstValue + 4 * n, g->siLevel);
        PutAt(out, kGuildRecommendSecondValue + 4 * n, g->GetMemberCount());
        ++n;
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST, out, sizeof out);
}

// The guilds that applied for a dungeon map, in record order.
SI32 CountApplicants(cltGuildManager& guilds, SI32 map) {
    SI32 n = 0;
    // Records with a unique of 0 or less are empty and are skipped, so a leftover map in them
    // would not count.
    for (SI32 i = 0; i < cltGuildManager::kGuilds; ++i)
        if (guilds.Record(i)->siUnique > 0 && guilds.Record(i)->siDungeonMap == map) ++n;
    return n;
}

// Any sender who passes the request tests may see the applicants, guild member or not. The walk is
// in record order and stops when the rows are used up.
void DoMsg_GAMEMSG_REQUEST_GUILDDUNGEON_APPLYLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const SI32 map = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !guilds || map <= 0) return;
    UI8 out[kDungeonApplyListBody] = {};
    SI32 n = 0;
    for (SI32 i = 0; i < cltGuildManager::kGuilds && n < kDungeonApplicants; ++i) {
        const cltGuild* g = guilds->Record(i);
        if (g->siUnique <= 0 || g->siDungeonMap != map) continue;
        std::memcpy(out + kGuildNameSize * n, g->szName, kGuildNameSize);
        PutAt(out, kDungeonApplicantPoints + 4 * n, DungeonValue(*g));
        ++n;
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST, out, sizeof out);
}

void DoMsg_GAMEMSG_REQUEST_GUILDDUNGEON_APPLY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GuildMaster(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const SI32 map = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !guilds) return;
    const cltGuild* own = SenderGuild(server, *c);
    // A guild holds one dungeon map at a time, so a guild with a map already set is turned away
    // without an answer.
    if (own && own->siDungeonMap != 0) return;
    // A full map is the one refusal that is answered: the first four bytes stay 0 and the map
    // follows at offset 4. An accepted application gets no answer here, only the database request.
    if (CountApplicants(*guilds, map) >= kDungeonApplicants) {
        UI8 out[kGuildDungeonApplyBody] = {};
        PutAt(out, 4, map);
        Answer(*c, GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY, out, sizeof out);
        return;
    }
    sDBRequest_GuildDungeon_Apply request;
    request.clHead = {DBMSG_REQUEST_GUILDDUNGEON_APPLY, sizeof request};
    request.siGuildUnique = c->GetPersonInfo()->clBI.clGuild.siGuildUnique;
    request.siMap = map;
    request.siCharID = senderId;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILDDUNGEON_STATUS(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const cltGuildDungeonMgr* dungeons = server->GetGuildDungeon();
    if (!c || !guilds || !dungeons) return;
    // The amounts shown are a fraction of the stored ones, cut down to whole numbers. A stored
    // 1050 shows as 31 at 0.03 and as 0 at 0.0003.
    const double rate = server->IsWhereServiceArea(kLowRateAreas) ? 0.0003 : 0.03;
    UI8 out[kGuildDungeonListBody] = {};
    for (SI32 i = 0; i < kGuildDungeons; ++i) {
        const sGuildDungeonStatus& e = dungeons->Entry(i);
        PutAt(out, 4 * i, e.siMapIndex);
        // A dungeon without an owner keeps an empty name. The length is capped at one less than
        // the field, so the zeroed buffer always ends the text.
        if (e.siGuildUnique > 0)
            std::memcpy(out + kGuildDungeonName + kGuildNameSize * i, guilds->GetGuildName(e.siGuildUnique),
                        strnlen(guilds->GetGuildName(e.siGuildUnique), kGuildNameSize - 1));
        PutAt(out, kGuildDungeonValue + 4 * i, static_cast<SI32>(e.siExp * rate));
        // Money is a 64-bit column with a step of 8, unlike the 4 byte columns before it.
        PutAt(out, kGuildDungeonMoney + 8 * i, static_cast<SI64>(static_cast<double>(e.siMoney) * rate));
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILDDUNGEON_LIST, out, sizeof out);
}

// The event's period holds nothing in this system; outside it the answer says so.
bool InEventPeriod(const platform::SYSTEMTIME& t) {
    if (t.wYear == 2007 && t.wMonth == 9 && t.wDay >= 4 && t.wDay <= 30) return true;
    return t.wMonth == 10 && t.wDay >= 1 && t.wDay <= 3;
}

void DoMsg_GAMEMSG_REQUEST_EVENT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    // Another event number gets no answer, and neither does a request inside the period.
    if (!c || MsgValue<SI32>(msg, kPacketHeaderSize) != kEventGuild || InEventPeriod(server->sTime)) return;
    const SI32 result = kEventAnswer;
    Answer(*c, GAMEMSG_RESPONSE_KINDBLOOM_DONATE, &result, sizeof result);
}

// Builds a row from the packet type, the handler's name as text, its address and the body size, so
// the text and the function cannot drift apart.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
// The packet type decides which handler runs, and the two names often differ. GUILDDUNGEON_STATUS
// goes to the applicant list, GUILDDUNGEON_LIST to the dungeon status, and KINDBLOOM_DONATE to the
// event handler. The size covers the fields a handler reads after the packet header, so it must
// grow when a handler reads more.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_GUILDWAR_RESERVELIST, GUILDWAR_RESERVELIST, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GUILDWAR_RESERVE, GUILDWAR_RESERVE, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GUILDWAR_APPLY, GUILDWAR_APPLY, 8 + kGuildWarNameSize),
    ROW(GAMEMSG_REQUEST_GUILDWAR_ANSWER, GUILDWAR_CONSENT, offsetof(sGuildWarAnswerRequest, siAwayGuild) + sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GUILDWAR_RECOMMANDLIST, GUILDWAR_RECOMMANDLIST, 0),
    ROW(GAMEMSG_REQUEST_GUILDDUNGEON_STATUS, GUILDDUNGEON_APPLYLIST, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GUILDDUNGEON_APPLY, GUILDDUNGEON_APPLY, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GUILDDUNGEON_LIST, GUILDDUNGEON_STATUS, 0),
    ROW(GAMEMSG_REQUEST_KINDBLOOM_DONATE, EVENT, sizeof(SI32)),
};
#undef ROW

}  // namespace

ServerRequestRows GuildWarRequestRows() { return kRows; }
