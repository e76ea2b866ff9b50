#include "dialogs/mall/gacha/BoxGacha.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "dialogs/base/side/SidePlacement.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "dialogs/mall/gacha/GachaMachine.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SurfaceText.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "platform/Clock.h"

namespace {

cltCommonLogic* Client() { return ClientLogic(); }
const cltItemManager* Items() {
    cltCommonLogic* c = Client();
    return c ? MainManager<cltItemManager>(c) : nullptr;
}
void Effect(const char* name) {
    if (cltCommonLogic* c = Client()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}
CNGachaNewDlg* Gacha() {
    cltCommonLogic* c = Client();
    return c ? DialogHost().GetDialogAs<CNGachaNewDlg>(CNGachaNewDlg::kIndex) : nullptr;
}
// The player's inventory has room for one item.
bool HasRoom() {
    cltCommonLogic* c = Client();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    const cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me && me->CheckItemNeed(1, 5);
}
void NoRoom() { MallNotify(5614, 6634); }
void PlaceAndKeepInFront(CDialogBase* d) {
    cltCommonLogic* c = Client();
    const bool full = c && DialogHost().IsFullScreen();
    d->m_siX = full ? 80 : 45;
    d->m_siY = full ? 40 : 20;
    sideplace::KeepInView(d);  // the window's place lies left of and above the view
    d->SetTopMost(true);
}
// The list view's one entry: the item's picture, count, name and explanation. False (the view and
// name unchanged) for an item without a picture.
bool ShowItem(CListView* view, const cltItem& item) {
    const cltItemManager* items = Items();
    SI32 file = 0, frame = 0;
    if (!items || !items->GetItemGImgNum(item.siUnique, file, frame)) return false;
    const char* name = items->GetName(item.siUnique);
    char explain[512] = {};
    cltItem copy = item;
    const_cast<cltItemManager*>(items)->GetExplain(&copy, std::span<char>(explain, sizeof explain), 1, false, false,
                                                   0, true);
    if (view) {
        view->Clear();
        sListViewItem icon;
        icon.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, static_cast<UI16>(item.siItemNum),
                 name ? name : "", explain, 0, 0);
        view->AddItem(&icon);
    }
    return true;
}
const char* NameOf(SI32 unique) {
    const cltItemManager* items = Items();
    const char* n = items ? items->GetName(unique) : nullptr;
    return n ? n : "";
}
void BigImage(CMallDialog& d, SI16 id, SI32 unique) {
    const cltItemManager* items = Items();
    std::string path;
    SI32 frame = 0;
    CControllerObj* c = d.GetControl(id);
    if (!c || !items || !items->GetBigImage(unique, path, frame)) return;
    SetControlFileName(c, path.c_str());
    c->m_siImageFrame = static_cast<SI16>(frame);
}
void OpenBox(SI32 kind) {
    cltCommonLogic* c = Client();
    if (!c) return;
    DialogHost().CreateInterface(CNOpenBoxDlg::kIndex, false);
    if (auto* box = DialogHost().GetDialogAs<CNOpenBoxDlg>(CNOpenBoxDlg::kIndex)) box->SetKeyKind(kind);
}

}  // namespace

// ---- the gacha window ----

const sMallLayout& CNGachaNewDlg::Layout() {
    static const sMallLayout layout = [] {
        sMallLayout l{"Ninterface/Data/NGachaDlg/DLG_NGachaDlgNew.ddf",
                      "dialog_GachaNew",
                      {{"imagestatic", "imagestatic_bestitem", ID_BESTIMAGE},
                       {"button", "button_key_buy", ID_KEYBUY},
                       {"button", "button_close", ID_CLOSE},
                       {"button", "button_gamestart", ID_START},
                       {"editbox", "editbox_exlain", ID_EXPLAIN},
                       {"editbox", "editbox_explain2", ID_EXPLAIN2},
                       {"editbox", "editbox_rareitem", ID_RARE},
                       {"editbox", "editbox_rareitem_name", ID_RARENAME},
                       {"listview", "listview_rareitem", ID_RAREVIEW},
                       {"editbox", "editbox_topnotice", ID_NOTICE}}};
        static const char* const kViews[8] = {"listView_give_item0", "listView_give_item1", "listView_give_item2",
                                              "listView_give_item3", "listView_give_item4", "listView_give_item5",
                                              "listView_give_item6", "listView_give_item7"};
        static const char* const kNames[8] = {"editbox_give_item_name0", "editbox_give_item_name1",
                                              "editbox_give_item_name2", "editbox_give_item_name3",
                                              "editbox_give_item_name4", "editbox_give_item_name5",
                                              "editbox_give_item_name6", "editbox_give_item_name7"};
        for (SI16 i = 0; i < 8; ++i) l.controls.push_back({"listview", kViews[i], static_cast<SI16>(ID_VIEW1 + i)});
        for (SI16 i = 0; i < 8; ++i) l.controls.push_back({"editbox", kNames[i], static_cast<SI16>(ID_NAME1 + i)});
        return l;
    }();
    return layout;
}

CNGachaNewDlg::CNGachaNewDlg() {
    m_pTitle = GetTxtFromMgr(7022);
    g_Graphics.LoadSpr("Ninterface/Image/Image_32X366_00_000.SPR", &m_sprGauge);
    g_Graphics.LoadSpr("Ninterface/Image/Image_22X27_00_000.SPR", &m_sprDigits);
}

CNGachaNewDlg::~CNGachaNewDlg() {
    CloseChildren();
    if (!m_bCreated) return;
    cltCommonLogic* c = Client();
    cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    if (maps) MallHost().PlayBackgroundMusic(maps->GetCurrentMapIndex());
}

void CNGachaNewDlg::CloseChildren() {
    for (SI16 index : {CNChoiseItemGameStartDlg::kIndex, CNOpenBoxDlg::kIndex, CNRecievedItemDlg::kIndex})
        MallCloseDialog(index);
    for (CSprFile* spr : {&m_sprGauge, &m_sprDigits})
        if (spr->IsLoaded()) g_Graphics.FreeSpr(spr);
}

void CNGachaNewDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    PlaceAndKeepInFront(this);
    for (SI16 id : {SI16(ID_RAREVIEW), SI16(ID_VIEW1), SI16(ID_VIEW1 + 1), SI16(ID_VIEW1 + 2), SI16(ID_VIEW1 + 3),
                    SI16(ID_VIEW1 + 4), SI16(ID_VIEW1 + 5), SI16(ID_VIEW1 + 6), SI16(ID_VIEW1 + 7)})
        EnableControl(id, false);
    if (auto* box = Get<CEditBox>(ID_EXPLAIN2)) box->m_siFontHeight = 25;
    SetFormat(ID_EXPLAIN2, 33);
    SetFormat(ID_RARE, 37);
    SetText(ID_RARE, GetTxtFromMgr(7025));
    for (SI16 i = 0; i < 8; ++i) SetFormat(static_cast<SI16>(ID_NAME1 + i), 1);
    if (auto* notice = Get<CEditBox>(ID_NOTICE)) {
        notice->SetTextTags(true);
        notice->m_siFontHeight = 16;
        notice->SetText(GetTxtFromMgr(7077), static_cast<UI32>(InterfaceRGB(255, 255, 255)));
    }
    cltCommonLogic* c = Client();
    if (c) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_GACHA_PRODUCTLIST>();
    PlayGachaMusic();
}

void CNGachaNewDlg::SetLineup(const cltItem* lineup, UI16 counter) {
    m_uiCounter = counter;
    if (!lineup) return;
    for (SI32 n = 0; n < kLineup; ++n) {
        const cltItem& item = lineup[n];
        const SI16 view = n == 0 ? SI16(ID_RAREVIEW) : static_cast<SI16>(ID_VIEW1 - 1 + n);
        if (!ShowItem(Get<CListView>(view), item)) continue;
        m_clLineup[n] = item;
        const char* name = NameOf(item.siUnique);
        if (n > 0) {
            SetText(static_cast<SI16>(ID_NAME1 - 1 + n), name);
            continue;
        }
        SetText(ID_RARENAME, name);
        std::string explain = GetTxtFromMgr(7017);
        const size_t at = explain.find("#gacharareitemname#");
        if (at != std::string::npos) explain.replace(at, std::strlen("#gacharareitemname#"), name);
        SetText(ID_EXPLAIN, explain);
        BigImage(*this, ID_BESTIMAGE, item.siUnique);
    }
}

SI32 CNGachaNewDlg::ShownKeyCount(SI32 i) const {
    static constexpr SI32 kKeys[4] = {kGachaGoldKey, kGachaSilverKey, kGachaBronzeKey, kGachaKeyPiece};
    return i < 0 || i > 3 ? 0 : std::min(GachaItemCount(kKeys[i]), SI32(999));
}

void CNGachaNewDlg::DrawBack(SI16 x, SI16 y) {
    if (!IsShown()) return;
    const SI32 ox = x + m_siX, oy = y + m_siY;
    DrawGachaGauge(m_sprGauge, ox, oy, m_uiCounter);
    if (!m_sprDigits.IsLoaded()) return;
    static constexpr SI32 kRows[4][2] = {{282, 0}, {332, 20}, {382, 30}, {490, 10}};
    for (SI32 k = 0; k < 4; ++k) {
        const std::array<SI32, 3> frames = GachaDigitFrames(ShownKeyCount(k), kRows[k][1]);
        for (SI32 d = 0; d < 3; ++d) g_Graphics.PutSpr(&m_sprDigits, ox + 148 + 22 * d, oy + kRows[k][0], frames[d], false);
    }
}

void CNGachaNewDlg::DrawFront(SI16 x, SI16 y) {
    if (!IsShown() || !m_pTitle) return;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!back) return;
    std::vector<sGachaText> texts;
    AddOutlinedText(texts, m_pTitle, {453, 258, 725, 315}, platform::TextRGB(255, 255, 255),
                    platform::TextRGB(50, 146, 255), true);
    platform::TextCanvas canvas(TextSurfaceOf(*back));
    DrawGachaTexts(canvas, texts, x + m_siX, y + m_siY);
}

void CNGachaNewDlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = Client();
    if (!c) return;
    if (id == ID_KEYBUY) {
        DeleteDialog();
        OpenGachaKeyShop();
    } else if (id == ID_CLOSE && event == 0) {
        DeleteDialog();
    } else if (id == ID_START && event == 0) {
        // without room the gacha closes, and nothing is opened over it
        if (!HasRoom()) {
            NoRoom();
            DeleteDialog();
            return;
        }
        if (DialogHost().GetDialog(CNChoiseItemGameStartDlg::kIndex)) MallCloseDialog(CNChoiseItemGameStartDlg::kIndex);
        else DialogHost().CreateInterface(CNChoiseItemGameStartDlg::kIndex, false);
        if (CControllerObj* start = GetControl(ID_START)) start->SetFocus(false);
    } else if (id == ID_START) {
        if (CControllerObj* start = GetControl(ID_START)) start->SetFocus(false);
    }
}

// ---- the key choice ----

const sMallLayout& CNChoiseItemGameStartDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NGachaDlg/DLG_NChoiseItemGameStartDlg.ddf",
                                    "dialog_NChoiseItemGameStart",
                                    {{"button", "button_choise_item_gamestart", ID_START},
                                     {"button", "button_close", ID_CLOSE},
                                     {"imagestatic", "imagestatic_background", ID_BACKGROUND},
                                     {"button", "button_item0", ID_ITEM0},
                                     {"button", "button_item1", ID_ITEM0 + 1},
                                     {"button", "button_item2", ID_ITEM0 + 2},
                                     {"button", "button_item3", ID_ITEM0 + 3},
                                     {"editbox", "editbox_itemname0", ID_NAME0},
                                     {"editbox", "editbox_itemname1", ID_NAME0 + 1},
                                     {"editbox", "editbox_itemname2", ID_NAME0 + 2},
                                     {"editbox", "editbox_itemname3", ID_NAME0 + 3},
                                     {"editbox", "editbox_explain", ID_EXPLAIN}}};
    return layout;
}

namespace {
constexpr SI32 kChoiceKeys[4] = {kGachaGoldKey, kGachaSilverKey, kGachaBronzeKey, kGachaKeyPiece};
bool HoldsForChoice(SI32 i) {
    if (i == 2) return GachaItemCount(kGachaBronzeKey) >= 1 || GachaItemCount(kGachaBronzeKey2) >= 1;
    return GachaItemCount(kChoiceKeys[i]) >= (i == 3 ? 10 : 1);
}
}  // namespace

void CNChoiseItemGameStartDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    PlaceAndKeepInFront(this);
    for (SI16 i = 0; i < 4; ++i) {
        SetFormat(static_cast<SI16>(ID_NAME0 + i), 37);
        SetText(static_cast<SI16>(ID_NAME0 + i), NameOf(kChoiceKeys[i]));
    }
    if (auto* box = Get<CEditBox>(ID_EXPLAIN)) box->m_siFontHeight = 15;
    SetFormat(ID_EXPLAIN, 1);
    SetText(ID_EXPLAIN, GetTxtFromMgr(7079));
    for (SI16 i = 0; i < 4; ++i) {
        Effect("SOUND_EFFECT_STATUE_BUFF");
        EnableControl(static_cast<SI16>(ID_ITEM0 + i), HoldsForChoice(i));
    }
    if (CNGachaNewDlg* gacha = Gacha()) gacha->SetTitle(GetTxtFromMgr(7078));
}

void CNChoiseItemGameStartDlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = Client();
    if (!c) return;
    if (id == 0 || id == ID_CLOSE) {
        if (CNGachaNewDlg* gacha = Gacha()) gacha->SetTitle(GetTxtFromMgr(7022));
        DeleteDialog();
    } else if (event != 0) {
        return;
    } else if (id >= ID_ITEM0 && id < ID_ITEM0 + 4) {
        Effect("SOUND_EFFECT_STATUE_BUFF");
        if (HoldsForChoice(id - ID_ITEM0)) m_siKeyKind = id - ID_ITEM0 + 1;
    } else if (id == ID_START) {
        Effect("SOUND_EFFECT_STATUE_BUFF");
        if (!GachaHasKey(m_siKeyKind) || DialogHost().GetDialog(CNOpenBoxDlg::kIndex)) return;
        OpenBox(m_siKeyKind);
        if (CNGachaNewDlg* gacha = Gacha()) gacha->SetKeyKind(m_siKeyKind);
        DeleteDialog();
    }
}

// ---- the box opening ----

const SI32 CNOpenBoxDlg::kStepMs[kFishSteps] = {400, 400, 400, 100, 100, 100, 100, 100, 100, 100, 900, 400,
                                                400, 400, 400, 400, 1000, 500, 300, 300, 400, 800, 1500, 1200};

const sMallLayout& CNOpenBoxDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NGachaDlg/DLG_NOpenBoxDlg.ddf",
                                    "dialog_openbox",
                                    {{"button", "button_skip", ID_SKIP},
                                     {"button", "button_close", ID_CLOSE},
                                     {"button", "button_fish0", ID_FISH0},
                                     {"button", "button_fish1", ID_FISH0 + 1},
                                     {"button", "button_fish2", ID_FISH0 + 2},
                                     {"button", "button_fish3", ID_FISH0 + 3},
                                     {"button", "button_fish4", ID_FISH0 + 4},
                                     {"imagestatic", "imagestatic_fishbox", ID_FISHBOX},
                                     {"imagestatic", "imagestatic_boxopen", ID_BOXOPEN}}};
    return layout;
}

CNOpenBoxDlg::~CNOpenBoxDlg() { m_bActionTimer = false; }

void CNOpenBoxDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    PlaceAndKeepInFront(this);
    ShowControl(ID_FISHBOX, true);
    ShowControl(ID_BOXOPEN, false);
    ShowControl(ID_SKIP, false);
    for (SI16 i = 0; i < 5; ++i) ShowControl(static_cast<SI16>(ID_FISH0 + i), false);
    m_bActionTimer = true;
    m_uiActionInterval = 1;
    m_uiLastStep = platform::GetMilliseconds();
}

void CNOpenBoxDlg::Action() {
    const bool fish = m_siMode == MODE_FISH;
    ShowControl(ID_FISHBOX, fish);
    ShowControl(ID_BOXOPEN, !fish);
    if (CControllerObj* shown = GetControl(fish ? SI16(ID_FISHBOX) : SI16(ID_BOXOPEN)))
        shown->m_siImageFrame = static_cast<SI16>(m_siStep);
    const UI32 now = platform::GetMilliseconds();
    if (m_siMode == MODE_FISH) {
        if (m_siStep == 11 && !m_bFishPicked) {
            for (SI16 i = 0; i < 5; ++i) ShowControl(static_cast<SI16>(ID_FISH0 + i), true);
            return;
        }
        for (SI16 i = 0; i < 5; ++i) ShowControl(static_cast<SI16>(ID_FISH0 + i), false);
        if (m_siStep >= 12) EnableControl(ID_CLOSE, false);
        if (m_siStep == 12) ShowControl(ID_SKIP, true);
        if (m_siStep > 22) ShowControl(ID_SKIP, false);
        if (m_siStep < kFishSteps && now - m_uiLastStep > static_cast<UI32>(kStepMs[m_siStep])) {
            ++m_siStep;
            m_uiLastStep = now;
            if (m_siStep == kFishSteps) {
                if (!GachaHasKey(m_siKeyKind)) {
                    DeleteDialog();
                    return;
                }
                m_siStep = 0;
                m_siMode = MODE_BOX;
                Effect("SOUND_EFFECT_BGM_GAME_START");
            }
        }
    } else if (m_siMode == MODE_BOX) {
        if (m_siStep < kBoxSteps) {
            if (now - m_uiLastStep > kBoxStepMs) {
                ++m_siStep;
                m_uiLastStep = now;
            }
        } else if (now - m_uiLastStep > kBoxWaitMs) {
            if (!GachaHasKey(m_siKeyKind)) {
                DeleteDialog();
                return;
            }
            m_siMode = MODE_WAIT;
            if (Client()) DialogHost().SendRequest<GAMEMSG_REQUEST_GACHA_BUY>(sRequest_GachaBuy{m_siKeyKind});
        }
    }
}

void CNOpenBoxDlg::Skip() {
    ShowControl(ID_SKIP, false);
    m_siStep = 22;
    m_uiLastStep = platform::GetMilliseconds();
}

void CNOpenBoxDlg::OnEvent(SI32 event, SI32 id) {
    const bool skippable = m_siMode == MODE_FISH && m_siStep >= 12 && m_siStep <= 21;
    if (id >= ID_FISH0 && id < ID_FISH0 + 5) {
        Effect("SOUND_EFFECT_GACHA_ROLLOVER_BOX");
        m_bFishPicked = true;
    } else if (id == ID_SKIP && event == 0 && skippable) {
        Skip();
    } else if (id == ID_FISHBOX && event == 10 && skippable && GetControl(ID_SKIP) && GetControl(ID_SKIP)->m_bShow) {
        Skip();
    } else if (id == ID_CLOSE) {
        MallCloseDialog(CNGachaNewDlg::kIndex);
    }
}

// ---- the received prize ----

const sMallLayout& CNRecievedItemDlg::Layout() {
    static const sMallLayout layout{"Ninterface/Data/NGachaDlg/DLG_NRecievedItemDlg.ddf",
                                    "dialog_recieved_item",
                                    {{"button", "button_close", ID_CLOSEALL},
                                     {"button", "button_restart", ID_RESTART},
                                     {"button", "button_init", ID_CLOSE},
                                     {"editbox", "editbox_recieved_item", ID_TEXT},
                                     {"editbox", "editbox_item_name", ID_NAME},
                                     {"listview", "listview_item", ID_VIEW},
                                     {"imagestatic", "imagestatic_background", ID_BACKGROUND},
                                     {"imagestatic", "imagestatic_bestitem", ID_BESTIMAGE}}};
    return layout;
}

CNRecievedItemDlg::~CNRecievedItemDlg() {
    if (CNGachaNewDlg* gacha = m_bCreated ? Gacha() : nullptr) gacha->SetTitle(GetTxtFromMgr(7022));
}

void CNRecievedItemDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    PlaceAndKeepInFront(this);
    EnableControl(ID_VIEW, false);
    SetFormat(ID_TEXT, 37);
    SetFormat(ID_NAME, 5);
    if (CNGachaNewDlg* gacha = Gacha()) gacha->SetTitle(GetTxtFromMgr(7023));
}

void CNRecievedItemDlg::SetResult(const cltItem& prize, UI16 counter, UI8 rare) {
    CNGachaNewDlg* gacha = Gacha();
    if (gacha) gacha->SetCounter(counter);
    if (ShowItem(Get<CListView>(ID_VIEW), prize)) {
        SetText(ID_TEXT, GetTxtFromMgr(7026));
        SetText(ID_NAME, NameOf(prize.siUnique));
        if (rare == 1) BigImage(*this, ID_BESTIMAGE, prize.siUnique);
    }
    if (gacha && !GachaHasKey(gacha->GetKeyKind())) EnableControl(ID_RESTART, false);
}

void CNRecievedItemDlg::OnEvent(SI32, SI32 id) {
    cltCommonLogic* c = Client();
    if (!c) return;
    CNGachaNewDlg* gacha = Gacha();
    if (id == 0 || id == ID_CLOSE) {
        DeleteDialog();
    } else if (id == ID_CLOSEALL) {
        MallCloseDialog(CNGachaNewDlg::kIndex);
    } else if (id == ID_RESTART) {
        if (!HasRoom() && gacha) {
            NoRoom();
            gacha->CloseChildren();
            return;
        }
        if (!gacha || !GachaHasKey(gacha->GetKeyKind())) return;
        if (!DialogHost().GetDialog(CNOpenBoxDlg::kIndex)) OpenBox(gacha->GetKeyKind());
        else MallCloseDialog(CNOpenBoxDlg::kIndex);
        DeleteDialog();
    }
}
