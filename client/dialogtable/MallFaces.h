#pragma once
#include "NLib/NDataTypes.h"

// The faces of the mall family that the client core reaches.

// CNItemMallDlg (122): the mall button blinks while the storage holds items.
class cltItemMallFace {
public:
    virtual ~cltItemMallFace() = default;
    virtual void SetFlag(bool flag) = 0;
};

// CNNewSelectBoxDlg (383): the inventory opens it with the box item used.
class cltNewSelectBoxFace {
public:
    virtual ~cltNewSelectBoxFace() = default;
    virtual void Open(SI16 itemUnique) = 0;
};
