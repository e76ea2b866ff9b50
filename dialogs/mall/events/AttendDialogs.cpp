/*
 * Runs the stamp board and the notice that leads to it. The board stays built and switches between
 * a small icon and the full window through SetShowMode, which Create calls once to start as an
 * icon. Requests go out from the buttons, while the number of stamps comes in through
 * SetStampCount. Drawing then does the rest: each DrawFront moves the raccoon's animation on, and
 * the raccoon's position, not the count itself, decides how many stamps are visible. The notice
 * keeps two numbers for its text, and its stamp button opens the board at full size.
 */
#include "dialogs/mall/events/AttendDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"

namespace {

constexpr char kStampSprite[] = "NInterface/image/IMAGE_62x62_00_000.SPR";
constexpr SI16 kBoardX = 200, kBoardY = 100;
// Two icon positions: the first pair for windowed mode, the Full pair for full screen.
constexpr SI16 kIconX = 430, kIconY = 650, kIconFullX = 460, kIconFullY = 695;
constexpr UI32 kCentred = 37;
constexpr SI32 kFrameMs40Fps = 25;

// The frame interval at 40 frames a second doubles the animation's wait.
bool At40Fps() {
    // 1000 ms / 40 frames = 25 ms. The test is for equality, so another frame delay, or no client
    // at all, means the normal wait.
    cltCommonLogic* c = ClientLogic();
    return c && c->siFrameDelay == kFrameMs40Fps;
}

}  // namespace

// The stamps run right to left along the bottom, up the left side, left to right along the top
// and down the right side.
const CNAttendCheckDlg::sBoardLeg CNAttendCheckDlg::kLegs[4] = {
    {446, 446, -1, 0, 5}, {14, 446, 0, -1, 20}, {10, 18, 1, 0, 80}, {442, 18, 0, 1, 65}};

// The table is built on the first call and shared afterwards. Each row ties a named control of the
// .ddf file to the id used in the code, so a renamed control must be changed in both places.
const sMallLayout& CNAttendCheckDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NAttendCheck/DLG_NAttendCheck.ddf",
                                    "dialog_attendcheck",
                                    {{"editbox", "editbox_explain", ID_EXPLAIN},
                                     {"statictext", "statictext_count", ID_COUNT},
                                     {"statictext", "statictext_result", ID_RESULT},
                                     {"button", "button_stamp", ID_STAMP},
                                     {"button", "button_reward", ID_REWARD},
                                     {"button", "button_attend", ID_ATTEND}}};
    return layout;
}

// The result is kept so that the destructor frees the sprite only after a successful load.
CNAttendCheckDlg::CNAttendCheckDlg() { m_bStampSprLoaded = g_Graphics.LoadSpr(kStampSprite, &m_clStampSpr); }

CNAttendCheckDlg::~CNAttendCheckDlg() {
    if (m_bStampSprLoaded) g_Graphics.FreeSpr(&m_clStampSpr);
}

void CNAttendCheckDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    // The position must be set before SetShowMode(0), which stores the current rectangle as the
    // full board's. Here that gives 200, 100 and the size left by Build; in the other order the
    // board would later open somewhere else.
    m_siX = kBoardX;
    m_siY = kBoardY;
    SetShowMode(0);
    SetText(ID_EXPLAIN, GetTxtFromMgr(7994));
    SetText(ID_COUNT, GetTxtFromMgr(8189));
    SetFormat(ID_COUNT, 1);
}

// Only the target changes here. The raccoon walks towards it over the following draws, and the
// stamps appear behind it.
void CNAttendCheckDlg::SetStampCount(SI32 count) {
    if (count < 0) return;
    m_siStampCount = count;
    if (CControllerObj* c = GetControl(ID_RESULT)) {
        c->m_siFontWidth = 14;
        c->m_siFontHeight = 30;
        c->m_siFontWeight = 600;
    }
    SetText(ID_RESULT, std::to_string(count));
    SetFormat(ID_RESULT, kCentred);
}

void CNAttendCheckDlg::SetShowMode(UI8 mode) {
    const bool full = mode == 1;
    if (mode == 0) {
        // Whatever rectangle the window has at this moment is what mode 1 brings back, so a board
        // that was moved reopens at its last place.
        m_rcFullRect[0] = m_siX;
        m_rcFullRect[1] = m_siY;
        m_rcFullRect[2] = m_siWidth;
        m_rcFullRect[3] = m_siHeight;
        cltCommonLogic* c = ClientLogic();
        const bool fullScreen = c && DialogHost().IsFullScreen();
        m_siX = fullScreen ? kIconFullX : kIconX;
        m_siY = fullScreen ? kIconFullY : kIconY;
        m_siWidth = m_siHeight = kIconSize;
    } else if (full) {
        m_siX = m_rcFullRect[0];
        m_siY = m_rcFullRect[1];
        m_siWidth = m_rcFullRect[2];
        m_siHeight = m_rcFullRect[3];
    }
    // A mode of 2 or more skips this block and is merely stored; the controls stay as they were,
    // but DrawFront stops drawing stamps because it wants exactly 1.
    if (mode <= 1) {
        // the icon's frame is drawn at level 0, so only its button shows
        m_siDrawMode = full ? 0 : 1;
        m_siAlphaLevel = full ? 16 : 0;
        if (CButton* close = GetCloseButton()) close->Show(full);
        for (SI16 id : {ID_RESULT, ID_COUNT, ID_EXPLAIN, ID_STAMP, ID_REWARD}) ShowControl(id, full);
        ShowControl(ID_ATTEND, !full);
    }
    m_uiShowMode = mode;
}

// Nothing is counted up locally; the board changes when SetStampCount is called.
void CNAttendCheckDlg::RequestStamp() {
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ATTENDANCE_STAMP>(sRequest_Attendance{1});
}

void CNAttendCheckDlg::RequestReward() {
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ATTENDANCE_REWARD>(sRequest_Attendance{3});
}

// Control 0 is tested before the event type, so it shrinks the board whatever the event is. The
// other ids react to clicks alone.
void CNAttendCheckDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0) {
        SetShowMode(0);  // closing only shrinks the board
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_STAMP) RequestStamp();
    else if (id == ID_REWARD) RequestReward();
    else if (id == ID_ATTEND) SetShowMode(1);
}

void CNAttendCheckDlg::DrawFront(SI16 x, SI16 y) {
    if (!IsShown() || m_uiShowMode != 1) return;
    // Position 9 gives side 1, place 2: x 14, y 446 - 2 * 62 = 322, with stamps on places 0 to 8.
    // Position 28 wraps to place 0 with no stamps, which begins a new lap. The value is read
    // before DrawRaccoon, which may raise m_siRaccoonPos, so the raccoon and the stamps of one
    // draw agree.
    const SI32 p = m_siRaccoonPos % kPlaces;
    const SI32 side = p / kPlacesPerSide, place = p % kPlacesPerSide;
    const sBoardLeg& leg = kLegs[side];
    DrawRaccoon(m_siX + leg.siStartX + place * leg.siStepX * kPlaceStep + x - 15,
                m_siY + leg.siStartY + place * leg.siStepY * kPlaceStep + y - 15, side);
    for (SI32 i = 0; i < p; ++i) {
        const sBoardLeg& l = kLegs[i / kPlacesPerSide];
        const SI32 k = i % kPlacesPerSide;
        g_Graphics.PutSprAlpha(&m_clStampSpr, m_siX + l.siStartX + k * l.siStepX * kPlaceStep + x,
                               m_siY + l.siStartY + k * l.siStepY * kPlaceStep + y, kStampLevel, 0, false);
    }
}

// Advances the animation as well as drawing it, so the walking speed depends on how often this is
// called. A missing client, kind manager or raccoon kind ends in the early return below.
void CNAttendCheckDlg::DrawRaccoon(SI32 x, SI32 y, SI32 side) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    const SI32 kind = kinds ? kinds->FindKindFromCode("KIND_RACCOON") : 0;
    cltKindInfo* info = kind >= 1 ? kinds->GetKindInfo(kind) : nullptr;
    // without a raccoon that can walk there is nothing to wait for: the stamps show at once
    const auto arrive = [this] { m_siRaccoonPos = std::max(m_siRaccoonPos, m_siStampCount); };
    if (!info) {
        arrive();
        return;
    }
    cltCharAnimationManager& animations = info->clCharAniManager;

    const bool walking = m_siStampCount > m_siRaccoonPos;
    if (!walking) {
        m_siAniType = ANI_STAND;
        m_siAniDir = DIR_STAND;
    } else {
        // The step is reset only when standing turns into walking; resetting it on each draw would
        // hold the raccoon on its first frame.
        if (m_siAniType == ANI_STAND) m_stAniState.siAniStep = 0;
        m_siAniType = ANI_WALK;
        m_siAniDir = kLegs[side].siWalkDir;
    }
    // The index is checked before the frame count is asked for, and 0 frames stands for a missing
    // animation. The divisions and remainders below rely on that value being tested first.
    const SI32 frames = animations.GetAniIndex(m_siAniType) >= 0 ? animations.GetFrameNum(m_siAniType) : 0;
    if (walking && frames <= 0) arrive();

    // Only the delay part doubles: a delay of 3 waits 5 draws normally and 8 at 40 frames a
    // second.
    const SI32 threshold = At40Fps() ? m_stAniState.siDelay * 2 + 2 : m_stAniState.siDelay + 2;
    bool stepped = false;
    if (++m_stAniState.siTickCount >= threshold) {
        m_stAniState.siTickCount = 0;
        m_stAniState.siAniStep = frames > 0 ? (m_stAniState.siAniStep + 1) % frames : 0;
        stepped = true;
    }

    SI32 dx = 0, dy = 0;
    if (walking && frames > 0) {
        // With 8 frames the step is 61 / 8 = 7 pixels, so the slide runs from 0 to 49 within one
        // place.
        const SI32 step = kWalkSpan / frames;
        dx = m_stAniState.siAniStep * kLegs[side].siStepX * step;
        dy = m_stAniState.siAniStep * kLegs[side].siStepY * step;
        // one place per walking cycle: counted when the last frame comes up, not on each draw of it
        if (stepped && m_stAniState.siAniStep == frames - 1 && m_siRaccoonPos < m_siStampCount) ++m_siRaccoonPos;
    }

    const SI32 state[3] = {m_stAniState.siReserved1, 0, 0};
    cltCharDrawImage out;
    const UI32 now = c ? static_cast<UI32>(std::abs(static_cast<SI32>(c->CurrentClock))) : 0;
    // The step and the position have been updated by now, so a missing image skips the picture
    // without stopping the walk.
    if (!animations.DecideDrawImg(m_siAniType, m_siAniDir, m_stAniState.siAniStep, state, now, &out, false)) return;
    m_siAniImgFrame = out.siFrame;
    g_Graphics.PutSpr(out.pclImage, x + dx, y + dy, out.siFrame, out.bMirror);
}

const sMallLayout& CNAttendNoticeDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NAttendCheck/DLG_NAttendNotice.ddf",
                                    "dialog_attendnotice",
                                    {{"editbox", "editbox_notice", ID_NOTICE},
                                     {"editbox", "editbox_information", ID_INFORMATION},
                                     {"button", "button_stamp", ID_STAMP},
                                     {"button", "button_cancel", ID_CANCEL}}};
    return layout;
}

void CNAttendNoticeDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    SetText(ID_NOTICE, GetTxtFromMgr(7990));
    SetTopMost(true);
}

// SetStamps(12, -1) sets the total to 12 and keeps the needed number. The text is rebuilt from the
// format each time, because the tokens are gone once replaced. Without a format the buffer stays
// empty and so does the control.
void CNAttendNoticeDlg::SetStamps(SI16 total, SI16 need) {
    if (total >= 0) m_siTotalStamp = total;
    if (need >= 0) m_siNeedStamp = need;
    char text[kTokenTextSize] = {};
    if (const char* format = GetTxtFromMgr(7991)) MallCopyText(text, 256, format);
    ReplaceAllTokens(text, "#totalstamp#", std::to_string(m_siTotalStamp).c_str());
    ReplaceAllTokens(text, "#needstamp#", std::to_string(m_siNeedStamp).c_str());
    SetText(ID_INFORMATION, text);
}

void CNAttendNoticeDlg::OnEvent(SI32 event, SI32 id) {
    if (id == 0 || (id == ID_CANCEL && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
        return;
    }
    if (id != ID_STAMP || event != EVENT_BUTTON_CLICKED) return;
    // The board is only opened at full size; the stamp itself is requested by the board's own
    // button. The notice closes even when no board came back.
    if (ClientLogic())
        if (auto* board = DialogHost().OpenDialogAs<CNAttendCheckDlg>(CNAttendCheckDlg::kIndex)) board->SetShowMode(1);
    DeleteDialog();
}
