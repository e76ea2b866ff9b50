/*
 * Sends structure information and rent letters, and changes a person's rented-unit list together
 * with its pending update. The two list functions change the record first and raise the RealEstate
 * switch second, and do neither for a character without person information.
 */
#include "server/dbhandlers/RentalDBShared.h"

#include <algorithm>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStrInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {
}

void SendStrInfo(cltCharServer& c, const cltStrInfo& info) {
    // The smaller size wins, so a kind whose wire length exceeds the struct cannot make the send
    // read past info.
    const size_t size = std::min<size_t>(StrInfoWireSize(info.siStrType), sizeof info);
    SendToOwnClient(c, GAMEMSG_RESPONSE_STRINFO, &info, size);
}

void AddRentedUnit(cltCharServer& c, SI32 kind, SI32 village, SI32 index, const cltRentContract& contract) {
    if (!c.GetPersonInfo()) return;
    c.GetPersonInfo()->clRentHouse.Set(kind, village, index, &contract);
    c.SetUpdateSwitch(eUpdateKind::RealEstate, 1, 0);
}

void RemoveRentedUnit(cltCharServer& c, SI32 kind, SI32 village, SI32 index) {
    if (!c.GetPersonInfo()) return;
    c.GetPersonInfo()->clRentHouse.Remove(kind, village, index);
    c.SetUpdateSwitch(eUpdateKind::RealEstate, 1, 0);
}

void SendRentDueLetter(cltServer* server, UI16 kind, const sDBResponse_PayRent& answer) {
    sLetterRentDue letter(kind);
    letter.siVillage = answer.siVillage;
    letter.siHouseIndex = answer.siHouseIndex;
    letter.siRent = answer.siRent;
    letter.siUnpaidMonths = answer.siUnpaidMonths;
    // The field numbers differ on the two sides: siValue40 goes to siValue32 and siValue44 to
    // siValue36.
    letter.siValue32 = answer.siValue40;
    letter.siValue36 = answer.siValue44;
    server->SendLetterMsg(answer.siPersonID, &letter, sizeof letter);
}
