/*
 * Runs the window that holds the four artifact pages and decides which one is visible. The
 * constructor makes the page objects, and Create builds the window, its own controls and then the
 * pages as its children. A tab event goes through ShowPage, which resets all pages before it
 * changes visibility, tab look and explanation. IsBusy joins the pages' animation states into one
 * lock, which this window checks for its events and the pages check through Blocked. Confirmed
 * message boxes are passed on to the page that their number stands for.
 */
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"
#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"
#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactBaseDlg.ddf";
constexpr SI32 kPortraitKindText = 8080;
constexpr UI32 kActionInterval = 100;
// Tab control and explanation text of each page.
constexpr SI16 kTabOfPage[4] = {CNArtifactBaseDlg::ID_TAB1, CNArtifactBaseDlg::ID_TAB3, CNArtifactBaseDlg::ID_TAB2,
                                CNArtifactBaseDlg::ID_TAB4};
constexpr SI32 kExplainOfPage[4] = {8201, 8199, 8200, 8202};

constexpr questdialogs::sControlRow kRows[] = {
    {"imagestatic", "imagestatic_portrait", CNArtifactBaseDlg::ID_PORTRAIT},
    {"statictext", "statictext_explain", CNArtifactBaseDlg::ID_EXPLAIN},
    {"button", "button_tab1", CNArtifactBaseDlg::ID_TAB1},
    {"button", "button_tab2", CNArtifactBaseDlg::ID_TAB2},
    {"button", "button_tab3", CNArtifactBaseDlg::ID_TAB3},
    {"button", "button_tab4", CNArtifactBaseDlg::ID_TAB4},
};

}  // namespace

CNArtifactBaseDlg::CNArtifactBaseDlg()
    : m_pMixture(std::make_unique<NArtifactMixtureDlg>(this)),
      m_pSlotCreate(std::make_unique<NArtifactSlotCreateDlg>(this)),
      m_pRestore(std::make_unique<NArtifactRestoreDlg>(this)),
      m_pRemove(std::make_unique<NArtifactRemoveDlg>(this)) {}

// The pages go first, while the window they point to and its controls still exist. Left to member
// order, the controls would be destroyed before the pages.
CNArtifactBaseDlg::~CNArtifactBaseDlg() {
    m_pMixture.reset();
    m_pSlotCreate.reset();
    m_pRestore.reset();
    m_pRemove.reset();
    m_clControls.clear();
}

void CNArtifactBaseDlg::Create() {
    // A second call does nothing, so neither the controls nor the pages are built twice.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, "dialog_Base",
                                   &questdialogs::ForwardEvent<CNArtifactBaseDlg>, 100, 140, 340, 420);
    SI16 y = 4;
    // These controls must exist before SetPortrait, SetTabLook and SetExplain run below, since
    // those find them by id and silently skip a missing one. The last argument starts at 12 and
    // grows by 8 per row.
    for (const questdialogs::sControlRow& row : kRows) m_clControls[row.id] = questdialogs::MakeControl(this, factory, row, y += 8);
    m_pMixture->Create(this);
    m_pSlotCreate->Create(this);
    m_pRestore->Create(this);
    m_pRemove->Create(this);
    // Just the mixture page is left showing, in step with the current page, tab look and
    // explanation set below.
    m_pSlotCreate->Show(false);
    m_pRestore->Show(false);
    m_pRemove->Show(false);
    SetPortrait();
    m_siX = 100;
    m_siY = 140;
    m_siCurrentPage = PAGE_MIXTURE;
    SetTabLook(PAGE_MIXTURE);
    SetExplain(PAGE_MIXTURE);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

CControllerObj* CNArtifactBaseDlg::Control(SI16 id) const {
    const auto it = m_clControls.find(id);
    return it == m_clControls.end() ? nullptr : it->second.get();
}

bool CNArtifactBaseDlg::IsBusy() const {
    // The casts give the list one element type; the four page classes differ, and a braced list in
    // a range loop needs a common one.
    for (const NArtifactPageDlg* page : {static_cast<const NArtifactPageDlg*>(m_pMixture.get()),
                                         static_cast<const NArtifactPageDlg*>(m_pSlotCreate.get()),
                                         static_cast<const NArtifactPageDlg*>(m_pRestore.get()),
                                         static_cast<const NArtifactPageDlg*>(m_pRemove.get())})
        if (page && page->IsWorking()) return true;
    return false;
}

void CNArtifactBaseDlg::ResetPages() {
    m_pMixture->Reset();
    m_pSlotCreate->Reset();
    m_pRestore->Reset();
    m_pRemove->Reset();
}

void CNArtifactBaseDlg::OnEvent(SI32, SI32 controlId) {
    // One working page blocks closing as well as the tabs, so its animation is not cut off by the
    // user.
    if (IsBusy()) return;
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_TAB1: ShowPage(PAGE_MIXTURE); return;
        case ID_TAB2: ShowPage(PAGE_RESTORE); return;
        case ID_TAB3: ShowPage(PAGE_SLOTCREATE); return;
        case ID_TAB4: ShowPage(PAGE_REMOVE); return;
        default: return;
    }
}

void CNArtifactBaseDlg::ShowPage(SI32 page) {
    // This range check also guards the four-entry tables that SetTabLook and SetExplain read.
    if (page < PAGE_MIXTURE || page > PAGE_REMOVE) return;
    // Every page is reset, even when the tab of the visible page is chosen again, so registered
    // items do not survive a tab click.
    ResetPages();
    m_pMixture->Show(page == PAGE_MIXTURE);
    m_pSlotCreate->Show(page == PAGE_SLOTCREATE);
    m_pRestore->Show(page == PAGE_RESTORE);
    m_pRemove->Show(page == PAGE_REMOVE);
    m_siCurrentPage = page;
    SetTabLook(page);
    SetExplain(page);
}

// The page number is used as an index unchecked, so callers must pass 0 to 3.
void CNArtifactBaseDlg::SetExplain(SI32 page) {
    if (auto* explain = dynamic_cast<CStaticText*>(Control(ID_EXPLAIN)))
        explain->SetText(GetTxtFromMgr(kExplainOfPage[page]), TEXTFORMAT_KEEP);
}

void CNArtifactBaseDlg::SetTabLook(SI32 page) {
    for (SI32 p = PAGE_MIXTURE; p <= PAGE_REMOVE; ++p) {
        CControllerObj* tab = Control(kTabOfPage[p]);
        if (!tab) continue;
        // The chosen tab gets weight 700 in black, the others 400 in grey; Refresh follows once
        // both values are set.
        const bool chosen = p == page;
        tab->m_siFontWeight = chosen ? 700 : 400;
        tab->m_uiTextColor = chosen ? InterfaceRGB(0, 0, 0) : InterfaceRGB(120, 120, 120);
        tab->Refresh();
    }
}

// Goes from text 8080 to a kind by name, and from the kind to an image file and frame. If any step
// fails, the portrait control is left as it was built.
void CNArtifactBaseDlg::SetPortrait() {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    const SI32 kind = kinds ? kinds->FindKindFromName(GetTxtFromMgr(kPortraitKindText)) : 0;
    char file[256] = {};
    SI32 frame = 0;
    CControllerObj* portrait = Control(ID_PORTRAIT);
    if (kind > 0 && portrait && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(portrait, file);
        portrait->m_siImageFrame = static_cast<SI16>(frame);
    }
}

void CNArtifactBaseDlg::Action() {
    // an item changed in the inventory: what the pages hold may be stale
    if (cltCommonLogic* c = ClientLogic(); c && DialogHost().TakeDialogDirty(kIndex)) ResetPages();
}

void CNArtifactBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal ends here and no page hears of it. Of the confirmations, numbers 0 and 1 go to
    // slot creation and restoring; other numbers are ignored.
    if (!ok) return;
    if (msgNumber == MSG_SLOTCREATE) m_pSlotCreate->RetMsgBox(ok, msgNumber, data, dataLength);
    else if (msgNumber == MSG_RESTORE) m_pRestore->RetMsgBox(ok, msgNumber, data, dataLength);
}
