#pragma once
// The party hall's feast effects over the game screen; not built yet. The head chat's lines are the
// head-chat manager's (cltScreenMsg).

class CFeastEffectManager {
public:
    void Start(int kind);
};
