#pragma once
// A serial port on Linux, as the radio link uses it: opened exclusively, raw 8-bit line with
// no flow control and DTR/RTS raised, reads that wait for a byte count against a monotonic
// clock with poll(), and line errors (framing, parity, overrun, break) that end a read.
//
// The port's previous line settings are put back when it closes.

#include <termios.h>

#include <cstdint>
#include <string>

#include "link/ByteTransport.h"

namespace mq {

class SerialPort : public ByteTransport {
public:
    SerialPort() = default;
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // 1 on success; 0 when the device is missing, not a terminal or in use elsewhere.
    int open(const std::string& devicePath) override;
    // 1 when closed or already closed.
    int close() override;
    bool isOpen() const override { return fd_ >= 0; }
    int setLine(std::uint32_t baud, std::uint8_t dataBits, std::uint8_t parity,
                std::uint8_t stopBits) override;
    int setReadTimeout(std::uint32_t ms) override;
    // Always 0.
    int purgeInput() override;
    std::size_t write(const std::uint8_t* data, std::size_t count) override;
    std::size_t read(std::uint8_t* data, std::size_t count) override;
    bool discardUntilSilent(std::uint32_t silenceMs, std::uint32_t limitMs) override;

    const std::string& devicePath() const { return devicePath_; }
    std::uint32_t readTimeoutMs() const { return readTimeoutMs_; }
    int fd() const { return fd_; }

protected:
    // True when the line reported an error (framing, parity, overrun, break) since the last
    // call. Reads the driver's error counters where the device keeps them (real UARTs and
    // USB adapters); pseudo-terminals have no line and never report one.
    virtual bool takeLineError();

private:
    struct ErrorCounts {
        long long total = 0;
        bool available = false;
    };
    ErrorCounts readErrorCounts() const;

    int fd_ = -1;
    std::string devicePath_;
    std::uint32_t readTimeoutMs_ = 0;
    termios saved_{};
    bool haveSaved_ = false;
    long long errorBaseline_ = 0;
    bool countersAvailable_ = false;
};

// Maps a baud rate to its termios speed constant; B0 when the rate is not supported.
speed_t baudToSpeed(std::uint32_t baud);

}  // namespace mq
