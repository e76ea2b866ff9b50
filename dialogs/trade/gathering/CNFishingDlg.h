#pragma once
// The fishing dialog (57): the bait and the tool in the hand, the fish that can be caught here with
// their rates for the player and a summon that fishes, the progress of the catch cycle, a cycling
// picture of the catchable fish, the tally of the catch and the automatic-fishing box.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexTrade.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/CharRecords.h"
#include "common/protocol/Msg1800FishingTools.h"
#include "dialogs/trade/gathering/GatheringParts.h"
#include "interface/CDialogController.h"

class CCheckBox;
class CEditBox;
class CImageStatic;
class COutLine;
class CStaticText;
class cltCommonLogic;

// The fish listed at a tile: item uniques and rates, as the fishing table gives them.
struct sCatchList {
    static constexpr SI32 kMax = 100;
    SI32 siCount = 0;
    SI16 siUnique[kMax] = {};
    SI16 siRate[kMax] = {};
};

class CNFishingDlg : public CDialogBase, public cltGatheringFace {
public:
    static constexpr SI16 kIndex = DLG_FISHING;
    static constexpr SI32 kTallyEntries = 5;
    static constexpr SI32 kTallyLineText = 8403;
    static constexpr SI32 kCycle = 100000;  // the progress bar's fixed cycle in ms
    enum : SI16 {
        ID_IMAGE = 1217,
        ID_STATIC1 = 1218,
        ID_TOOLS = 1219,
        ID_STATIC3 = 1220,
        ID_STATIC4 = 1221,
        ID_STATIC5 = 1222,
        ID_AUTO = 1223,
        ID_PLAYER_LIST = 1224,
        ID_SUMMON_LIST = 1225,
        ID_TALLY = 1226,
        ID_OUTLINE = 1227,
    };

    CNFishingDlg();
    ~CNFishingDlg() override;
    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // One of the player's own catches, added to the tally.
    void AddResult(const char* name, SI32 count) { AddCatch(name, count); }
    // The time of the last start or result; with a stop answer of 0 or 1, resets when the
    // auto-fishing flag gives that answer.
    void Stamp(SI32 stopAnswer);
    void SetStopped() { m_bStopped = true; }
    // Answer 1801: the box follows without asking the server again.
    void SetAutoFishing(bool on);
    // Answer 1808: the bait and the ten tool entries of 88 bytes (fewer when the body is short).
    void StartFishing(SI32 bait, const UI8* entries, UI32 size);
    // A failed catch shows the kept tally again.
    void ShowCatchLog();
    // cltGatheringFace: the in-game pass's stop check.
    SI32 GetWorkCount() const override { return m_siBait; }
    bool IsStopConfirmed() const override { return m_bStopped; }

    void ShowFirst();
    void SetFishingInfo(SI32 bait, const sFishingToolEntry (&entries)[kFishingStartTools]);
    void RefreshToolText();
    void RefreshCatchLists();
    void AddCatch(const char* name, SI32 count);
    void Reset();

    // The player's fishing level for the lists: 10 at least while a quest of clear kind 161 runs.
    static SI32 ListLevel();
    // The fish at the player's tile for the level and bait.
    static void PlayerCatchList(SI32 level, SI32 bait, sCatchList& out);
    // The fish the picture cycles through: the list at the player's tile, recomputed when the bait or
    // the tile changes and at least once a second.
    const sCatchList& PictureList();

    bool IsStopped() const { return m_bStopped; }
    bool IsAutoFishing() const { return m_bAutoFishing; }
    bool IsShownFirst() const { return m_bShown; }
    SI32 GetBait() const { return m_siBait; }
    const sFishingToolEntry& GetTool(SI32 i) const { return m_pTools[i]; }
    UI32 GetCycleStart() const { return m_uiCycleStart; }
    SI32 GetPictureIndex() const { return m_uiPictureIndex; }
    SI32 GetPictureFile() const { return m_siPictureFile; }
    const gathering::cltGatheringTally& GetTally() const { return m_clTally; }
    const std::string& GetTallyText() const { return m_strTally; }
    // The progress bar's width at the client's clock; -1 when none is drawn.
    SI32 ProgressWidth() const;
    CCheckBox* GetAutoBox() const { return m_pAuto.get(); }
    CStaticText* GetToolText() const { return m_pToolText.get(); }
    CEditBox* GetPlayerList() const { return m_pPlayerList.get(); }
    CEditBox* GetSummonList() const { return m_pSummonList.get(); }
    CEditBox* GetTallyBox() const { return m_pTally.get(); }
    CImageStatic* GetImage() const { return m_pImage.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ArmInterval();
    void TurnAutoOff();
    void ShowTallyText(const char* text);
    void SummonCatchList();
    const sCatchList& PictureList(cltCommonLogic* client, UI32 now);

    bool m_bBuilt = false;
    bool m_bStopped = false;
    bool m_bAutoFishing = false;
    bool m_bShown = false;
    SI32 m_siBait = 0;
    std::unique_ptr<sFishingToolEntry[]> m_pTools;
    UI32 m_uiCycleStart = 0;
    gathering::cltGatheringTally m_clTally{kTallyEntries, kTallyLineText};
    std::string m_strTally;
    SI32 m_siPictureFile = -1;
    SI32 m_siPictureFrame = -1;
    UI8 m_uiPictureIndex = 0;
    UI32 m_uiPictureTime = 0;
    sIntervalTimer m_clInterval;
    CSprFile m_clProgress;

    sCatchList m_clPictureList;
    bool m_bPictureListValid = false;
    SI32 m_siPictureBait = 0;
    SI32 m_siPictureX = 0;
    SI32 m_siPictureY = 0;
    UI32 m_uiPictureListTime = 0;

    std::unique_ptr<CImageStatic> m_pImage;
    std::unique_ptr<CStaticText> m_pStatic1;
    std::unique_ptr<CStaticText> m_pToolText;
    std::unique_ptr<CStaticText> m_pStatic3;
    std::unique_ptr<CStaticText> m_pStatic4;
    std::unique_ptr<CStaticText> m_pStatic5;
    std::unique_ptr<CCheckBox> m_pAuto;
    std::unique_ptr<CEditBox> m_pPlayerList;
    std::unique_ptr<CEditBox> m_pSummonList;
    std::unique_ptr<CEditBox> m_pTally;
    std::unique_ptr<COutLine> m_pOutline;
};
