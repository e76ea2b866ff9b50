/*
 * Builds the FreeType back-end and passes its ownership to the platform layer.
 */
#include "client/media/ClientText.h"

#include <memory>

#include "platform/TextFreeType.h"

void InstallClientText() { platform::InstallTextBackend(std::make_unique<platform::FreeTypeText>()); }
