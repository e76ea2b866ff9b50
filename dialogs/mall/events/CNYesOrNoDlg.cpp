/*
 * Puts one yes-or-no question to the player and runs the action tied to it on yes. The openers
 * store a mode, and whatever data its action needs, through the shared Open; Execute later
 * switches on that mode. The window must have been created before an opener is called, because
 * Open writes into its text control.
 */
#include "dialogs/mall/events/CNYesOrNoDlg.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/records/FixedText.h"
#include "dialogs/mall/events/ElixirDialogs.h"

namespace {
// Counts the terminator; a longer text, which the 512-byte buffer of the invitation could hold, is
// cut here.
constexpr size_t kPromptSize = 256;  // 255 characters
}  // namespace

const sMallLayout& CNYesOrNoDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NYesOrNoDlg/NYesOrNoDlg.ddf",
                                    "dialog_yes_or_no",
                                    {{"button", "button_yes", ID_YES},
                                     {"button", "button_no", ID_NO},
                                     {"editbox", "editbox_explain", ID_EXPLAIN}}};
    return layout;
}

void CNYesOrNoDlg::Create() {
    // A repeated Create leaves the standing window and its mode alone; changing the question is
    // left to the openers.
    if (m_bCreated) return;
    if (!Build(kIndex, Layout(), false, true)) return;
    Show(true);
}

void CNYesOrNoDlg::Open(SI32 mode, const char* text) {
    // Mode and text are set together, so the action behind yes belongs to the question on screen.
    m_siMode = mode;
    char prompt[kPromptSize] = {};
    MallCopyText(prompt, sizeof prompt, text);
    SetText(ID_EXPLAIN, prompt);
}

void CNYesOrNoDlg::OpenResidentInvite(const char* name, SI32 village) {
    // The name is kept in a member because it is needed twice: in the prompt now and in the
    // request when yes is pressed.
    MallCopyText(m_szInviterName, sizeof m_szInviterName, name);  // a 20-byte name keeps every byte
    m_siVillageUnique = village;
    cltCommonLogic* c = ClientLogic();
    const char* villageName = c ? MallHost().GetVillageName(village) : nullptr;
    Text512 text;
    text.Copy(GetTxtFromMgr(8917));
    text.Replace("#name#", m_szInviterName);
    // A village without a name leaves a blank in the prompt; the request still carries its number.
    text.Replace("#villagename#", villageName ? villageName : "");
    Open(MODE_RESIDENT_INVITE, text.Get());
}

void CNYesOrNoDlg::OpenQuestionPending() { Open(MODE_QUESTION_PENDING, GetTxtFromMgr(9615)); }

void CNYesOrNoDlg::OpenElixirReplace() { Open(MODE_ELIXIR_REPLACE, GetTxtFromMgr(9928)); }

void CNYesOrNoDlg::Execute() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    switch (m_siMode) {
        case MODE_RESIDENT_INVITE: {
            sApplyResidentByLetterRequest body;
            body.siVillage = m_siVillageUnique;
            // Copies the whole fixed-size field, zero bytes after a short name included, not just
            // the characters up to the terminator.
            std::memcpy(body.szName, m_szInviterName, sizeof body.szName);
            DialogHost().SendRequest<GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER>(body);
            break;
        }
        case MODE_QUESTION_PENDING:
            DialogHost().SendRequest<GAMEMSG_REQUEST_QUESTION_DELETE>(sQuestionDeleteRequest{});
            break;
        case MODE_ELIXIR_REPLACE:
            // The elixir and the multiple live in the use dialog, so that dialog has to stay open
            // behind this question. If it has been closed, yes does nothing.
            if (auto* use = DialogHost().GetDialogAs<CNElixirUseDlg>(CNElixirUseDlg::kIndex)) use->SendUse();
            break;
        default:
            break;
    }
}

void CNYesOrNoDlg::OnEvent(SI32 event, SI32 id) {
    // Other events from the same controls are dropped, so the action runs on a click alone.
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_YES) {
        // Execute reads the mode and the stored invitation, so it comes before the dialog is
        // deleted. The window closes after yes even if nothing could be sent.
        Execute();
        DeleteDialog();
    } else if (id == ID_NO) {
        DeleteDialog();
    }
}
