/*
 * Turns five client requests into database requests or direct answers. The ability reset picks one
 * kind, in the order event, level, item, and sends it to the database; the chat options are
 * changed in the held record and then sent on. Village structures and kind maps are answered
 * straight from the server's managers, while the investment table is sent only after its fee has
 * been requested. A request that fails a test is dropped without an answer.
 */
#include "server/requests/ResetRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5200NPCPosition.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr const char* kResetEvent = "char_ability_init";
constexpr SI32 kResetItem = 24030;
constexpr SI32 kTaiwanResetItem = 24031;
constexpr UI32 kTwoItemAreas = ConstServiceArea_China | ConstServiceArea_Taiwan;
// These values travel to the database as the request's siKind, so their numbers must stay as they
// are.
enum : SI16 { kResetByEvent = 0, kResetAt10 = 1, kResetByItem = 2, kResetAt30 = 3, kResetByTaiwanItem = 4 };
constexpr SI32 kLastEquipSlot = 13;
constexpr SI32 kFreeEquipSlots[] = {10, 13};  // may stay worn for a paid reset

// Charged for each sending of the table. The treasury's 5000 and the village's 5000 add up to it;
// a map type of 0 names no village, and then only the treasury's share is booked.
constexpr SI64 kInvestmentFee = 10000;
constexpr SI64 kInvestmentShare = 5000;  // to the treasury, and to the NPC's village
constexpr SI16 kInvestmentReason = 17;
constexpr SI32 kInvestmentMoneyKind = 2;

// Asks for a person record too, because the handlers using it read through GetPersonInfo() without
// a further test.
cltCharServer* Sender(cltServer* server, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    return c && c->GetPersonInfo() ? c : nullptr;
}

bool WearsOnlyFreeSlots(const cltPItemInfo& items) {
    for (SI32 slot = 0; slot <= kLastEquipSlot; ++slot) {
        if (slot == kFreeEquipSlots[0] || slot == kFreeEquipSlots[1]) continue;
        if (items.clItem[slot].siUnique != 0) return false;
    }
    return true;
}

// The reset paid with an item: its kind and slot, false when the person has none or wears more
// than the free slots.
bool ItemReset(cltServer* server, const cltCharServer& c, sDBRequest_ResetAbility& r) {
    const cltPItemInfo& items = c.GetPersonInfo()->clCharItem;
    SI32 slot = items.FindItemPos(kResetItem);
    if (server->IsWhereServiceArea(kTwoItemAreas)) {
        // In these areas the second item is preferred when the person holds both; the first stays
        // the fallback when it is not found.
        const SI32 taiwan = items.FindItemPos(kTaiwanResetItem);
        if (taiwan >= 0) slot = taiwan;
    }
    // Tested before the request is touched, so a refusal leaves r without an item or kind.
    if (slot < 0 || !WearsOnlyFreeSlots(items)) return false;
    r.clItem = items.clItem[slot];
    // The slot may hold a pile, but a reset costs one piece.
    r.clItem.siItemNum = 1;
    r.siItemPos = static_cast<SI16>(slot);
    r.siKind = r.clItem.siUnique == kTaiwanResetItem ? kResetByTaiwanItem : kResetByItem;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_RESETABILITY(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    sDBRequest_ResetAbility r;
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    const SI32 level = c->GetLevel();
    // The free ways come first, so an item is looked for only when none applies: a person of level
    // 10 during the event is reset by the event, and outside it by level. In the China area level
    // 30 is not free and falls through to the item.
    if (MainService<cltEventTimeQueries>().IsEventTime(kResetEvent, &server->sTime)) {
        r.siKind = kResetByEvent;
    } else if (level == 10) {
        r.siKind = kResetAt10;
    } else if (level == 30 && !server->IsWhereServiceArea(ConstServiceArea_China)) {
        r.siKind = kResetAt30;
    } else if (!ItemReset(server, *c, r)) {
        return;
    }
    SendDBRequest(server, 0, &r);
    const cltElixirInfo* elixir = c->pclElixir.get();
    if (!server->IsCountrySwitch(Switch_Elixir) || !elixir || elixir->uiMultiple < 1 || elixir->uiMultiple > 3) return;
    // the reset frees the elixir's points too
    sDBRequest_ElixirSet e;
    e.clHead.usCharID = static_cast<UI16>(senderId);
    e.siPersonID = c->GetPersonID();
    e.clElixir.uiEndDate = elixir->uiEndDate;
    e.clElixir.uiMultiple = elixir->uiMultiple;
    // Points already spent on the six abilities return to the bonus: a bonus of 2 with 3 in siStr
    // and 1 in siDex is sent as 6.
    e.clElixir.siBonus = static_cast<SI16>(elixir->siBonus + elixir->siStr + elixir->siDex + elixir->siLife +
                                           elixir->siMag + elixir->siHnd + elixir->siWis);
    SendDBRequest(server, 0, &e);
}

void DoMsg_GAMEMSG_REQUEST_SETCHATOPTIONS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    // the client sends the record's six flag bytes; its two pad bytes stay
    cltChatOption& options = c->GetPersonInfo()->clChatOption;
    // The message is read here without the length test of MsgValue, so the copy relies on the
    // least body given in this handler's row.
    std::memcpy(options.uiOption, msg + kPacketHeaderSize, sizeof options.uiOption);
    sDBRequest_SetChatOptions r;
    r.clHead.usCharID = static_cast<UI16>(senderId);
    r.siPersonID = c->GetPersonID();
    // The database takes the option record as two values cut from its raw bytes, siSecond directly
    // behind siFirst. A change to the layout of cltChatOption would change what is stored.
    std::memcpy(&r.siFirst, &options, sizeof r.siFirst);
    std::memcpy(&r.siSecond, reinterpret_cast<const UI8*>(&options) + sizeof r.siFirst, sizeof r.siSecond);
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_VILLAGESTRUCTURES(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    const cltVillageInfo* village = villages && unique >= 1 && unique <= 99 ? villages->GetVillage(unique) : nullptr;
    if (!c || !village) return;
    // The village's number leads and the sites follow, so site 0 is at index 1.
    SI16 body[1 + MAX_VILLAGE_STR_SITE] = {static_cast<SI16>(unique)};
    for (SI32 site = 0; site < MAX_VILLAGE_STR_SITE; ++site) body[1 + site] = static_cast<SI16>(village->clStrSlots.GetStr(site));
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_VILLAGESTRUCTURES>(body);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_KINDMAPS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI16 kind = MsgValue<SI16>(msg, kPacketHeaderSize);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    const cltKindInfo* info = kinds && kind >= 1 && kind < 400 ? kinds->GetKindInfo(kind) : nullptr;
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!c || !info || !maps) return;
    // In the China area only kinds with the hireable attribute are answered.
    if (server->IsWhereServiceArea(ConstServiceArea_China) && !info->IsAtb(ATB_HIREABLE)) return;
    struct {
        SI16 siKind;
        SI16 siCount;
        UI8 uiMap[kNPCPositionMaps];
    } a{kind, 0, {}};
    // Marks the maps already in the answer, so a map where several characters of the kind stand is
    // listed once.
    bool listed[MAX_MAPINFO_NUMBER] = {};
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    for (SI32 id = 1; id < MAX_CHAR_NUMBER && a.siCount < kNPCPositionMaps; ++id) {
        const cltCharCommon* ch = cm->GetValidChar(id);
        const SI32 map = ch && ch->GetKind() == kind ? ch->GetMapIndex() : -1;
        // The -1 for an absent character or another kind is dropped first, which also keeps the
        // index into listed within range. Maps of a group above 0 are left out.
        if (map < 0 || map >= MAX_MAPINFO_NUMBER || listed[map] || maps->GetMapGroup(map) > 0) continue;
        listed[map] = true;
        // a map index above 255 keeps its low byte, as the one-byte field can hold no more
        a.uiMap[a.siCount++] = static_cast<UI8>(map);
    }
    // the stated size holds four bytes besides the count's map bytes
    cltMsg out(GAMEMSG_RESPONSE_NPCPOSITION, static_cast<UI32>(4 + a.siCount), &a);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_INVESTMENTINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = senderId > 0 ? Sender(server, senderId) : nullptr;
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltCharManager* cm = MainManager<cltCharManager>(server);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    cltItemManager* items = MainManager<cltItemManager>(server);
    // c is tested before cm is used: it was found through the same manager, so cm is not null when
    // c is not.
    const cltCharCommon* npc = c && unique > 0 && maps && items ? cm->GetValidChar(cm->CharIdFromUnique(unique)) : nullptr;
    if (!npc) return;
    const cltMapCommon* npcMap = maps->GetMap(npc->GetMapIndex());
    // A missing map gives -1, which the next test refuses, so no fee is taken for such an NPC.
    const SI32 mapType = npcMap ? npcMap->GetMapTypeUnique() : -1;
    if (mapType < 0 || mapType > 88 || c->GetPersonInfo()->clIP.siMoney < kInvestmentFee) return;
    const sDBRequest_ChangeMoney take(c->GetPersonID(), static_cast<SI16>(senderId), kInvestmentReason, -kInvestmentFee);
    // The count, both shares and the answer wait for this: if the link refuses the charge, nothing
    // is booked and no table is sent.
    if (!SendDBRequest(server, 0, &take)) return;
    server->AddMoneyCount(kInvestmentMoneyKind, kInvestmentFee);
    cltMoney share;
    share.Set(kInvestmentShare);
    server->clTreasury.Increase(&share);
    if (mapType >= 1 && mapType <= 99) {
        sMsgCharValue village;
        village.Init(1, 0, mapType, kInvestmentShare);
        SendDBRequest(server, 0, &village);
    }
    // The whole table is the message's body, so it must hold exactly the stated number of entries
    // with nothing between them.
    static_assert(sizeof items->clInvestment == sizeof(sMsgInvestmentEntry) * kInvestmentEntries);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_INVESTMENTLIST>(items->clInvestment);
    c->SendNetMsg(out);
}

// The last value is the least body a handler reads. The reset has 0 because it ignores its message
// and works from the sender alone.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_INITSTATUS, "DoMsg_GAMEMSG_REQUEST_RESETABILITY", &DoMsg_GAMEMSG_REQUEST_RESETABILITY, 0},
    {GAMEMSG_REQUEST_SETCHAT, "DoMsg_GAMEMSG_REQUEST_SETCHATOPTIONS", &DoMsg_GAMEMSG_REQUEST_SETCHATOPTIONS,
     sizeof(cltChatOption::uiOption)},
    {GAMEMSG_REQUEST_VILLAGE_INFO, "DoMsg_GAMEMSG_REQUEST_VILLAGESTRUCTURES", &DoMsg_GAMEMSG_REQUEST_VILLAGESTRUCTURES,
     sizeof(SI32)},
    {GAMEMSG_REQUEST_NPCPOSITION, "DoMsg_GAMEMSG_REQUEST_KINDMAPS", &DoMsg_GAMEMSG_REQUEST_KINDMAPS,
     sizeof(sMsgNPCPositionRequest)},
    {GAMEMSG_REQUEST_INVESTMENTLIST, "DoMsg_GAMEMSG_REQUEST_INVESTMENTINFO", &DoMsg_GAMEMSG_REQUEST_INVESTMENTINFO,
     sizeof(SI32)},
};

}  // namespace

ServerRequestRows ResetRequestRows() { return kRows; }
