/*
 * Builds and fills the dialog on natural conditions at a point. The constructor creates numbered
 * value boxes and memos from index 1 and hides them. It then shows those that the page table
 * places on its eight tabs. QueryNatureInfo clears the fields, queries the services through
 * QueryNatureAnswers and fills the result with Fill. ChooseNatureHeight then picks the height used
 * for the altitude stages. CheckBox1 later switches the stages between the SRTM grid height in
 * natureHeights.NatureGridHeight and the point height kept in NaturePointHeight.
 */
#include "online/ui/nature_info_window.h"

#include "core/neighbour_services.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "widgets/busy_cursor.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tab_strip_fit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// One row of a page: a caption and the field (a value box or a memo).
struct Row {
    QString caption;
    // A non-zero edit selects the value box. Only when edit is 0 is memo used.
    int edit = 0;  // rsGraphicEdit number, or 0
    int memo = 0;  // Memo number, or 0
};

} // namespace

TForm42::TForm42(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Informace o přírodních podmínkách"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // Index 0 is never created, and every loop over the boxes and memos starts at 1.
    for (std::size_t k = 1; k < rsGraphicEdit.size(); ++k) {
        rsGraphicEdit[k] = new TrsGraphicEdit(this);
        rsGraphicEdit[k]->setMinimumSize(260, 22);
        rsGraphicEdit[k]->hide();  // placed on a page below, or only emptied
    }
    for (std::size_t k = 1; k < Memo.size(); ++k) {
        Memo[k] = new QPlainTextEdit(this);
        Memo[k]->setReadOnly(true);
        Memo[k]->setMaximumHeight(54);
        Memo[k]->hide();
    }
    // These labels are members because Fill and QueryNatureInfo change their text or visibility
    // later.
    Label16 = new QLabel(u"velkoplošné CHÚ"_s);
    Label32 = new QLabel(u"použita průměrná NV"_s);
    Label35 = new QLabel(u"zóna"_s);
    CheckBox1 = new QCheckBox(u"určit stupeň podle hodnoty ze SRTM"_s);

    PageControl981 = new TPageControl98(this);
    // Each page is a caption and its rows. A row names value box n, or memo n with edit 0; the
    // captions of boxes 16 and 31 are replaced by Label16 and Label35.
    const std::array<std::pair<QString, std::vector<Row>>, 8> pages{{
        {u" Geomorfologická příslušnost "_s,
         {{u"systém"_s, 1}, {u"provincie"_s, 2}, {u"soustava"_s, 3}, {u"podsoustava"_s, 4}, {u"celek"_s, 5},
          {u"podcelek"_s, 6}, {u"okrsek"_s, 7}}},
        {u" Fytogeografická příslušnost "_s, {{u"oblast"_s, 8}, {u"obvod"_s, 9}, {u"okrsek"_s, 10}}},
        {u"Geologie"_s,
         {{u"geologická soustava"_s, 0, 5}, {u"geologická oblast"_s, 22}, {u"geologický region"_s, 21},
          {u"geologická jednotka"_s, 0, 6}, {u"geologický útvar"_s, 24}, {u"geologický stupeň"_s, 23},
          {u"geologické podloží"_s, 0, 1}}},
        {u" Chráněná území"_s, {{QString(), 16}, {QString(), 31}, {u"maloplošné CHÚ"_s, 17}}},
        {u" Výškové stupně "_s, {{u"nadm. výška [m]"_s, 29}, {u"geografický"_s, 18}, {u"vegetační"_s, 19}}},
        {u" Typologie krajiny"_s,
         {{u"typ krajinného reliéfu"_s, 11}, {u"klimatická oblast"_s, 12}, {u"půdní pokryv"_s, 15},
          {QString(), 20}, {u"typ půdy"_s, 25}, {u"zrnitost"_s, 0, 2},
          {u"potencionální přirozená vegetace"_s, 13}, {QString(), 0, 4}}},
        {u"Lesní typologie"_s,
         {{u"Přírodní lesní oblast"_s, 32}, {u"Soubor lesního typu"_s, 33}, {QString(), 34},
          {u"Lesní vegetační stupeň"_s, 35}}},
        {u"Hydrogeologie"_s,
         {{u"rajón"_s, 0, 7}, {u"hlavní povodí"_s, 28}, {u"povodí"_s, 27}, {u"popis"_s, 0, 3}}},
    }};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Pages[p] = new TTabSheet98;
        Pages[p]->SetCaption(pages[p].first);
        Pages[p]->SetPageControl(PageControl981);
        auto* grid = new QGridLayout(Pages[p]);
        int line = 0;
        for (const Row& row : pages[p].second) {
            // This picks the row's value box, or its memo when edit is 0.
            QWidget* field = row.edit ? static_cast<QWidget*>(rsGraphicEdit[row.edit]) : Memo[row.memo];
            // Boxes 16 and 31 use the member labels. Every other row gets a new label, which is
            // empty where the table gives no caption.
            QLabel* caption = row.edit == 16 ? Label16 : row.edit == 31 ? Label35 : new QLabel(row.caption);
            grid->addWidget(caption, line, 0);
            grid->addWidget(field, line, 1);
            // This undoes the hide from creation for placed fields only; the others stay hidden.
            field->show();
            ++line;
        }
        // Page 4, " Výškové stupně ", gets the average-height note and the SRTM check box under
        // its rows.
        if (p == 4) {
            grid->addWidget(Label32, line++, 1);
            grid->addWidget(CheckBox1, line++, 1);
        }
        grid->setRowStretch(line, 1);
        grid->setColumnStretch(1, 1);
    }

    Button1 = new QPushButton(u"Zavřít"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl981);
    main->addLayout(buttons);
    resize(531, 425);
    FitTabStrip(PageControl981);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // FormCreate: the choice of the grid height needs the grid file.
    CheckBox1->setEnabled(environment.SrtmPresent);
    CheckBox1->setChecked(false);
    Label32->hide();
    // The zone caption and box stay hidden until Fill finds a zone to show.
    Label35->hide();
    rsGraphicEdit[31]->hide();
}

void TForm42::showEvent(QShowEvent* event)
{
    // Every show returns to the first page.
    FormActivate();
    QDialog::showEvent(event);
}

void TForm42::FormActivate() { PageControl981->SetActivePage(Pages[0]); }

void TForm42::Button1Click() { close(); }

void TForm42::CheckBox1Click()
{
    // Ticked uses the SRTM grid height; unticked uses the point height stored by the last query.
    ForestVegetationZone(CheckBox1->isChecked() ? natureHeights.NatureGridHeight : NaturePointHeight);
}

void TForm42::ForestVegetationZone(long double h)
{
    // The name is qualified, so this calls the free function of the same name rather than
    // recursing.
    const AltitudeStages stages = zx::ForestVegetationZone(h);
    // A height of 0 leaves the height and stage boxes as they are, which after Clear means empty.
    if (h == 0.0L)
        return;
    rsGraphicEdit[29]->SetText(Cp1250ToQString(stages.HeightText));
    rsGraphicEdit[18]->SetText(Cp1250ToQString(stages.Geographic));
    rsGraphicEdit[19]->SetText(Cp1250ToQString(stages.Vegetation));
}

void TForm42::Clear()
{
    // Boxes and memos that are not placed on a page are emptied here too.
    for (std::size_t k = 1; k < rsGraphicEdit.size(); ++k)
        rsGraphicEdit[k]->SetText({});
    for (std::size_t k = 1; k < Memo.size(); ++k)
        Memo[k]->clear();
}

void TForm42::Fill(const NatureInfo& info)
{
    const auto& g = info.geomorphology;
    const auto& phyto = info.phytogeography;
    const auto& l = info.landscape;
    const auto& geology = info.geology;
    const auto& h = info.hydrogeology;
    const auto& p = info.protectedAreas;
    const auto& f = info.forest;
    // Each pair is a value-box number and its source text; every number appears once.
    const std::pair<int, const std::string*> edits[] = {
        {1, &g.System},          {2, &g.Province},           {3, &g.Subprovince},     {4, &g.Area},
        {5, &g.Unit},            {6, &g.Subunit},            {7, &g.District},        {8, &phyto.Region},
        {9, &phyto.District},    {10, &phyto.Subdistrict},   {11, &l.Relief},         {12, &l.Climate},
        {13, &l.VegetationCode}, {15, &l.Corine},            {20, &l.Zabaged},        {25, &l.SoilType},
        {21, &geology.Region},   {22, &geology.Area},        {24, &geology.Formation}, {23, &geology.Stage},
        {26, &h.District},       {28, &h.MainBasin},         {27, &h.Basin},          {16, &p.LargeArea},
        {31, &p.Zone},           {17, &p.SmallArea},         {32, &f.NaturalForestArea}, {33, &f.ForestTypeSet},
        {34, &f.ForestTypeSet2}, {35, &f.VegetationZone}};
    // Every listed box is overwritten, empty answers included, so no text of a former point
    // remains.
    for (const auto& [number, text] : edits)
        rsGraphicEdit[static_cast<std::size_t>(number)]->SetText(Cp1250ToQString(*text));
    const std::pair<int, const std::string*> memos[] = {{1, &geology.Bedrock}, {2, &l.SoilTexture},
                                                        {3, &h.Description},   {4, &l.Vegetation},
                                                        {5, &geology.System},  {6, &geology.Unit},
                                                        {7, &h.District}};
    for (const auto& [number, text] : memos)
        Memo[static_cast<std::size_t>(number)]->setPlainText(Cp1250ToQString(*text));
    // Without a label the caption keeps its last text, at first "velkoplošné CHÚ".
    if (!p.LargeAreaLabel.empty())
        Label16->setText(Cp1250ToQString(p.LargeAreaLabel));
    // The zone row is shown or hidden on every fill, following the answer.
    rsGraphicEdit[31]->setVisible(p.ZoneShown);
    Label35->setVisible(p.ZoneShown);
}

bool TForm42::QueryNatureInfo(int fromMap, long double X, long double Y, long double pointHeight)
{
    // Stored before anything else so CheckBox1Click can return to this height later.
    NaturePointHeight = pointHeight;
    Clear();
    // The zone row stays hidden until Fill decides on it.
    rsGraphicEdit[31]->hide();
    Label35->hide();
    BusyCursor busy;
    EnsureTempMap();
    // The query runs under the busy cursor created above.
    const NatureInfo info = QueryNatureAnswers(X, Y);
    Fill(info);

    // The average-height note stays hidden unless the chosen height says it applies.
    Label32->hide();
    // The SRTM grid height is requested only when SRTM data is present.
    if (environment.SrtmPresent)
        GetSrtmHeight(true, natureHeights.NatureGridHeight, X, Y);
    // The choice depends on the source of the call, SRTM presence, the current tick, both heights
    // and the default height. It decides the check box, the note and the height.
    const NatureHeightChoice choice =
        ChooseNatureHeight(fromMap, environment.SrtmPresent, CheckBox1->isChecked(), natureHeights.NatureGridHeight,
                           NaturePointHeight, settings.DefaultHeight);
    CheckBox1->setEnabled(choice.CheckEnabled);
    CheckBox1->setChecked(choice.CheckTicked);
    Label32->setVisible(choice.AverageHeightShown);
    // This fills the height and stage boxes for the chosen height; 0 leaves them empty.
    ForestVegetationZone(choice.Height);
    // Each failed service leaves its fields empty; when none answered, the
    // empty window alone would not tell the user why.
    if (!info.AnyRequestOk)
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Služba je momentálně nedostupná");
    // The message is already shown; the caller learns from the result whether any service
    // answered.
    return info.AnyRequestOk;
}

} // namespace zx
