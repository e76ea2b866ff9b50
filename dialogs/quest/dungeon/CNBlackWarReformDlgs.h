#pragma once
// The reformed black-army war's two dialogs: the run panel (302) with the live standing, folded to
// one button at first and unfolding itself on its second timer call, and the result (303) with the
// player's and the village's score, rank and reward over a victory or defeat picture.
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/RecordBase.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

// 8061: the player's result.
struct sBlackWarCharResult {
    SI32 siScore;
    SI32 siZero;
    SI64 siRewardMoney;
    UI8 uiResult;  // 1 shows the victory picture
    UI8 uiPad[3];
    SI32 siRank;  // among the first five, 0 outside them
};
VARDUN_WIRE_RECORD(sBlackWarCharResult, 24);
static_assert(offsetof(sBlackWarCharResult, siRewardMoney) == 8 && offsetof(sBlackWarCharResult, uiResult) == 16 &&
              offsetof(sBlackWarCharResult, siRank) == 20);

// 8062: the village's result.
struct sBlackWarVillageResult {
    SI32 siScore;
    SI8 siRank;  // 1-based, 0 or less for none
    UI8 uiPad[3];
    SI64 siRewardMoney;
    UI8 uiResult;
    UI8 uiPad2[3];
    SI32 siZero;
};
VARDUN_WIRE_RECORD(sBlackWarVillageResult, 24);
static_assert(offsetof(sBlackWarVillageResult, siRank) == 4 && offsetof(sBlackWarVillageResult, siRewardMoney) == 8 &&
              offsetof(sBlackWarVillageResult, uiResult) == 16);

class CNBlackWarReformRunDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BLACKWARREFORMRUN;
    enum : SI16 { ID_CHAR_FIRST = 51, ID_VILLAGE_FIRST = 56, ID_MY_SCORE = 61, ID_VILLAGE_SCORE = 62, ID_UNFOLD = 63,
                  ID_FOLD = 64, ID_STATUS = 65 };
    static constexpr UI32 kUnfoldMs = 10'000;
    static constexpr SI32 kLines = 5;

    CNBlackWarReformRunDlg();
    ~CNBlackWarReformRunDlg() override;
    // Does nothing when the panel exists or the player stands on an instance map.
    void Create() override;
    void Action() override;
    // Takes the ranking the war manager keeps once the screen messages mark the panel.
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);
    void SetStatus(const char* status, const char* const (&chars)[kLines], const char* const (&villages)[kLines]);
    void ShowLarge();
    void ShowSmall();

    bool IsSmall() const { return m_bSmall != 0; }
    float GetZoom() const { return m_fZoom; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void Fold(bool small);

    CSprFile m_sprRank;
    UI8 m_bSmall = 1;
    UI8 m_bArmed = 0;
    float m_fZoom = 0;
    dungeondialogs::cltControlSet m_clControls;
};

class CNBlackWarReformRewardDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BLACKWARREFORMREWARD;
    enum : SI16 { ID_MY_SCORE = 70, ID_VILLAGE_SCORE = 71, ID_MY_REWARD = 72, ID_VILLAGE_REWARD = 73, ID_CLOSE = 74 };

    CNBlackWarReformRewardDlg();
    ~CNBlackWarReformRewardDlg() override;
    void Create() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);
    void SetCharResult(const sBlackWarCharResult& result);
    void SetVillageResult(const sBlackWarVillageResult& result);
    // "%d%s (%d %s)" with the score, text 4791, the rank and text 8812; without a rank "%d%s, (%s)"
    // with text 610.
    static std::string ScoreText(SI32 score, SI32 rank);

    UI8 GetResultFrame() const { return m_uiResultFrame; }
    const char* Text(SI16 id) const;

private:
    void FoldRunPanel() const;

    CSprFile m_sprResult;
    UI8 m_uiResultFrame = 1;
    UI8 m_bCharResult = 0;
    dungeondialogs::cltControlSet m_clControls;
};
