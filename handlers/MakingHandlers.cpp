/*
 * Turns the server's answers about making, enchanting, breeding and dismantling into dialog
 * updates, sounds, chat lines and short replies. A message enters through its row in the table
 * near the end, which ties its number to a handler and a body size, and the handler then reads
 * fields at fixed offsets through MsgView. The enchant and dismantle handlers update dialogs that
 * exist and skip absent ones, while the announcements share one path: check the player's settings,
 * read the body, build the text, play a sound, show a notice. The handlers keep no state of their
 * own; the inventory's making selection is what links messages 324 and 7211.
 */
#include "handlers/MakingHandlers.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NString.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/MakingFaces.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg0300MiniGame.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/protocol/MsgView.h"
#include "common/records/FixedText.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltItem.h"
#include "dialogs/entry/notices/CNMakeItemDlg.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"
#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"
#include "dialogs/trade/merchants/CNWennyManDlg.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "graphics/PromptTicker.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

// Text number of the title over an enchant result.
constexpr SI32 kResultTitle = 5920;
constexpr SI32 kAnnounceChat = cltClient::CHATMODE_UNMUTED;

// The selection belongs to the inventory dialog, so it is null whenever that dialog is absent and
// callers must test it.
sMakingSelection* Selection(cltClient* client) {
    auto* inventory = client->GetDialogFace<cltNewInventoryFace>(DLG_NEWINVENTORY0);
    return inventory ? inventory->GetMakingSelection() : nullptr;
}

// The outcome's text; false when a result names no text or the item has no full name.
bool ResultText(cltClient* client, const sMsgEnchantResult& result, Text512& text) {
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const cltItem& item = result.clItem;
    char fullName[128] = {};
    switch (result.siResult) {
        case 0: text.Copy(GetTxtFromMgr(5922)); return true;
        case 1:
            // The text is copied first and its markers replaced in place afterwards. An item
            // without a name puts an empty string in the marker, since Replace needs some text
            // there.
            text.Copy(GetTxtFromMgr(5921));
            text.Replace("#item#", item.GetName(items) ? item.GetName(items) : "");
            text.Replace("#element#", cltItem::GetEnchantTypeName(item.uiEnchantType));
            text.Replace("#grade#", std::to_string(item.siEnchantLevel).c_str());
            return true;
        case 100:
            if (!item.GetFullName(items, fullName, sizeof fullName)) return false;
            // The formatter's own success is the answer here, so a format that fails counts as no
            // text.
            return FormatDataText(text.GetBuffer(), Text512::Size(), GetTxtFromMgr(7081), {fullName});
        case 110:
            if (!item.GetFullName(items, fullName, sizeof fullName)) return false;
            text.Copy(GetTxtFromMgr(7951));
            text.Replace("#itemname#", fullName);
            text.Replace("#enchanttype#", cltItem::GetEnchantTypeName(item.uiEnchantType));
            return true;
        case -2: text.Copy(GetTxtFromMgr(7006)); return true;
        case -1: text.Copy(GetTxtFromMgr(7007)); return true;
        // An unknown result yields false without touching the text; the caller tells this apart
        // from a missing full name by looking at the result number.
        default: return false;
    }
}

// 324: the making state off, the enchant slots cleared, the outcome shown and announced, the
// inventory's making button back, the enchanting page reset and an exchange ended.
void OnEnchantResult(cltClient* client, const UI8* msg) {
    sMsgEnchantResult result;
    // A body that cannot be read ends the handler before any reply or reset.
    if (!MsgView(msg).Read(0, &result)) return;
    // Sent before the text is built, so the state is switched off for results that name no text
    // too.
    client->SendBody(MSG_MAKING_STATE_OFF, sMsgMakingFlag{0});
    if (sMakingSelection* selection = Selection(client)) {
        // Zero stands for an empty slot: OnMaterialUsed goes no further than its window refreshes
        // when the item slot is 0 or less.
        selection->siEnchantItemSlot = selection->siEnchantMaterialSlot = 0;
        for (SI16& slot : selection->siElementSlot) slot = 0;
    }
    Text512 text;
    const bool shown = ResultText(client, result, text);
    // Only 100 and 110 stop here. An unknown result such as 5 shows and announces nothing but
    // still runs the resets below.
    if (!shown && (result.siResult == 100 || result.siResult == 110)) return;  // an item without a full name
    if (shown) ShowNotifyText(*client, kResultTitle, text.Get());
    if (auto* inventory = client->GetDialogFace<cltNewInventoryFace>(DLG_NEWINVENTORY0)) inventory->EnableMakeButton();
    if (auto* window = client->GetDialogAs<CNNewMakeItemDlg>(DLG_NEWMAKEITEM)) window->ResetEnchantPage();
    // A text that came out empty is not sent to the chat.
    if (shown && text.Get()[0]) client->SendChat(kAnnounceChat, text.Get());
    if (auto* other = client->GetDialogAs<CNNewEnchantOtherDlg>(DLG_NEWENCHANTOTHER)) other->QueueCancel();
}

// 337: what the owner put up, and whether this side may start.
void OnEnchantOtherItems(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* other = client->GetDialogAs<CNNewEnchantOtherDlg>(DLG_NEWENCHANTOTHER);
    // The whole body is checked once, up front, so the reads below need no checks of their own.
    if (!other || !body.Has(0, sEnchantOtherItemsBody::kSize)) return;
    cltItem item, material, elements[3];
    body.Read(sEnchantOtherItemsBody::kItemOffset, &item);
    body.Read(sEnchantOtherItemsBody::kMaterialOffset, &material);
    // The three elements lie one after another, so element 2 starts two item sizes after the
    // first.
    for (SI32 i = 0; i < 3; ++i)
        body.Read(sEnchantOtherItemsBody::kElementOffset + static_cast<UI32>(i * sizeof(cltItem)), &elements[i]);
    other->SetOriginal(item);
    other->SetMaterial(material);
    other->SetElements(elements);
    // Any nonzero byte enables the start.
    other->EnableStart(body.Get<UI8>(sEnchantOtherItemsBody::kEnableStartOffset) != 0);
}

// 339: the amount the fee is taken from.
void OnEnchantOtherFee(cltClient* client, const UI8* msg) {
    // A 64-bit amount at the start of the body; without the window the message has no effect.
    if (auto* other = client->GetDialogAs<CNNewEnchantOtherDlg>(DLG_NEWENCHANTOTHER))
        other->SetFee(MsgView(msg).Get<SI64>(0));
}

// 7211: the materials of a placed enchant were used.
void OnMaterialUsed(cltClient* client, const UI8* msg) {
    if (client->HasDialog(DLG_ARTIFACTBASE)) client->MarkDialogDirty(DLG_ARTIFACTBASE);  // its pages reset
    // This refresh and the elixir one run for any 7211, whatever its flag says and whether or not
    // an enchant was placed.
    if (auto* box = client->GetDialogAs<CNSpaceBoxDlg>(CNSpaceBoxDlg::kIndex)) box->ShowMyInventory();
    RefreshElixirNPC(client);
    auto* window = client->GetDialogAs<CNNewMakeItemDlg>(DLG_NEWMAKEITEM);
    const sMakingSelection* selection = Selection(client);
    // From here on the message matters only to an enchant placed in the making window. Once 324
    // has cleared the slots, a later 7211 stops at this test.
    if (!window || !selection || selection->siEnchantItemSlot <= 0) return;
    // A zero flag leaves the page and the placed items as they are.
    if (MsgView(msg).Get<SI16>(kMaterialUsedFlagOffset) == 0) return;
    window->ResetEnchantPage();
    // The page is emptied first, then the server gets a default selection followed by a zero flag,
    // so both sides end up with nothing placed.
    client->SendBody(MSG_ENCHANT_SELECT, sMsgEnchantSelect{});
    client->SendBody(MSG_ENCHANT_MATERIALUSED, sMsgMakingFlag{0});
}


// ---- the announcements of rare and master results ----

// The common body of 137, 138, 142 and 143.
struct sMakeNotice {
    // Twenty bytes in the message and one more for the terminator.
    char szName[21] = {};
    // Message 142 puts this number in its text's "level" marker, 143 in its "exp" marker.
    SI16 siLevel = 0;
    cltItem clItem;
    // The meaning depends on the message: 137 has the notice kind first and a number second, 138 a
    // number first and the gift kind second, 142 the "exp" and "money" amounts. 143 uses none of
    // them.
    SI32 siValue[3] = {};
};
// Layout: name at 0, level at 20, item at 24, then three 32-bit values at 108, 112 and 116. The
// row of 137 ends at 116 and that of 143 at 108, so a handler may rely only on the values its own
// row covers.
sMakeNotice ReadNotice(const MsgView& body) {
    sMakeNotice n;
    body.Text(0, 20, n.szName, sizeof n.szName);
    n.siLevel = body.Get<SI16>(20);
    body.Read(24, &n.clItem);
    for (UI32 i = 0; i < 3; ++i) n.siValue[i] = body.Get<SI32>(108 + 4 * i);
    return n;
}

// The notices are for a player in game who did not turn them off.
bool NoticesWanted(const cltClient* client, bool refused) {
    // The caller passes in the refusal because the settings differ: summon notices have their own,
    // the others here share the luxury one.
    return client->bPersonDataReady && !refused && !client->IsWatchMode();
}

// Gives 0 when the manager, the character or its person info is absent, which is below
// kRareShowLevel, so the level checks then keep the notice closed.
SI32 OwnLevel(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharCommon* me = chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me && me->GetPersonInfo() ? me->GetPersonInfo()->clIP.clCommon.siLevel : 0;
}

void PlayMaster(cltClient* client) {
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_MAKE_MASTER"), 0, 0);
}

// The line break goes in only between two lines, so a text never begins with one; null and empty
// lines add nothing.
void Append(std::string& text, const char* line) {
    if (!line || !line[0]) return;
    if (!text.empty()) text += "\r\n";
    text += line;
}

// Works on its own copy and counts bytes; a text of exactly the limit stays whole.
std::string Cut(std::string text, size_t most) {
    if (text.size() > most) text.resize(most);
    return text;
}

void AppendExplain(cltClient* client, std::string& text, const cltItem& item, size_t most) {
    cltItemManager* items = MainManager<cltItemManager>(client);
    // One byte more than the limit leaves room for the terminator, and the zero fill means c_str()
    // ends where the written text does. With a limit of 512 the buffer has 513 bytes.
    std::string explain(most + 1, '\0');
    if (items && items->GetExplain(&item, std::span<char>(explain.data(), explain.size()), 1, false, false, 0, true) > 0)
        Append(text, explain.c_str());
}

// The lowest own level at which the level-bound notices open a window.
constexpr SI32 kRareShowLevel = 11;

// 142 and 143: somebody made a master-grade item.
void MasterNotice(cltClient* client, const UI8* msg, bool second) {
    // Both messages share the flow; the flag picks the texts and decides whether the item is
    // described in full (143) or by its name with number (142).
    if (!NoticesWanted(client, g_clClientSettings.bRefuseLuxuryNotice)) return;
    const sMakeNotice n = ReadNotice(MsgView(msg));
    const std::string title = Cut(GetTxtFromMgr(second ? 863 : 861), 127);
    char filled[2048] = {};
    const std::string level = std::to_string(n.siLevel);
    std::string text;
    if (second) {
        FillTextTemplate(filled, sizeof filled, GetTxtFromMgr(864), "user", n.szName, "exp", level.c_str());
        text = filled;
        AppendExplain(client, text, n.clItem, 1536);
    } else {
        // These strings must outlive the call below, which gets pointers into them.
        const std::string exp = std::to_string(n.siValue[0]), money = std::to_string(n.siValue[1]);
        FillTextTemplate(filled, sizeof filled, GetTxtFromMgr(862), "user", n.szName, "level", level.c_str(), "exp",
                         exp.c_str(), "money", money.c_str());
        text = filled;
        char name[128] = {};
        if (n.clItem.GetNameWithNum(MainManager<cltItemManager>(client), name, sizeof name)) Append(text, name);
    }
    // Played before the level check, so a player below level 11 hears the sound without seeing a
    // window. The gift, horse and summon notices do the same.
    PlayMaster(client);
    if (OwnLevel(client) >= kRareShowLevel)
        ShowRareNotice(client, &n.clItem, n.szName, title.c_str(), text.c_str(), 0, 0, second ? 0 : 1);
}
void OnMasterNotice(cltClient* client, const UI8* msg) { MasterNotice(client, msg, false); }
void OnMasterNotice2(cltClient* client, const UI8* msg) { MasterNotice(client, msg, true); }

// 138: somebody was given an item; its kind names the reason.
SI32 GiftLine(SI32 kind) {
    // Zero means the kind has no line of its own. Kind 1 is among these because OnGiftNotice
    // writes its line itself.
    switch (kind) {
        case 6: return 867;
        case 7: return 872;
        case 8: return 871;
        case 9: return 870;
        case 10: return 869;
        case 12: return 873;
        case 14: return 5186;
        case 15: return 5279;
        case 16: return 5280;
        case 17: return 5295;
        case 18: return 5503;
        case 19: return 5621;
        default: return 0;
    }
}
void OnGiftNotice(cltClient* client, const UI8* msg) {
    if (!NoticesWanted(client, g_clClientSettings.bRefuseLuxuryNotice)) return;
    const sMakeNotice n = ReadNotice(MsgView(msg));
    const std::string title = Cut(GetTxtFromMgr(865), 127);
    std::string text;
    char line[512];
    // In this message the kind is the second value; the first is a number shown in a line of its
    // own.
    const SI32 kind = n.siValue[1];
    if (kind == 1) {
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(866), {n.szName})) Append(text, line);
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_GIVEITEM"), 0, 0);
    }
    // The number is tested before the formatter runs, so a kind without a line never looks up text
    // 0.
    if (const SI32 number = GiftLine(kind); number && FormatDataText(line, sizeof line, GetTxtFromMgr(number), {n.szName}))
        Append(text, line);
    // A zero amount gets no line.
    if (n.siValue[0] != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(874), {n.siValue[0]})) Append(text, line);
    // Cut before the explanation is added, so long lines cannot crowd it out: at most 1023 bytes,
    // a 2-byte line break and 512 of explanation, 1537 in all.
    text = Cut(text, 1023);
    AppendExplain(client, text, n.clItem, 512);
    PlayMaster(client);
    if (OwnLevel(client) >= kRareShowLevel)
        ShowRareNotice(client, &n.clItem, n.szName, title.c_str(), text.c_str(), 0, 0, 0);
}

// 139: somebody bred a horse of a kind.
void OnHorseNotice(cltClient* client, const UI8* msg) {
    if (!NoticesWanted(client, g_clClientSettings.bRefuseLuxuryNotice)) return;
    const MsgView body(msg);
    const SI16 kind = body.Get<SI16>(24);
    const cltHorseManager* horses = MainManager<cltHorseManager>(client);
    const char* horseName = horses ? horses->GetHorseTypeName(kind) : nullptr;
    // An unknown kind drops the notice before the sound and the window.
    if (!horseName) return;
    char name[21];
    body.Text(0, 20, name, sizeof name);
    char filled[1024] = {};
    FillTextTemplate(filled, sizeof filled, GetTxtFromMgr(876), "user", name, "item", horseName);
    std::string text = filled;
    char line[256];
    const SI32 value = body.Get<SI32>(28);
    if (value != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(877), {value})) Append(text, line);
    PlayMaster(client);
    // There is no item to show, so null takes its place and the horse kind goes in the first
    // number after the text; the summon notice puts its kind in the second.
    if (OwnLevel(client) >= kRareShowLevel)
        ShowRareNotice(client, nullptr, name, GetTxtFromMgr(875), text.c_str(), kind, 0, 0);
}

// 141: another player's summon took a new kind.
void OnSummonEvolveNotice(cltClient* client, const UI8* msg) {
    if (!NoticesWanted(client, g_clClientSettings.bRefuseSummonEvolveNotice)) return;
    const MsgView body(msg);
    const SI16 kind = body.Get<SI16>(24);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    // Kinds start at 1; a zero or negative one is not looked up and ends the notice just below.
    const char* kindName = kinds && kind >= 1 ? kinds->GetName(kind) : nullptr;
    if (!kindName) return;
    char name[21];
    body.Text(0, 20, name, sizeof name);
    char filled[1024] = {};
    FillTextTemplate(filled, sizeof filled, GetTxtFromMgr(879), "user", name, "item", kindName);
    std::string text = filled;
    char line[256];
    const SI32 value = body.Get<SI32>(28);
    if (value != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(877), {value})) Append(text, line);
    PlayMaster(client);
    if (OwnLevel(client) >= kRareShowLevel)
        ShowRareNotice(client, nullptr, name, GetTxtFromMgr(878), text.c_str(), 0, kind, 2);
}

// 137: a rare result by its notice kind; kinds 3 to 9 show at any level.
void OnRareNotice(cltClient* client, const UI8* msg) {
    if (!NoticesWanted(client, g_clClientSettings.bRefuseLuxuryNotice)) return;
    const sMakeNotice n = ReadNotice(MsgView(msg));
    const cltItemManager* items = MainManager<cltItemManager>(client);
    // Falls back to an empty string because the name goes into templates and replacements as plain
    // text.
    const char* itemName = n.clItem.GetName(items) ? n.clItem.GetName(items) : "";
    const SI32 kind = n.siValue[0];
    char filled[2048] = {};
    Text512 replaced;
    // Fills the shared buffer by reference, so it has to run before the buffer is shown.
    auto withNames = [&](SI32 textNumber) {
        FillTextTemplate(filled, sizeof filled, GetTxtFromMgr(textNumber), "user", n.szName, "item", itemName);
    };
    switch (kind) {
        case 1:
        case 2: {
            std::string text;
            // Kind 1 names the player and a number, kind 2 the player and the item.
            if (kind == 1) FormatDataText(filled, sizeof filled, GetTxtFromMgr(856), {n.szName, n.siValue[1]});
            else FormatDataText(filled, sizeof filled, GetTxtFromMgr(5958), {n.szName, itemName});
            text = filled;
            AppendExplain(client, text, n.clItem, 1024);
            // Here the level is checked before the sound, so below level 11 these two kinds are
            // neither heard nor seen.
            if (OwnLevel(client) < kRareShowLevel) return;
            PlayMaster(client);
            ShowRareNotice(client, &n.clItem, n.szName, GetTxtFromMgr(kind == 1 ? 855 : 5959), text.c_str(), 0, 0, 3);
            return;
        }
        case 3:
            FormatDataText(filled, sizeof filled, GetTxtFromMgr(7019), {n.szName, itemName});
            PlayMaster(client);
            ShowRareItem(client, n.clItem, n.szName, GetTxtFromMgr(7018), filled);
            return;
        case 4:
            replaced.Copy(GetTxtFromMgr(8793));
            replaced.Replace("#name#", n.szName);
            replaced.Replace("#madeitem#", itemName);
            PlayMaster(client);
            ShowRareItem(client, n.clItem, n.szName, GetTxtFromMgr(8794), replaced.Get());
            return;
        case 5:
        case 6:
        case 7: {
            // Three parallel tables indexed by kind minus 5: kind 6 takes title 7660, text 7684
            // and picture 10. A new kind needs an entry in each, in the same place.
            static constexpr SI32 kTitle[] = {8880, 7660, 9581}, kText[] = {8873, 7684, 9729}, kPicture[] = {3, 10, 3006};
            withNames(kText[kind - 5]);
            PlayMaster(client);
            // The notice may fail to open; the sound has been played by then.
            if (auto* notice = OpenRareNotice(client))
                notice->ShowMadeItem(GetTxtFromMgr(kTitle[kind - 5]), filled, static_cast<SI16>(kPicture[kind - 5]),
                                     n.clItem.siUnique, n.szName);
            return;
        }
        case 8:
            replaced.Copy(GetTxtFromMgr(8933));
            replaced.Replace("#name#", n.szName);
            // The level comes from the second value, not from the notice's own level field.
            replaced.Replace("#level#", std::to_string(n.siValue[1]).c_str());
            replaced.Replace("#itemname#", itemName);
            PlayMaster(client);
            ShowRareItem(client, n.clItem, n.szName, GetTxtFromMgr(8934), replaced.Get());
            return;
        case 9:
            replaced.Copy(GetTxtFromMgr(9843));
            replaced.Replace("#name#", n.szName);
            replaced.Replace("#itemname#", itemName);
            // Type and grade are read from the item in the message, so they describe the announced
            // item.
            replaced.Replace("#type#", cltItem::GetEnchantTypeName(n.clItem.uiEnchantType));
            replaced.Replace("#grade#", std::to_string(n.clItem.siEnchantLevel).c_str());
            PlayMaster(client);
            ShowRareItem(client, n.clItem, n.szName, GetTxtFromMgr(5614), replaced.Get());
            return;
        // Kinds outside 1 to 9 get an untitled notice holding just the item's explanation, under
        // the same level limit as kinds 1 and 2.
        default: {
            std::string text;
            AppendExplain(client, text, n.clItem, 1024);
            if (OwnLevel(client) < kRareShowLevel) return;
            PlayMaster(client);
            ShowRareNotice(client, &n.clItem, n.szName, "", text.c_str(), 0, 0, 3);
            return;
        }
    }
}

// 211: a rare item found, with both names.
void OnRareItemNotice(cltClient* client, const UI8* msg) {
    // The item fills bytes 0 to 83, the names start at 84 and 104, and the body ends at 124.
    // Unlike the notices above, this one asks neither the refusal settings nor the player's level,
    // and plays no sound.
    const MsgView body(msg);
    cltItem item;
    body.Read(0, &item);
    char first[21], second[21], text[512] = {};
    body.Text(84, 20, first, sizeof first);
    body.Text(104, 20, second, sizeof second);
    FormatDataText(text, sizeof text, GetTxtFromMgr(6874), {first, second});
    ShowRareNotice(client, &item, first, GetTxtFromMgr(10028), text, 0, 0, 0);
}

// 325: a mini-game invitation, refused at once when the player turned them off.
void OnMiniGameInvite(cltClient* client, const UI8* msg) {
    // Only a first byte of 1 is an invitation; other values are ignored.
    if (MsgView(msg).Get<UI8>(0) != 1) return;
    if (g_clClientSettings.bRefuseMiniGame) {
        // The answer 0 goes out without opening a window, so the player sees nothing of the
        // invitation.
        SendRequest<GAMEMSG_REQUEST_MINIGAME_RESULT>(*client, SI32{0});
        return;
    }
    client->CreateInterface(DLG_MONSTERCORPORATION, false);
}

// 174: somebody's making scrolls by on the prompt strip, once, when the item has a name.
constexpr UI32 kPromptColour = 0xFAFAFA;
void OnMakePrompt(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* item = items ? items->GetName(body.Get<SI16>(sMakePromptBody::kItemOffset)) : nullptr;
    // Without an item name nothing scrolls, and the rest of the body is left unread.
    if (!item) return;
    char name[21] = {}, text[512] = {};
    body.Text(0, 20, name, sizeof name);
    // The numbers are kept as named strings because the template call takes pointers that must
    // stay valid until it returns.
    const std::string count = std::to_string(body.Get<SI32>(sMakePromptBody::kCountOffset));
    const std::string fee = std::to_string(body.Get<SI32>(sMakePromptBody::kFeeOffset));
    const std::string level = std::to_string(body.Get<SI32>(sMakePromptBody::kLevelOffset));
    const std::string skill = std::to_string(body.Get<SI32>(sMakePromptBody::kSkillOffset));
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(915), "user", name, "item", item, "num", count.c_str(), "fee",
                     fee.c_str(), "level", level.c_str(), "skill", skill.c_str());
    g_PromptMgr.AddPrompt(text, "", 1, kPromptColour);
}

// 323: acknowledged at once; the making dialog takes what it makes.
void OnMakeItemInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Sent before the dialog is opened, so the server gets it even if the dialog does not open.
    client->SendBody(MSG_MAKING_STATE_OFF, sMsgMakingFlag{0});
    constexpr UI32 at = sMakeItemInfoBody::kValuesOffset;
    cltItem item;
    body.Read(0, &item);
    // The four 32-bit values follow each other, at 0, 4, 8 and 12 bytes from the values' offset,
    // and are passed on in that order.
    if (auto* made = client->OpenDialogAs<CNMakeItemDlg>(DLG_MAKEITEM))
        made->SetMakeItem(&item, body.Get<SI32>(at), body.Get<SI32>(at + 4), body.Get<SI32>(at + 8),
                          body.Get<SI32>(at + 12));
}

// 7314 and 7316: a dismantling result for the old man (target 0) or the artifact window (1).
SI32 DismantleHeading(SI16 kind) {
    // Kinds without a case, such as 0 and 8, share the general heading 5936.
    switch (kind) {
        case 1: return 6189;
        case 2: return 6190;
        case 3: return 6191;
        case 4: return 6610;
        case 5: return 6612;
        case 6: return 6611;
        case 7: return 6188;
        case 9: return 6982;
        case 10: return 7083;
        default: return 5936;
    }
}
// The result (its text, or none for a list alone) and the list to the dialog of the target; false
// when that dialog does not exist.
bool ShowDismantleResult(cltClient* client, SI16 target, const char* text, const UI8* list) {
    // The old man's dialog takes text and list together, null text included.
    if (target == DISMANTLE_TARGET_NPC) {
        auto* wenny = client->GetDialogAs<CNWennyManDlg>(DLG_WENNYMAN);
        if (wenny) wenny->SetResult(text, list);
        return wenny != nullptr;
    }
    // An unknown target counts as a dialog that does not exist, so the caller plays no sound.
    if (target != DISMANTLE_TARGET_ARTIFACT) return false;
    auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
    if (!window) return false;
    cltItem items[NArtifactRestoreDlg::kListed];
    // The list must hold kListed items back to back. Copying the bytes gives real item objects to
    // pass on, wherever the list happens to lie in the message.
    std::memcpy(items, list, sizeof items);
    if (text) window->GetRestore()->ShowRestored(items);  // a result: its yield, with the effect
    else window->GetRestore()->SetRestoredItems(items);
    return true;
}
void OnDismantleResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // A leading number below 1 carries no result to show, so the dialogs stay as they were.
    if (body.Get<SI32>(0) < 1) return;
    const std::string text =
        DismantleResultText(body.Get<SI16>(kDismantleKindAt), body.Get<SI16>(kDismantlePercentAt));
    const SI16 target = body.Get<SI16>(kDismantleResultTargetAt);
    // The success sound depends on a dialog having taken the result; with the window gone the
    // message passes silently.
    if (ShowDismantleResult(client, target, text.c_str(), body.Body() + kDismantleItemsAt))
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_WENNYOLDMAN_SUCCESS"), 0, 0);
}
void OnDismantleList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) < 1) return;
    // The null text marks a list alone: the artifact window then sets its items without the
    // effect, and no sound follows.
    ShowDismantleResult(client, body.Get<SI16>(kDismantleListTargetAt), nullptr, body.Body() + kDismantleItemsAt);
}

// Each row gives the number, its name, the handler and the body size. The size has to reach the
// end of the last field a handler uses: 139 reads 4 bytes at 28, hence 32, and 211 reads 20 at
// 104, hence 124. Change the two together.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_ENCHANTNOTICE, "GAMEMSG_RESPONSE_ENCHANTNOTICE", &OnEnchantResult, sizeof(sMsgEnchantResult)},
    {GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS, "GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS", &OnEnchantOtherItems,
     sEnchantOtherItemsBody::kSize},
    {GAMEMSG_RESPONSE_ENCHANTOTHER_FEE, "GAMEMSG_RESPONSE_ENCHANTOTHER_FEE", &OnEnchantOtherFee,
     sizeof(sMsgEnchantOtherFee)},
    {GAMEMSG_RESPONSE_MAKE_MATERIALUSED, "GAMEMSG_RESPONSE_MAKE_MATERIALUSED", &OnMaterialUsed, kMaterialUsedBody},
    {137, "GAMEMSG_RESPONSE_MAKE_RARENOTICE", &OnRareNotice, 116},
    {138, "GAMEMSG_RESPONSE_MAKE_GIFTNOTICE", &OnGiftNotice, 120},
    {139, "GAMEMSG_RESPONSE_MAKE_HORSENOTICE", &OnHorseNotice, 32},
    {141, "GAMEMSG_RESPONSE_SUMMONEVOLVE_NOTICE", &OnSummonEvolveNotice, 32},
    {142, "GAMEMSG_RESPONSE_MAKE_MASTERNOTICE", &OnMasterNotice, 120},
    {143, "GAMEMSG_RESPONSE_MAKE_MASTERNOTICE2", &OnMasterNotice2, 108},
    {211, "GAMEMSG_RESPONSE_RAREITEM_NOTICE", &OnRareItemNotice, 124},
    {325, "GAMEMSG_RESPONSE_MINIGAME_INVITE", &OnMiniGameInvite, 1},
    {GAMEMSG_RESPONSE_MAKE_PROMPT, "GAMEMSG_RESPONSE_MAKE_PROMPT", &OnMakePrompt, sMakePromptBody::kSize},
    {GAMEMSG_RESPONSE_MAKEITEM_INFO, "GAMEMSG_RESPONSE_MAKEITEM_INFO", &OnMakeItemInfo, sMakeItemInfoBody::kSize},
    {7314, "GAMEMSG_RESPONSE_DISMANTLE_RESULT", &OnDismantleResult, kDismantleResultTargetAt + 2},
    {7316, "GAMEMSG_RESPONSE_DISMANTLE_LIST", &OnDismantleList, kDismantleListTargetAt + 2},
};

}  // namespace

// The table has static storage, so rows handed out here stay valid for the whole run.
ClientHandlerRows MakingHandlerRows() { return kRows; }

std::string DismantleResultText(SI16 kind, SI16 percent) {
    char text[512] = {};
    // Kind 2 with 35 percent gives text 6190 followed by text 6831 and "35%" in brackets; kind 5
    // gives text 6612 alone and ignores the percent. The texts are passed as arguments, not as the
    // format, so a percent sign inside one is printed as it stands. Anything past 511 bytes is cut
    // off.
    if (kind >= 1 && kind <= 4)
        std::snprintf(text, sizeof text, "%s (%s %d%%)", GetTxtFromMgr(DismantleHeading(kind)), GetTxtFromMgr(6831),
                      static_cast<int>(percent));
    else
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(DismantleHeading(kind)));
    return text;
}
