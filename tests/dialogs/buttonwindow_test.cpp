#include "dialogs/buttonwindow.h"

#include <gtest/gtest.h>

#include "dialogs/buttonwindowlayout.h"
#include "dialogs/windowfixture.h"

namespace vun::test {
namespace {

class ButtonWindowTest : public WindowFixture {
protected:
    CButtonDlg* openButtonWindow() {
        return startWith(&CCanvasDlg::openButtonWindow, &CCanvasDlg::buttonWindow);
    }
};

TEST_F(ButtonWindowTest, InsertIntoAnEmptyDesignCopiesTheTemplate) {
    CButtonDlg* w = openButtonWindow();
    click(w, kInsertButton);
    ASSERT_EQ(design().lastbutton, 2);
    EXPECT_EQ(button(1).key, 40);
}

}  // namespace
}  // namespace vun::test
