#pragma once
// The naming quests: 15 naming types, each a line of up to 14 levels; a level is a quest whose
// clearing gives the person a title and four bonus values. Loaded by the create step from
// Quest\NamingQuest.txt and the level files under Quest\Naming, only with the naming-quest switch.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/PersonParts.h"
#include "common/services/NamingQuestQueries.h"

class TextTableReader;

constexpr SI32 MAX_NAMINGQUEST_TYPE = 15;
constexpr SI32 MAX_NAMINGQUEST_LEVEL = 15;  // index 0 is never served
constexpr SI32 NAMINGQUEST_TEXT_SIZE = 64;

// One level of a naming type. (cltNamingLevelInfo is the characters' view of it.)
struct cltNamingLevelRecord {
    char szTitle[NAMINGQUEST_TEXT_SIZE];
    cltQuestClearCondition clClearCond;
    char szDescription[NAMINGQUEST_TEXT_SIZE];
    SI32 siBonus[4];

    void Set(const char* title, const cltQuestClearCondition& cond, const char* description, const SI32 bonus[4]);
};

class cltNamingQuestManager : public cltNamingQuestQueries {
public:
    using ServiceInterface = cltNamingQuestQueries;
    static constexpr const char* kListFile = "Quest\\NamingQuest.txt";

    cltNamingQuestManager();
    ~cltNamingQuestManager() override = default;

    // The list and each type's level file; nothing with the naming-quest switch off.
    bool LoadNamingQuest(const char* listFile);
    // One type's level file, Quest\Naming\<name>.txt.
    bool LoadNamingQuestFile(SI32 namingType, const char* name);
    // The table forms the loaders end in (the fuzz target reads them directly).
    void ReadNamingList(TextTableReader& table);
    void ReadNamingLevels(SI32 namingType, TextTableReader& table);

    const cltNamingLevelRecord* GetLevelInfo(SI32 namingType, SI32 level) const;
    SI32 GetMaxLevel(SI32 namingType) const override;
    SI32 GetKind(SI32 namingType) const;
    const char* GetKindText(SI32 namingType) const;

    bool GetLevelInfo(SI32 type, SI32 level, cltNamingLevelInfo* info) override;
    bool GetLevelCondition(SI32 type, SI32 level, SI32& kind, SI32& first, SI32& second) const override;

private:
    struct sType {
        SI32 siKind;
        cltNamingLevelRecord clLevel[MAX_NAMINGQUEST_LEVEL];
        SI32 siMaxLevel;
    };
    sType m_types[MAX_NAMINGQUEST_TYPE] = {};
};
