#pragma once
// The client program's outputs for web pages, screenshots and video clips.

// Installs the system browser (xdg-open) as the web pages' opener, libjpeg-turbo as the
// screenshots' writer and libavformat with libavcodec as the clips' decoder; the program calls it
// before its start-up. Tests install their own instead.
void InstallClientMediaOutputs();
