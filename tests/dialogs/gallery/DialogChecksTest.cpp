// The gallery's checks on a small fixture dialog built from its own layout: each planted fault is
// found and named by the control it is on, and the clean dialog passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/gallery/DialogChecks.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/DLG_GalleryFixture.ddf";

// The fixture's layout: a closable 300 x 200 dialog at (200, 150) with a button and a text.
std::string Layout(const std::string& buttonCaption, const std::string& textCaption, int textX = 20, int dialogX = 200,
                   bool closable = true) {
    return "dialog>dialog,dialog_fixture," + std::to_string(dialogX) + ",150,300,200,,300,200,0,1,0,0,,0,Fixture,0,1," +
           (closable ? "1" : "0") + ",\n" + "button>button,button_ok,20,150,84,24,,84,24,0,1,0,0,,0,0," +
           buttonCaption + ",\n" + "statictext>statictext,statictext_info," + std::to_string(textX) +
           ",40,200,20,,200,20,0,1,0,0,,0,0," + textCaption + ",\n";
}

class FixtureDialog : public CDialogBase {
public:
    ~FixtureDialog() override { controls.clear(); }
    bool Build() {
        CInterfaceFactory factory;
        if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, 30, "dialog_fixture", &Callback, false))
            return false;
        for (const auto& [id, name] : {std::pair<SI16, const char*>{1, "button_ok"}, {2, "statictext_info"}}) {
            CControllerObj* c = nullptr;
            if (!factory.CreateControllerNew(this, &c, id, name, -1)) return false;
            controls.emplace_back(c);
        }
        return true;
    }
    static void Callback(CDialogController*, SI32, SI32, CControllerObj*) {}
    std::vector<std::unique_ptr<CControllerObj>> controls;
};

class DialogChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        ASSERT_TRUE(g_Graphics.InitMemory(960, 680, PIXELFORMAT_565));
        main.Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
    }
    void TearDown() override {
        main.FreeManagers();
        g_GraphicsDevice.Release();
        platform::TakeRecordedErrors();
    }

    // The findings on the fixture built from the layout, as "check control".
    std::vector<std::string> Findings(const std::string& layout, bool escapeCloses = false) {
        dir.Write(kLayout, layout);
        const std::vector<gallery::sLayoutName> names = gallery::ReadLayoutNames("NInterface");
        FixtureDialog dialog;
        EXPECT_TRUE(dialog.Build());
        gallery::sCheckInput in;
        in.dialog = &dialog;
        in.layouts = &names;
        in.screenLeft = 80;
        in.screenTop = 40;
        in.screenRight = 880;
        in.screenBottom = 640;
        in.escapeCloses = escapeCloses;
        std::vector<std::string> out;
        for (const gallery::sFinding& f : gallery::CheckDialog(in)) out.push_back(f.check + " " + f.control);
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main;
};

TEST_F(DialogChecksTest, EachPlantedFaultIsFoundOnItsControlAndTheCleanDialogPasses) {
    struct sCase {
        const char* what;
        std::string layout;
        std::vector<std::string> findings;
    };
    const std::vector<sCase> cases = {
        {"clean", Layout("OK", "Ready"), {}},
        {"caption equal to its control's name", Layout("button_ok", "Ready"), {"name button_ok (control 1)"}},
        {"a piece of a name", Layout("OK", "atictext_inf"), {"name statictext_info (control 2)"}},
        {"a control name given in code", Layout("button_npc", "Ready"), {"name button_ok (control 1)"}},
        {"missing-text marker", Layout("OK", "T2865 (new)"), {"text statictext_info (control 2)"}},
        {"NULL", Layout("NULL", "Ready"), {"null button_ok (control 1)"}},
        {"unfilled format", Layout("OK", "Success rate %d%c"), {"format statictext_info (control 2)"}},
        {"caption wider than its button",
         Layout("A caption far too long for it", "Ready"),
         {"cut button_ok (control 1)"}},
        {"control outside the dialog", Layout("OK", "Ready", 150), {"outside statictext_info (control 2)"}},
        {"dialog outside the screen", Layout("OK", "Ready", 20, 700), {"screen dialog"}},
        {"neither close button nor Escape", Layout("OK", "Ready", 20, 200, false), {"close dialog"}},
    };
    for (const sCase& c : cases) EXPECT_EQ(Findings(c.layout), c.findings) << c.what;
    // a window that Escape closes needs no close button
    EXPECT_EQ(Findings(Layout("OK", "Ready", 20, 200, false), true), std::vector<std::string>{});
}

TEST(DialogTextFaults, MarkersNullAndFormatsAreFoundAndOrdinaryWordsAreNot) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Needs T2854 skill level 5", {"text"}},
        {"T2865", {"text"}},
        {"Box: NULL", {"null"}},
        {"Success rate %d%c", {"format"}},
        {"%s joined", {"format"}},
        {"Level %3d", {"format"}},
        {"T2865 %s NULL", {"text", "null", "format"}},
        {"50% off", {}},
        {"100%", {}},
        {"T-shirt for Tom", {}},
        {"ATM5000 T12", {}},
        {"NULLIFY the nullity", {}},
    };
    for (const auto& [text, faults] : cases) EXPECT_EQ(gallery::TextFaults(text), faults) << text;
}

}  // namespace
