#pragma once
// CNCityhallChiefDlg: chief tab 0 of the city hall, the chief's desk. It sets a structure's tax,
// opens the dialogs that appoint, build, admit and hire, and buys the seasonal event NPCs with the
// city hall's money. The event NPCs offered are those of the events running when the window was
// made. Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNCityhallChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Chief.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallchief";
    static constexpr const char* kStructCombo = "combobox_struct";
    enum : SI32 {
        MAP_STRUCT = 0,
        MAP_TAX = 1,
        MAP_SETTAX = 3,
        MAP_BERANK = 4,
        MAP_CONSTRUCT = 5,
        MAP_REGRESIDENT = 6,
        MAP_ADMINRESIDENT = 7,
        MAP_HIRENPC = 8,
        MAP_SETNOTICE = 9,
        MAP_DECLAREWAR = 10,
        MAP_MAKETREE = 11,
        MAP_TREE = 12,
        MAP_EVENTNPC = 13,
    };
    static constexpr SI16 kBoxNumber = 30;
    static constexpr SI32 kMaxEventKinds = 10;
    static constexpr SI64 kHinaDollUnit = 300000;

    // The event NPC cost tables by the price rate r: the first bound r stays below gives the cost.
    enum class eCostTable { A, B, C };
    static SI64 EventCost(eCostTable table, SI32 rate);

    // The dialogs the tab opened go with it.
    ~CNCityhallChiefDlg() override;
    void InitDlg() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The text of the entry picked in "combobox_struct"; null when nothing is picked or the layout
    // has no such box.
    const char* GetPickedStructName() const;

private:
    void SetTax();
    void BuyEventNPC();
};
