// mqradio-sim: a radio on a pseudo-terminal, for trying the programmer without a radio and
// for tests. See --help.

#include <signal.h>

#include <atomic>
#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/IniFile.h"
#include "core/RadioIdentity.h"
#include "tools/mqradio-sim/RadioSimulator.h"

namespace {

using mq::sim::LineConfig;
using mq::sim::RadioConfig;
using mq::sim::RadioSimulator;

// Printed to standard output by --help, and to standard error after each usage error.
constexpr const char* kUsage = R"(usage: mqradio-sim [options]
Plays a radio on a pseudo-terminal until interrupted. Prints the device path.

  --link PATH            also publish the device as a symbolic link PATH
  --image FILE           memory from a codeplug file or a 2048-byte dump (default: erased)
  --save FILE            save the memory (2048-byte dump) on exit and on SIGUSR1
  --type TYPE            radio type reported (default MQ-370)
  --model NAME           model name reported (default MQ-370U)
  --range LO-HI          band edges in MHz as reported, any order (default 400-470)
  --attribute N          range attribute byte (default 1)
  --signal N             signalling type code (default 0)
  --firmware VERSION     firmware version (default 5.01.01.001)
  --line-rate BAUD       pace like a real line at BAUD, 8N2 (default: no pacing)
  --turnaround MS        the radio's turnaround with --line-rate (default 2)
  --drop P               leave a request unanswered with probability P
  --corrupt P            alter one byte of a reply with probability P
  --fail-block ADDRESS   never answer a memory read or write covering ADDRESS
  --fail-write ADDRESS   never answer a memory write covering ADDRESS (reads still answer)
  --store-wrong ADDRESS  acknowledge a write covering ADDRESS but store that byte altered
  --refuse-mode          answer mode commands with the refusal
  --silent-after N       answer nothing after N frames (a pulled cable)
  --line-error-after N   break off the reply to the frame after N with a line error
  --stall-after N        hang when the frame after N arrives: answer nothing for
  --stall-ms MS          MS milliseconds (default 1000), then answer what is pending
  --seed N               seed of the fault draws (default 1)
  --log                  print every frame in hex on standard error, each request with
                         what it asks for (memory blocks named by the part they touch)
  --client-time          with --log, before each request that follows a reply a line
                         "+ MS": milliseconds from the reply's last byte to the request
)";

// Set in main once the simulator exists; a signal arriving while they are still null is ignored by
// the handler.
std::atomic<bool>* g_stop = nullptr;
std::atomic<bool>* g_save = nullptr;

// Only sets atomic flags: SIGUSR1 asks for a save, and SIGINT, SIGTERM and SIGHUP ask for a stop.
// run acts on them at its next pass.
extern "C" void onSignal(int sig) {
    if (sig == SIGUSR1) {
        if (g_save)
            *g_save = true;
    } else if (g_stop) {
        *g_stop = true;
    }
}

// Exit status 2 marks a command-line mistake, against 1 for a failure to load the image or open
// the terminal.
int usageError(const std::string& what) {
    std::fprintf(stderr, "mqradio-sim: %s\n%s", what.c_str(), kUsage);
    return 2;
}

std::optional<long long> number(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const std::string s(text);
    // Base 0 reads decimal, 0x as hexadecimal and a leading 0 as octal. Empty text, trailing
    // characters and out-of-range values (errno set) all give nothing; for example "0x800" is 2048
    // and "12abc" is rejected.
    const long long v = std::strtoll(s.c_str(), &end, 0);  // decimal or 0x hex
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return v;
}

std::optional<double> probability(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The negated test refuses NaN, which fails both comparisons, as well as values outside 0 to
    // 1.
    if (s.empty() || *end != '\0' || !(v >= 0.0 && v <= 1.0))
        return std::nullopt;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    mq::ignoreFileSizeLimitSignal();
    RadioConfig radio;
    LineConfig line;
    // The stall length defaults to one second, as the usage text says, rather than LineConfig's 0.
    line.stallMs = 1000;
    std::string link, image, save;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Consumes the next argument by advancing i, so the loop resumes after the value; gives
        // nothing when the option is last.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string_view(argv[++i]);
        };
        // Bounds are inclusive: integer(0, 255) takes 255 and rejects 256 or -1.
        auto integer = [&](long long lo, long long hi) -> std::optional<long long> {
            auto v = value();
            if (!v)
                return std::nullopt;
            auto n = number(*v);
            if (!n || *n < lo || *n > hi)
                return std::nullopt;
            return n;
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--log") {
            line.log = true;
        } else if (arg == "--client-time") {
            line.clientTime = true;
        } else if (arg == "--refuse-mode") {
            radio.refuseMode = true;
        } else if (arg == "--link" || arg == "--image" || arg == "--save" || arg == "--type" ||
                   arg == "--model" || arg == "--firmware") {
            // Values are taken as given, so a following argument that starts with -- is still read
            // as this option's value.
            auto v = value();
            if (!v)
                return usageError(std::string(arg) + " needs a value");
            std::string s(*v);
            if (arg == "--link")
                link = s;
            else if (arg == "--image")
                image = s;
            else if (arg == "--save")
                save = s;
            else if (arg == "--type")
                radio.radioType = s;
            else if (arg == "--model")
                radio.modelName = s;
            else
                radio.firmware = s;
        } else if (arg == "--range") {
            auto v = value();
            int lo = 0, hi = 0;
            // sscanf must read both numbers, and each edge must be 0-999. LO above HI is accepted
            // because edges are reported as given, for example 470-400.
            if (!v || std::sscanf(std::string(*v).c_str(), "%d-%d", &lo, &hi) != 2 || lo < 0 ||
                hi < 0 || lo > 999 || hi > 999) {
                return usageError("--range needs LO-HI in MHz");
            }
            radio.rangeLower = lo;
            radio.rangeUpper = hi;
        } else if (arg == "--attribute" || arg == "--signal") {
            auto n = integer(0, 255);
            if (!n)
                return usageError(std::string(arg) + " needs a number 0-255");
            (arg == "--attribute" ? radio.attribute : radio.signalCode) = static_cast<int>(*n);
        } else if (arg == "--line-rate") {
            // The range starts at 1; leaving the option out keeps the default rate of 0, which
            // means no pacing.
            auto n = integer(1, 4000000);
            if (!n)
                return usageError("--line-rate needs a baud rate");
            line.lineRate = static_cast<std::uint32_t>(*n);
        } else if (arg == "--turnaround") {
            auto n = integer(0, 10000);
            if (!n)
                return usageError("--turnaround needs milliseconds");
            line.turnaroundMs = static_cast<int>(*n);
        } else if (arg == "--drop" || arg == "--corrupt") {
            auto v = value();
            auto p = v ? probability(*v) : std::nullopt;
            if (!p)
                return usageError(std::string(arg) + " needs a probability 0-1");
            (arg == "--drop" ? radio.dropProbability : radio.corruptProbability) = *p;
        } else if (arg == "--fail-block" || arg == "--fail-write" || arg == "--store-wrong") {
            // The bound 0xFFFFFFFF is the largest value the uint32_t fault addresses can hold.
            auto n = integer(0, 0xFFFFFFFF);
            if (!n)
                return usageError(std::string(arg) + " needs an address");
            // A reference to the chosen optional, so one assignment sets whichever fault was
            // named.
            auto& at = arg == "--fail-block"   ? radio.failAddress
                       : arg == "--fail-write" ? radio.failWriteAddress
                                               : radio.storeWrongAddress;
            at = static_cast<std::uint32_t>(*n);
        } else if (arg == "--silent-after" || arg == "--line-error-after") {
            // Frame counts go up to 2^40. They are compared with the engine's frame index, which
            // starts at 0, so N means the frame after N frames.
            auto n = integer(0, 1LL << 40);
            if (!n)
                return usageError(std::string(arg) + " needs a frame count");
            (arg == "--silent-after" ? radio.silentAfter : radio.lineErrorAfter) =
                static_cast<long>(*n);
        } else if (arg == "--stall-after") {
            auto n = integer(0, 1LL << 40);
            if (!n)
                return usageError("--stall-after needs a frame count");
            line.stallAfter = static_cast<long>(*n);
        } else if (arg == "--stall-ms") {
            auto n = integer(0, 600000);
            if (!n)
                return usageError("--stall-ms needs milliseconds (up to 600000)");
            line.stallMs = static_cast<int>(*n);
        } else if (arg == "--seed") {
            auto n = integer(0, 0xFFFFFFFF);
            if (!n)
                return usageError("--seed needs a number");
            radio.seed = static_cast<std::uint32_t>(*n);
        } else {
            return usageError("unknown option " + std::string(arg));
        }
    }
    // The image is loaded before the simulator is built, because the simulator takes the
    // configuration by value and moves it into its engine.
    if (!image.empty() && !mq::sim::loadMemoryFile(image, radio.memory)) {
        std::fprintf(stderr, "mqradio-sim: cannot load a radio memory from %s\n", image.c_str());
        return 1;
    }

    RadioSimulator sim(radio, line);
    // On failure, the simulator's destructor closes whatever open created.
    if (!sim.open(link)) {
        std::fprintf(stderr, "mqradio-sim: cannot create the pseudo-terminal%s%s\n",
                     link.empty() ? "" : " or the link ", link.c_str());
        return 1;
    }
    sim.setSavePath(save);
    // The flag pointers are set before the handlers are installed, so any handled signal finds
    // them in place.
    g_stop = &sim.stopRequested();
    g_save = &sim.saveRequested();
    // sa_flags stays 0, without SA_RESTART, so a signal interrupts run's poll with EINTR; the loop
    // tolerates that and checks the flags.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGUSR1, &sa, nullptr);

    // The device path is the only line on standard output and is flushed at once, so a script
    // reading the pipe gets it before run blocks.
    std::printf("%s\n", sim.devicePath().c_str());
    std::fflush(stdout);
    // Returns after a stop signal, once the memory has been saved if --save was given; sim's
    // destructor then removes the link.
    sim.run();
    return 0;
}
