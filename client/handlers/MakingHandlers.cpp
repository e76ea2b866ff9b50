/*
 * Carries the server's answers about enchanting into the dialogs and sends the follow-up messages
 * back. The handlers keep no state of their own: they look up each dialog by number when a message
 * comes and pass over one that is not there. The chosen slots live in the inventory dialog's
 * making selection, which the result handler clears and the used-materials handler tests, so the
 * order in which those two messages arrive matters.
 */
#include "client/handlers/MakingHandlers.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/MakingFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/MsgView.h"
#include "common/records/FixedText.h"
#include "common/records/cltItem.h"

namespace {

constexpr SI32 kInventoryDialog = 197;
constexpr SI32 kMakingWindow = 203;
constexpr SI32 kEnchantOtherDialog = 206;
constexpr SI32 kResultTitle = 5920;
constexpr SI32 kAnnounceChat = cltClient::CHATMODE_UNMUTED;

// The message body is the raw bytes of the struct, so T must be a plain struct laid out as the
// server reads it, without pointers or strings.
template <class T>
void Send(cltClient* client, UI16 type, const T& body) {
    cltMsg msg(type, sizeof body, &body);
    client->SendMsg(msg);
}

// Null when the inventory dialog is not there, so callers must test it. The pointer comes from
// that dialog's face and is fetched anew for each message instead of being kept.
sMakingSelection* Selection(cltClient* client) {
    auto* inventory = client->GetDialogFace<cltNewInventoryFace>(kInventoryDialog);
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
            text.Copy(GetTxtFromMgr(5921));
            // The placeholders are filled one after another in the copied text; an enchant level
            // of 3 turns #grade# into "3". An item without a name leaves #item# empty, so this
            // result still has a text.
            text.Replace("#item#", item.GetName(items) ? item.GetName(items) : "");
            text.Replace("#element#", cltItem::GetEnchantTypeName(item.uiEnchantType));
            text.Replace("#grade#", std::to_string(item.siEnchantLevel).c_str());
            return true;
        case 100:
            // Unlike result 1, this text needs the full name, and the false return lets
            // OnEnchantResult stop early for results 100 and 110.
            if (!item.GetFullName(items, fullName, sizeof fullName)) return false;
            return FormatDataText(text.GetBuffer(), Text512::Size(), GetTxtFromMgr(7081), {fullName});
        case 110:
            if (!item.GetFullName(items, fullName, sizeof fullName)) return false;
            text.Copy(GetTxtFromMgr(7951));
            text.Replace("#itemname#", fullName);
            text.Replace("#enchanttype#", cltItem::GetEnchantTypeName(item.uiEnchantType));
            return true;
        case -2: text.Copy(GetTxtFromMgr(7006)); return true;
        case -1: text.Copy(GetTxtFromMgr(7007)); return true;
        default: return false;
    }
}

// 324: the making state off, the enchant slots cleared, the outcome shown and announced, the
// inventory's making button back, the enchanting page reset and an exchange ended.
void OnEnchantResult(cltClient* client, const UI8* msg) {
    sMsgEnchantResult result;
    if (!MsgView(msg).Read(0, &result)) return;
    // The making state is ended first, whatever the result, so the returns further down cannot
    // leave it on.
    Send(client, MSG_MAKING_STATE_OFF, sMsgMakingFlag{0});
    if (sMakingSelection* selection = Selection(client)) {
        // Slot 0 stands for nothing chosen. A material-used message that comes after this finds
        // siEnchantItemSlot at 0 and is passed over.
        selection->siEnchantItemSlot = selection->siEnchantMaterialSlot = 0;
        for (SI16& slot : selection->siElementSlot) slot = 0;
    }
    Text512 text;
    // An unknown result, say 7, has no text, yet the dialogs below are still reset, only without a
    // notice or an announcement.
    const bool shown = ResultText(client, result, text);
    if (!shown && (result.siResult == 100 || result.siResult == 110)) return;  // an item without a full name
    if (shown) ShowNotifyText(*client, kResultTitle, text.Get());
    if (auto* inventory = client->GetDialogFace<cltNewInventoryFace>(kInventoryDialog)) inventory->EnableMakeButton();
    if (auto* window = client->GetDialogFace<cltMakingWindowFace>(kMakingWindow)) window->ResetEnchantPage();
    if (shown && text.Get()[0]) client->SendChat(kAnnounceChat, text.Get());
    if (auto* other = client->GetDialogFace<cltEnchantOtherFace>(kEnchantOtherDialog)) other->QueueCancel();
}

// 337: what the owner put up, and whether this side may start.
void OnEnchantOtherItems(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* other = client->GetDialogFace<cltEnchantOtherFace>(kEnchantOtherDialog);
    // The size of the whole body is checked once here, which is why the results of the reads below
    // are not tested.
    if (!other || !body.Has(0, sEnchantOtherItemsBody::kSize)) return;
    cltItem item, material, elements[3];
    body.Read(sEnchantOtherItemsBody::kItemOffset, &item);
    body.Read(sEnchantOtherItemsBody::kMaterialOffset, &material);
    // The three element items lie one behind the other, so element 2 starts two item sizes after
    // kElementOffset.
    for (SI32 i = 0; i < 3; ++i)
        body.Read(sEnchantOtherItemsBody::kElementOffset + static_cast<UI32>(i * sizeof(cltItem)), &elements[i]);
    other->SetOriginal(item);
    other->SetMaterial(material);
    other->SetElements(elements);
    // Start is set last, once the dialog holds the items it would start with; a flag byte of 0
    // turns it off.
    other->EnableStart(body.Get<UI8>(sEnchantOtherItemsBody::kEnableStartOffset) != 0);
}

// 339: the amount the fee is taken from.
void OnEnchantOtherFee(cltClient* client, const UI8* msg) {
    if (auto* other = client->GetDialogFace<cltEnchantOtherFace>(kEnchantOtherDialog))
        other->SetFee(MsgView(msg).Get<SI64>(0));
}

// 7211: the materials of a placed enchant were used.
void OnMaterialUsed(cltClient* client, const UI8* msg) {
    auto* window = client->GetDialogFace<cltMakingWindowFace>(kMakingWindow);
    const sMakingSelection* selection = Selection(client);
    // Without a placed item there is no enchant to reset, and nothing is sent back.
    if (!window || !selection || selection->siEnchantItemSlot <= 0) return;
    if (MsgView(msg).Get<SI16>(kMaterialUsedFlagOffset) == 0) return;
    window->ResetEnchantPage();
    // The cleared page is followed by a default selection, so the server's idea of the chosen
    // slots is renewed before the used materials are acknowledged.
    Send(client, MSG_ENCHANT_SELECT, sMsgEnchantSelect{});
    Send(client, MSG_ENCHANT_MATERIALUSED, sMsgMakingFlag{0});
}

// The items row takes its size from the body's layout constants, since that handler reads field by
// field at offsets and not one struct.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_ENCHANT_RESULT, "GAMEMSG_RESPONSE_ENCHANT_RESULT", &OnEnchantResult, sizeof(sMsgEnchantResult)},
    {GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS, "GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS", &OnEnchantOtherItems,
     sEnchantOtherItemsBody::kSize},
    {GAMEMSG_RESPONSE_ENCHANTOTHER_FEE, "GAMEMSG_RESPONSE_ENCHANTOTHER_FEE", &OnEnchantOtherFee,
     sizeof(sMsgEnchantOtherFee)},
    {GAMEMSG_RESPONSE_MAKE_MATERIALUSED, "GAMEMSG_RESPONSE_MAKE_MATERIALUSED", &OnMaterialUsed, kMaterialUsedBody},
};

}  // namespace

ClientHandlerRows MakingHandlerRows() { return kRows; }
