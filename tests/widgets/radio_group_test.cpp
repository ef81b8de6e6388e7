#include "widgets/radio_group.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zx {
namespace {

// Two rows of radio buttons laid out side by side under one parent, as the
// program's panels hold them, between two fields.
class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        before = new QLineEdit;
        after = new QLineEdit;
        layout->addWidget(before);
        for (const char* caption : {"1K", "2K", "Koso"})
            methods.push_back(new QRadioButton(QString::fromUtf8(caption)));
        for (const char* caption : {"Gusterberg", "Svatý Štěpán"})
            systems.push_back(new QRadioButton(QString::fromUtf8(caption)));
        // The methods stand on a panel of their own, which a window greys or hides as a whole.
        methodPanel = new QWidget;
        auto* panelLayout = new QHBoxLayout(methodPanel);
        for (QRadioButton* b : methods)
            panelLayout->addWidget(b);
        layout->addWidget(methodPanel);
        for (QRadioButton* b : systems)
            layout->addWidget(b);
        layout->addWidget(after);
        RadioGroup(&window, {methods.begin(), methods.end()});
        RadioGroup(&window, {systems.begin(), systems.end()});
        methods[1]->setChecked(true);
        systems[0]->setChecked(true);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The widgets Tab (or Shift+Tab) stops on from `from` up to `to`.
    static std::vector<QWidget*> Stops(QWidget* from, QWidget* to, Qt::KeyboardModifiers way)
    {
        std::vector<QWidget*> stops;
        from->setFocus();
        for (int k = 0; k < 10 && QApplication::focusWidget() != to; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way);
            stops.push_back(QApplication::focusWidget());
        }
        return stops;
    }

    QWidget window;
    QWidget* methodPanel = nullptr;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    std::vector<QRadioButton*> methods;
    std::vector<QRadioButton*> systems;
};

TEST_F(RadioGroupTest, OneTabStopPerGroupOnItsChoiceAlsoWhenCodeChoseIt)
{
    methods[2]->setChecked(true);  // chosen by the program, not the user
    EXPECT_EQ(Stops(before, after, {}), (std::vector<QWidget*>{methods[2], systems[0], after}));
    EXPECT_EQ(Stops(after, before, Qt::ShiftModifier), (std::vector<QWidget*>{systems[0], methods[2], before}));
}

TEST_F(RadioGroupTest, ArrowsMoveTheChoiceWithinTheGroupOnly)
{
    methods[1]->setFocus();
    QTest::keyClick(methods[1], Qt::Key_Right);
    EXPECT_TRUE(methods[2]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), methods[2]);
    // The last of its group: the key does not move into the next group.
    QTest::keyClick(methods[2], Qt::Key_Right);
    EXPECT_TRUE(methods[2]->isChecked());
    EXPECT_TRUE(systems[0]->isChecked());
    EXPECT_FALSE(systems[1]->isChecked());
    QTest::keyClick(methods[2], Qt::Key_Left);
    EXPECT_TRUE(methods[1]->isChecked());
    EXPECT_EQ(Stops(before, after, {}), (std::vector<QWidget*>{methods[1], systems[0], after}));
}

// A button turned grey or hidden, by itself or with the panel around it, and
// back: the group's one Tab stop is on its choice when the choice can take
// the focus, else on the first button that can; none while no button can.
TEST_F(RadioGroupTest, TabStopFollowsButtonsThatTurnGreyOrHideAndComeBack)
{
    struct Step {
        const char* change;
        std::function<void()> apply;
        QWidget* stop;  // the methods' stop; nullptr for none
    };
    const Step steps[] = {
        {"the choice 2K grey", [&] { methods[1]->setEnabled(false); }, methods[0]},
        {"1K hidden too", [&] { methods[0]->hide(); }, methods[2]},
        {"2K usable again", [&] { methods[1]->setEnabled(true); }, methods[1]},
        {"the panel grey", [&] { methodPanel->setEnabled(false); }, nullptr},
        {"the panel usable again", [&] { methodPanel->setEnabled(true); }, methods[1]},
        {"2K hidden", [&] { methods[1]->hide(); }, methods[2]},
        {"the panel hidden", [&] { methodPanel->hide(); }, nullptr},
        {"1K and 2K shown, the panel too", [&] {
             methods[0]->show();
             methods[1]->show();
             methodPanel->show();
         }, methods[1]},
    };
    for (const Step& step : steps) {
        step.apply();
        std::vector<QWidget*> forward{step.stop, systems[0], after};
        std::vector<QWidget*> back{systems[0], step.stop, before};
        std::erase(forward, nullptr);
        std::erase(back, nullptr);
        EXPECT_EQ(Stops(before, after, {}), forward) << step.change;
        EXPECT_EQ(Stops(after, before, Qt::ShiftModifier), back) << step.change;
    }
}

// A row with no choice whose first button is grey, whose next ones are made
// usable later (a window that learns of a connection after it was built):
// Tab reaches the first usable one, Space chooses it, and the arrows move the
// choice among them.
TEST_F(RadioGroupTest, RowWithoutChoiceIsReachedAtItsFirstUsableButton)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* first = new QLineEdit;
    auto* last = new QLineEdit;
    std::vector<QRadioButton*> sources;
    for (const char* caption : {"SRTM", "DMR4G", "analýza vrstevnic"})
        sources.push_back(new QRadioButton(QString::fromUtf8(caption)));
    layout->addWidget(first);
    for (QRadioButton* b : sources) {
        b->setEnabled(false);
        layout->addWidget(b);
    }
    layout->addWidget(last);
    RadioGroup(&row, {sources.begin(), sources.end()});
    row.show();
    QApplication::setActiveWindow(&row);
    EXPECT_EQ(Stops(first, last, {}), (std::vector<QWidget*>{last}));

    sources[1]->setEnabled(true);
    sources[2]->setEnabled(true);
    EXPECT_EQ(Stops(first, last, {}), (std::vector<QWidget*>{sources[1], last}));
    EXPECT_EQ(Stops(last, first, Qt::ShiftModifier), (std::vector<QWidget*>{sources[1], first}));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sources[1]);
    QTest::keyClick(sources[1], Qt::Key_Space);
    EXPECT_TRUE(sources[1]->isChecked());
    QTest::keyClick(sources[1], Qt::Key_Right);
    EXPECT_TRUE(sources[2]->isChecked());
    QTest::keyClick(sources[2], Qt::Key_Left);
    EXPECT_TRUE(sources[1]->isChecked());
    EXPECT_FALSE(sources[0]->isChecked());
    EXPECT_EQ(Stops(first, last, {}), (std::vector<QWidget*>{sources[1], last}));
}

} // namespace
} // namespace zx
