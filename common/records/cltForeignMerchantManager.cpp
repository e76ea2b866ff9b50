/*
 * Keeps the buy lists of the foreign merchants and the records of the traders, both in fixed
 * arrays searched by kind. Merchant lists arrive through the Set overloads or from the item
 * manager through RefreshAll; either way a record is found or taken first, and SetList then
 * replaces its whole list. The narrower SetList overloads widen their input and pass it on, so a
 * single one writes the record. Traders work alike: a known kind is updated in place, a new one
 * takes a free slot.
 */
#include "common/records/cltForeignMerchantManager.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltItemLookup.h"

namespace {

// "상인 없는 번호 왔다. 상인번호 = %d" (code page 949): a merchant number without a record.
#define NO_MERCHANT_TEXT "\xbb\xf3\xc0\xce \xbe\xf8\xb4\xc2 \xb9\xf8\xc8\xa3 \xbf\xd4\xb4\xd9. \xbb\xf3\xc0\xce\xb9\xf8\xc8\xa3 = %d"

constexpr char kMerchantLog[] = "ForeignMerchantLog.txt";

// Null when there is no client object, so callers test it before writing.
cltLog* Log() { return pclClient ? MainManager<cltLog>() : nullptr; }
// the error log is the server's
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

SI32 ListCount(const void* uniques, const void* prices, SI32 count) {
    // A list missing either half counts as empty. Otherwise the count is held to what a record can
    // store: 60 becomes 50 and -3 becomes 0.
    if (!uniques || !prices) return 0;
    return std::clamp(count, 0, MAX_FOREIGN_MERCHANT_ITEM);
}

// The item manager's list of a buy type, at most 50 items; false when it has none.
bool GetSellList(SI32 buyType, SI32* uniques, SI64* prices, SI32& count) {
    // Set first, so the caller reads 0 when no list is found.
    count = 0;
    const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
    if (!items || !items->GetNPCSellList(buyType, uniques, prices, &count, MAX_FOREIGN_MERCHANT_ITEM)) return false;
    count = std::clamp(count, 0, MAX_FOREIGN_MERCHANT_ITEM);
    return true;
}

}  // namespace

void sForeignMerchantNPC::Init() {
    std::memset(&clBuyInfo, 0, sizeof clBuyInfo);
    // The kind -1 marks the record as free, unlike kind 0, which is a real merchant number.
    siMerchantKind = -1;
    siReserved1 = 0;
    siHasList = 0;
    bSet = 0;
    siReserved2 = 0;
    siBuyItemType = -1;
}

void sForeignMerchantNPC::CopyBuyInfo(sForeignMerchantBuyInfo* out) const {
    if (out) std::memcpy(out, &clBuyInfo, sizeof clBuyInfo);
}

void sForeignMerchantNPC::SetList(SI32 buyType, const SI32* uniques, const SI64* prices, SI32 count) {
    const SI32 n = ListCount(uniques, prices, count);
    // Clearing everything first keeps old items from showing behind a shorter new list. The input
    // must therefore not point into this record's own clBuyInfo.
    std::memset(&clBuyInfo, 0, sizeof clBuyInfo);
    // The clearing above also wiped the kind in the copy, so it is restored from the record.
    clBuyInfo.siMerchantKind = siMerchantKind;
    for (SI32 i = 0; i < n; ++i) {
        clBuyInfo.siItemUnique[i] = static_cast<SI16>(uniques[i]);
        clBuyInfo.siPrice[i] = prices[i];
    }
    clBuyInfo.siBuyItemType = static_cast<SI16>(buyType);
    clBuyInfo.siItemCount = static_cast<SI16>(n);
    siHasList = 1;
    bSet = 1;
}

void sForeignMerchantNPC::SetList(SI32 buyType, const SI32* uniques, const SI32* prices, SI32 count) {
    SI64 wide[MAX_FOREIGN_MERCHANT_ITEM] = {};
    const SI32 n = ListCount(uniques, prices, count);
    for (SI32 i = 0; i < n; ++i) wide[i] = prices[i];
    // An empty list is passed on as null with count 0. It still clears the old items and marks the
    // record as set.
    SetList(buyType, uniques, n ? wide : nullptr, n);
}

void sForeignMerchantNPC::SetList(SI32 buyType, const SI16* uniques, const SI32* prices, SI32 count) {
    SI32 wide[MAX_FOREIGN_MERCHANT_ITEM] = {};
    const SI32 n = ListCount(uniques, prices, count);
    for (SI32 i = 0; i < n; ++i) wide[i] = uniques[i];
    // The 32-bit prices select the overload above, which widens them in turn before the list is
    // stored.
    SetList(buyType, n ? wide : nullptr, prices, n);
}

void sForeignMerchantNPC::RefreshBuyList() {
    if (siMerchantKind <= 0) return;
    SI32 uniques[MAX_FOREIGN_MERCHANT_ITEM], count = 0;
    SI64 prices[MAX_FOREIGN_MERCHANT_ITEM];
    // When the item manager has no list for the type, the present one stays.
    if (GetSellList(siBuyItemType, uniques, prices, count)) SetList(siBuyItemType, uniques, prices, count);
}

void cltForeignMerchantManager::Init() {
    for (sForeignMerchantNPC& n : clNPC) n.Init();
}

// Free records carry the number -1, so a search for -1 finds no merchant.
sForeignMerchantNPC* cltForeignMerchantManager::Find(SI16 kind) {
    for (sForeignMerchantNPC& n : clNPC)
        if (!n.IsFree() && n.siMerchantKind == kind) return &n;
    return nullptr;
}

sForeignMerchantNPC* cltForeignMerchantManager::FindOrTake(SI16 kind, SI32 buyType) {
    // A merchant that already has a record keeps its siBuyItemType, even when another buyType is
    // passed.
    if (sForeignMerchantNPC* n = Find(kind)) return n;
    for (sForeignMerchantNPC& n : clNPC) {
        if (!n.IsFree()) continue;
        // Setting the kind is what claims the record; its list stays empty until SetList. Null is
        // returned once no record is free.
        n.siMerchantKind = kind;
        n.siBuyItemType = buyType;
        return &n;
    }
    return nullptr;
}

void cltForeignMerchantManager::EnsureMerchant(SI16 kind, SI32 buyType) { FindOrTake(kind, buyType); }

bool cltForeignMerchantManager::SetWide(SI16 kind, SI32 buyType, const SI32* uniques, const SI64* prices, SI32 count) {
    sForeignMerchantNPC* n = FindOrTake(kind, buyType);
    if (!n) {
        // This path writes to the merchant log in any program mode, while the overload with 16-bit
        // uniques reports only on the server.
        if (cltLog* log = Log())
            log->Write(kMerchantLog,
                       "Set( SI16 siKind, SI32 siBuyItemType, SI32 *psiItemUniqueList, SI32 *psiItemPriceList, "
                       "SI32 siListCount )" NO_MERCHANT_TEXT,
                       kind);
        return false;
    }
    n->SetList(buyType, uniques, prices, count);
    return true;
}

bool cltForeignMerchantManager::Set(SI16 kind, SI32 buyType, const SI32* uniques, const SI32* prices, SI32 count) {
    SI64 wide[MAX_FOREIGN_MERCHANT_ITEM] = {};
    const SI32 n = ListCount(uniques, prices, count);
    for (SI32 i = 0; i < n; ++i) wide[i] = prices[i];
    // Going through SetWide gives this overload the same record search and the same log.
    return SetWide(kind, buyType, uniques, n ? wide : nullptr, n);
}

bool cltForeignMerchantManager::Set(SI16 kind, SI32 buyType, const SI16* uniques, const SI32* prices, SI32 count) {
    sForeignMerchantNPC* n = FindOrTake(kind, buyType);
    if (!n) {
        if (IsServer())
            LogErrorLine("Set( SI16 siKind, SI32 siBuyItemType, SI16 *psiItemUniqueList, SI32 *psiItemPriceList, "
                         "SI32 siListCount )" NO_MERCHANT_TEXT,
                         kind);
        return false;
    }
    n->SetList(buyType, uniques, prices, count);
    return true;
}

sForeignMerchantNPC* cltForeignMerchantManager::GetForeignMerchantNPC(SI16 kind) {
    // A lookup never takes a free record, unlike Set, so an unknown kind gives null. The pointer
    // leads into the manager's own record, whose list changes with later calls to Set.
    sForeignMerchantNPC* n = Find(kind);
    if (!n && IsServer()) LogErrorLine("GetForeignMerchantNPC" NO_MERCHANT_TEXT, kind);
    return n;
}

const sForeignMerchantBuyInfo* cltForeignMerchantManager::GetForeignMerchantNPCInfo(SI16 kind) {
    sForeignMerchantNPC* n = Find(kind);
    if (!n && IsServer()) LogErrorLine("GetForeignMerchantNPCInfo" NO_MERCHANT_TEXT, kind);
    return n ? n->GetBuyInfo() : nullptr;
}

void cltForeignMerchantManager::RefreshAll(const cltDate* date) {
    if (!date || !pclClient) return;
    // An all-zero date counts as not yet set, and nothing is refreshed.
    if (date->uiYear == 0 && date->uiMonth == 0 && date->uiDay == 0) return;
    // The work runs only on frames 0, 100, 200 and so on; a call on any other frame does nothing.
    if (pclClient->uiFrame % 100 != 0) return;
    for (SI32 kind = 0; kind < FOREIGN_MERCHANT_KIND_COUNT; ++kind) {
        const SI32 type = FOREIGN_MERCHANT_BUY_TYPE[kind];
        // The record is made even when its type has no list, so later lookups of this kind find a
        // merchant.
        EnsureMerchant(static_cast<SI16>(kind), type);
        SI32 uniques[MAX_FOREIGN_MERCHANT_ITEM], count = 0;
        SI64 prices[MAX_FOREIGN_MERCHANT_ITEM];
        // A type without a list keeps what the merchant had.
        if (GetSellList(type, uniques, prices, count)) SetWide(static_cast<SI16>(kind), type, uniques, prices, count);
    }
}

// ---------------------------------------------------------------------------------------------------
// Traders

cltTraderManager::cltTraderManager() {
    // The kind comes from the client's name table, so pclClient must be set before this object is
    // built; otherwise the trader gets kind 0.
    const SI32 kind = pclClient ? pclClient->GetUniqueFromHash("KIND_JAPANTRADER") : 0;
    const SI32 zero[TRADER_VALUE_COUNT] = {};
    SetTrader(0, kind, 0, zero);
}

bool cltTraderManager::SetTrader(SI32 state, SI32 kind, SI16 value, const SI32* values) {
    SI32 v[TRADER_VALUE_COUNT] = {};
    // Null values stand for all zeros. A given array must hold TRADER_VALUE_COUNT numbers.
    if (values) std::memcpy(v, values, sizeof v);
    for (SI32 i = 0; i < MAX_TRADER_NUMBER; ++i) {
        if (!m_used[i] || m_trader[i].siKind != kind) continue;
        // An update always sets state 1; the state argument counts only for a new record. Adding a
        // kind with state 0 stores 0, and repeating the same call turns it into 1.
        m_trader[i].siState = 1;
        m_trader[i].siValue = value;
        std::memcpy(m_trader[i].siValues, v, sizeof v);
        return true;
    }
    // A free slot is taken only after the whole search for the kind failed, so a kind has one
    // record at most.
    for (SI32 i = 0; i < MAX_TRADER_NUMBER; ++i) {
        if (m_used[i]) continue;
        m_used[i] = true;
        m_trader[i] = {};
        m_trader[i].siState = state;
        m_trader[i].siKind = kind;
        m_trader[i].siValue = value;
        std::memcpy(m_trader[i].siValues, v, sizeof v);
        return true;
    }
    // All slots hold other kinds, and nothing was changed.
    return false;
}

const sTraderInfo* cltTraderManager::FindTrader(SI32 kind) const {
    for (SI32 i = 0; i < MAX_TRADER_NUMBER; ++i)
        if (m_used[i] && m_trader[i].siKind == kind) return &m_trader[i];
    // Null means the kind was never set; a trader with state 0 is still found.
    return nullptr;
}
