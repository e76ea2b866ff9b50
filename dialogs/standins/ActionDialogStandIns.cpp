#include "dialogs/standins/ActionDialogStandIns.h"

void RegisterActionDialogClasses(cltStandInClasses& classes) {
    classes.Add<cltHouseActionStandIn>(185);
    classes.Add<cltDestroyItemStandIn>(342);
}
