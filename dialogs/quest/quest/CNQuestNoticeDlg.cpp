/*
 * Shows a small notice with a portrait, a title, a text and, for a recommended quest NPC, a button
 * that offers a warp there. Create leaves the window hidden; the notice methods fill it and end in
 * SetTexts, which makes it visible. ShowRecommendedQuest picks the NPC, and ShowNPCNotice stores
 * its map index and name text for the button. From there OnGoto checks the conditions, AskGoto
 * puts the question, and RetMsgBox sends the warp request once the player agrees.
 */
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/QuestHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/records/FixedText.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CMsgBoxDlg.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NQuestNoticeDlg/DLG_NQuestNotice.ddf";
constexpr char kEntry[] = "dialog_questnotice";
constexpr SI32 kWarpTicket = 24000;
// the first quest asks for another quest cleared first (its parameter)
constexpr SI16 kClearedQuestCondition = 71;
constexpr size_t kPortraitFileSize = 512;

const std::vector<sControlRow>& Rows() {
    static const std::vector<sControlRow> rows{
        {"imagestatic", "imagestatic_face", CNQuestNoticeDlg::ID_FACE},
        {"outline", "outline_face", CNQuestNoticeDlg::ID_FACE_OUTLINE},
        {"button", "button_goto", CNQuestNoticeDlg::ID_GOTO},
        {"editbox", "editbox_title", CNQuestNoticeDlg::ID_TITLE},
        {"editbox", "editbox_explain", CNQuestNoticeDlg::ID_EXPLAIN},
    };
    return rows;
}

}  // namespace

CNQuestNoticeDlg::CNQuestNoticeDlg() = default;
CNQuestNoticeDlg::~CNQuestNoticeDlg() { m_clControls.Clear(); }

// A repeated call leaves the existing window as it is. The new window stays hidden because it has
// no contents yet.
void CNQuestNoticeDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNQuestNoticeDlg>,
                                   300, 200, 320, 200);
    m_clControls.Build(this, factory, Rows());
    Show(false);
}

// Replaces best when the record's quest line can be started now and comes earlier in the guide.
// With orders 30, 10 and 20 all open, 10 wins; if the first quest of 10 needs level 15 and the
// character is level 12, 20 wins.
void CNQuestNoticeDlg::ChooseRecommendedQuest(const sSystemNPCInfo& record, sSystemNPCInfo& best) const {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = questdialogs::Me(c);
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || !quests || record.siGuideOrder <= 0) return;
    const cltPersonQuestInfo& q = person->clQuestInfo;
    // A line the character is already following needs no recommendation.
    if (q.IsGoing(record.siQuestType)) return;
    const cltQuestInfo* first = quests->GetQuestInfo(quests->GetQuestUnique(record.siQuestType, 0));
    if (!first || first->siNeedLevel > me->GetLevel()) return;
    const cltQuestClearCondition& cond = first->clCommon.clClearCond;
    // Only this kind of condition is tested here; a first quest with another kind passes on its
    // level alone.
    if (cond.siKind == kClearedQuestCondition && !q.IsClear(*quests, cond.siPara1)) return;
    // An order of 0 in best means nothing is chosen yet. The strict comparison keeps the earlier
    // record when two share an order.
    if (best.siGuideOrder <= 0 || record.siGuideOrder < best.siGuideOrder) best = record;
}

void CNQuestNoticeDlg::ShowRecommendedQuest() {
    cltCommonLogic* c = ClientLogic();
    const cltSystemNPCManager* npcs = c ? MainManager<cltSystemNPCManager>(c) : nullptr;
    sSystemNPCInfo best{};
    sSystemNPCInfo records[MAX_SYSTEM_NPC_NUMBER] = {};
    if (npcs && npcs->GetGuideList(records, MAX_SYSTEM_NPC_NUMBER))
        for (const sSystemNPCInfo& r : records)
            if (r.siGuideOrder > 0) ChooseRecommendedQuest(r, best);
    // With no line to recommend, the notice is removed rather than shown empty.
    if (best.siGuideOrder <= 0) {
        DeleteDialog();
        return;
    }
    ShowNPCNotice(best);
}

// False means no icon was found for the kind, and the face is then left unchanged. A missing face
// control still counts as success, so the texts can be shown without it.
bool CNQuestNoticeDlg::SetPortrait(SI32 kind) {
    char file[kPortraitFileSize] = {};
    SI32 frame = 0;
    if (!GetPortraitIcon(kind, file, sizeof file, &frame)) return false;
    if (CControllerObj* face = Control<CControllerObj>(ID_FACE)) {
        SetControlFileName(face, file);
        face->m_siImageFrame = static_cast<SI16>(frame);
        face->Refresh();
    }
    return true;
}

// The step that makes the notice visible, so callers set the portrait first. Null texts become
// empty ones.
void CNQuestNoticeDlg::SetTexts(const char* title, const char* text, bool withGoto) {
    m_clControls.Show(ID_GOTO, withGoto);
    if (CEditBox* box = Control<CEditBox>(ID_TITLE)) box->SetText(title ? title : "");
    if (CEditBox* box = Control<CEditBox>(ID_EXPLAIN)) box->SetText(text ? text : "");
    Show(true);
}

void CNQuestNoticeDlg::ShowNPCNotice(const sSystemNPCInfo& record) {
    // Without a portrait the whole update is dropped: texts, button and warp target stay those of
    // the previous notice.
    if (!SetPortrait(record.siKind)) return;
    SetTexts(GetTxtFromMgr(record.siValue8), GetTxtFromMgr(record.siValue9), true);
    m_siMapIndex = record.siValue10;
    // AskGoto uses this text as the destination's name before it falls back on the map's.
    m_siNameText = record.siFunctionText;
}

void CNQuestNoticeDlg::SetNoticeText(SI32, const char* title, const char* text) {
    // Resets the picture so that the portrait of an earlier notice doesn't stay beside the new
    // text.
    if (CControllerObj* face = Control<CControllerObj>(ID_FACE)) {
        SetControlFileName(face, "");
        face->m_siImageFrame = 0;
        face->Refresh();
    }
    SetTexts(title, text, false);
}

void CNQuestNoticeDlg::SetNoticeWithPortrait(SI32 kind, const char* title, const char* text) {
    // Hidden before the portrait is tried, so the button goes even when the kind has no icon and
    // the rest of the notice stays as it was.
    m_clControls.Show(ID_GOTO, false);
    if (!SetPortrait(kind)) return;
    SetTexts(title, text, false);
}

// The map's name replaces #map# in the text; a map without a name leaves that spot empty.
void CNQuestNoticeDlg::SetMapNotice(SI32 kind, SI32 mapIndex) {
    cltCommonLogic* c = ClientLogic();
    const char* map = c ? QuestHost().GetMapDisplayName(mapIndex) : nullptr;
    Text512 text;
    text.Copy(GetTxtFromMgr(8868));
    text.Replace("#map#", map ? map : "");
    SetNoticeWithPortrait(kind, GetTxtFromMgr(8867), text.Get());
}

// A free warp is tried first, so the ticket is looked for only when the map isn't free to the
// character. Each case has its own question, and without a ticket a notification replaces it. A
// map index of 0, as when no target is set, ends the call.
void CNQuestNoticeDlg::OnGoto() {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = questdialogs::Me(c);
    if (!me || !me->CanAct() || m_siMapIndex < 1 || m_siMapIndex > kMaxMapIndex) return;
    if (me->CanWarpFree(m_siMapIndex)) {
        AskGoto(3189, 3760);
        return;
    }
    const cltPersonInfo* person = me->GetPersonInfo();
    if (!person || person->clCharItem.GetItemNum(kWarpTicket) <= 0) {
        DialogHost().ShowNotifyText(3326, GetTxtFromMgr(3756));
        return;
    }
    AskGoto(3326, 3332);
}

void CNQuestNoticeDlg::AskGoto(SI32 titleText, SI32 text) {
    cltCommonLogic* c = ClientLogic();
    if (!c || titleText <= 0 || text <= 0) return;
    const char* name = questdialogs::TextIfAny(m_siNameText);
    if (!name || !name[0]) name = QuestHost().GetMapDisplayName(m_siMapIndex);
    if (!name || !name[0]) return;
    char question[256] = {};
    // No box is opened if the question can't be formatted, just as when no name is found for the
    // destination.
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(text), {name})) return;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(titleText), question, 1, MSGBOX_GOTO);
    UI8 data[sizeof m_siMapIndex];
    // The index travels with the box, so the answer applies to the map that was asked about even
    // if another notice has changed m_siMapIndex meanwhile.
    std::memcpy(data, &m_siMapIndex, sizeof data);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

void CNQuestNoticeDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the map index is a whole SI32
    if (!ok || msgNumber != MSGBOX_GOTO || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    sMsgPaidWarp warp{};
    // Copied bytewise because a plain byte buffer need not be aligned for an SI32.
    std::memcpy(&warp.siMapIndex, data, sizeof warp.siMapIndex);
    DialogHost().SendRequest<GAMEMSG_REQUEST_PAID_WARP>(warp);
}

void CNQuestNoticeDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    // Control id 0 closes the notice.
    if (controlId == 0) DeleteDialog();
    else if (controlId == ID_GOTO) OnGoto();
}
