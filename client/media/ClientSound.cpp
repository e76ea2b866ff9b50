/*
 * Builds the OpenAL output and passes its ownership to the platform layer.
 */
#include "client/media/ClientSound.h"

#include <memory>

#include "platform/Audio.h"
#include "platform/OpenAlAudio.h"

void InstallClientAudio() { platform::InstallAudio(std::make_unique<platform::OpenAlAudio>()); }
