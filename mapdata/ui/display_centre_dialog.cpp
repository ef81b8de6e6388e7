/*
 * Takes a new display centre either as S-JTSK Y and X or as WGS84 latitude and longitude, and
 * turns the entry into S-JTSK coordinates in EnteredCentre. The WGS84 part holds three groups of
 * edits, one per angle format, and ShowFormat shows only the group for format_. Switching format
 * reads the shown group, fills its empty parts, converts the values and writes them into the group
 * being shown next. ShowDisplayCentreEntry clears EnteredCentre, runs ShowModally and reports
 * success by a non-zero X, so Button2Click must store the centre before accepting, while
 * cancelling or closing leaves it at zero. The take-over button copies flags.MainPointJtskY and X
 * into the S-JTSK edits and is enabled only through SetShownResult.
 */
#include "mapdata/ui/display_centre_dialog.h"

#include "core/settings.h"
#include "core/value_text.h"
#include "mapdata/point_names.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/float_edit.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace zx {

namespace {

// Tooltip texts shared by the degree, minute and second edits of each row in the two sexagesimal
// groups; the decimal edits carry their own hints.
constexpr const char* kLatitudeHint = "hodnoty pro rozsah 48°30' - 51°12'";
constexpr const char* kLongitudeHint = "hodnoty pro rozsah 12° - 19°";

// Creates a float edit owned by parent, with the hint passed through Cp1250ToQString as its
// tooltip and a fixed width in pixels.
TFloatEdit* Edit(QWidget* parent, const char* hint, int width = 50)
{
    auto* e = new TFloatEdit(parent);
    e->setToolTip(Cp1250ToQString(hint));
    e->setFixedWidth(width);
    return e;
}

// One row "Šířka:" / "Délka:" of edits with their marks.
void AddRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<std::pair<TFloatEdit*, QString>> parts)
{
    // Column 0 holds the caption, and each part then takes two columns, edit before mark, so a
    // three-part row fills columns 1 to 6.
    grid->addWidget(new QLabel(caption), row, 0);
    int column = 1;
    for (const auto& [edit, mark] : parts) {
        grid->addWidget(edit, row, column++);
        grid->addWidget(new QLabel(mark), row, column++);
    }
}

} // namespace

TForm43::TForm43(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení středu zobrazení"_s);
    auto* outer = new QVBoxLayout(this);
    auto* by = new QGroupBox(u"Nastavit podle souřadnic"_s, this);
    auto* byRow = new QHBoxLayout(by);
    RadioButton1 = new QRadioButton(u"S-JTSK"_s, by);
    RadioButton2 = new QRadioButton(u"WGS84"_s, by);
    // S-JTSK starts chosen; Button2Click tests only this button to decide which coordinate system
    // it reads.
    RadioButton1->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton2});
    byRow->addWidget(RadioButton1);
    byRow->addWidget(RadioButton2);
    outer->addWidget(by);

    auto* jtsk = new QGroupBox(u"Souřadnice S-JTSK"_s, this);
    auto* jtskGrid = new QGridLayout(jtsk);
    FloatEdit1 = Edit(jtsk, "hodnota v intervalu 400000 - 950000", 110);
    FloatEdit2 = Edit(jtsk, "hodnota v intervalu 900000 - 1300000", 110);
    jtskGrid->addWidget(new QLabel(u"Y"_s, jtsk), 0, 0);
    jtskGrid->addWidget(FloatEdit1, 0, 1);
    jtskGrid->addWidget(new QLabel(u"X"_s, jtsk), 1, 0);
    jtskGrid->addWidget(FloatEdit2, 1, 1);
    // The button starts disabled and spans both rows; SetShownResult enables it, and
    // ShowDisplayCentreEntry decides whether it is visible at all.
    SpeedButton1 = new QToolButton(jtsk);
    SpeedButton1->setText(u"převzít z hlavního okna výpočtů"_s);
    SpeedButton1->setEnabled(false);
    jtskGrid->addWidget(SpeedButton1, 0, 2, 2, 1);
    outer->addWidget(jtsk);

    auto* wgs = new QGroupBox(u"Souřadnice WGS84"_s, this);
    auto* wgsLayout = new QVBoxLayout(wgs);
    dmsBox_ = new QGroupBox(wgs);
    dmsBox_->setFlat(true);
    auto* dms = new QGridLayout(dmsBox_);
    // i < 3 gives the first row the latitude hint; indices 2 and 5 (the seconds) get width 70 and
    // the others 40. Example: i = 5 gives the longitude hint and width 70.
    for (std::size_t i = 0; i < 6; ++i)
        DmsEdits[i] = Edit(dmsBox_, i < 3 ? kLatitudeHint : kLongitudeHint, i % 3 == 2 ? 70 : 40);
    AddRow(dms, 0, u"Šířka:"_s, {{DmsEdits[0], u"°"_s}, {DmsEdits[1], u"'"_s}, {DmsEdits[2], u"\""_s}});
    AddRow(dms, 1, u"Délka:"_s, {{DmsEdits[3], u"°"_s}, {DmsEdits[4], u"'"_s}, {DmsEdits[5], u"\""_s}});
    wgsLayout->addWidget(dmsBox_);
    dmBox_ = new QGroupBox(wgs);
    dmBox_->setFlat(true);
    auto* dm = new QGridLayout(dmBox_);
    // Indices 0 and 1 form the latitude row; odd indices are the minute edits, at width 130, and
    // the degree edits are 40. Example: i = 3 gives the longitude hint and width 130.
    for (std::size_t i = 0; i < 4; ++i)
        DmEdits[i] = Edit(dmBox_, i < 2 ? kLatitudeHint : kLongitudeHint, i % 2 == 1 ? 130 : 40);
    AddRow(dm, 0, u"Šířka:"_s, {{DmEdits[0], u"°"_s}, {DmEdits[1], u"'"_s}});
    AddRow(dm, 1, u"Délka:"_s, {{DmEdits[2], u"°"_s}, {DmEdits[3], u"'"_s}});
    wgsLayout->addWidget(dmBox_);
    decimalBox_ = new QGroupBox(wgs);
    decimalBox_->setFlat(true);
    auto* decimal = new QGridLayout(decimalBox_);
    DecimalEdits[0] = Edit(decimalBox_, "hodnota v rozsahu 48.5° - 51.2°", 130);
    DecimalEdits[1] = Edit(decimalBox_, "hodnota v rozsahu 12° - 19°", 130);
    AddRow(decimal, 0, u"Šířka:"_s, {{DecimalEdits[0], u"°"_s}});
    AddRow(decimal, 1, u"Délka:"_s, {{DecimalEdits[1], u"°"_s}});
    wgsLayout->addWidget(decimalBox_);
    outer->addWidget(wgs);

    auto* format = new QGroupBox(u"Formát"_s, this);
    auto* formatRow = new QHBoxLayout(format);
    RadioButton32 = new QRadioButton(u"Stupně - dekadicky"_s, format);
    RadioButton33 = new QRadioButton(u"Stupně/minuty/vteřiny"_s, format);
    RadioButton51 = new QRadioButton(u"Stupně/minuty"_s, format);
    // Degrees/minutes/seconds is checked to match format_'s default AngleFormat::Dms, so button
    // and shown group agree from the start.
    RadioButton33->setChecked(true);
    RadioGroup(this, {RadioButton32, RadioButton33, RadioButton51});
    formatRow->addWidget(RadioButton32);
    formatRow->addWidget(RadioButton33);
    formatRow->addWidget(RadioButton51);
    outer->addWidget(format);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button2 = new QPushButton(u"Nastavit střed"_s, this);
    Button1 = new QPushButton(u"Storno"_s, this);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    outer->addLayout(buttons);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Each format button goes through ChangeFormat, which does nothing when the chosen format
    // equals format_.
    OnRadioChosen(RadioButton33, this, [this] { ChangeFormat(AngleFormat::Dms); });
    OnRadioChosen(RadioButton51, this, [this] { ChangeFormat(AngleFormat::Dm); });
    OnRadioChosen(RadioButton32, this, [this] { ChangeFormat(AngleFormat::Decimal); });
    // A replaceable hook; by default exec blocks until accept or reject.
    ShowModally = [this] { exec(); };
    // Without this call all three WGS84 groups would stay visible until the first change of
    // format.
    ShowFormat();
}

bool TForm43::ShowDisplayCentreEntry(bool offerTakeOver)
{
    // When take-over is not offered the button is hidden, so any enabling by SetShownResult has no
    // visible effect.
    SpeedButton1->setVisible(offerTakeOver);
    // Closed by the window's frame: no new centre.
    EnteredCentre = {};
    ShowModally();
    // Success is read from a non-zero X: Button2Click stores the centre only after reading gave no
    // error message, and both cancel paths leave EnteredCentre at {}.
    return EnteredCentre.X != 0.0L;
}

void TForm43::SetShownResult(bool shown)
{
    SpeedButton1->setEnabled(shown);
}

// Packs one format's edits into the six-slot AngleFields layout: latitude in slots 0 to 2,
// longitude in 3 to 5, as degrees, minutes, seconds. Parts a format lacks stay empty; for example
// Dm gives {latD, latM, "", lonD, lonM, ""}.
AngleFields TForm43::Fields(AngleFormat format) const
{
    AngleFields f;
    const auto text = [](TFloatEdit* e) { return QStringToCp1250(e->text()); };
    switch (format) {
    case AngleFormat::Dms:
        for (std::size_t i = 0; i < 6; ++i)
            f[i] = text(DmsEdits[i]);
        break;
    case AngleFormat::Dm:
        f = {text(DmEdits[0]), text(DmEdits[1]), "", text(DmEdits[2]), text(DmEdits[3]), ""};
        break;
    case AngleFormat::Decimal:
        f = {text(DecimalEdits[0]), "", "", text(DecimalEdits[1]), "", ""};
        break;
    }
    return f;
}

// The inverse of Fields: it writes only the slots the format has, ignoring slots 2 and 5 for Dm
// and slots 1, 2, 4 and 5 for Decimal.
void TForm43::SetFields(AngleFormat format, const AngleFields& f)
{
    const auto set = [](TFloatEdit* e, const std::string& t) { e->setText(Cp1250ToQString(t)); };
    switch (format) {
    case AngleFormat::Dms:
        for (std::size_t i = 0; i < 6; ++i)
            set(DmsEdits[i], f[i]);
        break;
    case AngleFormat::Dm:
        set(DmEdits[0], f[0]);
        set(DmEdits[1], f[1]);
        set(DmEdits[2], f[3]);
        set(DmEdits[3], f[4]);
        break;
    case AngleFormat::Decimal:
        set(DecimalEdits[0], f[0]);
        set(DecimalEdits[1], f[3]);
        break;
    }
}

void TForm43::ShowFormat()
{
    dmsBox_->setVisible(format_ == AngleFormat::Dms);
    dmBox_->setVisible(format_ == AngleFormat::Dm);
    decimalBox_->setVisible(format_ == AngleFormat::Decimal);
}

void TForm43::ChangeFormat(AngleFormat format)
{
    if (format == format_)
        return;
    // The shown group is read, completed by FillEmptyAngleParts and written back, so the group
    // being left shows the values the conversion used.
    AngleFields old = Fields(format_);
    FillEmptyAngleParts(format_, old);
    SetFields(format_, old);
    AngleFields fresh = Fields(format);
    // When ConvertAngleFields returns false the target group is not written and keeps its earlier
    // text, yet the format still switches.
    if (ConvertAngleFields(format_, old, format, fresh))
        SetFields(format, fresh);
    // format_ changes only after both groups were read with the old value; ShowFormat then swaps
    // the visible group, and focus goes to its first latitude edit.
    format_ = format;
    ShowFormat();
    (format == AngleFormat::Dms ? DmsEdits[0] : format == AngleFormat::Dm ? DmEdits[0] : DecimalEdits[0])->setFocus();
}

void TForm43::Button2Click()
{
    // x and y stay 0 unless a reader succeeds; a null message means success in both branches.
    long double x = 0.0L, y = 0.0L;
    const char* message = nullptr;
    // S-JTSK: the text of FloatEdit1 (Y) and FloatEdit2 (X) goes to ReadJtskCentre. WGS84: the
    // current format's fields are read into latitude and longitude, which are converted to S-JTSK
    // only when reading gave no message.
    if (RadioButton1->isChecked()) {
        message = ReadJtskCentre(QStringToCp1250(FloatEdit1->text()), QStringToCp1250(FloatEdit2->text()), x, y);
    } else {
        long double latitude = 0.0L, longitude = 0.0L;
        message = ReadWgsCentre(format_, Fields(format_), latitude, longitude);
        if (!message)
            WgsCentreToJtsk(latitude, longitude, x, y);
    }
    // On an error the dialog stays open with its entries, so they can be corrected, and
    // EnteredCentre is left untouched.
    if (message) {
        platform::ShowErrorMessage(message);
        return;
    }
    EnteredCentre = {x, y};
    accept();
}

void TForm43::Button1Click()
{
    EnteredCentre = {};
    reject();
}

void TForm43::SpeedButton1Click()
{
    // trimmed() drops any spaces around PlaneText's output before the edit shows it; Y goes to
    // FloatEdit1 and X to FloatEdit2.
    FloatEdit1->setText(QString::fromStdString(PlaneText(flags.MainPointJtskY, 3, 11)).trimmed());
    FloatEdit2->setText(QString::fromStdString(PlaneText(flags.MainPointJtskX, 3, 11)).trimmed());
}

} // namespace zx
