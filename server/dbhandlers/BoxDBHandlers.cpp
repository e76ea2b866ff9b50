/*
 * Applies the database's answers on opened boxes to the character's inventory and passes the
 * outcome to the client. The three opening handlers share a path: test the result, find the
 * character, write the reported slots silently, and send one answer that carries those slots, with
 * a notice to everyone when the prize calls for it. The fourth handler only forwards values and
 * changes nothing on the server. The handlers differ in how they find the character: by person id,
 * by character id, or by both.
 */
#include "server/dbhandlers/BoxDBHandlers.h"

#include <algorithm>
#include <initializer_list>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr const char* kNewYearLog = "Config\\NewYear.log";
// The second prize that makes box 13331 news. When a record holds it, the notice of a box with a
// key shows it in place of the first prize.
constexpr SI16 kKeptSecondPrize = 12506;

bool IsAnyOf(SI32 unique, std::initializer_list<SI32> uniques) {
    return std::find(uniques.begin(), uniques.end(), unique) != uniques.end();
}

// A key, a second prize: only slots past the equipment hold them.
constexpr bool IsBagSlot(SI32 slot) { return slot >= 15 && slot < MAX_ITEM_PER_PERSON; }
// Slot 0 is never written by the key box and the New-Year box.
constexpr bool IsOpenedSlot(SI32 slot) { return slot >= 1 && slot < MAX_ITEM_PER_PERSON; }

// The box and the prize are passed as items, not as slots, so the notice does not depend on what
// the inventory holds by now. Without a character manager no notice goes out.
void AnnouncePrize(cltServer* server, const cltCharServer& winner, const cltItem& box, const cltItem& prize) {
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm) return;
    sMsgBoxPrizeNotice notice{};
    CopyName20(notice.szName, winner.GetName());
    notice.clBox = box;
    notice.clPrize = prize;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_TREASUREBOX_PRIZE>(notice);
    cm->SendMsgToAllChars(msg);
}

// Whether a box's prize is news for everyone.
bool IsAnnounced(cltServer* server, SI32 box, SI32 prize, SI32 second) {
    // Each box has its own test. With box 8126, prize 2756 is news everywhere and prize 5370
    // everywhere but in the Japan service area. Box 13331 looks at the second prize alone, and a
    // box not listed is never news.
    switch (box) {
        case 8126:
        case 8128:
            return prize == 2756 || (prize == 5370 && !server->IsWhereServiceArea(ConstServiceArea_Japan));
        case 13324: return prize == 24102;
        case 13325: return IsAnyOf(prize, {1801, 1803, 2760, 5412, 5710, 5715, 15900, 24098});
        case 13331: return second == kKeptSecondPrize;
        case 13333: return IsAnyOf(prize, {12531, 5748});
        case 13335: return IsAnyOf(prize, {5685, 5690, 5695, 12506, 13305, 13306, 13317, 13320, 13330, 15916});
        default: return false;
    }
}

void DoMsg_DBMSG_RESPONSE_OPENBOXITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OpenBoxItem>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    // A bad box or prize position drops the whole answer before any slot is written, so the
    // inventory is not left half changed. The key and the second prize are optional and are tested
    // on their own below.
    if (!c || !IsPersonItemSlot(r.siBoxPos) || !IsPersonItemSlot(r.siPrizePos)) return;
    // the opening's answer carries every slot
    c->PutItem(r.siBoxPos, r.clBox, eRecordNotice::Silent);
    // A key position below 15 or past the last slot means no key is written; the rest of the
    // opening still goes on.
    if (IsBagSlot(r.siKeyPos)) {
        c->PutItem(r.siKeyPos, r.clKey, eRecordNotice::Silent);
        c->SetSlotValue(r.siKeyPos, 0);
    }
    // Written after the box and the key, so a prize reported in one of their slots is what stays
    // there.
    c->PutItem(r.siPrizePos, r.clPrize, eRecordNotice::Silent);
    c->SetSlotValue(r.siPrizePos, 0);
    // Needs both a bag slot and an item: a record with a position but a unique of 0 leaves that
    // slot alone.
    if (IsBagSlot(r.siSecondPos) && r.clSecond.siUnique > 0) {
        c->PutItem(r.siSecondPos, r.clSecond, eRecordNotice::Silent);
        c->SetSlotValue(r.siSecondPos, 0);
    }
    // Filled from the record and not from the inventory, so the key and second prize positions are
    // sent even when nothing was written for them.
    sMsgBoxOpenResult result{};
    result.siSlotA = r.siBoxPos, result.clItemA = r.clBox;
    result.siSlotB = r.siKeyPos, result.clItemB = r.clKey;
    result.siSlotC = r.siPrizePos, result.clItemC = r.clPrize, result.siPrizeValue = r.siPrizeValue;
    result.siSlotD = r.siSecondPos, result.clItemD = r.clSecond, result.siSecondValue = r.siSecondValue;
    SendAnswer<GAMEMSG_RESPONSE_BOX_OPENRESULT>(*c, result);
    // With box 13331, first prize 100 and second prize 12506, the test passes on the second prize
    // and the notice shows 12506.
    if (IsAnnounced(server, r.clBox.siUnique, r.clPrize.siUnique, r.clSecond.siUnique))
        AnnouncePrize(server, *c, r.clBox, r.clSecond.siUnique == kKeptSecondPrize ? r.clSecond : r.clPrize);
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(r.clBox.siUnique, 1);
}

// The prize's slot is written as the database reports it, whether or not the prize piles, so the
// server's copy stays the database's.
void DoMsg_DBMSG_RESPONSE_OPENKEYBOX(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_OpenKeyBox>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::Positive)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c || !c->GetPersonInfo()) return;
    // Position 0 skips only its own write; the other slot and the answer are still handled.
    if (IsOpenedSlot(r.siPrizePos)) c->PutItem(r.siPrizePos, r.clPrizeSlot, eRecordNotice::Silent);
    if (IsOpenedSlot(r.siBoxPos)) c->PutItem(r.siBoxPos, r.clBox, eRecordNotice::Silent);
    // clBoxUsed is the box that was opened, while clBox is what its slot holds now. In the same
    // way clPrize is the prize alone and clPrizeSlot the slot's whole content.
    if (IsAnyOf(r.clPrize.siUnique, {5748, 12531, 12532, 13626, 13627})) AnnouncePrize(server, *c, r.clBoxUsed, r.clPrize);
    sMsgTwoItems body{};
    body.siSlot1 = r.siBoxPos, body.clItem1 = r.clBox;
    body.siSlot2 = r.siPrizePos, body.clItem2 = r.clPrizeSlot;
    SendAnswer<GAMEMSG_RESPONSE_AMBERBOX_GET>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_NEWYEARBOX(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewYearBox>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    // Both ids must fit: the character's slot may have passed to another person since the request,
    // who would otherwise get these items.
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c) return;
    if (IsOpenedSlot(r.siPos1)) c->PutItem(r.siPos1, r.clItem1, eRecordNotice::Silent);
    if (IsOpenedSlot(r.siPos2)) c->PutItem(r.siPos2, r.clItem2, eRecordNotice::Silent);
    // No list of rare prizes here: every item won is announced, and a number of 0 means none was.
    if (r.siGotNum > 0) AnnouncePrize(server, *c, r.clBox, r.clGot);
    sMsgNewSelectBoxGet body{};
    body.clItem1 = r.clItem1, body.siSlot1 = r.siPos1;
    body.clItem2 = r.clItem2, body.siSlot2 = r.siPos2;
    body.clWon = r.clGot;
    SendAnswer<GAMEMSG_RESPONSE_NEWSELECTBOX_GET>(*c, body);
    // Written for every opening that gets this far, also when nothing was won.
    if (cltLog* log = MainManager<cltLog>(server))
        log->Write(kNewYearLog, "PersonID=%d\tBoxItemUnique=%d\tSelectIndex=%d\tGetItemUnique=%d\tGetItemNum=%d", r.siPersonID,
                   r.clBox.siUnique, r.siSelectIndex, r.clGot.siUnique, r.siGotNum);
}

void DoMsg_DBMSG_RESPONSE_ITEMUSEVALUES(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ItemUseValues>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    sMsgItemUseValues body{};
    std::copy(std::begin(r.siValue), std::end(r.siValue), body.siValue);
    body.siValue5 = r.siValue5;
    (void)sSentBodySite<GAMEMSG_RESPONSE_AMBERBOX_SELECT, kAmberBoxSelectBody>::kKept;
    // The size sent is kAmberBoxSelectBody and not the size of the struct. SendAnswer would send
    // the whole struct, so the type and size pair is named by hand above.
    SendToOwnClient(*c, GAMEMSG_RESPONSE_AMBERBOX_SELECT, &body, kAmberBoxSelectBody);
}

// Each handler reads its whole record without a length check of its own and relies on the least
// body set here.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_OpenBoxItem>(DBMSG_RESPONSE_OPENBOXITEM, "DBMSG_RESPONSE_OPENBOXITEM", &DoMsg_DBMSG_RESPONSE_OPENBOXITEM),
    DBRow<sDBResponse_ItemUseValues>(DBMSG_RESPONSE_ITEMUSEVALUES, "DBMSG_RESPONSE_ITEMUSEVALUES",
                                     &DoMsg_DBMSG_RESPONSE_ITEMUSEVALUES),
    DBRow<sDBResponse_OpenKeyBox>(DBMSG_RESPONSE_OPENKEYBOX, "DBMSG_RESPONSE_OPENKEYBOX", &DoMsg_DBMSG_RESPONSE_OPENKEYBOX),
    DBRow<sDBResponse_NewYearBox>(DBMSG_RESPONSE_NEWYEARBOX, "DBMSG_RESPONSE_NEWYEARBOX", &DoMsg_DBMSG_RESPONSE_NEWYEARBOX),
};

}  // namespace

ServerDBRows BoxDBRows() { return kRows; }
