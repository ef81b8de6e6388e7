/*
 * Keeps the named cells of a printed page and the operations on them. TPrnCells owns each TCell
 * through a unique_ptr in creation order, so the raw pointers held in the selection and handed to
 * callers stay valid until that cell is deleted or Clear runs. Attribute setters work on the
 * selection, or on the defaults copied into new cells when nothing is selected. SplitCell replaces
 * one cell by a grid of new ones, SetMeasurement rewrites every position in a new unit, and
 * PrintPlan turns the layout into printer pixels for drawing.
 */
#include "widgets/prn_cells.h"

#include "core/rounding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

namespace zx {

namespace {

// Letter case is compared one byte at a time; the cast to unsigned char keeps bytes above 127,
// such as Windows-1250 letters, valid for std::tolower, which folds only what the current C locale
// knows.
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Empty items are kept: "a;;b" gives "a", "", "b", a trailing ';' adds an empty last item, and an
// empty string gives one empty item.
std::vector<std::string> SplitPatterns(const std::string& patterns)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = patterns.find(';', start);
        items.push_back(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

// Longer font names are cut to this many characters by SetFont.
constexpr std::size_t kMaxFontName = 31;

// The side's enumerator position gives the mask, so the 1, 2, 4, 8 of SetFrame hold only while
// CellSide lists left, top, right, bottom in that order.
int SideBit(CellSide side) { return 1 << static_cast<int>(side); }

} // namespace

// ---- TCell -------------------------------------------------------------

float TCell::Checked(float value) const
{
    // Pixel positions are cut toward zero, 10.7 to 10 and -2.5 to -2; the other units keep
    // fractions.
    return owner_->Measurement() == TMeasurement::mtPixels ? std::trunc(value) : value;
}

// The cell's name comes from its owner's list, so a cell no longer listed raises "Invalid cell"
// instead.
void TCell::Refuse(const char* property) const
{
    throw ECellError("Invalid property error - " + owner_->GetCellName(this) + "." + property);
}

// Compared after truncation against the opposite edge as stored; equal edges are allowed, giving
// zero width.
void TCell::SetLeft(float value)
{
    value = Checked(value);
    if (!checksSuspended_ && value > right_)
        Refuse("Left");
    left_ = value;
}

void TCell::SetTop(float value)
{
    value = Checked(value);
    if (!checksSuspended_ && value > bottom_)
        Refuse("Top");
    top_ = value;
}

void TCell::SetRight(float value)
{
    value = Checked(value);
    if (!checksSuspended_ && value < left_)
        Refuse("Right");
    right_ = value;
}

void TCell::SetBottom(float value)
{
    value = Checked(value);
    if (!checksSuspended_ && value < top_)
        Refuse("Bottom");
    bottom_ = value;
}

// Only a negative width is refused here; the new right edge then goes through SetRight, so in
// pixels it is the sum left + width that is truncated and checked.
void TCell::SetWidth(float value)
{
    if (!checksSuspended_ && value < 0)
        Refuse("Width");
    SetRight(left_ + value);
}

void TCell::SetHeight(float value)
{
    if (!checksSuspended_ && value < 0)
        Refuse("Height");
    SetBottom(top_ + value);
}

// ---- TPrnCells ---------------------------------------------------------

TPrnCells::TPrnCells() { RestoreDefaults(); }

TPrnCells::~TPrnCells() = default;

// Same values as the member initializers; Clear returns to them, but the measurement unit is not
// reset.
void TPrnCells::RestoreDefaults()
{
    defaultHorz_ = 2;
    defaultVert_ = 1;
    defaultFont_ = CellFont{};
    defaultFrames_ = CellFrames{};
}

void TPrnCells::Report(const std::exception& error)
{
    if (HandleException)
        HandleException(error);
    else
        std::cerr << error.what() << '\n';
}

// Only std::exception is caught; anything else thrown by the handler passes through.
void TPrnCells::FireEvent(const std::function<void()>& event)
{
    if (!event)
        return;
    try {
        event();
    } catch (const std::exception& error) {
        Report(error);
    }
}

std::vector<TPrnCells::Entry>::iterator TPrnCells::Find(const TCell* cell)
{
    return std::find_if(cells_.begin(), cells_.end(), [cell](const Entry& e) { return e.cell.get() == cell; });
}

std::vector<TPrnCells::Entry>::const_iterator TPrnCells::Find(const TCell* cell) const
{
    return std::find_if(cells_.begin(), cells_.end(), [cell](const Entry& e) { return e.cell.get() == cell; });
}

// Since CreateCell refuses names that differ only in case, at most one cell matches.
TCell* TPrnCells::FindCell(const std::string& name) const
{
    for (const Entry& e : cells_)
        if (SameNameIgnoringCase(e.name, name))
            return e.cell.get();
    return nullptr;
}

TCell* TPrnCells::CellAt(int index) const
{
    return index >= 0 && index < CellCount() ? cells_[static_cast<std::size_t>(index)].cell.get() : nullptr;
}

// The duplicate check comes first, so a refused name creates nothing. Left and top are set with
// the checks off because right and bottom are still 0: a left of 5 would otherwise count as past
// the right edge. Width and height are then checked and only a negative one refused. An exception
// of OnAddCell is reported and the cell is still returned.
TCell* TPrnCells::CreateCell(const std::string& name, float left, float top, float width, float height)
{
    if (FindCell(name))
        throw ECellError("Cell \"" + name + "\" already exists");
    // push_back may move the entries, but each TCell lives in its own allocation, so earlier TCell
    // pointers are unaffected.
    cells_.push_back(Entry{name, std::unique_ptr<TCell>(new TCell(*this))});
    TCell* cell = cells_.back().cell.get();
    cell->HorzAlignment = defaultHorz_;
    cell->VertAlignment = defaultVert_;
    cell->Font = defaultFont_;
    cell->Frames = defaultFrames_;
    cell->checksSuspended_ = true;
    cell->SetLeft(left);
    cell->SetTop(top);
    cell->checksSuspended_ = false;
    cell->SetWidth(width);
    cell->SetHeight(height);
    if (OnAddCell) {
        try {
            OnAddCell(*cell);
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    return cell;
}

TCell* TPrnCells::AddCell(const std::string& name, float left, float top, float width, float height)
{
    TCell* cell = CreateCell(name, left, top, width, height);
    // The new cell becomes the only selected one.
    SelectCell(cell, true);
    return cell;
}

std::string TPrnCells::GetCellName(const TCell* cell) const
{
    const auto it = Find(cell);
    if (it == cells_.end())
        throw ECellError("Invalid cell");
    return it->name;
}

// Deleting the selection walks a copy, because each single delete removes its cell from
// selection_. A single cell is deselected before it is destroyed so the selection never points at
// a freed cell; a cell not in this list raises "Invalid cell".
void TPrnCells::DeleteCell(TCell* cell)
{
    if (!cell) {
        const std::vector<TCell*> selected = selection_;
        for (TCell* c : selected)
            DeleteCell(c);
        return;
    }
    const auto it = Find(cell);
    if (it == cells_.end())
        throw ECellError("Invalid cell");
    Deselect(cell);
    cells_.erase(it);
}

void TPrnCells::Clear()
{
    // The selection goes first, for the same reason as in DeleteCell.
    selection_.clear();
    cells_.clear();
    RestoreDefaults();
}

void TPrnCells::SelectCell(TCell* cell, bool exclusive)
{
    if (exclusive)
        selection_.clear();
    // A cell already selected keeps its place; a null cell only clears the selection when
    // exclusive.
    if (cell && std::find(selection_.begin(), selection_.end(), cell) == selection_.end())
        selection_.push_back(cell);
}

// The selection follows the order of the patterns, and within one pattern the creation order; a
// cell matched by several patterns is selected once. Returns the first selected cell, or null when
// none matched.
TCell* TPrnCells::SelectCells(const std::string& patterns)
{
    selection_.clear();
    for (const std::string& pattern : SplitPatterns(patterns))
        for (const Entry& e : cells_)
            if (MatchCellName(e.name, pattern))
                SelectCell(e.cell.get(), false);
    return GetSelectedCell(0);
}

TCell* TPrnCells::GetSelectedCell(int index) const
{
    return index >= 0 && index < SelectedCount() ? selection_[static_cast<std::size_t>(index)] : nullptr;
}

void TPrnCells::Deselect(TCell* cell)
{
    if (!cell)
        selection_.clear();
    else
        std::erase(selection_, cell);
}

void TPrnCells::SetCellTexts(const std::vector<std::string>& texts)
{
    // Texts pair with the selection by position: selected cells beyond the list get an empty text
    // and extra texts are ignored.
    for (std::size_t i = 0; i < selection_.size(); ++i)
        selection_[i]->Text = i < texts.size() ? texts[i] : std::string();
}

void TPrnCells::SetHorzAlignment(std::uint8_t value)
{
    if (selection_.empty())
        defaultHorz_ = value;
    for (TCell* cell : selection_)
        cell->HorzAlignment = value;
}

void TPrnCells::SetVertAlignment(std::uint8_t value)
{
    if (selection_.empty())
        defaultVert_ = value;
    for (TCell* cell : selection_)
        cell->VertAlignment = value;
}

void TPrnCells::SetFont(const std::string& name, TColor color, float height, FontStyles style)
{
    auto apply = [&](CellFont& font) {
        font.Name = name.substr(0, kMaxFontName);
        font.Color = color;
        font.Height = height;
        font.Style = style;
    };
    if (selection_.empty())
        apply(defaultFont_);
    for (TCell* cell : selection_)
        apply(cell->Font);
}

// Without a selection, bit 16 sets all four default sides. With a selection and bit 16, the other
// bits are ignored: the selection's bounding box is found and each cell gets the frame on every
// side lying on that box, compared exactly. For two cells 0–5 and 5–10 wide with equal top and
// bottom, the first gets left, top and bottom, the second top, right and bottom, and the shared
// edge at 5 none.
void TPrnCells::SetFrame(int sides, TColor color, PenStyle style, int width)
{
    const CellFrame frame{color, width, style};
    if (selection_.empty()) {
        for (const CellSide side : kCellSides)
            if ((sides & 16) || (sides & SideBit(side)))
                defaultFrames_[side] = frame;
        return;
    }
    if (sides & 16) {
        float left = selection_[0]->Left(), top = selection_[0]->Top();
        float right = selection_[0]->Right(), bottom = selection_[0]->Bottom();
        for (const TCell* cell : selection_) {
            left = std::min(left, cell->Left());
            top = std::min(top, cell->Top());
            right = std::max(right, cell->Right());
            bottom = std::max(bottom, cell->Bottom());
        }
        for (TCell* cell : selection_) {
            if (cell->Left() == left)
                cell->Frames[CellSide::Left] = frame;
            if (cell->Top() == top)
                cell->Frames[CellSide::Top] = frame;
            if (cell->Right() == right)
                cell->Frames[CellSide::Right] = frame;
            if (cell->Bottom() == bottom)
                cell->Frames[CellSide::Bottom] = frame;
        }
        return;
    }
    for (TCell* cell : selection_)
        for (const CellSide side : kCellSides)
            if (sides & SideBit(side))
                cell->Frames[side] = frame;
}

// The grid is laid out from the parent's top-left corner, row by row. In percentage units the
// sizes are fractions of the parent's width or height; otherwise they are lengths. Each row stops
// at the cell that reaches the parent's right edge, and the grid stops at the row whose bottom
// equals the parent's bottom. For name "A", 2 rows and 3 columns give AR1C1 to AR2C3, and 1 row of
// 3 gives AC1, AC2, AC3.
void TPrnCells::SplitCell(const std::string& name, const ColumnWidths& columnList, const RowHeights& rowList)
{
    const SizeList& columnWidths = columnList.sizes;
    const SizeList& rowHeights = rowList.sizes;
    TCell* parent = GetSelectedCell(0);
    if (!parent)
        throw ECellError("Invalid cell");
    const int rows = CountSizeItems(rowHeights);
    const int columns = CountSizeItems(columnWidths);
    // An empty size list leaves the cells and the selection untouched.
    if (rows < 1 || columns < 1)
        return;
    const bool fractions = measurement_ == TMeasurement::mtPercentage;
    // Each new cell is selected as it is created, which is what the failure path below deletes.
    selection_.clear();
    try {
        float y = parent->Top();
        SizeListState rowState;
        for (int r = 1; r <= rows; ++r) {
            float h = 0;
            NextSizeItem(rowHeights, rowState, h);
            if (fractions)
                h *= parent->Height();
            float x = parent->Left();
            SizeListState columnState;
            TCell* last = nullptr;
            for (int c = 1; c <= columns; ++c) {
                float w = 0;
                NextSizeItem(columnWidths, columnState, w);
                if (fractions)
                    w *= parent->Width();
                std::string cellName = name;
                if (rows >= 2)
                    cellName += "R" + std::to_string(r);
                if (columns >= 2)
                    cellName += "C" + std::to_string(c);
                last = CreateCell(cellName, x, y, w, h);
                SelectCell(last, false);
                // Clipping to the parent runs with the checks off, so a cell cut to the parent's
                // edge is never refused.
                last->checksSuspended_ = true;
                if (last->Bottom() > parent->Bottom())
                    last->SetBottom(parent->Bottom());
                x = last->Right();
                const bool rowFull = last->Right() >= parent->Right();
                if (rowFull)
                    last->SetRight(parent->Right());
                last->checksSuspended_ = false;
                if (rowFull)
                    break;
            }
            y = last->Bottom();
            // Exact float comparison: a row ending short of the bottom by rounding lets another
            // row start.
            if (y == parent->Bottom())
                break;
        }
    } catch (...) {
        // On any failure, such as a generated name that already exists, every cell created so far
        // is deleted and the parent stays, though it is no longer selected.
        DeleteCell(nullptr);
        throw;
    }
    // Only after success is the parent deleted; the new cells stay selected.
    DeleteCell(parent);
}

void TPrnCells::SplitCellRows(const std::string& name, const SizeList& rowHeights)
{
    // One column of the full width: 1.0 as a fraction in percentage units, else the parent's
    // width. Without a selected cell the width is 0 and SplitCell raises "Invalid cell".
    const float fullWidth = measurement_ == TMeasurement::mtPercentage ? 1.0f : (GetSelectedCell(0) ? GetSelectedCell(0)->Width() : 0.0f);
    SplitCell(name, ColumnWidths{fullWidth}, RowHeights(rowHeights));
}

void TPrnCells::SplitCellColumns(const std::string& name, const SizeList& columnWidths)
{
    // The same for a single row of the full height.
    const float fullHeight = measurement_ == TMeasurement::mtPercentage ? 1.0f : (GetSelectedCell(0) ? GetSelectedCell(0)->Height() : 0.0f);
    SplitCell(name, ColumnWidths(columnWidths), RowHeights{fullHeight});
}

void TPrnCells::SetMeasurement(TMeasurement value, const PrinterMetrics& printer)
{
    if (value == measurement_)
        return;
    const TMeasurement old = measurement_;
    // One less than the page size in pixels is the extent ConvertMeasure gets, here and in
    // PrintPlan alike.
    const long double extentX = printer.PageWidth - 1;
    const long double extentY = printer.PageHeight - 1;
    measurement_ = value;
    for (Entry& e : cells_) {
        TCell& cell = *e.cell;
        // In percentage units the font height is a fraction of the cell's height: 0.25 in a cell 4
        // high is 1 before conversion. It is made absolute with the old height, converted, and
        // made a fraction again with the new height, or 0 for a cell of zero height.
        float height = cell.Font.Height;
        if (old == TMeasurement::mtPercentage)
            height *= cell.Height();
        height = ConvertMeasure(old, value, printer.DpiY, extentY, height);
        cell.checksSuspended_ = true;
        // Assigned directly: the pixel truncation of typed positions must not
        // move converted ones.
        cell.left_ = ConvertMeasure(old, value, printer.DpiX, extentX, cell.left_);
        cell.right_ = ConvertMeasure(old, value, printer.DpiX, extentX, cell.right_);
        cell.top_ = ConvertMeasure(old, value, printer.DpiY, extentY, cell.top_);
        cell.bottom_ = ConvertMeasure(old, value, printer.DpiY, extentY, cell.bottom_);
        cell.checksSuspended_ = false;
        if (value == TMeasurement::mtPercentage)
            height = cell.Height() != 0 ? height / cell.Height() : 0.0f;
        cell.Font.Height = height;
    }
}

std::vector<PrintedCell> TPrnCells::PrintPlan(const PrinterMetrics& printer) const
{
    const long double extentX = printer.PageWidth - 1;
    const long double extentY = printer.PageHeight - 1;
    // Horizontal values use DpiX and the page width, vertical ones DpiY and the page height;
    // results are rounded to whole pixels.
    auto px = [&](float v, bool vertical) {
        return static_cast<int>(RoundToInt(ConvertMeasure(measurement_, TMeasurement::mtPixels,
                                                          vertical ? printer.DpiY : printer.DpiX,
                                                          vertical ? extentY : extentX, v)));
    };
    std::vector<PrintedCell> plan;
    plan.reserve(cells_.size());
    for (const Entry& e : cells_) {
        const TCell& cell = *e.cell;
        PrintedCell printed;
        // Points into this object's cell, so the plan is only usable while the cells are neither
        // deleted nor cleared.
        printed.Cell = &cell;
        printed.Rect = {px(cell.Left(), false), px(cell.Top(), true), px(cell.Right(), false), px(cell.Bottom(), true)};
        float height = cell.Font.Height;
        if (measurement_ == TMeasurement::mtPercentage)
            height *= cell.Height();
        printed.FontHeightPixels = px(height, true);
        plan.push_back(printed);
    }
    return plan;
}

} // namespace zx
