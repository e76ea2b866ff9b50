/*
 * Applies database answers about the server event, village marks, character values, mutes and
 * elixirs. Ranking, buff and quest answers go into the event manager, and rankings and buffs are
 * then broadcast to all characters. The other character answers find their target by character id,
 * person id or both, and change its fields; mutes and elixirs are also reported to clients. The
 * ranking handler relies on its order: the received rankings are kept first, and only a copy is
 * altered for display. The event counter on the server carries over from one daily result to the
 * next and moves the score threshold.
 */
#include "server/dbhandlers/ServerEventDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltServerEventManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr UI32 kEventAreas = ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;  // 200
constexpr SI16 kEventEntryServer = 2, kEventEntryValue = 100;
constexpr SI32 kThresholdStep = 200, kThresholdBase = 10000;
constexpr SI16 kDailyWonText = 30021, kDailyWonValue = 20;
constexpr SI16 kDailyBufText = 30023;
constexpr SI32 kEventUnderWay = 2;
constexpr SI32 kDailyResult = 1, kInterim = 2;
constexpr const char* kServerEventLog = "config\\ServerEvent.log";
constexpr const char* kElixirLog = "config\\Elixir.log";
constexpr SI32 kMaxElixirValue = 10000;
constexpr SI16 kElixirUseReason = 23;
constexpr UI16 kNoMuteYear = 9999;
constexpr SI32 kKindNames = 4;

cltServerEventManager* Events(cltServer* server) { return MainManager<cltServerEventManager>(server); }

// The score is copied as eight bytes into a signed 64-bit value, whatever alignment or type the
// field has. SetEventEntry writes it the same way, so the two must change together.
SI64 ScoreOf(const sServerEventServerEntry& e) {
    SI64 score = 0;
    std::memcpy(&score, reinterpret_cast<const UI8*>(&e) + offsetof(sServerEventServerEntry, uiScore), sizeof score);
    return score;
}
void SetEventEntry(sServerEventServerEntry& e, SI64 score) {
    // Clearing the entry first drops the name and values of the server that stood in this place.
    e = {};
    e.siEdition = kEventEntryServer;
    e.siValue = kEventEntryValue;
    std::memcpy(reinterpret_cast<UI8*>(&e) + offsetof(sServerEventServerEntry, uiScore), &score, sizeof score);
}

void NoticeToAll(cltServer* server, SI16 text, SI16 value) {
    sShort4 body;
    body.Set(0, text, value, 0);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_SERVERRESPONSEVALUE>(body);
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToAllChars(msg);
}

// This server's place 1..4 in a ranking, 5 when absent.
SI32 PlaceOf(const sServerEventServerEntry (&rank)[SERVEREVENT_SERVER_ENTRIES], SI32 server) {
    for (SI32 i = 0; i < SERVEREVENT_SERVER_ENTRIES; ++i)
        if (rank[i].siEdition == server) return i + 1;
    return SERVEREVENT_SERVER_ENTRIES + 1;
}

// 9022: the rankings kept, the event's entry shown where the areas have it, the day's buff chosen
// and the ranking shown to everyone.
void DoMsg_DBMSG_RESPONSE_SERVEREVENTRANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ServerEventRank>(record);
    cltServerEventManager* events = Events(server);
    // A negative result or a missing manager drops the whole answer: nothing is kept, counted or
    // shown.
    if (r.siResult < 0 || !events) return;
    cltServerEventRankInfo kept;
    std::memcpy(kept.clServerRank, r.clServerRank, sizeof r.clServerRank);
    std::memcpy(kept.clServerDailyRank, r.clServerDailyRank, sizeof r.clServerDailyRank);
    std::memcpy(kept.clPersonalRank, r.clPersonalRank, sizeof r.clPersonalRank);
    events->SetRankInfo(kept);
    events->SetBufType(r.siBufType);

    // From here changes go to the copy, so the event's entry and the display names never enter the
    // rankings the manager keeps.
    cltServerEventRankInfo shown = kept;
    const bool eventAreas = server->IsWhereServiceArea(kEventAreas);
    // The threshold is 200 times the counter plus 10000, never below 0: counter 0 gives 10000, 5
    // gives 11000, and -50 or less gives 0.
    const SI64 threshold = std::max<SI64>(0, static_cast<SI64>(kThresholdStep) * server->siServerEventCounter + kThresholdBase);
    const bool topReaches = ScoreOf(r.clServerDailyRank[0]) >= threshold;
    if (eventAreas) {
        sServerEventServerEntry* daily = shown.clServerDailyRank;
        // The event's entry is placed by score, at the cost of the real second entry. With a
        // threshold of 10000, a top score of 12000 keeps the first place and the event comes
        // second; a top score of 9000 moves to second and the event leads. The later entries stay
        // where they are.
        if (topReaches) {
            SetEventEntry(daily[1], threshold);
        } else {
            daily[1] = daily[0];
            SetEventEntry(daily[0], threshold);
        }
    }
    const SI32 self = server->ServerUnique;
    if (r.siKind == kDailyResult) {
        // Winning is judged by the first place of clServerRank, not of the daily ranking, while
        // the counter below follows the best daily score.
        const bool won = r.clServerRank[0].siEdition == self;
        const SI16 buf = events->ChooseDailyBuf(won);
        if (won) NoticeToAll(server, kDailyWonText, kDailyWonValue);
        // A reached threshold makes the next one harder, a missed one easier: from counter 0, a
        // top score of 12000 leads to 10200 next time and 9000 leads to 9800. Once the threshold
        // is 0 the counter stays put. It changes after this answer's threshold was used, so the
        // ranking shown still has the old value.
        if (eventAreas && threshold > 0) server->siServerEventCounter += topReaches ? 1 : -1;
        // Two log entries are sent with the same buff, first the place in the server ranking, then
        // the place in the daily one. Both use the received rankings, so the inserted event entry
        // does not shift them.
        server->SendGameLog(buf, PlaceOf(r.clServerRank, self));
        server->SendGameLog(buf, PlaceOf(r.clServerDailyRank, self));
        if (cltLog* log = MainManager<cltLog>(server)) log->Write(kServerEventLog, "[Daily Buf Type] BufType = %d", buf);
    } else if (r.siKind == kInterim) {
        // An interim answer uses the same text with the leading server's number as its value. No
        // buff is chosen and the counter stays as it is.
        NoticeToAll(server, kDailyWonText, r.clServerRank[0].siEdition);
    }
    // Names are filled in after the event's entry has been placed, so that entry gets the name
    // belonging to its own siEdition as well.
    for (SI32 i = 0; i < kKindNames; ++i) {
        CopyStringN(shown.clServerRank[i].szName, server->GetKindTextByArea(shown.clServerRank[i].siEdition),
                    sizeof shown.clServerRank[i].szName);
        CopyStringN(shown.clServerDailyRank[i].szName, server->GetKindTextByArea(shown.clServerDailyRank[i].siEdition),
                    sizeof shown.clServerDailyRank[i].szName);
    }
    UI8 body[kServerEventRankBody] = {};
    std::memcpy(body, &shown, sizeof shown);
    // The buff is read from the manager after a possible daily choice, not from the record, and
    // goes directly behind the rankings. The body must therefore have room for the rankings and
    // two more bytes.
    const SI16 buf = events->GetBufType();
    std::memcpy(body + sizeof shown, &buf, sizeof buf);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO>(body);
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToAllChars(msg);
}

// 9032: the buff the database handed out, told to everyone.
void DoMsg_DBMSG_RESPONSE_SETDAILYBUF(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetDailyBuf>(record);
    cltServerEventManager* events = Events(server);
    if (r.siResult < 0 || !events) return;
    events->SetBufType(r.siBufType);
    NoticeToAll(server, kDailyBufText, events->GetBufType());
}

// 9036: the event quest read back from the database; the event is then under way (state 2).
void DoMsg_DBMSG_RESPONSE_SERVEREVENTQUEST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ServerEventQuest>(record);
    cltServerEventManager* events = Events(server);
    cltServerEventQuest* quest = events ? events->GetQuest() : nullptr;
    if (r.siResult != 1 || !quest) return;
    sServerEventQuestRecord rebuilt{};
    // The record may be longer than the stored values but not shorter; whatever the copy does not
    // reach stays 0.
    static_assert(sizeof r.siValue <= sizeof rebuilt);
    std::memcpy(&rebuilt, r.siValue, sizeof r.siValue);
    cltServerEventQuest::sStored stored{};
    std::memcpy(stored.uiBlock, r.uiBlock, sizeof stored.uiBlock);
    stored.siValue[0] = r.siValue52;
    stored.siValue[1] = r.siValue112;
    stored.siValue[2] = r.siValue116;
    // The quest is rebuilt before the state changes, so the event is not marked as under way with
    // an unfilled quest.
    quest->Rebuild(server->ServerUnique, rebuilt, stored, server->CurrentClock);
    events->SetEventState(kEventUnderWay);
}

// 5874: the village marks set, or every mark cleared by state 0.
void DoMsg_DBMSG_RESPONSE_SETVILLAGEMARK2(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetVillageMark2>(record);
    if (r.siResult != 1) return;
    // The state is remembered for both cases, before the marks are touched.
    server->siVillageMarkState = r.siState;
    const auto mark = [server](SI32 village, SI32 value) {
        // The cast gives null when there is no unit or it is of another type, so such villages are
        // passed over.
        if (auto* hall = dynamic_cast<cltCityHallUnit*>(CityHallUnit(server, village))) hall->siVillageMark = value;
    };
    if (r.siState == 0) {
        for (SI32 v = 0; v < 100; ++v) mark(v, 0);
        return;
    }
    // Entries that are not village numbers are skipped. Setting only adds marks: a village marked
    // earlier and not listed now keeps its mark until state 0 clears them all.
    for (SI32 v : r.siVillage)
        if (IsVillageUnique(v)) mark(v, 1);
}

// 9039: a character's two values.
void DoMsg_DBMSG_RESPONSE_SETCHARVALUES(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetCharValues>(record);
    // The record's array decides how many values are copied, so siCharValue must be at least as
    // long.
    if (cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID))
        std::copy(std::begin(r.siValue), std::end(r.siValue), c->clAnswers.siCharValue);
}

// 9061, 9063: a character's flag; 9065 clears every character's.
void DoMsg_DBMSG_RESPONSE_SETCHARFLAG(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetCharFlag>(record);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // The character is found by its id alone; unlike the values above, no person id is compared.
    if (cltCharServer* c = cm ? cm->GetCharServer(r.siCharID) : nullptr) c->clAnswers.uiCharFlag = r.uiFlag;
}
// The row macro derives a handler's name from the message's name, so the second message needs a
// function of its own even though the work is the same.
void DoMsg_DBMSG_RESPONSE_SETCHARFLAG2(cltServer* server, const UI8* record) { DoMsg_DBMSG_RESPONSE_SETCHARFLAG(server, record); }
void DoMsg_DBMSG_RESPONSE_CLEARCHARFLAGS(cltServer* server, const UI8*) {
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // The manager is tested in the loop condition, so without one the loop ends before its first
    // step.
    for (SI32 id = 0; cm && id < MAX_PERSON_NUMBER; ++id)
        if (cltCharServer* c = cm->GetCharServer(id)) c->clAnswers.uiCharFlag = 0;
}

// The name is the muted person's in both uses; toGM is 1 in the copy for the game master and 0 in
// the one for the muted person.
void SendMute(cltCharServer& to, const char* name, const platform::SYSTEMTIME& end, UI8 toGM) {
    sMsgMute body;
    CopyStringN(body.szName, name, sizeof body.szName);
    body.clEnd = end;
    body.uiToGM = toGM;
    SendAnswer<GAMEMSG_RESPONSE_MUTE>(to, body);
}

// 9075: the mute at log-in; an ended one (year 9999 or a time passed) is lifted without a word.
void DoMsg_DBMSG_RESPONSE_GETMUTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Mute>(record);
    if (r.siResult != 1) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    // The person may be online under another character id by now, and an answer meant for the
    // earlier one is dropped.
    if (!c || c->GetId() != r.siCharID) return;
    platform::SYSTEMTIME end = r.clEnd;
    if (end.wYear == kNoMuteYear || CompareTime(&end, &server->sTime) < 0) end = {};
    c->clTalk.clMuteEnd = end;
    // A lifted mute has year 0 after the reset: the stored end is still overwritten, but no
    // message goes out.
    if (end.wYear > 0) SendMute(*c, c->GetName(), end, 0);
}

// 9073: a game master's mute of a person, told to both when the person is connected.
void DoMsg_DBMSG_RESPONSE_SETMUTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Mute>(record);
    if (r.siResult != 1) return;
    cltCharServer* muted = DBOnlinePerson(server, r.siPersonID);
    if (!muted) return;
    // Here siCharID is the game master's character, while in the log-in answer it is the muted
    // person's own. A game master who has left is skipped and the mute still takes effect.
    if (cltCharServer* gm = DBCharOfId(server, r.siCharID)) SendMute(*gm, muted->GetName(), r.clEnd, 1);
    muted->clTalk.clMuteEnd = r.clEnd;
    SendMute(*muted, muted->GetName(), r.clEnd, 0);
}

// A character without an elixir record sends zeros for everything but its own number. With around
// set the message goes out through SendClientMsg, otherwise through SendNetMsg to the character
// itself.
void SendElixir(cltCharServer& c, bool around) {
    sMsgElixirSet body{};
    body.siCharUnique = c.GetCharUnique();
    if (const cltElixirInfo* e = c.pclElixir.get()) {
        body.siEndMinutes = static_cast<SI32>(e->uiEndDate);
        body.uiMultiple = e->uiMultiple;
        const SI16 values[7] = {e->siBonus, e->siStr, e->siDex, e->siLife, e->siMag, e->siHnd, e->siWis};
        std::copy(std::begin(values), std::end(values), body.siValue);
    }
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_ELIXIR_SET>(body);
    if (around) c.SendClientMsg(msg, 1);
    else c.SendNetMsg(msg);
}

// The record is created at first use and owned by the character, so callers can fill in the
// reference without a null test.
cltElixirInfo& ElixirOf(cltCharServer& c) {
    if (!c.pclElixir) c.pclElixir = std::make_unique<cltElixirInfo>();
    return *c.pclElixir;
}
// Levels 1, 2 and 3 count as active; 0 and anything from 4 up do not.
constexpr bool ElixirActive(UI8 level) { return level >= 1 && level <= 3; }

// 9085: an elixir used; its two items consumed when the expected value matches.
void DoMsg_DBMSG_RESPONSE_USEELIXIR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UseElixir>(record);
    if (r.siResult != 1) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || c->GetId() != r.siCharID) return;
    cltElixirInfo& e = ElixirOf(*c);
    // The effect is stored and shown before the items are looked at. The returns further down only
    // skip the item requests and leave the effect in place.
    e.uiEndDate = static_cast<UI32>(r.clElixir.siValue);
    e.uiMultiple = r.clElixir.uiLevel;
    const SI16* v = r.clElixir.siValues;
    // Seven values with the bonus first, the same order SendElixir uses; the record-set answer has
    // six and starts at siStr.
    e.siBonus = v[0], e.siStr = v[1], e.siDex = v[2], e.siLife = v[3], e.siMag = v[4], e.siHnd = v[5], e.siWis = v[6];
    c->clAnswers.bElixirActive = ElixirActive(r.clElixir.uiLevel);
    c->SetNeedRefresh(1);
    SendElixir(*c, true);
    if (!r.uiConsume || r.siFirstUnique <= 0 || r.siSecondUnique <= 0) return;
    const auto slotHolds = [c](SI32 slot, SI32 unique) {
        // The slot's range is tested first, because the number comes from the record and then
        // indexes the inventory.
        return IsPersonItemSlot(slot) && c->GetPersonInfo()->clCharItem.clItem[slot].siUnique == unique;
    };
    if (!slotHolds(r.siFirstSlot, r.siFirstUnique) || !slotHolds(r.siSecondSlot, r.siSecondUnique)) return;
    // The amount is level times elixir level times 10, at most 10000: level 120 with elixir level
    // 3 gives 3600, level 400 with 3 gives 12000 and is cut to 10000. Any difference from the
    // database's expected value ends the handling without consuming anything.
    const SI32 f = std::min<SI32>(c->GetLevel() * r.clElixir.uiLevel * 10, kMaxElixirValue);
    if (f != r.siExpected) return;
    // The value equals f here and so is at most 10000, which fits 16 bits; the mask and cast lose
    // nothing.
    const SI16 secondCount = static_cast<SI16>(r.siExpected & 0xFFFF);
    const cltItem* inventory = c->GetPersonInfo()->clCharItem.clItem;
    // Both items are local copies with the count to use up, 1 of the first and secondCount of the
    // second. The inventory itself is not changed here; the two requests ask the database to do
    // the consuming.
    cltItem first = inventory[r.siFirstSlot];
    first.SetItemNum(1);
    cltItem second = inventory[r.siSecondSlot];
    second.SetItemNum(secondCount);
    const UI16 id = static_cast<UI16>(c->GetId());
    SendDBRequest(server, sDBRequest_UseItem(id, r.siPersonID, static_cast<SI16>(r.siFirstSlot), first, kElixirUseReason));
    SendDBRequest(server, sDBRequest_UseItem(id, r.siPersonID, static_cast<SI16>(r.siSecondSlot), second, kElixirUseReason));
    // the line's two Korean captions ("the elixir of magic", "multiple") in the edition's code page
    if (cltLog* log = MainManager<cltLog>(server))
        log->Write(kElixirLog, "[Elixir] : %d\t[\xB8\xB6\xB7\xC2\xC0\xC7 \xBA\xF1\xBE\xE0] : %d\t[\xB9\xE8\xBC\xF6] : %d", 1,
                   static_cast<int>(secondCount), static_cast<int>(r.clElixir.uiLevel));
}

// 9087: the elixir record set.
void DoMsg_DBMSG_RESPONSE_SETELIXIR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetElixir>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || c->GetId() != r.usCharID) return;
    cltElixirInfo& e = ElixirOf(*c);
    const SI16* v = r.siValues;
    // No bonus is among these six values, so siBonus, like the end date and the multiple, keeps
    // what the record already held.
    e.siStr = v[0], e.siDex = v[1], e.siLife = v[2], e.siMag = v[3], e.siHnd = v[4], e.siWis = v[5];
    e.uiReserved = r.uiByte;
    c->clAnswers.bElixirActive = ElixirActive(r.uiLevel);
    c->SetNeedRefresh(1);
    // Only the character itself is told, whereas using an elixir is shown to those around as well.
    SendElixir(*c, false);
}

// The message name serves three times: as the number, as its text and as the ending of the
// handler's name. A handler must therefore be called DoMsg_ plus the exact message name, or the
// row does not compile.
#define EVENT_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
// These messages are registered with the shared DoMsgDBNothing, so they have a row but no handler
// of their own here.
#define EMPTY_ROW(type) DBRowNoBody(type, #type, &DoMsgDBNothing)
const sServerDBRow kRows[] = {
    EVENT_ROW(sDBResponse_SetVillageMark2, DBMSG_RESPONSE_SETVILLAGEMARK2),
    EVENT_ROW(sDBResponse_ServerEventRank, DBMSG_RESPONSE_SERVEREVENTRANK),
    EMPTY_ROW(DBMSG_RESPONSE_SERVEREVENT_9024),
    EMPTY_ROW(DBMSG_RESPONSE_SERVEREVENT_9026),
    EMPTY_ROW(DBMSG_RESPONSE_SERVEREVENT_9028),
    EMPTY_ROW(DBMSG_RESPONSE_SERVEREVENT_9034),
    EVENT_ROW(sDBResponse_SetDailyBuf, DBMSG_RESPONSE_SETDAILYBUF),
    EVENT_ROW(sDBResponse_ServerEventQuest, DBMSG_RESPONSE_SERVEREVENTQUEST),
    EVENT_ROW(sDBResponse_SetCharValues, DBMSG_RESPONSE_SETCHARVALUES),
    EVENT_ROW(sDBResponse_SetCharFlag, DBMSG_RESPONSE_SETCHARFLAG),
    EVENT_ROW(sDBResponse_SetCharFlag, DBMSG_RESPONSE_SETCHARFLAG2),
    DBRowNoBody(DBMSG_RESPONSE_CLEARCHARFLAGS, "DBMSG_RESPONSE_CLEARCHARFLAGS", &DoMsg_DBMSG_RESPONSE_CLEARCHARFLAGS),
    EVENT_ROW(sDBResponse_Mute, DBMSG_RESPONSE_SETMUTE),
    EVENT_ROW(sDBResponse_Mute, DBMSG_RESPONSE_GETMUTE),
    EVENT_ROW(sDBResponse_UseElixir, DBMSG_RESPONSE_USEELIXIR),
    EVENT_ROW(sDBResponse_SetElixir, DBMSG_RESPONSE_SETELIXIR),
};
#undef EMPTY_ROW
#undef EVENT_ROW

}  // namespace

ServerDBRows ServerEventDBRows() { return kRows; }
