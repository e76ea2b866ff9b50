#pragma once
// The player's options. ./Config/SoundConfig.dat is one line of 27 integers, each written "%d " (no
// line end), read and written only through sSoundConfig below; the options dialog of the game screen
// owns it. The process-wide record sClientSettings is derived from it once at start, before the
// start-up files are read, and the dialog keeps it up to date.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"

inline constexpr char kClientSettingsFile[] = "./Config/SoundConfig.dat";

// The 27 positions of SoundConfig.dat, as the options dialog keeps them.
struct sSoundConfig {
    static constexpr int kPositions = 27;
    static constexpr size_t kLineSize = 255;  // the first 254 characters of the first line are read

    bool bEffect = true;          // 1
    bool bMusic = true;           // 2
    bool bMiniMapHidden = true;   // 3: the minimap starts hidden
    bool bReserved = true;        // 4: read 0 as 1
    bool bRightMenu = true;       // 5: the right-button character menu
    bool bRefuseWhisper = false;  // 6: never restored
    bool bRefuseTrade = false;    // 7
    bool bJewelNotice = false;    // 8
    bool bRefuseParty = false;    // 9: never restored
    bool bFriendNotice = false;   // 10: the byte of message 154
    bool bSummonEvolve = false;   // 11
    bool bHeadChat = false;       // 12
    bool bMiniGame = false;       // 13
    SI16 siCaptionKind = -1;      // 14: -1 none, 0 to 2
    bool bFullScreen = false;     // 15: from the start-up flag, never from the file
    bool bChatFixed = false;      // 16: windows stay where the player put them
    SI16 siEffectStep = 0;        // 17: 0 to 4
    SI16 siMusicStep = 0;         // 18: 0 to 4
    bool bShowCharName = false;   // 19: the characters' name tags are drawn
    bool bAloneDraw = false;      // 20
    bool bChatTabFixed = false;   // 21
    SI16 siChatTab = 0;           // 22: the saved tab while 21 is on
    bool bOrganShow = false;      // 23
    // 24 to 27: the number read is the flag; only 1 is on, and only 1 is written back as 1
    SI32 siMyKey = 0;
    SI32 siGameTip = 0;
    SI32 siHelper = 0;
    SI32 siPVPMode = 0;

    // The line's numbers over the members (they keep their values where the rules say so): numbers
    // missing at the end, or after the first word, count 1 for positions 1 to 4 and 0 for 5 to 23;
    // 24 to 27 then keep theirs. fullScreenAtStart sets position 15 and, when on, position 4.
    void Parse(const char* data, size_t size, bool fullScreenAtStart);
    // The line as the file holds it.
    std::string Format() const;
    // The file over the members; false, and the members unchanged, when it cannot be read.
    bool Load(bool fullScreenAtStart);
    // Replaces the file (Config is made when missing); false when it cannot be written.
    bool Save() const;
};

struct sClientSettings {
    void* pclOptionsWindow = nullptr;  // the older options window, once built
    bool bOptionsWindowShown = false;
    bool bEffectSound = true;
    bool bBackgroundMusic = true;
    bool bLargeScreen = true;  // not in the file: start-up takes 1024 x 768 when set
    // The in-game dialogs replace the older tool windows.
    bool bInterfaceSwitch = false;
    bool bInterfaceSwitchCopy = false;  // what the older options window shows
    bool bFullScreen = false;
    bool bFullScreenChoice = false;  // the older options window's full-screen box
    bool bMiniMapShown = true;
    bool bUserMenuShown = true;
    bool bOption19 = false;  // the options dialog's "character names shown": the name tags are drawn
    bool bRefuseWhisper = false;
    bool bRefuseTrade = false;
    bool bRefuseLuxuryNotice = false;
    bool bRefuseParty = false;
    bool bRefuseFriend = false;  // the byte of the friend-request refusal message
    bool bRefuseSummonEvolveNotice = false;
    bool bHeadChatNotice = false;
    bool bRefuseMiniGame = false;
    bool bFixWindows = false;  // dialogs stay where the player put them
    SI16 siSubtitleMode = -1;  // -1 none, 0 to 2
    SI32 siLevel18 = 3;        // 0 to 4
    SI32 siLevel17 = 3;        // 0 to 4
    bool bOption20 = false;
    bool bChatTabFixed = false;
    SI16 siChatTab = 0;  // the chat window's saved tab while bChatTabFixed is on
    // Refuses the whole-server chat; no position of the file names it yet, so it stays off.
    bool bChatBlock = false;

    // Every field to its value before any file is read.
    void SetDefaults();
    // The mirrored positions of the file: 1, 2, 3 (minimap shown = not 3), 4 (the interface switch
    // and its copy), 5, 6 to 14, 16 (fix windows), 17, 18 (the levels), 19 to 22.
    void SetFromSoundConfig(const sSoundConfig& config);
    // Defaults, then the file; a missing file leaves the defaults (and the full-screen fields for the
    // start-up). Then FullScreen.txt: a nonzero number turns on both full-screen fields and the
    // interface switch, anything else turns the full-screen fields off.
    void Load();
};

extern sClientSettings g_clClientSettings;
