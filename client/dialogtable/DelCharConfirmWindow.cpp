/*
 * Keeps the state of a confirmation prompt for deleting a character and sends the request once it
 * is confirmed. Show stores the slot, Type fills strEdit, and OnOk runs OnEnter to move the text
 * into m_szCode before building the message from both. OnEscape drops the text, the code and the
 * slot.
 */
#include "client/dialogtable/DelCharConfirmWindow.h"

#include <cstdio>
#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "platform/CodePage.h"

namespace {
constexpr SI32 kLineText = 1889;
}  // namespace

void CDelCharConfirmWindow::Create(void*, void*) {
    m_bCreated = true;
    bShown = false;
}

void CDelCharConfirmWindow::ClearState() {
    bConfirmed = false;
    std::memset(m_szCode, 0, sizeof m_szCode);
    uiSlot = 0;
}

void CDelCharConfirmWindow::Show(void*, const char* name, SI32 level, UI8 slot) {
    // Must come before the slot is stored below, because ClearState sets uiSlot back to 0.
    ClearState();
    bShown = true;
    char levelText[16];
    std::snprintf(levelText, sizeof levelText, "%d", static_cast<int>(level));
    char line[256];
    FillTextTemplate(line, sizeof line, GetTxtFromMgr(kLineText), "char", name ? name : "", "level", levelText);
    strLine = line;
    uiSlot = slot;
}

void CDelCharConfirmWindow::Type(const char* text) {
    if (!text) return;
    strEdit += text;
    // The limit applies to the joined text: "1234" followed by "56789" leaves "1234567".
    if (strEdit.size() > kMaxCodeLength) strEdit.resize(kMaxCodeLength);
}

void CDelCharConfirmWindow::TakeCode() {
    std::memset(m_szCode, 0, sizeof m_szCode);
    platform::CopyText(m_szCode, sizeof m_szCode, strEdit.c_str());
}

void CDelCharConfirmWindow::OnEnter() {
    TakeCode();
    bConfirmed = true;
    strEdit.clear();
    bShown = false;
}

void CDelCharConfirmWindow::OnEscape() {
    strEdit.clear();
    ClearState();
    bShown = false;
}

void CDelCharConfirmWindow::OnOk() {
    OnEnter();
    // OnEnter has just set the flag; taking it here means a later TakeConfirmed does not report
    // the same confirmation again.
    if (!TakeConfirmed()) return;
    sDeleteCharRequest body = {};
    body.uiSlot = uiSlot;
    std::memcpy(body.szCode, m_szCode, sizeof body.szCode);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_DELETECHAR>(body);
    std::memcpy(uiLastRequest, msg.Bytes(), sizeof uiLastRequest);
    ++siRequestsSent;
    // The copy of the request and the counter are updated even when there is no client to send it.
    if (pclClient) pclClient->SendMsg(msg);
}

void CDelCharConfirmWindow::OnCancel() { OnEscape(); }

bool CDelCharConfirmWindow::TakeConfirmed() {
    const bool was = bConfirmed;
    bConfirmed = false;
    return was;
}
