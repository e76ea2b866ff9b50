/*
 * Fills a list of 50 rows from the guild manager's records and turns the choice of a row into a
 * question about accepting or refusing that guild. A selection is resolved from the name shown in
 * the row to the guild's unique number, which Ask hands to the question box. The request itself
 * goes out from CNGuildStrDlg::RetMsgBox once the box is confirmed. InitDlg has to run first,
 * because the other methods reach their controls through its mapping.
 */
#include "dialogs/social/guild/CNGuildManageDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

// Values of cltGuild::uiStatus that put a text in the state column; other values leave it blank.
constexpr SI32 kNotRegistered = 0;
constexpr SI32 kRegistering = 2;

struct sColumn {
    SI16 width;
    SI32 title;  // 0: no heading
};
constexpr sColumn kColumns[] = {{25, 1695}, {125, 6548}, {90, 6549}, {86, 0}};

}  // namespace

void CNGuildManageDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_application");
    SetControlMap(MAP_ACCEPT, "button_accept");
    SetControlMap(MAP_REFUSE, "button_reject");
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->SetBorder(true);
        list->SetBackground(true);
        for (SI16 c = 0; c < static_cast<SI16>(std::size(kColumns)); ++c)
            list->SetColumn(c, kColumns[c].width, kColumns[c].title ? GetTxtFromMgr(kColumns[c].title) : "");
        list->Refresh();
    }
}

void CNGuildManageDlg::Refresh() {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!list) return;
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    list->Clear();
    // A record without a guild still adds a blank row, so row i keeps standing for record i and
    // the number shown is i + 1.
    for (SI32 i = 0; i < kGuilds; ++i) {
        sListBoxItem row;
        const cltGuild* guild = guilds ? guilds->Record(i) : nullptr;
        if (guild && guild->siUnique != 0) {
            char text[64];
            std::snprintf(text, sizeof text, "%d", static_cast<int>(i + 1));
            row.SetText(0, text);
            guildhouse::CopyName(text, sizeof text, guild->szName, sizeof guild->szName);
            row.SetText(1, text);
            guildhouse::CopyName(text, sizeof text, guild->clMember[0].szName, sizeof guild->clMember[0].szName);
            row.SetText(2, text);
            // A registering guild is marked only in its own village: with village 3 open, one of
            // village 5 gets no state text. The unregistered text doesn't depend on the village.
            if (guild->uiStatus == kRegistering && guild->siVillageUnique == village) row.SetText(3, GetTxtFromMgr(6674));
            else if (guild->uiStatus == kNotRegistered) row.SetText(3, GetTxtFromMgr(6675));
        }
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNGuildManageDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId <= 0 || !guildhouse::OwnPerson()) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event == EVENT_LISTBOX_SELECTION) OnSelect();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_ACCEPT)) Ask(true);
    else if (controlId == GetMappedId(MAP_REFUSE)) Ask(false);
}

// Looks the guild up by the name in column 1, not by the row number.
void CNGuildManageDlg::OnSelect() {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!list) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    if (row < 0 || column < 0) return;
    m_siSelectedIndex = row;
    // Cleared before the search, so a blank row or a name that is no longer in the records leaves
    // 0 and Ask returns without a box.
    m_siSelectedUnique = 0;
    const char* text = list->GetText(row, 1);
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    for (SI32 i = 0; guilds && text && text[0] && i < kGuilds; ++i) {
        const cltGuild* guild = guilds->Record(i);
        // One byte more than the record's field, which leaves room for a terminator after a name
        // that fills it.
        char name[sizeof guild->szName + 1];
        guildhouse::CopyName(name, sizeof name, guild->szName, sizeof guild->szName);
        if (guild->siUnique != 0 && std::strcmp(name, text) == 0) {
            m_siSelectedUnique = guild->siUnique;
            return;
        }
    }
}

void CNGuildManageDlg::Ask(bool accept) {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // Rank type and village must both match: the guild-house chief of another village gets no box
    // and no message.
    if (!person || !list || person->clCharRank.GetRankType() != RANKTYPE_GUILD ||
        person->clCharRank.GetVillageUnique() != village)
        return;
    if (m_siSelectedIndex < 0 || m_siSelectedUnique <= 0) return;
    char name[kGuildNameSize] = {};
    guildhouse::CopyName(name, sizeof name, list->GetText(static_cast<SI16>(m_siSelectedIndex), 1), sizeof name - 1);
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(accept ? 6556 : 6557), {name})) return;
    // The box carries these four bytes, and RetMsgBox reads them back at offset 0 as the guild to
    // confirm.
    const SI32 unique = m_siSelectedUnique;
    guildhouse::AskWindow(*this, accept ? 6536 : 6537, text, accept ? CNGuildStrDlg::MSG_ACCEPT : CNGuildStrDlg::MSG_REFUSE,
                          &unique, sizeof unique);
}
