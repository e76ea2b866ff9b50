#include "graphics/LogoClip.h"

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"

void PlayLogoClip(const char*) {
    if (pclClient && MainManager<cltLog>())
        MainManager<cltLog>()->Write("Config\\ErrorLog.log", "%s", "video clips are not supported");
}
