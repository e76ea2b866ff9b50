/*
 * Gives the gathering dialogs their access to the player's character, tool, money and skill, and
 * the shared notice, title, picture and progress helpers. The lookups start from ClientLogic and
 * give null, 0 or false when a step is missing, so a dialog can call them before a character
 * exists. cltGatheringTally counts results by name, and Compose prints them through
 * cltBoundedText, which keeps the whole text within a fixed size.
 */
#include "dialogs/trade/gathering/GatheringParts.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "client/input/GameInput.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "graphics/GlobalImages.h"
#include "interface/CDialogController.h"

namespace gathering {

cltCharCommon* Player() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    // The id is checked before GetChar is called, so callers need only test the result for null.
    return chars && chars->IsValidCharId(kPlayerCharId) ? chars->GetChar(kPlayerCharId) : nullptr;
}

cltPersonInfo* Person() {
    cltCharCommon* me = Player();
    return me ? me->GetPersonInfo() : nullptr;
}

bool NewInterface() {
    cltCommonLogic* client = ClientLogic();
    return client && client->IsCountrySwitch(Switch_FishFarmMineChange);
}

UI8 PlayerOrder() {
    const cltCharCommon* me = Player();
    return me ? me->GetCurrentOrder() : 0;
}

const char* ItemName(SI32 unique) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const char* name = items && unique > 0 ? items->GetName(unique) : nullptr;
    return name && name[0] ? name : nullptr;
}

namespace {
const cltItem* ToolItem() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    cltPersonInfo* person = Person();
    if (!chars || !person) return nullptr;
    const SI32 slot = chars->GetActiveWeaponPos(kPlayerCharId);
    // The slot indexes the item array directly, so a value outside 0 to MAX_ITEM_PER_PERSON - 1
    // must end here. The pointer returned refers to the player's live inventory, not to a copy.
    if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) return nullptr;
    return &person->clCharItem.clItem[slot];
}
}  // namespace

const char* ToolName() {
    const cltItem* tool = ToolItem();
    return tool ? ItemName(tool->siUnique) : nullptr;
}

SI32 ToolUnique() {
    const cltItem* tool = ToolItem();
    // An emptied slot may still hold a unique, so the count decides; ToolName does not test it.
    return tool && tool->siItemNum > 0 ? tool->siUnique : 0;
}

SI64 PlayerMoney() {
    const cltPersonInfo* person = Person();
    return person ? person->clIP.siMoney : 0;
}

SI32 SkillLevel(SI32 skill, SI32 charId) {
    cltCommonLogic* client = ClientLogic();
    cltPersonInfo* person = Person();
    if (!client || !person) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, MainManager<cltCharManager>(client),
                              charId);
}

void StopCharacter() {
    // The character's order and the input's pending order are separate state, so both are set;
    // changing one would leave the other at its old value.
    if (cltCharCommon* me = Player()) me->SetCurrentOrder(kOrderStop);
    if (ClientLogic()) TradeHost().GetGameInput()->clPendingOrder.siOrder = WORLD_ORDER_STOP;
}

void ClearStopQuestion() {
    if (ClientLogic()) TradeHost().GetGameInput()->uiStopGatheringAsked = 0;
}

void Notice(SI32 titleText, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(titleText, GetTxtFromMgr(text));
}

void SetLevelTitle(CDialogBase* dialog, SI32 textNumber, SI32 level) {
    char title[256];
    // A failed format gives an empty title instead of showing an unfinished buffer.
    if (!FormatDataText(title, sizeof title, GetTxtFromMgr(textNumber), {level})) title[0] = '\0';
    dialog->SetTitle(title, kTitleColor, kTitleFontHeight, 0, 0);
}

void DrawItemImage(SI32 unique, SI32 x, SI32 y) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    SI32 file = -1, frame = -1;
    // The item manager is tested first, so TradeHost is reached only when there is a client.
    if (!items || unique <= 0 || !TradeHost().GetGlobalImage() || !items->GetItemGImgNum(unique, file, frame)) return;
    if (CSprFile* image = TradeHost().GetGlobalImage()->GetImage(file)) g_Graphics.PutSpr(image, x, y, frame, false);
}

SI32 ProgressWidth(UI32 elapsed, SI32 duration, SI32 fullWidth) {
    // The duration test comes first: it keeps zero out of the division below and a negative value
    // out of the unsigned cast.
    if (duration <= 0 || elapsed >= static_cast<UI32>(duration)) return -1;
    // 15000 ms into a 60000 ms cycle with a full width of 218 gives 3270000 / 60000 = 54, rounded
    // down. The 64-bit product keeps long cycles from overflowing before the division.
    return static_cast<SI32>(static_cast<SI64>(elapsed) * fullWidth / duration);
}

void cltBoundedText::Append(const char* piece) {
    if (!piece) return;
    const size_t length = std::strlen(piece);
    // A piece goes in whole or not at all. With a capacity of 1024 the text stops at 1023
    // characters, and a shorter piece can still fit after a longer one was left out.
    if (m_text.size() + length + 1 <= m_capacity) m_text += piece;
}

bool cltGatheringTally::Add(const char* name, SI32 count) {
    if (!name || !name[0]) return false;
    for (sGatheringTally& e : m_entries) {
        // Entries fill from the front and are only emptied together, so the first free one means
        // the name is not further on.
        if (e.szName[0] == '\0') {
            CopyStringN(e.szName, name, sizeof e.szName);
            e.siCount = static_cast<SI16>(count);
            return true;
        }
        // Compares the 59 characters an entry can hold, so names that differ only after that share
        // one entry.
        if (std::strncmp(e.szName, name, sizeof e.szName - 1) == 0) {
            e.siCount = static_cast<SI16>(e.siCount + count);
            return true;
        }
    }
    return false;
}

void cltGatheringTally::Clear() {
    // Zeroing the name is what marks an entry free for Add, Used and Compose.
    for (sGatheringTally& e : m_entries) e = sGatheringTally{};
}

SI32 cltGatheringTally::Used() const {
    SI32 used = 0;
    for (const sGatheringTally& e : m_entries) used += e.szName[0] != '\0';
    return used;
}

std::string cltGatheringTally::Compose() const {
    cltBoundedText text(kTallyTextSize);
    for (const sGatheringTally& e : m_entries) {
        if (e.szName[0] == '\0') continue;
        char line[kTallyLineSize];
        // A line that cannot be formatted is skipped, and the rest are still printed.
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(m_lineText), {e.szName, static_cast<SI32>(e.siCount)}))
            text.Append(line);
    }
    return text.Text();
}

}  // namespace gathering
