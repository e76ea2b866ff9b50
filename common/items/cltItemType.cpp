/*
 * Stores an item type's number and attribute words and copies its texts into the object's own
 * buffers.
 */
#include "common/items/cltItemType.h"

#include "platform/CodePage.h"

cltItemType::cltItemType(SI32 itemType, SI64 atb, SI64 equipAtb, const char* code, const char* name)
    : siItemType(itemType), siatb(atb), siEquipAtb(equipAtb) {
    platform::CopyText(szName, sizeof szName, name);
    platform::CopyText(szCode, sizeof szCode, code);
}
