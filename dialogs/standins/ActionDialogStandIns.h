#pragma once
// Stand-ins for the dialogs whose queued actions the dialog action pump takes and for the dialogs the
// accelerator commands talk to, until their families' classes replace them: each implements its face
// with the neutral answer (nothing is pending, nobody is a member) and does the least its callers
// rely on.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/standins/DialogStandIns.h"

// Registers the stand-ins below.
void RegisterActionDialogClasses(cltStandInClasses& classes);

// CNDestroyItemDlg (342): the item to confirm shows it.
class cltDestroyItemStandIn : public cltStandInDlg, public cltDestroyItemFace {
public:
    cltDestroyItemStandIn() : cltStandInDlg(342) {}
    void SetItem(SI32, const UI8 (&)[sItemAction::kItemSize]) override { Show(true); }
};

