#pragma once

#include "widgets/tcolor.h"

#include <QFont>
#include <QLabel>

#include <functional>

namespace zx {

// Label whose click opens its URL (a web page or a "mailto:" address) with
// the desktop, shown in HiFont while the pointer is over it.
class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* parent = nullptr);

    QString URL;
    QFont HiFont;
    TColor HiFontColor = clNavy;

    std::function<void()> OnClick;
    // Opens a link; the desktop's handler unless a test replaces it.  A
    // failure is not reported, as a click on a dead link shows nothing.
    std::function<bool(const QString& url)> OpenUrl;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont spareFont_;
    QPalette sparePalette_;
    bool highlighted_ = false;
    bool pressed_ = false;
};

} // namespace zx
