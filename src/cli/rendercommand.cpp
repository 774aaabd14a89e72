#include "cli/commands.h"

namespace vun::cli {

int runRender(Invocation&) { return fail("render: not available in this build"); }

}  // namespace vun::cli
