/*
 * Looks up the player's character, the kind and map tables and the area bit, and adds rows to the
 * pages' lists. Player and MapName test each step of their chain and return null when one is
 * missing, so a caller checks just the result.
 */
#include "dialogs/entry/infobook/InfoPageParts.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltKindInfoSet.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace infobook {

cltCharClient* Player() {
    cltClient* c = ClientObject();
    auto* chars = c ? MainManager<cltCharManager>() : nullptr;
    return chars ? chars->GetCharClient(1) : nullptr;
}

const cltKindInfoSet* Kinds() { return MainManager<cltKindInfoSet>(); }

const cltMapManager* Maps() { return MainManager<cltMapManager>(); }

const char* MapName(SI32 map) {
    const cltMapManager* maps = Maps();
    const sMapInfo* info = maps ? maps->GetMapInfo(map) : nullptr;
    return info ? info->szMapName : nullptr;
}

// The kinds' area bits share the values of the eight service areas.
UI32 AreaBit() {
    // Subtracting 1 finds a lone bit: 4 & 3 is 0, so 4 is returned, while 6 & 5 is 4 and 256 is
    // above the range, so both give 0.
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    return area >= 1 && area <= 128 && (area & (area - 1)) == 0 ? area : 0;
}

void AddComboText(CComboBox& box, const char* text) {
    sComboBoxItem item{};
    // A null text becomes an empty item, and the copy is bounded by the item's own buffer.
    platform::CopyText(item.szText, sizeof item.szText, text ? text : "");
    box.AddItem(&item);
}

void AddRow(CListBox& list, const char* first, const char* second) {
    sListBoxItem row;
    row.SetText(0, first);
    if (second) row.SetText(1, second);
    list.AddItem(&row);
}

}  // namespace infobook
