/*
 * Carries the database's answers about a person's events into the online character and on to its
 * client. A handler copies the record, finds the character by person, by character id or by both,
 * and drops the answer when nobody is found. The state touched lives in the person's time meters
 * and chat options, the transformation list and the answers kept in clAnswers. Two handlers send
 * the database a new request, one for a gift and one for a friend, and leave inventory and friend
 * list alone. EVENT_ROW builds the table that connects message numbers with handlers.
 */
#include "server/dbhandlers/EventDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/DbMsg6400TimeMeter.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/PersonLists.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"

namespace {

constexpr SI32 kItemGiftStep = 7;
constexpr SI32 kGiftDays = 30;
constexpr SI32 kGiftText = 7230;
constexpr UI8 kOtherDay = 1;

// The highest kind each announced step knows (kind 0 announces nothing).
SI32 StepKinds(SI32 step) {
    // Step 2 with kind 6 is announced, with kind 7 it is not. Steps not listed, such as 3, give 0,
    // and then the caller's range test refuses every kind.
    switch (step) {
        case 1: return 1;
        case 2: return 6;
        case 4: return 2;
        case 5: return 1;
        case 6: return 3;
        default: return 0;
    }
}

// The gift of step 7 by kind: the unique, its count and a making value (0: the item's own).
struct sStepGift {
    SI32 kind, unique, count, making;
};
// Kind 15 gives five of item 3880; kind 1 gives one of item 13612 made with the value 30. A kind
// that is not in the table gives nothing.
constexpr sStepGift kStepGifts[] = {
    {1, 13612, 1, 30}, {15, 3880, 5, 0}, {16, 15900, 1, 0}, {22, 24096, 1, 0}, {23, 5400, 1, 0},
};

// Builds the item and asks the database to record it as a gift; the character's inventory is not
// touched here.
void GiveStepGift(cltServer* server, cltCharServer& c, const sStepGift& g) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem item;
    SI16 grade = 0;
    // The item is filled through the pointer. If there is no manager or the making fails, no
    // request is sent.
    if (!items || !items->MakeRandItem(g.unique, &item, g.making, 0, &grade)) return;
    item.SetItemNum(static_cast<SI16>(g.count));
    // The gift's time limit lies 30 days after the server's time: on 1 March it becomes 31 March.
    // The server's own time is passed as the start, and the result goes into the copy.
    platform::SYSTEMTIME limit = server->sTime;
    AddDaysToTime(&server->sTime, kGiftDays, &limit);
    sGiveItemInfo gift;
    gift.Init();
    gift.Set(limit, item, GetTxtFromMgr(kGiftText));
    sDBRequest_GiveGift request;
    request.Init(GIVEGIFT_KIND_EVENT, c.GetPersonID(), c.GetId(), gift);
    SendDBRequest(server, request);
}

// 6201: an event's step announced, or its gift given.
void DoMsg_DBMSG_RESPONSE_EVENTSTEP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_EventStep>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    // Has to come before the range test: StepKinds gives 0 for step 7, so a gift would be refused
    // there.
    if (r.siStep == kItemGiftStep) {
        for (const sStepGift& g : kStepGifts)
            if (g.kind == r.siKind) GiveStepGift(server, *c, g);
        return;
    }
    if (r.siKind < 1 || r.siKind > StepKinds(r.siStep)) return;
    const sMsgEventStep body{r.siStep, r.siKind};
    SendAnswer<GAMEMSG_RESPONSE_AUCTIONEVENT>(*c, body);
}

// A meter 1 or 2 grows by the amount and the client hears of it (8050); another key changes none.
void GrowMeter(cltCharServer& c, SI32 key, SI32 amount) {
    // An unknown key gives no slot, and then neither the meter nor the client changes. The amount
    // is added before the message is built, so the client gets the new remainder.
    cltTimeUseSlot* slot = c.GetPersonInfo()->clBI.clTimeUse.GetSlot(key);
    if (!slot) return;
    slot->siRemain += amount;
    sMsgPersonSlot body;
    body.Set(slot);
    SendAnswer<GAMEMSG_RESPONSE_PERSONSLOT>(c, body);
}

// The slot's message carries the item's count as the count added.
void PutCountedSlot(cltCharServer& c, SI32 slot, const cltItem& item) {
    // The put is silent because SendItemSlot does the telling, and a put that fails sends nothing.
    if (c.PutItem(slot, item, eRecordNotice::Silent)) c.SendItemSlot(slot, 0, item.GetItemNum(), 0);
}

// 6405: a transformation item used.
void DoMsg_DBMSG_RESPONSE_USETRANSFORMITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UseTransformItem>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    // Only result 1 changes anything; on any other the list, the meter and the slot stay as they
    // are.
    if (!c || r.siResult != 1) return;
    // Key 0 stands for no transformation. The list goes to the client only when the key is newly
    // added; a person who already has it still gets the meter's time and the changed item slot
    // below.
    if (r.siTransformKey != 0 && !c->clTransform.Has(r.siTransformKey) && c->clTransform.Add(r.siTransformKey))
        SendAnswer<GAMEMSG_RESPONSE_TRANSFORM_INFO>(*c, c->clTransform);
    GrowMeter(*c, r.siSlotKey, r.siAdded);
    PutCountedSlot(*c, r.siItemSlot, r.clItem);
}

// 6451: a meter's time added by an item.
void DoMsg_DBMSG_RESPONSE_ADDTRANSFORMTIME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AddTransformTime>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || r.siResult != 1) return;
    GrowMeter(*c, r.siSlotKey, r.siAdded);
    // Uses PutItem's default notice, so unlike the handler above it sends no slot message of its
    // own.
    c->PutItem(r.siItemSlot, r.clItem);
}

// 6453: a meter's value set; a refusal resets the meter and ends a transformation of meter 1 or 2.
void DoMsg_DBMSG_RESPONSE_SETTRANSFORMTIME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetTransformTime>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c) return;
    cltTimeUseSlot* slot = c->GetPersonInfo()->clBI.clTimeUse.GetSlot(r.siSlotKey);
    // A success with flag 0 needs nothing: the meter keeps its value and the client is not told. A
    // success with another flag goes on to the value below.
    if (r.siResult == 1 && r.siFlag == 0) return;
    if (r.siResult != 1) {
        // A refusal stops the meter first and then, like a flagged success, still takes the
        // record's value below. With result 0, key 2 and value 600 the meter is out of use, the
        // transformation is ended and siRemain is 600.
        if (slot) slot->siInUse = 0, slot->uiStartTick = 0;
        if (r.siSlotKey == 1 || r.siSlotKey == 2) c->SetTransform(0);
    }
    // Tested only now, so a refusal for key 1 or 2 ends the transformation even if the person has
    // no such meter.
    if (!slot) return;
    slot->siRemain = r.siValue;
    sMsgPersonSlot body;
    body.Set(slot);
    SendAnswer<GAMEMSG_RESPONSE_PERSONSLOT>(*c, body);
}

// 9079: the event record on its own day of the month; another day is told so.
void DoMsg_DBMSG_RESPONSE_VALENTINEEVENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ValentineEvent>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    // The day is the upper half of the third value: 0x000E0003 gives 14. The cast to unsigned
    // makes the shift bring in zeros, so a set top bit cannot make the day negative.
    const SI32 day = static_cast<SI32>(static_cast<UI32>(r.siRecord[2]) >> 16);
    // On another day the client gets the mark only, and the record kept on the character stays
    // unchanged.
    if (day != server->sTime.wDay) {
        SendAnswer<GAMEMSG_RESPONSE_VALENTINE_OPEN2>(*c, kOtherDay);
        return;
    }
    std::memcpy(c->clAnswers.siEventRecord, r.siRecord, sizeof r.siRecord);
    SendAnswer<GAMEMSG_RESPONSE_CHARRECORD20>(*c, r.siRecord);
}

// 9081: the event record set, shown to those around.
void DoMsg_DBMSG_RESPONSE_SETEVENTRECORD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetEventRecord>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    // The character's own copy is updated first; the message then adds the character's unique, by
    // which receivers can tell whose record it is.
    std::memcpy(c->clAnswers.siEventRecord, r.siRecord, sizeof r.siRecord);
    sMsgSetEventRecord body{};
    body.siCharUnique = c->GetCharUnique();
    std::memcpy(body.siRecord, r.siRecord, sizeof r.siRecord);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_CHARRECORD20_BYUNIQUE>(body);
    c->SendClientMsg(msg, 1);
}

// 9083: byte 2 of the event record.
void DoMsg_DBMSG_RESPONSE_SETEVENTBYTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetEventByte>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    c->clAnswers.siEventRecord[2] = r.uiByte;
    // Two SI32 values, the character's unique and then the byte widened to a full value.
    const SI32 body[2] = {c->GetCharUnique(), r.uiByte};
    SendAnswer<GAMEMSG_RESPONSE_GIFTITEMNOTICE>(*c, body);
}

// 9118: a friend made automatically, asked of the database unless already a friend.
void DoMsg_DBMSG_RESPONSE_AUTOFRIEND(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AutoFriend>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    // Kept whatever follows, even when no friend is asked for.
    c->clAnswers.siAutoFriendValue = r.siValue;
    const std::string other = FieldText(r.szOtherName);
    if (r.siOtherPersonID < 1 || r.siFlag == 0) return;
    // Names are compared, not person ids. If the character has no friend list yet, the check is
    // skipped and the request goes out.
    if (const cltFriendList* friends = c->pclFriendInfo.get())
        for (const sPersonIdName& f : friends->clFriend)
            if (other == FieldText(f.szName)) return;
    // Names both sides with person id and name, and adds the character's id. The friend list is
    // not changed here.
    sDBRequest_AutoFriendAdd request;
    request.siOtherPersonID = r.siOtherPersonID;
    CopyStringN(request.szOtherName, other.c_str(), sizeof request.szOtherName);
    request.siPersonID = c->GetPersonID();
    request.siCharID = c->GetId();
    CopyStringN(request.szName, c->GetName(), sizeof request.szName);
    SendDBRequest(server, request);
}

// 9018 / 9020: the person's chat options take the pair, and its client is told.
void TakeValuePair(cltServer* server, const sDBResponse_ValuePair& r, UI16 answer) {
    // Shared by the set and the get answer, which differ only in the message sent. It looks at no
    // result, so a caller that cares about one has to test it first.
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    std::memcpy(c->GetPersonInfo()->clChatOption.uiOption, r.uiPair, sizeof r.uiPair);
    SendToOwnClient(*c, answer, r.uiPair);
}

void DoMsg_DBMSG_RESPONSE_SETVALUEPAIR(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ValuePair>(record);
    // Any result but 0 counts as success here; with 0 the options stay as they were and the client
    // hears nothing.
    if (r.siResult != 0) TakeValuePair(server, r, GAMEMSG_RESPONSE_SETCHAT);
}

void DoMsg_DBMSG_RESPONSE_GETVALUEPAIR(cltServer* server, const UI8* record) {
    TakeValuePair(server, ReadDBRecord<sDBResponse_ValuePair>(record), GAMEMSG_RESPONSE_SETCHAT2);
}

// Gives the row its number, its name as text and its handler. The handler is found by spelling, so
// it must be called DoMsg_ followed by the exact name of the message.
#define EVENT_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
// The two value pair messages share one record type, and only their numbers lead to different
// handlers.
const sServerDBRow kRows[] = {
    EVENT_ROW(sDBResponse_EventStep, DBMSG_RESPONSE_EVENTSTEP),
    EVENT_ROW(sDBResponse_UseTransformItem, DBMSG_RESPONSE_USETRANSFORMITEM),
    EVENT_ROW(sDBResponse_AddTransformTime, DBMSG_RESPONSE_ADDTRANSFORMTIME),
    EVENT_ROW(sDBResponse_SetTransformTime, DBMSG_RESPONSE_SETTRANSFORMTIME),
    EVENT_ROW(sDBResponse_ValentineEvent, DBMSG_RESPONSE_VALENTINEEVENT),
    EVENT_ROW(sDBResponse_SetEventRecord, DBMSG_RESPONSE_SETEVENTRECORD),
    EVENT_ROW(sDBResponse_SetEventByte, DBMSG_RESPONSE_SETEVENTBYTE),
    EVENT_ROW(sDBResponse_AutoFriend, DBMSG_RESPONSE_AUTOFRIEND),
    EVENT_ROW(sDBResponse_ValuePair, DBMSG_RESPONSE_SETVALUEPAIR),
    EVENT_ROW(sDBResponse_ValuePair, DBMSG_RESPONSE_GETVALUEPAIR),
};
#undef EVENT_ROW

}  // namespace

ServerDBRows EventDBRows() { return kRows; }
