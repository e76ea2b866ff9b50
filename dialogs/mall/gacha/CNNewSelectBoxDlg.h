#pragma once
// The new select box (item 13340): the player picks one of twelve boxes, the server names the
// twelve items it can give, the wheel spins, the open request goes out four seconds later, and the
// wheel slows into the prize the server sends.
#include "common/records/DialogIndexMall.h"
#include "client/dialogtable/MallFaces.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNNewSelectBoxDlg : public CMallDialog, public cltNewSelectBoxFace {
public:
    static constexpr SI16 kIndex = DLG_NEWSELECTBOX;
    static constexpr SI16 kBoxItem = 13340;
    static constexpr SI32 kBoxes = 12;
    static constexpr SI32 kShown = 7;
    static constexpr UI32 kWaitOpenMs = 4000;
    static constexpr UI32 kActionMs = 100;
    static constexpr float kStepGrowth = 0.0003f;
    enum : SI16 {
        ID_DECOR3 = 631, ID_DECOR1 = 632, ID_CENTER = 633, ID_GETITEM = 634, ID_BOX1 = 635, ID_CLOSE = 647,
        ID_EXPLAIN = 648, ID_PRIZETEXT = 649, ID_OUTLINE1 = 650,
    };
    enum : SI32 { STATE_IDLE = 0, STATE_SPINNING = 1, STATE_PRIZE = 2, STATE_STOPPED = 3 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;

    void Open(SI16 itemUnique) override;
    void ChooseBox(SI32 box);
    // Answer 8185: ignored for a box outside 1..12.
    void StartSpin(SI32 box, const SI16* uniques);
    // Answer 8187: ignored for a unique or count of 0 or less.
    void SetPrize(SI16 unique, SI16 count);
    void ShowPrize();
    void Reset();
    void EnableBoxButtons(bool on);
    void PlacePrize();
    // The wheel's step at the time given (the front drawing runs it with the tick count).
    void WheelStep(UI32 now);

    SI32 GetState() const { return m_siState; }
    SI32 GetWheelPos() const { return m_siWheelPos; }
    SI16 GetWheel(SI32 i) const { return i >= 0 && i < kBoxes ? m_siWheel[i] : 0; }
    SI16 GetBoxItemUnique() const { return m_siBoxItemUnique; }
    SI16 GetBoxNumber() const { return m_siBoxNumber; }
    UI32 GetNextStep() const { return m_uiNextStep; }
    // The wheel index in the centre.
    SI32 Centre() const { return (m_siWheelPos + 3) % kBoxes; }

private:
    SI16 m_siBoxItemUnique = 0;
    SI16 m_siBoxNumber = 0;
    SI16 m_siWheel[kBoxes] = {};
    SI16 m_siWonUnique = 0, m_siWonCount = 0;
    SI32 m_siState = STATE_IDLE;
    SI32 m_siWheelPos = 0;
    float m_fStepFactor = 0;
    UI32 m_uiNextStep = 0;
    UI8 m_bWaitOpen = 0;
    // Wrapping milliseconds: the differences are taken unsigned, so a wrap between does not matter.
    UI32 m_uiWaitStart = 0;
    UI32 m_uiWaitDelay = 0;
};
