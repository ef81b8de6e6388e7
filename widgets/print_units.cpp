/*
 * Converts lengths between the kit's units, looks up paper sizes, and works out how big the
 * preview sheet is drawn and where it sits in its scrolling area. ComputeSheetLayout sizes the
 * sheet once for the whole client area through SizeSheet, then, when the sheet overflows, takes
 * room for the scroll bars it needs and sizes it again. FitGraphicRect places a picture inside a
 * rectangle on its own. All results are integers, mostly rounded through MulDiv.
 */
#include "widgets/print_units.h"

#include "core/rounding.h"
#include "widgets/tcolor.h"

namespace zx {

namespace {

using U = TUnits;

// Indexed by the TPaperType value, so the rows must stay in the enum's order; each row holds the
// platform code, the portrait width and height, and the unit they are counted in. Codes 48 and 49
// have no row, so from pLetterExtra on the code is no longer the index plus one, and pCustom's row
// has zero size.
constexpr std::array<PaperEntry, kPaperTypeCount> kPapers{{
    {1, 8500, 11000, U::mmHiEnglish},   {2, 8500, 11000, U::mmHiEnglish},   {3, 11000, 17000, U::mmHiEnglish},
    {4, 17000, 11000, U::mmHiEnglish},  {5, 8500, 14000, U::mmHiEnglish},   {6, 5500, 8500, U::mmHiEnglish},
    {7, 7250, 10500, U::mmHiEnglish},   {8, 2970, 4200, U::mmLoMetric},     {9, 2100, 2970, U::mmLoMetric},
    {10, 2100, 2970, U::mmLoMetric},    {11, 1480, 2100, U::mmLoMetric},    {12, 2500, 3540, U::mmLoMetric},
    {13, 1820, 2570, U::mmLoMetric},    {14, 8500, 13000, U::mmHiEnglish},  {15, 2150, 2750, U::mmLoMetric},
    {16, 10000, 14000, U::mmHiEnglish}, {17, 11000, 17000, U::mmHiEnglish}, {18, 8500, 11000, U::mmHiEnglish},
    {19, 3875, 8875, U::mmHiEnglish},   {20, 4125, 9500, U::mmHiEnglish},   {21, 4500, 10375, U::mmHiEnglish},
    {22, 4750, 11000, U::mmHiEnglish},  {23, 5000, 11500, U::mmHiEnglish},  {24, 17000, 22000, U::mmHiEnglish},
    {25, 22000, 34000, U::mmHiEnglish}, {26, 34000, 44000, U::mmHiEnglish}, {27, 1100, 2200, U::mmLoMetric},
    {28, 1620, 2290, U::mmLoMetric},    {29, 3240, 4580, U::mmLoMetric},    {30, 2290, 3240, U::mmLoMetric},
    {31, 1140, 1620, U::mmLoMetric},    {32, 1140, 2290, U::mmLoMetric},    {33, 2500, 3530, U::mmLoMetric},
    {34, 1760, 2500, U::mmLoMetric},    {35, 1760, 1250, U::mmLoMetric},    {36, 1100, 2300, U::mmLoMetric},
    {37, 3875, 7500, U::mmHiEnglish},   {38, 3625, 6500, U::mmHiEnglish},   {39, 14875, 11000, U::mmHiEnglish},
    {40, 8500, 12000, U::mmHiEnglish},  {41, 8500, 13000, U::mmHiEnglish},  {42, 2500, 3530, U::mmLoMetric},
    {43, 1000, 1480, U::mmLoMetric},    {44, 9000, 11000, U::mmHiEnglish},  {45, 10000, 11000, U::mmHiEnglish},
    {46, 15000, 11000, U::mmHiEnglish}, {47, 2200, 2200, U::mmLoMetric},    {50, 9500, 12000, U::mmHiEnglish},
    {51, 9500, 15000, U::mmHiEnglish},  {52, 11690, 18000, U::mmHiEnglish}, {53, 9270, 12690, U::mmHiEnglish},
    {54, 8500, 11000, U::mmHiEnglish},  {55, 2100, 2970, U::mmLoMetric},    {56, 9500, 12000, U::mmHiEnglish},
    {57, 2270, 3560, U::mmLoMetric},    {58, 3050, 4870, U::mmLoMetric},    {59, 8500, 12690, U::mmHiEnglish},
    {60, 2100, 3300, U::mmLoMetric},    {61, 1480, 2100, U::mmLoMetric},    {62, 1820, 2570, U::mmLoMetric},
    {63, 3220, 4450, U::mmLoMetric},    {64, 1740, 2350, U::mmLoMetric},    {65, 2010, 2760, U::mmLoMetric},
    {66, 4200, 5940, U::mmLoMetric},    {67, 2970, 4200, U::mmLoMetric},    {68, 3220, 4450, U::mmLoMetric},
    {256, 0, 0, U::mmLoMetric},
}};

// Control size of the sheet for the available area (steps of the zoom state).
void SizeSheet(const SheetLayoutInput& in, int w, int h, SheetLayout& out)
{
    // Border on both sides plus the shadow is added to every page size; with the defaults 1 and 3
    // that is 5 pixels.
    const int frame = 2 * in.Border + in.Shadow;
    auto toWidth = [&] {
        out.Width = w;
        out.Height = MulDiv(w - frame, in.DeviceHeight, in.DeviceWidth) + frame;
    };
    auto toHeight = [&] {
        out.Height = h;
        out.Width = MulDiv(h - frame, in.DeviceWidth, in.DeviceHeight) + frame;
    };
    switch (in.State) {
    case TZoomState::zsZoomOther:
        // A fixed zoom scales printer pixels to screen pixels: a page 4961 pixels wide at 600 dpi,
        // shown at 100 on 96 dpi, is 4961·9600/60000 = 793.76, about 794, plus the frame. The
        // given zoom is kept and none is derived.
        out.Width = MulDiv(in.DeviceWidth, in.ScreenDpi * in.Zoom, in.PrinterDpiX * 100) + frame;
        out.Height = MulDiv(in.DeviceHeight, in.ScreenDpi * in.Zoom, in.PrinterDpiY * 100) + frame;
        out.Zoom = in.Zoom;
        return;
    case TZoomState::zsZoomToWidth:
        toWidth();
        break;
    case TZoomState::zsZoomToHeight:
        toHeight();
        break;
    case TZoomState::zsZoomToFit:
        // The area is relatively taller than the page when h/w exceeds the page's height/width, so
        // the width is the limit; with a zero width on either side the height is used.
        if (w > 0 && in.DeviceWidth > 0
            && static_cast<double>(h) / w > static_cast<double>(in.DeviceHeight) / in.DeviceWidth)
            toWidth();
        else
            toHeight();
        break;
    }
    // The zoom shown is read back from the height: a page of 7016 pixels at 600 dpi drawn 1122
    // pixels high on 96 dpi gives 600·1122·100/(96·7016) ≈ 99.95, rounded to 100. With a zero
    // screen dpi or page height the requested zoom is kept.
    const long double denominator = static_cast<long double>(in.ScreenDpi) * in.DeviceHeight;
    out.Zoom = denominator > 0
                   ? static_cast<int>(RoundToInt(static_cast<long double>(in.PrinterDpiY) * (out.Height - frame) * 100 / denominator))
                   : in.Zoom;
}

} // namespace

const PaperEntry& PaperTableEntry(TPaperType type) { return kPapers[static_cast<std::size_t>(type)]; }

// Returns 0 for a value outside the enum.
int UnitsPerInch(TUnits units, int dpi)
{
    switch (units) {
    case U::mmPixel: return dpi;
    case U::mmLoMetric: return 254;
    case U::mmHiMetric: return 2540;
    case U::mmLoEnglish: return 100;
    case U::mmHiEnglish: return 1000;
    case U::mmTWIPS: return 1440;
    }
    return 0;
}

// Other pairs go through inches: 2100 tenths of a millimetre in thousandths of an inch is
// 2100·1000/254 ≈ 8267.7; pixels use dpi on their side of the ratio.
int ConvertUnits(int value, int dpi, TUnits from, TUnits to)
{
    if (from == to)
        return value;
    if ((from == U::mmLoMetric && to == U::mmHiMetric) || (from == U::mmLoEnglish && to == U::mmHiEnglish))
        return value * 10;
    if ((from == U::mmHiMetric && to == U::mmLoMetric) || (from == U::mmHiEnglish && to == U::mmLoEnglish))
        return value / 10;
    return MulDiv(value, UnitsPerInch(to, dpi), UnitsPerInch(from, dpi));
}

// The margins come off both sides first. A sheet wider than the area needs the horizontal bar,
// which takes height and may then make the sheet too tall, needing the vertical bar as well; a
// sheet only too tall is handled the other way round. The sheet is then sized again for what is
// left.
SheetLayout ComputeSheetLayout(const SheetLayoutInput& in)
{
    SheetLayout out;
    int w = in.ClientWidth - 2 * in.MarginX;
    int h = in.ClientHeight - 2 * in.MarginY;
    SizeSheet(in, w, h, out);
    out.Wide = out.Width > w;
    out.Tall = out.Height > h;
    if (out.Wide) {
        h -= in.ScrollBarHeight;
        out.Tall = out.Height > h;
        if (out.Tall)
            w -= in.ScrollBarWidth;
        SizeSheet(in, w, h, out);
    } else if (out.Tall) {
        w -= in.ScrollBarWidth;
        out.Wide = out.Width > w;
        if (out.Wide)
            h -= in.ScrollBarHeight;
        SizeSheet(in, w, h, out);
    }
    // Along an axis without a scroll bar the sheet is centred in what is left; with one it starts
    // at the margin.
    out.Left = out.Wide ? in.MarginX : (w - out.Width) / 2 + in.MarginX;
    out.Top = out.Tall ? in.MarginY : (h - out.Height) / 2 + in.MarginY;
    out.ViewWidth = w + 2 * in.MarginX;
    out.ViewHeight = h + 2 * in.MarginY;
    return out;
}

// With onlyShrink a graphic that fits in both directions keeps its natural size. Otherwise it
// fills the rectangle, or with keepRatio is scaled to the limiting side: in a 200×100 rectangle a
// 400×100 graphic has H/h = 1 above W/w = 0.5, so it becomes 200×50; there a zero or negative
// natural size fills the rectangle.
UnitRect FitGraphicRect(const UnitRect& rect, int w, int h, bool keepRatio, bool onlyShrink, bool center)
{
    const int W = rect.Right - rect.Left;
    const int H = rect.Bottom - rect.Top;
    if (!onlyShrink || w > W || h > H) {
        if (!keepRatio || w <= 0 || h <= 0) {
            w = W;
            h = H;
        } else if (static_cast<double>(H) / h > static_cast<double>(W) / w) {
            // Widened to 64 bits so the product cannot overflow int before the division.
            h = static_cast<int>(static_cast<long long>(h) * W / w);
            w = W;
        } else {
            w = static_cast<int>(static_cast<long long>(w) * H / h);
            h = H;
        }
    }
    UnitRect used;
    used.Left = center ? rect.Left + (W - w) / 2 : rect.Left;
    used.Top = center ? rect.Top + (H - h) / 2 : rect.Top;
    used.Right = used.Left + w;
    used.Bottom = used.Top + h;
    return used;
}

} // namespace zx
