#pragma once
// The fixed NPCs of the world (merchants, quest givers, guides), one record per NPC kind, read from
// Data\SystemNPCInfo.txt by the main object's create step. They answer the NPC list dialog (by
// category), the quest guide, the character set-up and the quest manager.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_SYSTEM_NPC_NUMBER = 70;
constexpr SI32 MAX_SYSTEM_NPC_QUEST_TYPE = 42;
constexpr SI32 SYSTEM_NPC_EXPLAIN_SIZE = 512;

enum : SI16 {
    SYSTEMNPC_CATEGORY_NONE = 0,
    SYSTEMNPC_CATEGORY_BEGINNER = 1,
    SYSTEMNPC_CATEGORY_MANUFACTURE = 2,
    SYSTEMNPC_CATEGORY_WORLD = 3,
};

// The kind name of the quest NPC named after the legendary outlaw, whose explanation shows the fee.
inline constexpr char SYSTEMNPC_OUTLAW_KIND_NAME[] = "KIND_OUTLAW";

struct sSystemNPCInfo {
    SI32 siKind;          // 0: an empty record
    SI16 siQuestType;     // -1 for none
    SI32 siExplainText;   // text number
    SI16 siCategory;      // SYSTEMNPC_CATEGORY_
    SI32 siPlaceText;     // text number shown in the NPC list
    SI32 siFunctionText;  // text number shown in the NPC list
    SI16 siGuideOrder;    // 1 first; 0 or less: not a guide
    SI32 siValue8;
    SI32 siValue9;
    SI16 siValue10;
    SI16 siValue11;

    void Clear();
    // A null source clears.
    void Set(const sSystemNPCInfo* other);
    // The explanation text, filled with the fee of the kinds that show one, cut to `length`. False
    // for a null output, a length below 1 or a text whose fields do not match the fee.
    bool GetExplainText(char* out, SI32 length) const;
};

// "CATEGORY_NONE" 0, "CATEGORY_BEGINNER" 1, "CATEGORY_MANUFACTURE" 2, "CATEGORY_WORLD" 3 (with case);
// any other text 0.
SI16 GetSystemNPCCategory(const char* text);

class cltSystemNPCManager {
public:
    static constexpr const char* kFileName = "Data\\SystemNPCInfo.txt";

    cltSystemNPCManager();

    bool LoadSystemNPCInfo();
    // Stores into the first record whose kind is 0; false when all 70 are used.
    bool Add(const sSystemNPCInfo* info);

    // Copies the matching records in table order, at most `capacity`.
    bool GetListByCategory(SI32 category, sSystemNPCInfo* out, SI32 capacity) const;
    bool GetGuideList(sSystemNPCInfo* out, SI32 capacity) const;
    bool FindByKind(SI32 kind, sSystemNPCInfo* out) const;
    bool FindByQuestType(SI32 questType, sSystemNPCInfo* out) const;

    const sSystemNPCInfo* GetRecord(SI32 index) const;

private:
    sSystemNPCInfo m_info[MAX_SYSTEM_NPC_NUMBER];
};

// Builds the main object's system NPC table and loads it.
class cltCommonLogic;
cltSystemNPCManager* CreateSystemNPCManager(cltCommonLogic* main);
