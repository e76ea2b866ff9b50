#pragma once
// The bank of every village: its fee rate and two money values, and the fee a bank operation costs.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"

class TagWriter;


// A person's money kept at a bank.
struct cltBankAccount {
    SI64 siMoney;
    SI32 siVillageUnique;
    SI32 siAccountNumber;

    bool Dump(TagWriter& writer) const;
};
static_assert(sizeof(cltBankAccount) == 16 && offsetof(cltBankAccount, siVillageUnique) == 8);
static_assert(std::is_trivially_copyable_v<cltBankAccount>);

class cltBankUnit : public cltStrUnit {
public:
    explicit cltBankUnit(SI32 village) : cltStrUnit(village) {}
    cltBankPart* Bank() { return &clStrInfo.uiKindPart.clBank; }
    // Copies the fee record; a rate of 0 or less holds 1.
    SI32 SetFee(const cltFee* fee);
    // Per mille of the amount; a rate below 10 is first raised to 10 and kept.
    SI64 CalcFee(SI64 amount);

    void* pUnused = nullptr;
};

class cltBankManager : public cltStrManager {
public:
    cltBankManager(cltCharManager* chars, SI32 rankType, const char* portrait);
    void SetMainExplain(void* window) override;
    cltBankUnit* GetBankUnit(SI32 village);

    SI32 siProgramMode = 0;  // the bank is given no mode

protected:
    std::unique_ptr<cltStrUnit> NewUnit(SI32 village) override { return std::make_unique<cltBankUnit>(village); }
};
