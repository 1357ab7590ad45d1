/*
 * Runs a built program through the shell. Its standard output is read through a pipe, and its
 * standard error goes to a file in a scratch folder that is read back once the program ends. The
 * exit status is returned with both.
 */
#include "tests/support/RunTool.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/TempHome.h"

namespace mq::test {

// Each embedded single quote becomes '\'' (close, escaped quote, reopen), so the shell passes the
// text through literally.
std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ToolResult runTool(const std::string& program, const std::string& arguments,
                   const std::string& shellPrefix) {
    TempHome scratch(false);
    auto errFile = scratch.file("stderr.txt");
    std::string command = shellPrefix + " " + quote(std::string(MQ_BIN_DIR) + "/" + program) + " " +
                          arguments + " 2>" + quote(errFile.string()) + " </dev/null";
    ToolResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        r.out.append(buf, n);
    int raw = ::pclose(pipe);
    // A program ended by a signal rather than by exiting reports -1, the same as a failed popen.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readFile(errFile);
    return r;
}

}  // namespace mq::test
