// Creation, activation and closing of the main window, and the events it
// watches on behalf of its controls.
#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "app/logic/result_texts.h"
#include "app/logic/startup.h"
#include "core/delete_path.h"
#include "core/program_closing.h"
#include "core/rounding.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "localparams/ident_points.h"
#include "maps/map_state.h"
#include "platform/qt/user_folders.h"
#include "platform/qt/wheel_hook.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace zx {

void TForm1::FormCreate(const std::string& programPath)
{
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = frameGeometry().size();
        environment.MainFormOffsetX = static_cast<int>(RoundToInt((area.width() - size.width()) / 2.0L));
        environment.MainFormOffsetY = static_cast<int>(RoundToInt((area.height() - size.height()) / 2.0L));
        move(area.left() + std::max(0, environment.MainFormOffsetX), area.top() + std::max(0, environment.MainFormOffsetY));
    }
    setWindowTitle(Shown(MainWindowCaption()));
    ProbeEnvironment(ProgramDirOf(programPath), {platform::UserHomeFolder(), platform::UserCacheFolder()});
    QLocale::setDefault(QLocale::c());  // "." as decimal separator everywhere
    QApplication::setApplicationName(QStringLiteral("ZEMETRAX"));

    ListBox9->clear();
    ListBox9->addItem(Shown(kSheetListHeader));
    PageControl981->SetActivePage(TabSheet981);
    PageControl982->SetActivePage(TabSheetJtsk);
    PageControl983->SetActivePage(PageControl983->Pages(0));
    PageControl984->SetActivePage(PageControl984->Pages(0));
    PageControl982Change();
    ResultPagesChange(PageControl983);
    ResultPagesChange(PageControl984);
    for (QComboBox* combo : {ComboBox20, ComboBox29, ComboBox30, ComboBox35})
        combo->setCurrentIndex(0);
    Edit1->setText(QStringLiteral("01"));
    Edit33->setText(QStringLiteral("4851/a1A"));
    SpeedButton(13)->setToolTip(Q(u"Zobrazit bod v mapě\nse stisknutou klávesou Shift na webovém mapovém portálu"));
    GetExcelVersion();
    RefreshToolButtons();
}

void TForm1::FormActivate()
{
    QLocale::setDefault(QLocale::c());
    // The wheel belongs to the main window again.
    platform::WheelHook::RemoveAny();
    // The mode chosen in the local-parameter settings takes effect on return to the main window.
    settings.LocalParamMode = settings.SavedLocalParamMode;
    // While the map view is open or hands over an identical-point selection,
    // the focus stays where the user left it.
    if (!mapState.MapViewOpen && !identList.IdentSelectionFromMap && Panel1->isVisible())
        umValidEdit1->setFocus();
}

void TForm1::FormClose()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Tools.ShowWaitWindow)
        Tools.ShowWaitWindow("Rušení dočasných souborů", 0x0000FFu);
    if (settings.DeleteTempMapOnExit && !environment.ProgramDir.empty())
        DeletePathSilently(TempMapFolder().string());
    QApplication::restoreOverrideCursor();
    if (Tools.HideWaitWindow)
        Tools.HideWaitWindow();
}

void TForm1::AppHint(const QString& hint)
{
    if (!settings.ShowMethodPicture)
        return;
    // The method buttons carry "short|n": the long part names the picture.
    const int bar = hint.indexOf(QLatin1Char('|'));
    bool number = false;
    const int n = bar >= 0 ? hint.mid(bar + 1).toInt(&number) : 0;
    if (!number && Panel5->isHidden())
        return;
    mainState.MethodPictureVisible = !mainState.MethodPictureVisible;
    for (std::size_t k = 0; k < MethodImages.size(); ++k)
        MethodImages[k]->setVisible(number && static_cast<int>(k) + 1 == n);
    Panel5->setVisible(mainState.MethodPictureVisible);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The user map asks about its changed points before anything is torn
    // down: its "Storno" keeps the whole program as it was.
    if (!closing_ && Tools.CloseUserMap && !Tools.CloseUserMap()) {
        event->ignore();
        return;
    }
    if (!closing_) {
        closing_ = true;
        qApp->removeEventFilter(this);
        // Every wait that takes events (a web request, a progress window, a
        // pause) hears this and ends; the clean-up follows the message loop.
        programLife.ProgramClosing = true;
    }
    event->accept();
    QApplication::quit();
}

int TForm1::RunMessageLoop()
{
    const int result = QApplication::exec();
    FormClose();
    return result;
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == umValidEdit1 || watched == umValidEdit2) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                (watched == umValidEdit1 ? static_cast<QWidget*>(umValidEdit2) : FloatEdit6)->setFocus(Qt::TabFocusReason);
                setAttribute(Qt::WA_KeyboardFocusChange);
                return true;
            }
        }
        if (!key->isAutoRepeat() && FormKeyDown(key->key(), key->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == SpeedButton(13))
            SpeedButton13MouseDown(mouse->modifiers(), mouse->button());
        else if (watched == SpeedButton(28))
            SpeedButton28MouseDown(mouse->modifiers(), mouse->button());
        break;
    }
    case QEvent::Enter:
        if (watched == RadioButton10 || watched == RadioButton11 || watched == RadioButton12)
            AppHint(static_cast<QWidget*>(watched)->toolTip());
        break;
    case QEvent::Leave:
        if (watched == RadioButton10 || watched == RadioButton11 || watched == RadioButton12)
            AppHint(QString());
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zx
