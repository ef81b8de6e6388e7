// Windows as wide as their titles, messages as wide as their lines.
#include "platform/window_widths.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace zx::platform {
namespace {

// A title set on a shown window (a loaded file's name) widens it as the
// showing does, never beyond the screen.
TEST(TitleWidthRule, WidensAShownWindowWhenItsTitleGrows)
{
    InstallTitleWidthRule();
    QWidget window;
    window.resize(300, 200);
    window.setWindowTitle(QStringLiteral("Mapa"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.width(), 300);
    const QString title = QStringLiteral(u"Prostorová definice uživatelských bodů - soubor /home/geodet/body.gpx");
    window.setWindowTitle(title);
    EXPECT_EQ(window.width(), std::min(TitleBarWidth(title), ScreenWidthOf(&window)));
    window.setWindowTitle(QStringLiteral("Mapa"));
    EXPECT_GE(window.width(), 300) << "a shorter title leaves the width";
}

// The least width in which a word-wrapping label keeps each line whole: a
// rounded advance is not enough for a line whose layout keeps fractions.
TEST(MessageTextWidth, EveryLineStaysOnOneLine)
{
    const QFontMetrics metrics(QApplication::font());
    for (const QString& text : {QStringLiteral(u"Zadejte číslo popisné/evidenční"),
                                QStringLiteral(u"Je nutno zadat minimálně 3 znaky (mimo mezer)"),
                                QStringLiteral(u"Bod leží mimo území ČR\nZvolte jiný bod")}) {
        const int width = MessageTextWidth(metrics, text, 1366, 72);
        for (const QString& line : text.split(u'\n'))
            EXPECT_EQ(metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line).height(),
                      metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextWordWrap, line).height())
                << line.toStdString();
    }
}

} // namespace
} // namespace zx::platform
