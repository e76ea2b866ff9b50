/*
 * Runs three windows around elixirs: one to spread bonus points over six abilities, one to drink
 * an elixir with water, and one to trade equipment at an NPC. The first two send the same message,
 * filled in differently; the exchange has requests of its own. The status window works on two
 * copies of the record, received and edited, and the server hears of the edits only after a
 * confirmation. The use dialog hands over to CNYesOrNoDlg when an elixir is already in force, and
 * that dialog calls back into SendUse. The exchange remembers a chosen slot while its question is
 * open.
 */
#include "dialogs/mall/events/ElixirDialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/records/DateMoney.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"
#include "platform/InputMethod.h"
#include "common/records/DialogIndexEntry.h"

namespace {

// Both ends are included, which makes 78 - 15 + 1 = 64 slots. The search for water and elixir and
// the NPC's inventory view share these bounds.
constexpr SI32 kFirstInventoryPos = 15;
constexpr SI32 kLastInventoryPos = 78;
constexpr UI32 kCentredOneLine = 37;  // centred, vertically centred, one line
constexpr SI16 kAskYesNo = 1;
constexpr SI16 kAskOkCancel = 2;

// Null without client logic or a character manager, so callers test it before reading the record.
cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The record's fields in the order of the status window's controls.
constexpr SI16 cltElixirInfo::*kAbilityField[CNElixirStatusDlg::ABILITY_COUNT] = {
    &cltElixirInfo::siStr, &cltElixirInfo::siHnd, &cltElixirInfo::siDex,
    &cltElixirInfo::siMag, &cltElixirInfo::siWis, &cltElixirInfo::siLife,
};

// "received " when nothing changed, else the received value and the edited one in colour 08.
std::string EditedValueText(SI32 received, SI32 edited) {
    // Two 16-bit values of six characters each need 26 characters and the terminator, so they fit;
    // snprintf would cut anything longer.
    char text[32] = {};
    if (received == edited) std::snprintf(text, sizeof text, "%d ", static_cast<int>(received));
    else std::snprintf(text, sizeof text, "%d >   <C08>%d</C>", static_cast<int>(received), static_cast<int>(edited));
    return text;
}

}  // namespace

// Turns the packed date word into one running count of minutes: an hour count of 100 and minute 30
// give 100 * 60 + 30 = 6030.
SI32 ElixirEndMinutes(UI32 endDate) {
    cltDate date;
    date.MakeFromWord(endDate);
    return date.GetHourCount() * 60 + static_cast<SI32>(date.uiMinute);
}

// Wraps a whole record for sending. The end date is the one field converted, from the packed word
// to minutes; item and water fields are not filled in here.
sElixirRequest ElixirRequestOf(const cltElixirInfo& record) {
    sElixirRequest body;
    body.clElixir = record;
    body.clElixir.uiEndDate = static_cast<UI32>(ElixirEndMinutes(record.uiEndDate));
    return body;
}

// ---- the status window ----

const sMallLayout& CNElixirStatusDlg::Layout() {
    // The ids of captions, values, plus and minus buttons run in four blocks of six, in the same
    // ability order. The loops and range tests below count on that, as does kAbilityField, so a
    // new ability has to be added at the same place in each.
    static const sMallLayout layout{"Ninterface/Data/NElixirDlg/NElixirStatusDlg.ddf",
                                    "dialog_elixir",
                                    {{"statictext", "statictext_strength", ID_CAPTION},
                                     {"statictext", "statictext_hand", ID_CAPTION + 1},
                                     {"statictext", "statictext_dex", ID_CAPTION + 2},
                                     {"statictext", "statictext_magic", ID_CAPTION + 3},
                                     {"statictext", "statictext_wisdom", ID_CAPTION + 4},
                                     {"statictext", "statictext_life", ID_CAPTION + 5},
                                     {"editbox", "editbox_strength", ID_VALUE},
                                     {"editbox", "editbox_hand", ID_VALUE + 1},
                                     {"editbox", "editbox_dex", ID_VALUE + 2},
                                     {"editbox", "editbox_magic", ID_VALUE + 3},
                                     {"editbox", "editbox_wisdom", ID_VALUE + 4},
                                     {"editbox", "editbox_life", ID_VALUE + 5},
                                     {"button", "button_strength_plus", ID_PLUS},
                                     {"button", "button_hand_plus", ID_PLUS + 1},
                                     {"button", "button_dex_plus", ID_PLUS + 2},
                                     {"button", "button_magic_plus", ID_PLUS + 3},
                                     {"button", "button_wisdom_plus", ID_PLUS + 4},
                                     {"button", "button_life_plus", ID_PLUS + 5},
                                     {"button", "button_strength_minus", ID_MINUS},
                                     {"button", "button_hand_minus", ID_MINUS + 1},
                                     {"button", "button_dex_minus", ID_MINUS + 2},
                                     {"button", "button_magic_minus", ID_MINUS + 3},
                                     {"button", "button_wisdom_minus", ID_MINUS + 4},
                                     {"button", "button_life_minus", ID_MINUS + 5},
                                     {"statictext", "statictext_bonus", ID_BONUS_CAPTION},
                                     {"editbox", "editbox_bonus", ID_BONUS},
                                     {"imagestatic", "imagestatic_bonus", ID_BONUS_IMAGE},
                                     {"button", "button_statusapply", ID_APPLY},
                                     {"button", "button_statusclear", ID_CLEAR},
                                     {"statictext", "statictext_end_time", ID_END_TIME},
                                     {"statictext", "statictext_time", ID_TIME_CAPTION},
                                     {"outline", "outline_NONAME1", ID_OUTLINE}}};
    return layout;
}

void CNElixirStatusDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    cltCommonLogic* c = ClientLogic();
    // beside the character status window, on the side of the screen with room
    if (const CDialogBase* status = c ? DialogHost().GetDialog(DLG_CHARSTATUS) : nullptr) {
        // If the status window starts in the right half, this one goes to its left, otherwise to
        // its right. On a screen of 1024 a status window at x 600 counts as right, and a dialog
        // 200 wide is put at 400. When no status window is found the position from Build stays.
        const bool right = status->m_siX > c->GetScreenXSize() / 2;
        m_siX = static_cast<SI16>(right ? status->m_siX - m_siWidth : status->m_siX + status->m_siWidth);
        m_siY = status->m_siY;
    }
    // The values carry a colour tag once they are edited; without this setting the boxes are not
    // told to treat it as a tag.
    for (SI16 id = ID_VALUE; id < ID_VALUE + ABILITY_COUNT; ++id)
        if (auto* box = Get<CEditBox>(id)) box->SetTextTags(true);
    if (auto* bonus = Get<CEditBox>(ID_BONUS)) bonus->SetTextTags(true);
    for (SI16 id = ID_VALUE; id < ID_VALUE + ABILITY_COUNT; ++id) SetFormat(id, kCentredOneLine);
    SetFormat(ID_BONUS, kCentredOneLine);
    SetFormat(ID_BONUS_CAPTION, kCentredOneLine);
    const cltCharClient* me = Player();
    Refresh(me ? me->pclElixir.get() : nullptr);
    Show(true);
}

// With a record, both copies are replaced and unsaved edits are lost. With null the copies stay
// and only the display is redrawn, which is how AdjustAbility shows its change.
void CNElixirStatusDlg::Refresh(const cltElixirInfo* record) {
    if (record) m_clEdited = m_clReceived = *record;
    for (SI32 a = 0; a < ABILITY_COUNT; ++a)
        SetText(static_cast<SI16>(ID_VALUE + a), EditedValueText(m_clReceived.*kAbilityField[a], m_clEdited.*kAbilityField[a]));
    SetText(ID_BONUS, EditedValueText(m_clReceived.siBonus, m_clEdited.siBonus));
    char end[128] = {};
    // A multiple of 1 to 3 marks an elixir with an end to show; any other value puts text 10100 in
    // place of the date.
    if (m_clReceived.uiMultiple >= 1 && m_clReceived.uiMultiple <= 3) {
        cltDate date;
        date.MakeFromWord(m_clReceived.uiEndDate);
        date.GetDateText(end, sizeof end);
    } else {
        MallCopyText(end, sizeof end, GetTxtFromMgr(10100));
    }
    SetText(ID_END_TIME, end);
    // Undoes the disabling done in RetMsgBox, so any refresh, even one after a single plus or
    // minus, makes applying possible again.
    EnableControl(ID_APPLY, true);
}

// Moves points between the bonus and one ability, keeping their sum unchanged. An ability never
// falls below its received value and the bonus never rises above its own, so points granted
// earlier cannot be taken back.
void CNElixirStatusDlg::AdjustAbility(SI32 ability, SI32 amount) {
    if (ability < 0 || ability >= ABILITY_COUNT) return;
    SI16 cltElixirInfo::*field = kAbilityField[ability];
    const SI32 edited = m_clEdited.*field, received = m_clReceived.*field, bonus = m_clEdited.siBonus;
    // A step larger than what is possible is shortened, not refused. With 5 received, 8 edited and
    // 7 bonus points left, -10 becomes -3 and gives 5 and 10; +10 becomes +7 and gives 15 and 0.
    if (amount < 0) amount = std::max(amount, received - edited);
    else amount = std::min(amount, bonus);
    const SI32 value = edited + amount, left = bonus - amount;
    // Checks the result as a whole before either field is written, so a refused step changes
    // nothing. The upper limit guards the narrowing to SI16 below.
    if (value < received || m_clReceived.siBonus < left || value < 0 || left < 0 ||
        value > std::numeric_limits<SI16>::max())
        return;
    m_clEdited.*field = static_cast<SI16>(value);
    m_clEdited.siBonus = static_cast<SI16>(left);
    Refresh(nullptr);
}

void CNElixirStatusDlg::OnEvent(SI32, SI32 id) {
    // Holding Shift moves ten points per click instead of one; AdjustAbility shortens the step
    // where fewer are available.
    const SI32 step = platform::GetKeyboardDevice().IsKeyHeld(platform::VK_SHIFT) ? 10 : 1;
    if (id == 0) {
        DeleteDialog();
    } else if (id >= ID_PLUS && id < ID_PLUS + ABILITY_COUNT) {
        AdjustAbility(id - ID_PLUS, step);
    } else if (id >= ID_MINUS && id < ID_MINUS + ABILITY_COUNT) {
        AdjustAbility(id - ID_MINUS, -step);
    } else if (id == ID_APPLY) {
        // Every edit moves the bonus, so a bonus equal to the received one means there is nothing
        // to apply and no question is asked.
        if (m_clReceived.siBonus > 0 && m_clReceived.siBonus != m_clEdited.siBonus)
            Ask(GetTxtFromMgr(6438), GetTxtFromMgr(6437), kAskOkCancel, 0);
    } else if (id == ID_CLEAR) {
        const cltCharClient* me = Player();
        // Starts over from the character's own record. If there is none, Refresh gets null and
        // merely redraws the current edits.
        Refresh(me ? me->pclElixir.get() : nullptr);
    }
}

void CNElixirStatusDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != 0 || !ok) return;
    // The test from the button is made again, because a Refresh with a new record may have
    // replaced both copies while the question was open.
    if (m_clReceived.siBonus <= 0 || m_clReceived.siBonus == m_clEdited.siBonus) return;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ELIXIR_SET>(ElixirRequestOf(m_clEdited));
    // Keeps the same edits from being sent twice; the button comes back with the next Refresh.
    EnableControl(ID_APPLY, false);
}

// ---- the use dialog ----

const sMallLayout& CNElixirUseDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NElixirDlg/NElixirUseDlg.ddf",
                                    "dialog_elixirUse",
                                    {{"statictext", "statictext_NONAME1", ID_CAPTION},
                                     {"statictext", "statictext_NONAME2", ID_CAPTION + 1},
                                     {"statictext", "statictext_NONAME3", ID_CAPTION + 2},
                                     {"statictext", "statictext_NONAME4", ID_CAPTION + 3},
                                     {"statictext", "statictext_NONAME5", ID_CAPTION + 4},
                                     {"combobox", "combobox_multiple", ID_MULTIPLE},
                                     {"editbox", "editbox_point", ID_POINT},
                                     {"editbox", "editbox_water", ID_WATER},
                                     {"button", "button_cancel", ID_CANCEL},
                                     {"button", "button_ok", ID_OK}}};
    return layout;
}

void CNElixirUseDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (auto* combo = Get<CComboBox>(ID_MULTIPLE)) {
        // The rows show 1, 2 and 3, and SelectedMultiple reads that shown text back, so it has to
        // stay a plain number.
        for (SI32 m = 1; m <= 3; ++m) {
            sComboBoxItem row{};
            row.Set(m, IntToText(m).Get());
            combo->AddItem(&row);
        }
        combo->SetCurSel(0, false);
    }
    m_siX = 450;
    m_siY = 300;
    // The elixir has to be set after Create, since creation clears it. While it is 0, OK just
    // closes the window.
    m_siElixirUnique = 0;
    Show(true);
}

// Gives 0 when there is no combo box, no text or no leading number; SendUse refuses that value.
SI32 CNElixirUseDlg::SelectedMultiple() const {
    const auto* combo = Get<CComboBox>(ID_MULTIPLE);
    const char* text = combo ? combo->GetItemText(combo->m_siSelected) : nullptr;
    return text && *text ? std::atoi(text) : 0;
}

void CNElixirUseDlg::ShowCost() {
    const auto* combo = Get<CComboBox>(ID_MULTIPLE);
    const cltCharClient* me = Player();
    if (!combo || combo->m_siSelected < 0 || !me) return;
    const SI32 multiple = SelectedMultiple(), level = me->GetLevel();
    // Points are level times multiple, and water is ten times that: level 50 at multiple 2 shows
    // 100 points and 1000 water.
    SetText(ID_POINT, IntToText(level * multiple).Get());
    SetText(ID_WATER, IntToText(level * multiple * 10).Get());
}

void CNElixirUseDlg::Confirm() {
    if (m_siElixirUnique <= 0) {
        DeleteDialog();
        return;
    }
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    // An elixir still in force would be replaced, so the player is asked first. This window stays
    // open meanwhile, because yes finds it by its index and calls SendUse on it.
    if (c && me && me->clState.uiElixir) {
        if (auto* prompt = DialogHost().OpenDialogAs<CNYesOrNoDlg>(CNYesOrNoDlg::kIndex)) prompt->OpenElixirReplace();
        return;
    }
    SendUse();
}

// Called directly by Confirm or from the yes-or-no dialog. It reads inventory, level and multiple
// afresh, so a pause at the question does not leave it working with old slots.
void CNElixirUseDlg::SendUse() {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!c || !person) return;
    SI32 waterPos = -1, waterNum = 0, elixirPos = -1;
    for (SI32 pos = kFirstInventoryPos; pos <= kLastInventoryPos; ++pos) {
        const cltItem& item = person->clCharItem.clItem[pos];
        // Takes the largest single stack, and the first one among equals: 200, 500 and 500 in
        // slots 15, 20 and 30 choose slot 20. Stacks are not added up, so two of 600 do not cover
        // a need of 1000.
        if (item.siUnique == kWaterUnique && (waterPos < 0 || item.siItemNum > waterNum)) {
            waterPos = pos;
            waterNum = item.siItemNum;
        }
        // Without a break the last matching slot wins. The test for a positive number keeps an
        // unset elixir from matching an empty slot.
        if (m_siElixirUnique > 0 && item.siUnique == m_siElixirUnique) elixirPos = pos;
    }
    // A missing elixir ends the attempt without a notice, whereas missing water is reported.
    if (elixirPos < 0) return;
    if (waterPos < 0 || waterNum <= 0) {
        MallNotify(5614, 9750);
        return;
    }
    const SI32 multiple = SelectedMultiple();
    if (multiple < 1 || multiple > 3) return;
    // The formula is the one ShowCost uses for display: level 60 at multiple 3 needs 1800.
    SI32 need = me->GetLevel() * multiple * 10;
    // At multiple 3, level 333 needs 9990 and is left as it is; level 334 would need 10020 and
    // gets kMaxWaterNeed instead.
    if (need >= 9999) need = kMaxWaterNeed;
    if (waterNum < need) {
        MallNotify(5614, 9750);
        return;
    }
    sElixirRequest body;
    body.siElixirUnique = person->clCharItem.clItem[elixirPos].siUnique;
    body.siElixirPos = elixirPos;
    body.siWaterUnique = person->clCharItem.clItem[waterPos].siUnique;
    body.siWaterPos = waterPos;
    body.siWaterNum = need;
    body.clElixir.uiMultiple = static_cast<UI8>(multiple);
    // The status window sends the same message for its points; this form value marks the request
    // as a use.
    body.uiForm = ELIXIR_REQUEST_USE;
    DialogHost().SendRequest<GAMEMSG_REQUEST_ELIXIR_SET>(body);
}

void CNElixirUseDlg::OnEvent(SI32 event, SI32 id) {
    // Id 0 is the window's own close and is treated like the cancel button.
    if (id == 0 || id == ID_CANCEL) DeleteDialog();
    else if (id == ID_MULTIPLE && event == EVENT_COMBOBOX_SELECTION_CHANGED) ShowCost();
    else if (id == ID_OK) Confirm();
}

// ---- the NPC's exchange ----

namespace {

// The equipment types offered, by code, with the text each is shown by.
constexpr struct {
    // Looked up through FindItemTypeFromCode when the combo box is filled, so no type number is
    // fixed here.
    const char* code;
    SI32 text;
} kExchangeTypes[] = {{"SWORD", 2366}, {"AXE", 2370},     {"SPEAR", 2368},  {"BOW", 2372},   {"GUN", 2374},
                      {"STAFF", 2376}, {"HELMET", 1024}, {"ARMOUR", 1026}, {"BELT", 1029}, {"SHOES", 1030}};

}  // namespace

const sMallLayout& CNElixirNPCDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NElixirDlg/NElixirNPCDlg.ddf",
                                    "dialog_elixir_npc",
                                    {{"statictext", "statictext_portrait_image", ID_PORTRAIT},
                                     {"statictext", "statictext_item_type", ID_TYPE_CAPTION},
                                     {"statictext", "statictext_my_inventory", ID_INVENTORY_CAPTION},
                                     {"statictext", "statictext_change_item", ID_CHANGE_CAPTION},
                                     {"combobox", "combobox_item_type", ID_TYPE},
                                     {"listbox", "listbox_item_kind", ID_LIST},
                                     {"listview", "listview_my_inventory", ID_INVENTORY},
                                     {"listview", "listview_listbox_select_item", ID_PICTURE},
                                     {"button", "button_item_change", ID_EXCHANGE},
                                     {"button", "button_close", ID_CLOSE},
                                     {"editbox", "editbox_change_item_name", ID_ITEM_NAME},
                                     {"editbox", "editbox_explian", ID_EXPLAIN}}};
    return layout;
}

void CNElixirNPCDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    // Controls are filled before the window is shown at the end, so the player does not see it
    // empty.
    InitControls();

    // a going quest that sends the player to this NPC is told he came
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    const SI32 npc = c ? c->GetUniqueFromHash("KIND_ELIXIRNPC") : 0;
    SI16 type = 0, unique = 0, para1 = 0, para2 = 0;
    // The order of the tests matters: IsQuestGoing writes type, unique and both parameters, so
    // para1 may be compared with the NPC only after it has succeeded. Without client logic quests
    // is null, and the default NPC number 0 is never compared.
    if (person && quests && person->clQuestInfo.IsQuestGoing(*quests, kVisitQuest, &type, &unique, &para1, &para2) &&
        para1 == npc)
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(sMsgQuestProgress{type, unique, static_cast<SI16>(kVisitQuest), para1, para2});
    m_siX = 450;
    m_siY = 300;
    Show(true);
}

void CNElixirNPCDlg::InitControls() {
    SetKindPortrait(ID_PORTRAIT, "KIND_ELIXIRNPC");
    SetText(ID_EXPLAIN, GetTxtFromMgr(9760));
    if (CListBox* list = Get<CListBox>(ID_LIST)) {
        list->SetColumn(0, 120, GetTxtFromMgr(8120));
        list->SetColumn(1, 100, GetTxtFromMgr(9761));
    }
    const cltItemManager* items = MainManager<cltItemManager>();
    if (auto* combo = Get<CComboBox>(ID_TYPE)) {
        // each row keeps its type, so the choice never rests on the shown text
        for (const auto& t : kExchangeTypes) {
            sComboBoxItem row{};
            // Without an item manager the row stores -1, which SelectType turns away.
            row.Set(items ? items->FindItemTypeFromCode(t.code) : -1, GetTxtFromMgr(t.text));
            combo->AddItem(&row);
        }
        combo->SetCurSel(0, false);
    }
}

// Asks the server for the rates of the chosen type and at once shows the player's own items of
// that type. The list of rates is filled separately, by SetExchangeList.
void CNElixirNPCDlg::SelectType() {
    const auto* combo = Get<CComboBox>(ID_TYPE);
    if (!combo || combo->m_siSelected < 0) return;
    const SI32 type = combo->GetItemData(combo->m_siSelected);
    if (type < 0) return;
    m_siItemType = type;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ELIXIR_RATELIST>(sElixirRateListRequest{type});
    RefreshInventory();
    // The picture belongs to a row of the previous type's list, so it is taken away along with the
    // choice.
    if (auto* picture = Get<CListView>(ID_PICTURE)) picture->Clear();
}

void CNElixirNPCDlg::RefreshInventory() {
    // Name, slot and the selection lock are reset before the early return, so an old choice does
    // not survive even when the view cannot be rebuilt.
    SetText(ID_ITEM_NAME, "");
    m_bSelectable = true;
    m_siSelectedSlot = 0;
    const cltCharClient* me = Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    cltItemManager* items = MainManager<cltItemManager>();
    auto* view = Get<CListView>(ID_INVENTORY);
    if (!person || !view) return;
    view->Clear();
    view->m_siSavedPos = 0;
    // Without an item manager the loop does not run, and the view is left cleared.
    for (SI32 pos = kFirstInventoryPos; items && pos <= kLastInventoryPos; ++pos) {
        const cltItem& item = person->clCharItem.clItem[pos];
        char name[128] = {};
        SI32 file = 0, frame = 0;
        // Empty slots, unknown items and other types are skipped, and so are items whose name or
        // picture cannot be found, since a cell needs both.
        if (item.siUnique <= 0 || !items->GetItemInfo(item.siUnique) || items->GetItemType(item.siUnique) != m_siItemType ||
            !item.GetFullName(items, name, sizeof name) || !items->GetItemGImgNum(item.siUnique, file, frame))
            continue;
        char explain[512] = {};
        items->GetExplain(&item, explain, 1, false, false, 0, true);
        sListViewItem cell;
        // The cell is given the inventory position, not a running number, so gaps left by skipped
        // items do not shift it: an item in slot 40 carries 40 even as the first cell.
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), static_cast<SI16>(pos),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, 0);
        view->AddItem(&cell);
    }
    view->Refresh();
}

void CNElixirNPCDlg::SetExchangeList(const SI32 (&uniques)[MAX_ELIXIR_NPC_ITEM],
                                     const SI32 (&numbers)[MAX_ELIXIR_NPC_ITEM]) {
    CListBox* list = Get<CListBox>(ID_LIST);
    if (list) list->Clear();
    // The rates are copied even when the list control is missing, because Exchange looks items up
    // in these arrays and not in the list.
    std::copy(std::begin(uniques), std::end(uniques), m_siUnique);
    std::copy(std::begin(numbers), std::end(numbers), m_siNumber);
    if (!list) return;
    const cltItemManager* items = MainManager<cltItemManager>();
    // The first number that is not positive ends the list: 501, 502, 0 gives two rows, whatever
    // follows the 0.
    for (SI32 i = 0; i < MAX_ELIXIR_NPC_ITEM && m_siUnique[i] > 0; ++i) {
        const char* name = items ? items->GetName(m_siUnique[i]) : nullptr;
        sListBoxItem row;
        // The item number is stored behind the name, where ShowListItem reads it back from column
        // 0.
        row.SetTextAndValue(0, name ? name : "", m_siUnique[i]);
        row.SetText(1, IntToText(m_siNumber[i]).Get());
        list->AddItem(&row);
    }
    list->Refresh();
    list->SetSelectIndex(0);
    // Called directly, so the picture for the first row does not depend on a selection event
    // arriving.
    ShowListItem();
}

void CNElixirNPCDlg::ShowListItem() {
    CListBox* list = Get<CListBox>(ID_LIST);
    auto* picture = Get<CListView>(ID_PICTURE);
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!list || !picture || !items) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    if (row < 0) return;
    const SI32 unique = list->GetItemData(row, 0);
    const char* name = items->GetName(unique);
    SI32 file = 0, frame = 0;
    // Every lookup comes before Clear, so if one fails the previous picture stays in place.
    if (!name || !items->GetItemGImgNum(unique, file, frame)) return;
    picture->Clear();
    sListViewItem cell;
    cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, 1, name, nullptr, 0, 0);
    picture->AddItem(&cell);
    picture->Refresh();
}

// Only checks and asks; the request itself is sent from RetMsgBox. Slot 0 stands for no selection,
// and an item that is not among the offered rates ends the call without a message.
void CNElixirNPCDlg::Exchange() {
    const cltCharClient* me = Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || m_siSelectedSlot < 1 || m_siSelectedSlot >= MAX_ITEM_PER_PERSON) return;
    const SI32 unique = person->clCharItem.clItem[m_siSelectedSlot].siUnique;
    if (unique <= 0) return;
    for (SI32 i = 0; i < MAX_ELIXIR_NPC_ITEM; ++i) {
        // The first entry with the item's number decides, since both outcomes below return.
        if (m_siUnique[i] != unique) continue;
        if (m_siNumber[i] > 0) {
            Text128 text;
            text.Copy(GetTxtFromMgr(9763));
            text.Replace("#itemnum#", IntToText(m_siNumber[i]).Get());
            Ask(GetTxtFromMgr(5614), text.Get(), kAskYesNo, 0);
            // Locks the inventory while the question is open, so a click there cannot change the
            // slot the answer will act on. RetMsgBox unlocks it.
            m_bSelectable = false;
        } else {
            // An entry whose number is zero or less is explained in the text box and no question
            // follows.
            SetText(ID_EXPLAIN, GetTxtFromMgr(9762));
        }
        return;
    }
}

void CNElixirNPCDlg::OnEvent(SI32 event, SI32 id) {
    // The standard text is put back first, so a message Exchange writes further down stays until
    // the next event and then disappears.
    SetText(ID_EXPLAIN, GetTxtFromMgr(9760));
    if (id == 0 || id == ID_CLOSE) {
        DeleteDialog();
    } else if (id == ID_TYPE && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        SelectType();
    } else if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        ShowListItem();
    } else if (id == ID_INVENTORY && m_bSelectable) {
        const auto* view = Get<CListView>(ID_INVENTORY);
        // Without the view the slot becomes 0, which Exchange rejects as no selection.
        m_siSelectedSlot = view ? view->GetSelectedIndex() : 0;
        const sListViewItem* cell = view && m_siSelectedSlot >= 1 ? view->GetItem(static_cast<SI16>(m_siSelectedSlot)) : nullptr;
        if (cell) SetText(ID_ITEM_NAME, cell->szName);
    } else if (id == ID_EXCHANGE) {
        Exchange();
    }
}

void CNElixirNPCDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != 0) return;
    const cltCharClient* me = Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (ok && person && m_siSelectedSlot >= 1 && m_siSelectedSlot < MAX_ITEM_PER_PERSON) {
        // The item is read from the slot again, not remembered from the question, so the request
        // names what lies there now; an emptied slot sends nothing.
        const SI32 unique = person->clCharItem.clItem[m_siSelectedSlot].siUnique;
        if (unique > 0) {
            if (ClientLogic())
                DialogHost().SendRequest<GAMEMSG_REQUEST_ELIXIR_EXCHANGE>(sElixirExchangeRequest{unique, m_siSelectedSlot});
            // After a confirmed exchange the player has to choose again before the button does
            // anything. After a refusal the slot is kept, so he can press it once more.
            m_siSelectedSlot = 0;
        }
    }
    // Reached on yes and no alike, since otherwise the inventory would stay locked after a
    // refusal.
    m_bSelectable = true;
}
