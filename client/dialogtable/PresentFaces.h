#pragma once
// What the client core asks of the present windows and the treasure-box window when the server's
// notices and box answers arrive: each face is implemented by the dialog class named at it.
#include "NLib/NDataTypes.h"

// CNGetPresentDlg (220): a received present, shown as the current page.
class cltGetPresentFace {
public:
    virtual ~cltGetPresentFace() = default;
    virtual void AddPresent(SI32 kind, const char* sender, const char* message, const char* item, SI32 value,
                            SI32 frame, const char* secondName) = 0;
};

// CNThanksPresentDlg (221): a received thank-you note, shown first.
class cltThanksPresentFace {
public:
    virtual ~cltThanksPresentFace() = default;
    virtual void AddNote(SI32 kind, const char* sender, const char* note) = 0;
};

// CNTreasureBoxDlg (260): why the box did not open.
class cltTreasureBoxResultFace {
public:
    virtual ~cltTreasureBoxResultFace() = default;
    virtual void ShowMessage(const char* text) = 0;
};
