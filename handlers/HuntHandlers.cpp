/*
 * Applies server messages about the hunting ground, the post office and the horse and summon
 * markets to the client's local state. The row table at the end ties a message number to a
 * handler, which reads fields from the body through MsgView at fixed offsets and writes them into
 * a manager, the player's person record or an open dialog. Apart from parcels, which are added one
 * by one, a list replaces what its table held before. Handlers mostly raise changed or received
 * flags on the managers instead of drawing. Where a manager, character or dialog is missing, that
 * part of the work is skipped.
 */
#include "handlers/HuntHandlers.h"

#include <cstring>
#include <type_traits>

#include "NLib/NPacket.h"
#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexStructures.h"
#include "common/protocol/SentBodies.h"
#include "dialogs/quest/quest/CNMarketConditionsDlg.h"
#include "dialogs/quest/summon/CNSaveItemListDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeGroup.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/StructureHandlerParts.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/MsgView.h"

namespace {

using namespace structurehandlers;


// The message's village is the village of the player's current map.
bool VillageMatches(cltClient* client, SI32 village) {
    // Without an own character the answer is false, so the callers leave their managers alone.
    cltCharClient* me = OwnChar(client);
    return me && me->GetMapVillageUnique() == village;
}

// ---- hunting ground ----

cltHuntManager* Hunt(cltClient* client) { return MainManager<cltHuntManager>(client); }

// Sets and deletes share this path, since both address a monster entry by village at 0 and index
// at 4. A message for another village is dropped whole, without a refresh.
void SetMonster(cltClient* client, const MsgView& body, bool clear) {
    cltHuntManager* hunt = Hunt(client);
    const SI32 index = body.Get<SI16>(4);
    if (!hunt || !VillageMatches(client, body.Get<SI32>(0))) return;
    // An index outside the table writes nothing, yet the refresh below still runs.
    if (index >= 0 && index < cltHuntManager::kMonsters) {
        SI16* entry = hunt->siMonster[index];
        // With clear set, the fields from byte 8 on are not read at all. That is why the delete
        // row can state a body of 6: the village takes bytes 0 to 3 and the index bytes 4 and 5.
        entry[0] = clear ? 0 : body.Get<SI16>(8);
        entry[1] = clear ? 0 : body.Get<SI16>(12);
        entry[2] = clear ? 0 : body.Get<SI16>(14);
    }
    hunt->Refresh();
}
void OnHuntSetMonster(cltClient* client, const UI8* msg) { SetMonster(client, MsgView(msg), false); }
void OnHuntDelMonster(cltClient* client, const UI8* msg) { SetMonster(client, MsgView(msg), true); }

// Serves both the item-in and the item-out message: each carries the resulting contents of the
// player's slot and of the hunting ground's entry, so the direction makes no difference here.
void OnHuntItem(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The player's own slot is written before the village and index checks, so the inventory
    // follows the server even when the hunting ground part is dropped.
    if (cltItem* own = OwnItemSlot(client, body.Get<SI16>(88))) body.Read(4, own);
    cltHuntManager* hunt = Hunt(client);
    const SI32 index = body.Get<SI16>(90);
    if (!hunt || !VillageMatches(client, body.Get<SI32>(0)) || index < 0 || index >= cltHuntManager::kItems) return;
    hunt->siItem[index][0] = body.Get<SI16>(92);
    hunt->siItem[index][1] = body.Get<SI16>(96);
}

void OnHuntInfo(cltClient* client, const UI8* msg) {
    // Unlike the monster and item handlers, this one checks no village; the value is taken as it
    // comes.
    if (cltHuntManager* hunt = Hunt(client)) hunt->siValue = MsgView(msg).Get<SI32>(0);
}

// ---- post office ----

// Every parcel the body holds, up to its stated count, goes to the post office, which lists those
// it has room for while its dialog is open.
void Parcels(cltClient* client, const UI8* msg, UI32 parcelSize, SI32 kind) {
    // The kind picks both the add call and the received flag: 0 is items, 1 letters, 2 money. The
    // parcel size has to belong to the same kind, because it is the step from one record to the
    // next.
    const MsgView body(msg);
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>(client);
    if (!post || !VillageMatches(client, body.Get<SI32>(0))) return;
    // The stated count is a 16-bit word, at most 65535, so the cap of 0x10000 never limits it;
    // what the body holds is the effective bound.
    const SI32 count = body.Count(body.Get<UI16>(kParcelCount), kParcelsFirst, parcelSize, 0x10000);
    for (SI32 i = 0; i < count; ++i) {
        const UI8* parcel = body.Body() + kParcelsFirst + static_cast<UI32>(i) * parcelSize;
        if (kind == 0) post->AddItemParcel(parcel);
        else if (kind == 1) post->AddLetterParcel(parcel);
        else post->AddMoneyParcel(parcel);
    }
    // Set even when the list had no parcels, so an empty answer also counts as received. A message
    // for another village returns earlier and leaves the flag as it was.
    post->bReceived[kind] = true;
}
void OnItemParcels(cltClient* client, const UI8* msg) {
    Parcels(client, msg, cltPostOfficeManager::kItemParcelSize, 0);
}
void OnLetterParcels(cltClient* client, const UI8* msg) {
    Parcels(client, msg, cltPostOfficeManager::kLetterParcelSize, 1);
}
void OnMoneyParcels(cltClient* client, const UI8* msg) {
    Parcels(client, msg, cltPostOfficeManager::kMoneyParcelSize, 2);
}

void OnSendList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>(client);
    if (!post) return;
    // The count is held to kSendRecords, the rows of the table filled below, so the copy loop
    // stays inside it.
    const SI32 count = body.Count(body.Get<UI16>(0), kListFirst, cltPostOfficeManager::kSendRecordSize,
                                  cltPostOfficeManager::kSendRecords);
    // The whole table is zeroed first, so that a shorter list leaves no rows of the longer one
    // before it. If 5 records follow 8, rows 5 to 7 end up zero.
    std::memset(post->uiSendRecord, 0, sizeof post->uiSendRecord);
    for (SI32 i = 0; i < count; ++i)
        body.Copy(kListFirst + static_cast<UI32>(i) * cltPostOfficeManager::kSendRecordSize, post->uiSendRecord[i],
                  cltPostOfficeManager::kSendRecordSize);
    // The count and the changed flag come after the rows, so the flag stands for a complete list.
    post->siSendCount = count;
    post->bSendChanged = true;
}

// The post office's group list (345) takes the whole list of the body, or its selected row.
void OnGroupList(cltClient* client, const UI8* msg) {
    // The body is handed over with its size, and the dialog does the parsing. Nothing is kept
    // here, so a list that arrives while the dialog is missing is lost.
    const MsgView body(msg);
    if (auto* group = client->GetDialogAs<CNPostOfficeGroupListDlg>(DLG_POSTOFFICEGROUPLIST))
        group->SetUserList(body.Body(), body.Size());
}
void OnGroupMember(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* group = client->GetDialogAs<CNPostOfficeGroupListDlg>(DLG_POSTOFFICEGROUPLIST))
        group->AddUser(body.Body(), body.Size());
}

void OnPostMoney(cltClient* client, const UI8* msg) {
    // The money is the new 64-bit total and replaces the old one; it is not an amount to add. The
    // saved-item list is requested afterwards in either case, even when there is no own person to
    // take the money.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = MsgView(msg).Get<SI64>(0);
    cltMsg ask = EmptyRequestMsg<GAMEMSG_REQUEST_SAVEDITEM_LIST>();
    client->SendMsg(ask);
}

// The saved-item list (158) and the market conditions (344) list the body; a short price board
// changes nothing.
void OnSaveItemList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* list = client->GetDialogAs<CNSaveItemListDlg>(DLG_SAVEITEMLIST)) list->SetList(body.Body(), body.Size());
}
void OnMarketConditions(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* board = client->GetDialogAs<CNMarketConditionsDlg>(DLG_MARKETCONDITIONS))
        board->SetMarketConditions(body.Body(), body.Size());
}

// ---- horse market ----

cltHorseMarketManager* HorseMarket(cltClient* client) { return MainManager<cltHorseMarketManager>(client); }

// Gives a pointer into the person's own horse array, not a copy, so callers change the horse in
// place. It is null for a missing person or a slot outside the array.
cltHorse* OwnHorse(cltClient* client, SI32 slot) {
    cltPersonInfo* person = OwnPerson(client);
    return person && slot >= 0 && slot < MAX_HORSE_PER_PERSON ? &person->clHorseInfo.clHorse[slot] : nullptr;
}

// A horse enters one of the player's slots, either returned from the market or bought. The slot
// word is at 0 and the horse record at 4, which is why both rows state 4 + kHorseRecordBytes.
void HorseBack(cltClient* client, const UI8* msg, bool bought) {
    const MsgView body(msg);
    cltHorseMarketManager* market = HorseMarket(client);
    // The player's own order is emptied first, whether or not the slot that follows is valid.
    if (market) market->clMyOrder = cltHorseMarketManager::sOrder{};
    if (cltHorse* horse = OwnHorse(client, body.Get<SI16>(0))) body.Read(4, horse);
    // a purchase asks the buy tab's list again
    if (market && bought) market->bQueryNeeded = true;
}
void OnHorseBack(cltClient* client, const UI8* msg) { HorseBack(client, msg, false); }
void OnHorseBuy(cltClient* client, const UI8* msg) { HorseBack(client, msg, true); }

void OnHorseMyOrder(cltClient* client, const UI8* msg) {
    if (cltHorseMarketManager* market = HorseMarket(client)) MsgView(msg).Read(0, &market->clMyOrder);
}

void OnHorseList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltHorseMarketManager* market = HorseMarket(client);
    if (!market) return;
    const SI32 count = body.Count(body.Get<UI16>(0), kListFirst, kHorseOrderSize, cltHorseMarketManager::kListOrders);
    // Every entry is reset before the new ones are read, so those past the new count are empty
    // orders and not leftovers of the last list.
    for (auto& order : market->clList) order = cltHorseMarketManager::sOrder{};
    for (SI32 i = 0; i < count; ++i) body.Read(kListFirst + static_cast<UI32>(i) * kHorseOrderSize, &market->clList[i]);
    market->siListCount = count;
    market->bChanged = true;
}

// The reverse of HorseBack: the horse leaves its slot and the player's own order is filled from
// the values at kHorseSellValues. The two steps are independent, so a slot out of range still
// records the order.
void OnHorseSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltHorse* horse = OwnHorse(client, body.Get<SI16>(0))) horse->Clear();
    if (cltHorseMarketManager* market = HorseMarket(client)) body.Read(kHorseSellValues, &market->clMyOrder);
}

// ---- summon and summon-hero markets ----

template <class Manager>
cltSummonOrders* SummonMarket(cltClient* client) {
    // The conversion to the shared base cltSummonOrders lets one handler body serve both markets;
    // only the manager that is looked up differs.
    return MainManager<Manager>(client);
}

cltSummonInfo* OwnSummons(cltClient* client) {
    cltPersonInfo* person = OwnPerson(client);
    return person ? &person->clSummonInfo : nullptr;
}

// The person's summon of the slot (0..2) := the record at 8.
void SetOwnSummon(cltClient* client, const MsgView& body) {
    // The record is read into a local first, so a body too short for it leaves the person's slot
    // as it was. The summon page is refreshed in any case.
    sSummon summon;
    cltSummonInfo* summons = OwnSummons(client);
    if (summons && body.Read(kSummonMarketRecordAt, &summon))
        summons->SetSummon(body.Get<SI16>(kSummonSlotAt), &summon);
    RefreshSummonPage(client);
}

template <class Manager>
void OnSummonCancel(cltClient* client, const UI8* msg) {
    // The order number at 0 leaves the player's orders, and the summon it held goes back to its
    // slot. The summon is restored even when the market's manager is missing.
    const MsgView body(msg);
    if (cltSummonOrders* market = SummonMarket<Manager>(client)) {
        market->DelOrder(body.Get<SI32>(0));
        market->bMyOrdersChanged = true;
    }
    SetOwnSummon(client, body);
}

template <class Manager>
void OnSummonMyOrders(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltSummonOrders* market = SummonMarket<Manager>(client);
    if (!market) return;
    const SI32 count = body.Count(body.Get<UI16>(0), kListFirst, kSummonOrderSize, cltSummonOrders::kMyOrders);
    // No count is stored for the player's own orders, unlike the market list. Zeroing the table is
    // therefore what removes orders that are no longer in the message.
    std::memset(market->uiMyOrder, 0, sizeof market->uiMyOrder);
    for (SI32 i = 0; i < count; ++i)
        body.Copy(kListFirst + static_cast<UI32>(i) * kSummonOrderSize, market->uiMyOrder[i], kSummonOrderSize);
    market->bMyOrdersChanged = true;
}

// Common end of both market lists. The callers pass the stated count and the offset of the first
// order because the two messages lay out their heads differently.
void SummonList(cltSummonOrders* market, const MsgView& body, SI32 stated, UI32 first) {
    const SI32 count = body.Count(stated, first, kSummonOrderSize, cltSummonOrders::kListOrders);
    std::memset(market->uiList, 0, sizeof market->uiList);
    for (SI32 i = 0; i < count; ++i)
        body.Copy(first + static_cast<UI32>(i) * kSummonOrderSize, market->uiList[i], kSummonOrderSize);
    market->siListCount = count;
    market->bListChanged = true;
}
void OnSummonOrderList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltSummonOrders* market = SummonMarket<cltSummonMarketManager>(client);
    if (!market) return;
    market->siValue = body.Get<SI32>(0);
    market->siPage = body.Get<UI16>(kSummonListPage);
    SummonList(market, body, body.Get<UI16>(kSummonListCount), kSummonListFirst);
}
// Here the count comes first and the value at kHeroListValue, and there is no page, so siPage
// keeps its earlier value.
void OnHeroOrderList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltSummonOrders* market = SummonMarket<cltSummonHeroMarketManager>(client);
    if (!market) return;
    market->siValue = body.Get<SI32>(kHeroListValue);
    SummonList(market, body, body.Get<UI16>(0), kListFirst);
}

template <class Manager>
void OnSummonSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltSummonOrders* market = SummonMarket<Manager>(client)) {
        // AddOrder gets the bare body without a length, so the body must hold a whole order; the
        // rows state kSummonOrderSize for that.
        market->AddOrder(body.Body());
        market->bMyOrdersChanged = true;
    }
    // a slot word with bit 15 set reads below 0 and names no summon
    const SI32 slot = body.Get<SI16>(kSummonOrderSlot);
    cltSummonInfo* summons = OwnSummons(client);
    if (summons && slot >= 0 && slot < MAX_SUMMON_OWN) summons->ClearSummon(slot);
    RefreshSummonPage(client);
}

template <class Manager>
void OnSummonBuy(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SetOwnSummon(client, body);
    cltSummonOrders* market = SummonMarket<Manager>(client);
    // Decided at compile time: only the summon market's instance resets the client's list and
    // marks it changed. The hero market's instance contains just the two common steps.
    if constexpr (std::is_same_v<Manager, cltSummonMarketManager>) {
        client->ResetSummonMarketList();
        if (market) market->bListChanged = true;
    }
    if (market) market->bMyOrdersChanged = true;
}

// The last value of a row is the body size that goes with its handler. It covers the fixed fields
// and not the records of a list: the lists with a leading count state 2, the count word alone, and
// may carry no entries.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_HUNT_SETMONSTER, "GAMEMSG_RESPONSE_HUNT_SETMONSTER", &OnHuntSetMonster, kHuntSetMonsterBody},
    {GAMEMSG_RESPONSE_HUNT_DELMONSTER, "GAMEMSG_RESPONSE_HUNT_DELMONSTER", &OnHuntDelMonster, 6},
    {GAMEMSG_RESPONSE_HUNT_ITEMIN, "GAMEMSG_RESPONSE_HUNT_ITEMIN", &OnHuntItem, kHuntItemBody},
    {GAMEMSG_RESPONSE_HUNT_ITEMOUT, "GAMEMSG_RESPONSE_HUNT_ITEMOUT", &OnHuntItem, kHuntItemBody},
    {GAMEMSG_RESPONSE_HUNT_INFO, "GAMEMSG_RESPONSE_HUNT_INFO", &OnHuntInfo, 4},
    {GAMEMSG_RESPONSE_POSTOFFICE_ITEMLIST, "GAMEMSG_RESPONSE_POSTOFFICE_ITEMLIST", &OnItemParcels, kParcelCount + 2},
    {GAMEMSG_RESPONSE_POSTOFFICE_MONEYLIST, "GAMEMSG_RESPONSE_POSTOFFICE_MONEYLIST", &OnMoneyParcels, kParcelCount + 2},
    {GAMEMSG_RESPONSE_POSTOFFICE_MSGLIST, "GAMEMSG_RESPONSE_POSTOFFICE_MSGLIST", &OnLetterParcels, kParcelCount + 2},
    {GAMEMSG_RESPONSE_POSTOFFICE_SENDLIST, "GAMEMSG_RESPONSE_POSTOFFICE_SENDLIST", &OnSendList, 2},
    {GAMEMSG_RESPONSE_POSTOFFICE_GROUPLIST, "GAMEMSG_RESPONSE_POSTOFFICE_GROUPLIST", &OnGroupList, kGroupListBody},
    {GAMEMSG_RESPONSE_POSTOFFICE_GROUPMEMBER, "GAMEMSG_RESPONSE_POSTOFFICE_GROUPMEMBER", &OnGroupMember, 0},
    {GAMEMSG_RESPONSE_POSTOFFICE_MONEY, "GAMEMSG_RESPONSE_POSTOFFICE_MONEY", &OnPostMoney, 8},
    {GAMEMSG_RESPONSE_SAVEITEMLIST, "GAMEMSG_RESPONSE_SAVEITEMLIST", &OnSaveItemList, 0},
    {GAMEMSG_RESPONSE_MARKETCONDITIONS, "GAMEMSG_RESPONSE_MARKETCONDITIONS", &OnMarketConditions,
     sizeof(sMsgMarketConditions)},
    {GAMEMSG_RESPONSE_HORSEMARKET_BACK, "GAMEMSG_RESPONSE_HORSEMARKET_BACK", &OnHorseBack, 4 + kHorseRecordBytes},
    {GAMEMSG_RESPONSE_HORSEMARKET_MYORDER, "GAMEMSG_RESPONSE_HORSEMARKET_MYORDER", &OnHorseMyOrder, kHorseOrderSize},
    {GAMEMSG_RESPONSE_HORSEMARKET_LIST, "GAMEMSG_RESPONSE_HORSEMARKET_LIST", &OnHorseList, 2},
    {GAMEMSG_RESPONSE_HORSEMARKET_SELL, "GAMEMSG_RESPONSE_HORSEMARKET_SELL", &OnHorseSell, kHorseSellBody},
    {GAMEMSG_RESPONSE_HORSEMARKET_BUY, "GAMEMSG_RESPONSE_HORSEMARKET_BUY", &OnHorseBuy, 4 + kHorseRecordBytes},
    {GAMEMSG_RESPONSE_SUMMONMARKET_CANCEL, "GAMEMSG_RESPONSE_SUMMONMARKET_CANCEL", &OnSummonCancel<cltSummonMarketManager>, kSummonRecordBody},
    {GAMEMSG_RESPONSE_SUMMONMARKET_MYORDERLIST, "GAMEMSG_RESPONSE_SUMMONMARKET_MYORDERLIST", &OnSummonMyOrders<cltSummonMarketManager>, 2},
    {GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST, "GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST", &OnSummonOrderList, kSummonListCount + 2},
    {GAMEMSG_RESPONSE_SUMMONMARKET_SELL, "GAMEMSG_RESPONSE_SUMMONMARKET_SELL", &OnSummonSell<cltSummonMarketManager>, kSummonOrderSize},
    {GAMEMSG_RESPONSE_SUMMONMARKET_BUY, "GAMEMSG_RESPONSE_SUMMONMARKET_BUY", &OnSummonBuy<cltSummonMarketManager>, kSummonRecordBody},
    {GAMEMSG_RESPONSE_SUMMONHEROMARKET_CANCEL, "GAMEMSG_RESPONSE_SUMMONHEROMARKET_CANCEL", &OnSummonCancel<cltSummonHeroMarketManager>, kSummonRecordBody},
    {GAMEMSG_RESPONSE_SUMMONHEROMARKET_MYORDERLIST, "GAMEMSG_RESPONSE_SUMMONHEROMARKET_MYORDERLIST", &OnSummonMyOrders<cltSummonHeroMarketManager>, 2},
    {GAMEMSG_RESPONSE_SUMMONHEROMARKET_ORDERLIST, "GAMEMSG_RESPONSE_SUMMONHEROMARKET_ORDERLIST", &OnHeroOrderList, 2},
    {GAMEMSG_RESPONSE_SUMMONHEROMARKET_SELL, "GAMEMSG_RESPONSE_SUMMONHEROMARKET_SELL", &OnSummonSell<cltSummonHeroMarketManager>, kSummonOrderSize},
    {GAMEMSG_RESPONSE_SUMMONHEROMARKET_BUY, "GAMEMSG_RESPONSE_SUMMONHEROMARKET_BUY", &OnSummonBuy<cltSummonHeroMarketManager>, kSummonRecordBody},
};

}  // namespace

// The table has static storage, so a result that refers to it stays valid for the whole run.
ClientHandlerRows HuntHandlerRows() { return kRows; }
