#pragma once
// The diseases a person's inner organs can have, and the names the curing items give them. The main
// object holds one manager, built at start-up with the six diseases of the game; its content never
// changes after that.
#include <memory>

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

class cltDiseaseManager {
public:
    // The six diseases in their slots 0..5; the display names come from the main text manager.
    cltDiseaseManager();
    ~cltDiseaseManager();
    cltDiseaseManager(const cltDiseaseManager&) = delete;
    cltDiseaseManager& operator=(const cltDiseaseManager&) = delete;

    // Takes the first empty slot; false, and nothing changed, when all 20 are used. Both texts are
    // kept to 31 bytes. A record that cannot be allocated leaves its slot empty (still true).
    bool Add(SI32 unique, SI32 organ, SI32 firstLevel, SI32 penalty, const char* name, const char* code);

    // The last record of the organ whose first level is at most the level; null when none (level 0
    // finds nothing).
    const cltDiseaseInfo* Find(SI32 organ, SI32 level) const;
    // The unique of the first disease whose display name, or code, equals the text exactly; 0 when none.
    SI32 GetUniqueByName(const char* name) const;
    SI32 GetUniqueByCode(const char* code) const;
    // The display name, or code, of the first record with the unique, cut to the buffer; false (the
    // buffer untouched) when no record has it.
    bool GetName(SI32 unique, char* buffer, SI32 size) const;
    bool GetCode(SI32 unique, char* buffer, SI32 size) const;

    // Slots 0..19; null for an empty slot or another number.
    const cltDiseaseInfo* GetInfo(SI32 slot) const;

private:
    const cltDiseaseInfo* FindUnique(SI32 unique) const;

    std::unique_ptr<cltDiseaseInfo> m_disease[MAX_DISEASE_NUMBER];
};
