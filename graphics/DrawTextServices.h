#pragma once
// What the pre-rendered texts over characters ask of the layers above the graphics core: the
// player's own char unique (the client core; the balloon's hide message carries it) and the codes of
// the emoticon table (combat and effects; the Chinese edition's balloons show emoticons). Until they
// are installed the player has char unique 0 and no code matches.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 EMOTICON_CODES = 50;

struct cltDrawTextServices {
    std::function<SI32()> GetMyCharUnique;
    // The index-th 4-byte entry of the emoticon table (0..49); its first three bytes are the code.
    std::function<const char*(SI16 index)> GetEmoticonEntry;

    SI32 MyCharUnique() const { return GetMyCharUnique ? GetMyCharUnique() : 0; }
    const char* EmoticonEntry(SI16 index) const { return GetEmoticonEntry ? GetEmoticonEntry(index) : nullptr; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetMyCharUnique", static_cast<bool>(GetMyCharUnique));
        visit("GetEmoticonEntry", static_cast<bool>(GetEmoticonEntry));
    }
};

// The one set the balloons and name tags ask.
cltDrawTextServices& DrawTextServices();
