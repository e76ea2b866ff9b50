#pragma once
// Farm land and the mine: village structures whose 50 places are rented out. The chief offers a
// contract, persons apply, the chief takes an applicant into a place, and the renter pays once a game
// month on the contract's day until the term ends. The land also tells the rent to the server's money
// counter and warns its renters of a contract's coming end; the mine does neither.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"  // sDayChange
#include "common/systems/cltHouseManager.h"     // cltRentApplyer
#include "common/systems/cltLetterUnit.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"

// The places and applicants of a rental structure as the client's dialogs show them.
struct cltRentUnits {
    static constexpr SI32 kUnits = 50;
    cltRentApplyer clUnit[kUnits];
    cltRentApplyer clApplicant[kUnits];
    bool bUnitsChanged[2] = {};  // the list and the information page
    bool bApplicantsChanged = false;
    // The rental window's choices: the list's place, the chief's place and applicant (-1: none).
    SI32 siSelectedUnit = -1;
    SI32 siChiefSelectedUnit = -1;
    SI32 siChiefSelectedApplicant = -1;
};


class cltRentalUnit : public cltStrUnit {
public:
    static constexpr SI32 kPlaces = 50;
    explicit cltRentalUnit(SI32 village);

    cltRentalPart* Rental() { return &clStrInfo.uiKindPart.clRental; }
    SI32 SetContract(const cltRentContract* contract);
    // Rent and term equal the offered contract's.
    bool IsSameContract(const cltRentContract* contract);
    SI32 AddApplicant(const sPersonIdName* person, const cltRentContract* contract);
    SI32 DeleteApplicant(SI32 personId);
    bool IsHouseEmpty(SI32 place);
    SI32 SetHouseOwner(SI32 place, const sPersonIdName* person, const cltRentContract* contract);
    bool IsRenter(SI32 personId);
    bool IsRenterAt(SI32 personId, SI32 place);
    cltRentApplyer* FindApplicant(SI32 personId);
    void ClearApplicants();
    // Empties the 50 places (the structure was torn down).
    void Clear();

    cltRentApplyer clPlace[kPlaces];
    cltRentApplyer clApplicant[kPlaces];
};
class cltLandUnit : public cltRentalUnit {
public:
    using cltRentalUnit::cltRentalUnit;
};
class cltMineUnit : public cltRentalUnit {
public:
    using cltRentalUnit::cltRentalUnit;
};

// What tells the land from the mine.
struct sRentalKind {
    SI32 siExplainText;
    UI16 uiRequest[3];  // the renters, the contracts, the applicants
    UI16 uiPayRent;
    UI16 uiContractEnd;
    bool bLand;  // reports the rent and warns of the end
};

class cltRentalManager : public cltStrManager {
public:
    static constexpr SI32 kPlaces = cltRentalUnit::kPlaces;
    static constexpr SI32 kWarnDays = 90;
    static constexpr SI32 kRentMoneyKind = 1;
    cltRentalManager(const sRentalKind& kind, cltCharManager* chars, SI32 programMode, SI32 rankType,
                     const char* portrait);
    void SetMainExplain(void* window) override;

    // The chief page's requests through the player's own character (a 32-bit 0 each).
    void RequestRenters();
    void RequestContracts();
    void RequestApplicants();

    cltRentalUnit* GetRentalUnit(SI32 village);
    bool IsRenter(SI32 village, SI32 personId);
    // The entry reset: person id 0, "NOPERSONNAME", no contract.
    static void ResetEntry(cltRentApplyer* entry);
    void MonthlyStep(const sDayChange* day);

    SI32 siProgramMode;
    cltRentUnits clRent;  // the client's lists

protected:
    std::unique_ptr<cltStrUnit> NewUnit(SI32 village) override;

private:
    sRentalKind clKind;
};

class cltLandManager : public cltRentalManager {
public:
    cltLandManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
};
class cltMineManager : public cltRentalManager {
public:
    cltMineManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
};
