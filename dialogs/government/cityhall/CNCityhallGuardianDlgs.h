#pragma once
// The city hall's village pages: the guardian tab (chief tab 2: the village's guardian and its
// castle, their life and level, and another guardian kind) and the event tab (chief tab 4: the
// village events the chief can start and the village's mark). Main thread only.
#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CNCityhallGodDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_God.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallgod";
    enum : SI32 {
        MAP_GODKIND, MAP_GODLIFEUP, MAP_GODLEVELUP, MAP_CASTLELIFEUP, MAP_CASTLELEVELUP,
        MAP_GODDATE, MAP_GODNAME, MAP_GODKINDEXP, MAP_GODLIFE, MAP_GODLEVEL,
        MAP_CASTLEDATE, MAP_CASTLENAME, MAP_CASTLEKINDEXP, MAP_CASTLELIFE, MAP_CASTLELEVEL, MAP_KINDS,
    };
    enum : SI16 { MSG_KIND = 21, MSG_GODLIFE, MSG_GODLEVEL, MSG_CASTLELIFE, MSG_CASTLELEVEL };
    static constexpr SI32 kMaxKinds = 400;
    static constexpr SI64 kDefaultLevelUpPrice = 100000;
    static constexpr SI64 kCastleLevelUpPrice = 100000;

    // The restore amount: a fifth of the maximum life, no more than the life missing.
    static SI32 RestoreAmount(SI32 life, SI32 maxLife);

    void InitDlg() override;
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

class CNCityhallEventDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_Event.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallevent";
    enum : SI32 {
        MAP_START, MAP_PREV, MAP_NEXT, MAP_SETUP, MAP_VILLAGENAME, MAP_EXPLAIN, MAP_LIST, MAP_MYMARK, MAP_MARK,
    };
    static constexpr SI16 kBoxNumber = 20;
    static constexpr SI64 kMinEventCost = 2000000;

    // The event's cost by the current price value: at least 2,000,000.
    static SI64 EventCost(SI64 priceValue, SI64 baseCost);

    void InitDlg() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The first village using the selected mark into "editbox_villagename", text 1533 when none.
    void ShowMarkOwner();

    SI32 GetSelectedEvent() const { return m_siSelectedEvent; }
    SI32 GetCurrentMark() const { return m_siCurrentMark; }
    SI32 GetSelectedMark() const { return m_siSelectedMark; }

private:
    SI32 m_siSelectedEvent = -1;  // an entry of the hall's event list
    SI32 m_siCurrentMark = 0;
    SI32 m_siSelectedMark = 1;
};
