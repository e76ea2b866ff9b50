#pragma once
// The guild notice (301) and the internet-radio panel.
//
// The guild notice, the second class on the rare-item notice layout: a guild of the instant
// dungeon reached a goal (with or without a score). It shows the guild's name and mark, blinks a
// picture, offers a whisper to the character named and deletes itself after about forty seconds.
#include <string>

#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/MusicFace.h"
#include "common/records/RecordBase.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNRareItem2Dlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_RAREITEM2;
    enum : SI16 { ID_TEXT = 1098, ID_GUILD = 1099, ID_PICTURE = 1100, ID_MARK = 1101, ID_WHISPER = 1102, ID_SPARE = 1103,
                  ID_OUTLINE = 1104 };
    static constexpr UI32 kBlinkMs = 200;
    static constexpr SI16 kLifeTicks = 200;  // deleted on the call after these

    CNRareItem2Dlg();
    ~CNRareItem2Dlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);
    // 8059: the own guild's name sets the character's guild privilege to 1, any other to 0.
    void SetGuildNotice(SI32 mark, const char* guildName, const char* charName);
    // 8060: the same with the score; the privilege is left as it is.
    void SetGuildScoreNotice(SI32 mark, const char* guildName, SI32 score, const char* charName);

    SI32 GetMark() const { return m_siMark; }
    const char* GetName() const { return m_szName; }
    SI16 GetTicks() const { return m_siTicks; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void ShowNotice(SI32 mark, const char* guildName, const char* charName, const std::string& text);

    SI32 m_siMark = -1;
    char m_szName[20] = {};
    SI16 m_siBlinkFrame = 0;
    SI16 m_siTicks = 0;
    dungeondialogs::cltControlSet m_clControls;
};

// The internet-radio panel: one button that opens the radio's web window, then hides and shows it.
// No client operation opens it.
class CNMusicDlg : public CDialogBase, public cltMusicFace {
public:
    static constexpr SI16 kDialogId = 288;
    static constexpr SI16 ID_BUTTON = 845;
    enum : SI32 { STATE_NEVER_OPENED = 0, STATE_HIDDEN = 1, STATE_SHOWN = 2 };

    // The radio page's address, a setting (empty: the button opens nothing).
    static std::string& RadioAddress();

    CNMusicDlg();
    ~CNMusicDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RadioStopped() override { m_siState = STATE_NEVER_OPENED; }
    SI32 GetState() const { return m_siState; }

private:
    SI32 m_siState = STATE_NEVER_OPENED;
    dungeondialogs::cltControlSet m_clControls;
};
