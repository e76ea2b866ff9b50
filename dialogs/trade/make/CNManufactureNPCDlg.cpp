/*
 * Builds two NPC windows from layout entries and turns their button clicks into requests. In the
 * manufacture window FillWeaponList offers the weapons, Register stores the chosen unique in
 * m_siRegistered and asks for its price, and RequestStart sends that stored unique;
 * CancelRegistration takes the step back. In the beginner window the radio buttons set
 * m_siSelected, and Receive sends it and closes the window. The methods find their controls by id,
 * so Create has to run before the others.
 */
#include "dialogs/trade/make/CNManufactureNPCDlg.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1400ItemPriceAsk.h"
#include "common/protocol/Msg5200ManufactureNPC.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

// With 64 slots from 15 on, the scan for materials covers clItem 15 to 78.
constexpr SI32 kInventoryFirst = 15;
constexpr SI32 kInventorySlots = 64;
// A weapon type outside the run from sword to staff, so FillWeaponList tests for it separately.
constexpr SI32 kExtraWeaponType = 39;
constexpr UI32 kNameFormat = 4;

// Gives null when the logic, the manager or the character is absent, so callers test one pointer.
cltCharClient* PlayerOf(cltCommonLogic* c) {
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The image control at the item's sprite file and frame.
bool PointAtItemImage(CControllerObj* control, const cltItemManager* items, SI32 unique) {
    // The sprite name counts from file 154: file 160 becomes GImg/ItemImg06.spr. On failure the
    // control is not touched and keeps its former picture, so a caller that reuses one control has
    // to hide it on false.
    SI32 file = -1, frame = -1;
    if (!control || !items || unique <= 0 || !items->GetItemGImgNum(unique, file, frame)) return false;
    char name[64];
    std::snprintf(name, sizeof name, "GImg/ItemImg%02d.spr", static_cast<int>(file - 154));
    SetControlFileName(control, name);
    control->m_siImageFrame = static_cast<SI16>(frame);
    return true;
}

}  // namespace

// ---- the manufacture NPC ----

CNManufactureNPCDlg::CNManufactureNPCDlg() : CNControlTableDlg(kFirstId, kLastId) {}

CNManufactureNPCDlg::~CNManufactureNPCDlg() = default;

void CNManufactureNPCDlg::Create() {
    // A repeated call keeps the controls already built. The flag is set at the very end, after the
    // weapon list is filled.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kIndex, 300, 360);
    auto make = [&](CControllerObj* control, SI16 id, const char* name) { Make(factory, control, id, name); };
    make(new CStaticText(this), ID_PORTRAIT, "statictext_npcimage");
    make(new CEditBox(this), ID_EXPLAIN, "editbox_explain");
    make(new CImageStatic(this), ID_ITEM_BACK, "imagestatic_item_back");
    make(new CImageStatic(this), ID_ITEM_IMAGE, "imagestatic_item");
    make(new CStaticText(this), ID_ITEM_NAME, "statictext_itemname");
    make(new CStaticText(this), ID_LABEL1, "statictext_NONAME1");
    make(new CStaticText(this), ID_LABEL2, "statictext_NONAME2");
    make(new CStaticText(this), ID_LABEL3, "statictext_NONAME3");
    make(new CStaticText(this), ID_LABEL4, "statictext_NONAME4");
    make(new CEditBox(this), ID_FEE, "editbox_regist_pay");
    make(new CButton(this), ID_CANCEL_REGISTER, "button_regist_cancel");
    make(new COutLine(this), ID_OUTLINE, "outline_NONAME1");
    make(new CComboBox(this), ID_WEAPONS, "combobox_itemname");
    make(new CButton(this), ID_REGISTER, "button_regist");
    make(new CButton(this), ID_START, "button_request_start");
    make(new CButton(this), ID_CANCEL_REQUEST, "button_request_cancel");
    make(new CButton(this), ID_CLOSE, "button_close");

    cltCommonLogic* c = ClientLogic();
    // Without client logic or an icon the portrait stays as the layout built it.
    if (CControllerObj* portrait = GetControl(ID_PORTRAIT); portrait && c) {
        char file[260] = {};
        SI32 frame = 0;
        if (GetPortraitIcon(c->GetUniqueFromHash("KIND_GUYAJA"), file, sizeof file, &frame)) {
            SetControlFileName(portrait, file);
            portrait->m_siImageFrame = static_cast<SI16>(frame);
        }
    }
    const cltCharClient* me = PlayerOf(c);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The limit is inclusive: level 30 may use the window, level 31 may not. Without a person
    // record the player does not count as too high, but FillWeaponList then lists nothing.
    const bool tooHigh = person && person->clIP.GetLevel() > kMaxLevel;
    SetExplain(GetTxtFromMgr(tooHigh ? 6855 : 6854));
    // The window still opens for a player above the limit, with the other explanation. As Register
    // is what enables Start, shutting off registration shuts off the whole order.
    if (tooHigh)
        for (SI16 id : {ID_CANCEL_REGISTER, ID_REGISTER, ID_WEAPONS}) GetControl(id)->Enable(false);
    // Start waits for a registration: Register enables it and CancelRegistration disables it
    // again.
    GetControl(ID_START)->Enable(false);
    GetControl(ID_CANCEL_REQUEST)->Enable(false);
    FillWeaponList();
    m_bCreated = true;
}

// Offers what the carried materials can make, cut down to weapons within the level limit. The
// combo is emptied first, so each early return leaves an empty list and not rows from an earlier
// state.
void CNManufactureNPCDlg::FillWeaponList() {
    CComboBox* combo = Get<CComboBox>(ID_WEAPONS);
    if (!combo) return;
    combo->Clear();
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = PlayerOf(c);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    if (!person || !items) return;
    cltItem candidates[kInventorySlots] = {};
    // The second condition stops the copy at the end of clItem should the inventory be shorter
    // than 64 slots from 15; the candidates left over keep their initial empty value.
    for (SI32 i = 0; i < kInventorySlots && kInventoryFirst + i < MAX_ITEM_PER_PERSON; ++i)
        candidates[i] = person->clCharItem.clItem[kInventoryFirst + i];
    SI32 count = 0;
    // GetMakeableList hands its result over through this pointer, which frees the array on return.
    // Both the return value and the pointer are tested before pairs is indexed.
    std::unique_ptr<cltItemMaterial[]> pairs;
    if (!items->GetMakeableList(c->pclCharTable, PLAYER_CHAR_ID, &person->clCharItem, &person->clIP.clCommon.clBA,
                                kInventorySlots, candidates, &count, pairs, false) ||
        !pairs)
        return;
    for (SI32 i = 0; i < count; ++i) {
        const SI32 unique = pairs[i].siUnique;
        const SI32 type = items->GetItemType(unique);
        const cltItemInfo* info = items->GetItemInfo(unique);
        const char* name = items->GetName(unique);
        // An item without a record or a name is skipped, since the record is read for the level
        // and the name goes into the row.
        if (!info || !name) continue;
        // weapons only: helmets, armour, belts and shoes share the low type numbers
        if (!((type >= ITEMTYPE_SWORD && type <= ITEMTYPE_STAFF) || type == kExtraWeaponType)) continue;
        // The item's own level has the same inclusive limit as the player's: 30 is listed, 31 is
        // not.
        if (info->sCondition.siLevel > kMaxLevel) continue;
        sComboBoxItem row = {};
        if (!FormatDataText(row.szText, sizeof row.szText, GetTxtFromMgr(2246), {name, pairs[i].siNum})) continue;
        // The row text is for display, with name and count formatted in; Register gets the unique
        // back from siData and never parses the text.
        row.siData = unique;
        // A negative result ends the filling, and the rows added so far stay usable.
        if (combo->AddItem(&row) < 0) break;
    }
    combo->Refresh();
}

// Remembers the selected weapon, asks its price and swaps the two buttons. The name and picture
// are set at once, without waiting for the price.
void CNManufactureNPCDlg::Register() {
    const CComboBox* combo = Get<CComboBox>(ID_WEAPONS);
    // With no row selected this becomes 0, the value RequestStart takes as nothing registered.
    m_siRegistered = combo && combo->m_siSelected >= 0 ? combo->GetItemData(combo->m_siSelected) : 0;
    sItemPriceRequest ask = {};
    ask.siItemUnique = static_cast<SI16>(m_siRegistered);
    ask.siWindowId = kIndex;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMPRICE>(ask);
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const char* name = items && m_siRegistered > 0 ? items->GetName(m_siRegistered) : nullptr;
    if (auto* label = Get<CStaticText>(ID_ITEM_NAME)) label->SetText(name ? name : "", static_cast<SI32>(label->m_uiTextFormat));
    // An unknown or zero unique hides the picture, in step with the empty name above.
    SetItemImage(m_siRegistered);
    // Register stays off while an item is registered, so changing the weapon goes through
    // CancelRegistration.
    GetControl(ID_REGISTER)->Enable(false);
    GetControl(ID_START)->Enable(true);
}

// Undoes Register inside the window alone; no request goes out. The fee is emptied too, because it
// belongs to the item being dropped.
void CNManufactureNPCDlg::CancelRegistration() {
    GetControl(ID_ITEM_IMAGE)->Show(false);
    if (auto* label = Get<CStaticText>(ID_ITEM_NAME)) label->SetText("", static_cast<SI32>(label->m_uiTextFormat));
    Get<CEditBox>(ID_FEE)->SetText("");
    GetControl(ID_REGISTER)->Enable(true);
    GetControl(ID_START)->Enable(false);
    m_siRegistered = 0;
}

void CNManufactureNPCDlg::RequestStart() {
    // Guards against a start with nothing registered, whatever state the button is in.
    if (m_siRegistered == 0) return;
    const SI32 unique = m_siRegistered;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MANUFACTURENPC>(unique);
}

// Shows the control only when a picture was found. PointAtItemImage leaves the old file name on
// failure, so without the hiding the previous item's picture would remain beside the new name.
void CNManufactureNPCDlg::SetItemImage(SI32 unique) {
    CControllerObj* image = GetControl(ID_ITEM_IMAGE);
    if (!image) return;
    cltCommonLogic* c = ClientLogic();
    const bool shown = unique != 0 && PointAtItemImage(image, c ? MainManager<cltItemManager>(c) : nullptr, unique);
    image->Show(shown);
}

void CNManufactureNPCDlg::SetFee(SI64 amount) {
    char text[32] = {};
    // Shows a tenth of the amount in whole numbers: 1234 appears as 123, and amounts from 0 to 9
    // appear as 0.
    std::snprintf(text, sizeof text, "%" PRId64, amount / 10);
    Get<CEditBox>(ID_FEE)->SetText(text);
}

void CNManufactureNPCDlg::SetExplain(const char* text) {
    if (auto* box = Get<CEditBox>(ID_EXPLAIN)) box->SetText(text ? text : "");
}

void CNManufactureNPCDlg::OnEvent(SI32 event, SI32 controlId) {
    // Id 0 and the close button end the window before the event kind is looked at; everything
    // below reacts to clicks only.
    if (controlId == 0 || controlId == ID_CLOSE) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_CANCEL_REGISTER) CancelRegistration();
    else if (controlId == ID_REGISTER) Register();
    else if (controlId == ID_START) RequestStart();
}

// ---- the beginner weapon NPC ----

CNBeginnerWeaponNPCDlg::CNBeginnerWeaponNPCDlg() : CNControlTableDlg(ID_PORTRAIT, ID_RECEIVE) {}

CNBeginnerWeaponNPCDlg::~CNBeginnerWeaponNPCDlg() = default;

void CNBeginnerWeaponNPCDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    BuildFrame(factory, kLayout, kDialogEntry, kIndex, 300, 360);
    auto make = [&](CControllerObj* control, SI16 id, const char* name) { Make(factory, control, id, name); };
    make(new CStaticText(this), ID_PORTRAIT, "statictext_npcimage");
    make(new CEditBox(this), ID_EXPLAIN, "editbox_explain");
    char name[64];
    // Ids count from 0 and layout names from 1: i = 0 makes ids 714 and 720 from imagestatic_item1
    // and radiobutton_itemname1, i = 5 makes 719 and 725 from the names ending in 6.
    for (SI16 i = 0; i < kWeapons; ++i) {
        std::snprintf(name, sizeof name, "imagestatic_item%d", i + 1);
        make(new CImageStatic(this), static_cast<SI16>(ID_FIRST_IMAGE + i), name);
        std::snprintf(name, sizeof name, "radiobutton_itemname%d", i + 1);
        make(new CRadioButton(this), static_cast<SI16>(ID_FIRST_RADIO + i), name);
    }
    make(new CButton(this), ID_RECEIVE, "button_receive");
    // Has to follow the loop, since it fills the image and radio controls made there.
    ShowWeapons();
    m_bCreated = true;
}

void CNBeginnerWeaponNPCDlg::ShowWeapons() {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    for (SI16 i = 0; i < kWeapons; ++i) {
        // The result is not needed: each slot has its own control, so there is no earlier item's
        // picture to hide.
        PointAtItemImage(GetControl(static_cast<SI16>(ID_FIRST_IMAGE + i)), items, kWeaponUnique[i]);
        const char* name = items ? items->GetName(kWeaponUnique[i]) : nullptr;
        if (auto* radio = Get<CStaticText>(static_cast<SI16>(ID_FIRST_RADIO + i)))
            radio->SetText(name ? name : "", static_cast<SI32>(kNameFormat));
    }
}

// Closes the window whether or not a request was sent. A player who touches no radio button
// receives the first weapon, because m_siSelected starts on it.
void CNBeginnerWeaponNPCDlg::Receive() {
    if (m_siSelected > 0) {
        const SI32 unique = m_siSelected;
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_BEGINNERWEAPON>(unique);
    }
    DeleteDialog();
}

void CNBeginnerWeaponNPCDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // The id's distance from the first radio is the weapon's slot: 722 - 720 = 2 picks
    // kWeaponUnique[2], which is 300.
    if (controlId >= ID_FIRST_RADIO && controlId < ID_FIRST_RADIO + kWeapons) {
        const auto* radio = Get<CRadioButton>(static_cast<SI16>(controlId));
        // The checked test keeps a button that reports being switched off from overwriting the
        // choice made by the one switched on.
        if (event == EVENT_RADIOBUTTON_CHANGED && radio && radio->IsChecked())
            m_siSelected = kWeaponUnique[controlId - ID_FIRST_RADIO];
        return;
    }
    if (controlId == ID_RECEIVE && event == EVENT_BUTTON_CLICKED) Receive();
}
