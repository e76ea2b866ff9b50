#pragma once
// The bank window's own pages: the player's account (user tab 0), the bank's information (user tab
// 1) and the chief's fee rate (chief tab 0). The account page's questions are owned by the window,
// which hands their answers back here. Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

struct cltBankPart;

// The bank's part of the bank manager's structure information.
const cltBankPart* OpenBankPart();

class CNBankUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_BankUserDlg.ddf";
    static constexpr const char* kDialogName = "dialog_bankuser";
    enum : SI32 {
        MAP_VILLAGE = 0,
        MAP_ACCOUNT = 1,
        MAP_BALANCE = 2,
        MAP_MONEY = 3,
        MAP_AMOUNT = 4,
        MAP_AMOUNT_UNIT = 5,
        MAP_FEE = 6,
        MAP_FEERATE = 7,
        MAP_INPUT_ALL = 8,
        MAP_INPUT = 9,
        MAP_OUTPUT = 10,
        MAP_OUTPUT_ALL = 11,
        MAP_CREATE = 12,
        MAP_DELETE = 13,
    };
    enum : SI16 { MSG_CLOSE_ACCOUNT = 0, MSG_WITHDRAW_ALL = 1 };
    static constexpr SI32 kAmountDigits = 10;  // the amount box is read from its first ten characters

    void InitDlg() override;
    // The account from the person record, then the typed amount and its fee.
    void Action() override;
    // Box 0 (close the account) with the character id, box 1 (withdraw all) with the balance; only
    // OK with the bytes each needs sends.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void Refresh();

private:
    void Ask(SI32 title, SI32 text, SI16 number, const void* data, SI32 length);
};

class CNBankInfoDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_BankInfoDlg.ddf";
    static constexpr const char* kDialogName = "dialog_bankinfo";
    enum : SI32 { MAP_DURA = 0, MAP_CHIEF = 1, MAP_MONEY = 2, MAP_DEPOSITS = 3, MAP_PROFIT = 4, MAP_TAXLIST = 5 };

    void InitDlg() override;
    void Action() override { Refresh(); }
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    // Durability, the chief when the chief-changed flag is up, the money figures and, once, the tax list.
    void Refresh();
    bool IsTaxListFilled() const { return m_siTaxListFilled != 0; }

private:
    SI32 m_siTaxListFilled = 0;
};

class CNBankChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_BankChiefDlg.ddf";
    static constexpr const char* kDialogName = "dialog_bankchief";
    enum : SI32 { MAP_FEERATE = 0, MAP_SETFEERATE = 1 };

    CNBankChiefDlg();
    void InitDlg() override;
    // The chief's rate in per cent, 1.0 to 10.0, sent in tenths.
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

protected:
    // The markets' fee pages are this page with their own request.
    explicit CNBankChiefDlg(UI16 requestType) : m_uiRequestType(requestType) {}

private:
    UI16 m_uiRequestType;
};
