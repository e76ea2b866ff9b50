#pragma once
// CNNewItemMallDlg (207): the shop window of the mall products. It shows a page of six products of
// a category with their prices, the player's two balances (the mall currency and the silver-coin
// event money) and a fitting preview: the player's hero wearing the hats, dresses and mantles the
// player clicks, or riding a horse product, with a list of what is being tried. From a slot the
// player opens the buy or the present window; the window also opens the storage and the charge page.
// Its Create toggles it. The server decides every sale; the window checks what the client can see.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class cltHeroImage;
class cltPersonInfo;
class CControllerObj;

class CNNewItemMallDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_NEWITEMMALL;
    static constexpr const char* kLayout = "NInterface/Data/NNewItemMallDlg/DLG_NNewItemMall.ddf";
    static constexpr const char* kDialogEntry = "dialog_NNewItemMall";
    static constexpr const char* kBackground = "NInterface/Interface/Interface_1024x768_00_000.SPR";
    static constexpr SI32 kSlots = 6;
    static constexpr SI32 kMainTabs = 5;
    static constexpr SI32 kSubTabs = 5;
    static constexpr SI32 kShownRows = 4;  // try-on rows with buttons
    static constexpr SI32 kPreviewItems = 15;
    static constexpr SI32 kCodeSize = 32;

    enum : SI16 {
        ID_FORWARD = 97,
        ID_EXIT = 99,
        ID_MAIN1 = 100,  // to 104
        ID_NEWITEM = 105,
        ID_POPULAR = 106,
        ID_SPECIAL = 107,
        ID_SUB1 = 108,  // to 112
        ID_BUY1 = 113,  // to 118
        ID_PRESENT1 = 119,  // to 124
        ID_RESET = 125,
        ID_QCOIN = 126,
        ID_PREV = 127,
        ID_NEXT = 128,
        ID_ROWBUY1 = 129,  // to 132
        ID_ROWREMOVE1 = 133,  // to 136
        ID_TURN_NEXT = 137,
        ID_TURN_BACK = 138,
        ID_FRAME1 = 140,  // to 145
        ID_SHOWITEM1 = 146,  // to 151
        ID_NAME1 = 152,  // to 157
        ID_PRICE1 = 158,  // to 163
        ID_CURPAGE = 164,
        ID_MAXPAGE = 165,
        ID_QCOINTEXT = 166,
        ID_EVENTMONEY = 167,
        ID_TRYLIST = 168,
        ID_SILVER1 = 169,  // to 174
        ID_GETITEM = 175,
        // the second digits of the page numbers, ids of their own
        ID_CURPAGE1 = 176,
        ID_MAXPAGE1 = 177,
    };
    static constexpr SI16 kFirstId = ID_FORWARD;
    static constexpr SI16 kLastId = ID_MAXPAGE1;

    // The layout's controls: id, kind word of the layout ("button", "imagestatic", "statictext",
    // "listbox") and name.
    struct sControlRow {
        SI16 id;
        const char* kind;
        std::string name;
    };
    static const std::vector<sControlRow>& ControlRows();

    // Try-on states, each with the sum of its preview slots as its row key.
    enum : SI32 { TRY_HAT = 0, TRY_DRESS, TRY_MANTLE, TRY_HORSE, TRY_HATDRESS, TRY_FULLSET, TRY_STATES = 8 };

    // The preview's animation counter.
    struct sPreviewFrame {
        SI32 siFrame = 0;
        SI32 siTick = 0;
        SI32 siDelay = 0;
        SI32 siFrameCount = 0;
    };

    CNNewItemMallDlg();
    ~CNNewItemMallDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Answer 6822: a page of products.
    void ShowPage(SI32 currentPage, SI32 pageCount, const sItemMallProduct* products);
    // Answers 6826, 6828 and 6830: the two balances.
    void SetBalance(SI32 balance, SI32 eventMoney);

    void SelectMainTab(SI32 tab);  // 1 to 5
    void SelectSubTab(SI32 tab);   // 1 to 5
    void ShowList(const char* code);  // "N" or "P"
    void ShowSpecial();
    void TurnPage(SI32 step);
    void TryOn(SI32 slot);
    void RemoveTryRow(SI32 row);
    void ResetTryOn();
    void BuyProduct(SI32 slot);
    void BuyListProduct(SI32 row);
    void PresentProduct(SI32 slot);
    void SetPreviewSlot(SI32 slot, SI32 unique);
    void SetPreviewSlots(const SI32 (&slots)[3], const SI32 (&uniques)[3]);
    void SetHorse(SI32 horse);
    // The tooltip of an explanation: line-break tags become a carriage return and a blank; the
    // marking tag anywhere marks the tooltip. Out holds at least 513 bytes.
    static void MakeToolTip(const char* explain, char* out, size_t outSize, bool* marked);
    // 5600 1, 5503 2 ... 5580 11; any other 0.
    static SI32 HorseOfUnique(SI32 unique);

    // What the tests look at.
    CControllerObj* GetControl(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(GetControl(id));
    }
    const sItemMallProduct& GetProduct(SI32 slot) const { return m_clProduct[slot]; }
    const std::vector<sItemMallProduct>& GetTryList() const { return m_clTryList; }
    SI32 GetPreviewUnique(SI32 slot) const { return m_clPreviewItem[slot].siUnique; }
    bool IsRiding() const { return m_bRiding; }
    SI16 GetPreviewAction() const { return m_siPreviewAction; }
    SI16 GetPreviewDir() const { return m_siPreviewDir; }
    const char* GetHorseCode() const { return m_szHorseCode; }
    sPreviewFrame& PreviewFrame() { return m_clPreviewFrame; }
    const cltHeroImage* GetPreview() const { return m_pclPreview.get(); }
    bool IsSelected(SI32 slot) const { return m_bSelected[slot]; }
    bool IsWorn(SI32 state) const { return m_bWorn[state]; }
    SI32 GetBalance() const { return m_siBalance; }
    SI32 GetEventMoney() const { return m_siEventMoney; }
    SI16 GetCurPage() const { return m_siCurPage; }
    SI16 GetMaxPage() const { return m_siMaxPage; }
    SI16 GetMainCategory() const { return m_siMainCategory; }
    SI16 GetSubCategory() const { return m_siSubCategory; }
    const char* GetListCode() const { return m_szListCode; }
    bool IsBalanceAsked() const { return m_bBalanceAsked; }
    bool IsWide() const { return m_bWide; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    cltPersonInfo* Person() const;
    SI32 PlayerKind() const;
    SI32 PlayerLevel() const;
    void MakeControls(class CInterfaceFactory& factory);
    void ShowIds(SI16 first, SI32 count, bool show);
    void SetFrame(SI16 id, SI32 frame);
    void SendList();
    void SendBalanceRequest();
    void ClearSlots();
    void ShowDigits(SI32 number, SI16 plain, SI16 second, bool secondIsTens);
    void Notify(SI32 title, SI32 text);
    void NotifyText(const char* title, const char* text);
    void CloseMall();
    bool WithinFirstWeek() const;
    bool EnglishLimitRefused(const sItemMallProduct& product);
    bool BalanceRefused(const sItemMallProduct& product);
    void Buy(const sItemMallProduct& product, bool pageSlot);
    // Try-on rows.
    SI32 RowOfKey(SI32 key) const;
    void RemoveRowOfKey(SI32 key);
    void EmptySlotsOfKey(SI32 key);
    void AddRow(SI32 key, const sItemMallProduct& product);
    void ShowRowButtons();
    void UpdatePreview();
    bool FitsSex(SI32 unique) const;

    std::unique_ptr<CControllerObj> m_pControl[kLastId - kFirstId + 1];
    std::unique_ptr<cltHeroImage> m_pclPreview;
    CSprFile m_sprBack;
    bool m_bWide = false;

    cltItem m_clPreviewItem[kPreviewItems] = {};
    char m_szHelmetCode[kCodeSize] = "KOR01";
    char m_szArmourCode[kCodeSize] = "KOR01";
    char m_szWeaponCode[kCodeSize] = "KOR01";
    char m_szMantleCode[kCodeSize] = {};
    char m_szHorseCode[kCodeSize] = {};
    SI16 m_siPreviewAction = 7;
    SI16 m_siPreviewDir = 0;
    sPreviewFrame m_clPreviewFrame;
    bool m_bRiding = false;

    char m_szListCode[4] = "A";
    SI32 m_siBalance = 0;
    SI32 m_siEventMoney = 0;
    SI16 m_siMaxPage = 1;
    SI16 m_siCurPage = 1;
    SI16 m_siMainCategory = 0;
    SI16 m_siSubCategory = 0;
    SI16 m_siMainTab = 0;
    bool m_bSelected[kSlots] = {};
    bool m_bWorn[TRY_STATES] = {};
    SI16 m_siClickedSlot = 0;
    sItemMallProduct m_clProduct[kSlots];
    std::vector<sItemMallProduct> m_clTryList;
    bool m_bBalanceAsked = false;
};
