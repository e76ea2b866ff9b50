#pragma once
// What the item texts ask of the client's caches of persons: the name and the record of a person by
// id, and a request to the game server for what they lack. The client's main object keeps them and
// sets the slot; without a client (the server, tests) the null object answers: nothing known,
// nothing sent.
#include "NLib/NDataTypes.h"

class cltNameHashTable;
class cltPersonHashTable;

class cltPersonCache {
public:
    virtual ~cltPersonCache() = default;

    // The client's caches of persons by id; null before they are built.
    virtual const cltNameHashTable* GetNameHash() const = 0;
    virtual const cltPersonHashTable* GetPersonHash() const = 0;
    // Ask the game server for a person's name or record; false when nothing was sent.
    virtual bool RequestPersonName(SI32 personId) = 0;
    virtual bool RequestPersonRecord(SI32 personId) = 0;

    // The neutral answers, while no client implements this.
    static cltPersonCache& Null();
};

class cltNullPersonCache final : public cltPersonCache {
public:
    const cltNameHashTable* GetNameHash() const override { return nullptr; }
    const cltPersonHashTable* GetPersonHash() const override { return nullptr; }
    bool RequestPersonName(SI32) override { return false; }
    bool RequestPersonRecord(SI32) override { return false; }
};
