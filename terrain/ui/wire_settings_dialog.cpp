/*
 * Runs the modal wire-model dialog: ShowWireModelSettings loads working copies of the grid and
 * fill colours and the fill switch from view3D, then blocks in exec. OK writes the fill switch and
 * grid size straight into view3D but leaves the chosen colours in AcceptedGridColour and
 * AcceptedFillColour for the caller. Every other way out goes through reject, which puts the
 * controls back.
 */
#include "terrain/ui/wire_settings_dialog.h"

#include "platform/colour_dialog.h"
#include "terrain/view3d_settings.h"
#include "widgets/grad_btn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Giving both gradient ends one colour makes the button a flat swatch.
void Paint(TGradBtn* swatch, TColor colour)
{
    swatch->SetBeginColor(colour);
    swatch->SetEndColor(colour);
}

// The caption stays readable: each channel 255 where the colour's is dark, else 0.
TColor ContrastingPerChannel(TColor colour)
{
    // Example: channels 64, 32 and 255 give 255, 255 and 0, so dark channels turn bright and
    // bright ones turn off.
    const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) < 127 ? 255 : 0; };
    return RGBColor(channel(0), channel(8), channel(16));
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení barev a velikosti mřížky drátového modelu"_s);
    setModal(true);
    auto* layout = new QGridLayout(this);
    GradBtn2 = new TGradBtn;
    GradBtn2->setToolTip(u"Nastavení barvy mřížky drátového modelu"_s);
    GradBtn2->setFixedSize(40, 24);
    ComboBox2 = new QComboBox;
    for (const int size : kWireGridSizes)
        ComboBox2->addItem(QString::number(size));
    // Index 5 is 10 in kWireGridSizes, matching the default grid size and the default of
    // notedIndex_.
    ComboBox2->setCurrentIndex(5);
    GradBtn1 = new TGradBtn;
    GradBtn1->setToolTip(u"Nastavení barvy výplně drátového modelu"_s);
    GradBtn1->setFixedSize(40, 24);
    CheckBox1 = new QCheckBox(u"vykreslovat výplň"_s);
    Button1 = new QPushButton(u"OK"_s);
    Button2 = new QPushButton(u"Storno"_s);
    layout->addWidget(new QLabel(u"barva mřížky drátového modelu"_s), 0, 0);
    layout->addWidget(GradBtn2, 0, 1);
    layout->addWidget(new QLabel(u"velikost mřížky"_s), 1, 0);
    layout->addWidget(ComboBox2, 1, 1);
    layout->addWidget(new QLabel(u"barva výplně drátového modelu"_s), 2, 0);
    layout->addWidget(GradBtn1, 2, 1);
    layout->addWidget(CheckBox1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    resize(384, 225);

    GradBtn2->OnClick = [this] { GradBtn2Click(); };
    GradBtn1->OnClick = [this] { GradBtn1Click(); };
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    AcceptedGridColour = view3D.WireGridColour;
    AcceptedFillColour = view3D.WireFillColour;
}

void TForm2::SetFillSwatch()
{
    Paint(GradBtn1, workFill_);
    GradBtn1->SetFontColor(ContrastingPerChannel(workFill_));
    // The caption is empty while the fill is on and reads 0 while it is off.
    GradBtn1->SetCaption(CheckBox1->isChecked() ? QString() : u"0"_s);
}

bool TForm2::ShowWireModelSettings(TColor gridColour, bool& reprojectNeeded)
{
    Paint(GradBtn2, gridColour);
    workGrid_ = view3D.WireGridColour;
    workFill_ = view3D.WireFillColour;
    CheckBox1->setChecked(view3D.WireFillOn);
    SetFillSwatch();
    // The noted index and size let reject restore the combo and let OK tell whether the size
    // moved.
    notedIndex_ = ComboBox2->currentIndex();
    notedSize_ = ComboBox2->currentText().toInt();
    sizeChanged_ = false;
    // Set before exec so that leaving by Esc or the close box, which never reach Button1Click,
    // reports a cancel.
    Cancelled = true;
    exec();
    reprojectNeeded = sizeChanged_;
    return !Cancelled;
}

void TForm2::GradBtn2Click()
{
    std::uint32_t colour = GradBtn2->BeginColor();
    if (!platform::ChooseColour(colour))
        return;
    Paint(GradBtn2, colour);
    workGrid_ = colour;
}

void TForm2::GradBtn1Click()
{
    std::uint32_t colour = GradBtn1->BeginColor();
    if (!platform::ChooseColour(colour))
        return;
    workFill_ = colour;
    SetFillSwatch();
}

void TForm2::CheckBox1Click() { SetFillSwatch(); }

void TForm2::Button1Click()
{
    view3D.WireFillOn = CheckBox1->isChecked();
    AcceptedGridColour = workGrid_;
    AcceptedFillColour = workFill_;
    view3D.WireGridSize = ComboBox2->currentText().toInt();
    // For example, noted 10 and chosen 15 make sizeChanged_ true, and the caller is told to
    // reproject.
    sizeChanged_ = view3D.WireGridSize != notedSize_;
    Cancelled = false;
    accept();
}

void TForm2::Button2Click() { reject(); }

void TForm2::reject()
{
    ComboBox2->setCurrentIndex(notedIndex_);
    // The grid swatch goes back to the last accepted colour, which starts as view3D's in the
    // constructor; workGrid_ is reset on the next ShowWireModelSettings.
    Paint(GradBtn2, AcceptedGridColour);
    workFill_ = view3D.WireFillColour;
    CheckBox1->setChecked(view3D.WireFillOn);
    SetFillSwatch();
    Cancelled = true;
    QDialog::reject();
}

} // namespace zx
