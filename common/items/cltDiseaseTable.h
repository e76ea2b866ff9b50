#pragma once
// The diseases a person's inner organs can have, and the names the curing items give them. The main
// object holds one table, built at start-up with the six diseases of the game.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_DISEASE_NUMBER = 20;
constexpr SI32 DISEASE_NAME_SIZE = 32;

struct cltDiseaseInfo {
    SI32 siUnique;      // matched against the cure value of items
    SI32 siOrgan;       // organ 1..4
    SI32 siFirstLevel;  // lowest disease level of the organ this disease applies at
    SI32 siPenalty;     // how far it pulls the health point down
    char szName[DISEASE_NAME_SIZE];  // display text
    char szCode[DISEASE_NAME_SIZE];  // DISEASE_ constant name
};

class cltDiseaseTable {
public:
    // The six diseases; their display names come from the main text manager.
    cltDiseaseTable();

    // Takes the first free slot; false, and nothing changed, when all 20 are used. Both texts are
    // kept to 31 bytes.
    bool Add(SI32 unique, SI32 organ, SI32 firstLevel, SI32 penalty, const char* name, const char* code);

    // The unique of the first disease whose display name, or code, equals the text exactly; 0 when none.
    SI32 FindByName(const char* name) const;
    SI32 FindByCode(const char* code) const;

    SI32 GetCount() const { return m_count; }
    const cltDiseaseInfo* GetInfo(SI32 slot) const;

private:
    cltDiseaseInfo m_disease[MAX_DISEASE_NUMBER] = {};
    SI32 m_count = 0;
};
