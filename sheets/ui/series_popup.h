#pragma once

// The popup of the main window's sheet lists that names the map series of a
// clicked row for settings.SheetInfoMillis (Panel7 with Label60 and Timer1 of
// the main window).  The main window's list handlers pass the row's popup
// text (sheets/sheet_popups.h) and where the click was.

#include <QObject>

#include <memory>
#include <string>

class QLabel;
class QWidget;

namespace zx {

namespace platform {
class Timer;
}

class TSheetSeriesPopup : public QObject {
    Q_OBJECT
public:
    TSheetSeriesPopup(QWidget& panel, QLabel& label);
    ~TSheetSeriesPopup() override;

    // A click with the left button on a non-empty list: the text (empty: no
    // popup), the click's vertical position in the list and the list's top
    // (for the SMO and cadastral lists the top of their panel).
    void ListMouseDown(bool leftButton, bool listEmpty, const std::string& text, int y, int listTop);

    // Hides the popup and stops the timer (the main window's Timer1Timer).
    void Timer1Timer();

    std::string SeriesPopupText;

private:
    QWidget& panel_;
    QLabel& label_;
    std::unique_ptr<platform::Timer> timer_;
};

} // namespace zx
