#pragma once
// The buff roulette (335): a statue sells a random buff for money. The player pays, three pictures
// roll over the buffs the player does not have yet, slow down, and stop on the one the server chose.
#include <array>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/PanelFaces.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNBuffRouletteDlg : public CDialogBase, public cltBuffRouletteFace {
public:
    static constexpr SI16 kIndex = DLG_BUFFROULETTE;
    enum : SI16 {
        ID_EXPLAIN = 393,
        ID_INFORMATION = 394,
        ID_CLOSE = 395,
        ID_START = 396,
        ID_LEFT = 397,
        ID_CENTRE = 398,
        ID_RIGHT = 399,
    };
    static constexpr SI32 kTableSize = 34;
    static constexpr SI32 kPrize = 13002;  // the Christmas event's special prize, an item
    static constexpr UI32 kPayDelayMs = 340;
    static constexpr UI32 kSlowDownMs = 300;
    static constexpr SI16 MSG_START = 0;

    CNBuffRouletteDlg();
    ~CNBuffRouletteDlg() override;

    // A second call deletes the dialog.
    void Create() override;
    void Action() override;
    void DrawFront(SI16, SI16) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The table's entries the player does not have as a buff; false when the dialog closes for too
    // few of them (the Korean edition wants three).
    bool BuildCandidates();
    void ShowStart();
    // The server's answer: a started spin (the candidates again), or the result it chose.
    void SetResult(bool start, SI32 value);
    bool IsSpinning() const { return m_bSpinning; }
    bool IsRunning() const override { return IsSpinning(); }
    // The price of a spin for the price index, with the home village's discount.
    SI64 GetPrice() const;
    static SI64 PriceOfIndex(SI32 priceIndex);
    void StartButton();

    SI32 GetCandidateCount() const { return m_siCandidateCount; }
    SI32 GetCandidate(SI32 i) const { return i >= 0 && i < m_siCandidateCount ? m_siCandidates[i] : 0; }
    SI32 GetCentre() const { return m_siCentre; }
    UI32 GetDelay() const { return m_uiDelay; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    bool TooFewForEdition();
    void PlacePositions();
    void ShowPictures();
    void ShowPicture(SI16 id, SI32 entry);
    void Step();
    void Stop();
    void SetState(const char* text);
    void Send(UI8 mode, SI16 result, SI64 money);
    void ClearRouletteByte();

    bool m_bBuilt = false;
    bool m_bClosing = false;
    dungeondialogs::cltControlSet m_clControls;
    std::array<SI32, kTableSize> m_siTable{};
    std::array<SI32, kTableSize> m_siCandidates{};
    SI32 m_siCandidateCount = 0;
    SI32 m_siLeft = 0, m_siCentre = 0, m_siRight = 0;
    bool m_bSpinning = false;
    bool m_bPaySent = false;
    bool m_bInProgress = false;
    UI32 m_uiDelay = 0;
    UI32 m_uiLastStep = 0;
    UI32 m_uiLastSlowDown = 0;
    SI32 m_siResult = 0;
    SI32 m_siPrizeFile = -1, m_siPrizeFrame = -1;
};
