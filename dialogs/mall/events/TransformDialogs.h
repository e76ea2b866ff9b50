#pragma once
// The transform windows: CNTransformCharInfoDlg (295) browses the transformable kinds with their
// animated portrait, synchro rate, time left and bonuses, transforms or stops, registers a kind by
// its item and adds time by tickets; CNTransformCharStoryDlg (296) lists the story chapters and the
// rate each needs; CNTransformCharStoryReadDlg (297) is the reading window of a chapter.
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class cltCharClient;
class cltKindInfo;

class CNTransformCharInfoDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_TRANSFORMCHARINFO;
    static constexpr UI32 kActionMs = 500;
    static constexpr SI32 kTimeSlot = 1;  // the person's time meter of the transform
    static constexpr SI32 kTickets[3] = {5410, 5411, 5412};  // 1, 7 and 30 days
    enum : SI16 {
        ID_OUTLINE_SPIRIT = 1,
        ID_SEALED = 2,
        ID_PORTRAIT = 3,
        ID_REGISTER = 4,
        ID_TRANSFORM = 5,
        ID_CANCEL = 6,
        ID_DAY1 = 7,
        ID_DAY7 = 8,
        ID_DAY30 = 9,
        ID_STORY = 10,
        ID_CLOSE = 11,
        ID_LEFT = 12,
        ID_RIGHT = 13,
        ID_NAME = 14,
        ID_CAPTION_LUCK = 23,
        ID_CAPTION_DEXTERITY = 24,
        ID_REMAIN = 25,
        ID_RATE = 26,
        ID_STRENGTH = 27,
        ID_DEX = 28,
        ID_MAGIC = 29,
        ID_LIFE = 30,
        ID_ARMOUR = 31,
        ID_LUCK = 32,
        ID_DEXTERITY = 33,
        ID_WEAPON_EFFECT = 34,
        ID_OUTLINE_STAT = 35,
        // the image outline takes an id of its own: 0 is the close button's
        ID_OUTLINE_IMAGE = 36,
    };
    // Messages of the confirmation boxes.
    enum : SI16 { MSG_TRANSFORM = 0, MSG_REGISTER = 1, MSG_TICKET = 2 };  // tickets 2, 3 and 4
    static const sMallLayout& Layout();

    CNTransformCharInfoDlg();
    ~CNTransformCharInfoDlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The kind's animation, drawing size and name, then its bonuses.
    void SetupKind();
    void ShowStats();

    SI32 GetTransformKind() const { return m_siTransformKind; }
    SI32 GetDrawWidth() const { return m_siDrawWidth; }
    SI32 GetDrawHeight() const { return m_siDrawHeight; }
    SI32 GetFrameIndex() const { return m_stAniState.siFrame; }
    // Whether the kind is drawn under the seal (not in the character's transform list).
    bool IsSealed() const;

private:
    // The character animation record of the portrait.
    struct sAniState {
        SI32 siFrame = 0;
        SI32 siCounter = 0;
        SI32 siDelay = 0;
        SI32 siSecond = 0;
        SI32 siRest[3] = {};
    };
    void Notice(SI32 text);
    // The next transformable kind from `from` in steps of `step`; false (nothing changed) when none.
    bool StepKind(SI32 from, SI32 step);
    cltKindInfo* ShownKind() const;
    SI32 TimeLeft() const;

    SI32 m_siTransformKind = -1;
    sAniState m_stAniState;
    SI32 m_siAniType = 5;
    SI32 m_siAniDir = 65;  // down-right
    SI32 m_siAniImgFrame = 0;
    SI32 m_siDrawWidth = 0;
    SI32 m_siDrawHeight = 0;
    SI32 m_siDrawOffX = 0;
    SI32 m_siDrawOffY = 0;
    CSprFile m_clSealSpr;
};

class CNTransformCharStoryDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_TRANSFORMCHARSTORY;
    static constexpr SI32 kChapters = 22;
    static constexpr SI32 kFirstReadable = 6;  // chapters 1 to 5 have no reading window
    enum : SI16 { ID_LIST = 36, ID_READ = 37, ID_CLOSE = 38 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    SI32 GetStoryRow() const { return m_siStoryRow; }

private:
    SI32 m_siStoryRow = -1;
};

class CNTransformCharStoryReadDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_TRANSFORMCHARSTORYREAD;
    enum : SI16 { ID_CLOSE = 39 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};
