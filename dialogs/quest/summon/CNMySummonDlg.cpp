/*
 * Shows the player's active summons as slots beside a list of storage places, and sends requests
 * to move a summon between the two. Create builds the controls and fills both views from the
 * person's summon record; OnEvent then records the chosen row or slot, and PutIn or TakeOut turns
 * that choice into a request. Neither of them changes the summon record, so both views keep their
 * content until RefreshSlots and RefreshList run again. Sending a request clears the choice.
 */
#include "dialogs/quest/summon/CNMySummonDlg.h"

#include <cstring>
#include <optional>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/DateMoney.h"
#include "common/records/KindQueries.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NMySummonDlg/DLG_NMySummon.ddf";
constexpr char kEntry[] = "dialog_MySummonDlg";
constexpr SI32 kStorageService = 4;  // the bought service of storage places 4 to 7
constexpr UI32 kActiveColour = InterfaceRGB(0, 0, 255);
constexpr SI16 kFrameChosen = 0;
constexpr SI16 kFrameNotChosen = 1;

// Slot buttons, faces and outlines are reached as the group's first id plus the slot number, so
// the three ids of each group must stay consecutive and agree with the header's enum.
constexpr sControlRow kControlRows[CNMySummonDlg::kControls] = {
    {"listbox", "listbox_mysummonlist", CNMySummonDlg::ID_LIST},
    {"button", "button_input", CNMySummonDlg::ID_INPUT},
    {"button", "button_output", CNMySummonDlg::ID_OUTPUT},
    {"button", "button_slot1", 484},
    {"button", "button_slot2", 485},
    {"button", "button_slot3", 486},
    {"imagestatic", "imagestatic_slot1", 487},
    {"imagestatic", "imagestatic_slot2", 488},
    {"imagestatic", "imagestatic_slot3", 489},
    {"outline", "outline_slot1", 490},
    {"outline", "outline_slot2", 491},
    {"outline", "outline_slot3", 492},
    {"statictext", "statictext_NONAME1", 493},
    {"statictext", "statictext_NONAME2", 494},
    {"outline", "outline_NONAME1", 496},
    {"outline", "outline_NONAME2", 497},
};

cltSummonInfo* Summons() {
    cltPersonInfo* person = questdialogs::Person(ClientLogic());
    return person ? &person->clSummonInfo : nullptr;
}

// No value means there is no person; RefreshList then shows no rows and TakeOut does nothing.
std::optional<cltPremiumPair> StoragePremium() {
    cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!person) return std::nullopt;
    return person->clBI.GetService(kStorageService);
}

// The premium's last day as a day count of the game calendar, as 6820 carries it.
SI32 PremiumDay(const cltPremiumPair& premium) { return static_cast<SI32>(premium.clEndDate.GetWord()); }

}  // namespace

CNMySummonDlg::CNMySummonDlg() = default;
// Defined here because the header only forward-declares CControllerObj, and the unique_ptr array
// needs the complete type to delete its controls.
CNMySummonDlg::~CNMySummonDlg() = default;

CControllerObj* CNMySummonDlg::GetControl(SI16 id) const {
    for (const auto& control : m_pControls)
        if (control && control->m_siId == id) return control.get();
    return nullptr;
}
// Null when no control has the id, and also when the control found is not a list box. Callers use
// the result unchecked, so they depend on Create having made the ID_LIST row.
CListBox* CNMySummonDlg::GetList() const { return dynamic_cast<CListBox*>(GetControl(ID_LIST)); }

// The kind is validated before either lookup, then the country switch decides which of the two
// answers. Callers here only test the result for null.
const cltKindInfo* CNMySummonDlg::KindRecord(SI32 kind) const {
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    if (!kinds || !kinds->IsValidKind(kind)) return nullptr;
    return client->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}

void CNMySummonDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNMySummonDlg>,
                                   150, 100, 420, 360);
    SI16 y = 24;
    // Each control is handed a y 20 below the one before: the first gets 24, the sixteenth 24 + 15
    // * 20 = 324.
    for (SI32 i = 0; i < kControls; ++i, y = static_cast<SI16>(y + 20))
        m_pControls[i] = questdialogs::MakeControl(this, factory, kControlRows[i], y);
    for (SI16 slot = 0; slot < MAX_SUMMON_OWN; ++slot) GetControl(static_cast<SI16>(ID_FACE1 + slot))->Show(false);
    CListBox* list = GetList();
    list->SetColumn(0, 25, GetTxtFromMgr(8759));
    list->SetColumn(1, 120, GetTxtFromMgr(8760));
    list->SetColumn(2, 90, GetTxtFromMgr(8761));
    list->SetColumn(3, 30, GetTxtFromMgr(8762));
    // The first four columns take 25 + 120 + 90 + 30 = 265, and the last one gets what is left: a
    // list 400 wide leaves it 135.
    list->SetColumn(4, static_cast<SI16>(list->m_siWidth - 265), GetTxtFromMgr(8763));
    RefreshList();
    RefreshSlots();
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    // No slot has the number -1, so this puts all three outlines on the not-chosen frame.
    SelectSlot(-1);
}

void CNMySummonDlg::RefreshSlots() {
    const cltSummonInfo* summons = Summons();
    for (SI16 slot = 0; slot < MAX_SUMMON_OWN; ++slot) {
        CControllerObj* face = GetControl(static_cast<SI16>(ID_FACE1 + slot));
        if (!face) continue;
        // Hidden first, so that a slot which fails a check below does not keep the face of the
        // summon it held before.
        face->Show(false);
        const sSummon* summon = summons ? summons->GetSummon(slot) : nullptr;
        char file[256] = {};
        SI32 frame = 0;
        if (!summon || !KindRecord(summon->siKind) || !GetPortraitIcon(summon->siKind, file, sizeof file, &frame)) continue;
        SetControlFileName(face, file);
        face->m_siImageFrame = static_cast<SI16>(frame * 2);
        face->Show(true);
    }
}

void CNMySummonDlg::RefreshList() {
    CListBox* list = GetList();
    cltSummonInfo* summons = Summons();
    const std::optional<cltPremiumPair> premium = StoragePremium();
    const cltKindInfoSet* kinds = ClientLogic() ? MainManager<cltKindInfoSet>(ClientLogic()) : nullptr;
    list->Clear();
    // The list is already cleared at this point, so missing data leaves it empty instead of
    // showing old rows.
    if (!summons || !premium || !kinds) {
        list->Refresh();
        return;
    }
    for (SI16 place = 0; place < MAX_SUMMON_STORED; ++place) {
        const sStoredSummon* stored = summons->GetStored(place);
        sListBoxItem row;
        row.SetTextAndValue(0, "", place);  // the place itself: places without a record have no row
        // A place whose kind is not valid still gets a row, with only the last column filled. A
        // valid kind without a record skips the place altogether, so row numbers and place numbers
        // can drift apart.
        if (kinds->IsValidKind(stored->siKind)) {
            if (!KindRecord(stored->siKind)) continue;
            bool active = false;
            // A stored summon counts as active when one of the player's slots holds the same
            // summon id; its row is then written in the active colour.
            for (SI32 slot = 0; slot < MAX_SUMMON_OWN; ++slot)
                active = active || summons->GetSummon(slot)->siSummonID == stored->siSummonID;
            // The length is bounded by the field, since a name that fills szName completely has no
            // terminator.
            const std::string name(stored->szName, strnlen(stored->szName, sizeof stored->szName));
            row.SetText(0, std::to_string(place + 1).c_str());
            row.SetText(1, kinds->GetName(stored->siKind));
            row.SetText(2, name.c_str());
            row.SetText(3, std::to_string(stored->siLevel).c_str());
            for (SI16 c = 0; c < 4; ++c) row.clrText[c] = active ? kActiveColour : 0;
        }
        const SI32 day = PremiumDay(*premium);
        if (place < kFreePlaces) {
            row.SetText(4, GetTxtFromMgr(8774));
        } else if (day > 0) {
            cltDate date;
            // The calendar has years of 360 days and months of 30, with month and day counted from
            // 1. Day 400 gives 400 / 360 = 1, then 40 / 30 + 1 = 2 and 40 % 30 + 1 = 11: year 1,
            // month 2, day 11.
            date.Set(day / 360, day % 360 / 30 + 1, day % 360 % 30 + 1, 0, 0);
            char text[128] = {};
            date.GetDateText(text, sizeof text);
            row.SetText(4, text);
        } else {
            row.SetText(4, GetTxtFromMgr(8775));
        }
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNMySummonDlg::SelectSlot(SI16 slot) {
    m_siSelectedSlot = slot;
    for (SI16 i = 0; i < MAX_SUMMON_OWN; ++i)
        if (CControllerObj* outline = GetControl(static_cast<SI16>(ID_OUTLINE1 + i)))
            outline->m_siImageFrame = i == slot ? kFrameChosen : kFrameNotChosen;
}

// Forgetting the row makes another click on the output button stop in TakeOut until a row is
// chosen again.
void CNMySummonDlg::Sent() {
    m_siSelectedRow = -1;
    SelectSlot(-1);
}

void CNMySummonDlg::PutIn() {
    cltCommonLogic* client = ClientLogic();
    const cltSummonInfo* summons = Summons();
    const sSummon* summon = summons ? summons->GetSummon(m_siSelectedSlot) : nullptr;
    if (!client || !summon || !KindRecord(summon->siKind)) return;
    sMsgSummonSlotIn body{};
    body.uiSlot = static_cast<UI8>(m_siSelectedSlot);
    body.siSummonID = summon->siSummonID;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONSLOTIN>(body);
    Sent();
}

void CNMySummonDlg::TakeOut() {
    cltCommonLogic* client = ClientLogic();
    cltSummonInfo* summons = Summons();
    const std::optional<cltPremiumPair> premium = StoragePremium();
    CListBox* list = GetList();
    // The row was remembered at an earlier event, and the list may have been refilled with fewer
    // rows since, so it is checked against the present count.
    if (!client || !summons || !premium || m_siSelectedRow < 0 || m_siSelectedRow >= list->GetRowCount()) return;
    // The place comes from the value RefreshList stored in column 0, not from the row number. If
    // place 1 was skipped, row 1 holds place 2.
    const SI32 place = list->GetItemData(m_siSelectedRow, 0);
    const sStoredSummon* stored = summons->GetStored(place);
    if (!stored) return;
    // Only places from index 3 up depend on the premium, and a non-zero uiUse passes without a
    // look at the date. Otherwise the last day itself still counts: with premium day 400, today
    // 400 passes and today 401 brings the notice.
    if (place >= kFreePlaces && premium->uiUse == 0) {
        cltDate today;
        today.MakeFromWord(client->uiGameDate);
        if (PremiumDay(*premium) < today.GetDateVary()) {
            DialogHost().ShowNotifyText(449, GetTxtFromMgr(8773));
            return;
        }
    }
    // A chosen slot is used as it is. With none chosen, FindEmpty supplies one, and when it finds
    // none nothing is sent.
    SI32 slot = m_siSelectedSlot;
    if ((slot < 0 || slot >= MAX_SUMMON_OWN) && !summons->FindEmpty(&slot)) return;
    // Rows of empty places can be selected too; this is where they are turned away.
    if (!KindRecord(stored->siKind)) return;
    sMsgSummonSlotOut body{};
    body.siSummonID = stored->siSummonID;
    body.uiSlot = static_cast<UI8>(slot);
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONSLOTOUT>(body);
    Sent();
}

void CNMySummonDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        // The dialog deletes itself here, so nothing after this call may touch a member.
        DeleteDialog();
        return;
    }
    if (controlId == ID_LIST) {
        if (event == EVENT_LISTBOX_SELECTION) m_siSelectedRow = GetList()->m_siSelectedRow;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // The slot number is the distance from the first button's id: 485 - 484 = slot 1.
    if (controlId >= ID_SLOT1 && controlId < ID_SLOT1 + MAX_SUMMON_OWN) SelectSlot(static_cast<SI16>(controlId - ID_SLOT1));
    else if (controlId == ID_INPUT) PutIn();
    else if (controlId == ID_OUTPUT) TakeOut();
}
