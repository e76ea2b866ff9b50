#pragma once
// The attendance event: the stamp board CNAttendCheckDlg (285), 28 places round its edge and a
// raccoon walking to the newest stamp, shrunk to an icon when not in use; and the notice
// CNAttendNoticeDlg (315) with the player's stamps and the stamps the reward needs.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "common/characters/clAniInfo.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNAttendCheckDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ATTENDCHECK;
    enum : SI16 { ID_EXPLAIN = 830, ID_COUNT = 831, ID_RESULT = 832, ID_STAMP = 834, ID_REWARD = 835, ID_ATTEND = 836 };
    static constexpr SI32 kPlaces = 28;
    static constexpr SI32 kPlacesPerSide = 7;
    static constexpr SI32 kPlaceStep = 62;
    static constexpr SI32 kIconSize = 54;
    static constexpr SI32 kStampLevel = 10;
    static constexpr SI32 kWalkSpan = 61;  // pixels the raccoon slides over one walking cycle
    enum : SI32 { ANI_WALK = 4, ANI_STAND = 5, DIR_STAND = 65 };
    struct sBoardLeg {
        SI32 siStartX, siStartY, siStepX, siStepY, siWalkDir;
    };
    static const sBoardLeg kLegs[4];
    static const sMallLayout& Layout();

    CNAttendCheckDlg();
    ~CNAttendCheckDlg() override;

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void DrawFront(SI16 x, SI16 y) override;
    // A negative count is ignored.
    void SetStampCount(SI32 count);
    // 0: the icon at the screen's lower edge; 1: the full board where it was; others change no
    // control. The mode is kept in every case.
    void SetShowMode(UI8 mode);
    void RequestStamp();
    void RequestReward();

    SI32 GetStampCount() const { return m_siStampCount; }
    SI32 GetRaccoonPos() const { return m_siRaccoonPos; }
    UI8 GetShowMode() const { return m_uiShowMode; }
    SI32 GetAniType() const { return m_siAniType; }
    SI32 GetAniDir() const { return m_siAniDir; }
    const clAniInfo& GetAniState() const { return m_stAniState; }
    const CSprFile& StampSprite() const { return m_clStampSpr; }

private:
    // One animation step of the raccoon, drawn at (x, y) walking along the side.
    void DrawRaccoon(SI32 x, SI32 y, SI32 side);

    SI32 m_siStampCount = 0;
    SI32 m_siRaccoonPos = 0;
    UI8 m_uiShowMode = 0;
    CSprFile m_clStampSpr{};
    bool m_bStampSprLoaded = false;
    SI32 m_siAniType = ANI_STAND;
    SI32 m_siAniDir = DIR_STAND;
    clAniInfo m_stAniState{};
    SI32 m_siAniImgFrame = 0;
    SI16 m_rcFullRect[4] = {};
};

class CNAttendNoticeDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ATTENDNOTICE;
    enum : SI16 { ID_STAMP = 243, ID_CANCEL = 244, ID_NOTICE = 245, ID_INFORMATION = 246 };
    static const sMallLayout& Layout();

    // Toggles: a built notice deletes itself.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Each count that is not negative replaces the kept one; both go into the information text.
    void SetStamps(SI16 total, SI16 need);
    void ShowNotice(bool show) { Show(show); }

    SI16 GetTotalStamp() const { return m_siTotalStamp; }
    SI16 GetNeedStamp() const { return m_siNeedStamp; }

private:
    SI16 m_siTotalStamp = 0;
    SI16 m_siNeedStamp = 0;
};
