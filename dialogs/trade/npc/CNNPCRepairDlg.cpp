/*
 * Runs the repair NPC's window on a private copy of the player's items. The copy is compared with
 * the live inventory on opening and at each control event, and the list is rebuilt only when they
 * differ. Selecting an item asks the server for its price, the answer is shown and remembered as
 * the quote, and the repair button sends the slot and item to the server. Selection and repair
 * both index the copy, so it must be brought up to date before either runs.
 */
#include "dialogs/trade/npc/CNNPCRepairDlg.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <type_traits>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NPCRepair/DLG_NPCRepair.ddf";
constexpr const char* kDialogEntry = "dialog_NPCRepair";
constexpr UI32 kFormatWordBreak = 16;
constexpr size_t kStatusSize = 256;

// Null when the character manager, the player's character or its person record is not there;
// callers check for it.
cltPersonInfo* Person() {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* me = chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

bool Repairable(const cltItem& item) { return item.siUnique > 0 && item.IsSealingType(MainManager<cltItemManager>()); }

// Only full durability counts as undamaged: with a maximum of 100, an item at 99 can still be
// priced and repaired.
bool Undamaged(const cltItem& item) {
    return static_cast<SI32>(item.GetDurabilityBits()) == item.GetMaxDurability(MainManager<cltItemManager>());
}

}  // namespace

CNNPCRepairDlg::CNNPCRepairDlg() {
    for (cltItem& item : m_clItem) item.Init();
}

// Defined here because the header only declares the control classes, and unique_ptr needs them
// complete to delete them.
CNNPCRepairDlg::~CNNPCRepairDlg() {
    m_pClose.reset();
    m_pRepair.reset();
    m_pItems.reset();
    m_pLabel.reset();
    m_pStatus.reset();
    m_pPortrait.reset();
}

void CNNPCRepairDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNPCRepairDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Can be called again for a window already built: the controls are then kept, and only the
// portrait, status line, NPC and items are renewed.
void CNNPCRepairDlg::Open(SI32 npc) {
    if (!m_bCreated) {
        CInterfaceFactory factory;
        bool built = false;
        if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
            built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
        // If the layout file or its entry cannot be used, a plain 300 by 320 window takes its
        // place, so that the controls still have a parent.
        if (!built)
            CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 300, 320,
                                      true, true, true, 1);
        // The control's class is taken from the holder's own type, so one helper makes static
        // texts, the list view and buttons alike.
        auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
            holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(this);
            factory.CreateController(holder.get(), id, name, 0);
        };
        make(m_pPortrait, ID_PORTRAIT, "statictext_NPCRepair1");
        make(m_pStatus, ID_STATUS, "statictext_NPCRepair2");
        make(m_pLabel, ID_LABEL, "statictext_NPCRepair3");
        make(m_pItems, ID_ITEMS, "listview_NPCRepair");
        make(m_pRepair, ID_REPAIR, "button_NPCRepair1");
        make(m_pClose, ID_CLOSE, "button_NPCRepair2");
    }
    if (pclClient && m_pPortrait) {
        char file[260] = {};
        SI32 frame = 0;
        if (GetPortraitIcon(pclClient->GetUniqueFromHash(kRepairNPCKind), file, sizeof file, &frame)) {
            CopyStringN(m_pPortrait->m_szImageFile, file, sizeof m_pPortrait->m_szImageFile);
            m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
        }
    }
    SetStatusText(1425);
    m_siNPC = npc;
    RefreshItems();
}

void CNNPCRepairDlg::RefreshItems() {
    const cltPersonInfo* person = Person();
    if (!person || !m_pItems) return;
    // The comparison covers whole items byte for byte, so any changed field, not just a moved
    // item, rebuilds the list. m_bFilled forces the first fill, when the copy holds nothing but
    // initialized items.
    if (m_bFilled && std::memcmp(m_clItem, person->clCharItem.clItem, sizeof m_clItem) == 0) return;
    m_bFilled = true;
    // A raw byte copy takes padding along too, so the next memcmp finds equal arrays as long as
    // the inventory has not changed.
    std::memcpy(static_cast<void*>(m_clItem), person->clCharItem.clItem, sizeof m_clItem);
    m_pItems->Clear();
    cltItemManager* items = MainManager<cltItemManager>();
    for (SI16 slot = 0; items && slot < MAX_ITEM_PER_PERSON; ++slot) {
        const cltItem& item = m_clItem[slot];
        if (item.siUnique <= 0) continue;
        SI32 file = -1, frame = -1;
        const char* name = items->GetName(item.siUnique);
        if (!items->GetItemGImgNum(item.siUnique, file, frame) || !name || !item.IsSealingType(items)) continue;
        char explain[512] = {};
        // The span leaves out the last byte of the zeroed buffer, so the text stays terminated
        // even if it fills the span.
        items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
        sListViewItem cell;
        // The cell carries the inventory slot, not its row: skipped items make the two differ.
        // With slots 0 and 3 listed, the second cell carries 3. Select treats the view's selected
        // index as a slot.
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), slot, static_cast<UI16>(item.siItemNum), name,
                 explain, 0, 0);
        m_pItems->AddItem(&cell);
    }
    m_pItems->Refresh();
}

void CNNPCRepairDlg::SetStatus(const char* text) {
    if (!m_pStatus || !text) return;
    char line[kStatusSize];
    CopyStringN(line, text, sizeof line);
    m_pStatus->SetText(line, kFormatWordBreak);
}

void CNNPCRepairDlg::SetStatusText(SI32 text) { SetStatus(GetTxtFromMgr(text)); }

void CNNPCRepairDlg::ShowMessage(const char* text) {
    if (text && *text) SetStatus(text);
}

// The quote is kept even when there is no status control to show it, but an item without a name
// changes neither.
void CNNPCRepairDlg::ShowPrice(SI16 itemUnique, SI64 price) {
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(itemUnique) : nullptr;
    if (!name) return;
    char money[32];
    std::snprintf(money, sizeof money, "%lld", static_cast<long long>(price));
    char text[512] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(1431), "item", name, "money", static_cast<const char*>(money));
    m_siQuotedPrice = price;
    SetStatus(text);
}

void CNNPCRepairDlg::OnPrice(const UI8* body, size_t length) {
    sMsgNPCRepairPrice m;
    if (ReadRepairBody(body, length, m)) ShowPrice(m.siItemUnique, m.siPrice);
}

// The answer also serves other paid services; those with a different reason are passed over.
void CNNPCRepairDlg::OnPaidService(const UI8* body, size_t length) {
    sMsgPaidService m;
    if (ReadRepairBody(body, length, m) && m.siReason == PAID_SERVICE_REPAIR) ShowMessage(GetTxtFromMgr(1306));
}

void CNNPCRepairDlg::OnEvent(SI32 event, SI32 controlId) {
    m_uiActionInterval = 200;
    // Done before the event is handled, so that Select and Repair work on the current inventory.
    RefreshItems();
    if (controlId == 0 || controlId == ID_CLOSE) {
        // Id 0 closes the window on any event, the close button only on a click.
        if (controlId == 0 || event == EVENT_BUTTON_CLICKED) DeleteDialog();
        return;
    }
    if (controlId == ID_ITEMS && event == EVENT_LISTVIEW_LBUTTONUP) Select();
    else if (controlId == ID_REPAIR && event == EVENT_BUTTON_CLICKED) Repair();
}

void CNNPCRepairDlg::Select() {
    if (!m_pItems) return;
    // Stored before the range check, so that an empty selection also reaches Repair, which then
    // does nothing.
    m_siSelectedSlot = static_cast<SI16>(m_pItems->GetSelectedIndex());
    const SI16 slot = m_siSelectedSlot;
    if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) return;
    const cltItem& item = m_clItem[slot];
    if (!Repairable(item)) SetStatusText(1426);
    // Repeated clicks on one slot send a single price request: clicking slots 5, 5, 7 asks twice.
    // The slot is recorded before the checks below, so it counts as asked even if no request
    // follows.
    if (slot == m_siAskedSlot) return;
    m_siAskedSlot = slot;
    if (!Repairable(item)) return;
    if (Undamaged(item)) {
        SetStatusText(1427);
        return;
    }
    sRepairPriceRequest ask;
    ask.Set(&item);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NPCREPAIR_PRICE>(ask);
}

void CNNPCRepairDlg::Repair() {
    m_siRepairSlot = m_siSelectedSlot;
    const SI16 slot = m_siRepairSlot;
    if (slot < 0 || slot >= MAX_ITEM_PER_PERSON || !Repairable(m_clItem[slot])) return;
    // An item at full durability is answered with text 1428 here, and no request goes out.
    if (Undamaged(m_clItem[slot])) {
        SetStatusText(1428);
        return;
    }
    if (m_siNPC < 1) return;
    const cltPersonInfo* person = Person();
    if (m_siQuotedPrice > 0 && person && m_siQuotedPrice > person->clIP.siMoney) {
        if (ClientLogic()) DialogHost().ShowNotifyText(1429, GetTxtFromMgr(1430));
    }
    sRepairRequest body;
    body.Set(m_siNPC, slot, &m_clItem[slot]);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NPCREPAIR>(body);
}
