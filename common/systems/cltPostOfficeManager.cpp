/*
 * Fills and empties the client's receive box. Add turns a raw parcel record into the line of text
 * the dialog shows and stores it in the first free entry; an item parcel is also kept whole under
 * the same index, so FindParcelItem can give back its item later. An entry is free while its key
 * is 0, and RemoveEntry and FindParcelItem search by that key.
 */
#include "common/systems/cltPostOfficeManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/items/cltItemManager.h"
#include "common/services/ClientCore.h"
#include "common/records/DialogIndexStructures.h"

namespace {
constexpr SI32 kExplainText = 1738;
constexpr SI32 kItemText = 1723, kLetterText = 1724, kLetterWord = 5382, kMoneyText = 1739;
// The byte where the item starts in an item parcel; Add and FindParcelItem must agree on it.
constexpr UI32 kItemAt = 28;
}  // namespace

cltPostOfficeManager::cltPostOfficeManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                           const char* portrait)
    : cltStrManager(rankType, chars, rankType, portrait), siProgramMode(programMode) {}

void cltPostOfficeManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(kExplainText)); }

// Raises both changed flags, but leaves the arrival flags and the receive tab's choice as they
// are.
void cltPostOfficeManager::ClearBox() {
    for (SI32 i = 0; i < kEntries; ++i) clEntry[i] = sEntry{};
    std::memset(uiItemParcel, 0, sizeof uiItemParcel);
    std::memset(uiSendRecord, 0, sizeof uiSendRecord);
    siSendCount = 0;
    bBoxChanged = bSendChanged = true;
}

void cltPostOfficeManager::RemoveEntry(SI32 key) {
    // the open window redraws from the flags: it takes removals after it cleared them
    if (!bReceived[0] && !bReceived[1] && !bReceived[2] && !MainService<cltClientCore>().HasDialog(DLG_POSTOFFICE)) return;
    for (SI32 i = 0; i < kEntries; ++i) {
        if (clEntry[i].siKey != key) continue;
        clEntry[i] = sEntry{};
        // The kept parcel shares the entry's index, so both are cleared together.
        std::memset(uiItemParcel[i], 0, kItemParcelSize);
        bBoxChanged = true;
        return;
    }
}

// The pointer leads to one member that the next call overwrites, so use or copy the item before
// asking again.
const cltItem* cltPostOfficeManager::FindParcelItem(SI32 parcelId) const {
    for (SI32 i = 0; i < kEntries; ++i) {
        if (clEntry[i].siKey != kKindItem * 0x10000 + (parcelId & 0xFFFF)) continue;
        std::memcpy(static_cast<void*>(&clFoundItem), uiItemParcel[i] + kItemAt, sizeof clFoundItem);
        if (clFoundItem.siUnique != 0) return &clFoundItem;
    }
    return nullptr;
}

bool cltPostOfficeManager::Add(SI32 kind, const UI8* record) {
    if (!record || !MainService<cltClientCore>().HasDialog(DLG_POSTOFFICE)) return false;
    for (SI32 i = 0; i < kEntries; ++i) {
        sEntry& e = clEntry[i];
        if (e.siKey != 0) continue;
        e = sEntry{};
        SI32 id;
        std::memcpy(&id, record, sizeof id);
        // Copies 19 of the 20 bytes; the entry was just zeroed, so the last byte still ends the
        // text.
        std::memcpy(e.szSender, record + 8, sizeof e.szSender - 1);
        if (kind == kKindItem) {
            std::memcpy(&e.siDate, record + 112, sizeof e.siDate);
            std::memcpy(uiItemParcel[i], record, kItemParcelSize);
            cltItem item;
            std::memcpy(static_cast<void*>(&item), record + kItemAt, sizeof item);
            char name[128] = {};
            item.GetFullName(MainManager<cltItemManager>(), name, sizeof name);
            FormatDataText(e.szText, sizeof e.szText, GetTxtFromMgr(kItemText),
                           {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
        } else if (kind == kKindLetter) {
            std::memcpy(&e.siDate, record + 156, sizeof e.siDate);
            // One byte longer than the 128 copied, so a letter that fills its field still ends in
            // a zero.
            char letter[129] = {};
            std::memcpy(letter, record + 28, 128);
            FormatDataText(e.szText, sizeof e.szText, GetTxtFromMgr(kLetterText),
                           {static_cast<const char*>(letter), GetTxtFromMgr(kLetterWord)});
        } else {
            std::memcpy(&e.siDate, record + 40, sizeof e.siDate);
            SI64 amount;
            std::memcpy(&amount, record + 32, sizeof amount);
            char money[64];
            FormatNumberWithCommas(amount, money, sizeof money);
            FillTextTemplate(e.szText, sizeof e.szText, GetTxtFromMgr(kMoneyText), "money", money);
        }
        // the arrival flags, not the forced redraw, tell the window of a new list
        e.siKey = kind * 0x10000 + (id & 0xFFFF);
        return true;
    }
    return false;
}
