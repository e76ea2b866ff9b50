#pragma once
// The acu trade window (357): the exchange rate and the player's acu above four pages switched by
// tabs. Players sell acu to each other for money (sell and buy pages), move the acu earned on the
// cross-server market into the acu held (withdraw page) and buy the passport that market asks for
// (passport page). The pages are child dialogs the window builds and owns.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CEditBox;

// What the four pages share: their controls by id and a refresh from the person record.
class cltAcuTradePage : public CDialogBase {
public:
    ~cltAcuTradePage() override;
    void Action() override {}
    virtual void Refresh() {}
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

protected:
    // The page from its layout's child entry inside the window, then its controls.
    void BuildPage(CDialogController* parent, SI16 id, const char* layout, const char* entry,
                   const std::vector<questdialogs::sControlRow>& rows);
    // The whole decimal value of an edit box; 0 for none.
    SI64 Typed(SI16 id) const;
    // The keyboard focus on the control.
    void FocusOn(SI16 id);

    dungeondialogs::cltControlSet m_clControls;
};

class CNAcuTradeSellDlg : public cltAcuTradePage {
public:
    static constexpr SI16 kPageId = 358;
    enum : SI16 {
        ID_LISTED = 521,
        ID_PRICE = 522,
        ID_ACU = 523,
        ID_UNIT = 524,
        ID_TOTAL = 525,
        ID_CANCEL = 526,
        ID_SELL = 527,
    };
    static constexpr SI16 MSG_SELL = 0;

    void Build(CDialogController* parent);
    void Refresh() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Confirmed with the 16 data bytes {SI64 amount, SI64 unit}: request 7405.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void UpdateTotal();
    void CancelSell();
    void Sell();
};

class CNAcuTradeBuyDlg : public cltAcuTradePage {
public:
    static constexpr SI16 kPageId = 359;
    enum : SI16 { ID_LIST = 528, ID_AMOUNT = 529, ID_BUY = 531 };

    void Build(CDialogController* parent);
    void Refresh() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The client's order table by acu amount, ascending; equal amounts keep their table order and
    // empty orders are left out. Returns the number sorted; the order index of each row is kept.
    SI32 SortOrders(std::array<sWorldMoneyOffer, kWorldMoneyOfferCount>& sorted);
    void ShowOrders(const std::array<sWorldMoneyOffer, kWorldMoneyOfferCount>& sorted);
    void Buy();
    SI32 GetOrderIndex(SI32 row) const { return row >= 0 && row < kWorldMoneyOfferCount ? m_siOrderIndex[row] : -1; }

private:
    std::array<SI32, kWorldMoneyOfferCount> m_siOrderIndex{};
};

class CNAcuTradeWithdrawDlg : public cltAcuTradePage {
public:
    static constexpr SI16 kPageId = 360;
    enum : SI16 { ID_SAVED = 553, ID_AMOUNT = 554, ID_WITHDRAW = 555, ID_LIST = 556 };

    // Builds the page, then asks for the saved acu (7511).
    void Build(CDialogController* parent);
    // The saved acu; the records only when given (240 bytes).
    void SetWithdrawInfo(SI64 saved, const UI8* records);
    void Refresh() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Withdraw();
    SI64 GetSaved() const { return m_siSaved; }

private:
    SI64 m_siSaved = 0;
    std::array<sAcuTradeRecord, kAcuTradeRecords> m_clRecords{};
};

class CNAcuTradePassportDlg : public cltAcuTradePage {
public:
    static constexpr SI16 kPageId = 361;
    enum : SI16 {
        ID_PORTRAIT = 538,
        ID_SERVER = 539,
        ID_DAY = 540,
        ID_PERIOD = 541,
        ID_ISSUE_ACU = 542,
        ID_EXTEND_ACU = 543,
        ID_EXTEND = 544,
        ID_ISSUE = 545,
        ID_NAME = 546,
        ID_NOTICE1 = 547,
        ID_NOTICE2 = 548,
    };
    static constexpr SI16 MSG_EXTEND = 1;
    static constexpr SI64 kIssueAcu = 5, kExtendAcu = 3;
    static constexpr SI32 kNameBytes = 18;

    void Build(CDialogController* parent);
    void Init();
    void Refresh() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnNameChanged();
    void Issue();
    void Extend();
    // Not empty and only the letters A-Z, a-z and the digits, read as wide characters.
    static bool IsValidName(const char* name);
};

class CNAcuTradeParentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_ACUTRADEPARENT;
    enum : SI16 {
        ID_NOTICE = 500,
        ID_RATE = 506,
        ID_HAVE = 507,
        ID_TAB_SELL = 508,
        ID_TAB_BUY = 509,
        ID_TAB_WITHDRAW = 510,
        ID_TAB_PASSPORT = 511,
        ID_REFRESH = 512,
        ID_CLOSE = 513,
    };
    enum : SI32 { TAB_SELL = 0, TAB_BUY = 1, TAB_WITHDRAW = 2, TAB_PASSPORT = 3 };

    CNAcuTradeParentDlg();
    ~CNAcuTradeParentDlg() override;

    // A second call deletes the window.
    void Create() override;
    void Action() override {}
    // Message 0 goes to the sell page, 1 to the passport page.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The rate (kept when 0 or below) and every page refreshed.
    void Refresh(SI64 rate);
    void SetExchangeRate(SI64 rate);
    void SetWithdrawInfo(SI64 saved, const UI8* records);
    // 7403, and 7511 with the withdraw page.
    void RequestRefresh();
    void SelectTab(SI32 tab);

    SI32 GetTab() const { return m_siTab; }
    CNAcuTradeSellDlg* GetSellPage() const { return m_pSell.get(); }
    CNAcuTradeBuyDlg* GetBuyPage() const { return m_pBuy.get(); }
    CNAcuTradeWithdrawDlg* GetWithdrawPage() const { return m_pWithdraw.get(); }
    CNAcuTradePassportDlg* GetPassportPage() const { return m_pPassport.get(); }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    cltAcuTradePage* Page(SI32 tab) const;

    bool m_bBuilt = false;
    SI32 m_siTab = TAB_SELL;
    dungeondialogs::cltControlSet m_clControls;
    std::unique_ptr<CNAcuTradeSellDlg> m_pSell;
    std::unique_ptr<CNAcuTradeBuyDlg> m_pBuy;
    std::unique_ptr<CNAcuTradeWithdrawDlg> m_pWithdraw;
    std::unique_ptr<CNAcuTradePassportDlg> m_pPassport;
};
