// The gallery's checks on a small fixture dialog built from its own layout: each planted fault is
// found and named by the control it is on, and the clean dialog passes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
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

// Each case writes a small layout file into a temporary game folder, builds a dialog from it
// through the interface factory, runs the checks on it and compares the findings as "check
// control" strings. The fixture's set-up must come first, as building needs the memory device, the
// interface manager and the close button's sheet. The same folder and file path serve all the
// cases of a test, so a case's layout lasts only until the next one is written. The text checks
// that need no dialog are tested apart, on plain strings.
constexpr char kLayout[] = "NInterface/Data/DLG_GalleryFixture.ddf";

// The fixture's layout: a closable 300 x 200 dialog at (200, 150) with a button and a text, and the
// extra lines given (controls, or a page "dialog_page" inside it).
std::string Layout(const std::string& buttonCaption, const std::string& textCaption, int textX = 20, int dialogX = 200,
                   bool closable = true, const std::string& title = "Fixture", const std::string& extra = "") {
    // The dialog's line comes first because Build takes entry 0 for the dialog itself. With the
    // defaults the button covers x 20 to 104 and y 150 to 174, and the text x 20 to 220 and y 40
    // to 60, which leaves room for a page between them. Nothing is escaped, so keep commas and
    // line breaks out of captions and titles.
    return "dialog>dialog,dialog_fixture," + std::to_string(dialogX) + ",150,300,200,,300,200,0,1,0,0,,0," + title +
           ",0,1," + (closable ? "1" : "0") + ",\n" + "button>button,button_ok,20,150,84,24,,84,24,0,1,0,0,,0,0," +
           buttonCaption + ",\n" + "statictext>statictext,statictext_info," + std::to_string(textX) +
           ",40,200,20,,200,20,0,1,0,0,,0,0," + textCaption + ",\n" + extra;
}

// A button line of the fixture at (x, y), 84 x 24.
std::string ButtonLine(const std::string& name, int x, int y, const std::string& caption) {
    // The place counts from the dialog or page the button is built in, so the same line can serve
    // either.
    return "button>button," + name + "," + std::to_string(x) + "," + std::to_string(y) +
           ",84,24,,84,24,0,1,0,0,,0,0," + caption + ",\n";
}

// Builds itself, each control of the layout, and the page with its own controls when the layout has
// one (the page's controls are the lines after "dialog_page").
class FixtureDialog : public CDialogBase {
public:
    // Controls go before the dialog they were built in: the page's before the page, and all of
    // them before the base class's destructor runs on this dialog.
    ~FixtureDialog() override {
        controls.clear();
        pageControls.clear();
        page.reset();
    }
    // Returns false at the first step that fails and keeps what was built so far, which the
    // destructor then frees.
    bool Build() {
        CInterfaceFactory factory;
        if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, 30, "dialog_fixture", &Callback, false))
            return false;
        CDialogController* owner = this;
        // Numbers run from 1 in layout order, across the page too, and a page takes none:
        // button_ok is 1, statictext_info is 2 and the first extra control is 3, whether it lies
        // in the window or in its page. The expected findings name these numbers.
        SI16 id = 1;
        // Starts at 1, as entry 0 is the dialog that CreateDialog has just built.
        for (SI32 i = 1; i < factory.GetEntryCount(); ++i) {
            const sDdfEntry* e = factory.GetEntry(i);
            if (e->siKind == DDF_KIND_DIALOG) {
                page = std::make_unique<CDialogBase>();
                if (!factory.CreateChildDialog(page.get(), 31, e->szName, &Callback, this)) return false;
                // From here on controls are built in the page; nothing switches back, so the
                // window's own controls must stand before the page's line.
                owner = page.get();
                continue;
            }
            // The factory hands the new control back through this pointer, and one of the two
            // lists then owns it.
            CControllerObj* c = nullptr;
            if (!factory.CreateControllerNew(owner, &c, id++, e->szName, -1)) return false;
            (owner == this ? controls : pageControls).emplace_back(c);
        }
        return true;
    }
    // Does nothing: it only gives the factory a callback to hold, as the tests look at the
    // controls without using them.
    static void Callback(CDialogController*, SI32, SI32, CControllerObj*) {}
    std::vector<std::unique_ptr<CControllerObj>> controls;
    std::unique_ptr<CDialogBase> page;
    std::vector<std::unique_ptr<CControllerObj>> pageControls;
};

class DialogChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The 800 x 600 view plus a margin of 80 at the left and right and 40 at the top and
        // bottom, which the screen's edges in Findings match.
        ASSERT_TRUE(g_Graphics.InitMemory(960, 680, PIXELFORMAT_565));
        main.Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        // the close buttons' sheet: frame 56 the close button
        sSprImage sheet;
        sheet.width = 16;
        sheet.height = 15;
        const std::vector<UI8> pixels(16 * 15, 1);
        // Sixty frames, 0 to 59, so that number 56 exists; they are all the same plain picture.
        for (int i = 0; i < 60; ++i) sheet.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
        const std::vector<UI8> bytes = sheet.Bytes();
        // Built from a pair of iterators, so zero bytes in the sheet do not cut it short.
        dir.Write("NInterface/Button/Button_16X15_00_000.Spr", std::string(bytes.begin(), bytes.end()));
    }
    void TearDown() override {
        main.FreeManagers();
        g_GraphicsDevice.Release();
        // The result is dropped: errors recorded while the dialogs were built are not judged here.
        platform::TakeRecordedErrors();
    }

    // The findings on the fixture built from the layout, as "check control".
    std::vector<std::string> Findings(const std::string& layout, bool escapeCloses = false,
                                      std::vector<std::string> layoutMisses = {}) {
        // Written before both readers of it, ReadLayoutNames and the dialog's Build.
        dir.Write(kLayout, layout);
        const std::vector<gallery::sLayoutName> names = gallery::ReadLayoutNames("NInterface");
        FixtureDialog dialog;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method returns
        // one; after a failed build the checks still run on what there is.
        EXPECT_TRUE(dialog.Build());
        // Fields not set here keep their defaults: no text misses, a drawn share of 1.0 and each
        // optional check on. The pointers lead to locals and to the fixture's words, so the input
        // must not outlive this call.
        gallery::sCheckInput in;
        in.dialog = &dialog;
        in.layouts = &names;
        // The edges take in the margins, 80 + 800 = 880 and 40 + 600 = 640. A dialog at x 200 ends
        // at 500 and fits; one at 700 ends at 1000 and is reported.
        in.screenLeft = 80;
        in.screenTop = 40;
        in.screenRight = 880;
        in.screenBottom = 640;
        in.escapeCloses = escapeCloses;
        in.layoutMisses = std::move(layoutMisses);
        in.words = &words;
        std::vector<std::string> out;
        // The detail is left out, so its wording can change without breaking the cases.
        for (const gallery::sFinding& f : gallery::CheckDialog(in)) out.push_back(f.check + " " + f.control);
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main;
    // Holds "send" and "item" but not "senditem", which is what makes "Senditem" two words run
    // together.
    const std::set<std::string> words = {"send", "item", "money"};
};

TEST_F(DialogChecksTest, EachPlantedFaultIsFoundOnItsControlAndTheCleanDialogPasses) {
    struct sCase {
        const char* what;
        std::string layout;
        std::vector<std::string> findings;
    };
    // The whole list of findings is compared, so a planted fault must set off its own check and no
    // other. A text moved to x 150 ends at 350, past the width of 300. The second button at (60,
    // 160) overlaps button_ok from x 60 to 104 and y 160 to 174. The page at y 100 is 70 high and
    // reaches 170, over the button that starts at 150.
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
        {"closable without a title", Layout("OK", "Ready", 20, 200, true, ""), {"title dialog"}},
        {"a small letter before a capital", Layout("SearchPrice", "Ready"), {"joined button_ok (control 1)"}},
        {"a number run into a word", Layout("OK", "0money"), {"joined statictext_info (control 2)"}},
        {"two words of the folder run together", Layout("Senditem", "Ready"), {"joined button_ok (control 1)"}},
        {"a class name as the title", Layout("OK", "Ready", 20, 200, true, "CNFixtureDlg"), {"joined dialog"}},
        {"a box to type in that draws nothing",
         Layout("OK", "Ready", 20, 200, true, "Fixture", "editbox>editbox,editbox_name,120,150,100,20,,100,20,0,1,0,0,,0,0,,0,0,\n"),
         {"drawn editbox_name (control 3)"}},
        {"a picture the folder lacks",
         Layout("OK", "Ready", 20, 200, true, "Fixture",
                "imagestatic>imagestatic,imagestatic_face,230,40,48,48,NInterface/Missing.SPR,48,48,0,1,0,0,,0,0,,\n"),
         {"drawn imagestatic_face (control 3)"}},
        {"one letter on a button", Layout("B", "Ready"), {"name button_ok (control 1)"}},
        {"a button over another", Layout("OK", "Ready", 20, 200, true, "Fixture", ButtonLine("button_two", 60, 160, "Two")),
         {"over button_ok (control 1)"}},
        {"a button under the words drawn over it",
         Layout("OK", "Ready", 20, 200, true, "Fixture", "button>button,button_two,22,42,40,16,,40,16,0,1,0,0,,0,0,Go,\n"),
         {"over statictext_info (control 2)"}},
        {"a page over a control of its window",
         Layout("OK", "Ready", 20, 200, true, "Fixture",
                "dialog>dialog,dialog_page,10,100,280,70,,280,70,0,1,0,0,,0,,0,0,0,\n" +
                    ButtonLine("button_page", 10, 10, "Page")),
         {"over button_ok (control 1)"}},
    };
    for (const sCase& c : cases) EXPECT_EQ(Findings(c.layout), c.findings) << c.what;
    // a window that Escape closes needs no close button
    EXPECT_EQ(Findings(Layout("OK", "Ready", 20, 200, false), true), std::vector<std::string>{});
    // words apart, an ordinal, a page clear of its window's controls, a button on its picture
    EXPECT_EQ(Findings(Layout("Send item", "Ready for the 1st")), std::vector<std::string>{});
    // The picture covers x 10 to 130 and y 140 to 180, all of button_ok, and a button lying on a
    // picture is no finding.
    EXPECT_EQ(Findings(Layout("OK", "Ready", 20, 200, true, "Fixture",
                              "imagestatic>imagestatic,imagestatic_back,10,140,120,40,,120,40,0,1,0,0,,0,0,,\n")),
              std::vector<std::string>{});
    // a button inside words drawn over it where they leave it clear, as in a frame
    EXPECT_EQ(Findings(Layout("OK", "Ready", 20, 200, true, "Fixture",
                              "button>button,button_two,150,42,40,16,,40,16,0,1,0,0,,0,0,Go,\n")),
              std::vector<std::string>{});
    // At y 66 the page ends at 136, clear of the text that ends at 60 and the button that starts
    // at 150.
    EXPECT_EQ(Findings(Layout("OK", "Ready", 20, 200, true, "Fixture",
                              "dialog>dialog,dialog_page,10,66,280,70,,280,70,0,1,0,0,,0,,0,0,0,\n" +
                                  ButtonLine("button_page", 10, 10, "Page"))),
              std::vector<std::string>{});
    // the layout the dialog asked for and did not find
    EXPECT_EQ(Findings(Layout("OK", "Ready"), false, {"file NInterface/Data/DLG_Missing.ddf"}),
              std::vector<std::string>{"layout file NInterface/Data/DLG_Missing.ddf"});
}

// Faults come in a fixed order, not the text's: "T2865 %s NULL" gives null before format. Two
// formats in one text count once.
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
