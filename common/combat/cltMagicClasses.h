#pragma once
// The magic object of each magic type: the class that the magic manager's pool of the type is built
// from.
#include "NLib/NDataTypes.h"

class cltMagic;
class cltMagicManager;

// A new object of the type's class; the base object for a type without a class.
cltMagic* MakeMagicObject(SI32 type, cltMagicManager* manager);
