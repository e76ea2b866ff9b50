#pragma once
// The teacher list: persons who offer themselves as teachers. The server keeps the registered
// teachers (50 entries); the client keeps the entries the server sent it for display (50 more).
// The main object holds one list in every program mode.
#include "NLib/NDataTypes.h"
#include "common/records/TupleRecords.h"

class cltCharTable;
class cltPersonInfo;

constexpr SI32 MAX_FATHER_LIST = 50;

// Add's reasons for a refusal.
enum : SI32 {
    FATHERLIST_ALREADY = 1,  // the person is listed
    FATHERLIST_FULL = 2,     // no free entry and no weaker teacher online
};

// A teacher entry is an sTwoNames: character id, person id, level, fame level, flag, account, name.
class cltFatherList {
public:
    cltFatherList();

    // Whether a teacher entry has the person id; false for 0 or less.
    bool Contains(SI32 personId) const;
    // Clears every teacher entry of the person; false for 0 or less.
    bool Remove(SI32 personId);
    // 1 when the entry was stored, else 0 with the reason in `result` (left as it was when the entry
    // has no person id or its character id is no valid character). The level of a listed teacher is
    // read from its character when the list is full.
    SI32 Add(const sTwoNames* entry, SI32* result, cltCharTable* chars);
    // Each teacher's flag from its character (1 when the person's flag byte is set), 0 when its
    // character is gone.
    void RefreshFlags(cltCharTable* chars);

    // ---- the client's received entries ----
    // False for person id 0 or less, a person already present, or when all 50 are taken.
    bool AddReceived(const sPersonIdName2* entry);
    void ClearReceived();
    // The name of the received entry with the person id; null when none (or for 0 or less).
    const char* FindReceived(SI32 personId) const;
    // The order: the indices of the 50 values by descending value (ties to the lower index); only
    // values above -1 are placed, the rest of the order stays -1.
    void SortByValue(const SI32 (&values)[MAX_FATHER_LIST]);

    const sTwoNames* GetTeacher(SI32 i) const { return i >= 0 && i < MAX_FATHER_LIST ? &m_clTeacher[i] : nullptr; }
    const sPersonIdName2* GetReceived(SI32 i) const {
        return i >= 0 && i < MAX_FATHER_LIST ? &m_clReceived[i] : nullptr;
    }
    SI32 GetOrder(SI32 i) const { return i >= 0 && i < MAX_FATHER_LIST ? m_siOrder[i] : -1; }

    UI8 uiChanged = 0;  // set by the client's handler after adding entries
    SI32 siSelection = -1;

private:
    // The character standing for a teacher entry: a valid id holding the entry's person.
    const cltPersonInfo* CharacterOf(const sTwoNames& entry, cltCharTable* chars) const;

    sTwoNames m_clTeacher[MAX_FATHER_LIST];
    sPersonIdName2 m_clReceived[MAX_FATHER_LIST];
    SI32 m_siOrder[MAX_FATHER_LIST];
};
