#pragma once

#include <QMainWindow>

namespace zx {

// The program's main window.  It grows with the single-point conversion;
// for now it only carries the caption.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace zx
