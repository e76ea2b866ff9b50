#pragma once
// The quests: the quest uniques of each of the 43 types, one record per quest (clear condition,
// reward, prerequisites, title), the stage texts and images, the condition-word table and the
// letters, and the progress, reward and roster texts. Loaded once by the create step from the Quest
// folder. In the client it also drives the NPC quest dialogs and draws the beginners' guidance.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NHashTable.h"
#include "NLib/ServiceArea.h"
#include "common/items/QuestQueries.h"
#include "common/records/cltItem.h"
#include "common/records/PersonParts.h"

class cltTextMgr;
class cltCharCommon;
class cltQuestDialogView;

enum : SI32 {
    QUEST_TYPE_NONE = -1,
    QUEST_TYPE_SPECIAL = 0,
    QUEST_TYPE_MAKEBEGINNER1 = 18,
    QUEST_TYPE_NAMING = 20,
    QUEST_TYPE_KINDBLOOM = 21,
    QUEST_TYPE_DAILYQUEST2 = 38,
    QUEST_TYPE_DAILYQUEST3 = 39,
    QUEST_TYPE_MISSION1 = 41,
};

constexpr SI32 QUEST_MAX_LETTER_COUNT = 10;
constexpr SI32 QUEST_LETTER_SIZE = 10;
constexpr SI32 QUEST_TITLE_SIZE = 256;
constexpr SI32 QUEST_STAGE_TEXT_SIZE = 1024;
constexpr SI32 QUEST_FOLDER_NAME_SIZE = 128;
constexpr SI32 QUEST_WORD_BUCKETS = 198;
constexpr SI32 QUEST_PREREQUISITES = 4;
// Lines of a quest file are read up to this many bytes.
constexpr size_t QUEST_LINE_SIZE = 2048;

// One quest: the part a person may hold too, its type, title and the prerequisites (level, skill,
// skill level, a quest cleared first).
class cltQuestInfo {
public:
    cltQuestInfo() { Clear(); }
    ~cltQuestInfo() { delete[] pszText; }
    cltQuestInfo(const cltQuestInfo&) = delete;
    cltQuestInfo& operator=(const cltQuestInfo&) = delete;

    void Clear();
    void Set(SI32 questType, SI32 unique, const SI32 prerequisites[QUEST_PREREQUISITES],
             const cltQuestClearCondition& cond, const cltQuestReward& reward, const char* title,
             const char* text);

    cltQuestCommonInfo clCommon;
    SI32 siQuestType;
    char szTitle[QUEST_TITLE_SIZE];
    SI32 siNeedLevel;
    SI32 siNeedSkill;
    SI32 siNeedSkillLevel;
    SI32 siNeedClearQuest;
    SI32 siValue[2];  // not set by the loader
    cltItem clItem;   // not set by the loader
    char* pszText = nullptr;
};

// The texts of the three stages and their image frames (-1: no image).
struct cltQuestTextInfo {
    char szGreeting[QUEST_STAGE_TEXT_SIZE];
    char szMiddle[QUEST_STAGE_TEXT_SIZE];
    char szClear[QUEST_STAGE_TEXT_SIZE];
    SI32 siImage[3];
    void Clear();
};

// One item of the tutorial's material list.
struct cltQuestMaterial {
    SI32 siUnique;
    SI32 siCount;
};

// The condition-word table's bucket hash: the sum of (position + 1) x character, characters as
// signed 8-bit numbers, as an unsigned number.
UI32 QuestWordHash(const char* word, size_t len);
// 0..42 for a QUEST_TYPE_ name; -1 for any other.
SI32 GetQuestTypeFromName(const char* name);
// The system NPC's quest information text: text 3006 for a hireable kind, else 3007, with the NPC's
// information. False for a kind without an NPC record; a negative size writes nothing.
bool GetNPCQuestInfoText(SI32 npcKind, char* out, SI32 size);
// The guide arrow's first frame for a direction code (the blink frame follows it); 0 for another code.
SI32 QuestArrowFrameBase(SI32 direction);
// The reward's text, one line per non-zero part (the sixth item has none), into a cleared out text;
// a negative size computes nothing. True.
bool GetQuestRewardText(const cltQuestReward& reward, char* out, SI16 size);
// Text 3008 with the quest's level, then text 3009 with its skill's name and level, where it asks.
std::string QuestRequirementText(const cltQuestInfo& info);

class cltQuestManager : public cltQuestQueries, public cltQuestDataSource {
public:
    using ServiceInterface = cltQuestQueries;

    // Reads the program mode and the service area from the main object (none: client, no area).
    cltQuestManager();
    cltQuestManager(SI32 programMode, UI32 serviceArea);
    ~cltQuestManager() override;
    cltQuestManager(const cltQuestManager&) = delete;
    cltQuestManager& operator=(const cltQuestManager&) = delete;

    // ---- loading ----
    // The list files of the listed types; false at the first that cannot be read (later types stay
    // empty).
    bool LoadQuestTypeList();
    // Every listed quest's file, after clearing the records and texts of an earlier read.
    bool LoadQuestFiles();
    // One quest's file; false when it cannot be read.
    bool LoadQuestText(SI32 questType, SI32 questUnique);
    // The buffer forms the loaders end in (the fuzz target reads them directly). A list buffer
    // fills the type's uniques; a quest buffer adds the quest's record and texts (taking them from
    // the quest text manager when one is given).
    void ReadQuestTypeList(SI32 questType, const char* data, size_t size);
    void ReadQuestText(SI32 questType, SI32 questUnique, const char* data, size_t size, const cltTextMgr* texts);
    // Stores the record in the type's first free one; false with all 32 used.
    bool AddQuest(SI32 questType, SI32 questUnique, const SI32 prerequisites[QUEST_PREREQUISITES],
                  const cltQuestClearCondition& cond, const cltQuestReward& reward, const char* title,
                  const char* text);

    // ---- lookups ----
    const cltQuestInfo* GetQuestInfo(SI32 questUnique) const;
    const cltQuestTextInfo* GetQuestTextInfo(SI32 questType, SI32 questUnique) const;
    SI32 GetQuestIndex(SI32 questType, SI32 questUnique) const;  // -1 when absent or out of range
    SI32 GetQuestUnique(SI32 questType, SI32 index) const;
    SI32 GetQuestUniqueAt(SI32 questType, SI32 index) const override;  // 0 out of range
    SI32 GetQuestCount(SI32 questType) const;
    const char* GetQuestTypeDirName(SI32 questType) const;
    SI32 GetQuestTypeOfNPC(SI32 npcKind) const;
    SI32 GetQuestNPCKind(SI32 questType) override;
    // The condition number of a word; 0 for a word not in the table.
    SI32 FindConditionWord(const char* word) const;
    SI32 GetConditionWordCount() const { return m_words.UsedCount(); }
    SI32 GetConditionWordBucket(const char* word) const { return m_words.BucketOf(word); }
    bool GetTutorialMaterials(SI32 questUnique, SI32 para1, cltQuestMaterial (&out)[4]) const;
    // The same list as ten make rows; the rows are cleared when the pair has none.
    bool GetMakeMaterials(SI32 questUnique, SI32 itemUnique, cltItemMaterial* rows) override;

    // Saves the person's quest state: for each type with a going quest that has its data, the
    // naming (type 20) and mission (type 41) records on database link 2, then the type's state row on
    // link 0.
    bool SendAllToDB(const cltPersonQuestInfo& quests, SI32 personId) const;

    // ---- texts ----
    // The progress text of the quest for the character's person into a cleared out text (a negative
    // size writes nothing): the person's own record for the types it holds (0, 20, 21, 41), the quest
    // table's for the others. False for a null out text, no character or no record.
    bool GetQuestStatusText(SI32 charId, SI32 questType, SI32 questUnique, char* out, SI16 size);
    // Appends the text of the record's clear condition; false when a name it needs is missing.
    bool MakeStatusText(cltCharCommon* character, SI32 questType, const cltQuestCommonInfo& record, char* out,
                        SI16 size);
    // "%d.%s" (unique, title) and "(O)" or "(X)" by the cleared bit, then CR LF, for each quest of the
    // type with a record; a negative size writes nothing.
    bool GetQuestRosterText(SI32 questType, const cltPersonQuestInfo& state, char* out, SI16 size) const;

    // ---- the quest dialog driver ----
    static constexpr UI32 kClearRequestMs = 500;
    // Starts the dialog state for the NPC (its quest type; for KIND_RUDOLPH the first of the types
    // 24 to 26 the person runs, else the type selected in the new dialog), refreshes with force and
    // sets the loaded flag.
    void OpenQuestDialog(SI32 npcKind);
    // The current unique and stage from the person's row of the current type: its going quest, or
    // the next quest of the type at stage 10 (unchanged when the type has none left).
    void SelectCurrentQuest();
    // Fills whichever quest dialog is open; without force nothing changes while the unique, the
    // stage and the progress count are those of the last refresh.
    void RefreshQuestDialog(bool force);
    // The dialog's next step: the clear request once the condition is met (the new dialog at most
    // one in 500 ms, a choose-item reward opening the selection dialog instead), then the refresh and
    // the buttons.
    void ProceedQuestDialog();
    void OpenSelectRewardDialog(const cltQuestReward& reward, SI32 questType, SI32 questUnique);
    // What the plain-window view of the current quest shows. No such window exists here, so the
    // view keeps its texts and its page instead of writing controls 1576, 1399, 1381 and 1379.
    struct sQuestWindowView {
        std::string strTitle;
        std::string strPage;  // the page's path, "NOTEXT", or text 3010 without a no-more page
        std::string strPrerequisite;
        std::string strProgress;
        std::string strReward;
    };
    void ShowQuestInWindow(void* window, bool force);
    const sQuestWindowView& GetQuestWindowView() const { return m_window; }

    // ---- the quest dialog's texts and pictures ----
    // The stage text (10 greeting, 20 middle, 40 clear; "NoText" for another stage or no record) while
    // unique or stage is set and the dialog person has not cleared every quest of the current type;
    // else text 5064.
    const char* GetQuestText(SI32 questUnique, SI32 stage);
    // "Quest/<folder>/<folder>.spr" and the stage's frame into path (260 bytes); false, an empty
    // path and frame -1 when there is no record, no frame or no file.
    bool GetQuestImage(SI32 questUnique, SI32 stage, SI32* frame, char* path);
    // The stage's page under the working folder's Quest folder (<folder>/<unique>g, m or c.htm, or
    // nomore.htm for unique and stage 0) into path (260 bytes); false and an empty path when there is
    // no record or no file.
    bool GetQuestPagePath(SI32 questUnique, SI32 stage, char* path);

    // ---- the guidance (the player's going quest of the current type, at stage 20) ----
    // The menu-bar hint's screen place and frame at the clock; false when none is drawn: another
    // condition kind, its target dialog open, or the client-wide start-up byte clear.
    bool GetQuestHintPlace(UI32 clock, SI32& x, SI32& y, SI32& frame) const;
    // Global image 127 at the hint's place, on the locked back buffer.
    void DrawQuestHint();
    // The tile the guide arrow points at on the player's map; false for no arrow.
    bool GetQuestGuideTarget(SI32& x, SI32& y) const;
    // The arrow's screen place and frame; the blink bit flips once more than 300 ms passed since
    // its last flip.
    void StepQuestArrow(SI32 x, SI32 y, SI32 direction, UI32 clock, SI32& px, SI32& py, SI32& frame);
    // Global image 198 at the arrow's place.
    void DrawQuestArrow(SI32 x, SI32 y, SI32 direction);

    // ---- letters ----
    SI32 GetLetterCount() const { return siLetterCount; }
    const char* GetLetter(SI32 index) const;
    SI32 GetRandomLetterIndex() const;
    bool IsAllLettersCollected(const UI8* flags) const;
    bool GetLetterText(const UI8* flags, char* out, SI32 size) const;

    // ---- what the client asks of the manager itself ----
    // Whether the character runs a quest whose clear condition has the kind; going (which may be
    // null) holds that quest, and is cleared when none runs.
    bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) override;
    bool NextQuestGoing(SI32 charId, SI32 clearKind, SI32& from, cltQuestGoing& going) override;
    // After the person's quest record changed: marked changed, the current quest chosen again from
    // the record, and the open quest dialog refilled where anything it shows changed.
    virtual void Refresh();
    // One of the person's three Christmas-quest slots holds a positive counter.
    virtual bool HasChristmasQuestCounter(SI32 charId);
    // The new-dialog flag: 1 when the NPC quest dialog (89) is the one talked to.
    virtual void SetNpcTalkFlag(SI32 value);
    // The frame's menu-bar hint (DrawQuestHint).
    virtual void DrawGuide();
    // The player's open quest of kind 19 with a target.
    virtual bool GetQuestTarget(cltQuestTarget* target);

    // ---- the layers below ----
    SI32 FindQuestType(const char* name) override { return GetQuestTypeFromName(name); }
    bool FindQuest(SI32 questUnique, SI32& type, SI32& index) override;
    SI32 GetQuestOrder(SI32 type, SI32 index) override { return GetQuestUnique(type, index); }
    bool CheckQuestRecord(SI32 charId, SI32 parameter) override;
    bool GetQuestStatusText(SI32 questType, SI32 questUnique, char* buffer, SI32 size) override;
    bool GetQuestClearCond(const cltPersonInfo& person, SI32 questType, SI32 questUnique,
                           cltQuestClearCond& cond, SI32& recordType) override;
    bool IsAllClear(const cltPersonQuestInfo& progress, SI32 questType) override;
    void DrawQuestGuide(SI32 x, SI32 y) override;

    // ---- the person records' view ----
    bool FindQuestIndex(SI32 questUnique, SI32& questType, SI32& index) const override;
    const SI16* ClearKinds(SI32& count) const override {
        count = kSmallUniques;
        return m_kindBySmallUnique.get();
    }
    const cltQuestCommonInfo* GetQuestCommon(SI32 questUnique) const override;

    // Dialog state (the quest dialogs read and set it).
    SI32 siNPCKind = 0;
    SI32 siCharId = 1;
    SI32 siCurQuestType = 14;
    SI32 siCurQuestUnique = 0;
    SI32 siCurStage = 10;
    SI32 siPage[4] = {};
    SI32 siDialogMode = 1;
    SI32 siNewDialog = 0;
    SI32 siDisplay = 1;
    UI8 bLoaded = 0;
    UI32 uiLastClearRequest = 0;  // the new dialog's last clear request
    SI32 siLastAllClearType = -1;

private:
    struct sRefreshCache {
        SI32 siUnique = -1;
        SI32 siStage = -1;
        SI32 siCount = -1;
    };
    // False when not forced and nothing changed; else the cache takes the values.
    static bool TakeChange(sRefreshCache& cache, bool force, SI32 unique, SI32 stage, SI32 count);
    void RefreshNewDialog(cltQuestDialogView& dialog, bool force);
    void RefreshOldDialog(cltQuestDialogView& dialog, bool force);
    // Sends the clear request (40) of the current quest when it is at stage 20 and its condition met;
    // a choose-item reward opens the selection dialog instead. True when either happened.
    bool RequestClear();
    void Build();
    void ClearRecords();
    void MakeTexts();
    SI32 ReadCondition(const char* line15, const char* para, SI32 questType, SI32 questUnique, SI32 fileNumber,
                       cltQuestClearCondition& cond, bool& refused) const;

    // one quest table for every program: it reports by the mode it was made in
    SI32 siProgramMode = PROGRAMMODE_CLIENT;
    UI32 uiServiceArea = 0;
    SI32 siLetterCount = 0;
    char szLetter[QUEST_MAX_LETTER_COUNT][QUEST_LETTER_SIZE] = {};
    SI32 siUnique[MAX_QUEST_TYPE][MAX_QUEST_TYPE_INDEX] = {};
    UI32 uiArrowClock = 0;  // the blink bit's last flip
    SI32 siArrowBlink = 0;
    char szFolder[MAX_QUEST_TYPE][QUEST_FOLDER_NAME_SIZE] = {};
    std::unique_ptr<cltQuestInfo[]> m_records;       // MAX_QUEST_TYPE x MAX_QUEST_TYPE_INDEX
    std::unique_ptr<cltQuestTextInfo[]> m_texts;     // made when the quest files are first read
    NHashTable<const char*, SI32> m_words;
    // unique -> place of its first record (type by type, index by index): the rules ask it on
    // every character action
    NHashTable<SI32, SI32> m_byUnique;
    // the same for the uniques a person's 16-bit quest fields can hold, read without a search:
    // place + 1, 0 for none
    static constexpr SI32 kSmallUniques = 32768;
    static_assert(MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX < 32767, "a place + 1 fits a 16-bit number");
    std::unique_ptr<SI16[]> m_placeBySmallUnique;
    std::unique_ptr<SI16[]> m_kindBySmallUnique;  // the clear kind of the record there
    sRefreshCache m_newCache;
    sRefreshCache m_oldCache;
    sRefreshCache m_windowCache;
    sQuestWindowView m_window;
};
