#pragma once
// What the client installs once it is created: itself as the client core, and the loading window's
// progress for the shared create step.
class cltClient;

void InstallClientHooks(cltClient* client);
// Takes them out again when this client installed them.
void ReleaseClientHooks(const cltClient* client);
