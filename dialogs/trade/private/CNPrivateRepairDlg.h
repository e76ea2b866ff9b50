#pragma once
// CNPrivateRepairDlg (121): the private trade window narrowed to having one damaged item repaired by
// another player for money. Each side offers money and items, the own offer one repairable, damaged
// item at a time. It is built on the trade window's base: the same records, queue, lists and answers,
// the queue emptied by the action pump the same way; its wait after a change is counted in client
// frames. No answer opens it with a partner: a window built by its index has none, and its records
// then carry partner 0.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "dialogs/trade/private/CNPrivateTradeBaseDlg.h"
#include "dialogs/trade/private/PrivateTradeParts.h"

class CButton;
class CListView;

class CNPrivateRepairDlg : public CNPrivateTradeBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_PRIVATEREPAIR;
    static constexpr SI32 kAcceptAgainFrames = 60;  // after a change, in client frames
    static constexpr SI16 kFirstSlot = privatetrade::kFirstOfferSlot;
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

    CNPrivateRepairDlg();
    ~CNPrivateRepairDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    // The trade window's start with the same values; nothing calls it yet.
    void StartRepair(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex,
                     SI16 tradeKey);

    // 5426: the window goes; the person record keeps what it has.
    void OnTradeDone();

    SI16 GetSelectedSlot() const { return m_siSelectedSlot; }
    CButton* GetButton(SI16 id) const override;
    CEditBox* GetMoneyBox() const { return m_pMoney.get(); }
    CListView* GetItemView() const { return m_pItems.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void FillItems();
    bool IsItemsChanged() const;
    void AddSelected();
    void OnRemoveQueued() override;
    void RefreshHoldings() override;

    cltItem m_clItem[MAX_ITEM_PER_PERSON];
    SI16 m_siSelectedSlot = -1;

    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CEditBox> m_pMoney;
    std::unique_ptr<CListView> m_pItems;
    std::unique_ptr<CButton> m_pButton[ID_HELP_ACCEPT - ID_WHISPER + 1];
};
