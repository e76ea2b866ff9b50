/*
 * Runs a puzzle in which swapping two neighbouring blocks must make a line of three or more,
 * against a draining time gauge. Update moves the blocks and then steps the state machine: check,
 * break, collapse and check again until no line is left, then input. Board A is what the player
 * sees, B is scanned for rows and C for columns, and all three must hold the same kinds whenever a
 * scan begins. Draw also drains the gauge and ends the game, so both Update and Draw have to keep
 * running.
 */
#include "dialogs/menus/games/CMonsterCorporationGame.h"

#include <cstdlib>

#include "NLib/NPacket.h"
#include "common/protocol/SentBodies.h"
#include "graphics/CGraphics.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

using MCBoard = CMonsterCorporationBoard;

constexpr SI32 kStateIntro = 0, kStateCheck = 1, kStateCollapse = 2, kStateSpecial = 3, kStateSwapBack = 4,
               kStateInput = 5, kStateSwap = 6, kStateBreak = 7, kStateOver = 8;
constexpr SI32 kPenaltyPoints = 20;
constexpr float kPenaltySeconds = 2.0f;
constexpr float kLineSeconds = 2.0f;
constexpr SI32 kBlockPoints = 10;

// A negative kind means a block that is about to break.
bool Marked(SI32 kind) { return kind < 0; }
// Keeps the colour inside the mark: 0 becomes -2 and 6 becomes -8. Applying the formula again
// gives the colour back, which Draw uses to choose the picture.
SI32 Mark(SI32 kind) { return -2 - kind; }

}  // namespace

// The break timer and the break effect load the same file at different intervals. The timer sets
// how long marked blocks stay visible, the effect paces the breaking itself.
CMonsterCorporationImages::CMonsterCorporationImages() {
    // loading stops at the first file that fails; the game runs on with what it has
    (void)(g_Graphics.LoadSpr("MiniGame/MonsterCorporation/MonsterCorporationBack.SPR", &clBack) &&
           g_Graphics.LoadSpr("MiniGame/MonsterCorporation/MonsterCorporationBlock.SPR", &clBlocks) &&
           g_Graphics.LoadSpr("MiniGame/MonsterCorporation/Select.spr", &clSelect) &&
           g_Graphics.LoadSpr("MiniGame/MonsterCorporation/Number.spr", &clDigits) &&
           g_Graphics.LoadSpr("GImg/MakeItemDrawPart1.SPR", &clGaugeBar) &&
           g_Graphics.LoadSpr("GImg/MakeItemDrawPart2.SPR", &clGaugeFrame) &&
           g_Graphics.LoadSpr("GImg/MakeItemDrawPart3.SPR", &clUnused) &&
           clBreakTimer.Load("MiniGame/MonsterCorporation/Cut1.spr", 100) &&
           clSpecial.Load("MiniGame/MonsterCorporation/MonsterCorporationBlock.SPR", 10) &&
           clBreakEffect.Load("MiniGame/MonsterCorporation/Cut1.spr", 50));
    // the timers run from now even when their image is missing
    if (clBreakTimer.uiInterval == 0) clBreakTimer.uiInterval = 100;
    if (clSpecial.uiInterval == 0) clSpecial.uiInterval = 10;
    if (clBreakEffect.uiInterval == 0) clBreakEffect.uiInterval = 50;
    clBreakTimer.Restart();
    clSpecial.Restart();
    clBreakEffect.Restart();
}

CMonsterCorporationGame::CMonsterCorporationGame(cltMiniGameHost& host)
    : CMiniGame(host),
      m_board(std::make_unique<CMonsterCorporationBoard>()),
      m_images(std::make_unique<CMonsterCorporationImages>()),
      m_uiGuardKey(0x5A3C96E1u ^ platform::GetMilliseconds()) {
    // Runs after the guard key is set, so the score and its guard agree from the start.
    SetScore(0);
}

CMonsterCorporationGame::~CMonsterCorporationGame() = default;

// Every score change has to go through here. Writing siScore directly would leave the guard
// behind, and GetResult would then report 0.
void CMonsterCorporationGame::SetScore(SI32 score) {
    m_board->siScore = score;
    m_uiGuard = static_cast<UI32>(score) ^ m_uiGuardKey;
}

bool CMonsterCorporationGame::GuardPasses() const {
    return (m_uiGuard ^ m_uiGuardKey) == static_cast<UI32>(m_board->siScore);
}

SI32 CMonsterCorporationGame::GetResult() { return GuardPasses() ? m_board->siScore : 0; }

// The body is the multiplier followed by the points: a block in a second cascade sends 2 and 10, a
// penalty sends -1 and 20.
void CMonsterCorporationGame::SendScore(SI32 multiplier, SI32 points) {
    const SI32 body[2] = {multiplier, points};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_MINIGAME_SCORE>(body);
    m_host.SendGameMsg(msg);
}

// Fills the three boards with identical cells. Lines that arise by chance are left in place; the
// first check after the intro finds and breaks them.
bool CMonsterCorporationGame::Init() {
    MCBoard& b = *m_board;
    for (SI32 r = 0; r < MCBoard::kSize; ++r) {
        for (SI32 c = 0; c < MCBoard::kSize; ++c) {
            // Cells beyond the field keep the border kind, which ends a run that reaches the last
            // row or column.
            SI32 kind = MCBoard::kBorder;
            if (r < MCBoard::kField && c < MCBoard::kField) {
                // Until a special block has been drawn the roll covers eight kinds, afterwards
                // seven, so the board starts with at most one special block.
                if (!b.siSpecialOnBoard) {
                    kind = platform::GameRand() % 8;
                    if (kind == MCBoard::kSpecial) b.siSpecialOnBoard = 1;
                } else {
                    kind = platform::GameRand() % 7;
                }
            }
            for (auto* board : {&b.A, &b.B, &b.C}) {
                sBlockCell& cell = (*board)[r][c];
                cell = {};
                cell.x = cell.homeX = cell.targetX = c * b.siCellW;
                cell.y = cell.homeY = cell.targetY = r * b.siCellH;
                cell.kind = kind;
            }
        }
    }
    m_siState = kStateIntro;
    m_uiGaugeTick = platform::GetMilliseconds();
    return true;
}

// Converts a click to a cell, with the right and lower edges excluded. It uses the board's resting
// place, which the intro has reached before input opens.
bool CMonsterCorporationGame::ClickToCell(SI32 x, SI32 y, SI32& col, SI32& row) const {
    const MCBoard& b = *m_board;
    if (x < kBoardX || x >= kBoardX + MCBoard::kField * b.siCellW) return false;
    if (y < kBoardY || y >= kBoardY + MCBoard::kField * b.siCellH) return false;
    col = (x - kBoardX) / b.siCellW;
    row = (y - kBoardY) / b.siCellH;
    return true;
}

void CMonsterCorporationGame::OnClick(SI32 x, SI32 y, SI32) {
    // Clicks during slides, breaks and falls are dropped, so the boards change through the player
    // only while they are at rest.
    if (m_siState != kStateInput) return;
    MCBoard& b = *m_board;
    b.siClickX = x;
    b.siClickY = y;
    SI32 col = 0, row = 0;
    if (!ClickToCell(x, y, col, row)) {
        b.siSecondKind = 0;
        return;
    }
    if (!b.siOneSelected) {
        m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_CLICK");
        if (FirstClick(col, row)) m_siState = kStateSpecial;
    } else if (SecondClick(col, row)) {
        m_siState = kStateSwap;
    }
}

// Returns true only for a special block, which fires at once and needs no partner. Other blocks
// become the selected first half of a swap.
bool CMonsterCorporationGame::FirstClick(SI32 col, SI32 row) {
    MCBoard& b = *m_board;
    b.siFirstKind = b.A[row][col].kind;
    b.siFirstCol = col;
    b.siFirstRow = row;
    if (b.siFirstKind == MCBoard::kSpecial) {
        Special();
        return true;
    }
    b.A[row][col].selected = 1;
    b.A[row][col].highlight = 1;
    b.siOneSelected = 1;
    return false;
}

bool CMonsterCorporationGame::SecondClick(SI32 col, SI32 row) {
    MCBoard& b = *m_board;
    b.siSecondKind = b.A[row][col].kind;
    b.siSecondCol = col;
    b.siSecondRow = row;
    sBlockCell& first = b.A[b.siFirstRow][b.siFirstCol];
    // Clicking the selected block again releases it, at the price of a penalty.
    if (col == b.siFirstCol && row == b.siFirstRow) {
        first.selected = first.highlight = 0;
        b.siOneSelected = 0;
        Penalty();
        return false;
    }
    const SI32 dc = col - b.siFirstCol, dr = row - b.siFirstRow;
    // Only direct neighbours pass: a diagonal gives 1 + 1 = 2. After a rejected click the first
    // block stays selected, so the next click is again a second one.
    if (std::abs(dc) + std::abs(dr) != 1) {
        Penalty();
        return false;
    }
    b.siOneSelected = 0;
    first.selected = 0;
    sBlockCell& second = b.A[row][col];
    // Both blocks only slide for now. Their kinds change places in the swap state, once the slide
    // is over.
    StartSlide(first, first.homeX, first.homeY, second.homeX, second.homeY);
    StartSlide(second, second.homeX, second.homeY, first.homeX, first.homeY);
    return true;
}

// Sets the drawn start, the target and a direction: 1 left, 2 right, 3 up, 4 down, 0 none. The
// horizontal difference is tested first, so a slide should differ along one axis only.
void CMonsterCorporationGame::StartSlide(sBlockCell& cell, SI32 fromX, SI32 fromY, SI32 toX, SI32 toY) {
    cell.x = fromX;
    cell.y = fromY;
    cell.targetX = toX;
    cell.targetY = toY;
    if (toX < fromX) cell.dir = 1;
    else if (toX > fromX) cell.dir = 2;
    else if (toY < fromY) cell.dir = 3;
    else if (toY > fromY) cell.dir = 4;
    else cell.dir = 0;
}

void CMonsterCorporationGame::Penalty() {
    MCBoard& b = *m_board;
    // The score stops at zero: 50 becomes 30, while 15 becomes 0.
    SetScore(b.siScore > kPenaltyPoints ? b.siScore - kPenaltyPoints : 0);
    b.fGauge -= kPenaltySeconds;
    SendScore(-1, kPenaltyPoints);
}

void CMonsterCorporationGame::AddGauge(float seconds) {
    MCBoard& b = *m_board;
    b.fGauge += seconds;
    if (b.fGauge > kGaugeMax) b.fGauge = kGaugeMax;
}

// Picks one colour at random and marks all its blocks, together with the special block itself. The
// special block takes the same colour mark, so it breaks like the rest.
void CMonsterCorporationGame::Special() {
    MCBoard& b = *m_board;
    b.siSpecialOnBoard = 0;
    const SI32 colour = platform::GameRand() % 7;
    b.siCascade = 1;
    SI32 count = 0;
    for (SI32 r = 0; r < MCBoard::kField; ++r) {
        for (SI32 c = 0; c < MCBoard::kField; ++c) {
            // Reads C, which equals A while the game waits for input, and marks A directly, so no
            // merge is needed.
            const SI32 kind = b.C[r][c].kind;
            if (kind != colour && kind != MCBoard::kSpecial) continue;
            b.A[r][c].kind = Mark(colour);
            ++count;
        }
    }
    AddGauge(kLineSeconds);
    // Nine blocks of the colour plus the special one count as 10 and give 100 points, sent as a
    // single message.
    SetScore(b.siScore + kBlockPoints * count);
    SendScore(count, kBlockPoints);
}

// Rewards the cells from "from" up to but excluding "to", then marks them in the scanned board. A
// run of three in cascade 2 gives 3 x 2 x 10 = 60 points. A block where a row and a column cross
// is counted in both, because each scan marks its own board.
void CMonsterCorporationGame::ScoreRun(sBlockCell (&board)[MCBoard::kSize][MCBoard::kSize], SI32 fixed, SI32 from,
                                       SI32 to, bool horizontal) {
    MCBoard& b = *m_board;
    AddGauge(kLineSeconds);
    ++b.siLines;
    for (SI32 i = from; i < to; ++i) {
        sBlockCell& cell = horizontal ? board[fixed][i] : board[i][fixed];
        SetScore(b.siScore + b.siCascade * kBlockPoints);
        SendScore(b.siCascade, kBlockPoints);
        cell.kind = Mark(cell.kind);
    }
}

bool CMonsterCorporationGame::CheckHorizontal() {
    MCBoard& b = *m_board;
    bool found = false;
    for (SI32 r = 0; r < MCBoard::kField; ++r) {
        SI32 start = 0;
        for (SI32 c = 1; c < MCBoard::kSize; ++c) {
            // A run ends at the first differing kind. For 3 3 3 5 that is c = 3, so cells 0 to 2
            // score and the next run starts at 3.
            if (b.B[r][c].kind == b.B[r][start].kind) continue;
            // Marked runs are skipped, so the check can repeat on later updates without scoring
            // the same line twice.
            if (c - start >= 3 && b.B[r][start].kind >= 0) {
                ScoreRun(b.B, r, start, c, true);
                found = true;
            }
            start = c;
        }
    }
    if (found) b.siHorzLine = 1;
    return found;
}

bool CMonsterCorporationGame::CheckVertical() {
    MCBoard& b = *m_board;
    bool found = false;
    for (SI32 c = 0; c < MCBoard::kField; ++c) {
        SI32 start = 0;
        for (SI32 r = 1; r < MCBoard::kSize; ++r) {
            // The same run search down a column, on C, so the marks from the row scan cannot hide
            // a vertical line.
            if (b.C[r][c].kind == b.C[start][c].kind) continue;
            if (r - start >= 3 && b.C[start][c].kind >= 0) {
                ScoreRun(b.C, c, start, r, false);
                found = true;
            }
            start = r;
        }
    }
    if (found) b.siVertLine = 1;
    return found;
}

// Carries the marks of both scans into A. A cell marked in both has the same value in each, so the
// order does not matter.
void CMonsterCorporationGame::Merge() {
    MCBoard& b = *m_board;
    for (SI32 r = 0; r < MCBoard::kField; ++r) {
        for (SI32 c = 0; c < MCBoard::kField; ++c) {
            sBlockCell& cell = b.A[r][c];
            cell.selected = cell.highlight = 0;
            if (Marked(b.B[r][c].kind)) cell.kind = b.B[r][c].kind;
            if (Marked(b.C[r][c].kind)) cell.kind = b.C[r][c].kind;
        }
    }
}

// Removes the marked blocks column by column, refills from above and starts the fall. It runs on
// each update of its state: once nothing is marked, it makes no new blocks and merely keeps the
// falling ones moving.
void CMonsterCorporationGame::Collapse() {
    MCBoard& b = *m_board;
    for (SI32 c = 0; c < MCBoard::kField; ++c) {
        // live blocks sink to the bottom in their order, keeping their drawn height so they fall
        SI32 write = MCBoard::kField - 1;
        for (SI32 r = MCBoard::kField - 1; r >= 0; --r) {
            if (Marked(b.A[r][c].kind)) continue;
            // The write row never lies above the read row, so no unread block is overwritten. With
            // rows 2 to 4 marked, row 1 moves to 4 and row 0 to 3.
            if (write != r) {
                b.A[write][c].kind = b.A[r][c].kind;
                b.A[write][c].y = b.A[r][c].y;
            }
            --write;
        }
        // The rows left at the top equal the number of removed blocks; in that example write ends
        // at 2, which gives three new blocks.
        const SI32 marked = write + 1;
        for (SI32 r = 0; r < marked; ++r) {
            sBlockCell& cell = b.A[r][c];
            // A refill gets the roll over eight kinds in a tenth of the cases, and only while no
            // special block is on the board.
            if (platform::GameRand() % 10000 <= 999 && !b.siSpecialOnBoard) {
                cell.kind = platform::GameRand() % 8;
                if (cell.kind == MCBoard::kSpecial) b.siSpecialOnBoard = 1;
            } else {
                cell.kind = platform::GameRand() % 7;
            }
            // New blocks start as far above their place as the column has gaps, so they fall in as
            // one stack behind the older blocks.
            cell.y = cell.homeY - marked * b.siCellH;
        }
        for (SI32 r = 0; r < MCBoard::kField; ++r) {
            sBlockCell& cell = b.A[r][c];
            if (cell.y < cell.homeY) {
                cell.x = cell.homeX;
                cell.targetX = cell.homeX;
                cell.targetY = cell.homeY;
                cell.dir = 4;
            }
        }
    }
}

void CMonsterCorporationGame::Move() {
    MCBoard& b = *m_board;
    // Swaps use the slow divisor, falling blocks the fast one.
    const SI32 div = (m_siState == kStateSwapBack || m_siState == kStateSwap) ? b.siSlowDiv : b.siFastDiv;
    const SI32 stepX = b.siCellW / div, stepY = b.siCellH / div;
    for (auto& row : b.A) {
        for (sBlockCell& cell : row) {
            bool arrived = false;
            switch (cell.dir) {
                // Whole-number steps may pass the target, hence the comparisons instead of
                // equality. A distance of 40 with a step of 6 ends on the seventh step, at 42.
                case 1: cell.x -= stepX; arrived = cell.x <= cell.targetX; break;
                case 2: cell.x += stepX; arrived = cell.x >= cell.targetX; break;
                case 3: cell.y -= stepY; arrived = cell.y <= cell.targetY; break;
                case 4: cell.y += stepY; arrived = cell.y >= cell.targetY; break;
                default: continue;
            }
            if (!arrived) continue;
            // The cell returns to its own home even after a swap slide. The swap state then
            // exchanges the kinds within the same Update, so the picture does not jump.
            cell.x = cell.homeX;
            cell.y = cell.homeY;
            cell.dir = 0;
        }
    }
}

bool CMonsterCorporationGame::AnyMoving() const {
    for (const auto& row : m_board->A)
        for (const sBlockCell& cell : row)
            if (cell.dir != 0) return true;
    return false;
}

void CMonsterCorporationGame::SwapKinds() {
    MCBoard& b = *m_board;
    // Only the kinds change places; positions belong to the cells. All three boards are swapped so
    // that both scans see the same field. A second call undoes the first.
    for (auto* board : {&b.A, &b.B, &b.C}) {
        std::swap((*board)[b.siFirstRow][b.siFirstCol].kind, (*board)[b.siSecondRow][b.siSecondCol].kind);
    }
}

void CMonsterCorporationGame::Update() {
    // Moving comes first, so a state that waits for the blocks sees their arrival in the same
    // update.
    Move();
    StepState();
    const SI32 cascade = m_board->siCascade;
    if (cascade == 2) m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_SUCCESS1");
    else if (cascade == 3) m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_SUCCESS2");
    else if (cascade >= 4) m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_SUCCESS3");
}

void CMonsterCorporationGame::StepState() {
    MCBoard& b = *m_board;
    switch (m_siState) {
        case kStateIntro:
            b.siBoardTop += 4;
            if (b.siBoardTop > kBoardY) {
                b.siBoardTop = kBoardY;
                m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_DOWN");
                m_siState = kStateCheck;
            }
            break;
        case kStateCheck:
            CheckHorizontal();
            CheckVertical();
            // The two flags stay set from the first find until the break timer ends, so later
            // updates stay in this branch although the lines are already marked.
            if (!b.siHorzLine && !b.siVertLine) {
                // A quiet board ends the chain, and the next swap starts again at the single
                // multiplier.
                b.siCascade = 1;
                m_siState = kStateInput;
                break;
            }
            Merge();
            if (m_images->clBreakTimer.StepOnce()) {
                m_images->clBreakTimer.Restart();
                b.siHorzLine = b.siVertLine = 0;
                m_siState = kStateBreak;
            }
            break;
        case kStateCollapse:
            Collapse();
            m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_DOWN");
            if (!AnyMoving()) {
                // Lines formed by the fall count in the next cascade: the first chain after a swap
                // scores double.
                ++b.siCascade;
                for (SI32 r = 0; r < MCBoard::kField; ++r) {
                    // B and C take over the settled kinds, which also clears their marks before
                    // the next scan.
                    for (SI32 c = 0; c < MCBoard::kField; ++c) b.B[r][c].kind = b.C[r][c].kind = b.A[r][c].kind;
                }
                m_siState = kStateCheck;
            }
            break;
        case kStateSpecial:
            m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_SPECIAL");
            if (m_images->clBreakTimer.StepOnce()) {
                m_images->clBreakTimer.Restart();
                m_siState = kStateBreak;
            }
            break;
        case kStateSwapBack:
            if (!AnyMoving()) {
                // The failed swap is charged only after both blocks have slid back.
                Penalty();
                m_siState = kStateInput;
            }
            break;
        case kStateSwap: {
            if (AnyMoving()) break;
            SwapKinds();
            // Both results are stored first, so the column scan runs even when a row was found;
            // joining the calls with || would skip it.
            const bool horizontal = CheckHorizontal();
            const bool vertical = CheckVertical();
            if (horizontal || vertical) {
                m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_MOVE");
                m_siState = kStateCheck;
                break;
            }
            m_host.PlayGameSound("SOUND_EFFECT_MINIGAME_MONSTERCORP_FAIL");
            // Exchanges the kinds back, after which each cell slides home from the other's place.
            SwapKinds();
            sBlockCell& first = b.A[b.siFirstRow][b.siFirstCol];
            sBlockCell& second = b.A[b.siSecondRow][b.siSecondCol];
            StartSlide(first, second.homeX, second.homeY, first.homeX, first.homeY);
            StartSlide(second, first.homeX, first.homeY, second.homeX, second.homeY);
            first.highlight = 0;
            m_siState = kStateSwapBack;
            break;
        }
        case kStateBreak:
            if (m_images->clBreakEffect.StepOnce()) {
                m_images->clBreakEffect.Restart();
                m_siState = kStateCollapse;
            }
            break;
        case kStateOver: {
            const UI32 now = platform::GetMilliseconds();
            // The unsigned difference stays right when the millisecond counter wraps.
            if (now - m_uiCountdownTick < 1000) break;
            m_uiCountdownTick = now;
            if (--m_siCountdown >= 0) break;
            const SI32 result = GetResult();
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_MINIGAME_RESULT>(result);
            m_host.SendGameMsg(msg);
            // Starting again from 2 leaves three more one-second ticks before another result could
            // be sent, should the host still be updating the game.
            m_siCountdown = 2;
            m_host.CloseHost();
            break;
        }
        default:
            break;
    }
}

void CMonsterCorporationGame::Draw(SI32 x, SI32 y) {
    MCBoard& b = *m_board;
    CMonsterCorporationImages& img = *m_images;
    g_Graphics.PutSpr(&img.clBack, x, y, 0, false);
    g_Graphics.PutSpr(&img.clGaugeFrame, x + 260, y + 16, 0, false);
    // The bar reaches full length at 120 seconds: 60 gives 60 x 192 / 240 = 48, and more than 120
    // is held at 96.
    SI32 pieces = b.fGauge > 0 ? static_cast<SI32>(b.fGauge) * 192 / 240 : 0;
    if (pieces > 96) pieces = 96;
    for (SI32 k = pieces; k >= 0; --k) g_Graphics.PutSpr(&img.clGaugeBar, x + 263 + 2 * k, y + 20, 0, false);
    SI32 divisor = 1000000;
    // Seven digits with leading zeros: a score of 1234 shows as 0001234.
    for (SI32 k = 0; k < 7; ++k, divisor /= 10) {
        g_Graphics.PutSpr(&img.clDigits, x + 345 + 17 * k, y + 50, (b.siScore / divisor) % 10, false);
    }
    for (SI32 r = 0; r < MCBoard::kField; ++r) {
        for (SI32 c = 0; c < MCBoard::kField; ++c) {
            const sBlockCell& cell = b.A[r][c];
            const SI32 px = x + kBoardX + cell.x, py = y + b.siBoardTop + cell.y;
            if (cell.kind == MCBoard::kSpecial) {
                img.clSpecial.DrawHalf(px, py);
                img.clSpecial.StepLoop();
            } else if (cell.kind >= 0 && cell.kind < MCBoard::kSpecial) {
                // The sheet holds the normal, highlighted and marked pictures in groups of seven:
                // colour 2 uses frame 2, 9 or 16.
                g_Graphics.PutSpr(&img.clBlocks, px, py, cell.highlight ? cell.kind + 7 : cell.kind, false);
                if (cell.selected) g_Graphics.PutSpr(&img.clSelect, px, py, 0, false);
            } else if (Marked(cell.kind)) {
                if (m_siState == kStateCheck || m_siState == kStateSpecial)
                    g_Graphics.PutSpr(&img.clBlocks, px, py, -2 - cell.kind + 14, false);
                else if (m_siState == kStateBreak)
                    img.clBreakEffect.DrawHalf(px, py);
            }
        }
    }
    const UI32 now = platform::GetMilliseconds();
    if (m_siState <= kStateIntro) {
        // Holding the tick at the present time keeps the intro from using up the gauge.
        m_uiGaugeTick = now;
        return;
    }
    if (now - m_uiGaugeTick < 1000) return;
    m_uiGaugeTick = now;
    b.fGauge -= 1.0f;
    // The gauge is judged once a second, so a penalty that takes it below zero ends the game at
    // the next tick. The state test keeps the closing countdown from being restarted.
    if (b.fGauge < 0 && m_siState != kStateOver) {
        m_siState = kStateOver;
        m_uiCountdownTick = now;
    }
}
