/*
 * Guild requests arrive through the row table at the end, and each handler first passes its sender
 * through the common request tests. It then checks the sender's own membership record, the guild
 * record and, where needed, the village and its guild hall. Requests that would change a guild are
 * only forwarded to the database manager, so no guild record is altered here; the guild list,
 * guild info, member list and hall village requests are answered directly from memory. A request
 * that fails a check is dropped without an answer.
 */
#include "server/requests/GuildRequests.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTimeUtil.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildHouseRequests.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// This one number serves both as the structure asked for in a village and as the rank whose holder
// is the hall's chief.
constexpr SI32 kGuildHallRank = 17;
constexpr SI32 kFoundingMinLevel = 40;
constexpr UI8 kGradeMember = 2;
constexpr UI8 kGradeApplicant = 3;
// These two are values of the guild record's uiStatus, which tells the stage of its hall. The
// uiStatus of a person's guild record is something else: it holds his grade.
constexpr UI8 kHallFounding = 0;
constexpr UI8 kHallMoving = 2;
constexpr SI64 kFoundingFee = 1000000;
// Hall rates are in thousandths, so 10 means one percent.
constexpr SI32 kLowestHallRate = 10;
constexpr SI32 kHallFeeMoneyKind = 1;
constexpr SI32 kStatusValues = 8;
constexpr SI32 kClaimAbsentDays = 30;
// Byte offset, within the list request's body, of the value that is sent back unchanged in the
// answer.
constexpr SI32 kGuildListValueAt = 4;

bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }

cltGuildManager* Guilds(cltServer* s) { return MainManager<cltGuildManager>(s); }

// Gives the sender's own guild record inside his person info, by reference and not as a copy. The
// cast only lets callers with a const character reach it; the handlers here read it and do not
// write to it.
sPersonGuildInfo& Membership(const cltCharServer& c) {
    return const_cast<cltCharServer&>(c).GetPersonInfo()->clBI.clGuild;
}

// The range test comes before the lookup, so the village manager is not asked for a number outside
// 1 to 99.
bool VillageExists(cltServer* s, SI32 v) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    return IsVillage(v) && villages && villages->GetVillage(v);
}

// VillageExists has already proved that the village manager is there, which is why the second
// lookup is used without a null test. Keep that order.
bool HasGuildHall(cltServer* s, SI32 v) {
    return VillageExists(s, v) && MainManager<cltVillageManager>(s)->IsStructureBuilt(v, kGuildHallRank);
}

// The person id must be positive, so an id of 0 cannot match a post whose holder is also 0.
bool HoldsHallChief(cltServer* s, SI32 personId, SI32 village) {
    const cltRankManager* ranks = MainManager<cltRankManager>(s);
    const sRankInfo* info = ranks ? ranks->GetRank(kGuildHallRank, village) : nullptr;
    return info && personId > 0 && info->clPerson.siPersonID == personId;
}

// The fee rule of a village's guild hall unit; false when the guild manager has none there.
bool HallFeeRate(cltServer* s, SI32 village, SI32* rate) {
    // The rate is written only on success; on false the caller's variable keeps its old value.
    cltGuildManager* guilds = Guilds(s);
    cltStrInfo* unit = guilds && IsVillage(village) ? guilds->GetStrUnit(village) : nullptr;
    if (!unit) return false;
    cltFee fee;
    // The unit keeps its kind-specific part as raw bytes, so the fee is copied out into a real
    // object instead of being read through a cast pointer.
    std::memcpy(static_cast<void*>(&fee), unit->uiKindPart.uiBytes, sizeof fee);
    *rate = fee.GetFeeRate();
    return true;
}

// Empty member entries carry person id 0, so a search for 0 would find a free entry and take it
// for a member. The test at the top prevents that.
const sGuildMember* FindMember(const cltGuild& g, SI32 personId) {
    if (personId <= 0) return nullptr;
    for (const sGuildMember& m : g.clMember)
        if (m.siPersonID == personId) return &m;
    return nullptr;
}

// As with members, an id of 0 or less is refused first, because 0 marks a free applicant entry.
bool IsApplicant(const cltGuild& g, SI32 personId) {
    if (personId <= 0) return false;
    for (const sGuildApplicant& a : g.clApplicant)
        if (a.siPersonID == personId) return true;
    return false;
}

bool HasFreeApplicantEntry(const cltGuild& g) {
    for (const sGuildApplicant& a : g.clApplicant)
        if (a.siPersonID == 0) return true;
    return false;
}

// The sender of a guild request with his guild record; both null when a test fails.
struct sGuildSender {
    cltCharServer* pclChar = nullptr;
    cltGuild* pclGuild = nullptr;
    UI8 uiGrade = 0;
    explicit operator bool() const { return pclChar && pclGuild; }
};

cltCharServer* Sender(cltServer* s, SI32 senderId) { return PassRequestTests(s, senderId, {}); }

// The sender with the guild whose unique he holds, when his grade is one of the two given.
sGuildSender GuildOfficer(cltServer* s, SI32 senderId, UI8 grade1, UI8 grade2 = GUILD_GRADE_MASTER) {
    sGuildSender out;
    cltCharServer* c = Sender(s, senderId);
    if (!c) return out;
    const UI8 grade = SenderGuildGrade(*c);
    if (grade != grade1 && grade != grade2) return out;
    cltGuild* g = SenderGuild(s, *c);
    if (!g) return out;
    return {c, g, grade};
}

// The confirmed member whose grade is the master's.
cltCharServer* ConfirmedMaster(cltServer* s, SI32 senderId) {
    cltCharServer* c = Sender(s, senderId);
    return c && Membership(*c).IsMember() && SenderGuildGrade(*c) == GUILD_GRADE_MASTER ? c : nullptr;
}


// Copies the body out of the message from just behind the packet header, so handlers work on a
// value of their own and not on the receive buffer.
template <class Body>
Body ReadBody(const UI8* msg) {
    return MsgValue<Body>(msg, kPacketHeaderSize);
}

void Answer(cltCharServer& c, UI16 type, const void* body, size_t size) {
    cltMsg answer(type, static_cast<UI32>(size), body);
    c.SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_CREATEGUILD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const sGuildCreateRequest body = ReadBody<sGuildCreateRequest>(msg);
    if (!c || !HasGuildHall(server, body.siVillageUnique)) return;
    // Any guild unique in the record blocks founding, whether the membership is confirmed or not.
    // Level 40 itself is enough; 39 is refused.
    if (c->GetLevel() < kFoundingMinLevel || Membership(*c).siGuildUnique != 0) return;
    sDBRequest_Guild_CreateGuild request;
    request.clAsker = {{DBMSG_REQUEST_GUILD_CREATEGUILD, sizeof request}, c->GetPersonID(), senderId};
    request.siVillage = body.siVillageUnique;
    CopyBodyText(msg, offsetof(sGuildCreateRequest, szName), sizeof body.szName, request.szName, sizeof request.szName);
    request.uiDate = server->clDate.GetWord();
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_REGISTERHALL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const sGuildVillageRequest body = ReadBody<sGuildVillageRequest>(msg);
    if (!c || !HasGuildHall(server, body.siVillageUnique)) return;
    const cltGuild* g = SenderGuild(server, *c);
    // The guild must be the sender's own as well as the one named in the message, and still at the
    // founding stage. A guild that is moving its hall goes through the change of village instead.
    if (!g || g->siUnique != body.siGuildUnique || g->uiStatus != kHallFounding) return;
    const sDBRequest_Guild_RegisterHall request(c->GetPersonID(), senderId, body.siGuildUnique, body.siVillageUnique, 0);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_JOINGUILD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    if (!c || !guilds || Membership(*c).siGuildUnique != 0) return;
    const cltGuild* g = guilds->GetGuild(ReadBody<sGuildUniqueRequest>(msg).siGuildUnique);
    // A guild with no free applicant entry is refused here, before the database is troubled.
    if (!g || !HasFreeApplicantEntry(*g)) return;
    sDBRequest_Guild_JoinGuild request;
    request.clAsker = {{DBMSG_REQUEST_GUILD_JOINGUILD, sizeof request}, c->GetPersonID(), senderId};
    // The request carries a copy of the guild record as it stands now, filling the whole uiGuild
    // field.
    std::memcpy(request.uiGuild, g, sizeof request.uiGuild);
    SendDBRequest(server, 0, &request);
}

// One request serves both ways: a nonzero siAdmit takes an applicant in, zero turns an applicant
// away or removes a member. Master and deputy may both send it, provided the village in the
// sender's own record has a guild hall.
void DoMsg_GAMEMSG_REQUEST_GUILD_CONFIRMJOIN(cltServer* server, const UI8* msg, SI32 senderId) {
    const sGuildSender s = GuildOfficer(server, senderId, GUILD_GRADE_MASTER, GUILD_GRADE_DEPUTY);
    if (!s || !HasGuildHall(server, Membership(*s.pclChar).siVillageUnique)) return;
    const sGuildConfirmMemberRequest body = ReadBody<sGuildConfirmMemberRequest>(msg);
    const cltGuild& g = *s.pclGuild;
    if (body.siAdmit != 0) {
        if (!IsApplicant(g, body.siPersonId)) return;
        // The limit counts the members already in, so with 30 of 30 places taken the applicant is
        // refused, and with 29 he passes.
        if (g.GetMaxMemberCount() <= g.GetMemberCount()) return;
    } else {
        const sGuildMember* member = FindMember(g, body.siPersonId);
        if (!member && !IsApplicant(g, body.siPersonId)) return;
        // nobody removes the master, his second master least of all
        if (body.siPersonId == g.siMasterPersonID || (member && member->uiGrade == GUILD_GRADE_MASTER)) return;
    }
    const sDBRequest_Guild_ConfirmJoin request(s.pclChar->GetPersonID(), senderId, body.siAdmit == 1 ? 1 : 0,
                                               body.siPersonId);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_LEAVEGUILD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 guild = ReadBody<sGuildUniqueRequest>(msg).siGuildUnique;
    // The positive test matters because a person without a guild holds 0, which would otherwise
    // equal a 0 in the message. A master cannot leave this way.
    if (!c || guild <= 0 || Membership(*c).siGuildUnique != guild || SenderGuildGrade(*c) == GUILD_GRADE_MASTER) return;
    sDBRequest_Guild_LeaveGuild request;
    request.clHead = {DBMSG_REQUEST_GUILD_LEAVEGUILD, sizeof request};
    request.siPersonID = c->GetPersonID();
    request.siGuildUnique = guild;
    SendDBRequest(server, 0, &request);
}

// The village left behind must still exist and the new one must have a guild hall. Both go into
// the request, the old one taken from the sender's record and not from the message.
void DoMsg_GAMEMSG_REQUEST_GUILD_CHANGEVILLAGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const sGuildVillageRequest body = ReadBody<sGuildVillageRequest>(msg);
    if (!c || body.siGuildUnique <= 0) return;
    const sPersonGuildInfo& info = Membership(*c);
    // Here uiStatus is the grade and uiGrade the mark that must be 1, so the names read the wrong
    // way round.
    if (info.siGuildUnique != body.siGuildUnique || info.uiStatus != GUILD_GRADE_MASTER || info.uiGrade != 1) return;
    if (!VillageExists(server, info.siVillageUnique) || !HasGuildHall(server, body.siVillageUnique)) return;
    const sDBRequest_Guild_ChangeVillage request(c->GetPersonID(), senderId, body.siGuildUnique, body.siVillageUnique,
                                                 info.siVillageUnique);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_GUILDLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const sGuildListRequest body = ReadBody<sGuildListRequest>(msg);
    if (!c || !guilds || !VillageExists(server, body.siVillageUnique)) return;
    const cltGuildDungeonMgr* dungeons = server->GetGuildDungeon();
    // The answer is a set of parallel arrays, one per value, and guild n fills place n in each of
    // them. Starting from zeros leaves the unused places empty.
    UI8 out[kGuildListBody] = {};
    SI32 n = 0;
    for (SI32 i = 0; i < cltGuildManager::kGuilds && n < kGuildListCount; ++i) {
        const cltGuild* g = guilds->Record(i);
        if (g->siUnique == 0) continue;
        // A guild is listed when either of its two village values matches, so it can show up under
        // two different villages.
        if (g->siVillageUnique != body.siVillageUnique && g->siValue24 != body.siVillageUnique) continue;
        const SI16 level = static_cast<SI16>(g->siLevel);
        const SI16 members = static_cast<SI16>(g->GetMemberCount());
        const sGuildMember* master = FindMember(*g, g->siMasterPersonID);
        const SI32 dungeon = dungeons ? dungeons->GetMapOfGuild(g->siUnique) : 0;
        std::memcpy(out + kGuildListUnique + 4 * n, &g->siUnique, 4);
        std::memcpy(out + kGuildListFirst + 2 * n, &level, 2);
        std::memcpy(out + kGuildListSecond + 2 * n, &members, 2);
        std::memcpy(out + kGuildListName + kGuildNameSize * n, g->szName, kGuildNameSize);
        // When the master has no member entry, his name stays all zeros.
        if (master) std::memcpy(out + kGuildListMaster + kGuildListMasterSize * n, master->szName, kGuildListMasterSize);
        out[kGuildListByte + n] = g->uiStatus;
        std::memcpy(out + kGuildListVillage + 4 * n, &g->siVillageUnique, 4);
        std::memcpy(out + kGuildListFourth + 4 * n, &g->siValue24, 4);
        std::memcpy(out + kGuildListMap + 4 * n, &dungeon, 4);
        // The place advances only for a guild that was listed, so skipped records leave no gaps.
        // The loop ends once kGuildListCount places are full, and later matches are left out.
        ++n;
    }
    const SI32 value = MsgValue<SI32>(msg, kPacketHeaderSize + kGuildListValueAt);
    std::memcpy(out + kGuildListTarget, &value, sizeof value);
    Answer(*c, GAMEMSG_RESPONSE_GUILD_LIST, out, sizeof out);
}

// The answer has the same size either way: a found flag, then a guild record. For an unknown guild
// the flag stays 0 and the record is a freshly initialised one.
void DoMsg_GAMEMSG_REQUEST_GUILD_GETGUILDINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const SI32 unique = ReadBody<sGuildUniqueRequest>(msg).siGuildUnique;
    if (!c || !guilds || unique <= 0) return;
    UI8 out[kGuildAnswerRecord + kGuildRecordSize] = {};
    if (const cltGuild* g = guilds->GetGuild(unique)) {
        const SI32 found = 1;
        std::memcpy(out, &found, sizeof found);
        std::memcpy(out + kGuildAnswerRecord, g, kGuildRecordSize);
    } else {
        cltGuild cleared;
        cleared.Init();
        std::memcpy(out + kGuildAnswerRecord, &cleared, kGuildRecordSize);
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILD_MYGUILD, out, sizeof out);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_CONFIRMHALL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    const sGuildConfirmRegisterRequest body = ReadBody<sGuildConfirmRegisterRequest>(msg);
    const cltGuild* g = c && guilds ? guilds->GetGuild(body.siGuildUnique) : nullptr;
    if (!g) return;
    const SI32 here = RequestSenderVillage(server, *c);
    // The right to decide comes from the post in the village where the sender is now, not from any
    // guild grade.
    if (!HoldsHallChief(server, c->GetPersonID(), here)) return;
    SI64 foundingFee = 0;
    SI32 hallVillage = 0;
    // A founding guild pays the founding fee and takes the rate of the village in its record. A
    // moving guild pays no founding fee and takes the rate of the sender's village. At any other
    // stage there is nothing to confirm.
    if (g->uiStatus == kHallFounding) {
        hallVillage = g->siVillageUnique;
        foundingFee = kFoundingFee;
    } else if (g->uiStatus == kHallMoving) {
        hallVillage = here;
    } else {
        return;
    }
    SI32 rate = 0;
    if (!HallFeeRate(server, hallVillage, &rate)) return;
    // A rate below the lowest, such as an unset 0, is raised to 10 so that the hall fee is not
    // nothing.
    if (rate < kLowestHallRate) rate = kLowestHallRate;
    sDBRequest_Guild_ConfirmHall request;
    request.clAsker = {{DBMSG_REQUEST_GUILD_CONFIRMHALL, sizeof request}, c->GetPersonID(), senderId};
    request.siGuildUnique = g->siUnique;
    request.uiDecision = body.uiAccept;
    request.siFoundingFee = foundingFee;
    // Multiplying before dividing keeps the thousandths: a rate of 10 gives 1000000 * 10 / 1000 =
    // 10000, and a rate of 100 gives 100000. The base is the same for founding and moving.
    request.siHallFee = kFoundingFee * rate / 1000;
    request.uiDate = server->clDate.GetWord();
    SendDBRequest(server, 0, &request);
    server->AddMoneyCount(kHallFeeMoneyKind, request.siHallFee);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_SETSECONDMASTER(cltServer* server, const UI8* msg, SI32 senderId) {
    const sGuildSender s = GuildOfficer(server, senderId, GUILD_GRADE_MASTER);
    if (!s) return;
    const sGuildSetSubMasterRequest body = ReadBody<sGuildSetSubMasterRequest>(msg);
    const bool appoint = body.uiAppoint != 0;
    // A guild has one deputy at a time, so the old one must be dismissed before another is
    // appointed.
    if (appoint && s.pclGuild->HasDeputy()) return;
    const sGuildMember* member = FindMember(*s.pclGuild, body.siPersonId);
    // An appointment needs a plain member, a dismissal needs the present deputy. Applicants and
    // the master fit neither case.
    if (!member || member->uiGrade != (appoint ? kGradeMember : GUILD_GRADE_DEPUTY)) return;
    const sDBRequest_Guild_SetSecondMaster request(s.pclChar->GetPersonID(), senderId, body.siPersonId, body.uiAppoint);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_GIVEMONEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI64 amount = ReadBody<sGuildGiveMoneyRequest>(msg).siAmount;
    // The sign is tested first because a negative amount would pass the comparison with the
    // sender's money below. Giving away exactly all he has is allowed.
    if (!c || amount <= 0) return;
    const cltGuild* g = SenderGuild(server, *c);
    if (!g || !FindMember(*g, c->GetPersonID()) || amount > c->GetPersonInfo()->clIP.siMoney) return;
    sDBRequest_Guild_ChangeGuildMoney request;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_GUILD_CHANGEGUILDMONEY;
    request.siGuildUnique = g->siUnique;
    request.siPersonID = c->GetPersonID();
    request.siCharID = senderId;
    request.siAmount = amount;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_SETHALLFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const sGuildSetFeeRequest body = ReadBody<sGuildSetFeeRequest>(msg);
    if (!c || body.siVillageUnique <= 0 || body.siVillageUnique != RequestSenderVillage(server, *c)) return;
    // The client sends whole percents from 1 to 10 and the request carries them times ten, so 3
    // becomes 30 thousandths. The smallest choice therefore equals kLowestHallRate.
    if (!HoldsHallChief(server, c->GetPersonID(), body.siVillageUnique) || body.siRate < 1 || body.siRate > 10) return;
    const sDBRequest_Guild_SetHallFee request(c->GetPersonID(), senderId, body.siVillageUnique, body.siRate * 10);
    SendDBRequest(server, 0, &request);
}

// Spreads the guild's level over eight values and works only while the country switch is off. For
// a level 5 guild, 3 and 2 with six zeros pass, while 3 and 1 are refused because the sum must
// match exactly.
void DoMsg_GAMEMSG_REQUEST_GUILD_SETSTATUS(cltServer* server, const UI8* msg, SI32 senderId) {
    const sGuildSender s = GuildOfficer(server, senderId, GUILD_GRADE_MASTER);
    if (!s || server->IsCountrySwitch(Switch_GuildstatusBugFix)) return;
    sDBRequest_Guild_SetStatus request;
    // The sum is 64 bits wide because eight large 32-bit values could overflow a narrower one and
    // come round to the level.
    SI64 sum = 0;
    for (SI32 i = 0; i < kStatusValues; ++i) {
        request.siStatus[i] = MsgValue<SI32>(msg, kPacketHeaderSize + 4 * i);
        // a negative value would let another one pass the level
        if (request.siStatus[i] < 0) return;
        sum += request.siStatus[i];
    }
    if (sum != s.pclGuild->siLevel) return;
    request.clAsker = {{DBMSG_REQUEST_GUILD_SETSTATUS, sizeof request}, s.pclChar->GetPersonID(), senderId};
    request.siGuildUnique = s.pclGuild->siUnique;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_SETMARK(cltServer* server, const UI8* msg, SI32 senderId) {
    const SI32 mark = ReadBody<sGuildValueRequest>(msg).siValue;
    // A mark of 0 or less ends the request before the sender is even looked up.
    cltCharServer* c = mark > 0 ? ConfirmedMaster(server, senderId) : nullptr;
    if (!c) return;
    const sDBRequest_Guild_SetMark request(c->GetPersonID(), c->GetCharUnique(), Membership(*c).siGuildUnique, mark);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_CHANGENAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ConfirmedMaster(server, senderId);
    sDBRequest_Guild_ChangeName request;
    // A name that copies to nothing stops the request, so a guild cannot be renamed to an empty
    // text.
    if (!c || CopyBodyText(msg, 0, sizeof(sGuildChangeNameRequest), request.szName, sizeof request.szName) == 0) return;
    request.clAsker = {{DBMSG_REQUEST_GUILD_CHANGENAME, sizeof request}, c->GetPersonID(), c->GetCharUnique()};
    request.siGuildUnique = Membership(*c).siGuildUnique;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_CHANGEMASTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = ConfirmedMaster(server, senderId);
    if (!c) return;
    // The guild comes from the sender's own record, so a master can name a successor for no guild
    // but his own.
    const sDBRequest_Guild_ChangeMaster request(c->GetPersonID(), c->GetCharUnique(), Membership(*c).siGuildUnique,
                                                ReadBody<sGuildValueRequest>(msg).siValue);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_MEMBERLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    const sPersonGuildInfo& info = Membership(*c);
    // Applicants already carry the guild's unique, so the grade has to be tested as well to keep
    // the list to members.
    if (info.siGuildUnique <= 0 || info.uiGrade == 0 || info.uiStatus == kGradeApplicant) return;
    const cltGuild* g = SenderGuild(server, *c);
    const cltCharManager* chars = MainManager<cltCharManager>(server);
    if (!g) return;
    UI8 out[kGuildMemberListBody] = {};
    SI32 n = 0;
    for (const sGuildMember& m : g->clMember) {
        // The asker is left out of his own list, and free entries are skipped.
        if (m.siPersonID == 0 || m.siPersonID == c->GetPersonID()) continue;
        // Without a character manager the id is 0, and the next line then stops before using the
        // null pointer. Such members are shown as offline on map 0.
        const SI32 id = chars ? chars->CharIdFromPersonId(m.siPersonID) : 0;
        const cltCharCommon* online = id > 0 && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
        const SI32 map = online ? online->GetMapIndex() : 0;
        std::memcpy(out + 4 * n, &m.siPersonID, 4);
        std::memcpy(out + kGuildMemberName + kGuildMemberNameSize * n, m.szName, kGuildMemberNameSize);
        std::memcpy(out + kGuildMemberMap + 4 * n, &map, 4);
        out[kGuildMemberConnected + n] = online ? 1 : 0;
        ++n;
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILD_MEMBERLIST, out, sizeof out);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_HALLVILLAGES(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltGuildManager* guilds = Guilds(server);
    if (!c) return;
    UI8 out[kGuildVillageSlots] = {};
    // The place in the answer is the village number itself, starting at 0. A village is marked 1
    // only when it exists, the guild manager has a hall unit for it and the hall is built.
    for (SI32 v = 0; v < kGuildVillageSlots; ++v) {
        const cltVillageManager* villages = MainManager<cltVillageManager>(server);
        const bool has = villages && villages->GetVillage(v) && guilds && guilds->GetStrUnit(v) &&
                         villages->IsStructureBuilt(v, kGuildHallRank);
        out[v] = has ? 1 : 0;
    }
    Answer(*c, GAMEMSG_RESPONSE_GUILD_VILLAGELIST, out, sizeof out);
}

void DoMsg_GAMEMSG_REQUEST_GUILD_CLAIMMASTER(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c || !server->IsCountrySwitch(Switch_Guild_GuildMaster_Change)) return;
    const sPersonGuildInfo& info = Membership(*c);
    // Only a confirmed member who is not already master may claim the post.
    if (!info.IsMember() || info.uiStatus == GUILD_GRADE_MASTER) return;
    sDBRequest_Guild_ClaimMaster request;
    request.clAsker = {{DBMSG_REQUEST_GUILD_CLAIMMASTER, sizeof request}, c->GetPersonID(), c->GetCharUnique()};
    request.siGuildUnique = info.siGuildUnique;
    // The request carries the time 30 days before the server's clock: on 31 March that is 1 March.
    // If the date cannot be worked out, nothing is sent.
    if (!SubDaysFromTime(&server->sTime, kClaimAbsentDays, &request.clSince)) return;
    SendDBRequest(server, 0, &request);
}

// The name is used twice, for the text and for the handler, so it must match the function's ending
// exactly. The message constant is given separately because it often differs, as with GUILD_LIST
// and GUILD_GUILDLIST.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_GUILD_CREATE, GUILD_CREATEGUILD, sizeof(SI32) + kGuildCreateNameMax + 1),
    ROW(GAMEMSG_REQUEST_GUILD_REGISTER, GUILD_REGISTERHALL, sizeof(sGuildVillageRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_JOIN, GUILD_JOINGUILD, sizeof(sGuildUniqueRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, GUILD_CONFIRMJOIN, sizeof(sGuildConfirmMemberRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_LEAVE, GUILD_LEAVEGUILD, sizeof(sGuildUniqueRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_MOVEVILLAGE, GUILD_CHANGEVILLAGE, sizeof(sGuildVillageRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_LIST, GUILD_GUILDLIST, sizeof(sGuildListRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_MYGUILD, GUILD_GETGUILDINFO, sizeof(sGuildUniqueRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER, GUILD_CONFIRMHALL, sizeof(SI32) + 1),
    ROW(GAMEMSG_REQUEST_GUILD_SETSUBMASTER, GUILD_SETSECONDMASTER, sizeof(SI32) + 1),
    ROW(GAMEMSG_REQUEST_GUILD_GIVEMONEY, GUILD_GIVEMONEY, sizeof(sGuildGiveMoneyRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_SETFEE, GUILD_SETHALLFEE, sizeof(sGuildSetFeeRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_SETSTATUS, GUILD_SETSTATUS, sizeof(SI32) * kStatusValues),
    ROW(GAMEMSG_REQUEST_GUILD_CHANGEMARK, GUILD_SETMARK, sizeof(sGuildValueRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_CHANGENAME, GUILD_CHANGENAME, 1),
    ROW(GAMEMSG_REQUEST_GUILD_CHANGEMASTER, GUILD_CHANGEMASTER, sizeof(sGuildValueRequest)),
    ROW(GAMEMSG_REQUEST_GUILD_MEMBERLIST, GUILD_MEMBERLIST, 0),
    ROW(GAMEMSG_REQUEST_GUILD_VILLAGELIST, GUILD_HALLVILLAGES, 0),
    ROW(GAMEMSG_REQUEST_GUILD_APPLYMASTER, GUILD_CLAIMMASTER, 0),
};
#undef ROW

}  // namespace

// Defined outside the unnamed namespace so that other units can link to it. The result is null
// when there is no guild manager or the lookup finds nothing, and callers must test it.
cltGuild* SenderGuild(cltServer* server, const cltCharServer& sender) {
    cltGuildManager* guilds = Guilds(server);
    return guilds ? guilds->GetGuild(Membership(sender).siGuildUnique) : nullptr;
}

// The grade is kept in uiStatus of the person's record, not in uiGrade. Code that compares it with
// GUILD_GRADE_MASTER should go through here.
UI8 SenderGuildGrade(const cltCharServer& sender) { return Membership(sender).uiStatus; }

ServerRequestRows GuildRequestRows() { return kRows; }
