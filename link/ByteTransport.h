#pragma once
// The narrow byte interface under the radio protocol. The serial port implements it for a
// real line; tests put a scripted radio or a deliberately failing line underneath instead.
//
// Return conventions follow the serial port: 1 success / 0 failure for state changes, byte
// counts for write and read (read returns 0 on a line error and a short count on a time-out).

#include <cstddef>
#include <cstdint>
#include <string>

namespace mq {

// Parity codes of setLine.
inline constexpr std::uint8_t kParityNone = 0;
inline constexpr std::uint8_t kParityOdd = 1;
inline constexpr std::uint8_t kParityEven = 2;
// Stop-bit codes of setLine.
inline constexpr std::uint8_t kOneStopBit = 0;
inline constexpr std::uint8_t kTwoStopBits = 2;

class ByteTransport {
public:
    virtual ~ByteTransport() = default;

    virtual int open(const std::string& devicePath) = 0;
    virtual int close() = 0;
    virtual bool isOpen() const = 0;
    virtual int setLine(std::uint32_t baud, std::uint8_t dataBits, std::uint8_t parity,
                        std::uint8_t stopBits) = 0;
    // Overall time-out of one read in milliseconds; 0 waits without limit.
    virtual int setReadTimeout(std::uint32_t ms) = 0;
    // Clears the line error state and discards received input (never pending output).
    virtual int purgeInput() = 0;
    virtual std::size_t write(const std::uint8_t* data, std::size_t count) = 0;
    // Waits for count bytes; fewer after the time-out; 0 on a line error.
    virtual std::size_t read(std::uint8_t* data, std::size_t count) = 0;
    // Reads and throws away whatever arrives until nothing has arrived for silenceMs (line
    // errors on the way are cleared). False when the line has not fallen silent within
    // limitMs, or the device is gone.
    virtual bool discardUntilSilent(std::uint32_t silenceMs, std::uint32_t limitMs) = 0;
};

}  // namespace mq
