/*
 * Lists the village's guilds and lets the player join one, leave the own guild or open its window.
 * InitDlg asks for the list; rows appear when CNGuildStrDlg stores the member counts and calls
 * Refresh, which reads the guild manager's records. OnSelect turns a row into the guild's unique
 * number and sets the buttons, and the button handlers check again before they act. Entering sends
 * its request directly, while joining and leaving open a question box that
 * CNGuildStrDlg::RetMsgBox answers.
 */
#include "dialogs/social/guild/CNGuildStrListDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

constexpr SI32 kRegistered = 1;
constexpr SI32 kRegistering = 2;  // asked to register at its own village's guild house
// This and kMasterGrade are compared with the person's uiStatus; uiGrade is a separate field that
// only OnEnter tests.
constexpr SI32 kApplicantGrade = 3;
constexpr SI32 kMasterGrade = 1;

struct sColumn {
    SI16 width;
    SI32 title;  // 0: no heading
};
// Guild name, first member's name, level and members; the last column has neither heading nor
// text.
constexpr sColumn kColumns[] = {{90, 6548}, {130, 6549}, {30, 6550}, {65, 6551}, {15, 0}};

// The guild is shown as registered in the guild house of the village.
bool ShownRegistered(const cltGuild& guild, SI32 village) {
    // With village 5 as its own, a registering guild passes in village 5 and fails in village 3,
    // while a registered one passes in both.
    return guild.uiStatus == kRegistered || (guild.uiStatus == kRegistering && guild.siVillageUnique == village);
}

}  // namespace

void CNGuildStrListDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_guildstrlist");
    SetControlMap(MAP_ENTER, "button_enter");
    // The layout's control names don't match the actions here: "button_guildmake" joins and
    // "button_guildjoin" leaves. Go by the map numbers, which NotifyEvent uses.
    SetControlMap(MAP_JOIN, "button_guildmake");
    SetControlMap(MAP_LEAVE, "button_guildjoin");
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->SetBorder(true);
        list->SetBackground(true);
        for (SI16 c = 0; c < static_cast<SI16>(std::size(kColumns)); ++c)
            list->SetColumn(c, kColumns[c].width, kColumns[c].title ? GetTxtFromMgr(kColumns[c].title) : "");
        list->Refresh();
    }
    // Joining and leaving stay off until OnSelect has found a guild.
    EnableButton(MAP_JOIN, false);
    EnableButton(MAP_LEAVE, false);
    const sGuildListRequest request{GetStrManager() ? GetStrManager()->siOpenVillage : 0, 0};
    guildhouse::SendOwn(GAMEMSG_REQUEST_GUILD_LIST, &request, sizeof request);
}

void CNGuildStrListDlg::EnableButton(SI32 map, bool enable) {
    if (CControllerObj* button = GetMapped(map)) button->Enable(enable);
}

void CNGuildStrListDlg::Refresh() {
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    if (!list) return;
    list->Clear();
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // Empty records add blank rows, which keeps row, record and m_siMemberCount entry on the same
    // index.
    for (SI32 i = 0; i < kGuilds; ++i) {
        sListBoxItem row;
        const cltGuild* guild = guilds ? guilds->Record(i) : nullptr;
        if (guild && guild->siUnique != 0) {
            char text[64];
            guildhouse::CopyName(text, sizeof text, guild->szName, sizeof guild->szName);
            row.SetText(0, text);
            guildhouse::CopyName(text, sizeof text, guild->clMember[0].szName, sizeof guild->clMember[0].szName);
            row.SetText(1, text);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(guild->siLevel));
            row.SetText(2, text);
            // Gives for example "12/30", members and maximum. A guild not shown as registered in
            // this village gets a fixed text instead of numbers.
            if (ShownRegistered(*guild, village))
                std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(m_siMemberCount[i]),
                              static_cast<int>(guild->GetMaxMemberCount()));
            else
                guildhouse::CopyName(text, sizeof text, GetTxtFromMgr(6602), sizeof text);
            row.SetText(3, text);
        }
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNGuildStrListDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId <= 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event == EVENT_LISTBOX_SELECTION) OnSelect();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_ENTER)) OnEnter();
    else if (controlId == GetMappedId(MAP_JOIN)) OnJoin();
    else if (controlId == GetMappedId(MAP_LEAVE)) OnLeave();
}

void CNGuildStrListDlg::OnSelect() {
    // Switched off before anything else, so that each early return below leaves entering disabled.
    EnableButton(MAP_ENTER, false);
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!list) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    // Leaves the earlier selection as it was, since nothing has been stored yet.
    if (row < 0 || column < 0) return;
    m_siSelectedIndex = row;
    const char* text = list->GetText(row, 0);
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    const cltGuild* found = nullptr;
    // Searches by the shown name and stops at the first match; a blank row skips the loop and ends
    // as not found.
    for (SI32 i = 0; guilds && text && text[0] && i < kGuilds && !found; ++i) {
        const cltGuild* guild = guilds->Record(i);
        char name[sizeof guild->szName + 1];
        guildhouse::CopyName(name, sizeof name, guild->szName, sizeof guild->szName);
        if (guild->siUnique != 0 && std::strcmp(name, text) == 0) found = guild;
    }
    if (!found) {
        // With 0 here, OnEnter and OnJoin return at once.
        m_siSelectedUnique = 0;
        EnableButton(MAP_JOIN, false);
        EnableButton(MAP_LEAVE, false);
        return;
    }
    m_siSelectedUnique = found->siUnique;
    const cltPersonInfo* person = guildhouse::OwnPerson();
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // Entering needs the player's own guild, a status beyond that of an applicant, and a guild
    // shown as registered in this village.
    if (person && person->clBI.clGuild.siGuildUnique == found->siUnique &&
        person->clBI.clGuild.uiStatus != kApplicantGrade && ShownRegistered(*found, village))
        EnableButton(MAP_ENTER, true);
    // Stricter than ShownRegistered: a guild still registering here is listed with its numbers but
    // can't be joined yet.
    EnableButton(MAP_JOIN, found->uiStatus == kRegistered);
    // Doesn't depend on which guild is selected, because OnLeave works on the player's own guild.
    EnableButton(MAP_LEAVE, true);
}

// Checks membership again, as the person's record can have changed since the row was selected, and
// also turns away a uiGrade of 0.
void CNGuildStrListDlg::OnEnter() {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    if (!person || m_siSelectedUnique <= 0 || m_siSelectedIndex < 0) return;
    const sPersonGuildInfo& own = person->clBI.clGuild;
    if (own.siGuildUnique != m_siSelectedUnique || own.uiStatus == kApplicantGrade || own.uiGrade == 0) return;
    const SI32 unique = m_siSelectedUnique;
    guildhouse::SendOwn(GAMEMSG_REQUEST_GUILD_MYGUILD, &unique, sizeof unique);
}

void CNGuildStrListDlg::OnJoin() {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!person || !list || m_siSelectedUnique <= 0 || m_siSelectedIndex < 0) return;
    // Whoever already has a guild number gets a notice in place of the question, whichever guild
    // is selected.
    if (person->clBI.clGuild.siGuildUnique != 0) {
        guildhouse::Notify(6524, 6601);
        return;
    }
    char name[kGuildNameSize] = {};
    guildhouse::CopyName(name, sizeof name, list->GetText(static_cast<SI16>(m_siSelectedIndex), 0), sizeof name - 1);
    char text[512] = {};
    // If the question text can't be built, no box opens and nothing is sent.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(6558), {name})) return;
    const SI32 unique = m_siSelectedUnique;
    guildhouse::AskWindow(*this, 6524, text, CNGuildStrDlg::MSG_JOIN, &unique, sizeof unique);
}

// Takes the guild from the person's own record and ignores the selected row, so the question names
// the guild that is really left.
void CNGuildStrListDlg::OnLeave() {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    if (!person || person->clBI.clGuild.siGuildUnique <= 0) return;
    const sPersonGuildInfo& own = person->clBI.clGuild;
    // A master gets a notice here and never reaches the question box.
    if (own.uiStatus == kMasterGrade) {
        guildhouse::Notify(6525, 6560);
        return;
    }
    char name[kGuildNameSize] = {};
    guildhouse::CopyName(name, sizeof name, own.szGuildName, sizeof own.szGuildName);
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(6559), {name})) return;
    // RetMsgBox reads these four bytes back as the guild to leave.
    const SI32 unique = own.siGuildUnique;
    guildhouse::AskWindow(*this, 6525, text, CNGuildStrDlg::MSG_LEAVE, &unique, sizeof unique);
}
