/*
 * Declares the state of a roulette mini-game and the interface through which its window drives it.
 * CRouletteGame owns a board with the cells, bets and drawn numbers, a set of images and an array
 * of markers, while the base class holds the host that offers sending, sounds and item counts.
 * Clicks and frame updates come in through the overridden methods; the drawn numbers come in
 * separately through SetResults.
 */
#pragma once
// The number roulette: mark numbers of a 5 by 5 board with tickets, five markers run for 30 s,
// then the server's five numbers are revealed one a second.
#include <cstddef>
#include <memory>

#include "common/protocol/Msg0300MiniGame.h"
#include "dialogs/menus/games/MiniGame.h"

constexpr SI32 ROULETTE_TICKET_ITEM = 8200;

#pragma pack(push, 1)
// Packed to 10 bytes: four single bytes, then three 16-bit values at offsets 4, 6 and 8. The
// assertions below stop the build if a change moves them.
struct sRouletteCell {
    UI8 uiBet;
    UI8 uiSpare;
    UI8 uiHit;
    UI8 uiPad;
    SI16 siX, siY;
    SI16 siNumber;
};
#pragma pack(pop)
static_assert(sizeof(sRouletteCell) == 10);
static_assert(offsetof(sRouletteCell, siX) == 4);
static_assert(offsetof(sRouletteCell, siNumber) == 8);

class CRouletteBoard {
public:
    static constexpr SI32 kSide = 5;
    static constexpr SI32 kCells = kSide * kSide;
    static constexpr SI32 kDrawn = 5;

    void Reset();
    void SendLeave(cltMiniGameHost& host) const;

    sRouletteCell aCells[kCells]{};
    SI32 siClickX = 0, siClickY = 0;
    SI16 siDrawn[kDrawn]{};
    SI32 siBetCount = 0;
    UI8 uiSpinning = 0;
};

class CRouletteImages {
public:
    CRouletteImages();
    CSprFile clDigits, clSmallDigits, clMarks, clTrail;
    CSprAnimation clCrossing, clReel;
};

struct sRouletteMarker {
    // Starts at -1, outside any column or row counted from 0.
    SI32 siCol = -1, siRow = -1;
    UI8 uiRevealed = 0;
};

class CRouletteGame : public CMiniGame {
public:
    static constexpr SI32 kMarkers = 5;

    explicit CRouletteGame(cltMiniGameHost& host);
    ~CRouletteGame() override;

    bool Init() override;
    void Update() override;
    void Draw(SI32 x, SI32 y) override;
    void OnClick(SI32 x, SI32 y, SI32 kind) override;
    // The same 1 whatever was drawn, so a caller cannot tell a win from a loss by it.
    SI32 GetResult() override { return 1; }

    // Taking the array by reference lets only an array of exactly five numbers compile.
    void SetResults(const SI16 (&numbers)[CRouletteBoard::kDrawn]);

    CRouletteBoard& Board() { return *m_board; }
    // k is not checked here and must be 0 to 4.
    const sRouletteMarker& Marker(SI32 k) const { return m_markers[k]; }
    SI32 Tickets() const { return m_siTickets; }
    SI32 CrossingX() const { return m_siCrossX; }

private:
    void Toggle(SI32 x, SI32 y);
    void Spin();
    void RunMarkers();
    void CountTickets();
    bool OnHit(const sRouletteMarker& marker) const;

    std::unique_ptr<CRouletteBoard> m_board;
    std::unique_ptr<CRouletteImages> m_images;
    UI32 m_uiSpinStart = 0, m_uiLastMove = 0, m_uiOutcome = 0;
    SI32 m_siInterval = 100;
    sRouletteMarker m_markers[kMarkers];
    SI32 m_siCrossX = 0;
    SI32 m_siTickets = 0;
};
