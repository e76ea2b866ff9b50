/*
 * Cuts formatted notices to fixed buffers, logs them and routes them by the interface switch: to
 * the error-print dialogs when it is on, else into the state the window objects keep. ShowNotice
 * and ShowNotice2 share one title and one text buffer, so the getters give the latest notice of
 * either. Text gathered by AppendPending has its own buffer and reaches window B through ShowInB.
 * The info window only turns the player's money into text on its timer.
 */
#include "client/dialogtable/NoticeWindows.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"

CNoticeWindows g_NoticeWindows;
CInfoWindow g_InfoWindow;

namespace {

constexpr char kNoticeLog[] = "Config\\ErrorLog.log";

// Formats into the buffer; a result longer than the buffer is cut (never inside a double-byte
// character).
void FormatCut(char* out, size_t size, const char* format, va_list args) {
    if (!format) {
        out[0] = 0;
        return;
    }
    // Twice the text size, so a result of 10,000 characters still fits here whole and CopyText
    // makes the cut. vsnprintf counts bytes and could split a double-byte character.
    char full[CNoticeWindows::kTextSize * 2];
    // the caller's own format, forwarded with its arguments
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(full, sizeof full, format, args);
#pragma GCC diagnostic pop
    platform::CopyText(out, size, full);
}

}  // namespace

void CNoticeWindows::Create(void*, void*) {
    m_bCreated = true;
    bShownA = bShownB = false;
}

void CNoticeWindows::Log(const char* title, const char* text) const {
    // Without a client or a log manager the notice is still shown, just not logged.
    if (pclClient && MainManager<cltLog>()) MainManager<cltLog>()->Write(kNoticeLog, "Notice [%s] %s", title, text);
}

void CNoticeWindows::ShowInDialog(SI16 index, const char* title, const char* text) {
    cltClient* client = ClientObject();
    if (!client) return;
    // built only when absent: a second build would close an open window and lose its text
    if (!client->GetDialog(index)) client->CreateInterface(index, false);
    auto* dialog = client->GetDialogFace<cltErrorPrintFace>(index);
    if (!dialog) return;  // not built: the notice goes nowhere
    dialog->SetTitleText(title);
    dialog->SetText(text);
}

void CNoticeWindows::ShowNotice(bool bringToFront, const char* title, const char* format, ...) {
    // Leaves before the buffers are touched, so a notice dropped in watch mode is not logged
    // either and the previous text stays.
    if (cltClient* client = ClientObject(); client && client->bWatchMode) return;
    platform::CopyText(m_szTitle, sizeof m_szTitle, title ? title : "");
    va_list args;
    va_start(args, format);
    FormatCut(m_szText, sizeof m_szText, format, args);
    va_end(args);
    Log(m_szTitle, m_szText);
    if (g_clClientSettings.bInterfaceSwitch) {
        ShowInDialog(DLG_ERRORPRINT, m_szTitle, m_szText);
        return;
    }
    strCaptionA = m_szTitle;
    strEditA = m_szText;
    bShownA = true;
    bBroughtToFront = bringToFront;
    ++siShowCountA;
}

void CNoticeWindows::ShowNotice2(const char* title, const char* format, ...) {
    platform::CopyText(m_szTitle, sizeof m_szTitle, title ? title : "");
    va_list args;
    va_start(args, format);
    FormatCut(m_szText, sizeof m_szText, format, args);
    va_end(args);
    ShowInB(m_szTitle, m_szText);
}

void CNoticeWindows::ShowInB(const char* title, const char* text) {
    Log(title, text);
    if (g_clClientSettings.bInterfaceSwitch) {
        ShowInDialog(DLG_ERRORPRINT1, title, text);
        return;
    }
    strCaptionB = title;
    strEditB = text;
    bShownB = true;
    ++siShowCountB;
}

void CNoticeWindows::AppendPending(SI32 mode, const char* text, SI32 kind) {
    // Mode -1 with a real text is still collected. Kind 9 shows the collection at once, and a text
    // passed with it is not added.
    if ((mode == -1 && (!text || !text[0])) || kind == 9) {
        FlushPending();
        return;
    }
    if (!text) return;
    // Each piece goes over the previous terminator and gets only the room left: with 36,000
    // characters held, 112 bytes remain, terminator included.
    const size_t used = std::strlen(m_szPending);
    platform::CopyText(m_szPending + used, sizeof m_szPending - used, text);
}

void CNoticeWindows::FlushPending() {
    // The buffer itself is passed on, so it can be emptied only after ShowInB has logged and
    // copied it.
    ShowInB("", m_szPending);
    m_szPending[0] = 0;
}

// ---- CInfoWindow ----

void CInfoWindow::Create(void*, void*) { m_bCreated = true; }

void CInfoWindow::OnTimer() {
    // When a condition fails, the last money text stays as it was.
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_CLIENT || !MainManager<cltCharManager>()) return;
    cltCharCommon* player = MainManager<cltCharManager>()->GetChar(1);
    if (!player || !player->GetPersonInfo()) return;
    FormatNumberWithCommas(player->GetPersonInfo()->clIP.siMoney, szMoney, sizeof szMoney);
}
