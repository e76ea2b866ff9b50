#pragma once
// Stand-ins for the managers of subsystems not built yet (game systems, combat, the server core):
// empty classes that keep the arguments the create step gives them, so that the main object owns,
// orders and frees them as it will own the real ones. Each owner's issue replaces its classes here.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/GachaQueries.h"
#include "common/services/GuildQueries.h"
#include "common/services/MarketQueries.h"
#include "common/services/NPCGroupQueries.h"
#include "common/services/PartyQueries.h"
#include "common/services/RestoreListQueries.h"
#include "common/services/ServerEventQueries.h"
#include "common/services/VillageQueries.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventMonsters.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "common/systems/cltQuestManager.h"
#include "common/systems/cltSkillMasterList.h"
#include "common/systems/cltSmallGroupManager.h"
#include "common/systems/cltVillageEvents.h"
#include "common/systems/cltStrManager.h"
#include "common/records/BasicRecords.h"

class cltCharManager;
class TextTableReader;
class cltVillageMark;

// Without arguments.
#define VARDUN_EMPTY_STAND_IN(name) \
    class name {                    \
    public:                         \
        name() = default;           \
    };
VARDUN_EMPTY_STAND_IN(cltGMInfoManager)
VARDUN_EMPTY_STAND_IN(cltTimedSlotTable)
VARDUN_EMPTY_STAND_IN(cltVoteTable)
VARDUN_EMPTY_STAND_IN(cltVoteRecordPool)
VARDUN_EMPTY_STAND_IN(cltBlackWarRecordTable)
VARDUN_EMPTY_STAND_IN(cltBlackWarUnitTable)
VARDUN_EMPTY_STAND_IN(cltPVPLeagueManager)
VARDUN_EMPTY_STAND_IN(cltServerRecordList)
VARDUN_EMPTY_STAND_IN(cltBlackWarInfo)
VARDUN_EMPTY_STAND_IN(cltGacha2Manager)
VARDUN_EMPTY_STAND_IN(cltCharServerTable)
VARDUN_EMPTY_STAND_IN(cltFishKindManager)
VARDUN_EMPTY_STAND_IN(cltMineItemManager)
VARDUN_EMPTY_STAND_IN(cltMineWorkList)
VARDUN_EMPTY_STAND_IN(cltMineInfo)
VARDUN_EMPTY_STAND_IN(cltEventCharTable)
VARDUN_EMPTY_STAND_IN(cltEventRankTable)
VARDUN_EMPTY_STAND_IN(cltVoteManager)
VARDUN_EMPTY_STAND_IN(cltServerRewardTables)
#undef VARDUN_EMPTY_STAND_IN

// Without arguments, naming the interface the manager will answer the layers below it through
// (until then the null object does).
#define VARDUN_ANSWERING_STAND_IN(name, interface) \
    class name {                                   \
    public:                                        \
        using ServiceInterface = interface;        \
        name() = default;                          \
        virtual ~name() = default;                 \
    };
VARDUN_ANSWERING_STAND_IN(cltGachaManager, cltGachaQueries)
VARDUN_ANSWERING_STAND_IN(cltRestoreListManager, cltRestoreListQueries)
#undef VARDUN_ANSWERING_STAND_IN

// The four-leaf product list of the game server: item uniques in the file's order, up to the first
// entry of 0 or less. The server loads it when built; a missing file leaves the list empty.
class cltFourLeafManager {
public:
    static constexpr const char* kFile = "ServerData/fourleafmanager.txt";
    static constexpr SI32 kMaxItems = 100;
    static constexpr SI32 kFirstItems = 10;
    cltFourLeafManager();
    // False when the table cannot be read; the list is empty then. A short row or a cell that is not
    // a number ends the list like an entry of 0.
    bool Load(const char* fileName);
    bool LoadBuffer(const void* bytes, size_t length);
    SI32 GetItemCount() const { return siItemCount; }
    // The unique of an entry; 0 outside the list.
    SI32 GetItemUnique(SI32 index) const { return index >= 0 && index < siItemCount ? siItem[index] : 0; }
    // The unique is among the list's first ten entries.
    bool IsFirstTenItem(SI32 unique) const;

private:
    bool Read(TextTableReader& table);
    SI32 siItem[kMaxItems] = {};
    SI32 siItemCount = 0;
};

// The server event as the client keeps it: the event's step and a copy of the rank record. It
// answers the layers below it through cltServerEventQueries once the server core completes it.
class cltServerEventManager {
public:
    using ServiceInterface = cltServerEventQueries;
    static constexpr SI32 kLastStep = 5;
    cltServerEventManager() = default;
    virtual ~cltServerEventManager() = default;
    // A step outside 0..5 is ignored.
    void SetState(SI32 step) {
        if (step >= 0 && step <= kLastStep) siState = step;
    }
    SI32 GetState() const { return siState; }
    void SetRankInfo(const cltServerEventRankInfo& info) { clRankInfo = info; }
    const cltServerEventRankInfo& GetRankInfo() const { return clRankInfo; }

private:
    SI32 siState = 0;
    cltServerEventRankInfo clRankInfo;
};

// The black-army war manager. It answers the layers below it through cltBlackWarQueries once it is
// built; what the client's frame asks of it directly reports itself not built and draws nothing.
class cltBlackWarManager {
public:
    using ServiceInterface = cltBlackWarQueries;
    virtual ~cltBlackWarManager() = default;
    // The war's event objects over the map at the map origin.
    virtual void DrawEvent(SI32 x, SI32 y) {
        (void)x;
        (void)y;
        NotBuilt("cltBlackWarManager::DrawEvent");
    }
    // The war's score display at the map origin.
    virtual void DrawDisplay(SI32 x, SI32 y) {
        (void)x;
        (void)y;
        NotBuilt("cltBlackWarManager::DrawDisplay");
    }
    // The black war event as the server last stated it (7307).
    bool bEventRunning = false;
    SI32 siEventState = 0;
    SI32 siEventTimeLeft = 0;  // milliseconds
    SI32 siEventValue = 0;     // the value shown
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
    using ServiceInterface = cltNPCGroupQueries;
    explicit cltNPCGroupManager(cltCharManager* chars) : pclCM(chars) {}
    virtual ~cltNPCGroupManager() = default;
    virtual bool IsServerForm() const = 0;
    const cltInstanceItem* GetInstanceItem(SI32) const { return nullptr; }
    // The kind's NPC-group list (the hunting grounds that list it), at most capacity entries; the
    // count.
    virtual SI32 GetNPCGroupList(SI32 kind, sNPCGroupEntry* out, SI32 capacity) const {
        (void)kind;
        (void)out;
        (void)capacity;
        NotBuilt("cltNPCGroupManager::GetNPCGroupList");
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

// The structure kinds not built yet: plain structure managers with plain units. Each kind takes
// (characters, program mode, structure kind, portrait file); the bank is given no mode.
class cltStructureKindManager : public cltStrManager {
public:
    cltStructureKindManager(SI32 kindConstant, cltCharManager* chars, SI32 programMode, SI32 rankType,
                            const char* portrait)
        : cltStrManager(kindConstant, chars, rankType, portrait), siProgramMode(programMode) {}
    SI32 siProgramMode;
};
class cltBankManager : public cltStructureKindManager {
public:
    cltBankManager(cltCharManager* chars, SI32 rankType, const char* portrait)
        : cltStructureKindManager(3, chars, 0, rankType, portrait) {}
};
#define VARDUN_STRUCTURE_STAND_IN(name, constant)                                                   \
    class name : public cltStructureKindManager {                                                   \
    public:                                                                                         \
        name(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)          \
            : cltStructureKindManager(constant, chars, programMode, rankType, portrait) {}          \
    };
VARDUN_STRUCTURE_STAND_IN(cltStockManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltHouseManager, 5)
VARDUN_STRUCTURE_STAND_IN(cltHuntManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltPostOfficeManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltHorseMarketManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltRealEstateMarketManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltSummonMarketManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltLandManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltSummonHeroMarketManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltMineManager, 4)
VARDUN_STRUCTURE_STAND_IN(cltNewMarketManager, 4)
#undef VARDUN_STRUCTURE_STAND_IN

// The city hall: the villages' step and their structure sites; it answers the records and the
// characters through cltVillageQueries. What its own Part holds is not built yet.
class cltCityHallManager : public cltStructureKindManager, public cltVillageQueries {
public:
    using ServiceInterface = cltVillageQueries;
    cltCityHallManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(10, chars, programMode, rankType, portrait) {}
    // The villages' per-frame step.
    virtual void Action();
    // The structure kind standing on a site of a village's map; 0 none.
    virtual SI32 GetStructureValue(SI32 village, SI32 slot);

    bool GetVillageLevel(SI32 village, SI32& villageLevel) override;
    bool GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) override;
    bool IsWorldWar() override;
    bool HasMine(SI32 mineNumber) override;
    SI32 GetGuardVillage() override;
    bool HasEventStatue(SI32 village, SI32 kind) override;
    bool GetRankNameText(SI32 postKind, char* buffer, SI32 size) override;
    bool GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) override;
    // The marks' images (the client's, loaded with country switch 56); none without.
    void SetVillageMarks(cltVillageMark* marks) { pclVillageMark = marks; }

    // ---- the client's copies the city-hall messages fill; each flag tells its dialogs to read
    // them again, and the dialogs clear it ----
    static constexpr SI32 kChiefKinds = 20;      // by structure rank type
    static constexpr SI32 kChiefVillages = 100;  // by village unique
    static constexpr SI32 kListEntries = 100;    // applicants and residents
    sPersonIdName clStrChief[kChiefKinds][kChiefVillages];
    bool bCityHallChiefChanged = false;
    bool bStrChiefChanged = false;
    bool bStockholderChanged = false;
    UI8 uiApplicants[kListEntries][32] = {};
    bool bApplicantsChanged = false;
    UI8 uiResidents[kListEntries][40] = {};
    bool bResidentsChanged = false;
    UI8 uiResident[40] = {};
    bool bResidentValid = false;
    bool bResidentChanged = false;
    SI32 siInfoValue[4][5] = {};
    char szInfoName[4][5][20] = {};
    bool bInfoChanged = false;
    bool bInfoNamesChanged = false;
    SI32 siGodValue[4] = {};  // 16, 32, 32 and 16 bits wide on the wire
    SI32 siCastleValue[4] = {};
    bool bGuardianChanged = false;
    SI32 siHallValue[4] = {};  // three 16-bit values and one 32-bit
    bool bHallValuesChanged = false;
    UI8 uiGeneralMeeting[3652] = {};
    bool bGeneralMeetingChanged = false;
    bool bChanged = false;  // the village tables behind the city-hall pages changed
    SI32 siWarDeclared[100] = {};  // by village unique: a war was declared on it
    SI16 siDeclareYear = 0;         // the latest declaration's date
    UI8 uiDeclareMonth = 0;
    UI8 uiDeclareDay = 0;
    SI32 siWarRefresh = 0;  // the city-hall window clears it after redrawing

private:
    cltVillageMark* pclVillageMark = nullptr;
};
// The market; it answers the items through cltMarketQueries once it is built.
class cltMarketManager : public cltStructureKindManager {
public:
    using ServiceInterface = cltMarketQueries;
    cltMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
};
// The party hall: its feast effects.
class cltFeastManager : public cltStructureKindManager {
public:
    cltFeastManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    bool bPageRefresh[2] = {};  // the party-hall pages' flags: set by new information, cleared by the pages
    virtual void StepEffects() { NotBuilt("cltFeastManager::StepEffects"); }
    virtual void DrawEffects() { NotBuilt("cltFeastManager::DrawEffects"); }
};
// The guilds, with the matches and arenas. It answers the layers below it through cltGuildQueries
// once it is built; what the client's frame asks of it directly reports itself not built.
class cltGuildManager : public cltStructureKindManager {
public:
    using ServiceInterface = cltGuildQueries;
    cltGuildManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    // The player's own guild as the server last sent it (a guild record).
    UI8 uiMyGuild[2440] = {};
    // The guild war as the client shows it: phase 1 fighting, 2 won, 3 lost, 4 drawn.
    bool bWarActive = false;
    char szWarOwn[13] = {};
    char szWarEnemy[13] = {};
    SI16 siWarValueA = 0;
    UI16 uiWarValueB = 0;
    SI32 siWarOwnScore = 0;
    SI32 siWarEnemyScore = 0;
    SI32 siWarPhase = 0;
    UI32 uiWarPhaseTime = 0;
    UI32 uiWarEndTime = 0;
    // The guild war's display at the map origin.
    virtual void DrawWarDisplay(SI32 x, SI32 y) {
        (void)x;
        (void)y;
        NotBuilt("cltGuildManager::DrawWarDisplay");
    }
};
