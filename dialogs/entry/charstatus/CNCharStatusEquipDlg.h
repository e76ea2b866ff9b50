#pragma once
// CNCharStatusEquipDlg (198): the equipment page. Fourteen slot views show what the person or one of
// its three summons wears; the page queues item moves onto, off and between the slots for the
// client's action pump, swaps the active weapon and the shown costume pair, and reloads itself when
// the person's items, summons or riding change.
#include <array>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CListView;
class CSprFile;

class CNCharStatusEquipDlg : public CDialogBase, public cltCharStatusEquipFace {
public:
    static constexpr SI16 kIndex = DLG_CHARSTATUSEQUIP;
    static constexpr SI32 kSlots = 14;
    static constexpr SI32 kShown = 15;
    static constexpr SI32 kPersonItems = 80;
    enum : SI16 {
        ID_FIRST_SLOT = 29,
        ID_LAST_SLOT = 42,
        ID_TAB_PERSON = 44,
        ID_TAB_SUMMON1 = 45,
        ID_TAB_SUMMON3 = 47,
        ID_WEAPON = 48,
        ID_COSTUME = 49,
        ID_TRANSFORM = 50,
    };
    enum : SI32 { REQUEST_MOVE = 20000, REQUEST_EXCHANGE_SLOTS = 20006, REQUEST_WEAR_OVER = 20008 };

    CNCharStatusEquipDlg();
    ~CNCharStatusEquipDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    bool OnDrop(sDragItem* drag) override;
    void ShowPage() override;
    void HidePage() override;
    void Reload();
    void UpdateTabs();
    void ChangeClothes();
    void ChangeWeapon();
    void MoveItem(SI32 from, SI32 to) override;
    void ExchangeItem(SI32 from, SI32 to) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // The face the pump, the commands and the inventories use.
    bool PopRequest(sItemAction* action) override;
    SI16 GetSummonSelector() const override { return m_siTab; }
    void KeyAction() override { ChangeClothes(); }

    SI16 GetHeldSlot() const { return m_siHeldSlot; }
    SI32 GetQueuedCount() const { return m_clQueue.GetCount(); }
    CListView* GetSlotView(SI32 slot) const;
    CButton* GetButton(SI16 id) const;
    const cltItem& GetShownItem(SI32 slot) const { return m_clShown[static_cast<size_t>(slot)]; }
    // The slots DrawBack highlighted in its last pass.
    const std::array<SI16, 3>& GetLastMarks() const { return m_siMarks; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void SelectTab(SI32 n);
    void ChooseSummonTab(SI32 index);
    // The item the page's slot number addresses: a summon's shown item on a summon tab, else the
    // person copy.
    cltItem* ItemAt(SI32 slot);
    bool BagRule(SI32 from, SI32 to);
    void Queue(SI32 code, SI32 value, SI32 extra1, SI32 extra2, const cltItem& item, bool ex);
    void SlotEvent(SI32 event, CListView* view);
    void Press(CListView* view);
    SI32 PickTarget();
    bool Riding() const;

    std::unique_ptr<CButton> m_pButtons[7];
    std::unique_ptr<CListView> m_pSlots[kSlots];
    std::unique_ptr<CSprFile> m_pBack;
    std::unique_ptr<CSprFile> m_pMark;
    std::array<cltItem, kShown> m_clShown{};
    std::array<cltItem, kPersonItems> m_clPerson{};
    cltSummonInfo m_clSummons;
    struct sRequestNode {
        sItemAction clAction;
        sRequestNode* pPrev = nullptr;
        sRequestNode* pNext = nullptr;
    };
    class cltRequests : public NRecordList<sRequestNode> {
    public:
        void Add(const sItemAction& a) { Append(new sRequestNode{a}); }
        bool PopFront(sItemAction& out) {
            sRequestNode* node = PopNode();
            if (!node) return false;
            out = node->clAction;
            delete node;
            return true;
        }
    } m_clQueue;
    SI16 m_siTab = -1;
    SI16 m_siHeldSlot = -1;
    bool m_bHeldImage = false;
    UI8 m_uiRiding = 0;
    std::array<SI16, 3> m_siMarks{-1, -1, -1};
};
