/*
 * Builds the dialog that picks the plane system and geographic datum of the map windows' cursor
 * read-out. SelectInfoCoordSystem presets both lists from the stored 1-based codes and runs the
 * dialog modally. Only Button1Click writes infoCoords back, so closing the window any other way
 * keeps the previous choice.
 */
#include "app/info_coord_window.h"

#include "app/dialog_groups.h"
#include "app/logic/info_coord_state.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm57::TForm57(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Systém informativních souřadnic"_s);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems({u"S-JTSK"_s, u"S42"_s, u"WGS84 - UTM"_s, u"ETRS89 - UTM"_s});
    ComboBox2 = new QComboBox;
    ComboBox2->addItems({u"WGS 84"_s, u"ETRS-89"_s, u"Bessel"_s, u"Krasovskij"_s});
    Button1 = new QPushButton(u"OK"_s);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Group(u"Rovinné souřadnice"_s, ComboBox1));
    main->addWidget(Group(u"Zeměpisné souřadnice"_s, ComboBox2));
    main->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate: the first item of each.
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
}

void TForm57::Button1Click()
{
    // List indexes are 0-based and the stored codes 1-based, so the third item "WGS84 - UTM" is
    // stored as 3.
    infoCoords.InfoPlaneSystem = ComboBox1->currentIndex() + 1;
    infoCoords.InfoGeoDatum = ComboBox2->currentIndex() + 1;
    accept();
}

void SelectInfoCoordSystem(TForm57& form, int planeSystem, int datum)
{
    // A value outside 1..4 leaves the list at its first item rather than at none.
    form.ComboBox1->setCurrentIndex(planeSystem >= 1 && planeSystem <= 4 ? planeSystem - 1 : 0);
    form.ComboBox2->setCurrentIndex(datum >= 1 && datum <= 4 ? datum - 1 : 0);
    form.exec();
}

} // namespace zx
