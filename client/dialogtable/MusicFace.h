#pragma once
// The internet-radio panel as the client core sees it: told when the web window stops playing.
class cltMusicFace {
public:
    virtual ~cltMusicFace() = default;
    // The radio window was closed or made again: the panel starts over.
    virtual void RadioStopped() = 0;
};
