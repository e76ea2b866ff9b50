#pragma once
// The box-opening gacha of the editions with country switch 140: the gacha window with the lineup,
// gauge and key counts; the key choice; the timed box opening that sends the roll; and the received
// prize with another roll. Closing the gacha window closes the three others.
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/cltItem.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNGachaNewDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_GACHANEW;
    static constexpr SI32 kLineup = 9;
    enum : SI16 {
        ID_BESTIMAGE = 896, ID_KEYBUY = 897, ID_CLOSE = 898, ID_START = 899, ID_EXPLAIN = 900, ID_EXPLAIN2 = 901,
        ID_RARE = 902, ID_RARENAME = 903, ID_RAREVIEW = 904, ID_NOTICE = 905, ID_VIEW1 = 906, ID_NAME1 = 914,
    };
    static const sMallLayout& Layout();

    CNGachaNewDlg();
    ~CNGachaNewDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;

    // Answer 6901: the entries with a picture fill their list views and names.
    void SetLineup(const cltItem* lineup, UI16 counter);
    void SetTitle(const char* text) { m_pTitle = text; }
    const char* GetTitle() const { return m_pTitle; }
    void SetKeyKind(SI32 kind) { m_siKeyKind = kind; }
    SI32 GetKeyKind() const { return m_siKeyKind; }
    void SetCounter(UI16 value) { m_uiCounter = value; }
    UI16 GetCounter() const { return m_uiCounter; }
    // Closes the key choice, the box opening and the received prize, and lets the images go.
    void CloseChildren();
    // The four counts shown: gold, silver, bronze (13602 only) and pieces, each capped at 999.
    SI32 ShownKeyCount(SI32 i) const;

private:
    UI16 m_uiCounter = 0;
    cltItem m_clLineup[kLineup] = {};
    CSprFile m_sprGauge, m_sprDigits;
    SI32 m_siKeyKind = 0;
    const char* m_pTitle = nullptr;
};

class CNChoiseItemGameStartDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_CHOISEITEMGAMESTART;
    enum : SI16 { ID_START = 922, ID_CLOSE = 923, ID_BACKGROUND = 924, ID_ITEM0 = 925, ID_NAME0 = 929, ID_EXPLAIN = 933 };
    static const sMallLayout& Layout();

    ~CNChoiseItemGameStartDlg() override = default;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    SI32 GetKeyKind() const { return m_siKeyKind; }

private:
    SI32 m_siKeyKind = 0;
};

class CNOpenBoxDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_OPENBOX;
    static constexpr SI32 kFishSteps = 24, kBoxSteps = 8;
    static constexpr UI32 kBoxStepMs = 150, kBoxWaitMs = 500;
    enum : SI16 { ID_SKIP = 934, ID_CLOSE = 935, ID_FISH0 = 936, ID_FISHBOX = 941, ID_BOXOPEN = 942 };
    enum : SI32 { MODE_WAIT = 0, MODE_FISH = 1, MODE_BOX = 2 };
    static const sMallLayout& Layout();
    static const SI32 kStepMs[kFishSteps];

    ~CNOpenBoxDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;

    void SetKeyKind(SI32 kind) { m_siKeyKind = kind; }
    SI32 GetKeyKind() const { return m_siKeyKind; }
    SI32 GetStep() const { return m_siStep; }
    SI32 GetMode() const { return m_siMode; }

private:
    void Skip();

    SI32 m_siStep = 0;
    SI32 m_siKeyKind = 0;
    UI32 m_uiLastStep = 0;
    SI32 m_siMode = MODE_FISH;
    bool m_bFishPicked = false;
};

class CNRecievedItemDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_RECIEVEDITEM;
    enum : SI16 {
        ID_CLOSEALL = 943, ID_RESTART = 944, ID_CLOSE = 945, ID_TEXT = 946, ID_NAME = 947, ID_VIEW = 948,
        ID_BACKGROUND = 949, ID_BESTIMAGE = 950,
    };
    static const sMallLayout& Layout();

    ~CNRecievedItemDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Answer 6903: the prize, the counter into the gacha window, the rare prize's big picture.
    void SetResult(const cltItem& prize, UI16 counter, UI8 rare);
};
