#pragma once

#include "widgets/tcolor.h"

#include <QFrame>

class QLabel;
class QTimer;
class QToolButton;

namespace zx {

// Panel with a header strip and a "+"/"-" button that collapses it to its
// header; optionally it closes by itself when the pointer has left it.
class TCollapsePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 16;

    explicit TCollapsePanel(QWidget* parent = nullptr);

    QString HeaderCaption() const;
    void SetHeaderCaption(const QString& value);
    bool Collapsed() const { return collapsed_; }
    void SetCollapsed(bool value);
    bool AutoClose() const { return autoClose_; }
    void SetAutoClose(bool value);
    int AutoCloseTime() const;
    void SetAutoCloseTime(int milliseconds);
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    QToolButton* HeaderButton() const { return button_; }
    QTimer* CloseTimer() const { return timer_; }
    bool HeldOpen() const { return heldOpen_; }
    // The heights the last collapse or expansion passed through.
    const std::vector<int>& LastAnimation() const { return lastAnimation_; }

    void Collapse();
    void Expand();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ButtonClicked();
    void Animate();
    QColor HeaderColor(int reduction) const;

    int fullHeight_ = 0;
    QTimer* timer_ = nullptr;
    QWidget* header_ = nullptr;
    QLabel* headerLabel_ = nullptr;
    QToolButton* button_ = nullptr;
    bool collapsed_ = false;
    bool autoClose_ = false;
    bool heldOpen_ = false;
    TColor color_ = clBtnFace;
    std::vector<int> lastAnimation_;
};

} // namespace zx
