#pragma once
// What the client core asks of the friend list for the friend command.
#include "NLib/NDataTypes.h"

// CNNewFriendDlg (267): the friend list.
class cltNewFriendFace {
public:
    virtual ~cltNewFriendFace() = default;
    // Open (asking for the list) or close.
    virtual void Toggle() = 0;
    virtual void Hide() = 0;
};
