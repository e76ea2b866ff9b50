#include "graphics/LogoClip.h"

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"

void PlayLogoClip(const char*) {
    if (pclClient && pclClient->pclLog)
        pclClient->pclLog->Write("Config\\ErrorLog.log", "%s", "video clips are not supported");
}
