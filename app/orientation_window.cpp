/*
 * Draws the republic's outer boundary as a 599 × 423 picture and shows it in a dialog with two
 * modes. Show mode converts an S-JTSK point to map pixels. If the point lies on the map, it paints
 * a red dot and saves the marker area before and after the paint in image2_ and image3_, so a
 * timer can blink the dot by copying them back; otherwise it shows the outside panel. Pick mode
 * turns a click back into S-JTSK; for a point inside the republic it stores the point, the zoom
 * and a cleared cancel flag in orientationMap, then accepts. Button1Click stops the blinking and
 * restores the background, so picture_ serves the next point.
 */
#include "app/orientation_window.h"

#include "app/logic/orientation_map.h"
#include "core/republic_boundary.h"
#include "core/republic_test.h"
#include "core/settings.h"
#include "platform/text_qt.h"
#include "platform/timer.h"
#include "widgets/closing_route.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPictureWidth = 599;
constexpr int kPictureHeight = 423;
constexpr int kBlinkMillis = 600;
constexpr int kMarkerRadius = 5;

// The right and bottom edges count as one past the last pixel: left 10 and right 30 give width 20,
// a QRect covering pixels 10 to 29.
QRect ToQRect(const OrientationRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

} // namespace

QImage OrientationMapPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPolygonF border;
    for (const BoundaryVertex& v : RepublicOuterBoundary()) {
        // Each boundary vertex goes through the same S-JTSK to pixel conversion as the shown
        // point, so the dot and the border share one grid.
        const OrientationPixel p = JtskToOrientationPixel(v.X, v.Y);
        border << QPointF(p.x, p.y);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(QColor(255, 255, 224));
    painter.drawPolygon(border);
    return image;
}

TForm3::TForm3(QWidget* parent) : QDialog(parent), picture_(OrientationMapPicture()), timer1_(platform::CreateTimer())
{
    setWindowTitle(u"Poloha bodu na území ČR"_s);
    Image1 = new QLabel;
    Image1->setFixedSize(600, 424);
    // Top-left alignment keeps label coordinates equal to picture pixels, which Image1MouseDown
    // passes straight to the pixel to S-JTSK conversion.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->installEventFilter(this);
    Panel1 = new QWidget(Image1);
    Label1 = new QLabel(u"BOD LEŽÍ MIMO VÝŘEZ MAPY"_s, Panel1);
    (new QHBoxLayout(Panel1))->addWidget(Label1);
    Panel1->setAutoFillBackground(true);
    Panel1->move(180, 190);
    Panel1->setVisible(false);
    Label11 = new QLabel(u"Zoom"_s);
    ComboBox2 = new QComboBox;
    Label11->setVisible(false);
    ComboBox2->setVisible(false);
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label11);
    bottom->addWidget(ComboBox2);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Image1);
    main->addLayout(bottom);
    // QComboBox::activated fires only on a user's choice, so the setCurrentIndex in
    // PreparePickMode does not reach ComboBox2Change; a click reads the text again anyway.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    // Esc and the close box too: the marker goes, the blinking stops, and a
    // pick counts as cancelled.
    RouteClosingThrough(*this, *Button1, [this] { Button1Click(); });
    ShowPicture();
}

TForm3::~TForm3() = default;

void TForm3::ShowPicture() { Image1->setPixmap(QPixmap::fromImage(picture_)); }

void TForm3::CopyInto(const QImage& source)
{
    QPainter painter(&picture_);
    painter.drawImage(ToQRect(orientationMap.MarkerRect), source, ToQRect(orientationMap.SaveRect));
    painter.end();
    ShowPicture();
}

void TForm3::PrepareShowMode(long double x, long double y)
{
    const OrientationPixel p = JtskToOrientationPixel(x, y);
    if (!OrientationPixelInside(p)) {
        Panel1->setVisible(true);
        Label1->setVisible(true);
    } else {
        Panel1->setVisible(false);
        OrientationMarkerRects(orientationMap.MarkerRect, orientationMap.SaveRect, p);
        // Copying before the dot is drawn keeps the clean background, both for blinking and for
        // Button1Click to restore.
        image2_ = picture_.copy(ToQRect(orientationMap.MarkerRect));
        QPainter painter(&picture_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        // Radius 5 gives an 11 × 11 box: for p at (300, 200) it spans x 295 to 305 and y 195 to
        // 205.
        painter.drawEllipse(QRect(p.x - kMarkerRadius, p.y - kMarkerRadius, 2 * kMarkerRadius + 1, 2 * kMarkerRadius + 1));
        painter.end();
        image3_ = picture_.copy(ToQRect(orientationMap.MarkerRect));
        ShowPicture();
        if (settings.AnimateOrientationPoint)
            timer1_->Start(kBlinkMillis, false, [this] { Timer1Timer(); });
    }
    // These texts are reset because a preceding PreparePickMode may have replaced them.
    orientationMap.OrientationShowMode = true;
    setWindowTitle(u"Poloha bodu na území ČR"_s);
    Label1->setText(u"BOD LEŽÍ MIMO VÝŘEZ MAPY"_s);
    Button1->setText(u"Zavřít"_s);
    Label11->setVisible(false);
    ComboBox2->setVisible(false);
}

void TForm3::ShowPoint(long double x, long double y)
{
    PrepareShowMode(x, y);
    exec();
}

void TForm3::PreparePickMode(const std::string& caption, const std::string& outsideText,
                             const std::string& buttonCaption, const std::vector<std::string>& zoomItems)
{
    orientationMap.OrientationShowMode = false;
    setWindowTitle(Cp1250ToQString(caption));
    Label1->setText(Cp1250ToQString(outsideText));
    Button1->setText(Cp1250ToQString(buttonCaption));
    Panel1->setVisible(false);
    Label11->setVisible(true);
    ComboBox2->setVisible(true);
    ComboBox2->clear();
    for (const std::string& item : zoomItems)
        ComboBox2->addItem(Cp1250ToQString(item));
    // With empty zoomItems the combo has no selection, currentText is empty and toInt yields 0 as
    // the picked zoom.
    ComboBox2->setCurrentIndex(0);
}

void TForm3::Timer1Timer()
{
    // Phase true shows the background and hides the dot, false shows the dot; Button1Click resets
    // the phase to false, so the first tick after it hides the dot.
    orientationMap.OrientationBlinkPhase = !orientationMap.OrientationBlinkPhase;
    CopyInto(orientationMap.OrientationBlinkPhase ? image2_ : image3_);
}

void TForm3::Button1Click()
{
    timer1_->Stop();
    orientationMap.OrientationBlinkPhase = false;
    // The picture stays clean for the next point.
    if (orientationMap.OrientationShowMode && !Panel1->isVisible() && !image2_.isNull())
        CopyInto(image2_);
    Panel1->setVisible(false);
    Label1->setVisible(false);
    // The flag is set in show mode as well; only an accepted pick in Image1MouseDown clears it.
    orientationMap.OrientationPickCancelled = true;
    Image1->unsetCursor();
    close();
}

void TForm3::Image1MouseDown(int x, int y)
{
    if (orientationMap.OrientationShowMode)
        return;
    // The pick coordinates are written before the republic test, so a rejected click still leaves
    // them in orientationMap while the dialog stays open with the outside panel.
    OrientationPixelToJtsk(orientationMap.OrientationPickX, orientationMap.OrientationPickY, x, y);
    if (!IsPointInRepublic(orientationMap.OrientationPickX, orientationMap.OrientationPickY)) {
        Panel1->setVisible(true);
        Label1->setVisible(true);
        return;
    }
    orientationMap.OrientationPickZoom = ComboBox2->currentText().toInt();
    orientationMap.OrientationPickCancelled = false;
    Image1->unsetCursor();
    accept();
}

void TForm3::FormActivate()
{
    if (!orientationMap.OrientationShowMode)
        Image1->setCursor(Qt::PointingHandCursor);
}

void TForm3::ComboBox2Change() { orientationMap.OrientationPickZoom = ComboBox2->currentText().toInt(); }

void TForm3::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        Image1MouseDown(at.x(), at.y());
        // Returning true consumes the press, so the label does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zx
