/*
 * Runs a roulette dialog in which the player pays a fee and a reel of pictures turns until the
 * result stands in the marked row. StartButton checks the player and asks, RetMsgBox sends the
 * start request, and SetEntries takes the candidates with the result and starts the spin. Action
 * then moves the reel on a timer until Finish accepts or cancels the result and Reset clears the
 * state for the next round. A positive m_siResult marks a spin in progress throughout. The two
 * concrete roulettes supply only a layout, a table of rules and the text for the prize.
 */
#include "dialogs/mall/gacha/Roulettes.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "client/input/GameInput.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/gacha/ChancePlay.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SurfaceText.h"
#include "interface/CControllerObj.h"

namespace {

constexpr SI32 kNoRoomText = 8886, kShortMoneyText = 5870, kTransformedText = 8872;
// Splits the candidate numbers for ReelPicture: from 1000 up they are drawn as items, below that
// as portraits.
constexpr SI32 kItemCandidates = 1000;
constexpr SI32 kBufImage = 151;
constexpr SI32 kPortraitFiles = 2;  // the small portraits of the global image table
constexpr SI32 kFrameMark = 5;

}  // namespace

// The rules are held by reference and must outlive the dialog, which the static tables in both
// Rules functions do. The candidate list gets its full size here and is not resized later, so
// m_siCandidateCount must stay within maxCandidates.
CRouletteDialog::CRouletteDialog(const sRouletteRules& rules)
    : m_rules(rules), m_siCandidate(static_cast<size_t>(rules.maxCandidates), 0) {}

// A spin still open is cancelled with a request before the dialog goes away. After a normal close
// Cancel finds no result and sends nothing.
CRouletteDialog::~CRouletteDialog() {
    Cancel();
    if (m_clFrameSpr.IsLoaded()) g_Graphics.FreeSpr(&m_clFrameSpr);
}

// The bounds are exclusive and must rise, since the first match wins. In the character roulette
// index 99 costs 100000, index 100 costs 200000, and 33500 or more falls through to feeAbove,
// 30000000.
SI64 CRouletteDialog::BandFee(SI32 priceIndex) const {
    for (const sRouletteFee& band : m_rules.fees)
        if (priceIndex < band.bound) return band.fee;
    return m_rules.feeAbove;
}

// Whole numbers: the factors 1.5 and 0.7 as fractions, truncated.
SI64 CRouletteDialog::FeeFor(SI32 priceIndex, SI32 home, SI32 mapIndex) const {
    const SI64 fee = BandFee(priceIndex);
    // A band fee of 200000 becomes 300000 without a home village, 140000 on the home map and stays
    // 200000 elsewhere. Multiplying comes first because 3 / 2 alone would truncate to 1. The
    // missing home is tested before the map, so home 0 on map 0 does not earn the reduction.
    if (!m_rules.homeFactor) return fee;
    if (home < 1) return fee * 3 / 2;
    if (mapIndex == home) return fee * 7 / 10;
    return fee;
}

namespace {

// Without an item manager the index is 0, which falls into the first fee band.
SI32 PriceIndex() {
    const cltItemManager* items = chance::Items();
    return items ? items->GetNPCPriceRate() : 0;
}

void PlayerHome(SI32* home, SI32* map) {
    const cltCharClient* me = chance::Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    *home = person ? person->clBI.siHomeVillage : 0;
    *map = me ? me->GetMapIndex() : 0;
}

}  // namespace

void CRouletteDialog::Create() {
    // Calling Create on an open dialog closes it, giving back a spin that is still open.
    if (m_bCreated) {
        Cancel();
        DeleteDialog();
        return;
    }
    if (!Build(m_rules.index, *m_rules.layout, true, true)) return;
    // A failed surface is reported but does not stop the dialog: RenderReel returns early on the
    // null pointer, and the rest works without a reel picture.
    if (!g_Graphics.Device().CreateOffScreen(m_pReelSurface, kSurfaceWidth, kSurfaceHeight, true,
                                             kInterfaceColorKey)) {
        m_pReelSurface.reset();
        ReportError("CControllerSurfaceObj::Create", "CreateOffScreen Error");
    }
    m_clReelImage.Allocate(kReelWidth, kReelHeight);
    m_uiActionInterval = kTickMs;
    m_bActionTimer = true;
    SI32 home = 0, map = 0;
    PlayerHome(&home, &map);
    SetText(m_rules.idExplain,
            chance::Text(m_rules.explainText, m_rules.feeMark, MallCommas(FeeFor(PriceIndex(), home, map)).c_str()));
    // Reset has to come before RenderReel, because it supplies the three starting candidates; with
    // a count of 0 nothing would be rendered.
    Reset();
    RenderReel();
    g_Graphics.LoadSpr("NINTERFACE/IMAGE/Artifact_Slot_Image_40x40_005.SPR", &m_clFrameSpr);
}

void CRouletteDialog::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0 || controlId == m_rules.idClose) {
        // The effect is cleared separately because Cancel only resets the dialog and sends the
        // request; it does not touch the character's state.
        ClearEffect();
        Cancel();
        DeleteDialog();
    } else if (controlId == m_rules.idStart) {
        StartButton();
    }
}

void CRouletteDialog::ClearEffect() {
    if (cltCharClient* me = chance::Player()) me->clState.uiRoulette = 0;
}

void CRouletteDialog::RefuseNoRoom() {
    ClearEffect();
    MallNotifyText(GetTxtFromMgr(m_rules.title), chance::Text(kNoRoomText, "#count#", "1").c_str());
}

void CRouletteDialog::StartButton() {
    cltCharClient* me = chance::Player();
    // A result above 0 means a spin is still running, so a second press is ignored until Finish or
    // Cancel has reset it.
    if (m_siResult > 0 || !me) return;
    if (me->uiDisguise == 1) {
        MallNotify(m_rules.transformTitle, kTransformedText);
        return;
    }
    if (!chance::HasRoom()) {
        RefuseNoRoom();
        return;
    }
    SI32 home = 0, map = 0;
    PlayerHome(&home, &map);
    const SI64 band = BandFee(PriceIndex());
    // The fee is worked out afresh, as the price index or the map may have changed since Create
    // showed it. It stays in m_siFee for Finish to compare with the player's money when the reel
    // stops.
    m_siFee = FeeFor(PriceIndex(), home, map);
    std::string text = chance::Text(m_rules.explainText, m_rules.feeMark, MallCommas(m_siFee).c_str());
    // On the home map the question names both amounts, the full band fee and the reduced one, for
    // example 200000 and 140000.
    if (m_rules.homeFactor && home >= 1 && map == home)
        text = chance::Text(8871, "#transmoney#", MallCommas(band).c_str(), "#distransmoney#",
                            MallCommas(m_siFee).c_str());
    const cltPersonInfo* person = me->GetPersonInfo();
    const SI64 money = person ? person->clIP.siMoney : 0;
    if (m_siFee > 0 && money >= m_siFee) {
        Ask(GetTxtFromMgr(m_rules.title), text.c_str(), 1, kAskNumber);
        SetText(m_rules.idInformation, "");
    } else {
        MallNotify(m_rules.title, kShortMoneyText);
    }
}

// The number matches the one StartButton gave to Ask. Nothing turns yet at this point; the reel
// starts when SetEntries delivers a result.
void CRouletteDialog::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kAskNumber) return;
    cltCharClient* me = chance::Player();
    cltCommonLogic* c = ClientLogic();
    if (me) me->SetCurrentOrder(2);
    if (c) MallHost().GetGameInput()->clPendingOrder.siOrder = 2;
    SendMode(ROULETTE_REQUEST_START);
}

void CRouletteDialog::SendMode(UI8 mode) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // Only an accept carries the result and its kind; start and cancel send 0. Finish must
    // therefore send the accept before Reset, while Cancel can safely reset first.
    const SI16 result = mode == ROULETTE_REQUEST_ACCEPT ? m_siResult : 0;
    // The two requests have different bodies, and only the new-year one has a field for the kind
    // of prize.
    if (m_rules.resultType) {
        sMsgNewYearRouletteRequest body{mode, 0, result, mode == ROULETTE_REQUEST_ACCEPT ? m_siResultType : SI16(0)};
        DialogHost().SendBody(m_rules.request, body);
    } else {
        sMsgCharRouletteRequest body{mode, 0, result};
        DialogHost().SendBody(m_rules.request, body);
    }
}

void CRouletteDialog::SetEntries(SI32 count, const SI16* entries, SI16 result, SI16 resultType) {
    // Without entries the earlier candidates stay, but the result is still replaced and the spin
    // started. Clearing before the copy leaves zeros behind a shorter list, and the count is held
    // to the list's size: 40 entries for the character roulette become 30.
    if (entries && count > 0) {
        const SI32 n = std::min(count, m_rules.maxCandidates);
        std::fill(m_siCandidate.begin(), m_siCandidate.end(), SI16(0));
        std::copy(entries, entries + n, m_siCandidate.begin());
        m_siCandidateCount = n;
    }
    m_siResult = result;
    m_siResultType = resultType;
    StartSpin();
}

void CRouletteDialog::StartSpin() {
    if (m_siCandidateCount < 0 || m_siResult < 0) return;
    // A result that is not among the candidates leaves the index at 0, so the reel stops on the
    // first entry.
    SI32 at = 0;
    for (SI32 i = 0; i < m_siCandidateCount; ++i) {
        if (m_siCandidate[static_cast<size_t>(i)] == m_siResult) {
            at = i;
            break;
        }
    }
    // With 30 candidates, 2 turns and the result at index 4, the target is 64 steps.
    m_siTargetSteps = at + m_rules.turns * m_siCandidateCount;
    m_siReelSpeed = kSpeed;
    m_siReelPos = 0;
    // Counting starts at 1 because the marked row is the second one. In the example above the reel
    // advances 63 times and stops at position 63 % 30 = 3, so the row below the top shows index 4,
    // the result.
    m_siSteps = 1;
    m_siReelOffset = 0;
}

void CRouletteDialog::Action() {
    if (m_siCandidateCount > 0 && m_siSteps < m_siTargetSteps) {
        // The reel moves up 20 pixels a tick, so a row of 40 takes two ticks: offset -20, then
        // -40, where the position advances and the offset returns to 0. The picture does not jump,
        // since the next row now stands where the old one had moved to.
        m_siReelOffset = static_cast<SI16>(m_siReelOffset - m_siReelSpeed);
        if (m_siReelOffset <= -kRowHeight) {
            ++m_siSteps;
            m_siReelPos = static_cast<SI16>((m_siReelPos + 1) % m_siCandidateCount);
            m_siReelOffset = 0;
            chance::PlayEffect("SOUND_EFFECT_STATUE_BUFF");
        }
        RenderReel();
    }
    // The last row is rendered before Finish is called. Reset then sets the target to 0, which
    // keeps this from firing again on the next tick.
    if (m_siTargetSteps > 0 && m_siSteps >= m_siTargetSteps) Finish();
}

void CRouletteDialog::Finish() {
    cltCharClient* me = chance::Player();
    if (!me || m_siResult <= 0) return;
    const cltPersonInfo* person = me->GetPersonInfo();
    const SI64 money = person ? person->clIP.siMoney : 0;
    // The money is compared again because it may have changed while the reel turned. A fee of 0,
    // as Reset leaves it, also counts as unpaid.
    const bool paid = m_siFee > 0 && m_siFee <= money;
    if (!paid) {
        ClearEffect();
        MallNotify(m_rules.title, kShortMoneyText);
    }
    if (!chance::HasRoom()) {
        RefuseNoRoom();
        SendMode(ROULETTE_REQUEST_CANCEL);  // the started spin is closed either way
    } else if (paid) {
        SendMode(ROULETTE_REQUEST_ACCEPT);
        // The prize text reads m_siResult, so it has to be set before the Reset at the end.
        ShowPrize();
    } else {
        SendMode(ROULETTE_REQUEST_CANCEL);
    }
    // Reset does not render, so the image keeps showing the stopped reel until the next spin moves
    // it.
    Reset();
}

// Does nothing without an open result, so closing the dialog and then destroying it sends one
// cancel, not two.
void CRouletteDialog::Cancel() {
    if (m_siResult <= 0) return;
    Reset();
    SendMode(ROULETTE_REQUEST_CANCEL);
}

void CRouletteDialog::Reset() {
    m_siResult = 0;
    m_siResultType = 0;
    m_siReelPos = 0;
    // A target of 0 stops both halves of Action: no more movement and no Finish.
    m_siTargetSteps = 0;
    m_siSteps = 0;
    m_siReelOffset = 0;
    m_siReelSpeed = 0;
    m_siFee = 0;
    std::fill(m_siCandidate.begin(), m_siCandidate.end(), SI16(0));
    cltCommonLogic* c = ClientLogic();
    const char* const kFirst[3] = {"KIND_RACCOON", "KIND_RABBIT", "KIND_MUSHROOM"};
    for (SI32 i = 0; i < 3 && i < m_rules.maxCandidates; ++i)
        m_siCandidate[static_cast<size_t>(i)] = static_cast<SI16>(c ? c->GetUniqueFromHash(kFirst[i]) : 0);
    // The count is fixed at 3, so a rules table needs room for at least three candidates; the two
    // here allow 30 and 50.
    m_siCandidateCount = 3;
}

const CSprFile* CRouletteDialog::ReelPicture(SI16 candidate, SI32* frame) const {
    // With a covered reel each row gets the same picture, so the turning reel does not give away
    // the candidates.
    if (m_rules.coveredReel) {
        *frame = CNNewYearEventRouletteDlg::kCoverFrame;
        return GlobalSpr(kBufImage);
    }
    if (candidate >= kItemCandidates) return chance::ItemPicture(candidate, frame);
    char path[256] = {};
    if (!GetPortraitIcon(candidate, path, sizeof path, frame)) return nullptr;
    // Each portrait file covers 256 candidates, counted from 1: candidate 256 is in file 0 and 300
    // in file 1. From 513 on the file number reaches 2 and there is no picture.
    const SI32 file = (candidate - 1) / 256;
    return file < kPortraitFiles ? GlobalSpr(GIMG_PORTRAIT + file) : nullptr;
}

bool RenderReelRows(CSurface16* surface, CInterfaceImage& image, const CSprFile* const pictures[4],
                    const SI32 frames[4], SI32 offset) {
    if (!surface) return false;
    // Filling with the key colour removes the rows of the previous tick; without it they would
    // show wherever a row has no picture.
    g_Graphics.Device().FillSurface(surface, kInterfaceColorKey);
    {
        // The inner block ends the drawing scope before Encode is given the surface.
        CSurfaceDrawScope scope(g_Graphics, surface);
        if (!scope.IsLocked()) return false;
        // The window is three rows high, but a half-moved reel shows parts of four: at offset -20
        // the rows start at -20, 20, 60 and 100, and the fourth fills the bottom of the 120
        // pixels.
        for (SI32 row = 0; row < 4; ++row)
            if (pictures[row] && pictures[row]->IsLoaded())
                g_Graphics.PutSpr(pictures[row], 0, offset + row * CRouletteDialog::kRowHeight, frames[row], false);
    }
    return image.Encode(surface, CRouletteDialog::kReelWidth, CRouletteDialog::kReelHeight);
}

void CRouletteDialog::RenderReel() {
    // The count check also protects the modulo below from dividing by zero.
    if (!m_pReelSurface || m_siCandidateCount <= 0) return;
    const CSprFile* pictures[4] = {};
    SI32 frames[4] = {};
    // Rows wrap around the end of the list: with 3 candidates and position 2 they show the indices
    // 2, 0, 1 and 2.
    for (SI32 row = 0; row < 4; ++row)
        pictures[row] = ReelPicture(m_siCandidate[static_cast<size_t>((m_siReelPos + row) % m_siCandidateCount)],
                                    &frames[row]);
    m_bReelImageValid = RenderReelRows(m_pReelSurface.get(), m_clReelImage, pictures, frames, m_siReelOffset);
}

void CRouletteDialog::DrawFront(SI16 x, SI16 y) {
    const SI32 left = x + m_siX + 33;
    if (m_bReelImageValid) m_clReelImage.Draw(left, y + m_siY + 118, kReelWidth, kReelHeight);
    // The mark is drawn after the reel so that it lies on top, 40 pixels below the reel's upper
    // edge, which is the second row that StartSpin aims at.
    if (m_clFrameSpr.IsLoaded()) g_Graphics.PutSpr(&m_clFrameSpr, left, y + m_siY + 158, kFrameMark, false);
}

// ---- the character roulette ----

const sMallLayout& CNCharRouletteDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NCharRoulette/NCharRoulette.ddf",
                                    "dialog_char_roulette",
                                    {{"editbox", "editbox_explain", ID_EXPLAIN},
                                     {"editbox", "editbox_information", ID_INFORMATION},
                                     {"button", "button_close", ID_CLOSE},
                                     {"button", "button_roulette_start", ID_START}}};
    return layout;
}

const sRouletteRules& CNCharRouletteDlg::Rules() {
    // The values are positional and must follow the field order of sRouletteRules. This table
    // holds up to 30 candidates, applies the home factor, turns twice and shows its pictures
    // openly.
    static const sRouletteRules rules{
        kIndex, &Layout(), ID_EXPLAIN, ID_INFORMATION, ID_CLOSE, ID_START, 30,
        {{100, 100000}, {300, 200000}, {700, 500000}, {1000, 1000000}, {2000, 1500000}, {3000, 2000000},
         {4000, 3000000}, {5500, 4000000}, {8500, 7000000}, {14500, 9000000}, {25500, 15000000},
         {33500, 20000000}},
        30000000, true, 8869, 8869, 8870, "#transmoney#", 2, GAMEMSG_REQUEST_CHARROULETTE, false, false};
    return rules;
}

void CNCharRouletteDlg::ShowPrize() {
    // Results from 10000 up get no prize line; the information box stays as StartButton left it,
    // empty.
    if (m_siResult >= 10000) return;
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    char name[64] = {};
    CopyStringN(name, kinds ? kinds->GetName(m_siResult) : nullptr, sizeof name);
    SetText(ID_INFORMATION, chance::Text(8881, "#monname#", name));
}

// ---- the new-year roulette ----

const sMallLayout& CNNewYearEventRouletteDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NNewYearEventRouletteDlg/DLG_NNewYearEventRoulette.ddf",
                                    "dialog_NewYear_Roulette",
                                    {{"button", "button_roulette_start", ID_START},
                                     {"button", "button_close", ID_CLOSE},
                                     {"editbox", "editbox_explain", ID_EXPLAIN},
                                     {"editbox", "editbox_information", ID_INFORMATION}}};
    return layout;
}

const sRouletteRules& CNNewYearEventRouletteDlg::Rules() {
    // Unlike the character roulette, this one ignores the home village, turns once, covers its
    // reel and sends the kind of prize along with the result.
    static const sRouletteRules rules{
        kIndex, &Layout(), ID_EXPLAIN, ID_INFORMATION, ID_CLOSE, ID_START, 50,
        {{100, 500000}, {300, 1000000}, {700, 1500000}, {1000, 2000000}, {1450, 2500000}, {1750, 3000000},
         {2050, 3500000}, {2350, 4000000}, {3000, 4500000}, {4000, 5000000}, {5500, 7500000}, {8500, 12000000},
         {14500, 20000000}, {25500, 38000000}, {33500, 50000000}},
        70000000, false, 9738, 8662, 9675, "#newyearmoney#", 1, GAMEMSG_REQUEST_NEWYEARROULETTE, true, true};
    return rules;
}

void CNNewYearEventRouletteDlg::ShowPrize() {
    char name[64] = {};
    // Only kind 2 reads m_siResult as an item and puts its name into the text. Kinds 1 and 3 have
    // fixed lines, and an unknown kind leaves the box unchanged.
    switch (m_siResultType) {
    case 1: SetText(ID_INFORMATION, GetTxtFromMgr(9677)); break;
    case 2:
        CopyStringN(name, chance::ItemName(m_siResult), sizeof name);
        SetText(ID_INFORMATION, chance::Text(9678, "#name#", name));
        break;
    case 3: SetText(ID_INFORMATION, GetTxtFromMgr(9676)); break;
    default: break;
    }
}
