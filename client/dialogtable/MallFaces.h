#pragma once
// The faces of the mall family that the client core reaches.

// CNItemMallDlg (122): the mall button blinks while the storage holds items.
class cltItemMallFace {
public:
    virtual ~cltItemMallFace() = default;
    virtual void SetFlag(bool flag) = 0;
};
