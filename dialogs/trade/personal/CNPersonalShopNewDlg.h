#pragma once
// CNPersonalShopNewDlg (109): one personal shop as its owner fills, starts and stops it and as a
// visitor trades with it. The owner puts up to five entries with prices into the shop record (items
// he wants to buy, items of his inventory he sells, or one item he offers to make) and starts it;
// a visitor buys from a sell shop, sells to a buy shop or orders from a make shop. Every check is
// made before a request is sent; the server decides the trade and its answers reopen the dialog
// with the server's record. Country switch 104 picks the layout with the shop-kind combo box and
// the special shop's two item views.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/characters/CharRecords.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "dialogs/trade/MakeOfferParts.h"
#include "dialogs/trade/CNControlTableDlg.h"

class cltPersonInfo;
class cltCharClient;
class cltItemManager;
class CControllerObj;
class CComboBox;
class CEditBox;
class CListBox;
class CListView;
class CRadioButton;
class CStaticText;
class CButton;

class CNPersonalShopNewDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_PERSONALSHOPNEW;
    static constexpr SI32 kFirstInventorySlot = 15;
    static constexpr SI32 kLastInventorySlot = 79;
    static constexpr SI64 kMoneyLimit = 100000000000LL;
    static constexpr SI32 kCountLimit = 10000;
    static constexpr SI32 kShopTicket = 24010;
    static constexpr SI32 kPremiumTicket = 24075;
    static constexpr SI32 kSealedPremiumTicket = 24116;
    static constexpr const char* kNewLayout = "NInterface/Data/NPersonalShopDlg/DLG_NPersonalShopNew.ddf";
    static constexpr const char* kOldLayout = "NInterface/Data/NPersonalShopDlg/DLG_NPersonalShop.ddf";
    static constexpr const char* kDialogEntry = "dialog_personalshop";

    enum : SI16 {
        ID_PROFILE = 3407,
        ID_EXPLAIN = 3408,
        ID_MINIHOME = 3409,
        ID_SHOPITEM_CAPTION = 3410,
        ID_SHOWCASE = 3411,
        ID_USERITEM_CAPTION = 3413,
        ID_INVENTORY = 3414,
        ID_CANCEL = 3415,
        ID_SETTING_CAPTION = 3416,
        ID_RADIO_SELL = 3417,
        ID_RADIO_BUY = 3418,
        ID_RADIO_MAKE = 3419,
        ID_HAND_LABEL = 3420,
        ID_ITEM_TYPE = 3421,
        ID_HAND = 3422,
        ID_SKILL = 3423,
        ID_SKILL_LABEL = 3424,
        ID_ITEM_NAME_LABEL = 3425,
        ID_ITEM_NAME = 3426,
        ID_PRICE_LABEL = 3427,
        ID_PRICE = 3428,
        ID_COUNT_LABEL = 3429,
        ID_AMOUNT_LABEL = 3430,
        ID_AMOUNT = 3431,
        ID_WON = 3432,
        ID_REGISTER = 3433,
        ID_MESSAGE = 3434,
        ID_START = 3435,
        ID_STOP = 3436,
        ID_CLOSE = 3437,
        ID_MAKE_ITEM = 3438,
        ID_SEARCH = 3439,
        ID_MONEY = 3440,
        ID_ITEM_TYPE_LABEL = 3441,
        ID_MAKE_ITEM_LABEL = 3442,
        ID_OUTLINE = 3443,
        ID_BACKGROUND = 3444,
        ID_RADIO_PREMIUM = 3445,
        ID_RADIO_NORMAL = 3446,
        ID_TITLE_LABEL = 3447,
        ID_TITLE = 3448,
        ID_KIND = 3449,
        ID_TICKET_VIEW = 3450,
        ID_ITEM_VIEW = 3451,
        ID_PREMIUM_BACK = 3452,
    };
    static constexpr SI16 kFirstId = ID_PROFILE;
    static constexpr SI16 kLastId = ID_PREMIUM_BACK;
    enum : SI32 { KIND_NORMAL = 0, KIND_PREMIUM = 1, KIND_SPECIAL = 2 };

    CNPersonalShopNewDlg();
    ~CNPersonalShopNewDlg() override;

    void Create() override;
    void Action() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The answers' operations: show a shop (charId is the owner's char unique), a trade's result.
    void ShowShop(SI32 charId, SI32 personId, SI32 mode, const char* ownerName, const char* ownerText, bool running);
    void SetShopMode(SI32 own, SI32 mode);
    void ShowResult(SI32 result, const char* text);
    void RefreshSelectedExplain();
    // The handlers copy the server's record in, mark it for the showcase and give the shop text.
    void SetRecord(const sPersonShopData& shop);
    void SetShopText(const char* text);

    // The owner's and the visitor's operations.
    bool RegisterOrTrade();
    bool RegisterBuyEntry();
    bool RegisterSellEntry(SI32 pos);
    bool RegisterSpecialEntry(SI32 pos);
    bool RegisterMakeEntry();
    bool CancelEntry(SI32 index);
    void StartShop();
    void StartSpecialShop();
    void StopShop();
    bool SellToShop(SI32 pos);
    bool BuyFromShop();
    bool OrderFromShop();
    void RequestMiniHome();
    void CapPrice();

    const sPersonShopData& Record() const { return m_clShop; }
    sPersonShopData& Record() { return m_clShop; }
    SI32 GetMode() const { return m_siMode; }
    SI32 IsOwn() const { return m_siOwn; }
    bool IsShopShown() const { return m_bShown; }
    bool IsNewLayout() const { return m_bNewLayout; }
    bool IsRecordChanged() const { return m_siRecordChanged != 0; }
    SI32 GetOwnerCharId() const { return m_siOwnerCharId; }
    const char* GetOwnerName() const { return m_szOwnerName; }
    const char* GetShopText() const { return m_szShopText; }
    SI32 GetSelectedEntry() const { return m_siSelectedEntry; }
    SI32 GetSelectedPos() const { return m_siSelectedPos; }
    SI32 GetShowcaseEntry(SI32 row) const { return row >= 0 && row < MAX_SHOP_ITEM ? m_siRow[row] : -1; }
    const cltItem& GetSnapshot(SI32 slot) const { return m_clSnapshot[slot]; }

private:
    cltPersonInfo* Person() const;

    void Check(SI16 radio);
    bool IsChecked(SI16 radio) const;
    SI32 SelectedKind() const;
    bool IsSpecialKind() const { return m_bNewLayout && SelectedKind() == KIND_SPECIAL; }
    bool IsPremiumKind() const;
    void SetMessage(const char* text);
    void Notify(SI32 title, SI32 text);
    void RebuildShopText();
    bool EntryName(const cltItem& item, char* out, SI32 size) const;
    // The registered entry's message (text's template with its full name, count and money) and the
    // shop text rebuilt; true, also when the entry has no name to show.
    bool AnnounceEntry(SI32 text, const cltItem& entry, const char* count, const char* money);
    bool HasFreeEntry(SI32* index) const;
    // The register checks shared by the entry kinds; each shows its failure and answers false (or -1).
    bool PriceAllowed(SI64 price);                     // above 0, within the registering limit
    bool SlotCountAllowed(SI64 count, SI64 held);      // 1 to the slot's count and the count limit
    SI32 FreeEntryForSlot(SI32 pos);                   // a free entry, the slot not already on show
    SI32 OwnKind() const;
    void SetPortraitFrame(SI32 kind);
    void ShowKindControls(bool show);
    void TitleStep();
    void ClearEntriesAndText();

    void FillItemNames();
    void FillMakeItems();
    void TakeSnapshot();
    bool MayList(const cltItem& item) const;
    void FillInventory();
    void FillShowcase();
    void SelectShowcaseRow();
    void SelectInventorySlot();
    void BuildExplain(SI32 entry);
    void KindChanged();
    void SendStart();
    bool PrepareTitle();

    bool m_bShown = false;
    bool m_bNewLayout = false;
    SI32 m_siOwn = 0;
    SI32 m_siMode = 0;
    UI8 m_uiRunning = 0;
    cltPItemInfo* m_pclItemInfo = nullptr;
    cltItem m_clSnapshot[MAX_ITEM_PER_PERSON] = {};
    std::unique_ptr<cltItem[]> m_pclItems;
    SI32 m_siRecordChanged = 0;
    char m_szShopText[SHOP_TEXT_SIZE] = {};
    SI32 m_siRow[MAX_SHOP_ITEM] = {-1, -1, -1, -1, -1};
    sPersonShopData m_clShop;
    SI32 m_siOwnerCharId = 0;
    SI32 m_siOwnerPersonId = 0;
    char m_szOwnerText[MAX_PLAYER_NAME] = {};
    char m_szOwnerName[MAX_PLAYER_NAME] = {};
    SI32 m_siSelectedPos = -1;
    SI32 m_siSelectedPos2 = -1;
    SI32 m_siSelectedEntry = -1;
    SI32 m_siSelectedEntry2 = -1;
    // The make-item combo box's rows: the unique and how many the player can make, beside the text.
    std::vector<makeoffer::sMakeable> m_clMakeable;
    // The item types the type combo box lists, by row.
    std::vector<SI32> m_clTypeRows;
};
