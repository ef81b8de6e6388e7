#pragma once

// A printed page composed of named rectangular cells, each with its text,
// font, alignment and frame lines.  This is the arithmetic of the layout;
// prn_cells_draw.h puts it on the printer.

#include "widgets/prn_cells_units.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zx {

class ECellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the layout needs to know of the printer: resolution and printable page
// size in printer pixels.
struct PrinterMetrics {
    int DpiX = 600;
    int DpiY = 600;
    int PageWidth = 4961;
    int PageHeight = 7016;
};

// The two size lists of a grid split, named so that columns and rows cannot
// change places unnoticed.
struct ColumnWidths {
    SizeList sizes;
    explicit ColumnWidths(std::initializer_list<float> list) : sizes(list) {}
    explicit ColumnWidths(SizeList list) : sizes(std::move(list)) {}
};

struct RowHeights {
    SizeList sizes;
    explicit RowHeights(std::initializer_list<float> list) : sizes(list) {}
    explicit RowHeights(SizeList list) : sizes(std::move(list)) {}
};

class TPrnCells;

class TCell {
public:
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Right() const { return right_; }
    float Bottom() const { return bottom_; }
    float Width() const { return right_ - left_; }
    float Height() const { return bottom_ - top_; }

    // Each refuses a position that would turn the cell inside out with
    // ECellError "Invalid property error - <name>.<property>".
    void SetLeft(float value);
    void SetTop(float value);
    void SetRight(float value);
    void SetBottom(float value);
    void SetWidth(float value);
    void SetHeight(float value);

    std::string Text;
    std::uint8_t HorzAlignment = 2;  // 0 left, 1 right, 2 centred
    std::uint8_t VertAlignment = 1;  // 0 top, 1 centred, 2 bottom
    CellFont Font;
    CellFrames Frames;

private:
    friend class TPrnCells;
    explicit TCell(TPrnCells& owner) : owner_(&owner) {}
    float Checked(float value) const;
    [[noreturn]] void Refuse(const char* property) const;

    TPrnCells* owner_;
    float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool checksSuspended_ = false;
};

// One cell as it goes onto the printer.
struct PrintedCell {
    const TCell* Cell = nullptr;
    PixelRect Rect;
    int FontHeightPixels = 0;
};

class TPrnCells {
public:
    TPrnCells();
    ~TPrnCells();
    TPrnCells(const TPrnCells&) = delete;
    TPrnCells& operator=(const TPrnCells&) = delete;

    TMeasurement Measurement() const { return measurement_; }
    // Converts the existing cells to the new unit on the given printer.
    void SetMeasurement(TMeasurement value, const PrinterMetrics& printer);

    std::function<void(TCell&)> OnAddCell;
    std::function<void()> BeforePrint, DuringPrint, AfterPrint;
    // Where exceptions of the event handlers go; they never interrupt the
    // layout.  Unset, they are written to the standard error stream.
    std::function<void(const std::exception&)> HandleException;

    TCell* CreateCell(const std::string& name, float left, float top, float width, float height);
    TCell* AddCell(const std::string& name, float left, float top, float width, float height);
    std::string GetCellName(const TCell* cell) const;
    // Without a cell, deletes every selected cell.
    void DeleteCell(TCell* cell = nullptr);
    void Clear();
    TCell* FindCell(const std::string& name) const;  // ignores letter case
    int CellCount() const { return static_cast<int>(cells_.size()); }
    TCell* CellAt(int index) const;  // creation order

    void SelectCell(TCell* cell, bool exclusive);
    TCell* SelectCells(const std::string& patterns);
    TCell* GetSelectedCell(int index) const;
    int SelectedCount() const { return static_cast<int>(selection_.size()); }
    void Deselect(TCell* cell = nullptr);

    // Attributes act on the selected cells, or on the defaults of new cells
    // when nothing is selected.
    void SetCellTexts(const std::vector<std::string>& texts);
    void SetHorzAlignment(std::uint8_t value);
    void SetVertAlignment(std::uint8_t value);
    void SetFont(const std::string& name, TColor color, float height, FontStyles style);
    // Sides: 1 left, 2 top, 4 right, 8 bottom, 16 the outline of the selection.
    void SetFrame(int sides, TColor color, PenStyle style, int width);

    // Splits the first selected cell into a grid named name + "R" + row +
    // "C" + column (a part left out when there is one row or column).
    void SplitCell(const std::string& name, const ColumnWidths& columnWidths, const RowHeights& rowHeights);
    void SplitCellRows(const std::string& name, const SizeList& rowHeights);
    void SplitCellColumns(const std::string& name, const SizeList& columnWidths);

    // Defaults given to new cells.
    std::uint8_t DefaultHorzAlignment() const { return defaultHorz_; }
    std::uint8_t DefaultVertAlignment() const { return defaultVert_; }
    const CellFont& DefaultFont() const { return defaultFont_; }
    const CellFrames& DefaultFrames() const { return defaultFrames_; }

    // Every cell in creation order with its rectangle and font height in
    // printer pixels.
    std::vector<PrintedCell> PrintPlan(const PrinterMetrics& printer) const;

    // Fires an event, reporting its exception without passing it on.
    void FireEvent(const std::function<void()>& event);

private:
    friend class TCell;
    struct Entry {
        std::string name;
        std::unique_ptr<TCell> cell;
    };
    void RestoreDefaults();
    std::vector<Entry>::iterator Find(const TCell* cell);
    std::vector<Entry>::const_iterator Find(const TCell* cell) const;
    void Report(const std::exception& error);

    TMeasurement measurement_ = TMeasurement::mtCentimeters;
    std::vector<Entry> cells_;
    std::vector<TCell*> selection_;
    std::uint8_t defaultHorz_ = 2;
    std::uint8_t defaultVert_ = 1;
    CellFont defaultFont_;
    CellFrames defaultFrames_;
};

} // namespace zx
