/*
 * Maps a text in a pair of colours to a picture number. Texts shorter than eight bytes are packed
 * into a 64-bit word and kept in a linear-probing table that stays at most half full; longer texts
 * go to an unordered_map. Nothing is removed except by clear(), so an empty slot always ends a
 * probe.
 */
#include "strip/picture_index.h"

#include <functional>
#include <utility>

namespace gasort {

std::size_t PictureIndex::LongKeyHash::operator()(const LongKey& key) const {
    return std::hash<std::string>{}(key.text) ^ (key.colours * 0x9E3779B97F4A7C15ULL);
}

std::uint64_t PictureIndex::packed(std::string_view text) {
    // The length is the leading byte, so texts that differ only by leading zero bytes stay apart:
    // "ab" packs to 0x26162, and "\0ab" to 0x3006162.
    std::uint64_t packed = text.size();
    for (const char c : text) packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

std::size_t PictureIndex::slotOf(const ShortKey& key) const {
    const std::uint64_t mixed =
        (key.text ^ (key.colours * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    // The top bits_ bits of the product pick a slot in [0, 2^bits_). Callers reach this only with
    // a table that is not empty, so bits_ is at least 9.
    return static_cast<std::size_t>(mixed >> (64 - bits_));
}

int PictureIndex::find(std::string_view text, std::uint64_t colours) const {
    if (!isShort(text)) {
        const auto found = long_.find(LongKey{std::string(text), colours});
        return found == long_.end() ? kNone : found->second;
    }
    // No short text has been added since the last clear().
    if (slots_.empty()) return kNone;
    const ShortKey key{packed(text), colours};
    const std::size_t mask = slots_.size() - 1;
    // Ends because the table is at most half full, so an empty slot is always reached.
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
        const Slot& kept = slots_[slot];
        if (kept.picture == kNone || kept.key == key) return kept.picture;
    }
}

void PictureIndex::add(std::string_view text, std::uint64_t colours, int picture) {
    if (!isShort(text)) {
        // The caller adds only a key that find() missed; emplace would keep an existing entry.
        long_.emplace(LongKey{std::string(text), colours}, picture);
        return;
    }
    // Grows before the count would pass half: the first add makes 512 slots, and the 257th makes
    // 1024.
    if (2 * (shortCount_ + 1) > slots_.size()) growShort();
    placeShort({packed(text), colours}, picture);
    ++shortCount_;
}

void PictureIndex::placeShort(const ShortKey& key, int picture) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = slotOf(key);
    while (slots_[slot].picture != kNone) slot = (slot + 1) & mask;
    slots_[slot] = {key, picture};
}

void PictureIndex::growShort() {
    std::vector<Slot> kept = std::move(slots_);
    bits_ = kept.empty() ? 9 : bits_ + 1;
    // A picture of kNone marks a slot as empty.
    slots_.assign(std::size_t{1} << bits_, Slot{{}, kNone});
    for (const Slot& slot : kept) {
        if (slot.picture != kNone) placeShort(slot.key, slot.picture);
    }
}

void PictureIndex::clear() {
    slots_.clear();
    // With bits_ back at 0, the next short add grows the table to 512 slots again.
    bits_ = 0;
    shortCount_ = 0;
    long_.clear();
}

}  // namespace gasort
