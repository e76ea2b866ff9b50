#pragma once
// The inventory windows: one class for the main window (197), the horse inventory (238) and the two
// bags (239, 240), each showing its section of the person's 80 item slots from its own byte copy.
// A click, drag or drop checks the move here and queues an item action; the client's action pump
// sends one a pass. The held slot, the layout flags and the making selection are shared by the four
// windows. Main thread only.
#include <deque>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/MakingFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CButton;
class CControllerObj;
class CListView;
class CStaticText;
struct sDragItem;

class CNNewInventoryDlg : public CDialogBase, public cltNewInventoryFace {
public:
    static constexpr SI16 kMainIndex = DLG_NEWINVENTORY0;
    static constexpr SI16 kHorseIndex = DLG_NEWINVENTORY1;
    static constexpr SI16 kBag1Index = DLG_NEWINVENTORY2;
    static constexpr SI16 kBag2Index = DLG_NEWINVENTORY3;
    static constexpr SI32 kSlots = 80;
    static constexpr SI32 kEquipSlots = 15;
    static constexpr SI32 kNoEquipSlot = 25;
    enum : SI16 {
        ID_CLOSE = 0,
        ID_MALL = 10,
        ID_MAKE = 11,
        ID_ENCHANT = 12,
        ID_WEIGHT = 15,
        ID_LIST = 17,
        ID_HORSE_TARGET = 18,
        ID_BAG1_TARGET = 19,
        ID_BAG2_TARGET = 20,
        ID_MINI = 21,
        ID_EXTEND = 22,
        ID_DECOR1 = 25,
        ID_DECOR2 = 26,
        ID_DECOR3 = 27,
        ID_SPACEBOX = 28,
    };
    enum eLayout : UI8 { LAYOUT_NORMAL, LAYOUT_EXTENDED, LAYOUT_MINI };

    explicit CNNewInventoryDlg(SI16 index);
    ~CNNewInventoryDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    bool OnDrop(sDragItem* item) override;
    // The control events; a press or release handed on by another inventory window comes with
    // handedOn set and is not handed on again.
    void OnEvent(SI32 event, SI32 controlId, bool handedOn = false);

    // The row's set-up for 238 to 240: the dialog id becomes the index, the window a part of the
    // extended layout.
    void SetupSubWindow(SI16 index);

    // ---- the main window's operations ----
    void Open() override;
    static void HideAll();
    void HideAllWindows() override { HideAll(); }
    void Refresh();
    void EnableMakeButton(bool enable);
    void SetExtendedLayout(bool on);
    void SetMiniLayout(bool on);
    void ShowWeight();
    void ShowSlotCount();

    // ---- cltNewInventoryFace ----
    bool PopOperation(sItemAction* action) override;
    sMakingSelection* GetMakingSelection() override { return &MakingSelection(); }
    void SetCellFlag(SI32 slot, UI8 flag) override;
    void RefreshCells() override { Refresh(); }
    bool PushOperation(const sItemAction& action) override;
    void EnableMakeButton() override { EnableMakeButton(true); }
    void UseItem(SI32 slot) override;
    void OnDoubleClick(SI32 slot) override;
    bool IsEquipItem(SI32 unique) const override;

    // ---- the item operations ----
    void DropOutside(const cltItem& item, SI32 slot) override;
    void AskUnseal(SI32 slot);
    void AskDrop(SI32 slot);
    void AskSpecialUse(SI32 unique, SI32 kind);
    // The equipment slot the held item goes to, kNoEquipSlot for none.
    SI32 GetEquipSlot(SI32 slot) const;
    SI32 GetSummonEquipSlot(SI32 slot) const;
    // Put the held item on the target: an empty one, or a taken one.
    void PutHeldItem(SI32 target);
    void SwapHeldItem(SI32 target);
    void DropMove(SI32 from, SI32 target);
    void DropSwap(SI32 from, SI32 target);
    // False, with the notice, when a bag with items would move.
    bool CheckBagMove(SI32 from, SI32 target) const;
    // The window's copy of the slot into the making selection.
    void AddMaterial(SI32 slot) override;
    void AddTool(SI32 slot) override;
    void AddEnchantItem(SI32 slot) override;
    void AddEnchantMaterial(SI32 slot) override;
    void AddElement(SI32 slot) override;
    static bool IsEnchantableType(SI32 type);
    // Entries whose copy changed unique are cleared, changed counts taken over.
    void SyncMakingSelection();

    // ---- state ----
    SI16 GetIndex() const { return m_siIndex; }
    SI16 GetFirstSlot() const;
    SI16 GetCellCount() const;
    const cltItem& GetCopy(SI32 slot) const;
    CListView* GetList() const { return m_pList.get(); }
    CStaticText* GetWeightText() const { return m_pWeight.get(); }
    CControllerObj* GetControl(SI16 id) const;
    size_t GetQueuedCount() const { return m_Queue.size(); }
    SI16 GetSummonTarget() const { return m_siSummonTarget; }
    static SI16 GetHeldSlot();
    static void SetHeldSlot(SI16 slot);
    static eLayout GetLayout();
    static sMakingSelection& MakingSelection();
    // The shared state back to its start (a new client).
    static void ResetShared();

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void BuildControls();
    void ApplyNormalLayout();
    void ApplyExtendedLayout();
    void ApplyMiniLayout();
    void Place(SI16 x, SI16 y, SI16 width, SI16 height, const char* frame);
    void ShowControl(SI16 id, bool show);
    void MoveControl(SI16 id, SI16 x, SI16 y);
    bool IsItemChanged() const;
    void WatchChanges();
    void OnButton(SI32 event, SI32 controlId);
    void OnListEvent(SI32 event, bool handedOn);
    void ClickPress();
    void PutDown();
    void ClickRelease();
    void DragRelease();
    void HandToMaking(SI32 part);
    void UseSpecial(SI32 slot, SI32 unique);
    void Queue(SI16 code, SI32 value, const cltItem* item, SI32 value8 = 0, SI32 value12 = 0);
    void SendMakingSlot(SI32 index, SI32 slot);
    void MarkInUse(SI32 slot);
    void ShowMaking() const;
    void QuestProgress(SI32 clearKind, SI32 unique);
    // The inventory window other than this one whose list is under the cursor, or null.
    CNNewInventoryDlg* InventoryAtCursor(CControllerObj** control) const;

    SI16 m_siIndex;
    cltItem m_Items[kSlots];
    std::deque<sItemAction> m_Queue;
    SI16 m_siSummonTarget = -1;
    SI16 m_siPressedSlot = -1;
    bool m_bBuilt = false;

    std::unique_ptr<CButton> m_pMall, m_pMake, m_pEnchant, m_pMini, m_pExtend, m_pSpaceBox;
    std::unique_ptr<CStaticText> m_pWeight, m_pDecor[3];
    std::unique_ptr<CListView> m_pList, m_pTarget[3];
};
