#pragma once
// The client program's outputs for web pages and screenshots.

// Installs the system browser (xdg-open) as the web pages' opener and libjpeg-turbo as the
// screenshots' writer; the program calls it before its start-up. Tests install their own instead.
void InstallClientMediaOutputs();
