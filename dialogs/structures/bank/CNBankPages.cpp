/*
 * Holds the bank window's three pages: the visitor's account, the bank's information and the
 * chief's fee rate. They read shared records, namely the player's own cltPersonInfo and the open
 * structure's info in the manager, and draw them again on Refresh. A click never changes money
 * here: it is checked against those records and sent as a request, and a later Refresh shows
 * whatever the records then hold. Closing the account and withdrawing everything first go through
 * a question, whose answer returns to RetMsgBox.
 */
#include "dialogs/structures/bank/CNBankPages.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1200Bank.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBankManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"

namespace {

constexpr UI32 kFigureColor = InterfaceRGB(170, 110, 95);
constexpr SI32 kNoAccountVillageText = 1466;
constexpr SI32 kNoMoneyText = 1453;
constexpr SI32 kMoreThanCarriedText = 1454;
constexpr SI32 kNoAmountText = 1455;
constexpr SI32 kMoreThanBalanceText = 1456;
constexpr SI32 kNoBalanceText = 1457;
constexpr SI32 kHasAccountText = 1458;
constexpr SI32 kCloseQuestionText = 1459;
constexpr SI32 kCloseTitleText = 1460;
constexpr SI32 kNoAccountText = 1461;
constexpr SI32 kWithdrawTitleText = 5595;
constexpr SI32 kWithdrawQuestionText = 5596;
constexpr SI32 kBadRateText = 1439;
constexpr SI32 kOwnCharId = 1;

// The money requests share one body and differ only in their type.
void Send(UI16 type, SI64 amount) {
    DialogHost().SendBody(type, sBankMoneyRequest{amount});
}

// The village is taken from the character and not from the open window.
void SendVillage(UI16 type, const cltCharCommon* character) {
    DialogHost().SendBody(type, sBankVillageRequest{strpages::MapVillageOf(character)});
}

}  // namespace

// The result points into the manager's own record, so the caller must not free it; it is null when
// there is no bank manager.
const cltBankPart* OpenBankPart() {
    const cltBankManager* bank = MainManager<cltBankManager>();
    return bank ? &bank->clOpenStrInfo.uiKindPart.clBank : nullptr;
}

// ---- the account page ----

void CNBankUserDlg::InitDlg() {
    // A name's position is its MAP_ number, so the order here must match those constants; swapping
    // two names would tie texts and clicks to the wrong controls.
    static constexpr const char* kNames[] = {
        "editbox_create_village", "editbox_accountnum", "editbox_bank_money",    "editbox_currentmoney",
        "editbox_money",          "editbox_money_unit", "editbox_fee",           "editbox_feerate",
        "button_input_all",       "button_input",       "button_output",         "button_output_all",
        "button_create_bankbook", "button_delete_bankbook"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) amount->SetDigitsOnly(true);
    Refresh();
}

void CNBankUserDlg::Refresh() {
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    char village[64] = {}, account[64] = {}, balance[64] = {};
    // These texts stand for having no account and are replaced below only when there is one.
    CopyStringN(village, GetTxtFromMgr(kNoAccountVillageText), sizeof village);
    CopyStringN(account, GetTxtFromMgr(strpages::kNoChiefText), sizeof account);
    CopyStringN(balance, "0", sizeof balance);
    if (strpages::HasBankAccount(*person)) {
        const SI32 v = person->clBankAccount.siFirst;
        // A negative village ends the whole refresh, so the carried money and the fee rate also
        // keep their earlier texts.
        if (v < 0) return;
        const cltVillageManager* villages = MainManager<cltVillageManager>();
        const char* name = villages ? villages->GetName(v) : nullptr;
        std::snprintf(village, 32, "%s", name ? name : "");
        // The account number comes first and the village second: number 120 in village 3 reads
        // "120-3".
        std::snprintf(account, sizeof account, "%d-%d", static_cast<int>(person->clBankAccount.siSecond),
                      static_cast<int>(v));
        strpages::MoneyText(person->clBankMoney.itMoney, balance, sizeof balance);
    }
    SetControlText(MAP_VILLAGE, village);
    SetControlText(MAP_ACCOUNT, account);
    SetControlText(MAP_BALANCE, balance);
    char text[64] = {};
    strpages::MoneyText(person->clIP.siMoney, text, sizeof text);
    SetControlText(MAP_MONEY, text);
    const cltBankPart* part = OpenBankPart();
    strpages::RateText(part ? part->clFee.siFeeRate : 0, text, sizeof text);
    SetEditText(MAP_FEERATE, text, kFigureColor);
    const cltBankManager* bank = MainManager<cltBankManager>();
    // The create button follows the building's durability only under this country switch, enabled
    // while siDura is above 0; otherwise its state is not touched here.
    if (pclClient && pclClient->IsCountrySwitch(Switch_BasicStructureSet))
        if (CControllerObj* create = GetMapped(MAP_CREATE)) create->Enable(bank && bank->clOpenStrInfo.siDura > 0);
}

void CNBankUserDlg::Action() {
    Refresh();
    // The amount is read again at every Action, so the amount text and the fee follow the typing
    // without an event from the edit box.
    const SI64 amount = strpages::ReadInt64(GetControlText(MAP_AMOUNT), kAmountDigits);
    char text[64] = {};
    strpages::MoneyText(amount, text, sizeof text);
    SetEditText(MAP_AMOUNT_UNIT, text, kFigureColor);
    // a copy: the raised rate stays out of the shown record
    cltFee fee;
    if (const cltBankPart* part = OpenBankPart()) fee = part->clFee;
    strpages::MoneyText(fee.CalcFee(amount, 1000), text, sizeof text);
    SetEditText(MAP_FEE, text, kFigureColor);
}

void CNBankUserDlg::Ask(SI32 title, SI32 text, SI16 number, const void* data, SI32 length) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    // The frame is preferred as receiver because its RetMsgBox passes the answer on; a page
    // without a frame names itself.
    box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(title), GetTxtFromMgr(text),
            1, number);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), length);
}

void CNBankUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    // All the checks below use these values as they stand at the click.
    const SI64 money = person->clIP.siMoney, balance = person->clBankMoney.itMoney;
    const SI64 amount = strpages::ReadInt64(GetControlText(MAP_AMOUNT), kAmountDigits);
    auto refuse = [this](SI32 text) { SetMainExplain(GetTxtFromMgr(text)); };
    if (controlId == GetMappedId(MAP_INPUT_ALL)) {
        if (money == 0) return refuse(kNoMoneyText);
        // The typed amount plays no part for this button, so 0 is sent and the request type alone
        // says that everything is meant.
        Send(GAMEMSG_REQUEST_INPUTTOBANKALL, 0);
    } else if (controlId == GetMappedId(MAP_INPUT)) {
        // The upper limit is tested first. With 100 carried, 150 is refused as too much, 0 as no
        // amount, and 100 is sent.
        if (amount > money) return refuse(kMoreThanCarriedText);
        if (amount <= 0) return refuse(kNoAmountText);
        Send(GAMEMSG_REQUEST_INPUTTOBANK, amount);
    } else if (controlId == GetMappedId(MAP_OUTPUT)) {
        if (amount > balance) return refuse(kMoreThanBalanceText);
        if (amount <= 0) return refuse(kNoBalanceText);
        Send(GAMEMSG_REQUEST_OUTPUTFROMBANK, amount);
    } else if (controlId == GetMappedId(MAP_OUTPUT_ALL)) {
        if (balance <= 0) return refuse(kNoBalanceText);
        // The balance travels with the question and comes back in RetMsgBox, so the amount
        // requested is the one at the time of asking, even if the balance has changed since.
        Ask(kWithdrawTitleText, kWithdrawQuestionText, MSG_WITHDRAW_ALL, &balance, sizeof balance);
    } else if (controlId == GetMappedId(MAP_CREATE)) {
        if (strpages::HasBankAccount(*person)) return refuse(kHasAccountText);
        SendVillage(GAMEMSG_REQUEST_CREATEBANKACCOUNT, strpages::OwnChar());
    } else if (controlId == GetMappedId(MAP_DELETE)) {
        if (!strpages::HasBankAccount(*person)) return refuse(kNoAccountText);
        const SI32 id = kOwnCharId;
        // The character's id is the question's data; RetMsgBox uses it to find the character whose
        // village goes into the request.
        Ask(kCloseTitleText, kCloseQuestionText, MSG_CLOSE_ACCOUNT, &id, sizeof id);
    }
}

void CNBankUserDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || !data) return;
    // The data comes back as plain bytes, so its length is checked before the value is copied out;
    // data too short for its question sends nothing.
    if (msgNumber == MSG_CLOSE_ACCOUNT && dataLength >= static_cast<SI16>(sizeof(SI32))) {
        SI32 id = 0;
        std::memcpy(&id, data, sizeof id);
        auto* chars = MainManager<cltCharManager>();
        // If the character is gone by the time of the answer, no request is sent.
        if (cltCharCommon* character = chars ? chars->GetChar(id) : nullptr)
            SendVillage(GAMEMSG_REQUEST_CLOSEBANKACCOUNT, character);
    } else if (msgNumber == MSG_WITHDRAW_ALL && dataLength >= static_cast<SI16>(sizeof(SI64))) {
        SI64 amount = 0;
        std::memcpy(&amount, data, sizeof amount);
        Send(GAMEMSG_REQUEST_OUTPUTFROMBANKALL, amount);
    }
}

// ---- the information page ----

void CNBankInfoDlg::InitDlg() {
    static constexpr const char* kNames[] = {"editbox_strdura", "editbox_chief",  "editbox_money",
                                             "editbox_total_input_money", "editbox_profit", "listbox_taxlist"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    strpages::SetUpTaxList(dynamic_cast<CListBox*>(GetMapped(MAP_TAXLIST)));
    // Reset before Refresh, which fills the tax list only while this is 0.
    m_siTaxListFilled = 0;
    Refresh();
}

void CNBankInfoDlg::Refresh() {
    cltStrManager* manager = GetStrManager();
    if (!manager) return;
    const cltStrInfo& info = manager->clOpenStrInfo;
    char text[128] = {};
    strpages::DurabilityText(info.siDura, text, sizeof text);
    SetControlText(MAP_DURA, text);
    // the chief-changed flag 5130 raises
    if (manager->uiFlag[0] == 1) {
        // Lowering the flag here means the chief's name is looked up once per change and not at
        // every refresh.
        manager->uiFlag[0] = 0;
        if (strpages::ChiefName(*manager, text, sizeof text)) SetControlText(MAP_CHIEF, text);
    }
    const SI64 money = info.clMoney.itMoney;
    const cltBankPart* part = &info.uiKindPart.clBank;
    const SI64 deposits = part->clMoney[0].itMoney;
    strpages::MoneyText(money, text, sizeof text);
    SetControlText(MAP_MONEY, text);
    strpages::MoneyText(deposits, text, sizeof text);
    SetControlText(MAP_DEPOSITS, text);
    // Profit is what the bank holds beyond its customers' deposits: 1500 held with 1200 deposited
    // gives 300. It is negative when the deposits are larger.
    strpages::MoneyText(money - deposits, text, sizeof text);
    SetControlText(MAP_PROFIT, text);
    // The filling is tried at each refresh until FillTaxList reports success, and not again after
    // that.
    if (!m_siTaxListFilled && strpages::FillTaxList(dynamic_cast<CListBox*>(GetMapped(MAP_TAXLIST)), info))
        m_siTaxListFilled = 1;
}

// ---- the chief's fee page ----

CNBankChiefDlg::CNBankChiefDlg() : m_uiRequestType(GAMEMSG_REQUEST_SETBANKFEE) {}

void CNBankChiefDlg::InitDlg() {
    SetControlMap(MAP_FEERATE, "editbox_feerate");
    SetControlMap(MAP_SETFEERATE, "button_setfeerate");
}

void CNBankChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId != GetMappedId(MAP_SETFEERATE)) return;
    // Being chief is checked at the click, not when the page is built, so a change of chief in the
    // meantime counts.
    if (!strpages::IsChief(GetStrManager())) return SetMainExplain(GetTxtFromMgr(strpages::kNotChiefText));
    SI64 tenths = 0;
    cltFee fee;
    // The rate is handled in tenths, from 10 to 100, which is 1.0 to 10.0: an entry of 2.5 becomes
    // 25 and passes, 0.9 becomes 9 and is refused. SetFeeRate runs only on a value within that
    // range and may still refuse it.
    if (!strpages::ReadTenths(GetControlText(MAP_FEERATE), tenths) || tenths < 10 || tenths > 100 ||
        !fee.SetFeeRate(static_cast<SI32>(tenths)))
        return SetMainExplain(GetTxtFromMgr(kBadRateText));
    // The fee just filled in is itself the request's body; the bank's own record is left as it
    // was.
    DialogHost().SendBody(m_uiRequestType, fee);
}
