#include "cli/commands.h"

namespace vun::cli {

int runGenerate(Invocation&) { return fail("generate: not available in this build"); }

}  // namespace vun::cli
