#pragma once
// The faces of the mall family that the client core and the other families reach.
#include "NLib/NDataTypes.h"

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

// CNElixirUseDlg (380): the inventory hands it the elixir item being used.
class cltElixirUseFace {
public:
    virtual ~cltElixirUseFace() = default;
    virtual void SetElixirItem(SI32 unique) = 0;
};
