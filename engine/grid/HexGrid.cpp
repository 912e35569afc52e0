/*
 * Converts between cells and positions on a grid whose odd rows sit half a cell further along x. A
 * cell's y counts rows along the z axis, and its own z plays no part. World and local positions
 * differ only by the origin, so the world methods wrap the local ones.
 */
#include "engine/grid/HexGrid.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

bool IsUsableSize(float size) { return std::isfinite(size) && size > 0.0f; }

// Clamped to the int range so that far-away or broken positions cannot
// overflow the cell index.
int ClampToInt(double whole) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<int>::max());
    if (whole <= low) return std::numeric_limits<int>::min();
    if (whole >= high) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

// Nearest integer, halves up.
int NearestIndex(double value) { return ClampToInt(std::floor(value + 0.5)); }
int FloorIndex(double value) { return ClampToInt(std::floor(value)); }

}  // namespace

Vector3 HexGrid::CellToLocal(const Vector3Int& cell) const {
    const double shift = IsOddRow(cell.y) ? 0.5 : 0.0;
    const double x = (static_cast<double>(cell.x) + shift) * cellSize.x;
    const double z = static_cast<double>(cell.y) * cellSize.y;
    return Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}

Vector3 HexGrid::CellToWorld(const Vector3Int& cell) const { return origin + CellToLocal(cell); }

// Picks the nearest cell centre by trying the best column in each of two rows. With unit cells,
// (0.9, 0.8) lies at squared distance 0.65 from cell (1, 0) but 0.20 from cell (0, 1), whose
// centre is (0.5, 1), so (0, 1) wins.
Vector3Int HexGrid::LocalToCell(const Vector3& local) const {
    const bool columns = IsUsableSize(cellSize.x);
    const bool rows = IsUsableSize(cellSize.y);
    // An axis with an unusable size gets size 1 and position 0, which avoids dividing by zero; its
    // index is set to 0 at the end.
    const double sx = columns ? cellSize.x : 1.0;
    const double sy = rows ? cellSize.y : 1.0;
    const double px = columns ? static_cast<double>(local.x) : 0.0;
    const double pz = rows ? static_cast<double>(local.z) : 0.0;

    // The nearest centre lies in one of the two rows around the position:
    // any other row repeats the columns of one of them, further away.
    const double rowPosition = pz / sy;
    const int below = FloorIndex(rowPosition);

    // Stays the answer when neither row gives a finite distance, as with an infinite or NaN
    // position.
    Vector3Int best(NearestIndex(px / sx), NearestIndex(rowPosition), 0);
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int step = 0; step <= 1; ++step) {
        // Widened because below may already be the largest int, where adding 1 would overflow.
        const long long wide = static_cast<long long>(below) + step;
        if (wide > std::numeric_limits<int>::max()) continue;
        const int row = static_cast<int>(wide);
        const double shift = IsOddRow(row) ? 0.5 : 0.0;
        // The row's shift is taken off before rounding and put back when measuring to the centre.
        const int column = NearestIndex(px / sx - shift);
        const double dx = (static_cast<double>(column) + shift) * sx - px;
        const double dz = static_cast<double>(row) * sy - pz;
        const double distance = dx * dx + dz * dz;
        // The strict comparison gives a tie to the lower row.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Vector3Int(column, row, 0);
        }
    }
    if (!rows) best.y = 0;
    if (!columns) best.x = 0;
    return best;
}

Vector3Int HexGrid::WorldToCell(const Vector3& world) const { return LocalToCell(world - origin); }

}  // namespace engine
