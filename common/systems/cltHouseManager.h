#pragma once
// The houses of every village: 100 rented houses with their storage and stable, and 50 applicants
// per village. The server's unit holds them; the client holds the open village's tables as the
// server last sent them. The server's house step feeds the stabled horses from the storage, asks for
// the monthly rent, ends expired contracts and warns tenants of a contract's coming end.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltItem.h"
#include "common/systems/cltCityHallManager.h"  // sDayChange
#include "common/systems/cltLetterUnit.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"

class cltItemManager;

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

// The day of the month a contract's rent falls due: its start day, 0 counting as 1 and days above 30
// as 30.
SI32 GetRentDay(const cltRentContract& contract);

// A rented house's storage: 30 items, 5 horses with their stall flags (1: the stall can be used) and
// one flag.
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
    // Every item slot, horse and stall flag emptied.
    void Clear();
    // The first slot holding the item with at least the number; -1 when none.
    SI32 FindItemWithCount(SI32 itemUnique, SI32 number) const;
    // The first usable stall without a horse; -1 when none.
    SI32 FindFreeStall() const;
    // The stall 0..4 is usable and holds a horse.
    bool HasHorse(SI32 stall) const;
};
static_assert(offsetof(cltHouseStorage, clHorse) == 2520 && offsetof(cltHouseStorage, uiHorseFlag) == 3020 &&
              offsetof(cltHouseStorage, uiFlag) == 3025 && std::is_trivially_copyable_v<cltHouseStorage>);
constexpr UI32 kHouseStorageWireSize = 3026;

// One house: the tenant (person id 0: vacant), the contract and the storage.
struct cltHouseRecord {
    sPersonIdName clOwner;
    cltRentContract clContract;
    cltHouseStorage clStorage;
};
static_assert(sizeof(cltHouseRecord) == 3072 && offsetof(cltHouseRecord, clStorage) == 40);
static_assert(std::is_trivially_copyable_v<cltHouseRecord>);

// The house's part of the structure information: the contract the structure offers and a value.

class cltHouseUnit : public cltStrUnit {
public:
    static constexpr SI32 kHouses = 100;
    static constexpr SI32 kApplicants = 50;
    explicit cltHouseUnit(SI32 village);

    cltHousePart* House() { return &clStrInfo.uiKindPart.clHouse; }
    SI32 SetContract(const cltRentContract* contract);
    bool IsSameContract(const cltRentContract* contract);
    // Indexes outside 0..99 (houses) or 0..49 (applicants) answer null, false or 0.
    cltHouseRecord* GetHouse(SI32 index);
    cltRentApplyer* GetApplicant(SI32 index);
    cltItem* GetStoredItems(SI32 index);
    bool SetHouseRecord(SI32 index, const cltHouseRecord* record);
    bool SetHouseOwner(SI32 index, const sPersonIdName* person, const cltRentContract* contract);
    bool IsHouseEmpty(SI32 index);
    bool IsHouseOwner(SI32 personId, SI32 index);
    // The first free entry (person id 0); 0 when all 50 are used.
    SI32 AddApplicant(const sPersonIdName* person, const cltRentContract* contract);
    bool SetApplicant(SI32 index, const sPersonIdName* person, const cltRentContract* contract);
    cltRentApplyer* FindApplicant(SI32 personId);
    SI32 DeleteApplicant(SI32 personId);
    void ClearApplicants();
    // A stackable item goes onto a slot of the same item while the sum stays within 10,000, else into
    // the first empty slot; false when neither is found.
    bool FindStorageSlot(SI32 index, const cltItemManager* items, const cltItem* item, SI32* slot);
    bool SetStoredItem(SI32 index, SI32 slot, const cltItem* item);
    cltItem* GetStoredItem(SI32 index, SI32 slot);
    // Vacant, no contract, empty storage.
    void ClearHouse(SI32 index);

    cltHouseRecord clHouse[kHouses];
    cltRentApplyer clApplicant[kApplicants];
};

class cltHouseManager : public cltStrManager {
public:
    static constexpr SI32 kHouses = cltHouseUnit::kHouses;
    static constexpr SI32 kApplicants = cltHouseUnit::kApplicants;
    static constexpr UI32 kFeedInterval = 30000;
    static constexpr SI32 kWarnDays = 90;
    using sHouse = cltHouseRecord;

    cltHouseManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);

    void ServerRtnValOperate() override;
    void SetMainExplain(void* window) override;

    // The client's requests for the open village: 1501 (the houses), 1503 and 1505.
    void RequestList();
    void RequestSecond();
    void RequestThird();

    cltHouseUnit* GetHouseUnit(SI32 village);
    // The forwarders by village 1..99; null, false or 0 for a village without a unit.
    cltHouseRecord* GetHouse(SI32 village, SI32 index);
    cltRentApplyer* GetApplicant(SI32 village, SI32 index);
    SI32 AddApplicant(SI32 village, const sPersonIdName* person, const cltRentContract* contract);
    SI32 DeleteApplicant(SI32 village, SI32 personId);
    bool IsHouseOwner(SI32 village, SI32 personId, SI32 index);
    void ClearHouse(SI32 village, SI32 index);

    // The server's house step (Algorithms of the rentals): every 30,000 ms the stabled horses, and on
    // a new day the rents, ends and warnings.
    void ServerStep(const sDayChange* day, UI32 clock);

    SI32 siProgramMode;
    // ---- the open village's tables as the server last sent them (the client) ----
    sHouse clHouse[kHouses];
    cltRentApplyer clApplicant[kApplicants];
    bool bHousesChanged[2] = {};
    bool bApplicantsChanged = false;
    // The rental window's choices: the player's house, the chief's house and applicant (-1: none).
    SI32 siSelectedHouse = -1;
    SI32 siChiefSelectedHouse = -1;
    SI32 siChiefSelectedApplicant = -1;


protected:
    std::unique_ptr<cltStrUnit> NewUnit(SI32 village) override { return std::make_unique<cltHouseUnit>(village); }
    // The id of the online character of a name; 0 when the person is not online.
    virtual SI32 FindOnlineChar(const char* name);
    // The character's check of a stabled horse: 1 when the horse changed and must be stored.
    virtual SI32 CheckHorse(SI32 charId, cltHorse* horse);

private:
    void FeedHorses();
    void FeedHorse(cltHouseUnit& unit, SI32 index, SI32 stall, SI32 charId);
    void SendRequest(UI16 type);
    UI32 uiFeedClock = 0;
};
