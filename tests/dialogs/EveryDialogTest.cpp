// Builds every row the program registers, at each size of the client's screen-mode table, on the
// headless memory device: Create makes the named controls of the row's layout, the dialog draws once
// into a surface and is destroyed. Every registered row needs an entry in its family's table, and a
// stand-in must not stay registered for a row that another family has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/cltClient.h"
#include "common/characters/cltCharManager.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SurfaceText.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"

namespace dialogtest {

std::vector<sFamilyTable>& FamilyTables() {
    static std::vector<sFamilyTable> tables;
    return tables;
}

}  // namespace dialogtest

namespace {

using dialogtest::FamilyTables;
using dialogtest::sFamilyDialog;
using dialogtest::sFamilyTable;

// The client's own rows: the toolkit's message boxes and popup list, and the dialog base itself.
std::vector<sFamilyDialog> ClientRows() {
    std::vector<sFamilyDialog> rows;
    for (SI16 index = 0; index <= 10; ++index) rows.push_back({index, "CMsgBoxDlg", nullptr, nullptr, {}});
    rows.push_back({11, "CPopupListDlg", nullptr, nullptr, {}});
    rows.push_back({115, "CMsgBoxDlg", nullptr, nullptr, {}});
    rows.push_back({217, "CMsgBoxDlg", nullptr, nullptr, {}});
    rows.push_back({44, "CNEmptyDlg", nullptr, nullptr, {}, false});
    rows.push_back({105, "CNEmpty2Dlg", nullptr, nullptr, {}, false});
    rows.push_back({136, "CNMenuDlg", nullptr, nullptr, {}, false});
    rows.push_back({196, "CNSysMenuDlg", nullptr, nullptr, {}, false});
    return rows;
}
const dialogtest::FamilyTableRegistrar kClient("client", false, &ClientRows);

// The entry of every table for the index, with its table.
struct sEntry {
    const sFamilyTable* table;
    sFamilyDialog row;
};
std::vector<sEntry> EntriesOf(SI32 index) {
    std::vector<sEntry> out;
    for (const sFamilyTable& table : FamilyTables())
        for (const sFamilyDialog& row : table.rows())
            if (row.index == index) out.push_back({&table, row});
    return out;
}

// The screen mode's name, then its drawing surface: "800x600_960x680".
std::string SizeName(const ::testing::TestParamInfo<sScreenModeSurface>& info) {
    const char* mode = info.param.kind == RESOLUTION_800X600    ? "800x600"
                       : info.param.kind == RESOLUTION_1024X768  ? "1024x768"
                       : info.param.kind == RESOLUTION_1280X1024 ? "1280x1024"
                       : info.param.kind == RESOLUTION_1024X600  ? "1024x600"
                                                                 : "other";
    return std::string(mode) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class EveryDialogTest : public ::testing::TestWithParam<sScreenModeSurface> {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        DialogClasses().ResetToDefaults();
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;  // the panels of the game screen open only with it
        const sScreenModeSurface& size = GetParam();
        ASSERT_TRUE(g_Graphics.InitMemory(size.width, size.height, PIXELFORMAT_565));
        client = std::make_unique<cltClient>();
        client->siResolutionKind = size.kind;
        client->siScreenWidth = size.width;
        client->siScreenHeight = size.height;
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // the sound options open only with the player's character
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
    }
    void TearDown() override {
        client.reset();
        g_GraphicsDevice.Release();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }

    // Builds the row, checks its named controls, draws it once and destroys it.
    void BuildDrawDestroy(const sFamilyDialog& row) {
        SCOPED_TRACE(::testing::Message() << row.index << " " << row.className << " switch " << row.countrySwitch);
        if (row.countrySwitch >= 0) client->SetCountrySwitch(row.countrySwitch, true);
        if (row.writeLayout) row.writeLayout();
        std::vector<bool> before(MAX_DIALOG);
        for (SI32 i = 0; i < MAX_DIALOG; ++i) before[i] = client->GetDialog(i) != nullptr;
        client->CreateInterface(row.index, false);
        CDialogBase* dialog = client->GetDialog(row.index);
        ASSERT_NE(dialog, nullptr);
        // a window that opens another on its own (the exit window outside the game opens its question,
        // which holds the clicks) is checked alone
        for (SI32 i = 0; i < MAX_DIALOG; ++i)
            if (i != row.index && !before[i])
                if (CDialogBase* other = client->GetDialog(i)) client->DestroyInterface(other);
        EXPECT_EQ(dialog->m_bCreated, row.built);
        if (row.layoutFile) {
            CInterfaceFactory layout;
            ASSERT_TRUE(layout.LoadFile(row.layoutFile));
            for (size_t i = 0; i < row.controls.size(); ++i) {
                const char* name = row.controls[i];
                const SI32 entry = layout.FindEntry(name);
                ASSERT_GE(entry, 0) << name;
                const SI16 id = i < row.controlIds.size() ? row.controlIds[i] : static_cast<SI16>(entry);
                EXPECT_NE(dialog->GetController(id), nullptr) << name;
            }
        }
        CSurface16 surface(GetParam().width, GetParam().height);
        {
            CSurfaceDrawScope scope(g_Graphics, &surface);
            ASSERT_TRUE(scope.IsLocked());
            dialog->DrawDialog(0, 0);
        }
        if (!row.controlsOutside) ExpectControlsInside(*dialog);
        ClickEveryControl(*dialog);
        client->DestroyInterface(dialog);
        EXPECT_EQ(client->GetDialog(row.index), nullptr);
        if (row.countrySwitch >= 0) client->SetCountrySwitch(row.countrySwitch, false);
    }

    // Every shown control lies inside its dialog's rectangle.
    static void ExpectControlsInside(const CDialogBase& dialog) {
        for (const CControllerObj* c = dialog.FirstController(); c; c = dialog.NextController(c)) {
            if (!c->m_bShow) continue;
            EXPECT_TRUE(c->m_siX >= 0 && c->m_siY >= 0 && c->m_siX + c->m_siWidth <= dialog.m_siWidth &&
                        c->m_siY + c->m_siHeight <= dialog.m_siHeight)
                << "control " << c->m_siId << " at " << c->m_siX << "," << c->m_siY << " " << c->m_siWidth << "x"
                << c->m_siHeight << " outside the dialog's " << dialog.m_siWidth << "x" << dialog.m_siHeight;
        }
    }

    // The pointer on the centre of each shown control inside its dialog, as the window shows it (the
    // dialog drawn at the view's origin, the window showing the back buffer from its margins): the
    // interface finds that control there, or one created before it that it lies under.
    void ClickEveryControl(CDialogBase& dialog) {
        CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
        if (!mgr || !mgr->IsDialog(&dialog)) return;
        dialog.Show(true);
        mgr->BringToFront(&dialog);
        for (CControllerObj* c = dialog.FirstController(); c; c = dialog.NextController(c)) {
            if (!c->m_bShow || c->m_siWidth <= 0 || c->m_siHeight <= 0) continue;
            const SI32 cx = dialog.m_siX + c->m_siX + c->m_siWidth / 2, cy = dialog.m_siY + c->m_siY + c->m_siHeight / 2;
            // the interface routes a click to the dialog whose rectangle holds it
            if (!dialog.IsInsideDialog(cx, cy)) continue;
            const SI32 x = cx - cltClient::kViewMarginX, y = cy - cltClient::kViewMarginY;
            client->siMouseX = x;
            client->siMouseY = y;
            CDialogController* hitDialog = nullptr;
            CControllerObj* hit = nullptr;
            ASSERT_TRUE(mgr->DialogAtCursor(&hitDialog, &hit)) << c->m_siId;
            EXPECT_EQ(hitDialog, &dialog) << c->m_siId;
            bool under = hit == c;
            for (CControllerObj* o = dialog.FirstController(); !under && o && o != c; o = dialog.NextController(o))
                under = o == hit;
            EXPECT_TRUE(under) << "control " << c->m_siId << " at " << x << "," << y;
        }
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;

private:
    bool m_savedSwitch = false;
};

TEST_P(EveryDialogTest, EveryRegisteredRowBuildsItsNamedControlsDrawsAndIsDestroyed) {
    SI32 built = 0;
    for (SI32 index = 0; index < MAX_DIALOG; ++index) {
        const sDialogClass* cls = DialogClasses().Get(index);
        if (!cls) continue;
        const sFamilyTable* family = nullptr;
        for (const sEntry& entry : EntriesOf(index)) {
            // the entries of the family whose class the row holds
            if (entry.table->standIns != cls->standIn || (family && entry.table != family)) continue;
            family = entry.table;
            BuildDrawDestroy(entry.row);
            ++built;
        }
    }
    EXPECT_GT(built, 0);
}

INSTANTIATE_TEST_SUITE_P(ScreenModes, EveryDialogTest, ::testing::ValuesIn(GetScreenModeSurfaces()), SizeName);

class EveryDialogRows : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientProgram();
        DialogClasses().ResetToDefaults();
    }
};

TEST_F(EveryDialogRows, EveryRegisteredRowHasAnEntryOfItsClassInAFamilyTable) {
    for (SI32 index = 0; index < MAX_DIALOG; ++index) {
        const sDialogClass* cls = DialogClasses().Get(index);
        if (!cls) continue;
        const std::vector<sEntry> entries = EntriesOf(index);
        EXPECT_FALSE(entries.empty()) << "row " << index << " (" << GetDialogRow(index).className
                                      << ") has a class and no family-table entry";
        for (const sEntry& entry : entries)
            EXPECT_STREQ(entry.row.className, GetDialogRow(index).className) << entry.table->family << " " << index;
    }
}

TEST_F(EveryDialogRows, NoStandInIsRegisteredForARowThatAnotherFamilyHas) {
    for (SI32 index = 0; index < MAX_DIALOG; ++index) {
        const sDialogClass* cls = DialogClasses().Get(index);
        for (const sEntry& entry : EntriesOf(index)) {
            if (entry.table->standIns) continue;
            ASSERT_NE(cls, nullptr) << entry.table->family << " has row " << index << " and nothing registers it";
            EXPECT_FALSE(cls->standIn) << "a stand-in is still registered for row " << index << " of "
                                       << entry.table->family;
        }
    }
}

TEST_F(EveryDialogRows, AStandInEntryNamesARowTheStandInsRegister) {
    for (const sFamilyTable& table : FamilyTables()) {
        if (!table.standIns) continue;
        for (const sFamilyDialog& row : table.rows()) {
            const sDialogClass* cls = DialogClasses().Get(row.index);
            ASSERT_NE(cls, nullptr) << row.index;
            EXPECT_TRUE(cls->standIn) << row.index;
        }
    }
}

}  // namespace
