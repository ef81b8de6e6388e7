/*
 * Shows the width and height in millimetres of a sheet of the series chosen from
 * SheetDimensionTable. The list is filled in table order, so a list index picks the same table
 * row.
 */
#include "sheets/ui/sheet_dimensions_window.h"

#include "platform/text_qt.h"
#include "sheets/sheet_dimensions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Rozměry mapových listů"_s);
    ComboBox1 = new QComboBox;
    // Adding the first item already makes index 0 current, before the signal below is connected.
    for (const SheetDimensionRow& row : SheetDimensionTable)
        ComboBox1->addItem(Cp1250ToQString(row.Series));
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* size = new QHBoxLayout;
    size->addWidget(Edit1);
    size->addWidget(new QLabel(u"X"_s));
    size->addWidget(Edit2);
    size->addWidget(new QLabel(u"mm"_s));
    auto* main = new QVBoxLayout(this);
    main->addWidget(ComboBox1);
    main->addLayout(size);
    main->addWidget(Button1, 0, Qt::AlignRight);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate: the first series.
    ComboBox1->setCurrentIndex(0);
    // setCurrentIndex(0) causes no change of index and emits nothing, so the first series is shown
    // by calling the handler directly.
    ComboBox1Change();
}

void TForm4::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // An empty table leaves index -1, and the edits stay blank.
    if (index < 0 || index >= static_cast<int>(SheetDimensionTable.size()))
        return;
    Edit1->setText(Cp1250ToQString(SheetDimensionTable[static_cast<std::size_t>(index)].Width));
    Edit2->setText(Cp1250ToQString(SheetDimensionTable[static_cast<std::size_t>(index)].Height));
}

void TForm4::Button1Click() { close(); }

} // namespace zx
