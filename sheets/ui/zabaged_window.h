#pragma once

// "Segment dat ZABAGED" (TForm14): the names of the data segments of the last
// point, read afresh on every activation.

#include <QDialog>

#include <array>

class QPushButton;

namespace zx {

class TrsGraphicEdit;

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    void FormActivate();
    void Button1Click();

    std::array<TrsGraphicEdit*, 4> SegmentEdits{};  // ZM10, ZM25, ZM50, ZM200
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zx
