/*
 * Applies the database's post office answers to characters still online and passes the outcome to
 * their clients. The table at the end pairs a message type with a record and a handler; a typical
 * handler copies the record out of the raw bytes, finds the character by the id in it, checks the
 * result, updates slots or money and answers. Money and counts are taken over as the database
 * reports them, not worked out again here. A handler that looks for its character and finds none
 * returns without an answer.
 */
#include "server/dbhandlers/PostOfficeDBHandlers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/records/RecordText.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr SI32 kQuestPostItem = 48;
// These offsets are added to a parcel's entry number when the client is told to drop it, which
// keeps the same number apart by kind: entry 7 goes out as 65543 for an item and as 196615 for
// money.
constexpr SI32 kEntryItem = 65536;
constexpr SI32 kEntryMoney = 3 * 65536;
// Sent as the reason when an expired parcel is used up; the four-leaf case sends 0 instead.
constexpr SI16 kUseReasonDateOver = 1;
// A dated item of this rare grade is placed in the inventory even when its day has passed.
constexpr SI32 kNeverExpiringGrade = 5;
// While Switch_FourLeaf is on, only the one of these two that GetFourLeafUnique names can be taken
// out of the kept goods.
constexpr SI16 kFourLeafA = 2754;
constexpr SI16 kFourLeafB = 2755;
constexpr char kGMName[] = "[GM]";

// The parcel letter to the receiver: "[GM]" for a game master's sending, else the sender's name
// cut to 19 characters.
void SendParcelLetter(cltServer* server, SI32 receiver, bool gm, const char* sender) {
    cltLetterMsg_PostParcel letter;
    const char* name = gm ? kGMName : sender;
    // A null name leaves szSender as the letter's constructor set it. The copy takes at most the
    // field size less one and brings no terminator of its own, so the last byte is never
    // overwritten.
    if (name) std::memcpy(letter.szSender, name, strnlen(name, sizeof letter.szSender - 1));
    server->SendLetterMsg(receiver, &letter, sizeof letter);
}

// The caller adds kEntryItem or kEntryMoney to the entry first; this only wraps the number for the
// client.
void BoxRemove(cltCharServer& c, SI32 entry) {
    const sMsgPostBoxRemove body{kPostOfficeBox, entry};
    SendAnswer<GAMEMSG_RESPONSE_POSTBOXREMOVE>(c, body);
}

// 1801: the sender's slot keeps what is left, the money is paid and the receiver hears of it.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_SENDITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeSendItem>(record);
    // The slot becomes an index into clItem below, so it is tested before any use.
    if (r.siResult != 1 || !IsPersonItemSlot(r.siSlot)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siSenderPersonID);
    if (!c || r.siCountLeft < 0 || r.siCountLeft > 10000) return;
    // The count is what remains, not what was sent: a stack of 10 with 4 posted comes back as 6
    // and is rewritten with 6, while 0 empties the slot. Values outside 0..10000 have already
    // dropped the whole answer.
    if (r.siCountLeft == 0) {
        c->ClearItem(r.siSlot, eRecordNotice::Mark);
    } else {
        cltItem left = c->GetPersonInfo()->clCharItem.clItem[r.siSlot];
        // If the slot holds another item by now, its count must not be overwritten; the answer
        // ends here, before the money and the letter.
        if (left.siUnique != r.siItemUnique) return;
        left.siItemNum = r.siCountLeft;
        c->PutItem(r.siSlot, left, eRecordNotice::Mark);
    }
    c->SetMoneyFromAnswer(r.siMoney);
    SendParcelLetter(server, r.siReceiverPersonID, r.siGMFlag == 1, c->GetName());
    // Only the sending of an item counts for this quest condition; the money and text answer below
    // does not save it.
    c->SaveQuestCondition(kQuestPostItem);
}

// 1803 and 1805: money or a text sent; the money (less the text's fee) is the database's.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_SENDMONEY(cltServer* server, const UI8* record) {
    // Money and text sendings share this record, so the table points both types here. siMoney is
    // set as the new balance, not added.
    const auto r = ReadDBRecord<sDBResponse_PostOfficeSendMoney>(record);
    if (r.siResult != 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siSenderPersonID);
    if (!c) return;
    c->SetMoneyFromAnswer(r.siMoney);
    SendParcelLetter(server, r.siReceiverPersonID, r.siGMFlag == 1, c->GetName());
}

// 1807, 1809 and 1811: at most 30 entries of the list reach the client, a game master's under "[GM]".
template <class Entry>
void SendRecvList(cltServer* server, const UI8* record, UI16 type) {
    const auto head = ReadDBRecord<sDBResponse_PostOfficeRecvList>(record);
    cltCharServer* c = DBCharOfId(server, head.usCharID);
    if (!c) return;
    // The number of whole entries in the bytes that follow the head; the integer division drops a
    // partial one at the end.
    const size_t held = (GetPacketSize(record) - sizeof head) / sizeof(Entry);
    // The announced count is capped twice: by held, so that no read passes the end of the packet,
    // and by the list limit. With 40 announced and bytes for 35, the limit of 30 decides.
    const size_t n = std::min({static_cast<size_t>(head.uiCount), static_cast<size_t>(kPostListMax), held});
    sMsgPostRecvListHead out{head.siValue, static_cast<UI16>(n), {}};
    // The buffer is zeroed and four bytes longer than the head and entries together; those last
    // four stay zero.
    std::vector<UI8> body(sizeof out + n * sizeof(Entry) + 4, 0);
    std::memcpy(body.data(), &out, sizeof out);
    for (size_t i = 0; i < n; ++i) {
        Entry e;
        // The entry is copied to a local because the raw record promises no alignment for it, and
        // because the name may have to be changed while the record is const.
        std::memcpy(&e, record + sizeof head + i * sizeof e, sizeof e);
        if (e.clSender.siGMFlag == 1) {
            // The whole field is cleared first: "[GM]" and its terminator cover only five bytes,
            // and the rest of a longer real name would still travel to the client behind them.
            std::memset(e.clSender.szName, 0, sizeof e.clSender.szName);
            std::memcpy(e.clSender.szName, kGMName, sizeof kGMName);
        }
        std::memcpy(body.data() + sizeof out + i * sizeof e, &e, sizeof e);
    }
    SendToOwnClient(*c, type, body.data(), body.size());
}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_ITEMLIST(cltServer* server, const UI8* record) {
    SendRecvList<sPostItemEntry>(server, record, GAMEMSG_RESPONSE_POSTOFFICE_ITEMLIST);
}
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_MONEYLIST(cltServer* server, const UI8* record) {
    SendRecvList<sPostMoneyEntry>(server, record, GAMEMSG_RESPONSE_POSTOFFICE_MONEYLIST);
}
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_MSGLIST(cltServer* server, const UI8* record) {
    SendRecvList<sPostMsgEntry>(server, record, GAMEMSG_RESPONSE_POSTOFFICE_MSGLIST);
}

// 1813: an item taken out; a dated item past its day is used up instead of placed.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeGetItem>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // The character may hold another person by the time the answer arrives; comparing person ids
    // keeps the item out of the wrong inventory.
    if (!c || r.siResult != 1 || c->GetPersonID() != r.siPersonID) return;
    const cltItem& item = r.clItem;
    SI32 days = 0;
    // All the conditions must hold before the item is used up: it has a use day, the remaining
    // days can be told and are below 0, the country switch is off and the grade is not the exempt
    // one. With 0 days left it is still placed; at -1 it is used up.
    if (item.uiDateUseDay > 0 && server->GetItemRemainDays(&item, days) && days < 0 &&
        !server->IsCountrySwitch(Switch_DateOverItemNoDestroy) && item.GetRareGrade() != kNeverExpiringGrade) {
        // The item is not put into the slot in memory; the database is asked to use it up there.
        // The parcel has still been taken, so its entry leaves the client's box as well.
        const sDBRequest_UseItem use(r.usCharID, r.siPersonID, r.siSlot, item, kUseReasonDateOver);
        server->SendDBMsg(0, &use, sizeof use);
        BoxRemove(*c, kEntryItem + r.uiEntry);
        return;
    }
    if (IsPersonItemSlot(r.siSlot)) c->PutItem(r.siSlot, item, eRecordNotice::Mark);
    BoxRemove(*c, kEntryItem + r.uiEntry);
}

// Makes the same person check as the item answer, then reports the entry under the money offset.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeGetMoney>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c || r.siResult != 1 || c->GetPersonID() != r.siPersonID) return;
    c->SetMoneyFromAnswer(r.siMoney);
    BoxRemove(*c, kEntryMoney + r.uiEntry);
}

// Stands in the table for the two answers without a body, which need no work here.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_NOACTION(cltServer*, const UI8*) {}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_SERVERSENDITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeServerSendItem>(record);
    // No character sent this parcel, so there is no slot or balance to update and only the
    // receiver's letter remains. The true flag selects "[GM]", which is why the sender may be
    // null.
    if (r.siResult == 1 && r.siKind == kPostSenderServer) SendParcelLetter(server, r.siReceiverPersonID, true, nullptr);
}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_RECORDLIST(cltServer* server, const UI8* record) {
    const auto head = ReadDBRecord<sDBResponse_PostOfficeRecordList>(record);
    cltCharServer* c = DBCharOfId(server, head.usCharID);
    if (!c) return;
    const size_t held = (GetPacketSize(record) - sizeof head) / sizeof(sPostRecordEntry);
    // kPostRecordMax keeps the block copy below inside clRecord, and held keeps it inside the
    // packet. The message has a fixed size, so entries past uiCount go out as zeros.
    const size_t n = std::min({static_cast<size_t>(head.uiCount), static_cast<size_t>(kPostRecordMax), held});
    sMsgPostRecordList out{};
    out.uiCount = static_cast<UI16>(n);
    std::memcpy(out.clRecord, record + sizeof head, n * sizeof(sPostRecordEntry));
    SendAnswer<GAMEMSG_RESPONSE_POSTOFFICE_SENDLIST>(*c, out);
}

// 1825: a kept item taken out for its fee. A four-leaf item other than the one in force is used up.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETKEPTITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeGetKeptItem>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    const SI16 unique = r.clItem.siUnique;
    // A four-leaf item that matches the one in force falls through and is placed like any other
    // kept item.
    if (server->IsCountrySwitch(Switch_FourLeaf) && (unique == kFourLeafA || unique == kFourLeafB) &&
        unique != server->GetFourLeafUnique()) {
        const sDBRequest_UseItem use(static_cast<UI16>(r.siCharID), r.siPersonID, r.siSlot, r.clItem, 0);
        server->SendDBMsg(0, &use, sizeof use);
        return;
    }
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // A unique that the item manager does not know is not placed, and without that manager nothing
    // is.
    if (r.siResult != 1 || unique < 1 || !IsPersonItemSlot(r.siSlot) || !items || items->GetItemRef(unique) < 1) return;
    if (c->GetPersonID() != r.siPersonID) return;
    // Silent, because the answer that closes this handler brings the new balance to the client.
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    c->PutItem(r.siSlot, r.clItem, eRecordNotice::Mark);
    SendAnswer<GAMEMSG_RESPONSE_POSTOFFICE_MONEY>(*c, r.siMoney);
}

// Keeps a copy of the kept items on the character and sends the client the same list with the
// take-out fees filled in. The fees are worked out here and go only into the message, not into the
// character's copy.
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_KEPTLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeKeptList>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c || r.siResult != 1) return;
    cltItemManager* items = MainManager<cltItemManager>(server);
    // Any value but 0 waives the item fees and the horse fees alike.
    const bool free = server->uiPostNoFee != 0;
    sMsgPostKeptList out{};
    out.siCharID = r.siCharID;
    out.siPersonID = r.siPersonID;
    std::memcpy(out.clItem, r.clItem, sizeof out.clItem);
    std::memcpy(out.clHorse, r.clHorse, sizeof out.clHorse);
    // Each saved entry is overwritten, empty ones included, so nothing from an earlier answer
    // stays behind.
    for (SI32 i = 0; i < cltCharServer::kSavedItemCount; ++i) {
        // The entry number is the first two bytes of uiHead; memcpy reads them whatever their
        // alignment.
        std::memcpy(&c->clSavedItem[i].siEntry, r.clItem[i].uiHead, sizeof(SI16));
        c->clSavedItem[i].clItem = r.clItem[i].clItem;
    }
    for (sPostKeptItem& e : out.clItem) {
        if (e.clItem.siUnique == 0) continue;
        // The price table or the item's entry in it may be absent; such an item costs 0 to take
        // out. Otherwise the fee comes from the price and the number in the stack.
        const cltItemPriceEntry* price =
            items && items->pclItemPrice ? items->pclItemPrice->GetEntry(e.clItem.siUnique) : nullptr;
        e.siFee = free || !price ? 0 : SavedItemFee(price->siPrice, e.clItem.siItemNum);
    }
    // One fee serves every kept horse: it follows the NPC price rate and not the horse itself.
    const SI64 horseFee = free ? 0 : SavedHorseFee(items ? items->GetNPCPriceRate() : 0);
    for (sPostKeptHorse& e : out.clHorse)
        if (e.clHorse.siHorseType != 0) e.siFee = horseFee;
    SendAnswer<GAMEMSG_RESPONSE_SAVEITEMLIST>(*c, out);
}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETKEPTHORSE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeGetKeptHorse>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    // The cast folds the negative types into the upper half, so one comparison refuses them: -1
    // becomes 65535, while 0 to 32767 pass.
    if (!c || r.siResult != 1 || static_cast<UI16>(r.clHorse.siHorseType) >= 32768) return;
    if (c->GetPersonID() != r.siPersonID) return;
    cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    if (cltHorse* entry = horses.GetHorseEntry(r.siHorseIndex)) *entry = r.clHorse;
    c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    // The current horse index is passed on unchanged: taking a horse out does not make it the
    // current one.
    c->SendMsg7218(horses.siCurrentHorseIndex);
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    SendAnswer<GAMEMSG_RESPONSE_POSTOFFICE_MONEY>(*c, r.siMoney);
}

// An id above 0 means online; without a character manager everybody counts as offline.
bool IsOnlineName(cltServer* server, const char* name) {
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    return cm && cm->CharIdFromName(name) > 0;
}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_CHECKNAME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PostOfficeCheckName>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // A name that was not found, a person id below 1 or a state other than 0 gets no message at
    // all, and neither does an asker without a map of type 1 or higher.
    if (!c || r.siFound != 1 || r.siPersonID < 1 || r.siState != 0) return;
    cltMapCommon* map = c->GetMap();
    if (!map || map->GetMapTypeUnique() < 1) return;
    sMsgPostCheckName out{};
    CopyRecordText(out.szName, r.szName);
    out.siPersonID = r.siPersonID;
    out.uiValue1 = r.uiValue1;
    out.uiValue2 = r.uiValue2;
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    // Looked up by person id, which this record carries; the group lists go by name instead.
    out.uiOnline = cm && cm->CharIdFromPersonId(r.siPersonID) > 0 ? 1 : 0;
    SendAnswer<GAMEMSG_RESPONSE_POSTOFFICE_GROUPMEMBER>(*c, out);
}

// 1833, 1835 and 1837: the names up to the first empty one, with who of them is online.
void SendGroupList(cltServer* server, const UI8* record, size_t capacity) {
    const auto head = ReadDBRecord<sDBResponse_PostOfficeGroupList>(record);
    cltCharServer* c = DBCharOfId(server, head.usCharID);
    if (!c || head.uiFound != 1) return;
    const size_t held = (GetPacketSize(record) - sizeof head) / sizeof(sPostGroupEntry);
    // Starts zeroed, so the names after the last one filled stay empty and mark the end for the
    // reader.
    sMsgPostGroupList out{};
    // Bounded by the caller's capacity and by the whole entries that arrived.
    for (size_t i = 0; i < std::min(capacity, held); ++i) {
        sPostGroupEntry e;
        std::memcpy(&e, record + sizeof head + i * sizeof e, sizeof e);
        if (e.szName[0] == 0) break;
        CopyRecordText(out.szName[i], e.szName);
        out.siValue1[i] = e.siValue1;
        out.siValue2[i] = e.siValue2;
        out.uiOnline[i] = IsOnlineName(server, out.szName[i]) ? 1 : 0;
    }
    SendAnswer<GAMEMSG_RESPONSE_POSTOFFICE_GROUPLIST>(*c, out);
}

void DoMsg_DBMSG_RESPONSE_POSTOFFICE_FRIENDLIST(cltServer* server, const UI8* record) {
    SendGroupList(server, record, kPostGroupMax);
}
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_GUILDMEMBERLIST(cltServer* server, const UI8* record) {
    // The guild list has a capacity of its own; friends and residents share the other one.
    SendGroupList(server, record, kPostGuildGroupMax);
}
void DoMsg_DBMSG_RESPONSE_POSTOFFICE_RESIDENTLIST(cltServer* server, const UI8* record) {
    SendGroupList(server, record, kPostGroupMax);
}

// Uses the type twice, as the row's value and, through #type, as its name in text.
#define POST_ROW(Record, type, fn) DBRow<Record>(type, #type, &fn)
// The record named in a row must be the one its handler reads. SENDMSG deliberately repeats the
// record and handler of SENDMONEY.
const sServerDBRow kRows[] = {
    POST_ROW(sDBResponse_PostOfficeSendItem, DBMSG_RESPONSE_POSTOFFICE_SENDITEM, DoMsg_DBMSG_RESPONSE_POSTOFFICE_SENDITEM),
    POST_ROW(sDBResponse_PostOfficeSendMoney, DBMSG_RESPONSE_POSTOFFICE_SENDMONEY, DoMsg_DBMSG_RESPONSE_POSTOFFICE_SENDMONEY),
    POST_ROW(sDBResponse_PostOfficeSendMoney, DBMSG_RESPONSE_POSTOFFICE_SENDMSG, DoMsg_DBMSG_RESPONSE_POSTOFFICE_SENDMONEY),
    POST_ROW(sDBResponse_PostOfficeRecvList, DBMSG_RESPONSE_POSTOFFICE_ITEMLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_ITEMLIST),
    POST_ROW(sDBResponse_PostOfficeRecvList, DBMSG_RESPONSE_POSTOFFICE_MONEYLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_MONEYLIST),
    POST_ROW(sDBResponse_PostOfficeRecvList, DBMSG_RESPONSE_POSTOFFICE_MSGLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_MSGLIST),
    POST_ROW(sDBResponse_PostOfficeGetItem, DBMSG_RESPONSE_POSTOFFICE_GETITEM, DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETITEM),
    POST_ROW(sDBResponse_PostOfficeGetMoney, DBMSG_RESPONSE_POSTOFFICE_GETMONEY, DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETMONEY),
    DBRowNoBody(DBMSG_RESPONSE_POSTOFFICE_GETMSG, "DBMSG_RESPONSE_POSTOFFICE_GETMSG", &DoMsg_DBMSG_RESPONSE_POSTOFFICE_NOACTION),
    DBRowNoBody(DBMSG_RESPONSE_POSTOFFICE_SETFEE, "DBMSG_RESPONSE_POSTOFFICE_SETFEE", &DoMsg_DBMSG_RESPONSE_POSTOFFICE_NOACTION),
    POST_ROW(sDBResponse_PostOfficeServerSendItem, DBMSG_RESPONSE_POSTOFFICE_SERVERSENDITEM,
             DoMsg_DBMSG_RESPONSE_POSTOFFICE_SERVERSENDITEM),
    POST_ROW(sDBResponse_PostOfficeRecordList, DBMSG_RESPONSE_POSTOFFICE_RECORDLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_RECORDLIST),
    POST_ROW(sDBResponse_PostOfficeGetKeptItem, DBMSG_RESPONSE_POSTOFFICE_GETKEPTITEM, DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETKEPTITEM),
    POST_ROW(sDBResponse_PostOfficeKeptList, DBMSG_RESPONSE_POSTOFFICE_KEPTLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_KEPTLIST),
    POST_ROW(sDBResponse_PostOfficeGetKeptHorse, DBMSG_RESPONSE_POSTOFFICE_GETKEPTHORSE, DoMsg_DBMSG_RESPONSE_POSTOFFICE_GETKEPTHORSE),
    POST_ROW(sDBResponse_PostOfficeCheckName, DBMSG_RESPONSE_POSTOFFICE_CHECKNAME, DoMsg_DBMSG_RESPONSE_POSTOFFICE_CHECKNAME),
    POST_ROW(sDBResponse_PostOfficeGroupList, DBMSG_RESPONSE_POSTOFFICE_FRIENDLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_FRIENDLIST),
    POST_ROW(sDBResponse_PostOfficeGroupList, DBMSG_RESPONSE_POSTOFFICE_GUILDMEMBERLIST,
             DoMsg_DBMSG_RESPONSE_POSTOFFICE_GUILDMEMBERLIST),
    POST_ROW(sDBResponse_PostOfficeGroupList, DBMSG_RESPONSE_POSTOFFICE_RESIDENTLIST, DoMsg_DBMSG_RESPONSE_POSTOFFICE_RESIDENTLIST),
};
#undef POST_ROW

}  // namespace

// The rows have static storage, so they last as long as the program.
ServerDBRows PostOfficeDBRows() { return kRows; }
