/*
 * Helpers for reaching a city hall's record, reading and writing a unit's fee bytes, and passing
 * money changes to the database. AddInOutMoney enters an amount in a city hall's own list and then
 * sends the same values to be saved, so list and database agree. SendUseStrMoney only sends a
 * request; it changes no balance here.
 */
#include "server/dbhandlers/StructureDBShared.h"

#include <cstring>

#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrInfo.h"
#include "server/core/ServerApi.h"

cltCityHallPart* CityHallPart(cltStrUnit* unit) {
    auto* hall = dynamic_cast<cltCityHallUnit*>(unit);
    return hall ? &hall->Record() : nullptr;
}

cltStrUnit* CityHallUnit(cltServer* server, SI32 village) { return server->ReturnZeroStub2(village, RANKTYPE_CITYHALL); }

cltFee UnitFee(const cltStrInfo& unit) {
    // The copy below reads sizeof(cltFee) bytes, so a fee record that outgrew the kind part would
    // stop the build here.
    static_assert(sizeof(cltFee) <= sizeof unit.uiKindPart);
    cltFee fee;
    std::memcpy(&fee, unit.uiKindPart.uiBytes, sizeof fee);
    return fee;
}

void SetUnitFee(cltStrInfo& unit, const cltFee& fee) {
    cltFee copy;
    copy.Copy(&fee);
    std::memcpy(unit.uiKindPart.uiBytes, &copy, sizeof copy);
}

void AddInOutMoney(cltServer* server, SI32 village, cltStrUnit* unit, SI32 counterpart, SI32 reason, SI64 amount,
                   SI64 moneyAfter) {
    // A null unit or one that is not a city hall skips the list; the entry is still saved below.
    if (cltCityHallPart* hall = CityHallPart(unit)) GetAccountBook(hall)->Add(counterpart, reason, &server->clDate, amount, moneyAfter);
    sDBRequest_InOutMoney save;
    cltMoney money;
    money.Set(amount);
    cltMoney after;
    after.Set(moneyAfter);
    const SI32 date = static_cast<SI32>(server->clDate.GetWord());
    save.Init(village, counterpart, reason, &date, &money, &after);
    server->SendDBMsg(0, &save, sizeof save);
}

void SendUseStrMoney(cltServer* server, SI32 kind, SI32 village, SI32 rankType, SI64 amount) {
    sDBRequest_UseStrMoney spend;
    spend.siFour = kind;
    spend.siVillage = village;
    spend.siStrKind = rankType;
    spend.siAmount = amount;
    server->SendDBMsg(0, &spend, sizeof spend);
}

void SetPersonBank(cltCharServer& c, SI64 money) {
    if (!c.GetPersonInfo()) return;
    c.GetPersonInfo()->clBankMoney.Set(money);
    c.SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
}
