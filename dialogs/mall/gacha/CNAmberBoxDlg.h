#pragma once
// The amber box: the prize table in a grid, three slots whose light visits every prize once in a
// shuffled order before the server fixes the slot's prize, and the take of one filled slot.
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNAmberBoxDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_AMBERBOX;
    static constexpr UI32 kStepMs = 51;
    static constexpr SI32 kGridColumns = 6;
    static constexpr SI32 kCellSize = 44;
    enum : SI16 {
        ID_ITEMLIST = 995, ID_OUTLINE = 996, ID_EXPLAIN = 997, ID_NAME0 = 998, ID_NUM0 = 1001, ID_GET0 = 1004,
        ID_CLICK0 = 1007, ID_SLOTVIEW0 = 1010,
    };
    static const sMallLayout& Layout();

    CNAmberBoxDlg();
    ~CNAmberBoxDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;

    // Answer 8129: a count outside 1..48 is ignored.
    void SetPrizeTable(const sAmberBoxPrize* prizes, SI32 count, SI16 boxUnique);
    // Answer 8131: the slots as the server holds them; any running light ends.
    void SetSlots(const sAmberBoxSlot* slots);
    void StartLight(SI32 slot);
    void TakePrize(SI32 slot);
    // The light's step at the time given (the front drawing runs it with the tick count).
    void LightStep(UI32 now);

    bool IsActive() const { return m_bActive; }
    SI32 GetRollSlot() const { return m_siRollSlot; }
    SI32 GetStep() const { return m_siStep; }
    SI32 GetPrizeCount() const { return m_siPrizeCount; }
    SI32 GetOrder(SI32 i) const { return i >= 0 && i < MAX_AMBERBOX_PRIZE ? m_siOrder[i] : -1; }
    SI32 GetSlotCell(SI32 slot) const { return slot >= 0 && slot < MAX_AMBERBOX_SLOT ? m_siSlotCell[slot] : -1; }
    // Cells the grid draws: the count rounded up to whole rows.
    SI32 GridCells() const { return (m_siPrizeCount + kGridColumns - 1) / kGridColumns * kGridColumns; }

private:
    // The cell's screen corner from the dialog's drawing origin.
    void CellAt(SI16 x, SI16 y, SI32 cell, SI32* cx, SI32* cy) const;

    bool m_bActive = false;
    SI32 m_siRollSlot = -1;
    SI32 m_siOrder[MAX_AMBERBOX_PRIZE] = {};
    SI32 m_siStep = 0;
    UI32 m_uiStepTime = 0;
    SI32 m_siPrizeCount = 0;
    SI16 m_siBoxUnique = 0;
    SI32 m_siSlotCell[MAX_AMBERBOX_SLOT] = {-1, -1, -1};
    sAmberBoxSlot m_stSlot[MAX_AMBERBOX_SLOT] = {};
    CSprFile m_clLineSpr, m_clCellSpr;
};
