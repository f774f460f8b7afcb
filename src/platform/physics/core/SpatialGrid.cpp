#include "platform/physics/core/SpatialGrid.h"

#include <algorithm>

namespace platform {

namespace physics {
namespace {
constexpr std::uint32_t kFirstCapacity = 4;
}  // namespace

SpatialGrid::SpatialGrid(float cellSize, int maxCellsPerItem)
    : cellSize_(cellSize > 0 ? cellSize : 1.0f),
      inverseCell_(1.0f / cellSize_),
      maxCellsPerItem_(std::max(1, maxCellsPerItem)) {
    cells_.assign(64, Cell{kEmptyKey});
}

// The dense layout may be this many times the cells in use (and always this
// small): about what the table, at most half full, costs anyway.
constexpr long long kDenseRoomPerCell = 8;
constexpr long long kDenseAlways = 4096;

bool SpatialGrid::TryDense(const CellRange& r) {
    const long long columns = static_cast<long long>(r.x1) - r.x0 + 1;
    const long long rows = static_cast<long long>(r.z1) - r.z0 + 1;
    const long long limit =
        std::max(kDenseAlways, kDenseRoomPerCell * static_cast<long long>(cellCount_ + 1));
    if (columns * rows > limit) return false;
    // Room to grow on every side, when it fits, so that a map filling up does
    // not lay the cells out again at every new column.
    const long long padX = std::max(2LL, columns / 8), padZ = std::max(2LL, rows / 8);
    const bool padded = (columns + 2 * padX) * (rows + 2 * padZ) <= limit;
    const long long x0 = r.x0 - (padded ? padX : 0), z0 = r.z0 - (padded ? padZ : 0);
    const auto nx = static_cast<std::uint64_t>(columns + (padded ? 2 * padX : 0));
    const auto nz = static_cast<std::uint64_t>(rows + (padded ? 2 * padZ : 0));
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(nx * nz, Cell{kEmptyKey});
    dense_ = true;
    denseX0_ = x0;
    denseZ0_ = z0;
    denseColumns_ = nx;
    denseRows_ = nz;
    for (const Cell& cell : old)
        if (cell.key != kEmptyKey)
            cells_[static_cast<std::uint64_t>(KeyX(cell.key) - x0) * nz +
                   static_cast<std::uint64_t>(KeyZ(cell.key) - z0)] = cell;
    return true;
}

void SpatialGrid::MakeHashed(std::size_t slots) {
    std::vector<Cell> old = std::move(cells_);
    dense_ = false;
    cells_.assign(slots, Cell{kEmptyKey});
    const std::size_t mask = cells_.size() - 1;
    for (const Cell& cell : old) {
        if (cell.key == kEmptyKey) continue;
        std::size_t i = Home(cell.key);
        while (cells_[i].key != kEmptyKey) i = (i + 1) & mask;
        cells_[i] = cell;
    }
}

SpatialGrid::Cell& SpatialGrid::CellForInsert(int x, int z) {
    // Insert has taken (x, z) into occupied_ already.
    if (dense_ && !DenseCell(x, z) && !TryDense(occupied_)) {
        std::size_t slots = 64;
        while (slots < (cellCount_ + 1) * 2) slots *= 2;
        MakeHashed(slots);
    }
    if (dense_) {
        Cell& cell = *const_cast<Cell*>(DenseCell(x, z));
        if (cell.key == kEmptyKey) {
            cell.key = Key(x, z);
            ++cellCount_;
        }
        return cell;
    }
    if ((cellCount_ + 1) * 2 > cells_.size()) {
        GrowTable();
        if (dense_) return CellForInsert(x, z);
    }
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = cells_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        if (cells_[i].key == key) return cells_[i];
        if (cells_[i].key == kEmptyKey) {
            cells_[i].key = key;
            ++cellCount_;
            return cells_[i];
        }
    }
}

void SpatialGrid::GrowTable() {
    if (anyOccupied_ && TryDense(occupied_)) return;
    MakeHashed(cells_.size() * 2);
}

void SpatialGrid::Widen(Cell& cell) {
    if (unusedEntries_ > 1024 && unusedEntries_ * 2 > entries_.size()) Compact();
    const std::uint32_t capacity = cell.capacity ? cell.capacity * 2 : kFirstCapacity;
    const auto begin = static_cast<std::uint32_t>(entries_.size());
    entries_.resize(entries_.size() + capacity);
    std::copy_n(entries_.begin() + cell.begin, cell.size, entries_.begin() + begin);
    unusedEntries_ += cell.capacity;
    cell.begin = begin;
    cell.capacity = capacity;
}

void SpatialGrid::Compact() {
    // Cells keep their room, so the motion that widened them stays free.
    std::vector<Entry> packed;
    packed.reserve(entries_.size() - unusedEntries_);
    for (Cell& cell : cells_) {
        if (cell.key == kEmptyKey || cell.capacity == 0) continue;
        const auto begin = static_cast<std::uint32_t>(packed.size());
        packed.insert(packed.end(), entries_.begin() + cell.begin,
                      entries_.begin() + cell.begin + cell.capacity);
        cell.begin = begin;
    }
    entries_ = std::move(packed);
    unusedEntries_ = 0;
}

void SpatialGrid::AddToCells(std::uint32_t id, const CellRange& r, const Aabb& bounds) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            Cell& cell = CellForInsert(x, z);
            if (cell.size == cell.capacity) Widen(cell);
            entries_[cell.begin + cell.size++] = {bounds, id};
        }
}

void SpatialGrid::UpdateInCells(std::uint32_t id, const CellRange& r, const Aabb& bounds) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const Cell* cell = FindCell(x, z);
            if (!cell) continue;
            Entry* e = entries_.data() + cell->begin;
            for (Entry* end = e + cell->size; e != end; ++e)
                if (e->id == id) e->bounds = bounds;
        }
}

void SpatialGrid::RemoveFromCells(std::uint32_t id, const CellRange& r) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            Cell* cell = FindCell(x, z);
            if (!cell) continue;
            Entry* first = entries_.data() + cell->begin;
            Entry* last = first + cell->size;
            Entry* it = std::find_if(first, last, [id](const Entry& e) { return e.id == id; });
            if (it == last) continue;
            *it = *(last - 1);
            --cell->size;
        }
}

void SpatialGrid::Insert(std::uint32_t id, const Aabb& bounds) {
    if (id >= items_.size()) {
        items_.resize(id + 1);
        marks_.resize(id + 1, 0);
    }
    Item& item = items_[id];
    if (item.present) Remove(id);
    item.present = true;
    const CellRange r{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
    const long long count =
        (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.z1) - r.z0 + 1);
    if (count > maxCellsPerItem_) {
        item.big = true;
        item.bigSlot = static_cast<std::uint32_t>(big_.size());
        big_.push_back(id);
        bigBounds_.push_back(bounds);
        return;
    }
    item.big = false;
    item.cells = r;
    if (!anyOccupied_) {
        occupied_ = r;
        anyOccupied_ = true;
    } else {
        occupied_.x0 = std::min(occupied_.x0, r.x0);
        occupied_.z0 = std::min(occupied_.z0, r.z0);
        occupied_.x1 = std::max(occupied_.x1, r.x1);
        occupied_.z1 = std::max(occupied_.z1, r.z1);
    }
    AddToCells(id, r, bounds);
}

void SpatialGrid::Move(std::uint32_t id, const Aabb& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    Item& item = items_[id];
    const CellRange r{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
    const long long count =
        (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.z1) - r.z0 + 1);
    if (item.big && count > maxCellsPerItem_) {
        bigBounds_[item.bigSlot] = bounds;
        return;
    }
    if (!item.big && r.x0 == item.cells.x0 && r.z0 == item.cells.z0 && r.x1 == item.cells.x1 &&
        r.z1 == item.cells.z1) {
        UpdateInCells(id, r, bounds);  // same cells: only the copies of the bounds change
        return;
    }
    Remove(id);
    Insert(id, bounds);
}

void SpatialGrid::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    Item& item = items_[id];
    if (item.big) {
        const std::uint32_t last = big_.back();
        big_[item.bigSlot] = last;
        bigBounds_[item.bigSlot] = bigBounds_.back();
        items_[last].bigSlot = item.bigSlot;
        big_.pop_back();
        bigBounds_.pop_back();
    } else {
        RemoveFromCells(id, item.cells);
    }
    item = Item{};
}

void SpatialGrid::PrefetchCells(const Aabb& bounds) const {
    if (!anyOccupied_) return;
    const CellRange r = RangeOf(bounds);
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            __builtin_prefetch(dense_ ? DenseCell(x, z) : &cells_[Home(Key(x, z))]);
}

void SpatialGrid::PrefetchEntries(const Aabb& bounds) const {
    if (!anyOccupied_) return;
    const CellRange r = RangeOf(bounds);
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            if (const Cell* cell = FindCell(x, z); cell && cell->size) {
                const Entry* first = entries_.data() + cell->begin;
                __builtin_prefetch(first);
                __builtin_prefetch(first + cell->size - 1);
            }
}

std::uint32_t SpatialGrid::NextMark() const {
    if (++mark_ == 0) {
        // After four billion queries the marks wrap: start them afresh.
        std::fill(marks_.begin(), marks_.end(), 0);
        mark_ = 1;
    }
    return mark_;
}

}  // namespace physics

}  // namespace platform
