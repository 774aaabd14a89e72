// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/buttonorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace vun {
namespace {

class ButtonsByKeyTest : public testing::Test {
protected:
    void SetUp() override { initDesign(*m_design); }
    Design& design() { return *m_design; }

    void setKeys(const std::vector<int>& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) design().buttons[i + 1].key = keys[i];
        design().lastbutton = static_cast<int>(keys.size()) + 1;
    }

private:
    std::unique_ptr<Design> m_design = std::make_unique<Design>();
};

TEST_F(ButtonsByKeyTest, OrdersByKeyThenSlotAndLeavesOutKeysThatAreNotDrawn) {
    setKeys({7, 3, -1, 7, 256, 0, 255, 3, INT_MIN});
    EXPECT_EQ(buttonsByKey(design()), (std::vector<int>{6, 2, 8, 1, 4, 7}));
}

TEST_F(ButtonsByKeyTest, SeesOnlyTheSlotsInUse) {
    setKeys({5, 4});
    design().buttons[3].key = 1;  // the free slot
    EXPECT_EQ(buttonsByKey(design()), (std::vector<int>{2, 1}));
    design().lastbutton = kSlots + 40;
    for (int slot = 3; slot < kSlots; ++slot) design().buttons[static_cast<std::size_t>(slot)].key = 9;
    EXPECT_EQ(buttonsByKey(design()).size(), static_cast<std::size_t>(kSlots - 1));
}

}  // namespace
}  // namespace vun
