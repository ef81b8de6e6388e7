#include "terrain/ui/progress_window.h"

#include "core/program_closing.h"
#include "core/settings.h"
#include "platform/event_pump.h"
#include "terrain/progress_state.h"
#include "widgets/closing_route.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm61::TForm61(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), home_(parent)
{
    setWindowTitle(u"Průběh procesu ..."_s);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel;
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    SpeedButton2 = new QPushButton(u"Storno"_s);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(SpeedButton2, 0, Qt::AlignRight);
    setMinimumWidth(380);
    // No system menu: the window goes when its computation ends.  Esc or a
    // window manager's close asks for the end as "Storno" does, and nothing
    // while the computation cannot be cancelled.
    RouteClosingThrough(*this, *SpeedButton2, [this] { SpeedButton2Click(); });
}

void TForm61::Begin(const QString& text, bool cancellable)
{
    ComeUpOver(QApplication::activeModalWidget());
    ProgressBar1->setValue(0);
    Label1->setText(text);
    SpeedButton2->setVisible(cancellable);
    SpeedButton2->setDown(false);
    progress.ProgressCancel = false;
    show();
    repaint();
}

bool TForm61::Step(int percent)
{
    ProgressBar1->setValue(percent);
    ProgressBar1->repaint();
    platform::ProcessPendingEvents();
    // Closing the program stops the computation as "Storno" does.
    if (programLife.ProgramClosing)
        progress.ProgressCancel = true;
    return !progress.ProgressCancel;
}

void TForm61::End()
{
    hide();
    // Back to its own parent, so that the modal window it served never owns it.
    ComeUpOver(nullptr);
}

void TForm61::ComeUpOver(QWidget* modalWindow)
{
    QWidget* owner = modalWindow && modalWindow != this ? modalWindow : home_;
    if (parentWidget() != owner)
        setParent(owner, windowFlags());
}

void TForm61::SpeedButton2Click()
{
    progress.ProgressCancel = true;
    // A web request waiting for its answer stops at once, not after its wait.
    flags.DownloadAbort = true;
}

} // namespace zx
