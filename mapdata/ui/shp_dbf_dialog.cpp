/*
 * Provides a Qt dialog in which the user maps columns of the DBF table beside a shapefile onto the
 * point name, description and height. AskAttributes first asks a yes/no question. On "Ano" it
 * fills the three combo boxes, the field list and a read-only table view through
 * FillDbfFieldChoice, then runs the dialog modally. "Nastavit" and "Storno" hand the choice to
 * ApplyDbfFieldChoice or CancelDbfFieldChoice, and AskAttributes returns what shpDbfChoice holds
 * afterwards. The table model is detached from table_ before every refill and before table_ is
 * closed.
 */
#include "mapdata/ui/shp_dbf_dialog.h"

#include "batch/dbf_view.h"
#include "batch/ui/dbf_table_model.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/closing_route.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace zx {

TForm34::TForm34(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Doplňkové hodnoty z DBF tabulky"_s);
    auto* grid = new QGridLayout(this);
    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;
    ComboBox3 = new QComboBox;
    int row = 0;
    // Rows 0 to 2 take the three captions and their combo boxes; row keeps counting for the lists,
    // the grid and the buttons.
    for (auto [caption, box] : {std::pair{u"NÁZEV BODU"_s, ComboBox1}, std::pair{u"POPIS BODU"_s, ComboBox2},
                                std::pair{u"VÝŠKA"_s, ComboBox3}}) {
        box->setObjectName(caption);
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(box, row++, 1);
    }
    ListBox2 = new QListWidget;
    // ListBox2 is a disabled heading of one line, sized to a single row plus 6 px, above ListBox1.
    // Both use a fixed-pitch font so the characters of their lines stand in columns.
    ListBox2->addItem(Cp1250ToQString(kDbfFieldListTitle));
    ListBox2->setMaximumHeight(ListBox2->sizeHintForRow(0) + 6);
    ListBox2->setEnabled(false);
    ListBox1 = new QListWidget;
    QFont fixed(u"Monospace"_s);
    fixed.setStyleHint(QFont::TypeWriter);
    ListBox1->setFont(fixed);
    ListBox2->setFont(fixed);
    grid->addWidget(ListBox2, row++, 0, 1, 3);
    grid->addWidget(ListBox1, row++, 0, 1, 3);
    DBGrid1 = new QTableView;
    // Single-row selection without editing: a click only picks a record.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(130);
    model_ = new DbfTableModel(this);
    DBGrid1->setModel(model_);
    grid->addWidget(DBGrid1, row++, 0, 1, 3);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"Aa"_s);
    SpeedButton1->setToolTip(u"změnit kódování dat"_s);
    Button2 = new QPushButton(u"Nastavit"_s);
    Button3 = new QPushButton(u"Storno"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    grid->addLayout(buttons, row, 0, 1, 3);
    resize(560, 520);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Left without "Nastavit": as "Storno", no attributes and the table closed.
    RouteClosingThrough(*this, *Button3, [this] { Button3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // index.row() is 0-based. It is raised by one here and lowered by one in DBGrid1CellClick, so
    // a click on row 0 refills with record index 0.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) { DBGrid1CellClick(index.row() + 1); });
}

void TForm34::FillDbfFieldChoice(bool detect, bool resetChoice, int recordIndex)
{
    // The view must not read table_ while the free function of the same name refills it and may
    // reopen it.
    model_->SetTable(nullptr);
    const DbfFieldChoiceView view = zx::FillDbfFieldChoice(table_, detect, resetChoice, recordIndex);
    // Only a record click passes resetChoice false, so clicking a record keeps the user's combo
    // choices and refreshes only the field list and the grid.
    if (resetChoice)
        for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3}) {
            box->clear();
            for (const std::string& item : view.choiceItems)
                box->addItem(Cp1250ToQString(item));
            // Each box starts on its first item after a refill.
            box->setCurrentIndex(0);
        }
    ListBox1->clear();
    for (const std::string& line : view.fieldLines)
        ListBox1->addItem(Cp1250ToQString(line));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    // The model is reattached only when the table ended up open; otherwise the grid stays empty.
    model_->SetTable(view.opened ? &table_ : nullptr);
    FitDbfColumns(*DBGrid1);
}

ShpAttributeChoice TForm34::AskAttributes(const std::filesystem::path& dbfFile)
{
    // The choice is reset before asking, so answering "Ne" returns no attributes without showing
    // the dialog.
    shpDbfChoice.ShpDbfFileName = dbfFile.string();
    shpDbfChoice.ShpDbfAttributes = false;
    platform::MessageBoxRequest question;
    question.icon = platform::MessageIcon::Question;
    question.title = "Potvrzení";
    question.text = "Načítat doplňkové údaje z DBF tabulky?";
    question.buttons = {"Ano", "Ne"};
    // Closing the question box counts as button 1, "Ne"; only index 0, "Ano", opens the dialog.
    question.cancelButton = 1;
    if (platform::ShowMessageBox(question) == 0) {
        FillDbfFieldChoice(true, true, 0);
        exec();
    }
    const ShpDbfChoice& c = shpDbfChoice;
    // Read after exec, so the result reflects "Nastavit", "Storno" or the reset above. Columns 1
    // to 3 of the choice are returned with the attributes and translation flags.
    return {c.ShpDbfAttributes, {c.ShpDbfColumns[1], c.ShpDbfColumns[2], c.ShpDbfColumns[3]}, c.ShpDbfTranslation};
}

void TForm34::Button2Click()
{
    // On false the error box appears and the dialog stays open, so the user can correct the
    // repeated column.
    if (!ApplyDbfFieldChoice(ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex())) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Duplicitní nastavení pole");
        return;
    }
    // The model is detached before table_ closes, so the view never reads a closed table.
    model_->SetTable(nullptr);
    table_.Close();
    accept();
}

void TForm34::Button3Click()
{
    CancelDbfFieldChoice();
    model_->SetTable(nullptr);
    table_.Close();
    reject();
}

void TForm34::SpeedButton1Click()
{
    // The translation flag is flipped, then everything is refilled with the choices reset and the
    // first record shown, without detection.
    shpDbfChoice.ShpDbfTranslation = !shpDbfChoice.ShpDbfTranslation;
    FillDbfFieldChoice(false, true, 0);
}

void TForm34::DBGrid1CellClick(int row) { FillDbfFieldChoice(false, false, row - 1); }

} // namespace zx
