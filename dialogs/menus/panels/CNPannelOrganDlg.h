#pragma once
// The organ panel (322): the four organ values against their level's limit, refreshed every 200 ms;
// dragged near the corner under the status panel and beside the summon panel it snaps into place.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CStaticText;

class CNPannelOrganDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PANNELORGAN;
    enum : SI16 { ID_ORGAN1 = 274, ID_LIMIT1 = 278, ID_NAME1 = 282 };
    static constexpr SI32 kSnapDistance = 10;  // pixels: closer than this snaps

    CNPannelOrganDlg();
    ~CNPannelOrganDlg() override;

    void Create() override;
    void Action() override;
    // all it draws is its controls'
    bool AppendDrawKey(std::vector<UI8>&) const override { return true; }
    void SnapToPanels();
    // Organ n (1..4): its value coloured against the limit, and the limit.
    void UpdateOrgan(SI32 n);
    // The level's organ limit: level / 2 + 25, at most 100.
    static SI32 OrganLimit(SI32 level);

    // Ids 274 to 285.
    CStaticText* GetText(SI16 id) const;

private:
    std::unique_ptr<CStaticText> m_pText[12];
};
