#pragma once
// The obtained-item notice (223): a small borderless window at the top of the screen with the item's
// picture, its name, count and price, shown for ten action passes. A name wider than the name field
// widens the window.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CImageStatic;
class cltItem;
class CStaticText;

class CNShowGetItemDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SHOWGETITEM;
    enum : SI16 { ID_BACKGROUND = 329, ID_IMAGE = 330, ID_NAME = 331, ID_UNITS = 332, ID_PRICE = 333 };
    static constexpr SI16 kShownPasses = 10;
    static constexpr SI32 kNarrowName = 90;  // pixels: a name this wide keeps the base widths
    // The pixel width of a text in the name field's font; null: measured by the name field.
    using TextMeasure = SI32 (*)(const char* text);

    CNShowGetItemDlg();
    ~CNShowGetItemDlg() override;

    // From its layout, hidden, translucent, its timer on.
    void Create() override;
    // Counts the passes while shown; the tenth hides it.
    void Action() override;
    // An item without a picture shows nothing; a second Show keeps the count.
    void Show(const cltItem* item, const char* name, SI64 price);

    void SetTextMeasure(TextMeasure measure) { m_pMeasure = measure; }
    SI16 GetBaseWidth() const { return m_siBaseWidth; }
    SI16 GetBaseNameWidth() const { return m_siBaseNameWidth; }
    SI16 GetCounter() const { return m_siCounter; }
    CStaticText* GetName() const { return m_pName.get(); }
    CStaticText* GetUnits() const { return m_pUnits.get(); }
    CStaticText* GetPrice() const { return m_pPrice.get(); }
    CImageStatic* GetImage() const { return m_pImage.get(); }

    using CDialogController::Show;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    SI32 NameWidth(const char* text);

    SI32 m_siImageFile = 0;
    SI32 m_siImageFrame = 0;
    SI16 m_siBaseWidth = 0;
    SI16 m_siBaseNameWidth = 0;
    SI16 m_siCounter = 0;
    TextMeasure m_pMeasure = nullptr;
    std::unique_ptr<CImageStatic> m_pBackground;
    std::unique_ptr<CImageStatic> m_pImage;
    std::unique_ptr<CStaticText> m_pName;
    std::unique_ptr<CStaticText> m_pUnits;
    std::unique_ptr<CStaticText> m_pPrice;
};
