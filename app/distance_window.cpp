/*
 * Computes the distance between two points. They are typed either as geographic coordinates on one
 * of four ellipsoids, in three notations, or as S-JTSK plane coordinates. Button2Click reads the
 * active page's fields as Cp1250 text and passes them to the two-point logic. It keeps the result
 * in members, and ShowDistance formats either the geodesic or the plane distance. Switching
 * notation converts the typed values into the new notation's panel, and TwoPointGeoFormat records
 * which panel is shown. The profile button is enabled only after a successful computation, and
 * only when the SRTM grid is present and ShowPointProfile is installed.
 */
#include "app/distance_window.h"

#include "app/dialog_groups.h"
#include "app/logic/missing_files.h"
#include "app/logic/two_point_format.h"
#include "app/page_tabs.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/edit_keys.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tool_hint.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm21::TForm21(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Vzdálenost bodů určených souřadnicemi"_s);

    // Button2Click and PageControl981Change compare ActivePage() with TabSheet981 to tell the
    // geographic page from the plane page.
    PageControl981 = new TPageControl98(this);
    TabSheet981 = new TTabSheet98;
    TabSheet981->SetCaption(u"  Geografické  "_s);
    TabSheet981->SetPageControl(PageControl981);
    TabSheet982 = new TTabSheet98;
    TabSheet982->SetCaption(u"  Rovinné S-JTSK  "_s);
    TabSheet982->SetPageControl(PageControl981);

    RadioButton28 = new QRadioButton(u"WGS84"_s);
    RadioButton29 = new QRadioButton(u"S-JTSK/Bessel"_s);
    RadioButton30 = new QRadioButton(u"S-42/Krasovskij"_s);
    RadioButton31 = new QRadioButton(u"ETRS-89/GRS80"_s);
    RadioButton32 = new QRadioButton(u"Stupně - dekadicky"_s);
    RadioButton33 = new QRadioButton(u"Stupně/minuty/vteřiny"_s);
    RadioButton51 = new QRadioButton(u"Stupně/minuty"_s);
    // The datum choice and the notation choice are two separate groups.
    RadioGroup(this, {RadioButton28, RadioButton29, RadioButton30, RadioButton31});
    RadioGroup(this, {RadioButton32, RadioButton33, RadioButton51});
    RadioButton28->setChecked(true);
    // The checked defaults are WGS84 and degrees/minutes/seconds. The DMS default matches
    // TwoPointGeoFormat's initial kTwoPointDms, and the panel hiding below leaves the DMS panel
    // visible.
    RadioButton33->setChecked(true);

    auto* systems = new QHBoxLayout;
    for (QRadioButton* b : {RadioButton28, RadioButton29, RadioButton30, RadioButton31})
        systems->addWidget(b);
    auto* formats = new QHBoxLayout;
    for (QRadioButton* b : {RadioButton32, RadioButton33, RadioButton51})
        formats->addWidget(b);

    // One panel of fields per format; only the current format's is shown.
    static const QString units[3] = {u"°"_s, u"′"_s, u"″"_s};
    auto* geoPage = new QVBoxLayout(TabSheet981);
    geoPage->addLayout(systems);
    geoPage->addLayout(formats);
    for (int format = 1; format <= 3; ++format) {
        // The notation decides how many fields each coordinate has: three for DMS (degrees,
        // minutes, seconds), two for DM and one for decimal. Slots a notation does not use stay
        // null in geoEdits_, which is why GeoEdit callers test for null.
        const int fields = format == kTwoPointDms ? 3 : format == kTwoPointDm ? 2 : 1;
        auto* panel = new QWidget;
        auto* grid = new QGridLayout(panel);
        for (int point = 0; point < 2; ++point) {
            grid->addWidget(new QLabel(point == 0 ? u"Bod 1"_s : u"Bod 2"_s), point * 2, 0);
            for (int coordinate = 0; coordinate < 2; ++coordinate) {
                // Rows are point * 2 + coordinate, so point 2's longitude sits on row 3.
                grid->addWidget(new QLabel(coordinate == 0 ? u"Šířka:"_s : u"Délka:"_s), point * 2 + coordinate, 1);
                for (int field = 0; field < fields; ++field) {
                    auto* edit = new TFloatEdit;
                    // The handler captures its own edit, so a Ctrl+V paste goes into the field
                    // that received the key.
                    edit->OnKeyDown = [this, edit](int& key, Qt::KeyboardModifiers shift) {
                        FloatEdit21KeyDown(*edit, key, shift);
                    };
                    geoEdits_[format - 1][point][coordinate][field] = edit;
                    // Field k goes in column 2 + 2k and its unit in the next column. For example,
                    // seconds (k = 2) sit in column 6 with ″ in column 7.
                    grid->addWidget(edit, point * 2 + coordinate, 2 + field * 2);
                    grid->addWidget(new QLabel(units[field]), point * 2 + coordinate, 3 + field * 2);
                }
            }
        }
        formatPanels_[format - 1] = panel;
        geoPage->addWidget(panel);
    }
    formatPanels_[kTwoPointDm - 1]->setVisible(false);
    formatPanels_[kTwoPointDecimal - 1]->setVisible(false);

    FloatEdit21 = new TFloatEdit;
    FloatEdit22 = new TFloatEdit;
    FloatEdit27 = new TFloatEdit;
    FloatEdit28 = new TFloatEdit;
    auto* planePage = new QGridLayout(TabSheet982);
    // The first edit of each point is the Y-JTSK field and the second is X-JTSK. Button2Click
    // builds each PlanePointTexts in this same order: FloatEdit21 then 22, FloatEdit27 then 28.
    TFloatEdit* planeEdits[2][2] = {{FloatEdit21, FloatEdit22}, {FloatEdit27, FloatEdit28}};
    for (int point = 0; point < 2; ++point) {
        planePage->addWidget(new QLabel(point == 0 ? u"Bod 1"_s : u"Bod 2"_s), point * 2, 0);
        planePage->addWidget(new QLabel(u"Y-JTSK [m]"_s), point * 2, 1);
        planePage->addWidget(planeEdits[point][0], point * 2, 2);
        planePage->addWidget(new QLabel(u"X-JTSK [m]"_s), point * 2 + 1, 1);
        planePage->addWidget(planeEdits[point][1], point * 2 + 1, 2);
        for (TFloatEdit* edit : planeEdits[point])
            edit->OnKeyDown = [this, edit](int& key, Qt::KeyboardModifiers shift) { FloatEdit21KeyDown(*edit, key, shift); };
    }

    RadioButton1 = new QRadioButton(u"na elipsoidu WGS84"_s);
    RadioButton2 = new QRadioButton(u"v rovině S-JTSK"_s);
    RadioGroup(this, {RadioButton1, RadioButton2});
    RadioButton1->setChecked(true);
    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit1->setMinimumSize(120, 22);
    Label11 = new QLabel(u"km"_s);
    CheckBox1 = new QCheckBox(u"metry"_s);
    auto* result = new QGridLayout;
    result->addWidget(RadioButton1, 0, 0);
    result->addWidget(RadioButton2, 1, 0);
    result->addWidget(rsGraphicEdit1, 0, 1);
    result->addWidget(Label11, 0, 2);
    result->addWidget(CheckBox1, 1, 1);
    QGroupBox* resultGroup = Group(u"Vzdálenost bodů"_s, result);

    Button2 = new QPushButton(u"Výpočet vzdálenosti"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    SpeedButton24 = new QToolButton;
    SpeedButton24->setToolTip(u"Výškový profil"_s);
    SpeedButton24->setText(u"Profil"_s);
    // There is no result to profile yet. The hint states the reason MissingFileReason gives for
    // the SRTM grid.
    SpeedButton24->setEnabled(false);
    SetToolHintReason(*SpeedButton24,
                      MissingFileReason(ProgramFile::SrtmGrid, environment.SrtmPresent, environment.ProgramDir));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton24);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);

    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl981);
    main->addWidget(resultGroup);
    main->addLayout(buttons);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnRadioChosen(RadioButton33, this, [this] { RadioButton33Click(); });
    OnRadioChosen(RadioButton51, this, [this] { RadioButton51Click(); });
    OnRadioChosen(RadioButton32, this, [this] { RadioButton32Click(); });
    OnRadioChosen(RadioButton28, this, [this] { RadioButton28Click(); });
    OnRadioChosen(RadioButton29, this, [this] { RadioButton29Click(); });
    OnRadioChosen(RadioButton30, this, [this] { RadioButton30Click(); });
    OnRadioChosen(RadioButton31, this, [this] { RadioButton31Click(); });
    OnRadioChosen(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioChosen(RadioButton2, this, [this] { RadioButton2Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(SpeedButton24, &QToolButton::clicked, this, [this] { SpeedButton24Click(); });
    PageControl981->OnChange = [this] { PageControl981Change(); };

    // FormCreate: the geographic page first.
    PageControl981->SetActivePage(TabSheet981);
    // Called directly, so the ellipsoid caption and the bold tab match the opening page.
    PageControl981Change();
}

// Format 1..3 maps to index 0..2. A bad index makes .at() throw std::out_of_range rather than read
// past the array. A field that the format lacks returns null.
TFloatEdit* TForm21::GeoEdit(int format, int point, int coordinate, int field) const
{
    return geoEdits_.at(static_cast<std::size_t>(format - 1))
        .at(static_cast<std::size_t>(point))
        .at(static_cast<std::size_t>(coordinate))
        .at(static_cast<std::size_t>(field));
}

// Returns latitude then longitude. Fields the format lacks stay empty, so a DM point has an empty
// seconds text.
GeoPointTexts TForm21::ReadPoint(int format, int point) const
{
    const auto angle = [&](int coordinate) {
        AngleFieldTexts texts;
        std::string* fields[3] = {&texts.degrees, &texts.minutes, &texts.seconds};
        for (int field = 0; field < 3; ++field)
            if (TFloatEdit* edit = GeoEdit(format, point, coordinate, field))
                *fields[field] = QStringToCp1250(edit->text());
        return texts;
    };
    return {angle(0), angle(1)};
}

// Writes only the fields the target format has. Any extra texts in the input are ignored.
void TForm21::WritePoint(int format, int point, const GeoPointTexts& texts)
{
    const AngleFieldTexts* angles[2] = {&texts.latitude, &texts.longitude};
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
        const std::string* fields[3] = {&angles[coordinate]->degrees, &angles[coordinate]->minutes,
                                        &angles[coordinate]->seconds};
        for (int field = 0; field < 3; ++field)
            if (TFloatEdit* edit = GeoEdit(format, point, coordinate, field))
                edit->setText(Cp1250ToQString(*fields[field]));
    }
}

// WGS84 is the fallback whenever none of the other three datum buttons is checked.
TwoPointSystem TForm21::ChosenSystem() const
{
    return RadioButton29->isChecked()   ? TwoPointSystem::Bessel
           : RadioButton30->isChecked() ? TwoPointSystem::Krasovsky
           : RadioButton31->isChecked() ? TwoPointSystem::Grs80
                                        : TwoPointSystem::Wgs84;
}

void TForm21::ShowError(const std::string& text)
{
    platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", text);
}

// The geographic branch reads both points from the panel of the current notation,
// TwoPointGeoFormat. The plane branch ignores the datum choice.
void TForm21::Button2Click()
{
    TwoPointDistance result;
    std::string message;
    bool ok = false;
    if (PageControl981->ActivePage() == TabSheet981) {
        ok = ComputeGeographicTwoPointDistance(result, message, TwoPointGeoFormat, ChosenSystem(),
                                               ReadPoint(TwoPointGeoFormat, 0), ReadPoint(TwoPointGeoFormat, 1));
    } else {
        const PlanePointTexts p1{QStringToCp1250(FloatEdit21->text()), QStringToCp1250(FloatEdit22->text())};
        const PlanePointTexts p2{QStringToCp1250(FloatEdit27->text()), QStringToCp1250(FloatEdit28->text())};
        ok = ComputePlaneTwoPointDistance(result, message, p1, p2);
    }
    if (!ok) {
        // A distance that cannot be computed is an error too: no number is
        // shown for it, nor the last one, which would read as this input's.
        SpeedButton24->setEnabled(false);
        rsGraphicEdit1->SetText(QString());
        ShowError(message);
        return;
    }
    // The result is stored in members so that ShowDistance can reformat it later, and the profile
    // can use the points' S-JTSK X and Y, without computing again.
    GeodesicDistance = result.GeodesicDistance;
    PlaneDistance = result.PlaneDistance;
    Point1X = result.Point1X;
    Point1Y = result.Point1Y;
    Point2X = result.Point2X;
    Point2Y = result.Point2Y;
    // This is read from the radio button here as well as in its click handlers, because
    // ShowGeodesic persists between openings.
    ShowGeodesic = RadioButton1->isChecked();
    ShowDistance();
    // Like every tool not built yet, the profile stays disabled until the terrain code installs it.
    SpeedButton24->setEnabled(environment.SrtmPresent && ShowPointProfile);
    // The hint is refreshed together with the button's state.
    SetToolHintReason(*SpeedButton24,
                      MissingFileReason(ProgramFile::SrtmGrid, environment.SrtmPresent, environment.ProgramDir));
}

void TForm21::Button1Click() { close(); }

void TForm21::ShowDistance()
{
    std::string text, unit;
    // The formatter returns the number and its unit separately. The metres checkbox selects the
    // unit, and the unit goes to Label11 beside the value.
    FormatTwoPointDistance(text, unit, ShowGeodesic ? GeodesicDistance : PlaneDistance, CheckBox1->isChecked());
    rsGraphicEdit1->SetText(Cp1250ToQString(text));
    Label11->setText(Cp1250ToQString(unit));
}

void TForm21::SwitchFormat(int format)
{
    // Choosing the notation already shown does nothing, so the fields are not converted onto
    // themselves.
    if (format == TwoPointGeoFormat)
        return;
    for (int point = 0; point < 2; ++point) {
        // Starts from the target panel's current texts, so when conversion fails they stay as they
        // were. Only a successful conversion is written back.
        GeoPointTexts converted = ReadPoint(format, point);
        if (ConvertTwoPointFormat(converted, ReadPoint(TwoPointGeoFormat, point), TwoPointGeoFormat, format))
            WritePoint(format, point, converted);
    }
    for (int k = 1; k <= 3; ++k)
        formatPanels_[static_cast<std::size_t>(k - 1)]->setVisible(k == format);
    // Updated last, because the loop above must still read the old notation's panel through
    // TwoPointGeoFormat.
    TwoPointGeoFormat = format;
}

void TForm21::RadioButton33Click() { SwitchFormat(kTwoPointDms); }
void TForm21::RadioButton51Click() { SwitchFormat(kTwoPointDm); }
void TForm21::RadioButton32Click() { SwitchFormat(kTwoPointDecimal); }

void TForm21::SetSystemCaption(const char* ellipsoid)
{
    // The std::string is converted from Cp1250 like every other text of the window.
    RadioButton1->setText(Cp1250ToQString(std::string("na elipsoidu ") + ellipsoid));
}

void TForm21::RadioButton28Click() { SetSystemCaption("WGS84"); }
void TForm21::RadioButton29Click() { SetSystemCaption("Bessel"); }
void TForm21::RadioButton30Click() { SetSystemCaption("Krasovskij"); }
void TForm21::RadioButton31Click() { SetSystemCaption("GRS80"); }

void TForm21::PageControl981Change()
{
    if (PageControl981->ActivePage() == TabSheet981) {
        // The index expects TwoPointSystem's values to run from 1 to 4 in this order. For example,
        // Bessel maps to 2 and so to slot 1.
        static constexpr const char* kEllipsoids[4] = {"WGS84", "Bessel", "Krasovskij", "GRS80"};
        SetSystemCaption(kEllipsoids[static_cast<int>(ChosenSystem()) - 1]);
    } else {
        // The plane page always computes on Bessel, whatever datum button is checked.
        SetSystemCaption("Bessel");
    }
    BoldActiveTab(*PageControl981);
}

void TForm21::RadioButton1Click()
{
    ShowGeodesic = true;
    // An empty result field means no distance is shown: none has been computed yet, or the last
    // computation failed. In that case there is nothing to reformat.
    if (!rsGraphicEdit1->Text().isEmpty())
        ShowDistance();
}

void TForm21::RadioButton2Click()
{
    ShowGeodesic = false;
    if (!rsGraphicEdit1->Text().isEmpty())
        ShowDistance();
}

void TForm21::CheckBox1Click()
{
    // Switching between km and metres reformats the shown distance without computing it again.
    if (!rsGraphicEdit1->Text().isEmpty())
        ShowDistance();
}

void TForm21::SpeedButton24Click()
{
    // The wait cursor covers only the profile computation. It is restored before the profile
    // window opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The emptiness test keeps an uninstalled std::function from being called, since calling an
    // empty one would throw std::bad_function_call.
    const bool computed = ShowPointProfile && ShowPointProfile(Point1X, Point1Y, Point2X, Point2Y);
    QApplication::restoreOverrideCursor();
    if (computed && ShowProfileWindow)
        ShowProfileWindow();
}

void TForm21::FloatEdit21KeyDown(TFloatEdit& edit, int& key, Qt::KeyboardModifiers shift)
{
    // The paste is ours: the pasted text keeps its signs for the field's own cleaning.
    if (key == Qt::Key_V && (shift & Qt::ControlModifier) && !(shift & (Qt::AltModifier | Qt::ShiftModifier))) {
        // A refused paste shows the message built from kPastedNumberTakes.
        if (!PasteSignedNumber(edit, Cp1250ToQString(platform::ClipboardText())))
            ShowPasteRefused(kPastedNumberTakes);
        // Zeroing the key marks Ctrl+V as handled, whether the paste was accepted or refused.
        key = 0;
    }
}

} // namespace zx
