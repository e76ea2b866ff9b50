#pragma once
// For every skill the twenty online characters with the highest level in it, highest first; the
// first is the skill's master. The server keeps the lists; the client one block of the same layout.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_SKILLMASTER_ENTRY = 20;
constexpr SI32 MAX_SKILLMASTER_SKILL = 120;

// One listed character, as the skill-master answer carries it.
struct sSkillMasterEntry {
    SI16 siCharId;
    char szName[20];
    char szSecondName[20];
    SI16 siLevel;
    SI16 siValue2;
    SI16 siValue3;
    SI16 siValue4;
    UI8 uiReserved[2];
    SI32 siPersonID;

    void Clear();
    void Copy(const sSkillMasterEntry& from);
};
static_assert(sizeof(sSkillMasterEntry) == 56);
static_assert(offsetof(sSkillMasterEntry, szSecondName) == 22 && offsetof(sSkillMasterEntry, siLevel) == 42 &&
              offsetof(sSkillMasterEntry, siPersonID) == 52);
static_assert(std::is_trivially_copyable_v<sSkillMasterEntry>);

struct cltSkillMasterBlock {
    SI32 siCount;
    sSkillMasterEntry clEntry[MAX_SKILLMASTER_ENTRY];

    // False when all twenty are used.
    bool Append(const sSkillMasterEntry& entry);
};
static_assert(sizeof(cltSkillMasterBlock) == 4 + 20 * 56);

class cltSkillMasterList {
public:
    cltSkillMasterList();

    bool IsListed(SI32 charId, SI32 skill) const;
    bool IsMaster(SI32 charId, SI32 skill) const;
    SI32 GetRunnerUp(SI32 skill) const;
    // False when the character is listed already or the list is full of higher or equal levels.
    bool Insert(SI32 charId, SI32 skill, SI32 level, SI32 personId);
    bool Remove(SI32 charId, SI32 skill);
    bool RemoveFromAll(SI32 charId);
    // The order array: the indexes 0..19 by their values, highest first, ties in index order.
    void SortOrder(const SI32 (&values)[MAX_SKILLMASTER_ENTRY]);
    const SI32* GetOrder() const { return siOrder; }
    // Skill 0..119; null outside.
    const cltSkillMasterBlock* GetBlock(SI32 skill) const;

private:
    cltSkillMasterBlock* Block(SI32 skill);

    SI32 siOrder[MAX_SKILLMASTER_ENTRY] = {};
    SI32 siOrderCount = 0;
    SI32 siCurrent = -1;
    cltSkillMasterBlock clBlock[MAX_SKILLMASTER_SKILL] = {};
};
