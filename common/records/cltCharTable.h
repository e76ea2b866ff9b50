#pragma once
// What the records ask of the character table: which ids are in use, a character's person record
// and its char unique. The character manager implements it; tests use a fake.
#include "NLib/NDataTypes.h"

class cltPersonInfo;

constexpr SI32 MAX_CHAR_NUMBER = 20000;  // ids 1..19,999
constexpr SI32 PLAYER_CHAR_ID = 1;       // the client's own character

class cltCharTable {
public:
    virtual ~cltCharTable() = default;

    bool IsValidCharId(SI32 id) const { return id >= 1 && id < MAX_CHAR_NUMBER && IsCharInUse(id); }
    // The person record of a valid id, null otherwise.
    cltPersonInfo* GetPersonInfo(SI32 id) { return IsValidCharId(id) ? PersonInfoOf(id) : nullptr; }
    // The char unique of a valid id, 0 otherwise.
    SI32 GetCharUnique(SI32 id) const { return IsValidCharId(id) ? CharUniqueOf(id) : 0; }

protected:
    // Called only with ids in 1..19,999.
    virtual bool IsCharInUse(SI32 id) const = 0;
    virtual cltPersonInfo* PersonInfoOf(SI32 id) = 0;
    virtual SI32 CharUniqueOf(SI32 id) const = 0;
};
