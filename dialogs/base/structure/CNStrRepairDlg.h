#pragma once
// CNStrRepairDlg: the chief's tab that repairs the structure, with the structure's money or (where
// the repair-money switch is on) with repair items (5131). The cost of the points typed is kept from
// the last change of the points box; during a general meeting any post holder of the village may
// repair.
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNStrRepairDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrRepair.ddf";
    static constexpr const char* kDialogName = "dialog_strrepair";
    static constexpr SI32 kMaxPoints = 1000;
    static constexpr SI32 kRepairItem = 8074;
    enum : SI32 {
        MAP_DURA = 0,
        MAP_BASEMONEY = 1,
        MAP_NEEDREPAIR = 2,
        MAP_REPAIR = 3,
        MAP_BUTTON_REPAIR = 4,
        MAP_GOLD = 7,
        MAP_SET = 8,
        MAP_BUTTON_SET = 9,
    };

    void InitDlg() override;
    // Durability, base money and the points ordered.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // The cost of one point in a game year, by the repair-money switch.
    static SI64 CostPerPoint(SI32 year, bool repairMoney);
    SI64 GetRepairCost() const { return m_siRepairCost; }
    SI32 GetRepairPoints() const { return m_siRepairPoints; }

private:
    // The points box changed: bounded to 1000 (a long text becomes "0"), the cost shown.
    void OnPointsChanged();
    // The player may repair: 0, else the refusal text.
    SI32 RepairRefusal() const;
    void RepairWithItems();
    void RepairWithMoney();
    void Send(SI32 points, bool withItems);

    SI64 m_siRepairCost = 0;
    SI32 m_siRepairPoints = 0;
};
