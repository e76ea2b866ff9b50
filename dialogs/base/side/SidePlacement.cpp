/*
 * Computes where side dialogs stand. Place sets a dialog's position from the right edge and a
 * given width, and KeepInView pulls a dialog back inside the screen; both write the position
 * fields directly.
 */
#include "dialogs/base/side/SidePlacement.h"

#include <algorithm>

#include "NLib/NClientSettings.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

namespace sideplace {

SI32 RightEdge() {
    cltCommonLogic* client = ClientLogic();
    // The large edge needs a client, the DLG_SOUNDONOFF dialog and the large-screen setting
    // together; otherwise the small one holds.
    return client && DialogHost().GetDialog(DLG_SOUNDONOFF) && g_clClientSettings.bLargeScreen ? kLargeRight : kSmallRight;
}

SI32 EntryWidth(CInterfaceFactory& factory, const char* entry) {
    const sDdfEntry* e = factory.GetEntry(factory.FindEntry(entry));
    return e ? e->siWidth : kMissingWidth;
}

void Place(CDialogController* dialog, SI32 width, SI16 top) {
    if (!dialog) return;
    dialog->m_siX = static_cast<SI16>(RightEdge() - width);
    dialog->m_siY = top;
}

void KeepInView(CDialogController* dialog) {
    cltCommonLogic* client = ClientLogic();
    if (!dialog || !client) return;
    const SI32 right = client->GetScreenXSize() - dialog->m_siWidth;
    const SI32 bottom = DialogHost().GetScreenYSize() - dialog->m_siHeight;
    // The margin is applied last, so a dialog wider than the screen keeps its left side in view;
    // the next line does the same for the top.
    dialog->m_siX = static_cast<SI16>(std::max<SI32>(kClientViewMarginX, std::min<SI32>(dialog->m_siX, right)));
    dialog->m_siY = static_cast<SI16>(std::max<SI32>(kClientViewMarginY, std::min<SI32>(dialog->m_siY, bottom)));
}

}  // namespace sideplace
