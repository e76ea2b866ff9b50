#pragma once
// The gacha machine: the player spends a key for one prize of the lineup the server sends. A
// monster runs over five boxes, the player clicks one, the roll goes out and the server's draw is
// shown; a gauge shows the server's gacha counter. CNGachaDlg takes four kinds of key and has a
// key-choice screen; CNGacha2Dlg takes one key and starts at once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/cltItem.h"
#include "dialogs/mall/itemmall/MallDialog.h"
#include "platform/TextCanvas.h"

// Key kinds: 1 gold, 2 silver, 3 bronze, 4 key pieces, 5 the second gacha's key.
enum : SI32 {
    GACHAKEY_GOLD = 1,
    GACHAKEY_SILVER = 2,
    GACHAKEY_BRONZE = 3,
    GACHAKEY_PIECE = 4,
    GACHAKEY_GACHA2 = 5,
};
constexpr SI32 kGachaGoldKey = 13604, kGachaSilverKey = 13603, kGachaBronzeKey = 13602, kGachaKeyPiece = 13605,
               kGachaBronzeKey2 = 13622, kGacha2Key = 13630;
constexpr SI32 kGachaLineup = 7;

// The player's count of an item (0 without a character).
SI32 GachaItemCount(SI32 unique);
// The player holds what the key kind needs (pieces: ten); any other kind never holds.
bool GachaHasKey(SI32 kind);
// The three digit frames (hundreds, tens, units) of a count capped at 999, plus the set's offset.
std::array<SI32, 3> GachaDigitFrames(SI32 count, SI32 offset);
// The gauge slices drawn of an image of `frames` frames: counters above 100 fill it.
SI32 GachaGaugeSlices(SI32 frames, SI32 counter);
// The item mall (switch 34 off) or, in the Taiwan edition with switch 34 on, the billing page.
void OpenGachaKeyShop();

// The gauge's slices from the bottom at (x + 249, y + 237) by the counter.
void DrawGachaGauge(const CSprFile& gauge, SI32 x, SI32 y, SI32 counter);
// The machine's music in place of the map's.
void PlayGachaMusic();

// One text of the front drawing: where, in which colour and how.
struct sGachaText {
    std::string text;
    platform::TextRect rect;
    platform::TextColor colour;
    bool title;
    unsigned format;
};
// An outlined text: eight times in the outline colour, shifted by a pixel each way, then in place.
void AddOutlinedText(std::vector<sGachaText>& out, const std::string& text, platform::TextRect rect,
                     platform::TextColor outline, platform::TextColor colour, bool title);
// Draws the texts relative to (x, y) in the machine's face (12 pixels, titles 20 bold).
void DrawGachaTexts(platform::TextCanvas& canvas, const std::vector<sGachaText>& texts, SI32 x, SI32 y);

class CGachaMachine : public CMallDialog {
public:
    static constexpr UI32 kActionInterval = 150;
    static constexpr SI32 kRollTimeoutTicks = 100;
    // The roles of the controls; the two machines give each its own id (0: the machine has none).
    struct sIds {
        SI16 close, start, mall, onemore, top, box1, buykey, explain, keyBack, notice, keyClose;
        SI16 gold, silver, piece, bronze, confirm;
    };

    ~CGachaMachine() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}

    // Answer 6901 (or 6905): the first seven entries and the counter.
    void SetLineup(const cltItem* lineup, UI16 counter);
    // Answer 6903: state 7 for the rare prize, else 6.
    void SetResult(const cltItem& prize, UI16 counter, UI8 rare);
    void SetState(SI16 state);

    SI16 GetState() const { return m_siState; }
    SI32 GetTick() const { return m_siTick; }
    SI32 GetKeyKind() const { return m_siKeyKind; }
    UI16 GetCounter() const { return m_uiCounter; }
    const cltItem& GetLineupEntry(SI32 i) const { return m_clLineup[i]; }
    const cltItem& GetPrize() const { return m_clPrize; }
    bool IsMonsterVisible() const { return m_bMonster; }
    SI32 GetMonsterX() const { return m_siMonsterX; }
    SI32 GetMonsterY() const { return m_siMonsterY; }
    // The key counts shown (gold, silver, bronze, pieces; the second machine only the first).
    SI32 GetKeyCount(SI32 i) const { return m_siKeyCount[i]; }
    const sIds& Ids() const { return m_ids; }
    // The texts the front drawing writes in the current state.
    std::vector<sGachaText> FrontTexts();
    // The digit frames and positions the back drawing puts: (x, y, frame) each.
    std::vector<std::array<SI32, 3>> DigitDraws() const;

protected:
    CGachaMachine(SI16 index, const sMallLayout& layout, const sIds& ids, bool second);

private:
    void ApplyControls();
    void EnterKeyChoice();
    void MonsterStep();
    void RollStep();
    void RefreshKeyCounts();
    void PlayEffect(const char* name) const;
    void DrawItemImage(SI32 unique, SI32 x, SI32 y) const;
    const char* ItemName(SI32 unique) const;

    SI16 m_siIndex;
    const sMallLayout& m_layout;
    sIds m_ids;
    bool m_bSecond;
    SI32 m_siTick = 0;
    CSprFile m_sprDigits, m_sprMonster, m_sprGauge, m_sprGaugeFrame, m_sprPanel, m_sprBoxes;
    UI16 m_uiCounter = 0;
    SI16 m_siState = 0;
    cltItem m_clLineup[kGachaLineup] = {};
    SI32 m_siLineupPos[kGachaLineup][2] = {};
    SI32 m_siMonsterX = 0, m_siMonsterY = 0;
    bool m_bMonster = false;
    cltItem m_clPrize = {};
    SI32 m_siKeyCount[4] = {};
    SI32 m_siKeyKind = 0;
    std::unique_ptr<platform::TextFont> m_pTitleFont;
};

class CNGachaDlg : public CGachaMachine {
public:
    static constexpr SI16 kIndex = DLG_GACHA;
    static const sMallLayout& Layout();
    static const sIds& IdTable();
    CNGachaDlg();
    static bool HasKey(SI32 kind) { return GachaHasKey(kind); }
};

class CNGacha2Dlg : public CGachaMachine {
public:
    static constexpr SI16 kIndex = DLG_GACHA2;
    static const sMallLayout& Layout();
    static const sIds& IdTable();
    CNGacha2Dlg();
};
