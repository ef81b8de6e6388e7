#pragma once

// "Prostorové informace o vypočtených bodech" (TForm27): the number, hull,
// centroid and heights of the points the last batch run converted.

#include "core/computed_points.h"

#include <QDialog>

class QPushButton;

namespace zx {

class TrsGraphicEdit;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);

    // Analyses the points when outdated (clearing the flag) and shows the figures.
    void FillAnalysis(PointFileAnalysis& stats, bool& outdated, bool filePointsAvailable);

    TrsGraphicEdit* rsGraphicEdit1;                  // "Počet bodů"
    TrsGraphicEdit *rsGraphicEdit2, *rsGraphicEdit3;  // "Plocha", "Obvod"
    TrsGraphicEdit *rsGraphicEdit4, *rsGraphicEdit5;  // centroid Y-JTSK, X-JTSK
    TrsGraphicEdit *rsGraphicEdit6, *rsGraphicEdit7;  // centroid zem. šířka, zem. délka (WGS84)
    TrsGraphicEdit *rsGraphicEdit8, *rsGraphicEdit9, *rsGraphicEdit10;  // nejnižší, nejvyšší, průměrná
    QPushButton* Button1;                                                 // "Zavřít"
};

} // namespace zx
