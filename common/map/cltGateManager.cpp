/*
 * Keeps two in-memory tables of gates, filled from text tables by the constructors and then read
 * by direct index or by a scan from the lowest entry up. Both loaders work alike: they bind the
 * table's integer columns to an array, fetch each gate's name from the main text manager, build a
 * record and store it at the index its unique gives. An object unique of 0 marks an empty entry,
 * which the searches skip. The texts must be loaded before either manager is constructed, because
 * a row whose name is not found is dropped.
 */
#include "common/map/cltGateManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltMapManager.h"
#include "platform/ErrorSink.h"

namespace {

// The text of a number in the main text manager, null when it has none.
const char* FindText(SI32 number) {
    // Texts are keyed by the decimal form of their number; 16 bytes hold the longest 32-bit value
    // with its sign.
    char key[16];
    std::snprintf(key, sizeof key, "%d", number);
    return g_clTextMgr.GetText(key);
}

// the server reads the instant gates and shows no box
bool IsServer() { return pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER; }

}  // namespace

// ---- records ----

void sGateInfo::Set(SI32 unique, const char* name, SI32 objectUnique, SI32 needItemUnique, SI32 needItemNum,
                    SI32 mapIndex, SI32 x, SI32 y, SI32 destMapIndex, SI32 destX, SI32 destY, UI8 askConfirm) {
    siUnique = unique;
    std::snprintf(szName, sizeof szName, "%s", name ? name : "");
    siObjectUnique = objectUnique;
    siNeedItemUnique = needItemUnique;
    siNeedItemNum = needItemNum;
    siMapIndex = mapIndex;
    siX = x;
    siY = y;
    siDestMapIndex = destMapIndex;
    siDestX = destX;
    siDestY = destY;
    bAskConfirm = askConfirm;
}

// Zeroing the record also zeroes siObjectUnique, which is what makes the entry count as empty.
void sGateInfo::Clear() { std::memset(this, 0, sizeof *this); }

// ---- the world's gates ----

cltGateManager::cltGateManager() {
    // The record has no default values, so the entries are zeroed before Load, which writes only
    // those that have a row.
    for (sGateInfo& g : m_gate) g.Clear();
    Load();
}

// A later row with the same unique replaces the earlier one. When the table cannot be read, the
// entries stay empty and the searches find nothing.
void cltGateManager::Load() {
    char file[64];
    const char letter = pclClient ? GetServiceAreaLetter(pclClient->uiServiceArea) : 0;
    std::snprintf(file, sizeof file, "Data/GateInfo%c.txt", letter ? letter : 'K');
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(file) : table.LoadFile(file))) {
        if (!IsServer()) platform::ShowError("Error", "GateInfo Load Error");
        return;
    }
    SI32 v[12] = {};
    // Each row read lands in v through these pointers, so v has to live as long as the loop; the
    // thirteenth entry only ends the list.
    TextTableColumn columns[13];
    for (SI32 i = 0; i < 12; ++i) columns[i] = {TEXTTABLE_INT32, &v[i], 4};
    columns[12] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || v[0] == 0) continue;
        const char* name = FindText(v[1]);
        if (!name) continue;
        sGateInfo gate;
        gate.Set(v[0], name, v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11] > 0 ? 1 : 0);
        // SetGate itself would take unique 0, so the lower bound of 1 for table rows is kept here.
        if (gate.siObjectUnique != 0 && gate.siUnique >= 1 && gate.siUnique < MAX_GATE_NUMBER) SetGate(&gate);
    }
}

bool cltGateManager::SetGate(const sGateInfo* gate) {
    if (!gate || gate->siObjectUnique == 0 || gate->siUnique < 0 || gate->siUnique >= MAX_GATE_NUMBER) return false;
    sGateInfo& entry = m_gate[gate->siUnique];
    // Taken before the copy, because the copy fills the entry. A false answer can therefore also
    // mean that a filled entry was replaced.
    const bool wasEmpty = entry.siObjectUnique == 0;
    entry.Copy(*gate);
    return wasEmpty;
}

const sGateInfo* cltGateManager::GetGate(SI32 unique) const {
    // An empty entry gives a valid pointer too; the caller tells it by siObjectUnique being 0.
    return unique >= 0 && unique < MAX_GATE_NUMBER ? &m_gate[unique] : nullptr;
}

bool cltGateManager::GetNextGate(SI32 start, sGateInfo* out) const {
    if (out) out->Clear();
    // An entry's index equals its unique, so a caller walks through the gates by passing the last
    // found siUnique + 1 as the next start.
    for (SI32 i = start < 0 ? 0 : start; i < MAX_GATE_NUMBER; ++i) {
        if (m_gate[i].siObjectUnique == 0) continue;
        if (out) out->Copy(m_gate[i]);
        return true;
    }
    return false;
}

bool cltGateManager::FindGateByMaps(SI32 mapIndex, SI32 destMapIndex, sGateInfo* out) const {
    if (out) out->Clear();
    for (const sGateInfo& g : m_gate) {
        if (g.siObjectUnique == 0 || g.siMapIndex != mapIndex || g.siDestMapIndex != destMapIndex) continue;
        if (out) out->Copy(g);
        return true;
    }
    return false;
}

// On false x and y keep the caller's values, so the answer must be tested before they are used.
bool cltGateManager::FindGateToMap(SI32 destMapIndex, SI32& x, SI32& y) const {
    for (const sGateInfo& g : m_gate) {
        if (g.siObjectUnique == 0 || g.siDestMapIndex != destMapIndex) continue;
        x = g.siX;
        y = g.siY;
        return true;
    }
    return false;
}

bool cltGateManager::GetArrivalOfMap(SI32 destMapIndex, SI32& x, SI32& y) const {
    for (const sGateInfo& g : m_gate) {
        if (g.siObjectUnique == 0 || g.siDestMapIndex != destMapIndex) continue;
        x = g.siDestX;
        y = g.siDestY;
        return true;
    }
    return false;
}

UI8 cltGateManager::IsAskConfirm(SI32 unique) const {
    for (const sGateInfo& g : m_gate)
        if (g.siObjectUnique != 0 && g.siUnique == unique) return g.bAskConfirm;
    // An unknown gate gives the same 0 as one that asks nothing.
    return 0;
}

// ---- the instance maps' gates ----

cltInstantGateManager::cltInstantGateManager(const cltMapManager* maps) {
    for (auto& row : m_gate)
        for (sInstantGateInfo& g : row) g.Clear();
    // In other modes the table stays zeroed and CollectGates returns 0.
    if (IsServer()) Load(maps);
}

void cltInstantGateManager::Load(const cltMapManager* maps) {
    char file[80];
    const char letter = pclClient ? GetServiceAreaLetter(pclClient->uiServiceArea) : 0;
    std::snprintf(file, sizeof file, "ServerData/InstantMap/InstantMapGateInfo%c.txt", letter ? letter : 'K');
    TextTableReader table;
    if (!table.LoadFile(file)) return;  // the box is not shown by the server, the only reader
    SI32 v[10] = {};
    TextTableColumn columns[11];
    for (SI32 i = 0; i < 10; ++i) columns[i] = {TEXTTABLE_INT32, &v[i], 4};
    columns[10] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || v[1] == 0) continue;
        // the variant and the unique are sums of the file's numbers: a row they do not fit is no gate
        if (v[0] < 1 || SI64(v[1]) + INSTANTGATE_FIRST_UNIQUE > 0x7FFFFFFF) continue;
        const char* name = FindText(v[2]);
        if (!name) continue;
        if (v[0] > m_maxVariant) m_maxVariant = v[0];
        // The file counts variants from 1, the array from 0.
        const SI32 variant = v[0] - 1;
        sInstantGateInfo gate;
        gate.Set(v[1] + INSTANTGATE_FIRST_UNIQUE, name, v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
        SetEntry(variant, gate);
        // The gate is repeated on clone maps only when both its ends have clones, so that copy k
        // leads from clone k of one map to clone k of the other.
        if (!maps || !maps->HasCloneMaps(gate.siMapIndex) || !maps->HasCloneMaps(gate.siDestMapIndex)) continue;
        for (SI32 k = 0; k < MAX_CLONE_MAP; ++k) {
            const SI32 from = maps->GetCloneOf(gate.siMapIndex, k);
            const SI32 to = maps->GetCloneOf(gate.siDestMapIndex, k);
            if (from <= 0 || to <= 0) continue;
            sInstantGateInfo copy = gate;
            // Number 5 in the file is gate 10005; its copy for k = 2 is 5 + 10800 + 1600 = 12405.
            // Numbers below 800 keep the originals and the copies of each k in separate blocks of
            // 800 rows.
            const SI64 unique = static_cast<SI64>(v[1]) + INSTANTGATE_CLONE_BASE + SI64(INSTANTGATE_CLONE_STEP) * k;
            // Capping keeps the narrowed number from wrapping round into the accepted range;
            // SetEntry refuses the capped value.
            copy.siUnique = unique > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<SI32>(unique);
            copy.siMapIndex = from;
            copy.siDestMapIndex = to;
            SetEntry(variant, copy);  // a copy past 14,799 is refused
        }
    }
}

const sInstantGateInfo* cltInstantGateManager::GetEntry(SI32 row, SI32 variant) const {
    if (row < 0 || row >= MAX_INSTANTGATE_NUMBER || variant < 0 || variant >= MAX_INSTANTGATE_VARIANT) return nullptr;
    return &m_gate[row][variant];
}

const sInstantGateInfo* cltInstantGateManager::GetEntryByUnique(SI32 unique, SI32 variant) const {
    // A unique just below the first one gives a negative row, which GetEntry answers with null.
    return GetEntry(unique - INSTANTGATE_FIRST_UNIQUE, variant);
}

bool cltInstantGateManager::SetEntry(SI32 variant, const sInstantGateInfo& gate) {
    if (gate.siObjectUnique == 0 || gate.siUnique < INSTANTGATE_FIRST_UNIQUE ||
        gate.siUnique >= INSTANTGATE_FIRST_UNIQUE + MAX_INSTANTGATE_NUMBER || variant < 0 ||
        variant >= MAX_INSTANTGATE_VARIANT)
        return false;
    // The row is the distance from the first unique, so 12405 lies in row 2405.
    sInstantGateInfo& entry = m_gate[gate.siUnique - INSTANTGATE_FIRST_UNIQUE][variant];
    const bool wasEmpty = entry.siObjectUnique == 0;
    entry.Copy(gate);
    return wasEmpty;
}

SI32 cltInstantGateManager::CollectGates(SI32 mapIndex, SI32 variant, sInstantGateInfo* out, SI32 capacity) const {
    if (mapIndex < 1 || mapIndex > 399 || variant < 0 || variant >= MAX_INSTANTGATE_VARIANT || !out || capacity <= 0)
        return 0;
    SI32 n = 0;
    // Matches beyond the capacity are dropped without notice; a result equal to the capacity may
    // mean that more gates exist.
    for (SI32 row = 0; row < MAX_INSTANTGATE_NUMBER && n < capacity; ++row) {
        const sInstantGateInfo& g = m_gate[row][variant];
        if (g.siObjectUnique != 0 && g.siMapIndex == mapIndex) out[n++].Copy(g);
    }
    return n;
}
