/*
 * Shows the height profile of a point-to-point line or a measured route in one chart.
 * ShowPointProfile and ShowRouteProfile store their inputs, compute into profile_ and pass the
 * outcome to Show, which fills the series, statistics, axes and edits. defaults_ holds the last
 * accepted axis ranges, which "Překreslit" falls back to when typed values fail. The caption
 * window is wired both ways: it asks this window for a standard title from the stored endpoints,
 * and its OK retitles this chart. Colour, fill and grid are reapplied from the controls; the
 * picture and the print both take the chart view as drawn.
 */
#include "terrain/ui/profile_window.h"

#include "core/number_text.h"
#include "core/settings.h"
#include "platform/colour_dialog.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/qt/picture_save.h"
#include "platform/text_qt.h"
#include "terrain/ui/profile_caption_window.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"
#include "widgets/grad_btn.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>


namespace zx {

using namespace Qt::StringLiterals;

namespace {

// The chart's printf form of the distance formats.
QString LabelFormat(const std::string& format) { return format == "#,##0.###" ? u"%.3f"_s : u"%.2f"_s; }

// Formats with the given number of decimals and trims surrounding blanks, so the edits receive
// only the number.
QString Number(long double value, int decimals)
{
    return Cp1250ToQString(FormatFixed(value, 0, decimals)).trimmed();
}

// The chart reads its title as markup, so the standard title's "<Y1= …>"
// would be taken for tags and dropped.  Escaped, with every blank kept, the
// title shows the text as it stands, on one line.
QString PlainChartTitle(const QString& text) { return text.toHtmlEscaped().replace(u' ', QChar::Nbsp); }

} // namespace

TForm49::TForm49(TForm51& captionWindow, QWidget* parent) : QDialog(parent), caption_(captionWindow)
{
    setWindowTitle(u"Výškový profil"_s);
    auto* layout = new QVBoxLayout(this);

    chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundBrush(QColor(255, 255, 204));  // the pale yellow wall
    chart->setPlotAreaBackgroundVisible(true);
    // The area series is built on the line series, so Show only needs to replace the points of
    // upper to redraw the area; no lower series is given.
    upper = new QLineSeries(chart);
    Series1 = new QAreaSeries(upper);
    Series1->setName(u"Výška"_s);
    chart->addSeries(Series1);
    axisX = new QValueAxis;
    axisX->setTitleText(u"Vzdálenost [km]"_s);
    axisY = new QValueAxis;
    axisY->setTitleText(u"Nadmořská výška [m]"_s);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    Series1->attachAxis(axisX);
    Series1->attachAxis(axisY);
    Chart1 = new QChartView(chart);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(760, 420);
    layout->addWidget(Chart1);

    Label5 = new QLabel;
    Label5->setStyleSheet(u"background: yellow"_s);
    layout->addWidget(Label5);

    auto* controls = new QHBoxLayout;
    auto* GroupBox1 = new QGroupBox(u"Nastavení měřítek os"_s);
    auto* grid = new QGridLayout(GroupBox1);
    FloatEdit1 = new TFloatEdit;
    FloatEdit2 = new TFloatEdit;
    FloatEdit3 = new TFloatEdit;
    FloatEdit4 = new TFloatEdit;
    // Room for the longest value: a distance of hundreds of km to the metre.
    for (TFloatEdit* edit : {FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u"9999.999"_s) + 16);
    grid->addWidget(new QLabel(u"X-min"_s), 0, 0);
    grid->addWidget(FloatEdit1, 0, 1);
    grid->addWidget(new QLabel(u"X-max"_s), 0, 2);
    grid->addWidget(FloatEdit2, 0, 3);
    grid->addWidget(new QLabel(u"Y-min"_s), 1, 0);
    grid->addWidget(FloatEdit3, 1, 1);
    grid->addWidget(new QLabel(u"Y-max"_s), 1, 2);
    grid->addWidget(FloatEdit4, 1, 3);
    Button5 = new QPushButton(u"Výchozí"_s);
    // Spans both grid rows, beside all four range edits.
    grid->addWidget(Button5, 0, 4, 2, 1);
    controls->addWidget(GroupBox1);

    auto* options = new QVBoxLayout;
    CheckBox1 = new QCheckBox(u"zobrazit mřížku"_s);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(u"bez výplně plochy"_s);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    controls->addLayout(options);

    auto* tools = new QHBoxLayout;
    Button3 = new QPushButton(u"+"_s);
    Button3->setToolTip(u"Zvětšit"_s);
    Button4 = new QPushButton(u"-"_s);
    Button4->setToolTip(u"Zmenšit"_s);
    Button3->setFixedWidth(32);
    Button4->setFixedWidth(32);
    GradBtn1 = new TGradBtn;
    GradBtn1->setToolTip(u"nastavení barvy profilu"_s);
    GradBtn1->setFixedSize(28, 24);
    SpeedButton14 = new QToolButton;
    SpeedButton14->setText(u"Uložit"_s);
    SpeedButton14->setToolTip(u"Uložit výškový profil do JPG/BMP/PNG souboru"_s);
    SpeedButton12 = new QToolButton;
    SpeedButton12->setText(u"Popis"_s);
    SpeedButton12->setToolTip(u"popis profilu"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button4, GradBtn1, SpeedButton14, SpeedButton12})
        tools->addWidget(w);
    controls->addLayout(tools);
    controls->addStretch();
    Button2 = new QPushButton(u"Překreslit"_s);
    BitBtn1 = new QPushButton(u"Tisk"_s);
    BitBtn1->setToolTip(u"Tisk výškového profilu"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    controls->addWidget(Button2);
    controls->addWidget(BitBtn1);
    controls->addWidget(Button1);
    layout->addLayout(controls);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    GradBtn1->OnClick = [this] { GradBtn1Click(); };

    // Builds from the stored endpoints and lastWasRoute_; ShowRouteProfile does not update
    // x1_..y2_, so after a route these still hold the last point profile's coordinates.
    caption_.RequestStandardCaption = [this] {
        caption_.BuildStandardProfileCaption(lastWasRoute_, x1_, y1_, x2_, y2_);
    };
    caption_.ApplyProfileCaption = [this] { ApplyProfileCaption(); };
    // Runs last, because it reads CheckBox2 and sets Series1, GradBtn1 and axisY, which must
    // already exist.
    ApplyColour();
}

void TForm49::ApplyColour()
{
    GradBtn1->SetBeginColor(ToTColor(ProfileColour));
    GradBtn1->SetEndColor(ToTColor(ProfileColour));
    axisY->setTitleBrush(ProfileColour);
    QPen pen(ProfileColour);
    pen.setWidth(2);
    Series1->setPen(pen);
    // "bez výplně plochy" leaves only the 2-pixel outline; otherwise the area is filled solid in
    // the profile colour.
    Series1->setBrush(CheckBox2->isChecked() ? QBrush(Qt::NoBrush) : QBrush(ProfileColour));
}

bool TForm49::ShowPointProfile(long double x1, long double y1, long double x2, long double y2)
{
    // Stored before computing, so "Výchozí" repeats the same request even when this computation
    // fails.
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    lastWasRoute_ = false;
    std::string message;
    const bool computed = ComputePointProfile(profile_, message, x1, y1, x2, y2);
    return Show(computed, message);
}

bool TForm49::ShowRouteProfile(const RouteRecord& route)
{
    route_ = route;
    lastWasRoute_ = true;
    std::string message;
    const bool computed = ComputeRouteProfile(profile_, message, route);
    return Show(computed, message);
}

bool TForm49::Show(bool computed, const std::string& message)
{
    // Cleared before the check, so a failed computation leaves an empty chart rather than the
    // previous profile.
    upper->clear();
    if (!computed) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
        return false;
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(profile_.Points.size()));
    for (const ProfilePoint& p : profile_.Points)
        points.append(QPointF(static_cast<double>(p.DistanceKm), static_cast<double>(p.Height)));
    upper->replace(points);
    Label5->setText(Cp1250ToQString(profile_.Statistics));
    SetAxes(profile_.Axes, profile_.DistanceFormat);
    // The Y edits get the computed range to whole metres, while the X edits run from 0 to the last
    // distance to three decimals, so "Překreslit" starts from what is shown.
    FloatEdit3->SetText(Number(profile_.Axes.YMin, 0));
    FloatEdit4->SetText(Number(profile_.Axes.YMax, 0));
    FloatEdit1->SetText(u"0"_s);
    FloatEdit2->SetText(Number(profile_.LastDistanceKm, 3));
    // These become the fallback for invalid axis entries until "Překreslit" accepts new ranges.
    defaults_ = profile_.Defaults;
    // The title is rebuilt only while the standard-title flag holds and the title is shown; a
    // user-edited title is kept across profiles.
    if (caption_.StandardCaption && caption_.CheckBox2->isChecked()) {
        caption_.BuildStandardProfileCaption(lastWasRoute_, x1_, y1_, x2_, y2_);
        ApplyProfileCaption();
    }
    return true;
}

void TForm49::SetAxes(const ProfileAxes& axes, const std::string& distanceFormat)
{
    axisX->setLabelFormat(LabelFormat(distanceFormat));
    axisX->setRange(static_cast<double>(axes.XMin), static_cast<double>(axes.XMax));
    axisY->setRange(static_cast<double>(axes.YMin), static_cast<double>(axes.YMax));
}

void TForm49::Button1Click() { close(); }

void TForm49::Button2Click()
{
    ProfileAxes typed;
    long double value = 0.0L;
    const TFloatEdit* edits[4] = {FloatEdit1, FloatEdit2, FloatEdit3, FloatEdit4};
    long double* fields[4] = {&typed.XMin, &typed.XMax, &typed.YMin, &typed.YMax};
    bool numbers = true;
    // The && short-circuits: after the first unreadable edit TextToReal is not called again, and
    // the rest of typed is filled with stale values that are never used because numbers is false.
    for (int k = 0; k < 4; ++k) {
        numbers = numbers && TextToReal(QStringToCp1250(edits[k]->Text()), value);
        *fields[k] = value;
    }
    // For example, "abc" in X-max, or values that CheckProfileAxes rejects, show kProfileAxisOrder
    // and reset all four edits to defaults_.
    if (!numbers || !CheckProfileAxes(typed)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", kProfileAxisOrder);
        FloatEdit1->SetText(Number(defaults_.XMin, 3));
        FloatEdit2->SetText(Number(defaults_.XMax, 3));
        FloatEdit3->SetText(Number(defaults_.YMin, 0));
        FloatEdit4->SetText(Number(defaults_.YMax, 0));
        return;
    }
    // With this format LabelFormat picks "%.2f", so typed ranges label distances to two decimals.
    SetAxes(typed, "#,##0.00");
    // The accepted ranges become the new fallback, so a later bad entry restores these and not the
    // computed ones.
    defaults_ = typed;
}

void TForm49::Button5Click()
{
    // Recomputes from the stored request, which resets the chart, the edits and defaults_.
    if (lastWasRoute_)
        ShowRouteProfile(route_);
    else
        ShowPointProfile(x1_, y1_, x2_, y2_);
}

void TForm49::Zoom(int percent)
{
    // Only the height axis changes: its current range goes through ZoomAxisRange and back, and
    // neither the edits nor defaults_ follow it.
    long double a = axisY->min(), b = axisY->max();
    ZoomAxisRange(a, b, percent);
    axisY->setRange(static_cast<double>(a), static_cast<double>(b));
}

void TForm49::Button3Click() { Zoom(105); }
void TForm49::Button4Click() { Zoom(95); }

void TForm49::CheckBox1Click()
{
    axisX->setGridLineVisible(CheckBox1->isChecked());
    axisY->setGridLineVisible(CheckBox1->isChecked());
}

void TForm49::CheckBox2Click() { ApplyColour(); }

void TForm49::GradBtn1Click()
{
    TColor colour = ToTColor(ProfileColour);
    if (!platform::ChooseColour(colour))
        return;
    ProfileColour = ToQColor(colour);
    ApplyColour();
}

void TForm49::SpeedButton12Click()
{
    // Modal; the caption's OK has already retitled the chart through ApplyProfileCaption, and the
    // repaint shows the result.
    caption_.exec();
    Chart1->repaint();
}

void TForm49::ApplyProfileCaption()
{
    // The caption's text, or a blank when it is not to be shown, is escaped with its spaces kept,
    // in the edit's font.
    chart->setTitle(PlainChartTitle(caption_.ChartTitle()));
    chart->setTitleFont(caption_.Edit1->font());
}

void TForm49::SpeedButton14Click()
{
    // Grabs the view as drawn on screen, so the picture includes the title, axes and current zoom.
    SavePictureThroughDialog(Chart1->grab().toImage(), "Výstupní BMP/JPG soubor", pictureFolder_);
}

void TForm49::BitBtn1Click()
{
    QPrinter printer;
    // Landscape is set before the dialog opens, so the dialog starts from it.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!platform::ExecutePrintDialog(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The chart is scaled into the page's printable rectangle, taken in device pixels at the
    // printer's resolution.
    Chart1->render(&painter, printer.pageLayout().paintRectPixels(printer.resolution()));
    painter.end();
    Chart1->repaint();
}

} // namespace zx
