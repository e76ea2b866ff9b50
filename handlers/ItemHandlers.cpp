/*
 * Applies server messages about items to the player's person record and to the dialogs that show
 * them: slot changes, opened boxes, eating, the space box, worn equipment, service items, prices
 * and looked-up names. The row table at the end ties message numbers to handlers, which mostly
 * find the own character and its person first and give up if either is missing. Data is written
 * before dialogs are refreshed, because the dialogs read the same records again. The item change
 * handler is the largest: it stores the slot, then uses the reason number to choose sound, text
 * and windows. Messages carry finished contents, so slots are overwritten and not calculated.
 */
#include "handlers/ItemHandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NHashTable.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"
#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"
#include "dialogs/quest/boxes/CNTreasureBox2Dlg.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"

namespace {

CNSpaceBoxDlg* SpaceBox(cltClient* client) { return client->GetDialogAs<CNSpaceBoxDlg>(CNSpaceBoxDlg::kIndex); }

constexpr SI32 kItemAnnounceChat = cltClient::CHATMODE_UNMUTED;  // chat kind 8, passed on around
// Slot 11 is also the hat's slot in OnDressSlots. A change written to it makes the rank mark's
// buffer be built again.
constexpr SI32 kRankMarkSlot = 11;
constexpr SI32 kItemDialogsToRefresh[] = {DLG_ARTIFACTBASE, DLG_SPACEBOX};
constexpr SI32 kEatTextNumber = 1321;
// Upper end of the item numbers accepted for prices, itself included.
constexpr SI32 kLastItemUnique = 29999;
// This reason has no case in the switch of OnPersonItemChange, so it brings no sound or text
// there.
constexpr SI16 kReasonNewMarketBuy = 39;
// The two values share the durability field with real durabilities, so code that quotes a
// durability has to rule them out first.
constexpr UI32 kLastingDurability = 1001;  // durabilities of items that never wear
constexpr UI32 kDatedDurability = 1002;

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// The text of a number filled with an item name; false when the text cannot be made.
bool NameText(char (&out)[256], SI32 textNumber, const char* name) {
    // The buffer is taken by reference to an array, so sizeof gives the full 256 and not the size
    // of a pointer.
    return FormatDataText(out, sizeof out, GetTxtFromMgr(textNumber), {name});
}

// Goes out through SendChat for others to read, while PersonalLine posts the same kind of text as
// a notice to this player. Both stay silent when the text cannot be made.
void Announce(cltClient* client, SI32 textNumber, const char* name) {
    char text[256];
    if (NameText(text, textNumber, name)) client->SendChat(kItemAnnounceChat, text);
}
void PersonalLine(cltClient* client, SI32 textNumber, const char* name) {
    char text[256];
    if (NameText(text, textNumber, name)) client->PostNotice(text);
}

// A made item's announcement: text 1278 with its name, or for a dated item (durability 1002 and a
// value in byte 8) the rare grade 5's text or the other grades' with the name and that value.
void AnnounceMade(cltClient* client, const cltItem& item, const char* name, SI32 gradeFiveText, SI32 otherGradeText) {
    // Only the low byte counts: 0x0107 gives 7, while 0x0100 gives 0 and so falls back to the
    // plain text 1278.
    const SI32 value = static_cast<UI8>(item.uiDateUseDay & 0xFFu);
    if (item.GetDurabilityBits() != kDatedDurability || value == 0) {
        Announce(client, 1278, name);
        return;
    }
    char text[256];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(item.GetRareGrade() == 5 ? gradeFiveText : otherGradeText),
                       {name, value}))
        client->SendChat(kItemAnnounceChat, text);
}

// The got-item window (built when missing) shows the new item counted by what was gained.
void ShowGotItem(cltClient* client, const sPersonItemChange& change, const char* name) {
    // Works on a copy, so the count shown does not touch the change itself. A stack that grew from
    // 7 to 10 by an amount of 3 is shown as 3.
    cltItem shown = change.clItem;
    shown.siItemNum = change.siAmount;
    if (auto* notice = client->OpenDialogAs<CNShowGetItemDlg>(DLG_SHOWGETITEM)) notice->Show(&shown, name, change.siPrice);
}

// One item slot changed (or, for slot -1, an item is only told about), with its reason.
void OnPersonItemChange(cltClient* client, const UI8* msg) {
    // The body is read as one record; if that fails, nothing is changed and no dialog is touched.
    sPersonItemChange change;
    if (!MsgView(msg).Read(0, &change)) return;
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    // 1.
    cltItem old;
    // The old item must be saved before Apply overwrites the slot, because reason 5 names what was
    // there before. For slot -1 it stays a default item.
    if (change.siPos >= 0 && change.siPos < MAX_ITEM_PER_PERSON) old = person->clCharItem.clItem[change.siPos];
    const bool written = change.Apply(person, nullptr);
    // 2.
    if (client->HasDialog(DLG_NEWMARKET)) client->MarkDialogDirty(DLG_NEWMARKET);
    if (client->HasDialog(DLG_NEWMARKETUSERBUYSUB)) {
        if (change.siReason == kReasonNewMarketBuy) NotBuilt("CNNewMarketUserBuySubDlg::OnBought");
        else client->MarkDialogDirty(DLG_NEWMARKETUSERBUYSUB);
    }
    // 3.
    if (written) {
        // Done only when a slot was really written; an item that is only told about must not alter
        // the character's image.
        me->SetHeroImage(change.siPos, change.clItem.siUnique);
        if (change.siPos == kRankMarkSlot) me->MakeRankMarkEncBuffer();
    }
    // 4.
    // the information book's shown page counts the held materials again
    if (auto* book = client->GetDialogAs<CNInfoParentDlg>(DLG_INFOPARENT0); book && book->IsActive())
        if (CNInfoPageDlg* page = book->GetCurrentPage(); page && page->IsShown()) page->MarkRefresh();
    // The space box shows the inventory as well, so it is filled again after the slot has its new
    // contents.
    if (CNSpaceBoxDlg* box = SpaceBox(client)) box->ShowMyInventory();
    // 5.
    const auto* items = MainManager<cltItemManager>(client);
    char name[128] = {};
    const bool named = change.clItem.GetFullName(items, name, sizeof name);
    // An amount of 0 means nothing was gained, which silences the texts and windows about gains.
    // The texts about failures ask only for a name.
    const bool counted = change.siAmount != 0;
    // The slot is already stored here, so a reason without a case loses only its sound and text.
    // The cases leave with break and not return, because the refreshes after the switch must run
    // for all reasons.
    switch (change.siReason) {
        case 2:
            PlaySound(client, "SOUND_EFFECT_MAKESUCCESS");
            if (counted && named) AnnounceMade(client, change.clItem, name, 6988, 5638);
            break;
        case 5: {
            // The text is about the item that was in the slot before, so the name comes from the
            // saved copy. If it has no name, even the sound is left out.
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
            // Both the player and those around are told, with different texts for the same item
            // name.
            PersonalLine(client, 1283, name);
            Announce(client, 1284, name);
            break;
        case 9: {
            PlaySound(client, "SOUND_EFFECT_MAKE_LUCKY");
            if (!counted || !named) break;
            const UI32 durability = change.clItem.GetDurabilityBits();
            char text[256];
            // Text 1279 quotes the maximum durability, which makes sense only for an item with
            // attribute bit 0 set and an ordinary durability. With 1001 the item goes to
            // AnnounceMade and gets text 1278; with 1002, a day byte of 7 and grade 5 it gets text
            // 6989.
            if (items && (items->GetItemAtb(change.clItem.siUnique) & 1) != 0 && durability != kLastingDurability &&
                durability != kDatedDurability) {
                if (FormatDataText(text, sizeof text, GetTxtFromMgr(1279),
                                   {static_cast<const char*>(name), change.clItem.GetMaxDurability(items)}))
                    client->SendChat(kItemAnnounceChat, text);
            } else {
                AnnounceMade(client, change.clItem, name, 6989, 5639);
            }
            break;
        }
        case 24:
        case 28:
        case 31:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            if (!named) break;
            // The three reasons differ only in their text: 24 uses 5933, 28 uses 5924 and 31 uses
            // 5940.
            PersonalLine(client, change.siReason == 24 ? 5933 : change.siReason == 28 ? 5924 : 5940, name);
            client->MarkDialogDirty(DLG_NEWENCHANTOTHER);
            break;
        case 25:
        case 30:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            // The name decides only about the line here; the enchant dialog is marked for
            // redrawing with or without it.
            if (named) PersonalLine(client, change.siReason == 25 ? 5923 : 5926, name);
            client->MarkDialogDirty(DLG_NEWENCHANTOTHER);
            break;
        case 26:
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            if (!named) break;
            // Text 5919 takes no item name, so it is used unfilled, once in the notice window and
            // once in the chat.
            ShowNotifyText(*client, 5923, GetTxtFromMgr(5919));
            client->SendChat(kItemAnnounceChat, GetTxtFromMgr(5919));
            client->MarkDialogDirty(DLG_NEWENCHANTOTHER);
            break;
        case 29: {
            PlaySound(client, "SOUND_EFFECT_MAKEFAIL");
            char text[256];
            if (named && NameText(text, 5925, name)) client->PostChatLine(text);
            client->MarkDialogDirty(DLG_NEWENCHANTOTHER);
            break;
        }
        case 33:
            // Shows the window alone, while the group of reasons below also adds a line to the
            // chat dialog.
            if (counted && named) ShowGotItem(client, change, name);
            break;
        case 1: case 3: case 4: case 6: case 10: case 11: case 13: case 32:
        case 34: case 35: case 36: case 37: case 38:
            if (!counted || !named) break;
            if (auto* chat = client->GetDialogAs<CNChatDlg>(DLG_CHAT)) chat->AddMakeItemNotice(name, change.siAmount, change.siPrice);
            ShowGotItem(client, change, name);
            break;
        default:
            break;
    }
    // 6.
    for (const SI32 dialog : kItemDialogsToRefresh)
        if (client->HasDialog(dialog)) client->MarkDialogDirty(dialog);
    // Runs for every change that reached a person, including reasons without a case above.
    RefreshElixirNPC(client);
}

constexpr SI16 kFirstInventorySlot = 15;

// True from slot 15 to the end of the item list. Slot 11, the hat, gives false, so a message
// checked with this cannot overwrite worn equipment.
bool IsInventorySlot(SI16 slot) { return slot >= kFirstInventorySlot && slot < MAX_ITEM_PER_PERSON; }

// A box was opened: the items go to their slots (the key and the second prize only into an
// inventory slot, the second prize only when it is an item), and the prizes to the box dialogs: the
// big box's (a key used) or else the treasure box's when it exists, the second prize to the second
// treasure box.
// The second treasure box, built beside the first (a new one at three times its x).
void ShowSecondPrize(cltClient* client, SI32 unique, SI32 count) {
    // Has to be asked before OpenDialogAs, which builds the dialog when it is missing and so hides
    // the difference. The shift is then made once: an x of 100 becomes 300 and stays 300 at the
    // next prize, instead of growing to 900.
    const bool built = client->GetDialog(DLG_TREASUREBOX2) != nullptr;
    auto* second = client->OpenDialogAs<CNTreasureBox2Dlg>(DLG_TREASUREBOX2);
    if (!second) return;
    if (!built) second->m_siX = static_cast<SI16>(second->m_siX * 3);
    second->ShowResult(unique, count);
}

void OnBoxOpenResult(cltClient* client, const UI8* msg) {
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    sMsgBoxOpenResult r;
    if (!person || !MsgView(msg).Read(0, &r)) return;
    // Guards the array bounds for all four items. A and C may go to any slot of the list, while B
    // and D must also pass IsInventorySlot.
    auto put = [person](SI16 slot, const cltItem& item) {
        if (slot >= 0 && slot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[slot] = item;
    };
    put(r.siSlotA, r.clItemA);
    if (IsInventorySlot(r.siSlotB)) put(r.siSlotB, r.clItemB);
    put(r.siSlotC, r.clItemC);
    if (IsInventorySlot(r.siSlotD) && r.clItemD.siUnique > 0) put(r.siSlotD, r.clItemD);
    // Slot B alone chooses the dialog: above 0 it is the big box's, otherwise the treasure box's.
    // If the big box's dialog is missing, the treasure box's is not tried in its place.
    if (r.siSlotB > 0) {
        if (auto* big = client->GetDialogAs<CNOpenBigItemBoxDlg>(DLG_OPENBIGITEMBOX))
            big->ShowResult(r.clItemC.siUnique, r.siPrizeValue);
    } else if (auto* box = client->GetDialogAs<CNTreasureBoxDlg>(DLG_TREASUREBOX)) {
        box->ShowResult(r.clItemC.siUnique, r.siPrizeValue);
    }
    // The window needs a real item and a slot above 0, so a box without a second prize does not
    // open it.
    if (r.siSlotD > 0 && r.clItemD.siUnique > 0) ShowSecondPrize(client, r.clItemD.siUnique, r.siSecondValue);
}


// Null when the character manager or the player's character is missing; the handlers below test
// for it before they write.
cltCharClient* OwnChar(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The band of a person's hunger for the level: the remark of the eating notice reads its flags.
SI32 GetDiseaseLevel(SI32 hunger, SI32 level) {
    // The bands widen with the clamped level. At level 30 or below, l is 30, b is 90 and third is
    // 10, so the upper limits are 210, 120, 30 and 10, and the lower ones -10, -30, -120 and -210.
    // A hunger of 50 is above 30 but not above 120 and gives 4.
    const SI32 l = std::clamp(level, 30, 100);
    const SI32 b = (300 - l) / 3;
    const SI32 third = l / 3;
    if (hunger > l + 2 * b) return 1;
    if (hunger > l + b) return 2;
    if (hunger > l) return 4;
    // The three middle bands share bit 512 and add 8, 16 or 32 to it: 520, 528 and 544. A caller
    // can test 512 for the whole middle or the small bit for one part.
    if (hunger > third) return 520;
    if (hunger > -third) return 528;
    if (hunger >= -l) return 544;
    if (hunger >= -(l + b)) return 64;
    if (hunger >= -(l + 2 * b)) return 128;
    return 256;
}

// Reduces the bands to five remarks. The middle ones all match 512 and give 1324, and the lowest
// two, 128 and 256, fall through to 1326. A hunger of 50 at level 30 has flag 4 and gives 1323.
SI32 EatRemarkText(SI32 flags) {
    if (flags & (1 | 2)) return 1322;
    if (flags & 4) return 1323;
    if (flags & 512) return 1324;
    if (flags & 64) return 1325;
    return 1326;
}

// What the player ate, with a remark on the hunger left, announced to those around.
void OnItemEatNotice(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const MsgView body(msg);
    // Stored before the item's name is looked up, so the hunger is right even when no notice can
    // be made. The remark below is chosen from this new value.
    person->clHealthInfo.siHungry = body.Get<SI16>(2);
    const auto* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(body.Get<SI16>(0)) : nullptr;
    char text[256];
    if (!name || !NameText(text, kEatTextNumber, name)) return;
    const char* remark = GetTxtFromMgr(EatRemarkText(GetDiseaseLevel(person->clHealthInfo.siHungry,
                                                                     person->clIP.clCommon.siLevel)));
    // 255 characters and the terminator fill the buffer exactly. A text of 250 with a remark of 6
    // would need 256, so the remark is left out whole and the first part is still sent.
    if (remark && std::strlen(text) + std::strlen(remark) <= 255) std::strncat(text, remark, sizeof text - std::strlen(text) - 1);
    client->SendChat(kItemAnnounceChat, text);
}

void OnItemIntoInventory(cltClient* client, const UI8* msg) {
    sMsgItemIntoInventory m{};
    if (!MsgView(msg).Copy(0, &m, kItemIntoInventoryBody)) return;
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The item is stored whatever the result says; the result only decides whether the weapon
    // skill dialog is told.
    if (person && IsInventorySlot(m.siSlot)) person->clCharItem.clItem[m.siSlot] = m.clItem;
    if (m.siResult != 0 && client->HasDialog(DLG_HONGGILDONG)) {
        const SI32 result[6] = {m.siSkill, m.siLevel, 0, 0, m.siResult, 1};
        WeaponSkillResult(client, result);
    }
}

void OnSummonItem(cltClient* client, const UI8* msg) {
    sSummonItemChange change;
    const MsgView body(msg);
    // A body that cannot be turned into a change ends the handler before the person is touched.
    if (!change.FromBody(body.Body(), body.Size())) return;
    cltCharClient* me = OwnChar(client);
    if (cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr) change.Apply(person);
}

void OnSpaceBoxList(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    // Replaces both box lists in one copy. If the body cannot fill them, the old contents stay and
    // the dialog is not redrawn.
    if (!me || !MsgView(msg).Copy(0, me->clSpaceBox, sizeof me->clSpaceBox)) return;
    if (CNSpaceBoxDlg* box = SpaceBox(client)) {
        box->ShowMyInventory();
        box->ShowTreasureBoxList();
        box->ShowSpaceBoxList();
    }
}

// A move rewrites both places, only when both lie in range: inventory positions 15 to 79, box
// entries 0 to 31. The box is built when missing.
void OnSpaceBoxMove(cltClient* client, const UI8* msg) {
    sMsgSpaceBoxMove m{};
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // All checks come before the first write, so a move is done on both sides or not at all.
    // Writing one side alone would show the item twice or lose it.
    if (!person || !MsgView(msg).Read(0, &m)) return;
    if (m.siItemSlot < CNSpaceBoxDlg::kFirstSlot || m.siItemSlot > 79 || m.siBoxIndex < 0 ||
        m.siBoxIndex >= MAX_ITEM_SPACE_BOX)
        return;
    // Any value other than 0 means the second list, which keeps the index inside the two lists.
    const SI32 list = m.uiList == 0 ? 0 : 1;
    // The message holds what both places contain after the move, so they are overwritten and not
    // swapped. The same code therefore serves both move messages and both directions.
    person->clCharItem.clItem[m.siItemSlot] = m.clSlotItem;
    me->clSpaceBox[list][m.siBoxIndex] = m.clBoxItem;
    if (!SpaceBox(client)) client->CreateInterface(CNSpaceBoxDlg::kIndex, false);
    // Looked up again, because the dialog may have been created just above and may still be
    // missing if that did not work.
    if (CNSpaceBoxDlg* box = SpaceBox(client)) {
        box->ShowMyInventory();
        box->ShowBoxList(static_cast<UI8>(list));
    }
    RefreshElixirNPC(client);
}

// Changes one box entry and no inventory slot. The list comes from the message number through the
// two small handlers below, not from the body.
void SpaceBoxItem(cltClient* client, const UI8* msg, SI32 list) {
    sMsgSpaceBoxItem m{};
    cltCharClient* me = OwnChar(client);
    if (!me || !MsgView(msg).Read(0, &m)) return;
    if (m.siBoxIndex < 0 || m.siBoxIndex >= MAX_ITEM_SPACE_BOX) return;
    me->clSpaceBox[list][m.siBoxIndex] = m.clItem;
    if (CNSpaceBoxDlg* box = SpaceBox(client)) {
        box->ShowMyInventory();
        box->ShowBoxList(static_cast<UI8>(list));
    }
}
void OnSpaceBoxItemA(cltClient* client, const UI8* msg) { SpaceBoxItem(client, msg, 0); }
void OnSpaceBoxItemB(cltClient* client, const UI8* msg) { SpaceBoxItem(client, msg, 1); }

void OnItemNPCPrice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* items = MainManager<cltItemManager>(client);
    for (SI32 i = 0; i < kNPCPriceEntries; ++i) {
        sMsgNPCPriceEntry e{};
        // Ends at the first entry the body cannot supply; prices set by earlier entries stay. An
        // entry with a bad or unknown item number is only skipped, so the next one still counts.
        if (!body.Read(static_cast<UI32>(i) * sizeof e, &e)) return;
        if (e.siItemUnique < 1 || e.siItemUnique > kLastItemUnique || !items || !items->GetItemInfo(e.siItemUnique))
            continue;
        items->SetNPCItemPrices(e.siItemUnique, e.siPrice, e.siSecondPrice);
    }
}

// Tests whether a dialog exists, not whether it is visible. Where visibility matters, as for one
// dialog in OnCharNameById, the caller asks IsDialogShown itself.
void MarkShown(cltClient* client, std::initializer_list<SI32> dialogs) {
    for (const SI32 dialog : dialogs)
        if (client->HasDialog(dialog)) client->MarkDialogDirty(dialog);
}

void OnPersonNameById(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sMsgPersonNameById m{};
    if (!body.Copy(0, &m, kPersonNameByIdBody)) return;
    if (m.siPersonId > 0 && client->pclPersonHash) {
        cltPersonHashRecord record{};
        // A name already in the table is kept, and the one in the message ignored. The dialogs are
        // marked either way, as they may be waiting for a name.
        if (!client->pclPersonHash->Find(m.siPersonId, &record)) {
            record.siValue = m.siValue;
            // One byte less than the field is offered for the text, which leaves room for the
            // terminator.
            body.Text(4, sizeof record.szName - 1, record.szName, sizeof record.szName);
            client->pclPersonHash->Insert(m.siPersonId, record);
        }
    }
    RefreshInventory(client);
    MarkShown(client, {DLG_PERSONALSHOPNEW, DLG_NEWMARKET, DLG_NEWMARKETUSERBUYSUB});
}

void OnCharNameById(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 id = body.Get<SI32>(0);
    if (client->pclNameHash) {
        // Room for 20 characters and a terminator. With the id in bytes 0 to 3 and the name in 4
        // to 23, the body comes to the 24 stated in the row. The name found is not used; the call
        // only tells whether the id is known.
        char known[21];
        if (!client->pclNameHash->Find(id, known, sizeof known)) {
            char name[21];
            body.Text(4, 20, name, sizeof name);
            client->pclNameHash->Insert(id, name);
        }
    }
    MarkShown(client, {DLG_MARKET});
    if (client->IsDialogShown(DLG_MARKETUSERBUYSUB)) client->MarkDialogDirty(DLG_MARKETUSERBUYSUB);
    RefreshInventory(client);
    MarkShown(client, {DLG_PERSONALSHOPNEW});
}

// Which slots the own character shows: the body side first (armour 1 or dress 12), then the head
// side (helmet 0 or hat 11), as the server sends them; any other slot is ignored.
void OnDressSlots(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const MsgView body(msg);
    // Accepts just the two slots that can fill this side, which also keeps the array index in
    // range. The choice is stored together with the image, so both name the same item.
    auto choose = [&](SI16 slot, SI16 first, SI16 second, SI16& choice) {
        if (slot != first && slot != second) return;
        choice = slot;
        me->SetHeroImage(slot, person->clCharItem.clItem[slot].siUnique);
    };
    // In siEquipSlot, entry 0 is the weapon, 1 the body and 2 the head. Words of 12 and 0 show the
    // dress and the helmet: entry 1 becomes 12 and entry 2 becomes 0.
    choose(body.Get<SI16>(0), 1, 12, me->siEquipSlot[1]);
    choose(body.Get<SI16>(2), 0, 11, me->siEquipSlot[2]);
}

// The own character's active weapon slot; a slot outside the item list is ignored, as it would
// read past it.
void OnWeaponSlot(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const SI16 slot = MsgView(msg).Get<SI16>(0);
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return;
    // Must be set before UpdateParam, which works out the parameters for the weapon now in use.
    me->siEquipSlot[0] = slot;
    const cltItem* slots = person->clCharItem.clItem;
    auto* items = MainManager<cltItemManager>(client);
    // An empty slot may be made active too; it is just silent.
    if (slots[slot].siUnique != 0 && items) items->PlayItemSound(slots[slot].siUnique, 1);
    me->UpdateParam();  // the summon information: the parameters with the new weapon
    me->SetHeroImage(slot, slots[slot].siUnique);
    // Compares the two fixed weapon slots, not the old and the new choice. If their types differ,
    // the stored magic targets are all cleared; with equal types they stay.
    if (slots[eWeapon1].GetType(items) != slots[eWeapon2].GetType(items))
        std::memset(me->uiMagicTarget, 0, sizeof me->uiMagicTarget);
}

// A service item was used: the service's entry takes the state and the kind's value; an unknown
// kind changes nothing, the item included.
void OnServiceItem(cltClient* client, const UI8* msg) {
    sMsgServiceItem m{};
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || !MsgView(msg).Copy(0, &m, kServiceItemBody)) return;
    SI32 entry = 0;
    SI32 value = 0;
    // Kinds and entries do not run in step: 1, 2, 4, 5 and 6 go to entries 0 to 4, and 3 has no
    // entry. Each kind also has its own value field, shared only by 1 and 2. The default returns,
    // so neither the service nor the slot is written.
    switch (m.uiKind) {
        case 1: entry = 0; value = m.siValue12; break;
        case 2: entry = 1; value = m.siValue12; break;
        case 4: entry = 2; value = m.siValue4; break;
        case 5: entry = 3; value = m.siValue5; break;
        case 6: entry = 4; value = m.siValue6; break;
        default: return;
    }
    cltPremiumPair& service = person->clBI.clPremium[entry];
    service.uiUse = m.uiState;
    // The value is a date packed into one 32-bit word, so its bits are passed on unchanged as
    // unsigned.
    service.clEndDate.MakeFromWord(static_cast<UI32>(value));
    // A slot outside the list leaves the items alone, but the service above is already updated.
    if (m.siSlot >= 0 && m.siSlot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[m.siSlot] = m.clItem;
}

// Another character's look: its shown equipment words, its hero image parts and its horse.
void OnCharEquipLook(cltClient* client, const UI8* msg) {
    sMsgCharEquipLook m{};
    auto* chars = MainManager<cltCharManager>(client);
    if (!chars || !MsgView(msg).Read(0, &m)) return;
    const SI32 id = chars->CharIdFromUnique(m.siCharUnique);
    // A message about the player is dropped, as the own look is kept by the slot handlers above.
    if (id == PLAYER_CHAR_ID) return;
    cltCharClient* who = chars->GetCharClient(id);
    if (!who) return;
    who->clPackedLook = m.clPacked;
    // The shown words are copied by the size of the target, so the packed entries must be at least
    // that long.
    std::memcpy(who->clShown.uiWord, m.clPacked.clEntry, sizeof who->clShown.uiWord);
    // Going through an unsigned 16-bit value keeps high item numbers positive: a stored 0x9C40
    // comes out as 40000 and not as -25536.
    auto unique = [&m](SI32 i) { return static_cast<SI32>(static_cast<UI16>(m.clPacked.clEntry[i].siValue)); };
    // the head's item in the character's shown head slot, the body's in its shown body slot
    who->SetHeroImage(who->siEquipSlot[2], unique(0));
    // Head and body go to whichever slot this character currently shows, while entries 2 and 3 go
    // to fixed slots: 9 and the first weapon slot.
    who->SetHeroImage(who->siEquipSlot[1], unique(1));
    who->SetHeroImage(9, unique(2));
    who->SetHeroImage(eWeapon1, unique(3));
    // ChangeHeroImage takes the record by address, so it is put into an SI32 of its own first.
    SI32 record = m.siHorseRecord;
    who->ChangeHeroImage(m.siHorseKind, &record, m.siHorseValue);
    // Comes last, after the images it belongs to have been set.
    who->MakeRankMarkEncBuffer();
}

// The body sizes are mostly those of the message structures. Plain numbers count the fields read:
// 2 for the weapon slot word, 4 for the two dress words.
constexpr sClientHandlerRow kRows[] = {
    {kMsgPersonItemChange, "GAMEMSG_RESPONSE_PERSON_ITEMCHANGE", &OnPersonItemChange, sizeof(sPersonItemChange)},
    {GAMEMSG_RESPONSE_BOX_OPENRESULT, "GAMEMSG_RESPONSE_BOX_OPENRESULT", &OnBoxOpenResult, sizeof(sMsgBoxOpenResult)},
    {GAMEMSG_RESPONSE_ITEM_EATNOTICE, "GAMEMSG_RESPONSE_ITEM_EATNOTICE", &OnItemEatNotice, 4},
    {GAMEMSG_RESPONSE_ITEM_INTOINVENTORY, "GAMEMSG_RESPONSE_ITEM_INTOINVENTORY", &OnItemIntoInventory, kItemIntoInventoryBody},
    {kMsgSummonItemChange, "GAMEMSG_RESPONSE_SUMMON_ITEM", &OnSummonItem, sizeof(sSummonItemChange)},
    {GAMEMSG_RESPONSE_WEAPON_SLOT, "GAMEMSG_RESPONSE_WEAPON_SLOT", &OnWeaponSlot, 2},
    {GAMEMSG_RESPONSE_DRESS_SLOTS, "GAMEMSG_RESPONSE_DRESS_SLOTS", &OnDressSlots, 4},
    {GAMEMSG_RESPONSE_SERVICE_ITEM, "GAMEMSG_RESPONSE_SERVICE_ITEM", &OnServiceItem, kServiceItemBody},
    {GAMEMSG_RESPONSE_CHAR_EQUIPLOOK, "GAMEMSG_RESPONSE_CHAR_EQUIPLOOK", &OnCharEquipLook, sizeof(sMsgCharEquipLook)},
    {GAMEMSG_RESPONSE_SPACEBOX_LIST, "GAMEMSG_RESPONSE_SPACEBOX_LIST", &OnSpaceBoxList, sizeof(sMsgSpaceBoxList)},
    {GAMEMSG_RESPONSE_SPACEBOX_MOVE, "GAMEMSG_RESPONSE_SPACEBOX_MOVE", &OnSpaceBoxMove, sizeof(sMsgSpaceBoxMove)},
    {GAMEMSG_RESPONSE_SPACEBOX_MOVE2, "GAMEMSG_RESPONSE_SPACEBOX_MOVE2", &OnSpaceBoxMove, sizeof(sMsgSpaceBoxMove)},
    {GAMEMSG_RESPONSE_SPACEBOX_ITEM, "GAMEMSG_RESPONSE_SPACEBOX_ITEM", &OnSpaceBoxItemA, sizeof(sMsgSpaceBoxItem)},
    {GAMEMSG_RESPONSE_SPACEBOX_ITEM2, "GAMEMSG_RESPONSE_SPACEBOX_ITEM2", &OnSpaceBoxItemB, sizeof(sMsgSpaceBoxItem)},
    {GAMEMSG_RESPONSE_ITEM_NPCPRICE, "GAMEMSG_RESPONSE_ITEM_NPCPRICE", &OnItemNPCPrice, 2 * sizeof(sMsgNPCPriceEntry)},
    {GAMEMSG_RESPONSE_PERSON_NAMEBYID, "GAMEMSG_RESPONSE_PERSON_NAMEBYID", &OnPersonNameById, kPersonNameByIdBody},
    {GAMEMSG_RESPONSE_CHAR_NAMEBYID, "GAMEMSG_RESPONSE_CHAR_NAMEBYID", &OnCharNameById, 24},
};

}  // namespace

// Hands out the static table itself, so the rows remain valid after the call.
ClientHandlerRows ItemHandlerRows() { return kRows; }
