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
#include "common/items/MarketQueries.h"
#include "common/services/GuildQueries.h"
#include "common/services/PartyQueries.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltDailyQuestBoards.h"
#include "common/systems/cltEventMonsters.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltFishKindManager.h"
#include "common/systems/cltGMInfoManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMineItemManager.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "common/systems/cltNPCGroupManager.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltPostOfficeManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "common/systems/cltQuestManager.h"
#include "common/systems/cltRentalManagers.h"
#include "common/systems/cltServerEventManager.h"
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
VARDUN_EMPTY_STAND_IN(cltServerRecordList)
VARDUN_EMPTY_STAND_IN(cltMineInfo)
VARDUN_EMPTY_STAND_IN(cltEventCharTable)
VARDUN_EMPTY_STAND_IN(cltEventRankTable)
#undef VARDUN_EMPTY_STAND_IN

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
