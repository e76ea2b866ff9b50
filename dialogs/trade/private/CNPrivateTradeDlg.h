#pragma once
// CNPrivateTradeDlg (116): the window in which two players exchange items, money, stock, a house
// and a horse. It never sends: every change is queued as a trade action record, and the client's
// action pump sends the oldest one each pass. The server's answers change one side of the trade
// copy (the own side first, the partner's second) and refill that side's list; every change of
// either offer disables the accept button, which comes back 3,000 ms later unless the player has
// accepted. Its four pages (items and money, stock, horse, house) are child dialogs built with it;
// they check their offers and call the queue operations with what they hold.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "dialogs/trade/private/CNPrivateTradeBaseDlg.h"

class cltCommonLogic;
class CButton;
class COutLine;
class CNPTradeChild1Dlg;
class CNPTradeChild2Dlg;
class CNPTradeChild3Dlg;
class CNPTradeChild4Dlg;
struct sPrivateTradeStartMsg;

class CNPrivateTradeDlg : public CNPrivateTradeBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_PRIVATETRADE;
    static constexpr SI32 kAcceptAgainMs = 3000;  // after a change, the Action enables accept again
    static constexpr SI32 kAcceptClickMs = 1000;  // a click needs this much since the last change
    enum : SI16 {
        ID_OUTLINE1 = 2343,
        ID_OUTLINE2 = 2344,
        ID_OUTLINE3 = 2345,
        ID_BUSY = 2346,
        ID_NOTICE = 2347,
        ID_LABEL_PARTNER = 2348,
        ID_PARTNER_LIST = 2349,
        ID_PARTNER_EXPLAIN = 2350,
        ID_OWN_LIST = 2351,
        ID_OWN_EXPLAIN = 2352,
        ID_LABEL_OWN = 2353,
        ID_STATUS = 2354,
        ID_HELP = 2355,
        ID_WHISPER = 2356,
        ID_COMMUNITY = 2357,
        ID_PAGE1 = 2358,
        ID_PAGE2 = 2359,
        ID_PAGE3 = 2360,
        ID_PAGE4 = 2361,
        ID_REMOVE = 2362,
        ID_ACCEPT = 2363,
        ID_HELP_ACCEPT = 2364,
        ID_HELP_REMOVE = 2365,
    };

    CNPrivateTradeDlg();
    ~CNPrivateTradeDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // Answer 5401 in mode 0. An invalid partner or index, or the watch mode, leaves the window; an
    // empty account id on either side sets only the title and labels.
    void StartTrade(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex, SI16 tradeKey);

    void OnStockSet(const UI8* body, size_t length);  // 5415
    void OnHouseSet(const UI8* body, size_t length);  // 5417
    void OnHorseSet(const UI8* body, size_t length);  // 5419
    // 5426: with result 1 the person's stock, houses and horse take the exchange; then, in every
    // case, the window deletes itself.
    void OnTradeDone(const UI8* body, size_t length);
    // 5405: the trade ended without an exchange.
    void OnTradeCancelled();

    // 5001 for an inventory slot 15 to 79 with its item and count; the server judges the count.
    void QueueAddItem(SI16 slot, const cltItem& item, SI32 count);
    // 5004 for the money box's text, commas removed: nothing for 0 or less, refused above the limit.
    void QueueMoney(const char* text);
    void QueueStock(SI32 village, SI32 amount);   // 5005
    void QueueHouse(SI32 village, SI32 house);    // 5006
    void QueueHorse(SI16 horseIndex);             // 5007

    CButton* GetButton(SI16 id) const override {
        return id >= kFirstButton && id < kFirstButton + kButtonCount ? m_pButton[id - kFirstButton].get() : nullptr;
    }
    CNPTradeChild1Dlg* GetItemPage() const { return m_pPage1.get(); }
    CNPTradeChild2Dlg* GetStockPage() const { return m_pPage2.get(); }
    CNPTradeChild3Dlg* GetHorsePage() const { return m_pPage3.get(); }
    CNPTradeChild4Dlg* GetHousePage() const { return m_pPage4.get(); }
    SI32 GetStockVillage() const { return m_siStockVillage; }
    SI32 GetStockAmount() const { return m_siStockAmount; }
    // The partner's offer changed less than the span before now.
    bool PartnerChangedWithin(SI32 now, SI32 span) const;

private:
    friend class CNPTradeChild2Dlg;
    friend class CNPTradeChild4Dlg;
    static constexpr SI32 kStockEntries = 10;
    static constexpr SI32 kHouseEntries = 10;
    static constexpr SI16 kFirstButton = ID_HELP;
    static constexpr SI32 kButtonCount = ID_HELP_REMOVE - ID_HELP + 1;
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    // The own side's money shows first on any selection of the own list.
    void ShowRow(SI32 side) override;
    bool HasEntry(const cltPrivateTradeSide& side, SI16 kind) const override;
    void EntryRowText(const cltPrivateTradeSide& side, SI16 kind, char* text, size_t size) const override;
    void EntryExplain(const cltPrivateTradeSide& side, SI16 kind, char* text, size_t size) const override;
    void RemoveEntry(cltPrivateTradeSide& side, SI16 kind, SI16 index) override;
    // An entry without an item is left as it is.
    void ClearItem(cltPrivateTradeSide& side, SI16 index) override;
    void OnRemoveQueued() override;
    void RefreshHoldings() override;
    const char* VillageName(SI32 village) const;
    void ShowPage(SI32 page);

    // The person's stock and real-estate entries as the pages last showed them, and the choice.
    SI32 m_siStockVillageCopy[kStockEntries] = {};
    SI32 m_siStockAmountCopy[kStockEntries] = {};
    SI32 m_siStockVillage = 0;
    SI32 m_siStockAmount = 0;
    SI32 m_siHouseVillageCopy[kHouseEntries] = {};
    SI32 m_siHouseIndexCopy[kHouseEntries] = {};

    std::unique_ptr<COutLine> m_pOutline[3];
    std::unique_ptr<CStaticText> m_pLabel[2];  // partner, own
    std::unique_ptr<CButton> m_pButton[kButtonCount];
    std::unique_ptr<CNPTradeChild1Dlg> m_pPage1;
    std::unique_ptr<CNPTradeChild2Dlg> m_pPage2;
    std::unique_ptr<CNPTradeChild3Dlg> m_pPage3;
    std::unique_ptr<CNPTradeChild4Dlg> m_pPage4;
};

// Answer 5401 in mode 0: the window built when missing and started with the partner.
void OnPrivateTradeStart(cltCommonLogic& client, const sPrivateTradeStartMsg& start);
