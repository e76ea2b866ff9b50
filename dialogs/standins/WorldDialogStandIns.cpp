#include "dialogs/standins/WorldDialogStandIns.h"

#include <cstring>
#include <utility>

#include "client/dialogtable/DialogTable.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"

// ---- The dialog table as the world input uses it ----

void RegisterWorldDialogClasses(cltStandInClasses& classes) {
    // every dialog the clicks only open
    classes.AddPlain(std::integer_sequence<SI16, 179, 180, 182,
                                           310,
                                           384>{});
}
