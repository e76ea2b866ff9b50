#pragma once
// The post office's receive tab (what was posted to the player, taken out one entry at a time) and
// record tab (what the player sent and received). Both redraw from the post office manager's lists
// when its flags say new data came. Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNPostOfficeRecvDlg : public CNStrTabDlg {
public:
    enum : SI32 { MAP_LIST = 0, MAP_MESSAGE = 1, MAP_REFRESH = 2, MAP_TAKE = 3, MAP_REPLY = 5 };
    static constexpr UI32 kMessageColor = 0x00C80000;  // RGB(0, 0, 200)

    void InitDlg() override;
    // Redraws once all three lists came, or when the list was cleared or an entry removed.
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void Redraw(bool forced);
    void RequestList();

private:
    void TakeOut();
};

class CNPostOfficeRecordDlg : public CNStrTabDlg {
public:
    enum : SI32 { MAP_LIST = 0, MAP_MESSAGE = 1, MAP_REFRESH = 2 };

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // The records newest first: the last one received on the first row.
    void Redraw();
    void RequestList();
};
