#include "dialogs/standins/ActionDialogStandIns.h"

void RegisterActionDialogClasses(cltStandInClasses& classes) {
    classes.Add<cltHouseActionStandIn>(185);
}
