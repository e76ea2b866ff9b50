#pragma once
// CNMarketUserBuySubDlg (248): the window beside the market window in which the player picks an
// item (by type and name, or with switch 109 by typing part of its name), sees its description,
// its requirements against his own character and its reference price, gets the sell orders of the
// item cheapest first and buys from one. The chosen item and the orders live in the market manager,
// which the market window's hidden buy page shares. Main thread only.
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "interface/CControllerMap.h"
#include "interface/CDialogController.h"

class CSurface16;
class cltItem;
class CComboBox;
class CListBox;

class CNMarketUserBuySubDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MARKETUSERBUYSUB;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_MarketUserBuySub.ddf";
    static constexpr const char* kNewLayoutFile = "NInterface/Data/NStructureDlg/DLG_MarketUserBuySub_New.ddf";
    static constexpr const char* kDialogName = "dialog_marketuserbuysub";
    static constexpr UI32 kActionInterval = 300;
    static constexpr UI32 kWaitLimitMs = 5000;
    enum : SI16 {
        ID_PRICECOND_LABEL = 555,
        ID_PRICECOND_CHECK = 556,
        ID_FILTER_GRADE5 = 557,
        ID_FILTER_GRADE2 = 558,
        ID_FILTER_GRADE1 = 559,
        ID_FILTER_WEAPON = 560,
        ID_FILTER_SLOT = 561,
        ID_FILTER_REST = 562,
        ID_BROWSE = 563,
        ID_SEARCH = 564,
        ID_SEARCH_TEXT = 565,
        ID_SEARCH_OUTLINE = 566,
        ID_SEARCH_LIST = 567,
        ID_TYPE = 568,
        ID_ITEM = 569,
        ID_REFRESH = 570,
        ID_BUY = 571,
        ID_AMOUNT = 573,
        ID_PRICECOND = 574,
        ID_PRICE = 575,
        ID_EXPLAIN = 576,
        ID_IMAGE = 577,
        ID_ORDERS = 578,
        ID_REQUIREMENTS = 579,
        ID_ITEMNAME = 580,
        ID_ITEMTYPE = 581,
        ID_ITEMINFO = 582,
        ID_CHARINFO = 583,
        ID_OUTLINE = 584,
        ID_CLOSE = 585,
    };

    CNMarketUserBuySubDlg();
    ~CNMarketUserBuySubDlg() override;

    // Builds the window once from the layout of switch 109 (or the older one); nothing is asked
    // until the player chooses an item.
    void Create() override;
    void Action() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void NotifyEvent(SI32 event, SI32 controlId);

    // The sell page's price search: the item chosen and shown in the type and item lists.
    void ShowItem(SI32 itemUnique);
    // Asks the orders of the item again (value 420 and the first Action after a choice).
    void RequestOrderList(SI32 itemUnique);
    void SelectItemFromCombo();
    void SelectItemByName(const char* name);
    // The orders that arrived, cheapest first; one row of text 3456 after 5,000 ms or an empty answer.
    void RefreshOrderList();
    // The item's requirements, those the player misses between "<C08>" and "</C>".
    std::string BuildRequirementText(SI32 itemUnique) const;
    // Switch 109: whether the ticked filters let the item through.
    bool PassFilter(const cltItem& item) const;
    void SearchByName();
    // 2 for the service areas 1, 2, 4 and 16; 1 for 8, 32, 64 and 128; 0 for any other.
    static SI32 GetNameSearchStep(UI32 serviceArea);

    CControllerObj* GetControl(SI16 id) const { return m_controls.FindController(id); }
    template <class T>
    T* Get(SI16 id) const {
        return m_controls.Get<T>(id);
    }
    bool IsWaiting() const { return m_bWaiting; }
    bool HasNewItem() const { return m_bNewItem; }
    SI32 GetImageFrame() const { return m_siImageFrame; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Make(class CInterfaceFactory& factory, SI32 classNumber, SI16 id, const char* name);
    void ShowControl(SI16 id, bool show);
    void SetControlText(SI16 id, const char* text);
    const char* ControlText(SI16 id) const;
    bool IsChecked(SI16 id) const;
    void ShowOneRow(SI32 textNumber);
    void ChooseItem(SI32 itemUnique);
    void ShowItemPrice();
    void ShowItemDescription(SI32 itemUnique);
    void ShowPriceCondition();
    bool IsNameSearch() const;

    CControllerMap m_controls;
    SI32 m_siImageFrame = -1;
    SI32 m_siImageFile = -1;
    UI32 m_uiWaitStart = 0;
    bool m_bWaiting = false;
    bool m_bNewItem = false;
    bool m_bBuilt = false;
    bool m_bSwitch109 = false;
    std::string m_strLastSearch;  // per window: the text the last search ran on
};
