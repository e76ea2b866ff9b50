#pragma once
// The city hall's pages that only stand in their tabs so far: each is built from its layout, shows
// nothing of its own and reports the questions handed to it. The chief's page also gives the
// structure picked in its "combobox_struct", which the appointment dialog serves.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

#define VARDUN_CITYHALL_PAGE(Class, Layout, Entry)                                              \
    class Class : public CNStrTabDlg {                                                          \
    public:                                                                                     \
        static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/" Layout;   \
        static constexpr const char* kDialogName = Entry;                                       \
        void NotifyEvent(SI32, SI32, CControllerObj*) override {}                               \
    };

VARDUN_CITYHALL_PAGE(CNCityhallCapitalDlg, "DLG_Cityhall_Capital.ddf", "dialog_cityhallcapital")
VARDUN_CITYHALL_PAGE(CNCityhallSetBaseMoneyDlg, "DLG_Cityhall_SetBaseMoney.ddf", "dialog_cityhallsetbasemoney")
#undef VARDUN_CITYHALL_PAGE

class CNCityhallDonateDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Donate.ddf";
    static constexpr const char* kDialogName = "dialog_donate";
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

class CNCityhallGodDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_God.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallgod";
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

class CNCityhallEventDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Event.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallevent";
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

class CNCityhallChiefDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Chief.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallchief";
    static constexpr const char* kStructCombo = "combobox_struct";
    void NotifyEvent(SI32, SI32, CControllerObj*) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The text of the entry picked in "combobox_struct"; null when nothing is picked or the layout
    // has no such box.
    const char* GetPickedStructName() const;
};
