/*
 * Keeps the offers of running trades and answers the checks made on them; it moves no goods
 * itself. StartTrade takes a node from the pool, and most later calls name both persons, the index
 * and the serial, which Session must all match before anything is read or written. The setters
 * write to the side of the first person named, a. They neither withdraw an acceptance nor raise
 * the change count: CancelAccept, CancelAcceptances and IncreaseChangeCount do that, so a caller
 * that changes an offer has to call them itself. Every end of a trade goes through Release.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltPrivateTradeManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"

namespace {

bool IsSlot(SI32 slot) { return slot >= 0 && slot < MAX_PRIVATETRADE_ITEM; }

// Clears the item and its position together: AddItem finds a free slot by the item's unique of 0,
// but refuses a position that is still noted in any slot.
void ClearItemSlot(cltPrivateTradeSide& side, SI32 slot) {
    std::memset(&side.clItem[slot], 0, sizeof side.clItem[slot]);
    side.siItemPos[slot] = 0;
}

// Tells one character that an acceptance is withdrawn, with a two-byte 1 as the body. Without a
// client core or a valid character it sends nothing and reports nothing.
void SendCancelAccept(SI32 charId, UI16 type) {
    cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
    if (!cm || !cm->IsValidCharId(charId)) return;
    cltCharCommon* c = cm->GetChar(charId);
    if (!c) return;
    const SI16 value = 1;
    cltMsg msg(type, sizeof value, &value);
    c->SendNetMsg(msg);
}

}  // namespace

// ---- the offer record ----

void cltPrivateTradeSide::Reset() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    // Zero would count as an offered horse, since IsHorseUnchanged takes only a negative index as
    // none.
    siHorseIndex = -1;
}

void cltPrivateTradeInfo::Reset() {
    clSide[0].Reset();
    clSide[1].Reset();
}

void cltPrivateTradeInfo::SetPersons(SI32 first, SI32 second) {
    clSide[0].siPersonID = first;
    clSide[1].siPersonID = second;
}

void cltPrivateTradeInfo::GetPersons(SI32* first, SI32* second) const {
    if (first) *first = clSide[0].siPersonID;
    if (second) *second = clSide[1].siPersonID;
}

bool cltPrivateTradeInfo::HasPerson(SI32 a, SI32 b) const {
    for (const cltPrivateTradeSide& s : clSide)
        if (s.siPersonID == a || s.siPersonID == b) return true;
    return false;
}

// Any id that is not the first person's gets the second side, even a stranger's, so check first
// that the person belongs to the trade; Session does this for the manager's methods.
cltPrivateTradeSide& cltPrivateTradeInfo::GetSideOf(SI32 personId) {
    return personId == clSide[0].siPersonID ? clSide[0] : clSide[1];
}

bool cltPrivateTradeInfo::IsMoneyInRange(SI64 money) {
    // Without a client core the limit is 0, so no amount passes. With a limit of 1,000, the
    // amounts 1 and 1,000 pass while 0 and 1,001 do not.
    const SI64 limit = pclClient ? pclClient->GetGlobalValue("GV_PrivateTradeMoneyLimit") : 0;
    return money >= 1 && money <= limit;
}

// An amount out of range is dropped silently and the earlier one stays.
void cltPrivateTradeInfo::SetMoneyOf(cltPrivateTradeSide& side, SI64 money) {
    if (IsMoneyInRange(money)) side.siMoney = money;
}

// Takes the first free slot and leaves its position alone. An empty item, a count below 1 or a
// sixth item is dropped without a report.
void cltPrivateTradeInfo::AddItemTo(cltPrivateTradeSide& side, const cltItem& item) {
    if (item.siUnique == 0 || item.GetItemNum() < 1) return;
    for (cltItem& slot : side.clItem) {
        if (slot.siUnique != 0) continue;
        slot = item;
        return;
    }
}

// ---- the node ----

void cltPrivateTradeNode::Reset() {
    clInfo.Reset();
    // The serial survives the reset and moves on, so requests for the former trade no longer
    // match. It runs 1, 2 and so on to 30,000 and then 0, which always fits the SI16 that callers
    // pass. The constructor's reset makes the first trade of a node carry serial 1.
    siSerial = siSerial >= PRIVATETRADE_MAX_SERIAL ? 0 : siSerial + 1;
    siMode = 0;
    siChangeCount = 0;
    bMoneySent = false;
    siSentMoney[0] = siSentMoney[1] = 0;
}

// ---- the manager ----

cltPrivateTradeManager::cltPrivateTradeManager() : NNodePool(false) {
    // Index 0 stays null, so an index of 0 can stand for no trade; FindTrade refuses it.
    for (SI16 i = 1; i <= MAX_PRIVATETRADE_NUMBER; ++i) {
        m_node[i] = new cltPrivateTradeNode(i);
        PutFree(m_node[i]);
    }
}

bool cltPrivateTradeManager::StartTrade(SI32 a, SI32 b, SI16 mode, SI16* index, SI16* serial) {
    // A person can be in one running trade at most. FindTradeOfPerson and EndTrade rely on this
    // when they stop at the first match.
    if (a <= 0 || b <= 0 || FindTradeOfPerson(a) || FindTradeOfPerson(b)) return false;
    cltPrivateTradeNode* node = static_cast<cltPrivateTradeNode*>(GetFree());
    if (!node) return false;
    // The node was already reset by its constructor or by Release, so only the persons, the mode
    // and the running flag are set here. Another reset would only raise the serial again.
    node->bRunning = true;
    node->clInfo.SetPersons(a, b);
    node->siMode = mode;
    if (index) *index = node->siIndex;
    if (serial) *serial = static_cast<SI16>(node->siSerial);
    return true;
}

// The range is checked before the array is read. A node back in the pool keeps its new serial, so
// the running flag has to be tested too.
cltPrivateTradeNode* cltPrivateTradeManager::FindTrade(SI32 index, SI16 serial) {
    if (index < 1 || index > MAX_PRIVATETRADE_NUMBER) return nullptr;
    cltPrivateTradeNode* node = m_node[index];
    return node->bRunning && node->siSerial == static_cast<SI32>(serial) ? node : nullptr;
}

cltPrivateTradeNode* cltPrivateTradeManager::FindTradeOfPerson(SI32 personId) {
    for (SI32 i = 1; i <= MAX_PRIVATETRADE_NUMBER; ++i) {
        cltPrivateTradeNode* node = m_node[i];
        // Idle nodes hold 0 for both persons; skipping them keeps a search for person 0 from
        // finding one.
        if (!node->bRunning) continue;
        SI32 first = 0, second = 0;
        node->clInfo.GetPersons(&first, &second);
        if (first == personId || second == personId) return node;
    }
    return nullptr;
}

cltPrivateTradeNode* cltPrivateTradeManager::Session(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = FindTrade(index, serial);
    if (!node) return nullptr;
    SI32 first = 0, second = 0;
    node->clInfo.GetPersons(&first, &second);
    // Either order fits, so both traders can name themselves first and reach their own side as a.
    const bool match = (first == a && second == b) || (first == b && second == a);
    return match ? node : nullptr;
}

// Reset raises the serial but leaves the running flag, which is why the flag is cleared here. The
// node leaves the used list before it goes back to the free ones. The offers are gone afterwards,
// so a caller must read what it needs before ending the trade.
void cltPrivateTradeManager::Release(cltPrivateTradeNode* node) {
    node->Reset();
    node->bRunning = false;
    GetUsedList()->Remove(node);
    PutFree(node);
}

// Answers the slot 0..4 the item went into, or -1 when there is no such trade, the position is
// already offered or all five slots are taken.
SI16 cltPrivateTradeManager::AddItem(SI32 a, SI32 b, SI32 index, SI16 serial, const cltItem& item, SI16 pos) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return -1;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    // Keeps one inventory position from being offered twice. Empty slots hold position 0, so a
    // position of 0 matches them and is refused as well.
    for (SI16 p : side.siItemPos)
        if (p == pos) return -1;
    for (SI16 slot = 0; slot < MAX_PRIVATETRADE_ITEM; ++slot) {
        if (side.clItem[slot].siUnique != 0) continue;
        side.clItem[slot] = item;
        side.siItemPos[slot] = pos;
        return slot;
    }
    return -1;
}

bool cltPrivateTradeManager::SetMoney(SI32 a, SI32 b, SI32 index, SI16 serial, SI64 money) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    // a negative or oversized offer never reaches the exchange
    if (side.siMoney > 0 || !cltPrivateTradeInfo::IsMoneyInRange(money)) return false;
    side.siMoney = money;
    return true;
}

// Replaces any stock offered before, so a side offers shares of one village at a time.
bool cltPrivateTradeManager::SetStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 village, SI32 amount) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || amount <= 0) return false;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    side.siStockVillage = village;
    side.siStockAmount = amount;
    return true;
}

bool cltPrivateTradeManager::SetHouse(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 village, SI32 unit) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    side.siHouseVillage = village;
    side.siHouseUnit = unit;
    return true;
}

bool cltPrivateTradeManager::SetHorse(SI32 a, SI32 b, SI32 index, SI16 serial, SI16 horseIndex, const cltHorse* horse) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || !horse) return false;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    side.siHorseIndex = horseIndex;
    // Keeps a copy of the horse as it was offered; IsHorseUnchanged later compares the owner's
    // horse with these bytes.
    std::memcpy(side.uiHorse, horse, sizeof side.uiHorse);
    return true;
}

// Withdraws one part of a's offer: kind 1 an item, 2 the stock, 3 the house, 4 the horse. The slot
// counts only for kind 1.
bool cltPrivateTradeManager::RemoveEntry(SI32 a, SI32 b, SI32 kind, SI32 slot, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || kind == 0) return false;
    cltPrivateTradeSide& side = node->clInfo.GetSideOf(a);
    switch (kind) {
        case 1:
            if (!IsSlot(slot)) return false;
            ClearItemSlot(side, slot);
            break;
        case 2:
            side.siStockVillage = side.siStockAmount = 0;
            break;
        case 3:
            side.siHouseVillage = side.siHouseUnit = 0;
            std::memset(side.uiHouseContract, 0, sizeof side.uiHouseContract);
            break;
        case 4:
            // Back to -1, the mark for no horse, as in the side's reset.
            side.siHorseIndex = -1;
            std::memset(side.uiHorse, 0, sizeof side.uiHorse);
            break;
        default:
            break;
    }
    return true;
}

bool cltPrivateTradeManager::RemoveItem(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 slot) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || !IsSlot(slot)) return false;
    ClearItemSlot(node->clInfo.GetSideOf(a), slot);
    return true;
}

// Gives a copy of the item in a's slot; an empty slot answers false and leaves *out untouched.
bool cltPrivateTradeManager::GetItem(SI32 a, SI32 b, SI32 slot, SI32 index, SI16 serial, cltItem* out) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || !out || !IsSlot(slot)) return false;
    const cltItem& item = node->clInfo.GetSideOf(a).clItem[slot];
    if (item.siUnique < 1) return false;
    *out = item;
    return true;
}

// Answers 0 both for an empty slot and when the trade or the slot is not found.
SI16 cltPrivateTradeManager::GetItemPosition(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 slot) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node || !IsSlot(slot)) return 0;
    return node->clInfo.GetSideOf(a).siItemPos[slot];
}

// Fills arrays of five entries each, empty slots included, so indexes match the slots. The A
// arrays follow person a, whichever side that is, and any pointer may be null.
bool cltPrivateTradeManager::GetSideItems(SI32 a, SI32 b, SI32 index, SI16 serial, cltItem* itemsA, cltItem* itemsB,
                                          SI16* posA, SI16* posB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    cltPrivateTradeSide& sa = node->clInfo.GetSideOf(a);
    cltPrivateTradeSide& sb = node->clInfo.GetSideOf(b);
    for (SI32 i = 0; i < MAX_PRIVATETRADE_ITEM; ++i) {
        if (itemsA) itemsA[i] = sa.clItem[i];
        if (itemsB) itemsB[i] = sb.clItem[i];
        if (posA) posA[i] = sa.siItemPos[i];
        if (posB) posB[i] = sb.siItemPos[i];
    }
    return true;
}

// Answers -1 when there is no such trade, which differs from 0 for a side that offers no money.
SI64 cltPrivateTradeManager::GetMoney(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    return node ? node->clInfo.GetSideOf(a).siMoney : -1;
}

bool cltPrivateTradeManager::GetStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32* villageA, SI32* amountA,
                                      SI32* villageB, SI32* amountB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    const cltPrivateTradeSide& sa = node->clInfo.GetSideOf(a);
    const cltPrivateTradeSide& sb = node->clInfo.GetSideOf(b);
    if (villageA) *villageA = sa.siStockVillage;
    if (amountA) *amountA = sa.siStockAmount;
    if (villageB) *villageB = sb.siStockVillage;
    if (amountB) *amountB = sb.siStockAmount;
    return true;
}

bool cltPrivateTradeManager::GetHouse(SI32 a, SI32 b, SI32 index, SI16 serial, SI32* villageA, SI32* unitA,
                                      SI32* villageB, SI32* unitB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    const cltPrivateTradeSide& sa = node->clInfo.GetSideOf(a);
    const cltPrivateTradeSide& sb = node->clInfo.GetSideOf(b);
    if (villageA) *villageA = sa.siHouseVillage;
    if (unitA) *unitA = sa.siHouseUnit;
    if (villageB) *villageB = sb.siHouseVillage;
    if (unitB) *unitB = sb.siHouseUnit;
    return true;
}

// An index of -1 means that side offers no horse.
bool cltPrivateTradeManager::GetHorseIndex(SI32 a, SI32 b, SI32 index, SI16 serial, SI16* horseA, SI16* horseB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    if (horseA) *horseA = node->clInfo.GetSideOf(a).siHorseIndex;
    if (horseB) *horseB = node->clInfo.GetSideOf(b).siHorseIndex;
    return true;
}

bool cltPrivateTradeManager::Accept(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    node->clInfo.GetSideOf(a).bAccepted = 1;
    // The frame belongs to the whole trade, not to a side: the later acceptance of either person
    // overwrites it, and IsAcceptTimeOver measures from there.
    node->uiAcceptFrame = pclClient ? pclClient->uiFrame : 0;
    node->bEverAccepted = true;
    return true;
}

// Withdraws only a's acceptance; the other side's flag and the frame of the last acceptance stay.
bool cltPrivateTradeManager::CancelAccept(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    node->clInfo.GetSideOf(a).bAccepted = 0;
    return true;
}

bool cltPrivateTradeManager::IsAccepted(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    return node && node->clInfo.GetSideOf(a).bAccepted;
}

bool cltPrivateTradeManager::IsBothAccepted(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    return node && node->clInfo.GetFirstSide().bAccepted && node->clInfo.GetSecondSide().bAccepted;
}

bool cltPrivateTradeManager::IsInSession(SI32 a, SI32 b, SI32 index, SI16 serial) {
    return Session(a, b, index, serial) != nullptr;
}

// Lets a caller detect that the trade moved on: a request made at count 3 fails here once the
// count has been raised to 4.
bool cltPrivateTradeManager::IsSameChangeCount(SI32 a, SI32 b, SI32 index, SI16 serial, SI16 counter) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    return node && node->siChangeCount == counter;
}

bool cltPrivateTradeManager::IncreaseChangeCount(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    ++node->siChangeCount;
    return true;
}

bool cltPrivateTradeManager::IsAcceptTimeOver(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    if (!node->bEverAccepted) return true;  // stamped long ago
    const UI32 now = pclClient ? pclClient->uiFrame : 0;
    // Takes the distance between the two frames in whichever direction is positive, so the
    // unsigned subtraction cannot wrap. With an acceptance at frame 1,000, frame 1,060 is not yet
    // over and 1,061 is.
    const UI32 elapsed = now >= node->uiAcceptFrame ? now - node->uiAcceptFrame : node->uiAcceptFrame - now;
    return elapsed > PRIVATETRADE_ACCEPT_FRAMES;
}

// moneyA and moneyB are what a and b own, passed in by the caller. An offer equal to the whole sum
// passes, and a missing trade answers false.
bool cltPrivateTradeManager::HasEnoughMoney(SI32 a, SI32 b, SI32 index, SI16 serial, SI64 moneyA, SI64 moneyB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    return node && moneyA >= node->clInfo.GetSideOf(a).siMoney && moneyB >= node->clInfo.GetSideOf(b).siMoney;
}

bool cltPrivateTradeManager::HasEnoughStock(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 charIdA, SI32 charIdB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
    auto enough = [&](const cltPrivateTradeSide& side, SI32 charId) {
        // A side without stock passes before its character is looked up; a side that offers some
        // fails when the character or its person record cannot be found.
        if (side.siStockAmount <= 0) return true;
        cltCharCommon* c = cm && cm->IsValidCharId(charId) ? cm->GetChar(charId) : nullptr;
        const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
        return person && person->clStockAccount.GetStockAmount(side.siStockVillage) >= side.siStockAmount;
    };
    return enough(node->clInfo.GetSideOf(a), charIdA) && enough(node->clInfo.GetSideOf(b), charIdB);
}

bool cltPrivateTradeManager::IsHorseUnchanged(SI32 a, SI32 b, SI32 index, SI16 serial, SI32 charIdA, SI32 charIdB) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
    auto unchanged = [&](const cltPrivateTradeSide& side, SI32 charId) {
        if (side.siHorseIndex < 0) return true;
        cltCharCommon* c = cm && cm->IsValidCharId(charId) ? cm->GetChar(charId) : nullptr;
        const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
        // The comparison is with the horse that is current now, not with the one at the offered
        // index, so switching to another horse after the offer fails unless its bytes are the
        // same.
        const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr;
        return horse && std::memcmp(horse, side.uiHorse, sizeof side.uiHorse) == 0;
    };
    return unchanged(node->clInfo.GetSideOf(a), charIdA) && unchanged(node->clInfo.GetSideOf(b), charIdB);
}

void cltPrivateTradeManager::CancelAcceptances(SI32 a, SI32 b, SI32 charIdA, SI32 charIdB, SI32 index, SI16 serial,
                                               SI32 reason) {
    // The notices and the reason are sent even when the session no longer exists; only the flags
    // and the count depend on it.
    SendCancelAccept(charIdA, GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME);
    SendCancelAccept(charIdB, GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER);
    if (cltPrivateTradeNode* node = Session(a, b, index, serial)) {
        node->clInfo.GetSideOf(a).bAccepted = 0;
        node->clInfo.GetSideOf(b).bAccepted = 0;
        // Raising the count makes requests that still carry the earlier one fail
        // IsSameChangeCount.
        ++node->siChangeCount;
    }
    // the reason goes to each character as the server's answer
    MainService<cltServerCore>().SendServerResponse(reason, 0, 0, charIdA);
    MainService<cltServerCore>().SendServerResponse(reason, 0, 0, charIdB);
}

bool cltPrivateTradeManager::CancelTrade(SI32 a, SI32 b, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = Session(a, b, index, serial);
    if (!node) return false;
    Release(node);
    return true;
}

// Needs only one of the two persons, for a caller that does not know the partner; HasPerson takes
// two ids, so the same one is passed twice.
bool cltPrivateTradeManager::CancelTradeOfPerson(SI32 personId, SI32 index, SI16 serial) {
    cltPrivateTradeNode* node = FindTrade(index, serial);
    if (!node || !node->clInfo.HasPerson(personId, personId)) return false;
    Release(node);
    return true;
}

// Ends whatever trade the person is in, without index or serial; answers 1 when one was ended and
// 0 when there was none.
SI32 cltPrivateTradeManager::EndTrade(SI32 personId) {
    cltPrivateTradeNode* node = FindTradeOfPerson(personId);
    if (!node) return 0;
    Release(node);
    return 1;
}
