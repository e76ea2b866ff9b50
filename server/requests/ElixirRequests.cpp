/*
 * Checks elixir requests against the server's own records, and trades items for material. Setting
 * an elixir has two forms, a use and a redistribution; each builds a fresh record from server
 * values, and the database request carries it while the character stays unchanged here. The rate
 * list and the exchange both call ExchangeRate, so the listed rate is the one that is paid. The
 * exchange gives the material first and then gives up the item.
 */
#include "server/requests/ElixirRequests.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kElixirItem = 13634;
constexpr SI32 kMaxElixirAmount = 10000;
// Inclusive: slots 0 to 79 are accepted.
constexpr SI32 kLastItemSlot = 79;
constexpr SI32 kElixirMonths = 12;
constexpr SI32 kMaterialItem = 2789;
constexpr SI32 kPriceReferenceItem = 5050;
constexpr SI32 kMaxExchangeRate = 10000;
constexpr SI32 kExchangeGiftReason = 47;
constexpr SI16 kExchangeUseReason = 22;

// How many pieces of material an item is worth: half its price in units of the reference item's
// price (an unpriced item counts as priced 1), at most 10,000.
SI32 ExchangeRate(cltItemManager& items, SI32 unique) {
    // The arithmetic stays in SI64 until the result is clamped. With a reference price of 500 an
    // item priced 7,300 gives 7300 / 1000 = 7 pieces, and one priced 900 gives 0, which the
    // exchange refuses.
    const auto price = [&items](SI32 u) {
        const cltItemPriceEntry* e = items.GetItemPrice(u);
        return e && e->siPrice != 0 ? e->siPrice : SI64{1};
    };
    // a negative worth gives nothing, as none does
    return static_cast<SI32>(std::clamp<SI64>(price(unique) / (2 * price(kPriceReferenceItem)), 0, kMaxExchangeRate));
}

// All the points of a record, the unplaced bonus and the six abilities together. A redistribution
// must leave this sum as it was.
SI32 PointSum(const cltElixirInfo& e) {
    return SI32{e.siBonus} + e.siStr + e.siDex + e.siLife + e.siMag + e.siHnd + e.siWis;
}

// The range is tested before the slot is read, since both numbers come from the client. A unique
// of 0 is refused, or else it would match a slot whose unique is 0.
bool SlotHolds(const cltPItemInfo& items, SI32 slot, SI32 unique) {
    return unique > 0 && slot >= 0 && slot <= kLastItemSlot && items.clItem[slot].siUnique == unique;
}

// The use: both items where the body says, the elixir first, and as much water as level and grade ask.
bool UseRecord(cltServer* server, const cltCharServer& c, const sElixirRequest& r, cltElixirInfo& out) {
    const cltPItemInfo& items = c.GetPersonInfo()->clCharItem;
    if (!SlotHolds(items, r.siElixirPos, r.siElixirUnique) || !SlotHolds(items, r.siWaterPos, r.siWaterUnique)) return false;
    const SI32 grade = r.clElixir.uiMultiple;
    if (grade < 1 || grade > 3) return false;
    // The amount must be exact, not just enough: level 50 at grade 2 asks for 50 * 2 * 10 = 1,000.
    // Level 400 at grade 3 would come to 12,000 and is held at 10,000.
    if (r.siWaterNum != std::min(c.GetLevel() * grade * 10, kMaxElixirAmount)) return false;
    // SlotHolds has already tied siElixirUnique to the slot, so this comparison proves that the
    // slot really holds the elixir.
    if (r.siElixirUnique != kElixirItem || items.clItem[r.siWaterPos].siItemNum < r.siWaterNum) return false;
    // The end is counted from the server's date and kept in minutes; the client has no say in it.
    cltDate end = server->clDate;
    end.AddMonth(kElixirMonths);
    out = cltElixirInfo{};
    out.uiEndDate = static_cast<UI32>(end.GetMinuteCount());
    out.uiMultiple = static_cast<UI8>(grade);
    // All points start unplaced: level 50 at grade 2 gives a bonus of 100 with the abilities at 0.
    // Placing them is the redistribution's work.
    out.siBonus = static_cast<SI16>(c.GetLevel() * grade);
    return true;
}

// The redistribution: the server's record with its points moved, none made or lost.
bool RedistributedRecord(const cltCharServer& c, const cltElixirInfo& asked, cltElixirInfo& out) {
    // Without a held elixir there is nothing to redistribute, and a grade outside 1 to 3 does not
    // count as one.
    const cltElixirInfo* held = c.pclElixir.get();
    if (!held || held->uiMultiple < 1 || held->uiMultiple > 3) return false;
    const SI16 points[] = {asked.siBonus, asked.siStr, asked.siDex, asked.siLife, asked.siMag, asked.siHnd, asked.siWis};
    // The sum alone would not do: -50 in one ability and 150 in another also make 100.
    if (std::any_of(std::begin(points), std::end(points), [](SI16 p) { return p < 0; })) return false;
    if (PointSum(asked) != PointSum(*held)) return false;
    // The order matters: the asked record is copied whole, then the end date and the grade are put
    // back from the held one. Only the points come from the client.
    out = asked;
    out.uiEndDate = held->uiEndDate;
    out.uiMultiple = held->uiMultiple;
    out.uiReserved = 0;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_ELIXIR_SET(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo()) return;
    const sElixirRequest r = MsgPrefix<sElixirRequest>(msg, kPacketHeaderSize);
    sDBRequest_ElixirSet out;
    // Any form other than the use is treated as a redistribution.
    const bool use = r.uiForm == ELIXIR_REQUEST_USE;
    if (use ? !UseRecord(server, *c, r, out.clElixir) : !RedistributedRecord(*c, r.clElixir, out.clElixir)) return;
    out.clHead.usCharID = static_cast<UI16>(senderId);
    out.siPersonID = c->GetPersonID();
    out.siFirstUnique = r.siElixirUnique;
    out.siFirstSlot = r.siElixirPos;
    out.siSecondUnique = r.siWaterUnique;
    out.siSecondSlot = r.siWaterPos;
    out.siAmount = r.siWaterNum;
    out.uiUse = r.uiForm;
    SendDBRequest(server, 0, &out);
}

// 8170: the marked items of the asked type in table order with their rates, the first 48.
void DoMsg_GAMEMSG_REQUEST_ELIXIR_RATELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !MainManager<cltMarketManager>(server) || !items) return;
    const SI32 type = MsgValue<SI32>(msg, kPacketHeaderSize);
    sMsgElixirNPC answer{};
    SI32 count = 0;
    for (const cltItemInfo* info : items->pclItemInfo) {
        // Tested before the entry is written, as both answer arrays end at this count.
        if (count == MAX_ELIXIR_NPC_ITEM) break;
        if (!info || !info->bExchangeMark || info->siType != type) continue;
        // The table entry is turned into a unique through its name; one that gives no positive
        // unique is left out and takes no place in the answer.
        const SI32 unique = items->FindUniqueFromName(info->szName);
        if (unique <= 0) continue;
        // Both arrays share the index, so count may only move on with the second write.
        answer.siItemUnique[count] = unique;
        answer.siValue[count++] = ExchangeRate(*items, unique);
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_ELIXIR_NPC>(answer);
    c->SendNetMsg(out);
}

// The item goes for its rate in material. It is taken at once, so that it cannot be exchanged twice
// before the database answers, and only when the material was given.
void DoMsg_GAMEMSG_REQUEST_ELIXIR_EXCHANGE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    // Room for the material is asked for before anything is given or taken.
    if (!c || !c->GetPersonInfo() || !items || !c->HasEmptySlots(1, INVSECTION_ALL)) return;
    const auto r = MsgPrefix<sElixirExchangeRequest>(msg, kPacketHeaderSize);
    if (!SlotHolds(c->GetPersonInfo()->clCharItem, r.siItemPos, r.siItemUnique)) return;
    // A reference into the character's inventory, not a copy: it shows whatever the slot holds at
    // the moment. The database request has to be built from it before PutItem writes the slot.
    const cltItem& held = c->GetPersonInfo()->clCharItem.clItem[r.siItemPos];
    const SI32 rate = ExchangeRate(*items, r.siItemUnique);
    const cltItemInfo* info = items->GetItemRef(r.siItemUnique) >= 1 ? items->GetItemInfo(r.siItemUnique) : nullptr;
    // A rate of 0 or an item without table data stops here, while nothing has changed yet.
    if (rate <= 0 || !info) return;
    // Any result but 1 counts as not given, and the character keeps the item.
    if (c->GiveRandItem(kMaterialItem, rate, kExchangeGiftReason, static_cast<SI16>(info->sMake.siMakeValue1)) != 1) return;
    items->AddItemStatMagicalNostrum(r.siItemUnique, rate);
    const sDBRequest_UseItem use(static_cast<UI16>(senderId), c->GetPersonID(), static_cast<SI16>(r.siItemPos), held,
                                 kExchangeUseReason);
    if (SendDBRequest(server, 0, &use)) {
        // Works on a copy, because held is read-only. Taking off its own full count leaves nothing
        // to write back to the slot.
        cltItem left = held;
        left.Decrease(left.siItemNum);
        c->PutItem(r.siItemPos, left, eRecordNotice::Silent);
    }
    items->AddItemStatElixirEquip(r.siItemUnique, 1);
}

// The text of each row repeats its handler's name by hand here, so a renamed handler needs both
// changed.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_ELIXIR_SET, "DoMsg_GAMEMSG_REQUEST_ELIXIR_SET", &DoMsg_GAMEMSG_REQUEST_ELIXIR_SET, 41},
    {GAMEMSG_REQUEST_ELIXIR_RATELIST, "DoMsg_GAMEMSG_REQUEST_ELIXIR_RATELIST", &DoMsg_GAMEMSG_REQUEST_ELIXIR_RATELIST, 4},
    {GAMEMSG_REQUEST_ELIXIR_EXCHANGE, "DoMsg_GAMEMSG_REQUEST_ELIXIR_EXCHANGE", &DoMsg_GAMEMSG_REQUEST_ELIXIR_EXCHANGE,
     sizeof(sElixirExchangeRequest)},
};

}  // namespace

ServerRequestRows ElixirRequestRows() { return kRows; }
