/*
 * Checks the hit testing, listing order, mouse-over state, removal and surface handling of dialog
 * controls. A test makes a dialog through the fixture, adds recording controls to it, and then
 * reads the public fields that the calls or simulated mouse messages changed. Control positions
 * are relative to the dialog, while simulated mouse points are screen positions, so the dialog's
 * place must be added to them. The dialog's controls list owns the controls, and creation order
 * decides both listing and hit priority.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/interface/InterfaceFixture.h"

using namespace interfacetest;

namespace {

class ControllerTest : public InterfaceTest {};

TEST_F(ControllerTest, HitTestLeavesAllFourEdgesOutsideAndNeverHitsAHiddenControl) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 20, 30, 40);
    struct Case {
        SI16 x, y;
        bool inside;
    };
    // The control spans x 10 to 40 (10 + 30) and y 20 to 60 (20 + 40). Both limits are excluded,
    // so x hits from 11 to 39 and y from 21 to 59.
    const Case cases[] = {
        {11, 21, true},  {39, 59, true},                       // just inside the corners
        {10, 30, false}, {40, 30, false},                      // left and right edges
        {20, 20, false}, {20, 60, false},                      // top and bottom edges
        {9, 30, false},  {41, 30, false}, {20, 19, false}, {20, 61, false},
    };
    for (const Case& k : cases) EXPECT_EQ(c->IsInside(k.x, k.y), k.inside) << k.x << "," << k.y;
    EXPECT_EQ(d->ControllerAt(20, 30), c);
    c->Show(false);
    EXPECT_FALSE(c->IsInside(20, 30));
    EXPECT_EQ(d->ControllerAt(20, 30), nullptr);
}

TEST_F(ControllerTest, ControlsKeepCreationOrderAndTheFirstCreatedIsHitFirst) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* a = d->AddControl("a", 1, CONTROLLER_KIND_BUTTON, 0, 0, 50, 50);
    TestControl* b = d->AddControl("b", 2, CONTROLLER_KIND_BUTTON, 0, 0, 50, 50);
    EXPECT_EQ(d->FirstController(), a);
    // Both controls cover the same rectangle, so only their order can decide which one
    // ControllerAt returns below.
    EXPECT_EQ(d->NextController(a), b);
    EXPECT_EQ(d->ControllerAt(10, 10), a);
    EXPECT_EQ(d->GetController(2), b);
    // made again, a control keeps its place and is listed once
    a->Create(1, CONTROLLER_KIND_BUTTON, "", 0, true, 9, 0, 0, 50, 50, 50, 50);
    EXPECT_EQ(d->FirstController(), a);
    EXPECT_EQ(d->NextController(b), nullptr);
    // Adding a control that is already listed is refused with false, which keeps the list free of
    // duplicates.
    EXPECT_FALSE(d->AddController(a));
    EXPECT_FALSE(d->m_bHasComboBox);
    d->AddControl("combo", 3, CONTROLLER_KIND_COMBOBOX, 0, 0, 50, 50);
    EXPECT_TRUE(d->m_bHasComboBox);
}

TEST_F(ControllerTest, HidingTheControlUnderTheMouseClearsMouseOverAndLeavesTheTable) {
    TestDialog* d = TestDialog::Make("d", 7, 100, 100, 200, 200);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 10, 50, 50);
    // The dialog is at 100,100, so this screen point is 20,20 inside it, within the control's 10
    // to 60 span.
    Mouse(platform::WM_MOUSEMOVE, 100 + 20, 100 + 20);
    ASSERT_EQ(d->m_pMouseOverController, c);
    ASSERT_TRUE(c->m_bMouseOver);
    c->Show(false);
    EXPECT_EQ(d->m_pMouseOverController, nullptr);
    EXPECT_FALSE(c->m_bMouseOver);
    // Hiding a control must not store a dialog position; hiding the dialog itself would set this
    // flag to 1.
    EXPECT_EQ(g_clDialogPosTable.Get(7)->uiFlag, 0);
    c->Show(true);
    // The count covers both Show calls, so just one of them refreshed the control.
    EXPECT_EQ(c->refreshes, 1);
}

TEST_F(ControllerTest, ADeletedControlLeavesTheListAndNoPointerToIt) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* a = d->AddControl("a", 1, CONTROLLER_KIND_BUTTON, 0, 0, 50, 50);
    TestControl* b = d->AddControl("b", 2, CONTROLLER_KIND_BUTTON, 60, 0, 50, 50);
    d->SetFocusController(a);
    d->m_pMouseOverController = a;
    // Erasing the owning entry destroys a, and its destruction has to unlink it from the dialog,
    // or the focus and mouse-over pointers would dangle.
    d->controls.erase(d->controls.begin());
    EXPECT_EQ(d->FirstController(), b);
    EXPECT_EQ(d->m_pFocusController, nullptr);
    EXPECT_EQ(d->m_pMouseOverController, nullptr);
}

TEST_F(ControllerTest, SurfaceFollowsTheSurfaceSizeAndNamesAreCut) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 0, 0, 30, 20);
    ASSERT_NE(c->GetSurfaceObj(), nullptr);
    ASSERT_NE(c->GetSurfaceObj()->GetSurface(), nullptr);
    EXPECT_EQ(c->GetSurfaceObj()->GetSurface()->GetColorKey(), kInterfaceColorKey);
    c->SetSurfaceWidth(64);
    EXPECT_EQ(c->GetSurfaceObj()->GetWidth(), 64);
    EXPECT_EQ(c->refreshes, 1);
    const std::string longName(300, 'a');
    // The last two arguments are the surface size. With 0 x 0 the control keeps its surface object
    // but has no surface in it, and that is not reported as an error.
    c->Create(1, CONTROLLER_KIND_BUTTON, longName.c_str(), 0, true, 9, 0, 0, 30, 20, 0, 0);
    EXPECT_EQ(std::string(c->m_szImageFile).size(), 259u);
    EXPECT_EQ(c->GetSurfaceObj()->GetSurface(), nullptr);  // nothing to render into
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    c->SetFontName("");
    EXPECT_STREQ(c->m_szFontName, "Tahoma");
}

}  // namespace

TEST_F(ControllerTest, AControlsSpriteFileKeeps259Characters) {
    TestDialog* d = TestDialog::Make("d", 5, 100, 100, 200, 200);
    TestControl* c = d->AddControl("c", 1, CONTROLLER_KIND_BUTTON, 10, 20, 30, 40);
    SetControlFileName(c, "NInterface/Image/Image_12X12_00_000.Spr");
    EXPECT_STREQ(c->m_szImageFile, "NInterface/Image/Image_12X12_00_000.Spr");
    const std::string longName(300, 'n');
    SetControlFileName(c, longName.c_str());
    EXPECT_EQ(std::string(c->m_szImageFile), std::string(259, 'n'));
    SetControlFileName(c, nullptr);  // changes nothing
    EXPECT_EQ(std::string(c->m_szImageFile).size(), 259u);
    // Nothing is asserted afterwards: the call merely has to return when there is no control.
    SetControlFileName(nullptr, "x");
}
