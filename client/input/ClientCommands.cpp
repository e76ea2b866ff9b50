// The accelerator table, the window procedure's accelerator commands and slot 7's command ids.
#include "client/input/ClientCommands.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/FriendFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CScreenShot.h"
#include "platform/Paths.h"
#include "platform/UiMsg.h"
#include "platform/Window.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"

using platform::VK_F1;
using platform::VK_TAB;

namespace {

constexpr SI32 kPlayerId = 1;
constexpr UI8 kKey = FVIRTKEY | FNOINVERT;
constexpr UI32 kHintEditions = ConstServiceArea_China | ConstServiceArea_Japan | ConstServiceArea_English |
                               ConstServiceArea_QZTChina | ConstServiceArea_Europe;  // 206
constexpr SI32 kTextScreenShot = 960;
constexpr SI32 kTextNoItemMall = 962;
// Person item slots for F1 to F5, indexed by id - ACCEL_USE_SLOT_FIRST: F3 is 40006, index 2, slot
// 23.
constexpr SI32 kFirstUseSlots[] = {15, 19, 23, 27, 31};
constexpr SI32 kSummonSlots[] = {0, 1};  // F6, F7; F8 gives slot 2

std::vector<sAccelerator> MakeAccelerators() {
    std::vector<sAccelerator> t;
    auto add = [&t](UI8 mods, UI16 key, UI16 command) { t.push_back({static_cast<UI8>(kKey | mods), key, command}); };
    for (UI16 i = 0; i < 5; ++i) add(0, static_cast<UI16>(VK_F1 + i), static_cast<UI16>(40004 + i));
    // F6 to F12 in key order. The ids do not run on, so the position in the array ties key to
    // command: index 2 is F8 and gives 40030.
    const UI16 f6[] = {40047, 40048, 40030, 40046, 40049, 40022, 40077};
    for (UI16 i = 0; i < 7; ++i) add(0, static_cast<UI16>(VK_F1 + 5 + i), f6[i]);
    add(0, VK_TAB, 40010);
    add(FSHIFT, VK_TAB, 40068);
    // 40013 is left out, so Ctrl+3 is 40014; QuickSlotOf and the range test in
    // RunAcceleratorCommand count on this gap.
    const UI16 ctrl[] = {40011, 40012, 40014, 40015, 40016, 40017, 40018, 40019, 40020};
    for (UI16 i = 0; i < 9; ++i) add(FCONTROL, static_cast<UI16>('1' + i), ctrl[i]);
    add(FCONTROL, '0', 40021);
    for (UI16 i = 0; i < 9; ++i) add(FALT, static_cast<UI16>('1' + i), static_cast<UI16>(40052 + i));
    add(FALT, '0', 40061);
    // The letters must be capitals: the virtual key code of a letter equals its upper-case ASCII
    // code, and the lower-case codes belong to other keys ('a' is 0x61, numpad 1).
    const struct {
        char key;
        UI16 command;
    } alt[] = {{'A', 40034}, {'B', 40076}, {'C', 40037}, {'D', 40062}, {'E', 40044}, {'F', 40040}, {'G', 40072},
               {'H', 40045}, {'I', 40033}, {'L', 40074}, {'M', 40035}, {'O', 40063}, {'P', 40042}, {'Q', 40043},
               {'S', 40036}, {'T', 40041}, {'V', 40039}, {'W', 40038}, {'Z', 40078}};
    for (const auto& a : alt) add(FALT, static_cast<UI16>(a.key), a.command);
    return t;
}

// Null without the manager or the character, so callers test it before use.
cltCharClient* Player(const cltClient& client) {
    return MainManager<cltCharManager>(&client) ? MainManager<cltCharManager>(&client)->GetCharClient(kPlayerId) : nullptr;
}
SI32 PlayerLevel(const cltClient& client) {
    const cltCharClient* me = Player(client);
    return me ? me->GetLevel() : 0;
}

// The person's item in a slot, null without the player or for an empty slot.
const cltItem* PersonSlotItem(const cltClient& client, SI32 slot) {
    const cltCharClient* me = Player(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // Points into the person's record, not at a copy. The slot is not range-checked, so it must be
    // a valid index; the one caller takes it from kFirstUseSlots.
    const cltItem* item = person ? &person->clCharItem.clItem[slot] : nullptr;
    return item && item->siUnique != 0 ? item : nullptr;
}

template <class Face>
Face* Dialog(const cltClient& client, SI16 index) {
    return client.GetDialogFace<Face>(index);
}

// Built through the factory when missing, and shown.
CDialogBase* Open(cltClient& client, SI16 index) {
    if (!client.GetDialog(index)) client.CreateInterface(index, false);
    CDialogBase* dialog = client.GetDialog(index);
    if (dialog) dialog->Show(true);
    return dialog;
}

// Shown when hidden, hidden when shown; built when missing.
void Toggle(cltClient& client, SI16 index) {
    CDialogBase* dialog = client.GetDialog(index);
    if (!dialog) client.CreateInterface(index, false);
    else dialog->Show(!dialog->m_bShow);
}

// The equipment page is made hidden; its own Show and Hide keep its tab and copies right.
void ToggleEquip(cltClient& client) {
    if (!client.GetDialog(DLG_CHARSTATUSEQUIP)) client.CreateInterface(DLG_CHARSTATUSEQUIP, true);
    CDialogBase* dialog = client.GetDialog(DLG_CHARSTATUSEQUIP);
    auto* equip = dialog ? dynamic_cast<cltCharStatusEquipFace*>(dialog) : nullptr;
    if (!equip) return;
    if (dialog->m_bShow) equip->HidePage();
    else equip->ShowPage();
}

// The residents dialog asks for its list when it opens.
void ToggleMagicInfo(cltClient& client) {
    if (auto* magic = client.OpenDialogFace<cltMagicInfoFace>(DLG_MAGICINFO)) magic->Toggle();
}

void ToggleResidents(cltClient& client) {
    if (auto* residents = client.OpenDialogFace<cltResidentsFace>(DLG_RESIDENTS)) residents->Toggle();
}

// The friend list asks for its list when it opens; before the service area is known it only hides.
void ToggleFriends(cltClient& client) {
    auto* friends = client.OpenDialogFace<cltNewFriendFace>(DLG_NEWFRIEND);
    if (!friends) return;
    if (client.uiServiceArea == 0) friends->Hide();
    else friends->Toggle();
}

// Destroyed when it exists, else built.
void Flip(cltClient& client, SI16 index) {
    // Closing destroys the dialog instead of hiding it, so the next press gets a newly built one,
    // where Toggle keeps the old one and its state.
    if (CDialogBase* dialog = client.GetDialog(index)) client.DestroyInterface(dialog);
    else client.CreateInterface(index, false);
}

// Maps Ctrl+digit to its quick slot. The plain difference to 40011 is right only after the gap at
// 40013: 40014 gives 3 and 40020 gives 9, but 40011 would give 0, 40012 would give 1 and 40021
// would give 10, so these three are answered first.
SI32 QuickSlotOf(UI16 id) {
    if (id == 40011) return 1;
    if (id == 40012) return 2;
    if (id == 40021) return 0;
    return id - 40011;  // 40014 to 40020: slots 3 to 9
}

// Asks for a weapon swap by message and changes no item here. Nothing is sent unless item slot 2
// or 8 is filled and the swap flag is not 1.
void WeaponSwap(cltClient& client) {
    const cltCharClient* me = Player(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const bool armed = person->clCharItem.clItem[2].siUnique > 0 || person->clCharItem.clItem[8].siUnique > 0;
    if (!armed || me->GetSwapFlag() == 1) return;
    cltMsg msg(kMsgWeaponSwap, 0);
    client.SendMsg(msg);
    client.StopPendingOrder();
}

// Japan has its own fixed border: level 20 opens 28, level 19 opens 29, and 247 comes with both.
// Elsewhere siPupilLevelLimit is the border: below it only 29 opens, from it on 28 and 247.
void TeacherAndPupil(cltClient& client) {
    const SI32 level = PlayerLevel(client);
    if (client.IsWhereServiceArea(ConstServiceArea_Japan)) {
        Open(client, level > 19 ? 28 : 29);
        Open(client, 247);
    } else if (level < client.siPupilLevelLimit) {
        Open(client, 29);
    } else {
        Open(client, 28);
        Open(client, 247);
    }
}

// Runs the binding for Alt+1 to Alt+5. The gacha tests ask for existence, not visibility, so a
// dialog that is built but hidden still blocks the keys.
void KeyBinding(cltClient& client, UI16 id) {
    if (!client.IsCountrySwitch(Switch_Mykey) || client.GetDialog(DLG_GACHANEW) || client.GetDialog(DLG_GACHA)) return;
    // The option is held by dialog 32, the one command 29 toggles; until it is built the binding
    // keys do nothing.
    const auto* sound = Dialog<cltSoundOnOffFace>(client, 32);
    if (!sound || !sound->IsKeyBindingOptionOn()) return;
    // RunKeyBinding belongs to the key dialog, so that one has to exist even if the player never
    // opened it. A freshly built one is hidden at once; one already there keeps its state.
    if (!client.GetDialog(DLG_MYKEY)) {
        client.CreateInterface(DLG_MYKEY, false);
        if (CDialogBase* keys = client.GetDialog(DLG_MYKEY)) keys->Show(false);
    }
    if (!client.GetDialog(DLG_MYKEYMINI)) client.CreateInterface(DLG_MYKEYMINI, false);
    if (auto* keys = Dialog<cltMyKeyFace>(client, 355)) keys->RunKeyBinding(id);
}

// Capture runs first, since the notice takes the file name from the same object afterwards. A
// failed capture gives no notice, and a failed format loses only the notice, not the picture.
void TakeScreenShot(cltClient& client) {
    if (!client.pclScreenShot || !client.pclScreenShot->Capture(nullptr)) return;
    char text[512];
    const std::string folder = platform::GetCurrentDirectory();
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(kTextScreenShot), {folder.c_str(), client.pclScreenShot->GetFileName()}))
        client.PostNotice(text);
}

// The 8-byte body carries the character's unique in front and zeros behind. It is sent even
// without a player, with a unique of 0.
void Command107(cltClient& client) {
    const cltCharClient* me = Player(client);
    UI8 body[8] = {};
    const SI32 unique = me ? me->GetCharUnique() : 0;
    std::memcpy(body, &unique, sizeof unique);
    cltMsg msg(kMsgCommand107, sizeof body, body);
    client.SendMsg(msg);
}

// With the web mall in use no dialog is opened here: at most the full-screen window is minimized.
// Otherwise dialog 16 shows a text with the selected world's name.
void ItemMall(cltClient& client) {
    if (client.IsWebItemMallInUse()) {
        if (g_clClientSettings.bFullScreen && client.pclWindow) client.pclWindow->Minimize();
        return;
    }
    char text[512];
    // Formatted before Open, so a failed format leaves no dialog without its text.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kTextNoItemMall), {client.szSelectedWorldName})) return;
    Open(client, 16);
    if (auto* notify = Dialog<cltNotifyMsgFace>(client, 16)) notify->ShowText("ItemMall", text);
}

}  // namespace

const std::vector<sAccelerator>& GetClientAcceleratorEntries() {
    static const std::vector<sAccelerator> entries = MakeAccelerators();
    return entries;
}

cltAcceleratorTable LoadClientAccelerators() { return cltAcceleratorTable(GetClientAcceleratorEntries()); }

// True means the id is taken, not that something happened: a closed switch, a missing dialog or
// too low a level also gives true, which keeps the id from going on to OnCommand. False comes only
// from a null client or an id without a range or case here.
bool RunAcceleratorCommand(cltClient* client, UI16 id) {
    if (!client) return false;
    cltClient& c = *client;
    const auto command = [&c](UI16 n) { c.OnCommand(n); };
    const SI32 level = PlayerLevel(c);
    if (id >= ACCEL_USE_SLOT_FIRST && id <= ACCEL_USE_SLOT_LAST) {
        // Until dialog 197 is built the F keys do nothing, though the items themselves lie in the
        // person record.
        if (auto* inventory = Dialog<cltNewInventoryFace>(c, 197)) {
            const SI32 slot = kFirstUseSlots[id - ACCEL_USE_SLOT_FIRST];
            const cltItem* item = PersonSlotItem(c, slot);
            // An item that can be worn takes the double-click path. Everything else goes to
            // UseItem, an empty slot too, since PersonSlotItem gives null for it.
            if (item && inventory->IsEquipItem(item->siUnique)) inventory->OnDoubleClick(slot);
            else inventory->UseItem(slot);
        }
        return true;
    }
    // Leaves out 40013, which then goes on to the switch and answers false.
    if ((id >= 40011 && id <= 40012) || (id >= 40014 && id <= 40021)) {
        if (auto* magic = Dialog<cltMagicInfoFace>(c, 27)) magic->SelectQuickSlot(QuickSlotOf(id));
        return true;
    }
    if (id >= 40052 && id <= 40056) {
        KeyBinding(c, id);
        return true;
    }
    switch (id) {
        case ACCEL_TAB: {
            // Tab has two uses: with the chat input focused it moves through the chat tabs,
            // otherwise it swaps weapons. Shift+Tab has only the first.
            auto* chat = Dialog<cltChatFace>(c, 195);
            if (chat && chat->IsInputFocused()) chat->NextTab();
            else WeaponSwap(c);
            return true;
        }
        case ACCEL_PROFILER:
            if (level > 99) c.ShowProfileWindow();
            return true;
        case 40030:
        case 40047:
        case 40048: {
            if (!c.GetDialog(DLG_CHARSTATUS)) c.CreateInterface(DLG_CHARSTATUS, false);  // built hidden; an open one stays as it is
            // 40030 is picked out first because it lies below 40047 and would index in front of
            // the array: 40048 gives index 1, but 40030 would give -17.
            const SI32 slot = id == 40030 ? 2 : kSummonSlots[id - 40047];
            if (auto* status = Dialog<cltCharStatusFace>(c, 92)) status->TakeInOut(slot);
            return true;
        }
        case 40033: command(14); return true;
        case 40034: command(13); return true;
        case 40035: ToggleMagicInfo(c); return true;
        case 40036: command(15); return true;
        case 40037: command(20); return true;
        case 40038: command(11); return true;
        case 40039: ToggleResidents(c); return true;
        case 40040: command(23); return true;
        case 40041: TeacherAndPupil(c); return true;
        case 40042: command(32); return true;
        case 40043: command(47); return true;
        case 40044: command(46); return true;
        case 40045:
            if (c.IsCountrySwitch(Switch_Help)) command(116);
            return true;
        case 40046: {
            const cltCharClient* me = Player(c);
            if (me && me->GetLife() > 0) c.ToggleRideHorse();
            return true;
        }
        case 40049:  // the GM command dialog toggles itself on each Create
            if (const cltCharClient* me = Player(c); me && me->GetGMLevel() > 99) c.CreateInterface(DLG_GAMEMASTERORDER, false);
            return true;
        // Alt+6, Alt+7, Alt+9 and Alt+0 are taken without effect.
        case 40057:
        case 40058:
        case 40060:
        case 40061: return true;
        case 40059:
            if (level >= 100) c.ShowCharInfoWindow();
            return true;
        case 40062:
            if (auto* equip = Dialog<cltCharStatusEquipFace>(c, 198)) equip->KeyAction();
            return true;
        case 40063: command(29); return true;
        case ACCEL_SHIFT_TAB: {
            auto* chat = Dialog<cltChatFace>(c, 195);
            if (chat && chat->IsInputFocused()) chat->PrevTab();
            return true;
        }
        case 40072: {  // the party dialog goes to its icon or comes back
            if (!c.GetDialog(DLG_PARTY)) c.CreateInterface(DLG_PARTY, false);
            if (auto* party = c.GetDialogFace<cltPartyFace>(DLG_PARTY)) party->Minimize(!party->IsMinimized());
            return true;
        }
        case 40074:
            if (c.IsCountrySwitch(Switch_PVP_League)) Open(c, 376);
            return true;
        case 40076:
            if (c.IsCountrySwitch(Switch_Transform)) Flip(c, 295);
            return true;
        case 40078:
            if (c.IsCountrySwitch(Switch_SpaceBox)) Flip(c, 304);
            return true;
        default: return false;
    }
}

// Runs a small command id from a key, menu or button. The answer is always true, for unknown ids
// as well, so a caller cannot tell from it whether anything was done.
bool cltClient::OnCommand(UI16 id) {
    const bool inGame = GetGameState() == GAMESTATE_IN_GAME;
    switch (id) {
        case 11:
            if (CDialogBase* map = GetDialog(DLG_MINIMAP)) {
                if (!map->m_bShow) map->Show(true);
                if (auto* mini = GetDialogFace<cltMiniMapFace>(DLG_MINIMAP)) mini->SwitchSizeMode();
            } else {
                CreateInterface(DLG_MINIMAP, false);
            }
            break;
        case 13: OpenCharStatus(); break;
        case 14: Toggle(*this, 197); break;
        case 15:
            if (inGame) Open(*this, 131);
            break;
        case 17: Open(*this, 33); break;
        case 19: Open(*this, 34); break;
        case 20: Open(*this, 43); break;
        case 21: ToggleMagicInfo(*this); break;
        case 23: ToggleFriends(*this); break;
        case 29: Toggle(*this, 32); break;
        case 32: TakeScreenShot(*this); break;
        case 44: ToggleResidents(*this); break;
        case 46: ToggleEquip(*this); break;
        case 47:
            if (!inGame) break;
            if (IsCountrySwitch(Switch_QuestInfoDlg_Renewal)) Open(*this, 346);
            else if (auto* quests = OpenDialogFace<cltQuestStatusFace>(DLG_CHARSTATUSQUEST)) quests->ToggleWindow();
            break;
        case 107: Command107(*this); break;
        case 110: ItemMall(*this); break;
        case 116:
            if (IsWhereServiceArea(kHintEditions)) {
                Open(*this, 124);
                // The topic is the four-letter text "NULL", not a null pointer.
                if (auto* hint = GetDialogFace<cltHintFace>(DLG_HINT)) hint->ShowTopic("NULL");
            }
            break;
        // RunAcceleratorCommand has no case for this id, so it can arrive here in spite of its
        // high number.
        case 40025: Open(*this, 110); break;
        default: break;
    }
    return true;
}
