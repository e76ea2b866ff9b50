#pragma once
// CNPresentWindowDlg (209): a mall product bought for another character: the product or its
// variants, the recipient (asked of the server with 6831 before anything can be sent), a count and a
// message. CNPresentInfoWindowDlg (211): the summary that sends the present 6829, through the
// second-password window in the Chinese edition.
#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNPresentWindowDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_PRESENTWINDOW;
    enum : SI16 {
        ID_CHECKNAME = 207,
        ID_CHARGE = 208,
        ID_SEND = 209,
        ID_CANCEL = 210,
        ID_PLUS = 211,
        ID_MINUS = 212,
        ID_RADIO1 = 213,  // to 215
        ID_TEXT1 = 216,   // statictext_NONAME1 to 29 (216 to 244)
        ID_IMAGE = ID_TEXT1 + 1,
        ID_NAME = ID_TEXT1 + 2,
        ID_VARIANTPRICE1 = ID_TEXT1 + 3,
        ID_TOTAL = ID_TEXT1 + 9,
        ID_BUDGET = ID_TEXT1 + 11,
        ID_AFTER = ID_TEXT1 + 13,
        ID_RECIPIENT = ID_TEXT1 + 15,
        ID_MESSAGECAPTION = ID_TEXT1 + 18,
        ID_UNITPRICE = ID_TEXT1 + 22,
        ID_LENGTH = ID_TEXT1 + 28,
        // the edit boxes and the combo box, ids of their own
        ID_NAMEBOX = 245,
        ID_MESSAGE = 246,
        ID_COUNT = 247,
        ID_EXPLAIN = 248,
        ID_CHANNEL = 249,
    };
    static constexpr SI32 kVariants = 3;
    static constexpr SI32 kMaxCount = 10;
    static constexpr SI32 kMaxMessage = 200;
    static constexpr size_t kNameLength = ITEMMALL_RECIPIENT_SIZE;  // typed names above it send nothing
    static constexpr UI32 kLongMessageColour = 0x3232E1;
    static const sMallLayout& Layout();

    CNPresentWindowDlg();
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    void SetProduct(const sItemMallProduct& product, SI32 balance, SI32 eventMoney);
    void SetHeader(const char* name, const char* explain, SI32 image, SI32 balance, SI32 eventMoney);
    void SetVariants(const sItemMallProduct (&variants)[kVariants]);
    void SelectVariant(SI32 k);
    // Answer 6832 with result 1: the recipient as the server knows it; sending is enabled.
    void SetRecipient(const char* name2, const char* name3, UI16 channel, const char* name1);
    void AskRecipient();
    void ChangeCount(SI32 step);
    void Send();

    SI32 GetBudget() const { return m_siBudget; }
    SI32 GetCount() const { return m_siCount; }
    SI32 GetProductKey() const { return m_siProductKey; }
    SI32 GetPrice() const { return m_siPrice; }

private:
    void ShowName(const char* name);
    void ShowTotals();
    void SetBudget(SI32 balance, SI32 eventMoney);

    SI32 m_siBudget = 0;
    SI32 m_siProductKey = 0;
    SI32 m_siPrice = 0;
    SI32 m_siImageUnique = 0;
    SI32 m_siCount = 1;
    char m_szProductName[ITEMMALL_PRODUCTNAME_SIZE] = {};
    char m_szRecipient3[ITEMMALL_RECIPIENT_SIZE] = {};
    SI16 m_siRecipientChannel = -1;
    char m_szRecipient1[ITEMMALL_RECIPIENT_SIZE] = {};
    sItemMallProduct m_clVariant[kVariants];
};

class CNPresentInfoWindowDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_PRESENTINFOWINDOW;
    enum : SI16 {
        ID_TEXT1 = 261,  // to 272
        ID_IMAGE = ID_TEXT1,
        ID_NAME = ID_TEXT1 + 2,
        ID_COUNT = ID_TEXT1 + 4,
        ID_TOTAL = ID_TEXT1 + 7,
        ID_RECIPIENT = ID_TEXT1 + 9,
        ID_SEND = 273,
        ID_CANCEL = 274,
    };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The present as the present window gathered it, with the recipient's text shown.
    void Set(const char* recipientText, const sNewItemMallPresentRequest& present);
    const sNewItemMallPresentRequest& GetPresent() const { return m_clPresent; }
    void Send();

private:
    sNewItemMallPresentRequest m_clPresent = {};
};
