#pragma once
// The city hall's pages that only stand in their tabs so far: each is built from its layout, shows
// nothing of its own and reports the questions handed to it.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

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
