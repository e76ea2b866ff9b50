/*
 * Builds a page and its controls for the status window and keeps the shown flag in step with the
 * real visibility, since the parent reads that flag to decide whether a page gets its Action.
 */
#include "dialogs/entry/charstatus/CNCharStatusChildDlg.h"

CNCharStatusChildDlg::~CNCharStatusChildDlg() { m_clControls.Clear(); }

void CNCharStatusChildDlg::ShowPage() {
    m_bShown = 1;
    Show(true);
}

void CNCharStatusChildDlg::HidePage() {
    m_bShown = 0;
    Show(false);
}

CControllerObj* CNCharStatusChildDlg::Control(SI16 id) const { return m_clControls.Find(id); }

void CNCharStatusChildDlg::BuildChild(CDialogController* parent, CInterfaceFactory& factory, const char* layout,
                                      const char* entry, SI16 childId, std::span<const sControlSpec> controls,
                                      charstatus::eControlLayout skipped) {
    charstatus::CreatePage(this, factory, layout, entry, childId, parent,
                           &charstatus::PageCallback<CNCharStatusChildDlg>, 400, 420);
    // KeepsControl is virtual, so BuildChild must run after construction for a derived page's
    // answer to count.
    for (const sControlSpec& spec : controls)
        if (spec.layout != skipped && KeepsControl(spec.id)) m_clControls.Add(this, factory, spec);
}
