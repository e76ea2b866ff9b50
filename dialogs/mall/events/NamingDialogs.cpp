/*
 * Offers the player the next quest of each naming type and lets him choose which earned title to
 * wear. Both windows read the levels held by the player's character and look up their texts in
 * cltNamingQuestManager; they change no level or title themselves, but send a type and a level as
 * a request. List rows carry that pair as item data, so a choice never depends on the text shown.
 * In the quest list a row must be selected before starting: ShowLevelInfo stores the pair that
 * RequestStartQuest sends.
 */
#include "dialogs/mall/events/NamingDialogs.h"

#include <cstdio>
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
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltQuestManager.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

// Without a player every type reads as level 0, so the quest list offers first levels and the
// title list stays empty. The type is not checked here; callers keep it from 0 to
// MAX_NAMINGQUEST_TYPE - 1.
SI32 LevelOf(const cltCharClient* me, SI32 type) { return me ? me->siNamingLevel[type] : 0; }

// A record's 64-byte text, terminated. The record's first text is the title (the one the head and
// the earned notice show), its second the quest's name.
std::string RecordText(const char (&text)[NAMINGQUEST_TEXT_SIZE]) { return std::string(text, strnlen(text, sizeof text)); }

}  // namespace

cltCharClient* NamingPlayer() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// ---- the quest list ----

const sMallLayout& CNNamingQuestListDlg::Layout() {
    // The five captions take consecutive ids, 798 to 802, and ID_PORTRAIT follows at 803, so a
    // sixth caption would collide with it.
    static const sMallLayout layout{"NInterface/Data/NNamingQuest/DLG_NNamingQuestList.ddf",
                                    "dialog_namingquestlist",
                                    {{"statictext", "statictext_NONAME1", ID_CAPTION1},
                                     {"statictext", "statictext_NONAME2", ID_CAPTION1 + 1},
                                     {"statictext", "statictext_NONAME3", ID_CAPTION1 + 2},
                                     {"statictext", "statictext_NONAME4", ID_CAPTION1 + 3},
                                     {"statictext", "statictext_NONAME5", ID_CAPTION1 + 4},
                                     {"imagestatic", "imagestatic_portrait", ID_PORTRAIT},
                                     {"editbox", "editbox_questexplain", ID_EXPLAIN},
                                     {"editbox", "editbox_title", ID_TITLE},
                                     {"editbox", "editbox_monstername", ID_TARGET},
                                     {"editbox", "editbox_monsternumber", ID_COUNT},
                                     {"editbox", "editbox_naming", ID_NAMING},
                                     {"editbox", "editbox_adv", ID_BONUS},
                                     {"outline", "outline_NONAME1", ID_OUTLINE},
                                     {"listbox", "listbox_quest_select", ID_LIST},
                                     {"button", "button_queststart", ID_START}}};
    return layout;
}

CListBox* CNNamingQuestListDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNNamingQuestListDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    cltCommonLogic* c = ClientLogic();
    SetKindPortrait(ID_PORTRAIT, "KIND_TITLENPC");
    SetText(ID_EXPLAIN, GetTxtFromMgr(10155));
    if (CListBox* list = GetList()) {
        // The column order is fixed: category, next title, title held, level. BuildRows fills the
        // cells by these numbers and ShowLevelInfo reads its data back from columns 1 and 3.
        static constexpr struct {
            SI16 width;
            SI32 title;
        } kColumns[] = {{100, 10093}, {95, 10094}, {95, 10095}, {30, 1506}};
        for (SI16 i = 0; i < 4; ++i) list->SetColumn(i, kColumns[i].width, GetTxtFromMgr(kColumns[i].title));
    }
    BuildRows();
    Show(true);

    // a going quest that asks for this list is told it was opened
    const cltCharClient* me = NamingPlayer();
    // IsQuestGoing fills in the going quest's type, unique and two parameters, and the progress
    // request returns them unchanged. With any of the managers or the person record missing, the
    // window still opens and just this report is left out.
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    SI16 type = 0, unique = 0, para1 = 0, para2 = 0;
    if (person && quests && person->clQuestInfo.IsQuestGoing(*quests, kOpenNamingQuest, &type, &unique, &para1, &para2))
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(sMsgQuestProgress{type, unique, static_cast<SI16>(kOpenNamingQuest), para1, para2});
}

// Each unfinished type gives one row, for the level after the one held. A player at level 3 of a
// type whose maximum is 10 sees the level 4 title in column 1, the level 3 title in column 2 and
// "4" in column 3. At level 10 the type gives no row.
void CNNamingQuestListDlg::BuildRows() {
    CListBox* list = GetList();
    const cltNamingQuestManager* naming = MainManager<cltNamingQuestManager>();
    if (!list || !naming) return;
    const cltCharClient* me = NamingPlayer();
    for (SI32 t = 0; t < MAX_NAMINGQUEST_TYPE; ++t) {
        const SI32 level = LevelOf(me, t);
        if (level >= naming->GetMaxLevel(t)) continue;
        const cltNamingLevelRecord* next = naming->GetLevelInfo(t, level + 1);
        if (!next) continue;
        sListBoxItem row;
        const char* category = naming->GetKindText(t);
        row.SetText(0, category ? category : "");
        row.SetTextAndValue(1, RecordText(next->szTitle).c_str(), t);
        row.SetTextAndValue(3, std::to_string(level + 1).c_str(), level + 1);
        // At level 0 there is no title held, so column 2 stays blank. From level 1 on, a missing
        // record for the held level drops the whole row, since it is added to the list just below.
        if (level >= 1) {
            const cltNamingLevelRecord* held = naming->GetLevelInfo(t, level);
            if (!held) continue;
            row.SetText(2, RecordText(held->szTitle).c_str());
        }
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNNamingQuestListDlg::ShowLevelInfo(SI16 row) {
    // Cleared first, so a row whose record is not found does not keep the explanation of the row
    // before it.
    SetText(ID_EXPLAIN, "");
    CListBox* list = GetList();
    const cltNamingQuestManager* naming = MainManager<cltNamingQuestManager>();
    if (!list || !naming) return;
    const SI32 type = list->GetItemData(row, 1), level = list->GetItemData(row, 3);
    const cltNamingLevelRecord* rec = naming->GetLevelInfo(type, level);
    if (!rec) return;
    const std::string title = RecordText(rec->szTitle);
    SetText(ID_TITLE, RecordText(rec->szDescription));
    SetText(ID_NAMING, title);

    cltCommonLogic* c = ClientLogic();
    const char* target = nullptr;
    SI32 explain = 0;
    // The kind decides what siPara1 means: for 1 it is looked up among the character kinds, for 2
    // among the items. In both cases siPara2 is the number needed.
    if (naming->GetKind(type) == 1) {
        const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
        target = kinds ? kinds->GetName(rec->clClearCond.siPara1) : nullptr;
        explain = 10098;
    } else if (naming->GetKind(type) == 2) {
        const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
        target = items ? items->GetName(rec->clClearCond.siPara1) : nullptr;
        explain = 10099;
    }
    // The text number doubles as a flag: it stays 0 for other kinds, which have no target or count
    // to show.
    if (explain) {
        // A name that was not found becomes an empty string, because a std::string must not be
        // built from a null pointer.
        const std::string name = target ? target : "", count = std::to_string(rec->clClearCond.siPara2);
        SetText(ID_TARGET, name);
        char text[256] = {};
        if (const char* format = GetTxtFromMgr(explain))
            FillTextTemplate(text, sizeof text, format, "NAME", name.c_str(), "NUM", count.c_str(), "TITLE", title.c_str());
        SetText(ID_EXPLAIN, text);
        SetText(ID_COUNT, count);
    }

    std::string bonus;
    const SI32 bonusTexts[2] = {4399, 4400};
    for (SI32 i = 0; i < 2; ++i) {
        // Bonuses of zero or less are left out. Values of 5 and 0 give the first label followed by
        // "5% " and nothing for the second; the trailing space separates two parts.
        if (rec->siBonus[i] <= 0) continue;
        char part[128] = {};
        const char* label = GetTxtFromMgr(bonusTexts[i]);
        std::snprintf(part, sizeof part, "%s%d%% ", label ? label : "", static_cast<int>(rec->siBonus[i]));
        bonus += part;
    }
    // Each part holds at most 127 characters, so two reach 254 and stay within this cap; it
    // matters if bonuses are added or parts grow.
    if (bonus.size() > 255) bonus.resize(255);
    SetText(ID_BONUS, bonus);
    // Stored at the end, so the choice moves to a row only once its record was found.
    m_siSelectedType = type;
    m_siSelectedLevel = level;
}

void CNNamingQuestListDlg::SetQuestExplain(const char* text) { SetText(ID_EXPLAIN, text ? text : ""); }

void CNNamingQuestListDlg::RequestStartQuest() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // The type is -1 until ShowLevelInfo has accepted a row, and type 0 is a valid choice, hence
    // the test for below zero.
    if (m_siSelectedType < 0) {
        MallNotify(8431, 8432);
        c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
        return;
    }
    DialogHost().SendRequest<GAMEMSG_REQUEST_NAMINGQUEST_START>(sRequest_Naming{m_siSelectedType, m_siSelectedLevel});
}

void CNNamingQuestListDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
    } else if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        if (CListBox* list = GetList()) list->GetSelectedIndex(&row, &column);
        if (row >= 0) ShowLevelInfo(row);
    } else if (id == ID_START && event == EVENT_BUTTON_CLICKED) {
        RequestStartQuest();
    }
}

// ---- the title choice ----

const sMallLayout& CNSelectNamingDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NNamingQuest/DLG_NSelectNaming.ddf",
                                    "dialog_selectnaming",
                                    {{"listbox", "listbox_naming", ID_LIST},
                                     {"button", "button_reset", ID_RESET},
                                     {"button", "button_select", ID_SELECT}}};
    return layout;
}

CListBox* CNSelectNamingDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNSelectNamingDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    CListBox* list = GetList();
    const cltNamingQuestManager* naming = MainManager<cltNamingQuestManager>();
    if (list) {
        list->SetColumn(0, 140, GetTxtFromMgr(10094));
        list->SetColumn(1, 60, GetTxtFromMgr(1506));
    }
    const cltCharClient* me = NamingPlayer();
    // Every level from the one held down to 1 is an earned title, highest first: level 3 in a type
    // gives rows 3, 2 and 1, level 0 gives none. A missing record still gets a row, with a blank
    // title.
    for (SI32 t = 0; list && t < MAX_NAMINGQUEST_TYPE; ++t)
        for (SI32 l = LevelOf(me, t); l >= 1; --l) {
            const cltNamingLevelRecord* rec = naming ? naming->GetLevelInfo(t, l) : nullptr;
            sListBoxItem row;
            // The string from RecordText is a temporary that lives until this statement ends, so
            // its pointer must not be kept for later lines.
            row.SetTextAndValue(0, rec ? RecordText(rec->szTitle).c_str() : "", t);
            row.SetTextAndValue(1, std::to_string(l).c_str(), l);
            list->AddItem(&row);
        }
    if (list) list->Refresh();
    Show(true);
}

void CNSelectNamingDlg::RequestSelectNaming(SI32 type, SI32 level) {
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING>(sRequest_Naming{type, level});
}

void CNSelectNamingDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_RESET) {
        // Level 0 is no earned title, as listed rows start at 1, so the pair 0, 0 stands for
        // wearing none.
        RequestSelectNaming(0, 0);
        DeleteDialog();
    } else if (id == ID_SELECT) {
        SI16 row = -1, column = -1;
        CListBox* list = GetList();
        if (list) list->GetSelectedIndex(&row, &column);
        if (list && row >= 0) RequestSelectNaming(list->GetItemData(row, 0), list->GetItemData(row, 1));
        // The window closes whether or not a row was selected; without one, no request is sent and
        // the title worn stays as it was.
        DeleteDialog();
    }
}
