/*
 * Draws a panorama of the horizon seen from one S-JTSK station and lets the user redraw it, tour
 * it by turning the azimuth, save it or print it. A fresh call to ComputeHorizon snapshots the
 * window's settings and resets them to defaults. It reads heights into table_ (with the progress
 * window) when the station has changed, computes the rings, draws them over the painted background
 * and then shows the window modally. "Překreslit" goes through Redraw, which reuses table_ when it
 * can and otherwise reads again through ComputeHorizon in redraw mode. computing_, touring_ and
 * the shared progress flags keep these paths from running inside one another while their waits
 * take events.
 */
#include "terrain/ui/horizon_window.h"

#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "platform/colour_dialog.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/qt/picture_print.h"
#include "platform/qt/picture_save.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "platform/timer.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/progress_window.h"
#include "widgets/busy_cursor.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"
#include "widgets/grad_btn.h"
#include "widgets/mode_button.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// The only eye altitudes Redraw accepts; anything outside them gets an error box and no drawing.
constexpr long double kLowestEye = 115.0L, kHighestEye = 1603.0L;

// A combo box filled with items and showing the item at index selected.
QComboBox* Combo(const QStringList& items, int selected)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    return combo;
}

// The numbers from `from` to `to` inclusive in steps of step. For example, Steps(5, 50, 5) gives
// the ten items 5, 10, …, 50, and index 3 is "20".
QStringList Steps(int from, int to, int step)
{
    QStringList items;
    for (int v = from; v <= to; v += step)
        items << QString::number(v);
    return items;
}

long double ComboValue(const QComboBox* combo) { return combo->currentText().toDouble(); }

// A typed number; what is empty or no number counts as 0.
long double TypedValue(const TFloatEdit* edit)
{
    long double value = 0.0L;
    return TextToReal(QStringToCp1250(edit->Text()), value) ? value : 0.0L;
}

QString Fixed(long double value, int width, int decimals)
{
    return Cp1250ToQString(FormatFixed(value, width, decimals)).trimmed();
}

} // namespace

// Sky fills rows 0–399 and land the 200 rows from 400. DrawHorizon copies these two bands
// separately, so the split at row 400 must stay in step with it.
QImage HorizonBackground()
{
    QImage image(kPanoramaWidth, kPanoramaHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 399);
    sky.setColorAt(0.0, QColor(62, 118, 201));
    sky.setColorAt(0.7, QColor(150, 193, 238));
    sky.setColorAt(1.0, QColor(222, 236, 248));
    painter.fillRect(0, 0, kPanoramaWidth, 400, sky);
    // A few soft clouds, so that the sky does not look like a blank fill.
    painter.setPen(Qt::NoPen);
    const int clouds[][3] = {{110, 70, 60}, {170, 85, 45}, {430, 50, 70}, {510, 65, 50}, {680, 110, 55}};
    for (const auto& c : clouds) {
        painter.setBrush(QColor(255, 255, 255, 120));
        painter.drawEllipse(QPoint(c[0], c[1]), c[2], c[2] / 3);
    }
    QLinearGradient land(0, 400, 0, 599);
    land.setColorAt(0.0, QColor(168, 186, 120));
    land.setColorAt(1.0, QColor(92, 128, 62));
    painter.fillRect(0, 400, kPanoramaWidth, 200, land);
    // Field strips drawn in perspective toward the horizon.
    painter.setPen(QPen(QColor(120, 150, 80), 1));
    for (int k = 1; k < 8; ++k) {
        // The strips get wider apart going down: k = 1 puts a line at row 403, k = 2 at 412, and k
        // = 7 at 547.
        const int row = 400 + k * k * 3;
        painter.drawLine(0, row, kPanoramaWidth - 1, row);
    }
    return image;
}

TForm60::TForm60(TForm61& progressWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), progress_(progressWindow),
      background_(HorizonBackground())
{
    setWindowTitle(u"Horizont"_s);
    // The default shows the window modally; a test can replace ShowModally so that ComputeHorizon
    // returns without waiting.
    ShowModally = [this] { exec(); };
    auto* layout = new QHBoxLayout(this);
    Image1 = new QLabel;
    Image1->setFixedSize(kPanoramaWidth, kPanoramaHeight);
    layout->addWidget(Image1);

    auto* panel = new QVBoxLayout;
    auto* settings = new QGridLayout;
    // Start distance 5–50 km, with index 3 being 20. Extent 0–90 km plus 100, with index 8 being
    // 40. These are the same defaults that SaveHorizonSettings brings back.
    ComboBox4 = Combo(Steps(5, 50, 5), 3);
    QStringList extents = Steps(0, 90, 5);
    extents << u"100"_s;
    ComboBox5 = Combo(extents, 8);
    FloatEdit1 = new TFloatEdit;
    FloatEdit1->SetText(u"0"_s);
    FloatEdit17 = new TFloatEdit;
    FloatEdit17->SetText(u"450"_s);
    FloatEdit17->setToolTip(u"nadmořská výška"_s);
    // The four items are 0, 100, 200 and 300 m. The choice reaches view_ only through
    // ComboBox7Change and lowerBy_.
    ComboBox7 = Combo(Steps(0, 300, 100), 0);
    // Horizon height takes 200, 250, 300 or 350 (index 2 is 300). The field takes 60, 90, 120, 150
    // or 180 (index 1 is 90).
    ComboBox1 = Combo(Steps(200, 350, 50), 2);
    ComboBox2 = Combo(Steps(60, 180, 30), 1);
    QStringList factors;
    // The Z-factors 0.1 … 0.9, 1, 1.1 … 1.9 and 2; k = 10 gives "1", which is index 9.
    for (int k = 1; k <= 20; ++k)
        factors << (k % 10 == 0 ? QString::number(k / 10) : QString::number(k / 10.0, 'f', 1));
    ComboBox3 = Combo(factors, 9);
    CheckBox3 = new QCheckBox(u"zobrazit stupnici azimutu"_s);
    ComboBox6 = Combo({u"krajina + obloha"_s, u"pouze krajina"_s, u"pouze obloha"_s, u"bez pozadí"_s}, 0);
    ComboBox8 = Combo({u"stupně šedi"_s, u"stupně zelené"_s, u"šedivá"_s, u"uživatelská"_s}, 0);
    GradBtn1 = new TGradBtn;
    GradBtn1->setToolTip(u"Nastavení uživatelské barvy horitontu"_s);
    GradBtn1->setFixedSize(28, 22);
    GradBtn1->SetBeginColor(ToTColor(userColour_));
    GradBtn1->SetEndColor(ToTColor(userColour_));
    ComboBox9 = Combo({u"10"_s, u"15"_s, u"20"_s, u"30"_s, u"45"_s, u"60"_s, u"90"_s, u"180"_s}, 3);
    const std::pair<QString, QWidget*> rows[] = {
        {u"Počáteční vzdálenost [km]"_s, ComboBox4}, {u"Vzdálenost od počátku [km]"_s, ComboBox5},
        {u"Azimut středu [°]"_s, FloatEdit1},         {u"Nadm. výška pohledu [m]"_s, FloatEdit17},
        {u"zahrnout výšky nižší o [m]"_s, ComboBox7}, {u"Výška obzoru [pix]"_s, ComboBox1},
        {u"Rozsah obzoru [°]"_s, ComboBox2},          {u"Z - faktor"_s, ComboBox3},
        {u"Pozadí"_s, ComboBox6},                     {u"Barva horizontu"_s, ComboBox8},
        {u"posun [°]"_s, ComboBox9},
    };
    int row = 0;
    for (const auto& [label, widget] : rows) {
        settings->addWidget(new QLabel(label), row, 0);
        settings->addWidget(widget, row++, 1);
    }
    // After the eleven rows, row is 11, so row − 2 puts the colour button beside "Barva
    // horizontu".
    settings->addWidget(GradBtn1, row - 2, 2);
    settings->addWidget(CheckBox3, row++, 0, 1, 2);
    panel->addLayout(settings);

    auto* GroupBox3 = new QGroupBox(u"Souřadnice stanoviště S-JTSK"_s);
    auto* station = new QGridLayout(GroupBox3);
    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit2 = new TrsGraphicEdit;
    rsGraphicEdit1->setMinimumSize(110, 22);
    rsGraphicEdit2->setMinimumSize(110, 22);
    station->addWidget(new QLabel(u"Y"_s), 0, 0);
    station->addWidget(rsGraphicEdit1, 0, 1);
    station->addWidget(new QLabel(u"X"_s), 1, 0);
    station->addWidget(rsGraphicEdit2, 1, 1);
    panel->addWidget(GroupBox3);

    auto* tools = new QHBoxLayout;
    // Down while the tour runs.
    SpeedButton1 = new TModeButton(u"Prohlídka"_s);
    SpeedButton1->setToolTip(u"spustit prohlídku horizontu"_s);
    SpeedButton14 = new QToolButton;
    SpeedButton14->setText(u"Uložit"_s);
    SpeedButton14->setToolTip(u"Uložit horizont do JPG/BMP/PNG souboru"_s);
    tools->addWidget(SpeedButton1);
    tools->addWidget(SpeedButton14);
    panel->addLayout(tools);
    Button5 = new QPushButton(u"Překreslit"_s);
    BitBtn1 = new QPushButton(u"Tisk"_s);
    BitBtn1->setEnabled(false);  // until the picture print preview is installed
    Button4 = new QPushButton(u"Zavřít"_s);
    panel->addWidget(Button5);
    panel->addWidget(BitBtn1);
    panel->addWidget(Button4);
    panel->addStretch();
    layout->addLayout(panel);

    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(FloatEdit1, &QLineEdit::textChanged, this, [this] { FloatEdit1Change(); });
    connect(ComboBox7, &QComboBox::currentIndexChanged, this, [this] { ComboBox7Change(); });
    GradBtn1->OnClick = [this] { GradBtn1Click(); };
    picture_.fill(Qt::white);
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

// view_.EndKm is the start distance plus the extent, so 20 and 40 give 60 km. The field is halved
// and rounded, so 90° gives a HalfField of 45. HorizonRow counts from the bottom: a 300-pixel
// horizon sits 300 rows above kPanoramaHeight.
void TForm60::ReadView(long double centre)
{
    view_.StartKm = ComboValue(ComboBox4);
    view_.EndKm = view_.StartKm + ComboValue(ComboBox5);
    view_.ZFactor = ComboValue(ComboBox3);
    view_.Centre = centre;
    view_.HalfField = static_cast<int>(RoundToInt(ComboValue(ComboBox2) * 0.5L));
    view_.HorizonRow = kPanoramaHeight - static_cast<int>(ComboValue(ComboBox1));
    view_.LowerBy = lowerBy_;
}

// redraw is true only when Redraw calls this. Redraw already holds the WaitingWork and has read
// its own view, whereas a fresh call comes with the station from a map window (source) or the main
// window.
void TForm60::ComputeHorizon(bool redraw, int source, long double x, long double y)
{
    // A second computation would fill the table this one is filling.  A
    // fresh call comes from a button of another window, which the events of
    // a running 3D build or contour analysis reach: it is refused then too.
    // A redraw's reading is held by the redraw.
    if (computing_)
        return;
    std::optional<WaitingWork> work;
    if (!redraw && !work.emplace().Taken())
        return;
    computing_ = true;
    progress.ProgressCancel = false;
    redraw_ = redraw;
    source_ = source;
    if (!redraw) {
        // Heights are read again only for a new station. For the same station, the table read
        // before is reused and only the ratios are recomputed.
        readAnew_ = !(x == table_.StationX && y == table_.StationY);
        table_.StationX = x;
        table_.StationY = y;
        // snapshot_ is copied before SaveHorizonSettings overwrites it. For the same station, this
        // copy brings back the distance range that the table was read for, in place of the
        // defaults.
        const TempBlock previous = snapshot_;
        SaveHorizonSettings();
        if (!readAnew_) {
            ComboBox4->setCurrentIndex(previous.ComboBox4);
            ComboBox5->setCurrentIndex(previous.ComboBox5);
        }
    } else {
        readAnew_ = true;
    }
    ReadView(TypedValue(FloatEdit1));
    long double ground = 0.0L;
    GetSrtmHeight(true, ground, x, y);
    // The eye is set on the ground at the station, rounded half to even, and shown in the altitude
    // field.
    view_.EyeAltitude = RoundHalfEven(ground);
    FloatEdit17->SetText(Fixed(view_.EyeAltitude, 0, 0));

    if (readAnew_) {
        progress_.Begin(u"Generuje se horizont - načítání výškových údajů"_s);
        ++readings_;
        const bool complete = ReadHorizonHeights(table_, x, y, view_, [this](int, int percent) {
            return progress_.Step(percent);
        });
        // When the reading was cancelled, a redraw gets back the settings of the last snapshot. A
        // fresh call zeroes the station, so that the next call for this point reads the heights
        // again rather than trusting an unfinished table.
        if (!complete) {
            computing_ = false;
            progress_.End();
            if (redraw)
                RestoreHorizonSettings();
            else
                table_.StationX = table_.StationY = 0.0L;
            return;
        }
        snapshot_.StartKm = view_.StartKm;
        snapshot_.EndKm = view_.EndKm;
        snapshot_.FloatEdit17 = FloatEdit17->Text();
        // The next call for this station shows the range the heights were read for.
        snapshot_.ComboBox4 = ComboBox4->currentIndex();
        snapshot_.ComboBox5 = ComboBox5->currentIndex();
        ComputeHorizonRows(table_, view_);
    } else {
        RecomputeHorizonRatios(table_, view_);
        snapshot_.ComboBox4 = ComboBox4->currentIndex();
        snapshot_.ComboBox5 = ComboBox5->currentIndex();
    }
    DrawHorizon();
    computing_ = false;
    if (redraw)
        return;
    // The window's own "Překreslit" may read again while it is shown.
    work.reset();
    // The callers' hourglass ends before the window waits for the user.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Runs only after the drawing is done and computing_ has been cleared, so the window's own
    // buttons work while it waits.
    if (ShowModally)
        ShowModally();
}

void TForm60::Button5Click() { Redraw(TypedValue(FloatEdit1)); }

// A table that fits the view is redrawn without reading and without a progress window. Otherwise
// ComputeHorizon reads again for the stored station, and its source of −1 means no map window is
// repainted.
void TForm60::Redraw(long double centre)
{
    if (computing_)
        return;
    const long double eye = TypedValue(FloatEdit17);
    if (eye < kLowestEye || eye > kHighestEye) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", kHorizonEyeOutOfRange);
        return;
    }
    // "Překreslit" pressed again while its reading takes events.
    const WaitingWork work;
    if (!work.Taken())
        return;
    const BusyCursor busy;
    progress.ProgressCancel = false;
    ReadView(centre);
    view_.EyeAltitude = eye;
    if (RedrawHorizonFromTable(table_, view_)) {
        readAnew_ = false;
        snapshot_.ComboBox4 = ComboBox4->currentIndex();
        snapshot_.ComboBox5 = ComboBox5->currentIndex();
        DrawHorizon();
    } else {
        ComputeHorizon(true, -1, table_.StationX, table_.StationY);
    }
}

void TForm60::FillRing(QPainter& painter, int ring, const AzimuthWindow& window)
{
    const HorizonRing& entries = table_.Ring(ring);
    // The colour depends on the chosen scheme and on how far the ring lies beyond the start
    // distance, taken from the ring's first entry.
    const RingRgb c = HorizonRingColour(ComboBox8->currentIndex(), entries[0].Distance, view_.StartKm,
                                        {userColour_.red(), userColour_.green(), userColour_.blue()});
    const QColor colour(c.Red, c.Green, c.Blue);
    painter.setPen(colour);
    painter.setBrush(colour);
    for (const auto& shape : RingOutlines(RingPointList(entries, window), view_.HorizonRow)) {
        QPolygon polygon;
        for (const auto& p : shape)
            polygon << QPoint(p[0], p[1]);
        // An outline of two points has no area and is drawn as a line.
        if (shape.size() == 2)
            painter.drawLine(polygon[0], polygon[1]);
        else
            painter.drawPolygon(polygon);
    }
}

void TForm60::DrawHorizon()
{
    const int backgroundMode = ComboBox6->currentIndex();
    // Index 0 is landscape with sky, 1 landscape only, 2 sky only and 3 no background. The sky
    // band is painted first, under the rings, only for 0 and 2.
    const bool sky = backgroundMode == 0 || backgroundMode == 2;
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    if (sky)
        painter.drawImage(QPoint(0, 0), background_, QRect(0, 0, kPanoramaWidth, 400));
    const AzimuthWindow window = HorizonAzimuthWindow(view_.Centre, view_.HalfField);
    // The progress window and the repaint of what it covered come only after a reading. Drawing
    // from a kept table is quick and shows no progress.
    const bool withProgress = readAnew_;
    if (withProgress)
        progress_.Begin(u"Generuje se horizont - vytváření kresby"_s, false);
    for (int ring = table_.FirstRing; ring <= table_.LastRing; ++ring) {
        if (withProgress)
            progress_.Step(std::min(100, ProgressPercent(ring, table_.LastRing - table_.FirstRing)));
        FillRing(painter, ring, window);
    }
    if (withProgress) {
        progress_.End();
        // After a redraw this window is repainted; after a fresh call the map window that asked
        // (source_ ≥ 0) is repainted instead.
        if (redraw_)
            repaint();
        else if (source_ >= 0 && terrainEntries.RepaintMapWindow)
            terrainEntries.RepaintMapWindow(source_);
    }
    const int h0 = view_.HorizonRow;
    // The ground below HorizonRow is painted after the rings, so it covers them there. For modes 2
    // and 3 it is plain white with a black horizon line. Otherwise the 199-row land band is
    // stretched into the rows from HorizonRow down.
    if (backgroundMode >= 2) {
        painter.fillRect(0, h0, kPanoramaWidth, kPanoramaHeight - 1 - h0, Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(0, h0, kPanoramaWidth - 1, h0);
    } else {
        painter.drawImage(QRect(0, h0, kPanoramaWidth, kPanoramaHeight - 1 - h0), background_,
                          QRect(0, 400, kPanoramaWidth, 199));
    }
    if (CheckBox3->isChecked())
        PaintAzimuthScale(painter);
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

void TForm60::PaintAzimuthScale(QPainter& painter)
{
    QFont font(u"Arial"_s, 8);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The pen goes back to red for every tick, because a compass name before it left it blue. Tick
    // marks span rows 565–575, numbers sit on 590 and names on 555, each centred on the tick's x.
    for (const AzimuthTick& tick : AzimuthScale(view_.Centre, view_.HalfField)) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(tick.X, 565, tick.X, 575);
        const QString number = QString::number(tick.Azimuth);
        painter.drawText(tick.X - metrics.horizontalAdvance(number) / 2, 590, number);
        if (!tick.Compass.empty()) {
            const QString name = Cp1250ToQString(tick.Compass);
            painter.setPen(Qt::blue);
            painter.drawText(tick.X - metrics.horizontalAdvance(name) / 2, 555, name);
        }
    }
}

void TForm60::Button4Click() { close(); }

// When the cleaned text equals what is shown, nothing is set. So if setting the text brings this
// handler back, its second pass ends there.
void TForm60::FloatEdit1Change()
{
    const QString cleaned = Cp1250ToQString(CleanAzimuthText(QStringToCp1250(FloatEdit1->Text())));
    if (cleaned != FloatEdit1->Text())
        FloatEdit1->SetText(cleaned);
}

void TForm60::ComboBox7Change() { lowerBy_ = ComboValue(ComboBox7); }

void TForm60::GradBtn1Click()
{
    TColor colour = ToTColor(userColour_);
    // A cancelled choice keeps the colour and the button as they were.
    if (!platform::ChooseColour(colour))
        return;
    userColour_ = ToQColor(colour);
    GradBtn1->SetBeginColor(colour);
    GradBtn1->SetEndColor(colour);
}

TForm60::~TForm60() = default;

// The same button starts and stops the tour. Stopping sets the cancel flag, which the view being
// drawn sees; between steps the tour ends at once and is redrawn from the settings of the last
// snapshot.
void TForm60::SpeedButton1Click()
{
    if (touring_) {
        progress.ProgressCancel = true;
        // A view being drawn sees the flag and ends the tour itself.
        if (!inTourStep_)
            EndTour(true);
        return;
    }
    // Not while "Překreslit" reads heights: the tour would take its cancel
    // flag and draw over it.
    if (progress.WorkRunning || computing_)
        return;
    if (!tourTimer_)
        tourTimer_ = platform::CreateTimer();
    touring_ = true;
    // tourStart_ keeps the azimuth that a completed tour returns to.
    tourStart_ = tourAzimuth_ = TypedValue(FloatEdit1);
    tourStep_ = ComboValue(ComboBox9);
    tourTurned_ = 0.0L;
    progress.ProgressCancel = false;
    SpeedButton1->setChecked(true);
    SpeedButton1->setToolTip(u"zastavit prohlídku horizontu"_s);
    TourStep();
}

void TForm60::TourStep()
{
    if (progress.ProgressCancel || tourTurned_ >= 360.0L) {
        EndTour(progress.ProgressCancel);
        return;
    }
    // The wait scales with the step: a 90° step waits kHorizonTourQuarterMs, and a 30° step a
    // third of that. A full turn of 30° steps takes 12 views.
    const int interval = static_cast<int>(RoundToInt(kHorizonTourQuarterMs * tourStep_ / 90.0L));
    if (progress.WorkRunning) {
        // "Překreslit", pressed between two steps, reads heights and takes
        // events: this step waits for it.
        tourTimer_->Start(interval, true, [this] { TourStep(); });
        return;
    }
    inTourStep_ = true;
    Redraw(tourAzimuth_);
    inTourStep_ = false;
    // hideEvent stops the tour, and Redraw takes events, so the window may have closed while the
    // view was drawn.
    if (!touring_)
        return;  // the window was closed while the view was drawn
    Image1->repaint();
    FloatEdit1->SetText(Fixed(tourAzimuth_, 0, 0));
    tourAzimuth_ += tourStep_;
    // Keeps the azimuth within 0–360: 350 plus a 30° step gives 20.
    if (tourAzimuth_ >= 360.0L)
        tourAzimuth_ -= 360.0L;
    tourTurned_ += tourStep_;
    if (progress.ProgressCancel) {
        EndTour(true);
        return;
    }
    tourTimer_->Start(interval, true, [this] { TourStep(); });
}

void TForm60::StopTour()
{
    tourTimer_->Stop();
    touring_ = false;
    SpeedButton1->setChecked(false);
    SpeedButton1->setToolTip(u"spustit prohlídku horizontu"_s);
}

void TForm60::EndTour(bool cancelled)
{
    StopTour();
    // A stopped tour redraws through "Překreslit" with the restored settings, including the
    // azimuth text. A completed one goes back to the starting azimuth.
    if (cancelled) {
        RestoreHorizonSettings();
        Button5Click();
        return;
    }
    FloatEdit1->SetText(Fixed(tourStart_, 0, 0));
    Redraw(tourStart_);
}

void TForm60::hideEvent(QHideEvent* event)
{
    // A closed window does not go on turning, nor reading for a view
    // nobody will see.
    if (touring_)
        StopTour();
    // A reading in progress sees the cancel flag and ends. ComputeHorizon then returns without
    // showing the window again.
    if (computing_)
        progress.ProgressCancel = true;
    QDialog::hideEvent(event);
}

void TForm60::SpeedButton14Click()
{
    if (computing_)
        return;
    SavePictureThroughDialog(picture_, "Výstupní JPG/BMP/PNG soubor", pictureFolder_);
}

void TForm60::InstallPrintPreview(std::function<void(const QImage&, const QString&)> preview)
{
    PrintPreviewPicture = std::move(preview);
    BitBtn1->setEnabled(bool(PrintPreviewPicture));
}

void TForm60::BitBtn1Click()
{
    if (!PrintPreviewPicture || computing_)
        return;
    // The footer goes on the printed copy only; the window keeps its picture.
    QImage page = picture_.copy();
    // The footer is placed 14 rows above the bottom of the copy.
    DrawPrintFooter(page, page.width(), page.height() - 14);
    PrintPreviewPicture(page, u"Horizont"_s);
    // The preview hooked the wheel; the horizon has no wheel of its own.
    platform::WheelHook::RemoveAny();
}

// Stores the station, the settings and the table's ratios so that RestoreHorizonSettings can bring
// them back. It then shows the station's coordinates and resets the view to its defaults.
// ComputeHorizon calls it before reading, so a fresh horizon always starts from the defaults.
void TForm60::SaveHorizonSettings()
{
    snapshot_.StationX = table_.StationX;
    snapshot_.StationY = table_.StationY;
    snapshot_.ComboBox1 = ComboBox1->currentIndex();
    snapshot_.ComboBox2 = ComboBox2->currentIndex();
    snapshot_.ComboBox3 = ComboBox3->currentIndex();
    snapshot_.ComboBox4 = ComboBox4->currentIndex();
    snapshot_.ComboBox5 = ComboBox5->currentIndex();
    snapshot_.ComboBox7 = ComboBox7->currentIndex();
    snapshot_.FloatEdit1 = FloatEdit1->Text();
    snapshot_.FloatEdit17 = FloatEdit17->Text();
    snapshot_.LowerBy = lowerBy_;
    snapshot_.MinRatio = table_.MinRatio;
    snapshot_.MaxRatio = table_.MaxRatio;
    rsGraphicEdit1->SetText(Fixed(table_.StationY, 11, 3));
    rsGraphicEdit2->SetText(Fixed(table_.StationX, 11, 3));
    ComboBox4->setCurrentIndex(3);  // 20 km
    ComboBox5->setCurrentIndex(8);  // 40 km
    ComboBox2->setCurrentIndex(1);  // 90°
    ComboBox1->setCurrentIndex(2);  // 300 pixels
    ComboBox3->setCurrentIndex(9);  // Z-factor 1
    ComboBox7->setCurrentIndex(0);
    lowerBy_ = 0.0L;
    FloatEdit1->SetText(u"0"_s);
}

// Does not redraw; the callers draw afterwards or leave the picture as it was.
void TForm60::RestoreHorizonSettings()
{
    table_.StationX = snapshot_.StationX;
    table_.StationY = snapshot_.StationY;
    ComboBox1->setCurrentIndex(snapshot_.ComboBox1);
    ComboBox2->setCurrentIndex(snapshot_.ComboBox2);
    ComboBox3->setCurrentIndex(snapshot_.ComboBox3);
    ComboBox4->setCurrentIndex(snapshot_.ComboBox4);
    ComboBox5->setCurrentIndex(snapshot_.ComboBox5);
    ComboBox7->setCurrentIndex(snapshot_.ComboBox7);
    FloatEdit1->SetText(snapshot_.FloatEdit1);
    FloatEdit17->SetText(snapshot_.FloatEdit17);
    lowerBy_ = snapshot_.LowerBy;
    table_.MinRatio = snapshot_.MinRatio;
    table_.MaxRatio = snapshot_.MaxRatio;
}

} // namespace zx
