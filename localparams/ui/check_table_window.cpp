/*
 * Builds and drives the dialog that shows the identical points recomputed with the last computed
 * parameters. The constructor creates one tab per entry of kCheckTablePageList, each holding a
 * grid and three summary boxes, plus a shared row of options. FillLocalTable and
 * FillLocalTableTabs rebuild tables_ from identList and localParamState using the current options,
 * then copy the results into the grids. The grids' colour callbacks read tables_ and the options
 * whenever a cell is painted, so colours always follow the last filling. Each option control
 * either reruns a filling or only triggers a repaint.
 */
#include "localparams/ui/check_table_window.h"

#include "core/number_text.h"
#include "localparams/ident_points.h"
#include "localparams/local_param_state.h"
#include "platform/text_qt.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/gdi_line.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tab_strip_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// The point numbers are painted bold, wider than the grid measures them.
void WidenForBoldPointNumbers(TEmiStringGrid& grid, const QString& title, const CheckTableGrid& table)
{
    QFont bold = grid.font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(grid.font()), boldMetrics(bold);
    // The extra width starts at the title's difference and grows to the largest difference among
    // the rows' first cells, so the widest bold number fits.
    int extra = boldMetrics.horizontalAdvance(title) - plainMetrics.horizontalAdvance(title);
    for (const CheckTableRow& row : table.Rows) {
        if (row.Cells.empty())
            continue;
        const QString text = Cp1250ToQString(row.Cells[0]);
        extra = std::max(extra, boldMetrics.horizontalAdvance(text) - plainMetrics.horizontalAdvance(text));
    }
    // The extra is added on top of the width just measured; that measurement must run first each
    // time, or the widening would accumulate.
    grid.setColumnWidth(0, grid.columnWidth(0) + extra);
}

} // namespace

TForm16::TForm16(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Přepočet souřadnic identických bodů pomocí vypočtených parametrů"_s);
    resize(1100, 560);
    PageControl1 = new TPageControl98;
    for (int g = 0; g < kCheckTablePages; ++g) {
        const CheckTablePage& info = kCheckTablePageList[static_cast<std::size_t>(g)];
        auto* page = new TTabSheet98;
        page->SetCaption(Cp1250ToQString(info.Caption));
        auto* grid = new TEmiStringGrid;
        // Pages whose chain has GlobalChain set get 12 columns; the rest get 11.
        grid->SetColCount(info.GlobalChain ? 12 : 11);
        // Until the first filling there are only the title row and one empty row.
        grid->SetRowCount(2);
        // The page index g is captured, so the same handler serves every grid. Each cell's style
        // is recomputed from that page's table and the current check boxes at paint time, which is
        // why a repaint alone applies a change of colouring.
        grid->OnGetCellColor = [this, g](TEmiStringGrid&, int row, int col, int, TCellAlignment&, bool&,
                                         CellPaint& paint) {
            const CheckCellStyle style = CheckTableCellStyle(g, tables_[static_cast<std::size_t>(g)], row, col, Options());
            paint.brush = QBrush(ToQColor(style.Background));
            paint.font.setBold(style.Bold);
            paint.fontColor = ToQColor(style.Text);
        };
        auto* summary = new QHBoxLayout;
        // Pages whose chain gives ETRS show errors in arc seconds and centimetres, hence the
        // captions with two units.
        const bool etrs = ChainGivesEtrs(info.Chain);
        const QString labels[] = {etrs ? u"maximální chyba [\" / cm]"_s : u"maximální chyba [cm]"_s,
                                  etrs ? u"průměrná chyba [\" / cm]"_s : u"průměrná chyba [cm]"_s,
                                  u"střední chyba Mxy [cm]"_s};
        for (int i = 0; i < 3; ++i) {
            auto* edit = new TrsGraphicEdit(page);
            edit->setFixedSize(150, 21);
            // Every slot is filled, including the hidden Mxy box, so FillLocalTable can set all
            // three texts on every page without any checks.
            Summaries[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = edit;
            if (i == 2 && etrs) {
                edit->hide();  // an ETRS output has no Mxy; the page still owns the box
                continue;
            }
            summary->addWidget(new QLabel(labels[i]));
            summary->addWidget(edit);
        }
        summary->addStretch();
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(grid);
        layout->addLayout(summary);
        page->SetPageControl(PageControl1);
        Pages[static_cast<std::size_t>(g)] = page;
        Grids[static_cast<std::size_t>(g)] = grid;
    }
    CheckBox1 = new QCheckBox(u"stupně/minuty/vteřiny"_s);
    CheckBox2 = new QCheckBox(u"barevně odlišit"_s);
    CheckBox3 = new QCheckBox(u"včetně nezahrnutých bodů"_s);
    CheckBox4 = new QCheckBox(u"indikace pro ERRxy >"_s);
    // Indication starts on with a 3 cm limit, the same value Options falls back to.
    CheckBox4->setChecked(true);
    FloatEdit1 = new TFloatEdit;
    FloatEdit1->SetText(u"3"_s);
    FloatEdit1->setFixedWidth(50);
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* options = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                       static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox4),
                       static_cast<QWidget*>(FloatEdit1)})
        options->addWidget(w);
    options->addWidget(new QLabel(u"cm"_s));
    options->addStretch();
    options->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1, 1);
    main->addLayout(options);

    FitTabStrip(PageControl1);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    FloatEdit1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { FloatEdit1KeyDown(key); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ShowFirstPage();
}

CheckTableOptions TForm16::Options() const
{
    CheckTableOptions o;
    o.Dms = CheckBox1->isChecked();
    o.ColourColumns = CheckBox2->isChecked();
    o.IncludeUnused = CheckBox3->isChecked();
    o.Indicate = CheckBox4->isChecked();
    // The limit stays at 3 whenever the edit's text does not read as a number.
    long double limit = 3.0L;
    if (TextToReal(QStringToCp1250(FloatEdit1->Text()), limit))
        o.Limit = limit;
    return o;
}

void TForm16::ShowFirstPage() { PageControl1->SetActivePage(Pages[0]); }

void TForm16::FillLocalTable()
{
    // The tables are rebuilt first, because the summaries are read from the freshly filled
    // tables_.
    FillLocalTableTabs();
    for (int g = 0; g < kCheckTablePages; ++g)
        for (int i = 0; i < 3; ++i)
            Summaries[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)]->SetText(
                Cp1250ToQString(tables_[static_cast<std::size_t>(g)].Summary[static_cast<std::size_t>(i)]));
}

void TForm16::FillLocalTableTabs()
{
    // The qualified name calls the free function from check_table, not this member function.
    tables_ = zx::FillLocalTable(identList.IdentPointList, identList.IdentSelectionCentre,
                                 localParamState.LastComputation, Options());
    for (int g = 0; g < kCheckTablePages; ++g) {
        const CheckTableGrid& table = tables_[static_cast<std::size_t>(g)];
        TEmiStringGrid* grid = Grids[static_cast<std::size_t>(g)];
        grid->clearContents();
        // One grid row is added for the titles; the table's row r goes into grid row r + 1.
        grid->SetRowCount(static_cast<int>(table.Rows.size()) + 1);
        QStringList titles;
        for (const std::string& title : table.Titles)
            titles << Cp1250ToQString(title);
        grid->SetColTitles(titles);
        for (std::size_t r = 0; r < table.Rows.size(); ++r)
            for (std::size_t c = 0; c < table.Rows[r].Cells.size(); ++c)
                grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, Cp1250ToQString(table.Rows[r].Cells[c]));
        grid->resizeColumnsToContents();
        // titles.value(0) gives an empty string when the table has no titles, so the title then
        // adds nothing to the width.
        WidenForBoldPointNumbers(*grid, titles.value(0), table);
        grid->viewport()->update();
    }
}

// The degree-minute-second option changes the cell texts, so the tables are rebuilt.
void TForm16::CheckBox1Click() { FillLocalTableTabs(); }

// Colouring only affects painting, so repainting every grid is enough; the colour handler reads
// the check box itself.
void TForm16::CheckBox2Click()
{
    for (TEmiStringGrid* grid : Grids)
        grid->viewport()->update();
}

// Runs the full filling, so the summary boxes are refilled along with the grids.
void TForm16::CheckBox3Click() { FillLocalTable(); }

void TForm16::CheckBox4Click()
{
    // The limit edit can be used only while indication is on.
    FloatEdit1->setEnabled(CheckBox4->isChecked());
    FillLocalTableTabs();
}

void TForm16::FloatEdit1KeyDown(int& key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // Enter is the box's own: it must not go on to "Zavřít", the dialog's default button.
    key = 0;
    // An emptied box is refilled with the default 3 before the tables are rebuilt.
    if (FloatEdit1->Text().isEmpty())
        FloatEdit1->SetText(u"3"_s);
    FillLocalTableTabs();
}

void TForm16::Button1Click() { close(); }

} // namespace zx
