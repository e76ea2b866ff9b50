#pragma once
// CNMakeItemDlg (48): the item the player has just made, its picture and a text; it goes on its
// 12th shown action step after it was built, whatever arrived in between.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CImageStatic;
class cltItem;
class CStaticText;

class CNMakeItemDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MAKEITEM;
    static constexpr SI16 kLifeSteps = 12;
    enum : SI16 { ID_PICTURE = 288, ID_TEXT = 289 };

    CNMakeItemDlg();
    ~CNMakeItemDlg() override;

    void Create() override;
    // The item just made, with the values the server sent. An item of unique 0 keeps the last picture;
    // an item without picture or name changes nothing.
    void SetMakeItem(const cltItem* item, SI32 valueA, SI32 skill, SI32 skillValue, SI32 valueD);
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // D / 1,000, held to -1,000..1,000.
    static double ScaledValue(SI32 valueD);

    SI16 GetSteps() const { return m_siSteps; }
    CImageStatic* GetPicture() const { return m_pPicture.get(); }
    CStaticText* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI32 m_siImageFile = 0;
    SI32 m_siImageFrame = 0;
    SI16 m_siSteps = 0;
    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CStaticText> m_pText;
};
