#pragma once
// The client program's sound output.

// Installs the OpenAL back-end as the program's sound output; the program's start-up calls it before
// the client object is created. Tests install their own instead.
void InstallClientAudio();
