/*
 * Start only passes its own name to NotBuilt and ignores the kind.
 */
#include "client/frame/HeadChat.h"

#include "NLib/NotBuilt.h"

void CFeastEffectManager::Start(int) { NotBuilt("CFeastEffectManager::Start"); }
