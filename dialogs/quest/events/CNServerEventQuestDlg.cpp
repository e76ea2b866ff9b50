/*
 * Runs a panel with two sizes: the full one, with condition, time, progress and a row of tiles,
 * and a small one with a single button. SetQuest brings in a whole quest, while SetProgress and
 * MarkWord change parts of it later. Flags say which tiles are lit, but a lit tile's letter is
 * written only by DrawFront, at the end of the flash. The m_siSaved fields hold the full-size
 * rectangle, so Create or Resize must set them before SetExpanded(true) can restore it. Create has
 * to run first, since it builds the tiles and controls that the other methods fill.
 */
#include "dialogs/quest/events/CNServerEventQuestDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/QuestHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltQuestManager.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr SI16 kTileSize = 44;
constexpr SI32 kCentred = 37;
constexpr size_t kLineSize = 128;  // 127 characters and the end
// Tiles 0 to 9 get texts 8503 to 8512. Tiles 10 to 14 get number 0, which stands for no text.
constexpr SI32 kFirstTileText = 8503, kTilesWithText = 10;
constexpr SI16 kShrunkX = 440, kShrunkY = 48, kShrunkSize = 38;

}  // namespace

CNServerEventQuestDlg::CNServerEventQuestDlg() {
    dungeondialogs::LoadPicture(m_sprEffect, "NInterface/image/SERVER_EVENT_CHAR_FX.spr", "SERVER_EVENT_CHAR_FX.spr");
    for (SI32 i = 0; i < kTiles; ++i) m_siTileText[i] = i < kTilesWithText ? kFirstTileText + i : 0;
}

// The header only declares CStaticText, so the destructor has to be here, where the type is
// complete and the unique_ptrs can delete the tiles.
CNServerEventQuestDlg::~CNServerEventQuestDlg() {
    for (auto& t : m_pTile) t.reset();
    m_clControls.Clear();
}

void CNServerEventQuestDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, "NInterface/Data/NServerEvent/NServerEventQuest.ddf", kIndex,
                                       "dialog_servereventquest", &questdialogs::ForwardEvent<CNServerEventQuestDlg>,
                                       300, 150, 200, 168);
    m_clControls.Build(this, factory,
                       {{"imagestatic", "imagestatic_notice", ID_NOTICE},
                        {"statictext", "statictext_time", ID_TIME},
                        {"statictext", "statictext_eventtype", ID_EVENTTYPE},
                        {"statictext", "statictext_amount", ID_AMOUNT},
                        {"button", "button_min", ID_MIN},
                        {"button", "button_max", ID_MAX}});
    // The format is changed on the finished control, so it needs a Refresh to be drawn that way.
    if (CStaticText* s = Control<CStaticText>(ID_AMOUNT)) {
        s->m_uiTextFormat = 2;
        s->Refresh();
    }
    // The first tile uses frame 0 and the later ones cycle through 1 to 4, giving 0, 1, 2, 3, 4,
    // 1, 2 and so on. Tile i starts at x = 20 + 44 * i, so tile 3 is at 152.
    SI16 frame = 0;
    for (SI32 i = 0; i < kTiles; ++i) {
        m_pTile[i] = std::make_unique<CStaticText>(this);
        m_pTile[i]->Create(static_cast<SI16>(1000 + i), "", "NInterface/image/IMAGE_44x44_00_001.SPR", frame, false, 0,
                           static_cast<SI16>(20 + kTileSize * i), 24, kTileSize, kTileSize, kTileSize, kTileSize);
        m_pTile[i]->m_siFontHeight = 35;
        m_pTile[i]->SetText("", kCentred);
        m_pTile[i]->Show(false);
        frame = static_cast<SI16>(frame % 4 + 1);
    }
    // The layout's rectangle is saved before shrinking, because SetExpanded(false) replaces it
    // with the small one. Without this, expanding before the first Resize would have no full size
    // to return to.
    m_siSavedX = m_siX;
    m_siSavedY = m_siY;
    m_siSavedWidth = m_siWidth;
    m_siSavedHeight = m_siHeight;
    m_bExpanded = true;
    SetExpanded(false);
    Show(false);
}

// Reached through ForwardEvent, the callback given to the layout in Create. Only clicks on the two
// size buttons have an effect.
void CNServerEventQuestDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_MIN) SetExpanded(false);
    else if (controlId == ID_MAX) SetExpanded(true);
}

void CNServerEventQuestDlg::SetQuest(const sServerEventQuestRecord& quest, SI16 tileCount, SI32 reached,
                                     const UI8* flags, UI32 flagBytes) {
    // Checked before anything is stored, so a refused message leaves the old quest whole. A count
    // of 15 passes and 16 does not.
    if (!flags || tileCount < 0 || tileCount > kTiles) return;
    // Must be stored before SetTimeAndAmount, which reads it for the right half of the progress
    // text. Later SetProgress calls reuse it, as they bring only the minutes and the amount
    // reached.
    m_siNeedAmount = quest.siNeedAmount;
    SetConditionText(quest.siKind, quest.siParam1, quest.siParam2);
    SetTimeAndAmount(quest.siMinutes, reached);
    // The geometry depends on the tile count alone, so an equal count needs no new layout. For a
    // count of 0, Resize returns at once and the former rectangle stays.
    if (tileCount != m_siTileCount) {
        m_siTileCount = tileCount;
        Resize();
    }
    // Clearing first makes a short flag block count as unlit for the rest: with 4 bytes, tiles 4
    // to 14 become 0. The copy is capped at the array's 15 bytes, whatever length the message
    // gives.
    std::memset(m_uiTileFlag, 0, sizeof m_uiTileFlag);
    std::memcpy(m_uiTileFlag, flags, std::min<UI32>(flagBytes, sizeof m_uiTileFlag));
    // Unlit tiles lose the letter of an earlier quest. Lit ones are left alone here, as DrawFront
    // writes their letter.
    for (SI32 i = 0; i < kTiles; ++i)
        if (!m_uiTileFlag[i] && m_pTile[i]) m_pTile[i]->SetText("", TEXTFORMAT_KEEP);
    // Comes after Resize, so a shrunk panel opens at the size just worked out for the new tile
    // count.
    if (!m_bExpanded) SetExpanded(true);
    Show(true);
}

// Fills both lines from numbers: with 3 reached and 10 needed, the amount line reads "3 / 10".
// Either line is skipped if its control is missing.
void CNServerEventQuestDlg::SetTimeAndAmount(SI32 minutes, SI32 reached) {
    const std::string time = dungeondialogs::FilledText(8536, {{"minute", std::to_string(minutes)}}, kLineSize);
    if (CStaticText* s = Control<CStaticText>(ID_TIME)) s->SetText(time.c_str(), TEXTFORMAT_KEEP);
    std::string amount = "#nowamount# / #needamount#";
    for (auto [mark, value] : {std::pair{"#nowamount#", reached}, std::pair{"#needamount#", m_siNeedAmount}}) {
        const size_t at = amount.find(mark);
        if (at != std::string::npos) amount.replace(at, std::strlen(mark), std::to_string(value));
    }
    if (amount.size() >= kLineSize) amount.resize(kLineSize - 1);
    if (CStaticText* s = Control<CStaticText>(ID_AMOUNT)) s->SetText(amount.c_str(), TEXTFORMAT_KEEP);
}

// Picks a text by condition type and fills in its marks. What first and second mean depends on the
// type: a level range for 1 and 6, a kind, quest, dungeon, map or level elsewhere, and for type 5
// the item is in second. Returning early keeps the old line, while types 2, 3, 5 and 8 put an
// empty name into the text when the lookup gives none.
void CNServerEventQuestDlg::SetConditionText(SI32 type, SI32 first, SI32 second) {
    cltCommonLogic* c = ClientLogic();
    // Turns an empty name into null as well, so callers have one case to test. It also copes with
    // a missing client or kind set.
    auto kindName = [c](SI32 kind) -> const char* {
        const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
        const char* name = kinds ? kinds->GetName(kind) : nullptr;
        return name && *name ? name : nullptr;
    };
    std::string text;
    auto fill = [&text](SI32 number, std::initializer_list<std::pair<const char*, std::string>> marks) {
        text = dungeondialogs::FilledText(number, marks);
    };
    switch (type) {
        case 1: fill(8490, {{"lowlevel", std::to_string(first)}, {"hilevel", std::to_string(second)}}); break;
        case 2:
        case 3: {
            const char* name = kindName(first);
            fill(8491, {{"monstername", name ? name : ""}});
            break;
        }
        case 4: {
            const char* name = nullptr;
            // Quest number 0 takes a fixed text as its name. Any other number is looked up as the
            // quest's NPC kind, and that kind's name is used.
            if (first == 0) {
                name = GetTxtFromMgr(3086);
            } else {
                cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
                name = quests ? kindName(quests->GetQuestNPCKind(first)) : nullptr;
            }
            if (!name) return;
            fill(8537, {{"questname", name}});
            break;
        }
        case 5: {
            const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
            const char* name = items ? items->GetName(second) : nullptr;
            fill(8538, {{"itemname", name ? name : ""}});
            break;
        }
        case 6: fill(8539, {{"lowlevel", std::to_string(first)}, {"hilevel", std::to_string(second)}}); break;
        case 7: fill(8540, {}); break;
        case 8: {
            const char* dungeon = first == 1 ? GetTxtFromMgr(7825) : first == 2 ? GetTxtFromMgr(7981) : "";
            fill(8495, {{"dungeon", dungeon ? dungeon : ""}});
            break;
        }
        case 9: fill(8492, {}); break;
        case 10: fill(8493, {}); break;
        case 11: fill(8494, {}); break;
        case 12: fill(8496, {}); break;
        case 13: fill(8501, {}); break;
        case 14: fill(8498, {}); break;
        case 15: fill(8523, {}); break;
        case 16: {
            const char* map = c ? QuestHost().GetMapDisplayName(first) : nullptr;
            if (!map) return;
            fill(8556, {{"mapname", map}});
            break;
        }
        case 17: fill(8497, {{"level", std::to_string(first)}}); break;
        default: return;
    }
    if (CStaticText* s = Control<CStaticText>(ID_EVENTTYPE)) s->SetText(text.c_str(), TEXTFORMAT_KEEP);
}

// Only marks the tile and starts the flash. The letter appears when DrawFront reaches the last
// effect frame. The limit is the array size and not the current tile count, so DrawFront does its
// own check against the count.
void CNServerEventQuestDlg::LightTile(SI16 index) {
    if (index < 0 || index >= kTiles) return;
    m_uiTileFlag[index] = 1;
    m_siNewestTile = index;
    m_siAnimation = ANIMATE_NEWEST;
}

const char* CNServerEventQuestDlg::GetTileText(SI32 index) const {
    if (index < 0 || index >= m_siTileCount || index >= kTiles) return nullptr;
    return questdialogs::TextIfAny(m_siTileText[index]);
}

// Derives the full-size geometry from the tile count. Ten tiles give a width of 44 * 10 + 36 =
// 476, a notice of 464, text lines of 440 and the shrink button at x = 456. While the panel is
// shrunk the rectangle is only saved, and SetExpanded(true) applies it later.
void CNServerEventQuestDlg::Resize() {
    const SI16 n = m_siTileCount;
    if (n <= 0) return;
    const SI16 width = static_cast<SI16>(kTileSize * n + 36), height = 168;
    if (CImageStatic* notice = Control<CImageStatic>(ID_NOTICE))
        notice->SetRect(notice->m_siX, notice->m_siY, static_cast<SI16>(kTileSize * n + 24), notice->m_siHeight,
                        static_cast<SI16>(kTileSize * n + 24), notice->m_siSurfaceHeight);
    for (SI16 id : {ID_TIME, ID_EVENTTYPE, ID_AMOUNT})
        if (CStaticText* s = Control<CStaticText>(id))
            s->SetRect(s->m_siX, s->m_siY, static_cast<SI16>(kTileSize * n), s->m_siHeight, static_cast<SI16>(kTileSize * n),
                       s->m_siSurfaceHeight);
    if (CButton* b = Control<CButton>(ID_MIN)) b->SetPos(static_cast<SI16>(width - 20), b->m_siY);
    for (SI32 i = 0; i < kTiles; ++i)
        if (m_pTile[i]) m_pTile[i]->Show(m_bExpanded && i < n);
    cltCommonLogic* c = ClientLogic();
    // Centres the panel 40 pixels right of the screen's middle: on a screen 800 wide, ten tiles
    // give (800 + 80 - 476) / 2 = 202. Without a client, 800 is assumed.
    m_siSavedX = static_cast<SI16>(((c ? c->GetScreenXSize() : 800) + 80 - width) / 2);
    m_siSavedY = 150;
    m_siSavedWidth = width;
    m_siSavedHeight = height;
    if (m_bExpanded) SetRect(m_siSavedX, m_siSavedY, m_siSavedWidth, m_siSavedHeight);
}

// Shows one of the two sets of controls and sets the matching rectangle. Tiles at or beyond the
// tile count stay hidden even when expanded.
void CNServerEventQuestDlg::SetExpanded(bool expanded) {
    m_bExpanded = expanded;
    for (SI16 id : {ID_NOTICE, ID_TIME, ID_EVENTTYPE, ID_AMOUNT, ID_MIN}) m_clControls.Show(id, expanded);
    m_clControls.Show(ID_MAX, !expanded);
    for (SI32 i = 0; i < kTiles; ++i)
        if (m_pTile[i]) m_pTile[i]->Show(expanded && i < m_siTileCount);
    if (expanded) SetRect(m_siSavedX, m_siSavedY, m_siSavedWidth, m_siSavedHeight);
    else SetRect(kShrunkX, kShrunkY, kShrunkSize, kShrunkSize);
}

void CNServerEventQuestDlg::DrawFront(SI16 x, SI16 y) {
    // While the panel is shrunk the flash is held rather than lost: m_siAnimation stays set, so it
    // goes on after expanding.
    if (m_siTileCount <= 0 || !m_bExpanded || m_siAnimation == ANIMATE_NONE) return;
    cltCommonLogic* c = ClientLogic();
    // The effect moves one step on client frames divisible by 5, so going from frame 0 to 19 takes
    // about 95 client frames. The counter is static and shared by all instances of the class.
    if (c && c->uiFrame % 5 == 0) s_siEffectFrame = (s_siEffectFrame + 1) % kEffectFrames;
    const bool last = s_siEffectFrame == kEffectFrames - 1;
    // ANIMATE_ALL starts at the first tile, otherwise drawing starts at the newest one and those
    // before it are passed over.
    const SI32 from = m_siAnimation == ANIMATE_ALL ? 0 : m_siNewestTile;
    for (SI32 i = from; i < m_siTileCount; ++i) {
        if (!m_uiTileFlag[i]) continue;
        // Tile i's corner is at 20 + 44 * i, 24, so the effect begins 13 pixels to its left and 12
        // above it.
        g_Graphics.PutSprScreen(&m_sprEffect, x + m_siX + kTileSize * i + 7, y + m_siY + 12, s_siEffectFrame, false);
        if (last && m_pTile[i]) {
            char text[16] = {};
            platform::CopyText(text, sizeof text, questdialogs::TextIfAny(m_siTileText[i]));
            m_pTile[i]->SetText(text, TEXTFORMAT_KEEP);
        }
    }
    // Ends the run only after the loop, so every tile drawn in this pass has its letter. The
    // counter goes back to 0 for the next flash to start at its first frame.
    if (last) {
        m_siAnimation = ANIMATE_NONE;
        s_siEffectFrame = 0;
    }
}

const char* CNServerEventQuestDlg::Text(SI16 id) const {
    CStaticText* s = m_clControls.Get<CStaticText>(id);
    return s ? s->GetText() : nullptr;
}
