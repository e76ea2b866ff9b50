/*
 * Runs the options window and keeps three copies of a setting in step: m_config, which goes to the
 * file, g_clClientSettings, which is shared with the rest of the client, and the controls. Create
 * builds the controls and applies the loaded file, then leaves the window hidden; Toggle refreshes
 * everything from the shared settings and shows or hides it. Control events arrive in OnEvent,
 * which passes them to OnCheckBox, OnCombo or the volume setters. Those update both copies, tell
 * the sound device or the server where needed, and save.
 */
#include "dialogs/entry/options/CNSoundOnOffDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/StartUp.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/dialogtable/OptionsWindow.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg7600Country.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/PromptTicker.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "platform/Paths.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NSoundOnOff.ddf";
constexpr const char* kDialogEntry = "dialog_soundonoff";
constexpr const char* kLanguageFile = "./Config/language.dat";
constexpr const char* kFrameRateFile = "./Config/FrameRate.dat";
constexpr const char* kConfigFolder = "./Config";

constexpr SI32 kSwitchPuchikomi = 90;
constexpr SI32 kSwitchMyKey = 141;
constexpr SI32 kSwitchGameTip = 147;
constexpr SI32 kSwitchHelper = 148;
constexpr SI16 kMyKeyLarge = 355;
constexpr SI16 kMyKeySmall = 356;
constexpr UI32 kFastFrameDelay = 25;  // 40 frames a second

// Indexed by the volume step, 0 to 4: step 2 gives a gain of 0.7.
constexpr float kEffectGain[CNSoundOnOffDlg::kSteps] = {0.25f, 0.5f, 0.7f, 0.85f, 1.0f};
// Indexed by the same kind of step; the values rise with it, from -2500 at step 0 to -500 at step
// 4.
constexpr SI32 kMusicVolume[CNSoundOnOffDlg::kSteps] = {-2500, -1500, -1000, -700, -500};

struct sControlName {
    SI16 id;
    const char* name;
};
// Pairs each control id with the name it is looked up by in the layout. The names are keys, so a
// spelling changed here must be changed in the layout too.
constexpr sControlName kControls[] = {
    {231, "checkbox_background"},
    {232, "checkbox_effect"},
    {234, "checkbox_minimap_reject"},
    {235, "checkbox_notify_friendadd"},
    {236, "checkbox_notify_headchat"},
    {237, "checkbox_notify_jewelitem"},
    {238, "checkbox_notify_minigame"},
    {239, "checkbox_notify_summonevolve"},
    {240, "checkbox_partyinvite_reject"},
    {241, "checkbox_privatetrade_reject"},
    {242, "checkbox_right_mouse_menu_allow"},
    {243, "checkbox_whisperchat_reject"},
    {244, "checkbox_chatfixed"},
    {245, "checkbox_chattabfixed"},
    {246, "combobox_selectcaptionkind"},
    {247, "editbox_total_spend_time"},
    {248, "statictext_setting"},
    {249, "statictext_effect_background"},
    {251, "statictext_gamesetting"},
    {252, "statictext_captioninfo"},
    {253, "statictext_totalspendtime"},
    {254, "outline_NONAME1"},
    {255, "outline_NONAME2"},
    {257, "outline_NONAME4"},
    {258, "checkbox_maximization"},
    {259, "checkbox_puchikomi"},
    {260, "checkbox_showcharname"},
    {261, "checkbox_mykey"},
    {262, "checkbox_gametip"},
    {263, "checkbox_helper"},
    {264, "checkbox_bPVPmode"},
    {265, "button_eff1"},
    {266, "button_eff2"},
    {267, "button_eff3"},
    {268, "button_eff4"},
    {269, "button_eff5"},
    {270, "button_bgm1"},
    {271, "button_bgm2"},
    {272, "button_bgm3"},
    {273, "button_bgm4"},
    {274, "button_bgm5"},
    {275, "button_soundminus"},
    {276, "button_soundplus"},
    {277, "button_bgmminus"},
    {278, "button_bgmplus"},
    {279, "statictext_showcountry"},
    {280, "radiobutton_showcountryon"},
    {281, "radiobutton_showcounrtyoff"},
    {282, "statictext_language"},
    {283, "combobox_language"},
    {284, "statictext_fps"},
    {285, "combobox_fps"},
    {286, "checkbox_alonedraw"},
    {287, "checkbox_organshow"},
};

// The client pointer is tested first, so the game state is not asked for without a client.
bool InGame(const cltCommonLogic* client) { return client && EntryHost().GetGameState() == GAMESTATE_IN_GAME; }

cltCharCommon* Player(const cltCommonLogic* client) {
    return client && MainManager<cltCharManager>(client) ? MainManager<cltCharManager>(client)->GetChar(1) : nullptr;
}

CSoundDevice* Sound(const cltCommonLogic* client) {
    return client && MainManager<CSoundManager>(client) ? MainManager<CSoundManager>(client)->GetDevice() : nullptr;
}

// Through the player's character, which the game server knows as the sender.
void SendByPlayer(cltCommonLogic* client, UI16 type, const void* body, UI32 size) {
    // Without a character the message is dropped silently; callers get no sign of it.
    if (cltCharCommon* player = Player(client)) {
        cltMsg msg(type, size, body);
        player->SendNetMsg(msg);
    }
}
void SendByte(cltCommonLogic* client, UI16 type, bool value) {
    // The flag travels as one byte, 1 or 0, whatever the size of a bool.
    const UI8 body = value ? 1 : 0;
    SendByPlayer(client, type, &body, sizeof body);
}

void PlayMapMusic(cltCommonLogic* client) {
    if (client && MainManager<cltMapManager>(client))
        ClientCore()->PlayBackgroundMusic(MainManager<cltMapManager>(client)->GetCurrentMapIndex());
}

void AddComboText(CComboBox* combo, const char* text) {
    if (!combo) return;
    sComboBoxItem item{};
    // A text longer than the field is cut, and a null text still adds an empty row, so the indexes
    // of later rows do not shift.
    std::snprintf(item.szText, sizeof item.szText, "%s", text ? text : "");
    combo->AddItem(&item);
}

bool WriteNumberFile(const char* path, SI32 value) {
    // The folder is made first, because a file cannot be written into one that does not exist.
    platform::MakeDirectories(kConfigFolder);
    char text[16];
    // The longest value, -2147483648, takes 11 characters, so 16 bytes hold any number and length
    // is the true text length.
    const int length = std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return platform::WriteFileAtomic(path, text, static_cast<size_t>(length));
}

}  // namespace

CNSoundOnOffDlg::CNSoundOnOffDlg() {
    // The result of the load is kept, as ApplyConfig later chooses between the file's settings and
    // plain defaults by it.
    m_bConfigFile = m_config.Load(g_clClientSettings.bFullScreen);
    m_siLanguage = ReadClientLanguage();
}

CNSoundOnOffDlg::~CNSoundOnOffDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_controls.clear();
}

void CNSoundOnOffDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    // An event for a dialog of another type gives a null cast and is ignored.
    if (auto* self = dynamic_cast<CNSoundOnOffDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Null means the control was not created, which is normal when the layout lacks it; callers test
// the result before use.
CControllerObj* CNSoundOnOffDlg::GetControl(SI16 id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}
// The typed getters return null for a missing control and for one of another class alike, so one
// test covers both.
CCheckBox* CNSoundOnOffDlg::GetCheckBox(SI16 id) const { return dynamic_cast<CCheckBox*>(GetControl(id)); }
CComboBox* CNSoundOnOffDlg::GetComboBox(SI16 id) const { return dynamic_cast<CComboBox*>(GetControl(id)); }
CEditBox* CNSoundOnOffDlg::GetPlayTimeBox() const { return dynamic_cast<CEditBox*>(GetControl(ID_SPEND_TIME)); }

void CNSoundOnOffDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout)) built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
    if (!built)  // without a layout: a plain frame that keeps the settings working
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 150, 150, 300, 400,
                                  true, true, true, 0);
    // The factory hands back a new control through the pointer and m_controls takes ownership. A
    // control it could not make gets no entry in the map.
    for (const sControlName& c : kControls) {
        CControllerObj* control = nullptr;
        factory.CreateControllerNew(this, &control, c.id, c.name, 0);
        if (control) m_controls[c.id].reset(control);
    }
    for (auto& [id, control] : m_controls) {
        const SI16 kind = control->m_siKind;
        // Check boxes, edit boxes and the listed captions get text format 0; the remaining
        // controls keep the format they were created with.
        if (kind == CONTROLLER_KIND_CHECKBOX || id == ID_CAPTIONKIND || id == ID_SPEND_TIME ||
            dynamic_cast<CEditBox*>(control.get()) || (id >= 248 && id <= 253) || id == ID_SHOWCOUNTRY_TEXT ||
            id == 282 || id == 284)
            control->m_uiTextFormat = 0;
        // Refresh follows the format change so that the control is brought up to date with it.
        control->Refresh();
    }

    // Hiding also disables the control, so an option that is not offered cannot be operated
    // either.
    auto hide = [this](SI16 id) {
        if (CControllerObj* control = GetControl(id)) {
            control->Show(false);
            control->Enable(false);
        }
    };
    // Without a client no country switch or service area can be asked, so the options that depend
    // on one being on are hidden.
    const bool on = client != nullptr;
    if (!on || !client->IsCountrySwitch(kSwitchPuchikomi)) hide(ID_PUCHIKOMI);
    if (!on || !client->IsWhereServiceArea(ConstServiceArea_China)) hide(ID_ALONEDRAW);
    if (on && client->IsWhereServiceArea(ConstServiceArea_Korea)) {
        for (SI16 id : {ID_SHOWCOUNTRY_TEXT, ID_SHOWCOUNTRY_ON, ID_SHOWCOUNTRY_OFF})
            if (CControllerObj* control = GetControl(id)) control->Show(false);
    }
    if (!on || !client->IsCountrySwitch(kSwitchMyKey)) hide(ID_MYKEY);
    if (!on || !client->IsCountrySwitch(kSwitchGameTip)) hide(ID_GAMETIP);
    if (!on || !client->IsCountrySwitch(kSwitchHelper)) hide(ID_HELPER);

    // The row order is a contract with OnCombo and with the selections below: language row 1 is
    // Chinese and frame rate row 1 is 40 fps.
    AddComboText(GetComboBox(ID_CAPTIONKIND), GetTxtFromMgr(2387));
    AddComboText(GetComboBox(ID_CAPTIONKIND), GetTxtFromMgr(2388));
    AddComboText(GetComboBox(ID_LANGUAGE), "English");
    AddComboText(GetComboBox(ID_LANGUAGE), "Chinese");
    AddComboText(GetComboBox(ID_FPS), "20 fps");
    AddComboText(GetComboBox(ID_FPS), "40 fps");
    // The areas are combined into one mask, so a single call asks for any of the three. Language
    // number 2 selects row 1, any other number row 0.
    if (on && client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        if (CComboBox* language = GetComboBox(ID_LANGUAGE)) language->SetCurSel(m_siLanguage == 2 ? 1 : 0, true);
    // A frame delay of 25 selects row 1, 40 fps, since 1000 / 25 = 40; any other delay selects row
    // 0.
    if (CComboBox* fps = GetComboBox(ID_FPS))
        fps->SetCurSel(on && static_cast<UI32>(client->siFrameDelay) == kFastFrameDelay ? 1 : 0, true);

    // These three calls come after the control loop, because they set check boxes and volume marks
    // that must exist by then.
    ApplyConfig();
    SetEffectVolume(m_config.siEffectStep);
    SetMusicVolume(m_config.siMusicStep);
    // The window starts hidden, so the first Toggle opens it.
    m_bShown = false;
    CDialogController::Show(false);
}

void CNSoundOnOffDlg::CheckBox(SI16 id, bool checked) {
    // A missing box is skipped, and with it the handler that its change would run.
    if (CCheckBox* box = GetCheckBox(id)) box->SetCheck(checked, CONTROLLER_KIND_CHECKBOX, true);
}

// Puts every saved setting into its control and runs the handlers on the way. Create reaches it
// through ApplyConfig with the file's values, Toggle with the shared ones.
void CNSoundOnOffDlg::SetControlsFromMembers() {
    const sSoundConfig c = m_config;  // the events store into the members as they run
    CheckBox(ID_EFFECT, c.bEffect);
    CheckBox(ID_BACKGROUND, c.bMusic);
    CheckBox(ID_MINIMAP_REJECT, c.bMiniMapHidden);
    CheckBox(ID_RIGHT_MENU, c.bRightMenu);
    CheckBox(ID_WHISPER_REJECT, c.bRefuseWhisper);  // never restored from the file: off at Create
    CheckBox(ID_TRADE_REJECT, c.bRefuseTrade);
    CheckBox(ID_JEWELITEM, c.bJewelNotice);
    CheckBox(ID_PARTY_REJECT, c.bRefuseParty);
    CheckBox(ID_FRIENDADD, c.bFriendNotice);
    CheckBox(ID_SUMMONEVOLVE, c.bSummonEvolve);
    CheckBox(ID_HEADCHAT, c.bHeadChat);
    CheckBox(ID_MINIGAME, c.bMiniGame);
    CheckBox(ID_CHATFIXED, c.bChatFixed);
    CheckBox(ID_SHOWCHARNAME, c.bShowCharName);
    CheckBox(ID_ALONEDRAW, c.bAloneDraw);
    // These four settings are numbers, and only the value 1 counts as ticked.
    CheckBox(ID_MYKEY, c.siMyKey == 1);
    CheckBox(ID_GAMETIP, c.siGameTip == 1);
    CheckBox(ID_HELPER, c.siHelper == 1);
    CheckBox(ID_PVPMODE, c.siPVPMode == 1);
    // The stored tab is shared before the box is ticked. When there is no chat window yet, the
    // handler leaves the tab alone and the stored one stands; otherwise it takes the chat window's
    // current tab.
    if (c.bChatTabFixed) {
        g_clClientSettings.bChatTabFixed = true;
        g_clClientSettings.siChatTab = c.siChatTab;
        if (CCheckBox* box = GetCheckBox(ID_CHATTABFIXED)) box->SetCheck(true, CONTROLLER_KIND_CHECKBOX, true);
    }
    if (CComboBox* caption = GetComboBox(ID_CAPTIONKIND)) caption->SetCurSel(c.siCaptionKind, true);
    // The device is set directly here, since the music handler switches only on a change and the
    // member already holds the value being set.
    if (CSoundDevice* sound = Sound(ClientLogic())) {
        sound->EnableEffects(c.bEffect);
        sound->EnableMusic(c.bMusic);
    }
    // Full screen is read separately from the other settings; the starting 0 counts as off if the
    // read leaves it untouched.
    SI32 fullScreen = 0;
    ReadFullScreen(fullScreen);
    // The member is set before the box, so the handler sees no change and shows no message while
    // the window is merely being filled.
    m_config.bFullScreen = fullScreen == 1;
    if (m_config.bFullScreen) m_config.bReserved = true;
    CheckBox(ID_MAXIMIZATION, m_config.bFullScreen);
    if (CControllerObj* organ = GetControl(ID_ORGANSHOW)) organ->Enable(true);
    CheckBox(ID_ORGANSHOW, c.bOrganShow);
}

void CNSoundOnOffDlg::ApplyConfig() {
    // With no file only effects and music are switched on; the other boxes stay as the layout made
    // them.
    if (!m_bConfigFile) {
        g_clClientSettings.bEffectSound = g_clClientSettings.bBackgroundMusic = true;
        if (CCheckBox* box = GetCheckBox(ID_EFFECT)) box->SetChecked(true);
        if (CCheckBox* box = GetCheckBox(ID_BACKGROUND)) box->SetChecked(true);
        return;
    }
    SetControlsFromMembers();
}

// Brings in changes made to the shared settings elsewhere, before the controls are filled from
// m_config. Settings without a shared counterpart here, such as siMyKey, siGameTip, siHelper and
// siPVPMode, keep their values.
void CNSoundOnOffDlg::CopyFromShared() {
    const sClientSettings& s = g_clClientSettings;
    m_config.bEffect = s.bEffectSound;
    m_config.bMusic = s.bBackgroundMusic;
    // The two sides have opposite senses: a shown mini map is stored as not hidden.
    m_config.bMiniMapHidden = !s.bMiniMapShown;
    m_config.bRightMenu = s.bUserMenuShown;
    m_config.bRefuseWhisper = s.bRefuseWhisper;
    m_config.bRefuseTrade = s.bRefuseTrade;
    // Despite its name this member is true when the notice is refused; bFriendNotice,
    // bSummonEvolve and bMiniGame below follow the same sense.
    m_config.bJewelNotice = s.bRefuseLuxuryNotice;
    m_config.bRefuseParty = s.bRefuseParty;
    m_config.bFriendNotice = s.bRefuseFriend;
    m_config.bSummonEvolve = s.bRefuseSummonEvolveNotice;
    m_config.bHeadChat = s.bHeadChatNotice;
    m_config.bMiniGame = s.bRefuseMiniGame;
    m_config.siCaptionKind = s.siSubtitleMode;
    m_config.bChatFixed = s.bFixWindows;
    m_config.bShowCharName = s.bOption19;
    m_config.bAloneDraw = s.bOption20;
    m_config.bChatTabFixed = s.bChatTabFixed;
    m_config.siChatTab = s.siChatTab;
}

void CNSoundOnOffDlg::Toggle() {
    // The order matters: SetControlsFromMembers reads m_config, so the shared values have to be
    // copied in first. Both steps run on closing as well as on opening.
    CopyFromShared();
    SetControlsFromMembers();
    if (CEditBox* box = GetPlayTimeBox()) box->SetText(g_OptionsWindow.strPlayTime.c_str());
    if (m_bShown) {
        Hide();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (cltCharCommon* player = Player(client)) {
        // The play time is asked for at each opening with the character's unique as a two-byte
        // body; 0 is not sent. Until new values come through SetPlayTime, the box shows the text
        // set above.
        if (const SI16 unique = static_cast<SI16>(player->GetCharUnique()); unique != 0)
            SendByPlayer(client, GAMEMSG_REQUEST_PLAYTIME, &unique, sizeof unique);
        const cltPersonInfo* person = player->GetPersonInfo();
        // A missing person record counts as not showing the country.
        const SI16 radio = person && person->clBI.uiShowCountry ? ID_SHOWCOUNTRY_ON : ID_SHOWCOUNTRY_OFF;
        if (auto* button = dynamic_cast<CRadioButton*>(GetControl(radio))) button->Select();
    }
    m_bShown = true;
    CDialogController::Show(true);
}

// The window is only hidden, not deleted, so the controls and m_config live on for the next
// Toggle.
void CNSoundOnOffDlg::Hide() {
    m_bShown = false;
    CDialogController::Show(false);
}

// Draws a volume row of five marks: those up to the step use frames 5 to 9, the rest 0 to 4. Step
// 2 gives frames 5, 6, 7, 3, 4, and a negative step leaves all five unlit.
void CNSoundOnOffDlg::SetMarks(SI16 firstId, SI16 step) {
    for (SI16 i = 0; i < kSteps; ++i)
        if (CControllerObj* mark = GetControl(static_cast<SI16>(firstId + i))) {
            mark->m_siImageFrame = static_cast<SI16>(i <= step ? i + 5 : i);
            mark->Refresh();
        }
}

// The step is stored and drawn even when it is out of range; only the table lookup is guarded, so
// the device then keeps its former gain.
void CNSoundOnOffDlg::SetEffectVolume(SI16 step) {
    m_config.siEffectStep = step;
    g_clClientSettings.siLevel17 = step;
    SetMarks(ID_EFF1, step);
    if (step < 0 || step >= kSteps) return;
    if (CSoundDevice* sound = Sound(ClientLogic())) sound->SetEffectGain(kEffectGain[step]);
}

// Works like SetEffectVolume with the music table: step 4 sets the volume to -500, while step 5
// would be stored but not reach the device.
void CNSoundOnOffDlg::SetMusicVolume(SI16 step) {
    m_config.siMusicStep = step;
    g_clClientSettings.siLevel18 = step;
    SetMarks(ID_BGM1, step);
    if (step < 0 || step >= kSteps) return;
    if (CSoundDevice* sound = Sound(ClientLogic())) sound->SetMusicVolume(kMusicVolume[step]);
}

void CNSoundOnOffDlg::SendOptionsToServer() {
    cltCommonLogic* client = ClientLogic();
    // Outside the game nothing is sent and the music is left alone.
    if (!InGame(client)) return;
    if (CSoundDevice* sound = Sound(client)) sound->EnableMusic(m_config.bMusic);
    if (m_config.bMusic) PlayMapMusic(client);
    if (!Player(client)) return;
    // The four refusals are sent regardless of any change, unlike in OnCheckBox, so the server
    // gets the full state in one go.
    SendByte(client, GAMEMSG_REQUEST_REFUSE_WHISPER, m_config.bRefuseWhisper);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_TRADE, m_config.bRefuseTrade);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_PARTY, m_config.bRefuseParty);
    SendByte(client, GAMEMSG_REQUEST_REFUSE_FRIEND, m_config.bFriendNotice);
}

// The flag is read from the "on" button alone, so an event from either radio button leads to the
// same answer.
void CNSoundOnOffDlg::SendShowCountry() {
    cltCommonLogic* client = ClientLogic();
    const auto* on = dynamic_cast<CCheckBox*>(GetControl(ID_SHOWCOUNTRY_ON));
    const bool flag = on && on->IsChecked();
    // The local record is updated too, because Toggle picks the radio button from it at the next
    // opening.
    if (cltCharCommon* player = Player(client))
        if (cltPersonInfo* person = player->GetPersonInfo()) person->clBI.uiShowCountry = flag ? 1 : 0;
    SendByte(client, GAMEMSG_REQUEST_SHOWCOUNTRY, flag);
}

void CNSoundOnOffDlg::SetPuchikomiCheck(bool checked) {
    if (CCheckBox* box = GetCheckBox(ID_PUCHIKOMI)) box->SetChecked(checked);
}

void CNSoundOnOffDlg::KeepChatTab(SI16 tab) {
    // The tab is saved at once, together with all other settings in m_config.
    m_config.siChatTab = tab;
    WriteConfig();
}

bool CNSoundOnOffDlg::WriteLanguage() const { return WriteNumberFile(kLanguageFile, m_siLanguage); }

bool CNSoundOnOffDlg::WriteFrameRate(SI32 framesPerSecond) const {
    return WriteNumberFile(kFrameRateFile, framesPerSecond);
}

// Splits two second counts into units and shows one or both, depending on the service area. The
// buffers start zeroed, so a text that cannot be formatted shows as empty.
void CNSoundOnOffDlg::SetPlayTime(SI32 total, SI32 counter) {
    char first[256] = {};
    char second[256] = {};
    // Months are counted as 31 days, 2678400 seconds. A total of 2768461 gives 1 month, 1 day, 1
    // hour, 1 minute and 1 second, as 2768461 / 86400 = 32 and 32 % 31 = 1.
    FormatDataText(first, sizeof first, GetTxtFromMgr(2204),
                   {total / 2678400, total / 86400 % 31, total / 3600 % 24, total / 60 % 60, total % 60});
    // Here the days are not wrapped into months: 90061 seconds give 1 day, 1 hour, 1 minute and 1
    // second.
    FormatDataText(second, sizeof second, GetTxtFromMgr(6079),
                   {counter / 86400, counter / 3600 % 24, counter / 60 % 60, counter % 60});
    cltCommonLogic* client = ClientLogic();
    char shown[1024] = {};
    if (client && client->IsWhereServiceArea(ConstServiceArea_Japan)) {
        std::snprintf(shown, sizeof shown, "%s%s", first, second);
    } else if (client &&
               client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe)) {
        // This branch leaves the second count out and puts the server's time, month first, after
        // the total.
        platform::SYSTEMTIME now{};
        DialogHost().GetServerTime(&now);
        char time[64];
        std::snprintf(time, sizeof time, "%02d-%02d-%04d %02d:%02d", now.wMonth, now.wDay, now.wYear, now.wHour,
                      now.wMinute);
        std::snprintf(shown, sizeof shown, "%sPST> %s", first, time);
    } else {
        std::snprintf(shown, sizeof shown, "%s", second);
    }
    if (CEditBox* box = GetPlayTimeBox()) box->SetText(shown);
    // The formatted total is kept in the shared window state in every area, even where the box
    // does not show it.
    g_OptionsWindow.strCaption = first;
}

void CNSoundOnOffDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj* control) {
    const SI16 id = static_cast<SI16>(controlId);
    // Id 0 is tested before the event kind, so whatever event carries it hides the window.
    if (id == 0) {
        Hide();
        return;
    }
    if (event == EVENT_CHECKBOX_CHANGED) {
        if (auto* box = dynamic_cast<CCheckBox*>(control)) OnCheckBox(id, box->IsChecked());
        return;
    }
    if (event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        if (auto* combo = dynamic_cast<CComboBox*>(control)) OnCombo(id, combo->m_siSelected);
        return;
    }
    if (event == EVENT_RADIOBUTTON_CHANGED && (id == ID_SHOWCOUNTRY_ON || id == ID_SHOWCOUNTRY_OFF)) {
        SendShowCountry();
        return;
    }
    if (event == EVENT_IMAGESTATIC_LBUTTONDOWN) {
        // The mark's offset from the first of its row is the step, so a press on the third mark
        // sets step 2.
        if (id >= ID_EFF1 && id < ID_EFF1 + kSteps) SetEffectVolume(static_cast<SI16>(id - ID_EFF1));
        else if (id >= ID_BGM1 && id < ID_BGM1 + kSteps) SetMusicVolume(static_cast<SI16>(id - ID_BGM1));
        else return;
        WriteConfig();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // At either end of the range the handler returns early, so no volume is set and no file
    // written: plus at step 4 does nothing, at step 3 it gives 4.
    SI16 effect = m_config.siEffectStep, music = m_config.siMusicStep;
    switch (id) {
        case ID_SOUNDMINUS: if (effect <= 0) return; SetEffectVolume(--effect); break;
        case ID_SOUNDPLUS: if (effect >= kSteps - 1) return; SetEffectVolume(++effect); break;
        case ID_BGMMINUS: if (music <= 0) return; SetMusicVolume(--music); break;
        case ID_BGMPLUS: if (music >= kSteps - 1) return; SetMusicVolume(++music); break;
        default: return;
    }
    WriteConfig();
}

// Stores a box's new state in m_config and, where there is one, in the shared settings. A case
// that ends in break reaches the WriteConfig at the bottom; one that returns has saved for itself
// or leaves the file alone.
void CNSoundOnOffDlg::OnCheckBox(SI16 id, bool on) {
    cltCommonLogic* client = ClientLogic();
    sClientSettings& s = g_clClientSettings;
    sSoundConfig& c = m_config;
    const bool inGame = InGame(client);
    switch (id) {
        case ID_BACKGROUND: {
            // the controls are set again on every opening: only a change switches the music
            const bool changed = on != c.bMusic;
            c.bMusic = s.bBackgroundMusic = on;
            if (changed && inGame) {
                if (CSoundDevice* sound = Sound(client)) sound->EnableMusic(on);
                if (on) PlayMapMusic(client);
            }
            break;
        }
        case ID_EFFECT:
            c.bEffect = s.bEffectSound = on;
            if (CSoundDevice* sound = Sound(client)) sound->EnableEffects(on);
            break;
        case ID_MINIMAP_REJECT: c.bMiniMapHidden = on; s.bMiniMapShown = !on; break;
        case ID_CHATFIXED: c.bChatFixed = s.bFixWindows = on; break;
        case ID_HEADCHAT: c.bHeadChat = s.bHeadChatNotice = on; break;
        case ID_JEWELITEM: c.bJewelNotice = s.bRefuseLuxuryNotice = on; break;
        case ID_MINIGAME: c.bMiniGame = s.bRefuseMiniGame = on; break;
        case ID_SUMMONEVOLVE: c.bSummonEvolve = s.bRefuseSummonEvolveNotice = on; break;
        case ID_RIGHT_MENU: c.bRightMenu = s.bUserMenuShown = on; break;
        case ID_SHOWCHARNAME: c.bShowCharName = s.bOption19 = on; break;
        case ID_ALONEDRAW: c.bAloneDraw = s.bOption20 = on; break;
        case ID_WHISPER_REJECT:
        case ID_TRADE_REJECT:
        case ID_PARTY_REJECT:
        case ID_FRIENDADD: {
            // The three choices below test the ids in the same order, so member, shared flag and
            // message type belong to the same option; a new option needs a branch in each.
            bool& member = id == ID_WHISPER_REJECT ? c.bRefuseWhisper
                           : id == ID_TRADE_REJECT ? c.bRefuseTrade
                           : id == ID_PARTY_REJECT ? c.bRefuseParty
                                                   : c.bFriendNotice;
            bool& shared = id == ID_WHISPER_REJECT ? s.bRefuseWhisper
                           : id == ID_TRADE_REJECT ? s.bRefuseTrade
                           : id == ID_PARTY_REJECT ? s.bRefuseParty
                                                   : s.bRefuseFriend;
            const UI16 type = id == ID_WHISPER_REJECT ? GAMEMSG_REQUEST_REFUSE_WHISPER
                              : id == ID_TRADE_REJECT ? GAMEMSG_REQUEST_REFUSE_TRADE
                              : id == ID_PARTY_REJECT ? GAMEMSG_REQUEST_REFUSE_PARTY
                                                      : GAMEMSG_REQUEST_REFUSE_FRIEND;
            if (on != member && inGame) SendByte(client, type, on);  // a change only, as for the music
            member = shared = on;
            break;
        }
        case ID_CHATTABFIXED: {
            c.bChatTabFixed = s.bChatTabFixed = on;
            auto* chat = client ? DialogHost().GetDialogFace<cltChatFace>(DLG_CHAT) : nullptr;
            if (!on || !chat) return;  // the file waits for the next write
            // Ticking the box fixes whichever tab the chat window has open at that moment.
            c.siChatTab = s.siChatTab = static_cast<SI16>(chat->GetTab());
            break;
        }
        case ID_MAXIMIZATION:
            // The message appears only on a real change, while the files below are written on
            // every event.
            if (on != c.bFullScreen) {
                c.bFullScreen = s.bFullScreenChoice = on;
                if (client) EntryHost().ShowText(GetTxtFromMgr(5162), GetTxtFromMgr(2392));
            }
            WriteConfig();
            // The other three startup values are passed through as they are, so only the full
            // screen value can differ.
            WriteGameMode(g_clStartupValues.siProgramMode, g_clStartupValues.siScreenMode, on ? 1 : 0,
                          g_clStartupValues.siRunMode);
            WriteFullScreen(on ? 1 : 0);
            return;
        // This option lives on the server: the request is sent, and neither m_config nor the
        // shared settings record it.
        case ID_PUCHIKOMI: {
            const UI8 body = on ? 1 : 0;
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_PUCHIKOMI>(body);
            if (client) client->SendMsg(msg);
            return;
        }
        case ID_MYKEY:
            // Where the switch is off the box is hidden, and an event for it stores nothing.
            if (!client || !client->IsCountrySwitch(kSwitchMyKey)) return;
            c.siMyKey = on ? 1 : 0;
            // Both dialogs must exist before either is touched; the large one is hidden in any
            // case and the small one follows the box.
            if (CDialogBase* large = DialogHost().GetDialog(kMyKeyLarge))
                if (CDialogBase* small = DialogHost().GetDialog(kMyKeySmall)) {
                    large->Show(false);
                    small->Show(on);
                }
            break;
        case ID_GAMETIP: c.siGameTip = on ? 1 : 0; break;
        case ID_HELPER: c.siHelper = on ? 1 : 0; break;
        case ID_PVPMODE: c.siPVPMode = on ? 1 : 0; break;
        case ID_ORGANSHOW: c.bOrganShow = on; break;
        // An id without a case changes nothing, so the write is skipped.
        default: return;
    }
    WriteConfig();
}

void CNSoundOnOffDlg::OnCombo(SI16 id, SI16 selection) {
    cltCommonLogic* client = ClientLogic();
    switch (id) {
        case ID_CAPTIONKIND:
            // A negative selection means no row is chosen and must not be stored as a caption
            // kind.
            if (selection < 0) return;
            m_config.siCaptionKind = g_clClientSettings.siSubtitleMode = selection;
            if (InGame(client)) {
                // the captions queued for the old kind go
                g_PromptMgr.Clear();
                // The body is the two-byte selection itself, sent only in the game.
                SendByPlayer(client, GAMEMSG_REQUEST_SUBTITLE, &selection, sizeof selection);
            }
            WriteConfig();
            return;
        case ID_LANGUAGE:
            // The reverse of the mapping in Create: row 1 is stored as 2, every other row as 1.
            m_siLanguage = selection == 1 ? 2 : 1;
            WriteLanguage();
            // The first selection event passes without a message, which keeps a row set by Create
            // from raising one; later events show it.
            if (!m_bLanguageChanged) m_bLanguageChanged = true;
            else if (client) EntryHost().ShowText(GetTxtFromMgr(6353), GetTxtFromMgr(6352));
            return;
        case ID_FPS:
            // The file holds frames per second, 40 or 20, not the frame delay that Create compares
            // with.
            WriteFrameRate(selection == 1 ? 40 : 20);
            // As with the language, the first event only sets the flag and later ones show the
            // message.
            if (!m_bFrameRateChanged) m_bFrameRateChanged = true;
            else if (client) EntryHost().ShowText(GetTxtFromMgr(2045), GetTxtFromMgr(6442));
            return;
        default:
            return;
    }
}
