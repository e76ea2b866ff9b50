/*
 * Asks the player to confirm throwing away one item and sends the drop request. SetItem must come
 * after Create, because it fills controls that Create builds. It keeps the slot, a copy of the
 * item and its name, and decides whether the name box is shown. Confirm later reads that
 * visibility back to pick the message type, so the box itself carries the choice between the two
 * calls.
 */
#include "dialogs/quest/events/CNDestroyItemDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7300WarResult.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

CNDestroyItemDlg::CNDestroyItemDlg() = default;
CNDestroyItemDlg::~CNDestroyItemDlg() { m_clControls.Clear(); }

void CNDestroyItemDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NDestroyItemDlg/DLG_NDestroyItemDlg.ddf", kIndex,
                                   "dialog_DestroyItem", &questdialogs::ForwardEvent<CNDestroyItemDlg>, 300, 250, 260, 140);
    m_clControls.Build(this, factory,
                       {{"statictext", "statictext_Notice", ID_NOTICE},
                        {"editbox", "editbox_ItemName", ID_ITEMNAME},
                        {"button", "button_Ok", ID_OK},
                        {"button", "button_Cancel", ID_CANCEL}});
    cltCommonLogic* c = ClientLogic();
    const SI32 width = c ? c->GetScreenXSize() : 800, height = c ? DialogHost().GetScreenYSize() : 600;
    // The extra 80 and 40 move the dialog 40 pixels right of and 20 below the screen centre: a 260
    // by 140 dialog on 800 by 600 lands at (310, 250).
    m_siX = static_cast<SI16>((width - m_siWidth + 80) / 2);
    m_siY = static_cast<SI16>((height - m_siHeight + 40) / 2);
    m_uiActionInterval = 100;
    m_bActionTimer = true;
}

void CNDestroyItemDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_OK) Confirm();
    else if (controlId == 0 || controlId == ID_CANCEL) DeleteDialog();
}

void CNDestroyItemDlg::SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) {
    static_assert(sizeof item == sizeof m_clItem);
    m_siSlot = position;
    // The item arrives as raw bytes, so the size assertion above has to hold for this copy to fill
    // m_clItem exactly.
    std::memcpy(&m_clItem, item, sizeof m_clItem);
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const char* name = items ? items->GetName(m_clItem.siUnique) : nullptr;
    m_strName = name ? name : "";
    SI32 text = 8573;
    // Only an item that is not enchanted and that the manager calls plain skips the typed name.
    // Without a manager the result is false, so the name box appears.
    const bool plain = !m_clItem.IsEnchanted(items) && items && items->IsPlainItem(m_clItem.siUnique);
    if (plain) text = 8571;
    m_clControls.Show(ID_ITEMNAME, !plain);
    const std::string question = dungeondialogs::FilledText(
        text, {{"itemname", m_strName}, {"num", std::to_string(m_clItem.GetItemNum())}}, 256);
    if (CStaticText* s = Control<CStaticText>(ID_NOTICE)) s->SetText(question.c_str(), TEXTFORMAT_KEEP);
    if (CEditBox* e = Control<CEditBox>(ID_ITEMNAME)) e->Clear();
}

bool CNDestroyItemDlg::AsksName() const {
    const CEditBox* e = m_clControls.Get<CEditBox>(ID_ITEMNAME);
    return e && e->IsShown();
}

void CNDestroyItemDlg::Confirm() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    UI16 type = MSG_DROP;
    if (AsksName()) {
        CEditBox* e = Control<CEditBox>(ID_ITEMNAME);
        const char* typed = e ? e->GetText() : nullptr;
        // An empty stored name never matches, so an item whose name could not be found is not sent
        // while the box is shown. Each of these returns leaves the dialog open for another try.
        if (!typed || m_strName.empty() || !platform::EqualNoCaseText(typed, m_strName)) return;
        type = MSG_DROP_ENCHANTED;
    }
    sDropItemBody body{};
    body.siSlot = m_siSlot;
    body.clItem = m_clItem;
    DialogHost().SendBody(type, body);
    DeleteDialog();
}

const char* CNDestroyItemDlg::Notice() const {
    CStaticText* s = m_clControls.Get<CStaticText>(ID_NOTICE);
    return s ? s->GetText() : nullptr;
}
