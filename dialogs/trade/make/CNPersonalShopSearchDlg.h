#pragma once
// CNPersonalShopSearchDlg (110): finds running shops that sell, buy or make a type of item, at most
// 50 of them, lists them by price and offers a warp to a shop or its owner's mini home page. The
// answer's handler hands the list in; the Action timer shows it.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/characters/CharRecords.h"
#include "dialogs/trade/CNControlTableDlg.h"

class cltCharClient;
class cltItemManager;
class CControllerObj;

class CNPersonalShopSearchDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_PERSONALSHOPSEARCH;
    static constexpr const char* kLayout = "NInterface/Data/NPersonalShopSearchDlg/DLG_NPersonalShopSearch.ddf";
    static constexpr const char* kDialogEntry = "dialog_shop_search";
    static constexpr UI32 kSearchIntervalMs = 500;
    static constexpr SI32 kWarpTicket = 24000;

    enum : SI16 {
        ID_CAPTION = 4000,
        ID_ITEM_TYPE = 4001,
        ID_RADIO_SELL = 4002,
        ID_RADIO_BUY = 4003,
        ID_RADIO_MAKE = 4004,
        ID_PRICE_CHECK = 4005,
        ID_PRICE = 4006,
        ID_ABOVE = 4007,
        ID_SEARCH = 4008,
        ID_ITEM_TAG = 4009,
        ID_SEARCH_TYPE = 4010,
        ID_SEARCHED_TYPE = 4011,
        ID_SEARCHED_PRICE = 4012,
        ID_SEARCH_BELOW = 4013,
        ID_LIST = 4014,
        ID_EXPLAIN = 4015,
        ID_LOCATION = 4016,
        ID_WARP = 4017,
        ID_MINIHOME = 4018,
        ID_CLOSE = 4019,
        ID_BACKGROUND = 4020,
    };
    static constexpr SI16 kFirstId = ID_CAPTION;
    static constexpr SI16 kLastId = ID_BACKGROUND;

    CNPersonalShopSearchDlg();
    ~CNPersonalShopSearchDlg() override;

    void Create() override;
    void Action() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The answer's record, shown at the next Action.
    void SetResult(const sShopSearchList& list);
    void Search();
    void ShowResult();
    void SelectRow();
    void Warp();
    void MiniHome();

    const sShopSearchList& Result() const { return m_clResult; }
    bool HasArrived() const { return m_bArrived; }
    SI32 GetSelectedRow() const { return m_siSelectedRow; }
    // The entry a list row shows, -1 for none.
    SI32 EntryOfRow(SI32 row) const;

private:
    bool IsChecked(SI16 id) const;
    void SetCaption(SI16 id, SI32 text);
    void Notify(SI32 text);
    std::string Explain(SI32 entry) const;

    sShopSearchList m_clResult;
    bool m_bArrived = false;
    SI32 m_siSelectedRow = -1;
    UI32 m_uiLastSearch = 0;
    // The entry of each list row: rows are only made for entries with a known name.
    std::vector<SI32> m_clRowEntry;
};
