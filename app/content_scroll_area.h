#pragma once

#include <QScrollArea>

namespace zx {

// A frameless scroll area that opens as large as its content, so that on a
// screen with room nothing scrolls, and scrolls only in a window made
// smaller than that.
class ContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ContentScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace zx
