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
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/DialogIndex.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "interface/CDialogController.h"

class cltClient;
class cltPersonInfo;
class CButton;
class CEditBox;
class CListBox;
class COutLine;
class CStaticText;
class CNPTradeChild1Dlg;
class CNPTradeChild2Dlg;
class CNPTradeChild3Dlg;
class CNPTradeChild4Dlg;
struct sPrivateTradeStartMsg;

class CNPrivateTradeDlg : public CDialogBase, public cltPrivateTradeFace {
public:
    static constexpr SI16 kIndex = DLG_PRIVATETRADE;
    static constexpr SI32 kQueueNodes = 30;
    static constexpr UI32 kQueueNodeSize = 128;
    static constexpr UI32 kActionIntervalMs = 200;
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
    // Kinds of the offer's entries.
    enum : SI16 {
        ENTRY_MONEY = 0,
        ENTRY_ITEM = 1,
        ENTRY_STOCK = 2,
        ENTRY_HOUSE = 3,
        ENTRY_HORSE = 4,
    };
    // The sides of the trade copy.
    enum : SI32 {
        SIDE_OWN = 0,
        SIDE_PARTNER = 1,
    };

    CNPrivateTradeDlg();
    ~CNPrivateTradeDlg() override;

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // Answer 5401 in mode 0. An invalid partner or index, or the watch mode, leaves the window; an
    // empty account id on either side sets only the title and labels.
    void StartTrade(SI32 partner, SI16 level, const char* name, const char* accountId, SI16 tradeIndex, SI16 tradeKey);
    // The oldest queued record, its node freed; false when none waits.
    bool PopPendingRequest(sPrivateTradeAction* action) override;

    // The answers, each with its body; a body shorter than its fields is ignored.
    void OnItemSet(const UI8* body, size_t length);       // 5407
    void OnEntryRemoved(const UI8* body, size_t length);  // 5409
    void OnItemCleared(const UI8* body, size_t length);   // 5411
    void OnMoneySet(const UI8* body, size_t length);      // 5413
    void OnStockSet(const UI8* body, size_t length);      // 5415
    void OnHouseSet(const UI8* body, size_t length);      // 5417
    void OnHorseSet(const UI8* body, size_t length);      // 5419
    void OnAccepted();                                    // 5421
    void OnAcceptCancelled();                             // 5423
    void OnPartnerAccepted();                             // 5424
    void OnPartnerAcceptCancelled();                      // 5425
    // 5426: with result 1 the person's stock, houses and horse take the exchange; then, in every
    // case, the window deletes itself.
    void OnTradeDone(const UI8* body, size_t length);
    // 5405: the trade ended without an exchange.
    void OnTradeCancelled();

    // The queue (a full queue drops the record). Partner, trade index and key are stamped in.
    void QueueCancel();  // 5000
    // 5001 for an inventory slot 15 to 79 with its item and count; the server judges the count.
    void QueueAddItem(SI16 slot, const cltItem& item, SI32 count);
    // 5002 for the selected row of the own list; the money row is refused.
    void QueueRemove();
    // 5004 for the money box's text, commas removed: nothing for 0 or less, refused above the limit.
    void QueueMoney(const char* text);
    void QueueStock(SI32 village, SI32 amount);   // 5005
    void QueueHouse(SI32 village, SI32 house);    // 5006
    void QueueHorse(SI16 horseIndex);             // 5007
    // 5050 with the accept counter; refused while a horse is offered and its bags hold items.
    void QueueAccept();
    void QueueCancelAccept();  // 5055

    // The rows of a side's list, in their order: the kind and the entry index of each.
    struct sOfferRow {
        SI16 siKind;
        SI16 siIndex;
    };
    SI32 GetOfferRows(SI32 side, sOfferRow* rows, SI32 size) const;

    SI32 GetPartner() const { return m_siPartner; }
    SI16 GetTradeIndex() const { return m_siTradeIndex; }
    SI16 GetTradeKey() const { return m_siTradeKey; }
    SI32 GetPartnerLevel() const { return m_siPartnerLevel; }
    const char* GetPartnerName() const { return m_szPartnerName; }
    bool IsAccepted() const { return m_bAccepted; }
    SI32 GetAcceptCounter() const { return m_siAcceptCounter; }
    SI32 GetChangeTime() const { return m_siChangeTime; }
    void SetChangeTime(SI32 time) { m_siChangeTime = time; }
    SI16 GetAnimationFrame() const { return m_siAnimationFrame; }
    bool IsOpen() const { return m_bOpen; }
    SI32 GetQueuedCount() const { return m_clQueue.GetUsedCount(); }
    cltPrivateTradeSide& Side(SI32 side) { return side == SIDE_OWN ? m_clTrade.GetFirstSide() : m_clTrade.GetSecondSide(); }
    const cltPrivateTradeSide& Side(SI32 side) const {
        return const_cast<CNPrivateTradeDlg*>(this)->Side(side);
    }
    CButton* GetAcceptButton() const { return m_pButton[ID_ACCEPT - kFirstButton].get(); }
    CButton* GetButton(SI16 id) const {
        return id >= kFirstButton && id < kFirstButton + kButtonCount ? m_pButton[id - kFirstButton].get() : nullptr;
    }
    CEditBox* GetNoticeBox() const { return m_pNotice.get(); }
    CEditBox* GetExplainBox(SI32 side) const { return m_pExplain[side].get(); }
    CListBox* GetList(SI32 side) const { return m_pList[side].get(); }
    CStaticText* GetStatusLine() const { return m_pStatus.get(); }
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

    cltPersonInfo* Person() const;
    SI32 Now() const;
    void Push(sPrivateTradeAction& action, SI16 size);
    void Notice(SI32 title, SI32 text);
    void Notice(SI32 title, const char* text);
    void ShowNoticeText(SI32 text);
    // The side whose offer the owner's answer changes, with the change stamped and accept disabled.
    SI32 BeginChange(SI32 owner);
    void FillList(SI32 side);
    void ShowRow(SI32 side);
    void SetAcceptText(SI32 text);
    bool HorseBagsHoldItems() const;
    const char* VillageName(SI32 village) const;

    SI32 m_siPartner = 0;
    SI16 m_siTradeIndex = 0;
    SI16 m_siTradeKey = 0;
    SI32 m_siPartnerLevel = 0;
    char m_szPartnerName[20] = {};
    bool m_bAccepted = false;
    SI32 m_siAcceptCounter = 0;
    SI32 m_siChangeTime = 0;
    SI16 m_siSelectedOwnRow = -1;
    bool m_bOpen = false;
    SI16 m_siAnimationFrame = 3;
    cltPrivateTradeInfo m_clTrade;
    NNodePool m_clQueue{false};
    bool m_bPartnerChanged = false;
    SI32 m_siPartnerChangeTime = 0;
    // The person's stock and real-estate entries as the pages last showed them, and the choice.
    SI32 m_siStockVillageCopy[kStockEntries] = {};
    SI32 m_siStockAmountCopy[kStockEntries] = {};
    SI32 m_siStockVillage = 0;
    SI32 m_siStockAmount = 0;
    SI32 m_siHouseVillageCopy[kHouseEntries] = {};
    SI32 m_siHouseIndexCopy[kHouseEntries] = {};

    std::unique_ptr<COutLine> m_pOutline[3];
    std::unique_ptr<CStaticText> m_pBusy;
    std::unique_ptr<CEditBox> m_pNotice;
    std::unique_ptr<CStaticText> m_pLabel[2];  // partner, own
    std::unique_ptr<CListBox> m_pList[2];       // own, partner
    std::unique_ptr<CEditBox> m_pExplain[2];    // own, partner
    std::unique_ptr<CStaticText> m_pStatus;
    std::unique_ptr<CButton> m_pButton[kButtonCount];
    std::unique_ptr<CNPTradeChild1Dlg> m_pPage1;
    std::unique_ptr<CNPTradeChild2Dlg> m_pPage2;
    std::unique_ptr<CNPTradeChild3Dlg> m_pPage3;
    std::unique_ptr<CNPTradeChild4Dlg> m_pPage4;
    void ShowPage(SI32 page);
};

// Answer 5401 in mode 0: the window built when missing and started with the partner.
void OnPrivateTradeStart(cltClient& client, const sPrivateTradeStartMsg& start);
