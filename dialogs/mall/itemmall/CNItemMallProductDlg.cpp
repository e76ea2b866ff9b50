/*
 * Lists the carried mall items that have a use period, five to a page, with name, dates and
 * picture. Create calls Collect, which copies the matching items into m_clItems in rank order, and
 * then ShowPage, which writes the rows and notes each row's sprite for DrawAfter to draw. The page
 * buttons change m_siPage and call ShowPage again, without collecting anew.
 */
#include "dialogs/mall/itemmall/CNItemMallProductDlg.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "interface/CEditBox.h"

namespace {

// Larger than the highest rank, 400, so a period not yet started sorts behind all running ones.
constexpr SI32 kNotStarted = 10000;
constexpr size_t kRowText = 512;

std::string Formatted(SI32 number, std::initializer_list<cltDataTextArg> args) {
    char text[kRowText] = {};
    const char* format = GetTxtFromMgr(number);
    if (!format || !FormatDataText(text, sizeof text, format, args)) return "";
    return text;
}

}  // namespace

const sMallLayout& CNItemMallProductDlg::Layout() {
    static std::vector<std::string> names;
    static const sMallLayout layout = [] {
        // The rows keep pointers into these strings, so the vector must not grow past its reserve.
        // 15 names are added; a seventeenth would move them all.
        names.reserve(16);
        sMallLayout l{"NInterface/Data/NItemMallProductDlg/DLG_NItemMallProduct.ddf", "dialog_itemMallProduct", {}};
        auto add = [&l](const char* kind, std::string name, SI32 id) {
            names.push_back(std::move(name));
            l.controls.push_back({kind, names.back().c_str(), static_cast<SI16>(id)});
        };
        add("statictext", "statictext_NONAME1", ID_CAPTION1);
        add("statictext", "statictext_NONAME2", ID_CAPTION2);
        for (SI32 r = 0; r < kRows; ++r) add("imagestatic", "imagestatic_NONAME" + std::to_string(r + 1), ID_IMAGE1 + r);
        for (SI32 r = 0; r < kRows; ++r) add("editbox", "editbox_NONAME" + std::to_string(r + 1), ID_ROW1 + r);
        add("statictext", "statictext_NONAME3", ID_PAGE);
        add("button", "button_NONAME1", ID_PREV);
        add("button", "button_NONAME2", ID_NEXT);
        return l;
    }();
    return layout;
}

void CNItemMallProductDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    for (SI32 r = 0; r < kRows; ++r)
        if (auto* row = Get<CEditBox>(static_cast<SI16>(ID_ROW1 + r))) row->SetDrawScrollBar(false);
    m_siX = 250;
    m_siY = 105;
    Collect();
    ShowPage();
}

SI32 CNItemMallProductDlg::RankOf(SI32 itemType, bool running) {
    SI32 rank = 400;
    if (itemType == ITEMTYPE_HAT) rank = 100;
    else if (itemType == ITEMTYPE_DRESS) rank = 200;
    else if (itemType == ITEMTYPE_MANTLE) rank = 250;
    else if (itemType == ITEMTYPE_NECK) rank = 300;
    // A running item of some other type ranks 400 and so comes before a hat whose period has not
    // started, at 10100.
    return running ? rank : rank + kNotStarted;
}

void CNItemMallProductDlg::EndDate(SI32 year, SI32 month, SI32 day, SI32 days, SI32* endYear, SI32* endMonth,
                                   SI32* endDay) {
    // NDate carries over months and years: 30 March with 7 days gives 6 April. The year is the
    // full number, so ShowPage adds 2000 before it calls this.
    NDate date;
    date.Set(static_cast<UI16>(year), static_cast<UI8>(month), static_cast<UI8>(day));
    date.AddDays(days);
    *endYear = date.uiYear;
    *endMonth = date.uiMonth;
    *endDay = date.uiDay;
}

void CNItemMallProductDlg::Collect() {
    m_clItems.clear();
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const cltPersonInfo* person = MallPerson();
    if (!items || !person) return;
    std::list<SI32> ranks;
    for (const cltItem& item : person->clCharItem.clItem) {
        if (!items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_ITEMMALL)) continue;
        // A date counts only when year, month and day are all set. With use days it is a running
        // period; use days without any date mean a period yet to start. A half-filled date or zero
        // use days keeps the item out of the list.
        const bool dated = item.uiDateYear && item.uiDateMonth && item.uiDateDay;
        const bool running = dated && item.uiDateUseDay;
        const bool waiting = !item.uiDateYear && !item.uiDateMonth && !item.uiDateDay && item.uiDateUseDay;
        if (!running && !waiting) continue;
        const SI32 rank = RankOf(items->GetItemType(item.siUnique), running);
        // ranks runs parallel to m_clItems, place for place. Stepping past equal ranks keeps items
        // of one rank in carrying order: with 100, 200 and 10100 in the list, a new 200 goes in
        // third.
        auto at = m_clItems.begin();
        auto rankAt = ranks.begin();
        while (rankAt != ranks.end() && *rankAt <= rank) ++at, ++rankAt;
        m_clItems.insert(at, item);
        ranks.insert(rankAt, rank);
    }
}

void CNItemMallProductDlg::ShowPage() {
    // Cleared before the early return, so an empty list leaves no old text or picture behind.
    for (SI32 r = 0; r < kRows; ++r) {
        SetText(static_cast<SI16>(ID_ROW1 + r), "");
        m_siImage[r] = m_siFrame[r] = -1;
    }
    if (m_clItems.empty()) return;
    const SI32 count = static_cast<SI32>(m_clItems.size());
    // Rounds up: 5 items give 1 page, 6 give 2. The page number is then pulled back if it lies
    // beyond the end, which lets OnEvent add 1 without a check of its own.
    m_siPageCount = (count - 1) / kRows + 1;
    if (m_siPage > m_siPageCount) m_siPage = m_siPageCount;
    SetText(ID_PAGE, std::to_string(m_siPage) + "/" + std::to_string(m_siPageCount));
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    auto it = m_clItems.begin();
    std::advance(it, std::min(count, (m_siPage - 1) * kRows));
    // row moves on only when an item was written, so a skipped entry leaves no gap.
    for (SI32 row = 0; row < kRows && it != m_clItems.end(); ++it) {
        const cltItem& item = *it;
        if (item.siUnique < 1) continue;
        const char* name = items ? items->GetName(item.siUnique) : nullptr;
        char head[kRowText] = {};
        if (items && items->CanPile(item.siUnique))
            std::snprintf(head, sizeof head, "[%s] x %d  \r\n", name ? name : "", item.siItemNum);
        else
            std::snprintf(head, sizeof head, "[%s] \r\n", name ? name : "");
        std::string text = head;
        // The item stores its year counted from 2000. A zero year marks a period not yet started,
        // for which the number of days is shown instead of dates.
        if (item.uiDateYear) {
            SI32 y = 0, m = 0, d = 0;
            EndDate(item.uiDateYear + 2000, item.uiDateMonth, item.uiDateDay, item.uiDateUseDay, &y, &m, &d);
            text += Formatted(5600, {item.uiDateYear + 2000, static_cast<SI32>(item.uiDateMonth),
                                     static_cast<SI32>(item.uiDateDay)});
            text += Formatted(5601, {y, m, d});
        } else {
            text += GetTxtFromMgr(5895) ? GetTxtFromMgr(5895) : "";
            text += Formatted(5658, {static_cast<SI32>(item.uiDateUseDay)});
        }
        if (text.size() >= kRowText) text.resize(kRowText - 1);
        SetText(static_cast<SI16>(ID_ROW1 + row), text);
        SI32 file = -1, frame = -1;
        if (items && items->GetItemGImgNum(item.siUnique, file, frame)) {
            m_siImage[row] = file;
            m_siFrame[row] = frame;
        }
        ++row;
    }
}

void CNItemMallProductDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    // The base draws first, so that the pictures lie on top. Rows are 42 apart: the third one
    // starts 53 + 84 = 137 below the window's top.
    CDialogBase::DrawAfter(surface, x, y);
    cltCommonLogic* c = ClientLogic();
    for (SI32 row = 0; row < kRows && c; ++row) {
        if (m_siImage[row] < 0 || m_siFrame[row] < 0) continue;
        if (CSprFile* spr = c->GetGlobalSpr(m_siImage[row]))
            g_Graphics.PutSpr(spr, m_siX + x + 24, m_siY + y + 53 + 42 * row, m_siFrame[row], false);
    }
}

void CNItemMallProductDlg::OnEvent(SI32 event, SI32 id) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_PREV) {
        m_siPage = std::max(1, m_siPage - 1);
        ShowPage();
    } else if (id == ID_NEXT) {
        ++m_siPage;
        ShowPage();
    } else if (id == 0) {
        DeleteDialog();
    }
}
