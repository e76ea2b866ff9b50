#pragma once
// CNNPCRepairDlg (102): the repair NPC's window. It lists the repairable items the player carries,
// worn equipment too, asks the server the price of the chosen one, shows it and sends the repair.
// Its Create is the base's empty one: a dialog the factory builds by index has no layout and no
// controls until Open runs, and then takes the answers without showing them.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "interface/CDialogController.h"

class CButton;
class CListView;
class CStaticText;

class CNNPCRepairDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_NPCREPAIR;
    // The kind name of the repair NPC in the kind table; its portrait heads the window.
    static constexpr const char* kRepairNPCKind = "KIND_REPAIRNPC";
    enum : SI16 {
        ID_PORTRAIT = 1234,
        ID_STATUS = 1235,
        ID_LABEL = 1236,
        ID_ITEMS = 1237,
        ID_REPAIR = 1238,
        ID_CLOSE = 1239,
    };

    CNNPCRepairDlg();
    ~CNNPCRepairDlg() override;

    // Builds the window when it is not yet built and fills it for the NPC's character id.
    void Open(SI32 npc);
    // Answer 313: the price of repairing an item of that unique; a unique without a name is ignored.
    void ShowPrice(SI16 itemUnique, SI64 price);
    // Answer 313's body.
    void OnPrice(const UI8* body, size_t length);
    // The status line gets the text when it is not empty and the window is built.
    void ShowMessage(const char* text);
    // Answer 259's body: a repair paid shows text 1306.
    void OnPaidService(const UI8* body, size_t length);
    void OnEvent(SI32 event, SI32 controlId);

    SI32 GetNPC() const { return m_siNPC; }
    SI64 GetQuotedPrice() const { return m_siQuotedPrice; }
    SI16 GetAskedSlot() const { return m_siAskedSlot; }
    SI16 GetRepairSlot() const { return m_siRepairSlot; }
    CListView* GetItemView() const { return m_pItems.get(); }
    CStaticText* GetStatus() const { return m_pStatus.get(); }
    CStaticText* GetPortrait() const { return m_pPortrait.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void RefreshItems();
    void SetStatus(const char* text);
    void SetStatusText(SI32 text);
    void Select();
    void Repair();

    cltItem m_clItem[MAX_ITEM_PER_PERSON];
    SI16 m_siRepairSlot = -1;
    SI16 m_siAskedSlot = -1;
    SI32 m_siNPC = 0;
    SI64 m_siQuotedPrice = 0;
    SI16 m_siSelectedSlot = -1;
    bool m_bFilled = false;  // the list was filled once

    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pStatus;
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CListView> m_pItems;
    std::unique_ptr<CButton> m_pRepair;
    std::unique_ptr<CButton> m_pClose;
};
