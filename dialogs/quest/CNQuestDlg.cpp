/*
 * Builds the old quest dialog from a layout file and writes into its controls whatever the quest
 * manager hands over. Create has to run first, because the setters that write to controls return
 * without effect until m_bBuilt is set. After that, Action passes each tick to the quest manager
 * while m_bActionTimer is on, and Hide ends this by clearing the flag. No quest data is kept here
 * apart from the texts and images in the controls.
 */
#include "dialogs/quest/CNQuestDlg.h"

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/DLG_NQuest.ddf";
constexpr char kEntry[] = "dialog_QUEST";
constexpr SI16 kTitleFontHeight = 13;

}  // namespace

CNQuestDlg::CNQuestDlg() = default;

CNQuestDlg::~CNQuestDlg() = default;

// Only the close button acts: it hides the dialog, which is kept.
void CNQuestDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The callback is static, so the dialog arrives as a base pointer; if it is of another type
    // the cast gives null and the event is dropped.
    if (auto* self = dynamic_cast<CNQuestDlg*>(dialog); self && event == EVENT_BUTTON_CLICKED && controlId == 0)
        self->Hide();
}

CEditBox* CNQuestDlg::GetEdit(SI16 id) const {
    // The id's distance from ID_CONDITION is the array index: 1025 gives m_pEdit[2]. The range
    // test keeps other ids from indexing outside the array, and the result is also null before
    // Create.
    return id >= ID_CONDITION && id <= ID_EXPLAIN ? m_pEdit[id - ID_CONDITION].get() : nullptr;
}

CControllerObj* CNQuestDlg::GetControl(SI16 id) const {
    // The id ranges do not overlap, so the order of the tests does not matter. Caption 1032, for
    // example, gives m_pCaption[1].
    if (CEditBox* e = GetEdit(id)) return e;
    if (id == ID_PORTRAIT) return m_pPortrait.get();
    if (id == ID_EXPLAIN_SPR) return m_pExplainSpr.get();
    if (id >= ID_ACCEPT && id <= ID_OK) return m_pButton[id - ID_ACCEPT].get();
    if (id >= ID_CONDITION_CAPTION && id <= ID_STATUS_CAPTION) return m_pCaption[id - ID_CONDITION_CAPTION].get();
    return nullptr;
}

void CNQuestDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &Callback, 200, 100, 400, 420);
    auto image = [](SI16 id, SI16 x, SI16 y, SI16 w, SI16 h) {
        // Captures by value, since this closure is used after image() has returned and its
        // parameters are gone.
        return [=](CImageStatic& s) { s.Create(id, nullptr, 0, false, 0, x, y, w, h, w, h); };
    };
    m_pPortrait = Bind<CImageStatic>(this, factory, ID_PORTRAIT, "imagestatic_PORTRAIT", image(ID_PORTRAIT, 10, 30, 80, 80));
    // The names must stand in the order of the ids from ID_CONDITION on: i = 2 pairs
    // "editbox_STATUS" with 1025 and passes y = 30 + 2 * 70 = 170.
    static const char* const kEditNames[] = {"editbox_CONDITION", "editbox_QUESTREWARD", "editbox_STATUS",
                                             "editbox_EXPLAIN"};
    for (SI16 i = 0; i < 4; ++i) {
        const SI16 id = static_cast<SI16>(ID_CONDITION + i);
        m_pEdit[i] = Bind<CEditBox>(this, factory, id, kEditNames[i], [id, i](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 100, static_cast<SI16>(30 + i * 70), 290, 60, 290, 60, true,
                     true);
        });
    }
    // Has to follow the loop above, because GetEdit returns null until the box exists and the
    // result is not tested.
    GetEdit(ID_EXPLAIN)->SetBufferSize(kExplainSize);
    m_pExplainSpr =
        Bind<CImageStatic>(this, factory, ID_EXPLAIN_SPR, "imagestatic_EXPLAINSPR", image(ID_EXPLAIN_SPR, 10, 120, 80, 80));
    static const char* const kButtonNames[] = {"button_ACCEPT", "button_CANCELQUEST", "button_OK"};
    for (SI16 i = 0; i < 3; ++i) {
        const SI16 id = static_cast<SI16>(ID_ACCEPT + i);
        m_pButton[i] = Bind<CButton>(this, factory, id, kButtonNames[i], [id, i](CButton& b) {
            b.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(100 + i * 90), 390, 80, 20, 80, 20);
        });
    }
    static const char* const kCaptionNames[] = {"statictext_CONDITION", "statictext_QUESTREWARD", "statictext_STATUS"};
    for (SI16 i = 0; i < 3; ++i) {
        const SI16 id = static_cast<SI16>(ID_CONDITION_CAPTION + i);
        m_pCaption[i] = Bind<CStaticText>(this, factory, id, kCaptionNames[i], [id, i](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, 10, static_cast<SI16>(210 + i * 20), 80, 18, 80, 18);
        });
    }
    // Covers 1022 to 1027: the portrait, the four edit boxes and the quest picture. An id added
    // inside this range needs a control that GetControl can find, as the pointer is used untested.
    for (SI16 id = ID_PORTRAIT; id <= ID_EXPLAIN_SPR; ++id) GetControl(id)->SetBorder(true);
    Hide();
}

void CNQuestDlg::Action() {
    if (!m_bActionTimer) return;
    cltCommonLogic* c = ClientLogic();
    if (cltQuestManager* quests = c ? MainManager<cltQuestManager>() : nullptr) quests->ProceedQuestDialog();
}

void CNQuestDlg::Hide() {
    // Action tests this flag and not whether the dialog is visible, so hiding without clearing it
    // would leave the quest manager's stepping enabled.
    m_bActionTimer = false;
    Show(false);
}

void CNQuestDlg::SetQuestTitle(const char* text) {
    // Needs no m_bBuilt test, as the title is set on the dialog itself and not on one of the
    // controls made in Create.
    SetTitle(text ? text : "", kDialogTitleColor, kTitleFontHeight, 0, 0);
}

void CNQuestDlg::SetPrerequisiteText(const char* text) {
    if (m_bBuilt) GetEdit(ID_CONDITION)->SetText(text ? text : "");
}

void CNQuestDlg::SetQuestText(const char* text, bool) {
    if (m_bBuilt) GetEdit(ID_EXPLAIN)->SetText(text ? text : "");
}

// Control 0 is the quest's picture, 1 the NPC's portrait.
void CNQuestDlg::SetImage(SI32 control, const char* file, SI32 frame) {
    if (!m_bBuilt || control < 0 || control > 1) return;
    CImageStatic* image = control == 0 ? m_pExplainSpr.get() : m_pPortrait.get();
    if (!image) return;
    SetControlFileName(image, file ? file : "");
    // The frame is narrowed to 16 bits, so it must fit SI16; -1 stays -1.
    image->m_siImageFrame = static_cast<SI16>(frame);
    image->Refresh();
}

void CNQuestDlg::SetRewardText(const char* text) {
    if (m_bBuilt) GetEdit(ID_REWARD)->SetText(text ? text : "");
}

void CNQuestDlg::SetProgressText(const char* text) {
    if (m_bBuilt) GetEdit(ID_STATUS)->SetText(text ? text : "");
}

void CNQuestDlg::EnableButtons(bool accept, bool going, bool complete) {
    if (!m_bBuilt) return;
    // The indexes follow the ids from 1028: accept, cancel, OK. A going quest thus enables cancel,
    // and a complete one enables OK.
    m_pButton[0]->Enable(accept);
    m_pButton[1]->Enable(going);
    m_pButton[2]->Enable(complete);
}
