#pragma once
// What the client core asks of the small dialogs the server opens on the player's screen: the
// administrators' notice (52) and the recommender question (53).
#include "NLib/NDataTypes.h"

// CNNoticeAdminDlg (52).
class cltNoticeAdminFace {
public:
    virtual ~cltNoticeAdminFace() = default;
    // A null text deletes the dialog.
    virtual void ShowNotice(const char* text) = 0;
};

// CNRecommendPersonDlg (53).
class cltRecommendPersonFace {
public:
    virtual ~cltRecommendPersonFace() = default;
    // Shown when it is hidden.
    virtual void Open() = 0;
    virtual void Close() = 0;
};
