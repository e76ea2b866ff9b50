/*
 * Plays rounds of a number-betting game as a state machine driven by Update: new, betting,
 * spinning, outcome, crossing and back to new. Clicks change bets only in the betting state, and
 * Spin sends them off and starts a clock. The drawn numbers arrive separately through SetResults
 * and wait on the board until the clock reveals them one by one. Draw reads the same board,
 * markers and state, and also advances the reel and crossing animations.
 */
#include "dialogs/menus/games/CRouletteGame.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NPacket.h"
#include "common/protocol/SentBodies.h"
#include "graphics/CGraphics.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kStateNew = 0, kStateBetting = 1, kStateSpinning = 2, kStateOutcome = 3, kStateCrossing = 4;
constexpr SI32 kCellPitch = 54;
// Clicks use their own grid, relative to the picture control: 300 / 60 gives columns and rows 0 to
// 4. The drawn cells are spaced by kCellPitch plus small offsets added in Draw.
constexpr SI32 kClickPitch = 60;
constexpr SI32 kClickArea = 300;
// Measured from the start of the spin: markers run for 30 s, then one number is revealed per
// second until 35 s. The outcome then stays for 5 s on a clock of its own.
constexpr UI32 kRunMs = 30000, kRevealMs = 1000, kEndMs = 35000, kOutcomeMs = 5000;
constexpr SI32 kCrossStep = 15, kCrossEnd = 1000;
constexpr SI32 kGlobalMarkImage = 156, kGlobalMarkFrame = 120;

// Shows the last two decimal digits with a leading zero: 7 is drawn as 0 and 7.
void PutTwoDigits(const CSprFile& spr, SI32 x, SI32 y, SI32 value) {
    g_Graphics.PutSpr(&spr, x, y, (value / 10) % 10, false);
    g_Graphics.PutSpr(&spr, x + 17, y, value % 10, false);
}

}  // namespace

void CRouletteBoard::Reset() {
    for (SI32 i = 0; i < kCells; ++i) {
        const SI32 row = i / kSide, col = i % kSide;
        sRouletteCell& cell = aCells[i];
        cell = {};
        cell.siX = static_cast<SI16>(col * kCellPitch + 150);
        cell.siY = static_cast<SI16>(row * kCellPitch + 250);
        // Numbers start at 1, which leaves 0 in siDrawn free to mean that no number has arrived.
        // With five cells a side, index 7 is row 1, column 2, at 258, 304, and carries number 8.
        cell.siNumber = static_cast<SI16>(i + 1);
    }
    std::memset(siDrawn, 0, sizeof(siDrawn));
    siBetCount = 0;
    uiSpinning = 0;
}

void CRouletteBoard::SendLeave(cltMiniGameHost& host) const {
    cltMsg msg = EmptyRequestMsg<GAMEMSG_REQUEST_ROULETTE_LEAVE>();
    host.SendGameMsg(msg);
}

CRouletteImages::CRouletteImages() {
    g_Graphics.LoadSpr("MiniGame/MonsterCorporation/Number.spr", &clDigits);
    g_Graphics.LoadSpr("NInterface/Common/COMMON_10X13_00_000.SPR", &clSmallDigits);
    g_Graphics.LoadSpr("NInterface/Image/Image_60x60_00_000.SPR", &clMarks);
    g_Graphics.LoadSpr("NInterface/Image/Image_16X16_00_000.SPR", &clTrail);
    clCrossing.Load("NInterface/Image/Image_142x144_00_000.SPR", 100);
    clReel.Load("NInterface/Image/Image_56x55_00_000.SPR", 10);
}

CRouletteGame::CRouletteGame(cltMiniGameHost& host)
    : CMiniGame(host), m_board(std::make_unique<CRouletteBoard>()), m_images(std::make_unique<CRouletteImages>()) {
    // Draw paints the cells in every state, so they need positions and numbers before the first
    // Update.
    m_board->Reset();
}

CRouletteGame::~CRouletteGame() = default;

// Runs once from the window and again at the start of each round. It zeroes the ticket count and
// sets the state to new, so Update recounts and changes state after it.
bool CRouletteGame::Init() {
    for (sRouletteMarker& marker : m_markers) marker = {};
    m_siInterval = 100;
    m_siCrossX = 0;
    m_siTickets = 0;
    m_siState = kStateNew;
    return true;
}

void CRouletteGame::CountTickets() {
    const SI32 count = m_host.ItemCount(ROULETTE_TICKET_ITEM);
    // Never negative, since Toggle uses it as the limit for bets.
    m_siTickets = count > 0 ? count : 0;
}

void CRouletteGame::SetResults(const SI16 (&numbers)[CRouletteBoard::kDrawn]) {
    std::memcpy(m_board->siDrawn, numbers, sizeof(m_board->siDrawn));
}

void CRouletteGame::OnClick(SI32 x, SI32 y, SI32 kind) {
    // Bets are frozen once the spin has begun, so the cells stay as they were sent.
    if (m_siState != kStateBetting) return;
    if (kind == 0) Toggle(x, y);
    else if (kind == 1) Spin();
}

void CRouletteGame::Toggle(SI32 x, SI32 y) {
    CRouletteBoard& b = *m_board;
    if (x < 0 || x >= kClickArea || y < 0 || y >= kClickArea) return;
    b.siClickX = x;
    b.siClickY = y;
    // A click at 130, 70 gives column 2 and row 1. The range test above keeps the index inside the
    // array.
    sRouletteCell& cell = b.aCells[(y / kClickPitch) * CRouletteBoard::kSide + x / kClickPitch];
    // Taking a bet back is allowed even at the limit. With 3 tickets and 3 bets, a click on a
    // fourth cell does nothing until one of the three is cleared.
    if (cell.uiBet) {
        cell.uiBet = 0;
        if (b.siBetCount > 0) --b.siBetCount;
        return;
    }
    if (b.siBetCount >= m_siTickets || b.siBetCount >= CRouletteBoard::kCells) return;
    cell.uiBet = 1;
    ++b.siBetCount;
}

void CRouletteGame::Spin() {
    CRouletteBoard& b = *m_board;
    // A spin without bets is ignored and the game stays in betting.
    if (b.siBetCount <= 0) return;
    b.uiSpinning = 1;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_ROULETTE_BET>(b.aCells);
    m_host.SendGameMsg(msg);
    m_uiSpinStart = platform::GetMilliseconds();
    m_uiLastMove = m_uiSpinStart;
    m_siState = kStateSpinning;
    // Stays off until the next round begins in Update.
    m_host.EnableSpinButton(false);
}

// Redraws a marker until it shares neither row nor column with the ones placed before it. This can
// only finish while kMarkers is no larger than kSide.
void CRouletteGame::RunMarkers() {
    for (SI32 k = 0; k < kMarkers; ++k) {
        sRouletteMarker& marker = m_markers[k];
        bool clash = true;
        while (clash) {
            marker.siCol = platform::GameRand() % CRouletteBoard::kSide;
            marker.siRow = platform::GameRand() % CRouletteBoard::kSide;
            clash = false;
            for (SI32 j = 0; j < k; ++j) {
                if (m_markers[j].siCol == marker.siCol || m_markers[j].siRow == marker.siRow) clash = true;
            }
        }
    }
}

// Hits are marked only when the spin ends, so this is false for every marker while spinning.
bool CRouletteGame::OnHit(const sRouletteMarker& marker) const {
    if (marker.siCol < 0 || marker.siRow < 0) return false;
    return m_board->aCells[marker.siRow * CRouletteBoard::kSide + marker.siCol].uiHit != 0;
}

void CRouletteGame::Update() {
    CRouletteBoard& b = *m_board;
    const UI32 now = platform::GetMilliseconds();
    switch (m_siState) {
        case kStateNew:
            Init();
            b.Reset();
            CountTickets();
            m_host.EnableSpinButton(true);
            m_siState = kStateBetting;
            break;
        case kStateSpinning: {
            if (!b.uiSpinning) break;
            // Unsigned subtraction survives the millisecond counter wrapping: from 0xFFFFFF00 to
            // 0x00000100 is 512 ms.
            const UI32 e = static_cast<UI32>(std::abs(static_cast<SI32>(now - m_uiSpinStart)));
            if (e < kRunMs) {
                // The markers slow down in steps: at 12 s, for example, they jump about every 200
                // ms, and from 20 s on once a second.
                m_siInterval = e < 5000 ? 50 : e < 10000 ? 100 : e < 15000 ? 200 : e < 20000 ? 500 : 1000;
                if (now - m_uiLastMove > static_cast<UI32>(m_siInterval)) {
                    RunMarkers();
                    m_uiLastMove = now;
                }
            } else if (e < kEndMs) {
                // At 32.4 s k is 2, the third number. The slot is read again on each update of its
                // second, so a number arriving within that second still shows.
                const SI32 k = static_cast<SI32>((e - kRunMs) / kRevealMs);
                const SI32 n = b.siDrawn[k];
                // a number that has not arrived has no cell: the marker stays where it ran
                if (n >= 1 && n <= CRouletteBoard::kCells) {
                    // The inverse of the numbering in Reset: with five cells a side, 8 gives
                    // column 2, row 1.
                    m_markers[k].siCol = (n - 1) % CRouletteBoard::kSide;
                    m_markers[k].siRow = (n - 1) / CRouletteBoard::kSide;
                    m_markers[k].uiRevealed = 1;
                }
            } else {
                // any pass from 35 s on ends the spin: a frame late past 36 s must not leave it running
                b.uiSpinning = 0;
                m_uiOutcome = now;
                for (sRouletteCell& cell : b.aCells) {
                    // Only cells with a bet can be hit. All drawn numbers are compared, whether or
                    // not their marker was revealed.
                    if (!cell.uiBet) continue;
                    for (SI16 drawn : b.siDrawn)
                        if (drawn != 0 && drawn == cell.siNumber) cell.uiHit = 1;
                }
                CountTickets();
                // Clears only the counter. The cells keep uiBet until Reset, so the bet marks stay
                // visible through the outcome and the crossing.
                b.siBetCount = 0;
                m_siState = kStateOutcome;
            }
            break;
        }
        case kStateOutcome:
            if (static_cast<UI32>(std::abs(static_cast<SI32>(now - m_uiOutcome))) > kOutcomeMs) m_siState = kStateCrossing;
            break;
        case kStateCrossing:
            // Moves per update, not by time: the 67th step reaches 1005, which ends the crossing
            // and lets the next update open a new round.
            m_siCrossX += kCrossStep;
            if (m_siCrossX > kCrossEnd) {
                m_siCrossX = kCrossEnd;
                m_siState = kStateNew;
            }
            break;
        default:
            break;
    }
}

void CRouletteGame::Draw(SI32 x, SI32 y) {
    CRouletteBoard& b = *m_board;
    CRouletteImages& img = *m_images;
    if (m_siState == kStateSpinning || m_siState == kStateOutcome) {
        for (SI32 k = 0; k < kMarkers; ++k) {
            const sRouletteMarker& marker = m_markers[k];
            // The first cells of the board serve as anchors for the row of reels above it, one for
            // each marker.
            const sRouletteCell& top = b.aCells[k];
            if (OnHit(marker)) {
                g_Graphics.PutSpr(&img.clMarks, top.siX + 10 + 2 * k + x - 15, top.siY + y - 90, 5, false);
            } else if (marker.uiRevealed) {
                const SI32 n = b.siDrawn[k];
                PutTwoDigits(img.clDigits, top.siX + 10 + 2 * k + x, top.siY + y - 75, n);
            } else {
                img.clReel.Draw(top.siX + 3 * k + x - 4, top.siY + y - 87);
                img.clReel.StepLoop();
            }
        }
        for (const sRouletteMarker& marker : m_markers) {
            // Markers that have not been placed yet have no cell to index.
            if (marker.siCol < 0 || marker.siRow < 0) continue;
            const sRouletteCell& cell = b.aCells[marker.siRow * CRouletteBoard::kSide + marker.siCol];
            g_Graphics.PutSpr(&img.clMarks, 3 * marker.siCol + x + cell.siX - 6, 3 * marker.siRow + y + cell.siY - 14,
                              OnHit(marker) ? 5 : 4, false);
        }
    }
    // Four digits with leading zeros, highest first: 347 is drawn as 0347, and 12345 would show as
    // 2345.
    SI32 divisor = 1000;
    for (SI32 k = 0; k < 4; ++k, divisor /= 10) {
        g_Graphics.PutSpr(&img.clSmallDigits, x + 502 + 15 * k, y + 347, (m_siTickets / divisor) % 10, false);
        g_Graphics.PutSpr(&img.clSmallDigits, x + 502 + 15 * k, y + 418, (b.siBetCount / divisor) % 10, false);
    }
    const CSprFile* marks = m_host.GlobalImage(kGlobalMarkImage);
    for (SI32 i = 0; i < CRouletteBoard::kCells; ++i) {
        const sRouletteCell& cell = b.aCells[i];
        const SI32 row = i / CRouletteBoard::kSide, col = i % CRouletteBoard::kSide;
        PutTwoDigits(img.clDigits, cell.siX + 10 + 2 * col + x, cell.siY + 5 + 3 * row + y, cell.siNumber);
        if (cell.uiBet)
            g_Graphics.PutSpr(marks, cell.siX + 6 + 3 * col + x, cell.siY + 2 * row + y, kGlobalMarkFrame, false);
    }
    if (m_siState != kStateCrossing) return;
    m_host.PlayGameSound("SOUND_EFFECT_SWALLOW");
    // The crossing leaves out x and y, so it runs at fixed coordinates and not relative to the
    // window.
    img.clCrossing.Draw(m_siCrossX, 300);
    img.clCrossing.StepLoop();
    // Four trail pieces follow at 20, 50, 80 and 110 pixels behind the crossing picture.
    for (SI32 i = 0; i < 4; ++i) g_Graphics.PutSpr(&img.clTrail, m_siCrossX - 30 * i - 20, 360, 10, false);
    // The bet mark joins in, 120 pixels ahead, once the position passes 300, first at 315.
    if (m_siCrossX > 300) g_Graphics.PutSpr(marks, m_siCrossX + 120, 330, kGlobalMarkFrame, false);
}
