#pragma once
// The finance ministry (74): the Izo minister's price rate (and, in some editions, a second rate),
// the world-trade tax and the market's price drop, each changed by small steps once in 30 days, on
// three pages. Anyone reads it; the Izo minister (rank 2) changes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNIzoPriceValueDlg;
class CNIzoWorldTradeTaxDlg;
class CNIzoMarketPriceDlg;

class CNIzoBaseDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_IZOBASE;
    static constexpr SI32 kRank = 2;
    enum : SI16 {
        ID_HEADING = 2065,
        ID_LABEL = 2066,
        ID_LAST_CHANGE = 2067,
        ID_PAGE = 2068,
        ID_WHISPER = 2069,
        ID_SET = 2070,
        ID_CLOSE = 2071,
        ID_HELP = 2072,
        ID_GREETING = 2074,
        ID_OUTLINE = 2075,
        ID_TAB_FIRST = 2076,  // price value, world trade tax, market price
    };

    CNIzoBaseDlg();
    ~CNIzoBaseDlg() override;
    void Create() override;
    void Action() override;
    // The body of 409; a body shorter than its fields changes nothing.
    void SetIzoInfo(const UI8* body, UI32 size);
    // Page 0..2 shown, its button marked.
    void SelectTab(SI32 page);

    CNIzoPriceValueDlg* GetPricePage() const { return m_pPrice.get(); }
    CNIzoWorldTradeTaxDlg* GetTaxPage() const { return m_pTax.get(); }
    CNIzoMarketPriceDlg* GetMarketPage() const { return m_pMarket.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void Set();
    void EnableSteps(bool on);

    std::unique_ptr<CNIzoPriceValueDlg> m_pPrice;
    std::unique_ptr<CNIzoWorldTradeTaxDlg> m_pTax;
    std::unique_ptr<CNIzoMarketPriceDlg> m_pMarket;
    bool m_bSoundPlayed = false;
};

// A page of the office: its controls by id from its own layout.
class CNIzoPageDlg : public CDialogBase {
public:
    ~CNIzoPageDlg() override;
    virtual void Build(CDialogController* parent) = 0;
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }
    void EnableButton(SI16 id, bool on) const;

protected:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The page's frame from its layout, the factory left loaded for its controls.
    void Frame(CInterfaceFactory& f, CDialogController* parent, const char* file, const char* entry, SI16 index);
    // The value moved by a step within its limits: written into its box, or, past a limit, set to the
    // limit and the box left alone.
    static void Step(SI32& value, SI32 step, SI32 low, SI32 high, CControllerObj* box, const char* prefix, bool rewriteAtLimit);
    ministry::cControls m_controls;
};

class CNIzoPriceValueDlg : public CNIzoPageDlg {
public:
    enum : SI16 {
        ID_DATE = 2083,
        ID_AMOUNT2 = 2082,
        ID_PERCENT = 2089,
        ID_AMOUNT = 2090,
        ID_RATE = 2091,
        ID_UP = 2092,
        ID_DOWN = 2093,
        ID_SECOND = 2095,
        ID_SECOND_UP = 2096,
        ID_SECOND_DOWN = 2097,
    };
    void Build(CDialogController* parent) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    SI32 siPriceRate = 0;   // 50..75
    SI32 siSecondRate = 0;  // 1..10
    SI32 siLastChangeDay = 0;
    SI64 siAmount = 0;
    SI32 siDay = 0;
};

class CNIzoWorldTradeTaxDlg : public CNIzoPageDlg {
public:
    enum : SI16 {
        ID_SWITCH = 538,
        ID_RANGE = 539,
        ID_RATE = 540,
        ID_RANGE_UP = 541,
        ID_RANGE_DOWN = 542,
        ID_RATE_UP = 543,
        ID_RATE_DOWN = 544,
    };
    void Build(CDialogController* parent) override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void ShowValues();

    UI8 uiTaxSwitch = 0;
    SI32 siTaxRange = 0;  // 100..150
    SI32 siTaxRate = 0;   // 5..50
};

class CNIzoMarketPriceDlg : public CNIzoPageDlg {
public:
    enum : SI16 { ID_RATE = 548, ID_UP = 549, ID_DOWN = 550 };
    void Build(CDialogController* parent) override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void ShowValue();

    SI32 siDropRate = 0;  // 1..15
};
