/*
 * Lists the game worlds as rows of buttons and hands the picked one to the client. Show copies the
 * client's world list into m_rows in display order, and Hide drops that copy and stops the timer.
 * While it is shown, Action asks for fresh status at intervals and updates the rows in place, so
 * they do not move under the player's mouse. A row event selects or enters through the index kept
 * in the button, and EnterWorld makes the final check before the client takes the world.
 */
#include "dialogs/entry/CNSelectWorldListDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "common/protocol/FrontMsg.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "dialogs/entry/EntryDialogLayout.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NSelectWorldList.ddf";
constexpr const char* kDialogEntry = "dialog_SELECTWORLDLIST";
constexpr UI16 kSpecialWorld = 11;  // always shown last
constexpr SI32 kSwitchClickSounds = 33;
constexpr SI32 kSwitchOrderByLoad = 38;
constexpr UI32 kKnownAreas = 0xFF;  // the eight service areas
constexpr SI32 kExplainSize = 1024;
constexpr SI32 kInfoSize = 1024;
constexpr SI32 kKoreanImageLeft = 211;
constexpr SI32 kKoreanImageRight = 212;
// The Korean edition gives age grade 18 to a world whose name carries this mark (CP949 bytes).
constexpr const char* kAdultMark = "(18\xBC\xBC)";
constexpr SI32 kAdultGrade = 18;
constexpr SI32 kAllAgesGrade = 1;
constexpr UI32 kWhite = 0x00FFFFFF;

// A fixed text field as a C string.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// A load of 0 counts as no load at all, not as the emptiest world, so such worlds sort behind the
// loaded ones.
bool IsLoaded(const sWorldInfo& w) { return w.stStatus.uiLoad > 0; }

}  // namespace

// Works on copies, so the client's list keeps its own order. Without byLoad the result is the list
// order with the special world moved to the end, and loginWorld is ignored.
std::vector<sWorldInfo> OrderWorldRows(const NWorldList& list, bool byLoad, const char* loginWorld) {
    std::vector<sWorldInfo> rows;
    const SI32 count = list.GetCount();
    rows.reserve(static_cast<size_t>(count));
    bool haveSpecial = false;
    sWorldInfo special{};
    // The list is indexed from 1 to count; an entry that cannot be read is left out.
    for (SI32 n = 1; n <= count; ++n) {
        sWorldInfo world;
        if (!list.GetByIndex(n, &world)) continue;
        // The first world numbered 11 is held back and appended after the loop. A second one with
        // that number would stay among the ordinary rows.
        if (world.uiWorldNo == kSpecialWorld && !haveSpecial) {
            special = world;
            haveSpecial = true;
        } else {
            rows.push_back(world);
        }
    }
    if (haveSpecial) rows.push_back(special);
    if (!byLoad) return rows;

    const size_t size = rows.size();
    for (size_t i = 0; i + 1 < size; ++i)
        for (size_t j = i + 1; j < size; ++j) {
            const sWorldInfo& a = rows[i];
            const sWorldInfo& b = rows[j];
            // Sorts by rising load with unloaded worlds behind: loads 300, 0, 120 become 120, 0,
            // 300 in the first pass and 120, 300, 0 in the second. The special world is never
            // pulled forward, so it keeps the last place.
            if (IsLoaded(b) && b.uiWorldNo != kSpecialWorld && (!IsLoaded(a) || a.stStatus.uiLoad > b.stStatus.uiLoad))
                std::swap(rows[i], rows[j]);
        }
    if (loginWorld && loginWorld[0] && size > 1)
        for (size_t i = 0; i + 1 < size; ++i)
            if (Field(rows[i].szName, sizeof rows[i].szName) == loginWorld) {
                // Brings the login world to the front and shifts the rows before it down by one,
                // keeping their order: A B C D with C as login world becomes C A B D. A plain swap
                // would disturb the sorting. The last row is not searched, so a special world
                // there stays put.
                std::rotate(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                            rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                break;
            }
    return rows;
}

// State 0 grades the load, with lower limits for China: a load of 1300 gives frame 2 there and 0
// elsewhere. An unlisted state returns the frame already shown, so the icon does not change.
SI32 WorldIconFrame(const sWorldStatus& status, bool china, SI32 current) {
    switch (status.uiState) {
        case 0: {
            const UI16 load = status.uiLoad;
            if (china) return load >= 1200 ? 2 : load >= 800 ? 1 : 0;
            return load >= 2500 ? 2 : load >= 1500 ? 1 : 0;
        }
        case 1:
        case 3:
            return 0;
        case 2:
            return 3;
        default:
            return current;
    }
}

// The limits are exclusive: a crowd of exactly 5000000 gives 1127, and 500000 still gives 1130.
SI32 WorldInfoTextNumber(SI32 crowd) {
    if (crowd > 5000000) return 1126;
    if (crowd > 2000000) return 1127;
    if (crowd > 1000000) return 1128;
    if (crowd > 500000) return 1129;
    return 1130;
}

CNSelectWorldListDlg::CNSelectWorldListDlg() = default;

CNSelectWorldListDlg::~CNSelectWorldListDlg() {
    // the controls leave the dialog's list before the dialog goes
    for (auto& button : m_pRowButtons) button.reset();
    m_pEnter.reset();
    m_pInfo.reset();
    m_pExplain.reset();
    m_pPicture.reset();
}

void CNSelectWorldListDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNSelectWorldListDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Builds the dialog and its row buttons once and leaves it hidden; Show has to follow before any
// row has content. Known service areas get a different position, row size and button art from the
// others.
void CNSelectWorldListDlg::Create() {
    if (m_bCreated) return;
    const bool known = pclClient && pclClient->IsWhereServiceArea(kKnownAreas);
    const bool fullScreen = g_clClientSettings.bFullScreen;

    CInterfaceFactory factory;
    CreateEntryDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 780, 500);
    if (known) SetRect(fullScreen ? 130 : 98, fullScreen ? 40 : -8, m_siWidth, m_siHeight);
    else SetRect(fullScreen ? 245 : 200, fullScreen ? 185 : 145, m_siWidth, m_siHeight);

    m_pPicture = std::make_unique<CStaticText>(this);
    m_pExplain = std::make_unique<CEditBox>(this);
    m_pInfo = std::make_unique<CEditBox>(this);
    m_pEnter = std::make_unique<CButton>(this);

    for (SI32 i = 0; i < kMaxRows; ++i) {
        auto button = std::make_unique<CIconButton>(this);
        if (known) {
            button->Create(ID_ROW, "", "NInterface/BUTTON/BUTTON_212X23_00_000.SPR", 0, false, 1,
                           static_cast<SI16>(i / 12 * 220 + 126), static_cast<SI16>(i % 12 * 30 + 138), 212, 23, 212,
                           23);
            button->SetIconFile("ninterface/image/IMAGE_82X21_00_000.SPR");
            button->SetIconOffset(0, 1);
            button->SetTextOffset(87, 1);
        } else {
            button->Create(ID_ROW, "", "NInterface/BUTTON/BUTTON_212X33_00_000.SPR", 0, false, 1,
                           static_cast<SI16>(i / 12 * 212 + 53), static_cast<SI16>(i % 12 * 33 + 68), 212, 33, 212,
                           33);
            button->SetIconFile("ninterface/button/BUTTON_63X12_00_000.SPR");
            button->SetIconOffset(135, 11);
            button->SetTextOffset(20, 0);
        }
        button->SetIconFrame(0);
        // All row buttons share ID_ROW, so this value is the only thing that tells OnEvent which
        // row was used.
        button->SetUserValue(i);
        button->Show(false);
        m_pRowButtons[i] = std::move(button);
    }

    factory.CreateController(m_pPicture.get(), ID_PICTURE, "statictext_SEVERIMAGE", 0);
    factory.CreateController(m_pExplain.get(), ID_EXPLAIN, "editbox_WORLD_EXPLAIN", 0);
    factory.CreateController(m_pInfo.get(), ID_INFO, "editbox_SEVERINFO", 0);
    factory.CreateController(m_pEnter.get(), ID_ENTER, "button_enter", 0);
    if (!known) {
        m_pEnter->m_uiTextColor = kWhite;
        m_pEnter->SetText(GetTxtFromMgr(5729), 37);
    }
    Hide();
}

// Takes a fresh copy of the list each time. Without a client the dialog appears, but no rows are
// built.
void CNSelectWorldListDlg::Show() {
    cltClient* client = ClientObject();
    m_bActionTimer = true;
    m_uiActionInterval = 1000;
    CDialogController::Show(true);
    if (!client) return;
    const bool byLoad = client->IsCountrySwitch(kSwitchOrderByLoad);
    m_rows = OrderWorldRows(client->clWorldList, byLoad, byLoad ? client->szLoginWorldName : nullptr);
    m_bRows = true;
    // the kept row may lie past a shorter list
    if (m_siSelectedRow < 0 || m_siSelectedRow >= GetRowCount()) m_siSelectedRow = 0;
    // Only the texts are filled in, without the click sound or the picture that SelectRow brings.
    // An empty title leaves the old texts standing.
    if (const sWorldInfo* row = GetRow(m_siSelectedRow)) ShowRowText(*row, false);
    // Called directly so that captions and icons appear at once instead of after the first timer
    // interval.
    Action();
}

// Pointers from GetRow point into m_rows and end here, so nothing may use one after this call.
void CNSelectWorldListDlg::Hide() {
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_bRows = false;
    m_bActionTimer = false;
    CDialogController::Show(false);
}

const sWorldInfo* CNSelectWorldListDlg::GetRow(SI32 row) const {
    return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

CIconButton* CNSelectWorldListDlg::GetRowButton(SI32 row) const {
    return row >= 0 && row < kMaxRows ? m_pRowButtons[row].get() : nullptr;
}

void CNSelectWorldListDlg::Action() {
    cltClient* client = ClientObject();
    if (!client) return;
    // The request goes out when the counter reaches kRefreshSteps, and the restart at 0 is
    // followed by the increment below. The rows are updated on every step from whatever the
    // client's list holds by then.
    if (m_siStepCounter == kRefreshSteps) {
        m_siStepCounter = 0;
        cltMsg msg(FRONTMSG_REQUEST_WORLDSTATUS, 0);
        client->SendFrontMsg(msg);
    }
    ++m_siStepCounter;

    const SI32 count = client->clWorldList.GetCount();
    for (SI32 n = 1; n <= count; ++n) {
        sWorldInfo world;
        if (!client->clWorldList.GetByIndex(n, &world)) continue;
        // Rows are matched by world key, not position, because the display order differs from the
        // list order. The order set by Show stays even when loads change.
        for (sWorldInfo& row : m_rows)
            if (row.uiWorldKey == world.uiWorldKey) row = world;
    }
    const bool china = client->IsWhereServiceArea(ConstServiceArea_China);
    // The smallest of the three counts keeps the loop inside both the rows and the button array.
    const SI32 shown = std::min({count, GetRowCount(), kMaxRows});
    for (SI32 i = 0; i < shown; ++i) {
        CIconButton* button = m_pRowButtons[i].get();
        if (!button) continue;
        const sWorldInfo& row = m_rows[static_cast<size_t>(i)];
        button->SetIconFrame(WorldIconFrame(row.stStatus, china, button->GetIconFrame()));
        char caption[256];
        std::snprintf(caption, sizeof caption, "[ %s ]", Field(row.szName, sizeof row.szName).c_str());
        button->SetText(caption, 36);
        button->Show(true);
    }
}

// Only the Korean service area gets these two images; one that is not available is simply left
// out.
void CNSelectWorldListDlg::DrawBack(SI16 x, SI16 y) {
    if (!pclClient || !pclClient->IsWhereServiceArea(ConstServiceArea_Korea)) return;
    if (CSprFile* left = pclClient->GetGlobalSpr(kKoreanImageLeft))
        g_Graphics.PutSpr(left, x + m_siX + 115, y + m_siY + 544, 0, false);
    if (CSprFile* right = pclClient->GetGlobalSpr(kKoreanImageRight))
        g_Graphics.PutSpr(right, x + m_siX + 581, y + m_siY + 544, 0, false);
}

// The crowd selects the text, while the title and the two values fill its placeholders. A null
// title is passed as empty text.
void CNSelectWorldListDlg::SetServerInfo(const char* title, SI32 crowd, SI32 valueA, SI32 valueB) {
    if (!m_pInfo) return;
    char text[kInfoSize] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(WorldInfoTextNumber(crowd)),
                   {title ? title : "", static_cast<SI64>(valueA), static_cast<SI64>(valueB)});
    m_pInfo->SetText(text);
}

void CNSelectWorldListDlg::ShowRowText(const sWorldInfo& row, bool clearWhenEmpty) {
    const std::string title = Field(row.szTitle, sizeof row.szTitle);
    // The title decides for both boxes: without one, the texts are either kept, as Show wants, or
    // cleared, as SelectRow wants, so that another world's description does not remain.
    if (title.empty()) {
        if (!clearWhenEmpty) return;
        if (m_pExplain) {
            m_pExplain->Clear();
            m_pExplain->Refresh();
        }
        if (m_pInfo) {
            m_pInfo->Clear();
            m_pInfo->Refresh();
        }
        return;
    }
    if (m_pExplain) {
        // Cuts the description to 1023 bytes, leaving room for the ending zero in kExplainSize.
        const std::string explain = Field(row.szExplain, sizeof row.szExplain).substr(0, kExplainSize - 1);
        m_pExplain->SetText(explain.c_str());
    }
    SetServerInfo(title.c_str(), row.siCrowd, row.siInfoA, row.siInfoB);
}

void CNSelectWorldListDlg::SelectRow(SI32 row) {
    cltClient* client = ClientObject();
    if (client && client->IsCountrySwitch(kSwitchClickSounds))
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_CLICK_BUTTON"), 0, 0);
    const sWorldInfo* world = GetRow(row);
    if (!world) return;
    // Picture numbers start at 1 and frames at 0, so picture 3 shows frame 2. Number 0 means no
    // picture of its own and leaves the last one in place.
    if (world->stStatus.uiPicture > 0 && m_pPicture) {
        m_pPicture->m_siImageFrame = static_cast<SI16>(world->stStatus.uiPicture - 1);
        m_pPicture->Refresh();
    }
    ShowRowText(*world, true);
    if (client && client->IsWhereServiceArea(ConstServiceArea_Korea)) {
        const std::string name = Field(world->szName, sizeof world->szName);
        // In Korea siHourCounter receives the age grade, 18 or 1, and must be set before the
        // play-time notice is started.
        client->siHourCounter = name.find(kAdultMark) != std::string::npos ? kAdultGrade : kAllAgesGrade;
        client->StartPlayTimeNotice(0);
    }
}

void CNSelectWorldListDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj* control) {
    cltClient* client = ClientObject();
    if (controlId == ID_ROW) {
        auto* button = dynamic_cast<CIconButton*>(control);
        if (!button) return;
        // The row is remembered for either event, so the enter button later uses the last row
        // touched. Event 0 selects it and event 1 enters it.
        m_siSelectedRow = button->GetUserValue();
        if (event == 0) SelectRow(m_siSelectedRow);
        else if (event == 1 && m_siSelectedRow >= 0) EnterWorld(m_siSelectedRow);
        return;
    }
    if (controlId == ID_ENTER && event == 0) {
        if (client && client->IsCountrySwitch(kSwitchClickSounds))
            client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_GAME_START"), 0, 0);
        if (m_siSelectedRow >= 0 && m_siSelectedRow < kMaxRows) EnterWorld(m_siSelectedRow);
    }
}

void CNSelectWorldListDlg::EnterWorld(SI32 row) {
    cltClient* client = ClientObject();
    const sWorldInfo* world = GetRow(row);  // a row past the list enters nothing
    if (!client || !world) return;
    // A world in any state but 0 is refused silently unless the client's bWorldListFlag is set.
    if (world->stStatus.uiState != 0 && !client->bWorldListFlag) return;
    // The world points into m_rows, which Hide empties, so it must be handed to the client before
    // the dialog is hidden.
    client->SetChosenWorld(*world);
    client->UpdateVersionText();
    Hide();
}
