#pragma once
// CNSoundOnOffDlg (32): the player's option window. It owns ./Config/SoundConfig.dat through
// sSoundConfig, keeps every setting in its members and mirrors most of them into the process-wide
// settings record (g_clClientSettings); settings that concern other players go to the game server.
// It also writes Config/language.dat and Config/FrameRate.dat, rewrites GameMode.dat and
// FullScreen.txt, and shows the player's play time.
#include <map>
#include <memory>
#include <string>

#include "NLib/NClientSettings.h"
#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CCheckBox;
class CComboBox;
class CEditBox;

class CNSoundOnOffDlg : public CDialogBase, public cltSoundOnOffFace {
public:
    static constexpr SI16 kIndex = DLG_SOUNDONOFF;
    // The controls of the layout.
    enum : SI16 {
        ID_BACKGROUND = 231,
        ID_EFFECT = 232,
        ID_MINIMAP_REJECT = 234,
        ID_FRIENDADD = 235,
        ID_HEADCHAT = 236,
        ID_JEWELITEM = 237,
        ID_MINIGAME = 238,
        ID_SUMMONEVOLVE = 239,
        ID_PARTY_REJECT = 240,
        ID_TRADE_REJECT = 241,
        ID_RIGHT_MENU = 242,
        ID_WHISPER_REJECT = 243,
        ID_CHATFIXED = 244,
        ID_CHATTABFIXED = 245,
        ID_CAPTIONKIND = 246,
        ID_SPEND_TIME = 247,
        ID_MAXIMIZATION = 258,
        ID_PUCHIKOMI = 259,
        ID_SHOWCHARNAME = 260,
        ID_MYKEY = 261,
        ID_GAMETIP = 262,
        ID_HELPER = 263,
        ID_PVPMODE = 264,
        ID_EFF1 = 265,  // to 269
        ID_BGM1 = 270,  // to 274
        ID_SOUNDMINUS = 275,
        ID_SOUNDPLUS = 276,
        ID_BGMMINUS = 277,
        ID_BGMPLUS = 278,
        ID_SHOWCOUNTRY_TEXT = 279,
        ID_SHOWCOUNTRY_ON = 280,
        ID_SHOWCOUNTRY_OFF = 281,
        ID_LANGUAGE = 283,
        ID_FPS = 285,
        ID_ALONEDRAW = 286,
        ID_ORGANSHOW = 287,
    };
    static constexpr SI32 kSteps = 5;

    // The defaults, then the file.
    CNSoundOnOffDlg();
    ~CNSoundOnOffDlg() override;

    void Create() override;

    // Opens or closes the window.
    void Toggle();
    void Hide();
    // Every control from the members; each raises its event once, so the settings take effect and
    // the file is rewritten. Without a file only effects and music are switched on.
    void ApplyConfig();
    bool WriteConfig() const { return m_config.Save(); }
    void SetEffectVolume(SI16 step);
    void SetMusicVolume(SI16 step);
    void SendShowCountry();
    bool WriteLanguage() const;
    bool WriteFrameRate(SI32 framesPerSecond) const;

    // ---- cltSoundOnOffFace ----
    bool IsKeyBindingOptionOn() const override { return m_config.siMyKey == 1; }
    void SetPlayTime(SI32 totalSeconds, SI32 secondCounter) override;
    void SendOptionsToServer() override;
    void SetPuchikomiCheck(bool checked) override;
    void KeepChatTab(SI16 tab) override;
    bool IsDuelRefused() const override { return m_config.siPVPMode == 1; }
    bool IsHelperButtonHidden() const override { return m_config.siHelper == 1; }
    bool IsGameTipHidden() const override { return m_config.siGameTip == 1; }

    // A control's event, as the dialog's callback passes it on.
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    const sSoundConfig& GetConfig() const { return m_config; }
    sSoundConfig& Config() { return m_config; }
    bool IsWindowShown() const { return m_bShown; }
    bool HadConfigFile() const { return m_bConfigFile; }
    SI32 GetLanguage() const { return m_siLanguage; }
    CControllerObj* GetControl(SI16 id) const;
    CCheckBox* GetCheckBox(SI16 id) const;
    CComboBox* GetComboBox(SI16 id) const;
    CEditBox* GetPlayTimeBox() const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // Every control from the members, with the events.
    void SetControlsFromMembers();
    // The members from the shared record, on opening.
    void CopyFromShared();
    void CheckBox(SI16 id, bool checked);
    void SetMarks(SI16 firstId, SI16 step);
    void OnCheckBox(SI16 id, bool checked);
    void OnCombo(SI16 id, SI16 selection);

    sSoundConfig m_config;
    bool m_bConfigFile = false;
    bool m_bShown = false;
    bool m_bLanguageChanged = false;  // the first change of each box shows no notice
    bool m_bFrameRateChanged = false;
    SI32 m_siLanguage = 1;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_controls;
};
