#pragma once
// The gacha's prize tables: three rows of nine prizes, one row per kind of key (the second gacha
// draws from its first row only). The server loads them from ServerData; the items of the gacha's
// rows are its rare items.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/items/GachaQueries.h"
#include "common/records/RecordBase.h"

constexpr SI32 GACHA_ROWS = 3;
constexpr SI32 GACHA_ROW_PRIZES = 9;
// A row's rates add up to this.
constexpr SI32 GACHA_RATE_TOTAL = 1000;

struct sGachaPrize {
    SI32 siItemUnique;
    SI32 siCount;
    SI32 siUseDays;
    SI32 siRate;  // in thousandths
};
VARDUN_WIRE_RECORD(sGachaPrize, 16);

class cltGachaTable {
public:
    cltGachaTable() { Clear(); }
    void Clear();
    // "ServerData/<base><letter>.txt"; false, reported under the caption and the table cleared, when
    // it cannot be read or does not hold nine lines whose rows' rates add up to 1,000.
    bool Load(const char* base, char letter, const char* caption);
    bool LoadBuffer(const void* bytes, size_t length, const char* name, const char* caption);
    // A prize; an empty one outside the rows.
    const sGachaPrize& GetPrize(SI32 row, SI32 index) const;
    bool HasItem(SI32 unique) const;

private:
    sGachaPrize clPrize[GACHA_ROWS][GACHA_ROW_PRIZES];
};

class cltGachaManager : public cltGachaQueries {
public:
    using ServiceInterface = cltGachaQueries;
    static constexpr const char* kBase = "GachaProduct";
    // Loads the table when the main object runs as the server.
    cltGachaManager();
    bool IsRareItem(SI32 itemUnique) override { return itemUnique > 0 && clTable.HasItem(itemUnique); }
    cltGachaTable clTable;
};

class cltGacha2Manager {
public:
    static constexpr const char* kBase = "Gacha2Product";
    cltGacha2Manager();
    cltGachaTable clTable;
};
