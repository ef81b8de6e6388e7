// Writes the old-results reference of the conversion (tests/core/hub_reference.h):
//   build-test/tests/write_hub_reference tests/core/data/hub_reference.bin <commit>
// It is run once, on the program as it stands, before its conversions change.

#include "tests/core/hub_reference.h"

#include <cstdio>
#include <fstream>

// Exit status 2 marks wrong usage, 1 a failed write and 0 success. The commit text is only copied
// into the header lines and is not read anywhere else.
int main(int argc, char** argv)
{
    using namespace zx::test::hub_reference;
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_hub_reference <file> <commit>\n");
        return 2;
    }
    Reference ref;
    std::vector<int> rowOfAccepted;
    std::size_t resultCount = 0;
    // The row's settings are applied once before its columns, so every point of a row runs under
    // that row's settings.
    for (int row = 0; row < kRows; ++row) {
        ApplyRowSettings(row);
        for (int column = 0; column < kColumns; ++column) {
            long double X = 0.0L, Y = 0.0L;
            const bool ok = RunPoint(PointAt(row, column), X, Y);
            // accepted gets one flag for every point, rejected ones included. hashes and quantised
            // get entries only for accepted points, and rowOfAccepted keeps each accepted point's
            // row so Encode can pair them.
            ref.accepted.push_back(ok);
            if (!ok)
                continue;
            rowOfAccepted.push_back(row);
            ref.hashes.push_back(Fnv1a(Texts()));
            std::vector<std::int64_t> q;
            for (const Result& r : Results(X, Y))
                q.push_back(std::llround(r.value * Scale(r.unit)));
            // This holds the list size of the last accepted point and is used only in the header
            // text. It stays 0 when no point is accepted.
            resultCount = q.size();
            ref.quantised.push_back(q);
        }
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << "# Old results of the conversion entries and hub, " << ref.accepted.size() << " points ("
         << ref.hashes.size() << " accepted), " << resultCount << " numbers and the texts' hash each.\n"
         << "# Layout and points: tests/core/hub_reference.h.\n"
         << "# Written by: build-test/tests/write_hub_reference tests/core/data/hub_reference.bin " << argv[2]
         << "\n# (the Debug test build of commit " << argv[2] << ").\n\n"
         << Compress(Encode(ref, rowOfAccepted));
    // The stream's state after every write decides the exit code, so a failed open or write
    // returns 1.
    return file ? 0 : 1;
}
