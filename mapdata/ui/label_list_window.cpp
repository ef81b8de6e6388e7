/*
 * Implements TForm46, the list editor for one label set. ShowUserLabelList copies the set into
 * LabelListWorking and LabelListCount, and every control edits only that copy. OK writes the copy
 * back through StoreUserLabelSet, "Zrušit popisy" clears the real set, and Storno or closing the
 * window leaves it untouched with LabelListCancelled true. List row r shows label r + 1, with the
 * row's check box as the label's visibility; the fields on the right show the selected label.
 * Signals are ignored while filling_ is set, so changes the code itself makes to the list or the
 * edit are not taken as user edits.
 */
#include "mapdata/ui/label_list_window.h"

#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "mapdata/label_file.h"
#include "mapdata/label_font.h"
#include "mapdata/ui/label_entry_dialog.h"
#include "platform/colour_dialog.h"
#include "platform/file_dialog.h"
#include "platform/font_qt.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/gdi_line.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/transparent_button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zx {

namespace {

// The filter passed to both the load and the save file dialog.
constexpr const char* kLabelFilter = "soubor uživatelských popisů (*.zml)|*.zml";

} // namespace

TForm46::TForm46(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení uživatelského popisu"_s);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setMinimumSize(260, 220);
    left->addWidget(CheckListBox1);
    auto* tools = new QHBoxLayout;
    const auto tool = [this, tools](const QString& caption, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setToolTip(hint);
        tools->addWidget(b);
        return b;
    };
    SpeedButton1 = tool(u"Zapnout"_s, u"zapnout vše"_s);
    SpeedButton2 = tool(u"Vypnout"_s, u"vypnout vše"_s);
    SpeedButton9 = tool(u"Načíst"_s, u"Načíst popisy ze souboru"_s);
    SpeedButton4 = tool(u"Uložit"_s, u"Uložit popisy do souboru"_s);
    tools->addStretch(1);
    left->addLayout(tools);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(static_cast<int>(kLabelTextMax));
    Edit1->setMinimumWidth(280);
    right->addWidget(Edit1);
    auto* style = new QHBoxLayout;
    Button4 = new QPushButton(u"Písmo"_s, this);
    TransparentButton1 = new TTransparentButton(this);
    TransparentButton1->SetFlat(false);  // framed, so that it reads as a button
    TransparentButton1->SetCaption(u"barva pozadí textu"_s);
    TransparentButton1->SetColor(0xFFFFFF);
    TransparentButton1->setMinimumSize(130, 24);
    CheckBox1 = new QCheckBox(u"transparentní"_s, this);
    style->addWidget(Button4);
    style->addWidget(TransparentButton1);
    style->addWidget(CheckBox1);
    right->addLayout(style);
    rsGraphicEdit1 = new TrsGraphicEdit(this);
    right->addWidget(rsGraphicEdit1);
    CheckBox2 = new QCheckBox(u"uložit pouze viditelné"_s, this);
    right->addWidget(CheckBox2);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(u"OK"_s, this);
    Button2 = new QPushButton(u"Storno"_s, this);
    Button3 = new QPushButton(u"Zrušit popisy"_s, this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    right->addLayout(buttons);
    outer->addLayout(right);

    // currentRowChanged and itemChanged also fire while FillList rebuilds the list or the check
    // states are set in bulk; filling_ keeps those from reaching the handlers.
    connect(CheckListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            CheckListBox1Click();
    });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_)
            CheckListBox1ClickCheck(CheckListBox1->row(item));
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // textEdited, unlike textChanged, fires only on user typing, so the setText calls in ShowLabel
    // do not reach Edit1Change.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    TransparentButton1->OnClick = [this] { TransparentButton1Click(); };
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ShowModally = [this] {
        // Set before exec so that any close other than OK or "Zrušit popisy" reports a cancel;
        // those two set it false.
        LabelListCancelled = true;  // closed by the window's frame: as "Storno"
        exec();
    };
}

int TForm46::Selected() const
{
    // Maps the current row to a 1-based label number, or 0 when nothing is selected (row -1) or
    // the row lies past LabelListCount; for example row 0 gives label 1.
    const int row = CheckListBox1->currentRow();
    return row >= 0 && row < LabelListCount ? row + 1 : 0;
}

void TForm46::ShowEditColour(std::uint32_t colour)
{
    editColour_ = colour;
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    Edit1->setPalette(palette);
}

// With no labels each editing control is disabled and the text cleared; the list, loading,
// CheckBox2, OK and Storno stay usable, so a file can still be loaded.
void TForm46::EnableByCount()
{
    const bool any = LabelListCount > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton4, Button3, Button4,
                                                      TransparentButton1, CheckBox1, Edit1})
        w->setEnabled(any);
    if (!any) {
        filling_ = true;
        Edit1->clear();
        filling_ = false;
    }
}

void TForm46::FillList()
{
    filling_ = true;
    // The whole list is rebuilt from the working copy, each item checkable and checked by the
    // label's visibility.
    CheckListBox1->clear();
    for (int i = 1; i <= LabelListCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* item = new QListWidgetItem(Cp1250ToQString(LabelListWorking.Text[k]), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(LabelListWorking.Visible[k] ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    EnableByCount();
    // The first row is selected with signals muted and shown directly through ShowLabel(1), so
    // selection and fields agree after every fill.
    if (LabelListCount > 0) {
        filling_ = true;
        CheckListBox1->setCurrentRow(0);
        filling_ = false;
        ShowLabel(1);
    }
}

void TForm46::ShowUserLabelList(int set)
{
    LabelListSet = set;
    // The edit's base starts white before any label is shown.
    ShowEditColour(0xFFFFFF);
    const LabelSet& s = labelSets.Sets.at(static_cast<std::size_t>(set));
    // From here on, changes touch only LabelListWorking and LabelListCount until OK or "Zrušit
    // popisy".
    LabelListWorking = LabelSetCopy(s);
    LabelListCount = s.LabelCount;
    FillList();
}

void TForm46::ShowLabel(int i)
{
    // Out-of-range numbers, including Selected's 0, leave the fields as they are.
    if (i < 1 || i > LabelListCount)
        return;
    const auto k = static_cast<std::size_t>(i);
    const TextParam2& w = LabelListWorking;
    filling_ = true;
    Edit1->setText(Cp1250ToQString(w.Text[k]));
    filling_ = false;
    Edit1->setFont(platform::ToQFont(ToFontChoice(w.Font[k]), font()));
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, ToQColor(w.Font[k].Colour));
    Edit1->setPalette(palette);
    // A transparent label shows on white, or on black for a white font, as in the entry dialog.
    ShowEditColour(LabelEditColour(w.Transparent[k], w.Background[k], w.Font[k].Colour));
    CheckBox1->setChecked(w.Transparent[k]);
    TransparentButton1->SetColor(w.Background[k]);
    TransparentButton1->setEnabled(!w.Transparent[k]);
    rsGraphicEdit1->SetText(w.Anchored[k] ? u"plovoucí popis"_s : u"pevný popis"_s);
}

void TForm46::CheckListBox1Click() { ShowLabel(Selected()); }

void TForm46::CheckListBox1ClickCheck(int row)
{
    if (row < 0 || row >= LabelListCount)
        return;
    // Row r is label r + 1; only the working copy's visibility flag changes.
    LabelListWorking.Visible[static_cast<std::size_t>(row + 1)] = CheckListBox1->item(row)->checkState() == Qt::Checked;
}

void TForm46::SpeedButton1Click()
{
    // The bulk toggle mutes itemChanged, since the same loop already updates the working copy.
    filling_ = true;
    for (int i = 1; i <= LabelListCount; ++i) {
        LabelListWorking.Visible[static_cast<std::size_t>(i)] = true;
        CheckListBox1->item(i - 1)->setCheckState(Qt::Checked);
    }
    filling_ = false;
}

void TForm46::SpeedButton2Click()
{
    filling_ = true;
    for (int i = 1; i <= LabelListCount; ++i) {
        LabelListWorking.Visible[static_cast<std::size_t>(i)] = false;
        CheckListBox1->item(i - 1)->setCheckState(Qt::Unchecked);
    }
    filling_ = false;
}

void TForm46::Edit1Change()
{
    const int i = Selected();
    if (filling_ || i == 0)
        return;
    // The cut text goes into the working copy and into the list row, the latter under filling_ so
    // that the item's setText does not raise itemChanged into CheckListBox1ClickCheck.
    const std::string text = CutLabelText(QStringToCp1250(Edit1->text()));
    LabelListWorking.Text[static_cast<std::size_t>(i)] = text;
    filling_ = true;
    CheckListBox1->item(i - 1)->setText(Cp1250ToQString(text));
    filling_ = false;
}

void TForm46::Button4Click()
{
    const int i = Selected();
    if (i == 0)
        return;
    // The font is edited in place in the working copy; a cancelled font dialog leaves it
    // unchanged, and ShowLabel then refreshes the font, the colours and the box.
    FontStruct& f = LabelListWorking.Font[static_cast<std::size_t>(i)];
    platform::FontChoice choice = ToFontChoice(f);
    if (!platform::ChooseFont(choice))
        return;
    TakeFontChoice(choice, f);
    ShowLabel(i);
}

void TForm46::TransparentButton1Click()
{
    const int i = Selected();
    if (i == 0)
        return;
    std::uint32_t colour = TransparentButton1->Color();
    if (!platform::ChooseColour(colour))
        return;
    // Only the working copy and the shown colours change; the button is disabled while
    // transparent, so the plain colour is the right box colour here.
    LabelListWorking.Background[static_cast<std::size_t>(i)] = colour;
    TransparentButton1->SetColor(colour);
    ShowEditColour(colour);
}

void TForm46::CheckBox1Click()
{
    const int i = Selected();
    if (i == 0)
        return;
    const auto k = static_cast<std::size_t>(i);
    LabelListWorking.Transparent[k] = CheckBox1->isChecked();
    TransparentButton1->setEnabled(!CheckBox1->isChecked());
    // Example: turning transparency on for a label with a white font shows 0x000000 in the box.
    ShowEditColour(LabelEditColour(CheckBox1->isChecked(), TransparentButton1->Color(), LabelListWorking.Font[k].Colour));
}

void TForm46::Button1Click()
{
    // Loaded, edited or hidden labels reach the real set only here, together with the working
    // count.
    StoreUserLabelSet(labelSets.Sets.at(static_cast<std::size_t>(LabelListSet)), LabelListWorking, LabelListCount);
    LabelListCancelled = false;
    accept();
}

void TForm46::Button2Click()
{
    LabelListCancelled = true;
    reject();
}

void TForm46::Button3Click()
{
    // Clearing acts on the real set at once, and the dialog closes as accepted with
    // LabelListCancelled false.
    ClearLabelSet(labelSets.Sets.at(static_cast<std::size_t>(LabelListSet)));
    LabelListCancelled = false;
    accept();
}

void TForm46::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Soubor uživatelských popisů";
    request.filter = kLabelFilter;
    request.initialFolder = DialogStartFolder(labelFolder_);
    // A label file chosen here is written over without a question.
    request.confirmOverwrite = false;
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    // The folder is remembered for this window's next file dialog, whether or not saving succeeds.
    labelFolder_ = FolderOf(chosen);
    // LabelFileName derives the written name from the chosen path, and the info message shows that
    // name.
    const std::filesystem::path file = LabelFileName(chosen);
    std::string message;
    // CheckBox2 ("uložit pouze viditelné") goes through to SaveLabelFile; on failure its message
    // is shown and no info box follows.
    if (!SaveLabelFile(file, LabelListWorking, LabelListCount, CheckBox2->isChecked(), message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            "Soubor uživatelských popisů " + FileNameShown(file) +
                                " byl uložen");
}

void TForm46::SpeedButton9Click()
{
    platform::FileDialogRequest request;
    request.title = "Načtení uživatelských popisů ze souboru";
    request.filter = kLabelFilter;
    request.initialFolder = DialogStartFolder(labelFolder_);
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    labelFolder_ = FolderOf(chosen);
    // Loading works on a copy, so a failing LoadLabelFile leaves the working labels as they were;
    // on success the file's Count replaces LabelListCount and the list is rebuilt.
    TextParam2 read = LabelListWorking;
    std::string message;
    if (!LoadLabelFile(chosen, read, message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    LabelListWorking = read;
    LabelListCount = read.Count;
    FillList();
}

} // namespace zx
