#pragma once
// The client program's text output.

// Installs the FreeType back-end as the program's text layer; the program's start-up calls it before
// the client object is created. Tests keep the fixed-metric back-end or install their own.
void InstallClientText();
