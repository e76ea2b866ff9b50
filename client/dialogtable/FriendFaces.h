#pragma once
// What the client core asks of the friend dialogs for the friend messages and the friend command.
#include "NLib/NDataTypes.h"

// CNNewFriendDlg (267): the friend list.
class cltNewFriendFace {
public:
    virtual ~cltNewFriendFace() = default;
    // Open (asking for the list) or close.
    virtual void Toggle() = 0;
    virtual void Hide() = 0;
    // The answer 6210: the rows of the selected group from the own record and the body's values.
    virtual void FillList(const UI8* body, UI32 size) = 0;
};

// CNFriendAddAcceptDlg (36): another player's friend request waits for its turn.
class cltFriendAddAcceptFace {
public:
    virtual ~cltFriendAddAcceptFace() = default;
    virtual void QueueRequest(UI8 group, SI32 personId, SI32 charId, const char* name) = 0;
};

// CNFriendMemoDlg (266): the memo the server holds about a friend.
class cltFriendMemoFace {
public:
    virtual ~cltFriendMemoFace() = default;
    virtual void SetMemo(const char* text) = 0;
};
