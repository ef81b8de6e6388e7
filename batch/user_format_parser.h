#pragma once

// Applies a user input format to one text line or one dBase record: cuts the
// line into items, reads the items by their meaning codes, checks them and
// converts the point through the conversion entry of the format's kind.

#include "batch/dbf_table.h"
#include "batch/user_format.h"
#include "core/conversion_state.h"
#include "core/reclist.h"
#include "core/sheet_search.h"

#include <string>
#include <string_view>

namespace zx {

// The values of the current record.
struct UserRecordValues {
    std::string Name, Sheet, Zone, Code, Description, SecondDescription;
    long double Height = 0.0L;
    long double MapZ = 0.0L, MapJ = 0.0L;
    long double Latitude = 0.0L, Longitude = 0.0L;
    long double GeocentricX = 0.0L, GeocentricY = 0.0L, GeocentricZ = 0.0L;
    long double PlaneFirst = 0.0L, PlaneSecond = 0.0L;
};

class UserFormatParser {
public:
    UserFormatParser(const UserInputFormat& format, bool inputIsCsv);

    // True when the line yields at least as many items as the last item with a meaning.
    bool SplitUserLine(std::string_view line);
    // The fields of the table's current record, each at the code it is read for.
    bool ReadDbfRecordFields(const DbfTable& table);
    // True when the fields make an acceptable record.
    bool InterpretUserFields();

    const OneBasedArray<std::string, kUserFormatCodes>& Fields() const { return fields_; }
    const UserRecordValues& Values() const { return values_; }
    const UserInputFormat& Format() const { return format_; }

private:
    const std::string& FieldOfCode(int code) const;

    UserInputFormat format_;
    bool inputIsCsv_ = false;
    OneBasedArray<std::string, kUserFormatCodes> fields_{};
    OneBasedArray<std::int32_t, kUserFormatCodes> fieldOfCode_{};
    UserRecordValues values_;
};

// Angles as the format writes them (angleFormat 1 "dd mm ss.sss", 2 "dd
// mm.mmm", 3 "dd.dddddddd"); true when the point lies in 48.5..51.2° N and
// 12..19° E.
bool ParseLatLonPair(std::string latitudeText, std::string longitudeText, bool prefix, int angleFormat,
                     long double& latitude, long double& longitude);
bool ParseCombinedLatLon(std::string_view text, bool prefix, int angleFormat, long double& latitude,
                         long double& longitude);
// The echo of a geographic input: the two values and their texts.
void FormatUserLatLonText(long double latitude, long double longitude, InputMem& echo);

struct UserRecordResult {
    std::string Name, Description, SecondDescription;
    int Code = 0;  // result of the map-sheet and geographic entries
    long double Y = 0.0L, X = 0.0L;
};

// One line (text mode) or the table's current record (table given): true
// when the point was read and converted.  A refused record still gives the
// name it carried.  gpxOutput keeps the second description apart; search
// says whether the conversion looks for the sheets.
bool ReadUserFormatRecord(UserFormatParser& parser, std::string_view line, const DbfTable* table, bool gpxOutput,
                          SheetListArray& sheets, UserRecordResult& result, SheetSearch search = SheetSearch::On);

} // namespace zx
