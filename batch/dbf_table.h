#pragma once

// The one access to dBase tables: attribute tables of shapefiles, dBase input
// files of the user format and their previews.  Reading goes through shapelib
// after the header has been checked against the file, so a damaged table is
// refused instead of being read beyond its end.
//
// Texts come back in Windows-1250.  A ".cpg" beside the table that names a
// page (UTF-8, 1250, 852, ISO 8859-2: batch/dbf_code_page.h) is followed
// whatever the translation switch says: the tool that wrote the table wrote
// it too.  Otherwise, with translation on, a table whose language driver
// byte (header byte 29) declares the Czech DOS page 852 has its texts
// translated; any other table, or translation off, gives the bytes as stored.

#include "batch/dbf_code_page.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zx {

// The language driver byte the point shapefile export writes: Czech DOS 852.
inline constexpr int kDbfDriverCzechDos = 31;

// Byte 29 of the file, -1 when it cannot be read.
int ReadDbfLanguageDriver(const std::filesystem::path& file);

enum class DbfOpenResult { Opened, CannotOpen, Damaged };

class DbfTable {
public:
    DbfTable();
    ~DbfTable();
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    // Opens at the first record; closes a table opened before.
    DbfOpenResult Open(const std::filesystem::path& file, bool translate);
    void Close();
    bool IsOpen() const;

    // Switches the translation of an open table (the next texts read follow it).
    void SetTranslation(bool translate);

    int FieldCount() const;
    int RecordCount() const;
    // Fields counted from 0.
    std::string FieldName(int field) const;

    // Record navigation as a data grid moves: Next past the last record sets
    // Eof; MoveBy stops at the first and the last record.
    void First();
    void Next();
    void MoveBy(int records);
    bool Eof() const;

    // Value of the field in the current record as text, blanks around it
    // removed; empty at Eof or for a field that does not exist.
    std::string Value(int field) const;
    // Value of the field in any record, the current record staying as it is.
    std::string ValueAt(int record, int field) const;

private:
    std::string Text(std::string_view stored) const;

    struct Handle;
    std::unique_ptr<Handle> handle_;
    bool translate_ = false;
    bool declaresDos852_ = false;
    DbfCodePage declaredPage_ = DbfCodePage::Unknown;
    int record_ = 0;
};

} // namespace zx
