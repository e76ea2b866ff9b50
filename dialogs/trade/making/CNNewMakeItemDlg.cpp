/*
 * Builds the window of two tabs and switches between the making page and the enchanting page, of
 * which one is shown at a time. Events come in through the static callback and are sorted by
 * control id; a tab click swaps the pages and the enabled state of the two tabs. The setters pass
 * the inventory's items on to the page that holds them. The making selection belongs to the main
 * inventory window, so closing has to empty it there before the cells are refreshed.
 */
#include "dialogs/trade/making/CNNewMakeItemDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/base/side/SidePlacement.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "dialogs/trade/making/CNNewEnchantDlg.h"
#include "dialogs/trade/making/CNNewItemDlg.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr const char* kLayoutKorea = "NInterface/Data/NNewMakeItem/DLG_NNewMakeItem_k.ddf";
constexpr const char* kLayout = "NInterface/Data/NNewMakeItem/DLG_NNewMakeItem.ddf";
constexpr const char* kEntry = "dialog_NewMakeItem";
// The main inventory window keeps the selection, but marked cells may stand in any of these four,
// so Close refreshes each one that is built.
constexpr SI32 kInventoryWindows[] = {DLG_NEWINVENTORY0, DLG_NEWINVENTORY1, DLG_NEWINVENTORY2, DLG_NEWINVENTORY3};
// Number of the message box whose answer RetMsgBox takes; answers with another number are ignored.
constexpr SI16 kChangeElementBox = 0;

}  // namespace

CNNewMakeItemDlg::CNNewMakeItemDlg() = default;

// The pages go before the window's own controls and frame.
CNNewMakeItemDlg::~CNNewMakeItemDlg() {
    m_pMakePage.reset();
    m_pEnchantPage.reset();
}

// The callback gets only the base pointer; a dialog of another class gives null in the cast and
// the event is dropped.
void CNNewMakeItemDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* window = dynamic_cast<CNNewMakeItemDlg*>(dialog)) window->OnEvent(event, controlId);
}

// A second call returns at once, so the pages and controls are not built again over live ones. The
// layout is loaded into the local factory first, because both tab controls are then created from
// it.
void CNNewMakeItemDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, making::AreaLayout(kLayout, kLayoutKorea), kEntry, kIndex, nullptr, &Callback,
                             320, 380);
    making::NewControl(factory, m_pMakeTab, this, ID_MAKE_TAB, "button_makeitem");
    making::NewControl(factory, m_pEnchantTab, this, ID_ENCHANT_TAB, "button_enchant");
    m_pEnchantPage = std::make_unique<CNNewEnchantDlg>();
    m_pEnchantPage->CreatePage(this);
    m_pEnchantPage->Show(false);
    m_pMakePage = std::make_unique<CNNewItemDlg>();
    m_pMakePage->CreatePage(this);
    m_pMakePage->Show(true);
    // The tab of the open page is disabled, which marks it as current and stops a click on it;
    // ShowMakePage and ShowEnchantPage keep the same rule.
    m_pMakeTab->Enable(false);
    m_pMakeTab->m_siImageFrame = kOpenTabFrame;
    m_pMakeTab->Refresh();
    SetRect(635, 205, m_siWidth, m_siHeight);
    sideplace::KeepInView(this);  // its right edge passes the small screen's
    m_bActionTimer = true;
}

void CNNewMakeItemDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != kChangeElementBox || !m_pEnchantPage) return;
    // The data is copied into a zeroed buffer, so short or null data reads as zeros below. The
    // length is clamped to the buffer: -1 becomes 0 and 300 becomes 255.
    UI8 copy[255] = {};
    const SI16 length = dataLength < 0 ? 0 : (dataLength > 255 ? 255 : dataLength);
    if (data && length > 0) std::memcpy(copy, data, static_cast<size_t>(length));
    if (ok) {
        // Bytes 0-1 hold the unique and bytes 2-3 the index; memcpy avoids reading an SI16 at an
        // unaligned address.
        SI16 unique = 0, index = 0;
        std::memcpy(&unique, copy, 2);
        std::memcpy(&index, copy + 2, 2);
        m_pEnchantPage->SendChangeElement(unique, index);
    } else {
        // On refusal nothing is sent; byte 4 holds the kind by which the page limits its element
        // buttons.
        m_pEnchantPage->LimitElementButtons(copy[4]);
    }
}

void CNNewMakeItemDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        Close();
    } else if (controlId == ID_MAKE_TAB && event == EVENT_BUTTON_CLICKED) {
        ShowMakePage();
    } else if (controlId == ID_ENCHANT_TAB && event == EVENT_BUTTON_CLICKED) {
        ShowEnchantPage();
    }
}

void CNNewMakeItemDlg::ShowMakePage() {
    if (!m_pMakePage || m_pMakePage->IsShown()) return;
    if (m_pEnchantPage) m_pEnchantPage->Show(false);
    m_pMakePage->Show(true);
    m_pMakeTab->Enable(false);
    m_pEnchantTab->Enable(true);
}

// The tab's frame is set even when the page is already open, while the swap and the quest report
// happen only on a real change of page.
void CNNewMakeItemDlg::ShowEnchantPage() {
    if (!m_pEnchantPage) return;
    m_pMakeTab->m_siImageFrame = kOpenTabFrame;
    m_pMakeTab->Refresh();
    if (m_pEnchantPage->IsShown()) return;
    if (m_pMakePage) m_pMakePage->Show(false);
    m_pEnchantPage->Show(true);
    m_pEnchantTab->Enable(false);
    m_pMakeTab->Enable(true);
    making::ReportQuest(kEnchantQuestKind);
}

void CNNewMakeItemDlg::Close() {
    cltCommonLogic* c = ClientLogic();
    if (cltNewInventoryFace* inventory = making::Inventory()) {
        // Assigning a fresh selection drops all its entries at once; the refresh after it then
        // draws cells against the empty selection.
        if (sMakingSelection* selection = inventory->GetMakingSelection()) *selection = sMakingSelection{};
        for (SI32 index : kInventoryWindows)
            if (auto* window = c ? DialogHost().GetDialogFace<cltNewInventoryFace>(index) : nullptr) window->RefreshCells();
    }
    DeleteDialog();
}

// Until Create has built the page there is nothing to hold the items, so this call and the setters
// below do nothing.
void CNNewMakeItemDlg::SetMaterials(const cltItem (&materials)[kMaterialCount]) {
    if (m_pMakePage) m_pMakePage->SetMaterials(materials);
}

void CNNewMakeItemDlg::SetTools(const cltItem (&tools)[kToolCount]) {
    if (m_pMakePage) m_pMakePage->SetTools(tools);
}

void CNNewMakeItemDlg::SetOriginal(const cltItem& item) {
    if (m_pEnchantPage) m_pEnchantPage->SetOriginal(item);
}

void CNNewMakeItemDlg::SetMaterial(const cltItem& item) {
    if (m_pEnchantPage) m_pEnchantPage->SetMaterial(item);
}

void CNNewMakeItemDlg::SetElements(const cltItem (&elements)[kElementCount]) {
    if (m_pEnchantPage) m_pEnchantPage->SetElements(elements);
}

void CNNewMakeItemDlg::LimitElementButtons(SI32 kind) {
    if (m_pEnchantPage) m_pEnchantPage->LimitElementButtons(kind);
}

void CNNewMakeItemDlg::ResetEnchantPage() {
    if (m_pEnchantPage) m_pEnchantPage->Reset();
}

void CNNewMakeItemDlg::SetEnchantPartner(SI32 unique) {
    if (m_pEnchantPage) m_pEnchantPage->SetPartner(unique);
}
