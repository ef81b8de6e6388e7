#include "terrain/ui/elevation_window.h"

#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "platform/text_qt.h"
#include "terrain/contour_analysis.h"
#include "terrain/elevation_query.h"
#include "terrain/progress_state.h"
#include "terrain/srtm_missing.h"
#include "terrain/terrain_entries.h"
#include "terrain/web_heights.h"
#include "widgets/busy_cursor.h"
#include "widgets/closing_route.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tool_hint.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

QString Trimmed(long double value, int width, int decimals)
{
    return Cp1250ToQString(FormatFixed(value, width, decimals)).trimmed();
}

} // namespace

TForm40::TForm40(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(u"Analýza nadmořské výšky"_s);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    rsGraphicEdit2 = new TrsGraphicEdit;
    rsGraphicEdit3 = new TrsGraphicEdit;
    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit4 = new TrsGraphicEdit;
    for (TrsGraphicEdit* edit : {rsGraphicEdit1, rsGraphicEdit2, rsGraphicEdit3, rsGraphicEdit4})
        edit->setMinimumSize(110, 22);
    rsGraphicEdit4->setMinimumSize(40, 22);
    rsGraphicEdit1->SetText(u"?"_s);
    rsGraphicEdit4->hide();
    Label1 = new QLabel(u"Nadmořská výška [m/Bpv]"_s);
    grid->addWidget(new QLabel(u"Y-JTSK"_s), 0, 0);
    grid->addWidget(rsGraphicEdit2, 0, 1);
    grid->addWidget(new QLabel(u"X-JTSK"_s), 1, 0);
    grid->addWidget(rsGraphicEdit3, 1, 1);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(rsGraphicEdit1, 2, 1);
    grid->addWidget(rsGraphicEdit4, 2, 2);
    layout->addLayout(grid);

    Label4 = new QLabel(u"Zjišťuji nadmořskou výšku"_s);
    Label4->setStyleSheet(u"color: blue"_s);
    Label4->hide();
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    layout->addWidget(Label4);
    layout->addWidget(ProgressBar1);

    GroupBox1 = new QGroupBox(u"Metoda"_s);
    auto* methods = new QVBoxLayout(GroupBox1);
    RadioButton3 = new QRadioButton(u"SRTM"_s);
    RadioButton4 = new QRadioButton(u"DMR4G"_s);
    RadioButton2 = new QRadioButton(u"analýza vrstevnic"_s);
    RadioButton1 = new QRadioButton(u"IZGARD"_s);
    CheckBox1 = new QCheckBox(u"přibližná metoda"_s);
    CheckBox1->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RadioButton3, RadioButton4, RadioButton2, RadioButton1, CheckBox1})
        methods->addWidget(w);
    RadioButton1->setVisible(false);
    RadioGroup(this, {RadioButton3, RadioButton4, RadioButton2, RadioButton1});
    layout->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"■"_s);
    SpeedButton1->setToolTip(u"přerušit analýzu"_s);
    SpeedButton1->setEnabled(false);
    Button2 = new QPushButton(u"Určit nadmořskou výšku"_s);
    Button1 = new QPushButton(u"Ukončit"_s);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    // The window follows what it shows: the message and the progress bar of an
    // analysis widen it while they stand and give the room back when hidden,
    // so the fields never stretch into what they left.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    OnRadioChosen(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioChosen(RadioButton2, this, [this] { RadioButton2Click(); });
    OnRadioChosen(RadioButton3, this, [this] { RadioButton3Click(); });
    OnRadioChosen(RadioButton4, this, [this] { RadioButton4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // No close box; a window manager's close and Esc end the maps' reading
    // modes as "Ukončit" does, and while a contour analysis runs (the button
    // off) the window and its stop button stay.
    RouteClosingThrough(*this, *Button1, [this] { Button1Click(); });

    // The creation's choice of methods.
    const bool online = environment.OnlineAvailable;
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton4, CheckBox1})
        w->setEnabled(online);
    RadioButton3->setEnabled(environment.SrtmPresent);
    SetToolHintReason(*RadioButton3,
                      environment.SrtmPresent ? std::string() : SrtmGridMissingReason(environment.ProgramDir));
    ChooseFirstMethod();
}

// The grid when it is there, else the terrain-model service when the web is;
// with neither, no method shows as chosen and the hidden service stays in force.
void TForm40::ChooseFirstMethod()
{
    if (RadioButton3->isEnabled()) {
        RadioButton3->setChecked(true);
        RadioButton3Click();
    } else if (RadioButton4->isEnabled()) {
        RadioButton4->setChecked(true);
        RadioButton4Click();
    }
}

void TForm40::ShowForPoint(long double x, long double y)
{
    if (analysing_) {
        // The user has moved on to another point while the analysis of the
        // shown one waits for the service (its waits take events, so a map's
        // click or the main window's button gets here).  Its height would
        // stand beside the new point's coordinates, and waiting for it would
        // keep the new point back for minutes: the analysis is stopped, and
        // the new point comes up, not yet determined, once it has ended.
        pendingPoint_ = {x, y};
        SpeedButton1->setEnabled(false);
        flags.DownloadAbort = true;
        raise();
        return;
    }
    elevationQuery.Point.X = x;
    elevationQuery.Point.Y = y;
    elevationQuery.ElevAnalysisReady = false;
    if (isVisible())
        FormActivate();
    show();
    raise();
}

void TForm40::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TForm40::FormActivate()
{
    if (elevationQuery.ElevAnalysisReady)
        return;
    elevationQuery.ElevAnalysisReady = true;
    Label4->hide();
    rsGraphicEdit4->hide();
    Label4->setText(u"Zjišťuji nadmořskou výšku"_s);
    rsGraphicEdit1->SetText(u"?"_s);
    rsGraphicEdit2->SetText(Trimmed(elevationQuery.Point.Y, 10, 3));
    rsGraphicEdit3->SetText(Trimmed(elevationQuery.Point.X, 10, 3));
    const bool online = environment.OnlineAvailable;
    RadioButton2->setEnabled(online);
    RadioButton4->setEnabled(online);
    CheckBox1->setEnabled(online && ContourMethod);
    // The connection confirmed by hand after the start opens the web methods
    // here; "Určit" must not then ask the hidden service while none of them
    // shows as chosen, so they get the choice the start would have made.
    if (!RadioButton2->isChecked() && !RadioButton3->isChecked() && !RadioButton4->isChecked())
        ChooseFirstMethod();
}

void TForm40::SelectOnly(bool& method)
{
    IzgardMethod = SrtmMethod = ContourMethod = Dmr4gMethod = false;
    method = true;
}

void TForm40::RadioButton1Click()
{
    CheckBox1->setEnabled(false);
    rsGraphicEdit4->hide();
    SrtmMethod = ContourMethod = false;
    IzgardMethod = true;
}

void TForm40::RadioButton2Click()
{
    CheckBox1->setEnabled(true);
    SelectOnly(ContourMethod);
}

void TForm40::RadioButton3Click()
{
    CheckBox1->setEnabled(false);
    rsGraphicEdit4->hide();
    SelectOnly(SrtmMethod);
}

void TForm40::RadioButton4Click()
{
    CheckBox1->setEnabled(false);
    rsGraphicEdit4->hide();
    SelectOnly(Dmr4gMethod);
}

void TForm40::ShowResult(const std::string& text) { rsGraphicEdit1->SetText(Cp1250ToQString(text)); }

// The web services answer "0" when they have no height (no connection, no
// data there); no place of the republic lies at 0 m, so that is said instead
// of shown as a height, with the service's failure when there was one.
void TForm40::ShowWebHeight(const std::string& text, const WebOutcome& outcome)
{
    if (text != "0") {
        Label4->hide();
        ShowResult(text);
        return;
    }
    ShowNoHeight(WebFailureText(outcome));
}

void TForm40::ShowNoHeight(const std::string& reason)
{
    rsGraphicEdit1->SetText(u"?"_s);
    QString message = u"Nadmořskou výšku nelze určit"_s;
    if (!reason.empty())
        message += u":\n"_s + Cp1250ToQString(reason);
    Label4->setText(message);
    Label4->show();
}

void TForm40::Button2Click()
{
    const ElevationQueryPoint& p = elevationQuery.Point;
    long double height = 0.0L;
    std::string text;
    WebOutcome outcome;
    if (Dmr4gMethod) {
        bool ok = false;
        GetDmr4gHeight(height, text, ok, p.X, p.Y, &outcome);
        ShowWebHeight(text, outcome);
    } else if (IzgardMethod) {
        GetIzgardHeight(height, text, p.X, p.Y, &outcome);
        ShowWebHeight(text, outcome);
    } else if (SrtmMethod) {
        GetSrtmHeight(true, height, p.X, p.Y);
        rsGraphicEdit1->SetText(Trimmed(height, 7, 2));
    } else {
        RunContourAnalysis();
    }
}

void TForm40::RunContourAnalysis()
{
    // A 3D build or the horizon, running, holds the stop flag and the web
    // access the probes need; it is seen in its progress window.
    const WaitingWork work;
    if (!work.Taken())
        return;
    const bool approximate = CheckBox1->isChecked();
    Button2->setEnabled(false);
    Button1->setEnabled(false);
    rsGraphicEdit4->hide();
    rsGraphicEdit1->SetText(u"?"_s);
    Label4->setText(u"Zjišťuji nadmořskou výšku"_s);
    Label4->show();
    Label4->repaint();
    SpeedButton1->setEnabled(true);
    std::optional<BusyCursor> busy(std::in_place);
    ProgressBar1->setValue(10);
    ProgressBar1->show();

    const ElevationQueryPoint start = elevationQuery.Point;
    analysing_ = true;
    const ContourAnalysisResult result = AnalyseContourHeight(
        elevationQuery.Point, start.Y, start.X, approximate, ProbeZabagedContour,
        [this](int percent) { ProgressBar1->setValue(percent); });
    analysing_ = false;

    if (pendingPoint_) {
        // Whatever came of it belongs to the point no longer shown.
    } else if (result.Aborted) {
        Label4->setText(u"Přerušeno"_s);
    } else if (result.Height != 0.0L) {
        Label4->hide();
        const bool oneDecimal = approximate && !result.AtPoint;
        rsGraphicEdit1->SetText(oneDecimal ? Trimmed(result.Height, 6, 1) : Trimmed(result.Height, 7, 2));
        if (result.UncertaintyClass > 0) {
            rsGraphicEdit4->SetText(u"±"_s + QString::number(result.UncertaintyClass));
            rsGraphicEdit4->show();
        }
    } else {
        ShowNoHeight(result.Failure);
    }
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    Label1->setText(u"Nadmořská výška [m/Bpv]"_s);
    busy.reset();
    Button2->setEnabled(true);
    Button1->setEnabled(true);
    SpeedButton1->setEnabled(false);
    if (const auto point = std::exchange(pendingPoint_, std::nullopt))
        ShowForPoint(point->first, point->second);
}

void TForm40::SpeedButton1Click()
{
    SpeedButton1->setEnabled(false);
    flags.DownloadAbort = true;
}

void TForm40::Button1Click()
{
    if (terrainEntries.EndMapElevationModes)
        terrainEntries.EndMapElevationModes();
    elevationQuery.ElevAnalysisReady = false;
    close();
}

} // namespace zx
