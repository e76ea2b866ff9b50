#pragma once
// CNPrivateRepairDlg (121): the private trade window narrowed to having one damaged item repaired by
// another player for money. Each side offers money and items, the own offer one repairable, damaged
// item at a time. It shares the trade window's records and queue, which the action pump empties the
// same way; its wait after a change is counted in client frames. No answer opens it with a partner:
// a window built by its index has none, and its records then carry partner 0.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/DialogIndex.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "interface/CDialogController.h"

class cltClient;
class cltPersonInfo;
class CButton;
class CEditBox;
class CListBox;
class CListView;
class CStaticText;

class CNPrivateRepairDlg : public CDialogBase, public cltPrivateTradeFace {
public:
    static constexpr SI16 kIndex = DLG_PRIVATEREPAIR;
    static constexpr SI32 kQueueNodes = 30;
    static constexpr UI32 kQueueNodeSize = 128;
    static constexpr UI32 kActionIntervalMs = 200;
    static constexpr SI32 kAcceptAgainFrames = 60;  // after a change, in client frames
    static constexpr SI16 kFirstSlot = 15;
    enum : SI16 {
        ID_BUSY = 3020,
        ID_STATUS = 3021,
        ID_LABEL = 3022,
        ID_PARTNER_LIST = 3023,
        ID_OWN_LIST = 3024,
        ID_NOTICE = 3025,
        ID_PARTNER_EXPLAIN = 3026,
        ID_OWN_EXPLAIN = 3027,
        ID_MONEY = 3028,
        ID_ITEMS = 3029,
        ID_WHISPER = 3030,
        ID_ADD = 3032,
        ID_REMOVE = 3033,
        ID_MONEY_BUTTON = 3034,
        ID_HELP = 3035,
        ID_ACCEPT = 3036,
        ID_HELP_ACCEPT = 3037,
    };
    enum : SI32 {
        SIDE_OWN = 0,
        SIDE_PARTNER = 1,
    };

    CNPrivateRepairDlg();
    ~CNPrivateRepairDlg() override;

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);

    // The trade window's start with the same values; nothing calls it yet.
    void StartRepair(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex,
                     SI16 tradeKey);
    bool PopPendingRequest(sPrivateTradeAction* action) override;

    // The answers this window takes, each with its body; a short body is ignored.
    void OnItemSet(const UI8* body, size_t length);       // 5407
    void OnEntryRemoved(const UI8* body, size_t length);  // 5409
    void OnItemCleared(const UI8* body, size_t length);   // 5411
    void OnMoneySet(const UI8* body, size_t length);      // 5413
    void OnAccepted();                                    // 5421
    void OnAcceptCancelled();                             // 5423
    void OnPartnerAccepted();                             // 5424
    void OnPartnerAcceptCancelled();                      // 5425
    // 5426: the window goes; the person record keeps what it has.
    void OnTradeDone();

    SI32 GetPartner() const { return m_siPartner; }
    bool IsAccepted() const { return m_bAccepted; }
    bool IsOpen() const { return m_bOpen; }
    SI32 GetAcceptCounter() const { return m_siAcceptCounter; }
    SI32 GetChangeTime() const { return m_siChangeTime; }
    SI16 GetAnimationFrame() const { return m_siAnimationFrame; }
    SI16 GetSelectedSlot() const { return m_siSelectedSlot; }
    cltPrivateTradeSide& Side(SI32 side) { return side == SIDE_OWN ? m_clTrade.GetFirstSide() : m_clTrade.GetSecondSide(); }
    CButton* GetButton(SI16 id) const;
    CEditBox* GetNoticeBox() const { return m_pNotice.get(); }
    CEditBox* GetMoneyBox() const { return m_pMoney.get(); }
    CEditBox* GetExplainBox(SI32 side) const { return m_pExplain[side].get(); }
    CListBox* GetList(SI32 side) const { return m_pList[side].get(); }
    CListView* GetItemView() const { return m_pItems.get(); }
    CStaticText* GetStatusLine() const { return m_pStatus.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    cltPersonInfo* Person() const;
    SI32 Now() const;
    bool WaitedSinceChange() const;
    void Push(sPrivateTradeAction& action, SI16 size);
    void Notice(SI32 title, const char* text);
    void ShowNoticeText(SI32 text);
    void FillItems();
    bool IsItemsChanged() const;
    void AddSelected();
    void RemoveSelected();
    void QueueMoney();
    void QueueAccept();
    SI32 BeginChange(SI32 owner);
    // The rows of a side's list: -1 for the money row, else the item entry's index.
    SI32 OfferRows(SI32 side, SI16* rows, SI32 size) const;
    void FillList(SI32 side);
    void ShowRow(SI32 side);
    void SetAcceptText(SI32 text);

    SI32 m_siPartner = 0;
    SI16 m_siTradeIndex = 0;
    SI16 m_siTradeKey = 0;
    SI32 m_siPartnerLevel = 0;
    char m_szPartnerName[20] = {};
    bool m_bAccepted = false;
    SI32 m_siAcceptCounter = 0;
    SI32 m_siChangeTime = 0;
    SI16 m_siSelectedOwnRow = -1;
    bool m_bOpen = false;
    SI16 m_siAnimationFrame = 0;
    cltPrivateTradeInfo m_clTrade;
    NNodePool m_clQueue{false};
    cltItem m_clItem[MAX_ITEM_PER_PERSON];
    SI16 m_siSelectedSlot = -1;

    std::unique_ptr<CStaticText> m_pBusy;
    std::unique_ptr<CStaticText> m_pStatus;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CListBox> m_pList[2];    // own, partner
    std::unique_ptr<CEditBox> m_pExplain[2];  // own, partner
    std::unique_ptr<CEditBox> m_pNotice;
    std::unique_ptr<CEditBox> m_pMoney;
    std::unique_ptr<CListView> m_pItems;
    std::unique_ptr<CButton> m_pButton[ID_HELP_ACCEPT - ID_WHISPER + 1];
};
