#pragma once
// The foreign merchant's dialogs on one selling layout: the quoting seller (60), who asks the server
// for a quote and queues the confirmed sale for the logic pass, the older seller (61), who sells one
// piece of a wanted type at a time, and the small chooser (58) that opens either.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexTrade.h"
#include "client/requests/RecordQueues.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListBox;
class CListView;
class CStaticText;

// The controls of the selling layout, shared by both sellers.
class CNForeignMerchantSellBaseDlg : public CDialogBase {
public:
    enum : SI16 {
        ID_PORTRAIT = 1250,
        ID_LABEL2 = 1251,
        ID_LABEL3 = 1252,
        ID_ITEM = 1253,
        ID_LABEL5 = 1254,
        ID_LABEL6 = 1255,
        ID_MESSAGE = 1258,
        ID_NAME = 1259,
        ID_COMBO = 1260,
        ID_WANTED = 1261,
        ID_INVENTORY = 1262,
        ID_SELL = 1263,
        ID_CLOSE = 1264
    };
    ~CNForeignMerchantSellBaseDlg() override;
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    CEditBox* GetMessage() const { return m_pMessage.get(); }
    CEditBox* GetItemName() const { return m_pName.get(); }
    CComboBox* GetCombo() const { return m_pCombo.get(); }
    CListBox* GetWanted() const { return m_pWanted.get(); }
    CListView* GetInventory() const { return m_pInventory.get(); }
    CButton* GetSell() const { return m_pSell.get(); }
    CStaticText* GetItemImage() const { return m_pItem.get(); }
    SI32 GetSelectedSlot() const { return m_siSelectedSlot; }

protected:
    CNForeignMerchantSellBaseDlg();
    void Build(SI16 index);
    void EnableSell(bool enable);
    // The inventory list's selection: the item's full name and the sell button.
    void OnInventorySelect();
    // Lists the snapshot's slots 15 to last whose item is of the type, at their slot positions.
    void ListInventory(SI32 type, SI32 last);

    cltItem m_clItems[80] = {};
    SI32 m_siSelectedSlot = -1;
    SI32 m_siSelectedRow = -1;
    bool m_bBuilt = false;

    std::unique_ptr<CStaticText> m_pPortrait, m_pLabel2, m_pLabel3, m_pItem, m_pLabel5, m_pLabel6;
    std::unique_ptr<CEditBox> m_pMessage, m_pName;
    std::unique_ptr<CComboBox> m_pCombo;
    std::unique_ptr<CListBox> m_pWanted;
    std::unique_ptr<CListView> m_pInventory;
    std::unique_ptr<CButton> m_pSell, m_pClose;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
};

class CNForeignMerchantNormal2Dlg : public CNForeignMerchantSellBaseDlg, public cltForeignMerchantFace {
public:
    static constexpr SI16 kIndex = DLG_FOREIGNMERCHANTNORMAL2;
    static constexpr SI16 kMerchantNumbers = 18;
    static constexpr SI32 kQueueCapacity = 30;

    CNForeignMerchantNormal2Dlg();
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnRecord(const UI8* record) override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Open(SI32 merchantCharUnique);

    // cltForeignMerchantFace.
    bool TakeQueuedCommand(sMerchantAction* action) override;
    void SetNPC(SI32 charUnique) override { Open(charUnique); }

    SI16 GetMerchantNumber() const { return m_siMerchant; }
    SI32 GetQueuedCount() const { return m_clQueue.GetCount(); }

private:
    void ChooseMerchant(SI16 number);
    void RefreshInventory();
    void RefreshWanted();
    // The merchant's wanted list now; null without an entry.
    const sForeignMerchantBuyInfo* Entry() const;
    bool Wants(SI32 unique) const;

    SI16 m_siMerchant = -1;
    SI32 m_siMerchantChar = 0;
    SI32 m_siListedType = 0;
    sForeignMerchantBuyInfo m_clWanted = {};
    bool m_bOpened = false;
    cltActionQueue<sMerchantAction> m_clQueue;
};

class CNForeignMerchantNormalDlg : public CNForeignMerchantSellBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_FOREIGNMERCHANTNORMAL;
    static constexpr SI32 kMaxWanted = 256;

    CNForeignMerchantNormalDlg();
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Answer 5304's entries, at most 256 kept.
    void SetList(const SI16* uniques, const UI16* prices, SI32 count);
    // The type box: the names of the types the codes name (empty codes, unknown codes and type 0
    // skipped).
    void FillTypes(const std::vector<std::string>& codes);

    SI32 GetItemType() const { return m_siType; }
    SI16 GetWantedCount() const { return m_siCount; }

private:
    SI32 m_siType = -1;
    SI16 m_siCombo = -1;
    SI16 m_siUniques[kMaxWanted] = {};
    UI16 m_uiPrices[kMaxWanted] = {};
    SI16 m_siCount = 0;
};

// The chooser (58): the quoting seller for its merchant, or the older seller.
class CNForeignMerchantDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_FOREIGNMERCHANT;
    enum : SI16 { ID_PORTRAIT = 1240, ID_TEXT = 1241, ID_QUOTED = 1242, ID_OLD = 1243 };

    CNForeignMerchantDlg();
    ~CNForeignMerchantDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void SetMerchantChar(SI32 charUnique) { m_siMerchantChar = charUnique; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    SI32 m_siMerchantChar = 0;
    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CEditBox> m_pText;
    std::unique_ptr<CButton> m_pQuoted, m_pOld;
};
