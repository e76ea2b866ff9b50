/*
 * Holds what the gathering dialogs share: the stop state, the timed progress bar, the tally of the
 * harvest and the status text. A derived dialog passes the bar's size and place to the constructor
 * and builds its window through BuildFrame and Bind. Stamp marks the start of a cycle, from which
 * DrawBack works out the bar. Stopping runs either through StopWork or through a yes in RetMsgBox,
 * and both set m_bStopped.
 */
#include "dialogs/trade/gathering/CNGatheringWorkDlg.h"

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace gathering;

namespace {
constexpr SI32 kCountText = 3221;
constexpr SI32 kRemainingText = 6497;
constexpr UI32 kTallyFormat = 16;
}  // namespace

// In the new interface the dialog begins as stopped, so StatusText leaves out the remaining time
// until the flag is cleared.
CNGatheringWorkDlg::CNGatheringWorkDlg(SI32 progressWidth, SI32 progressLeft, SI32 progressTop)
    : m_bStopped(NewInterface()),
      m_siProgressWidth(progressWidth),
      m_siProgressLeft(progressLeft),
      m_siProgressTop(progressTop) {
    g_Graphics.LoadSpr(kProgressSprite, &m_clProgress);
}

CNGatheringWorkDlg::~CNGatheringWorkDlg() {
    if (m_clProgress.IsLoaded()) g_Graphics.FreeSpr(&m_clProgress);
}

void CNGatheringWorkDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGatheringWorkDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGatheringWorkDlg::Bind(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name) {
    factory.CreateController(control, id, name, 0);
}

void CNGatheringWorkDlg::BuildFrame(CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
                                    SI16 width, SI16 height) {
    npcdialogs::BuildFrame(this, factory, layout, entry, index, &Callback, width, height);
}

// The tally box may be null, in which case m_clTally still keeps its entries.
void CNGatheringWorkDlg::ShowTally(const std::string& text) {
    if (!m_pTally) return;
    m_pTally->m_uiTextFormat = kTallyFormat;
    m_pTally->SetText(text.c_str());
}

// A rent answer reaches PayRent only on a yes that carries data, and it never touches the stop
// question. The stop question is cleared on either answer, but only a yes stops the work.
void CNGatheringWorkDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == kMsgRent) {
        if (ok && data) PayRent(data, dataLength);
        return;
    }
    if (msgNumber != kMsgStopQuestion) return;
    if (ok) {
        m_bStopped = true;
        StopCharacter();
    }
    ClearStopQuestion();
}

void CNGatheringWorkDlg::StopWork() {
    m_bStopped = true;
    StopCharacter();
    ClearStopQuestion();
}

// Without a client the old start time stays. The tally is cleared only when the answer is 1 and
// the work was stopped, so an ordinary new cycle keeps adding to it.
void CNGatheringWorkDlg::Stamp(SI32 stopAnswer) {
    cltCommonLogic* client = ClientLogic();
    if (client) m_uiCycleStart = client->CurrentClock;
    if (stopAnswer == 1 && m_bStopped) ClearTally();
}

// Zero or less is ignored, so the last known time stays in place.
void CNGatheringWorkDlg::SetRemaining(SI32 seconds) {
    if (seconds <= 0) return;
    m_siRemaining = seconds;
    RefreshStatus();
}

void CNGatheringWorkDlg::AddHarvest(const char* name, SI32 count) {
    m_clTally.Add(name, count);
    ShowTally(m_clTally.Compose());
}

void CNGatheringWorkDlg::ClearTally() {
    m_clTally.Clear();
    ShowTally("");
}

// Measures the time since the last Stamp against m_siDuration. The subtraction is unsigned, so a
// wrap of the clock does no harm.
SI32 CNGatheringWorkDlg::ProgressWidth(SI32 fullWidth) const {
    const cltCommonLogic* client = ClientLogic();
    const UI32 now = client ? client->CurrentClock : 0;
    return gathering::ProgressWidth(now - m_uiCycleStart, m_siDuration, fullWidth);
}

void CNGatheringWorkDlg::DrawBack(SI16 x, SI16 y) {
    if (!NewInterface()) return;
    const SI32 width = ProgressWidth(m_siProgressWidth);
    // A negative width means there is no bar to draw.
    if (width < 0 || !m_clProgress.IsLoaded()) return;
    for (SI32 i = 0; i < width; i += 2)
        g_Graphics.PutSpr(&m_clProgress, m_siX + x + m_siProgressLeft + i, m_siY + y + m_siProgressTop, 0, false);
}

// Joins the item, the tool and the remaining time, skipping parts that are absent or fail to
// format. The count belongs to the item line and is dropped with it when itemLine is null.
std::string CNGatheringWorkDlg::StatusText(const char* itemLine, bool onlyPositiveRemaining) const {
    cltBoundedText text(kStatusTextSize);
    char line[kStatusTextSize];
    if (itemLine) {
        text.Append(itemLine);
        if (m_siCount > 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(kCountText), {static_cast<SI32>(m_siCount)}))
            text.Append(line);
    }
    if (const char* tool = ToolName()) {
        if (FormatDataText(line, sizeof line, "[%s]\r\n", {tool})) text.Append(line);
    }
    const bool remaining = onlyPositiveRemaining ? m_siRemaining > 0 : m_siRemaining != 0;
    // The time is split into minutes and seconds: 125 gives 2 and 5. It is hidden once the work is
    // stopped.
    if (remaining && !m_bStopped &&
        FormatDataText(line, sizeof line, GetTxtFromMgr(kRemainingText), {m_siRemaining / 60, m_siRemaining % 60}))
        text.Append(line);
    return text.Text();
}
