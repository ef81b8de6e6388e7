#include "mapdata/ui/point_windows.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "mapdata/point_positions.h"
#include "platform/text_qt.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zx {

namespace {

TrsGraphicEdit* ReadOnlyEdit(QGridLayout* grid, int row, const QString& caption)
{
    auto* edit = new TrsGraphicEdit;
    edit->setFixedSize(150, 21);
    edit->setObjectName(caption);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

TForm23::TForm23(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Souřadnice bodu"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    auto* jtsk = new QGroupBox(u"S-JTSK"_s);
    auto* jtskGrid = new QGridLayout(jtsk);
    rsGraphicEdit1 = ReadOnlyEdit(jtskGrid, 0, u"Y"_s);
    rsGraphicEdit2 = ReadOnlyEdit(jtskGrid, 1, u"X"_s);
    auto* wgs = new QGroupBox(u"WGS84"_s);
    auto* wgsGrid = new QGridLayout(wgs);
    rsGraphicEdit3 = ReadOnlyEdit(wgsGrid, 0, u"zem. šířka"_s);
    rsGraphicEdit4 = ReadOnlyEdit(wgsGrid, 1, u"zem. délka"_s);
    layout->addWidget(jtsk);
    layout->addWidget(wgs);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm23::ShowPoint(long double x, long double y)
{
    const PendingPoint p = PendingFromJtsk(y, x);
    rsGraphicEdit1->SetText(Cp1250ToQString(FormatFixed(y, 9, 2)));
    rsGraphicEdit2->SetText(Cp1250ToQString(FormatFixed(x, 9, 2)));
    rsGraphicEdit3->SetText(Cp1250ToQString(DegToDmsString(p.Latitude)));
    rsGraphicEdit4->SetText(Cp1250ToQString(DegToDmsString(p.Longitude)));
    show();
    raise();
}

TForm25::TForm25(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    auto* layout = new QVBoxLayout(this);
    auto* border = new QFrame;
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(3);
    auto* inner = new QVBoxLayout(border);
    Label1 = new QLabel;
    Label1->setAlignment(Qt::AlignCenter);
    QFont font = Label1->font();
    font.setPointSize(12);
    font.setBold(true);
    Label1->setFont(font);
    inner->addWidget(Label1);
    layout->addWidget(border);
    setFixedSize(360, 90);
}

void TForm25::ShowNote(const std::string& text, unsigned rgb)
{
    Label1->setText(Cp1250ToQString(text));
    const QColor colour = QColor::fromRgb(rgb & 0xFFFFFFu);
    setStyleSheet(u"background-color: %1; color: white;"_s.arg(colour.name()));
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    repaint();
}

void TForm25::HideNote() { hide(); }

} // namespace zx
