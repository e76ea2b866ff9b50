/*
 * Looks up names and portraits and formats numbers for the daily quest boards. The functions keep
 * no state; a missing manager or an unknown record ends in null, an empty text or an untouched
 * control, so callers need only check the result.
 */
#include "dialogs/quest/quest/DailyQuestParts.h"

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "interface/CControllerObj.h"

namespace dailyquest {

const char* MonsterName(cltCommonLogic* client, SI32 kind) {
    const cltKindInfoSet* kinds = client && kind > 0 ? MainManager<cltKindInfoSet>(client) : nullptr;
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    return name && name[0] ? name : nullptr;
}

const char* ItemName(cltCommonLogic* client, SI32 unique) {
    const cltItemManager* items = client && unique > 0 ? MainManager<cltItemManager>(client) : nullptr;
    const char* name = items ? items->GetName(unique) : nullptr;
    return name && name[0] ? name : nullptr;
}

std::string Commas(SI64 value) {
    // The longest 64-bit value takes 26 characters with its sign and commas, so the buffer has
    // room to spare.
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text);
    return text;
}

std::string Formatted(SI32 textNumber, cltDataTextArg value) {
    char text[256] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {value})) text[0] = '\0';
    return text;
}

void SetNPCPortrait(cltCommonLogic* client, CControllerObj* control, SI32 nameText) {
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    // The text is matched against kind names, so the portrait depends on both being spelled the
    // same; without a match the control keeps its picture.
    const SI32 npc = kinds ? kinds->FindKindFromName(GetTxtFromMgr(nameText)) : 0;
    char file[256] = {};
    SI32 frame = 0;
    if (!control || npc <= 0 || !GetPortraitIcon(npc, file, sizeof file, &frame)) return;
    SetControlFileName(control, file);
    control->m_siImageFrame = static_cast<SI16>(frame);
}

}  // namespace dailyquest
