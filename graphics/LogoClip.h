#pragma once
// The logo clip player: a video file shown on the screen, its sound beside it, until the clip ends
// or the left mouse button is down. It holds its caller meanwhile; window messages wait.
#include <memory>

namespace platform {
class VideoClip;
}

// Where the clip's top-left corner goes on the screen, by screen mode (1, 2 and 4; others (0, 0)).
struct sLogoClipPlace {
    int x = 0;
    int y = 0;
};
sLogoClipPlace LogoClipPlace(int screenMode, bool fullScreen);

// Opens the clip (a game path), plays it and lets it go.
void PlayLogoClip(const char* file);
// True with the opened clip; a failure is shown in a box and leaves no clip.
bool OpenLogoClip(const char* file, std::unique_ptr<platform::VideoClip>* stream);
// Plays the clip on the graphics device's screen; true after playing, false (with a box) when it
// could not start.
bool ShowLogoClip(platform::VideoClip* stream);
