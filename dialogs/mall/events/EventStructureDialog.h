#pragma once
// CNChristnasEventDlg (292): the window of a village's event structure (a Christmas or new-year tree,
// the roulette statue, the Halloween structure) that lists up to six materials still needed, donates
// what the player types from his inventory and lets the village chief finish the structure; the
// finished Christmas tree offers its item instead.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

struct sEventStructure;
struct sEventStructureBuild;

class CNChristnasEventDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_CHRISTNASEVENT;
    static constexpr SI32 kShown = 6;      // material groups on the window
    static constexpr SI32 kMaterials = 10;  // materials of a record
    enum : SI16 {
        ID_DONATE = 867,
        ID_MAKETREE = 868,
        ID_HAVEITEM = 869,
        ID_EXPLAIN = 870,
    };
    // The controls of material group i (0..5).
    static constexpr SI16 IconId(SI32 i) { return static_cast<SI16>(871 + i); }
    static constexpr SI16 NameId(SI32 i) { return static_cast<SI16>(877 + i); }
    static constexpr SI16 NeedId(SI32 i) { return static_cast<SI16>(883 + i); }
    static constexpr SI16 CountId(SI32 i) { return static_cast<SI16>(889 + i); }
    // The donation layout (every build but the finished tree's) and the finished tree's.
    static const sMallLayout& Layout();
    static const sMallLayout& TreeLayout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The totals donated so far of the six materials (answer 5140).
    void SetDonationState(SI32 key, const SI16* donated);

    SI16 GetEventKind() const { return m_siEventKind; }
    SI16 GetMaterialGive(SI32 i) const { return i >= 0 && i < kMaterials ? m_siMaterialGive[i] : 0; }

private:
    void BuildFor(const sEventStructureBuild& build);
    void LoadMaterials(SI32 key, const sEventStructure& record);
    void Donate();
    void Finish();
    void TakeTreeItem();
    // No count box above the smaller of the count still needed and the count held.
    void LimitCounts();
    SI32 NumberIn(SI16 id) const;
    void SetNumber(SI16 id, SI32 value);

    SI16 m_siMaterialUnique[kMaterials] = {};
    SI16 m_siMaterialNeed[kMaterials] = {};
    SI16 m_siMaterialGive[kMaterials] = {};
    SI16 m_siEventKind = 0;
    bool m_bLimiting = false;
};
