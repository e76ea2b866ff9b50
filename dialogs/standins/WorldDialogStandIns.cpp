#include "dialogs/standins/WorldDialogStandIns.h"

#include <cstring>
#include <utility>

#include "client/dialogtable/DialogTable.h"
#include "common/records/PersonParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"

cltMofuMofuListStandIn::cltMofuMofuListStandIn()
    : cltStandInDlg(DLG_MOFUMOFULIST), m_pButton(std::make_unique<CButton>(this)) {
    m_pButton->m_siId = 1;
    AddController(m_pButton.get());
}

cltMofuMofuListStandIn::~cltMofuMofuListStandIn() = default;

// ---- The dialog table as the world input uses it ----

void RegisterWorldDialogClasses(cltStandInClasses& classes) {
    // every dialog the clicks only open
    classes.AddPlain(std::integer_sequence<SI16, 64, 73, 74, 76, 77, 83, 90, 125, 133, 152, 163,
                                           169, 170, 171, 172, 173, 174, 176, 177, 178, 179, 180, 181, 182,
                                           280, 283, 284, 292, 293, 298, 305, 310, 314, 326, 333,
                                           335, 357, 363, 378, 381, 384>{});
    classes.Add<cltNewQuestStandIn>(DLG_NEWQUEST);
    classes.Add<cltQuestStandIn>(DLG_QUEST);
    classes.Add<cltMofuMofuListStandIn>(DLG_MOFUMOFULIST);
    classes.Add<cltSelectRewardStandIn>(cltSelectRewardStandIn::kIndex);
}

// ---- The quest dialogs as the quest manager fills them ----

void cltQuestDialogRecorder::SetQuestTitle(const char* text) { clCalls.push_back(std::string("title(") + text + ")"); }
void cltQuestDialogRecorder::SetNpcName(const char* text) { clCalls.push_back(std::string("npc(") + text + ")"); }
void cltQuestDialogRecorder::SetPrerequisiteText(const char* text) {
    clCalls.push_back(std::string("prerequisite(") + text + ")");
}
void cltQuestDialogRecorder::SetQuestText(const char* text, bool wide) {
    clCalls.push_back(std::string(wide ? "wide(" : "text(") + text + ")");
}
void cltQuestDialogRecorder::ShowImagePanel(bool show) { clCalls.push_back(show ? "panel(shown)" : "panel(hidden)"); }
void cltQuestDialogRecorder::SetImage(SI32 control, const char* file, SI32 frame) {
    clCalls.push_back("image" + std::to_string(control) + "(" + file + " " + std::to_string(frame) + ")");
}
void cltQuestDialogRecorder::SetRewardText(const char* text) { clCalls.push_back(std::string("reward(") + text + ")"); }
void cltQuestDialogRecorder::SetProgressText(const char* text) {
    clCalls.push_back(std::string("progress(") + text + ")");
}
void cltQuestDialogRecorder::EnableButtons(bool accept, bool going, bool complete) {
    clCalls.push_back("buttons(" + std::to_string(accept) + std::to_string(going) + std::to_string(complete) + ")");
}
void cltQuestDialogRecorder::ShowButtonSet(SI32 set) { clCalls.push_back("set(" + std::to_string(set) + ")"); }
void cltQuestDialogRecorder::DisableNextButton() { clCalls.push_back("next(off)"); }

void cltSelectRewardStandIn::SetReward(const cltQuestReward& reward, SI32 questType, SI32 questUnique) {
    bRewardSet = true;
    siQuestType = questType;
    siQuestUnique = questUnique;
    uiChooseItem = reward.bChooseItem;
}
