/*
 * Routes arriving whispers to ten chat windows and holds the whisper lines waiting to be sent.
 * OnWhisper first drops rejected names, then looks for a window that already has the partner, and
 * otherwise takes a free window slot or asks the server. The windows are looked up by dialog
 * number on each call, so no pointer to them is kept between calls. Automatic answers and the
 * player's own lines share one queue, filled at the back and emptied by PopMessage from the front.
 */
#include "client/requests/cltPrivateChatManager.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/SentBodies.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexSocial.h"

namespace {

enum : SI32 {
    TEXT_INVITE_TITLE = 5752,
    TEXT_INVITE = 5746,
    TEXT_AUTOANSWER_TITLE = 10021,
    TEXT_AUTOANSWER = 10020,
};
constexpr size_t kInviteTextSize = 255;

// Null when slot i has no dialog or one of another type, so callers test the result.
cltPrivateChatFace* Window(cltClient& client, SI32 i) {
    return dynamic_cast<cltPrivateChatFace*>(client.GetDialog(DLG_PRIVATECHAT0 + i));
}

}  // namespace

sWhisperLine MakeWhisperLine(SI32 partner, const char* name, const char* text) {
    sWhisperLine line = {};
    line.siCode = WHISPERACTION_LINE;
    line.siSize = static_cast<SI16>(sizeof line);
    // The mask leaves 16 bits: partner 70000 becomes 4464.
    line.siPartner = static_cast<SI16>(partner & 0xFFFF);
    platform::CopyText(line.szName, sizeof line.szName, name ? name : "");
    platform::CopyText(line.szText, sizeof line.szText, text ? text : "");
    return line;
}

cltPrivateChatManager::cltPrivateChatManager(cltClient& client) : m_Client(client) {}

const char* cltPrivateChatManager::OwnName() const {
    auto* chars = MainManager<cltCharManager>(&m_Client);
    // Character 1 is the player's own. With no manager, character or name the result is an empty
    // string, not null.
    const cltCharCommon* me = chars ? chars->GetChar(1) : nullptr;
    return me && me->GetName() ? me->GetName() : "";
}

void cltPrivateChatManager::AskInvitation(SI32 window, const char* name) {
    // Each window has its own message box at the same offset: window 3 asks through DLG_MSGBOX1 +
    // 3.
    const SI16 index = static_cast<SI16>(DLG_MSGBOX1 + window);
    m_Client.CreateInterface(index, false);
    auto* box = m_Client.GetDialogFace<CMsgBoxTarget>(index);
    auto* owner = dynamic_cast<CDialogController*>(m_Client.GetDialog(DLG_PRIVATECHAT0 + window));
    if (!box || !owner) return;
    char text[kInviteTextSize];
    // A failed format leaves the question empty; the box is still set up.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_INVITE), {name})) text[0] = 0;
    sMsgBox request{};
    request.Set(owner, GetTxtFromMgr(TEXT_INVITE_TITLE), text, 1, static_cast<SI16>(window));
    box->SetUp(request, nullptr, 0);
}

void cltPrivateChatManager::AutoAnswer(SI32 id, const char* name) {
    // Goes straight into the queue, past the refusal in QueueMessage. An empty answer text queues
    // nothing.
    if (m_bAutoAnswer && m_szAutoAnswer[0]) m_Queue.push_back(MakeWhisperLine(id, name, m_szAutoAnswer));
}

SI32 cltPrivateChatManager::OnWhisper(bool gm, SI32 id, const char* name, const char* text, SI32 level, bool open) {
    if (m_Client.IsWatchMode() || !name || IsRejected(name)) return -1;
    for (SI32 i = 0; i < kWindows; ++i) {
        cltPrivateChatFace* window = Window(m_Client, i);
        if (!window || !window->IsPartner(id, name)) continue;
        // For a known partner a null text changes nothing, whereas an empty one still reaches the
        // invitation and the auto answer below.
        if (!text) return -1;
        CDialogBase* dialog = m_Client.GetDialog(DLG_PRIVATECHAT0 + i);
        // A hidden window that is not yet accepted asks again with each whisper; a shown or
        // accepted one takes lines without a question.
        if (!dialog->IsShown() && !window->IsAccepted()) AskInvitation(i, name);
        if (text[0]) {
            window->AddLine(name, text);
            window->WriteLog(name, OwnName(), text);
        }
        AutoAnswer(id, name);
        return 1;
    }
    // Any dialog under the number makes the slot taken, whoever its partner is; free ends at 10
    // when all are.
    SI32 free = 0;
    while (free < kWindows && m_Client.GetDialog(DLG_PRIVATECHAT0 + free)) ++free;
    if (free == kWindows) return -1;
    // Without open no window is made: the text goes out with the request and is not kept here.
    if (!open) {
        m_Client.SendWhisperRequestToID(id, text);
        return -1;
    }
    const SI16 index = static_cast<SI16>(DLG_PRIVATECHAT0 + free);
    m_Client.CreateInterface(index, false);
    cltPrivateChatFace* window = Window(m_Client, free);
    CDialogBase* dialog = m_Client.GetDialog(index);
    if (!window || !dialog) return -1;
    window->SetPartner(id, name, level);
    // next to its neighbours, wherever the screen's edge lies
    dialog->SetRect(static_cast<SI16>(dialog->m_siX + 5 * free), static_cast<SI16>(dialog->m_siY + 17 * free),
                    dialog->m_siWidth, dialog->m_siHeight);
    if (!text || !text[0]) return 1;
    // A gm line shows the window at once and sends the answer 1 for the player, with no invitation
    // and no auto answer. Otherwise the window stays hidden while the player is asked.
    if (gm) {
        dialog->Show(true);
        sMsgWhisperAnswer answer{};
        answer.siPartner = static_cast<SI16>(id & 0xFFFF);
        platform::CopyText(answer.szName, sizeof answer.szName, name);
        answer.uiAnswer = 1;
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_WHISPERANSWER>(answer);
        m_Client.SendMsg(msg);
    } else {
        dialog->Show(false);
        AskInvitation(free, name);
        AutoAnswer(id, name);
    }
    // Added to a hidden window too, so the first line is already there when the window is shown
    // later.
    window->AddLine(name, text);
    window->WriteLog(name, OwnName(), text);
    return 1;
}

void cltPrivateChatManager::AddReject(const char* name) {
    if (!name || IsRejected(name)) return;
    // Takes the first free entry, which may be a hole left by RemoveReject; with all 100 taken the
    // name is not added.
    for (auto& entry : m_szReject)
        if (!entry[0]) {
            platform::CopyText(entry, sizeof entry, name);
            return;
        }
}

void cltPrivateChatManager::RemoveReject(const char* name) {
    if (!name) return;
    for (auto& entry : m_szReject)
        if (entry[0] && std::strcmp(entry, name) == 0) entry[0] = 0;
}

bool cltPrivateChatManager::IsRejected(const char* name) const {
    if (!name) return false;
    // Free entries can lie between used ones, so the scan does not stop at the first empty one.
    for (const auto& entry : m_szReject)
        if (entry[0] && std::strcmp(entry, name) == 0) return true;
    return false;
}

bool cltPrivateChatManager::ShowDeclined(SI32 id, const char* name, const char* text) {
    for (SI32 i = 0; i < kWindows; ++i)
        if (cltPrivateChatFace* window = Window(m_Client, i); window && window->IsPartner(id, name)) {
            window->AddLine(nullptr, text);
            return true;
        }
    return false;
}

bool cltPrivateChatManager::ShowAbsent(SI32 id) {
    for (SI32 i = 0; i < kWindows; ++i)
        if (cltPrivateChatFace* window = Window(m_Client, i); window && window->GetPartnerId() == id) {
            window->AddAbsentLine();
            return true;
        }
    return false;
}

void cltPrivateChatManager::SetMinimizedAll(SI32 mode) {
    for (SI32 i = 0; i < kWindows; ++i)
        if (cltPrivateChatFace* window = Window(m_Client, i)) window->SetMinimized(mode);
    if (mode == 0) m_siIconPlace = 0;
}

bool cltPrivateChatManager::QueueMessage(const sWhisperLine& line, bool automatic) {
    if (m_bAutoAnswer && !automatic) {
        ShowNotifyText(m_Client, TEXT_AUTOANSWER_TITLE, GetTxtFromMgr(TEXT_AUTOANSWER));
        return false;
    }
    m_Queue.push_back(line);
    return true;
}

bool cltPrivateChatManager::PopMessage(sWhisperLine* out) {
    if (!out || m_Queue.empty()) return false;
    *out = m_Queue.front();
    // The line is copied out first, because the pop destroys the front element.
    m_Queue.pop_front();
    return true;
}

void cltPrivateChatManager::SetAutoAnswerText(const char* text) {
    // Null keeps the old text; an empty text stops AutoAnswer even while the flag is on.
    if (text) platform::CopyText(m_szAutoAnswer, sizeof m_szAutoAnswer, text);
}
