/*
 * Writes a bank account as one tagged record, passes a village bank's fee work to the fee record
 * held in its unit, and gives the manager its kind and explanation text.
 */
#include "common/systems/cltBankManager.h"

#include "NLib/NTextMgr.h"
#include "NLib/TagWriter.h"

namespace {
constexpr SI32 kBankKindConstant = 3;
}

bool cltBankAccount::Dump(TagWriter& writer) const {
    return writer.OpenTag("BankAccount") && writer.AddInt64("money", siMoney) &&
           writer.AddInt("village", siVillageUnique) && writer.AddInt("number", siAccountNumber) &&
           writer.CloseTag("BankAccount");
}

SI32 cltBankUnit::SetFee(const cltFee* fee) {
    Bank()->clFee.Copy(fee);
    return 1;
}

SI64 cltBankUnit::CalcFee(SI64 amount) { return Bank()->clFee.CalcFee(amount, 1000); }

cltBankManager::cltBankManager(cltCharManager* chars, SI32 rankType, const char* portrait)
    : cltStrManager(kBankKindConstant, chars, rankType, portrait) {}

void cltBankManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(1452)); }

// The checked cast gives null for a null unit or one of another type.
cltBankUnit* cltBankManager::GetBankUnit(SI32 village) { return dynamic_cast<cltBankUnit*>(GetUnit(village)); }
