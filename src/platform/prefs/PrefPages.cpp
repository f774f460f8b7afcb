#include "platform/prefs/PrefPages.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_set>

#include "platform/prefs/PrefRow.h"

// The layout read here is SQLite's documented file format: a 100-byte header
// on page 1, b-tree pages of one size, table leaves (type 13) holding cells of
// (payload size, rowid, record), long payloads continued on overflow pages.
namespace platform {

namespace {
constexpr std::uint8_t kTableLeaf = 13;
// A damaged file can chain pages in a loop; no value of ours spans more.
constexpr int kMaxOverflowPages = 4096;

std::uint32_t Big(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A varint from `at`, moving `at` past it; nothing when it runs off the end.
std::optional<std::uint64_t> Varint(std::string_view b, std::size_t& at) {
    std::uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= b.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(b[at++]);
        if (i == 8) return (v << 8) | c;
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80)) return v;
    }
    return v;
}

class Pages {
public:
    Pages(std::string_view file, std::string_view wal) : file_(file) {
        size_ = 4096;  // SQLite's own default, for a file whose header is gone
        if (file.size() >= 100 && file.substr(0, 16) == std::string_view("SQLite format 3\0", 16)) {
            std::uint32_t size = Big(file, 16, 2);
            if (size == 1) size = 65536;
            if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0) size_ = size;
            const auto reserved = static_cast<unsigned char>(file[20]);
            if (reserved < size_ - 480) usable_ = size_ - reserved;
        }
        if (usable_ == 0) usable_ = size_;
        ReadWal(wal);
        ReadFreeList();
    }

    std::uint32_t Count() const {
        std::uint32_t n = static_cast<std::uint32_t>(file_.size() / size_);
        for (const auto& [number, page] : wal_) n = std::max(n, number);
        return n;
    }
    // Page `number` (from 1) as the last commit left it; empty when it is not there.
    std::string_view Page(std::uint32_t number) const {
        if (const auto it = wal_.find(number); it != wal_.end()) return it->second;
        const std::size_t at = static_cast<std::size_t>(number - 1) * size_;
        if (number == 0 || at + size_ > file_.size()) return {};
        return file_.substr(at, size_);
    }
    bool IsFree(std::uint32_t number) const { return free_.count(number) > 0; }
    std::uint32_t usable() const { return usable_; }

private:
    // Frames after the last commit frame, or of an older WAL generation
    // (another salt), were never part of the database.
    void ReadWal(std::string_view wal) {
        if (wal.size() < 32) return;
        const std::uint32_t magic = Big(wal, 0, 4);
        if ((magic & 0xfffffffe) != 0x377f0682 || Big(wal, 8, 4) != size_) return;
        const std::string_view salts = wal.substr(16, 8);
        std::map<std::uint32_t, std::string_view> pending;
        for (std::size_t at = 32; at + 24 + size_ <= wal.size(); at += 24 + size_) {
            if (wal.substr(at + 8, 8) != salts) break;
            const std::uint32_t number = Big(wal, at, 4);
            if (number != 0) pending[number] = wal.substr(at + 24, size_);
            if (Big(wal, at + 4, 4) != 0) {  // a commit: everything up to here holds
                for (const auto& [n, page] : pending) wal_[n] = page;
                pending.clear();
            }
        }
    }

    void ReadFreeList() {
        const std::string_view first = Page(1);
        if (first.size() < 100) return;
        std::uint32_t trunk = Big(first, 32, 4);
        for (int guard = 0; trunk != 0 && guard < 100000; ++guard) {
            const std::string_view page = Page(trunk);
            if (page.size() < 8 || !free_.insert(trunk).second) return;
            const std::uint32_t leaves = std::min<std::uint32_t>(Big(page, 4, 4), (usable_ - 8) / 4);
            for (std::uint32_t i = 0; i < leaves; ++i) free_.insert(Big(page, 8 + 4 * i, 4));
            trunk = Big(page, 0, 4);
        }
    }

    std::string_view file_;
    std::uint32_t size_ = 0;
    std::uint32_t usable_ = 0;
    std::map<std::uint32_t, std::string_view> wal_;
    std::set<std::uint32_t> free_;
};

// The payload of the cell at `at` of a table leaf: the bytes on the page and
// those on its overflow chain. Nothing when the cell or its chain is damaged.
std::optional<std::string> Payload(const Pages& pages, std::string_view page, std::size_t at) {
    const auto size = Varint(page, at);
    if (!size || !Varint(page, at)) return std::nullopt;  // the rowid: not needed
    const std::uint64_t u = pages.usable();
    const std::uint64_t x = u - 35;
    std::uint64_t local = *size;
    if (*size > x) {
        const std::uint64_t m = ((u - 12) * 32 / 255) - 23;
        const std::uint64_t k = m + ((*size - m) % (u - 4));
        local = k <= x ? k : m;
    }
    if (at + local > page.size() || at + local > u) return std::nullopt;
    std::string out(page.substr(at, local));
    if (local == *size) return out;
    if (at + local + 4 > page.size()) return std::nullopt;
    std::uint32_t next = Big(page, at + local, 4);
    for (int guard = 0; out.size() < *size; ++guard) {
        const std::string_view more = pages.Page(next);
        if (guard == kMaxOverflowPages || more.size() < u) return std::nullopt;
        const std::uint64_t take = std::min<std::uint64_t>(u - 4, *size - out.size());
        out.append(more.substr(4, take));
        next = Big(more, 0, 4);
    }
    return out;
}

// A record of exactly our three columns: key text, type text, value.
bool Decode(std::string_view record, PrefPages::Row& row) {
    std::size_t at = 0;
    const auto headerSize = Varint(record, at);
    if (!headerSize || *headerSize > record.size() || *headerSize < at) return false;
    std::uint64_t types[3];
    for (auto& type : types) {
        const auto t = Varint(record, at);
        if (!t || at > *headerSize) return false;
        type = *t;
    }
    if (at != *headerSize) return false;
    std::size_t body = at;
    PrefRow::Column columns[3];
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t t = types[i];
        PrefRow::Column& c = columns[i];
        static constexpr int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
        if (t == 0) {
            c.storage = SQLITE_NULL;
        } else if (t <= 6 || t == 7) {
            const int bytes = t == 7 ? 8 : kIntBytes[t];
            if (body + bytes > record.size()) return false;
            std::uint64_t v = 0;
            for (int b = 0; b < bytes; ++b) v = (v << 8) | static_cast<unsigned char>(record[body + b]);
            body += bytes;
            if (t == 7) {
                c.storage = SQLITE_FLOAT;
                c.real = std::bit_cast<double>(v);
            } else {
                const int shift = 64 - 8 * bytes;  // sign-extend from its width
                c.storage = SQLITE_INTEGER;
                c.integer = static_cast<std::int64_t>(v << shift) >> shift;
            }
        } else if (t == 8 || t == 9) {
            c.storage = SQLITE_INTEGER;
            c.integer = t == 9 ? 1 : 0;
        } else if (t >= 12) {
            const std::uint64_t length = (t - 12) / 2;
            if (length > record.size() - body) return false;
            c.storage = t % 2 ? SQLITE_TEXT : SQLITE_BLOB;
            c.text = record.substr(body, length);
            body += length;
        } else {
            return false;  // 10 and 11 are reserved
        }
    }
    if (columns[0].storage != SQLITE_TEXT || columns[1].storage != SQLITE_TEXT) return false;
    row.first = std::string(columns[0].text);
    return PrefRow::Typed(columns[1].text, columns[2], row.second);
}
}  // namespace

std::vector<PrefPages::Row> PrefPages::Read(std::string_view file, std::string_view wal) {
    const Pages pages(file, wal);
    std::vector<Row> rows;
    std::unordered_set<std::string> seen;
    const std::uint32_t count = pages.Count();
    for (std::uint32_t number = 1; number <= count; ++number) {
        const std::string_view page = pages.Page(number);
        const std::size_t header = number == 1 ? 100 : 0;  // page 1 starts with the file header
        if (page.size() < header + 8 || pages.IsFree(number) ||
            static_cast<unsigned char>(page[header]) != kTableLeaf)
            continue;
        const std::uint32_t cells = Big(page, header + 3, 2);
        for (std::uint32_t i = 0; i < cells && header + 8 + 2 * i + 2 <= page.size(); ++i) {
            const std::size_t at = Big(page, header + 8 + 2 * i, 2);
            if (at < header + 8 || at >= page.size()) continue;
            const auto payload = Payload(pages, page, at);
            Row row;
            if (payload && Decode(*payload, row) && seen.insert(row.first).second)
                rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<PrefPages::Row> PrefPages::Read(const std::filesystem::path& file) {
    const auto slurp = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    };
    std::filesystem::path wal = file;
    wal += "-wal";
    return Read(slurp(file), slurp(wal));
}

}  // namespace platform
