#pragma once

// "Průběh procesu ..." (TForm61): the status line, bar and "Storno" of the
// long computations.  Shown without being modal; its users follow Begin,
// Step after each unit of work, End.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zx {

class TForm61 : public QDialog {
    Q_OBJECT
public:
    explicit TForm61(QWidget* parent = nullptr);

    // Bar at 0, the task's text, "Storno" shown (or hidden), the cancel flag
    // cleared, the window shown and painted at once.  Shown from inside
    // another window's modal loop it comes up as that window's child: over it,
    // and not blocked by its modality.
    void Begin(const QString& text, bool cancellable = true);
    // Bar at percent, pending events processed; false once "Storno" was
    // pressed or the program is being closed.
    bool Step(int percent);
    void End();

    // "Storno": the cancel flag, and DownloadAbort for a web request in progress.
    void SpeedButton2Click();

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* SpeedButton2;

private:
    // Parented to the modal window, or to its own parent without one.
    void ComeUpOver(QWidget* modalWindow);

    QWidget* home_;
};

} // namespace zx
