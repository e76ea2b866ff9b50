/*
 * Picks a window build from the character under the mouse, lays out its controls and fills them
 * from the structure's record and the player's inventory. Create runs BuildFor, which calls
 * LoadMaterials when a record exists; that asks for the status, and SetDonationState then turns
 * the donated totals into remaining needs. The three material arrays tie these steps together:
 * what each material is, how many the record wants, and how many the player can give. Edits in the
 * count boxes pass through LimitCounts, and Donate clamps them again before sending. Donate,
 * Finish and TakeTreeItem close the window once their request is sent.
 */
#include "dialogs/mall/events/EventStructureDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "client/input/GameInput.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"

// One build of the window: the kinds it serves, its layout, its event key, its explanation and its
// finish button with that button's text.
struct sEventStructureBuild {
    // A null entry means the build serves one kind; BuildOfTarget skips it.
    const char* kinds[2];
    // Selects both the layout and which finish button exists: ID_HAVEITEM when true, ID_MAKETREE
    // when false.
    bool tree;
    // Looks up the record in cltEventStructureInfo and goes out as siEventKind in the requests; 0
    // stands for no structure and stops BuildFor before any lookup.
    SI16 key;
    SI32 explain;
    SI32 finishText;
};

namespace {

// A new structure needs its row here, and its key must also be accepted by SetDonationState if
// donations are to update the window. BuildFor has further special cases by key for when the
// window is shown.
constexpr sEventStructureBuild kBuilds[] = {
    {{"KIND_ROULETTESTATUEBASE", "KIND_ROULETTESTATUE"}, false, 2, 8458, 8459},
    {{"KIND_HALLOWEENBASE", "KIND_HALLOWEEN"}, false, 3, 8887, 8720},
    {{"KIND_PINE_TREE", nullptr}, false, 1, 7655, 7651},
    {{"KIND_CHRISTMASTREEBASE", nullptr}, false, 10, 7655, 6654},
    {{"KIND_NEWYEARTREEBASE", nullptr}, false, 11, 9739, 9673},
    {{"KIND_CHRISTMASTREE", nullptr}, true, 1001, 7661, 7663},
};
// Opened with no structure targeted: the donation layout without materials, which sends nothing.
constexpr sEventStructureBuild kNoStructure = {{nullptr, nullptr}, false, 0, 0, 0};

constexpr SI16 kHalloweenKey = 3;
constexpr SI16 kTreeKey = 1001;
constexpr UI32 kNameFormat = 33;  // centred, one line
constexpr UI32 kCountFormat = 34;  // right, one line
constexpr SI32 kChiefRank = 1;

// The two layouts differ in the second button alone; the 24 material controls are the same in
// both.
std::vector<sMallControl> Controls(bool tree) {
    std::vector<sMallControl> out = {
        {"button", "button_donationmaterial", CNChristnasEventDlg::ID_DONATE},
        tree ? sMallControl{"button", "button_haveItem", CNChristnasEventDlg::ID_HAVEITEM}
             : sMallControl{"button", "button_maketree", CNChristnasEventDlg::ID_MAKETREE},
        {"editbox", "editbox_explain", CNChristnasEventDlg::ID_EXPLAIN},
    };
    // The control entries are given c_str() pointers into these strings, so the vector is static
    // and is not changed after it has been filled. A local vector would leave the layouts with
    // dangling names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* prefix : {"listview_item", "editbox_itemname", "editbox_itemmaxnum", "editbox_itemnum"})
            for (int k = 1; k <= CNChristnasEventDlg::kShown; ++k) n.push_back(prefix + std::to_string(k));
        return n;
    }();
    // The group number g picks both the name prefix and the id range, so the prefix order above
    // must match this choice. For g = 2 and i = 3 the name is names[15], "editbox_itemmaxnum4",
    // and the id is NeedId(3) = 886.
    for (SI32 g = 0; g < 4; ++g)
        for (SI32 i = 0; i < CNChristnasEventDlg::kShown; ++i) {
            const SI16 id = g == 0   ? CNChristnasEventDlg::IconId(i)
                            : g == 1 ? CNChristnasEventDlg::NameId(i)
                            : g == 2 ? CNChristnasEventDlg::NeedId(i)
                                     : CNChristnasEventDlg::CountId(i);
            out.push_back({g == 0 ? "listview" : "editbox", names[g * CNChristnasEventDlg::kShown + i].c_str(), id});
        }
    return out;
}

// The structure is whatever character the mouse hovers over at the moment of the call, so the
// result can change from one call to the next. With no client, no valid character or an unlisted
// kind it falls back to kNoStructure.
const sEventStructureBuild& BuildOfTarget() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    const SI32 id = c ? MallHost().GetGameInput()->GetMouse().siHoverCharId : 0;
    const cltCharCommon* target = chars && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
    const SI32 kind = target ? target->GetKind() : 0;
    for (const sEventStructureBuild& b : kBuilds) {
        for (const char* name : b.kinds) {
            // The test for kind <= 0 comes before the lookup, so a missing target cannot match a
            // name whose lookup yields 0. It also keeps c from being used when null, since kind is
            // then 0.
            if (!name || kind <= 0 || c->GetUniqueFromHash(name) != kind) continue;
            return b;
        }
    }
    return kNoStructure;
}

cltCharCommon* Me() { return strpages::OwnChar(); }

}  // namespace

const sMallLayout& CNChristnasEventDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NChristnasEventDlg/NChristnasEventDlg_PineTree.ddf",
                                    "dialog_christnasevent", Controls(false)};
    return layout;
}

const sMallLayout& CNChristnasEventDlg::TreeLayout() {
    static const sMallLayout layout{"NInterface/Data/NChristnasEventDlg/NChristnasEventDlg_CHristmasTree.ddf",
                                    "dialog_christnasevent", Controls(true)};
    return layout;
}

// The build is chosen once, here; moving the mouse to another structure while the window is open
// does not change it.
void CNChristnasEventDlg::Create() {
    if (m_bCreated) return;
    BuildFor(BuildOfTarget());
}

// Typed digits past any count the window deals in read as that bound.
SI32 CNChristnasEventDlg::NumberIn(SI16 id) const {
    // Empty text or text without leading digits gives 0, so a box the player has cleared counts as
    // nothing.
    const long n = std::strtol(TextOf(id).c_str(), nullptr, 10);
    return static_cast<SI32>(std::clamp<long>(n, 0, 1000000));
}

void CNChristnasEventDlg::SetNumber(SI16 id, SI32 value) {
    // Sixteen bytes hold any 32-bit value: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (auto* box = Get<CEditBox>(id)) box->SetText(text);
}

// Each exit decides for itself whether the window becomes visible, because it is hidden right
// after Build. Text numbers of 0 in the build leave the control's text as the layout made it.
void CNChristnasEventDlg::BuildFor(const sEventStructureBuild& build) {
    if (!Build(kIndex, build.tree ? TreeLayout() : Layout())) return;
    Show(false);  // shown once the build knows it has something to show
    const SI16 finish = build.tree ? ID_HAVEITEM : ID_MAKETREE;
    if (build.finishText) SetText(finish, GetTxtFromMgr(build.finishText));
    // The button starts disabled; for the donation layout SetDonationState enables ID_MAKETREE
    // once nothing is still needed.
    EnableControl(finish, false);
    if (build.explain) SetText(ID_EXPLAIN, GetTxtFromMgr(build.explain));
    for (SI32 i = 0; i < kShown; ++i) {
        if (auto* count = Get<CEditBox>(CountId(i))) {
            count->SetDigitsOnly(true);
            count->SetText("0");
        }
        if (auto* name = Get<CEditBox>(NameId(i))) name->SetDrawScrollBar(false);
        SetFormat(NameId(i), kNameFormat);
        SetFormat(NeedId(i), kCountFormat);
        SetFormat(CountId(i), kCountFormat);
    }
    SetText(ID_DONATE, GetTxtFromMgr(7662));
    if (build.key == 0) {
        Show(true);
        return;
    }
    cltCommonLogic* c = ClientLogic();
    const cltEventStructureInfo* table = c ? MainManager<cltEventStructureInfo>(c) : nullptr;
    const sEventStructure* record = table ? table->Find(build.key) : nullptr;
    // These two builds are shown whether or not their record is found, and before the materials
    // are loaded; the others with a record are shown after loading.
    const bool showFirst = build.key == 11 || build.key == kTreeKey;
    if (!record) {
        // the roulette statue, the Halloween structure and the Christmas tree's base need their record
        if (build.key == 1 || build.key == 11 || build.key == kTreeKey) Show(true);
        return;
    }
    if (showFirst) Show(true);
    LoadMaterials(build.key, *record);
    if (build.key == kHalloweenKey) {
        // The Halloween window uses four material groups, so the controls of groups 4 and 5
        // (counted from 0) are hidden.
        for (SI32 i = 4; i < kShown; ++i)
            for (SI16 id : {IconId(i), NameId(i), NeedId(i), CountId(i)}) ShowControl(id, false);
    }
    if (!showFirst) Show(true);
}

// Needs a client logic that is not null; BuildFor guarantees it, since the record was found
// through the same object. The need boxes are not written here but by SetDonationState, which
// subtracts from the needs stored below.
void CNChristnasEventDlg::LoadMaterials(SI32 key, const sEventStructure& record) {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = MainManager<cltItemManager>(c);
    m_siEventKind = static_cast<SI16>(key);
    cltCharCommon* me = Me();
    sEventStructureRequest ask{};
    ask.siMapType = strpages::MapVillageOf(me);
    ask.siEventKind = m_siEventKind;
    DialogHost().SendRequest<GAMEMSG_REQUEST_EVENTSTRUCTURE_STATUS>(ask);

    for (SI32 i = 0; i < kMaterials && items; ++i) {
        const sEventStructureItem& m = record.clItem[i];
        // A skipped slot keeps unique and need 0, which the later loops and SetDonationState treat
        // as nothing required.
        if (m.siUnique <= 0 || m.siNum <= 0) continue;
        cltItem item;
        SI16 grade = 0;
        if (!items->MakeRandItem(m.siUnique, &item, 0, 0, &grade)) continue;
        // the table holds uniques of the item manager and counts of 1..10,000, both within SI16
        m_siMaterialUnique[i] = static_cast<SI16>(std::clamp<SI32>(m.siUnique, 0, INT16_MAX));
        m_siMaterialNeed[i] = static_cast<SI16>(std::clamp<SI32>(m.siNum, 0, MAX_EVENTSTRUCTURE_ITEM_NUM));
        // Materials past the sixth have no controls, but their unique and need are already stored,
        // and Donate sends their uniques too.
        if (i >= kShown) continue;
        auto* view = Get<CListView>(IconId(i));
        SI32 file = -1, frame = -1;
        if (!view || !items->GetItemGImgNum(m.siUnique, file, frame)) continue;
        char explain[512] = {};
        items->GetExplain(&item, std::span<char>(explain, sizeof explain), 1, false, false, 0, true);
        const char* name = items->GetName(m.siUnique);
        sListViewItem cell;
        cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, static_cast<UI16>(m_siMaterialNeed[i]),
                 name ? name : "", explain, 0, 0);
        view->Clear();
        view->AddItem(&cell);
    }
    for (SI32 i = 0; i < kShown; ++i) {
        const char* name = items && m_siMaterialUnique[i] > 0 ? items->GetName(m_siMaterialUnique[i]) : nullptr;
        if (name) SetText(NameId(i), name);
    }
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    for (SI32 i = 0; i < kMaterials && person; ++i) {
        if (m_siMaterialUnique[i] <= 0 || m_siMaterialNeed[i] <= 0) continue;
        // The search stops at the first matching stack, so further stacks of the same item do not
        // add to the amount. With 30 in that stack and a need of 50, 30 can be given; with 80 it
        // is 50.
        for (SI32 pos = 15; pos <= 78; ++pos) {
            const cltItem& held = person->clCharItem.clItem[pos];
            if (held.siUnique != m_siMaterialUnique[i]) continue;
            m_siMaterialGive[i] = static_cast<SI16>(std::min<SI32>(held.siItemNum, m_siMaterialNeed[i]));
            if (i < kShown) SetNumber(CountId(i), m_siMaterialGive[i]);
            break;
        }
    }
}

// Needs the materials loaded first: with all needs still 0, every remainder would be 0 and the
// finish button would be enabled. The key of the finished tree is not accepted, as its layout has
// no ID_MAKETREE.
void CNChristnasEventDlg::SetDonationState(SI32 key, const SI16* donated) {
    if (!donated || !(key == 1 || key == 2 || key == 3 || key == 10 || key == 11)) return;
    SI32 remaining[kShown];
    bool done = true;
    for (SI32 i = 0; i < kShown; ++i) {
        // Donations beyond the need count as 0 remaining. A need of 100 with 70 donated leaves 30,
        // and a player able to give 50 then sees 30 in the count box.
        remaining[i] = std::max(0, m_siMaterialNeed[i] - donated[i]);
        done = done && remaining[i] == 0;
    }
    if (done) EnableControl(ID_MAKETREE, true);
    m_bLimiting = true;  // the boxes' own change events must not limit them against half-set needs
    for (SI32 i = 0; i < kShown; ++i) {
        SetNumber(NeedId(i), remaining[i]);
        SetNumber(CountId(i), std::min<SI32>(m_siMaterialGive[i], remaining[i]));
    }
    m_bLimiting = false;
}

// SetNumber can raise the change event that led here, so the flag stops the method from calling
// itself again through OnEvent.
void CNChristnasEventDlg::LimitCounts() {
    if (m_bLimiting) return;
    m_bLimiting = true;
    for (SI32 i = 0; i < kShown; ++i) {
        const SI32 typed = NumberIn(CountId(i)), need = NumberIn(NeedId(i)), held = m_siMaterialGive[i];
        // With a need of 50 and 30 held, typing 60 gives min(50, 30) = 30, typing 40 falls to the
        // second branch and also gives 30, and 20 stays as typed.
        if (typed >= need) SetNumber(CountId(i), std::min(need, held));
        else if (typed >= held) SetNumber(CountId(i), held);
    }
    m_bLimiting = false;
}

void CNChristnasEventDlg::Donate() {
    cltCommonLogic* c = ClientLogic();
    cltCharCommon* me = Me();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!c || !person) return;
    const SI32 mapType = strpages::MapVillageOf(me);
    // Donating works only in the player's home village; elsewhere the explanation box says so and
    // the window stays open.
    if (mapType != person->clBI.siHomeVillage) {
        SetText(ID_EXPLAIN, GetTxtFromMgr(8464));
        return;
    }
    sDonateMaterial body{};
    bool any = false;
    for (SI32 i = 0; i < kShown; ++i) {
        // Clamped again at sending, so the request does not depend on LimitCounts having run. The
        // bound is itself an SI16, which makes the cast below lossless.
        const SI32 n = std::clamp<SI32>(NumberIn(CountId(i)), 0, m_siMaterialGive[i]);
        body.siCount[i] = static_cast<SI16>(n);
        any = any || n != 0;
    }
    if (!any) {
        MallNotify(7651, 7700);
        DeleteDialog();
        return;
    }
    body.siMapType = mapType;
    body.siEventKind = m_siEventKind;
    // All ten uniques go out although counts are filled for the six shown groups; both arrays use
    // the same index.
    for (SI32 i = 0; i < kMaterials; ++i) body.siUnique[i] = m_siMaterialUnique[i];
    DialogHost().SendRequest<GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL>(body);
    DeleteDialog();
}

void CNChristnasEventDlg::Finish() {
    cltCommonLogic* c = ClientLogic();
    cltCharCommon* me = Me();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const SI32 mapType = strpages::MapVillageOf(me);
    // The player must hold the chief's rank for the very village he stands in. The test for
    // mapType <= 0 keeps a rank with village 0 from matching a map that belongs to no village.
    if (!c || !person || person->clCharRank.uiRankType != kChiefRank || mapType <= 0 ||
        person->clCharRank.uiVillageUnique != mapType) {
        SetText(ID_EXPLAIN, GetTxtFromMgr(7658));
        return;
    }
    sEventStructureRequest body{};
    body.siMapType = mapType;
    body.siEventKind = m_siEventKind;
    DialogHost().SendRequest<GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH>(body);
    DeleteDialog();
}

void CNChristnasEventDlg::TakeTreeItem() {
    cltCommonLogic* c = ClientLogic();
    cltCharCommon* me = Me();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!c || !person) return;
    cltItem none;  // the room asked for is any free place, so the item offered is an empty one
    none.Init();
    SI32 pos = 0, full = 0;
    // Room is checked before the request; with a full inventory the player gets a notice, the
    // window closes and nothing is sent.
    if (!person->clCharItem.CanAddInv(MainManager<cltItemManager>(c), 5, &none, nullptr, &pos, nullptr, &full,
                                      nullptr)) {
        MallNotify(422, 6981);
        DeleteDialog();
        return;
    }
    sEventStructureRequest body{};
    body.siMapType = strpages::MapVillageOf(me);
    body.siEventKind = m_siEventKind;
    // The same message as in Finish; siEventKind tells the finished tree's item apart from
    // finishing a structure.
    DialogHost().SendRequest<GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH>(body);
    DeleteDialog();
}

void CNChristnasEventDlg::OnEvent(SI32 event, SI32 id) {
    // Control 0 closes the window whatever the event is, while the buttons react to a click alone.
    if (id == 0) {
        DeleteDialog();
    } else if (id == ID_DONATE && event == EVENT_BUTTON_CLICKED) {
        Donate();
    } else if (id == ID_MAKETREE && event == EVENT_BUTTON_CLICKED) {
        Finish();
    } else if (id == ID_HAVEITEM && event == EVENT_BUTTON_CLICKED) {
        // The range test relies on the six count ids being consecutive, 889 to 894.
        TakeTreeItem();
    } else if (id >= CountId(0) && id <= CountId(kShown - 1) && event == EVENT_EDITBOX_CHANGE) {
        LimitCounts();
    }
}
