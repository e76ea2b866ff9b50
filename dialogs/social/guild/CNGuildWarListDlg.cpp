/*
 * Shows the war reservations of one room at a time and sends applications for a slot. Choosing a
 * room stores it in m_siRoom and requests its records; SetReserves copies the answer into
 * m_clReserve, and Refresh rebuilds the rows from there. Apply reads the slot and the home guild
 * back from the selected row's text, so the columns Refresh writes are also Apply's input.
 * Requests go out only while ClientLogic returns a client.
 */
#include "dialogs/social/guild/CNGuildWarListDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildWarRequests.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr SI32 kMasterGrade = 1;
constexpr SI32 kTitle = 6694;
constexpr SI32 kRefusedText = 6690;
constexpr SI32 kNotMasterText = 6693;
constexpr SI32 kRoomTexts[CNGuildWarListDlg::kRooms] = {6696, 6697, 6698, 6699, 6700};

struct sColumn {
    SI16 width;
    SI32 title;
};
// The order is shared with Refresh and Apply: 0 slot number, 1 time, 2 home guild, 3 away guild.
// Moving a column means changing both methods.
constexpr sColumn kColumns[] = {{40, 1641}, {120, 6684}, {90, 6685}, {90, 6686}};

bool OwnIsMaster() {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    // A missing person record counts as not being master.
    return person && person->clBI.clGuild.uiStatus == kMasterGrade;
}

}  // namespace

CNGuildWarListDlg::CNGuildWarListDlg() {
    for (sGuildWarReserveUnit& r : m_clReserve) r.Clear();
}

void CNGuildWarListDlg::InitDlg() {
    SetControlMap(MAP_ROOM, "combobox_roomindex");
    SetControlMap(MAP_LIST, "listbox_warlist");
    SetControlMap(MAP_RECOMMEND, "button_recommand");
    SetControlMap(MAP_ENEMY, "editbox_enemyname");
    SetControlMap(MAP_APPLY, "button_apply");
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->Clear();
        list->SetBorder(true);
        list->SetBackground(true);
        for (SI16 c = 0; c < static_cast<SI16>(std::size(kColumns)); ++c)
            list->SetColumn(c, kColumns[c].width, GetTxtFromMgr(kColumns[c].title));
        list->Refresh();
    }
    if (auto* rooms = dynamic_cast<CComboBox*>(GetMapped(MAP_ROOM))) {
        rooms->Clear();
        // NotifyEvent takes the selected index as the room number, so the items must be added in
        // room order starting from 0.
        for (SI32 room = 0; room < kRooms; ++room) {
            sComboBoxItem item{};
            std::snprintf(item.szText, sizeof item.szText, "%s", GetTxtFromMgr(kRoomTexts[room]));
            item.siData = room;
            rooms->AddItem(&item);
        }
        rooms->Refresh();
        rooms->SetCurSel(0, false);
    }
    // Matches the selection just made in the combo box, so the first request asks for the room on
    // display.
    m_siRoom = 0;
    RequestRoom();
}

void CNGuildWarListDlg::RequestRoom() const {
    const SI32 room = m_siRoom;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDWAR_RESERVELIST>(room);
}

void CNGuildWarListDlg::SetReserves(const UI8* entries, SI32 count) {
    // Null leaves both the records and the shown rows alone.
    if (!entries) return;
    // A count above kSlots is cut there, which keeps the writes inside m_clReserve.
    for (SI32 i = 0; i < count && i < kSlots; ++i) {
        sGuildWarReserveUnit from;
        // The entries are plain bytes with no promised alignment, so each one is copied into a
        // local record before its fields are read.
        std::memcpy(static_cast<void*>(&from), entries + static_cast<size_t>(i) * sizeof from, sizeof from);
        // the started flag stays the page's own
        sGuildWarReserveUnit& to = m_clReserve[i];
        to.siSlot = from.siSlot;
        to.siHomeGuild = from.siHomeGuild;
        guildhouse::CopyName(to.szHomeName, sizeof to.szHomeName, from.szHomeName, sizeof from.szHomeName);
        to.siAwayGuild = from.siAwayGuild;
        guildhouse::CopyName(to.szAwayName, sizeof to.szAwayName, from.szAwayName, sizeof from.szAwayName);
    }
    Refresh();
}

void CNGuildWarListDlg::Refresh() {
    auto* rooms = dynamic_cast<CComboBox*>(GetMapped(MAP_ROOM));
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    // Rows are rebuilt only while a room is selected and both controls exist.
    if (!rooms || rooms->m_siSelected < 0 || !list) return;
    list->Clear();
    // Slot 0 marks a free record and ends the list; a filled record behind it would not be shown.
    for (SI32 i = 0; i < kSlots && m_clReserve[i].siSlot != 0; ++i) {
        const sGuildWarReserveUnit& r = m_clReserve[i];
        sListBoxItem row;
        char text[32];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(r.siSlot));
        row.SetText(0, text);
        // Two slots make an hour: slot 36 shows "18 : 00" and slot 37 shows "18 : 30".
        std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(r.siSlot / 2), static_cast<int>((r.siSlot % 2) * 30));
        row.SetText(1, text);
        row.SetText(2, r.szHomeName);
        row.SetText(3, r.szAwayName);
        list->AddItem(&row);
    }
    list->Refresh();
    // This step can only switch the button on. Apply asks OwnIsMaster again, so the button's state
    // is not the sole check.
    if (OwnIsMaster())
        if (CControllerObj* apply = GetMapped(MAP_APPLY)) apply->m_bEnable = true;  // not redrawn
}

void CNGuildWarListDlg::SetEnemyName(const char* name) { SetControlText(MAP_ENEMY, name ? name : ""); }

void CNGuildWarListDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId <= 0) return;
    if (controlId == GetMappedId(MAP_ROOM)) {
        auto* rooms = dynamic_cast<CComboBox*>(GetMapped(MAP_ROOM));
        // Other combo box events, and a change that leaves nothing selected, cause no request.
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED || !rooms || rooms->m_siSelected < 0) return;
        m_siRoom = rooms->m_siSelected;
        RequestRoom();
    } else if (event == EVENT_BUTTON_CLICKED && controlId == GetMappedId(MAP_APPLY)) {
        Apply();
    } else if (event == EVENT_BUTTON_CLICKED && controlId == GetMappedId(MAP_RECOMMEND)) {
        if (ClientLogic()) DialogHost().CreateInterface(DLG_GUILDWARRECOMMAND, false);
    }
}

void CNGuildWarListDlg::Apply() {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!list) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    // No row selected ends the attempt without a notice.
    if (row == -1 || column == -1) return;
    const char* enemy = GetControlText(MAP_ENEMY);
    const char* home = list->GetText(row, 2);
    // A home guild name in the row means the slot is taken. That case shares its notice with an
    // empty enemy name.
    if (!enemy || !enemy[0] || (home && home[0])) {
        guildhouse::Notify(kTitle, kRefusedText);
        return;
    }
    if (!OwnIsMaster()) {
        guildhouse::Notify(kTitle, kNotMasterText);
        return;
    }
    sGuildWarApplyRequest body{};
    body.siRoom = m_siRoom;
    const char* slot = list->GetText(row, 0);
    // Column 0 holds the slot as decimal text, so "37" becomes 37 again; a missing text gives 0.
    body.siSlot = slot ? static_cast<SI32>(std::strtol(slot, nullptr, 10)) : 0;
    // At most kGuildWarNameSize - 1 bytes are read from the typed name.
    guildhouse::CopyName(body.szEnemyName, sizeof body.szEnemyName, enemy, kGuildWarNameSize - 1);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDWAR_APPLY>(body);
}
