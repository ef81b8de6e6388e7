/*
 * Checks that OnRadioChosen runs a button's callback only when a user action or click() makes that
 * button the new choice, not when the checked button is pressed again and not when code calls
 * setChecked. The fixture puts two buttons in one window, checks the first, and has each callback
 * append its tag to acted. The test runs a table of steps in order, each starting from the state
 * the previous step left, and after each one compares the whole log and the second button's state.
 */
#include "widgets/radio_choice.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zx {
namespace {

// Two radio buttons of one group; each records the choices it acted on.
class RadioChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        first = new QRadioButton(QStringLiteral("první"));
        second = new QRadioButton(QStringLiteral("druhý"));
        layout->addWidget(first);
        layout->addWidget(second);
        // The first button starts as the choice, so the first three steps all press a button that
        // is already checked.
        first->setChecked(true);
        OnRadioChosen(first, &window, [this] { acted.push_back("first"); });
        OnRadioChosen(second, &window, [this] { acted.push_back("second"); });
        window.show();
    }
    static void MouseClick(QRadioButton* button)
    {
        // Clicks at a fixed point near the left edge and at mid-height, so the click lands inside
        // the button whatever width its caption gives it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    QWidget window;
    QRadioButton* first = nullptr;
    QRadioButton* second = nullptr;
    // Holds the tags in the order the callbacks ran; each step expects the whole log so far, not
    // only its own entry.
    std::vector<std::string> acted;
};

TEST_F(RadioChoiceTest, OnlyAChangeOfChoiceActs)
{
    struct Step {
        const char* name;
        std::function<void()> action;
        std::vector<std::string> acted;  // all so far
        bool secondChecked;
    } const steps[] = {
        {"mouse on the checked button", [this] { MouseClick(first); }, {}, false},
        {"Space on the checked button", [this] { QTest::keyClick(first, Qt::Key_Space); }, {}, false},
        {"click() on the checked button", [this] { first->click(); }, {}, false},
        {"mouse on the other button", [this] { MouseClick(second); }, {"second"}, true},
        {"mouse on it again", [this] { MouseClick(second); }, {"second"}, true},
        {"Space on the other button", [this] { QTest::keyClick(first, Qt::Key_Space); }, {"second", "first"}, false},
        {"checked from code", [this] { second->setChecked(true); }, {"second", "first"}, true},
        {"mouse on the button checked from code", [this] { MouseClick(second); }, {"second", "first"}, true},
        {"click() on the other button", [this] { first->click(); }, {"second", "first", "first"}, false},
    };
    // All steps share one fixture, so a failing step can upset the later ones; SCOPED_TRACE adds
    // the step's name to every failure message.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(acted, step.acted);
        // The checked state shows whether the step really moved the choice, so a missing log entry
        // can be told apart from a press that changed nothing.
        EXPECT_EQ(second->isChecked(), step.secondChecked);
    }
}

} // namespace
} // namespace zx
