#pragma once
// The server event quest panel (338): the condition, the minutes left and the progress of the event
// quest, and a row of up to fifteen letter tiles that light up as the server reports found letters,
// each with a blended flash. It shrinks to one button.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CStaticText;
struct sServerEventQuestRecord;

class CNServerEventQuestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SERVEREVENTQUEST;
    enum : SI16 { ID_NOTICE = 409, ID_TIME = 410, ID_EVENTTYPE = 411, ID_AMOUNT = 412, ID_MIN = 413, ID_MAX = 414 };
    static constexpr SI32 kTiles = 15;
    static constexpr SI32 kEffectFrames = 20;
    enum : SI16 { ANIMATE_NONE = 0, ANIMATE_ALL = 1, ANIMATE_NEWEST = 2 };

    CNServerEventQuestDlg();
    ~CNServerEventQuestDlg() override;
    // Built shrunk and hidden.
    void Create() override;
    void DrawBack(SI16, SI16) override {}
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // What the server event's handlers hand the window (virtual: the handlers' tests stand a
    // recording double in for it).
    // The quest with its words (the rest of the message's body); a count outside 0..15 or missing
    // flags change nothing.
    virtual void SetQuest(const sServerEventQuestRecord& quest, SI16 tileCount, SI32 reached, const UI8* flags,
                          UI32 flagBytes);
    virtual void SetProgress(SI32 minutes, SI32 reached) { SetTimeAndAmount(minutes, reached); }
    // The word of an index; empty when there is none.
    virtual const char* GetWord(UI16 index) const { return GetTileText(index); }
    virtual void MarkWord(UI16 index) { LightTile(static_cast<SI16>(index)); }

    void SetTimeAndAmount(SI32 minutes, SI32 reached);
    // Types outside 1..17, and names that cannot be found, leave the text as it was.
    void SetConditionText(SI32 type, SI32 first, SI32 second);
    void LightTile(SI16 index);
    // The tile's text; null outside 0..count - 1 and for a tile without one.
    const char* GetTileText(SI32 index) const;
    void SetExpanded(bool expanded);

    bool IsExpanded() const { return m_bExpanded; }
    SI16 GetTileCount() const { return m_siTileCount; }
    SI16 GetAnimation() const { return m_siAnimation; }
    bool IsTileLit(SI32 i) const { return i >= 0 && i < kTiles && m_uiTileFlag[i] != 0; }
    CStaticText* Tile(SI32 i) const { return i >= 0 && i < kTiles ? m_pTile[i].get() : nullptr; }
    const char* Text(SI16 id) const;
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }
    static SI32 EffectFrame() { return s_siEffectFrame; }
    static void ResetEffectFrame() { s_siEffectFrame = 0; }
    const CSprFile& EffectSprite() const { return m_sprEffect; }

private:
    void Resize();

    dungeondialogs::cltControlSet m_clControls;
    std::unique_ptr<CStaticText> m_pTile[kTiles];
    CSprFile m_sprEffect;
    SI16 m_siTileCount = 0;
    SI32 m_siNeedAmount = 0;
    UI8 m_uiTileFlag[kTiles] = {};
    SI32 m_siTileText[kTiles] = {};
    SI16 m_siNewestTile = 0;
    SI16 m_siAnimation = ANIMATE_ALL;
    bool m_bExpanded = true;
    SI16 m_siSavedX = 0, m_siSavedY = 0, m_siSavedWidth = 0, m_siSavedHeight = 0;
    static inline SI32 s_siEffectFrame = 0;
};
