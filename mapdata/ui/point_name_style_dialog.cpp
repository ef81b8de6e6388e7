/*
 * Edits how point names are drawn on the user map: where a name stands beside its symbol, how far
 * off, and its font, colour, background and transparency. The constructor builds the widgets, and
 * each showing runs FormActivate, which loads dataLayers.PointNameStyle and
 * pointNames.PointNamePosition into the widgets and into the local copies LabelDialogFont and
 * LabelDialogBackground. The picker buttons change only those copies and the widgets. Button1Click
 * writes everything back and accepts. reject puts the marked position and offset back and sets
 * Cancelled, and ShowPointNameStyle reports whether OK ended the showing.
 */
#include "mapdata/ui/point_name_style_dialog.h"

#include "mapdata/data_layers.h"
#include "mapdata/label_font.h"
#include "mapdata/point_names.h"
#include "platform/colour_dialog.h"
#include "platform/text_qt.h"
#include "widgets/transparent_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zx {

TForm56::TForm56(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení popisu bodů"_s);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* positions = new QGroupBox(u"pozice popisu"_s, this);
    auto* grid = new QGridLayout(positions);
    // Positions run 1..9 row by row. For example, k=5 lands at grid row (5-1)/3=1 and column
    // (5-1)%3=1, the centre. k is captured by value so each button reports its own number.
    for (int k = 1; k <= 9; ++k) {
        auto* b = new QToolButton(positions);
        b->setFixedSize(26, 26);
        grid->addWidget(b, (k - 1) / 3, (k - 1) % 3);
        SpeedButtons[static_cast<std::size_t>(k - 1)] = b;
        connect(b, &QToolButton::clicked, this, [this, k] { PositionClick(k); });
    }
    top->addWidget(positions);
    auto* right = new QVBoxLayout;
    auto* offset = new QHBoxLayout;
    offset->addWidget(new QLabel(u"posun o"_s, this));
    ComboBox1 = new QComboBox(this);
    for (int o : kPointNameOffsets)
        ComboBox1->addItem(QString::number(o));
    // sizeIndex_ starts at 5, so the combo first shows the sixth entry of kPointNameOffsets.
    ComboBox1->setCurrentIndex(sizeIndex_);
    offset->addWidget(ComboBox1);
    Label2 = new QLabel(this);
    offset->addWidget(Label2);
    right->addLayout(offset);
    auto* fontRow = new QHBoxLayout;
    Button3 = new QPushButton(u"Písmo"_s, this);
    CheckBox1 = new QCheckBox(u"transparentní"_s, this);
    fontRow->addWidget(Button3);
    fontRow->addWidget(CheckBox1);
    right->addLayout(fontRow);
    TransparentButton1 = new TTransparentButton(this);
    TransparentButton1->SetFlat(false);  // framed, so that it reads as a button
    TransparentButton1->SetCaption(u"barva pozadí textu"_s);
    // White until FormActivate loads the stored background colour.
    TransparentButton1->SetColor(0xFFFFFF);
    TransparentButton1->setMinimumSize(175, 24);
    right->addWidget(TransparentButton1);
    auto* userRow = new QHBoxLayout;
    TransparentButton2 = new TTransparentButton(this);
    TransparentButton2->SetFlat(false);  // framed, so that it reads as a button
    TransparentButton2->SetCaption(u"uživatelská barva písma"_s);
    TransparentButton2->SetColor(0x000000);
    TransparentButton2->FontColor = 0xFFFFFF;
    TransparentButton2->setMinimumSize(175, 24);
    CheckBox2 = new QCheckBox(u"použít uživatelskou barvu"_s, this);
    userRow->addWidget(TransparentButton2);
    userRow->addWidget(CheckBox2);
    right->addLayout(userRow);
    top->addLayout(right);
    outer->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(u"OK"_s, this);
    Button2 = new QPushButton(u"STORNO"_s, this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);

    // These connections come after the combo's index was set, so that first setCurrentIndex fired
    // no handler.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    TransparentButton1->OnClick = [this] { TransparentButton1Click(); };
    TransparentButton2->OnClick = [this] { TransparentButton2Click(); };
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Cancelled is preset to true, so only Button1Click, which clears it, can make the showing
    // count as OK.
    ShowModally = [this] {
        Cancelled = true;  // closed by the window's frame: as "STORNO"
        exec();
    };
    // Fills the unit label by hand, since the initial index change happened before the signal was
    // connected.
    ComboBox1Change();
    MarkPosition(pointNames.PointNamePosition);
}

bool TForm56::ShowPointNameStyle()
{
    // Returns true only when Button1Click ran during the modal showing, as it is the one place
    // Cancelled becomes false.
    ShowModally();
    return !Cancelled;
}

// Captions the button of position k with a T and blanks the other eight. A k outside 1..9 blanks
// all nine but is still kept in position_, which Button1Click stores.
void TForm56::MarkPosition(int k)
{
    for (int i = 1; i <= 9; ++i)
        SpeedButtons[static_cast<std::size_t>(i - 1)]->setText(i == k ? u"T"_s : QString());
    position_ = k;
}

void TForm56::FormActivate()
{
    // Runs on every showing, so a cancelled edit never carries over into the next one.
    const UserPointText& s = dataLayers.PointNameStyle;
    MarkPosition(pointNames.PointNamePosition);
    // The index reject returns to if this showing is cancelled.
    sizeIndex_ = ComboBox1->currentIndex();
    CheckBox1->setChecked(s.Transparent);
    TransparentButton1->SetColor(s.BackgroundColour);
    LabelDialogBackground = s.BackgroundColour;
    // Transparent text has no background, so its colour button is off.
    TransparentButton1->setEnabled(!s.Transparent);
    if (userColourInUse_)
        TransparentButton2->SetColor(s.FontColour);
    else
        LabelDialogFont.Colour = s.FontColour;
    LabelDialogFont.Name = s.FontName;
    LabelDialogFont.Size = s.FontSize;
    // Style bits are 1 bold, 2 italic, 4 underline, 8 strikeout. Bold with underline packs to 5,
    // which Button1Click unpacks with the same masks.
    LabelDialogFont.Style = static_cast<std::uint8_t>((s.Bold ? 1 : 0) | (s.Italic ? 2 : 0) | (s.Underline ? 4 : 0) |
                                                      (s.StrikeOut ? 8 : 0));
}

void TForm56::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm56::PositionClick(int k) { MarkPosition(k); }

void TForm56::ComboBox1Change()
{
    // currentIndex is -1 with no selection, and clamping to 0 keeps the array index valid.
    const int index = std::max(ComboBox1->currentIndex(), 0);
    Label2->setText(Cp1250ToQString(PointNameOffsetUnit(kPointNameOffsets[index])));
}

void TForm56::Button3Click()
{
    // The font dialog works on a copy, and LabelDialogFont changes only when ChooseFont reports
    // acceptance.
    platform::FontChoice choice = ToFontChoice(LabelDialogFont);
    if (platform::ChooseFont(choice))
        TakeFontChoice(choice, LabelDialogFont);
}

void TForm56::TransparentButton1Click()
{
    std::uint32_t colour = TransparentButton1->Color();
    // A cancelled colour dialog leaves both the stored copy and the button unchanged.
    if (!platform::ChooseColour(colour))
        return;
    LabelDialogBackground = colour;
    TransparentButton1->SetColor(colour);
}

void TForm56::CheckBox1Click() { TransparentButton1->setEnabled(!CheckBox1->isChecked()); }

void TForm56::TransparentButton2Click()
{
    // The picker starts from userFontColour_, not from the colour the button shows.
    std::uint32_t colour = userFontColour_;
    if (!platform::ChooseColour(colour))
        return;
    userFontColour_ = colour;
    TransparentButton2->SetColor(colour);
}

void TForm56::Button1Click()
{
    UserPointText& s = dataLayers.PointNameStyle;
    pointNames.PointNamePosition = position_;
    // A combo with no selection stores the first offset.
    pointNames.PointNameOffset = kPointNameOffsets[std::max(ComboBox1->currentIndex(), 0)];
    sizeIndex_ = ComboBox1->currentIndex();
    Cancelled = false;
    s.BackgroundColour = LabelDialogBackground;
    userColourInUse_ = CheckBox2->isChecked();
    // The chosen font's own colour is used unless the user-colour box is ticked.
    s.FontColour = userColourInUse_ ? userFontColour_ : LabelDialogFont.Colour;
    s.FontName = LabelDialogFont.Name;
    // A size of zero or less from the font choice leaves the stored size as it was.
    if (LabelDialogFont.Size > 0)
        s.FontSize = LabelDialogFont.Size;
    s.Bold = LabelDialogFont.Style & 1;
    s.Italic = LabelDialogFont.Style & 2;
    s.Underline = LabelDialogFont.Style & 4;
    s.StrikeOut = LabelDialogFont.Style & 8;
    s.Transparent = CheckBox1->isChecked();
    accept();
}

void TForm56::Button2Click() { reject(); }

void TForm56::reject()
{
    // Undoes the unsaved position and offset in the widgets, so they match the stored values
    // again.
    MarkPosition(pointNames.PointNamePosition);
    ComboBox1->setCurrentIndex(sizeIndex_);
    Cancelled = true;
    QDialog::reject();
}

} // namespace zx
