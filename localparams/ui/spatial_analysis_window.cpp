/*
 * Shows the spatial figures of computed points. FillAnalysis lets AnalyseComputedPoints update the
 * caller's PointFileAnalysis and outdated flag, then turns the stats into texts with
 * SpatialAnalysisTextsOf. It writes those texts into ten value boxes. The boxes are created once
 * in the constructor and laid out as a count line, a polygon group, a centroid group with S-JTSK
 * and WGS84 subgroups, and a height group. The dialog keeps no figures of its own, so each
 * FillAnalysis call shows what the caller's stats hold after the analysis.
 */
#include "localparams/ui/spatial_analysis_window.h"

#include "localparams/spatial_analysis.h"
#include "platform/text_qt.h"
#include "widgets/rs_graphic_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Creates one value box with a 150 × 20 minimum size; the constructor uses it for all ten figures.
TrsGraphicEdit* ValueBox()
{
    auto* box = new TrsGraphicEdit;
    box->setMinimumSize(150, 20);
    return box;
}

// Builds a titled group with one caption label and its widget per row, in list order. For example,
// {{"Plocha", box2}, {"Obvod", box3}} gives rows 0 and 1. The group box takes over the grid and
// the widgets in it.
QGroupBox* Box(const QString& title, std::initializer_list<std::pair<QString, QWidget*>> rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, widget] : rows) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(widget, row, 1);
        ++row;
    }
    auto* box = new QGroupBox(title);
    box->setLayout(grid);
    return box;
}

} // namespace

TForm27::TForm27(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Prostorové informace o vypočtených bodech"_s);
    rsGraphicEdit1 = ValueBox();
    rsGraphicEdit2 = ValueBox();
    rsGraphicEdit3 = ValueBox();
    rsGraphicEdit4 = ValueBox();
    rsGraphicEdit5 = ValueBox();
    rsGraphicEdit6 = ValueBox();
    rsGraphicEdit7 = ValueBox();
    rsGraphicEdit8 = ValueBox();
    rsGraphicEdit9 = ValueBox();
    rsGraphicEdit10 = ValueBox();
    Button1 = new QPushButton(u"Zavřít"_s);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(u"Počet bodů"_s));
    count->addWidget(rsGraphicEdit1);
    count->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(Box(u"Polygon vymezený krajními body"_s,
                          {{u"Plocha [km²]"_s, rsGraphicEdit2}, {u"Obvod [km]"_s, rsGraphicEdit3}}));
    auto* centroid = new QHBoxLayout;
    centroid->addWidget(Box(u"S-JTSK"_s, {{u"Y-JTSK"_s, rsGraphicEdit4}, {u"X-JTSK"_s, rsGraphicEdit5}}));
    centroid->addWidget(Box(u"WGS84"_s, {{u"zem. šířka"_s, rsGraphicEdit6}, {u"zem. délka"_s, rsGraphicEdit7}}));
    auto* centroidBox = new QGroupBox(u"Centroid"_s);
    centroidBox->setLayout(centroid);
    layout->addWidget(centroidBox);
    layout->addWidget(Box(u"Nadmořská výška"_s, {{u"nejnižší [m]"_s, rsGraphicEdit8},
                                                 {u"nejvyšší [m]"_s, rsGraphicEdit9},
                                                 {u"průměrná [m]"_s, rsGraphicEdit10}}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
}

void TForm27::FillAnalysis(PointFileAnalysis& stats, bool& outdated, bool filePointsAvailable)
{
    // stats and outdated are passed by reference, so the analysis can update the caller's data and
    // flag before the texts are made from stats.
    AnalyseComputedPoints(stats, outdated, filePointsAvailable);
    const SpatialAnalysisTexts t = SpatialAnalysisTextsOf(stats);
    // Pairs each box with the text member it shows, in the boxes' numbering order. The pointers
    // refer into t, which lives until the end of this function.
    const std::pair<TrsGraphicEdit*, const std::string*> boxes[] = {
        {rsGraphicEdit1, &t.Count},     {rsGraphicEdit2, &t.Area},      {rsGraphicEdit3, &t.Perimeter},
        {rsGraphicEdit4, &t.CentroidY}, {rsGraphicEdit5, &t.CentroidX}, {rsGraphicEdit6, &t.Latitude},
        {rsGraphicEdit7, &t.Longitude}, {rsGraphicEdit8, &t.Lowest},    {rsGraphicEdit9, &t.Highest},
        {rsGraphicEdit10, &t.Average}};
    for (const auto& [box, text] : boxes)
        box->SetText(Cp1250ToQString(*text));
}

} // namespace zx
