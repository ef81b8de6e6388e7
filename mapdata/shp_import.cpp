/*
 * Turns the shapes of a read shapefile into registered points. Each usable vertex becomes a
 * JTSKUser through PointOf, with a name, description and height from AttributesOf. For line and
 * polygon files, the vertices of each part are chained by Previous and Next links kept beside the
 * points. Everything is gathered in local vectors first, and the store is emptied and refilled
 * only when at least one point was gathered.
 */
#include "mapdata/shp_import.h"

#include "core/number_text.h"
#include "mapdata/point_positions.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zx {

namespace {

struct Attributes {
    std::string name, description;
    long double height = 0.0L;
};

Attributes AttributesOf(int record, int runningNumber, const ShpAttributeChoice& choice, const DbfTable* table)
{
    Attributes a;
    a.name = std::to_string(runningNumber);
    if (!table || !choice.wanted)
        return a;
    // Columns are chosen 1-based, with 0 meaning none, while ValueAt takes the 0-based field,
    // hence the minus one.
    const auto& [name, description, height] = choice.columns;
    if (name > 0)
        a.name = table->ValueAt(record, name - 1);
    if (description > 0)
        a.description = table->ValueAt(record, description - 1);
    if (height > 0) {
        long double h = 0.0L;
        int code = 0;
        ParseNumberText(table->ValueAt(record, height - 1), h, code);
        // Outside the republic's range: no height.
        if (code == 0 && TableHeightInRepublic(h))
            a.height = h;
    }
    return a;
}

JTSKUser PointOf(const ShpVertex& v, const Attributes& a)
{
    JTSKUser u;
    // The file's x gives Y and its y gives X, each negated. A height of 0 makes PlaceFromJtsk use
    // the default height.
    PlaceFromJtsk(u, -static_cast<long double>(v.y), -static_cast<long double>(v.x), a.height);
    u.Name = a.name;
    u.Description = a.description;
    u.Height = a.height;
    return u;
}

bool SameVertex(const ShpVertex& a, const ShpVertex& b) { return a.x == b.x && a.y == b.y; }

} // namespace

bool UsableShpVertex(const ShpVertex& v)
{
    // A vertex (-700000, -1100000) gives Y 700000 and X 1100000, so it is usable.
    const long double Y = -static_cast<long double>(v.x);
    const long double X = -static_cast<long double>(v.y);
    return Y >= 400000.0L && Y <= 950000.0L && X >= 900000.0L && X <= 1300000.0L;
}

std::string ShpWithoutUsableVertexMessage(const ShpFile& file, std::string_view outcome)
{
    // Returns empty at the first usable vertex. Otherwise the reasons are tried in order: no
    // vertex, then every vertex within ±180 by ±90, then every vertex usable with its signs
    // flipped, then out of bounds.
    bool any = false, degrees = true, positive = true;
    for (const ShpShape& shape : file.shapes) {
        for (const ShpVertex& v : shape.points) {
            if (UsableShpVertex(v))
                return {};
            any = true;
            degrees = degrees && std::fabs(v.x) <= 180.0 && std::fabs(v.y) <= 90.0;
            positive = positive && UsableShpVertex({-v.x, -v.y});
        }
    }
    std::string why;
    if (!any)
        why = "Vstupní soubor SHP neobsahuje žádný bod";
    else if (degrees)
        why = "Souřadnice vstupního souboru SHP vypadají jako zeměpisná délka a šířka ve stupních, ne jako S-JTSK (Křovák)";
    else if (positive)
        why = "Souřadnice vstupního souboru SHP vypadají jako S-JTSK s kladnými znaménky; program čte S-JTSK se "
              "zápornými znaménky (Křovák East North)";
    else
        why = "Žádný bod vstupního souboru SHP neleží v mezích S-JTSK na území ČR (Y 400000 až 950000 m, X 900000 až "
              "1300000 m)";
    return why + "; " + std::string(outcome);
}

int ImportShpPoints(UserPointStore& store, const ShpFile& file, const ShpAttributeChoice& choice,
                    const DbfTable* table, int& recordsRead)
{
    // Gathered apart first: the user's points go only for points that replace them.
    std::vector<JTSKUser> points;
    std::vector<UserPointLink> links;
    const auto add = [&points, &links](const JTSKUser& u) {
        points.push_back(u);
        links.emplace_back();
        return static_cast<int>(points.size());
    };
    auto link = [&links](int k) -> UserPointLink& { return links[static_cast<std::size_t>(k - 1)]; };
    recordsRead = 0;
    const bool polygon = file.shapeType == kShpTypePolygon;
    for (std::size_t i = 0; i < file.shapes.size(); ++i) {
        const ShpShape& shape = file.shapes[i];
        const int record = static_cast<int>(i);
        // In point files each usable vertex counts in recordsRead even past capacity, while only
        // the first kUserPointCapacity become points.
        if (!file.HasLines()) {
            for (const ShpVertex& v : shape.points) {
                if (!UsableShpVertex(v))
                    continue;
                ++recordsRead;
                if (static_cast<int>(points.size()) < kUserPointCapacity)
                    add(PointOf(v, AttributesOf(record, recordsRead, choice, table)));
            }
            continue;
        }
        const int total = static_cast<int>(shape.points.size());
        bool decided = false, taken = false;
        std::optional<Attributes> attributes;
        for (int p = 0; p < shape.PartCount(); ++p) {
            std::span<const ShpVertex> part = shape.Part(p);
            // A closed ring repeats its first vertex at the end. That copy is dropped, and the
            // ring is closed by links below.
            if (polygon && part.size() > 1 && SameVertex(part.front(), part.back()))
                part = part.first(part.size() - 1);
            int first = 0, last = 0;
            for (const ShpVertex& v : part) {
                if (!UsableShpVertex(v))
                    continue;
                ++recordsRead;
                // Whether a shape fits is decided once, at its first usable vertex, from the count
                // of all its vertices, including unusable ones and closing copies. A shape that
                // does not fit still counts in recordsRead.
                if (!decided) {
                    decided = true;
                    taken = static_cast<int>(points.size()) + total <= kUserPointCapacity;
                }
                if (!attributes)
                    attributes = AttributesOf(record, recordsRead, choice, table);
                if (!taken)
                    continue;
                Attributes a = *attributes;
                // Without a name column, each vertex gets its own running number rather than the
                // number of the shape's first vertex.
                if (!(table && choice.wanted && choice.columns[0] > 0))
                    a.name = std::to_string(recordsRead);
                JTSKUser u = PointOf(v, a);
                u.ShapeNumber = record + 1;
                u.ShapePart = p + 1;
                const int n = add(u);
                // Links use 1-based point numbers. Skipped vertices leave no gap, so their
                // neighbours are linked directly.
                if (last != 0) {
                    link(n).Previous = last;
                    link(last).Next = n;
                } else {
                    first = n;
                }
                last = n;
            }
            // A ring's last point links back to its first, and a part with one usable vertex links
            // to itself.
            if (polygon && first != 0) {
                link(first).Previous = last;
                link(last).Next = first;
            }
        }
    }
    if (points.empty())
        return 0;
    // The store is replaced only here, with the links stored under the numbers 1.. in the order
    // the points are added.
    store.UserPointCount = 0;
    store.BasicLayerHasLines = file.HasLines();
    for (std::size_t i = 0; i < points.size(); ++i) {
        AddUserPoint(store, points[i]);
        store.UserPointLinks[i + 1] = links[i];
    }
    return store.UserPointCount;
}

} // namespace zx
