/*
 * Keeps the empire table and the online persons in step with the database's answers about empires.
 * When one is founded or joined, the handler gives the new empire to the online persons of the
 * village or guild concerned, announces each of them through TellEmpire, and then enters the
 * change in the empire manager. Payments update the stored money before the payer is shown the
 * empire, and the full list fills the manager entry by entry. Persons who are offline are not
 * touched here.
 */
#include "server/dbhandlers/EmpireDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg6300Empire.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltGuildManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr UI8 kThroughVillage = 0, kThroughGuild = 1;
// kJoiningChief appears only in the announcement; the value stored for that person is kMember.
constexpr UI8 kMember = 1, kFounder = 2, kJoiningChief = 3;
constexpr SI32 kLastPersonId = 2999;

cltEmpireManager* Empires(cltServer* server) { return MainManager<cltEmpireManager>(server); }

// 7958 around the person.
void TellEmpire(cltCharServer& c, UI8 source, UI8 status, SI32 empire) {
    sMsgVillageGroup body{};
    body.siCharUnique = static_cast<SI16>(c.GetCharUnique());
    body.uiSource = source;
    body.uiStatus = status;
    body.siEmpire = empire;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_EMPIRE_CHARINFO>(body);
    c.SendClientMsg(msg, 1);
}

// The online persons (ids 1 to 2,999), in the order of the active list.
template <class Fn>
void ForOnlinePersons(cltServer* server, Fn&& fn) {
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm) return;
    for (SI32 i = 0;; ++i) {
        // An id of 0 ends the list. Other ids that are out of range or no longer valid are passed
        // over, and the walk goes on.
        const SI32 id = cm->GetActiveId(i);
        if (id == 0) break;
        if (id < 1 || id > kLastPersonId || !cm->IsValidCharId(id)) continue;
        if (cltCharServer* c = cm->GetCharServer(id)) fn(id, *c);
    }
}

SI32 HomeVillage(cltCharServer& c) { return c.GetPersonInfo()->clBI.siHomeVillage; }

void DoMsg_DBMSG_RESPONSE_EMPIRE_CREATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Empire_Create>(record);
    if (r.siResult != 1) return;
    cltCharServer* founder = DBCharOfId(server, r.siFounderCharID);
    // The founder is handled apart from the villagers and may be offline; the villagers and the
    // table are updated all the same.
    if (founder) {
        founder->SetEmpireValues(kFounder, r.siEmpire);
        TellEmpire(*founder, kThroughVillage, kFounder, r.siEmpire);
    }
    ForOnlinePersons(server, [&](SI32, cltCharServer& c) {
        // Without the first test a founder who lives in the village would be set back from founder
        // to plain member.
        if (&c == founder || HomeVillage(c) != r.siVillage) return;
        c.SetEmpireValues(kMember, r.siEmpire);
        TellEmpire(c, kThroughVillage, kMember, r.siEmpire);
    });
    cltEmpireInfo info;
    info.siUnique = r.siEmpire;
    info.siVillage[0] = r.siVillage;
    // a full table drops the empire; the persons keep what they were given
    if (cltEmpireManager* empires = Empires(server)) empires->AddEmpire(info);
}

void DoMsg_DBMSG_RESPONSE_EMPIRE_JOIN(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Empire_Join>(record);
    if (r.siResult != 1) return;
    cltEmpireManager* empires = Empires(server);
    cltCharServer* asker = DBCharOfId(server, r.siAskerCharID);
    // Kind 0 brings in a village and kind 1 a guild. Any other kind changes nothing, but the
    // answers at the end are still sent.
    if (r.siKind == 0) {
        if (asker) {
            asker->SetEmpireValues(kMember, r.siEmpire);
            // The asker is stored as a member like the rest but announced as the joining chief, so
            // the loop below must pass over them or they would be announced again as a plain
            // member.
            TellEmpire(*asker, kThroughVillage, kJoiningChief, r.siEmpire);
        }
        ForOnlinePersons(server, [&](SI32, cltCharServer& c) {
            if (&c == asker || HomeVillage(c) != r.siVillage) return;
            c.SetEmpireValues(kMember, r.siEmpire);
            TellEmpire(c, kThroughVillage, kMember, r.siEmpire);
        });
        // The 0 stands for the guild, since a village joined; the guild branch passes 0 for the
        // village in the same way.
        if (empires) empires->AddMember(r.siEmpire, r.siVillage, 0);
    } else if (r.siKind == 1) {
        ForOnlinePersons(server, [&](SI32, cltCharServer& c) {
            // Held by reference, so that the empire written below lands in the person's own
            // record. Here the empire belongs to the guild data, and SetEmpireValues is not
            // called.
            sPersonGuildInfo& guild = c.GetPersonInfo()->clBI.clGuild;
            if (guild.siGuildUnique != r.siGuild) return;
            guild.siValue[2] = r.siEmpire;  // the guild's empire
            TellEmpire(c, kThroughGuild, kMember, r.siEmpire);
        });
        if (empires) empires->AddMember(r.siEmpire, 0, r.siGuild);
    }
    // One body serves both receivers: the inviter gets it with uiToAsker 0, then the flag is set
    // to 1 for the asker. Either may be offline without affecting the other.
    sMsgEmpireJoin body{0, {}, r.siEmpire, r.siVillage, r.siGuild};
    if (cltCharServer* inviter = DBCharOfId(server, r.siInviterCharID))
        SendAnswer<GAMEMSG_RESPONSE_EMPIRE_JOIN>(*inviter, body);
    body.uiToAsker = 1;
    if (asker) SendAnswer<GAMEMSG_RESPONSE_EMPIRE_JOIN>(*asker, body);
}

void DoMsg_DBMSG_RESPONSE_EMPIRE_PAYMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Empire_PayMoney>(record);
    cltCharServer* asker = r.siAskerCharID >= 1 ? DBCharOfId(server, r.siAskerCharID) : nullptr;
    cltEmpireManager* empires = Empires(server);
    // Villages 0 to 99 are accepted. If the asker is gone or the payment was refused, the table's
    // money is left as it was.
    if (r.siResult != 1 || !asker || r.siVillage < 0 || r.siVillage > 99 || !empires) return;
    // The money is set before the empire is read back, so the view sent to the asker shows the new
    // amounts. An unknown empire sends nothing.
    empires->SetMoney(r.siEmpire, r.siEmpireMoney, r.siVillage, r.siVillageMoney);
    const cltEmpireInfo* info = empires->GetEmpire(r.siEmpire);
    if (!info) return;
    SendAnswer<GAMEMSG_RESPONSE_EMPIRE_INFO>(*asker, EmpireView(*info));
}

void DoMsg_DBMSG_RESPONSE_ALLEMPIREINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AllEmpireInfo>(record);
    cltEmpireManager* empires = Empires(server);
    if (!empires) return;
    // Places in the record without a unique above 0 are empty and skipped; they don't end the
    // list.
    for (const cltEmpireInfo& info : r.clEmpire)
        if (info.siUnique > 0) empires->AddEmpire(info);
}

void DoMsg_DBMSG_RESPONSE_EMPIRE_6303(cltServer*, const UI8*) {}

#define EMPIRE_ROW(Record, type, fn) DBRow<Record>(type, #type, &fn)
const sServerDBRow kRows[] = {
    EMPIRE_ROW(sDBResponse_Empire_Create, DBMSG_RESPONSE_EMPIRE_CREATE, DoMsg_DBMSG_RESPONSE_EMPIRE_CREATE),
    DBRowNoBody(DBMSG_RESPONSE_EMPIRE_6303, "DBMSG_RESPONSE_EMPIRE_6303", &DoMsg_DBMSG_RESPONSE_EMPIRE_6303),
    EMPIRE_ROW(sDBResponse_Empire_Join, DBMSG_RESPONSE_EMPIRE_JOIN, DoMsg_DBMSG_RESPONSE_EMPIRE_JOIN),
    EMPIRE_ROW(sDBResponse_Empire_PayMoney, DBMSG_RESPONSE_EMPIRE_PAYMONEY, DoMsg_DBMSG_RESPONSE_EMPIRE_PAYMONEY),
    EMPIRE_ROW(sDBResponse_AllEmpireInfo, DBMSG_RESPONSE_ALLEMPIREINFO, DoMsg_DBMSG_RESPONSE_ALLEMPIREINFO),
};
#undef EMPIRE_ROW

}  // namespace

ServerDBRows EmpireDBRows() { return kRows; }
