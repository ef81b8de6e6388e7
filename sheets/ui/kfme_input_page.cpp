/*
 * Builds a page that composes a mapping-grid designation from four lists, a depth chosen by four
 * radio buttons and a "[25]" box, and shows it in the read-only Edit33. Every list change, radio
 * choice and box click ends in Rebuild, which reads the current state of all the widgets and
 * writes the composed text. The radio handlers set which lists and the box can be used at each
 * depth. The part list changes form with the box, and SetCombinedLabels refills the quadrant and
 * third lists.
 */
#include "sheets/ui/kfme_input_page.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "sheets/kfme_designation.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

void Fill(QComboBox* box, const std::vector<std::string>& items, int index)
{
    // Blocking signals keeps clear and addItem from firing currentIndexChanged once per item. Each
    // caller runs Rebuild itself afterwards.
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : items)
        box->addItem(Cp1250ToQString(item));
    // An out-of-range index, including any index on an empty list, falls back to 0. For example, a
    // kept index of 6 on a 4-item list becomes 0.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

} // namespace

TKfmeInputPage::TKfmeInputPage(QWidget* parent) : QWidget(parent)
{
    ComboBox25 = new QComboBox;
    ComboBox26 = new QComboBox;
    ComboBox27 = new QComboBox;
    ComboBox28 = new QComboBox;
    Fill(ComboBox25, KfmeBaseFieldItems(), 0);
    Fill(ComboBox26, KfmeQuadrantItems(settings.KfmeCombinedLabels), 0);
    Fill(ComboBox27, KfmePartItems(false), 0);
    Fill(ComboBox28, KfmeThirdItems(settings.KfmeCombinedLabels), 0);
    RadioButton47 = new QRadioButton(u"základní pole"_s);
    RadioButton48 = new QRadioButton(u"1 dělení"_s);
    RadioButton49 = new QRadioButton(u"2 dělení"_s);
    RadioButton50 = new QRadioButton(u"3 dělení"_s);
    // The constructor runs no click handler, so the enabled states set here must match
    // RadioButton50Click: all lists enabled and the box disabled.
    RadioButton50->setChecked(true);
    RadioGroup(this, {RadioButton47, RadioButton48, RadioButton49, RadioButton50});
    CheckBox11 = new QCheckBox(u"[25]"_s);
    CheckBox11->setEnabled(false);
    Edit33 = new QLineEdit;
    Edit33->setReadOnly(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"kvadrant (střed)"_s), 0, 0);
    grid->addWidget(ComboBox25, 0, 1);
    grid->addWidget(ComboBox26, 0, 2);
    grid->addWidget(ComboBox27, 0, 3);
    grid->addWidget(ComboBox28, 0, 4);
    grid->addWidget(RadioButton47, 1, 0);
    grid->addWidget(RadioButton48, 1, 1);
    grid->addWidget(RadioButton49, 1, 2);
    grid->addWidget(RadioButton50, 1, 3);
    grid->addWidget(CheckBox11, 1, 4);
    grid->addWidget(Edit33, 2, 0, 1, 5);

    OnRadioChosen(RadioButton47, this, [this] { RadioButton47Click(); });
    OnRadioChosen(RadioButton48, this, [this] { RadioButton48Click(); });
    OnRadioChosen(RadioButton49, this, [this] { RadioButton49Click(); });
    OnRadioChosen(RadioButton50, this, [this] { RadioButton50Click(); });
    // All four lists share one handler, because any change to them only needs the designation
    // rebuilt.
    for (QComboBox* box : {ComboBox25, ComboBox26, ComboBox27, ComboBox28})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ComboBox25Change(); });
    connect(CheckBox11, &QCheckBox::clicked, this, [this] { CheckBox11Click(); });
    // Fills Edit33 for the initial third-division state. The connections above are made only after
    // every widget exists.
    Rebuild();
}

void TKfmeInputPage::Rebuild()
{
    // All four texts and the box are gathered even when they are disabled; the chosen depth goes
    // along with them.
    KfmeDesignationParts parts;
    parts.field = QStringToCp1250(ComboBox25->currentText());
    parts.quadrant = QStringToCp1250(ComboBox26->currentText());
    parts.part = QStringToCp1250(ComboBox27->currentText());
    parts.third = QStringToCp1250(ComboBox28->currentText());
    parts.cell25 = CheckBox11->isChecked();
    // The first checked radio sets the depth; when none of the first three is checked, the depth
    // is the third division.
    const KfmeDepth depth = RadioButton47->isChecked()   ? KfmeDepth::BaseField
                            : RadioButton48->isChecked() ? KfmeDepth::FirstDivision
                            : RadioButton49->isChecked() ? KfmeDepth::SecondDivision
                                                         : KfmeDepth::ThirdDivision;
    Edit33->setText(Cp1250ToQString(ComposeKfmeDesignation(depth, parts)));
}

// Refilling selects the first part, so the earlier part choice is lost.
void TKfmeInputPage::FillParts(bool cell25) { Fill(ComboBox27, KfmePartItems(cell25), 0); }

void TKfmeInputPage::RadioButton47Click()
{
    // At base-field depth only ComboBox25 stays usable.
    for (QWidget* w : {static_cast<QWidget*>(CheckBox11), static_cast<QWidget*>(ComboBox26),
                       static_cast<QWidget*>(ComboBox27), static_cast<QWidget*>(ComboBox28)})
        w->setEnabled(false);
    Rebuild();
}

void TKfmeInputPage::RadioButton48Click()
{
    CheckBox11->setEnabled(false);
    ComboBox27->setEnabled(false);
    ComboBox28->setEnabled(false);
    ComboBox26->setEnabled(true);
    Rebuild();
}

void TKfmeInputPage::RadioButton49Click()
{
    CheckBox11->setEnabled(true);
    ComboBox26->setEnabled(true);
    ComboBox27->setEnabled(true);
    ComboBox28->setEnabled(false);
    Rebuild();
}

void TKfmeInputPage::RadioButton50Click()
{
    // A programmatic setChecked does not emit clicked, so CheckBox11Click will not run. The part
    // list must be refilled in its non-[25] form here, before the box is unchecked and disabled.
    if (CheckBox11->isChecked()) {
        FillParts(false);
        CheckBox11->setChecked(false);
    }
    CheckBox11->setEnabled(false);
    ComboBox26->setEnabled(true);
    ComboBox27->setEnabled(true);
    ComboBox28->setEnabled(true);
    Rebuild();
}

void TKfmeInputPage::ComboBox25Change() { Rebuild(); }

void TKfmeInputPage::CheckBox11Click()
{
    // The part list takes the form that matches the new box state and restarts at its first item.
    FillParts(CheckBox11->isChecked());
    Rebuild();
}

void TKfmeInputPage::SetCombinedLabels(bool combined)
{
    // Each list keeps its index in the new form. If that index no longer exists, Fill falls back
    // to the first item.
    Fill(ComboBox26, KfmeQuadrantItems(combined), ComboBox26->currentIndex());
    Fill(ComboBox28, KfmeThirdItems(combined), ComboBox28->currentIndex());
    Rebuild();
}

} // namespace zx
