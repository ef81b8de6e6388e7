/*
 * Builds and drives the cadastral information dialog. The constructor lays out five tab pages:
 * three pages of labelled value boxes, an ownership page with two disabled buttons and a
 * protection page with two lists. ShowCadastralInfo hides every tab but the first for an
 * admin-only query, clears the form and runs QueryCadastralInfo. It then fills the form from the
 * global cadastralInfo. The owner buttons open the stored addresses only when
 * IsCadastralSiteAddress accepts them. changeEvent and closeEvent keep cadastralInfo.InfoKUOpen
 * true while the window is active and false after it closes.
 */
#include "online/ui/cadastral_info_window.h"

#include "online/cadastral_info.h"
#include "online/cadastral_requests.h"
#include "widgets/busy_cursor.h"
#include "platform/text_qt.h"
#include "platform/url_opener.h"
#include "widgets/closing_route.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tab_strip_fit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Shared by the constructor and FillCadastralInfoForm, which puts it back after an admin-only
// display has changed the title.
const QString kFullCaption = u"Informace o katastrálním území a parcele"_s;
const QString kTerritoryPage = u" Katastrální území "_s;

// A page of labelled value boxes, one row each.
template <std::size_t N>
void AddValueRows(TTabSheet98* page, const std::array<QString, N>& labels, std::array<TrsGraphicEdit*, N>& edits,
                  QGridLayout*& grid)
{
    // The grid is handed back through the reference, so the caller can add widgets below the rows.
    grid = new QGridLayout(page);
    for (std::size_t k = 0; k < N; ++k) {
        edits[k] = new TrsGraphicEdit;
        edits[k]->setMinimumSize(300, 22);
        grid->addWidget(new QLabel(labels[k]), static_cast<int>(k), 0);
        grid->addWidget(edits[k], static_cast<int>(k), 1);
    }
    // An empty stretching row after the last value row keeps the rows packed at the top of the
    // page.
    grid->setRowStretch(static_cast<int>(N), 1);
    grid->setColumnStretch(1, 1);
}

// Each pair points into the source structure; every text is converted from Windows-1250 when it is
// set.
void SetTexts(const std::initializer_list<std::pair<TrsGraphicEdit*, const std::string*>> values)
{
    for (const auto& [edit, text] : values)
        edit->SetText(Cp1250ToQString(*text));
}

} // namespace

TForm37::TForm37(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kFullCaption);
    PageControl98 = new TPageControl98(this);
    const QString captions[5] = {kTerritoryPage, u" Parcela "_s, u" Stavba "_s, u" Vlastnické poměry "_s,
                                 u" Ochrana "_s};
    // The captions follow the order of Pages: territory, parcel, building, ownership, protection.
    for (std::size_t k = 0; k < Pages.size(); ++k) {
        Pages[k] = new TTabSheet98;
        Pages[k]->SetCaption(captions[k]);
        Pages[k]->SetPageControl(PageControl98);
    }

    QGridLayout* grid = nullptr;
    // Afterwards grid holds the territory page's layout, which the check box below needs.
    AddValueRows(Pages[0],
                 std::array<QString, 6>{u"Název KÚ"_s, u"Kód KÚ"_s, u"Název obce"_s, u"Název okresu"_s,
                                        u"Název kraje"_s, u"Název ZSJ"_s},
                 TerritoryEdits, grid);
    CheckBox1 = new QCheckBox(u"doplnit údaje"_s);
    CheckBox1->hide();
    // Row 7 lies after the stretch row 6, so the hidden check box sits at the bottom of the
    // territory page.
    grid->addWidget(CheckBox1, 7, 1);
    AddValueRows(Pages[1],
                 std::array<QString, 6>{u"Parcelní číslo"_s, u"Výměra m²"_s, u"Druh číslování"_s, u"Druh pozemku"_s,
                                        u"Způsob využití"_s, u"Katastrální území"_s},
                 ParcelEdits, grid);
    AddValueRows(Pages[2],
                 std::array<QString, 7>{u"Číslo popisné"_s, u"Na parcele"_s, u"Katastrální území"_s, u"Typ stavby"_s,
                                        u"Způsob využití"_s, u"Část obce"_s, u"MČ/obvod"_s},
                 BuildingEdits, grid);

    auto* ownership = new QVBoxLayout(Pages[3]);
    // One group per owner kind. Its button stays disabled until FillCadastralInfoForm finds an
    // owner address.
    const auto ownerGroup = [ownership](const QString& title, QPushButton*& button) {
        auto* group = new QGroupBox(title);
        auto* inner = new QVBoxLayout(group);
        button = new QPushButton(u"NAHLÍŽENÍ DO KATASTRU NEMOVITOSTÍ"_s);
        button->setEnabled(false);
        inner->addWidget(button);
        ownership->addWidget(group);
    };
    ownerGroup(u"Parcela"_s, Button2);
    ownerGroup(u"Stavba"_s, Button3);
    ownership->addStretch(1);

    // The parcel list goes in the left column and the building list in the right, each under its
    // label.
    auto* protection = new QGridLayout(Pages[4]);
    ParcelProtectionList = new QListWidget;
    BuildingProtectionList = new QListWidget;
    protection->addWidget(new QLabel(u"Parcela"_s), 0, 0);
    protection->addWidget(ParcelProtectionList, 1, 0);
    protection->addWidget(new QLabel(u"Stavba"_s), 0, 1);
    protection->addWidget(BuildingProtectionList, 1, 1);

    Button1 = new QPushButton(u"Zavřít"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    PageControl98->setMinimumSize(480, 260);
    main->addWidget(PageControl98);
    main->addLayout(buttons);

    // Esc too hides "doplnit údaje" and clears the open flag.
    RouteClosingThrough(*this, *Button1, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Fitting the tab strip needs all five pages attached first.
    FitTabStrip(PageControl98);
    PageControl98->SetActivePage(Pages[0]);
}

bool TForm37::ShowCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X,
                                long double Y)
{
    // Pages 1 to 4 are set visible or hidden on every call, so a full query after an admin-only
    // one shows them again.
    for (std::size_t k = 1; k < Pages.size(); ++k)
        Pages[k]->SetTabVisible(!adminOnly);
    BusyCursor busy;
    ClearCadastralInfoForm();
    const CadastralOutcome outcome = QueryCadastralInfo(adminOnly, parcelGiven, parcelPage, X, Y);
    // With nothing to fill, the form stays cleared and the query's result is returned as it is.
    if (outcome.fill == CadastralFill::Nothing)
        return outcome.result;
    const bool unitsOnly = outcome.fill == CadastralFill::UnitsOnly;
    FillCadastralInfoForm(cadastralInfo.Info, cadastralInfo.Units, unitsOnly, adminOnly);
    // The fill returns before it touches the owner buttons when only the units came back, so they
    // are disabled here; otherwise they would keep the state of an earlier parcel.
    if (unitsOnly && !adminOnly) {
        Button2->setEnabled(false);
        Button3->setEnabled(false);
    }
    return outcome.result;
}

void TForm37::ClearCadastralInfoForm()
{
    // Both arrays hold 6 boxes. The building page has 7, so it is emptied by its own loop.
    for (auto* edits : {TerritoryEdits.data(), ParcelEdits.data()})
        for (std::size_t k = 0; k < 6; ++k)
            edits[k]->SetText({});
    for (TrsGraphicEdit* edit : BuildingEdits)
        edit->SetText({});
    ParcelProtectionList->clear();
    BuildingProtectionList->clear();
}

void TForm37::FillCadastralInfoForm(const KatNemInfo& info, const SpravClen& units, bool unitsOnly, bool adminOnly)
{
    // The administrative units are written in every case, admin-only or not.
    SetTexts({{TerritoryEdits[0], &units.CadastralTerritory},
              {TerritoryEdits[1], &units.CadastralTerritoryCode},
              {TerritoryEdits[2], &units.Municipality},
              {TerritoryEdits[3], &units.District},
              {TerritoryEdits[4], &units.Region},
              {TerritoryEdits[5], &units.BasicSettlementUnit}});
    PageControl98->SetActivePage(Pages[0]);
    // In admin-only mode the title and first tab are renamed and the whole page control is
    // disabled. The parcel and building fields stay empty.
    if (adminOnly) {
        setWindowTitle(u"Informace o správním členění"_s);
        Pages[0]->SetCaption(u" Správní členění "_s);
        PageControl98->setEnabled(false);
        return;
    }
    // The full title and caption are set again because the same window may have shown an
    // admin-only result before.
    setWindowTitle(kFullCaption);
    Pages[0]->SetCaption(kTerritoryPage);
    PageControl98->setEnabled(true);
    // With units only, the parcel, building and protection fields keep the empty texts left by the
    // clear.
    if (unitsOnly)
        return;
    // Of the buildings, only Buildings[0] feeds land use, protections and the owner address.
    SetTexts({{ParcelEdits[0], &info.ParcelNumber},
              {ParcelEdits[1], &info.Area},
              {ParcelEdits[2], &info.NumberingKind},
              {ParcelEdits[3], &info.LandType},
              {ParcelEdits[4], &info.LandUse},
              {ParcelEdits[5], &info.CadastralTerritory},
              {BuildingEdits[0], &info.Building},
              {BuildingEdits[1], &info.BuildingParcel},
              {BuildingEdits[2], &info.BuildingTerritory},
              {BuildingEdits[3], &info.BuildingType},
              {BuildingEdits[4], &info.Buildings[0].LandUse},
              {BuildingEdits[5], &info.MunicipalityPart},
              {BuildingEdits[6], &info.CityDistrict}});
    // Empty protection texts are skipped, so the lists hold only real entries.
    for (const std::string& protection : info.ParcelProtections)
        if (!protection.empty())
            ParcelProtectionList->addItem(Cp1250ToQString(protection));
    for (const std::string& protection : info.Buildings[0].Protections)
        if (!protection.empty())
            BuildingProtectionList->addItem(Cp1250ToQString(protection));
    // A button is enabled by a non-empty address alone; the site check waits for the click.
    Button2->setEnabled(!info.ParcelOwnersAddress.empty());
    Button3->setEnabled(!info.Buildings[0].OwnersAddress.empty());
}

// FormShow runs before the base handler, so the dialog always opens on its first page.
void TForm37::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TForm37::FormShow() { PageControl98->SetActivePage(Pages[0]); }

void TForm37::changeEvent(QEvent* event)
{
    // The flag is set only when the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        cadastralInfo.InfoKUOpen = true;
    QDialog::changeEvent(event);
}

void TForm37::closeEvent(QCloseEvent* event)
{
    // The close path clears the flag that changeEvent set.
    cadastralInfo.InfoKUOpen = false;
    QDialog::closeEvent(event);
}

void TForm37::Button1Click()
{
    // The check box is hidden and unticked before closing, so the next display starts without it.
    CheckBox1->hide();
    CheckBox1->setChecked(false);
    close();
}

// The owner pages open in the browser, and only when they lie on the cadastral site.
void TForm37::Button2Click()
{
    // The address comes from the global cadastralInfo that the last query filled, not from any
    // field of the form.
    const std::string& address = cadastralInfo.Info.ParcelOwnersAddress;
    if (IsCadastralSiteAddress(address))
        platform::OpenUrl(address);
}

void TForm37::Button3Click()
{
    // Only the first building's owner address is used.
    const std::string& address = cadastralInfo.Info.Buildings[0].OwnersAddress;
    if (IsCadastralSiteAddress(address))
        platform::OpenUrl(address);
}

} // namespace zx
