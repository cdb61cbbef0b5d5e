#pragma once

namespace pack {

/// What an award, a drop or a cost is made of.
enum AwardKind { Gold = 1, Diamonds = 2, Item = 3, Souls = 4, Pet = 5, Honour = 6, Pieces = 7, Badge = 8 };

/// The table that lists the things of one kind, and its column that an award's id names.
struct Catalogue {
    AwardKind kind;
    const char* table;
    const char* key;
};

constexpr Catalogue kCatalogues[] = {
    {Item, "data_item", "id"},      {Souls, "clip_tiem", "pet"}, {Pet, "data_pet", "id"},
    {Pieces, "item_piece", "item"}, {Badge, "data_badge", "id"},
};

} // namespace pack
