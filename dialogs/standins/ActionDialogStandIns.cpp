#include "dialogs/standins/ActionDialogStandIns.h"

#include <cstring>
#include <utility>

#include "NLib/NTextMgr.h"
#include "client/dialogtable/DialogTable.h"
#include "client/cltClient.h"
#include "platform/CodePage.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}
template <SI16 kIndex>
CDialogBase* ConstructPlain() {
    return new cltStandInDlg(kIndex);
}
template <SI16 kIndex>
CDialogBase* ConstructTrade() {
    return new cltPrivateTradeActionStandIn(kIndex);
}
template <SI16 kIndex>
CDialogBase* ConstructInventory() {
    return new cltInventoryActionStandIn(kIndex);
}
template <SI16... kIndexes>
void RegisterPlain(cltStandInClasses& classes, std::integer_sequence<SI16, kIndexes...>) {
    (classes.Set(kIndexes, {&ConstructPlain<kIndexes>, nullptr, nullptr}), ...);
}
template <SI16 kIndex>
void RegisterInventory(cltStandInClasses& classes) {
    classes.Set(kIndex, {&ConstructInventory<kIndex>, nullptr, [](CDialogBase* d, SI16 index) {
                             static_cast<cltInventoryStandIn*>(d)->SetupSubWindow(index);
                         }});
}

}  // namespace

void RegisterActionDialogClasses(cltStandInClasses& classes) {
    // the dialogs the commands and the pump only open, toggle or look for
    RegisterPlain(classes, std::integer_sequence<SI16, 28, 29, 33, 34, 43, 91, 109, 110, 131, 135, 191, 199, 247, 267,
                                                 275, 295, 304, 346, 351, 356, 376>{});
    classes.Set(27, {&Construct<cltMagicInfoStandIn>, nullptr, nullptr});
    classes.Set(30, {&Construct<cltPartyActionStandIn>, nullptr, nullptr});
    classes.Set(60, {&Construct<cltMerchantActionStandIn>, nullptr, nullptr});
    classes.Set(92, {&Construct<cltCharStatusStandIn>, nullptr, nullptr});
    classes.Set(104, {&Construct<cltNPCTradeActionStandIn>, nullptr, nullptr});
    classes.Set(116, {&ConstructTrade<116>, nullptr, nullptr});
    classes.Set(121, {&ConstructTrade<121>, nullptr, nullptr});
    classes.Set(124, {&Construct<cltHintStandIn>, nullptr, nullptr});
    classes.Set(138, {&Construct<cltMiniMapStandIn>, nullptr, nullptr});
    classes.Set(185, {&Construct<cltHouseActionStandIn>, nullptr, nullptr});
    classes.Set(195, {&Construct<cltChatActionStandIn>, nullptr, nullptr});
    classes.Set(198, {&Construct<cltEquipActionStandIn>, nullptr, nullptr});
    classes.Set(206, {&Construct<cltEnchantOtherActionStandIn>, nullptr, nullptr});
    classes.Set(342, {&Construct<cltDestroyItemStandIn>, nullptr, nullptr});
    classes.Set(355, {&Construct<cltMyKeyStandIn>, nullptr, nullptr});
    RegisterInventory<197>(classes);
    RegisterInventory<238>(classes);
    RegisterInventory<239>(classes);
    RegisterInventory<240>(classes);
}

bool cltPartyActionStandIn::PopChatLine(char* text, size_t size) {
    if (clLines.empty() || !text || size == 0) return false;
    platform::CopyText(text, size, clLines.front().c_str());
    clLines.pop_front();
    return true;
}

bool cltPartyActionStandIn::IsMember(SI32 charUnique) const {
    if (charUnique <= 0) return false;  // an empty slot holds 0
    for (SI32 member : siMember)
        if (member == charUnique) return true;
    return false;
}

SI32 cltChatActionStandIn::QueueRequest(SI16 code, const char* text) {
    sChatAction action = {};
    action.siCode = code;
    platform::CopyText(action.szText, sizeof action.szText, text ? text : "");
    return clQueue.Push(action);
}

void cltDestroyItemStandIn::SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) {
    siPosition = position;
    std::memcpy(uiItem, item, sizeof uiItem);
    Show(true);
}
