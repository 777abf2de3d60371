#pragma once

#include "Engine/core/Geometry.h"

// Cells of one size, row by row from the top left, with equal gaps between them and around them.
struct EvenGrid {
    engine::Size area;
    std::size_t columns;
    std::size_t rows;

    engine::Vec2 middleOf(std::size_t index, engine::Size cell) const {
        const auto along = [](float room, float length, std::size_t count, std::size_t place) {
            const float gap = (room - count * length) / (count + 1);
            return gap + length / 2 + place * (length + gap);
        };
        return {along(area.width, cell.width, columns, index % columns),
                area.height - along(area.height, cell.height, rows, index / columns)};
    }
};
