#pragma once
// Stand-ins for the managers of subsystems not built yet (game systems, combat, the server core):
// empty classes that keep the arguments the create step gives them, so that the main object owns,
// orders and frees them as it will own the real ones. Each owner's issue replaces its classes here.
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemRuleServices.h"
#include "common/services/BulletEffects.h"
#include "common/services/QuestQueries.h"
#include "common/services/SmokeEffects.h"

class cltCharManager;

// Without arguments.
#define VARDUN_EMPTY_STAND_IN(name) \
    class name {                    \
    public:                         \
        name() = default;           \
    };
VARDUN_EMPTY_STAND_IN(cltGMInfoManager)
VARDUN_EMPTY_STAND_IN(cltTimedSlotTable)
VARDUN_EMPTY_STAND_IN(cltPrivateTradeManager)
VARDUN_EMPTY_STAND_IN(cltPartyManager)
VARDUN_EMPTY_STAND_IN(cltPooledListManager)
VARDUN_EMPTY_STAND_IN(cltVoteTable)
VARDUN_EMPTY_STAND_IN(cltVoteRecordPool)
VARDUN_EMPTY_STAND_IN(cltBlackWarRecordTable)
VARDUN_EMPTY_STAND_IN(cltBlackWarUnitTable)
VARDUN_EMPTY_STAND_IN(cltPVPLeagueManager)
VARDUN_EMPTY_STAND_IN(cltNamingQuestManager)
VARDUN_EMPTY_STAND_IN(cltServerRecordList)
VARDUN_EMPTY_STAND_IN(cltBlackWarInfo)
VARDUN_EMPTY_STAND_IN(cltBlackWarManager)
VARDUN_EMPTY_STAND_IN(cltKoinoboryManager)
VARDUN_EMPTY_STAND_IN(cltSantaRaccoonManager)
VARDUN_EMPTY_STAND_IN(cltKoinoboryFamilyManager)
VARDUN_EMPTY_STAND_IN(cltGachaManager)
VARDUN_EMPTY_STAND_IN(cltGacha2Manager)
VARDUN_EMPTY_STAND_IN(cltRestoreListManager)
VARDUN_EMPTY_STAND_IN(cltFourLeafManager)
VARDUN_EMPTY_STAND_IN(cltCharServerTable)
VARDUN_EMPTY_STAND_IN(cltFishKindManager)
VARDUN_EMPTY_STAND_IN(cltMineItemManager)
VARDUN_EMPTY_STAND_IN(cltVillageEventManager)
VARDUN_EMPTY_STAND_IN(cltVillageEventData)
VARDUN_EMPTY_STAND_IN(cltMonsterAttackEvent)
VARDUN_EMPTY_STAND_IN(cltMineWorkList)
VARDUN_EMPTY_STAND_IN(cltMineInfo)
VARDUN_EMPTY_STAND_IN(cltEventCharTable)
VARDUN_EMPTY_STAND_IN(cltEventRankTable)
VARDUN_EMPTY_STAND_IN(cltVoteManager)
VARDUN_EMPTY_STAND_IN(cltServerEventManager)
VARDUN_EMPTY_STAND_IN(cltServerRewardTables)
#undef VARDUN_EMPTY_STAND_IN

// The quest manager. It answers the layers below it through cltQuestQueries once it is built (until
// then the null object does); what the client asks of it directly reports itself not built and
// answers "none".
class cltQuestManager {
public:
    using ServiceInterface = cltQuestQueries;
    virtual ~cltQuestManager() = default;
    // Whether the character runs a quest whose clear condition has the kind; going (which may be
    // null) holds that quest, and is cleared when none runs.
    virtual bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) {
        (void)charId;
        (void)clearKind;
        NotBuilt("cltQuestManager::IsQuestGoing");
        if (going) *going = cltQuestGoing();
        return false;
    }
    // One of the person's three Christmas-quest slots holds a positive counter.
    virtual bool HasChristmasQuestCounter(SI32 charId) {
        (void)charId;
        NotBuilt("cltQuestManager::HasChristmasQuestCounter");
        return false;
    }
    // The NPC-talk flag.
    virtual void SetNpcTalkFlag(SI32 value) {
        (void)value;
        NotBuilt("cltQuestManager::SetNpcTalkFlag");
    }
    // The guide marker of the frame.
    virtual void DrawGuide() { NotBuilt("cltQuestManager::DrawGuide"); }
    // The player's open quest of kind 19 with a target.
    virtual bool GetQuestTarget(cltQuestTarget* target) {
        (void)target;
        NotBuilt("cltQuestManager::GetQuestTarget");
        return false;
    }
};

// Combat: the bullet and smoke managers by program mode. They answer the characters and the map
// through their interfaces once they are built (until then the null objects do); their per-frame
// steps, which the client calls, report themselves not built.
class cltBulletManager {
public:
    using ServiceInterface = cltBulletEffects;
    explicit cltBulletManager(SI32 programMode) : siProgramMode(programMode) {}
    virtual ~cltBulletManager() = default;
    virtual void Action() { NotBuilt("cltBulletManager::Action"); }
    SI32 siProgramMode;
};
class cltSmokeManager {
public:
    using ServiceInterface = cltSmokeEffects;
    explicit cltSmokeManager(SI32 programMode) : siProgramMode(programMode) {}
    virtual ~cltSmokeManager() = default;
    virtual void Action() { NotBuilt("cltSmokeManager::Action"); }
    SI32 siProgramMode;
};

// The village-event records; the server sets them up after construction.
class cltVillageEventRecords {
public:
    void SetupServer() { bServerSetup = true; }
    bool bServerSetup = false;
};

// The instance-dungeon manager (the NPC groups) in its server or client form. The stand-in holds no
// entries.
// One entry of a kind's NPC-group list: three texts of at most 49 characters.
struct sNPCGroupEntry {
    char szText[3][50] = {};
};
constexpr SI32 kMaxNPCGroupEntries = 100;

class cltNPCGroupManager {
public:
    explicit cltNPCGroupManager(cltCharManager* chars) : pclCM(chars) {}
    virtual ~cltNPCGroupManager() = default;
    virtual bool IsServerForm() const = 0;
    const cltInstanceItem* GetInstanceItem(SI32) const { return nullptr; }
    // The kind's NPC-group list, at most capacity entries; the count (none until the groups exist).
    SI32 GetNPCGroupList(SI32 kind, sNPCGroupEntry* out, SI32 capacity) const {
        (void)kind;
        (void)out;
        (void)capacity;
        return 0;
    }
    cltCharManager* pclCM;
};
class cltNPCGroupManagerServer : public cltNPCGroupManager {
public:
    using cltNPCGroupManager::cltNPCGroupManager;
    bool IsServerForm() const override { return true; }
};
class cltNPCGroupManagerClient : public cltNPCGroupManager {
public:
    using cltNPCGroupManager::cltNPCGroupManager;
    bool IsServerForm() const override { return false; }
};

// The country table: table 1 Data/CountryInfo.txt, table 2 the Japanese cities.
class cltCountryInfo {
public:
    explicit cltCountryInfo(SI32 table) : siTable(table) {}
    SI32 siTable;
};

// The timed events; until they exist the one event-time question is the item rules' hook.
class cltEventTimeManager {
public:
    bool IsEventTime(const char* eventName) const { return ItemRuleServices().EventTime(eventName); }
};

// The structure managers: (characters, program mode, structure kind, portrait file); the bank is
// given no mode.
class cltStructureManagerStandIn {
public:
    cltStructureManagerStandIn(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : pclCM(chars), siProgramMode(programMode), siRankType(rankType), strPortrait(portrait ? portrait : "") {}
    virtual ~cltStructureManagerStandIn() = default;
    cltCharManager* pclCM;
    SI32 siProgramMode;
    SI32 siRankType;
    std::string strPortrait;
};
class cltBankManager : public cltStructureManagerStandIn {
public:
    cltBankManager(cltCharManager* chars, SI32 rankType, const char* portrait)
        : cltStructureManagerStandIn(chars, 0, rankType, portrait) {}
};
#define VARDUN_STRUCTURE_STAND_IN(name)                           \
    class name : public cltStructureManagerStandIn {              \
    public:                                                       \
        using cltStructureManagerStandIn::cltStructureManagerStandIn; \
    };
VARDUN_STRUCTURE_STAND_IN(cltStockManager)
VARDUN_STRUCTURE_STAND_IN(cltCityHallManager)
VARDUN_STRUCTURE_STAND_IN(cltMarketManager)
VARDUN_STRUCTURE_STAND_IN(cltHouseManager)
VARDUN_STRUCTURE_STAND_IN(cltHuntManager)
VARDUN_STRUCTURE_STAND_IN(cltPostOfficeManager)
VARDUN_STRUCTURE_STAND_IN(cltHorseMarketManager)
VARDUN_STRUCTURE_STAND_IN(cltRealEstateMarketManager)
VARDUN_STRUCTURE_STAND_IN(cltSummonMarketManager)
VARDUN_STRUCTURE_STAND_IN(cltLandManager)
VARDUN_STRUCTURE_STAND_IN(cltFeastManager)
VARDUN_STRUCTURE_STAND_IN(cltSummonHeroMarketManager)
VARDUN_STRUCTURE_STAND_IN(cltMineManager)
VARDUN_STRUCTURE_STAND_IN(cltGuildManager)
VARDUN_STRUCTURE_STAND_IN(cltNewMarketManager)
#undef VARDUN_STRUCTURE_STAND_IN
