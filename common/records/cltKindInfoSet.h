#pragma once
// The character kinds 1..399, one record each, with the summon form of each kind (when country
// switch 122 is on), the summon chat commands and the work types. The main object owns one, loads it
// once in its create step after the item manager and frees it with its managers.
#include <memory>
#include <span>

#include "NLib/AtbNameTable.h"
#include "NLib/NDataTypes.h"
#include "NLib/NameValueLookup.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"

class cltCommonLogic;
class cltNameValueTable;
class TextTableReader;

constexpr SI32 MAX_SUMMON_CHAT_COMMAND = 100;
constexpr SI32 MAX_WORK_TYPE = 4;

struct sSummonChatCommand {
    SI16 siTextNumber;  // the phrase
    SI16 siAction;
    SI32 siLevel;       // the summon level that unlocks it
    SI16 siSummonKind;
};

// The work types a kind can give its summoner's work.
struct cltWorkTypeTable {
    char szCode[MAX_WORK_TYPE][30];
    char szName[MAX_WORK_TYPE][30];
    SI32 siSkill[MAX_WORK_TYPE];
    SI32 siCount;
};

enum : SI32 {
    WORKTYPE_NULL = 0,
    WORKTYPE_FISHING = 1,
    WORKTYPE_FARMING = 2,
    WORKTYPE_MINING = 3,
};

class cltKindInfoSet : public cltKindStaminaLookup {
public:
    cltKindInfoSet();
    ~cltKindInfoSet() override;
    cltKindInfoSet(const cltKindInfoSet&) = delete;
    cltKindInfoSet& operator=(const cltKindInfoSet&) = delete;

    // Registers the names, reads the kind tables, the per-area files of the main object's service
    // area and the summon chat commands. Every file that cannot be read is reported and skipped.
    void Load();
    // Frees every kind and summon record and the chat commands; every slot becomes null.
    void Destroy();

    // The records: slot 0 holds the rows of unknown kind names and is never a valid kind.
    cltKindInfo* GetKindInfo(SI32 slot) const;
    cltKindInfo* GetSummonKindInfo(SI32 kind) const;  // the summon form of a kind (slot 400 + kind)
    // The record with ATB_SUMMONSTAMINASTATIC of the kind (its summon form with separate forms).
    bool GetFixedSummonStamina(SI32 kind, SI32& stamina) const override;
    const sSummonChatCommand* GetSummonChatCommand(SI32 index) const;
    SI32 GetSummonChatCommandCount() const;

    bool IsValidKind(SI32 kind) const;
    const char* GetName(SI32 kind) const;
    SI32 FindKindFromName(const char* name) const;
    SI32 FindKindFromCode(const char* code) const;
    SI64 GetKindValue64(SI32 kind) const;
    SI32 GetRateValue(SI32 kind) const;
    SI32 GetEtcValue(SI32 kind) const;
    SI32 GetWorkValue(SI32 kind, SI32 workType) const;
    SI32 GetDefaultCastleKind() const;
    SI32 GetDefaultGodKind() const;
    SI32 FindSummonChatCommand(const char* chatText, SI32 summonKind, SI32 level) const;
    SI32 GetSummonCommandText(SI32 summonKind, SI32 level) const;

    // Work types.
    void InitWorkTypes();
    SI32 FindWorkType(const char* code) const;
    const char* GetWorkTypeName(SI32 index) const;
    SI32 GetWorkTypeSkill(SI32 index) const;
    const cltWorkTypeTable& GetWorkTypes() const { return clWorkType; }

    // Drop listings for the interface. GetDropList: false (count 0, nothing written) for a kind that
    // is not valid; otherwise the named drops of the kind, at most `capacity` records, their number
    // in `count`. The room is an argument of its own, not the incoming count, so that a caller that
    // takes the count for an output only cannot get an empty list by passing 0.
    // GetDroppingKinds: the kinds that drop the item, at most `count` records (the capacity on
    // entry, the number written on return).
    bool GetDropList(SI32 kind, sKindDropListing* out, SI32 capacity, SI32& count) const;
    bool GetDroppingKinds(SI32 itemUnique, sKindDropListing* out, SI32& count) const;

    // Picks for the daily and group quests (cltKindQueries.cpp). A hunt target's level estimate lies
    // in level + 1..level + 10; a group hunt's kind is placed in the NPC groups of level - 5..level.
    bool PickHuntKind(SI32 level, SI32* kind, SI32* count, SI32* rewardValue) const;
    bool PickGroupHuntKind(SI32 level, SI32* kind, SI32* count, SI32* textNumber, SI32* flag) const;
    // A kind of 0 on entry is drawn among the area's daily-quest kinds.
    bool PickDailyQuestKind(SI32* kind, SI32* strength, SI32* level) const;
    bool PickDailyQuest2Kind(SI32* kind, SI32* levelEstimate, SI32* baseLevel) const;
    bool HasSummonRank(SI32 rank) const;
    // The explanation of a kind in the summon and capture dialogs: the low 15 bits of flags are the
    // length of the text (never more than the output holds), SUMMON_TEXT_NO_ATTRIBUTES leaves out the
    // attribute lines.
    void GetSummonText(SI32 kind, std::span<char> out, UI32 flags) const;
    // Entry of the global image table and frame of a portrait number; false for null outputs and
    // numbers below 1.
    bool GetPortraitImage(SI32 number, SI32* imageIndex, SI32* frame) const;
    bool GetPanelIcon(SI32 number, char* path, SI32 size, SI32* frame) const;
    // A character of the kind died after `ms` milliseconds in the world.
    void AddKillStat(SI32 kind, SI32 ms);
    // Config\PreferenceChar_YYYYMMDD.log: read back on the first call, rewritten on every later one;
    // 0 when the file cannot be written.
    SI32 WritePreferenceLog(SI32 year, SI32 month, SI32 day);

    // The loaders, in their order within Load.
    void RegisterNames();
    void LoadCreate();
    void LoadBossItem();
    void LoadChat();
    void LoadSetFile();
    void LoadSetShadow();
    void LoadAreaFiles();
    void SetDollItems();
    void LoadSummonChatCommand();
    void LoadAttackInfo(const char* fileName);
    void LoadEtcInfo(const char* fileName);
    void LoadItemInfo(const char* fileName);
    void LoadSummonEtcInfo(const char* fileName);
    void LoadSummonAttackInfo(const char* fileName);

private:
    bool OpenTable(TextTableReader& table, const char* fileName) const;
    // The slot of a kind name for the KindInfo tables: 0 (reported) for an unknown name; -1
    // (reported) for a registered number outside the slots. `known` tells whether the name is known.
    SI32 KindSlotFromName(const char* name, const char* tableName, bool* known = nullptr) const;
    // The slot of a code text for the per-area files: 1..399 with a record, else 0.
    SI32 KindFromCodeWithRecord(const char* code) const;
    void LoadAttackFile(const char* fileName, bool summon);
    void LoadEtcFile(const char* fileName, bool summon);
    bool SummonSeparate() const;
    void ReplaceRecord(std::unique_ptr<cltKindInfo>& slot, const cltKindCreateValues& values);

    std::unique_ptr<cltKindInfo> m_pclKindInfo[MAX_KINDINFO_NUMBER];
    std::unique_ptr<cltKindInfo> m_pclSummonKindInfo[MAX_KINDINFO_NUMBER];
    std::unique_ptr<sSummonChatCommand> m_pclSummonChatCommand[MAX_SUMMON_CHAT_COMMAND];
    cltWorkTypeTable clWorkType = {};
    AtbNameTable m_clKindAtb;
    AtbNameTable m_clServiceAreaAtb;
    AtbNameTable m_clBlock;
};


// Builds the main object's kind set, hands it to the main object and loads it.
cltKindInfoSet* CreateKindInfoSet(cltCommonLogic* main);
