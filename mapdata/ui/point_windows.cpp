/*
 * Builds the two small map windows from Qt widgets: a fixed-size coordinate dialog and a
 * frameless, always-on-top note. The dialog's S-JTSK and WGS84 group boxes come from
 * NewPointCoordinateBoxes. ShowPoint converts the S-JTSK position with PendingFromJtsk and fills
 * the four edits through ShowPointCoordinates. ShowNote sets the label text and the background
 * colour, centres the note on the primary screen and paints it at once.
 */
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

// Puts a caption label in column 0 and a fixed 150×21 edit in column 1 of the row. The caption is
// also the edit's object name, so an edit can be found by its caption.
TrsGraphicEdit* CoordinateEdit(QGridLayout* grid, int row, const QString& caption)
{
    auto* edit = new TrsGraphicEdit;
    edit->setFixedSize(150, 21);
    edit->setObjectName(caption);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

PointCoordinateBoxes NewPointCoordinateBoxes()
{
    PointCoordinateBoxes b{};
    b.Jtsk = new QGroupBox(u"S-JTSK"_s);
    auto* jtskGrid = new QGridLayout(b.Jtsk);
    b.Y = CoordinateEdit(jtskGrid, 0, u"Y"_s);
    b.X = CoordinateEdit(jtskGrid, 1, u"X"_s);
    b.Wgs = new QGroupBox(u"WGS84"_s);
    auto* wgsGrid = new QGridLayout(b.Wgs);
    b.Latitude = CoordinateEdit(wgsGrid, 0, u"zem. šířka"_s);
    b.Longitude = CoordinateEdit(wgsGrid, 1, u"zem. délka"_s);
    return b;
}

void ShowPointCoordinates(const PointCoordinateBoxes& boxes, const PendingPoint& point)
{
    // The text goes through Cp1250ToQString, so the formatting helpers' bytes are read as
    // Windows-1250.
    boxes.Y->SetText(Cp1250ToQString(FormatFixed(point.Y, 9, 2)));
    boxes.X->SetText(Cp1250ToQString(FormatFixed(point.X, 9, 2)));
    boxes.Latitude->SetText(Cp1250ToQString(DegToDmsString(point.Latitude)));
    boxes.Longitude->SetText(Cp1250ToQString(DegToDmsString(point.Longitude)));
}

// boxes_ is built in the initialiser list, so its widgets exist before the body places them in the
// layout.
TForm23::TForm23(QWidget* parent) : QDialog(parent), boxes_(NewPointCoordinateBoxes())
{
    setWindowTitle(u"Souřadnice bodu"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    // The public edits alias the edits held in boxes_, in the order Y, X, latitude, longitude. The
    // dialog owns them through its layout.
    rsGraphicEdit1 = boxes_.Y;
    rsGraphicEdit2 = boxes_.X;
    rsGraphicEdit3 = boxes_.Latitude;
    rsGraphicEdit4 = boxes_.Longitude;
    layout->addWidget(boxes_.Jtsk);
    layout->addWidget(boxes_.Wgs);
    // Together with the fixed-size window hint, the dialog takes its layout's size and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm23::ShowPoint(long double x, long double y)
{
    // PendingFromJtsk takes Y first, so the caller's x and y are passed in swapped order here.
    ShowPointCoordinates(boxes_, PendingFromJtsk(y, x));
    // raise after show brings an already open dialog in front of the map again.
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
    // Only the low 24 bits are kept, so any byte above them is dropped. For example, 0xFF00A000
    // gives #00a000.
    const QColor colour = QColor::fromRgb(rgb & 0xFFFFFFu);
    setStyleSheet(u"background-color: %1; color: white;"_s.arg(colour.name()));
    // The note is centred by its own rect. It is not moved when no primary screen exists.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    // repaint paints at once instead of queuing, so the text shows even while the caller's step
    // keeps the event loop busy.
    repaint();
}

void TForm25::HideNote() { hide(); }

} // namespace zx
