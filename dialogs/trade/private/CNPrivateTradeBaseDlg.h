#pragma once
// What the private trade window and the private repair window do alike: the deal with one partner
// (its index and key, the two sides of the trade copy and the accept counter), the queue of trade
// action records the client's action pump empties one a pass, the two offer lists with their
// explanation boxes, the busy sprite, the notice box and the status line, the answers that change
// either side and the acceptance answers. Each window passes what makes it itself (its row and
// layout, the ids of the shared controls, its texts, the clock its waits count on) and keeps its own
// controls, requests and rules.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "interface/CDialogController.h"

class cltPersonInfo;
class CButton;
class CEditBox;
class CInterfaceFactory;
class CListBox;
class CStaticText;

class CNPrivateTradeBaseDlg : public CDialogBase, public cltPrivateTradeFace {
public:
    static constexpr SI32 kQueueNodes = 30;
    static constexpr UI32 kQueueNodeSize = 128;
    static constexpr UI32 kActionIntervalMs = 200;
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

    // What makes a window of the deal itself.
    struct sWindow {
        SI16 siIndex;
        const char* pszLayout;
        const char* pszEntry;
        // the shared controls' ids
        SI16 siPartnerList;
        SI16 siOwnList;
        SI16 siWhisper;
        SI16 siRemove;
        SI16 siAccept;
        SI32 siTitleText;      // the title over the partner's name and level
        SI32 siWithdrawnText;  // the accept's caption and the status once the own accept is withdrawn
        bool bFrameClock;      // the waits count client frames, else milliseconds
        SI32 siAcceptAgain;    // more than this after a change, the Action enables accept again
        SI32 siAcceptClick;    // an accept click needs this much since the last change
        SI16 siFirstBusyFrame;
        SI16 siLastBusyFrame;
        bool bMoneyColour;          // money shows in the colour of its amount
        bool bKeepPartnerExplain;   // a refill of the partner's list leaves its explanation
    };

    explicit CNPrivateTradeBaseDlg(const sWindow& window);
    ~CNPrivateTradeBaseDlg() override;

    // The busy sprite turns, the accept comes back once the wait after a change is over, and the
    // window's own lists of the person's holdings refill when they changed.
    void Action() override;
    // The oldest queued record, its node freed; false when none waits.
    bool PopPendingRequest(sPrivateTradeAction* action) override;

    // The answers, each with its body; a body shorter than its fields is ignored.
    void OnItemSet(const UI8* body, size_t length);       // 5407
    void OnEntryRemoved(const UI8* body, size_t length);  // 5409
    void OnItemCleared(const UI8* body, size_t length);   // 5411
    void OnMoneySet(const UI8* body, size_t length);      // 5413
    void OnAccepted();                                    // 5421
    void OnAcceptCancelled();                             // 5423
    void OnPartnerAccepted();                             // 5424
    void OnPartnerAcceptCancelled();                      // 5425

    // The queue (a full queue drops the record). Partner, trade index and key are stamped in.
    void QueueCancel();  // 5000
    // 5002 for the selected row of the own list; the money row is refused.
    void QueueRemove();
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
        return const_cast<CNPrivateTradeBaseDlg*>(this)->Side(side);
    }
    virtual CButton* GetButton(SI16 id) const = 0;
    CButton* GetAcceptButton() const { return GetButton(m_clWindow.siAccept); }
    CEditBox* GetNoticeBox() const { return m_pNotice.get(); }
    CEditBox* GetExplainBox(SI32 side) const { return m_pExplain[side].get(); }
    CListBox* GetList(SI32 side) const { return m_pList[side].get(); }
    CStaticText* GetStatusLine() const { return m_pStatus.get(); }

protected:
    static constexpr UI32 kFormatWordBreak = 16;
    static constexpr UI32 kFormatCentred = 37;
    static constexpr SI32 kMaxOfferRows = 9;

    // The window's frame from its layout, or a plain one without it; the factory keeps the layout.
    void BuildFrame(CInterfaceFactory& factory, DialogCallback callback);
    // A control of the layout's entry.
    template <class T>
    void Make(CInterfaceFactory& factory, std::unique_ptr<T>& holder, SI16 id, const char* name) {
        holder = std::make_unique<T>(this);
        MakeControl(factory, holder.get(), id, name);
    }
    // Once the controls are made: blank explanations, the lists' captions and the queue's nodes.
    void FinishBuild(SI16 listWidth, SI32 ownCaption, SI32 partnerCaption);

    // The start's parts: the partner (false, with nothing changed, for an invalid partner or
    // index, the watch mode or a window not built), the title and the name; then the deal (false
    // when either side has no account id); the window opens last.
    bool TakePartner(SI32 partner, SI16 level, const char* name, SI16 tradeIndex);
    bool TakeDeal(const char* accountId, SI16 tradeIndex, SI16 tradeKey);
    void MarkOpen();

    // The events both windows answer alike: the close, the lists' selections, whisper, remove and
    // accept. True when the event was one of them.
    bool OnDealEvent(SI32 event, SI32 controlId);

    cltPersonInfo* Person() const;
    SI32 Now() const;
    void Push(sPrivateTradeAction& action, SI16 size);
    void Notice(SI32 title, SI32 text);
    void Notice(SI32 title, const char* text);
    void ShowNoticeText(SI32 text);
    void SetAcceptText(SI32 text);
    void EnableAccept(bool enable);
    // 5004 for an amount above 0; refused above the limit.
    void QueueMoneyAmount(SI64 money);
    // The side whose offer the owner's answer changes, with the change stamped and accept disabled.
    SI32 BeginChange(SI32 owner);
    void FillList(SI32 side);
    // The selected row of a side's list into its explanation box.
    virtual void ShowRow(SI32 side);

    // What a window adds to the money and the items of an offer; the repair window has nothing more.
    virtual bool HasEntry(const cltPrivateTradeSide& side, SI16 kind) const;
    virtual void EntryRowText(const cltPrivateTradeSide& side, SI16 kind, char* text, size_t size) const;
    virtual void EntryExplain(const cltPrivateTradeSide& side, SI16 kind, char* text, size_t size) const;
    // An entry of the answer 5409 taken off a side.
    virtual void RemoveEntry(cltPrivateTradeSide& side, SI16 kind, SI16 index);
    virtual void ClearItem(cltPrivateTradeSide& side, SI16 index);
    // After the removal's record is queued.
    virtual void OnRemoveQueued() = 0;
    // The window's own lists of the person's holdings, refilled when they changed.
    virtual void RefreshHoldings() = 0;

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
    SI16 m_siAnimationFrame = 0;
    bool m_bPartnerChanged = false;
    SI32 m_siPartnerChangeTime = 0;
    cltPrivateTradeInfo m_clTrade;
    NNodePool m_clQueue{false};

    std::unique_ptr<CStaticText> m_pBusy;
    std::unique_ptr<CStaticText> m_pStatus;
    std::unique_ptr<CEditBox> m_pNotice;
    std::unique_ptr<CListBox> m_pList[2];     // own, partner
    std::unique_ptr<CEditBox> m_pExplain[2];  // own, partner

private:
    static void MakeControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name);

    const sWindow m_clWindow;
};
