/*
 * Applies the database's answers about guilds to the server's guild table, to the online people
 * concerned and to those who must hear of it. A typical handler copies the record, stops on a
 * failed result, stores the guild that came with it, updates the guild information of online
 * members, tells the people around them, sends letters and answers the asker last. Storing comes
 * early because the later steps read the guild through the pointer StoreGuild returns. Some
 * answers send a new request to the database, whose own answer then finishes the work. The later
 * handlers cover guild points, war reservations and the guild dungeons, whose settlement must run
 * in a fixed order.
 */
#include "server/dbhandlers/GuildDBHandlers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/SentBodies.h"
#include "common/records/RecordText.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/GuildDBShared.h"

namespace {

// Values of uiStatus in a person's guild information. A rank change switches a member between
// kRankGiven and kMember.
constexpr UI8 kMaster = 1, kMember = 2, kApplicant = 3, kRankGiven = 4;
// Sent as the reason in the requests of the over-month handler and compared with the reason in the
// destroy answer, so both places must keep using the same value.
constexpr SI32 kReasonOverMonth = 4;
constexpr SI32 kDonationUnit = 10000;
constexpr SI32 kRegisterFee = 1000000;

// The result can be null, and the handlers test it before use.
cltGuildManager* Guilds(cltServer* server) { return MainManager<cltGuildManager>(server); }

// Returns a reference into the live character's own data, so writing through it changes the person
// at once. The character must have its person info.
sPersonGuildInfo& InfoOf(cltCharServer& c) { return c.GetPersonInfo()->clBI.clGuild; }

// The member joins from the record: its village, unique, name, registration state and mark.
void JoinFromRecord(cltCharServer& c, UI8 status, const cltGuild& guild) {
    char name[GUILD_NAME_SIZE];
    CopyRecordText(name, guild.szName);
    InfoOf(c).Set(status, guild.siVillageUnique, guild.siUnique, name, guild.uiStatus, guild.siMark, 0, 0);
}

void Leave(cltCharServer& c) { InfoOf(c).Init(); }

// An id of 0 or less gets no letter, so callers may pass an id on without testing it.
void Letter(cltServer* server, SI32 personId, const void* letter, size_t size) {
    if (personId > 0) server->SendLetterMsg(personId, letter, size);
}

// The record's members (and, when asked, its applicants) with a person id, and whether online.
template <class Fn>
void ForPeople(cltServer* server, const cltGuild& guild, bool applicants, Fn&& fn) {
    // An offline person is still passed to fn, with a null character, so fn decides whether being
    // offline matters. The guild is read while fn runs, so fn must not delete or replace the guild
    // it is walking through.
    for (const sGuildMember& m : guild.clMember)
        if (m.siPersonID > 0) fn(m.siPersonID, DBOnlinePerson(server, m.siPersonID));
    if (!applicants) return;
    for (const sGuildApplicant& a : guild.clApplicant)
        if (a.siPersonID > 0) fn(a.siPersonID, DBOnlinePerson(server, a.siPersonID));
}

// Every online member: the change, then 2926 around him.
template <class Fn>
void ForOnlineMembers(cltServer* server, const cltGuild& guild, Fn&& change) {
    // The change is made before the people around are told, so the telling comes with the new
    // values in place. Handlers that have nothing to change in the member's own data pass an empty
    // function and use this for the telling alone.
    ForPeople(server, guild, false, [&](SI32, cltCharServer* c) {
        if (!c) return;
        change(*c);
        TellGuildAround(*c, &guild);
    });
}

// An answer of the result, a second value and the guild record, with the answer's own bytes after.
void SendRecordAnswer(cltCharServer& c, UI16 type, SI32 result, SI32 second, const cltGuild& guild,
                      const void* extra = nullptr, size_t extraSize = 0) {
    // The result lies at byte 0, the second value at byte 4, the guild at kGuildAnswerRecord and
    // the extra bytes at kGuildAnswerExtra. The vector starts zero-filled, so a gap between these
    // parts goes out as 0.
    std::vector<UI8> body(kGuildAnswerExtra + extraSize);
    std::memcpy(body.data(), &result, sizeof result);
    std::memcpy(body.data() + 4, &second, sizeof second);
    std::memcpy(body.data() + kGuildAnswerRecord, &guild, sizeof guild);
    if (extraSize) std::memcpy(body.data() + kGuildAnswerExtra, extra, extraSize);
    SendToOwnClient(c, type, body.data(), body.size());
}

// Matches the character id and the person id together, so an answer that arrives after the id has
// passed to somebody else finds no one. The callers treat null as nobody left to answer.
cltCharServer* Asker(cltServer* server, const sDBGuildHead& head) {
    return DBCharOfPerson(server, head.siCharID, head.siPersonID);
}

// Result 1 adds the guild and makes the asker its master. Result -2 changes nothing and only
// answers the asker, and other results are dropped without an answer.
void DoMsg_DBMSG_RESPONSE_GUILD_CREATEGUILD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    const cltGuild guild = GuildOfBytes(r.uiGuild);
    cltGuildManager* guilds = Guilds(server);
    if (r.clHead.siResult == 1) {
        // The guild is added before the asker is looked up, so it stands in the table even if its
        // founder has gone offline meanwhile. If AddGuild refuses it, nobody is told.
        if (!guilds || !guilds->AddGuild(&guild)) return;
        cltCharServer* c = Asker(server, r.clHead);
        if (!c) return;
        JoinFromRecord(*c, kMaster, guild);
        TellGuildAround(*c, &guild);
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_CREATE, 1, 0, guild);
    } else if (r.clHead.siResult == -2) {
        if (cltCharServer* c = Asker(server, r.clHead)) SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_CREATE, -2, 0, guild);
    }
}

void DoMsg_DBMSG_RESPONSE_GUILD_DESTROYGUILD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_Destroy>(record);
    cltGuildManager* guilds = Guilds(server);
    const cltGuild* found = guilds ? guilds->GetGuild(r.siGuildUnique) : nullptr;
    if (r.clHead.siResult != 1 || !found) return;
    // A copy of the table's record, so the walk below does not depend on the table while people
    // leave and are told.
    const cltGuild guild = *found;
    const sLetterGuildEnd letter(static_cast<UI8>(r.siReason));
    if (server->IsCountrySwitch(Switch_Guild_DestroyOverMOnth) && r.siReason == kReasonOverMonth) {
        // left over a month: the members hear of it whether online or not
        ForPeople(server, guild, false, [&](SI32 personId, cltCharServer* c) {
            if (c) {
                Leave(*c);
                TellGuildAround(*c, nullptr);
            }
            Letter(server, personId, &letter, sizeof letter);
        });
    } else {
        // For other reasons the applicants are cleared along with the members, and the letter goes
        // only to those online. The branch above leaves the applicants out.
        ForPeople(server, guild, true, [&](SI32 personId, cltCharServer* c) {
            if (!c) return;
            Leave(*c);
            TellGuildAround(*c, nullptr);
            Letter(server, personId, &letter, sizeof letter);
        });
    }
    // Deletion comes after the walk over the members, and the asker is answered only when it
    // succeeds.
    if (!guilds->DeleteGuild(r.siGuildUnique)) return;
    if (cltCharServer* c = Asker(server, r.clHead)) {
        const SI32 body[4] = {r.clHead.siResult, r.siReason, r.siGuildUnique, r.siVillage};
        SendAnswer<GAMEMSG_RESPONSE_GUILD_NOTICE>(*c, body);  // 2903: the guild destroyed
    }
}

// An application to join: the guild that comes back is stored, and the asker is marked as an
// applicant, not yet as a member. DoMsg_DBMSG_RESPONSE_GUILD_CONFIRMJOIN later turns that into
// membership or clears it.
void DoMsg_DBMSG_RESPONSE_GUILD_JOINGUILD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    // If the guild could not be stored, the asker is not looked up, and the one test below covers
    // both cases.
    cltCharServer* c = guild ? Asker(server, r.clHead) : nullptr;
    if (!c) return;
    JoinFromRecord(*c, kApplicant, *guild);
    TellGuildAround(*c, guild);
    SendAnswer<GAMEMSG_RESPONSE_GUILD_JOINAPPLY>(*c, *guild);
}

void DoMsg_DBMSG_RESPONSE_GUILD_CONFIRMJOIN(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_MemberAnswer>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // In this answer siValue20 is the accept flag and siValue24 the applicant's person id. Only
    // the low byte of the flag counts, so 1 accepts while 256 would read as 0, a refusal.
    const UI8 accept = static_cast<UI8>(r.siValue20 & 0xFF);
    const SI32 applicant = r.siValue24;
    if (cltCharServer* c = DBOnlinePerson(server, applicant)) {
        if (accept) {
            JoinFromRecord(*c, kMember, *guild);
        } else {
            Leave(*c);
            // The display values are kept on the character, outside the guild information that
            // Leave resets, so they are zeroed separately.
            std::fill(std::begin(c->siGuildDisplay), std::end(c->siGuildDisplay), 0);
        }
        TellGuildAround(*c, guild);
    }
    // The letter is sent outside the online check above, so an applicant who is offline is written
    // to as well.
    const sLetterGuildFlag letter(62, accept ? 1 : 0);
    Letter(server, applicant, &letter, sizeof letter);
    if (cltCharServer* master = Asker(server, r.clHead)) {
        std::vector<UI8> body(kGuildAnswerRecord + sizeof *guild);
        const SI32 head[2] = {accept, applicant};
        std::memcpy(body.data(), head, sizeof head);
        std::memcpy(body.data() + kGuildAnswerRecord, guild, sizeof *guild);
        SendToOwnClient(*master, GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE, body.data(), body.size());
    }
    // The first flag is false here and after a member leaves, and true in the handlers that change
    // the guild's points.
    CheckGuildLevel(server, *guild, false, true);
}

void DoMsg_DBMSG_RESPONSE_GUILD_LEAVEGUILD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    const cltGuild guild = GuildOfBytes(r.uiGuild);
    cltGuildManager* guilds = Guilds(server);
    // The guild must still be in the table, so an answer that comes after the guild was deleted
    // neither stores it again nor touches the person.
    if (r.clHead.siResult != 1 || !guilds || !guilds->GetGuild(guild.siUnique)) return;
    // The member is looked up by person id alone, not through Asker, so the character id in the
    // record plays no part.
    if (cltCharServer* c = DBOnlinePerson(server, r.clHead.siPersonID)) {
        Leave(*c);
        SendAnswer<GAMEMSG_RESPONSE_GUILD_LEAVE>(*c, guild);
    }
    StoreGuild(server, guild);
    CheckGuildLevel(server, guild, false, true);
}

void DoMsg_DBMSG_RESPONSE_GUILD_CHANGEVILLAGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    // The answer is the stored guild alone, without the result in front of it.
    if (cltCharServer* c = guild ? Asker(server, r.clHead) : nullptr)
        SendAnswer<GAMEMSG_RESPONSE_GUILD_CLOSE>(*c, *guild);
}

// The registration fee's case from the fee case, the agreement and the payment; 0 for a fee case
// the table does not know.
SI32 RegisterFeeCase(UI8 feeCase, bool agreed, bool paid) {
    // An unagreed fee gives 2, agreed and paid 1, agreed but unpaid 3. Fee case 2 adds 3 to each,
    // so agreed and paid becomes 4, unagreed 5 and agreed but unpaid 6.
    const SI32 within = !agreed ? 2 : (paid ? 1 : 3);
    if (feeCase == 0) return within;
    if (feeCase == 2) return within + 3;
    return 0;
}

void DoMsg_DBMSG_RESPONSE_GUILD_PAYREGISTERFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_PayRegisterFee>(record);
    cltGuildManager* guilds = Guilds(server);
    cltGuild* found = guilds ? guilds->GetGuild(r.siGuildUnique) : nullptr;
    // The guild must already be in the table: found is kept to the end, where its record is
    // overwritten in place. Until then the steps work on the copy taken from the answer.
    if (r.clHead.siResult < 1 || !found) return;
    const SI32 feeCase = RegisterFeeCase(r.uiFeeCase, r.uiAgreement != 0, r.uiPayment != 0);
    if (feeCase == 0) {
        // an unknown case must not clear the members' guild information
        ServerLogError(server, "Guild PayRegisterFee: unknown fee case %d guild %d", static_cast<int>(r.uiFeeCase),
                       static_cast<int>(r.siGuildUnique));
        return;
    }
    const cltGuild guild = GuildOfBytes(r.uiGuild);
    sLetterGuildRegisterFee letter;
    // The letter reports agreement only for the paid cases 1 and 4, so an agreed but unpaid fee
    // goes out as 0. The amount is named only in cases 1 and 3, which belong to fee case 0; the
    // other cases show 0.
    letter.siAgreement = feeCase == 1 || feeCase == 4 ? 1 : 0;
    letter.siAmount = feeCase == 1 || feeCase == 3 ? kRegisterFee : 0;
    // In the two paid cases the master's bank balance is set to the total in the record, not
    // reduced by the fee here, and the letter goes out along with that update. The remaining cases
    // touch no money and send just the letter.
    if (feeCase == 1 || feeCase == 4) {
        if (cltCharServer* master = DBOnlinePerson(server, guild.siMasterPersonID)) {
            master->GetPersonInfo()->clBankMoney.Set(r.siMasterBank);
            master->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
            Letter(server, guild.siMasterPersonID, &letter, sizeof letter);
        }
    } else {
        Letter(server, guild.siMasterPersonID, &letter, sizeof letter);
    }
    // Cases 2 and 3 take everyone, applicants included, out of the guild. The others keep them: an
    // unagreed fee under fee case 2 is case 5, and its people stay.
    const bool keep = feeCase != 2 && feeCase != 3;
    ForPeople(server, guild, true, [&](SI32, cltCharServer* c) {
        if (!c) return;
        if (keep)
            InfoOf(*c).uiGrade = 1;
        else
            Leave(*c);
        TellGuildAround(*c, &guild);
    });
    if (cltCharServer* c = Asker(server, r.clHead)) {
        const SI32 agreement = r.uiAgreement;
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_APPLYRESULT, r.clHead.siResult, 0, guild, &agreement, sizeof agreement);
    }
    *found = guild;
}

void DoMsg_DBMSG_RESPONSE_GUILD_CHANGERANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_MemberAnswer>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // The two general fields are used the other way round from the join answer: here siValue20 is
    // the member's person id and siValue24 the flag.
    const SI32 member = r.siValue20, flag = r.siValue24;
    if (cltCharServer* c = DBOnlinePerson(server, member)) {
        // Taking the rank away returns the person to plain member, whatever the status was before.
        InfoOf(*c).uiStatus = flag != 0 ? kRankGiven : kMember;
        TellGuildAround(*c, guild);
    }
    const sLetterGuildFlag letter(64, flag);
    Letter(server, member, &letter, sizeof letter);
    if (cltCharServer* c = Asker(server, r.clHead))
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER, r.clHead.siResult, 0, *guild, &flag, sizeof flag);
}

void DoMsg_DBMSG_RESPONSE_GUILD_DONATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_Donate>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // Points are asked for only when the donation has a person behind it. A person id of 0 still
    // stores the guild but sends no request.
    if (r.clHead.siPersonID != 0) {
        sDBRequest_Guild_ChangeGuildPoint points;
        SetPacketSize(&points, sizeof points);
        SetPacketType(&points, DBMSG_REQUEST_GUILD_ADDPOINT);
        points.siGuildUnique = guild->siUnique;
        points.siPersonID = r.clHead.siPersonID;
        // Whole units only: a gift of 25,000 gives 2 points, and one of 9,999 still sends the
        // request, with a change of 0.
        points.siChange = static_cast<SI32>(r.siAmount / kDonationUnit);
        points.siReason = 10;
        points.siExtra = 100;
        // The points are not added here. The request goes to the database, and its answer stores
        // the guild and checks its level in DoMsg_DBMSG_RESPONSE_GUILD_ADDPOINT.
        server->SendDBMsg(0, &points, sizeof points);
    }
    if (cltCharServer* c = Asker(server, r.clHead)) {
        // The person's money is set to the total from the record, not reduced by the amount, so
        // the database's figure stands.
        c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
        const SI64 extra[2] = {r.siAmount, r.siMoney};
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_PAY, r.clHead.siResult, 0, *guild, extra, sizeof extra);
    }
}

// The count of unpaid fees picks the outcome: below 1 the fee was paid, 1 or 2 brings a warning,
// and 3 or more ends the guild.
void DoMsg_DBMSG_RESPONSE_GUILD_PAYMONTHFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_PayMonthFee>(record);
    if (r.siResult != 1) return;
    const cltGuild guild = GuildOfBytes(r.uiGuild);
    cltGuildManager* guilds = Guilds(server);
    if (!guilds) return;
    if (r.siUnpaid < 1) {
        // A paid fee also changes the money of the structure in the guild's village. Without such
        // a unit this step is skipped, and the guild is stored all the same.
        if (cltStrInfo* unit = guilds->GetStrUnit(guild.siVillageUnique)) unit->clMoney.Set(r.siStrMoney);
        StoreGuild(server, guild);
        return;
    }
    cltGuild* stored = guilds->GetGuild(guild.siUnique);
    if (!stored) return;
    if (r.siUnpaid < 3) {
        // The count itself, 1 or 2 here, is the letter's reason, and the dissolution below uses 3
        // in the same place. Offline members are written to as well, since the character passed in
        // is ignored.
        const sLetterGuildEnd warning(static_cast<UI8>(r.siUnpaid));
        ForPeople(server, guild, false, [&](SI32 personId, cltCharServer*) { Letter(server, personId, &warning, sizeof warning); });
        *stored = guild;
        return;
    }
    // the third unpaid fee dissolves the guild: each slot's member, else its applicant
    const sLetterGuildEnd end(3);
    // Members and applicants are read by the same index, so both arrays must hold
    // MAX_GUILD_MEMBER_NUM places. An applicant is handled only where the member's place with that
    // index is empty.
    for (SI32 i = 0; i < MAX_GUILD_MEMBER_NUM; ++i) {
        const SI32 personId = guild.clMember[i].siPersonID > 0 ? guild.clMember[i].siPersonID : guild.clApplicant[i].siPersonID;
        if (personId <= 0) continue;
        if (cltCharServer* c = DBOnlinePerson(server, personId)) {
            Leave(*c);
            TellGuildAround(*c, nullptr);
        }
        Letter(server, personId, &end, sizeof end);
    }
    // Works on the table's own record, after everyone has been taken out and written to. The guild
    // is not removed from the table here.
    stored->InitWar();
}

void DoMsg_DBMSG_RESPONSE_GUILD_SETSTATUS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // Nothing in the members' own information changes, so the empty function only has the guild
    // told around each of them.
    ForOnlineMembers(server, *guild, [](cltCharServer&) {});
    if (cltCharServer* c = Asker(server, r.clHead)) {
        struct {
            SI32 siResult;
            SI32 siStatus[GUILD_STATUS_VALUES];
            SI32 siZero;
            SI32 siFreePoints;
        } body{r.clHead.siResult, {}, 0, guild->clStatus.siFreePoints};
        // The size is that of the message's array, so siAbility must hold at least
        // GUILD_STATUS_VALUES values of four bytes.
        std::memcpy(body.siStatus, guild->clStatus.siAbility, sizeof body.siStatus);
        SendAnswer<GAMEMSG_RESPONSE_GUILD_CHANGEDONE>(*c, body);
    }
}

void DoMsg_DBMSG_RESPONSE_GUILD_SETSTRFEERATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_SetStrFeeRate>(record);
    cltGuildManager* guilds = Guilds(server);
    cltStrInfo* unit = guilds ? guilds->GetStrUnit(r.siVillage) : nullptr;
    if (r.clHead.siResult != 1 || !unit) return;
    // the guild structure's part starts with its fee rule
    cltFee fee;
    // The fee is copied out of the raw bytes, changed and copied back, which does not depend on
    // how those bytes are aligned. Only the leading sizeof fee bytes are rewritten, so the rest of
    // the structure's part keeps its contents.
    std::memcpy(static_cast<void*>(&fee), unit->uiKindPart.uiBytes, sizeof fee);
    fee.SetFeeRate(r.siRate);
    std::memcpy(unit->uiKindPart.uiBytes, &fee, sizeof fee);
    if (cltCharServer* c = Asker(server, r.clHead)) {
        const SI32 body[3] = {r.clHead.siResult, r.siVillage, r.siRate};
        SendAnswer<GAMEMSG_RESPONSE_GUILD_SETTING>(*c, body);
    }
}

// This record has no asker to answer: the new level reaches the clients through the telling around
// each online member.
void DoMsg_DBMSG_RESPONSE_GUILD_SETLEVEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_SetLevel>(record);
    if (r.siResult != 1) return;
    if (const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild))) ForOnlineMembers(server, *guild, [](cltCharServer&) {});
}

void DoMsg_DBMSG_RESPONSE_GUILD_CHANGEMARK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // The mark is kept both in the guild and in each member's own information, so the two must
    // change together. Offline members are not touched here.
    ForOnlineMembers(server, *guild, [&](cltCharServer& c) { InfoOf(c).siValue[0] = guild->siMark; });
    if (cltCharServer* c = Asker(server, r.clHead)) {
        const SI32 body[2] = {r.clHead.siResult, guild->siMark};
        SendAnswer<GAMEMSG_RESPONSE_GUILD_GIVEMONEY>(*c, body);
    }
}

// Serves both outcomes of a rename. With -2 the name is the one that came in the record, and with
// 1 it is the stored guild's name.
void SendNameAnswer(cltCharServer& c, SI32 result, const cltGuild& guild) {
    struct {
        SI32 siResult;
        char szName[16];
    } body{result, {}};
    CopyRecordText(body.szName, guild.szName);
    SendAnswer<GAMEMSG_RESPONSE_GUILD_CHANGENAME>(c, body);
}

void DoMsg_DBMSG_RESPONSE_GUILD_CHANGENAME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildRecord>(record);
    const cltGuild sent = GuildOfBytes(r.uiGuild);
    // Handled before StoreGuild, so nothing from a record with this result reaches the guild table
    // or the members.
    if (r.clHead.siResult == -2) {
        if (cltCharServer* c = Asker(server, r.clHead)) SendNameAnswer(*c, -2, sent);
        return;
    }
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, sent);
    if (!guild) return;
    // Each member carries a copy of the guild's name, which is renewed here for those online.
    ForOnlineMembers(server, *guild, [&](cltCharServer& c) { CopyRecordText(InfoOf(c).szGuildName, guild->szName); });
    if (cltCharServer* c = Asker(server, r.clHead)) SendNameAnswer(*c, 1, *guild);
}

void DoMsg_DBMSG_RESPONSE_GUILD_CHANGEMASTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_ChangeMaster>(record);
    if (r.clHead.siResult != 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    // The new master is updated only when online, but the letter below goes out either way.
    if (cltCharServer* c = DBOnlinePerson(server, r.siNewMaster)) {
        InfoOf(*c).uiStatus = kMaster;
        TellGuildAround(*c, guild);
    }
    const sLetterGuildMaster letter;
    Letter(server, r.siNewMaster, &letter, sizeof letter);
    if (cltCharServer* c = Asker(server, r.clHead)) {
        // The asker is taken to be the old master and falls back to plain member without a look at
        // the current status.
        InfoOf(*c).uiStatus = kMember;
        TellGuildAround(*c, guild);
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_CHANGEMASTER, r.clHead.siResult, 0, *guild);
    }
}

// 9045: a member takes the mastership of a guild whose master has been away.
void DoMsg_DBMSG_RESPONSE_GUILD_TAKEMASTER(cltServer* server, const UI8* record) {
    if (!server->IsCountrySwitch(Switch_Guild_GuildMaster_Change)) return;
    const auto r = ReadDBRecord<sDBResponse_Guild_TakeMaster>(record);
    if (r.clHead.siResult < 1) return;
    const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
    if (!guild) return;
    sLetterGuildTakeMaster letter;
    CopyRecordText(letter.szName, r.szNewMaster);
    // The new master may not be the only one to change: another online member still marked as
    // master is lowered to plain member, while applicants and ranked members keep their status.
    // With A as old master and B as new, A goes from 1 to 2 and B ends at 1. Offline members get
    // only the letter.
    ForPeople(server, *guild, false, [&](SI32 personId, cltCharServer* c) {
        if (c) {
            sPersonGuildInfo& info = InfoOf(*c);
            if (personId == r.siNewMaster)
                info.uiStatus = kMaster;
            else if (info.uiStatus == kMaster)
                info.uiStatus = kMember;
            TellGuildAround(*c, guild);
        }
        Letter(server, personId, &letter, sizeof letter);
    });
    // The asker gets the same message type as after an ordinary change of master, so the client
    // needs no separate case for it.
    if (cltCharServer* c = Asker(server, r.clHead))
        SendRecordAnswer(*c, GAMEMSG_RESPONSE_GUILD_CHANGEMASTER, r.clHead.siResult, 0, *guild);
}

void DoMsg_DBMSG_RESPONSE_GUILD_DELETEGUILD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_Delete>(record);
    // Only the table entry goes. No member is updated, written to or told here, unlike in the
    // destroy handler.
    if (cltGuildManager* guilds = Guilds(server); guilds && r.siResult > 0) guilds->DeleteGuild(r.siGuildUnique);
}

// The answer is accepted and ignored, but its row in the table still needs a function to point to.
void DoMsg_DBMSG_RESPONSE_GUILDWAR_RESERVE(cltServer*, const UI8*) {}

// ---- guild points, war reservations and the guild dungeon ----

constexpr SI32 kBankLimit = 1000000000;
// Compared with uiGrade of a guild's member entry, not with uiStatus of a person, although the
// number is the same as kApplicant.
constexpr UI8 kMemberStatusApplicant = 3;
constexpr SI32 kDungeonOwnerText = 6756, kDungeonOwnerTitle = 6755;
constexpr SI32 kDungeonOwnerNoticeKind = 5;
constexpr size_t kDungeonOwnerTextMax = 256;

// The notice that a guild now holds a dungeon: the guild's and the map's names in text 6756.
void QueueDungeonOwnerNotice(cltServer* server, const cltGuild& guild, SI32 mapIndex) {
    const char* format = GetTxtFromMgr(kDungeonOwnerText);
    const char* title = GetTxtFromMgr(kDungeonOwnerTitle);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const sMapInfo* map = maps ? maps->GetMapInfo(mapIndex) : nullptr;
    // sizeof does not evaluate its operand, so map may be null here. The extra byte leaves room
    // for a terminator after a full field, and the zero fill makes the name empty when the map is
    // not known.
    char mapName[sizeof map->szMapName + 1] = {};
    if (map) CopyRecordText(mapName, map->szMapName);
    char guildName[sizeof guild.szName + 1];
    CopyRecordText(guildName, guild.szName);
    char text[kDungeonOwnerTextMax + 1];
    // A text that cannot be formatted queues no notice, and the handler goes on with its other
    // steps.
    if (!FormatDataText(text, sizeof text, format, {guildName, mapName})) return;
    server->AddNotice(text, title, "", kDungeonOwnerNoticeKind, 0);
}

// Reads the same record layout as the level answer. The changed points can call for another level,
// so the check follows the storing, and nobody is answered here.
void DoMsg_DBMSG_RESPONSE_GUILD_ADDPOINT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Guild_SetLevel>(record);
    if (r.siResult != 1) return;
    if (const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild))) CheckGuildLevel(server, *guild, true, true);
}

// 2715: a page of the guild table at start-up; the slots past the table's end are dropped.
void DoMsg_DBMSG_RESPONSE_GUILD_GETGUILDINFO(cltServer* server, const UI8* record) {
    const auto r = std::make_unique<sDBResponse_Guild_GetGuildInfo>(ReadDBRecord<sDBResponse_Guild_GetGuildInfo>(record));
    cltGuildManager* guilds = Guilds(server);
    if (r->siResult != 1 || r->siFirstSlot < 0 || !guilds) return;
    // Record i of the page lands in slot siFirstSlot + i, so a page that starts two slots before
    // the table's end fills only two. The bytes are copied as they are, over whatever the slot
    // held.
    for (SI32 i = 0; i < kGuildInfoPage && r->siFirstSlot + i < MAX_GUILD_NUM; ++i)
        std::memcpy(guilds->Record(r->siFirstSlot + i), r->uiGuild[i], kGuildRecordBytes);
}

void DoMsg_DBMSG_RESPONSE_GUILDWAR_RESERVELIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildWar_ReserveList>(record);
    cltGuildWarReserveManager* wars = server->GetGuildWarReserve();
    // The page number is the index of the war field, so it is held to the number of fields before
    // GetUnit uses it.
    if (r.siResult < 1 || !wars || r.siPage < 0 || r.siPage >= GUILDWAR_FIELD_NUM) return;
    for (const sGuildWarReserveEntry& e : r.clEntry) {
        // A reservation needs both guilds. An entry without them is passed over, which leaves its
        // slot as it was and does not clear it.
        if (e.siSlot < 0 || e.siSlot >= GUILDWAR_SLOT_NUM || e.siHomeGuild <= 0 || e.siAwayGuild <= 0) continue;
        char home[GUILDWAR_NAME_SIZE], away[GUILDWAR_NAME_SIZE];
        CopyRecordText(home, e.szHomeName);
        CopyRecordText(away, e.szAwayName);
        wars->GetUnit(r.siPage, e.siSlot)->Set(e.siSlot, e.siHomeGuild, home, e.siAwayGuild, away);
    }
}

void DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_APPLY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildDungeon_Apply>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // Stays 0 when the application failed, and the asker is still answered with the map. A
    // successful answer for a guild that is no longer in the table returns with no reply.
    SI32 applied = 0;
    if (r.siResult > 0) {
        cltGuildManager* guilds = Guilds(server);
        if (!guilds || !guilds->GetGuild(r.siGuildUnique)) return;
        const cltGuild* guild = StoreGuild(server, GuildOfBytes(r.uiGuild));
        if (!guild) return;
        const sLetterGuildFlag letter(69, r.siMapIndex);
        ForPeople(server, *guild, false, [&](SI32 personId, cltCharServer*) { Letter(server, personId, &letter, sizeof letter); });
        applied = 1;
    }
    const SI32 body[2] = {applied, r.siMapIndex};
    SendAnswer<GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_LOADSTATUS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildDungeon_LoadStatus>(record);
    cltGuildDungeonMgr* dungeons = server->GetGuildDungeon();
    if (r.siResult <= 0 || !dungeons) return;
    SI64 money;
    // The 64-bit amount is read from the bytes of siValue, which does not depend on their
    // alignment.
    std::memcpy(&money, r.siValue, sizeof money);
    dungeons->SetStatus(r.siMapIndex, r.siOwner, r.siPoints, money);
}

// The reward score of a dungeon's points: the rates are single-precision constants taken into a
// double product, so 1,000 points score 29 (29.9999993), as the settlement always did.
SI32 DungeonScore(cltServer* server, SI32 points) {
    // The cast drops the fraction. With the lower rate, 1,000 points score 0 and 10,000 points
    // score 3.
    const float rate = server->IsWhereServiceArea(ConstServiceArea_QZTChina | ConstServiceArea_Europe) ? 0.0003f : 0.03f;
    return static_cast<SI32>(static_cast<double>(points) * static_cast<double>(rate));
}

// The reward item of a dungeon's period posted to the guild's master.
void PostDungeonReward(cltServer* server, const cltGuild& guild, SI32 map, SI32 score) {
    const cltGuildDungeonItemInfo* table = MainManager<cltGuildDungeonItemInfo>(server);
    cltItemManager* items = MainManager<cltItemManager>(server);
    SI32 count = 0;
    // Gives the item's unique and fills in the count. A missing table counts as no item, and a
    // unique or count of 0 or less posts nothing.
    const SI32 unique = table ? table->GetItem(map, score, &count) : 0;
    if (unique <= 0 || count <= 0 || !items) return;
    cltItem reward;
    SI16 grade = 0;
    if (!items->MakeRandItem(unique, &reward, 0, 0, &grade)) return;
    // The count is set after the item is made, because MakeRandItem fills in the whole item first.
    reward.SetItemNum(count);
    server->SendItemByPost(guild.siMasterPersonID, &reward, nullptr, 0);
}

// The order matters here. The guilds' dungeon marks are cleared, each dungeon is rewarded by its
// old score and then emptied, and only after that are the new owners and the winnings entered.
// Entering the owners earlier would have the reset wipe them out.
void DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_SETTLE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GuildDungeon_Settle>(record);
    cltGuildManager* guilds = Guilds(server);
    cltGuildDungeonMgr* dungeons = server->GetGuildDungeon();
    if (r.siResult <= 0 || !guilds || !dungeons) return;
    for (SI32 i = 0; i < MAX_GUILD_NUM; ++i) {
        guilds->Record(i)->siDungeonMap = 0;
        std::memset(guilds->Record(i)->uiValue64, 0, 4);
    }
    for (SI32 i = 0; i < MAX_GUILDDUNGEON_NUM; ++i) {
        // Taken by value, so the reward and the reset both work from the old entry, whatever
        // SetStatus changes. A dungeon whose guild is not in the table brings no reward but is
        // emptied all the same.
        const sGuildDungeonStatus entry = dungeons->Entry(i);
        if (const cltGuild* owner = guilds->GetGuild(entry.siGuildUnique))
            PostDungeonReward(server, *owner, entry.siMapIndex, DungeonScore(server, entry.siExp));
        dungeons->SetStatus(entry.siMapIndex, 0, 0, 0);
    }
    // Row i of the owners and row i of the winnings are independent and may name different guilds.
    // One pass simply reads both arrays.
    for (SI32 i = 0; i < kGuildDungeonEntries; ++i) {
        const sGuildDungeonOwner& own = r.clOwner[i];
        if (own.siGuildUnique > 0) {
            // A new owner starts with 0 points and 0 money. The status is set even when the guild
            // is not in the table; only the notice and the letters need its record.
            dungeons->SetStatus(own.siMapIndex, own.siGuildUnique, 0, 0);
            if (const cltGuild* guild = guilds->GetGuild(own.siGuildUnique)) {
                QueueDungeonOwnerNotice(server, *guild, own.siMapIndex);
                const sLetterGuildFlag letter(71, own.siMapIndex);
                for (const sGuildMember& m : guild->clMember)
                    if (m.siPersonID > 0 && m.uiGrade != kMemberStatusApplicant) Letter(server, m.siPersonID, &letter, sizeof letter);
            }
        }
        const sGuildDungeonSettleEntry& won = r.clSettle[i];
        cltGuild* guild = won.siGuildUnique > 0 ? guilds->GetGuild(won.siGuildUnique) : nullptr;
        if (!guild) continue;
        // Negative winnings count as 0, so the settlement cannot take points or money away from a
        // guild.
        const SI32 points = won.siPoints < 0 ? 0 : won.siPoints;
        const SI64 money = won.siMoney < 0 ? 0 : won.siMoney;
        if (cltCharServer* master = DBOnlinePerson(server, guild->siMasterPersonID)) {
            cltMoney& bank = master->GetPersonInfo()->clBankMoney;
            // The sum is written only while it stays within the limit: 999,999,000 with 1,000 won
            // reaches exactly 1,000,000,000 and is set, while 1,001 won leaves the balance as it
            // was.
            if (bank.itMoney + money <= kBankLimit) bank.Set(bank.itMoney + money);
            master->SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
        }
        // Added to the table's own record before the level check, so the check sees the new total.
        guild->siPoint += points;
        CheckGuildLevel(server, *guild, true, true);
        sLetterGuildDungeonReward letter;
        letter.siPoints = points;
        letter.siMoney = money;
        for (const sGuildMember& m : guild->clMember)
            if (m.siPersonID > 0 && m.uiGrade != kMemberStatusApplicant) Letter(server, m.siPersonID, &letter, sizeof letter);
    }
}

// 9043: the guilds left over a month are dissolved (the dissolution answers as 2703).
void DoMsg_DBMSG_RESPONSE_GUILD_OVERMONTHLIST(cltServer* server, const UI8* record) {
    if (!server->IsCountrySwitch(Switch_Guild_DestroyOverMOnth)) return;
    const auto r = std::make_unique<sDBResponse_Guild_GetGuildInfo>(ReadDBRecord<sDBResponse_Guild_GetGuildInfo>(record));
    if (r->siResult != 1) return;
    for (const sGuildRecordBytes& bytes : r->uiGuild) {
        const cltGuild guild = GuildOfBytes(bytes);
        // Places in the page without a guild are skipped.
        if (guild.siUnique <= 0) continue;
        sDBRequest_Guild_DestroyGuild request;
        SetPacketSize(&request, sizeof request);
        SetPacketType(&request, DBMSG_REQUEST_GUILD_DESTROYGUILD);
        request.siGuildUnique = guild.siUnique;
        request.siVillage = guild.siVillageUnique;
        // Nothing is deleted here. The reason comes back with the destroy answer, where it selects
        // the branch that writes to offline members too.
        request.uiReason = kReasonOverMonth;
        server->SendDBMsg(0, &request, sizeof request);
    }
}

void DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_SAVESTATUS(cltServer*, const UI8*) {}

// The row's text comes from the constant, while the record type and the handler are given by hand.
// Handlers take plain bytes, so the compiler does not notice a record that differs from the one
// the handler reads: change both together.
#define GUILD_ROW(Record, type, fn) DBRow<Record>(type, #type, &fn)
const sServerDBRow kRows[] = {
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_CREATEGUILD, DoMsg_DBMSG_RESPONSE_GUILD_CREATEGUILD),
    GUILD_ROW(sDBResponse_Guild_Destroy, DBMSG_RESPONSE_GUILD_DESTROYGUILD, DoMsg_DBMSG_RESPONSE_GUILD_DESTROYGUILD),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_JOINGUILD, DoMsg_DBMSG_RESPONSE_GUILD_JOINGUILD),
    GUILD_ROW(sDBResponse_Guild_MemberAnswer, DBMSG_RESPONSE_GUILD_CONFIRMJOIN, DoMsg_DBMSG_RESPONSE_GUILD_CONFIRMJOIN),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_LEAVEGUILD, DoMsg_DBMSG_RESPONSE_GUILD_LEAVEGUILD),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_CHANGEVILLAGE, DoMsg_DBMSG_RESPONSE_GUILD_CHANGEVILLAGE),
    GUILD_ROW(sDBResponse_Guild_PayRegisterFee, DBMSG_RESPONSE_GUILD_PAYREGISTERFEE, DoMsg_DBMSG_RESPONSE_GUILD_PAYREGISTERFEE),
    GUILD_ROW(sDBResponse_Guild_MemberAnswer, DBMSG_RESPONSE_GUILD_CHANGERANK, DoMsg_DBMSG_RESPONSE_GUILD_CHANGERANK),
    GUILD_ROW(sDBResponse_Guild_Donate, DBMSG_RESPONSE_GUILD_DONATE, DoMsg_DBMSG_RESPONSE_GUILD_DONATE),
    GUILD_ROW(sDBResponse_Guild_PayMonthFee, DBMSG_RESPONSE_GUILD_PAYMONTHFEE, DoMsg_DBMSG_RESPONSE_GUILD_PAYMONTHFEE),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_SETSTATUS, DoMsg_DBMSG_RESPONSE_GUILD_SETSTATUS),
    GUILD_ROW(sDBResponse_Guild_SetStrFeeRate, DBMSG_RESPONSE_GUILD_SETSTRFEERATE, DoMsg_DBMSG_RESPONSE_GUILD_SETSTRFEERATE),
    GUILD_ROW(sDBResponse_Guild_SetLevel, DBMSG_RESPONSE_GUILD_SETLEVEL, DoMsg_DBMSG_RESPONSE_GUILD_SETLEVEL),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_CHANGEMARK, DoMsg_DBMSG_RESPONSE_GUILD_CHANGEMARK),
    GUILD_ROW(sDBResponse_GuildRecord, DBMSG_RESPONSE_GUILD_CHANGENAME, DoMsg_DBMSG_RESPONSE_GUILD_CHANGENAME),
    GUILD_ROW(sDBResponse_Guild_ChangeMaster, DBMSG_RESPONSE_GUILD_CHANGEMASTER, DoMsg_DBMSG_RESPONSE_GUILD_CHANGEMASTER),
    GUILD_ROW(sDBResponse_Guild_TakeMaster, DBMSG_RESPONSE_GUILD_TAKEMASTER, DoMsg_DBMSG_RESPONSE_GUILD_TAKEMASTER),
    GUILD_ROW(sDBResponse_Guild_Delete, DBMSG_RESPONSE_GUILD_DELETEGUILD, DoMsg_DBMSG_RESPONSE_GUILD_DELETEGUILD),
    DBRowNoBody(DBMSG_RESPONSE_GUILDWAR_RESERVE, "DBMSG_RESPONSE_GUILDWAR_RESERVE", &DoMsg_DBMSG_RESPONSE_GUILDWAR_RESERVE),
    GUILD_ROW(sDBResponse_Guild_SetLevel, DBMSG_RESPONSE_GUILD_ADDPOINT, DoMsg_DBMSG_RESPONSE_GUILD_ADDPOINT),
    GUILD_ROW(sDBResponse_Guild_GetGuildInfo, DBMSG_RESPONSE_GUILD_GETGUILDINFO, DoMsg_DBMSG_RESPONSE_GUILD_GETGUILDINFO),
    GUILD_ROW(sDBResponse_GuildWar_ReserveList, DBMSG_RESPONSE_GUILDWAR_RESERVELIST, DoMsg_DBMSG_RESPONSE_GUILDWAR_RESERVELIST),
    GUILD_ROW(sDBResponse_GuildDungeon_Apply, DBMSG_RESPONSE_GUILDDUNGEON_APPLY, DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_APPLY),
    DBRowNoBody(DBMSG_RESPONSE_GUILDDUNGEON_SAVESTATUS, "DBMSG_RESPONSE_GUILDDUNGEON_SAVESTATUS",
                &DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_SAVESTATUS),
    GUILD_ROW(sDBResponse_GuildDungeon_LoadStatus, DBMSG_RESPONSE_GUILDDUNGEON_LOADSTATUS, DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_LOADSTATUS),
    GUILD_ROW(sDBResponse_GuildDungeon_Settle, DBMSG_RESPONSE_GUILDDUNGEON_SETTLE, DoMsg_DBMSG_RESPONSE_GUILDDUNGEON_SETTLE),
    GUILD_ROW(sDBResponse_Guild_GetGuildInfo, DBMSG_RESPONSE_GUILD_OVERMONTHLIST, DoMsg_DBMSG_RESPONSE_GUILD_OVERMONTHLIST),
};
#undef GUILD_ROW

}  // namespace

// kRows here is this file's own table, since the one with the same name for the game masters also
// sits in an unnamed namespace.
ServerDBRows GuildDBRows() { return kRows; }
