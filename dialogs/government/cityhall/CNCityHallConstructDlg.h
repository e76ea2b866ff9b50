#pragma once
// CNCityHallConstructDlg (164): the village chief builds and demolishes the village's structures.
// The ten sites stand as image buttons laid out like the village; the kinds a chief may build are
// listed with their cost at the current price rate. The server's answers update the village, which
// the dialog shows at its next refresh. One at a time. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class CButton;
class cltStrKindInfo;

class CNCityHallConstructDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CITYHALLCONSTRUCT;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_CityHallConstructDlg.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallconstruct";
    enum : SI16 {
        ID_ABLE_LABEL = 4154,
        ID_DESTROY = 4158,
        ID_BUILD = 4159,
        ID_EXPLAIN = 4162,
        ID_KINDS = 4165,
        ID_BACKGROUND = 4168,
        ID_FIRST_SLOT = 4169,
    };
    enum : SI16 { MSG_BUILD = 0, MSG_DESTROY = 1 };
    static constexpr SI32 kSlots = 10;
    static constexpr UI32 kActionInterval = 600;
    static constexpr UI32 kExplainMs = 6000;
    static constexpr SI32 kNewMarketUnique = 180;
    static constexpr SI32 kNewMarketBestRanks = 20;
    static constexpr const char* kSlotSprite = "ninterface/button/BUTTON_62X43_00_000.spr";
    static constexpr const char* kSlotImage = "ninterface/Image/IMAGE_46X43_00_000.SPR";

    // The slot image's frame and the name text of a structure unique; false for a unique not shown.
    static bool SlotLook(SI32 unique, SI32* frame, SI32* nameText);
    // The listed cost's percentage by the price rate.
    static SI32 CostPercent(SI32 rate);

    CNCityHallConstructDlg();
    ~CNCityHallConstructDlg() override;
    // Opens the dialog, or closes it when open.
    void Create() override;
    void Action() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The text, with the succession notice under it while the city hall's state is 3; the time is
    // kept so that the box returns to its default after six seconds.
    void SetExplain(const char* text);

    CControllerObj* GetControl(SI16 id) const;
    CButton* GetSlot(SI32 k) const { return k >= 0 && k < kSlots ? m_pSlot[k].get() : nullptr; }
    SI32 GetSlotUnique(SI32 k) const { return k >= 0 && k < kSlots ? m_siSlotUnique[k] : 0; }
    SI32 GetSelectedSlot() const { return m_siSelectedSlot; }
    SI32 GetPickedKind() const { return m_siPickedKind; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void SelectSlot(SI32 k);
    void Ask(SI32 title, SI32 text, SI16 number);
    void FillKinds();
    void RefreshSlots();

    ministry::cControls m_controls;
    std::unique_ptr<CButton> m_pSlot[kSlots];
    SI32 m_siSlotUnique[kSlots] = {};
    SI32 m_siSelectedSlot = -1;
    SI32 m_siSelectedUnique = 0;
    SI32 m_siPickedKind = 0;
    UI32 m_uiExplainTime = 0;
    bool m_bRefreshSlots = false;
};
