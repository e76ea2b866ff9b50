#pragma once
// The player's options: one record for the whole program, loaded from ./Config/SoundConfig.dat once
// at start, before the start-up files are read. The options dialog of the game screen reads and
// writes this same record and is the only writer of the file (one line of integers, each followed by
// a blank); this reader takes the first 20 of them by position:
//   1 effects, 2 music, 3 minimap hidden, 4 interface switch (0 counts as 1), 5 user menu,
//   6 whisper refusal (never restored), 7 trade refusal, 8 luxury-item notice refusal,
//   9 party refusal (never restored), 10 friend-request refusal, 11 summon-evolution notice refusal,
//   12 head-chat notices, 13 mini-game refusal, 14 subtitle mode, 15 full screen (ignored: it comes
//   from FullScreen.txt), 16 fix windows, 17 and 18 the dialog's two levels, 19 and 20 its options.
// Numbers missing at the end of the line count 1 for positions 1 to 4 and 0 for the others.
#include "NLib/NDataTypes.h"

inline constexpr char kClientSettingsFile[] = "./Config/SoundConfig.dat";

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
    bool bOption19 = false;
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
    // Refuses the whole-server chat; no position of the file names it yet, so it stays off.
    bool bChatBlock = false;

    // Every field to its value before any file is read.
    void SetDefaults();
    // Defaults, then the file; a missing file leaves the defaults (and the full-screen fields for the
    // start-up). Then FullScreen.txt: a nonzero number turns on both full-screen fields and the
    // interface switch, anything else turns the full-screen fields off.
    void Load();
};

extern sClientSettings g_clClientSettings;
