#pragma once
// The Hozo office (64): the household minister's greeting, the resident limits, the prizes and the
// dividend of the tutorial village, the new-character rate, the angel pages and the bankruptcy
// page. Anyone reads it; the Hozo minister (rank 3) changes it once every 30 days. The appointment
// window (72) shows the angel applicants or the angels the server sends.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNHozoPageDlg;
class CNHozoAppointmentDlg;
class CNHozoBankruptcyDlg;

class CNHozoBaseDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_HOZOBASE;
    static constexpr SI32 kRank = 3;
    static constexpr SI64 kUnit = 100000;
    enum : SI16 {
        ID_HEADING = 1338,
        ID_GREETING = 1339,
        ID_PAGE = 1340,
        ID_WHISPER = 1341,
        ID_HELP = 1342,
        ID_TAB_FIRST = 1343,  // 1343..1349: resident, prize 2, bankruptcy, prize, new-character rate, angel, applicant
        ID_TAB_BANKRUPTCY = 1345,
        ID_SET = 1350,
        ID_CLOSE = 1351,
        ID_RESIDENT_A = 1363,
        ID_RESIDENT_B = 1364,
        ID_AMOUNT = 1355,
        ID_DAY = 1356,
        ID_LAST_CHANGE = 1357,
        ID_PRIZE2 = 2005,
        ID_PRIZE = 2016,
        ID_DIVIDEND = 2018,
        ID_NEWCHAR_RATE = 2026,
    };
    enum { PAGE_RESIDENT, PAGE_PRIZE2, PAGE_BANKRUPTCY, PAGE_PRIZE, PAGE_NEWCHAR, PAGE_ANGEL, PAGE_APPLYER, PAGE_COUNT };

    CNHozoBaseDlg();
    ~CNHozoBaseDlg() override;
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The body of 407; a body shorter than its fields changes nothing.
    void SetHozoInfo(const UI8* body, UI32 size);
    // Page 3..9 shown, its button marked.
    void SelectTab(SI32 page);
    // The appointment window in a mode (1 applicants, 2 angels); false when it takes no list.
    bool ShowAppointment(SI32 mode);
    void SetAppointmentList(const sHozoAngelEntry* entries);

    // Any page's or the base's control by id (null when none).
    CControllerObj* Find(SI16 id) const;
    CNHozoPageDlg* GetPage(SI32 page) const { return page >= 0 && page < PAGE_COUNT ? m_pPages[page].get() : nullptr; }
    CNHozoAppointmentDlg* GetAppointment() const { return m_pAppointment.get(); }
    CNHozoBankruptcyDlg* GetBankruptcy() const;
    SI32 GetShownPage() const { return m_siShownPage; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void Set();
    // The units of an amount box against the last value, with the two refusals; false when refused.
    bool CheckUnits(SI16 box, SI64 last, SI32 stepTitle, SI32 stepText, SI32 lowTitle, SI32 lowText, SI64 top,
                    SI64& units) const;
    void ShowUnits(SI16 box, SI64 units);

    std::unique_ptr<CNHozoPageDlg> m_pPages[PAGE_COUNT];
    std::unique_ptr<CNHozoAppointmentDlg> m_pAppointment;
    SI32 m_siShownPage = PAGE_RESIDENT;
    SI64 m_siPrize2 = 0;
    SI64 m_siPrize = 0;
    SI64 m_siDividend = 0;
    SI32 m_siLastChangeDay = 0;
};

// A page of the office: its controls, and the events of the pages that have any.
class CNHozoPageDlg : public CDialogBase {
public:
    explicit CNHozoPageDlg(CNHozoBaseDlg* base) : m_pBase(base) {}
    ~CNHozoPageDlg() override;
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }
    // Builds the page from its layout, hidden.
    virtual void Build() = 0;
    virtual void OnEvent(SI32, SI32) {}

protected:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    CNHozoBaseDlg* m_pBase;
    ministry::cControls m_controls;
};

class CNHozoResidentDlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
};
class CNHozoPrize2Dlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
};
class CNHozoPrizeDlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
};
class CNHozoNewCharRateDlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
};
class CNHozoAngelDlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};
class CNHozoAngelApplyerDlg : public CNHozoPageDlg {
public:
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};
class CNHozoBankruptcyDlg : public CNHozoPageDlg {
public:
    enum : SI16 { ID_CURRENT = 826, ID_SET = 827, ID_COMBO = 828 };
    using CNHozoPageDlg::CNHozoPageDlg;
    void Build() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The current setting and the day count it was made on.
    void SetInfo(SI16 value, SI32 day);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

private:
    void ShowSetting(SI32 value, SI32 day);
    SI32 m_siChosen = 0;
};

// The appointment window (72): a top dialog of its own, built hidden and kept with the office.
class CNHozoAppointmentDlg : public CDialogBase {
public:
    enum : SI16 { ID_LIST = 2036, ID_APPOINT = 2037, ID_REMOVE = 2038, ID_PAGE = 2039 };
    CNHozoAppointmentDlg();
    ~CNHozoAppointmentDlg() override;
    void Create() override;
    bool Show(SI32 mode);
    void SetList(const sHozoAngelEntry* entries);
    void OnEvent(SI32 event, SI32 controlId);
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }
    SI32 GetMode() const { return m_siMode; }
    SI32 GetSelected() const { return m_siSelected; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    ministry::cControls m_controls;
    sHozoAngelEntry m_clEntries[HOZO_ANGEL_ENTRIES] = {};
    SI32 m_siRowEntry[HOZO_ANGEL_ENTRIES] = {};
    SI32 m_siSelected = -1;
    SI32 m_siMode = 0;
    char m_szRemoveText[128] = {};
};
