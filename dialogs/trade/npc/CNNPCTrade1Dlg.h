#pragma once
// The NPC trade dialog (104): buying goods from and selling items to a merchant that keeps 20 goods
// in the client's NPC merchant table (the waiting woman, the investment NPC, the magical raccoon and
// the anniversary NPC). Buy and sell requests are queued; the client's action pump sends one a pass.
// Items on the edition's cash-item list are never offered for sale.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexTrade.h"
#include "client/requests/RecordQueues.h"
#include "common/records/cltItem.h"
#include "dialogs/trade/npc/CashItemList.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListView;
class CStaticText;

class CNNPCTrade1Dlg : public CDialogBase, public cltNPCTrade1Face {
public:
    static constexpr SI16 kIndex = DLG_NPCTRADE1;
    static constexpr SI32 kGoods = 20;
    static constexpr UI32 kActionInterval = 500;
    enum : SI16 {
        ID_PORTRAIT = 1272,
        ID_MESSAGE = 1273,
        ID_LABEL3 = 1274,
        ID_COUNT = 1277,
        ID_BUY = 1278,
        ID_SELL = 1279,
        ID_INVENTORY = 1280,
        ID_GOODS = 1281,
    };
    // The item unique only the waiting woman takes.
    static constexpr SI16 kWaitingWomanOnlyUnique = 24105;

    CNNPCTrade1Dlg();
    ~CNNPCTrade1Dlg() override;

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);

    // cltNPCTrade1Face
    bool PopRequest(void* record) override;
    void OpenForNPC(SI32 charUnique) override;

    // The answer to a buy or sell request (5201, 5203): refresh, then the result's text and sound.
    void OnResult(SI32 resultKind);
    // The goods list again from the merchant table (after answer 5205 stored the goods).
    void RefreshGoods();
    // Answer 5205 stored the goods of that merchant kind: a shop not opened for a merchant (made by
    // the answer itself) takes the kind and its look, then both lists are built again.
    void ShowGoods(SI32 kind);
    // Answer 5205's body into the NPC merchant table entry of its kind; false for a short body or a
    // kind the table does not hold.
    static bool StoreGoods(const UI8* body, size_t size);

    CStaticText* GetMessage() const { return m_pMessage.get(); }
    CStaticText* GetPortrait() const { return m_pPortrait.get(); }
    CEditBox* GetCountBox() const { return m_pCount.get(); }
    CButton* GetBuyButton() const { return m_pBuy.get(); }
    CButton* GetSellButton() const { return m_pSell.get(); }
    CListView* GetInventoryList() const { return m_pInventory.get(); }
    CListView* GetGoodsList() const { return m_pGoods.get(); }
    const cltCashItemList& GetCashItems() const { return m_clCashItems; }
    const CRecordQueue96& GetQueue() const { return m_clQueue; }
    const cltItem& GetGoods(SI32 i) const { return m_clGoods[i]; }
    SI64 GetGoodsPrice(SI32 i) const { return m_siPrices[i]; }
    SI32 GetMerchantKind() const { return m_siKind; }
    bool IsOpenedForMerchant() const { return m_bOpened; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();
    void RefreshInventory();
    bool GoodsChanged() const;
    void ShowMessage(const char* text);
    // The title, greeting and portrait of the merchant kind; nothing for a kind without them.
    void ShowLook();
    SI32 TypedCount() const;
    // Puts a count the player did not type into the box: the first key typed then takes its place.
    void FillCount(SI32 count);
    // What the player typed into a box holding a filled count, in place of it.
    void TakeTyped();
    void Queue(SI32 code, SI32 index, const cltItem& item);
    void SelectInventory();
    void SelectGoods();
    void Sell();
    void Buy();

    cltItem m_clItems[80] = {};
    cltItem m_clGoods[kGoods] = {};
    SI64 m_siPrices[kGoods] = {};
    SI32 m_siSelectedSlot = -1;
    SI32 m_siSelectedGoods = -1;
    SI32 m_siSellCount = 0;
    SI32 m_siBuyCount = 0;
    SI32 m_siCharUnique = 0;
    SI32 m_siKind = 0;
    bool m_bOpened = false;
    std::string m_strFilledCount;  // the count FillCount put in the box while nothing was typed over it
    bool m_bBuilt = false;
    CRecordQueue96 m_clQueue;
    cltCashItemList m_clCashItems;

    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pMessage;
    std::unique_ptr<CStaticText> m_pLabels[3];
    std::unique_ptr<CEditBox> m_pCount;
    std::unique_ptr<CButton> m_pBuy;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CListView> m_pInventory;
    std::unique_ptr<CListView> m_pGoods;
};
