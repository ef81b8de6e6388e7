#pragma once

// Units, paper sizes and the sheet geometry of the print preview.  Plain
// arithmetic; print_preview.h is the control built on it.

#include <array>

namespace zx {

enum class TUnits { mmPixel, mmLoMetric, mmHiMetric, mmLoEnglish, mmHiEnglish, mmTWIPS };

enum class TZoomState { zsZoomOther, zsZoomToWidth, zsZoomToHeight, zsZoomToFit };

enum class TPrinterOrientation { poPortrait, poLandscape };

// The platform's paper sizes in its own order; pCustom means free width and height.
enum class TPaperType {
    pLetter, pLetterSmall, pTabloid, pLedger, pLegal, pStatement, pExecutive, pA3, pA4, pA4Small, pA5, pB4, pB5,
    pFolio, pQuatro, p10x14, p11x17, pNote, pEnv9, pEnv10, pEnv11, pEnv12, pEnv14, pCSheet, pDSheet, pESheet,
    pEnvDL, pEnvC5, pEnvC3, pEnvC4, pEnvC6, pEnvC65, pEnvB4, pEnvB5, pEnvB6, pEnvItaly, pEnvMonarch, pEnvPersonal,
    pFanfoldUSStd, pFanfoldGermanStd, pFanfoldGermanLegal, pB4ISO, pJapanesePostcard, p9x11, p10x11, p15x11,
    pEnvInvite, pLetterExtra, pLegalExtra, TabloidExtra, pA4Extra, pLetterTransverse, pA4Transverse,
    pLetterExtraTransverse, pAPlus, pBPlus, pLetterPlus, pA4Plus, pA5Transverse, pB5Transverse, pA3Extra,
    pA5Extra, pB5Extra, pA2, pA3Transverse, pA3ExtraTransverse, pCustom
};

constexpr int kPaperTypeCount = static_cast<int>(TPaperType::pCustom) + 1;

// One paper: the platform's paper code and the portrait size in its unit.
struct PaperEntry {
    int Code;
    int Width;
    int Height;
    TUnits Unit;
};

const PaperEntry& PaperTableEntry(TPaperType type);

// Units per inch of each unit; device pixels count dpi.
int UnitsPerInch(TUnits units, int dpi);

// Converts a length at a resolution of dpi pixels per inch, with the
// platform's rounding multiply-divide; the tenfold steps between the metric
// and between the English units are exact (down: truncated).
int ConvertUnits(int value, int dpi, TUnits from, TUnits to);

// The preview sheet's size and place in its scrolling control.
struct SheetLayoutInput {
    int ClientWidth = 0, ClientHeight = 0;    // area without scroll bars
    int MarginX = 0, MarginY = 0;             // scroll bar margins
    int ScrollBarWidth = 0;                   // of the vertical bar
    int ScrollBarHeight = 0;                  // of the horizontal bar
    int DeviceWidth = 0, DeviceHeight = 0;    // page in printer pixels
    int PrinterDpiX = 0, PrinterDpiY = 0;
    int ScreenDpi = 96;
    int Border = 1, Shadow = 3;
    TZoomState State = TZoomState::zsZoomToFit;
    int Zoom = 100;
};

struct SheetLayout {
    int Width = 0, Height = 0;  // control size, border and shadow included
    int Left = 0, Top = 0;      // unscrolled position
    int Zoom = 100;
    bool Wide = false, Tall = false;
    int ViewWidth = 0, ViewHeight = 0;  // area left beside the scroll bars shown
};

SheetLayout ComputeSheetLayout(const SheetLayoutInput& in);

// Rectangle of integer edges, right and bottom exclusive.
struct UnitRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

// Where a graphic of natural size (w, h) lands inside rect: stretched,
// kept in ratio, only shrunk, centred as asked.
UnitRect FitGraphicRect(const UnitRect& rect, int w, int h, bool keepRatio, bool onlyShrink, bool center);

} // namespace zx
