#pragma once
// The timed match-three block game: swap neighbouring blocks on an 8 by 8 board, lines of three or
// more break and score, the time gauge ends the game.
#include <memory>

#include "common/protocol/Msg0300MiniGame.h"
#include "dialogs/menus/games/MiniGame.h"


struct sBlockCell {
    SI32 x, y;          // drawn position inside the board
    SI32 homeX, homeY;  // where the cell belongs
    SI32 kind;
    SI32 dir;  // 0 none, 1 left, 2 right, 3 up, 4 down
    SI32 selected, highlight;
    SI32 targetX, targetY;  // where the move ends
};

class CMonsterCorporationBoard {
public:
    static constexpr SI32 kSize = 9;  // row and column 8 are border cells
    static constexpr SI32 kField = 8;
    static constexpr SI32 kBorder = 100;
    static constexpr SI32 kSpecial = 7;

    SI32 siFastDiv = 2, siSlowDiv = 5;
    SI32 siCellW = 52, siCellH = 52;
    SI32 siClickX = 0, siClickY = 0;
    SI32 siFirstKind = 0, siSecondKind = 0;
    SI32 siFirstCol = 0, siFirstRow = 0, siSecondCol = 0, siSecondRow = 0;
    SI32 siOneSelected = 0;
    SI32 siBoardTop = 0;
    float fGauge = 120.0f;
    SI32 siHorzLine = 0, siVertLine = 0;
    SI32 siScore = 0;
    SI32 siCascade = 1;
    SI32 siLines = 0;
    SI32 siSpecialOnBoard = 0;
    sBlockCell A[kSize][kSize]{}, B[kSize][kSize]{}, C[kSize][kSize]{};  // [row][column]
};

class CMonsterCorporationImages {
public:
    CMonsterCorporationImages();
    CSprFile clBack, clBlocks, clSelect, clDigits, clGaugeBar, clGaugeFrame, clUnused;
    CSprAnimation clBreakTimer, clSpecial, clBreakEffect;
};

class CMonsterCorporationGame : public CMiniGame {
public:
    static constexpr SI32 kBoardX = 150, kBoardY = 116;
    static constexpr float kGaugeMax = 120.0f;

    explicit CMonsterCorporationGame(cltMiniGameHost& host);
    ~CMonsterCorporationGame() override;

    bool Init() override;
    void Update() override;
    void Draw(SI32 x, SI32 y) override;
    void OnClick(SI32 x, SI32 y, SI32 kind) override;
    SI32 GetResult() override;

    CMonsterCorporationBoard& Board() { return *m_board; }
    // Sets the score with its guard, as every score change does.
    void SetScore(SI32 score);
    // Changes the score behind the guard's back, as a memory editor would.
    void TamperScore(SI32 score) { m_board->siScore = score; }

private:
    bool ClickToCell(SI32 x, SI32 y, SI32& col, SI32& row) const;
    bool FirstClick(SI32 col, SI32 row);
    bool SecondClick(SI32 col, SI32 row);
    void Penalty();
    void Special();
    bool CheckHorizontal();
    bool CheckVertical();
    void ScoreRun(sBlockCell (&board)[CMonsterCorporationBoard::kSize][CMonsterCorporationBoard::kSize], SI32 fixed,
                  SI32 from, SI32 to, bool horizontal);
    void Merge();
    void Collapse();
    void Move();
    bool AnyMoving() const;
    void StartSlide(sBlockCell& cell, SI32 fromX, SI32 fromY, SI32 toX, SI32 toY);
    void SwapKinds();
    void AddGauge(float seconds);
    void SendScore(SI32 multiplier, SI32 points);
    bool GuardPasses() const;
    void StepState();

    std::unique_ptr<CMonsterCorporationBoard> m_board;
    std::unique_ptr<CMonsterCorporationImages> m_images;
    UI32 m_uiGuardKey;
    UI32 m_uiGuard = 0;
    UI32 m_uiGaugeTick = 0;
    UI32 m_uiCountdownTick = 0;
    SI32 m_siCountdown = 2;
};
