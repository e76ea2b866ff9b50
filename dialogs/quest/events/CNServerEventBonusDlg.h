#pragma once
// The server event's bonus panel (339): a paper roll unrolls, four two-digit numbers stand on it and
// a text tells the outcome (the numbers, the server won, a result, a found letter, an event message).
// It closes itself a few seconds after the paper is fully open.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CEditBox;

class CNServerEventBonusDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SERVEREVENTBONUS;
    enum : SI16 { ID_NUMBER_FIRST = 415, ID_EXPLAIN = 419 };
    enum : SI16 { STATE_NUMBERS = 0, STATE_WON = 1, STATE_RESULT = 2, STATE_MESSAGE = 3 };
    static constexpr SI32 kOpenSteps = 50;
    static constexpr UI32 kCloseMs = 4000, kLongCloseMs = 10000;
    // English and Europe keep the panel longer.
    static constexpr UI32 kLongCloseAreas = 8 | 128;

    CNServerEventBonusDlg();
    ~CNServerEventBonusDlg() override;
    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // What the server event's handlers hand the window (virtual: the handlers' tests stand a
    // recording double in for it).
    // The four bonus numbers, and a line in the message line.
    virtual void ShowNumbers(const SI16 (&numbers)[4]);
    virtual void ShowMessage(const char* text);
    void ShowWin();
    void ShowResult(bool won);
    void ShowTextNumber(SI32 textNumber);

    SI16 GetState() const { return m_siState; }
    SI32 GetPaperSteps() const { return m_siPaperSteps; }
    UI32 GetCloseStart() const { return m_uiCloseStart; }
    CEditBox* Explain() const;
    const CSprFile& DigitSprite() const { return m_sprDigits; }
    const CSprFile& PaperSprite() const { return m_sprPaper; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void ShowNumberPlaces(bool show);
    void SetExplain(SI16 fontHeight, SI32 format, const char* text);
    void Sound(const char* name);

    dungeondialogs::cltControlSet m_clControls;
    CSprFile m_sprDigits;
    CSprFile m_sprPaper;
    SI16 m_siNumber[4] = {};
    UI32 m_uiCloseStart = 0;  // 0: not started
    SI32 m_siPaperSteps = 0;
    SI16 m_siState = STATE_NUMBERS;
};
