/*
 * Turns a dragged hat or dress into a change request in three steps that share the stored slot,
 * unique and bonus. OnDrop fills these from the item, an ability button opens a confirmation box
 * through AskChange, and RetMsgBox checks the stored bonus again before it sends the request. The
 * button's message number links the steps: it goes out with the box, comes back with the answer
 * and is mapped there to the server's code. The dialog closes itself after sending, and also when
 * there is no bonus to change.
 */
#include "dialogs/quest/boxes/CNChangeDlg.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/records/ItemTypeNumbers.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NChange/DLG_NChange.ddf";
constexpr char kEntry[] = "dialog_Change";
constexpr SI32 kFirstBonusByte = 29;

// The bonus bytes in the order a drop tests them, with the text that shows each.
struct sBonusByte {
    SI32 byte;
    SI32 text;
};
constexpr sBonusByte kBonusOrder[] = {{29, 3565}, {31, 3567}, {34, 6065}, {33, 6108}, {30, 3566}, {32, 6064}};

void Notice(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

bool IsRare(SI32 unique) { return MainService<cltGachaQueries>().IsRareItem(unique); }

}  // namespace

CNChangeDlg::CNChangeDlg() = default;
CNChangeDlg::~CNChangeDlg() { m_clControls.Clear(); }

void CNChangeDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    static const std::vector<sControlRow> rows{
        {"statictext", "statictext_expalain_back", 364}, {"statictext", "statictext_explain_front", ID_EXPLAIN},
        {"statictext", "statictext_item", 366},          {"statictext", "statictext_statusnow", 367},
        {"listview", "listview_itemslot", ID_ITEM},      {"statictext", "statictext_statusexplain", ID_STATUS},
        {"statictext", "statictext_NONAME1", 370},       {"button", "button_str", ID_STR},
        {"button", "button_dex", ID_DEX},                {"button", "button_agi", ID_AGI},
        {"button", "button_int", ID_INT},                {"button", "button_vit", ID_VIT},
        {"button", "button_luck", ID_LUCK},              {"button", "button_close", ID_CLOSE},
        {"outline", "outline_NONAME1", 378},             {"outline", "outline_NONAME2", 379},
        {"outline", "outline_NONAME3", 380},
    };
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNChangeDlg>, 200,
                                   120, 300, 300);
    m_clControls.Build(this, factory, rows);
    if (CStaticText* explain = Control<CStaticText>(ID_EXPLAIN)) explain->SetText(GetTxtFromMgr(8421), TEXTFORMAT_KEEP);
    // only the luck bonus is offered
    for (SI16 id = ID_STR; id <= ID_VIT; ++id)
        if (CButton* button = Control<CButton>(id)) button->Enable(false);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
}

bool CNChangeDlg::OnDrop(sDragItem* drag) {
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM) return false;
    // every drop starts afresh: a bonus of an earlier item never refuses a later one
    m_uiShown = 0;
    m_uiBonus = {};
    m_siSlot = drag->siSourceSlot;
    m_siUnique = drag->clItem.siUnique;
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const SI32 type = items ? drag->clItem.GetType(items) : 0;
    // False is returned only for a drag that is not an item. An item of another type, or one
    // dropped on another control, is taken with true but leaves the bonus at 0, so nothing can be
    // sent for it. Without a client the type stays 0 and the drop ends here too.
    if ((type != ITEMTYPE_HAT && type != ITEMTYPE_DRESS) || drag->siTargetControlId != ID_ITEM) return true;
    if (!IsRare(m_siUnique)) {
        Notice(836, 8433);
        return true;
    }
    questdialogs::ShowItemCell(Control<CListView>(ID_ITEM), drag->clItem, drag->clItem.siItemNum);
    for (const sBonusByte& b : kBonusOrder) {
        // GetTypeByte is asked with numbers from 1 while the item bytes start at 29, so byte 29 is
        // read with 1 and byte 34 with 6. The index into m_uiBonus is one less, 0 to 5.
        const UI8 value = drag->clItem.GetTypeByte(b.byte - kFirstBonusByte + 1);
        if (value == 0) continue;
        m_uiShown = value;
        m_uiBonus[b.byte - kFirstBonusByte] = value;
        char text[256] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(b.text), {SI32(value)})) text[0] = '\0';
        if (CStaticText* status = Control<CStaticText>(ID_STATUS)) status->SetText(text, TEXTFORMAT_KEEP);
        // The first non-zero byte in the order of kBonusOrder wins, so a drop sets at most one
        // entry of m_uiBonus, and m_uiShown holds the same value.
        break;
    }
    return true;
}

SI16 CNChangeDlg::MessageOf(SI32 controlId) {
    switch (controlId) {
        case ID_STR: return 1;
        case ID_DEX: return 2;
        case ID_AGI: return 6;
        case ID_INT: return 3;
        case ID_VIT: return 5;
        case ID_LUCK: return 4;
        default: return 0;
    }
}

UI8 CNChangeDlg::CodeOf(SI16 msgNumber) {
    // The luck button, control 376, has message 4 and so takes kCodes[3], which is 3. The 0 for a
    // number outside 1 to 6 makes RetMsgBox ignore the answer.
    constexpr UI8 kCodes[] = {5, 2, 4, 3, 6, 2};
    return msgNumber >= 1 && msgNumber <= 6 ? kCodes[msgNumber - 1] : 0;
}

void CNChangeDlg::AskChange(SI16 msgNumber) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    // Zero means that no item was dropped yet or that the last drop gave no bonus.
    if (m_uiShown == 0) {
        Notice(836, 8434);
        DeleteDialog();
        return;
    }
    sMsgBox box{};
    // The message number travels with the box and is handed back to RetMsgBox, which learns from
    // it alone which ability was asked for.
    box.Set(this, GetTxtFromMgr(578), GetTxtFromMgr(8425), 1, msgNumber);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNChangeDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || CodeOf(msgNumber) == 0 || m_uiShown == 0) return;
    if (!IsRare(m_siUnique)) return Notice(836, 8433);
    // only the open bonus (byte 33) may be changed
    for (SI32 byte : {29, 30, 31, 32, 34})
        if (m_uiBonus[byte - kFirstBonusByte] != 0) {
            Notice(836, 8428);
            DeleteDialog();
            return;
        }
    sAvatarOptionMsg body{};
    body.siSlot = m_siSlot;
    body.uiValue = m_uiShown;
    body.uiKind = CodeOf(msgNumber);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SETAVATAROPTION>(body);
    DeleteDialog();
}

void CNChangeDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || controlId == ID_CLOSE) {
        // Control 0 closes the dialog on whatever event it brings, the close button only on a
        // click.
        if (controlId == 0 || event == EVENT_BUTTON_CLICKED) DeleteDialog();
        return;
    }
    if (const SI16 msgNumber = MessageOf(controlId)) AskChange(msgNumber);
}
