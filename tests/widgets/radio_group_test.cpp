#include "widgets/radio_group.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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
        for (QRadioButton* b : methods)
            layout->addWidget(b);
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

} // namespace
} // namespace zx
