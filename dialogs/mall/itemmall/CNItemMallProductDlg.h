#pragma once
// CNItemMallProductDlg (242): the mall items the player carries that have a use period, five to a
// page, with the dates of the period (running or not started yet).
#include <list>

#include "common/records/DialogIndexMall.h"
#include "common/records/cltItem.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNItemMallProductDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_ITEMMALLPRODUCT;
    enum : SI16 { ID_CAPTION1 = 500, ID_CAPTION2 = 501, ID_IMAGE1 = 502, ID_ROW1 = 507, ID_PAGE = 512, ID_PREV = 513,
                  ID_NEXT = 514 };
    static constexpr SI32 kRows = 5;
    static const sMallLayout& Layout();

    void Create() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // The player's period items in rank order.
    void Collect();
    void ShowPage();
    // Hats before dresses, mantles, necks and the rest; running periods before those not started.
    static SI32 RankOf(SI32 itemType, bool running);
    // The last day of a period that started on the date (year, month, day) and lasts the days.
    static void EndDate(SI32 year, SI32 month, SI32 day, SI32 days, SI32* endYear, SI32* endMonth, SI32* endDay);

    const std::list<cltItem>& GetItems() const { return m_clItems; }
    SI32 GetPage() const { return m_siPage; }
    SI32 GetPageCount() const { return m_siPageCount; }
    SI32 GetRowImage(SI32 row) const { return m_siImage[row]; }

private:
    std::list<cltItem> m_clItems;
    SI32 m_siPage = 1;
    SI32 m_siPageCount = 1;
    SI32 m_siImage[kRows] = {-1, -1, -1, -1, -1};
    SI32 m_siFrame[kRows] = {-1, -1, -1, -1, -1};
};
