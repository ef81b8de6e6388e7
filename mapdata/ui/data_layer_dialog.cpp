/*
 * Builds the data-layer settings dialog in code and ties each widget to a handler that writes
 * straight into the shared dataLayers tables. showEvent runs FormActivate, which refreshes the
 * list and boxes from dataLayers and then records a Snapshot. Edits change the tables at once. OK
 * (Button2Click) adds the list's file names, visibility and legend placement and accepts, while
 * reject copies the snapshot back and rebuilds the widgets. Row k of the list is layer k, with row
 * 0 the basic layer. The filling_ flag keeps the list's row and check signals from reaching the
 * handlers while the code itself rebuilds or selects rows.
 */
#include "mapdata/ui/data_layer_dialog.h"

#include "batch/prj_file.h"
#include "batch/shp_file.h"
#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "localparams/ui/ident_point_symbol.h"
#include "mapdata/point_files.h"
#include "mapdata/shp_import.h"
#include "platform/colour_dialog.h"
#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "platform/font_qt.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/ahm_bevel.h"
#include "widgets/gdi_line.h"
#include "widgets/grad_btn.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zx {

namespace {

// Row 0's text while the basic layer has no file name. It goes through Cp1250ToQString, like the
// stored legends.
constexpr const char* kBasicLayerEntry = "základní editovatelná vrstva";
// Sizes in pixels. Each holder adds 4 to a side because the image sits at (2,2) inside its bevel.
constexpr int kPaletteWidth = 183, kPaletteHeight = 69, kPreviewSide = 48;

// Equal begin and end colours make the gradient button show a flat swatch.
void Paint(TGradBtn& swatch, std::uint32_t colour)
{
    swatch.SetBeginColor(colour);
    swatch.SetEndColor(colour);
}

// Row 0 shows the basic layer's file name in upper case, or kBasicLayerEntry when that name is
// empty.
QString BasicLayerText(const DataLayers& layers)
{
    const std::string& file = layers.UserLayerFiles[0];
    return file.empty() ? Cp1250ToQString(kBasicLayerEntry) : QString::fromStdString(file).toUpper();
}

} // namespace

// Lays out the list and its buttons on the left and the style groups on the right, connects the
// handlers, then resets layer 0's style and fills the list.
TForm38::TForm38(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení datových vrstev"_s);
    auto* outer = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setMinimumSize(300, 260);
    // Filtering the viewport lets eventFilter catch right-button presses before the list would
    // move its selection.
    CheckListBox1->viewport()->installEventFilter(this);
    left->addWidget(CheckListBox1, 1);
    auto* listButtons = new QHBoxLayout;
    Button1 = new QPushButton(u"Přidat vrstvu"_s, this);
    Button3 = new QPushButton(u"Odebrat vrstvu"_s, this);
    // Stays off until a row above 0 is selected, so the basic layer cannot be removed.
    Button3->setEnabled(false);
    listButtons->addWidget(Button1);
    listButtons->addWidget(Button3);
    left->addLayout(listButtons);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    Button2 = new QPushButton(u"OK"_s, this);
    Button4 = new QPushButton(u"Storno"_s, this);
    okRow->addWidget(Button2);
    okRow->addWidget(Button4);
    left->addLayout(okRow);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    GroupBox1 = new QGroupBox(u"Styl vrstvy"_s, this);
    auto* style = new QGridLayout(GroupBox1);
    style->addWidget(new QLabel(u"barva"_s, GroupBox1), 0, 0);
    GradBtn1 = new TGradBtn(GroupBox1);
    GradBtn1->setFixedSize(40, 22);
    style->addWidget(GradBtn1, 0, 1);
    CheckBox1 = new QCheckBox(u"ORTO"_s, GroupBox1);
    style->addWidget(CheckBox1, 0, 2);
    // A bevel lets the mouse through to what lies under it, its children
    // included: the palette lies beside it on a common holder, not in it.
    auto* paletteHolder = new QWidget(GroupBox1);
    paletteHolder->setFixedSize(kPaletteWidth + 4, kPaletteHeight + 4);
    auto* paletteBevel = new TAHMBevel(paletteHolder);
    paletteBevel->setGeometry(0, 0, kPaletteWidth + 4, kPaletteHeight + 4);
    Image1 = new QLabel(paletteHolder);
    Image1->setGeometry(2, 2, kPaletteWidth, kPaletteHeight);
    // Clicks on the palette go through eventFilter to Image1MouseDown.
    Image1->installEventFilter(this);
    style->addWidget(paletteHolder, 1, 0, 1, 3);
    style->addWidget(new QLabel(u"symbol"_s, GroupBox1), 2, 0);
    auto* previewBevel = new TAHMBevel(GroupBox1);
    previewBevel->setFixedSize(kPreviewSide + 4, kPreviewSide + 4);
    Image2 = new QLabel(previewBevel);
    Image2->setGeometry(2, 2, kPreviewSide, kPreviewSide);
    style->addWidget(previewBevel, 2, 1);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(u"velikost"_s, GroupBox1));
    ComboBox1 = new QComboBox(GroupBox1);
    // Combo index = size − kMinLayerSymbolSize. The same offset is used when the index is set and
    // read back in ShowLayer, Button1Click and ComboBox1Change.
    for (int s = kMinLayerSymbolSize; s <= kMaxLayerSymbolSize; ++s)
        ComboBox1->addItem(QString::number(s));
    sizeRow->addWidget(ComboBox1);
    style->addLayout(sizeRow, 2, 2);
    CheckBox4 = new QCheckBox(u"kreslit trasu (GPX - track point)"_s, GroupBox1);
    // Enabled later only for a layer with a track (ShowTrackBox) or a newly added .gpx file.
    CheckBox4->setEnabled(false);
    style->addWidget(CheckBox4, 3, 0, 1, 3);
    right->addWidget(GroupBox1);

    auto* names = new QGroupBox(u"Písmo názvů bodů základní vrstvy"_s, this);
    auto* namesRow = new QHBoxLayout(names);
    BitBtn1 = new QPushButton(u"Font"_s, names);
    namesRow->addWidget(BitBtn1);
    namesRow->addWidget(new QLabel(u"barva pozadí"_s, names));
    GradBtn3 = new TGradBtn(names);
    GradBtn3->setFixedSize(40, 22);
    namesRow->addWidget(GradBtn3);
    CheckBox2 = new QCheckBox(u"transparentní"_s, names);
    namesRow->addWidget(CheckBox2);
    right->addWidget(names);

    auto* legendText = new QGroupBox(u"Text pro legendu"_s, this);
    auto* legendTextRow = new QHBoxLayout(legendText);
    Edit1 = new QLineEdit(legendText);
    legendTextRow->addWidget(Edit1);
    right->addWidget(legendText);

    auto* shp = new QGroupBox(u"Zobrazení polygonových/liniových SHAPE doplňkových vrstev"_s, this);
    auto* shpRows = new QVBoxLayout(shp);
    RadioButton1 = new QRadioButton(u"body + polygon/linie"_s, shp);
    RadioButton2 = new QRadioButton(u"pouze body"_s, shp);
    RadioButton3 = new QRadioButton(u"pouze polygon/linie"_s, shp);
    // The radio connections are made further down, so this default does not reach ShpDisplayClick
    // or change dataLayers.
    RadioButton3->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton2, RadioButton3});
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        shpRows->addWidget(b);
    right->addWidget(shp);

    auto* legend = new QGroupBox(u"Legenda"_s, this);
    auto* legendRow = new QHBoxLayout(legend);
    CheckBox3 = new QCheckBox(u"zobrazit"_s, legend);
    RadioButton4 = new QRadioButton(u"levý horní roh"_s, legend);
    RadioButton5 = new QRadioButton(u"pravý horní roh"_s, legend);
    RadioButton4->setChecked(true);
    RadioGroup(this, {RadioButton4, RadioButton5});
    legendRow->addWidget(CheckBox3);
    legendRow->addWidget(RadioButton4);
    legendRow->addWidget(RadioButton5);
    right->addWidget(legend);
    right->addStretch(1);
    outer->addLayout(right);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Both list signals are ignored while filling_ is set. Otherwise clearing and refilling the
    // list would rewrite visibility and reload the boxes halfway through.
    connect(CheckListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            CheckListBox1Click();
    });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_)
            CheckListBox1ClickCheck(CheckListBox1->row(item));
    });
    GradBtn1->OnClick = [this] { GradBtn1Click(); };
    GradBtn3->OnClick = [this] { GradBtn3Click(); };
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // activated and textEdited fire only on user input. The setCurrentIndex and setText calls in
    // ShowLayer and reject therefore never write sizes or legends back.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    // Buttons are numbered 1 to 3, the same coding the snapshot's shpChoice uses.
    OnRadioChosen(RadioButton1, this, [this] { ShpDisplayClick(1); });
    OnRadioChosen(RadioButton2, this, [this] { ShpDisplayClick(2); });
    OnRadioChosen(RadioButton3, this, [this] { ShpDisplayClick(3); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    // A replaceable hook, so ShowDataLayers can run without a real modal loop.
    ShowModally = [this] { exec(); };

    // Layer 0 starts in the registered points' style.
    DataLayers& d = dataLayers;
    // Index 0 of UserPointColorByMapType supplies the plain colour and index 1 the ortho colour.
    d.UserLayerColors[0] = d.UserPointColorByMapType[0];
    d.UserLayerOrthoColors[0] = d.UserPointColorByMapType[1];
    d.UserLayerVisible[0] = true;
    // Symbol 12 is the flag that DrawPreview and DrawPalette place lower.
    d.UserLayerSymbols[0] = 12;
    d.UserLayerSymbolSizes[0] = kDefaultLayerSymbolSize;
    d.UserLayerLegends[0].clear();
    ComboBox1->setCurrentIndex(kDefaultLayerSymbolSize - kMinLayerSymbolSize);
    Paint(*GradBtn3, 0xFFFFFF);
    FillList();
    DrawPalette();
}

// Button2Click clears LayerDialogCancelled and reject sets it, so the result reflects how the
// dialog was left.
bool TForm38::ShowDataLayers()
{
    ShowModally();
    return !LayerDialogCancelled;
}

// No current row (−1) counts as row 0, so edits then go to the basic layer.
int TForm38::Selected() const { return std::max(CheckListBox1->currentRow(), 0); }

std::uint32_t TForm38::SwatchColour() const { return GradBtn1->BeginColor(); }

void TForm38::ShowSwatch(std::uint32_t colour) { Paint(*GradBtn1, colour); }

void TForm38::FillList()
{
    const DataLayers& d = dataLayers;
    // Clamped to the last layer. For example, current row 5 with UserLayerCount 3 gives 3, while
    // −1 stays −1 and becomes 0 below.
    const int selected = std::min(CheckListBox1->currentRow(), d.UserLayerCount);
    filling_ = true;
    CheckListBox1->clear();
    for (int i = 0; i <= d.UserLayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString text = i == 0 ? BasicLayerText(d) : QString::fromStdString(d.UserLayerFiles[k]);
        auto* item = new QListWidgetItem(text, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Row 0's check comes from BasicLayerVisible, the others from UserLayerVisible.
        const bool visible = i == 0 ? d.BasicLayerVisible : d.UserLayerVisible[k];
        item->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBox1->setCurrentRow(std::max(selected, 0));
    filling_ = false;
    // The row may now be another layer's (the one selected was removed with
    // the map): the boxes show the entry selected, or the legend box would
    // write a gone layer's text into it.
    CheckListBox1Click();
}

// Draws codes 1–12 in two rows of six, 30 px apart starting at x = 15. Row one is at y = 20 and
// row two at y = 50, except the flag (12) at 57. For example, code 8 lands at (45, 50).
void TForm38::DrawPalette()
{
    QImage palette(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    palette.fill(Qt::white);
    QPainter painter(&palette);
    for (int code = 1; code <= 12; ++code) {
        PointSymbol symbol;
        symbol.shape = code;
        symbol.halfSize = 5;
        symbol.outline = clBlack;
        symbol.fill = clBlack;
        const int x = 15 + 30 * ((code - 1) % 6);
        const int y = code <= 6 ? 20 : code == 12 ? 57 : 50;
        DrawIdentPointSymbol(painter, x, y, symbol, SymbolTarget::AnyCanvas);
    }
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(palette));
}

// Redraws the chosen symbol at half-size 10 in the swatch colour. The image is kept in preview_
// for Preview().
void TForm38::DrawPreview()
{
    preview_ = QImage(kPreviewSide, kPreviewSide, QImage::Format_RGB32);
    preview_.fill(Qt::white);
    QPainter painter(&preview_);
    PointSymbol symbol;
    symbol.shape = SelectedLayerSymbol;
    symbol.halfSize = 10;
    symbol.outline = SwatchColour();
    symbol.fill = SwatchColour();
    // The flag stands on its ground line, so it is drawn lower.
    DrawIdentPointSymbol(painter, 24, SelectedLayerSymbol == 12 ? 35 : 24, symbol, SymbolTarget::AnyCanvas);
    painter.end();
    Image2->setPixmap(QPixmap::fromImage(preview_));
}

// Layer 0 never gets the track box. The box is checked only when the layer has a track and its
// draw flag is set.
void TForm38::ShowTrackBox(int k)
{
    const DataLayers& d = dataLayers;
    const auto i = static_cast<std::size_t>(k);
    CheckBox4->setEnabled(k > 0 && d.UserLayerHasTrack[i]);
    CheckBox4->setChecked(k > 0 && d.UserLayerHasTrack[i] && d.UserLayerDrawTrack[i]);
}

// Loads the style boxes from layer k. The swatch follows whichever colour table "ORTO" currently
// selects.
void TForm38::ShowLayer(int k)
{
    const DataLayers& d = dataLayers;
    const auto i = static_cast<std::size_t>(k);
    ShowTrackBox(k);
    ShowSwatch(CheckBox1->isChecked() ? d.UserLayerOrthoColors[i] : d.UserLayerColors[i]);
    SelectedLayerSymbol = d.UserLayerSymbols[i];
    DrawPreview();
    ComboBox1->setCurrentIndex(d.UserLayerSymbolSizes[i] - kMinLayerSymbolSize);
    Edit1->setText(Cp1250ToQString(d.UserLayerLegends[i]));
}

// Shows the point-name family, style and colour on the button itself. The point size is not set
// here.
void TForm38::ShowFontButton()
{
    const UserPointText& s = dataLayers.PointNameStyle;
    platform::FontChoice choice;
    choice.family = s.FontName;
    choice.bold = s.Bold;
    choice.italic = s.Italic;
    choice.underline = s.Underline;
    choice.strikeOut = s.StrikeOut;
    BitBtn1->setFont(platform::ToQFont(choice, font()));
    QPalette palette = BitBtn1->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(s.FontColour));
    BitBtn1->setPalette(palette);
}

// Refreshes the boxes from dataLayers before the snapshot is taken, so Storno returns to the state
// the user actually saw.
void TForm38::FormActivate()
{
    DrawPalette();
    FillList();
    const DataLayers& d = dataLayers;
    // Ctrl+L on the map switches the legend without this dialog: OK must not
    // write back a box that missed the key.
    CheckBox3->setChecked(d.LayerLegendShown);
    CheckBox2->setChecked(d.PointNameStyle.Transparent);
    Paint(*GradBtn3, d.PointNameStyle.BackgroundColour);
    ShowFontButton();

    // Records the tables together with the widget state that reject has to rebuild, since list
    // texts and checks are not all held in dataLayers.
    Snapshot& s = snapshot_;
    s.layers = d;
    s.entries.clear();
    s.checks.clear();
    for (int row = 0; row < CheckListBox1->count(); ++row) {
        s.entries << CheckListBox1->item(row)->text();
        s.checks.push_back(CheckListBox1->item(row)->checkState() == Qt::Checked);
    }
    s.selected = Selected();
    s.sizeIndex = ComboBox1->currentIndex();
    s.symbol = SelectedLayerSymbol;
    s.ortho = CheckBox1->isChecked();
    s.shpChoice = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 3;
    s.legendShown = CheckBox3->isChecked();
    s.legendRight = RadioButton5->isChecked();
    s.legendText = Edit1->text();
}

void TForm38::showEvent(QShowEvent* event)
{
    // Runs on every showing, so each session gets its own snapshot.
    QDialog::showEvent(event);
    FormActivate();
}

// Adds a layer. It checks capacity, asks for a file, refuses shapefiles in a foreign system or
// without a usable vertex, silently skips duplicates, then appends and selects the new row with
// default style boxes.
void TForm38::Button1Click()
{
    DataLayers& d = dataLayers;
    if (d.UserLayerCount >= kUserLayerCapacity) {
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Je přidán maximální počet vrstev");
        return;
    }
    platform::FileDialogRequest request;
    request.title = "Soubor s uživatelskou vrstvou (GPX, OV2, WPT, LOC, SHP)";
    request.filter = "GPS výměnný formát (*.gpx)|*.gpx|TomTom POI formát (*.ov2)|*.ov2|OziExplorer waypoints "
                     "(*.wpt)|*.wpt|Geocache waypoint (*.loc)|*.loc|ESRI Shape Point/Poly/Line (*.shp)|*.shp";
    request.initialFolder = DialogStartFolder(layerFolder_);
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    // The folder is remembered even if the file is then refused or turns out to be a duplicate.
    layerFolder_ = FolderOf(chosen);
    // Drawn as S-JTSK, a shapefile in another system (by its .prj or by its coordinates) would show
    // nothing, without a word.
    if (PointFileFormatOf(chosen) == PointFileFormat::Shp) {
        std::string refusal = ForeignSystemMessage(PrjBesideShapefile(chosen), "vrstva nebyla přidána");
        ShpFile shp;
        // The vertex check runs only on a shapefile that reads. One that fails to read is not
        // refused here.
        if (refusal.empty() && ReadShapefile(chosen, shp) == ShpReadResult::Read)
            refusal = ShpWithoutUsableVertexMessage(shp, "vrstva nebyla přidána");
        if (!refusal.empty()) {
            platform::ShowErrorMessage(refusal);
            return;
        }
    }
    const QString path = QString::fromStdString(chosen.string());
    for (int row = 0; row < CheckListBox1->count(); ++row) {
        // Compared in upper case, so paths that differ only in case match. Row 0 holds the
        // upper-cased basic layer file, so that file cannot be added again.
        if (CheckListBox1->item(row)->text().toUpper() == path.toUpper())
            return;
    }
    // AddDataLayer's result is used as the new row's index when it is selected.
    const int n = AddDataLayer(d, chosen.string());
    // Suppresses CheckListBox1Click while the row is added and selected; the boxes are set to
    // defaults by hand below.
    filling_ = true;
    auto* item = new QListWidgetItem(path, CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    CheckListBox1->setCurrentRow(n);
    filling_ = false;
    Button3->setEnabled(true);
    Edit1->clear();
    ComboBox1->setCurrentIndex(kDefaultLayerSymbolSize - kMinLayerSymbolSize);
    CheckBox4->setChecked(false);
    // Decided by extension, because whether the file really holds a track is only learned when it
    // is drawn.
    CheckBox4->setEnabled(QFileInfo(path).suffix().toUpper() == u"GPX"_s);
    ShowSwatch(CheckBox1->isChecked() ? kDefaultLayerOrthoColor : kDefaultLayerColor);
    GroupBox1->setEnabled(true);
    SelectedLayerSymbol = 1;
    DrawPreview();
}

// Removes the selected layer (never row 0), selects the row RemoveDataLayer returns and shows that
// layer's style.
void TForm38::Button3Click()
{
    const int k = Selected();
    if (k < 1)
        return;
    const int next = RemoveDataLayer(dataLayers, k);
    filling_ = true;
    delete CheckListBox1->takeItem(k);
    CheckListBox1->setCurrentRow(next);
    filling_ = false;
    Button3->setEnabled(dataLayers.UserLayerCount > 0 && next > 0);
    ShowLayer(next);
}

void TForm38::CheckListBox1Click()
{
    const int k = Selected();
    Button3->setEnabled(k > 0);
    ShowLayer(k);
}

void TForm38::CheckListBox1ClickCheck(int row)
{
    // Rows outside 0..UserLayerCount are ignored. For row 0 this writes UserLayerVisible[0];
    // BasicLayerVisible is set only on OK.
    if (row < 0 || row > dataLayers.UserLayerCount)
        return;
    const bool checked = CheckListBox1->item(row)->checkState() == Qt::Checked;
    dataLayers.UserLayerVisible[static_cast<std::size_t>(row)] = checked;
}

// Shows the track length of the selected layer, if it has a track.
void TForm38::CheckListBox1RightClick()
{
    // The basic layer too: its track is the one its last load read.
    const auto k = static_cast<std::size_t>(Selected());
    if (!dataLayers.UserLayerHasTrack[k])
        return;
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                            RouteLengthMessage(dataLayers.UserLayerRouteLength[k]));
}

bool TForm38::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Image1) {
            Image1MouseDown(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            // The press is consumed here, so it does not reach the image.
            return true;
        }
        // Exactly the right button: the track length; the entry under the pointer is not selected.
        if (watched == CheckListBox1->viewport() && mouse->buttons() == Qt::RightButton) {
            CheckListBox1RightClick();
            // Consumed as well, so the right button never changes the list's selection.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm38::GradBtn1Click()
{
    std::uint32_t colour = SwatchColour();
    if (!platform::ChooseColour(colour))
        return;
    ShowSwatch(colour);
    const auto k = static_cast<std::size_t>(Selected());
    (CheckBox1->isChecked() ? dataLayers.UserLayerOrthoColors : dataLayers.UserLayerColors)[k] = colour;
    DrawPreview();
}

void TForm38::CheckBox1Click()
{
    // Switches which colour table the swatch shows and edits. Nothing else is written.
    LayerOrthoColorEdit = CheckBox1->isChecked();
    const auto k = static_cast<std::size_t>(Selected());
    ShowSwatch(LayerOrthoColorEdit ? dataLayers.UserLayerOrthoColors[k] : dataLayers.UserLayerColors[k]);
    DrawPreview();
}

void TForm38::Image1MouseDown(int x, int y)
{
    const int code = PaletteSymbolAt(x, y);
    SelectedLayerSymbol = code;
    // PaletteSymbolAt turns the click position into a symbol code, which is stored for the
    // selected layer and previewed.
    dataLayers.UserLayerSymbols[static_cast<std::size_t>(Selected())] = code;
    DrawPreview();
}

void TForm38::ComboBox1Change()
{
    // Stored as a size, undoing the combo's index offset.
    dataLayers.UserLayerSymbolSizes[static_cast<std::size_t>(Selected())] =
        ComboBox1->currentIndex() + kMinLayerSymbolSize;
}

void TForm38::Edit1Change()
{
    // Legends are kept as CP1250 bytes and converted back by Cp1250ToQString in ShowLayer.
    dataLayers.UserLayerLegends[static_cast<std::size_t>(Selected())] = QStringToCp1250(Edit1->text());
}

void TForm38::CheckBox4Click()
{
    dataLayers.UserLayerDrawTrack[static_cast<std::size_t>(Selected())] = CheckBox4->isChecked();
}

void TForm38::ShpDisplayClick(int button)
{
    // Button 1 shows points and shapes, 2 points only, 3 shapes only.
    dataLayers.ShpLayerShowPoints = button != 3;
    dataLayers.ShpLayerShowShapes = button != 2;
}

void TForm38::BitBtn1Click()
{
    UserPointText& s = dataLayers.PointNameStyle;
    platform::FontChoice choice;
    choice.family = s.FontName;
    choice.pointSize = s.FontSize;
    choice.colour = s.FontColour;
    choice.bold = s.Bold;
    choice.italic = s.Italic;
    choice.underline = s.Underline;
    choice.strikeOut = s.StrikeOut;
    if (!platform::ChooseFont(choice))
        return;
    s.FontName = choice.family;
    // A point size of 0 or less from the font dialog keeps the previous size.
    if (choice.pointSize > 0)
        s.FontSize = choice.pointSize;
    s.FontColour = choice.colour;
    s.Bold = choice.bold;
    s.Italic = choice.italic;
    s.Underline = choice.underline;
    s.StrikeOut = choice.strikeOut;
    ShowFontButton();
}

void TForm38::GradBtn3Click()
{
    std::uint32_t colour = GradBtn3->BeginColor();
    if (!platform::ChooseColour(colour))
        return;
    Paint(*GradBtn3, colour);
    dataLayers.PointNameStyle.BackgroundColour = colour;
}

void TForm38::CheckBox2Click() { dataLayers.PointNameStyle.Transparent = CheckBox2->isChecked(); }

// Commits the dialog: applies the basic layer's style, takes layer file names from the row texts
// (rows 1..UserLayerCount must exist), copies row 0's check into both visibility fields, and
// stores the legend corner as 1 for left or 2 for right.
void TForm38::Button2Click()
{
    DataLayers& d = dataLayers;
    LayerDialogCancelled = false;
    ApplyBasicLayerStyle(d);
    for (int i = 1; i <= d.UserLayerCount; ++i)
        d.UserLayerFiles[static_cast<std::size_t>(i)] = CheckListBox1->item(i)->text().toStdString();
    d.BasicLayerVisible = CheckListBox1->item(0)->checkState() == Qt::Checked;
    d.UserLayerVisible[0] = d.BasicLayerVisible;
    d.LayerLegendShown = CheckBox3->isChecked();
    d.LayerLegendCorner = RadioButton4->isChecked() ? 1 : 2;
    accept();
}

void TForm38::Button4Click() { reject(); }

// "Storno", Esc and the window's close box all end here: the edits, which
// apply to the tables at once, are taken back.
void TForm38::reject()
{
    // dataLayers is replaced whole, fonts and legend included. The widgets are then rebuilt under
    // filling_ so no handler writes into the restored tables.
    const Snapshot& s = snapshot_;
    LayerDialogCancelled = true;
    dataLayers = s.layers;
    filling_ = true;
    CheckListBox1->clear();
    for (int row = 0; row < s.entries.size(); ++row) {
        auto* item = new QListWidgetItem(s.entries[row], CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.checks[static_cast<std::size_t>(row)] ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBox1->setCurrentRow(s.selected);
    ComboBox1->setCurrentIndex(s.sizeIndex);
    CheckBox1->setChecked(s.ortho);
    LayerOrthoColorEdit = s.ortho;
    (s.shpChoice == 1 ? RadioButton1 : s.shpChoice == 2 ? RadioButton2 : RadioButton3)->setChecked(true);
    CheckBox3->setChecked(s.legendShown);
    (s.legendRight ? RadioButton5 : RadioButton4)->setChecked(true);
    Edit1->setText(s.legendText);
    filling_ = false;
    // ShowSwatch and DrawPreview only redraw, so they run after filling_ is cleared.
    SelectedLayerSymbol = s.symbol;
    Button3->setEnabled(s.selected > 0);
    const auto k = static_cast<std::size_t>(s.selected);
    ShowSwatch(s.ortho ? dataLayers.UserLayerOrthoColors[k] : dataLayers.UserLayerColors[k]);
    DrawPreview();
    QDialog::reject();
}

// Empties the legend field only when row 0 is selected, so another layer's text is left alone.
void TForm38::BasicLayerCleared()
{
    if (Selected() == 0)
        Edit1->clear();
    if (CheckListBox1->count() > 0)
        CheckListBox1->item(0)->setText(Cp1250ToQString(kBasicLayerEntry));
}

} // namespace zx
