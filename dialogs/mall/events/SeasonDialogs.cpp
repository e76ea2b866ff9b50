#include "dialogs/mall/events/SeasonDialogs.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "interface/CButton.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"
#include "common/records/DialogIndexQuest.h"

namespace {

constexpr SI16 kNewQuestDialog = DLG_NEWQUEST;

const cltPersonInfo* PlayerPerson(cltCommonLogic* c) {
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    const cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

}  // namespace

// ---- the Christmas quest choice ----

const sMallLayout& CNChristmasQuestDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NChristmasQuestDlg/ChristmasQuestDlg.ddf",
                                    "dialog_ChristmasQuestlist",
                                    {{"imagestatic", "imagestatic_portraiticon", ID_PORTRAIT},
                                     {"editbox", "editbox_questexplain", ID_EXPLAIN},
                                     {"listbox", "listbox_quest_select", ID_LIST},
                                     {"button", "button_queststart", ID_START}}};
    return layout;
}

CListBox* CNChristmasQuestDlg::GetList() const { return Get<CListBox>(ID_LIST); }

void CNChristmasQuestDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    cltCommonLogic* c = ClientLogic();
    SetKindPortrait(ID_PORTRAIT, "KIND_RUDOLPH");
    SetText(ID_EXPLAIN, GetTxtFromMgr(7640));
    if (CListBox* list = GetList()) {
        list->SetColumn(0, 320, GetTxtFromMgr(601));
        const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
        const cltPersonInfo* person = PlayerPerson(c);
        for (SI32 type : kQuestTypes) {
            const SI32 cleared = quests && person ? person->clQuestInfo.GetClearCount(*quests, type) : 0;
            const cltQuestInfo* info = quests ? quests->GetQuestInfo(quests->GetQuestUnique(type, cleared)) : nullptr;
            const std::string title = info ? std::string(info->szTitle, strnlen(info->szTitle, sizeof info->szTitle)) : "";
            sListBoxItem row;
            row.SetTextAndValue(0, title.c_str(), type);
            list->AddItem(&row);
        }
        list->Refresh();
    }
    // the NPC quest dialog's Create again closes it
    if (CDialogBase* newQuest = c ? DialogHost().GetDialog(kNewQuestDialog) : nullptr) {
        newQuest->Show(false);
        DialogHost().CreateInterface(kNewQuestDialog, false);
    }
    Show(true);
}

void CNChristmasQuestDlg::StartQuest() {
    const SI32 type = m_siSelectedRow >= 0 && m_siSelectedRow < 3 ? kQuestTypes[m_siSelectedRow] : 0;
    cltCommonLogic* c = ClientLogic();
    if (!c || DialogHost().GetDialog(kNewQuestDialog)) return;
    DialogHost().CreateInterface(kNewQuestDialog, false);
    auto* dialog = DialogHost().GetDialogFace<cltNewQuestFace>(kNewQuestDialog);
    if (!dialog) return;
    if (cltQuestManager* quests = MainManager<cltQuestManager>(c)) quests->SetNpcTalkFlag(1);
    dialog->SetButtonMode(0, true);
    dialog->SetChristmasQuestType(type);
    dialog->OpenForNPC(c->GetUniqueFromHash("KIND_RUDOLPH"));
    DialogHost().GetDialog(kNewQuestDialog)->Show(true);
}

void CNChristmasQuestDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        DeleteDialog();
    } else if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        if (CListBox* list = GetList()) list->GetSelectedIndex(&row, &column);
        m_siSelectedRow = row;
    } else if (id == ID_START && event == EVENT_BUTTON_CLICKED) {
        StartQuest();
        DeleteDialog();
    }
}

// ---- the new-year gift button ----

SI32 CNNewYearDlg::s_siBlink = 0;
bool CNNewYearDlg::s_bCloseTimeSet = false;
platform::SYSTEMTIME CNNewYearDlg::s_clCloseTime = {};

const sMallLayout& CNNewYearDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NNewYear/DLG_NNewYear.ddf",
                                    "dialog_newyear",
                                    {{"button", "button_check", ID_CHECK}}};
    return layout;
}

CNNewYearDlg::CNNewYearDlg() { s_siBlink = 0; }

void CNNewYearDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout(), false)) return;
    if (CControllerObj* check = GetControl(ID_CHECK)) {
        check->m_siDrawMode = 1;
        check->m_siAlphaLevel = 0;
    }
    m_szFrameSprite[0] = 0;
    cltCommonLogic* c = ClientLogic();
    const SI32 w = c ? c->GetScreenXSize() : 0;
    SetRect(static_cast<SI16>(w / 2 - 100), 120, 300, 54);
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    platform::SYSTEMTIME now{};
    if (c) DialogHost().GetServerTime(&now);
    s_bCloseTimeSet = AddMinutesToTime(&now, kOpenMinutes, &s_clCloseTime);
}

void CNNewYearDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    platform::SYSTEMTIME now{};
    if (c) DialogHost().GetServerTime(&now);
    // closes once the time is reached, also when an action comes late
    if (s_bCloseTimeSet && CompareTime(&now, &s_clCloseTime) >= 0) {
        DeleteDialog();
        return;
    }
    auto* check = Get<CButton>(ID_CHECK);
    if (check && check->m_siAlphaLevel <= 15) {
        ++check->m_siAlphaLevel;
    } else if (check) {
        check->m_siDrawMode = 0;
        check->m_siAlphaLevel = 16;
        if (!check->IsLeftPressed() && s_siBlink <= 5) check->Show(s_siBlink % 2 == 1);
    }
    s_siBlink = (s_siBlink + 1) % kBlinkCycle;
}

void CNNewYearDlg::OnEvent(SI32, SI32 id) {
    if (id != ID_CHECK) return;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NEWYEARGIFT>(SI32{0});
    DeleteDialog();
}
