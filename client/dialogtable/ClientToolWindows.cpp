/*
 * Runs the debug tool windows as plain state objects that gather text lines and write them to the
 * debug output. StepToolWindows passes the clock to each installed window; Tick checks that the
 * window is open and its period is over, then lets OnTimer rebuild m_lines before Trace writes
 * them. Button presses mostly change a choice or raise a flag that a later timer run picks up. The
 * windows read the game's managers through the main object and treat an absent manager as zero or
 * an empty list.
 */
#include "client/dialogtable/ClientToolWindows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NProfiler.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltTileSetManager.h"
#include "platform/ErrorSink.h"

namespace {

constexpr SI32 kLastCharUnique = 19999;
constexpr size_t kEditTextSize = 100;
constexpr size_t kInfoTextSize = 1024;
// Far below the SI32 maximum of 2147483647, so the signed comparison in OnTimer can trip before a
// call count turns negative in the cast.
constexpr UI32 kProfileResetCalls = 200000000;
constexpr SI32 kLastMapIndex = 399;

// A data text filled with one number, appended to the text within its size.
void AppendText(std::string& text, SI32 number, SI32 value) {
    char line[kInfoTextSize];
    if (!FormatDataText(line, sizeof line, GetTxtFromMgr(number), {value})) return;
    text += line;
}

}  // namespace

// ---- The base ----

CToolWindow::CToolWindow(cltCommonLogic* main, SI32 resource, UI32 timerMs)
    : m_pMain(main), m_siResource(resource), m_uiTimerMs(timerMs) {}

// Flips the state whatever `show` says: an open window closes even for true, and `show` counts
// only on opening. The result is the new open state.
bool CToolWindow::Toggle(bool show) {
    if (m_bOpen) {
        // WM_DESTROY: the rectangle is remembered
        m_clRemembered = m_clRect;
        m_bRemembered = true;
        m_bOpen = m_bShown = false;
        return false;
    }
    // The default rectangle serves only until the first closing; after that each opening restores
    // the last one.
    m_clRect = m_bRemembered ? m_clRemembered : kDefaultRect;
    m_bOpen = true;
    m_bShown = show;
    // The period counts from the opening, so the first OnTimer comes one full period later.
    // CurrentClock and the nowMs given to Tick must therefore come from the same clock.
    m_uiLastTimer = m_pMain ? m_pMain->CurrentClock : 0;
    // Called last, so an override already finds the window open with its rectangle and timer set.
    OnOpen();
    return true;
}

bool CToolWindow::PressButton(SI32 control) {
    // OK and Cancel close the window
    if ((control == 1 || control == 2) && m_bOpen) {
        // The window is known to be open here, so this call can only close it.
        Toggle(true);
        return true;
    }
    return false;
}

void CToolWindow::Tick(UI32 nowMs) {
    // The unsigned subtraction survives a wrap of the clock: last 4294967000 and now 704 give
    // 1000, which is due for a period of 1000.
    if (!m_bOpen || m_uiTimerMs == 0 || nowMs - m_uiLastTimer < m_uiTimerMs) return;
    m_uiLastTimer = nowMs;
    OnTimer();
    Trace();
}

void CToolWindow::Trace() const {
    for (const std::string& line : m_lines) platform::WriteDebugOutput(line.c_str());
}

// ---- Window 1 ----

void CCharInfoWindow::SetEditText(const char* text) { m_strEdit.assign(text ? text : "", 0, kEditTextSize); }

bool CCharInfoWindow::PressButton(SI32 control) {
    if (control != kConfirmButton) return CToolWindow::PressButton(control);
    // Text without a leading number gives 0, and "12ab" gives 12. The range check runs on the
    // long, before the cast could cut a large value down.
    const long value = std::strtol(m_strEdit.c_str(), nullptr, 10);
    // 0 and anything past the last char unique keep the choice
    if (value >= 1 && value <= kLastCharUnique) m_siCharUnique = static_cast<SI32>(value);
    return true;
}

void CCharInfoWindow::OnTimer() {
    // Until a valid char unique is confirmed, m_lines stays empty and Trace writes nothing.
    if (m_siCharUnique < 1 || m_siCharUnique > kLastCharUnique || !m_pMain) return;
    cltCharManager* cm = MainManager<cltCharManager>(m_pMain);
    const SI32 id = cm ? cm->CharIdFromUnique(m_siCharUnique) : 0;
    const cltCharCommon* c = cm && id > 0 ? cm->GetChar(id) : nullptr;
    std::string text;
    char description[kInfoTextSize];
    if (c && c->MakeDebugText(description)) text = description;
    else if (!c) text = "NO PROPER CHAR";
    // Without a character there is no map and the block flags read 0; the three number lines are
    // still appended below "NO PROPER CHAR".
    const cltMapCommon* map = c ? c->GetMap() : nullptr;
    AppendText(text, 3095, map ? static_cast<SI32>(map->GetBlockFlagsAround(c->GetX(), c->GetY())) : 0);
    AppendText(text, 3096, MainManager<cltTileSetManager>(m_pMain) ? MainManager<cltTileSetManager>(m_pMain)->GetTileSetCount() : 0);
    AppendText(text, 3097, MainManager<cltFieldObjectInfo>(m_pMain) ? MainManager<cltFieldObjectInfo>(m_pMain)->GetSetCount() : 0);
    // Keeps the text to 1023 characters, one less than the buffer size, however much the appended
    // lines added.
    if (text.size() > kInfoTextSize - 1) text.resize(kInfoTextSize - 1);
    m_strInfo = text;
    m_lines = {m_strInfo};
}

// ---- Window 3 ----

void CProfileWindow::OnOpen() {
    // Samples gathered while the window was closed are dropped, so the figures start at the
    // opening.
    ResetSamples();
    m_bProfiling = true;
}

bool CProfileWindow::PressButton(SI32 control) {
    if (control != kResetButton) return CToolWindow::PressButton(control);
    m_bReset = true;
    return true;
}

void CProfileWindow::OnTimer() {
    m_lines.clear();
    // A very high call count asks for a reset just as the button does.
    if (m_bReset || m_siHighestCalls > static_cast<SI32>(kProfileResetCalls)) {
        m_bReset = true;
        m_siHighestCalls = 0;
    }
    const UI32 frames = GetProfileFrameCount();
    NProfileCursor cursor(GetProfileRoot());
    for (cursor.First(); !cursor.IsDone(); cursor.Next()) {
        const NProfileSample* s = cursor.Current();
        // Total time goes from seconds to milliseconds. With 0.5 seconds, 200 calls and 100 frames
        // the row shows 500.00000, 2.50000 and 5.00000; zero calls or frames give 0 instead of a
        // division by zero.
        const double ms = s->fTotalTime * 1000.0;
        const double perCall = s->uiCalls ? ms / s->uiCalls : 0.0;
        const double perFrame = frames ? ms / frames : 0.0;
        char row[512];
        std::snprintf(row, sizeof row, "%s\t%d\t%.5f\t%.5f\t%.5f", s->name ? s->name : "", static_cast<int>(s->uiCalls),
                      ms, perCall, perFrame);
        m_lines.emplace_back(row);
        if (static_cast<SI32>(s->uiCalls) > m_siHighestCalls) m_siHighestCalls = static_cast<SI32>(s->uiCalls);
    }
    // The reset waits until the rows are built, so this run still shows the figures from before
    // it.
    if (m_bReset && m_bProfiling) ResetSamples();
    m_bReset = false;
}

// ---- Window 4 ----

bool CCommandLogWindow::PressButton(SI32 control) {
    if (control != kResetButton) return CToolWindow::PressButton(control);
    m_bReset = true;
    return true;
}

void CCommandLogWindow::AddRow(const char* time, const char* command) {
    m_lines.push_back(std::string(time ? time : "") + "\t" + (command ? command : ""));
}

// ---- Window 5 ----

bool CCharListWindow::PressButton(SI32 control) {
    // only Cancel closes it
    if (control == 1) return false;
    if (control != kRefreshButton) return CToolWindow::PressButton(control);
    // Only rebuilds the rows; they are written out by the next Tick that is due, which refreshes
    // them once more.
    Refresh();
    return true;
}

void CCharListWindow::OnTimer() { Refresh(); }

void CCharListWindow::Refresh() {
    // Cleared before the checks, so a player who is absent or on no valid map leaves an empty list
    // and not the previous rows.
    m_lines.clear();
    cltCharManager* cm = m_pMain ? MainManager<cltCharManager>(m_pMain) : nullptr;
    const cltCharCommon* me = cm ? cm->GetChar(PLAYER_CHAR_ID) : nullptr;
    if (!me || me->GetMapIndex() < 1 || me->GetMapIndex() > kLastMapIndex) return;
    for (SI32 i = 0;; ++i) {
        const SI32 id = cm->GetActiveId(i);
        // An id of 0 marks the end of the active list; it is the loop's only exit.
        if (id == 0) break;
        const cltCharCommon* c = cm->GetChar(id);
        if (!c || c->GetMapIndex() != me->GetMapIndex()) continue;
        char row[128];
        std::snprintf(row, sizeof row, "%s\t%d\t%d", c->GetName(), static_cast<int>(c->GetX()), static_cast<int>(c->GetY()));
        m_lines.emplace_back(row);
    }
}

// ---- The main object's slots ----

void CreateClientToolWindows(cltCommonLogic* main) {
    if (!main) return;
    main->InstallToolWindow(1, new CCharInfoWindow(main));
    main->InstallToolWindow(2, new CIdleToolWindow(main));
    main->InstallToolWindow(3, new CProfileWindow(main));
    // Outside the server nothing is installed in slot 4 here, so code that asks for that window
    // must expect none.
    if (main->siProgramMode == PROGRAMMODE_SERVER) main->InstallToolWindow(4, new CCommandLogWindow(main));
    main->InstallToolWindow(5, new CCharListWindow(main));
}

void StepToolWindows(cltCommonLogic* main, UI32 nowMs) {
    if (!main) return;
    // The dynamic_cast gives null for an empty slot or another kind of tool window, and both are
    // passed over.
    for (SI32 n = 1; n <= MAX_TOOL_WINDOW; ++n)
        if (auto* window = dynamic_cast<CToolWindow*>(main->GetToolWindow(n))) window->Tick(nowMs);
}
