#pragma once
// What the items ask of the restore-list manager: the dismantling restore lists. Until the manager
// is built the null object answers: they are not loaded.
#include "NLib/NDataTypes.h"

struct cltRestoreLists;

class cltRestoreListQueries {
public:
    virtual ~cltRestoreListQueries() = default;

    // The restore lists; null while they are not loaded (they are loaded in the server only).
    virtual const cltRestoreLists* GetRestoreLists() = 0;

    // The neutral answers, while no restore-list manager implements this.
    static cltRestoreListQueries& Null();
};

class cltNullRestoreListQueries final : public cltRestoreListQueries {
public:
    const cltRestoreLists* GetRestoreLists() override { return nullptr; }
};
