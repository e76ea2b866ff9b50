/*
 * Keeps a table of 29-value bonus records read from a text file and answers questions about a
 * character's two set slots. Records lie four to a set, so the row order of the file, the loader's
 * starting record and the index formula in GetStep must agree. GetValue takes its record through
 * GetStep and adds chance rolls, while the image queries need only the slot and fixed numbers. The
 * item manager's two methods at the end own the one table object.
 */
#include "common/items/cltSetItemStepInfo.h"

#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "platform/Random.h"

namespace {

constexpr const char* kSetItemStepFile = "Item/Data/SetItemStepInfo.txt";

// Slots are numbered from 1 for callers and from 0 in the array. Any other number gives null,
// which each query turns into its own "nothing" answer.
const sCharSetItem* SlotOf(const cltCharSetItemState& character, SI32 setSlot) {
    if (setSlot == 1) return &character.clSlot[0];
    if (setSlot == 2) return &character.clSlot[1];
    return nullptr;
}

// Set number 0 passes here and leads to records 0 to 3, which the loader leaves at zero.
bool InTable(SI32 setNum, SI32 step) {
    return setNum >= 0 && setNum <= MAX_SETITEM_NUMBER && step >= SETITEM_FIRST_STEP &&
           step <= SETITEM_LAST_STEP;
}

// The image numbers by set: sets 1..8 share the first, then sets 9, 10, 11 and 12.
SI32 ImageOf(SI32 setNum, SI32 first, SI32 set9, SI32 set12) {
    if (setNum >= 1 && setNum <= 8) return first;
    if (setNum >= 9 && setNum <= 11) return set9 + (setNum - 9);
    if (setNum == 12) return set12;
    return -1;
}

}  // namespace

// Record 0 is the fallback of GetStep and GetRecord, so it has to be zero even when no file is
// ever loaded.
cltSetItemStepInfo::cltSetItemStepInfo() { std::memset(clStep, 0, sizeof clStep); }

void cltSetItemStepInfo::LoadSetItemStepInfo() {
    TextTableReader table;
    // Without a client object the plain LoadFile path is taken, whatever the service area.
    const bool container = pclClient && (pclClient->IsWhereServiceArea(255) || pclClient->IsWhereServiceArea(2));
    const bool loaded = container ? table.LoadNCRFile(kSetItemStepFile) : table.LoadFile(kSetItemStepFile);
    if (!loaded) {
        ReportError("LoadSetItemStepInfo()", "LoadError:[%s]", kSetItemStepFile);
        return;
    }

    char label[60] = {};
    SI32 values[MAX_SETITEM_STEP_VALUE] = {};
    // One text column for the row's label, 29 numbers and the end mark make 31 entries.
    TextTableColumn columns[MAX_SETITEM_STEP_VALUE + 2] = {};
    columns[0] = {TEXTTABLE_TEXT, label, sizeof label};
    for (SI32 i = 0; i < MAX_SETITEM_STEP_VALUE; ++i)
        columns[i + 1] = {TEXTTABLE_INT32, &values[i], sizeof values[i]};
    columns[MAX_SETITEM_STEP_VALUE + 1] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);

    // The first row lands in record 4, which is set 1 at step 4; the fifth row lands in record 8,
    // set 2 at step 4.
    SI32 record = SETITEM_FIRST_FILLED_RECORD;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // Reading goes on without storing, because the loop ends only at the end of the table.
        // Records 4 to 51 hold 48 rows.
        if (record >= MAX_SETITEM_STEP_RECORD) continue;  // the table is full; the rest is ignored
        // The columns point at the one local buffer, so a row must be copied out before the next
        // is read.
        std::memcpy(clStep[record].siValue, values, sizeof values);
        ++record;
    }
}

const sSetItemStep& cltSetItemStepInfo::GetRecord(SI32 index) const {
    if (index < 0 || index >= MAX_SETITEM_STEP_RECORD) return clStep[0];
    return clStep[index];
}

const sSetItemStep& cltSetItemStepInfo::GetStep(const cltCharSetItemState& character, SI32 setSlot) const {
    const sCharSetItem* slot = SlotOf(character, setSlot);
    if (!slot) return clStep[0];
    const SI32 setNum = slot->siSetNum;
    SI32 step = slot->siStep;
    // Only this lookup raises step 0 to 4; GetValue turns step 0 away before it gets here.
    if (setNum >= 1 && setNum <= MAX_SETITEM_NUMBER && step == 0) step = SETITEM_FIRST_STEP;
    if (!InTable(setNum, step)) return clStep[0];
    // Set 3 at step 5 gives 12 + 5 - 4 = 13; the highest pair, set 12 at step 7, gives 51, the
    // last record.
    return clStep[4 * setNum + step - SETITEM_FIRST_STEP];
}

SI32 cltSetItemStepInfo::GetValue(const cltCharSetItemState& character, SI32 k, SI32 setSlot) const {
    const sCharSetItem* slot = SlotOf(character, setSlot);
    if (!slot) return 0;
    if (slot->siSetNum < 1 || slot->siSetNum > MAX_SETITEM_NUMBER) return 0;
    if (slot->siStep < SETITEM_FIRST_STEP || slot->siStep > SETITEM_LAST_STEP) return 0;
    const sSetItemStep& step = GetStep(character, setSlot);
    switch (k) {
        // With a value 13 of 30, rolls 0 to 29 grant value 14 and the others give 0. Each call
        // rolls anew, so two calls for the same character can differ.
        case 14: return platform::GameRand() % 100 < step.siValue[13] ? step.siValue[14] : 0;
        case 19:
        case 20:
        // The number is both chance and amount: 15 is returned as 15 on rolls 0 to 14, otherwise
        // 0.
        case 21: return platform::GameRand() % 100 < step.siValue[k] ? step.siValue[k] : 0;
        default: break;
    }
    // The cases above are all below 29, so the range check is needed only for the remaining
    // indices.
    if (k < 0 || k >= MAX_SETITEM_STEP_VALUE) return 0;
    return step.siValue[k];
}

SI32 cltSetItemStepInfo::GetSetImage(const cltCharSetItemState& character, SI32 setSlot) const {
    const sCharSetItem* slot = SlotOf(character, setSlot);
    if (!slot) return -1;
    // Sets 1 to 8 give 91, set 12 gives 92, and sets 9, 10 and 11 give 93, 94 and 95.
    return ImageOf(slot->siSetNum, 91, 93, 92);
}

SI32 cltSetItemStepInfo::GetStep6Image(const cltCharSetItemState& character, SI32 setSlot) const {
    const sCharSetItem* slot = SlotOf(character, setSlot);
    // Step 7 passes as well, so at that step both this image and the step 7 image are given.
    if (!slot || slot->siStep <= 5) return -1;
    return ImageOf(slot->siSetNum, 271, 273, 272);
}

SI32 cltSetItemStepInfo::GetStep7Image(const cltCharSetItemState& character, SI32 setSlot) const {
    const sCharSetItem* slot = SlotOf(character, setSlot);
    if (!slot || slot->siStep <= 6) return -1;
    return ImageOf(slot->siSetNum, 278, 280, 279);
}

// ---- the item manager's table ----------------------------------------------------------------------

void cltItemManager::CreateSetItemStepInfo() {
    // Dropping the old table first lets a repeated call reload the file without leaking.
    DeleteSetItemStepInfo();
    pclSetItemStepInfo = new cltSetItemStepInfo();
    pclSetItemStepInfo->LoadSetItemStepInfo();
}

void cltItemManager::DeleteSetItemStepInfo() {
    delete pclSetItemStepInfo;
    pclSetItemStepInfo = nullptr;
}
