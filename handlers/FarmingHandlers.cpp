/*
 * Applies the server's messages on fishing, farming, mining and item making: it stores item slots
 * and money, opens and updates the work windows, and puts result balloons over characters. The
 * handlers are reached through the table at the end and read their fields at fixed byte offsets,
 * so an offset here must match the message layout. Balloons are shown for any character found on
 * this client, while the result lists are filled only for the player's own. A start message opens
 * its window; the later ones only use a window that already exists.
 */
#include "handlers/FarmingHandlers.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NString.h"
#include "common/records/DialogIndexTrade.h"
#include "handlers/StructureHandlerParts.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/MsgView.h"
#include "dialogs/trade/gathering/CNFarmingDlg.h"
#include "dialogs/trade/gathering/CNFishingDlg.h"
#include "dialogs/trade/gathering/CNGatheringWorkDlg.h"
#include "interface/CInterfaceMgr.h"

namespace {

using namespace structurehandlers;


// This country switch decides whether gathering windows list their results. The start handlers and
// OnAgricultureResult also stamp the window only when it is on.
bool ResultLists(cltClient* client) { return client->IsCountrySwitch(Switch_FishFarmMineChange); }

// The name of an item unique 1 or more; null when it has none.
const char* ItemName(cltClient* client, SI32 unique) {
    // A missing manager, a unique below 1 and an empty name all end as null, so callers need just
    // one test before they build a text.
    cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items && unique >= 1 ? items->GetName(unique) : nullptr;
    return name && name[0] ? name : nullptr;
}

void Balloon(cltClient* client, cltCharClient* who, const char* text) { client->SetCharBalloon(who, text, false, 0); }

// A text of the data files with the item and count tags filled.
void ItemText(char* out, size_t size, SI32 textNumber, const char* itemTag, const char* name, SI32 count) {
    // The longest 32-bit number has 11 characters with its sign, so 16 bytes hold it with the
    // terminator.
    char num[16];
    std::snprintf(num, sizeof num, "%d", count);
    FillTextTemplate(out, size, GetTxtFromMgr(textNumber), itemTag, name, "num", num);
}

bool IsPlayer(cltCharClient* who) { return who && who->GetId() == PLAYER_CHAR_ID; }

// Copies an item record from the message into the player's own slot. A slot number of 0 or less
// means that no slot is concerned, and a slot that cannot be found is skipped, so callers pass the
// number on unchecked.
void SetOwnSlot(cltClient* client, const MsgView& body, SI32 slot, UI32 itemAt) {
    if (slot <= 0) return;
    if (cltItem* own = OwnItemSlot(client, slot)) body.Read(itemAt, own);
}

CNFishingDlg* Fishing(cltClient* client) { return client->GetDialogAs<CNFishingDlg>(DLG_FISHING); }
// The farming or mining window.
CNGatheringWorkDlg* Work(cltClient* client, SI32 window) { return client->GetDialogAs<CNGatheringWorkDlg>(window); }

// ---- fishing ----

void OnFishingReady(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Only a first byte of 0 is acted on; the second byte then holds the new automatic-fishing
    // state.
    if (body.Get<UI8>(0) != 0) return;
    const UI8 state = body.Get<UI8>(1);
    if (CNFishingDlg* fishing = Fishing(client)) fishing->SetAutoFishing(state != 0);
    // The notice is shown even if the fishing window is closed.
    Notify(client, 1231, state == 0 ? 1233 : 1232);
}

void OnFishingItem(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 kind = body.Get<SI16>(96);
    // The item record starts at byte 4 and its slot number is at byte 0. Kinds other than 1 and 2
    // leave the inventory alone.
    if (kind == 1 || kind == 2) SetOwnSlot(client, body, body.Get<SI16>(0), 4);
}

void OnFishingStart(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 value = body.Get<SI32>(0);
    if (value == 0) return;
    CNFishingDlg* fishing = client->OpenDialogAs<CNFishingDlg>(DLG_FISHING);
    if (!fishing) return;
    // Everything after the 4-byte value goes to the window as it came. The row's size is 4, so the
    // remaining length may be 0.
    fishing->StartFishing(value, body.Body() + 4, body.Size() - 4);
    if (ResultLists(client)) fishing->Stamp(0);
}

void OnFishingItems(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    for (UI32 i = 0; i < static_cast<UI32>(kFishingItemEntries); ++i) {
        // Each entry starts with the item record and holds its slot number at byte 84, so the
        // third entry's slot is at 2 * kFishingItemEntrySize + 84. Entries with slot 0 or less are
        // passed over.
        const UI32 at = i * kFishingItemEntrySize;
        SetOwnSlot(client, body, body.Get<SI16>(at + 84), at);
    }
}

void OnFishingBait(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The bait slot is rewritten only when the result is 1; for any other value the slot stays as
    // it is.
    if (body.Get<SI16>(0) == 1) SetOwnSlot(client, body, body.Get<SI16>(4), 8);
}

void OnFishingResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI16>(0);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(8));
    if (!who) return;
    const char* name = ItemName(client, body.Get<SI16>(2));
    // The list belongs to the player's window, so another character's catch gets a balloon but no
    // line in it.
    const bool lists = ResultLists(client) && IsPlayer(who);
    CNFishingDlg* window = Fishing(client);
    char text[512];
    if (result == 1) {
        // A catch whose item has no name is dropped whole: no sound, balloon, list line or stamp.
        if (!name) return;
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FISHING_SUCCESS"), who->GetX(), who->GetY());
        ItemText(text, sizeof text, 1264, "fish", name, body.Get<SI16>(4));
        Balloon(client, who, text);
        if (lists && window) window->AddResult(name, body.Get<SI16>(4));
    } else if (result == -5) {
        if (name && FormatDataText(text, sizeof text, GetTxtFromMgr(458), {name})) Balloon(client, who, text);
        return;
    } else {
        // For the remaining results only the balloon needs the item's name; the catch log and the
        // stamp below go ahead without it.
        if (name && FormatDataText(text, sizeof text, GetTxtFromMgr(1265), {name})) Balloon(client, who, text);
        if (lists && window) window->ShowCatchLog();
    }
    // Reached after a named catch and after the other failures, but not for -5, which has already
    // returned.
    if (window) window->Stamp(-1);
}

// ---- farming and mining ----

// The window of a result kind (1 farming, 2 mining) or a work kind (13, 16); 0 for another.
SI32 WindowOfResult(SI32 kind) { return kind == 1 ? DLG_FARMING : kind == 2 ? DLG_MINING : 0; }
SI32 WindowOfWork(SI32 kind) {
    return kind == kWorkFarming ? DLG_FARMING : kind == kWorkMining ? DLG_MINING : 0;
}

void OnAgricultureResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 kind = body.Get<SI16>(12);
    const SI32 window = WindowOfResult(kind);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(4));
    const char* name = ItemName(client, body.Get<SI16>(0));
    // An unknown kind, an absent character or an unnamed item each end the message here, because
    // the balloon needs all three.
    if (!window || !who || !name) return;
    const SI32 count = body.Get<SI16>(2);
    char text[512];
    ItemText(text, sizeof text, kind == 1 ? 1234 : 3207, "item", name, count);
    Balloon(client, who, text);
    // Stays null for other characters and with the lists switched off, so the one test below
    // covers both cases and a closed window.
    CNGatheringWorkDlg* work = ResultLists(client) && IsPlayer(who) ? Work(client, window) : nullptr;
    if (work) {
        work->AddResult(name, count);
        work->Stamp(-1);
    }
}

void OnAgricultureStart(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 window = WindowOfWork(body.Get<SI16>(4));
    if (!window) return;
    CNGatheringWorkDlg* work = client->OpenDialogAs<CNGatheringWorkDlg>(static_cast<SI16>(window));
    if (!work) return;
    const SI32 item = body.Get<SI16>(0);
    const SI32 value16 = body.Get<SI16>(2);
    const SI32 value32 = body.Get<SI32>(8);
    const SI32 workValue = body.Get<SI32>(12);
    // The two windows take the middle arguments in opposite order. With a 16-bit value of 5 and a
    // 32-bit value of 900, farming gets 900, 5 and mining gets 5, 900.
    if (window == DLG_FARMING) work->StartWork(item, value32, value16, workValue);
    else work->StartWork(item, value16, value32, workValue);
    if (ResultLists(client)) work->Stamp(1);
}

void OnAgriculturePay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The message carries the new balance, not the amount paid, so it replaces the money. This
    // happens before the kind is looked at, so an unknown kind still updates the balance but shows
    // no notice.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = body.Get<SI64>(16);
    const SI32 kind = body.Get<SI16>(2);
    const SI32 first = body.Get<SI32>(8);
    const SI32 second = body.Get<SI32>(12);
    if (kind == kWorkFarming) NotifyFormatted(client, 1262, 1263, {first, second});
    else if (kind == kWorkMining) NotifyFormatted(client, 3256, 3257, {first, second});
}

void OnLeaseInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 low = body.Get<SI32>(8);
    const SI32 high = body.Get<SI32>(12);
    // These are the two halves of the fee, so the test lets only a fee above 0 through. The low
    // half may look negative by itself: 0x80000000 with a high half of 0 is a fee of 2147483648
    // and is accepted.
    if (high < 0 || (low == 0 && high == 0)) return;
    const SI64 fee = body.Get<SI64>(8);  // the whole 8-byte fee, its low half first
    const char* village = VillageName(client, body.Get<SI16>(0));
    if (!village) return;
    const SI32 kind = body.Get<SI16>(4);
    if (kind == kWorkFarming) {
        if (auto* farming = client->GetDialogAs<CNFarmingDlg>(DLG_FARMING))
            farming->OfferLandRent(village, fee, body.Get<SI16>(2));
    } else if (kind == kWorkMining) {
        // The mining window will own the box, so without it no offer is shown.
        CDialogBase* mining = client->GetDialog(DLG_MINING);
        if (!mining) return;
        // the whole fee, as the mining dialog compares and sends it
        char money[32];
        // If the fee cannot be formatted, the text is filled with an empty amount and not with an
        // unset buffer.
        if (!FormatDataText(money, sizeof money, "%I64d", {fee})) money[0] = '\0';
        char text[512];
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(3258), "village1", village, "village2", village, "money", money);
        sMsgBox box;
        box.Set(mining, GetTxtFromMgr(3259), text, 1, 0);
        // The halves are joined again in their original order, so the box carries the same 8 bytes
        // of fee that the message had.
        UI8 words[8];
        std::memcpy(words, &low, 4);
        std::memcpy(words + 4, &high, 4);
        client->PushMsgBox(&box, words, sizeof words);
    }
}

void OnAgricultureSetValue(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 window = WindowOfWork(body.Get<SI16>(0));
    const SI32 value = body.Get<SI32>(4);
    // The remaining value is set only when it is above 0 and the window is already open; this
    // message never opens one.
    CNGatheringWorkDlg* work = window && value > 0 ? Work(client, window) : nullptr;
    if (work) work->SetRemaining(value);
}

// ---- making ----

void OnMakeItemSlot(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Uses the layout of the bait message, slot at byte 4 and item at byte 8, but tests no result
    // field first.
    SetOwnSlot(client, body, body.Get<SI16>(4), 8);
}

// Shared by the two make messages, which differ only in their text. The character's unique takes
// bytes 0 to 3 and the item bytes 4 and 5, which is the size of 6 in their rows. The text is used
// only if it could be formatted.
void MakeBalloon(cltClient* client, const UI8* msg, SI32 textNumber) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(0));
    const char* name = ItemName(client, body.Get<SI16>(4));
    char text[512];
    if (who && name && FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {name})) Balloon(client, who, text);
}
void OnMakeNotice(cltClient* client, const UI8* msg) { MakeBalloon(client, msg, 8385); }
void OnMakeResult(cltClient* client, const UI8* msg) { MakeBalloon(client, msg, 3222); }

void OnIgnored(cltClient*, const UI8*) {}

// The last column is a body size. The handlers read at fixed offsets without a length test of
// their own, so it has to cover the furthest field they read.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_FISHING_READY, "GAMEMSG_RESPONSE_FISHING_READY", &OnFishingReady, 2},
    {GAMEMSG_RESPONSE_FISHING_ITEM, "GAMEMSG_RESPONSE_FISHING_ITEM", &OnFishingItem, kFishingItemBody},
    {GAMEMSG_RESPONSE_AGRICULTURE_RESULT, "GAMEMSG_RESPONSE_AGRICULTURE_RESULT", &OnAgricultureResult, kAgricultureResultBody},
    {GAMEMSG_RESPONSE_AGRICULTURE_START, "GAMEMSG_RESPONSE_AGRICULTURE_START", &OnAgricultureStart, kAgricultureStartBody},
    {GAMEMSG_RESPONSE_AGRICULTURE_PAY, "GAMEMSG_RESPONSE_AGRICULTURE_PAY", &OnAgriculturePay, kAgriculturePayBody},
    {GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO, "GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO", &OnLeaseInfo, kLeaseInfoBody},
    {GAMEMSG_RESPONSE_AGRICULTURE_SETVALUE, "GAMEMSG_RESPONSE_AGRICULTURE_SETVALUE", &OnAgricultureSetValue, 8},
    {GAMEMSG_RESPONSE_FISHING_START, "GAMEMSG_RESPONSE_FISHING_START", &OnFishingStart, 4},
    {GAMEMSG_RESPONSE_FISHING_ITEMS, "GAMEMSG_RESPONSE_FISHING_ITEMS", &OnFishingItems, kFishingItemEntries * kFishingItemEntrySize},
    {GAMEMSG_RESPONSE_FISHING_BAIT, "GAMEMSG_RESPONSE_FISHING_BAIT", &OnFishingBait, kSlotItemBody},
    {GAMEMSG_RESPONSE_FISHING_RESULT, "GAMEMSG_RESPONSE_FISHING_RESULT", &OnFishingResult, kFishingResultBody},
    {GAMEMSG_RESPONSE_MAKE_ITEMSLOT, "GAMEMSG_RESPONSE_MAKE_ITEMSLOT", &OnMakeItemSlot, kSlotItemBody},
    {GAMEMSG_RESPONSE_MAKE_NOTICE, "GAMEMSG_RESPONSE_MAKE_NOTICE", &OnMakeNotice, 6},
    {GAMEMSG_RESPONSE_MAKE_STATUS, "GAMEMSG_RESPONSE_MAKE_STATUS", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_MAKE_RESULT, "GAMEMSG_RESPONSE_MAKE_RESULT", &OnMakeResult, 6},
};

}  // namespace

ClientHandlerRows FarmingHandlerRows() { return kRows; }
