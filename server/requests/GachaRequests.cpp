/*
 * Runs the two gachas, which share the same drawing and listing code and differ in their prize
 * table and key kinds. A draw finds the key, rolls for the top prize and then for the key's row,
 * makes the item, picks a slot for it and sends key and prize together in one database request.
 * Until that is answered the key slot and the prize slot are marked as busy, and a pending flag
 * stops a second draw. The product list shows the table's first row with the player's counter.
 */
#include "server/requests/GachaRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGachaManager.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kLastKeySlot = 78;
// Against a roll of 0 to 999, a chance of 100 is one in ten; a higher counter raises it no
// further.
constexpr SI32 kTopChanceCap = 100;
constexpr SI32 kSecondGachaKind = 5;
// Nine items, then the counter. SendProducts copies GACHA_ROW_PRIZES items into these places, so
// that constant must not grow beyond nine without this size and the counter's offset changing too.
constexpr UI32 kProductListBody = 9 * sizeof(cltItem) + sizeof(UI32);

// The key item, how many of it one draw uses, and the prize table row it draws from.
struct sKey {
    SI16 siUnique;
    SI16 siUsed;
    SI32 siRow;
};

// The key of a kind and the row it draws from; false for another kind.
bool KeyOf(const cltPItemInfo& items, SI32 kind, sKey& key) {
    switch (kind) {
        case 1: key = {13604, 1, 0}; return true;
        case 2: key = {13603, 1, 1}; return true;
        // Kind 3 uses item 13622 if the player has at least one, otherwise 13602. Kind 4 draws
        // from the same row but costs ten of its key.
        case 3: key = {static_cast<SI16>(items.GetItemNum(13622) > 0 ? 13622 : 13602), 1, 2}; return true;
        case 4: key = {13605, 10, 2}; return true;
        case kSecondGachaKind: key = {13630, 1, 0}; return true;
        default: return false;
    }
}

// The first inventory slot holding at least the keys used; -1 none.
SI32 KeySlot(const cltPItemInfo& items, const sKey& key) {
    // One slot must hold the full number: ten keys split 6 and 4 over two slots give -1.
    for (SI32 s = PERSONITEM_INV0; s <= kLastKeySlot; ++s)
        if (items.clItem[s].siUnique == key.siUnique && items.clItem[s].siItemNum >= key.siUsed) return s;
    return -1;
}

// The prize of a second roll: the first entry whose rate range holds it; null when none does.
const sGachaPrize* PickPrize(const cltGachaTable& table, SI32 row, SI32 roll, bool* top) {
    SI32 sum = 0;
    for (SI32 j = 0; j < GACHA_ROW_PRIZES; ++j) {
        const sGachaPrize& p = table.GetPrize(row, j);
        // Both ends of a range count, and the earlier entry wins a shared end. With rates 10 and
        // 20, rolls 0 to 10 take the first entry and 11 to 30 the second.
        if (p.siItemUnique > 0 && sum <= roll && roll <= sum + p.siRate) {
            *top = j == 0;
            return &p;
        }
        // An entry without an item still takes up its range, so a roll falling inside it can end
        // with no prize.
        sum += p.siRate;
    }
    return nullptr;
}

const cltGachaTable* TableOf(cltServer* server, bool second) {
    if (second) {
        const cltGacha2Manager* m = MainManager<cltGacha2Manager>(server);
        return m ? &m->clTable : nullptr;
    }
    const cltGachaManager* m = MainManager<cltGachaManager>(server);
    return m ? &m->clTable : nullptr;
}

// Everything that can refuse the draw is tested before the slots are marked; from then on only a
// failed send has to be undone.
void Draw(cltServer* server, const UI8* msg, SI32 senderId, bool second) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const cltGachaTable* table = TableOf(server, second);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !table || !items || c->clAnswers.bLotteryPending) return;
    if (!c->HasEmptySlots(1, 5)) return;
    const SI32 kind = MsgValue<SI32>(msg, kPacketHeaderSize);
    // Kind 5 belongs to the second gacha alone, and the other kinds to the first.
    if (second != (kind == kSecondGachaKind)) return;
    const cltPItemInfo& inventory = c->GetPersonInfo()->clCharItem;
    sKey key{};
    if (!KeyOf(inventory, kind, key) || inventory.GetItemNum(key.siUnique) < key.siUsed) return;
    const SI32 keySlot = KeySlot(inventory, key);
    if (keySlot < 0) return;

    const UI16 counter = static_cast<UI16>(c->clAnswers.siLotteryCounter);
    const SI32 chance = std::min<SI32>(counter, kTopChanceCap);
    bool top = false;
    const sGachaPrize* prize = nullptr;
    // A counter of 30 gives 30 in 1000, or 3 percent. At 0 the first roll is skipped.
    if (chance > 0 && GachaRoll() < chance) {
        // The top prize comes from row 0, whatever row the key draws from.
        prize = &table->GetPrize(0, 0);
        top = true;
    } else {
        // A fresh roll decides here. The first entry of the key's row also counts as a top prize.
        prize = PickPrize(*table, key.siRow, GachaRoll(), &top);
    }
    // a table that did not load has no prize
    if (!prize || prize->siItemUnique <= 0) return;
    cltItem made;
    made.Init();
    SI16 grade = 0;
    if (!items->MakeRandItem(prize->siItemUnique, &made, 0, 0, &grade)) return;
    made.SetItemNum(static_cast<SI16>(std::max(prize->siCount, 1)));
    made.uiDateUseDay = static_cast<UI16>(prize->siUseDays);

    // Waiting changes go out before the prize's slot is chosen, because the request names slots by
    // number.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const SI32 place = c->FindItemPlace(made, 5);
    if (place < 0) return;
    sDBRequest_Gacha r{};
    InitDBCharRequest(&r, DBMSG_REQUEST_GACHA, senderId);
    r.siPersonID = c->GetPersonID();
    r.clKey = inventory.clItem[keySlot];
    // The copied key carries the number used, not the number in the slot.
    r.clKey.siItemNum = key.siUsed;
    r.clPrize = made;
    r.bPrizePiles = made.CanPile(items) ? 1 : 0;
    r.siKeySlot = static_cast<SI16>(keySlot);
    r.siPrizeSlot = static_cast<SI16>(place);
    r.uiCounter = counter;
    r.bTopPrize = top ? 1 : 0;
    // Writing 0 is how a slot is released below, so a clock of 0 is replaced by 1.
    const SI32 now = static_cast<SI32>(server->CurrentClock ? server->CurrentClock : 1);
    c->SetSlotValue(place, now);
    c->SetSlotValue(keySlot, now);
    // The pending flag is handed over with the request. If sending fails, both slots are released
    // at once, since no answer will come to do it.
    if (!SendDBRequest(server, 0, &r, &c->clAnswers.bLotteryPending)) {
        c->SetSlotValue(place, 0);
        c->SetSlotValue(keySlot, 0);
    }
}

void SendProducts(cltServer* server, SI32 senderId, bool second, UI16 answerType) {
    cltCharServer* c = PassRequestTests(server, senderId, {false});
    const cltGachaTable* table = TableOf(server, second);
    if (!c || !table) return;
    UI8 body[kProductListBody] = {};
    for (SI32 i = 0; i < GACHA_ROW_PRIZES; ++i) {
        const sGachaPrize& p = table->GetPrize(0, i);
        cltItem item;
        item.Init();
        item.siUnique = static_cast<SI16>(p.siItemUnique);
        item.siItemNum = static_cast<SI16>(p.siCount);
        item.uiDateUseDay = static_cast<UI16>(p.siUseDays);
        std::memcpy(body + i * sizeof(cltItem), &item, sizeof item);
    }
    // Taken as 16 bits without sign, as in the draw, and then widened to the 32 bits of the
    // message.
    const UI32 counter = static_cast<UI16>(c->clAnswers.siLotteryCounter);
    std::memcpy(body + 9 * sizeof(cltItem), &counter, sizeof counter);
    cltMsg answer(answerType, sizeof body, body);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_GACHA_BUY(cltServer* s, const UI8* msg, SI32 id) { Draw(s, msg, id, false); }
void DoMsg_GAMEMSG_REQUEST_GACHA2_BUY(cltServer* s, const UI8* msg, SI32 id) { Draw(s, msg, id, true); }
void DoMsg_GAMEMSG_REQUEST_GACHA_PRODUCTLIST(cltServer* s, const UI8*, SI32 id) {
    SendProducts(s, id, false, GAMEMSG_RESPONSE_GACHA_PRODUCTLIST);
}
void DoMsg_GAMEMSG_REQUEST_GACHA2_PRODUCTLIST(cltServer* s, const UI8*, SI32 id) {
    SendProducts(s, id, true, GAMEMSG_RESPONSE_GACHA2_PRODUCTLIST);
}

#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_GACHA_PRODUCTLIST, GACHA_PRODUCTLIST, 0),
    ROW(GAMEMSG_REQUEST_GACHA_BUY, GACHA_BUY, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GACHA2_PRODUCTLIST, GACHA2_PRODUCTLIST, 0),
    ROW(GAMEMSG_REQUEST_GACHA2_BUY, GACHA2_BUY, sizeof(SI32)),
};
#undef ROW

}  // namespace

// Two draws of 7 and 42 give 742.
SI32 GachaRoll() { return 100 * (platform::GameRand() % 10) + platform::GameRand() % 100; }

ServerRequestRows GachaRequestRows() { return kRows; }
