#pragma once
// What the other dialog families ask of the quest family's dialogs: each face is implemented by the
// dialog class named at it; callers reach it through cltClient::GetDialogFace.
#include "NLib/NDataTypes.h"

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
