/*
 * Shows the stage, the step number and four lines of progress over the scene while the player is
 * on the event map. Create builds the panel hidden, and it appears with the first SetInfo call,
 * which supplies all of its contents. Action then checks the player's map once per timer interval
 * and deletes the dialog when the player is elsewhere.
 */
#include "dialogs/quest/events/CNServerEventIndunInfoDlg.h"

#include <string>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr SI32 kCentred = 37;

void NoEvent(CDialogController*, SI32, SI32, CControllerObj*) {}

}  // namespace

CNServerEventIndunInfoDlg::CNServerEventIndunInfoDlg() = default;
CNServerEventIndunInfoDlg::~CNServerEventIndunInfoDlg() { m_clControls.Clear(); }

void CNServerEventIndunInfoDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, "NInterface/Data/NServerEvent/NServerEventIndunInfo.ddf", kIndex,
                                       "dialog_servereventinduninfo", &NoEvent, 0, 100, 250, 150);
    m_clControls.Build(this, factory,
                       {{"statictext", "statictext_remaintime", ID_REMAINTIME},
                        {"statictext", "statictext_remainmonster", ID_REMAINMONSTER},
                        {"statictext", "statictext_score", ID_SCORE},
                        {"statictext", "statictext_indunscore", ID_INDUNSCORE},
                        {"statictext", "statictext_clearstep", ID_CLEARSTEP}});
    // The loop needs the label ids to be consecutive, with ID_REMAINTIME first and ID_CLEARSTEP
    // last. The step number alone gets the large centred font.
    for (SI16 id = ID_REMAINTIME; id <= ID_CLEARSTEP; ++id)
        if (CStaticText* s = m_clControls.Get<CStaticText>(id)) {
            s->m_uiTextColor = kWhite;
            if (id == ID_CLEARSTEP) {
                s->m_siFontHeight = 50;
                s->m_uiTextFormat = kCentred;
            }
            s->Refresh();
        }
    cltCommonLogic* c = ClientLogic();
    // The position has to be worked out before the width is set to zero below. With a width of 250
    // on an 800 pixel screen, x is (800 + 80 - 250) / 2 = 315.
    m_siX = static_cast<SI16>(((c ? c->GetScreenXSize() : 800) + 80 - m_siWidth) / 2);
    m_siY = 100;
    // no size: clicks go through to the scene
    m_siWidth = 0;
    m_siHeight = 0;
    m_siDrawMode = 1;
    m_siAlphaLevel = 10;
    // Nothing is shown until SetInfo has text to display.
    Show(false);
    m_uiActionInterval = 1000;
    m_bActionTimer = true;
}

void CNServerEventIndunInfoDlg::SetInfo(SI32 stage, SI32 clearStep, const char* const (&lines)[4]) {
    // The stage picks the background frame, and a value outside 0 to 3 falls back to frame 0.
    m_siFrameImage = static_cast<SI16>(stage >= 0 && stage <= 3 ? stage : 0);
    if (CStaticText* s = m_clControls.Get<CStaticText>(ID_CLEARSTEP)) s->SetText(std::to_string(clearStep).c_str(), kCentred);
    // This order ties each entry of lines to its label, so callers must pass remaining time,
    // remaining monsters, score and indun score in that sequence.
    const SI16 ids[4] = {ID_REMAINTIME, ID_REMAINMONSTER, ID_SCORE, ID_INDUNSCORE};
    // A null entry clears its label, so no text from an earlier call remains.
    for (SI32 i = 0; i < 4; ++i)
        if (CStaticText* s = m_clControls.Get<CStaticText>(ids[i])) s->SetText(lines[i] ? lines[i] : "", TEXTFORMAT_KEEP);
    Show(true);
}

// A map that is no clone counts as its own mother.
void CNServerEventIndunInfoDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    const SI32 map = person ? person->clBI.GetMapIndex() : 0;
    const SI32 mother = maps ? maps->GetMotherOfClone(map) : 0;
    // A clone is compared by its mother map, so every copy of the event map keeps the panel open.
    // A mother of 0 means the map's own index is used. With no person the index is 0, which is
    // compared in the same way.
    if ((mother ? mother : map) != kEventMap) DeleteDialog();
}

const char* CNServerEventIndunInfoDlg::Text(SI16 id) const {
    CStaticText* s = m_clControls.Get<CStaticText>(id);
    return s ? s->GetText() : nullptr;
}
