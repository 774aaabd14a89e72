#pragma once

#include <memory>

#include "model/design.h"

namespace vun::bench {

// A design with `buttons` buttons and `bargraphs` bargraphs, every button with a two-line text in
// both states, laid out in rows over a page of `res_x` × `res_y` pixels.
std::unique_ptr<Design> makeDesign(int buttons, int bargraphs, int res_x = 1024, int res_y = 1024);

}  // namespace vun::bench
