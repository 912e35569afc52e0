#pragma once
// A spatial hash of flock entries over the x-z plane: each entry is listed
// in the block of 2 x 2 cells that starts at its own cell, so a query reads
// only the four lists of its own block and meets every entry less than one
// cell away on both axes (and some up to two cells away).
//
// Queries hand their results to a visitor one at a time; a visitor that
// returns false stops the query. Nothing is allocated per query, and every
// query deduplicates with a fresh stamp (FlockQueryStamp), so queries of
// different grids or items never shadow each other.
//
// Moving an entry to another block (Update) appends it at the end of its
// new lists and leaves a stale slot behind in the old ones; each touched
// list is swept once at the end of the update, in order, so re-binning
// stays linear even when a whole flock crowds into one cell, and queries
// never meet a stale slot. A position off the grid (not finite, or
// beyond 32767 cells) is not binned: it is found by no query.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/creatures/flocks/FlockCellKey.h"
#include "game/creatures/flocks/FlockQueryStamp.h"
#include "game/creatures/flocks/IFlockGridEntry.h"

namespace canopy {

template <class T>
class FlockGrid {
    struct Cell;

public:
    struct Wrapper {
        T* entry = nullptr;
        // Where the entry was last binned.
        engine::Vector3 EntryPosition{0.0f};

    private:
        friend class FlockGrid;
        Cell* cells[4] = {};  // its block's lists; null while off the grid
        std::uint32_t key = 0;  // its block's first cell
        std::uint32_t generation = 0;
    };

    explicit FlockGrid(float cellSize) : GridCellSize(cellSize) {}
    FlockGrid(const FlockGrid&) = delete;
    FlockGrid& operator=(const FlockGrid&) = delete;

    const float GridCellSize;
    bool RequiresUpdate = true;
    bool DebugDrawGizmos = false;

    int IDCount() const { return idCount; }
    std::size_t Count() const { return wrappers.size(); }
    bool Contains(const T* entry) const { return index.contains(entry); }
    // The entries in the order they were added, by index.
    T* EntryAt(std::size_t i) const { return wrappers[i]->entry; }
    const Wrapper* WrapperOf(const T* entry) const {
        const auto found = index.find(entry);
        return found == index.end() ? nullptr : found->second;
    }

    std::optional<std::uint32_t> GetIndexHash(const engine::Vector3& position) const {
        return FlockCellKey::Of(position, GridCellSize);
    }
    engine::Vector3 GetPositionByHash(std::uint32_t key) const { return FlockCellKey::Corner(key, GridCellSize); }
    std::optional<FlockCellKey::Block> GetFourIndexHashes(const engine::Vector3& position) const {
        return FlockCellKey::BlockOf(position, GridCellSize);
    }

    void Add(T* entry) {
        if (!entry || index.contains(entry)) return;
        auto wrapper = std::make_unique<Wrapper>();
        wrapper->entry = entry;
        wrapper->EntryPosition = entry->Position();
        entry->SetUniqueID(idCount++);
        if (!Bin(*wrapper))
            engine::Log::Warning("A flock entry lies off the grid and is found by no query");
        index.emplace(entry, wrapper.get());
        wrappers.push_back(std::move(wrapper));
    }

    void Remove(T* entry) {
        const auto found = index.find(entry);
        if (found == index.end()) return;
        Wrapper* wrapper = found->second;
        Unbin(*wrapper);
        SweepDirty();  // no slot may point at it once it is gone
        index.erase(found);
        std::erase_if(wrappers, [wrapper](const std::unique_ptr<Wrapper>& w) { return w.get() == wrapper; });
    }

    // Re-bins every entry that moved to another block: it goes to the end of
    // its new lists. Within its block an entry keeps its place, so a frame
    // of small moves touches no list at all.
    void Update() {
        for (const std::unique_ptr<Wrapper>& wrapper : wrappers) {
            const engine::Vector3 position = wrapper->entry->Position();
            const engine::Vector3 offset = position - wrapper->EntryPosition;
            if (glm::dot(offset, offset) < 1e-10f) continue;
            const auto block = GetFourIndexHashes(position);
            wrapper->EntryPosition = position;
            if (block && wrapper->cells[0] && wrapper->key == (*block)[0]) continue;
            Unbin(*wrapper);
            Bin(*wrapper);
        }
        SweepDirty();
    }

    // Every entry listed in the position's block, each once.
    template <class Visit> void GetItemsInGrid(const engine::Vector3& position, Visit&& visit) {
        const auto block = GetFourIndexHashes(position);
        if (!block) return;
        const std::uint64_t stamp = FlockQueryStamp::Next();
        for (const std::uint32_t key : *block) {
            const auto cell = cells.find(key);
            if (cell == cells.end()) continue;
            for (const Slot& slot : cell->second.slots) {
                if (!FirstMeeting(slot.key, (*block)[0], key)) continue;
                slot.entry->ComputeHash = stamp;
                if (!Continue(visit, *slot.entry)) return;
            }
        }
    }

    // The entries of the block of the item's position, each once and never
    // the item itself; entries the filter rejects are skipped. The item may
    // belong to another grid (a bird asking the perches).
    template <class Visit, class Filter = std::nullptr_t>
    void GetItemsInGrid(const IFlockGridEntry& item, Visit&& visit, Filter&& filter = nullptr) {
        const auto block = GetFourIndexHashes(item.Position());
        if (!block) return;
        const std::uint64_t stamp = FlockQueryStamp::Next();
        for (const std::uint32_t key : *block) {
            const auto cell = cells.find(key);
            if (cell == cells.end()) continue;
            for (const Slot& slot : cell->second.slots) {
                if (!FirstMeeting(slot.key, (*block)[0], key)) continue;
                T& entry = *slot.entry;
                if (IsItem(entry, item) || !Accepts(filter, entry)) continue;
                if (entry.ComputeHash == stamp) continue;
                entry.ComputeHash = stamp;
                if (!Continue(visit, entry)) return;
            }
        }
    }

    // Entries within range of the point (3D), the penalty (world units) added
    // to the distance squared.
    template <class Visit, class Filter = std::nullptr_t, class Penalty = std::nullptr_t>
    void GetItemsInRange(const engine::Vector3& point, float range, Visit&& visit, Filter&& filter = nullptr,
                         Penalty&& penalty = nullptr) {
        GetItemsInGrid(point, [&](T& entry) {
            if (!Accepts(filter, entry)) return true;
            if (Score(point, entry, penalty) > range * range) return true;
            return Continue(visit, entry);
        });
    }

    // The nearest entry by distance squared plus penalty squared; the first wins ties.
    template <class Filter = std::nullptr_t, class Penalty = std::nullptr_t>
    T* GetClosestItem(const engine::Vector3& point, Filter&& filter = nullptr, Penalty&& penalty = nullptr) {
        Best best;
        GetItemsInGrid(point, [&](T& entry) {
            if (Accepts(filter, entry)) best.Offer(entry, Score(point, entry, penalty));
        });
        return best.entry;
    }
    template <class Filter = std::nullptr_t, class Penalty = std::nullptr_t>
    T* GetClosestItem(const IFlockGridEntry& item, Filter&& filter = nullptr, Penalty&& penalty = nullptr) {
        Best best;
        const engine::Vector3 point = item.Position();
        GetItemsInGrid(item, [&](T& entry) { best.Offer(entry, Score(point, entry, penalty)); }, filter);
        return best.entry;
    }

    // A candidate within range, drawn by penalty x a fresh uniform number:
    // without a penalty the first candidate; a candidate of penalty 0 wins
    // unless an earlier one scored 0 too.
    template <class Filter = std::nullptr_t, class Penalty = std::nullptr_t>
    T* GetRandomItem(const IFlockGridEntry& item, float range, engine::Random& random, Filter&& filter = nullptr,
                     Penalty&& penalty = nullptr) {
        Best best;
        const engine::Vector3 point = item.Position();
        GetItemsInGrid(item, [&](T& entry) {
            const engine::Vector3 offset = entry.Position() - point;
            if (glm::dot(offset, offset) > range * range || !Accepts(filter, entry)) return;
            float score = 0.0f;
            if constexpr (!std::is_same_v<std::decay_t<Penalty>, std::nullptr_t>) score = penalty(entry) * random.Value();
            best.Offer(entry, score);
        });
        return best.entry;
    }

    // How many slots the cells hold (four per entry on the grid).
    std::size_t SlotCount() const {
        std::size_t total = 0;
        for (const auto& [key, cell] : cells) total += cell.slots.size();
        return total;
    }

private:
    struct Slot {
        T* entry;
        Wrapper* wrapper;
        std::uint32_t key;  // the entry's own cell: first of its block
        std::uint32_t generation;
        bool Live() const { return wrapper->generation == generation; }
    };
    // An entry of block e sits in up to four of the query block's cells; it
    // is taken only in the first of them in block order (rows of z, then x),
    // the cell (max(qx, ex), max(qz, ez)), so duplicates cost one comparison
    // and no look at the entry. Every slot is live while a query runs: the
    // stale ones are swept before anyone can ask.
    static bool FirstMeeting(std::uint32_t entryKey, std::uint32_t queryKey, std::uint32_t cellKey) {
        constexpr std::uint32_t LOW = FlockCellKey::MASK_SIXTEEN;
        const std::uint32_t x = std::max(entryKey & LOW, queryKey & LOW);
        const std::uint32_t z = std::max(entryKey >> 16, queryKey >> 16);
        return cellKey == (x | (z << 16));
    }
    struct Cell {
        std::vector<Slot> slots;
        bool dirty = false;
        // Drops stale slots, keeping the order of the live ones.
        void Sweep() {
            std::erase_if(slots, [](const Slot& slot) { return !slot.Live(); });
            dirty = false;
        }
    };
    struct Best {
        T* entry = nullptr;
        float score = std::numeric_limits<float>::max();
        void Offer(T& candidate, float value) {
            if (!entry || value < score) {
                entry = &candidate;
                score = value;
            }
        }
    };

    template <class Visit> static bool Continue(Visit& visit, T& entry) {
        if constexpr (std::is_same_v<decltype(visit(entry)), void>) {
            visit(entry);
            return true;
        } else {
            return static_cast<bool>(visit(entry));
        }
    }
    template <class Filter> static bool Accepts(Filter& filter, const T& entry) {
        if constexpr (std::is_same_v<std::decay_t<Filter>, std::nullptr_t>) return true;
        else return static_cast<bool>(filter(entry));
    }
    template <class Penalty> static float Score(const engine::Vector3& point, const T& entry, Penalty& penalty) {
        const engine::Vector3 offset = entry.Position() - point;
        float score = glm::dot(offset, offset);
        if constexpr (!std::is_same_v<std::decay_t<Penalty>, std::nullptr_t>) {
            const float extra = penalty(entry);
            score += extra * extra;
        }
        return score;
    }
    static bool IsItem(const T& entry, const IFlockGridEntry& item) {
        return static_cast<const IFlockGridEntry*>(&entry) == &item;
    }

    // Appends the entry to the lists of its block; false when it lies off the grid.
    bool Bin(Wrapper& wrapper) {
        const auto block = GetFourIndexHashes(wrapper.EntryPosition);
        if (!block) return false;
        wrapper.key = (*block)[0];
        ++wrapper.generation;
        for (std::size_t i = 0; i < 4; ++i) {
            Cell& cell = CellAt((*block)[i]);
            cell.slots.push_back({wrapper.entry, &wrapper, wrapper.key, wrapper.generation});
            wrapper.cells[i] = &cell;
        }
        return true;
    }
    // Leaves stale slots in the old lists, swept at the end of the update.
    void Unbin(Wrapper& wrapper) {
        if (!wrapper.cells[0]) return;
        ++wrapper.generation;
        for (Cell*& cell : wrapper.cells) {
            MarkDirty(*cell);
            cell = nullptr;
        }
    }
    // Lists are made on first use and kept, with room for a crowd so that
    // boids coming and going rarely make them grow.
    Cell& CellAt(std::uint32_t key) {
        const auto [cell, made] = cells.try_emplace(key);
        if (made) cell->second.slots.reserve(CELL_ROOM);
        return cell->second;
    }
    void MarkDirty(Cell& cell) {
        if (cell.dirty) return;
        cell.dirty = true;
        dirty.push_back(&cell);
    }
    void SweepDirty() {
        for (Cell* cell : dirty) cell->Sweep();
        dirty.clear();
    }

    static constexpr std::size_t CELL_ROOM = 16;

    int idCount = 0;
    std::vector<std::unique_ptr<Wrapper>> wrappers;
    std::vector<Cell*> dirty;  // cells holding stale slots, kept for the next update
    std::unordered_map<const T*, Wrapper*> index;
    // unordered_map keeps its values in place as it grows, so wrappers may point at cells
    std::unordered_map<std::uint32_t, Cell> cells;
};

}  // namespace canopy
