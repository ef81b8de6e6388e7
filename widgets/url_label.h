#pragma once

#include "widgets/tcolor.h"

#include <QFont>
#include <QLabel>

#include <functional>

namespace zx {

// Label whose click opens its URL (a web page or a "mailto:" address) through
// the platform's URL opener, shown in HiFont while the pointer is over it.  A
// failure to open is not reported: a dead link simply shows nothing.
class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* parent = nullptr);

    QString URL;
    QFont HiFont;
    TColor HiFontColor = clNavy;

    std::function<void()> OnClick;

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
