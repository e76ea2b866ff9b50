/*
 * Unrolls a paper strip, puts four numbers or a text on it and closes after a delay. The Show
 * methods set the text and m_siState, while the drawing methods run the animation: DrawBack adds
 * one step per draw, and DrawFront notices the fully open paper, reveals the text and starts the
 * close clock that Action watches. The Show methods do not touch the steps or the clock, so a new
 * message on an open panel does not extend its time.
 */
#include "dialogs/quest/events/CNServerEventBonusDlg.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "platform/Clock.h"

namespace {

constexpr SI32 kCentred = 37, kWrapped = 21;
constexpr UI32 kJapan = 4;
constexpr SI32 kPaperX = 78, kPaperY = 125, kPaperStart = 33, kPaperStep = 6;

}  // namespace

CNServerEventBonusDlg::CNServerEventBonusDlg() {
    dungeondialogs::LoadPicture(m_sprDigits, "NInterface/image/ServerEvent_Bonus_Figure.SPR",
                                "NInterface/image/ServerEvent_Bonus_Figure.SPR");
    dungeondialogs::LoadPicture(m_sprPaper, "NInterface/image/ServerEvent_Roll_Paper.SPR",
                                "NInterface/image/ServerEvent_Roll_Paper.SPR");
}

CNServerEventBonusDlg::~CNServerEventBonusDlg() { m_clControls.Clear(); }

void CNServerEventBonusDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NServerEvent/ServerEventBonus.ddf", kIndex,
                                   "dialog_server_event_bonus", &questdialogs::ForwardEvent<CNServerEventBonusDlg>, 340,
                                   40, 10, 20);
    m_clControls.Build(this, factory,
                       {{"imagestatic", "imagestatic_NONAME1", ID_NUMBER_FIRST},
                        {"imagestatic", "imagestatic_NONAME2", ID_NUMBER_FIRST + 1},
                        {"imagestatic", "imagestatic_NONAME3", ID_NUMBER_FIRST + 2},
                        {"imagestatic", "imagestatic_NONAME4", ID_NUMBER_FIRST + 3},
                        {"editbox", "editbox_explain", ID_EXPLAIN}});
    // The text can be set at once but stays hidden until DrawFront finds the paper fully open.
    m_clControls.Show(ID_EXPLAIN, false);
    SetRect(340, 40, 10, 20);
    SetTopMost(true);
    m_uiActionInterval = 1000;
    m_bActionTimer = true;
}

CEditBox* CNServerEventBonusDlg::Explain() const { return m_clControls.Get<CEditBox>(ID_EXPLAIN); }

void CNServerEventBonusDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_BUTTON_CLICKED && controlId == 0) DeleteDialog();
}

void CNServerEventBonusDlg::Sound(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

void CNServerEventBonusDlg::ShowNumberPlaces(bool show) {
    // The four number places use consecutive ids 415 to 418, directly before ID_EXPLAIN at 419.
    for (SI16 i = 0; i < 4; ++i) m_clControls.Show(static_cast<SI16>(ID_NUMBER_FIRST + i), show);
}

// A font height of 0 or a format of -1 keeps the current setting, so ShowNumbers and ShowWin
// change only the words and inherit the look left by an earlier call. A null text empties the box.
void CNServerEventBonusDlg::SetExplain(SI16 fontHeight, SI32 format, const char* text) {
    CEditBox* e = Explain();
    if (!e) return;
    if (fontHeight > 0) e->m_siFontHeight = fontHeight;
    if (format >= 0) e->m_uiTextFormat = static_cast<UI32>(format);
    e->SetText(text ? text : "");
}

void CNServerEventBonusDlg::ShowNumbers(const SI16 (&numbers)[4]) {
    for (SI32 i = 0; i < 4; ++i) m_siNumber[i] = numbers[i];
    ShowNumberPlaces(true);
    SetExplain(0, -1, GetTxtFromMgr(8520));
    Sound("SOUND_EFFECT_BGM_GAME_START");
    m_siState = STATE_NUMBERS;
}

void CNServerEventBonusDlg::ShowWin() {
    ShowNumberPlaces(false);
    SetExplain(0, -1, GetTxtFromMgr(8489));
    Sound("SOUND_EFFECT_BATTLEWIN");
    m_siState = STATE_WON;
}

void CNServerEventBonusDlg::ShowResult(bool won) {
    ShowNumberPlaces(false);
    SetExplain(35, kCentred, GetTxtFromMgr(won ? 8517 : 8518));
    if (won) Sound("SOUND_EFFECT_BATTLEWIN");
    m_siState = STATE_RESULT;
}

void CNServerEventBonusDlg::ShowMessage(const char* text) {
    ShowNumberPlaces(false);
    SetExplain(20, kCentred, text);
    m_siState = STATE_MESSAGE;
}

void CNServerEventBonusDlg::ShowTextNumber(SI32 textNumber) {
    cltCommonLogic* c = ClientLogic();
    ShowNumberPlaces(false);
    // Japan gets the smaller font, 10 instead of 15.
    SetExplain(c && c->IsWhereServiceArea(kJapan) ? 10 : 15, kWrapped, GetTxtFromMgr(textNumber));
    m_siState = STATE_MESSAGE;
}

void CNServerEventBonusDlg::Action() {
    // Zero means the paper is still opening, so the panel cannot time out during the animation.
    if (m_uiCloseStart == 0) return;
    cltCommonLogic* c = ClientLogic();
    const UI32 limit = c && c->IsWhereServiceArea(kLongCloseAreas) ? kLongCloseMs : kCloseMs;
    // The comparison is strict and runs only on the 1000 ms action timer, so closing can come
    // somewhat later than the 4 or 10 second limit.
    if (platform::GetMilliseconds() - m_uiCloseStart > limit) DeleteDialog();
}

void CNServerEventBonusDlg::DrawBack(SI16 x, SI16 y) {
    const SI32 left = m_siX + x + kPaperX, top = m_siY + y + kPaperY;
    g_Graphics.PutSpr(&m_sprPaper, left, top, 0, false);
    // The strip is a left end, one 6 pixel step per middle piece and a right end. At 10 steps the
    // pieces start at offsets 33 to 87 and the right end is at 93.
    const SI32 steps = m_siPaperSteps;
    for (SI32 i = 0; i < steps; ++i)
        g_Graphics.PutSprAlpha(&m_sprPaper, left + kPaperStart + kPaperStep * i, top, 1, 5, false);
    g_Graphics.PutSpr(&m_sprPaper, left + kPaperStart + kPaperStep * steps, top, 2, false);
    // Growth is counted in draws, not in time, and stops at kOpenSteps, where DrawFront takes
    // over.
    if (m_siPaperSteps < kOpenSteps) ++m_siPaperSteps;
}

void CNServerEventBonusDlg::DrawFront(SI16 x, SI16 y) {
    if (m_siState == STATE_NUMBERS)
        for (SI16 i = 0; i < 4; ++i) {
            const CImageStatic* place = m_clControls.Get<CImageStatic>(static_cast<SI16>(ID_NUMBER_FIRST + i));
            if (!place) continue;
            const SI32 px = m_siX + x + place->m_siX, py = m_siY + y + place->m_siY + 39;
            const SI16 n = m_siNumber[i];
            // A single digit is centred at offset 43. Larger values are split into tens and units,
            // so 37 draws frame 3 at 22 and frame 7 at 62. The split suits values up to 99, as
            // each frame number must be one digit.
            if (n < 10) {
                g_Graphics.PutSpr(&m_sprDigits, px + 43, py, n, false);
            } else {
                g_Graphics.PutSpr(&m_sprDigits, px + 22, py, n / 10, false);
                g_Graphics.PutSpr(&m_sprDigits, px + 62, py, n % 10, false);
            }
        }
    if (m_siPaperSteps == kOpenSteps) {
        m_clControls.Show(ID_EXPLAIN, true);
        // Going one past kOpenSteps makes this block run once: DrawBack no longer adds steps and
        // the equality test fails from then on. Without it, every draw would restart the close
        // clock.
        m_siPaperSteps = kOpenSteps + 1;
        const UI32 now = platform::GetMilliseconds();
        // A clock reading of 0 is stored as 1, because 0 in this field means that closing has not
        // started.
        m_uiCloseStart = now ? now : 1;
    }
}
