#include "client/frame/HeadChat.h"

#include "NLib/NotBuilt.h"

void cltHeadChat::SetNotice(const char* text) {
    strNotice = text ? text : "";
    NotBuilt("cltHeadChat::SetNotice");
}

void cltHeadChat::SetEventLine(const char* text) {
    strEventLine = text ? text : "";
    NotBuilt("cltHeadChat::SetEventLine");
}

void cltHeadChat::SetProgressMsg(const char* text) {
    strProgress = text ? text : "";
    NotBuilt("cltHeadChat::SetProgressMsg");
}

void CFeastEffectManager::Start(int) { NotBuilt("CFeastEffectManager::Start"); }
