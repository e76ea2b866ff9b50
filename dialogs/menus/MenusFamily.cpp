#include "dialogs/menus/MenusFamily.h"

void RegisterMenusDialogClasses(cltDialogClasses& classes) {
    (void)classes;
}
