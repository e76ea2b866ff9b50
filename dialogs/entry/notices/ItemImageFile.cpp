/*
 * Builds the sprite name from the number less 154, with at least two digits.
 */
#include "dialogs/entry/notices/ItemImageFile.h"

#include <cstdio>

#include "interface/CControllerObj.h"

void GetItemImageFile(CControllerObj* control, SI32 fileNumber) {
    char name[64];
    std::snprintf(name, sizeof name, "GImg/ItemImg%02d.spr", static_cast<int>(fileNumber - 154));
    SetControlFileName(control, name);
}
