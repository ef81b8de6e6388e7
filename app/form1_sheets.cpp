// The map-sheet side of the main window: the designation pages of the
// map-position panel, the mapping-grid page, the sheet windows behind their
// buttons and the popup that names the series of a clicked sheet-list row.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "core/settings.h"
#include "maps/map_state.h"
#include "terrain/terrain_grid_3d.h"
#include "sheets/sheet_popups.h"
#include "sheets/ui/designation_pages.h"
#include "sheets/ui/kfme_input_page.h"
#include "sheets/ui/series_popup.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace zx {
namespace {

// Passes a press on a sheet list's rows to the main window; Qt delivers it to
// the list's viewport, in the viewport's coordinates.
class SheetListPressFilter : public QObject {
public:
    SheetListPressFilter(TForm1& form, QListWidget* list) : QObject(list), form_(form), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int y = list_->viewport()->mapTo(list_, mouse->position().toPoint()).y();
            form_.SheetListMouseDown(list_, mouse->button(), y);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
    QListWidget* list_;
};

QToolButton* PanelButton(const char16_t* caption, const char16_t* hint, int number)
{
    auto* button = new QToolButton;
    button->setText(Q(caption));
    button->setToolTip(Q(hint));
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    return button;
}

// The box layout that holds widget, searched from its parent's layout down.
QBoxLayout* LayoutHolding(QWidget* widget, QLayout* layout)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int k = 0; k < layout->count(); ++k)
        if (QBoxLayout* found = LayoutHolding(widget, layout->itemAt(k)->layout()))
            return found;
    return nullptr;
}

QBoxLayout* LayoutHolding(QWidget* widget) { return LayoutHolding(widget, widget->parentWidget()->layout()); }

} // namespace

void TForm1::BuildSheetControls()
{
    DesignationPanelControls c;
    c.PageControl981 = PageControl981;
    c.Pages = {TabSheet981, TabSheet982, TabSheet9823, TabSheet983, TabSheet984, TabSheet9812};
    c.Edit1 = Edit1;
    c.CheckBox3 = CheckBox3;
    c.RadioButton13 = RadioButton13;
    c.Label10 = LabelReadingZ;
    c.Label11 = LabelReadingJ;
    c.umValidEdit1 = umValidEdit1;
    c.umValidEdit2 = umValidEdit2;
    c.Label29 = Label29;
    c.FloatEdit6 = FloatEdit6;
    c.ReadingOrientation = &mainState.ReadingOrientation;
    DesignationPages = new TDesignationPages(c, this);
    DesignationPages->ShowSmoDesignationTable = [this] {
        if (Tools.ShowSmoDesignationTable)
            Tools.ShowSmoDesignationTable();
    };
    DesignationPages->ShowSheetDimensions = [this] {
        if (Tools.ShowSheetDimensions)
            Tools.ShowSheetDimensions();
    };
    // The panel buttons stand between the pages and the designation they compose.
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(1, DesignationPages->PanelButtons);
    for (auto [number, button] : {std::pair{4, DesignationPages->SpeedButton4}, std::pair{12, DesignationPages->SpeedButton12},
                                  std::pair{18, DesignationPages->SpeedButton18}, std::pair{19, DesignationPages->SpeedButton19}})
        speedButtons_[static_cast<std::size_t>(number)] = button;

    // The sheet corners below the sheet list, the quadrant extent beside the quadrant.
    QToolButton* corners = PanelButton(u"Rohy listů", u"Souřadnice rohů mapových listů", 10);
    QToolButton* extent = PanelButton(u"Vymezení", u"Souřadnicové vymezení kvadrantu", 11);
    speedButtons_[10] = corners;
    speedButtons_[11] = extent;
    if (QBoxLayout* below = LayoutHolding(RadioButton52))
        below->addWidget(corners);
    if (QBoxLayout* quadrant = LayoutHolding(Edit6))
        quadrant->addWidget(extent, 0, Qt::AlignLeft);
    connect(corners, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    connect(extent, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });

    Panel7 = new QFrame(centralWidget());
    Panel7->setFrameShape(QFrame::Box);
    Panel7->setAutoFillBackground(true);
    Label60 = new QLabel;
    (new QHBoxLayout(Panel7))->addWidget(Label60);
    Panel7->setVisible(false);
    seriesPopup_ = std::make_unique<TSheetSeriesPopup>(*Panel7, *Label60);
    for (QListWidget* list : {ListBox10, ListBox12, ListBox1, ListBox2})
        list->viewport()->installEventFilter(new SheetListPressFilter(*this, list));
}

void TForm1::SpeedButton10Click()
{
    if (Tools.ShowSheetCorners)
        Tools.ShowSheetCorners(mainState.SheetList);
}

void TForm1::SpeedButton11Click()
{
    if (Tools.ShowQuadrantExtent)
        Tools.ShowQuadrantExtent();
}

void TForm1::SheetListMouseDown(QListWidget* list, Qt::MouseButton button, int y)
{
    const QListWidgetItem* item = list->itemAt(QPoint(1, list->viewport()->mapFrom(list, QPoint(0, y)).y()));
    const int position = item ? list->row(item) + 1 : 0;
    std::string text;
    // The SMO and cadastral lists stand in panels; the popup is placed by the panel's top.
    QWidget* holder = list;
    if (list == ListBox10) {
        text = item ? MainSheetListPopupText(QStringToCp1250(item->text())) : std::string();
    } else if (list == ListBox12) {
        text = SmoListPopupText(position);
        holder = Panel11;
    } else {
        text = CadastralListPopupText(list == ListBox2, position);
        holder = Panel4;
    }
    const QPoint listOrigin = list->mapTo(centralWidget(), QPoint(0, 0));
    const int holderTop = holder->mapTo(centralWidget(), QPoint(0, 0)).y();
    if (Panel7->isHidden())
        Panel7->move(listOrigin.x() + 20, Panel7->y());
    seriesPopup_->ListMouseDown(button == Qt::LeftButton, list->count() == 0, text, y, holderTop);
    if (Panel7->isVisible()) {
        Panel7->adjustSize();
        Panel7->raise();
    }
}

void TForm1::ChooseSmoTown(const std::string& townName)
{
    QComboBox* towns = DesignationPages->ComboBox1;
    const int index = towns->findText(Shown(townName));
    if (index >= 0)
        towns->setCurrentIndex(index);
}

void TForm1::HeightLabelsChanged(const HeightModeLabels& labels)
{
    ShowHeightLabels(labels);
    // The map-position page shows its own caption for the new type; a
    // designation typed on the TL page is kept as a change of page keeps it.
    DesignationPages->PageControl981Changing();
    DesignationPages->PageControl981Change();
}

void TForm1::OptionsApplied(const OptionsApplyResult& result)
{
    if (result.FederalSmoNamesInChanged)
        DesignationPages->RefillSmoTowns();
    KfmePage->SetCombinedLabels(settings.KfmeCombinedLabels);
    mapState.View3DState.RequestZoom[kView3DMainWindowSource] = settings.Zoom3DNonMap;
    protocolOutdated_ = true;
    RefreshToolButtons();
}

} // namespace zx
