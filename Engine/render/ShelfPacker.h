#pragma once

#include <optional>
#include <vector>

namespace engine {

// Finds room for boxes on a square sheet, in rows from the bottom, and takes them back.
class ShelfPacker {
public:
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Box&) const = default;
    };

    explicit ShelfPacker(int side) : side(side) {}

    // Nothing if no room is left for a box of this size.
    std::optional<Box> take(int width, int height);
    // Gives back a box that take() gave.
    void give(const Box& box);
    bool isEmpty() const { return shelves.empty(); }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        // Sorted, and never touching.
        std::vector<Span> free;
        int boxes = 0;
    };

    int side;
    // From the bottom up.
    std::vector<Shelf> shelves;
};

}  // namespace engine
