#include "dialogs/base/side/SidePlacement.h"

#include "NLib/NClientSettings.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

namespace sideplace {

SI32 RightEdge() {
    cltClient* client = ClientObject();
    return client && client->GetDialog(DLG_SOUNDONOFF) && g_clClientSettings.bLargeScreen ? kLargeRight : kSmallRight;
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

}  // namespace sideplace
