/*
 * Edits one user point's name, descriptions, height and validity next to its coordinate boxes, in
 * a mode kept in userPointStore.UserPointEditMode. Each Open method sets the mode and record_,
 * fills the fields from PendingUserPoint or from the stored record, and calls FormActivate, which
 * marks the dialog active and sets the buttons for that mode. Button1Click passes Values() to
 * RegisterUserPoint, StoreEditedPoint or StoreMovedPoint and updates the map through Map. done
 * runs on every close: it undoes an unfinished move and clears PointDialogActive. Records count
 * from 1 and index UserPoints directly.
 */
#include "mapdata/ui/point_dialog.h"

#include "core/angle_text.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_trim.h"
#include "mapdata/user_map_link.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "terrain/srtm_missing.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tool_hint.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zx {

namespace {

QString HeightText(long double h)
{
    if (h == 0.0L)
        return u"0"_s;
    return QString::number(static_cast<double>(h), 'g', 15);
}

} // namespace

TForm30::TForm30(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Definiční hodnoty bodu"_s);
    auto* layout = new QVBoxLayout(this);
    auto* coordinates = new QHBoxLayout;
    // The four rsGraphicEdit pointers are the boxes' own Y, X, latitude and longitude editors, so
    // FillCoordinates and Values work on the same widgets.
    boxes_ = NewPointCoordinateBoxes();
    rsGraphicEdit1 = boxes_.Y;
    rsGraphicEdit2 = boxes_.X;
    rsGraphicEdit3 = boxes_.Latitude;
    rsGraphicEdit4 = boxes_.Longitude;
    coordinates->addWidget(boxes_.Jtsk);
    coordinates->addWidget(boxes_.Wgs);
    layout->addLayout(coordinates);

    auto* grid = new QGridLayout;
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit3 = new QLineEdit;
    FloatEdit1 = new TFloatEdit;
    FloatEdit1->setFixedWidth(100);
    int row = 0;
    // The loop fills rows 0 to 3 and leaves row at 4, so the SRTM button at row - 1 sits beside
    // the height edit.
    for (auto [caption, edit] : {std::pair<QString, QWidget*>{u"název bodu"_s, Edit1}, {u"popis bodu"_s, Edit2},
                                 {u"doplňující popis bodu"_s, Edit3}, {u"nadmořská výška [Bpv]"_s, FloatEdit1}}) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    SpeedButton2 = new QToolButton;
    SpeedButton2->setText(u"SRTM"_s);
    SpeedButton2->setToolTip(u"doplnit nadmořskou výšku z dat SRTM"_s);
    grid->addWidget(SpeedButton2, row - 1, 2);
    layout->addLayout(grid);
    CheckBox1 = new QCheckBox(u"neplatný bod"_s);
    CheckBox3 = new QCheckBox(u"automatické nastavení výřezu na celou vrstvu"_s);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox3);
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"Na bod"_s);
    SpeedButton1->setToolTip(u"nastavit mapu na bod"_s);
    Button1 = new QPushButton(u"Registrovat"_s);
    Button2 = new QPushButton(u"Zavřít"_s);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
}

bool TForm30::event(QEvent* e)
{
    // Each window activation runs FormActivate, not only the Open methods, so activation also
    // resets CheckBox3, the buttons and the focus.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TForm30::FillCoordinates()
{
    ShowPointCoordinates(boxes_, userPointStore.PendingUserPoint);
}

void TForm30::FillTexts(const JTSKUser& u)
{
    Edit1->setText(Cp1250ToQString(u.Name));
    Edit2->setText(Cp1250ToQString(u.Description));
    Edit3->setText(Cp1250ToQString(u.ExtraDescription));
    FloatEdit1->setText(HeightText(u.Height));
    CheckBox1->setChecked(!u.Active);
}

void TForm30::OpenNewPoint()
{
    // record_ 0 means no stored point yet. Whatever FillTexts wrote from the empty record, the
    // height box is cleared afterwards.
    userPointStore.UserPointEditMode = 0;
    record_ = 0;
    FillCoordinates();
    FillTexts(JTSKUser{});
    FloatEdit1->clear();
    setWindowTitle(u"Nový bod - definiční hodnoty"_s);
    FormActivate();
    showNormal();
    raise();
}

void TForm30::OpenEditPoint(int record)
{
    // Records outside 1..UserPointCount are ignored and leave the dialog and mode unchanged.
    if (record < 1 || record > userPointStore.UserPointCount)
        return;
    userPointStore.UserPointEditMode = 1;
    record_ = record;
    const JTSKUser& u = userPointStore.UserPoints[static_cast<std::size_t>(record)];
    // Edit mode shows the stored coordinate texts instead of filling them from PendingUserPoint.
    rsGraphicEdit1->SetText(Cp1250ToQString(u.YText));
    rsGraphicEdit2->SetText(Cp1250ToQString(u.XText));
    rsGraphicEdit3->SetText(Cp1250ToQString(u.LatitudeText));
    rsGraphicEdit4->SetText(Cp1250ToQString(u.LongitudeText));
    FillTexts(u);
    setWindowTitle(u"Editace definičních hodnot"_s);
    FormActivate();
    showNormal();
    raise();
}

void TForm30::OpenMovePoint(int record)
{
    if (record < 1 || record > userPointStore.UserPointCount)
        return;
    userPointStore.UserPointEditMode = 2;
    record_ = record;
    FillCoordinates();
    FillTexts(userPointStore.UserPoints[static_cast<std::size_t>(record)]);
    setWindowTitle(u"Editace definičních hodnot - přesun bodu"_s);
    // The dialog is hidden first so that exec shows it again as a modal window; exec blocks until
    // done.
    hide();
    FormActivate();
    exec();
}

void TForm30::SetButtons()
{
    const int mode = userPointStore.UserPointEditMode;
    Button1->setText(mode == 0 ? u"Registrovat"_s : u"Uložit"_s);
    Button2->setText(mode == 2 ? u"Storno"_s : u"Zavřít"_s);
    CheckBox3->setVisible(mode == 0);
    // The SRTM button works only when SRTM data is present; otherwise its hint gives the reason,
    // and an empty reason clears the hint.
    SpeedButton2->setEnabled(environment.SrtmPresent);
    SetToolHintReason(*SpeedButton2,
                      environment.SrtmPresent ? std::string() : SrtmGridMissingReason(environment.ProgramDir));
}

void TForm30::FormActivate()
{
    // Only the first activation after a close sets the flag, resets registeredSinceActivation_ and
    // tells the map. Later activations only refresh the buttons and fields.
    if (!userPointStore.PointDialogActive) {
        userPointStore.PointDialogActive = true;
        registeredSinceActivation_ = false;
        if (Map)
            Map->PointButtonsChanged();
    }
    SetButtons();
    // CheckBox3 mirrors the shared FitViewAfterChange, so the choice carries over between
    // openings; CheckBox3Click writes it back.
    CheckBox3->setChecked(userPointStore.FitViewAfterChange);
    Edit1->setFocus();
    Edit1->deselect();
}

PointDialogValues TForm30::Values() const
{
    PointDialogValues v;
    v.YText = QStringToCp1250(rsGraphicEdit1->Text());
    v.XText = QStringToCp1250(rsGraphicEdit2->Text());
    v.LatitudeText = QStringToCp1250(rsGraphicEdit3->Text());
    v.LongitudeText = QStringToCp1250(rsGraphicEdit4->Text());
    v.Name = QStringToCp1250(Edit1->text());
    v.Description = QStringToCp1250(Edit2->text());
    v.ExtraDescription = QStringToCp1250(Edit3->text());
    v.HeightText = QStringToCp1250(FloatEdit1->text());
    v.Invalid = CheckBox1->isChecked();
    return v;
}

void TForm30::Button1Click()
{
    UserPointStore& store = userPointStore;
    switch (store.UserPointEditMode) {
    case 0: {
        // A false result means the point store is full; the error is shown and the dialog closes
        // without touching the map.
        if (!RegisterUserPoint(store, dataLayers, Values())) {
            platform::ShowErrorMessage("Překročen maximální možný počet uživatelských bodů");
            close();
            return;
        }
        registeredSinceActivation_ = true;
        // The new point is the last record, and list rows count from 0: with one point, record_ is
        // 1 and row 0 is selected.
        record_ = store.UserPointCount;
        if (!Map)
            return;
        // The first point starts a new data set, so the caption changes and the basic layer is
        // made visible.
        if (store.UserPointCount == 1) {
            Map->SetUserMapCaption("Prostorová definice uživatelských bodů - nový soubor dat");
            dataLayers.BasicLayerVisible = true;
        }
        Map->PointListChanged();
        Map->SelectListRow(store.UserPointCount - 1);
        Map->RefitUserMap();
        return;
    }
    case 1:
        StoreEditedPoint(store, record_, Values());
        if (Map) {
            // The selected row is read before the list is rebuilt, so the same row is selected
            // again afterwards.
            const int row = Map->SelectedListRow();
            Map->PointListChanged();
            Map->SelectListRow(row);
            Map->RefreshUserMap();
        }
        return;
    default:
        StoreMovedPoint(store, record_, Values());
        // The mode goes back to 1 before close, so done does not treat a saved move as a cancelled
        // one.
        store.UserPointEditMode = 1;
        if (Map) {
            const int row = Map->SelectedListRow();
            Map->PointListChanged();
            Map->SelectListRow(row);
            Map->RefitUserMap();
        }
        close();
        return;
    }
}

void TForm30::Button2Click() { close(); }

void TForm30::done(int result)
{
    UserPointStore& store = userPointStore;
    if (store.UserPointEditMode == 2) {
        // A cancelled move: the map only refreshed, so the dragged marker goes.
        const bool fit = store.FitViewAfterChange;
        store.FitViewAfterChange = false;
        if (Map)
            Map->RefitUserMap();
        store.FitViewAfterChange = fit;
        store.UserPointEditMode = 1;
    }
    store.PointDialogActive = false;
    if (Map)
        Map->PointButtonsChanged();
    QDialog::done(result);
}

void TForm30::SpeedButton1Click()
{
    UserPointStore& store = userPointStore;
    const int mode = store.UserPointEditMode;
    // record_ names a stored point only in edit mode or after a registration since this
    // activation; in other cases nothing is highlighted.
    if (mode == 1 || (mode == 0 && registeredSinceActivation_)) {
        store.HighlightedUserPoint = record_;
        store.SelectedPointUserMap = record_;
    }
    if (!Map)
        return;
    // In edit mode the map centres on the stored point; otherwise it uses the pending position of
    // a new or moved point.
    if (mode == 1 && record_ >= 1 && record_ <= store.UserPointCount) {
        const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(record_)];
        Map->ShowPointUserMap(u.Y, u.X);
    } else {
        Map->ShowPointUserMap(store.PendingUserPoint.Y, store.PendingUserPoint.X);
    }
    Map->BringUserMapForward();
}

void TForm30::SpeedButton2Click()
{
    const UserPointStore& store = userPointStore;
    // The pending position is the default; in edit mode the stored record's position replaces it.
    long double latitude = store.PendingUserPoint.Latitude, longitude = store.PendingUserPoint.Longitude;
    if (store.UserPointEditMode == 1 && record_ >= 1 && record_ <= store.UserPointCount) {
        latitude = store.UserPoints[static_cast<std::size_t>(record_)].Latitude;
        longitude = store.UserPoints[static_cast<std::size_t>(record_)].Longitude;
    }
    long double h = 0.0L;
    // h starts at 0 and GetSrtmHeight fills it in. It is shown with two decimals and no blanks,
    // e.g. 245.5 as "245.50".
    GetSrtmHeight(false, h, latitude, longitude);
    FloatEdit1->setText(Cp1250ToQString(TrimBlanks(FormatFixed(h, 7, 2))));
}

void TForm30::CheckBox3Click() { userPointStore.FitViewAfterChange = CheckBox3->isChecked(); }

} // namespace zx
