#include "dialogs/standins/ActionDialogStandIns.h"

void RegisterActionDialogClasses(cltStandInClasses& classes) {
    classes.Add<cltDestroyItemStandIn>(342);
}
