/*
 * Implements the label entry dialog shared by three windows. The constructor empties every slot of
 * each set it serves and keeps one font record per set. ShowForSet picks the set, loads the slot
 * numbered by the set's LabelCount into the controls and runs ShowModally. Changes stay in the
 * controls until OK, where Button3Click writes text, font, background and flags into labelSets and
 * sets LabelAccepted; Storno, or closing by the frame, returns the slot through ReturnLabelSlot.
 * The text box shows the font's colour as text and, as its base, the background or the colour
 * LabelEditColour picks for transparency.
 */
#include "mapdata/ui/label_entry_dialog.h"

#include "mapdata/label_font.h"
#include "platform/colour_dialog.h"
#include "platform/font_qt.h"
#include "platform/text_qt.h"
#include "widgets/gdi_line.h"
#include "widgets/transparent_button.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zx {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Flips each of the 24 RGB bits and drops the top byte; for example 0xFFFFFF gives 0x000000, and
// 0x00FF00 gives 0xFF00FF.
std::uint32_t Complement(std::uint32_t colour) { return ~colour & 0xFFFFFF; }

} // namespace

std::uint32_t LabelEditColour(bool transparent, std::uint32_t background, std::uint32_t fontColour)
{
    if (!transparent)
        return background;
    // A transparent label shows on white, but white text would vanish there, so a white font gets
    // its complement 0x000000; background is ignored in both transparent cases.
    return fontColour == kWhite ? Complement(fontColour) : kWhite;
}

TLabelEntryDialog::TLabelEntryDialog(std::vector<int> sets, bool anchoring, QWidget* parent)
    : QDialog(parent), set_(sets.front())
{
    setWindowTitle(u"Zadání uživatelského popisu"_s);
    for (int s : sets) {
        // Each served set gets a default font record; ShowForSet refuses any set that has none.
        chooserFonts_[s] = FontStruct{};
        // The slots start empty: no text, white, not transparent, not anchored.
        for (int i = 1; i <= kLabelCapacity; ++i)
            EmptyLabelSlot(labelSets.Sets.at(static_cast<std::size_t>(s)).Labels, i);
    }
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    Edit1 = new QLineEdit(frame);
    // The length cap is set on the edit and enforced again in Edit1Change and by CutLabelText on
    // OK.
    Edit1->setMaxLength(static_cast<int>(kLabelTextMax));
    Edit1->setMinimumWidth(320);
    layout->addWidget(Edit1);
    auto* row = new QHBoxLayout;
    Button2 = new QPushButton(u"Písmo"_s, frame);
    TransparentButton1 = new TTransparentButton(frame);
    TransparentButton1->SetFlat(false);  // framed, so that it reads as a button
    TransparentButton1->SetCaption(u"barva pozadí textu"_s);
    TransparentButton1->SetColor(kWhite);
    TransparentButton1->setMinimumSize(130, 24);
    CheckBox1 = new QCheckBox(u"transparentní"_s, frame);
    row->addWidget(Button2);
    row->addWidget(TransparentButton1);
    row->addWidget(CheckBox1);
    row->addStretch(1);
    layout->addLayout(row);
    // CheckBox2 exists only when anchoring is asked for; every later use tests it for null.
    if (anchoring) {
        CheckBox2 = new QCheckBox(u"ukotvit k absolutní poloze"_s, frame);
        layout->addWidget(CheckBox2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button3 = new QPushButton(u"OK"_s, this);
    Button1 = new QPushButton(u"Storno"_s, this);
    Button3->setDefault(true);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    outer->addLayout(buttons);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    TransparentButton1->OnClick = [this] { TransparentButton1Click(); };
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ShowModally = [this] { exec(); };
}

LabelSet& TLabelEntryDialog::Set() { return labelSets.Sets.at(static_cast<std::size_t>(set_)); }

// The slot is the set's current LabelCount, so the window must count the new label in before
// showing the dialog; out-of-range values make FormActivate and Button3Click skip the slot.
int TLabelEntryDialog::Slot() const
{
    return labelSets.Sets.at(static_cast<std::size_t>(set_)).LabelCount;
}

const FontStruct& TLabelEntryDialog::LabelDialogFont() const { return chooserFonts_.at(set_); }

// closing_ is reset before each showing and set only by Button3Click and Button1Click, so a return
// from ShowModally without either counts as Storno.
void TLabelEntryDialog::ShowForSet(int set)
{
    if (!chooserFonts_.count(set))
        return;
    set_ = set;
    closing_ = false;
    FormActivate();
    ShowModally();
    // Closed by the window's frame: as "Storno".
    if (!closing_)
        Button1Click();
}

void TLabelEntryDialog::ShowEditColour(std::uint32_t colour)
{
    editColour_ = colour;
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    Edit1->setPalette(palette);
}

void TLabelEntryDialog::ShowEditFont()
{
    const FontStruct& f = LabelDialogFont();
    Edit1->setFont(platform::ToQFont(ToFontChoice(f), font()));
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, ToQColor(f.Colour));
    Edit1->setPalette(palette);
}

void TLabelEntryDialog::FormActivate()
{
    // The font comes from the set's chooser, not from the slot, so the font last chosen for a set
    // carries over to its next label.
    const int n = Slot();
    if (n < 1 || n > kLabelCapacity)
        return;
    const TextParam2& labels = Set().Labels;
    const auto k = static_cast<std::size_t>(n);
    CheckBox1->setChecked(labels.Transparent[k]);
    if (CheckBox2)
        CheckBox2->setChecked(labels.Anchored[k]);
    ShowEditFont();
    TransparentButton1->SetColor(labels.Background[k]);
    Edit1->setText(Cp1250ToQString(labels.Text[k]));
    // For a transparent slot the edit's base colour is left as it was.
    if (!labels.Transparent[k])
        ShowEditColour(labels.Background[k]);
    // OK stores LabelDialogBackground, so it is reloaded from the slot here; otherwise the
    // previous label's colour would carry over.
    LabelDialogBackground = labels.Background[k];
    TransparentButton1->setEnabled(!labels.Transparent[k]);
    Edit1->setFocus();
}

void TLabelEntryDialog::Edit1Change()
{
    // Covers text set beyond the limit; setText raises textChanged once more, and that second call
    // finds the text short enough.
    if (Edit1->text().size() > static_cast<int>(kLabelTextMax))
        Edit1->setText(Edit1->text().left(static_cast<int>(kLabelTextMax)));
}

void TLabelEntryDialog::Button2Click()
{
    platform::FontChoice choice = ToFontChoice(LabelDialogFont());
    if (!platform::ChooseFont(choice))
        return;
    // The choice goes into the set's chooser font, so it stays for later labels of that set even
    // if this label is cancelled.
    TakeFontChoice(choice, chooserFonts_[set_]);
    ShowEditFont();
    const std::uint32_t fontColour = LabelDialogFont().Colour;
    // With transparency the box stays as shown unless the new font colour equals it; for example a
    // shown 0xFFFFFF and a white font switch it to 0x000000. Without transparency it shows the
    // button's background.
    if (CheckBox1->isChecked() && editColour_ == fontColour)
        ShowEditColour(Complement(fontColour));
    else if (!CheckBox1->isChecked())
        ShowEditColour(TransparentButton1->Color());
}

void TLabelEntryDialog::CheckBox1Click()
{
    const bool transparent = CheckBox1->isChecked();
    TransparentButton1->setEnabled(!transparent);
    ShowEditColour(LabelEditColour(transparent, TransparentButton1->Color(), LabelDialogFont().Colour));
}

void TLabelEntryDialog::TransparentButton1Click()
{
    std::uint32_t colour = TransparentButton1->Color();
    if (!platform::ChooseColour(colour))
        return;
    // A cancelled colour dialog returns above and changes nothing.
    LabelDialogBackground = colour;
    TransparentButton1->SetColor(colour);
    ShowEditColour(colour);
}

void TLabelEntryDialog::Button3Click()
{
    const int n = Slot();
    if (n >= 1 && n <= kLabelCapacity) {
        TextParam2& labels = Set().Labels;
        const auto k = static_cast<std::size_t>(n);
        labels.Text[k] = CutLabelText(QStringToCp1250(Edit1->text()));
        labels.Background[k] = LabelDialogBackground;
        labels.Font[k] = LabelDialogFont();
        labels.Transparent[k] = CheckBox1->isChecked();
        labels.Anchored[k] = CheckBox2 && CheckBox2->isChecked();
        // LabelAccepted is set only when the slot number was valid; closing_ is set either way, so
        // ShowForSet does not also run Storno.
        Set().LabelAccepted = true;
    }
    closing_ = true;
    accept();
}

void TLabelEntryDialog::Button1Click()
{
    // ReturnLabelSlot gives the slot back to the set; closing_ keeps ShowForSet from calling this
    // a second time.
    ReturnLabelSlot(Set());
    closing_ = true;
    reject();
}

} // namespace zx
