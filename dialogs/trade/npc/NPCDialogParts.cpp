#include "dialogs/trade/npc/NPCDialogParts.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CControllerObj.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/ListRows.h"

namespace npcdialogs {

namespace {
constexpr SI32 kItemImageFileBase = 154;  // the first item picture file is global image 155
}  // namespace

cltPersonInfo* Person() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    cltCharCommon* me = chars && chars->IsValidCharId(kPlayerCharId) ? chars->GetChar(kPlayerCharId) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

SI32 KindNumber(const char* name) {
    cltCommonLogic* client = ClientLogic();
    return client ? client->GetUniqueFromHash(name) : 0;
}

void PlaySound(const char* name) {
    if (cltCommonLogic* client = ClientLogic()) client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0);
}

void BuildFrame(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName, SI16 index,
                DialogCallback callback, SI16 width, SI16 height) {
    bool built = false;
    if (factory.LoadFile(layout)) {
        if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(entryName))) {
            entry->bClosable = true;
            built = factory.CreateDialog(dialog, index, entryName, callback, false);
        }
    }
    if (!built)
        dialog->CDialogBase::CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, width,
                                          height, true, true, true, 0);
}

bool ItemCell(const cltItem& item, SI16 position, bool fullName, sListViewItem* cell) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    if (!items || !cell || item.siUnique <= 0) return false;
    SI32 file = -1, frame = -1;
    if (!items->GetItemGImgNum(item.siUnique, file, frame)) return false;
    char name[128] = {};
    if (fullName) {
        if (!item.GetFullName(items, name, sizeof name)) return false;
    } else {
        const char* plain = items->GetName(item.siUnique);
        if (!plain) return false;
        CopyStringN(name, plain, sizeof name);
    }
    if (!name[0]) return false;
    char explain[512] = {};
    items->GetExplain(&item, explain, 1, false, false, 0, true);
    *cell = sListViewItem();
    cell->Set(static_cast<SI16>(file), static_cast<SI16>(frame), position, static_cast<UI16>(item.siItemNum), name,
              explain, 0, 0);
    return true;
}

bool InventoryChanged(const cltItem* copy) {
    const cltPersonInfo* person = Person();
    if (!person || !copy) return false;
    return std::memcmp(&person->clCharItem.clItem[kFirstInventorySlot], &copy[kFirstInventorySlot],
                       sizeof(cltItem) * (kItemSlots - kFirstInventorySlot)) != 0;
}

void MoneyText(SI64 value, char* out, size_t size) {
    FormatNumberWithCommas(value, out, static_cast<UI16>(size), GetTxtFromMgr(kMoneyUnitText));
}

void FormatText(char* out, size_t size, SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    if (!FormatDataText(out, size, GetTxtFromMgr(textNumber), args) && size > 0) out[0] = '\0';
}

bool ShowItemImage(CControllerObj* control, SI32 unique) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    SI32 file = -1, frame = -1;
    if (!control || !items || !items->GetItemGImgNum(unique, file, frame)) {
        ClearImage(control);
        return false;
    }
    std::snprintf(control->m_szImageFile, sizeof control->m_szImageFile, "GImg/ItemImg%02d.spr",
                  static_cast<int>(file - kItemImageFileBase));
    control->m_siImageFrame = static_cast<SI16>(frame);
    return true;
}

void ClearImage(CControllerObj* control) {
    if (!control) return;
    control->m_szImageFile[0] = '\0';
    control->m_siImageFrame = 0;
}

void AskYesNo(CDialogController* owner, const char* title, const char* text, SI16 msgNumber, const void* data,
              SI32 length) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    box.Set(owner, title, text, 1, msgNumber);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), length);
}

}  // namespace npcdialogs
