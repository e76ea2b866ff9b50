/*
 * Gives the chance dialogs their common helpers as free functions that keep no state of their own.
 * Player and Items look their managers up on each call and may return null. The other helpers
 * check for that and fall back to false, null or an empty name. ShowItem builds one list cell from
 * the item's picture, name and explanation.
 */
#include "dialogs/mall/gacha/ChancePlay.h"

#include <algorithm>
#include <span>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/FixedText.h"
#include "interface/CListView.h"

namespace chance {

cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

const cltItemManager* Items() { return MainManager<cltItemManager>(); }

bool HasRoom() {
    const cltCharClient* me = Player();
    return me && me->CheckItemNeed(1, 5);
}

void PlayEffect(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

const char* ItemName(SI32 unique) {
    const cltItemManager* items = Items();
    const char* name = items ? items->GetName(unique) : nullptr;
    return name ? name : "";
}

// A null view still returns true for an item with a picture, so the result tells only whether the
// item can be shown.
bool ShowItem(CListView* view, SI16 slot, SI32 unique, SI32 count) {
    const cltItemManager* items = Items();
    SI32 file = 0, frame = 0;
    if (!items || !items->GetItemGImgNum(unique, file, frame)) return false;
    char name[64] = {};
    CopyStringN(name, ItemName(unique), sizeof name);
    char explain[512] = {};
    cltItem item;
    // This temporary item exists only to give GetExplain a unique and a count.
    item.InitUnique(static_cast<SI16>(unique));
    item.siItemNum = static_cast<SI16>(count);
    const_cast<cltItemManager*>(items)->GetExplain(&item, std::span<char>(explain, sizeof explain), 1, false, false, 0,
                                                   true);
    if (!view) return true;
    sListViewItem cell;
    // The cell's count is 16 bits unsigned: -1 shows as 0 and 70000 as 65535.
    const UI16 shown = static_cast<UI16>(std::clamp<SI32>(count, 0, 0xFFFF));
    cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), slot, shown, name, explain, 0, 0);
    view->AddItem(&cell);
    return true;
}

const CSprFile* ItemPicture(SI32 unique, SI32* frame) {
    const cltItemManager* items = Items();
    SI32 file = 0, f = 0;
    if (!items || !items->GetItemGImgNum(unique, file, f)) return nullptr;
    if (frame) *frame = f;
    return GlobalSpr(file);
}

// A mark whose name or value is null is skipped and stays in the text as it is.
std::string Text(SI32 number, const char* mark, const char* value, const char* mark2, const char* value2) {
    Text512 text;
    text.Copy(GetTxtFromMgr(number));
    if (mark && value) text.Replace(mark, value);
    if (mark2 && value2) text.Replace(mark2, value2);
    return text.Get();
}

}  // namespace chance
