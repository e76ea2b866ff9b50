/*
 * Runs the ballot and the vote count of the king election. On the ballot, SetCandidates fills the
 * slots and the list, and a vote goes from SelectedSlot through the question box to RetMsgBox,
 * which sends it; m_siChosen carries the slot between the two. The count is driven by two answers
 * and a timer: Start resets the arrays and enters counting, SetCounts delivers the final numbers,
 * and Action moves the shown numbers towards them until Finish picks the winner. DrawFront reads
 * the same arrays, so m_bBusy keeps it and Action out while they are rewritten.
 */
#include "dialogs/social/people/CNVoteKingDlg.h"


#include <cstdio>
#include <cstring>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/FixedText.h"
#include "dialogs/social/people/PeopleCommon.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/InterfaceDraw.h"
#include "interface/ListRows.h"
#include "platform/Clock.h"
#include "platform/UrlOpener.h"

using people::Control;

namespace {

constexpr const char* kBallotLayout = "NInterface/Data/NVoteKing/DLG_NVoteKing.ddf";
constexpr const char* kBallotEntry = "dialog_VoteKing";
constexpr const char* kStatusLayout = "NInterface/Data/NVoteKing/DLG_NVoteStatus.ddf";
constexpr const char* kStatusEntry = "dialog_votestatus";
constexpr const char* kFigureFile = "NInterface/image/IMAGE_30x40_00_000.SPR";
constexpr SI16 kVoteQuestion = 0;
constexpr SI32 kTextFormat = 4;
constexpr SI16 kTextWeight = 600;
constexpr UI32 kTextColour = InterfaceRGB(255, 250, 250);
constexpr UI32 kLineMs = 1000;
constexpr UI32 kBlinkMs = 100;
constexpr UI32 kCloseMs = 10000;
constexpr UI32 kStepMs = 200;
// Each candidate owns six consecutive frames, used as three pairs: the colour (0, 2 or 4) picks
// the pair and a 0 or 1 picks the frame within it.
constexpr SI32 kFiguresPerCandidate = 6;
constexpr SI32 kFigureLift = 34;
constexpr SI32 kFigureBack = 15;

// The texts hold placeholders such as #name# or #percentage#, which Vote and ShowLine replace by
// exact spelling.
enum : SI32 {
    TEXT_QUESTION = 8294,
    TEXT_QUESTION_TITLE = 8295,
    TEXT_LINE = 8106,
    TEXT_PROGRESS = 8107,
};

// A name field may use all its bytes and then has no terminator. The copy is one byte longer and
// zeroed first, so it can be used as a C string.
void Name(const char (&field)[kFriendNameSize], char (&out)[kFriendNameSize + 1]) {
    std::memset(out, 0, sizeof out);
    std::memcpy(out, field, sizeof field);
}

UI64 Now() { return platform::GetMilliseconds(); }

// Stamping the current time makes the interval run from this call, not from an earlier use of the
// timer.
void StartTimer(sIntervalTimer& timer, UI32 interval) {
    timer.uiEnabled = 1;
    timer.uiLastStamp = Now();
    timer.uiInterval = interval;
}

bool Due(sIntervalTimer& timer) { return timer.CheckAndStamp(Now(), true); }

// The result points into one static buffer and holds only until the next call, so use it up before
// asking for another percentage.
const char* Percent(float value) {
    static NSmallText text;
    text = FloatToText(value, -1, 2);
    return text.Get();
}

}  // namespace

// ---- CNVoteKingDlg ----

CNVoteKingDlg::CNVoteKingDlg() = default;

CNVoteKingDlg::~CNVoteKingDlg() {
    m_pList.reset();
    m_pVote.reset();
    m_pPage.reset();
}

// The dialog system takes a plain function, so the object is recovered from the dialog pointer; a
// null pointer or a dialog of another class is ignored.
void CNVoteKingDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVoteKingDlg*>(dialog)) self->OnEvent(event, controlId);
}

// The frame and controls are built once, from the layout or else with the positions given here.
// Every later call only refills the list and sets the page button again.
void CNVoteKingDlg::Create() {
    if (!m_bBuilt) {
        m_bBuilt = true;
        CInterfaceFactory factory;
        if (!people::BuildFromLayout(this, factory, kBallotLayout, kBallotEntry, kIndex, &Callback))
            CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 300, 150, 260, 300, true, true,
                         true, 0);
        m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_VoteKing", [](CListBox& c) {
            c.Create(ID_LIST, nullptr, 0, false, 0, 10, 25, 240, 220, 240, 220, false, false, true, true, 18, false, 0);
        });
        auto button = [&factory, this](SI16 id, const char* name, SI16 x) {
            return Control<CButton>(this, factory, id, name, [id, x](CButton& c) {
                c.Create(id, nullptr, nullptr, 0, false, 1, x, 260, 80, 20, 80, 20);
            });
        };
        m_pVote = button(ID_VOTE, "button_VoteKing1", 30);
        m_pPage = button(ID_PAGE, "button_VoteKing2", 150);
        m_pList->SetColumn(0, 20, "");
        m_pList->SetColumn(1, 212, "");
        m_pList->SetBorder(true);
        m_pList->SetBackground(true);
    }
    FillList();
    cltCommonLogic* c = ClientLogic();
    if (c && c->uiServiceArea == ConstServiceArea_Taiwan) m_pPage->Enable(false);
}

// Building first makes sure the list exists. The table is cleared before the copy and the copy is
// capped at its size, so 568 bytes fill slots 0 and 1 and leave the other 18 empty, with nothing
// left from an earlier answer.
void CNVoteKingDlg::SetCandidates(const UI8* table, UI32 size) {
    if (!m_bBuilt) Create();
    std::memset(static_cast<void*>(m_Candidates), 0, sizeof m_Candidates);
    if (table) std::memcpy(static_cast<void*>(m_Candidates), table, size < sizeof m_Candidates ? size : sizeof m_Candidates);
    FillList();
}

void CNVoteKingDlg::FillList() {
    if (!m_pList) return;
    m_pList->Clear();
    for (SI32 i = 0; i < MAX_VOTEKING_CANDIDATE; ++i) {
        const sVoteKingCandidate& k = m_Candidates[i];
        char name[kFriendNameSize + 1];
        Name(k.szName, name);
        // Empty slots get no row, so row and slot numbers can differ: with only slots 0 and 2
        // used, row 1 shows slot 2.
        if (k.siNumber <= 0 || !name[0]) continue;
        sListBoxItem row;
        char number[16];
        std::snprintf(number, sizeof number, "%d", static_cast<int>(k.siNumber));
        row.SetText(0, number);
        row.SetText(1, name);
        row.siData[0] = i;
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

SI32 CNVoteKingDlg::SelectedSlot() {
    SI16 row = -1, column = -1;
    if (m_pList) m_pList->GetSelectedIndex(&row, &column);
    // Without a list the row keeps its -1, so this check also protects the use of m_pList below.
    if (row < 0) return -1;
    m_siSelectedRow = row;
    char text[kFriendNameSize] = {};
    CopyStringN(text, m_pList->GetText(row, 1), sizeof text);
    if (!text[0]) return -1;
    for (SI32 j = 0; j < MAX_VOTEKING_CANDIDATE; ++j) {
        char name[kFriendNameSize + 1];
        Name(m_Candidates[j].szName, name);
        if (m_Candidates[j].siNumber > 0 && std::strcmp(name, text) == 0) return j;
    }
    return -1;
}

// Nothing is sent here. The slot is remembered and the question is pushed with this dialog as its
// receiver; the answer comes back through RetMsgBox.
void CNVoteKingDlg::Vote() {
    const SI32 j = SelectedSlot();
    cltCommonLogic* c = ClientLogic();
    if (j < 0 || !c) return;
    m_siChosen = j;
    char name[kFriendNameSize + 1];
    Name(m_Candidates[j].szName, name);
    Text128 question;
    question.Copy(GetTxtFromMgr(TEXT_QUESTION));
    question.Replace("#name#", name);
    char title[64];
    CopyStringN(title, GetTxtFromMgr(TEXT_QUESTION_TITLE), sizeof title);
    sMsgBox box{};
    box.Set(this, title, question.Get(), 1, kVoteQuestion);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNVoteKingDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // The message number tells this question from other boxes, and the range check protects the
    // table access below, as m_siChosen is -1 until a vote was asked about.
    if (!ok || msgNumber != kVoteQuestion || m_siChosen < 0 || m_siChosen >= MAX_VOTEKING_CANDIDATE) return;
    // The server gets the candidate's own number, not the slot.
    const SI16 number = static_cast<SI16>(m_Candidates[m_siChosen].siNumber);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_VOTE>(number);
    DeleteDialog();
}

void CNVoteKingDlg::OpenPage() {
    const SI32 j = SelectedSlot();
    if (j < 0) return;
    // The extra zero byte ends the address even when it fills the whole field.
    char page[kVoteKingPageSize + 1] = {};
    std::memcpy(page, m_Candidates[j].szPage, kVoteKingPageSize);
    // the address comes from the server: only pages on the web, never a local file or a script
    if (platform::IsWebUrl(page)) platform::GetUrlOpener().Open(page);
}

void CNVoteKingDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        // Control 0 closes the ballot on whatever event it reports, while the two buttons act on
        // event 0 only.
        case 0: DeleteDialog(); return;
        case ID_VOTE:
            if (event == 0) Vote();
            return;
        case ID_PAGE:
            if (event == 0) OpenPage();
            return;
        default: return;
    }
}

// ---- CNVoteStatusDlg ----

CNVoteStatusDlg::CNVoteStatusDlg() {
    // The draw order must be a permutation of the slots at all times, since GetFigures uses its
    // entries as indexes.
    for (SI32 i = 0; i < MAX_VOTEKING_CANDIDATE; ++i) m_siOrder[i] = i;
    g_Graphics.LoadSpr(kFigureFile, &m_clFigure);
}

CNVoteStatusDlg::~CNVoteStatusDlg() {
    // Pairs with the LoadSpr in the constructor; the sprite lives as long as the dialog, not as
    // long as one count.
    g_Graphics.FreeSpr(&m_clFigure);
    m_pVote.reset();
    m_pPercentage.reset();
    m_pMinimum.reset();
    m_pMaximum.reset();
    m_pDisplay.reset();
}

void CNVoteStatusDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVoteStatusDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNVoteStatusDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    if (!people::BuildFromLayout(this, factory, kStatusLayout, kStatusEntry, kIndex, &Callback))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, kHomeX, kHomeY, 300, 120, true,
                     true, true, 0);
    auto text = [&factory, this](SI16 id, const char* name, SI16 y) {
        auto t = Control<CStaticText>(this, factory, id, name, [id, y](CStaticText& c) {
            c.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 260, 18, 260, 18);
        });
        t->m_siFontWeight = kTextWeight;
        t->m_uiTextColor = kTextColour;
        return t;
    };
    auto button = [&factory, this](SI16 id, const char* name, SI16 x) {
        return Control<CButton>(this, factory, id, name,
                                [id, x](CButton& c) { c.Create(id, nullptr, nullptr, 0, false, 1, x, 2, 16, 16, 16, 16); });
    };
    m_pVote = text(ID_VOTE, "statictext_vote", 70);
    m_pPercentage = text(ID_PERCENTAGE, "statictext_percentage", 90);
    m_pMinimum = button(ID_MINIMUM, "button_minimum", 240);
    m_pMaximum = button(ID_MAXIMUM, "button_maximum", 260);
    m_pDisplay = text(ID_DISPLAY, "statictext_display", 0);
    m_siX = kHomeX;
    m_siY = kHomeY;
    // The saved rectangle starts as the full window, so that it is valid before the window is
    // first minimised.
    m_siSaved[0] = kHomeX;
    m_siSaved[1] = kHomeY;
    m_siSaved[2] = m_siWidth;
    m_siSaved[3] = m_siHeight;
    SetMaximised(true);
    // Sets the pace of Action, and with it the speed of the count: each call adds at most one vote
    // per candidate.
    m_uiActionInterval = kStepMs;
    m_bActionTimer = true;
}

// Forgets the last count but leaves the state, the timers and the window size to Start.
void CNVoteStatusDlg::Reset() {
    std::memset(m_szNames, 0, sizeof m_szNames);
    std::memset(m_siFinal, 0, sizeof m_siFinal);
    std::memset(m_siShown, 0, sizeof m_siShown);
    std::memset(m_uiColour, 0, sizeof m_uiColour);
    for (SI32 i = 0; i < MAX_VOTEKING_CANDIDATE; ++i) m_siOrder[i] = i;
    m_siBlink = 0;
    m_siTotal = m_siCounted = m_siScale = 0;
    m_siCount = m_siCurrent = 0;
    m_bCountsIn = false;
}

// Values out of range leave a running count untouched. The names are copied as a whole table, so
// the caller must pass all MAX_VOTEKING_CANDIDATE rows even when count is smaller.
void CNVoteStatusDlg::Start(const char (*names)[20], SI32 total, SI32 count, SI32 scale) {
    if (!names || total <= 0 || count < 1 || count > MAX_VOTEKING_CANDIDATE) return;
    Reset();
    m_bBusy = true;
    m_siScale = scale;
    m_siTotal = total;
    m_siCount = static_cast<SI8>(count);
    std::memcpy(m_szNames, names, sizeof m_szNames);
    // Must follow the copy of count and names, because SetMaximised ends in ShowLine, which shows
    // candidate 0 at once and returns early while the count is 0.
    SetMaximised(true);
    StartTimer(m_clLineTimer, kLineMs);
    StartTimer(m_clBlinkTimer, kBlinkMs);
    m_siState = STATE_COUNTING;
    m_bBusy = false;
}

// Only the targets are replaced; the shown numbers go on from where they are, so new counts do not
// restart the race.
void CNVoteStatusDlg::SetCounts(const SI32* counts, SI32 n) {
    if (!counts) return;
    if (m_siState == STATE_IDLE) {
        if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_VOTESTATUS>();
        return;
    }
    if (m_siCount <= 0) return;
    m_bBusy = true;
    for (SI32 i = 0; i < m_siCount; ++i) m_siFinal[i] = i < n ? counts[i] : 0;
    // Moves each place on to the next candidate, so another figure comes out on top: with three
    // candidates 0, 1, 2 becomes 1, 2, 0 and candidate 0 is drawn last.
    for (SI32 i = 0; i < m_siCount; ++i) m_siOrder[i] = (m_siOrder[i] + 1) % m_siCount;
    m_bCountsIn = true;
    m_bBusy = false;
}

// In counting, the text line moves to the next candidate by its own timer while Step runs on each
// call. Once finished, the line stays on m_siCurrent, which Finish set to the winner.
void CNVoteStatusDlg::Action() {
    if (m_bBusy) return;
    switch (m_siState) {
        case STATE_IDLE: Show(false); return;
        case STATE_COUNTING:
            if (!IsShown()) Show(true);
            if (Due(m_clLineTimer) && m_siCount > 0) {
                m_siCurrent = static_cast<SI8>((m_siCurrent + 1) % m_siCount);
                ShowLine(m_siCurrent);
            }
            Step();
            return;
        case STATE_FINISHED:
            ShowLine(m_siCurrent);
            if (Due(m_clCloseTimer)) DeleteDialog();
            return;
        default: return;
    }
}

// Raises each shown number by at most one. Finals of 3 and 1 with a total of 4 show 1+1, 2+1 and
// 3+1, so the third call reaches the total and finishes. Until counts arrive the targets are 0 and
// the sum stays 0, so m_bCountsIn keeps the count from ending at once.
void CNVoteStatusDlg::Step() {
    if (!HasCount() || m_siScale <= 0) return;
    bool grows = false;
    SI64 sum = 0;
    for (SI32 i = 0; i < m_siCount; ++i) {
        if (m_siShown[i] < m_siFinal[i]) ++m_siShown[i];
        if (m_siShown[i] < m_siFinal[i]) grows = true;
        sum += m_siShown[i];
    }
    m_siCounted = static_cast<SI32>(sum);
    // counts that add up to less than the total would otherwise keep the window for ever
    if (m_siCounted >= m_siTotal || (m_bCountsIn && !grows)) Finish();
}

void CNVoteStatusDlg::Finish() {
    // A second call would restart the close timer and keep the window open longer.
    if (m_siState == STATE_FINISHED) return;
    m_siState = STATE_FINISHED;
    StartTimer(m_clCloseTimer, kCloseMs);
    SI32 winner = -1;
    for (SI32 i = 0; i < MAX_VOTEKING_CANDIDATE; ++i) m_uiColour[i] = COLOUR_COUNTING;
    // The strict comparison gives a tie to the lower slot, and a candidate without votes cannot
    // win. With no votes at all, no figure is marked and the order stays.
    for (SI32 i = 0; i < m_siCount; ++i)
        if (m_siFinal[i] > 0 && (winner < 0 || m_siFinal[i] > m_siFinal[winner])) winner = i;
    if (winner < 0) return;
    m_uiColour[winner] = COLOUR_WINNER;
    m_siCurrent = static_cast<SI8>(winner);
    // the draw place that holds the winner changes with the last: later places are drawn over earlier ones
    const SI32 last = m_siCount - 1;
    for (SI32 p = 0; p < last; ++p)
        if (m_siOrder[p] == winner) {
            m_siOrder[p] = m_siOrder[last];
            m_siOrder[last] = winner;
            break;
        }
}

// Writes the same line to the full and the minimised text, so switching the size needs no other
// source. The progress is the counted share of the total: 45 of 60 gives 75. Both divisions fall
// back to 0 when the divisor is 0.
void CNVoteStatusDlg::ShowLine(SI32 k) {
    if (k < 0 || k >= m_siCount) return;
    char name[kFriendNameSize + 1];
    Name(m_szNames[k], name);
    char number[16], votes[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(k + 1));
    std::snprintf(votes, sizeof votes, "%d", static_cast<int>(m_siFinal[k]));
    const float share = m_siCounted != 0 ? static_cast<float>(m_siFinal[k]) / static_cast<float>(m_siCounted) * 100.0f : 0.0f;
    Text128 line;
    line.Copy(GetTxtFromMgr(TEXT_LINE));
    line.Replace("#number#", number);
    line.Replace("#name#", name);
    line.Replace("#vote#", votes);
    line.Replace("#percentage#", Percent(share));
    if (m_pVote) m_pVote->SetText(line.Get(), kTextFormat);
    if (m_pDisplay) m_pDisplay->SetText(line.Get(), kTextFormat);

    char total[16];
    std::snprintf(total, sizeof total, "%d", static_cast<int>(m_siTotal));
    const float done = m_siTotal > 0 ? static_cast<float>(m_siCounted) / static_cast<float>(m_siTotal) * 100.0f : 0.0f;
    Text128 progress;
    progress.Copy(GetTxtFromMgr(TEXT_PROGRESS));
    progress.Replace("#totalvote#", total);
    progress.Replace("#percentage#", Percent(done));
    if (m_pPercentage) m_pPercentage->SetText(progress.Get(), kTextFormat);
}

SI32 CNVoteStatusDlg::GetFigures(sFigure (&out)[MAX_VOTEKING_CANDIDATE]) const {
    if (m_bBusy || !m_bMaximised || !HasCount() || m_siScale <= 0) return 0;
    for (SI32 i = 0; i < m_siCount; ++i) {
        const SI32 c = m_siOrder[i];
        const SI32 s = m_siShown[c];
        // The pose alternates with the blink and with each vote gained. Candidate 1 as the winner
        // with 30 shown votes and blink 1 gets 31 % 2 + 4 + 6 = 11.
        out[i].siFrame = (m_siBlink + s) % 2 + m_uiColour[c] + kFiguresPerCandidate * c;
        // The product is taken in 64 bits, as votes times track could overflow 32. With 50 votes
        // on a scale of 100 the figure stands at -15 + 125 = 110.
        out[i].siX = static_cast<SI32>(-kFigureBack + static_cast<SI64>(kTrack) * s / m_siScale);
        out[i].siY = -kFigureLift;
    }
    return m_siCount;
}

void CNVoteStatusDlg::DrawFront(SI16 x, SI16 y) {
    if (m_bBusy || !m_bMaximised || !HasCount() || m_siScale <= 0) return;
    // The blink advances only while figures are drawn; GetFigures is const and just reads it.
    if (Due(m_clBlinkTimer)) m_siBlink = static_cast<SI8>((m_siBlink + 1) % 2);
    sFigure figures[MAX_VOTEKING_CANDIDATE];
    const SI32 n = GetFigures(figures);
    for (SI32 i = 0; i < n; ++i)
        g_Graphics.PutSpr(&m_clFigure, m_siX + x + figures[i].siX, m_siY + y + figures[i].siY, figures[i].siFrame, false);
}

// Switches between the full window and a zero-sized one at the home position that shows only the
// display text. The size buttons are faded by their alpha level, not hidden with Show.
void CNVoteStatusDlg::SetMaximised(bool max) {
    auto look = [](CControllerObj* c, bool hidden) {
        if (!c) return;
        c->m_siDrawMode = hidden ? INTERFACE_DRAW_ALPHA : INTERFACE_DRAW_OPAQUE;
        c->m_siAlphaLevel = hidden ? 0 : 12;
    };
    if (m_pDisplay) m_pDisplay->Show(!max);
    if (m_pVote) m_pVote->Show(max);
    if (m_pPercentage) m_pPercentage->Show(max);
    look(m_pMaximum.get(), max);
    look(m_pMinimum.get(), !max);
    if (max) {
        // Restored only when coming from the minimised state; otherwise a call on an open window
        // would move it back to an old place.
        if (!m_bMaximised) SetRect(m_siSaved[0], m_siSaved[1], m_siSaved[2], m_siSaved[3]);
        m_bMovable = true;
        m_siDrawMode = INTERFACE_DRAW_OPAQUE;
        m_siAlphaLevel = 16;
    } else {
        // Saved only when coming from the full window, since minimising twice would otherwise
        // store the zero size.
        if (m_bMaximised) {
            m_siSaved[0] = m_siX;
            m_siSaved[1] = m_siY;
            m_siSaved[2] = m_siWidth;
            m_siSaved[3] = m_siHeight;
        }
        m_siX = kHomeX;
        m_siY = kHomeY;
        m_siWidth = 0;
        m_siHeight = 0;
        m_bMovable = false;
        m_siDrawMode = INTERFACE_DRAW_ALPHA;
        m_siAlphaLevel = 0;
    }
    m_bMaximised = max;
    ShowLine(m_siCurrent);
}

void CNVoteStatusDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != 0) return;
    // the close control does nothing: the window closes only by itself
    if (controlId == ID_MINIMUM) SetMaximised(false);
    else if (controlId == ID_MAXIMUM) SetMaximised(true);
}
