#pragma once
// The server's sections of the area grid: a character that moves into other cells is shown to the
// characters of the cells it enters (its make record) and taken from those of the cells it leaves,
// and it learns of the characters of the cells it enters. Items lying on tiles are not told yet.
#include "NLib/NSectorGrid.h"

class cltServerSectorGrid : public NSectorGrid {
public:
    using NSectorGrid::NSectorGrid;
    void NotifyEnter(NSectorUser* user, void* arg) override;
    void NotifyLeave(NSectorUser* user) override;
    void NotifyEnterUsers(NSectorUser* user) override;
};
