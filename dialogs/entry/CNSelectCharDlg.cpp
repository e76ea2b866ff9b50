/*
 * Shows three character slots and turns clicks into requests to the game server: enter the game,
 * delete a character, reserve a deletion or cancel one. The slot records and the chosen slot are
 * held behind EntryHost; Refresh writes the chosen slot there and rebuilds the controls and
 * pictures from the records. Create must run first, since it makes the controls and loads the
 * sprites that the pictures point to. OnEvent acts at once or pushes a message box, whose answer
 * returns through RetMsgBox with the same message number. DrawFront paints the names and pictures,
 * and Action keeps the link alive.
 */
#include "dialogs/entry/CNSelectCharDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/SentBodies.h"
#include "common/records/CharSlotInfo.h"
#include "dialogs/entry/CNDeleteCharDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/FontCache.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "dialogs/entry/EntryDialogLayout.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NSelectChar.ddf";
constexpr const char* kLayoutWide = "NInterface/Data/DLG_NSelectChar_1024x600.ddf";
constexpr const char* kDialogEntry = "dialog_NSelectChar";
// Holds one decimal number, the slot last used to enter the game: StartGame writes it and Create
// reads it back.
constexpr const char* kSelectFile = "Config/SelectChar.dat";
constexpr const char* kCharImage = "Interface/CharSelect/CharImg.SPR";
constexpr const char* kCharBack = "Interface/CharSelect/CharBack.SPR";
constexpr SI32 kWideScreenMode = 4;
constexpr SI32 kSwitchSounds = 33;
constexpr SI32 kSwitchDeleteReserve = 69;
constexpr UI32 kKnownAreas = 0xFF;
constexpr UI32 kAnimationStepMs = 100;
constexpr SI32 kDeleteDays = 3;
constexpr SI32 kOwnCharacterId = 1;
constexpr UI32 kRed = InterfaceRGB(255, 0, 0);

// A record waits for deletion once its deletion time has a year. A zeroed time has year 0, so it
// counts as not reserved.
bool IsPending(const sCharSlotInfo& r) { return r.stDelTime.wYear > 0; }

// A null file becomes an empty file name, which is how Refresh takes the picture off a slot
// button. Only the name and the frame change here; for the slot buttons Refresh redraws the
// control afterwards.
void SetImage(CControllerObj* control, const char* file, SI32 frame) {
    if (!control) return;
    SetControlFileName(control, file ? file : "");
    control->m_siImageFrame = static_cast<SI16>(frame);
}

// The large pictures of kinds 5 to 8; the first two differ between the editions.
const char* LargePictureFile(SI32 picture, bool japaneseSet) {
    // Create passes 0 to 3, and 3 takes the default branch. The order must match
    // CharSlotLargePicture, where kind 5 is picture 0.
    switch (picture) {
        case 0:
            return japaneseSet ? "Interface/CharSelect/LoginChar1J.SPR" : "Interface/CharSelect/LoginChar1E.SPR";
        case 1:
            return japaneseSet ? "Interface/CharSelect/LoginChar2J.SPR" : "Interface/CharSelect/LoginChar2E.SPR";
        case 2:
            return "Interface/CharSelect/LoginChar3.SPR";
        default:
            return "Interface/CharSelect/LoginChar4.SPR";
    }
}

}  // namespace

// A kind owns eight consecutive frames: kind 5 starts at 0, kind 6 at 8 and kind 8 at 24. Refresh
// adds 4 for the chosen slot, which stays within the same eight.
SI32 CharSlotFirstFrame(SI32 kind) { return kind >= 5 && kind <= 8 ? (kind - 5) * 8 : 0; }

SI32 CharSlotLargePicture(SI32 kind) { return kind >= 5 && kind <= 8 ? kind - 5 : -1; }

SI32 CharSlotLargeFrameCount(SI32 kind) {
    // Indexed by large picture, so the order must follow LargePictureFile. Kind 6 is picture 1 and
    // has 57 frames; a kind outside 5 to 8 has picture -1 and never reaches the array.
    static constexpr SI32 kCounts[] = {40, 57, 40, 49};
    const SI32 picture = CharSlotLargePicture(kind);
    return picture >= 0 ? kCounts[picture] : 0;
}

// ---- sCharSlotPicture ----

void sCharSlotPicture::Animate() {
    // Steps one frame and wraps: with 40 frames, frame 39 is followed by 0. The test for a
    // positive count also keeps the remainder from dividing by zero when the slot has no
    // character.
    siFrame = pChar && siFrameCount > 0 ? (siFrame + 1) % siFrameCount : 0;
    // The effect takes its length from its own sprite, so it loops independently of the
    // character's frames.
    if (pEffect && pEffect->GetFrameNum() > 0) siEffectFrame = (siEffectFrame + 1) % pEffect->GetFrameNum();
}

// Paints from back to front: background, character, glow, and last the dimming layer, which has to
// cover the character to darken it. A missing sprite skips the layers that need it, so an empty
// slot shows just its background.
void sCharSlotPicture::Draw() const {
    if (pBack) g_Graphics.PutSpr(pBack, siX, siY, 0, false);
    if (pChar && pEffect)
        g_Graphics.PutSprAlpha(pChar, siX + (pEffect->GetXSize() - pChar->GetXSize()) / 2 + 4,
                               siY + (pEffect->GetYSize() - pChar->GetYSize()) / 2 + 28, siAlpha, siFrame, false);
    // Centres the character on the background by half the difference in size: a back 200 wide and
    // a character 120 wide give an offset of 40. A character larger than the back gets a negative
    // offset and overhangs evenly.
    if (pChar && pBack)
        g_Graphics.PutSprAlpha(pChar, siX + (pBack->GetXSize() - pChar->GetXSize()) / 2,
                               siY + (pBack->GetYSize() - pChar->GetYSize()) / 2, siAlpha, siFrame, false);
    if (bGlow && pEffect) g_Graphics.PutSprScreen(pEffect, siX, siY, siEffectFrame, false);
    // Dimming draws the background a second time over the character, with alpha 8 where the
    // character uses siAlpha, 16 by default.
    if (bDim && pBack) g_Graphics.PutSprAlpha(pBack, siX, siY, 8, 0, false);
}

// ---- CNSelectCharDlg ----

CNSelectCharDlg::CNSelectCharDlg() = default;

CNSelectCharDlg::~CNSelectCharDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pReturn.reset();
    m_pCancelDelete.reset();
    m_pDelete.reset();
    m_pMake.reset();
    m_pSelect.reset();
    for (SI32 i = 0; i < kSlots; ++i) {
        m_pDate[i].reset();
        m_pDateBack[i].reset();
        m_pCancelDel[i].reset();
        m_pWaitDel[i].reset();
        m_pCharImage[i].reset();
        m_pSlot[i].reset();
    }
    // The pictures hold plain pointers into these sprites and own nothing, so no picture may be
    // drawn once they are freed.
    for (CSprFile& spr : m_sprLarge) g_Graphics.FreeSpr(&spr);
    g_Graphics.FreeSpr(&m_sprBack);
}

// Registered as a static function in Create. The cast finds the dialog object again, and an event
// for a null or different dialog is dropped.
void CNSelectCharDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNSelectCharDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Builds the dialog once. The order matters: the position is set before the picture coordinates
// are derived from it, and the controls and sprites exist before the closing Refresh fills them.
void CNSelectCharDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    const bool fullScreen = g_clClientSettings.bFullScreen;
    // The wide layout needs both a client and screen mode 4; without a client the normal layout is
    // taken and the screen mode is not asked for.
    const bool wide = client && DialogHost().GetScreenMode() == kWideScreenMode;
    const char* layout = wide ? kLayoutWide : kLayout;

    CInterfaceFactory factory;
    CreateEntryDialog(this, factory, layout, kDialogEntry, kIndex, &Callback, 800, 600);
    SetRect(fullScreen ? 130 : 98, fullScreen ? 40 : -8, m_siWidth, m_siHeight);

    char name[64];
    for (SI32 i = 0; i < kSlots; ++i) {
        const SI16 n = static_cast<SI16>(i);
        m_pSlot[i] = std::make_unique<CButton>(this);
        m_pCharImage[i] = std::make_unique<CImageStatic>(this);
        m_pWaitDel[i] = std::make_unique<CEditBox>(this);
        m_pCancelDel[i] = std::make_unique<CButton>(this);
        m_pDateBack[i] = std::make_unique<CImageStatic>(this);
        m_pDate[i] = std::make_unique<CEditBox>(this);
        // Names in the layout count from 1 while control ids count from 0: i = 0 pairs
        // button_CharSlot1 with id 1152, and i = 2 pairs button_CharSlot3 with 1154. OnEvent
        // depends on the ids being consecutive to get the slot back.
        std::snprintf(name, sizeof name, "button_CharSlot%d", i + 1);
        factory.CreateController(m_pSlot[i].get(), static_cast<SI16>(ID_SLOT + n), name, 0);
        std::snprintf(name, sizeof name, "imagestatic_Char%d", i + 1);
        factory.CreateController(m_pCharImage[i].get(), static_cast<SI16>(ID_CHAR_IMAGE + n), name, 0);
        std::snprintf(name, sizeof name, "editbox_waitdel%d", i + 1);
        factory.CreateController(m_pWaitDel[i].get(), static_cast<SI16>(ID_WAIT_DEL + n), name, 0);
        std::snprintf(name, sizeof name, "button_CancelDel%d", i + 1);
        factory.CreateController(m_pCancelDel[i].get(), static_cast<SI16>(ID_CANCEL_DEL + n), name, 0);
        std::snprintf(name, sizeof name, "imagestatic_deldateBack%d", i + 1);
        factory.CreateController(m_pDateBack[i].get(), static_cast<SI16>(ID_DATE_BACK + n), name, 0);
        std::snprintf(name, sizeof name, "editbox_Deldate%d", i + 1);
        factory.CreateController(m_pDate[i].get(), static_cast<SI16>(ID_DATE + n), name, 0);
        m_pDate[i]->m_uiTextColor = kRed;
        // The five deletion controls start hidden; Refresh shows them for a slot whose character
        // is waiting for deletion.
        m_pCharImage[i]->Show(false);
        m_pWaitDel[i]->Show(false);
        m_pDate[i]->Show(false);
        m_pDateBack[i]->Show(false);
        m_pCancelDel[i]->Show(false);
    }
    m_pSelect = std::make_unique<CButton>(this);
    m_pMake = std::make_unique<CButton>(this);
    m_pDelete = std::make_unique<CButton>(this);
    m_pCancelDelete = std::make_unique<CButton>(this);
    m_pReturn = std::make_unique<CButton>(this);
    factory.CreateController(m_pSelect.get(), ID_SELECT, "button_Select", 0);
    factory.CreateController(m_pMake.get(), ID_MAKE, "button_Make", 0);
    factory.CreateController(m_pDelete.get(), ID_DELETE, "button_Delete", 0);
    factory.CreateController(m_pCancelDelete.get(), ID_CANCEL_DELETE, "button_CancelDelete", 0);
    factory.CreateController(m_pReturn.get(), ID_RETURN, "button_Return", 0);
    m_pCancelDelete->Show(false);
    m_pReturn->Show(false);

    // the last played slot; anything else chooses the first
    SI32 chosen = 0;
    if (FILE* f = std::fopen(kSelectFile, "rt")) {
        int value = 0;
        // A missing file, text that is no number, or a value such as 3 or -1 leaves slot 0 chosen,
        // so a damaged file cannot select a slot that does not exist.
        if (std::fscanf(f, "%d", &value) == 1 && value >= 0 && value < kSlots) chosen = value;
        std::fclose(f);
    }
    if (client) EntryHost().SetSelectedCharSlot(chosen);

    // One picture set serves China, Japan, Taiwan and QZTChina, so the flag covers more than
    // Japan. Without a client object the other set is loaded.
    const bool japaneseSet = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Japan |
                                                                        ConstServiceArea_Taiwan |
                                                                        ConstServiceArea_QZTChina);
    for (SI32 k = 0; k < 4; ++k) g_Graphics.LoadSpr(LargePictureFile(k, japaneseSet), &m_sprLarge[k]);
    g_Graphics.LoadSpr(kCharBack, &m_sprBack);
    const SI32 originX = pclClient ? pclClient->GetMapOriginX() : 0;
    const SI32 originY = pclClient ? pclClient->GetMapOriginY() : 0;
    for (SI32 i = 0; i < kSlots; ++i) {
        // Pictures use screen coordinates, so the map origin and the dialog's x are added here
        // once. With origin 0 and m_siX 98 the three lie at x 316, 548 and 780. The step of 232 is
        // the same as for the names in DrawFront, so the two must change together.
        m_pictures[i].siX = originX + m_siX + 218 + 232 * i;
        m_pictures[i].siY = originY + 428;
    }
    Refresh(chosen);
    // The interval is in milliseconds, and together with the timer flag it drives Action.
    m_uiActionInterval = 1000;
    m_bActionTimer = true;
}

// Rebuilds all three slots from the records, then marks the chosen one. It can be called
// repeatedly, because the loop sets a filled or empty slot's button frame afresh before the
// highlight is added.
void CNSelectCharDlg::Refresh(SI32 slot) {
    cltCommonLogic* client = ClientLogic();
    // Without a client there are no records to read, and before Create there are no controls to
    // fill.
    if (!client || !m_pSlot[0]) return;
    for (SI32 i = 0; i < kSlots; ++i) {
        const sCharSlotInfo& r = *EntryHost().GetCharSlotInfo(i);
        const bool pending = IsPending(r);
        const SI32 kind = r.clBI.GetKind();
        CControllerObj* dated[] = {m_pCharImage[i].get(), m_pWaitDel[i].get(), m_pDate[i].get(),
                                   m_pDateBack[i].get(), m_pCancelDel[i].get()};
        // The small picture, the waiting text, the date, its background and the cancel button
        // appear and vanish together, following the reserved state alone.
        for (CControllerObj* control : dated) control->Show(pending);
        if (pending) {
            m_pWaitDel[i]->SetText(GetTxtFromMgr(7615));
            SYSTEMTIME due = {};
            // The record holds the time from which the deletion counts, and the player is shown
            // that time plus 3 days: reserved on the 10th at 14:30, it reads the 13th at 14:30.
            AddDaysToTime(&r.stDelTime, kDeleteDays, &due);
            char text[256] = {};
            FormatDataText(text, sizeof text, GetTxtFromMgr(7616),
                           {static_cast<SI32>(due.wYear), static_cast<SI32>(due.wMonth), static_cast<SI32>(due.wDay),
                            static_cast<SI32>(due.wHour), static_cast<SI32>(due.wMinute)});
            m_pDate[i]->SetText(text, kRed);
        }
        sCharSlotPicture& picture = m_pictures[i];
        if (kind > 0) {
            // With a deletion reserved, the slot button loses its picture and the separate image
            // control shows the same first frame instead. DrawFront leaves out the large picture
            // for such a slot.
            if (pending) {
                SetImage(m_pSlot[i].get(), nullptr, 0);
                SetImage(m_pCharImage[i].get(), kCharImage, CharSlotFirstFrame(kind));
            } else {
                SetImage(m_pSlot[i].get(), kCharImage, CharSlotFirstFrame(kind));
                picture.pBack = &m_sprBack;
                // A filled slot starts dimmed, and the test further down clears it again for the
                // chosen one. With slot 1 chosen, characters in slots 0 and 2 stay dark.
                picture.bDim = true;
            }
            const SI32 large = CharSlotLargePicture(kind);
            picture.pChar = large >= 0 ? &m_sprLarge[large] : nullptr;
            picture.siFrameCount = CharSlotLargeFrameCount(kind);
            // The animation restarts at each refresh. Only the chosen slot advances in DrawFront,
            // so the others rest on frame 0.
            picture.siFrame = 0;
            picture.siEffectFrame = 0;
            if (i == slot && !pending) picture.bDim = false;
        } else if (!pending) {
            // An empty slot keeps the background but drops the character and its frame count,
            // otherwise a deleted character's picture would remain.
            SetImage(m_pSlot[i].get(), nullptr, 0);
            picture.pBack = &m_sprBack;
            picture.pChar = nullptr;
            picture.siFrameCount = 0;
        }
        m_pSlot[i]->Refresh();
    }
    // The highlight has to follow the loop, which resets the frames. For kind 7 the loop sets
    // frame 16 and this makes it 20. With -1, as after a reservation, no button is raised and the
    // stored choice is left alone.
    if (slot >= 0 && slot < kSlots) {
        EntryHost().SetSelectedCharSlot(slot);
        m_pSlot[slot]->m_siImageFrame = static_cast<SI16>(m_pSlot[slot]->m_siImageFrame + 4);
        m_pSlot[slot]->Refresh();
    }
}

// Undoes the hiding done for the make dialog. RetMsgBox also calls it after clearing the choice to
// -1, so the slots are then redrawn with none highlighted.
void CNSelectCharDlg::Open() {
    m_bActionTimer = true;
    Show(true);
    if (ClientLogic()) Refresh(EntryHost().GetSelectedCharSlot());
}

// Returns null without a client or when the chosen slot is outside 0 to 2, which is the state
// after a reservation until a slot is clicked. The record stays the client's.
const sCharSlotInfo* CNSelectCharDlg::ChosenRecord() const {
    cltCommonLogic* client = ClientLogic();
    if (!client) return nullptr;
    const SI32 slot = EntryHost().GetSelectedCharSlot();
    return slot >= 0 && slot < kSlots ? EntryHost().GetCharSlotInfo(slot) : nullptr;
}

void CNSelectCharDlg::StartGame() {
    cltCommonLogic* client = ClientLogic();
    const sCharSlotInfo* record = ChosenRecord();
    if (!client || !record) return;
    const SI32 slot = EntryHost().GetSelectedCharSlot();
    // An empty slot only brings up a notice. RetMsgBox has no branch for MSG_EMPTY_SLOT, so its
    // answer changes nothing.
    if (record->IsEmpty()) {
        sMsgBox box{};
        box.Set(this, GetTxtFromMgr(836), GetTxtFromMgr(1113), 0, MSG_EMPTY_SLOT);
        DialogHost().PushMsgBox(&box, nullptr, 0);
        return;
    }
    // A character waiting for deletion cannot enter the game; the request is dropped without a
    // message.
    if (IsPending(*record)) return;
    // the game is entered all the same when the file cannot be written
    if (FILE* f = std::fopen(kSelectFile, "wt")) {
        std::fprintf(f, "%d", slot);
        std::fclose(f);
    }
    const SI32 body = slot;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_SELECTCHAR>(body);
    client->SendMsg(msg);
    // Deleting the dialog comes last, after the slot is stored and the request is sent, and no
    // member is touched afterwards.
    DeleteDialog();
}

bool CNSelectCharDlg::TakeHandOff() {
    const bool set = m_siHandOff != 0;
    m_siHandOff = 0;
    return set;
}

void CNSelectCharDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    // The test comes before the count: calls 1 to 20 raise the counter from 0 to 20, call 21 sends
    // and leaves it at 1, so the next message goes out on call 41. The counter restarts even
    // without a client.
    if (m_siTicks >= kKeepAliveTicks) {
        m_siTicks = 0;
        if (client) {
            cltMsg msg(kMsgKeepAlive, 0);
            client->SendMsg(msg);
        }
    }
    ++m_siTicks;
}

void CNSelectCharDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* client = ClientLogic();
    if (!IsShown() || !client) return;
    const SI32 chosen = EntryHost().GetSelectedCharSlot();
    // The text canvas lives only inside this block, so it is gone before the sprites below are
    // drawn. Without a back buffer the names are skipped, but the animation and the pictures still
    // run.
    if (CSurface16* back = g_GraphicsDevice.GetBackBuffer()) {
        platform::TextCanvas canvas(TextSurfaceOf(*back));
        canvas.SelectFont(g_FontCache.GetFont(15, platform::kTextFaceGulim));
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        for (SI32 i = 0; i < kSlots; ++i) {
            const sCharSlotInfo& r = *EntryHost().GetCharSlotInfo(i);
            char text[128] = {};
            if (r.IsEmpty()) {
                platform::CopyText(text, sizeof text, GetTxtFromMgr(6987));
            } else {
                char name[20] = {};
                // At most 19 bytes are copied into the zeroed 20, so the name ends in a zero even
                // if the record's field is full.
                std::memcpy(name, r.clBI.clPerson.szName, sizeof name - 1);
                const SI32 level = r.clIP.GetLevel();
                // Level 0 or less shows the name alone; otherwise the level goes on a second line.
                if (level > 0) std::snprintf(text, sizeof text, "%s\n(Lv.%d)", name, static_cast<int>(level));
                else std::snprintf(text, sizeof text, "%s", name);
            }
            const int left = x + m_siX + 121 + 232 * i, top = y + m_siY + 106;
            const platform::TextRect rect{left, top, left + 220, top + 50};
            // The chosen slot and the one under the mouse get the same outlined text; the rest are
            // drawn once in a plain colour.
            const bool lit = i == chosen || m_pMouseOverController == m_pSlot[i].get();
            if (!lit) {
                canvas.SetTextColor(platform::TextRGB(122, 114, 174));
                platform::TextRect r0 = rect;
                canvas.DrawText(text, -1, &r0, 5);
                continue;
            }
            static constexpr int kOutline[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            canvas.SetTextColor(platform::TextRGB(178, 50, 116));
            // The outline is the text drawn eight times, shifted one pixel in each direction. The
            // white text must follow, or the outline would cover it.
            for (const auto& d : kOutline) {
                platform::TextRect moved{rect.left + d[0], rect.top + d[1], rect.right + d[0], rect.bottom + d[1]};
                canvas.DrawText(text, -1, &moved, 0x15);
            }
            canvas.SetTextColor(platform::TextRGB(255, 255, 255));
            platform::TextRect r1 = rect;
            canvas.DrawText(text, -1, &r1, 5);
        }
    }
    // One frame is added when more than 100 ms have passed, however long the gap was, so a slow
    // redraw slows the animation instead of skipping frames.
    if (client->CurrentClock - m_uiLastAnimation > kAnimationStepMs) {
        if (chosen >= 0 && chosen < kSlots) m_pictures[chosen].Animate();
        m_uiLastAnimation = client->CurrentClock;
    }
    for (SI32 i = 0; i < kSlots; ++i)
        if (!IsPending(*EntryHost().GetCharSlotInfo(i))) m_pictures[i].Draw();
}

void CNSelectCharDlg::PlaySound(const char* name) const {
    if (pclClient && pclClient->IsCountrySwitch(kSwitchSounds))
        pclClient->PlaySoundEffect(pclClient->GetUniqueFromHash(name), 0, 0);
}

// Compares person ids, not names. When character 1 does not exist yet, the answer is false and the
// record is treated as somebody else's.
bool CNSelectCharDlg::IsOwnCharacter(const sCharSlotInfo& record) const {
    cltCharManager* chars = MainManager<cltCharManager>();
    const cltCharCommon* own = chars ? chars->GetChar(kOwnCharacterId) : nullptr;
    return own && own->GetPersonID() == record.clBI.clPerson.siPersonID;
}

// Serves both directions: mode 1 with an empty code reserves the deletion, mode 0 with a single
// blank cancels it. The slot is narrowed to one byte, so callers must pass a real index and not
// -1.
void CNSelectCharDlg::SendReserve(SI32 slot, const char* code, SI16 mode) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sDeleteCharReserveRequest body{};
    body.uiSlot = static_cast<UI8>(slot);
    platform::CopyText(body.szCode, sizeof body.szCode, code);
    body.siMode = mode;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_DELETECHAR_RESERVE>(body);
    client->SendMsg(msg);
}

void CNSelectCharDlg::SendDelete(SI32 slot) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sDeleteCharRequest body{};
    body.uiSlot = static_cast<UI8>(slot);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_DELETECHAR>(body);
    client->SendMsg(msg);
}

// Slot and cancel buttons are recognised by id range, where the id minus the base gives the slot:
// 1154 - 1152 is 2. The remaining buttons react to a single click only.
void CNSelectCharDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    if (controlId >= ID_SLOT && controlId < ID_SLOT + kSlots) {
        const SI32 i = controlId - ID_SLOT;
        if (event == EVENT_BUTTON_CLICKED) {
            static constexpr const char* kSounds[] = {"SOUND_EFFECT_SELECT_HERO", "SOUND_EFFECT_SELECT_HEROINE",
                                                      "SOUND_EFFECT_SELECT_HERO2", "SOUND_EFFECT_SELECT_HEROINE2"};
            // The sounds follow the large pictures, so kind 5 plays the first. An empty slot has
            // picture -1 and stays silent, but is still chosen by the Refresh that follows.
            const SI32 picture = CharSlotLargePicture(EntryHost().GetCharSlotInfo(i)->clBI.GetKind());
            if (picture >= 0) PlaySound(kSounds[picture]);
            Refresh(i);
        } else if (event == EVENT_BUTTON_DBCLICKED) {
            // StartGame takes the client's chosen slot, not the index worked out here.
            StartGame();
        }
        return;
    }
    if (controlId >= ID_CANCEL_DEL && controlId < ID_CANCEL_DEL + kSlots) {
        if (event != EVENT_BUTTON_CLICKED) return;
        const SI32 slot = controlId - ID_CANCEL_DEL;
        sMsgBox box{};
        box.Set(this, GetTxtFromMgr(7692), GetTxtFromMgr(7693), 1, MSG_CANCEL_DELETE);
        // The slot travels with the box, because a cancel button can belong to a slot other than
        // the chosen one.
        DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&slot), sizeof slot);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_SELECT:
            PlaySound("SOUND_EFFECT_GAME_START");
            StartGame();
            break;
        case ID_MAKE: {
            PlaySound("SOUND_EFFECT_CLICK_BUTTON");
            const sCharSlotInfo* record = ChosenRecord();
            if (!record || !record->IsEmpty()) break;
            // An existing make dialog is not created again. Turning the timer off below also stops
            // this dialog's keep-alive while it is hidden; Open turns it back on.
            if (!DialogHost().GetDialog(DLG_MAKECHAR)) DialogHost().CreateInterface(DLG_MAKECHAR, false);
            EntryHost().SendProgressReport("325");
            m_bActionTimer = false;
            Show(false);
            break;
        }
        case ID_DELETE: {
            PlaySound("SOUND_EFFECT_CLICK_BUTTON");
            const sCharSlotInfo* record = ChosenRecord();
            if (!record || record->IsEmpty()) break;
            if (IsOwnCharacter(*record)) {
                PlaySound("SOUND_EFFECT_CLICK_BUTTON");
                EntryHost().ShowText(GetTxtFromMgr(836), GetTxtFromMgr(5740));
                break;
            }
            if (IsPending(*record)) break;
            char text[1024] = {};
            FormatDataText(text, sizeof text, GetTxtFromMgr(1109), {});
            sMsgBox box{};
            box.Set(this, GetTxtFromMgr(1110), text, 1, MSG_DELETE);
            // No slot goes with this box, so RetMsgBox looks up the chosen record again when the
            // answer arrives.
            DialogHost().PushMsgBox(&box, nullptr, 0);
            break;
        }
        default:
            break;
    }
}

void CNSelectCharDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    cltCommonLogic* client = ClientLogic();
    if (!ok || !client) return;
    if (msgNumber == MSG_CANCEL_DELETE) {
        // the slot index the box was given: read only when it came back whole
        if (!data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
        // The box carried a four-byte index, and on a little-endian machine its first byte holds
        // the whole value for 0 to 2.
        SendReserve(data[0], " ", 0);
        EntryHost().SetSelectedCharSlot(-1);
        Open();
        return;
    }
    if (msgNumber != MSG_DELETE) return;
    const sCharSlotInfo* record = ChosenRecord();
    // The checks from OnEvent are repeated, since the record or the chosen slot may have changed
    // while the box was open.
    if (!record || record->IsEmpty()) return;
    const SI32 slot = EntryHost().GetSelectedCharSlot();
    const bool pending = IsPending(*record);
    if (IsOwnCharacter(*record)) {
        if (!pending) EntryHost().ShowText(GetTxtFromMgr(836), GetTxtFromMgr(5740));
        return;
    }
    const bool known = client->IsWhereServiceArea(kKnownAreas);
    // Three ways to delete, tested in this order: an unknown area or China goes through the delete
    // dialog and sends nothing here, the country switch reserves the deletion, and the rest delete
    // at once.
    if (!known || client->uiServiceArea == ConstServiceArea_China) {
        // the delete dialog asks for its confirmation text (when it exists)
        if (auto* del = dynamic_cast<CNDeleteCharDlg*>(DialogHost().GetDialog(CNDeleteCharDlg::kIndex))) {
            char name[20] = {};
            std::memcpy(name, record->clBI.clPerson.szName, sizeof name - 1);
            char level[8] = {};
            std::snprintf(level, sizeof level, "%d", static_cast<int>(record->clIP.GetLevel()));
            del->Open(name, level, slot);
        }
        return;
    }
    if (client->IsCountrySwitch(kSwitchDeleteReserve)) {
        if (pending) return;
        SendReserve(slot, "", 1);
        // The choice is cleared only after the request has been built with the slot, and Open then
        // redraws without a highlight.
        EntryHost().SetSelectedCharSlot(-1);
        Open();
        return;
    }
    SendDelete(slot);
}
