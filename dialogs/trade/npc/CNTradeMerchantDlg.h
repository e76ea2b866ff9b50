#pragma once
// The two merchants that buy items for money, from one layout: the trade merchant (62), who wants one
// item at a price the server announces and buys matching items one slot at a time, and the potter
// (63), who buys rare items at a price the server quotes for each, once the player confirms.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "client/input/WorldInputFaces.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListView;
class CStaticText;

// What both dialogs build and keep: the controls and the copy of the player's slots.
class CNTradeMerchantBaseDlg : public CDialogBase {
public:
    ~CNTradeMerchantBaseDlg() override;
    void OnEvent(SI32 event, SI32 controlId);
    void Action() override;

    CStaticText* GetPortrait() const { return m_pPortrait.get(); }
    CStaticText* GetItemImage() const { return m_pItemImage.get(); }
    CEditBox* GetMessage() const { return m_pMessage.get(); }
    CListView* GetList() const { return m_pList.get(); }
    SI32 GetSelectedSlot() const { return m_siSelectedSlot; }

protected:
    // The first control id of the dialog; the others follow in layout order.
    CNTradeMerchantBaseDlg(SI16 index, SI16 firstId);
    // Builds the frame and the controls.
    void Build();
    void ShowMessage(const char* text);
    // The list again from the person's slots 15 to 79, each item that Lists accepts.
    void RefreshList();
    virtual bool Lists(const cltItem& item) const = 0;
    virtual void OnSelect() {}
    virtual void OnSell() = 0;

    cltItem m_clItems[80] = {};
    SI32 m_siSelectedSlot = -1;
    bool m_bBuilt = false;

    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pItemImage;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CEditBox> m_pMessage;
    std::unique_ptr<CListView> m_pList;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CButton> m_pClose;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    SI16 m_siIndex;
    SI16 m_siFirstId;
};

class CNTradeMerchantDlg : public CNTradeMerchantBaseDlg, public cltTradeMerchantFace {
public:
    static constexpr SI16 kIndex = DLG_TRADEMERCHANT;
    enum : SI16 { ID_PORTRAIT = 1265, ID_ITEM = 1266, ID_LABEL = 1267, ID_MESSAGE = 1268, ID_LIST = 1269, ID_SELL = 1270, ID_CLOSE = 1271 };

    CNTradeMerchantDlg();
    void Create() override;
    // cltTradeMerchantFace: the clicked trader by character id.
    void OpenForNPC(SI32 id) override;
    // Answer 5308: the offer is kept and shown, the list follows it.
    void SetOffer(const sMsgTradeMerchantOffer& offer);
    void ShowSold();
    // Answer 5308's body to the dialog when it is open; false for a short body.
    static bool TakeOffer(const UI8* body, size_t size);
    // Answer 5310's body: the person's slot and money, then the dialog's text when it is open. A slot
    // outside 0 to 79 writes nothing. False for a short body or such a slot.
    static bool TakeSold(const UI8* body, size_t size);

    const sMsgTradeMerchantOffer& GetOffer() const { return m_clOffer; }

protected:
    bool Lists(const cltItem& item) const override;
    void OnSell() override;

private:
    void ShowOffer();
    sMsgTradeMerchantOffer m_clOffer = {};
};

class CNTradeMerchantPotterDlg : public CNTradeMerchantBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_TRADEMERCHANTPOTTER;
    enum : SI16 { ID_PORTRAIT = 1331, ID_ITEM = 1332, ID_LABEL = 1333, ID_MESSAGE = 1334, ID_LIST = 1335, ID_SELL = 1336, ID_CLOSE = 1337 };
    static constexpr SI16 kMsgSell = 0;

    CNTradeMerchantPotterDlg();
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowPrice(SI32 unique, SI64 price);
    void ShowSold(SI32 unique);
    // Answer 5316's body: the potter's quote to the dialog when it is open; false for a short body or
    // another kind.
    static bool TakePrice(const UI8* body, size_t size);
    // Answer 5318's body: the person's slot (0 to 79 only) and money, then the dialog's text when it
    // is open; false for a short body, another kind or a slot outside 0 to 79.
    static bool TakeSold(const UI8* body, size_t size);

    SI64 GetPrice() const { return m_siPrice; }

protected:
    bool Lists(const cltItem& item) const override;
    void OnSelect() override;
    void OnSell() override;

private:
    void SendForSlot(UI16 type);
    SI64 m_siPrice = 0;
};
