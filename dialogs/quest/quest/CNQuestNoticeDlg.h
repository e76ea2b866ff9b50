#pragma once
// The quest notice (349): an NPC's face, a title and a text. On a level-up it recommends the quest
// NPC that suits the player best and offers a warp to its map; the server's event notices show
// through it too.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/cltSystemNPCManager.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CNQuestNoticeDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_QUESTNOTICE;
    enum : SI16 { ID_FACE = 476, ID_FACE_OUTLINE = 477, ID_GOTO = 478, ID_TITLE = 479, ID_EXPLAIN = 480 };
    enum : SI16 { MSGBOX_GOTO = 1 };
    static constexpr SI32 kMaxMapIndex = 399;

    CNQuestNoticeDlg();
    ~CNQuestNoticeDlg() override;

    // Built hidden; nothing more once built.
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The best quest NPC's notice; the dialog deletes itself when there is none.
    void ShowRecommendedQuest();
    // Keeps the record in best when it suits the player and comes before it.
    void ChooseRecommendedQuest(const sSystemNPCInfo& record, sSystemNPCInfo& best) const;
    void ShowNPCNotice(const sSystemNPCInfo& record);
    void SetNoticeText(SI32 kind, const char* title, const char* text);
    void SetNoticeWithPortrait(SI32 kind, const char* title, const char* text);
    void SetMapNotice(SI32 kind, SI32 mapIndex);
    void OnGoto();
    void AskGoto(SI32 titleText, SI32 text);

    SI32 GetDestinationMap() const { return m_siMapIndex; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    // The portrait of the kind; false, and nothing changed, for a kind without one.
    bool SetPortrait(SI32 kind);
    void SetTexts(const char* title, const char* text, bool withGoto);

    dungeondialogs::cltControlSet m_clControls;
    SI32 m_siMapIndex = 0;
    SI32 m_siNameText = 0;
};
