/*
 * A dialog that shows the label and the Z1, Z2, ZK and J readings of sheetState.SetMapFrame in
 * read-only edits. Each time the dialog is shown, showEvent calls FormActivate, which reads the
 * values again.
 */
#include "sheets/ui/set_map_window.h"

#include "core/value_text.h"
#include "platform/text_qt.h"
#include "sheets/sheet_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

QString Reading(long double value)
{
    // Every reading is formatted by MapReadingText with the argument 9.
    return QString::fromStdString(MapReadingText(value, 9));
}

} // namespace

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Přepočtené souřadnice"_s);
    Edit1 = new QLineEdit;
    EditZ1 = new QLineEdit;
    EditZ2 = new QLineEdit;
    EditZK = new QLineEdit;
    EditJ = new QLineEdit;
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Mapa"_s), 0, 0);
    // The map label spans three columns; the three Z readings sit under their own headers, and J
    // has a row of its own.
    grid->addWidget(Edit1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(u"1 kolmice"_s), 1, 0);
    grid->addWidget(new QLabel(u"2 kolmice"_s), 1, 1);
    grid->addWidget(new QLabel(u"kosodélník"_s), 1, 2);
    grid->addWidget(new QLabel(u"Z [mm]"_s), 2, 3);
    grid->addWidget(EditZ1, 3, 0);
    grid->addWidget(EditZ2, 3, 1);
    grid->addWidget(EditZK, 3, 2);
    grid->addWidget(new QLabel(u"J [mm]"_s), 4, 0);
    grid->addWidget(EditJ, 4, 1);
    grid->addWidget(Button1, 5, 3);
    for (QLineEdit* edit : {Edit1, EditZ1, EditZ2, EditZK, EditJ})
        edit->setReadOnly(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm10::showEvent(QShowEvent* event)
{
    // The fields are refilled before the base class shows the dialog, so the dialog never appears
    // with stale values.
    FormActivate();
    QDialog::showEvent(event);
}

void TForm10::FormActivate()
{
    const FixMapRec& map = sheetState.SetMapFrame;
    Edit1->setText(Cp1250ToQString(map.ShownLabel));
    EditZ1->setText(Reading(map.Z1));
    EditZ2->setText(Reading(map.Z2));
    EditZK->setText(Reading(map.ZK));
    EditJ->setText(Reading(map.J));
}

void TForm10::Button1Click() { close(); }

} // namespace zx
