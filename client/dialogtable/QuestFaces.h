#pragma once
// What the other dialog families ask of the quest family's dialogs: each face is implemented by the
// dialog class named at it; callers reach it through cltClient::GetDialogFace.
#include "NLib/NDataTypes.h"

class cltItem;

// CNMarketConditionsDlg (344): the investment NPC's menu hands it the NPC whose board it shows.
class cltMarketConditionsFace {
public:
    virtual ~cltMarketConditionsFace() = default;
    virtual void SetNPCCharId(SI32 charId) = 0;
};

// CNMapNoticeDlg (336): the banner of the map the player entered.
class cltMapNoticeFace {
public:
    virtual ~cltMapNoticeFace() = default;
    virtual void SetMapName(SI32 mapIndex) = 0;
};

// CNOpenBigItemBoxDlg (329): the inventory hands it the big item box being used and its slot.
class cltBigItemBoxFace {
public:
    virtual ~cltBigItemBoxFace() = default;
    // False when the item is no big item box.
    virtual bool SetBox(SI16 slot, const cltItem& item) = 0;
};
