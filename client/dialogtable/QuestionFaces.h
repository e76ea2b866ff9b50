#pragma once
// What the client core asks of the small dialogs the server opens on the player's screen: the
// administrators' notice (52).
#include "NLib/NDataTypes.h"

// CNNoticeAdminDlg (52).
class cltNoticeAdminFace {
public:
    virtual ~cltNoticeAdminFace() = default;
    // A null text deletes the dialog.
    virtual void ShowNotice(const char* text) = 0;
};
