/*
 * Applies the database's answers about a character's three daily quests to the online character
 * and tells its client. The quest number n, 0 to 2, picks the record, the pending flag and the
 * message type throughout. A taken quest passes through TakeQuest, which checks the answer and
 * finds the character; the handler then sets the record's leading fields, and Taken must come last
 * because it sends the whole record. The ending answers are gathered into one sQuestEnd, so that
 * EndQuest can reward, clear and report all three alike. Saved progress goes through SaveAnswer.
 */
#include "server/dbhandlers/DailyQuestDBHandlers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltDailyQuestBoards.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// What mode 1 of the later quests adds, and the reason code handed over with it in GuildReward.
constexpr SI32 kSecondItem = 13321;
constexpr SI32 kSecondItemReason = 4;
// Reason codes sent beside the guild points: 14 for the first quest, 18 for the second and third.
constexpr SI32 kFirstGuildReason = 14, kLaterGuildReason = 18;
constexpr SI32 kFirstQuestCondition = 67;
// Item slots run from 0 to 79; EndQuest puts no reward item outside them.
constexpr SI32 kSlotCount = 80;

// A record whose last fields an answer may leave out: the bytes the answer holds, the rest zero.
// The row's least body covers every field the handler reads.
template <class Record>
Record ReadAnswer(const UI8* record) {
    // The array starts as zeros, so a field beyond the end of a short answer reads as 0. The
    // smaller of the two sizes is copied, which keeps a longer answer from running past the array.
    std::array<UI8, sizeof(Record)> bytes{};
    std::memcpy(bytes.data(), record, std::min<size_t>(GetPacketSize(record), sizeof bytes));
    return std::bit_cast<Record>(bytes);
}

template <class T>
void Put(void* record, size_t at, T v) {
    // Copied as bytes, so the offset needs no alignment and the record's own type doesn't matter.
    // Nothing checks the range: the caller must keep the offset plus the size of T inside the
    // record.
    std::memcpy(static_cast<UI8*>(record) + at, &v, sizeof v);
}

// The fields a taken quest writes into its record: the reward money at 8 (first and second), the
// value at 16, the fee at 24, the further value at 32, the seconds at 36 and the money switch at 44.
struct sTakenQuest {
    SI64 siRewardMoney;
    SI32 siValue;
    SI64 siFee;
    SI32 siFurther, siSeconds, siMoneySwitch;
    UI8 uiMode;
};

// Writes by offset because the three quests have different record types but share these places
// from 16 on. The caller clears the record and sets its leading fields first.
void FillTaken(void* q, SI32 n, const sTakenQuest& t) {
    // The third quest keeps its reward item at 8 and the item's count at 12, so an eight-byte
    // money value written here would wipe out both.
    if (n < 2) Put<SI64>(q, 8, t.siRewardMoney);
    Put<SI32>(q, 16, t.siValue);
    Put<SI64>(q, 24, t.siFee);
    Put<SI32>(q, 32, t.siFurther);
    Put<SI32>(q, kDailyQuestSecondsAt, t.siSeconds);
    // A quest just taken starts with no progress, while its seconds come from the answer.
    Put<SI16>(q, kDailyQuestCountAt, 0);
    Put<SI32>(q, 44, t.siMoneySwitch);
    if (n > 0) Put<UI8>(q, kDailyQuestFlagAt, t.uiMode);
}

// The fee goes to the server's total and the board (when the quest came from one) replaces the
// offer taken, whether or not the person is still online.
template <class BoardStep = void (*)()>
cltCharServer* TakeQuest(cltServer* server, SI32 result, SI32 personId, SI32 charId, SI64 fee, BoardStep board = [] {}) {
    // A refused answer or a bad id stops here, before the fee is counted and before the board
    // changes its offer.
    if (result != 1 || personId <= 0 || charId <= 0) return nullptr;
    cltMoney paid;
    paid.Set(fee);
    server->clDailyQuestFeeMoney.Increase(&paid);
    board();
    cltCharServer* c = DBCharOfPerson(server, charId, personId);
    // A character without person info is treated as absent, so the handlers may use
    // GetPersonInfo() of what they get back without testing it again.
    return c && c->GetPersonInfo() ? c : nullptr;
}

// The taken quest's record (its leading fields already set) filled, the person's money after the
// fee, and the record with the money to the client.
template <class Quest>
void Taken(cltCharServer& c, SI32 n, Quest& q, const sTakenQuest& t, SI64 money, UI16 type) {
    FillTaken(&q, n, t);
    c.bDailyQuestPending[n] = 0;
    // The answer carries the balance after the fee, so the money is set to it and the fee is not
    // subtracted here.
    c.SetMoneyFromAnswer(money, eRecordNotice::Silent);
    // The message is the record followed directly by the eight bytes of money. A struct of the two
    // could gain padding between them, which is why the bytes are laid out by hand.
    UI8 body[sizeof(Quest) + 8];
    std::memcpy(body, &q, sizeof q);
    std::memcpy(body + sizeof q, &money, 8);
    SendToOwnClient(c, type, body, sizeof body);
}

// 5115: the first quest taken.
void DoMsg_DBMSG_RESPONSE_DAILYQUEST_ADD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DailyQuestAdd>(record);
    cltCharServer* c = TakeQuest(server, r.clHead.siResult, r.siPersonID, r.siCharID, r.siFee);
    if (!c) return;
    sDailyQuestInfo& q = c->GetPersonInfo()->clDailyQuest;
    // Cleared before the new values go in, so nothing of an earlier quest remains in fields that
    // neither this handler nor FillTaken writes.
    q.Clear();
    q.siShort[0] = r.siTarget, q.siShort[1] = r.siNeeded, q.siShort[2] = r.siRewardUnique, q.siShort[3] = r.siRewardCount;
    // The last 0 stands in the mode's place; FillTaken does not store a mode for the first quest.
    Taken(*c, 0, q, {r.siRewardMoney, r.siValue, r.siFee, r.siFurther, r.siSeconds, r.siMoneySwitch, 0}, r.siMoney,
          GAMEMSG_RESPONSE_DAILYQUEST_SELECT);
}

// 9006: the second quest taken from its board.
void DoMsg_DBMSG_RESPONSE_DAILYQUEST2_ADD(cltServer* server, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuest2Add>(record);
    // This step runs inside TakeQuest once the answer is accepted, so capturing r by reference is
    // enough. Without a board the quest is still taken.
    cltCharServer* c = TakeQuest(server, r.clHead.siResult, r.siPersonID, r.siCharID, r.siFee, [&] {
        if (cltDailyQuestBoard* board = MainManager<cltDailyQuestBoard>(server))
            board->Replace(r.siOffer, r.uiTarget, r.uiNeeded, r.uiRewardUnique, r.siSeconds, server->CurrentClock);
    });
    if (!c) return;
    sDailyQuest2Info& q = c->GetPersonInfo()->clDailyQuest2;
    q.Clear();
    // The record holds these four as 16-bit numbers, so the casts keep the low 16 bits of what the
    // answer carries.
    q.siShort[0] = static_cast<SI16>(r.uiTarget), q.siShort[1] = static_cast<SI16>(r.uiNeeded);
    q.siShort[2] = static_cast<SI16>(r.uiRewardUnique), q.siShort[3] = static_cast<SI16>(r.uiRewardCount);
    Taken(*c, 1, q, {r.siRewardMoney, r.siValue, r.siFee, r.siFurther, r.siSeconds, r.uiMoneySwitch, r.uiMode}, r.siMoney,
          GAMEMSG_RESPONSE_DAILYQUEST2_SELECT);
}

// 9012: the third quest taken from its board.
void DoMsg_DBMSG_RESPONSE_DAILYQUEST3_ADD(cltServer* server, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuest3Add>(record);
    cltCharServer* c = TakeQuest(server, r.clHead.siResult, r.siPersonID, r.siCharID, r.siFee, [&] {
        if (cltDailyQuest2Board* board = MainManager<cltDailyQuest2Board>(server))
            board->Replace(r.siOffer, r.siTarget, r.siNeeded, r.siRewardUnique, r.siRewardCount, r.siValue,
                           server->CurrentClock);
    });
    if (!c) return;
    sDailyQuest3Info& q = c->GetPersonInfo()->clDailyQuest3;
    q.Clear();
    q.siLead[0] = r.siTarget, q.siLead[1] = r.siNeeded;
    // The reward item and its count take the bytes at 8 to 15 that the other two quests use for
    // reward money.
    Put<SI16>(&q, 8, r.siRewardUnique);
    Put<SI32>(&q, 12, r.siRewardCount);
    // The leading 0 is the reward money, which FillTaken skips for this quest.
    Taken(*c, 2, q, {0, r.siValue, r.siFee, r.siFurther, r.siSeconds, r.uiMoneySwitch, r.uiMode}, r.siMoney,
          GAMEMSG_RESPONSE_DAILYQUEST3_SELECT);
}

// What an ending answer says, whichever quest it ends.
struct sQuestEnd {
    SI32 siResult, siPersonID, siCharID;
    bool bSuccess;
    // siQuestUnique is filled for the third quest alone, where it names the item whose making
    // skill gains the experience; the other two pass 0.
    SI16 siQuestUnique, siSlot, siValue;
    cltItem clItem;
    // siExp is character experience for the first two quests and skill experience for the third.
    // The guild points are worked out from it in all three.
    SI64 siMoney, siExp;
    UI8 uiMode;
};

// Sends the request and does not wait for its answer, so the points shown to the client are those
// asked for. The points are cut to 32 bits, and both callers pass a real guild and more than 0
// points.
void AskGuildPoints(cltServer* server, const cltCharServer& c, SI32 guild, SI64 points, SI32 reason) {
    sDBRequest_GuildAddPoint req;
    InitDBCharRequest(&req, DBMSG_REQUEST_GUILD_ADDPOINT, 0);
    req.siGuildUnique = guild;
    req.siPersonID = c.GetPersonID();
    req.siValue[0] = static_cast<SI32>(points), req.siValue[1] = reason, req.siValue[2] = 0;
    server->SendDBMsg(0, &req, sizeof req);
}

// The guild points of an ended quest, asked of the database; mode 1 of the later quests also gives
// the second item. The points the message carries.
SI64 GuildReward(cltServer* server, cltCharServer& c, SI32 n, const sQuestEnd& e) {
    // With 2,550 experience a guild member earns 2,550 / 100 = 25 points for the first quest,
    // 2,550 / 130 = 19 for the second and 2,550 * 25 / 100 = 637 for the third. Fractions are
    // dropped.
    const SI32 guild = c.GetPersonInfo()->clBI.clGuild.siGuildUnique;
    const bool member = guild > 0;
    if (n == 0) {
        // The first quest gives no guild points in the Japanese service area or to a person
        // without a guild, and it has no second item.
        if (server->IsWhereServiceArea(ConstServiceArea_Japan) || !member) return 0;
        const SI64 points = e.siExp / 100;
        if (points > 0) AskGuildPoints(server, c, guild, points, kFirstGuildReason);
        return points;
    }
    SI64 points = !member ? 0 : n == 1 ? e.siExp / 130 : e.siExp * 25 / 100;
    // Doubled after the rounding: 637 becomes 1,274, where doubling before the division would give
    // 1,275.
    if (e.uiMode == 1 && n == 2) points *= 2;
    // A person without a guild gets the second item whenever the mode is 1. A member gets it if
    // the points came to more than 0: in the second quest 129 experience gives 129 / 130 = 0
    // points and so no item.
    if (e.uiMode == 1 && (!member || points > 0)) c.GiveRandItem(kSecondItem, 1, kSecondItemReason, 0);
    if (member && points > 0) AskGuildPoints(server, c, guild, points, kLaterGuildReason);
    return points;
}

void EndQuest(cltServer* server, SI32 n, const sQuestEnd& e) {
    static constexpr UI16 kTypes[3] = {GAMEMSG_RESPONSE_DAILYQUEST_END, GAMEMSG_RESPONSE_DAILYQUEST2_END,
                                       GAMEMSG_RESPONSE_DAILYQUEST3_END};
    if (e.siPersonID < 1 || e.siCharID < 1) return;
    if (e.siResult != 1) {
        // a refused end changed nothing: the quest's clock asks again at its next check
        if (cltCharServer* c = DBCharOfPerson(server, e.siCharID, e.siPersonID)) c->bDailyQuestPending[n] = 0;
        return;
    }
    cltCharServer* c = DBCharOfPerson(server, e.siCharID, e.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    // Starts as zeros, so a failed quest reports no success, no money and no experience gained.
    sMsgDailyQuestEnd m{};
    if (e.bSuccess) {
        // The reward is money or an item, not both. With money of 500 the item is not put in even
        // if the slot is valid; with money of 0 and slot 80 nothing is put.
        if (e.siMoney != 0) c->AddMoney(e.siMoney, eRecordNotice::Silent);
        else if (e.siSlot >= 0 && e.siSlot < kSlotCount) c->PutItem(e.siSlot, e.clItem, eRecordNotice::Silent);
        // The third quest raises the skill that makes the quest's item instead of the character's
        // experience. If the item is unknown, the skill gains nothing, but the guild points below
        // are still given.
        if (n == 2) {
            const cltItemManager* items = MainManager<cltItemManager>(server);
            const cltItemInfo* info = items ? items->GetItemInfo(e.siQuestUnique) : nullptr;
            if (info) c->AddSkillExp(info->sMake.siMakeSkill, static_cast<SI32>(e.siExp));
        } else {
            c->IncreaseExp(e.siExp, 0);
        }
        const SI64 points = GuildReward(server, *c, n, e);
        m.uiSuccess = 1;
        m.siSlot = e.siSlot;
        m.siCount = e.siValue;
        m.clItem = e.clItem;
        m.siMoney = e.siMoney;
        m.siExpGained = static_cast<SI32>(e.siExp);
        // The second and third quests carry the same two numbers in opposite places: points then
        // mode for the third, mode then points for the second. The first sends points alone.
        if (n == 2) m.siSecond = static_cast<SI32>(points), m.siSecond2 = e.uiMode;
        else if (n == 1) m.siSecond = e.uiMode, m.siSecond2 = static_cast<SI32>(points);
        else m.siSecond = static_cast<SI32>(points);
        if (n == 0) {
            ++server->clServerStatistics.siFirstDailyQuestDone;
            c->SaveQuestCondition(kFirstQuestCondition);
        }
    } else {
        m.clItem.Init();
    }
    // Read after the rewards, so that experience gained above is part of the total sent.
    m.siExp = person.clIP.clCommon.siExp;
    // Reached after success and failure alike: either way the quest is over, and its record is
    // emptied before the client hears of it.
    std::memset(c->DailyQuestRecord(n), 0, n == 0 ? sizeof(sDailyQuestInfo) : sizeof(sDailyQuest2Info));
    c->bDailyQuestPending[n] = 0;
    SendToOwnClient(*c, kTypes[n], &m, n == 0 ? kDailyQuestEndBody : sizeof m);
}

// 5117, 9008 and 9014: a quest ended.
void DoMsg_DBMSG_RESPONSE_DAILYQUEST_END(cltServer* server, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuestEnd>(record);
    // The values follow the order of sQuestEnd's fields, so a field added there must be added in
    // all three handlers. The two zeros are the quest item and the mode, neither of which this
    // quest has.
    EndQuest(server, 0, {r.clHead.siResult, r.siPersonID, r.siCharID, r.uiSuccess != 0, 0, r.siSlot, r.siValue, r.clItem,
                         r.siMoney, r.siExp, 0});
}
void DoMsg_DBMSG_RESPONSE_DAILYQUEST2_END(cltServer* server, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuestEnd>(record);
    EndQuest(server, 1, {r.clHead.siResult, r.siPersonID, r.siCharID, r.uiSuccess != 0, 0, r.siSlot, r.siValue, r.clItem,
                         r.siMoney, r.siExp, r.uiMode});
}
void DoMsg_DBMSG_RESPONSE_DAILYQUEST3_END(cltServer* server, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuest3End>(record);
    // The skill experience goes in the place of siExp, and EndQuest gives it to the skill because
    // n is 2.
    EndQuest(server, 2, {r.clHead.siResult, r.siPersonID, r.siCharID, r.uiSuccess != 0, r.siQuestUnique, r.siSlot,
                         r.siValue, r.clItem, r.siMoney, r.siSkillExp, r.uiMode});
}

// 5119, 9010 and 9016: the progress as saved, shown again.
void SaveAnswer(cltServer* server, SI32 n, const UI8* record) {
    const auto r = ReadAnswer<sDBResponse_DailyQuestSave>(record);
    if (r.clHead.siResult != 1 || r.siPersonID <= 0 || r.siCharID <= 0) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    void* q = c ? c->DailyQuestRecord(n) : nullptr;
    // One test covers both a person no longer online and a character without a record for this
    // quest.
    if (!q) return;
    Put<SI16>(q, kDailyQuestCountAt, r.siCount);
    // Count and seconds are written before SendDailyQuestProgress is called, so the client is
    // shown the saved values.
    Put<SI32>(q, kDailyQuestSecondsAt, r.siSeconds);
    if (n > 0) Put<UI8>(q, kDailyQuestFlagAt, r.uiMode);
    c->SendDailyQuestProgress(n);
}
void DoMsg_DBMSG_RESPONSE_DAILYQUEST_SAVE(cltServer* server, const UI8* record) { SaveAnswer(server, 0, record); }
void DoMsg_DBMSG_RESPONSE_DAILYQUEST2_SAVE(cltServer* server, const UI8* record) { SaveAnswer(server, 1, record); }
void DoMsg_DBMSG_RESPONSE_DAILYQUEST3_SAVE(cltServer* server, const UI8* record) { SaveAnswer(server, 2, record); }

// The least body of an answer read up to the end of its field at the offset.
constexpr UI16 BodyTo(size_t end) { return static_cast<UI16>(end - kPacketHeaderSize); }

// Rows with BodyTo accept an answer that stops after the last field its handler needs. Offsets
// count from the start of the record, header included, while the limit counts the body, hence the
// subtraction; the + 1 takes in the one-byte mode itself. A handler that starts reading a later
// field needs a higher limit here, or a short answer would give it 0.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_DailyQuestAdd>(DBMSG_RESPONSE_DAILYQUEST_ADD, "DBMSG_RESPONSE_DAILYQUEST_ADD",
                                     &DoMsg_DBMSG_RESPONSE_DAILYQUEST_ADD),
    {DBMSG_RESPONSE_DAILYQUEST_END, "DBMSG_RESPONSE_DAILYQUEST_END", &DoMsg_DBMSG_RESPONSE_DAILYQUEST_END,
     BodyTo(kDailyQuestEndAnswerSize)},
    {DBMSG_RESPONSE_DAILYQUEST_SAVE, "DBMSG_RESPONSE_DAILYQUEST_SAVE", &DoMsg_DBMSG_RESPONSE_DAILYQUEST_SAVE,
     BodyTo(kDailyQuestSaveAnswerSize)},
    {DBMSG_RESPONSE_DAILYQUEST2_ADD, "DBMSG_RESPONSE_DAILYQUEST2_ADD", &DoMsg_DBMSG_RESPONSE_DAILYQUEST2_ADD,
     BodyTo(offsetof(sDBResponse_DailyQuest2Add, uiMode) + 1)},
    {DBMSG_RESPONSE_DAILYQUEST2_END, "DBMSG_RESPONSE_DAILYQUEST2_END", &DoMsg_DBMSG_RESPONSE_DAILYQUEST2_END,
     BodyTo(offsetof(sDBResponse_DailyQuestEnd, uiMode) + 1)},
    {DBMSG_RESPONSE_DAILYQUEST2_SAVE, "DBMSG_RESPONSE_DAILYQUEST2_SAVE", &DoMsg_DBMSG_RESPONSE_DAILYQUEST2_SAVE,
     BodyTo(offsetof(sDBResponse_DailyQuestSave, uiMode) + 1)},
    {DBMSG_RESPONSE_DAILYQUEST3_ADD, "DBMSG_RESPONSE_DAILYQUEST3_ADD", &DoMsg_DBMSG_RESPONSE_DAILYQUEST3_ADD,
     BodyTo(offsetof(sDBResponse_DailyQuest3Add, uiMode) + 1)},
    {DBMSG_RESPONSE_DAILYQUEST3_END, "DBMSG_RESPONSE_DAILYQUEST3_END", &DoMsg_DBMSG_RESPONSE_DAILYQUEST3_END,
     BodyTo(offsetof(sDBResponse_DailyQuest3End, uiMode) + 1)},
    {DBMSG_RESPONSE_DAILYQUEST3_SAVE, "DBMSG_RESPONSE_DAILYQUEST3_SAVE", &DoMsg_DBMSG_RESPONSE_DAILYQUEST3_SAVE,
     BodyTo(offsetof(sDBResponse_DailyQuestSave, uiMode) + 1)},
};

}  // namespace

ServerDBRows DailyQuestDBRows() { return kRows; }
