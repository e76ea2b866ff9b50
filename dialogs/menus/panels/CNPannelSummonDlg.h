#pragma once
// The summon panel (321): the player's three summons with their portraits, the bars of the one that
// is out (life, mana, experience, stamina) and the sweep of its magic's cool time.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/PanelFaces.h"
#include "interface/CDialogController.h"

class CImageStatic;
class cltKindInfo;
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
    // The portraits, the bars and the cool time, over the controls.
    void DrawOver(SI16 x, SI16 y) override;
    // The summon image's frame and the end of the cool time, also when the kept pixels are pasted.
    void DrawFront(SI16 x, SI16 y) override;
    // What DrawOver draws, so that unchanged frames paste.
    bool AppendDrawKey(std::vector<UI8>& key) const override;

    bool HasSummon() const override { return m_bAnySummon; }
    // The summon's magic cool time starts.
    void SetCoolTime(SI32 ms);
    void CheckSummons();

    // The kind a summon record draws as: its kind-table kind (the summon variant with switch 122),
    // 0 when it has none.
    static const cltKindInfo* DrawnKindInfo(const sSummon& summon);
    // The sweep's frame after elapsed ms of a cool time of length ms; -1 once it is over.
    static SI32 CoolTimeFrame(SI32 frames, SI64 elapsed, SI32 length);

    SI32 GetCoolTimeLength() const { return m_siCoolTimeLength; }
    const CSprFile& GetBarImage() const { return m_clBar; }
    const CSprFile& GetPortraitImage() const { return m_clPortrait; }
    const CSprFile& GetOverlayImage() const { return m_clOverlay; }
    const CSprFile& GetCoolTimeImage() const { return m_clCoolTime; }

private:
    // What DrawOver draws: per summon its portrait and overlay frames (-1: none) and, for one that is
    // out, its bars' lengths; then the cool time's sweep.
    struct sSlotDraws {
        SI32 portrait = -1;
        SI32 overlay = -1;
        bool bars = false;
        bool resting = false;  // out of stamina: the stamina bar shows the rest, screen-blended
        SI32 life = 0, mana = 0, exp = 0, stamina = 0;
    };
    struct sCoolTimeDraw {
        SI32 slot = 0;
        SI32 frame = -1;    // -1: none
        bool over = false;  // its length has passed
    };
    struct sDraws {
        sSlotDraws slots[3];
        sCoolTimeDraw coolTime;
    };
    // False without the client, the own person or the kind table: then nothing is drawn.
    bool Plan(sDraws* draws) const;
    sCoolTimeDraw PlanCoolTime() const;
    // The last summon that is out with the bar image loaded, -1 when none.
    SI32 OutSlot() const;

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
