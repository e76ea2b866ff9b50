#pragma once
// What the client core asks of the small dialogs the server opens on the player's screen: the
// administrators' notice (52) and the auto-hunting question (100).
#include "NLib/NDataTypes.h"

// CNNoticeAdminDlg (52).
class cltNoticeAdminFace {
public:
    virtual ~cltNoticeAdminFace() = default;
    // A null text deletes the dialog.
    virtual void ShowNotice(const char* text) = 0;
};

// CNAutoHuntingDlg (100).
class cltAutoHuntingFace {
public:
    virtual ~cltAutoHuntingFace() = default;
    // The question text, the time limit in seconds, the question's id and the two values of the terms.
    virtual void SetQuestion(const char* text, SI32 limit, SI32 id, SI16 b, UI16 c) = 0;
    // The part of the limit used up and the second value of the result line.
    virtual void SetResult(SI32 used, SI32 second) = 0;
    // The dialog is deleted.
    virtual void Close() = 0;
};
