#pragma once
// The enchant-other window (206): the item another player put up for the player to enchant, with its
// material, element items and the fee, once the two are joined by the exchange handshake in mode 1.
// The start goes out through the main inventory window's queue; closing only asks to cancel the
// exchange, through the window's own queue of records the client core sends.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltItem.h"
#include "dialogs/trade/making/CNEnchantBaseDlg.h"

class CStaticText;

class CNNewEnchantOtherDlg : public CNEnchantBaseDlg, public cltEnchantOtherFace {
public:
    static constexpr SI16 kIndex = DLG_NEWENCHANTOTHER;
    static constexpr SI32 kElementCount = 3;
    static constexpr SI32 kQueueNodes = 30;
    static constexpr UI32 kQueueNodeSize = 128;
    static constexpr SI16 kCancelKind = 5000;
    static constexpr UI32 kRecordSize = 12;
    enum : SI16 {
        ID_ITEM = 86,
        ID_MATERIAL = 87,
        ID_ELEMENTS = 88,
        ID_WATER = 89,
        ID_FIRE = 90,
        ID_WIND = 91,
        ID_GROUND = 92,
        ID_START = 93,
        ID_FEE = 94,
        ID_EXPLAIN = 95,
    };

    CNNewEnchantOtherDlg();
    ~CNNewEnchantOtherDlg() override;

    void Create() override;
    // An item-change answer that ends the deal marks the window: its cancel is queued.
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    void Start();

    // cltEnchantOtherFace
    void Open(SI32 partnerUnique, SI16 tradeIndex, SI16 tradeKey, SI32 partnerLevel, const char* partnerName,
              const char* accountId) override;
    void SetOriginal(const cltItem& item) override;
    void SetMaterial(const cltItem& item) override { CNEnchantBaseDlg::SetMaterial(item); }
    void SetElements(const cltItem (&elements)[kElementCount]) override { TakeElements(elements, kElementCount); }
    void EnableStart(bool enable) override;
    void SetFee(SI64 amount) override;
    void QueueCancel() override;
    bool TakeQueued(sPrivateTradeAction* action) override;
    SI32 GetPartnerId() const override { return m_siPartnerUnique; }

    CStaticText* GetFeeText() const { return m_pFee.get(); }
    const char* GetPartnerName() const { return m_szPartnerName; }
    SI16 GetTradeIndex() const { return m_siTradeIndex; }
    SI16 GetTradeKey() const { return m_siTradeKey; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CStaticText> m_pFee;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<NNodePool> m_pQueue;
    SI32 m_siPartnerUnique = 0;
    SI16 m_siTradeIndex = 0;
    SI16 m_siTradeKey = 0;
    char m_szPartnerName[21] = {};
};
