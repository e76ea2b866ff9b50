#pragma once
// The king election's two windows: the ballot (54), up to 20 candidates to vote for after a
// question or to open the web page of, deleted once the vote is sent; and the count (328), which
// counts the votes up one step every 200 ms, racing one figure per candidate across the window,
// marks the winner and closes itself ten seconds after the count is finished. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexSocial.h"
#include "common/characters/CharRecords.h"
#include "common/protocol/Msg6200Friends.h"
#include "interface/CDialogController.h"

class CButton;
class CListBox;
class CStaticText;

class CNVoteKingDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_VOTEKING;
    enum : SI16 { ID_LIST = 1106, ID_VOTE = 1108, ID_PAGE = 1109 };

    CNVoteKingDlg();
    ~CNVoteKingDlg() override;
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);
    void FillList();

    // The answer 6221 from its candidate table (20 records of 284 bytes; a shorter block leaves zeros).
    void SetCandidates(const UI8* table, UI32 size);

    const sVoteKingCandidate& GetCandidate(SI32 i) const { return m_Candidates[i]; }
    CListBox* GetList() const { return m_pList.get(); }
    CButton* GetPageButton() const { return m_pPage.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The first used slot whose name is the selected row's; -1 without a row or a match.
    SI32 SelectedSlot();
    void Vote();
    void OpenPage();

    sVoteKingCandidate m_Candidates[MAX_VOTEKING_CANDIDATE]{};
    SI32 m_siSelectedRow = -1;
    SI32 m_siChosen = -1;  // the slot the question asks about
    bool m_bBuilt = false;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pVote;
    std::unique_ptr<CButton> m_pPage;
};

class CNVoteStatusDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_VOTESTATUS;
    static constexpr SI16 kHomeX = 83;
    static constexpr SI16 kHomeY = 260;
    static constexpr SI32 kTrack = 250;  // pixels a figure runs for the whole scale
    enum : SI16 { ID_VOTE = 342, ID_PERCENTAGE = 343, ID_MINIMUM = 344, ID_MAXIMUM = 345, ID_DISPLAY = 346 };
    enum : SI8 { STATE_IDLE = 0, STATE_COUNTING = 1, STATE_FINISHED = 2 };
    enum : UI8 { COLOUR_COUNTING = 2, COLOUR_WINNER = 4 };

    // One figure as DrawFront puts it: the frame and its offset from the dialog's corner.
    struct sFigure {
        SI32 siFrame;
        SI32 siX;
        SI32 siY;
    };

    CNVoteStatusDlg();
    ~CNVoteStatusDlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The answer 6231.
    void Start(const char (*names)[20], SI32 total, SI32 count, SI32 scale);
    // The answer 6232: n counts (the rest read 0); before any count started it asks for 6231.
    void SetCounts(const SI32* counts, SI32 n);

    void SetMaximised(bool max);
    void ShowLine(SI32 k);
    void Step();
    void Finish();
    // The figures of the current draw order, later ones over earlier ones; none while minimised,
    // busy or without a count and a scale.
    SI32 GetFigures(sFigure (&out)[MAX_VOTEKING_CANDIDATE]) const;

    SI8 GetState() const { return m_siState; }
    SI8 GetCurrent() const { return m_siCurrent; }
    SI32 GetShownCount(SI32 i) const { return m_siShown[i]; }
    SI32 GetCounted() const { return m_siCounted; }
    UI8 GetColour(SI32 i) const { return m_uiColour[i]; }
    SI32 GetDrawOrder(SI32 i) const { return m_siOrder[i]; }
    bool IsMaximised() const { return m_bMaximised; }
    CStaticText* GetVoteText() const { return m_pVote.get(); }
    CStaticText* GetPercentageText() const { return m_pPercentage.get(); }
    CStaticText* GetDisplayText() const { return m_pDisplay.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Reset();
    bool HasCount() const { return m_siCount >= 1 && m_siCount <= MAX_VOTEKING_CANDIDATE; }

    char m_szNames[MAX_VOTEKING_CANDIDATE][kFriendNameSize]{};
    SI32 m_siFinal[MAX_VOTEKING_CANDIDATE]{};
    SI32 m_siShown[MAX_VOTEKING_CANDIDATE]{};
    UI8 m_uiColour[MAX_VOTEKING_CANDIDATE]{};
    SI32 m_siOrder[MAX_VOTEKING_CANDIDATE]{};
    SI32 m_siTotal = 0;
    SI32 m_siCounted = 0;
    SI8 m_siCount = 0;
    SI8 m_siCurrent = 0;
    SI32 m_siScale = 0;
    SI8 m_siBlink = 0;
    SI8 m_siState = STATE_IDLE;
    bool m_bCountsIn = false;  // final counts arrived since the count started
    bool m_bMaximised = true;
    SI16 m_siSaved[4] = {kHomeX, kHomeY, 0, 0};
    bool m_bBusy = false;
    sIntervalTimer m_clLineTimer{};
    sIntervalTimer m_clBlinkTimer{};
    sIntervalTimer m_clCloseTimer{};
    CSprFile m_clFigure;
    bool m_bBuilt = false;
    std::unique_ptr<CStaticText> m_pVote;
    std::unique_ptr<CStaticText> m_pPercentage;
    std::unique_ptr<CButton> m_pMinimum;
    std::unique_ptr<CButton> m_pMaximum;
    std::unique_ptr<CStaticText> m_pDisplay;
};
