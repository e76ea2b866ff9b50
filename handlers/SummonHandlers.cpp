/*
 * Applies summon messages from the server to the client's character records and to the windows
 * that show them. A handler reads fixed offsets of the body through MsgView, usually finds the
 * character from the unique at 0, changes its cltSummonInfo in place, and then redraws the summon
 * page or the own-summons dialog. Two further pieces of state must agree with the records: the
 * selected summon of a character, where -1 means none, and the summon that is out on the map. The
 * table at the end ties message numbers to handlers and body sizes, and SummonHandlerRows hands it
 * to the dispatch.
 */
#include "handlers/SummonHandlers.h"

#include <cstring>

#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/summon/CNMySummonDlg.h"
#include "dialogs/quest/summon/CNTradeMerchantHorse2Dlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/StructureHandlerParts.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/MsgView.h"

namespace {

using namespace structurehandlers;

constexpr SI32 kFailureTitle = 449;

// The character of the message's char unique (an SI16 at 0) with its summons; null when none.
cltCharClient* Addressed(cltClient* client, const MsgView& body) { return CharOfUnique(client, body.Get<SI16>(0)); }
// Takes null, so a lookup can be chained into it and tested once. The result points into the
// character's own person info: what a handler writes there changes the record itself.
cltSummonInfo* SummonsOf(cltCharClient* who) {
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    return person ? &person->clSummonInfo : nullptr;
}

// The own-summons dialog (350) redraws its slots and its storage list.
void RefreshMySummons(cltClient* client) {
    if (auto* mine = client->GetDialogAs<CNMySummonDlg>(DLG_MYSUMMON)) {
        mine->RefreshSlots();
        mine->RefreshList();
    }
}

// The index of the character's summon that is out; -1 when none is.
SI32 SummonOutIndex(cltClient* client, cltCharClient* who, cltCharClient** summonChar = nullptr) {
    // The answer comes from the summon's character on the map, not from the records. summonChar,
    // when asked for, is set in every case, to null when nothing is out.
    cltCharManager* chars = MainManager<cltCharManager>(client);
    const SI32 id = who ? who->GetSummonCharId() : 0;
    cltCharClient* summon = chars && id > 0 ? chars->GetCharClient(id) : nullptr;
    if (summonChar) *summonChar = summon;
    return summon ? summon->GetSummonIndex() : -1;
}
void ClearSummonOut(cltCharClient* who) { who->SetChildSummonUnique(0); }

// The notice always has the title 449; textNumber chooses the body text from the text manager.
void Failure(cltClient* client, SI32 textNumber) {
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
    ShowNotifyText(*client, kFailureTitle, GetTxtFromMgr(textNumber));
}

// A released summon: the character's unique at 0 and the summon's id at 4. An id of 0 is never
// looked up, so it cannot match a slot.
void OnSummonFree(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    cltSummonInfo* summons = SummonsOf(who);
    if (!summons) return;
    const SI32 id = body.Get<SI32>(4);
    const SI32 index = id != 0 ? summons->GetIndexById(id) : -1;
    if (index >= 0) {
        // The bonus records are cleared in the player's own info, whichever character the message
        // names. The kind is tested as well as the id, so a bonus of another kind that carries the
        // same number stays.
        if (cltSummonInfo* own = SummonsOf(OwnChar(client)))
            for (sStoredSummon& bonus : own->clStored)
                if (IsSummonKind(bonus.siKind) && bonus.siSummonID == id) bonus.Clear();
        summons->ClearSummon(index);
        RefreshMySummons(client);
        if (SummonOutIndex(client, who) == index) ClearSummonOut(who);
    }
    // This runs even when the id matched no slot, so the page is redrawn and the selection dropped
    // in any case. who cannot be null here, because SummonsOf gave a record for it.
    RefreshSummonPage(client);
    client->SetSummonSelection(who->GetId(), -1);
}

void OnSummonNameChange(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    cltSummonInfo* summons = SummonsOf(who);
    const SI32 index = summons ? summons->GetIndexById(body.Get<SI32>(4)) : -1;
    sSummon* summon = summons ? summons->GetSummon(index) : nullptr;
    if (!summon || body.Get<SI32>(4) == 0) return;
    // The name is written straight into the record, bounded by the field's own size; the plate and
    // the notice below both use this stored copy.
    body.Text(8, MAX_SUMMON_NAME, summon->szName, sizeof summon->szName);
    cltCharClient* summonChar = nullptr;
    // The plate over the map character changes only when the renamed summon is the one out:
    // renaming slot 2 while slot 0 is out leaves the plate alone.
    if (SummonOutIndex(client, who, &summonChar) == index && summonChar) summonChar->SetNamePlate(summon->szName);
    if (who->GetCharUnique() == client->siMyCharUnique) {
        char text[512];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(1398), {static_cast<const char*>(summon->szName)}))
            ShowNotifyText(*client, 1397, text);
        RefreshSummonPage(client);
    }
}

// The record is read into a local first, so a body too short for it leaves the stored summon as it
// was. The index comes from an unsigned byte and needs only the upper bound.
void OnSummonUpdate(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    cltSummonInfo* summons = SummonsOf(who);
    const SI32 index = body.Get<UI8>(kSummonIndexAt);
    sSummon record;
    if (!summons || index >= MAX_SUMMON_OWN || !body.Read(kSummonRecordAt, &record)) return;
    summons->SetSummon(index, &record);
    RefreshSummonPage(client);
    const SI32 out = SummonOutIndex(client, who);
    // The selection survives only when it is the summon that is out. With 1 out and 1 selected
    // nothing changes; with 1 out and 0 selected, or with none out, it becomes -1.
    if (out < 0 || client->GetSummonSelection(who->GetId()) != out) client->SetSummonSelection(who->GetId(), -1);
}

// Shared by the three result messages. A result of 1 or more is silent, -1 has its own text, and 0
// or another negative value gets the second one: for OnActionResult -1 shows 1400 and 0 shows
// 1401.
void Result(cltClient* client, const UI8* msg, SI32 minusOneText, SI32 otherText) {
    const MsgView body(msg);
    if (!Addressed(client, body)) return;
    const SI32 result = body.Get<SI16>(2);
    if (result >= 1) return;
    Failure(client, result == -1 ? minusOneText : otherText);
}
void OnActionResult(cltClient* client, const UI8* msg) { Result(client, msg, 1400, 1401); }
void OnShamanResult(cltClient* client, const UI8* msg) { Result(client, msg, 1404, 1405); }
void OnOperationResult(cltClient* client, const UI8* msg) { Result(client, msg, 1407, 1408); }

void OnSetStatus(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    if (!who) return;
    if (body.Get<SI16>(2) < 1) {
        Failure(client, 1402);
        return;
    }
    // The sound answers the result alone; it plays even when the id below finds no summon.
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_SUCCESS"), 0, 0);
    cltSummonInfo* summons = SummonsOf(who);
    const SI32 id = body.Get<SI32>(4);
    if (sSummon* summon = summons && id != 0 ? summons->FindById(id) : nullptr) summon->uiValueB = body.Get<UI8>(8);
}

void OnSetValue(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    // Exactly 1 counts as success here. Other results leave both settings unchanged, with no
    // notice.
    if (!person || body.Get<SI16>(2) != 1) return;
    person->clSummonInfo.siAutoHealLevel = body.Get<SI16>(4);
    person->clSummonInfo.uiAutoHeal = body.Get<UI8>(6);
}

// The server echoes the id of the summon priced in the whole word at 0.
void OnTradePrice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // No character is looked up, since the word at 0 is a summon id. Without the merchant's dialog
    // the answer is dropped.
    if (auto* merchant = client->GetDialogAs<CNTradeMerchantHorse2Dlg>(DLG_TRADEMERCHANTHORSE2))
        merchant->SetPrice(body.Get<SI32>(0), body.Get<SI64>(kSummonPriceAt));
}

void OnTradeSell(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = Addressed(client, body);
    cltSummonInfo* summons = SummonsOf(who);
    if (!summons) return;
    const SI32 id = body.Get<SI32>(4);
    const SI32 index = id != 0 ? summons->GetIndexById(id) : -1;
    if (index >= 0) {
        summons->ClearSummon(index);
        if (SummonOutIndex(client, who) == index) ClearSummonOut(who);
    }
    // The value at 16 is the new balance, so it is assigned, not added. It goes to the player's
    // record even when the id matched no slot.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = body.Get<SI64>(16);
    if (auto* merchant = client->GetDialogAs<CNTradeMerchantHorse2Dlg>(DLG_TRADEMERCHANTHORSE2)) merchant->Reset();
}

void OnSetCurrent(cltClient* client, const UI8* msg) {
    // The value is signed, so -1 can arrive here to mean no selection.
    client->SetSummonSelection(PLAYER_CHAR_ID, MsgView(msg).Get<SI16>(0));
}

void OnBonus(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 index = body.Get<UI8>(2);
    cltCharClient* who = Addressed(client, body);
    cltSummonInfo* summons = SummonsOf(who);
    // The index goes straight into clStored, so it is bounded first. Bonus records for a character
    // other than the player are ignored.
    if (!summons || who->GetId() != PLAYER_CHAR_ID || index >= MAX_SUMMON_STORED) return;
    body.Read(4, &summons->clStored[index]);
    RefreshMySummons(client);
}

void OnSlot(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltSummonInfo* summons = SummonsOf(Addressed(client, body));
    const SI32 index = body.Get<UI8>(kSummonIndexAt);
    if (!summons || index >= MAX_SUMMON_OWN) return;
    // The record and its equipment are filled together, directly in the arrays, while
    // OnSummonUpdate replaces the record alone through SetSummon.
    body.Read(kSummonRecordAt, &summons->clSummon[index]);
    body.Read(kSummonItemsAt, &summons->clEquip[index]);
    RefreshMySummons(client);
}

// The summons are the player's own: the character the dispatch hands every message to.
void OnSlotDel(cltClient* client, const UI8* msg) {
    cltSummonInfo* summons = SummonsOf(OwnChar(client));
    const SI32 index = MsgView(msg).Get<UI8>(kSummonIndexAt);
    if (!summons || index >= MAX_SUMMON_OWN) return;
    // Both halves of the slot are cleared, so no equipment stays behind for the next summon placed
    // there.
    summons->clSummon[index].Clear();
    summons->clEquip[index].Clear();
    RefreshMySummons(client);
}

// The last column is the body size, which must cover the furthest field its handler reads:
// OnSetValue reads a byte at 6, hence 7. A handler that starts reading further needs a larger
// number here.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_SUMMONFREE, "GAMEMSG_RESPONSE_SUMMONFREE", &OnSummonFree, 8},
    {GAMEMSG_RESPONSE_SUMMONNAMECHANGE, "GAMEMSG_RESPONSE_SUMMONNAMECHANGE", &OnSummonNameChange, kSummonNameBody},
    {GAMEMSG_RESPONSE_SUMMONUPDATE, "GAMEMSG_RESPONSE_SUMMONUPDATE", &OnSummonUpdate, kSummonUpdateBody},
    {GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT, "GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT", &OnActionResult, 4},
    {GAMEMSG_RESPONSE_SUMMON_SETSTATUS, "GAMEMSG_RESPONSE_SUMMON_SETSTATUS", &OnSetStatus, kSummonStatusBody},
    {GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT, "GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT", &OnShamanResult, 4},
    {GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT, "GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT", &OnOperationResult, 4},
    {GAMEMSG_RESPONSE_SUMMON_SETVALUE, "GAMEMSG_RESPONSE_SUMMON_SETVALUE", &OnSetValue, 7},
    {GAMEMSG_RESPONSE_SUMMONTRADE_PRICE, "GAMEMSG_RESPONSE_SUMMONTRADE_PRICE", &OnTradePrice, kSummonPriceBody},
    {GAMEMSG_RESPONSE_SUMMONTRADE_SELL, "GAMEMSG_RESPONSE_SUMMONTRADE_SELL", &OnTradeSell, kSummonSellBody},
    {GAMEMSG_RESPONSE_SUMMON_SETCURRENT, "GAMEMSG_RESPONSE_SUMMON_SETCURRENT", &OnSetCurrent, 2},
    {GAMEMSG_RESPONSE_SUMMONBONUS, "GAMEMSG_RESPONSE_SUMMONBONUS", &OnBonus, kSummonBonusBody},
    {GAMEMSG_RESPONSE_SUMMONSLOT, "GAMEMSG_RESPONSE_SUMMONSLOT", &OnSlot, kSummonSlotBody},
    {GAMEMSG_RESPONSE_SUMMONSLOTDEL, "GAMEMSG_RESPONSE_SUMMONSLOTDEL", &OnSlotDel, 3},
};

}  // namespace

ClientHandlerRows SummonHandlerRows() { return kRows; }
