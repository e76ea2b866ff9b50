// The main object's gift table by edition, and its data-file check list.
#include "NLib/cltCommonLogic.h"
#include "NLib/cltDataFileCheckList.h"
#include "NLib/cltManagerSet.h"

namespace {

// The fields stand in the order of SetGiftSlot's arguments, so {27, 18170, 1, 30} puts item 18170
// in slot 27 with count 1 and days 30. The slot is the table index itself, not the row's position,
// and must lie in 0..99.
struct sGiftRow {
    SI32 slot;
    SI16 unique;
    SI16 count;
    SI16 days;
};

constexpr sGiftRow kKoreaGifts[] = {{3, 5410, 1, 0},  {7, 5400, 1, 0},   {11, 5600, 1, 0},    {15, 2740, 1, 0},
                                    {19, 24096, 1, 0}, {23, 15900, 1, 30}, {27, 18170, 1, 30}};
constexpr sGiftRow kEnglishGifts[] = {{3, 5410, 1, 0}, {7, 2740, 1, 0},    {11, 2710, 1, 0},    {15, 7520, 1, 0},
                                      {19, 5400, 1, 0}, {23, 15900, 1, 30}, {27, 18170, 1, 30}};
constexpr sGiftRow kUSAGifts[] = {{2, 5410, 1, 0},  {5, 2740, 1, 0},     {7, 2710, 1, 0},    {10, 7520, 1, 0},
                                  {13, 5400, 1, 0}, {15, 15900, 1, 30}, {18, 18170, 1, 30}};
constexpr sGiftRow kJapanGifts[] = {{3, 13602, 1, 0}, {7, 5370, 5, 0},   {11, 5600, 1, 0},  {15, 18205, 1, 7},
                                    {19, 24096, 1, 0}, {23, 24082, 2, 0}, {27, 2756, 5, 0}};
constexpr sGiftRow kTaiwanGifts[] = {{3, 2725, 2, 0},  {6, 5400, 1, 0},  {10, 13326, 2, 0},    {15, 2756, 1, 0},
                                     {18, 13319, 1, 0}, {23, 5600, 1, 0}, {27, 18150, 1, 100}};

template <size_t N>
void Fill(cltCommonLogic& main, const sGiftRow (&rows)[N]) {
    // The row count N is deduced from the array, so a row can be added to a table without changing
    // anything here.
    for (const sGiftRow& r : rows) main.SetGiftSlot(r.slot, r.unique, r.count, r.days);
}

}  // namespace

void cltCommonLogic::SetGiftSlot(SI32 slot, SI16 itemUnique, SI16 count, SI16 days) {
    // The result of Set is dropped: a slot outside 0..99 stores nothing and the caller is not
    // told.
    clGiftTable.Set(slot, cltGiftItem{itemUnique, count, days});
}

void cltCommonLogic::FillGiftTable() {
    // Emptied first because the editions use different slots: after the USA rows, slots 2 and 5
    // would otherwise survive a refill with the Korean ones.
    clGiftTable.Clear();
    switch (uiServiceArea) {
        case ConstServiceArea_Korea:
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: Fill(*this, kKoreaGifts); break;
        case ConstServiceArea_English:
        case ConstServiceArea_Europe: Fill(*this, kEnglishGifts); break;
        case ConstServiceArea_USA: Fill(*this, kUSAGifts); break;
        case ConstServiceArea_Japan: Fill(*this, kJapanGifts); break;
        case ConstServiceArea_Taiwan: Fill(*this, kTaiwanGifts); break;
        // The area must equal one of the cases exactly; for other values the table stays empty.
        default: break;
    }
}

void cltCommonLogic::BuildDataFileCheckList() {
    cltDataFileCheckList* list = Managers().pclDataFileCheckList;
    if (!list) return;
    SI32 count = 0;
    const char* const* names = GetDataFileCheckNames(uiServiceArea, &count);
    // Files that Add refuses are skipped, so an entry's index can be lower than its name's. Add
    // does not look for duplicates, so a second call would append the names again.
    for (SI32 i = 0; i < count; ++i) list->Add(names[i]);
}
