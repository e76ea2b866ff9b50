/*
 * Keeps the player's person record up to date from the server's messages. The record belongs to
 * the own character. It is replaced whole by the total or all information, or in parts by
 * OnPersonPart, which looks up in kParts where a message's body belongs. The remaining handlers
 * store single values such as the teacher, the partner or crystal durability, or pass the play
 * time to a window. OnPersonStatus is the exception, as it can update another character. A missing
 * own character or record is checked for before anything is written.
 */
#include "handlers/PersonHandlers.h"

#include <cstddef>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/OptionsWindow.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/systems/cltQuestManager.h"
#include "handlers/HandlerDialogs.h"

namespace {

// The limit is exclusive: a level of 19 still counts as a pupil, 20 does not.
constexpr SI32 kPupilLevel = 20;
// In the area with this code OnPersonTotalInfo does not open the pupil's dialog.
constexpr SI16 kNoPupilAreaCode = 4;
constexpr SI32 kTeacherQuestCondition = 83;
constexpr size_t kQuestValueAt = 12;  // the 32-bit value of 286 in the quest record

cltCharClient* OwnChar(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// Null when either the own character or its record is missing, so one test covers both cases.
cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

// The shown slots of the weapon, the headgear and the body take their items' hero image parts; an
// empty slot leaves its part.
void SetShownHeroParts(cltCharClient* me, const cltPersonInfo& person) {
    for (const SI16 slot : me->siEquipSlot) {
        // The equipped slots are indexes into the person's items. A value outside the record would
        // read past clItem, so it is skipped, and so is a slot whose item number is 0.
        if (slot < 0 || slot >= MAX_ITEM_PER_PERSON) continue;
        const SI32 unique = person.clCharItem.clItem[slot].siUnique;
        if (unique != 0) me->SetHeroImage(slot, unique);
    }
}

void ReadSetItemValues(cltCharClient* me, const MsgView& body, UI32 at) {
    // Four 16-bit values that follow the person record in the body. With the record ending at
    // offset at, they stand at at, at + 2, at + 4 and at + 6.
    for (SI32 i = 0; i < 4; ++i) me->siSetItem[i] = body.Get<SI16>(at + 2 * static_cast<UI32>(i));
}

void OnPersonTotalInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) {
        ReportError("Error", "A459");
    } else {
        // The record has to be filled first, because SetShownHeroParts and the pupil test below
        // read the items, the level and the teacher from it. The message has its own layout, so
        // CopyInto places the fields and the set values follow at kSize.
        sPersonTotalInfo::CopyInto(body.Body(), person);
        ReadSetItemValues(me, body, sPersonTotalInfo::kSize);
        SetShownHeroParts(me, *person);
        // The dialog opens for a player below level 20 who has no teacher, a teacher number of 0
        // meaning none. A level 12 player with teacher number 0 gets it, and one with a teacher
        // does not.
        if (client->siMapDataAreaCode != kNoPupilAreaCode && person->clIP.GetLevel() < kPupilLevel &&
            person->clBI.clTeacher.siPersonID == 0)
            client->OpenDialog(DLG_CHILD);
    }
    // Set on both paths, also when the record was missing and only the error was reported.
    client->bPersonDataReady = true;
    if (me) me->MakeRankMarkEncBuffer();
}

// Registered for its name: its body is longer than the dispatcher lets through.
void OnPersonAllInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) {
        ReportError("Error", "A459");
    } else {
        // This body is a direct image of cltPersonInfo, so the set values start at
        // sizeof(cltPersonInfo) rather than at the packed size. The pupil's dialog is not opened
        // from here.
        body.Read(0, person);
        ReadSetItemValues(me, body, sizeof(cltPersonInfo));
        SetShownHeroParts(me, *person);
    }
    client->bPersonDataReady = true;
    if (me) me->MakeRankMarkEncBuffer();
}

void OnPersonItemSummon(cltClient* client, const UI8* msg) {
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    const MsgView body(msg);
    // The two records lie back to back in the body, so the summon record starts where the item
    // record ends.
    body.Read(0, &person->clCharItem);
    body.Read(sizeof(cltPItemInfo), &person->clSummonInfo);
}

void OnPersonStatus(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    // The message names its character by unique number, which is turned into a local id first.
    // That character need not be the player.
    cltCharCommon* who = chars->GetChar(chars->CharIdFromUnique(body.Get<SI16>(0)));
    // The status record starts at offset 8, although only the first two bytes before it are read
    // here. The row's size, 8 + sizeof(cltPIPInfo), follows from this.
    if (who && who->GetPersonInfo()) body.Read(8, &who->GetPersonInfo()->clIP);
    // The status window is marked for redrawing only while it is shown, and whichever character
    // the message was about.
    if (client->IsDialogShown(DLG_CHARSTATUSEQUIP)) client->MarkDialogDirty(DLG_CHARSTATUSEQUIP);
}

// The parts that travel alone: each message's body is copied to its place in the own record.
struct sPersonPart {
    // The packet type is the key. The other two fields give the place in cltPersonInfo, counted in
    // bytes from its start, and the length to copy there.
    UI16 uiType;
    size_t uOffset;
    UI16 uiBytes;
};
// An entry overwrites exactly its bytes and nothing around them. The account values cover several
// neighbouring fields from clBankMoney on, and the quest value replaces 4 bytes inside the quest
// record that QUESTINFO fills whole.
constexpr sPersonPart kParts[] = {
    {GAMEMSG_RESPONSE_PERSON_TRIPLE, offsetof(cltPersonInfo, clHealthInfo), sizeof(cltHealthInfo)},
    {GAMEMSG_RESPONSE_PERSON_SKILL, offsetof(cltPersonInfo, clCharSkill), sizeof(cltPSkillInfo)},
    {GAMEMSG_RESPONSE_PERSON_ITEM, offsetof(cltPersonInfo, clCharItem), sizeof(cltPItemInfo)},
    {GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES, offsetof(cltPersonInfo, clBankMoney), 20},
    {GAMEMSG_RESPONSE_PERSON_BLOCKA1, offsetof(cltPersonInfo, clStockAccount), 164},
    {GAMEMSG_RESPONSE_PERSON_BLOCKA2, offsetof(cltPersonInfo, clStockOrder), sizeof(cltPersonInfo::clStockOrder)},
    {GAMEMSG_RESPONSE_PERSON_BLOCKB, offsetof(cltPersonInfo, clMarketAccount), sizeof(cltMarketAccount)},
    {GAMEMSG_RESPONSE_PERSON_QUESTINFO, offsetof(cltPersonInfo, clQuestInfo), sizeof(cltPersonQuestInfo)},
    {GAMEMSG_RESPONSE_PERSON_NAMEVALUE, offsetof(cltPersonInfo, clNameValue), sizeof(sNameValue50)},
    {GAMEMSG_RESPONSE_PERSON_SIXVALUES, offsetof(cltPersonInfo, clWorldMoney), sizeof(cltWorldMoneyAccount)},
    {GAMEMSG_RESPONSE_PERSON_QUESTVALUE, offsetof(cltPersonInfo, clQuestInfo) + kQuestValueAt, sizeof(SI32)},
};
// With 1024 bytes for the stock orders, this fixes their start at 1192 - 1024 = 168 bytes after
// clStockAccount. The 164 bytes of BLOCKA1 therefore end before the orders begin.
static_assert(offsetof(cltPersonInfo, clStockOrder) + sizeof(cltPersonInfo::clStockOrder) -
                  offsetof(cltPersonInfo, clStockAccount) == 1192);
// Raw copies depend on these sizes, and kRows repeats several of them as plain numbers. A changed
// struct stops the build here instead of shifting data at run time.
static_assert(sizeof(cltPersonInfo::clStockOrder) == 1024 && sizeof(cltMarketAccount) == 736 &&
              sizeof(cltHealthInfo) == 12 && sizeof(cltWorldMoneyAccount) == 24 && sizeof(sNameValue50) == 64 &&
              sizeof(cltPersonQuestInfo) == 1160 && offsetof(cltPersonInfo, siValue9) -
                  offsetof(cltPersonInfo, clBankMoney) + sizeof(SI32) == 20);

constexpr const sPersonPart* FindPart(UI16 type) {
    for (const sPersonPart& part : kParts)
        if (part.uiType == type) return &part;
    return nullptr;
}

void OnPersonPart(cltClient* client, const UI8* msg) {
    const sPersonPart* part = FindPart(GetPacketType(msg));
    cltPersonInfo* person = OwnPerson(client);
    // A type without an entry in kParts, or a player without a record, leaves everything
    // unchanged.
    if (!part || !person) return;
    const MsgView body(msg);
    // The copy comes before the switch because the follow-up steps work on the new data. If the
    // body is too short, none of them runs.
    if (!body.Copy(0, reinterpret_cast<UI8*>(person) + part->uOffset, part->uiBytes)) return;
    switch (part->uiType) {
        case GAMEMSG_RESPONSE_PERSON_SKILL:
            // the explanations carry the skill conditions
            RefreshInventory(client);
            break;
        case GAMEMSG_RESPONSE_PERSON_QUESTINFO:
            // Only the whole quest record refreshes the quest manager. The single quest value
            // falls to the default case and is just stored.
            if (cltQuestManager* quests = MainManager<cltQuestManager>(client)) quests->Refresh();
            break;
        case GAMEMSG_RESPONSE_PERSON_NAMEVALUE: {
            const SI32 value = body.Get<SI32>(0);
            const SI32 number = body.Get<SI32>(4);
            // The record has been stored by now; a number of 0 only means that there is nothing to
            // announce.
            if (number == 0) break;
            // The name takes what is left of the 64 bytes after the two values: 64 - 8 = 56, plus
            // one for the terminator.
            char name[sizeof(sNameValue50) - 8 + 1];
            body.Text(8, sizeof(sNameValue50) - 8, name, sizeof name);
            char text[256];
            // the head chat's special notice line, beside its event line
            if (FormatDataText(text, sizeof text, GetTxtFromMgr(1268), {number, value, name}))
                if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetTextI(text);
            break;
        }
        default:
            break;
    }
}

void OnPersonFather(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person) return;
    const MsgView body(msg);
    cltTeacherLink& teacher = person->clBI.clTeacher;
    // The body holds the number at 0, the name at 4, a single byte at 24 and the text at 26. Byte
    // 25 is not read.
    teacher.siPersonID = body.Get<SI32>(0);
    body.Text(4, MAX_PLAYER_NAME, teacher.szName, sizeof teacher.szName);
    teacher.uiValue1 = body.Get<UI8>(24);
    body.Text(26, MAX_PLAYER_NAME, teacher.szText, sizeof teacher.szText);
    // Reported last, so that the teacher link is already in place when the condition is looked at.
    me->ReportQuestCondition(kTeacherQuestCondition);
}

// Two signed 32-bit values: the total play time in seconds and a second counter. The options
// dialog takes both; without it the older options window shows the first.
void OnPlayTime(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 total = body.Get<SI32>(0);
    const SI32 counter = body.Get<SI32>(4);
    if (auto* options = client->GetDialogAs<CNSoundOnOffDlg>(DLG_SOUNDONOFF)) options->SetPlayTime(total, counter);
    else ShowPlayTime(total);
}

// The durability of the five crystal slots of one item slot; a slot outside the record is ignored.
void OnItemSlotValues(cltClient* client, const UI8* msg) {
    cltPersonInfo* person = OwnPerson(client);
    sMsgItemSlotValues v{};
    if (!person || !MsgView(msg).Read(0, &v)) return;
    if (v.siSlot < 0 || v.siSlot >= MAX_ITEM_PER_PERSON) return;
    cltItem& item = person->clCharItem.clItem[v.siSlot];
    // Only the durability is written; whatever else the item and its crystals hold stays as it
    // was.
    for (SI32 i = 0; i < 5; ++i) item.clCrystal[i].siDurability = v.siValue[i];
}


// A partner gained (kind 1) or lost: the notice, then the partner's values and name kept.
void OnPersonPartner(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Any kind other than 1 is treated as a loss. It selects the texts only; the rest of the body
    // is read in the same way.
    const bool wed = body.Get<UI8>(0) == 1;
    char name[24], partner[21], text[128];
    body.Text(1, 23, name, sizeof name);
    body.Text(32, 20, partner, sizeof partner);
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(wed ? 10069 : 10071), {static_cast<const char*>(name)}))
        ShowNotifyText(*client, wed ? 10068 : 10070, text);
    // The record is updated for a gain and a loss alike, with the values at 24 and 28 and the name
    // at 32. This does not depend on whether the notice could be formatted.
    if (cltPersonInfo* person = OwnPerson(client)) person->SetPartner(body.Get<SI32>(24), body.Get<SI32>(28), partner);
}

// A part message needs both a row here and an entry in kParts. With the row alone, OnPersonPart
// finds no place for the body and returns.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_PERSON_PARTNER, "GAMEMSG_RESPONSE_PERSON_PARTNER", &OnPersonPartner, 52},
    {GAMEMSG_RESPONSE_PERSON_FATHER, "GAMEMSG_RESPONSE_PERSON_FATHER", &OnPersonFather, 46},
    {GAMEMSG_RESPONSE_PERSON_STATUS, "GAMEMSG_RESPONSE_PERSON_STATUS", &OnPersonStatus, 8 + sizeof(cltPIPInfo)},
    {GAMEMSG_RESPONSE_PERSON_TRIPLE, "GAMEMSG_RESPONSE_PERSON_TRIPLE", &OnPersonPart, 12},
    {GAMEMSG_RESPONSE_PERSON_SKILL, "GAMEMSG_RESPONSE_PERSON_SKILL", &OnPersonPart, sizeof(cltPSkillInfo)},
    {GAMEMSG_RESPONSE_PERSON_ITEM, "GAMEMSG_RESPONSE_PERSON_ITEM", &OnPersonPart, sizeof(cltPItemInfo)},
    {GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES, "GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES", &OnPersonPart, 20},
    {GAMEMSG_RESPONSE_PERSON_BLOCKA1, "GAMEMSG_RESPONSE_PERSON_BLOCKA1", &OnPersonPart, 164},
    {GAMEMSG_RESPONSE_PERSON_BLOCKA2, "GAMEMSG_RESPONSE_PERSON_BLOCKA2", &OnPersonPart, 1024},
    {GAMEMSG_RESPONSE_PERSON_BLOCKB, "GAMEMSG_RESPONSE_PERSON_BLOCKB", &OnPersonPart, 736},
    {GAMEMSG_RESPONSE_PERSON_QUESTINFO, "GAMEMSG_RESPONSE_PERSON_QUESTINFO", &OnPersonPart, 1160},
    {GAMEMSG_RESPONSE_PERSON_NAMEVALUE, "GAMEMSG_RESPONSE_PERSON_NAMEVALUE", &OnPersonPart, 64},
    {GAMEMSG_RESPONSE_PERSON_SIXVALUES, "GAMEMSG_RESPONSE_PERSON_SIXVALUES", &OnPersonPart, 24},
    {GAMEMSG_RESPONSE_PERSON_ALLINFO, "GAMEMSG_RESPONSE_PERSON_ALLINFO", &OnPersonAllInfo, kPersonAllInfoBody},
    {GAMEMSG_RESPONSE_PERSON_TOTALINFO, "GAMEMSG_RESPONSE_PERSON_TOTALINFO", &OnPersonTotalInfo, kPersonTotalInfoBody},
    {GAMEMSG_RESPONSE_PERSON_ITEMSUMMON, "GAMEMSG_RESPONSE_PERSON_ITEMSUMMON", &OnPersonItemSummon,
     kPersonItemSummonBody},
    {GAMEMSG_RESPONSE_PLAYTIME, "GAMEMSG_RESPONSE_PLAYTIME", &OnPlayTime, 8},
    {GAMEMSG_RESPONSE_PERSON_QUESTVALUE, "GAMEMSG_RESPONSE_PERSON_QUESTVALUE", &OnPersonPart, 4},
    {GAMEMSG_RESPONSE_ITEM_SLOTVALUES, "GAMEMSG_RESPONSE_ITEM_SLOTVALUES", &OnItemSlotValues, 12},
};

}  // namespace

ClientHandlerRows PersonHandlerRows() { return kRows; }
