#pragma once
// The summon panel (321): the player's three summons with their portraits, the bars of the one that
// is out (life, mana, experience, stamina) and the sweep of its magic's cool time.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "client/dialogtable/DialogIndex.h"
#include "client/dialogtable/PanelFaces.h"
#include "interface/CDialogController.h"

class CImageStatic;
struct sSummon;

class CNPannelSummonDlg : public CDialogBase, public cltSummonPanelFace {
public:
    static constexpr SI16 kIndex = DLG_PANNELSUMMON;
    enum : SI16 { ID_STATUS = 272, ID_SUMMON = 273 };
    static constexpr SI32 kBarLength = 126;
    static constexpr SI32 kRestMinutes = 20;  // the stamina's recovery time in game minutes

    CNPannelSummonDlg();
    ~CNPannelSummonDlg() override;

    void Create() override;
    void Action() override { CheckSummons(); }
    void DrawFront(SI16 x, SI16 y) override;

    bool HasSummon() const override { return m_bAnySummon; }
    // The summon's magic cool time starts.
    void SetCoolTime(SI32 ms);
    void CheckSummons();
    void DrawCoolTime(SI16 x, SI16 y);

    // The kind a summon record draws as: its kind-table kind (the summon variant with switch 122),
    // 0 when it has none.
    static SI32 DrawnKind(const sSummon& summon);
    // The sweep's frame after elapsed ms of a cool time of length ms; -1 once it is over.
    static SI32 CoolTimeFrame(SI32 frames, SI64 elapsed, SI32 length);

    SI32 GetCoolTimeLength() const { return m_siCoolTimeLength; }
    const CSprFile& GetBarImage() const { return m_clBar; }
    const CSprFile& GetPortraitImage() const { return m_clPortrait; }
    const CSprFile& GetOverlayImage() const { return m_clOverlay; }
    const CSprFile& GetCoolTimeImage() const { return m_clCoolTime; }

private:
    CSprFile m_clBar;
    CSprFile m_clPortrait;
    CSprFile m_clOverlay;
    CSprFile m_clCoolTime;
    SI32 m_siCoolTimeLength = 0;
    SI32 m_siCoolTimeStart = 0;
    bool m_bAnySummon = false;
    std::unique_ptr<CImageStatic> m_pSummon;
    std::unique_ptr<CImageStatic> m_pStatus;
};
