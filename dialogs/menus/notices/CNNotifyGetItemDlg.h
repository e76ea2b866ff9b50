#pragma once
// The item-acquired notice (17): the item's picture, name, count and price, hidden after about seven
// seconds; and the event notice frame (18) with a title and one global image. Both are built in code
// once at start-up and afterwards only shown and hidden.
#include <initializer_list>
#include <memory>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CStaticText;

class CNNotifyGetItemDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_NOTIFYGETITEM;
    static constexpr SI16 ID_BODY = 73;
    static constexpr SI16 kShownPasses = 6;  // passes counted before the one that hides it
    static constexpr size_t kTextSize = 260;

    CNNotifyGetItemDlg();
    ~CNNotifyGetItemDlg() override;

    void Create() override;
    // Counts the passes while shown; the seventh hides it.
    void Action() override;
    // The item's picture on a light box.
    void DrawBack(SI16 x, SI16 y) override;
    // The timer goes on even when nothing is shown.
    void Show(const cltItem* item, SI64 price);
    // Shows the title and the checked formatter's text (cut at 259 bytes); the count starts again.
    void ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) override;
    void Hide();

    // The global image and frame of an item picture number: the images 155 to 158 hold 200, 191, 210
    // and 200 pictures in turn; a number beyond them is frame 0 of image 155.
    static void PictureOf(SI32 imageNumber, SI32& image, SI32& frame);

    const cltItem& GetItem() const { return m_clItem; }
    CStaticText* GetBody() const { return m_pBody.get(); }
    SI16 GetTicks() const { return m_siTicks; }

    using CDialogController::Show;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    cltItem m_clItem{};
    std::unique_ptr<CStaticText> m_pBody;
    SI16 m_siTicks = 0;
};

class CNNoticeEventMsgDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_NOTICEEVENTMSG;

    void Create() override;
    // Frame 0 of the image, when there is one.
    void DrawBack(SI16 x, SI16 y) override;
    void Show(const char* title, SI32 imageNumber);
    void Hide();
    SI32 GetImage() const { return m_siImage; }

    using CDialogController::Show;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI32 m_siImage = -1;
};
