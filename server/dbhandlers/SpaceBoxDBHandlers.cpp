/*
 * Applies the database's answers about a character's two item boxes to the copies held on the
 * server and passes the result to the client. The list answer fills both boxes and walks them
 * three times through sBoxPass, looking for items to remove. If it finds any, it sends removal
 * requests and asks again instead of showing the list, so the client gets the boxes after a walk
 * that removed nothing. Removals come back as update answers, which write one place; the move
 * answers write an inventory slot and a box place together.
 */
#include "server/dbhandlers/SpaceBoxDBHandlers.h"

#include "NLib/CountrySwitches.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr SI16 kRemovedByPurge = 1;
constexpr SI32 kRareGradeKept = 5;
// Days left from 0 to 2 bring a warning; below 0 the item counts as expired.
constexpr SI32 kWarnedDays = 2;
constexpr UI32 kMarkedBit = 25;
constexpr SI16 kEventItems[] = {2754, 2755};

constexpr bool IsBoxPlace(SI32 place) { return place >= 0 && place < MAX_ITEM_SPACE_BOX; }

// Null when the character holds no such box, so callers test the result or both pointers first.
cltItemList32* Box(cltCharServer& c, bool second) { return (second ? c.pclItemStore2 : c.pclItemStore1).get(); }

// One purge pass walks both boxes in this order.
struct sBoxPass {
    // Refers to the character and does not own it; a pass lives within one handler call.
    cltCharServer& c;
    cltServer* server;
    bool purged = false;

    // Sends a request and leaves the box itself alone: the place changes when the update answer
    // arrives. The purged flag tells the list handler to hold back the list.
    void Remove(bool second, SI32 place, const cltItem& item) {
        sMsgCharItemUpdate request;
        request.Init(second ? DBMSG_REQUEST_CHARITEMSTORE2_UPDATE : DBMSG_REQUEST_CHARITEMSTORE_UPDATE, c.GetId(),
                     c.GetPersonID(), place, &item, kRemovedByPurge);
        SendDBRequest(server, request);
        purged = true;
    }
    void Warn(const cltItem& item, SI32 days) {
        SendAnswer<GAMEMSG_RESPONSE_ITEMEXPIRED>(c, sItemExpiredBody{item.siUnique, days});
    }
    // Dereferences both boxes without a test, so the caller must have checked them. The first box
    // is walked whole before the second.
    template <class Step>
    void EachPlace(Step step) {
        for (const bool second : {false, true}) {
            const cltItemList32& box = *Box(c, second);
            for (SI32 place = 0; place < MAX_ITEM_SPACE_BOX; ++place) step(second, place, box.clItem[place]);
        }
    }
};

bool PeriodStarted(const cltItem& item) { return item.uiDateYear != 0 || item.uiDateMonth != 0 || item.uiDateDay != 0; }

// A packed word whose highest set bit is bit 25.
bool IsMarked(const cltItem& item) { return (item.uiDurabilityWord >> kMarkedBit) == 1; }

// With 2755 kept, a 2754 is stale and a 2755 stays; if the kept number is neither, both are stale.
// Other items never are.
bool IsStaleEventItem(const cltItem& item, SI16 keptUnique) {
    for (const SI16 unique : kEventItems)
        if (item.siUnique == unique) return unique != keptUnique;
    return false;
}

void DoMsg_DBMSG_RESPONSE_STORAGEBOXLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StorageBoxList>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.clHead.usCharID);
    // Both boxes must exist, for the copy and the walks below use them untested.
    if (!c || !c->pclItemStore1 || !c->pclItemStore2) return;
    for (SI32 place = 0; place < MAX_ITEM_SPACE_BOX; ++place) {
        c->pclItemStore1->clItem[place] = r.clBox1[place];
        c->pclItemStore2->clItem[place] = r.clBox2[place];
    }
    sBoxPass pass{*c, server};
    const bool keepExpired = server->IsCountrySwitch(Switch_DateOverItemNoDestroy);
    pass.EachPlace([&](bool second, SI32 place, const cltItem& item) {
        SI32 days = 0;
        // Skips empty places, items without a day limit, items whose period has no start date, and
        // those whose remaining days cannot be worked out.
        if (item.siUnique <= 0 || item.uiDateUseDay == 0 || !PeriodStarted(item) || !server->GetItemRemainDays(&item, days))
            return;
        if (days < 0) {
            // Expired items stay, without a warning, under the country switch or at rare grade 5.
            if (keepExpired || item.GetRareGrade() == kRareGradeKept) return;
            pass.Remove(second, place, item);
            pass.Warn(item, days);
        } else if (days <= kWarnedDays) {
            pass.Warn(item, days);
        }
    });
    pass.EachPlace([&](bool second, SI32 place, const cltItem& item) {
        if (IsMarked(item)) pass.Remove(second, place, item);
    });
    const SI16 keptEventItem = server->GetFourLeafUnique();
    pass.EachPlace([&](bool second, SI32 place, const cltItem& item) {
        if (IsStaleEventItem(item, keptEventItem)) pass.Remove(second, place, item);
    });
    // The boxes still hold the items just asked to be removed, so the list is not sent in this
    // round.
    if (pass.purged) {
        // the answer comes back here once the removals are done
        sDBRequest_Value again(DBMSG_REQUEST_PERSONVALUE375, c->GetPersonID());
        again.clHead.usCharID = static_cast<UI16>(c->GetId());
        SendDBRequest(server, again);
        return;
    }
    sMsgSpaceBoxList list;
    for (SI32 place = 0; place < MAX_ITEM_SPACE_BOX; ++place) {
        list.clListA[place] = c->pclItemStore1->clItem[place];
        list.clListB[place] = c->pclItemStore2->clItem[place];
    }
    SendAnswer<GAMEMSG_RESPONSE_SPACEBOX_LIST>(*c, list);
}

// One body serves both boxes; the template flag picks the box and the answer's type, so the two
// table rows differ in that flag alone.
template <bool kSecond>
void DoMsg_StorageBoxUpdate(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StorageBoxUpdate>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::NonNegative)) return;
    cltCharServer* c = DBCharOfId(server, r.clHead.clHead.usCharID);
    cltItemList32* box = c ? Box(*c, kSecond) : nullptr;
    // The place comes from the record and is used as an array index, so it is checked first.
    if (!box || !IsBoxPlace(r.siItemPos)) return;
    box->clItem[r.siItemPos] = r.clItem;
    sMsgSpaceBoxItem body{};
    body.siBoxIndex = r.siItemPos;
    body.clItem = r.clItem;
    kSecond ? SendAnswer<GAMEMSG_RESPONSE_SPACEBOX_ITEM2>(*c, body) : SendAnswer<GAMEMSG_RESPONSE_SPACEBOX_ITEM>(*c, body);
}

// Both moves apply what they carry: the put's result is not tested, the take's only for a game log.
template <UI16 kAnswer>
void DoMsg_StorageBoxMove(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StorageBoxMove>(record);
    const sDBResponse_TwoSlots& s = r.clSlots;
    cltCharServer* c = DBOnlinePerson(server, s.siPersonID);
    if (!c || !IsPersonItemSlot(s.siPosA) || !IsBoxPlace(s.siPosB)) return;
    cltItemList32* box = Box(*c, r.uiBox != 0);
    if (!box) return;
    // Silent, because the move answer below carries the slot's new item along with the box's.
    c->PutItem(s.siPosA, s.clItemA, eRecordNotice::Silent);
    box->clItem[s.siPosB] = s.clItemB;
    // Box 0 is the first and any other number the second, but the client is answered for 0 and 1
    // alone.
    if (r.uiBox > 1) return;
    sMsgSpaceBoxMove body{};
    body.uiList = r.uiBox;
    body.siItemSlot = s.siPosA;
    body.clSlotItem = s.clItemA;
    body.siBoxIndex = s.siPosB;
    body.clBoxItem = s.clItemB;
    SendAnswer<kAnswer>(*c, body);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_StorageBoxUpdate>(DBMSG_RESPONSE_CHARITEMSTORE_UPDATE, "DBMSG_RESPONSE_CHARITEMSTORE_UPDATE",
                                        &DoMsg_StorageBoxUpdate<false>),
    DBRow<sDBResponse_StorageBoxUpdate>(DBMSG_RESPONSE_CHARITEMSTORE2_UPDATE, "DBMSG_RESPONSE_CHARITEMSTORE2_UPDATE",
                                        &DoMsg_StorageBoxUpdate<true>),
    DBRow<sDBResponse_StorageBoxMove>(DBMSG_RESPONSE_PUTINTOSTORAGEBOX, "DBMSG_RESPONSE_PUTINTOSTORAGEBOX",
                                      &DoMsg_StorageBoxMove<GAMEMSG_RESPONSE_SPACEBOX_MOVE>),
    DBRow<sDBResponse_StorageBoxMove>(DBMSG_RESPONSE_TAKEFROMSTORAGEBOX, "DBMSG_RESPONSE_TAKEFROMSTORAGEBOX",
                                      &DoMsg_StorageBoxMove<GAMEMSG_RESPONSE_SPACEBOX_MOVE2>),
    DBRow<sDBResponse_StorageBoxList>(DBMSG_RESPONSE_STORAGEBOXLIST, "DBMSG_RESPONSE_STORAGEBOXLIST",
                                      &DoMsg_DBMSG_RESPONSE_STORAGEBOXLIST),
};

}  // namespace

ServerDBRows SpaceBoxDBRows() { return kRows; }
