#pragma once
// CNBuyWindowDlg (208): one product or up to three variants of it, a count of 1 to 10, the balance
// that pays for it and the buy request 6827 after a confirmation. CNBuySecondWindowDlg (278): the
// Chinese edition's second password, then the buy (6827) or present (6829) request it was given.
#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNBuyWindowDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_BUYWINDOW;
    enum : SI16 {
        ID_CHARGE = 176,
        ID_BUY = 177,
        ID_CANCEL = 178,
        ID_PLUS = 179,
        ID_MINUS = 180,
        ID_RADIO1 = 181,  // to 183
        ID_NAME = 184,
        ID_IMAGE = 187,
        ID_VARIANTPRICE1 = 188,  // to 190
        ID_CAPTION1 = 191,       // to 193; 192 and 193 the currency captions
        ID_TOTAL = 194,
        ID_BALANCE = 195,
        ID_AFTER = 196,
        ID_UNITPRICE = 204,
        ID_COUNT = 205,
        ID_EXPLAIN = 206,
    };
    static constexpr SI32 kVariants = 3;
    static constexpr SI32 kMaxCount = 10;
    static const sMallLayout& Layout();

    CNBuyWindowDlg();
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    void SetProduct(const sItemMallProduct& product);
    void SetHeader(const char* explain, const char* name, SI32 image);
    void SetBalance(SI32 balance, SI32 eventMoney, bool silverCoin);
    // Answer 6824: the variants whose key is above 1; the first is chosen.
    void SetVariants(const sItemMallProduct (&variants)[kVariants]);
    void SelectVariant(SI32 k);  // 0 to 2
    void ChangeCount(SI32 step);
    void Buy();

    SI32 GetProductKey() const { return m_siProductKey; }
    SI32 GetPrice() const { return m_siPrice; }
    SI32 GetCount() const { return m_siCount; }
    SI32 GetUseBalance() const { return m_siUseBalance; }
    const char* GetName() const { return m_szName; }

private:
    void ShowName(const char* name);
    void ShowTotals();

    SI32 m_siBalance = 0;
    SI32 m_siEventMoney = 0;
    SI32 m_siUseBalance = 0;
    SI32 m_siProductKey = 0;
    SI32 m_siPrice = 0;
    SI32 m_siCount = 1;
    char m_szName[ITEMMALL_PRODUCTNAME_SIZE] = {};
    UI8 m_bBuyFlag = 0;
    sItemMallProduct m_clVariant[kVariants];
};

class CNBuySecondWindowDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_BUYSECONDWINDOW;
    enum : SI16 { ID_CAPTION = 793, ID_EXPLAIN = 794, ID_PASSWORD = 795, ID_SEND = 796 };
    static constexpr SI32 kPasswordLength = ITEMMALL_SECONDPASSWORD_SIZE - 1;
    enum : SI32 { MODE_BUY = 0, MODE_PRESENT = 1 };
    static const sMallLayout& Layout();

    ~CNBuySecondWindowDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    void SetBuy(SI32 productKey, SI32 count, SI32 price, const char* name);
    // The present request as the confirmation built it, sent with the password.
    void SetPresent(const sNewItemMallPresentRequest& present);
    SI32 GetMode() const { return m_siMode; }

private:
    void Send();

    SI32 m_siMode = MODE_BUY;
    sNewItemMallBuyRequest m_clBuy = {};
    sNewItemMallPresentRequest m_clPresent = {};
};
