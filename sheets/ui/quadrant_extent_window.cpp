/*
 * Shows the corners and centre of a mapping-grid cell at the level chosen in ComboBox1, as S-JTSK
 * or geographic texts depending on the radio choice. FillFromLastPoint must run first: it labels
 * the geographic radio with the datum name, fills the level list and shows level 0. After that, a
 * level choice or a radio click re-runs ShowLevel, which writes all ten value labels.
 */
#include "sheets/ui/quadrant_extent_window.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "sheets/kfme_designation.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Souřadnicové vymezení kvadrantu"_s);
    ComboBox1 = new QComboBox;
    Label11 = new QLabel;
    RadioButton1 = new QRadioButton(u"S-JTSK"_s);
    RadioButton2 = new QRadioButton(u"Geografické"_s);
    RadioButton1->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton2});
    auto* radios = new QVBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    auto* group = new QGroupBox(u"Souřadnice"_s);
    group->setLayout(radios);
    auto* grid = new QGridLayout;
    const QString points[5] = {u"střed"_s, u"SZ roh"_s, u"SV roh"_s, u"JZ roh"_s, u"JV roh"_s};
    // Each point row holds two value labels, stored at index 2k+axis. For example, "SV roh" (k=2)
    // on axis 1 goes to Labels[5], in grid row 2, column 2.
    for (int k = 0; k < 5; ++k) {
        grid->addWidget(new QLabel(points[k]), k, 0);
        for (int axis = 0; axis < 2; ++axis) {
            auto* label = new QLabel;
            Labels[static_cast<std::size_t>(2 * k + axis)] = label;
            grid->addWidget(label, k, 1 + axis);
        }
    }
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* main = new QVBoxLayout(this);
    main->addWidget(ComboBox1);
    main->addWidget(Label11);
    main->addWidget(group);
    main->addLayout(grid);
    main->addWidget(Button1, 0, Qt::AlignRight);
    // activated fires only on a user choice, so the programmatic index changes in
    // FillFromLastPoint do not reach ComboBox1Change.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    OnRadioChosen(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioChosen(RadioButton2, this, [this] { RadioButton2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm9::FillFromLastPoint()
{
    // A datum outside 1..4 falls back to 2; the name list is indexed from zero, so datum 3 reads
    // KfmeDatumNames[2].
    const int datum = settings.KfmeDatum >= 1 && settings.KfmeDatum <= 4 ? settings.KfmeDatum : 2;
    RadioButton2->setText(Cp1250ToQString("Geografické (" + settings.KfmeDatumNames[static_cast<std::size_t>(datum - 1)] + ")"));
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    for (const std::string& item : KfmeLevelItems())
        ComboBox1->addItem(Cp1250ToQString(item));
    ComboBox1->setCurrentIndex(0);
    Label11->setText(ComboBox1->itemText(0));
    // Shows level 0 in the current coordinate form, so the labels match the freshly filled list.
    ShowLevel();
}

void TForm9::ShowQuadrantCornersJtsk(int level)
{
    // The ten texts follow the Labels order, two per point.
    const std::array<std::string, 10> texts = KfmeLevelTexts(level, false);
    for (std::size_t k = 0; k < texts.size(); ++k)
        Labels[k]->setText(Cp1250ToQString(texts[k]));
}

void TForm9::ShowQuadrantCornersGeographic(int level)
{
    const std::array<std::string, 10> texts = KfmeLevelTexts(level, true);
    for (std::size_t k = 0; k < texts.size(); ++k)
        Labels[k]->setText(Cp1250ToQString(texts[k]));
}

void TForm9::ShowLevel()
{
    // The zero-based list index is passed on as the level.
    if (RadioButton1->isChecked())
        ShowQuadrantCornersJtsk(ComboBox1->currentIndex());
    else
        ShowQuadrantCornersGeographic(ComboBox1->currentIndex());
}

void TForm9::ComboBox1Change()
{
    ShowLevel();
    // Label11 repeats the chosen level's text after the values are redrawn.
    Label11->setText(ComboBox1->currentText());
}

void TForm9::RadioButton1Click() { ShowLevel(); }
void TForm9::RadioButton2Click() { ShowLevel(); }
void TForm9::Button1Click() { close(); }

} // namespace zx
