/*
 * Builds a party dialog's frame once, places it by screen mode, and passes its events on to the
 * derived class's OnEvent.
 */
#include "dialogs/social/party/CNPartyBaseDlg.h"

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "interface/CInterfaceFactory.h"

void CNPartyBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPartyBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

bool CNPartyBaseDlg::BuildFrame(CInterfaceFactory& factory, const sPartyFrame& frame) {
    if (m_bBuilt) return false;
    // Set before the build, so a repeated Create stops here and adds no second set of controls.
    m_bBuilt = true;
    bool built = false;
    if (factory.LoadFile(frame.pszLayout) && factory.GetEntry(factory.FindEntry(frame.pszEntry)))
        built = factory.CreateDialog(this, frame.siIndex, frame.pszEntry, &Callback, true);
    if (!built)
        CreateDialog(frame.siIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", frame.pszFrameSprite, 0, true, 9, 0, 0,
                     frame.siWidth, frame.siHeight, true, true, true, 0);
    // Placing comes after the build because it keeps the width and height that the layout or the
    // plain dialog gave.
    const cltCommonLogic* c = ClientLogic();
    const SI32 mode = c ? DialogHost().GetScreenMode() : 0;
    if (mode == 2 || mode == 4) SetRect(frame.siWideX, frame.siWideY, m_siWidth, m_siHeight);
    else SetRect(frame.siX, frame.siY, m_siWidth, m_siHeight);
    return true;
}
