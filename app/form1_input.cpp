// The input panels of the main window: panel choice, the compute buttons and
// the small handlers of the plane and geographic panels.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/input_texts.h"
#include "app/logic/main_state.h"
#include "app/logic/result_codes.h"
#include "app/page_tabs.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "widgets/edit_keys.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace zx {
namespace {

// Reads the fields of all three notations, not only the visible ones, so that
// ComputeGeographicPoint and ConvertGeoNotation see the whole panel. The height text comes along
// too. Format and Datum stay unset here and are filled in by the caller.
GeographicInput ReadGeoFields(const TForm1& f)
{
    GeographicInput in;
    // The order of the fields here must match WriteGeoFields, so that a read followed by a write
    // puts each text back into the same edit.
    in.Dms = {TextOf(f.FloatEdit3), TextOf(f.FloatEdit5), TextOf(f.FloatEdit12),
              TextOf(f.FloatEdit14), TextOf(f.FloatEdit15), TextOf(f.FloatEdit16)};
    in.DegMin = {TextOf(f.FloatEdit23), TextOf(f.FloatEdit24), TextOf(f.FloatEdit25), TextOf(f.FloatEdit26)};
    in.Decimal = {TextOf(f.FloatEdit18), TextOf(f.FloatEdit19)};
    in.HeightText = TextOf(f.FloatEdit17);
    return in;
}

// Writes back only the notation fields, not the height. Button2Click puts the height back
// separately through SetIfChanged, so an unchanged height does not fire its change handler.
void WriteGeoFields(TForm1& f, const GeographicInput& in)
{
    TFloatEdit* dms[] = {f.FloatEdit3, f.FloatEdit5, f.FloatEdit12, f.FloatEdit14, f.FloatEdit15, f.FloatEdit16};
    for (std::size_t k = 0; k < 6; ++k)
        SetTextOf(dms[k], in.Dms[k]);
    TFloatEdit* degMin[] = {f.FloatEdit23, f.FloatEdit24, f.FloatEdit25, f.FloatEdit26};
    for (std::size_t k = 0; k < 4; ++k)
        SetTextOf(degMin[k], in.DegMin[k]);
    SetTextOf(f.FloatEdit18, in.Decimal[0]);
    SetTextOf(f.FloatEdit19, in.Decimal[1]);
}

// Writes a field only when its text changes, so that its change handler does not run for nothing.
void SetIfChanged(QLineEdit* edit, const std::string& text)
{
    if (TextOf(edit) != text)
        SetTextOf(edit, text);
}

} // namespace

// Shows the given panel and hides the other three. A frame that is not one of these four hides all
// of them.
void TForm1::ShowInputPanel(QFrame* panel)
{
    for (QFrame* p : {Panel1, Panel2, Panel3, Panel8})
        p->setVisible(p == panel);
}

void TForm1::RadioButton1Click()
{
    ShowInputPanel(Panel1);
    umValidEdit1->setFocus();
}

void TForm1::RadioButton2Click()
{
    ShowInputPanel(Panel2);
    // Etrs, Geocentric, Kfme, Mgrs and Georef fall to the default branch, which leaves the focus
    // where it was.
    switch (ActivePlanePage()) {
    case PlaneInputPage::Jtsk: FloatEdit8->setFocus(); break;
    case PlaneInputPage::S42: FloatEdit1->setFocus(); break;
    case PlaneInputPage::Utm: FloatEdit4->setFocus(); break;
    default: break;
    }
}

void TForm1::RadioButton3Click()
{
    ShowInputPanel(Panel3);
    // GeoInputFormat uses the same numbers as GeoNotationClick: 2 selects the degree-minute
    // fields, 3 selects the decimal fields, and any other value, 1 included, selects the
    // degree-minute-second fields.
    switch (mainState.GeoInputFormat) {
    case 2: FloatEdit23->setFocus(); break;
    case 3: FloatEdit18->setFocus(); break;
    default: FloatEdit3->setFocus(); break;
    }
}

void TForm1::RadioButton42Click()
{
    // Edit31 and Edit32 are emptied each time this panel is chosen, before it becomes visible.
    Edit31->clear();
    Edit32->clear();
    ShowInputPanel(Panel8);
    Edit29->setFocus();
}

// Matches the active tab against each known sheet. A tab that matches none of them, including a
// null active page, counts as Jtsk.
PlaneInputPage TForm1::ActivePlanePage() const
{
    const TTabSheet98* page = PageControl982->ActivePage();
    if (page == TabSheetS42)
        return PlaneInputPage::S42;
    if (page == TabSheetUtm)
        return PlaneInputPage::Utm;
    if (page == TabSheetEtrs)
        return PlaneInputPage::Etrs;
    if (page == TabSheetXyz)
        return PlaneInputPage::Geocentric;
    if (page == TabSheetKfme)
        return PlaneInputPage::Kfme;
    if (page == TabSheetMgrs)
        return PlaneInputPage::Mgrs;
    if (page == TabSheetGeoref)
        return PlaneInputPage::Georef;
    return PlaneInputPage::Jtsk;
}

// Same pattern as ActivePlanePage. Any unmatched sheet counts as Zm.
MapPage TForm1::ActiveMapPage() const
{
    const TTabSheet98* page = PageControl981->ActivePage();
    if (page == TabSheet982)
        return MapPage::TopoS42;
    if (page == TabSheet9823)
        return MapPage::TopoWgs;
    if (page == TabSheet983)
        return MapPage::Smo;
    if (page == TabSheet984)
        return MapPage::Cadastral2880;
    if (page == TabSheet9812)
        return MapPage::Tl;
    return MapPage::Zm;
}

void TForm1::ShowFailure(const std::string& refusal)
{
    // An empty refusal falls back to the message for the current result code in mainState. Results
    // are cleared only after the user closes the message box.
    const std::string message = refusal.empty() ? std::string(ResultMessage(mainState.ResultCode)) : refusal;
    platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
    ClearResults();
}

void TForm1::Button1Click()
{
    PlaneInput in;
    // Only the fields of the active page are read. The other members of PlaneInput keep their
    // defaults.
    in.Page = ActivePlanePage();
    switch (in.Page) {
    case PlaneInputPage::Jtsk:
        in.Upper = TextOf(FloatEdit8);
        in.Lower = TextOf(FloatEdit9);
        in.Cartesian = CheckBox12->isChecked();
        break;
    case PlaneInputPage::S42:
        in.Upper = TextOf(FloatEdit2);
        in.Lower = TextOf(FloatEdit1);
        break;
    case PlaneInputPage::Utm:
        in.Upper = TextOf(FloatEdit4);
        in.Lower = TextOf(FloatEdit7);
        in.ZoneText = QStringToCp1250(ComboBox20->currentText());
        break;
    case PlaneInputPage::Etrs:
        in.Upper = TextOf(FloatEdit27);
        in.Lower = TextOf(FloatEdit28);
        in.ZoneText = QStringToCp1250(ComboBox29->currentText());
        break;
    case PlaneInputPage::Geocentric:
        in.Xh = TextOf(FloatEdit20);
        in.Yh = TextOf(FloatEdit21);
        in.Zh = TextOf(FloatEdit22);
        // Maps the radio buttons to ellipsoid numbers. RadioButton43 gives 2, RadioButton44 gives
        // 3, RadioButton45 gives 1, and when none of them is checked the value is 4.
        in.GeocentricEllipsoid = RadioButton43->isChecked()   ? 2
                                 : RadioButton44->isChecked() ? 3
                                 : RadioButton45->isChecked() ? 1
                                                              : 4;
        break;
    case PlaneInputPage::Kfme: in.Code = TextOf(Edit33); break;
    case PlaneInputPage::Mgrs: in.Code = TextOf(Edit47); break;
    case PlaneInputPage::Georef: in.Code = TextOf(Edit49); break;
    }
    // The height is read on every page, even Geocentric, where its field is hidden.
    in.HeightText = TextOf(FloatEdit13);
    const bool ok = ComputePlanePoint(in);
    // ComputePlanePoint may rewrite HeightText. The rewritten text is shown only on pages where
    // the height field is visible. It is written back even when the computation fails.
    if (in.Page != PlaneInputPage::Geocentric)
        SetIfChanged(FloatEdit13, in.HeightText);
    if (ok)
        ShowResults();
    else
        ShowFailure(in.Refusal);
}

void TForm1::Button2Click()
{
    GeographicInput in = ReadGeoFields(*this);
    // RadioButton33 gives format 1, RadioButton51 gives 2, and otherwise the format is 3. Datum
    // uses the same chain, with 4 when none of the first three buttons is checked. GeoDatumClick
    // repeats this datum mapping.
    in.Format = RadioButton33->isChecked() ? 1 : RadioButton51->isChecked() ? 2 : 3;
    in.Datum = RadioButton28->isChecked() ? 1 : RadioButton29->isChecked() ? 2 : RadioButton30->isChecked() ? 3 : 4;
    const bool ok = ComputeGeographicPoint(in);
    // The fields are written back before the result is checked, so any text that
    // ComputeGeographicPoint adjusted appears even after a failure.
    WriteGeoFields(*this, in);
    SetIfChanged(FloatEdit17, in.HeightText);
    if (ok)
        ShowResults();
    else
        ShowFailure();
}

void TForm1::Button4Click()
{
    MapPositionInput in;
    in.Page = ActiveMapPage();
    in.Designation = TextOf(Edit1);
    in.ReadingZText = TextOf(umValidEdit1);
    in.ReadingJText = TextOf(umValidEdit2);
    in.HeightText = TextOf(FloatEdit6);
    in.ReducedKm = CheckBox3->isChecked();
    // RadioButton10 gives method 1, RadioButton11 gives 2, and otherwise the method is 3.
    in.Method = RadioButton10->isChecked() ? 1 : RadioButton11->isChecked() ? 2 : 3;
    in.Gusterberg = RadioButton13->isChecked();
    // The current caption of Label29 is passed in, converted to CP1250 like the zone texts.
    in.HeightLabel = QStringToCp1250(Label29->text());
    const bool ok = ComputeMapPositionPoint(in);
    SetIfChanged(FloatEdit6, in.HeightText);
    if (ok)
        ShowResults();
    else
        ShowFailure(in.Refusal);
}

void TForm1::PageControl982Change()
{
    BoldActiveTab(*PageControl982, true);
    // The repaint makes the bold caption of the newly active tab visible right away.
    PageControl982->repaint();
    const PlaneInputPage page = ActivePlanePage();
    // The geocentric page has no height input, so its label and field are hidden. Button1Click
    // also skips writing the height back on that page.
    const bool height = page != PlaneInputPage::Geocentric;
    Label12->setVisible(height);
    FloatEdit13->setVisible(height);
    if (height)
        Label12->setText(Shown(PlaneHeightLabel(page)));
    switch (page) {
    case PlaneInputPage::Jtsk: FloatEdit8->setFocus(); break;
    case PlaneInputPage::S42: FloatEdit2->setFocus(); break;
    case PlaneInputPage::Utm: FloatEdit4->setFocus(); break;
    case PlaneInputPage::Etrs: FloatEdit27->setFocus(); break;
    case PlaneInputPage::Mgrs: Edit47->setFocus(); break;
    case PlaneInputPage::Georef: Edit49->setFocus(); break;
    case PlaneInputPage::Geocentric: FloatEdit20->setFocus(); break;
    // Kfme moves no focus, even though its code field is Edit33.
    case PlaneInputPage::Kfme: break;
    }
}

void TForm1::EtrsSystemClick(int system)
{
    // Each ETRS system keeps its own pair of texts in EtrsSavedTexts. System n uses slots 2(n-1)
    // and 2(n-1)+1. Example: leaving system 2 for system 3 saves the two fields into slots 2 and
    // 3, then loads slots 4 and 5.
    const int previous = mainState.EtrsInputSystem;
    // A previous value outside 1 to 3, such as the first call before any system was chosen, saves
    // nothing.
    if (previous != system && previous >= 1 && previous <= 3) {
        mainState.EtrsSavedTexts[static_cast<std::size_t>(2 * (previous - 1))] = TextOf(FloatEdit27);
        mainState.EtrsSavedTexts[static_cast<std::size_t>(2 * (previous - 1) + 1)] = TextOf(FloatEdit28);
    }
    // The load step has no range guard like the save step, so system must be one of the values
    // whose slots exist.
    SetTextOf(FloatEdit27, mainState.EtrsSavedTexts[static_cast<std::size_t>(2 * (system - 1))]);
    SetTextOf(FloatEdit28, mainState.EtrsSavedTexts[static_cast<std::size_t>(2 * (system - 1) + 1)]);
    // The captions and hints depend both on the system and on the zone chosen in ComboBox29.
    const EtrsFieldTexts texts = EtrsSystemTexts(system, ComboBox29->currentIndex());
    LabelEtrsUpper->setText(Shown(texts.UpperLabel));
    LabelEtrsLower->setText(Shown(texts.LowerLabel));
    FloatEdit27->setToolTip(Shown(texts.UpperHint));
    FloatEdit28->setToolTip(Shown(texts.LowerHint));
    ComboBox29->setVisible(texts.ZoneVisible);
    Label87->setVisible(texts.ZoneVisible);
    // The new system is stored last so that the next call knows which slots to save into.
    mainState.EtrsInputSystem = system;
}

void TForm1::ComboBox20Change()
{
    // The easting hint follows the zone index. ComboBox29Change does the same for the ETRS easting
    // field.
    FloatEdit4->setToolTip(Shown(ZoneEastingHint(ComboBox20->currentIndex())));
}

void TForm1::ComboBox29Change()
{
    FloatEdit27->setToolTip(Shown(ZoneEastingHint(ComboBox29->currentIndex())));
}

void TForm1::FloatEdit8Change()
{
    // The cleaned text is written with SetIfChanged, which fires the change handler again. The
    // flag, shared by FloatEdit8 and FloatEdit9, stops that nested call. If the cleaned text
    // equals the typed one, nothing is written.
    if (cleaningJtsk_)
        return;
    cleaningJtsk_ = true;
    SetIfChanged(FloatEdit8, CleanJtskFieldText(TextOf(FloatEdit8), CheckBox12->isChecked()));
    cleaningJtsk_ = false;
}

void TForm1::FloatEdit9Change()
{
    if (cleaningJtsk_)
        return;
    cleaningJtsk_ = true;
    SetIfChanged(FloatEdit9, CleanJtskFieldText(TextOf(FloatEdit9), CheckBox12->isChecked()));
    cleaningJtsk_ = false;
}

void TForm1::CheckBox12Click()
{
    const bool cartesian = CheckBox12->isChecked();
    // Checked means cartesian order, with X above Y. Unchecked shows Y above X.
    Label14->setText(cartesian ? Q(u"X-JTSK [m]") : Q(u"Y-JTSK [m]"));
    Label15->setText(cartesian ? Q(u"Y-JTSK [m]") : Q(u"X-JTSK [m]"));
    // Both fields are converted in place to the new orientation. A field whose text does not
    // change is left untouched, so its change handler does not run.
    for (TFloatEdit* edit : {FloatEdit8, FloatEdit9})
        SetIfChanged(edit, CartesianFieldText(TextOf(edit), cartesian));
}

void TForm1::GeoNotationClick(int format)
{
    // Conversion needs both the old and the new format, which is why GeoInputFormat is updated
    // only at the end. Example: switching from 1 to 3 turns the degree-minute-second texts into
    // the two decimal fields. Choosing the current format again converts nothing and only
    // refreshes the visibility.
    const int from = mainState.GeoInputFormat;
    if (from != format) {
        GeographicInput fields = ReadGeoFields(*this);
        ConvertGeoNotation(fields, from, format);
        WriteGeoFields(*this, fields);
    }
    for (TFloatEdit* e : {FloatEdit3, FloatEdit5, FloatEdit12, FloatEdit14, FloatEdit15, FloatEdit16})
        e->setVisible(format == 1);
    for (TFloatEdit* e : {FloatEdit23, FloatEdit24, FloatEdit25, FloatEdit26})
        e->setVisible(format == 2);
    for (TFloatEdit* e : {FloatEdit18, FloatEdit19})
        e->setVisible(format == 3);
    // Label82 and Label83 show a degree sign for decimal input and an apostrophe for degree-minute
    // input. In the degree-minute-second notation they are hidden.
    const QString unit = format == 3 ? Q(u"°") : Q(u"'");
    for (QLabel* label : {Label82, Label83}) {
        label->setText(unit);
        label->setVisible(format != 1);
    }
    (format == 1 ? FloatEdit3 : format == 2 ? FloatEdit23 : FloatEdit18)->setFocus();
    mainState.GeoInputFormat = format;
}

void TForm1::GeoDatumClick()
{
    const int datum =
        RadioButton28->isChecked() ? 1 : RadioButton29->isChecked() ? 2 : RadioButton30->isChecked() ? 3 : 4;
    Label19->setText(Shown(GeographicHeightLabel(datum)));
}

void TForm1::ConnectKeys()
{
    // A paste into a coordinate field keeps its signs and separators for the
    // field's own cleaning; Enter moves on, and from a height field to the
    // compute button.
    const auto chain = [this](TFloatEdit* edit, QWidget* next, bool paste) {
        edit->OnKeyDown = [edit, next, paste](int& key, Qt::KeyboardModifiers modifiers) {
            // Only Ctrl, Shift and Alt are compared, so other modifier bits such as the keypad one
            // do not stop a plain Ctrl+V from matching.
            const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            if (paste && key == Qt::Key_V && held == Qt::ControlModifier) {
                if (!PasteSignedNumber(*edit, Shown(platform::ClipboardText())))
                    ShowPasteRefused(kPastedNumberTakes);
                key = 0;
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A keyboard move as Tab is: the compute button shows its focus frame.
                next->setFocus(Qt::TabFocusReason);
                next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
                key = 0;
            }
        };
        // Every chained field gets the default context menu here. The height loop below must run
        // after these calls so that its custom menu policy is not overwritten.
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    };
    chain(FloatEdit8, FloatEdit9, true);
    chain(FloatEdit9, FloatEdit13, true);
    chain(FloatEdit2, FloatEdit1, true);
    chain(FloatEdit1, FloatEdit13, true);
    chain(FloatEdit4, FloatEdit7, true);
    chain(FloatEdit7, FloatEdit13, true);
    chain(FloatEdit27, FloatEdit28, true);
    chain(FloatEdit28, FloatEdit13, true);
    // The geocentric fields end at Button1 directly, because that page hides the shared height
    // field FloatEdit13.
    chain(FloatEdit20, FloatEdit21, true);
    chain(FloatEdit21, FloatEdit22, true);
    chain(FloatEdit22, Button1, true);
    chain(FloatEdit13, Button1, false);
    chain(FloatEdit6, Button4, false);
    // The three geographic notations each end at the height field FloatEdit17, which then leads to
    // Button2.
    chain(FloatEdit3, FloatEdit5, true);
    chain(FloatEdit5, FloatEdit12, true);
    chain(FloatEdit12, FloatEdit14, true);
    chain(FloatEdit14, FloatEdit15, true);
    chain(FloatEdit15, FloatEdit16, true);
    chain(FloatEdit16, FloatEdit17, true);
    chain(FloatEdit23, FloatEdit24, true);
    chain(FloatEdit24, FloatEdit25, true);
    chain(FloatEdit25, FloatEdit26, true);
    chain(FloatEdit26, FloatEdit17, true);
    chain(FloatEdit18, FloatEdit19, true);
    chain(FloatEdit19, FloatEdit17, true);
    chain(FloatEdit17, Button2, false);
    // The height-type menu on the three height fields.
    for (TFloatEdit* height : {FloatEdit13, FloatEdit6, FloatEdit17}) {
        height->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(height, &QWidget::customContextMenuRequested, this, [this, height](const QPoint& position) {
            // The menu opens only when heights are not taken from SRTM and Tools.ApplyHeightMode
            // is set. Otherwise a right click shows nothing.
            if (!settings.HeightFromSrtm && Tools.ApplyHeightMode)
                PopupMenu1->popup(height->mapToGlobal(position));
        });
    }
}

} // namespace zx
