/*
 * Turns two server messages, a change of one item slot and the result of an opened box, into
 * changes of the player's own record and then into sounds, chat lines, notices and dialog
 * refreshes. Both handlers reach the record through the character manager and do nothing when the
 * player's person info is not there. The record is written first and the screen is told
 * afterwards, so dialogs that redraw find the new items. The row table at the end ties each
 * message number to its handler.
 */
#include "client/handlers/ItemHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI32 kItemAnnounceChat = cltClient::CHATMODE_UNMUTED;  // chat kind 8, passed on around
constexpr SI32 kRankMarkSlot = 11;
constexpr SI32 kEnchantDialog = 206;
constexpr SI32 kItemDialogsToRefresh[] = {305, 304, 381};  // artifact, space box, elixir

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// The text of a number filled with an item name; false when the text cannot be made.
bool NameText(char (&out)[256], SI32 textNumber, const char* name) {
    return FormatDataText(out, sizeof out, GetTxtFromMgr(textNumber), {name});
}

// Goes through SendChat in the kind that is sent before the mute is looked at. A text that cannot
// be made is dropped without a notice.
void Announce(cltClient* client, SI32 textNumber, const char* name) {
    char text[256];
    if (NameText(text, textNumber, name)) client->SendChat(kItemAnnounceChat, text);
}
// Makes its text as Announce does, but hands it to PostNotice, so no chat request is made.
void PersonalLine(cltClient* client, SI32 textNumber, const char* name) {
    char text[256];
    if (NameText(text, textNumber, name)) client->PostNotice(text);
}

// One item slot changed (or, for slot -1, an item is only told about), with its reason.
void OnPersonItemChange(cltClient* client, const UI8* msg) {
    sPersonItemChange change;
    if (!MsgView(msg).Read(0, &change)) return;
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    // 1.
    cltItem old;
    // The old item has to be copied before Apply overwrites the slot, because reason 5 names the
    // item that was there. For slot -1 the range test keeps the array from being read and old
    // stays as constructed.
    if (change.siPos >= 0 && change.siPos < MAX_ITEM_PER_PERSON) old = person->clCharItem.clItem[change.siPos];
    const bool written = change.Apply(person, nullptr);
    // 3.
    if (written) {
        // The picture follows the slot just written, so this runs only when Apply reports a write;
        // a message that merely tells about an item leaves it alone.
        me->SetHeroImage(change.siPos, change.clItem.siUnique);
        if (change.siPos == kRankMarkSlot) me->MakeRankMarkEncBuffer();
    }
    // 5.
    const auto* items = MainManager<cltItemManager>(client);
    char name[128] = {};
    const bool named = change.clItem.GetFullName(items, name, sizeof name);
    // An amount of 0 keeps the sound of reasons 2, 7 and 9 but drops their announcement.
    const bool counted = change.siAmount != 0;
    // The sound comes before the name test, so it plays even when the item has no full name.
    // Reason 5 is the exception: without the old item's name it does nothing at all.
    switch (change.siReason) {
        case 2:
            PlaySound(client, "SOUND_EFFECT_MAKESUCCESS");
            if (counted && named) Announce(client, 1278, name);
            break;
        case 5: {
            char oldName[128] = {};
            if (!old.GetFullName(items, oldName, sizeof oldName)) break;
            PlaySound(client, "SOUND_EFFECT_FAILURE");
            char text[256];
            if (NameText(text, 1286, oldName)) ShowNotifyText(*client, 1285, text);
            break;
        }
        case 7:
            PlaySound(client, "SOUND_EFFECT_MAKESUCCESS");
            client->PostNotice(GetTxtFromMgr(1281));
            if (counted && named) Announce(client, 1282, name);
            break;
        case 8:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            if (!named) break;
            PersonalLine(client, 1283, name);
            Announce(client, 1284, name);
            break;
        case 9:
            PlaySound(client, "SOUND_EFFECT_MAKE_LUCKY");
            if (counted && named) Announce(client, 6989, name);
            break;
        case 24:
        case 28:
        case 31:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            if (!named) break;
            PersonalLine(client, change.siReason == 24 ? 5933 : change.siReason == 28 ? 5924 : 5940, name);
            client->MarkDialogDirty(kEnchantDialog);
            break;
        case 25:
        case 30:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            // The name guards just the line here; the enchant dialog is marked in either case,
            // while reasons 24, 26, 28 and 31 leave before marking it when there is no name.
            if (named) PersonalLine(client, change.siReason == 25 ? 5923 : 5926, name);
            client->MarkDialogDirty(kEnchantDialog);
            break;
        case 26:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            if (!named) break;
            ShowNotifyText(*client, 5923, GetTxtFromMgr(5919));
            client->SendChat(kItemAnnounceChat, GetTxtFromMgr(5919));
            client->MarkDialogDirty(kEnchantDialog);
            break;
        case 29: {
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            char text[256];
            if (named && NameText(text, 5925, name)) client->PostChatLine(text);
            client->MarkDialogDirty(kEnchantDialog);
            break;
        }
        default:
            break;
    }
    // 6.
    for (const SI32 dialog : kItemDialogsToRefresh)
        if (client->HasDialog(dialog)) client->MarkDialogDirty(dialog);
}

constexpr SI16 kFirstInventorySlot = 15;

// Slot 14 fails and slot 15 passes; 0 and negative slots fail too, so they can stand for no slot.
bool IsInventorySlot(SI16 slot) { return slot >= kFirstInventorySlot && slot < MAX_ITEM_PER_PERSON; }

// A box was opened: the items go to their slots (the key and the second prize only into an
// inventory slot, the second prize only when it is an item), and the prizes to the box dialogs.
void OnBoxOpenResult(cltClient* client, const UI8* msg) {
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    sMsgBoxOpenResult r;
    if (!person || !MsgView(msg).Read(0, &r)) return;
    // Drops a slot outside the array, so a result without an item for that place, such as slot -1,
    // writes nothing.
    auto put = [person](SI16 slot, const cltItem& item) {
        if (slot >= 0 && slot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[slot] = item;
    };
    put(r.siSlotA, r.clItemA);
    if (IsInventorySlot(r.siSlotB)) put(r.siSlotB, r.clItemB);
    put(r.siSlotC, r.clItemC);
    // The item test keeps an empty second prize from wiping what already lies in the slot.
    if (IsInventorySlot(r.siSlotD) && r.clItemD.siUnique > 0) put(r.siSlotD, r.clItemD);
    client->ShowBoxPrize(r.siSlotB > 0, r.clItemC.siUnique, r.siPrizeValue);
    // Both the slot and the item must be above 0, so a box with a single prize shows no second
    // one.
    if (r.siSlotD > 0 && r.clItemD.siUnique > 0) client->ShowSecondBoxPrize(r.clItemD.siUnique, r.siSecondValue);
}

// The last value of each row is the size of the struct its handler reads, so a handler that reads
// another struct needs its row changed with it.
constexpr sClientHandlerRow kRows[] = {
    {kMsgPersonItemChange, "GAMEMSG_RESPONSE_PERSON_ITEMCHANGE", &OnPersonItemChange, sizeof(sPersonItemChange)},
    {GAMEMSG_RESPONSE_BOX_OPENRESULT, "GAMEMSG_RESPONSE_BOX_OPENRESULT", &OnBoxOpenResult, sizeof(sMsgBoxOpenResult)},
};

}  // namespace

ClientHandlerRows ItemHandlerRows() { return kRows; }
