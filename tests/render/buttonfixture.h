// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/buttonpainter.h"
#include "render/renderfixture.h"

namespace vun::test {

// The template button at (50, 50), where a new button is placed, on a white page.
class ButtonPaint : public ::testing::Test {
protected:
    ButtonPaint() {
        slot = test::addButton(*design, 50, 50);
        button().text = {"", ""};
        canvas->rectangle(CanvasRect{0, 0, 328, 248}, Pen{PenStyle::Solid, 1, kWhite}, kWhite);
    }
    ButtonRecord& button() { return design->buttons[static_cast<std::size_t>(slot)]; }
    ColorRef at(int x, int y) const { return canvas->colorAt(x, y); }
    std::vector<ColorRef> row(int y, int from, int count) const {
        std::vector<ColorRef> colors;
        for (int x = from; x < from + count; ++x) colors.push_back(at(x, y));
        return colors;
    }
    void draw(bool selected = true) { DrawButton(*design, *canvas, slot, selected); }

    std::unique_ptr<Design> design = test::startupDesign();
    std::unique_ptr<ImageSurface> canvas = std::make_unique<ImageSurface>(328, 248);
    int slot = 0;
};

}  // namespace vun::test
