#include "dialogs/standins/ActionDialogStandIns.h"

#include <utility>

void RegisterActionDialogClasses(cltStandInClasses& classes) {
    // the dialogs the commands and the pump only open, toggle or look for
    classes.AddPlain(std::integer_sequence<SI16,
                                           346, 356>{});
    classes.Add<cltHouseActionStandIn>(185);
    classes.Add<cltDestroyItemStandIn>(342);
    classes.Add<cltMyKeyStandIn>(355);
}
