#pragma once
// Stand-ins for the managers of subsystems not built yet (game systems, combat, the server core):
// empty classes that keep the arguments the create step gives them, so that the main object owns,
// orders and frees them as it will own the real ones. Each owner's issue replaces its classes here.
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/GachaQueries.h"
#include "common/services/GuildQueries.h"
#include "common/services/MarketQueries.h"
#include "common/services/PartyQueries.h"
#include "common/services/RestoreListQueries.h"
#include "common/services/ServerEventQueries.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventMonsters.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltFishKindManager.h"
#include "common/systems/cltGMInfoManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltNPCGroupManager.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "common/systems/cltQuestManager.h"
#include "common/systems/cltSkillMasterList.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltSmallGroupManager.h"
#include "common/systems/cltVillageEvents.h"
#include "common/systems/cltVoteManager.h"
#include "common/systems/cltStrManager.h"
#include "common/records/BasicRecords.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/items/cltItemManager.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltItem.h"
#include "common/services/ClientCore.h"

class cltCharManager;
class TextTableReader;

// Without arguments.
#define VARDUN_EMPTY_STAND_IN(name) \
    class name {                    \
    public:                         \
        name() = default;           \
    };
VARDUN_EMPTY_STAND_IN(cltTimedSlotTable)
VARDUN_EMPTY_STAND_IN(cltVoteTable)
VARDUN_EMPTY_STAND_IN(cltVoteRecordPool)
VARDUN_EMPTY_STAND_IN(cltBlackWarRecordTable)
VARDUN_EMPTY_STAND_IN(cltBlackWarUnitTable)
VARDUN_EMPTY_STAND_IN(cltServerRecordList)
VARDUN_EMPTY_STAND_IN(cltBlackWarInfo)
VARDUN_EMPTY_STAND_IN(cltGacha2Manager)
VARDUN_EMPTY_STAND_IN(cltCharServerTable)
VARDUN_EMPTY_STAND_IN(cltMineItemManager)
VARDUN_EMPTY_STAND_IN(cltMineWorkList)
VARDUN_EMPTY_STAND_IN(cltMineInfo)
VARDUN_EMPTY_STAND_IN(cltEventCharTable)
VARDUN_EMPTY_STAND_IN(cltEventRankTable)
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

    // The game server's side until the server core completes it: the quest kills of the event's
    // monsters (marks 4 and 5) and the points persons scored on its maps, the last kMaxRecords kept.
    static constexpr size_t kMaxRecords = 1000;
    struct sQuestKill {
        UI8 uiMark;
        SI32 siAmount, siDeadId, siScorerId;
    };
    struct sPointRecord {
        SI32 siPersonId;
        SI64 siPoints;
    };
    void CountQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId) {
        if (mark == 4) siQuestKills[0] += amount;
        if (mark == 5) siQuestKills[1] += amount;
        Keep(clQuestKills, sQuestKill{mark, amount, deadId, scorerId});
    }
    SI32 GetQuestKills(UI8 mark) const { return mark == 4 ? siQuestKills[0] : mark == 5 ? siQuestKills[1] : 0; }
    const std::vector<sQuestKill>& GetQuestKillRecords() const { return clQuestKills; }
    void RecordPoints(SI32 personId, SI64 points) { Keep(clPointRecords, sPointRecord{personId, points}); }
    const std::vector<sPointRecord>& GetPointRecords() const { return clPointRecords; }

private:
    template <class T>
    static void Keep(std::vector<T>& list, const T& entry) {
        if (list.size() >= kMaxRecords) list.erase(list.begin());
        list.push_back(entry);
    }
    SI32 siState = 0;
    cltServerEventRankInfo clRankInfo;
    SI32 siQuestKills[2] = {};
    std::vector<sQuestKill> clQuestKills;
    std::vector<sPointRecord> clPointRecords;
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
    // The black-army war as the server last stated it (7302): states 1 to 3 are the war's.
    void SetState(SI32 state) { siArmyState = state; }
    SI32 siArmyState = 0;
    bool bArmyRunning = false;
    SI32 siArmyTimeLeft = 0;  // milliseconds
    SI32 siArmyValue = 0;
    // The black war event as the server last stated it (7307).
    bool bEventRunning = false;
    SI32 siEventState = 0;
    SI32 siEventTimeLeft = 0;  // milliseconds
    SI32 siEventValue = 0;     // the value shown
};

// The structure kinds not built yet: plain structure managers with plain units. Each kind takes
// (characters, program mode, structure kind, portrait file).
class cltStructureKindManager : public cltStrManager {
public:
    cltStructureKindManager(SI32 kindConstant, cltCharManager* chars, SI32 programMode, SI32 rankType,
                            const char* portrait)
        : cltStrManager(kindConstant, chars, rankType, portrait), siProgramMode(programMode) {}
    SI32 siProgramMode;
};
#define VARDUN_STRUCTURE_STAND_IN(name, constant)                                                   \
    class name : public cltStructureKindManager {                                                   \
    public:                                                                                         \
        name(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)          \
            : cltStructureKindManager(constant, chars, programMode, rankType, portrait) {}          \
    };
#undef VARDUN_STRUCTURE_STAND_IN
// ---- The structure kinds whose messages the client keeps: the stock exchange, the houses, the
// hunting grounds, the post office, the horse, real-estate and summon markets, land and mines. Each
// holds the server's last lists for its windows, with the flags that tell the windows to read
// them again (the windows clear them). ----

// A person's rent application or rented unit: the person and the contract.
struct cltRentApplyer {
    sPersonIdName clPerson;
    cltRentContract clContract;

    void Set(const sPersonIdName* person, const cltRentContract* contract) {
        clPerson.Set(person);
        clContract.Copy(contract);
    }
    void Reset() {
        clPerson.Set(0, "NOPERSONNAME");
        clContract.Clear();
    }
    void Copy(const cltRentApplyer* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
};
static_assert(sizeof(cltRentApplyer) == 40 && offsetof(cltRentApplyer, clContract) == 24);
static_assert(std::is_trivially_copyable_v<cltRentApplyer>);

// The units of a rental structure (land, mine) and its applicants.
struct cltRentUnits {
    static constexpr SI32 kUnits = 50;
    cltRentApplyer clUnit[kUnits];
    cltRentApplyer clApplicant[kUnits];
    bool bUnitsChanged[2] = {};  // the list and the information page
    bool bApplicantsChanged = false;
};

class cltRealEstateMarketManager : public cltStructureKindManager {
public:
    cltRealEstateMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    static constexpr SI32 kMyOrders = 10;
    static constexpr SI32 kListOrders = 100;
    // An order: seven words (the key first; the slot is free while the second is 0) and padding.
    struct sOrder {
        SI32 siValue[7];
        UI8 uiPad[4];
    };
    // Into the first free slot; false when all ten are taken.
    bool AddOrder(const sOrder& order) {
        for (sOrder& slot : clMyOrder)
            if (slot.siValue[1] == 0) {
                slot = order;
                return true;
            }
        return false;
    }
    // Empties the first slot with the key.
    void DelOrder(SI32 key) {
        for (sOrder& slot : clMyOrder)
            if (slot.siValue[0] == key) {
                slot = sOrder{};
                return;
            }
    }
    sOrder clMyOrder[kMyOrders] = {};
    sOrder clList[kListOrders] = {};
    SI32 siListCount = 0;
    SI32 siSummary[11] = {};  // five values, then six
    bool bChanged = false;
    bool bSummaryChanged = false;
};
static_assert(sizeof(cltRealEstateMarketManager::sOrder) == 32);

// A rented house's storage: 30 items, 5 horses with their flags and one flag.
struct cltHouseStorage {
    static constexpr SI32 kItems = 30;
    static constexpr SI32 kHorses = 5;
    cltItem clItem[kItems];
    cltHorse clHorse[kHorses];
    UI8 uiHorseFlag[kHorses];
    UI8 uiFlag;
    void Set(const cltHouseStorage* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
};
static_assert(offsetof(cltHouseStorage, clHorse) == 2520 && offsetof(cltHouseStorage, uiHorseFlag) == 3020 &&
              offsetof(cltHouseStorage, uiFlag) == 3025 && std::is_trivially_copyable_v<cltHouseStorage>);
constexpr UI32 kHouseStorageWireSize = 3026;

class cltHouseManager : public cltStructureKindManager {
public:
    cltHouseManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(5, chars, programMode, rankType, portrait) {}
    static constexpr SI32 kHouses = 100;
    static constexpr SI32 kApplicants = 50;
    struct sHouse {
        sPersonIdName clOwner;
        cltRentContract clContract;
        cltHouseStorage clStorage;
    };
    // The current village is the open structure's (siOpenVillage).
    sHouse clHouse[kHouses];
    cltRentApplyer clApplicant[kApplicants];
    bool bHousesChanged[2] = {};
    bool bApplicantsChanged = false;
};

class cltLandManager : public cltStructureKindManager {
public:
    cltLandManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    cltRentUnits clRent;
};
class cltMineManager : public cltStructureKindManager {
public:
    cltMineManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    cltRentUnits clRent;
};

class cltHuntManager : public cltStructureKindManager {
public:
    cltHuntManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    static constexpr SI32 kMonsters = 10;  // the monster-stocking entries a hunting ground holds
    static constexpr SI32 kItems = 10;     // the second table's entries
    // Sets the refresh flag once the list is loaded.
    void Refresh() {
        if (bListLoaded) bChanged = true;
    }
    SI16 siMonster[kMonsters][3] = {};  // kind, count, level
    SI16 siItem[kItems][2] = {};
    SI32 siValue = 0;
    bool bListLoaded = false;
    bool bChanged = false;
};

// The post office's receive box while its dialog is open: up to 30 parcels of items, letters and
// money, keyed by kind and id; and the list of sent records.
class cltPostOfficeManager : public cltStructureKindManager {
public:
    cltPostOfficeManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    static constexpr SI32 kDialog = 173;
    static constexpr SI32 kEntries = 30;
    static constexpr SI32 kSendRecords = 100;
    static constexpr UI32 kItemParcelSize = 116;
    static constexpr UI32 kLetterParcelSize = 160;
    static constexpr UI32 kMoneyParcelSize = 48;
    static constexpr UI32 kSendRecordSize = 56;
    struct sEntry {
        SI32 siDate;
        char szSender[20];
        char szText[210];
        UI8 uiPad[2];
        SI32 siKey;  // kind x 65,536 + the parcel id's low 16 bits; 0 free
    };

    // A parcel of 116 (item), 160 (letter) or 48 (money) bytes; false when it was not listed.
    bool AddItemParcel(const UI8* record) { return Add(1, record); }
    bool AddLetterParcel(const UI8* record) { return Add(2, record); }
    bool AddMoneyParcel(const UI8* record) { return Add(3, record); }
    // Empties the received list and the records after it.
    void ClearBox() {
        for (SI32 i = 0; i < kEntries; ++i) clEntry[i] = sEntry{};
        std::memset(uiItemParcel, 0, sizeof uiItemParcel);
        std::memset(uiSendRecord, 0, sizeof uiSendRecord);
        siSendCount = 0;
        bBoxChanged = bSendChanged = true;
    }
    // Once a received list has come, empties the first entry with the key.
    void RemoveEntry(SI32 key) {
        if (!bReceived[0] && !bReceived[1] && !bReceived[2]) return;
        for (SI32 i = 0; i < kEntries; ++i) {
            if (clEntry[i].siKey != key) continue;
            clEntry[i] = sEntry{};
            std::memset(uiItemParcel[i], 0, kItemParcelSize);
            bBoxChanged = true;
            return;
        }
    }

    sEntry clEntry[kEntries] = {};
    UI8 uiItemParcel[kEntries][kItemParcelSize] = {};
    bool bReceived[3] = {};  // items, letters, money orders
    bool bBoxChanged = false;
    UI8 uiSendRecord[kSendRecords][kSendRecordSize] = {};
    SI32 siSendCount = 0;
    bool bSendChanged = false;

private:
    bool Add(SI32 kind, const UI8* record) {
        if (!record || !MainService<cltClientCore>().HasDialog(kDialog)) return false;
        for (SI32 i = 0; i < kEntries; ++i) {
            sEntry& e = clEntry[i];
            if (e.siKey != 0) continue;
            e = sEntry{};
            SI32 id;
            std::memcpy(&id, record, sizeof id);
            std::memcpy(e.szSender, record + 8, sizeof e.szSender - 1);
            if (kind == 1) {
                std::memcpy(&e.siDate, record + 112, sizeof e.siDate);
                std::memcpy(uiItemParcel[i], record, kItemParcelSize);
                cltItem item;
                std::memcpy(static_cast<void*>(&item), record + 28, sizeof item);
                char name[128] = {};
                item.GetFullName(MainManager<cltItemManager>(), name, sizeof name);
                FormatDataText(e.szText, sizeof e.szText, GetTxtFromMgr(1723),
                               {static_cast<const char*>(name), static_cast<SI32>(item.siItemNum)});
            } else if (kind == 2) {
                std::memcpy(&e.siDate, record + 156, sizeof e.siDate);
                char letter[129] = {};
                std::memcpy(letter, record + 28, 128);
                FormatDataText(e.szText, sizeof e.szText, GetTxtFromMgr(1724),
                               {static_cast<const char*>(letter), GetTxtFromMgr(5382)});
            } else {
                std::memcpy(&e.siDate, record + 40, sizeof e.siDate);
                SI64 amount;
                std::memcpy(&amount, record + 32, sizeof amount);
                char money[64];
                FormatNumberWithCommas(amount, money, sizeof money);
                FillTextTemplate(e.szText, sizeof e.szText, GetTxtFromMgr(1739), "money", money);
            }
            e.siKey = kind * 0x10000 + (id & 0xFFFF);
            bBoxChanged = true;
            return true;
        }
        return false;
    }
};
static_assert(sizeof(cltPostOfficeManager::sEntry) == 240 && offsetof(cltPostOfficeManager::sEntry, siKey) == 236);

// The horse market: the player's own order and the list.
class cltHorseMarketManager : public cltStructureKindManager {
public:
    cltHorseMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    static constexpr SI32 kListOrders = 80;
    struct sOrder {
        SI32 siValue[5];
        cltHorse clHorse;
    };
    sOrder clMyOrder = {};
    sOrder clList[kListOrders] = {};
    SI32 siListCount = 0;
    bool bChanged = false;
};
static_assert(sizeof(cltHorseMarketManager::sOrder) == 120);

// The summon and summon-hero markets: three own orders and the list of 60.
class cltSummonOrders {
public:
    static constexpr SI32 kMyOrders = 3;
    static constexpr SI32 kListOrders = 60;
    static constexpr UI32 kOrderSize = 120;
    static SI32 KeyOf(const UI8* order) {
        SI32 key;
        std::memcpy(&key, order, sizeof key);
        return key;
    }
    // Into the first free own order (key 0); false when all three are taken.
    bool AddOrder(const UI8* order) {
        for (auto& own : uiMyOrder)
            if (KeyOf(own) == 0) {
                std::memcpy(own, order, kOrderSize);
                return true;
            }
        return false;
    }
    // Empties the first own order with the key.
    void DelOrder(SI32 key) {
        for (auto& own : uiMyOrder)
            if (KeyOf(own) == key) {
                std::memset(own, 0, kOrderSize);
                return;
            }
    }
    UI8 uiMyOrder[kMyOrders][kOrderSize] = {};
    UI8 uiList[kListOrders][kOrderSize] = {};
    SI32 siListCount = 0;
    SI32 siValue = 0;
    SI32 siPage = 0;
    bool bMyOrdersChanged = false;
    bool bListChanged = false;
};
class cltSummonMarketManager : public cltStructureKindManager, public cltSummonOrders {
public:
    cltSummonMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
};
class cltSummonHeroMarketManager : public cltStructureKindManager, public cltSummonOrders {
public:
    cltSummonHeroMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
};

// The party hall: its feast effects.
class cltFeastManager : public cltStructureKindManager {
public:
    cltFeastManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
        : cltStructureKindManager(4, chars, programMode, rankType, portrait) {}
    bool bPageRefresh[2] = {};  // the party-hall pages' flags: set by new information, cleared by the pages
    // ---- the halls' reservations and decorations as the server sends them ----
    static constexpr SI32 kHalls = 5;
    static constexpr SI32 kReservations = 24;
    static constexpr UI32 kReservationSize = 360;
    static constexpr SI32 kDecorations = 10;
    // The reservation of the hall (0..4) with the key; -1 when none.
    SI32 FindReservation(SI32 hall, SI32 key) const {
        if (hall < 0 || hall >= kHalls) return -1;
        for (SI32 i = 0; i < kReservations; ++i) {
            SI32 held;
            std::memcpy(&held, uiReservation[hall][i], sizeof held);
            if (held == key) return i;
        }
        return -1;
    }
    UI8 uiReservation[kHalls][kReservations][kReservationSize] = {};
    SI16 siDecoration[kDecorations][2] = {};  // kind, count
    // The feast effects as the server last set them: a kind 0..10 with two values, -1 stopped.
    void ClearEffects() { siEffectKind = -1; }
    void StartEffect(SI32 kind, SI16 first, SI16 second) {
        siEffectKind = kind;
        siEffectValue[0] = first;
        siEffectValue[1] = second;
    }
    SI32 siEffectKind = -1;
    SI16 siEffectValue[2] = {};
    virtual void StepEffects() { NotBuilt("cltFeastManager::StepEffects"); }
    virtual void DrawEffects() { NotBuilt("cltFeastManager::DrawEffects"); }
};
