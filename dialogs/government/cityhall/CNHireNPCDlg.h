#pragma once
// CNHireNPCDlg (107): a village chief hires NPCs for the village, up to four at a time, and
// dismisses them. It offers every kind with ATB_HIREABLE, shows the picked kind's portrait,
// explanation and yearly cost, and lists the four hire slots. A second open keeps the dialog and
// refreshes it. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class cltCityHallManager;

class CNHireNPCDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_HIRENPC;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NHireNPC/DLG_NHireNPC.ddf";
    static constexpr const char* kDialogName = "dialog_NHireNPC";
    enum : SI16 {
        ID_EXPLAIN = 137,
        ID_PORTRAIT = 139,
        ID_LABEL = 140,
        ID_KINDS = 141,
        ID_HIRE = 142,
        ID_FIRE = 143,
        ID_SLOTS = 144,
    };
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kFirstKind = 10;
    static constexpr SI32 kLastKind = 399;
    static constexpr SI32 kFirstPortraitKind = 34;
    static constexpr SI32 kFirstExplainKind = 35;
    static constexpr SI32 kSlots = 4;
    static constexpr SI32 kMonths = 12;  // the cost and the pay are shown for a year
    static constexpr SI32 kFreeState = 3;  // the city hall's state in which hiring costs nothing

    CNHireNPCDlg();
    ~CNHireNPCDlg() override;
    void Create() override;
    // The slots again every 200 ms while the timer is on.
    void Action() override;
    // The city hall served; the explanation of the first kind.
    void SetCityHall(cltCityHallManager* hall);
    void OnEvent(SI32 event, SI32 controlId);

    // The monthly cost of a kind: its value times the price rate in per cent, in 64 bits.
    static SI64 KindCost(SI32 kind);
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowPortrait(SI32 kind);
    void ShowExplain(SI32 kind);
    SI32 PickedKind() const;
    SI16 SelectedSlot() const;
    void SendHire(SI32 kind);

    ministry::cControls m_controls;
};
