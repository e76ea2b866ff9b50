#pragma once
// What the shared game layers below the quest manager ask of it: the quest types by name, the quest
// a character runs for a clear condition, a quest's place in its type, the quest record checks and
// the texts and conditions the screen messages show. The quest manager implements it; until it is
// built the null object answers: no quest type, no quest running, nothing to show.
#include "NLib/NDataTypes.h"
#include "common/records/QuestGoing.h"

class cltPersonInfo;
class cltPersonQuestInfo;
struct cltQuestClearCond;
struct cltItemMaterial;


// The player's open quest of kind 19 that has a target: its map and its four values in the record's
// order.
struct cltQuestTarget {
    SI32 siMapIndex = 0;
    SI16 siValue[4] = {};
};

class cltQuestQueries {
public:
    virtual ~cltQuestQueries() = default;

    // A QUEST_TYPE_ name -> 0..42; -1 for QUEST_TYPE_NONE or an unknown name.
    virtual SI32 FindQuestType(const char* name) = 0;
    // Whether the character runs a quest whose clear condition has the kind; going (which may be
    // null) holds that quest, and is cleared when none runs.
    virtual bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) = 0;
    // The walk over every quest the character runs with the clear kind: the next one at or after
    // the type from, which then moves past it (back to 0 when none is left). Without the manager's
    // own walk the first quest IsQuestGoing gives is the only one.
    virtual bool NextQuestGoing(SI32 charId, SI32 clearKind, SI32& from, cltQuestGoing& going) {
        if (from > 0 || !IsQuestGoing(charId, clearKind, &going)) {
            from = 0;
            return false;
        }
        from = going.siQuestType > 0 ? going.siQuestType + 1 : 1;
        return true;
    }
    // A quest's type and index within it; false for a quest not in the table.
    virtual bool FindQuest(SI32 questUnique, SI32& type, SI32& index) = 0;
    // The order number of a type's quest; 0 for none.
    virtual SI32 GetQuestOrder(SI32 type, SI32 index) = 0;
    // The quest type's own check of the quest record a condition's parameter names.
    virtual bool CheckQuestRecord(SI32 charId, SI32 parameter) = 0;
    // The player's progress text of the current quest of a type; false when none was written.
    virtual bool GetQuestStatusText(SI32 questType, SI32 questUnique, char* buffer, SI32 size) = 0;
    // The kind of the NPC that gives quests of the type; 0 for none.
    virtual SI32 GetQuestNPCKind(SI32 questType) = 0;
    // The clear condition of the person's current quest of a type (the person's own special quest
    // record for types 0, 20 and 41, else the quest table's) and the quest type that record names;
    // false when there is no record.
    virtual bool GetQuestClearCond(const cltPersonInfo& person, SI32 questType, SI32 questUnique,
                                   cltQuestClearCond& cond, SI32& recordType) = 0;
    // Whether every quest of the type is cleared in the person's quest progress.
    virtual bool IsAllClear(const cltPersonQuestInfo& progress, SI32 questType) = 0;
    // The guide marker over the player character at a screen point.
    virtual void DrawQuestGuide(SI32 x, SI32 y) = 0;
    // The quest's own material rows (ten) for making the item, in place of the item's; false, the
    // rows untouched, when the quest brings none.
    virtual bool GetMakeMaterials(SI32 /*questUnique*/, SI32 /*itemUnique*/, cltItemMaterial* /*rows*/) { return false; }

    // The neutral answers, while no quest manager implements this.
    static cltQuestQueries& Null();
};

class cltNullQuestQueries final : public cltQuestQueries {
public:
    SI32 FindQuestType(const char*) override { return -1; }
    bool IsQuestGoing(SI32, SI32, cltQuestGoing* going) override;
    bool FindQuest(SI32, SI32&, SI32&) override { return false; }
    SI32 GetQuestOrder(SI32, SI32) override { return 0; }
    bool CheckQuestRecord(SI32, SI32) override { return false; }
    bool GetQuestStatusText(SI32, SI32, char*, SI32) override { return false; }
    SI32 GetQuestNPCKind(SI32) override { return 0; }
    bool GetQuestClearCond(const cltPersonInfo&, SI32, SI32, cltQuestClearCond&, SI32&) override { return false; }
    bool IsAllClear(const cltPersonQuestInfo&, SI32) override { return false; }
    void DrawQuestGuide(SI32, SI32) override {}
};
