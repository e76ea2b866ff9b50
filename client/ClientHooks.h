#pragma once
// What the client installs into the lower layers' hook sets once it is created: the dialog table for
// the toolkit, the screen for the web page window and the toolkit, the loading window's progress for
// the shared create step, and its person caches and balloon surface for the items and the characters.
class cltClient;

void InstallClientHooks(cltClient* client);
// The shared balloon and name-tag surfaces, once they are built.
void InstallClientSurfaces(cltClient* client);
// Takes them out again when this client installed them.
void ReleaseClientHooks(const cltClient* client);
