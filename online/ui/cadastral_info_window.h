#pragma once

// "Informace o katastrálním území a parcele" (TForm37): the administrative
// units, the parcel, the building, the owner pages and the protections at a
// point, filled by ShowCadastralInfo.

#include "core/admin_units.h"
#include "online/kat_nem_info.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace zx {

class TPageControl98;
class TTabSheet98;
class TrsGraphicEdit;

class TForm37 : public QDialog {
    Q_OBJECT
public:
    explicit TForm37(QWidget* parent = nullptr);

    // Queries everything (or the units only) about the point and fills the
    // window; true when the caller may show it.
    bool ShowCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X,
                           long double Y);
    void ClearCadastralInfoForm();
    void FillCadastralInfoForm(const KatNemInfo& info, const SpravClen& units, bool unitsOnly, bool adminOnly);

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QCheckBox* CheckBox1;
    TPageControl98* PageControl98;
    std::array<TTabSheet98*, 5> Pages{};  // territory, parcel, building, ownership, protection

    // " Katastrální území ": name, code, municipality, district, region, basic settlement unit.
    std::array<TrsGraphicEdit*, 6> TerritoryEdits{};
    // " Parcela ": number, area, numbering kind, land type, land use, territory.
    std::array<TrsGraphicEdit*, 6> ParcelEdits{};
    // " Stavba ": house number, parcel, territory, type, land use, part of municipality, city district.
    std::array<TrsGraphicEdit*, 7> BuildingEdits{};
    QListWidget* ParcelProtectionList;
    QListWidget* BuildingProtectionList;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace zx
