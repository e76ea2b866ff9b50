#pragma once
// The head chat over the game screen: the timed notice line, the event line and the single progress
// line, each kept as the last one given. Drawing them over the screen is not built yet: each line
// given reports itself.
#include <string>

class cltHeadChat {
public:
    void SetNotice(const char* text);
    void SetEventLine(const char* text);
    void SetProgressMsg(const char* text);
    const std::string& GetNotice() const { return strNotice; }
    const std::string& GetEventLine() const { return strEventLine; }
    const std::string& GetProgressMsg() const { return strProgress; }

private:
    std::string strNotice, strEventLine, strProgress;
};

// The party hall's feast effects over the game screen; not built yet.
class CFeastEffectManager {
public:
    void Start(int kind);
};
