#pragma once
// The table of the 114 magic kinds: each kind's code name and type, its weapon group and the skill
// of that group, and the numbers of its data row, read from the seven magic data files. The magic
// manager owns one.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/MagicKindRecord.h"

class TextTableReader;

struct sMagicNameEntry {
    char szCode[64];
    SI32 siType;
};

class cltMagicKindInfo {
public:
    cltMagicKindInfo();
    cltMagicKindInfo(const cltMagicKindInfo&) = delete;
    cltMagicKindInfo& operator=(const cltMagicKindInfo&) = delete;

    // Copies at most 63 characters of the code and the type into an entry 0..114.
    void SetName(SI32 entry, const char* code, SI32 type);
    // Entries 1..114; the staff kinds 16..19 follow Switch_HealthAddChange as it is now.
    void RegisterNames();
    // The seven group files of the edition, Sword to Mon. A file that cannot be read is reported
    // (not in the server) and its group keeps zero rows; the others are still read.
    void Load();
    // One group's file; false when it cannot be read (nothing reported).
    bool LoadFile(const char* fileName);
    // The rows of a loaded table; the file name is what a bad organ cell reports.
    void LoadRows(TextTableReader& table, const char* fileName);
    // The data file of a group 0..6 in the edition's service area; empty for another group.
    static void GetFileName(UI32 serviceArea, SI32 group, char* out, SI32 size);

    // 1..114, -1 when no entry has the code.
    SI32 FindKindByCode(const char* code) const;
    // The first kind of the group whose display name is the name; -1 for none, a null name or a
    // group outside 0..6.
    SI32 FindKindInGroup(const char* name, SI32 group) const;

    // The kind's type; -1 outside 1..114.
    SI32 GetValue(SI32 kind) const;
    static SI32 GetMagicGroup(SI32 kind) { return MagicKindGroup(kind); }
    static bool GetGroupRange(SI32 group, SI32* first, SI32* last);
    static SI32 GetEffectNumber(SI32 kind) { return MagicKindSkill(kind); }
    // Whether the character may cast the kind with an attack type: a non-person (or a kind outside
    // 1..114) always; a person by the kind's weapon group.
    bool IsUsableWeapon(SI32 charId, SI32 kind, SI32 attackType) const;

    // Null outside 0..114.
    const cltMagicKindRecord* GetRecord(SI32 kind) const;
    // A kind's data row (kinds 1..114); false for another kind.
    bool SetRecord(SI32 kind, const cltMagicKindRecord& record);

    SI32 siLoadedCount = 0;

private:
    cltMagicKindRecord m_clRecord[MAX_MAGIC_KIND];
    std::unique_ptr<sMagicNameEntry[]> m_pclNames;
};
