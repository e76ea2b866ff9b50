/*
 * Applies database answers about a token lottery, hourly village reservations, the guild year
 * ranking and a second link's notice to the server's memory, and passes the results on to clients.
 * The handlers copy the raw record into a typed struct and check what they need before changing
 * state. The year ranking takes the longest path: it either serves one character's page, or
 * replaces the best guild kept in the guild manager, sends gifts through RewardGuild and moves the
 * members' mark through MarkGuildMembers. The kRows table at the end ties each message number to
 * its record type and handler.
 */
#include "server/dbhandlers/NoticeDBHandlers.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/DbMsgOtherLinks.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltVillageEvents.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr SI32 kMofuMofuCounterpart = 1;
constexpr SI32 kMofuMofuReason = 13;
constexpr SI32 kLink2NoticeKind = 2;
constexpr const char* kGuildRankLog = "config\\GuildRank";
constexpr SI32 kRewardDays = 12;
constexpr SI32 kRewardText = 7845;
// Put in the first value field of the general server value message, so that the client can tell
// the best guild mark from other values. It must fit a signed 16-bit field.
constexpr SI16 kBestGuildMarkValue = 25107;

// 6001: a token lottery's answer; -2 only ends the wait.
void DoMsg_DBMSG_RESPONSE_TOKENLOTTERY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TokenLottery>(record);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.clHead.usCharID, r.siPersonID);
    if (!c) return;
    // Cleared before the result is looked at, so a refused lottery also ends the wait.
    c->clAnswers.bLotteryPending = 0;
    // Both slots come from the record and index dwSlotLock below, so they must be checked before
    // the first write.
    if (!IsPersonItemSlot(r.siSlotA) || !IsPersonItemSlot(r.siSlotB) || r.clHead.siResult != 1) return;
    c->clAnswers.siLotteryCounter = r.siCounter;
    c->clStep.dwSlotLock[r.siSlotA] = 0;
    c->clStep.dwSlotLock[r.siSlotB] = 0;
    c->PutItem(r.siSlotB, r.clItemB);
    c->PutItem(r.siSlotA, r.clItemA);
    sMsgGachaBuy prize{};
    prize.uiRare = r.uiFirstPrize;
    prize.clItem = r.clPrize;
    // The cast keeps the low 16 bits for the client, so 65537 would be sent as 1, while clAnswers
    // keeps the counter without this cast.
    prize.uiCounter = static_cast<UI16>(r.siCounter);
    SendAnswer<GAMEMSG_RESPONSE_GACHA_BUY>(*c, prize);
}

cltMofuMofuEvent* MofuMofu(cltServer* server) { return MainManager<cltMofuMofuEvent>(server); }

// 7701 and the whole reservation table (7703) to the person.
void SendMofuMofuAnswer(cltServer* server, cltCharServer& c, SI32 result, const sMofuMofuSlot& asked) {
    const sMsgMofuMofuReserveResult answer{result, static_cast<SI16>(asked.uiYear), static_cast<SI16>(asked.uiMonth),
                                           static_cast<SI16>(asked.uiDay), static_cast<SI16>(asked.uiHour)};
    SendAnswer<GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVE>(c, answer);
    UI8 list[kMofuMofuReserveListBody] = {};
    // The table is read at the moment of sending, so a caller must change a slot before it calls
    // this function.
    cltMofuMofuEvent::FillReserveList(MofuMofu(server), list);
    SendAnswer<GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST>(c, list);
}

// 6101: a village's reservation paid from its city hall, or freed when refused.
void DoMsg_DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MofuMofuEvent_Reserve>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.clHead.usCharID);
    if (!c) return;
    const sMofuMofuSlot& at = r.clReserve;
    if (r.clHead.siResult == 1) {
        if (!cltMoney::IsAmount(r.siCost)) return;
        if (cltStrUnit* hall = CityHallUnit(server, at.siVillage)) {
            // The hall takes the balance the database worked out instead of subtracting the cost
            // here, so memory follows the stored value. The cost goes into the money record below
            // as a negative amount.
            hall->GetStrInfo()->clMoney.Set(r.siCityHallMoney);
            AddInOutMoney(server, at.siVillage, hall, kMofuMofuCounterpart, kMofuMofuReason, -r.siCost, r.siCityHallMoney);
        }
    } else if (cltMofuMofuEvent* event = MofuMofu(server)) {
        // Village 0 marks the hour as free. This comes before the answer is sent, so the list that
        // goes with the refusal already shows the hour open.
        event->SetSlotVillage(at.uiYear, at.uiMonth, at.uiDay, at.uiHour, 0);
    }
    SendMofuMofuAnswer(server, *c, r.clHead.siResult, at);
}

// 6103: the stored reservations into the table's matching hours.
void DoMsg_DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MofuMofuEvent_ReserveList>(record);
    cltMofuMofuEvent* event = MofuMofu(server);
    if (!event) return;
    for (const sMofuMofuSlot& s : r.clReserve) event->SetSlotVillage(s.uiYear, s.uiMonth, s.uiDay, s.uiHour, s.siVillage);
}

// ---- the guild year ranking ----

void SendBestGuildMark(cltCharServer& c, UI8 mark) {
    c.clAnswers.uiBestGuildMark = mark;
    sShort4 body;
    // The body holds 16-bit fields, hence the casts: the value's number, the character's unique
    // number, then the mark, 1 to set it and 0 to take it away.
    body.Set(0, kBestGuildMarkValue, static_cast<SI16>(c.GetCharUnique()), static_cast<SI16>(mark));
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_SERVERRESPONSEVALUE>(body);
    c.SendClientMsg(msg, 1);
}

// Members who are not online are passed over, since the mark is kept on the online character.
void MarkGuildMembers(cltServer* server, const cltGuild& guild, UI8 mark) {
    for (const sGuildMember& m : guild.clMember)
        if (cltCharServer* c = DBOnlinePerson(server, m.siPersonID)) SendBestGuildMark(*c, mark);
}

// The reward item of ranks 1 to 3 to every member of the guild, kept 12 days.
void RewardGuild(cltServer* server, const cltGuild& guild, SI32 rank) {
    // rank counts from 0 here and indexes both tables, so callers must pass 0 to 2.
    static constexpr SI32 kUnique[3] = {18525, 23090, 24096};
    static constexpr SI32 kRareRate[3] = {12, 12, 0};
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem item;
    SI16 grade = 0;
    // The item is made once and copied into every member's gift, so the whole guild shares one
    // random result. If it can't be made, nobody in the guild gets a gift.
    if (!items || !items->MakeRandItem(kUnique[rank], &item, kRareRate[rank], 0, &grade)) return;
    item.SetItemNum(1);
    if (rank < 2) {
        // The year is stored in one byte as an offset from 2000, so 2024 becomes 24. The third
        // rank's item gets no date here.
        item.uiDateYear = static_cast<UI8>(server->sTime.wYear - 2000);
        item.uiDateMonth = static_cast<UI8>(server->sTime.wMonth);
        item.uiDateDay = static_cast<UI8>(server->sTime.wDay);
    }
    const std::string rankText = std::to_string(rank + 1);
    char text[256] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kRewardText) ? GetTxtFromMgr(kRewardText) : "", "rank",
                     rankText.c_str());
    platform::SYSTEMTIME limit = server->sTime;
    // The limit is the server's present time plus 12 days, so a reward given on 25 March runs to 6
    // April.
    AddDaysToTime(&server->sTime, kRewardDays, &limit);
    sGiveItemInfo gift;
    gift.Init();
    gift.Set(limit, item, text);
    for (const sGuildMember& m : guild.clMember) {
        // A member entry without a positive person ID names nobody. The others get a request
        // whether or not they are online, because the gift goes through the database.
        if (m.siPersonID <= 0) continue;
        sDBRequest_GiveGift request;
        request.Init(GIVEGIFT_KIND_EVENT, m.siPersonID, 0, gift);
        SendDBRequest(server, request);
    }
}

// 8929: the year ranking: a person's page, the kept value of the current year, or the new year's
// rewards and best guild.
void DoMsg_DBMSG_RESPONSE_YEARRANKING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_YearRanking>(record);
    // A character ID other than 0 means that a person asked for the page. With 0 the answer is for
    // the server itself and goes on to the guild manager.
    if (r.clHead.usCharID != 0) {
        cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
        if (!c) return;
        sMsgYearRankingList list{};
        // The record and the message keep the last entry in a field of its own, so the loop stops
        // one short and clLast is copied separately.
        for (SI32 i = 0; i < kYearRankingEntries - 1; ++i) list.clEntry[i].clCore = r.clEntry[i].clCore;
        list.clLast = r.clLast;
        list.siValue540 = static_cast<SI16>(r.siValue540);
        list.siValue544 = static_cast<SI16>(r.siValue544);
        SendAnswer<GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST>(*c, list);
        return;
    }
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    if (!guilds) return;
    const cltDate& today = server->clDate;
    // An answer for the running year just refreshes the top score; the best guild and the rewards
    // are left alone.
    if (r.uiYear == today.uiYear) {
        guilds->siYearBestScore = r.Entry(0).siValues[0];
        return;
    }
    cltLog* log = MainManager<cltLog>(server);
    if (log) log->Write(kGuildRankLog, "Response_YearRanking = %d-%d-%d", static_cast<int>(today.uiYear),
                        static_cast<int>(today.uiMonth), static_cast<int>(today.uiDay));
    // Read before it is overwritten, because the former winners' marks still have to be removed
    // further down.
    const SI32 formerBest = guilds->siLastYearBestGuild;
    guilds->siLastYearBestGuild = r.siBestGuild;
    if (r.uiGiveRewards) {
        if (log) log->Write(kGuildRankLog, "Reward");
        for (SI32 rank = 0; rank < 3; ++rank) {
            const std::string name = FieldText(r.Entry(rank).szGuildName);
            // Guilds are found by the name in the record. An empty or unknown name skips that rank
            // and the loop goes on with the next.
            if (const cltGuild* guild = name.empty() ? nullptr : guilds->FindGuildByName(name.c_str()))
                RewardGuild(server, *guild, rank);
        }
    }
    // The old marks go before the new ones are set. A guild that wins twice in a row gets 0 and
    // then 1, and so ends up marked; the other order would leave it unmarked.
    if (formerBest > 0)
        if (const cltGuild* former = guilds->GetGuild(formerBest)) MarkGuildMembers(server, *former, 0);
    if (r.siBestGuild <= 0) return;
    const std::string bestName = FieldText(r.Entry(0).szGuildName);
    const cltGuild* best = bestName.empty() ? nullptr : guilds->FindGuildByName(bestName.c_str());
    sMsgBestGuild body{};
    std::memcpy(body.szGuildName, r.Entry(0).szGuildName, sizeof r.Entry(0).szGuildName);
    body.siValue = r.Entry(0).siValue;
    // The body starts zeroed, so the master's name stays empty when the guild is unknown or its
    // master is offline. The notice is sent all the same.
    if (const cltCharServer* master = best ? DBOnlinePerson(server, best->siMasterPersonID) : nullptr)
        CopyStringN(body.szMasterName, master->GetName(), sizeof body.szMasterName);
    if (log) log->Write(kGuildRankLog, "Best Guild Name = %s", body.szMasterName);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_GUILDDUNGEON_NOTICE>(body);
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToAllChars(msg);
    if (best) MarkGuildMembers(server, *best, 1);
}

// 5601 on the second link: a notice for every player.
void DoMsg_DBMSG_RESPONSE_DBLINK2_NOTICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DBLink2Notice>(record);
    if (r.siIsNotice == 0) return;
    // The FieldText strings are temporaries that live until this call returns, so AddNotice must
    // copy whatever text it keeps.
    server->AddNotice(FieldText(r.szText).c_str(), FieldText(r.szName).c_str(), FieldText(r.szText2).c_str(),
                      kLink2NoticeKind, 0);
}

// Builds the row's number, name and handler from one token, so a handler must be called DoMsg_
// plus the message's name. Record must be the type that the handler reads.
#define NOTICE_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    NOTICE_ROW(sDBResponse_TokenLottery, DBMSG_RESPONSE_TOKENLOTTERY),
    NOTICE_ROW(sDBResponse_MofuMofuEvent_Reserve, DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVE),
    NOTICE_ROW(sDBResponse_MofuMofuEvent_ReserveList, DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST),
    NOTICE_ROW(sDBResponse_YearRanking, DBMSG_RESPONSE_YEARRANKING),
    NOTICE_ROW(sDBResponse_DBLink2Notice, DBMSG_RESPONSE_DBLINK2_NOTICE),
};
#undef NOTICE_ROW

}  // namespace

ServerDBRows NoticeDBRows() { return kRows; }
