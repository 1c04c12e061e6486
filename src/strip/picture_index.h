#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gasort {

// The number of the picture kept for each text in a pair of colours.
class PictureIndex {
public:
    static constexpr int kNone = -1;

    // The picture of `text` in `colours` (font and brush), or kNone.
    int find(std::string_view text, std::uint64_t colours) const;
    // `text` in `colours` has no picture yet.
    void add(std::string_view text, std::uint64_t colours, int picture);
    void clear();
    std::size_t size() const { return shortCount_ + long_.size(); }

private:
    // A text of fewer than eight characters, packed with its length: the strip's texts have at
    // most three characters.
    struct ShortKey {
        std::uint64_t text;
        std::uint64_t colours;
        bool operator==(const ShortKey&) const = default;
    };
    struct Slot {
        ShortKey key;
        int picture;  // kNone: the slot is empty
    };
    struct LongKey {
        std::string text;
        std::uint64_t colours;
        bool operator==(const LongKey&) const = default;
    };
    struct LongKeyHash {
        std::size_t operator()(const LongKey& key) const;
    };

    static bool isShort(std::string_view text) { return text.size() < sizeof(std::uint64_t); }
    static std::uint64_t packed(std::string_view text);
    std::size_t slotOf(const ShortKey& key) const;
    void placeShort(const ShortKey& key, int picture);
    void growShort();

    // Open addressing on a power-of-two table at most half full: a redraw looks up 275 short
    // texts, and a general map's hashing and bucket division cost more than copying their
    // pictures.
    std::vector<Slot> slots_;
    int bits_ = 0;
    std::size_t shortCount_ = 0;
    std::unordered_map<LongKey, int, LongKeyHash> long_;
};

}  // namespace gasort
