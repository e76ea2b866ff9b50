#include "NLib/NClientSettings.h"

#include <cstdio>

#include "NLib/NStartupFiles.h"
#include "platform/Paths.h"

sClientSettings g_clClientSettings;

void sClientSettings::SetDefaults() { *this = sClientSettings(); }

void sClientSettings::Load() {
    SetDefaults();
    FILE* f = platform::OpenFile(kClientSettingsFile, "r");
    if (!f) return;
    char line[255] = {};  // the first 254 characters of the first line
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);

    constexpr int kNumbers = 20;
    SI32 n[kNumbers + 1] = {};  // n[1] is the first number
    for (int i = 1; i <= 4; ++i) n[i] = 1;
    const int count = ScanBlankSeparatedInts(line, n + 1, kNumbers);

    bEffectSound = n[1] > 0;
    bBackgroundMusic = n[2] > 0;
    bMiniMapShown = !(n[3] > 0);
    // the interface switch is on in every edition unless the file turns it off with a negative
    const SI32 interfaceSwitch = n[4] == 0 ? 1 : n[4];
    bInterfaceSwitch = bInterfaceSwitchCopy = interfaceSwitch > 0;
    bUserMenuShown = count <= 5 || n[5] > 0;
    bRefuseWhisper = false;
    bRefuseTrade = n[7] > 0;
    bRefuseLuxuryNotice = n[8] > 0;
    bRefuseParty = false;
    bRefuseFriend = n[10] > 0;
    bRefuseSummonEvolveNotice = n[11] > 0;
    bHeadChatNotice = n[12] > 0;
    bRefuseMiniGame = n[13] > 0;
    siSubtitleMode = n[14] >= 0 && n[14] <= 2 ? static_cast<SI16>(n[14]) : SI16{-1};
    bFixWindows = n[16] > 0;
    if (count > 16) {
        siLevel17 = n[17] >= 0 && n[17] <= 4 ? n[17] : 3;
        siLevel18 = n[18] >= 0 && n[18] <= 4 ? n[18] : 3;
    } else {
        siLevel17 = siLevel18 = 3;
    }
    bOption19 = n[19] > 0;
    bOption20 = n[20] != 0;

    SI32 fullScreen = 0;
    if (ReadFullScreen(fullScreen) && fullScreen != 0) {
        bFullScreen = bFullScreenChoice = true;
        bInterfaceSwitch = bInterfaceSwitchCopy = true;
    } else {
        bFullScreen = bFullScreenChoice = false;
    }
}
