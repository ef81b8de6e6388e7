/*
 * Shows the characteristics of one identical point at a time from an IdentPointInfo passed to
 * SetPoints. A combo box and a spin box are two linked ways to pick the point number. The caption
 * and value rows are built once in the constructor, and each later choice only rewrites the value
 * texts through FillIdentPointInfoForm. The filling_ flag stops the pickers' own signals from
 * refilling the form while SetPoints rebuilds them.
 */
#include "localparams/ui/point_info_window.h"

#include "platform/text_qt.h"
#include "widgets/rs_graphic_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm20::TForm20(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Charakteristiky identických bodů"_s);
    ComboBox1 = new QComboBox;
    UpDown1 = new QSpinBox;
    // The range is 1..1 until SetPoints sets the maximum from the point count.
    UpDown1->setMinimum(1);
    UpDown1->setMaximum(1);
    Button1 = new QPushButton(u"Zavřít"_s);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The chooser and the arrows move together; either fills the window.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // filling_ is set while SetPoints clears and refills the combo box, and the index is −1
        // right after clear(), so neither case fills the form.
        if (filling_ || index < 0)
            return;
        // Blocks the spin box's valueChanged, so the setValue below does not run the other lambda
        // and fill the form a second time.
        const QSignalBlocker block(UpDown1);
        UpDown1->setValue(index + 1);
        FillIdentPointInfoForm(index + 1);
    });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int position) {
        if (filling_)
            return;
        const QSignalBlocker block(ComboBox1);
        // The spin position is 1-based and the combo index is 0-based.
        ComboBox1->setCurrentIndex(position - 1);
        FillIdentPointInfoForm(position);
    });

    auto* grid = new QGridLayout;
    // A throw-away info with one default point is enough to get the captions and the row count
    // from IdentPointInfoLines. The number of value boxes is fixed here, so later points only
    // change the texts.
    IdentPointInfo onePoint;
    onePoint.Points.emplace_back();
    const InfoLines lines = IdentPointInfoLines(onePoint, 1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        auto* caption = new QLabel(Cp1250ToQString(lines[k].first));
        auto* value = new TrsGraphicEdit;
        value->setMinimumSize(220, 20);
        Captions.push_back(caption);
        Values.push_back(value);
        const int row = static_cast<int>(k);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
    }
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(u"bod"_s));
    chooser->addWidget(ComboBox1, 1);
    chooser->addWidget(UpDown1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TForm20::SetPoints(const IdentPointInfo& info)
{
    info_ = info;
    const int count = static_cast<int>(info_.Points.size());
    filling_ = true;
    ComboBox1->clear();
    for (int n = 1; n <= count; ++n)
        ComboBox1->addItem(QString::number(n));
    ComboBox1->setCurrentIndex(count > 0 ? 0 : -1);
    // The spin box minimum is 1, so the maximum is kept at least 1; 0 points gives the range 1..1
    // with an empty chooser.
    UpDown1->setMaximum(std::max(count, 1));
    UpDown1->setValue(1);
    filling_ = false;
    // Runs after filling_ is cleared and fills point 1 whatever the count.
    FillIdentPointInfoForm(1);
}

void TForm20::FillIdentPointInfoForm(int n)
{
    const InfoLines lines = IdentPointInfoLines(info_, n);
    for (std::size_t k = 0; k < Values.size(); ++k)
        Values[k]->SetText(k < lines.size() ? Cp1250ToQString(lines[k].second) : QString());
}

} // namespace zx
