#pragma once
// Runs one of the project's programs from the build's bin/ folder and captures its exit
// status, standard output and standard error.

#include <string>

namespace mq::test {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// `arguments` is passed to the shell as written; quote what needs quoting. `shellPrefix`
// runs first in the same shell (for example "ulimit -f 1;").
ToolResult runTool(const std::string& program, const std::string& arguments,
                   const std::string& shellPrefix = {});
std::string quote(const std::string& text);

}  // namespace mq::test
