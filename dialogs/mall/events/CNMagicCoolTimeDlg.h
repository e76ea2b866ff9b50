#pragma once
// The magic cool-time display (375) in the screen's lower right corner: the icon of the player's
// current magic with the sweep of its cool-down after a cast, and the two timed blessings with their
// icons, the time left and the sweep of their own cast delay; an icon blinks in a blessing's last
// seconds. No frame and no input; the frame step makes it again whenever it is missing.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNMagicCoolTimeDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_MAGICCOOLTIME;
    enum : SI16 {
        ID_REMAIN1 = 0, ID_REMAIN2 = 1, ID_REMAIN1_SHADOW = 2, ID_REMAIN2_SHADOW = 3,
        ID_ACTIVE_BACK = 4, ID_BUF1_BACK = 5, ID_BUF2_BACK = 6,
        ID_ACTIVE = 7, ID_BUF1 = 8, ID_BUF2 = 9,
        ID_ACTIVE_COOL = 10, ID_BUF1_COOL = 11, ID_BUF2_COOL = 12,
    };
    static constexpr SI32 kSweepFrames = 24;  // the sweep's last frame
    static constexpr UI32 kTick = 500;
    static const sMallLayout& Layout();

    // A second call deletes the display (the frame step makes it again).
    void Create() override;
    void OnEvent(SI32, SI32) override {}
    void Action() override;

    // A cast of the current magic: the cool-down of that length starts now.
    void SetCoolTime(UI32 ms);
    void UpdateCurrent();
    void UpdateBuffs();

    UI32 GetCoolTime() const { return m_uiCoolTime; }
    UI32 GetCoolStart() const { return m_uiCoolStart; }
    // The frame a control shows, -1 when hidden or missing.
    SI32 ShownFrame(SI16 id) const;

    // The sweep's frame after elapsed of length ms (0 to 24); -1 once elapsed passed the length.
    static SI32 SweepFrame(UI32 elapsed, UI32 length);
    // "mm : ss" of a time left in ms; a time past its end is held at 00 : 00.
    static void FormatTimeLeft(SI64 ms, char* out, size_t size);

private:
    void SetFrame(SI16 id, SI32 frame);
    UI32 m_uiCoolTime = 0;
    UI32 m_uiCoolStart = 0;
    bool m_bBuilt = false;
};
