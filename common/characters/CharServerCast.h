#pragma once
// The server character behind a character pointer, for the per-frame paths that ask it of every
// character: the exact class is told by its type alone, a class derived from it by the full cast.
#include <typeinfo>

#include "common/characters/cltCharServer.h"

inline cltCharServer* AsCharServer(cltCharCommon* c) {
    if (c && typeid(*c) == typeid(cltCharServer)) return static_cast<cltCharServer*>(c);
    return dynamic_cast<cltCharServer*>(c);
}
