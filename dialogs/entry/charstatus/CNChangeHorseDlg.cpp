/*
 * Lets the player page through horse types and request a change to the one shown. Create fills the
 * price rows' names and passes the current horse's type to SetCurrentKind, which picks the first
 * type to show; Step then moves m_siShownType and Redraw brings portrait and name into line with
 * it. AskChange finds the change item by comparing the shown type's name with the price rows. The
 * chosen type travels through the confirmation box as one byte, and RetMsgBox sends that byte to
 * the server.
 */
#include "dialogs/entry/charstatus/CNChangeHorseDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/KindQueries.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NChangeHorseDlg/DLG_NCharStatus_NChangeHorse.ddf";
constexpr const char* kDialogEntry = "dialog_horsekind";
constexpr SI32 kFormatCentre = 37;
// Serves two purposes: a horse type whose name equals this text is left out of the choice, and a
// type without a portrait entry falls back to this text.
constexpr SI32 kNotOffered = 667;
constexpr SI32 kItemsNeeded = 2;
// The three tables are read in parallel, one index per price row: row 0 joins name text 2806, item
// 5503 and number 300. A new row needs an entry in each of them and a larger kPriceRows, as
// entries left out become 0.
constexpr SI32 kPriceNames[CNChangeHorseDlg::kPriceRows] = {2806, 2805, 2753, 2769, 2781, 2791, 5174, 5394};
constexpr SI32 kPriceItems[CNChangeHorseDlg::kPriceRows] = {5503, 5506, 5510, 5520, 5530, 5540, 5550, 5560};
constexpr SI32 kPriceNumbers[CNChangeHorseDlg::kPriceRows] = {300, 400, 500, 500, 500, 500, 500, 500};

// The kind whose display name stands for a horse type's portrait.
SI32 PortraitTextOfType(SI32 type) {
    switch (type) {
        case 1: return 3365;
        case 2: return 3366;
        case 3: return 3367;
        case 4: return 2753;
        case 5: return 3369;
        case 6: return 3370;
        case 7: return 3371;
        case 8: return 5174;
        case 9: return 5394;
        // Reached by type 0 and by types 10 to 19, which the selection loop can also visit.
        default: return kNotOffered;
    }
}

}  // namespace

// Sets only the fixed part of each row; the names come from the text manager and are filled in by
// Create.
CNChangeHorseDlg::CNChangeHorseDlg() {
    for (SI32 i = 0; i < kPriceRows; ++i) {
        m_clPrice[i].siItem = kPriceItems[i];
        m_clPrice[i].siNumber = kPriceNumbers[i];
    }
}

CNChangeHorseDlg::~CNChangeHorseDlg() = default;

void CNChangeHorseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNChangeHorseDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNChangeHorseDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    // the horse kind change shares the kind change's dialog id
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, DLG_CHANGECHAR, &Callback, 240, 220);
    // Only the first id goes in, yet OnEvent also switches on ID_RIGHT, ID_CHANGE and ID_CANCEL,
    // so the helper's numbering and the enum must agree.
    m_clPick.Create(this, factory, ID_LEFT);
    for (SI32 i = 0; i < kPriceRows; ++i)
        CopyStringN(m_clPrice[i].szName, GetTxtFromMgr(kPriceNames[i]), sizeof m_clPrice[i].szName);
    SetTitle(GetTxtFromMgr(3717), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_clPick.pChange->SetText(GetTxtFromMgr(3718), kFormatCentre);
    m_clPick.pCancel->SetText(GetTxtFromMgr(3902), kFormatCentre);
    // Reset here because SetCurrentKind writes it only when it meets a selectable type; a value
    // from an earlier opening would otherwise remain.
    m_siHighest = 0;
    // the present horse's type, which nothing else of the family gives
    const cltPersonInfo* me = charstatus::OwnPerson();
    const cltHorse* horse = me ? me->clHorseInfo.GetCurrentHorse() : nullptr;
    // Without a person or a current horse the present type counts as 0, so type 0 is then the one
    // kept out of the choice.
    SetCurrentKind(horse ? horse->siHorseType : 0);
}

bool CNChangeHorseDlg::IsSelectable(SI32 type) const {
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    if (type == m_siPresentType || !horses || !horses->GetHorseTypeInfo(type)) return false;
    const char* name = horses->GetHorseTypeName(type);
    return name && std::strcmp(name, GetTxtFromMgr(kNotOffered)) != 0;
}

// One upward pass leaves the lowest selectable type in m_siShownType and the highest in
// m_siHighest. With present type 1 and types 2, 3 and 5 selectable, it shows 2 and records 5. If
// nothing is selectable, both keep their values.
void CNChangeHorseDlg::SetCurrentKind(SI32 type) {
    m_siPresentType = type;
    bool first = true;
    for (SI32 t = 0; t <= kLastType; ++t) {
        if (!IsSelectable(t)) continue;
        if (first) m_siShownType = t;
        first = false;
        m_siHighest = t;
    }
    Redraw();
}

// Finds the portrait by a detour: type to text number, that text to a kind by name, and the kind
// to an icon file and frame. Type 4, for example, looks up the kind named by text 2753. A shown
// type without a record leaves the controls as they are.
void CNChangeHorseDlg::Redraw() {
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    if (!horses || !horses->GetHorseTypeInfo(m_siShownType)) return;
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    const SI32 kind = kinds ? kinds->FindKindFromName(GetTxtFromMgr(PortraitTextOfType(m_siShownType))) : 0;
    char path[256] = {};
    SI32 frame = 0;
    GetPortraitIcon(kind, path, sizeof path, &frame);
    SetControlFileName(m_clPick.pPortrait.get(), path);
    if (m_clPick.pPortrait) m_clPick.pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    const char* name = horses->GetHorseTypeName(m_siShownType);
    if (m_clPick.pName) m_clPick.pName->SetText(name ? name : "", kFormatCentre);
}

// Moves to the nearest selectable type in the given direction, skipping the gaps: from 5 with
// direction -1 and 4 not selectable, it lands on 3. There is no wrap-around; if the search runs
// out of range, the shown type stays and nothing is redrawn. The direction must not be 0, or the
// loop could not advance.
void CNChangeHorseDlg::Step(SI32 direction) {
    if (direction < 0 ? m_siShownType < 2 : m_siShownType >= kLastType) return;
    for (SI32 t = m_siShownType + direction; t >= 1 && t <= kLastType; t += direction) {
        if (!IsSelectable(t)) continue;
        m_siShownType = t;
        Redraw();
        return;
    }
}

void CNChangeHorseDlg::AskChange() {
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    if (m_siShownType == m_siPresentType || !horses || !horses->GetHorseTypeInfo(m_siShownType)) return;
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (!me) return;
    const char* typeName = horses->GetHorseTypeName(m_siShownType);
    SI32 item = 0, number = 0;
    // The minimum keeps the index inside the table: a highest type of 12 still gives 8 rows.
    const SI32 rows = std::min(m_siHighest, kPriceRows);
    for (SI32 i = 0; i < rows && typeName; ++i) {
        if (std::strcmp(m_clPrice[i].szName, typeName) != 0) continue;
        item = m_clPrice[i].siItem;
        number = m_clPrice[i].siNumber;
        break;
    }
    // Item 0 means that no price row bears the type's name; that case falls through to the notice
    // below, as too few items do. The count is tested against kItemsNeeded, while the row's number
    // only goes into the question's text.
    if (item > 0 && me->clCharItem.GetItemNum(item) >= kItemsNeeded) {
        char text[512] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(666), {typeName ? typeName : "", number});
        // One byte is enough, since the types end at kLastType, 19.
        const UI8 type = static_cast<UI8>(m_siShownType);
        charstatus::Confirm(this, 663, text, 1, 0, &type, sizeof type);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const char* itemName = items && item > 0 ? items->GetName(item) : nullptr;
    char text[512] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(2834), "item1", itemName ? itemName : "", "num",
                     std::to_string(kItemsNeeded).c_str(), "item2", itemName ? itemName : "");
    charstatus::NoticeText(663, text);
}

// Takes the type from the box's data and not from m_siShownType, so the request matches what the
// question named even if another type has come into view since.
void CNChangeHorseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || msgNumber != 0 || !data || dataLength <= 0) return;
    const UI8 type = data[0];
    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGE_HORSEKIND>(type);
    DeleteDialog();
}

void CNChangeHorseDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Id 0 closes on any event and is remembered in m_siClosed; the buttons below act on event 0
    // only.
    if (controlId == 0) {
        m_siClosed = 1;
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    switch (controlId) {
        case ID_LEFT: Step(-1); break;
        case ID_RIGHT: Step(1); break;
        case ID_CHANGE: AskChange(); break;
        case ID_CANCEL: DeleteDialog(); break;
        default: break;
    }
}
