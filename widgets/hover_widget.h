#pragma once

#include <QWidget>

#include <functional>

namespace zx {

// A component that tells its window when the pointer comes over it and when
// it goes away, each time, whatever its state.
class HoverWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace zx
