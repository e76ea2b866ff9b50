/*
 * Brings the server's copy of bank accounts and bank rates in line with the database's answers.
 * Every handler copies its record out, finds the character by id and gives up when that character
 * is gone, then lets the result decide what is written, logged and answered. Balances and bank
 * money are taken from the record as totals, not worked out here. BankDBRows hands out the table
 * that ties each message type to its handler.
 */
#include "server/dbhandlers/BankDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1200Bank.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBankManager.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

// Writes balance, account number and value as one set and raises the Bank update switch last, when
// all three already hold the new values.
void SetAccount(cltCharServer& c, SI64 balance, const sIntPair& number, SI32 value) {
    cltPersonInfo* p = c.GetPersonInfo();
    p->clBankMoney.Set(balance);
    p->clBankAccount = number;
    p->siValue9 = value;
    c.SetUpdateSwitch(eUpdateKind::Bank, 1, 0);
}
void SetAccount(cltCharServer& c, const sBankAccountWire& a) { SetAccount(c, a.siBalance, a.clAccount, a.siValue); }

// Null when there is no bank manager or the number fails IsVillageUnique. The number is tested
// before the lookup, and callers must test the pointer.
cltBankUnit* Bank(cltServer* server, SI32 village) {
    cltBankManager* banks = MainManager<cltBankManager>(server);
    return banks && IsVillageUnique(village) ? banks->GetBankUnit(village) : nullptr;
}

// The money values of the two banks an operation touched; a village without a bank is skipped.
void SetBanks(cltServer* server, SI32 firstVillage, const sBankPairWire& banks) {
    // The first village comes from the caller, the second from the record. Each is looked up
    // separately, so one missing bank does not stop the other; if both name the same village, the
    // second pair stays.
    if (cltBankUnit* first = Bank(server, firstVillage)) {
        first->clStrInfo.clMoney2.Set(&banks.clFirstMoney2);
        first->clStrInfo.clMoney.Set(&banks.clFirstMoney);
    }
    if (cltBankUnit* second = Bank(server, banks.siSecondVillage)) {
        second->clStrInfo.clMoney2.Set(&banks.clSecondMoney2);
        second->clStrInfo.clMoney.Set(&banks.clSecondMoney);
    }
}

void DoMsg_DBMSG_RESPONSE_SETBANKACCOUNT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetBankAccount>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // Results -1, 0 and 1 reach the client, but only 1 touches the account. A 0 is answered with
    // nothing changed; a 2 is dropped without an answer.
    if (!c || r.siResult < -1 || r.siResult > 1) return;
    if (r.siResult == 1) {
        SetAccount(*c, r.clAccount);
        GameLog(server);
    }
    Answer(server, r.usCharID, r.siResult);
}

void DoMsg_DBMSG_RESPONSE_BANKACCOUNTMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BankAccountMoney>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // The accepted results have a gap: 1, 0, -2 and -3 are answered, while -1 is dropped.
    if (!c || !(r.siResult == 1 || r.siResult == 0 || r.siResult == -2 || r.siResult == -3)) return;
    if (r.siResult == 1) {
        SetAccount(*c, r.clAccount);
        c->SetMoneyFromAnswer(r.siMoney);
        GameLog(server);
    }
    Answer(server, r.usCharID, r.siResult);
}

// 1205: the fee of an account with money in it.
void DoMsg_DBMSG_RESPONSE_BANKACCOUNTFEE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BankAccountFee>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c) return;
    // A result of 1 with a balance of 0 fits neither branch, so nothing is written and nothing is
    // answered.
    if (r.siResult == 1 && r.clAccount.siBalance != 0) {
        SetAccount(*c, r.clAccount);
        c->SetMoneyFromAnswer(r.siMoney);
        // The first half of the account number is the village of its bank, which names the first
        // of the two banks.
        SetBanks(server, r.clAccount.clAccount.siFirst, r.clBanks);
        GameLog(server);
        Answer(server, r.usCharID, r.siResult);
    } else if (r.siResult == -1) {
        Answer(server, r.usCharID, r.siResult);
    }
}

// 1207: the account moved or changed; a set stock flag has the stocks read again.
void DoMsg_DBMSG_RESPONSE_CHANGEBANKACCOUNT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeBankAccount>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c || r.siResult == 0) return;
    if (r.siResult < -4 || r.siResult > 1) {
        ServerReport(server, "1fd9jfd", "fld9j:%d", static_cast<int>(r.siResult));
        return;
    }
    if (r.siResult == 1) GameLog(server);
    // Reached with 1 and with -1 to -4: the record's account and money are taken for all of these,
    // and only the log call above is kept for 1.
    SetAccount(*c, r.siBalance, r.clAccount, r.siValue);
    c->SetMoneyFromAnswer(r.siMoney);
    Answer(server, r.usCharID, r.siResult);
    if (r.uiStockFlag != 0) {
        // The request carries the character id as well as the person id.
        const sDBRequest_GetPersonStockInfo request(r.usCharID, c->GetPersonID());
        server->SendDBMsg(0, &request, sizeof request);
        SendAnswer<GAMEMSG_RESPONSE_VILLAGENOTICE_A>(*c, UI8{0});
    }
    SetBanks(server, r.clAccount.siFirst, r.clBanks);
}

// 1209: a bank's rates; the first is at least 1.
void DoMsg_DBMSG_RESPONSE_SETBANKRATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetBankRate>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c || r.siResult == 0) return;
    // The rates are stored for any nonzero result; the test for 1 below decides only between the
    // report and the answer with its log.
    if (cltBankUnit* bank = Bank(server, r.siVillage)) {
        cltFee rates;
        // The record's rates are copied as raw bytes over a cltFee, so a change in the size of
        // either one must stop the build.
        static_assert(sizeof rates == sizeof r.siRate);
        std::memcpy(static_cast<void*>(&rates), r.siRate, sizeof rates);
        bank->Bank()->clFee.Copy(&rates);
    }
    if (r.siResult != 1) {
        ServerReport(server, "vc984j", "fdd:%d", static_cast<int>(r.siResult));
        return;
    }
    Answer(server, r.usCharID, r.siResult);
    GameLog(server);
}

// The record type in a row sets the least body the dispatcher demands, so it must be the type the
// row's handler reads.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_SetBankAccount>(DBMSG_RESPONSE_SETBANKACCOUNT, "DBMSG_RESPONSE_SETBANKACCOUNT",
                                      &DoMsg_DBMSG_RESPONSE_SETBANKACCOUNT),
    DBRow<sDBResponse_BankAccountMoney>(DBMSG_RESPONSE_BANKACCOUNTMONEY, "DBMSG_RESPONSE_BANKACCOUNTMONEY",
                                        &DoMsg_DBMSG_RESPONSE_BANKACCOUNTMONEY),
    DBRow<sDBResponse_BankAccountFee>(DBMSG_RESPONSE_BANKACCOUNTFEE, "DBMSG_RESPONSE_BANKACCOUNTFEE",
                                      &DoMsg_DBMSG_RESPONSE_BANKACCOUNTFEE),
    DBRow<sDBResponse_ChangeBankAccount>(DBMSG_RESPONSE_CHANGEBANKACCOUNT, "DBMSG_RESPONSE_CHANGEBANKACCOUNT",
                                         &DoMsg_DBMSG_RESPONSE_CHANGEBANKACCOUNT),
    DBRow<sDBResponse_SetBankRate>(DBMSG_RESPONSE_SETBANKRATE, "DBMSG_RESPONSE_SETBANKRATE", &DoMsg_DBMSG_RESPONSE_SETBANKRATE),
};

}  // namespace

ServerDBRows BankDBRows() { return kRows; }
