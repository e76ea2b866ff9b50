/*
 * Turns the saved options line into an sSoundConfig and back, and copies the mirrored positions
 * into the client's settings record. sClientSettings::Load runs the chain: defaults, file, Parse,
 * copy, then the separate full-screen number. Parse and Format must agree on the order of the
 * positions, because the line holds bare numbers without names.
 */
#include "NLib/NClientSettings.h"

#include <cstdio>
#include <cstring>

#include "NLib/NStartupFiles.h"
#include "platform/Paths.h"

sClientSettings g_clClientSettings;

// Every field is reset, pclOptionsWindow included; the pointer is dropped without deleting what it
// points at.
void sClientSettings::SetDefaults() { *this = sClientSettings(); }

namespace {

constexpr char kConfigFolder[] = "./Config";

bool On(SI32 n) { return n > 0; }
SI16 InRange(SI32 n, SI32 low, SI32 high, SI16 otherwise) {
    return n >= low && n <= high ? static_cast<SI16>(n) : otherwise;
}

}  // namespace

void sSoundConfig::Parse(const char* data, size_t size, bool fullScreenAtStart) {
    char line[kLineSize] = {};
    size_t length = 0;
    if (data)
        while (length < size && length < kLineSize - 1 && data[length] && data[length] != '\n') ++length;
    if (length) std::memcpy(line, data, length);

    SI32 n[kPositions + 1] = {};  // n[1] is the first number
    // These presets stand in for numbers the line lacks: "0 1" gives 0 and 1, then 1 for positions
    // 3 and 4 and 0 from 5 on.
    for (int i = 1; i <= 4; ++i) n[i] = 1;
    const int count = ScanBlankSeparatedInts(line, n + 1, kPositions);

    bEffect = On(n[1]);
    bMusic = On(n[2]);
    bMiniMapHidden = On(n[3]);
    // Zero counts as on, so only a negative number turns this off; an off value that Format writes
    // as 0 reads back as on.
    bReserved = On(n[4] == 0 ? 1 : n[4]);
    // The fifth number counts only when a sixth follows: "1 1 1 1 0" leaves the menu on.
    bRightMenu = count <= 5 || On(n[5]);
    bRefuseWhisper = false;
    bRefuseTrade = On(n[7]);
    bJewelNotice = On(n[8]);
    bRefuseParty = false;
    bFriendNotice = On(n[10]);
    bSummonEvolve = On(n[11]);
    bHeadChat = On(n[12]);
    bMiniGame = On(n[13]);
    // A missing number is 0 here, which is in range, so a short line gives 0 and not -1.
    siCaptionKind = InRange(n[14], 0, 2, -1);
    bFullScreen = fullScreenAtStart;
    if (fullScreenAtStart) bReserved = true;
    bChatFixed = On(n[16]);
    if (count > 16) {
        siEffectStep = InRange(n[17], 0, 4, 3);
        siMusicStep = InRange(n[18], 0, 4, 3);
    } else {
        siEffectStep = siMusicStep = 3;
    }
    bShowCharName = On(n[19]);
    bAloneDraw = On(n[20]);
    bChatTabFixed = On(n[21]);
    siChatTab = bChatTabFixed ? static_cast<SI16>(n[22]) : SI16{0};
    bOrganShow = On(n[23]);
    if (count >= 24) siMyKey = n[24];
    if (count >= 25) siGameTip = n[25];
    if (count >= 26) siHelper = n[26];
    if (count >= 27) siPVPMode = n[27];
}

std::string sSoundConfig::Format() const {
    const SI32 n[kPositions] = {
        bEffect, bMusic, bMiniMapHidden, bReserved, bRightMenu, bRefuseWhisper, bRefuseTrade, bJewelNotice,
        bRefuseParty, bFriendNotice, bSummonEvolve, bHeadChat, bMiniGame, InRange(siCaptionKind, 0, 2, -1),
        bFullScreen, bChatFixed, InRange(siEffectStep, 0, 4, 3), InRange(siMusicStep, 0, 4, 3), bShowCharName,
        bAloneDraw, bChatTabFixed, siChatTab, bOrganShow, siMyKey == 1, siGameTip == 1, siHelper == 1,
        siPVPMode == 1};
    std::string out;
    // The longest 32-bit value takes 11 characters, so with blank and terminator 13 bytes are
    // enough.
    char number[16];
    for (SI32 value : n) {
        std::snprintf(number, sizeof number, "%d ", static_cast<int>(value));
        out += number;
    }
    return out;
}

bool sSoundConfig::Load(bool fullScreenAtStart) {
    FILE* f = platform::OpenFile(kClientSettingsFile, "r");
    if (!f) return false;
    char line[kLineSize] = {};
    // An empty file is parsed as an empty line, and Load still returns true.
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);
    Parse(line, sizeof line, fullScreenAtStart);
    return true;
}

bool sSoundConfig::Save() const {
    platform::MakeDirectories(kConfigFolder);
    const std::string line = Format();
    FILE* f = platform::OpenFile(kClientSettingsFile, "w");
    if (!f) return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Buffered bytes may reach the file only on closing, so a failed fclose counts as a failed
    // save; it comes first so that the file is closed after a short write too.
    return std::fclose(f) == 0 && written;
}

void sClientSettings::SetFromSoundConfig(const sSoundConfig& c) {
    bEffectSound = c.bEffect;
    bBackgroundMusic = c.bMusic;
    bMiniMapShown = !c.bMiniMapHidden;
    bInterfaceSwitch = bInterfaceSwitchCopy = c.bReserved;
    bUserMenuShown = c.bRightMenu;
    bRefuseWhisper = c.bRefuseWhisper;
    bRefuseTrade = c.bRefuseTrade;
    bRefuseLuxuryNotice = c.bJewelNotice;
    bRefuseParty = c.bRefuseParty;
    bRefuseFriend = c.bFriendNotice;
    bRefuseSummonEvolveNotice = c.bSummonEvolve;
    bHeadChatNotice = c.bHeadChat;
    bRefuseMiniGame = c.bMiniGame;
    siSubtitleMode = c.siCaptionKind;
    bFixWindows = c.bChatFixed;
    siLevel17 = c.siEffectStep;
    siLevel18 = c.siMusicStep;
    bOption19 = c.bShowCharName;
    bOption20 = c.bAloneDraw;
    bChatTabFixed = c.bChatTabFixed;
    siChatTab = c.siChatTab;
}

void sClientSettings::Load() {
    SetDefaults();
    sSoundConfig config;
    if (!config.Load(false)) return;
    SetFromSoundConfig(config);

    SI32 fullScreen = 0;
    if (ReadFullScreen(fullScreen) && fullScreen != 0) {
        bFullScreen = bFullScreenChoice = true;
        // This must follow SetFromSoundConfig, which would overwrite the switch with position 4.
        bInterfaceSwitch = bInterfaceSwitchCopy = true;
    } else {
        bFullScreen = bFullScreenChoice = false;
    }
}
