/*
 * Lets the user pick the colour, size and symbol of one point set for one map type or all of them.
 * ShowPointStyleDialog has to run before the dialog is shown: it clears the accepted flag, refills
 * the symbol list and loads the stored style from pointStyles for the set and map type held in
 * pointStyleDialog. OK packs the controls into a PointStyleChoice for ApplyPointStyle, records the
 * colour and sets the accepted flag, while Storno only clears it. Both lists are read by index, so
 * index 0 stands for size 3 and for symbol code 1.
 */
#include "maps/ui/point_style_dialog.h"

#include "maps/map_state.h"
#include "maps/point_styles.h"
#include "localparams/ui/ident_point_symbol.h"
#include "platform/colour_dialog.h"
#include "maps/ui/window_text.h"
#include "widgets/grad_btn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zx {

namespace {

constexpr int kSymbolCount = 13;

// The image of one symbol in the list: 18 × 15, black, half size 5.
QPixmap SymbolImage(int code)
{
    // The symbol sits on an opaque white ground. The code equal to symbolFlag is centred at y 13,
    // and every other code at y 6, in the 15-pixel-high image.
    QImage image(18, 15, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawIdentPointSymbol(painter, 8, code == symbolFlag ? 13 : 6,
                         PointSymbol{code, 5, Qt::SolidLine, clBlack, clBlack, true, false}, SymbolTarget::AnyCanvas);
    painter.end();
    return QPixmap::fromImage(image);
}

// With both gradient ends set to one colour the button shows a flat swatch. GradBtn1Click and
// Button1Click read that colour back from its begin colour.
void SetSwatch(TGradBtn* button, TColor colour)
{
    button->SetBeginColor(colour);
    button->SetEndColor(colour);
}

} // namespace

TForm45::TForm45(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Shown(u"Nastavení symbolu, barvy a velikosti bodů"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Shown(u"barva"), this), 0, 0);
    GradBtn1 = new TGradBtn(this);
    GradBtn1->setFixedSize(60, 22);
    grid->addWidget(GradBtn1, 0, 1);
    grid->addWidget(new QLabel(Shown(u"velikost"), this), 1, 0);
    ComboBox1 = new QComboBox(this);
    // An entry's index is its size minus 3, so the ten entries cover sizes 3 to 12.
    for (int size = 3; size <= 12; ++size)
        ComboBox1->addItem(QString::number(size));
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(new QLabel(Shown(u"symbol"), this), 2, 0);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setIconSize(QSize(18, 15));
    grid->addWidget(ComboBox2, 2, 1);
    CheckBox1 = new QCheckBox(Shown(u"pro všechny mapy"), this);
    CheckBox2 = new QCheckBox(Shown(u"nevykreslovat"), this);
    grid->addWidget(CheckBox1, 3, 0, 1, 2);
    grid->addWidget(CheckBox2, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(Shown(u"OK"), this);
    Button2 = new QPushButton(Shown(u"Storno"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // Index 2 means size 5 until ShowPointStyleDialog loads the stored size.
    ComboBox1->setCurrentIndex(2);
    GradBtn1->OnClick = [this] { GradBtn1Click(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm45::ShowPointStyleDialog()
{
    pointStyleDialog.PointStyleAccepted = false;
    // The list is rebuilt on each call, so index k holds symbol code k + 1.
    ComboBox2->clear();
    for (int code = 1; code <= kSymbolCount; ++code)
        ComboBox2->addItem(QIcon(SymbolImage(code)), QStringLiteral(" "));
    const PointStyleDialogState& d = pointStyleDialog;
    const auto t = static_cast<std::size_t>(d.PointStyleMapType);
    const bool ident = d.PointStyleSet == 1;
    SetSwatch(GradBtn1, ident ? pointStyles.IdentPointColourByMapType[t] : pointStyles.ComputedPointColourByMapType[t]);
    // A stored size of 5 selects index 2, and in the same way a stored shape of 4 selects index 3
    // on the next line.
    ComboBox1->setCurrentIndex((ident ? pointStyles.IdentPointSizeByMapType[t] : pointStyles.ComputedPointSizeByMapType[t]) - 3);
    ComboBox2->setCurrentIndex((ident ? pointStyles.IdentPointShapeByMapType[t] : pointStyles.ComputedPointShapeByMapType[t]) - 1);
    CheckBox2->setVisible(!ident);
    // The box shows whether the points are drawn now: opening the view
    // draws them again, and OK must not hide them by a tick left from before.
    CheckBox2->setChecked(!mapState.ComputedPointsVisible);
}

void TForm45::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On showing, the box is visible only for set 2, whatever ShowPointStyleDialog left, so it
    // stays hidden for set 1 and for any other set number.
    CheckBox2->setVisible(pointStyleDialog.PointStyleSet == 2);
}

void TForm45::GradBtn1Click()
{
    std::uint32_t colour = GradBtn1->BeginColor();
    // A cancelled colour choice leaves the swatch as it was.
    if (platform::ChooseColour(colour))
        SetSwatch(GradBtn1, colour);
}

void TForm45::Button1Click()
{
    PointStyleDialogState& d = pointStyleDialog;
    const PointStyleChoice choice{GradBtn1->BeginColor(), ComboBox1->currentIndex() + 3,
                                  ComboBox2->currentIndex() + 1, CheckBox2->isChecked()};
    // The "pro všechny mapy" tick decides whether ApplyPointStyle gets one map type or all of
    // them. The computed points' visibility is passed along with the "nevykreslovat" tick carried
    // in the choice.
    ApplyPointStyle(pointStyles, d.PointStyleSet, d.PointStyleMapType, CheckBox1->isChecked(), choice,
                    mapState.ComputedPointsVisible);
    d.PointStyleColour = GradBtn1->BeginColor();
    // The flag is set to true only here, so after the modal run it tells OK apart from Storno.
    d.PointStyleAccepted = true;
    accept();
}

void TForm45::Button2Click()
{
    pointStyleDialog.PointStyleAccepted = false;
    reject();
}

} // namespace zx
