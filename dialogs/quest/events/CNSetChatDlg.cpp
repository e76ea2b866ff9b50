/*
 * Ties five check boxes to the five flags of the player's chat option record. Create reads the
 * flags into the boxes, and each later change comes back through OnEvent to SetChatFlag, which
 * writes the record and sends it. A flag's index is its box's control id minus ID_BOX_FIRST, so
 * the boxes must keep consecutive ids. The flags are inverted: 0 stands for a ticked box.
 */
#include "dialogs/quest/events/CNSetChatDlg.h"

#include <string>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CCheckBox.h"
#include "interface/CInterfaceFactory.h"
#include "common/records/DialogIndexSocial.h"

CNSetChatDlg::CNSetChatDlg() = default;
CNSetChatDlg::~CNSetChatDlg() { m_clControls.Clear(); }

void CNSetChatDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NSetChatDlg/DLG_SetChatDlg.ddf", kIndex,
                                   "dialog_SetChat", &questdialogs::ForwardEvent<CNSetChatDlg>, 600, 300, 160, 130);
    static const char* const kLabels[kFlags] = {"statictext_NONAME1", "statictext_NONAME2", "statictext_NONAME3",
                                                "statictext_NONAME4", "statictext_NONAME5"};
    static const char* const kBoxes[kFlags] = {"checkbox_NONAME1", "checkbox_NONAME2", "checkbox_NONAME3",
                                               "checkbox_NONAME4", "checkbox_NONAME5"};
    std::vector<questdialogs::sControlRow> rows;
    // Labels get ids 382 to 386 and boxes 387 to 391. The two runs meet without a gap, so a sixth
    // flag would need new ids for the boxes.
    for (SI16 i = 0; i < kFlags; ++i) rows.push_back({"statictext", kLabels[i], static_cast<SI16>(ID_LABEL_FIRST + i)});
    for (SI16 i = 0; i < kFlags; ++i) rows.push_back({"checkbox", kBoxes[i], static_cast<SI16>(ID_BOX_FIRST + i)});
    m_clControls.Build(this, factory, rows);
    cltCommonLogic* c = ClientLogic();
    // Puts the panel at the chat window's right edge, 110 pixels above its top. A chat window at x
    // 0, y 450 and 400 wide gives 400, 340. If there is none, the position set up before stays.
    if (const CDialogBase* chat = c ? DialogHost().GetDialog(DLG_CHAT) : nullptr) {
        m_siX = static_cast<SI16>(chat->m_siX + chat->m_siWidth);
        m_siY = static_cast<SI16>(chat->m_siY - kAboveChat);
    }
    const cltPersonInfo* person = questdialogs::Person(c);
    if (!person) return;
    // Only flags at 0 need a call, the other boxes stay as they were built. The tick leads back to
    // SetChatFlag, which writes the same 0 again, so the record keeps its value.
    for (SI32 i = 0; i < kFlags; ++i)
        if (person->clChatOption.uiOption[i] == 0)
            if (CCheckBox* box = Box(i)) box->SetCheck(true, CONTROLLER_KIND_CHECKBOX, true);
}

// Gives null for a flag outside 0 to 4, which SetChatFlag relies on as its range check.
CCheckBox* CNSetChatDlg::Box(SI32 flag) const {
    return flag >= 0 && flag < kFlags ? m_clControls.Get<CCheckBox>(static_cast<SI16>(ID_BOX_FIRST + flag)) : nullptr;
}

void CNSetChatDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_BUTTON_CLICKED && controlId == 0) DeleteDialog();
    else if (event == EVENT_CHECKBOX_CHANGED) SetChatFlag(static_cast<SI16>(controlId));
}

void CNSetChatDlg::SetChatFlag(SI16 controlId) {
    // Box id 389 gives flag 2. A label id such as 386 gives -1, for which Box returns null, so the
    // function returns before the flag is used as an array index.
    const SI32 flag = controlId - ID_BOX_FIRST;
    CCheckBox* box = Box(flag);
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = questdialogs::Me(c);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!box || !person) return;
    person->clChatOption.uiOption[flag] = box->IsChecked() ? 0 : 1;
    // The record is already changed at this point. Without an open chat window the choice is kept
    // locally and nothing is sent.
    if (!DialogHost().GetDialog(DLG_CHAT)) return;
    // The request carries the whole option array and not just the changed flag.
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_SETCHAT>(person->clChatOption.uiOption);
    me->SendNetMsg(msg);
}
