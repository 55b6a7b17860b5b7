// What a screen reader learns from the windows through Qt's accessibility interface.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QTest>

#include "tests/ui/deals.h"
#include "tests/ui/main_window_fixture.h"

namespace peatori::testing {
namespace {

using AccessibilityTest = MainWindowTest;

QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string Text(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = Accessible(widget);
    return accessible ? accessible->text(which).toStdString() : "(no accessible interface)";
}

struct Control {
    const char* objectName;
    QAccessible::Role role;
    const char* name;
};

// Panels are plain frames to Qt; what matters for them is the name and the description.
constexpr QAccessible::Role AnyRole = QAccessible::NoRole;

const Control MainWindowControls[] = {
    {"Command1", QAccessible::Button, "スタート"},
    {"Command2", QAccessible::Button, "次へ"},
    {"Picture1_0", AnyRole, "あなたの席"},
    {"Picture1_1", AnyRole, "席1"},
    {"Picture1_8", AnyRole, "席8"},
    {"Label10_0", QAccessible::StaticText, "あなたの状態"},
    {"Label10_1", QAccessible::StaticText, "席1の状態"},
    {"Label10_8", QAccessible::StaticText, "席8の状態"},
    {"Label9", QAccessible::StaticText, "順番: あなたから席1へ"},
    {"Label6", QAccessible::StaticText, "順番: 席1から席2へ"},
    {"Label7", QAccessible::StaticText, "順番: 席4から席5へ"},
    {"Label3", QAccessible::StaticText, "順番: 席7から席8へ"},
    {"Label8", QAccessible::StaticText, "順番: 席8からあなたへ"},
};

const Control SetupDialogControls[] = {
    {"Frame1", QAccessible::Grouping, "人数"},
    {"Label2", QAccessible::StaticText, "プレーヤー"},
    {"Label1", QAccessible::StaticText, "プレーヤーの人数"},
    {"Slider1", QAccessible::Slider, "プレーヤーの人数"},
    {"Command1", QAccessible::Button, "開始"},
    {"Command2", QAccessible::Button, "キャンセル"},
};

void ExpectControls(QWidget& window, const Control* begin, const Control* end) {
    for (const Control* control = begin; control != end; ++control) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control->objectName));
        ASSERT_NE(widget, nullptr) << control->objectName;
        QAccessibleInterface* accessible = Accessible(widget);
        ASSERT_NE(accessible, nullptr) << control->objectName;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), control->name)
            << control->objectName;
        if (control->role != AnyRole) {
            EXPECT_EQ(accessible->role(), control->role) << control->objectName;
        }
    }
}

TEST_F(AccessibilityTest, EveryControlHasAnAccessibleName) {
    ExpectControls(window, std::begin(MainWindowControls), std::end(MainWindowControls));
    // The arrows and labels between 席1 and 席8 follow the same rule; check them all.
    for (int seat = 1; seat < SeatLimit; ++seat) {
        EXPECT_EQ(Text(window.Picture1[seat], QAccessible::Name), "席" + std::to_string(seat));
    }
}

TEST_F(AccessibilityTest, SeatPanelsDescribeTheTableAsItIsDrawn) {
    // Before a game: the status texts, and no cards for the user.
    EXPECT_EQ(Text(window.Picture1[1], QAccessible::Description), "開始していない");
    EXPECT_EQ(Text(window.Picture1[0], QAccessible::Description), "");

    StartGame(2, FourteenBacksDeal);
    EXPECT_EQ(Text(window.Picture1[1], QAccessible::Description), "残り14枚");
    EXPECT_EQ(Text(window.Picture1[2], QAccessible::Description), "残り9枚");
    EXPECT_EQ(Text(window.Picture1[3], QAccessible::Description), "不参加");
    EXPECT_EQ(Text(window.Label10[1], QAccessible::Description), "残り14枚");
    // The user kept the four spades the diamonds did not pair.
    EXPECT_EQ(Text(window.Picture1[0], QAccessible::Description),
              "残り4枚。スペードの10、スペードのJ、スペードのQ、スペードのK");

    // The user draws the joker from seat 1: five cards now, the joker last.
    random.Add({ValueFor(13, 14)});
    PressNext();
    EXPECT_EQ(Text(window.Picture1[1], QAccessible::Description), "残り13枚");
    EXPECT_EQ(Text(window.Picture1[0], QAccessible::Description),
              "残り5枚。スペードの10、スペードのJ、スペードのQ、スペードのK、ジョーカー");
}

TEST_F(AccessibilityTest, SetupDialogNamesItsControlsAndFollowsTheSlider) {
    WithSetupDialog([](Form2& setup) {
        ExpectControls(setup, std::begin(SetupDialogControls), std::end(SetupDialogControls));
        QAccessibleValueInterface* value = Accessible(setup.Slider1)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), 3);
        EXPECT_EQ(Text(setup.Label1, QAccessible::Description), "3人");

        QTest::keyClick(setup.Slider1, Qt::Key_Right);
        EXPECT_EQ(value->currentValue().toInt(), 4);
        EXPECT_EQ(Text(setup.Label1, QAccessible::Description), "4人");
        setup.reject();
    });
}

TEST_F(AccessibilityTest, DrawDialogBacksAreButtonsThatDrawWhenPressed) {
    StartGame(2, FourteenBacksDeal);
    random.Add({ValueFor(0, 14)});
    bool pressed = false;
    PressNext([&pressed](Form3& draw) {
        EXPECT_EQ(Text(draw.Label1, QAccessible::Name), "引きたいカードをクリックしてください");
        for (int i = 0; i < Form3::BackCount; ++i) {
            QAccessibleInterface* back = Accessible(draw.Image1[i]);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->role(), QAccessible::Button) << i;
            EXPECT_EQ(back->text(QAccessible::Name).toStdString(),
                      "カード" + std::to_string(i + 1));
            EXPECT_FALSE(back->state().invisible) << i;
        }
        // A screen reader presses the last back, overlapped by none.
        QAccessibleActionInterface* action = Accessible(draw.Image1[13])->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        // Qt's button acts as a click does: down, and up again a moment later.
        pressed = QTest::qWaitFor([&draw] { return !draw.isVisible(); });
        if (!pressed) draw.reject();
    });
    EXPECT_TRUE(pressed) << "the press action did not close the draw dialog";
    EXPECT_EQ(Module1.HandCount[1], 13);
}

}  // namespace
}  // namespace peatori::testing
