#pragma once
// The post office: on the client, the player's receive box as its dialog shows it, up to 30
// received parcels of items, letters and money keyed by kind and id, and the list of sent records
// the server last sent. Sending, fees and delivery are the server's.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "common/systems/cltStrManager.h"

class cltPostOfficeManager : public cltStrManager {
public:
    static constexpr SI32 kEntries = 30;
    static constexpr SI32 kSendRecords = 100;
    static constexpr UI32 kItemParcelSize = 116;
    static constexpr UI32 kLetterParcelSize = 160;
    static constexpr UI32 kMoneyParcelSize = 48;
    static constexpr UI32 kSendRecordSize = 56;
    static constexpr SI32 kKindItem = 1, kKindLetter = 2, kKindMoney = 3;
    struct sEntry {
        SI32 siDate;
        char szSender[20];
        char szText[210];
        UI8 uiPad[2];
        SI32 siKey;  // kind x 65,536 + the parcel id's low 16 bits; 0 free
    };

    cltPostOfficeManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;

    // A parcel of 116 (item), 160 (letter) or 48 (money) bytes, listed only while the post office
    // dialog exists; false when it was not listed (the dialog closed or all 30 entries taken).
    bool AddItemParcel(const UI8* record) { return Add(kKindItem, record); }
    bool AddLetterParcel(const UI8* record) { return Add(kKindLetter, record); }
    bool AddMoneyParcel(const UI8* record) { return Add(kKindMoney, record); }
    // Empties the received list and the records after it.
    void ClearBox();
    // Once a received list has come, empties the first entry with the key.
    void RemoveEntry(SI32 key);
    // The item of the kept item parcel with the id (its low 16 bits); null when none or empty.
    const cltItem* FindParcelItem(SI32 parcelId) const;

    SI32 siProgramMode;
    sEntry clEntry[kEntries] = {};
    UI8 uiItemParcel[kEntries][kItemParcelSize] = {};
    bool bReceived[3] = {};  // items, letters, money orders
    bool bBoxChanged = false;
    UI8 uiSendRecord[kSendRecords][kSendRecordSize] = {};
    SI32 siSendCount = 0;
    bool bSendChanged = false;
    // The receive tab's choice: kind (0 none) and the entry's id.
    SI32 siSelectedKind = 0;
    SI32 siSelectedId = 0;

private:
    bool Add(SI32 kind, const UI8* record);
    mutable cltItem clFoundItem{};
};
static_assert(sizeof(cltPostOfficeManager::sEntry) == 240 && offsetof(cltPostOfficeManager::sEntry, siKey) == 236);
