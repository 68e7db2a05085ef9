#pragma once
// A contact sheet of composed windows for a person to look at: rows of images on grey,
// each column as wide as its widest image and each row as tall as its tallest, written
// as a PNG file.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/image.h"
#include "skins/tools/png_writer.h"

using SheetRows = std::vector<std::vector<forms::Image>>;

inline forms::Image contact_sheet(const SheetRows& rows) {
    constexpr int gap = 10;
    std::vector<int> widths, heights;
    for (const auto& row : rows) {
        int height = 0;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (widths.size() <= column) widths.push_back(0);
            widths[column] = std::max(widths[column], row[column].width);
            height = std::max(height, row[column].height);
        }
        heights.push_back(height);
    }
    int width = gap, height = gap;
    for (const int w : widths) width += w + gap;
    for (const int h : heights) height += h + gap;
    forms::Image sheet(width, height, 0xFF808080);
    int y = gap;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = gap;
        for (std::size_t column = 0; column < rows[r].size(); ++column) {
            const forms::Image& part = rows[r][column];
            forms::block_copy(sheet, x, y, part.width, part.height, part, 0, 0);
            x += widths[column] + gap;
        }
        y += heights[r] + gap;
    }
    return sheet;
}

inline bool write_contact_sheet(const std::string& path, const SheetRows& rows) {
    return skins::write_png(path, contact_sheet(rows));
}
