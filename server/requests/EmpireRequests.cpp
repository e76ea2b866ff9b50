/*
 * Checks empire requests against the server's records and passes them on as database requests;
 * founding, joining, leaving and contributing alter no empire data here. Rights come from the
 * sender's own record: a chief's post, mastery of a guild, or the chief's post in the empire's
 * founding village. An invitation waits as a pending offer that holds the empire and the kind, and
 * the reply must match both to use it. The info request alone is answered directly.
 */
#include "server/requests/EmpireRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg6300Empire.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr UI32 kBody = kPacketHeaderSize;
constexpr SI32 kRankChief = 1;
constexpr SI32 kGuildEmpireValue = 3;  // the person's guild record keeps its empire in value 3
// The ways in a secede request: the empire drops a member, a village leaves, or a guild leaves.
constexpr UI8 kWayDropped = 0, kWayVillage = 1, kWayGuild = 2;

cltEmpireManager* Empires(cltServer* s) { return MainManager<cltEmpireManager>(s); }

// The village of a chief's post; 0 for anyone else.
SI32 ChiefVillage(const cltCharServer& c) {
    const cltSimpleRank& post = c.GetPersonInfo()->clCharRank;
    return post.uiRankType == kRankChief ? post.uiVillageUnique : 0;
}
// The village of whatever post the person holds; unlike ChiefVillage it does not look at the rank.
SI32 PostVillage(const cltCharServer& c) { return c.GetPersonInfo()->clCharRank.uiVillageUnique; }
// 0 stands for no empire, and also for no village or no manager, so callers can pass on a village
// of 0 untested.
SI32 VillageEmpire(cltServer* s, SI32 village) {
    const cltEmpireManager* empires = Empires(s);
    return empires && village > 0 ? empires->GetEmpireOfVillage(village) : 0;
}
const sPersonGuildInfo& GuildOf(const cltCharServer& c) { return c.GetPersonInfo()->clBI.clGuild; }
SI32 GuildEmpire(const cltCharServer& c) { return GuildOf(c).GetValue(kGuildEmpireValue); }
bool IsGuildMaster(const cltCharServer& c) { return GuildOf(c).uiStatus == GUILD_GRADE_MASTER; }
// The chief of his empire's founding village: the one who speaks for the empire.
SI32 FounderEmpire(cltServer* s, const cltCharServer& c) {
    // If village 3 founded empire 7, its chief gets 7, while the chief of village 5 in the same
    // empire gets 0. An empire above 0 also proves that the manager exists, which makes the second
    // Empires call usable without a test.
    const SI32 village = ChiefVillage(c);
    const SI32 empire = VillageEmpire(s, village);
    return empire > 0 && Empires(s)->GetFoundingVillage(empire) == village ? empire : 0;
}
// The common entry test for the handlers below; null means the request is to be dropped.
cltCharServer* Sender(cltServer* s, SI32 id) { return PassRequestTests(s, id, {}); }

template <class Record>
void SendEmpireDB(cltServer* s, const Record& r) {
    SendDBRequest(s, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_EMPIRE_CREATE(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    // Read before c is tested, hence the guard; a missing character gives village 0.
    const SI32 village = c ? ChiefVillage(*c) : 0;
    if (!c || !ranks || village <= 0 || VillageEmpire(server, village) > 0) return;
    const sRankInfo* chief = ranks->GetRank(kRankChief, village);
    // The post in the character's record is not enough: the server's rank table must name the same
    // person as chief of that village.
    if (!chief || chief->clPerson.siPersonID != c->GetPersonID()) return;
    const cltStrInfo* hall = server->GetStrInfo(village, kRankChief);
    // Money equal to the cost suffices. It is only tested here; the cost goes along in the
    // request.
    if (!hall || hall->clMoney.itMoney < EMPIRE_CREATE_COST) return;
    sDBRequest_CreateEmpire r;
    r.siCharID = senderId;
    r.siVillage = village;
    r.siCost = EMPIRE_CREATE_COST;
    SendEmpireDB(server, r);
}

void DoMsg_GAMEMSG_REQUEST_EMPIRE_INVITE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    // Only the founding village's chief may invite, and the empire is derived from his post, not
    // read from the message.
    const SI32 empire = c ? FounderEmpire(server, *c) : 0;
    if (empire <= 0) return;
    const UI8 kind = MsgValue<UI8>(msg, kBody);
    char name[21] = {};
    CopyBodyText(msg, offsetof(sMsgEmpireInvite, szName), sizeof name, name, sizeof name);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltCharServer* other = chars ? GetRequestSender(server, chars->CharIdFromName(name)) : nullptr;
    // The invited character must be found by name, be someone other than the sender and have a
    // person record.
    if (!other || other == c || !HasPerson(*other)) return;
    if (kind == EMPIRE_KIND_VILLAGE) {
        // A village is invited through its chief, and only while it belongs to no empire.
        const SI32 village = ChiefVillage(*other);
        if (village <= 0 || VillageEmpire(server, village) > 0) return;
    } else if (kind == EMPIRE_KIND_GUILD) {
        // A guild is invited through its master, and only while his guild record shows no empire.
        if (!IsGuildMaster(*other) || GuildOf(*other).siGuildUnique <= 0 || GuildEmpire(*other) > 0) return;
    } else {
        return;
    }
    sMsgEmpireInvitation out{};
    out.uiKind = kind;
    out.siEmpire = empire;
    out.siFoundingVillage = Empires(server)->GetFoundingVillage(empire);
    out.siInviterPersonID = c->GetPersonID();
    // Stored before the invitation is sent, so a quick reply finds it. The empire and the kind are
    // part of the offer, so an invitation for a guild cannot be used to bring in a village.
    PendingOffers(server).Offer(c->GetPersonID(), other->GetPersonID(), kOfferEmpire, {empire, kind}, server->CurrentClock,
                                kCommunityOfferMs);
    cltMsg invitation = SentMsg<GAMEMSG_RESPONSE_EMPIRE_INVITE>(out);
    other->SendNetMsg(invitation);
    // The inviter gets the same body with another kind. It may be changed only now, after the
    // message for the invited one has been built.
    out.uiKind = EMPIRE_KIND_INVITER_COPY;
    cltMsg copy = SentMsg<GAMEMSG_RESPONSE_EMPIRE_INVITE>(out);
    c->SendNetMsg(copy);
}

void DoMsg_GAMEMSG_REQUEST_SERVER_REPLY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const sMsgServerReply body = MsgValue<sMsgServerReply>(msg, kBody);
    if (!c) return;
    sDBRequest_JoinEmpire r;
    // The conditions of the invitation are tested again, since the sender may have lost the post
    // or joined an empire in the meantime. Each kind fills in only its own member, the guild or
    // the village.
    if (body.uiMode == EMPIRE_KIND_GUILD) {
        if (!IsGuildMaster(*c) || GuildOf(*c).siGuildUnique <= 0 || GuildEmpire(*c) > 0) return;
        r.siGuild = GuildOf(*c).siGuildUnique;
    } else if (body.uiMode == EMPIRE_KIND_VILLAGE) {
        r.siVillage = ChiefVillage(*c);
        if (r.siVillage <= 0 || VillageEmpire(server, r.siVillage) > 0) return;
    } else {
        return;
    }
    // only an invitation of that empire to the sender, once
    const SI32 inviter = body.siValueB, empire = body.siValueA;
    // The inviter and the empire come from the client, and it is the match with a waiting offer
    // that makes them count. The take comes after the other tests, so a reply that fails those
    // leaves the invitation in place.
    if (!PendingOffers(server).Take(inviter, c->GetPersonID(), kOfferEmpire, {empire, body.uiMode}, server->CurrentClock))
        return;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // Needed only for the record: the inviter's id is not tested here, and the join goes on
    // whatever the lookup gives.
    r.siInviterCharID = chars ? chars->CharIdFromPersonId(inviter) : 0;
    r.siCharID = senderId;
    r.siKind = body.uiMode;
    r.siEmpire = empire;
    SendEmpireDB(server, r);
}

// Each way finds the empire from the sender's own standing, never from the message; the body only
// names the member to be dropped.
void DoMsg_GAMEMSG_REQUEST_EMPIRE_SECEDE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const cltEmpireManager* empires = Empires(server);
    const sMsgEmpireSecede body = MsgValue<sMsgEmpireSecede>(msg, kBody);
    if (!c || !empires) return;
    sDBRequest_SecedeEmpire r;
    r.siCharID = senderId;
    if (body.uiWay == kWayDropped) {
        // the empire drops a member: only its founding village's chief
        r.siEmpire = FounderEmpire(server, *c);
        if (r.siEmpire <= 0) return;
        r.uiDropped = 1;
        r.siVillage = body.siVillage;
        r.siGuild = body.siGuild;
        if (body.siVillage >= 1) {
            // The named village must belong to the sender's own empire, so a chief cannot drop
            // another empire's member.
            if (!empires->HasVillage(r.siEmpire, body.siVillage)) return;
        } else if (body.siGuild >= 1) {
            if (!empires->HasGuild(r.siEmpire, body.siGuild)) return;
            // Set wherever the leaving member is a guild, here and in the guild's own way below.
            r.siGuildFlag = 1;
        }
    } else if (body.uiWay == kWayVillage) {
        r.siVillage = PostVillage(*c);
        r.siEmpire = VillageEmpire(server, r.siVillage);
        if (r.siEmpire <= 0 || !empires->HasVillage(r.siEmpire, r.siVillage)) return;
    } else if (body.uiWay == kWayGuild) {
        r.siEmpire = GuildEmpire(*c);
        r.siGuild = GuildOf(*c).siGuildUnique;
        // The guild's empire is read from the person's record, and the empire's own list must
        // confirm it.
        if (r.siEmpire <= 0 || !empires->HasGuild(r.siEmpire, r.siGuild)) return;
        r.siGuildFlag = 1;
    } else {
        return;
    }
    SendEmpireDB(server, r);
}

void DoMsg_GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 amount = MsgValue<SI32>(msg, kBody);
    const SI32 village = c ? ChiefVillage(*c) : 0;
    // With no sender the village is 0 and so is the empire, so this is sound before c is tested
    // below.
    const SI32 empire = VillageEmpire(server, village);
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    // The amount must be above 0: a negative one would pass the money test that follows.
    if (!c || amount <= 0 || empire <= 0 || !halls) return;
    cltCityHallUnit* hall = halls->GetCityHallUnit(village);
    // The money is that of the chief's village hall, not his own. An amount equal to all it holds
    // is accepted.
    if (!hall || hall->GetStrInfo()->clMoney.itMoney < static_cast<SI64>(amount)) return;
    sDBRequest_EmpireContribute r;
    r.siCharID = senderId;
    r.siEmpire = empire;
    r.siVillage = village;
    r.siAmount = amount;
    SendEmpireDB(server, r);
}

void DoMsg_GAMEMSG_REQUEST_EMPIRE_INFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    cltEmpireManager* empires = Empires(server);
    const sMsgEmpireInfoAsk body = MsgValue<sMsgEmpireInfoAsk>(msg, kBody);
    if (!c || !empires) return;
    const cltEmpireInfo* info = nullptr;
    // The own empire goes before the first one if both flags are set; without either, the village
    // in the body decides.
    if (body.uiOwn == 1)
        info = empires->FindEmpire(VillageEmpire(server, PostVillage(*c)));
    else if (body.uiFirst == 1)
        info = empires->FindFirstEmpire();
    else
        info = empires->FindEmpire(empires->GetEmpireOfVillage(body.siVillage));
    if (!info) return;
    cltGameMsgResponse_EmpireInfo view = EmpireView(*info);
    // The request's flags are sent back in the view.
    view.uiZero = body.uiFirst;
    view.uiView = body.uiOwn;
    // The list of first villages is filled whenever uiFirst is 1, even if uiOwn chose the empire.
    // A negative result is sent as 0.
    if (body.uiFirst == 1)
        for (SI32 i = 0; i < kEmpireTable; ++i) view.siEmpireList[i] = std::max<SI32>(0, empires->GetFirstVillage(i));
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_EMPIRE_INFO>(view);
    c->SendNetMsg(answer);
}

#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
// Two message types lead to the secede handler, which treats them alike.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_EMPIRE_CREATE, EMPIRE_CREATE, 0),
    ROW(GAMEMSG_REQUEST_EMPIRE_INVITE, EMPIRE_INVITE, sizeof(sMsgEmpireInvite)),
    ROW(GAMEMSG_REQUEST_EMPIRE_SECEDE, EMPIRE_SECEDE, sizeof(sMsgEmpireSecede)),
    ROW(GAMEMSG_REQUEST_EMPIRE_SECEDE2, EMPIRE_SECEDE, sizeof(sMsgEmpireSecede)),
    ROW(GAMEMSG_REQUEST_EMPIRE_CONTRIBUTE, EMPIRE_CONTRIBUTE, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_EMPIRE_INFO, EMPIRE_INFO, sizeof(sMsgEmpireInfoAsk)),
    ROW(GAMEMSG_REQUEST_SERVER_REPLY, SERVER_REPLY, sizeof(sMsgServerReply)),
};
#undef ROW

}  // namespace

ServerRequestRows EmpireRequestRows() { return kRows; }
